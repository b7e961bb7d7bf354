// A stored base with its files: save-as to another file (and in place), the
// copy written under another name, the deletion with the companion files,
// the copy and the zip of the base with its users' files, and the users'
// parameter files. Files are real, in a test folder; the base has no table,
// its file is the header of a small test layout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "database/CheminsAnnexesBase.h"
#include "database/DisqueVolumeInformations.h"
#include "database/FichierNetBase.h"
#include "database/FichierReseau.h"
#include "database/NetBase.h"
#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/MiseEnPageEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/ZipEssai.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CompresseurLibZip.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_net_base_fichiers {
namespace {

using essai::DossierEssai;
using essai::TDetenteur;

using TPersonnalisationEssai = essai::TPersonnalisationFichierBase;

// A list without a layout to write: the container answers an error.
class TListeSansCourant : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeSansCourant, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    FFormatters = {ClasseNetFormatter<essai::TNetFormatterEssai>()};
  }
};

// A base whose users' parameters are one text, and which records what
// it announces and what is called on it.
class TNetBaseEssai : public TNetBase {
 public:
  TS_CLASSE(TNetBaseEssai, TNetBase)
  using TNetBase::TNetBase;
  void AfterConstruction() override {
    TNetBase::AfterConstruction();
    GetGestionnaireInvocateurs()->GetInvocateurMultipleType<TEvenementNetBase>()->Abonner(
        TEvenementNetBase::De<&TNetBaseEssai::Noter>(this));
  }
  void Noter(TNetBase*, TypeEvenementNetBase AEvenement) { Evenements.push_back(AEvenement); }

  void EcrireParametresUtilisateurs(IBinaryFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    AFormatter->EcrireString(Parametres);
    if (EchecEcriture) throw Exception(u"écriture interrompue");
  }
  void LireParametresUtilisateurs(IBinaryFormatter* AFormatter, IProgression*) override {
    Parametres.clear();
    if (AFormatter->LireString(Parametres) < 0 || Parametres == u"illisible")
      throw Exception(u"illisible");
  }
  void InitialiserParametresUtilisateurs(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    Parametres = u"défaut";
    ++Initialisations;
  }
  bool GererParametresUtilisateurs(bool) override { return true; }
  void ApresEnregistrerSous(const UString& ANomFichier, IProgression*) override {
    ApresEnregistrerSousDe.push_back(ANomFichier);
  }

  UString Parametres;
  int Initialisations = 0;
  bool EchecEcriture = false;
  std::vector<TypeEvenementNetBase> Evenements;
  std::vector<UString> ApresEnregistrerSousDe;
};

struct TControleRefus : public TObjetInterfacable, public virtual IControleurPreEcriture {
 public:
  TS_CLASSE(TControleRefus, TObjetInterfacable)
  TS_INTERFACES(IControleurPreEcriture)
  TControleRefus() : TObjetInterfacable(true) {}
  void ControlerAvantEcriture(TNetBase*) override {
    throw EExceptionControlePreEcriture(Nouveau<TErreur>(u"Base incohérente"));
  }
};

using essai::TJournalEssai;

const TypeIdentificationUtilisateur KUtilisateur{1, 2, 3};
// What the test layout writes first.
const std::string KSignature = "\x57\x7E";

class NetBaseFichiers : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Base = NouvelleBase(Liste());
    IPtr<IErreur> e;
    Base->CreerNouvelleBase(CheminU("A.base"), {}, e, KUtilisateur, nullptr, nullptr);
    ASSERT_FALSE(e) << VersUtf8(e->GetMessage());
    ASSERT_TRUE(Base->FichierAccessible());
    Ecrire("A/UTILISATEURS/01_00000002_03.util", "util");
    Ecrire("A/UTILISATEURS/01_00000002_03.imp", "imp");
    ContenuA = Lire("A.base");
    ASSERT_EQ(ContenuA.substr(0, 2), KSignature);
  }
  void TearDown() override {
    Base = nullptr;
    DossierEssai::TearDown();
  }
  static IPtr<IListeNetFormatterClass> Liste() {
    return Nouveau<essai::TListeNetFormatterClassEssai>();
  }
  static IPtr<TNetBaseEssai> NouvelleBase(IPtr<IListeNetFormatterClass> AListe) {
    IPtr<IPersonnalisationNetBase> p = Nouveau<TPersonnalisationEssai>(std::move(AListe));
    return Nouveau<TNetBaseEssai>(0u, nullptr, 0u, p, nullptr);
  }
  // A former base "B.base" with users' files of its own.
  void BaseB() {
    Ecrire("B.base", "ancienne");
    Ecrire("B/UTILISATEURS/01_00000002_03.util", "autre");
    Ecrire("B/UTILISATEURS/09_00000009_09.util", "vieux");
  }
  std::string Message(const IPtr<IErreur>& e) const { return e ? VersUtf8(e->GetMessage()) : ""; }
  bool Tenu(const std::string& ANom) const {
    return TFichierReseau::EstOuvertAilleurs(CheminU(ANom));
  }

  IPtr<TNetBaseEssai> Base;
  std::string ContenuA;
};

TEST_F(NetBaseFichiers, EnregistrerSousUnAutreFichier) {
  BaseB();
  IPtr<IErreur> e;
  Base->EnregistrerSous(CheminU("B.base"), {}, e, nullptr, true, KUtilisateur, nullptr);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Base->GetChemin(), CheminU("B.base"));
  EXPECT_EQ(Lire("B.base").substr(0, 2), KSignature);
  // The users' files follow the base; those of the former base B are gone.
  EXPECT_EQ(Lire("B/UTILISATEURS/01_00000002_03.util"), "util");
  EXPECT_EQ(Lire("B/UTILISATEURS/01_00000002_03.imp"), "imp");
  EXPECT_FALSE(Existe("B/UTILISATEURS/09_00000009_09.util"));
  // The old file is closed and left as it was.
  EXPECT_EQ(Lire("A.base"), ContenuA);
  EXPECT_EQ(Lire("A/UTILISATEURS/01_00000002_03.util"), "util");
  EXPECT_FALSE(Tenu("A.base"));
  EXPECT_TRUE(Tenu("B.base"));
  EXPECT_THAT(Base->Evenements,
              ::testing::IsSupersetOf({evt_DebutEnregistrerSous, evt_FinEnregistrerSous}));
  EXPECT_EQ(Base->ApresEnregistrerSousDe, std::vector<UString>{CheminU("A.base")});
  EXPECT_FALSE(Base->AEtat(EtatsNetBase::EnregistrerSousEnCours));

  // The base lives on in its new file.
  Base->Ecrire(nullptr, nullptr, e);
  EXPECT_EQ(Lire("A.base"), ContenuA);
  EXPECT_FALSE(Existe("B.base.tmp"));
}

TEST_F(NetBaseFichiers, EnregistrerSousLeMemeFichierEcritSurPlace) {
  // A file put in the base's place behind its back: the write replaces it.
  std::filesystem::remove(Chemin("A.base"));
  Ecrire("A.base", "ancienne");
  IPtr<IErreur> e;
  Base->EnregistrerSous(CheminU("A.base"), {}, e, nullptr, true, KUtilisateur, nullptr);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("A.base"), ContenuA);
  EXPECT_EQ(Base->GetChemin(), CheminU("A.base"));
  EXPECT_THAT(Base->Evenements,
              ::testing::IsSupersetOf({evt_DebutEnregistrerSous, evt_FinEnregistrerSous}));
  EXPECT_TRUE(Base->ApresEnregistrerSousDe.empty());
  EXPECT_EQ(Lire("A/UTILISATEURS/01_00000002_03.util"), "util");
}

TEST_F(NetBaseFichiers, EnregistrerSousEchoueSansRienPerdre) {
  BaseB();
  IPtr<IErreur> e;
  {
    // The write fails (its temporary file is held elsewhere): the former
    // base B and its companions are as they were, the base back on A.
    Ecrire("B.base.tmp", "");
    TDetenteur LDetenteur(CheminU("B.base.tmp"), GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_THROW(
        Base->EnregistrerSous(CheminU("B.base"), {}, e, nullptr, true, KUtilisateur, nullptr),
        EExceptionEcritureFichier);
  }
  EXPECT_EQ(Lire("B.base"), "ancienne");
  EXPECT_EQ(Lire("B/UTILISATEURS/01_00000002_03.util"), "autre");
  EXPECT_EQ(Lire("B/UTILISATEURS/09_00000009_09.util"), "vieux");
  EXPECT_EQ(Base->GetChemin(), CheminU("A.base"));
  EXPECT_TRUE(Tenu("A.base"));
  EXPECT_FALSE(Tenu("B.base"));
  EXPECT_FALSE(Base->AEtat(EtatsNetBase::EnregistrerSousEnCours));

  // A refused write to a new file leaves no file behind.
  Base->SetControleursPreEcriture({Nouveau<TControleRefus>()});
  EXPECT_THROW(
      Base->EnregistrerSous(CheminU("C.base"), {}, e, nullptr, true, KUtilisateur, nullptr),
      EExceptionControlePreEcriture);
  EXPECT_FALSE(Existe("C.base"));
  EXPECT_FALSE(Existe("C"));
  EXPECT_EQ(Base->GetChemin(), CheminU("A.base"));

  // The base still writes to its own file.
  Base->SetControleursPreEcriture({});
  std::filesystem::remove(Chemin("A.base"));
  Base->Ecrire(nullptr, nullptr, e);
  EXPECT_EQ(Lire("A.base"), ContenuA);
}

TEST_F(NetBaseFichiers, EnregistrerSousUnFichierTenuAilleurs) {
  BaseB();
  TDetenteur LDetenteur(CheminU("B.base"), GOF_LectureEcritureExclusive);
  ASSERT_TRUE(LDetenteur.Ouvert());
  IPtr<IErreur> e;
  EXPECT_ANY_THROW(
      Base->EnregistrerSous(CheminU("B.base"), {}, e, nullptr, true, KUtilisateur, nullptr));
  EXPECT_EQ(Base->GetChemin(), CheminU("A.base"));
  EXPECT_TRUE(Tenu("A.base"));
  EXPECT_EQ(Lire("B.base"), "ancienne");
  EXPECT_EQ(Lire("B/UTILISATEURS/09_00000009_09.util"), "vieux");
}

TEST_F(NetBaseFichiers, EcrireCopie) {
  IPtr<IErreur> e;
  // Not over the base itself.
  Base->EcrireCopie(CheminU("A.base"), e, true, true);
  EXPECT_EQ(Message(e),
            "Il est impossible de créer une copie de la base courante sous le nom de la base "
            "d'origine (" +
                Chemin("A.base") + ")");
  EXPECT_EQ(Lire("A.base"), ContenuA);
  // Not on a disk that is not ready (a Windows drive names none here).
  UString LPasPret;
  ASSERT_FALSE(TDisqueInfos::LeDisqueEstPret(u"C:\\Bases\\X.base", &LPasPret, false));
  Base->EcrireCopie(u"C:\\Bases\\X.base", e, true, true);
  EXPECT_EQ(Message(e), VersUtf8(LPasPret));

  // A copy with its users' files; a former base of that name and its
  // companions are replaced.
  BaseB();
  Base->EcrireCopie(CheminU("B.base"), e, true, true);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("B.base"), ContenuA);
  EXPECT_EQ(Lire("B/UTILISATEURS/01_00000002_03.util"), "util");
  EXPECT_FALSE(Existe("B/UTILISATEURS/09_00000009_09.util"));
  EXPECT_EQ(Base->GetChemin(), CheminU("A.base"));
  EXPECT_TRUE(Tenu("A.base"));
  EXPECT_FALSE(Tenu("B.base"));

  // The short form copies the base alone.
  Base->EcrireCopie(CheminU("C.base"), false, e);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("C.base"), ContenuA);
  EXPECT_FALSE(Existe("C/UTILISATEURS"));

  // A refused control is the error; nothing is written.
  Base->SetControleursPreEcriture({Nouveau<TControleRefus>()});
  Base->EcrireCopie(CheminU("D.base"), e, true, true);
  EXPECT_EQ(Message(e), "Base incohérente");
  EXPECT_FALSE(Existe("D.base"));
}

TEST_F(NetBaseFichiers, EcrireCopieQuiNePeutSEcrire) {
  // The container writes nothing without a layout: reported, no file left,
  // a former file of that name untouched.
  IPtr<TNetBaseEssai> LSansCourant = NouvelleBase(Nouveau<TListeSansCourant>());
  IPtr<IErreur> e;
  LSansCourant->EcrireCopie(CheminU("E.base"), e, false, false);
  EXPECT_THAT(Message(e), ::testing::HasSubstr("Aucune classe d'écriture trouvée"));
  EXPECT_FALSE(Existe("E.base"));
  BaseB();
  LSansCourant->EcrireCopie(CheminU("B.base"), e, true, true);
  EXPECT_NE(Message(e), "");
  EXPECT_EQ(Lire("B.base"), "ancienne");
  EXPECT_EQ(Lire("B/UTILISATEURS/09_00000009_09.util"), "vieux");

  // A same-name base held elsewhere cannot be deleted.
  TDetenteur LDetenteur(CheminU("B.base"), GOF_LectureSeule);
  ASSERT_TRUE(LDetenteur.Ouvert());
  Base->EcrireCopie(CheminU("B.base"), e, true, false);
  EXPECT_EQ(Message(e), "Impossible de supprimer les fichiers de même nom avant écriture");
  EXPECT_EQ(Lire("B.base"), "ancienne");
}

TEST_F(NetBaseFichiers, SupprimerFichiersAnnexes) {
  Base = nullptr;  // its file closed
  IPtr<TNetBaseEssai> b = NouvelleBase(Liste());
  ASSERT_TRUE(b->SetChemin(CheminU("A.base"), false));
  EXPECT_TRUE(b->SupprimerFichiersAnnexes());
  EXPECT_FALSE(Existe("A.base"));
  EXPECT_FALSE(Existe("A/UTILISATEURS/01_00000002_03.util"));
  EXPECT_FALSE(Existe("A/UTILISATEURS/01_00000002_03.imp"));

  // A base without companion name: refused, nothing deleted.
  Ecrire(".profils", "p");
  Ecrire("UTILISATEURS/01_00000002_03.util", "voisin");
  IPtr<TNetBaseEssai> p = NouvelleBase(Liste());
  ASSERT_TRUE(p->SetChemin(CheminU(".profils"), false));
  EXPECT_THROW(p->SupprimerFichiersAnnexes(), EDossierAnnexeRefuse);
  EXPECT_EQ(Lire(".profils"), "p");
  EXPECT_EQ(Lire("UTILISATEURS/01_00000002_03.util"), "voisin");
}

TEST_F(NetBaseFichiers, CopieEtArchiveDeLaBaseOuverte) {
  IPtr<IErreur> e;
  Base->CopierFichierBase(CheminU("copie/F.base"), e);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("copie/F.base"), ContenuA);
  EXPECT_FALSE(Existe("copie/F"));
  Base->CopierBaseEtFichiers(CheminU("copie/G.base"), e, true);
  EXPECT_EQ(Message(e), "");
  EXPECT_EQ(Lire("copie/G.base"), ContenuA);
  EXPECT_EQ(Lire("copie/G/UTILISATEURS/01_00000002_03.imp"), "imp");

  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("a.zip"), false);
  z->SetBaseDirectory(CheminU());
  EXPECT_TRUE(Base->AjouterAuZip(z.get(), true));
  z->Fermer();
  std::vector<std::string> LNoms;
  for (const auto& [n, c] : essai::EntreesZip(Chemin("a.zip"))) LNoms.push_back(n);
  EXPECT_THAT(LNoms, ::testing::UnorderedElementsAre("A.base", "A/UTILISATEURS/01_00000002_03.util",
                                                     "A/UTILISATEURS/01_00000002_03.imp"));
}

TEST_F(NetBaseFichiers, ParametresUtilisateursEcritsEtRelus) {
  // Created without a parameter file, the base took the defaults.
  EXPECT_EQ(Base->Parametres, u"défaut");
  Base->Parametres = u"mes réglages";
  Base->Initialisations = 0;
  Base->SauverParametresUtilisateurs(KUtilisateur, nullptr);
  // Exactly what the base wrote into the formatter: a UTF-8 text.
  const std::string LFichier = "A/UTILISATEURS/01_00000002_03.util";
  EXPECT_NE(Lire(LFichier).find("mes r\xC3\xA9glages"), std::string::npos);
  EXPECT_FALSE(Existe(LFichier + ".~tmp"));

  Base->Parametres.clear();
  Base->Evenements.clear();
  Base->LireFichierParametresUtilisateurs(KUtilisateur, nullptr);
  EXPECT_EQ(Base->Parametres, u"mes réglages");
  EXPECT_EQ(Base->Initialisations, 0);
  EXPECT_EQ(Base->Evenements,
            std::vector<TypeEvenementNetBase>{evt_FinLectureParametresUtilisateurs});

  // Without a file, or with one that does not read, the defaults.
  Base->Parametres = u"illisible";
  Base->SauverParametresUtilisateurs(KUtilisateur, nullptr);
  const std::string LIllisible = Lire(LFichier);
  for (const std::string& LContenu : {std::string(), LIllisible, std::string("\xFF\xFF\xFF\x7F")}) {
    Ecrire(LFichier, LContenu);
    Base->Evenements.clear();
    const int n = Base->Initialisations;
    Base->LireFichierParametresUtilisateurs(KUtilisateur, nullptr);
    EXPECT_EQ(Base->Initialisations, n + 1) << LContenu;
    EXPECT_EQ(Base->Evenements,
              std::vector<TypeEvenementNetBase>{evt_FinLectureParametresUtilisateurs});
  }
  std::filesystem::remove(Chemin(LFichier));
  Base->LireFichierParametresUtilisateurs(TypeIdentificationUtilisateur{5, 5, 5}, nullptr);
  EXPECT_EQ(Base->Parametres, u"défaut");
}

TEST_F(NetBaseFichiers, EcritureRateeDesParametresUtilisateurs) {
  auto j = Nouveau<TJournalEssai>();
  TInscriptionExtensions LInscription(
      IAdminJournalEvenement::IID, IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(j.get())));
  const std::string LFichier = "A/UTILISATEURS/01_00000002_03.util";
  {
    // The file is held elsewhere: it keeps its content, the failure is
    // journalled and raised to the caller.
    TDetenteur LDetenteur(CheminU(LFichier), GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_ANY_THROW(Base->SauverParametresUtilisateurs(KUtilisateur, nullptr));
  }
  EXPECT_EQ(Lire(LFichier), "util");
  EXPECT_FALSE(Existe(LFichier + ".~tmp"));
  ASSERT_EQ(j->Evenements.size(), 1u);
  EXPECT_THAT(VersUtf8(j->Evenements[0]),
              ::testing::StartsWith("TRACE/2/Echec de l'écriture des paramètres utilisateurs " +
                                    Chemin(LFichier)));

  // The base fails while writing its parameters: nothing replaces the file.
  Base->EchecEcriture = true;
  EXPECT_THROW(Base->SauverParametresUtilisateurs(KUtilisateur, nullptr), Exception);
  Base->EchecEcriture = false;
  EXPECT_EQ(Lire(LFichier), "util");
  EXPECT_EQ(j->Evenements.size(), 2u);

  // Closing the base with its parameters saved survives the failure.
  {
    TDetenteur LDetenteur(CheminU(LFichier), GOF_LectureSeule);
    EXPECT_NO_THROW(Base->FermerEtSauverParametres(true, KUtilisateur, nullptr));
  }
  LInscription.Retirer();
  EXPECT_EQ(Lire(LFichier), "util");
  EXPECT_GE(j->Evenements.size(), 3u);
}

}  // namespace
}  // namespace test_net_base_fichiers
}  // namespace tessaron
