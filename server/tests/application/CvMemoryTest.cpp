// The process memory: the private sizes of smaps_rollup on 64 bits, odd
// lines counted 0, and the grouped text of the monitoring report.
#include <gtest/gtest.h>

#include "server/CvMemory.h"

namespace tessaron {
namespace cv_memory_test {

// Tests the two text functions on tables of cases, then the reading of the process size with a
// replaced smaps reader, so that the sum doesn't depend on the machine.
TEST(TMemory, GroupesDeTroisChiffres) {
  const std::pair<int64_t, const char16_t*> LCas[] = {
      {0, u"0"},
      {999, u"999"},
      {1000, u"1 000"},
      {1000000, u"1 000 000"},
      {12345678, u"12 345 678"},
      {-1234, u"-1 234"},
  };
  for (const auto& [v, t] : LCas) EXPECT_EQ(TMemory::GrouperMilliers(v), t) << v;
}

// A line that is malformed, negative, too large or without its unit adds nothing and doesn't spoil
// the others: "abc" then 2 kB gives 2 * 1024.
TEST(TMemory, SeulesLesLignesPriveesBienFormeesComptent) {
  const std::pair<const char*, int64_t> LCas[] = {
      {"Rss:  900 kB\nPrivate_Clean:  100 kB\nPrivate_Dirty:  24 kB\nShared_Clean: 5 kB\n",
       124 * 1024},
      {"Private_Clean: 1 kB\r\nPrivate_Dirty: 2 kB\r\n", 3 * 1024},
      {"Private_Clean: abc kB\nPrivate_Dirty: 2 kB\n", 2 * 1024},
      {"Private_Clean: 7\nPrivate_Dirty: -3 kB\nPrivate_Dirty:\n", 0},
      {"Private_Clean: 99999999999999999999999 kB\n", 0},
      {"", 0},
  };
  for (const auto& [t, n] : LCas) EXPECT_EQ(TMemory::OctetsPrives(t), n) << t;
}

TEST(TMemory, AuDelaDeDeuxGioLaTailleResteJuste) {
  // 1048576 + 2097152 = 3145728 kB, or 3221225472 bytes, more than a signed 32-bit integer holds.
  TMemory::SetLecteurSmaps(
      [] { return std::string("Private_Clean: 1048576 kB\nPrivate_Dirty: 2097152 kB\n"); });
  EXPECT_EQ(TMemory::ProcessMemory(), int64_t{3} << 30);
  UString t;
  TMemory::StrProcessMemory(t);
  EXPECT_EQ(t, u"3 221 225 472");
  // Null brings the system's own reader back; the replacement would otherwise serve later tests
  // too.
  TMemory::SetLecteurSmaps(nullptr);
  EXPECT_GT(TMemory::ProcessMemory(), 0);
}

}  // namespace cv_memory_test
}  // namespace tessaron
