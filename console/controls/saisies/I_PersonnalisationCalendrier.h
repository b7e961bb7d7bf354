// What a month calendar needs from outside: the styles of marked dates and
// the object that fills them, and the date rules a calendar or a date edit
// takes.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "console/controls/modeles/CalendrierRegles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

// How one marked date is drawn.
struct TypeStyleDateMarquees {
  TFontStyles FontStyles;
  TColor FontCouleur = 0;
  TColor CouleurBordure = 0;
  uint16_t LargeurBordure = 0;
};

// Marked dates by whole serial day.
using TDatesMarquees = std::map<int32_t, TypeStyleDateMarquees>;

class IPersonnalisationCalendrier {
 public:
  virtual ~IPersonnalisationCalendrier() = default;
  // Fills ADates for the days APremiere to ADerniere shown.
  virtual void RemplirDatesMarquees(TDatesMarquees& ADates,
                                    const TypeStyleDateMarquees& AStyleDefaut, TDateTime APremiere,
                                    TDateTime ADerniere) = 0;
};

class IGestionCalendrier {
 public:
  virtual ~IGestionCalendrier() = default;
  virtual void InterdireDate(TDateTime ADate) = 0;
  virtual void InterdirePeriode(TDateTime ADebut, TDateTime AFin) = 0;
  virtual void InterdireDates(const std::vector<TDateTime>& ADates) = 0;
  virtual void SetDateMin(TDateTime ADate) = 0;
  virtual void SetDateMax(TDateTime ADate) = 0;
  virtual void SetModeAffichageMois(TypeModeAffichageMois AMode) = 0;
  virtual void InterdireJour(int32_t AJour) = 0;
};

}  // namespace tessaron
