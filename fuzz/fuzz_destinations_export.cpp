// Fuzz target: the export destinations a client gives a base's
// establishments, and the department codes it types. The first byte chooses
// whether the text is taken as it is or after the export root's path (bit
// 0); the rest is the text, UTF-8. A folder accepted is the root or lies
// below it once every link is resolved (the root holds links to "/", to a
// sibling, to a missing folder outside, and inside); an address accepted is
// empty or begins with http:// or https://; a department code comes back
// trimmed, three digits at least when only digits.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/structure/DestinationsExport.h"

namespace {

namespace fs = std::filesystem;

struct TRacineFuzzExport {
  fs::path Dossier, Racine;
  TRacineFuzzExport() {
    std::string LModele =
        tessaron::VersUtf8(tessaron::RepertoireTemporairePrive()) + "/fuzz-dex-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Dossier = fs::canonical(LModele);
    Racine = Dossier / "Exports";
    fs::create_directories(Racine / "ENT");
    fs::create_directories(Dossier / "DEHORS");
    std::error_code e;
    fs::create_symlink("/", Racine / "racine", e);
    fs::create_symlink("../DEHORS", Racine / "voisin", e);
    fs::create_symlink("../PERDU/loin", Racine / "perdu", e);
    fs::create_symlink("ENT", Racine / "interne", e);
    tessaron::DefinirRacineExport(tessaron::DepuisUtf8(Racine.string()));
  }
  ~TRacineFuzzExport() {
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
};

TRacineFuzzExport& RacineDex() {
  static TRacineFuzzExport d;
  return d;
}

bool DedansDex(const std::string& AChemin, const std::string& ARacine) {
  return AChemin == ARacine || (AChemin.starts_with(ARacine) && AChemin[ARacine.size()] == '/');
}

void VerifierDossierDex(const std::string& ATexte, const TRacineFuzzExport& d) {
  tessaron::UString r;
  try {
    r = tessaron::DossierExportVerifie(tessaron::DepuisUtf8(ATexte));
  } catch (const tessaron::Exception&) {
    return;
  }
  if (r.empty()) return;
  const std::string LRacine = d.Racine.string();
  const std::string s = tessaron::VersUtf8(r);
  if (!DedansDex(s, LRacine)) std::abort();
  std::error_code e;
  const fs::path c = fs::weakly_canonical(fs::path(s), e);
  if (!e && !DedansDex(c.string(), LRacine)) std::abort();
}

void VerifierAdresseDex(const std::string& ATexte) {
  const tessaron::UString a = tessaron::DepuisUtf8(ATexte);
  try {
    tessaron::VerifierAdresseExport(a);
  } catch (const tessaron::Exception&) {
    return;
  }
  if (!a.empty() && !tessaron::EstAdresseExport(a)) std::abort();
}

void VerifierDepartementDex(const std::string& ATexte) {
  const tessaron::UString c =
      tessaron::TXiDepartement::NormaliserCode(tessaron::DepuisUtf8(ATexte));
  if (c.empty()) return;
  if (c.front() <= u' ' || c.back() <= u' ') std::abort();
  bool LChiffres = true;
  for (char16_t x : c) LChiffres = LChiffres && x >= u'0' && x <= u'9';
  if (LChiffres && c.size() < 3) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TRacineFuzzExport& d = RacineDex();
  std::string LTexte(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  if (AOctets[0] & 1) LTexte = d.Racine.string() + "/" + LTexte;
  VerifierDossierDex(LTexte, d);
  VerifierAdresseDex(LTexte);
  VerifierDepartementDex(LTexte);
  return 0;
}
