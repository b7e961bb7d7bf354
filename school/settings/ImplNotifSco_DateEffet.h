// The minimum date of effect announced to the clients of every served base.
//
// The configuration service announces a new minimum date of effect on the
// application's event manager. A base's relay carries that announcement to
// the base's client/server manager, whose notification proxy (declared by
// TImplNotifieurCSDateEffet over the base's notification invoker) makes it a
// command of the base's current transaction: the base's clients hear of it
// with the commit, or at once outside transactions.
//
// Main thread only.
#pragma once

#include "database/NetBase.h"
#include "invocation/DeclProxyNotification.h"

namespace tessaron {

class TBaseXiSco;

// Declares the proxy of INotifieurCSDateDEffet (asynchronous, client type 10)
// on the base's client/server manager, its calls going to the other side.
class TImplNotifieurCSDateEffet : public TDeclProxyNotification {
 public:
  using TDeclProxyNotification::TDeclProxyNotification;
  void DefinirProxies() override;
};

// Registered in the in-memory base's dictionary (which frees it); leaves the
// application's manager when the stored base is destroyed or when it is
// freed, whichever comes first.
class TRelaisDateEffetBase : public TObjetInterfacable {
 public:
  TS_CLASSE(TRelaisDateEffetBase, TObjetInterfacable)
  // Made with CreerNonCompte. AApplication: the application's event manager,
  // which outlives the relay (nil: nothing is relayed).
  TRelaisDateEffetBase(TBaseXiSco* ABaseXi, TNetBase* ANetBase,
                       TGestionnaireInvocateursMultiples* AApplication);
  void AfterConstruction() override;

 protected:
  void BeforeDestruction() override;

 private:
  class TFace;
  void Relayer();
  void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);
  void Detacher();

  TBaseXiSco* FBaseXi;
  TNetBase* FNetBase;
  TGestionnaireInvocateursMultiples* FApplication;
  IPtr<TFace> FFace;
};

}  // namespace tessaron
