// The libzip compressor: entry names relative to the base directory with "/"
// and nothing that climbs out of the extraction folder, entries from files
// and from streams read back, the ".zip" extension forced, and the failures.
// The reader: archives listed and extracted, hostile archives (names leaving
// the folder, symbolic link entries, links already in the folder, sizes,
// damaged content, names with control characters, an entry that cannot be
// written) refused with nothing written, the modes of what is extracted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "essais/Textes.h"
#include "essais/ZipEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/CompresseurLibZip.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {
namespace {

using essai::DossierEssai;
using essai::S;

TEST(CompresseurLibZip, NomsDesEntrees) {
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(u"", false);
  z->SetBaseDirectory(u"/bases/ecole");
  const std::tuple<UString, bool, UString> LCas[] = {
      {u"/bases/ecole/A.base", true, u"A.base"},
      {u"/bases/ecole/A/UTILISATEURS/x.util", true, u"A/UTILISATEURS/x.util"},
      {u"\\bases\\ecole\\A\\x.util", true, u"A/x.util"},
      {u"/bases/ecole/A.base", false, u"bases/ecole/A.base"},
      {u"/ailleurs/A.base", true, u"ailleurs/A.base"},
      {u"/bases/ecole/../../etc/passwd", true, u"etc/passwd"},
      {u"C:\\Bases\\./A.base", false, u"Bases/A.base"},
  };
  for (const auto& [LFichier, LAvecBase, LEntree] : LCas)
    EXPECT_EQ(z->NomEntree(LFichier, LAvecBase), LEntree) << VersUtf8(LFichier);
  z->SetBaseDirectory(u"/bases/ecole/");
  EXPECT_EQ(z->NomEntree(u"/bases/ecole/A.base", true), u"A.base");
}

class CompresseurLibZipFichiers : public DossierEssai {};

TEST_F(CompresseurLibZipFichiers, FichiersEtFluxRelus) {
  Ecrire("ecole/A.base", "base");
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("archive"), true);
  EXPECT_EQ(z->NomFichierZip(), CheminU("archive.zip"));
  z->SetBaseDirectory(CheminU("ecole"));
  EXPECT_TRUE(z->AjouterFichier(CheminU("ecole/A.base"), true, {}));
  EXPECT_TRUE(z->AjouterFichier(CheminU("ecole/copie.base"), true, CheminU("ecole/A.base")));
  EXPECT_FALSE(z->AjouterFichier(CheminU("ecole/absent"), true, {}));
  TMemoryStream m;
  m.WriteBuffer("flux", 4);
  // Taken from its beginning; the stream keeps its position.
  EXPECT_TRUE(z->AjouterFichierDepuisStream(CheminU("ecole/memoire.util"), m, true));
  EXPECT_EQ(m.GetPosition(), 4);
  TMemoryStream LVide;
  EXPECT_TRUE(z->AjouterFichierDepuisStream(CheminU("ecole/vide"), LVide, true));
  {
    TFileStream f(Chemin("ecole/A.base"), fmOpenRead);
    EXPECT_FALSE(z->AjouterFichierDepuisStream(CheminU("ecole/absent.base"), f, true));
  }
  EXPECT_EQ(z->NombreFichiersArchives(), 4);
  z->Fermer();
  EXPECT_EQ(
      essai::EntreesZip(Chemin("archive.zip")),
      (std::map<std::string, std::string>{
          {"A.base", "base"}, {"copie.base", "base"}, {"memoire.util", "flux"}, {"vide", ""}}));

  // A name that already ends with ".zip" (any case) keeps it.
  auto y = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("B.ZIP"), true);
  EXPECT_EQ(y->NomFichierZip(), CheminU("B.ZIP"));
}

TEST_F(CompresseurLibZipFichiers, Echecs) {
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(u"", false);
  EXPECT_THROW(z->AjouterFichier(CheminU("x"), false, {}), EInvalidOperation);
  // An archive that cannot be written fails when it is closed.
  TMemoryStream m;
  z->SetNomFichierZip(CheminU("pas/de/dossier/a.zip"), false);
  z->AjouterFichierDepuisStream(u"m", m, false);
  EXPECT_THROW(z->Fermer(), Exception);
  // The file added disappears before the archive is written.
  Ecrire("f", "x");
  z->SetNomFichierZip(CheminU("a.zip"), false);
  z->AjouterFichier(CheminU("f"), false, {});
  std::filesystem::remove(Chemin("f"));
  EXPECT_THROW(z->Fermer(), Exception);
  EXPECT_NO_THROW(z->Fermer());
}

// An archive written by hand: entries with their content, a symbolic link
// entry when Lien is set (its content is the link's text, as Unix archivers
// store it), stored without compression so that tests can damage content.
struct TEntreeZipEcrite {
  std::string Nom, Contenu;
  bool Lien = false;
};

std::string ArchiveZipEcrite(const std::string& AChemin,
                             const std::vector<TEntreeZipEcrite>& AEntrees) {
  int LErreur = 0;
  zip_t* z = zip_open(AChemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &LErreur);
  EXPECT_NE(z, nullptr);
  for (const TEntreeZipEcrite& e : AEntrees) {
    zip_source_t* s = zip_source_buffer(z, e.Contenu.data(), e.Contenu.size(), 0);
    zip_int64_t i = e.Nom.back() == '/' ? zip_dir_add(z, e.Nom.c_str(), 0)
                                        : zip_file_add(z, e.Nom.c_str(), s, 0);
    if (e.Nom.back() == '/') zip_source_free(s);
    EXPECT_GE(i, 0) << e.Nom;
    zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    if (e.Lien)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  EXPECT_EQ(zip_close(z), 0);
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The names below a folder, links included, "/" after folders.
std::vector<std::string> ContenuDossierZip(const std::string& ADossier) {
  std::vector<std::string> r;
  std::error_code e;
  for (auto it = std::filesystem::recursive_directory_iterator(ADossier, e);
       it != std::filesystem::recursive_directory_iterator(); it.increment(e))
    r.push_back(std::filesystem::relative(it->path(), ADossier).string() +
                (it->is_directory() && !it->is_symlink() ? "/" : ""));
  std::sort(r.begin(), r.end());
  return r;
}

// An archive into memory reads back as the same archive into a file; an
// entry from a file stream keeps the file's time; a failed build leaves the
// previous archive whole, nothing beside it.
TEST_F(CompresseurLibZipFichiers, MemoireDatesEtArchivePrecedente) {
  Ecrire("ecole/A.base", "base");
  const auto LDate = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(Chemin("ecole/A.base"), LDate);
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(u"", false);
  z->OuvrirMemoire(u"ArchiveStream");
  {
    TFileStream f(Chemin("ecole/A.base"), fmOpenRead);
    EXPECT_TRUE(z->AjouterFichierDepuisStream(CheminU("ecole/A.base"), f, false));
  }
  z->Fermer();
  TDecompresseurLibZip d;
  d.OuvrirOctets(z->OctetsEcrits(), u"m");
  ASSERT_EQ(d.NombreEntrees(), 1);
  EXPECT_EQ(d.LireEntree(0), "base");
  const int64_t LAttendu = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::file_clock::to_sys(LDate).time_since_epoch())
                               .count();
  EXPECT_NEAR(static_cast<double>(d.Entrees()[0].DateModification), static_cast<double>(LAttendu),
              2.0);
  // The memory bound: the declared size, then what inflates.
  EXPECT_EQ(d.LireEntree(0, 4), "base");
  EXPECT_THROW(d.LireEntree(0, 3), Exception);

  Ecrire("ancienne.zip", "archive precedente");
  Ecrire("f", "x");
  z->SetNomFichierZip(CheminU("ancienne.zip"), false);
  z->AjouterFichier(CheminU("f"), false, {});
  std::filesystem::remove(Chemin("f"));
  EXPECT_THROW(z->Fermer(), Exception);
  EXPECT_EQ(Lire("ancienne.zip"), "archive precedente");
  z->SetNomFichierZip(CheminU("ancienne.zip"), false);
  TMemoryStream m;
  z->AjouterFichierDepuisStream(u"m", m, false);
  z->Abandonner();
  EXPECT_EQ(Lire("ancienne.zip"), "archive precedente");
  EXPECT_EQ(ContenuDossierZip(Chemin()),
            (std::vector<std::string>{"ancienne.zip", "ecole/", "ecole/A.base"}));
}

TEST_F(CompresseurLibZipFichiers, ArchiveRelueEtExtraite) {
  Ecrire("ecole/A.base", "base");
  Ecrire("ecole/UTILISATEURS/x.util", "util");
  {
    auto z = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("archive.zip"), false);
    z->SetBaseDirectory(CheminU("ecole"));
    z->AjouterFichier(CheminU("ecole/A.base"), true, {});
    z->AjouterFichier(CheminU("ecole/UTILISATEURS/x.util"), true, {});
    TMemoryStream LVide;
    z->AjouterFichierDepuisStream(CheminU("ecole/vide"), LVide, true);
    z->Fermer();
  }
  // Nothing but the archive is left beside it.
  EXPECT_EQ(ContenuDossierZip(Chemin()),
            (std::vector<std::string>{"archive.zip", "ecole/", "ecole/A.base",
                                      "ecole/UTILISATEURS/", "ecole/UTILISATEURS/x.util"}));
  const std::map<std::string, std::string> LAttendu{
      {"A.base", "base"}, {"UTILISATEURS/x.util", "util"}, {"vide", ""}};
  TDecompresseurLibZip d;
  d.Ouvrir(CheminU("archive.zip"));
  std::map<std::string, std::string> LLu;
  const std::vector<TypeEntreeZip> LEntrees = d.Entrees();
  for (size_t i = 0; i < LEntrees.size(); ++i) {
    EXPECT_FALSE(LEntrees[i].Dossier || LEntrees[i].Lien);
    EXPECT_EQ(LEntrees[i].Taille, static_cast<int64_t>(d.LireEntree(i).size()));
    LLu[S(LEntrees[i].Nom)] = d.LireEntree(i);
  }
  EXPECT_EQ(LLu, LAttendu);
  // An existing file is replaced; the folder is created with its parents.
  Ecrire("sortie/A.base", "ancienne");
  EXPECT_EQ(d.Extraire(CheminU("sortie")), 3);
  EXPECT_EQ(ContenuDossierZip(Chemin("sortie")),
            (std::vector<std::string>{"A.base", "UTILISATEURS/", "UTILISATEURS/x.util", "vide"}));
  EXPECT_EQ(Lire("sortie/A.base"), "base");
  EXPECT_EQ(Lire("sortie/UTILISATEURS/x.util"), "util");

  // The same archive from memory, into a folder that does not exist yet.
  TDecompresseurLibZip m;
  m.OuvrirOctets(Lire("archive.zip"), u"archive");
  EXPECT_EQ(m.Extraire(CheminU("memoire/profond"), 8), 3);
  EXPECT_EQ(Lire("memoire/profond/UTILISATEURS/x.util"), "util");
}

TEST_F(CompresseurLibZipFichiers, ArchivesHostilesRefuseesSansRienEcrire) {
  std::filesystem::create_directories(Chemin("dehors"));
  struct Cas {
    const char* Nom;
    std::vector<TEntreeZipEcrite> Entrees;
    std::optional<std::string> LienExistant;  // a link "piege" already in the folder, to this text
    int64_t TailleMaximum = -1;
  };
  const std::string LDehors = Chemin("dehors");
  const Cas LCas[] = {
      {"lien puis fichier à travers lui",
       {{"piege", LDehors + "/absent", true}, {"piege/x", "x"}},
       std::nullopt},
      {"lien relatif puis fichier", {{"piege", "../dehors", true}, {"piege/x", "x"}}, std::nullopt},
      {"lien vers l'intérieur", {{"a", "a"}, {"piege", "a", true}}, std::nullopt},
      {"nom qui remonte", {{"a", "a"}, {"../dehors/x", "x"}}, std::nullopt},
      {"nom absolu", {{"a", "a"}, {LDehors + "/x", "x"}}, std::nullopt},
      {"nom Windows", {{"a", "a"}, {"..\\dehors\\x", "x"}}, std::nullopt},
      {"lien pendant déjà présent", {{"a", "a"}, {"piege", "x"}}, LDehors + "/absent"},
      {"lien déjà présent, fichier dessous", {{"a", "a"}, {"piege/x", "x"}}, "../dehors"},
      {"trop grand", {{"a", std::string(10, 'a')}, {"b", std::string(10, 'b')}}, std::nullopt, 15},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove_all(Chemin("sortie"));
    std::filesystem::create_directories(Chemin("sortie"));
    if (c.LienExistant) std::filesystem::create_symlink(*c.LienExistant, Chemin("sortie/piege"));
    const std::vector<std::string> LAvant = ContenuDossierZip(Chemin("sortie"));
    TDecompresseurLibZip d;
    d.OuvrirOctets(ArchiveZipEcrite(Chemin("hostile.zip"), c.Entrees), u"hostile.zip");
    EXPECT_THROW(d.Extraire(CheminU("sortie"), c.TailleMaximum), Exception);
    EXPECT_EQ(ContenuDossierZip(Chemin("sortie")), LAvant);
    EXPECT_EQ(ContenuDossierZip(LDehors), std::vector<std::string>{});
  }
  // The link entry is listed as such.
  TDecompresseurLibZip d;
  d.OuvrirOctets(ArchiveZipEcrite(Chemin("lien.zip"), {{"piege", "../dehors", true}, {"d/", ""}}),
                 u"lien.zip");
  const std::vector<TypeEntreeZip> e = d.Entrees();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_TRUE(e[0].Lien);
  EXPECT_TRUE(e[1].Dossier);
  try {
    d.Extraire(CheminU("sortie"));
    ADD_FAILURE();
  } catch (const Exception& x) {
    EXPECT_EQ(
        S(x.Message()),
        "L'entrée piege de l'archive lien.zip est un lien symbolique : elle n'est pas extraite");
  }
}

TEST_F(CompresseurLibZipFichiers, ArchivesAbimees) {
  const std::string LBonne =
      ArchiveZipEcrite(Chemin("a.zip"), {{"a", "premier"}, {"b", "contenu-b"}});
  TDecompresseurLibZip d;
  // No byte at all reads as an archive without entries, as libzip reads it.
  d.OuvrirOctets({}, u"vide.zip");
  EXPECT_EQ(d.Entrees().size(), 0u);
  EXPECT_EQ(d.Extraire(CheminU("rien")), 0);
  for (const std::string& LOctets :
       {std::string("PK\x03\x04 pas une archive"), LBonne.substr(0, LBonne.size() / 2)}) {
    try {
      d.OuvrirOctets(LOctets, u"x.zip");
      ADD_FAILURE() << LOctets.size();
    } catch (const Exception& x) {
      EXPECT_EQ(S(x.Message()).rfind("Impossible de lire l'archive x.zip : ", 0), 0u)
          << S(x.Message());
    }
  }
  EXPECT_THROW(d.Ouvrir(CheminU("absente.zip")), Exception);
  EXPECT_THROW(d.Entrees(), EInvalidOperation);

  // The content of the second entry damaged: its CRC no longer matches.
  // The first reads, the second does not, and the extraction leaves nothing.
  std::string LAbimee = LBonne;
  const size_t p = LAbimee.find("contenu-b");
  ASSERT_NE(p, std::string::npos);
  LAbimee[p] = 'K';
  d.OuvrirOctets(LAbimee, u"abimee.zip");
  EXPECT_EQ(d.LireEntree(0), "premier");
  EXPECT_THROW(d.LireEntree(1), Exception);
  const std::vector<std::string> LAvant = ContenuDossierZip(Chemin());
  EXPECT_THROW(d.Extraire(CheminU("sortie")), Exception);
  EXPECT_EQ(ContenuDossierZip(Chemin()), LAvant);
}

// The archive's bytes with each stored copy of a name (local header and
// central directory) replaced by another of the same length.
std::string NomRemplace(std::string AOctets, const std::string& ANom, const std::string& ANouveau) {
  EXPECT_EQ(ANom.size(), ANouveau.size());
  int n = 0;
  for (size_t p = AOctets.find(ANom); p != std::string::npos; p = AOctets.find(ANom, p + 1), ++n)
    AOctets.replace(p, ANom.size(), ANouveau);
  EXPECT_EQ(n, 2) << ANom;
  return AOctets;
}

// An archive whose entry "u.txt" carries in its central directory an
// Info-ZIP Unicode path field naming it AUnicode (with the CRC of "u.txt").
std::string ArchiveCheminUnicode(const std::string& AChemin, const std::string& AUnicode) {
  int LErreur = 0;
  zip_t* z = zip_open(AChemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &LErreur);
  const zip_int64_t i = zip_file_add(z, "u.txt", zip_source_buffer(z, "u", 1, 0), 0);
  std::string LChamp(1, '\x01');
  const uint32_t LCrc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>("u.txt"), 5));
  for (int k = 0; k < 4; ++k) LChamp += static_cast<char>((LCrc >> (8 * k)) & 0xFF);
  LChamp += AUnicode;
  // libzip writes no field of that identifier itself: written under another, then renamed.
  EXPECT_EQ(zip_file_extra_field_set(z, static_cast<zip_uint64_t>(i), 0x6666, ZIP_EXTRA_FIELD_NEW,
                                     reinterpret_cast<const zip_uint8_t*>(LChamp.data()),
                                     static_cast<zip_uint16_t>(LChamp.size()), ZIP_FL_CENTRAL),
            0);
  EXPECT_EQ(zip_close(z), 0);
  std::ifstream f(AChemin, std::ios::binary);
  std::string r(std::istreambuf_iterator<char>(f), {});
  const std::string LEntete = std::string("\x66\x66") + static_cast<char>(LChamp.size()) + '\0';
  const size_t p = r.rfind(LEntete);
  EXPECT_NE(p, std::string::npos);
  r.replace(p, 2, "\x75\x70");
  return r;
}

// A name with a control character, in its stored bytes or in its Unicode
// path, is refused by both extractions before anything is written, the entry
// named with the character shown; libzip lists a NUL as a space.
TEST_F(CompresseurLibZipFichiers, UnNomAvecUnCaractereDeControleEstRefuseEnLeNommant) {
  struct Cas {
    const char* Nom;
    std::string Stocke;                  // the second entry's stored name
    std::optional<std::string> Unicode;  // or "u.txt" with this Unicode path, alone
    const char* Affiche;
  };
  const Cas LCas[] = {
      {"NUL", std::string("base.kiv\0.txt", 13), std::nullopt, "base.kiv\\x00.txt"},
      {"SOH",
       "a\x01"
       "b",
       std::nullopt, "a\\x01b"},
      {"ESC", "a\x1b[2Jb", std::nullopt, "a\\x1B[2Jb"},
      {"LF", "a\nb", std::nullopt, "a\\x0Ab"},
      {"DEL", "a\x7f", std::nullopt, "a\\x7F"},
      {"C1 en UTF-8",
       "a\xc2\x85"
       "b",
       std::nullopt, "a\\x85b"},
      {"chemin Unicode avec NUL", {}, std::string("u.kiv\0.txt", 10), "u.kiv\\x00.txt"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::string LOctets;
    size_t LIndice = 1;
    if (c.Unicode) {
      LOctets = ArchiveCheminUnicode(Chemin("noms.zip"), *c.Unicode);
      LIndice = 0;
    } else {
      const std::string LProvisoire(c.Stocke.size(), 'Z');
      LOctets = NomRemplace(ArchiveZipEcrite(Chemin("noms.zip"), {{"a", "a"}, {LProvisoire, "z"}}),
                            LProvisoire, c.Stocke);
    }
    TDecompresseurLibZip d;
    d.OuvrirOctets(LOctets, u"noms.zip");
    if (c.Nom == std::string("NUL")) {
      EXPECT_EQ(S(d.Entrees()[1].Nom), "base.kiv .txt");
    }
    const std::string LAttendu =
        std::string("Le nom de l'entrée ") + c.Affiche + " (n° " + std::to_string(LIndice + 1) +
        ") de l'archive noms.zip contient un caractère de contrôle : elle n'est pas extraite";
    const std::vector<std::string> LAvant = ContenuDossierZip(Chemin());
    try {
      d.Extraire(CheminU("sortie"));
      ADD_FAILURE() << "extracted";
    } catch (const Exception& x) {
      EXPECT_EQ(S(x.Message()), LAttendu);
    }
    try {
      d.ExtraireEntree(LIndice, CheminU("entree.kiv"));
      ADD_FAILURE() << "extracted";
    } catch (const Exception& x) {
      EXPECT_EQ(S(x.Message()), LAttendu);
    }
    EXPECT_EQ(ContenuDossierZip(Chemin()), LAvant);
  }
  // Read from its file, the same.
  std::ofstream(Chemin("nul.zip"), std::ios::binary) << NomRemplace(
      ArchiveZipEcrite(Chemin("brut.zip"), {{"xyz", "x"}}), "xyz", std::string("x\0z", 3));
  TDecompresseurLibZip d;
  d.Ouvrir(CheminU("nul.zip"));
  EXPECT_THROW(d.Extraire(CheminU("sortie")), Exception);
  EXPECT_FALSE(Existe("sortie"));
}

// An archive refused on its second entry, whatever refuses it, leaves its
// destination as it was, absent (with missing parents) or holding files: no
// file or folder of the first entry, no private folder, no parent.
TEST_F(CompresseurLibZipFichiers, UneArchiveRefuseeSurSaDeuxiemeEntreeLaisseLaDestinationIntacte) {
  struct Cas {
    const char* Nom;
    std::vector<TEntreeZipEcrite> Entrees;
    bool DestinationExistante = false;  // only refused when the destination holds "b/" and "c"
  };
  const Cas LCas[] = {
      {"nom de 5 000 caractères", {{"d/premier", "1"}, {"d/" + std::string(5000, 'n'), "2"}}},
      {"fichier sous un fichier", {{"d/premier", "1"}, {"d/premier/x", "2"}}},
      {"contenu abîmé", {{"d/premier", "1"}, {"d/second", "contenu-b"}}},
      {"fichier à la place d'un dossier", {{"d/premier", "1"}, {"b", "2"}}, true},
      {"dossier à la place d'un fichier", {{"d/premier", "1"}, {"c/x", "2"}}, true},
  };
  for (const Cas& c : LCas) {
    for (bool LExistante : {false, true}) {
      if (c.DestinationExistante && !LExistante) continue;
      SCOPED_TRACE(std::string(c.Nom) +
                   (LExistante ? ", destination existante" : ", destination absente"));
      std::filesystem::remove_all(Chemin("base"));
      std::filesystem::create_directories(Chemin("base"));
      if (LExistante) {
        Ecrire("base/neuve/profonde/c", "ancien");
        std::filesystem::create_directories(Chemin("base/neuve/profonde/b"));
      }
      std::string LOctets = ArchiveZipEcrite(Chemin("refusee.zip"), c.Entrees);
      if (c.Nom == std::string("contenu abîmé")) LOctets[LOctets.find("contenu-b")] = 'K';
      const std::vector<std::string> LAvant = ContenuDossierZip(Chemin("base"));
      TDecompresseurLibZip d;
      d.OuvrirOctets(LOctets, u"refusee.zip");
      try {
        d.Extraire(CheminU("base/neuve/profonde"));
        ADD_FAILURE() << "extracted";
      } catch (const Exception& x) {
        EXPECT_THAT(S(x.Message()), ::testing::StartsWith("Impossible d'extraire "));
      }
      EXPECT_EQ(ContenuDossierZip(Chemin("base")), LAvant);
    }
  }
}

// Restores the process's umask on leaving its scope.
class TUmaskEssai {
 public:
  explicit TUmaskEssai(mode_t AMasque) : FAncien(::umask(AMasque)) {}
  ~TUmaskEssai() { ::umask(FAncien); }
  TUmaskEssai(const TUmaskEssai&) = delete;
  TUmaskEssai& operator=(const TUmaskEssai&) = delete;

 private:
  mode_t FAncien;
};

// What is extracted is its owner's only, whatever the umask: files 0600,
// folders 0700 (the destination and its parents when made, the folders of
// the entries, named or implied); an existing destination keeps its mode.
TEST_F(CompresseurLibZipFichiers, LesFichiersSont0600EtLesDossiers0700QuelQueSoitLUmask) {
  auto Mode = [this](const std::string& ANom) {
    struct stat e {};
    EXPECT_EQ(::lstat(Chemin(ANom).c_str(), &e), 0) << ANom;
    return e.st_mode & 07777;
  };
  const std::string LOctets =
      ArchiveZipEcrite(Chemin("modes.zip"), {{"d/", ""}, {"d/e/f", "f"}, {"g", "g"}});
  for (mode_t LMasque : {mode_t{022}, mode_t{0}}) {
    SCOPED_TRACE(LMasque);
    std::filesystem::remove_all(Chemin("m"));
    TUmaskEssai LUmask(LMasque);
    TDecompresseurLibZip d;
    d.OuvrirOctets(LOctets, u"modes.zip");
    EXPECT_EQ(d.Extraire(CheminU("m/neuve/x")), 2);
    for (const char* n : {"m/neuve", "m/neuve/x", "m/neuve/x/d", "m/neuve/x/d/e"})
      EXPECT_EQ(Mode(n), 0700u) << n;
    for (const char* n : {"m/neuve/x/d/e/f", "m/neuve/x/g"}) EXPECT_EQ(Mode(n), 0600u) << n;

    std::filesystem::create_directories(Chemin("m/existante"));
    ::chmod(Chemin("m/existante").c_str(), 0755);
    EXPECT_EQ(d.Extraire(CheminU("m/existante")), 2);
    EXPECT_EQ(Mode("m/existante"), 0755u);
    for (const char* n : {"m/existante/d", "m/existante/d/e"}) EXPECT_EQ(Mode(n), 0700u) << n;
    for (const char* n : {"m/existante/d/e/f", "m/existante/g"}) EXPECT_EQ(Mode(n), 0600u) << n;

    d.ExtraireEntree(2, CheminU("m/seule"));
    EXPECT_EQ(Mode("m/seule"), 0600u);
    EXPECT_EQ(
        ContenuDossierZip(Chemin("m")),
        (std::vector<std::string>{"existante/", "existante/d/", "existante/d/e/", "existante/d/e/f",
                                  "existante/g", "neuve/", "neuve/x/", "neuve/x/d/", "neuve/x/d/e/",
                                  "neuve/x/d/e/f", "neuve/x/g", "seule"}));
  }
}

// A failing call or a power cut at any point while an archive is written
// over an older one, or extracted over older files: the older file or the
// complete new one, never a part; after a failure no temporary file stays.
TEST_F(CompresseurLibZipFichiers, EcritureEtExtractionSousPannes) {
  using ::testing::AnyOf;
  using ::testing::Eq;
  using ZipLu = std::map<std::string, std::string>;
  const std::string LAncienne = ArchiveZipEcrite(Chemin("ancienne.zip"), {{"ancien", "x"}});
  const std::string LNouvelle =
      ArchiveZipEcrite(Chemin("nouvelle.zip"), {{"a", "premier"}, {"b/c", "second"}});
  std::filesystem::create_directories(Chemin("pannes"));
  essai::TSystemeFichiersEssai LSysteme(Chemin("pannes"));

  essai::ParcourirPannes(
      LSysteme,
      [&] {
        Ecrire("pannes/A.base", "nouvelle");
        std::ofstream(Chemin("pannes/archive.zip"), std::ios::binary) << LAncienne;
      },
      [&] {
        return essai::Reussit([&] {
          auto z = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("pannes/archive.zip"), false);
          z->SetBaseDirectory(CheminU("pannes"));
          // A failed look at the file reads as its absence: the archive
          // then has no entry, and libzip writes no empty archive.
          if (!z->AjouterFichier(CheminU("pannes/A.base"), true, {})) throw Exception(u"absent");
          z->Fermer();
        });
      },
      [&](const essai::TPanne& p, bool ok) {
        const ZipLu LLu = essai::EntreesZip(Chemin("pannes/archive.zip"));
        const ZipLu LNouveau{{"A.base", "nouvelle"}};
        if (ok) {
          EXPECT_EQ(LLu, LNouveau);
        } else if (Existe("pannes/archive.zip")) {
          EXPECT_THAT(LLu, AnyOf(Eq(LNouveau), Eq(ZipLu{{"ancien", "x"}})));
        } else {
          EXPECT_EQ(p.Description.rfind("stat(", 0), 0u);
        }
        if (!p.Coupure()) {
          for (const std::string& n : ContenuDossierZip(Chemin("pannes")))
            EXPECT_THAT(n, AnyOf("A.base", "archive.zip"));
        }
      });

  // Into an existing folder: each file old or new; after a failure nothing
  // of the extraction is left beside it (the folder emptied by a success
  // may stay when removing it is what fails).
  essai::ParcourirPannes(
      LSysteme, [&] { Ecrire("pannes/sortie/a", "ancien"); },
      [&] {
        return essai::Reussit([&] {
          TDecompresseurLibZip d;
          d.OuvrirOctets(LNouvelle, u"nouvelle.zip");
          d.Extraire(CheminU("pannes/sortie"));
        });
      },
      [&](const essai::TPanne& p, bool ok) {
        const std::vector<std::string> LContenu = ContenuDossierZip(Chemin("pannes/sortie"));
        if (ok) {
          EXPECT_EQ(LContenu, (std::vector<std::string>{"a", "b/", "b/c"}));
          EXPECT_EQ(Lire("pannes/sortie/b/c"), "second");
        }
        EXPECT_THAT(Lire("pannes/sortie/a"), AnyOf("ancien", "premier"));
        if (Existe("pannes/sortie/b/c")) {
          EXPECT_EQ(Lire("pannes/sortie/b/c"), "second");
        }
        if (!p.Coupure()) {
          for (const std::string& n : LContenu) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
          for (const std::string& n : ContenuDossierZip(Chemin("pannes"))) {
            if (!n.starts_with("sortie/")) {
              EXPECT_TRUE(ok && n.starts_with(".extraction-") && n.back() == '/') << n;
            }
          }
        }
      });

  // Into a new folder (and its missing parent): all of it or nothing, even
  // after a cut.
  essai::ParcourirPannes(
      LSysteme, [] {},
      [&] {
        return essai::Reussit([&] {
          TDecompresseurLibZip d;
          d.OuvrirOctets(LNouvelle, u"nouvelle.zip");
          d.Extraire(CheminU("pannes/neuve/sortie"));
        });
      },
      [&](const essai::TPanne& p, bool ok) {
        const std::vector<std::string> LComplet{"a", "b/", "b/c"};
        if (ok || Existe("pannes/neuve/sortie")) {
          EXPECT_EQ(ContenuDossierZip(Chemin("pannes/neuve/sortie")), LComplet);
          EXPECT_EQ(Lire("pannes/neuve/sortie/a"), "premier");
          EXPECT_EQ(Lire("pannes/neuve/sortie/b/c"), "second");
        }
        // Without a cut, nothing else: no parent, no private folder.
        if (!p.Coupure()) {
          std::vector<std::string> LAttendu;
          if (Existe("pannes/neuve/sortie"))
            LAttendu = {"neuve/", "neuve/sortie/", "neuve/sortie/a", "neuve/sortie/b/",
                        "neuve/sortie/b/c"};
          EXPECT_EQ(ContenuDossierZip(Chemin("pannes")), LAttendu);
        }
      });
}

}  // namespace
}  // namespace tessaron
