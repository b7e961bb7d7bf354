// Duration formatters: writing each notation, and the left-to-right scans
// that read hours, minutes and seconds with their units.
#include "valeurs/FormateurDuree.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "valeurs/Ressources.h"

namespace tessaron {

// The settings live in a local static, built at the first call. The reference is not const, so a
// change made through it shows in later conversions by the formatters that read these settings.
TParametresTextesDurees& ParametresTextesDurees() {
  static TParametresTextesDurees LParametres;
  return LParametres;
}

// The message names the refused text. The detail, when there is one, follows after a space, so an
// empty detail leaves no trailing blank.
TErreurChaineEnDuree::TErreurChaineEnDuree(UStringView AChaine, UStringView ADetail)
    : TErreur(ADetail.empty()
                  ? Format(RS_DureeConversionImpossible, {AChaine})
                  : Format(RS_DureeConversionImpossible, {AChaine}) + u' ' + UString(ADetail)) {}

// Throwing form of TryChaineEnDuree, which reports failure by a non-null error and success by
// null.
TypeDuree TCustomFormateurDuree::ChaineEnDuree(UStringView AChaine) const {
  TypeDuree r;
  if (auto LErreur = TryChaineEnDuree(AChaine, r)) throw Exception(LErreur->GetMessage());
  return r;
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(UStringView AChaine, TypeDuree ADefaut) const {
  TypeDuree r;
  // On failure r is dropped, so the caller sees the default and never the NaN that the readers
  // leave behind.
  if (TryChaineEnDuree(AChaine, r)) return ADefaut;
  return r;
}

namespace {

const double KNan = std::numeric_limits<double>::quiet_NaN();

// False for NaN and both infinities. The writers test it first because converting such a value to
// an integer is undefined.
bool EstFinie(TypeDuree ADuree) {
  return std::isfinite(ADuree.FValeur);
}

// The common exit for a refused text: it sets the output to NaN and builds the error in one step,
// so a failed read cannot leave a plausible old value in ADuree.
IPtr<IErreur> Erreur(UStringView AChaine, UStringView ADetail, TypeDuree& ADuree) {
  ADuree = TypeDuree(KNan);
  return Nouveau<TErreurChaineEnDuree>(AChaine, ADetail);
}

// The decimal digits of ANombre with ASeparateur between groups of three.
UString AvecMilliers(int64_t ANombre, const UString& ASeparateur) {
  // ANombre is expected to be non-negative; a minus sign would be handled like a digit in the
  // grouping.
  std::string LChiffres = std::to_string(ANombre);
  UString r;
  const size_t n = LChiffres.size();
  for (size_t i = 0; i < n; ++i) {
    r += static_cast<char16_t>(LChiffres[i]);
    // Counts the digits still to come. For 12345 it is 3 after the "2", so the separator goes
    // there and gives 12, separator, 345.
    size_t LReste = n - 1 - i;
    if (LReste > 0 && LReste % 3 == 0) r += ASeparateur;
  }
  return r;
}

// Always two characters, with a leading zero: 5 gives "05". Only the last two digits of a larger
// number are kept.
UString DeuxDerniersChiffres(int64_t ANombre) {
  UString r;
  r += static_cast<char16_t>(u'0' + ANombre / 10 % 10);
  r += static_cast<char16_t>(u'0' + ANombre % 10);
  return r;
}

// The sign is taken from the duration itself, because the callers build ATexte from an absolute
// value.
UString Signer(TypeDuree ADuree, const UString& ATexte) {
  return ADuree < 0.0 ? Format(RS_DureeNegative, {ATexte}) : ATexte;
}

// Each text in upper case, then in lower case.
UString Masque(std::initializer_list<const UString*> ATextes) {
  // The result is used as a set of characters, not as a word: the units "h" and "min" give
  // "HhMINmin". An empty text adds nothing.
  UString r;
  for (const UString* t : ATextes) r += MajusculesLocale(*t) + MinusculesLocale(*t);
  return r;
}

bool EgalSansCasse(UStringView A, UStringView B) {
  return MajusculesLocale(A) == MajusculesLocale(B);
}

bool Contient(UStringView AMasque, char16_t c) {
  // With an empty mask nothing is found, which is how an empty unit or thousands separator is
  // switched off.
  return AMasque.find(c) != UStringView::npos;
}

// Only the ASCII digits count, since the value is computed by subtracting u'0'.
bool EstChiffreDecimal(char16_t c) {
  return c >= u'0' && c <= u'9';
}

void SauterBlancsEtParentheses(UStringView s, size_t& p) {
  while (p < s.size() && (s[p] == u' ' || s[p] == u'(')) ++p;
}

// Counts beyond this are refused: 60 x hours must stay a 32-bit count of minutes.
constexpr int64_t KNombreMax = 35791394;

// One number with its unit: a run of digits and thousands separators (the
// digits make the number), blanks, a run of unit characters, then blanks
// and ")".
struct TJeton {
  int64_t Nombre = 0;
  bool TropGrand = false;
  // Position of the first thousands separator, or npos. The readers accept separators in hours
  // only and use this position to point at the offending character elsewhere.
  size_t PosSeparateur = UStringView::npos;
  UString Unite;
  // Position of the first ")" after the number, or npos. The readers accept it only as the last
  // character of the text.
  size_t PosParenthese = UStringView::npos;
};

// A character that fits no part leaves p where it was and gives an empty token. The readers still
// stop: they take that token as zero of the smallest unit, and the next round at the same place is
// refused because that unit was already read.
TJeton LireJeton(UStringView s, size_t& p, UStringView AMasqueUnites, UStringView AMasqueMilliers) {
  TJeton j;
  while (p < s.size() && (EstChiffreDecimal(s[p]) || Contient(AMasqueMilliers, s[p]))) {
    if (EstChiffreDecimal(s[p])) {
      j.Nombre = j.Nombre * 10 + (s[p] - u'0');
      if (j.Nombre > KNombreMax) {
        j.TropGrand = true;
        // Clamping lets the rest of the digits be consumed without the 64-bit product overflowing,
        // however long the run is. TropGrand keeps the memory of the refusal.
        j.Nombre = KNombreMax;
      }
    } else if (j.PosSeparateur == UStringView::npos) {
      j.PosSeparateur = p;
    }
    ++p;
  }
  while (p < s.size() && s[p] == u' ') ++p;
  while (p < s.size() && Contient(AMasqueUnites, s[p])) j.Unite += s[p++];
  // The parenthesis is only recorded here; judging it is left to the readers, which know the whole
  // text.
  while (p < s.size() && (s[p] == u' ' || s[p] == u')')) {
    if (s[p] == u')' && j.PosParenthese == UStringView::npos) j.PosParenthese = p;
    ++p;
  }
  return j;
}

// Step 1 of the scans: blanks and "(", the sign text, blanks and "(" again.
UString LireSigne(UStringView s, size_t& p) {
  // Blanks and "(" are skipped on both sides of the sign, so "(-1h30)" and "-(1h30)" give the same
  // sign text.
  SauterBlancsEtParentheses(s, p);
  UString LSigne;
  while (p < s.size() && (s[p] == u'+' || s[p] == u'-')) LSigne += s[p++];
  SauterBlancsEtParentheses(s, p);
  return LSigne;
}

// The message quotes the character and the text before it. APos must be a valid index in s.
UString CaractereInattendu(UStringView s, size_t APos) {
  return Format(RS_DureeCaractereInattendu, {UString(1, s[APos]), UString(s.substr(0, APos))});
}

}  // namespace

namespace detail {

// Reads a real number without depending on the C locale: the text is rewritten in ASCII with "."
// as separator and handed to from_chars. AValeur is written only on success.
bool LireReel(UStringView ATexte, char16_t ASeparateur, double& AValeur) {
  size_t d = 0, f = ATexte.size();
  while (d < f && ATexte[d] == u' ') ++d;
  while (f > d && ATexte[f - 1] == u' ') --f;
  std::string LAscii;
  bool LSeparateurVu = false;
  for (size_t i = d; i < f; ++i) {
    char16_t c = ATexte[i];
    // Only the first separator is translated; a second one falls to the refusal below.
    if (c == ASeparateur && !LSeparateurVu) {
      LAscii += '.';
      LSeparateurVu = true;
    } else if (EstChiffreDecimal(c) || c == u'+' || c == u'-' || c == u'e' || c == u'E') {
      LAscii += static_cast<char>(c);
    } else {
      // Letters other than e and E stop here, so texts like "inf" or "nan", which from_chars would
      // take, are refused. So is a blank inside the number.
      return false;
    }
  }
  size_t LDebut = 0;
  if (!LAscii.empty() && LAscii[0] == '+') LDebut = 1;  // from_chars takes no "+"
  // Once the "+" is skipped, from_chars would accept the "-" of "+-5" and read -5.
  if (LDebut < LAscii.size() && LAscii[LDebut] == '-' && LDebut == 1) return false;
  double v = 0;
  auto [fin, ec] = std::from_chars(LAscii.data() + LDebut, LAscii.data() + LAscii.size(), v);
  // The conversion must use the whole text: for "1-2" it stops at the "-", and the text is
  // refused. An empty text and a value out of range fail here too.
  if (ec != std::errc() || fin != LAscii.data() + LAscii.size() || LAscii.size() == LDebut)
    return false;
  AValeur = v;
  return true;
}

}  // namespace detail

// ---------------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(UString AUniteHeures,
                                                                   UString AUniteMinutes,
                                                                   UString ASeparateurMilliers)
    : FUniteHeures(std::move(AUniteHeures)),
      FUniteMinutes(std::move(AUniteMinutes)),
      FSeparateurMilliers(std::move(ASeparateurMilliers)),
      FMasqueUnites(Masque({&FUniteHeures, &FUniteMinutes})),
      FMasqueSeparateurMilliers(Masque({&FSeparateurMilliers})) {}

UString TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  if (!EstFinie(ADuree)) return {};
  // Rounding to whole minutes comes before the split, so 59.6 minutes becomes 60 and is written as
  // one hour and 00, never as 0 hours and 60. The absolute value keeps the sign out of both parts.
  int64_t m = std::abs(static_cast<int64_t>(TypeDuree::EnUnitesArrondies(ADuree, KMinutesParJour)));
  return Signer(ADuree, AvecMilliers(m / 60, FSeparateurMilliers) + FUniteHeures +
                            DeuxDerniersChiffres(m % 60) + FUniteMinutes);
}

IPtr<IErreur> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(UStringView s,
                                                                 TypeDuree& ADuree) const {
  size_t p = 0;
  const UString LSigne = LireSigne(s, p);
  // LRienLu stays true if no token was read, which tells an empty text from one that holds a zero.
  bool LHeuresLues = false, LMinutesLues = false, LRienLu = true;
  int64_t LHeures = 0, LMinutes = 0;
  while (p < s.size()) {
    TJeton j = LireJeton(s, p, FMasqueUnites, FMasqueSeparateurMilliers);
    LRienLu = false;
    // A closing parenthesis is accepted at the very end only, so "(1h30)" passes and "(1h)30" does
    // not. A missing opening one is not checked.
    if (j.PosParenthese != UStringView::npos && j.PosParenthese != s.size() - 1)
      return Erreur(s, CaractereInattendu(s, j.PosParenthese), ADuree);
    if (j.TropGrand) return Erreur(s, {}, ADuree);
    // Without the test for an empty unit, a formatter with no hours unit would take a bare number
    // for hours.
    if (!FUniteHeures.empty() && EgalSansCasse(j.Unite, FUniteHeures)) {
      // Hours come at most once and before the minutes.
      if (LHeuresLues || LMinutesLues) return Erreur(s, {}, ADuree);
      LHeures = j.Nombre;
      LHeuresLues = true;
      continue;
    }
    // Placed after the hours branch on purpose: thousands separators are legal in hours and
    // nowhere else.
    if (j.PosSeparateur != UStringView::npos)
      return Erreur(s, CaractereInattendu(s, j.PosSeparateur), ADuree);
    // A number without a unit is minutes. "1h30" gives a token 1 with "h" and a token 30 with no
    // unit, hence 90 minutes, while "45" alone is 45 minutes.
    if (j.Unite.empty() || EgalSansCasse(j.Unite, FUniteMinutes)) {
      if (LMinutesLues) return Erreur(s, {}, ADuree);
      // The limit holds even when no hours are given, so "90" is refused and must be written as 1
      // hour 30.
      if (j.Nombre >= 60)
        return Erreur(s, Format(RS_DureeNombreMinutesIncorrect, {j.Nombre}), ADuree);
      LMinutes = j.Nombre;
      LMinutesLues = true;
      continue;
    }
    // With no minutes unit configured, the stray text is reported as a wrong hours separator;
    // otherwise the message names both known units.
    if (!FUniteMinutes.empty())
      return Erreur(s, Format(RS_DureeUniteInconnueHM, {j.Unite, FUniteHeures, FUniteMinutes}),
                    ADuree);
    return Erreur(s, Format(RS_DureeSeparateurHoraireInconnu, {j.Unite, FUniteHeures}), ADuree);
  }
  // Reached with a text that is empty or holds only blanks, "(" and signs.
  if (LRienLu) return Erreur(s, {}, ADuree);
  int64_t LTotal = 60 * LHeures + LMinutes;
  // The sign applies to the total, so "-1h30" is -90 minutes and not -60 + 30.
  if (LSigne == u"-") LTotal = -LTotal;
  ADuree = TypeDuree::DepuisUnitesEntieres(KMinutesParJour, static_cast<int32_t>(LTotal));
  return nullptr;
}

// ---------------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    UString AUniteHeures, UString AUniteMinutes, UString AUniteSecondes,
    UString ASeparateurMilliers)
    : FUniteHeures(std::move(AUniteHeures)),
      FUniteMinutes(std::move(AUniteMinutes)),
      FUniteSecondes(std::move(AUniteSecondes)),
      FSeparateurMilliers(std::move(ASeparateurMilliers)),
      FMasqueUnites(Masque({&FUniteHeures, &FUniteMinutes, &FUniteSecondes})),
      FMasqueSeparateurMilliers(Masque({&FSeparateurMilliers})) {}

UString TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) const {
  if (!EstFinie(ADuree)) return {};
  int64_t s =
      std::abs(static_cast<int64_t>(TypeDuree::EnUnitesArrondies(ADuree, KSecondesParJour)));
  // The seconds were rounded once and are then split. 3725 gives 1, 02 and 05, written "1h 02min
  // 05s" with the units h, min and s.
  return Signer(ADuree, AvecMilliers(s / 3600, FSeparateurMilliers) + FUniteHeures + u' ' +
                            DeuxDerniersChiffres(s / 60 % 60) + FUniteMinutes + u' ' +
                            DeuxDerniersChiffres(s % 60) + FUniteSecondes);
}

// Same scan as for hours and minutes with one more unit. Here a bare number means seconds: "1h 30"
// is one hour and 30 seconds.
IPtr<IErreur> TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(
    UStringView s, TypeDuree& ADuree) const {
  size_t p = 0;
  const UString LSigne = LireSigne(s, p);
  bool LHeuresLues = false, LMinutesLues = false, LSecondesLues = false, LRienLu = true;
  int64_t LHeures = 0, LMinutes = 0, LSecondes = 0;
  while (p < s.size()) {
    // Nothing may come after the seconds.
    if (LSecondesLues) return Erreur(s, {}, ADuree);
    TJeton j = LireJeton(s, p, FMasqueUnites, FMasqueSeparateurMilliers);
    LRienLu = false;
    if (j.PosParenthese != UStringView::npos && j.PosParenthese != s.size() - 1)
      return Erreur(s, CaractereInattendu(s, j.PosParenthese), ADuree);
    if (j.TropGrand) return Erreur(s, {}, ADuree);
    if (!FUniteHeures.empty() && EgalSansCasse(j.Unite, FUniteHeures)) {
      // Units may be left out, but not put out of order: hours after minutes are refused.
      if (LHeuresLues || LMinutesLues) return Erreur(s, {}, ADuree);
      LHeures = j.Nombre;
      LHeuresLues = true;
      continue;
    }
    if (j.PosSeparateur != UStringView::npos)
      return Erreur(s, CaractereInattendu(s, j.PosSeparateur), ADuree);
    // An empty minutes unit must not match here, or a bare number would become minutes instead of
    // seconds.
    if (!FUniteMinutes.empty() && EgalSansCasse(j.Unite, FUniteMinutes)) {
      if (LMinutesLues) return Erreur(s, {}, ADuree);
      if (j.Nombre >= 60)
        return Erreur(s, Format(RS_DureeNombreMinutesIncorrect, {j.Nombre}), ADuree);
      LMinutes = j.Nombre;
      LMinutesLues = true;
      continue;
    }
    // An empty unit passes and counts as seconds.
    if (!j.Unite.empty() && !EgalSansCasse(j.Unite, FUniteSecondes))
      return Erreur(
          s,
          Format(RS_DureeUniteInconnueHMS, {j.Unite, FUniteHeures, FUniteMinutes, FUniteSecondes}),
          ADuree);
    if (j.Nombre >= 60)
      return Erreur(s, Format(RS_DureeNombreSecondesIncorrect, {j.Nombre}), ADuree);
    LSecondes = j.Nombre;
    LSecondesLues = true;
  }
  if (LRienLu) return Erreur(s, {}, ADuree);
  int64_t LTotal = 3600 * LHeures + 60 * LMinutes + LSecondes;
  // The largest count of hours a token can hold is far too big once in seconds, so the 64-bit
  // total is tested before the cast. 596523h makes 2147482800 seconds and fits; 596524h does not.
  if (LTotal > INT32_MAX) return Erreur(s, {}, ADuree);
  if (LSigne == u"-") LTotal = -LTotal;
  ADuree = TypeDuree::DepuisUnitesEntieres(KSecondesParJour, static_cast<int32_t>(LTotal));
  return nullptr;
}

// ---------------------------------------------------------------------------

UString TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (!EstFinie(ADuree)) return {};
  // The stored value is in days, hence the factor 24: 0.0625 day is written as 1.5 hours with two
  // decimals. The separator comes from the shared settings, which the reader below uses too.
  return Format(u"%.2f", {ADuree.FValeur * 24}, ParametresTextesDurees().Nombres);
}

IPtr<IErreur> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(UStringView AChaine,
                                                                      TypeDuree& ADuree) const {
  double LHeures = 0;
  if (!detail::LireReel(AChaine, ParametresTextesDurees().Nombres.SeparateurDecimal, LHeures))
    return Erreur(AChaine, {}, ADuree);
  ADuree = TypeDuree(LHeures / 24);
  return nullptr;
}

UString TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
  // Converts first, then writes with the parent's notation; the reader below does the inverse
  // steps in the inverse order.
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(
      TypeDuree::MinutesEnCentiemes(ADuree));
}

IPtr<IErreur> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(UStringView AChaine,
                                                                   TypeDuree& ADuree) const {
  // The error is returned before the conversion, so ADuree keeps the NaN set by the parent.
  if (auto LErreur = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree))
    return LErreur;
  ADuree = TypeDuree::CentiemesEnMinutes(ADuree);
  return nullptr;
}

UString TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) const {
  if (!EstFinie(ADuree)) return {};
  // Counts hundredths of an hour first, then writes in general format instead of two fixed
  // decimals: 150 hundredths are passed on as 1.5.
  return FloatToStrGeneral(TypeDuree::EnCentiemesDHeure(ADuree) / 100.0, 15,
                           ParametresTextesDurees().Nombres.SeparateurDecimal);
}

// ---------------------------------------------------------------------------

UString TFormateurDureeEnSequences::DureeEnChaine(TypeDuree ADuree) const {
  // A sequence length of 0 gives an empty text, which avoids the division by zero below.
  if (!EstFinie(ADuree) || FDureeSequence == 0) return {};
  // Days become minutes, then sequences: 110 minutes with sequences of 55 give 2.
  return Format(u"%n", {ADuree.FValeur * KMinutesParJour / FDureeSequence},
                ParametresTextesDurees().Nombres);
}

IPtr<IErreur> TFormateurDureeEnSequences::TryChaineEnDuree(UStringView AChaine,
                                                           TypeDuree& ADuree) const {
  double LSequences = 0;
  // The text is a plain number of sequences. With sequences of 55 minutes, 1.5 makes 82.5 minutes,
  // which is then rounded to 82.
  if (!detail::LireReel(AChaine, ParametresTextesDurees().Nombres.SeparateurDecimal, LSequences))
    return Erreur(AChaine, {}, ADuree);
  // Whole minutes, halves to even.
  ADuree = TypeDuree(std::nearbyint(LSequences * FDureeSequence) / KMinutesParJour);
  return nullptr;
}

// ---------------------------------------------------------------------------

namespace {

void AjouterPartie(UString& ATexte, int64_t ANombre, const char16_t* ASingulier,
                   const char16_t* APluriel) {
  // A zero part is left out altogether. Each part brings its own leading space, so the caller adds
  // no separators.
  if (ANombre == 0) return;
  if (ANombre == 1) {
    ATexte += u" 1 ";
    ATexte += ASingulier;
    return;
  }
  ATexte += u' ';
  ATexte += U(std::to_string(ANombre));
  ATexte += u' ';
  ATexte += APluriel;
}

}  // namespace

UString TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) const {
  const double v = ADuree.FValeur;
  // NaN and infinities are written as fixed words, which the reader below recognises, before any
  // arithmetic is done on the value.
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v > 0 ? u"+ infini" : u"- infini";
  if (ADuree == 0.0) return u"0";
  // The separator is always ".", not the configured one, so that the reader below can take the
  // number back. The rest of the text is for people.
  UString r = FloatToStrGeneral(v, 15, u'.') + u" soit";
  if (v < 0) r += u"- ";
  // Whole milliseconds, taken once so that the parts add up exactly.
  const double LMillisecondes = std::fabs(v) * 86400000.0;
  // The bound is just under the largest 64-bit integer, beyond which llround has no defined
  // result. The text then stops after the number.
  if (LMillisecondes >= 9.0e18) return r;
  const int64_t ms = std::llround(LMillisecondes);
  // Each line takes its share by division and remainder. For 1.5 days, 129600000 ms give 1 day and
  // 12 hours, and the zero parts vanish: "1.5 soit 1 jour 12 heures".
  AjouterPartie(r, ms / 86400000, u"jour", u"jours");
  AjouterPartie(r, ms / 3600000 % 24, u"heure", u"heures");
  AjouterPartie(r, ms / 60000 % 60, u"minute", u"minutes");
  AjouterPartie(r, ms / 1000 % 60, u"seconde", u"secondes");
  AjouterPartie(r, ms % 1000, u"milli-seconde", u"milli-secondes");
  return r;
}

IPtr<IErreur> TFormateurDureePourDebogage::TryChaineEnDuree(UStringView AChaine,
                                                            TypeDuree& ADuree) const {
  if (AChaine == u"NAN") {
    ADuree = TypeDuree(KNan);
    return nullptr;
  }
  // Tested before the number, because these texts contain a space and would be cut to a lone sign
  // below.
  if (AChaine == u"+ infini" || AChaine == u"- infini") {
    const double LInfini = std::numeric_limits<double>::infinity();
    ADuree = TypeDuree(AChaine[0] == u'+' ? LInfini : -LInfini);
    return nullptr;
  }
  double v = 0;
  // Only the text before the first space is read, so "1.5 soit 1 jour 12 heures" gives 1.5.
  // Without a space, find answers npos and the whole text is taken.
  if (!detail::LireReel(AChaine.substr(0, AChaine.find(u' ')), u'.', v))
    return Erreur(AChaine, {}, ADuree);
  ADuree = TypeDuree(v);
  return nullptr;
}

}  // namespace tessaron
