// The MEF, their classes, their subjects and the links between subject
// relations: lookups, defaults, refused rows, the walks over a MEF's
// relations, and indexes keyed on durations at the edge of their tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "school/model/timetable/tests/BaseDisciplinesNiveauxEssai.h"

namespace tessaron {

namespace table_sco_mef_test {

using namespace base_disciplines_niveaux_essai;

// Exercises the MEF rows, their links to classes and subjects, and the mother and daughter links
// between subject relations. The fixture builds the base, its initial rows and two subjects, S and
// T, in declaration order, since each step uses the previous one. UnMEF, Relation and Lien then
// create rows that depend on each other: a relation needs a MEF and a subject, and a link needs
// two relations. The tests compare the lists and lookups with the returned numbers, or expect an
// exception for a duplicate key or an unusable reference.
class MEFTest : public ::testing::Test {
 protected:
  TBaseDisciplinesNiveauxEssaiPossedee Base;
  TArticlesInitiauxDNEssai I = CreerArticlesInitiauxDNEssai(Base.get());
  TXiMEF* MEF = Base->MEF;
  TXiRelationMatiereMEF* Relations = Base->RelationsMatiereMEF;
  TXiRelationRelationsMatiereMEF* Liens = Base->RelationsRelationsMatiereMEF;
  uint32_t S = MatiereEssaiDN(Base->Matieres, u"MATHS");
  uint32_t T = MatiereEssaiDN(Base->Matieres, u"FRANC");

  // ANiveau may stay 0, which means no level and is accepted, unlike a number that matches no
  // level.
  uint32_t UnMEF(UStringView ACode, UStringView ACode2, uint32_t ANiveau = 0) {
    TypeMEF r;
    MEF->InitialiserArticle(&r);
    r.Code = UString(ACode);
    r.Code2 = UString(ACode2);
    r.NumeroNiveau = ANiveau;
    return MEF->CreerArticle(r);
  }
  // AMere is stored in the relation itself and 0 means no mother. It creates no row in Liens, so a
  // test that needs the link must also call Lien.
  uint32_t Relation(uint32_t AMEF, uint32_t AMatiere, uint32_t AMere = 0,
                    bool ADesactivee = false) {
    TypeRelationMatiereMEF r;
    Relations->InitialiserArticle(&r);
    r.NumeroMEF = AMEF;
    r.NumeroMatiere = AMatiere;
    r.NumeroRelationMere = AMere;
    r.Desactivee = ADesactivee;
    return Relations->CreerArticle(r);
  }
  // Only the link row is written: the daughter's own NumeroRelationMere is left as it was.
  uint32_t Lien(uint32_t AMere, uint32_t AFille) {
    TypeRelationRelationsMatiereMEF r;
    r.NumeroRelationMere = AMere;
    r.NumeroRelationFille = AFille;
    return Liens->CreerArticle(r);
  }
};

TEST_F(MEFTest, MEFDefaultsAndLookups) {
  TypeMEF r;
  MEF->InitialiserArticle(&r);
  EXPECT_EQ(r.EffectifParClasse, 30u);
  // The default class size follows the forecast settings at the time of the call, so the same row
  // goes from 30 to 24.
  Base->Previsionnel->SetNombreElevesParClasseParDefaut(24);
  MEF->InitialiserArticle(&r);
  EXPECT_EQ(r.EffectifParClasse, 24u);

  const uint32_t LTroisieme = I.Niveaux[OCN_Pre_3EME];
  // B is created before A, so the expected {a, b} shows that a level's list is sorted by code and
  // not by number.
  const uint32_t b = UnMEF(u"B", u"1", LTroisieme);
  const uint32_t a = UnMEF(u"A", u"1", LTroisieme);
  EXPECT_EQ(MEF->GetNumeroParCodes(u"A", u"1"), a);
  EXPECT_EQ(MEF->ListerParNiveau(LTroisieme), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(MEF->GetNumeroNiveau(b), LTroisieme);
  EXPECT_EQ(MEF->GetNumeroNiveau(999), 0u);
  // This row has no level while the existing one has, so the pair of codes alone makes the
  // duplicate.
  EXPECT_THROW(UnMEF(u"A", u"1"), EExceptionCreationImpossible);
  EXPECT_THROW(UnMEF(u"C", u"1", 999), EExceptionReferencementInvalide);
  // A level that a MEF uses cannot go.
  EXPECT_THROW(Base->Niveaux->Supprimer(LTroisieme), EExceptionReferencementArticleSurSuppression);
}

TEST_F(MEFTest, ClassesOfAMEF) {
  TXiRelationClasseMEF* t = Base->RelationsClasseMEF;
  const uint32_t m = UnMEF(u"A", u"1");
  const uint32_t c = ClasseEssaiDN(Base->Classes, u"3A");
  TypeRelationClasseMEF r;
  r.NumeroClasse = c;
  r.NumeroMEF = m;
  const uint32_t n = t->CreerArticle(r);
  EXPECT_EQ(t->GetNumeroRelation(c, m), n);
  EXPECT_EQ(t->ListerParClasse(c), (std::vector<uint32_t>{n}));
  EXPECT_EQ(t->ListerParMEF(m), (std::vector<uint32_t>{n}));
  EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);
  // The initial empty class cannot be linked to a MEF, and is refused with the same exception as
  // the number 0.
  r.NumeroClasse = I.ClasseVide;
  EXPECT_THROW(t->CreerArticle(r), EExceptionReferencementInvalide);
  r.NumeroClasse = 0;
  EXPECT_THROW(t->CreerArticle(r), EExceptionReferencementInvalide);
}

TEST_F(MEFTest, SubjectRelationsDefaultsAndRefusals) {
  const uint32_t m = UnMEF(u"A", u"1");
  TypeRelationMatiereMEF r;
  Relations->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroPonderation, I.PonderationDefaut);
  EXPECT_EQ(r.EffectifParGroupe, Base->Previsionnel->GetNombreElevesParGroupeParDefaut());
  EXPECT_EQ(r.ModaliteDElection, TypeModaliteDElection::SansModalite);
  // The initial empty subject is refused like a missing one, and so is an absent MEF. The mother
  // is optional, but when given it must exist.
  EXPECT_THROW(Relation(m, I.MatiereVide), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(m, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(0, S), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(m, S, 999), EExceptionReferencementInvalide);

  const uint32_t mere = Relation(m, S);
  const uint32_t fille = Relation(m, T, mere);
  // The mother's subject comes first and the relation's own second: fille has subject T and its
  // mother has S. A relation without a mother gives its own subject twice, and a missing one gives
  // two zeros.
  EXPECT_EQ(Relations->GetMatiereEtMatiereMere(fille), std::make_pair(S, T));
  EXPECT_EQ(Relations->GetMatiereEtMatiereMere(mere), std::make_pair(S, S));
  EXPECT_EQ(Relations->GetMatiereEtMatiereMere(999), std::make_pair(0u, 0u));
  // The daughter still names this relation as its mother, which blocks the deletion.
  EXPECT_THROW(Relations->Supprimer(mere), EExceptionReferencementArticleSurSuppression);

  // Links: one mother per daughter, both required.
  const uint32_t l = Lien(mere, fille);
  EXPECT_EQ(Liens->GetNumeroParFille(fille), l);
  EXPECT_EQ(Liens->ListerFilles(mere), (std::vector<uint32_t>{l}));
  // fille already has a mother, so a second link to it is refused whatever the mother.
  EXPECT_THROW(Lien(fille, fille), EExceptionCreationImpossible);
  EXPECT_THROW(Lien(0, mere), EExceptionReferencementInvalide);
}

TEST_F(MEFTest, RelationsOfAMEFWithAndWithoutMothersAndDisabledRows) {
  const uint32_t m = UnMEF(u"A", u"1");
  const uint32_t autre = UnMEF(u"B", u"1");
  const uint32_t racine = Relation(m, S);
  const uint32_t fille = Relation(m, T, racine);
  const uint32_t seule = Relation(m, T, 0, true);
  Relation(autre, S);
  // The listing works from links, so without this row racine would not count as a mother.
  Lien(racine, fille);
  struct TCas {
    bool AvecMeres;
    bool AvecDesactivees;
    std::vector<uint32_t> Attendues;
  };
  // racine has a daughter and appears only with mothers, while seule is disabled and appears only
  // with disabled rows. The relation of the other MEF never appears.
  const TCas LCas[] = {
      {false, false, {fille}},
      {true, false, {racine, fille}},
      {false, true, {fille, seule}},
      {true, true, {racine, fille, seule}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.AvecMeres << c.AvecDesactivees);
    EXPECT_EQ(Liens->ListerRelationsDuMEF(m, c.AvecMeres, c.AvecDesactivees), c.Attendues);
  }
  EXPECT_TRUE(Liens->ListerRelationsDuMEF(999, true, true).empty());

  // A root is its own mother and has no daughter.
  const uint32_t r2 = Relation(autre, T);
  // A row's number is known only after its creation, so making it its own mother takes a second
  // step.
  TypeRelationMatiereMEF x = Relations->Article(r2);
  x.NumeroRelationMere = r2;
  Relations->Modifier(r2, x);
  EXPECT_TRUE(Liens->EstRacineSansFille(r2));
  EXPECT_FALSE(Liens->EstRacineSansFille(racine));
  EXPECT_TRUE(Liens->EstRelationFeuilleActive(fille));
  // An active leaf must exist, be enabled and have no daughter: racine fails on the daughter,
  // seule on being disabled and 999 on existing.
  EXPECT_FALSE(Liens->EstRelationFeuilleActive(racine));
  EXPECT_FALSE(Liens->EstRelationFeuilleActive(seule));
  EXPECT_FALSE(Liens->EstRelationFeuilleActive(999));
  EXPECT_EQ(Liens->NombreFilles(racine), 1);
}

TEST_F(MEFTest, FilteredListsBySubjectAndMEF) {
  const uint32_t m = UnMEF(u"A", u"1");
  TypeDiscipline LDiscipline;
  LDiscipline.Nom = u"D";
  const uint32_t d = Base->Disciplines->CreerArticle(LDiscipline);
  auto Avec = [&](uint32_t AEffectif, uint32_t AParGroupe, uint32_t ADiscipline) {
    TypeRelationMatiereMEF r;
    Relations->InitialiserArticle(&r);
    r.NumeroMEF = m;
    r.NumeroMatiere = S;
    r.Effectif = AEffectif;
    r.EffectifParGroupe = AParGroupe;
    r.NumeroDiscipline = ADiscipline;
    return Relations->CreerArticle(r);
  };
  // The two relations share the MEF, subject and group size and differ in headcount and
  // discipline, so each list below shows whether its own filter is applied.
  const uint32_t a = Avec(30, 15, d);
  const uint32_t b = Avec(25, 15, 0);
  EXPECT_EQ(Relations->ListerParMEFEtEffectif(m, 25), (std::vector<uint32_t>{b}));
  EXPECT_EQ(Relations->ListerParMatiereEtEffectifParGroupe(S, 15), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Relations->ListerParMatiereEtDiscipline(S, d), (std::vector<uint32_t>{a}));
  EXPECT_EQ(Relations->ListerParDiscipline(d), (std::vector<uint32_t>{a}));
  EXPECT_EQ(Relations->ListerParPonderation(I.PonderationDefaut), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Relations->ListerParMatiere(T), std::vector<uint32_t>{});
}

// Durations equal under the tolerance are not transitively equal (0 and
// 0.9E-12 are equal, 0.9E-12 and 1.8E-12 too, 0 and 1.8E-12 are not): the
// indexes keyed on them keep every row once through creations,
// modifications and deletions in any order.
TEST_F(MEFTest, DurationKeysAtTheToleranceEdge) {
  const uint32_t m = UnMEF(u"A", u"1");
  const uint32_t p = ProfesseurEssaiDN(Base->Professeurs, u"P");
  std::vector<uint32_t> LDisciplines;
  // The names run from D00 to D39, so they are all distinct, and each of the teacher's 40
  // relations gets its own discipline.
  for (int k = 0; k < 40; ++k) {
    TypeDiscipline x;
    x.Nom = UString(u"D") + char16_t(u'0' + k / 10) + char16_t(u'0' + k % 10);
    LDisciplines.push_back(Base->Disciplines->CreerArticle(x));
  }
  // A fixed seed makes the generator draw the same numbers at each run, so a failure can be
  // replayed.
  std::mt19937 LAlea(48);
  // Draws one of seven durations from 0 to 5.4E-12. Neighbouring values are equal under the
  // tolerance and values two steps apart are not, which makes chains of near-equal keys frequent.
  auto Duree = [&] { return TypeDuree(0.9e-12 * static_cast<double>(LAlea() % 7)); };
  std::vector<uint32_t> LMEF, LProf;
  for (int k = 0; k < 40; ++k) {
    TypeRelationMatiereMEF r;
    Relations->InitialiserArticle(&r);
    r.NumeroMEF = m;
    r.NumeroMatiere = S;
    r.DureeClasseEtablissement = Duree();
    r.DureeDedoubleeEtablissement = Duree();
    LMEF.push_back(Relations->CreerArticle(r));
    TypeRelationProfesseurDiscipline x;
    x.NumeroProfesseur = p;
    x.NumeroDiscipline = LDisciplines[static_cast<size_t>(k)];
    x.ApportHoraire = Duree();
    LProf.push_back(Base->RelationsProfDiscipline->CreerArticle(x));
  }
  for (int tour = 0; tour < 3; ++tour) {
    // Shuffling the numbers changes which rows the fixed step picks. Each round modifies 14 of the
    // 40 subject relations and 10 of the 40 teacher relations, and the rows keep their numbers.
    std::shuffle(LMEF.begin(), LMEF.end(), LAlea);
    for (size_t k = 0; k < LMEF.size(); k += 3) {
      TypeRelationMatiereMEF r = Relations->Article(LMEF[k]);
      r.DureeClasseEtablissement = Duree();
      Relations->Modifier(LMEF[k], r);
    }
    std::shuffle(LProf.begin(), LProf.end(), LAlea);
    for (size_t k = 0; k < LProf.size(); k += 4) {
      TypeRelationProfesseurDiscipline x = Base->RelationsProfDiscipline->Article(LProf[k]);
      x.ApportHoraire = Duree();
      Base->RelationsProfDiscipline->Modifier(LProf[k], x);
    }
  }
  auto Tries = [](std::vector<uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  // Both sides are sorted because the order in the index depends on the durations. A row lost or
  // listed twice would still make the lists differ.
  EXPECT_EQ(Tries(Relations->ListerParMEF(m)), Tries(LMEF));
  EXPECT_EQ(Tries(Base->RelationsProfDiscipline->ListerRelationsDeProfesseur(p)), Tries(LProf));
  // Even positions go from one table and odd ones from the other, which removes 20 rows of 40 in
  // each. The vectors keep the deleted numbers, hence the halved sizes below.
  for (size_t k = 0; k < LMEF.size(); k += 2) Relations->Supprimer(LMEF[k]);
  for (size_t k = 1; k < LProf.size(); k += 2) Base->RelationsProfDiscipline->Supprimer(LProf[k]);
  EXPECT_EQ(Relations->ListerParMEF(m).size(), LMEF.size() / 2);
  EXPECT_EQ(Base->RelationsProfDiscipline->ListerRelationsDeProfesseur(p).size(), LProf.size() / 2);
  // Asks the index itself for its count, so an entry left behind by a deleted row would be noticed
  // even if the lists above did not show it.
  EXPECT_EQ(Relations->IndexMEFMatiereModalite()->NbNumeros(),
            static_cast<int32_t>(LMEF.size() / 2));
}

}  // namespace table_sco_mef_test

}  // namespace tessaron
