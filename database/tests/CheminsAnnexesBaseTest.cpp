// Companion folder and files of a base: names from Windows paths, trimmed
// names, the refusal of an empty companion name, the per-user files and their
// older names, deletion and renaming with the folder, archive extensions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "database/CheminsAnnexesBase.h"
#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"

namespace tessaron {
namespace {

using essai::DossierEssai;
using essai::TDetenteur;

// Each row gives a base path, its companion name and its companion folder. The name is the last
// path part cut at its last dot and trimmed, so "ecole.2024.kiv" keeps "ecole.2024", while the dot
// in "/b/a.b/ecole" belongs to a folder and cuts nothing. The folder is the parent path plus that
// name, with backslashes turned into slashes.
TEST(CheminsAnnexesBase, NomEtDossierAnnexe) {
  const std::tuple<UString, UString, UString> LCas[] = {
      {u"/b/Ecole.kiv", u"Ecole", u"/b/Ecole"},
      {u"C:\\Bases\\Ecole.kiv", u"Ecole", u"C:/Bases/Ecole"},
      {u"/b/ Ecole 2024 \t.kiv", u"Ecole 2024", u"/b/Ecole 2024"},
      {u"/b/ecole.2024.kiv", u"ecole.2024", u"/b/ecole.2024"},
      {u"/b/a.b/ecole", u"ecole", u"/b/a.b/ecole"},
      {u"Ecole.kiv", u"Ecole", u"Ecole"},
  };
  for (const auto& [LBase, LNom, LDossier] : LCas) {
    EXPECT_EQ(NomDossierAnnexe(LBase), LNom) << VersUtf8(LBase);
    EXPECT_EQ(DossierAnnexe(LBase), LDossier) << VersUtf8(LBase);
  }
}

TEST(CheminsAnnexesBase, UnNomAnnexeVideEstRefuse) {
  // Nothing remains of these names: ".profils" and ".base" are all extension, the space before
  // ".base" is trimmed away, and "/b/" has no file part.
  for (UString LBase : {u"/b/.profils", u"/b/ .base", u"C:\\Bases\\.profils", u"/b/"}) {
    // The name function reports the case by an empty result; the functions that build a path from
    // it throw, because parent plus empty name would designate the folder that holds the base
    // itself.
    EXPECT_EQ(NomDossierAnnexe(LBase), u"");
    EXPECT_THROW(DossierAnnexe(LBase), EDossierAnnexeRefuse) << VersUtf8(LBase);
    EXPECT_THROW(MasqueFichiersUtilisateurs(LBase), EDossierAnnexeRefuse);
    EXPECT_THROW(CheminFichierUtil(LBase, 1, 2, 3), EDossierAnnexeRefuse);
  }
}

TEST(CheminsAnnexesBase, ExtensionsDArchive) {
  // The comparison ignores case and includes the leading dot.
  for (UString e : {u".zip", u".ZIP", u".hphotos", u".HQRV", u".HCourriers", u".HDocJoints",
                    u".HDocJointEtablissement", u".hqts"})
    EXPECT_TRUE(EstExtensionArchive(e)) << VersUtf8(e);
  // Near misses: the whole extension must match, so neither a longer ".zipx" nor ".HDocJoint"
  // without its final "s" passes.
  for (UString e : {u".txt", u"zip", u"", u".zipx", u".HDocJoint"})
    EXPECT_FALSE(EstExtensionArchive(e)) << VersUtf8(e);
}

// Tests that touch the disk use their own suite name, since googletest refuses TEST and TEST_F
// under the same one.
class CheminsAnnexes : public DossierEssai {};

TEST_F(CheminsAnnexes, FichiersDesUtilisateurs) {
  const UString LBase = CheminU("Ecole.kiv");
  EXPECT_EQ(MasqueFichiersUtilisateurs(LBase), CheminU("Ecole/UTILISATEURS/*.*"));
  // The three numbers are written in upper-case hexadecimal, padded to 2, 8 and 2 digits: 42 gives
  // 0000002A. The next case has a middle number above 0x7FFFFFFF, which must be formatted as
  // unsigned.
  EXPECT_EQ(CheminFichierUtil(LBase, 1, 42, 3), CheminU("Ecole/UTILISATEURS/01_0000002A_03.util"));
  EXPECT_EQ(CheminFichierImp(LBase, 0xAB, 0xCDEF0123, 0x1F),
            CheminU("Ecole/UTILISATEURS/AB_CDEF0123_1F.imp"));
  // A file of the older naming moves to the new name.
  Ecrire("Ecole/UTILISATEURS/01_0000002A.util", "réglages");
  // Asking for the path also moves the file: the older name lacks the third number, here "_03".
  // The returned path is the same as before the move.
  EXPECT_EQ(CheminFichierUtil(LBase, 1, 42, 3), CheminU("Ecole/UTILISATEURS/01_0000002A_03.util"));
  EXPECT_FALSE(Existe("Ecole/UTILISATEURS/01_0000002A.util"));
  EXPECT_EQ(Lire("Ecole/UTILISATEURS/01_0000002A_03.util"), "réglages");
  // The new name already taken: the older file stays (the failure is ignored).
  Ecrire("Ecole/UTILISATEURS/01_0000002A.util", "ancien");
  EXPECT_EQ(CheminFichierUtil(LBase, 1, 42, 3), CheminU("Ecole/UTILISATEURS/01_0000002A_03.util"));
  EXPECT_EQ(Lire("Ecole/UTILISATEURS/01_0000002A_03.util"), "réglages");
  EXPECT_TRUE(Existe("Ecole/UTILISATEURS/01_0000002A.util"));
}

TEST_F(CheminsAnnexes, ExportICal) {
  // The backslash is deliberate: both separators must lead to the same folder.
  const UString LBase = CheminU("Bases") + u"\\Ecole.kiv";
  EXPECT_EQ(CheminExportICal(LBase, false), CheminU("Bases/Ecole/ICAL/ExportAutoIcal.xml"));
  // With false the path is only computed; not even the first missing folder is created. With true
  // the missing parents are created as well.
  EXPECT_FALSE(Existe("Bases"));
  CheminExportICal(LBase, true);
  EXPECT_TRUE(Existe("Bases/Ecole/ICAL"));
}

TEST_F(CheminsAnnexes, SupprimerLaBaseEtSonDossier) {
  Ecrire("Ecole.kiv", "base");
  Ecrire("Ecole/UTILISATEURS/01_0000002A_03.util", "u");
  Ecrire("Autre.kiv", "autre");
  {
    // The inner block bounds the holder's life: while it has the base open the deletion returns
    // false, and the same call succeeds after the block.
    TDetenteur LDetenteur(CheminU("Ecole.kiv"), GOF_LectureSeule);
    // Without an open file the deletion would succeed and the checks below would prove nothing,
    // hence the ASSERT.
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_FALSE(SupprimerBaseEtDossierAnnexe(CheminU("Ecole.kiv")));
    EXPECT_TRUE(Existe("Ecole.kiv"));
    EXPECT_TRUE(Existe("Ecole/UTILISATEURS/01_0000002A_03.util")) << "nothing more after a failure";
  }
  EXPECT_TRUE(SupprimerBaseEtDossierAnnexe(CheminU("Ecole.kiv")));
  EXPECT_FALSE(Existe("Ecole.kiv"));
  EXPECT_FALSE(Existe("Ecole"));
  EXPECT_TRUE(Existe("Autre.kiv"));
  // Nothing left to delete.
  EXPECT_TRUE(SupprimerBaseEtDossierAnnexe(CheminU("Ecole.kiv")));
}

TEST_F(CheminsAnnexes, UneBaseSansNomAnnexeNeVidePasSonDossier) {
  Ecrire(".profils", "utilisateurs");
  // A neighbour in the same folder: it would disappear if an empty companion name were taken as
  // the base's own folder.
  Ecrire("Ecole.kiv", "base");
  // The refusal is an exception, not a false result, and comes before the base is deleted, since
  // ".profils" is still there afterwards.
  EXPECT_THROW(SupprimerBaseEtDossierAnnexe(CheminU(".profils")), EDossierAnnexeRefuse);
  EXPECT_THROW(SupprimerBaseEtDossierAnnexe(CheminU(" .base")), EDossierAnnexeRefuse);
  EXPECT_TRUE(Existe(".profils"));
  EXPECT_TRUE(Existe("Ecole.kiv"));
  EXPECT_THROW(RenommerBaseEtDossierAnnexe(CheminU(".profils"), CheminU("Profils.kiv")),
               EDossierAnnexeRefuse);
  // The new name is checked as well as the old one, and before anything moves: "Ecole.kiv" keeps
  // its place.
  EXPECT_THROW(RenommerBaseEtDossierAnnexe(CheminU("Ecole.kiv"), CheminU(".kiv")),
               EDossierAnnexeRefuse);
  EXPECT_TRUE(Existe(".profils"));
  EXPECT_TRUE(Existe("Ecole.kiv"));
}

TEST_F(CheminsAnnexes, RenommerLaBaseEtSonDossier) {
  Ecrire("A.kiv", "base");
  Ecrire("A/UTILISATEURS/01_0000002A_03.util", "u");
  // The new extension may differ: the folder follows the name without it, so "B.autre" goes with
  // "B".
  RenommerBaseEtDossierAnnexe(CheminU("A.kiv"), CheminU("B.autre"));
  EXPECT_EQ(Lire("B.autre"), "base");
  EXPECT_EQ(Lire("B/UTILISATEURS/01_0000002A_03.util"), "u");
  EXPECT_FALSE(Existe("A.kiv"));
  EXPECT_FALSE(Existe("A"));
  // Without a companion folder, only the base moves.
  Ecrire("D.kiv", "seule");
  RenommerBaseEtDossierAnnexe(CheminU("D.kiv"), CheminU("E.kiv"));
  EXPECT_EQ(Lire("E.kiv"), "seule");
  EXPECT_FALSE(Existe("E"));
  // The folder is renamed in its own parent folder, whatever the new base's folder.
  Ecrire("Annee/F.kiv", "f");
  Ecrire("Annee/F/x", "x");
  RenommerBaseEtDossierAnnexe(CheminU("Annee/F.kiv"), CheminU("G.kiv"));
  EXPECT_TRUE(Existe("G.kiv"));
  EXPECT_TRUE(Existe("Annee/G/x"));
}

TEST_F(CheminsAnnexes, RenommerSArreteAuPremierEchec) {
  Ecrire("A.kiv", "base");
  Ecrire("A/x", "u");
  Ecrire("B.kiv", "autre base");
  // The base cannot move over another file: the folder stays as it is.
  try {
    RenommerBaseEtDossierAnnexe(CheminU("A.kiv"), CheminU("B.kiv"));
    // FAIL leaves the test at once, so the state checks further down run only after the expected
    // exception.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Echec lors du renommage du fichier de la base " + CheminU("A.kiv") +
                               u" en " + CheminU("B.kiv"));
  }
  EXPECT_TRUE(Existe("A/x"));
  EXPECT_EQ(Lire("B.kiv"), "autre base");
  {
    TDetenteur LDetenteur(CheminU("A.kiv"), GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    // A base that is held open cannot move, so its folder must not move either: "A/x" stays and no
    // "C" appears.
    EXPECT_THROW(RenommerBaseEtDossierAnnexe(CheminU("A.kiv"), CheminU("C.kiv")), Exception);
    EXPECT_TRUE(Existe("A/x"));
    EXPECT_FALSE(Existe("C"));
  }
  // The folder cannot take the new name: the base has moved, the error says so.
  Ecrire("C/y", "occupé");
  // "C.kiv" is free but the folder "C" is occupied, so the first step succeeds and the second
  // fails. The base's move is not undone: "C.kiv" exists while the folder is still "A".
  try {
    RenommerBaseEtDossierAnnexe(CheminU("A.kiv"), CheminU("C.kiv"));
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Echec lors du renommage du répertoire associé à la base");
  }
  EXPECT_TRUE(Existe("C.kiv"));
  EXPECT_TRUE(Existe("A/x"));
  EXPECT_EQ(Lire("C/y"), "occupé");
}

}  // namespace
}  // namespace tessaron
