// A fresh folder for one test, under the program's private temporary folder,
// removed at the end; the environment variables that name the data root and
// the configuration folder point into it while the test runs.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/RepertoireTemporaire.h"

namespace tessaron::essai {

class TVariableEnvironnement {
 public:
  TVariableEnvironnement(const char* ANom, const std::string& AValeur) : FNom(ANom) {
    if (const char* v = std::getenv(ANom)) FAncienne = v;
    ::setenv(ANom, AValeur.c_str(), 1);
  }
  ~TVariableEnvironnement() {
    if (FAncienne)
      ::setenv(FNom.c_str(), FAncienne->c_str(), 1);
    else
      ::unsetenv(FNom.c_str());
  }

 private:
  std::string FNom;
  std::optional<std::string> FAncienne;
};

class DossierEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/essai-XXXXXX";
    ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
    FDossier = LModele;
    FDonnees.emplace("TESSARON_HOME", FDossier + "/donnees");
    FConfiguration.emplace("XDG_CONFIG_HOME", FDossier + "/config");
  }
  void TearDown() override {
    FConfiguration.reset();
    FDonnees.reset();
    std::error_code e;
    // Make read-only leftovers removable; remove_all never follows links.
    for (auto it = std::filesystem::recursive_directory_iterator(FDossier, e);
         it != std::filesystem::recursive_directory_iterator(); it.increment(e))
      if (!it->is_symlink())
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, e);
    std::filesystem::remove_all(FDossier, e);
  }

  // Full native path of a name inside the test folder.
  std::string Chemin(const std::string& ANom = {}) const {
    return ANom.empty() ? FDossier : FDossier + "/" + ANom;
  }
  UString CheminU(const std::string& ANom = {}) const { return DepuisUtf8(Chemin(ANom)); }

  void Ecrire(const std::string& ANom, const std::string& AContenu) const {
    std::filesystem::create_directories(std::filesystem::path(Chemin(ANom)).parent_path());
    std::ofstream f(Chemin(ANom), std::ios::binary);
    f << AContenu;
  }
  std::string Lire(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }
  bool Existe(const std::string& ANom) const {
    std::error_code e;
    return std::filesystem::exists(std::filesystem::symlink_status(Chemin(ANom), e));
  }

  std::string FDossier;

 private:
  std::optional<TVariableEnvironnement> FDonnees, FConfiguration;
};

}  // namespace tessaron::essai
