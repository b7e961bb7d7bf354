// The forecast queries: durations and default cuttings of forecast courses,
// their lookups, common levels, classes and disciplines of teacher rows
// (with looping trees), head counts, structures, grouping, colours and
// common subjects; and the sorted set of dates with half-days.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "school/queries/timetable/tests/BasePrevisionnelsEssai.h"

namespace tessaron {

namespace requetes_previsionnels_test {

using namespace base_previsionnels_essai;

// Durations below are written as a number of hours times H.
constexpr double H = KHeureEssaiPrev;

// Shared fixture with two classes on level N3 and one on N4, so that a test can pick classes of
// the same level or of different ones. Member order counts: the classes need the levels, and those
// need the initial articles.
class RequetesPrevisionnelsTest : public ::testing::Test {
 protected:
  TBasePrevisionnelsEssaiPossedee Base;
  TArticlesInitiauxPrevEssai I = CreerArticlesInitiauxPrevEssai(Base.get());
  TRequetesPrevisionnels& R = *Base->Requetes;
  uint32_t N3 = I.Niveaux[3];
  uint32_t N4 = I.Niveaux[4];
  uint32_t C3A = ClassePrevEssai(Base->ClassesPrev, u"3A", N3);
  uint32_t C3B = ClassePrevEssai(Base->ClassesPrev, u"3B", N3);
  uint32_t C4A = ClassePrevEssai(Base->ClassesPrev, u"4A", N4);
  uint32_t Maths = MatiereEssaiDN(Base->Matieres, u"MATHS");
  uint32_t Franc = MatiereEssaiDN(Base->Matieres, u"FRANC");

  // An AAlignementMatiere of 0 leaves the service outside any alignment. AClasseH is in hours and
  // is turned into a duration here.
  uint32_t Service(uint32_t AClasse, uint32_t AMatiere, uint32_t AAlignementMatiere = 0,
                   double AClasseH = 0) {
    TServiceEssai s;
    s.ClassePrev = AClasse;
    s.Matiere = AMatiere;
    s.AlignementMatiere = AAlignementMatiere;
    s.Classe = AClasseH * H;
    return ServiceEssai(Base->Services, s);
  }
  template <class F>
  void ModifierService(uint32_t AService, F AModification) {
    // Works on a copy of the row; the change takes effect with the call to Modifier.
    TypeServicePrevisionnel r = Base->Services->Article(AService);
    AModification(r);
    Base->Services->Modifier(AService, r);
  }
  // An alignment of the subject with one subject row; its number and the
  // row's.
  std::pair<uint32_t, uint32_t> Alignement(
      uint32_t AMatiere, TColor ACouleur = TXiAlignementPrevisionnel::CouleurAucune()) {
    const uint32_t a = AlignementEssaiPrev(Base->Alignements, AMatiere, ACouleur);
    return {a, AlignementMatiereEssaiPrev(Base->AlignementsMatiere, a, AMatiere)};
  }
  // A weighting multiplies a duration by numerator over denominator: 3 over 2 turns 2 hours into
  // 3.
  uint32_t Ponderation(double ANumerateur, double ADenominateur) {
    TypePonderation p;
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    return Base->Ponderations->CreerArticle(p);
  }
  uint32_t Discipline(UStringView ANom) { return LigneNomEssaiDN(Base->Disciplines, ANom); }
  // Links a subject to a discipline, which is how an alignment comes to ask for one: through its
  // subject.
  void DisciplineDeMatiere(uint32_t AMatiere, uint32_t ADiscipline) {
    TypeMatiere m = Base->Matieres->Article(AMatiere);
    m.NumeroDiscipline = ADiscipline;
    Base->Matieres->Modifier(AMatiere, m);
  }
  void DisciplineDeProfesseur(uint32_t AProfesseur, uint32_t ADiscipline, double AHeures = 0) {
    TypeRelationProfesseurDiscipline r;
    r.NumeroProfesseur = AProfesseur;
    r.NumeroDiscipline = ADiscipline;
    r.ApportHoraire = TypeDuree(AHeures * H);
    Base->RelationsProfDiscipline->CreerArticle(r);
  }
  void EffectifClasseMEF(uint32_t AClasse, uint32_t AMEF, uint32_t AEffectif) {
    TypeRelationClassePrevMEF r;
    r.NumeroClassePrev = AClasse;
    r.NumeroMEF = AMEF;
    r.Effectif = AEffectif;
    Base->RelationsClassePrevMEF->CreerArticle(r);
  }
  void RelationServiceMEF(uint32_t AService, uint32_t ARelation) {
    TypeRelationServicePrevisionnelMatiereMEF r;
    r.NumeroServicePrev = AService;
    r.NumeroRelationMatiereMEF = ARelation;
    Base->RelationsServiceMatiereMEF->CreerArticle(r);
  }
  // The structure is created before its links, because each link stores the number it received.
  uint32_t StructureClasse(uint32_t ADiscipline, TypeGenreDureePrev AGenre,
                           std::initializer_list<uint32_t> AServices) {
    TypeStructureClassePrev s;
    Base->StructuresClassePrev->InitialiserArticle(&s);
    s.NumeroDiscipline = ADiscipline;
    s.GenreDuree = AGenre;
    const uint32_t n = Base->StructuresClassePrev->CreerArticle(s);
    for (uint32_t v : AServices) {
      TypeRelationStructureServiceClassePrev r;
      r.NumeroStructure = n;
      r.NumeroService = v;
      Base->RelationsStructureService->CreerArticle(r);
    }
    return n;
  }
};

// --- Durations and compositions.

TEST_F(RequetesPrevisionnelsTest, DurationOfCompositions) {
  // The arguments are count, hours, then two flags. The first flag halves the total and the second
  // doubles it: 3 x 1 hour gives 1.5 with the first, 6 with the second and 3 with both.
  struct TCas {
    TypeCompositionCoursPrev Composition;
    double Heures;
  };
  const TCas LCas[] = {
      {CompositionEssaiPrev(3, 1, true, true), 3},
      {CompositionEssaiPrev(3, 1, true, false), 1.5},
      {CompositionEssaiPrev(3, 1, false, true), 6},
      {CompositionEssaiPrev(3, 1), 3},
      {CompositionEssaiPrev(0, 2), 0},
  };
  for (const TCas& c : LCas) {
    // This course is never stored: the duration is worked out from the record itself, with no
    // weighting asked for.
    TypeCoursPrevisionnel LCours;
    LCours.ListeCompositions.Append(c.Composition);
    EXPECT_EQ(R.DureeDesCompositions(LCours, false), TypeDuree(c.Heures * H)) << c.Heures;
  }
  // Compositions add up.
  const uint32_t s = Service(C3A, Maths);
  // 2 x 1 hour plus half of 1 x 1.5 hours makes 2.75.
  const uint32_t n =
      CoursPrevEssai(Base->CoursPrev, s, 0,
                     {CompositionEssaiPrev(2, 1), CompositionEssaiPrev(1, 1.5, true, false)});
  EXPECT_EQ(R.GetDureeCoursPrevisionnel(n, false), TypeDuree(2.75 * H));
  // An unknown course has a null duration, even when the weighted one is asked for.
  EXPECT_EQ(R.GetDureeCoursPrevisionnel(n + 100, true), DureeNulle);
}

TEST_F(RequetesPrevisionnelsTest, WeightedDurationTakesTheWeightingOfTheServiceOrTheAlignment) {
  const uint32_t p = Ponderation(3, 2);
  const uint32_t s = Service(C3A, Maths);
  // The weighting is set on the service, not on the course; the course finds it through its
  // service.
  ModifierService(s, [&](TypeServicePrevisionnel& r) { r.NumeroPonderation = p; });
  const uint32_t n = CoursPrevEssai(Base->CoursPrev, s, 0, {CompositionEssaiPrev(2, 1)});
  EXPECT_EQ(R.GetDureeCoursPrevisionnel(n, false), TypeDuree(2 * H));
  // 2 hours x 3/2. The line above shows that the plain duration ignores the weighting.
  EXPECT_EQ(R.GetDureeCoursPrevisionnel(n, true), TypeDuree(3 * H));

  // A course of an alignment takes the weighting of its first service.
  const auto [a, am] = Alignement(Franc);
  const uint32_t s1 = Service(C3A, Franc, am);
  // Second service of the alignment, left without the weighting: the 1/2 of the first one must
  // still apply.
  Service(C3B, Franc, am);
  ModifierService(s1, [&](TypeServicePrevisionnel& r) { r.NumeroPonderation = Ponderation(1, 2); });
  const uint32_t x = CoursPrevEssai(Base->CoursPrev, 0, a, {CompositionEssaiPrev(4, 1)});
  // 4 hours x 1/2.
  EXPECT_EQ(R.GetDureeCoursPrevisionnel(x, true), TypeDuree(2 * H));
}

// A duration is cut into groups of equal courses whose lengths add up to it: 7.5 is 2 x 1, 2 x 2
// and 1 x 1.5. A half hour is joined to a one-hour course and never left alone, as in 2.5 = 1 +
// 1.5.
TEST_F(RequetesPrevisionnelsTest, DefaultCompositionsWithOneHourSequences) {
  struct TCas {
    double Heures;
    std::vector<std::pair<uint32_t, double>> Attendu;  // (courses, hours)
  };
  // Beyond a few hours the courses grow longer: 3 is three courses of 1 hour, 9 is three of 3.
  // Zero and negative durations give no course at all.
  const TCas LCas[] = {
      {1.5, {{1, 1.5}}}, {2, {{2, 1}}},          {2.5, {{1, 1}, {1, 1.5}}},
      {3, {{3, 1}}},     {5, {{3, 1}, {1, 2}}},  {7.5, {{2, 1}, {2, 2}, {1, 1.5}}},
      {9, {{3, 3}}},     {10, {{3, 3}, {1, 1}}}, {0, {}},
      {-1, {}},
  };
  for (const TCas& c : LCas) {
    // The flag is copied to the result and does not change the cutting, so both passes share one
    // table.
    for (bool LDedoublement : {false, true}) {
      const std::vector<TypeCompositionCoursPrev> r =
          R.CompositionParDefaut(TypeDuree(c.Heures * H), LDedoublement);
      // Must stop the test on a mismatch, since the loop below indexes both lists by the same
      // number.
      ASSERT_EQ(r.size(), c.Attendu.size()) << c.Heures;
      for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].NombreCours, c.Attendu[i].first) << c.Heures << " " << i;
        EXPECT_EQ(r[i].DureeCours, TypeDuree(c.Attendu[i].second * H)) << c.Heures << " " << i;
        EXPECT_FALSE(r[i].Quinzaine);
        EXPECT_EQ(r[i].Dedoublement, LDedoublement);
      }
    }
  }
}

TEST_F(RequetesPrevisionnelsTest, DefaultCompositionWithoutSequenceDurationIsOneCourse) {
  // Without a sequence duration there is no unit to cut by, so the 5 hours stay in one piece.
  Base->Grille->SetDureeSequence(DureeNulle);
  const std::vector<TypeCompositionCoursPrev> r = R.CompositionParDefaut(TypeDuree(5 * H), false);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].NombreCours, 1u);
  EXPECT_EQ(r[0].DureeCours, TypeDuree(5 * H));
}

// --- Forecast courses.

TEST_F(RequetesPrevisionnelsTest, CoursesOfServicesAlignmentsAndTeacherRows) {
  // A course hangs either on a service or on an alignment. The service sa has no course of its own
  // and reaches ca through its subject row and the alignment; any subject row of the alignment
  // leads to the same course.
  const uint32_t s = Service(C3A, Maths);
  const uint32_t cs = CoursPrevEssai(Base->CoursPrev, s, 0);
  const auto [a, am] = Alignement(Franc);
  const uint32_t am2 = AlignementMatiereEssaiPrev(Base->AlignementsMatiere, a, Maths);
  const uint32_t sa = Service(C3B, Franc, am);
  const uint32_t ca = CoursPrevEssai(Base->CoursPrev, 0, a);
  EXPECT_EQ(R.GetCoursPrevisionnelDeService(s), cs);
  EXPECT_EQ(R.GetCoursPrevisionnelDeService(sa), ca);
  EXPECT_EQ(R.CoursPrevisionnelDAlignementMatiere(am2), ca);
  EXPECT_EQ(R.CoursPrevisionnelDAlignementMatiere(am2 + 100), 0u);

  // Made first but on the second subject row: the teacher rows of the course are then expected as
  // p1, p2, not in the order of the subject rows.
  const uint32_t p1 = ProfPrevEssai(Base->ProfsPrev, am2);
  const uint32_t p2 = ProfPrevEssai(Base->ProfsPrev, am);
  const uint32_t p3 = ProfPrevEssai(Base->ProfsPrev, 0);
  EXPECT_EQ(R.CoursPrevisionnelDeProfesseurPrevisionnel(p1), ca);
  EXPECT_EQ(R.CoursPrevisionnelDeProfesseurPrevisionnel(p3), 0u);
  EXPECT_EQ(R.ProfesseursPrevisionnelsDeCours(ca), (std::vector<uint32_t>{p1, p2}));
  // This course hangs on a service alone, and teacher rows are reached through an alignment.
  EXPECT_TRUE(R.ProfesseursPrevisionnelsDeCours(cs).empty());
}

// --- Levels, classes and disciplines.

TEST_F(RequetesPrevisionnelsTest, CommonLevelOfAnAlignment) {
  const auto [a, am] = Alignement(Maths);
  // Three outcomes must be told apart: a level number, 0 when there is no service or the levels
  // differ, and -1 when no class can be read. The result is signed for that last one.
  EXPECT_EQ(R.GetNiveauCommun(a), 0);  // no service
  Service(C3A, Maths, am);
  Service(C3B, Maths, am);
  EXPECT_EQ(R.GetNiveauCommun(a), int64_t(N3));
  Service(C4A, Maths, am);
  EXPECT_EQ(R.GetNiveauCommun(a), 0);

  // No class can be read.
  const auto [b, bm] = Alignement(Franc);
  // Set before the service below is created, because its class number is 0.
  Base->Services->SetAccepteReferencesNil(true);
  Service(0, Franc, bm);
  EXPECT_EQ(R.GetNiveauCommun(b), -1);
}

TEST_F(RequetesPrevisionnelsTest, ClassesAndLevelsOfTeacherRows) {
  const auto [a, am] = Alignement(Maths);
  // The first class appears twice, in the first and third service; the list keeps one copy of it.
  Service(C4A, Maths, am);
  Service(C3A, Maths, am);
  Service(C4A, Maths, am);
  const uint32_t p = ProfPrevEssai(Base->ProfsPrev, am, 0);
  // A row with its own alignment gives its classes in the order of the services, 4A before 3A,
  // while the levels come sorted by number.
  EXPECT_EQ(R.ClassesDeProfesseurPrevisionnel(p), (std::vector<uint32_t>{C4A, C3A}));
  EXPECT_EQ(R.NiveauxDeProfesseurPrevisionnel(p),
            (std::vector<uint32_t>{std::min(N3, N4), std::max(N3, N4)}));

  // A row without alignment gathers the rows below it.
  const auto [b, bm] = Alignement(Franc);
  Service(C3B, Franc, bm);
  const uint32_t q = ProfPrevEssai(Base->ProfsPrev, bm);
  // Neither this row nor the next has an alignment. The classes come from below: 4A and 3A by way
  // of milieu and p, two links down, and 3B by way of q.
  const uint32_t haut = ProfPrevEssai(Base->ProfsPrev, 0);
  const uint32_t milieu = ProfPrevEssai(Base->ProfsPrev, 0);
  LienProfPrevEssai(Base->RelationsProfsPrev, haut, milieu);
  LienProfPrevEssai(Base->RelationsProfsPrev, milieu, p);
  LienProfPrevEssai(Base->RelationsProfsPrev, haut, q);
  std::vector<uint32_t> LClasses{C3A, C3B, C4A};
  std::sort(LClasses.begin(), LClasses.end());
  // Gathered classes come sorted by number, unlike those read from a single aligned row above.
  EXPECT_EQ(R.ClassesDeProfesseurPrevisionnel(haut), LClasses);
}

// A row may be reached again through its own descendants. The walk has to end and still collect
// the leaf that hangs on the loop, from whichever row of the loop it starts.
TEST_F(RequetesPrevisionnelsTest, LoopingTeacherRowsEnd) {
  const auto [a, am] = Alignement(Maths);
  Service(C3A, Maths, am);
  const uint32_t feuille = ProfPrevEssai(Base->ProfsPrev, am);
  const uint32_t x = ProfPrevEssai(Base->ProfsPrev, 0);
  const uint32_t y = ProfPrevEssai(Base->ProfsPrev, 0);
  LienProfPrevEssai(Base->RelationsProfsPrev, x, y);
  LienProfPrevEssai(Base->RelationsProfsPrev, y, x);  // x -> y -> x
  LienProfPrevEssai(Base->RelationsProfsPrev, y, feuille);
  EXPECT_EQ(R.ClassesDeProfesseurPrevisionnel(x), (std::vector<uint32_t>{C3A}));
  EXPECT_EQ(R.NiveauxDeProfesseurPrevisionnel(y), (std::vector<uint32_t>{N3}));
}

// The link runs from the teacher to his forecast row, then through the alignment's services to the
// level of their classes. A level without such a service, or an unknown teacher, gives false.
TEST_F(RequetesPrevisionnelsTest, WishedTeacherOnALevel) {
  const uint32_t prof = ProfesseurEssaiDN(Base->Professeurs, u"DUPONT");
  const auto [a, am] = Alignement(Maths);
  Service(C3A, Maths, am);
  ProfPrevEssai(Base->ProfsPrev, am, prof);
  EXPECT_TRUE(R.EstSouhaiteSurNiveau(prof, N3));
  EXPECT_FALSE(R.EstSouhaiteSurNiveau(prof, N4));
  EXPECT_FALSE(R.EstSouhaiteSurNiveau(prof + 100, N3));
}

// The order of choice is the teacher's only discipline, then the one the alignment asks for, then
// his main one. The subject Maths has a discipline here and Franc has none.
TEST_F(RequetesPrevisionnelsTest, DisciplineOfATeacherForAnAlignment) {
  const uint32_t dm = Discipline(u"MATHEMATIQUES");
  const uint32_t df = Discipline(u"LETTRES");
  const uint32_t dp = Discipline(u"PHYSIQUE");
  DisciplineDeMatiere(Maths, dm);
  const auto [a, am] = Alignement(Maths);
  Service(C3A, Maths, am);

  const uint32_t seul = ProfesseurEssaiDN(Base->Professeurs, u"SEUL");
  // His discipline is not the one the alignment asks for; having a single one settles it.
  DisciplineDeProfesseur(seul, df);
  EXPECT_EQ(R.DisciplineDeProfesseurPourAlignement(seul, am), df);  // his only one

  const uint32_t multi = ProfesseurEssaiDN(Base->Professeurs, u"MULTI", dp);
  DisciplineDeProfesseur(multi, dp, 10);
  // Fewer hours than the main discipline, 8 against 10, yet this one is chosen: the hours do not
  // decide.
  DisciplineDeProfesseur(multi, dm, 8);
  EXPECT_EQ(R.DisciplineDeProfesseurPourAlignement(multi, am), dm);  // the one the alignment asks
  const auto [b, bm] = Alignement(Franc);
  EXPECT_EQ(R.DisciplineDeProfesseurPourAlignement(multi, bm), dp);  // his main one

  const uint32_t sans = ProfesseurEssaiDN(Base->Professeurs, u"SANS");
  // A known teacher without discipline gives 0 and does not borrow the alignment's, which is kept
  // for an unknown teacher.
  EXPECT_EQ(R.DisciplineDeProfesseurPourAlignement(sans, am), 0u);
  // An unknown teacher takes the alignment's only discipline.
  EXPECT_EQ(R.DisciplineDeProfesseurPourAlignement(sans + 100, am), dm);
  EXPECT_EQ(R.DisciplineDeProfesseurPourAlignement(sans + 100, bm), 0u);
}

// --- Head counts.

class EffectifsPrevisionnelsTest : public RequetesPrevisionnelsTest {
 protected:
  uint32_t M1 = MEFEssaiPrev(Base->MEF, u"M1", N3, 20, 28);
  uint32_t M2 = MEFEssaiPrev(Base->MEF, u"M2", N3, 10, 24);
  uint32_t S = Service(C3A, Maths);
  void SetUp() override {
    EffectifClasseMEF(C3A, M1, 18);
    EffectifClasseMEF(C3A, M2, 7);
  }
  // A relation covers its whole MEF when AEffectif equals the MEF's own count, 20 for M1 or 10 for
  // M2.
  uint32_t Relation(uint32_t AMEF, uint32_t AEffectif, uint32_t AParGroupe = 0) {
    return RelationMatiereMEFEssai(Base->RelationsMatiereMEF, {.MEF = AMEF,
                                                               .Matiere = Maths,
                                                               .Effectif = AEffectif,
                                                               .Classe = 3,
                                                               .EffectifParGroupe = AParGroupe});
  }
  void Effectif(uint32_t AService, uint32_t AEffectif) {
    ModifierService(AService, [&](TypeServicePrevisionnel& r) { r.Effectif = AEffectif; });
  }
};

// The count adds up the class's pupils in the MEFs linked to the service, provided that the
// relations cover those MEFs entirely: 18 for M1, then 18 + 7 = 25 with M2.
TEST_F(EffectifsPrevisionnelsTest, ComputedHeadCountOfAService) {
  EXPECT_EQ(R.EffectifCalculeDeService(S), 0u);
  RelationServiceMEF(S, Relation(M1, 20));
  EXPECT_EQ(R.EffectifCalculeDeService(S), 18u);
  RelationServiceMEF(S, Relation(M2, 10));
  EXPECT_EQ(R.EffectifCalculeDeService(S), 25u);
  // A relation covering part of its MEF only.
  RelationServiceMEF(S, Relation(M2, 4));
  // One partial relation, 4 pupils out of 10, brings the whole result to 0: it cannot be known
  // which pupils of the class are concerned.
  EXPECT_EQ(R.EffectifCalculeDeService(S), 0u);
  EXPECT_EQ(R.EffectifCalculeDeService(S + 100), 0u);
}

// A count is coherent when the one stored on the service equals the computed one, 18 here. A son
// is judged by the service at the top of its line.
TEST_F(EffectifsPrevisionnelsTest, CoherentHeadCountsFollowTheRootService) {
  RelationServiceMEF(S, Relation(M1, 20));
  Effectif(S, 18);
  TServiceEssai f;
  f.ClassePrev = C3A;
  f.Matiere = Maths;
  // The son gets no MEF relation of its own, so its coherence can come only from its father.
  f.Pere = S;
  const uint32_t fils = ServiceEssai(Base->Services, f);
  Effectif(fils, 18);
  const uint32_t autre = Service(C3A, Franc);
  // No MEF relation here either, and no father: 5 is stored where 0 is computed.
  Effectif(autre, 5);
  EXPECT_TRUE(R.EstEffectifDeServiceCoherent(S));
  EXPECT_TRUE(R.EstEffectifDeServiceCoherent(fils));  // by its father
  EXPECT_FALSE(R.EstEffectifDeServiceCoherent(autre));
  EXPECT_FALSE(R.EstEffectifDeServiceCoherent(S + 100));
  std::vector<uint32_t> LAttendu{S, fils};
  // The result is compared in order of service number.
  std::sort(LAttendu.begin(), LAttendu.end());
  EXPECT_EQ(R.ServicesAEffectifCoherent(C3A), LAttendu);

  // Two services each other's father have no root.
  ModifierService(S, [&](TypeServicePrevisionnel& r) { r.NumeroServicePere = fils; });
  // The search for the root gives 0 on a loop. Neither service is coherent then, although the
  // stored 18 of S has not changed.
  EXPECT_EQ(Base->Services->Racine(fils), 0u);
  EXPECT_FALSE(R.EstEffectifDeServiceCoherent(fils));
  EXPECT_FALSE(R.EstEffectifDeServiceCoherent(S));
}

TEST_F(EffectifsPrevisionnelsTest, FatherServicesWithTheClassHeadCount) {
  // The class count is 18 + 7 = 25: S matches it, s2 misses by one, and the son matches but is
  // left out because it has a father.
  Effectif(S, 25);
  const uint32_t s2 = Service(C3A, Franc);
  Effectif(s2, 24);
  TServiceEssai f;
  f.ClassePrev = C3A;
  f.Matiere = Maths;
  f.Pere = S;
  Effectif(ServiceEssai(Base->Services, f), 25);  // a son
  EXPECT_EQ(R.ServicesPeresAEffectifDeClasse(C3A), (std::vector<uint32_t>{S}));
  EXPECT_TRUE(R.ServicesPeresAEffectifDeClasse(C3B).empty());
}

TEST_F(EffectifsPrevisionnelsTest, StructuresOfRelationsAndTheirHeadCounts) {
  // The mother has class hours and the daughter hours of the gdpDedoublee kind. That difference
  // decides which of them counts in the figures below.
  const uint32_t mere = Relation(M1, 20, 15);
  const uint32_t fille =
      RelationMatiereMEFEssai(Base->RelationsMatiereMEF, {.MEF = M2,
                                                          .Matiere = Franc,
                                                          .Effectif = 10,
                                                          .Dedoublee = 1.5,
                                                          .EffectifParGroupe = 12,
                                                          .Mere = mere});
  // The structure is filled with the level, subjects, kind, duration and weighting that the
  // daughter relation leads to, so that the lookup can find it.
  TypeStructurePRV p;
  Base->StructuresPRV->InitialiserArticle(&p);
  p.NumeroNiveau = N3;
  p.NumeroMatiere = Maths;  // the mother's subject
  p.NumeroSousMatiere = Franc;
  p.GenreDuree = gdpDedoublee;
  p.DureeMEF = TypeDuree(1.5 * H);
  // Taken from the relation itself, so the two weightings agree whatever number it was given.
  p.NumeroPonderation = Base->RelationsMatiereMEF->Article(fille).NumeroPonderation;
  const uint32_t ps = Base->StructuresPRV->CreerArticle(p);
  // A value that is neither the answer nor 0, to show that the call writes the result. It is set
  // again before the unknown relation, where a failed lookup must put 0.
  uint32_t LStructure = 99;
  EXPECT_TRUE(R.StructurePRVDeRelationMatiereMEF(fille, gdpDedoublee, LStructure));
  EXPECT_EQ(LStructure, ps);
  EXPECT_FALSE(R.StructurePRVDeRelationMatiereMEF(fille, gdpClasse, LStructure));
  EXPECT_EQ(LStructure, 0u);
  LStructure = 99;
  EXPECT_FALSE(R.StructurePRVDeRelationMatiereMEF(fille + 100, gdpDedoublee, LStructure));
  EXPECT_EQ(LStructure, 0u);

  // Head counts of the relations whose duration of the kind is given.
  for (uint32_t r : {mere, fille}) {
    TypeRelationStructureMatiereMEF x;
    x.NumeroStructure = ps;
    x.NumeroRelationMatiereMEF = r;
    Base->RelationsStructureMatiereMEF->CreerArticle(x);
  }
  // The mother has no duration of the structure's kind, so her 20 pupils are left out: 10, not 30.
  // The minima then come from the daughter's side, 24 per class from M2 and 12 per group.
  EXPECT_EQ(R.EffectifDeStructurePRV(ps), 10u);
  EXPECT_EQ(R.EffectifParClasseMinimal(ps), 24u);
  EXPECT_EQ(R.EffectifParGroupeMinimal(ps), 12u);
  EXPECT_EQ(R.EffectifDeStructurePRV(ps + 100), 0u);
  EXPECT_EQ(R.EffectifParClasseMinimal(ps + 100), 0u);
  EXPECT_EQ(R.EffectifParGroupeMinimal(ps + 100), 0u);
  // Maths is taught in a MEF of the third level.
  EXPECT_TRUE(R.EstMatiereEnseigneeAuNiveau(ps));
  // The same record with another level: no MEF of N4 teaches the subject.
  p.NumeroNiveau = N4;
  EXPECT_FALSE(R.EstMatiereEnseigneeAuNiveau(Base->StructuresPRV->CreerArticle(p)));
}

TEST_F(EffectifsPrevisionnelsTest, RelationsThatGiveAStructure) {
  TRequetesRelationMatiereMEF& q = *Base->RequetesRelationMatiereMEF;
  // Takes its argument by value, so that a missing subject can be filled in with Maths without
  // touching the caller's.
  auto Rel = [&](TRelationMatiereMEFEssai A) {
    A.Matiere = A.Matiere ? A.Matiere : Maths;
    return RelationMatiereMEFEssai(Base->RelationsMatiereMEF, A);
  };
  const uint32_t active = Rel({.MEF = M1, .Reduite = 1});
  // One hour of a single kind is enough for an active relation. The refusals that follow each take
  // away one condition: being active, having a duration, having a level.
  EXPECT_TRUE(q.RelationDonneStructurePRV(active));
  EXPECT_FALSE(q.RelationDonneStructurePRV(
      Rel({.MEF = M1, .Matiere = Franc, .Classe = 2, .Desactivee = true})));
  EXPECT_FALSE(q.RelationDonneStructurePRV(Rel({.MEF = M2})));  // no duration
  const uint32_t m0 = MEFEssaiPrev(Base->MEF, u"M0", 0, 10);
  EXPECT_FALSE(q.RelationDonneStructurePRV(Rel({.MEF = m0, .Classe = 1})));  // a MEF without level
  EXPECT_FALSE(q.RelationDonneStructurePRV(active + 100));
  // A mother relation gives its structures through its daughters.
  const uint32_t mere = Rel({.MEF = M2, .Matiere = Franc, .Classe = 1});
  TypeRelationRelationsMatiereMEF l;
  l.NumeroRelationMere = mere;
  l.NumeroRelationFille = active;
  Base->RelationsRelationsMatiereMEF->CreerArticle(l);
  EXPECT_FALSE(q.RelationDonneStructurePRV(mere));

  TypeStructurePRV p;
  Base->StructuresPRV->InitialiserArticle(&p);
  p.NumeroNiveau = N3;
  p.NumeroMatiere = Maths;
  p.NumeroSousMatiere = Maths;
  p.GenreDuree = gdpReduite;
  // Matches the one reduced hour of the active relation; kind and duration must go together.
  p.DureeMEF = TypeDuree(H);
  p.NumeroPonderation = Base->RelationsMatiereMEF->Article(active).NumeroPonderation;
  const uint32_t ps = Base->StructuresPRV->CreerArticle(p);
  uint32_t LStructure = 0;
  EXPECT_TRUE(q.StructurePRVDeRelation(active, gdpReduite, LStructure));
  EXPECT_EQ(LStructure, ps);
}

// --- Grouping.

TEST_F(RequetesPrevisionnelsTest, GroupingServicesAndStructures) {
  // The services c, e and f each differ from a and b in one point, so a refusal can be traced to
  // that point.
  const uint32_t d = Discipline(u"MATHEMATIQUES");
  const uint32_t a = Service(C3A, Maths, 0, 2);
  const uint32_t b = Service(C3B, Maths, 0, 2);
  const uint32_t c = Service(C4A, Maths, 0, 2);  // another level
  const uint32_t e = Service(C3B, Maths, 0, 3);  // another duration
  const uint32_t f = Service(C3B, Franc, 0, 2);  // another subject
  // A single service can be grouped, an empty list cannot.
  EXPECT_TRUE(R.SontServicesRegroupables(std::vector<uint32_t>{a}, gdpClasse));
  EXPECT_FALSE(R.SontServicesRegroupables({}, gdpClasse));
  EXPECT_TRUE(R.SontServicesRegroupables(std::vector<uint32_t>{a, b}, gdpClasse));
  // The number b + 100 stands for no service: one unknown member is enough to refuse the group.
  for (uint32_t x : {c, e, f, b + 100})
    EXPECT_FALSE(R.SontServicesRegroupables(std::vector<uint32_t>{a, b, x}, gdpClasse)) << x;
  // Their class hours differ, 2 and 3, but the comparison looks at the kind asked for and no
  // other.
  EXPECT_TRUE(R.SontServicesRegroupables(std::vector<uint32_t>{a, e}, gdpReduite));  // both zero

  const uint32_t sa = StructureClasse(d, gdpClasse, {a});
  const uint32_t sb = StructureClasse(d, gdpClasse, {b});
  const uint32_t sc = StructureClasse(d, gdpClasse, {c});
  const uint32_t sd = StructureClasse(d, gdpDedoublee, {b});
  const uint32_t se = StructureClasse(0, gdpClasse, {b});
  // A structure alone is refused, in contrast with a service alone.
  EXPECT_FALSE(R.SontToutesStructuresRegroupables(std::vector<uint32_t>{sa}));
  EXPECT_TRUE(R.SontToutesStructuresRegroupables(std::vector<uint32_t>{sa, sb}));
  EXPECT_FALSE(R.SontToutesStructuresRegroupables(std::vector<uint32_t>{sa, sb, sc}));
  // These two share the discipline but not the kind; the next pair shares the kind but not the
  // discipline.
  EXPECT_FALSE(R.SontStructuresRegroupables(sa, sd));
  EXPECT_FALSE(R.SontStructuresRegroupables(sa, se));
  EXPECT_FALSE(R.EstStructureDeRegroupement(sa));
  // Two services in one structure make it a grouping; sa holds one.
  EXPECT_TRUE(R.EstStructureDeRegroupement(StructureClasse(d, gdpClasse, {a, b})));
}

// --- Alignments.

TEST_F(RequetesPrevisionnelsTest, LeastUsedColourOfALevel) {
  // No alignment exists yet, so all colours are equally unused and the first of the table is
  // returned.
  EXPECT_EQ(R.CouleurLaMoinsUtilisee(N3), KCouleursAlignement[0]);
  EXPECT_EQ(KCouleursAlignement[0], 0xFFCCFF);
  // The three bytes 137, 153 and 153 packed into one number, 0x899999.
  EXPECT_EQ(KCouleursAlignement[11], 137 * 65536 + 153 * 256 + 153);
  // The first colour used in the level, the second in another level.
  const auto [a, am] = Alignement(Maths, KCouleursAlignement[0]);
  Service(C3A, Maths, am);
  const auto [b, bm] = Alignement(Franc, KCouleursAlignement[1]);
  Service(C4A, Franc, bm);
  // Use is counted per level, through the classes of the alignment's services. The second colour
  // is used once, but on N4, so for N3 it still counts as unused.
  EXPECT_EQ(R.CouleurLaMoinsUtilisee(N3), KCouleursAlignement[1]);
  // The mirror case: N4 uses the second colour, which leaves the first one free.
  EXPECT_EQ(R.CouleurLaMoinsUtilisee(N4), KCouleursAlignement[0]);
  // Every colour once in the level: the earliest wins.
  for (int i = 1; i < KNombreCouleursAlignement; ++i) {
    // The loop starts at 1 because the first colour is already used on N3. Afterwards each colour
    // has one use there and the tie goes to the lowest index.
    const auto [x, xm] = Alignement(Maths, KCouleursAlignement[i]);
    Service(C3B, Maths, xm);
  }
  EXPECT_EQ(R.CouleurLaMoinsUtilisee(N3), KCouleursAlignement[0]);
}

TEST_F(RequetesPrevisionnelsTest, CommonSubjectOfAlignments) {
  const uint32_t a = Alignement(Maths).first;
  const uint32_t b = Alignement(Maths).first;
  const uint32_t c = Alignement(Franc).first;
  EXPECT_EQ(R.MatiereCommuneDesAlignements(std::vector<uint32_t>{a, b}), Maths);
  // An unknown alignment is passed over and does not break the agreement of the other two.
  EXPECT_EQ(R.MatiereCommuneDesAlignements(std::vector<uint32_t>{a, c + 100, b}), Maths);
  // Disagreement and an empty list both give the number of the empty subject, not 0, so a caller
  // must compare with that article.
  EXPECT_EQ(R.MatiereCommuneDesAlignements(std::vector<uint32_t>{a, c, b}), I.MatiereVide);
  EXPECT_EQ(R.MatiereCommuneDesAlignements({}), I.MatiereVide);
}

// --- Dates with half-days.

TEST(EnsembleDateEtDemiJourneeTest, OrderedByDateThenHalfDayWithoutRepeats) {
  auto d = [](double ADate, TypeDemiJournee ADemi) {
    TypeDateEtDemiJournee r;
    r.Init(TDateTime(ADate), ADemi);
    return r;
  };
  TypeEnsembleDateEtDemiJournee e;
  // Added out of order: the first afternoon goes in before its own morning, and the next day comes
  // between them.
  EXPECT_TRUE(e.Add(d(46000, TypeDemiJournee::ApresMidi)));
  EXPECT_TRUE(e.Add(d(46001, TypeDemiJournee::Matin)));
  EXPECT_TRUE(e.Add(d(46000, TypeDemiJournee::Matin)));
  // A repeat returns false and leaves the set at three elements.
  EXPECT_FALSE(e.Add(d(46000, TypeDemiJournee::ApresMidi)));
  ASSERT_EQ(e.Count(), 3);
  // The date is compared first, then the half-day with morning before afternoon. The afternoon of
  // day 46000 thus precedes the morning of 46001.
  EXPECT_EQ(e[0], d(46000, TypeDemiJournee::Matin));
  EXPECT_EQ(e[1], d(46000, TypeDemiJournee::ApresMidi));
  EXPECT_EQ(e[2], d(46001, TypeDemiJournee::Matin));
  EXPECT_TRUE(e.Contains(d(46001, TypeDemiJournee::Matin)));
  EXPECT_FALSE(e.Contains(d(46001, TypeDemiJournee::ApresMidi)));
  // Shares one element with e, the morning of 46001. With 3 and 2 elements, the intersection has
  // 1, the union 3 + 2 - 1 = 4 and the difference 3 - 1 = 2.
  TypeEnsembleDateEtDemiJournee f;
  f.Add(d(46001, TypeDemiJournee::Matin));
  f.Add(d(46002, TypeDemiJournee::Matin));
  EXPECT_EQ((e * f).Count(), 1);
  EXPECT_EQ((e + f).Count(), 4);
  EXPECT_EQ((e - f).Count(), 2);
}

}  // namespace requetes_previsionnels_test

}  // namespace tessaron
