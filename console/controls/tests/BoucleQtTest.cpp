// The console's loop inside Qt's: waits that sleep until their condition.
#include <gtest/gtest.h>

#include <QTimer>

#include "console/controls/BoucleQt.h"
#include "console/controls/tests/ApplicationQtEssai.h"

namespace tessaron {
namespace {

TEST(BoucleQtAttente, RevientAussitotQuandLaConditionTientDeja) {
  essai::ApplicationQt();
  int LAppels = 0;
  AttendreEnTraitantEvenementsJusqua([&] { return ++LAppels > 0; });
  EXPECT_EQ(LAppels, 1);
}

TEST(BoucleQtAttente, TraiteLesEvenementsJusquACeQueLaConditionTienne) {
  essai::ApplicationQt();
  bool LFait = false;
  QTimer::singleShot(0, [&] { LFait = true; });
  AttendreEnTraitantEvenementsJusqua([&] { return LFait; });
  EXPECT_TRUE(LFait);
}

}  // namespace
}  // namespace tessaron
