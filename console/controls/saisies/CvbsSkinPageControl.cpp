/*
 * Draws a skinned row of tabs on one of four sides and shows the sheet that belongs to the active
 * tab. Tab numbers count visible sheets, so they differ from positions in FPages once a sheet is
 * hidden. Changes to sheets go through PagesChangees and SetTabIndex to Disposer, which places the
 * sheets, creates or drops the scroller and asks for a repaint. Painting and mouse handling both
 * take their tab rectangles from RectOnglet, so picture and clicks agree. A sheet finds its
 * control through its parent widget and leaves FPages when destroyed.
 */
#include "console/controls/saisies/CvbsSkinPageControl.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

namespace {

// Also fills the active tab while the control lacks the focus.
constexpr TColor KOngletChaudSansSkin = 0xD2BDB6;
constexpr TColor KOngletFocaliseSansSkin = 0xB59385;
constexpr int32_t KMargeTexteOnglet = 8;

}  // namespace

// Picks the fill of a tab; ARectFocus may be null. With a skin there are two fills, the border
// colour for the active tab and the tab colour for the others, so a hot tab stands out by its text
// and a focused one by the dotted rectangle.
TColor CouleurBlocOnglet(const TEtatOnglet& AEtat, bool AAvecSkin, TColor ACouleurOnglet,
                         TColor ACouleurBordure, bool* ARectFocus) {
  if (ARectFocus) *ARectFocus = AEtat.Actif && AEtat.Focalise;
  if (AEtat.Chaud && !AEtat.Actif) return AAvecSkin ? ACouleurOnglet : KOngletChaudSansSkin;
  if (AEtat.Actif && AEtat.Focalise) return AAvecSkin ? ACouleurBordure : KOngletFocaliseSansSkin;
  if (AEtat.Actif) return AAvecSkin ? ACouleurBordure : KOngletChaudSansSkin;
  return AAvecSkin ? ACouleurOnglet : clBtnFace;
}

// The order of the tests decides. A hot tab that is not active comes first and needs just its
// sheet enabled; then a disabled control or sheet overrides the active and focused colours. An
// active tab under the mouse is treated as active, not as hot.
TTexteOnglet TexteOnglet(const TEtatOnglet& AEtat, bool AControleActive, bool AFeuilleActive,
                         bool AUseSkinFont, const TCouleursTexteOnglets& ACouleurs) {
  TTexteOnglet r;
  if (AEtat.Chaud && !AEtat.Actif && AFeuilleActive) {
    r = {ACouleurs.Chaud, true};
  } else if (!AControleActive || !AFeuilleActive) {
    r = {AEtat.Actif ? ACouleurs.DesactiveActif : ACouleurs.DesactiveAutres, false};
  } else if (!AEtat.Actif) {
    r = {ACouleurs.Normal, false};
  } else {
    r = {AEtat.Focalise ? ACouleurs.Focalise : ACouleurs.Actif, true};
  }
  // Without the skin font the text is bold in every state, disabled ones included.
  if (!AUseSkinFont) r.Gras = true;
  return r;
}

// ---------------------------------------------------------------- sheet

TCvbsSkinTabSheet::TCvbsSkinTabSheet(QWidget* AParent) : QWidget(AParent) {
  // The parent is already set at this point, so a sheet created by AjouterPage gets the page
  // control's minimum applied here.
  SetBorderWidth(5);
  hide();
}

// Deleting a sheet by itself takes it out of the live control. When the control is being
// destroyed, its children are deleted from the QWidget destructor, where the cast in PageControl()
// gives null, so the dead control is not called.
TCvbsSkinTabSheet::~TCvbsSkinTabSheet() {
  if (TCvbsSkinPageControl* p = PageControl()) p->RetirerPage(this);
}

TCvbsSkinPageControl* TCvbsSkinTabSheet::PageControl() const {
  return dynamic_cast<TCvbsSkinPageControl*>(parentWidget());
}

void TCvbsSkinTabSheet::SetCaption(UStringView ACaption) {
  FCaption = UString(ACaption);
  if (TCvbsSkinPageControl* p = PageControl()) p->PagesChangees();
}

// Hiding a sheet renumbers the tabs after it, so the control must check its active index again.
void TCvbsSkinTabSheet::SetTabVisible(bool AValeur) {
  if (FTabVisible == AValeur) return;
  FTabVisible = AValeur;
  if (TCvbsSkinPageControl* p = PageControl()) p->PagesChangees();
}

// The sheet's margin must clear the control's border and the curve of its corners. A border of 2
// and a radius of 2 give 2 + nearbyint(0.6) = 3, so a request for 1 becomes 3 and a request for 5
// stays 5. Without a page control the value is taken as given.
void TCvbsSkinTabSheet::SetBorderWidth(int32_t AValeur) {
  int32_t LMin = AValeur;
  if (TCvbsSkinPageControl* p = PageControl()) {
    const TCvCustomArrondi& a = p->Arrondi();
    // nearbyint in the default mode rounds halves to even.
    LMin = static_cast<int32_t>(a.LargeurBordure()) +
           static_cast<int32_t>(std::nearbyint(a.RayonCourbure() * 0.3));
  }
  FBorderWidth = std::max(AValeur, LMin);
  setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
}

void TCvbsSkinTabSheet::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  // The tab of this sheet is painted by the parent, and its text colour depends on whether the
  // sheet is enabled.
  if (AEvenement->type() == QEvent::EnabledChange && parentWidget()) parentWidget()->update();
}

void TCvbsSkinTabSheet::paintEvent(QPaintEvent* AEvenement) {
  (void)AEvenement;
  TCvbsSkinPageControl* p = PageControl();
  if (!p || width() <= 0 || height() <= 0) return;
  // Called before the background colour is read, since the control's initialisation callback is
  // what sets that colour.
  p->CvSkinInformations().InitSiNecessaire();
  TCanvas LCanvas(this);
  const TCvbsSkinData* s = p->GetSkinData();
  LCanvas.Brush() = {s ? p->CouleurFond() : clBtnFace, bsSolid};
  LCanvas.FillRect({0, 0, width(), height()});
}

// ---------------------------------------------------------------- page control

TCvbsSkinPageControl::TCvbsSkinPageControl(QWidget* AParent)
    : QWidget(AParent), TSkinnableParDelegation(this), TArrondissableParDelegation(this) {
  // Colours arrive through this callback, apart from the font and the heights, which
  // ChangementSkinData takes over. Both paint handlers call InitSiNecessaire before they use the
  // colours.
  CvSkinInformations().SetOnInitialiseSkinData([this](TCvbsSkinData* ASkinData) {
    if (ASkinData) AppliquerSkinData(ASkinData);
  });
  TCvCustomArrondi& a = Arrondi();
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetRayonCourbure(FCvRayonCourbure);
  // The top-left corner, where a top row of tabs begins, is left out of the rounded ones.
  a.SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  a.SetBordure(true);
  a.SetLargeurBordure(2);
  a.SetMAJRegion(true);
  FDefaultFont.SetSize(8);
  FFont = FDefaultFont;
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, move events would come with a button held down only, and no tab could turn
  // hot on a plain hover.
  setMouseTracking(true);
}

TCvbsSkinPageControl::~TCvbsSkinPageControl() {
  FPages.clear();  // the sheets go with the children
  FRegion.reset();
}

// Erases the pointer without deleting the sheet, as the caller is the sheet's own destructor. It
// must be gone from FPages before PagesChangees walks the list.
void TCvbsSkinPageControl::RetirerPage(TCvbsSkinTabSheet* APage) {
  std::erase(FPages, APage);
  PagesChangees();
}

bool TCvbsSkinPageControl::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // The cast comes before the conversion to void* because, with several base classes, the
  // interface may lie at another address than the object itself.
  if (AGuid == IArrondissable::IID) {
    *ASortie = static_cast<IArrondissable*>(this);
    return true;
  }
  return TSkinnableParDelegation::ChercherInterface(AGuid, ASortie);
}

bool TCvbsSkinPageControl::AvecSkin() const {
  return FSkinData && FSkinData->Modele().Controle(u"tab");
}

void TCvbsSkinPageControl::SetSkinData(TCvbsSkinData* ASkinData) {
  FSkinData = ASkinData;
  ChangementSkinData();
}

void TCvbsSkinPageControl::AppliquerSkinData(TCvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  FCouleurFond = j.CouleurLight;
  FCouleurBordure = j.CouleurFoncee;
  FCouleurOnglet = j.CouleurMoyen1;
  FTexteDesactiveActif = j.CouleurMoyen1;
  FTexteDesactiveAutres = j.CouleurFoncee;
  // A scroller panel that already exists is recoloured here; one created later reads FCouleurFond
  // in MettreAJourDefileur.
  if (FPanneau) {
    QPalette LPalette = FPanneau->palette();
    LPalette.setColor(QPalette::Window, VersQColor(FCouleurFond));
    FPanneau->setPalette(LPalette);
  }
  if (TCvCouleurActive* c = Arrondi().CouleurBordure()) {
    c->SetCouleur(true, j.CouleurFoncee);
    c->SetCouleur(false, j.CouleurFoncee);
  }
  update();
}

void TCvbsSkinPageControl::Loaded() {
  SetCvRayonCourbure(2);
}

void TCvbsSkinPageControl::SetCvMode(bool AValeur) {
  FCvMode = AValeur;
  update();
}

// The radius is also part of each tab's width, so the row has to be laid out again.
void TCvbsSkinPageControl::SetCvRayonCourbure(int32_t AValeur) {
  FCvRayonCourbure = AValeur;
  Arrondi().SetRayonCourbure(AValeur);
  Disposer();
}

void TCvbsSkinPageControl::SetTabPosition(TbsTabPosition AValeur) {
  FTabPosition = AValeur;
  Disposer();
}

// The value lasts as long as the skin font is not in use: with it, ChangementSkinData derives the
// tab height from the font.
void TCvbsSkinPageControl::SetTabHeight(int32_t AValeur) {
  FTabHeight = AValeur;
  ChangementSkinData();
}

void TCvbsSkinPageControl::SetDefaultItemHeight(int32_t AValeur) {
  FDefaultItemHeight = AValeur;
  ChangementSkinData();
}

void TCvbsSkinPageControl::SetDefaultFont(const TFont& AFont) {
  FDefaultFont = AFont;
  ChangementSkinData();
}

void TCvbsSkinPageControl::SetMultiLine(bool AValeur) {
  FMultiLine = AValeur;
  MettreAJourDefileur();
}

void TCvbsSkinPageControl::ChangementSkinData() {
  const TControleSkin* t = FSkinData ? FSkinData->Modele().Controle(u"tab") : nullptr;
  if (!t) {
    FFont = FDefaultFont;
    FHauteurOngletsSkin = 0;
  } else {
    if (CvSkinInformations().GetUseSkinFont()) {
      FFont.Name = t->Police.Nom;
      // As the height is negative, subtracting 2 enlarges the font: a skin height of -11 gives a
      // font of -13 and a tab height of 6 + 11 = 17.
      FFont.SetHeight(t->Police.Hauteur - 2);
      FFont.Style = t->Police.Style;
      // Heights are negative pixel sizes.
      FTabHeight = 6 - t->Police.Hauteur;
    } else {
      FFont = FDefaultFont;
    }
    FFont.Color = t->CouleursPolice[asNormal];
    FHauteurOngletsSkin = t->Aspects[asNormal].Hauteur();
  }
  // The panel takes its height and skin when it is created, so it is dropped here and Disposer
  // builds a new one if tabs are still hidden.
  SupprimerDefileur();
  Disposer();
}

// An explicit height wins over the skin's image height, which wins over the default.
int32_t TCvbsSkinPageControl::HauteurOnglets() const {
  if (FTabHeight > 0) return FTabHeight;
  if (AvecSkin() && FHauteurOngletsSkin > 0) return FHauteurOngletsSkin;
  return FDefaultItemHeight;
}

TCvbsSkinTabSheet* TCvbsSkinPageControl::AjouterPage(UStringView ACaption) {
  auto* f = new TCvbsSkinTabSheet(this);
  // The sheet must be in FPages before SetCaption, whose call to PagesChangees counts the tabs and
  // lays them out.
  FPages.push_back(f);
  f->SetCaption(ACaption);
  if (FTabIndex < 0) SetTabIndex(0);
  return f;
}

TCvbsSkinTabSheet* TCvbsSkinPageControl::Page(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < PageCount() ? FPages[size_t(AIndex)] : nullptr;
}

// Turns a tab number into a sheet by skipping hidden ones: with A, B hidden and C, number 1 is C.
// Page() counts hidden sheets too. A number out of range gives null.
TCvbsSkinTabSheet* TCvbsSkinPageControl::FeuilleVisible(int32_t ANumeroOnglet) const {
  if (ANumeroOnglet < 0) return nullptr;
  int32_t n = 0;
  for (TCvbsSkinTabSheet* f : FPages) {
    if (!f->TabVisible()) continue;
    if (n++ == ANumeroOnglet) return f;
  }
  return nullptr;
}

int32_t TCvbsSkinPageControl::NombreOnglets() const {
  return static_cast<int32_t>(
      std::count_if(FPages.begin(), FPages.end(), [](auto* f) { return f->TabVisible(); }));
}

// -1 is allowed and means no active tab: FeuilleVisible then returns null and all sheets are
// hidden. Other values out of range are ignored.
void TCvbsSkinPageControl::SetTabIndex(int32_t AValeur) {
  if (AValeur < -1 || AValeur >= NombreOnglets()) return;
  FTabIndex = AValeur;
  TCvbsSkinTabSheet* LActive = FeuilleVisible(AValeur);
  for (TCvbsSkinTabSheet* f : FPages) f->setVisible(f == LActive);
  // The layout may move the tabs under a resting mouse, so the hot tab is forgotten until the next
  // move.
  FOngletChaud = -1;
  Disposer();
}

// Brings the index back into range after a change: with three tabs and index 2, hiding one gives
// index 1; with no tab left it becomes -1. SetTabIndex runs even if the index is unchanged,
// because the sheet or the widths behind it may differ.
void TCvbsSkinPageControl::PagesChangees() {
  if (FTabIndex >= NombreOnglets() || (FTabIndex < 0 && NombreOnglets() > 0))
    FTabIndex = NombreOnglets() - 1;
  SetTabIndex(FTabIndex);
}

int32_t TCvbsSkinPageControl::LargeurOnglet(int32_t ANumero) const {
  TCvbsSkinTabSheet* f = FeuilleVisible(ANumero);
  if (!f) return 0;
  TBitmap LMesure(1, 1);
  LMesure.Canvas().Font() = FFont;
  // Measured in bold, the widest case, so a tab keeps its width when its state changes. A text of
  // 40 pixels and a radius of 2 give 40 + 16 + 2 = 58.
  LMesure.Canvas().Font().Style = TFontStyles{fsBold};
  return LMesure.Canvas().TextWidth(f->Caption()) + 2 * KMargeTexteOnglet + FCvRayonCourbure;
}

bool TCvbsSkinPageControl::OngletsVerticaux() const {
  return FTabPosition == bstpLeft || FTabPosition == bstpRight;
}

int32_t TCvbsSkinPageControl::OngletsCaches() const {
  // The tabs before the first shown, plus those that do not fit after it.
  int32_t LDisponible =
      OngletsVerticaux() ? height() : width() - (FPanneau ? FPanneau->width() : 0);
  int32_t x = 0;
  int32_t LHorsVue = 0;
  // Five tabs of 60 in a row of 200, starting at tab 1, reach 60, 120, 180 and 240: one does not
  // fit and one is scrolled away, so the result is 2.
  for (int32_t i = FPremierVisible; i < NombreOnglets(); ++i) {
    x += LargeurOnglet(i);
    if (x > LDisponible) ++LHorsVue;
  }
  return FPremierVisible + LHorsVue;
}

// Gives an empty rectangle for tabs scrolled away or out of range. With widths of 50 and 60 and a
// height of 20, tab 1 is {50, 0, 110, 20} on top and {0, 50, 20, 110} on the left.
TRect TCvbsSkinPageControl::RectOnglet(int32_t ANumero) const {
  if (ANumero < FPremierVisible || ANumero >= NombreOnglets()) return {};
  int32_t d = 0;
  for (int32_t i = FPremierVisible; i < ANumero; ++i) d += LargeurOnglet(i);
  const int32_t h = HauteurOnglets();
  const int32_t l = LargeurOnglet(ANumero);
  switch (FTabPosition) {
    case bstpBottom:
      return {d, height() - h, d + l, height()};
    case bstpLeft:
      return {0, d, h, d + l};
    case bstpRight:
      return {width() - h, d, width(), d + l};
    case bstpTop:
      break;
  }
  return {d, 0, d + l, h};
}

TRect TCvbsSkinPageControl::RectPages() const {
  const int32_t h = HauteurOnglets();
  switch (FTabPosition) {
    case bstpBottom:
      return {0, 0, width(), height() - h};
    case bstpLeft:
      return {h, 0, width(), height()};
    case bstpRight:
      return {0, 0, width() - h, height()};
    case bstpTop:
      break;
  }
  return {0, h, width(), height()};
}

int32_t TCvbsSkinPageControl::OngletEn(int32_t AX, int32_t AY) const {
  for (int32_t i = FPremierVisible; i < NombreOnglets(); ++i) {
    const TRect r = RectOnglet(i);
    // Right and bottom edges are excluded, so a point on the border between two tabs belongs to
    // the second one.
    if (AX >= r.Left && AX < r.Right && AY >= r.Top && AY < r.Bottom) return i;
  }
  return -1;
}

void TCvbsSkinPageControl::SetPremierOngletVisible(int32_t AValeur) {
  // The inner max keeps the upper bound at 0 when there are no tabs; std::clamp requires it not to
  // lie below the lower one.
  FPremierVisible = std::clamp(AValeur, 0, std::max(0, NombreOnglets() - 1));
  Disposer();
}

QWidget* TCvbsSkinPageControl::PanneauDefilement() const {
  return FPanneau;
}

// The spin edit is a child of the panel and is deleted with it, so both pointers are cleared
// together.
void TCvbsSkinPageControl::SupprimerDefileur() {
  delete FPanneau;
  FPanneau = nullptr;
  FDefileur = nullptr;
}

void TCvbsSkinPageControl::MettreAJourDefileur() {
  const int32_t n = OngletsCaches();
  if (n == 0 || FMultiLine) {
    SupprimerDefileur();
    return;
  }
  if (!FPanneau) {
    auto* p = new QFrame(this);
    p->setFrameShape(QFrame::NoFrame);
    p->setAutoFillBackground(true);
    QPalette LPalette = p->palette();
    LPalette.setColor(QPalette::Window, VersQColor(FCouleurFond));
    p->setPalette(LPalette);
    p->resize(0, AvecSkin() ? HauteurOnglets() : FDefaultItemHeight);
    FDefileur = new TCvbsSkinSpinEdit(p);
    FDefileur->resize(FDefaultItemHeight * 2, FDefaultItemHeight);
    FDefileur->setRange(0, n);
    FDefileur->setSingleStep(1);
    // The range comes first or the value could be clipped; n is at least FPremierVisible, so it
    // fits. The signal is connected afterwards, so this initial value does not start a new layout.
    FDefileur->setValue(FPremierVisible);
    FDefileur->SetSkinData(FSkinData);
    QObject::connect(FDefileur, &QSpinBox::valueChanged, this,
                     [this](int v) { SetPremierOngletVisible(v); });
    FPanneau = p;
  }
  FDefileur->setMaximum(n);
  FPanneau->resize(FDefileur->width() + 2, FPanneau->height());
  // Top tabs have the panel at the top right, the three other positions at the bottom right.
  const int32_t y = FTabPosition == bstpTop ? 0 : height() - FPanneau->height();
  FPanneau->move(width() - FPanneau->width(), y);
  FDefileur->move(FPanneau->width() - FDefileur->width(), 0);
  // A child created after its parent was shown stays hidden until it is shown explicitly.
  FPanneau->show();
}

// The common end of changes to size, position, radius, skin and pages. Hidden sheets get the page
// rectangle too, so switching tabs needs no resizing of the new sheet.
void TCvbsSkinPageControl::Disposer() {
  const TRect r = RectPages();
  for (TCvbsSkinTabSheet* f : FPages) f->setGeometry(r.Left, r.Top, r.Width(), r.Height());
  MettreAJourDefileur();
  Arrondi().SetMAJRegion(true);
  update();
}

// Without a "tab" entry in the skin the first four colours keep their defaults. The two disabled
// colours come from the fields that AppliquerSkinData fills.
TCouleursTexteOnglets TCvbsSkinPageControl::CouleursTexte() const {
  TCouleursTexteOnglets c;
  if (const TControleSkin* t = FSkinData ? FSkinData->Modele().Controle(u"tab") : nullptr) {
    c.Normal = t->CouleursPolice[asNormal];
    c.Chaud = t->CouleursPolice[asActif];
    c.Actif = t->CouleursPolice[asEnfonce];
    c.Focalise = t->CouleursPolice[asEnfonce];
  }
  c.DesactiveActif = FTexteDesactiveActif;
  c.DesactiveAutres = FTexteDesactiveAutres;
  return c;
}

// Takes the control's font unless the skin font is wanted, then the skin's, then a fixed fallback
// when the skin has no "tab" entry. DessinerOnglet replaces the colour and the style afterwards.
void TCvbsSkinPageControl::AppliquerPoliceOnglet(TFont& AFont) {
  if (!CvSkinInformations().GetUseSkinFont()) {
    AFont = FFont;
  } else if (const TControleSkin* t = FSkinData ? FSkinData->Modele().Controle(u"tab") : nullptr) {
    AFont.Name = t->Police.Nom;
    AFont.Style = t->Police.Style;
    AFont.SetHeight(t->Police.Hauteur);
  } else {
    AFont.Name = u"Arial";
    AFont.Style = {};
    AFont.SetHeight(-12);
  }
}

void TCvbsSkinPageControl::DessinerOnglet(TCanvas& ACanvas, int32_t ANumero, int32_t AX, int32_t AY,
                                          int32_t AW, int32_t AH) {
  TCvbsSkinTabSheet* f = FeuilleVisible(ANumero);
  if (!f || AW <= 0 || AH <= 0) return;
  const bool LSkin = AvecSkin();
  // Left and right tabs are drawn lying, then turned.
  const bool LVertical = OngletsVerticaux();
  // From here AW is the length of the tab and AH its thickness: a place of 20 by 110 is drawn as
  // 110 by 20.
  if (LVertical) std::swap(AW, AH);
  TBitmap b(AW, AH);
  TCanvas& c = b.Canvas();
  c.Brush() = {LSkin ? FCouleurFond : clBtnFace, bsSolid};
  c.FillRect({0, 0, AW, AH});
  TEtatOnglet e;
  e.Chaud = ANumero == FOngletChaud;
  e.Actif = ANumero == FTabIndex;
  // This is the focus of the whole control; the colour functions combine it with Actif, so
  // inactive tabs ignore it.
  e.Focalise = hasFocus();
  bool LRectFocus = false;
  c.Brush() = {CouleurBlocOnglet(e, LSkin, FCouleurOnglet, FCouleurBordure, &LRectFocus), bsSolid};
  // The strip on the right, as wide as the radius, keeps the background colour and separates
  // neighbouring tabs.
  c.FillRect({0, 0, AW - FCvRayonCourbure, AH});
  if (LRectFocus)
    DessinerRectFocusPointille(c, {2, 2, AW - FCvRayonCourbure, AH - 2}, clBlack, false);

  AppliquerPoliceOnglet(c.Font());
  const TTexteOnglet t = TexteOnglet(e, isEnabled(), f->isEnabled(),
                                     CvSkinInformations().GetUseSkinFont(), CouleursTexte());
  c.Font().Color = t.Couleur;
  c.Font().Style = t.Gras ? TFontStyles{fsBold} : TFontStyles{};
  c.SetBkMode(TRANSPARENT);
  TRect r{0, 0, AW, AH};
  c.DrawText(f->Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (!LVertical) {
    ACanvas.Draw(AX, AY, b);
    return;
  }
  // Left tabs read upwards (a quarter turn anticlockwise), right tabs
  // downwards.
  c.Liberer();
  // Width and height are swapped back for the turned picture. With AW = 110 and AH = 20, source
  // pixel (0, 0) goes to (0, 109) on the left side and to (19, 0) on the right.
  TBitmap LTourne(AH, AW);
  const uint32_t* src = b.Pixels();
  uint32_t* dst = LTourne.Pixels();
  for (int32_t y = 0; y < AH; ++y) {
    for (int32_t x = 0; x < AW; ++x) {
      const int32_t dx = FTabPosition == bstpLeft ? y : AH - 1 - y;
      const int32_t dy = FTabPosition == bstpLeft ? AW - 1 - x : x;
      dst[size_t(dy) * size_t(AH) + size_t(dx)] = src[size_t(y) * size_t(AW) + size_t(x)];
    }
  }
  ACanvas.Draw(AX, AY, LTourne);
}

std::unique_ptr<TBitmap> TCvbsSkinPageControl::DessinerOngletSeul(int32_t ANumero) {
  const TRect r = RectOnglet(ANumero);
  // A tab without a place gives a blank bitmap of 1 by 1, as DessinerOnglet returns at once for an
  // empty size.
  auto b = std::make_unique<TBitmap>(std::max(1, r.Width()), std::max(1, r.Height()));
  DessinerOnglet(b->Canvas(), ANumero, 0, 0, r.Width(), r.Height());
  return b;
}

void TCvbsSkinPageControl::DessinerRangee(TCanvas& ACanvas) {
  const int32_t n = NombreOnglets();
  if (n == 0) return;
  const int32_t h = HauteurOnglets();
  // The band's place in the control.
  TRect b{0, 0, width(), h};
  if (FTabPosition == bstpBottom) b = {0, height() - h, width(), height()};
  if (FTabPosition == bstpLeft) b = {0, 0, h, height()};
  if (FTabPosition == bstpRight) b = {width() - h, 0, width(), height()};
  TBitmap LBande(std::max(1, b.Width()), std::max(1, b.Height()));
  LBande.Canvas().Brush() = {AvecSkin() ? FCouleurFond : clBtnFace, bsSolid};
  LBande.Canvas().FillRect({0, 0, b.Width(), b.Height()});
  for (int32_t i = FPremierVisible; i < n; ++i) {
    // RectOnglet counts from the control's corner, so the band's origin is subtracted to draw
    // inside the bitmap.
    const TRect r = RectOnglet(i);
    DessinerOnglet(LBande.Canvas(), i, r.Left - b.Left, r.Top - b.Top, r.Width(), r.Height());
  }
  LBande.Canvas().Liberer();
  ACanvas.Draw(b.Left, b.Top, LBande);
  // The active tab is drawn last, straight onto the control. The test leaves it out when it is
  // scrolled away and also when the index is -1.
  if (FTabIndex >= FPremierVisible) {
    const TRect r = RectOnglet(FTabIndex);
    DessinerOnglet(ACanvas, FTabIndex, r.Left, r.Top, r.Width(), r.Height());
  }
}

void TCvbsSkinPageControl::paintEvent(QPaintEvent* AEvenement) {
  (void)AEvenement;
  if (width() <= 0 || height() <= 0) return;
  CvSkinInformations().InitSiNecessaire();
  TCanvas LCanvas(this);
  const TRect p = RectPages();
  LCanvas.Brush() = {AvecSkin() ? FCouleurFond : clBtnFace, bsSolid};
  LCanvas.FillRect({0, 0, width(), height()});
  // The frame around the pages is applied after the background fill, which would erase it, and
  // before the tabs, which lie on top.
  if (AvecSkin()) AppliquerArrondis(false, &LCanvas, FRegion, p, true);
  DessinerRangee(LCanvas);
}

void TCvbsSkinPageControl::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  // Bottom and right tabs depend on the control's size, and so does the number of tabs that fit.
  Disposer();
}

void TCvbsSkinPageControl::mousePressEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  const int32_t i = OngletEn(p.x(), p.y());
  if (i >= 0 && AEvenement->button() == Qt::LeftButton) {
    setFocus(Qt::MouseFocusReason);
    SetTabIndex(i);
  }
}

void TCvbsSkinPageControl::mouseMoveEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  const int32_t i = OngletEn(p.x(), p.y());
  // Repaints when the hot tab changes, not on each mouse move.
  if (i != FOngletChaud) {
    FOngletChaud = i;
    update();
  }
}

void TCvbsSkinPageControl::leaveEvent(QEvent* AEvenement) {
  QWidget::leaveEvent(AEvenement);
  // No move event arrives once the mouse is outside, so the hot tab has to be cleared here.
  FOngletChaud = -1;
  update();
}

void TCvbsSkinPageControl::focusInEvent(QFocusEvent* AEvenement) {
  QWidget::focusInEvent(AEvenement);
  // The active tab's fill and its dotted rectangle depend on the focus.
  update();
}

void TCvbsSkinPageControl::focusOutEvent(QFocusEvent* AEvenement) {
  QWidget::focusOutEvent(AEvenement);
  update();
}

void TCvbsSkinPageControl::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  // The text colours depend on the control being enabled.
  if (AEvenement->type() == QEvent::EnabledChange) update();
}

}  // namespace tessaron
