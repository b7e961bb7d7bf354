// The school year: description, defaults, derived values, week arithmetic,
// week A / week B alternation and the subscription to the grid.
#include "school/model/settings/ParametresAnnee.h"

#include <string>

#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/MethodesValeurs.h"
#include "valeurs/Calendrier.h"
#include "valeurs/MethodesDomaine.h"

namespace tessaron {

namespace {

using GA = TypeGenreParametre;
// Holds the dates of a school year and derives from them the numbered weeks, from 1 to at most 52,
// and their split into two alternating sets. CalculerValeursDerivees widens the first and last
// dates to whole weeks using the grid's first weekday, and nearly all conversions between dates
// and weeks then count from the resulting start, so it must have run before them. A subscription
// to the grid repeats that calculation when the first weekday changes. The frequency domains are
// built by AlternerSemaines and adjusted by AffecterSemaine, RealternerApres and
// CompleterAlternance, which work on arrays passed by the caller.
constexpr TypeIndiceParametre CFrequenceAnnee{u"AFrequencePlace", 3};
// The six entries match the six grading periods filled by InitialiserDatesPeriodesNotation: three
// terms, two semesters and the continuous period.
constexpr TypeIndiceParametre CPeriodeAnnee{u"APeriode", 6};

// Lists the parameters that LireChamp and EcrireChamp handle. The kinds must follow the
// alternatives used there: dates travel as double and week domains as int64_t. The four derived
// values are absent and have their own serialisation methods.
const TypeDescriptionParametre CParametresAnnee[] = {
    {_TParametresAnnee::NoDomaineFrequence, u"DomaineFrequence", GA::Int64, {CFrequenceAnnee}},
    {_TParametresAnnee::NoCouleurFrequence,
     u"CouleurFrequence",
     GA::Integer,
     {CFrequenceAnnee},
     false,
     u"CouleurFrequence"},
    {_TParametresAnnee::NoFrequencesActives, u"FrequencesActives", GA::Booleen},
    {_TParametresAnnee::NoPremiereDate, u"PremiereDate", GA::DateTime, {}, true},
    {_TParametresAnnee::NoDerniereDate, u"DerniereDate", GA::DateTime, {}, true},
    {_TParametresAnnee::NoNombreSemaines, u"NombreSemaines", GA::Cardinal},
    {_TParametresAnnee::NoDateFinPeriodeNotation,
     u"DateFinPeriodeNotation",
     GA::DateTime,
     {CPeriodeAnnee}},
    {_TParametresAnnee::NoDateNotationDebut, u"DateNotationDebut", GA::DateTime},
    {_TParametresAnnee::NoDateNotationFin, u"DateNotationFin", GA::DateTime},
    {_TParametresAnnee::NoAnneeScolaire, u"AnneeScolaire", GA::String},
};

int32_t AnneeDeDateAnnee(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  return a;
}

}  // namespace

// Always leaves usable dates, even when AOk is false: 1 September of today's calendar year and the
// day 363 days later, so that both ends included make 364 days, or 52 weeks. For 2024 that is 1
// September 2024 to 30 August 2025. Only when the distribution is French and the holidays are
// defined are they replaced by the retrieved dates, with AOk true.
void DatesAnneeScolaireParDefaut(TDateTime& APremiere, TDateTime& ADerniere, bool& AOk,
                                 const UString& AChemin) {
  APremiere = EncoderDate(AnneeDeDateAnnee(AujourdhuiModele()), 9, 1);
  ADerniere = APremiere + 363.0;
  AOk = false;
  if (GetPaysDistribution() != TypePaysDistribution::FRANCE) return;
  const TRecuperateurDatesAnneeScolaireZone LRecuperateur(ZoneA, ADerniere, APremiere, AChemin);
  if (!LRecuperateur.LesVacancesScolairesSontDefinies()) return;
  APremiere = LRecuperateur.GetDateDebutAnneeScolaire();
  ADerniere = LRecuperateur.GetDateFinAnneeScolaire();
  AOk = true;
}

// The year's subscription to the grid's first day of the week, withdrawn
// when the year goes.
class TParametresAnnee::TAbonnementGrille {
 public:
  // AGrille must not be null, as its publisher is fetched at once. A grid without a publisher is
  // accepted, and then nothing is subscribed. The address of this object is registered as the
  // callback context, so it must not move while subscribed.
  TAbonnementGrille(TParametresAnnee* AAnnee, TParametresGrille* AGrille)
      : FAnnee(AAnnee), FGrille(AGrille), FPublisher(AGrille->Publisher()) {
    if (FPublisher)
      FPublisher->GestionAbonnementParametreBase(true, FGrille, cNotifApresModification,
                                                 u"PremierJourSemaine",
                                                 &TAbonnementGrille::Recevoir, this);
  }
  // Passes the same grid, event, name, callback and context as the constructor, so that the
  // registration made there is the one withdrawn. The publisher is held by plain pointer and must
  // still exist at this point.
  ~TAbonnementGrille() {
    if (FPublisher)
      FPublisher->GestionAbonnementParametreBase(false, FGrille, cNotifApresModification,
                                                 u"PremierJourSemaine",
                                                 &TAbonnementGrille::Recevoir, this);
  }
  // A copy would withdraw in its destructor a subscription it never made, since its own address
  // was not registered.
  TAbonnementGrille(const TAbonnementGrille&) = delete;
  TAbonnementGrille& operator=(const TAbonnementGrille&) = delete;

 private:
  // Static so that it can be passed as a plain function pointer; the object comes back through
  // AContexte, which must be the pointer given at subscription.
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString>, void*) {
    static_cast<TAbonnementGrille*>(AContexte)->FAnnee->CalculerValeursDerivees();
  }
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TPublisherParametresBase* FPublisher;
};

// Copies the derived values along with the parameters, so the copy can convert weeks and dates
// without recalculating. The release flag comes from the argument, not from the source object.
_TParametresAnnee::_TParametresAnnee(const _TParametresAnnee& AAutre,
                                     bool ALibererSurDerniereReference)
    : TParametresDecrits(ALibererSurDerniereReference),
      FDomaineFrequence(AAutre.FDomaineFrequence),
      FCouleurFrequence(AAutre.FCouleurFrequence),
      FFrequencesActives(AAutre.FFrequencesActives),
      FPremiereDate(AAutre.FPremiereDate),
      FDerniereDate(AAutre.FDerniereDate),
      FNombreSemaines(AAutre.FNombreSemaines),
      FDateFinPeriodeNotation(AAutre.FDateFinPeriodeNotation),
      FDateNotationDebut(AAutre.FDateNotationDebut),
      FDateNotationFin(AAutre.FDateNotationFin),
      FAnneeScolaire(AAutre.FAnneeScolaire),
      FDomaineAnneeScolaire(AAutre.FDomaineAnneeScolaire),
      FDateDebutPremiereSemaine(AAutre.FDateDebutPremiereSemaine),
      FDateFinDerniereSemaine(AAutre.FDateFinDerniereSemaine),
      FNumeroDerniereSemaine(AAutre.FNumeroDerniereSemaine) {}

TParametresAnnee::TParametresAnnee(TParametresGrille* AGrille, bool ALibererSurDerniereReference)
    : _TParametresAnnee(ALibererSurDerniereReference),
      FGrille(AGrille),
      FAbonnement(std::make_unique<TAbonnementGrille>(this, AGrille)) {}

// FAbonnement stays empty, so a change of the grid's first weekday does not trigger a
// recalculation in this copy. It keeps the copied derived values until CalculerValeursDerivees is
// called on it.
TParametresAnnee::TParametresAnnee(TParametresGrille* AGrille, const TParametresAnnee& AAutre,
                                   bool ALibererSurDerniereReference)
    : _TParametresAnnee(AAutre, ALibererSurDerniereReference), FGrille(AGrille) {}

// Defined here, where TAbonnementGrille is a complete type, because std::unique_ptr needs that to
// delete it. Destroying the member withdraws the subscription.
TParametresAnnee::~TParametresAnnee() = default;

const TypeDescriptionJeu& _TParametresAnnee::DescriptionAnnee() {
  static const TypeDescriptionJeu LDescription{CParametresAnnee};
  return LDescription;
}

// The set of weeks is carried as a signed 64-bit value; the cast back to unsigned keeps its bits
// unchanged.
TypeDomaine _TParametresAnnee::GetDomaineFrequence(int32_t AFrequencePlace) const {
  return TypeDomaine::DepuisValeur(static_cast<uint64_t>(
      std::get<int64_t>(LireParametre(NoDomaineFrequence, {AFrequencePlace}))));
}
int32_t _TParametresAnnee::GetCouleurFrequence(int32_t AFrequencePlace) const {
  return std::get<int32_t>(LireParametre(NoCouleurFrequence, {AFrequencePlace}));
}
TDateTime _TParametresAnnee::GetDateFinPeriodeNotation(int32_t APeriode) const {
  return std::get<double>(LireParametre(NoDateFinPeriodeNotation, {APeriode}));
}

// For the three indexed parameters i[0] is used as it is, so the caller must supply an index
// within 3 frequencies or 6 periods. For the others i is not read and may be null.
TypeValeurParametre _TParametresAnnee::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoDomaineFrequence:
      return static_cast<int64_t>(FDomaineFrequence[i[0]].Valeur());
    case NoCouleurFrequence:
      return FCouleurFrequence[i[0]];
    case NoFrequencesActives:
      return FFrequencesActives;
    case NoPremiereDate:
      return FPremiereDate.Valeur;
    case NoDerniereDate:
      return FDerniereDate.Valeur;
    case NoNombreSemaines:
      return FNombreSemaines;
    case NoDateFinPeriodeNotation:
      return FDateFinPeriodeNotation[i[0]].Valeur;
    case NoDateNotationDebut:
      return FDateNotationDebut.Valeur;
    case NoDateNotationFin:
      return FDateNotationFin.Valeur;
    case NoAnneeScolaire:
      return FAnneeScolaire;
    default:
      return false;
  }
}

// Only stores the value. A new first or last date does not update the derived weeks from here;
// CalculerValeursDerivees has to follow. A value of the wrong alternative makes std::get throw
// before the field changes.
void _TParametresAnnee::EcrireChamp(int32_t ANumero, const int32_t* i,
                                    const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoDomaineFrequence:
      FDomaineFrequence[i[0]] =
          TypeDomaine::DepuisValeur(static_cast<uint64_t>(std::get<int64_t>(v)));
      break;
    case NoCouleurFrequence:
      FCouleurFrequence[i[0]] = std::get<int32_t>(v);
      break;
    case NoFrequencesActives:
      FFrequencesActives = std::get<bool>(v);
      break;
    case NoPremiereDate:
      FPremiereDate = std::get<double>(v);
      break;
    case NoDerniereDate:
      FDerniereDate = std::get<double>(v);
      break;
    case NoNombreSemaines:
      FNombreSemaines = std::get<uint32_t>(v);
      break;
    case NoDateFinPeriodeNotation:
      FDateFinPeriodeNotation[i[0]] = std::get<double>(v);
      break;
    case NoDateNotationDebut:
      FDateNotationDebut = std::get<double>(v);
      break;
    case NoDateNotationFin:
      FDateNotationFin = std::get<double>(v);
      break;
    case NoAnneeScolaire:
      FAnneeScolaire = std::get<UString>(v);
      break;
    default:
      break;
  }
}

// The order domain, start, end, number is the stored format, and DeserialiserDerivees reads in
// exactly that order.
void _TParametresAnnee::SerialiserDerivees(IFormatter* f, TCustomFormatSerialisation* s) {
  TMethodesInt64::Serialiser(static_cast<int64_t>(FDomaineAnneeScolaire.ValeurBrute()), f, s);
  TMethodesDateTime::Serialiser(FDateDebutPremiereSemaine, f, s);
  TMethodesDateTime::Serialiser(FDateFinDerniereSemaine, f, s);
  TMethodesCardinal::Serialiser(FNumeroDerniereSemaine, f, s);
}

void _TParametresAnnee::DeserialiserDerivees(IFormatter* f, TCustomFormatSerialisation* s) {
  // All four values are read into locals before the fields are assigned, so an exception during
  // reading leaves the previous set whole instead of mixing old and new.
  const auto d =
      TypeDomaine::DepuisValeur(static_cast<uint64_t>(TMethodesInt64::Deserialiser(f, s)));
  const TDateTime LDebut = TMethodesDateTime::Deserialiser(f, s);
  const TDateTime LFin = TMethodesDateTime::Deserialiser(f, s);
  const uint32_t n = TMethodesCardinal::Deserialiser(f, s);
  FDomaineAnneeScolaire = d;
  FDateDebutPremiereSemaine = LDebut;
  FDateFinDerniereSemaine = LFin;
  FNumeroDerniereSemaine = n;
}

void TParametresAnnee::CalculerValeursDerivees() {
  // Without a grid the first weekday is unknown, so the derived values keep what they had.
  if (!FGrille) return;
  const TDateTime LDebut = FGrille->DebutSemaineDeDate(FPremiereDate);
  TDateTime LFin = FGrille->FinSemaineDeDate(FDerniereDate);
  // A span of 363 days between the two ends is exactly 52 weeks, so 364 is already too long. With
  // weeks starting on Monday, 2 September 2024 to 5 September 2025 widens to 370 days and the end
  // is brought back to 31 August 2025. Reversed dates take the same path. On the next pass the
  // last date is the end of week 52, so the span is 363 and the test fails, which ends the
  // recursion.
  if (LFin.Valeur - LDebut.Valeur >= 364 || FDerniereDate.Valeur < FPremiereDate.Valeur) {
    // Within 52 weeks: the setter records the new last date and comes back here.
    LFin = LDebut.Valeur + 363;
    if (FDerniereDate.Valeur != LFin.Valeur) {
      SetDerniereDate(LFin);
      return;
    }
  }
  const auto n = static_cast<uint32_t>(TMethodesCalendrier::NumeroSemaine(LFin, LDebut));
  TypeDomaine d;
  d.AjouterIntervalle(1, n > 51 ? 52 : static_cast<int32_t>(n));
  // Stopping when nothing differs avoids starting a modification for a recalculation without
  // effect, for example after a notification that leaves the weeks as they were.
  if (LDebut.Valeur == FDateDebutPremiereSemaine.Valeur &&
      LFin.Valeur == FDateFinDerniereSemaine.Valeur && n == FNumeroDerniereSemaine &&
      d == FDomaineAnneeScolaire)
    return;
  DebuterModification();
  FDateDebutPremiereSemaine = LDebut;
  FDateFinDerniereSemaine = LFin;
  FNumeroDerniereSemaine = n;
  FDomaineAnneeScolaire = d;
}

void TParametresAnnee::InitialiserValeursParDefaut() {
  bool LTrouve = false;
  DatesAnneeScolaireParDefaut(FPremiereDate, FDerniereDate, LTrouve);
  if (!LTrouve && FGrille) {
    // Moves the fallback start forward to the grid's first weekday, by 0 to 6 days: a wanted day
    // of 1 and an actual day of 5 give -4, then 3. Both dates move together, which keeps the span
    // of 363 days.
    int32_t LEcart =
        static_cast<int32_t>(FGrille->GetPremierJourSemaine()) - JourDeLaSemaine(FPremiereDate);
    if (LEcart < 0) LEcart += 7;
    FPremiereDate = FPremiereDate + LEcart;
    FDerniereDate = FDerniereDate + LEcart;
  }
  // Must come before the alternation below, which needs FDomaineAnneeScolaire, and after the shift
  // above. It may also shorten the last date, which the grading dates then use.
  CalculerValeursDerivees();
  TypeParametresSelonPays LPays;
  ValeursParDefautSelonPays(LPays);
  FNombreSemaines = static_cast<uint32_t>(LPays.NombreSemainesParDefaut);
  TypeDomaine LExclues;
  LExclues.AjouterIntervalle(1, 52);
  // What remains are the weeks from 1 to 52 outside the school year, which the alternation must
  // skip.
  LExclues.EnleverDomaine(FDomaineAnneeScolaire);
  AlternerSemaines(LExclues, FDomaineFrequence);
  FCouleurFrequence = {0, CCouleurSemaineA, CCouleurSemaineB};
  FFrequencesActives = true;
  InitialiserDatesPeriodesNotation();
  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

void TParametresAnnee::InitialiserDatesPeriodesNotation() {
  // Works in whole days with truncating division: for a span of 363, the first term ends at day
  // 90, the second at day 180 and the first semester at day 181. The last term, second semester
  // and continuous period end on the last date, so rounding never leaves days uncovered at the
  // end.
  const auto n = static_cast<int32_t>(FDerniereDate.Valeur - FPremiereDate.Valeur);
  // The explicit reference return type is needed: without it the lambda would return a copy and
  // the assignments below would not reach the array.
  const auto p = [this](TypePeriodeNotationOfficielle APeriode) -> TDateTime& {
    return FDateFinPeriodeNotation[static_cast<size_t>(APeriode)];
  };
  using enum TypePeriodeNotationOfficielle;
  p(PremierTrimestre) = FPremiereDate + (n / 4);
  p(SecondTrimestre) = FPremiereDate + 2 * (n / 4);
  p(TroisiemeTrimestre) = FDerniereDate;
  p(PremierSemestre) = FPremiereDate + (n / 2);
  p(SecondSemestre) = FDerniereDate;
  p(PeriodeContinue) = FDerniereDate;
}

// A usable week number comes back even for a date outside the weeks: 1 before them and the last
// number after them, both with AOk false. Callers who need to tell such a date from a real match
// must test AOk.
int32_t TParametresAnnee::NumeroSemaineDeDate(TDateTime ADate, bool& AOk) const {
  AOk = EstDateDansAnnee(ADate);
  if (ADate.Valeur < FDateDebutPremiereSemaine.Valeur) {
    AOk = false;
    return 1;
  }
  if (ADate.Valeur > FDateFinDerniereSemaine.Valeur) {
    AOk = false;
    return static_cast<int32_t>(FNumeroDerniereSemaine);
  }
  return TMethodesCalendrier::NumeroSemaine(ADate, FDateDebutPremiereSemaine);
}

// Week 1 starts at offset 0 and week 3 at offset 14. Zero or a negative number gives the date 0,
// used elsewhere in this class as no date; there is no upper limit.
TDateTime TParametresAnnee::DateDebutSemaine(int32_t ANumero) const {
  if (ANumero <= 0) return 0.0;
  return FDateDebutPremiereSemaine + 7.0 * (ANumero - 1);
}

TDateTime TParametresAnnee::DateFinSemaine(int32_t ANumero) const {
  if (ANumero <= 0) return 0.0;
  return DateDebutSemaine(ANumero) + 6.0;
}

void TParametresAnnee::GetBornesDatesDomaine(const TypeDomaine& ADomaine, TDateTime& APremiere,
                                             TDateTime& ADerniere) const {
  if (ADomaine.EstVide()) {
    // An empty domain gives a one-day range on the last date, not an empty range, so callers who
    // care must test for emptiness first.
    APremiere = ADerniere = FDerniereDate;
    return;
  }
  APremiere = DateDebutSemaine(static_cast<int32_t>(ADomaine.PremiereSemaine()));
  if (APremiere.Valeur < FPremiereDate.Valeur) APremiere = FPremiereDate;
  // Computes the last day of the last week: for week 3 this is offset 7 * 3 - 1 = 20. Both ends
  // are then cut to the year's real dates, since the first and last weeks can extend beyond them.
  ADerniere = FDateDebutPremiereSemaine + 7.0 * ADomaine.DerniereSemaine() - 1;
  if (ADerniere.Valeur > FDerniereDate.Valeur) ADerniere = FDerniereDate;
}

// Keeps only the outer bounds, so gaps between weeks are lost; ListeIntervallesDeDomaine preserves
// them.
void TParametresAnnee::DateEffetDeDomaine(const TypeDomaine& ADomaine,
                                          TypeDateEffet& ADateEffet) const {
  TDateTime LPremiere, LDerniere;
  GetBornesDatesDomaine(ADomaine, LPremiere, LDerniere);
  ADateEffet.InitEntre(LPremiere, LDerniere);
}

TIntervalDatetimeDynArray TParametresAnnee::ListeIntervallesDeDomaine(
    const TypeDomaine& ADomaine) const {
  TIntervalDatetimeDynArray r;
  for (int32_t s = KPremiereSemaineDomaine; s <= KDerniereSemaineDomaine; ++s) {
    if (!ADomaine.Contient(s)) continue;
    // Extends the run while the next week also belongs to the domain: weeks 2, 3 and 5 give the
    // runs 2-3 and 5. Setting s to f afterwards lets the loop resume just past the run.
    int32_t f = s;
    while (f < KDerniereSemaineDomaine && ADomaine.Contient(f + 1)) ++f;
    TypeDomaine LSuite;
    LSuite.AjouterIntervalle(s, f);
    TypeIntervalDateTime i;
    GetBornesDatesDomaine(LSuite, i.DateDebut, i.DateFin);
    r.push_back(i);
    s = f;
  }
  return NormaliserIntervalles(r);
}

TypeDomaine TParametresAnnee::DomaineDepuisDates(TDateTime APremiere, TDateTime ADerniere) const {
  // Weeks are counted from the derived start of week 1, not from the first date, which may fall in
  // the middle of that week.
  return TMethodesDomaine::CreerDepuisDates(APremiere, ADerniere, FDateDebutPremiereSemaine);
}

TypeDomaine TParametresAnnee::DomaineDepuisIntervalles(
    const TIntervalDatetimeDynArray& AIntervalles) const {
  return DomaineDesIntervalles(AIntervalles, FDateDebutPremiereSemaine);
}

// QZ1 wins if a week is in both sets, and H is the answer for a week in neither, including an
// excluded one.
TypeFrequencePlace TParametresAnnee::GenreSemaine(int32_t ASemaine) const {
  if (FDomaineFrequence[TypeFrequencePlace::QZ1].Contient(ASemaine)) return TypeFrequencePlace::QZ1;
  if (FDomaineFrequence[TypeFrequencePlace::QZ2].Contient(ASemaine)) return TypeFrequencePlace::QZ2;
  return TypeFrequencePlace::H;
}

// Discards the previous contents, then puts the weeks that are not excluded into H and deals them
// out in turn, starting with QZ1. The turn changes only on a week that is used: with week 3
// excluded, weeks 1, 2 and 4 go to QZ1, QZ2 and QZ1.
void TParametresAnnee::AlternerSemaines(const TypeDomaine& AExclues,
                                        TypeDomainesFrequences& ADomaines) {
  for (auto& d : ADomaines) d.Vider();
  ADomaines[TypeFrequencePlace::H].AjouterIntervalle(1, 52);
  ADomaines[TypeFrequencePlace::H].EnleverDomaine(AExclues);
  bool LSemaineA = true;
  for (int32_t s = 1; s <= 52; ++s)
    if (ADomaines[TypeFrequencePlace::H].Contient(s)) {
      ADomaines[LSemaineA ? TypeFrequencePlace::QZ1 : TypeFrequencePlace::QZ2].AjouterSemaine(s);
      LSemaineA = !LSemaineA;
    }
}

// AInclus says whether the first date itself belongs to the year: if true, that day is not before
// it. A zero date is never before.
bool TParametresAnnee::EstAvantPremiereDate(bool AInclus, TDateTime ADate) const {
  if (ADate.Valeur == 0) return false;
  return ADate.Valeur < FPremiereDate.Valeur || (ADate.Valeur == FPremiereDate.Valeur && !AInclus);
}

TDateTime TParametresAnnee::DateDernierJourOuvreSemaine(int32_t ANumero) const {
  if (ANumero <= 0) return 0.0;
  // Requires a grid, as FGrille is dereferenced directly. The day index returned by the grid is an
  // offset from the start of the week, so 4 designates its fifth day.
  const auto LDernier = static_cast<int32_t>(FGrille->GetJoursParSemaineMoins1());
  return DateDebutSemaine(ANumero) + static_cast<double>(FGrille->IndiceNiemeJourOuvre(LDernier));
}

// Dates in 2024 and 2025 give 2024-2025, and a year within one calendar year gives a single
// number. The separating space is added only when there is a prefix.
UString TParametresAnnee::LibelleAnneeScolaire(const UString& APrefixe) const {
  const int32_t a = AnneeDeDateAnnee(FPremiereDate), b = AnneeDeDateAnnee(FDerniereDate);
  UString r = DepuisUtf8(std::to_string(a));
  if (b != a) r += u"-" + DepuisUtf8(std::to_string(b));
  return APrefixe.empty() ? r : APrefixe + u" " + r;
}

TDateTime TParametresAnnee::BornerDateDansAnnee(TDateTime ADate) const {
  // A zero date means today, and today is then bounded like any other date, so the result can
  // differ from the current day.
  double d = ADate.Valeur == 0 ? AujourdhuiModele().Valeur : ADate.Valeur;
  if (d < FPremiereDate.Valeur) d = FPremiereDate.Valeur;
  if (d > FDerniereDate.Valeur) d = FDerniereDate.Valeur;
  return d;
}

int32_t TParametresAnnee::NumeroSemaineAujourdhui() const {
  bool LDans = false;
  // Bounding first makes a day before the year count as the first date and a day after it as the
  // last date, so the flag is of no use here and is dropped.
  return NumeroSemaineDeDate(BornerDateDansAnnee(AujourdhuiModele()), LDans);
}

void TParametresAnnee::AffecterSemaine(TypeDomainesFrequences& ADomaines, int32_t ASemaine,
                                       TypeFrequencePlace AFrequence, const TypeDomaine& AExclues,
                                       bool ARealterner) {
  // An excluded week leaves all the domains untouched and also prevents the re-alternation.
  if (AExclues.Contient(ASemaine)) return;
  ADomaines[AFrequence].AjouterSemaine(ASemaine);
  ADomaines[FrequenceOpposee(AFrequence)].EnleverSemaine(ASemaine);
  ADomaines[TypeFrequencePlace::H].AjouterSemaine(ASemaine);
  // RealternerApres calls this method back with ARealterner false, which prevents endless mutual
  // recursion.
  if (ARealterner) RealternerApres(ADomaines, ASemaine, 52, AExclues);
}

void TParametresAnnee::RealternerApres(TypeDomainesFrequences& ADomaines, int32_t ASemaine,
                                       int32_t ADerniereSemaine, const TypeDomaine& AExclues) {
  TypeFrequencePlace a = TypeFrequencePlace::H;
  // Looks for the phase to continue from, in ASemaine itself or else in the nearest earlier week
  // that has one.
  for (int32_t s = ASemaine; s >= 0 && a == TypeFrequencePlace::H; --s) {
    if (ADomaines[TypeFrequencePlace::QZ1].Contient(s))
      a = TypeFrequencePlace::QZ1;
    else if (ADomaines[TypeFrequencePlace::QZ2].Contient(s))
      a = TypeFrequencePlace::QZ2;
  }
  for (int32_t s = ASemaine + 1; s <= ADerniereSemaine; ++s) {
    // Skipped before the phase is flipped, so an excluded week does not use up a turn: if week 5
    // is QZ1 and week 6 is excluded, week 7 becomes QZ2 and week 8 QZ1.
    if (AExclues.Contient(s)) continue;
    a = FrequenceOpposee(a);
    AffecterSemaine(ADomaines, s, a, AExclues, false);
  }
}

void TParametresAnnee::CompleterAlternance(TypeDomainesFrequences& ADomaines,
                                           const TypeDomaine& ANouvelles) {
  for (int32_t i = 1; i <= 52; ++i) {
    if (!ANouvelles.Contient(i)) continue;
    int32_t n = 0;
    // Stops at the nearest earlier week already in H, since n becomes non-zero there. If week 6 is
    // new and week 4, in QZ1, is that neighbour, week 6 goes to QZ2.
    for (int32_t k = i - 1; k >= 1 && n == 0; --k)
      if (ADomaines[TypeFrequencePlace::H].Contient(k)) n = k;
    // Kept when no earlier week is in H, so that such a week starts in QZ1, as in
    // AlternerSemaines.
    TypeFrequencePlace f = TypeFrequencePlace::QZ1;
    if (n != 0) {
      using enum TypeFrequencePlace;
      f = FrequenceOpposee(ADomaines[QZ1].Contient(n) ? QZ1
                                                      : (ADomaines[QZ2].Contient(n) ? QZ2 : H));
    }
    ADomaines[f].AjouterSemaine(i);
  }
  ADomaines[TypeFrequencePlace::H].AjouterDomaine(ANouvelles);
}

}  // namespace tessaron
