// The codes of the distribution countries.
#include <gtest/gtest.h>

#include "foundation/serialisation/PaysDistribution.h"

namespace tessaron {
namespace {

// Checks the text code of each listed country, where "al", "en" and "ar" are not the ISO country
// codes, that the values 8 and -1 give an empty text, and that the current country is FRANCE
// without any call here to choose it.
TEST(PaysDistribution, Codes) {
  using P = TypePaysDistribution;
  const std::pair<P, const char*> LCas[] = {
      {P::FRANCE, "fr"},       {P::ITALIE, "it"},        {P::BELGIQUE, "be"},   {P::SUISSE, "ch"},
      {P::PAYSBAS, "nl"},      {P::ALLEMAGNE, "al"},     {P::ANGLETERRE, "en"}, {P::MAROC, "ar"},
      {static_cast<P>(8), ""}, {static_cast<P>(-1), ""},
  };
  for (const auto& [p, code] : LCas) EXPECT_EQ(VersUtf8(CodePaysDistribution(p)), code);
  EXPECT_EQ(GetPaysDistribution(), P::FRANCE);
  EXPECT_EQ(VersUtf8(CodePaysDistributionCourant()), "fr");
}

}  // namespace
}  // namespace tessaron
