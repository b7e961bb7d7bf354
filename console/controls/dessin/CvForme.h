// The base of the console's windows over the toolkit's dialog: the modal
// result that ends ShowModal, the key preview, the active control, and the
// dialog keys (Enter and Escape that the focused control left, accelerators)
// handed to the controls that answer them (TControleDialogue). Its children
// are placed by Align and Anchors and made by the class's builder
// (CreerComposant). Main thread only.
#pragma once

#include <QDialog>
#include <functional>

#include "console/controls/dessin/CvControle.h"

namespace tessaron {

class TCvForme : public QDialog, public TConteneurAligne, public TComposantConstruit {
 public:
  // AOwner: the window it belongs to (nil: a window of its own).
  explicit TCvForme(QWidget* AOwner = nullptr);
  ~TCvForme() override;

  // Runs the builder (InitialiserDepuisRessource).
  void AfterConstruction() override;

  TModalResult ModalResult() const { return FModalResult; }
  // A non-zero result ends the modal loop of ShowModal.
  void SetModalResult(TModalResult AModalResult);
  // Shows the form modally until a non-zero ModalResult (closing the window
  // gives mrCancel); answers that result. Forms may answer otherwise.
  virtual TModalResult ShowModal();

  // With KeyPreview, OnKeyDown sees the keys of the form's controls first;
  // setting AKey to 0 keeps them from the control.
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool AValeur);
  std::function<void(QObject* Sender, uint16_t& AKey, bool AShift)> OnKeyDown;

  // The control with the focus in the form (nil when none).
  QWidget* ActiveControl() const;
  void SetActiveControl(QWidget* AControl);

  // Enter or Escape offered to the form's dialog controls, in order, until
  // one uses it; true when one did.
  bool DialogKey(uint16_t AKey, bool AShift);
  // An accelerator offered likewise.
  bool DialogChar(int AKeySequence);

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;

 private:
  class TFiltreClavier;
  TModalResult FModalResult = mrNone;
  bool FEnModal = false;
  bool FKeyPreview = false;
  TFiltreClavier* FFiltreClavier = nullptr;
};

// The form AControl is on (its window as a TCvForme), nil when none.
TCvForme* GetParentForm(QWidget* AControl);

}  // namespace tessaron
