// The services of the competence framework: pillars (the order rule of
// creation, the renumbering after a deletion that leaves orders 0 and below
// alone), stages (the change that swaps orders, in one transaction with its
// write), elements (the renumbering of their pillar and stage only) and
// acquisition levels (the setters refused on a level no longer modifiable,
// the deletion that clears or deletes what names it); the swaps leave no
// temporary order; the cascades reach later subsystems' services only when
// something is there to hand them.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/grading/ExceptionsCompetence.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_NiveauDAcquisition.h"
#include "school/interfaces/grading/ServiceSco_Palier.h"
#include "school/interfaces/grading/ServiceSco_PilierDeCompetence.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/teaching/tests/CompetencesEssai.h"

namespace tessaron {
namespace essai_cadre_competences {

using namespace essai_competences;
using V = std::vector<uint32_t>;
using O = std::vector<int32_t>;

class CadreCompetences : public ::testing::Test {
 protected:
  ~CadreCompetences() override {
    Piliers = nullptr;
    Paliers = nullptr;
    Elements = nullptr;
    Niveaux = nullptr;
  }
  TXiPilierDeCompetence* TP() const { return E.Base->XiPilierDeCompetence(); }
  TXiPalier* TA() const { return E.Base->XiPalier(); }
  TXiElementPilierDeCompetence* TE() const { return E.Base->XiElementPilierDeCompetence(); }
  TXiNiveauDAcquisition* TN() const { return E.Base->XiNiveauDAcquisition(); }
  // No article of the table holds the order.
  template <class T>
  bool OrdreLibre(TXiClientServeur<T>* ATable, int32_t AOrdre) const {
    for (uint32_t n : ATable->GetNumerosArticles())
      if (ATable->Article(n).Ordre == AOrdre) return false;
    return true;
  }

  TEcoleEssai E;
  TCadreEssai C{E};
  IPtr<IServicePilierDeCompetence> Piliers = E.Service<IServicePilierDeCompetence>();
  IPtr<IServicePalier> Paliers = E.Service<IServicePalier>();
  IPtr<IServiceElementPilierDeCompetence> Elements = E.Service<IServiceElementPilierDeCompetence>();
  IPtr<IServiceNiveauDAcquisition> Niveaux = E.Service<IServiceNiveauDAcquisition>();
};

// An order below 1 is refused at creation, by either operation, unless it
// is -99; the refusal is told by its class, with an empty message.
TEST_F(CadreCompetences, LOrdreDUnNouveauPilier) {
  const struct {
    int32_t Ordre;
    bool Accepte;
  } LCas[] = {{0, false}, {-5, false}, {-99, true}, {1, true}, {7, true}};
  int i = 0;
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Ordre);
    const UString LCode = u"P" + U(std::to_string(++i));
    uint32_t n = 0;
    if (c.Accepte) {
      Piliers->Creer(LCode, LCode, LCode, c.Ordre, OCPIL_Utilisateur, false, n);
      EXPECT_EQ(TP()->Article(n).Ordre, c.Ordre);
      EXPECT_FALSE(TP()->Article(n).SousItemAutorise);
      continue;
    }
    try {
      Piliers->Creer(LCode, LCode, LCode, c.Ordre, OCPIL_Utilisateur, false, n);
      ADD_FAILURE() << "accepté";
    } catch (const EOrdrePlusPetitQueUn& e) {
      EXPECT_TRUE(e.Message().empty());
    }
    TypePilierDeCompetence r;
    TP()->ValeursParDefaut(r);
    r.Code = LCode + u"M";
    r.Libelle = r.Code;
    r.Ordre = c.Ordre;
    EXPECT_THROW(Piliers->CreerSurModele(r, n), EOrdrePlusPetitQueUn);
    EXPECT_EQ(TP()->ChercherParCode(LCode), 0u);
  }
}

// Pillars 1 to 4, one at -99 and one at 0: deleting the second gives the
// others 1, 2, 3 in their former sequence; -99 and 0 stay.
TEST_F(CadreCompetences, SupprimerUnPilierRenumeroteLesOrdresPositifs) {
  const uint32_t LHors = C.Pilier(-99), LZero = C.Pilier(0);
  const V p = {C.Pilier(1), C.Pilier(2), C.Pilier(3), C.Pilier(4)};
  Piliers->Supprimer(p[1]);
  EXPECT_FALSE(TP()->ArticleExiste(p[1]));
  EXPECT_EQ(TCadreEssai::Ordres(TP(), {p[0], p[2], p[3], LHors, LZero}), (O{1, 2, 3, -99, 0}));
}

// Swaps exchange exactly the two orders and leave no article at the
// temporary one.
TEST_F(CadreCompetences, LesEchangesDOrdre) {
  const uint32_t a = C.Pilier(1), b = C.Pilier(5);
  Piliers->EchangerOrdre(a, b);
  EXPECT_EQ(TCadreEssai::Ordres(TP(), {a, b}), (O{5, 1}));
  EXPECT_TRUE(OrdreLibre(TP(), INT_MIN));

  const uint32_t x = C.Palier(2), y = C.Palier(3);
  Paliers->EchangerOrdre(x, y);
  EXPECT_EQ(TCadreEssai::Ordres(TA(), {x, y}), (O{3, 2}));
  EXPECT_TRUE(OrdreLibre(TA(), -1));

  const uint32_t e = C.Element(a, x, 1), f = C.Element(a, x, 2);
  Elements->EchangerOrdre(e, f);
  EXPECT_EQ(TCadreEssai::Ordres(TE(), {e, f}), (O{2, 1}));
  EXPECT_TRUE(OrdreLibre(TE(), -1));

  EXPECT_THROW(Piliers->EchangerOrdre(a, 999), EExceptionArticleInexistant);
  EXPECT_EQ(TCadreEssai::Ordres(TP(), {a, b}), (O{5, 1}));
}

// A stage changed to another stage's order swaps the two; to a free order
// it moves. A write refused after the swap undoes the swap too.
TEST_F(CadreCompetences, ModifierUnPalier) {
  const uint32_t a = C.Palier(1), b = C.Palier(2);
  TypePalier r = TA()->Article(a);
  r.Ordre = 2;
  r.Libelle = u"Nouveau";
  Paliers->Modifier(a, r);
  EXPECT_EQ(TCadreEssai::Ordres(TA(), {a, b}), (O{2, 1}));
  EXPECT_EQ(TA()->Article(a).Libelle, u"Nouveau");

  r = TA()->Article(a);
  r.Ordre = 9;
  Paliers->Modifier(a, r);
  EXPECT_EQ(TCadreEssai::Ordres(TA(), {a, b}), (O{9, 1}));

  r = TA()->Article(a);
  r.Ordre = 1;
  r.Code = TA()->Article(b).Code;  // a unique code: the write is refused
  EXPECT_ANY_THROW(Paliers->Modifier(a, r));
  EXPECT_EQ(TCadreEssai::Ordres(TA(), {a, b}), (O{9, 1}));
}

// Deleting an element renumbers the elements of its pillar and stage only;
// those at 0 and -99 neither block it nor move.
TEST_F(CadreCompetences, SupprimerUnElementRenumeroteSonPilierEtPalier) {
  const uint32_t p = C.Pilier(1), a = C.Palier(1), b = C.Palier(2);
  const V e = {C.Element(p, a, 1), C.Element(p, a, 2), C.Element(p, a, 3)};
  const uint32_t LZero = C.Element(p, a, 0), LHors = C.Element(p, a, -99);
  const uint32_t LAutre = C.Element(p, b, 3);
  Elements->Supprimer(e[0]);
  EXPECT_EQ(TCadreEssai::Ordres(TE(), {e[1], e[2], LZero, LHors, LAutre}), (O{1, 2, 0, -99, 3}));
}

// An element takes its items (through their service) and its pupils'
// results and evaluation entries (through the association services).
TEST_F(CadreCompetences, SupprimerUnElementEtSesDependances) {
  InscrireDoublesCompetences(E);
  const uint32_t p = C.Pilier(1), a = C.Palier(1);
  const uint32_t e = C.Element(p, a, 1);
  const uint32_t i1 = C.Item(e, 1), i2 = C.Item(e, 2);
  const uint32_t x = C.Eleve();
  C.Creer(E.Base->XiRelationEleveElementPilier(), [&](TypeRelationEleveElementPilier& r) {
    r.NumeroEleve = x;
    r.NumeroElementPilier = e;
  });
  C.Creer(E.Base->XiRelationEvaluationSousItem(), [&](TypeRelationEvaluationSousItem& r) {
    r.NumeroEvaluation = C.Creer(E.Base->XiEvaluation(), [](TypeEvaluation&) {});
    r.NumeroElementPilierDeCompetence = e;
  });
  Elements->Supprimer(e);
  EXPECT_FALSE(TE()->ArticleExiste(e));
  EXPECT_FALSE(E.Base->XiCompetence()->ArticleExiste(i1));
  EXPECT_FALSE(E.Base->XiCompetence()->ArticleExiste(i2));
  EXPECT_EQ(E.Journal.Appels, (std::vector<std::string>{"EleveElement.SupprimerTableau 1",
                                                        "Entree.SupprimerEtNettoyer 1"}));
}

// A cascade that meets records of a later subsystem's table asks its
// service: without one the deletion is refused and nothing is lost.
TEST_F(CadreCompetences, UneCascadeSansSonServiceAnnuleLaSuppression) {
  const uint32_t p = C.Pilier(1), a = C.Palier(1);
  const uint32_t e = C.Element(p, a, 1);
  const uint32_t k = C.Creer(E.Base->XiClasse(), [](TypeClasse& c) { c.Nom = u"3A"; });
  C.Creer(E.Base->XiRelationClassePilierDeCompetence(),
          [&](TypeRelationClassePilierDeCompetence& r) {
            r.NumeroClasse = k;
            r.NumeroPilierDeCompetence = p;
            r.NumeroPalier = a;
          });
  // The declared class-pillar service out of the list: a base that serves none.
  E.Proxies.SetProxy(IServiceRelationClassePilierDeCompetence::IID, nullptr);
  try {
    Piliers->Supprimer(p);
    ADD_FAILURE() << "accepté";
  } catch (const Exception& x) {
    EXPECT_NE(x.Message().find(u"Service non recensé"), UString::npos) << VersUtf8(x.Message());
  }
  EXPECT_TRUE(TP()->ArticleExiste(p));
  EXPECT_TRUE(TE()->ArticleExiste(e));

  InscrireDoublesCompetences(E);
  Piliers->Supprimer(p);
  EXPECT_FALSE(TP()->ArticleExiste(p));
  EXPECT_FALSE(TE()->ArticleExiste(e));
  EXPECT_EQ(E.Journal.De("ClassePilier"),
            (std::vector<std::string>{"ClassePilier.SupprimerTableau 1"}));
}

// A stage takes its elements one by one (each with its items) and its
// pupils' brevet records; the other stages keep their orders, gaps
// included.
TEST_F(CadreCompetences, SupprimerUnPalier) {
  InscrireDoublesCompetences(E);
  const uint32_t p = C.Pilier(1);
  const uint32_t a = C.Palier(1), b = C.Palier(2), c = C.Palier(3);
  const uint32_t e1 = C.Element(p, b, 1), e2 = C.Element(p, b, 2), LAutre = C.Element(p, a, 1);
  const uint32_t i = C.Item(e2, 1);
  const uint32_t x = C.Eleve();
  uint32_t LBrevet = 0, LBrevetA = 0;
  E.Service<IServiceInfosBrevetEleve>()->Creer(x, b, 0, LBrevet);
  E.Service<IServiceInfosBrevetEleve>()->Creer(x, a, 0, LBrevetA);
  Paliers->Supprimer(b);
  EXPECT_FALSE(TA()->ArticleExiste(b));
  EXPECT_FALSE(TE()->ArticleExiste(e1));
  EXPECT_FALSE(TE()->ArticleExiste(e2));
  EXPECT_FALSE(E.Base->XiCompetence()->ArticleExiste(i));
  EXPECT_FALSE(E.Base->XiInfosBrevetEleve()->ArticleExiste(LBrevet));
  EXPECT_TRUE(E.Base->XiInfosBrevetEleve()->ArticleExiste(LBrevetA));
  EXPECT_TRUE(TE()->ArticleExiste(LAutre));
  EXPECT_EQ(TCadreEssai::Ordres(TA(), {a, c}), (O{1, 3}));
}

// The setters are refused on a level no longer modifiable, that one too;
// the whole-record change still writes it, and such a level can be
// deleted.
TEST_F(CadreCompetences, UnNiveauNonModifiable) {
  uint32_t n = 0;
  Niveaux->Creer(u"Acquis", 1, n);
  EXPECT_TRUE(TN()->Article(n).Modifiable);
  Niveaux->ModifierModifiable(n, false);
  EXPECT_ANY_THROW(Niveaux->ModifierModifiable(n, true));
  EXPECT_ANY_THROW(Niveaux->ModifierLibelle(n, u"Autre"));
  EXPECT_FALSE(TN()->Article(n).Modifiable);
  TypeNiveauDAcquisition r = TN()->Article(n);
  r.Libelle = u"Réécrit";
  Niveaux->Modifier(n, r);
  EXPECT_EQ(TN()->Article(n).Libelle, u"Réécrit");
  Niveaux->Supprimer(n);
  EXPECT_FALSE(TN()->ArticleExiste(n));
}

// A deleted level is cleared from the brevet records and the pupils'
// pillar records, and the results given at it are deleted; another
// level's stay.
TEST_F(CadreCompetences, SupprimerUnNiveauDAcquisition) {
  InscrireDoublesCompetences(E);
  const uint32_t n = C.Niveau(OCNDA_Utilisateur, 1), LAutre = C.Niveau(OCNDA_Utilisateur, 2);
  const uint32_t p = C.Pilier(1), a = C.Palier(1), x = C.Eleve(), y = C.Eleve();
  uint32_t LBrevet = 0;
  E.Service<IServiceInfosBrevetEleve>()->Creer(x, a, 0, LBrevet);
  E.Service<IServiceInfosBrevetEleve>()->ModifierNiveauDAcquisitionSocle(LBrevet, n);
  auto PilierDe = [&](uint32_t AEleve, uint32_t ANiveau) {
    return C.Creer(E.Base->XiRelationElevePilierDeCompetence(),
                   [&](TypeRelationElevePilierDeCompetence& r) {
                     r.NumeroEleve = AEleve;
                     r.NumeroPilierDeCompetence = p;
                     r.NumeroPalier = a;
                     r.NumeroNiveauDAcquisition = ANiveau;
                   });
  };
  const uint32_t LPilierX = PilierDe(x, n), LPilierY = PilierDe(y, LAutre);
  const uint32_t i = C.Item(C.Element(p, a, 1), 1);
  auto ResultatItem = [&](uint32_t AEleve, uint32_t APilier, uint32_t ANiveau) {
    return C.Creer(E.Base->XiRelationEleveCompetence(), [&](TypeRelationEleveCompetence& r) {
      r.NumeroEleve = AEleve;
      r.NumeroCompetence = i;
      r.NumeroRelationElevePilier = APilier;
      r.NumeroNiveauDAcquisition = ANiveau;
    });
  };
  const uint32_t LResultatX = ResultatItem(x, LPilierX, n);
  const uint32_t LResultatY = ResultatItem(y, LPilierY, LAutre);

  Niveaux->Supprimer(n);
  EXPECT_FALSE(TN()->ArticleExiste(n));
  EXPECT_EQ(E.Base->XiInfosBrevetEleve()->Article(LBrevet).NumeroNiveauDAcquisitionSocle, 0u);
  EXPECT_EQ(E.Base->XiRelationElevePilierDeCompetence()->GetNumeroNiveauDAcquisition(LPilierX), 0u);
  EXPECT_EQ(E.Base->XiRelationElevePilierDeCompetence()->GetNumeroNiveauDAcquisition(LPilierY),
            LAutre);
  EXPECT_FALSE(E.Base->XiRelationEleveCompetence()->ArticleExiste(LResultatX));
  EXPECT_TRUE(E.Base->XiRelationEleveCompetence()->ArticleExiste(LResultatY));
  EXPECT_EQ(TN()->Article(LAutre).Ordre, 2);
}

// The framework is the whole school's: a modifying connection may not
// change it, an administrator may.
TEST_F(CadreCompetences, DroitsDistants) {
  const uint32_t p = C.Pilier(1);
  const uint32_t LIdent = TP()->GetIdent(p);
  const TDeclarationService* d = nullptr;
  for (const TDeclarationService* x : ServicesDeclares())
    if (x->Nom == u"TServicePilierDeCompetence") d = x;
  ASSERT_TRUE(d);
  TAppelantDistant<IServicePilierDeCompetence> LModif(E, *d, TConnexion::Modification);
  EXPECT_ANY_THROW(LModif->ModifierLibelle(LIdent, u"Refusé"));
  TAppelantDistant<IServicePilierDeCompetence> LAdmin(E, *d, TConnexion::Administrateur);
  LAdmin->ModifierLibelle(LIdent, u"Accepté");
  EXPECT_EQ(TP()->Article(p).Libelle, u"Accepté");
}

}  // namespace essai_cadre_competences
}  // namespace tessaron
