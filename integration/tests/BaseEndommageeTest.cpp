// The built server program on a damaged start-up base: the base it created
// at its first start has one table's section count overwritten, and the
// next start fails to open it. The journals name the base, the table and
// the offset where reading stopped with the cause; the base file stays
// byte for byte as it was, and so does everything else in its folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "integration/tests/ServeurLanceEssai.h"

namespace tessaron {
namespace base_endommagee {

namespace fs = std::filesystem;

uint32_t Mot32(const std::string& s, size_t p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(s[p + static_cast<size_t>(i)]);
  return v;
}

// A data section of a base file: its stored name and where its count lies.
struct TSection {
  std::string Nom;
  size_t Taille = 0;
};

// The data sections of a base file of the current layout: a 76-byte header,
// "PARAM" and its block, then "DATA", name, class, count and content each.
std::vector<TSection> Sections(const std::string& s) {
  std::vector<TSection> r;
  size_t p = 76;
  auto Chaine = [&] {
    const uint32_t n = Mot32(s, p);
    std::string t = s.substr(p + 4, n);
    p += 4 + n;
    return t;
  };
  if (Chaine() != "PARAM") return r;
  p += 4 + Mot32(s, p);
  while (p + 8 <= s.size()) {
    if (Chaine() != "DATA") break;
    TSection d;
    d.Nom = Chaine();
    Chaine();
    d.Taille = p;
    p += 4 + Mot32(s, p);
    r.push_back(d);
  }
  return r;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contenus(const fs::path& ADossier) {
  std::map<std::string, std::string> r;
  for (const auto& f : fs::recursive_directory_iterator(ADossier))
    if (f.is_regular_file()) r[f.path().string()] = essai::TServeurLanceEssai::Lire(f.path());
  return r;
}

class BaseEndommagee : public ::testing::Test {
 protected:
  // Starts the program without waiting for it to serve; the fixture stops
  // it.
  bool Lancer() { return Serveur.Lancer(); }
  // The journal's text once it holds ATexte (a minute at most, or until the
  // program ends); what it holds otherwise.
  std::string Attendre(std::string (*AJournal)(const fs::path&), const std::string& ATexte) {
    std::string LJournal;
    for (int i = 0; i < 1200; ++i) {
      LJournal = AJournal(Serveur.Instance);
      if (LJournal.find(ATexte) != std::string::npos) break;
      if (::waitpid(Serveur.Pid, nullptr, WNOHANG) == Serveur.Pid) {
        Serveur.Pid = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return LJournal;
  }

  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
};

TEST_F(BaseEndommagee, LesJournauxNommentOuLaLectureSEstArreteeEtLaBaseResteIntacte) {
  // The first start creates the default base.
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  Serveur.Arreter();
  const fs::path LBase = Serveur.Instance / "Bases/Tessaron.kiv";
  std::string LOctets = essai::TServeurLanceEssai::Lire(LBase);
  const std::vector<TSection> LSections = Sections(LOctets);
  // A table past the parameters' section, whose count now runs far beyond the file.
  ASSERT_GE(LSections.size(), 3u);
  const TSection& t = LSections[1];
  for (int i = 0; i < 4; ++i)
    LOctets[t.Taille + static_cast<size_t>(i)] = static_cast<char>(0x7FFFFF00u >> (8 * i));
  std::ofstream(LBase, std::ios::binary | std::ios::trunc) << LOctets;
  const auto LAvant = Contenus(LBase.parent_path());

  ASSERT_TRUE(Lancer());
  const std::string LAdministration =
      Attendre(&essai::TServeurLanceEssai::JournalAdmin, "Échec lors de l'ouverture de la base");
  EXPECT_NE(LAdministration.find("Échec lors de l'ouverture de la base " + LBase.string()),
            std::string::npos)
      << LAdministration << Serveur.Sortie();
  // The second entry: class name, message, address; the message says where.
  const std::string LLieu = LBase.string() + " : table " + t.Nom + ", octet " +
                            std::to_string(t.Taille + 4) +
                            " : Différence de taille écrite et lue de la netdonnee " + t.Nom;
  const std::string LEvenements = Attendre(&essai::TServeurLanceEssai::JournalEvenements, LLieu);
  EXPECT_NE(LEvenements.find("GererChargementBaseAuDemarrage"), std::string::npos) << LEvenements;
  EXPECT_NE(LEvenements.find("Lecture de ce fichier de données impossible ! (" + LLieu +
                             ") Le fichier n'a pas été modifié. - 00000000"),
            std::string::npos)
      << LEvenements << Serveur.Sortie();

  // Nothing in the base's folder changed, while the program runs and once it ended.
  EXPECT_EQ(Contenus(LBase.parent_path()), LAvant);
  Serveur.Arreter();
  EXPECT_EQ(Contenus(LBase.parent_path()), LAvant);
}

}  // namespace base_endommagee
}  // namespace tessaron
