// Fuzz target: the list file of the previous years' bases. The input is the
// list file's content, read by a new manager over a folder that holds two
// ".bap" files and, beside it, a file a path could reach. Whatever the list
// says, every base listed has a braced GUID as identifier and its file in
// the folder, and the file beside is never touched.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "server/GestionBasesAnneesPrecedentes.h"

namespace {

namespace fs = std::filesystem;

struct TDossierFuzzListeAnnees {
  fs::path Racine;
  TDossierFuzzListeAnnees() {
    std::string LModele =
        tessaron::VersUtf8(tessaron::RepertoireTemporairePrive()) + "/fuzz-lap-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Racine = fs::canonical(LModele);
    fs::create_directories(Racine / "AnneePrecedente");
    std::ofstream(Racine / "dehors.bap") << "dehors";
  }
  ~TDossierFuzzListeAnnees() {
    std::error_code e;
    fs::remove_all(Racine, e);
  }
  // The folder as each run starts: the two bases and nothing else.
  void Preparer() {
    std::error_code e;
    for (const auto& f : fs::directory_iterator(Racine / "AnneePrecedente", e))
      fs::remove_all(f.path(), e);
    std::ofstream(Racine / "AnneePrecedente" / "{11111111-2222-3333-4444-555555555555}.bap") << "a";
    std::ofstream(Racine / "AnneePrecedente" / "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}.bap") << "b";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  using namespace tessaron;
  static TDossierFuzzListeAnnees LDossier;
  if (ATaille > (1 << 16)) return 0;
  LDossier.Preparer();
  {
    std::ofstream f(LDossier.Racine / "AnneePrecedente" / "BasesAnneesPrecedentes.xml",
                    std::ios::binary);
    f.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
  }
  try {
    auto g = Nouveau<TGestionBasesAnneesPrecedentes>(TypeVersion{24, 1, 0}, nullptr, nullptr,
                                                     nullptr, DepuisUtf8(LDossier.Racine.string()));
    const std::string LAnnees = (LDossier.Racine / "AnneePrecedente").string() + "/";
    for (const TypeInfosBaseAnneePrecedente& b : g->GetListeBases()) {
      if (!EstIdentifiantBaseAnneePrecedente(b.Identifiant)) std::abort();
      const std::string c = VersUtf8(g->GetNomFichierBase(b.Identifiant));
      if (c.rfind(LAnnees, 0) != 0 || c.find("..") != std::string::npos) std::abort();
      g->GetContenuBase(b.Identifiant, false);
    }
  } catch (const Exception&) {
  }
  std::ifstream f(LDossier.Racine / "dehors.bap");
  std::string s;
  f >> s;
  if (s != "dehors") std::abort();
  return 0;
}
