// Fuzz target: what the stream transfers read from their clients. The first
// byte chooses the reader of the rest: 0 to 4, the parameters of the five
// orders (asking for a description, a piece, sending a description, a
// piece, the end); 5 to 7, the answers the client reads (description and
// size, piece, exploited description); 8, an upload of the rest, ended
// compressed, whose inflation (at most 1 MB) a handler reads to its end;
// 9, one of the file descriptions (the next byte chooses which) read from
// the rest as its fields alone.
#include <cstdint>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "protocol/TransfertFlux.h"
#include "school/files/FluxNetBaseFichiers.h"

using namespace tessaron;

namespace {

// Accepts every description and reads what it is given to the end.
class TGestionFuzz : public TGestionFlux {
 public:
  TS_CLASSE(TGestionFuzz, TGestionFlux)
  bool PeutTraiter(TInfosFlux*, TypeTraitementFlux) override { return true; }
  IPtr<TInfosFlux> Exploiter(int32_t, TInfosFlux*, TStream* AFlux) override {
    uint8_t t[4096];
    while (AFlux->Read(t, sizeof(t)) > 0) {
    }
    return nullptr;
  }
};

IPtr<TInfosFlux> DescriptionFichier(uint8_t AChoix) {
  switch (AChoix % 11) {
    case 0:
      return Nouveau<TInfosFluxParametresUtilisateur>(true);
    case 1:
      return Nouveau<TInfosProductionFluxBaseAnneePrecedente>(true);
    case 2:
      return Nouveau<TInfosFluxBaseAnneePrecedenteProduit>(true);
    case 3:
      return Nouveau<TInfosExploitationFluxBaseAnneePrecedente>(true);
    case 4:
      return Nouveau<TInfosProductionFluxBaseArchivee>(true);
    case 5:
      return Nouveau<TInfosFluxBaseArchiveProduit>(true);
    case 6:
      return Nouveau<TInfosProductionFluxBasePreparationAnneeSuivante>(true);
    case 7:
      return Nouveau<TInfosFluxArchiveBase>(true);
    case 8:
      return Nouveau<TInfosFluxFichierHebergement>(true);
    case 9:
      return Nouveau<TInfosFluxExploiteFichierHebergement>(true);
    default:
      return Nouveau<TInfosFluxZipPreparationAnneeSuivante>(true);
  }
}

void Televerser(const uint8_t* AOctets, size_t ATaille) {
  static TVueServeurDonnees* LServeur = [] {
    auto* s = new TVueServeurDonnees(u"fuzz", PCV_KIV, u"1", u"2", 2);
    s->AjouterClientConnecte({1, 0, 0, 0}, TypeVersion{1});
    return s;
  }();
  auto g = Nouveau<TGestionnaireTransfertFluxServeur>(*LServeur);
  g->SetTailleMaxReception(1 << 20);
  g->AjouterGestionFlux(Nouveau<TGestionFuzz>());
  const uint32_t n =
      g->EnvoyerInfosFlux(1, Nouveau<TInfosFlux>(true, false), static_cast<int64_t>(ATaille));
  g->EnvoyerFlux(1, n, 0, AOctets, static_cast<uint32_t>(ATaille));
  g->TerminerTransfert(1, n, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0 || ATaille > (1 << 20)) return 0;
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    switch (AOctets[0]) {
      case 0:
        Nouveau<TCommandeDemanderInfosFlux>(true)->DeserialiserParametres(f.get());
        break;
      case 1:
        Nouveau<TCommandeDemanderFlux>(true)->DeserialiserParametres(f.get());
        break;
      case 2:
        Nouveau<TCommandeEnvoyerInfosFlux>(true)->DeserialiserParametres(f.get());
        break;
      case 3:
        Nouveau<TCommandeEnvoyerFlux>(true)->DeserialiserParametres(f.get());
        break;
      case 4:
        Nouveau<TCommandeSignalerTransfertFluxTermine>(true)->DeserialiserParametres(f.get());
        break;
      case 5:
        Nouveau<TCommandeDemanderInfosFlux>(true)->DeserialiserReponse(f.get(), nullptr);
        break;
      case 6:
        Nouveau<TCommandeDemanderFlux>(true)->DeserialiserReponse(f.get(), nullptr);
        break;
      case 7:
        Nouveau<TCommandeSignalerTransfertFluxTermine>(true)->DeserialiserReponse(f.get(), nullptr);
        break;
      case 8:
        Televerser(AOctets + 1, ATaille - 1);
        break;
      case 9:
        if (ATaille > 1) {
          TMemoryStream LChamps(std::vector<uint8_t>(AOctets + 2, AOctets + ATaille));
          auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LChamps);
          DescriptionFichier(AOctets[1])->Deserialiser(g.get(), nullptr);
        }
        break;
      default:
        break;
    }
  } catch (const Exception&) {
  }
  return 0;
}
