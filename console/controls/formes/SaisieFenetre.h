// Moving and resizing a frameless window by the mouse, as the rounded forms
// and the dialog boxes do from a hit code (modeles/FormeArrondieGeometrie.h):
// the window system's move or resize when it takes them, otherwise the
// window follows the mouse from the press (offscreen refuses them). Main
// thread only; for this folder's windows.
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>

class QWidget;

namespace tessaron {

// The edges a hit code resizes (none for HTOBJECT or any other code).
Qt::Edges BordsZoneSaisie(int32_t ACode);
// The cursor over a hit code (the arrow outside the edges).
Qt::CursorShape CurseurZoneSaisie(int32_t ACode);

class TSaisieFenetre {
 public:
  // Starts moving AFenetre (HTOBJECT) or resizing it by an edge's code, the
  // mouse at APositionGlobale.
  void Commencer(QWidget* AFenetre, int32_t ACode, const QPoint& APositionGlobale);
  // Whether the window follows the mouse itself (the platform refused).
  bool EnCours() const { return FCode != 0; }
  // The mouse at APositionGlobale: the window moved or resized from where
  // it was at the press.
  void Suivre(QWidget* AFenetre, const QPoint& APositionGlobale) const;
  void Finir() { FCode = 0; }

 private:
  int32_t FCode = 0;
  QPoint FDepartSouris;
  QRect FDepartGeometrie;
};

}  // namespace tessaron
