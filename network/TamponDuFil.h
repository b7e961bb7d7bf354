// A byte buffer (or a text) of the calling thread kept from one use to the
// next, for the frame layer's per-frame work (frames built and decoded,
// orders read and answers written on the main thread, the orders' names):
// its storage is made once rather than once per frame. Each use names its own
// thread-local reserve.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The reserve's buffer, empty, for the length of the scope, then given back.
// A use nested in another of the same reserve (a frame sent while one is
// being sent) gets a buffer of its own; a large buffer is not kept.
template <class TTampon = std::vector<uint8_t>>
class TTamponDuFil {
 public:
  explicit TTamponDuFil(TTampon& AReserve) : FReserve(AReserve), F(std::move(AReserve)) {
    F.clear();
  }
  ~TTamponDuFil() {
    if (F.capacity() <= KCapaciteGardee) FReserve = std::move(F);
  }
  TTamponDuFil(const TTamponDuFil&) = delete;
  TTamponDuFil& operator=(const TTamponDuFil&) = delete;
  TTampon& operator*() { return F; }

 private:
  static constexpr size_t KCapaciteGardee = 16384;
  TTampon& FReserve;
  TTampon F;
};

// The text of a short string (TChaineCourte) written into ATexte, whose
// storage is kept: the text AChaine.Texte() gives, with its error for a
// length beyond the capacity.
template <class TChaine>
const UString& TexteDans(const TChaine& AChaine, UString& ATexte) {
  if (AChaine.FLongueur > TChaine::CapaciteCourte)
    ATexte = AChaine.Texte();  // raises
  else
    ATexte.assign(AChaine.FCaracteres.data(), AChaine.FLongueur);
  return ATexte;
}

}  // namespace tessaron
