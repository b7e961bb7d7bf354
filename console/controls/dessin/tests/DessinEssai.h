// Small pictures for the drawing tests: a bitmap read back as a mask of the
// pixels of one colour, the columns where a text left ink, and picture
// files made in memory (bitmap, PNG, icon).
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/modeles/Couleurs.h"

namespace tessaron::essai {

// ABitmap sized ALargeur x AHauteur and filled with AFond.
inline void Preparer(TBitmap& ABitmap, int32_t ALargeur, int32_t AHauteur, TColor AFond = clWhite) {
  ABitmap.SetSize(ALargeur, AHauteur);
  ABitmap.Canvas().Brush() = {AFond, bsSolid};
  ABitmap.Canvas().FillRect({0, 0, ALargeur, AHauteur});
}

// The pixel at (x, y) as 0x00BBGGRR.
inline TColor CouleurPixel(TBitmap& ABitmap, int32_t x, int32_t y) {
  const uint32_t p = ABitmap.Pixels()[size_t(y) * size_t(ABitmap.Width()) + size_t(x)];
  return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}

// One text row per pixel row: 'X' where the pixel is ACouleur, '.' elsewhere.
inline std::vector<std::string> Masque(TBitmap& ABitmap, TColor ACouleur) {
  std::vector<std::string> r;
  for (int32_t y = 0; y < ABitmap.Height(); ++y) {
    std::string l;
    for (int32_t x = 0; x < ABitmap.Width(); ++x)
      l += CouleurPixel(ABitmap, x, y) == ACouleur ? 'X' : '.';
    r.push_back(l);
  }
  return r;
}

// The first and last columns holding a pixel other than AFond; -1 and -1
// when there is none.
inline std::pair<int32_t, int32_t> ColonnesEncrees(TBitmap& ABitmap, TColor AFond) {
  std::pair<int32_t, int32_t> r{-1, -1};
  for (int32_t x = 0; x < ABitmap.Width(); ++x)
    for (int32_t y = 0; y < ABitmap.Height(); ++y)
      if (CouleurPixel(ABitmap, x, y) != AFond) {
        if (r.first < 0) r.first = x;
        r.second = x;
        break;
      }
  return r;
}

// A 24-bit bitmap file of AColors (0x00BBGGRR), rows top-down in the list,
// stored bottom-up as the format has it.
inline std::string FichierBitmap24(int32_t ALargeur, int32_t AHauteur,
                                   const std::vector<TColor>& AColors) {
  const size_t LLigne = ((size_t(ALargeur) * 3 + 3) / 4) * 4;
  std::string b(54 + LLigne * size_t(AHauteur), '\0');
  auto u32 = [&](size_t p, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[p + size_t(k)] = char(v >> (8 * k));
  };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, uint32_t(b.size()));
  u32(10, 54);
  u32(14, 40);
  u32(18, uint32_t(ALargeur));
  u32(22, uint32_t(AHauteur));
  b[26] = 1;
  b[28] = 24;
  for (int32_t y = 0; y < AHauteur; ++y)
    for (int32_t x = 0; x < ALargeur; ++x) {
      const uint32_t c = uint32_t(AColors[size_t(y) * size_t(ALargeur) + size_t(x)]);
      const size_t p = 54 + size_t(AHauteur - 1 - y) * LLigne + size_t(x) * 3;
      b[p] = char(c >> 16);
      b[p + 1] = char(c >> 8);
      b[p + 2] = char(c);
    }
  return b;
}

// AImage written by the toolkit in AFormat ("PNG", "ICO").
inline std::string FichierQt(const QImage& AImage, const char* AFormat) {
  QByteArray o;
  QBuffer b(&o);
  b.open(QIODevice::WriteOnly);
  AImage.save(&b, AFormat);
  return o.toStdString();
}

}  // namespace tessaron::essai
