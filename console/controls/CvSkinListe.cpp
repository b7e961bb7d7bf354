/*
 * Surrounds an inner TKiVStringList with a sort bar, two skinned scroll bars, two captions and a
 * panel for the free zone. The inner list's events arrive through the callbacks set in
 * LierEvenements, which refresh these parts and pass the event on with the outer list as sender.
 * Disposer is the common layout pass: resizing, scrolling, column widths, buttons and sorts lead
 * to it, and a flag stops it from re-entering itself. Sort choices are kept in FTris, which calls
 * back to place the cursors. Colours go through AppliquerCouleurs, first with the olive set, then
 * with the skin's.
 */
#include "console/controls/CvSkinListe.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolTip>
#include <string>

#include "console/controls/CanvasPrive.h"
#include "console/controls/ConversionQt.h"
#include "console/controls/CvCurseurTri.h"
#include "console/controls/CvFlatBoutonImage.h"
#include "console/controls/CvPopupMenu.h"
#include "console/controls/CvGraphicType.h"
#include "console/controls/CvbsSkinData.h"
#include "console/controls/GlisserDeposer.h"
#include "console/controls/Graphiques.h"
#include "console/controls/CvUtilitairesAffichage.h"
#include "console/controls/I_Saisies.h"
#include "console/controls/VclListe.h"
#include "console/controls/VclListeExport.h"

namespace tessaron {

namespace {

void Colorer(QWidget* AWidget, TColor AFond, std::optional<TColor> ATexte = std::nullopt) {
  QPalette p = AWidget->palette();
  p.setColor(QPalette::Window, VersQColor(AFond));
  if (ATexte) p.setColor(QPalette::WindowText, VersQColor(*ATexte));
  AWidget->setPalette(p);
  // Without this a child widget does not fill its background with the palette's Window colour.
  AWidget->setAutoFillBackground(true);
}

// An empty rectangle hides the widget and leaves its last geometry alone.
void Poser(QWidget* AWidget, const std::optional<TRect>& ARect) {
  AWidget->setVisible(ARect.has_value());
  if (ARect) AWidget->setGeometry(ARect->Left, ARect->Top, ARect->Width(), ARect->Height());
}

TFont PoliceZone() {
  TFont f;
  f.SetSize(9);
  f.Style = TFontStyles{fsBold};
  f.Color = clBlack;
  return f;
}

// The sort bar: a left release picks the column under it.
class TBarreTri : public QWidget {
 public:
  TBarreTri(TCvSkinListe& AListe, QWidget* AParent) : QWidget(AParent), FListe(AListe) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The x stays in the bar's coordinates, for ClicBarreTri to turn into a column; the screen
    // point is where the sort menu opens.
    if (e->button() == Qt::LeftButton)
      FListe.ClicBarreTri(int32_t(e->position().x()), e->globalPosition().toPoint());
  }
  void resizeEvent(QResizeEvent*) override {
    // Cursors are created on demand, so Curseur may return null for either number.
    for (TypeTris t : {1, 2})
      if (TCurseurTri* c = FListe.Curseur(t)) c->AjusterHauteur(height());
  }

 private:
  TCvSkinListe& FListe;
};

}  // namespace

// --- TInfosLibelle ---

UString TInfosLibelle::Caption() const { return DepuisQString(FLabel->text()); }

void TInfosLibelle::SetCaption(const UString& AValeur) {
  FLabel->setText(VersQString(AValeur));
  // The width is the text's plus 10: a text of 42 pixels gives a label of 52.
  if (FAutosize) Retailler(TCvRetaillageObjet::LargeurTexteSelonPolice(FFont, AValeur) + 10);
  FListeMere.BarreHorizontale().Disposer();
}

int32_t TInfosLibelle::Width() const { return FLabel->width(); }

void TInfosLibelle::SetWidth(int32_t AValeur) {
  // Under autosize the text decides the width, and a width set by hand is ignored.
  if (!FAutosize) Retailler(AValeur);
}

// Asks for the label's own shown or hidden state. isVisible would also answer false whenever the
// window itself is not on screen.
bool TInfosLibelle::Visible() const { return FLabel->isVisibleTo(FLabel->parentWidget()); }

void TInfosLibelle::SetVisible(bool AValeur) {
  FLabel->setVisible(AValeur);
  // The whole list is laid out again, not just the bar, because Disposer asks FBarreH->Utile()
  // whether the bar is to be shown.
  FListeMere.Disposer();
}

void TInfosLibelle::SetAutosize(bool AValeur) {
  FAutosize = AValeur;
  if (AValeur) Retailler(TCvRetaillageObjet::LargeurTexteSelonPolice(FFont, Caption()));
}

void TInfosLibelle::Retailler(int32_t ALargeur) {
  FLabel->resize(ALargeur, FLabel->height());
  FListeMere.BarreHorizontale().Disposer();
}

// --- TInfosZoneLibre ---

TInfosZoneLibre::TInfosZoneLibre(TCvSkinListe& AListe, QWidget* AParent) : FListeMere(AListe), FFont(PoliceZone()) {
  // The panel belongs to AParent and the label to the panel, so Qt's parent chain deletes both;
  // the pointers held here do not own them.
  FPanneau = new QWidget(AParent);
  FPanneau->hide();
  FLabel = new QLabel(FPanneau);
  FLabel->setWordWrap(true);
  FLabel->setAlignment(Qt::AlignCenter);
  FLabel->setFont(PoliceQt(FFont));
  // A press ends a running in-place input, its value accepted.
  FPanneau->installEventFilter(&AListe);
  FLabel->installEventFilter(&AListe);
}

void TInfosZoneLibre::SetCaption(const UString& AValeur) {
  // An unchanged text returns before Rafraichir, which would hide the panel and show it again.
  if (AValeur == FCaption) return;
  FCaption = AValeur;
  FLabel->setText(VersQString(AValeur));
  Rafraichir();
}

void TInfosZoneLibre::SetVisible(bool AValeur) {
  // Only records the wish; Rafraichir decides whether the panel really appears.
  FVisible = AValeur;
  Rafraichir();
}

void TInfosZoneLibre::SetCouleurFond(TColor AValeur) {
  FCouleurFond = AValeur;
  Colorer(FPanneau, AValeur, clBlack);
}

void TInfosZoneLibre::Rafraichir() {
  // Hidden first, so that each early return below leaves no stale panel on screen.
  FPanneau->hide();
  TKiVStringList& l = FListeMere.Liste();
  if (FListeMere.Loading()) return;
  // Takes the wish, whether there is a text, and the height that text needs; an empty result means
  // there is nothing to show.
  const std::optional<TRect> r = PanneauZoneLibre(
      l, FVisible, !FCaption.empty(), TCvRetaillageObjet::HauteurTexteSelonPolice(FFont, FCaption));
  if (!r) return;
  // Into the skinned list's coordinates (the inner list's client starts at its viewport).
  const QPoint o = l.viewport()->mapTo(&FListeMere, QPoint(0, 0));
  // With the viewport at (0, 20) in the skinned list, a panel at (10, 300) in the inner list is
  // placed at (10, 320).
  FPanneau->setGeometry(r->Left + o.x(), r->Top + o.y(), r->Width(), r->Height());
  // Leaves 2 pixels on each side, 100 giving 96; the max keeps the size from going negative in a
  // panel narrower than 4.
  FLabel->setGeometry(2, 2, std::max(r->Width() - 4, 0), std::max(r->Height() - 4, 0));
  FLabel->setFont(PoliceQt(FFont));
  FPanneau->show();
  FPanneau->raise();
}

// --- TRestaurationVisibilite ---

TRestaurationVisibilite::TRestaurationVisibilite(TCvSkinListe& AListe, bool AVisible)
    : TObjetInterfacable(true), FListe(AListe), FVisible(AVisible) {}

// The list is shown again when the last reference to this object goes. It is held by reference, so
// it must still exist at that moment.
TRestaurationVisibilite::~TRestaurationVisibilite() {
  if (FVisible) FListe.show();
}

// --- TCvSkinListe ---

TCvSkinListe::TCvSkinListe(QWidget* AParent) : TCvPanelArrondi(AParent), FCvSkinInformations(this) {
  FCvSkinInformations.SetOnInitialiseSkinData([this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetRayonCourbure(8);
  SetCoinsArrondis(TCoinsArrondis{akBasDroit});
  FBarreTri = new TBarreTri(*this, this);
  FBarreTri->hide();
  FListe = new TKiVStringList(this);
  // The inner list's own scroll bars stay off: FBarreV and FBarreH take their place.
  FListe->SetScrollBars(ssNone);
  FListe->SetBorderStyle(bsNone);
  FListe->setFocusPolicy(Qt::ClickFocus);
  FListe->SetModeHabille(true);
  FListe->viewport()->installEventFilter(this);
  // Without tracking, Qt sends moves only while a button is held, and the hints that eventFilter
  // follows would not appear on a plain hover.
  FListe->viewport()->setMouseTracking(true);
  FBarreV = new TCvAscenseurVListe(*this, this);
  FBarreH = new TCvAscenseurHListe(*this, this);
  // The two captions are placed in areas of the horizontal bar, which must therefore exist
  // already.
  FLibelleExtraction = std::make_unique<TInfosLibelle>(*this, FBarreH->Extraction());
  FLibelleSelection = std::make_unique<TInfosLibelle>(*this, FBarreH->Selection());
  FZoneLibre = std::make_unique<TInfosZoneLibre>(*this, this);
  FTris = std::make_unique<TTrisListe>(*FListe);
  FTris->CurseurPlace = [this](TypeTris t) { PlacerCurseur(t); };
  // The outer handler is tested when the event comes, so it can be installed or removed at any
  // time after construction.
  FTris->SurTrierColonnes = [this](TypeTrisChanges c) {
    if (SurTrierColonnes) SurTrierColonnes(this, c);
  };
  FTris->SurInverserTri = [this](TypeTrisChanges c) {
    if (SurInverserTri) SurInverserTri(this, c);
  };
  FTris->ApresNotification = [this] {
    FListe->viewport()->update();
    FListe->MontrerSelection();
  };
  // Leads to Disposer, which uses both bars, the free zone and FTris; all of them have to be built
  // before this line.
  SetAvecBouton(blCopier, true);
  LierEvenements();
  FGlisser = std::make_unique<TGlisserDeposer>(this);
  // A drag is delivered to the child widget under the pointer, so each part needs its own relay to
  // the outer list.
  for (QWidget* w : {static_cast<QWidget*>(FListe), static_cast<QWidget*>(FBarreV), static_cast<QWidget*>(FBarreH),
                     FBarreTri, FZoneLibre->Panneau()})
    RerouterGlisser(w);
  AppliquerCouleurs(JeuCouleursOlive());
  resize(FListe->ColCount() * FListe->DefaultColWidth(), FListe->RowCount() * FListe->DefaultRowHeight());
  // Called by hand because Qt defers the resize event of a widget that has not been shown yet.
  Disposer();
}

TCvSkinListe::~TCvSkinListe() {
  // Comes first: from here on Disposer returns at once and requests to move are refused, whatever
  // the teardown below sets off.
  MarquerDestruction();
  // The relays go before FGlisser, since their callbacks read it.
  FGlisseursParties.clear();
  FGlisser.reset();
  // Only a menu created by GetMenuContextuel is deleted here; one given through SetMenuContextuel
  // stays with its giver.
  if (FMenuContextuelPropre) delete FMenuContextuel;
  // The inner list's events point here: cut them before the children go.
  FListe->viewport()->removeEventFilter(this);
  // Qt deletes child widgets in the base destructor, after this class's members are gone, so a
  // late event from the inner list would reach destroyed members.
  FListe->OnTopLeftChanged = {};
  FListe->OnRowCountChanged = {};
  FListe->OnColWidthsChanged = {};
  FListe->OnRowHeightsChanged = {};
  FListe->SurAfficherInfos = {};
  FListe->SurSelection = {};
  FListe->SurRequeteDeplacement = {};
  FListe->SurAccederCouleursFantome = {};
  FListe->OnClick = {};
  FListe->OnDblClick = {};
  FTris->CurseurPlace = {};
  FTris->ApresNotification = {};
  // Its items capture this and use FTris, so it is deleted now rather than with its parent
  // FBarreTri.
  delete FMenuTri;
}

void TCvSkinListe::LierEvenements() {
  TKiVStringList& l = *FListe;
  // The layout is brought up to date before the outer handler runs, so the handler sees the parts
  // in their new places.
  l.OnTopLeftChanged = [this](TKiVListeModele&) {
    FListe->viewport()->update();
    Disposer();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  };
  l.OnRowCountChanged = [this](TKiVListeModele&) {
    FBarreV->Synchroniser();
    if (OnRowCountChanged) OnRowCountChanged(this);
    // Refreshed after the handler, so the panel takes account of what the handler may have
    // changed.
    FZoneLibre->Rafraichir();
  };
  l.OnColWidthsChanged = [this](TKiVListeModele&) {
    Disposer();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
  };
  l.OnRowHeightsChanged = [this](TKiVListeModele&) { Disposer(); };
  l.SurAfficherInfos = [this](TKiVListeModele&) {
    AfficherInfos();
    if (SurAfficherInfos) SurAfficherInfos(this);
  };
  l.SurSelection = [this](TKiVListeModele&) {
    if (SurSelection) SurSelection(this);
  };
  l.OnClick = [this](TKiVListeModele&) {
    if (OnClick) OnClick(this);
  };
  l.OnDblClick = [this](TKiVListeModele&) {
    if (OnDblClick) OnDblClick(this);
  };
  l.OnMouseEnter = [this](TKiVListeModele&) { OublierHint(); };
  // Moves are refused during destruction or under a hidden ancestor. The walk starts at the
  // parent, so the list's own hidden state does not count; with no outer handler the move is
  // accepted.
  l.SurRequeteDeplacement = [this](TKiVListeModele&, TListCoord c) {
    if (Destroying()) return false;
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
      if (p->isHidden()) return false;
    return !SurRequeteDeplacement || SurRequeteDeplacement(this, c);
  };
  l.SurAccederCouleursFantome = [this](TKiVListeModele&, TColor& AFond, TColor& AForme) {
    // A handler replaces the whole choice of colours, including the white set below for the shape.
    if (SurAccederCouleursFantome) {
      SurAccederCouleursFantome(this, AFond, AForme);
      return;
    }
    // Outside, the list's own choice stands: red for a deletion, green otherwise.
    AForme = clWhite;
    // QCursor::pos is in screen coordinates and has to be brought into the viewport before the
    // test.
    if (FListe->viewport()->rect().contains(FListe->viewport()->mapFromGlobal(QCursor::pos())))
      AFond = FListe->CouleurSelection();
  };
}

void TCvSkinListe::AppliquerCouleurs(const TJeuxCouleurs& j) {
  FJeu = j;
  SetColor(j.CouleurMoyen1);
  Colorer(FBarreV, j.CouleurMoyen1);
  Colorer(FBarreH, j.CouleurMoyen1);
  FListe->SetColor(clWhite);
  FListe->SetFixedColor(j.CouleurLight);
  FListe->SetCouleurZoneVide(j.CouleurLight);
  FListe->SetCouleurTexteFixe(j.CouleurFoncee);
  FListe->SetCouleurLignes(j.CouleurMoyen1);
  FListe->SetCouleurLignesFixes(j.CouleurMoyen1);
  FListe->SetCouleurSelection(clHighlight);
  // A default that InitSkinData overwrites with the skin's creation colour after calling this
  // method.
  FListe->SetCreateColor(clWhite);
  Colorer(FBarreH->Extraction(), j.CouleurFoncee, clWhite);
  Colorer(FBarreH->Selection(), clGray, clWhite);
  Colorer(FBarreTri, j.CouleurLight);
  FZoneLibre->SetCouleurFond(j.CouleurLight);
  // The menu is created afresh with each set of colours.
  ReconstruireMenuTri();
}

// Reports the skinned scrollers, not the inner list's own bars, which the constructor turned off.
// isVisibleTo makes the answer independent of whether the window is on screen.
TScrollStyle TCvSkinListe::ScrollBars() const {
  const bool v = FBarreV->Ascenseur()->isVisibleTo(FBarreV);
  const bool h = FBarreH->Ascenseur()->isVisibleTo(FBarreH);
  return v && h ? ssBoth : v ? ssVertical : h ? ssHorizontal : ssNone;
}

void TCvSkinListe::SetScrollBars(TScrollStyle AValeur) {
  FBarreV->Ascenseur()->setVisible(AValeur == ssVertical || AValeur == ssBoth);
  FBarreH->Ascenseur()->setVisible(AValeur == ssHorizontal || AValeur == ssBoth);
  Disposer();
}

void TCvSkinListe::resizeEvent(QResizeEvent* e) {
  TCvPanelArrondi::resizeEvent(e);
  Disposer();
}

void TCvSkinListe::Disposer() {
  // Setting geometries and moving the top-left cell raise events that lead back here; the flag
  // cuts that recursion.
  if (FDisposition || Destroying()) return;
  FDisposition = true;
  // All the rectangles are computed together from the outer size and from which bars are useful,
  // then applied. A part with no rectangle is hidden.
  const TDispositionListeSkin d =
      DisposerListeSkin(width(), height(), NombreTris() > 0, FBarreV->Utile(), FBarreH->Utile());
  Poser(FBarreTri, d.BarreTri);
  Poser(FBarreV, d.BarreVerticale);
  Poser(FBarreH, d.BarreHorizontale);
  FListe->setGeometry(d.Liste.Left, d.Liste.Top, std::max(d.Liste.Width(), 0), std::max(d.Liste.Height(), 0));
  SetCoinsArrondis(d.CoinArrondi ? TCoinsArrondis{akBasDroit} : TCoinsArrondis{});
  FBarreV->Disposer();
  FBarreH->Disposer();
  // No blank space after the last row or column.
  const TListCoord m = FListe->MaxTopLeft();
  const TListCoord t = FListe->TopLeft();
  // Each axis is limited on its own: a top-left of (3, 15) with a maximum of (5, 12) becomes (3,
  // 12). This has to follow setGeometry, since the maximum depends on the room given to the list.
  if (t.X > m.X || t.Y > m.Y) FListe->DeplacerTopLeft(std::min(t.X, m.X), std::min(t.Y, m.Y));
  // The bars are synchronised after that correction, so that they show the final position.
  FBarreV->Synchroniser();
  FBarreH->Synchroniser();
  FZoneLibre->Rafraichir();
  FTris->ApresDisposition();
  // Cursor positions depend on the scroll offset, so they come last; PlacerCurseur skips a cursor
  // that does not exist.
  for (TypeTris c : {1, 2}) PlacerCurseur(c);
  FDisposition = false;
}

void TCvSkinListe::ChangerEchelle(int32_t AM, int32_t AD) {
  TCvPanelArrondi::ChangerEchelle(AM, AD);
  // A zero divisor leaves the columns and rows at their sizes.
  if (AD == 0) return;
  for (int32_t c = 0; c < FListe->ColCount(); ++c)
    FListe->SetColWidth(c, int32_t(int64_t(FListe->ColWidth(c)) * AM / AD));
  // As for the columns, the product is made in 64 bits and the division drops the fraction: a
  // height of 25 scaled by 3/2 gives 37.
  for (int32_t r = 0; r < FListe->RowCount(); ++r)
    FListe->SetRowHeight(r, int32_t(int64_t(FListe->RowHeight(r)) * AM / AD));
}

// --- Drag and drop, context menu ---

QWidget* TCvSkinListe::SourceGlisser(QWidget* ASource) {
  // A source inside this list is reported as the list itself, so handlers need not know its inner
  // widgets. Other sources, null included, pass unchanged.
  return ASource && (ASource == this || isAncestorOf(ASource)) ? this : ASource;
}

// Attaches a relay to one part. It forwards to FGlisser's handlers with the outer list as sender
// and the point moved into its coordinates: (5, 5) in a part placed at (0, 20) becomes (5, 25).
void TCvSkinListe::RerouterGlisser(QWidget* AControle) {
  auto g = std::make_unique<TGlisserDeposer>(AControle);
  auto Point = [this](QWidget* ASender, int32_t AX, int32_t AY) { return ASender->mapTo(this, QPoint(AX, AY)); };
  g->SetOnDragOver([this, Point](QWidget* ASender, QWidget* ASource, int32_t AX, int32_t AY, TDragState AEtat,
                                 bool& AAccepte) {
    const QPoint p = Point(ASender, AX, AY);
    // The handler is looked up at each event, so it may be set after the relay. With no handler
    // the drop is refused.
    if (const TDragOverEvent& e = FGlisser->OnDragOver()) e(this, SourceGlisser(ASource), p.x(), p.y(), AEtat, AAccepte);
    else AAccepte = false;
  });
  g->OnDragDrop = [this, Point](QWidget* ASender, QWidget* ASource, int32_t AX, int32_t AY) {
    const QPoint p = Point(ASender, AX, AY);
    if (FGlisser->OnDragDrop) FGlisser->OnDragDrop(this, SourceGlisser(ASource), p.x(), p.y());
  };
  g->OnEndDrag = [this](QWidget*, QWidget* ACible, int32_t AX, int32_t AY) {
    if (FGlisser->OnEndDrag) FGlisser->OnEndDrag(this, ACible, AX, AY);
  };
  FGlisseursParties.push_back(std::move(g));
}

TCvSkinPopupMenu* TCvSkinListe::GetMenuContextuel() {
  // Created on first request and marked as owned, which is what later allows this class to delete
  // it.
  if (!FMenuContextuel) {
    FMenuContextuel = new TCvSkinPopupMenu(this);
    FMenuContextuelPropre = true;
  }
  return FMenuContextuel;
}

void TCvSkinListe::SetMenuContextuel(TCvSkinPopupMenu* AMenu) {
  // Passing the current menu again must do nothing: an owned one would otherwise be deleted and
  // then kept as a dangling pointer.
  if (AMenu == FMenuContextuel) return;
  if (FMenuContextuelPropre) delete FMenuContextuel;
  FMenuContextuel = AMenu;
  // A menu given from outside is never deleted here. After a null, GetMenuContextuel creates an
  // owned one again.
  FMenuContextuelPropre = false;
}

void TCvSkinListe::contextMenuEvent(QContextMenuEvent* e) {
  const bool LClavier = e->reason() == QContextMenuEvent::Keyboard;
  // The keyboard's menu key has no useful pointer position, so the list's top left corner is used.
  const QPoint p = LClavier ? QPoint(0, 0) : e->pos();
  if (!rect().contains(p)) {
    e->ignore();
    return;
  }
  e->accept();
  // The outer handler comes first; by returning true it takes charge and no menu opens.
  if (OnContextPopup && OnContextPopup(this, p.x(), p.y())) return;
  const QPoint pl = FListe->viewport()->mapFrom(this, p);
  const bool LDansListe = FListe->viewport()->rect().contains(pl);
  if (FMenuContextuel && AutoPopup) {
    // EstLigneSelectionnee wants a one-based data row: with two fixed rows, grid row 3 is data row
    // 3 - 2 + 1 = 2. Fixed rows are excluded beforehand.
    const TListCoord c = FListe->CelluleSousSouris(pl.x(), pl.y());
    const bool LSurSelection = LDansListe && c.Y >= FListe->FixedRows() &&
                               FListe->EstLigneSelectionnee(c.Y - FListe->FixedRows() + 1);
    // The keyboard opens the menu whatever the selection, the mouse only over a selected row.
    if (LClavier || LSurSelection) {
      FMenuContextuel->PopupComponent = this;
      const QPoint g = mapToGlobal(p);
      FMenuContextuel->Popup(g.x(), g.y());
      return;
    }
  }
  // Inside the list with no menu opened, the event goes on to the parent widget; over the bars it
  // stays accepted.
  if (LDansListe) e->ignore();
}

// --- Skin ---

bool TCvSkinListe::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // The cast to ISkinnable matters because the result leaves as void*: with several bases, the
  // interface's address may differ from the object's.
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvPanelArrondi::ChercherInterface(AGuid, ASortie);
}

void TCvSkinListe::AvantPeinture() { FCvSkinInformations.InitSiNecessaire(); }

TColor TCvSkinListe::CouleurTexteCreationSkin() const { return FListe->CouleurTexteCreation(); }

const TBitmap* TCvSkinListe::ImageListe(UStringView ANom) {
  TCvbsSkinData* LSkin = FCvSkinInformations.IsInitialized() ? FCvSkinInformations.GetCvSkinData() : nullptr;
  if (LSkin) {
    // The skin keeps the images by name, so each is loaded and added only on the first request.
    if (!LSkin->GetImage(ANom)) LSkin->AjouterImage(ChargerGraphique<TBitmap>(ANom), ANom, nullptr, true);
    return LSkin->GetImage(ANom);
  }
  std::unique_ptr<TBitmap> b = ChargerGraphique<TBitmap>(ANom);
  if (!b) return nullptr;
  b->SetTransparent(true);
  b->SetTransparentColor(clFuchsia);
  // The list owns the bitmap. The vector holds pointers, so growing it does not move the bitmaps,
  // and addresses already returned stay valid until the list is destroyed.
  FImagesOlive.push_back(std::move(b));
  return FImagesOlive.back().get();
}

void TCvSkinListe::InitSkinData(TCvbsSkinData* ASkinData) {
  AppliquerCouleurs(ASkinData->SkinJeuxCouleurs());
  // Has to follow AppliquerCouleurs, which sets the creation colour to white.
  FListe->SetCreateColor(CouleurCreationSkin());
  FListe->SetCouleurTexteCreation(CouleurTexteCreationSkin());
  FBarreV->RecolorerImages();
  for (TCurseurTri* c : FCurseurs)
    if (c) c->RecolorerImage();
  update();
}

// --- Buttons and levels ---

bool TCvSkinListe::AvecBouton(TBoutonListe AGenre) const {
  // A button that was never created counts as absent, the same as a hidden one.
  TCvFlatBoutonImage* b = FBarreV->Bouton(AGenre);
  return b && b->isVisibleTo(FBarreV);
}

void TCvSkinListe::SetAvecBouton(TBoutonListe AGenre, bool AValeur) {
  FBarreV->SetBouton(AGenre, AValeur);
  Disposer();
}

void TCvSkinListe::SetAvecBoutonSansCumul(bool AValeur) {
  // The bar is rebuilt only when the setter reports a change.
  if (!FNiveaux.SetSansCumul(AValeur)) return;
  FBarreV->ReconstruireNiveaux();
  Disposer();
}

void TCvSkinListe::SetNombreNiveaux(int32_t AValeur) {
  if (!FNiveaux.SetNombreNiveaux(AValeur)) return;
  FBarreV->ReconstruireNiveaux();
  Disposer();
}

bool TCvSkinListe::EstDeployee() const {
  // Without a deployment button the list counts as not deployed.
  TCvFlatBoutonImage* b = FBarreV->Bouton(blDeploiement);
  return b && b->EstEnfonce();
}

bool TCvSkinListe::EstStatistique() const {
  TCvFlatBoutonImage* b = FBarreV->Bouton(blStat);
  return b && b->EstEnfonce();
}

void TCvSkinListe::ClicBouton(TBoutonListe AGenre) {
  auto Lancer = [this](const TNotifyEvent& e) {
    if (e) e(this);
  };
  switch (AGenre) {
    case blCle: Lancer(OnBoutonCleClick); break;
    case blCrayon:
      // Unlike the deployment case, a true result stops the click here, before the handler is
      // called.
      if (SaisieDynamiqueEnCours(false)) return;
      Lancer(OnBoutonCrayonClick);
      // The pencil comes back up once the handler has returned. The button is looked up again
      // because the handler may have removed it.
      if (TCvFlatBoutonImage* b = FBarreV->Bouton(blCrayon)) b->SetEnfonce(false);
      break;
    case blPlus: Lancer(OnBoutonPlusClick); break;
    case blPoubelle: Lancer(OnBoutonPoubelleClick); break;
    case blDeploiement:
      if (OnBoutonDeploiementClick) {
        // Called only when a handler will follow, and its result is not used: the click goes on
        // either way.
        SaisieDynamiqueEnCours(false);
        OnBoutonDeploiementClick(this);
      }
      break;
    case blStat: Lancer(OnBoutonStatClick); break;
    case blCopier: CopierLaListe(); break;
  }
}

void TCvSkinListe::ClicNiveau(int32_t ATag) {
  // The levels are updated first, so the handler reads the state after the click.
  FNiveaux.Clic(ATag);
  if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
}

// --- Sort cursors ---

void TCvSkinListe::SetNombreTris(int32_t AValeur) {
  if (FTris->SetNombreTris(AValeur)) {
    for (TypeTris t : {1, 2}) {
      // A cursor is created the first time the count reaches it and is then only hidden: going
      // from 2 sorts to 1 and back keeps the second one and its label.
      if (t <= NombreTris() && !FCurseurs[t - 1]) FCurseurs[t - 1] = new TCurseurTri(*this, t, FBarreTri);
      if (FCurseurs[t - 1]) FCurseurs[t - 1]->setVisible(t <= NombreTris());
    }
    FBarreTri->setVisible(NombreTris() > 0);
    Disposer();
  }
  // The menu is rebuilt even if the count did not change.
  ReconstruireMenuTri();
}

void TCvSkinListe::SetNomColParNumTri(int32_t ANumero, const UString& ANom) {
  if (ANumero < 1 || ANumero > KNombreTrisMax) return;
  // A column may be named before the count includes its sort; the cursor is then created but kept
  // hidden.
  if (!FCurseurs[ANumero - 1]) {
    FCurseurs[ANumero - 1] = new TCurseurTri(*this, ANumero, FBarreTri);
    FCurseurs[ANumero - 1]->setVisible(ANumero <= NombreTris());
  }
  FTris->SetNomColParNumTri(ANumero, ANom);
}

UString TCvSkinListe::GetLibelleParNumTri(int32_t ANumero) const {
  TCurseurTri* c = Curseur(ANumero);
  return c ? c->Libelle() : UString();
}

void TCvSkinListe::SetLibelleParNumTri(int32_t ANumero, const UString& ALibelle) {
  if (TCurseurTri* c = Curseur(ANumero)) c->SetLibelle(ALibelle);
  // The menu's items take their texts from the cursors' labels.
  ReconstruireMenuTri();
}

TCurseurTri* TCvSkinListe::Curseur(int32_t ANumero) const {
  // Sorts are numbered from 1 and stored from 0; a number out of range gives null instead of an
  // outside read.
  return ANumero >= 1 && ANumero <= KNombreTrisMax ? FCurseurs[ANumero - 1] : nullptr;
}

// Turns an x in the view into an x in the whole row of columns. With the fixed part ending at 50
// and 120 pixels scrolled out, 80 becomes 200, while 30, in the fixed part, stays 30.
int32_t TCvSkinListe::XLogique(int32_t AX) const {
  const TGeometrieListe g = FListe->CalculerGeometrie();
  const int32_t LDefile = int32_t(FListe->Largeurs().Etendue(FListe->FixedCols(), FListe->TopLeft().X, g.LigneV));
  return AX >= g.LimiteFixeX ? AX + LDefile : AX;
}

int32_t TCvSkinListe::XColonne(const UString& ANom) const {
  const int32_t x = FListe->PositionColonne(ANom);
  // An unknown name gives -1, which PlacerCurseur takes as nothing to place.
  if (x < 0) return -1;
  const TGeometrieListe g = FListe->CalculerGeometrie();
  const int32_t LDefile = int32_t(FListe->Largeurs().Etendue(FListe->FixedCols(), FListe->TopLeft().X, g.LigneV));
  // The reverse of XLogique: with a fixed limit of 50 and 120 pixels scrolled out, a column at 200
  // appears at 80.
  return x >= g.LimiteFixeX ? x - LDefile : x;
}

void TCvSkinListe::PlacerCurseur(TypeTris ATri) {
  TCurseurTri* c = Curseur(ATri);
  // Column 0 means that no column is chosen for this sort.
  if (!c || FTris->Colonne(ATri) == 0) return;
  const UString n = FTris->GetNomColParNumTri(ATri);
  const int32_t x = XColonne(n);
  if (x >= 0) c->Centrer(x, FListe->GetLargeurColParNom(n));
}

void TCvSkinListe::ClicBarreTri(int32_t AX, const QPoint& AEcran) {
  // Kept in a field because the menu's items run later and need to know which column was clicked.
  FColonneCliquee = FListe->NomColonneEnX(XLogique(AX));
  // With one sort the choice is made at once; with two, the menu asks which of them takes the
  // column.
  if (NombreTris() == 1) {
    FTris->ChoisirColonne(1, FColonneCliquee);
  } else if (NombreTris() == 2 && FMenuTri) {
    FMenuTri->Popup(AEcran.x(), AEcran.y());
  }
}

void TCvSkinListe::ReconstruireMenuTri() {
  // Below two sorts no menu is created, but one that exists already is still rebuilt.
  if (NombreTris() < 2 && !FMenuTri) return;
  delete FMenuTri;
  FMenuTri = new TCvSkinPopupMenu(FBarreTri);
  for (TypeTris t : {1, 2}) {
    const UString l = GetLibelleParNumTri(t);
    // An empty label is replaced by "Trier". The action captures this and not the column, so it
    // uses the one clicked last.
    FMenuTri->Items().Ajouter(l.empty() ? UString(u"Trier") : l, [this, t](TMenuItem&) {
      FTris->ChoisirColonne(t, FColonneCliquee);
    });
  }
}

// --- Columns ---

void TCvSkinListe::ViderColonnes(bool AMasquer, IPtr<IRestaurationVisibilite>& ARestauration) {
  // Released before the visibility test: if this was the last reference to an earlier restoration,
  // its destructor shows the list again, and isVisible then answers accordingly.
  ARestauration = nullptr;
  // A list that was already hidden gets no restoration object, so it is not shown by surprise
  // afterwards.
  if (AMasquer && isVisible()) {
    ARestauration = IPtr<IRestaurationVisibilite>(Nouveau<TRestaurationVisibilite>(*this, true));
    hide();
  }
  FListe->ViderColonnes();
}

int32_t TCvSkinListe::GetLargeurTotale() const {
  std::optional<int32_t> b;
  // The vertical bar adds its width only when it is displayed; otherwise the optional stays empty.
  if (FBarreV->isVisibleTo(this)) b = FBarreV->width();
  return LargeurTotaleListe(*FListe, b);
}

int32_t TCvSkinListe::GetLargeurColIdealeParNum(int32_t ANumero) const {
  // The column takes up the difference between the outer width and the total: at 500 wide with a
  // total of 450, a column of 100 gets 150; with a total of 560 it gets 40.
  return width() + FListe->GetLargeurColParNum(ANumero) - GetLargeurTotale();
}

TRect TCvSkinListe::RectangleZoneLibre() const { return RectangleZoneLibreListe(*FListe); }

void TCvSkinListe::AfficherInfos() {
  TKiVStringList& l = *FListe;
  // Automatic captions only: 1,001 rows with one fixed row show 1000. A caption set to manual
  // keeps its text.
  if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique())
    FLibelleExtraction->SetCaption(U(std::to_string(l.RowCount() - l.FixedRows())));
  if (FLibelleSelection->Visible() && FLibelleSelection->Automatique() && !l.KiVOptions().Contient(SansSelection))
    FLibelleSelection->SetCaption(U(std::to_string(l.NombreLignesSelectionnees())));
}

// --- Hints ---

void TCvSkinListe::OublierHint() {
  FHintCellule.clear();
  FListe->viewport()->setToolTip({});
  QToolTip::hideText();
  // No cell has these coordinates, so the next move is examined afresh.
  FCelluleHint = {-1, -1};
}

void TCvSkinListe::SuivreHint(int32_t AX, int32_t AY, const QPoint& AEcran) {
  const TListCoord c = FListe->CelluleSousSouris(AX, AY);
  const int32_t p = c.X + 1;
  // Zero or less means a fixed row: with two fixed rows, grid rows 0 and 1 give -1 and 0. These
  // get a hint only if AvecHintLignesFixes allows it.
  const int32_t n = c.Y - FListe->FixedRows() + 1;
  if (!FListe->ShowHint() || c.X < 0 || c.Y < 0 || (n <= 0 && !AvecHintLignesFixes)) {
    OublierHint();
    return;
  }
  // While the pointer stays in the cell whose hint is showing, nothing is recomputed. A cell
  // refused below is not remembered and is tested again at each move.
  if (FCelluleHint == TPoint{p, n}) return;
  UString LNom = FListe->GetNomColParRangAffiche(p);
  int32_t LSup = 0;
  if (SurAccederHint) FHintCellule = SurAccederHint(this, p, n, LNom, LSup);
  // Permission from the handler is enough by itself. Otherwise HintNecessaire decides from the
  // column's width, the text's width in the list's font and the extra that SurAccederHint may have
  // put in LSup.
  const bool LAutorise = SurAutoriserHint && SurAutoriserHint(this, n, LNom);
  if (!LAutorise && !HintNecessaire(FListe->GetLargeurColParNom(LNom),
                                    TCvRetaillageObjet::LargeurTexteSelonPolice(FListe->Font(), FHintCellule), LSup)) {
    OublierHint();
    return;
  }
  FListe->viewport()->setToolTip(VersQString(FHintCellule));
  QToolTip::showText(AEcran, VersQString(FHintCellule), FListe->viewport());
  FCelluleHint = {p, n};
}

bool TCvSkinListe::eventFilter(QObject* AObjet, QEvent* e) {
  // The filter only observes: each event still goes to the base class, so the list and the panel
  // receive their mouse events as usual.
  if (AObjet == FListe->viewport() && e->type() == QEvent::MouseMove) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint p = m->position().toPoint();
    SuivreHint(p.x(), p.y(), m->globalPosition().toPoint());
  } else if ((AObjet == FZoneLibre->Panneau() || AObjet == FZoneLibre->Label()) &&
             e->type() == QEvent::MouseButtonPress) {
    if (IPtr<IControleDynamiqueSaisie> s = ControleDynamiqueInstalle()) s->EnregistrerFinSaisie(true);
  }
  return TCvPanelArrondi::eventFilter(AObjet, e);
}

// --- Copy ---

UString TCvSkinListe::TexteCopie() {
  // Takes the same arguments as CopierLaListe, so the text returned and the clipboard copy follow
  // the same hint handler and export settings.
  return TexteCopieListe(*FListe, this, SurAccederHint, GestionExportCSVMultiListes);
}

void TCvSkinListe::CopierLaListe() {
  CopierListe(*FListe, this, SurAccederHint, GestionExportCSVMultiListes);
}

}  // namespace tessaron
