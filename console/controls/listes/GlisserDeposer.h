// The console's drag and drop between its controls, over the platform's drag
// events: a control given a TGlisserDeposer can be dragged (BeginDrag, or
// automatically with dmAutomatic) and can take drops (OnDragOver says whether
// it accepts, OnDragDrop takes the drop); the source hears OnEndDrag with the
// target (nil when nothing took the drop). The payload names the source
// control by a number known only to this process: a payload naming a control
// that is gone, or from elsewhere, has no source and is refused. Main
// thread only. No toolkit header (the event watch is private).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "console/controls/modeles/Geometrie.h"

class QMimeData;
class QWidget;

namespace tessaron {

enum TDragMode : uint8_t { dmManual, dmAutomatic };
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

// The target ASender asked whether it accepts ASource at (AX, AY) in its
// coordinates; AAccept is true when the handler is called.
using TDragOverEvent = std::function<void(QWidget* ASender, QWidget* ASource, int32_t AX,
                                          int32_t AY, TDragState AState, bool& AAccept)>;
// ASource dropped on ASender at (AX, AY).
using TDragDropEvent =
    std::function<void(QWidget* ASender, QWidget* ASource, int32_t AX, int32_t AY)>;
// The drag of ASender ended over ATarget (nil: not taken) at (AX, AY) in the
// target's coordinates.
using TEndDragEvent =
    std::function<void(QWidget* ASender, QWidget* ATarget, int32_t AX, int32_t AY)>;

// The platform's drag cursor number (CvCurseurs.h's numbering).
inline constexpr int32_t crDrag = -12;

class TGlisserDeposer {
 public:
  // Watches AControle's drag events and, with dmAutomatic, its mouse; the
  // control owns nothing of it: destroy it before (or with) the control.
  explicit TGlisserDeposer(QWidget* AControle);
  ~TGlisserDeposer();
  TGlisserDeposer(const TGlisserDeposer&) = delete;
  TGlisserDeposer& operator=(const TGlisserDeposer&) = delete;

  QWidget* Controle() const;
  // The manager of a control, nil when it has none.
  static TGlisserDeposer* De(const QWidget* AControle);

  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode AValeur) { FDragMode = AValeur; }
  int32_t DragCursor() const { return FDragCursor; }
  void SetDragCursor(int32_t AValeur) { FDragCursor = AValeur; }

  // Setting OnDragOver makes the control take drops (or not, when cleared).
  const TDragOverEvent& OnDragOver() const { return FOnDragOver; }
  void SetOnDragOver(TDragOverEvent AEvenement);
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

  // Drags the control until the drop (the platform's drag loop), then
  // OnEndDrag. Nothing while a drag is under way.
  void BeginDrag();
  bool Dragging() const { return FDragging; }

  // The target's side, as the platform's drag events call it: OnDragOver's
  // answer (false without a handler or without a source).
  bool DragOver(QWidget* ASource, TPoint APoint, TDragState AEtat);
  // OnDragDrop when the target accepts ASource at APoint; true when it
  // took the drop. The source's drag learns the target and the point.
  bool DragDrop(QWidget* ASource, TPoint APoint);
  // The source's side after its drag: OnEndDrag (ACible nil: not taken).
  void EndDrag(QWidget* ACible, TPoint APoint);

  // The payload of a drag of ASource, and the source it names (nil when the
  // payload is not ours, names no live control or one without a manager).
  static std::unique_ptr<QMimeData> Charge(QWidget* ASource);
  static QWidget* SourceDe(const QMimeData* ACharge);
  // The payload's type.
  static constexpr char KTypeCharge[] = "application/x-tessaron-glisser";

 private:
  class TVeille;
  std::unique_ptr<TVeille> FVeille;
  uint64_t FNumero;
  TDragMode FDragMode = dmManual;
  int32_t FDragCursor = crDrag;
  TDragOverEvent FOnDragOver;
  bool FDragging = false;
  // Where the drop of the drag under way landed.
  QWidget* FCibleDepot = nullptr;
  TPoint FPointDepot;
};

}  // namespace tessaron
