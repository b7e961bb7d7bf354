// The console's skin read without any toolkit: the wrapper of the resource
// "SKIN_COMMUN" (version, length of the zlib stream, the stream), then the
// stored skin it inflates to (version, three absent form pictures, the active
// pictures as complete bitmap files, the INI text that describes the
// controls). TModeleSkin holds what a painter needs: the pictures by name, the
// INI text's sections and keys, and each control's looks, anchors, client
// rectangle and fonts. Every length and count is checked against the bytes
// left before anything is allocated; a damaged skin raises EReadError and
// nothing of it is kept. Any thread (no toolkit, no process-wide state).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "console/controls/modeles/Image32.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

// The console's skin among the named resources.
inline constexpr char16_t KNomRessourceSkinCommun[] = u"SKIN_COMMUN";
// The version of the wrapper and of the stored skin that are read.
inline constexpr uint32_t KVersionEnveloppeSkin = 3;
inline constexpr uint32_t KVersionFluxSkin = 3;
// Caps on what a skin may hold: the inflated stream, the pictures and their
// size. The console's own skin stays far below them.
inline constexpr size_t KTailleMaxFluxSkin = 8u << 20;
inline constexpr uint32_t KNombreMaxImagesSkin = 64;
inline constexpr int32_t KCoteMaxImageSkin = 4096;
inline constexpr int64_t KPixelsMaxImageSkin = 4 * 1024 * 1024;
// Caps on the INI text, so that no lookup grows with a damaged text's size.
inline constexpr size_t KNombreMaxSectionsSkin = 1024;
inline constexpr size_t KNombreMaxClesSectionSkin = 256;

// A rectangle of a skin picture, right and bottom excluded (0,0,0,0: absent).
struct TRectSkin {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Largeur() const { return Right - Left; }
  int32_t Hauteur() const { return Bottom - Top; }
  bool Vide() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TRectSkin&) const = default;
};

struct TPointSkin {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPointSkin&) const = default;
};

// One active picture: its file name as [PICTURES] gives it ("controls.bmp")
// and its pixels; a 32-bit bitmap keeps its fourth byte, other depths give 0.
struct TImageSkin {
  UString Nom;
  TImage32 Image;
};

// The INI text: sections and keys in the order of the text; names compare
// without regard to ASCII case, and the first of two equal keys wins.
struct TCleIniSkin {
  UString Nom;
  UString Valeur;
};
struct TSectionIniSkin {
  UString Nom;
  std::vector<TCleIniSkin> Cles;

  // The value of the key, nil when the section has none.
  const UString* Valeur(UStringView ACle) const;
};

// The four looks of a control, in the order of their rectangles.
enum TypeAspectSkin : uint8_t { asNormal, asActif, asEnfonce, asDesactive };
inline constexpr size_t KNombreAspectsSkin = 4;

// The anchor points of a look: what stays fixed when the look is stretched.
enum TypeAncrageSkin : uint8_t { anHautGauche, anHautDroite, anBasGauche, anBasDroite };

struct TPoliceSkin {
  UString Nom = u"Arial";
  int32_t Hauteur = -11;  // negative: the character height in pixels
  TFontStyles Style;
};

// One section of [SKINCONTROLS].
struct TControleSkin {
  UString Nom;             // the section: "button", "vscrollbar"...
  UString Genre;           // its kind: "button", "edit", "scrollbar", "updown"...
  int32_t IndexImage = 0;  // into TModeleSkin::Images, checked
  // skinrect, activeskinrect, downskinrect, disabledskinrect, each inside the
  // picture or absent.
  std::array<TRectSkin, KNombreAspectsSkin> Aspects{};
  std::array<TPointSkin, 4> Ancrages{};  // relative to a look
  TRectSkin RectClient;                  // relative to a look
  TPoliceSkin Police;
  std::array<TColor, KNombreAspectsSkin> CouleursPolice{};  // by look
  bool MontrerFocus = false;
  // The colour drawn as transparent in this control's parts (thumbs, the
  // gauge's progress), when the section gives one.
  bool AvecCouleurTransparente = false;
  TColor CouleurTransparente = 0;
  // The section's other picture rectangles (keys ending in "rect": a
  // thumb, arrow buttons, a gauge's progress), each inside the picture.
  std::vector<std::pair<UString, TRectSkin>> AutresRects;
  size_t IndexSection = 0;  // into TModeleSkin::Sections, for further keys

  // The rectangle of that key among AutresRects, nil when absent.
  const TRectSkin* Rect(UStringView ACle) const;
};

struct TModeleSkin {
  uint32_t VersionEnveloppe = 0;
  uint32_t VersionFlux = 0;
  // The form picture, the inactive form picture and the mask picture: empty
  // when the stored skin says they are absent, as the console's does.
  std::array<TImage32, 3> ImagesFenetre;
  UString NomSkin;                 // [VERSION] skinname
  std::vector<TImageSkin> Images;  // the active pictures, in order
  std::vector<TSectionIniSkin> Sections;
  std::vector<TControleSkin> Controles;  // in [SKINCONTROLS]'s order
  int32_t LargeurBordFenetre = 0;        // [FORMINFO]
  TPoliceSkin PoliceBulle;               // [HINTWINDOW]

  // Nil when there is none of that name (ASCII case ignored).
  const TSectionIniSkin* Section(UStringView ANom) const;
  const UString* Valeur(UStringView ASection, UStringView ACle) const;
  const TControleSkin* Controle(UStringView ANom) const;
  const TImageSkin* Image(UStringView ANom) const;
};

// The skin of the resource "SKIN_COMMUN" (the wrapper, then the stored skin).
// EReadError, with nothing kept, for bytes that are not such a skin or hold
// more than the caps above.
TModeleSkin LireSkinCommun(const uint8_t* AOctets, size_t ATaille);

// The stored skin alone, as the wrapper's stream inflates to. EReadError as
// above.
TModeleSkin LireFluxSkin(const uint8_t* AOctets, size_t ATaille);

}  // namespace tessaron
