// A colour by enabled state (active or not) that repaints the control it
// serves when either colour changes. Main thread only.
#pragma once

#include "foundation/serialisation/TypesGraphiques.h"

class QWidget;

namespace tessaron {

class TCvCouleurActive {
 public:
  // AParent (may be nil) is repainted on each change; not owned.
  explicit TCvCouleurActive(QWidget* AParent);

  // The active colour when AActive, else the inactive one.
  TColor GetCouleur(bool AActive) const { return AActive ? FCouleurActive : FCouleurInactive; }
  void SetCouleur(bool AActive, TColor ACouleur);

  TColor CouleurActive() const { return FCouleurActive; }
  void SetCouleurActive(TColor ACouleur) { SetCouleur(true, ACouleur); }
  TColor CouleurInactive() const { return FCouleurInactive; }
  void SetCouleurInactive(TColor ACouleur) { SetCouleur(false, ACouleur); }

 private:
  QWidget* FParent;
  TColor FCouleurActive;
  TColor FCouleurInactive;
};

}  // namespace tessaron
