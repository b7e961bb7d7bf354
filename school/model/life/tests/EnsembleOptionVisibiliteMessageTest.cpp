/*
 * Checks the conversion of a set of message visibility options to a bit mask and back.
 */
#include <gtest/gtest.h>

#include "school/model/life/EnsembleOptionVisibiliteMessage.h"

namespace tessaron {
namespace {

using M = TMethodesEnsembleOptionVisibiliteMessage;

TEST(EnsembleOptionVisibiliteMessage, EnCardinal) {
  EXPECT_EQ(M::EnsembleEnCardinal({}), 0u);
  // 33 is 1 + 32, the first and last of the six options.
  EXPECT_EQ(M::EnsembleEnCardinal({OVM_Administrateur, OVM_VS}), 33u);
  EXPECT_EQ(M::EnsembleEnCardinal({OVM_Client, OVM_HTTP}), 10u);
}

TEST(EnsembleOptionVisibiliteMessage, EnEnsembleGardeLOctetBas) {
  EXPECT_TRUE(M::CardinalEnEnsemble(256).EstVide());
  // 0x121 is 256 + 33; dropping 256 leaves the mask of these two options.
  EXPECT_EQ(M::CardinalEnEnsemble(0x121),
            (TypeOptionsVisibiliteMessage{OVM_Administrateur, OVM_VS}));
  // Bits 6 and 7 name no value: a set read from them holds nothing more.
  EXPECT_EQ(M::CardinalEnEnsemble(0xC0), TypeOptionsVisibiliteMessage{});
}

TEST(EnsembleOptionVisibiliteMessage, AllerRetourDesSoixanteQuatreEnsembles) {
  for (uint32_t n = 0; n < 64; ++n) {
    TypeOptionsVisibiliteMessage s;
    for (int v = OVM_Administrateur; v <= OVM_VS; ++v)
      if (n & (1u << v)) s.Inclure(static_cast<TypeOptionVisibiliteMessage>(v));
    EXPECT_EQ(M::CardinalEnEnsemble(M::EnsembleEnCardinal(s)), s) << n;
    // Fixes the place of each bit, which a round trip alone would not show.
    EXPECT_EQ(M::EnsembleEnCardinal(s), n);
  }
}

}  // namespace
}  // namespace tessaron
