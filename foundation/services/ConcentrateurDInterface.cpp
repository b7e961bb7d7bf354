// The interface concentrator.
#include "foundation/services/ConcentrateurDInterface.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/Ressources.h"

namespace tessaron {

TConcentrateurDInterface::TConcentrateurDInterface(bool ALibererSurDerniereReference)
    : TObjetInterfacable(ALibererSurDerniereReference) {}

TConcentrateurDInterface::~TConcentrateurDInterface() {
  delete FSouche;
}

void TConcentrateurDInterface::DefinirInfoServiceInvocable(
    const IPtr<IInfoServiceInvocable>& AInfo) {
  const TInterfaceInvocable* LInterface = nullptr;
  if (AInfo) {
    TGUID LGuid;
    AInfo->GetGuidService(LGuid);
    LInterface = ::tessaron::InterfaceInvocable(LGuid);
  }
  DefinirInfoServiceInvocable(AInfo, LInterface);
}

void TConcentrateurDInterface::DefinirInfoServiceInvocable(const IPtr<IInfoServiceInvocable>& AInfo,
                                                           const TInterfaceInvocable* LInterface) {
  if (!AInfo) LInterface = nullptr;
  // Calls travel by method index: both sides must list the same methods.
  if (LInterface && LInterface->NombreMethodes != AInfo->GetNombreMethodes())
    throw EInvalidOperation(Format(RS_CadreAppelIncompatible, {AInfo->GetNomService()}));
  delete FSouche;
  FSouche = nullptr;
  FInfo = AInfo;
  FInterface = LInterface;
  if (FInterface) FSouche = FInterface->CreerSouche(this);
}

bool TConcentrateurDInterface::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (TObjetInterfacable::ChercherInterface(AGuid, ASortie)) return true;
  if (!FSouche || AGuid != FInterface->Guid) return false;
  *ASortie = FSouche->PointeurInterfaceSouche();
  FSouche->InterfaceSouche()->_AddRef();
  return true;
}

IPtr<IInterface> TConcentrateurDInterface::InterfaceSynthetisee() {
  return FSouche ? IPtr<IInterface>(FSouche->InterfaceSouche()) : nullptr;
}

void TConcentrateurDInterface::Invoquer(int32_t AIndice, TCadreAppel& ACadre) {
  if (AIndice < 0 || AIndice > 2) return;
  // The frame's interface is the synthesised one: the concentrator answers for it.
  DeleguerAppelIInterface(static_cast<IAvecConteneur*>(this), AIndice, ACadre);
}

void* TConcentrateurDInterface::InterfaceDe(IInterface* AInterface) const {
  return FInterface && AInterface ? FInterface->InterfaceDe(AInterface) : nullptr;
}

void TConcentrateurDInterface::DeleguerAppel(IInterface* AInterface, void* AInterfaceTypee,
                                             int32_t AIndice, TCadreAppel& ACadre) {
  if (!FInfo) throw EInvalidOperation(Format(RS_InterfaceNonDecrite, {u"?"}));
  FInfo->GetInfoMethodeDIndice(AIndice);
  if (!FInterface)
    throw EInvalidOperation(Format(RS_InterfaceNonDecrite, {FInfo->GetNomService()}));
  void* LInterface = AInterfaceTypee ? AInterfaceTypee : FInterface->InterfaceDe(AInterface);
  if (!LInterface) ErreurInterfaceNonSupportee(FInterface->Nom);
  TCadreAppel LCadre = ACadre;
  LCadre.Interface = AInterface;
  FInterface->Deleguer(LInterface, AIndice, LCadre);
}

}  // namespace tessaron
