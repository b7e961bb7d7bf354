// Rounded group boxes: a container whose title sits in the top-left corner
// over a thin frame, and whose content greys out with it. The box paints its
// title band and frame itself; its contents margins are the border width
// around and the title band (the height of "W" in its font) on top, and its
// children are placed by Align and Anchors in that client area. The skinned
// box takes its frame colour and font from the skin. Main thread only.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/formes/CvArrondi.h"
#include "console/controls/formes/CvTransmetteurActivation.h"
#include "console/controls/saisies/CvCheckBox.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {

class TBitmap;

class TCvCustomGroupBox : public QWidget,
                          public TConteneurAligne,
                          public TComposantConstruit,
                          public TComposantInterfacable,
                          public TArrondissableParDelegation,
                          public ITransmetteurActivable,
                          public TEchelonnable {
 public:
  // BorderWidth 10, "Arial" 8 black, the parent's colour, disabled title
  // CouleurMoyen1 of "Souris"; the frame: border 1 in that same colour,
  // radius 8, corners akBasGauche, akHautDroit, akBasDroit (the title's
  // corner stays square), both taken from the parent.
  explicit TCvCustomGroupBox(QWidget* AParent = nullptr);
  ~TCvCustomGroupBox() override;

  // True: enabling or disabling the box sets the own flag of every
  // descendant too; false: only the box's (its content still looks
  // disabled while it is, the toolkit's rule).
  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }
  void SetEnabled(bool AValeur) { setEnabled(AValeur); }

  int32_t BorderWidth() const { return FBorderWidth; }
  // At least the frame's border width + its radius x 0.3 rounded half to
  // even (3 with the defaults).
  void SetBorderWidth(int32_t AValeur);

  const UString& Caption() const { return FCaption; }
  virtual void SetCaption(UStringView ACaption);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& AFont);
  // The fill; setting it stops taking the parent's background.
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValeur);
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode AValeur);
  TColor CouleurTitreDesactive() const { return FCouleurTitreDesactive; }
  void SetCouleurTitreDesactive(TColor AValeur);

  // The height of "W" in the box's font: the title band.
  int32_t HauteurTitre() const;
  // Whether the children are placed in the true client area (from the
  // first showing on); before, they are given the box's whole size from the
  // client area's corner, as the platform's box does before its window
  // exists.
  bool Arrangement() const { return FArrangement; }

  // ITransmetteurActivable.
  TNotifyEvent GetSurActivation() override;
  void SetSurActivation(TNotifyEvent AValeur) override;
  void MAJActivationDesDescandants(bool AActivation) override;

  void AdjustClientRect(TRect& ARect) override;
  void ChangerEchelle(int32_t AM, int32_t AD) override;
  // Draws the box at its size on ABitmap (sized to it): background, frame
  // from the middle of the title down, the caption opaque over the frame.
  void PeindreDans(TBitmap& ABitmap);

  // The region of the last painting's frame (absent before the first).
  const TRegionArrondi& RegionFenetre() const { return FRegionFenetre; }

 protected:
  // The client top's extra offset below the title band (the check-box
  // group box's taller title).
  virtual int32_t SupplementTitre() const { return 0; }
  // The title's place, where the frame line is hidden (the caption's
  // rectangle; empty without caption).
  virtual TRect RectTitre();
  // Before each painting (skinned boxes take their skin here).
  virtual void AvantPeinture() {}
  // After a change of the box's font, of its reading order.
  virtual void PoliceChangee() {}
  virtual void BiDiModeChange() {}
  // The text of the title is drawn right to left.
  bool DroiteAGauche() const;
  // The margins and the children's places, after a change of border,
  // font or title.
  void MAJMarges();

  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  std::unique_ptr<TCvTransmetteurActivation> FTransmetteur;
  TRegionArrondi FRegionFenetre;
  bool FGestionActivation = true;
  bool FActifPropre = true;  // the box's own flag, as last seen
  bool FArrangement = false;
  bool FParentColor = true;
  int32_t FBorderWidth = 0;
  TColor FCouleurTitreDesactive;
  TColor FColor = clBtnFace;
  TBiDiMode FBiDiMode = bdLeftToRight;
  UString FCaption;
  TFont FFont;
};

class TCvGroupBox : public TCvCustomGroupBox {
 public:
  using TCvCustomGroupBox::TCvCustomGroupBox;
};

// The skinned box: at each skin data applied, the frame's enabled colour
// CouleurMoyen1 of the skin's set and, with UseSkinFont, the skin's font 4.
// It takes its skin from its parent chain at its first painting.
class TCvSkinGroupBox : public TCvCustomGroupBox, public virtual ISkinnable {
 public:
  explicit TCvSkinGroupBox(QWidget* AParent = nullptr);
  ~TCvSkinGroupBox() override;

  TCvbsSkinData* GetCvSkinData() override { return FCvSkinInformations.GetCvSkinData(); }
  void SetCvSkinData(TCvbsSkinData* ASkinData) override {
    FCvSkinInformations.SetCvSkinData(ASkinData);
  }
  bool IsInitialized() override { return FCvSkinInformations.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override {
    return FCvSkinInformations.GetOnInitialiseSkinData();
  }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {
    FCvSkinInformations.SetOnInitialiseSkinData(std::move(AEvent));
  }
  bool GetUseSkinFont() override { return FCvSkinInformations.GetUseSkinFont(); }
  void SetUseSkinFont(bool AValeur) override { FCvSkinInformations.SetUseSkinFont(AValeur); }
  void ResetSkinData(bool ATraiteControleFils) override {
    FCvSkinInformations.ResetSkinData(ATraiteControleFils);
  }
  TCvCustomSkinnable& CvSkinInformations() { return FCvSkinInformations; }

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void AvantPeinture() override;
  // A new parent gives its skin at once (outside loading).
  bool event(QEvent* AEvenement) override;

 private:
  void InitSkinData(TCvbsSkinData* ASkinData);

  TCvCustomSkinnable FCvSkinInformations;
};

}  // namespace tessaron
