// The contents of group services over the test school: a class part made
// on a group service that has tests is attached to them; the copy of a
// group service's contents into another (marks of the destination's
// pupils, evaluations up to the first outside its group, appraisals put
// together), the merge into a group and its failure, the change of group
// that re-dates the tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/services/tests/ServiceNotationEssai.h"

namespace tessaron {
namespace essai_service_notation {
namespace {

// The school with two predefined periods of the year's start: the first
// trimester and the first semester.
class Contenus : public Notation {
 protected:
  void PeriodesStd() {
    TXiPeriodeNotation* t = B()->XiPeriodeNotation();
    const auto Std = [&](int32_t ASlot, TypeOrigineCreationPeriodeNotation AOrigine,
                         TypeGenreNotation AGenre) {
      TypePeriodeNotation r;
      t->ValeursParDefaut(r);
      r.OrigineCreation = AOrigine;
      r.Libelle = ASlot == 0 ? u"Trimestre 1" : u"Semestre 1";
      r.InfosPeriodeNotation = {AGenre, TypeNotationTrimestrielle::Trimestre1,
                                TypeNotationSemestrielle::Semestre1};
      const uint32_t n = E.Refs.Creer(t, r);
      t->SetNumeroStd(ASlot, n);
      return n;
    };
    T1 = Std(0, OCPN_Pre_Trimestre1, TypeGenreNotation::Trimestrielle);
    S1 = Std(3, OCPN_Pre_Semestre1, TypeGenreNotation::Semestrielle);
  }
  uint32_t T1 = 0, S1 = 0;

  // Three classes of one level, a group over the three and one over the
  // first two: e1 (of the first class) and e2 (of the second) in both
  // groups, e3 (of the third) in the first only.
  void DeuxGroupes() {
    const uint32_t n1 = E.Niveau(OCN_Pre_4EME);
    k1 = Classe(u"4A", n1);
    k2 = Classe(u"4B", n1);
    k3 = Classe(u"4C", n1);
    gA = Groupe(u"Latin A", {k1, k2, k3});
    gB = Groupe(u"Latin B", {k1, k2});
    e1 = Eleve(u"Brutus", k1);
    e2 = Eleve(u"Cassius", k2);
    e3 = Eleve(u"Casca", k3);
    p = Professeur(u"Tacite");
    m = Matiere(u"Latin");
  }
  // An evaluation of AService assessing those pupils.
  uint32_t EvaluationDe(uint32_t AService, std::initializer_list<uint32_t> AEleves) {
    const uint32_t v = Evaluation(AService);
    TypeRelationEvaluationSousItem i;
    B()->XiRelationEvaluationSousItem()->ValeursParDefaut(i);
    i.NumeroEvaluation = v;
    if (Competence == 0) {
      TypeCompetence c;
      B()->XiCompetence()->ValeursParDefaut(c);
      c.Libelle = u"Traduire";
      Competence = E.Refs.Creer(B()->XiCompetence(), c);
    }
    i.NumeroCompetence = Competence;
    const uint32_t LEntree = E.Refs.Creer(B()->XiRelationEvaluationSousItem(), i);
    for (uint32_t e : AEleves) {
      TypeRelationEvaluationEleve r;
      B()->XiRelationEvaluationEleve()->ValeursParDefaut(r);
      r.NumeroRelationEvaluationSousItem = LEntree;
      r.NumeroEleve = e;
      E.Refs.Creer(B()->XiRelationEvaluationEleve(), r);
    }
    return v;
  }
  TDateTime PremiereDate() { return B()->ParametresAnnee()->GetPremiereDate(); }

  uint32_t Competence = 0;
  uint32_t k1 = 0, k2 = 0, k3 = 0, gA = 0, gB = 0, e1 = 0, e2 = 0, e3 = 0, p = 0, m = 0;
};

// On a class part made for a class graded by semester: a test attached to
// another part keeps its period, the trimester become the semester; a test
// of the group service without attachment gets the class's period at its
// date; each is attached once and stays the group service's.
TEST_F(Contenus, PartieDeClasseDUnServiceAvecDevoirs) {
  PeriodesStd();
  const uint32_t n1 = E.Niveau(OCN_Pre_3EME);
  const uint32_t k1 = Classe(u"3A", n1), k2 = Classe(u"3B", n1);
  TypeClasse c = B()->XiClasse()->Article(k2);
  c.GenreNotation = TypeGenreNotation::Semestrielle;
  B()->XiClasse()->Modifier(k2, c);
  const uint32_t g = Groupe(u"Hellénistes", {k1});
  const uint32_t p = Professeur(u"Homère"), m = Matiere(u"Grec");
  const uint32_t n = Creer(Modele(m, 0, g, p));
  const uint32_t LPartie1 = T()->ChercherService(GS_Matiere, m, k1, g, p);
  ASSERT_NE(LPartie1, 0u);
  ASSERT_EQ(Periode(), T1);
  const uint32_t LAttache = Devoir(n, {LPartie1}), LSeul = Devoir(n);

  uint32_t LPartie2 = 77;
  S->CreerServicePartieGroupePourClasse(n, k2, LPartie2);
  ASSERT_NE(LPartie2, 0u);
  EXPECT_EQ(T()->GetNumeroClasse(LPartie2), k2);
  EXPECT_EQ(T()->ServiceDIdent(T()->Article(LPartie2).IdentServicePere), n);
  TXiRelationDevoirService* tr = B()->XiRelationDevoirService();
  for (uint32_t d : {LAttache, LSeul}) {
    SCOPED_TRACE(d);
    const uint32_t r = tr->ChercherRelation(d, LPartie2);
    ASSERT_NE(r, 0u);
    EXPECT_EQ(tr->Article(r).NumeroPeriodeNotationPrincipale, S1);
    EXPECT_EQ(tr->Article(r).NumeroPeriodeNotationSecondaire, 0u);
    EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, n);
  }
  EXPECT_EQ(ArticlesDontChampVaut(tr, u"NumeroService", LPartie2).size(), 2u);
}

// The copy from the group service of A into that of B: the test is copied
// with the mark of B's pupil, attached to B's part of the same class, the
// other mark left on the source test; the first evaluation moves, the
// second assesses a pupil outside B and stops the move; the appraisal
// goes to B's part in front of the one there; the source stays, e3 having
// contents in it.
TEST_F(Contenus, CopieDesContenusEntreServicesDeGroupe) {
  DeuxGroupes();
  const uint32_t a = Creer(Modele(m, 0, gA, p)), b = Creer(Modele(m, 0, gB, p));
  const uint32_t ak1 = Partie(a, k1), bk1 = Partie(b, k1);
  ASSERT_NE(ak1, 0u);
  ASSERT_NE(bk1, 0u);
  const uint32_t d = Devoir(a, {ak1, Partie(a, k3)});
  Note(d, e1, 150);
  const uint32_t LNoteE3 = Note(d, e3, 120);
  const uint32_t v1 = EvaluationDe(a, {e1}), v2 = EvaluationDe(a, {e3}), v3 = EvaluationDe(a, {e2});
  Appreciation(e1, k1, ak1, u"Bien");
  Appreciation(e1, k1, bk1, u"Passable");

  S->DupliquerContenuServiceNumeroDansServiceNumero(a, b);

  const std::vector<uint32_t> LCopies = B()->XiDevoir()->DevoirsDuService(b);
  ASSERT_EQ(LCopies.size(), 1u);
  const uint32_t c = LCopies.front();
  EXPECT_NE(B()->XiDevoir()->Article(c).IdentifiantGUID,
            B()->XiDevoir()->Article(d).IdentifiantGUID);
  EXPECT_EQ(B()->XiNoteDEleve()->ElevesDuDevoir(c), std::vector<uint32_t>{e1});
  EXPECT_EQ(B()->XiNoteDEleve()->Article(B()->XiNoteDEleve()->ChercherNote(c, e1)).Note, 150);
  EXPECT_NE(B()->XiRelationDevoirService()->ChercherRelation(c, bk1), 0u);
  EXPECT_EQ(B()->XiNoteDEleve()->NotesDuDevoir(d), std::vector<uint32_t>{LNoteE3});
  EXPECT_EQ(B()->XiEvaluation()->Article(v1).NumeroService, b);
  EXPECT_EQ(B()->XiEvaluation()->Article(v2).NumeroService, a);
  EXPECT_EQ(B()->XiEvaluation()->Article(v3).NumeroService, a);
  const std::vector<uint32_t> LApp = B()->XiAppreciation()->AppreciationsDeService(bk1);
  ASSERT_EQ(LApp.size(), 1u);
  EXPECT_EQ(B()->XiAppreciation()->Article(LApp.front()).Intitule, u"[Passable] Bien");
  EXPECT_TRUE(B()->XiAppreciation()->AppreciationsDeService(ak1).empty());
  EXPECT_TRUE(T()->ArticleExiste(a));
  EXPECT_TRUE(T()->ArticleExiste(d));
}

// A source whose contents are all of B's pupils is emptied and deleted; a
// pair that is not two group services changes nothing.
TEST_F(Contenus, CopieQuiVideLaSource) {
  DeuxGroupes();
  const uint32_t a = Creer(Modele(m, 0, gA, p)), b = Creer(Modele(m, 0, gB, p));
  const uint32_t d = Devoir(a, {Partie(a, k1)});
  Note(d, e1, 100);
  Note(d, e2, 110);
  const uint32_t v = EvaluationDe(a, {e1, e2});
  const uint32_t k = Creer(Modele(Matiere(u"Grec"), k1, 0, p));
  const size_t LServices = NombreServices();
  S->DupliquerContenuServiceNumeroDansServiceNumero(a, k);
  EXPECT_EQ(NombreServices(), LServices);
  EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, a);

  S->DupliquerContenuServiceNumeroDansServiceNumero(a, b);
  EXPECT_FALSE(T()->ArticleExiste(a));
  EXPECT_FALSE(B()->XiDevoir()->ArticleExiste(d));
  ASSERT_EQ(B()->XiDevoir()->DevoirsDuService(b).size(), 1u);
  EXPECT_EQ(B()->XiNoteDEleve()->ElevesDuDevoir(B()->XiDevoir()->DevoirsDuService(b).front()),
            (std::vector<uint32_t>{e1, e2}));
  EXPECT_EQ(B()->XiEvaluation()->Article(v).NumeroService, b);
}

// Merged into a group whose equivalent service is empty: that one is
// deleted and the source itself moves to the group, its parts with it, its
// test dated at its pupils' first common day there.
TEST_F(Contenus, FusionDansUnJumeauVide) {
  DeuxGroupes();
  const uint32_t a = Creer(Modele(m, 0, gA, p)), b = Creer(Modele(m, 0, gB, p));
  const std::vector<uint32_t> LPartiesB = Fils(b);
  const uint32_t d = Devoir(a, {Partie(a, k1)});
  Note(d, e1, 100);
  Note(d, e2, 110);
  ASSERT_NE(B()->XiDevoir()->Article(d).DateDevoir, PremiereDate());

  S->FusionnerServiceEnGroupeDansGroupe(a, gB);
  EXPECT_FALSE(T()->ArticleExiste(b));
  for (uint32_t x : LPartiesB) EXPECT_FALSE(T()->ArticleExiste(x));
  ASSERT_TRUE(T()->ArticleExiste(a));
  EXPECT_EQ(T()->GetNumeroGroupe(a), gB);
  for (uint32_t f : Fils(a)) EXPECT_EQ(T()->GetNumeroGroupe(f), gB);
  EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, a);
  EXPECT_EQ(B()->XiDevoir()->Article(d).DateDevoir, PremiereDate());
}

// Merged into a group where the pupil e3 is not: a copy of the source is
// made in the group and takes the contents of the group's pupils.
TEST_F(Contenus, FusionQuiCopieLeService) {
  DeuxGroupes();
  const uint32_t a = Creer(Modele(m, 0, gA, p));
  const uint32_t d = Devoir(a, {Partie(a, k1), Partie(a, k3)});
  Note(d, e1, 100);
  Note(d, e3, 90);
  S->FusionnerServiceEnGroupeDansGroupe(a, gB);
  EXPECT_EQ(T()->GetNumeroGroupe(a), gA);
  const uint32_t c = T()->ChercherService(GS_Matiere, m, 0, gB, p);
  ASSERT_NE(c, 0u);
  ASSERT_EQ(B()->XiDevoir()->DevoirsDuService(c).size(), 1u);
  EXPECT_EQ(B()->XiNoteDEleve()->ElevesDuDevoir(B()->XiDevoir()->DevoirsDuService(c).front()),
            std::vector<uint32_t>{e1});
  EXPECT_EQ(B()->XiNoteDEleve()->ElevesDuDevoir(d), std::vector<uint32_t>{e3});
}

// A merge that fails late (the appraisals refuse their move) is raised and
// leaves the tests, marks, evaluations and services as they were; an
// unknown group is refused.
TEST_F(Contenus, FusionEnEchecNeChangeRien) {
  DeuxGroupes();
  const uint32_t a = Creer(Modele(m, 0, gA, p)), b = Creer(Modele(m, 0, gB, p));
  const uint32_t d = Devoir(a, {Partie(a, k1), Partie(a, k3)});
  Note(d, e1, 100);
  Note(d, e3, 90);
  const uint32_t v = EvaluationDe(a, {e1});
  Appreciation(e1, k1, Partie(a, k1), u"Assidu");
  const size_t LServices = NombreServices();
  const size_t LDevoirs = B()->XiDevoir()->GetNumerosArticles().size();
  const size_t LNotes = B()->XiNoteDEleve()->GetNumerosArticles().size();

  EXPECT_EQ(Refus([&] { S->FusionnerServiceEnGroupeDansGroupe(a, 999999); }), "Article inexistant");
  essai_structure::SubstituerDouble<IServiceAppreciation, TAppreciationsRefusEssai>(&E.Proxies, B(),
                                                                                    &E.Journal);
  EXPECT_EQ(Refus([&] { S->FusionnerServiceEnGroupeDansGroupe(a, gB); }),
            "Modification impossible");
  EXPECT_EQ(NombreServices(), LServices);
  EXPECT_EQ(B()->XiDevoir()->GetNumerosArticles().size(), LDevoirs);
  EXPECT_EQ(B()->XiNoteDEleve()->GetNumerosArticles().size(), LNotes);
  EXPECT_TRUE(B()->XiDevoir()->DevoirsDuService(b).empty());
  EXPECT_EQ(B()->XiNoteDEleve()->ElevesDuDevoir(d), (std::vector<uint32_t>{e1, e3}));
  EXPECT_EQ(B()->XiEvaluation()->Article(v).NumeroService, a);
}

// A group service given a group its pupils join a month in: it, its parts
// and its test follow, the test dated at the day they are all there; an
// evaluation too.
TEST_F(Contenus, GroupeChangeEtDevoirsRedates) {
  DeuxGroupes();
  const uint32_t k4 = Classe(u"4D", E.Niveau(OCN_Pre_4EME));
  const uint32_t gC = Groupe(u"Latin C", {k4});
  const TDateTime LEntree = PremiereDate() + 30;
  // e1 and e2 change class a month in.
  for (uint32_t r : B()->XiRelationRessourceEleve()->GetNumerosArticles()) {
    TypeRelationRessourceEleve x = B()->XiRelationRessourceEleve()->Article(r);
    if (x.GenreRessource != TypeGenreRessource::Classe ||
        (x.NumeroEleve != e1 && x.NumeroEleve != e2))
      continue;
    x.DateFin = LEntree - 1;
    B()->XiRelationRessourceEleve()->Modifier(r, x);
    x.Ident = 0;
    x.NumeroRessource = k4;
    x.DateDebut = LEntree;
    x.DateFin = B()->ParametresAnnee()->GetDerniereDate();
    E.Refs.Creer(B()->XiRelationRessourceEleve(), x);
  }
  const uint32_t a = Creer(Modele(m, 0, gA, p));
  const uint32_t d = Devoir(a, {Partie(a, k1)});
  Note(d, e1, 100);
  Note(d, e2, 110);
  const uint32_t v = EvaluationDe(a, {e1, e2});

  S->ModifierGroupeDeServiceEnGroupeNumero(a, gC);
  EXPECT_EQ(T()->GetNumeroGroupe(a), gC);
  for (uint32_t f : Fils(a)) EXPECT_EQ(T()->GetNumeroGroupe(f), gC);
  EXPECT_EQ(B()->XiDevoir()->Article(d).DateDevoir, LEntree);
  EXPECT_EQ(B()->XiEvaluation()->Article(v).DateValidation, LEntree);
}

}  // namespace
}  // namespace essai_service_notation
}  // namespace tessaron
