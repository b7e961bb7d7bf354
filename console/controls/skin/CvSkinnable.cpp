/*
 * Skin data moves down the widget tree by propagation and up it by search. Giving non-nil data to
 * a skinnable object stores it, hands it to the control's children, then calls the handler; a
 * skinnable child that accepts it repeats this for its own subtree. A control that was not reached
 * can pull the data from an ancestor through Init. Being initialised means no more than having a
 * non-nil skin data pointer.
 */
#include "console/controls/skin/CvSkinnable.h"

#include <QWidget>

namespace tessaron {

HRESULT TComposantInterfacable::QueryInterface(const TGUID& AGuid, void** AObjet) {
  *AObjet = nullptr;
  // No reference is added on success, since _AddRef does not count here.
  if (ChercherInterface(AGuid, AObjet)) return S_OK;
  *AObjet = nullptr;
  return E_NOINTERFACE;
}

// End of the chain: an override tests its own interfaces first and falls back to this one.
bool TComposantInterfacable::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid != IInterface::IID) return false;
  *ASortie = static_cast<IInterface*>(this);
  return true;
}

IPtr<ISkinnable> SkinnableDe(QObject* AControle) {
  // A control being destroyed is already a bare toolkit object here: the
  // cross-cast finds no interface.
  return Supports<ISkinnable>(dynamic_cast<IInterface*>(AControle));
}

void PropagerSkinData(QWidget* AControl, TCvbsSkinData* ASkinData) {
  if (AControl == nullptr) return;
  // A copy: a handler called below may add or remove children.
  const QObjectList LEnfants = AControl->children();
  for (QObject* LObjet : LEnfants) {
    auto* LEnfant = qobject_cast<QWidget*>(LObjet);
    if (LEnfant == nullptr) continue;
    if (auto LSkinnable = SkinnableDe(LEnfant)) {
      // Given S2, a child holding S1 keeps it and a child with none takes S2; given nil, both are
      // called.
      if (!LSkinnable->IsInitialized() || ASkinData == nullptr)
        LSkinnable->SetCvSkinData(ASkinData);
      continue;
    }
    PropagerSkinData(LEnfant, ASkinData);
  }
}

bool TOutilSkinnable::ChercherSkinData(QWidget* AControl, TCvbsSkinData*& AObjetSkinData) {
  if (auto LSkinnable = SkinnableDe(AControl); LSkinnable && LSkinnable->IsInitialized()) {
    AObjetSkinData = LSkinnable->GetCvSkinData();
    return true;
  }
  return ChercherSkinDataParents(AControl, AObjetSkinData);
}

bool TOutilSkinnable::ChercherSkinDataParents(QWidget* AControl, TCvbsSkinData*& AObjetSkinData) {
  AObjetSkinData = nullptr;
  if (AControl == nullptr) return false;
  for (QWidget* LParent = AControl->parentWidget(); LParent; LParent = LParent->parentWidget()) {
    // A skinnable ancestor without skin data is passed over: for C in B in A, with B empty and A
    // holding S1, C gets S1.
    if (auto LSkinnable = SkinnableDe(LParent); LSkinnable && LSkinnable->IsInitialized()) {
      AObjetSkinData = LSkinnable->GetCvSkinData();
      return true;
    }
  }
  return false;
}

bool TSkinnableCommun::Init() {
  TCvbsSkinData* LSkinData = nullptr;
  // The control's own data is not consulted, so calling Init on an initialised control replaces
  // its data with the ancestor's.
  if (!TOutilSkinnable::ChercherSkinDataParents(FControl, LSkinData)) return false;
  SetCvSkinData(LSkinData);
  return true;
}

void TSkinnableCommun::InitSiNecessaire() {
  if (!IsInitialized()) Init();
}

void TSkinnableCommun::Notifier(TCvbsSkinData* ASkinData) const {
  if (ASkinData != nullptr && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

void TCvCustomSkinnable::SetCvSkinData(TCvbsSkinData* ASkinData) {
  if (ASkinData == FCvSkinData) return;
  // Stored before propagating, so that a child's handler searching its ancestors already finds the
  // new data.
  FCvSkinData = ASkinData;
  PropagerSkinData(Control(), ASkinData);
  Notifier(ASkinData);
}

void TCvCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetCvSkinData(nullptr);
  else
    FCvSkinData = nullptr;
}

namespace {
TPorteurSkinData* PorteurDe(QWidget* AControl) {
  return dynamic_cast<TPorteurSkinData*>(AControl);
}
}  // namespace

TCvbsSkinData* TCvBSCustomSkinnable::GetCvSkinData() const {
  auto* LPorteur = PorteurDe(Control());
  return LPorteur ? LPorteur->GetSkinData() : nullptr;
}

void TCvBSCustomSkinnable::Ecrire(TCvbsSkinData* ASkinData) {
  auto* LPorteur = PorteurDe(Control());
  if (LPorteur == nullptr || LPorteur->GetSkinData() == ASkinData) return;
  LPorteur->SetSkinData(ASkinData);
  if (ASkinData == nullptr) LPorteur->SetNumeroControleSkin(-1);
}

void TCvBSCustomSkinnable::SetCvSkinData(TCvbsSkinData* ASkinData) {
  // Compared before the write, which would hide the change.
  const bool LChange = GetCvSkinData() != ASkinData;
  Ecrire(ASkinData);
  // Reading back excludes a control without the property: LChange is true there for non-nil data,
  // yet nothing was stored.
  if (LChange && ASkinData != nullptr && GetCvSkinData() == ASkinData)
    PropagerSkinData(Control(), ASkinData);
  Notifier(ASkinData);
}

void TCvBSCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetCvSkinData(nullptr);
  else
    Ecrire(nullptr);
}

}  // namespace tessaron
