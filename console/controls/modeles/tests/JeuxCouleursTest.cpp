/*
 * Checks the predefined colour sets: their declared order, names and tints, the order in which
 * they are added to a list, and the test for an empty set. Sets are fetched by index through
 * JeuCouleursDeclare or by their own functions, and both ways must agree on names and colours. The
 * translation hook is global state shared by the whole test program, so the one test that installs
 * it also removes it before checking anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "console/controls/modeles/JeuxCouleurs.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace essai_jeux_couleurs {
namespace {

TEST(JeuxCouleurs, VingtDeuxJeuxDansLOrdreDeDeclaration) {
  const char16_t* const KNoms[KNombreJeuxCouleurs] = {
      u"Souris", u"Dauphin", u"Ardoise",  u"Tomette",  u"Olive",     u"Caramel",
      u"Iris",   u"Menthe",  u"Givré",    u"Violette", u"Chocolat",  u"Noisette",
      u"Amande", u"Bonbon",  u"Mauve",    u"Bleuet",   u"Mandarine", u"Prairie",
      u"Fraise", u"Chamois", u"Banquise", u"Azur"};
  for (int32_t n = 0; n < KNombreJeuxCouleurs; ++n)
    EXPECT_EQ(JeuCouleursDeclare(n).Nom, KNoms[n]) << n;
  EXPECT_THROW(JeuCouleursDeclare(-1), ERangeError);
  EXPECT_THROW(JeuCouleursDeclare(KNombreJeuxCouleurs), ERangeError);

  // Tints in the platform form (0x00BBGGRR), fields in their order.
  const TJeuxCouleurs o = JeuCouleursOlive();
  // Blue is the high byte: 0xE5FFFE has blue E5, green FF and red FE.
  const TColor LOlive[] = {0xE5FFFE, 0xD9FFFE, 0xC2F2F1, 0x8DD9D6,
                           0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663};
  const TColor LChamps[] = {o.CouleurLight,  o.CouleurLegere, o.CouleurLegere2, o.CouleurClaire,
                            o.CouleurMoyen1, o.CouleurMoyen2, o.CouleurFoncee,  o.CouleurSombre};
  EXPECT_TRUE(std::equal(std::begin(LOlive), std::end(LOlive), std::begin(LChamps)));
  EXPECT_EQ(JeuCouleursDeclare(21).CouleurSombre, 0xD46300);  // "Azur" 0063D4
  EXPECT_EQ(JeuCouleursSouris().CouleurMoyen1, 0xB3B3B3);
  EXPECT_EQ(JeuCouleursSouris().Nom, u"Souris");
  EXPECT_EQ(JeuCouleursCaramel().Nom, u"Caramel");

  const TypeEnumFlagCouleurs LFlags[] = {fcLight,  fcLegere, fcClaire, fcMoyen1,
                                         fcMoyen2, fcFoncee, fcSombre};
  // No flag in LFlags reaches CouleurLegere2, so LOlive[2] is left out and the indexes jump from 1
  // to 3.
  const TColor LSansLegere2[] = {LOlive[0], LOlive[1], LOlive[3], LOlive[4],
                                 LOlive[5], LOlive[6], LOlive[7]};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(o.Couleur(LFlags[i]), LSansLegere2[i]);
}

TEST(JeuxCouleurs, OrdreDAjoutTrieParNom) {
  // The set drops duplicates, so it reaches the full size only if no index is repeated. An index
  // out of range would throw further down, in JeuCouleursDeclare.
  EXPECT_EQ(
      std::set<int32_t>(KOrdreAjoutJeuxCouleurs.begin(), KOrdreAjoutJeuxCouleurs.end()).size(),
      size_t{KNombreJeuxCouleurs});
  std::vector<TJeuxCouleurs> LJeux;
  for (int32_t n : KOrdreAjoutJeuxCouleurs) LJeux.push_back(JeuCouleursDeclare(n));
  std::stable_sort(LJeux.begin(), LJeux.end(), TComparerJeuxCouleurs());
  std::vector<UString> LNoms;
  for (const TJeuxCouleurs& j : LJeux) LNoms.push_back(j.Nom);
  const std::vector<UString> LAttendus = {
      u"Amande",  u"Ardoise",   u"Azur",     u"Banquise", u"Bleuet",   u"Bonbon",
      u"Caramel", u"Chamois",   u"Chocolat", u"Dauphin",  u"Fraise",   u"Givré",
      u"Iris",    u"Mandarine", u"Mauve",    u"Menthe",   u"Noisette", u"Olive",
      u"Prairie", u"Souris",    u"Tomette",  u"Violette"};
  EXPECT_EQ(LNoms, LAttendus);

  // Case counts.
  TJeuxCouleurs a, b;
  a.Nom = u"olive";
  b.Nom = u"Olive";
  EXPECT_NE(TComparerJeuxCouleurs().Compare(a, b), 0);
  b.Nom = u"olive";
  EXPECT_EQ(TComparerJeuxCouleurs().Compare(a, b), 0);
}

// Every name but "Dauphin" follows the translation installed.
bool Traduire(const char* ANom, UString& ATexte) {
  // 14 is the length of "RS_JeuCouleurs", so this is a prefix test. Returning false leaves the
  // resource with its own text.
  if (std::strncmp(ANom, "RS_JeuCouleurs", 14) != 0) return false;
  ATexte = u"*";
  return true;
}

TEST(JeuxCouleurs, NomsTraduitsSaufDauphin) {
  InstallerTraduction(&Traduire);
  // The names are copied into strings while the translation is installed, because it takes effect
  // when a set is fetched.
  const UString LSouris = JeuCouleursDeclare(0).Nom;
  const UString LDauphin = JeuCouleursDeclare(1).Nom;
  const UString LAzur = JeuCouleursDeclare(21).Nom;
  // Removed before the checks, so that later tests in the same process read the untranslated names
  // again.
  InstallerTraduction(nullptr);
  EXPECT_EQ(LSouris, u"*");
  EXPECT_EQ(LDauphin, u"Dauphin");
  EXPECT_EQ(LAzur, u"*");
}

TEST(JeuxCouleurs, SeptZerosSansJeu) {
  TJeuxCouleurs j;
  EXPECT_TRUE(j.SansCouleurs());
  j.CouleurLegere2 = 0x123456;  // takes no part
  j.Nom = u"X";
  EXPECT_TRUE(j.SansCouleurs());
  // One non-zero tint among the seven that count is enough for the set to have colours.
  j.CouleurSombre = 1;
  EXPECT_FALSE(j.SansCouleurs());
  EXPECT_FALSE(JeuCouleursSouris().SansCouleurs());
}

}  // namespace
}  // namespace essai_jeux_couleurs
}  // namespace tessaron
