// The cutting of a calendar as tables: trimesters and semesters over the
// working weeks and the country's counts, the weekly cut's holiday weeks,
// the test calendar's period descriptions, the renaming candidates, the dates
// snapped to grid weeks and the compatibility of an alternation with a
// period whose weeks move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/structure/PeriodeCalendrierDecoupage.h"

namespace tessaron {
namespace periode_calendrier_decoupage_test {

// Checks the pure cutting functions, which take weeks and counts and give back periods without a
// base or a service. Small helpers build week sets and yearly parameters, and most tests compare
// the result with literal weeks, labels, colours and counts. Refusals are checked by their
// message, since the same kind of refusal covers several causes. Two things are computed apart and
// must not be confused: the weeks a period covers and its numerator.
TypeDomaine De(int32_t a, int32_t b) {
  TypeDomaine d;
  d.AjouterIntervalle(a, b);
  return d;
}

// The last week and the number of weeks are separate inputs: the first bounds the working weeks,
// the second is what the numerators share out. Annee(60, 52) makes them differ on purpose.
TypeParametresDecoupage Annee(int32_t G, uint32_t N, const TypeDomaine& AFeriees = {}) {
  TypeParametresDecoupage p;
  p.DerniereSemaine = G;
  p.SemainesOuvrees = SemainesJusqua(G) - AFeriees;
  p.NombreSemaines = N;
  return p;
}

TEST(DecoupageTrimestres, DomainesEtNumerateurs) {
  struct TCas {
    const char* Nom;
    TypeParametresDecoupage Parametres;
    TypeDomaine D[3];
    uint32_t Numerateurs[3];
  };
  // The first two trimesters take 12 working weeks each and the third takes the rest: 30 weeks
  // give 12, 12 and 6. When that leaves too little, as with 20 weeks, each of the first two takes
  // 20 / 3 = 6 and the third 8. A holiday in week 5 stretches the first to week 13. Numerators
  // split the number of weeks evenly, the remainder going to the earliest: 37 gives 13, 12, 12 and
  // 52 gives 18, 17, 17.
  const TCas LCas[] = {
      {"36 semaines", Annee(36, 36), {De(1, 12), De(13, 24), De(25, 36)}, {12, 12, 12}},
      {"37 semaines", Annee(37, 37), {De(1, 12), De(13, 24), De(25, 37)}, {13, 12, 12}},
      {"30 semaines", Annee(30, 30), {De(1, 12), De(13, 24), De(25, 30)}, {10, 10, 10}},
      {"20 semaines, moins que 12 + 12",
       Annee(20, 20),
       {De(1, 6), De(7, 12), De(13, 20)},
       {7, 7, 6}},
      {"une semaine fériée au 1er trimestre",
       Annee(36, 36, De(5, 5)),
       {De(1, 13), De(14, 25), De(26, 36)},
       {12, 12, 12}},
      {"une année au-delà de 52 semaines",
       Annee(60, 52),
       {De(1, 12), De(13, 24), De(25, 52)},
       {18, 17, 17}},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const TypeDecoupageTrimestres d = DecouperEnTrimestres(k.Parametres);
    // An assertion, not an expectation, because the loop below indexes three entries.
    ASSERT_EQ(d.Trimestres.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      // Compared as text so that a failure prints the weeks of both sides.
      EXPECT_EQ(d.Trimestres[size_t(i)].Domaine.ToString(), k.D[i].ToString()) << i;
      EXPECT_EQ(d.Trimestres[size_t(i)].Numerateur, k.Numerateurs[i]) << i;
    }
  }
}

TEST(DecoupageTrimestres, LibellesCouleursEtPaires) {
  const TypeDecoupageTrimestres d = DecouperEnTrimestres(Annee(36, 36));
  EXPECT_EQ(d.Trimestres[0].Libelle, u"Trimestre 1");
  EXPECT_EQ(d.Trimestres[0].LibelleRacine, u"Trimestre 1");
  EXPECT_EQ(d.Trimestres[2].Abreviation, u"T3");
  EXPECT_EQ(d.Trimestres[1].Code, u"T2");
  EXPECT_EQ(d.Trimestres[1].OrigineAlternance, OCA_PreSiTrim_T2);
  EXPECT_EQ(d.Trimestres[0].Couleur, 0x00FF00);
  EXPECT_EQ(d.Trimestres[1].Couleur, 0xCC66FF);
  EXPECT_EQ(d.Trimestres[2].Couleur, 0xFF9933);
  ASSERT_EQ(d.Paires.size(), 3u);
  // The middle pair joins the first and third trimesters, so its domain has a hole from week 13 to
  // 24 and its numerator is 12 + 12 = 24.
  EXPECT_EQ(d.Paires[1].Code, u"T13");
  EXPECT_EQ(d.Paires[1].Origine, OCA_PreSiTrim_T13);
  EXPECT_EQ(d.Paires[1].Domaine, De(1, 12) + De(25, 36));
  EXPECT_EQ(d.Paires[1].Numerateur, 24u);
}

// The holiday in week 3 moves the first semester's end to week 19, but the numerators ignore it:
// 37 weeks are shared as 19 and 18, the odd one going to the first.
TEST(DecoupageSemestres, DomainesEtNumerateurs) {
  const auto s = DecouperEnSemestres(Annee(37, 37, De(3, 3)));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].Domaine, De(1, 19));  // 18 working weeks
  EXPECT_EQ(s[1].Domaine, De(20, 37));
  EXPECT_EQ(s[0].Numerateur, 19u);
  EXPECT_EQ(s[1].Numerateur, 18u);
  EXPECT_EQ(s[1].Libelle, u"Semestre 2");
  EXPECT_EQ(s[0].Couleur, 0xFFCCFF);
  EXPECT_EQ(s[1].Couleur, 0xFFFFCC);
  // Fewer working weeks than the default: half each.
  EXPECT_EQ(DecouperEnSemestres(Annee(10, 10))[0].Domaine, De(1, 5));
}

TEST(Decoupage, SemainesInsuffisantes) {
  // Five weeks less the holidays 1 to 3 leave two working weeks, one short of three trimesters.
  // The working weeks decide, not the length of the year.
  EXPECT_EQ(essai::Refus([] { DecouperEnTrimestres(Annee(5, 5, De(1, 3))); }),
            "Nombre de semaines insuffisantes pour un découpage en trimestre");
  EXPECT_EQ(essai::Refus([] { DecouperEnSemestres(Annee(1, 1)); }),
            "Nombre de semaines insuffisantes pour un découpage en semestre");
  EXPECT_EQ(essai::Refus([] { DecouperEnSemaines(1, De(1, 1), {}, {}, 1, 2); }),
            "Nombre de semaines insuffisantes pour un découpage hebdomadaire");
  // The callers can rely on the exception's type as well as on its text.
  EXPECT_THROW(DecouperEnTrimestres(Annee(2, 2)), EArgumentInvalide);
}

TEST(DecoupageHebdomadaire, SemainesFerieesEtCouleursDesFrequences) {
  // Week 3 is left out of the working weeks. Weeks 1 and 2 each belong to one of the two
  // frequencies, coloured 111 and 222, and week 4 works but belongs to neither.
  const auto s = DecouperEnSemaines(4, De(1, 2) + De(4, 4), De(1, 1), De(2, 2), 111, 222);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].Libelle, u"Semaine 1");
  EXPECT_EQ(s[0].Abreviation, u"1");
  EXPECT_EQ(s[0].LibelleRacine, u"1");
  EXPECT_EQ(s[0].Code, u"1");
  EXPECT_EQ(s[0].Numerateur, 1u);
  EXPECT_EQ(s[0].Couleur, 111);
  EXPECT_EQ(s[1].Couleur, 222);
  EXPECT_EQ(s[2].Libelle, u"Semaine fériée 3");
  EXPECT_EQ(s[2].Abreviation, u"F");
  EXPECT_EQ(s[2].LibelleRacine, u"F");
  // The code keeps the week number although the abbreviation does not, so two holiday weeks still
  // have distinct codes.
  EXPECT_EQ(s[2].Code, u"F3");
  EXPECT_EQ(s[2].Numerateur, 0u);
  EXPECT_EQ(s[2].Couleur, 255);
  // A working week outside both frequencies gets the same colour as a holiday week, so the colour
  // alone does not tell them apart.
  EXPECT_EQ(s[3].Couleur, 255);
  EXPECT_EQ(s[3].Domaine, De(4, 4));
  EXPECT_EQ(s[3].OriginePeriode, OCPC_Expl_Hebdo);
  // Within the week sets' capacity.
  EXPECT_EQ(DecouperEnSemaines(60, De(1, 52), {}, {}, 0, 0).size(), 52u);
}

TEST(CalendrierTest, SixPeriodesEtTroisErreurs) {
  const auto s = SpecsCalendrierTest();
  ASSERT_EQ(s.size(), 6u);
  const auto d = DomainesDesSpecs(s, 40);
  // The last period runs to the end of the year it is given, here week 40, so its domain depends
  // on the second argument.
  EXPECT_EQ(d[5], De(21, 40));
  EXPECT_EQ(s[3].LibellePeriode, u"TestPatho1");
  EXPECT_EQ(d[3], De(13, 14));
  EXPECT_TRUE(s[1].CodeAlternance.empty());
  EXPECT_EQ(s[0].CodeAlternance, u"N1");
  EXPECT_EQ(essai::Refus([&] { DomainesDesSpecs(s, 10); }),
            "Un des domaines de périodes dépasse la fin d'année");
  // Each faulty list is a fresh copy of the good one with a single domain changed, so only one
  // rule is broken at a time.
  std::vector<TypeSpecPeriode> LRecouvrement = s;
  LRecouvrement[2].DomainePeriode = De(11, 12);
  EXPECT_EQ(essai::Refus([&] { DomainesDesSpecs(LRecouvrement, 52); }),
            "Recouvrement des domaines de périodes");
  std::vector<TypeSpecPeriode> LTrou = s;
  // The last period starts at week 21, so ending the fifth at 19 leaves week 20 without a period.
  LTrou[4].DomainePeriode = De(15, 19);
  EXPECT_EQ(essai::Refus([&] { DomainesDesSpecs(LTrou, 52); }), "Périodes non exhaustives");
}

TEST(Renommage, VingtDeuxLettresDansLOrdre) {
  // A code of two characters gets the letter added at its end, while one of three has its first
  // character replaced, T12 giving U12. Both ways the candidates stay at three characters. The
  // order begins at U and reaches A only at index 6.
  const auto c = CandidatsRenommage(u"T1");
  ASSERT_EQ(c.size(), 22u);
  EXPECT_EQ(c.front(), u"T1U");
  EXPECT_EQ(c[6], u"T1A");
  EXPECT_EQ(c.back(), u"T1R");
  const auto l = CandidatsRenommage(u"T12");
  EXPECT_EQ(l.front(), u"U12");
  EXPECT_EQ(l.back(), u"R12");
}

TEST(DatesCalees, SurLePremierJourDeLaSemaineDeLaGrille) {
  const double LMercredi = EncoderDate(2024, 9, 4), LMercrediFin = EncoderDate(2025, 6, 25);
  // Guards the cases below: Wednesday is 4 when days are counted from Sunday as 1, so a first day
  // of 2 means Monday.
  ASSERT_EQ(JourDeLaSemaine(LMercredi), 4);
  struct TCas {
    int32_t PremierJour;
    double Premiere, Derniere;
  };
  const TCas LCas[] = {{2, EncoderDate(2024, 9, 2), EncoderDate(2025, 6, 29)},
                       {1, EncoderDate(2024, 9, 1), EncoderDate(2025, 6, 29)}};
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.PremierJour);
    // The half day puts the start at noon. The expected values are whole days, so the snapping
    // must drop the time as well as move the date.
    TDateTime p(LMercredi + 0.5), d(LMercrediFin);
    CalerDatesSurSemaines(p, d, k.PremierJour);
    EXPECT_EQ(p.Valeur, k.Premiere);
    EXPECT_EQ(d.Valeur, k.Derniere);
  }
}

TEST(Compatibilite, ParCourantsEtBordsDesSemaines) {
  struct TCas {
    const char* Nom;
    TypeDomaine O, D, U;
    bool Compatible;
  };
  // Each run of weeks in the third set is judged at its two edges and at the weeks just outside
  // them: each must be in both of the first two sets or in neither. With 5-8, 5-7 and 5-8, week 8
  // is in the first set alone, so the answer is false. With 5-8, 5-9 and 1-10, weeks 1 and 10 are
  // in neither, so it is true. One faulty run is enough to refuse, as the last case shows.
  const TCas LCas[] = {
      {"couverture plus large, bords hors des deux", De(5, 8), De(5, 9), De(1, 10), true},
      {"dernier bord dans la seule nouvelle", De(5, 8), De(5, 9), De(5, 9), false},
      {"nouvelles semaines hors couverture", De(5, 8), De(5, 9), De(5, 8), false},
      {"dernier bord dans la seule ancienne", De(5, 8), De(5, 7), De(5, 8), false},
      {"bords dans les deux, voisins hors des deux", De(5, 8), De(5, 8), De(1, 8), true},
      {"voisin du premier bord dans la seule ancienne", De(3, 8), De(5, 8), De(5, 8), false},
      {"deux courants, le second fautif", De(5, 8), De(5, 7), De(1, 2) + De(5, 8), false},
  };
  // The case name is printed on failure because the loop has no trace of its own.
  for (const TCas& k : LCas) EXPECT_EQ(AlternanceCompatible(k.O, k.D, k.U), k.Compatible) << k.Nom;
}

}  // namespace periode_calendrier_decoupage_test
}  // namespace tessaron
