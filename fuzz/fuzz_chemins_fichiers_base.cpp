// Fuzz target: the resolution of the paths and names that the remote
// administration of base files sends. The first byte chooses the form: a
// relative path ("|CODE|\rest", even) or a bare file name joined to a
// declared folder (odd); the rest is the text. Whatever it holds, a path
// accepted lies strictly below one of the declared folders, both as text and
// once every symbolic link on the way is resolved (the folders hold links
// that leave them, to "/" and to a sibling folder).
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/CvPath.h"
#include "school/files/AuxSWGestionFichierBaseChemins.h"
#include "school/files/GestionnaireRepertoire.h"

using namespace tessaron;
namespace fs = std::filesystem;

namespace {

struct TDossiersFuzzChemins {
  fs::path Racine;
  std::vector<std::string> Dossiers;  // declared, absolute
  IPtr<TGestionnaireRepertoire> Gestionnaire;
  TDossiersFuzzChemins() {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-chemins-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Racine = LModele;
    Gestionnaire = Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{u".zip"},
                                                    std::vector<UString>{u".sauv"}, nullptr);
    for (const char* c : {"SAUVEGARDE", "BASECOURANTE"}) {
      const fs::path d = Racine / c;
      fs::create_directories(d / "sous");
      Dossiers.push_back(d.string());
      Gestionnaire->DefinirRepertoire(DepuisUtf8(c), u"CAT", DepuisUtf8(d.string()), true);
    }
    std::error_code e;
    fs::create_symlink("/", Racine / "SAUVEGARDE" / "racine", e);
    fs::create_symlink("../BASECOURANTE", Racine / "SAUVEGARDE" / "voisin", e);
    fs::create_symlink("sous", Racine / "SAUVEGARDE" / "interne", e);
  }
  ~TDossiersFuzzChemins() {
    std::error_code e;
    fs::remove_all(Racine, e);
  }
};

TDossiersFuzzChemins& Dossiers() {
  static TDossiersFuzzChemins d;
  return d;
}

bool Dessous(const std::string& AChemin, const std::string& ADossier) {
  return AChemin.size() > ADossier.size() + 1 &&
         AChemin.compare(0, ADossier.size(), ADossier) == 0 && AChemin[ADossier.size()] == '/';
}

void Verifier(const UString& AResultat) {
  const std::string LTexte = VersUtf8(AResultat);
  std::error_code e;
  const std::string LReel = fs::weakly_canonical(LTexte, e).string();
  // A component too long for the file system cannot name a link.
  const bool LTropLong = e == std::errc::filename_too_long;
  if (e && !LTropLong) std::abort();
  for (const std::string& d : Dossiers().Dossiers)
    if (Dessous(LTexte, d) && (LTropLong || Dessous(LReel, fs::weakly_canonical(d).string())))
      return;
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TDossiersFuzzChemins& d = Dossiers();
  const UString LTexte =
      DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1));
  TCheminsFichiersBase LChemins(d.Gestionnaire);
  try {
    if (AOctets[0] % 2 == 0)
      Verifier(LChemins.Absolu(LTexte));
    else
      Verifier(
          TCheminsFichiersBase::JoindreNom(DepuisUtf8(d.Dossiers[AOctets[0] / 2 % 2]), LTexte));
  } catch (const Exception&) {
    // Refused: the expected answer to most inputs.
  }
  return 0;
}
