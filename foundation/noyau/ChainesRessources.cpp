/*
 * Reads resource strings through one atomic hook: with none installed, or when it returns false,
 * the result is a copy of the default text.
 */
#include "foundation/noyau/ChainesRessources.h"

#include <atomic>

namespace tessaron {

namespace {
std::atomic<TFonctionTraduction> GTraduction{nullptr};
}

UString Charger(const TChaineRessource& AChaine) {
  if (auto f = GTraduction.load(std::memory_order_acquire)) {
    UString LTexte;
    if (f(AChaine.Nom, LTexte)) return LTexte;
  }
  return UString(AChaine.Defaut);
}

void InstallerTraduction(TFonctionTraduction AFonction) {
  GTraduction.store(AFonction, std::memory_order_release);
}

}  // namespace tessaron
