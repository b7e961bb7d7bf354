// The wall clock: the instant in use in its two C forms, the substitution by
// a test's clock, and a reader of the calendar that takes it.
#include <gtest/gtest.h>

#include <chrono>

#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"

namespace tessaron {
namespace horloge_murale_test {

using namespace std::chrono;

class THorlogeMuraleFixe : public IHorlogeMurale {
 public:
  explicit THorlogeMuraleFixe(TInstantMural AInstant) : FInstant(AInstant) {}
  TInstantMural Maintenant() override { return FInstant; }

 private:
  TInstantMural FInstant;
};

TInstantMural Instant(sys_days AJour, nanoseconds ADansLeJour) {
  return TInstantMural(AJour) + ADansLeJour;
}

TEST(HorlogeMurale, LesFormesCDeLInstantEnPlace) {
  struct TCas {
    const char* Nom;
    TInstantMural Instant;
    time_t Secondes;
    long Nanosecondes;
  };
  const TCas LCas[] = {
      {"the epoch", TInstantMural{}, 0, 0},
      {"a whole second", Instant(sys_days{2031y / June / 15}, 12h), 1939291200, 0},
      {"just before the next second", Instant(sys_days{2031y / June / 15}, 12h + 999'999'999ns),
       1939291200, 999'999'999},
      {"a millisecond past", Instant(sys_days{2000y / January / 1}, 1ms), 946684800, 1'000'000},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    THorlogeMuraleFixe LHorloge(c.Instant);
    TSubstitutionHorlogeMurale LSubstitution(LHorloge);
    EXPECT_EQ(SecondesMurales(), c.Secondes);
    const timespec t = InstantMural();
    EXPECT_EQ(t.tv_sec, c.Secondes);
    EXPECT_EQ(t.tv_nsec, c.Nanosecondes);
  }
}

TEST(HorlogeMurale, UneSubstitutionVautLeTempsDeSaVieEtSImbrique) {
  IHorlogeMurale* LReelle = &HorlogeMurale();
  THorlogeMuraleFixe LExterieure(TInstantMural(sys_days{2031y / June / 15}));
  THorlogeMuraleFixe LInterieure(TInstantMural(sys_days{1999y / March / 2}));
  {
    TSubstitutionHorlogeMurale LPremiere(LExterieure);
    {
      TSubstitutionHorlogeMurale LSeconde(LInterieure);
      EXPECT_EQ(&HorlogeMurale(), &LInterieure);
    }
    EXPECT_EQ(&HorlogeMurale(), &LExterieure);
  }
  EXPECT_EQ(&HorlogeMurale(), LReelle);
  // The real clock: the system's calendar time.
  const auto LAvant = system_clock::now();
  const TInstantMural LLue = HorlogeMurale().Maintenant();
  EXPECT_LE(LAvant, LLue);
  EXPECT_LE(LLue, system_clock::now());
}

TEST(HorlogeMurale, UneDateSansAnneePrendLAnneeDeLHorlogeEnPlace) {
  // Mid-June at noon UTC: the same year in every time zone.
  THorlogeMuraleFixe LHorloge(Instant(sys_days{2031y / June / 15}, 12h));
  TSubstitutionHorlogeMurale LSubstitution(LHorloge);
  double r = 0;
  ASSERT_TRUE(LireDateCourte(u"03/02", r, TParametresDate{}));
  EXPECT_EQ(r, EncoderDate(2031, 2, 3));
}

}  // namespace horloge_murale_test
}  // namespace tessaron
