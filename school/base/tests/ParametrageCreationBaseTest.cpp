// The creation parameters of a base: the 32 bytes of the grid at their
// offsets, their raw round trip through the binary formatter (padding
// included), a cut stream, and the grid taken from and applied to a base.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "database/NetBase.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {
namespace parametrage_creation_base_test {

// The expected bytes of a grid, written field by field.
TypeOctetsGrilleNouvelleBase Attendus(std::array<uint8_t, 7> AJours, uint32_t APremier,
                                      uint32_t APlaces, uint32_t ASequences, double ADuree) {
  // The array starts zeroed and nothing below writes byte 7 or bytes 20 to 23, so a comparison
  // with this result also requires zero padding.
  TypeOctetsGrilleNouvelleBase r{};
  std::memcpy(r.data(), AJours.data(), 7);
  // Writes the low byte first whatever the host's byte order: 0x01020304 at offset 8 becomes 04 03
  // 02 01 in bytes 8 to 11.
  auto Mot = [&r](size_t ADecalage, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) r[ADecalage + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  Mot(8, APremier);
  Mot(12, APlaces);
  Mot(16, ASequences);
  // The double goes through an integer of the same bits so that shifts can split it; its eight
  // bytes fill offsets 24 to 31, the end of the block.
  uint64_t d = 0;
  std::memcpy(&d, &ADuree, 8);
  for (size_t i = 0; i < 8; ++i) r[24 + i] = static_cast<uint8_t>(d >> (8 * i));
  return r;
}

std::vector<uint8_t> Ecrire(TParametrageCreationBaseSCO& AParametrage) {
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  AParametrage.Serialiser(f.get(), nullptr);
  return flux.Octets();
}

TEST(ParametrageCreationBase, UnNouveauParametrageALesValeursDUneNouvelleBase) {
  TypeParametresSelonPays LPays;
  ValeursParDefautSelonPays(LPays);
  // Defaults of zero would let the comparisons below pass on a block that was never filled, hence
  // the fatal checks first.
  ASSERT_GT(LPays.PlacesParSequenceDef, 0u);
  ASSERT_GT(LPays.SequencesParJourDef, 0u);
  auto p = Nouveau<TParametrageCreationBaseSCO>();
  EXPECT_EQ(p->Octets(), Attendus({1, 1, 1, 1, 1, 1, 0}, 2, LPays.PlacesParSequenceDef,
                                  LPays.SequencesParJourDef, 1.0 / 24));
  const TypeParametresGrilleNouvelleBase g = p->Grille();
  EXPECT_EQ(g.JoursOuvres, (TypeJoursOuvres{true, true, true, true, true, true, false}));
  EXPECT_EQ(g.PremierJourSemaine, 2u);
  EXPECT_EQ(g.PlacesParSequence, LPays.PlacesParSequenceDef);
  EXPECT_EQ(g.SequencesParJour, LPays.SequencesParJourDef);
}

TEST(ParametrageCreationBase, LesChampsOccupentLeursDecalages) {
  TypeParametresGrilleNouvelleBase g;
  g.JoursOuvres = {false, true, false, false, true, false, true};
  // Four different bytes, so a swapped or shifted word cannot compare equal. 0xA0B0C0D0 below does
  // the same with the top bit set, beyond the signed 32-bit range.
  g.PremierJourSemaine = 0x01020304;
  g.PlacesParSequence = 3;
  g.SequencesParJour = 0xA0B0C0D0;
  // 0.03125 is 1/32, exact in binary, so the strict equality on the double at the end is
  // legitimate.
  g.DureeSequence = TypeDuree(0.03125);
  const auto LOctets = OctetsGrilleNouvelleBase(g);
  EXPECT_EQ(LOctets, Attendus({0, 1, 0, 0, 1, 0, 1}, 0x01020304, 3, 0xA0B0C0D0, 0.03125));
  const auto h = GrilleNouvelleBaseDepuisOctets(LOctets);
  EXPECT_EQ(h.JoursOuvres, g.JoursOuvres);
  EXPECT_EQ(h.PremierJourSemaine, g.PremierJourSemaine);
  EXPECT_EQ(h.PlacesParSequence, g.PlacesParSequence);
  EXPECT_EQ(h.SequencesParJour, g.SequencesParJour);
  EXPECT_EQ(static_cast<double>(h.DureeSequence), 0.03125);
}

TEST(ParametrageCreationBase, LaSerialisationEcritEtRelitLes32OctetsBruts) {
  auto p = Nouveau<TParametrageCreationBaseSCO>();
  TypeOctetsGrilleNouvelleBase LOctets = p->Octets();
  // Padding and working-day bytes as another writer may leave them.
  LOctets[7] = 0xAA;
  // A day byte that is neither 0 nor 1 has to survive as 2 in the raw bytes and still read as an
  // open day through Grille(), checked at the end of this test.
  LOctets[3] = 2;
  // Bytes 20 to 23 receive 0x64 to 0x67, all different, so losing or reordering the padding would
  // show.
  for (size_t i = 20; i < 24; ++i) LOctets[i] = static_cast<uint8_t>(0x50 + i);
  p->SetOctets(LOctets);
  const std::vector<uint8_t> LFlux = Ecrire(*p);
  ASSERT_EQ(LFlux, std::vector<uint8_t>(LOctets.begin(), LOctets.end()))
      << "one raw block, nothing around it";

  auto q = Nouveau<TParametrageCreationBaseSCO>();
  // Clearing q first means that the equality after Deserialiser can come only from the stream, not
  // from defaults shared with p.
  q->SetOctets({});
  TMemoryStream flux(LFlux);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  q->Deserialiser(f.get(), nullptr);
  EXPECT_EQ(q->Octets(), LOctets);
  EXPECT_TRUE(q->Grille().JoursOuvres[3]);
}

TEST(ParametrageCreationBase, UnFluxCourtEstUneErreurDeLecture) {
  auto p = Nouveau<TParametrageCreationBaseSCO>();
  const auto LAvant = p->Octets();
  // One byte short of the 32 needed. The 0xFF filling would make a partial copy visible in the
  // comparison with LAvant, which demands that a failed read change nothing.
  TMemoryStream flux(std::vector<uint8_t>(31, 0xFF));
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  EXPECT_THROW(p->Deserialiser(f.get(), nullptr), EReadError);
  EXPECT_EQ(p->Octets(), LAvant);
}

TEST(ParametrageCreationBase, AppliqueEtLitLaGrilleDUneBase) {
  TBaseScoEssai LBase;
  // Built on a pointer to the base, and declared after LBase so that it is destroyed first.
  auto LNet = Nouveau<TNetBase>(0u, &*LBase, 0u, nullptr, nullptr);
  TypeParametresGrilleNouvelleBase g;
  InitialiserGrilleNouvelleBase(g);
  g.JoursOuvres = {true, true, true, true, true, false, false};
  g.PremierJourSemaine = 1;
  g.PlacesParSequence = 2;
  g.SequencesParJour = 9;
  g.DureeSequence = TypeDuree(1.0 / 48);
  auto p = Nouveau<TParametrageCreationBaseSCO>();
  p->SetGrille(g);
  EXPECT_TRUE(p->AppliquerALaBase(LNet.get()));
  EXPECT_EQ(LBase->ParametresGrille()->GetSequencesParJour(), 9u);
  // Two places per sequence times nine sequences give 18 places a day.
  EXPECT_EQ(LBase->ParametresGrille()->GetPlacesParJour(), 18u);
  // Index 5 is the sixth day, which a new parameter object has open; finding it closed shows that
  // the grid was really applied.
  EXPECT_FALSE(LBase->ParametresGrille()->GetJoursOuvres(5));

  // q begins with the defaults, so matching g means that each value that differs from them was
  // read from the base.
  auto q = Nouveau<TParametrageCreationBaseSCO>();
  q->LireDepuisLaBase(LNet.get());
  EXPECT_EQ(q->Octets(), OctetsGrilleNouvelleBase(g));

  // A base of another kind is left alone.
  EXPECT_FALSE(p->AppliquerALaBase(nullptr));
  q->LireDepuisLaBase(nullptr);
  EXPECT_EQ(q->Octets(), OctetsGrilleNouvelleBase(g));
}

}  // namespace parametrage_creation_base_test
}  // namespace tessaron
