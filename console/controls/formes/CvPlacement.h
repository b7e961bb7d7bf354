// Saving and restoring a form's placement, as forms call them from their
// show and close handlers. The console keeps no placement store: saving
// does nothing and restoring places the form by its position rule
// (modeles/PlacementGeometrie.h) on the toolkit's screens, its size kept.
// The main form is the one registered with DefinirFormePrincipale; a form's
// owner is its parent's window. No toolkit header. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"

class QWidget;

namespace tessaron {

// The application's main form (nil: none yet); not owned, forgotten when
// it is destroyed.
void DefinirFormePrincipale(QWidget* AForme);
QWidget* FormePrincipale();

// Does nothing: there is no placement store.
void SauverPlacement(QWidget* AForme, const std::vector<UString>& AChemin, const UString& ASuffixe);
// Nothing is ever restored: moves AForme by APosition (0: not moved) and
// returns false.
bool RestaurerPlacement(QWidget* AForme, int32_t APosition, const std::vector<UString>& AChemin,
                        const UString& ASuffixe);

}  // namespace tessaron
