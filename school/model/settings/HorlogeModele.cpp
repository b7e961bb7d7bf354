/*
 * Answers the model's date and time from two replaceable function slots, falling back to the local
 * clock when a slot is empty. Each guard swaps its source into a slot on construction and puts the
 * previous one back on destruction, so nested guards must end in the reverse order of their
 * creation. The date slot also feeds the current time, unless the time slot is set, which then
 * decides alone.
 */
#include "school/model/settings/HorlogeModele.h"

#include <ctime>
#include <utility>

#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"

namespace tessaron {

namespace {

std::tm MaintenantLocalHorloge() {
  const std::time_t t = SecondesMurales();
  std::tm LTm{};
  localtime_r(&t, &LTm);
  return LTm;
}

std::function<TDateTime()>& SourceAujourdhuiHorloge() {
  static std::function<TDateTime()> LSource;
  return LSource;
}

std::function<TDateTime()>& SourceHeureCouranteHorloge() {
  static std::function<TDateTime()> LSource;
  return LSource;
}

}  // namespace

TDateTime AujourdhuiModele() {
  if (const auto& s = SourceAujourdhuiHorloge()) return s();
  const std::tm LTm = MaintenantLocalHorloge();
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  return EncoderDate(LTm.tm_year + 1900, LTm.tm_mon + 1, LTm.tm_mday);
}

TSourceAujourdhuiModele::TSourceAujourdhuiModele(std::function<TDateTime()> ASource)
    : FAncienne(std::exchange(SourceAujourdhuiHorloge(), std::move(ASource))) {}

TSourceAujourdhuiModele::~TSourceAujourdhuiModele() {
  SourceAujourdhuiHorloge() = std::move(FAncienne);
}

TDateTime HeureCouranteModele() {
  if (const auto& s = SourceHeureCouranteHorloge()) return s();
  // One read of the clock for both the date and the time of day: two reads
  // on either side of midnight would give a day's date with the next day's
  // time.
  const std::tm LTm = MaintenantLocalHorloge();
  const double LDate = SourceAujourdhuiHorloge()
                           ? AujourdhuiModele().Valeur
                           : EncoderDate(LTm.tm_year + 1900, LTm.tm_mon + 1, LTm.tm_mday);
  // Seconds since midnight over 86400 give the day fraction: 18:00:00 gives 64800 / 86400 = 0.75.
  return TDateTime(LDate + (LTm.tm_hour * 3600.0 + LTm.tm_min * 60.0 + LTm.tm_sec) / 86400.0);
}

TSourceHeureCouranteModele::TSourceHeureCouranteModele(std::function<TDateTime()> ASource)
    : FAncienne(std::exchange(SourceHeureCouranteHorloge(), std::move(ASource))) {}

TSourceHeureCouranteModele::~TSourceHeureCouranteModele() {
  SourceHeureCouranteHorloge() = std::move(FAncienne);
}

}  // namespace tessaron
