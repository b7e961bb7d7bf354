// The conversion functions between a frozen old grid and a requested one,
// and the refusal of requests no base can be converted to.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/FormatDate.h"
#include "school/settings/ConversionBase.h"

namespace tessaron {
namespace {

// Times and durations are fractions of a day, so 60 * KMinute is an hour and 1.0 is 24 hours.
// 1/1440 has no exact binary form, which is why the helpers below round with llround before they
// print minutes.
constexpr double KMinute = 1.0 / 1440;
// Days are numbered from Sunday = 1, so Monday is 2 and Wednesday 4. These numbers go into
// PremierJourSemaine; the worked-day flags use another count, from the week's first day.
constexpr uint32_t CDimanche = 1, CLundi = 2, CMercredi = 4;
constexpr TypeJoursOuvres CLundiAVendredi{true, true, true, true, true, false, false};

// Monday first, Monday to Friday, eight sequences of two 30-minute places
// (16 places a day, 80 a week); the year starts on Monday 1 September 2025.
TypeGrilleConversion GrilleAncienne() {
  // A place lasts 60 / 2 = 30 minutes and a day has 2 x 8 = 16 places. Only worked days take place
  // numbers, so the week ends at place 79 and 80 stands for a course that is not placed.
  TypeGrilleConversion g;
  g.JoursOuvres = CLundiAVendredi;
  g.PremierJourSemaine = CLundi;
  g.PlacesParSequence = 2;
  g.SequencesParJour = 8;
  g.DureeSequence = TypeDuree(60 * KMinute);
  return g;
}

// The same days, one 60-minute place a sequence (8 places a day).
TypeParametresGrilleConversion DemandeHeure() {
  // SequencesDebut, SequencesFin and the duration ratio keep their defaults: the day keeps its
  // eight sequences and durations are not scaled. Old place p of a day thus falls in new place p /
  // 2, and 5 x 8 = 40 becomes the value for not placed.
  TypeParametresGrilleConversion d;
  d.JoursOuvres = CLundiAVendredi;
  d.PremierJourSemaine = CLundi;
  d.PlacesParSequence = 1;
  d.DureeSequence = TypeDuree(60 * KMinute);
  return d;
}

using TAux = TAuxServiceGestionConversionBase;

// One row of the table. Grilles alters the two standard grids before the conversion object is
// built from them, then Calcul calls one function and renders its result as text. The common text
// form is what lets functions with quite different results share a single table and a single loop.
struct TCasConversion {
  const char* Nom;
  std::function<void(TypeGrilleConversion&, TypeParametresGrilleConversion&)> Grilles;
  std::function<std::string(const TAux&)> Calcul;
  std::string Attendu;
};

// For rows that keep the standard pair of grids, 16 old places a day to 8 new ones.
void Aucune(TypeGrilleConversion&, TypeParametresGrilleConversion&) {}

// Intervals come out in the form "[2..4,11]" and an empty set as "[]".
std::string Texte(const TypeDomaine& D) {
  return VersUtf8(D.ToString());
}
// A refusal prints "non" without the place, since the output value has no meaning then.
std::string Texte(bool AOk, uint32_t APlace) {
  return AOk ? std::to_string(APlace) : "non";
}
// Both ends belong to the interval: {1, 3} gives weeks 1, 2 and 3, and {10, 10} week 10 alone.
TypeDomaine Semaines(std::initializer_list<std::pair<int32_t, int32_t>> AIntervalles) {
  TypeDomaine d;
  for (auto [a, b] : AIntervalles) d.AjouterIntervalle(a, b);
  return d;
}

// The new grid starts its week on Wednesday, the same five days worked.
void MercrediPremier(TypeGrilleConversion&, TypeParametresGrilleConversion& d) {
  // The flags are counted from the week's first day, so both fields must change together. Here
  // index 0 is Wednesday, 3 and 4 are the weekend, 5 and 6 Monday and Tuesday. The worked days in
  // order are Wednesday, Thursday, Friday, Monday, Tuesday, so Monday starts at new place 3 x 8 =
  // 24.
  d.PremierJourSemaine = CMercredi;
  d.JoursOuvres = {true, true, true, false, false, true, true};
}

// Like the helpers after it, this takes the arguments of a call and returns the call itself, to be
// run later on the row's own conversion object. Arguments are captured by value because they are
// gone by the time the loop runs the call. Here n is a number of old places and the result a
// number of new ones.
const auto Duree = [](uint32_t n) {
  return [n](const TAux& a) { return std::to_string(a.DureeCorrespondante(n)); };
};
// The shift s at the start of the day is an argument of the call, so rows that set SequencesDebut
// repeat the same number here. With -1, old place 2 gives 2 / 2 - 1 = 0, while old place 1 falls
// before the day and gives 7 x 5 = 35, the value for not placed in a week of seven-place days.
const auto Place = [](uint32_t p, int32_t s = 0) {
  return [p, s](const TAux& a) { return std::to_string(a.PlaceCorrespondante(p, s)); };
};
// The duration is changed in place and the returned flag tells whether the step altered it. The
// flag covers rounding up as well as down: 20 minutes become "60 coupée". A change due to the
// ratio alone does not count: 40 x 1.5 = 60 fits the step and prints "60".
const auto Tronquer = [](double AMinutes) {
  return [AMinutes](const TAux& a) {
    TypeDuree d(AMinutes * KMinute);
    const bool LCoupe = a.TronquerLaDureeSuivantPasHoraire(d);
    return std::to_string(std::llround(static_cast<double>(d) / KMinute)) +
           (LCoupe ? " coupée" : "");
  };
};
const auto Libelle = [](uint32_t p, TypePositionPlage APos) {
  return [p, APos](const TAux& a) {
    // No row expects 99, so a call that reports success without writing its result shows up as a
    // mismatch.
    uint32_t r = 99;
    const bool ok = a.PlaceCorrespondanteLibelle(p, APos, r);
    return Texte(ok, r);
  };
};
// Unlike Libelle, which goes by the position in the sequence, this looks for a new place that
// starts or ends at the same time of day. Old place 3 starts at 1 h 30, where no 60-minute place
// starts, but it ends at 2 h, the end of new place 1. Note the order of arguments: the result
// comes before the position here and after it in Libelle.
const auto Chercher = [](uint32_t p, TypePositionPlage APos) {
  return [p, APos](const TAux& a) {
    uint32_t r = 99;
    const bool ok = a.ChercherPlaceLibelleCorrespondante(p, r, APos);
    return Texte(ok, r);
  };
};
// Without a place the weeks must serve for a course on whichever day. When the week starts on
// Wednesday, Mondays keep weeks 1 to 3 and Fridays move to 2 to 4, so the result is the union, 1
// to 4.
const auto Translater = [](TypeDomaine D) {
  return [D](const TAux& a) { return Texte(a.TranslaterDomaineCours(D)); };
};
// With a place, its day decides the shift: weeks 1 to 3 stay as they are for old place 0, a
// Monday, and become 2 to 4 for old place 32, a Wednesday.
const auto TranslaterA = [](TypeDomaine D, uint32_t p) {
  return [D, p](const TAux& a) { return Texte(a.TranslaterDomaineCours(D, p)); };
};
// S and E are the first and last old places of a weekly range, both included, and are converted in
// place. Places 2 to 31 run from Monday 1 h to Tuesday evening and give 1 to 15.
const auto Indispo = [](uint32_t S, uint32_t E) {
  return [S, E](const TAux& a) {
    uint32_t d = S, f = E;
    // Starts as true so that the function has to write false itself; otherwise " chevauche" would
    // appear in rows that do not expect it.
    bool LCheval = true;
    if (!a.ConvertirPlacesIndisponibilite(d, f, LCheval)) return std::string("non");
    return std::to_string(d) + "-" + std::to_string(f) + (LCheval ? " chevauche" : "");
  };
};
// The three maxima are converted in place: the whole day, then the parts before and after AMilieu,
// a place of the new grid. They are halved like durations, then bounded by the room there is: 20,
// 12 and 12 give 10, 6 and 6, cut to 8, 4 and 4. Zero means no limit, so a maximum of 1 must stay
// 1: halved to 0 it would lift the constraint.
const auto MaxHoraires = [](uint32_t j, uint32_t m, uint32_t a, uint32_t AMilieu) {
  return [=](const TAux& x) {
    uint32_t jj = j, mm = m, aa = a;
    x.ConvertirMaxHoraires(jj, mm, aa, AMilieu);
    return std::to_string(jj) + " " + std::to_string(mm) + " " + std::to_string(aa);
  };
};
// The arguments are two pairs, a number of days followed by an hour place. A zero place means that
// no hour is set and has to stay zero, even where the start of the day shifts.
const auto JoursEcourtes = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return [=](const TAux& x) {
    uint32_t aa = a, bb = b, cc = c, dd = d;
    x.ConvertirJoursEcourtesGarantis(aa, bb, cc, dd);
    return std::to_string(aa) + " " + std::to_string(bb) + " " + std::to_string(cc) + " " +
           std::to_string(dd);
  };
};
// Compositions "courses x minutes [q][d]" (fortnight, split).
const auto Compositions = [](std::vector<std::tuple<uint32_t, double, bool, bool>> ACompositions) {
  return [ACompositions](const TAux& a) {
    // The list is built when the call runs, from plain tuples that keep the rows short. Minutes
    // become day fractions here and are rounded back below.
    TypeListeCompositionCoursPrev l;
    for (auto [n, m, q, d] : ACompositions) {
      TypeCompositionCoursPrev c;
      c.NombreCours = n;
      c.DureeCours = TypeDuree(m * KMinute);
      c.Quinzaine = q;
      c.Dedoublement = d;
      l.Append(c);
    }
    std::string r;
    const TypeListeCompositionCoursPrev x = a.ConvertirCompositions(l);
    // Order matters in the expected text: compositions come out in the order of their first
    // appearance, with the merged and dropped ones left out.
    for (int32_t i = 0; i < x.Count(); ++i)
      r += (i ? ", " : "") + std::to_string(x[i].NombreCours) + "x" +
           std::to_string(std::llround(static_cast<double>(x[i].DureeCours) / KMinute)) +
           (x[i].Quinzaine ? "q" : "") + (x[i].Dedoublement ? "d" : "");
    return r;
  };
};
// Annual places: days from Monday 1 September 2025 x 16 + place.
const auto Absence = [](uint32_t S, uint32_t E) {
  // Annual places count calendar days, weekends included, from the first day of the week in which
  // the year starts. With a week starting on Wednesday 27 August, Tuesday 2 September is day 6, so
  // old place 18 becomes 6 x 8 + 1 = 49. Both ends are included and converted in place.
  return [S, E](const TAux& a) {
    uint32_t d = S, f = E;
    if (!a.ConvertirPlacesAbsence(d, f)) return std::string("non");
    return std::to_string(d) + "-" + std::to_string(f);
  };
};
// The new year's frequency sets: every week, odd weeks (A), even ones (B).
TypeDomainesFrequences FrequencesEssai() {
  TypeDomainesFrequences f;
  // The 52 weeks match the bounds of the expected sets: a week pushed past 52 drops out, as in the
  // row for a Wednesday of week 52.
  for (int32_t w = 1; w <= 52; ++w) {
    f[0].AjouterSemaine(w);
    f[w % 2 ? 1 : 2].AjouterSemaine(w);
  }
  return f;
}
// The defaults describe a simple course on Monday's first hour in weeks 1 to 10, so a row names
// just the fields it changes. Rows use designated initializers, which C++ accepts only in the
// order of declaration: moving a field here breaks their compilation.
struct TCoursEssai {
  uint32_t Place = 0, Duree = 2;
  TypeDomaine Domaine = Semaines({{1, 10}});
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
  TypeStatutCours Statut = TypeStatutCours::EnseignementNormal;
  TypeParenteCours Parente = TypeParenteCours::CoursSimple;
  // A son's father: its old place and its plan's place and duration.
  uint32_t PlacePere = 0, PlanPlacePere = 0, PlanDureePere = 0;
};
// "place duration weeks period" of the plan.
const auto Plan = [](TCoursEssai c) {
  return [c](const TAux& a) {
    TypeCours r;
    r.Place = c.Place;
    r.Duree = c.Duree;
    r.DomaineCours = c.Domaine;
    // The potential weeks start equal to the course's own, so a row gives one set for both.
    r.DomainePotentiel = c.Domaine;
    r.Periode = c.Periode;
    r.StatutCours = c.Statut;
    r.Parente = c.Parente;
    // The father is course 1 and the planned course is 2. The number is set for simple courses
    // too; the kinship passed to PlanifierCours is what makes the father's plan count.
    r.NumeroCoursPere = 1;
    TypePlaceDureeOperation LPere;
    // A son's place counts from its father's start and not from the week's: place 0 under a father
    // at old place 32 stays 0, where a simple course at 0 would move to 24. The father's old day
    // also decides the son's weeks and period. His planned duration bounds the son: place 1 with
    // duration 2 is cut to 1 under a father of duration 2.
    LPere.FAnciennePlace = c.PlacePere;
    LPere.Place = c.PlanPlacePere;
    LPere.Duree = c.PlanDureePere;
    TypePlaceDureeOperation p = TypePlaceDureeOperation::DepuisCours(2, r);
    // The weeks are moved first and then cut by the period's set. Weeks 1 to 4 widen to 1 to 5
    // when the week starts on Wednesday; a Wednesday course turns to B and keeps 2 and 4, a Monday
    // one stays A and keeps 1, 3 and 5. A replacement moves by its own day without widening: 1 to
    // 3 become 2 to 4.
    a.PlanifierCours(p, c.Parente, &LPere, FrequencesEssai());
    // Indexed by the value of the enumeration, so the order must follow TypeGenrePeriode. A new
    // period needs its label here, or the index would run past the array.
    const char* LPeriodes[] = {"A", "B", "AB", "Q"};
    return std::to_string(p.Place) + " " + std::to_string(p.Duree) + " " + Texte(p.DomaineCours) +
           " " + LPeriodes[static_cast<int>(p.Periode)];
  };
};
const auto Periode = [](TypeGenrePeriode APeriode, TypeDomaine D, uint32_t p) {
  return [APeriode, D, p](const TAux& a) {
    // Anything other than SemaineA prints "B", so this helper suits rows whose answer is one of
    // the two alternate weeks.
    return a.PeriodeCorrespondante(APeriode, D, p) == TypeGenrePeriode::SemaineA ? std::string("A")
                                                                                 : std::string("B");
  };
};

// Old places: Monday 0..15, Tuesday 16..31, Wednesday 32..47, Friday 64..79.
const TCasConversion KCas[] = {
    // Durations: floor of old places x 30 min x ratio / 60 min.
    {"trois places de 30 min en une heure", Aucune, Duree(3), "1"},
    {"quatre places de 30 min en deux heures", Aucune, Duree(4), "2"},
    {"rapport 1,5", [](auto&, auto& d) { d.RapportPourConversionDuree = 1.5; }, Duree(4), "3"},
    // 10 x 15 x 0.7 / 15 is 6.999... in doubles: the integer part is 7.
    {"partie entière corrigée",
     [](auto& a, auto& d) {
       // Both grids get 15-minute places, which makes the ratio of the steps 1 and leaves 0.7 as
       // the sole factor.
       a.PlacesParSequence = 1;
       a.DureeSequence = TypeDuree(15 * KMinute);
       d.DureeSequence = TypeDuree(15 * KMinute);
       d.RapportPourConversionDuree = 0.7;
     },
     Duree(10), "7"},

    // Places.
    {"lundi 1 h 30 en lundi 1 h", Aucune, Place(3), "1"},
    {"mardi 0 h en mardi 0 h", Aucune, Place(16), "8"},
    {"la valeur non placée", Aucune, Place(80), "40"},
    {"au-delà de la semaine: non placée", Aucune, Place(200), "40"},
    {"vendredi qui n'est plus ouvré",
     [](auto&, auto& d) { d.JoursOuvres = {true, true, true, true, false, false, false}; },
     Place(64), "32"},
    {"après la fin de la nouvelle journée", [](auto&, auto& d) { d.SequencesFin = -2; }, Place(15),
     "30"},
    {"dernière place du nouveau jour", [](auto&, auto& d) { d.SequencesFin = -2; }, Place(11), "5"},
    {"séquence retirée au début: avant le jour", [](auto&, auto& d) { d.SequencesDebut = -1; },
     Place(1, -1), "35"},
    {"séquence retirée au début", [](auto&, auto& d) { d.SequencesDebut = -1; }, Place(2, -1), "0"},
    {"séquence ajoutée au début", [](auto&, auto& d) { d.SequencesDebut = 1; }, Place(0, 1), "1"},
    // Wednesday becomes day 0: Monday is day 5, three working days before it.
    {"lundi dans une semaine du mercredi", MercrediPremier, Place(2), "25"},
    {"mercredi dans une semaine du mercredi", MercrediPremier, Place(32), "0"},
    {"lundi dans une semaine du dimanche",
     [](auto&, auto& d) {
       // Sunday comes first but is not worked, so it takes no place numbers: Monday is day 1 of
       // the week and still starts at place 0.
       d.PremierJourSemaine = CDimanche;
       d.JoursOuvres = {false, true, true, true, true, true, false};
     },
     Place(0), "0"},

    // Durations on the new step (60 min).
    {"90 min coupées à 60", Aucune, Tronquer(90), "60 coupée"},
    {"120 min gardées", Aucune, Tronquer(120), "120"},
    {"sous une place: une place", Aucune, Tronquer(20), "60 coupée"},
    {"changée par le seul rapport", [](auto&, auto& d) { d.RapportPourConversionDuree = 1.5; },
     Tronquer(40), "60"},
    {"durée nulle", Aucune, Tronquer(0), "0"},

    // Hour labels, 2 places a sequence to 1.
    {"début de séquence", Aucune, Libelle(2, H_Debut), "1"},
    {"début en milieu de séquence", Aucune, Libelle(3, H_Debut), "non"},
    {"fin de séquence", Aucune, Libelle(3, H_Fin), "1"},
    {"fin en milieu de séquence", Aucune, Libelle(2, H_Fin), "non"},
    {"même nombre de places", [](auto&, auto& d) { d.PlacesParSequence = 2; }, Libelle(5, H_Debut),
     "5"},
    {"plus de places: début",
     [](auto& a, auto& d) {
       // Each old sequence becomes two new places. Old place 3 is the whole of sequence 3, which
       // covers new places 6 and 7; a start label takes the first.
       a.PlacesParSequence = 1;
       d.PlacesParSequence = 2;
     },
     Libelle(3, H_Debut), "6"},
    {"plus de places: fin",
     [](auto& a, auto& d) {
       // The same grids as above, but an end label takes the last place of the sequence, 3 x 2 + 1
       // = 7.
       a.PlacesParSequence = 1;
       d.PlacesParSequence = 2;
     },
     Libelle(3, H_Fin), "7"},
    // Four places a sequence to two: sequence 1 starts at new place 2.
    {"moins de places, pas une seule",
     [](auto& a, auto& d) {
       // Length and number of places double together, so old places still last 30 minutes and new
       // ones 60. Old place 4 opens sequence 1 because 4 / 4 = 1 with no remainder.
       a.PlacesParSequence = 4;
       a.DureeSequence = TypeDuree(120 * KMinute);
       d.PlacesParSequence = 2;
       d.DureeSequence = TypeDuree(120 * KMinute);
     },
     Libelle(4, H_Debut), "2"},
    {"libellé d'une séquence retirée", [](auto&, auto& d) { d.SequencesDebut = -1; },
     Libelle(1, H_Fin), "non"},
    {"libellé après une séquence retirée", [](auto&, auto& d) { d.SequencesDebut = -1; },
     Libelle(2, H_Debut), "0"},
    {"libellé après une séquence ajoutée", [](auto&, auto& d) { d.SequencesDebut = 1; },
     Libelle(2, H_Debut), "2"},

    // The same time of day: old 30-minute places, new 60-minute ones.
    {"début à une heure pleine", Aucune, Chercher(2, H_Debut), "1"},
    {"début à la demi-heure", Aucune, Chercher(3, H_Debut), "non"},
    {"fin à une heure pleine", Aucune, Chercher(3, H_Fin), "1"},
    {"fin du jour", Aucune, Chercher(15, H_Fin), "7"},
    {"début à la fin du jour: aucune place", Aucune, Chercher(16, H_Debut), "non"},
    {"séquence ajoutée au début", [](auto&, auto& d) { d.SequencesDebut = 1; },
     Chercher(2, H_Debut), "2"},

    // Week sets when the week starts on Wednesday: week 1 starts on
    // Wednesday 27 August; Mondays and Tuesdays keep their week, Wednesdays
    // to Fridays move to the next.
    {"mercredi: semaines suivantes", MercrediPremier, TranslaterA(Semaines({{1, 3}, {10, 10}}), 32),
     "[2..4,11]"},
    {"lundi: mêmes semaines", MercrediPremier, TranslaterA(Semaines({{1, 3}, {10, 10}}), 0),
     "[1..3,10]"},
    {"mercredi de la semaine 52: hors de l'année", MercrediPremier,
     TranslaterA(Semaines({{52, 52}}), 32), "[]"},
    {"toute l'année", MercrediPremier, TranslaterA(Semaines({{1, 52}}), 32), "[1..52]"},
    {"vide avec une place", MercrediPremier, TranslaterA(TypeDomaine(), 32), "[]"},
    {"sans place: la semaine du dernier vendredi", MercrediPremier, Translater(Semaines({{1, 3}})),
     "[1..4]"},
    {"sans place, premier jour gardé", Aucune, Translater(Semaines({{1, 3}})), "[1..3]"},
    {"sans place: vide", MercrediPremier, Translater(TypeDomaine()), "[]"},
    {"sans place: toute l'année", MercrediPremier, Translater(Semaines({{1, 52}})), "[1..52]"},

    // Weekly ranges (availabilities).
    {"lundi 1 h au mardi soir", Aucune, Indispo(2, 31), "1-15"},
    {"fin sur un vendredi qui n'est plus ouvré",
     [](auto&, auto& d) { d.JoursOuvres = {true, true, true, true, false, false, false}; },
     Indispo(48, 79), "24-31"},
    {"tout sur un vendredi qui n'est plus ouvré",
     [](auto&, auto& d) { d.JoursOuvres = {true, true, true, true, false, false, false}; },
     Indispo(64, 79), "non"},
    {"fin avant le nouveau début du jour: la veille au soir",
     [](auto&, auto& d) { d.SequencesDebut = -1; }, Indispo(4, 17), "1-6"},
    {"fin avant le nouveau début du jour de son début",
     [](auto&, auto& d) { d.SequencesDebut = -1; }, Indispo(16, 17), "non"},
    // Monday to Thursday, the new week starting on Wednesday: the range
    // runs over the new week's end.
    {"lundi-jeudi dans une semaine du mercredi", MercrediPremier, Indispo(0, 63),
     "24-15 chevauche"},
    {"mercredi-jeudi dans une semaine du mercredi", MercrediPremier, Indispo(32, 63), "0-15"},
    // An old week starting on Wednesday, a new one on Monday: Friday to
    // Monday runs over the new week's end too.
    {"vendredi-lundi d'une semaine du mercredi dans une du lundi",
     [](auto& a, auto&) {
       // The old worked days run Wednesday, Thursday, Friday, Monday, Tuesday, so places 32 to 63
       // are Friday and Monday. In the new week Friday starts at 4 x 8 = 32 and Monday ends at 7:
       // the end is below the start, which is what the overlap flag reports.
       a.PremierJourSemaine = CMercredi;
       a.JoursOuvres = {true, true, true, false, false, true, true};
     },
     Indispo(32, 63), "32-7 chevauche"},

    // Daily maxima of constraints, the new lunch break's middle at place 4.
    {"maxima", Aucune, MaxHoraires(8, 5, 3, 4), "4 2 1"},
    {"maxima bornés par la journée", Aucune, MaxHoraires(20, 12, 12, 4), "8 4 4"},
    {"une limite reste une limite", Aucune, MaxHoraires(1, 1, 1, 4), "1 1 1"},
    {"sans limite", Aucune, MaxHoraires(0, 0, 0, 4), "0 0 0"},
    {"jours écourtés",
     [](auto&, auto& d) {
       // Four worked days remain, so both counts of 5 come down to 4. Four old places make two new
       // ones; the sequence added at the start turns the first into 3, the one removed at the end
       // turns the other into 1.
       d.JoursOuvres = {true, true, true, true, false, false, false};
       d.SequencesDebut = 1;
       d.SequencesFin = -1;
     },
     JoursEcourtes(5, 4, 5, 4), "4 3 4 1"},
    {"jours écourtés sans heures", Aucune, JoursEcourtes(2, 0, 2, 0), "2 0 2 0"},

    // Forecast compositions on 30-minute places.
    {"50 et 55 min en une composition de 30",
     [](auto&, auto& d) {
       // Two places a sequence make the new step 30 minutes. 50 and 55 both fall to 30, and the
       // two compositions, now alike, merge into 2 + 3 = 5 courses.
       d.PlacesParSequence = 2;
     },
     Compositions({{2, 50, false, false}, {3, 55, false, false}}), "5x30"},
    {"compositions distinctes, vides ôtées",
     [](auto&, auto& d) {
       // Step of 30 minutes again. The 50 and 55 minute entries both become 30 but stay apart
       // because one is fortnightly. No courses or no duration removes an entry, and 95 falls to
       // 90 and keeps its split mark.
       d.PlacesParSequence = 2;
     },
     Compositions({{2, 50, true, false}, {0, 60, false, false}, {1, 55, false, false},
                   {4, 0, false, false}, {1, 95, false, true}}),
     "2x30q, 1x30, 1x90d"},

    // Annual ranges (absences): Tuesday 2 September 1 h to Wednesday's end.
    {"absence de mardi à mercredi", Aucune, Absence(18, 47), "9-23"},
    {"absence dans une semaine du mercredi", MercrediPremier, Absence(18, 47), "49-63"},
    {"absence commencée un vendredi qui n'est plus ouvré",
     [](auto&, auto& d) { d.JoursOuvres = {true, true, true, true, false, false, false}; },
     Absence(68, 127), "56-63"},
    {"absence d'un vendredi qui n'est plus ouvré",
     [](auto&, auto& d) { d.JoursOuvres = {true, true, true, true, false, false, false}; },
     Absence(64, 79), "non"},
    // Within one day the end is at least the start.
    {"absence dans la séquence retirée", [](auto&, auto& d) { d.SequencesDebut = -1; },
     Absence(16, 17), "7-7"},
    {"absence finissant dans la séquence retirée", [](auto&, auto& d) { d.SequencesDebut = -1; },
     Absence(4, 16), "1-6"},
    {"absence après l'année", Aucune, Absence(400 * 16, 401 * 16), "non"},
    {"absence débordant l'année: jusqu'à son dernier jour", Aucune, Absence(18, 400 * 16),
     "9-2423"},

    // Course plans.
    {"plan: trois places en une", Aucune, Plan({.Place = 2, .Duree = 3}), "1 1 [1..10] AB"},
    {"plan: jour qui n'est plus ouvré",
     [](auto&, auto& d) { d.JoursOuvres = {true, true, true, true, false, false, false}; },
     Plan({.Place = 64}), "32 1 [1..10] AB"},
    {"plan: fin après la fin du jour", Aucune, Plan({.Place = 14, .Duree = 4}),
     "40 2 [1..10] AB"},
    {"plan: fils au-delà de son père", Aucune,
     Plan({.Place = 6, .Parente = TypeParenteCours::CoursFils, .PlanDureePere = 2}),
     "3 1 [1..10] AB"},
    {"plan: fils coupé à la fin de son père", Aucune,
     Plan({.Place = 2, .Duree = 4, .Parente = TypeParenteCours::CoursFils, .PlanDureePere = 2}),
     "1 1 [1..10] AB"},
    {"plan: fils d'un père non placé", Aucune,
     Plan({.Place = 2, .Parente = TypeParenteCours::CoursFils, .PlanPlacePere = 40,
           .PlanDureePere = 2}),
     "1 1 [] AB"},
    {"plan: semaine A un mercredi devient B", MercrediPremier,
     Plan({.Place = 32, .Domaine = Semaines({{1, 4}}), .Periode = TypeGenrePeriode::SemaineA}),
     "0 1 [2,4] B"},
    {"plan: semaine A un lundi reste A", MercrediPremier,
     Plan({.Place = 0, .Domaine = Semaines({{1, 4}}), .Periode = TypeGenrePeriode::SemaineA}),
     "24 1 [1,3,5] A"},
    {"plan: fils d'un père du mercredi", MercrediPremier,
     Plan({.Place = 0,
           .Domaine = Semaines({{1, 4}}),
           .Periode = TypeGenrePeriode::SemaineA,
           .Parente = TypeParenteCours::CoursFils,
           .PlacePere = 32,
           .PlanDureePere = 1}),
     "0 1 [2,4] B"},
    {"plan: remplacement, semaines à sa place", MercrediPremier,
     Plan({.Place = 32,
           .Domaine = Semaines({{1, 3}}),
           .Statut = TypeStatutCours::EnseignementRemplacement}),
     "0 1 [2..4] AB"},

    // Alternation when the week starts on Wednesday.
    {"semaine A un mercredi devient B", MercrediPremier,
     Periode(TypeGenrePeriode::SemaineA, Semaines({{1, 1}, {3, 3}}), 32), "B"},
    {"semaine A un lundi reste A", MercrediPremier,
     Periode(TypeGenrePeriode::SemaineA, Semaines({{1, 1}, {3, 3}}), 0), "A"},
    {"semaine B un vendredi devient A", MercrediPremier,
     Periode(TypeGenrePeriode::SemaineB, Semaines({{2, 2}}), 64), "A"},
    {"même premier jour: A reste A", Aucune,
     Periode(TypeGenrePeriode::SemaineA, Semaines({{1, 1}}), 32), "A"},
};

TEST(ConversionBase, FonctionsDeConversion) {
  for (const TCasConversion& c : KCas) {
    // The grids are built anew for each row, so what one row changes cannot reach the next.
    TypeGrilleConversion LAncienne = GrilleAncienne();
    TypeParametresGrilleConversion LDemande = DemandeHeure();
    c.Grilles(LAncienne, LDemande);
    // The dates bound the annual rows. 1 September to 30 June is 303 days, so the last place of
    // the year is 303 x 8 - 1 = 2423, where an absence that runs over is cut; one that starts on
    // day 400 is refused.
    const TAux LAux(TParametresSauvegardeConversion(LAncienne, EncoderDate(2025, 9, 1),
                                                    EncoderDate(2026, 6, 30)),
                    LDemande);
    // EXPECT lets the remaining rows run after a failure, and the row's name tells which one
    // failed.
    EXPECT_EQ(c.Calcul(LAux), c.Attendu) << c.Nom;
  }
}

// Wednesday 3 September a public holiday: an absence from it starts on
// Thursday; one ending on it ends on Tuesday.
TEST(ConversionBase, AbsenceEtJourFerie) {
  TParametresSauvegardeConversion LAncienne(GrilleAncienne(), EncoderDate(2025, 9, 1),
                                            EncoderDate(2026, 6, 30));
  // The holiday predicate receives whole day numbers, so the date is cast to the same type before
  // the comparison.
  const auto LFerie = static_cast<int64_t>(EncoderDate(2025, 9, 3));
  LAncienne.EstFerie = [LFerie](int64_t AJour) { return AJour == LFerie; };
  const TAux LAux(LAncienne, DemandeHeure());
  // From Wednesday's first place, 32, to Thursday's last, 63. Wednesday is skipped, which leaves
  // the whole of Thursday, new places 24 to 31.
  uint32_t d = 2 * 16, f = 3 * 16 + 15;
  // ASSERT because the two places below mean nothing if the range was refused.
  ASSERT_TRUE(LAux.ConvertirPlacesAbsence(d, f));
  EXPECT_EQ(d, 3u * 8);
  EXPECT_EQ(f, 3u * 8 + 7);
  // Both variables were overwritten by the conversion and must be set again. Tuesday 2 h to
  // Wednesday 2 h: the start becomes 8 + 2 = 10, and the end moves back to Tuesday's last place,
  // 15.
  d = 1 * 16 + 4, f = 2 * 16 + 3;
  ASSERT_TRUE(LAux.ConvertirPlacesAbsence(d, f));
  EXPECT_EQ(d, 1u * 8 + 2);
  EXPECT_EQ(f, 1u * 8 + 7);
  // The holiday alone: a start moved on to Thursday and an end moved back to Tuesday leave no day
  // between them, hence the refusal.
  d = 2 * 16, f = 2 * 16 + 15;
  EXPECT_FALSE(LAux.ConvertirPlacesAbsence(d, f));
}

TEST(ConversionBase, DecalageDuDebutDeJournee) {
  // Builds a time of day as a fraction of a day, the form the function takes for the old and new
  // starts.
  const auto Heure = [](int h, int m) { return TDateTime((h * 60 + m) * KMinute); };
  EXPECT_EQ(DecalageDebutJourneeConversion(Heure(8, 0), Heure(8, 0), 60), 0);
  // The new day starts an hour later: old times are one place earlier.
  EXPECT_EQ(DecalageDebutJourneeConversion(Heure(8, 0), Heure(9, 0), 60), -1);
  // The day now starts an hour earlier, so old times come 60 / 30 = 2 places later. The result is
  // in places of the length given last.
  EXPECT_EQ(DecalageDebutJourneeConversion(Heure(9, 0), Heure(8, 0), 30), 2);
}

// Message is an excerpt looked for inside the full error text, so the wording around it may change
// without breaking the row.
struct TCasDemande {
  const char* Nom;
  std::function<void(TypeParametresGrilleConversion&)> Changer;
  const char* Message;
};

const TCasDemande KDemandesRefusees[] = {
    {"aucune séquence", [](auto& d) { d.SequencesDebut = -5, d.SequencesFin = -3; },
     "au moins une séquence par jour (0)"},
    {"séquences négatives", [](auto& d) { d.SequencesDebut = -9; },
     "au moins une séquence par jour (-1)"},
    {"aucune place par séquence", [](auto& d) { d.PlacesParSequence = 0; },
     "au moins une place par séquence"},
    {"place de durée nulle", [](auto& d) { d.DureeSequence = DureeNulle; }, "au moins une minute"},
    {"place de moins d'une minute", [](auto& d) { d.PlacesParSequence = 200; },
     "au moins une minute"},
    {"durée négative", [](auto& d) { d.DureeSequence = TypeDuree(-1 * KMinute); },
     "au moins une minute"},
    {"durée qui n'est pas un nombre",
     [](auto& d) { d.DureeSequence = TypeDuree(std::numeric_limits<double>::quiet_NaN()); },
     "au moins une minute"},
    {"journée de plus de 24 h", [](auto& d) { d.DureeSequence = TypeDuree(4.0 / 24); },
     "vingt-quatre heures"},
    {"aucun jour ouvré", [](auto& d) { d.JoursOuvres = {}; }, "aucun jour ouvré"},
    {"premier jour 0", [](auto& d) { d.PremierJourSemaine = 0; }, "incorrect (0)"},
    {"premier jour 8", [](auto& d) { d.PremierJourSemaine = 8; }, "incorrect (8)"},
    {"rapport nul", [](auto& d) { d.RapportPourConversionDuree = 0; }, "nombre positif"},
    {"rapport négatif", [](auto& d) { d.RapportPourConversionDuree = -1; }, "nombre positif"},
    {"rapport qui n'est pas un nombre",
     [](auto& d) { d.RapportPourConversionDuree = std::numeric_limits<double>::quiet_NaN(); },
     "nombre positif"},
    {"rapport infini",
     [](auto& d) { d.RapportPourConversionDuree = std::numeric_limits<double>::infinity(); },
     "nombre positif"},
};

TEST(ConversionBase, DemandesRefusees) {
  for (const TCasDemande& c : KDemandesRefusees) {
    TypeParametresGrilleConversion d = DemandeHeure();
    c.Changer(d);
    try {
      // 8 is the number of sequences in the old day, to which the request's additions and removals
      // apply.
      VerifierParametresGrilleConversion(d, 8);
      // Reached only when nothing was thrown. It records the failure and lets the loop go on to
      // the next request.
      ADD_FAILURE() << c.Nom << ": acceptée";
    } catch (const EErreurGrilleConversion& e) {
      EXPECT_NE(VersUtf8(e.Message()).find(c.Message), std::string::npos)
          << c.Nom << ": " << VersUtf8(e.Message());
    }
  }
  // The functions refuse such a request too.
  TypeParametresGrilleConversion d = DemandeHeure();
  d.PlacesParSequence = 0;
  // The constructor itself must throw, so that no conversion object can exist with a grid of zero
  // places a sequence.
  EXPECT_THROW(TAux(TParametresSauvegardeConversion(GrilleAncienne(), EncoderDate(2025, 9, 1)), d),
               EErreurGrilleConversion);
  // The limits themselves are accepted: one sequence of 24 hours, and an
  // old day cut down to one sequence.
  d = DemandeHeure();
  // One sequence of 24 hours fills the day exactly: the limit is included.
  d.DureeSequence = TypeDuree(1.0);
  EXPECT_NO_THROW(VerifierParametresGrilleConversion(d, 1));
  d = DemandeHeure();
  // 8 - 4 - 3 = 1 sequence is left, the smallest day allowed.
  d.SequencesDebut = -4, d.SequencesFin = -3;
  EXPECT_NO_THROW(VerifierParametresGrilleConversion(d, 8));
}

}  // namespace
}  // namespace tessaron
