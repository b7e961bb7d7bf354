#include "console/controls/dessin/tests/ApplicationQtEssai.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "console/controls/dessin/ApplicationQt.h"

namespace tessaron::essai {

QApplication& ApplicationQt() {
  static QApplication* LApplication = [] {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int LArgc = 1;
    static char LNom[] = "console_controles_tests";
    static char* LArgv[] = {LNom, nullptr};
    return new TApplicationQt(LArgc, LArgv);
  }();
  return *LApplication;
}

namespace {

// The application object is made before the first test of a program that
// links this file runs, whichever test that is: a widget made without it
// ends the process.
class TEnvironnementQt : public ::testing::Environment {
 public:
  void SetUp() override { ApplicationQt(); }
};

[[maybe_unused]] const ::testing::Environment* const KEnvironnementQt =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementQt);

}  // namespace

}  // namespace tessaron::essai

// The font library keeps its configuration cache to the end of the process
// (the toolkit never releases it): not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
