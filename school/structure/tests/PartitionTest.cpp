// The creations of the partitions service: a partition of a class named
// and kinded as asked, the same name refused in the same class, an absent
// class refused with nothing written; the operations not carried out.
#include <gtest/gtest.h>

#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Partition.h"

namespace tessaron {
namespace essai_partition {
namespace {

class Partition : public ::testing::Test {
 protected:
  Partition() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    Service = Proxies.GetService<IServicePartition>();
  }
  ~Partition() override {
    Service = nullptr;
    Proxies.Vider();
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return Refs.Creer(Base->XiClasse(), k);
  }
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServicePartition> Service;
};

TEST_F(Partition, CreerDansUneClasse) {
  const uint32_t k = Classe(u"6A");
  uint32_t n = 0;
  Service->Creer(u"Latin", k, GAMalveroGAEV, true, n);
  ASSERT_NE(n, 0u);
  const TypePartition& p = Base->XiPartition()->Article(n);
  EXPECT_EQ(p.Nom, u"Latin");
  EXPECT_EQ(p.NumeroClasse, k);
  EXPECT_EQ(p.GenerationAutomatique, GAMalveroGAEV);
  EXPECT_TRUE(p.Gaev);
  // The same name in the same class: the table's unique key refuses it.
  uint32_t LDouble = 7;
  EXPECT_THROW(Service->Creer(u"Latin", k, GAPAutre, false, LDouble), Exception);
  EXPECT_EQ(LDouble, 0u);
  // In another class it passes; an absent class is refused.
  Service->Creer(u"Latin", Classe(u"6B"), GAPAutre, false, n);
  EXPECT_NE(n, 0u);
  const int32_t LAvant = Base->XiPartition()->NbArticles();
  EXPECT_THROW(Service->Creer(u"Grec", k + 100, GAPAutre, false, n), Exception);
  EXPECT_EQ(Base->XiPartition()->NbArticles(), LAvant);
  // A record handed as it is.
  TypePartition x;
  Base->XiPartition()->ValeursParDefaut(x);
  x.Nom = u"Demi";
  x.NumeroClasse = k;
  x.GenerationAutomatique = GAPDedoublementManuel;
  Service->CreerSurModele(x, n);
  EXPECT_EQ(Base->XiPartition()->Article(n).GenerationAutomatique, GAPDedoublementManuel);
  // What is not carried out yet says so.
  EXPECT_THROW(Service->ModifierNom(n, u"Tiers"), EOperationNonApplicable);
}

}  // namespace
}  // namespace essai_partition
}  // namespace tessaron
