// The converter of bases below 24: the violations switched off, the table
// found by its class, and nothing done without a base.
#include <gtest/gtest.h>

#include "database/DictionnaireConvertisseurs.h"
#include "school/base/ConvertisseurReconstruireViolations.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {
namespace {

TEST(ConvertisseurReconstruireViolations, EteintLesViolations) {
  TBaseScoEssai b;
  TParametresCalculateur* p = b->ParametresCalculateur();
  ASSERT_NE(p, nullptr);
  p->SetViolationsActives(true);

  auto c = Nouveau<TConvertisseurReconstruireViolations>(&*b);
  EXPECT_EQ(c->Nom(), u"C_Cvt_ReconstruireViolations");
  IPtr<IErreur> e;
  c->Convertir(e);
  EXPECT_FALSE(e);
  EXPECT_FALSE(p->GetViolationsActives());
  // The engine finds the table by its class.
  EXPECT_EQ(b->GetTableDeClasse(TXiViolation::ClasseStatique()), b->XiViolation());
  // The mark that asks the engine for a rebuild after the load.
  EXPECT_NE(
      dynamic_cast<TViolationsAReconstruire*>(b->GetObjetDeClasse(TXiViolation::ClasseStatique())),
      nullptr);
}

TEST(ConvertisseurReconstruireViolations, SansBaseRienAFaire) {
  auto c = Nouveau<TConvertisseurReconstruireViolations>(nullptr);
  IPtr<IErreur> e;
  EXPECT_NO_THROW(c->Convertir(e));
  EXPECT_FALSE(e);
}

}  // namespace
}  // namespace tessaron
