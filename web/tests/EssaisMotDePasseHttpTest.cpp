// The guesses of the supervisor's password per address: refused from the
// fourth wrong one for two minutes, journalled once a minute, forgotten by a
// right one; another address is never held back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "essais/HorlogeEssai.h"
#include "web/EssaisMotDePasseHttp.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

TEST(EssaisMotDePasseHttp, QuatriemeEchecRefuseLAdresseUnMoment) {
  essai::THorlogeEssai LHorloge(TInstant(1h));
  TSubstitutionHorloge LSubstitution(LHorloge);
  TEssaisMotDePasseHttp e;
  bool LJournal = false;
  for (int i = 1; i < TEssaisMotDePasseHttp::KEchecsAvantRefus; ++i) {
    EXPECT_FALSE(e.Refusee(u"10.0.0.1", LJournal)) << i;
    EXPECT_FALSE(e.Echec(u"10.0.0.1")) << i;
  }
  EXPECT_TRUE(e.Echec(u"10.0.0.1"));  // the fourth: refused, journalled by the caller
  EXPECT_TRUE(e.Refusee(u"10.0.0.1", LJournal));
  EXPECT_FALSE(LJournal);  // not again within the minute
  EXPECT_FALSE(e.Refusee(u"10.0.0.2", LJournal));
  LHorloge.Avancer(61s);
  EXPECT_TRUE(e.Refusee(u"10.0.0.1", LJournal));
  EXPECT_TRUE(LJournal);
  EXPECT_TRUE(e.Refusee(u"10.0.0.1", LJournal));
  EXPECT_FALSE(LJournal);

  // Two minutes on, heard again; one more failure refuses it at once.
  LHorloge.Avancer(60s);
  EXPECT_FALSE(e.Refusee(u"10.0.0.1", LJournal));
  EXPECT_TRUE(e.Echec(u"10.0.0.1"));
  LHorloge.Avancer(121s);
  EXPECT_FALSE(e.Refusee(u"10.0.0.1", LJournal));
  // A right password forgets the failures.
  e.Succes(u"10.0.0.1");
  for (int i = 1; i < TEssaisMotDePasseHttp::KEchecsAvantRefus; ++i)
    EXPECT_FALSE(e.Echec(u"10.0.0.1")) << i;
}

// The table is bounded: the least recently seen address goes first.
TEST(EssaisMotDePasseHttp, TableBornee) {
  essai::THorlogeEssai LHorloge(TInstant(1h));
  TSubstitutionHorloge LSubstitution(LHorloge);
  TEssaisMotDePasseHttp e;
  for (int i = 0; i < TEssaisMotDePasseHttp::KEchecsAvantRefus; ++i) e.Echec(u"10.0.0.1");
  for (size_t i = 0; i < TEssaisMotDePasseHttp::KAdressesMax; ++i) {
    LHorloge.Avancer(1ms);
    e.Echec(u"10.1." + U(std::to_string(i / 256)) + u"." + U(std::to_string(i % 256)));
  }
  bool LJournal = false;
  EXPECT_FALSE(e.Refusee(u"10.0.0.1", LJournal));
}

}  // namespace
}  // namespace tessaron
