/*
 * Joins a rounded text edit and two skinned scroll bars in one bordered panel. Text changes,
 * scrolling and resizing make the memo recompute its bars in MettreAJourBarres, which then has the
 * panel place all three children in Disposer, the memo taking the room the bars leave. Keys and
 * pastes are checked against the limits before they reach the text, while the line limit is also
 * enforced afterwards by trimming. The panel's event filter turns the memo's Qt events into the
 * panel's own, and the functions at the end change a value with its event put aside.
 */
#include "console/controls/saisies/CvSkinMemoScrollBars.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <climits>
#include <cstdint>
#include <utility>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/saisies/CvSkinRadioButton.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {

namespace {

void Message(const QString& ATexte) {
  MessageSimpleSansTitre(DepuisQString(ATexte));
}

// Key events pass no buttons, so for them only the modifier bits can be set.
TShiftState EtatTouchesMemo(Qt::KeyboardModifiers AModificateurs, Qt::MouseButtons ABoutons) {
  TShiftState s = 0;
  if (AModificateurs & Qt::ShiftModifier) s |= ssShift;
  if (AModificateurs & Qt::AltModifier) s |= ssAlt;
  if (AModificateurs & Qt::ControlModifier) s |= ssCtrl;
  if (ABoutons & Qt::LeftButton) s |= ssLeft;
  if (ABoutons & Qt::RightButton) s |= ssRight;
  if (ABoutons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// Any button other than right or middle is reported as the left one.
TMouseButton BoutonMemo(Qt::MouseButton ABouton) {
  return ABouton == Qt::RightButton ? mbRight : ABouton == Qt::MiddleButton ? mbMiddle : mbLeft;
}

constexpr bool AvecVerticale(TScrollStyle s) {
  return s == ssVertical || s == ssBoth;
}
constexpr bool AvecHorizontale(TScrollStyle s) {
  return s == ssHorizontal || s == ssBoth;
}

// Shared by the memo and its panel; the border is left to the caller, as only the panel draws one.
void ArrondiQuatreCoins(TCvCustomArrondi& a) {
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetRayonCourbure(2);
  a.SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  a.SetMAJRegion(true);
}

// Shows or enables the bar as ATjsVisible asks, with its range.
void RegleBarre(QScrollBar& ABarre, bool AUtile, bool ATjsVisible, int32_t AMax, int32_t APage,
                int32_t APosition) {
  // These bars drive the memo through valueChanged, so filling them must stay silent or it would
  // scroll the text.
  const QSignalBlocker LBloque(&ABarre);
  if (AUtile) {
    ABarre.setRange(0, AMax);
    ABarre.setPageStep(APage);
    ABarre.setValue(APosition);
  } else {
    ABarre.setRange(0, 0);
    ABarre.setPageStep(0);
    ABarre.setValue(0);
  }
  // In this mode a bar with nothing to scroll stays in place, disabled; otherwise it is hidden.
  // The other property is left alone here, so AppliquerTjsVisible has to set it when the mode
  // changes.
  if (ATjsVisible) {
    ABarre.setEnabled(AUtile);
  } else {
    ABarre.setVisible(AUtile);
  }
}

}  // namespace

// ---------------------------------------------------------------- TMemoArrondi

TMemoArrondi::TMemoArrondi(QWidget* AParent)
    : QPlainTextEdit(AParent), TArrondissableParDelegation(this) {
  setFrameShape(QFrame::NoFrame);
  // The toolkit's bars keep their ranges but take no room: the skinned bars
  // are shown instead.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ArrondiQuatreCoins(Arrondi());
  Arrondi().SetBordure(false);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { TexteChange(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarres(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarres(); });
  // The horizontal range can change with no move of the value, for instance when a longer line is
  // typed, so it is followed too.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourBarres(); });
}

TMemoArrondi::~TMemoArrondi() {
  // The bars belong to someone else and may outlive the memo, so their links are cut here.
  disconnect(FSuiviV);
  disconnect(FSuiviH);
}

bool TMemoArrondi::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == IArrondissable::IID) {
    *ASortie = static_cast<IArrondissable*>(this);
    return true;
  }
  return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
}

// LierBarreMemo empties the bar, so MettreAJourBarres must follow to give it its real range. With
// a null bar only the old link is cut.
void TMemoArrondi::SetVScrollBar(TCvbsSkinScrollBar* ABarre) {
  FVScrollBar = ABarre;
  LierBarreMemo(*this, *verticalScrollBar(), ABarre, FSuiviV);
  MettreAJourBarres();
}

void TMemoArrondi::SetHScrollBar(TCvbsSkinScrollBar* ABarre) {
  FHScrollBar = ABarre;
  LierBarreMemo(*this, *horizontalScrollBar(), ABarre, FSuiviH);
  MettreAJourBarres();
}

void TMemoArrondi::MettreAJourBarres() {
  // Showing or hiding a bar can lead back here; the flag lets the pass under way finish alone.
  if (FMiseAJour) return;
  FMiseAJour = true;
  if (FVScrollBar) {
    // isHidden looks at the memo's own flag, unlike isVisible: under a parent not yet shown the
    // bar is still worked out, ready for the first display.
    if (isHidden() || !AvecVerticale(FScrollBars)) {
      FVScrollBar->hide();
    } else {
      const int32_t v = LignesVisiblesMemo(*this);
      const int32_t n = int32_t(LignesMemo(*this).size());
      RegleBarre(*FVScrollBar, v < n, FScrollBarsTjsVisible, n, v + 1,
                 PremiereLigneVisibleMemo(*this));
    }
  }
  if (FHScrollBar) {
    if (!AvecHorizontale(FScrollBars)) {
      FHScrollBar->hide();
    } else {
      const QScrollBar* h = horizontalScrollBar();
      const int32_t LPage = h->pageStep();
      // Qt's maximum leaves out the page, so adding it gives the full text width: a maximum of 150
      // with a page of 200 means 350, and the bar is useful since 200 < 350.
      const int32_t LMax = h->maximum() + LPage;
      RegleBarre(*FHScrollBar, LPage < LMax, FScrollBarsTjsVisible, LMax, LPage, h->value());
    }
  }
  // Released before the layout on purpose: Disposer may resize the memo, and that resize must
  // recompute the bars. The round stops once the memo's rectangle no longer changes, as Qt then
  // sends no resize.
  FMiseAJour = false;
  if (auto* LPanel = dynamic_cast<TCvSkinMemoScrollBars*>(parentWidget())) LPanel->Disposer();
}

// Removing text fires textChanged again, so FRognage keeps the trimming from re-entering itself;
// the bars and the viewport are refreshed once, at the end.
void TMemoArrondi::TexteChange() {
  if (FRognage) return;
  FRognage = true;
  if (NombreMaxLignes > 0) {
    // Past the limit, the line at the limit goes, until the limit holds.
    for (;;) {
      // Measured again on each turn, since a removal can change the wrapping and shifts the
      // positions after it.
      const std::vector<TLigneMemo> LLignes = LignesMemo(*this);
      if (int32_t(LLignes.size()) <= NombreMaxLignes) break;
      // With a limit of 3 and five one-letter lines "a" to "e", index 3 is "d" at position 6.
      // Positions 5 to 7 go, break included, then "e" goes the same way, leaving "a", "b", "c". On
      // a wrapped line the start is not a paragraph's, so no character before it is taken.
      const TLigneMemo& l = LLignes[size_t(NombreMaxLignes)];
      int32_t LDebut = l.Debut;
      // A paragraph's first line goes with the line break before it.
      if (document()->findBlock(LDebut).position() == LDebut && LDebut > 0) --LDebut;
      // Nothing would be removed, so the loop must end here or it would turn forever.
      if (LDebut == l.Debut + l.Longueur) break;
      QTextCursor c(document());
      c.setPosition(LDebut);
      c.setPosition(l.Debut + l.Longueur, QTextCursor::KeepAnchor);
      c.removeSelectedText();
    }
  }
  FRognage = false;
  MettreAJourBarres();
  viewport()->update();
}

// The selection is deducted because what is typed or pasted replaces it: with MaxLength 10, 8
// characters and 3 of them selected, 5 remain. A MaxLength of 0 or less means no limit.
int32_t TMemoArrondi::PlaceRestante() const {
  if (MaxLength <= 0) return INT32_MAX;
  const QTextCursor c = textCursor();
  const int32_t LLongueur =
      std::max(0, document()->characterCount() - 1) - (c.selectionEnd() - c.selectionStart());
  return std::max(0, MaxLength - LLongueur);
}

// Returns true when the key must be swallowed. It is not a pure test: on a refused Return it can
// move the caret, and some refusals show a message.
bool TMemoArrondi::ToucheRefusee(QKeyEvent* e) {
  const bool LSaut = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const QString LTexteTouche = e->text();
  const bool LCaractere = !LTexteTouche.isEmpty() && LTexteTouche.at(0).unicode() >= u' ' &&
                          LTexteTouche.at(0).unicode() != 0x7F &&
                          !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  // The total length is checked first and applies even when no line limit is set. Deleting and
  // moving keys are not concerned.
  if ((LSaut || LCaractere || e->key() == Qt::Key_Tab) && PlaceRestante() <= 0) return true;
  if (NombreMaxLignes <= 0 && NombreMaxCaracteresParLigne <= 0) return false;
  const std::vector<TLigneMemo> LLignes = LignesMemo(*this);
  const int32_t n = int32_t(LLignes.size());
  QTextCursor c = textCursor();
  const int32_t LPosition = c.position();
  const int32_t L = LigneDePosition(LLignes, LPosition);
  // LignesMemo gives at least one line, so this index is valid even in an empty memo.
  const TLigneMemo& LLigne = LLignes[size_t(L)];
  const int32_t LMaxC = NombreMaxCaracteresParLigne;
  switch (e->key()) {
    case Qt::Key_Backspace:
      // At the start of a line, Backspace joins it to the one above. With a maximum of 10, lines
      // of 6 and 5 would make 11, so the key is refused; 5 and 5 pass.
      return !c.hasSelection() && L > 0 && LPosition == LLigne.Debut && LMaxC > 0 &&
             LLigne.Longueur + LLignes[size_t(L - 1)].Longueur > LMaxC;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Return is let through while a line is still free. Once the limit is reached it becomes a
      // move: to the end of the line, with a message, on the last allowed line, or to the start of
      // the next line elsewhere.
      if (NombreMaxLignes <= 0 || n < NombreMaxLignes) return false;
      if (L == NombreMaxLignes - 1) {
        Message(QString::number(NombreMaxLignes) + QStringLiteral(" ligne(s) maximum."));
        c.setPosition(LLigne.Debut + LLigne.Longueur);
      } else if (L + 1 < n) {
        c.setPosition(LLignes[size_t(L + 1)].Debut);
      }
      // textCursor returned a copy, so the move takes effect only once it is set back.
      setTextCursor(c);
      return true;
    case Qt::Key_Delete:
      // The mirror of the Backspace case: Delete at the end of a line pulls up the next one, and
      // is refused when the two together exceed the maximum.
      if (LMaxC != 0 && !c.hasSelection() && LPosition == LLigne.Debut + LLigne.Longueur &&
          (NombreMaxLignes <= 0 || L != NombreMaxLignes - 1) && L + 1 < n &&
          LLigne.Longueur + LLignes[size_t(L + 1)].Longueur > LMaxC) {
        Message(QString::number(LMaxC) + QStringLiteral(" caract\u00e8res maximum par ligne."));
        return true;
      }
      return false;
    default:
      break;
  }
  const QString t = e->text();
  // Arrows, control characters and shortcuts are left to the edit; only printable characters count
  // against the line's length.
  if (t.isEmpty() || t.at(0).unicode() < u' ' || t.at(0).unicode() == 0x7F) return false;
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  return LMaxC > 0 && LLigne.Longueur >= LMaxC;
}

void TMemoArrondi::keyPressEvent(QKeyEvent* AEvenement) {
  if (!WantReturns && (AEvenement->key() == Qt::Key_Return || AEvenement->key() == Qt::Key_Enter)) {
    if (!(AEvenement->modifiers() & Qt::ControlModifier)) {
      // Left ignored so that Qt offers the key to the parent, where a dialog can use it for its
      // default button.
      AEvenement->ignore();
      return;
    }
    // Ctrl+Return breaks the line as Return would (the edit ignores it).
    QKeyEvent LSaut(QEvent::KeyPress, Qt::Key_Return,
                    AEvenement->modifiers() & ~Qt::ControlModifier, QStringLiteral("\r"));
    // Raised only for the nested call, so that the rebuilt Return gets past the test above and
    // then meets the same limits as an ordinary one.
    WantReturns = true;
    keyPressEvent(&LSaut);
    WantReturns = false;
    AEvenement->accept();
    return;
  }
  if (ToucheRefusee(AEvenement)) {
    AEvenement->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(AEvenement);
  // Needed even when the text has not changed, as a key may only have moved the caret and the
  // view.
  MettreAJourBarres();
}

// Qt calls this for a paste and for a text drop alike, so both follow the same limits through
// CollerTexte. Only plain text is taken; formats are dropped.
void TMemoArrondi::insertFromMimeData(const QMimeData* ASource) {
  if (InterdireEvenementColler || !ASource || !ASource->hasText()) return;
  CollerTexte(ASource->text());
}

void TMemoArrondi::Coller() {
  insertFromMimeData(QApplication::clipboard()->mimeData());
}

void TMemoArrondi::CollerTexte(QString ATexte) {
  if (InterdireEvenementColler) return;
  // A line break is one character.
  ATexte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The pairs were replaced first; in the other order each of them would become two line breaks.
  ATexte.replace(QChar(u'\r'), QChar(u'\n'));
  QTextCursor c = textCursor();
  if (NombreMaxCaracteresParLigne > 0) {
    const std::vector<TLigneMemo> LLignes = LignesMemo(*this);
    const TLigneMemo& LLigne = LLignes[size_t(LigneDePosition(LLignes, c.position()))];
    // The whole pasted text, breaks included, is compared with the room on the caret's line: with
    // a maximum of 20 and a line of 15, 5 characters pass and 6 are refused.
    if (NombreMaxCaracteresParLigne - LLigne.Longueur < ATexte.size()) {
      Message(QStringLiteral(
          "Collage impossible : le nombre de caract\u00e8res du presse-papier excède celui "
          "autorisé sur une ligne."));
      // The selection still goes: kept on purpose, pastes were always so.
      ATexte.clear();
    }
  }
  const int32_t LPlace = PlaceRestante();
  // Beyond MaxLength the text is cut to what fits rather than refused.
  if (ATexte.size() > LPlace) ATexte.truncate(LPlace);
  // Replaces the selection if there is one. The resulting textChanged runs TexteChange, which
  // trims the lines above NombreMaxLignes.
  c.insertText(ATexte);
  setTextCursor(c);
  MettreAJourBarres();
}

void TMemoArrondi::resizeEvent(QResizeEvent* AEvenement) {
  SetMAJRegion(true);
  QPlainTextEdit::resizeEvent(AEvenement);
  MettreAJourBarres();
}

void TMemoArrondi::showEvent(QShowEvent* AEvenement) {
  QPlainTextEdit::showEvent(AEvenement);
  MettreAJourBarres();
}

void TMemoArrondi::hideEvent(QHideEvent* AEvenement) {
  QPlainTextEdit::hideEvent(AEvenement);
  MettreAJourBarres();
}

// Frees the previous menu, so a reference from an earlier call no longer holds. The owner's
// handler runs after the standard items are in, and can add to them or alter them.
TCvSkinPopupMenu& TMemoArrondi::ConstruireMenu() {
  FMenu.reset();
  FMenu = std::make_unique<TCvSkinPopupMenu>(this);
  RemplirMenuEditionMemo(*this, *FMenu);
  if (OnMenuContextuel) OnMenuContextuel(*FMenu);
  return *FMenu;
}

void TMemoArrondi::contextMenuEvent(QContextMenuEvent* AEvenement) {
  const QPoint p = AEvenement->globalPos();
  ConstruireMenu().Popup(p.x(), p.y());
  AEvenement->accept();
}

// ------------------------------------------------------- TCvSkinMemoScrollBars

TCvSkinMemoScrollBars::TCvSkinMemoScrollBars(QWidget* AParent)
    : TCvPanelArrondi(AParent), TSkinnableDelegue(this) {
  SetCaption(u"");
  CvSkinInformations().SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { SetColor(ASkinData->SkinJeuxCouleurs().CouleurMoyen1); });
  TCvCustomArrondi& a = Arrondi();
  ArrondiQuatreCoins(a);
  a.SetBordure(true);
  a.SetLargeurBordure(1);
  const TColor LMoyen1 = JeuCouleursSouris().CouleurMoyen1;
  a.CouleurBordure()->SetCouleurActive(LMoyen1);
  a.CouleurBordure()->SetCouleurInactive(LMoyen1);
  // The bars are created before the memo because attaching them to it already runs Disposer, which
  // uses both bars and FMemo.
  FVScroll = new TCvbsSkinScrollBar(Qt::Vertical, this);
  FVScroll->setObjectName(QStringLiteral("FVScroll"));
  FVScroll->setFocusPolicy(Qt::NoFocus);
  FVScroll->resize(KHauteurControleSkin, 100);
  FVScroll->hide();
  FHScroll = new TCvbsSkinScrollBar(Qt::Horizontal, this);
  FHScroll->setObjectName(QStringLiteral("FHScroll"));
  FHScroll->setFocusPolicy(Qt::NoFocus);
  FHScroll->resize(100, KHauteurControleSkin);
  FHScroll->hide();
  FMemo = new TMemoArrondi(this);
  connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
  // Looks up the panel's event at the time of the call, so the owner can set or change it after
  // construction.
  FMemo->OnMenuContextuel = [this](TCvSkinPopupMenu& AMenu) {
    if (OnMenuContextuel) OnMenuContextuel(AMenu);
  };
  FMemo->SetHScrollBar(FHScroll);
  FMemo->SetVScrollBar(FVScroll);
  // Tab then leaves the memo instead of being inserted.
  FMemo->setTabChangesFocus(true);
  FMemo->installEventFilter(this);
  // The viewport receives the mouse events while the memo itself receives focus and keys, so both
  // are filtered and the pointer is kept to tell them apart.
  FVueMemo = FMemo->viewport();
  FVueMemo->installEventFilter(this);
  // Without tracking, Qt would send moves only while a button is held.
  FMemo->viewport()->setMouseTracking(true);
  Disposer();
}

// Relays events to the owner and normally lets them go on to the memo; the one exception is a key
// press the handler has cancelled.
bool TCvSkinMemoScrollBars::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  const auto Notifier = [this](const TNotifyEvent& AEvent) {
    if (AEvent) AEvent(this);
  };
  if (AObjet == FMemo) {
    switch (AEvenement->type()) {
      case QEvent::FocusIn:
        Notifier(OnEnter);
        break;
      case QEvent::FocusOut:
        Notifier(OnExit);
        break;
      case QEvent::Enter:
        Notifier(OnMouseEnter);
        break;
      case QEvent::Leave:
        Notifier(OnMouseLeave);
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(AEvenement);
        const TKeyEventMemo& LEvent = e->type() == QEvent::KeyPress ? OnKeyDown : OnKeyUp;
        if (LEvent) {
          int32_t LTouche = e->key();
          LEvent(this, LTouche, EtatTouchesMemo(e->modifiers(), {}));
          // A handler that sets the key to 0 cancels the press, and the memo does not see it. A
          // release is passed on whatever the handler did.
          if (LTouche == 0 && e->type() == QEvent::KeyPress) return true;
        }
        break;
      }
      default:
        break;
    }
  } else if (AObjet == FVueMemo && FVueMemo) {
    switch (AEvenement->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(AEvenement);
        const TMouseEvent& LEvent = e->type() == QEvent::MouseButtonPress ? OnMouseDown : OnMouseUp;
        const QPoint p = e->position().toPoint();
        if (LEvent)
          LEvent(this, BoutonMemo(e->button()), EtatTouchesMemo(e->modifiers(), e->buttons()),
                 p.x(), p.y());
        // A click is a left release inside the viewport, so dragging out before letting go cancels
        // it. OnClick comes after OnMouseUp.
        if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton &&
            FVueMemo->rect().contains(p))
          Notifier(OnClick);
        break;
      }
      case QEvent::MouseButtonDblClick:
        Notifier(OnDblClick);
        break;
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(AEvenement);
        const QPoint p = e->position().toPoint();
        if (OnMouseMove)
          OnMouseMove(this, EtatTouchesMemo(e->modifiers(), e->buttons()), p.x(), p.y());
        break;
      }
      default:
        break;
    }
  }
  return TCvPanelArrondi::eventFilter(AObjet, AEvenement);
}

TCvSkinMemoScrollBars::~TCvSkinMemoScrollBars() {
  // The memo's relays point at this panel: they stop, then the memo goes.
  FMemo->viewport()->removeEventFilter(this);
  FMemo->removeEventFilter(this);
  // The filter compares against this pointer, so it is cleared before the viewport goes.
  FVueMemo = nullptr;
  // Deleted here rather than left to QWidget's destructor, which would run after this class's
  // members, the events among them, are gone.
  delete FMemo;
}

bool TCvSkinMemoScrollBars::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // The skin interface is answered by the panel itself; other requests go to the base class.
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvPanelArrondi::ChercherInterface(AGuid, ASortie);
}

void TCvSkinMemoScrollBars::AvantPeinture() {
  CvSkinInformations().InitSiNecessaire();
}

void TCvSkinMemoScrollBars::resizeEvent(QResizeEvent* AEvenement) {
  TCvPanelArrondi::resizeEvent(AEvenement);
  FMemo->MettreAJourBarres();
  Disposer();
}

// Bars take room only when not hidden, and one pixel is kept on each side for the border. At 200
// by 100 with both bars 17 thick, the memo gets 181 by 81 at (1, 1), the vertical bar starts at x
// = 182 and the horizontal one at y = 82, leaving the corner between them empty.
void TCvSkinMemoScrollBars::Disposer() {
  const int32_t W = width();
  const int32_t H = height();
  const int32_t LLargeurV = FVScroll->isHidden() ? 0 : FVScroll->width();
  const int32_t LHauteurH = FHScroll->isHidden() ? 0 : FHScroll->height();
  if (!FHScroll->isHidden())
    FHScroll->setGeometry(1, H - LHauteurH - 1, W - LLargeurV - 2, LHauteurH);
  if (!FVScroll->isHidden())
    FVScroll->setGeometry(W - LLargeurV - 1, 1, LLargeurV, H - LHauteurH - 2);
  // Clamped at 0, since a panel smaller than its bars would give a negative size.
  FMemo->setGeometry(1, 1, std::max(0, W - LLargeurV - 2), std::max(0, H - LHauteurH - 2));
}

void TCvSkinMemoScrollBars::AppliquerTjsVisible() {
  const TScrollStyle s = FMemo->ScrollBars();
  if (FMemo->ScrollBarsTjsVisible()) {
    // RegleBarre changes only the enabled state in this mode, so the visibility is set here. The
    // bars start disabled, and MettreAJourBarres below enables those with something to scroll.
    FVScroll->setVisible(AvecVerticale(s));
    FHScroll->setVisible(AvecHorizontale(s));
    FVScroll->setEnabled(false);
    FHScroll->setEnabled(false);
  } else {
    FVScroll->hide();
    FHScroll->hide();
    // RegleBarre changes only the visibility in this mode, so bars disabled by the other mode must
    // be enabled again here.
    FVScroll->setEnabled(true);
    FHScroll->setEnabled(true);
  }
  FMemo->MettreAJourBarres();
  Disposer();
  update();
}

void TCvSkinMemoScrollBars::SetScrollBars(TScrollStyle AValeur) {
  FMemo->SetScrollBars(AValeur);
  AppliquerTjsVisible();
}

void TCvSkinMemoScrollBars::SetScrollBarsTjsVisible(bool AValeur) {
  FMemo->SetScrollBarsTjsVisible(AValeur);
  AppliquerTjsVisible();
}

void TCvSkinMemoScrollBars::SetWordWrap(bool AValeur) {
  FMemo->setLineWrapMode(AValeur ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // Wrapping changes both the number of lines and the width to scroll, so both bars are worked out
  // again.
  FMemo->MettreAJourBarres();
}

Qt::Alignment TCvSkinMemoScrollBars::Alignment() const {
  return FMemo->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
}

void TCvSkinMemoScrollBars::SetAlignment(Qt::Alignment AValeur) {
  QTextOption LOption = FMemo->document()->defaultTextOption();
  // Vertical alignment bits are dropped, as the getter drops them too.
  LOption.setAlignment(AValeur & Qt::AlignHorizontal_Mask);
  FMemo->document()->setDefaultTextOption(LOption);
  FMemo->viewport()->update();
}

TColor TCvSkinMemoScrollBars::CouleurMemo() const {
  return DepuisQColor(FMemo->palette().color(QPalette::Base));
}

void TCvSkinMemoScrollBars::SetCouleurMemo(TColor ACouleur) {
  QPalette p = FMemo->palette();
  // Base is the palette role Qt uses for the background of a text area.
  p.setColor(QPalette::Base, VersQColor(ACouleur));
  FMemo->setPalette(p);
}

void TCvSkinMemoScrollBars::SetName(const UString& ANom) {
  setObjectName(VersQString(ANom));
  // Panel and memo carry the same object name, so a search by name alone can find either one.
  FMemo->setObjectName(VersQString(ANom));
}

UString TCvSkinMemoScrollBars::Text() const {
  return DepuisQString(FMemo->toPlainText());
}

void TCvSkinMemoScrollBars::SetText(UStringView ATexte) {
  // Fires OnChange through textChanged; SetTexteSansEvenement avoids that. MaxLength is not
  // checked on this path, whereas the line limit is, by TexteChange.
  FMemo->setPlainText(VersQString(ATexte));
}

// Gives paragraphs, whatever the wrapping, unlike LignesMemo, which counts visual lines.
std::vector<UString> TCvSkinMemoScrollBars::Lines() const {
  std::vector<UString> LLignes;
  for (QTextBlock b = FMemo->document()->firstBlock(); b.isValid(); b = b.next())
    LLignes.push_back(DepuisQString(b.text()));
  // An empty memo has no line.
  if (LLignes.size() == 1 && LLignes[0].empty()) LLignes.clear();
  return LLignes;
}

void TCvSkinMemoScrollBars::SetLines(const std::vector<UString>& ALignes) {
  QStringList LListe;
  for (const UString& l : ALignes) LListe.push_back(VersQString(l));
  // An empty list and a list holding one empty string both give an empty memo, which Lines reads
  // back as an empty list.
  FMemo->setPlainText(LListe.join(QChar(u'\n')));
}

// ------------------------------------------------------------------ Utilities

namespace {

// Takes an event away and gives it back when it goes, even on failure.
template <class E>
class TEvenementSuspendu {
 public:
  explicit TEvenementSuspendu(E& AEvenement)
      : FEvenement(AEvenement), FSauve(std::move(AEvenement)) {
    // Moving from an event does not promise to leave it empty, so it is cleared explicitly.
    FEvenement = nullptr;
  }
  // A handler assigned while the event was suspended is overwritten by the saved one.
  ~TEvenementSuspendu() { FEvenement = std::move(FSauve); }
  // A copy would restore the event a second time, so copying is forbidden.
  TEvenementSuspendu(const TEvenementSuspendu&) = delete;
  TEvenementSuspendu& operator=(const TEvenementSuspendu&) = delete;

 private:
  E& FEvenement;
  E FSauve;
};

}  // namespace

void SetLignesSansEvenement(TCvSkinMemoScrollBars& AMemo, const std::vector<UString>& ALignes) {
  // The guard has to be a named variable: a temporary would give the event back before the next
  // line. The memo's own reactions, trimming and bars, still run.
  const TEvenementSuspendu LSuspendu(AMemo.OnChange);
  AMemo.SetLines(ALignes);
}

void SetTexteSansEvenement(TCvSkinMemoScrollBars& AMemo, UStringView ATexte) {
  const TEvenementSuspendu LSuspendu(AMemo.OnChange);
  AMemo.SetText(ATexte);
}

void SetCocheSansEvenement(TCvSkinCheckBox& ACase, bool ACochee) {
  // The check box reports its changes through OnClick, hence this event and not OnChange.
  const TEvenementSuspendu LSuspendu(ACase.OnClick);
  ACase.SetState(ACochee ? cbChecked : cbUnchecked);
}

void SetRadioSansEvenement(TCvSkinRadioButton& ABouton, bool ACoche) {
  // Only this button's event is put aside; those of the other buttons in the group are left as
  // they are.
  const TEvenementSuspendu LSuspendu(ABouton.OnClick);
  ABouton.SetChecked(ACoche);
}

bool EstCochee(const TCvSkinCheckBox& ACase) {
  // A state other than cbChecked, whatever it is, counts as not checked.
  return ACase.State() == cbChecked;
}

}  // namespace tessaron
