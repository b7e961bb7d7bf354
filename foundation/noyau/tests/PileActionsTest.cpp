/*
 * Checks the order in which a TPileActions runs its actions and the moment it frees them. The
 * actions append to one string owned by the test, so a single comparison shows both what ran and
 * when it was freed. Undoing goes from the last action pushed to the first, validating from the
 * first to the last, and an action that raises stops neither walk.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/PileActions.h"

namespace tessaron {
namespace {

// Writes its letter to the shared trace when undone, "+" + letter when
// validated, "~" + letter when freed; raises instead when told.
class TActionTracee : public TAction {
 public:
  // ATrace is kept by reference and written to by the destructor as well, so the string must
  // outlive the action: the tests declare it before the stack.
  TActionTracee(std::string& ATrace, char ALettre, bool AEchoue = false)
      : FTrace(ATrace), FLettre(ALettre), FEchoue(AEchoue) {}
  ~TActionTracee() override { FTrace += std::string("~") + FLettre; }
  void Defaire() override {
    // The letter goes in before the raise, so a failing action still shows in the trace.
    FTrace += FLettre;
    if (FEchoue) throw Exception(u"échec " + UString(1, FLettre));
  }
  void Valider() override {
    FTrace += std::string("+") + FLettre;
    if (FEchoue) throw Exception(u"échec " + UString(1, FLettre));
  }

 private:
  std::string& FTrace;
  char FLettre;
  bool FEchoue;
};

TEST(PileActions, DefaireDepileDuDernierAuPremier) {
  std::string t;
  TPileActions p;
  p.Defaire();  // empty: nothing
  for (char c : {'A', 'B', 'C'}) p.Empiler(std::make_unique<TActionTracee>(t, c));
  // A null action is not stored: the count stays at 3.
  p.Empiler(nullptr);
  EXPECT_EQ(p.Nombre(), 3u);
  p.Defaire();
  EXPECT_EQ(t, "C~CB~BA~A");
  EXPECT_TRUE(p.EstVide());
}

TEST(PileActions, LibererSansDefaire) {
  std::string t;
  {
    TPileActions p;
    p.Empiler(std::make_unique<TActionTracee>(t, 'A'));
    p.Empiler(std::make_unique<TActionTracee>(t, 'B'));
    // Depiler hands over ownership: the trace stays empty until reset frees B, and A goes with the
    // stack at the end of the block.
    std::unique_ptr<TAction> LHaut = p.Depiler();
    EXPECT_EQ(t, "");
    LHaut.reset();
    EXPECT_EQ(t, "~B");
  }
  // Freed, never undone.
  EXPECT_EQ(t, "~B~A");
  TPileActions LVide;
  EXPECT_EQ(LVide.Depiler(), nullptr);
}

TEST(PileActions, UnEchecNArretePasLesAutres) {
  std::string t;
  TPileActions p;
  p.Empiler(std::make_unique<TActionTracee>(t, 'A'));
  p.Empiler(std::make_unique<TActionTracee>(t, 'B', true));
  p.Empiler(std::make_unique<TActionTracee>(t, 'C', true));
  try {
    p.Defaire();
    FAIL() << "the first failure is raised";
  } catch (const Exception& e) {
    // C is undone first, so its failure is the one raised; B's later one is dropped.
    EXPECT_EQ(e.Message(), u"échec C");
  }
  EXPECT_EQ(t, "C~CB~BA~A");
  EXPECT_TRUE(p.EstVide());
}

// Validation goes oldest first, frees each action after it, and, as the
// undo, runs every action before raising the first failure.
TEST(PileActions, ValiderDuPremierAuDernier) {
  std::string t;
  TPileActions p;
  p.Empiler(std::make_unique<TActionTracee>(t, 'A'));
  p.Empiler(std::make_unique<TActionTracee>(t, 'B', true));
  p.Empiler(std::make_unique<TActionTracee>(t, 'C', true));
  try {
    p.Valider();
    FAIL() << "the first failure is raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"échec B");
  }
  EXPECT_EQ(t, "+A~A+B~B+C~C");
  EXPECT_TRUE(p.EstVide());
}

}  // namespace
}  // namespace tessaron
