// The console's skinned input controls over stock widgets: the combo box
// (automatic list width, silent operations), its white pop-up list, the spin
// edit, the edit with its French context menu and the text shown from its
// start on focus loss, the mask, password and numeric edits, and the scroll
// box. Each binds itself to the skin data as TMembreSkinne does; CvStyle
// paints them from the skin's sections. Main thread only.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QSpinBox>
#include <memory>

#include "console/controls/dessin/Evenements.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {

class TCvSkinPopupMenu;

// The combo box's drop-down list: white behind its rows, its scroll bar a
// TCvbsSkinScrollBar.
class TCvbsPopupListBox : public QListView {
 public:
  explicit TCvbsPopupListBox(QWidget* AParent = nullptr);
  ~TCvbsPopupListBox() override;

  TCvbsSkinScrollBar* Barre() const { return FBarre; }

 private:
  TCvbsSkinScrollBar* FBarre;  // a child
};

class TCvbsSkinComboBox : public QComboBox, public TMembreSkinne {
 public:
  // Height 17, AutoListSize, the drop-down list a TCvbsPopupListBox.
  explicit TCvbsSkinComboBox(QWidget* AParent = nullptr);
  ~TCvbsSkinComboBox() override;

  bool AutoListSize() const { return FAutoListSize; }
  void SetAutoListSize(bool AValeur) { FAutoListSize = AValeur; }
  // The drop-down list's width, 0 for the combo's own.
  int32_t ListBoxWidth() const { return FListBoxWidth; }
  void SetListBoxWidth(int32_t AValeur) { FListBoxWidth = AValeur; }
  // The rows the list shows before it scrolls.
  int32_t DropDownCount() const { return maxVisibleItems(); }
  void SetDropDownCount(int32_t AValeur) { setMaxVisibleItems(AValeur); }
  TCvbsPopupListBox* ListeDeroulante() const { return FListe; }

  // The selected position (-1: none); setting it fires OnChange and OnClick.
  int32_t ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int32_t AValeur);
  // ItemIndex := -1, then the items are cleared.
  void Vider();
  // The same as Vider, adding AText (the selection unchanged, none staying
  // none) and SetItemIndex, with OnChange and OnClick detached meanwhile and
  // put back even when it fails.
  void ViderSansEvenement();
  void AjouterSansEvenement(UStringView AText);
  void SetPositionSansEvenement(int32_t AValeur);
  // The position of AText among the items, -1 when absent.
  int32_t PositionDe(UStringView AText) const;
  // That position, also set as ItemIndex (events fire) when not -1.
  int32_t Selectionner(UStringView AText);

  // Computes ListBoxWidth (with AutoListSize) as the list drops down.
  void CalculerLargeurListe();
  void showPopup() override;

  TNotifyEvent OnChange;
  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void Changement();
  bool FAutoListSize = true;
  int32_t FListBoxWidth = 0;
  bool FInterne = false;      // while the combo sets its own position
  TCvbsPopupListBox* FListe;  // the view, owned by the combo
};

class TCvbsSkinSpinEdit : public QSpinBox, public TMembreSkinne {
 public:
  explicit TCvbsSkinSpinEdit(QWidget* AParent = nullptr);
  ~TCvbsSkinSpinEdit() override;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
};

// A skinned edit, 17 high; on focus loss the caret goes home so the text
// shows from its start; its context menu is a TCvSkinPopupMenu of the edit's
// French items.
class TCvbsSkinEdit : public QLineEdit, public TMembreSkinne {
 public:
  explicit TCvbsSkinEdit(QWidget* AParent = nullptr);
  ~TCvbsSkinEdit() override;

  // Builds the context menu afresh (the previous one freed), its items
  // enabled after the edit's state; the edit owns it.
  TCvSkinPopupMenu& ConstruireMenu();
  // The last menu built, nil before the first.
  TCvSkinPopupMenu* Menu() const { return FMenu.get(); }

 protected:
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  // Before the platform's handling of a focus loss (after the Home key).
  virtual void AvantPerteFocus() {}

 private:
  std::unique_ptr<TCvSkinPopupMenu> FMenu;
};

// With the platform's input mask (QLineEdit's).
class TCvbsSkinMaskEdit : public TCvbsSkinEdit {
 public:
  explicit TCvbsSkinMaskEdit(QWidget* AParent = nullptr);
  ~TCvbsSkinMaskEdit() override;
};

// The text hidden as the platform's password mode.
class TCvbsSkinPasswordEdit : public TCvbsSkinEdit {
 public:
  explicit TCvbsSkinPasswordEdit(QWidget* AParent = nullptr);
  ~TCvbsSkinPasswordEdit() override;
};

enum TbsValueType : uint8_t { vtInteger, vtFloat };

// A number between MinValue and MaxValue (no bounds when they are equal): a
// typed "." becomes the locale's decimal separator; keys that cannot make a
// number are refused; on focus loss a value outside the bounds fires
// OnAutoCorrectionMinMax, then is brought back into them.
class TCvbsSkinNumericEdit : public TCvbsSkinEdit {
 public:
  explicit TCvbsSkinNumericEdit(QWidget* AParent = nullptr);
  ~TCvbsSkinNumericEdit() override;

  TbsValueType ValueType() const { return FValueType; }
  void SetValueType(TbsValueType AValeur);
  double MinValue() const { return FMinValue; }
  void SetMinValue(double AValeur) { FMinValue = AValeur; }
  double MaxValue() const { return FMaxValue; }
  void SetMaxValue(double AValeur) { FMaxValue = AValeur; }
  int32_t Decimal() const { return FDecimal; }
  void SetDecimal(int32_t AValeur) { FDecimal = AValeur; }
  // The text read as a number; the last value when it does not read.
  double Value() const;
  // Kept in the bounds; the text shows it in the locale's form.
  void SetValue(double AValeur);
  // The locale's decimal separator (the edit's locale).
  char16_t SeparateurDecimal() const;

  TNotifyEvent OnAutoCorrectionMinMax;

 protected:
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void AvantPerteFocus() override;

 private:
  bool AvecBornes() const { return FMinValue != FMaxValue; }
  TbsValueType FValueType = vtInteger;
  double FMinValue = 0;
  double FMaxValue = 0;
  int32_t FDecimal = 2;
  double FValeur = 0;
};

enum TBevelKind : uint8_t { bkNone, bkTile, bkSoft, bkFlat };
enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
using TBevelEdges = uint8_t;
constexpr TBevelEdges beLeft = 1, beTop = 2, beRight = 4, beBottom = 8, beTous = 15;

// A skinned scroll box on the skin's CouleurLight each time skin data is
// applied; its bevel is stored for the form (BevelKind none draws none).
class TCvbsSkinScrollBox : public QScrollArea, public TMembreSkinne {
 public:
  explicit TCvbsSkinScrollBox(QWidget* AParent = nullptr);
  ~TCvbsSkinScrollBox() override;

  TColor Color() const { return FCouleur; }
  TBevelEdges BevelEdges = beTous;
  TBevelCut BevelInner = bvRaised;
  TBevelCut BevelOuter = bvLowered;
  TBevelKind BevelKind = bkNone;
  int32_t BevelWidth = 1;

 protected:
  void AppliquerSkinData(TCvbsSkinData* ASkinData) override;
  void showEvent(QShowEvent* AEvenement) override;

 private:
  TColor FCouleur = clBtnFace;
};

}  // namespace tessaron
