// The console's skin data: the skin read from the stored skin (its active
// pictures by name and its control descriptions, TModeleSkin) plus a colour
// set, reference copies of its pictures, named images and seven fonts. Each
// time its colour set changes it restores its pictures and named images from
// the reference copies and recolours them from the set they were drawn in
// (the first set ever given) to the new one, so repeated changes never
// drift. Made and kept by the skin manager (ImplGestionSkin.h); controls
// hold it without owning it (CvSkinnable.h). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "console/controls/modeles/Image32.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/MoteurSkin.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

class TBitmap;
class TBitmapChangeColor;
class TFont;

// A picture kept under a name.
struct TImageNommee {
  UString Nom;
  std::unique_ptr<TBitmap> Image;
};

class TCvbsSkinData {
 public:
  // No skin read, no colour set, no named image; the seven fonts.
  TCvbsSkinData();
  virtual ~TCvbsSkinData();
  TCvbsSkinData(const TCvbsSkinData&) = delete;
  TCvbsSkinData& operator=(const TCvbsSkinData&) = delete;

  // Reads the skin resource's bytes (LireSkinCommun) in place of the skin
  // held. EReadError, the skin data unchanged, when they are not a skin.
  void LireSkinCompresse(const uint8_t* AOctets, size_t ATaille);
  // The skin read: the active pictures (Images, with their names) and the
  // control descriptions.
  const TModeleSkin& Modele() const { return FModele; }
  bool EnableSkinEffects() const { return FEnableSkinEffects; }
  void SetEnableSkinEffects(bool AValeur) { FEnableSkinEffects = AValeur; }

  // The colour set in force: all zero until the first is given.
  const TJeuxCouleurs& SkinJeuxCouleurs() const { return FSkinJeuxCouleurs; }
  // The first set (one without its seven recoloured colours all zero) is
  // taken as the set the pictures are drawn in: reference copies of the
  // pictures and named images are made, nothing is recoloured. Any later set
  // restores the pictures and named images from those copies and recolours
  // them from the reference set to AJeu.
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);
  // The set the pictures are drawn in (all zero until the first set).
  const TJeuxCouleurs& JeuReference() const { return FJeuReference; }

  // The font at APosition (0 to 6 as the constructor sets them; see the
  // source); a new default font is inserted there when there is none.
  // EListError for a position below 0 or beyond the end.
  TFont& GetPolice(int32_t APosition);
  int32_t NombrePolices() const { return static_cast<int32_t>(FPolices.size()); }

  // Recolours bitmaps from AJeuSource to AJeuCible (nil: the set in force)
  // through the seven pairs of the two sets; greys too when the target's
  // CouleurSombre is a grey. With AChangeSeulementCouleursDuJeu only the
  // seven colours change. True when every bitmap was recoloured; the first
  // failure stops the pass (bitmaps already changed stay changed).
  bool ChangerCouleursImages(TBitmap& ABitmap, const TJeuxCouleurs& AJeuSource,
                             bool AChangeSeulementCouleursDuJeu,
                             const TJeuxCouleurs* AJeuCible = nullptr);
  bool ChangerCouleursImages(std::span<TBitmap* const> ABitmaps, const TJeuxCouleurs& AJeuSource,
                             bool AChangeSeulementCouleursDuJeu,
                             const TJeuxCouleurs* AJeuCible = nullptr);
  // The skin's own pictures then its named images; active pictures whose
  // name holds "MASK" or "CI_" (any case) keep their colours.
  bool ChangerCouleursImagesSkin(const TJeuxCouleurs& AJeuSource,
                                 bool AChangeSeulementCouleursDuJeu,
                                 const TJeuxCouleurs* AJeuCible = nullptr);
  // The same with one pair of colours; greys are left alone. An empty list
  // gives true.
  bool ChangerCouleur(TBitmap& ABitmap, TColor ACouleurSource, bool AChangeSeulementCouleursDuJeu,
                      TColor ACouleurCible);
  bool ChangerCouleur(std::span<TBitmap* const> ABitmaps, TColor ACouleurSource,
                      bool AChangeSeulementCouleursDuJeu, TColor ACouleurCible);

  // Takes ABitmap under ANom, transparent on magenta. Once a set has been
  // given, its reference copy is made at once (otherwise at the first set);
  // with ARecolorer it is recoloured from AJeuDessin ("Olive" when nil) to
  // the set in force.
  void AjouterImage(std::unique_ptr<TBitmap> ABitmap, UStringView ANom,
                    const TJeuxCouleurs* AJeuDessin, bool ARecolorer);
  // The first named image of that name (case ignored), nil when none; the
  // skin data keeps it.
  TBitmap* GetImage(UStringView ANom) const;
  // Loads every named image again by its name (ChargerGraphique), into its
  // reference copy and into the image, recoloured from "Olive" to the set in
  // force.
  void RechargerImages();

  const std::vector<TImageNommee>& ImagesNommees() const { return FImagesNommees; }

 private:
  bool ChangerImage(TBitmapChangeColor& AMoteur, TBitmap& ABitmap);
  void FaireCopiesReference();

  TModeleSkin FModele;
  bool FEnableSkinEffects = true;
  TJeuxCouleurs FSkinJeuxCouleurs;
  TJeuxCouleurs FJeuReference;
  std::vector<TImage32> FCopiesImages;  // of FModele.Images, made at the first set
  std::vector<std::unique_ptr<TFont>> FPolices;
  std::vector<TImageNommee> FImagesNommees;
  std::vector<TImageNommee> FCopiesImagesNommees;
  bool FAvecCopiesReference = false;
};

}  // namespace tessaron
