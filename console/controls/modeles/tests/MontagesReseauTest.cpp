// The mount table reader: fields, escapes, bad lines skipped, the network
// types kept, and which mount a path lies below.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/controls/modeles/MontagesReseau.h"
#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {
namespace {

TEST(MontagesReseau, Lignes) {
  // The mount point is the fifth field, the type and source are the two after the lone "-". The
  // number of optional fields before the dash varies, so the dash is what locates them. Escapes
  // are a backslash and three octal digits: \040 is 32, a space, and \134 is 92, a backslash.
  struct {
    const char* Ligne;
    std::vector<TMontage> Attendu;
  } Cas[] = {
      {"36 35 98:0 / /mnt/partage rw,noatime shared:1 - cifs //srv/partage rw,vers=3.0",
       {{"/mnt/partage", "cifs", "//srv/partage"}}},
      {"36 35 0:5 / /mnt/a rw - nfs4 srv:/exp rw",
       {{"/mnt/a", "nfs4", "srv:/exp"}}},  // no optional field
      {"36 35 0:5 / /mnt/a\\040b\\134c rw a:1 b:2 - smb3 //s/a\\011b rw",
       {{"/mnt/a b\\c", "smb3", "//s/a\tb"}}},
      {"36 35 0:5 / /mnt/\\012x rw - nfs s:/e rw", {{"/mnt/\nx", "nfs", "s:/e"}}},
      {"36 35 0:5 / //mnt//a/ rw - nfs s:/e rw", {{"/mnt/a", "nfs", "s:/e"}}},
      {"36 35 0:5 / /mnt/a\\04 rw - nfs s:/e rw", {}},   // short escape
      {"36 35 0:5 / /mnt/a\\0x1 rw - nfs s:/e rw", {}},  // not octal
      {"36 35 0:5 / /mnt/a\\400 rw - nfs s:/e rw", {}},  // above 0377
      {"36 35 0:5 / /mnt/a\\000 rw - nfs s:/e rw", {}},  // NUL
      {"36 35 0:5 / /mnt/a\\ rw - nfs s:/e rw", {}},     // lone backslash
      {"36 35 0:5 / mnt/a rw - nfs s:/e rw", {}},        // relative
      {"36 35 0:5 / /mnt/a rw nfs s:/e rw", {}},         // no "-"
      {"36 35 0:5 / /mnt/a rw x - nfs", {}},             // fields missing after "-"
      {"", {}},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Ligne);
    EXPECT_EQ(LireTableMontages(c.Ligne), c.Attendu);
  }
  using namespace std::string_view_literals;
  // The sv literal carries its length, so the NUL stays inside the line. A plain C string would
  // end at "n".
  EXPECT_TRUE(LireTableMontages("36 35 0:5 / /mnt/a rw - n\0fs s:/e rw"sv).empty()) << "a raw NUL";
}

TEST(MontagesReseau, TableLueSansSesMauvaisesLignes) {
  // The fourth line's mount point is a slash and one letter more than the limit, so it is dropped,
  // as is "garbage". Three lines remain.
  std::string table =
      "20 1 0:1 / / rw - ext4 /dev/sda1 rw\n"
      "garbage\n"
      "21 20 0:2 / /mnt/s rw - cifs //srv/s rw\n"
      "22 20 0:3 / /" +
      std::string(KLongueurMaxChampMontage + 1, 'a') +
      " rw - nfs s:/e rw\n"
      "23 20 0:4 / /mnt/n rw - nfs s:/e rw";  // last line without a newline
  const auto tous = LireTableMontages(table);
  ASSERT_EQ(tous.size(), 3u);
  // The table reader keeps local types such as ext4. The choice of network types is made later, by
  // MontagesReseau.
  EXPECT_EQ(tous[0].Type, "ext4");
  EXPECT_EQ(tous[2].PointMontage, "/mnt/n");
}

TEST(MontagesReseau, DossierSousUnMontage) {
  // The mounts are nested on purpose, and "/srv/" ends in a slash to show that the list's own
  // paths need not be normalised.
  const std::vector<TMontage> m{
      {"/mnt/s", "cifs", "a"}, {"/mnt/s/t", "nfs", "b"}, {"/srv/", "nfs", "c"}};
  struct {
    const char* Chemin;
    const char* Source;  // nullptr: below none
  } Cas[] = {
      {"/mnt/s/x", "a"},    {"/mnt/s/t/y", "b"},  // the deepest
      {"/mnt/s/t", "a"},    {"/mnt/s", nullptr},  // a mount point is not below its mount
      {"/mnt/s/", nullptr}, {"/mnt/sx/y", nullptr}, {"/mnt//s//", nullptr}, {"//mnt/s//x", "a"},
      {"/srv/d", "c"},      {"/srv", nullptr},      {"relatif/x", nullptr}, {"", nullptr},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Chemin);
    // Whole path components are compared: "/mnt/sx/y" is not below "/mnt/s", although the text
    // begins alike. Doubled slashes count as one.
    const TMontage* t = MontageContenant(c.Chemin, m);
    if (c.Source == nullptr) {
      EXPECT_EQ(t, nullptr);
    } else {
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->Source, c.Source);
    }
  }
  // The list is a temporary that dies with the statement, so the result may only be compared with
  // null here, not read.
  EXPECT_NE(MontageContenant("/x", {{"/", "nfs", "r"}}), nullptr);
  EXPECT_EQ(MontageContenant("/", {{"/", "nfs", "r"}}), nullptr);
  EXPECT_EQ(MontageContenant("///", {{"/", "nfs", "r"}}), nullptr);
}

TEST(MontagesReseau, SeulsLesTypesReseauDuFichier) {
  // The process number keeps two simultaneous runs from writing the same file.
  const std::string chemin = ::testing::TempDir() + "/montages-essai-" + std::to_string(::getpid());
  {
    std::string t =
        "20 1 0:1 / / rw - ext4 /dev/sda1 rw\n21 20 0:2 / /mnt/s rw - cifs //srv/s rw\n"
        "22 20 0:3 / /mnt/t rw - smb3 //srv/t rw\n23 20 0:4 / /mnt/n rw - nfs s:/e rw\n"
        "24 20 0:5 / /mnt/m rw - nfs4 s:/f rw\n25 20 0:6 / /mnt/f rw - fuse.sshfs h:/ rw\n";
    TDescripteurFichier d(SystemeFichiers().Ouvrir(chemin, O_WRONLY | O_CREAT | O_TRUNC, 0600));
    ASSERT_TRUE(d.Valide());
    ASSERT_TRUE(EcrireTout(d.Get(), t.data(), t.size()));
  }
  std::vector<std::string> types;
  // ext4 and fuse.sshfs are left out, and the others keep the order of the table.
  for (const TMontage& m : MontagesReseau(chemin)) types.push_back(m.Type);
  EXPECT_EQ(types, (std::vector<std::string>{"cifs", "smb3", "nfs", "nfs4"}));
  SystemeFichiers().Supprimer(chemin);
  // A table that can't be opened gives an empty list and no exception.
  EXPECT_TRUE(MontagesReseau(chemin).empty());
  // The real table reads without fault (it may hold no network mount).
  MontagesReseau();
}

}  // namespace
}  // namespace tessaron
