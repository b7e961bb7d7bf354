// The server's auxiliaries through the displayed-base manager: file names of
// the backups, the copy of an older base before it is saved, the backup of a
// file of unreadable version, the save under a new name that a read asks,
// the close that saves and closes whatever the save did (no change lost), the
// journal of a failed save and of a failed backup, and a creation over an
// existing file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvFile.h"
#include "school/files/AuxiliairesBaseServeur.h"
#include "school/files/tests/BaseAfficheeEssai.h"

namespace tessaron {
namespace auxiliaires_base_serveur_essai {

using essai::ClassesNB;
using essai::EcrireFichierNB;
using essai::TNetBaseNB;

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssai() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString&) override {
    Evenements.push_back(ACategorie + u"|" + ATitre + u"|" + DepuisUtf8(std::to_string(ANiveau)) +
                         u"|" + ATexte);
  }
  std::vector<UString> Evenements;
};

class AuxiliairesBaseServeur : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Preparer(false);
    Fichier = CheminU("ecole.kiv");
  }
  void TearDown() override {
    essai::TNetFormatterNB::EchecEcriture() = false;
    TNetBaseNB::VersionProgramme() = TypeVersion{2, 1, 0, 0};
    FGestionInscrite.Retirer();
    FListe->Vider();
    DossierEssai::TearDown();
  }
  // The list and the server's manager over the tests' bases, journalled or not.
  void Preparer(bool AJournalisee) {
    if (FListe) FListe->Vider();
    FInstanciateur = Nouveau<essai::TInstanciateurNB>(AJournalisee);
    FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));
    FGestion = Nouveau<TInstanciateurGestionNetBaseAfficheeServeur>(
        Nouveau<TIHMGestionFichierADistance>(), 4, IPtr<IListeNetBasesEtendue>(FListe), nullptr,
        nullptr, IPtr<IJournauxEvenements>(FJournaux));
    FGestionInscrite.Retirer();
    FGestionInscrite.Ajouter(IInstanciateurGestionNetBaseAffichee::IID, IPtr<IInterface>(FGestion));
  }
  int32_t LireAffichee(const UString& AFichier,
                       TypeOptionsLireBase AOptions = {OLB_NePasEnregistrerSous},
                       const UString& ANouveauNom = {}) {
    TBaseXi* x = nullptr;
    UString t;
    return LireBaseAffichee(AFichier, nullptr, ANouveauNom, AOptions, x, t);
  }
  // The classes of a base file, read apart (a read-only copy of its bytes).
  std::vector<UString> ClassesDuFichier(const std::string& ANom) {
    std::filesystem::copy_file(Chemin(ANom), Chemin("relue.nbe"),
                               std::filesystem::copy_options::overwrite_existing);
    TBaseXi* x = nullptr;
    IPtr<TNetBase> n;
    FInstanciateur->Instancier(9, x, n);
    IPtr<IErreur> e;
    std::vector<UString> r;
    try {
      n->LireBaseDepuisFichiers(CheminU("relue.nbe"), {}, e, nullptr, nullptr, {}, nullptr);
      r = ClassesNB(x);
    } catch (const Exception& ex) {
      r = {u"illisible: " + ex.Message()};
    }
    n = nullptr;
    x->Detruire();
    std::filesystem::remove(Chemin("relue.nbe"));
    return r;
  }

  IPtr<TJournauxEssai> FJournaux = Nouveau<TJournauxEssai>();
  IPtr<essai::TInstanciateurNB> FInstanciateur;
  IPtr<TListeNetBases> FListe;
  IPtr<TInstanciateurGestionNetBaseAffichee> FGestion;
  TInscriptionExtensions FGestionInscrite;
  UString Fichier;
};

TEST(NomsDeSauvegarde, SuffixesEtVersions) {
  struct TCas {
    UString Suffixe, Nom, Attendu;
  };
  // A name without folder gets the current folder.
  const UString LCourant = TFile::ExpandName(u"ecoleX.kiv");
  const TCas LCas[] = {
      {u"_V_1_2_3", u"/d/ecole.kiv", u"/d/ecole_V_1_2_3.kiv"},
      {u"X", u"/d/sans_extension", u"/d/sans_extensionX"},
      {u"X", u"/d.v/ecole", u"/d.v/ecoleX"},
      {u"  ", u"/d/ecole.kiv", u"/d/ecole.kiv"},
      {u"", u"ecole.kiv", u"ecole.kiv"},
      {u"X", u"ecole.kiv", LCourant},
  };
  for (const TCas& c : LCas) {
    UString n = c.Nom;
    InsererSuffixeNomFichier(c.Suffixe, n);
    EXPECT_EQ(n, c.Attendu) << VersUtf8(c.Nom);
  }
  EXPECT_EQ(SuffixeVersion({24, 0, 5, 3}), u"_V_24_0_5");
  EXPECT_EQ(SuffixeVersion({7}), u"_V_7_0_0");
}

TEST_F(AuxiliairesBaseServeur, BaseDUneVersionAnterieureCopieeAvantEnregistrement) {
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A"}, {1, 4, 0, 0});
  Ecrire("ecole/UTILISATEURS/01_00000002_03.util", "réglages");
  Ecrire("ecole.ini", "compagnon");
  Ecrire("ecole.tmp", "travail");
  const std::string LAncien = Lire("ecole.kiv");
  ASSERT_EQ(LireAffichee(Fichier), 0);
  essai::AjouterClasseNB(FListe->GetBaseXi(0), u"5B");
  ASSERT_TRUE(EnregistrerBaseAffichee(nullptr));
  EXPECT_EQ(Lire("ecole_V_1_4_0.bak"), LAncien);
  EXPECT_EQ(Lire("ecole_V_1_4_0/UTILISATEURS/01_00000002_03.util"), "réglages");
  EXPECT_EQ(Lire("ecole_V_1_4_0.ini"), "compagnon");
  EXPECT_FALSE(Existe("ecole_V_1_4_0.tmp"));
  // The next save keeps that copy of the older file.
  essai::AjouterClasseNB(FListe->GetBaseXi(0), u"4C");
  ASSERT_TRUE(EnregistrerBaseAffichee(nullptr));
  EXPECT_EQ(Lire("ecole_V_1_4_0.bak"), LAncien);
  EXPECT_EQ(ClassesDuFichier("ecole.kiv"), (std::vector<UString>{u"4C", u"5B", u"6A"}));

  // A base of the program's version: the base file alone under ".bak".
  EcrireFichierNB(FInstanciateur.get(), CheminU("courante.kiv"), {u"3D"});
  const std::string LCourante = Lire("courante.kiv");
  ASSERT_EQ(LireAffichee(CheminU("courante.kiv")), 0);
  ASSERT_TRUE(EnregistrerBaseAffichee(nullptr));
  EXPECT_EQ(Lire("courante.bak"), LCourante);
}

TEST_F(AuxiliairesBaseServeur, FichierDeVersionIllisibleGardeAvantEcrasement) {
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A"});
  Ecrire("autre.kiv", "pas une base");
  EcrireFichierNB(FInstanciateur.get(), CheminU("ancienne.kiv"), {u"1Z"}, {1, 0, 0});
  const std::string LAncienne = Lire("ancienne.kiv");
  ASSERT_EQ(LireAffichee(Fichier), 0);
  ASSERT_TRUE(EnregistrerBaseAfficheeSousForce(CheminU("autre.kiv"), nullptr));
  EXPECT_EQ(Lire("autreVersionInconnue.bak"), "pas une base");
  EXPECT_EQ(FListe->NomCompletFichierBase(0), CheminU("autre.kiv"));
  EXPECT_EQ(ClassesDuFichier("autre.kiv"), (std::vector<UString>{u"6A"}));
  // A readable file of another version: its version in the name.
  ASSERT_TRUE(EnregistrerBaseAfficheeSousForce(CheminU("ancienne.kiv"), nullptr));
  EXPECT_EQ(Lire("ancienne_V_1_0_0.bak"), LAncienne);
}

TEST_F(AuxiliairesBaseServeur, CopieDeSauvegardeEchoueeJournaliseeEtEcrasementPoursuivi) {
  auto LJournal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions LInscription(IAdminJournalEvenement::IID, IPtr<IInterface>(LJournal));
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A"});
  Ecrire("autre.kiv", "pas une base");
  // The backup's name is taken by a folder: the copy fails.
  std::filesystem::create_directories(Chemin("autreVersionInconnue.bak/x"));
  ASSERT_EQ(LireAffichee(Fichier), 0);
  EXPECT_TRUE(EnregistrerBaseAfficheeSousForce(CheminU("autre.kiv"), nullptr));
  LInscription.Retirer();
  EXPECT_EQ(ClassesDuFichier("autre.kiv"), (std::vector<UString>{u"6A"}));
  ASSERT_EQ(LJournal->Evenements.size(), 1u);
  EXPECT_NE(LJournal->Evenements[0].find(u"Copie de sauvegarde de " + CheminU("autre.kiv")),
            UString::npos);
}

TEST_F(AuxiliairesBaseServeur, LectureDemandeUnEnregistrementSousUnNouveauNom) {
  EcrireFichierNB(FInstanciateur.get(), CheminU("ecole.nbe"), {u"6A"});
  // Not ".kiv": a new name is asked for unless told not to.
  try {
    LireAffichee(CheminU("ecole.nbe"), {OLB_ExceptionSurDemandeEnregistrerSous});
    ADD_FAILURE() << "save-as request";
  } catch (const EExceptionGFADDemandeEnregistrerSous& e) {
    EXPECT_EQ(e.Titre(), u"Enregistrer la base au nouveau format sous");
    EXPECT_TRUE(e.Message().empty());
  }
  EXPECT_FALSE(FListe->BaseExiste(0));
  // The server's dialogue made at start-up chooses no name: the read is abandoned.
  EXPECT_THROW(LireAffichee(CheminU("ecole.nbe"), {}), EExceptionGestionFichierADistance);
  EXPECT_FALSE(FListe->BaseExiste(0));
  ASSERT_EQ(LireAffichee(CheminU("ecole.nbe"), {OLB_NePasEnregistrerSous}), 0);
  EXPECT_EQ(FListe->NomCompletFichierBase(0), CheminU("ecole.nbe"));
  // With a new name the base moves there.
  ASSERT_EQ(LireAffichee(CheminU("ecole.nbe"), {}, CheminU("ecole.kiv")), 0);
  EXPECT_EQ(FListe->NomCompletFichierBase(0), CheminU("ecole.kiv"));
  EXPECT_EQ(ClassesDuFichier("ecole.kiv"), (std::vector<UString>{u"6A"}));
  // An existing target is overwritten only when forced.
  FermerBaseAfficheeElementaire(false, nullptr);
  ASSERT_EQ(
      LireAffichee(CheminU("ecole.nbe"), {OLB_ForcerEnregistrerSousForce}, CheminU("ecole.kiv")),
      0);
  EXPECT_EQ(FListe->NomCompletFichierBase(0), CheminU("ecole.kiv"));
}

TEST_F(AuxiliairesBaseServeur, FermetureEnregistreToujoursEtFermeMalgreLEchec) {
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A"});
  ASSERT_EQ(LireAffichee(Fichier), 0);
  // Nothing changed: saved all the same (its backup copy shows it).
  EXPECT_TRUE(FermerBaseAfficheeElementaire(true, nullptr));
  EXPECT_TRUE(Existe("ecole.bak"));
  EXPECT_FALSE(FListe->BaseExiste(0));

  ASSERT_EQ(LireAffichee(Fichier), 0);
  essai::TNetFormatterNB::EchecEcriture() = true;
  try {
    FermerBaseAfficheeElementaire(true, nullptr);
    ADD_FAILURE() << "failed save";
  } catch (const EExceptionGestionFichierADistance& e) {
    EXPECT_EQ(e.Titre(), u"Ecriture du fichier en erreur");
  }
  essai::TNetFormatterNB::EchecEcriture() = false;
  // Closed and removed: the file is free to be read again.
  EXPECT_FALSE(FListe->BaseExiste(0));
  EXPECT_EQ(LireAffichee(Fichier), 0);
  ASSERT_EQ(FJournaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournaux->Evenements[0].substr(0, 42), u"Sauvegarde|Exception levée à l'ecriture|1|");
}

TEST_F(AuxiliairesBaseServeur, EnregistrementEchouePuisFermetureNePerdRien) {
  // Written as the plain tests' base, served by the journalled one.
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A"});
  Preparer(true);
  ASSERT_EQ(LireAffichee(Fichier), 0);
  essai::AjouterClasseNB(FListe->GetBaseXi(0), u"5B");
  essai::AjouterClasseNB(FListe->GetBaseXi(0), u"4C");
  essai::TNetFormatterNB::EchecEcriture() = true;
  EXPECT_THROW(EnregistrerBaseAffichee(nullptr), EExceptionGestionFichierADistance);
  essai::AjouterClasseNB(FListe->GetBaseXi(0), u"3D");
  EXPECT_THROW(FermerBaseAfficheeElementaire(true, nullptr), EExceptionGestionFichierADistance);
  essai::TNetFormatterNB::EchecEcriture() = false;
  EXPECT_FALSE(FListe->BaseExiste(0));
  ASSERT_EQ(LireAffichee(Fichier), 0);
  EXPECT_EQ(ClassesNB(FListe->GetBaseXi(0)), (std::vector<UString>{u"3D", u"4C", u"5B", u"6A"}));
}

TEST_F(AuxiliairesBaseServeur, CreationSurUnFichierExistantLeGarde) {
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A"});
  const std::string LAncien = Lire("ecole.kiv");
  auto LParametres = Nouveau<TParametrageCreationBaseSCO>();
  TBaseXi* x = nullptr;
  ASSERT_TRUE(CreerBaseAffichee(nullptr, LParametres.get(), Fichier, x));
  EXPECT_EQ(x, FListe->GetBaseXi(0));
  EXPECT_TRUE(ClassesNB(x).empty());
  EXPECT_EQ(Lire("ecole.bak"), LAncien);
  EXPECT_EQ(ClassesDuFichier("ecole.bak"), (std::vector<UString>{u"6A"}));
  // A folder: the dialogue chooses, and the server's made at start-up chooses nothing.
  EXPECT_FALSE(CreerBaseAffichee(nullptr, LParametres.get(), CheminU(), x));
  EXPECT_FALSE(FListe->BaseExiste(0));
}

}  // namespace auxiliaires_base_serveur_essai
}  // namespace tessaron
