// Fuzz target: what a client sends about the base streams. The first byte
// chooses (modulo 4) the reader of the rest: the description of a download
// request, of a produced stream or of an upload (each after its
// SansCompression byte), or an upload itself, exploited by a connection
// with the right into the base in service (the tests' small base, read from
// a file of a private temporary folder, read again from it after a failure).
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/files/FluxNetBase.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/files/ListeNetBases.h"
#include "school/files/tests/BaseAfficheeEssai.h"

using namespace tessaron;

namespace {

class TDroitsFuzz : public TObjetInterfacable, public virtual IDroitsConnexion {
 public:
  TS_CLASSE(TDroitsFuzz, TObjetInterfacable)
  TS_INTERFACES(IDroitsConnexion)
  TDroitsFuzz() : TObjetInterfacable(true) {}
  bool DetientModeExclusif(int32_t) override { return true; }
  bool EstAdministrateur(int32_t) override { return false; }
};

// The base in service, made once for the whole run.
struct TServeurFuzz {
  IPtr<essai::TInstanciateurNB> Instanciateur = Nouveau<essai::TInstanciateurNB>();
  IPtr<TListeNetBases> Liste = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(Instanciateur));
  IPtr<TGestionExploitationFluxNetBase> Exploitation = Nouveau<TGestionExploitationFluxNetBase>();
  std::string Dossier;

  TServeurFuzz() {
    Dossier = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-flux-XXXXXX";
    if (!::mkdtemp(Dossier.data())) std::abort();
    const UString LFichier = DepuisUtf8(Dossier + "/ecole.kiv");
    essai::EcrireFichierNB(Instanciateur.get(), LFichier, {u"6A", u"5B"});
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID,
                                                       IPtr<IInterface>(Liste));
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitsConnexion::IID,
                                                       IPtr<IInterface>(Nouveau<TDroitsFuzz>()));
    TNetBase* b = Liste->CreerBase(0, nullptr);
    IPtr<IErreur> e;
    b->LireBaseDepuisFichiers(LFichier, {GOF_LectureEcriture}, e, nullptr, nullptr, {}, nullptr);
  }
  ~TServeurFuzz() {
    Liste->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsConnexion::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
};

template <class T>
void LireDescription(TMemoryStream& AFlux) {
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux);
  auto d = Nouveau<T>(true);
  d->Deserialiser(LFormateur.get(), nullptr);
}

void Exploiter(TMemoryStream& AFlux) {
  static TServeurFuzz LServeur;
  auto LInfos = Nouveau<TInfosExploitationFluxNetBase>(true, true);
  LInfos->AvecFichiersExternes = true;
  LServeur.Exploitation->Exploiter(1, LInfos.get(), &AFlux);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  try {
    switch (AOctets[0] % 4) {
      case 0:
        LireDescription<TInfosProductionFluxNetBase>(LFlux);
        break;
      case 1:
        LireDescription<TInfosFluxNetBaseProduit>(LFlux);
        break;
      case 2:
        LireDescription<TInfosExploitationFluxNetBase>(LFlux);
        break;
      default:
        Exploiter(LFlux);
        break;
    }
  } catch (const Exception&) {
  }
  return 0;
}
