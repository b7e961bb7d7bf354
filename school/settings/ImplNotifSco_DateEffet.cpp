/*
 * Carries the date-of-effect notification from the application's event manager to that of one
 * base. A relay subscribes a small counted face to the first; a call on the face reaches the relay
 * through a raw pointer and is repeated on the second. The subscriptions end with the stored
 * base's destruction event or with the relay itself, whichever comes first, and the face forgets
 * the relay before the relay goes.
 */
#include "school/settings/ImplNotifSco_DateEffet.h"

#include "database/NetInvocateurNotifications.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/NotifSco_DateDEffet.h"

namespace tessaron {

void TImplNotifieurCSDateEffet::DefinirProxies() {
  DeclarerProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<INotifieurCSDateDEffet>(), true, KIdentifiantNotificationsBaseSco));
}

// What the application's manager holds: counted apart from the relay, which
// the base frees by hand.
class TRelaisDateEffetBase::TFace : public TObjetInterfacable,
                                    public virtual INotifieurCSDateDEffet {
 public:
  TS_CLASSE(TFace, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSDateDEffet)
  explicit TFace(TRelaisDateEffetBase* ARelais) : TObjetInterfacable(true), FRelais(ARelais) {}
  void ApresModificationDateDEffet() override {
    if (FRelais) FRelais->Relayer();
  }
  // The face's raw pointer does not keep the relay alive, so it is cleared before the relay goes;
  // a face still held elsewhere then ignores calls.
  void Detacher() { FRelais = nullptr; }

 private:
  TRelaisDateEffetBase* FRelais;
};

TRelaisDateEffetBase::TRelaisDateEffetBase(TBaseXiSco* ABaseXi, TNetBase* ANetBase,
                                           TGestionnaireInvocateursMultiples* AApplication)
    : TObjetInterfacable(false), FBaseXi(ABaseXi), FNetBase(ANetBase), FApplication(AApplication) {}

void TRelaisDateEffetBase::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // The face has to exist before the subscription below, which hands it to the application's
  // manager.
  FFace = Nouveau<TFace>(this);
  FBaseXi->AjouterObjetDeClasse(ClasseStatique(), this);
  if (FNetBase)
    if (TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs())
      g->GetInvocateurMultipleType<TEvenementNetBase>()->Abonner(
          TEvenementNetBase::De<&TRelaisDateEffetBase::SurEvenementNetBase>(this));
  if (FApplication)
    FApplication->GetInvocateurMultipleType<INotifieurCSDateDEffet>()->Abonner(
        IPtr<INotifieurCSDateDEffet>(FFace.get()));
}

void TRelaisDateEffetBase::Relayer() {
  // When the base has no event manager, the announcement is dropped silently.
  if (TGestionnaireInvocateursMultiplesCS* g = FBaseXi->GestionnaireInvocateurs())
    g->GetInvocateurMultipleType<INotifieurCSDateDEffet>()
        ->GetInvocateur()
        ->ApresModificationDateDEffet();
}

void TRelaisDateEffetBase::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement) {
  // The notification invoker of the base's proxy writes to the stored base.
  if (AEvenement == evt_DestructionBase) Detacher();
}

void TRelaisDateEffetBase::Detacher() {
  if (FApplication)
    FApplication->GetInvocateurMultipleType<INotifieurCSDateDEffet>()->Desabonner(
        IPtr<INotifieurCSDateDEffet>(FFace.get()));
  // Clearing both pointers makes a second call do nothing: after the stored base's destruction
  // event, the call from BeforeDestruction finds nothing left to unsubscribe and does not touch
  // the destroyed base.
  FApplication = nullptr;
  if (FNetBase)
    if (TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs())
      g->GetInvocateurMultipleType<TEvenementNetBase>()->Desabonner(
          TEvenementNetBase::De<&TRelaisDateEffetBase::SurEvenementNetBase>(this));
  FNetBase = nullptr;
}

void TRelaisDateEffetBase::BeforeDestruction() {
  Detacher();
  FFace->Detacher();
  TObjetInterfacable::BeforeDestruction();
}

}  // namespace tessaron
