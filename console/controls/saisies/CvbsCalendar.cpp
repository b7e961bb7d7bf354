/*
 * Shows a month as a grid of days and keeps one selected day, FDate, as a serial day number. The
 * setters, the mouse, the month list and the year spinner change it through AppliquerDate, which
 * clamps it, refills the marked dates and brings the header back in step. Writing to the header's
 * controls fires their change signals, so FInterne is raised meanwhile to keep them from being
 * taken for a user's choice. Hit testing and painting both start from Geometrie, computed anew
 * from the widget's size, so a click lands on the day drawn there.
 */
#include "console/controls/saisies/CvbsCalendar.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QSpinBox>
#include <chrono>
#include <cmath>
#include <ctime>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/noyau/HorlogeMurale.h"

namespace tessaron {

namespace {

constexpr int32_t KHauteurEntete = 29;
// Lowest year ChangementAnnee acts on. The spinner itself can go down to 0.
constexpr int32_t KAnneeMinSpin = 1761;

QString NomMoisLong(int32_t AMois) {
  return QLocale().monthName(AMois, QLocale::LongFormat);
}

// Qt numbers weekdays Monday = 1 to Sunday = 7.
QString NomJourCourt(int32_t AJourSun0) {
  return QLocale().dayName(AJourSun0 == 0 ? 7 : AJourSun0, QLocale::ShortFormat);
}

}  // namespace

// Local time, not UTC. The whole part is the day and the fraction the time: 18:00:00 adds 64800 /
// 86400 = 0.75. Code that compares days must pass the result through JourEntier first.
TDateTime Aujourdhui() {
  const std::time_t Secondes = std::chrono::system_clock::to_time_t(HorlogeMurale().Maintenant());
  std::tm Local{};
  localtime_r(&Secondes, &Local);
  // tm_year counts from 1900 and tm_mon from 0.
  const int32_t Jour = JourDepuisCivil(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday);
  return TDateTime(Jour + (Local.tm_hour * 3600 + Local.tm_min * 60 + Local.tm_sec) / 86400.0);
}

// Builds the loop from small rectangles given as left, top, right, bottom offsets from (A, B),
// right and bottom excluded. Both loops share KCommun and differ in the pieces that close them at
// the top.
QRegion BoucleCalendrier(int32_t A, int32_t B, int32_t ALargeurCellule, int32_t AHauteurCellule,
                         bool ASelection) {
  struct TR {
    int32_t G, H, D, Ba;
  };
  static constexpr TR KCommun[] = {
      {2, -6, 8, -4},   {7, -5, 11, -3},  {11, -4, 13, -3}, {11, -3, 14, -2},  {12, -2, 14, 3},
      {10, 3, 13, 4},   {6, 4, 11, 6},    {-10, 5, 7, 7},   {-12, 4, -9, 6},   {-14, 3, -12, 5},
      {-15, 2, -13, 3}, {-16, 1, -14, 2}, {-15, 0, -13, 1}, {-14, -2, -12, 0}, {-12, -3, -10, -1}};
  static constexpr TR KSelection[] = {{-10, -4, -7, -2}, {-7, -5, -5, -4}, {-5, -6, 2, -5}};
  static constexpr TR KAujourdhui[] = {{-10, -4, -8, -2}, {-16, -7, 3, -5}};
  QRegion Region;
  const auto Ajouter = [&](const TR& R) {
    // QRect built from two points includes both corners, hence the - 1: around (100, 50), the
    // piece {2, -6, 8, -4} covers x 102 to 107 and y 44 to 45.
    Region += QRect(QPoint(A + R.G, B + R.H), QPoint(A + R.D - 1, B + R.Ba - 1));
  };
  for (const TR& R : KCommun) Ajouter(R);
  if (ASelection) {
    for (const TR& R : KSelection) Ajouter(R);
  } else {
    for (const TR& R : KAujourdhui) Ajouter(R);
  }
  // The clip has the cell's size but starts 16 left of and 7 above the centre, the furthest
  // offsets in the tables, so it can cut at the right and bottom only. With a cell 28 wide it
  // keeps A - 16 to A + 11.
  return Region & QRegion(A - 16, B - 7, ALargeurCellule, AHauteurCellule);
}

TCvbsSkinMonthCalendar::TCvbsSkinMonthCalendar(QWidget* AParent)
    : QWidget(AParent),
      TMembreSkinne(this),
      FEntete(new TCvPanelArrondi(this)),
      FListeMois(new TCvbsSkinComboBox(FEntete)),
      FSpinAnnee(new TCvbsSkinSpinEdit(FEntete)) {
  setObjectName(QStringLiteral("CvCalendar"));
  FEntete->SetRayonCourbure(8);
  FEntete->SetCoinsArrondis({akBasGauche, akBasDroit});
  FEntete->SetParentRayonCourbure(false);
  FEntete->SetParentCoinsArrondis(false);
  FListeMois->resize(100, KHauteurControleSkin);
  FListeMois->setMaxVisibleItems(12);
  QObject::connect(FListeMois, &QComboBox::currentIndexChanged, this,
                   [this](int) { ChangementMois(); });
  FSpinAnnee->resize(60, KHauteurControleSkin);
  FSpinAnnee->setRange(0, 9999);  // 4 characters at most
  QObject::connect(FSpinAnnee, &QSpinBox::valueChanged, this, [this](int) { ChangementAnnee(); });
  resize(200, 150);
  // Set before RafraichirEntete, which reads FDate to choose the year and the month.
  FDate = JourEntier(Aujourdhui());
  // Needed here because Qt holds back the resize event of a widget not yet shown.
  Disposer();
  RafraichirEntete();
}

TCvbsSkinMonthCalendar::~TCvbsSkinMonthCalendar() = default;

// TodayDefault is true at creation, so a date set earlier is replaced here unless it has been
// turned off.
void TCvbsSkinMonthCalendar::Loaded() {
  if (FTodayDefault) SetDate(Aujourdhui());
}

// The common path of date changes. It does not ask whether the day is forbidden: mouseReleaseEvent
// does so before calling.
void TCvbsSkinMonthCalendar::AppliquerDate(int32_t ADate) {
  FDate = FRegles.Borner(ADate);
  if (FPersonnalisation) {
    // Read after FDate is set, since the grid's first day depends on it. The marks asked for cover
    // the 42 cells, from Premiere to Premiere + 41.
    const int32_t Premiere = PremiereCellule();
    FDatesMarquees.clear();
    // The style offered as default takes its colours from FJeu, so a change of skin has to run
    // this again, as AppliquerSkinData does.
    TypeStyleDateMarquees Defaut;
    Defaut.FontCouleur = FJeu.CouleurFoncee;
    Defaut.CouleurBordure = FJeu.CouleurFoncee;
    Defaut.LargeurBordure = 1;
    FPersonnalisation->RemplirDatesMarquees(FDatesMarquees, Defaut, TDateTime(Premiere),
                                            TDateTime(Premiere + 41));
  }
  RafraichirEntete();
  update();
}

void TCvbsSkinMonthCalendar::SetDate(TDateTime ADate) {
  AppliquerDate(JourEntier(ADate));
}

void TCvbsSkinMonthCalendar::SetJoursInterdits(TbsDaysOfWeeks AJours) {
  // Keeps the seven weekday bits, Sunday being bit 0: 0x41 forbids Saturday and Sunday. The
  // selected date stays where it is.
  FRegles.JoursInterdits = AJours & 0x7F;
  update();
}

void TCvbsSkinMonthCalendar::SetFirstDayOfWeek(TbsDaysOfWeek AJour) {
  FPremierJour = AJour;
  update();
}

void TCvbsSkinMonthCalendar::SetBoldDays(bool AValeur) {
  FBoldDays = AValeur;
  update();
}

void TCvbsSkinMonthCalendar::SetPersonnalisation(
    std::shared_ptr<IPersonnalisationCalendrier> APersonnalisation) {
  FPersonnalisation = std::move(APersonnalisation);
  // Without a customisation AppliquerDate leaves the marks alone, so the old ones have to be
  // dropped here.
  if (!FPersonnalisation) FDatesMarquees.clear();
  AppliquerDate(FDate);
}

void TCvbsSkinMonthCalendar::InterdireDate(TDateTime ADate) {
  FRegles.InterdireDate(ADate);
  update();
}

void TCvbsSkinMonthCalendar::InterdirePeriode(TDateTime ADebut, TDateTime AFin) {
  FRegles.InterdirePeriode(ADebut, AFin);
  update();
}

void TCvbsSkinMonthCalendar::InterdireDates(const std::vector<TDateTime>& ADates) {
  for (TDateTime D : ADates) InterdireDate(D);
}

void TCvbsSkinMonthCalendar::InterdireJour(int32_t AJour) {
  FRegles.InterdireJour(AJour);
  update();
}

void TCvbsSkinMonthCalendar::SetDateMin(TDateTime ADate) {
  const int32_t Jour = JourEntier(ADate);
  if (Jour == FRegles.DateMin) return;
  FRegles.DateMin = Jour;
  // Day 0 means no bound. This runs while FInterne is still false, as RafraichirEntete would
  // otherwise return without updating the header.
  if (Jour != 0 && FDate < Jour) AppliquerDate(Jour);
  // The spinner's new bound may move its value: not a year change.
  FInterne = true;
  FSpinAnnee->setMinimum(Jour != 0 ? CivilDepuisJour(Jour).Annee : 0);
  FInterne = false;
  // Run even when the date did not move: it puts FDate's year back in the spinner and recomputes
  // the month list under the new bound.
  RafraichirEntete();
}

void TCvbsSkinMonthCalendar::SetDateMax(TDateTime ADate) {
  const int32_t Jour = JourEntier(ADate);
  if (Jour == FRegles.DateMax) return;
  FRegles.DateMax = Jour;
  if (Jour != 0 && FDate > Jour) AppliquerDate(Jour);
  FInterne = true;
  // Removing the bound gives the spinner back its full upper range.
  FSpinAnnee->setMaximum(Jour != 0 ? CivilDepuisJour(Jour).Annee : 9999);
  FInterne = false;
  RafraichirEntete();
}

void TCvbsSkinMonthCalendar::SetModeAffichageMois(TypeModeAffichageMois AMode) {
  if (AMode == FMode) return;
  FMode = AMode;
  Disposer();
  RafraichirEntete();
}

// In min-max mode the entries carry their year, so the list is wider and the spinner hidden. The
// list is sized first because the spinner's place follows from its width: 8 + 100 + 8 = 116 in the
// other modes.
void TCvbsSkinMonthCalendar::Disposer() {
  const bool MinMax = TReglesCalendrier::ModeMinMax(FMode, FRegles.DateMin, FRegles.DateMax);
  FEntete->setGeometry(1, 1, width() - 1, KHauteurEntete);
  FListeMois->resize(MinMax ? 150 : 100, FListeMois->height());
  FListeMois->move(8, (KHauteurEntete - FListeMois->height()) / 2);
  FSpinAnnee->move(FListeMois->x() + FListeMois->width() + 8,
                   (KHauteurEntete - FSpinAnnee->height()) / 2);
  FSpinAnnee->setVisible(!MinMax);
}

// FMoisListes and the box's entries run in parallel, and ChangementMois turns an index into a
// month through that match. The caller must hold FInterne, since clearing and filling the box
// changes its current index.
bool TCvbsSkinMonthCalendar::RemplirListeMois() {
  std::vector<int32_t> Mois = FRegles.MoisListes(FDate, FMode);
  if (Mois == FMoisListes && FListeMois->count() == static_cast<int>(Mois.size())) return false;
  FMoisListes = std::move(Mois);
  const bool MinMax = TReglesCalendrier::ModeMinMax(FMode, FRegles.DateMin, FRegles.DateMax);
  FListeMois->clear();
  for (int32_t Premier : FMoisListes) {
    const TJourCivil C = CivilDepuisJour(Premier);
    QString Nom = NomMoisLong(C.Mois);
    if (MinMax) Nom += QLatin1Char(' ') + QString::number(C.Annee);
    FListeMois->addItem(Nom);
  }
  return true;
}

void TCvbsSkinMonthCalendar::RafraichirEntete() {
  if (FInterne) return;
  // An empty QComboBox makes the first item added current. Without the flag, that signal would
  // move the date to the first month listed.
  FInterne = true;
  FSpinAnnee->setValue(CivilDepuisJour(FDate).Annee);
  const bool Rempli = RemplirListeMois();
  FListeMois->setCurrentIndex(IndiceMoisSelectionne(FMoisListes, FDate));
  FInterne = false;
  // Called once the flag is down, or it would return at once. If the entry selected is not FDate's
  // month, the date moves to it and AppliquerDate comes back through here. If they agree, nothing
  // happens.
  if (Rempli) ChangementMois();
  Disposer();
  update();
}

void TCvbsSkinMonthCalendar::ChangementMois() {
  if (FInterne) return;
  const int Indice = FListeMois->currentIndex();
  // The index is -1 when the box has no current entry.
  if (Indice < 0 || Indice >= static_cast<int>(FMoisListes.size())) return;
  const TJourCivil Cible = CivilDepuisJour(FMoisListes[static_cast<size_t>(Indice)]);
  const TJourCivil Courant = CivilDepuisJour(FDate);
  if (Cible.Annee == Courant.Annee && Cible.Mois == Courant.Mois) return;
  // Year and month differences are passed apart: from March 2024 to January 2025 they are +1 and
  // -2.
  AppliquerDate(DeplacerMois(FDate, Cible.Annee - Courant.Annee, Cible.Mois - Courant.Mois));
}

void TCvbsSkinMonthCalendar::ChangementAnnee() {
  if (FInterne) return;
  const int Valeur = FSpinAnnee->value();
  // Values under the minimum, such as 202, leave the date unchanged, and the spinner keeps showing
  // them until the header is next refreshed.
  if (Valeur < KAnneeMinSpin || Valeur > 9999) return;
  const int32_t Annee = CivilDepuisJour(FDate).Annee;
  if (Valeur != Annee) AppliquerDate(DeplacerMois(FDate, Valeur - Annee, 0));
}

void TCvbsSkinMonthCalendar::AppliquerSkinData(TCvbsSkinData* ASkinData) {
  FListeMois->SetSkinData(ASkinData);
  FSpinAnnee->SetSkinData(ASkinData);
  FJeu = ASkinData->SkinJeuxCouleurs();
  FEntete->SetColor(FJeu.CouleurFoncee);
  // Follows the skinning of the list and the spinner, whose heights it reads to centre them.
  Disposer();
  AppliquerDate(FDate);
}

// Integer divisions leave spare pixels at the right and bottom. At 200 x 150, cells are (200 - 4)
// / 7 = 28 wide and the names start at 38. With a font 15 high the line is at 54 and cells are
// (150 - 54 - 4) / 6 = 15 high.
TCvbsSkinMonthCalendar::TGeometrie TCvbsSkinMonthCalendar::Geometrie() const {
  TGeometrie G;
  G.Zone = rect();
  G.LargeurCellule = (G.Zone.width() - 4) / 7;
  G.YNoms = G.Zone.top() + KHauteurEntete + 1 + 8;
  QFont Police = font();
  G.YLigne = G.YNoms + QFontMetrics(Police).height() + 1;
  G.HauteurCellule = (G.Zone.top() + G.Zone.height() - G.YLigne - 4) / 6;
  return G;
}

int32_t TCvbsSkinMonthCalendar::PremiereCellule() const {
  return tessaron::PremiereCellule(FDate, FPremierJour);
}

std::optional<int32_t> TCvbsSkinMonthCalendar::DateSousPointeur(QPoint APoint) const {
  const TGeometrie G = Geometrie();
  const int32_t Premiere = PremiereCellule();
  // Bas is the row's bottom edge, excluded, as is each cell's right edge, so neighbours share no
  // pixel. At width 200, column 1 covers x 29 to 56 and x = 57 falls in column 2. CentreCellule
  // uses the same offsets, and the two must change together.
  int32_t Bas = G.YLigne + G.HauteurCellule + 3;
  for (int32_t Ligne = 0; Ligne < 6; ++Ligne, Bas += G.HauteurCellule) {
    for (int32_t Col = 0; Col < 7; ++Col) {
      const int32_t Gauche = G.Zone.left() + 1 + Col * G.LargeurCellule;
      if (APoint.x() >= Gauche && APoint.x() < Gauche + G.LargeurCellule &&
          APoint.y() >= Bas - G.HauteurCellule && APoint.y() < Bas) {
        return Premiere + Ligne * 7 + Col;
      }
    }
  }
  return std::nullopt;
}

std::optional<QPoint> TCvbsSkinMonthCalendar::CentreCellule(int32_t ADate) const {
  // Ninth day after the first: row 9 / 7 = 1, column 9 % 7 = 2, and at width 200 the centre's x is
  // 1 + 2 * 28 + 14 = 71.
  const int32_t Indice = ADate - PremiereCellule();
  if (Indice < 0 || Indice >= 42) return std::nullopt;
  const TGeometrie G = Geometrie();
  const int32_t Bas = G.YLigne + G.HauteurCellule + 3 + (Indice / 7) * G.HauteurCellule;
  return QPoint(G.Zone.left() + 1 + (Indice % 7) * G.LargeurCellule + G.LargeurCellule / 2,
                Bas - G.HauteurCellule / 2);
}

void TCvbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* AEvenement) {
  QWidget::mouseReleaseEvent(AEvenement);
  if (AEvenement->button() != Qt::LeftButton) return;
  const std::optional<int32_t> Jour = DateSousPointeur(AEvenement->position().toPoint());
  // A release outside the grid or on a forbidden day changes nothing and does not fire
  // OnNumberClick.
  if (!Jour || FRegles.EstDateInterdite(TDateTime(*Jour))) return;
  AppliquerDate(*Jour);
  // Fired after the change, so the handler reads the new date, and also when the day clicked was
  // already selected.
  if (OnNumberClick) OnNumberClick(*this);
}

void TCvbsSkinMonthCalendar::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  Disposer();
}

void TCvbsSkinMonthCalendar::showEvent(QShowEvent* AEvenement) {
  QWidget::showEvent(AEvenement);
  if (FListeMois->count() == 0) RafraichirEntete();
}

void TCvbsSkinMonthCalendar::paintEvent(QPaintEvent* AEvenement) {
  (void)AEvenement;
  InitialiserSkin();
  QPainter Peintre(this);
  Dessiner(Peintre);
}

void TCvbsSkinMonthCalendar::Dessiner(QPainter& APeintre) {
  const TGeometrie G = Geometrie();
  APeintre.fillRect(G.Zone, VersQColor(FJeu.CouleurLight));
  const QColor Foncee = VersQColor(FJeu.CouleurFoncee);
  QFont Police = font();
  for (int32_t Col = 0; Col < 7; ++Col) {
    // Weekdays run from Sunday = 0, so a week starting at 1 ends with (1 + 6) % 7 = 0. The same
    // number picks the bit in JoursInterdits.
    const int32_t Jour = (FPremierJour + Col) % 7;
    APeintre.setPen(((FRegles.JoursInterdits >> Jour) & 1u) ? VersQColor(FJeu.CouleurLegere)
                                                            : QColor(Qt::black));
    const QRect Colonne(G.Zone.left() + 1 + Col * G.LargeurCellule, G.YNoms, G.LargeurCellule,
                        QFontMetrics(Police).height());
    APeintre.drawText(Colonne, Qt::AlignHCenter | Qt::AlignTop, NomJourCourt(Jour));
  }
  APeintre.setPen(Foncee);
  APeintre.drawLine(G.Zone.left() + 1, G.YLigne, G.Zone.right() - 1, G.YLigne);
  const int32_t Premiere = PremiereCellule();
  const int32_t MoisCourant = CivilDepuisJour(FDate).Mois;
  const int32_t Aujourd = JourEntier(Aujourdhui());
  const QColor Surbrillance = palette().color(QPalette::Highlight);
  for (int32_t I = 0; I < 42; ++I) {
    const int32_t Jour = Premiere + I;
    // Dereferenced without a test because the loop stays within the 42 days CentreCellule accepts.
    const QPoint C = *CentreCellule(Jour);
    const bool Interdit = FRegles.EstDateInterdite(TDateTime(Jour));
    const auto Marque = FDatesMarquees.find(Jour);
    const bool EstMarque = Marque != FDatesMarquees.end();
    if (EstMarque && !Interdit) {
      APeintre.setPen(
          QPen(VersQColor(Marque->second.CouleurBordure), Marque->second.LargeurBordure));
      APeintre.setBrush(Qt::NoBrush);
      APeintre.drawRect(QRect(QPoint(C.x() - 10, C.y() - 10), QPoint(C.x() + 10, C.y() + 10)));
    }
    QFont PoliceJour = Police;
    PoliceJour.setBold(FBoldDays);
    QColor Couleur = Foncee;
    // The first case that matches decides: selected, forbidden, marked, then outside the month. A
    // selected day that is forbidden is drawn as forbidden, without highlight.
    if (Jour == FDate && !Interdit) {
      Couleur = Qt::white;
      // As soon as the map holds one marked date, the selection is a plain 19 x 19 square, which
      // fits inside the frame a mark draws 10 pixels from the centre.
      if (!FDatesMarquees.empty()) {
        APeintre.fillRect(QRect(QPoint(C.x() - 9, C.y() - 9), QPoint(C.x() + 9, C.y() + 9)),
                          Surbrillance);
      } else {
        const QRegion Boucle =
            BoucleCalendrier(C.x(), C.y(), G.LargeurCellule, G.HauteurCellule, true);
        for (const QRect& R : Boucle) APeintre.fillRect(R, Surbrillance);
        // The loop's inside, its bounding box less the loop's outer rows.
        APeintre.fillRect(QRect(QPoint(C.x() - 12, C.y() - 4), QPoint(C.x() + 11, C.y() + 4)),
                          Surbrillance);
      }
    } else if (Interdit) {
      Couleur = VersQColor(FJeu.CouleurClaire);
      PoliceJour.setItalic(true);
    } else if (EstMarque) {
      Couleur = VersQColor(Marque->second.FontCouleur);
      // The mark's style replaces BoldDays: a mark without fsBold shows in normal weight even when
      // BoldDays is on.
      PoliceJour.setBold(Marque->second.FontStyles.Contient(fsBold));
      PoliceJour.setItalic(Marque->second.FontStyles.Contient(fsItalic));
      PoliceJour.setUnderline(Marque->second.FontStyles.Contient(fsUnderline));
      PoliceJour.setStrikeOut(Marque->second.FontStyles.Contient(fsStrikeOut));
    } else if (CivilDepuisJour(Jour).Mois != MoisCourant) {
      Couleur = VersQColor(FJeu.CouleurMoyen2);
      PoliceJour.setItalic(true);
    }
    APeintre.setFont(PoliceJour);
    APeintre.setPen(Couleur);
    APeintre.drawText(QRect(C.x() - 15, C.y() - 10, 30, 20), Qt::AlignCenter,
                      QString::number(CivilDepuisJour(Jour).Jour));
    // Drawn last and whatever the case above, so today's loop lies over the selection's fill when
    // both fall on the same day.
    if (Jour == Aujourd) {
      const QRegion Boucle =
          BoucleCalendrier(C.x(), C.y(), G.LargeurCellule, G.HauteurCellule, false);
      for (const QRect& R : Boucle) APeintre.fillRect(R, Foncee);
    }
  }
}

}  // namespace tessaron
