// The zip reader, one entry at a time: the stored modification time, the
// number of entries, and one entry extracted over a file (a damaged entry
// leaves the file as it was and no temporary file).
#include <gtest/gtest.h>
#include <zip.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/CompresseurLibZip.h"

namespace tessaron {
namespace decompresseur_lib_zip_entree_test {

struct TEntreeEcrite {
  std::string Nom, Contenu;
  time_t Date;
};

std::string ArchiveDatee(const std::string& AChemin, const std::vector<TEntreeEcrite>& AEntrees) {
  int e = 0;
  zip_t* z = zip_open(AChemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &e);
  EXPECT_NE(z, nullptr);
  for (const TEntreeEcrite& x : AEntrees) {
    const zip_int64_t i = zip_file_add(
        z, x.Nom.c_str(), zip_source_buffer(z, x.Contenu.data(), x.Contenu.size(), 0), 0);
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(i), x.Date, 0);
  }
  EXPECT_EQ(zip_close(z), 0);
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

time_t Local(int a, int m, int j, int h, int n, int s) {
  struct tm t {};
  t.tm_year = a - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = j;
  t.tm_hour = h;
  t.tm_min = n;
  t.tm_sec = s;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

class DecompresseurLibZipEntree : public essai::DossierEssai {};

TEST_F(DecompresseurLibZipEntree, DatesNombreEtExtractionDUneEntree) {
  // Zip times are kept to the even second.
  const time_t LDate = Local(2023, 6, 1, 14, 30, 20);
  const std::string LOctets = ArchiveDatee(
      Chemin("a.zip"),
      {{"a.txt", "premier", LDate}, {"d/b.kiv", "second", Local(2020, 1, 2, 3, 4, 6)}});
  TDecompresseurLibZip d;
  EXPECT_THROW(d.NombreEntrees(), EInvalidOperation);
  d.Ouvrir(CheminU("a.zip"));
  EXPECT_EQ(d.NombreEntrees(), 2);
  const std::vector<TypeEntreeZip> e = d.Entrees();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].DateModification, LDate);
  EXPECT_EQ(e[1].DateModification, Local(2020, 1, 2, 3, 4, 6));

  Ecrire("sortie/b.kiv", "ancien");
  d.ExtraireEntree(1, CheminU("sortie/b.kiv"));
  EXPECT_EQ(Lire("sortie/b.kiv"), "second");

  // The second entry's content damaged: the file stays as it was, alone.
  std::string LAbimee = LOctets;
  LAbimee[LAbimee.find("second")] = 'S';
  d.OuvrirOctets(LAbimee, u"abimee.zip");
  EXPECT_THROW(d.ExtraireEntree(1, CheminU("sortie/b.kiv")), Exception);
  EXPECT_EQ(Lire("sortie/b.kiv"), "second");
  std::vector<std::string> LSortie;
  for (const auto& x : std::filesystem::directory_iterator(Chemin("sortie")))
    LSortie.push_back(x.path().filename());
  EXPECT_EQ(LSortie, std::vector<std::string>{"b.kiv"});
  EXPECT_THROW(d.ExtraireEntree(5, CheminU("sortie/c.kiv")), Exception);
}

}  // namespace decompresseur_lib_zip_entree_test
}  // namespace tessaron
