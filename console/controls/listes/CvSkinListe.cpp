/*
 * Wraps an inner list grid with skinned bars, a sort bar, a free-zone panel, drag and drop, hints
 * and colours. Many properties pass straight to FListe; the grid's events come back through the
 * handlers set in LierEvenements, which go on to the wrapper's own events. Disposer is the centre:
 * changes of size, bar content or scroll position lead to it, and it places the parts, corrects
 * the scroll position, then refreshes scroll bars, free zone and sort cursors. It uses all these
 * parts, so the constructor creates them first, and the destructor cuts the events before the
 * members go.
 */
#include "console/controls/listes/CvSkinListe.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolTip>
#include <string>

#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvCurseurs.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/listes/CvCurseurTri.h"
#include "console/controls/listes/GlisserDeposer.h"
#include "console/controls/listes/I_Saisies.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/listes/VclListeExport.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

namespace {

// A new palette colour alone does not show on a plain child widget: Qt fills its background only
// with autoFillBackground on.
void Colorer(QWidget* AWidget, TColor AFond, std::optional<TColor> ATexte = std::nullopt) {
  QPalette p = AWidget->palette();
  p.setColor(QPalette::Window, VersQColor(AFond));
  if (ATexte) p.setColor(QPalette::WindowText, VersQColor(*ATexte));
  AWidget->setPalette(p);
  AWidget->setAutoFillBackground(true);
}

void Poser(QWidget* AWidget, const std::optional<TRect>& ARect) {
  AWidget->setVisible(ARect.has_value());
  if (ARect) AWidget->setGeometry(ARect->Left, ARect->Top, ARect->Width(), ARect->Height());
}

// The buttons come only from a mouse event; a key event fails the cast and gives just the
// modifiers. On a release, Qt's buttons() no longer holds the released button, so its flag is
// absent.
TShiftState EtatSouris(const QInputEvent& e) {
  TShiftState s = 0;
  const Qt::KeyboardModifiers m = e.modifiers();
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (const auto* LSouris = dynamic_cast<const QMouseEvent*>(&e)) {
    const Qt::MouseButtons b = LSouris->buttons();
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
  }
  return s;
}

TMouseButton BoutonDeLaSouris(Qt::MouseButton b) {
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// The key code a key-down handler sees: Enter, Escape and Space as virtual
// keys, digits and letters as themselves, others as Qt's low 16 bits.
uint16_t CodeTouche(int ACle) {
  switch (ACle) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    default:
      return uint16_t(ACle & 0xFFFF);
  }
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
    if (e->button() == Qt::LeftButton)
      FListe.ClicBarreTri(int32_t(e->position().x()), e->globalPosition().toPoint());
  }
  void resizeEvent(QResizeEvent*) override {
    for (TypeTris t : {1, 2})
      if (TCurseurTri* c = FListe.Curseur(t)) c->AjusterHauteur(height());
  }

 private:
  TCvSkinListe& FListe;
};

// The inner list: each recomputation of its bars (sizes, offsets, counts,
// including the paths that fire no event) puts the skinned bars in step.
class TListeInterne : public TKiVStringList {
 public:
  explicit TListeInterne(TCvSkinListe& AListe) : TKiVStringList(&AListe), FListe(AListe) {}

 protected:
  // The base must recompute first, since SynchroniserBarres reads the range and position from the
  // inner list.
  void RecalculerBarres() override {
    TKiVStringList::RecalculerBarres();
    FListe.SynchroniserBarres();
  }

 private:
  TCvSkinListe& FListe;
};

}  // namespace

// --- TInfosLibelle ---

UString TInfosLibelle::Caption() const {
  return DepuisQString(FLabel->text());
}

// With automatic width the label takes the text width plus 10 pixels: a text 32 wide gives 42. A
// wider counter leaves less room for the scroll bar, hence the new layout of the horizontal bar.
void TInfosLibelle::SetCaption(const UString& AValeur) {
  FLabel->setText(VersQString(AValeur));
  if (FAutosize) Retailler(TCvRetaillageObjet::LargeurTexteSelonPolice(FFont, AValeur) + 10);
  FListeMere.BarreHorizontale().Disposer();
}

int32_t TInfosLibelle::Width() const {
  return FLabel->width();
}

// A given width is ignored while the label sizes itself to its text.
void TInfosLibelle::SetWidth(int32_t AValeur) {
  if (!FAutosize) Retailler(AValeur);
}

bool TInfosLibelle::Visible() const {
  return FLabel->isVisibleTo(FLabel->parentWidget());
}

// Needs the whole list's layout and not just the bar's, because showing the first counter or
// hiding the last one can make the horizontal bar appear or go (see Utile).
void TInfosLibelle::SetVisible(bool AValeur) {
  FLabel->setVisible(AValeur);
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

TInfosZoneLibre::TInfosZoneLibre(TCvSkinListe& AListe, QWidget* AParent)
    : FListeMere(AListe), FFont(PoliceZone()) {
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
  if (AValeur == FCaption) return;
  FCaption = AValeur;
  FLabel->setText(VersQString(AValeur));
  Rafraichir();
}

void TInfosZoneLibre::SetVisible(bool AValeur) {
  FVisible = AValeur;
  Rafraichir();
}

void TInfosZoneLibre::SetCouleurFond(TColor AValeur) {
  FCouleurFond = AValeur;
  Colorer(FPanneau, AValeur, clBlack);
}

// Hidden first, so each early return leaves no stale panel: while loading, or when
// PanneauZoneLibre finds no rectangle for it. Called from the layout, from row count changes and
// from the caption and visibility setters.
void TInfosZoneLibre::Rafraichir() {
  FPanneau->hide();
  TKiVStringList& l = FListeMere.Liste();
  if (FListeMere.Loading()) return;
  const std::optional<TRect> r = PanneauZoneLibre(
      l, FVisible, !FCaption.empty(), TCvRetaillageObjet::HauteurTexteSelonPolice(FFont, FCaption));
  if (!r) return;
  // Into the skinned list's coordinates (the inner list's client starts at its viewport).
  const QPoint o = l.viewport()->mapTo(&FListeMere, QPoint(0, 0));
  FPanneau->setGeometry(r->Left + o.x(), r->Top + o.y(), r->Width(), r->Height());
  // The label leaves 2 pixels on each side, so a panel of 100 by 40 gives a label of 96 by 36; a
  // panel narrower than 4 gives 0 and not a negative size. The font is set again to follow changes
  // made to FFont in the meantime.
  FLabel->setGeometry(2, 2, std::max(r->Width() - 4, 0), std::max(r->Height() - 4, 0));
  FLabel->setFont(PoliceQt(FFont));
  FPanneau->show();
  FPanneau->raise();
}

// --- TRestaurationVisibilite ---

TRestaurationVisibilite::TRestaurationVisibilite(TCvSkinListe& AListe, bool AVisible)
    : TObjetInterfacable(true), FListe(AListe), FVisible(AVisible) {}

// The list reappears when this object is destroyed, so the caller that received it from
// ViderColonnes decides when; it must not outlive the list it refers to.
TRestaurationVisibilite::~TRestaurationVisibilite() {
  if (FVisible) FListe.show();
}

// --- TCvSkinListe ---

TCvSkinListe::TCvSkinListe(QWidget* AParent) : TCvPanelArrondi(AParent), FCvSkinInformations(this) {
  FCvSkinInformations.SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetRayonCourbure(8);
  SetCoinsArrondis(TCoinsArrondis{akBasDroit});
  FBarreTri = new TBarreTri(*this, this);
  FBarreTri->hide();
  FListe = new TListeInterne(*this);
  FListe->SetScrollBars(ssNone);
  FListe->SetBorderStyle(bsNone);
  FListe->setFocusPolicy(Qt::ClickFocus);
  // Without this mode ListeSkinneeProprietaire returns null, and the columns would not find this
  // list's skin.
  FListe->SetModeHabille(true);
  // Mouse events of a scroll area arrive at its viewport and keys at the list itself, so both need
  // the filter.
  FListe->viewport()->installEventFilter(this);
  FListe->installEventFilter(this);
  // Without mouse tracking Qt sends moves only while a button is down, and SuivreHint would not
  // see the mouse pass over cells.
  FListe->viewport()->setMouseTracking(true);
  FBarreV = new TCvAscenseurVListe(*this, this);
  FBarreH = new TCvAscenseurHListe(*this, this);
  FLibelleExtraction = std::make_unique<TInfosLibelle>(*this, FBarreH->Extraction());
  FLibelleSelection = std::make_unique<TInfosLibelle>(*this, FBarreH->Selection());
  FZoneLibre = std::make_unique<TInfosZoneLibre>(*this, this);
  FTris = std::make_unique<TTrisListe>(*FListe);
  FTris->CurseurPlace = [this](TypeTris t) { PlacerCurseur(t); };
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
  // Reaches Disposer, which uses the bars, the free zone and the sorts: they must all exist by
  // now.
  SetAvecBouton(blCopier, true);
  LierEvenements();
  FGlisser = std::make_unique<TGlisserDeposer>(this);
  // FListe must stay first: DragMode and DragCursor reach its manager through
  // FGlisseursParties.front(). FGlisser must exist before any drag event, since the parts'
  // handlers pass events on to it.
  for (QWidget* w : {static_cast<QWidget*>(FListe), static_cast<QWidget*>(FBarreV),
                     static_cast<QWidget*>(FBarreH), FBarreTri, FZoneLibre->Panneau()})
    RerouterGlisser(w);
  AppliquerCouleurs(JeuCouleursOlive());
  resize(FListe->ColCount() * FListe->DefaultColWidth(),
         FListe->RowCount() * FListe->DefaultRowHeight());
  Disposer();
}

TCvSkinListe::~TCvSkinListe() {
  // From here Disposer and SynchroniserBarres return at once, so events fired during the teardown
  // do not touch parts already gone.
  MarquerDestruction();
  FGlisseursParties.clear();
  FGlisser.reset();
  // Only a menu made by GetMenuContextuel belongs to this list; one given to SetMenuContextuel is
  // left to its owner.
  if (FMenuContextuelPropre) delete FMenuContextuel;
  // The inner list's events point here: cut them before the children go.
  FListe->viewport()->removeEventFilter(this);
  FListe->removeEventFilter(this);
  DelierEvenements();
  FTris->CurseurPlace = {};
  FTris->ApresNotification = {};
  delete FMenuTri;
}

// The wrapper's members die before the base class deletes the child widgets, so an event left in
// the inner list would run on destroyed handlers. Each event bound in LierEvenements needs its
// line here.
void TCvSkinListe::DelierEvenements() {
  TKiVStringList& l = *FListe;
  l.OnTopLeftChanged = {};
  l.OnPreTopLeftChanged = {};
  l.OnRowCountChanged = {};
  l.OnColWidthsChanged = {};
  l.SurTailleColonneChangee = {};
  l.OnRowHeightsChanged = {};
  l.OnColumnMoved = {};
  l.OnRowMoved = {};
  l.OnSelectCell = {};
  l.OnDrawCell = {};
  l.OnKiVHint = {};
  l.SurAfficherInfos = {};
  l.SurSelection = {};
  l.SurModification = {};
  l.SurSuppression = {};
  l.SurCreation = {};
  l.SurParseur = {};
  l.SurSauverPointeurs = {};
  l.SurRestaurerPointeurs = {};
  l.SurAccederAuPremier = {};
  l.SurAvancer = {};
  l.SurRequeteCreation = {};
  l.SurRequeteModification = {};
  l.SurRequeteSuppression = {};
  l.SurRequeteSelection = {};
  l.SurRequeteDeplacement = {};
  l.SurAccederCouleursFantome = {};
  l.SurAccederInfoFantome = {};
  l.SurDeplacement = {};
  l.OnClick = {};
  l.OnDblClick = {};
  l.OnMouseEnter = {};
  l.OnMouseLeave = {};
}

void TCvSkinListe::LierEvenements() {
  TKiVStringList& l = *FListe;
  // Takes a pointer to the wrapper's event and reads it at each call, so a handler assigned or
  // cleared later takes effect without binding again.
  auto Notifier = [this](TNotifyEvent TCvSkinListe::*AEvenement) {
    return [this, AEvenement](TKiVListeModele&) {
      if (const TNotifyEvent& e = this->*AEvenement) e(this);
    };
  };
  // ASansEvenement is the answer given while no handler is set: false for SurAccederAuPremier and
  // SurAvancer, true for the requests, which therefore allow the operation by default.
  auto Requete = [this](TSkinRequeteEvent TCvSkinListe::*AEvenement, bool ASansEvenement) {
    return [this, AEvenement, ASansEvenement](TKiVListeModele&, TListCoord c) {
      const TSkinRequeteEvent& e = this->*AEvenement;
      return e ? e(this, c) : ASansEvenement;
    };
  };
  // Can also run for the scroll correction made by Disposer itself; FDisposition then turns the
  // nested Disposer call into nothing, while the repaint and the wrapper's event still happen.
  l.OnTopLeftChanged = [this](TKiVListeModele&) {
    FListe->viewport()->update();
    Disposer();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  };
  l.OnPreTopLeftChanged = [this](TKiVListeModele&, TListCoord a, TListCoord n) {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, a, n);
  };
  // The free zone is refreshed last, after the wrapper's handler, so it takes account of whatever
  // that handler changed in the list.
  l.OnRowCountChanged = [this](TKiVListeModele&) {
    FBarreV->Synchroniser();
    if (OnRowCountChanged) OnRowCountChanged(this);
    FZoneLibre->Rafraichir();
  };
  l.OnColWidthsChanged = [this](TKiVListeModele&) {
    Disposer();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
  };
  l.SurTailleColonneChangee = [this](TKiVListeModele&, int32_t n) {
    Disposer();
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, n);
  };
  l.OnRowHeightsChanged = [this](TKiVListeModele&) {
    Disposer();
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
  };
  l.OnColumnMoved = [this](TKiVListeModele&, int32_t de, int32_t vers) {
    Disposer();
    if (OnColumnMoved) OnColumnMoved(this, de, vers);
  };
  l.OnRowMoved = [this](TKiVListeModele&, int32_t de, int32_t vers) {
    if (OnRowMoved) OnRowMoved(this, de, vers);
  };
  l.OnSelectCell = [this](TKiVListeModele&, int32_t c, int32_t r, bool& ok) {
    if (OnSelectCell) OnSelectCell(this, c, r, ok);
  };
  l.OnDrawCell = [this](TKiVListeModele&, int32_t c, int32_t r, TRect& rc, TListKiVDrawState e) {
    if (OnDrawCell) OnDrawCell(this, c, r, rc, e);
  };
  l.OnKiVHint = [this](TKiVListeModele&, int32_t c, int32_t r) {
    return OnKiVHint ? OnKiVHint(this, c, r) : UString();
  };
  l.SurAccederInfoFantome = [this](TKiVListeModele&, int32_t c, int32_t r) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, c, r) : UString();
  };
  l.SurDeplacement = [this](TKiVListeModele&, TMouseButton b, TShiftState e, int32_t x, int32_t y) {
    if (SurDeplacement) SurDeplacement(this, b, e, x, y);
  };
  l.SurAfficherInfos = [this](TKiVListeModele&) {
    AfficherInfos();
    if (SurAfficherInfos) SurAfficherInfos(this);
  };
  l.SurSelection = Notifier(&TCvSkinListe::SurSelection);
  l.SurModification = Notifier(&TCvSkinListe::SurModification);
  l.SurSuppression = Notifier(&TCvSkinListe::SurSuppression);
  l.SurSauverPointeurs = Notifier(&TCvSkinListe::SurSauverPointeurs);
  l.SurRestaurerPointeurs = Notifier(&TCvSkinListe::SurRestaurerPointeurs);
  l.OnClick = Notifier(&TCvSkinListe::OnClick);
  l.OnDblClick = Notifier(&TCvSkinListe::OnDblClick);
  l.OnMouseLeave = Notifier(&TCvSkinListe::OnMouseLeave);
  // Forgetting the hint cell makes the first move after entering ask for the hint again, even over
  // the same cell.
  l.OnMouseEnter = [this](TKiVListeModele&) {
    OublierHint();
    if (OnMouseEnter) OnMouseEnter(this);
  };
  l.SurCreation = [this](TKiVListeModele&) { return SurCreation && SurCreation(this); };
  l.SurParseur = [this](TKiVListeModele&, const UString& t) {
    return SurParseur ? SurParseur(this, t) : -1;
  };
  l.SurAccederAuPremier = Requete(&TCvSkinListe::SurAccederAuPremier, false);
  l.SurAvancer = Requete(&TCvSkinListe::SurAvancer, false);
  l.SurRequeteCreation = Requete(&TCvSkinListe::SurRequeteCreation, true);
  l.SurRequeteModification = Requete(&TCvSkinListe::SurRequeteModification, true);
  l.SurRequeteSuppression = Requete(&TCvSkinListe::SurRequeteSuppression, true);
  l.SurRequeteSelection = Requete(&TCvSkinListe::SurRequeteSelection, true);
  // Refused during destruction and while a parent has been hidden; after that the handler is
  // asked, and without one the move is allowed. The loop climbs through the parents because Qt
  // does not mark a widget as hidden just because the page around it is.
  l.SurRequeteDeplacement = [this](TKiVListeModele&, TListCoord c) {
    if (Destroying()) return false;
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
      if (p->isHidden()) return false;
    return !SurRequeteDeplacement || SurRequeteDeplacement(this, c);
  };
  l.SurAccederCouleursFantome = [this](TKiVListeModele&, TColor& AFond, TColor& AForme) {
    if (SurAccederCouleursFantome) {
      SurAccederCouleursFantome(this, AFond, AForme);
      return;
    }
    // Outside, the list's own choice stands: red for a deletion, green otherwise.
    AForme = clWhite;
    if (FListe->viewport()->rect().contains(FListe->viewport()->mapFromGlobal(QCursor::pos())))
      AFond = FListe->CouleurSelection();
  };
}

// Overwrites the fixed, create, selection and line colours, so a value set through SetFixedColor
// or SetCreateColor holds only until the next call. InitSkinData therefore sets the skin's create
// colour after it.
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
  FListe->SetCreateColor(clWhite);
  Colorer(FBarreH->Extraction(), j.CouleurFoncee, clWhite);
  Colorer(FBarreH->Selection(), clGray, clWhite);
  Colorer(FBarreTri, j.CouleurLight);
  FZoneLibre->SetCouleurFond(j.CouleurLight);
  ReconstruireMenuTri();
}

// Derived from the scroll bars themselves, asked relative to the bar that holds them: the answer
// stays right while that bar or the whole list is hidden.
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

// FDisposition stops recursion: moving the parts or the scroll position can fire events whose
// handlers call Disposer again. A layout asked for meanwhile is dropped, not queued.
void TCvSkinListe::Disposer() {
  if (FDisposition || Destroying()) return;
  FDisposition = true;
  // Utile decides whether each bar gets a rectangle, so buttons and counters must be up to date
  // before this; Poser hides a bar that gets none.
  const TDispositionListeSkin d =
      DisposerListeSkin(width(), height(), NombreTris() > 0, FBarreV->Utile(), FBarreH->Utile());
  Poser(FBarreTri, d.BarreTri);
  Poser(FBarreV, d.BarreVerticale);
  Poser(FBarreH, d.BarreHorizontale);
  // The list is sized before its bars are synchronised, because its page and furthest scroll
  // position depend on that size. Width and height stop at 0 for a widget smaller than its bars.
  FListe->setGeometry(d.Liste.Left, d.Liste.Top, std::max(d.Liste.Width(), 0),
                      std::max(d.Liste.Height(), 0));
  SetCoinsArrondis(d.CoinArrondi ? TCoinsArrondis{akBasDroit} : TCoinsArrondis{});
  FBarreV->Disposer();
  FBarreH->Disposer();
  // No blank space after the last row or column.
  const TListCoord m = FListe->MaxTopLeft();
  const TListCoord t = FListe->TopLeft();
  // Each axis is cut separately: a TopLeft of (3, 40) with a maximum of (5, 32) becomes (3, 32).
  if (t.X > m.X || t.Y > m.Y) FListe->DeplacerTopLeft(std::min(t.X, m.X), std::min(t.Y, m.Y));
  FBarreV->Synchroniser();
  FBarreH->Synchroniser();
  FZoneLibre->Rafraichir();
  FTris->ApresDisposition();
  // Comes last, because the cursor position depends on the scroll offset and the column widths
  // settled above.
  for (TypeTris c : {1, 2}) PlacerCurseur(c);
  FDisposition = false;
}

// The inner list is created before the bars, so a recomputation during the constructor must find a
// way out here. Afterwards this only copies the list's state into the scroll bars and does not lay
// anything out.
void TCvSkinListe::SynchroniserBarres() {
  if (!FBarreV || !FBarreH || Destroying()) return;
  FBarreV->Synchroniser();
  FBarreH->Synchroniser();
}

// The product is made in 64 bits so that a large width times AM does not overflow, and the
// division truncates: 75 scaled by 5 / 4 gives 93. An AD of 0 leaves columns and rows as they are,
// since it would divide by zero.
void TCvSkinListe::ChangerEchelle(int32_t AM, int32_t AD) {
  TCvPanelArrondi::ChangerEchelle(AM, AD);
  if (AD == 0) return;
  for (int32_t c = 0; c < FListe->ColCount(); ++c)
    FListe->SetColWidth(c, int32_t(int64_t(FListe->ColWidth(c)) * AM / AD));
  for (int32_t r = 0; r < FListe->RowCount(); ++r)
    FListe->SetRowHeight(r, int32_t(int64_t(FListe->RowHeight(r)) * AM / AD));
}

// --- Drag and drop, context menu ---

QWidget* TCvSkinListe::SourceGlisser(QWidget* ASource) {
  // Handlers of the wrapper see the list as one control, so a drag started from a part of it is
  // reported as coming from the list itself. A null source stays null.
  return ASource && (ASource == this || isAncestorOf(ASource)) ? this : ASource;
}

// Gives a part its own drag manager whose events go on to FGlisser's handlers, with over and drop
// points converted to this list's coordinates: for a part at (0, 18), its point (10, 5) becomes
// (10, 23). The handlers are read at each event, so they can be set later.
void TCvSkinListe::RerouterGlisser(QWidget* AControle) {
  auto g = std::make_unique<TGlisserDeposer>(AControle);
  auto Point = [this](QWidget* ASender, int32_t AX, int32_t AY) {
    return ASender->mapTo(this, QPoint(AX, AY));
  };
  g->SetOnDragOver([this, Point](QWidget* ASender, QWidget* ASource, int32_t AX, int32_t AY,
                                 TDragState AEtat, bool& AAccepte) {
    const QPoint p = Point(ASender, AX, AY);
    if (const TDragOverEvent& e = FGlisser->OnDragOver())
      e(this, SourceGlisser(ASource), p.x(), p.y(), AEtat, AAccepte);
    else
      AAccepte = false;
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
  // Created at the first request and owned from then on, until SetMenuContextuel replaces it.
  if (!FMenuContextuel) {
    FMenuContextuel = new TCvSkinPopupMenu(this);
    FMenuContextuelPropre = true;
  }
  return FMenuContextuel;
}

void TCvSkinListe::SetMenuContextuel(TCvSkinPopupMenu* AMenu) {
  // Setting the menu already in use must stop here: going on would delete an owned menu and then
  // keep a pointer to it.
  if (AMenu == FMenuContextuel) return;
  if (FMenuContextuelPropre) delete FMenuContextuel;
  FMenuContextuel = AMenu;
  FMenuContextuelPropre = false;
}

// The point must lie inside the list, then OnContextPopup may take the event, then the menu opens
// for the keyboard or over a selected row. A right click elsewhere in the inner list is ignored,
// so Qt offers it to the parent; outside the inner list it stays accepted and goes no further.
void TCvSkinListe::contextMenuEvent(QContextMenuEvent* e) {
  const bool LClavier = e->reason() == QContextMenuEvent::Keyboard;
  const QPoint p = LClavier ? QPoint(0, 0) : e->pos();
  if (!rect().contains(p)) {
    e->ignore();
    return;
  }
  e->accept();
  if (OnContextPopup && OnContextPopup(this, p.x(), p.y())) return;
  const QPoint pl = FListe->viewport()->mapFrom(this, p);
  const bool LDansListe = FListe->viewport()->rect().contains(pl);
  if (FMenuContextuel && AutoPopup) {
    const TListCoord c = FListe->CelluleSousSouris(pl.x(), pl.y());
    const bool LSurSelection = LDansListe && c.Y >= FListe->FixedRows() &&
                               FListe->EstLigneSelectionnee(c.Y - FListe->FixedRows() + 1);
    if (LClavier || LSurSelection) {
      FMenuContextuel->PopupComponent = this;
      const QPoint g = mapToGlobal(p);
      FMenuContextuel->Popup(g.x(), g.y());
      return;
    }
  }
  if (LDansListe) e->ignore();
}

// --- Skin ---

bool TCvSkinListe::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvPanelArrondi::ChercherInterface(AGuid, ASortie);
}

void TCvSkinListe::AvantPeinture() {
  FCvSkinInformations.InitSiNecessaire();
}

TColor TCvSkinListe::CouleurTexteCreationSkin() const {
  return FListe->CouleurTexteCreation();
}

// Returns a picture from one of two caches: the skin's once the skin data is initialised,
// otherwise a local one where fuchsia is drawn transparent. The cache keeps ownership, so buttons
// and cursors must ask again after a skin change, as RecolorerImages makes them do. A picture that
// fails to load is not kept in the local cache and gives null, so the next request tries again.
const TBitmap* TCvSkinListe::ImageListe(UStringView ANom) {
  TCvbsSkinData* LSkin =
      FCvSkinInformations.IsInitialized() ? FCvSkinInformations.GetCvSkinData() : nullptr;
  if (LSkin) {
    if (!LSkin->GetImage(ANom))
      LSkin->AjouterImage(ChargerGraphique<TBitmap>(ANom), ANom, nullptr, true);
    return LSkin->GetImage(ANom);
  }
  for (const auto& [n, b] : FImagesOlive)
    if (n == ANom) return b.get();
  std::unique_ptr<TBitmap> b = ChargerGraphique<TBitmap>(ANom);
  if (!b) return nullptr;
  b->SetTransparent(true);
  b->SetTransparentColor(clFuchsia);
  FImagesOlive.emplace_back(UString(ANom), std::move(b));
  return FImagesOlive.back().second.get();
}

void TCvSkinListe::SetCvSkinData(TCvbsSkinData* ASkinData) {
  FCvSkinInformations.SetCvSkinData(ASkinData);
  // With skin data, InitSkinData reloads the pictures; with null nothing else here would, and the
  // parts would keep those of the former skin.
  if (!ASkinData) RecolorerImages();
}

void TCvSkinListe::ResetSkinData(bool ATraiteControleFils) {
  FCvSkinInformations.ResetSkinData(ATraiteControleFils);
  RecolorerImages();
}

void TCvSkinListe::RecolorerImages() {
  FBarreV->RecolorerImages();
  for (TCurseurTri* c : FCurseurs)
    if (c) c->RecolorerImage();
}

void TCvSkinListe::InitSkinData(TCvbsSkinData* ASkinData) {
  AppliquerCouleurs(ASkinData->SkinJeuxCouleurs());
  FListe->SetCreateColor(CouleurCreationSkin());
  FListe->SetCouleurTexteCreation(CouleurTexteCreationSkin());
  RecolorerImages();
  update();
}

// --- Buttons and levels ---

bool TCvSkinListe::AvecBouton(TBoutonListe AGenre) const {
  TCvFlatBoutonImage* b = FBarreV->Bouton(AGenre);
  return b && b->isVisibleTo(FBarreV);
}

// Adding or removing a button can make the vertical bar appear or vanish, so the whole list is
// laid out and not just the bar.
void TCvSkinListe::SetAvecBouton(TBoutonListe AGenre, bool AValeur) {
  FBarreV->SetBouton(AGenre, AValeur);
  Disposer();
}

void TCvSkinListe::SetAvecBoutonSansCumul(bool AValeur) {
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
    case blCle:
      Lancer(OnBoutonCleClick);
      break;
    case blCrayon:
      if (SaisieDynamiqueEnCours(false)) return;
      Lancer(OnBoutonCrayonClick);
      // The button is looked up after the handler ran, because the handler may have removed it; if
      // it is still there it is released.
      if (TCvFlatBoutonImage* b = FBarreV->Bouton(blCrayon)) b->SetEnfonce(false);
      break;
    case blPlus:
      Lancer(OnBoutonPlusClick);
      break;
    case blPoubelle:
      Lancer(OnBoutonPoubelleClick);
      break;
    case blDeploiement:
      if (OnBoutonDeploiementClick) {
        SaisieDynamiqueEnCours(false);
        OnBoutonDeploiementClick(this);
      }
      break;
    case blStat:
      Lancer(OnBoutonStatClick);
      break;
    case blCopier:
      CopierLaListe();
      break;
  }
}

void TCvSkinListe::ClicNiveau(int32_t ATag) {
  // The level state is updated before the event, so the handler reads the new one. ATag is a level
  // index, or KNiveauxMax for the button without accumulation.
  FNiveaux.Clic(ATag);
  if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
}

// --- Sort cursors ---

void TCvSkinListe::SetNombreTris(int32_t AValeur) {
  // Cursors are created once and then only shown or hidden, so a label survives a drop from 2
  // sorts to 1 and back.
  if (FTris->SetNombreTris(AValeur)) {
    for (TypeTris t : {1, 2}) {
      if (t <= NombreTris() && !FCurseurs[t - 1])
        FCurseurs[t - 1] = new TCurseurTri(*this, t, FBarreTri);
      if (FCurseurs[t - 1]) FCurseurs[t - 1]->setVisible(t <= NombreTris());
    }
    FBarreTri->setVisible(NombreTris() > 0);
    Disposer();
  }
  ReconstruireMenuTri();
}

// Accepts a sort number above the current count: its cursor is created hidden and waits for
// SetNombreTris to show it. The cursor is made before FTris gets the name, so that a CurseurPlace
// call can already place it.
void TCvSkinListe::SetNomColParNumTri(int32_t ANumero, const UString& ANom) {
  if (ANumero < 1 || ANumero > KNombreTrisMax) return;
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
  // The menu entries carry the labels, so a new label means a new menu.
  ReconstruireMenuTri();
}

TCurseurTri* TCvSkinListe::Curseur(int32_t ANumero) const {
  return ANumero >= 1 && ANumero <= KNombreTrisMax ? FCurseurs[ANumero - 1] : nullptr;
}

// Converts a visible x into one that ignores scrolling, for looking up a column name. The columns
// scrolled away lie between the fixed ones and TopLeft().X: with 50 pixels of fixed columns and
// 200 scrolled away, x 60 becomes 260 while x 30 stays 30.
int32_t TCvSkinListe::XLogique(int32_t AX) const {
  const TGeometrieListe g = FListe->CalculerGeometrie();
  const int32_t LDefile =
      int32_t(FListe->Largeurs().Etendue(FListe->FixedCols(), FListe->TopLeft().X, g.LigneV));
  return AX >= g.LimiteFixeX ? AX + LDefile : AX;
}

// The inverse of XLogique: with the same figures, a column at 260 is shown at 60. An unknown
// column gives -1, and one scrolled out on the left can also come out negative.
int32_t TCvSkinListe::XColonne(const UString& ANom) const {
  const int32_t x = FListe->PositionColonne(ANom);
  if (x < 0) return -1;
  const TGeometrieListe g = FListe->CalculerGeometrie();
  const int32_t LDefile =
      int32_t(FListe->Largeurs().Etendue(FListe->FixedCols(), FListe->TopLeft().X, g.LigneV));
  return x >= g.LimiteFixeX ? x - LDefile : x;
}

// Does nothing without a cursor, without a column for the key, or when the x is negative; the
// cursor then stays where it was.
void TCvSkinListe::PlacerCurseur(TypeTris ATri) {
  TCurseurTri* c = Curseur(ATri);
  if (!c || FTris->Colonne(ATri) == 0) return;
  const UString n = FTris->GetNomColParNumTri(ATri);
  const int32_t x = XColonne(n);
  if (x >= 0) c->Centrer(x, FListe->GetLargeurColParNom(n));
}

// The column is kept in FColonneCliquee because with two sorts the choice comes later, from the
// menu entry. With a single sort it is applied at once.
void TCvSkinListe::ClicBarreTri(int32_t AX, const QPoint& AEcran) {
  FColonneCliquee = FListe->NomColonneEnX(XLogique(AX));
  if (NombreTris() == 1) {
    FTris->ChoisirColonne(1, FColonneCliquee);
  } else if (NombreTris() == 2 && FMenuTri) {
    FMenuTri->Popup(AEcran.x(), AEcran.y());
  }
}

// Once made, the menu is rebuilt even when fewer than two sorts remain; a list that has not yet
// had two skips it. The entries read FColonneCliquee when chosen, not when built.
void TCvSkinListe::ReconstruireMenuTri() {
  if (NombreTris() < 2 && !FMenuTri) return;
  delete FMenuTri;
  FMenuTri = new TCvSkinPopupMenu(FBarreTri);
  for (TypeTris t : {1, 2}) {
    const UString l = GetLibelleParNumTri(t);
    FMenuTri->Items().Ajouter(l.empty() ? UString(u"Trier") : l,
                              [this, t](TMenuItem&) { FTris->ChoisirColonne(t, FColonneCliquee); });
  }
}

// --- Columns ---

void TCvSkinListe::ViderColonnes(bool AMasquer, IPtr<IRestaurationVisibilite>& ARestauration) {
  // Released first: if this was the last reference to an earlier restoration, the list is shown
  // again and the visibility test below sees that. No object is handed out for a list that is not
  // visible, so emptying its columns does not make it appear later.
  ARestauration = nullptr;
  if (AMasquer && isVisible()) {
    ARestauration = IPtr<IRestaurationVisibilite>(Nouveau<TRestaurationVisibilite>(*this, true));
    hide();
  }
  FListe->ViderColonnes();
}

int32_t TCvSkinListe::GetLargeurTotale() const {
  std::optional<int32_t> b;
  if (FBarreV->isVisibleTo(this)) b = FBarreV->width();
  return LargeurTotaleListe(*FListe, b);
}

// The width with which the columns would just fill the list: 400 pixels wide, 350 in total and a
// column of 80 give 400 + 80 - 350 = 130. If the total exceeds the list's width, the result is
// smaller than the present column and can go below 0.
int32_t TCvSkinListe::GetLargeurColIdealeParNum(int32_t ANumero) const {
  return width() + FListe->GetLargeurColParNum(ANumero) - GetLargeurTotale();
}

TRect TCvSkinListe::RectangleZoneLibre() const {
  return RectangleZoneLibreListe(*FListe);
}

// Counts are written only into visible labels left on automatic, and the selection count also
// needs a list that allows selection. Extraction leaves out the fixed rows: 21 rows with one fixed
// give 20.
void TCvSkinListe::AfficherInfos() {
  TKiVStringList& l = *FListe;
  if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique())
    FLibelleExtraction->SetCaption(U(std::to_string(l.RowCount() - l.FixedRows())));
  if (FLibelleSelection->Visible() && FLibelleSelection->Automatique() &&
      !l.KiVOptions().Contient(SansSelection))
    FLibelleSelection->SetCaption(U(std::to_string(l.NombreLignesSelectionnees())));
}

// --- Hints ---

void TCvSkinListe::OublierHint() {
  FHintCellule.clear();
  FListe->viewport()->setToolTip({});
  QToolTip::hideText();
  // This cell matches no real one, since SuivreHint counts columns from 1, so the next move starts
  // afresh.
  FCelluleHint = {-1, -1};
}

void TCvSkinListe::SuivreHint(int32_t AX, int32_t AY, const QPoint& AEcran) {
  const TListCoord c = FListe->CelluleSousSouris(AX, AY);
  const int32_t p = c.X + 1;
  const int32_t n = c.Y - FListe->FixedRows() + 1;
  if (!FListe->ShowHint() || c.X < 0 || c.Y < 0 || (n <= 0 && !AvecHintLignesFixes)) {
    OublierHint();
    return;
  }
  // Still on the same cell: the handler is not asked again and the hint on screen is left alone.
  if (FCelluleHint == TPoint{p, n}) return;
  UString LNom = FListe->GetNomColParRangAffiche(p);
  int32_t LSup = 0;
  if (SurAccederHint) FHintCellule = SurAccederHint(this, p, n, LNom, LSup);
  const bool LAutorise = SurAutoriserHint && SurAutoriserHint(this, n, LNom);
  // SurAutoriserHint can force the hint; otherwise HintNecessaire weighs the column width, the
  // text width and the handler's LSup. A refused cell is not remembered, so each further move over
  // it asks the handler again.
  if (!LAutorise &&
      !HintNecessaire(FListe->GetLargeurColParNom(LNom),
                      TCvRetaillageObjet::LargeurTexteSelonPolice(FListe->Font(), FHintCellule),
                      LSup)) {
    OublierHint();
    return;
  }
  FListe->viewport()->setToolTip(VersQString(FHintCellule));
  QToolTip::showText(AEcran, VersQString(FHintCellule), FListe->viewport());
  FCelluleHint = {p, n};
}

// Watches the inner list and the free zone, then leaves the event to the base class, except for a
// key whose handler set its code to 0. The filters are installed before FZoneLibre is created,
// hence the test on it.
bool TCvSkinListe::eventFilter(QObject* AObjet, QEvent* e) {
  if (AObjet == FListe->viewport() && e->type() == QEvent::MouseMove) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint p = m->position().toPoint();
    SuivreHint(p.x(), p.y(), m->globalPosition().toPoint());
    if (OnMouseMove) OnMouseMove(this, EtatSouris(*m), p.x(), p.y());
  } else if (AObjet == FListe->viewport() &&
             (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
    auto* m = static_cast<QMouseEvent*>(e);
    const TMouseEvent& LEvenement = e->type() == QEvent::MouseButtonPress ? OnMouseDown : OnMouseUp;
    const QPoint p = m->position().toPoint();
    if (LEvenement) LEvenement(this, BoutonDeLaSouris(m->button()), EtatSouris(*m), p.x(), p.y());
  } else if (AObjet == FListe && e->type() == QEvent::KeyPress && OnKeyDown) {
    auto* k = static_cast<QKeyEvent*>(e);
    uint16_t LTouche = CodeTouche(k->key());
    OnKeyDown(this, LTouche, EtatSouris(*k));
    // A handler that took the key keeps it from the list.
    if (LTouche == 0) return true;
  } else if (e->type() == QEvent::MouseButtonPress && FZoneLibre &&
             (AObjet == FZoneLibre->Panneau() || AObjet == FZoneLibre->Label())) {
    if (IPtr<IControleDynamiqueSaisie> s = ControleDynamiqueInstalle())
      s->EnregistrerFinSaisie(true);
  }
  return TCvPanelArrondi::eventFilter(AObjet, e);
}

// --- The inner list's properties and operations ---

TBorderStyle TCvSkinListe::BorderStyle() const {
  return FListe->BorderStyle();
}
void TCvSkinListe::SetBorderStyle(TBorderStyle AValeur) {
  FListe->SetBorderStyle(AValeur);
}
int32_t TCvSkinListe::ColCount() const {
  return FListe->ColCount();
}
void TCvSkinListe::SetColCount(int32_t AValeur) {
  FListe->SetColCount(AValeur);
  Disposer();
}
TColor TCvSkinListe::CreateColor() const {
  return FListe->CreateColor();
}
void TCvSkinListe::SetCreateColor(TColor AValeur) {
  FListe->SetCreateColor(AValeur);
}
// FCurseur keeps the number asked for, while the viewport gets the matching Qt cursor; the bars
// and the sort bar are not affected.
void TCvSkinListe::SetCursor(int32_t AValeur) {
  FCurseur = AValeur;
  FListe->viewport()->setCursor(CurseurEcran(AValeur));
}
int32_t TCvSkinListe::HintCursor() const {
  return FListe->HintCursor;
}
void TCvSkinListe::SetHintCursor(int32_t AValeur) {
  FListe->HintCursor = AValeur;
}
int32_t TCvSkinListe::NormalCursor() const {
  return FListe->NormalCursor;
}
void TCvSkinListe::SetNormalCursor(int32_t AValeur) {
  FListe->NormalCursor = AValeur;
}
int32_t TCvSkinListe::DefaultMinColWidth() const {
  return FListe->DefaultMinColWidth();
}
void TCvSkinListe::SetDefaultMinColWidth(int32_t AValeur) {
  FListe->SetDefaultMinColWidth(AValeur);
}
int32_t TCvSkinListe::DefaultColWidth() const {
  return FListe->DefaultColWidth();
}
void TCvSkinListe::SetDefaultColWidth(int32_t AValeur) {
  FListe->SetDefaultColWidth(AValeur);
}
bool TCvSkinListe::DefaulTKiVDrawing() const {
  return FListe->DefaulTKiVDrawing();
}
void TCvSkinListe::SetDefaulTKiVDrawing(bool AValeur) {
  FListe->SetDefaulTKiVDrawing(AValeur);
}
int32_t TCvSkinListe::DefaultRowHeight() const {
  return FListe->DefaultRowHeight();
}
void TCvSkinListe::SetDefaultRowHeight(int32_t AValeur) {
  FListe->SetDefaultRowHeight(AValeur);
}
// The inner list's drag manager is the first of the parts'.
int32_t TCvSkinListe::DragCursor() const {
  return FGlisseursParties.front()->DragCursor();
}
// Both managers get the cursor: the list's own and the inner list's, from which DragCursor reads
// it back.
void TCvSkinListe::SetDragCursor(int32_t AValeur) {
  FGlisser->SetDragCursor(AValeur);
  FGlisseursParties.front()->SetDragCursor(AValeur);
}
TDragMode TCvSkinListe::DragMode() const {
  return FGlisseursParties.front()->DragMode();
}
// Set on the inner list's manager alone; those of the bars, the sort bar and the free zone keep
// their mode.
void TCvSkinListe::SetDragMode(TDragMode AValeur) {
  FGlisseursParties.front()->SetDragMode(AValeur);
}
bool TCvSkinListe::Editable() const {
  return FListe->Editable();
}
void TCvSkinListe::SetEditable(bool AValeur) {
  FListe->SetEditable(AValeur);
}
TKiVOptions TCvSkinListe::KiVOptions() const {
  return FListe->KiVOptions();
}
void TCvSkinListe::SetKiVOptions(TKiVOptions AValeur) {
  FListe->SetKiVOptions(AValeur);
}
bool TCvSkinListe::Enabled() const {
  return FListe->isEnabled();
}
// Acts on the inner list only: the wrapper, its bars and its buttons keep their state, and Enabled
// reports the inner one.
void TCvSkinListe::SetEnabled(bool AValeur) {
  FListe->setEnabled(AValeur);
}
TColor TCvSkinListe::FixedColor() const {
  return FListe->FixedColor();
}
void TCvSkinListe::SetFixedColor(TColor AValeur) {
  FListe->SetFixedColor(AValeur);
}
int32_t TCvSkinListe::FixedCols() const {
  return FListe->FixedCols();
}
void TCvSkinListe::SetFixedCols(int32_t AValeur) {
  FListe->SetFixedCols(AValeur);
}
int32_t TCvSkinListe::FixedRows() const {
  return FListe->FixedRows();
}
void TCvSkinListe::SetFixedRows(int32_t AValeur) {
  FListe->SetFixedRows(AValeur);
}
int32_t TCvSkinListe::ListLineWidth() const {
  return FListe->ListLineWidth();
}
void TCvSkinListe::SetListLineWidth(int32_t AValeur) {
  FListe->SetListLineWidth(AValeur);
}
TListOptions TCvSkinListe::Options() const {
  return FListe->Options();
}
void TCvSkinListe::SetOptions(TListOptions AValeur) {
  FListe->SetOptions(AValeur);
}
int32_t TCvSkinListe::RightFixedCols() const {
  return FListe->RightFixedCols();
}
void TCvSkinListe::SetRightFixedCols(int32_t AValeur) {
  FListe->SetRightFixedCols(AValeur);
}
int32_t TCvSkinListe::RowCount() const {
  return FListe->RowCount();
}
void TCvSkinListe::SetRowCount(int32_t AValeur) {
  FListe->SetRowCount(AValeur);
}
int32_t TCvSkinListe::RowHeights(int32_t ARow) const {
  return FListe->RowHeight(ARow);
}
void TCvSkinListe::SetRowHeights(int32_t ARow, int32_t AValeur) {
  FListe->SetRowHeight(ARow, AValeur);
}
int32_t TCvSkinListe::ColWidths(int32_t ACol) const {
  return FListe->ColWidth(ACol);
}
bool TCvSkinListe::ShowKiVHint() const {
  return FListe->ShowKiVHint;
}
void TCvSkinListe::SetShowKiVHint(bool AValeur) {
  FListe->ShowKiVHint = AValeur;
}
bool TCvSkinListe::ShowKivLigne() const {
  return FListe->ShowKivLigne;
}
void TCvSkinListe::SetShowKivLigne(bool AValeur) {
  FListe->ShowKivLigne = AValeur;
}
UString TCvSkinListe::LibelleCreationCourt() const {
  return FListe->LibelleCreationCourt();
}
// The inner list takes both labels together, so the other one is passed back unchanged.
void TCvSkinListe::SetLibelleCreationCourt(const UString& AValeur) {
  FListe->SetLibellesCreation(AValeur, FListe->LibelleCreationLong());
}
UString TCvSkinListe::LibelleCreationLong() const {
  return FListe->LibelleCreationLong();
}
void TCvSkinListe::SetLibelleCreationLong(const UString& AValeur) {
  FListe->SetLibellesCreation(FListe->LibelleCreationCourt(), AValeur);
}
int32_t TCvSkinListe::TopRow() const {
  return FListe->TopLeft().Y;
}
void TCvSkinListe::SetTopRow(int32_t AValeur) {
  FListe->DeplacerTopLeft(FListe->TopLeft().X, AValeur);
}

int32_t TCvSkinListe::GetNumColParRangAffiche(int32_t ARangAffiche) const {
  return FListe->GetNumColParRangAffiche(ARangAffiche);
}
int32_t TCvSkinListe::GetNumColParRang(int32_t ARang) const {
  return FListe->GetNumColParRang(ARang);
}
int32_t TCvSkinListe::GetNumColParNom(const UString& ANom) const {
  return FListe->GetNumColParNom(ANom);
}
int32_t TCvSkinListe::GetRangColParNum(int32_t ANumero) const {
  return FListe->GetRangColParNum(ANumero);
}
int32_t TCvSkinListe::GetLargeurColParNum(int32_t ANumero) const {
  return FListe->GetLargeurColParNum(ANumero);
}
// A new width shifts the columns under the sort cursors and changes the horizontal range, hence
// the layout.
void TCvSkinListe::SetLargeurColParNum(int32_t ANumero, int32_t AValeur) {
  FListe->SetLargeurColParNum(ANumero, AValeur);
  Disposer();
}
int32_t TCvSkinListe::GetLargeurColParNom(const UString& ANom) const {
  return FListe->GetLargeurColParNom(ANom);
}
UString TCvSkinListe::GetNomColParNum(int32_t ANumero) const {
  return FListe->GetNomColParNum(ANumero);
}
UString TCvSkinListe::GetNomColParRangAffiche(int32_t ARangAffiche) const {
  return FListe->GetNomColParRangAffiche(ARangAffiche);
}
bool TCvSkinListe::GetColVisibleParNum(int32_t ANumero) const {
  return FListe->GetColVisibleParNum(ANumero);
}
void TCvSkinListe::SetColVisibleParNom(const UString& ANom, bool AValeur) {
  FListe->SetColVisibleParNom(ANom, AValeur);
}
int32_t TCvSkinListe::GetLigneSelectionnee(int32_t AIndice) const {
  return FListe->GetLigneSelectionnee(AIndice);
}
TypeEnsembleCardinal TCvSkinListe::GetSelection() const {
  return FListe->Selection();
}
TCanvas* TCvSkinListe::CanevasDessin() const {
  return FListe->CanevasDessin();
}
void TCvSkinListe::AjouterLigneSelectionnee(int32_t ALigne) {
  FListe->AjouterLigneSelectionnee(ALigne);
}
int32_t TCvSkinListe::NombreLignesSelectionnees() const {
  return FListe->NombreLignesSelectionnees();
}
void TCvSkinListe::MontrerSelection() {
  FListe->MontrerSelection();
}
void TCvSkinListe::DefinirNombreLignes(int32_t ANombre, int32_t AMode, int32_t APremiere) {
  FListe->DefinirNombreLignes(ANombre, AMode, APremiere);
}
void TCvSkinListe::ViderSelection() {
  FListe->ViderSelection();
}
int32_t TCvSkinListe::AjouterColonne(std::unique_ptr<TInfoColonne> AInfoColonne) {
  return FListe->AjouterColonne(std::move(AInfoColonne));
}
int32_t TCvSkinListe::AjouterColonneObj(const UString& ANom, int32_t ALargeur,
                                        const UString& ADefaultHintCelluleTitre,
                                        TKiVEditCellProcObj AProcedureEdition,
                                        TKiVDrawCellProcObj AProcedureDrawCell,
                                        TKiVDrawCellProcObj AProcedureDrawCellCreation,
                                        TKiVDrawCellProcObj AProcedureDrawCellTitre) {
  const int32_t n = FListe->AjouterColonneObj(
      ANom, ALargeur, ADefaultHintCelluleTitre, std::move(AProcedureEdition),
      std::move(AProcedureDrawCell), std::move(AProcedureDrawCellCreation),
      std::move(AProcedureDrawCellTitre));
  // The new column changes the horizontal range, so the scroll bars and cursors are brought up to
  // date before the column number is returned.
  Disposer();
  return n;
}
int32_t TCvSkinListe::AjouterColonneProc(const UString& ANom, int32_t ALargeur,
                                         const UString& ADefaultHintCelluleTitre,
                                         TKiVEditCellProc AProcedureEdition,
                                         TKiVDrawCellProc AProcedureDrawCell,
                                         TKiVDrawCellProc AProcedureDrawCellCreation,
                                         TKiVDrawCellProc AProcedureDrawCellTitre) {
  const int32_t n = FListe->AjouterColonneProc(
      ANom, ALargeur, ADefaultHintCelluleTitre, std::move(AProcedureEdition),
      std::move(AProcedureDrawCell), std::move(AProcedureDrawCellCreation),
      std::move(AProcedureDrawCellTitre));
  Disposer();
  return n;
}
UString TCvSkinListe::NomColonneEnX(int32_t AX) const {
  return FListe->NomColonneEnX(AX);
}
int32_t TCvSkinListe::PositionColonne(const UString& ANom) const {
  return FListe->PositionColonne(ANom);
}
TRect TCvSkinListe::RectangleCellule(int32_t ACol, int32_t ARow) const {
  return FListe->RectangleCellule(ACol, ARow);
}
TListCoord TCvSkinListe::CelluleSousSouris(int32_t AX, int32_t AY) const {
  return FListe->CelluleSousSouris(AX, AY);
}
TColor TCvSkinListe::CouleurSelection() const {
  return FListe->CouleurSelection();
}
TOptionsWrapper* TCvSkinListe::OptionsAffichage() const {
  return FListe->OptionsAffichage();
}
void TCvSkinListe::SetOptionsAffichage(TOptionsWrapper* AValeur) {
  FListe->SetOptionsAffichage(AValeur);
}

// A reference into the inner list, so assigning to it sets the handler there directly. This one
// and the next two are not bound or cut by LierEvenements and DelierEvenements.
TKiVContinuerEditionProc& TCvSkinListe::SurContinuerEdition() const {
  return FListe->SurContinuerEdition;
}
TKiVTerminerEditionProc& TCvSkinListe::SurTerminerEdition() const {
  return FListe->SurTerminerEdition;
}
TKiVTerminerCreationProc& TCvSkinListe::SurTerminerCreation() const {
  return FListe->SurTerminerCreation;
}

// --- Copy ---

UString TCvSkinListe::TexteCopie() {
  // Passes the same arguments as CopierLaListe, so the text returned and the copy made use the
  // same hint handler and export setting; the two calls must be kept alike.
  return TexteCopieListe(*FListe, this, SurAccederHint, GestionExportCSVMultiListes);
}

void TCvSkinListe::CopierLaListe() {
  CopierListe(*FListe, this, SurAccederHint, GestionExportCSVMultiListes);
}

}  // namespace tessaron
