// The clock of the message loops: the real one's waits, and the clock in use.
#include <gtest/gtest.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

#include "essais/HorlogeEssai.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

TEST(HorlogeReelle, AttendreFinitAuDescripteurLisibleOuALEcheance) {
  THorlogeReelle& h = HorlogeReelle();
  const int LEvenement = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  ASSERT_GE(LEvenement, 0);
  // A deadline already passed: at once.
  EXPECT_TRUE(h.Attendre(LEvenement, h.Maintenant()));
  // A readable descriptor: at once, without a deadline.
  const uint64_t LUn = 1;
  ASSERT_EQ(::write(LEvenement, &LUn, sizeof LUn), static_cast<ssize_t>(sizeof LUn));
  EXPECT_TRUE(h.Attendre(LEvenement, KInstantJamais));
  uint64_t LValeur = 0;
  ASSERT_EQ(::read(LEvenement, &LValeur, sizeof LValeur), static_cast<ssize_t>(sizeof LValeur));
  // Nothing to read: only once the deadline is reached.
  const TInstant LEcheance = h.Maintenant() + 2ms;
  EXPECT_TRUE(h.Attendre(LEvenement, LEcheance));
  EXPECT_GE(h.Maintenant(), LEcheance);
  ::close(LEvenement);
}

TEST(HorlogeCourante, UneSubstitutionValantLeTempsDeSaVieEtLesBouclesGardentLaLeur) {
  EXPECT_EQ(&HorlogeCourante(), &HorlogeReelle());
  essai::THorlogeEssai LExterieure, LInterieure;
  {
    TSubstitutionHorloge LSubstitution(LExterieure);
    TBoucleMessages LBoucle;
    {
      TSubstitutionHorloge LAutre(LInterieure);
      EXPECT_EQ(&HorlogeCourante(), &LInterieure);
      EXPECT_EQ(&LBoucle.GetHorloge(), &LExterieure);
    }
    EXPECT_EQ(&HorlogeCourante(), &LExterieure);
  }
  EXPECT_EQ(&HorlogeCourante(), &HorlogeReelle());
}

TEST(HorlogeCourante, LaBouclePrincipaleParDefautResteSurLHorlogeReelle) {
  // No loop of the main thread is alive: Principale is the process-wide one,
  // which outlives any test clock.
  essai::THorlogeEssai LHorloge;
  TSubstitutionHorloge LSubstitution(LHorloge);
  EXPECT_EQ(&TBoucleMessages::Principale().GetHorloge(), &HorlogeReelle());
}

}  // namespace
}  // namespace tessaron
