// Hint windows: TCvHint (the properties of one activation, and which events
// close it), TCvHintSansAnimation (shown without the toolkit's tooltip
// effects) and TCvHintBulle, the speech bubble of the title panels' buttons:
// a rounded window with a pointer at the corner nearest its control, placed
// against the control inside the screen. A hint is a frameless tooltip
// window shown without activation; while shown, an application filter hides
// it on the events IsHintMsg names. Main thread only (ShouldHideHint refuses
// elsewhere).
#pragma once

#include <QWidget>
#include <memory>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/modeles/Geometrie.h"

namespace tessaron {

class TCvHintProprietes {
 public:
  // Keys close the hint as the platform's do (true at creation); false:
  // only clicks, activation and commands close it.
  bool SensibleClavier = true;
};

// One activation's data; the hint window frees it.
struct TCvHintData {
  TCvHintProprietes* Proprietes = nullptr;  // not owned
  QWidget* HintControl = nullptr;           // the control whose hint is shown
};

class TCvHint : public QWidget {
 public:
  explicit TCvHint(QWidget* AParent = nullptr);
  ~TCvHint() override;

  // The hint's rectangle for AHint wrapped at AMaxWidth, at (0, 0).
  virtual TRect CalcHintRect(int32_t AMaxWidth, UStringView AHint, TCvHintData* AData);
  // Shows AHint in ARect (screen coordinates), not activated.
  virtual void ActivateHint(const TRect& ARect, UStringView AHint);
  // ActivateHint, then keeps AData's properties and frees AData.
  virtual void ActivateHintData(const TRect& ARect, UStringView AHint,
                                std::unique_ptr<TCvHintData> AData);
  // Hides the hint.
  void ReleaseHandle();
  // Whether AEvent closes the hint (see the source for the list).
  bool IsHintMsg(const QEvent& AEvent) const;
  // True on the main thread only.
  bool ShouldHideHint() const;

  const UString& Caption() const { return FCaption; }
  TCvHintProprietes* Proprietes() const { return FProprietes; }
  TFont& Font() { return FFont; }
  TColor Color() const { return FColor; }
  // The background; repainted.
  void SetColor(TColor AValeur);

 protected:
  // The toolkit's side of CalcHintRect: the text's extent wrapped at
  // AMaxWidth, plus the platform's 6 and 2 pixels.
  virtual TRect CalcHintRectPlateForme(int32_t AMaxWidth, UStringView AHint);
  void paintEvent(QPaintEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  class TFiltre;
  UString FCaption;
  TFont FFont;
  TColor FColor;
  TCvHintProprietes* FProprietes = nullptr;
  std::unique_ptr<TFiltre> FFiltre;
};

class TCvHintSansAnimation : public TCvHint {
 public:
  using TCvHint::TCvHint;
  // The toolkit's tooltip effects are off while the hint shows.
  void ActivateHint(const TRect& ARect, UStringView AHint) override;

 protected:
  void hideEvent(QHideEvent* AEvenement) override;

 private:
  bool FEffetsARetablir = false;
  bool FAnimation = false;
  bool FFondu = false;
};

// The bubble's placement against a control: ABulle moved (screen
// coordinates) against AControle's client rectangle inside AMoniteur; answers
// the pointer's corner (0 top-left, 1 top-right, 2 bottom-left, 3
// bottom-right).
int32_t PlacerBulle(TRect& ABulle, const TRect& AControle, const TRect& AMoniteur);

class TCvHintBulle : public TCvHintSansAnimation {
 public:
  explicit TCvHintBulle(QWidget* AParent = nullptr);

  // Wrapped at 200 pixels whatever AMaxWidth; then r := min(8, width / 2,
  // height / 2) and the rectangle grows by 2 r + 10 and 10.
  TRect CalcHintRect(int32_t AMaxWidth, UStringView AHint, TCvHintData* AData) override;
  // Placed against AData's control, then shown; the region is rebuilt at the
  // next paint.
  void ActivateHintData(const TRect& ARect, UStringView AHint,
                        std::unique_ptr<TCvHintData> AData) override;

  int32_t Coin() const { return FCoin; }
  int32_t R() const { return FR; }
  // Where the text goes: the client rectangle off the pointer's sides by
  // 10, shrunk by r across and 1 down.
  TRect RectTexte() const;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void ConstruireRegion();

  int32_t FCoin = 0;
  bool FMAJRegion = false;
  int32_t FR = 8;
};

}  // namespace tessaron
