/*
 * Checks that the model's current time is a day number plus a fraction of a day. A scripted clock
 * is put in place through a scoped substitution, then the model functions are called and read it.
 * The date comes from that clock unless a source for today is in scope.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {
namespace {

// Local instants, one per read, the last one repeated.
class THorlogeSuite : public IHorlogeMurale {
 public:
  explicit THorlogeSuite(std::vector<std::tm> ALocaux) {
    for (std::tm t : ALocaux) {
      // With -1, mktime works out whether summer time applies; the 0 left by Local would claim
      // standard time and could shift a summer instant.
      t.tm_isdst = -1;
      FInstants.push_back(std::chrono::system_clock::from_time_t(std::mktime(&t)));
    }
  }
  TInstantMural Maintenant() override {
    // Needs at least one instant, as size() - 1 wraps around on an empty list.
    const TInstantMural t = FInstants[FLus < FInstants.size() ? FLus : FInstants.size() - 1];
    ++FLus;
    return t;
  }
  size_t FLus = 0;

 private:
  std::vector<TInstantMural> FInstants;
};

std::tm Local(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde) {
  std::tm t{};
  t.tm_year = AAnnee - 1900;
  t.tm_mon = AMois - 1;
  t.tm_mday = AJour;
  t.tm_hour = AHeure;
  t.tm_min = AMinute;
  t.tm_sec = ASeconde;
  return t;
}

TEST(HorlogeModele, LaDateEtLHeureDUnMemeInstantAMinuit) {
  // The clock passes midnight between two reads: the current time is the
  // first read's, its date and time of day together.
  THorlogeSuite h({Local(2025, 3, 9, 23, 59, 59), Local(2025, 3, 10, 0, 0, 0)});
  TSubstitutionHorlogeMurale s(h);
  const double t = HeureCouranteModele().Valeur;
  EXPECT_DOUBLE_EQ(t, EncoderDate(2025, 3, 9) + 86399.0 / 86400.0);
  EXPECT_EQ(h.FLus, 1u);
}

TEST(HorlogeModele, LaDateDuModeleAvecLHeureDeLHorloge) {
  THorlogeSuite h({Local(2025, 3, 9, 10, 30, 0)});
  TSubstitutionHorlogeMurale s(h);
  TSourceAujourdhuiModele a([] { return TDateTime(EncoderDate(2024, 9, 2)); });
  // 10:30 is 10.5 hours, and the clock's own 9 March must not show.
  EXPECT_DOUBLE_EQ(HeureCouranteModele().Valeur, EncoderDate(2024, 9, 2) + 10.5 / 24.0);
  EXPECT_DOUBLE_EQ(AujourdhuiModele().Valeur, EncoderDate(2024, 9, 2));
}

}  // namespace
}  // namespace tessaron
