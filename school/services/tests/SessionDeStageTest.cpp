// The lists the internships hang on: sessions with their periods, past
// sessions, subjects and types. Each deletion takes the internships that
// nothing else holds and only unlinks the others; the predefined types are
// protected.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/services/tests/StagesEssai.h"

namespace tessaron {
namespace essai_stages {
namespace {

using essai::Refus;

constexpr const char* KParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

class SessionsDeStage : public ::testing::Test {
 protected:
  SessionsDeStage() : S(K.E.Service<IServiceStage>()) { Pupille = K.Eleve(u"Martin"); }
  ~SessionsDeStage() override { S = nullptr; }

  TBaseXiSco* B() { return K.B(); }
  // An internship moved into ASession, with a follow-up.
  uint32_t Stage(uint32_t ASession, uint32_t ASujet = 0) {
    uint32_t n = 0;
    S->Creer(0, Pupille, K.Entreprise, ASujet, n);
    if (ASession) S->ModifierNumeroSessionDeStage(n, ASession, false);
    uint32_t f = 0;
    K.E.Service<IServiceSuiviStage>()->Creer(n, K.Objet, TDateTime(Date(3, 3)), GIA_Administratif,
                                             0, f);
    return n;
  }
  uint32_t Sujet(const char16_t* ALibelle) {
    uint32_t n = 0;
    K.E.Service<IServiceSujetDeStage>()->Creer(ALibelle, n);
    return n;
  }

  TEcoleStages K;
  IPtr<IServiceStage> S;
  uint32_t Pupille = 0;
};

TEST_F(SessionsDeStage, LesDatesDeLaSessionRemplaceesLesStagesGardentLesLeurs) {
  IPtr<IServiceSessionDeStage> s = K.E.Service<IServiceSessionDeStage>();
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  const uint32_t n = Stage(LSession);
  // The same label twice: two sessions.
  EXPECT_NE(K.Session(u"Mars", {}), LSession);
  s->ModifierDates(LSession, {});
  EXPECT_TRUE(B()->XiDatesSession()->ListerParSession(LSession).empty());
  EXPECT_EQ(K.Periodes(n).size(), 1u);
  s->ModifierDates(LSession, Intervalles({{Date(5, 11), Date(5, 15)}, {Date(3, 2), Date(3, 6)}}));
  EXPECT_EQ(B()->XiDatesSession()->ListerParSession(LSession).size(), 2u);
  EXPECT_EQ(Refus([&] {
              s->ModifierDates(LSession, Intervalles({{Date(5, 15), Date(5, 11)}}));
            }),
            "Le début d'une période de stage est après sa fin");
  EXPECT_EQ(B()->XiDatesSession()->ListerParSession(LSession).size(), 2u);
}

// Two internships in the session, one of them also in a past session: that
// one survives without current session, its periods kept; the other goes
// with its periods and follow-up; the session's class relation goes,
// although the pupil's internships used it when the deletion began (the
// real relation service keeps a relation in use).
TEST_F(SessionsDeStage, LaSuppressionGardeLeStageQuiAUnHistorique) {
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  const uint32_t LGarde = Stage(LSession), LPerdu = Stage(LSession);
  S->ModifierNumeroSessionStageHistorique(LGarde, K.Historique(u"2024"));
  uint32_t LRelation = 0;
  K.E.Service<IServiceRelationSessionDeStageRessource>()->Creer(
      LSession, TypeGenreRessource::Classe, K.Classe(u"3A", Pupille), LRelation);
  ASSERT_EQ(
      Refus([&] { K.E.Service<IServiceRelationSessionDeStageRessource>()->Supprimer(LRelation); }),
      "Suppression impossible");

  K.E.Service<IServiceSessionDeStage>()->Supprimer(LSession);
  EXPECT_FALSE(B()->XiSessionDeStage()->ArticleExiste(LSession));
  EXPECT_TRUE(B()->XiDatesSession()->ListerParSession(LSession).empty());
  EXPECT_FALSE(B()->XiRelationSessionDeStageRessource()->ArticleExiste(LRelation));
  EXPECT_FALSE(B()->XiStage()->ArticleExiste(LPerdu));
  EXPECT_TRUE(K.Periodes(LPerdu).empty());
  EXPECT_TRUE(B()->XiSuiviStage()->ListerParStage(LPerdu).empty());
  ASSERT_TRUE(B()->XiStage()->ArticleExiste(LGarde));
  EXPECT_EQ(B()->XiStage()->Article(LGarde).NumeroSessionDeStage, 0u);
  EXPECT_EQ(K.Periodes(LGarde).size(), 1u);
  EXPECT_EQ(B()->XiSuiviStage()->ListerParStage(LGarde).size(), 1u);
}

// A failing step of the cascade undoes the whole deletion.
TEST_F(SessionsDeStage, UneCascadeEnEchecAnnuleTout) {
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  const uint32_t n = Stage(LSession);
  K.E.Journal.Echecs = {"Doc Stage " + std::to_string(n)};
  EXPECT_NE(Refus([&] { K.E.Service<IServiceSessionDeStage>()->Supprimer(LSession); }), "(rien)");
  EXPECT_TRUE(B()->XiSessionDeStage()->ArticleExiste(LSession));
  EXPECT_TRUE(B()->XiStage()->ArticleExiste(n));
  EXPECT_EQ(B()->XiStage()->Article(n).NumeroSessionDeStage, LSession);
  EXPECT_EQ(K.Periodes(n).size(), 1u);
  EXPECT_EQ(B()->XiSuiviStage()->ListerParStage(n).size(), 1u);
  EXPECT_EQ(B()->XiDatesSession()->ListerParSession(LSession).size(), 1u);
}

TEST_F(SessionsDeStage, UnHistoriqueSupprimeNeDetacheQueLesStagesCourants) {
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  const uint32_t LHistorique = K.Historique(u"2024");
  const uint32_t LCourant = Stage(LSession), LPasse = Stage(0);
  S->ModifierNumeroSessionStageHistorique(LCourant, LHistorique);
  S->ModifierNumeroSessionStageHistorique(LPasse, LHistorique);
  K.E.Service<IServiceSessionDeStageHistorique>()->Supprimer(LHistorique);
  EXPECT_FALSE(B()->XiSessionDeStageHistorique()->ArticleExiste(LHistorique));
  ASSERT_TRUE(B()->XiStage()->ArticleExiste(LCourant));
  EXPECT_EQ(B()->XiStage()->Article(LCourant).NumeroSessionStageHistorique, 0u);
  EXPECT_EQ(B()->XiStage()->Article(LCourant).NumeroSessionDeStage, LSession);
  EXPECT_FALSE(B()->XiStage()->ArticleExiste(LPasse));
}

// A subject takes its internships (with their cascade) and its offer.
TEST_F(SessionsDeStage, UnSujetSupprimeEmporteSesStagesEtSonOffre) {
  const uint32_t LSujet = Sujet(u"Soudure"), LAutre = Sujet(u"Vente");
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  TypeOffreDeStage o;
  B()->XiOffreDeStage()->ValeursParDefaut(o);
  o.NumeroSujetDeStage = LSujet;
  const uint32_t LOffre = K.E.Refs.Creer(B()->XiOffreDeStage(), o);
  const uint32_t a = Stage(LSession, LSujet), b = Stage(0, LSujet), c = Stage(0, LAutre);
  S->ModifierOffreDeStage(a, LOffre);
  // A subject's label never asks whether it is protected.
  K.E.Service<IServiceSujetDeStage>()->ModifierLibelle(LSujet, u"Soudure à l'arc");
  EXPECT_EQ(B()->XiSujetDeStage()->Article(LSujet).Libelle, u"Soudure à l'arc");

  K.E.Service<IServiceSujetDeStage>()->Supprimer(LSujet);
  EXPECT_FALSE(B()->XiSujetDeStage()->ArticleExiste(LSujet));
  EXPECT_FALSE(B()->XiOffreDeStage()->ArticleExiste(LOffre));
  for (uint32_t n : {a, b}) {
    EXPECT_FALSE(B()->XiStage()->ArticleExiste(n)) << n;
    EXPECT_TRUE(K.Periodes(n).empty()) << n;
    EXPECT_TRUE(B()->XiSuiviStage()->ListerParStage(n).empty()) << n;
  }
  EXPECT_TRUE(B()->XiStage()->ArticleExiste(c));
  EXPECT_TRUE(K.Prevus.empty());
  EXPECT_EQ(Refus([&] { K.E.Service<IServiceSujetDeStage>()->Supprimer(LSujet); }),
            "Article inexistant");
}

TEST_F(SessionsDeStage, UnTypeSupprimeEmporteSesSessionsLesPredefinisProteges) {
  IPtr<IServiceTypeDeStage> t = K.E.Service<IServiceTypeDeStage>();
  const uint32_t LType = K.Type();
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  K.E.Service<IServiceSessionDeStage>()->ModifierTypeDeStage(LSession, LType);
  const uint32_t n = Stage(LSession);
  const uint32_t LHistorique = K.Historique(u"2024");
  t->ModifierLibelle(LType, u"Découverte");
  EXPECT_EQ(B()->XiTypeDeStage()->Article(LType).Libelle, u"Découverte");

  uint32_t LPredefini = 0;
  t->Creer(u"En entreprise", LPredefini);
  ASSERT_TRUE(B()->XiTypeDeStage()->AjouterTypeProtege(LPredefini));
  EXPECT_EQ(Refus([&] { t->ModifierLibelle(LPredefini, u"Autre"); }), KParDefaut);
  EXPECT_EQ(Refus([&] { t->Supprimer(LPredefini); }), KParDefaut);
  EXPECT_EQ(B()->XiTypeDeStage()->Article(LPredefini).Libelle, u"En entreprise");

  // The past session of the type is not the type service's to touch: the
  // table refuses the deletion while it names the type.
  EXPECT_NE(Refus([&] { t->Supprimer(LType); }), "(rien)");
  EXPECT_TRUE(B()->XiSessionDeStage()->ArticleExiste(LSession));
  K.E.Service<IServiceSessionDeStageHistorique>()->Supprimer(LHistorique);
  t->Supprimer(LType);
  EXPECT_FALSE(B()->XiTypeDeStage()->ArticleExiste(LType));
  EXPECT_FALSE(B()->XiSessionDeStage()->ArticleExiste(LSession));
  EXPECT_FALSE(B()->XiStage()->ArticleExiste(n));
}

}  // namespace
}  // namespace essai_stages
}  // namespace tessaron
