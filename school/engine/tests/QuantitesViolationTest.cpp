/*
 * Checks the quantities attached to timetable violations: how they are added, removed, compared
 * with a threshold and written as text. The diagnostic decides which part of a quantity record is
 * used, so most tests pass the same kind of record with different diagnostics and check what is
 * touched or ignored. The last two tests cover the equality of violation identities and the stored
 * arrangements of a father's sons.
 */
#include <gtest/gtest.h>

#include "school/engine/QuantitesViolation.h"

namespace tessaron {
namespace quantites_violation_test {

using Q = TypeQuantiteUtilisee;

// Builds a set with one bit per service: {1, 2} gives binary 110. A service number must be below
// 32, the width of the shifted value.
TypeQuantiteViolation Services(std::initializer_list<uint32_t> AServices) {
  TypeQuantiteViolation q;
  uint32_t s = 0;
  for (uint32_t i : AServices) s |= 1u << i;
  q.SetServicesOqp(s);
  return q;
}

TEST(QuantitesViolation, PlagesSeChevauchent) {
  struct Cas {
    uint32_t d1, l1, d2, l2;
    bool attendu;
  };
  // A range holds its start but not start + length: 10 with length 5 ends at 14, so it meets 14
  // but not 15. An empty range meets nothing. In the last two rows the end passes 32 bits: it must
  // not wrap round to place 0, yet 0xFFFFFFFE is still inside.
  const Cas cas[] = {
      {10, 5, 14, 1, true},
      {10, 5, 15, 3, false},
      {10, 0, 10, 3, false},
      {10, 3, 10, 0, false},
      {14, 1, 10, 5, true},
      {7, 3, 10, 2, false},
      {0xFFFFFFF0u, 0x20, 0, 4, false},
      {0xFFFFFFF0u, 0x20, 0xFFFFFFFEu, 1, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PlagesSeChevauchent(c.d1, c.l1, c.d2, c.l2), c.attendu)
        << c.d1 << " " << c.l1 << " " << c.d2 << " " << c.l2;
}

TEST(QuantitesViolation, QuantiteUtiliseeParDiagnostic) {
  struct Cas {
    int d;
    Q q;
  };
  // Diagnostics are given by number, mostly at both edges of each run, so inserting or moving a
  // value in the enumeration shows up here.
  const Cas cas[] = {{0, Q::Aucune},       {3, Q::Aucune},         {4, Q::Places},  {11, Q::Places},
                     {12, Q::DemiJours},   {13, Q::DemiJours},     {14, Q::Places}, {19, Q::Places},
                     {20, Q::Aucune},      {21, Q::Places},        {28, Q::Places}, {29, Q::Aucune},
                     {32, Q::Aucune},      {33, Q::Places},        {38, Q::Places}, {39, Q::Aucune},
                     {40, Q::ServicesOqp}, {41, Q::Aucune},        {45, Q::Places}, {46, Q::Aucune},
                     {48, Q::Places},      {54, Q::LimitesAuPlus}, {62, Q::Aucune}, {63, Q::Places},
                     {64, Q::Places},      {65, Q::Aucune},        {72, Q::Aucune}};
  for (const Cas& c : cas)
    EXPECT_EQ(QuantiteUtilisee(static_cast<TypeDiagnostic>(c.d)), c.q) << c.d;
}

TEST(QuantitesViolation, AjouterEtRetirerSelonLeDiagnostic) {
  // Places: one integer, the rest of the record untouched.
  TypeQuantiteViolation q, c;
  q.SetPlaces(3);
  // c also holds a half-day value of 4. Were it added under a diagnostic on places, q would read
  // 13 instead of 9.
  q.SetDemiJour(2, tdjSoir, 9);
  c.SetPlaces(2);
  c.SetDemiJour(2, tdjSoir, 4);
  AjouterQuantiteViolation(DiagMaximumHoraireRessourceJourneeAB, q, c);
  EXPECT_EQ(q.Places(), 5);
  EXPECT_EQ(q.DemiJour(2, tdjSoir), 9);
  RetirerQuantiteViolation(DiagMaximumHoraireRessourceJourneeAB, q, c);
  EXPECT_EQ(q.Places(), 3);

  // Half-days: every day's three totals.
  TypeQuantiteViolation h, hc;
  for (int j = 0; j < 7; ++j) {
    // Values differ by day and half-day, so a mixed-up index changes the totals.
    hc.SetDemiJour(j, tdjMatin, j);
    hc.SetDemiJour(j, tdjMidi, 1);
    hc.SetDemiJour(j, tdjSoir, 2 * j);
  }
  AjouterQuantiteViolation(DiagDemiJourneeTravaillee, h, hc);
  // Both diagnostics work on the half-days, so hc is counted twice: day 6 evening gives 12 + 12 =
  // 24. Removing it once must leave exactly hc.
  AjouterQuantiteViolation(DiagPlageHoraireGarantie, h, hc);
  EXPECT_EQ(h.DemiJour(6, tdjSoir), 24);
  EXPECT_EQ(h.DemiJour(3, tdjMidi), 2);
  RetirerQuantiteViolation(DiagDemiJourneeTravaillee, h, hc);
  EXPECT_EQ(h.Octets, hc.Octets);

  // Shortened days: every day's two totals.
  TypeQuantiteViolation l, lc;
  lc.SetLimiteAuPlus(6, tlpAuPlusTard, 1);
  lc.SetLimiteAuPlus(0, tlpAuPlusTot, 1);
  AjouterQuantiteViolation(DiagJoursEcourtesGarantis, l, lc);
  EXPECT_EQ(l.Octets, lc.Octets);
  RetirerQuantiteViolation(DiagJoursEcourtesGarantis, l, lc);
  // Comparing all the bytes with a fresh record shows that the removal leaves nothing behind.
  EXPECT_EQ(l.Octets, TypeQuantiteViolation{}.Octets);

  // Lunch services: a set.
  TypeQuantiteViolation s = Services({1, 2});
  AjouterQuantiteViolation(DiagDemiPensionPasDeService, s, Services({5}));
  EXPECT_EQ(s.ServicesOqp(), Services({1, 2, 5}).ServicesOqp());
  // Removal is a set difference, not a subtraction: {1, 2, 5} without {2, 5} leaves {1}.
  RetirerQuantiteViolation(DiagDemiPensionPasDeService, s, Services({2, 5}));
  EXPECT_EQ(s.ServicesOqp(), Services({1}).ServicesOqp());

  // No quantity: nothing changes.
  TypeQuantiteViolation n = q;
  // q and c both hold non-zero places and half-days, so an unwanted addition would be seen.
  AjouterQuantiteViolation(DiagOccupe, n, c);
  EXPECT_EQ(n.Octets, q.Octets);
}

TEST(QuantitesViolation, DeltaDansSeuilParFamille) {
  // Fills only the four values; the other fields of the record keep their defaults.
  auto Delta = [](std::array<int32_t, 4> v) {
    TypeDeltaSeuilViolation d;
    d.FVariante = v;
    return d;
  };
  struct Cas {
    TypeDiagnostic d;
    std::array<int32_t, 4> delta, seuil;
    bool attendu;
  };
  // The diagnostic sets how many of the four values are compared: one for the morning maximum, so
  // its 9s are ignored, two for DiagPlageHoraireGarantie, and the fourth still counts for
  // DiagDemiJourneeTravaillee. Equal to the threshold is within it, and one value above is enough
  // to fail.
  const Cas cas[] = {
      {DiagMaximumHoraireRessourceMatinAB, {2, 9, 9, 9}, {2, 0, 0, 0}, true},
      {DiagMaximumHoraireRessourceMatinAB, {3, 0, 0, 0}, {2, 0, 0, 0}, false},
      {DiagPoidsPedagogiquesMatinOuSoir, {3, 0, 0, 0}, {2, 0, 0, 0}, false},
      // Succession and peaks have no forced threshold.
      {DiagSuccessionMatiere, {3, 0, 0, 0}, {2, 0, 0, 0}, true},
      {DiagPicOccupation, {3, 0, 0, 0}, {2, 0, 0, 0}, true},
      {DiagPlageHoraireGarantie, {1, 1, 9, 9}, {1, 1, 0, 0}, true},
      {DiagPlageHoraireGarantie, {1, 2, 0, 0}, {1, 1, 0, 0}, false},
      {DiagJoursEcourtesGarantis, {2, 0, 0, 0}, {1, 0, 0, 0}, false},
      {DiagDemiJourneeTravaillee, {0, 0, 0, 1}, {0, 0, 0, 0}, false},
      {DiagDemiJourneeTravaillee, {-1, 0, 2, 0}, {0, 0, 2, 0}, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DeltaDansSeuil(c.d, Delta(c.delta), Delta(c.seuil)), c.attendu) << int(c.d);
}

TEST(QuantitesViolation, Textes) {
  TypeQuantiteViolation p;
  p.SetPlaces(-4);
  EXPECT_EQ(TexteQuantiteViolation(DiagOrdreHebdo, p), u"-4");
  EXPECT_EQ(TexteQuantiteViolation(DiagOccupe, p), u"");
  EXPECT_EQ(TexteQuantiteViolation(DiagDemiPensionPasDeService, Services({1})), u"[1]");
  // Service numbers follow one another without a separator, so 0 and 12 read 012.
  EXPECT_EQ(TexteQuantiteViolation(DiagDemiPensionPasDeService, Services({0, 12})), u"[012]");
  EXPECT_EQ(TexteQuantiteViolation(DiagDemiPensionPasDeService, Services({})), u"[]");
  TypeQuantiteViolation h;
  h.SetDemiJour(0, tdjMatin, 1);
  h.SetDemiJour(6, tdjSoir, 2);
  // Seven days, each written as morning.noon.evening and closed by a slash.
  EXPECT_EQ(TexteQuantiteViolation(DiagDemiJourneeTravaillee, h),
            u"1.0.0/0.0.0/0.0.0/0.0.0/0.0.0/0.0.0/0.0.2/");
  TypeQuantiteViolation l;
  l.SetLimiteAuPlus(1, tlpAuPlusTard, 1);
  // Each day gives the tdj-free pair of earliest then latest limits, so the value on day 1 reads
  // 0.1.
  EXPECT_EQ(TexteQuantiteViolation(DiagJoursEcourtesGarantis, l), u"0.0/0.1/0.0/0.0/0.0/0.0/0.0/");

  TypeDeltaSeuilViolation d;
  d.SetPlacesSupp(2);
  // Succession is written without an amount, whereas the hourly maximum appends it, sign included:
  // 2 when violated, -1 when respected.
  EXPECT_EQ(TexteDeltaSeuilViolation(DiagSuccessionMatiere, d), u"violé");
  EXPECT_EQ(TexteDeltaSeuilViolation(DiagMaximumHoraireMatiereSoirQ, d), u"violé2");
  d.FRespecte = true;
  d.SetPlacesSupp(-1);
  EXPECT_EQ(TexteDeltaSeuilViolation(DiagSuccessionMatiere, d), u"respecté");
  EXPECT_EQ(TexteDeltaSeuilViolation(DiagMaximumHoraireRessourceJourneeAB, d), u"respecté-1");

  const std::pair<TypePlageViolation, const char16_t*> plages[] = {
      {pvInvalide, u"BUG!"},
      {pvMatin, u"matin"},
      {pvSoir, u"soir"},
      {pvMatinOuSoir, u"joker"},
      {pvJournee, u"journée"},
      {pvSemaine, u"semaine"},
      {pvTransitoire, u"<transitoire>"},
      {static_cast<TypePlageViolation>(9), u"BUG!"}};
  for (const auto& [p, t] : plages) EXPECT_EQ(LibellePlageViolation(p), t);
}

TEST(QuantitesViolation, IdentitesEgalesChampParChamp) {
  TypeIdentiteViolation a;
  a.FGenreRessource = TypeGenreRessource::Salle;
  a.FNumeroRessource = 7;
  a.FDiagnostic = DiagPicOccupation;
  a.FPlage = pvJournee;
  EXPECT_TRUE(IdentitesViolationEgales(a, a));
  // Changes one field in a copy of a and compares it with a, so each call tests that field alone.
  const auto Change = [&](auto AModifier) {
    TypeIdentiteViolation b = a;
    AModifier(b);
    return IdentitesViolationEgales(a, b);
  };
  EXPECT_FALSE(Change([](auto& b) { b.FNumeroRessource = 8; }));
  EXPECT_FALSE(Change([](auto& b) { b.FDernierJour = 1; }));
  EXPECT_FALSE(Change([](auto& b) { b.FNumeroContrainteMatiere = 1; }));
  EXPECT_FALSE(Change([](auto& b) { b.FGenreRessource = TypeGenreRessource::Classe; }));
}

TEST(QuantitesViolation, MeilleuresDispositionsDesFils) {
  using D = TypeMeilleureDispositionsFilsVolatiles;
  const TypeAgencementPere a = {{12, 0, TypeGenrePeriode::SemaineA},
                                {13, 4, TypeGenrePeriode::SemaineQ}};
  EXPECT_EQ(D::TexteAgencement(a), u"; 12 p 0 SemaineA; 13 p 4 SemaineQ");
  EXPECT_EQ(D::TexteAgencement({}), u"");

  D d;
  // Sets up father 40 with 3 places on two lines, and each of the 6 cells starts with arrangement
  // a.
  D::Initialiser(d, 40, a, 3);
  EXPECT_TRUE(d.EstRenseignePour(40));
  ASSERT_EQ(d.DispositionsParPlaceEtSemaine[0].size(), 3u);
  EXPECT_EQ(d.DispositionsParPlaceEtSemaine[1], d.DispositionsParPlaceEtSemaine[0]);
  const TypeAgencementPere b = {{14, 1, TypeGenrePeriode::SemaineB}};
  // The place comes first, then the line.
  d.SetAgencement(2, 1, b);
  d.SetAgencement(0, 7, b);  // any line but 1 is line 0
  EXPECT_EQ(d.GetAgencement(2, 1), b);
  EXPECT_EQ(d.GetAgencement(2, 0), a);
  EXPECT_EQ(d.GetAgencement(0, 0), b);
  D e;
  // The source comes first. The copy must be independent, since e is still filled in after d is
  // emptied below.
  D::Copier(d, e);
  EXPECT_EQ(e.GetAgencement(2, 1), b);
  d.Vider();
  EXPECT_FALSE(d.EstRenseignePour(40));
  EXPECT_TRUE(d.DispositionsParPlaceEtSemaine[0].empty() &&
              d.DispositionsParPlaceEtSemaine[1].empty());
  EXPECT_TRUE(e.EstRenseignePour(40));
}

}  // namespace quantites_violation_test
}  // namespace tessaron
