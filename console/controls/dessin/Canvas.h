// The console's drawing surface: a font, a brush and a pen as the platform's
// canvas holds them, and TCanvas, the one owner of the toolkit's painter.
// Every control, bitmap and display utility draws through a TCanvas; none
// holds a painter of its own. A canvas is bound to a bitmap (TBitmap::Canvas)
// or, during a paint event, to a widget. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/Geometrie.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"

class QPaintDevice;

namespace tessaron {

class TGraphic;

// Flags of text drawing, with the platform's values.
// Controls whose fonts are not the toolkit's scale theirs here (ScaleBy).
class TEchelonnable {
 public:
  virtual void ChangerEchelle(int32_t AM, int32_t AD) = 0;

 protected:
  ~TEchelonnable() = default;
};

constexpr uint32_t DT_TOP = 0x0;
constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_VCENTER = 0x4;
constexpr uint32_t DT_BOTTOM = 0x8;
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_SINGLELINE = 0x20;
constexpr uint32_t DT_EXPANDTABS = 0x40;
constexpr uint32_t DT_NOCLIP = 0x100;
constexpr uint32_t DT_CALCRECT = 0x400;
constexpr uint32_t DT_NOPREFIX = 0x800;
constexpr uint32_t DT_END_ELLIPSIS = 0x8000;
// With DT_WORDBREAK, a word wider than the rectangle is cut with an ellipsis
// instead of running past it; on one line, as DT_END_ELLIPSIS.
constexpr uint32_t DT_WORD_ELLIPSIS = 0x40000;

// Background modes of text drawing.
constexpr int32_t TRANSPARENT = 1;
constexpr int32_t OPAQUE = 2;

// Pixels per inch of the console's drawing: sizes in points become heights
// in pixels at this resolution, whatever the device.
constexpr int32_t KPixelsParPouce = 96;

class TFont {
 public:
  UString Name = u"Arial";
  TFontStyles Style;
  // System colours are resolved when drawing.
  TColor Color = clWindowText;

  // Size in points; setting it sets Height to -round(ASize * 96 / 72).
  int32_t Size() const;
  void SetSize(int32_t ASize);
  // Height in pixels: negative, the character height; positive, the cell
  // height (character and internal leading).
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t AHeight) { FHeight = AHeight; }

  friend bool operator==(const TFont&, const TFont&) = default;

 private:
  int32_t FHeight = -11;  // 8 points
};

// AFont's size in points x AM / AD, at least 1 (ScaleBy's rule).
void EchelonnerPolice(TFont& AFont, int32_t AM, int32_t AD);

enum TBrushStyle : uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

struct TBrush {
  TColor Color = 0x00FFFFFF;
  TBrushStyle Style = bsSolid;
};

enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

struct TPen {
  TColor Color = 0;
  int32_t Width = 1;
  TPenStyle Style = psSolid;
};

// The text and graphic operations are virtual so that a canvas without a
// device can write down what is drawn on it (the list's text extraction);
// on a canvas without a device the other operations draw nothing.
class TCanvas {
 public:
  // A canvas over ADevice (a widget during its paint event, an image); the
  // device outlives the canvas. Without a device nothing is drawn.
  explicit TCanvas(QPaintDevice* ADevice);
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont& Font() { return FFont; }
  TBrush& Brush() { return FBrush; }
  TPen& Pen() { return FPen; }

  // Fills ARect with the brush (nothing for bsClear; hatch styles on a
  // transparent ground).
  void FillRect(const TRect& ARect);
  // A one-pixel frame of ARect in the brush's colour.
  void FrameRect(const TRect& ARect);
  // Outline with the pen, inside with the brush; Right and Bottom excluded.
  void Rectangle(const TRect& ARect);
  void Ellipse(const TRect& ARect);
  void RoundRect(const TRect& ARect, int32_t ALargeurCoin, int32_t AHauteurCoin);
  void Polygon(const std::vector<TPoint>& APoints);
  void Polyline(const std::vector<TPoint>& APoints);
  void MoveTo(int32_t AX, int32_t AY);
  // A line from the pen position to (AX, AY), that last point excluded.
  void LineTo(int32_t AX, int32_t AY);

  // The colour of a pixel (0x00BBGGRR); -1 outside the device or when the
  // device cannot be read (a widget).
  TColor Pixel(int32_t AX, int32_t AY);
  void SetPixel(int32_t AX, int32_t AY, TColor ACouleur);

  // The graphic at (AX, AY) at its size, or stretched into ARect.
  virtual void Draw(int32_t AX, int32_t AY, const TGraphic& AGraphique);
  virtual void StretchDraw(const TRect& ARect, const TGraphic& AGraphique);
  // The part ASourceRect of the graphic (its transparency applied)
  // stretched into ADestRect: a skin's look taken from its picture.
  void DessinerPartie(const TRect& ADestRect, const TGraphic& AGraphique, const TRect& ASourceRect);
  // ASource's ASourceRect copied onto ADestRect of this canvas, stretched.
  void CopyRect(const TRect& ADestRect, TCanvas& ASource, const TRect& ASourceRect);

  // Text measured in the font: width of its advance, height of a line.
  int32_t TextWidth(UStringView ATexte);
  int32_t TextHeight(UStringView ATexte);
  // The text with its top-left corner at (AX, AY), on the brush's colour
  // unless the background is transparent.
  virtual void TextOut(int32_t AX, int32_t AY, UStringView ATexte);
  // The same, clipped to ARect.
  virtual void TextRect(const TRect& ARect, int32_t AX, int32_t AY, UStringView ATexte);
  // The platform's text drawing with DT_ flags: returns the height of the
  // text; with DT_CALCRECT draws nothing and sets ARect's Right and Bottom
  // to the text's extent.
  virtual int32_t DrawText(UStringView ATexte, TRect& ARect, uint32_t AFormat);

  // The background mode of texts (TRANSPARENT or OPAQUE); returns the
  // previous one. A brush of style bsClear draws texts transparently too.
  int32_t SetBkMode(int32_t AMode);

  // The drawing state (origin, clipping) saved and restored, nested.
  void Sauver();
  void Restaurer();
  // Moves the origin of later drawing by (ADx, ADy).
  void DeplacerOrigine(int32_t ADx, int32_t ADy);
  // Restricts later drawing to ARect (in current coordinates).
  void Decouper(const TRect& ARect);

  // Ends the painter on the device (a bitmap then reads its pixels); the
  // next drawing starts it again with the same state.
  void Liberer();

  struct TEtat;
  struct TImpl;

 private:
  friend struct TAccesCanvas;
  std::unique_ptr<TImpl> FImpl;
  TFont FFont;
  TBrush FBrush;
  TPen FPen;
};

}  // namespace tessaron
