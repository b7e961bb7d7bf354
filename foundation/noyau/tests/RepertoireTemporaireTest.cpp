// The private temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/noyau/RepertoireTemporaire.h"

namespace tessaron {
namespace {

TEST(RepertoireTemporaire, PriveEtStable) {
  UString d = RepertoireTemporairePrive();
  struct stat s;
  // lstat does not follow links, so a symbolic link standing at that path would fail the folder
  // check below.
  ASSERT_EQ(::lstat(VersUtf8(d).c_str(), &s), 0);
  EXPECT_TRUE(S_ISDIR(s.st_mode));
  EXPECT_EQ(s.st_mode & 0777, 0700u);
  EXPECT_EQ(RepertoireTemporairePrive(), d);
}

}  // namespace
}  // namespace tessaron
