// The file-system name and flags of the volume that holds a path: known and
// unknown file systems, case-blind ones, read-only mounts, and paths that
// name no disk here.
#include <gtest/gtest.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include "database/DisqueVolumeInformations.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {
namespace {

// The system's answers, with the file-system magic number and mount flags
// of the test's choosing.
class TSystemeFichiersVolumeEssai : public TSystemeFichiersPosix {
 public:
  uint64_t Magique = 0xEF53;
  unsigned long DrapeauxMontage = 0;
  int EtatSystemeFichiers(const std::string& AChemin, struct statfs* AEtat) override {
    const int r = TSystemeFichiersPosix::EtatSystemeFichiers(AChemin, AEtat);
    if (r == 0) AEtat->f_type = static_cast<decltype(AEtat->f_type)>(Magique);
    return r;
  }
  int EtatVolume(const std::string& AChemin, struct statvfs* AEtat) override {
    const int r = TSystemeFichiersPosix::EtatVolume(AChemin, AEtat);
    if (r == 0) AEtat->f_flag = DrapeauxMontage;
    return r;
  }
};

class InformationsVolume : public essai::DossierEssai {};

TEST_F(InformationsVolume, NomTypeEtDrapeaux) {
  Ecrire("bases/base.kiv", "x");
  struct TCas {
    uint64_t Magique;
    unsigned long Montage;
    const char16_t* Nom;
    uint32_t Type;
    uint32_t Drapeaux;
  };
  constexpr uint32_t KSensible =
      FILE_CASE_SENSITIVE_SEARCH | FILE_CASE_PRESERVED_NAMES | FILE_UNICODE_ON_DISK;
  const TCas LCas[] = {
      {0xEF53, 0, u"ext4", DRIVE_FIXED, KSensible},
      {0x6969, 0, u"nfs", DRIVE_REMOTE, KSensible},
      {0x01021994, 0, u"tmpfs", DRIVE_RAMDISK, KSensible},
      {0x4D44, 0, u"vfat", DRIVE_FIXED, FILE_CASE_PRESERVED_NAMES | FILE_UNICODE_ON_DISK},
      {0x9660, ST_RDONLY, u"iso9660", DRIVE_CDROM, KSensible | FILE_READ_ONLY_VOLUME},
      {0x1234ABCD, 0, u"0x1234abcd", DRIVE_FIXED, KSensible},
  };
  TSystemeFichiersVolumeEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    LSysteme.Magique = c.Magique;
    LSysteme.DrapeauxMontage = c.Montage;
    TDisqueInfos::TypeInformationsVolume i;
    // The file, and a file still to be made in it: the nearest folder answers.
    for (const char* LChemin : {"bases/base.kiv", "bases/nouvelle/base.kiv"}) {
      ASSERT_TRUE(TDisqueInfos::GetInformationsVolume(DepuisUtf8(Chemin(LChemin)), i));
      EXPECT_EQ(i.NomSystemeFichiers, c.Nom);
      EXPECT_EQ(i.TypeDisque, c.Type);
      EXPECT_EQ(i.Drapeaux, c.Drapeaux);
    }
  }
}

TEST(InformationsVolumeSansDisque, CheminsQuiNeDesignentAucunDisque) {
  for (const char16_t* LChemin :
       {u"C:\\Bases\\Ecole.kiv", u"\\\\serveur\\partage\\a.kiv", u"Ecole.kiv", u""}) {
    TDisqueInfos::TypeInformationsVolume i;
    i.NomSystemeFichiers = u"inchangé";
    EXPECT_FALSE(TDisqueInfos::GetInformationsVolume(LChemin, i)) << VersUtf8(LChemin);
    EXPECT_EQ(i.NomSystemeFichiers, u"inchangé");
  }
}

}  // namespace
}  // namespace tessaron
