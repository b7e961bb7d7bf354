// The console's skin manager: skins 1 and 0 from the skin resource, each
// with the console's own named images beside the title-bar images. The
// console's start-up gives skin 1 "Souris" and skin 0 the set its display
// settings choose, and registers it under IGestionSkin. Main thread only.
#pragma once

#include <vector>

#include "console/controls/skin/ImplGestionSkin.h"

namespace tessaron {

class TGestionSkinAdminServeur : public TGestionSkin {
 public:
  TS_CLASSE(TGestionSkinAdminServeur, TGestionSkin)
  using TGestionSkin::TGestionSkin;

  // The console's own named images, in the order they are added.
  static const std::vector<UString>& NomsImagesConsole();

 protected:
  // Skin 1 then skin 0, each read from the resource, given the console's
  // images (as drawn, recoloured with the skin) and installed by SetSkin.
  void InitialiserSkins() override;
};

}  // namespace tessaron
