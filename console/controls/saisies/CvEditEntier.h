// The console's whole-number input: a right-aligned skinned edit that
// refuses every key that would make its text anything but an integer (an
// optional leading minus) longer than its bounds allow, keeps its last valid
// value and can show an "undefined" text meaning no value. The in-place
// integer fields (Saisies.h) use it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "console/controls/dessin/Evenements.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "foundation/noyau/Chaine.h"

class QKeyEvent;

namespace tessaron {

class TCvEditEntier : public TCvbsSkinEdit {
 public:
  explicit TCvEditEntier(QWidget* AParent = nullptr);
  ~TCvEditEntier() override;

  int32_t Valeur() const { return FValeur; }
  // The value and its decimal text.
  void SetValeur(int32_t AValeur);
  // A minimum ≥ 0 differing from the maximum drops AAccepterNegatif; equal
  // bounds mean none. Typing never enforces the range: ask EstDansBornes.
  void SetBornes(bool AAccepterNegatif, int32_t AMin, int32_t AMax);
  int32_t Min() const { return FMin; }
  int32_t Max() const { return FMax; }
  bool AccepterNegatif() const { return FAccepterNegatif; }
  bool AvecBornes() const { return FMin != FMax; }
  bool EstDansBornes() const;
  bool EstVide() const;
  // The text is the undefined text, ignoring case.
  bool EstIndefini() const;
  // Shows the undefined text (ATexte when not empty becomes it); value 0.
  void SetIndefini(const UString& ATexte = UString());
  const UString& TexteIndefini() const { return FTexteIndefini; }
  // An empty text stands for 0 instead of putting the last value back.
  bool AutoriserVide() const { return FAutoriserVide; }
  void SetAutoriserVide(bool AValeur) { FAutoriserVide = AValeur; }

  // Digits and "-" only, "-" first and once; not empty.
  static bool EstTexteValide(const UString& ATexte);
  // No longer than the decimal form of the bound that applies to the number.
  bool EstLongueurValide(const UString& ATexte) const;

  // After every change of the text, internal ones included.
  TNotifyEvent OnChange;

 protected:
  bool event(QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  // The refusal sound (the application's beep).
  virtual void Bip();

 private:
  void Change();
  void EcrireTexte(const UString& ATexte);
  bool CaractereAccepte(char16_t ACar) const;

  int32_t FValeur = 0;
  int32_t FMin = 0;
  int32_t FMax = 0;
  bool FAccepterNegatif = false;
  UString FTexteIndefini = u"XXX";
  bool FAutoriserVide = false;
  bool FMiseAJourInterne = false;
};

// Whether the key event is a special key an in-place edit claims from the
// form (Tab, Return, Enter, Escape, the four arrows).
bool EstToucheSpecialeEdit(int AToucheQt);
// The in-place edits' event rule: a special key's shortcut override is
// accepted, and Tab or Backtab goes to ASurTouche (the edit's key handling)
// instead of moving the focus. True when the event is taken.
bool ReclamerTouchesEdit(QEvent* AEvenement, const std::function<void(QKeyEvent*)>& ASurTouche);
// Whether the key event types a control character (Backspace aside) or is a
// copy, cut or paste shortcut.
bool EstCaractereControle(const QKeyEvent& AEvenement);

}  // namespace tessaron
