// The console's pictures: the abstract graphic and its classes as the
// platform names them (TBitmap, TCvPngImage, TIcon, TJPEGImage) and
// TPicture, which holds one of them. Each keeps its pixels in a 32-bit image
// of the toolkit (pimpl); bitmaps expose them as TImage32 does (rows
// top-down, 0xAARRGGBB as a uint32: blue in the low byte). Decoding goes
// through the project's readers (LireBitmap, DecoderPNG...). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "console/controls/modeles/Geometrie.h"
#include "console/controls/modeles/Image32.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"

class QImage;

namespace tessaron {

class TCanvas;
class TGraphic;

// A graphic class as a value: its name ("TBitmap") and its constructor.
struct TClasseGraphique {
  const char16_t* Nom;
  std::unique_ptr<TGraphic> (*Creer)();
};

class TGraphic {
 public:
  virtual ~TGraphic();
  virtual const TClasseGraphique& Classe() const = 0;

  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  // New pixels are white (transparent for a PNG image).
  virtual void SetSize(int32_t AWidth, int32_t AHeight) = 0;

  // Drawn at (AX, AY) at its size.
  void Draw(TCanvas& ACanvas, int32_t AX, int32_t AY) const;
  // Drawn stretched into ARect.
  void Draw(TCanvas& ACanvas, const TRect& ARect) const;

  // Takes a copy of ASource's picture (any graphic class).
  virtual void Assign(const TGraphic& ASource) = 0;
  // A new graphic of the same class holding a copy; the caller owns it.
  std::unique_ptr<TGraphic> Cloner() const;

  // Replaces the picture with the one in AOctets, in the class's file
  // format; raises EImageInvalide (Image.h) and leaves the graphic as it was
  // when the bytes are not a picture of that format.
  virtual void LireOctets(const uint8_t* AOctets, size_t ATaille) = 0;

  // The pixels as the toolkit draws them (transparency applied).
  virtual QImage ImagePourDessin() const = 0;
};

// A 32-bit bitmap. The fourth byte of a pixel takes no part in drawing.
class TBitmap : public TGraphic {
 public:
  static const TClasseGraphique& ClasseStatique();
  TBitmap();
  TBitmap(int32_t AWidth, int32_t AHeight);
  explicit TBitmap(const TImage32& AImage);
  ~TBitmap() override;
  const TClasseGraphique& Classe() const override { return ClasseStatique(); }

  int32_t Width() const override;
  int32_t Height() const override;
  void SetSize(int32_t AWidth, int32_t AHeight) override;
  // A bitmap from any graphic: a PNG's alpha kept in the fourth byte, others
  // drawn on white.
  void Assign(const TGraphic& ASource) override;
  // A bitmap file (LireBitmap).
  void LireOctets(const uint8_t* AOctets, size_t ATaille) override;
  QImage ImagePourDessin() const override;

  // The pixels, rows top-down, Width() per row; valid until the size changes
  // or the canvas draws again.
  uint32_t* Pixels();
  const uint32_t* Pixels() const;
  TImage32 VersImage32() const;
  void DepuisImage32(const TImage32& AImage);

  // When Transparent, pixels of TransparentColor are not drawn. The colour,
  // until given, is that of the bottom-left pixel (as the platform's).
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool ATransparent) { FTransparent = ATransparent; }
  TColor TransparentColor() const;
  void SetTransparentColor(TColor ACouleur);

  // The canvas that draws on the bitmap, made on first use, owned.
  TCanvas& Canvas();

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
  bool FTransparent = false;
  bool FCouleurTransparenteDonnee = false;
  TColor FCouleurTransparente = 0;
};

// A PNG image with its alpha channel.
class TCvPngImage : public TGraphic {
 public:
  static const TClasseGraphique& ClasseStatique();
  TCvPngImage();
  ~TCvPngImage() override;
  const TClasseGraphique& Classe() const override { return ClasseStatique(); }

  int32_t Width() const override;
  int32_t Height() const override;
  void SetSize(int32_t AWidth, int32_t AHeight) override;
  void Assign(const TGraphic& ASource) override;
  void LireOctets(const uint8_t* AOctets, size_t ATaille) override;
  QImage ImagePourDessin() const override;

  // Sizes ABitmap to the image, fills it with ATransparentColor, draws the
  // image on it and makes it transparent on that colour; the bitmap's brush
  // is left as it was.
  void InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const;

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
};

// An icon (the icon file format; its largest picture).
class TIcon : public TGraphic {
 public:
  static const TClasseGraphique& ClasseStatique();
  TIcon();
  ~TIcon() override;
  const TClasseGraphique& Classe() const override { return ClasseStatique(); }

  int32_t Width() const override;
  int32_t Height() const override;
  void SetSize(int32_t AWidth, int32_t AHeight) override;
  void Assign(const TGraphic& ASource) override;
  void LireOctets(const uint8_t* AOctets, size_t ATaille) override;
  QImage ImagePourDessin() const override;

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
};

// A JPEG image (DecoderJPEG).
class TJPEGImage : public TGraphic {
 public:
  static const TClasseGraphique& ClasseStatique();
  TJPEGImage();
  ~TJPEGImage() override;
  const TClasseGraphique& Classe() const override { return ClasseStatique(); }

  int32_t Width() const override;
  int32_t Height() const override;
  void SetSize(int32_t AWidth, int32_t AHeight) override;
  void Assign(const TGraphic& ASource) override;
  void LireOctets(const uint8_t* AOctets, size_t ATaille) override;
  QImage ImagePourDessin() const override;

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
};

// Holds one graphic of any class, or none.
class TPicture {
 public:
  TPicture();
  ~TPicture();
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // The graphic held (nil when none); the picture owns it.
  TGraphic* Graphic() const { return FGraphic.get(); }
  // Holds a copy of AGraphique (none for nil).
  void SetGraphic(const TGraphic* AGraphique);
  // Takes AGraphique.
  void Prendre(std::unique_ptr<TGraphic> AGraphique);
  // The graphic as a bitmap: a held bitmap, else a new bitmap replacing what
  // is held (a copy of it).
  TBitmap& Bitmap();
  int32_t Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int32_t Height() const { return FGraphic ? FGraphic->Height() : 0; }
  void Assign(const TPicture& ASource) { SetGraphic(ASource.Graphic()); }

 private:
  std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace tessaron
