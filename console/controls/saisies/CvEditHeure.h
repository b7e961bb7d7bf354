// The console's time-of-day input (scheduled tasks, automatic exports, the
// in-place time fields of Saisies.h): a masked skinned edit, hours,
// separator, minutes, typed digits overwriting in place. Impossible hours
// and minutes are refused as typed; an hour that would start with 3 to 9 or
// reach 24 to 29 becomes 23. Main thread only.
#pragma once

#include <cstdint>

#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/FormatDate.h"

namespace tessaron {

class TCvEditHeure : public TCvbsSkinMaskEdit {
 public:
  // The separator is the process's time separator.
  explicit TCvEditHeure(QWidget* AParent = nullptr);
  ~TCvEditHeure() override;

  char16_t Separateur() const { return FSeparateur; }
  // Also sets the mask: an optional hour digit, a required one, the
  // separator, two minute digits; a blank shows as a space.
  void SetSeparateur(char16_t ASeparateur);
  // Shows AHeure (a fraction of a day; the date part is ignored) as
  // hh, separator, nn.
  void SetHeure(double AHeure);
  // Hours and minutes read from the shown text, a blank as 0. Raises
  // EConvertError when the text holds anything else.
  void LireHeureMinute(int32_t& AHeures, int32_t& AMinutes) const;
  // (hours × 60 + minutes) / 1440; the text is rewritten from it first.
  double GetHeure();
  static bool EstHeureValide(int32_t AHeures, int32_t AMinutes);

 protected:
  bool event(QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;

 private:
  // The key filter: false when the key is cancelled (the key handled here).
  bool FiltrerTouche(QKeyEvent& AEvenement);

  TParametresDate FParametres;
  char16_t FSeparateur;
};

}  // namespace tessaron
