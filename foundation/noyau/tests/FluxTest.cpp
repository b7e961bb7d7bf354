// The memory stream's watch of its changes: after each step of a case, the
// runs of bytes that may have changed since the previous look; every byte
// outside them must be the one seen then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"

namespace tessaron {

// Checks which byte runs a memory stream reports as changed, using a table of cases whose steps
// act in turn on one stream. After each step the test takes the runs, compares them with those
// expected if any are given, and checks the bytes outside them against a copy from the step
// before. Taking the runs starts a new watch, so the order of the steps matters. Runs are
// half-open, and PrintTo shows them that way in failures; GoogleTest finds it through the
// namespace of TPlage, so it must stay in tessaron.
void PrintTo(const TMemoryStream::TPlage& p, std::ostream* o) {
  *o << "[" << p.Debut << ", " << p.Fin << ")";
}

// Names of this file apart from those of the other tests.
namespace flux_essai {

using TPlages = std::vector<TMemoryStream::TPlage>;

// Writes the characters at the current position, without a terminating zero, and moves the
// position past them.
void Ecrire(TMemoryStream& f, const std::string& s) {
  f.WriteBuffer(s.data(), static_cast<int64_t>(s.size()));
}

// An empty list in Changes is not the same as none: it demands that nothing be reported.
struct TEtape {
  std::function<void(TMemoryStream&)> Action;
  // The runs expected; none given when only the bytes outside are checked.
  std::optional<TPlages> Changes;
};

// Position, size and contents carry over from one step to the next.
struct TCas {
  const char* Nom;
  std::vector<TEtape> Etapes;
};

TEST(FluxMemoire, LesChangementsSontLesPlagesEcrites) {
  const TCas LCas[] = {
      {"a new stream, then bytes appended",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdefghij"); }, TPlages{{0, 10}}},
        {[](TMemoryStream& f) { Ecrire(f, "klm"); }, TPlages{{10, 13}}},
        {[](TMemoryStream&) {}, TPlages{}}}},
      {"sizes filled in behind the position",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdefghij"); }, TPlages{{0, 10}}},
        {[](TMemoryStream& f) {
           Ecrire(f, "0123");
           // The position was 14 after the append. The runs come back ordered by position, not by
           // time of writing: 3 and 7 precede the appended 10 to 14.
           f.SetPosition(3);
           Ecrire(f, "X");
           f.SetPosition(7);
           Ecrire(f, "Y");
           f.Seek(0, soEnd);
         },
         TPlages{{3, 4}, {7, 8}, {10, 14}}}}},
      {"bytes reserved in place",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdef"); }, TPlages{{0, 6}}},
        {[](TMemoryStream& f) {
           f.SetPosition(2);
           // Bytes are written through the returned pointer, out of the stream's sight, so the
           // whole reserved range counts as changed. Reserver also moves the position: the next
           // step starts at 4 and goes past the size of 6.
           std::memcpy(f.Reserver(2), "ZZ", 2);
         },
         TPlages{{2, 4}}},
        {[](TMemoryStream& f) { std::memcpy(f.Reserver(4), "WWWW", 4); }, TPlages{{4, 8}}}}},
      {"a move forward past the end",
       {{[](TMemoryStream& f) { Ecrire(f, "abc"); }, TPlages{{0, 3}}},
        {[](TMemoryStream& f) {
           // The size is 3, so the write at 8 also brings bytes 3 to 7 into being; the run starts
           // at 3, not at 8.
           f.SetPosition(8);
           Ecrire(f, "z");
         },
         TPlages{{3, 9}}}}},
      {"cut, then grown again",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdefghij"); }, TPlages{{0, 10}}},
        {[](TMemoryStream& f) {
           f.SetSize(4);
           // Bytes 4 to 9 existed at the previous look, but the cut dropped them, so the run
           // starts at the smallest size reached.
           f.SetSize(12);
         },
         TPlages{{4, 12}}}}},
      {"cut above the position",
       {{[](TMemoryStream& f) {
           Ecrire(f, "abcdefghij");
           // The position stays below both sizes set next. The cut to 6 reports 6 to 10, a run
           // that reaches past the new end of the stream.
           f.SetPosition(2);
         },
         TPlages{{0, 10}}},
        {[](TMemoryStream& f) { f.SetSize(6); }, TPlages{{6, 10}}},
        {[](TMemoryStream& f) { f.SetSize(9); }, TPlages{{6, 9}}}}},
      {"emptied",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdef"); }, TPlages{{0, 6}}},
        {[](TMemoryStream& f) {
           // Only the two new bytes are reported, not the loss of bytes 2 to 5: whoever keeps a
           // copy must follow the size as well.
           f.Clear();
           Ecrire(f, "xy");
         },
         TPlages{{0, 2}}}}},
      {"a byte written back over a run already written",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdefghij"); }, TPlages{{0, 10}}},
        {[](TMemoryStream& f) {
           f.SetPosition(4);
           Ecrire(f, "QRS");
           f.SetPosition(5);
           Ecrire(f, "T");
           // "UV" fills 2 to 4 and touches the run 4 to 7, in which "T" already lies, so all three
           // writes make one run.
           f.SetPosition(2);
           Ecrire(f, "UV");
         },
         TPlages{{2, 7}}}}},
      {"bytes read, by Read and by Consommer, between and after writes",
       {{[](TMemoryStream& f) { Ecrire(f, "abcdefghijklmnop"); }, TPlages{{0, 16}}},
        {[](TMemoryStream& f) {
           char o[4];
           f.SetPosition(1);
           Ecrire(f, "X");
           // Reading moves the position from 2 to 5 without marking anything, so "Y" makes a run
           // of its own at 5.
           f.ReadBuffer(o, 3);
           Ecrire(f, "Y");
           ASSERT_NE(f.Consommer(2), nullptr);
           f.SetPosition(10);
           f.ReadBuffer(o, 4);
           f.SetPosition(0);
         },
         TPlages{{1, 2}, {5, 6}}},
        {[](TMemoryStream& f) {
           // Records read one after another, each found again by Seek.
           char o[2];
           for (int k = 0; k < 8; ++k) {
             f.SetPosition(2 * k);
             f.ReadBuffer(o, 2);
           }
         },
         TPlages{}}}},
      {"more scattered writes than the runs kept",
       {{[](TMemoryStream& f) { Ecrire(f, std::string(64, 'a')); }, TPlages{{0, 64}}},
        {[](TMemoryStream& f) {
           // 31 single bytes with a gap after each cannot fit in the 16 runs allowed below. Some
           // runs must then cover untouched bytes, so no exact list is given.
           for (int k = 30; k >= 0; --k) {
             f.SetPosition(2 * k);
             Ecrire(f, "b");
           }
         },
         std::nullopt}}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream f;
    std::vector<uint8_t> LVu;
    for (size_t k = 0; k < c.Etapes.size(); ++k) {
      SCOPED_TRACE(k);
      c.Etapes[k].Action(f);
      const TPlages LChanges = f.PrendreChanges();
      if (c.Etapes[k].Changes) {
        EXPECT_EQ(LChanges, *c.Etapes[k].Changes);
      }
      EXPECT_LE(LChanges.size(), 16u);
      // The strict comparison wants the runs sorted and apart: two that merely touch, such as 2 to
      // 4 and 4 to 8, must have been joined.
      for (size_t i = 1; i < LChanges.size(); ++i)
        EXPECT_LT(LChanges[i - 1].Fin, LChanges[i].Debut);
      // What a copy made at the previous look still holds outside them.
      const std::vector<uint8_t>& o = f.Octets();
      // Only positions present both before and now can be compared; on the first step LVu is empty
      // and nothing is.
      for (size_t i = 0; i < std::min(LVu.size(), o.size()); ++i) {
        const bool LChange = std::any_of(LChanges.begin(), LChanges.end(), [&](const auto& p) {
          return p.Debut <= int64_t(i) && int64_t(i) < p.Fin;
        });
        if (!LChange && LVu[i] != o[i])
          ADD_FAILURE() << "byte " << i << " changed outside the runs";
      }
      // Copied only after the checks, to serve as the reference for the next step.
      LVu = o;
    }
  }
}

}  // namespace flux_essai
}  // namespace tessaron
