// The pupils' brevet records: the setters with their checks, the arrays,
// and the socle attestation's effect on the pupil's read-only pillars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_infos_brevet {

using namespace essai_structure;

// The pupil-pillar relations' two setters, written in the table as the
// service will.
class TPiliersEleveEssai : public TDouble,
                           public TNonApplicable_IServiceRelationElevePilierDeCompetence {
 public:
  TS_CLASSE(TPiliersEleveEssai, TDouble)
  TS_INTERFACES(IServiceRelationElevePilierDeCompetence)
  using TDouble::TDouble;
  void ModifierNiveauDAcquisition(uint32_t r, uint32_t n) override {
    J->Noter("Niveau " + N(r) + " " + N(n));
    TypeRelationElevePilierDeCompetence a = B->XiRelationElevePilierDeCompetence()->Article(r);
    a.NumeroNiveauDAcquisition = n;
    B->XiRelationElevePilierDeCompetence()->Modifier(r, a);
  }
  void ModifierDate(uint32_t r, TDateTime d) override {
    J->Noter("Date " + N(r) + " " + std::to_string(int(d)));
    TypeRelationElevePilierDeCompetence a = B->XiRelationElevePilierDeCompetence()->Article(r);
    a.Date = d;
    B->XiRelationElevePilierDeCompetence()->Modifier(r, a);
  }
};

// A pupil on the socle's stage P2 and on P4; at P2 four read-only pillars
// at every kind of level and one pillar that is not read-only.
class InfosBrevet : public ::testing::Test {
 protected:
  InfosBrevet() : S(E.Service<IServiceInfosBrevetEleve>()) {
    P2 = Creer(E.Base->XiPalier(), [](TypePalier& p) {
      p.Code = u"P2";
      p.Libelle = u"Palier 2";
      p.Ordre = 2;
    });
    P4 = Creer(E.Base->XiPalier(), [](TypePalier& p) {
      p.Code = u"P4";
      p.Libelle = u"Palier 4";
      p.Ordre = 4;
    });
    Acquis = Niveau(OCNDA_Acquis, 1);
    Expert = Niveau(OCNDA_Expert, 2);
    NonAcquis = Niveau(OCNDA_NonAcquis, 3);
    EnCours = Niveau(OCNDA_EnCoursAcquisition, 4);
    Eleve = Creer(E.Base->XiEleve(), [](TypeEleve& e) { e.Nom = u"BREVET"; });
    const uint32_t LNiveaux[] = {0, EnCours, NonAcquis, Expert, 0};
    for (int i = 0; i < 5; ++i) {
      const uint32_t p = Creer(E.Base->XiPilierDeCompetence(), [&](TypePilierDeCompetence& x) {
        x.Code = u"C" + U(std::to_string(i));
        x.Libelle = u"Pilier " + U(std::to_string(i));
        x.Ordre = i + 1;
      });
      Creer(E.Base->XiRelationPalierPilierDeCompetence(),
            [&](TypeRelationPalierPilierDeCompetence& r) {
              r.NumeroPalier = P2;
              r.NumeroPilierDeCompetence = p;
              r.LectureSeule = i < 4;
              r.OrdreDansPalier = i + 1;
            });
      Relations.push_back(Creer(E.Base->XiRelationElevePilierDeCompetence(),
                                [&](TypeRelationElevePilierDeCompetence& r) {
                                  r.NumeroEleve = Eleve;
                                  r.NumeroPilierDeCompetence = p;
                                  r.NumeroPalier = P2;
                                  r.NumeroService = 0;
                                  r.NumeroNiveauDAcquisition = LNiveaux[i];
                                }));
    }
    S->Creer(Eleve, P2, 0, Infos);
    S->Creer(Eleve, P4, 0, InfosP4);
  }
  ~InfosBrevet() override { S = nullptr; }

  template <class T, class F>
  uint32_t Creer(TXiClientServeur<T>* ATable, F AAffecter) {
    T r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return E.Refs.Creer(ATable, r);
  }
  uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre) {
    return Creer(E.Base->XiNiveauDAcquisition(), [&](TypeNiveauDAcquisition& n) {
      n.OrigineCreation = AOrigine;
      n.Ordre = AOrdre;
      n.Libelle = u"Niveau " + U(std::to_string(AOrdre));
    });
  }
  void InscrirePiliers() {
    SubstituerDouble<IServiceRelationElevePilierDeCompetence, TPiliersEleveEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
  }
  std::vector<uint32_t> NiveauxDesRelations() {
    std::vector<uint32_t> v;
    for (uint32_t r : Relations)
      v.push_back(E.Base->XiRelationElevePilierDeCompetence()->GetNumeroNiveauDAcquisition(r));
    return v;
  }
  TDateTime Date(uint32_t AInfos) {
    return E.Base->XiInfosBrevetEleve()->Article(AInfos).DateAttestationSocle;
  }

  TEcoleEssai E;
  IPtr<IServiceInfosBrevetEleve> S;
  uint32_t P2 = 0, P4 = 0, Acquis = 0, Expert = 0, NonAcquis = 0, EnCours = 0, Eleve = 0;
  uint32_t Infos = 0, InfosP4 = 0;
  std::vector<uint32_t> Relations;
};

// Newly given: the read-only pillars neither acquired nor not acquired get
// the acquired level and the date; a second date changes no competence; a
// withdrawn date takes the acquired and expert levels back.
TEST_F(InfosBrevet, LAttestationDuSocleSuitLesPiliers) {
  InscrirePiliers();
  S->ModifierDateAttestationSocle(Infos, 46000, true);
  EXPECT_EQ(Date(Infos), 46000);
  EXPECT_EQ(NiveauxDesRelations(), (std::vector<uint32_t>{Acquis, Acquis, NonAcquis, Expert, 0}));
  EXPECT_EQ(E.Base->XiRelationElevePilierDeCompetence()->Article(Relations[0]).Date, 46000);
  EXPECT_EQ(E.Journal.Appels.size(), 4u);

  E.Journal.Appels.clear();
  S->ModifierDateAttestationSocle(Infos, 46100, true);
  EXPECT_EQ(Date(Infos), 46100);
  EXPECT_TRUE(E.Journal.Appels.empty());

  S->ModifierDateAttestationSocle(Infos, 0, true);
  EXPECT_EQ(Date(Infos), 0);
  EXPECT_EQ(NiveauxDesRelations(), (std::vector<uint32_t>{0, 0, NonAcquis, 0, 0}));
}

// Without the flag, or on a stage outside the socle's, only the date.
TEST_F(InfosBrevet, SansRepercussionSeuleLaDateChange) {
  InscrirePiliers();
  const std::vector<uint32_t> LAvant = NiveauxDesRelations();
  S->ModifierDateAttestationSocle(Infos, 46000, false);
  S->ModifierDateAttestationSocle(InfosP4, 46000, true);
  EXPECT_EQ(Date(Infos), 46000);
  EXPECT_EQ(Date(InfosP4), 46000);
  EXPECT_EQ(NiveauxDesRelations(), LAvant);
  EXPECT_TRUE(E.Journal.Appels.empty());
}

// Without the pupil-pillar service, an attestation that changes no pillar
// goes through: the service is asked for only when a relation changes.
TEST_F(InfosBrevet, SansPilierAChangerLeServiceNEstPasDemande) {
  TXiRelationElevePilierDeCompetence* t = E.Base->XiRelationElevePilierDeCompetence();
  for (uint32_t r : {Relations[0], Relations[1]}) {
    TypeRelationElevePilierDeCompetence a = t->Article(r);
    a.NumeroNiveauDAcquisition = Acquis;
    t->Modifier(r, a);
  }
  S->ModifierDateAttestationSocle(Infos, 46000, true);
  EXPECT_EQ(Date(Infos), 46000);
}

// A refused pillar change undoes the date and the pillars changed before
// it; so does a base that serves no pupil-pillar relations.
TEST_F(InfosBrevet, UnRefusDesPiliersDefaitTout) {
  const std::vector<uint32_t> LAvant = NiveauxDesRelations();
  // The declared service out of the list: a base that serves none.
  E.Proxies.SetProxy(IServiceRelationElevePilierDeCompetence::IID, nullptr);
  EXPECT_THROW(S->ModifierDateAttestationSocle(Infos, 46000, true), Exception);
  EXPECT_EQ(Date(Infos), 0);
  InscrirePiliers();
  E.Journal.Echecs.insert("Date " + std::to_string(Relations[1]) + " 46000");
  EXPECT_THROW(S->ModifierDateAttestationSocle(Infos, 46000, true), Exception);
  EXPECT_EQ(Date(Infos), 0);
  EXPECT_EQ(NiveauxDesRelations(), LAvant);
}

// The setters check what they point at; the level's array reports the
// missing record and sets the others.
TEST_F(InfosBrevet, ReglagesEtTableaux) {
  TXiInfosBrevetEleve* t = E.Base->XiInfosBrevetEleve();
  S->ModifierRelationElevePilier(Infos, Relations[2]);
  EXPECT_EQ(t->Article(Infos).NumeroRelationElevePilier, Relations[2]);
  S->ModifierRelationElevePilier(Infos, 0);
  EXPECT_EQ(t->Article(Infos).NumeroRelationElevePilier, 0u);
  EXPECT_THROW(S->ModifierRelationElevePilier(Infos, Relations.back() + 100), Exception);
  EXPECT_THROW(S->ModifierNiveauDAcquisitionSocle(Infos, Acquis + 100), Exception);
  EXPECT_THROW(S->ModifierEvaluationA2LangueRegionale(InfosP4 + 100, 2), Exception);
  S->ModifierEvaluationA2LangueRegionale(Infos, 2);
  EXPECT_EQ(t->Article(Infos).EvaluationA2LangueRegionale, 2u);

  IPtr<IResultat> r = S->ModifierNiveauDAcquisitionSocleTableau(
      std::vector<uint32_t>{Infos, InfosP4 + 100, InfosP4}, Expert, OOT_ContinuerSiErreur);
  EXPECT_EQ(t->Article(Infos).NumeroNiveauDAcquisitionSocle, Expert);
  EXPECT_EQ(t->Article(InfosP4).NumeroNiveauDAcquisitionSocle, Expert);
  auto LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(LTableau->GetNbErreurs(), 1);

  InscrirePiliers();
  r = S->ModifierDateAttestationSocleTableau(std::vector<uint32_t>{Infos, InfosP4}, 46000, true,
                                             OOT_AnnulerSiErreur);
  EXPECT_EQ(Date(Infos), 46000);
  EXPECT_EQ(Date(InfosP4), 46000);
  EXPECT_EQ(NiveauxDesRelations()[0], Acquis);

  S->Supprimer(InfosP4);
  EXPECT_FALSE(t->ArticleExiste(InfosP4));
}

}  // namespace essai_infos_brevet
}  // namespace tessaron
