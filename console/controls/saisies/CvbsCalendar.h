// TCvbsSkinMonthCalendar: the skinned month calendar. A rounded header holds
// the month list and the year spinner over a 6 x 7 grid of days; forbidden
// dates (bounds, weekdays, listed days) cannot be chosen, marked dates take
// the styles a customisation object supplies, today is ringed by a loop and
// the selected day sits on a filled one.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/saisies/I_PersonnalisationCalendrier.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {

class TCvPanelArrondi;
class TCvbsSkinComboBox;
class TCvbsSkinSpinEdit;

// Today as a serial TDateTime, read from the wall clock in use.
TDateTime Aujourdhui();

class TCvbsSkinMonthCalendar : public QWidget, public TMembreSkinne, public IGestionCalendrier {
 public:
  using TNotification = std::function<void(TCvbsSkinMonthCalendar& Sender)>;

  // 200 x 150, today, Monday weeks, no bound, no forbidden day.
  explicit TCvbsSkinMonthCalendar(QWidget* AParent = nullptr);
  ~TCvbsSkinMonthCalendar() override;

  TDateTime Date() const { return TDateTime(FDate); }
  // Clamped to the bounds; refills the marked dates.
  void SetDate(TDateTime ADate);
  TDateTime DateMin() const { return TDateTime(FRegles.DateMin); }
  TDateTime DateMax() const { return TDateTime(FRegles.DateMax); }
  TbsDaysOfWeeks JoursInterdits() const { return FRegles.JoursInterdits; }
  void SetJoursInterdits(TbsDaysOfWeeks AJours);
  TypeModeAffichageMois ModeAffichageMois() const { return FMode; }
  TbsDaysOfWeek FirstDayOfWeek() const { return FPremierJour; }
  void SetFirstDayOfWeek(TbsDaysOfWeek AJour);
  bool BoldDays() const { return FBoldDays; }
  void SetBoldDays(bool AValeur);
  bool TodayDefault() const { return FTodayDefault; }
  void SetTodayDefault(bool AValeur) { FTodayDefault = AValeur; }
  // When TodayDefault: the date becomes today.
  void Loaded();
  TNotification OnNumberClick;

  // At most one; none at creation.
  void SetPersonnalisation(std::shared_ptr<IPersonnalisationCalendrier> APersonnalisation);
  const TDatesMarquees& DatesMarquees() const { return FDatesMarquees; }

  void InterdireDate(TDateTime ADate) override;
  void InterdirePeriode(TDateTime ADebut, TDateTime AFin) override;
  void InterdireDates(const std::vector<TDateTime>& ADates) override;
  void SetDateMin(TDateTime ADate) override;
  void SetDateMax(TDateTime ADate) override;
  void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
  void InterdireJour(int32_t AJour) override;
  bool EstDateInterdite(TDateTime ADate) const { return FRegles.EstDateInterdite(ADate); }
  const TReglesCalendrier& Regles() const { return FRegles; }

  // The first grid cell's day; the grid shows it and the 41 following.
  int32_t PremiereCellule() const;
  // The day under APoint (client coordinates), none outside the grid.
  std::optional<int32_t> DateSousPointeur(QPoint APoint) const;
  // The centre of the cell of ADate when shown.
  std::optional<QPoint> CentreCellule(int32_t ADate) const;

  TCvPanelArrondi& Entete() const { return *FEntete; }
  TCvbsSkinComboBox& ListeMois() const { return *FListeMois; }
  TCvbsSkinSpinEdit& SpinAnnee() const { return *FSpinAnnee; }
  const std::vector<int32_t>& MoisListes() const { return FMoisListes; }

 protected:
  void AppliquerSkinData(TCvbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  TJeuxCouleurs FJeu;

 private:
  struct TGeometrie {
    QRect Zone;
    int32_t YNoms = 0;
    int32_t YLigne = 0;
    int32_t LargeurCellule = 0;
    int32_t HauteurCellule = 0;
  };
  TGeometrie Geometrie() const;
  void Disposer();
  void RafraichirEntete();
  // True when the list changed.
  bool RemplirListeMois();
  void ChangementMois();
  void ChangementAnnee();
  void AppliquerDate(int32_t ADate);
  void Dessiner(QPainter& APeintre);

  TCvPanelArrondi* FEntete;
  TCvbsSkinComboBox* FListeMois;
  TCvbsSkinSpinEdit* FSpinAnnee;
  TReglesCalendrier FRegles;
  TypeModeAffichageMois FMode = MAM_AnneeCivile;
  TbsDaysOfWeek FPremierJour = Mon;
  bool FBoldDays = false;
  bool FTodayDefault = true;
  bool FInterne = false;
  int32_t FDate = 0;
  TDatesMarquees FDatesMarquees;
  std::vector<int32_t> FMoisListes;
  std::shared_ptr<IPersonnalisationCalendrier> FPersonnalisation;
};

// The hand-drawn loop around (A, B), bounded by the cell; the selected
// loop or today's.
QRegion BoucleCalendrier(int32_t A, int32_t B, int32_t ALargeurCellule, int32_t AHauteurCellule,
                         bool ASelection);

}  // namespace tessaron
