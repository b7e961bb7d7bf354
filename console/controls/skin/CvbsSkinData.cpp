/*
 * Keeps a skin's pictures, named images and fonts, and moves the pictures from one colour set to
 * another. The first set with colours freezes reference copies; a later set starts by restoring
 * the pictures from these, then one recolouring engine, loaded with the colour pairs, runs over
 * the pixels in place. Copies and live images are matched by index when a set changes, so both
 * lists must grow in the same order. The recolouring methods return false at the first bitmap that
 * fails and leave the rest untouched.
 */
#include "console/controls/skin/CvbsSkinData.h"

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/BitmapChangeColor.h"
#include "console/controls/modeles/Couleurs.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_IndicePoliceHorsLimites, u"Indice de liste hors limites (%d)");

// The seven fonts by position: all "Arial" 8; 3 bold white (title panels'
// title), 5 bold black (their second text), 6 bold in the default text
// colour (dialogs' title panels), the others regular black.
std::unique_ptr<TFont> PoliceInitiale(int32_t APosition) {
  auto LPolice = std::make_unique<TFont>();
  LPolice->Name = u"Arial";
  LPolice->SetSize(8);
  LPolice->Color = clBlack;
  if (APosition == 3 || APosition == 5 || APosition == 6) LPolice->Style.Inclure(fsBold);
  if (APosition == 3) LPolice->Color = clWhite;
  if (APosition == 6) LPolice->Color = clWindowText;
  return LPolice;
}
constexpr int32_t KNombrePolicesInitiales = 7;

// The transparency is set after Assign, so the copy ends with the source's flag and colour
// whatever Assign does to them.
std::unique_ptr<TBitmap> CopieBitmap(const TBitmap& ASource) {
  auto LCopie = std::make_unique<TBitmap>();
  LCopie->Assign(ASource);
  LCopie->SetTransparent(ASource.Transparent());
  LCopie->SetTransparentColor(ASource.TransparentColor());
  return LCopie;
}

// The name is put in capitals first, and the text may stand anywhere in it, not just at the start:
// "btn_mask2" is ignored, and so is "foci_a", because "FOCI_A" holds "CI_".
bool EstNomIgnore(UStringView ANom) {
  const UString LMajuscules = MajusculesLocale(ANom);
  return LMajuscules.find(u"MASK") != UString::npos || LMajuscules.find(u"CI_") != UString::npos;
}

bool MemeNom(UStringView A, UStringView B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE) == 0;
}

}  // namespace

TCvbsSkinData::TCvbsSkinData() {
  for (int32_t i = 0; i < KNombrePolicesInitiales; ++i) FPolices.push_back(PoliceInitiale(i));
}

// Defined here and not in the header, where TBitmap and TFont are only declared: the unique_ptr
// members need the complete types to delete them.
TCvbsSkinData::~TCvbsSkinData() = default;

void TCvbsSkinData::LireSkinCompresse(const uint8_t* AOctets, size_t ATaille) {
  // The reading ends before the assignment starts, so an exception from it leaves the old model in
  // place.
  FModele = LireSkinCommun(AOctets, ATaille);
}

TFont& TCvbsSkinData::GetPolice(int32_t APosition) {
  if (APosition < 0 || APosition > NombrePolices())
    throw EListError(Format(RS_IndicePoliceHorsLimites, {APosition}));
  // The position just past the end adds a font: with seven fonts, 7 appends and returns the new
  // one, while 8 and -1 raise the error. The fonts are held by pointer, so references given out
  // earlier stay valid when the vector grows.
  if (APosition == NombrePolices()) {
    auto LPolice = std::make_unique<TFont>();
    FPolices.push_back(std::move(LPolice));
  }
  return *FPolices[static_cast<size_t>(APosition)];
}

// Both lists are emptied first, so a second call replaces the copies instead of adding to them.
// The order of the live lists is kept, as the restoring in SetSkinJeuxCouleurs goes by index.
void TCvbsSkinData::FaireCopiesReference() {
  FCopiesImages.clear();
  for (const TImageSkin& LImage : FModele.Images) FCopiesImages.push_back(LImage.Image);
  FCopiesImagesNommees.clear();
  for (const TImageNommee& LImage : FImagesNommees)
    FCopiesImagesNommees.push_back({LImage.Nom, CopieBitmap(*LImage.Image)});
  FAvecCopiesReference = true;
}

void TCvbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  // The test is on the set held, not on AJeu: while the held set has no colours, the next one
  // given becomes the reference.
  if (FSkinJeuxCouleurs.SansCouleurs()) {
    FSkinJeuxCouleurs = AJeu;
    FJeuReference = AJeu;
    FaireCopiesReference();
    return;
  }
  FSkinJeuxCouleurs = FJeuReference;
  // The double bound restores only positions present in both lists; a picture without a copy keeps
  // its present pixels.
  for (size_t i = 0; i < FCopiesImages.size() && i < FModele.Images.size(); ++i)
    FModele.Images[i].Image = FCopiesImages[i];
  for (size_t i = 0; i < FCopiesImagesNommees.size() && i < FImagesNommees.size(); ++i) {
    FImagesNommees[i].Nom = FCopiesImagesNommees[i].Nom;
    // Assigned into the existing bitmap, not swapped for a new one, so pointers obtained from
    // GetImage stay good.
    FImagesNommees[i].Image->Assign(*FCopiesImagesNommees[i].Image);
  }
  // The target is passed explicitly because FSkinJeuxCouleurs holds the reference set at this
  // point; it takes the new set only afterwards.
  ChangerCouleursImagesSkin(FJeuReference, false, &AJeu);
  FSkinJeuxCouleurs = AJeu;
}

bool TCvbsSkinData::ChangerImage(TBitmapChangeColor& AMoteur, TBitmap& ABitmap) {
  // An empty bitmap counts as a failure, so in a list it also stops the pass for the bitmaps after
  // it.
  if (ABitmap.Empty()) return false;
  return AMoteur.ChangeImage(ABitmap.Pixels(), ABitmap.Width(), ABitmap.Height());
}

bool TCvbsSkinData::ChangerCouleursImages(TBitmap& ABitmap, const TJeuxCouleurs& AJeuSource,
                                          bool AChangeSeulementCouleursDuJeu,
                                          const TJeuxCouleurs* AJeuCible) {
  TBitmap* LBitmaps[] = {&ABitmap};
  return ChangerCouleursImages(LBitmaps, AJeuSource, AChangeSeulementCouleursDuJeu, AJeuCible);
}

namespace {
void PreparerMoteur(TBitmapChangeColor& AMoteur, const TJeuxCouleurs& AJeuSource,
                    bool AChangeSeulementCouleursDuJeu, const TJeuxCouleurs& AJeuCible) {
  PreparerRecoloration(AMoteur, AJeuSource, AJeuCible);
  AMoteur.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulementCouleursDuJeu);
}
}  // namespace

bool TCvbsSkinData::ChangerCouleursImages(std::span<TBitmap* const> ABitmaps,
                                          const TJeuxCouleurs& AJeuSource,
                                          bool AChangeSeulementCouleursDuJeu,
                                          const TJeuxCouleurs* AJeuCible) {
  TBitmapChangeColor LMoteur;
  PreparerMoteur(LMoteur, AJeuSource, AChangeSeulementCouleursDuJeu,
                 AJeuCible ? *AJeuCible : FSkinJeuxCouleurs);
  for (TBitmap* LBitmap : ABitmaps)
    if (!ChangerImage(LMoteur, *LBitmap)) return false;
  return true;
}

bool TCvbsSkinData::ChangerCouleursImagesSkin(const TJeuxCouleurs& AJeuSource,
                                              bool AChangeSeulementCouleursDuJeu,
                                              const TJeuxCouleurs* AJeuCible) {
  TBitmapChangeColor LMoteur;
  PreparerMoteur(LMoteur, AJeuSource, AChangeSeulementCouleursDuJeu,
                 AJeuCible ? *AJeuCible : FSkinJeuxCouleurs);
  // The name filter applies to these pictures only; the named images below are recoloured whatever
  // their names.
  for (TImageSkin& LImage : FModele.Images) {
    if (EstNomIgnore(LImage.Nom)) continue;
    if (!LMoteur.ChangeImage(LImage.Image)) return false;
  }
  for (TImageNommee& LImage : FImagesNommees)
    if (!ChangerImage(LMoteur, *LImage.Image)) return false;
  return true;
}

bool TCvbsSkinData::ChangerCouleur(TBitmap& ABitmap, TColor ACouleurSource,
                                   bool AChangeSeulementCouleursDuJeu, TColor ACouleurCible) {
  TBitmap* LBitmaps[] = {&ABitmap};
  return ChangerCouleur(LBitmaps, ACouleurSource, AChangeSeulementCouleursDuJeu, ACouleurCible);
}

bool TCvbsSkinData::ChangerCouleur(std::span<TBitmap* const> ABitmaps, TColor ACouleurSource,
                                   bool AChangeSeulementCouleursDuJeu, TColor ACouleurCible) {
  TBitmapChangeColor LMoteur;
  LMoteur.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulementCouleursDuJeu);
  LMoteur.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurCible);
  for (TBitmap* LBitmap : ABitmaps)
    if (!ChangerImage(LMoteur, *LBitmap)) return false;
  return true;
}

// The order matters: transparency first, so the reference copy carries it; then the copy, while
// the pixels are still as drawn; recolouring last. Image and copy are each appended at the end,
// which keeps their indexes equal. Before the first set no copy is made here, as
// FaireCopiesReference will take the image in.
void TCvbsSkinData::AjouterImage(std::unique_ptr<TBitmap> ABitmap, UStringView ANom,
                                 const TJeuxCouleurs* AJeuDessin, bool ARecolorer) {
  ABitmap->SetTransparent(true);
  ABitmap->SetTransparentColor(clFuchsia);
  if (FAvecCopiesReference) FCopiesImagesNommees.push_back({UString(ANom), CopieBitmap(*ABitmap)});
  if (ARecolorer)
    ChangerCouleursImages(*ABitmap, AJeuDessin ? *AJeuDessin : JeuCouleursOlive(), false);
  FImagesNommees.push_back({UString(ANom), std::move(ABitmap)});
}

TBitmap* TCvbsSkinData::GetImage(UStringView ANom) const {
  for (const TImageNommee& LImage : FImagesNommees)
    if (MemeNom(LImage.Nom, ANom)) return LImage.Image.get();
  return nullptr;
}

void TCvbsSkinData::RechargerImages() {
  std::vector<UString> LNoms;
  for (const TImageNommee& LImage : FImagesNommees) LNoms.push_back(LImage.Nom);
  const TJeuxCouleurs LOlive = JeuCouleursOlive();
  for (const UString& LNom : LNoms) {
    std::unique_ptr<TBitmap> LCharge = ChargerGraphique<TBitmap>(LNom);
    LCharge->SetTransparent(true);
    LCharge->SetTransparentColor(clFuchsia);
    for (TImageNommee& LCopie : FCopiesImagesNommees)
      if (MemeNom(LCopie.Nom, LNom)) {
        // The copy takes the pixels as loaded, before the recolouring below, so the next change of
        // set starts from the new drawing.
        LCopie.Image->Assign(*LCharge);
        break;
      }
    // Not nil here, since the name was read from this same list. Filling the bitmap in place keeps
    // pointers held by callers valid.
    TBitmap* LImage = GetImage(LNom);
    LImage->Assign(*LCharge);
    // Without a set in force there is nothing to recolour to.
    if (!FSkinJeuxCouleurs.SansCouleurs()) ChangerCouleursImages(*LImage, LOlive, false);
  }
}

}  // namespace tessaron
