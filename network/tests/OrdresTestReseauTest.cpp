// The test orders: their wire form, the error asked for, and the wait, capped
// so that a peer cannot hold the main thread.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "network/OrdresTestReseau.h"

namespace tessaron {
namespace {

// Both orders run in process: the static wait hook is replaced by a recorder, so no real time
// passes and each requested delay can be compared.
TEST(OrdresTestReseau, OctetsAttenteBorneeEtErreur) {
  std::vector<uint32_t> LAttentes;
  TTestEnvoiOrdresReseauAsynchroneEtSynchrone::Attendre = [&](uint32_t ms) {
    LAttentes.push_back(ms);
  };
  auto o = Nouveau<TDeuxiemeOrdre>(true);
  o->FNumero = 0x01020304;
  o->FLeverException = true;
  o->FDelai = 5000;
  TMemoryStream f;
  o->SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  // Little-endian fields in order: 0x01020304 gives 4, 3, 2, 1, the flag takes one byte, and 5000
  // is 0x1388, hence 0x88, 0x13, 0, 0.
  EXPECT_EQ(f.Octets(), (std::vector<uint8_t>{4, 3, 2, 1, 1, 0x88, 0x13, 0, 0}));
  IPtr<IResultat> r;
  try {
    o->Executer(r);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"TTestEnvoiOrdresReseauAsynchroneEtSynchrone");
  }
  // The error leaves before any wait, although FDelai is 5000.
  EXPECT_TRUE(LAttentes.empty());
  struct TCas {
    uint32_t Delai;
    std::vector<uint32_t> Attentes;
  };
  // Zero must not call the hook at all; 1000 is the last delay passed unchanged, and 0xFFFFFFFF is
  // cut to it.
  for (const TCas& c :
       {TCas{0, {}}, TCas{250, {250}}, TCas{1000, {1000}}, TCas{0xFFFFFFFF, {1000}}}) {
    LAttentes.clear();
    auto p = Nouveau<TPremierOrdre>(true);
    p->FDelai = c.Delai;
    p->FNumero = 9;
    p->Executer(r);
    EXPECT_EQ(LAttentes, c.Attentes) << c.Delai;
    TMemoryStream a;
    p->SerialiserReponse(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &a).get(), nullptr);
    ASSERT_GE(a.Octets().size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(a.Octets().end() - 4, a.Octets().end()),
              (std::vector<uint8_t>{9, 0, 0, 0}));
  }
  // The hook is static and refers to the local LAttentes, which dies with this test.
  TTestEnvoiOrdresReseauAsynchroneEtSynchrone::Attendre = nullptr;
}

}  // namespace
}  // namespace tessaron
