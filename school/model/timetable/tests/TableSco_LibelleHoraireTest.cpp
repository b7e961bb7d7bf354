// The place times table: times taken from an earlier place, the start and
// end texts of places, the arrays by place, and the times typed by users.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "school/model/timetable/tests/BaseGrilleEtablissementsEssai.h"
#include "valeurs/CustomTime.h"

namespace tessaron {

namespace table_sco_libelle_horaire_test {

using namespace base_grille_etablissements_essai;

TDateTime H(uint16_t AHeures, uint16_t AMinutes = 0) {
  return TCustomTime::EncoderHeures(AHeures, AMinutes);
}

// Times compared to the minute.
int32_t Minutes(TDateTime AHoraire) {
  return static_cast<int32_t>(std::lround(AHoraire.Valeur * 1440));
}

class LibelleHoraireTest : public ::testing::Test {
 protected:
  TBaseGrilleEtablissementsEssaiPossedee Base;
  TXiLibelleHoraire* Libelles = Base->LibellesHoraires;
};

TEST_F(LibelleHoraireTest, UneHeureManquanteSeDeduitDUnePlaceAnterieure) {
  // Starts: 0 at 08:00, 1 and 2 without time, 3 absent, 4 and 5 without
  // time, 6 at 11:00, 7 without time. Ends: 0 without time, 1 without time.
  LibelleHoraireEssai(Libelles, 0, H_Debut, H(8));
  LibelleHoraireEssai(Libelles, 1, H_Debut, 0);
  LibelleHoraireEssai(Libelles, 2, H_Debut, 0);
  LibelleHoraireEssai(Libelles, 4, H_Debut, 0);
  LibelleHoraireEssai(Libelles, 5, H_Debut, 0);
  LibelleHoraireEssai(Libelles, 6, H_Debut, H(11));
  LibelleHoraireEssai(Libelles, 7, H_Debut, 0);
  LibelleHoraireEssai(Libelles, 0, H_Fin, 0);
  LibelleHoraireEssai(Libelles, 1, H_Fin, 0);
  struct TCas {
    TypePositionPlage Position;
    uint32_t Place;
    int32_t Minutes;
  };
  const TCas LCas[] = {
      {H_Debut, 0, 8 * 60},  {H_Debut, 1, 8 * 60 + 30},
      {H_Debut, 2, 9 * 60},  {H_Debut, 3, 0},
      {H_Debut, 4, 0},       {H_Debut, 5, 0},
      {H_Debut, 6, 11 * 60}, {H_Debut, 7, 11 * 60 + 30},
      {H_Debut, 20, 0},      {H_Fin, 0, 0},
      {H_Fin, 1, 0},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Minutes(Libelles->GetHeureEx(c.Position, c.Place)), c.Minutes)
        << c.Position << " " << c.Place;
  UString t;
  Libelles->GetStrHeureEx(H_Debut, 2, t);
  EXPECT_EQ(t, u"09:00");
  Libelles->GetStrHeureEx(H_Debut, 3, t);
  EXPECT_EQ(t, u"00:00");
  EXPECT_EQ(Minutes(Libelles->GetHeure(H_Debut, 2)), 0);
}

TEST_F(LibelleHoraireTest, LesTextesDeDebutEtDeFinDesPlaces) {
  const uint32_t LDernier = Base->Grille->GetPlacesParJour() - 1;
  ASSERT_EQ(LDernier, 15u);
  LibelleHoraireEssai(Libelles, 0, H_Debut, H(8), u"8h00");
  LibelleHoraireEssai(Libelles, 0, H_Fin, H(8, 30), u"8h30");
  LibelleHoraireEssai(Libelles, 1, H_Debut, H(8, 35), u"8h35");
  LibelleHoraireEssai(Libelles, LDernier, H_Debut, H(15, 30), u"15h30");
  LibelleHoraireEssai(Libelles, LDernier, H_Fin, H(16), u"16h00");
  struct TCas {
    uint32_t Place;
    const char16_t* Debut;
    const char16_t* Fin;
  };
  const TCas LCas[] = {
      {0, u"8h00", u"8h35"},               // the end of a place is the next start
      {1, u"8h35", u""},                   // no start for place 2
      {LDernier, u"15h30", u"16h00"},      // the last place ends by itself
      {LDernier + 1, u"16h00", u"16h00"},  // the end of the day
  };
  for (const TCas& c : LCas) {
    UString d, f;
    Libelles->StrHeureDebutPlace(c.Place, d);
    Libelles->StrHeureFinPlace(c.Place, f);
    EXPECT_EQ(d, c.Debut) << c.Place;
    EXPECT_EQ(f, c.Fin) << c.Place;
  }
  std::vector<TypeLibelleHoraire> LDebuts, LFins;
  Libelles->TableauxHoraires(LDebuts, LFins);
  ASSERT_EQ(LDebuts.size(), 17u);
  ASSERT_EQ(LFins.size(), 17u);
  EXPECT_EQ(LDebuts[1].StrHoraire, u"8h35");
  EXPECT_EQ(LDebuts[LDernier].StrHoraire, u"15h30");
  EXPECT_EQ(LFins[LDernier].StrHoraire, u"16h00");
  EXPECT_EQ(LFins[1].Ident, 0u);
  EXPECT_EQ(LDebuts[2].StrHoraire, u"");
  TypeLibelleHoraire r;
  r.StrHoraire = u"x";
  EXPECT_FALSE(Libelles->LireLibelleHoraire(2, H_Debut, r));
  EXPECT_EQ(r.StrHoraire, u"");
  EXPECT_TRUE(Libelles->LireLibelleHoraire(1, H_Debut, r));
  EXPECT_EQ(r.StrHoraire, u"8h35");
}

TEST(LibelleHoraire, UnHoraireSaisi) {
  struct TCas {
    const char16_t* Texte;
    int32_t Minutes;
  };
  const TCas LCas[] = {
      {u"8h30", 8 * 60 + 30},
      {u"9h", 9 * 60},
      {u"9", 9 * 60},
      {u"10h", 10 * 60},
      {u" 8 h 05 ", 8 * 60 + 5},
      {u"+7h15", 7 * 60 + 15},
      {u"24", 1440},  // past 23 hours: one whole day
      {u"", 0},
      {u"midi", 0},
      {u"h", 0},
      {u"h30", 0},
      {u"9h ", 0},  // a minutes part of blanks cannot be read
      {u"8h3x", 0},
      {u"8h30h", 0},
      {u"-1h", 0},
      {u"65536", 0},
      {u"99999999999999999999h", 0},
      {u"\uFF18h30", 0},  // full-width digit
      {u"8\u00A0h", 0},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Minutes(TXiLibelleHoraire::HoraireDeTexte(c.Texte)), c.Minutes) << VersUtf8(c.Texte);
}

TEST(LibelleHoraire, LeTexteDUnHoraire) {
  struct TCas {
    double Horaire;
    const char16_t* Texte;
  };
  const TCas LCas[] = {
      {static_cast<double>(H(8, 5)), u"08:05"},
      {static_cast<double>(H(23, 59)), u"23:59"},
      {0, u"00:00"},
      {45000 + static_cast<double>(H(14, 30)), u"14:30"},  // the date part is left out
      {std::numeric_limits<double>::quiet_NaN(), u"00:00"},
      {std::numeric_limits<double>::infinity(), u"00:00"},
  };
  for (const TCas& c : LCas) {
    UString t;
    TXiLibelleHoraire::TexteDeHoraire(c.Horaire, t);
    EXPECT_EQ(t, c.Texte) << c.Horaire;
  }
}

}  // namespace table_sco_libelle_horaire_test

}  // namespace tessaron
