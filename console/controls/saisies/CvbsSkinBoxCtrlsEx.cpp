/*
 * Lets the user type a date or pick it from a drop-down month calendar, under shared rules. The
 * locale's short format, made fully numeric, drives the text, the input mask and the parsing. On
 * typing, the validator asks the edit, which weighs the text against its own bounds and weekdays
 * and against the dates barred in the calendar. Setters therefore write to the edit, the calendar
 * or both. A click in the calendar comes back as text through SetDate.
 */
#include "console/controls/saisies/CvbsSkinBoxCtrlsEx.h"

#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QToolButton>

#include "console/controls/dessin/ConversionQt.h"

namespace tessaron {

namespace {

constexpr int32_t KRayonPopup = 8;

// The locale's short date format, day and month on two digits so that the
// text always fills the mask.
QString FormatCourt() {
  QString Format = QLocale().dateFormat(QLocale::ShortFormat);
  // The look-arounds match a lone letter, so "M/d/yyyy" becomes "MM/dd/yyyy" while an existing
  // "dd" stays as it is.
  Format.replace(QRegularExpression(QStringLiteral("(?<!d)d(?!d)")), QStringLiteral("dd"));
  Format.replace(QRegularExpression(QStringLiteral("(?<!M)M(?!M)")), QStringLiteral("MM"));
  // Typed dates need digits between one repeated separator: a month in
  // letters or a blank separator (the C locale's "d MMM yyyy") falls back
  // to day/month/year.
  QString Separateurs = Format;
  Separateurs.remove(QRegularExpression(QStringLiteral("[dMy]")));
  // "dd.MM.yyyy" leaves ".." and passes; "yyyy. MM. dd." leaves five characters and falls back.
  const bool Numerique = !Format.contains(QStringLiteral("MMM")) && Separateurs.size() == 2 &&
                         Separateurs[0] == Separateurs[1] && !Separateurs[0].isSpace();
  return Numerique ? Format : QStringLiteral("dd/MM/yyyy");
}

QString TexteDeDate(int32_t AJour) {
  const TJourCivil C = CivilDepuisJour(AJour);
  return QLocale().toString(QDate(C.Annee, C.Mois, C.Jour), FormatCourt());
}

// The separator: the first character of the reference text that is no digit.
QString Separateur(const QString& AReference) {
  for (const QChar C : AReference) {
    if (!C.isDigit() && C != QLatin1Char(' ')) return QString(C);
  }
  return QString();
}

}  // namespace

TCvbsSkinPopupMonthCalendar::TCvbsSkinPopupMonthCalendar(QWidget* AParent)
    : TCvbsSkinMonthCalendar(AParent) {
  setObjectName(QStringLiteral("Calendar"));
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);  // the system's shadow where offered
  setAttribute(Qt::WA_ShowWithoutActivating);
}

TCvbsSkinPopupMonthCalendar::~TCvbsSkinPopupMonthCalendar() = default;

void TCvbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* AEvenement) {
  TCvbsSkinMonthCalendar::paintEvent(AEvenement);
  QPainter Peintre(this);
  Peintre.setRenderHint(QPainter::Antialiasing, false);
  Peintre.setPen(VersQColor(FJeu.CouleurFoncee));
  Peintre.drawPath([this] {
    QPainterPath Chemin;
    // The pen also paints the rectangle's right and bottom edges, which would fall one pixel
    // outside the widget: at a width of 200 the last column is 199.
    Chemin.addRoundedRect(QRectF(rect()).adjusted(0, 0, -1, -1), KRayonPopup, KRayonPopup);
    return Chemin;
  }());
}

void TCvbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* AEvenement) {
  TCvbsSkinMonthCalendar::resizeEvent(AEvenement);
  // Top-left square, the three other corners rounded.
  QPainterPath Chemin;
  Chemin.addRoundedRect(QRectF(rect()), KRayonPopup, KRayonPopup);
  // The small rectangle fills the top-left corner. Under the path's default odd-even fill its
  // overlap with the rounded one would be a hole, so simplified() merges the two first.
  Chemin.addRect(QRectF(0, 0, KRayonPopup, KRayonPopup));
  setMask(QRegion(Chemin.simplified().toFillPolygon().toPolygon()));
}

// Hands the text back to its owner for judgement. It stores a mere reference, so it can be built
// while the edit is still under construction.
class TCvbsSkinDateEdit::TValidateur : public QValidator {
 public:
  explicit TValidateur(const TCvbsSkinDateEdit& AEdit) : FEdit(AEdit) {}
  State validate(QString& ATexte, int& APosition) const override {
    (void)APosition;
    if (!FEdit.TexteAcceptable(ATexte)) return Invalid;
    // Blanks are the mask's unfilled places: a half-typed date may be continued but does not count
    // as complete.
    return ATexte.contains(QLatin1Char(' ')) ? Intermediate : Acceptable;
  }

 private:
  const TCvbsSkinDateEdit& FEdit;
};

TCvbsSkinDateEdit::TCvbsSkinDateEdit(QWidget* AParent)
    : TCvbsSkinEdit(AParent),
      FValidateur(std::make_unique<TValidateur>(*this)),
      FCalendrier(std::make_unique<TCvbsSkinPopupMonthCalendar>()),
      FBouton(new QToolButton(this)) {
  resize(width(), KHauteurControleSkin);
  // The mask follows the short date format's reference text, digits as 9.
  const QString Reference = TexteDeDate(JourDepuisCivil(9999, 12, 31));
  bool QueChiffres = true;
  QString Masque;
  // 31/12/9999 gives the mask 99\/99\/9999 with a blank as filler; the backslash keeps a separator
  // from being read as a mask character.
  for (const QChar C : Reference) {
    if (C.isDigit()) {
      Masque += QLatin1Char('9');
    } else if (C.isLetter()) {
      QueChiffres = false;
    } else {
      Masque += QLatin1Char('\\');
      Masque += C;
    }
  }
  if (QueChiffres) setInputMask(Masque + QStringLiteral("; "));
  setValidator(FValidateur.get());
  FBouton->setText(QStringLiteral("\u25BE"));
  FBouton->setCursor(Qt::ArrowCursor);
  QObject::connect(FBouton, &QToolButton::clicked, this, [this] { DeroulerCalendrier(); });
  FCalendrier->OnNumberClick = [this](TCvbsSkinMonthCalendar& ACalendrier) {
    SetDate(ACalendrier.Date());
    FCalendrier->hide();
  };
}

// Members are destroyed before the base class, so the line edit must first drop its pointer to the
// validator.
TCvbsSkinDateEdit::~TCvbsSkinDateEdit() {
  setValidator(nullptr);
}

TDateTime TCvbsSkinDateEdit::Date() const {
  const QDate D = QLocale().toDate(text(), FormatCourt());
  if (!D.isValid()) return TDateTime(0);
  return TDateTime(JourDepuisCivil(D.year(), D.month(), D.day()));
}

void TCvbsSkinDateEdit::SetDate(TDateTime ADate) {
  setText(TexteDeDate(JourEntier(ADate)));
}

// The bound is stored twice: FMin serves the check of typed text, the other copy goes to the
// calendar.
void TCvbsSkinDateEdit::SetMinDate(TDateTime ADate) {
  FMin = JourEntier(ADate);
  FCalendrier->SetDateMin(ADate);
}

void TCvbsSkinDateEdit::SetMaxDate(TDateTime ADate) {
  FMax = JourEntier(ADate);
  FCalendrier->SetDateMax(ADate);
}

void TCvbsSkinDateEdit::SetJoursInterdits(TbsDaysOfWeeks AJours) {
  FJoursInterdits = AJours & 0x7F;
  FCalendrier->SetJoursInterdits(FJoursInterdits);
}

void TCvbsSkinDateEdit::SetModeAffichageMois(TypeModeAffichageMois AMode) {
  FCalendrier->SetModeAffichageMois(AMode);
}
// Barred dates are held by the calendar alone; EstDateInterdite reads them back through its
// Regles().
void TCvbsSkinDateEdit::InterdireDate(TDateTime ADate) {
  FCalendrier->InterdireDate(ADate);
}
void TCvbsSkinDateEdit::InterdirePeriode(TDateTime ADebut, TDateTime AFin) {
  FCalendrier->InterdirePeriode(ADebut, AFin);
}
void TCvbsSkinDateEdit::InterdireDates(const std::vector<TDateTime>& ADates) {
  FCalendrier->InterdireDates(ADates);
}

void TCvbsSkinDateEdit::InterdireJour(int32_t AJour) {
  // Day 2 adds bit 0x04 to those already set, whereas SetJoursInterdits replaces the whole set.
  // The range test guards the shift; the calendar gets the number unfiltered.
  if (AJour >= 0 && AJour < 7) FJoursInterdits |= static_cast<TbsDaysOfWeeks>(1u << AJour);
  FCalendrier->InterdireJour(AJour);
}

// Bounds and weekdays come from the edit's fields through a temporary rule set, barred dates from
// the calendar; one hit is enough.
bool TCvbsSkinDateEdit::EstDateInterdite(TDateTime ADate) const {
  TReglesCalendrier Regles;
  Regles.DateMin = FMin;
  Regles.DateMax = FMax;
  Regles.JoursInterdits = FJoursInterdits;
  return Regles.EstDateInterdite(ADate) || FCalendrier->Regles().EstDansDatesInterdites(ADate);
}

// The reference is rebuilt on each call but the mask was fixed in the constructor, so the two
// agree as long as the default locale stays the same.
bool TCvbsSkinDateEdit::TexteAcceptable(const QString& ATexte) const {
  const QString Reference = TexteDeDate(JourDepuisCivil(9999, 12, 31));
  return TexteDateAcceptable(ATexte.toStdString(), Reference.toStdString(),
                             Separateur(Reference).toStdString(),
                             [this](int32_t AJour) { return EstDateInterdite(TDateTime(AJour)); });
}

void TCvbsSkinDateEdit::DeroulerCalendrier() {
  const TDateTime D = Date();
  // With no whole date typed, the calendar keeps the date it had.
  if (D.Valeur != 0) FCalendrier->SetDate(D);
  FCalendrier->SetSkinData(GetSkinData());
  // The calendar is a window of its own and needs screen coordinates. Its square top-left corner
  // meets the edit's bottom-left one.
  FCalendrier->move(mapToGlobal(QPoint(0, height())));
  FCalendrier->show();
}

void TCvbsSkinDateEdit::changeEvent(QEvent* AEvenement) {
  TCvbsSkinEdit::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::EnabledChange) {
    FBouton->setEnabled(isEnabled());
    update();
  }
}

void TCvbsSkinDateEdit::resizeEvent(QResizeEvent* AEvenement) {
  TCvbsSkinEdit::resizeEvent(AEvenement);
  FBouton->setGeometry(width() - height(), 0, height(), height());
}

}  // namespace tessaron
