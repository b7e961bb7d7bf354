// Time texts on integer minutes, hundredths of an hour and seconds.
#include "valeurs/CustomTime.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/serialisation/Mathematique.h"
#include "foundation/serialisation/Ressources.h"
#include "valeurs/FormateurDuree.h"

namespace tessaron {

namespace {

// Converts durations and times of day between text and integer minutes, hundredths of an hour,
// seconds or date-time values. Writers take the absolute value on 64 bits, put the sign in front,
// and build the digits with the small helpers below. The two readers share LireHeuresEtFraction
// and differ in separator and units per hour. Unit letters and the decimal separator come from
// ParametresTextesDurees at each call, so a text should be read back under the settings it was
// written with. ValideTime and EmptyTime work on a five-character entry and may modify it in
// place.
const TParametresTextesDurees& Parametres() {
  return ParametresTextesDurees();
}
char16_t SeparateurCentiemes() {
  return Parametres().Nombres.SeparateurDecimal;
}
UString LettreHeure() {
  return Parametres().UniteHeures;
}

UString Nombre(int64_t AValeur) {
  return U(std::to_string(AValeur));
}

// Pads to at least two digits and never shortens: 5 gives "05", 123 stays "123". Callers pass
// values that are not negative, since a minus sign would count as a character.
UString DeuxChiffres(int64_t AValeur) {
  UString r = Nombre(AValeur);
  return r.size() < 2 ? UString(2 - r.size(), u'0') + r : r;
}

UString GroupesDeTrois(int64_t AValeur) {
  UString s = Nombre(AValeur), r;
  for (size_t i = 0; i < s.size(); ++i) {
    r += s[i];
    // Counts the digits still to come; a space follows when they form whole groups, so 1234567
    // gives "1 234 567". A minus sign would count as a digit, so callers pass absolute values.
    size_t LReste = s.size() - 1 - i;
    if (LReste > 0 && LReste % 3 == 0) r += u' ';
  }
  return r;
}

// ANombre through its picture, read from its last character to its first.
UString AppliquerMasque(int64_t ANombre, UStringView AMasque) {
  const UString LChiffres = Nombre(ANombre);
  int64_t LReste = static_cast<int64_t>(LChiffres.size());  // digits not yet written
  // Hands out digits from the units upward. It decrements before reading, so LReste must be above
  // 0 at each call.
  auto LChiffreSuivant = [&]() { return LChiffres[static_cast<size_t>(--LReste)]; };
  UString r;  // built from the right
  // Digits left when the picture runs out are still written in front, so the number is never cut:
  // 123 through "0" gives "123", and 5 through "00" gives "05".
  for (int64_t i = static_cast<int64_t>(AMasque.size()) - 1; i >= 0; --i) {
    const char16_t c = AMasque[static_cast<size_t>(i)];
    switch (c) {
      case u'0':
        r += LReste > 0 ? LChiffreSuivant() : u'0';
        break;
      case u'#':
        r += LReste > 0 ? LChiffreSuivant() : u' ';
        break;
      // An optional digit: 5 through "***" gives "5". With no digit left, the jump lands at or
      // before i, so the loop still moves toward the start.
      case u'*':
        if (LReste > 0) {
          r += LChiffreSuivant();
        } else {
          // Just before the first "*" of the picture.
          i = static_cast<int64_t>(AMasque.find(u'*'));
        }
        break;
      case u'[':
        break;
      // A bracketed group appears only if digits remain for it. Through "[0 ]000", 1234 gives "1
      // 234" while 12 gives "012", the group and its space being skipped.
      case u']':
        if (LReste == 0) {
          // Over the whole group, down to its matching "[".
          int LProfondeur = 1;
          // Depth counting lets groups nest; the test on i ends the scan at the start of the
          // picture when no "[" matches.
          while (i > 0 && LProfondeur > 0) {
            --i;
            if (AMasque[static_cast<size_t>(i)] == u']') ++LProfondeur;
            if (AMasque[static_cast<size_t>(i)] == u'[') --LProfondeur;
          }
        }
        break;
      default:
        r += c;
    }
  }
  while (LReste > 0) r += LChiffreSuivant();
  // The text was collected from the right, so it is reversed here.
  return UString(r.rbegin(), r.rend());
}

int32_t LireEntierOuErreur(UStringView ATexte) {
  int32_t v = 0;
  if (!detail::LireEntier(ATexte, v)) throw EConvertError(Format(RS_EntierInvalide, {ATexte}));
  return v;
}

// StringToMinute and StringToCentihour: AUnite units an hour.
int32_t LireHeuresEtFraction(UStringView AChaine, UStringView ASeparateur, int32_t AUnite) {
  bool LNegatif = false;
  // The minus sign is looked for anywhere, and whatever precedes it is dropped along with it.
  if (size_t m = AChaine.find(u'-'); m != UStringView::npos) {
    LNegatif = true;
    AChaine = AChaine.substr(m + 1);
  }
  int64_t r;
  // Without a separator the number is already in the small unit: "90" read as minutes is 90, not
  // 90 hours. With a leading separator only the fraction is read, so "h30" is 30, and "1h30" is 1
  // * 60 + 30 = 90.
  size_t p = ASeparateur.empty() ? UStringView::npos : AChaine.find(ASeparateur);
  if (p == UStringView::npos) {
    r = LireEntierOuErreur(AChaine);
  } else if (p == 0) {
    r = LireEntierOuErreur(AChaine.substr(ASeparateur.size()));
  } else {
    r = int64_t(LireEntierOuErreur(AChaine.substr(0, p))) * AUnite +
        LireEntierOuErreur(AChaine.substr(p + ASeparateur.size()));
  }
  // The sign is applied before the range test so that INT32_MIN itself is accepted. The 64-bit
  // total cannot overflow before that test.
  if (LNegatif) r = -r;
  if (r > INT32_MAX || r < INT32_MIN) throw EConvertError(Format(RS_EntierInvalide, {AChaine}));
  return static_cast<int32_t>(r);
}

// Milliseconds of the time part of a date-time, as the platform decodes it.
int64_t MillisecondesDuJour(double ADateTime) {
  // The fraction is taken without its sign, so -1.25 has the same time of day as 1.25, 06:00.
  double LJour = std::fabs(ADateTime - std::trunc(ADateTime));
  // A fraction within half a millisecond of midnight rounds to 86400000; the remainder brings it
  // back to 0 and keeps the result below one day.
  return std::llround(LJour * 86400000.0) % 86400000;
}

bool EstBlanc(char16_t c) {
  return c == u' ';
}
bool EstChiffre(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

// Gives the second separator that StringToMinute tries, always different from the configured hour
// unit.
UString TCustomTime::SeparateurHeureEtranger() {
  return LettreHeure() == u"h" ? u"." : u"h";
}

UString TCustomTime::FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat,
                                   UStringView ASeparateur, UStringView AStrFormatH,
                                   UStringView AStrFormatM, UStringView AStrFormatS) {
  // Negating in unsigned arithmetic also handles INT64_MIN, whose absolute value does not fit in
  // int64_t.
  const uint64_t s =
      ASecondes < 0 ? 0 - static_cast<uint64_t>(ASecondes) : static_cast<uint64_t>(ASecondes);
  const int64_t LHeures = static_cast<int64_t>(s / 3600);
  const int64_t LMinutes = static_cast<int64_t>(s % 3600 / 60);
  const int64_t LSecondes = static_cast<int64_t>(s % 60);
  const UStringView h = AStrFormatH.empty() ? UStringView(u"0") : AStrFormatH;
  const UStringView m = AStrFormatM.empty() ? UStringView(u"00") : AStrFormatM;
  const UStringView sec = AStrFormatS.empty() ? UStringView(u"00") : AStrFormatS;
  UString r = AppliquerMasque(LHeures, h);
  switch (AFormat) {
    case FH_HeuresMinutesSecondes:
      r += UString(ASeparateur) + AppliquerMasque(LMinutes, m) + UString(ASeparateur) +
           AppliquerMasque(LSecondes, sec);
      break;
    case FH_HeuresMinutes:
      r += UString(ASeparateur) + AppliquerMasque(LMinutes, m);
      break;
    // The minutes picture serves for the hundredths, and the seconds picture is unused. The value
    // is truncated: 45 minutes give 75, and 59 min 59 s give 99, so no carry into the hours is
    // needed.
    case FH_CentiemesHeures:
      r += UString(ASeparateur.empty() ? UStringView(u",") : ASeparateur) +
           AppliquerMasque((60 * LMinutes + LSecondes) * 100 / 3600, m);
      break;
  }
  return ASecondes < 0 ? u"-" + r : r;
}

void TCustomTime::TempsEnChaine(int64_t ASecondes, UStringView ARemplissage, bool AEnCentiemes,
                                bool AAvecMn, UString& AChaine, UStringView ACaracHeure,
                                bool AAvecSepMilliers) {
  const int64_t s = std::llabs(ASecondes);
  // Rounds to the nearest minute, with exactly 30 seconds going down: 90 s is 1 minute, 91 s is 2.
  // Rounding before the split into hours makes 3599 s one hour rather than 0 hours 60.
  int64_t LMinutesTotales = s / 60 + (s % 60 > 30 ? 1 : 0);
  const int64_t LHeures = LMinutesTotales / 60, LMinutes = LMinutesTotales % 60;
  UString r = ASecondes < 0 ? u"-" : u"";
  // The filler is added only before a single-digit hour, so "0" aligns 9 with 10.
  if (LHeures < 10) r += ARemplissage;
  r += AAvecSepMilliers ? GroupesDeTrois(LHeures) : Nombre(LHeures);
  if (AEnCentiemes) {
    r += SeparateurCentiemes();
    // Truncates, where MinuteToCentihour rounds: 10 minutes give 16 here and 17 there.
    r += DeuxChiffres(LMinutes * 10 / 6);
  } else {
    r += ACaracHeure.empty() ? LettreHeure() : UString(ACaracHeure);
    r += DeuxChiffres(LMinutes);
    // The seconds are a fixed "00" because they have already been rounded into the minutes.
    if (AAvecMn) r += Parametres().UniteMinutes + u"00" + Parametres().UniteSecondes;
  }
  // Assigned last, so views passed in that point into AChaine stay readable while the text is
  // built.
  AChaine = r;
}

UString TCustomTime::HeureEnChaine(int32_t AHeureCentieme, bool AEnCentiemes, bool AFormat,
                                   UStringView ACarSepar) {
  UString LSeparateur;
  // Without AFormat the separator stays empty and the digits run together: 150 shown in minutes
  // gives "130".
  if (AFormat) {
    if (AEnCentiemes)
      LSeparateur = UString(1, SeparateurCentiemes());
    else
      LSeparateur = ACarSepar.empty() ? LettreHeure() : UString(ACarSepar);
  }
  const int64_t v = std::llabs(int64_t(AHeureCentieme));
  const int64_t LCentiemes = v % 100;
  UString r = AHeureCentieme < 0 ? u"-" : u"";
  r += Nombre(v / 100) + LSeparateur;
  // Hundredths become minutes by rounding: 33 gives (1980 + 50) / 100 = 20. The largest, 99, gives
  // 59, so the hours never need a carry.
  r += DeuxChiffres(AEnCentiemes ? LCentiemes : (LCentiemes * 60 + 50) / 100);
  return r;
}

UString TCustomTime::DureePlaceEnChaine(bool AEnHeure, int32_t APlacesHeure, int32_t ANbPlaces) {
  // Raised for negative values as well as zero, before APlacesHeure is used as a divisor.
  if (APlacesHeure <= 0) throw EDivByZero(u"Division by zero");
  if (AEnHeure) {
    // One hour is 1000 * APlacesHeure units of ANbPlaces. With 4 places an hour the factor is 9,
    // and 4000 units give 36000 / 10 = 3600 seconds. The integer quotient is exact when
    // APlacesHeure divides 36.
    const int64_t LFacteur = 36 / APlacesHeure;
    int64_t LProduit = int64_t(ANbPlaces) * LFacteur;
    // Beyond the 32-bit range the division comes first, which drops the last digit of ANbPlaces
    // before multiplying. The two orders can therefore differ by some seconds.
    const int64_t LSecondes = (LProduit > INT32_MAX || LProduit < -int64_t(INT32_MAX))
                                  ? LFacteur * (ANbPlaces / 10)
                                  : LProduit / 10;
    UString r;
    TempsEnChaine(LSecondes, u"0", false, false, r, u"", false);
    return r;
  }
  const int64_t v = std::llabs(int64_t(ANbPlaces));
  const int64_t LParHeure = 1000 * int64_t(APlacesHeure), LParCentieme = 10 * int64_t(APlacesHeure);
  int64_t LHeures = v / LParHeure;
  const int64_t LReste = v % LParHeure;
  int64_t LCentiemes = LReste / LParCentieme;
  // Rounds to the nearest hundredth, an exact half going down.
  if (LReste % LParCentieme > LParCentieme / 2) ++LCentiemes;
  // Rounding up can complete an hour. With 3 places an hour, 2990 units give 99 hundredths and a
  // remainder of 20, above 15, hence 100 and a result of one hour.
  if (LCentiemes >= 100) {
    ++LHeures;
    LCentiemes -= 100;
  }
  UString r = ANbPlaces < 0 ? u"-" : u"";
  r += Nombre(LHeures);
  r += SeparateurCentiemes();
  r += DeuxChiffres(LCentiemes);
  return r;
}

UString TCustomTime::DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme,
                                              bool AFormatCentieme) {
  // HeureEnChaine expects hundredths, so minutes are converted first. Both conversions round to
  // the nearest, so a whole number of minutes comes back unchanged: 59 becomes 98, then 59 again.
  return HeureEnChaine(ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree), AFormatCentieme, true,
                       u"");
}

int32_t TCustomTime::StringToMinute(UStringView AChaine) {
  UString LSeparateur = LettreHeure();
  // The configured unit has priority; the alternative is used only when it does not occur. With
  // unit "h", both "1h30" and "1.30" read as 90.
  if (AChaine.find(LSeparateur) == UStringView::npos) LSeparateur = SeparateurHeureEtranger();
  return LireHeuresEtFraction(AChaine, LSeparateur, 60);
}

int32_t TCustomTime::StringToCentihour(UStringView AChaine) {
  return LireHeuresEtFraction(AChaine, UString(1, SeparateurCentiemes()), 100);
}

UString TCustomTime::MinuteToString(int32_t AMinutes, bool AAvecSepMilliers) {
  const int64_t v = std::llabs(int64_t(AMinutes));
  UString r = AMinutes < 0 ? u"-" : u"";
  r += AAvecSepMilliers ? GroupesDeTrois(v / 60) : Nombre(v / 60);
  r += LettreHeure();
  r += DeuxChiffres(v % 60);
  return r;
}

UString TCustomTime::CentihourToString(int32_t ACentihours, bool AMinimiser) {
  const int64_t v = std::llabs(int64_t(ACentihours));
  UString r = ACentihours < 0 ? u"-" : u"";
  r += Nombre(v / 100);
  int64_t LCentiemes = v % 100;
  if (AMinimiser) {
    // Minimising drops trailing zeros only: 100 gives "1", 150 one decimal 5, and 105 keeps its
    // inner zero as 05.
    if (LCentiemes == 0) return r;
    r += SeparateurCentiemes();
    return r + (LCentiemes % 10 == 0 ? Nombre(LCentiemes / 10) : DeuxChiffres(LCentiemes));
  }
  r += SeparateurCentiemes();
  return r + DeuxChiffres(LCentiemes);
}

int32_t TCustomTime::CentihourToMinute(int32_t c) {
  const int64_t a = std::llabs(int64_t(c));
  // Whole hours convert exactly and only the rest is rounded. The result is never larger in size
  // than c, so it fits in 32 bits.
  const int64_t r = (a / 100) * 60 + ((a % 100) * 60 + 50) / 100;
  return static_cast<int32_t>(c < 0 ? -r : r);
}

int32_t TCustomTime::MinuteToCentihour(int32_t m) {
  const int64_t a = std::llabs(int64_t(m));
  const int64_t r = (a / 60) * 100 + ((a % 60) * 100 + 30) / 60;
  // Hundredths outnumber minutes 100 to 60, so a large duration can leave the 32-bit range; the
  // exception replaces a wrapped value.
  if (r > INT32_MAX) throw EIntOverflow(u"Integer overflow");
  return static_cast<int32_t>(m < 0 ? -r : r);
}

double TCustomTime::MinuteToHour(int32_t AMinutes) {
  // Passing through hundredths limits the result to two decimals: 20 minutes give 0.33.
  return MinuteToCentihour(AMinutes) / 100.0;
}

int32_t TCustomTime::DifferenceDateTime(TDateTime D1, TDateTime D2) {
  // The absolute difference makes the order of the two dates irrelevant.
  const double x = std::fabs(D1.Valeur - D2.Valeur);
  const int64_t ms = MillisecondesDuJour(x);
  const int64_t r =
      static_cast<int64_t>(std::trunc(x)) * 1440 + ms / 3600000 * 60 + ms / 60000 % 60;
  return r > INT32_MAX ? INT32_MAX : static_cast<int32_t>(r);
}

int64_t TCustomTime::DifferenceDateTimeMS(TDateTime D1, TDateTime D2) {
  const double x = std::fabs(D1.Valeur - D2.Valeur);
  return static_cast<int64_t>(std::trunc(x)) * 86400000 + MillisecondesDuJour(x);
}

bool TCustomTime::ValideTime(UString& AChaine) {
  return ValideTime(AChaine, LettreHeure());
}

bool TCustomTime::ValideTime(UString& AChaine, UStringView AAbreviationHeure) {
  if (AChaine.size() < 5) return false;
  UString& s = AChaine;
  // Only the first character of the abbreviation counts, compared without regard to case, and it
  // must stand at index 2.
  if (MajusculesLocale(s.substr(2, 1)) != MajusculesLocale(AAbreviationHeure.substr(0, 1)) ||
      AAbreviationHeure.empty())
    return false;
  // A blank entry is not a valid time; EmptyTime is the method that recognises it.
  if (EstBlanc(s[0]) && EstBlanc(s[1]) && EstBlanc(s[3]) && EstBlanc(s[4])) return false;
  // A lone hour digit typed on the left is moved to the units: "9 h30" becomes " 9h30". The change
  // remains even if a later check returns false.
  if (EstChiffre(s[0]) && EstBlanc(s[1])) {
    s[1] = s[0];
    s[0] = u' ';
  }
  if (!(EstBlanc(s[0]) || (s[0] >= u'0' && s[0] <= u'2')) && s[1] != u'0') return false;
  // Only reached with both hour positions blank, which then stand for hour 0: "  h30" becomes "
  // 0h30".
  if (EstBlanc(s[1])) {
    s[1] = u'0';
  } else {
    if (!EstChiffre(s[1])) return false;
    if (s[0] == u'2' && s[1] > u'3') return false;
  }
  // Blanks in the minutes become zeros where they stand, without shifting: "12h 5" becomes "12h05"
  // and "12h3 " becomes "12h30".
  if (EstBlanc(s[3])) {
    s[3] = u'0';
  } else if (s[3] < u'0' || s[3] > u'5') {
    return false;
  }
  if (EstBlanc(s[4])) {
    s[4] = u'0';
  } else if (!EstChiffre(s[4])) {
    return false;
  }
  return true;
}

bool TCustomTime::EmptyTime(UString& AChaine) {
  if (AChaine.size() < 5) return false;
  // The separator at index 2 is not looked at, so a blank entry mask still counts as empty.
  // AChaine is cleared only when the answer is true.
  if (!(EstBlanc(AChaine[0]) && EstBlanc(AChaine[1]) && EstBlanc(AChaine[3]) &&
        EstBlanc(AChaine[4])))
    return false;
  AChaine.clear();
  return true;
}

TDateTime TCustomTime::EncoderHeures(uint16_t AHeures, uint16_t AMinutes) {
  // An hour past 23 gives one full day whatever the minutes, which DateTimeEnMinutes reads back as
  // 0.
  if (AHeures > 23) return TDateTime(1.0);
  return TDateTime((AHeures * 60.0 + AMinutes) / 1440.0);
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
  const int64_t ms = MillisecondesDuJour(ADateTime.Valeur);
  // Adds whole hours and the minutes within the hour, dropping seconds; the day part is ignored,
  // so the result lies within 0..1439.
  return static_cast<int32_t>(ms / 3600000 * 60 + ms / 60000 % 60);
}

TDateTime TCustomTime::MinutesEnDateTime(int32_t AMinutes) {
  // Meant for the minutes of one day: 1439 gives 23:59, while 1440 gives hour 24 and thus the
  // value 1.0.
  return EncoderHeures(static_cast<uint16_t>(AMinutes / 60), static_cast<uint16_t>(AMinutes % 60));
}

TDateTime TUtilitaireDateTime::DateTimeExecution(TDateTime AHeure) {
  // An infinite value, of either sign, stands for the current moment; any other time is returned
  // as it is.
  if (!std::isinf(AHeure.Valeur)) return AHeure;
  const struct timespec LInstant = InstantMural();
  struct tm t;
  time_t s = LInstant.tv_sec;
  ::localtime_r(&s, &t);
  // Days since 30/12/1899 of the local calendar.
  const double LLocal = double(s) + double(t.tm_gmtoff) + double(LInstant.tv_nsec) / 1e9;
  // 25569 is the day number of 1 January 1970, where time_t starts on this platform; noon local
  // time that day gives 25569.5.
  return TDateTime(25569.0 + LLocal / 86400.0);
}

}  // namespace tessaron
