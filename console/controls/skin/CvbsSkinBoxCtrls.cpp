/*
 * Gives Qt's list, combo box, spin box, line edit and scroll area the skin and events of the
 * console's controls. Combo boxes, spin boxes and edits call InitialiserSkin and then Qt's own
 * paint, which draws through the style; the scroll box does so when shown. Every index change of
 * the combo box passes through Changement, which raises the events, and the silent methods work by
 * detaching those events for a while. Edits share one way of losing focus: the caret goes to the
 * start, AvantPerteFocus lets a subclass correct the text, and only then does Qt handle the event.
 * The numeric edit uses it to validate what was typed.
 */
#include "console/controls/skin/CvbsSkinBoxCtrls.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>
#include <cmath>
#include <utility>

#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/modeles/ControlesSkinRegles.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/CvStyle.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

namespace {

// Detaches two events for the life of the guard, put back even when the
// guarded work throws.
class TEvenementsSuspendus {
 public:
  // The events are held by reference and emptied in place. The combo box tests each one before
  // calling it, so an empty event is a silent one.
  TEvenementsSuspendus(TNotifyEvent& A, TNotifyEvent& B)
      : FA(A), FB(B), FSauveA(std::exchange(A, nullptr)), FSauveB(std::exchange(B, nullptr)) {}
  // Puts back what was there at the start; a handler assigned while the guard lives is
  // overwritten.
  ~TEvenementsSuspendus() {
    FA = std::move(FSauveA);
    FB = std::move(FSauveB);
  }
  TEvenementsSuspendus(const TEvenementsSuspendus&) = delete;
  TEvenementsSuspendus& operator=(const TEvenementsSuspendus&) = delete;

 private:
  TNotifyEvent& FA;
  TNotifyEvent& FB;
  TNotifyEvent FSauveA;
  TNotifyEvent FSauveB;
};

// Sends the widget a Home key, which drops the selection and scrolls a long text back to its
// beginning. sendEvent returns once the event is handled, so both events can live on the stack.
void EnvoyerDebut(QWidget* AWidget) {
  QKeyEvent LBas(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QApplication::sendEvent(AWidget, &LBas);
  QKeyEvent LHaut(QEvent::KeyRelease, Qt::Key_Home, Qt::NoModifier);
  QApplication::sendEvent(AWidget, &LHaut);
}

}  // namespace

TCvbsPopupListBox::TCvbsPopupListBox(QWidget* AParent)
    : QListView(AParent), FBarre(new TCvbsSkinScrollBar(Qt::Vertical, this)) {
  // The view takes over the bar and deletes the one it had; FBarre remains a plain pointer to it.
  setVerticalScrollBar(FBarre);
  // White behind the rows, wherever no row is drawn.
  QPalette LPalette = palette();
  LPalette.setColor(QPalette::Base, Qt::white);
  setPalette(LPalette);
  viewport()->setAutoFillBackground(true);
}

TCvbsPopupListBox::~TCvbsPopupListBox() = default;

TCvbsSkinComboBox::TCvbsSkinComboBox(QWidget* AParent)
    : QComboBox(AParent), TMembreSkinne(this), FListe(new TCvbsPopupListBox()) {
  // The list is created without a parent because setView hands its ownership to the combo box.
  setView(FListe);
  resize(width(), KHauteurControleSkin);
  // The two signals differ: currentIndexChanged comes with any change of index, activated only
  // with a choice by the user, even of the item already selected. A user's choice of another item
  // therefore raises OnChange and then OnClick.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) { Changement(); });
  connect(this, &QComboBox::activated, this, [this](int) {
    if (OnClick) OnClick(this);
  });
}

TCvbsSkinComboBox::~TCvbsSkinComboBox() = default;

void TCvbsSkinComboBox::Changement() {
  if (OnChange) OnChange(this);
  // A position set by the program is a click too (as the platform's).
  if (FInterne && OnClick) OnClick(this);
}

// FInterne tells Changement that the program moves the index, for which Qt sends no activated.
// Setting the index it already has raises neither event. The flag is lowered on an exception too,
// or the user's next choice would raise OnClick twice.
void TCvbsSkinComboBox::SetItemIndex(int32_t AValeur) {
  FInterne = true;
  try {
    setCurrentIndex(AValeur);
  } catch (...) {
    FInterne = false;
    throw;
  }
  FInterne = false;
}

void TCvbsSkinComboBox::Vider() {
  // Deselecting first makes the change pass through SetItemIndex, with both events; clear() then
  // has no selection left to change.
  SetItemIndex(-1);
  clear();
}

void TCvbsSkinComboBox::ViderSansEvenement() {
  TEvenementsSuspendus LGarde(OnChange, OnClick);
  Vider();
}

void TCvbsSkinComboBox::AjouterSansEvenement(UStringView AText) {
  TEvenementsSuspendus LGarde(OnChange, OnClick);
  // Adding selects nothing, as Items.Add: the toolkit selects the first
  // item added to an empty list.
  const int LAvant = currentIndex();
  addItem(VersQString(AText));
  // In an empty list addItem moves the index from -1 to 0 and this line moves it back. Both moves
  // reach Changement, and the guard above keeps them silent.
  if (LAvant == -1) setCurrentIndex(-1);
}

void TCvbsSkinComboBox::SetPositionSansEvenement(int32_t AValeur) {
  TEvenementsSuspendus LGarde(OnChange, OnClick);
  SetItemIndex(AValeur);
}

// Gives the first match when a text occurs twice, and -1 without one; "Paris" does not find
// "paris".
int32_t TCvbsSkinComboBox::PositionDe(UStringView AText) const {
  return findText(VersQString(AText), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int32_t TCvbsSkinComboBox::Selectionner(UStringView AText) {
  const int32_t LPosition = PositionDe(AText);
  // An unknown text leaves the current selection alone and raises no event.
  if (LPosition != -1) SetItemIndex(LPosition);
  return LPosition;
}

void TCvbsSkinComboBox::CalculerLargeurListe() {
  // Without automatic sizing FListBoxWidth stays as it is, and showPopup takes it when positive,
  // else the width of the control.
  if (!FAutoListSize) return;
  // The skin's list font when the list is skinned, else the list's own.
  QFont LPolice = FListe->font();
  if (const TControleSkin* c = SectionSkin(u"listbox")) {
    TFont LSkin;
    LSkin.Name = c->Police.Nom;
    LSkin.SetHeight(c->Police.Hauteur);
    LSkin.Style = c->Police.Style;
    LPolice = PoliceQt(LSkin);
  }
  const QFontMetrics LMesure(LPolice);
  int32_t LMax = 0;
  for (int i = 0; i < count(); ++i)
    LMax = std::max<int32_t>(LMax, LMesure.horizontalAdvance(itemText(i)));
  // The bar counts only when there are more items than rows shown: with 8 rows, 8 items need none
  // and 9 do.
  const bool LBarre = DropDownCount() < count();
  FListBoxWidth = LargeurListeCombo(LMax, width(), LBarre, FListe->Barre()->sizeHint().width());
}

void TCvbsSkinComboBox::paintEvent(QPaintEvent* AEvenement) {
  InitialiserSkin();
  QComboBox::paintEvent(AEvenement);
}

void TCvbsSkinComboBox::showPopup() {
  CalculerLargeurListe();
  // An equal minimum and maximum pin the list's width. This is done on each opening, before Qt
  // lays out the popup, because the items or the control's width may have changed.
  FListe->setMinimumWidth(FListBoxWidth > 0 ? FListBoxWidth : width());
  FListe->setMaximumWidth(FListBoxWidth > 0 ? FListBoxWidth : width());
  QComboBox::showPopup();
}

TCvbsSkinSpinEdit::TCvbsSkinSpinEdit(QWidget* AParent) : QSpinBox(AParent), TMembreSkinne(this) {
  resize(width(), KHauteurControleSkin);
}

TCvbsSkinSpinEdit::~TCvbsSkinSpinEdit() = default;

void TCvbsSkinSpinEdit::paintEvent(QPaintEvent* AEvenement) {
  InitialiserSkin();
  QSpinBox::paintEvent(AEvenement);
}

TCvbsSkinEdit::TCvbsSkinEdit(QWidget* AParent) : QLineEdit(AParent), TMembreSkinne(this) {
  resize(width(), KHauteurControleSkin);
}

TCvbsSkinEdit::~TCvbsSkinEdit() = default;

void TCvbsSkinEdit::focusOutEvent(QFocusEvent* AEvenement) {
  // The order counts: the base class emits editingFinished, so the text must already be corrected
  // when its listeners read it.
  EnvoyerDebut(this);
  AvantPerteFocus();
  QLineEdit::focusOutEvent(AEvenement);
}

void TCvbsSkinEdit::paintEvent(QPaintEvent* AEvenement) {
  InitialiserSkin();
  QLineEdit::paintEvent(AEvenement);
}

TCvSkinPopupMenu& TCvbsSkinEdit::ConstruireMenu() {
  // The menu is rebuilt on each request, so its items reflect the edit's present state. The old
  // one is destroyed before the new one is made, and a reference returned earlier is no longer
  // valid.
  FMenu.reset();
  FMenu = std::make_unique<TCvSkinPopupMenu>(this);
  FMenu->PopupComponent = this;
  TEtatEdition e;
  e.PeutAnnuler = isUndoAvailable();
  e.LectureSeule = isReadOnly();
  const QMimeData* LPressePapiers = QApplication::clipboard()->mimeData();
  e.PressePapiersTexte = LPressePapiers && LPressePapiers->hasText();
  // selectionStart() is -1 without a selection, so the caret stands in for it. With "cd" selected
  // in "abcdef" the start is 2, the length 2 and the text length 6.
  e.DebutSelection = hasSelectedText() ? selectionStart() : cursorPosition();
  e.LongueurSelection = hasSelectedText() ? int32_t(selectedText().size()) : 0;
  e.LongueurTexte = int32_t(text().size());
  const auto LActifs = ElementsMenuEditionActifs(e);
  const auto& LLegendes = LegendesMenuEdition();
  // Actions, captions and enabled states are matched by index alone, so a change of order must be
  // made in all three. The handlers capture this, which holds because the edit owns the menu.
  const TMenuNotifyEvent LActions[KNombreElementsMenuEdition] = {
      [this](TMenuItem&) { undo(); },
      {},
      [this](TMenuItem&) { cut(); },
      [this](TMenuItem&) { copy(); },
      [this](TMenuItem&) { paste(); },
      [this](TMenuItem&) { del(); },
      {},
      [this](TMenuItem&) { selectAll(); }};
  for (size_t i = 0; i < KNombreElementsMenuEdition; ++i) {
    TMenuItem& LItem = FMenu->Items().Ajouter(UString(LLegendes[i]), LActions[i]);
    LItem.Enabled = LActifs[i];
  }
  return *FMenu;
}

void TCvbsSkinEdit::contextMenuEvent(QContextMenuEvent* AEvenement) {
  TCvSkinPopupMenu& LMenu = ConstruireMenu();
  LMenu.Popup(AEvenement->globalPos().x(), AEvenement->globalPos().y());
  // The base class is not called, so Qt's standard menu does not appear; accepting the event keeps
  // it from going on to the parent.
  AEvenement->accept();
}

TCvbsSkinMaskEdit::TCvbsSkinMaskEdit(QWidget* AParent) : TCvbsSkinEdit(AParent) {}
TCvbsSkinMaskEdit::~TCvbsSkinMaskEdit() = default;

TCvbsSkinPasswordEdit::TCvbsSkinPasswordEdit(QWidget* AParent) : TCvbsSkinEdit(AParent) {
  setEchoMode(QLineEdit::Password);
}
TCvbsSkinPasswordEdit::~TCvbsSkinPasswordEdit() = default;

TCvbsSkinNumericEdit::TCvbsSkinNumericEdit(QWidget* AParent) : TCvbsSkinEdit(AParent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetValue(0);
}

TCvbsSkinNumericEdit::~TCvbsSkinNumericEdit() = default;

char16_t TCvbsSkinNumericEdit::SeparateurDecimal() const {
  const QString s = locale().decimalPoint();
  return s.isEmpty() ? u'.' : char16_t(s.at(0).unicode());
}

// Writes the stored number again in the new form. Going to vtInteger also rounds what is stored:
// 2.6 becomes 3, and going back to vtFloat does not bring 2.6 back.
void TCvbsSkinNumericEdit::SetValueType(TbsValueType AValeur) {
  FValueType = AValeur;
  SetValue(FValeur);
}

// Reads the text as it stands, so during typing the result may lie outside the bounds. Text that
// is not a number gives the last value set.
double TCvbsSkinNumericEdit::Value() const {
  const auto v = LireNombreSaisi(DepuisQString(text()), FValueType == vtFloat);
  return v ? *v : FValeur;
}

void TCvbsSkinNumericEdit::SetValue(double AValeur) {
  // The bounds are put in order first, because std::clamp is undefined when the lower one exceeds
  // the upper.
  if (AvecBornes())
    AValeur = std::clamp(AValeur, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
  // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
  if (FValueType == vtInteger) AValeur = std::round(AValeur);
  FValeur = AValeur;
  // Only the text is cut to FDecimal places: with two, 1.239 is stored whole and shown as 1.24. A
  // negative count is taken as 0.
  const QString LTexte = FValueType == vtFloat
                             ? locale().toString(AValeur, 'f', std::max(0, FDecimal))
                             : locale().toString(static_cast<qlonglong>(AValeur));
  // Grouping is removed so that 1234.5 appears without a separator among its thousands, in the
  // plain form in which a number is typed.
  setText(QString(LTexte).remove(locale().groupSeparator()));
}

void TCvbsSkinNumericEdit::keyPressEvent(QKeyEvent* AEvenement) {
  const QString t = AEvenement->text();
  // Only single typed characters are filtered. Shortcuts with Ctrl or Alt, arrows and Backspace go
  // to the base class; a bare return below swallows the key.
  if (t.size() == 1 && !(AEvenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QChar c = t.at(0);
    if (c.isPrint()) {
      // Either key types the locale's separator, so the dot of a numeric keypad works where the
      // comma is used. A separator inside the selection does not block a new one, since the
      // insertion replaces it.
      if (c == u'.' || c == u',') {
        if (FValueType != vtFloat) return;
        c = QChar(SeparateurDecimal());
        // One separator only.
        if (text().contains(c) && !selectedText().contains(c)) return;
        insert(QString(c));
        return;
      }
      // A minus sign is accepted at any position; whether the whole text reads as a number is
      // settled later, in Value.
      if (!c.isDigit() && c != u'-') return;
    }
  }
  TCvbsSkinEdit::keyPressEvent(AEvenement);
}

void TCvbsSkinNumericEdit::AvantPerteFocus() {
  // The number typed, or the last value when the text does not read.
  const double LNombre = Value();
  if (OnAutoCorrectionMinMax && HorsBornes(LNombre, FMinValue, FMaxValue))
    OnAutoCorrectionMinMax(this);
  // Then back into the bounds, the text in the locale's form.
  SetValue(LNombre);
}

TCvbsSkinScrollBox::TCvbsSkinScrollBox(QWidget* AParent)
    : QScrollArea(AParent), TMembreSkinne(this) {
  setFrameShape(QFrame::NoFrame);
}

TCvbsSkinScrollBox::~TCvbsSkinScrollBox() = default;

// ASkinData must not be null. The viewport is a separate widget lying over the box, so both need
// the palette and the filled background.
void TCvbsSkinScrollBox::AppliquerSkinData(TCvbsSkinData* ASkinData) {
  FCouleur = ASkinData->SkinJeuxCouleurs().CouleurLight;
  QPalette LPalette = palette();
  LPalette.setColor(QPalette::Window, CouleurQt(FCouleur));
  setPalette(LPalette);
  setAutoFillBackground(true);
  viewport()->setPalette(LPalette);
  viewport()->setAutoFillBackground(true);
}

void TCvbsSkinScrollBox::showEvent(QShowEvent* AEvenement) {
  // Its viewport paints, not the box: the skin is looked for when shown.
  InitialiserSkin();
  QScrollArea::showEvent(AEvenement);
}

}  // namespace tessaron
