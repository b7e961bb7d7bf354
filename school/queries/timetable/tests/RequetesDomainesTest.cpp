// The week-domain query: the weeks without worked day and their cache, the
// weeks of a calendar's periods, the closed weeks of calendars of any rank,
// the fortnight and idle periods, and the week-A / week-B domains after the
// year's dates move.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "school/queries/timetable/tests/BaseDomainesEssai.h"

namespace tessaron {

namespace requetes_domaines_test {

using namespace base_domaines_essai;

// Builds a domain from week numbers listed one by one, for sets with gaps; SemainesEssai serves
// for unbroken ranges. An empty list gives an empty domain.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}
// Every other week from ADebut to AFin.
TypeDomaine UneSurDeux(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  // AFin is included when it has the parity of ADebut: 44 to 52 gives 44, 46, 48, 50 and 52, while
  // 1 to 40 would stop at 39.
  for (int32_t s = ADebut; s <= AFin; s += 2) d.AjouterSemaine(s);
  return d;
}

using RequetesDomainesTest = TEssaiDomaines;

// The fixture's year: Monday 1 September 2025, 40 weeks, Monday to Friday.
TDateTime Jour(int32_t ADecalage) {
  // One day is 1.0 in a TDateTime, so offsets add directly. Week n starts at offset 7 * (n - 1):
  // 14 is the Monday of week 3, 18 its Friday, and 279 the Sunday of week 40.
  return DateEssai(2025, 9, 1) + double(ADecalage);
}

TEST_F(RequetesDomainesTest, LesSemainesSansJourTravaille) {
  struct TCas {
    const char* Nom;
    int32_t Premiere;  // days from the first week's Monday
    int32_t Derniere;
    std::vector<std::pair<int32_t, int32_t>> Feries;
    TypeDomaine Attendu;  // besides weeks 41..52
  };
  // A week is idle when none of its days from Monday to Friday is worked. Holidays on offsets 14
  // to 18 empty week 3, but 14 to 17 leave its Friday. A last date at 272, the Sunday of week 39,
  // loses week 40, whereas 274 still leaves a Monday and a Tuesday.
  const TCas LCas[] = {
      {"une semaine toute fériée", 0, 279, {{14, 18}}, Semaines({3})},
      {"un jour travaillé reste", 0, 279, {{14, 17}}, {}},
      {"férié le week-end seulement", 0, 279, {{19, 20}}, {}},
      {"première date un mercredi", 2, 279, {}, {}},
      {"première date un samedi", 5, 279, {}, Semaines({1})},
      {"dernière date un mardi", 0, 274, {}, {}},
      {"dernière date un dimanche", 0, 272, {}, Semaines({40})},
      // Days before the first week are skipped: only week 1's days clear.
      {"férié commencé avant la semaine 1", 0, 279, {{-3, 1}}, {}},
      {"férié avant la semaine 1 jusqu'à son vendredi", 0, 279, {{-10, 4}}, Semaines({1})},
      {"férié tout entier avant la semaine 1", 0, 279, {{-6, -1}, {-20, -8}}, {}},
      {"férié au-delà de l'année", 0, 279, {{400, 100000}}, {}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> LFeries;
    for (const auto& [d, f] : c.Feries) LFeries.push_back(AjouterJourFerie(Jour(d), Jour(f)));
    TypeDomaine LChomees;
    Domaines().CalculerDomaineSemainesChomees(Jour(c.Premiere), Jour(0), Jour(c.Derniere),
                                              Jour(279), LChomees);
    // Weeks 41 to 52 lie after the year and are idle in each case, so they are added here rather
    // than repeated in the table.
    EXPECT_EQ(LChomees.ToString(), (c.Attendu + SemainesEssai(41, 52)).ToString());
    // The holidays of a case are removed again, or they would empty weeks in the cases that
    // follow.
    for (uint32_t n : LFeries) Base->JoursFeries->Supprimer(n);
  }
}

TEST_F(RequetesDomainesTest, LeCacheDesSemainesSansJourTravaille) {
  // The return value tells whether there was a valid cache to drop. Nothing has been computed yet,
  // so it is false; the first read below fills the cache.
  EXPECT_FALSE(Domaines().InvaliderDomaineSemainesChomees());
  EXPECT_EQ(Domaines().DomaineSemainesChomees(), SemainesEssai(41, 52));
  EXPECT_EQ(Domaines().NombreSemainesNonChomees(SemainesEssai(1, 52)), 40);

  // A new holiday is not seen until the cache is invalidated.
  AjouterJourFerie(Jour(14), Jour(18));
  EXPECT_EQ(Domaines().DomaineSemainesChomees(), SemainesEssai(41, 52));
  EXPECT_TRUE(Domaines().InvaliderDomaineSemainesChomees());
  EXPECT_FALSE(Domaines().InvaliderDomaineSemainesChomees());
  EXPECT_EQ(Domaines().DomaineSemainesChomees(), Semaines({3}) + SemainesEssai(41, 52));
  // Weeks 1 to 5 less the idle week 3 leave 4.
  EXPECT_EQ(Domaines().NombreSemainesNonChomees(SemainesEssai(1, 5)), 4);

  AjouterJourFerie(Jour(21), Jour(25));
  TypeDomaine LAnciennes, LNouvelles;
  // Recalculating needs no prior invalidation. It hands back the cached weeks as the old ones,
  // still without week 4, and stores the new ones, which the next read returns.
  Domaines().RecalculerDomaineSemainesChomees(LAnciennes, LNouvelles);
  EXPECT_EQ(LAnciennes, Semaines({3}) + SemainesEssai(41, 52));
  EXPECT_EQ(LNouvelles, Semaines({3, 4}) + SemainesEssai(41, 52));
  EXPECT_EQ(Domaines().DomaineSemainesChomees(), LNouvelles);

  // Without a valid cache the old weeks are empty.
  Domaines().InvaliderDomaineSemainesChomees();
  Domaines().RecalculerDomaineSemainesChomees(LAnciennes, LNouvelles);
  EXPECT_TRUE(LAnciennes.EstVide());
  EXPECT_EQ(LNouvelles, Semaines({3, 4}) + SemainesEssai(41, 52));
}

TEST_F(RequetesDomainesTest, LesSemainesDesPeriodesRecouvrantes) {
  const uint32_t P1 = Periode(SemainesEssai(1, 13));
  const uint32_t P2 = Periode(SemainesEssai(14, 26));
  const uint32_t P3 = Periode(SemainesEssai(27, 40));
  const uint32_t LDeux = Calendrier(1, {P1, P2});
  const uint32_t LUne = Calendrier(2, {P3});
  const TypeDomaine LComplet = SemainesEssai(1, 52);
  // The case covering the whole school year depends on this range: periods that add up to weeks 1
  // to 40 are widened to the full 52.
  ASSERT_EQ(Annee().GetDomaineAnneeScolaire(), SemainesEssai(1, 40));
  struct TCas {
    const char* Nom;
    TypeDomaine D;
    uint32_t Calendrier;
    TypeDomaine Attendu;
  };
  // The result is the union of the calendar's periods that share a week with D, so weeks 13 and 14
  // bring in 1 to 26. A calendar with a single period gives the 52 weeks even if D lies outside
  // that period. Calendar 0 stands for no calendar and considers the periods of the whole base.
  const TCas LCas[] = {
      {"domaine vide", {}, LDeux, {}},
      {"une période touchée", Semaines({5}), LDeux, SemainesEssai(1, 13)},
      {"deux périodes touchées", Semaines({13, 14}), LDeux, SemainesEssai(1, 26)},
      {"aucune période du calendrier touchée", Semaines({30}), LDeux, {}},
      {"calendrier d'une seule période", Semaines({5}), LUne, LComplet},
      {"sans calendrier, l'année complète écartée", Semaines({5}), 0, SemainesEssai(1, 13)},
      {"sans calendrier, toute l'année scolaire couverte", Semaines({5, 20, 30}), 0, LComplet},
      {"calendrier sans période", Semaines({5}), Calendrier(3), {}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Week 52 is planted in the result to check that the call replaces it instead of adding to it.
    TypeDomaine r = Semaines({52});
    Domaines().DomainePeriodesRecouvrantes(c.D, c.Calendrier, r);
    EXPECT_EQ(r.ToString(), c.Attendu.ToString());
    TypeDomaine LOuvert;
    // With false, closed weeks are not taken out, so the open domain equals the domain of the
    // overlapping periods.
    Domaines().DomaineOuvertCalendrier(c.Calendrier, c.D, false, LOuvert);
    EXPECT_EQ(LOuvert, r);
  }
}

// A base may hold any number of calendars, of any ranks: the closed weeks of
// each rank are their own, an unknown rank has none.
TEST_F(RequetesDomainesTest, LesSemainesClotureesParRangDeCalendrier) {
  const uint32_t P1 = Periode(SemainesEssai(1, 20));
  const uint32_t P2 = Periode(SemainesEssai(21, 40));
  const uint32_t C1 = Calendrier(1, {P1, P2});
  const uint32_t C2 = Calendrier(2, {P1, P2});
  const uint32_t C3 = Calendrier(3, {P1, P2});
  // This rank is beyond the signed 32-bit range and far too large to serve as an array index, so
  // ranks must stay unsigned and be looked up by key.
  const uint32_t CGrand = Calendrier(4000000000u, {P1, P2});
  TRequetesDomaines& d = Domaines();
  d.SetDomaineClotures(1, Semaines({3, 30, 35}));
  d.SetDomaineClotures(2, Semaines({3, 30, 31}));
  d.SetDomaineClotures(3, Semaines({3, 30, 31, 32}));
  d.SetDomaineClotures(4000000000u, Semaines({3, 30, 40}));

  EXPECT_EQ(d.DomaineClotures(3), Semaines({3, 30, 31, 32}));
  EXPECT_TRUE(d.DomaineClotures(7).EstVide());
  // Calendar 0 has no closed weeks of its own. The open domain treats it differently further down,
  // where it removes the weeks common to the calendars: 3 and 30.
  EXPECT_TRUE(d.DomaineCloturesDeCalendrier(0).EstVide());
  EXPECT_EQ(d.DomaineCloturesDeCalendrier(C3), Semaines({3, 30, 31, 32}));

  // D meets both periods, which together cover the school year, so the domain before closures is
  // weeks 1 to 52 for each calendar. What the last check removes is therefore exactly the closed
  // weeks.
  const TypeDomaine D = SemainesEssai(1, 40);
  struct TCas {
    uint32_t Calendrier;
    TypeDomaine Clotures;
  };
  // Without calendar: the weeks closed in every calendar.
  const TCas LCas[] = {{C1, Semaines({3, 30, 35})},
                       {C2, Semaines({3, 30, 31})},
                       {C3, Semaines({3, 30, 31, 32})},
                       {CGrand, Semaines({3, 30, 40})},
                       {0, Semaines({3, 30})}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Calendrier);
    TypeDomaine LAvec, LSans;
    d.DomaineOuvertCalendrier(c.Calendrier, D, false, LAvec);
    d.DomaineOuvertCalendrier(c.Calendrier, D, true, LSans);
    EXPECT_EQ(LAvec, SemainesEssai(1, 52));
    EXPECT_EQ(LSans, SemainesEssai(1, 52) - c.Clotures);
  }

  // Saved, emptied and restored whole; an empty domain clears its rank.
  const TypeDomainesClotures LSauve = d.DomainesClotures();
  d.ViderDomainesClotures();
  EXPECT_TRUE(d.DomaineCloturesDeCalendrier(C3).EstVide());
  d.SetDomainesClotures(LSauve);
  EXPECT_EQ(d.DomaineCloturesDeCalendrier(C3), Semaines({3, 30, 31, 32}));
  d.SetDomaineClotures(3, TypeDomaine());
  EXPECT_TRUE(d.DomaineClotures(3).EstVide());
  // Setting an empty domain erases the entry of the rank instead of storing an empty one, so the
  // saved map holds no empty leftovers for it.
  EXPECT_EQ(d.DomainesClotures().count(3), 0u);
}

TEST_F(RequetesDomainesTest, LesPeriodesDeQuinzaineEtLesPeriodesChomees) {
  const TypeDomaine A = Annee().GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine B = Annee().GetDomaineFrequence(TypeFrequencePlace::QZ2);
  // The periods below are built on weeks 1 and 3 being in A and week 2 in B.
  ASSERT_TRUE(A.Contient(1) && B.Contient(2) && A.Contient(3));
  const uint32_t PA = Periode(Semaines({1, 3}));
  const uint32_t PB = Periode(Semaines({2}));
  const uint32_t PMixte = Periode(Semaines({1, 2}));
  const uint32_t LCal = Calendrier(1, {PA, PMixte});
  TRequetesDomaines& d = Domaines();

  // A period counts as a fortnight period when its weeks all lie in A or all lie in B. PMixte
  // takes one week from each and fails, and so does an absent period.
  EXPECT_TRUE(d.EstPeriodeDeQuinzaine(PA));
  EXPECT_TRUE(d.EstPeriodeDeQuinzaine(PB));
  EXPECT_FALSE(d.EstPeriodeDeQuinzaine(PMixte));
  EXPECT_FALSE(d.EstPeriodeDeQuinzaine(9999));
  TypeEnsembleCardinal LPeriodes;
  EXPECT_TRUE(d.PeriodesDeQuinzaine(LPeriodes, LCal));
  EXPECT_TRUE(LPeriodes.IsEqual({PA}));
  EXPECT_TRUE(d.PeriodesDeQuinzaine(LPeriodes, 0));
  EXPECT_TRUE(LPeriodes.IsEqual({PA, PB}));
  // The result tells whether a period was found, and the set is emptied even when it is false: PA
  // and PB from the call before must be gone.
  EXPECT_FALSE(d.PeriodesDeQuinzaine(LPeriodes, Calendrier(2, {PMixte})));
  EXPECT_EQ(LPeriodes.Count(), 0);
  TypeDomaine LQuinzaines;
  d.DomainePeriodesDeQuinzaine(0, LQuinzaines);
  EXPECT_EQ(LQuinzaines, Semaines({1, 2, 3}));
  d.DomainePeriodesDeQuinzaine(LCal, LQuinzaines);
  EXPECT_EQ(LQuinzaines, Semaines({1, 3}));

  // No invalidation follows, so this relies on the calls above not having cached the idle weeks; a
  // cached domain would not know that week 3 has become idle.
  AjouterJourFerie(Jour(14), Jour(18));
  const uint32_t LFeriee = Periode(Semaines({3}));
  const uint32_t LHorsAnnee = Periode(Semaines({41, 42}));
  const uint32_t LCal2 = Calendrier(3, {LFeriee, PMixte});
  EXPECT_TRUE(d.EstPeriodeChomee(LFeriee));
  EXPECT_TRUE(d.EstPeriodeChomee(LHorsAnnee));
  // PA holds weeks 1 and 3. Week 3 is now idle but week 1 is still worked, and one worked week is
  // enough.
  EXPECT_FALSE(d.EstPeriodeChomee(PA));
  EXPECT_FALSE(d.EstPeriodeChomee(9999));
  EXPECT_TRUE(d.PeriodesChomees(LPeriodes, 0));
  EXPECT_TRUE(LPeriodes.IsEqual({LFeriee, LHorsAnnee}));
  EXPECT_TRUE(d.PeriodesChomees(LPeriodes, LCal2));
  EXPECT_TRUE(LPeriodes.IsEqual({LFeriee}));
  EXPECT_FALSE(d.PeriodesChomees(LPeriodes, LCal));
}

TEST(RequetesDomainesQuinzainesTest, LesSemainesAEtBApresUnDecalageDeLAnnee) {
  const TypeDomaine LAnnee = SemainesEssai(1, 40);
  const TypeDomaine A = UneSurDeux(1, 39);
  const TypeDomaine B = UneSurDeux(2, 40);
  struct TCas {
    const char* Nom;
    int32_t s;
    TypeDomaine C, H, A, B, ModeleA, ModeleB;
    TypeDomaine AttenduA, AttenduB;
  };
  // A negative s adds weeks at the start: with -1 the old week 1 becomes week 2 and the letters
  // swap. The alternation then runs on to week 52, skipping idle weeks: with 43 idle, B has 42, A
  // takes 44 and B 45. In the last case week 1 is in A but not in the model, so week 3 goes to
  // neither fortnight and A starts at 5.
  const TCas LCas[] = {
      {"s = 0: restreint à H puis l'alternance continuée",
       0,
       {},
       LAnnee,
       A,
       B,
       A,
       B,
       UneSurDeux(1, 51),
       UneSurDeux(2, 52)},
      {"s = -2: deux semaines au début, l'ancienne semaine 1 en semaine 3",
       -2,
       {},
       LAnnee,
       A,
       B,
       A,
       B,
       UneSurDeux(1, 51),
       UneSurDeux(2, 52)},
      {"s = -1: l'alternance s'inverse",
       -1,
       {},
       LAnnee,
       A,
       B,
       A,
       B,
       UneSurDeux(2, 52),
       UneSurDeux(1, 51)},
      {"s = +1: les semaines reculent",
       1,
       {},
       LAnnee,
       A,
       B,
       A,
       B,
       UneSurDeux(2, 52),
       UneSurDeux(1, 51)},
      {"A vide",
       -1,
       {},
       LAnnee,
       {},
       B,
       {},
       B,
       Semaines({1}) + UneSurDeux(42, 52),
       UneSurDeux(3, 51)},
      {"B vide", 0, {}, LAnnee, A, {}, A, {}, A + UneSurDeux(42, 52), UneSurDeux(41, 51)},
      {"semaine 1 hors de H",
       0,
       {},
       SemainesEssai(2, 40),
       UneSurDeux(2, 40),
       UneSurDeux(3, 39),
       UneSurDeux(2, 40),
       UneSurDeux(3, 39),
       UneSurDeux(2, 52),
       UneSurDeux(1, 51)},
      {"une semaine sans jour travaillé ne prend pas de tour", 0, Semaines({43}), LAnnee, A, B, A,
       B, UneSurDeux(1, 41) + UneSurDeux(44, 52), UneSurDeux(2, 42) + UneSurDeux(45, 51)},
      {"modèle sans la première semaine A: rien d'ajouté au début",
       -2,
       {},
       LAnnee,
       A,
       B,
       UneSurDeux(3, 39),
       B,
       UneSurDeux(5, 51),
       UneSurDeux(4, 52)},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Both results start with week 52, which must disappear from the fortnight that does not own
    // it, for example B when it ends at 51.
    TypeDomaine LA = Semaines({52}), LB = Semaines({52});
    TRequetesDomaines::RecalculerQuinzaines(c.s, c.C, c.H, c.A, c.B, c.ModeleA, c.ModeleB, LA, LB);
    EXPECT_EQ(LA.ToString(), c.AttenduA.ToString());
    EXPECT_EQ(LB.ToString(), c.AttenduB.ToString());
  }
  // Shifts far beyond the year neither overflow nor add a week outside it.
  for (int32_t s : {-2147483647 - 1, 2147483647}) {
    TypeDomaine LA, LB;
    TRequetesDomaines::RecalculerQuinzaines(s, {}, LAnnee, A, B, A, B, LA, LB);
    // Here <= means inclusion. An empty result is accepted too, since such a shift may push the
    // old weeks right out of the year.
    EXPECT_TRUE(LA <= SemainesEssai(1, 52) && LB <= SemainesEssai(1, 52));
  }
}

}  // namespace requetes_domaines_test

}  // namespace tessaron
