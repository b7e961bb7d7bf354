// Fuzz target: the parameters of the two object orders as a peer sends them.
// The first byte chooses: bit 0 the order (0: CM_ENVOYER_OrdreReseau, 1:
// CM_REPONDRE_OrdreReseau), bit 1 whether the order is authorised; the rest
// is the payload. An authorised order is read in its request form and run
// for an interlocutor without a link (its answer serialised); an answer is
// read in its answer form into a waiting service invocation. Nothing may
// crash, leak, read past the payload or allocate what it merely announces.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "network/InterlocuteurReseau.h"
#include "network/TraitementOrdreReseau.h"

using namespace tessaron;

namespace {

class TTransportFuzzOrdres : public TTransportOrdresReseau {
 public:
  bool Autorise = false;
  size_t Somme = 0;
  IPtr<IInterlocuteur> Interlocuteur;

  bool OrdreReseauAutorise(int32_t, const UString&, int32_t, int32_t) override { return Autorise; }
  void SignalerOrdreMalforme(const sockaddr_in&, const UString& ARaison) override {
    Somme += ARaison.size();
  }
  void ExecuterOrdreReseau(const sockaddr_in&, const TypeInfosEchange&,
                           const TypeChaineCourte128& ANom, int32_t, int32_t AIdentifiant,
                           std::vector<uint8_t>& AOctets) override {
    ExecuterOrdreRecu(
        AOctets, ANom.Texte(), AIdentifiant, Interlocuteur, nullptr,
        [this](const TypeChaineCourte128&, const std::vector<uint8_t>& o) { Somme += o.size(); });
  }
  void ReceptionReponseOrdre(const TypeInfosEchange&, const TypeChaineCourte128& ANom,
                             const uint8_t* AOctets, uint32_t ATaille) override {
    auto LAttendu = Nouveau<TOrdreInvocationService>(Interlocuteur);
    try {
      LireReponseOrdre(*LAttendu, ANom, AOctets, ATaille, nullptr);
      Somme += LAttendu->Reponse.size();
    } catch (const Exception&) {
      // A refused or unreadable answer raises to the waiting sender.
    }
  }
  void RepondreOrdreReseau(const TypeInfosEchange&, const TypeChaineCourte128&,
                           const std::vector<uint8_t>& AOctets) override {
    Somme += AOctets.size();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1 || ATaille > (1u << 20)) return 0;
  static TTransportFuzzOrdres t;
  if (!t.Interlocuteur) CreerInterlocuteurClientUnique(0, nullptr, TCP, t.Interlocuteur, 1);
  t.Autorise = (AOctets[0] & 2) != 0;
  // The frame layer hands the parameters in a buffer of their own size.
  const std::vector<uint8_t> LParametres(AOctets + 1, AOctets + ATaille);
  const auto n = static_cast<uint32_t>(LParametres.size());
  sockaddr_in a{};
  const TypeInfosEchange LInfos{1, GE_Unique};
  if (AOctets[0] & 1) {
    if (n >= KTailleEnteteReponseOrdre)
      TraiterReponseOrdreReseau(t, a, LInfos, CM_REPONDRE_OrdreReseau, LParametres.data(), n);
  } else if (n >= KTailleEnteteEnvoiOrdre) {
    TraiterEnvoiOrdreReseau(t, a, LInfos, CM_ENVOYER_OrdreReseau, LParametres.data(), n);
  }
  return 0;
}
