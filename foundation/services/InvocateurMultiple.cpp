// Multi-invokers of interfaces and their manager.
#include "foundation/services/InvocateurMultiple.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/Ressources.h"

namespace tessaron {

TConcentrateurInvocateurMultiple::TConcentrateurInvocateurMultiple(
    TObjInvocateurMultipleInterface* AProprietaire)
    : TConcentrateurDInterface(false), FProprietaire(AProprietaire) {}

// Counting goes to the owner, so a reference taken on the concentrator or its stub keeps the whole
// multi-invoker alive. The concentrator has no lifetime of its own: the owner ends it with
// Detruire.
int32_t TConcentrateurInvocateurMultiple::_AddRef() {
  return FProprietaire->_AddRef();
}

int32_t TConcentrateurInvocateurMultiple::_Release() {
  return FProprietaire->_Release();
}

void TConcentrateurInvocateurMultiple::Invoquer(int32_t AIndice, TCadreAppel& ACadre) {
  // Indexes 0 to 2 are the methods of IInterface and concern the multi-invoker itself.
  // Broadcasting them would, for example, turn one _Release into a release of every subscriber.
  // Index 3, the first declared method, is the first to be broadcast.
  if (AIndice < 3) {
    TConcentrateurDInterface::Invoquer(AIndice, ACadre);
    return;
  }
  FProprietaire->Diffuser(AIndice, ACadre);
}

// ---------------------------------------------------------------------------

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(
    const IPtr<IInfoServiceInvocable>& AInfo, const TInterfaceInvocable* AInterface)
    : TObjetInterfacable(true),
      FConcentrateur(CreerNonCompte<TConcentrateurInvocateurMultiple>(this)),
      FInfo(AInfo) {
  try {
    if (AInterface)
      FConcentrateur->DefinirInfoServiceInvocable(AInfo, AInterface);
    else
      FConcentrateur->DefinirInfoServiceInvocable(AInfo);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the concentrator has to be
    // destroyed here.
    FConcentrateur->Detruire();
    throw;
  }
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() {
  FConcentrateur->Detruire();
}

void TObjInvocateurMultipleInterface::AbonnerInterface(IInterface* AAbonne) {
  const TInterfaceInvocable* LInterface = FConcentrateur->InterfaceInvocable();
  // Without generated code there is no InterfaceDe to find the typed address, and the request is
  // ignored, as it is for an object that lacks the interface.
  if (!AAbonne || !LInterface) return;
  if (void* LTypee = LInterface->InterfaceDe(AAbonne)) Abonner(AAbonne, LTypee);
}

void TObjInvocateurMultipleInterface::Abonner(IInterface* AAbonne, void* AInterface) {
  if (!AAbonne) return;
  // Subscribers are compared by their IInterface address. A repeated subscription is ignored, so
  // each call reaches a subscriber once.
  for (const auto& a : FAbonnes)
    if (a.Identite.get() == AAbonne) return;
  // The counted reference keeps the object alive, which keeps the uncounted typed address beside
  // it valid.
  FAbonnes.push_back({IPtr<IInterface>(AAbonne), AInterface});
}

void TObjInvocateurMultipleInterface::DesabonnerInterface(IInterface* AAbonne) {
  for (auto it = FAbonnes.begin(); it != FAbonnes.end(); ++it) {
    if (it->Identite.get() != AAbonne) continue;
    // Released after its removal: the release may call back into this object.
    IPtr<IInterface> LAbonne = std::move(it->Identite);
    FAbonnes.erase(it);
    return;
  }
}

void TObjInvocateurMultipleInterface::Diffuser(int32_t AIndice, TCadreAppel& ACadre) {
  // Calls made while suspended or without subscribers are dropped, not queued, and the caller's
  // result and out values stay as they were.
  if (FSuspension != 0 || FAbonnes.empty()) return;
  FInfo->GetInfoMethodeDIndice(AIndice);  // an index outside the interface raises ERangeError
  const TInterfaceInvocable* LInterface = FConcentrateur->InterfaceInvocable();
  // The snapshot keeps every subscriber alive until the broadcast ends.
  const std::vector<TAbonne> LInstantane = FAbonnes;
  // Copying the frame leaves the caller's Interface field untouched, but Valeurs still points to
  // the same arguments. With several subscribers, each writes its result over the previous one and
  // the last one's remains.
  TCadreAppel LCadre = ACadre;
  // Iterating over the copy lets a subscriber subscribe or unsubscribe during its call. One
  // removed meanwhile still gets this call, one added waits for the next. An exception from a
  // subscriber ends the broadcast before those after it.
  for (const auto& a : LInstantane) {
    LCadre.Interface = a.Identite.get();
    LInterface->Deleguer(a.Interface, AIndice, LCadre);
  }
}

// ---------------------------------------------------------------------------

IPtr<IInterface> CreerInvocateurMultiple(const TInfoType* AType) {
  if (!AType) return nullptr;
  // A method type without a factory falls through to the next test and gives nil, whereas an
  // interface type without generated code raises.
  if (AType->Genre == tkMethod && AType->CreerInvocateurMultiple)
    return IPtr<IInterface>(AType->CreerInvocateurMultiple());
  if (AType->Genre != tkInterface) return nullptr;
  if (!AType->Invocable) throw EInvalidOperation(Format(RS_InterfaceNonDecrite, {AType->Nom}));
  IPtr<IInfoServiceInvocable> LInfo = Nouveau<TInfoServiceInvocableAuto>(AType);
  return IPtr<IInterface>(AType->Invocable->CreerInvocateurMultiple(LInfo));
}

IPtr<IInterface> TGestionnaireInvocateursMultiples::GetInvocateurMultiple(const TInfoType* AType) {
  if (auto it = FDictParTypeInfo.find(AType); it != FDictParTypeInfo.end()) return it->second;
  IPtr<IInterface> LInvocateur;
  if (AType && AType->Genre == tkInterface) {
    // Two type descriptions with the same GUID share one multi-invoker, also with
    // GetInvocateurMultipleDInterface, so subscribers reached by either way get the same calls.
    if (auto it = FDictParGuid.find(AType->GuidInterface); it != FDictParGuid.end()) {
      LInvocateur = it->second;
    } else {
      LInvocateur = CreerInvocateurMultiple(AType);
      // An empty GUID identifies nothing: stored here, it would make unrelated interfaces share
      // one multi-invoker.
      if (!AType->GuidInterface.EstNul()) FDictParGuid.emplace(AType->GuidInterface, LInvocateur);
    }
  } else {
    LInvocateur = CreerInvocateurMultiple(AType);
  }
  // A nil result is remembered too. If the creation raises, this line is not reached and the next
  // request tries again.
  FDictParTypeInfo.emplace(AType, LInvocateur);
  return LInvocateur;
}

IPtr<IInterface> TGestionnaireInvocateursMultiples::GetInvocateurMultipleDInterface(
    const IPtr<IInfoServiceInvocable>& AInfo) {
  TGUID LGuid;
  AInfo->GetGuidService(LGuid);
  // The first description wins: when a multi-invoker exists for the GUID, AInfo serves only to
  // find it.
  if (auto it = FDictParGuid.find(LGuid); it != FDictParGuid.end()) return it->second;
  IPtr<IInterface> LInvocateur;
  // Registered code gives a multi-invoker of the interface's own type. Otherwise a general one
  // works from the description alone.
  if (const TInterfaceInvocable* LInterface = InterfaceInvocable(LGuid))
    LInvocateur = IPtr<IInterface>(LInterface->CreerInvocateurMultiple(AInfo));
  else
    LInvocateur = Nouveau<TObjInvocateurMultipleInterface>(AInfo);
  FDictParGuid.emplace(LGuid, LInvocateur);
  return LInvocateur;
}

}  // namespace tessaron
