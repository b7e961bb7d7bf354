// The console's context menus, drawn by the console itself: a coloured bar
// down the side, a plain or gradient background, a framed highlight for the
// selected item, centred bold titles, shortcut texts, check marks and
// images, separators as thin lines. TCvPopupMenu holds its items
// (TMenuItem) and shows them in a menu window of the toolkit whose items
// the console style (CvStyle.h) has measured and drawn by the menu;
// TCvSkinPopupMenu takes its colours from the skin of the control it pops
// up on; TMenuUtilitaires holds the drawing operations they share. No
// toolkit header. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/modeles/Couleurs.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

class QMenu;
class QWidget;

namespace tessaron {

class TGraphic;
class TMenuItem;
class TCvPopupMenu;

using TMenuNotifyEvent = std::function<void(TMenuItem& Sender)>;
// The owner's measure of an item: its width and height in ACanvas's font.
using TMenuMeasureItemEvent =
    std::function<void(TMenuItem& Sender, TCanvas& ACanvas, int32_t& AWidth, int32_t& AHeight)>;
// The owner's drawing of an item in ARect.
using TMenuDrawItemEvent =
    std::function<void(TMenuItem& Sender, TCanvas& ACanvas, const TRect& ARect, bool ASelected)>;

// An item of a menu; it owns its sub-items. A separator's caption is "-";
// a title has no click handler, no sub-items and another caption.
class TMenuItem {
 public:
  explicit TMenuItem(UString ACaption = {}, TMenuNotifyEvent AOnClick = {});
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;
  ~TMenuItem();

  UString Caption;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  bool Default = false;
  UString ShortCut;  // the shortcut's text ("Ctrl+C"); empty for none
  std::shared_ptr<TGraphic> Bitmap;
  int32_t ImageIndex = -1;  // in the menu's Images
  TMenuNotifyEvent OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TMenuDrawItemEvent OnDrawItem;

  int32_t Count() const { return int32_t(FItems.size()); }
  TMenuItem& Items(int32_t AIndice) const { return *FItems[size_t(AIndice)]; }
  TMenuItem* Parent() const { return FParent; }
  // Position among its parent's items, -1 without a parent.
  int32_t MenuIndex() const;
  // Appends AItem (or a new item) and tells the menu that holds this one.
  TMenuItem& Ajouter(std::unique_ptr<TMenuItem> AItem);
  TMenuItem& Ajouter(UString ACaption, TMenuNotifyEvent AOnClick = {});

  bool EstSeparateur() const { return Caption == u"-"; }
  bool EstTitre() const { return !OnClick && !EstSeparateur() && FItems.empty(); }

 private:
  friend class TCvPopupMenu;
  TMenuItem* FParent = nullptr;
  TCvPopupMenu* FMenu = nullptr;  // set on the root item only
  std::vector<std::unique_ptr<TMenuItem>> FItems;
};

class TMenuUtilitaires {
 public:
  TMenuUtilitaires() = delete;
  // Sets the item's measuring and drawing handlers, and its sub-items',
  // recursively.
  static void Menu_SetItemEvent(TMenuItem& AMenuItem,
                                const TMenuMeasureItemEvent& AMeasureItemEvent,
                                const TMenuDrawItemEvent& ADrawItemEvent);
  static void Menu_DrawBackGround(TCanvas& ACanvas, const TRect& ARect, TColor AColor);
  static void Menu_DrawBorder(TCanvas& ACanvas, const TRect& ARect, TColor AColor);
  // A line in AColor across the item at its middle height, clear of the bar.
  static void Menu_DrawLineItem(TCanvas& ACanvas, const TRect& ARect, bool AGaucheADroite,
                                int32_t ABarWidth, TColor AColor);
  // AFont becomes the platform's menu font, colour clMenuText.
  static void Menu_GetSystemFont(TFont& AFont);
  // The menu position of AMenuItem's last visible sub-item; 0 when none.
  static int32_t GetLastVisibleMenuIndex(const TMenuItem& AMenuItem);
};

enum TMenuAnimationItem : uint8_t {
  maLeftToRight,
  maRightToLeft,
  maTopToBottom,
  maBottomToTop,
  maNone
};
using TMenuAnimation = TEnsemble<TMenuAnimationItem, maLeftToRight, maNone>;

using TypeFunctionQueryText = std::function<UString(TMenuItem& ASender)>;
using TypeFunctionQueryColor = std::function<TColor(TMenuItem& ASender)>;
using TypeFunctionQueryFontStyle = std::function<TFontStyles(TMenuItem& ASender)>;
using TMenuPopupEvent = std::function<void(TCvPopupMenu& Sender)>;

class TCvPopupMenu {
 public:
  // AOwner: the control the menu belongs to (its skin for a skinned menu
  // when PopupComponent is nil); not owned.
  explicit TCvPopupMenu(QWidget* AOwner = nullptr);
  virtual ~TCvPopupMenu();
  TCvPopupMenu(const TCvPopupMenu&) = delete;
  TCvPopupMenu& operator=(const TCvPopupMenu&) = delete;

  TMenuItem& Items() { return FItems; }
  QWidget* Owner() const { return FOwner; }
  // The control the menu pops up for; not owned.
  QWidget* PopupComponent = nullptr;

  // Always true: writing is ignored.
  bool OwnerDraw() const { return true; }
  void SetOwnerDraw(bool) {}
  int32_t MenuItemHeight = 21;
  int32_t SeparatorHeight = 21;
  int32_t BarWidth = 20;
  TColor BarColor = clBtnFace;
  TColor Color = clGreen;
  TColor EndGradientColor = 0;
  TColor SeparatorColor = clBlue;
  TColor CheckedColor = clBlack;
  TColor SelectedBorderColor = clFuchsia;
  TColor SelectedColor = clRed;
  TColor SelectedFontColor = clWhite;
  TColor FontColor = clBlack;
  TColor BorderColor = 0xFFFF;  // kept, not drawn
  bool FlatMenu = true;
  UString FontName = u"Arial";
  int32_t FontSize = 9;
  uint8_t FontCharset = 1;  // kept: the toolkit's fonts have no charset
  bool UseSystemFont = true;
  int32_t RayonCourbure = 8;  // kept, not drawn
  bool Degrade = false;
  bool PositionnementLikeBarMenu = false;
  // The images of ImageIndex; not owned beyond their shared pointers.
  std::vector<std::shared_ptr<TGraphic>> Images;
  TFont& FontMenuTitre() { return FFontMenuTitre; }
  TMenuAnimation MenuAnimation() const { return FMenuAnimation; }
  // Only [maNone] is taken; anything else is ignored.
  void SetMenuAnimation(TMenuAnimation AValeur);

  TMenuPopupEvent OnPopupClosed;
  TMenuPopupEvent OnInitBeforePopup;
  TypeFunctionQueryText OnCustomText;
  TypeFunctionQueryColor OnCustomFontColorNonSelected;
  TypeFunctionQueryFontStyle OnCustomStyleColorNonSelected;

  // The menu's handlers on every item.
  void Loaded();
  // Shows the menu with its top-left at (AX, AY) (its top-right when the
  // layout runs right to left) and returns when it closes, after the chosen
  // item's OnClick. OnInitBeforePopup before, OnPopupClosed after; the
  // toolkit's menu animation is off meanwhile.
  virtual void Popup(int32_t AX, int32_t AY);
  // True while the menu is shown.
  bool EnPopup() const { return FFenetre != nullptr; }
  // The menu window while the menu is shown, nil otherwise.
  QMenu* FenetreMenu() const { return FFenetre; }

  // The menu's measuring and drawing handlers, as Menu_SetItemEvent puts
  // them on the items.
  void MesurerElement(TMenuItem& AItem, TCanvas& ACanvas, int32_t& AWidth, int32_t& AHeight);
  void DessinerElement(TMenuItem& AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected);
  // Items are drawn right to left (set from the layout direction at Popup).
  bool DroiteAGauche = false;

 protected:
  // The colour of the menu windows where no item is drawn.
  TColor CouleurFond() const { return Degrade ? EndGradientColor : Color; }

 private:
  friend class TMenuItem;
  void ElementInsere(TMenuItem& AItem);
  TFont PoliceElement(TMenuItem& AItem);
  void DessinerMarqueEtImage(TMenuItem& AItem, TCanvas& ACanvas, const TRect& ARect);

  QWidget* FOwner;
  TMenuItem FItems;
  TFont FFontMenuTitre;
  TMenuAnimation FMenuAnimation{maNone};
  QMenu* FFenetre = nullptr;
};

// The menu in the colours of the skin of the control it pops up on.
class TCvSkinPopupMenu : public TCvPopupMenu {
 public:
  using TCvPopupMenu::TCvPopupMenu;
  // The colours from the skin of PopupComponent (else the owner) when it or
  // a parent carries skin data, then TCvPopupMenu::Popup.
  void Popup(int32_t AX, int32_t AY) override;
};

// The shared check mark: 13 x 13, white transparent, an ellipse from (2, 2)
// to (11, 11); made on first use, kept to the end of the process.
const TGraphic& ImageCocheMenu();

}  // namespace tessaron
