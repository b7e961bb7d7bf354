// Calendar-aware operations on week sets: runs and fortnights on the 64-bit
// value, week sets from dates and texts, and the texts of week sets as week
// numbers or dates. Dates are checked to lie within years 1..9999 while still
// reals, before any conversion to whole days.
#include "valeurs/MethodesDomaine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "valeurs/Calendrier.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DomaineDu, u"du");
TS_RESOURCESTRING(RS_DomaineAu, u"au");
TS_RESOURCESTRING(RS_DomaineLe, u"le");
TS_RESOURCESTRING(RS_DomaineEntreLe, u"entre le");
TS_RESOURCESTRING(RS_DomaineEtLe, u"et le");
TS_RESOURCESTRING(RS_DomaineSemaine, u"semaine");
TS_RESOURCESTRING(RS_DomaineTiret, u" - ");

namespace {

// Weeks ADebut..AFin, each clamped to 1..52, as bits; 0 when the end comes
// before the start.
uint64_t BitsMethodesDomaine(int64_t ADebut, int64_t AFin) {
  const int64_t d = std::max<int64_t>(ADebut, KPremiereSemaineDomaine);
  const int64_t f = std::min<int64_t>(AFin, KDerniereSemaineDomaine);
  if (f < d) return 0;
  return ((uint64_t(1) << (f + 1)) - 1) & ~((uint64_t(1) << d) - 1);
}

TypeDomaine IntervalleMethodesDomaine(int64_t ADebut, int64_t AFin) {
  return TypeDomaine::DepuisValeur(BitsMethodesDomaine(ADebut, AFin));
}

// The first run of the weeks AValeur (not 0, weeks 1..52 only): its first
// and last week.
void PremiereSuiteMethodesDomaine(uint64_t AValeur, uint32_t& ADebut, uint32_t& AFin) {
  ADebut = uint32_t(std::countr_zero(AValeur));
  // Bits 53 and above are clear, so the run ends inside the word.
  AFin = ADebut + uint32_t(std::countr_one(AValeur >> ADebut)) - 1;
}

// The school week of ADate counted from the first day of week 1, as a real
// (whole days between them div 7, plus 1): NaN when either is not a number,
// so that no out-of-range value is ever turned into an integer.
double SemaineReelleDomaine(double ADate, double APremiereDate) {
  return std::floor((std::trunc(ADate) - std::trunc(APremiereDate)) / 7.0) + 1.0;
}

bool SemaineReelleValide(double ASemaine) {
  return ASemaine >= KPremiereSemaineDomaine && ASemaine <= KDerniereSemaineDomaine;
}

void AjouterDecimalDomaine(UString& ATexte, int64_t ANombre) {
  for (char c : std::to_string(ANombre)) ATexte += char16_t(c);
}

// The bracket text of the numbers 1..ADerniere for which ADedans holds,
// each written by AEcrire: runs of two or more as first..last.
template <class FDedans, class FEcrire>
UString TexteSuitesDomaine(int32_t ADerniere, FDedans ADedans, FEcrire AEcrire) {
  UString r = u"[";
  int32_t LLongueur = 0;
  for (int32_t w = 1; w <= ADerniere + 1; ++w) {
    if (w <= ADerniere && ADedans(w)) {
      ++LLongueur;
      continue;
    }
    if (LLongueur == 0) continue;
    if (r.size() > 1) r += u',';
    if (LLongueur > 1) {
      AEcrire(r, w - LLongueur);
      r += u"..";
    }
    AEcrire(r, w - 1);
    LLongueur = 0;
  }
  r += u']';
  return r;
}

// The number of school week ASemaine, or with ACalendaire the ISO week of its
// first day; "?" when that day lies outside years 1..9999.
void EcrireSemaineDomaine(UString& ATexte, int32_t ASemaine, TDateTime APremiereDate,
                          bool ACalendaire) {
  if (!ACalendaire) {
    AjouterDecimalDomaine(ATexte, ASemaine);
    return;
  }
  const double LDebut = std::trunc(APremiereDate.Valeur) + 7.0 * (ASemaine - 1);
  // The ISO week is that of the Thursday, at most 3 days away.
  if (!DateDansLimites(APremiereDate) || !DateDansLimites(LDebut - 7) ||
      !DateDansLimites(LDebut + 7)) {
    ATexte += u'?';
    return;
  }
  ATexte += TMethodesCalendrier::NumeroSemaineEnChaine(ASemaine, APremiereDate, true);
}

// 1 = Monday ... 7 = Sunday.
int32_t JourIsoDomaine(double ADate) {
  return (JourDeLaSemaine(ADate) + 5) % 7 + 1;
}

// Reads the calendar weeks of CreerDepuisStrDomaine: the ISO week of the
// year's first day, and the calendar years in which the numbers fall.
class TSemainesCalendairesDomaine {
 public:
  explicit TSemainesCalendairesDomaine(TDateTime APremiereDate) : FPremiereDate(APremiereDate) {
    // A week on each side keeps every date computed below within the limits.
    if (!DateDansLimites(APremiereDate.Valeur - 7) || !DateDansLimites(APremiereDate.Valeur + 7))
      return;
    FSemaineDebut = TMethodesCalendrier::NumeroSemaineCalendaire(APremiereDate);
    int32_t m, d;
    DecoderDate(APremiereDate, FAnneeSuivante, m, d);
    ++FAnneeSuivante;
    // The Saturday that closes the Sunday-to-Saturday week of the first day.
    const double LSamedi = std::trunc(APremiereDate.Valeur) + (7 - JourDeLaSemaine(APremiereDate));
    DecoderDate(LSamedi, FAnneeCourante, m, d);
    FValide = true;
  }

  // The school weeks of calendar week ASemaine (0..255) added to ADomaine.
  void Ajouter(int32_t ASemaine, TypeDomaine& ADomaine) const {
    if (!FValide) return;
    const int32_t LAnnee = ASemaine < FSemaineDebut ? FAnneeSuivante : FAnneeCourante;
    double LQuatreJanvier = 0;
    if (!TryEncoderDate(LAnnee, 1, 4, LQuatreJanvier)) return;
    // 4 January is always in week 1.
    const double LLundi =
        LQuatreJanvier - (JourIsoDomaine(LQuatreJanvier) - 1) + 7.0 * (ASemaine - 1);
    if (!DateDansLimites(LLundi) || !DateDansLimites(LLundi + 6)) return;
    // A week 53 of a year of 52 weeks is week 1 of the next year.
    if (TMethodesCalendrier::NumeroSemaineCalendaire(LLundi) != ASemaine) return;
    ADomaine.AjouterDomaine(TMethodesDomaine::CreerDepuisDates(LLundi, LLundi, FPremiereDate));
  }

 private:
  TDateTime FPremiereDate;
  bool FValide = false;
  int32_t FSemaineDebut = 0;
  int32_t FAnneeSuivante = 0;
  int32_t FAnneeCourante = 0;
};

// The wording and the date letters of a format text of the date texts.
struct TFormatDatesDomaine {
  UString PremierMot;
  UString MotMilieu;
  bool AvecDu = false;  // "du" or "entrele": a single date reads "le ..."
  bool Tiret = false;
  size_t Jours = 0;     // "j": day-name letters
  size_t Chiffres = 0;  // "d": day-number letters
  size_t Mois = 0;
  size_t Annees = 0;
  bool AnneeSiBesoin = false;  // "fyy": the year only when the two differ
};

// The number of ALettre at the head of ATexte, taken off with the blanks
// that follow.
size_t PrendreLettresDomaine(UStringView& ATexte, char16_t ALettre) {
  size_t n = 0;
  while (n < ATexte.size() && ATexte[n] == ALettre) ++n;
  ATexte = Rogner(ATexte.substr(n));
  return n;
}

void LireLettresDomaine(UStringView ATexte, TFormatDatesDomaine& AFormat) {
  ATexte = Rogner(ATexte);
  AFormat.Jours = PrendreLettresDomaine(ATexte, u'j');
  AFormat.Chiffres = PrendreLettresDomaine(ATexte, u'd');
  AFormat.Mois = PrendreLettresDomaine(ATexte, u'm');
  if (ATexte.starts_with(u"fyy"))
    AFormat.AnneeSiBesoin = true;
  else if (ATexte.find(u'y') != UStringView::npos)
    AFormat.Annees = PrendreLettresDomaine(ATexte, u'y');
}

UStringView SansTeteDomaine(UStringView ATexte, size_t ANombre) {
  return ATexte.substr(std::min(ANombre, ATexte.size()));
}

TFormatDatesDomaine LireFormatDatesDomaine(UStringView AFormatDate) {
  TFormatDatesDomaine r;
  const UString LMinuscules = MinusculesLocale(AFormatDate);
  UStringView f = Rogner(LMinuscules);
  if (f.find(u"au") != UStringView::npos) {
    r.MotMilieu = Charger(RS_DomaineAu);
    if (f.find(u"du") != UStringView::npos) {
      r.PremierMot = Charger(RS_DomaineDu);
      r.AvecDu = true;
      f = SansTeteDomaine(f, 4);
    } else {
      f = SansTeteDomaine(f, 2);
    }
  } else if (f.find(u"entrele") != UStringView::npos) {
    r.PremierMot = Charger(RS_DomaineEntreLe);
    r.MotMilieu = Charger(RS_DomaineEtLe);
    r.AvecDu = true;
    f = SansTeteDomaine(f, 7);
  } else if (f.find(u"tiret") != UStringView::npos) {
    r.MotMilieu = u"-";
    r.Tiret = true;
    f = SansTeteDomaine(f, 5);
  }
  LireLettresDomaine(f, r);
  return r;
}

// The date (within the limits) by the pattern the letters make.
UString EcrireDateDomaine(double ADate, size_t AJours, size_t AChiffres, size_t AMois,
                          size_t AAnnees) {
  const char16_t LSeparateur = AMois == 2 ? ParametresDate().SeparateurDate : u' ';
  UString LMotif(AJours, u'd');
  LMotif += u' ';
  LMotif.append(AChiffres, u'd');
  LMotif += LSeparateur;
  LMotif.append(AMois, u'm');
  LMotif += LSeparateur;
  LMotif.append(AAnnees, u'y');
  UStringView v = Rogner(LMotif);
  if (!v.empty() && v.back() == LSeparateur) v.remove_suffix(1);
  return UString(Rogner(FormaterDate(v, ADate)));
}

// The words and dates that are not empty, joined by blanks.
UString JoindreMotsDomaine(std::initializer_list<UStringView> AMots) {
  UString r;
  for (UStringView m : AMots) {
    if (m.empty()) continue;
    if (!r.empty()) r += u' ';
    r += m;
  }
  return UString(Rogner(r));
}

}  // namespace

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
  uint32_t LPremiere, LDerniere;
  bool LContinu;
  PremierIntervalle(ADomaine, LPremiere, LDerniere, LContinu);
  return LContinu;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
  if (ADomaine.EstVide()) return;
  ADomaine = IntervalleMethodesDomaine(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine());
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
  TypeDomaine LReste = ADomaine * IntervalleMethodesDomaine(1, 52);
  // Each turn removes at least the first week of the remainder.
  while (!LReste.EstVide()) {
    uint32_t LDebut, LFin;
    bool LQuinzaine;
    EstEnQuinzaine(LReste, LDebut, LFin, LQuinzaine);
    if (LQuinzaine)
      ADomaine.AjouterIntervalle(int32_t(LDebut), int32_t(LFin));
    else
      PremierIntervalle(LReste, LDebut, LFin);
    LReste.EnleverDomaine(IntervalleMethodesDomaine(LDebut, LFin));
  }
}

void TMethodesDomaine::SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine) {
  ADomaine.EnleverDomaine(IntervalleMethodesDomaine(ADebut, AFin));
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
  ADomaine = (ADomaine - (AMasque * ADomaine)) + (AMasque - ADomaine);
}

uint32_t TMethodesDomaine::RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine) {
  const uint32_t LBorne = std::min<uint32_t>(ASemaine, KDerniereSemaineDomaine);
  const uint64_t LJusqua = BitsMethodesDomaine(1, LBorne);
  const uint32_t LDedans = uint32_t(std::popcount(ADomaine.Valeur() & LJusqua));
  if (ASemaine == LBorne && ADomaine.Contient(int32_t(ASemaine))) return LDedans;
  return LBorne - LDedans;
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
  return int64_t(ADomaine1.ValeurBrute()) > int64_t(ADomaine2.ValeurBrute());
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine,
                                                int32_t ANombreSemaines) {
  if (ANombreSemaines <= 0) return TypeDomaine();
  const uint64_t v = ADomaine.Valeur();
  if (std::popcount(v) <= ANombreSemaines) return TypeDomaine::DepuisValeur(v);
  uint64_t LApres = v;
  for (int32_t i = 0; i < ANombreSemaines; ++i) LApres &= LApres - 1;
  return TypeDomaine::DepuisValeur(v & ~LApres);
}

bool TMethodesDomaine::Etendre(int32_t ANombreSemainesAvant, int32_t ANombreSemainesApres,
                               const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu) {
  uint64_t LEtendu = 0;
  uint64_t LReste = ADomaine.Valeur();
  while (LReste != 0) {
    uint32_t LPremiere, LFinSuite;
    PremiereSuiteMethodesDomaine(LReste, LPremiere, LFinSuite);
    const uint64_t LSuite = BitsMethodesDomaine(LPremiere, LFinSuite);
    const bool LSeule = LSuite == LReste;
    // Signed and wide: a negative count moves the bounds the other way.
    const int64_t d =
        ANombreSemainesAvant < int64_t(LPremiere) ? int64_t(LPremiere) - ANombreSemainesAvant : 1;
    const int64_t f = std::min<int64_t>(int64_t(LFinSuite) + ANombreSemainesApres, 52);
    LEtendu |= f <= d ? BitsMethodesDomaine(d, d) : BitsMethodesDomaine(d, f);
    // A narrowed run need not cover itself: it goes too, so the loop ends.
    LReste &= ~(LEtendu | LSuite);
    if (LSeule) break;
  }
  ADomaineEtendu = TypeDomaine::DepuisValeur(LEtendu);
  return ADomaineEtendu != ADomaine;
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin,
                                      bool& AEstEnQuinzaine) {
  ADebut = AFin = 0;
  AEstEnQuinzaine = false;
  uint64_t LCopie = ADomaine.Valeur();
  if (LCopie == 0) return;
  PremiereSuiteMethodesDomaine(LCopie, ADebut, AFin);
  if (AFin > ADebut) return;
  LCopie &= LCopie - 1;
  uint32_t LDerniere = ADebut;
  while (LCopie != 0) {
    uint32_t e, g;
    PremiereSuiteMethodesDomaine(LCopie, e, g);
    if (g != e || e - LDerniere != 2) break;
    LDerniere = e;
    LCopie &= LCopie - 1;
  }
  AFin = LDerniere;
  AEstEnQuinzaine = LDerniere != ADebut;
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate,
                                              bool AOnRemplit, bool ADateComprise) {
  const double n = SemaineReelleDomaine(ADate, APremiereDate);
  // NaN fails both tests below: the empty set.
  if (!(n >= KPremiereSemaineDomaine)) return TypeDomaine();
  if (n > KDerniereSemaineDomaine)
    return AOnRemplit ? IntervalleMethodesDomaine(1, 52) : TypeDomaine();
  const int32_t LSemaine = int32_t(n);
  if (!AOnRemplit) return IntervalleMethodesDomaine(LSemaine, LSemaine);
  return IntervalleMethodesDomaine(1, ADateComprise ? LSemaine : LSemaine - 1);
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin,
                                               TDateTime APremiereDate) {
  const double a = SemaineReelleDomaine(ADateDebut, APremiereDate);
  const double b = SemaineReelleDomaine(ADateFin, APremiereDate);
  if (!SemaineReelleValide(a) || !SemaineReelleValide(b)) return TypeDomaine();
  return IntervalleMethodesDomaine(int64_t(std::min(a, b)), int64_t(std::max(a, b)));
}

UString TMethodesDomaine::TraceDebug(const TypeEnsembleOctets& AEnsemble, uint8_t AMaximum) {
  return TexteSuitesDomaine(
      AMaximum, [&](int32_t n) { return AEnsemble.Contient(uint8_t(n)); },
      [](UString& r, int32_t n) { AjouterDecimalDomaine(r, n); });
}

UString TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur) {
  UString r(size_t(KDerniereSemaineDomaine), u'0');
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w)
    if (AValeur.Contient(w)) r[size_t(w - 1)] = u'1';
  return r;
}

TypeDomaine TMethodesDomaine::CreerDepuisString(UStringView AValeur) {
  TypeDomaine r;
  if (AValeur.size() < size_t(KDerniereSemaineDomaine)) return r;
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w)
    if (AValeur[size_t(w - 1)] != u'0') r.AjouterSemaine(w);
  return r;
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(UStringView AValeur, bool ACalendaire,
                                                    TDateTime APremiereDate) {
  const UStringView LTexte = Rogner(AValeur);
  if (LTexte.size() < 2 || LTexte.front() != u'[' || LTexte.back() != u']') return TypeDomaine();
  const UStringView LDedans = LTexte.substr(1, LTexte.size() - 2);
  // The calendar is read only when asked: dates do not matter otherwise.
  const TSemainesCalendairesDomaine LCalendrier(ACalendaire ? APremiereDate : TDateTime(NAN));
  TypeDomaine r;
  const auto Ajouter = [&](int32_t n) {
    if (ACalendaire)
      LCalendrier.Ajouter(n, r);
    else
      r.AjouterSemaine(n);
  };
  bool LOuverte = false;
  int32_t LDebutSuite = 0;
  size_t p = 0;
  while (p <= LDedans.size()) {
    size_t q = p;
    while (q < LDedans.size() && LDedans[q] != u',' && LDedans[q] != u'.') ++q;
    const UStringView LElement = Rogner(LDedans.substr(p, q - p));
    const bool LSuiviDUnPoint = q < LDedans.size() && LDedans[q] == u'.';
    p = q + 1;
    if (LElement.empty()) continue;
    int32_t n = 0;
    if (!detail::LireEntier(LElement, n)) return TypeDomaine();
    if (LOuverte) {
      LOuverte = false;
      // Bounds within 1..53 make the wrap from 53 to 1 reach the end.
      if (LDebutSuite < 1 || LDebutSuite > 53 || n < 1 || n > 53) continue;
      for (int32_t w = LDebutSuite;; w = w == 53 ? 1 : w + 1) {
        Ajouter(w);
        if (w == n) break;
      }
    } else if (LSuiviDUnPoint) {
      LOuverte = true;
      LDebutSuite = n;
    } else if (n >= 0 && n <= 255) {
      Ajouter(n);
    }
  }
  // A run left open stands for its one number.
  if (LOuverte && LDebutSuite >= 0 && LDebutSuite <= 255) Ajouter(LDebutSuite);
  return r;
}

UString TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire,
                                       TDateTime APremiereDate) {
  return TexteSuitesDomaine(
      KDerniereSemaineDomaine, [&](int32_t w) { return ADomaine.Contient(w); },
      [&](UString& r, int32_t w) { EcrireSemaineDomaine(r, w, APremiereDate, ACalendaire); });
}

UString TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine,
                                    TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                    TDateTime ADateMax, uint32_t AIndJourSemDeb,
                                    uint32_t AIndJourSemFin, UStringView AFormatDate) {
  if (ADomaine.Valeur() == 0) return u"?";
  const uint32_t LPremiere = ADomaine.PremiereSemaine(), LDerniere = ADomaine.DerniereSemaine();
  double LDebut = std::trunc(ADateDebutPremiereSemaine.Valeur + 7.0 * (LPremiere - 1.0) +
                             double(AIndJourSemDeb));
  if (LDebut < std::trunc(ADateMin.Valeur)) LDebut = std::trunc(ADateMin.Valeur);
  double LFin = std::trunc(ADateDebutPremiereSemaine.Valeur + 7.0 * (LDerniere - 1.0) +
                           double(AIndJourSemFin));
  if (LFin > std::trunc(ADateMax.Valeur)) LFin = std::trunc(ADateMax.Valeur);
  if (!DateDansLimites(LDebut) || !DateDansLimites(LFin)) return u"?";

  const TFormatDatesDomaine f = LireFormatDatesDomaine(AFormatDate);
  if (LPremiere == LDerniere && AIndJourSemDeb == AIndJourSemFin) {
    const UString LLe = f.AvecDu ? Charger(RS_DomaineLe) : UString();
    return JoindreMotsDomaine({LLe, EcrireDateDomaine(LDebut, f.Jours, f.Chiffres, f.Mois,
                                                      f.AnneeSiBesoin ? 0 : f.Annees)});
  }
  int32_t LAnneeDebut, LMoisDebut, LJourDebut, LAnneeFin, LMoisFin, LJourFin;
  DecoderDate(LDebut, LAnneeDebut, LMoisDebut, LJourDebut);
  DecoderDate(LFin, LAnneeFin, LMoisFin, LJourFin);
  const bool LMemeAnnee = LAnneeDebut == LAnneeFin;
  const size_t LAnnees = f.AnneeSiBesoin ? (LMemeAnnee ? 0 : 2) : f.Annees;
  size_t LAnneesDebut = LAnnees, LMoisDebutLettres = f.Mois;
  if (!f.Tiret && f.Mois > 2 && LMemeAnnee) {
    LAnneesDebut = 0;
    if (LMoisDebut == LMoisFin) LMoisDebutLettres = 0;
  }
  return JoindreMotsDomaine(
      {f.PremierMot,
       EcrireDateDomaine(LDebut, f.Jours, f.Chiffres, LMoisDebutLettres, LAnneesDebut), f.MotMilieu,
       EcrireDateDomaine(LFin, f.Jours, f.Chiffres, f.Mois, LAnnees)});
}

UString TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine,
                                     TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                     TDateTime ADateMax, uint32_t AIndJourSemDeb,
                                     uint32_t AIndJourSemFin, UStringView AFormatDate) {
  return ToStrDatesAvecSeparateur(ADomaine, ADateDebutPremiereSemaine, ADateMin, ADateMax,
                                  AIndJourSemDeb, AIndJourSemFin, AFormatDate, UStringView());
}

UString TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine,
                                                   TDateTime ADateDebutPremiereSemaine,
                                                   TDateTime ADateMin, TDateTime ADateMax,
                                                   uint32_t AIndJourSemDeb, uint32_t AIndJourSemFin,
                                                   UStringView AFormatDate,
                                                   UStringView ASeparateur) {
  UString LSeparateur = u" ";
  if (!ASeparateur.empty()) {
    LSeparateur += ASeparateur;
    LSeparateur += u' ';
  }
  UString r;
  for (const TypeDomaine& LSuite : DecouperEnIntervalles(ADomaine)) {
    if (!r.empty()) r += LSeparateur;
    r += ToStrDate(LSuite, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                   AIndJourSemFin, AFormatDate);
  }
  return UString(Rogner(r));
}

UString TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine,
                                                   TDateTime ADateDebutPremiereSemaine,
                                                   TDateTime ADateMin, uint32_t AIndJourSemDeb,
                                                   UStringView AFormatDate) {
  if (ADomaine.Valeur() == 0) return u"?";
  double LDate = std::trunc(ADateDebutPremiereSemaine.Valeur +
                            7.0 * (ADomaine.PremiereSemaine() - 1.0) + double(AIndJourSemDeb));
  if (LDate < ADateMin.Valeur) LDate = ADateMin.Valeur;
  if (!DateDansLimites(LDate)) return u"?";
  const UString LMinuscules = MinusculesLocale(AFormatDate);
  UStringView f = Rogner(LMinuscules);
  UString LLe;
  if (f.find(u"le") != UStringView::npos) {
    LLe = Charger(RS_DomaineLe);
    f = SansTeteDomaine(f, 2);
  }
  TFormatDatesDomaine LLettres;
  LireLettresDomaine(f, LLettres);
  return JoindreMotsDomaine({LLe, EcrireDateDomaine(LDate, LLettres.Jours, LLettres.Chiffres,
                                                    LLettres.Mois, LLettres.Annees)});
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine) {
  const uint32_t LBits = uint32_t(ADomaine.Octets()[0]) | (uint32_t(ADomaine.Octets()[1]) << 8);
  return (LBits >> 1) & 0x1FFFu;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur) {
  TypeDomaineMensuel r;
  for (uint8_t m = 1; m <= 13; ++m)
    if ((AValeur >> (m - 1)) & 1) r.Inclure(m);
  return r;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(uint8_t AMois, TDateTime APremiereDate) {
  if (AMois < 1 || AMois > 13 || !DateDansLimites(APremiereDate)) return TypeDomaine();
  int32_t LDebut = 0, LFin = 0;
  try {
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, LDebut, LFin, true);
  } catch (const ERangeError&) {
    return TypeDomaine();  // a month after year 9999
  }
  return IntervalleMethodesDomaine(LDebut, LFin);
}

UString TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                              bool AAvecSemainesCalendaires) {
  const int32_t LPremiere = int32_t(ADomaine.PremiereSemaine());
  const int32_t LDerniere = int32_t(ADomaine.DerniereSemaine());
  UString r = Charger(RS_DomaineSemaine);
  r += u' ';
  EcrireSemaineDomaine(r, LPremiere, APremiereDate, AAvecSemainesCalendaires);
  if (LDerniere != LPremiere) {
    r += Charger(RS_DomaineTiret);
    EcrireSemaineDomaine(r, LDerniere, APremiereDate, AAvecSemainesCalendaires);
  }
  return r;
}

}  // namespace tessaron
