// Paths recorded relative to the data root: written relative when under it,
// read back in both forms, and whether a path lies under the root.
#include <gtest/gtest.h>

#include <string>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/systeme/DossiersConnus.h"

namespace tessaron {
namespace dossiers_connus_test {

using essai::DossierEssai;
using essai::S;

using CheminsRacineDonnees = DossierEssai;

TEST_F(CheminsRacineDonnees, UnCheminSousLaRacineSEnregistreRelatifEtSeRelitDansLesDeuxFormes) {
  const std::string r = Chemin("donnees");
  struct TCas {
    std::string Chemin;
    std::string Enregistre;
  };
  const TCas LCas[] = {
      {r + "/Serveurs/Local/Bases/Tessaron.kiv", "Serveurs/Local/Bases/Tessaron.kiv"},
      {r + "//Serveurs/./x/../Bases/B.kiv", "Serveurs/Bases/B.kiv"},
      // Outside the root, or only sharing its beginning: kept as it is.
      {"/srv/autre/Bases/Tessaron.kiv", "/srv/autre/Bases/Tessaron.kiv"},
      {r + "-copie/Bases/B.kiv", r + "-copie/Bases/B.kiv"},
      // Another letter case is another folder.
      {Chemin("Donnees") + "/B.kiv", Chemin("Donnees") + "/B.kiv"},
      {r, r},
      {"", ""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin);
    EXPECT_EQ(S(CheminRelatifRacineDonnees(DepuisUtf8(c.Chemin))), c.Enregistre);
    const UString LRelu = CheminDepuisRacineDonnees(DepuisUtf8(c.Enregistre));
    EXPECT_EQ(S(CheminRelatifRacineDonnees(LRelu)), c.Enregistre);
  }
  EXPECT_EQ(S(CheminDepuisRacineDonnees(u"Bases/B.kiv")), r + "/Bases/B.kiv");
  // An absolute path of an older file is read as such.
  EXPECT_EQ(S(CheminDepuisRacineDonnees(DepuisUtf8(r + "/Bases/B.kiv"))), r + "/Bases/B.kiv");
}

TEST_F(CheminsRacineDonnees, UnCheminQuiSortDeLaRacineNEnFaitPasPartie) {
  const std::string r = Chemin("donnees");
  struct TCas {
    std::string Chemin;
    bool Dedans;
  };
  const TCas LCas[] = {
      {r + "/Bases/B.kiv", true},
      {r, true},
      {r + "/../autre/B.kiv", false},
      {r + "-copie/B.kiv", false},
      {Chemin("DONNEES") + "/B.kiv", false},
      {"Bases/B.kiv", false},  // relative: resolve it first
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin);
    EXPECT_EQ(EstDansRacineDonnees(DepuisUtf8(c.Chemin)), c.Dedans);
  }
  // A recorded relative path climbing out of the root resolves outside it.
  EXPECT_FALSE(EstDansRacineDonnees(CheminDepuisRacineDonnees(u"../autre/B.kiv")));
}

}  // namespace dossiers_connus_test
}  // namespace tessaron
