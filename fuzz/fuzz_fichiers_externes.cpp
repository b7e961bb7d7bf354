// Fuzz target: names of external files, from a client or a stored row,
// through the external-files service's checked join. The input is the name
// (UTF-8, "\" and "/" both separators). A file is moved to it and back, a row
// is created for it on disk and the row's file is read; whatever the name,
// nothing outside the kind's root is created, moved or read. The root holds
// links that leave it (to "/" and to a sibling folder whose file has the
// very size and digest that the row claims).
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/CryptographieMS.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/model/settings/TableCP_FichierExterne.h"

using namespace tessaron;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t KGenre = 1;
const std::string KSecret = "secret";

struct TMondeFuzz {
  fs::path Dossier, Racine, Dehors;
  TBaseXiSco* Base = nullptr;
  TListeProxiesServicesInvocables Liste;
  IPtr<TServiceFichierExterne> Service;
  TMondeFuzz() {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-fichiers-externes-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Dossier = LModele;
    Racine = Dossier / "racine";
    Dehors = Dossier / "dehors";
    fs::create_directories(Racine / "sous");
    fs::create_directories(Dehors);
    std::ofstream(Dehors / "x") << KSecret;
    std::error_code e;
    fs::create_symlink("/", Racine / "systeme", e);
    fs::create_symlink("../dehors", Racine / "lien", e);
    Base = CreerNonCompte<TBaseXiSco>();
    Base->InitialiserBaseVide();
    Base->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            DepuisUtf8(Dossier.string()),
            std::vector<essai::TGenreFichierExterneEssai>{{KGenre, u"racine"}}, u"/rollback"));
    Service = Nouveau<TServiceFichierExterne>(&Liste, Base, Base->XiFichierExterne(), nullptr);
  }
  ~TMondeFuzz() {
    Service = nullptr;
    Liste.Vider();
    Base->Detruire();
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
  // Every regular file under the test folder (links not followed).
  size_t NombreFichiers() const {
    size_t n = 0;
    for (auto it = fs::recursive_directory_iterator(Dossier);
         it != fs::recursive_directory_iterator(); ++it)
      n += it->is_regular_file() && !it->is_symlink();
    return n;
  }
};

TMondeFuzz& Monde() {
  static TMondeFuzz m;
  return m;
}

bool Dessous(const fs::path& AChemin, const fs::path& ADossier) {
  const std::string c = fs::weakly_canonical(AChemin).string(),
                    d = fs::weakly_canonical(ADossier).string();
  return c.size() > d.size() + 1 && c.compare(0, d.size(), d) == 0 && c[d.size()] == '/';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TMondeFuzz& m = Monde();
  const UString LNom = DepuisUtf8(std::string(reinterpret_cast<const char*>(AOctets), ATaille));
  TXiFichierExterne* t = m.Base->XiFichierExterne();
  t->Vider();
  std::ofstream(m.Racine / "graine") << "g";
  const size_t LFichiers = m.NombreFichiers();

  // A move to the name: where the file went lies below the root.
  bool LDeplace = false;
  try {
    LDeplace = m.Service->RenommerFichierPhysique(u"graine", LNom, KGenre);
  } catch (const Exception&) {
  }
  if (LDeplace) {
    bool LTrouve = false;
    for (auto it = fs::recursive_directory_iterator(m.Racine);
         it != fs::recursive_directory_iterator(); ++it)
      if (it->is_regular_file() && !it->is_symlink() && it->path() != m.Racine / "graine") {
        if (!Dessous(it->path(), m.Racine)) std::abort();
        fs::rename(it->path(), m.Racine / "graine");
        LTrouve = true;
        break;
      }
    if (!LTrouve) std::abort();
  }
  if (m.NombreFichiers() != LFichiers) std::abort();

  // A row for a file at that name and its checked read: what is read lies
  // below the root, never the file outside.
  TypeFichierExterne r;
  r.Genre = KGenre;
  r.CheminRelatif = LNom;
  r.Taille = int64_t(KSecret.size());
  r.Checksum = OctetsEnHexa16(CalculerMD5(KSecret.data(), KSecret.size()));
  uint32_t n = 0;
  try {
    n = t->CreerArticle(r);
  } catch (const Exception&) {
    return 0;  // the table's own checks (unique index, lengths)
  }
  TFluxSerialisable* f = nullptr;
  try {
    m.Service->GetStreamFichier(n, f);
  } catch (const Exception&) {
  }
  if (f) {
    delete f;
    std::abort();  // nothing inside the root holds the secret
  }
  if (m.NombreFichiers() != LFichiers) std::abort();
  return 0;
}
