/*
 * Refuses to let a base go live from a removable or remote disk. Construction only stores the
 * pointers; AfterConstruction then ties the object to the base's dictionary, the base's events and
 * the state controller, which later calls ControlerAvantActivation. The base's destruction event
 * undoes the last two ties, and BeforeDestruction does the same if that event never came.
 */
#include "server/ControleEmplacementBase.h"

#include "database/BaseXi.h"
#include "database/DisqueVolumeInformations.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "network/ContextesActivation.h"
#include "network/ErreursActivationDesactivationServeur.h"

namespace tessaron {

TControleEmplacementBase::TControleEmplacementBase(IPtr<IControleurEtatApplication> AControleur,
                                                   TNetBase* ANetBase, ISondeDisque* ASonde)
    : TObjetInterfacable(false),
      FControleur(std::move(AControleur)),
      FNetBase(ANetBase),
      FSonde(ASonde ? ASonde : &SondeDisqueSysteme()) {}

void TControleEmplacementBase::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // Without a base nothing is registered, not even with the controller, so no counted reference is
  // handed out.
  if (!FNetBase) return;
  if (TBaseXi* LBase = FNetBase->GetBaseXi()) LBase->AjouterObjetDeClasse(ClasseStatique(), this);
  if (TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs()) {
    g->GetInvocateurMultipleType<TEvenementNetBase>()->Abonner(
        TEvenementNetBase::De<&TControleEmplacementBase::SurEvenementNetBase>(this));
    // Recorded only once the subscription exists, so Detacher never removes one that was not made.
    FAbonne = true;
  }
  if (FControleur) FControleur->AjouterControle(IPtr<IControleEtatApplication>(this));
}

void TControleEmplacementBase::ControlerAvantActivation(const TypeContexteActivation& AContexte) {
  if (!AContexte.VerifierEmplacementBase || !FNetBase || !FNetBase->EstChargee()) return;
  const UString& LChemin = FNetBase->GetChemin();
  const uint32_t LType = FSonde->TypeDisque(LChemin);
  // Any other kind of disk passes, including one whose kind the probe cannot tell.
  if (LType != DRIVE_REMOVABLE && LType != DRIVE_REMOTE) return;
  const bool LDistant = LType == DRIVE_REMOTE;
  UString LLecteur = FSonde->PointMontage(LChemin);
  // When the probe finds no mount point, the drive part of the path stands in for it, so that the
  // message still names a place.
  if (LLecteur.empty()) LLecteur = TDisqueInfos::PartieLecteur(LChemin);
  IPtr<IInformationApplication> LInformation = GetInformationApplication();
  const UString LMessage =
      Format(LDistant ? RS_BaseEnServiceSurLecteurDistant : RS_BaseEnServiceSurDisqueAmovible,
             {LChemin, LLecteur}) +
      u"\r\n" +
      Format(RS_ConseilBaseSurDisqueLocal,
             {LInformation ? LInformation->GetNomApplication() : UString()});
  throw EErreurMiseEnServiceEmplacementBaseInaproprie(LMessage, LChemin, LDistant);
}

void TControleEmplacementBase::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement) {
  // The other events of the base leave the check in place.
  if (AEvenement != evt_DestructionBase) return;
  // Leaving the controller may drop the last reference: keep this alive
  // until the handler returns.
  IPtr<IControleEtatApplication> LGarde(this);
  Detacher();
  // The member is emptied before the call, so the object holds no controller while it is being
  // removed, and the local reference keeps the controller alive until the call returns.
  if (IPtr<IControleurEtatApplication> LControleur = std::move(FControleur))
    LControleur->SupprimerControle(LGarde);
}

// May run twice, on the base's destruction and again before this object's own: the second run
// finds FAbonne false and FNetBase nil and does nothing. FNetBase is cleared last because the
// unsubscription goes through it.
void TControleEmplacementBase::Detacher() {
  if (FAbonne && FNetBase)
    if (TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs())
      g->GetInvocateurMultipleType<TEvenementNetBase>()->Desabonner(
          TEvenementNetBase::De<&TControleEmplacementBase::SurEvenementNetBase>(this));
  FAbonne = false;
  FNetBase = nullptr;
}

// The controller holds the check until the base's destruction: only the
// subscription can remain here (an in-memory base freed first).
void TControleEmplacementBase::BeforeDestruction() {
  Detacher();
  FControleur = nullptr;
  TObjetInterfacable::BeforeDestruction();
}

}  // namespace tessaron
