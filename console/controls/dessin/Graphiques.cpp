/*
 * Holds bitmaps, PNGs, icons and JPEGs as 32-bit QImages behind one interface, TGraphic. Each
 * LireOctets decodes into a local image and replaces the held one only at the end, so a decoder
 * that throws leaves the old picture. Assign converts between classes through ImagePourDessin or
 * by drawing on white. TBitmap also lends out a canvas on its image, which must let go before the
 * pixels are handed out or replaced. TPicture owns one graphic of any class and can turn it into a
 * bitmap.
 */
#include "console/controls/dessin/Graphiques.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstring>
#include <new>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/ConversionQt.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/ConversionImage.h"
#include "foundation/systeme/Image.h"

namespace tessaron {

namespace {

// At 4 bytes a pixel this is 1 GiB: 16384 x 16384 is just accepted. The product is taken in 64
// bits, as two large sides would overflow 32.
constexpr int64_t KPixelsMax = int64_t{1} << 28;

void VerifierTaille(int32_t ALargeur, int32_t AHauteur) {
  if (ALargeur < 0 || AHauteur < 0 || int64_t{ALargeur} * AHauteur > KPixelsMax)
    throw EArgumentException(u"Dimensions d'image incorrectes");
}

// A 32-bit image of that size filled with AFond (a null image when a side
// is 0).
QImage NouvelleImage(int32_t ALargeur, int32_t AHauteur, QRgb AFond) {
  VerifierTaille(ALargeur, AHauteur);
  if (ALargeur == 0 || AHauteur == 0) return QImage();
  QImage i(ALargeur, AHauteur, QImage::Format_ARGB32);
  // QImage reports a failed allocation as a null image; throwing here keeps null for the meaning
  // of an empty picture.
  if (i.isNull()) throw std::bad_alloc();
  i.fill(AFond);
  return i;
}

// The image of 32-bit pixels AValeurs (rows top-down, 0xAARRGGBB).
QImage ImageDePixels(int32_t ALargeur, int32_t AHauteur, const uint32_t* AValeurs) {
  // Format_ARGB32 holds each pixel as a native 0xAARRGGBB number, so whole rows can be copied
  // without conversion.
  QImage i = NouvelleImage(ALargeur, AHauteur, 0);
  for (int y = 0; y < AHauteur; ++y)
    std::memcpy(i.scanLine(y), AValeurs + size_t(y) * size_t(ALargeur), size_t(ALargeur) * 4);
  return i;
}

// ASource at ALargeur x AHauteur: its pixels kept at the top-left corner,
// the rest AFond.
QImage Retaillee(const QImage& ASource, int32_t ALargeur, int32_t AHauteur, QRgb AFond) {
  // The callers choose the colour of the added area: white for bitmaps and JPEGs, fully
  // transparent for PNGs and icons.
  QImage i = NouvelleImage(ALargeur, AHauteur, AFond);
  const int w = std::min(ALargeur, ASource.width()), h = std::min(AHauteur, ASource.height());
  if (w <= 0) return i;
  for (int y = 0; y < h; ++y) std::memcpy(i.scanLine(y), ASource.constScanLine(y), size_t(w) * 4);
  return i;
}

// AGraphique's drawing on a white ground of its size.
QImage SurFondBlanc(const TGraphic& AGraphique) {
  QImage i = NouvelleImage(AGraphique.Width(), AGraphique.Height(), 0xFFFFFFFF);
  if (i.isNull()) return i;
  TCanvas c(&i);
  c.Draw(0, 0, AGraphique);
  // The canvas must release its hold on the image before the image is returned.
  c.Liberer();
  return i;
}

// Retaillee copies rows at 4 bytes a pixel, so an image of another format must pass through here
// before it is held.
QImage En32Bits(const QImage& AImage) {
  return AImage.isNull() ? QImage() : AImage.convertToFormat(QImage::Format_ARGB32);
}

// Its address goes into each TClasseGraphique, which lets code that knows the class only at run
// time, such as Cloner, make an object of it.
template <class T>
std::unique_ptr<TGraphic> Creer() {
  return std::make_unique<T>();
}

}  // namespace

// ---------------------------------------------------------------------------

TGraphic::~TGraphic() = default;

void TGraphic::Draw(TCanvas& ACanvas, int32_t AX, int32_t AY) const {
  ACanvas.Draw(AX, AY, *this);
}

void TGraphic::Draw(TCanvas& ACanvas, const TRect& ARect) const {
  ACanvas.StretchDraw(ARect, *this);
}

std::unique_ptr<TGraphic> TGraphic::Cloner() const {
  // Made from the object's own class, so that Assign copies like to like and nothing is lost in a
  // conversion.
  std::unique_ptr<TGraphic> r = Classe().Creer();
  r->Assign(*this);
  return r;
}

// ---------------------------------------------------------------------------

struct TBitmap::TImpl {
  QImage Image;
  std::unique_ptr<TCanvas> Canvas;
  // The canvas lets go of the image before its pixels are read or replaced.
  void Liberer() {
    if (Canvas) Canvas->Liberer();
  }
};

const TClasseGraphique& TBitmap::ClasseStatique() {
  // One object per class for the whole process: ChargerGraphique recognises a class by this
  // address.
  static const TClasseGraphique LClasse{u"TBitmap", &Creer<TBitmap>};
  return LClasse;
}

TBitmap::TBitmap() : FImpl(std::make_unique<TImpl>()) {}

TBitmap::TBitmap(int32_t AWidth, int32_t AHeight) : TBitmap() {
  SetSize(AWidth, AHeight);
}

TBitmap::TBitmap(const TImage32& AImage) : TBitmap() {
  DepuisImage32(AImage);
}

TBitmap::~TBitmap() {
  FImpl->Canvas.reset();  // before the image it paints on
}

int32_t TBitmap::Width() const {
  return FImpl->Image.width();
}

int32_t TBitmap::Height() const {
  return FImpl->Image.height();
}

void TBitmap::SetSize(int32_t AWidth, int32_t AHeight) {
  if (AWidth == Width() && AHeight == Height()) return;
  // Built before anything is released: a refused size or a lack of memory throws with the bitmap
  // unchanged.
  QImage LNouvelle = Retaillee(FImpl->Image, AWidth, AHeight, 0xFFFFFFFF);
  FImpl->Liberer();
  FImpl->Image = std::move(LNouvelle);
}

// What is kept depends on the source. Another bitmap gives its pixels and its transparency
// settings; a PNG gives its pixels with their alpha in the fourth byte; any other graphic is
// flattened on white. In the last two cases this bitmap's own transparency settings stay as they
// were.
void TBitmap::Assign(const TGraphic& ASource) {
  if (&ASource == this) return;
  QImage LImage;
  if (auto* b = dynamic_cast<const TBitmap*>(&ASource)) {
    LImage = b->FImpl->Image.copy();
    FTransparent = b->FTransparent;
    FCouleurTransparenteDonnee = b->FCouleurTransparenteDonnee;
    FCouleurTransparente = b->FCouleurTransparente;
  } else if (dynamic_cast<const TCvPngImage*>(&ASource)) {
    LImage = En32Bits(ASource.ImagePourDessin());
  } else {
    LImage = SurFondBlanc(ASource);
  }
  FImpl->Liberer();
  FImpl->Image = std::move(LImage);
}

void TBitmap::LireOctets(const uint8_t* AOctets, size_t ATaille) {
  const TImagePixels32 LLue = LireBitmap32(AOctets, ATaille);
  QImage LImage = ImageDePixels(LLue.Largeur, LLue.Hauteur, LLue.Pixels.data());
  FImpl->Liberer();
  FImpl->Image = std::move(LImage);
}

QImage TBitmap::ImagePourDessin() const {
  if (FImpl->Image.isNull()) return QImage();
  QImage r = FImpl->Image.copy();
  // The alpha is rebuilt from the colour alone. With a key of 0xFF00FF, a pixel 0x80FF00FF becomes
  // 0x00FF00FF, invisible, and 0x00123456 becomes 0xFF123456, opaque. Without transparency every
  // pixel becomes opaque. The work is done on a copy, so the stored fourth byte is untouched.
  const QRgb LCle = FTransparent ? QRgb(VersQColor(TransparentColor()).rgb()) & 0x00FFFFFFu : 0;
  for (int y = 0; y < r.height(); ++y) {
    auto* LLigne = reinterpret_cast<QRgb*>(r.scanLine(y));
    for (int x = 0; x < r.width(); ++x) {
      const QRgb c = LLigne[x] & 0x00FFFFFFu;  // the fourth byte takes no part
      LLigne[x] = FTransparent && c == LCle ? c : c | 0xFF000000u;
    }
  }
  return r;
}

// Null for an empty bitmap. Rows of 4-byte pixels have no padding, so pixel (x, y) is at y *
// Width() + x. The pointer does not outlive the image: ask again after SetSize, Assign or a load.
uint32_t* TBitmap::Pixels() {
  FImpl->Liberer();
  return FImpl->Image.isNull() ? nullptr : reinterpret_cast<uint32_t*>(FImpl->Image.bits());
}

const uint32_t* TBitmap::Pixels() const {
  // Reading needs the release too, and FImpl allows it in a const method because a const
  // unique_ptr still gives a mutable TImpl.
  FImpl->Liberer();
  return FImpl->Image.isNull() ? nullptr
                               : reinterpret_cast<const uint32_t*>(FImpl->Image.constBits());
}

TImage32 TBitmap::VersImage32() const {
  TImage32 r(Width(), Height());
  // An empty bitmap has no pixels to copy and Pixels() would be null.
  if (!r.Pixels.empty()) std::memcpy(r.Pixels.data(), Pixels(), r.Pixels.size() * 4);
  return r;
}

void TBitmap::DepuisImage32(const TImage32& AImage) {
  // The copy below trusts the sides, so the vector must hold exactly that many pixels. A negative
  // side counts as 0 here and may pass with an empty vector, but VerifierTaille then rejects it.
  if (AImage.Pixels.size() !=
      size_t(std::max(AImage.Largeur, 0)) * size_t(std::max(AImage.Hauteur, 0)))
    throw EArgumentException(u"Dimensions d'image incorrectes");
  QImage LImage = ImageDePixels(AImage.Largeur, AImage.Hauteur, AImage.Pixels.data());
  FImpl->Liberer();
  FImpl->Image = std::move(LImage);
}

TColor TBitmap::TransparentColor() const {
  // Until a colour is set, the bottom-left pixel decides: (0, 9) in a bitmap 10 high. It is read
  // at each call, so it follows what is painted there.
  if (FCouleurTransparenteDonnee || FImpl->Image.isNull()) return FCouleurTransparente;
  FImpl->Liberer();
  return DepuisQColor(QColor::fromRgb(FImpl->Image.pixel(0, Height() - 1)));
}

void TBitmap::SetTransparentColor(TColor ACouleur) {
  FCouleurTransparente = ACouleur;
  FCouleurTransparenteDonnee = true;
}

TCanvas& TBitmap::Canvas() {
  // Made at the first request and kept. It holds the address of the Image member, so a new picture
  // must be moved into that member, as the methods here do, rather than put in another object.
  if (!FImpl->Canvas) FImpl->Canvas = std::make_unique<TCanvas>(&FImpl->Image);
  return *FImpl->Canvas;
}

// ---------------------------------------------------------------------------

struct TCvPngImage::TImpl {
  QImage Image;
};

const TClasseGraphique& TCvPngImage::ClasseStatique() {
  static const TClasseGraphique LClasse{u"TCvPngImage", &Creer<TCvPngImage>};
  return LClasse;
}

TCvPngImage::TCvPngImage() : FImpl(std::make_unique<TImpl>()) {}
TCvPngImage::~TCvPngImage() = default;

int32_t TCvPngImage::Width() const {
  return FImpl->Image.width();
}

int32_t TCvPngImage::Height() const {
  return FImpl->Image.height();
}

void TCvPngImage::SetSize(int32_t AWidth, int32_t AHeight) {
  // Added pixels are transparent, so enlarging a PNG shows no border.
  FImpl->Image = Retaillee(FImpl->Image, AWidth, AHeight, 0);
}

void TCvPngImage::Assign(const TGraphic& ASource) {
  // ImagePourDessin has already turned a bitmap's transparent colour into alpha 0, so the PNG
  // receives real transparency.
  if (&ASource != this) FImpl->Image = En32Bits(ASource.ImagePourDessin());
}

void TCvPngImage::LireOctets(const uint8_t* AOctets, size_t ATaille) {
  const TImagePixels32 LLue = DecoderPNGAvecAlpha(AOctets, ATaille);
  FImpl->Image = ImageDePixels(LLue.Largeur, LLue.Hauteur, LLue.Pixels.data());
}

QImage TCvPngImage::ImagePourDessin() const {
  return FImpl->Image;
}

void TCvPngImage::InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const {
  ABitmap.SetSize(Width(), Height());
  TCanvas& c = ABitmap.Canvas();
  const TBrush LBrosse = c.Brush();
  // SetSize keeps old pixels, so the whole surface is filled with the key colour before the PNG is
  // drawn over it. Fully transparent pixels then keep exactly that colour and disappear. Partly
  // transparent ones are blended with it, no longer match it, and stay visible with a tint of the
  // key.
  c.Brush() = {ATransparentColor, bsSolid};
  c.FillRect(Bounds(0, 0, Width(), Height()));
  c.Draw(0, 0, *this);
  c.Brush() = LBrosse;
  ABitmap.SetTransparent(true);
  ABitmap.SetTransparentColor(ATransparentColor);
}

// ---------------------------------------------------------------------------

struct TIcon::TImpl {
  QImage Image;
};

const TClasseGraphique& TIcon::ClasseStatique() {
  static const TClasseGraphique LClasse{u"TIcon", &Creer<TIcon>};
  return LClasse;
}

TIcon::TIcon() : FImpl(std::make_unique<TImpl>()) {}
TIcon::~TIcon() = default;

int32_t TIcon::Width() const {
  return FImpl->Image.width();
}

int32_t TIcon::Height() const {
  return FImpl->Image.height();
}

void TIcon::SetSize(int32_t AWidth, int32_t AHeight) {
  FImpl->Image = Retaillee(FImpl->Image, AWidth, AHeight, 0);
}

void TIcon::Assign(const TGraphic& ASource) {
  if (&ASource != this) FImpl->Image = En32Bits(ASource.ImagePourDessin());
}

void TIcon::LireOctets(const uint8_t* AOctets, size_t ATaille) {
  // The toolkit's icon reader, its size checked against the caps first.
  QByteArray LOctets =
      QByteArray::fromRawData(reinterpret_cast<const char*>(AOctets), qsizetype(ATaille));
  // fromRawData does not copy, so AOctets must stay valid until the read below is finished.
  QBuffer LTampon(&LOctets);
  LTampon.open(QIODevice::ReadOnly);
  QImageReader LLecteur(&LTampon, "ICO");
  // Asked before read(), so that an icon beyond the limits is refused without decoding its pixels.
  // An unreadable header gives an invalid size and ends in the same exception.
  const QSize LTaille = LLecteur.size();
  const TypeLimitesImage LLimites = LimitesImageParDefaut();
  if (!LTaille.isValid() || LTaille.width() > LLimites.LargeurMax ||
      LTaille.height() > LLimites.HauteurMax)
    throw EImageInvalide(u"Icône illisible");
  const QImage LImage = LLecteur.read();
  if (LImage.isNull()) throw EImageInvalide(u"Icône illisible");
  FImpl->Image = En32Bits(LImage);
}

QImage TIcon::ImagePourDessin() const {
  return FImpl->Image;
}

// ---------------------------------------------------------------------------

struct TJPEGImage::TImpl {
  QImage Image;
};

const TClasseGraphique& TJPEGImage::ClasseStatique() {
  static const TClasseGraphique LClasse{u"TJPEGImage", &Creer<TJPEGImage>};
  return LClasse;
}

TJPEGImage::TJPEGImage() : FImpl(std::make_unique<TImpl>()) {}
TJPEGImage::~TJPEGImage() = default;

int32_t TJPEGImage::Width() const {
  return FImpl->Image.width();
}

int32_t TJPEGImage::Height() const {
  return FImpl->Image.height();
}

void TJPEGImage::SetSize(int32_t AWidth, int32_t AHeight) {
  FImpl->Image = Retaillee(FImpl->Image, AWidth, AHeight, 0xFFFFFFFF);
}

void TJPEGImage::Assign(const TGraphic& ASource) {
  // This class keeps no transparency, so the source is flattened on white.
  if (&ASource != this) FImpl->Image = SurFondBlanc(ASource);
}

void TJPEGImage::LireOctets(const uint8_t* AOctets, size_t ATaille) {
  const TImageRVB LLue = DecoderJPEG(AOctets, ATaille);
  QImage i = NouvelleImage(LLue.Largeur, LLue.Hauteur, 0xFFFFFFFF);
  const uint8_t* s = LLue.Pixels.data();
  for (int y = 0; y < LLue.Hauteur; ++y) {
    auto* LLigne = reinterpret_cast<QRgb*>(i.scanLine(y));
    // The source has 3 bytes a pixel with no gap between rows, so s runs on from one row to the
    // next. qRgb sets the alpha to opaque.
    for (int x = 0; x < LLue.Largeur; ++x, s += 3) LLigne[x] = qRgb(s[0], s[1], s[2]);
  }
  FImpl->Image = std::move(i);
}

QImage TJPEGImage::ImagePourDessin() const {
  return FImpl->Image;
}

// ---------------------------------------------------------------------------

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* AGraphique) {
  // Passing the picture's own graphic changes nothing. Any other is cloned, so the caller keeps
  // its object; null empties the picture.
  if (AGraphique == FGraphic.get()) return;
  FGraphic = AGraphique ? AGraphique->Cloner() : nullptr;
}

void TPicture::Prendre(std::unique_ptr<TGraphic> AGraphique) {
  // Takes the object itself, without a copy. The previous graphic is destroyed, and a reference
  // obtained from Bitmap() dies with it.
  FGraphic = std::move(AGraphique);
}

TBitmap& TPicture::Bitmap() {
  if (auto* b = dynamic_cast<TBitmap*>(FGraphic.get())) return *b;
  // Asking for a bitmap changes what the picture holds: another graphic is converted and
  // destroyed, and an empty picture receives a 0 x 0 bitmap. Later calls return that same object
  // until the graphic is replaced.
  auto LBitmap = std::make_unique<TBitmap>();
  if (FGraphic) LBitmap->Assign(*FGraphic);
  // Taken before the move, which leaves LBitmap null.
  TBitmap& r = *LBitmap;
  FGraphic = std::move(LBitmap);
  return r;
}

}  // namespace tessaron
