// TCvbsSkinPopupMonthCalendar, the month calendar dropped down from the date
// edit, and TCvbsSkinDateEdit, the skinned date edit whose typed text is
// checked against the calendar's rules.
#pragma once

#include <QValidator>
#include <memory>

#include "console/controls/saisies/CvbsCalendar.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"

class QToolButton;

namespace tessaron {

// A pop-up window (a click outside closes it), rounded bottom-left,
// top-right and bottom-right with a 1-pixel border in the dark tint.
class TCvbsSkinPopupMonthCalendar : public TCvbsSkinMonthCalendar {
 public:
  explicit TCvbsSkinPopupMonthCalendar(QWidget* AParent = nullptr);
  ~TCvbsSkinPopupMonthCalendar() override;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
};

class TCvbsSkinDateEdit : public TCvbsSkinEdit, public IGestionCalendrier {
 public:
  explicit TCvbsSkinDateEdit(QWidget* AParent = nullptr);
  ~TCvbsSkinDateEdit() override;

  // The shown date, 0 while the text is not a whole date.
  TDateTime Date() const;
  void SetDate(TDateTime ADate);
  TDateTime MinDate() const { return TDateTime(FMin); }
  TDateTime MaxDate() const { return TDateTime(FMax); }
  void SetMinDate(TDateTime ADate);
  void SetMaxDate(TDateTime ADate);
  TbsDaysOfWeeks JoursInterdits() const { return FJoursInterdits; }
  void SetJoursInterdits(TbsDaysOfWeeks AJours);
  bool EstDateInterdite(TDateTime ADate) const;
  // The platform's question: is this typed text acceptable?
  bool TexteAcceptable(const QString& ATexte) const;

  void InterdireDate(TDateTime ADate) override;
  void InterdirePeriode(TDateTime ADebut, TDateTime AFin) override;
  void InterdireDates(const std::vector<TDateTime>& ADates) override;
  void SetDateMin(TDateTime ADate) override { SetMinDate(ADate); }
  void SetDateMax(TDateTime ADate) override { SetMaxDate(ADate); }
  void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
  void InterdireJour(int32_t AJour) override;

  TCvbsSkinPopupMonthCalendar& Calendrier() const { return *FCalendrier; }
  // Drops the calendar down under the edit, on the shown date.
  void DeroulerCalendrier();

 protected:
  void changeEvent(QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  class TValidateur;
  std::unique_ptr<TValidateur> FValidateur;
  std::unique_ptr<TCvbsSkinPopupMonthCalendar> FCalendrier;
  QToolButton* FBouton;
  int32_t FMin = 0;
  int32_t FMax = 0;
  TbsDaysOfWeeks FJoursInterdits = 0;
};

}  // namespace tessaron
