/*
 * Exposes the messaging profiles to remote callers through a service that holds no profile data of
 * its own. The list's proxy receives a call and hands it to the service, which forwards it
 * unchanged to the shared manager, where names are checked and changes saved. Exceptions pass
 * through uncaught.
 */
#include "service/messaging/ImplServiceProfilsMessagerie.h"

#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/messaging/GestionProfilsMessagerie.h"
#include "service/messaging/ServiceProfilsMessagerie.h"

namespace tessaron {

// AGestion must not be nil: the forwarding methods use FGestion without testing it.
class TServiceProfilsMessagerie : public TServiceInvocable,
                                  public virtual IServiceProfilsMessagerie {
 public:
  TS_CLASSE(TServiceProfilsMessagerie, TServiceInvocable)
  TS_INTERFACES(IServiceProfilsMessagerie)
  TServiceProfilsMessagerie(TListeProxiesServicesInvocables* AListe,
                            IPtr<IGestionProfilsMessagerie> AGestion)
      : TServiceInvocable(AListe), FGestion(std::move(AGestion)) {}

  std::vector<TypeProfilMessagerie> RecupererListe() override { return FGestion->RecupererListe(); }
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override {
    FGestion->AjouterProfil(AProfil);
  }
  void ModifierProfil(const UString& AIdentifiant, const TypeProfilMessagerie& AProfil) override {
    FGestion->ModifierProfil(AIdentifiant, AProfil);
  }
  void SupprimerProfil(const UString& AIdentifiant) override {
    FGestion->SupprimerProfil(AIdentifiant);
  }

 protected:
  void DeclarerProxies() override {
    // The interface's description drives the generic proxy, so a method added to the interface
    // needs only its forwarding override here.
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceProfilsMessagerie>(), false, KTousTypesDeClient));
  }

 private:
  IPtr<IGestionProfilsMessagerie> FGestion;
};

void CreerServiceProfilsMessagerie(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IGestionProfilsMessagerie> AGestion) {
  // The returned reference is dropped on purpose; the registration on AListe keeps the service
  // alive.
  Nouveau<TServiceProfilsMessagerie>(AListe, std::move(AGestion));
}

}  // namespace tessaron
