// The memo with skinned scroll bars: a rounded panel holding an inner memo
// (TMemoArrondi) and two skinned bars it lays out itself. The inner memo may
// limit its lines and the characters of a line, refusing keys and pastes
// that would pass them with an information message, and may forbid pasting.
// Lines are as LignesMemo (CvSkinMemo.h) breaks them. Main thread only.
#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "console/controls/dessin/Evenements.h"
#include "console/controls/formes/CvArrondi.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/modeles/VclListeModele.h"
#include "console/controls/saisies/CvSkinMemo.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/CvSkinnableDelegue.h"

namespace tessaron {

class TCvbsSkinScrollBar;
class TCvSkinMemoScrollBars;
class TCvSkinCheckBox;
class TCvSkinRadioButton;

// A key down or up: AKey is the toolkit's key code; setting it to 0 on key
// down keeps the key from the memo.
using TKeyEventMemo = std::function<void(QObject* Sender, int32_t& AKey, TShiftState AShift)>;
using TMouseMoveEventMemo =
    std::function<void(QObject* Sender, TShiftState AShift, int32_t X, int32_t Y)>;

class TMemoArrondi : public QPlainTextEdit,
                     public TComposantInterfacable,
                     public TArrondissableParDelegation {
 public:
  // Radius 2 on the four corners (not the parent's), no border, no bars.
  explicit TMemoArrondi(QWidget* AParent = nullptr);
  ~TMemoArrondi() override;

  int32_t NombreMaxLignes = 0;              // 0: no limit
  int32_t NombreMaxCaracteresParLigne = 0;  // 0: no limit
  bool InterdireEvenementColler = false;
  // The characters the user may type or paste in all (0: no limit); text
  // set by code is not held to it.
  int32_t MaxLength = 0;
  // False: Return is left to the form (Ctrl+Return still breaks the line).
  bool WantReturns = true;

  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AValeur) { FScrollBars = AValeur; }
  bool ScrollBarsTjsVisible() const { return FScrollBarsTjsVisible; }
  void SetScrollBarsTjsVisible(bool AValeur) { FScrollBarsTjsVisible = AValeur; }

  // Not owned: the range reset, moves scroll the memo.
  void SetVScrollBar(TCvbsSkinScrollBar* ABarre);
  void SetHScrollBar(TCvbsSkinScrollBar* ABarre);
  // The bars after the memo's lines, then the panel's layout.
  void MettreAJourBarres();

  // The paste as the limits allow it (the clipboard's text, or ATexte).
  void Coller();
  void CollerTexte(QString ATexte);

  TMenuContextuelEvent OnMenuContextuel;
  TCvSkinPopupMenu& ConstruireMenu();
  TCvSkinPopupMenu* Menu() const { return FMenu.get(); }

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void insertFromMimeData(const QMimeData* ASource) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;

 private:
  void TexteChange();
  // True when the key is refused.
  bool ToucheRefusee(QKeyEvent* AEvenement);
  // The characters MaxLength still allows, the selection counted as room.
  int32_t PlaceRestante() const;

  bool FMiseAJour = false;
  bool FRognage = false;
  TScrollStyle FScrollBars = ssNone;
  bool FScrollBarsTjsVisible = false;
  TCvbsSkinScrollBar* FVScrollBar = nullptr;
  TCvbsSkinScrollBar* FHScrollBar = nullptr;
  QMetaObject::Connection FSuiviV;
  QMetaObject::Connection FSuiviH;
  std::unique_ptr<TCvSkinPopupMenu> FMenu;
};

class TCvSkinMemoScrollBars : public TCvPanelArrondi, public TSkinnableDelegue {
 public:
  explicit TCvSkinMemoScrollBars(QWidget* AParent = nullptr);
  ~TCvSkinMemoScrollBars() override;

  TMemoArrondi& Memo() const { return *FMemo; }
  TCvbsSkinScrollBar& VScroll() const { return *FVScroll; }
  TCvbsSkinScrollBar& HScroll() const { return *FHScroll; }

  int32_t NombreMaxLignes() const { return FMemo->NombreMaxLignes; }
  void SetNombreMaxLignes(int32_t AValeur) { FMemo->NombreMaxLignes = AValeur; }
  int32_t NombreMaxCaracteresParLigne() const { return FMemo->NombreMaxCaracteresParLigne; }
  void SetNombreMaxCaracteresParLigne(int32_t AValeur) {
    FMemo->NombreMaxCaracteresParLigne = AValeur;
  }
  bool InterdireEvenementColler() const { return FMemo->InterdireEvenementColler; }
  void SetInterdireEvenementColler(bool AValeur) { FMemo->InterdireEvenementColler = AValeur; }
  bool ReadOnly() const { return FMemo->isReadOnly(); }
  void SetReadOnly(bool AValeur) { FMemo->setReadOnly(AValeur); }
  bool WordWrap() const { return FMemo->lineWrapMode() != QPlainTextEdit::NoWrap; }
  void SetWordWrap(bool AValeur);
  int32_t MaxLength() const { return FMemo->MaxLength; }
  void SetMaxLength(int32_t AValeur) { FMemo->MaxLength = AValeur; }
  bool WantReturns() const { return FMemo->WantReturns; }
  void SetWantReturns(bool AValeur) { FMemo->WantReturns = AValeur; }
  // False (the default): Tab moves the focus.
  bool WantTabs() const { return !FMemo->tabChangesFocus(); }
  void SetWantTabs(bool AValeur) { FMemo->setTabChangesFocus(!AValeur); }
  // Left, right or centred (Qt::AlignLeft, AlignRight, AlignHCenter).
  Qt::Alignment Alignment() const;
  void SetAlignment(Qt::Alignment AValeur);
  bool Focused() const { return FMemo->hasFocus(); }
  void SetFocus() { FMemo->setFocus(Qt::OtherFocusReason); }
  TColor CouleurMemo() const;
  void SetCouleurMemo(TColor ACouleur);
  TScrollStyle ScrollBars() const { return FMemo->ScrollBars(); }
  void SetScrollBars(TScrollStyle AValeur);
  bool ScrollBarsTjsVisible() const { return FMemo->ScrollBarsTjsVisible(); }
  void SetScrollBarsTjsVisible(bool AValeur);
  // Names the panel and the inner memo alike.
  void SetName(const UString& ANom);
  UString Text() const;
  void SetText(UStringView ATexte);
  std::vector<UString> Lines() const;
  void SetLines(const std::vector<UString>& ALignes);
  void Clear() { FMemo->clear(); }

  // The inner memo's events, fired with the panel as sender (mouse
  // positions in the memo's text area).
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEventMemo OnKeyDown;
  TKeyEventMemo OnKeyUp;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseMoveEventMemo OnMouseMove;
  TMenuContextuelEvent OnMenuContextuel;

  // Places the bars and the memo: bars only where visible.
  void Disposer();

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void AvantPeinture() override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void AppliquerTjsVisible();

  TMemoArrondi* FMemo;
  QWidget* FVueMemo = nullptr;  // the memo's text area, whose mouse events are relayed
  TCvbsSkinScrollBar* FHScroll;
  TCvbsSkinScrollBar* FVScroll;
};

// The lines or the text of AMemo set without firing its OnChange (restored
// even on failure).
void SetLignesSansEvenement(TCvSkinMemoScrollBars& AMemo, const std::vector<UString>& ALignes);
void SetTexteSansEvenement(TCvSkinMemoScrollBars& AMemo, UStringView ATexte);
// A check box's or radio button's state set without firing its OnClick.
void SetCocheSansEvenement(TCvSkinCheckBox& ACase, bool ACochee);
void SetRadioSansEvenement(TCvSkinRadioButton& ABouton, bool ACoche);
bool EstCochee(const TCvSkinCheckBox& ACase);

}  // namespace tessaron
