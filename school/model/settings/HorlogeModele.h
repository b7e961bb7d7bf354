// The school model's clock: today's date and the current local time that the
// parameter sets' defaults read; the real clock unless a test set another
// source, restored by destroying its guard.
#pragma once

#include <functional>

#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

TDateTime AujourdhuiModele();
class TSourceAujourdhuiModele {
 public:
  explicit TSourceAujourdhuiModele(std::function<TDateTime()> ASource);
  ~TSourceAujourdhuiModele();
  TSourceAujourdhuiModele(const TSourceAujourdhuiModele&) = delete;
  TSourceAujourdhuiModele& operator=(const TSourceAujourdhuiModele&) = delete;

 private:
  std::function<TDateTime()> FAncienne;
};

// Today's date of the model (its source included) with the real time of day.
TDateTime HeureCouranteModele();
class TSourceHeureCouranteModele {
 public:
  explicit TSourceHeureCouranteModele(std::function<TDateTime()> ASource);
  ~TSourceHeureCouranteModele();
  TSourceHeureCouranteModele(const TSourceHeureCouranteModele&) = delete;
  TSourceHeureCouranteModele& operator=(const TSourceHeureCouranteModele&) = delete;

 private:
  std::function<TDateTime()> FAncienne;
};

}  // namespace tessaron
