/*
 * Shows a tree of menu items as owner-drawn toolkit menus. Popup builds a window per level and
 * stores each item's address in its action; while the menu is open, the window finds the item
 * again through that address and calls its measure and draw handlers, which lead back to the
 * menu's MesurerElement and DessinerElement. The window and the two methods share the margins: a
 * height added when measuring is taken into account when drawing. Popup blocks until the menu
 * closes and then runs the chosen item's handler. The skinned menu only replaces the colours and
 * bar width before doing the same.
 */
#include "console/controls/skin/CvPopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/MenuGeometrie.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/CvStyle.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

// ---------------------------------------------------------------------------
// Items

TMenuItem::TMenuItem(UString ACaption, TMenuNotifyEvent AOnClick)
    : Caption(std::move(ACaption)), OnClick(std::move(AOnClick)) {}

TMenuItem::~TMenuItem() = default;

// Position among all siblings, hidden ones included, found by address; -1 for an item without a
// parent, such as the root.
int32_t TMenuItem::MenuIndex() const {
  if (!FParent) return -1;
  for (size_t i = 0; i < FParent->FItems.size(); ++i)
    if (FParent->FItems[i].get() == this) return int32_t(i);
  return -1;
}

// Only the root knows its menu, so the parents are climbed to find it. An item added to a branch
// not yet attached gets no handlers here; it receives them when the branch is added, because
// ElementInsere goes down the whole branch. The returned reference stays valid as FItems grows,
// since the vector holds pointers. AItem must not be null.
TMenuItem& TMenuItem::Ajouter(std::unique_ptr<TMenuItem> AItem) {
  AItem->FParent = this;
  TMenuItem& LItem = *FItems.emplace_back(std::move(AItem));
  TMenuItem* LRacine = this;
  while (LRacine->FParent) LRacine = LRacine->FParent;
  if (LRacine->FMenu) LRacine->FMenu->ElementInsere(LItem);
  return LItem;
}

TMenuItem& TMenuItem::Ajouter(UString ACaption, TMenuNotifyEvent AOnClick) {
  return Ajouter(std::make_unique<TMenuItem>(std::move(ACaption), std::move(AOnClick)));
}

// ---------------------------------------------------------------------------
// Shared drawing

void TMenuUtilitaires::Menu_SetItemEvent(TMenuItem& AMenuItem,
                                         const TMenuMeasureItemEvent& AMeasureItemEvent,
                                         const TMenuDrawItemEvent& ADrawItemEvent) {
  // Overwrites handlers already set on the item, and the recursion does the same on everything
  // below it.
  AMenuItem.OnMeasureItem = AMeasureItemEvent;
  AMenuItem.OnDrawItem = ADrawItemEvent;
  for (int32_t i = 0; i < AMenuItem.Count(); ++i)
    Menu_SetItemEvent(AMenuItem.Items(i), AMeasureItemEvent, ADrawItemEvent);
}

void TMenuUtilitaires::Menu_DrawBackGround(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
  ACanvas.Brush() = {AColor, bsSolid};
  ACanvas.FillRect(ARect);
}

void TMenuUtilitaires::Menu_DrawBorder(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
  ACanvas.Brush() = {AColor, bsSolid};
  ACanvas.FrameRect(ARect);
}

void TMenuUtilitaires::Menu_DrawLineItem(TCanvas& ACanvas, const TRect& ARect, bool AGaucheADroite,
                                         int32_t ABarWidth, TColor AColor) {
  const TLigneMenu l = LigneElementMenu(ARect, AGaucheADroite, ABarWidth);
  ACanvas.Pen() = {AColor, 1, psSolid};
  ACanvas.MoveTo(l.X1, l.Y);
  ACanvas.LineTo(l.X2, l.Y);
}

void TMenuUtilitaires::Menu_GetSystemFont(TFont& AFont) {
  // Without an application there is no menu font to ask for, and AFont is left as it was.
  if (!qApp) return;
  const QFont f = QApplication::font("QMenu");
  AFont.Name = DepuisQString(f.family());
  // A font defined in points reports no positive pixel size, so its height is converted: at 96
  // pixels per inch, 9 points give 12 pixels, stored as -12. The negative sign means the height of
  // the characters rather than of the whole line.
  if (f.pixelSize() > 0)
    AFont.SetHeight(-f.pixelSize());
  else
    AFont.SetHeight(-int32_t(std::lround(f.pointSizeF() * KPixelsParPouce / 72.0)));
  AFont.Style = {};
  if (f.bold()) AFont.Style.Inclure(fsBold);
  if (f.italic()) AFont.Style.Inclure(fsItalic);
  AFont.Color = clMenuText;
}

// Returns 0 when no item is visible as well as when the first one is the last visible, so a caller
// must check visibility itself, as DernierVisible does.
int32_t TMenuUtilitaires::GetLastVisibleMenuIndex(const TMenuItem& AMenuItem) {
  for (int32_t i = AMenuItem.Count() - 1; i >= 0; --i)
    if (AMenuItem.Items(i).Visible) return i;
  return 0;
}

const TGraphic& ImageCocheMenu() {
  // Drawn once on first use and kept for the life of the program, so callers may hold the
  // reference.
  static const TBitmap* LImage = [] {
    auto* b = new TBitmap(13, 13);
    TCanvas& c = b->Canvas();
    c.Brush() = {clWhite, bsSolid};
    c.FillRect({0, 0, 13, 13});
    c.Brush().Color = clBlack;
    c.Pen() = {clBlack, 1, psSolid};
    c.Ellipse({2, 2, 11, 11});
    c.Liberer();
    // White becomes the transparent colour, which leaves only the black disc over whatever lies
    // beneath.
    b->SetTransparentColor(clWhite);
    b->SetTransparent(true);
    return b;
  }();
  return *LImage;
}

namespace {

// Hidden siblings are skipped, so the top band goes to the first item actually shown. The root has
// no parent and gives false.
bool PremierVisible(const TMenuItem& AItem) {
  const TMenuItem* p = AItem.Parent();
  if (!p) return false;
  for (int32_t i = 0; i < p->Count(); ++i)
    if (p->Items(i).Visible) return &p->Items(i) == &AItem;
  return false;
}

bool DernierVisible(const TMenuItem& AItem) {
  const TMenuItem* p = AItem.Parent();
  return p && AItem.Visible && TMenuUtilitaires::GetLastVisibleMenuIndex(*p) == AItem.MenuIndex();
}

// The graphic drawn greyed: its grey levels at half opacity, alpha kept.
void DessinerGrise(TCanvas& ACanvas, int32_t AX, int32_t AY, const TGraphic& AGraphique) {
  QPainter* p = TAccesCanvas::Peintre(ACanvas);
  if (!p || AGraphique.Empty()) return;
  // This format has 32 bits per pixel with colours not multiplied by alpha, so the lines can be
  // read as QRgb and the grey does not depend on the transparency. Pure red, for example, becomes
  // grey level 87.
  QImage LImage = AGraphique.ImagePourDessin().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < LImage.height(); ++y) {
    auto* LLigne = reinterpret_cast<QRgb*>(LImage.scanLine(y));
    for (int x = 0; x < LImage.width(); ++x) {
      const int g = qGray(LLigne[x]);
      LLigne[x] = qRgba(g, g, g, qAlpha(LLigne[x]));
    }
  }
  // Saved and restored so that the half opacity does not affect what is drawn next.
  p->save();
  p->setOpacity(0.5);
  p->drawImage(AX, AY, LImage);
  p->restore();
}

void DessinerImage(TCanvas& ACanvas, int32_t AX, int32_t AY, const TGraphic& AGraphique,
                   bool AGrise) {
  if (AGrise)
    DessinerGrise(ACanvas, AX, AY, AGraphique);
  else
    ACanvas.Draw(AX, AY, AGraphique);
}

}  // namespace

// ---------------------------------------------------------------------------
// The menu window

namespace {

// Reads back the address stored by ConstruireFenetre. A null action, as when the menu is
// dismissed, or one without data gives null.
TMenuItem* ElementDe(const QAction* AAction) {
  return AAction ? reinterpret_cast<TMenuItem*>(AAction->data().value<quintptr>()) : nullptr;
}

// A menu window showing the items under one item, measured and drawn by
// the menu through the console style.
class TFenetreMenuCv : public QMenu, public TCvMenuDessine {
 public:
  TFenetreMenuCv(TColor AFond, bool APlat, QWidget* AParent)
      : QMenu(AParent), FFond(AFond), FPlat(APlat) {
    setStyle(StyleConsole());
    // By default the toolkit hides leading, trailing and repeated separators. They must stay,
    // because the first and last visible items, which carry the margins, are worked out from the
    // items alone.
    setSeparatorsCollapsible(false);
  }

  // Returning false leaves ATaille untouched. The canvas has no surface and serves only to measure
  // text.
  bool MesurerElementMenu(const QStyleOptionMenuItem& AOption, QSize& ATaille) const override {
    TMenuItem* i = ElementDe(qobject_cast<const QAction*>(AOption.styleObject));
    if (!i || !i->OnMeasureItem) return false;
    TCanvas LMesure(nullptr);
    TMenuUtilitaires::Menu_GetSystemFont(LMesure.Font());
    int32_t w = ATaille.width(), h = ATaille.height();
    i->OnMeasureItem(*i, LMesure, w, h);
    // The window's bottom margin belongs to the last visible item.
    if (DernierVisible(*i)) h += KMargeBasMenu;
    ATaille = QSize(w, h);
    return true;
  }

  bool DessinerElementMenu(const QStyleOptionMenuItem& AOption, QPainter& APeintre) const override {
    TMenuItem* i = ElementDe(qobject_cast<const QAction*>(AOption.styleObject));
    // An empty rectangle would give a null image to draw on, so it is turned down before the image
    // is made.
    if (!i || !i->OnDrawItem || AOption.rect.isEmpty()) return false;
    // Drawn off-screen on the window's background, then copied.
    QImage LImage(AOption.rect.size(), QImage::Format_RGB32);
    LImage.fill(CouleurQt(FFond));
    {
      // The inner block ends the canvas before the image is copied. The item draws in coordinates
      // starting at 0, 0, whatever its place in the window.
      TCanvas LCanvas(&LImage);
      i->OnDrawItem(*i, LCanvas, {0, 0, LImage.width(), LImage.height()},
                    AOption.state.testFlag(QStyle::State_Selected));
    }
    APeintre.drawImage(AOption.rect.topLeft(), LImage);
    return true;
  }

  bool FondMenu(TColor& ACouleur) const override {
    ACouleur = FFond;
    return true;
  }
  bool MenuPlat() const override { return FPlat; }

 protected:
  void initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const override {
    QMenu::initStyleOption(AOption, AAction);
    // The style finds the item through its action.
    AOption->styleObject = const_cast<QAction*>(AAction);
  }

 private:
  TColor FFond;
  bool FPlat;
};

}  // namespace

// ---------------------------------------------------------------------------
// The menu

TCvPopupMenu::TCvPopupMenu(QWidget* AOwner) : FOwner(AOwner) {
  // Makes the root lead to this menu; without it, Ajouter would find no menu and added items would
  // get no handlers.
  FItems.FMenu = this;
  FFontMenuTitre.Name = u"Arial";
  FFontMenuTitre.SetSize(8);
  FFontMenuTitre.Style.Inclure(fsBold);
}

TCvPopupMenu::~TCvPopupMenu() = default;

void TCvPopupMenu::SetMenuAnimation(TMenuAnimation AValeur) {
  // Any value other than exactly maNone is silently ignored.
  if (AValeur == TMenuAnimation{maNone}) FMenuAnimation = AValeur;
}

void TCvPopupMenu::Loaded() {
  ElementInsere(FItems);
}

// The handlers capture this menu by address, so the items must not be measured or drawn after it
// is gone.
void TCvPopupMenu::ElementInsere(TMenuItem& AItem) {
  TMenuUtilitaires::Menu_SetItemEvent(
      AItem,
      [this](TMenuItem& i, TCanvas& c, int32_t& w, int32_t& h) { MesurerElement(i, c, w, h); },
      [this](TMenuItem& i, TCanvas& c, const TRect& r, bool s) { DessinerElement(i, c, r, s); });
}

// Returns a copy, so the colour and style set while drawing one item do not carry over to the
// next.
TFont TCvPopupMenu::PoliceElement(TMenuItem& AItem) {
  if (AItem.EstTitre()) return FFontMenuTitre;
  TFont f;
  if (UseSystemFont) {
    TMenuUtilitaires::Menu_GetSystemFont(f);
  } else {
    f.Name = FontName;
    f.SetSize(FontSize);
  }
  return f;
}

void TCvPopupMenu::MesurerElement(TMenuItem& AItem, TCanvas& ACanvas, int32_t& AWidth,
                                  int32_t& AHeight) {
  // The first visible item is measured with the band above it, which DessinerElement later takes
  // off. The bottom margin is added by the window instead, in MesurerElementMenu.
  AHeight = HauteurElementMenu(AItem.EstSeparateur(), PremierVisible(AItem), MenuItemHeight,
                               SeparatorHeight);
  ACanvas.Font() = PoliceElement(AItem);
  AWidth = LargeurElementMenu(ACanvas.TextWidth(AItem.Caption), ACanvas.TextWidth(AItem.ShortCut),
                              BarWidth);
  // Sub-items that already have a draw handler keep it; the others are bound here.
  for (int32_t i = 0; i < AItem.Count(); ++i)
    if (!AItem.Items(i).OnDrawItem) ElementInsere(AItem.Items(i));
}

namespace {

// Null for an index outside the list, so -1 simply means no image.
const TGraphic* ImageListe(const std::vector<std::shared_ptr<TGraphic>>& AImages, int32_t AIndice) {
  if (AIndice < 0 || size_t(AIndice) >= AImages.size()) return nullptr;
  return AImages[size_t(AIndice)].get();
}

}  // namespace

void TCvPopupMenu::DessinerElement(TMenuItem& AItem, TCanvas& ACanvas, const TRect& ARect,
                                   bool ASelected) {
  const bool g = !DroiteAGauche;
  TRect r = ARect;
  // The last visible item is taller by the window's bottom margin, and the highlight must not run
  // into it. Unselected, the bar and background fill down to the edge.
  if (DernierVisible(AItem) && ASelected) r.Bottom -= KMargeBasMenu;
  const TGraphic* LImage = ImageListe(Images, AItem.ImageIndex);
  if (!LImage) LImage = AItem.Bitmap.get();
  // An image wider than the bar widens it for this item: with a bar of 20, an image of 32 gives
  // 34.
  int32_t LBarre = BarWidth;
  if (LImage && LImage->Width() > BarWidth) LBarre = LImage->Width() + 2;

  // Drawn before the top band is removed from r, so that the gradient covers the band too.
  // Everything after works on the reduced rectangle.
  if (Degrade) TCvDessinerObjet::DrawGradient(ACanvas, r, true, {Color, EndGradientColor});
  if (PremierVisible(AItem)) r.Top += KBandeHautMenu;
  // With a gradient only the bar is filled, since a plain background would hide it. The background
  // is the part of r beside the bar: to its right when reading left to right, to its left
  // otherwise.
  auto BarreEtFond = [&] {
    const TRect b = BarreElementMenu(r, g, LBarre);
    if (!Degrade)
      TMenuUtilitaires::Menu_DrawBackGround(
          ACanvas,
          g ? TRect{b.Right, r.Top, r.Right, r.Bottom} : TRect{r.Left, r.Top, b.Left, r.Bottom},
          Color);
    TMenuUtilitaires::Menu_DrawBackGround(ACanvas, b, BarColor);
  };
  if (AItem.EstSeparateur()) {
    BarreEtFond();
    TMenuUtilitaires::Menu_DrawLineItem(ACanvas, r, g, LBarre, SeparatorColor);
    return;
  }
  const bool LTitre = AItem.EstTitre();
  // A disabled item or a title under the pointer keeps the normal background.
  const bool LSurligne = ASelected && AItem.Enabled && !LTitre;
  if (LSurligne) {
    TMenuUtilitaires::Menu_DrawBackGround(ACanvas, r, SelectedColor);
    TMenuUtilitaires::Menu_DrawBorder(ACanvas, r, SelectedBorderColor);
  } else {
    BarreEtFond();
  }

  UString LTexte = OnCustomText ? OnCustomText(AItem) : AItem.Caption;
  ACanvas.Font() = PoliceElement(AItem);
  ACanvas.SetBkMode(TRANSPARENT);
  if (LTitre) {
    // Titles are drawn with DT_NOPREFIX, which would show each ampersand as a character instead of
    // underlining the next letter.
    std::erase(LTexte, u'&');
    TRect t = r;
    ACanvas.DrawText(LTexte, t, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  } else {
    TFont& f = ACanvas.Font();
    // The first condition that holds decides: disabled, then selected, then the custom colour,
    // then FontColor. A disabled item therefore stays grey even when selected.
    f.Color = !AItem.Enabled                 ? TColor(clGray)
              : ASelected                    ? SelectedFontColor
              : OnCustomFontColorNonSelected ? OnCustomFontColorNonSelected(AItem)
                                             : FontColor;
    // The custom styles are added to those of the font. When that handler is set, the default item
    // is no longer made bold here.
    if (OnCustomStyleColorNonSelected)
      f.Style = f.Style + OnCustomStyleColorNonSelected(AItem);
    else if (AItem.Default)
      f.Style.Inclure(fsBold);
    TRect t = RectangleTexteMenu(r, g, LBarre);
    ACanvas.DrawText(LTexte, t, DT_SINGLELINE | DT_VCENTER | (g ? DT_LEFT : DT_RIGHT));
    if (!AItem.ShortCut.empty()) {
      TRect s = RectangleRaccourciMenu(r, g, ACanvas.TextWidth(AItem.ShortCut));
      ACanvas.DrawText(AItem.ShortCut, s, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
  }
  // Comes last, so that the mark and image lie on top of the bar painted above.
  DessinerMarqueEtImage(AItem, ACanvas, r);
}

void TCvPopupMenu::DessinerMarqueEtImage(TMenuItem& AItem, TCanvas& ACanvas, const TRect& r) {
  const int32_t x = XMarqueMenu(r, !DroiteAGauche);
  const TGraphic* LListe = ImageListe(Images, AItem.ImageIndex);
  const TGraphic* LBitmap = AItem.Bitmap.get();
  // The mark depends on the picture: a coloured band behind the item's own bitmap, a framed square
  // behind a list image, or the disc when there is neither.
  if (AItem.Checked) {
    if (LBitmap) {
      TMenuUtilitaires::Menu_DrawBackGround(
          ACanvas, {x - 2, r.Top + 1, x + LBitmap->Width() + 2, r.Bottom - 1}, CheckedColor);
    } else if (LListe) {
      // The frame is 19 pixels wide and high, and the fill below is 17, one pixel inside it on
      // each side.
      TMenuUtilitaires::Menu_DrawBorder(ACanvas, {x - 2, r.Top + 1, x + 17, r.Top + 20}, clBlack);
      TMenuUtilitaires::Menu_DrawBackGround(ACanvas, {x - 1, r.Top + 2, x + 16, r.Top + 19},
                                            CheckedColor);
    } else {
      DessinerImage(ACanvas, x, r.Top + 3, ImageCocheMenu(), !AItem.Enabled);
    }
  }
  // The list image has priority and sits 3 pixels below the top. The item's own bitmap is centred
  // in height: 16 high in an item of 24, it starts 4 pixels down.
  if (LListe)
    DessinerImage(ACanvas, x, r.Top + 3, *LListe, !AItem.Enabled);
  else if (LBitmap)
    ACanvas.Draw(x, r.Top + (r.Height() - LBitmap->Height()) / 2, *LBitmap);
}

namespace {

// The window of AParent's items and, as its children, those of their
// sub-items; each action carries its item.
QMenu* ConstruireFenetre(TCvPopupMenu& AMenu, TMenuItem& AParent, TColor AFond,
                         QWidget* AParentWidget,
                         const std::function<void(TMenuItem&)>& AGestionnaires) {
  // Submenu windows are children of the window above them, so deleting the top one frees them all.
  // The top one has no parent and belongs to the caller.
  auto* w = new TFenetreMenuCv(AFond, AMenu.FlatMenu, AParentWidget);
  w->setLayoutDirection(AMenu.DroiteAGauche ? Qt::RightToLeft : Qt::LeftToRight);
  for (int32_t n = 0; n < AParent.Count(); ++n) {
    TMenuItem& i = AParent.Items(n);
    // Covers items that have no draw handler yet, and keeps one that was set specially.
    if (!i.OnDrawItem) AGestionnaires(i);
    QAction* a = nullptr;
    if (i.EstSeparateur()) {
      a = w->addSeparator();
    } else if (i.Count() > 0) {
      a = w->addMenu(ConstruireFenetre(AMenu, i, AFond, w, AGestionnaires));
      a->setText(VersQString(i.Caption));
    } else {
      a = w->addAction(VersQString(i.Caption));
    }
    // Only the address is kept, so the item must not be destroyed while the window exists.
    a->setData(QVariant::fromValue(reinterpret_cast<quintptr>(&i)));
    a->setEnabled(i.Enabled);
    a->setVisible(i.Visible);
    if (i.Default) w->setDefaultAction(a);
  }
  return w;
}

bool DroiteAGaucheDe(QWidget* AControle) {
  return AControle ? AControle->isRightToLeft() : QGuiApplication::isRightToLeft();
}

}  // namespace

void TCvPopupMenu::Popup(int32_t AX, int32_t AY) {
  // Runs before the window is built, so items, colours and options changed by this handler show in
  // the menu about to open.
  if (OnInitBeforePopup) OnInitBeforePopup(*this);
  DroiteAGauche = DroiteAGaucheDe(PopupComponent ? PopupComponent : FOwner);
  std::unique_ptr<QMenu> LFenetre(ConstruireFenetre(*this, FItems, CouleurFond(), nullptr,
                                                    [this](TMenuItem& i) { ElementInsere(i); }));
  QPoint LPoint(AX, AY);
  if (PositionnementLikeBarMenu) {
    QScreen* s = QGuiApplication::screenAt(LPoint);
    if (!s) s = QGuiApplication::primaryScreen();
    // The huge rectangle stands for the screen when there is none, so that the placement is hardly
    // limited.
    const QRect e = s ? s->geometry() : QRect(0, 0, 1 << 20, 1 << 20);
    const int32_t LLargeur = LFenetre->sizeHint().width();
    const TPoint p = PositionMenuCommeBarre(
        {AX, AY}, LLargeur, {e.left(), e.top(), e.right() + 1, e.bottom() + 1}, DroiteAGauche);
    // p.X is the left edge, while right to left the point passed on is the right edge: 100 with a
    // width of 180 gives 280.
    LPoint = QPoint(DroiteAGauche ? p.X + LLargeur : p.X, p.Y);
  }
  QAction* LChoix = nullptr;
  {
    // The toolkit's menu animation off while shown, back on afterwards
    // whatever happens.
    struct TRetour {
      TCvPopupMenu& Menu;
      bool Animation;
      ~TRetour() {
        // Cleared while the window still exists, so FFenetre is not left pointing to a deleted
        // one.
        Menu.FFenetre = nullptr;
        if (Animation) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
      }
    } LRetour{*this, QApplication::isEffectEnabled(Qt::UI_AnimateMenu)};
    if (LRetour.Animation) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    FFenetre = LFenetre.get();
    // Blocks until the menu closes, and gives null when nothing was chosen.
    LChoix = LFenetre->exec(LPoint);
  }
  TMenuItem* LItem = ElementDe(LChoix);
  // Runs whether or not an item was chosen, and before its command. It must not destroy the chosen
  // item, which is used just after.
  if (OnPopupClosed) OnPopupClosed(*this);
  // The platform runs the chosen item's command once the menu is closed.
  if (LItem && LItem->OnClick) LItem->OnClick(*LItem);
}

void TCvSkinPopupMenu::Popup(int32_t AX, int32_t AY) {
  // Binds the whole tree again at each opening, replacing any handlers set on the items in the
  // meantime.
  Loaded();
  TCvbsSkinData* LSkin = nullptr;
  QWidget* LControle = PopupComponent ? PopupComponent : Owner();
  // When no skin is found, the colours and bar width keep their current values.
  if (LControle && TOutilSkinnable::ChercherSkinData(LControle, LSkin) && LSkin) {
    const TCouleursMenuHabille c = CouleursMenuHabille(LSkin->SkinJeuxCouleurs(), Degrade);
    Color = c.Color;
    BarColor = c.BarColor;
    if (c.AvecEndGradient) EndGradientColor = c.EndGradientColor;
    BarWidth = c.BarWidth;
    SelectedColor = c.SelectedColor;
    SelectedBorderColor = c.SelectedBorderColor;
    SeparatorColor = c.SeparatorColor;
  }
  // The colours must be in place by now, since the base method takes the window's background from
  // CouleurFond. Its OnInitBeforePopup handler runs after them and can still change them.
  TCvPopupMenu::Popup(AX, AY);
}

}  // namespace tessaron
