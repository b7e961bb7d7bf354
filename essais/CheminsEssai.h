// The clone's and the build's folders, found at run time from the test
// program's own place: the build folder holds CMakeCache.txt, which names the
// sources. A test program then holds no path of the clone it was built in,
// and the same sources built in another clone give the same bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaron::essai {

// The build folder: the nearest folder above the running program that holds
// CMakeCache.txt.
inline const std::filesystem::path& DossierConstruction() {
  static const std::filesystem::path LDossier = [] {
    std::error_code LErreur;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", LErreur);
    if (LErreur)
      throw std::runtime_error("the test program's path cannot be read: " + LErreur.message());
    for (p = p.parent_path(); !p.empty(); p = p.parent_path()) {
      if (std::filesystem::is_regular_file(p / "CMakeCache.txt")) return p;
      if (p == p.root_path()) break;
    }
    throw std::runtime_error("no CMakeCache.txt in a folder above the test program");
  }();
  return LDossier;
}

// The clone the build was configured from (the cache's CMAKE_HOME_DIRECTORY).
inline const std::filesystem::path& DossierSources() {
  static const std::filesystem::path LDossier = [] {
    const std::filesystem::path LCache = DossierConstruction() / "CMakeCache.txt";
    std::ifstream f(LCache);
    const std::string_view KCle = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string l; std::getline(f, l);)
      if (l.starts_with(KCle)) return std::filesystem::path(l.substr(KCle.size()));
    throw std::runtime_error(LCache.string() + " does not name the sources' folder");
  }();
  return LDossier;
}

// A path of the clone, or of the build folder, given relative to it.
inline std::filesystem::path CheminSources(std::string_view ARelatif) {
  return DossierSources() / ARelatif;
}
inline std::filesystem::path CheminConstruction(std::string_view ARelatif) {
  return DossierConstruction() / ARelatif;
}

}  // namespace tessaron::essai
