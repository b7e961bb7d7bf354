// The server pilot: what it queues for each request, the paths it refuses,
// and its jobs run through the real queue against a base in service that
// must never lose unsaved work nor its file (saved before closing, a failed
// save keeping it in service, a damaged or unreadable archive leaving the
// current file as it was, a failed load reopening the previous base).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "school/tasks/ExploitationArchiveServeur.h"
#include "server/PilotageServeur.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {
namespace test_pilotage_serveur {
namespace {

// A file that cannot be opened gives an empty string, since nothing reaches the stream. A missing
// file and an empty one therefore look alike here, and callers that care must test for existence
// as well.
std::string LireFichier(const UString& AChemin) {
  std::ifstream f(TPath::VersNatif(AChemin), std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// A base in service whose reads take the file's content: "illisible" cannot
// be read.
class TBaseEssai : public TObjetInterfacable, public virtual IBaseEnServicePilotee {
 public:
  TS_CLASSE(TBaseEssai, TObjetInterfacable)
  TS_INTERFACES(IBaseEnServicePilotee)
  explicit TBaseEssai(std::vector<std::string>& AOps) : TObjetInterfacable(true), FOps(AOps) {}
  // The double starts as a loaded base; the fixture gives it a file name to match. Tests switch
  // the flags below to choose which step fails.
  bool Chargee = true;
  UString Fichier;
  bool Modifiee = false;
  bool EchecEnregistrement = false;
  bool EchecCreation = false;

  bool EstChargee() override { return Chargee; }
  UString NomFichierComplet() override { return Fichier; }
  // With nothing modified it answers true and notes nothing, so "enregistrer" appears in Ops only
  // where a test has set Modifiee. A failed save leaves Modifiee set: the work still counts as
  // unsaved.
  bool EnregistrerSiNecessaire() override {
    if (!Modifiee) return true;
    FOps.push_back("enregistrer");
    if (EchecEnregistrement) return false;
    Modifiee = false;
    return true;
  }
  // Fichier survives the closing, and the call is noted even if the base is already closed, so
  // repeated closings show up as repeated "fermer" entries.
  void FermerElementaire() override {
    FOps.push_back("fermer");
    Chargee = false;
  }
  // Notes the attempt before its outcome is known, so failed reads are visible in Ops. A failure
  // leaves the base unloaded with its former Fichier. On success the base takes the target's name,
  // or the source's when the target is empty: reading Autre.kiv for Lycee.kiv ends with Fichier on
  // Lycee.kiv, without touching the disk.
  bool Lire(const UString& AFichier, const UString& ACible) override {
    FOps.push_back("lire " + VersUtf8(TPath::ExtractFileName(AFichier)) + ">" +
                   VersUtf8(TPath::ExtractFileName(ACible)));
    // The existence test is needed because a missing file reads as an empty string, which differs
    // from "illisible" and would otherwise count as loaded.
    Chargee = LireFichier(AFichier) != "illisible" && TFile::Exists(AFichier);
    if (Chargee) Fichier = ACible.empty() ? AFichier : ACible;
    return Chargee;
  }
  // A refused creation changes neither Chargee nor Fichier, and a successful one writes no file:
  // the double just takes the new name.
  bool Creer(const UString& AFichier, const TypeParametresGrilleNouvelleBase&) override {
    FOps.push_back("creer " + VersUtf8(TPath::ExtractFileName(AFichier)));
    if (EchecCreation) return false;
    Chargee = true;
    Fichier = AFichier;
    return true;
  }
  void ExecuterTache(TypeActionAFaireAvant AAction) override {
    FOps.push_back(AAction == eAAFA_Sauvegarde ? "sauvegarde" : "archivage");
  }

 private:
  // Refers to the fixture's Ops, which TControleEssai also writes to, so one list gives the order
  // of operations across the base and the service control. The list must outlive both objects.
  std::vector<std::string>& FOps;
};

class TControleEssai : public TObjetInterfacable, public virtual IControleServiceServeurDonnees {
 public:
  TS_CLASSE(TControleEssai, TObjetInterfacable)
  TS_INTERFACES(IControleServiceServeurDonnees)
  explicit TControleEssai(std::vector<std::string>& AOps) : TObjetInterfacable(true), FOps(AOps) {}
  bool EnService = true;
  // Optional hook that runs inside MettreEnService. Throwing from it simulates a failed
  // activation.
  std::function<void(TypeContexteActivation&)> SurMiseEnService;
  bool EstEnService() override { return EnService; }
  void MettreEnService(TypeContexteActivation& AContexte) override {
    // Noted before the hook runs, so an attempt that throws is counted too. EnService is set after
    // it, and so keeps its former value when the hook throws.
    FOps.push_back("en service");
    if (SurMiseEnService) SurMiseEnService(AContexte);
    EnService = true;
  }
  // The reason and the client check are noted as numbers: "arrêt 11 0" is a stop with Motif 11 and
  // VerifierClients off.
  void ArreterService(TypeContexteDesactivation& AContexte) override {
    FOps.push_back("arrêt " + std::to_string(AContexte.Motif) + " " +
                   std::to_string(AContexte.VerifierClients));
    EnService = false;
  }

 private:
  std::vector<std::string>& FOps;
};

// Writes the base as the archive says; "abime" is a damaged archive. The
// base's companion folder comes out with it.
class TExtracteurEssai : public TObjetInterfacable, public virtual IExtracteurArchiveBase {
 public:
  TS_CLASSE(TExtracteurEssai, TObjetInterfacable)
  TS_INTERFACES(IExtracteurArchiveBase)
  TExtracteurEssai() : TObjetInterfacable(true) {}
  // The archive's whole content becomes the content of the extracted base, so a test picks the
  // outcome by what it writes in the archive: "abime" fails here, while "illisible" comes out
  // normally and fails later, when the base is read.
  UString Extraire(const UString& AArchive, const UString& ARepertoire, int32_t,
                   const UString& ANom, const UString& AExtension) override {
    const std::string LContenu = LireFichier(AArchive);
    const std::filesystem::path d(TPath::VersNatif(ARepertoire));
    std::filesystem::create_directories(d / (VersUtf8(ANom) + "_fichiers"));
    std::ofstream(d / (VersUtf8(ANom) + "_fichiers" + "/doc.txt")) << "document";
    // Thrown after the companion folder has been written, so that a damaged archive leaves a
    // partial extraction behind for the caller to clear away.
    if (LContenu == "abime") throw Exception(u"archive endommagée");
    // The temporary stream is closed at the end of the statement, so the base is fully written
    // before the name is returned.
    std::ofstream(d / (VersUtf8(ANom) + VersUtf8(AExtension)), std::ios::binary) << LContenu;
    return ANom;
  }
};

// The queue as the pilot fills it, each job noted by its kind.
class TFileEssai : public TGestionTraitementDiffere {
 public:
  TS_CLASSE(TFileEssai, TGestionTraitementDiffere)
  std::vector<std::string> Sortes;
  // Records the kind, then hands the job to the real queue, which can still run it. The raw
  // pointer is used only before the move, as ATraitement gives up the job there. A job of another
  // kind would be queued without a note, and running a job does not remove its note from Sortes.
  bool Differer(IPtr<ITraitementDiffere> ATraitement) override {
    ITraitementDiffere* t = ATraitement.get();
    if (auto* a = dynamic_cast<TTraitementArchivageSauvegardeAvantMiseEnServiceDiffere*>(t))
      Sortes.push_back(a->Action() == eAAFA_Sauvegarde ? "Sauvegarde" : "Archivage");
    else if (dynamic_cast<TTraitementArretServeurDiffere*>(t))
      Sortes.push_back("Arret");
    else if (auto* c = dynamic_cast<TTraitementChangerDeBaseDiffere*>(t))
      Sortes.push_back("Changer " + VersUtf8(TPath::ExtractFileName(c->Fichier())) + ">" +
                       VersUtf8(TPath::ExtractFileName(c->Cible())));
    else if (auto* c = dynamic_cast<TTraitementCreerBaseDiffere*>(t))
      Sortes.push_back("Creer " + VersUtf8(TPath::ExtractFileName(c->Cible())));
    else if (dynamic_cast<TTraitementMiseEnServiceServeurDiffere*>(t))
      Sortes.push_back("MiseEnService");
    return TGestionTraitementDiffere::Differer(std::move(ATraitement));
  }
};

using TSortes = std::vector<std::string>;

// Puts a real pilot and a real queue over a simulated base and service control. Requests fill
// File->Sortes as they are queued; Ops fills later, when the jobs run.
class Pilotage : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The queue is driven through the static TServicesApplication, so this comes before the test's
    // queue is built; TearDown repeats it once the queue has been released.
    TServicesApplication::Finaliser();
    // The two contents differ so that a test can tell from the file on disk whether the base in
    // service was replaced.
    Ecrire("bases/Lycee.kiv", "ancienne");
    Ecrire("import/Autre.kiv", "autre");
    Base = Nouveau<TBaseEssai>(Ops);
    Base->Fichier = CheminU("bases/Lycee.kiv");
    Controle = Nouveau<TControleEssai>(Ops);
    File = Nouveau<TFileEssai>();
    // The pilot gets the same objects the fixture keeps, which lets a test change the base's state
    // between the request and the execution of its jobs.
    Pilote = Nouveau<TPilotageServeur>(IPtr<IBaseEnServicePilotee>(Base),
                                       IPtr<IControleServiceServeurDonnees>(Controle),
                                       IPtr<IGestionTraitementDiffere>(File));
    FInscriptions.Ajouter(IAdminJournalEvenement::IID, Journal);
    // The factory builds a new extractor at each call. It is set outside the fixture's objects,
    // hence the reset to nullptr in TearDown.
    DefinirFabriqueExtracteurArchive(
        [] { return IPtr<IExtracteurArchiveBase>(Nouveau<TExtracteurEssai>()); });
  }
  void TearDown() override {
    // Global registrations go first, then the pilot, then the queue it was given, and the
    // application services after them.
    DefinirFabriqueExtracteurArchive(nullptr);
    FInscriptions.Retirer();
    Pilote = nullptr;
    File = nullptr;
    TServicesApplication::Finaliser();
    DossierEssai::TearDown();
  }
  // Runs the queue pass after pass; the number of passes.
  int ToutExecuter() {
    int n = 0;
    // The queue is asked before every pass, so an empty queue gives 0 and three jobs run one per
    // pass give 3. The loop has no other way out than an empty queue.
    while (File->TraitementsEnAttente()) {
      TServicesApplication::Invoquer(dsiIdle);
      ++n;
    }
    return n;
  }
  // Returns "(rien)" when nothing is thrown, which cannot be confused with an exception whose
  // message is empty. An exception of a type not derived from Exception goes through and fails the
  // test.
  UString MessageLeve(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(rien)";
  }

  // Declared first, so it is built before the other members and destroyed after them.
  TBoucleMessages FBoucle;
  std::vector<std::string> Ops;
  IPtr<TBaseEssai> Base;
  IPtr<TControleEssai> Controle;
  IPtr<TFileEssai> File;
  IPtr<TPilotageServeur> Pilote;
  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions FInscriptions;
};

// These refusals are a plain false, not an exception, and they come before the backup asked for is
// queued.
TEST_F(Pilotage, ChangerDeBaseRefuseSansRienDifferer) {
  struct TCas {
    const char* Nom;
    bool Chargee;
    std::string Fichier, Sous;
  } LCas[] = {{"deux noms vides", true, "", ""},
              {"sans base chargée", false, "import/Autre.kiv", ""}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Base->Chargee = c.Chargee;
    EXPECT_FALSE(Pilote->ChangerDeBase(c.Fichier.empty() ? UString() : CheminU(c.Fichier),
                                       DepuisUtf8(c.Sous), EnsembleAAFA(eAAFA_Sauvegarde)));
    // The name is empty when a base is loaded and valid when none is, so each case gives CreerBase
    // a single ground for refusing.
    EXPECT_FALSE(Pilote->CreerBase(Base->Chargee ? UString() : u"Nouvelle.kiv", {}));
    EXPECT_TRUE(File->Sortes.empty());
  }
}

TEST_F(Pilotage, CeQueDiffereChaqueDemande) {
  // The actions form a set of flags joined with |; 0 asks for none.
  const TypesActionAFaireAvant LLesDeux =
      EnsembleAAFA(eAAFA_Sauvegarde) | EnsembleAAFA(eAAFA_Archivage);
  struct TCas {
    const char* Nom;
    bool EnService;
    TypesActionAFaireAvant Avant;
    std::string Sous;
    TSortes Attendu;
  } LCas[] = {
      {"hors service: le changement seul", false, 0, "", {"Changer Autre.kiv>"}},
      {"hors service, sauvegarde et archive d'abord",
       false,
       LLesDeux,
       "",
       {"Sauvegarde", "Archivage", "Changer Autre.kiv>"}},
      {"en service: arrêt, changement, remise en service",
       true,
       EnsembleAAFA(eAAFA_Archivage),
       "Copie.kiv",
       {"Archivage", "Arret", "Changer Autre.kiv>Copie.kiv", "MiseEnService"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new queue and pilot for each case, because notes and waiting jobs would add up otherwise.
    // The jobs are not run here: what counts is their kind and order.
    File = Nouveau<TFileEssai>();
    Pilote = Nouveau<TPilotageServeur>(IPtr<IBaseEnServicePilotee>(Base),
                                       IPtr<IControleServiceServeurDonnees>(Controle),
                                       IPtr<IGestionTraitementDiffere>(File));
    Controle->EnService = c.EnService;
    EXPECT_TRUE(Pilote->ChangerDeBase(CheminU("import/Autre.kiv"), DepuisUtf8(c.Sous), c.Avant));
    // Nothing after ">" means that the job carries an empty target, as no new name was given. Only
    // file names are compared, so the folder chosen for Copie.kiv is not covered.
    EXPECT_EQ(File->Sortes, c.Attendu);
  }
}

// Unlike a change of base, which queues the change alone when out of service, a creation queues
// the stop and the return to service in both states.
TEST_F(Pilotage, CreerBaseArreteEtRemetEnServiceMemeHorsService) {
  Controle->EnService = false;
  EXPECT_TRUE(Pilote->CreerBase(u"Nouvelle.kiv", {}));
  EXPECT_EQ(File->Sortes, (TSortes{"Arret", "Creer Nouvelle.kiv", "MiseEnService"}));
}

// Checked before the replacement is queued; the backup and archive asked for
// are queued before the target's folder is checked.
TEST_F(Pilotage, UnCheminQuiNePassePasLaVerificationLeve) {
  const UString LAbsent = CheminU("absent") + u"/Copie.kiv";
  // The missing source is found before anything is queued, so even the requested backup is absent
  // from Sortes.
  EXPECT_EQ(MessageLeve([&] {
              Pilote->ChangerDeBase(CheminU("import/Absente.kiv"), u"",
                                    EnsembleAAFA(eAAFA_Sauvegarde));
            }),
            u"Le fichier " + CheminU("import/Absente.kiv") + u" n'existe pas sur le serveur");
  EXPECT_TRUE(File->Sortes.empty());
  // Here the source exists and the target's folder does not. The exception comes after the two
  // preliminary jobs were queued, and they stay there. The folder is quoted with its final slash.
  EXPECT_EQ(MessageLeve([&] {
              Pilote->ChangerDeBase(CheminU("import/Autre.kiv"), LAbsent,
                                    EnsembleAAFA(eAAFA_Sauvegarde) | EnsembleAAFA(eAAFA_Archivage));
            }),
            u"Le répertoire " + CheminU("absent") + u"/ n'existe pas sur le serveur");
  EXPECT_EQ(File->Sortes, (TSortes{"Sauvegarde", "Archivage"}));
  // Clears the notes of the previous request so that the last check concerns CreerBase alone; the
  // two jobs themselves remain in the queue.
  File->Sortes.clear();
  EXPECT_THROW(Pilote->CreerBase(LAbsent, {}), Exception);
  EXPECT_TRUE(File->Sortes.empty());
}

// A path that passes gives true and a fault is thrown as a message. The network paths show that
// the locality fault is the one told even when existence is asked for too, and that the wording
// follows the flags, file or folder. An empty path gives a message starting with a space, since
// the path is quoted in front.
TEST_F(Pilotage, VerifierCheminServeurDonneLeMessageDeLaPremiereFaute) {
  struct TCas {
    UString Chemin;
    TypesExisteAVerifier Verifier;
    UString Attendu;
  } LCas[] = {
      {CheminU("bases/Lycee.kiv"), {eTAV_NomFichierComplet, eTAV_ExisteFichier}, u""},
      {u"//serveur/partage/B.kiv",
       {eTAV_NomFichierComplet, eTAV_ExisteFichier, eTAV_Local},
       u"Le fichier //serveur/partage/B.kiv doit être local au serveur"},
      {u"//serveur/partage",
       {eTAV_ExisteRepertoire, eTAV_Local},
       u"Le répertoire //serveur/partage doit être local au serveur"},
      {u"", {eTAV_ExisteRepertoire}, u" n'est pas utilisable sur le serveur"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Chemin));
    // An empty expected message stands for success.
    if (c.Attendu.empty())
      EXPECT_TRUE(VerifierCheminServeur(c.Chemin, c.Verifier));
    else
      EXPECT_EQ(MessageLeve([&] { VerifierCheminServeur(c.Chemin, c.Verifier); }), c.Attendu);
  }
}

// Stop, change and go live, each in its pass; the work not yet written is
// saved before the base is closed.
TEST_F(Pilotage, UnChangementArreteChangeEtRemetEnServiceEnTroisPasses) {
  Base->Modifiee = true;
  ASSERT_TRUE(Pilote->ChangerDeBase(CheminU("import/Autre.kiv"), u"", 0));
  EXPECT_EQ(ToutExecuter(), 3);
  // No new name was given, so the target is the file in service: Autre.kiv is read for Lycee.kiv,
  // and the base keeps its name with the imported content.
  EXPECT_EQ(Ops, (TSortes{"arrêt 11 0", "enregistrer", "fermer", "lire Autre.kiv>Lycee.kiv",
                          "en service"}));
  EXPECT_EQ(Base->Fichier, CheminU("bases/Lycee.kiv"));
  ASSERT_EQ(Journal->Evenements.size(), 1u);
  // The text between "du " and " en base" varies with the imported file, so the two ends are
  // compared separately. The number after HIST is 0 for a success and 2 for a failure.
  EXPECT_TRUE(Journal->Evenements[0].starts_with(u"HIST/0/Chargement de Autre.kiv du "));
  EXPECT_TRUE(Journal->Evenements[0].ends_with(u" en base Lycee"));
}

TEST_F(Pilotage, UnEnregistrementQuiEchoueGardeLAncienneBaseEnService) {
  Base->Modifiee = true;
  Base->EchecEnregistrement = true;
  ASSERT_TRUE(Pilote->ChangerDeBase(CheminU("import/Autre.kiv"), u"", 0));
  ToutExecuter();
  // Neither "fermer" nor "lire" follows the failed save: the change gives up while the base is
  // still loaded. The job that returns to service was queued separately and runs all the same.
  EXPECT_EQ(Ops, (TSortes{"arrêt 11 0", "enregistrer", "en service"}));
  EXPECT_TRUE(Base->Chargee);
  EXPECT_EQ(Base->Fichier, CheminU("bases/Lycee.kiv"));
  ASSERT_FALSE(Journal->Evenements.empty());
  EXPECT_EQ(Journal->Evenements[0], u"HIST/2/Échec de l'enregistrement de la base " +
                                        CheminU("bases/Lycee.kiv") + u" : elle reste en service");
  EXPECT_TRUE(Controle->EnService);
}

TEST_F(Pilotage, UnChargementQuiEchoueRouvreLaBasePrecedente) {
  // The file exists, so the request passes the path check and the failure appears only when the
  // job reads it.
  Ecrire("import/Autre.kiv", "illisible");
  ASSERT_TRUE(Pilote->ChangerDeBase(CheminU("import/Autre.kiv"), u"Copie.kiv", 0));
  ToutExecuter();
  // The second read is the fallback: Lycee.kiv is opened again with an empty target, hence under
  // its own name. "enregistrer" is absent because nothing was modified.
  EXPECT_EQ(Ops, (TSortes{"arrêt 11 0", "fermer", "lire Autre.kiv>Copie.kiv", "lire Lycee.kiv>",
                          "en service"}));
  EXPECT_EQ(Base->Fichier, CheminU("bases/Lycee.kiv"));
  EXPECT_TRUE(Controle->EnService);
  ASSERT_EQ(Journal->Evenements.size(), 1u);
  EXPECT_TRUE(Journal->Evenements[0].starts_with(u"HIST/2/Chargement de Autre.kiv du "));
}

// The archive comes out in a folder beside and replaces the current file
// only once whole; a damaged archive or an unreadable base leaves the
// current file as it was.
TEST_F(Pilotage, UneArchiveSExtraitAcoteEtNeRemplaceQuUneBaseLisible) {
  struct TCas {
    const char* Nom;
    std::string Archive;
    bool Succes;
  } LCas[] = {{"archive endommagée", "abime", false},
              {"base extraite illisible", "illisible", false},
              {"archive saine", "nouvelle", true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ops.clear();
    Journal->Evenements.clear();
    // The upper-case extension is recognised as an archive, like the lower-case one in the next
    // test.
    Ecrire("import/Sauvegarde.ZIP", c.Archive);
    ASSERT_TRUE(Pilote->ChangerDeBase(CheminU("import/Sauvegarde.ZIP"), u"", 0));
    ToutExecuter();
    EXPECT_EQ(Lire("bases/Lycee.kiv"), c.Succes ? c.Archive : "ancienne");
    EXPECT_EQ(Existe("bases/Lycee_fichiers/doc.txt"), c.Succes);
    EXPECT_TRUE(Base->Chargee);
    EXPECT_EQ(Base->Fichier, CheminU("bases/Lycee.kiv"));
    // Nothing left of the extraction.
    int LEntrees = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Chemin("bases")))
      ++LEntrees;
    // After a success the folder holds Lycee.kiv and Lycee_fichiers, so 2 entries; after a failure
    // Lycee.kiv alone, so 1. A leftover extraction folder would add one.
    EXPECT_EQ(LEntrees, c.Succes ? 2 : 1);
    ASSERT_EQ(Journal->Evenements.size(), 1u);
    EXPECT_TRUE(Journal->Evenements[0].starts_with(UString(c.Succes ? u"HIST/0/" : u"HIST/2/") +
                                                   u"Chargement archive Sauvegarde.ZIP du "));
    EXPECT_TRUE(Journal->Evenements[0].ends_with(u" en base Lycee"));
    // Puts the folder back to its initial state, so that a case does not depend on the one before
    // it.
    std::filesystem::remove_all(Chemin("bases/Lycee_fichiers"));
    Ecrire("bases/Lycee.kiv", "ancienne");
  }
}

// A base closed meanwhile leaves the job without a target folder: nothing is
// extracted anywhere.
TEST_F(Pilotage, UneArchiveSansBaseEnServiceNeSExtraitNullePart) {
  Ecrire("import/Sauvegarde.zip", "nouvelle");
  ASSERT_TRUE(Pilote->ChangerDeBase(CheminU("import/Sauvegarde.zip"), u"", 0));
  // Must come after the request, because ChangerDeBase refuses at once when no base is loaded.
  Base->Chargee = false;
  ToutExecuter();
  // There is no "fermer" and no read of an extracted base: the job goes straight to reopening
  // Lycee.kiv, whose name was still known.
  EXPECT_EQ(Ops, (TSortes{"arrêt 11 0", "lire Lycee.kiv>", "en service"}));
  EXPECT_EQ(Lire("bases/Lycee.kiv"), "ancienne");
  ASSERT_EQ(Journal->Evenements.size(), 1u);
  EXPECT_TRUE(Journal->Evenements[0].starts_with(u"HIST/2/Chargement archive Sauvegarde.zip du "));
}

TEST_F(Pilotage, UneCreationQuiEchoueRouvreLaBasePrecedente) {
  Base->EchecCreation = true;
  ASSERT_TRUE(Pilote->CreerBase(u"Nouvelle.kiv", {}));
  ToutExecuter();
  // The double notes a closing whether or not a base is open, so the two before the creation count
  // as calls, not as two open bases. The last one clears the failed creation before the previous
  // base is read again.
  EXPECT_EQ(Ops, (TSortes{"arrêt 11 0", "fermer", "fermer", "creer Nouvelle.kiv", "fermer",
                          "lire Lycee.kiv>", "en service"}));
  EXPECT_EQ(Lire("bases/Lycee.kiv"), "ancienne");
  EXPECT_EQ(Base->Fichier, CheminU("bases/Lycee.kiv"));
}

// The activation error's own handler decides on another try.
TEST_F(Pilotage, MettreEnServiceAvecRepriseReessaieTantQueLeGestionnaireLeDemande) {
  std::vector<UString> LMessages;
  // Declared after LMessages, so the registration is withdrawn before the list its callback writes
  // to is destroyed. The callback answers 1 to every message, so the different outcomes below come
  // from the errors.
  TInscriptionExtensions LPile(
      IPileGestionMessageSimple::IID,
      Nouveau<TPileGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [&](const UString& m, const UString&, int32_t) {
            LMessages.push_back(m);
            return 1;
          },
          false)));
  struct TCas {
    const char* Nom;
    std::function<void(TypeContexteActivation&)> Erreur;
    bool Attendu;
    size_t Essais, Messages;
  } LCas[] = {
      {"emplacement inapproprié: une reprise sans la vérification",
       [](TypeContexteActivation& c) {
         // The first try has the location check on and throws; the handler turns it off, so the
         // second try passes. That gives two "en service" entries, one message and a true result.
         if (c.VerifierEmplacementBase)
           throw EErreurMiseEnServiceEmplacementBaseInaproprie(u"emplacement", u"Lycee");
       },
       true, 2, 1},
      {"paramètres de sauvegarde",
       [](TypeContexteActivation&) {
         throw EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage(u"", u"paramètres");
       },
       false, 1, 1},
      {"une autre erreur est montrée", [](TypeContexteActivation&) { throw EListError(u"autre"); },
       false, 1, 1},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ops.clear();
    LMessages.clear();
    Controle->EnService = false;
    Controle->SurMiseEnService = c.Erreur;
    EXPECT_EQ(MettreEnServiceAvecReprise(*Controle), c.Attendu);
    // Activations are the only operations noted here, so the size of Ops is the number of tries.
    EXPECT_EQ(Ops.size(), c.Essais);
    EXPECT_EQ(LMessages.size(), c.Messages);
  }
}

TEST_F(Pilotage, LaSuspensionRepondSansMontrerEtSeRetire) {
  std::vector<int32_t> LGenres;
  TInscriptionExtensions LPile(
      IPileGestionMessageSimple::IID,
      Nouveau<TPileGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [&](const UString&, const UString&, int32_t g) {
            LGenres.push_back(g);
            return 2;
          },
          false)));
  {
    TSuspensionMessages LSuspension;
    EXPECT_TRUE(LSuspension.Active());
    EXPECT_EQ(QuestionSimple(u"question", u""), IDYES);
    EXPECT_EQ(MessageSimpleSansTitre(u"information"), 1);   // kind 3
    EXPECT_EQ(MessageSimple(u"message", u"titre"), IDYES);  // kind 0
  }
  EXPECT_TRUE(LGenres.empty());
  // Once the suspension's scope has ended, the callback registered before it answers again.
  EXPECT_EQ(QuestionSimple(u"question", u""), 2);
}

}  // namespace
}  // namespace test_pilotage_serveur
}  // namespace tessaron
