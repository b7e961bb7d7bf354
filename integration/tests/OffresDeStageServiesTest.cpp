// Internship offers of the served base, called by a logged modifying client
// of the built server program over loopback: an internship made from an
// offer takes the offer's new subject, and stays without an offer when the
// offer is deleted, both through the internships' service of the server.
// The base file the stopped server left holds the result.
#include <gtest/gtest.h>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_Entreprise.h"
#include "school/interfaces/life/ServiceSco_OffreDeStage.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/life/ServiceSco_SujetDeStage.h"
#include "school/interfaces/life/ServiceSco_TypeDeStage.h"
#include "school/model/life/TableSco_OffreDeStage.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoStages.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_offres_servies {
namespace {

using S = essai::TServeurLanceEssai;

TEST(OffresDeStageServies, LeStageSuitLeSujetPuisResteSansOffre) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LEleve = 0, LGarage = 0, LType = 0, LMecanique = 0, LCarrosserie = 0, LOffre = 0,
           LStage = 0;
  {
    essai::TClientConnecte c(LServeur);
    const TGUID LListe = c.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceEleve>(1, LListe)->Creer(u"Quillard", u"Zoe", 39500, LEleve);
                c.Service<IServiceEntreprise>(1, LListe)->Creer(u"Garage du Port", LGarage);
                c.Service<IServiceTypeDeStage>(1, LListe)->Creer(u"Découverte", LType);
                auto s = c.Service<IServiceSujetDeStage>(1, LListe);
                s->Creer(u"Mécanique", LMecanique);
                s->Creer(u"Carrosserie", LCarrosserie);
              }),
              "(rien)");
    auto o = c.Service<IServiceOffreDeStage>(1, LListe);
    auto st = c.Service<IServiceStage>(1, LListe);
    ASSERT_EQ(Refus([&] {
                o->Creer(LGarage, LType, LMecanique, LOffre);
                st->Creer(0, LEleve, LGarage, LMecanique, LStage);
                st->ModifierOffreDeStage(LStage, LOffre);
              }),
              "(rien)");
    EXPECT_EQ(Refus([&] { o->ModifierSujetDeStage(LOffre, LCarrosserie); }), "(rien)");
    EXPECT_EQ(Refus([&] { o->Supprimer(LOffre); }), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  const IPtr<IErreur> x = LLecture.Lire((LServeur.Instance / "Bases/Tessaron.kiv").string());
  ASSERT_FALSE(x) << banc::TexteErreur(x);
  EXPECT_EQ(b->XiOffreDeStage()->GetNumeroParIdent(LOffre), 0u);
  const uint32_t n = b->XiStage()->GetNumeroParIdent(LStage);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(b->XiStage()->Article(n).NumeroOffreDeStage, 0u);
  EXPECT_EQ(b->XiStage()->Article(n).NumeroSujetDeStage,
            b->XiSujetDeStage()->GetNumeroParIdent(LCarrosserie));
}

}  // namespace
}  // namespace essai_offres_servies
}  // namespace tessaron
