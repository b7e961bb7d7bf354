// The text-message models and signatures of the served base are stored in
// its file: a modifying user creates a model over loopback; after SIGTERM
// the file read back holds it beside the base's two initial signatures.
#include <gtest/gtest.h>

#include <cstdint>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/life/ServiceSco_SMSType.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TablesScoCourriers.h"

namespace tessaron {

using essai::Refus;
namespace essai_modeles_sms_servis {
namespace {

using S = essai::TServeurLanceEssai;

TEST(ModelesSMSServis, UnModeleCreeEtLesSignaturesTiennentApresLArret) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t m = 0;
  {
    essai::TClientBaseServie c(LServeur);
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceSMSType>()->Creer(OCSMST_Utilisateur, GI_Responsable, CM_Retenue,
                                                    u"Retenue du mercredi", u"Retenue mercredi",
                                                    TypeProduitsMessage{PCV_KIV},
                                                    TypeOptionsVisibiliteMessage{OVM_Client}, m);
              }),
              "(rien)");
    ASSERT_NE(m, 0u);
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  essai::TBaseServieRelue LBase(LServeur);
  ASSERT_EQ(LBase.Erreur, "");
  TXiSMSType* t = LBase->XiSMSType();
  const uint32_t n = t->GetNumeroParIdent(m);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t->Article(n).Libelle, u"Retenue du mercredi");
  EXPECT_EQ(LBase->XiSignature()->NbArticles(), 2);
}

}  // namespace
}  // namespace essai_modeles_sms_servis
}  // namespace tessaron
