/*
 * Shows one sort key as a small picture that can be dragged along the sort bar. A left press
 * stores the gap between mouse and image centre, moves keep that centre inside the bar, and the
 * release turns it into a column name for the list's sorts, then lays the list out again so the
 * cursor settles over its key's column. A new label or bar height goes through Redimensionner,
 * which adapts the widget to picture and label.
 */
#include "console/controls/listes/CvCurseurTri.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/listes/CvSkinListe.h"
#include "console/controls/listes/I_Saisies.h"
#include "console/controls/listes/VclListe.h"

namespace tessaron {

namespace {
constexpr int32_t KLargeurImageDefaut = 9;
}

TCurseurTri::TCurseurTri(TCvSkinListe& AListe, TypeTris ANumero, QWidget* AParent)
    : QWidget(AParent), FListe(AListe), FNumero(ANumero) {
  RecolorerImage();
  FLabel = new QLabel(this);
  FLabel->hide();
  AjusterHauteur(AParent ? AParent->height() : 13);
}

TCurseurTri::~TCurseurTri() = default;

void TCurseurTri::RecolorerImage() {
  FImage = FListe.ImageListe(u"TriCurseur");
  update();
}

int32_t TCurseurTri::LargeurImage() const {
  return FImage && !FImage->Empty() ? FImage->Width() : KLargeurImageDefaut;
}

void TCurseurTri::SetLibelle(const UString& AValeur) {
  FLibelle = AValeur;
  FLabel->setText(VersQString(AValeur));
  FLabel->adjustSize();
  FLabel->setVisible(!AValeur.empty());
  Redimensionner();
}

// The 3 pixel gap is kept even without a label: a 9 pixel picture gives a width of 12.
void TCurseurTri::Redimensionner() {
  const int32_t LLabel = FLabel->isVisibleTo(this) ? FLabel->width() : 0;
  resize(LargeurImage() + 3 + LLabel, height());
  FLabel->move(LargeurImage() + 3, (height() - FLabel->height()) / 2);
}

void TCurseurTri::AjusterHauteur(int32_t AHauteurBarre) {
  resize(width(), std::max(AHauteurBarre - 2, 1));
  Redimensionner();
}

// For a column at 100 that is 80 wide and a 9 pixel picture, the left edge is 100 + 71 / 2 = 135
// in integer arithmetic.
void TCurseurTri::Centrer(int32_t AGauche, int32_t ALargeur) {
  move(AGauche + (ALargeur - LargeurImage()) / 2, 1);
}

void TCurseurTri::paintEvent(QPaintEvent*) {
  if (!FImage || FImage->Empty()) {
    // No picture: a small triangle, so the cursor stays visible.
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const int h = height();
    const QPoint t[3] = {{0, h / 2 - 3},
                         {KLargeurImageDefaut - 1, h / 2 - 3},
                         {(KLargeurImageDefaut - 1) / 2, h / 2 + 2}};
    p.drawPolygon(t, 3);
    return;
  }
  TCanvas c(this);
  FImage->Draw(c, 0, (height() - FImage->Height()) / 2);
}

// With a 9 pixel picture in a 200 pixel bar the centre stays between 4 and 196. The inner max
// keeps the upper bound from falling under the lower one in a very narrow bar, which std::clamp
// does not allow.
int32_t TCurseurTri::Borner(int32_t ACentre) const {
  const int32_t LDemi = LargeurImage() / 2;
  const int32_t LDroite = parentWidget() ? parentWidget()->width() : ACentre;
  return std::clamp(ACentre, LDemi, std::max(LDemi, LDroite - LDemi));
}

void TCurseurTri::mousePressEvent(QMouseEvent* e) {
  if (SaisieDynamiqueEnCours(false) || e->button() != Qt::LeftButton) return;
  const int32_t LCentre = x() + LargeurImage() / 2;
  FDistance = int32_t(mapToParent(e->position().toPoint()).x()) - LCentre;
  raise();
  setCursor(Qt::BlankCursor);
  FGlissement = true;
}

void TCurseurTri::mouseMoveEvent(QMouseEvent* e) {
  if (!FGlissement) return;
  const int32_t LCentre = int32_t(mapToParent(e->position().toPoint()).x()) - FDistance;
  const int32_t LBorne = Borner(LCentre);
  move(LBorne - LargeurImage() / 2, y());
  // At either end the list scrolls by one column towards it.
  if (LBorne != LCentre && FListe.BarreHorizontale().isVisible())
    FListe.Liste().ActionDefilement(false, LCentre < LBorne ? sbLigneAvant : sbLigneApres);
}

// FGlissement is false for the release that ends a double click, since that second press arrives
// as a double click and not through mousePressEvent; the column is then not chosen again.
void TCurseurTri::mouseReleaseEvent(QMouseEvent* e) {
  if (!FGlissement) return;
  unsetCursor();
  FGlissement = false;
  const int32_t LCentre = Borner(int32_t(mapToParent(e->position().toPoint()).x()) - FDistance);
  FListe.Tris().ChoisirColonne(FNumero, FListe.Liste().NomColonneEnX(FListe.XLogique(LCentre)));
  FListe.Disposer();
}

void TCurseurTri::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) FListe.Tris().DoubleClic(FNumero);
}

}  // namespace tessaron
