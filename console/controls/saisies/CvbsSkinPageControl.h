// The console's page control for its multi-page forms: in its own mode
// (CvMode) the tabs are flat coloured blocks CvRayonCourbure apart, drawn on
// an off-screen band, and the page area is filled in the background colour
// and framed by a rounded border; colours come from the skin's colour set.
// When the tabs do not fit, a small panel holding a skinned up-down scrolls
// them. Pages are TCvbsSkinTabSheet. Main thread only.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvArrondi.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {

class TCvbsSkinPageControl;
class TCvbsSkinSpinEdit;

enum TbsTabPosition : uint8_t { bstpTop, bstpBottom, bstpLeft, bstpRight };

// The colour of a tab's block.
struct TEtatOnglet {
  bool Chaud = false;     // under the mouse
  bool Actif = false;     // the selected tab
  bool Focalise = false;  // the page control has the focus
};
// The block colour of a tab in state AEtat, with the skin's tab colour and
// border colour when AAvecSkin; ARectFocus tells whether the dotted focus
// rectangle follows.
TColor CouleurBlocOnglet(const TEtatOnglet& AEtat, bool AAvecSkin, TColor ACouleurOnglet,
                         TColor ACouleurBordure, bool* ARectFocus = nullptr);

// The tab text's colour and whether it is bold.
struct TTexteOnglet {
  TColor Couleur = clBlack;
  bool Gras = false;
};
// The skin's tab text colours and the disabled ones of the control.
struct TCouleursTexteOnglets {
  TColor Normal = clBlack;
  TColor Actif = clBlack;
  TColor Focalise = clBlack;
  TColor Chaud = clBlack;
  TColor DesactiveActif = clGray;
  TColor DesactiveAutres = clGray;
};
// In order of precedence: hot inactive on an enabled sheet; control or sheet
// disabled; inactive; active (focused or not). Without the skin font the text
// is bold in every case.
TTexteOnglet TexteOnglet(const TEtatOnglet& AEtat, bool AControleActive, bool AFeuilleActive,
                         bool AUseSkinFont, const TCouleursTexteOnglets& ACouleurs);

class TCvbsSkinTabSheet : public QWidget {
 public:
  // BorderWidth 5 (own setter), hidden, its parent's colour.
  explicit TCvbsSkinTabSheet(QWidget* AParent = nullptr);
  ~TCvbsSkinTabSheet() override;

  const UString& Caption() const { return FCaption; }
  void SetCaption(UStringView ACaption);
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool AValeur);
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t AValeur) { FImageIndex = AValeur; }
  int32_t BorderWidth() const { return FBorderWidth; }
  // The larger of AValeur and, inside a page control, its rounded border's
  // width plus round-half-even(radius × 0.3).
  void SetBorderWidth(int32_t AValeur);

  // The page control holding the sheet, nil when none.
  TCvbsSkinPageControl* PageControl() const;

 protected:
  void changeEvent(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  UString FCaption;
  bool FTabVisible = true;
  int32_t FImageIndex = -1;
  int32_t FBorderWidth = 0;
};

class TCvbsSkinPageControl : public QWidget,
                             public TPorteurSkinData,
                             public TSkinnableParDelegation<TCvBSCustomSkinnable>,
                             public TArrondissableParDelegation {
 public:
  // CvMode on, radius 2, background clBtnFace, rounded shape with corners
  // bottom-left, top-right and bottom-right, border on, width 2.
  explicit TCvbsSkinPageControl(QWidget* AParent = nullptr);
  ~TCvbsSkinPageControl() override;

  TCvbsSkinData* GetSkinData() const override { return FSkinData; }
  // Then the skin data change (fonts, tab height, scroller).
  void SetSkinData(TCvbsSkinData* ASkinData) override;
  // The skin handler: colours from the skin's colour set.
  virtual void AppliquerSkinData(TCvbsSkinData* ASkinData);
  // After the form's properties are read: the radius is forced back to 2.
  void Loaded();

  bool CvMode() const { return FCvMode; }
  void SetCvMode(bool AValeur);
  int32_t CvRayonCourbure() const { return FCvRayonCourbure; }
  void SetCvRayonCourbure(int32_t AValeur);

  TColor CouleurFond() const { return FCouleurFond; }
  TColor CouleurOnglet() const { return FCouleurOnglet; }
  TColor CouleurBordure() const { return FCouleurBordure; }
  TColor CouleurTexteDesactiveActif() const { return FTexteDesactiveActif; }
  TColor CouleurTexteDesactiveAutres() const { return FTexteDesactiveAutres; }

  TbsTabPosition TabPosition() const { return FTabPosition; }
  void SetTabPosition(TbsTabPosition AValeur);
  int32_t TabHeight() const { return FTabHeight; }
  void SetTabHeight(int32_t AValeur);
  int32_t DefaultItemHeight() const { return FDefaultItemHeight; }
  void SetDefaultItemHeight(int32_t AValeur);
  const TFont& DefaultFont() const { return FDefaultFont; }
  void SetDefaultFont(const TFont& AFont);
  const TFont& Font() const { return FFont; }
  bool MultiLine() const { return FMultiLine; }
  void SetMultiLine(bool AValeur);

  // A new sheet at the end, captioned ACaption; the first becomes active.
  TCvbsSkinTabSheet* AjouterPage(UStringView ACaption);
  int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }
  TCvbsSkinTabSheet* Page(int32_t AIndex) const;
  // The n-th sheet (from 0) whose tab is visible, nil when none.
  TCvbsSkinTabSheet* FeuilleVisible(int32_t ANumeroOnglet) const;
  int32_t NombreOnglets() const;
  // The selected tab, -1 when none.
  int32_t TabIndex() const { return FTabIndex; }
  // Shows its sheet; the hot tab is forgotten.
  void SetTabIndex(int32_t AValeur);
  int32_t OngletChaud() const { return FOngletChaud; }
  // The tab under (x, y), -1 when none.
  int32_t OngletEn(int32_t AX, int32_t AY) const;
  // The tab's rectangle in the control, empty when it is scrolled out.
  TRect RectOnglet(int32_t ANumero) const;
  // The page area (the client rectangle less the tab band).
  TRect RectPages() const;

  // Tabs scrolled out on the left and to the right of the view.
  int32_t PremierOngletVisible() const { return FPremierVisible; }
  void SetPremierOngletVisible(int32_t AValeur);
  int32_t OngletsCaches() const;
  // The scroller panel and its up-down, nil when there is none.
  QWidget* PanneauDefilement() const;
  TCvbsSkinSpinEdit* Defileur() const { return FDefileur; }

  // The tab ANumero drawn alone as the control draws it, on a new bitmap.
  std::unique_ptr<TBitmap> DessinerOngletSeul(int32_t ANumero);
  // Called by the sheets when they change.
  void PagesChangees();
  // Called by a sheet being destroyed: it leaves the pages.
  void RetirerPage(TCvbsSkinTabSheet* APage);

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  bool AvecSkin() const;
  bool OngletsVerticaux() const;
  void ChangementSkinData();
  void MettreAJourDefileur();
  void SupprimerDefileur();
  void Disposer();
  int32_t HauteurOnglets() const;
  int32_t LargeurOnglet(int32_t ANumero) const;
  void DessinerOnglet(TCanvas& ACanvas, int32_t ANumero, int32_t AX, int32_t AY, int32_t AW,
                      int32_t AH);
  void DessinerRangee(TCanvas& ACanvas);
  TCouleursTexteOnglets CouleursTexte() const;
  void AppliquerPoliceOnglet(TFont& AFont);

  TCvbsSkinData* FSkinData = nullptr;
  TRegionArrondi FRegion;
  QWidget* FPanneau = nullptr;             // the scroller panel, a child
  TCvbsSkinSpinEdit* FDefileur = nullptr;  // in the panel
  bool FCvMode = true;
  int32_t FCvRayonCourbure = 2;
  TColor FCouleurFond = clBtnFace;
  TColor FCouleurOnglet = clBtnFace;
  TColor FCouleurBordure = clGray;
  TColor FTexteDesactiveActif = clGray;
  TColor FTexteDesactiveAutres = clGray;
  TbsTabPosition FTabPosition = bstpTop;
  int32_t FTabHeight = 0;
  int32_t FHauteurOngletsSkin = 0;
  int32_t FDefaultItemHeight = 20;
  TFont FDefaultFont;
  TFont FFont;
  bool FMultiLine = false;
  std::vector<TCvbsSkinTabSheet*> FPages;  // children
  int32_t FTabIndex = -1;
  int32_t FOngletChaud = -1;
  int32_t FPremierVisible = 0;
};

}  // namespace tessaron
