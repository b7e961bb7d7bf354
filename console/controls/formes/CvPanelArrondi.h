// The rounded panel: a container with a caption whose outline (radius,
// corners, border) is its TCvCustomArrondi, taken from and passed to the
// rounded controls around it. TCvPanelArrondi is the panel the console's
// list grid and memo stand on. Main thread only.
#pragma once

#include <QWidget>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/formes/CvArrondi.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {

class TCvCustomPanelArrondi : public QWidget,
                              public TConteneurAligne,
                              public TComposantConstruit,
                              public TComposantInterfacable,
                              public TArrondissableParDelegation,
                              public TEchelonnable {
 public:
  // The font scaled with the panel.
  void ChangerEchelle(int32_t AM, int32_t AD) override;
  // No bevel, "Arial" 8 black, the parent's colour; through the interface:
  // radius 8, corners akBasGauche, akHautDroit, akBasDroit taken from the
  // parent, no border, border width 1, region to compute.
  explicit TCvCustomPanelArrondi(QWidget* AParent = nullptr);
  ~TCvCustomPanelArrondi() override;

  const UString& Caption() const { return FCaption; }
  void SetCaption(UStringView ACaption);
  TFont& Font() { return FFont; }
  // The fill; setting it stops taking the parent's colour.
  TColor Color() const { return FColor; }
  void SetColor(TColor AColor);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValeur);
  // The margin inside the panel that aligned children keep (0 at first).
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t AValeur);
  void AdjustClientRect(TRect& ARect) override;

  // The region installed at the last paint (absent before the first).
  const TRegionArrondi& RegionFenetre() const { return FRegionFenetre; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  // Before the panel's own painting (the skinned panel takes its skin here).
  virtual void AvantPeinture() {}

 private:
  TRegionArrondi FRegionFenetre;
  UString FCaption;
  TFont FFont;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  int32_t FBorderWidth = 0;
};

// The published form of the panel (AutoSize, Color, Arrondi).
class TCvPanelArrondi : public TCvCustomPanelArrondi {
 public:
  using TCvCustomPanelArrondi::TCvCustomPanelArrondi;
};

}  // namespace tessaron
