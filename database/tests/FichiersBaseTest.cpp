// Files of a base without a base object: the list of a base's files, their
// copy and move to another base name with the companion folder, the zip of a
// base and its users' files, and the replacement of a file through a
// temporary file that never leaves it half-written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "database/CheminsAnnexesBase.h"
#include "database/FichiersBase.h"
#include "database/tests/FichierNetBaseNeutre.h"
#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"
#include "essais/ZipEssai.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/CompresseurLibZip.h"

namespace tessaron {
namespace {

using essai::DossierEssai;
using essai::TDetenteur;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

std::vector<std::string> Textes(const TArrayOfString& t) {
  std::vector<std::string> r;
  for (int32_t i = 0; i < t.GetNombreElements(); ++i) r.push_back(VersUtf8(t.GetElement(i)));
  return r;
}

IPtr<TArrayOfString> Liste(std::initializer_list<UString> ANoms) {
  auto r = Nouveau<TArrayOfString>(0, 100);
  for (const UString& n : ANoms) r->Ajouter(n);
  return r;
}

// A container that records what it is asked to copy and archive.
class TFichierEssai : public essai::TFichierNetBaseNeutre {
 public:
  TS_CLASSE(TFichierEssai, essai::TFichierNetBaseNeutre)
  explicit TFichierEssai(UString ANom) : TFichierNetBaseNeutre(std::move(ANom), nullptr) {}
  void Copier(const UString& ACible, bool APartirDuDisque, IPtr<IErreur>& AErreur) override {
    Copies.push_back({ACible, APartirDuDisque});
    if (!ErreurCopie.empty()) AErreur = Nouveau<TErreur>(ErreurCopie);
  }
  bool AjouterDansCompresseur(TCompresseurZip*) override { return ReponseZip; }

  std::vector<std::pair<UString, bool>> Copies;
  UString ErreurCopie;
  bool ReponseZip = true;
};

class FichiersBase : public DossierEssai {
 protected:
  // A base "A.base" with two users' files and a sub-folder among them.
  void SetUp() override {
    DossierEssai::SetUp();
    Ecrire("A.base", "base");
    Ecrire("A/UTILISATEURS/01_00000002_03.util", "util");
    Ecrire("A/UTILISATEURS/01_00000002_03.imp", "imp");
    std::filesystem::create_directories(Chemin("A/UTILISATEURS/sous-dossier"));
    Ecrire("A/UTILISATEURS/sous-dossier/cache", "x");
  }
  UString Base() const { return CheminU("A.base"); }
  std::string Message(const IPtr<IErreur>& e) const { return e ? VersUtf8(e->GetMessage()) : ""; }
};

TEST_F(FichiersBase, ExtensionsDesFichiersDeTravail) {
  EXPECT_THAT(TNetBaseFichiers::GetExtensionsFichiersBase(),
              ElementsAre(u".sem", u".bak", u".tmp", u".zip", u".sav", u".ivb", u".arch", u".cfg",
                          u".sauv", u".~kiv"));
}

TEST_F(FichiersBase, ListeDesFichiers) {
  IPtr<IFichierNetBase> LConteneur = Nouveau<TFichierEssai>(Base());
  const std::string u = Chemin("A/UTILISATEURS/01_00000002_03.util");
  const std::string i = Chemin("A/UTILISATEURS/01_00000002_03.imp");
  // A leftover of an interrupted replacement is no file of the base.
  Ecrire("A/UTILISATEURS/01_00000002_03.util.~tmp", "moitie");

  EXPECT_THAT(Textes(*TNetBaseFichiers::ListerFichiersBase(Base(), nullptr, false)),
              ElementsAre(Chemin("A.base")));
  EXPECT_THAT(Textes(*TNetBaseFichiers::ListerFichiersBase(Base(), LConteneur.get(), false)),
              ElementsAre());
  auto LAvec = TNetBaseFichiers::ListerFichiersBase(Base(), nullptr, true);
  ASSERT_GE(LAvec->GetNombreElements(), 1);
  EXPECT_EQ(VersUtf8(LAvec->GetElement(0)), Chemin("A.base"));
  EXPECT_THAT(Textes(*LAvec), UnorderedElementsAre(Chemin("A.base"), u, i));
  EXPECT_THAT(Textes(*TNetBaseFichiers::ListerFichiersBase(Base(), LConteneur.get(), true)),
              UnorderedElementsAre(u, i));
  // No companion folder: the base alone.
  EXPECT_THAT(Textes(*TNetBaseFichiers::ListerFichiersBase(CheminU("Z.base"), nullptr, true)),
              ElementsAre(Chemin("Z.base")));
  // No companion name: its users' files cannot be told apart from the folder's.
  EXPECT_THROW(TNetBaseFichiers::ListerFichiersBase(CheminU(".profils"), nullptr, true),
               EDossierAnnexeRefuse);
}

TEST_F(FichiersBase, CopieVersUnAutreNomDeBase) {
  Ecrire("autre/B/UTILISATEURS/01_00000002_03.util", "ancien");
  auto LFichier = Nouveau<TFichierEssai>(Base());
  IPtr<IFichierNetBase> LConteneur = LFichier;
  auto LListe = TNetBaseFichiers::ListerFichiersBase(Base(), LConteneur.get(), true);
  LListe->Ajouter(CheminU("A/UTILISATEURS/disparu.util"));  // listed, gone since: skipped
  IPtr<IErreur> e = Nouveau<TErreur>(u"avant");

  TNetBaseFichiers::CopierFichiersBase(Base(), CheminU("autre/B.base"), e, false, LListe.get(),
                                       LConteneur.get());

  EXPECT_EQ(Message(e), "");
  ASSERT_EQ(LFichier->Copies.size(), 1u);
  EXPECT_EQ(LFichier->Copies[0], std::make_pair(CheminU("autre/B.base"), false));
  EXPECT_EQ(Lire("autre/B/UTILISATEURS/01_00000002_03.util"), "util");
  EXPECT_EQ(Lire("autre/B/UTILISATEURS/01_00000002_03.imp"), "imp");
  EXPECT_FALSE(Existe("autre/B/UTILISATEURS/01_00000002_03.util.~tmp"));
  EXPECT_EQ(Lire("A/UTILISATEURS/01_00000002_03.util"), "util");  // a copy, not a move
}

TEST_F(FichiersBase, CopieDansLeMemeDossierAnnexeNeCopieRien) {
  // "A.autre" shares the companion folder "A": every new name is the old one.
  auto LListe = TNetBaseFichiers::ListerFichiersBase(Base(), nullptr, true);
  IPtr<IErreur> e;
  TNetBaseFichiers::CopierFichiersBase(Base(), CheminU("A.autre"), e, true, LListe.get(), nullptr);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("A/UTILISATEURS/01_00000002_03.util"), "util");
  // Nor is the base file, whose new name is its own.
  EXPECT_EQ(Lire("A.base"), "base");
}

TEST_F(FichiersBase, CopieArreteeALaPremiereErreur) {
  // The container refuses: no listed file is copied.
  auto LFichier = Nouveau<TFichierEssai>(Base());
  IPtr<IFichierNetBase> LConteneur = LFichier;
  LFichier->ErreurCopie = u"Impossible de copier le fichier";
  auto LListe = TNetBaseFichiers::ListerFichiersBase(Base(), LConteneur.get(), true);
  IPtr<IErreur> e;
  TNetBaseFichiers::CopierFichiersBase(Base(), CheminU("B.base"), e, true, LListe.get(),
                                       LConteneur.get());
  EXPECT_EQ(Message(e), "Impossible de copier le fichier");
  EXPECT_FALSE(Existe("B"));

  // A destination held by another process: the copy stops with its error,
  // the files copied before stay, the held file keeps its content.
  Ecrire("B/UTILISATEURS/b.util", "tenu");
  auto LDeux =
      Liste({CheminU("A/UTILISATEURS/01_00000002_03.imp"), CheminU("A/UTILISATEURS/b.util"),
             CheminU("A/UTILISATEURS/01_00000002_03.util")});
  Ecrire("A/UTILISATEURS/b.util", "nouveau");
  TDetenteur LDetenteur(CheminU("B/UTILISATEURS/b.util"), GOF_LectureSeule);
  ASSERT_TRUE(LDetenteur.Ouvert());
  TNetBaseFichiers::CopierFichiersBase(Base(), CheminU("B.base"), e, true, LDeux.get(), nullptr);
  EXPECT_EQ(Message(e), "Erreur de copie du fichier " + Chemin("A/UTILISATEURS/b.util") + " en " +
                            Chemin("B/UTILISATEURS/b.util"));
  EXPECT_EQ(Lire("B/UTILISATEURS/01_00000002_03.imp"), "imp");
  EXPECT_EQ(Lire("B/UTILISATEURS/b.util"), "tenu");
  EXPECT_FALSE(Existe("B/UTILISATEURS/01_00000002_03.util"));
}

TEST_F(FichiersBase, DeplacementDUneBaseEtDeSesFichiers) {
  Ecrire("B/UTILISATEURS/01_00000002_03.imp", "ancien");  // replaced
  IPtr<IErreur> e;
  TNetBaseFichiers::DeplacerFichiersBase(Base(), CheminU("B.autre"), e, true, true);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("B.autre"), "base");
  EXPECT_EQ(Lire("B/UTILISATEURS/01_00000002_03.util"), "util");
  EXPECT_EQ(Lire("B/UTILISATEURS/01_00000002_03.imp"), "imp");
  EXPECT_FALSE(Existe("A.base"));
  EXPECT_FALSE(Existe("A/UTILISATEURS/01_00000002_03.util"));
  EXPECT_FALSE(Existe("A/UTILISATEURS/01_00000002_03.imp"));
  EXPECT_TRUE(Existe("A/UTILISATEURS/sous-dossier/cache"));  // folders are not the base's files
}

TEST_F(FichiersBase, DeplacementSansFichiersUtilisateursNiDeplacement) {
  IPtr<IErreur> e;
  TNetBaseFichiers::DeplacerFichiersBase(Base(), CheminU("B.autre"), e, false, true);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("B.autre"), "base");
  EXPECT_TRUE(Existe("A/UTILISATEURS/01_00000002_03.util"));
  EXPECT_FALSE(Existe("B/UTILISATEURS"));

  // Without move everything is copied; the base file keeps its own extension.
  TNetBaseFichiers::DeplacerFichiersBase(CheminU("B.autre"), CheminU("C.autre"), e, false, false);
  TNetBaseFichiers::DeplacerFichiersBase(CheminU("A.autre"), CheminU("D.x"), e, true, false);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("C.autre"), "base");
  EXPECT_EQ(Lire("B.autre"), "base");
  EXPECT_EQ(Lire("D/UTILISATEURS/01_00000002_03.util"), "util");
  EXPECT_TRUE(Existe("A/UTILISATEURS/01_00000002_03.util"));
}

TEST_F(FichiersBase, DeplacementRefuse) {
  IPtr<IErreur> e;
  {
    // A file held by another process stays; the files before it are moved.
    TDetenteur LDetenteur(Base(), GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    TNetBaseFichiers::DeplacerFichiersBase(Base(), CheminU("B.base"), e, true, true);
    EXPECT_EQ(Message(e),
              "Erreur de renommage du fichier " + Chemin("A.base") + " en " + Chemin("B.base"));
    EXPECT_EQ(Lire("A.base"), "base");
    EXPECT_FALSE(Existe("B.base"));
  }
  // A name without companion folder moves nothing.
  Ecrire(".profils", "p");
  TNetBaseFichiers::DeplacerFichiersBase(CheminU(".profils"), CheminU("B.base"), e, true, true);
  EXPECT_NE(Message(e), "");
  TNetBaseFichiers::DeplacerFichiersBase(Base(), CheminU(" .base"), e, false, true);
  EXPECT_NE(Message(e), "");
  EXPECT_EQ(Lire(".profils"), "p");
  EXPECT_EQ(Lire("A.base"), "base");
}

TEST_F(FichiersBase, ArchiveDUneBase) {
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("sauve"), true);
  z->SetBaseDirectory(CheminU());
  EXPECT_TRUE(TNetBaseFichiers::AjouterBaseAuZip(Base(), z.get(), true));
  z->Fermer();
  EXPECT_EQ(essai::EntreesZip(Chemin("sauve.zip")),
            (std::map<std::string, std::string>{{"A.base", "base"},
                                                {"A/UTILISATEURS/01_00000002_03.util", "util"},
                                                {"A/UTILISATEURS/01_00000002_03.imp", "imp"}}));
}

TEST_F(FichiersBase, ArchiveOuUnFichierManque) {
  auto LFichier = Nouveau<TFichierEssai>(Base());
  IPtr<IFichierNetBase> LConteneur = LFichier;
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("a.zip"), false);
  z->SetBaseDirectory(CheminU());
  // Every file is tried after a failure.
  auto LListe = Liste({CheminU("absent.util"), CheminU("A/UTILISATEURS/01_00000002_03.util")});
  EXPECT_FALSE(TNetBaseFichiers::AjouterFichiersAuZip(Base(), z.get(), LListe.get(), nullptr));
  EXPECT_EQ(z->NombreFichiersArchives(), 1);
  // The container's answer counts.
  LFichier->ReponseZip = false;
  EXPECT_FALSE(TNetBaseFichiers::AjouterFichiersAuZip(Base(), z.get(), nullptr, LConteneur.get()));
  LFichier->ReponseZip = true;
  EXPECT_TRUE(TNetBaseFichiers::AjouterFichiersAuZip(Base(), z.get(), nullptr, LConteneur.get()));
  // A compressor that fails: EExceptionNet with its message.
  auto LFerme = TCompresseurZip::Creer<TCompresseurLibZip>(u"", false);
  try {
    TNetBaseFichiers::AjouterFichiersAuZip(Base(), LFerme.get(), LListe.get(), nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionNet& e) {
    EXPECT_EQ(e.Message(), u"Aucune archive n'est ouverte");
  }
}

TEST_F(FichiersBase, RemplacementParFichierTemporaire) {
  const UString LNom = CheminU("A/UTILISATEURS/nouveau/p.util");
  TNetBaseFichiers::RemplacerContenuFichier(LNom, "un", 2);
  EXPECT_EQ(Lire("A/UTILISATEURS/nouveau/p.util"), "un");
  TNetBaseFichiers::RemplacerContenuFichier(LNom, "", 0);
  EXPECT_EQ(Lire("A/UTILISATEURS/nouveau/p.util"), "");
  TNetBaseFichiers::RemplacerContenuFichier(LNom, "deux", 4);

  // Held by another process: the old content stays, no temporary file is left.
  TDetenteur LDetenteur(LNom, GOF_LectureSeule);
  ASSERT_TRUE(LDetenteur.Ouvert());
  EXPECT_THROW(TNetBaseFichiers::RemplacerContenuFichier(LNom, "trois", 5), Exception);
  EXPECT_EQ(Lire("A/UTILISATEURS/nouveau/p.util"), "deux");
  EXPECT_FALSE(Existe("A/UTILISATEURS/nouveau/p.util.~tmp"));
}

TEST_F(FichiersBase, UnRemplacementGardeLeModeUneCopiePrendCeluiDeSaSource) {
  auto Mode = [&](const std::string& ANom) {
    struct stat e {};
    EXPECT_EQ(::stat(Chemin(ANom).c_str(), &e), 0) << ANom;
    return e.st_mode & 07777;
  };
  const std::string LUtil = "A/UTILISATEURS/01_00000002_03.util";
  ASSERT_EQ(::chmod(Chemin(LUtil).c_str(), 0640), 0);
  TNetBaseFichiers::RemplacerContenuFichier(DepuisUtf8(Chemin(LUtil)), "nouveau", 7);
  EXPECT_EQ(Mode(LUtil), 0640u);
  // A new file is private.
  TNetBaseFichiers::RemplacerContenuFichier(CheminU("A/UTILISATEURS/neuf.util"), "n", 1);
  EXPECT_EQ(Mode("A/UTILISATEURS/neuf.util"), 0600u);
  // A copy over a file of another mode takes its source's.
  Ecrire("B/copie.util", "ancienne");
  ASSERT_EQ(::chmod(Chemin("B/copie.util").c_str(), 0600), 0);
  ASSERT_TRUE(TNetBaseFichiers::CopierFichier(DepuisUtf8(Chemin(LUtil)), CheminU("B/copie.util")));
  EXPECT_EQ(Lire("B/copie.util"), "nouveau");
  EXPECT_EQ(Mode("B/copie.util"), 0640u);
  // Through a link, the link stays and its target takes the content.
  ASSERT_EQ(::symlink("copie.util", Chemin("B/lien.util").c_str()), 0);
  TNetBaseFichiers::RemplacerContenuFichier(CheminU("B/lien.util"), "lien", 4);
  EXPECT_EQ(Lire("B/copie.util"), "lien");
  ASSERT_TRUE(TNetBaseFichiers::CopierFichier(CheminU("A.base"), CheminU("B/lien.util")));
  EXPECT_TRUE(std::filesystem::is_symlink(Chemin("B/lien.util")));
  EXPECT_EQ(Lire("B/copie.util"), "base");
  EXPECT_FALSE(Existe("B/lien.util.~tmp"));
  // A missing source copies nothing.
  EXPECT_FALSE(TNetBaseFichiers::CopierFichier(CheminU("absent"), CheminU("B/copie.util")));
  EXPECT_EQ(Lire("B/copie.util"), "base");
}

}  // namespace
}  // namespace tessaron
