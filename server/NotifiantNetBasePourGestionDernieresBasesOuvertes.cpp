/*
 * Follows the events of one stored base and passes its path to the list of last opened bases.
 * AfterConstruction subscribes; from then on each event arrives in SurEvenementNetBase, which
 * records the path or, at the base's destruction, ends the subscription. Desabonner is reached
 * from that event and from BeforeDestruction, whichever comes first, and clears the pointer to the
 * base so that the later call does nothing.
 */
#include "server/NotifiantNetBasePourGestionDernieresBasesOuvertes.h"

#include "database/BaseXi.h"
#include "school/files/DernieresBasesOuvertes.h"

namespace tessaron {

TNotifiantNetBasePourGestionDernieresBasesOuvertes::
    TNotifiantNetBasePourGestionDernieresBasesOuvertes(
        TNetBase* ANetBase, IPtr<IGestionDernieresBasesOuvertes> AGestionDernieresBasesOuvertes)
    : TObjetInterfacable(false),
      FNetBase(ANetBase),
      FGestionDernieresBasesOuvertes(std::move(AGestionDernieresBasesOuvertes)) {}

void TNotifiantNetBasePourGestionDernieresBasesOuvertes::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (!FNetBase) return;
  // Without an invoker manager there is no subscription, and FAbonne stays false so that
  // Desabonner has nothing to undo.
  if (TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs()) {
    g->GetInvocateurMultipleType<TEvenementNetBase>()->Abonner(
        TEvenementNetBase::De<
            &TNotifiantNetBasePourGestionDernieresBasesOuvertes::SurEvenementNetBase>(this));
    FAbonne = true;
  }
  if (TBaseXi* LBase = FNetBase->GetBaseXi()) LBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

void TNotifiantNetBasePourGestionDernieresBasesOuvertes::SurEvenementNetBase(
    TNetBase* ABase, TypeEvenementNetBase AEvenement) {
  switch (AEvenement) {
    case evt_FinLectureBase:
    case evt_FinEnregistrerSous:
      // A base without a path has no file to list.
      if (FGestionDernieresBasesOuvertes && ABase && !ABase->GetChemin().empty())
        FGestionDernieresBasesOuvertes->AjouterOuSupprimerBase(ABase->GetChemin(), true);
      break;
    case evt_DestructionBase:
      // The base is about to go: FNetBase must not be used after this event.
      Desabonner();
      break;
    default:
      break;
  }
}

void TNotifiantNetBasePourGestionDernieresBasesOuvertes::Desabonner() {
  // The same method and the same object as in AfterConstruction must be given here, since they
  // identify the subscriber.
  if (FAbonne && FNetBase)
    if (TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs())
      g->GetInvocateurMultipleType<TEvenementNetBase>()->Desabonner(
          TEvenementNetBase::De<
              &TNotifiantNetBasePourGestionDernieresBasesOuvertes::SurEvenementNetBase>(this));
  FAbonne = false;
  FNetBase = nullptr;
}

void TNotifiantNetBasePourGestionDernieresBasesOuvertes::BeforeDestruction() {
  Desabonner();
  TObjetInterfacable::BeforeDestruction();
}

}  // namespace tessaron
