// The application's hint settings, in one place: the pause before a hint
// shows, how long it stays, its colour. Main thread only. No toolkit header.
#pragma once

#include <cstdint>

#include "console/controls/modeles/Couleurs.h"

namespace tessaron {

struct TParametresHint {
  int32_t HintPause = 500;       // ms before showing
  int32_t HintHidePause = 2500;  // ms shown
  TColor HintColor = clInfoBk;   // $00E1FFFF on the platform
};

// The process-wide settings, changeable.
TParametresHint& ParametresHint();

}  // namespace tessaron
