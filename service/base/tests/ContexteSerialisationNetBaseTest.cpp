// The serialisation context of a stored base: what it registers, the order
// of its lookups, and the removal of a name.
#include <gtest/gtest.h>

#include "essais/NetBaseEssai.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {
namespace contexte_netbase_essai {

using essai::TBaseNBXi;
using essai::TNetBaseNB;

// Stores the classes under "NetBase" and the pupils under "ELEVES".
class TNetBaseNomsReserves : public TNetBaseNB {
 public:
  TS_CLASSE(TNetBaseNomsReserves, TNetBaseNB)
  using TNetBaseNB::TNetBaseNB;
  void InstancierNetDonnees() override {
    const uint8_t v1[] = {1};
    CreerNetXi(&essai::ConstruireNetXiNB<essai::TypeClasseNB>,
               essai::TXiClassesNB::ClasseStatique(), 1, v1, u"NetBase");
    CreerNetXi(&essai::ConstruireNetXiNB<essai::TypeEleveNB>, essai::TXiElevesNB::ClasseStatique(),
               1, v1, u"ELEVES");
  }
};

class ContexteSerialisationNetBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FXi = CreerNonCompte<TBaseNBXi>();
    FNet = Nouveau<TNetBaseNomsReserves>(0u, FXi, 0u, IPtr<IPersonnalisationNetBase>(), nullptr);
    FNet->SetVersion(TypeVersion{1}, false);
    FContexte = Nouveau<TContexteSerialisationNetBase>(FNet.get());
  }
  void TearDown() override {
    FContexte = nullptr;
    FNet = nullptr;
    FXi->Detruire();
  }
  TBaseNBXi* FXi = nullptr;
  IPtr<TNetBaseNB> FNet;
  IPtr<TContexteSerialisationNetBase> FContexte;
};

TEST_F(ContexteSerialisationNetBaseTest, DonneesStockeesAvantLesObjetsInscrits) {
  // "BaseXi" is registered; "NetBase" is hidden by the stored datum of that name.
  EXPECT_EQ(FContexte->GetObjet(u"BaseXi"), FXi);
  EXPECT_EQ(FContexte->GetObjet(u"NetBase"), FNet->GetNetDonneeParNom(u"NetBase"));
  EXPECT_NE(FContexte->GetObjet(u"NetBase"), FNet.get());
  EXPECT_EQ(FContexte->GetObjet(u"ELEVES"), FNet->GetNetTableParNom(u"ELEVES"));
  // A datum of the base hides what a caller set under its name.
  TBaseNBXi* LAutre = FXi;
  FContexte->SetObjet(u"ELEVES", LAutre);
  EXPECT_EQ(FContexte->GetObjet(u"ELEVES"), FNet->GetNetTableParNom(u"ELEVES"));
}

TEST_F(ContexteSerialisationNetBaseTest, NomRetireOuInconnuRefuse) {
  FContexte->SetObjet(u"BaseXi", nullptr);
  EXPECT_THROW(FContexte->GetObjet(u"BaseXi"), EListError);
  try {
    FContexte->GetObjet(u"PROFESSEURS");
    ADD_FAILURE() << "unknown name";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Table stockée inconnue : PROFESSEURS");
  }
  FContexte->SetInterface(u"I", IPtr<IInterface>(Nouveau<TErreur>(u"x")));
  FContexte->SetInterface(u"I", nullptr);
  EXPECT_THROW(FContexte->GetInterface(u"I"), EListError);
}

TEST_F(ContexteSerialisationNetBaseTest, ObjetInscritSurLeNomDeLaBase) {
  // Without a stored datum of that name, "NetBase" is the stored base itself.
  TBaseNBXi* LXi = CreerNonCompte<TBaseNBXi>();
  {
    auto LNet = Nouveau<TNetBaseNB>(0u, LXi, 0u, IPtr<IPersonnalisationNetBase>(), nullptr);
    auto c = Nouveau<TContexteSerialisationNetBase>(LNet.get());
    EXPECT_EQ(c->GetObjet(u"NetBase"), static_cast<TObjetInterfacable*>(LNet.get()));
    EXPECT_EQ(c->GetObjet(u"BaseXi"), LXi);
  }
  LXi->Detruire();
}

}  // namespace contexte_netbase_essai
}  // namespace tessaron
