/*
 * Maps hit codes to window edges and cursors, and drags a frameless window by the mouse when the
 * window system does not do it itself. Commencer has to run first: it records the mouse and the
 * geometry at the press, from which Suivre works out each new geometry.
 */
#include "console/controls/formes/SaisieFenetre.h"

#include <QWidget>
#include <QWindow>

#include "console/controls/modeles/FormeArrondieGeometrie.h"

namespace tessaron {

Qt::Edges BordsZoneSaisie(int32_t ACode) {
  switch (ACode) {
    case HTLEFT:
      return Qt::LeftEdge;
    case HTRIGHT:
      return Qt::RightEdge;
    case HTTOP:
      return Qt::TopEdge;
    case HTBOTTOM:
      return Qt::BottomEdge;
    case HTBOTTOMRIGHT:
      return Qt::BottomEdge | Qt::RightEdge;
    default:
      return {};
  }
}

Qt::CursorShape CurseurZoneSaisie(int32_t ACode) {
  switch (ACode) {
    case HTLEFT:
    case HTRIGHT:
      return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM:
      return Qt::SizeVerCursor;
    case HTBOTTOMRIGHT:
      return Qt::SizeFDiagCursor;
    default:
      return Qt::ArrowCursor;
  }
}

void TSaisieFenetre::Commencer(QWidget* AFenetre, int32_t ACode, const QPoint& APositionGlobale) {
  QWindow* LFenetre = AFenetre->windowHandle();
  const Qt::Edges LBords = BordsZoneSaisie(ACode);
  const bool LParLaPlateforme =
      LFenetre && (LBords ? LFenetre->startSystemResize(LBords) : LFenetre->startSystemMove());
  // 0 leaves the drag to the platform; a code without edges is stored as HTOBJECT, which Suivre
  // treats as a move.
  FCode = LParLaPlateforme ? 0 : (LBords ? ACode : HTOBJECT);
  FDepartSouris = APositionGlobale;
  FDepartGeometrie = AFenetre->geometry();
}

void TSaisieFenetre::Suivre(QWidget* AFenetre, const QPoint& APositionGlobale) const {
  const QPoint d = APositionGlobale - FDepartSouris;
  // Starts from the geometry at the press, so repeated calls do not add up: d = (30, 20) gives 30
  // right and 20 down of the start.
  QRect g = FDepartGeometrie;
  const Qt::Edges b = BordsZoneSaisie(FCode);
  if (!b) g.translate(d);
  if (b & Qt::LeftEdge) g.setLeft(g.left() + d.x());
  if (b & Qt::RightEdge) g.setRight(g.right() + d.x());
  if (b & Qt::TopEdge) g.setTop(g.top() + d.y());
  if (b & Qt::BottomEdge) g.setBottom(g.bottom() + d.y());
  AFenetre->setGeometry(g);
}

}  // namespace tessaron
