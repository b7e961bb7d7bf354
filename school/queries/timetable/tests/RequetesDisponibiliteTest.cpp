// Tests of the week grid of a resource, of the resource carrying the
// availabilities and of the constraint record of a resource.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "school/queries/timetable/tests/BaseDisponibilitesEssai.h"

namespace tessaron {

namespace requetes_disponibilite_test {

using base_disponibilites_essai::SemainesEssai;
using G = TypeGenreRessource;
using P = TypeGenrePeriode;

// Fixture for the tests that need records in Base. The inherited builders (Classe, Professeur,
// CoursA, Relier, Disponibilite) fill the tables, and Grilles then computes the two week grids of
// one resource: grid 0 stands for the weeks A, grid 1 for the weeks B. A cell packs a course
// number or a count in its low 24 bits and the availability flags in the bits above, so a test can
// compare a cell with one OR of a course and its marks.
class RequetesDisponibiliteTest : public base_disponibilites_essai::TEssaiDisponibilites {
 protected:
  // Stores a manual cancellation of ACours over the weeks of ADomaine and returns the result of
  // the creation. The record is initialised by its table first, so the fields not set here hold
  // the table's initial values rather than leftovers of the stack.
  uint32_t Annuler(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeAnnulationCours r;
    Base->Annulations->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreCauseAnnulation = cacManuelle;
    r.DomaineAnnulation = ADomaine;
    return Base->Annulations->CreerArticle(r);
  }
  // The weeks A and B of the year.
  TypeDomaine SemainesA() const { return Annee().GetDomaineFrequence(TypeFrequencePlace::QZ1); }
  TypeDomaine SemainesB() const { return Annee().GetDomaineFrequence(TypeFrequencePlace::QZ2); }
};

// --- Cells and grids.

TEST(CelluleKIVTest, UneValeurGardeLesFlagsEtNeLesAtteintJamais) {
  // The value is cut to 24 bits before it enters the cell. 0x01000005 leaves 5, 0xFFFFFFFF leaves
  // 0x00FFFFFF, which is KValeurPlusieursCoursKIV, and that constant plus one wraps to 0 while the
  // flag of the cell stays.
  const struct {
    uint32_t Cellule, Valeur, Attendu;
  } LCas[] = {
      {0, 12, 12},
      {KFlagVoeuKIV | 7, 12, KFlagVoeuKIV | 12},
      {KFlagIndisponibiliteDureKIV | KFlagPrioriteQuinzaineKIV, 0x01000005u,
       KFlagIndisponibiliteDureKIV | KFlagPrioriteQuinzaineKIV | 5},
      {0, 0xFFFFFFFFu, KValeurPlusieursCoursKIV},
      {KFlagPriorite1KIV, KValeurPlusieursCoursKIV + 1, KFlagPriorite1KIV},
  };
  for (const auto& c : LCas) {
    uint32_t x = c.Cellule;
    DefinirValeurCelluleKIV(x, c.Valeur);
    EXPECT_EQ(x, c.Attendu) << std::hex << c.Cellule << " " << c.Valeur;
    EXPECT_EQ(ValeurCelluleKIV(x), c.Attendu & 0x00FFFFFFu);
    // Compared with the cell before the write, not after it: the flag part, bits 24 to 30, must
    // come through unchanged whatever value was given.
    EXPECT_EQ(FlagsCelluleKIV(x), c.Cellule & 0x7F000000u);
  }
}

// The five genres and the two fortnight flags occupy bits 24 to 30, one bit apiece, just above the
// 24 bits of the value. Moving one of them would make it collide with another flag or with a
// course number.
TEST(CelluleKIVTest, LesBitsDesGenresDeDisponibilite) {
  EXPECT_EQ(KFlagPrioriteQuinzaineKIV, 1u << 24);
  EXPECT_EQ(KFlagVoeuIndispoQuinzaineKIV, 1u << 27);
  // A genre outside the known ones, here 5 and 200, gives 0, so combining its flag into a cell
  // changes nothing.
  const std::pair<TypeGenreDisponibilite, uint32_t> LCas[] = {{GD_Voeu, 1u << 28},
                                                              {GD_IndisponibiliteSouple, 1u << 29},
                                                              {GD_IndisponibiliteDure, 1u << 30},
                                                              {GD_Priorite1, 1u << 26},
                                                              {GD_Priorite2, 1u << 25},
                                                              {TypeGenreDisponibilite(5), 0u},
                                                              {TypeGenreDisponibilite(200), 0u}};
  for (const auto& [g, f] : LCas) EXPECT_EQ(FlagDeGenreDisponibiliteKIV(g), f) << int(g);
}

TEST_F(RequetesDisponibiliteTest,
       LesGrillesSontDimensionneesALaSemaineEtVideesSansChangerDeTaille) {
  TypeGrillesKIVRessource g;
  // Grid 1 starts with the wrong size and with nines in it, grid 0 starts empty. Both must end as
  // 40 zeros, so sizing has to overwrite old content as well as extend the vector.
  g[1].assign(3, 9u);
  Calcul().DimensionnerGrilles(g);
  ASSERT_EQ(Grille().GetPlacesParSemaine(), 40u);
  for (const TypeSimpleKIVRessource& x : g) EXPECT_EQ(x, TypeSimpleKIVRessource(40, 0u));
  g[0][5] = 7;
  g[1][39] = KFlagVoeuKIV;
  // Emptying takes away values and flags alike but keeps the 40 places, so the grids can be filled
  // again without being sized again.
  TRequetesCalculDisponibilite::ViderGrilles(g);
  for (const TypeSimpleKIVRessource& x : g) EXPECT_EQ(x, TypeSimpleKIVRessource(40, 0u));
}

// --- Courses in the grid.

TEST_F(RequetesDisponibiliteTest,
       LeCoursLuEnDernierGardeLaPlaceEtUnCoursLieDifferentLaRendMultiple) {
  const uint32_t c = Classe(), p = Partie(c);
  // k1 and k2 share place 5 but not their weeks: 1 to 10 for one, 11 to 20 for the other. A grid
  // covers its whole domain at once, so both still meet in the same cell when weeks 1 to 20 are
  // read.
  const uint32_t k1 = CoursA(5), k2 = CoursA(5), k3 = CoursA(9);
  Relier(k1, G::Classe, c, SemainesEssai(1, 10));
  Relier(k2, G::Classe, c, SemainesEssai(11, 20));
  Relier(k3, G::PartieDivision, p);
  const uint32_t k4 = CoursA(5);
  Relier(k4, G::PartieDivision, p);
  // The part alone.
  TypeGrillesKIVRessource g = Grilles(G::PartieDivision, p);
  // A part reads its class as a container, which holds k1 and k2 at place 5.
  EXPECT_EQ(g[0][9], k3);
  // The part's own course k4 also sits at place 5. It differs from the class's courses there, so
  // the cell gives up the number and holds the marker for several courses.
  EXPECT_EQ(g[0][5], KValeurPlusieursCoursKIV);
  // The class alone over weeks 1 to 20 without its part's course at 5.
  g = Grilles(G::Classe, c, SemainesEssai(1, 20));
  // The link also works downwards: the class reads the course of its part, and k4 against k1 and
  // k2 makes the place multiple again.
  EXPECT_EQ(g[0][5], KValeurPlusieursCoursKIV);
  EXPECT_EQ(g[1][9], k3);
  // Only the class's two courses at 5 in weeks where the part is absent.
  Base->RelationsCours->Supprimer(Base->RelationsCours->ChercherRelation(k4, G::PartieDivision, p));
  g = Grilles(G::Classe, c, SemainesEssai(1, 20));
  // With k4 unlinked, the two courses left at place 5 both belong to the class itself. Courses of
  // the same resource replace one another instead of giving the multiple marker, so k2, read after
  // k1, stays.
  EXPECT_EQ(g[0][5], k2);
  EXPECT_EQ(g[1][5], k2);
}

TEST_F(RequetesDisponibiliteTest, UneSalleMultipleCompteSesCoursEtAjouteCeuxDeSesSalles) {
  // The room m is created with an occurrence count of 3 and becomes the group of s1 and s2. For
  // such a room the cell value is a number of courses, not the number of a course.
  const uint32_t m = Salle(3), s1 = Salle(), s2 = Salle();
  SalleDansGroupe(m, s1);
  SalleDansGroupe(m, s2);
  Relier(CoursA(2), G::Salle, m);
  Relier(CoursA(2), G::Salle, m);
  Relier(CoursA(2), G::Salle, s1);
  const uint32_t k = CoursA(7);
  Relier(k, G::Salle, s2);
  const TypeGrillesKIVRessource g = Grilles(G::Salle, m);
  // Two courses are linked to m itself and one to its member s1, all at place 2, hence 2 + 1 = 3.
  EXPECT_EQ(g[0][2], 3u);
  EXPECT_EQ(g[1][2], 3u);
  EXPECT_EQ(g[0][7], 1u) << "a member's course is counted, not numbered";
  // A simple room of the group gives its course's number.
  EXPECT_EQ(Grilles(G::Salle, s2)[0][7], k);
}

TEST_F(RequetesDisponibiliteTest, LaPeriodeChoisitLesGrilles) {
  // A and B tell whether the course must appear in grid 0 and in grid 1. SemaineQ behaves like
  // SemaineAB here: it fills both grids.
  const struct {
    P Periode;
    bool A, B;
  } LCas[] = {{P::SemaineA, true, false},
              {P::SemaineB, false, true},
              {P::SemaineAB, true, true},
              {P::SemaineQ, true, true}};
  for (const auto& c : LCas) {
    // A new teacher for each case keeps the courses of the earlier periods out of the grids being
    // checked.
    const uint32_t t = Professeur();
    const uint32_t k = CoursA(11, c.Periode);
    Relier(k, G::Professeur, t);
    const TypeGrillesKIVRessource g = Grilles(G::Professeur, t);
    EXPECT_EQ(g[0][11], c.A ? k : 0u) << int(c.Periode);
    EXPECT_EQ(g[1][11], c.B ? k : 0u) << int(c.Periode);
  }
}

TEST_F(RequetesDisponibiliteTest, UnCoursEstCoupeAuBoutDeLaSemaineEtUnCoursHorsSemaineIgnore) {
  const uint32_t t = Professeur();
  // The week has places 0 to 39. k1 would run from 38 to 42 and is cut after 39, k2 starts at 40
  // and marks nothing, and k3 fits entirely at 3 and 4.
  const uint32_t k1 = CoursA(38, P::SemaineAB, 5), k2 = CoursA(40, P::SemaineAB, 1),
                 k3 = CoursA(3, P::SemaineAB, 2);
  for (uint32_t k : {k1, k2, k3}) Relier(k, G::Professeur, t);
  const TypeGrillesKIVRessource g = Grilles(G::Professeur, t);
  // The size is asserted first because the checks below index up to place 39, and because an
  // overlong course must not have made the grid grow.
  ASSERT_EQ(g[0].size(), 40u);
  EXPECT_EQ(g[0][38], k1);
  EXPECT_EQ(g[0][39], k1);
  EXPECT_EQ(g[0][3], k3);
  EXPECT_EQ(g[0][4], k3);
  EXPECT_EQ(g[0][5], 0u);
  // Grids the caller sized short are written only within their ends.
  TypeGrillesKIVRessource LCourtes;
  // Grid 0 ends at place 3 and grid 1 at place 38, so k3 keeps one of its two places in grid 0 and
  // k1 one of its places in grid 1. The computation works on the sizes it receives and does not
  // resize them.
  LCourtes[0].assign(4, 0u);
  LCourtes[1].assign(39, 0u);
  Calcul().CalculerDisponibilites(TypeDateEffet{}, G::Professeur, t, false, SemainesEssai(1, 40),
                                  false, LCourtes);
  EXPECT_EQ(LCourtes[0], (TypeSimpleKIVRessource{0, 0, 0, k3}));
  EXPECT_EQ(LCourtes[1][38], k1);
}

TEST_F(RequetesDisponibiliteTest, UnPereNeMarqueRienEtSonFilsMarqueSaPlace) {
  const uint32_t t = Professeur();
  const uint32_t f = CreerCours([](TypeCours& c) {
    c.Place = 8;
    c.Parente = TypeParenteCours::CoursPere;
  });
  const uint32_t s = CreerCours([&](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = f;
    // The place of a child course counts from the place of its parent: 8 + 2 = 10, which is the
    // cell checked below.
    c.Place = 2;
  });
  Relier(f, G::Professeur, t);
  Relier(s, G::Professeur, t);
  const TypeGrillesKIVRessource g = Grilles(G::Professeur, t);
  // The parent is linked to the teacher as well, yet its own place stays empty. A parent that
  // marked its place would show the teacher as busy at 8.
  EXPECT_EQ(g[0][8], 0u);
  EXPECT_EQ(g[0][10], s);
}

TEST_F(RequetesDisponibiliteTest, LesAnnulationsEtLesCoursDeRemplacement) {
  const uint32_t t = Professeur();
  const uint32_t LAnnule = CoursA(1), LRemplacement = CreerCours([](TypeCours&c) {
                                        c.Place = 2;
                                        c.StatutCours = TypeStatutCours::EnseignementRemplacement;
                                      });
  const uint32_t LConseil = CreerCours([](TypeCours& c) {
    c.Place = 3;
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
  });
  for (uint32_t k : {LAnnule, LRemplacement, LConseil}) Relier(k, G::Professeur, t);
  // The cancellation covers week 7 alone, so the outcome depends on whether the domain that is
  // read contains that week.
  Annuler(LAnnule, SemainesEssai(7, 7));
  // Without the cancellations the cancelled course stays and the replacement is hidden. With them,
  // a domain containing week 7 drops the course from the cell even though it is cancelled in just
  // one week, whereas weeks 8 to 40 do not meet the cancellation and keep it. The class council at
  // place 3 is absent in all three cases.
  const struct {
    bool AvecAnnulations;
    TypeDomaine Domaine;
    uint32_t Attendus[3];
  } LCas[] = {
      {false, SemainesEssai(1, 40), {LAnnule, 0, 0}},
      {true, SemainesEssai(1, 40), {0, LRemplacement, 0}},
      {true, SemainesEssai(8, 40), {LAnnule, LRemplacement, 0}},
  };
  for (const auto& c : LCas) {
    const TypeGrillesKIVRessource g =
        Grilles(G::Professeur, t, c.Domaine, false, c.AvecAnnulations);
    for (uint32_t i = 0; i < 3; ++i)
      EXPECT_EQ(g[1][1 + i], c.Attendus[i]) << c.AvecAnnulations << " " << i;
  }
}

// --- Availability marks.

TEST_F(RequetesDisponibiliteTest,
       UneMarqueCouvrantToutesLesSemainesDUneQuinzaineLeDitDansCetteGrilleSeule) {
  // Both fortnights are cut to weeks 1 to 40, the weeks the marks are judged on. A mark is
  // complete for a fortnight when it covers the weeks of that set, not the 52 of the domain.
  const TypeDomaine A = SemainesA() * SemainesEssai(1, 40), B = SemainesB() * SemainesEssai(1, 40);
  ASSERT_FALSE(A.EstVide());
  ASSERT_TRUE(A.EstDisjoint(B));
  // One single week of B: enough to put the plain mark in grid 1, too little to earn the fortnight
  // flag there.
  const TypeDomaine LUneB = SemainesEssai(PremiereSemaineDomaine(B), PremiereSemaineDomaine(B));
  // The wish and the two unavailabilities signal a complete fortnight with
  // KFlagVoeuIndispoQuinzaineKIV, the priorities with KFlagPrioriteQuinzaineKIV. Each grid is
  // judged alone: weeks A plus one week of B give the extra flag in grid 0 and the plain mark in
  // grid 1. The unknown genre 9 marks nothing.
  const struct {
    TypeGenreDisponibilite Genre;
    TypeDomaine Semaines;
    uint32_t A, B;
  } LCas[] = {
      {GD_IndisponibiliteSouple, A + LUneB,
       KFlagIndisponibiliteSoupleKIV | KFlagVoeuIndispoQuinzaineKIV, KFlagIndisponibiliteSoupleKIV},
      {GD_IndisponibiliteDure, A, KFlagIndisponibiliteDureKIV | KFlagVoeuIndispoQuinzaineKIV, 0},
      {GD_Voeu, SemainesEssai(1, 52), KFlagVoeuKIV | KFlagVoeuIndispoQuinzaineKIV,
       KFlagVoeuKIV | KFlagVoeuIndispoQuinzaineKIV},
      {GD_Priorite1, B, 0, KFlagPriorite1KIV | KFlagPrioriteQuinzaineKIV},
      {GD_Priorite2, LUneB, 0, KFlagPriorite2KIV},
      {TypeGenreDisponibilite(9), SemainesEssai(1, 52), 0, 0},
  };
  for (const auto& c : LCas) {
    const uint32_t t = Professeur();
    Disponibilite(TypeGenreArticleDispo::GA_Professeur, t, c.Genre, 12, 14, c.Semaines);
    const TypeGrillesKIVRessource g = Grilles(G::Professeur, t);
    SCOPED_TRACE(int(c.Genre));
    // Both ends of the availability are included, so 12 to 14 marks three places; the neighbours
    // 11 and 15 are checked afterwards to catch a range one place too long.
    for (uint32_t x : {12u, 13u, 14u}) {
      EXPECT_EQ(g[0][x], c.A);
      EXPECT_EQ(g[1][x], c.B);
    }
    EXPECT_EQ(g[0][11] | g[1][11] | g[0][15] | g[1][15], 0u);
  }
}

TEST_F(RequetesDisponibiliteTest, LesMarquesSAjoutentAuxCoursEtSontCoupeesAuBoutDeLaSemaine) {
  const uint32_t t = Professeur();
  const uint32_t k = CoursA(39);
  Relier(k, G::Professeur, t);
  // The end place 900 lies far past the week. The mark is cut at place 39, as a course is, and
  // does not write outside the grid.
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, t, GD_Voeu, 37, 900);
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, t, GD_Priorite2, 39, 39);
  // Weeks outside D leave no mark.
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, t, GD_IndisponibiliteDure, 0, 39,
                SemainesEssai(41, 52));
  const TypeGrillesKIVRessource g = Grilles(G::Professeur, t);
  const uint32_t v = KFlagVoeuKIV | KFlagVoeuIndispoQuinzaineKIV,
                 p = KFlagPriorite2KIV | KFlagPrioriteQuinzaineKIV;
  EXPECT_EQ(g[0][37], v);
  EXPECT_EQ(g[1][38], v);
  // Marks and course share the cell because they use different bits. With bits 28 and 27 for v and
  // bits 25 and 24 for p, the flags make 0x1B000000 and the number k sits below them.
  EXPECT_EQ(g[0][39], v | p | k);
  EXPECT_EQ(g[0][0], 0u);
}

TEST_F(RequetesDisponibiliteTest, QuiLitQuellesDisponibilites) {
  const uint32_t c = Classe(), p = Partie(c), t = Professeur();
  const uint32_t LGroupe = Groupe({R(G::Classe, c)});
  const uint32_t LHaut = Salle(), LMilieu = Salle(), s = Salle();
  SalleDansGroupe(LHaut, LMilieu);
  SalleDansGroupe(LMilieu, s);
  // A group's number read as a teacher's would mark it.
  while (t < LGroupe) Professeur();
  const uint32_t LProfMemeNumero = LGroupe;
  // The teacher with the group's number must exist, or the check that the group has no mark at
  // place 0 would pass for want of anything to find.
  ASSERT_TRUE(Base->Professeurs->ArticleExiste(LProfMemeNumero));
  Disponibilite(TypeGenreArticleDispo::GA_Professeur, LProfMemeNumero, GD_Voeu, 0, 0);
  Disponibilite(TypeGenreArticleDispo::GA_Classe, c, GD_Voeu, 1, 1);
  Disponibilite(TypeGenreArticleDispo::GA_Salle, LHaut, GD_Voeu, 2, 2);
  // A decoy at place 3: the room s belongs to a group, so its own wish must not be read.
  Disponibilite(TypeGenreArticleDispo::GA_Salle, s, GD_Voeu, 3, 3);
  const uint32_t k = CoursA(6);
  Relier(k, G::Groupe, LGroupe);
  const uint32_t v = KFlagVoeuKIV | KFlagVoeuIndispoQuinzaineKIV;
  // A group has its courses and no marks.
  TypeGrillesKIVRessource g;
  Calcul().DimensionnerGrilles(g);
  // The same grids serve four calls in a row without being emptied in between, so what one call
  // leaves behind is there when the next one begins.
  Calcul().MarquerRessource(G::Groupe, LGroupe, SemainesEssai(1, 40), false, false, g);
  EXPECT_EQ(g[0][6], k);
  EXPECT_EQ(g[0][0], 0u);
  // A class part has its class's marks; a room its top group's.
  Calcul().MarquerRessource(G::PartieDivision, p, SemainesEssai(1, 40), false, false, g);
  EXPECT_EQ(g[0][1], v);
  Calcul().MarquerRessource(G::Salle, s, SemainesEssai(1, 40), false, false, g);
  EXPECT_EQ(g[0][2], v);
  // The search climbs two levels, from s through LMilieu to LHaut, and takes the marks of the top
  // room in place of those of s, not in addition to them.
  EXPECT_EQ(g[0][3], 0u);
  // An absent part reads nothing.
  Calcul().MarquerRessource(G::PartieDivision, 9999, SemainesEssai(1, 40), false, false, g);
  // The room's mark at place 2 was still there before this call. Forty zeros therefore mean that
  // the grid is emptied even when the part does not exist.
  EXPECT_EQ(g[0], TypeSimpleKIVRessource(40, 0u));
}

TEST_F(RequetesDisponibiliteTest, LesGroupesNeSontLusQuAvecLeDrapeau) {
  const uint32_t c = Classe(), p = Partie(c);
  const uint32_t LGroupe = Groupe({R(G::PartieDivision, p)});
  const uint32_t k = CoursA(4);
  Relier(k, G::Groupe, LGroupe);
  // The group holds the part, not the class, so its course reaches the class through p. The last
  // argument of Grilles decides whether that path is followed.
  EXPECT_EQ(Grilles(G::Classe, c, SemainesEssai(1, 40), false)[0][4], 0u);
  EXPECT_EQ(Grilles(G::Classe, c, SemainesEssai(1, 40), true)[0][4], k);
}

// --- The resource carrying the availabilities.

TEST_F(RequetesDisponibiliteTest, RessourceDeDisponibilites) {
  const uint32_t c = Classe(), p = Partie(c), t = Professeur();
  const uint32_t LHaut = Salle(), LMilieu = Salle(), s = Salle(), LSeule = Salle();
  SalleDansGroupe(LHaut, LMilieu);
  SalleDansGroupe(LMilieu, s);
  const uint32_t b1 = Salle(), b2 = Salle(), b3 = Salle();
  // b1 and b2 are each a member of the other, and b3 hangs from b2. Climbing from b3 thus goes b2,
  // b1, b2 and so on, with no top to stop at.
  SalleDansGroupe(b1, b2);
  SalleDansGroupe(b2, b1);
  SalleDansGroupe(b2, b3);
  // A part leads to its class, an absent part to 0, and a room to the highest group above it or to
  // itself when it has none. The group number 77 was not created in this test and still comes back
  // as it is: that genre needs no record.
  const struct {
    G Genre;
    uint32_t Numero, Attendu;
  } LCas[] = {{G::PartieDivision, p, c}, {G::PartieDivision, 9999, 0}, {G::Classe, c, c},
              {G::Professeur, t, t},     {G::Salle, s, LHaut},         {G::Salle, LMilieu, LHaut},
              {G::Salle, LHaut, LHaut},  {G::Salle, LSeule, LSeule},   {G::Groupe, 77, 77}};
  for (const auto& x : LCas)
    EXPECT_EQ(Base->Disponibilite->RessourceDeDisponibilites(x.Genre, x.Numero), x.Attendu)
        << int(x.Genre) << " " << x.Numero;
  // A loop of groups ends.
  const uint32_t r = Base->Disponibilite->RessourceDeDisponibilites(G::Salle, b3);
  // Which room of the loop is returned is left open; the test asks that the climb stops and that
  // its result is one of the three rooms.
  EXPECT_TRUE(r == b3 || r == b1 || r == b2);
}

// --- Constraints.

TEST(ContraintesRessourceTest, LaDescriptionDuRecord) {
  const std::pair<const char16_t*, uint32_t> LAttendus[] = {
      {u"Genre", 1},
      {u"Numero", 4},
      {u"NombreDOccurences", 4},
      {u"TravailEnDemiJournee", 1},
      {u"MaxHeuresParJour", 4},
      {u"MaxHeuresMatin", 4},
      {u"MaxHeuresApresMidi", 4},
      {u"MaxMatinsTravailles", 4},
      {u"MaxApresMidisTravailles", 4},
      {u"JoursLibresGarantis", 4},
      {u"DemiJoursLibresGarantis", 4},
      {u"JoursEcourtesAuPlusTotGarantis", 4},
      {u"NombreHeuresEcourteesAuPlusTot", 4},
      {u"JoursEcourtesAuPlusTardGarantis", 4},
      {u"NombreHeuresEcourteesAuPlusTard", 4},
      {u"JoursConcernesDemiPension", 1},
  };
  const std::vector<TInfoChampType>& c = InfoType<TypeContraintesRessource>()->Champs;
  // Equal lengths are asserted, not just expected, because the loop below uses the same index in
  // both lists. Names and sizes are compared position by position, so reordering the fields fails
  // too.
  ASSERT_EQ(c.size(), std::size(LAttendus));
  for (size_t i = 0; i < c.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c[i].Nom, LAttendus[i].first);
    EXPECT_EQ(c[i].Type->Taille32, LAttendus[i].second);
  }
}

TEST_F(RequetesDisponibiliteTest, ContraintesDeRessourceParGenre) {
  TypeContraintesProfesseur cp;
  Base->ContraintesProfesseur->InitialiserArticle(&cp);
  cp.TravailEnDemiJournee = true;
  cp.MaxHeuresParJour = 6;
  cp.MaxHeuresMatin = 4;
  cp.MaxHeuresApresMidi = 3;
  cp.MaxMatinsTravailles = 5;
  cp.MaxApresMidisTravailles = 2;
  cp.JoursLibresGarantis = 1;
  cp.DemiJoursLibresGarantis = 2;
  cp.JoursEcourtesAuPlusTotGarantis = 3;
  cp.NombreHeuresEcourteesAuPlusTot = 4;
  cp.JoursEcourtesAuPlusTardGarantis = 5;
  cp.NombreHeuresEcourteesAuPlusTard = 6;
  cp.JoursConcernesDemiPension = 0x15;
  const uint32_t LCp = Base->ContraintesProfesseur->CreerArticle(cp);
  TypeContraintesClasse cc;
  Base->ContraintesClasse->InitialiserArticle(&cc);
  cc.MaxHeuresParJour = 7;
  cc.MaxHeuresMatin = 5;
  cc.MaxHeuresApresMidi = 4;
  cc.MaxMatinsTravailles = 3;
  cc.MaxApresMidisTravailles = 1;
  cc.JoursEcourtesAuPlusTotGarantis = 2;
  cc.NombreHeuresEcourteesAuPlusTot = 1;
  cc.JoursEcourtesAuPlusTardGarantis = 1;
  cc.NombreHeuresEcourteesAuPlusTard = 2;
  cc.JoursConcernesDemiPension = 0x0B;
  const uint32_t LCc = Base->ContraintesClasse->CreerArticle(cc);
  // The default records are read from the tables instead of being written out here. They are the
  // expected result for a teacher or a class whose constraint number, 4242, matches no row.
  TypeContraintesProfesseur dp;
  Base->ContraintesProfesseur->ValeursParDefaut(dp);
  TypeContraintesClasse dc;
  Base->ContraintesClasse->ValeursParDefaut(dc);
  // If the defaults were zero, a missing row could not be told apart from a missing resource,
  // which gives an empty record.
  ASSERT_NE(dp.MaxMatinsTravailles, 0u) << "the defaults differ from zero";

  const uint32_t t = Professeur(LCp, 2), LSansLigne = Professeur(4242), c = Classe(LCc),
                 p = Partie(c);
  const uint32_t LClasseSansLigne = Classe(4242);
  const uint32_t g = Groupe({}), s = Salle(3);

  // Builds the expected record by position, so the values must follow the field order of
  // TypeContraintesRessource.
  auto DeProf = [](const TypeContraintesProfesseur& x, uint32_t ANumero, uint32_t AOcc) {
    return TypeContraintesRessource{G::Professeur,
                                    ANumero,
                                    AOcc,
                                    x.TravailEnDemiJournee,
                                    x.MaxHeuresParJour,
                                    x.MaxHeuresMatin,
                                    x.MaxHeuresApresMidi,
                                    x.MaxMatinsTravailles,
                                    x.MaxApresMidisTravailles,
                                    x.JoursLibresGarantis,
                                    x.DemiJoursLibresGarantis,
                                    x.JoursEcourtesAuPlusTotGarantis,
                                    x.NombreHeuresEcourteesAuPlusTot,
                                    x.JoursEcourtesAuPlusTardGarantis,
                                    x.NombreHeuresEcourteesAuPlusTard,
                                    x.JoursConcernesDemiPension};
  };
  // A class has no guaranteed free days or half-days: those two positions are 0. Its occurrence
  // count is 1.
  auto DeClasse = [](const TypeContraintesClasse& x, uint32_t ANumero) {
    return TypeContraintesRessource{G::Classe,
                                    ANumero,
                                    1,
                                    x.TravailEnDemiJournee,
                                    x.MaxHeuresParJour,
                                    x.MaxHeuresMatin,
                                    x.MaxHeuresApresMidi,
                                    x.MaxMatinsTravailles,
                                    x.MaxApresMidisTravailles,
                                    0,
                                    0,
                                    x.JoursEcourtesAuPlusTotGarantis,
                                    x.NombreHeuresEcourteesAuPlusTot,
                                    x.JoursEcourtesAuPlusTardGarantis,
                                    x.NombreHeuresEcourteesAuPlusTard,
                                    x.JoursConcernesDemiPension};
  };
  // Groups and rooms carry no limits. Beyond genre, number and occurrence count, the fields keep
  // their zero values.
  TypeContraintesRessource LGroupe{}, LSalle{};
  LGroupe.Genre = G::Groupe;
  LGroupe.Numero = g;
  LGroupe.NombreDOccurences = 1;
  LSalle.Genre = G::Salle;
  LSalle.Numero = s;
  LSalle.NombreDOccurences = 3;
  // The part takes the limits of its class but keeps its own number. For the number 9999, which
  // does not exist, the record is wholly empty: Numero is 0 there, not 9999.
  const struct {
    G Genre;
    uint32_t Numero;
    TypeContraintesRessource Attendu;
  } LCas[] = {
      {G::Professeur, t, DeProf(cp, t, 2)},
      {G::Professeur, LSansLigne, DeProf(dp, LSansLigne, 1)},
      {G::Classe, c, DeClasse(cc, c)},
      {G::Classe, LClasseSansLigne, DeClasse(dc, LClasseSansLigne)},
      {G::PartieDivision, p, DeClasse(cc, p)},
      {G::Groupe, g, LGroupe},
      {G::Salle, s, LSalle},
      {G::Professeur, 9999, TypeContraintesRessource{}},
      {G::Classe, 9999, TypeContraintesRessource{}},
      {G::PartieDivision, 9999, TypeContraintesRessource{}},
      {G::Groupe, 9999, TypeContraintesRessource{}},
      {G::Salle, 9999, TypeContraintesRessource{}},
  };
  for (const auto& x : LCas) {
    SCOPED_TRACE(testing::Message() << int(x.Genre) << " " << x.Numero);
    TypeContraintesRessource r;
    // A leftover number is planted in the result, so a call that returned early for an absent
    // resource without resetting the record would be noticed.
    r.Numero = 123;
    Base->Contraintes->ContraintesDeRessource(x.Genre, x.Numero, r);
    EXPECT_EQ(r, x.Attendu);
  }
  // Each getter gives its own field.
  TRequetesContraintes& q = *Base->Contraintes;
  // These six fields were given the values 1 to 6, so a getter reading a neighbouring field
  // returns a wrong number.
  EXPECT_EQ(q.GetJoursLibresGarantis(G::Professeur, t), 1u);
  EXPECT_EQ(q.GetDemiJoursLibresGarantis(G::Professeur, t), 2u);
  EXPECT_EQ(q.GetJoursEcourtesAuPlusTotGarantis(G::Professeur, t), 3u);
  EXPECT_EQ(q.GetNombreHeuresEcourteesAuPlusTot(G::Professeur, t), 4u);
  EXPECT_EQ(q.GetJoursEcourtesAuPlusTardGarantis(G::Professeur, t), 5u);
  EXPECT_EQ(q.GetNombreHeuresEcourteesAuPlusTard(G::Professeur, t), 6u);
  EXPECT_EQ(q.GetJoursConcernesDemiPension(G::Professeur, t), 0x15);
  EXPECT_EQ(q.GetJoursConcernesDemiPension(G::PartieDivision, p), 0x0B);
}

}  // namespace requetes_disponibilite_test

}  // namespace tessaron
