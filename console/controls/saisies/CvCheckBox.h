// The console's own check boxes, drawn on a bitmap instead of the system's:
// a small framed square filled with a solid mark when checked and hatched
// when undetermined, the caption beside it. TCvCustomCBRB is what the check
// box and the radio button (CvRadioButton.h) share: state, keyboard, mouse,
// focus, automatic size and painting helpers; TCvCustomCheckBox adds the
// drawing, the automatic size and the three-state toggle. The skinned box
// is in CvSkinCheckBox.h. Main thread only.
#pragma once

#include <QWidget>
#include <cstdint>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/dessin/Evenements.h"

class QShortcut;

namespace tessaron {

class TBitmap;

enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

// Reading order of a control; right to left applies only where the
// application's locale reads right to left.
enum TBiDiMode : uint8_t {
  bdLeftToRight,
  bdRightToLeft,
  bdRightToLeftNoAlign,
  bdRightToLeftReadingOnly
};

class TCvCustomCBRB : public QWidget,
                      public TControleDialogue,
                      public TComposantConstruit,
                      public TEchelonnable {
 public:
  // 93 x 17, unchecked, AutoSize, focusable (TabStop), "Arial" 8 black, the
  // parent's colour; box fill white, frame, pressed fill and disabled colour
  // CouleurMoyen1 and mark CouleurFoncee of "Souris". Sized to its caption
  // only from the first change after construction (or when shown).
  explicit TCvCustomCBRB(QWidget* AParent = nullptr);
  ~TCvCustomCBRB() override;

  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValeur);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool AValeur) { FAllowGrayed = AValeur; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);

  bool Checked() const { return FChecked; }
  // Nothing when AValeur is Checked already and the state is not
  // undetermined; otherwise the new state, then Changed (OnClick).
  void SetChecked(bool AValeur);
  // SetChecked without Changed: no OnClick.
  void SetCheckedSansEvenement(bool AValeur);
  TCheckBoxState State() const { return FState; }
  // Always Changed, even when the state stays; ignored while destroying.
  void SetState(TCheckBoxState AValeur);

  const UString& Caption() const { return FCaption; }
  // The caption's accelerator ("&" before a letter) clicks the control.
  void SetCaption(UStringView ACaption);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& AFont);
  // The fill; setting it stops taking the parent's background.
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  // True: the parent's background shows under the control (there is no
  // toolkit colour to inherit).
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValeur);
  bool TabStop() const { return FTabStop; }
  // Out of the tab order the control still takes the focus on a click.
  void SetTabStop(bool AValeur);
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode AValeur);

  TColor CouleurMarque() const { return FCouleurMarque; }
  void SetCouleurMarque(TColor AValeur);
  TColor CouleurFondPresse() const { return FCouleurFondPresse; }
  void SetCouleurFondPresse(TColor AValeur);
  TColor CouleurCadre() const { return FCouleurCadre; }
  TColor CouleurFond() const { return FCouleurFond; }
  TColor CouleurDesactive() const { return FCouleurDesactive; }
  // The left button is held on the control.
  bool Presse() const { return FPresse; }

  // Fired on every change of state (Changed), by the user or by code.
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;

  // Toggle (the platform's click has nothing more to do: no actions).
  void Click();
  // Whether the focus is to be drawn: TabStop and the focus.
  virtual bool FocusVisible() const;
  // The automatic size when AutoSize (not during construction or loading),
  // then a repaint. Runs at each size change too, so an auto-sized control
  // keeps its size.
  virtual void Resize();
  // Draws the control at its size on ABitmap (sized to it).
  void PeindreDans(TBitmap& ABitmap);

  void Loaded() override;
  void ChangerEchelle(int32_t AM, int32_t AD) override;
  bool DialogKey(uint16_t AKey, bool AShift) override;
  // The caption's accelerator while enabled: the focus when it can take it,
  // then Click.
  bool DialogChar(int AKeySequence) override;

 protected:
  // A change of state has been made (OnClick and, for radio buttons, the
  // exclusion).
  virtual void Changed() = 0;
  // What a click does to the state.
  virtual void Toggle() = 0;
  // Whether Space and Enter click the control.
  virtual bool ClavierActif() const = 0;
  // The painting on ABitmap, of the control's size.
  virtual void Peindre(TBitmap& ABitmap) = 0;
  // Before each painting (skinned controls take their skin here).
  virtual void AvantPeinture() {}

  // Steps shared by the check box's and the radio button's paintings.
  struct TTexteMesure {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    int32_t HauteurW = 0;  // the height of "W"
  };
  // The caption in the font: wrapped in ALargeurEnveloppe with WordWrap
  // (the width is then ALargeurEnveloppe and the height at least that of
  // "W"), else on one line.
  TTexteMesure MesurerTexte(TCanvas& ACanvas, int32_t ALargeurEnveloppe) const;
  // True when BiDiMode is right to left and the locale reads right to left.
  bool DroiteAGauche() const;
  // The parent's background when Transparent or ParentColor, else Color.
  void DessinerFond(TBitmap& ABitmap);
  // The caption in ARect (its top moved to centre ATexteHauteur in the
  // control), in ACouleur, aligned right with ADroite.
  void DessinerLegende(TCanvas& ACanvas, TRect ARect, int32_t ATexteHauteur, TColor ACouleur,
                       bool ADroite);
  // The platform's dotted focus rectangle (pixels inverted, every second
  // one) from ALeft to ARight, centred vertically on AHauteurFocus.
  void DessinerFocus(TBitmap& ABitmap, int32_t ALeft, int32_t ARight, int32_t AHauteurFocus);
  // The control or a component it stands on (its form, its frame) is
  // loading: no event fires.
  bool EnChargement() const;
  bool TailleAutomatiquePossible() const { return !FCreation && !Loading() && !Destroying(); }
  // Sets the state without Changed (what SetChecked and SetState share).
  void AppliquerChecked(bool AValeur);
  void SetDoubleClics(bool AValeur) { FDoubleClics = AValeur; }

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void keyReleaseEvent(QKeyEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

  // Set by the constructors: the frame, fill and disabled colours.
  TColor FCouleurCadre;
  TColor FCouleurFond = clWhite;
  TColor FCouleurDesactive;

 private:
  void ResizeSiPossible();

  bool FCreation = true;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FChecked = false;
  bool FAllowGrayed = false;
  TCheckBoxState FState = cbUnchecked;
  bool FTransparent = false;
  bool FPresse = false;
  bool FParentColor = true;
  bool FTabStop = true;
  bool FDoubleClics = false;
  bool FEnPeinture = false;
  TBiDiMode FBiDiMode = bdLeftToRight;
  TColor FColor;
  TColor FCouleurMarque;
  TColor FCouleurFondPresse;
  UString FCaption;
  TFont FFont;
  QShortcut* FAccelerateur = nullptr;  // the caption's, a child of the control
};

class TCvCustomCheckBox : public TCvCustomCBRB {
 public:
  static constexpr int32_t KHauteurCase = 11;
  static constexpr int32_t KLargeurCase = 11;
  static constexpr int32_t KHauteurMarque = 7;
  static constexpr int32_t KLargeurMarque = 7;

  explicit TCvCustomCheckBox(QWidget* AParent = nullptr);

  // Height max(text height + 2, 11) + 4; width text width + 25, less 12
  // without a caption (with WordWrap the width stays and the height follows
  // the wrapped caption).
  void Resize() override;

 protected:
  // OnClick, unless loading (EnChargement).
  void Changed() override;
  // Unchecked to undetermined (AllowGrayed) or checked, checked to
  // unchecked, undetermined to checked; only when enabled.
  void Toggle() override;
  bool ClavierActif() const override { return true; }
  void Peindre(TBitmap& ABitmap) override;
};

}  // namespace tessaron
