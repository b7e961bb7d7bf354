// The duration tool: display modes, rounding to multiples with halves to
// even, the shortened hundredths, sums and sorts, and its place in the
// service locator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "valeurs/UtilitaireSco_Duree.h"
#include "valeurs/tests/DureesEssai.h"

namespace tessaron {
namespace outil_duree_test {

using essai::Minutes;

const double KNanOutil = std::numeric_limits<double>::quiet_NaN();

UString Texte(IOutilDuree& o, TypeDuree d) {
  UString s;
  o.DureeEnChaine(d, s);
  return s;
}

TEST(OutilDuree, ModesAffichage) {
  auto o = Nouveau<TOutilDuree>();
  EXPECT_EQ(Texte(*o, Minutes(90)), u"1h30");
  o->SetModeAffichage(MAD_HeuresEtCentiemes);
  EXPECT_EQ(Texte(*o, Minutes(90)), u"1,50");
  o->SetModeAffichage(MAD_Sequences);
  EXPECT_EQ(Texte(*o, Minutes(90)), u"");  // no sequence length yet
  o->SetDureeSequence(45);
  EXPECT_EQ(Texte(*o, Minutes(90)), u"2,00");
  UString s;
  o->DureeEnChaineHorsSequences(Minutes(90), s);
  EXPECT_EQ(s, u"1h30");
  TypeDuree d;
  EXPECT_FALSE(o->ChaineEnDureeHorsSequences(u"2h15", d));
  EXPECT_EQ(d, Minutes(135));
  EXPECT_FALSE(o->ChaineEnDuree(u"3", d));
  EXPECT_EQ(d, Minutes(135));

  o->SetModeAffichage(7);  // no such mode
  EXPECT_EQ(Texte(*o, Minutes(90)), u"");
  d = Minutes(5);
  EXPECT_FALSE(o->ChaineEnDuree(u"1h", d));
  EXPECT_EQ(d, DureeNulle);
  o->DureeEnChaineHorsSequences(Minutes(90), s);
  EXPECT_EQ(s, u"");
}

TEST(OutilDuree, ChaineEnMinutes) {
  auto o = Nouveau<TOutilDuree>();
  struct Cas {
    uint8_t Mode;
    const char16_t* Texte;
    int32_t Minutes;
  };
  const Cas LCas[] = {
      {MAD_HeuresEtMinutes, u"1h30", 90},  {MAD_HeuresEtMinutes, u"n'importe", 0},
      {MAD_HeuresEtMinutes, u"", 0},       {MAD_HeuresEtCentiemes, u"1,50", 90},
      {MAD_HeuresEtCentiemes, u"1h30", 0}, {MAD_HeuresEtCentiemes, u"1e400", 0},
  };
  for (const auto& c : LCas) {
    o->SetModeAffichage(c.Mode);
    EXPECT_EQ(o->ChaineEnMinutes(c.Texte), c.Minutes) << VersUtf8(c.Texte);
  }
  IPtr<IErreur> e;
  TypeDuree d;
  o->SetModeAffichage(MAD_HeuresEtMinutes);
  e = o->ChaineEnDuree(u"x", d);
  ASSERT_TRUE(e);
  EXPECT_NE(e->GetMessage().find(u"Impossible de convertir en durée"), UString::npos);
}

TEST(OutilDuree, NombreDeFoisArrondiAuPair) {
  auto o = Nouveau<TOutilDuree>();
  struct Cas {
    double Duree, Unite;
    int32_t Fois;
  };
  const Cas LCas[] = {
      {45, 30, 2},   {75, 30, 2}, {80, 30, 3}, {15, 30, 0},           {105, 30, 4},
      {-45, 30, -2}, {0, 30, 0},  {50, 15, 3}, {1e12, 1, 2147483647}, {-1e12, 1, -2147483647},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(o->NombreDeFois(Minutes(c.Duree), Minutes(c.Unite), 0), c.Fois)
        << c.Duree << "/" << c.Unite;
    // The options act after the rounding: they change nothing.
    for (uint32_t LOptions : {ODA_ArrondiInferieur, ODA_ArrondiSuperieur, ODA_AuMoinsUn})
      EXPECT_EQ(o->NombreDeFois(Minutes(c.Duree), Minutes(c.Unite), LOptions), c.Fois);
  }
  EXPECT_EQ(o->NombreDeFois(Minutes(30), DureeNulle, 0), 2147483647);
  EXPECT_THROW(o->NombreDeFois(DureeNulle, DureeNulle, 0), EInvalidOp);

  TypeDuree r;
  o->ArrondirAuMultiple(Minutes(50), Minutes(15), r, 0);
  EXPECT_EQ(r, Minutes(45));
  EXPECT_EQ(o->NombreDeFoisMultiple(3, Minutes(15), 0, Minutes(30)), 2);  // 45 / 30
  EXPECT_EQ(o->NombreDeDemiUnitesDansHeures(Minutes(30), 1.25), 4);       // 2.5 -> 2, twice
}

TEST(OutilDuree, Unites) {
  auto o = Nouveau<TOutilDuree>();
  TypeDuree d;
  o->DureeDepuisUnites(4, d, 6);  // quarters of an hour
  EXPECT_EQ(d, Minutes(90));
  EXPECT_EQ(o->DureeEnUnites(Minutes(90), 4), 6);
  EXPECT_EQ(o->DureeEnUnites(Minutes(7.5), 4), 1);  // 0.5 rounds up
  EXPECT_EQ(o->DiviserEntier(Minutes(100), Minutes(30)), 3);
  o->Multiplier(Minutes(20), d, 1.5);
  EXPECT_EQ(d, Minutes(30));
  UString s;
  o->UnitesEnChaine(4, s, 6);
  EXPECT_EQ(s, u"1h30");
  o->MinutesEnChaine(-65, s);
  EXPECT_EQ(s, u"- 1h05");
  o->DureeMultiplieeEnChaine(Minutes(40), s, 3);
  EXPECT_EQ(s, u"2h00");
}

TEST(OutilDuree, CentiemesMinimise) {
  auto o = Nouveau<TOutilDuree>();
  struct Cas {
    double Minutes;
    const char16_t* Texte;
  };
  const Cas LCas[] = {{90, u"1,5"}, {120, u"2"}, {61, u"1,02"}, {0, u"0"}, {-90, u"-1,5"}};
  UString s;
  for (const auto& c : LCas) {
    o->DureeEnChaineEnCentiemesMinimise(Minutes(c.Minutes), s);
    EXPECT_EQ(s, c.Texte) << c.Minutes;
  }
  for (double v : {KNanOutil, std::numeric_limits<double>::infinity()}) {
    s = u"x";
    o->DureeEnChaineEnCentiemesMinimise(TypeDuree(v), s);
    EXPECT_EQ(s, u"");
  }
}

TEST(OutilDuree, SommeEtTri) {
  auto o = Nouveau<TOutilDuree>();
  TypeDuree t = Minutes(9);
  o->Somme({}, t);
  EXPECT_EQ(t.FValeur, 0.0);
  o->Somme({Minutes(10), Minutes(-5), Minutes(20)}, t);
  EXPECT_EQ(t, Minutes(25));

  std::vector<TypeDuree> LTriees{Minutes(1)};
  o->Trier({}, LTriees, false);
  EXPECT_TRUE(LTriees.empty());
  const std::vector<TypeDuree> LDurees{Minutes(30), TypeDuree(KNanOutil), Minutes(-5), Minutes(10)};
  o->Trier(LDurees, LTriees, false);
  ASSERT_EQ(LTriees.size(), 4u);
  EXPECT_EQ(LTriees[0], Minutes(-5));
  EXPECT_EQ(LTriees[1], Minutes(10));
  EXPECT_EQ(LTriees[2], Minutes(30));
  EXPECT_TRUE(LTriees[3].EstNAN());
  o->Trier(LDurees, LTriees, true);
  EXPECT_EQ(LTriees[0], Minutes(30));
  EXPECT_EQ(LTriees[2], Minutes(-5));
  EXPECT_EQ(LDurees[0], Minutes(30));  // the given array is left as it was
}

TEST(OutilDuree, LocalisateurDeServices) {
  EXPECT_FALSE(GetOutilDuree());
  EnregistrerOutilDuree();
  TInscriptionExtensions LInscription;
  LInscription.Adopter(IOutilDuree::IID);
  auto o = GetOutilDuree();
  ASSERT_TRUE(o);
  EXPECT_THROW(EnregistrerOutilDuree(), EListError);
  UString s;
  o->DureeEnChaineEnHeuresEtMinutes(Minutes(75), s);
  EXPECT_EQ(s, u"1h15");
  LInscription.Retirer();
  EXPECT_FALSE(GetOutilDuree());
}

}  // namespace outil_duree_test
}  // namespace tessaron
