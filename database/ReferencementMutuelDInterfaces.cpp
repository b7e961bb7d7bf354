#include "database/ReferencementMutuelDInterfaces.h"

namespace tessaron {

IPtr<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& AGuid) {
  auto it = FAssociations.find(AGuid);
  if (it != FAssociations.end())
    return IPtr<ILienInterfaces>(static_cast<ILienInterfaces*>(it->second));
  return Nouveau<TLienInterfaces>(this, AGuid);
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID& AGuid,
                                                        TLienInterfaces* ALien) {
  if (ALien)
    FAssociations[AGuid] = ALien;
  else
    FAssociations.erase(AGuid);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement,
                                 const TGUID& AGuid)
    : TObjetInterfacable(true), FReferencement(AReferencement), FGuid(AGuid) {
  FReferencement->SetLienInterfaces(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
  auto it = FReferencement->FAssociations.find(FGuid);
  if (it != FReferencement->FAssociations.end() && it->second == this)
    FReferencement->FAssociations.erase(it);
  if (FReferencement->FAssociations.empty()) delete FReferencement;
}

IPtr<IInterface> TLienInterfaces::GetInterfaceLiee(const TGUID& AGuid) {
  auto it = FReferencement->FAssociations.find(AGuid);
  if (it == FReferencement->FAssociations.end()) return nullptr;
  return it->second->GetInterface();
}

void TLienInterfaces::SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) {
  auto it = FReferencement->FAssociations.find(AGuid);
  if (it != FReferencement->FAssociations.end()) it->second->SetInterface(AInterface);
}

}  // namespace tessaron
