// Message boxes with a delay: a box that closes itself when a delay set
// through IDelai has passed. The delay is a timer the box owns; the count
// starts when the delay is set, not when the box shows. At expiry the box's
// modal result becomes mrOk and a box shown modally closes, its last button
// still CvBAucun (so ResultatBouton (DernierBouton) gives 0); the timer keeps
// running. Main thread only.
#pragma once

#include <cstdint>
#include <utility>

#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/messages/CvMessagesNCheckBox.h"
#include "foundation/objets/ObjetInterfacable.h"

class QTimer;

namespace tessaron {

class TCvForme;

struct IDelai : public virtual IInterface {
  TS_INTERFACE(IDelai, "{DB79A92D-6C78-4E8C-AA51-07D518D650BC}");
  // The delay in milliseconds, 0 when none.
  virtual uint32_t GetDelai() = 0;
  // 0 removes the delay; another value (re)starts the count from now.
  virtual void SetDelai(uint32_t AValeur) = 0;
  // The expiry: what the timer does when the delay has passed.
  virtual void ExpirerDelai() = 0;
};

// The delay of a form: the timer is made on the first non-zero delay (a
// child of the form) and freed when the delay is cleared or this goes.
class TCvCustomDelai {
 public:
  // AParent: the form closed at expiry (nil: the delay does nothing).
  explicit TCvCustomDelai(TCvForme* AParent);
  ~TCvCustomDelai();
  TCvCustomDelai(const TCvCustomDelai&) = delete;
  TCvCustomDelai& operator=(const TCvCustomDelai&) = delete;

  // The timer's interval, 0 without timer.
  uint32_t Delai() const;
  // Nothing without parent. Not 0: the timer made on first use, or
  // stopped, then given the interval and started. 0: the timer freed.
  void SetDelai(uint32_t AValeur);
  // With a parent: its modal result := mrOk, and when it is shown modally
  // it is closed.
  void Expirer();

 private:
  TCvForme* FParent;
  QTimer* FTimer = nullptr;
};

// A box class TBase (a dialog box) with a delay. The delay is made before
// the box's own creation steps and freed before the box is destroyed.
template <class TBase>
class TCvAvecDelai : public TBase, public virtual IDelai {
 public:
  template <class... TArgs>
  explicit TCvAvecDelai(TArgs&&... AArgs) : TBase(std::forward<TArgs>(AArgs)...), FDelai(this) {}

  uint32_t GetDelai() override { return FDelai.Delai(); }
  void SetDelai(uint32_t AValeur) override { FDelai.SetDelai(AValeur); }
  void ExpirerDelai() override { FDelai.Expirer(); }

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override {
    if (AGuid == IDelai::IID) {
      *ASortie = static_cast<IDelai*>(this);
      return true;
    }
    return TBase::ChercherInterface(AGuid, ASortie);
  }

 private:
  TCvCustomDelai FDelai;
};

// The boxes with choices, with a delay.
using TCvSkinBoiteDeDialogueNCheckBoxAvecDelai = TCvAvecDelai<TCvSkinBoiteDeDialogueNCheckBox>;
using TCvConfirmationNCheckBoxAvecDelai = TCvAvecDelai<TCvConfirmationNCheckBox>;
using TCvInformationNCheckBoxAvecDelai = TCvAvecDelai<TCvInformationNCheckBox>;
using TCvZorbelinNCheckBoxAvecDelai = TCvAvecDelai<TCvZorbelinNCheckBox>;

}  // namespace tessaron
