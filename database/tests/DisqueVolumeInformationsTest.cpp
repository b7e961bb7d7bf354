// Disk status and drive type: folders with and without files, missing paths
// looked at through their nearest existing folder, Windows drives and
// relative paths that name no disk here, the errors of the system as
// statuses, and the messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/statfs.h>

#include "database/DisqueVolumeInformations.h"
#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace {

using essai::DossierEssai;

TEST(DisqueInfosTextes, PartieLecteur) {
  const std::pair<UString, UString> LCas[] = {
      {u"C:\\Bases\\Ecole.kiv", u"C:"},
      {u"e:", u"e:"},
      {u"\\\\serveur\\partage\\Bases\\Ecole.kiv", u"\\\\serveur\\partage"},
      {u"//serveur/partage/Bases", u"\\\\serveur\\partage"},
      {u"\\\\serveur", u"\\\\serveur"},
      {u"/data/../bases/Ecole.kiv", u"/bases/Ecole.kiv"},
      {u"\\data\\bases", u"/data/bases"},
      {u"Ecole.kiv", u""},
      {u"", u""},
  };
  for (const auto& [LChemin, LLecteur] : LCas) {
    EXPECT_EQ(TDisqueInfos::PartieLecteur(LChemin), LLecteur) << VersUtf8(LChemin);
    EXPECT_EQ(TDisqueInfos(LChemin).StrLecteur(), LLecteur);
  }
}

class DisqueInfos : public DossierEssai {};

TEST_F(DisqueInfos, StatutDesDossiersEtDesCheminsAbsents) {
  Ecrire("plein/base.kiv", "x");
  std::filesystem::create_directories(Chemin("vide"));
  struct TCas {
    std::string Chemin;
    EDiskStatus Statut;
  };
  const TCas LCas[] = {
      {"plein", DS_DiskHasFiles},
      {"plein/base.kiv", DS_DiskHasFiles},             // a file: its folder
      {"plein/absent/encore/x.kiv", DS_DiskHasFiles},  // the nearest existing folder
      {"vide", DS_DiskIsEmpty},
      {"vide/absent.kiv", DS_DiskIsEmpty},
  };
  for (const auto& c : LCas) {
    UString LMessage = u"inchangé";
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(CheminU(c.Chemin), &LMessage, false), c.Statut)
        << c.Chemin;
    EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(CheminU(c.Chemin), nullptr, false));
    if (c.Statut == DS_DiskHasFiles) {
      EXPECT_EQ(LMessage, u"inchangé") << "no message for a disk that shows files";
    }
  }
  TDisqueInfos LDisque(CheminU("plein") + u"\\base.kiv");
  EXPECT_EQ(LDisque.GetStatutDisque(), DS_DiskHasFiles);
  EXPECT_TRUE(LDisque.LeDisqueEstPret());
}

TEST_F(DisqueInfos, UnLecteurWindowsOuUnCheminRelatifNeDesigneAucunDisque) {
  UString LMessage;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(u"E:\\Bases\\Ecole.kiv", &LMessage, false),
            DS_PathNotFound);
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(u"E:\\Bases", nullptr, false));
  EXPECT_TRUE(LMessage.ends_with(u" (E:\\)")) << VersUtf8(LMessage);
  // A drive given as its letter alone.
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(u"E", &LMessage, true), DS_PathNotFound);
  EXPECT_TRUE(LMessage.ends_with(u" (E:\\)"));
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(u"\\\\serveur\\partage\\b.kiv", &LMessage, false),
            DS_PathNotFound);
  EXPECT_TRUE(LMessage.ends_with(u" (\\\\serveur\\partage\\)"));
  // No drive part: the status of an unknown failure, with its own text.
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(u"Ecole.kiv", &LMessage, false), DS_UnKnown);
  EXPECT_EQ(LMessage, u"Le disque est inaccessible. (/)");
  EXPECT_FALSE(TDisqueInfos(u"Ecole.kiv").LeDisqueEstPret());
}

TEST_F(DisqueInfos, TypeDuDisque) {
  struct statfs s;
  ASSERT_EQ(::statfs(Chemin().c_str(), &s), 0);
  const uint32_t LType = TDisqueInfos::GetTypeDisque(CheminU(), true);
  EXPECT_EQ(LType, s.f_type == 0x01021994 ? DRIVE_RAMDISK : DRIVE_FIXED);
  // A missing path is on the disk of its nearest existing folder.
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(CheminU("absent/x.kiv"), false), LType);
  if (::statfs("/dev/shm", &s) == 0 && s.f_type == 0x01021994) {
    EXPECT_EQ(TDisqueInfos(u"/dev/shm").GetTypeDisque(), DRIVE_RAMDISK);
  }
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(u"C:", true), DRIVE_NO_ROOT_DIR);

  uint32_t LTrouve = 99;
  EXPECT_TRUE(TDisqueInfos::GetTypeDisqueAvecGestionDroits(CheminU("absent/dossier"), LTrouve));
  EXPECT_EQ(LTrouve, LType);
  EXPECT_FALSE(TDisqueInfos::GetTypeDisqueAvecGestionDroits(u"C:\\Bases\\Annee\\", LTrouve));
  EXPECT_EQ(LTrouve, DRIVE_NO_ROOT_DIR);
  EXPECT_FALSE(TDisqueInfos::GetTypeDisqueAvecGestionDroits(u"relatif/dossier", LTrouve));
}

TEST(DisqueInfosTextes, TextesDesStatuts) {
  EXPECT_EQ(TDisqueInfos::TexteStatut(DS_UnKnown), u"Le disque est inaccessible.");
  for (int s = DS_Success; s <= DS_NetworkUnReachable; ++s)
    EXPECT_EQ(TDisqueInfos::TexteStatut(EDiskStatus(s)), u"") << s;
}

TEST_F(DisqueInfos, LesErreursDuSystemeDonnentLeStatut) {
  Ecrire("plein/base.kiv", "x");
  const std::string LDossier = Chemin("plein");
  struct TCas {
    std::string Appel;  // the call that fails, as the test file system names it
    int Erreur;
    EDiskStatus Statut;
  };
  const TCas LCas[] = {
      {"stat(" + LDossier + ")", EACCES, DS_UnKnown},
      {"stat(" + LDossier + ")", ENOTCONN, DS_NetworkUnReachable},
      {"statvfs(" + LDossier + ")", EROFS, DS_DiskIsWriteProtected},
      {"open(" + LDossier + ")", ENOMEDIUM, DS_NoDiskInDrive},
      {"readdir", EIO, DS_DiskIsCorrupted},
  };
  essai::TSystemeFichiersEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  // The number of a call in a run without failure.
  auto Numero = [&](auto&& AExecuter, const std::string& AAppel) -> uint64_t {
    LSysteme.RemettreAZero();
    AExecuter();
    const auto LJournal = LSysteme.Journal();
    for (size_t i = 0; i < LJournal.size(); ++i)
      if (LJournal[i].starts_with(AAppel)) return i + 1;
    ADD_FAILURE() << AAppel << " never called";
    return 0;
  };
  for (const auto& c : LCas) {
    UString LMessage;
    auto LStatut = [&] {
      return TDisqueInfos::GetStatutDisque(CheminU("plein"), &LMessage, false);
    };
    const uint64_t n = Numero(LStatut, c.Appel);
    LSysteme.RemettreAZero();
    LSysteme.EchouerAppel(n, c.Erreur);
    EXPECT_EQ(LStatut(), c.Statut) << LSysteme.DescriptionEchec();
    EXPECT_TRUE(LSysteme.AppelEchoue());
    // The status's text, else the system's.
    const UString LTexte =
        c.Statut == DS_UnKnown ? TDisqueInfos::TexteStatut(c.Statut) : TexteErreurSysteme(c.Erreur);
    EXPECT_EQ(LMessage, LTexte + u" (" + CheminU("plein") + u"/)");
  }
  // The file system's type is asked through the seam too.
  auto LType = [&] { return TDisqueInfos::GetTypeDisque(CheminU("plein"), false); };
  const uint64_t n = Numero(LType, "statfs(" + LDossier + ")");
  LSysteme.RemettreAZero();
  LSysteme.EchouerAppel(n, EIO);
  EXPECT_EQ(LType(), DRIVE_UNKNOWN);
  EXPECT_TRUE(LSysteme.AppelEchoue());
}

}  // namespace
}  // namespace tessaron
