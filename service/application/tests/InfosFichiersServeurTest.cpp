// The check of a path of the server machine: the faults found for each set
// of checks, UNC paths and folder creation.
#include <gtest/gtest.h>

#include <string>

#include "essais/DossierEssai.h"
#include "service/application/ImplServiceCP_InfosFichiersServeur.h"

namespace tessaron {
namespace test_infos_fichiers_serveur {
namespace {

// Passes sets of checks and a path to ExisteRepertoireOuFichier and compares the set of faults it
// fills in; an empty set means that the path passed. A table covers local and UNC paths, a second
// test reads the effect of folder creation from the disk, and the last asks EstDisqueDistant about
// local folders.
class ExisteRepertoireOuFichierTest : public essai::DossierEssai {};

TEST_F(ExisteRepertoireOuFichierTest, FautesSelonLesVerifications) {
  Ecrire("bases/Lycee.kiv", "base");
  using V = TypesExisteAVerifier;
  using C = TypesExisteCptr;
  // With eTAV_NomFichierComplet the path ends in a file name and its folder part is judged too: a
  // missing folder is reported alone, without eTEC_FichierNotExiste.
  const V LFichier{eTAV_NomFichierComplet, eTAV_ExisteFichier};
  struct TCas {
    std::string Chemin;  // "@" stands for the test folder
    V Verifier;
    C Attendu;
  } LCas[] = {
      {"", LFichier, {eTEC_NomRepertoireVide}},
      {"", {eTAV_ExisteRepertoire}, {eTEC_NomRepertoireVide}},
      {"Lycee.kiv", LFichier, {eTEC_NomRepertoireVide}},  // no folder part
      {"@/bases/Lycee.kiv", LFichier, {}},
      {"@/bases/Autre.kiv", LFichier, {eTEC_FichierNotExiste}},
      {"@/absent/Lycee.kiv", LFichier, {eTEC_RepertoireNotExiste}},
      {"@/bases", {eTAV_ExisteRepertoire}, {}},
      {"@/bases", {eTAV_ExisteRepertoire, eTAV_Local}, {}},
      {"@/absent", {eTAV_ExisteRepertoire}, {eTEC_RepertoireNotExiste}},
      {"@/absent", {eTAV_DroitReelDEcrire}, {eTEC_RepertoireNotExiste}},
      {"@/bases", {eTAV_DroitReelDEcrire}, {}},
      {"//serveur/partage", {eTAV_Local}, {eTEC_RepertoireNotExiste, eTEC_NotLocal}},
      {"\\\\serveur\\partage\\", {eTAV_Local}, {eTEC_RepertoireNotExiste, eTEC_NotLocal}},
      // Outside the service manager a UNC path is acceptable.
      {"//serveur/partage", {eTAV_UNCOuLocalSiEnServiceWindows}, {eTEC_RepertoireNotExiste}},
      {"//serveur/partage",
       {eTAV_UNCOuLocalSiEnServiceWindows, eTAV_Local},
       {eTEC_RepertoireNotExiste}},
  };
  for (const TCas& c : LCas) {
    std::string LChemin = c.Chemin;
    if (LChemin.starts_with("@")) LChemin = Chemin() + LChemin.substr(1);
    SCOPED_TRACE(LChemin);
    // The set starts with a fault that no row expects, so a row passes only if the function clears
    // what the caller left there.
    TypesExisteCptr LCptr{eTEC_ErreurLorsDuTraitement};
    ExisteRepertoireOuFichier(c.Verifier, DepuisUtf8(LChemin), LCptr);
    EXPECT_EQ(LCptr, c.Attendu);
  }
}

TEST_F(ExisteRepertoireOuFichierTest, CreerRepertoireCreeLesParentsManquants) {
  TypesExisteCptr LCptr;
  // The last component is taken as a file name, so a, b and c are created but Base.kiv is not.
  ExisteRepertoireOuFichier({eTAV_NomFichierComplet, eTAV_CreerRepertoire},
                            CheminU("a/b/c/Base.kiv"), LCptr);
  EXPECT_EQ(LCptr, TypesExisteCptr{});
  EXPECT_TRUE(Existe("a/b/c"));
  EXPECT_FALSE(Existe("a/b/c/Base.kiv"));
}

TEST_F(ExisteRepertoireOuFichierTest, UnDossierLocalNEstPasUnDisqueDistant) {
  // A folder not yet created must get an answer as well, without an error.
  EXPECT_FALSE(EstDisqueDistant(CheminU("pas/encore/cree")));
  EXPECT_FALSE(EstDisqueDistant(CheminU()));
}

}  // namespace
}  // namespace test_infos_fichiers_serveur
}  // namespace tessaron
