// Fuzz target: a remote request from another process, decoded and served by
// an interlocutor whose own list holds the proxy-exchange service and a
// service with texts and arrays. The peer chooses the list, the service, the
// method and the bytes: a request may be refused with the system's
// exceptions, never crash, leak or overrun.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "fuzz/ServicesFuzz.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/InterlocuteurDistant.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"

using namespace tessaron;

namespace {

class TServiceFuzz : public TServiceInvocable, public virtual IServiceFuzz {
 public:
  TS_CLASSE(TServiceFuzz, TServiceInvocable)
  TS_INTERFACES(IServiceFuzz)
  using TServiceInvocable::TServiceInvocable;
  int64_t Traiter(const UString& ATexte, int32_t& ACompteur, std::span<const int32_t> AValeurs,
                  const std::vector<UString>& ANoms, UString& ASortie) override {
    ASortie = ATexte;
    for (const auto& n : ANoms) ASortie += n;
    int64_t r = 0;
    for (int32_t v : AValeurs) r += v;
    ACompteur = static_cast<int32_t>(static_cast<uint32_t>(ACompteur) + 1u);
    return r;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(
        Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceFuzz>(), false, KTousTypesDeClient));
  }
};

class TInterlocuteurFuzz : public TInterlocuteurDistant {
 public:
  TInterlocuteurFuzz() : TInterlocuteurDistant(0) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
    Nouveau<TServiceGestionProxies>(FListeProxies.get(), FGestInvocateursCS.get());
    Nouveau<TServiceFuzz>(FListeProxies.get());
  }
  void EnvoyerEtAttendre(TypeOctets&&, uint32_t, TypeOctets&, bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static IPtr<IInterlocuteurDistant> LServeur = Nouveau<TInterlocuteurFuzz>();
  TypeOctets LReponse;
  try {
    LServeur->TraiterRequete(TypeOctets(AOctets, AOctets + ATaille), LReponse);
  } catch (const Exception&) {
  }
  return 0;
}
