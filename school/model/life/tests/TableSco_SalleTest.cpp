// Rooms and sites: a new room's defaults, the protected principal site and
// empty room, the kinds of rooms and the members of groups of rooms, the
// walks up nested groups (which end on a cycle), travel times and the
// priorities of resources.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/life/tests/BaseGroupesSallesEssai.h"

namespace tessaron {

namespace table_sco_salle_test {

using namespace base_groupes_salles_essai;
using V = std::vector<uint32_t>;

// Gives each test a fresh base holding its initial rows. The members are initialised in the order
// they are declared, and the last three read Base, so Base has to stay first.
class SalleTest : public ::testing::Test {
 protected:
  TBaseGroupesSallesEssaiPossedee Base;
  TArticlesInitiauxGroupesSallesEssai I = CreerArticlesInitiauxGroupesSallesEssai(Base.get());
  TXiSalle* Salles = Base->Salles;
  TXiRelationSalles* Relations = Base->RelationsSalles;
};

TEST_F(SalleTest, SitesEtSallesProteges) {
  const uint32_t s = SalleEssai(Salles, u"B12");
  EXPECT_EQ(Salles->GetNumeroSite(s), I.SitePrincipal);
  EXPECT_EQ(Salles->Article(s).NombreDOccurences, 1);
  EXPECT_FALSE(Salles->EstSalleMultiple(s));
  // SalleEssai was given no site, so s landed on the principal one beside the empty room. The list
  // by site includes the empty room, while ListerSallesReelles leaves it out.
  EXPECT_EQ(Salles->ListerSallesDeSite(I.SitePrincipal), (V{I.SalleVide, s}));
  EXPECT_EQ(Salles->ListerSallesReelles(), (V{s}));

  TypeSalle LSansSite;
  Salles->InitialiserArticle(&LSansSite);
  LSansSite.Nom = u"B13";
  // Site 0 does not stand for "no site" here: it is refused like a number without a row, so a room
  // has to name an existing site.
  LSansSite.NumeroSite = 0;
  EXPECT_THROW(Salles->CreerArticle(LSansSite), EExceptionReferencementInvalide);
  EXPECT_THROW(SalleEssai(Salles, u"B12"), EExceptionCreationImpossible);
  // The label is new, so it is the second principal origin that is refused.
  EXPECT_THROW(SiteEssai(Base->Sites, u"Annexe", OCS_Pre_Principal), EExceptionCreationImpossible);

  const uint32_t LAnnexe = SiteEssai(Base->Sites, u"Annexe");
  EXPECT_EQ(Base->Sites->GetNumeroStd(OCS_Pre_Principal), I.SitePrincipal);
  EXPECT_FALSE(Base->Sites->PeutSupprimer(I.SitePrincipal));
  // The two protections differ: the principal site may be modified but not deleted, the empty room
  // neither.
  EXPECT_TRUE(Base->Sites->PeutModifier(I.SitePrincipal));
  EXPECT_TRUE(Base->Sites->PeutSupprimer(LAnnexe));
  EXPECT_FALSE(Salles->PeutModifier(I.SalleVide));
  EXPECT_FALSE(Salles->PeutSupprimer(I.SalleVide));
  EXPECT_TRUE(Salles->PeutSupprimer(s));

  // The group comes first and the member second. The empty room is refused in both places.
  EXPECT_THROW(MembreSalleEssai(Relations, I.SalleVide, s), EExceptionReferencementInvalide);
  EXPECT_THROW(MembreSalleEssai(Relations, s, I.SalleVide), EExceptionReferencementInvalide);
}

TEST_F(SalleTest, TrajetsDansLeSensStocke) {
  const uint32_t a = I.SitePrincipal;
  const uint32_t b = SiteEssai(Base->Sites, u"Annexe");
  TypeTrajetSite t;
  Base->Trajets->InitialiserArticle(&t);
  t.NumeroSiteA = a;
  t.NumeroSiteB = b;
  // Ten minutes, written as a fraction of a day of 1440 minutes.
  t.DureeTrajet = TypeDuree(10.0 / 1440);
  const uint32_t n = Base->Trajets->CreerArticle(t);
  EXPECT_EQ(Base->Trajets->ListerTrajetsDeSiteA(a), (V{n}));
  EXPECT_EQ(Base->Trajets->ListerTrajetsDeSiteB(b), (V{n}));
  // The row is stored from a to b, and asking for b as the starting site finds nothing: the
  // reverse journey is not deduced.
  EXPECT_EQ(Base->Trajets->ListerTrajetsDeSiteA(b), V{});
  EXPECT_THROW(Base->Trajets->CreerArticle(t), EExceptionCreationImpossible);
  // Changing the site also makes the pair new, so the refusal comes from the missing site and not
  // from the duplicate tested just above.
  t.NumeroSiteB = b + 10;
  EXPECT_THROW(Base->Trajets->CreerArticle(t), EExceptionReferencementInvalide);
}

// A building B holding a floor E (multiple, two occurrences) of simple rooms
// E1 and E2, and a simple room S; a multiple room M in no group.
class GroupesDeSallesTest : public SalleTest {
 protected:
  // These run after the initialisers of SalleTest, which set Salles. The optional third argument
  // is the number of occurrences: E and M get more than one and so become multiple rooms.
  uint32_t B = SalleEssai(Salles, u"B");
  uint32_t E = SalleEssai(Salles, u"E", 2);
  uint32_t E1 = SalleEssai(Salles, u"E1");
  uint32_t E2 = SalleEssai(Salles, u"E2", 1);
  uint32_t S = SalleEssai(Salles, u"S");
  uint32_t M = SalleEssai(Salles, u"M", 3);
  uint32_t Seule = SalleEssai(Salles, u"Seule");

  // The arguments are group, member and priority. E1 has the highest priority, 7, but sits two
  // levels below B, which lets the tests tell direct members from deeper ones.
  void SetUp() override {
    MembreSalleEssai(Relations, B, E, 5);
    MembreSalleEssai(Relations, B, S, 2);
    MembreSalleEssai(Relations, E, E1, 7);
    MembreSalleEssai(Relations, E, E2, 1);
  }
};

TEST_F(GroupesDeSallesTest, GenreSalle) {
  // The expected kinds add up as bits: 1 for a simple room, 2 for a multiple one, 4 when it is in
  // a group, 8 when that group is itself in a group. E1 gives 1 + 4 + 8 = 13 and E gives 2 + 4 =
  // 6. A number without a room gives 0.
  const struct {
    const char* Nom;
    uint32_t Salle;
    int32_t Genre;
  } LCas[] = {
      {"simple sans groupe", Seule, 1},
      {"simple dans un groupe", S, 5},
      {"simple dans un groupe de groupe", E1, 13},
      {"multiple sans groupe", M, 2},
      {"multiple dans un groupe", E, 6},
      {"pas une salle", 999, 0},
  };
  for (const auto& c : LCas) EXPECT_EQ(Relations->GenreSalle(c.Salle), c.Genre) << c.Nom;
}

TEST_F(GroupesDeSallesTest, MembresDuGroupe) {
  EXPECT_EQ(Relations->ListerSallesDuGroupe(B, CRelationsSallesSimples), (V{S}));
  EXPECT_EQ(Relations->ListerSallesDuGroupe(B, CRelationsSallesMultiples), (V{E}));
  // The walk goes down through E to reach E1 and E2, but E itself is left out because multiple
  // rooms were not asked for.
  EXPECT_EQ(Relations->ListerSallesDuGroupe(B, CRelationsSallesSimples | CRelationsSousGroupes),
            (V{E1, E2, S}));
  // S counts for 1 and E for its 2 occurrences. E1 and E2 are not added, as the subgroups flag is
  // absent.
  EXPECT_EQ(
      Relations->NombreOccurrencesDuGroupe(B, CRelationsSallesSimples | CRelationsSallesMultiples),
      3);
  EXPECT_EQ(Relations->PrioriteMaxDuGroupe(B), 5u) << "members one level down left out";
  EXPECT_EQ(Relations->PrioriteMaxDuGroupe(E), 7u);
  EXPECT_EQ(Relations->PrioriteMaxDuGroupe(Seule), 0u);
  EXPECT_EQ(Relations->ListerRelationsDeSalle(E1).size(), 1u);
  EXPECT_THROW(MembreSalleEssai(Relations, B, S), EExceptionCreationImpossible);
}

TEST_F(GroupesDeSallesTest, RemonteeDesGroupes) {
  EXPECT_EQ(Relations->ChercherGroupeDeSalle(E1), E);
  EXPECT_EQ(Relations->ChercherGroupeRacine(E1), B);
  EXPECT_EQ(Relations->SalleRacine(E1), B);
  // Without a group the two searches differ: ChercherGroupeRacine returns 0, SalleRacine falls
  // back on the room itself.
  EXPECT_EQ(Relations->ChercherGroupeRacine(Seule), 0u);
  EXPECT_EQ(Relations->SalleRacine(Seule), Seule);
  // A room counts as being in itself. Otherwise the test goes upward through as many levels as
  // needed, and not downward or sideways.
  EXPECT_TRUE(Relations->EstDansGroupe(E1, E1));
  EXPECT_TRUE(Relations->EstDansGroupe(E1, B));
  EXPECT_FALSE(Relations->EstDansGroupe(B, E1));
  EXPECT_FALSE(Relations->EstDansGroupe(S, E));
}

// Two rooms each in the other's group: every upward walk ends.
TEST_F(GroupesDeSallesTest, UnCycleArreteLesRemontees) {
  // Creating the relations does not refuse a cycle, so the walks have to stop by themselves.
  MembreSalleEssai(Relations, M, Seule);
  MembreSalleEssai(Relations, Seule, M);
  EXPECT_EQ(Relations->ChercherGroupeRacine(Seule), 0u);
  EXPECT_EQ(Relations->SalleRacine(Seule), Seule);
  // M is met before the walk closes on itself, so the cycle does not hide a true membership.
  EXPECT_TRUE(Relations->EstDansGroupe(Seule, M));
  EXPECT_FALSE(Relations->EstDansGroupe(Seule, B));
  // A cycle above the start: E1 goes up through E, B and E2 back to E.
  MembreSalleEssai(Relations, E2, B);
  // E1 is not on the loop and is not met again, so a walk that compared rooms with its starting
  // point alone would not end here.
  EXPECT_EQ(Relations->ChercherGroupeRacine(E1), 0u);
  EXPECT_FALSE(Relations->EstDansGroupe(E1, M));
}

TEST_F(GroupesDeSallesTest, PrioritesDesRessources) {
  TXiPrioriteRessourceGroupeDeSalles* p = Base->Priorites;
  const uint32_t LClasse = LigneEssaiGS(Base->Classes, u"6A");
  auto Priorite = [&](uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ARessource,
                      uint32_t APriorite) {
    TypePrioriteRessourceGroupeDeSalles r;
    p->InitialiserArticle(&r);
    r.NumeroGroupeDeSalles = AGroupe;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.PrioriteRessource = APriorite;
    return p->CreerArticle(r);
  };
  TypePrioriteRessourceGroupeDeSalles d;
  p->InitialiserArticle(&d);
  EXPECT_EQ(d.GenreRessource, TypeGenreRessource::Classe);
  const uint32_t a = Priorite(B, TypeGenreRessource::Classe, LClasse, 3);
  const uint32_t b = Priorite(B, TypeGenreRessource::Salle, S, 1);
  const uint32_t c = Priorite(E, TypeGenreRessource::Classe, LClasse, 1);
  EXPECT_EQ(p->ListerPrioritesDuGroupeDeSalles(B), (V{a, b})) << "by kind: classes before rooms";
  // Row a precedes c although its priority is 3 against 1, so the list does not go by rising
  // priority.
  EXPECT_EQ(p->ListerPrioritesDeRessource(LClasse, TypeGenreRessource::Classe), (V{a, c}));
  // The priority is not part of the unique key: 9 instead of 3 is still a duplicate for the same
  // group, kind and resource.
  EXPECT_THROW(Priorite(B, TypeGenreRessource::Classe, LClasse, 9), EExceptionCreationImpossible);
  EXPECT_THROW(Priorite(I.SalleVide, TypeGenreRessource::Salle, S, 1),
               EExceptionReferencementInvalide);
  EXPECT_THROW(Priorite(E, TypeGenreRessource::Classe, LClasse + 50, 1),
               EExceptionReferencementInvalide);
}

}  // namespace table_sco_salle_test

}  // namespace tessaron
