// How a skinned control carries its skin data and passes it on to the
// controls it contains. A skinned control implements ISkinnable by owning
// one skinnable object (TCvCustomSkinnable, or TCvBSCustomSkinnable for the
// controls that keep the skin data in their own SkinData property) and
// forwarding the eight operations to it (TSkinnableParDelegation does the
// forwarding). Skin data is never owned here: the skin manager keeps it.
// Main thread only. No toolkit header: controls are forward-declared.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "foundation/objets/ObjetInterfacable.h"

class QObject;
class QWidget;

namespace tessaron {

class TCvbsSkinData;

// Called with the skin data that has just been applied: controls take their
// colours and fonts from it.
using TEventInitSkinData = std::function<void(TCvbsSkinData* ACvbsSkinData)>;

struct ISkinnable : public virtual IInterface {
  TS_INTERFACE(ISkinnable, "{ADFAF31E-B697-40A4-917B-A68180A263C9}");
  // The skin data in force, or nil.
  virtual TCvbsSkinData* GetCvSkinData() = 0;
  virtual void SetCvSkinData(TCvbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEventInitSkinData) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
  // True: as SetCvSkinData (nil), skinnable children lose theirs too; false:
  // only this control forgets its skin data.
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
};

// The interfaces of a control, which the toolkit owns (not counted:
// _AddRef and _Release answer -1). A control derives from its toolkit class
// and from this, and answers its interfaces in ChercherInterface.
class TComposantInterfacable : public virtual IInterface {
 public:
  TComposantInterfacable() = default;
  TComposantInterfacable(const TComposantInterfacable&) = delete;
  TComposantInterfacable& operator=(const TComposantInterfacable&) = delete;

  HRESULT QueryInterface(const TGUID& AGuid, void** AObjet) final;
  int32_t _AddRef() final { return -1; }
  int32_t _Release() final { return -1; }

 protected:
  ~TComposantInterfacable() override = default;
  // The interface AGuid of the control into ASortie; false when it has none.
  virtual bool ChercherInterface(const TGUID& AGuid, void** ASortie);
};

// The ISkinnable of a control, nil when it has none (or when its own part is
// already destroyed: a control whose destruction reached the toolkit's
// destructor is no longer skinnable).
IPtr<ISkinnable> SkinnableDe(QObject* AControle);

// Propagation to the children of AControl, in order: a skinnable child is
// given ASkinData when it is not initialised or when ASkinData is nil (it
// then propagates further itself); an initialised child keeps its own and the
// walk does not go below it; the walk goes down into any other child.
void PropagerSkinData(QWidget* AControl, TCvbsSkinData* ASkinData);

class TOutilSkinnable {
 public:
  TOutilSkinnable() = delete;
  // AControl's own skin data when it is skinnable and initialised; otherwise
  // that of its nearest initialised skinnable ancestor (AObjetSkinData nil and
  // false when there is none).
  static bool ChercherSkinData(QWidget* AControl, TCvbsSkinData*& AObjetSkinData);
  // The parent search alone, from AControl's parent up.
  static bool ChercherSkinDataParents(QWidget* AControl, TCvbsSkinData*& AObjetSkinData);
};

// What both skinnable objects hold and do: the handler, the font flag and
// the control they serve (not owned), and the search of an ancestor's skin.
class TSkinnableCommun {
 public:
  TSkinnableCommun(const TSkinnableCommun&) = delete;
  TSkinnableCommun& operator=(const TSkinnableCommun&) = delete;
  virtual ~TSkinnableCommun() = default;

  virtual TCvbsSkinData* GetCvSkinData() const = 0;
  virtual void SetCvSkinData(TCvbsSkinData* ASkinData) = 0;
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
  bool IsInitialized() const { return GetCvSkinData() != nullptr; }
  const TEventInitSkinData& GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData AEventInitSkinData) {
    FOnInitialiseSkinData = std::move(AEventInitSkinData);
  }
  // Read and written only: the controls decide what it means (true at first).
  bool GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(bool AUseSkinFont) { FUseSkinFont = AUseSkinFont; }

  // Takes the skin data of the nearest initialised skinnable ancestor of the
  // control; false (nothing changed) when there is none.
  bool Init();
  // Init when not initialised.
  void InitSiNecessaire();

  QWidget* Control() const { return FControl; }

 protected:
  explicit TSkinnableCommun(QWidget* AControl) : FControl(AControl) {}
  // The handler with ASkinData, when both are set.
  void Notifier(TCvbsSkinData* ASkinData) const;

 private:
  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;
  QWidget* FControl;
};

// The skinnable object of a control: the skin data in force (not owned).
class TCvCustomSkinnable : public TSkinnableCommun {
 public:
  explicit TCvCustomSkinnable(QWidget* AControl) : TSkinnableCommun(AControl) {}

  TCvbsSkinData* GetCvSkinData() const override { return FCvSkinData; }
  // Nothing when ASkinData is in force already; otherwise stores it,
  // propagates it to the control's children, then calls the handler when
  // ASkinData is not nil.
  void SetCvSkinData(TCvbsSkinData* ASkinData) override;
  void ResetSkinData(bool ATraiteControleFils) override;

 private:
  TCvbsSkinData* FCvSkinData = nullptr;
};

// What the skin library's controls share: skin data kept in their own
// property, and for the plain and graphic ones the number of their
// description in the skin.
class TPorteurSkinData {
 public:
  virtual TCvbsSkinData* GetSkinData() const = 0;
  virtual void SetSkinData(TCvbsSkinData* ASkinData) = 0;
  // -1 when the control loses its skin data; only the plain and graphic
  // skin controls have such a number (the default does nothing).
  virtual void SetNumeroControleSkin(int32_t ANumero) { (void)ANumero; }

 protected:
  ~TPorteurSkinData() = default;
};

// The skinnable object of a control of the skin library: the skin data lives
// in the control's own property (TPorteurSkinData); a control without one
// has none (reads give nil, writes do nothing).
class TCvBSCustomSkinnable : public TSkinnableCommun {
 public:
  explicit TCvBSCustomSkinnable(QWidget* AControl) : TSkinnableCommun(AControl) {}

  TCvbsSkinData* GetCvSkinData() const override;
  // Writes ASkinData (propagated to the children when it changed to non-nil
  // skin data), then calls the handler when ASkinData is not nil, also when
  // it was in force already.
  void SetCvSkinData(TCvbsSkinData* ASkinData) override;
  // True: as SetCvSkinData (nil); false: writes nil alone.
  void ResetSkinData(bool ATraiteControleFils) override;

 private:
  void Ecrire(TCvbsSkinData* ASkinData);
};

// ISkinnable forwarded to a skinnable object S (TCvCustomSkinnable or
// TCvBSCustomSkinnable), which a skinned control derives from beside its
// toolkit class and builds with itself as the control.
template <class S>
class TSkinnableParDelegation : public TComposantInterfacable, public virtual ISkinnable {
 public:
  explicit TSkinnableParDelegation(QWidget* AControl) : FCvSkinInformations(AControl) {}

  TCvbsSkinData* GetCvSkinData() override { return FCvSkinInformations.GetCvSkinData(); }
  void SetCvSkinData(TCvbsSkinData* ASkinData) override {
    FCvSkinInformations.SetCvSkinData(ASkinData);
  }
  bool IsInitialized() override { return FCvSkinInformations.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override {
    return FCvSkinInformations.GetOnInitialiseSkinData();
  }
  void SetOnInitialiseSkinData(TEventInitSkinData AEventInitSkinData) override {
    FCvSkinInformations.SetOnInitialiseSkinData(std::move(AEventInitSkinData));
  }
  bool GetUseSkinFont() override { return FCvSkinInformations.GetUseSkinFont(); }
  void SetUseSkinFont(bool AUseSkinFont) override {
    FCvSkinInformations.SetUseSkinFont(AUseSkinFont);
  }
  void ResetSkinData(bool ATraiteControleFils) override {
    FCvSkinInformations.ResetSkinData(ATraiteControleFils);
  }

  // The skinnable object (the published CvSkinInformations).
  S& CvSkinInformations() { return FCvSkinInformations; }

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override {
    if (AGuid == ISkinnable::IID) {
      *ASortie = static_cast<ISkinnable*>(this);
      return true;
    }
    return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
  }

 private:
  S FCvSkinInformations;
};

}  // namespace tessaron
