// Phone numbers, date formats, day names, numbered names.
#include "foundation/serialisation/UtilitaireFormatage.h"

#include <algorithm>
#include <string>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// Builds display texts: phone numbers in pairs, date and time format strings, French day names,
// and names ending in a padded number. Partie answers an empty text past the end, where substr
// could throw, so that short phone numbers can still be cut in pairs. The mobile number form
// builds on the spaced form and passes its empty result through. The functions keep no state
// between calls.
UString Partie(UStringView s, size_t ADebut, size_t ALongueur) {
  return ADebut >= s.size() ? UString() : UString(s.substr(ADebut, ALongueur));
}

}  // namespace

UString TUtilitaireTelephone::StrTelephoneToNumeroTelephone(UStringView AStrTelephone) {
  UString r;
  for (char16_t c : Rogner(AStrTelephone))
    if (c != u' ' && c != u'.' && c != u'/' && c != u'-') r += c;
  return r;
}

UString TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(UStringView ANoTelephone) {
  UStringView LNumero = Rogner(ANoTelephone);
  // The limit applies to the text as given, before trimming: ten digits after one leading space
  // make 11 characters and come back trimmed but not grouped.
  if (LNumero.empty() || ANoTelephone.size() > 10) return UString(LNumero);
  UString r;
  // Five groups are always laid out, so a short number keeps the separators of its empty groups:
  // "0612" gives "06 12" followed by three spaces.
  for (size_t i = 0; i < 10; i += 2) {
    if (i) r += u' ';
    r += Partie(LNumero, i, 2);
  }
  return r;
}

UString TUtilitaireTelephone::FormateNumeroDeTelephonePortable(
    const TypeTelephonePortable& ATelephonePortable, bool AAvecIndicatif) {
  UString LNumero = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
  if (LNumero.empty()) return LNumero;
  UStringView LIndicatif = Rogner(ATelephonePortable.Indicatif);
  if (!AAvecIndicatif || LIndicatif.empty()) return LNumero;
  UString r;
  // The 3 counts the two parentheses and the space after them.
  r.reserve(LIndicatif.size() + LNumero.size() + 3);
  r.append(u"(").append(LIndicatif).append(u") ").append(LNumero);
  return r;
}

UString TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(UStringView ANoTelephone) {
  UString r(Rogner(ANoTelephone));
  // Texts of 12 characters or more stay as they are; nothing is cut.
  if (!r.empty() && r.size() < 12) r.resize(12, u' ');
  return r;
}

UString TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
  UString r = AAvecChiffre ? UString(u"dd") + SeparateurDate + u"mm" : UString(u"dd mmm");
  // The UString makes "+" a concatenation: a char16_t added to a bare literal would be pointer
  // arithmetic.
  if (AAvecAnnee) r += AAvecChiffre ? SeparateurDate + UString(u"yy") : UString(u" yy");
  return r;
}

UString TUtilitaireDate::GetFormatDateCourtEtAnnee(bool AAvecChiffre) {
  return AAvecChiffre ? UString(u"dd") + SeparateurDate + u"mm" + SeparateurDate + u"yyyy"
                      : UString(u"dd mmm yyyy");
}

UString TUtilitaireDate::GetFormatDateLong(bool AAvecAnnee) {
  return AAvecAnnee ? u"dd mmmmm yyyy" : u"dd mmmmm";
}

UString TUtilitaireDate::GetFormatDatePourComparaison(bool AAvecHeure) {
  // Largest unit first and fixed widths, so that the formatted texts compare in date order as
  // plain strings.
  return AAvecHeure ? u"yyyymmddhhnn" : u"yyyymmdd";
}

UString TUtilitaireDate::GetFormatHeure(bool AAvecSeconde) {
  UString r = UString(u"hh") + SeparateurHeure + u"mm";
  if (AAvecSeconde) r += SeparateurHeure + UString(u"ss");
  return r;
}

UString TUtilitaireJourSemaine::JourToStr(int APremierJourSemaine, int AIndice, bool ANomLong) {
  static const char16_t* const KLongs[7] = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                                            u"jeudi",    u"vendredi", u"samedi"};
  static const char16_t* const KCourts[7] = {u"dim.", u"lun.", u"mar.", u"mer.",
                                             u"jeu.", u"ven.", u"sam."};
  // Added in 64 bits, so that two large arguments cannot overflow before the range test. A first
  // day 6 with index 3 gives 9, then 2: "lundi".
  int64_t LJour = int64_t(APremierJourSemaine) + AIndice;
  if (LJour > 7) LJour -= 7;
  if (LJour < 1 || LJour > 7) throw ERangeError(Charger(RS_ErreurIntervalle));
  return (ANomLong ? KLongs : KCourts)[LJour - 1];
}

bool DifferentSansAccentsNiCasse(UStringView A, UStringView B) {
  return ComparerSansAccentsNiCasse(Rogner(A), Rogner(B)) != 0;
}

UString NomAvecNumero(UStringView ANom, int ALongueurMax, int AValeur, int ANbChiffres) {
  if (AValeur < 0) throw EInvalidOp(Charger(RS_OperationReelleInvalide));
  const std::string LChiffres = std::to_string(AValeur);
  // Past this test there is room for "_" and the digits, so neither of the two subtractions used
  // as sizes below can go negative.
  if (ANbChiffres >= ALongueurMax || static_cast<int>(LChiffres.size()) > ANbChiffres)
    return (UString(ANom) + u"_ERREUR").substr(0, static_cast<size_t>(std::max(ALongueurMax, 0)));
  // "^(.*)_\d+$": a final "_" followed by digits is taken off.
  size_t LFin = ANom.size();
  while (LFin > 0 && ANom[LFin - 1] >= u'0' && ANom[LFin - 1] <= u'9') --LFin;
  // A name made of digits alone, such as "2024", has no "_" before them and is kept whole; so are
  // "Salle12" and "Salle_".
  if (LFin < ANom.size() && LFin > 0 && ANom[LFin - 1] == u'_') ANom = ANom.substr(0, LFin - 1);
  // "Classe_12" with a maximum of 10, value 7 and 3 digits: "Classe" fits the 6 characters left,
  // and the result is "Classe_007".
  UString r(ANom.substr(0, static_cast<size_t>(ALongueurMax - ANbChiffres - 1)));
  r += u'_';
  r += UString(static_cast<size_t>(ANbChiffres) - LChiffres.size(), u'0');
  r += U(LChiffres);
  return r;
}

}  // namespace tessaron
