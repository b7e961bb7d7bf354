// The removable mark of a disk from a sysfs tree (a partition asks its whole
// disk), and the mount point of a path from mountinfo texts: the longest
// mount point holding it, octal escapes, prefixes that are not folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/DisqueVolumeInformations.h"
#include "essais/DossierEssai.h"

namespace tessaron {
namespace {

// Each test builds its own small device tree under the test folder and passes its root to
// EstPeripheriqueAmovible, so the result does not depend on the disks of the machine.
class DisqueAmovible : public essai::DossierEssai {
 protected:
  // A block device of the fake sysfs: its folder, its link under
  // dev/block and, when given, its "removable" and "partition" files.
  void Peripherique(const std::string& ADossier, const std::string& ANumeros, const char* AAmovible,
                    bool APartition) {
    // A partition's folder is created inside that of its disk, as in "block/sdb/sdb1", so the disk
    // can be reached as the parent folder once the link is followed.
    std::filesystem::create_directories(Chemin("sys/" + ADossier));
    std::filesystem::create_directories(Chemin("sys/dev/block"));
    std::filesystem::create_symlink(Chemin("sys/" + ADossier), Chemin("sys/dev/block/" + ANumeros));
    // A null AAmovible writes no file at all, which is a different case from a file that holds
    // "0".
    if (AAmovible) Ecrire("sys/" + ADossier + "/removable", AAmovible);
    if (APartition) Ecrire("sys/" + ADossier + "/partition", "1\n");
  }
};

TEST_F(DisqueAmovible, LeDisqueEntierDecide) {
  Peripherique("block/sdb", "8:16", "1\n", false);
  // sdb1 has no "removable" file of its own, so the answer true expected for 8:17 can come only
  // from its parent sdb.
  Peripherique("block/sdb/sdb1", "8:17", nullptr, true);
  Peripherique("block/sda", "8:0", "0\n", false);
  Peripherique("block/sda/sda1", "8:1", nullptr, true);
  // A partition whose own "removable" says otherwise still follows its disk.
  Peripherique("block/sdc", "8:32", "0\n", false);
  Peripherique("block/sdc/sdc1", "8:33", "1\n", true);
  Peripherique("block/loop0", "7:0", nullptr, false);
  struct TCas {
    uint32_t Majeur, Mineur;
    bool Amovible;
  };
  // 7:0 is declared without a "removable" file and 0:45 has no link under dev/block. Both count as
  // not removable, as does the missing sysfs root tested below.
  for (const TCas& c : {TCas{8, 16, true}, TCas{8, 17, true}, TCas{8, 0, false}, TCas{8, 1, false},
                        TCas{8, 33, false}, TCas{7, 0, false}, TCas{0, 45, false}}) {
    EXPECT_EQ(TDisqueInfos::EstPeripheriqueAmovible(Chemin("sys"), c.Majeur, c.Mineur), c.Amovible)
        << c.Majeur << ":" << c.Mineur;
  }
  EXPECT_FALSE(TDisqueInfos::EstPeripheriqueAmovible(Chemin("absent"), 8, 16));
}

TEST(PointMontage, LePlusLongQuiContientLeChemin) {
  // In each line the fifth field is the mount point. The doubled backslash puts the four
  // characters \040 in the text, the octal escape of a space, and \303\251 are the two UTF-8 bytes
  // of "é". The last line has too few fields and must be skipped without disturbing the others.
  const std::string LMountinfo =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "40 22 0:45 / /mnt/partage rw shared:20 - cifs //serveur/partage rw\n"
      "41 22 8:17 / /mnt/part rw - vfat /dev/sdb1 rw\n"
      "42 40 0:46 / /mnt/partage/sous\\040dossier rw - nfs serveur:/export rw\n"
      "43 22 0:47 / /media/cl\\303\\251 rw - vfat /dev/sdc1 rw\n"
      "tronquée sans assez de champs\n";
  const std::pair<UString, UString> LCas[] = {
      {u"/mnt/partage/Bases/Tessaron.kiv", u"/mnt/partage"},
      {u"/mnt/partage", u"/mnt/partage"},
      // "/mnt/part" is a prefix of the text, not a folder of the path.
      {u"/mnt/partagee/base.kiv", u"/"},
      {u"/mnt/part/base.kiv", u"/mnt/part"},
      {u"/mnt/partage/sous dossier/base.kiv", u"/mnt/partage/sous dossier"},
      {u"/media/clé/base.kiv", u"/media/clé"},
      {u"/home/ecole/base.kiv", u"/"},
  };
  for (const auto& [LChemin, LMontage] : LCas)
    EXPECT_EQ(TDisqueInfos::PointMontageDansMountinfo(LMountinfo, LChemin), LMontage)
        << VersUtf8(LChemin);
  EXPECT_EQ(TDisqueInfos::PointMontageDansMountinfo("", u"/home"), u"");
  // A relative path lies on no mount point.
  EXPECT_EQ(TDisqueInfos::PointMontageDansMountinfo("1 0 8:1 / / rw - ext4 a rw\n", u"base.kiv"),
            u"");
}

TEST(PointMontage, DeCetteMachine) {
  // The kernel mounts proc on /proc, so this answer holds on a usual Linux system, whereas the
  // mount point of "/" is only checked to be non-empty.
  EXPECT_EQ(TDisqueInfos::GetPointMontage(u"/proc/self"), u"/proc");
  EXPECT_FALSE(TDisqueInfos::GetPointMontage(u"/").empty());
  EXPECT_EQ(TDisqueInfos::GetPointMontage(u"C:\\Bases"), u"");
  EXPECT_EQ(SondeDisqueSysteme().PointMontage(u"/proc/self/status"), u"/proc");
  EXPECT_EQ(SondeDisqueSysteme().TypeDisque(u"C:\\Bases"), DRIVE_NO_ROOT_DIR);
}

TEST(DisqueDistant, SelonLeSystemeDeFichiers) {
  // FUSE alone does not make a file system remote: "fuseblk" and "fuse.gvfsd-fuse" are local,
  // while "fuse.sshfs" and "fuse3.sshfs" are remote. An empty name, the result for a path on no
  // mount, counts as local.
  const std::pair<const char*, bool> LCas[] = {
      {"ext4", false},
      {"xfs", false},
      {"tmpfs", false},
      {"fuseblk", false},
      {"fuse.gvfsd-fuse", false},
      {"", false},
      {"nfs", true},
      {"nfs4", true},
      {"cifs", true},
      {"smb2", true},
      {"fuse.sshfs", true},
      {"fuse3.sshfs", true},
      {"afs", true},
      {"ceph", true},
  };
  for (const auto& [LNom, LDistant] : LCas)
    EXPECT_EQ(TCvPartition::EstSystemeFichiersDistant(LNom), LDistant) << LNom;
}

TEST(DisqueDistant, SystemeDuMontageQuiContientLeChemin) {
  // The type is the field after the lone "-". The number of optional fields before it varies, two
  // on the cifs line ("shared:20 master:3") and none on the tmpfs line, so a fixed position from
  // the start of the line would give a wrong field.
  const std::string LMountinfo =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "40 22 0:45 / /mnt/partage rw,relatime shared:20 master:3 - cifs //serveur/partage rw\n"
      "41 40 0:46 / /mnt/partage/local rw - tmpfs tmpfs rw\n"
      "42 22 0:47 / /home/eleve/distant\\040bis rw,nosuid - fuse.sshfs eleve@hote: rw\n";
  // The tmpfs mounted inside the cifs share wins for its own path, being the longer mount point,
  // and "/mnt/partagee" falls back to the root's ext4.
  const std::pair<UString, std::string> LCas[] = {
      {u"/mnt/partage/Bases/Ecole.kiv", "cifs"},
      {u"/mnt/partage/local", "tmpfs"},
      {u"/mnt/partagee", "ext4"},
      {u"/home/eleve/distant bis/x", "fuse.sshfs"},
      {u"Ecole.kiv", ""},
  };
  for (const auto& [LChemin, LSysteme] : LCas)
    EXPECT_EQ(TCvPartition::SystemeFichiersDansMountinfo(LMountinfo, LChemin), LSysteme)
        << VersUtf8(LChemin);
}

TEST(DisqueDistant, CheminsDeCetteMachine) {
  // A path that names no disk here, empty or with a Windows drive, answers false and raises
  // nothing.
  EXPECT_FALSE(TCvPartition::EstDisqueDistant(u""));
  EXPECT_FALSE(TCvPartition::EstDisqueDistant(u"/proc/self"));
  EXPECT_FALSE(TCvPartition::EstDisqueDistant(u"C:\\Bases"));
}

}  // namespace
}  // namespace tessaron
