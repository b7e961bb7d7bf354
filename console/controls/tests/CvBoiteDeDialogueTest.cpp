// Dialog boxes for real, offscreen.
#include <gtest/gtest.h>

#include <memory>

#include "console/controls/CvBoiteDeDialogue.h"
#include "console/controls/tests/ApplicationQtEssai.h"

namespace tessaron {
namespace {

TEST(BoiteDeDialogue, SeConstruit) {
  essai::ApplicationQt();
  std::unique_ptr<TCvBoiteDeDialogueGenerale> b(CreerComposant<TCvBoiteDeDialogueGenerale>());
  EXPECT_EQ(b->DernierBouton(), CvBAucun);
}

}  // namespace
}  // namespace tessaron
