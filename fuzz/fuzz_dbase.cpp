// Fuzz target: a dBASE file of outside (a reference list read by a service)
// opened, its descriptors read, every record handed over and every field
// read by name and by kind. Nothing may crash, loop or read past the data.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/exchange/FichierDBase.h"

using namespace tessaron;

namespace {

struct TDossierFuzzDBase {
  std::filesystem::path Base;
  TDossierFuzzDBase() {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-dbase-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Base = LModele;
  }
  ~TDossierFuzzDBase() {
    std::error_code e;
    std::filesystem::remove_all(Base, e);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const TDossierFuzzDBase LDossier;
  const std::string LFichier = (LDossier.Base / "f.dbf").string();
  {
    std::ofstream f(LFichier, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets), std::streamsize(ATaille));
  }
  uint64_t LArticles = 0;
  auto LAction = Nouveau<TActionLectureArticleDBaseCallBack>([&](TFichierDBase& f) {
    if (++LArticles > (1u << 20)) std::abort();  // more records than the file holds
    for (int32_t i = 0; i < f.NombreChamps(); ++i) {
      const TInfoChampDBase* c = f.Champ(i);
      f.TexteChamp(*c, i % 2 == 0);
      f.ChercherChamp(c->Nom(), c->Genre());
    }
    f.TexteChaine(u"MAT", true);
    f.TexteChaine(u"COURT", false);
    return false;
  });
  try {
    TFichierDBase::LireArticles(DepuisUtf8(LFichier), *LAction);
  } catch (const Exception&) {
  }
  if (LArticles * 1 > ATaille) std::abort();  // each record is at least one byte of the file
  return 0;
}
