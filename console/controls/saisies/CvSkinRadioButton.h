// The skinned radio button: the console's radio button taking its colours
// from the skin's colour set and, with UseSkinFont, its font from the skin's
// font 0. It takes its skin from its parent chain at its first painting.
// Main thread only.
#pragma once

#include "console/controls/saisies/CvRadioButton.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {

class TCvSkinRadioButton : public TCvCustomRadioButton,
                           public TSkinnableParDelegation<TCvCustomSkinnable> {
 public:
  explicit TCvSkinRadioButton(QWidget* AParent = nullptr);
  ~TCvSkinRadioButton() override;

 protected:
  void AvantPeinture() override;

 private:
  // Color (unless ParentColor) CouleurLight and mark CouleurFoncee of the
  // skin's set; the font of the skin's font 0.
  void InitSkinData(TCvbsSkinData* ASkinData);
};

}  // namespace tessaron
