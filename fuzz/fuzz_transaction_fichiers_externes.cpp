// Fuzz target: the external-files transaction that a client sends with its
// base, applied by the server over a scratch folder (kind 1 under "docs",
// the other kinds under the data folder "donnees", a link in kind 1's
// folder to a sibling folder "voisin"). Nothing may crash, leak, or be
// written outside "docs" and "donnees"; both are emptied after each input.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/files/FichiersExternesServeur.h"
#include "school/files/GestionnaireRepertoire.h"
#include "school/model/settings/TableCP_FichierExterne.h"

using namespace tessaron;

namespace {

struct TDetruireTableFuzz {
  void operator()(TXiFichierExterne* t) const { t->Detruire(); }
};

struct TEnvironnementFuzzTransaction {
  std::filesystem::path Base, Docs, Donnees, Voisin;
  std::unique_ptr<TXiFichierExterne, TDetruireTableFuzz> Table{CreerNonCompte<TXiFichierExterne>()};

  TEnvironnementFuzzTransaction() {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-transaction-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Base = LModele;
    Docs = Base / "docs";
    Donnees = Base / "donnees";
    Voisin = Base / "voisin";
    std::filesystem::create_directories(Voisin);
    ::setenv("TESSARON_HOME", Donnees.c_str(), 1);
    auto LRepertoires = Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{},
                                                         std::vector<UString>{}, nullptr);
    LRepertoires->DefinirRepertoire(u"DOCUMENTJOINT", u"", DepuisUtf8(Docs.string()), true);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionnaireRepertoire::IID,
        IPtr<IInterface>(static_cast<IGestionnaireRepertoire*>(LRepertoires.get())));
    Table->SetInstanciateur(Nouveau<TInstanciateurConfigurationFichierExterneSCO>(nullptr));
    Table->DefinirRepertoireBase(DepuisUtf8((Base / "bases").string()));
  }
  ~TEnvironnementFuzzTransaction() {
    std::error_code e;
    std::filesystem::remove_all(Base, e);
  }
  void Preparer() const {
    std::filesystem::create_directories(Docs / "DocJoint");
    std::error_code e;
    std::filesystem::create_directory_symlink(Voisin, Docs / "DocJoint" / "lien", e);
  }
  void Verifier() const {
    std::error_code e;
    if (!std::filesystem::is_empty(Voisin, e) || e) std::abort();  // written outside
    for (const auto& d : std::filesystem::directory_iterator(Base, e))
      if (d.path() != Docs && d.path() != Donnees && d.path() != Voisin) std::abort();
    std::filesystem::remove_all(Docs, e);
    std::filesystem::remove_all(Donnees, e);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const TEnvironnementFuzzTransaction LEnvironnement;
  LEnvironnement.Preparer();
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  TGestionTransactionnelFichierExterneServeur LTransaction(nullptr, LEnvironnement.Table.get());
  const int32_t n = LTransaction.Commit(LFlux);
  if (n < 0) std::abort();
  LEnvironnement.Verifier();
  return 0;
}
