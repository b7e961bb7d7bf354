// The update-service client's remote face.
#include "service/update/ServiceASConfigMaj.h"

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"

namespace tessaron {

// Relays remote calls to the low-level client of the update service. Each public method obtains
// the client through Client(), which raises the silent abort when there is none, then passes its
// arguments on and returns the client's answer. Nothing is cached or caught here, so each call
// sees the client's present state and its exceptions go through to the caller. DeclarerProxies
// makes the interface reachable from outside.
class TServiceASConfigMaj : public TServiceInvocable, public virtual IServiceASConfigMaj {
 public:
  TS_CLASSE(TServiceASConfigMaj, TServiceInvocable)
  TS_INTERFACES(IServiceASConfigMaj)
  TServiceASConfigMaj(TListeProxiesServicesInvocables* AListe, IPtr<IClientBasNiveauSvcMaj> AClient)
      : TServiceInvocable(AListe), FClient(std::move(AClient)) {}

  // Gathers three readings of the client in one remote call. The client is checked before the
  // first assignment, so without one the caller's three variables keep their values.
  void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                       TypeVersion& AMeilleureVersion) override {
    IClientBasNiveauSvcMaj* c = Client();
    AParam = c->GetParam();
    AConnecte = c->EstConnecte();
    AMeilleureVersion = c->GetMeilleureVersion();
  }
  void SetParam(const TypeParamClientSvcMaj& AParam) override { Client()->SetParam(AParam); }
  void SetMeilleureVersion(const TypeVersion& AVersion) override {
    Client()->SetMeilleureVersion(AVersion);
  }
  // AVersion is written by the client alone; without a client it is left as it was.
  void ChercherDerniereVersionEx(bool AForcerInterrogation, TypeVersion& AVersion) override {
    Client()->ChercherDerniereVersionEx(AForcerInterrogation, AVersion);
  }
  bool VersionDisponible(const TypeVersion& AVersion) override {
    return Client()->VersionDisponible(AVersion);
  }
  void TelechargerVersion(const TypeVersion& AVersion) override {
    Client()->TelechargerVersion(AVersion);
  }
  int32_t NombreAutresClientsDeMemeExecutable() override {
    return Client()->NombreAutresClientsDeMemeExecutable();
  }
  void InstallerVersion(const TypeVersion& AVersion) override {
    Client()->InstallerVersion(AVersion);
  }
  bool ServiceTelechargementAccessible() override {
    return Client()->ServiceTelechargementAccessible();
  }
  bool DroitDEcrireDans(const UString& ACheminUnc) override {
    return Client()->DroitDEcrireDans(ACheminUnc);
  }
  // The span only views the caller's texts, while the client takes a vector, so they are copied
  // into a temporary that lives until GetJournal returns. An empty span gives an empty vector.
  UString GetJournal(std::span<const UString> ACategories, int32_t AIndiceJournal) override {
    return Client()->GetJournal(std::vector<UString>(ACategories.begin(), ACategories.end()),
                                AIndiceJournal);
  }
  void Demarrer() override { Client()->Demarrer(); }
  void AttendreConnexionServiceMaj() override { Client()->AttendreConnexionServiceMaj(); }

 protected:
  // Registers one generic proxy, built from the description of IServiceASConfigMaj; a method added
  // to that interface needs no proxy of its own here.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceASConfigMaj>(), false, KTypeDeClientNotification));
  }

 private:
  // The pointer returned is not counted: FClient keeps the object alive, so use it within the call
  // and do not store it.
  IClientBasNiveauSvcMaj* Client() {
    if (!FClient) throw EAbort(u"");
    return FClient.get();
  }
  // Set by the constructor and not changed afterwards: a service created with a nil client raises
  // EAbort on these calls for its whole life.
  IPtr<IClientBasNiveauSvcMaj> FClient;
};

// Moving AClient hands its reference over to the service without taking another one.
IPtr<IServiceASConfigMaj> CreerServiceASConfigMaj(TListeProxiesServicesInvocables* AListe,
                                                  IPtr<IClientBasNiveauSvcMaj> AClient) {
  return Nouveau<TServiceASConfigMaj>(AListe, std::move(AClient));
}

}  // namespace tessaron
