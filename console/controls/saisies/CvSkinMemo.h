// The skinned memo: a frameless plain text edit inside a thin rounded border,
// scrolled by an external skinned scroll bar the form places beside it, with
// its own skinned edit menu. A "line" is a line as the edit breaks it: a
// visual line when wrapping, a paragraph otherwise (LignesMemo); a line break
// is one character. Main thread only.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <vector>

#include "console/controls/formes/CvArrondi.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {

class TCvPopupMenu;
class TCvSkinPopupMenu;
class TCvbsSkinScrollBar;

// One line of a memo: its first character's position and its length.
struct TLigneMemo {
  int32_t Debut = 0;
  int32_t Longueur = 0;
};

// The memo's lines as the edit breaks them (at least one).
std::vector<TLigneMemo> LignesMemo(const QPlainTextEdit& AMemo);
// The index of the line holding APosition.
int32_t LigneDePosition(const std::vector<TLigneMemo>& ALignes, int32_t APosition);
// The client height divided by the height of "Wq" in the memo's font; 1 when
// that height is 0.
int32_t LignesVisiblesMemo(const QPlainTextEdit& AMemo);
// The first visible line.
int32_t PremiereLigneVisibleMemo(const QPlainTextEdit& AMemo);
// Makes ABarre (nil: none) drive AMemo's own bar AInterne: its range reset,
// its moves scroll the memo. AConnexion, the previous link, is cut and
// replaced.
void LierBarreMemo(QPlainTextEdit& AMemo, QScrollBar& AInterne, QScrollBar* ABarre,
                   QMetaObject::Connection& AConnexion);
// Fills AMenu with the edit menu of AMemo, in order, enabled as the memo
// stands now.
void RemplirMenuEditionMemo(QPlainTextEdit& AMemo, TCvSkinPopupMenu& AMenu);

using TMenuContextuelEvent = std::function<void(TCvSkinPopupMenu& AMenu)>;

class TCvSkinMemo : public QPlainTextEdit,
                    public TSkinnableParDelegation<TCvCustomSkinnable>,
                    public TArrondissableParDelegation {
 public:
  // Radius 2 on the four corners (not the parent's), border 1 in
  // CouleurMoyen1 of "Souris"; the skin changes nothing.
  explicit TCvSkinMemo(QWidget* AParent = nullptr);
  ~TCvSkinMemo() override;

  TCvbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
  // Not owned: its range is reset, its moves scroll the memo.
  void SetVScrollBar(TCvbsSkinScrollBar* ABarre);
  // The bar's range after the memo's lines: (0, n, page v + 1, first visible
  // line) and shown when v < n, else (0, 0, 0, 0) and hidden; hidden with
  // the memo.
  void MettreAJourBarre();

  // The memo's own menu (not owned): shown in place of the skinned one.
  TCvPopupMenu* PopupMenu = nullptr;
  // Fired after the skinned menu is built, so the owner may add items.
  TMenuContextuelEvent OnMenuContextuel;
  // Builds the skinned menu anew (the previous one freed).
  TCvSkinPopupMenu& ConstruireMenu();
  TCvSkinPopupMenu* Menu() const { return FMenu.get(); }

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void wheelEvent(QWheelEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;

 private:
  TCvbsSkinScrollBar* FVScrollBar = nullptr;
  QMetaObject::Connection FSuiviBarre;
  TRegionArrondi FRegion;
  std::unique_ptr<TCvSkinPopupMenu> FMenu;
};

}  // namespace tessaron
