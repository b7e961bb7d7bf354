// A sort cursor of the skinned list: the picture "TriCurseur" over the
// column a sort key uses, with an optional label 3 pixels to its right.
// Dragged along the sort bar it picks the column under its centre on
// release. Main thread only.
#pragma once

#include <QWidget>
#include <memory>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/modeles/TrisListe.h"

class QLabel;

namespace tessaron {

class TCvSkinListe;
class TBitmap;

class TCurseurTri : public QWidget {
 public:
  TCurseurTri(TCvSkinListe& AListe, TypeTris ANumero, QWidget* AParent);
  ~TCurseurTri() override;

  TypeTris Numero() const { return FNumero; }
  const UString& Libelle() const { return FLibelle; }
  void SetLibelle(const UString& AValeur);
  int32_t LargeurImage() const;
  // The image centred over [AGauche, AGauche + ALargeur) of the sort bar.
  void Centrer(int32_t AGauche, int32_t ALargeur);
  // The cursor takes the bar's height minus 2.
  void AjusterHauteur(int32_t AHauteurBarre);
  bool EnGlissement() const { return FGlissement; }
  // The picture again, for the list's skin.
  void RecolorerImage();
  // The picture drawn: the list's, for its skin.
  const TBitmap* Image() const { return FImage; }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

 private:
  // The image centre at sort-bar x, kept inside the bar.
  int32_t Borner(int32_t ACentre) const;
  void Redimensionner();

  TCvSkinListe& FListe;
  TypeTris FNumero;
  const TBitmap* FImage = nullptr;
  QLabel* FLabel;
  UString FLibelle;
  bool FGlissement = false;
  int32_t FDistance = 0;
};

}  // namespace tessaron
