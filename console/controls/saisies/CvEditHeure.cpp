/*
 * Edits a time of day as five fixed positions, two for the hours, one for the separator and two
 * for the minutes. FiltrerTouche tries each digit on a copy of the shown text before the mask gets
 * it, then lets it through, cancels it or writes a corrected hour itself. Reading and filtering
 * share one parser that takes blanks as zeros, so a half-filled field still has a value.
 */
#include "console/controls/saisies/CvEditHeure.h"

#include <QKeyEvent>
#include <cmath>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/saisies/CvEditEntier.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {
namespace {

constexpr int KPositionSeparateur = 2;
constexpr int KLongueurHeure = 5;

// Qt's input mask letters and reserved characters: a separator among them
// is escaped.
bool EstSpecialMasqueQt(char16_t c) {
  return UStringView(u"AaNnXx90Dd#HhBb><!;[]{}\\").find(c) != UStringView::npos;
}

// Two characters of the text from APosition as a number, a blank as 0.
bool LireDeuxChiffres(const UString& ATexte, size_t APosition, int32_t& ANombre) {
  ANombre = 0;
  for (size_t i = APosition; i < APosition + 2; ++i) {
    char16_t c = i < ATexte.size() ? ATexte[i] : u' ';
    // A blank counts by its position: " 7" reads as 7 but "7 " as 70. A text that is too short is
    // read the same way.
    if (c == u' ') c = u'0';
    if (c < u'0' || c > u'9') return false;
    ANombre = ANombre * 10 + (c - u'0');
  }
  return true;
}

bool LireTexteHeure(const UString& ATexte, int32_t& AHeures, int32_t& AMinutes) {
  return LireDeuxChiffres(ATexte, 0, AHeures) && LireDeuxChiffres(ATexte, 3, AMinutes);
}

}  // namespace

TCvEditHeure::TCvEditHeure(QWidget* AParent)
    : TCvbsSkinMaskEdit(AParent),
      FParametres(ParametresDate()),
      FSeparateur(FParametres.SeparateurHeure) {
  // FSeparateur was initialised from FParametres, which therefore has to stay declared before it.
  SetSeparateur(FSeparateur);
}

TCvEditHeure::~TCvEditHeure() = default;

void TCvEditHeure::SetSeparateur(char16_t ASeparateur) {
  FSeparateur = ASeparateur;
  FParametres.SeparateurHeure = ASeparateur;
  // In Qt's mask, 0 is an optional digit and 9 a required one, and the part after the semicolon
  // sets the blank. A colon gives "09:99; ".
  UString LMasque = u"09";
  if (EstSpecialMasqueQt(ASeparateur)) LMasque += u'\\';
  LMasque += ASeparateur;
  LMasque += u"99; ";
  setInputMask(VersQString(LMasque));
}

void TCvEditHeure::SetHeure(double AHeure) {
  // The separator is quoted so that it is written as it stands and not read as a format character.
  UString LFormat = u"hh\"";
  LFormat += FSeparateur;
  LFormat += u"\"nn";
  setText(VersQString(FormaterDate(LFormat, AHeure - std::floor(AHeure), FParametres)));
}

bool TCvEditHeure::EstHeureValide(int32_t AHeures, int32_t AMinutes) {
  return AHeures >= 0 && AHeures <= 23 && AMinutes >= 0 && AMinutes <= 59;
}

void TCvEditHeure::LireHeureMinute(int32_t& AHeures, int32_t& AMinutes) const {
  // displayText keeps the blanks that text() drops, so every digit stays at its fixed position.
  const UString LTexte = DepuisQString(displayText());
  if (!LireTexteHeure(LTexte, AHeures, AMinutes))
    throw EConvertError(Format(RS_PasValeurEntiere, {LTexte}));
}

double TCvEditHeure::GetHeure() {
  int32_t h, m;
  LireHeureMinute(h, m);
  // 07:30 gives 450 / 1440 = 0.3125.
  const double LHeure = (h * 60 + m) / 1440.0;
  SetHeure(LHeure);
  return LHeure;
}

bool TCvEditHeure::event(QEvent* AEvenement) {
  if (ReclamerTouchesEdit(AEvenement, [this](QKeyEvent* t) { keyPressEvent(t); })) return true;
  return TCvbsSkinMaskEdit::event(AEvenement);
}

void TCvEditHeure::keyPressEvent(QKeyEvent* AEvenement) {
  if (FiltrerTouche(*AEvenement)) TCvbsSkinMaskEdit::keyPressEvent(AEvenement);
}

bool TCvEditHeure::FiltrerTouche(QKeyEvent& AEvenement) {
  const int k = AEvenement.key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Backspace) return true;
  // Cut down to one character, so that a digit overwrites a single position and not the whole
  // selection.
  if (hasSelectedText() && selectedText().size() > 1) setSelection(selectionStart(), 1);
  const QString t = AEvenement.text();
  UString LTexte = DepuisQString(displayText());
  int LCaret = hasSelectedText() ? selectionStart() : cursorPosition();
  const bool LChiffre = t.size() == 1 && t[0] >= u'0' && t[0] <= u'9';
  if (LChiffre) {
    // A digit typed on the separator goes to the first minute digit, as the
    // mask places it.
    if (LCaret == KPositionSeparateur) LCaret = KPositionSeparateur + 1;
    if (LCaret >= KLongueurHeure || size_t(LCaret) >= LTexte.size())
      return true;  // the mask refuses it
    LTexte[size_t(LCaret)] = t[0].unicode();
  }
  int32_t h, m;
  if (!LireTexteHeure(LTexte, h, m)) {
    AEvenement.accept();
    return false;
  }
  if (EstHeureValide(h, m) || !LChiffre) return true;
  AEvenement.accept();
  // Only a digit typed at the first position is corrected. Typing 5 over the 0 of "20:00" would
  // give 25 and is simply cancelled.
  if (h < 24 || LCaret != 0) return false;
  if (!EstHeureValide(23, m)) return true;
  LTexte[1] = u'3';
  // Typing 5 at the start of "12:30" gives 52, so the text becomes "23:30". Typing 2 at the start
  // of "19:00" gives 29, and the 2 is kept before the 3.
  LTexte[0] = h >= 30 ? u'2' : t[0].unicode();
  setText(VersQString(LTexte));
  setCursorPosition(1);
  return false;
}

}  // namespace tessaron
