// The memory stream's watch of its changes: after each step of a case, the
// position from which its bytes may have changed since the previous look;
// every byte below it must be the one seen then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"

namespace tessaron {
// Names of this file apart from those of the other tests.
namespace flux_essai {

void Ecrire(TMemoryStream& f, const std::string& s) {
  f.WriteBuffer(s.data(), static_cast<int64_t>(s.size()));
}

struct TEtape {
  std::function<void(TMemoryStream&)> Action;
  int64_t PlusBasChange;
};

struct TCas {
  const char* Nom;
  std::vector<TEtape> Etapes;
};

TEST(FluxMemoire, LesChangementsPartentDuPlusBasAtteint) {
  const TCas LCas[] = {
      {"a new stream, then bytes appended",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdefghij"); }, 0},
        {[](TMemoryStream& f) { Ecrire(f, "klm"); }, 10},
        {[](TMemoryStream&) {}, 13}}},
      {"a size filled in behind the position",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdefghij"); }, 0},
        {[](TMemoryStream& f) {
           Ecrire(f, "0123");
           f.SetPosition(3);
           Ecrire(f, "X");
           f.SetPosition(7);
           Ecrire(f, "Y");
           f.Seek(0, soEnd);
         },
         3}}},
      {"bytes reserved in place",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdef"); }, 0},
        {[](TMemoryStream& f) {
           f.SetPosition(2);
           std::memcpy(f.Reserver(2), "ZZ", 2);
         },
         2},
        {[](TMemoryStream& f) { std::memcpy(f.Reserver(4), "WWWW", 4); }, 4}}},
      {"a move forward past the end",
       {{[](TMemoryStream& f) { Ecrire(f, "abc"); }, 0},
        {[](TMemoryStream& f) {
           f.SetPosition(8);
           Ecrire(f, "z");
         },
         3}}},
      {"cut, then grown again",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdefghij"); }, 0},
        {[](TMemoryStream& f) {
           f.SetSize(4);
           f.SetSize(12);
         },
         4}}},
      {"cut above the position",
       {{[](TMemoryStream& f) {
          Ecrire(f, "abcdefghij");
          f.SetPosition(2);
        },
        0},
        {[](TMemoryStream& f) { f.SetSize(6); }, 2},
        {[](TMemoryStream& f) { f.SetSize(9); }, 2}}},
      {"emptied",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdef"); }, 0},
        {[](TMemoryStream& f) {
           f.Clear();
           Ecrire(f, "xy");
         },
         0}}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream f;
    std::vector<uint8_t> LVu;
    for (size_t k = 0; k < c.Etapes.size(); ++k) {
      SCOPED_TRACE(k);
      c.Etapes[k].Action(f);
      const int64_t LPlusBas = f.PrendrePlusBasChange();
      EXPECT_EQ(LPlusBas, c.Etapes[k].PlusBasChange);
      // What a copy made at the previous look still holds below it.
      const size_t LGarde = std::min({static_cast<size_t>(LPlusBas), LVu.size(), f.Octets().size()});
      EXPECT_TRUE(std::equal(LVu.begin(), LVu.begin() + static_cast<ptrdiff_t>(LGarde), f.Octets().begin()));
      LVu = f.Octets();
    }
  }
}

}  // namespace flux_essai
}  // namespace tessaron
