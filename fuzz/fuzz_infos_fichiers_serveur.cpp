// Fuzz target: the confinement of the paths that the server files
// information service deletes or scans. The first byte chooses the check (a
// file to delete, bit 0, or a folder to scan) and whether the text is taken
// as it is or after the allowed folder's path (bit 1); the rest is the text.
// Whatever it holds, a path accepted lies inside the allowed folder once
// every link is resolved (the folder holds links to "/" and to a sibling).
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/noyau/RepertoireTemporaire.h"
#include "server/ImplServiceInfosFichiersServeur.h"

namespace {

namespace fs = std::filesystem;

struct TDossiersFuzzInfosFichiers {
  fs::path Racine;
  std::vector<std::string> Autorises;
  TDossiersFuzzInfosFichiers() {
    std::string LModele =
        tessaron::VersUtf8(tessaron::RepertoireTemporairePrive()) + "/fuzz-ifs-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Racine = fs::canonical(LModele);
    fs::create_directories(Racine / "SAUVEGARDE" / "sous");
    fs::create_directories(Racine / "DEHORS");
    std::error_code e;
    fs::create_symlink("/", Racine / "SAUVEGARDE" / "racine", e);
    fs::create_symlink("../DEHORS", Racine / "SAUVEGARDE" / "voisin", e);
    fs::create_symlink("sous", Racine / "SAUVEGARDE" / "interne", e);
    Autorises.push_back((Racine / "SAUVEGARDE").string());
  }
  ~TDossiersFuzzInfosFichiers() {
    std::error_code e;
    fs::remove_all(Racine, e);
  }
};

TDossiersFuzzInfosFichiers& DossiersIfs() {
  static TDossiersFuzzInfosFichiers d;
  return d;
}

bool DedansIfs(const fs::path& AChemin, const std::string& ADossier) {
  const std::string s = AChemin.string();
  return s == ADossier || (s.starts_with(ADossier) && s[ADossier.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TDossiersFuzzInfosFichiers& d = DossiersIfs();
  std::string LTexte(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  if (AOctets[0] & 2) LTexte = d.Autorises[0] + "/" + LTexte;
  const bool LFichier = AOctets[0] & 1;
  const tessaron::UString LChemin = tessaron::DepuisUtf8(LTexte);
  if (!tessaron::EstDansDossiersServeur(LChemin, d.Autorises, LFichier)) return 0;
  // Accepted: what exists of it resolves inside the folder.
  std::string LNatif = LTexte;
  for (char& c : LNatif)
    if (c == '\\') c = '/';
  std::error_code e;
  fs::path p(LNatif);
  if (LFichier) p = p.parent_path();
  const fs::path r = fs::canonical(p, e);
  if (!e && !DedansIfs(r, d.Autorises[0])) std::abort();
  return 0;
}
