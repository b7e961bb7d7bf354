// Interlocutors: one end of a conversation between two parties that call
// each other's services. An interlocutor holds the proxy lists the other side
// may address (its own list, its multicast manager's list and the lists
// registered by network identifier) and routes every incoming call to one.
//
// Every incoming call passes the channel's authorisation hook first (none:
// every call is allowed). With a hook installed, a method whose declaration
// names no right is refused without asking it; otherwise the hook gets the
// declared right. A refused call raises and reaches the caller.
#pragma once

#include <memory>
#include <unordered_map>

#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ProxyServiceInvocable.h"
#include "invocation/ReserveOctets.h"

namespace tessaron {

// Network identifiers of the lists every interlocutor has.
inline constexpr TGUID KIdentifiantGestionnaireMulticast =
    TGUID::Depuis("{A6EF995D-2D18-41EC-BF0D-D41CB0AF34D3}");
inline constexpr TGUID KIdentifiantListeProxiesPropre =
    TGUID::Depuis("{1776CAEA-EAFE-41E1-B08C-067413C03608}");

// Decides, per channel, whether an incoming call may run (the login of the
// channel installs it). AProxy is the service's proxy in the list called;
// ADroit is the right that method AIndiceMethode of the service declares
// (never empty).
struct IAutorisationInvocation : public virtual IInterface {
  TS_INTERFACE(IAutorisationInvocation, "{5E0C2D7A-3B61-4F0E-9C2A-7D4B8E1F6A35}");
  virtual bool AutoriserInvocation(const TGUID& AIdentifiantListe, IProxyServiceInvocable* AProxy,
                                   int32_t AIndiceMethode, const UString& ADroit) = 0;
};

// The right that method AIndiceMethode (in the interface's full method
// table) of the service interface AGuidService declares; empty when the
// method declares none or the interface has no generated code here.
UString DroitDeclare(const TGUID& AGuidService, int32_t AIndiceMethode);

class TInterlocuteur;

struct IInterlocuteur : public virtual IInterface {
  TS_INTERFACE(IInterlocuteur, "{C9C09F2B-DEB1-4224-B008-D7852952F4A4}");
  virtual IPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual void SetContexteSerialisation(const IPtr<IContexteSerialisation>& AContexte) = 0;
  virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;
  virtual TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateursMultiples() = 0;
  virtual uint32_t GetTypeDeClient() = 0;
  virtual void RecenserListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  virtual void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  // A call of the other side's list AIdentifiantListe; the parameter and
  // annex bytes are consumed.
  virtual void InvoquerADistance(const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                                 TypeOctets& AReponse, bool AAsynchrone,
                                 uint32_t AAutorisationsSpeciales, TypeOctets&& ADonneesAnnexes,
                                 TypeOctets&& AParametres, int32_t AIndiceMethode) = 0;
  // A call of one of this side's lists.
  virtual void Invoquer(const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                        TypeOctets& AReponse, const TypeOctets& ADonneesAnnexes,
                        const TypeOctets& AParametres, int32_t AIndiceMethode) = 0;
};

class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur {
 public:
  TS_CLASSE(TInterlocuteur, TObjetInterfacable)
  TS_INTERFACES(IInterlocuteur)
  // No own list and no multicast manager: subclasses create them.
  explicit TInterlocuteur(uint32_t ATypeDeClient);

  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  void SetContexteSerialisation(const IPtr<IContexteSerialisation>& AContexte) override {
    FContexte = AContexte;
  }
  TListeProxiesServicesInvocables* GetListeProxies() override { return FListeProxies.get(); }
  // Puts AListe in place of the own list, before any service joins it.
  void RemplacerListeProxies(std::unique_ptr<TListeProxiesServicesInvocables> AListe) {
    FListeProxies = std::move(AListe);
  }
  TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateursMultiples() override {
    return FGestInvocateursCS.get();
  }
  uint32_t GetTypeDeClient() override { return FTypeDeClient; }
  // Nil is ignored; a second list with the same identifier raises EListError.
  void RecenserListeProxies(TListeProxiesServicesInvocables* AListe) override;
  // Nil or absent: nothing.
  void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override;
  // Raises "Liste proxies non recensée %s" for an unknown list, "Service non
  // recensé %s" for an unknown service, and refuses what the hook refuses.
  void Invoquer(const TGUID& AIdentifiantListe, const TGUID& AGuidService, TypeOctets& AReponse,
                const TypeOctets& ADonneesAnnexes, const TypeOctets& AParametres,
                int32_t AIndiceMethode) override;

  // The list a call of AIdentifiantListe reaches here: the multicast
  // manager's, the own list or a registered one; nil when none.
  TListeProxiesServicesInvocables* ListeAppelee(const TGUID& AIdentifiantListe);

  void SetAutorisationInvocation(const IPtr<IAutorisationInvocation>& AAutorisation) {
    FAutorisation = AAutorisation;
  }
  const IPtr<IAutorisationInvocation>& AutorisationInvocation() const { return FAutorisation; }
  // The buffers of the calls made and served through this interlocutor.
  TReserveOctets& ReserveOctets() { return FReserveOctets; }

 protected:
  ~TInterlocuteur() override;
  IPtr<IContexteSerialisation> FContexte;
  uint32_t FTypeDeClient;
  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
  std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FGestInvocateursCS;
  // Invoquer once the list is found (AListe nil: unknown list): checked by
  // this interlocutor's hook, run with its serialisation context.
  void InvoquerDansListe(TListeProxiesServicesInvocables* AListe, const TGUID& AIdentifiantListe,
                         const TGUID& AGuidService, TypeOctets& AReponse,
                         const TypeOctets& ADonneesAnnexes, const TypeOctets& AParametres,
                         int32_t AIndiceMethode);

 private:
  std::unordered_map<TGUID, TListeProxiesServicesInvocables*, HachageGUID> FListes;
  IPtr<IAutorisationInvocation> FAutorisation;
  TReserveOctets FReserveOctets;
};

}  // namespace tessaron
