/*
 * Checks the profiling timer: its cumulated time, passage count and longest passage, the text it
 * traces, and the merging of a son's rows into its father. Time comes from a substituted clock
 * that moves only when a test advances it, so the durations are exact. The trace output is
 * redirected to Lignes for comparison.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "database/OptionsLibrairies.h"
#include "essais/HorlogeEssai.h"
#include "school/engine/ProfilCalcul.h"
#include "school/engine/UtilitaireTraceCalcul.h"

namespace tessaron {
namespace profil_calcul_test {

using std::chrono::milliseconds;
using Ligne = TProfilCalcul::TypeLigne;

// A test clock in place and the trace lines captured.
class ProfilEssai : public ::testing::Test {
 protected:
  ProfilEssai() {
    // The trace switch is global, so its value is kept here and put back by the destructor.
    FInterrupteur = OptionsLibrairies().trace.actif;
    OptionsLibrairies().trace.actif = true;
    TracesCalculateur().SortieDebogueur = [this](const UString& APiece) {
      Lignes.push_back(APiece);
    };
  }
  ~ProfilEssai() override {
    // Drops the output function, which captures this, before Lignes is destroyed.
    TracesCalculateur().Reinitialiser();
    OptionsLibrairies().trace.actif = FInterrupteur;
  }
  void Avancer(int64_t AMs) { Horloge.Avancer(milliseconds(AMs)); }

  // The clock must be declared before the substitution that refers to it, and so outlives it.
  essai::THorlogeEssai Horloge{milliseconds(1000)};
  TSubstitutionHorloge FSubstitution{Horloge};
  std::vector<UString> Lignes;

 private:
  bool FInterrupteur;
};

TEST(ProfilCalcul, StrTicks) {
  // Minutes appear from 60000 ms on and are not turned into hours: 3723004 ms is 62 minutes, 3
  // seconds and 4 ms. Seconds are padded to two digits only after minutes.
  const struct {
    uint32_t Ms;
    const char16_t* Texte;
  } cas[] = {{0, u"0s000"},         {999, u"0s999"},       {59999, u"59s999"},
             {60000, u"1mn00s000"}, {61005, u"1mn01s005"}, {3723004, u"62mn03s004"}};
  for (const auto& c : cas) EXPECT_EQ(TProfilCalcul::StrTicks(c.Ms), c.Texte) << c.Ms;
}

TEST_F(ProfilEssai, PassagesCumulesEtMaximum) {
  TProfilCalcul p(false, u"eval");
  p.Lancer();
  Avancer(30);
  // Stopper pauses without ending the passage, so the 20 ms that follow join these 30 in one
  // passage of 50.
  p.Stopper();
  p.Lancer();
  Avancer(20);
  p.ClorePassage();  // passage of 50
  p.Lancer();
  Avancer(10);
  p.ClorePassage();
  EXPECT_EQ(p.Lignes(), (std::vector<Ligne>{{60, 3, 50}}));  // the count starts at 1
  EXPECT_FALSE(p.EstInvalide());
  p.TracerProfil(u"> ");
  ASSERT_EQ(Lignes.size(), 1u);
  // The mean divides by the count shown: 60 ms / 3 = 20 ms.
  EXPECT_EQ(Lignes[0], u"> Profilage eval : total 0s060 nb 3 moy 0s020 max 0s050 ");
}

TEST_F(ProfilEssai, AppelsHorsOrdreCorrompent) {
  TProfilCalcul lance(true, u"deux fois");
  // The timer was already started by its constructor, so this second start marks it invalid.
  lance.Lancer();
  EXPECT_TRUE(lance.EstInvalide());
  TProfilCalcul stoppe(false, u"stop");
  stoppe.Stopper();
  EXPECT_TRUE(stoppe.EstInvalide());
  TProfilCalcul courant(true, u"courant");  // traced while running
  Avancer(5);
  courant.TracerProfil(u"");
  lance.TracerProfil(u"");
  EXPECT_EQ(Lignes, (std::vector<UString>{u"Profilage courant : total 0s005 ! corrompu !",
                                          u"Profilage deux fois : total 0s005 ! corrompu !"}));
}

TEST_F(ProfilEssai, CompteurQuiBoucleEntreLancerEtStopper) {
  // 20 ms before the 32-bit millisecond counter wraps, then 30 ms.
  Horloge.Avancer(milliseconds(0xFFFFFFFFll - 20) - Horloge.Maintenant());
  TProfilCalcul p(true, u"boucle");
  Avancer(30);
  ASSERT_LT(TProfilCalcul::Ticks(), 100u);
  // The start is 0xFFFFFFEB and the counter now reads 9, so the sum is 20 + 9 = 29.
  p.Stopper();
  // $FFFFFFFF - start + now: the wrap counts one millisecond short.
  EXPECT_EQ(p.Cumul(), 29u);
}

TEST_F(ProfilEssai, FilsFusionneDansSonPere) {
  TProfilCalcul pere(false, u"pere");
  {
    TProfilCalcul fils(true, &pere, 2);
    EXPECT_EQ(fils.Nom(), u"fils niveau 2 de pere");
    Avancer(7);
    fils.ClorePassage();
    {
      TProfilCalcul petit(false, &fils, 1);  // a second row for the son
      petit.Lancer();
      Avancer(4);
      petit.Stopper();
    }
    ASSERT_EQ(fils.Lignes().size(), 2u);
    fils.Lancer();  // destroyed running: stopped first
    Avancer(1);
  }
  // The son merges at its level: its row 0 goes to row 2 and the row it took from petit to row 3,
  // while row 1 is only filler. Row 2 totals 7 + 1 = 8 ms, and its maximum stays 7.
  EXPECT_EQ(pere.Lignes(), (std::vector<Ligne>{{0, 1, 0}, {0, 0, 0}, {8, 2, 7}, {4, 1, 4}}));
  pere.TracerProfil(u"#");
  // Rows are taken in pairs: for 2-3 the difference is 8 - 4 = 4 ms, divided by the count 2 of row
  // 2.
  pere.TracerProfilParDifferences();
  EXPECT_EQ(Lignes, (std::vector<UString>{
                        u"#Profilage pere :", u"# 0 : total 0s000", u"# 1 : total 0s000",
                        u"# 2 : total 0s008 nb 2 moy 0s004 max 0s007", u"# 3 : total 0s004",
                        u"Profilage différentiel pere :", u" 0-1 : diff 0s000 nb 1 moydiff 0s000",
                        u" 2-3 : diff 0s004 nb 2 moydiff 0s002"}));
}

}  // namespace profil_calcul_test
}  // namespace tessaron
