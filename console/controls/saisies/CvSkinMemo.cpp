/*
 * Gives a plain text edit a rounded border, an external scroll bar and an edit menu, with line
 * helpers that work on any QPlainTextEdit. Scrolling runs both ways: the external bar moves the
 * edit's hidden internal bar through LierBarreMemo, and each move or range change of the internal
 * bar comes back through MettreAJourBarre. The signal blocker there keeps the two from answering
 * each other. Everything that counts lines goes through LignesMemo, so wrapping is handled in one
 * place.
 */
#include "console/controls/saisies/CvSkinMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/modeles/ControlesSkinRegles.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {

// Walks the paragraphs in document order, so the lines come out sorted by Debut, which
// LigneDePosition relies on. For "ab", a break, then "cd", the result is {0, 2} and {3, 2}: the
// break at position 2 belongs to neither length.
std::vector<TLigneMemo> LignesMemo(const QPlainTextEdit& AMemo) {
  std::vector<TLigneMemo> LLignes;
  const bool LCoupure = AMemo.lineWrapMode() != QPlainTextEdit::NoWrap;
  for (QTextBlock b = AMemo.document()->firstBlock(); b.isValid(); b = b.next()) {
    const QTextLayout* LLayout = b.layout();
    // A paragraph without a layout, or laid out on a single line, takes the simple branch below
    // and counts as one line.
    if (LCoupure && LLayout && LLayout->lineCount() > 1) {
      for (int i = 0; i < LLayout->lineCount(); ++i) {
        const QTextLine l = LLayout->lineAt(i);
        // The paragraph's end is no character of its last line.
        const int32_t LLongueur =
            std::min<int32_t>(l.textLength(), std::max(0, b.length() - 1 - l.textStart()));
        LLignes.push_back({int32_t(b.position() + l.textStart()), LLongueur});
      }
    } else {
      // A block's length counts its separator, hence the - 1; an empty paragraph gives length 0.
      LLignes.push_back({int32_t(b.position()), int32_t(b.length() - 1)});
    }
  }
  if (LLignes.empty()) LLignes.push_back({});
  return LLignes;
}

// Keeps the last line starting at or before APosition. With lines starting at 0 and 3, position 2
// gives 0 and position 3 gives 1, so a position on a wrap point belongs to the lower line. The
// result is 0 for an empty list, which callers must not then use as an index.
int32_t LigneDePosition(const std::vector<TLigneMemo>& ALignes, int32_t APosition) {
  int32_t LIndice = 0;
  for (size_t i = 0; i < ALignes.size(); ++i)
    if (ALignes[i].Debut <= APosition) LIndice = int32_t(i);
  return LIndice;
}

int32_t LignesVisiblesMemo(const QPlainTextEdit& AMemo) {
  const int32_t LHauteur = AMemo.fontMetrics().height();
  if (LHauteur <= 0) return 1;
  // Whole lines only: a viewport of 100 with a font height of 16 gives 6.
  return AMemo.viewport()->height() / LHauteur;
}

int32_t PremiereLigneVisibleMemo(const QPlainTextEdit& AMemo) {
  // QPlainTextEdit scrolls vertically by lines, not pixels, so the bar's value is already a line
  // index.
  return AMemo.verticalScrollBar()->value();
}

void LierBarreMemo(QPlainTextEdit& AMemo, QScrollBar& AInterne, QScrollBar* ABarre,
                   QMetaObject::Connection& AConnexion) {
  // The old link goes first, even when ABarre is null; otherwise a replaced bar would go on
  // scrolling the memo.
  QObject::disconnect(AConnexion);
  if (!ABarre) return;
  // The reset comes before the connection, so it does not scroll the memo back to the top.
  ABarre->setRange(0, 0);
  ABarre->setValue(0);
  QScrollBar* LInterne = &AInterne;
  QWidget* LVue = AMemo.viewport();
  // AMemo is the context object, so the link dies with it and the captured pointers are not used
  // after the memo is gone.
  AConnexion = QObject::connect(ABarre, &QScrollBar::valueChanged, &AMemo, [LInterne, LVue](int v) {
    LInterne->setValue(v);
    LVue->update();
  });
}

void RemplirMenuEditionMemo(QPlainTextEdit& AMemo, TCvSkinPopupMenu& AMenu) {
  AMenu.PopupComponent = &AMemo;
  const QTextCursor c = AMemo.textCursor();
  TEtatEdition e;
  e.PeutAnnuler = AMemo.document()->isUndoAvailable();
  e.LectureSeule = AMemo.isReadOnly();
  const QMimeData* LPressePapiers = QApplication::clipboard()->mimeData();
  e.PressePapiersTexte = LPressePapiers && LPressePapiers->hasText();
  e.DebutSelection = c.selectionStart();
  e.LongueurSelection = c.selectionEnd() - c.selectionStart();
  // characterCount includes the final paragraph separator: an empty document reports 1, which
  // gives a length of 0.
  e.LongueurTexte = std::max(0, AMemo.document()->characterCount() - 1);
  const auto LActifs = ElementsMenuEditionActifs(e);
  const auto& LLegendes = LegendesMenuEdition();
  QPlainTextEdit* m = &AMemo;
  // Captions, actions and enabled flags are matched by index, so the three must keep the same
  // order; the two empty entries have no action.
  const TMenuNotifyEvent LActions[KNombreElementsMenuEdition] = {
      [m](TMenuItem&) { m->undo(); },
      {},
      [m](TMenuItem&) { m->cut(); },
      [m](TMenuItem&) { m->copy(); },
      [m](TMenuItem&) { m->paste(); },
      [m](TMenuItem&) { m->textCursor().removeSelectedText(); },
      {},
      [m](TMenuItem&) { m->selectAll(); }};
  for (size_t i = 0; i < KNombreElementsMenuEdition; ++i) {
    TMenuItem& LItem = AMenu.Items().Ajouter(UString(LLegendes[i]), LActions[i]);
    LItem.Enabled = LActifs[i];
  }
}

TCvSkinMemo::TCvSkinMemo(QWidget* AParent)
    : QPlainTextEdit(AParent), TSkinnableParDelegation(this), TArrondissableParDelegation(this) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TCvCustomArrondi& a = Arrondi();
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetRayonCourbure(2);
  a.SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  a.SetBordure(true);
  a.SetLargeurBordure(1);
  const TColor LMoyen1 = JeuCouleursSouris().CouleurMoyen1;
  a.CouleurBordure()->SetCouleurActive(LMoyen1);
  a.CouleurBordure()->SetCouleurInactive(LMoyen1);
  a.SetMAJRegion(true);
  CvSkinInformations().SetOnInitialiseSkinData([](TCvbsSkinData*) {});
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    viewport()->update();
    MettreAJourBarre();
  });
  // Typing, wrapping and scrolling can each move the internal bar, so both its value and its range
  // are followed.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarre(); });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourBarre(); });
}

TCvSkinMemo::~TCvSkinMemo() {
  disconnect(FSuiviBarre);
}

bool TCvSkinMemo::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == IArrondissable::IID) {
    *ASortie = static_cast<IArrondissable*>(this);
    return true;
  }
  return TSkinnableParDelegation::ChercherInterface(AGuid, ASortie);
}

void TCvSkinMemo::SetVScrollBar(TCvbsSkinScrollBar* ABarre) {
  FVScrollBar = ABarre;
  LierBarreMemo(*this, *verticalScrollBar(), ABarre, FSuiviBarre);
  MettreAJourBarre();
}

void TCvSkinMemo::MettreAJourBarre() {
  if (!FVScrollBar) return;
  if (!isVisible()) {
    FVScrollBar->hide();
    return;
  }
  const int32_t v = LignesVisiblesMemo(*this);
  const int32_t n = int32_t(LignesMemo(*this).size());
  const int32_t f = PremiereLigneVisibleMemo(*this);
  // Without the blocker, setRange and setValue would emit valueChanged, and the link made in
  // LierBarreMemo would scroll the memo while it is being measured.
  const QSignalBlocker LBloque(FVScrollBar);
  // With 6 visible lines out of 20, the range is 0 to 20 and the page 7; with 6 out of 6 the bar
  // is emptied and hidden.
  if (v < n) {
    FVScrollBar->setRange(0, n);
    FVScrollBar->setPageStep(v + 1);
    FVScrollBar->setValue(f);
    FVScrollBar->show();
  } else {
    FVScrollBar->setRange(0, 0);
    FVScrollBar->setPageStep(0);
    FVScrollBar->setValue(0);
    FVScrollBar->hide();
  }
}

void TCvSkinMemo::paintEvent(QPaintEvent* AEvenement) {
  // The skin is asked for before anything is drawn, so the first painting already has it.
  CvSkinInformations().InitSiNecessaire();
  QPlainTextEdit::paintEvent(AEvenement);
  // The canvas is opened on the viewport only once the base has finished painting there, so the
  // rounded border lies over the text.
  TCanvas LCanvas(viewport());
  AppliquerArrondis(true, &LCanvas, FRegion,
                    Bounds(0, 0, viewport()->width(), viewport()->height()), true);
}

void TCvSkinMemo::resizeEvent(QResizeEvent* AEvenement) {
  SetMAJRegion(true);
  QPlainTextEdit::resizeEvent(AEvenement);
  MettreAJourBarre();
}

void TCvSkinMemo::showEvent(QShowEvent* AEvenement) {
  QPlainTextEdit::showEvent(AEvenement);
  MettreAJourBarre();
}

void TCvSkinMemo::hideEvent(QHideEvent* AEvenement) {
  QPlainTextEdit::hideEvent(AEvenement);
  MettreAJourBarre();
}

void TCvSkinMemo::wheelEvent(QWheelEvent* AEvenement) {
  // One line per wheel message, whatever the notch's size.
  verticalScrollBar()->triggerAction(AEvenement->angleDelta().y() > 0
                                         ? QAbstractSlider::SliderSingleStepSub
                                         : QAbstractSlider::SliderSingleStepAdd);
  // Accepted even at either end of the text, so the wheel does not go on to scroll a parent.
  AEvenement->accept();
}

// The returned reference holds until the next call, which frees this menu and builds another.
TCvSkinPopupMenu& TCvSkinMemo::ConstruireMenu() {
  FMenu.reset();
  FMenu = std::make_unique<TCvSkinPopupMenu>(this);
  RemplirMenuEditionMemo(*this, *FMenu);
  if (OnMenuContextuel) OnMenuContextuel(*FMenu);
  return *FMenu;
}

void TCvSkinMemo::contextMenuEvent(QContextMenuEvent* AEvenement) {
  const QPoint p = AEvenement->globalPos();
  // The owner's menu is shown as it stands; OnMenuContextuel is not fired for it.
  if (PopupMenu) {
    PopupMenu->Popup(p.x(), p.y());
  } else {
    ConstruireMenu().Popup(p.x(), p.y());
  }
  AEvenement->accept();
}

}  // namespace tessaron
