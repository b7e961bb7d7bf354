// Frames: the containers every page, panel and embedded editor of the
// console stands on, created inside another form or frame. A frame class's
// children are made by its builder (InitialiserDepuisRessource); a class
// without one keeps the default size, 320 x 240. Create frames with
// CreerComposant. The owner frees a frame that has no parent when it goes;
// a parent frees its children. Main thread only.
#pragma once

#include <QWidget>

#include "console/controls/dessin/CvControle.h"

namespace tessaron {

class TCvCustomFrame : public QWidget, public TConteneurAligne, public TComposantConstruit {
 public:
  // AOwner (may be nil) frees the frame when the frame has no parent then.
  explicit TCvCustomFrame(QWidget* AOwner = nullptr);
  ~TCvCustomFrame() override;

  // Runs the builder; 320 x 240 when the class has none.
  void AfterConstruction() override;

  QWidget* Owner() const { return FOwner; }
  // Places the frame in AParent (nil: out of any), shown as it was: the
  // toolkit's re-parenting hides a widget, a frame keeps its Visible.
  virtual void SetParent(QWidget* AParent);

 protected:
  // Paints nothing: the parent's background shows through.
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  QWidget* FOwner;
};

// The frame with its properties published; adds nothing.
class TCvFrame : public TCvCustomFrame {
 public:
  using TCvCustomFrame::TCvCustomFrame;
};

}  // namespace tessaron
