// Rounded forms: the console's borderless windows with their own title panel
// at the top (dragged by it, its buttons clicked), closed by Escape, framed by
// a rounded shape's border and optionally resized by their edges. The client
// area starts below the title (title height + 4). A form larger than its
// screen's work area shows scaled down. Create them with CreerComposant: a
// class deriving from TCvCustomFormArrondie must have a builder. Main thread
// only.
#pragma once

#include <QPoint>
#include <cstdint>

#include "console/controls/dessin/CvForme.h"
#include "console/controls/dessin/Evenements.h"
#include "console/controls/formes/CvArrondi.h"
#include "console/controls/formes/SaisieFenetre.h"
#include "console/controls/modeles/Geometrie.h"
#include "console/controls/skin/CvSkinnable.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TCvCustomPanelTitre;

// AControl and its descendants: positions, sizes and font sizes x AM / AD.
void ScaleBy(QWidget* AControl, int32_t AM, int32_t AD);

class TCvCustomFormArrondie : public TCvForme,
                              public TComposantInterfacable,
                              public TArrondissableParDelegation {
 public:
  explicit TCvCustomFormArrondie(QWidget* AOwner = nullptr);
  ~TCvCustomFormArrondie() override;

  // InitialiserFiche, then the builder: a derived class without one raises
  // EResNotFound "Ressource <class> non trouvée".
  void AfterConstruction() override;

  TCvCustomPanelTitre* BarreDeTitre() const { return FBarreDeTitre; }
  bool AvecTitre() const { return FAvecTitre; }
  // Shows or hides the title; the client height stays.
  void SetAvecTitre(bool AValeur);
  bool Resizeable() const { return FResizeable; }
  void SetResizeable(bool AValeur) { FResizeable = AValeur; }
  int32_t BorderWidth() const { return FBorderWidth; }
  // At least the shape's border width plus its radius x 0.3.
  void SetBorderWidth(int32_t AValeur);
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  // A double click on the title maximises or restores like its button.
  bool DblClickTitreMaximiser() const { return FDblClickTitreMaximiser; }
  void SetDblClickTitreMaximiser(bool AValeur) { FDblClickTitreMaximiser = AValeur; }
  const UString& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(UStringView AValeur) { FIdentifiantAide = UString(AValeur); }

  // The client area's top in the window: title height + 4 with the title.
  int32_t HauteurNonClient() const;
  int32_t ClientHeight() const { return height() - HauteurNonClient(); }
  void SetClientHeight(int32_t AValeur);
  int32_t ClientWidth() const { return width(); }

  virtual TCvCustomPanelTitre* CreerBarreDeTitre();
  virtual void AjouterBoutonTitre(int32_t APosition, UStringView ANom);
  virtual void SupprimerBoutonTitre(UStringView ANom);

  // The hit code of a point of the window (window coordinates).
  int32_t TesterZone(const QPoint& APoint) const;
  // Queued: the title drawn again, its window-size button following the
  // window's state.
  void PosterRepeintTitre();

  TNotifyEvent OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
      OnBoutonConfigutationTitreClick;

  void AdjustClientRect(TRect& ARect) override;

 protected:
  // The form's state: size, shape, title, colours.
  virtual void InitialiserFiche();
  // Whether this class must have a builder: every class deriving from the
  // published rounded forms.
  virtual bool ExigeBuilder() const;
  // The name EResNotFound gives (the C++ class's by default).
  virtual UString NomClasse() const;
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  void PlacerTitre();
  void SurHauteurTitreChange(int32_t AAncienne, int32_t ANouvelle);
  void ClicAide();
  void ClicFermer();
  void ClicMaximiser();
  void ClicConfiguration();

  TCvCustomPanelTitre* FBarreDeTitre = nullptr;
  bool FAvecTitre = true;
  bool FResizeable = false;
  int32_t FBorderWidth = 0;
  TColor FColor = 0;
  UString FIdentifiantAide;
  TRegionArrondi FRegion;
  bool FMiseALEchelleFaite = false;
  bool FDblClickTitreMaximiser = false;
  // A move or resize done by the mouse where the platform does not.
  TSaisieFenetre FSaisie;
};

}  // namespace tessaron
