// The forecast structures: the eight-field key of the level-wide structures
// (with its duration compared under the tolerance), their subject-MEF and
// discipline relations, and the class-level structures with their services.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "school/model/timetable/tests/BasePrevisionnelEssai.h"

namespace tessaron {

namespace table_sco_structures_prev_test {

using namespace base_previsionnel_essai;

// Checks the forecast structures of a level and of a class, with the relations that tie them to
// subjects, disciplines and services. The helpers build valid rows around one level and one
// weighting, so that a test changes only the field it studies; the class-level test makes its own
// rows with local lambdas. The tests then check what each unique key accepts, which rows the lists
// return and in which order, and what a failed search leaves behind. One test applies random
// creations and modifications to see that the table and its indexes stay in agreement.
class StructuresPrevTest : public ::testing::Test {
 protected:
  TBasePrevisionnelEssaiPossedee Base;
  TArticlesInitiauxPrevEssai I = CreerArticlesInitiauxPrevEssai(Base.get());
  TXiStructurePRV* Structures = Base->StructuresPRV;
  uint32_t S = MatiereEssaiDN(Base->Matieres, u"MATHS");
  uint32_t T = MatiereEssaiDN(Base->Matieres, u"FRANC");
  // Read from I, so it must be declared after it.
  uint32_t Niveau = I.Niveaux[OCN_Pre_3EME];

  // Fills a valid key without creating the row, so a test can alter one field first. The electing
  // mode and the discipline stay as InitialiserArticle leaves them: the lookups below find such
  // rows with SansModalite and 0.
  TypeStructurePRV Cle(uint32_t AMatiere, TypeGenreDureePrev AGenre = gdpClasse,
                       double ADuree = 1.0) {
    TypeStructurePRV r;
    Structures->InitialiserArticle(&r);
    r.NumeroNiveau = Niveau;
    r.NumeroMatiere = AMatiere;
    r.NumeroSousMatiere = AMatiere;
    r.NumeroPonderation = I.PonderationDefaut;
    r.GenreDuree = AGenre;
    r.DureeMEF = TypeDuree(ADuree);
    return r;
  }
  uint32_t Structure(uint32_t AMatiere, TypeGenreDureePrev AGenre = gdpClasse,
                     double ADuree = 1.0) {
    TypeStructurePRV r = Cle(AMatiere, AGenre, ADuree);
    return Structures->CreerArticle(r);
  }
  // The subject is S whatever structure the relation is later linked to, and a discipline of 0
  // means none.
  uint32_t RelationMatiereMEF(uint32_t AMEF, double AClasse, double ADedoublee, double AReduite,
                              uint32_t ADiscipline = 0) {
    TypeRelationMatiereMEF r;
    Base->RelationsMatiereMEF->InitialiserArticle(&r);
    r.NumeroMEF = AMEF;
    r.NumeroMatiere = S;
    r.NumeroDiscipline = ADiscipline;
    r.DureeClasseEtablissement = TypeDuree(AClasse);
    r.DureeDedoubleeEtablissement = TypeDuree(ADedoublee);
    r.DureeReduiteEtablissement = TypeDuree(AReduite);
    return Base->RelationsMatiereMEF->CreerArticle(r);
  }
  uint32_t UnMEF(UStringView ACode) {
    TypeMEF r;
    Base->MEF->InitialiserArticle(&r);
    r.Code = UString(ACode);
    r.Code2 = UString(ACode);
    return Base->MEF->CreerArticle(r);
  }
  uint32_t Lien(uint32_t AStructure, uint32_t ARelation) {
    TypeRelationStructureMatiereMEF r;
    r.NumeroStructure = AStructure;
    r.NumeroRelationMatiereMEF = ARelation;
    return Base->RelationsStructureMatiereMEF->CreerArticle(r);
  }
  // The structure, the kind and the index form the key; the discipline is only carried along.
  uint32_t Rang(uint32_t AStructure, TypeGenreStructure AGenre, uint32_t AIndice,
                uint32_t ADiscipline) {
    TypeRelationDisciplineStructurePRV r;
    r.NumeroStructure = AStructure;
    r.GenreStructure = AGenre;
    r.IndiceStructure = AIndice;
    r.NumeroDiscipline = ADiscipline;
    return Base->RelationsDisciplineStructure->CreerArticle(r);
  }
  uint32_t Discipline(UStringView ANom) {
    TypeDiscipline d;
    d.Nom = UString(ANom);
    return Base->Disciplines->CreerArticle(d);
  }
};

TEST_F(StructuresPrevTest, EightFieldKeyAndLookups) {
  const uint32_t a = Structure(S);
  EXPECT_THROW(Structure(S), EExceptionCreationImpossible);
  // Any one of the eight fields tells two structures apart.
  const uint32_t b = Structure(S, gdpClasse, 1.5);
  const uint32_t c = Structure(S, gdpDedoublee);
  TypeStructurePRV r = Cle(S);
  r.Modalite = TypeModaliteDElection::Facultative;
  const uint32_t d = Structures->CreerArticle(r);
  EXPECT_EQ(Structures->ChercherParCle(Niveau, S, TypeModaliteDElection::SansModalite, S, 0,
                                       gdpClasse, TypeDuree(1.5), I.PonderationDefaut),
            b);
  EXPECT_EQ(Structures->ChercherParCle(Niveau, S, TypeModaliteDElection::Facultative, S, 0,
                                       gdpClasse, TypeDuree(1.0), I.PonderationDefaut),
            d);
  // No structure has reduced hours, so one differing field is enough for the search to return
  // zero.
  EXPECT_EQ(Structures->ChercherParCle(Niveau, S, TypeModaliteDElection::SansModalite, S, 0,
                                       gdpReduite, TypeDuree(1.0), I.PonderationDefaut),
            0u);
  const uint32_t e = Structure(T);
  std::vector<uint32_t> LNiveau = Structures->ListerParNiveau(Niveau);
  // The list is sorted before the comparison, so the test checks which rows are returned and not
  // their order.
  std::sort(LNiveau.begin(), LNiveau.end());
  EXPECT_EQ(LNiveau, (std::vector<uint32_t>{a, b, c, d, e}));
  EXPECT_EQ(Structures->ListerParMatiere(T), (std::vector<uint32_t>{e}));
  EXPECT_EQ(Structures->ListerParSousMatiere(T), (std::vector<uint32_t>{e}));
  // Zero is searched like any other value: the five structures have no discipline and all come
  // back.
  EXPECT_EQ(Structures->ListerParDiscipline(0).size(), 5u);
  EXPECT_EQ(Structures->ListerParPonderation(I.PonderationDefaut).size(), 5u);
  EXPECT_EQ(Structures->ListerParNiveau(I.Niveaux[OCN_Pre_6EME]), std::vector<uint32_t>{});

  r = Structures->Article(a);
  // The counts are outside the key, so the row can be modified without conflicting with itself or
  // with another.
  r.NombreClasses = 3;
  r.NombreGroupes = 5;
  Structures->Modifier(a, r);
  EXPECT_EQ(Structures->GetNombreClassesOuGroupes(a, false), 3u);
  // The flag chooses the groups, 5, instead of the classes, 3; an absent structure gives zero for
  // want of a row.
  EXPECT_EQ(Structures->GetNombreClassesOuGroupes(a, true), 5u);
  EXPECT_EQ(Structures->GetNombreClassesOuGroupes(999, true), 0u);
}

TEST_F(StructuresPrevTest, RefusedSubjectsAndReferences) {
  struct TCas {
    const char* Nom;
    // A pointer to member lets each case name the one field to spoil.
    uint32_t TypeStructurePRV::*Champ;
    uint32_t Valeur;
  };
  const TCas LCas[] = {
      {"matière vide", &TypeStructurePRV::NumeroMatiere, I.MatiereVide},
      {"sous-matière vide", &TypeStructurePRV::NumeroSousMatiere, I.MatiereVide},
      {"matière absente", &TypeStructurePRV::NumeroMatiere, 999},
      {"sous-matière nulle", &TypeStructurePRV::NumeroSousMatiere, 0},
      {"pondération nulle", &TypeStructurePRV::NumeroPonderation, 0},
      {"niveau absent", &TypeStructurePRV::NumeroNiveau, 999},
  };
  for (const TCas& c : LCas) {
    // The key is rebuilt for each case, so a single field is wrong and the exception can be put
    // down to it.
    TypeStructurePRV r = Cle(S);
    r.*c.Champ = c.Valeur;
    EXPECT_THROW(Structures->CreerArticle(r), EExceptionReferencementInvalide) << c.Nom;
  }
  TypeStructurePRV r = Cle(S);
  // Unlike the weighting and the sub-subject, the level may be zero; only a level number that
  // matches no row is refused.
  r.NumeroNiveau = 0;
  EXPECT_NE(Structures->CreerArticle(r), 0u);
}

// Durations equal under the tolerance are not transitively equal (0 and
// 0.9E-12 are equal, 0.9E-12 and 1.8E-12 too, 0 and 1.8E-12 are not): the
// unique key keeps every row once, and the table and its indexes agree,
// through creations and modifications that it accepts or refuses.
TEST_F(StructuresPrevTest, DurationKeyAtTheToleranceEdge) {
  // With a fixed seed the generator gives the same numbers at each run, so a failure can be
  // replayed. The way std::shuffle uses them depends on the standard library.
  std::mt19937 LAlea(51);
  // Seven durations from 0 to 5.4E-12: neighbours are equal under the tolerance, values two steps
  // apart are not.
  auto Duree = [&] { return 0.9e-12 * static_cast<double>(LAlea() % 7); };
  std::vector<uint32_t> LLignes;
  // Two kinds and seven durations make at most 14 different keys, so many of the 60 attempts are
  // bound to be refused.
  for (int k = 0; k < 60; ++k) {
    try {
      // The number is stored only if the creation succeeds: after an exception LLignes still lists
      // exactly the rows of the table.
      LLignes.push_back(Structure(S, static_cast<TypeGenreDureePrev>(LAlea() % 2), Duree()));
    } catch (const EExceptionCreationImpossible&) {
    }
  }
  ASSERT_GE(LLignes.size(), 2u);
  for (int tour = 0; tour < 4; ++tour) {
    // Each round modifies half of the rows, and the shuffle changes which half and in what order.
    std::shuffle(LLignes.begin(), LLignes.end(), LAlea);
    for (size_t k = 0; k < LLignes.size(); k += 2) {
      TypeStructurePRV r = Structures->Article(LLignes[k]);
      r.DureeMEF = TypeDuree(Duree());
      // A refused duration may surface as either exception. Both are swallowed because the row
      // must simply remain, under the same number, which the comparison after the rounds verifies.
      try {
        Structures->Modifier(LLignes[k], r);
      } catch (const EExceptionCreationImpossible&) {
      } catch (const EExceptionModificationImpossible&) {
      }
    }
  }
  std::vector<uint32_t> LTrouves = Structures->ListerParNiveau(Niveau);
  std::sort(LTrouves.begin(), LTrouves.end());
  std::sort(LLignes.begin(), LLignes.end());
  // A row lost by the index would be missing here, and a row left under its old key as well as the
  // new one could appear twice.
  EXPECT_EQ(LTrouves, LLignes);
  // Removes positions 0, 2, 4 and so on, which leaves the size divided by two, rounded down: of 5
  // rows, 3 go and 2 stay.
  for (size_t k = 0; k < LLignes.size(); k += 2) Structures->Supprimer(LLignes[k]);
  // The key index and the list by subject are checked separately, since a deletion has to reach
  // both.
  EXPECT_EQ(Structures->IndexCle()->NbNumeros(), static_cast<int32_t>(LLignes.size() / 2));
  EXPECT_EQ(Structures->ListerParMatiere(S).size(), LLignes.size() / 2);
}

TEST_F(StructuresPrevTest, SubjectMEFRelations) {
  auto* t = Base->RelationsStructureMatiereMEF;
  const uint32_t d = Discipline(u"LETTRES");
  const uint32_t m1 = UnMEF(u"M1"), m2 = UnMEF(u"M2");
  const uint32_t r1 = RelationMatiereMEF(m1, 1, 0, 0, d), r2 = RelationMatiereMEF(m2, 2, 0, 0);
  const uint32_t a = Structure(S), b = Structure(T);
  // b has subject T while r1 is about S: the link does not require the same subject on both sides.
  const uint32_t l1 = Lien(a, r1), l2 = Lien(a, r2), l3 = Lien(b, r1);
  EXPECT_THROW(Lien(a, r1), EExceptionCreationImpossible);
  EXPECT_EQ(t->ListerParStructure(a), (std::vector<uint32_t>{l1, l2}));
  EXPECT_EQ(t->ListerRelationsMatiereMEF(a), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(t->ListerMEF(a), (std::vector<uint32_t>{m1, m2}));
  // The missing discipline of r2 is kept as a zero, and the order is that of the relations, not of
  // the discipline numbers.
  EXPECT_EQ(t->ListerDisciplines(a), (std::vector<uint32_t>{d, 0}));
  // The numbers returned are those of the links, l1 and l3, not those of the structures a and b.
  EXPECT_EQ(t->ListerStructures(r1), (std::vector<uint32_t>{l1, l3}));
  EXPECT_EQ(t->ChercherRelation(b, r1), l3);
  EXPECT_EQ(t->ChercherRelation(b, r2), 0u);
  EXPECT_FALSE(t->AUnSeulMEF(a));
  EXPECT_TRUE(t->AUnSeulMEF(b));
  // False covers both several MEF and none at all, as for an absent structure.
  EXPECT_FALSE(t->AUnSeulMEF(999));
}

TEST_F(StructuresPrevTest, SearchForADurationKind) {
  auto* t = Base->RelationsStructureMatiereMEF;
  const uint32_t m = UnMEF(u"M1");
  // Whole-class and reduced hours; no split-class hours.
  const uint32_t r = RelationMatiereMEF(m, 2, 0, 1);
  const uint32_t sClasse = Structure(S, gdpClasse), sDedoublee = Structure(S, gdpDedoublee);
  const uint32_t sReduite1 = Structure(S, gdpReduite), sReduite2 = Structure(S, gdpReduite, 2.0);
  // Linked before sReduite1 on purpose: the search must go by structure number, and taking the
  // oldest link would return this one.
  Lien(sReduite2, r);
  const uint32_t lReduite1 = Lien(sReduite1, r);
  Lien(sDedoublee, r);
  const uint32_t lClasse = Lien(sClasse, r);
  struct TCas {
    TypeGenreDureePrev Genre;
    bool Trouve;
    uint32_t Relation, Structure;
  };
  const TCas LCas[] = {
      {gdpClasse, true, lClasse, sClasse},
      {gdpDedoublee, false, 0, 0},               // a structure of that kind, but no such hours
      {gdpReduite, true, lReduite1, sReduite1},  // the lower structure number first
  };
  for (const TCas& c : LCas) {
    // 77 is a value that no case expects, so the zeros of the second case prove that a failed
    // search writes both outputs.
    uint32_t LRelation = 77, LStructure = 77;
    EXPECT_EQ(t->ChercherPourGenreDuree(r, c.Genre, LRelation, LStructure), c.Trouve)
        << int(c.Genre);
    EXPECT_EQ(LRelation, c.Relation) << int(c.Genre);
    EXPECT_EQ(LStructure, c.Structure) << int(c.Genre);
  }
  uint32_t LRelation = 77, LStructure = 77;
  EXPECT_FALSE(t->ChercherPourGenreDuree(999, gdpClasse, LRelation, LStructure));
  EXPECT_EQ(LRelation, 0u);
  EXPECT_EQ(LStructure, 0u);
}

TEST_F(StructuresPrevTest, DisciplinesOfClassesAndGroups) {
  auto* t = Base->RelationsDisciplineStructure;
  const uint32_t d1 = Discipline(u"D1"), d2 = Discipline(u"D2");
  const uint32_t a = Structure(S), b = Structure(S, gdpDedoublee), c = Structure(T);
  // a0 and ag share index 0 without conflict because one is for classes and the other for groups.
  const uint32_t a0 = Rang(a, GS_Classe, 0, d1), a1 = Rang(a, GS_Classe, 1, 0),
                 ag = Rang(a, GS_Groupe, 0, d2);
  const uint32_t b0 = Rang(b, GS_Classe, 0, 0), b1 = Rang(b, GS_Classe, 1, d1);
  Rang(c, GS_Classe, 0, 0);
  // Index 1 of the classes of a is taken by a1, and giving another discipline does not free it.
  EXPECT_THROW(Rang(a, GS_Classe, 1, d2), EExceptionCreationImpossible);
  EXPECT_EQ(t->ListerParStructure(a), (std::vector<uint32_t>{a0, a1, ag}));
  EXPECT_EQ(t->ListerParStructureEtGenre(a, GS_Groupe), (std::vector<uint32_t>{ag}));
  EXPECT_EQ(t->ListerParStructureEtGenre(a, GS_Classe), (std::vector<uint32_t>{a0, a1}));
  // A row without discipline suits any discipline.
  EXPECT_EQ(t->ListerParStructureEtDiscipline(a, d2), (std::vector<uint32_t>{a1, ag}));
  EXPECT_EQ(t->ListerParStructureEtDiscipline(a, d1), (std::vector<uint32_t>{a0, a1}));
  // Gathers the structures of the subject, a and b, and keeps the rows with d1 or without
  // discipline: ag drops out for its d2, and the row of c because its subject is T.
  EXPECT_EQ(t->ListerParMatiereEtDiscipline(S, d1), (std::vector<uint32_t>{a0, a1, b0, b1}));
  // Here the match is exact: a1 and b0, which have no discipline, are left out, unlike in the
  // lists above.
  EXPECT_EQ(t->ListerParDiscipline(d1), (std::vector<uint32_t>{a0, b1}));
  EXPECT_EQ(t->ListerParMatiereEtDiscipline(999, d1), std::vector<uint32_t>{});
}

TEST_F(StructuresPrevTest, ClassLevelStructuresAndTheirServices) {
  auto* s = Base->StructuresClassePrev;
  auto* t = Base->RelationsStructureService;
  TypeStructureClassePrev r;
  s->InitialiserArticle(&r);
  EXPECT_EQ(r.Effectif, -1);
  EXPECT_EQ(r.NombreStructures, 0xFFFFFF9Bu);
  EXPECT_EQ(r.NumeroDiscipline, 0u);

  const uint32_t d = Discipline(u"D1");
  // Only the kind and the discipline matter to this test; the other fields stay as
  // InitialiserArticle sets them.
  auto UneStructure = [&](TypeGenreDureePrev AGenre, uint32_t ADiscipline) {
    TypeStructureClassePrev x;
    s->InitialiserArticle(&x);
    x.GenreDuree = AGenre;
    x.NumeroDiscipline = ADiscipline;
    return s->CreerArticle(x);
  };
  const uint32_t a = UneStructure(gdpClasse, d), b = UneStructure(gdpClasse, 0),
                 c = UneStructure(gdpReduite, d);
  const uint32_t c1 = ClassePrevEssai(Base->ClassesPrev, u"3A");
  const uint32_t v = ServiceEssai(Base->Services, {.ClassePrev = c1, .Matiere = S, .Classe = 2});
  const uint32_t w = ServiceEssai(Base->Services, {.ClassePrev = c1, .Matiere = T, .Classe = 1});
  // This lambda hides the Lien of the fixture, which writes to another table: here a structure is
  // linked to a service.
  auto Lien = [&](uint32_t AStructure, uint32_t AService) {
    TypeRelationStructureServiceClassePrev x;
    x.NumeroStructure = AStructure;
    x.NumeroService = AService;
    return t->CreerArticle(x);
  };
  // b is linked before a, so the order a, b, c expected for v can only come from the structure
  // numbers.
  Lien(b, v);
  const uint32_t la = Lien(a, v);
  Lien(c, v);
  const uint32_t lw = Lien(a, w);
  EXPECT_THROW(Lien(a, v), EExceptionCreationImpossible);
  EXPECT_EQ(t->ChercherRelation(a, v), la);
  EXPECT_EQ(t->ChercherRelation(b, w), 0u);
  EXPECT_EQ(t->ListerParStructure(a), (std::vector<uint32_t>{la, lw}));
  EXPECT_EQ(t->ListerServices(a), (std::vector<uint32_t>{v, w}));
  EXPECT_EQ(t->ListerStructures(v), (std::vector<uint32_t>{a, b, c}));
  // The discipline must match exactly: b has none and is left out, whereas a rank without
  // discipline suits any.
  EXPECT_EQ(t->ListerStructuresDeDiscipline(v, d), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(s->ListerParDiscipline(d), (std::vector<uint32_t>{a, c}));
  // Two structures of the kind: the higher number.
  EXPECT_EQ(t->GetStructureDeGenreDuree(v, gdpClasse), b);
  EXPECT_EQ(t->GetStructureDeGenreDuree(v, gdpDedoublee), 0u);
  // w is linked to a alone, so a is returned even though b, of the same kind, has a higher number.
  EXPECT_EQ(t->GetStructureDeGenreDuree(w, gdpClasse), a);
}

}  // namespace table_sco_structures_prev_test

}  // namespace tessaron
