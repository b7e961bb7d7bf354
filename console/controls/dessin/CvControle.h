// What the console's controls share beyond the toolkit: the component states
// of a control built in code (loading while its builder runs, destroying from
// its destructor), the two-step creation that lets a class's builder and
// creation steps run as virtual operations, and the placement of children by
// Align and Anchors (no layouts: the controls keep their pixel positions).
// Designer-only branches of the controls are left out: there is no designer.
// Main thread only.
#pragma once

#include <cstdint>
#include <utility>

#include "console/controls/dessin/Evenements.h"
#include "console/controls/modeles/Geometrie.h"
#include "foundation/serialisation/InfoType.h"

class QWidget;

namespace tessaron {

// The results a modal form ends with (0: still running).
using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrNoToAll = 13;
inline constexpr TModalResult mrYesToAll = 14;

// The keys the platform's dialog handling names.
inline constexpr uint16_t VK_RETURN = 13;
inline constexpr uint16_t VK_ESCAPE = 27;
inline constexpr uint16_t VK_SPACE = 32;

// A control that answers its form's dialog keys: Enter and Escape that the
// focused control left, and accelerators (Alt and a letter).
class TControleDialogue {
 public:
  // True when the control used AKey (VK_RETURN or VK_ESCAPE); AShift: a
  // shift, control or alt key is held.
  virtual bool DialogKey(uint16_t AKey, bool AShift) = 0;
  // True when AKeySequence (the toolkit's key combination) is the
  // accelerator of the control's caption and the control used it.
  virtual bool DialogChar(int AKeySequence) = 0;

 protected:
  ~TControleDialogue() = default;
};

enum TComponentStateKind : uint8_t { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TEnsemble<TComponentStateKind, csLoading, csDesigning>;

// A component whose children are made by a builder of its class (what a
// stored form gave). Create it with CreerComposant: the constructor makes the
// object, AfterConstruction then runs the creation steps, builder included,
// where overrides of derived classes apply.
class TComposantConstruit {
 public:
  TComposantConstruit() = default;
  TComposantConstruit(const TComposantConstruit&) = delete;
  TComposantConstruit& operator=(const TComposantConstruit&) = delete;

  TComponentState ComponentState() const { return FComponentState; }
  bool Loading() const { return FComponentState.Contient(csLoading); }
  bool Destroying() const { return FComponentState.Contient(csDestroying); }

  // Marks the component as being read (a builder of its owner places it);
  // Loaded ends it.
  void BeginLoading() { FComponentState.Inclure(csLoading); }
  // The end of loading: clears the state; overrides call it first.
  virtual void Loaded() { FComponentState.Exclure(csLoading); }

  // The creation steps after the constructors; overrides call the base first.
  virtual void AfterConstruction() {}

 protected:
  virtual ~TComposantConstruit() = default;
  // Runs the class's builder while loading, then Loaded when it had one;
  // answers whether it had one.
  bool Construire();
  // The class's builder: makes its children and sets its properties;
  // answers whether the class has one (the base has none).
  virtual bool InitialiserDepuisRessource() { return false; }
  // Called first by the destructors of the controls.
  void MarquerDestruction() { FComponentState.Inclure(csDestroying); }

 private:
  TComponentState FComponentState;
};

// A new T made with AArgs, then its creation steps run; freed when they
// raise.
template <class T, class... TArgs>
T* CreerComposant(TArgs&&... AArgs) {
  T* LComposant = new T(std::forward<TArgs>(AArgs)...);
  try {
    LComposant->AfterConstruction();
  } catch (...) {
    delete LComposant;
    throw;
  }
  return LComposant;
}

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TEnsemble<TAnchorKind, akLeft, akBottom>;

// Align and Anchors of any widget (alNone and akLeft, akTop unless set).
// Setting them realigns the widget's parent.
TAlign GetAlign(const QWidget* AControl);
void SetAlign(QWidget* AControl, TAlign AAlign);
TAnchors GetAnchors(const QWidget* AControl);
void SetAnchors(QWidget* AControl, TAnchors AAnchors);

// Places the visible children of AConteneur in AClient, as the platform
// does: alTop (by Top), alBottom (lowest first), alLeft (by Left), alRight
// (rightmost first), each taking its band off AClient, then alClient in what
// is left; children of alNone keep, for each anchored side, their distance to
// that side of the client area they were placed in (both sides: stretched;
// neither: their centre keeps its proportion).
void AlignerControles(QWidget* AConteneur, const TRect& AClient);

// A container that places its children: realigns them when it is resized,
// when a child is added, shown, hidden or resized, and when asked. Derived
// containers narrow the client area in AdjustClientRect. The widget class
// comes first among the bases, so that it outlives this part.
class TConteneurAligne {
 public:
  explicit TConteneurAligne(QWidget* ASoi);
  TConteneurAligne(const TConteneurAligne&) = delete;
  TConteneurAligne& operator=(const TConteneurAligne&) = delete;

  // The client area given to aligned children, from the whole rectangle.
  virtual void AdjustClientRect(TRect& ARect) { (void)ARect; }
  void Realign();

 protected:
  virtual ~TConteneurAligne();

 private:
  QWidget* FSoi;
  class TFiltre;
  TFiltre* FFiltre;
};

}  // namespace tessaron
