// A client calling the declared services of a base over a loopback, as a
// remote caller does (Idents on the wire, rights checked at dispatch): a
// modifying connection, or an administrator's.
#pragma once

#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/DroitsServices.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"

namespace tessaron {
namespace essai_client_distant {

// Reads to all, changes to a modifying connection, administrators'
// methods to an administrator.
class TCanal : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanal, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanal(bool AAdministrateur)
      : TObjetInterfacable(true), FAdministrateur(AAdministrateur) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    return ADroit == u"Lecture" || ADroit == u"Base.Modifier" ||
           (ADroit == u"AdministrateurOuSuperviseur" && FAdministrateur);
  }

 private:
  bool FAdministrateur;
};

// A client over a loopback to the declared services of ABase.
class TClientEssai {
 public:
  TClientEssai(TBaseXiSco* ABase, bool AAdministrateur) : FBase(ABase) {
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    CreerServicesDeclares(FServeur->GetListeProxies(), nullptr, ABase);
    TSetupBaseXi::SetListeProxies(ABase, FServeur->GetListeProxies());
    FServeur->SetAutorisationInvocation(Nouveau<TCanal>(AAdministrateur));
  }
  ~TClientEssai() {
    for (const auto& p : FProxies) p->SetInvocateurService(nullptr);
    FServeur->SetAutorisationInvocation(nullptr);
    TSetupBaseXi::SetListeProxies(FBase, nullptr);
    FServeur->GetListeProxies()->Vider();
  }
  TClientEssai(const TClientEssai&) = delete;
  TClientEssai& operator=(const TClientEssai&) = delete;

  template <class I>
  IPtr<I> Service() {
    IPtr<TProxyGeneriqueServiceInvocable> p = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<I>(), false, KTousTypesDeClient);
    p->SetInvocateurService(
        Nouveau<TNetInvocateurService>(FClient, 1, KIdentifiantListeProxiesPropre));
    FProxies.push_back(p);
    return As<I>(p);
  }

 private:
  TBaseXiSco* FBase;
  IPtr<TInterlocuteurBoucle> FServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> FClient = Nouveau<TInterlocuteurBoucle>(1);
  std::vector<IPtr<TProxyGeneriqueServiceInvocable>> FProxies;
};

}  // namespace essai_client_distant
}  // namespace tessaron
