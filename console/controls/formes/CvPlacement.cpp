/*
 * Gathers screen, main form and owner rectangles from the toolkit, converts them to TRect and lets
 * CalculerPlacement choose the point to move to. DefinirFormePrincipale feeds the main form that
 * RestaurerPlacement reads, so it has to be called first for that form to count.
 */
#include "console/controls/formes/CvPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "console/controls/modeles/PlacementGeometrie.h"

namespace tessaron {

namespace {

// A function-local static exists from the first call on, whatever the initialisation order of
// other globals.
QPointer<QWidget>& FormePrincipaleEnregistree() {
  static QPointer<QWidget> forme;
  return forme;
}

// Built from the width and height because QRect::right() is x + width - 1: a 1920 wide rectangle
// at 0 has right() 1919.
TRect VersRect(const QRect& ARect) {
  return Bounds(ARect.x(), ARect.y(), ARect.width(), ARect.height());
}

}  // namespace

void DefinirFormePrincipale(QWidget* AForme) {
  FormePrincipaleEnregistree() = AForme;
}

QWidget* FormePrincipale() {
  return FormePrincipaleEnregistree().data();
}

void SauverPlacement(QWidget*, const std::vector<UString>&, const UString&) {}

bool RestaurerPlacement(QWidget* AForme, int32_t APosition, const std::vector<UString>&,
                        const UString&) {
  if (AForme == nullptr || APosition == 0) return false;
  QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) return false;
  const TEcransPlacement ecrans{VersRect(ecran->geometry()), VersRect(ecran->virtualGeometry())};
  std::optional<TRect> principale;
  QWidget* main = FormePrincipale();
  // A form is not placed relative to itself: when AForme is the main form, principale stays empty.
  if (main != nullptr && main != AForme) principale = VersRect(main->frameGeometry());
  std::optional<TRect> proprietaire;
  if (QWidget* parent = AForme->parentWidget()) {
    QWidget* fenetre = parent->window();
    if (fenetre != AForme) proprietaire = VersRect(fenetre->frameGeometry());
  }
  // Without a point from the rule the form stays where it is.
  if (const auto p = CalculerPlacement(APosition, VersRect(AForme->frameGeometry()), ecrans,
                                       principale, proprietaire))
    AForme->move(p->X, p->Y);
  return false;
}

}  // namespace tessaron
