// The console's own radio buttons, drawn as its check boxes are (the shared
// base is TCvCustomCBRB, CvCheckBox.h): a circle, a solid dot when checked,
// the caption beside it. Checking one unchecks the radio buttons of the same
// parent and group number and takes them out of the tab order. The skinned
// radio button is in CvSkinRadioButton.h. Main thread only.
#pragma once

#include <QMetaObject>

#include "console/controls/saisies/CvCheckBox.h"

namespace tessaron {

class TCvCustomRadioButton : public TCvCustomCBRB {
 public:
  static constexpr int32_t KTailleCercle = 11;
  static constexpr int32_t KTaillePoint = 5;

  // The base's, with double clicks (OnDblClick); group 0. When the focus
  // comes from another plain TCvCustomRadioButton (the class itself, as the
  // platform names windows by class), the button clicks itself.
  explicit TCvCustomRadioButton(QWidget* AParent = nullptr);
  ~TCvCustomRadioButton() override;

  int32_t GroupeIndex() const { return FGroupeIndex; }
  void SetGroupeIndex(int32_t AValeur) { FGroupeIndex = AValeur; }

  // Width text width + 23, height max(text height + 2, 11) + 4 (with
  // WordWrap the width stays and the height follows the wrapped caption).
  void Resize() override;

 protected:
  // Once checked: back in the tab order, the others of its group unchecked
  // and out of it, then OnClick unless loading (EnChargement). Nothing once
  // unchecked.
  void Changed() override;
  // Checks the button; a click never unchecks it.
  void Toggle() override;
  bool ClavierActif() const override { return false; }
  void Peindre(TBitmap& ABitmap) override;

 private:
  void FocusChange(QWidget* AAncien, QWidget* ANouveau);

  int32_t FGroupeIndex = 0;
  QMetaObject::Connection FSuiviFocus;
};

}  // namespace tessaron
