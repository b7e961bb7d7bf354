// The skinned frame: a frame filled with its skin's lightest tint, which it
// takes from its parent chain when placed outside loading (or is given at
// creation), with the events its subclasses handle: OnCreate, OnDestroy,
// OnLoaded, OnShowingChanged and OnPostInitSkinData (its sender: the skin
// data just applied). Main thread only.
#pragma once

#include <functional>

#include "console/controls/formes/CvFrame.h"
#include "console/controls/skin/CvSkinnable.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

using TFrameEvent = std::function<void()>;

class TCvSkinFrame : public TCvFrame, public TSkinnableParDelegation<TCvCustomSkinnable> {
 public:
  // ASkinData (may be nil; not owned) is applied before InitialiserFrame and
  // OnCreate.
  explicit TCvSkinFrame(QWidget* AOwner = nullptr, TCvbsSkinData* ASkinData = nullptr);
  ~TCvSkinFrame() override;

  // The creation steps: the builder, Name emptied (several frames of one
  // class on one owner), the skin data given, InitialiserFrame, OnCreate.
  void AfterConstruction() override;
  void Loaded() override;
  // The frame's parent; outside loading the skin is then taken from the
  // new parent chain when the frame has none.
  void SetParent(QWidget* AParent) override;

  // The frame's colour: CouleurLight of each skin applied.
  TColor Color() const { return FColor; }
  void SetColor(TColor AColor);

  TFrameEvent OnCreate;
  TFrameEvent OnDestroy;
  TFrameEvent OnLoaded;
  TFrameEvent OnShowingChanged;
  TEventInitSkinData OnPostInitSkinData;

 protected:
  // What a subclass does once created, before OnCreate (nothing here).
  virtual void InitialiserFrame() {}
  void paintEvent(QPaintEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  void InitSkinData(TCvbsSkinData* ASkinData);

  TCvbsSkinData* FSkinDataCreation;
  TColor FColor;
};

}  // namespace tessaron
