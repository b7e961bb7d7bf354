// The ghost window: a small frameless stay-on-top window showing a short
// text near a point of the screen, shown without taking the focus (the list
// grid's label that follows a drag, its speech-bubble tips). Rounded with an
// optional pointer, masked by its outline, or a plain rectangle. Main thread
// only.
#pragma once

#include <QWidget>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/modeles/Geometrie.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TFantome : public QWidget {
 public:
  // Client 132 x 23, clBtnFace, the default sans-serif at 13 pixels.
  explicit TFantome(QWidget* AParent = nullptr);

  // The text may wrap; the window sizes itself to it.
  bool StyleInfoBulle = false;
  // A pointer at the bottom corner of the rounded outline (the text may wrap).
  bool AvecPointe = false;
  bool SansCadre = false;
  // Rounded outline placed inside its monitor; else a rectangle placed
  // inside the virtual screen.
  bool FormeArrondie = false;
  // The pointer at the bottom-right corner (set by the placement).
  bool PointeADroite = false;
  bool MAJRegion = true;
  // When sizing itself to its text, the bottom edge stays.
  bool AncreEnBas = false;

  const UString& Caption() const { return FCaption; }
  void SetCaption(UStringView ACaption);
  TFont& Font() { return FFont; }
  TColor Color() const { return FColor; }
  void SetColor(TColor AColor);

  // The size the text asks (several lines) and the outline as the mask.
  void AjusterAuTexte();
  void ConstruireRegion();

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  bool PlusieursLignes() const { return StyleInfoBulle || AvecPointe; }
  TRect RectTexte();

  UString FCaption;
  TFont FFont;
  TColor FColor;
};

// Places AFantome at APoint by the ghost's rules (Ajuster: the pointer may
// flip and the window is pushed inside the edges).
void PositionnerFantome(TFantome& AFantome, const TPoint& APoint, bool AAjuster);
// Placed at APoint; yellow with black text when ACible lies in (0, 0,
// ALargeur, AHauteur), red with white text otherwise.
void PositionnerFantomeSelonCible(TFantome& AFantome, const TPoint& APoint, const TPoint& ACible,
                                  int32_t AHauteur, int32_t ALargeur);
// Hides and frees AFantome when set, and clears the reference.
void LibererFantome(TFantome*& AFantome);
// The widest of ATexte's lines (split at CR LF) in ACanvas's font; 0
// without canvas.
int32_t LargeurMaxLignes(TCanvas* ACanvas, UStringView ATexte);

}  // namespace tessaron
