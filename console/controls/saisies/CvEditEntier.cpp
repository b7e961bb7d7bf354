/*
 * Keeps an integer and the text that shows it in step, with one filter on keys and one on text. A
 * typed character is first tried on a copy of the text by CaractereAccepte. Once the text has
 * changed, Change takes the new number or puts the last good one back. FMiseAJourInterne marks the
 * edit's own writes, which skip that check but still raise OnChange. Both filters look at form and
 * length, not at the range, so a caller has to ask EstDansBornes. The free key functions hold no
 * state, so other in-place edits can share them.
 */
#include "console/controls/saisies/CvEditEntier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <charconv>
#include <string>

#include "console/controls/dessin/ConversionQt.h"
#include "foundation/noyau/CasseAscii.h"

namespace tessaron {
namespace {

UString DecimalEntier(int32_t AValeur) {
  const std::string s = std::to_string(AValeur);
  return UString(s.begin(), s.end());
}

// Reads the whole text as a 32-bit integer.
bool LireEntierEdit(const UString& ATexte, int32_t& AValeur) {
  std::string s;
  for (char16_t c : ATexte) {
    // Refused before the cast to char, which would cut a wide character down to its low byte:
    // U+0131 would become 0x31, the digit 1.
    if (c > 0x7F) return false;
    s += char(c);
  }
  const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), AValeur);
  // The parse must also reach the end of the text. A lone "-" or a number beyond 32 bits fails,
  // while "007" gives 7.
  return err == std::errc() && fin == s.data() + s.size();
}

bool TestMoins(const UString& ATexte) {
  const auto p = ATexte.find(u'-');
  return p == UString::npos || (p == 0 && ATexte.find(u'-', 1) == UString::npos);
}

}  // namespace

bool EstToucheSpecialeEdit(int AToucheQt) {
  switch (AToucheQt) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

bool ReclamerTouchesEdit(QEvent* AEvenement, const std::function<void(QKeyEvent*)>& ASurTouche) {
  // Accepting the override makes Qt send the key on as an ordinary KeyPress instead of firing a
  // shortcut bound to it.
  if (AEvenement->type() == QEvent::ShortcutOverride &&
      EstToucheSpecialeEdit(static_cast<QKeyEvent*>(AEvenement)->key())) {
    AEvenement->accept();
    return true;
  }
  if (AEvenement->type() == QEvent::KeyPress) {
    auto* LTouche = static_cast<QKeyEvent*>(AEvenement);
    // QWidget::event uses these two keys to move the focus before keyPressEvent sees them, so they
    // are taken here.
    if (LTouche->key() == Qt::Key_Tab || LTouche->key() == Qt::Key_Backtab) {
      ASurTouche(LTouche);
      return true;
    }
  }
  return false;
}

bool EstCaractereControle(const QKeyEvent& AEvenement) {
  if (AEvenement.matches(QKeySequence::Copy) || AEvenement.matches(QKeySequence::Cut) ||
      AEvenement.matches(QKeySequence::Paste))
    return true;
  // Tested before the text, because Backspace carries the control character 0x08 and would be
  // refused below.
  if (AEvenement.key() == Qt::Key_Backspace) return false;
  const QString t = AEvenement.text();
  if (!t.isEmpty() && t[0].unicode() < 0x20) return true;
  // Ctrl with a letter types the letter's control character.
  const bool LCtrl =
      (AEvenement.modifiers() & Qt::ControlModifier) && !(AEvenement.modifiers() & Qt::AltModifier);
  // Ctrl together with Alt is left out because AltGr arrives as that pair on Windows.
  return LCtrl && AEvenement.key() >= Qt::Key_A && AEvenement.key() <= Qt::Key_Z;
}

TCvEditEntier::TCvEditEntier(QWidget* AParent) : TCvbsSkinEdit(AParent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

TCvEditEntier::~TCvEditEntier() = default;

void TCvEditEntier::Bip() {
  QApplication::beep();
}

void TCvEditEntier::EcrireTexte(const UString& ATexte) {
  // The former flag is put back rather than false: an OnChange handler may write again from inside
  // setText, and the outer write must stay marked.
  const bool LAvant = FMiseAJourInterne;
  FMiseAJourInterne = true;
  setText(VersQString(ATexte));
  FMiseAJourInterne = LAvant;
}

void TCvEditEntier::SetValeur(int32_t AValeur) {
  FValeur = AValeur;
  EcrireTexte(DecimalEntier(AValeur));
}

void TCvEditEntier::SetBornes(bool AAccepterNegatif, int32_t AMin, int32_t AMax) {
  // With (true, 0, 100) the minus is dropped; with (true, 0, 0) there are no bounds and it stays
  // allowed.
  FAccepterNegatif = AAccepterNegatif && !(AMin >= 0 && AMin != AMax);
  FMin = AMin;
  FMax = AMax;
}

bool TCvEditEntier::EstDansBornes() const {
  return !AvecBornes() || (FMin <= FValeur && FValeur <= FMax);
}

bool TCvEditEntier::EstVide() const {
  return text().isEmpty();
}

bool TCvEditEntier::EstIndefini() const {
  return EgalAsciiSansCasse(DepuisQString(text()), FTexteIndefini);
}

void TCvEditEntier::SetIndefini(const UString& ATexte) {
  if (!ATexte.empty()) FTexteIndefini = ATexte;
  // Set before the text is written, so that an OnChange handler already reads 0.
  FValeur = 0;
  EcrireTexte(FTexteIndefini);
}

bool TCvEditEntier::EstTexteValide(const UString& ATexte) {
  if (ATexte.empty()) return false;
  const bool LCaracteres = std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'-';
  });
  return LCaracteres && TestMoins(ATexte);
}

bool TCvEditEntier::EstLongueurValide(const UString& ATexte) const {
  int32_t LNombre;
  if (!AvecBornes() || !EstTexteValide(ATexte) || !LireEntierEdit(ATexte, LNombre)) return true;
  int32_t LReference = FMax;
  // With bounds -50 to 1000, "-500" is measured against "-50" and refused, while "1000" is
  // measured against FMax and passes. With 0 to 100, "999" passes although it is out of range.
  if (FMin < 0 && !(FMax > 0 && LNombre >= 0)) LReference = FMin;
  return ATexte.size() <= DecimalEntier(LReference).size();
}

bool TCvEditEntier::CaractereAccepte(char16_t ACar) const {
  const bool LMoins = ACar == u'-';
  if (!(ACar >= u'0' && ACar <= u'9') && !(LMoins && FAccepterNegatif)) return false;
  UString LTexte = DepuisQString(text());
  int LCaret = cursorPosition();
  // The key will replace the selection, so that part is removed first. A selected minus can thus
  // be typed over with a new one.
  if (hasSelectedText()) {
    LCaret = selectionStart();
    LTexte.erase(size_t(LCaret), size_t(selectedText().size()));
  }
  if (LMoins && LTexte.find(u'-') != UString::npos) return false;
  LTexte.insert(size_t(std::min<int>(LCaret, int(LTexte.size()))), 1, ACar);
  return TestMoins(LTexte) && EstLongueurValide(LTexte);
}

bool TCvEditEntier::event(QEvent* AEvenement) {
  if (ReclamerTouchesEdit(AEvenement, [this](QKeyEvent* t) { keyPressEvent(t); })) return true;
  return TCvbsSkinEdit::event(AEvenement);
}

void TCvEditEntier::keyPressEvent(QKeyEvent* AEvenement) {
  if (EstCaractereControle(*AEvenement)) {
    AEvenement->accept();
    Bip();
    return;
  }
  const QString t = AEvenement->text();
  if (AEvenement->key() == Qt::Key_Backspace || t.isEmpty()) {
    TCvbsSkinEdit::keyPressEvent(AEvenement);
    return;
  }
  const bool LAccepte =
      std::all_of(t.begin(), t.end(), [this](QChar c) { return CaractereAccepte(c.unicode()); });
  // Each character was tried alone against the current text, so a key that yields several at once
  // is refused.
  if (!LAccepte || t.size() != 1) {
    AEvenement->accept();
    Bip();
    return;
  }
  TCvbsSkinEdit::keyPressEvent(AEvenement);
}

void TCvEditEntier::Change() {
  if (!FMiseAJourInterne) {
    const UString LTexte = DepuisQString(text());
    if (FAutoriserVide && LTexte.empty()) {
      FValeur = 0;
    } else if (EstTexteValide(LTexte) && EstLongueurValide(LTexte)) {
      int32_t LNombre;
      if (LireEntierEdit(LTexte, LNombre)) FValeur = LNombre;
    } else {
      // This fires textChanged again and nests a second Change, which leaves FValeur alone because
      // of the flag.
      EcrireTexte(DecimalEntier(FValeur));
    }
  }
  if (OnChange) OnChange(this);
}

void TCvEditEntier::focusOutEvent(QFocusEvent* AEvenement) {
  TCvbsSkinEdit::focusOutEvent(AEvenement);
  // Tidies what typing may leave behind: "007" becomes "7", and a lone "-" gives way to the last
  // value. The undefined text is kept.
  if (!EstIndefini()) EcrireTexte(DecimalEntier(FValeur));
}

}  // namespace tessaron
