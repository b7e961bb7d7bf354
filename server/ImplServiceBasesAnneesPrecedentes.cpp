// The previous years' bases service.
#include "server/ImplServiceBasesAnneesPrecedentes.h"

#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"

namespace tessaron {

// A thin layer between remote callers and the manager: both calls go straight to FGestion, and no
// state is kept here, so each listing reflects what the manager answers at that moment.
class TServiceBasesAnneesPrecedentes : public TServiceInvocable,
                                       public virtual IServiceBasesAnneesPrecedentes {
 public:
  TS_CLASSE(TServiceBasesAnneesPrecedentes, TServiceInvocable)
  TS_INTERFACES(IServiceBasesAnneesPrecedentes)
  TServiceBasesAnneesPrecedentes(TListeProxiesServicesInvocables* AListe,
                                 IPtr<IGestionBasesAnneesPrecedentes> AGestion)
      : TServiceInvocable(AListe), FGestion(std::move(AGestion)) {}

  // FGestion is used without a test, here and in the deletion, so the creator must be given a
  // manager.
  std::vector<TypeInfosBaseAnneePrecedente> RecupererListe() override {
    return FGestion->GetListeBases();
  }
  void SupprimerBase(const UString& AIdentifiant) override {
    FGestion->SupprimerBase(AIdentifiant);
  }

 protected:
  // A single generic proxy, built from the interface's description, carries both methods to the
  // clients.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceBasesAnneesPrecedentes>(), false, KTousTypesDeClient));
  }

 private:
  IPtr<IGestionBasesAnneesPrecedentes> FGestion;
};

// The caller shares ownership through the counted pointer, alongside the proxy on the list.
IPtr<IServiceBasesAnneesPrecedentes> CreerServiceBasesAnneesPrecedentes(
    TListeProxiesServicesInvocables* AListe, IPtr<IGestionBasesAnneesPrecedentes> AGestion) {
  return Nouveau<TServiceBasesAnneesPrecedentes>(AListe, std::move(AGestion));
}

}  // namespace tessaron
