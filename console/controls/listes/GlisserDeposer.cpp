/*
 * Runs drag and drop between widgets by pairing each widget with a manager that is found again
 * through a process-wide registry. BeginDrag packs the source's number into the payload and blocks
 * in Qt's drag loop. Meanwhile the target's event filter turns the payload back into a source
 * widget and calls DragOver, then DragDrop. DragDrop writes the target and point into the source's
 * manager, which BeginDrag reads once the loop returns, to call EndDrag. The registry and the
 * number counter have no lock, so all of this belongs to one thread.
 */
#include "console/controls/listes/GlisserDeposer.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <cstring>
#include <map>

#include "console/controls/dessin/CvCurseurs.h"

namespace tessaron {

namespace {

// The managers by number, the number the payload carries.
std::map<uint64_t, TGlisserDeposer*>& Registre() {
  static std::map<uint64_t, TGlisserDeposer*> LRegistre;
  return LRegistre;
}
// Starts at 1 so that 0 names no manager: Charge writes 0 for a widget without one, and SourceDe
// then finds nothing.
uint64_t GNumeroSuivant = 1;

constexpr char KProprieteNumero[] = "tessaron_glisser";

// The casts cut toward zero: (12.7, 3.2) becomes (12, 3).
TPoint PointDe(const QPointF& APoint) {
  return {int32_t(APoint.x()), int32_t(APoint.y())};
}

}  // namespace

// Watches the control's drag events (and its mouse with dmAutomatic).
class TGlisserDeposer::TVeille : public QObject {
 public:
  TVeille(TGlisserDeposer& AGestionnaire, QWidget* AControle)
      : FControle(AControle), FGestionnaire(AGestionnaire) {
    AControle->installEventFilter(this);
  }
  QPointer<QWidget> FControle;

 protected:
  // Drag events are consumed, so the control's own drag handlers don't run. Presses and releases
  // pass through, so ordinary clicks still work.
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AObjet != FControle) return false;
    switch (AEvenement->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // Valid for both cases, since QDragEnterEvent derives from QDragMoveEvent.
        auto* e = static_cast<QDragMoveEvent*>(AEvenement);
        QWidget* LSource = SourceDe(e->mimeData());
        const TDragState LEtat = AEvenement->type() == QEvent::DragEnter ? dsDragEnter : dsDragMove;
        if (LSource && FGestionnaire.DragOver(LSource, PointDe(e->position()), LEtat))
          e->acceptProposedAction();
        else
          e->ignore();
        if (AEvenement->type() == QEvent::DragEnter) FSourceSurvol = LSource;
        return true;
      }
      case QEvent::DragLeave:
        // A leave event carries no payload, so the source remembered at the enter is used. The
        // point is (-1, -1) and the handler's answer is ignored.
        if (FSourceSurvol) FGestionnaire.DragOver(FSourceSurvol, {-1, -1}, dsDragLeave);
        FSourceSurvol = nullptr;
        return true;
      case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(AEvenement);
        QWidget* LSource = SourceDe(e->mimeData());
        FSourceSurvol = nullptr;
        if (LSource && FGestionnaire.DragDrop(LSource, PointDe(e->position())))
          e->acceptProposedAction();
        else
          e->ignore();
        return true;
      }
      case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(AEvenement);
        if (FGestionnaire.FDragMode == dmAutomatic && e->button() == Qt::LeftButton) {
          FDepart = e->position().toPoint();
          FArme = true;
        }
        return false;
      }
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(AEvenement);
        // The distance is |dx| + |dy|: with a start distance of 10, a move of (6, 4) starts the
        // drag and (5, 4) does not.
        if (FArme && (e->buttons() & Qt::LeftButton) &&
            (e->position().toPoint() - FDepart).manhattanLength() >=
                QApplication::startDragDistance()) {
          // Disarmed first, because BeginDrag returns only when the drag is over.
          FArme = false;
          FGestionnaire.BeginDrag();
          return true;
        }
        return false;
      }
      case QEvent::MouseButtonRelease:
        FArme = false;
        return false;
      default:
        return false;
    }
  }

 private:
  TGlisserDeposer& FGestionnaire;
  QPointer<QWidget> FSourceSurvol;
  QPoint FDepart;
  bool FArme = false;
};

TGlisserDeposer::TGlisserDeposer(QWidget* AControle)
    : FVeille(std::make_unique<TVeille>(*this, AControle)), FNumero(GNumeroSuivant++) {
  Registre()[FNumero] = this;
  AControle->setProperty(KProprieteNumero, QVariant::fromValue<qulonglong>(FNumero));
}

TGlisserDeposer::~TGlisserDeposer() {
  // Unregistered first, so a payload still carrying this number no longer resolves to a source.
  // The control may already be gone, in which case there is nothing to undo on it.
  Registre().erase(FNumero);
  if (QWidget* c = Controle()) {
    c->removeEventFilter(FVeille.get());
    c->setProperty(KProprieteNumero, QVariant());
  }
}

QWidget* TGlisserDeposer::Controle() const {
  return FVeille->FControle.data();
}

TGlisserDeposer* TGlisserDeposer::De(const QWidget* AControle) {
  if (AControle == nullptr) return nullptr;
  const QVariant v = AControle->property(KProprieteNumero);
  if (!v.isValid()) return nullptr;
  const auto i = Registre().find(v.toULongLong());
  // The number alone is not enough: the manager found must also be watching this very widget.
  return i != Registre().end() && i->second->Controle() == AControle ? i->second : nullptr;
}

void TGlisserDeposer::SetOnDragOver(TDragOverEvent AEvenement) {
  FOnDragOver = std::move(AEvenement);
  if (QWidget* c = Controle()) c->setAcceptDrops(bool(FOnDragOver));
}

bool TGlisserDeposer::DragOver(QWidget* ASource, TPoint APoint, TDragState AEtat) {
  if (ASource == nullptr || !FOnDragOver) return false;
  bool LAccepter = true;
  FOnDragOver(Controle(), ASource, APoint.X, APoint.Y, AEtat, LAccepter);
  return LAccepter;
}

bool TGlisserDeposer::DragDrop(QWidget* ASource, TPoint APoint) {
  // The handler is asked again at the drop point, as a dsDragMove, so OnDragOver can still refuse
  // here whatever it answered earlier.
  if (!DragOver(ASource, APoint, dsDragMove)) return false;
  // Credited only to a source whose drag is under way.
  if (TGlisserDeposer* LSource = De(ASource); LSource && LSource->FDragging) {
    LSource->FCibleDepot = Controle();
    LSource->FPointDepot = APoint;
  }
  if (OnDragDrop) OnDragDrop(Controle(), ASource, APoint.X, APoint.Y);
  return true;
}

void TGlisserDeposer::EndDrag(QWidget* ACible, TPoint APoint) {
  if (OnEndDrag) OnEndDrag(Controle(), ACible, APoint.X, APoint.Y);
}

void TGlisserDeposer::BeginDrag() {
  QWidget* c = Controle();
  if (FDragging || c == nullptr) return;
  FDragging = true;
  // Cleared so that a drag given up reports no target rather than the previous one.
  FCibleDepot = nullptr;
  FPointDepot = {};
  // The platform's drag loop returns at the drop (or when it is given up).
  auto* LDrag = new QDrag(c);
  // The QDrag takes ownership of the payload, hence release(); Qt deletes the QDrag itself after
  // the drag.
  LDrag->setMimeData(Charge(c).release());
  if (CurseurEcranDefini(FDragCursor)) {
    const QPixmap LCurseur = CurseurEcran(FDragCursor).pixmap();
    if (!LCurseur.isNull()) LDrag->setDragCursor(LCurseur, Qt::MoveAction);
  }
  QPointer<QWidget> LGarde(c);
  LDrag->exec(Qt::MoveAction);
  if (!LGarde) return;  // the control went during the drag: nobody to tell
  // Reset before EndDrag, so an OnEndDrag handler may start another drag.
  FDragging = false;
  QPointer<QWidget> LCible(FCibleDepot);
  EndDrag(LCible.data(), LCible ? FPointDepot : TPoint{});
}

std::unique_ptr<QMimeData> TGlisserDeposer::Charge(QWidget* ASource) {
  auto LCharge = std::make_unique<QMimeData>();
  const TGlisserDeposer* g = De(ASource);
  const uint64_t LNumero = g ? g->FNumero : 0;
  QByteArray LOctets(sizeof LNumero, '\0');
  std::memcpy(LOctets.data(), &LNumero, sizeof LNumero);
  LCharge->setData(KTypeCharge, LOctets);
  return LCharge;
}

QWidget* TGlisserDeposer::SourceDe(const QMimeData* ACharge) {
  if (ACharge == nullptr || !ACharge->hasFormat(KTypeCharge)) return nullptr;
  const QByteArray LOctets = ACharge->data(KTypeCharge);
  uint64_t LNumero = 0;
  // Checked before the copy, which reads exactly eight bytes: a payload of four gives no source.
  if (LOctets.size() != sizeof LNumero) return nullptr;
  std::memcpy(&LNumero, LOctets.constData(), sizeof LNumero);
  const auto i = Registre().find(LNumero);
  return i != Registre().end() ? i->second->Controle() : nullptr;
}

}  // namespace tessaron
