// Bullet titles heading a section of a page: a bullet picture, the caption,
// an optional second picture, then a rule running to the right edge, drawn
// on a bitmap and copied in one piece. The skinned title takes its bullet
// from the skin's element "puce" (an 8 x 8 disc without it), its colours
// and, with UseSkinFont, the skin's font 2. Main thread only.
#pragma once

#include <memory>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/saisies/CvLabel.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {

class TCvCustomPuceTitre : public TCustomLabel {
 public:
  // AutoSize off, VertAutoSize, "Arial" 8 black, rule 1 pixel thick in
  // CouleurMoyen1 of "Souris", no bullet picture.
  explicit TCvCustomPuceTitre(QWidget* AParent = nullptr);
  ~TCvCustomPuceTitre() override;

  // True: the height follows the tallest of the text, the bullet and the
  // second picture, plus 3, at each painting.
  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  int32_t LargeurTrait() const { return FLargeurTrait; }
  // 0: no rule.
  void SetLargeurTrait(int32_t AValeur);
  TColor CouleurTrait() const { return FCouleurTrait; }
  void SetCouleurTrait(TColor AValeur);
  // The bullet picture; SetPicture repaints.
  TPicture& Picture() { return FPicture; }
  void SetPicture(const TGraphic* AGraphique);
  // Drawn after the caption; not owned, nil for none.
  const TGraphic* SecondeImage() const { return FSecondeImage; }
  void SetSecondeImage(const TGraphic* AGraphique);

  // The bullet's size and graphic (the picture's here).
  virtual int32_t LargeurPuce();
  virtual int32_t HauteurPuce();
  virtual const TGraphic* GraphiquePuce();

  void PeindreDans(TBitmap& ABitmap) override;

 private:
  bool FVertAutoSize = true;
  TColor FCouleurTrait;
  int32_t FLargeurTrait = 1;
  TPicture FPicture;
  const TGraphic* FSecondeImage = nullptr;
};

class TCvPuceTitre : public TCvCustomPuceTitre {
 public:
  using TCvCustomPuceTitre::TCvCustomPuceTitre;
};

class TCvSkinPuceTitre : public TCvCustomPuceTitre,
                         public TSkinnableParDelegation<TCvCustomSkinnable> {
 public:
  explicit TCvSkinPuceTitre(QWidget* AParent = nullptr);
  ~TCvSkinPuceTitre() override;

  // 8 x 8 without the skin element, else its rectangle's size.
  int32_t LargeurPuce() override;
  int32_t HauteurPuce() override;
  // Made again at each call into Picture: the element's rectangle of the
  // skin picture (transparent on its colour when it has one), or a disc in
  // CouleurMoyen1 of "Souris" on a transparent fuchsia square.
  const TGraphic* GraphiquePuce() override;
  void PeindreDans(TBitmap& ABitmap) override;

  // Whether the skin element was found.
  bool ElementTrouve() const { return FIndexElement >= 0; }

 protected:
  // Looks the element up, then the set's CouleurLight as colour, its
  // CouleurMoyen1 for the rule and, with UseSkinFont, the skin's font 2.
  virtual void InitSkinData(TCvbsSkinData* ASkinData);

 private:
  // The element "puce" of the skin data while not found yet.
  void ChercherElement();

  int32_t FIndexElement = -1;
  const TImage32* FImageElement = nullptr;  // the skin's picture
  TRect FRectElement;
  bool FAvecCouleurTransparente = false;
  TColor FCouleurTransparente = 0;
};

}  // namespace tessaron
