// The endless gauge: a rounded bar across which a group of NbImage squares,
// or of copies of a small picture, slides from left to right again and
// again while the gauge runs. The animation is a 10 ms timer of the main
// thread, one pixel a step, drawn on a picture of the bar's inside that the
// gauge's painting shows: it moves only while the event loop runs. A stopped
// gauge shows a still bar. Main thread only.
#pragma once

#include <QWidget>
#include <memory>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvArrondi.h"
#include "console/controls/skin/CvSkinnable.h"
#include "foundation/serialisation/TypesGraphiques.h"

class QTimer;

namespace tessaron {

class TCvGaugeInfinie : public QWidget,
                        public TComposantInterfacable,
                        public TArrondissableParDelegation {
 public:
  // 100 x 17, stopped, radius 2 on four corners without border, red squares
  // on white, three of them; the picture "ImageJaugeInfinie" when the
  // program or its language module has it.
  explicit TCvGaugeInfinie(QWidget* AParent = nullptr);
  ~TCvGaugeInfinie() override;

  // Runs the animation: squares Height - 4 pixels high and wide, one step
  // every 10 ms from Position.
  void Demarrer();
  // Stops it: Position 2, the still bar repainted.
  void Arreter();
  bool EnMarche() const;
  // One step of the animation (the timer's tick; tests call it).
  void PasAnimation();

  // The x of the group's first element, in the coordinates of the bar's
  // inside; 2 - 2 x NbImage at creation.
  int32_t Position() const { return FPosition; }
  int32_t HauteurCarre() const { return FHauteurCarre; }
  int32_t LargeurCarre() const { return FLargeurCarre; }

  // The animation follows the gauge's showing.
  bool StartAuto() const { return FStartAuto; }
  void SetStartAuto(bool AValeur) { FStartAuto = AValeur; }
  TColor Couleur() const { return FCouleur; }
  // Recolours the picture when ChangeCouleurPicture.
  void SetCouleur(TColor AValeur);
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor AValeur);
  int32_t NbImage() const { return FNbImage; }
  // Rebuilds the strip (at least 1).
  void SetNbImage(int32_t AValeur);
  bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool AValeur);
  TColor TransparentColor() const;

  // The picture on a background of the transparent colour; empty for
  // squares.
  const TBitmap& Picture() const { return *FPicture; }
  // A copy of AGraphique (nil or empty: no picture); the gauge's height
  // becomes the picture's + 4 and the strip is rebuilt.
  void SetPicture(const TGraphic* AGraphique);
  // NbImage copies of the picture 2 pixels apart; nil without a picture.
  const TBitmap* Strip() const { return FStrip.get(); }

  // The gauge as it paints: the still bar, and the last step's picture at
  // (2, 2) while it runs.
  void PeindreDans(TBitmap& ABitmap);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;

 private:
  void PictureChange();
  void ReconstruireStrip();
  void Recolorer();
  void SuivreAffichage();

  QTimer* FTimer;
  bool FStartAuto = false;
  TColor FCouleur;
  TColor FCouleurFond;
  int32_t FNbImage = 3;
  bool FChangeCouleurPicture = false;
  std::unique_ptr<TBitmap> FPicture;
  std::unique_ptr<TBitmap> FStrip;
  // The bar's inside drawn by the last step; empty while stopped.
  std::unique_ptr<TBitmap> FImageAnimation;
  int32_t FPosition;
  int32_t FHauteurCarre = 0;
  int32_t FLargeurCarre = 0;
};

}  // namespace tessaron
