// The skinned check box: the console's check box taking its colours from
// the skin's colour set and, with UseSkinFont, its font from the skin's
// font 1. It takes its skin from its parent chain at its first painting.
// Main thread only.
#pragma once

#include "console/controls/saisies/CvCheckBox.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {

class TCvSkinCheckBox : public TCvCustomCheckBox,
                        public TSkinnableParDelegation<TCvCustomSkinnable> {
 public:
  explicit TCvSkinCheckBox(QWidget* AParent = nullptr);
  ~TCvSkinCheckBox() override;

 protected:
  void AvantPeinture() override;

 private:
  // Color (unless ParentColor) CouleurLight, mark CouleurFoncee, pressed fill
  // CouleurMoyen1 of the skin's set; the font of the skin's font 1.
  void InitSkinData(TCvbsSkinData* ASkinData);
};

// What the skinned check box and radio button take of a skin font: its
// name, height, colour and style, each only when it differs; true when one
// did.
bool PrendrePoliceSkin(TFont& AFont, const TFont& APoliceSkin);

}  // namespace tessaron
