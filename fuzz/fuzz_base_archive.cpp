// Fuzz target: a zip archive of outside (an upload or a backup) that may hold
// a base: described for the listing of the directory manager, then its first
// base extracted into the private temporary folder and removed. Nothing may
// crash or leak, and no extracted file may stay behind.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/base/GestionnaireRepertoire.h"
#include "school/base/UtilitaireParametresBaseArchive.h"

using namespace tessaron;

namespace {

// The folder listed, holding the archive of each input; removed at the end.
struct TDossierFuzzBaseArchive {
  std::filesystem::path Base;
  TDossierFuzzBaseArchive() {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-base-archive-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Base = LModele;
  }
  ~TDossierFuzzBaseArchive() {
    std::error_code e;
    std::filesystem::remove_all(Base, e);
  }
};

// The extracted bases of the temporary folder ("{GUID}.kiv"); the folder is
// shared with the other processes of the user.
std::set<std::string> BasesExtraites() {
  std::set<std::string> r;
  std::error_code e;
  for (std::filesystem::directory_iterator it(VersUtf8(RepertoireTemporairePrive()), e), fin; !e && it != fin;
       it.increment(e)) {
    const std::string n = it->path().filename().string();
    if (n.size() == 42 && n.front() == '{' && n.ends_with("}.kiv")) r.insert(n);
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const TDossierFuzzBaseArchive LDossier;
  static IPtr<TGestionnaireRepertoire> LGestionnaire = [] {
    auto g = Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{u".zip"}, std::vector<UString>{}, nullptr);
    g->DefinirRepertoire(u"FUZZ", u"Bases", DepuisUtf8(LDossier.Base.string()), true);
    return g;
  }();
  const std::filesystem::path LArchive = LDossier.Base / "archive.zip";
  {
    std::ofstream f(LArchive, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
  }
  UString LXml;
  LGestionnaire->ListerBases({u"Bases"}, LXml);
  const std::set<std::string> LAvant = BasesExtraites();
  try {
    TExtractionBaseArchive x(DepuisUtf8(LArchive.string()), u".kiv", 4 << 20);
  } catch (const Exception&) {
  }
  for (const std::string& n : BasesExtraites())
    if (!LAvant.contains(n)) std::abort();  // an extracted file stayed
  return 0;
}
