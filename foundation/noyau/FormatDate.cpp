// Calendar dates: civil dates from day counts and back, the time of day, the
// pattern-letter formatter, the short date reader, and the locale's names through ICU.
#include "foundation/noyau/FormatDate.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

// 1 January 1970 as a date-time value.
constexpr int64_t KJour1970FormatDate = 25569;

[[noreturn]] void DateHorsLimites() {
  throw ERangeError(Charger(RS_ErreurIntervalle));
}

// Days since 1 January 1970 of a civil date (proleptic Gregorian).
int64_t JoursDepuisCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the previous one and the leap
  // day falls at the end, where it shifts no other month.
  y -= m <= 2;
  // Rounds down for negative years too, which keeps yoe within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the year counted from 0 on 1 March. The 153/5 term reproduces the alternation of 31 and
  // 30 day months: 1 January gives (153 * 10 + 2) / 5 = 306.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 years, and 719468 moves day 0 from 1 March of year 0 to 1
  // January 1970. For that date era is 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// Inverse of JoursDepuisCivil, using the same years that start in March; z counts days from 1
// January 1970.
void CivilDepuisJours(int64_t z, int32_t& AAnnee, int32_t& AMois, int32_t& AJour) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 gives the year of the era.
  // Without the corrections the last days of long spans would fall into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  AJour = int32_t(doy - (153 * mp + 2) / 5 + 1);
  // mp is 0 for March and 11 for February. Months 1 and 2 get back the year that the March start
  // took from them, which is why the month must be set before the year.
  AMois = int32_t(mp < 10 ? mp + 3 : mp - 9);
  AAnnee = int32_t(yoe + era * 400 + (AMois <= 2));
}

void AjouterChiffresDate(UString& ATexte, int64_t ANombre, int AMinimum) {
  char16_t LChiffres[24];
  int n = 0;
  const bool LNegatif = ANombre < 0;
  // Adding 1 before negating avoids overflow on the smallest int64_t.
  uint64_t v = LNegatif ? uint64_t(-(ANombre + 1)) + 1 : uint64_t(ANombre);
  do {
    LChiffres[n++] = char16_t(u'0' + v % 10);
    v /= 10;
  } while (v != 0 && n < 20);
  if (LNegatif) ATexte += u'-';
  // AMinimum counts digits without the sign. The digits were stored lowest first, so the loop
  // after this one reads them backwards.
  for (int k = n; k < AMinimum; ++k) ATexte += u'0';
  while (n > 0) ATexte += LChiffres[--n];
}

const std::array<const char16_t*, 12> KMoisCourtsFr = {u"janv.", u"févr.", u"mars",  u"avr.",
                                                       u"mai",   u"juin",  u"juil.", u"août",
                                                       u"sept.", u"oct.",  u"nov.",  u"déc."};
const std::array<const char16_t*, 12> KMoisLongsFr = {
    u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
    u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
// Index 0 is Sunday, in step with JourDeLaSemaine, whose result less one is the index.
const std::array<const char16_t*, 7> KJoursCourtsFr = {u"dim.", u"lun.", u"mar.", u"mer.",
                                                       u"jeu.", u"ven.", u"sam."};
const std::array<const char16_t*, 7> KJoursLongsFr = {
    u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"};

// Sets the names only; the short format and the separators keep the initial values given in the
// type. ParametresDatePourLocale starts from this result.
TParametresDate ParametresDateFrancais() {
  TParametresDate p;
  for (size_t i = 0; i < 12; ++i) {
    p.NomsMoisCourts[i] = KMoisCourtsFr[i];
    p.NomsMoisLongs[i] = KMoisLongsFr[i];
  }
  for (size_t i = 0; i < 7; ++i) {
    p.NomsJoursCourts[i] = KJoursCourtsFr[i];
    p.NomsJoursLongs[i] = KJoursLongsFr[i];
  }
  return p;
}

UString TexteIcu(const icu::UnicodeString& ATexte) {
  // The length is passed explicitly because ICU's read-only buffer need not end with a zero.
  return UString(reinterpret_cast<const char16_t*>(ATexte.getBuffer()), size_t(ATexte.length()));
}

// A run of the same letter from APosition: its length.
size_t LongueurSuite(UStringView AFormat, size_t APosition) {
  // Setting bit 0x20 folds ASCII case, so "Dd" counts as a run of two. APosition must lie inside
  // the format.
  size_t n = 1;
  while (APosition + n < AFormat.size() &&
         (AFormat[APosition + n] | 0x20) == (AFormat[APosition] | 0x20))
    ++n;
  return n;
}

// The parts of a date-time value that its pattern letters write.
struct TPartiesDate {
  // Mois (1..12) and JourSemaine (1..7) index the name tables without a further check, so they
  // must come from the decoding functions, as in FormaterDate.
  int32_t Annee, Mois, Jour, JourSemaine;
  int32_t Heure, Minute, Seconde;
};

// Appends to r and calls itself once for "ddddd", to expand the short date format. AImbrique is
// true in that inner call, so a short format that itself contains "ddddd" writes nothing for it
// instead of recursing without end.
void FormaterDateDans(UString& r, UStringView AFormat, const TPartiesDate& v,
                      const TParametresDate& p, bool AImbrique) {
  // m and mm right after an hour (separators and quoted text between) are
  // minutes.
  char16_t LDerniereLettre = 0;
  size_t i = 0;
  while (i < AFormat.size()) {
    const char16_t c = AFormat[i];
    if (c == u'"' || c == u'\'') {
      // Only the same kind of quote closes the text, so one kind can enclose the other. Without a
      // closing quote the rest of the format is copied. LDerniereLettre is left alone, so
      // "hh'h'mm" still ends in minutes.
      const size_t LFin = AFormat.find(c, i + 1);
      const size_t LBout = LFin == UStringView::npos ? AFormat.size() : LFin;
      r.append(AFormat.substr(i + 1, LBout - i - 1));
      i = LFin == UStringView::npos ? AFormat.size() : LFin + 1;
      continue;
    }
    const char16_t l = char16_t(c | 0x20);
    const bool LLettre = l >= u'a' && l <= u'z';
    // Saved before the update, because the test for minutes needs the letter before this one.
    // Unquoted letters that are merely copied count too: in "hhxmm" the x makes mm the month.
    const char16_t LPrecedente = LDerniereLettre;
    if (LLettre) LDerniereLettre = l;
    if (c == u'/' || c == u':') {
      r += c == u'/' ? p.SeparateurDate : p.SeparateurHeure;
      ++i;
      continue;
    }
    if (l != u'd' && l != u'm' && l != u'y' && l != u'h' && l != u'n' && l != u's') {
      r += c;
      ++i;
      continue;
    }
    const size_t n = LongueurSuite(AFormat, i);
    i += n;
    if (l == u'd') {
      if (n == 1)
        AjouterChiffresDate(r, v.Jour, 1);
      else if (n == 2)
        AjouterChiffresDate(r, v.Jour, 2);
      else if (n == 3)
        r += p.NomsJoursCourts[size_t(v.JourSemaine - 1)];
      else if (n == 4)
        r += p.NomsJoursLongs[size_t(v.JourSemaine - 1)];
      else if (!AImbrique)
        FormaterDateDans(r, p.FormatDateCourt, v, p, true);
    } else if (l == u'm' && LPrecedente == u'h') {
      AjouterChiffresDate(r, v.Minute, n == 1 ? 1 : 2);
    } else if (l == u'm') {
      if (n == 1)
        AjouterChiffresDate(r, v.Mois, 1);
      else if (n == 2)
        AjouterChiffresDate(r, v.Mois, 2);
      else if (n == 3)
        r += p.NomsMoisCourts[size_t(v.Mois - 1)];
      else
        r += p.NomsMoisLongs[size_t(v.Mois - 1)];
    } else if (l == u'y') {
      // Two digits keep the leading zero: 2005 gives "05". Three or more y's give the four-digit
      // form.
      if (n <= 2)
        AjouterChiffresDate(r, v.Annee % 100, 2);
      else
        AjouterChiffresDate(r, v.Annee, 4);
    } else {
      const int32_t LValeur = l == u'h' ? v.Heure : l == u'n' ? v.Minute : v.Seconde;
      AjouterChiffresDate(r, LValeur, n == 1 ? 1 : 2);
    }
  }
}

// A number of at most 9 digits, blanks around it allowed.
bool LireNombreDate(UStringView ATexte, int32_t& AValeur, size_t& AChiffres) {
  size_t a = 0, b = ATexte.size();
  while (a < b && ATexte[a] == u' ') ++a;
  while (b > a && ATexte[b - 1] == u' ') --b;
  // Nine digits are the most that fit an int32_t whatever their value. An empty or all-blank part
  // is refused here as well.
  if (a == b || b - a > 9) return false;
  int32_t v = 0;
  for (size_t k = a; k < b; ++k) {
    if (ATexte[k] < u'0' || ATexte[k] > u'9') return false;
    v = v * 10 + (ATexte[k] - u'0');
  }
  AValeur = v;
  // Leading zeros count, which lets LireDateCourte tell a year typed "49" from "0049".
  AChiffres = b - a;
  return true;
}

int32_t AnneeCourante() {
  const std::time_t t = SecondesMurales();
  std::tm LTemps{};
  // If the local time cannot be obtained, 2000 serves as the current year.
  if (!::localtime_r(&t, &LTemps)) return 2000;
  return LTemps.tm_year + 1900;
}

}  // namespace

bool DateDansLimites(double ADate) {
  // The upper bound is exclusive, one day after the last, so 2958465.75 is accepted and 2958466 is
  // not. Not-a-number fails both comparisons and yields false.
  return ADate >= double(KPremierJourDate) && ADate < double(KDernierJourDate) + 1.0;
}

int32_t JourEntier(double ADate) {
  // Must come before the cast: converting a not-a-number or a value too large for int32_t is
  // undefined.
  if (!DateDansLimites(ADate)) DateHorsLimites();
  return int32_t(std::trunc(ADate));
}

void DecoderDate(double ADate, int32_t& AAnnee, int32_t& AMois, int32_t& AJour) {
  CivilDepuisJours(int64_t(JourEntier(ADate)) - KJour1970FormatDate, AAnnee, AMois, AJour);
}

void DecoderHeure(double ADate, int32_t& AHeure, int32_t& AMinute, int32_t& ASeconde) {
  // Truncation goes towards zero, so before day 0 the fraction is taken by its size: -1.25 is day
  // -1 at 06:00.
  const double LJour = double(JourEntier(ADate));
  // The nearest millisecond, kept within the day (never 24:00).
  const int64_t LMs =
      std::min<int64_t>(std::llround(std::fabs(ADate - LJour) * 86400000.0), 86399999);
  // Whole seconds are cut from milliseconds that are already rounded, so a time stored a hair
  // under 12:30:00 does not decode as 12:29:59. Just before midnight the cap gives 23:59:59.
  const int64_t LSecondes = LMs / 1000;
  AHeure = int32_t(LSecondes / 3600);
  AMinute = int32_t(LSecondes / 60 % 60);
  ASeconde = int32_t(LSecondes % 60);
}

bool EstAnneeBissextile(int32_t AAnnee) {
  return AAnnee % 4 == 0 && (AAnnee % 100 != 0 || AAnnee % 400 == 0);
}

int32_t JoursDuMois(int32_t AAnnee, int32_t AMois) {
  static constexpr int32_t KJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The 0 for a bad month is relied on by TryEncoderDate: no day can be within 0, so the month
  // needs no check of its own there.
  if (AMois < 1 || AMois > 12) return 0;
  return KJours[AMois - 1] + (AMois == 2 && EstAnneeBissextile(AAnnee) ? 1 : 0);
}

bool TryEncoderDate(int32_t AAnnee, int32_t AMois, int32_t AJour, double& ADate) {
  // On refusal ADate keeps its previous value. 29 February 2023 fails since JoursDuMois gives 28.
  if (AAnnee < 1 || AAnnee > 9999 || AJour < 1 || AJour > JoursDuMois(AAnnee, AMois)) return false;
  ADate = double(JoursDepuisCivil(AAnnee, AMois, AJour) + KJour1970FormatDate);
  return true;
}

double EncoderDate(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  double r = 0;
  if (!TryEncoderDate(AAnnee, AMois, AJour, r)) DateHorsLimites();
  return r;
}

int32_t JourDeLaSemaine(double ADate) {
  const int32_t d = JourEntier(ADate);
  // d % 7 may be as low as -6; adding 13 makes it positive and sets the phase. Day 0 gives 13 % 7
  // + 1 = 7, Saturday, and day -1 gives 12 % 7 + 1 = 6, Friday.
  return ((d % 7) + 13) % 7 + 1;  // day 0 (30/12/1899) was a Saturday
}

TParametresDate ParametresDatePourLocale(const char* ALocale) {
  // The French names are the fallback throughout: they are returned whole if the locale or its
  // symbols fail, and each list is replaced separately only when ICU supplies enough entries.
  TParametresDate p = ParametresDateFrancais();
  UErrorCode LStatut = U_ZERO_ERROR;
  const icu::Locale LLocale(ALocale);
  if (LLocale.isBogus()) return p;
  icu::DateFormatSymbols LSymboles(LLocale, LStatut);
  if (U_FAILURE(LStatut)) return p;
  int32_t n = 0;
  using S = icu::DateFormatSymbols;
  // Each call overwrites n, so the count must be tested before the next list is requested.
  const icu::UnicodeString* LMoisLongs = LSymboles.getMonths(n, S::FORMAT, S::WIDE);
  if (LMoisLongs && n >= 12)
    for (size_t i = 0; i < 12; ++i) p.NomsMoisLongs[i] = TexteIcu(LMoisLongs[i]);
  const icu::UnicodeString* LMoisCourts = LSymboles.getMonths(n, S::FORMAT, S::ABBREVIATED);
  if (LMoisCourts && n >= 12)
    for (size_t i = 0; i < 12; ++i) p.NomsMoisCourts[i] = TexteIcu(LMoisCourts[i]);
  // ICU's weekdays start at index 1 (Sunday).
  const icu::UnicodeString* LJoursLongs = LSymboles.getWeekdays(n, S::FORMAT, S::WIDE);
  if (LJoursLongs && n >= 8)
    for (size_t i = 0; i < 7; ++i) p.NomsJoursLongs[i] = TexteIcu(LJoursLongs[i + 1]);
  const icu::UnicodeString* LJoursCourts = LSymboles.getWeekdays(n, S::FORMAT, S::ABBREVIATED);
  if (LJoursCourts && n >= 8)
    for (size_t i = 0; i < 7; ++i) p.NomsJoursCourts[i] = TexteIcu(LJoursCourts[i + 1]);
  return p;
}

TParametresDate& ParametresDate() {
  // Built on the first call and shared afterwards. The reference is writable, and a change affects
  // the overloads that take no settings.
  static TParametresDate LParametres = ParametresDatePourLocale("fr_FR");
  return LParametres;
}

UString FormaterDate(UStringView AFormat, double ADate, const TParametresDate& AParametres) {
  TPartiesDate v;
  // Also checks the limits, so a date outside them throws before any text is produced.
  DecoderDate(ADate, v.Annee, v.Mois, v.Jour);
  v.JourSemaine = JourDeLaSemaine(ADate);
  DecoderHeure(ADate, v.Heure, v.Minute, v.Seconde);
  UString r;
  FormaterDateDans(r, AFormat, v, AParametres, false);
  return r;
}

UString FormaterDate(UStringView AFormat, double ADate) {
  return FormaterDate(AFormat, ADate, ParametresDate());
}

UString DateCourteEnChaine(double ADate) {
  return FormaterDate(ParametresDate().FormatDateCourt, ADate);
}

bool LireDateCourte(UStringView ATexte, double& ADate, const TParametresDate& AParametres) {
  // The order of day, month and year in the short date format.
  char16_t LOrdre[3];
  int LNombreOrdre = 0;
  // Keeps each letter at its first appearance: "dd/mm/yyyy" gives d, m, y and "yyyy/mm/dd" gives
  // y, m, d. A format lacking one of the three cannot be read back, hence the refusal below.
  for (char16_t c : AParametres.FormatDateCourt) {
    const char16_t l = char16_t(c | 0x20);
    if (l != u'd' && l != u'm' && l != u'y') continue;
    bool LVu = false;
    for (int k = 0; k < LNombreOrdre; ++k) LVu = LVu || LOrdre[k] == l;
    if (!LVu && LNombreOrdre < 3) LOrdre[LNombreOrdre++] = l;
  }
  if (LNombreOrdre != 3) return false;

  int32_t LNombres[3];
  size_t LChiffres[3];
  int LCompte = 0;
  size_t p = 0;
  while (true) {
    // Stops a fourth number before it is written past the arrays. A trailing separator, as in
    // "1/2/", leaves an empty part that LireNombreDate refuses.
    if (LCompte == 3) return false;
    const size_t LSeparateur = ATexte.find(AParametres.SeparateurDate, p);
    const size_t LFin = LSeparateur == UStringView::npos ? ATexte.size() : LSeparateur;
    if (!LireNombreDate(ATexte.substr(p, LFin - p), LNombres[LCompte], LChiffres[LCompte]))
      return false;
    ++LCompte;
    if (LSeparateur == UStringView::npos) break;
    p = LSeparateur + 1;
  }
  if (LCompte < 2) return false;

  int32_t LJour = 0, LMois = 0, LAnnee = AnneeCourante();
  int LIndice = 0;
  for (int k = 0; k < 3; ++k) {
    // The skip does not advance LIndice, so the two numbers go to day and month wherever the year
    // stands: "3/15" under "yyyy/mm/dd" is 15 March.
    if (LOrdre[k] == u'y' && LCompte == 2) continue;  // the year left out
    const int32_t v = LNombres[LIndice];
    // The century depends on the digits typed, not on the value: "49" gives 2049, "50" gives 1950,
    // and "0049" stays year 49.
    const size_t c = LChiffres[LIndice];
    ++LIndice;
    if (LOrdre[k] == u'd')
      LJour = v;
    else if (LOrdre[k] == u'm')
      LMois = v;
    else
      LAnnee = c <= 2 ? (v < 50 ? 2000 + v : 1900 + v) : v;
  }
  // Ranges have not been checked until here; a text such as "31/02/2024" has the right shape but
  // is refused at this step.
  return TryEncoderDate(LAnnee, LMois, LJour, ADate);
}

bool LireDateCourte(UStringView ATexte, double& ADate) {
  return LireDateCourte(ATexte, ADate, ParametresDate());
}

}  // namespace tessaron
