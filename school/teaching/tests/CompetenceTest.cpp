// The competence items: the swap of two ranks, the deletion that renumbers
// the element's items without colliding with ranks out of sequence, its
// cascade, and the move to an element of another pillar that carries the
// pupils' item results under pillar results of the new pillar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/teaching/tests/CompetencesEssai.h"

namespace tessaron {
namespace essai_competence {

using namespace essai_competences;
using O = std::vector<int32_t>;
using L = std::vector<std::string>;

class Competence : public ::testing::Test {
 protected:
  Competence() {
    P = C.Pilier(1);
    A = C.Palier(1);
    El = C.Element(P, A, 1);
  }
  ~Competence() override { S = nullptr; }
  TXiCompetence* T() const { return E.Base->XiCompetence(); }
  TXiRelationElevePilierDeCompetence* TP() const {
    return E.Base->XiRelationElevePilierDeCompetence();
  }
  uint32_t PilierDe(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                    uint32_t ANiveau) {
    return C.Creer(TP(), [&](TypeRelationElevePilierDeCompetence& r) {
      r.NumeroEleve = AEleve;
      r.NumeroPilierDeCompetence = APilier;
      r.NumeroPalier = APalier;
      r.NumeroService = AService;
      r.NumeroNiveauDAcquisition = ANiveau;
    });
  }
  uint32_t ResultatItem(uint32_t AEleve, uint32_t AItem, uint32_t APilier) {
    return C.Creer(E.Base->XiRelationEleveCompetence(), [&](TypeRelationEleveCompetence& r) {
      r.NumeroEleve = AEleve;
      r.NumeroCompetence = AItem;
      r.NumeroRelationElevePilier = APilier;
    });
  }
  uint32_t PilierDuResultat(uint32_t AResultat) const {
    return E.Base->XiRelationEleveCompetence()->Article(AResultat).NumeroRelationElevePilier;
  }
  // The item's record moved to AElement.
  void Deplacer(uint32_t AItem, uint32_t AElement) {
    TypeCompetence r = T()->Article(AItem);
    r.NumeroElementPilierDeCompetence = AElement;
    S->ModifierSurModele(AItem, r);
  }

  TEcoleEssai E;
  TCadreEssai C{E};
  IPtr<IServiceCompetence> S = E.Service<IServiceCompetence>();
  uint32_t P = 0, A = 0, El = 0;
};

TEST_F(Competence, EchangerOrdreNeLaissePasDeRangTemporaire) {
  const uint32_t a = C.Item(El, 1), b = C.Item(El, 2);
  S->EchangerOrdre(a, b);
  EXPECT_EQ(TCadreEssai::Ordres(T(), {a, b}), (O{2, 1}));
  for (uint32_t n : T()->GetNumerosArticles()) EXPECT_NE(T()->Article(n).Ordre, -1);
}

// Deleting the second of three gives the others 1 and 2; items created at
// 0, at -5 or out of sequence neither block the deletion nor move.
TEST_F(Competence, SupprimerRenumeroteLesItemsDeLElement) {
  const uint32_t a = C.Item(El, 1), b = C.Item(El, 2), c = C.Item(El, 3);
  S->Supprimer(b);
  EXPECT_FALSE(T()->ArticleExiste(b));
  EXPECT_EQ(TCadreEssai::Ordres(T(), {a, c}), (O{1, 2}));

  const uint32_t LZero = C.Item(El, 0), LNegatif = C.Item(El, -5), LLoin = C.Item(El, 7);
  const uint32_t LAutre = C.Item(C.Element(P, A, 2), 4);
  S->Supprimer(a);
  EXPECT_EQ(TCadreEssai::Ordres(T(), {c, LLoin, LZero, LNegatif, LAutre}), (O{1, 2, 0, -5, 4}));
}

// The item takes its sub-items, its pupils' results and its evaluation
// entries with it; a refused step undoes the whole deletion.
TEST_F(Competence, SupprimerEtSesDependances) {
  InscrireDoublesCompetences(E);
  const uint32_t i = C.Item(El, 1);
  C.Creer(E.Base->XiSousItem(), [&](TypeSousItem& s) {
    s.NumeroCompetence = i;
    s.Libelle = u"S";
    s.IdSousItem = u"S1";
    s.Ordre = 1;
  });
  const uint32_t x = C.Eleve();
  ResultatItem(x, i, PilierDe(x, P, A, 0, 0));
  C.Creer(E.Base->XiRelationEvaluationSousItem(), [&](TypeRelationEvaluationSousItem& r) {
    r.NumeroEvaluation = C.Creer(E.Base->XiEvaluation(), [](TypeEvaluation&) {});
    r.NumeroCompetence = i;
  });
  E.Journal.Echecs.insert("Entree.SupprimerEtNettoyer 1");
  EXPECT_ANY_THROW(S->Supprimer(i));
  EXPECT_TRUE(T()->ArticleExiste(i));
  EXPECT_EQ(E.Base->XiSousItem()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiRelationEleveCompetence()->NbArticles(), 1);

  E.Journal.Echecs.clear();
  E.Journal.Appels.clear();
  S->Supprimer(i);
  EXPECT_FALSE(T()->ArticleExiste(i));
  EXPECT_EQ(E.Journal.Appels, (L{"SousItem.Supprimer 1", "EleveItem.SupprimerTableau 1",
                                 "Entree.SupprimerEtNettoyer 1"}));
}

// Two pupils evaluated on the item under pillar A; one already has his
// pillar-B result for the same service and stage. Moving the item to an
// element of pillar B makes the other's, with his level, and re-attaches
// both; moving it back re-uses the pupils' pillar-A results; a move within
// a pillar carries nothing.
TEST_F(Competence, DeplacerVersUnAutrePilierPorteLesResultats) {
  InscrireDoublesCompetences(E);
  const uint32_t Q = C.Pilier(2), A2 = C.Palier(2);
  const uint32_t LVersB = C.Element(Q, A2, 1), LMemePilier = C.Element(P, A2, 1);
  const uint32_t n = C.Niveau(OCNDA_Acquis, 1);
  const uint32_t i = C.Item(El, 1);
  const uint32_t x = C.Eleve(), y = C.Eleve();
  const uint32_t LPx = PilierDe(x, P, A, 0, n), LPy = PilierDe(y, P, A, 0, 0);
  const uint32_t LQy = PilierDe(y, Q, A2, 0, 0);
  const uint32_t rx = ResultatItem(x, i, LPx), ry = ResultatItem(y, i, LPy);

  Deplacer(i, LVersB);
  EXPECT_EQ(T()->Article(i).NumeroElementPilierDeCompetence, LVersB);
  const uint32_t LQx = TP()->ChercherRelation(x, Q, A2, 0);
  ASSERT_NE(LQx, 0u);
  EXPECT_EQ(TP()->GetNumeroNiveauDAcquisition(LQx), n);
  EXPECT_EQ(PilierDuResultat(rx), LQx);
  EXPECT_EQ(PilierDuResultat(ry), LQy);
  EXPECT_EQ(E.Journal.De("ElevePilier.Creer").size(), 1u);

  E.Journal.Appels.clear();
  Deplacer(i, El);
  EXPECT_EQ(PilierDuResultat(rx), LPx);
  EXPECT_EQ(PilierDuResultat(ry), LPy);
  EXPECT_TRUE(E.Journal.De("ElevePilier.Creer").empty());

  E.Journal.Appels.clear();
  Deplacer(i, LMemePilier);
  EXPECT_EQ(PilierDuResultat(rx), LPx);
  EXPECT_TRUE(E.Journal.Appels.empty());
}

// A number that is no item, or a record naming no element: refused before
// anything changes.
TEST_F(Competence, ModifierSurModeleRefuseAvantToutChangement) {
  const uint32_t i = C.Item(El, 1);
  TypeCompetence r = T()->Article(i);
  r.Libelle = u"Changé";
  EXPECT_THROW(S->ModifierSurModele(999, r), EExceptionArticleInexistant);
  r.NumeroElementPilierDeCompetence = 999;
  EXPECT_THROW(S->ModifierSurModele(i, r), EExceptionArticleInexistant);
  EXPECT_EQ(T()->Article(i).Libelle, UString());
}

TEST_F(Competence, CreerRefuseUnIdentifiantDejaPris) {
  uint32_t a = 0, b = 0;
  S->Creer(El, 1, u"Lire", u"ID-1", false, a);
  EXPECT_EQ(T()->Article(a).IdCompetence, u"ID-1");
  EXPECT_EQ(T()->Article(a).Ordre, 1);
  EXPECT_ANY_THROW(S->Creer(El, 2, u"Écrire", u"ID-1", false, b));
  EXPECT_EQ(b, 0u);
  S->ModifierCode(a, u"C1");
  S->ModifierTexteLibelle(a, u"Lire vite");
  EXPECT_EQ(T()->Article(a).CodeReference, u"C1");
  EXPECT_EQ(T()->Article(a).Libelle, u"Lire vite");
}

}  // namespace essai_competence
}  // namespace tessaron
