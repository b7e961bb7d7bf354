// Calendar operations of the school year over the civil dates of
// foundation/noyau/FormatDate.h.
#include "valeurs/Calendrier.h"

#include <cmath>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// Calculates the weeks, weekdays and months of a school year counted from its first date, and the
// texts that show them. Dates become whole day numbers, the arithmetic runs on 64-bit integers,
// and DateDepuisJours turns a result back into a date or raises ERangeError. Two weekday
// numberings coexist: JourDeLaSemaine starts at Sunday = 1, JourDepuisLundi at Monday = 1, and a
// formula must stay with the one it was written for. MoisRelatif places a relative month in its
// calendar year, and the week ranges of a month are built on it. No state is kept here; names come
// from ParametresDate at the time of the call.
[[noreturn]] void HorsIntervalleCalendrier() {
  throw ERangeError(Charger(RS_ErreurIntervalle));
}

// A day count computed from checked dates and outside integers, back to a
// date: ERangeError when it leaves years 1..9999.
TDateTime DateDepuisJours(int64_t AJour) {
  if (AJour < KPremierJourDate || AJour > KDernierJourDate) HorsIntervalleCalendrier();
  return TDateTime(double(AJour));
}

// Whole days from A to B.
int64_t JoursEntre(TDateTime A, TDateTime B) {
  // Both dates lose their time of day first, so 23:00 to 01:00 the next day counts as one day. The
  // result is negative when B comes before A.
  return int64_t(JourEntier(B)) - JourEntier(A);
}

// 1 = Monday ... 7 = Sunday.
int32_t JourDepuisLundi(TDateTime ADate) {
  // Sunday, 1, gives 6 % 7 + 1 = 7 and Monday, 2, gives 7 % 7 + 1 = 1.
  return (JourDeLaSemaine(ADate) + 5) % 7 + 1;
}

// Year and calendar month of relative month ARang from APremiereDate.
void MoisRelatif(TDateTime APremiereDate, int64_t ARang, int32_t& AAnnee, int32_t& AMois) {
  int32_t y, m, d;
  DecoderDate(APremiereDate, y, m, d);
  // Months are counted from 0 so that the division by 12 yields the year step. From September
  // 2013, rank 5 gives 8 + 4 = 12: one year on and remainder 0, January 2014.
  const int64_t LTotal = int64_t(m - 1) + (ARang - 1);
  int64_t LAnnees = LTotal / 12, LReste = LTotal % 12;
  // C++ division truncates toward zero, so a negative total needs moving to the year before. From
  // September 2013, rank -8 gives -1, which becomes remainder 11 of the previous year, December
  // 2012.
  if (LReste < 0) {
    LReste += 12;
    --LAnnees;
  }
  const int64_t LAnnee = y + LAnnees;
  if (LAnnee < 1 || LAnnee > 9999) HorsIntervalleCalendrier();
  AAnnee = int32_t(LAnnee);
  AMois = int32_t(LReste + 1);
}

const UString& NomMoisCalendrier(int32_t AMois, bool ALong) {
  // Must precede the indexing below, as the name arrays are read at AMois - 1.
  if (AMois < 1 || AMois > 12) HorsIntervalleCalendrier();
  const auto& p = ParametresDate();
  return ALong ? p.NomsMoisLongs[size_t(AMois - 1)] : p.NomsMoisCourts[size_t(AMois - 1)];
}

}  // namespace

int32_t TMethodesCalendrier::NombreJours(int32_t AAnnee, int32_t AMois) {
  if (AMois < 1 || AMois > 12) HorsIntervalleCalendrier();
  return JoursDuMois(AAnnee, AMois);
}

int32_t TMethodesCalendrier::NumeroSemaineCalendaire(TDateTime ADate) {
  // The week belongs to the year of its Thursday.
  const int64_t LJeudi = int64_t(JourEntier(ADate)) - JourDepuisLundi(ADate) + 4;
  int32_t y, m, d;
  // The Thursday can lie in another year than the date. For Friday 1 January 2016 it is 31
  // December 2015, 364 days after 1 January 2015, hence 364 / 7 + 1 = week 53.
  DecoderDate(DateDepuisJours(LJeudi), y, m, d);
  const int64_t LJourDansAnnee = LJeudi - int64_t(EncoderDate(y, 1, 1));
  return int32_t(LJourDansAnnee / 7 + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1,
                                              int32_t& ASemaine, int32_t& AJour) {
  const int64_t d = JoursEntre(ADatePremierJourSemaine1, ADate);
  // The remainder takes the sign of d, so this branch also serves whole weeks before the first
  // day: d = -7 gives week 0, day 0. With d = -8 the other branch gives week -1, day 6, which
  // keeps AJour within 0..6.
  if (d % 7 >= 0) {
    AJour = int32_t(d % 7);
    ASemaine = int32_t(d / 7 + 1);
  } else {
    ASemaine = int32_t(d / 7);
    AJour = int32_t(d % 7 + 7);
  }
}

int32_t TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1) {
  int32_t s, j;
  DateEnSemaineEtJour(ADate, ADatePremierJourSemaine1, s, j);
  return s;
}

TDateTime TMethodesCalendrier::Date(int32_t ANumeroSemaine, int32_t AJourSemaine,
                                    TDateTime ADatePremierJourSemaine1) {
  // Week 1 may start on any weekday, so the wanted day is placed relative to w.
  const int32_t w = JourDeLaSemaine(ADatePremierJourSemaine1);
  int64_t r = int64_t(JourEntier(ADatePremierJourSemaine1)) + 7 * (int64_t(ANumeroSemaine) - 1) +
              (int64_t(AJourSemaine) - w);
  // A weekday numbered below w falls in the later part of the week. From Monday 2 September 2013,
  // w = 2, Sunday of week 1 gives -1 + 7 = 6 days on, 8 September.
  if (AJourSemaine < w) r += 7;
  return DateDepuisJours(r);
}

TDateTime TMethodesCalendrier::ChaineEnDate(UStringView AChaine) {
  double r = 0;
  if (!LireDateCourte(AChaine, r)) return TDateTime(-1);
  return TDateTime(r);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
  // The remainder runs from 0 on Friday to 6 on Thursday, so the shift runs from +3 to -3. Sunday
  // has remainder 2 and moves one day forward.
  return DateDepuisJours(int64_t(JourEntier(ADate)) + 3 - (JourDeLaSemaine(ADate) + 1) % 7);
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(TDateTime ADate,
                                                              int32_t APremierJourSemaine) {
  // Adding 10 keeps the dividend positive for weekdays 1..7, whose difference is at least -6, and
  // 10 is 3 modulo 7, which the final -3 cancels. For Monday from a Friday: (2 - 6 + 10) % 7 - 3 =
  // 3 days forward.
  return DateDepuisJours(int64_t(JourEntier(ADate)) +
                         (int64_t(APremierJourSemaine) - JourDeLaSemaine(ADate) + 10) % 7 - 3);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(TDateTime ADate,
                                                              int32_t APremierJourSemaine) {
  // Same formula with 9 in place of 10, which aims one weekday earlier. With weeks starting on
  // Monday, a Thursday gives (2 - 5 + 9) % 7 - 3 = 3, the Sunday after it.
  return DateDepuisJours(int64_t(JourEntier(ADate)) +
                         (int64_t(APremierJourSemaine) - JourDeLaSemaine(ADate) + 9) % 7 - 3);
}

TDateTime TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(int32_t AJour, TDateTime ALaDate) {
  const int64_t LDecalage = int64_t(AJour) - JourDepuisLundi(ALaDate);
  // The shift is added to the full value rather than to the whole day, which preserves the time of
  // day. DateDepuisJours would drop it, hence the separate limit check on the double.
  const double r = ALaDate.Valeur + double(LDecalage);
  if (!DateDansLimites(r)) HorsIntervalleCalendrier();
  return TDateTime(r);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  int32_t y, m, d;
  DecoderDate(ADate, y, m, d);
  // January to July belong to the school year begun the calendar year before; in year 1 that
  // leaves no valid year, so ERangeError follows.
  if (m < 8) --y;
  if (y < 1) HorsIntervalleCalendrier();
  const TDateTime LPremierSeptembre(EncoderDate(y, 9, 1));
  // Steps back to the Monday on or before it.
  const int32_t LPas = JourDepuisLundi(LPremierSeptembre) - 1;
  const int64_t LLundi = int64_t(JourEntier(LPremierSeptembre)) - LPas;
  // From Thursday on, the following Monday is taken. Sunday 1 September 2013 is 6 steps from 26
  // August, so the result is 2 September. A Thursday goes forward here but back in
  // LundiLePlusProche, so the two are not interchangeable.
  return DateDepuisJours(LPas >= 3 ? LLundi + 7 : LLundi);
}

UString TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  int32_t y, m, d;
  DecoderDate(ADate, y, m, d);
  return Format(u"%d-%d", {y, y + 1});
}

UString TMethodesCalendrier::NumeroSemaineEnChaine(int32_t ANumeroSemaine,
                                                   TDateTime ADatePremierJourSemaine1,
                                                   bool ACalendaire) {
  if (!ACalendaire) return Format(u"%d", {ANumeroSemaine});
  // The first day of the week decides its ISO number: week 1 from Monday 2 September 2013 reads
  // "36".
  const TDateTime LDebut = DateDepuisJours(int64_t(JourEntier(ADatePremierJourSemaine1)) +
                                           7 * (int64_t(ANumeroSemaine) - 1));
  return Format(u"%d", {NumeroSemaineCalendaire(LDebut)});
}

UString TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines) {
  // The factor 7.0 makes the product a double, so a large number of weeks reaches the limit check
  // without integer overflow.
  const double r = ADate.Valeur + 7.0 * ANombreSemaines;
  if (!DateDansLimites(r)) HorsIntervalleCalendrier();
  return DateCourteEnChaine(r);
}

uint8_t TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, int32_t ARangMois) {
  int32_t y, m, d;
  DecoderDate(APremiereDate, y, m, d);
  int64_t r = int64_t(m) + ARangMois - 1;
  // One subtraction covers ranks 1 to 13, whose sum is at most 24. GetNumeroMoisAbsolu goes
  // through MoisRelatif and handles ranks outside that span.
  if (r > 12) r -= 12;
  return static_cast<uint8_t>(r);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, int32_t ARangMois,
                                                 bool AChercherLundi) {
  int32_t y, m;
  MoisRelatif(APremiereDate, ARangMois, y, m);
  const TDateTime LPremier(EncoderDate(y, m, 1));
  if (!AChercherLundi) return LPremier;
  // The Monday may fall in the month before: for September 2013, whose 1st is a Sunday, it is 26
  // August.
  return DateDepuisJours(int64_t(JourEntier(LPremier)) - (JourDepuisLundi(LPremier) - 1));
}

uint8_t TMethodesCalendrier::GetNumeroMoisAbsolu(int32_t AMoisRelatif, TDateTime APremiereDate) {
  int32_t y, m;
  MoisRelatif(APremiereDate, AMoisRelatif, y, m);
  return static_cast<uint8_t>(m);
}

void TMethodesCalendrier::AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate,
                                       int32_t& AAnnee, int32_t& AMois, int32_t& APremierJour,
                                       int32_t& ADernierJour) {
  MoisRelatif(APremiereDate, AMoisRelatif, AAnnee, AMois);
  int32_t y, m, d;
  DecoderDate(APremiereDate, y, m, d);
  APremierJour = AMoisRelatif == 1 ? d : 1;
  // When the first date is the 1st, relative month 13 gets last day 0, below its first day 1: an
  // empty month.
  ADernierJour = AMoisRelatif == 13 ? d - 1 : JoursDuMois(AAnnee, AMois);
}

void TMethodesCalendrier::AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate,
                                       int32_t& AAnnee, int32_t& AMois) {
  MoisRelatif(APremiereDate, AMoisRelatif, AAnnee, AMois);
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(int32_t AMois, TDateTime APremiereDate,
                                                       int32_t& ADebut, int32_t& AFin,
                                                       bool ACorrigerHorsAnnee) {
  int32_t y, m;
  MoisRelatif(APremiereDate, AMois, y, m);
  const TDateTime LPremier(EncoderDate(y, m, 1));
  const TDateTime LDernier(EncoderDate(y, m, JoursDuMois(y, m)));
  // In relative month 1 the 1st may precede the first date, hence the floor of 1. Neighbouring
  // months can share a week: from 2 September 2013, September covers weeks 1 to 5 and October 5 to
  // 9.
  ADebut = int32_t(std::max<int64_t>(JoursEntre(APremiereDate, LPremier) / 7 + 1, 1));
  AFin = int32_t(JoursEntre(APremiereDate, LDernier) / 7 + 1);
  if (ACorrigerHorsAnnee && AFin > 52) AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine,
                                                                    TDateTime APremiereDate,
                                                                    int32_t& ADebut, int32_t& AFin,
                                                                    int32_t& AMois,
                                                                    int32_t& ANumeroMois) {
  const int64_t LDebutSemaine =
      int64_t(JourEntier(APremiereDate)) + 7 * (int64_t(ANumeroSemaine) - 1);
  const TDateTime S = DateDepuisJours(LDebutSemaine), E = DateDepuisJours(LDebutSemaine + 6);
  int32_t ys, ms, ds, ye, me, de, yp, mp, dp;
  DecoderDate(S, ys, ms, ds);
  DecoderDate(E, ye, me, de);
  DecoderDate(APremiereDate, yp, mp, dp);
  // The month holding at least four days of the week.
  const bool LMoisDuDebut = ms == me || de < 4;
  const int32_t LAnnee = LMoisDuDebut ? ys : ye;
  const int32_t LMois = LMoisDuDebut ? ms : me;
  int32_t n = LMois;
  // Months of the following calendar year continue the count past 12. From September 2013, January
  // 2014 gives n = 13, relative month 13 + 1 - 9 = 5 and calendar month 1.
  if (LAnnee != yp || (ANumeroSemaine == 52 && LMois == mp)) n += 12;
  ANumeroMois = n + 1 - mp;
  AMois = (n - 1) % 12 + 1;
  // The cap at 52 is left off here because AFin may still lose a week below: 53 must become 52,
  // not be capped first and end at 51.
  CalculerSemainesDuMoisNumero(ANumeroMois, APremiereDate, ADebut, AFin, false);
  // A partial first week that holds three days of the month or fewer
  // belongs to the previous month; a partial last week likewise to the next.
  const int32_t LJourPremier = JourDeLaSemaine(EncoderDate(LAnnee, LMois, 1));
  // Friday, Saturday or Sunday as the 1st leaves three days or fewer in a Monday-to-Sunday week.
  // From 2 September 2013, November starts in week 9 on a Friday, so its range begins at week 10.
  if (ANumeroMois > 1 && (LJourPremier == 6 || LJourPremier == 7 || LJourPremier == 1)) ++ADebut;
  const int32_t LJourDernier =
      JourDeLaSemaine(EncoderDate(LAnnee, LMois, JoursDuMois(LAnnee, LMois)));
  // A month ending on Monday, Tuesday or Wednesday gives up its last week. December 2013 ends on a
  // Tuesday in week 18, so its range stops at 17 and January begins at 18.
  if (ANumeroMois <= 12 && LJourDernier >= 2 && LJourDernier <= 4) --AFin;
  if (AFin > 52) AFin = 52;
}

UString TMethodesCalendrier::StrNumeroMoisEnFrancais(int32_t ANumeroDuMois, bool AvecMoisLong,
                                                     bool APremiereLettreMajuscule) {
  UString r = NomMoisCalendrier(ANumeroDuMois, AvecMoisLong);
  // The emptiness test protects substr(1), which needs at least one character.
  if (APremiereLettreMajuscule && !r.empty()) r = MajusculesLocale(r.substr(0, 1)) + r.substr(1);
  return r;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(UString& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  const size_t LEspace = AChaineDate.find(u' ');
  // Without a space the start is the end of the text, so nothing is extracted and the digit check
  // below raises EConvertError.
  const size_t LDebut = LEspace == UString::npos ? AChaineDate.size() : LEspace + 1;
  const UString LChiffres = AChaineDate.substr(std::min(LDebut, AChaineDate.size()), 2);
  if (LChiffres.size() != 2 || LChiffres[0] < u'0' || LChiffres[0] > u'9' || LChiffres[1] < u'0' ||
      LChiffres[1] > u'9')
    throw EConvertError(Format(RS_EntierInvalide, {LChiffres}));
  const int32_t LMois = (LChiffres[0] - u'0') * 10 + (LChiffres[1] - u'0');
  // The name is obtained before the replacement, so a month such as 13 raises ERangeError with
  // AChaineDate unchanged.
  AChaineDate.replace(LDebut, 2,
                      StrNumeroMoisEnFrancais(LMois, AvecMoisLong, APremiereLettreMajuscule));
}

UString TMethodesCalendrier::JourDelphiToStr(int32_t AJourDelphi, bool NomLong) {
  // Checked before the name arrays are indexed at AJourDelphi - 1, where index 0 is Sunday.
  if (AJourDelphi < 1 || AJourDelphi > 7) HorsIntervalleCalendrier();
  const auto& p = ParametresDate();
  return NomLong ? p.NomsJoursLongs[size_t(AJourDelphi - 1)]
                 : p.NomsJoursCourts[size_t(AJourDelphi - 1)];
}

}  // namespace tessaron
