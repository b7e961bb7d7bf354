// A picture of 32 bits a pixel without any toolkit: rows top-down, each
// pixel a 32-bit value holding blue in the low byte, then green, red and a
// fourth byte (alpha or unused), as the toolkit's 32-bit images and the
// platform's bitmaps keep them in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaron {

struct TImage32 {
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  std::vector<uint32_t> Pixels;

  TImage32() = default;
  // Filled with AFond; raises EArgumentException for a negative size or one
  // of more than 2^28 pixels.
  TImage32(int32_t ALargeur, int32_t AHauteur, uint32_t AFond = 0);

  bool Vide() const { return Largeur == 0 || Hauteur == 0; }
  uint32_t& Pixel(int32_t AX, int32_t AY) { return Pixels[static_cast<size_t>(AY) * Largeur + AX]; }
  uint32_t Pixel(int32_t AX, int32_t AY) const {
    return Pixels[static_cast<size_t>(AY) * Largeur + AX];
  }
};

}  // namespace tessaron
