// Position rules of forms whose placement is not restored.
#include <gtest/gtest.h>

#include "console/controls/modeles/PlacementGeometrie.h"

namespace tessaron {
namespace {

TEST(PlacementGeometrie, Regles) {
  // Primary 1000 x 800 at (0, 0); a second screen on its left, so that the
  // virtual screen starts at x = -500 and is 1500 x 900.
  const TEcransPlacement e{{0, 0, 1000, 800}, {-500, 0, 1000, 900}};
  const TRect forme = Bounds(30, 40, 301, 201);
  const TRect main = Bounds(100, 100, 400, 300);
  const TRect proprio = Bounds(-400, 50, 200, 100);
  const TRect grande = Bounds(0, 0, 1200, 1000);
  struct {
    int32_t Regle;
    TRect Forme;
    std::optional<TRect> Main, Proprio;
    std::optional<TPoint> Attendu;
  } Cas[] = {
      {0, forme, main, {}, std::nullopt},
      {8, forme, main, {}, std::nullopt},  // unknown rule: not moved
      {1, forme, {}, {}, TPoint{0, 0}},
      {3, forme, {}, {}, TPoint{0, 0}},
      {4, forme, {}, {}, TPoint{349, 299}},  // 699 / 2 and 599 / 2 toward zero
      // Larger than the screen: (-100, -100) raised to the virtual top-left.
      {4, grande, {}, {}, TPoint{-100, 0}},
      {5, forme, {}, {}, TPoint{599, 349}},
      {5, grande, {}, {}, TPoint{150, -50}},  // rule 5 is not raised
      {6, forme, main, {}, TPoint{149, 149}},
      {6, forme, {}, {}, TPoint{349, 299}},        // no main form: as rule 4
      {6, grande, main, {}, TPoint{-300, 0}},      // (-300, -250), then raised
      {7, forme, main, proprio, TPoint{-450, 0}},  // -101 / 2 is -50, not -51
      {7, forme, main, {}, TPoint{149, 149}},      // no owner form: the main form
      {7, forme, {}, {}, TPoint{349, 299}},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Regle);
    const auto p = CalculerPlacement(c.Regle, c.Forme, e, c.Main, c.Proprio);
    ASSERT_EQ(p.has_value(), c.Attendu.has_value());
    if (p) {
      EXPECT_EQ(p->X, c.Attendu->X);
      EXPECT_EQ(p->Y, c.Attendu->Y);
    }
  }
}

}  // namespace
}  // namespace tessaron
