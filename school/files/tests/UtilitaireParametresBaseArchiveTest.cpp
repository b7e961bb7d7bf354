// The base held in a zip archive: extensions of names, the first entry of
// the extension found, and its extraction into the private temporary folder
// removed afterwards, refused for an unreadable archive or a size that the
// archive claims beyond the bound.
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "school/files/UtilitaireParametresBaseArchive.h"
#include "school/files/tests/ArchiveBaseEssai.h"

namespace tessaron {
namespace utilitaire_parametres_base_archive_test {

using essai::S;

// An extension of this process alone: the temporary folder is shared with
// the other processes of the user.
const std::string& ExtensionEssai() {
  static const std::string LExtension = ".kiv" + std::to_string(::getpid());
  return LExtension;
}
std::string Majuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

// The files of the temporary folder named with the extension of the test.
std::set<std::string> FichiersTemporaires() {
  std::set<std::string> r;
  for (const auto& e : std::filesystem::directory_iterator(VersUtf8(RepertoireTemporairePrive())))
    if (e.path().extension() == ExtensionEssai()) r.insert(e.path().filename().string());
  return r;
}

class ArchiveBase : public essai::DossierEssai {};

TEST(ArchiveBaseNoms, ExtensionDuNom) {
  const std::pair<const char*, const char*> LCas[] = {
      {"a/b.Kiv", ".Kiv"}, {"b.tar.gz", ".gz"}, {"a.b/c", ""}, {"a.b\\c", ""},
      {"c", ""},           {".kiv", ".kiv"},    {"x.", "."}};
  for (const auto& [LNom, LExtension] : LCas)
    EXPECT_EQ(S(ExtensionNomFichier(DepuisUtf8(LNom))), LExtension) << LNom;
}

TEST_F(ArchiveBase, LaPremiereBaseEstExtraitePuisSupprimee) {
  const std::string x = ExtensionEssai();
  essai::EcrireArchiveBase(Chemin("a.zip"), {{"d/", "", 0},
                                             {"lisez.txt", "l", 0},
                                             {"d/premiere" + Majuscules(x), "premiere", 0},
                                             {"seconde" + x, "seconde", 0}});
  const std::set<std::string> LAvant = FichiersTemporaires();
  std::string LNatif;
  {
    TExtractionBaseArchive e(CheminU("a.zip"), DepuisUtf8(x));
    LNatif = S(e.NomFichier());
    ASSERT_FALSE(LNatif.empty());
    EXPECT_EQ(std::filesystem::path(LNatif).parent_path(),
              std::filesystem::path(S(RepertoireTemporairePrive())));
    const std::string LNom = std::filesystem::path(LNatif).filename().string();
    TGUID g;
    EXPECT_TRUE(TGUID::EssayerDepuisTexte(DepuisUtf8(LNom.substr(0, 38)), g)) << LNom;
    EXPECT_EQ(LNom.substr(38), x);
    EXPECT_EQ(FichiersTemporaires().size(), LAvant.size() + 1);
    std::ifstream f(LNatif, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "premiere");
    EXPECT_EQ(::access(LNatif.c_str(), R_OK), 0);
  }
  EXPECT_NE(::access(LNatif.c_str(), F_OK), 0);
  EXPECT_EQ(FichiersTemporaires(), LAvant);
}

TEST_F(ArchiveBase, SansBaseRienNEstExtrait) {
  essai::EcrireArchiveBase(Chemin("a.zip"),
                           {{"x" + ExtensionEssai() + "/", "", 0}, {"y.txt", "y", 0}});
  const std::set<std::string> LAvant = FichiersTemporaires();
  TExtractionBaseArchive x(CheminU("a.zip"), DepuisUtf8(ExtensionEssai()));
  EXPECT_TRUE(x.NomFichier().empty());
  EXPECT_EQ(FichiersTemporaires(), LAvant);
}

TEST_F(ArchiveBase, ArchivesRefuseesSansFichierLaisse) {
  // An entry whose stored sizes claim 3 GiB once extracted.
  std::string LOctets = essai::EcrireArchiveBase(
      Chemin("grande.zip"), {{"b" + ExtensionEssai(), std::string(64, 'b'), 0}});
  ASSERT_FALSE(LOctets.empty());
  const std::string LGrand("\x00\x00\x00\xC0", 4);
  ASSERT_EQ(LOctets.compare(0, 4, "PK\x03\x04"), 0);
  LOctets.replace(22, 4, LGrand);
  const size_t LCentral = LOctets.find("PK\x01\x02");
  ASSERT_NE(LCentral, std::string::npos);
  LOctets.replace(LCentral + 24, 4, LGrand);
  Ecrire("grande.zip", LOctets);
  Ecrire("illisible.zip", "PK\x03\x04 pas une archive");

  const std::set<std::string> LAvant = FichiersTemporaires();
  for (const char* LArchive : {"grande.zip", "illisible.zip", "absente.zip"}) {
    SCOPED_TRACE(LArchive);
    EXPECT_THROW(TExtractionBaseArchive(CheminU(LArchive), DepuisUtf8(ExtensionEssai())),
                 Exception);
    EXPECT_EQ(FichiersTemporaires(), LAvant);
  }
  try {
    TExtractionBaseArchive(CheminU("grande.zip"), DepuisUtf8(ExtensionEssai()));
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_NE(S(e.Message()).find("dépasse"), std::string::npos) << S(e.Message());
  }
}

// A volume whose free space is set by the test.
class TVolumePresquePlein : public TSystemeFichiersPosix {
 public:
  int EtatVolume(const std::string& AChemin, struct statvfs* AEtat) override {
    const int r = TSystemeFichiersPosix::EtatVolume(AChemin, AEtat);
    AEtat->f_frsize = 1;
    AEtat->f_bavail = static_cast<fsblkcnt_t>(Libre);
    return r;
  }
  int64_t Libre = 0;
};

// The extraction leaves the reserve free: an entry that would eat into it
// is refused, one that leaves it is extracted.
TEST_F(ArchiveBase, LaReserveDuVolumeResteLibre) {
  essai::EcrireArchiveBase(Chemin("a.zip"), {{"b" + ExtensionEssai(), std::string(64, 'b'), 0}});
  TVolumePresquePlein LVolume;
  TSubstitutionSystemeFichiers LSubstitution(LVolume);
  const std::set<std::string> LAvant = FichiersTemporaires();
  for (const int64_t LLibre :
       {int64_t{0}, KReserveEspaceLibreArchive, KReserveEspaceLibreArchive + 63}) {
    SCOPED_TRACE(LLibre);
    LVolume.Libre = LLibre;
    EXPECT_THROW(TExtractionBaseArchive(CheminU("a.zip"), DepuisUtf8(ExtensionEssai())), Exception);
    EXPECT_EQ(FichiersTemporaires(), LAvant);
  }
  LVolume.Libre = KReserveEspaceLibreArchive + 64;
  TExtractionBaseArchive x(CheminU("a.zip"), DepuisUtf8(ExtensionEssai()));
  EXPECT_FALSE(x.NomFichier().empty());
}

}  // namespace utilitaire_parametres_base_archive_test
}  // namespace tessaron
