// The scheduled backup of a base on a test clock, with real files: the slots
// of the schedule, the rotation of numbered backups and the purge event, the
// record of the last backup (only for a backup written), a copy that fails
// half-way (the former backup of that number and its companions untouched),
// an unreachable or unwritable folder at a run and at the putting in service,
// the manual backup, and the re-planning on a parameter change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/MiseEnPageEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/CvFile.h"
#include "school/tasks/SauvegardeCP.h"
#include "school/tasks/ServiceSauvegarde.h"
#include "service/application/ApplicationMinAffichageMessage.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_sauvegarde_cp {
namespace {

constexpr double KHeure = 1.0 / 24;
constexpr double KMinute = 1.0 / 1440;
const double KAujourdhui = EncoderDate(2026, 3, 10);

// Event journals that keep "category|priority|level|information|detail".
class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxEssai() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    Entrees.push_back(ACategorie + u"|" + ATitre + u"|" + DepuisUtf8(std::to_string(ANiveau)) +
                      u"|" + ATexte + u"|" + ATexte2);
  }
  std::vector<UString> Entrees;
};

// The base file's container, with the extension of the school bases.
class TPersonnalisationKiv : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationKiv, TPersonnalisationNetBase)
  using TPersonnalisationNetBase::TPersonnalisationNetBase;
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                        TBinaryFormatterClass{}, UString(u".kiv"));
  }
  void PublierBase(TNetBase*) override {}
};

class SauvegardeCP : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FJournaux.Ajouter(IJournauxEvenements::IID, Journaux);
    Ecrire("bases/Lycee/UTILISATEURS/01_00000002_03.util", "util");
    Net = Nouveau<TNetBase>(0u, nullptr, 0u,
                            IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationKiv>(
                                Nouveau<essai::TListeNetFormatterClassEssai>())),
                            nullptr);
    IPtr<IErreur> e;
    Net->CreerNouvelleBase(CheminU("bases/Lycee.kiv"), {}, e, {1, 2, 3}, nullptr, nullptr);
    ASSERT_FALSE(e) << VersUtf8(e->GetMessage());
    ASSERT_EQ(Net->GetChemin(), CheminU("bases/Lycee.kiv"));
    Parametres = CreerNonCompte<TParametresSauvegarde>();
    B.Xi->AjouterParametres(Parametres);
    B.Xi->Publisher()->Abonner(std::vector<UString>{u"ETATAPPLICATION"}, &SauvegardeCP::Recevoir,
                               this);
    Enregistrer(4, KAujourdhui - 6 * KHeure, 0);
    Tache = Nouveau<TTacheSauvegardeCP>(Net.get(), B.Xi, Parametres);
    Travail = Nouveau<TSauvegardeBaseCP>(Tache.get(), nullptr, Admin);
  }
  void TearDown() override {
    if (Travail) Travail->Detacher();
    Travail = nullptr;
    Tache = nullptr;
    B.Xi->Publisher()->Desabonner(std::vector<UString>{u"ETATAPPLICATION"}, &SauvegardeCP::Recevoir,
                                  this);
    Net = nullptr;
    FJournaux.Retirer();
    DossierEssai::TearDown();
  }
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString> AMots,
                       void* AArgument) {
    // The words after the subscribed node "ETATAPPLICATION".
    UString e = u"ETATAPPLICATION|";
    for (const UString& m : AMots) e += m + u"|";
    static_cast<SauvegardeCP*>(AContexte)->Evenements.push_back(e +
                                                                *static_cast<UString*>(AArgument));
  }

  // The backup parameters as a client would set them.
  void Enregistrer(int32_t AFrequence, double ADerniere, int32_t ACompteur, bool AActive = true,
                   const UString& ARepertoire = {}) {
    TypeParametresSauvegarde p;
    p.SauvegardeActive = AActive;
    p.FrequenceSauvegarde = AFrequence;
    p.RepertoireSauvegarde = ARepertoire.empty() ? CheminU("sauv") : ARepertoire;
    p.CompteurDerniereSauvegarde = ACompteur;
    p.DateDerniereSauvegarde = ADerniere;
    ModifierParametresSauvegarde(B.Xi, Parametres, p);
  }
  TypeParametresSauvegarde Lus() const {
    TypeParametresSauvegarde p;
    Parametres->LireParametres(p);
    return p;
  }
  // Read after a base read, then put in service.
  void MettreEnService() {
    Tache->RechargerParametres(true);
    ASSERT_FALSE(Tache->GetActive());
    Tache->SetActive(true);
  }
  std::vector<std::string> Sauvegardes() const {
    std::vector<std::string> r;
    std::error_code e;
    for (const auto& f : std::filesystem::directory_iterator(Chemin("sauv"), e))
      if (f.is_regular_file()) r.push_back(f.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  static UString Purge(const UString& ADossier) {
    return u"ETATAPPLICATION|ECA_PurgeRepertoireSauvegarde|" + ADossier + u"Lycee.kiv";
  }

  essai::THorlogeTaches Horloge{KAujourdhui + 5 * KHeure};
  IPtr<TJournauxEssai> Journaux = Nouveau<TJournauxEssai>();
  TInscriptionExtensions FJournaux;
  IPtr<essai::TJournalEssai> Admin = Nouveau<essai::TJournalEssai>();
  base_service_essai::TBaseServiceEssai B;
  IPtr<TNetBase> Net;
  TParametresSauvegarde* Parametres = nullptr;
  IPtr<TTacheSauvegardeCP> Tache;
  IPtr<TSauvegardeBaseCP> Travail;
  std::vector<UString> Evenements;
};

TEST_F(SauvegardeCP, QuatreParJourEnRotationPuisPurgeAvantDeRemplacer) {
  MettreEnService();
  EXPECT_EQ(Tache->GetPeriode().ComparerAvec(6 * KHeure), 0);
  EXPECT_NEAR(Tache->GetDebut(), KAujourdhui + 6 * KHeure, 1e-9);
  const std::string LContenuBase = Lire("bases/Lycee.kiv");

  std::vector<double> LDates;
  for (int i = 1; i <= 4; ++i) {
    Horloge.Avancer(6 * 3'600'000, 60'000);
    ASSERT_EQ(Lus().CompteurDerniereSauvegarde, i);
    LDates.push_back(Lus().DateDerniereSauvegarde);
  }
  EXPECT_EQ(Sauvegardes(), (std::vector<std::string>{"Lycee01.sauv", "Lycee02.sauv", "Lycee03.sauv",
                                                     "Lycee04.sauv"}));
  EXPECT_EQ(Lire("sauv/Lycee03.sauv"), LContenuBase);
  EXPECT_EQ(Lire("sauv/Lycee03/UTILISATEURS/01_00000002_03.util"), "util");
  // At each slot, one minute late (the timer's slack); the task stays on.
  EXPECT_NEAR(LDates[0], KAujourdhui + 6 * KHeure + KMinute, 1e-6);
  EXPECT_NEAR(LDates[3], KAujourdhui + 24 * KHeure + KMinute, 1e-6);
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_TRUE(Evenements.empty());
  EXPECT_THAT(Journaux->Entrees,
              ::testing::Contains(u"Sauvegarde|Informations|1|Succès sauvegarde|" +
                                  CheminU("sauv/Lycee02.sauv")));

  // The fifth replaces the first, once the purge has been announced.
  Horloge.Avancer(6 * 3'600'000, 60'000);
  EXPECT_EQ(Lus().CompteurDerniereSauvegarde, 1);
  EXPECT_EQ(Evenements, std::vector<UString>{Purge(CheminU("sauv/"))});
  EXPECT_NEAR(TFile::CreationTime(CheminU("sauv/Lycee01.sauv")), Lus().DateDerniereSauvegarde,
              1e-6);
  EXPECT_NEAR(Lus().DateDerniereSauvegarde, KAujourdhui + 30 * KHeure + KMinute, 1e-6);
  EXPECT_TRUE(Admin->Evenements.empty());
}

TEST_F(SauvegardeCP, PlanificationDuPremierCreneau) {
  struct TCas {
    const char* Nom;
    int32_t Frequence;
    double Derniere;
    bool EnMinutes;
    double Periode;
    double Debut;
  };
  const TCas LCas[] = {
      {"hier 18:00, 4 par jour", 4, KAujourdhui - 6 * KHeure, false, 6 * KHeure,
       KAujourdhui + 6 * KHeure},
      {"aujourd'hui 12:00, 4 par jour", 4, KAujourdhui + 12 * KHeure, false, 6 * KHeure,
       KAujourdhui + 18 * KHeure},
      {"fréquence nulle: toutes les heures", 0, KAujourdhui + 4.5 * KHeure, false, KHeure,
       KAujourdhui + 5 * KHeure},
      {"en minutes, 24 par jour", 24, KAujourdhui + 5 * KHeure, false, KHeure,
       KAujourdhui + 6 * KHeure},
      {"en minutes, 24 par jour", 24, KAujourdhui + 5 * KHeure, true, KMinute,
       KAujourdhui + 5 * KHeure + KMinute},
      {"dans dix ans", 4, KAujourdhui + 3650 + 7 * KHeure, false, 6 * KHeure,
       KAujourdhui + 3650 + 12 * KHeure},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    OptionsCommunProduits().sauvegardeserveur.enminutes = c.EnMinutes;
    TypeParametresSauvegarde p = Lus();
    p.FrequenceSauvegarde = c.Frequence;
    p.DateDerniereSauvegarde = c.Derniere;
    p.CompteurDerniereSauvegarde = 3;
    Tache->Planifier(p);
    EXPECT_EQ(Tache->GetPeriode().ComparerAvec(c.Periode), 0);
    EXPECT_NEAR(Tache->GetDebut(), c.Debut, 1e-9);
    EXPECT_EQ(Tache->GetCompteurExecutions(), 3);
  }
  OptionsCommunProduits().sauvegardeserveur.enminutes = false;
}

TEST_F(SauvegardeCP, FrequenceNulleToujoursLeNumeroUn) {
  Enregistrer(0, KAujourdhui + 4.5 * KHeure, 0);
  MettreEnService();
  for (int i = 0; i < 3; ++i) Horloge.Avancer(3'600'000, 60'000);
  EXPECT_EQ(Sauvegardes(), std::vector<std::string>{"Lycee01.sauv"});
  EXPECT_EQ(Lus().CompteurDerniereSauvegarde, 1);
  EXPECT_EQ(Evenements, (std::vector<UString>{Purge(CheminU("sauv/")), Purge(CheminU("sauv/"))}));
}

TEST_F(SauvegardeCP, EnMinutesUneSauvegardeParMinute) {
  OptionsCommunProduits().sauvegardeserveur.enminutes = true;
  Enregistrer(24, KAujourdhui + 5 * KHeure, 0);
  MettreEnService();
  OptionsCommunProduits().sauvegardeserveur.enminutes = false;
  Horloge.Avancer(60'000 + 3000, 1000);
  EXPECT_EQ(Lus().CompteurDerniereSauvegarde, 1);
}

TEST_F(SauvegardeCP, DossierSupprimeRecreeAuPassageSuivant) {
  MettreEnService();
  Horloge.Avancer(6 * 3'600'000, 60'000);
  ASSERT_EQ(Sauvegardes(), std::vector<std::string>{"Lycee01.sauv"});
  std::filesystem::remove_all(Chemin("sauv"));
  Horloge.Avancer(6 * 3'600'000, 60'000);
  EXPECT_EQ(Sauvegardes(), std::vector<std::string>{"Lycee02.sauv"});
  EXPECT_EQ(Lus().CompteurDerniereSauvegarde, 2);
}

// A copy that fails half-way: the former backup of that number and its
// companions stay as they were, both journals and the publisher hear of it,
// and the base's record of the last backup is left unchanged.
TEST_F(SauvegardeCP, CopieEnEchecLaisseLAncienneSauvegardeIntacte) {
  struct TCas {
    const char* Nom;
    TOperationFichier Operation;
    int Erreur;
  };
  for (const TCas c : {TCas{"écriture", TOperationFichier::Ecriture, ENOSPC},
                       TCas{"synchronisation", TOperationFichier::Synchronisation, EIO}}) {
    SCOPED_TRACE(c.Nom);
    Ecrire("sauv/Lycee01.sauv", "ancienne");
    Ecrire("sauv/Lycee01/UTILISATEURS/01_00000002_03.util", "vieux");
    Evenements.clear();
    Journaux->Entrees.clear();
    Admin->Evenements.clear();
    Tache->SetCompteurExecutions(0);
    const TypeParametresSauvegarde LAvant = Lus();
    essai::TSystemeFichiersEssai LSysteme;
    {
      TSubstitutionSystemeFichiers LSubstitution(LSysteme);
      LSysteme.EchouerAppel(c.Operation, 1, c.Erreur);
      IPtr<IErreur> e;
      Travail->Sauvegarder(e);
      EXPECT_FALSE(e);
      EXPECT_TRUE(LSysteme.AppelEchoue());
    }
    EXPECT_EQ(Lire("sauv/Lycee01.sauv"), "ancienne");
    EXPECT_EQ(Lire("sauv/Lycee01/UTILISATEURS/01_00000002_03.util"), "vieux");
    EXPECT_EQ(Sauvegardes(), std::vector<std::string>{"Lycee01.sauv"});
    EXPECT_EQ(Lus().CompteurDerniereSauvegarde, LAvant.CompteurDerniereSauvegarde);
    EXPECT_EQ(Lus().DateDerniereSauvegarde.Valeur, LAvant.DateDerniereSauvegarde.Valeur);
    const UString LFichier = CheminU("sauv/Lycee01.sauv");
    EXPECT_EQ(Evenements, (std::vector<UString>{Purge(CheminU("sauv/")),
                                                u"ETATAPPLICATION|ECA_EchecSauvegarde|05:00"}));
    ASSERT_EQ(Journaux->Entrees.size(), 1u);
    const UString LDebut = u"Sauvegarde|Anomalie|1|Echec sauvegarde\r\n" + LFichier + u"|";
    EXPECT_EQ(Journaux->Entrees[0].substr(0, LDebut.size()), LDebut);
    EXPECT_GT(Journaux->Entrees[0].size(), LDebut.size());
    EXPECT_EQ(Admin->Evenements, std::vector<UString>{u"HIST/2/Echec sauvegarde-" + LFichier});
  }
}

// The scheduled run leaves a failed copy to the journals; a manual backup
// tells its caller too, and a manual one that succeeds after it reports nothing.
TEST_F(SauvegardeCP, SauvegardeManuelleEnEchecRenseigneLAppelant) {
  essai::TSystemeFichiersEssai LSysteme;
  IPtr<IErreur> e;
  {
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    LSysteme.EchouerAppel(TOperationFichier::Ecriture, 1, ENOSPC);
    Travail->SauvegarderManuellement(e);
  }
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Echec sauvegarde-" + Travail->Fichier());
  Travail->SauvegarderManuellement(e);
  EXPECT_FALSE(e);
}

// Every write and every sync of a backup failing in turn: a failed write
// leaves the former backup of that number and its companions as they were;
// a failed sync leaves each file whole, old or new; a backup reported failed
// is never recorded.
TEST_F(SauvegardeCP, ChaqueEcritureEtSynchronisationEnEchecTourATour) {
  const std::string LNeuve = Lire("bases/Lycee.kiv");
  uint64_t LEcritures = 0, LSynchronisations = 0;
  {
    essai::TSystemeFichiersEssai LSysteme;
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    Ecrire("sauv/Lycee01.sauv", "ancienne");
    Tache->SetCompteurExecutions(0);
    IPtr<IErreur> e;
    Travail->Sauvegarder(e);
    LEcritures = LSysteme.Appels(TOperationFichier::Ecriture);
    LSynchronisations = LSysteme.Appels(TOperationFichier::Synchronisation);
  }
  ASSERT_GT(LEcritures, 0u);
  ASSERT_GT(LSynchronisations, 0u);
  const TypeParametresSauvegarde LAvant = Lus();
  struct TCas {
    TOperationFichier Operation;
    uint64_t Nombre;
    int Erreur;
  };
  for (const TCas c : {TCas{TOperationFichier::Ecriture, LEcritures, ENOSPC},
                       TCas{TOperationFichier::Synchronisation, LSynchronisations, EIO}}) {
    for (uint64_t k = 1; k <= c.Nombre; ++k) {
      SCOPED_TRACE(std::string(essai::NomOperation(c.Operation)) + " " + std::to_string(k));
      Ecrire("sauv/Lycee01.sauv", "ancienne");
      Ecrire("sauv/Lycee01/UTILISATEURS/01_00000002_03.util", "vieux");
      Admin->Evenements.clear();
      Tache->SetCompteurExecutions(0);
      essai::TSystemeFichiersEssai LSysteme;
      {
        TSubstitutionSystemeFichiers LSubstitution(LSysteme);
        LSysteme.EchouerAppel(c.Operation, k, c.Erreur);
        IPtr<IErreur> e;
        Travail->Sauvegarder(e);
      }
      const bool LEchec = !Admin->Evenements.empty();
      if (!LEchec) {
        EXPECT_EQ(Lire("sauv/Lycee01.sauv"), LNeuve);
      } else if (c.Operation == TOperationFichier::Ecriture) {
        // Nothing written can be put in place.
        EXPECT_EQ(Lire("sauv/Lycee01.sauv"), "ancienne");
        EXPECT_EQ(Lire("sauv/Lycee01/UTILISATEURS/01_00000002_03.util"), "vieux");
      } else {
        // A sync that fails after the new copy was put in place: whole, but
        // not known durable, so not recorded.
        EXPECT_THAT(Lire("sauv/Lycee01.sauv"),
                    ::testing::AnyOf(::testing::Eq("ancienne"), ::testing::Eq(LNeuve)));
        EXPECT_THAT(Lire("sauv/Lycee01/UTILISATEURS/01_00000002_03.util"),
                    ::testing::AnyOf(::testing::Eq("vieux"), ::testing::Eq("util")));
      }
      if (LEchec) {
        EXPECT_EQ(Lus().CompteurDerniereSauvegarde, LAvant.CompteurDerniereSauvegarde);
      }
      EXPECT_EQ(Sauvegardes(), std::vector<std::string>{"Lycee01.sauv"});
    }
  }
}

// A folder that cannot be reached or created, or that is no local absolute
// folder: the run fails with its messages, nothing is created elsewhere, and
// the record of the last backup stays.
TEST_F(SauvegardeCP, DossierInaccessibleALExecution) {
  Ecrire("fichier", "pas un dossier");
  for (const UString& LDossier :
       {CheminU("fichier/sauv"), UString(u"relatif/sauv"), UString(u"\\\\serveur\\partage")}) {
    SCOPED_TRACE(VersUtf8(LDossier));
    Evenements.clear();
    Journaux->Entrees.clear();
    Admin->Evenements.clear();
    Enregistrer(4, KAujourdhui - 6 * KHeure, 0, true, LDossier);
    const TypeParametresSauvegarde LAvant = Lus();
    ASSERT_EQ(LAvant.RepertoireSauvegarde, LDossier);
    IPtr<IErreur> e;
    Travail->Sauvegarder(e);
    const UString LMessage =
        u"Impossible d'accéder ou de créer le  répertoire de sauvegarde '" + LDossier + u"'.";
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(), u"Erreur TSauvegardeBase.Sauvegarder : " + LMessage);
    EXPECT_EQ(Evenements, std::vector<UString>{u"ETATAPPLICATION|ECA_EchecSauvegarde|05:00"});
    EXPECT_EQ(Journaux->Entrees, std::vector<UString>{u"Sauvegarde|Anomalie|1||" + LMessage});
    EXPECT_EQ(Admin->Evenements, std::vector<UString>{u"HIST/2/" + LMessage});
    EXPECT_EQ(Lus().DateDerniereSauvegarde.Valeur, LAvant.DateDerniereSauvegarde.Valeur);
  }
  EXPECT_FALSE(std::filesystem::exists("relatif"));
}

// Outside a service the gathered error of a run is shown in a message.
TEST_F(SauvegardeCP, ErreurDUnPassageMontreeHorsService) {
  std::vector<UString> LMessages;
  auto LPile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [&](const UString& AMessage, const UString&, int32_t) {
            LMessages.push_back(AMessage);
            return IDYES;
          },
          true)));
  TInscriptionExtensions LInscription(IPileGestionMessageSimple::IID, LPile);
  Ecrire("fichier", "pas un dossier");
  const UString LDossier = CheminU("fichier/sauv");
  Enregistrer(4, KAujourdhui - 6 * KHeure, 0, true, LDossier);
  MettreEnService();
  Horloge.Avancer(6 * 3'600'000, 60'000);
  LInscription.Retirer();
  EXPECT_EQ(LMessages,
            std::vector<UString>{u"Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\n"
                                 u"Erreur TSauvegardeBase.Sauvegarder : Impossible d'accéder ou de "
                                 u"créer le  répertoire de sauvegarde '" +
                                 LDossier + u"'."});
  EXPECT_TRUE(Tache->GetActive());
}

TEST_F(SauvegardeCP, MiseEnServiceRefuseeSurUnDossierOuLOnNePeutEcrire) {
  // Active: the folder is created, then found writable.
  std::filesystem::remove_all(Chemin("sauv"));
  EXPECT_NO_THROW(Tache->VerifierAvantMiseEnService());
  EXPECT_TRUE(Existe("sauv"));

  Ecrire("fichier", "pas un dossier");
  Enregistrer(4, KAujourdhui - 6 * KHeure, 0, true, CheminU("fichier/sauv"));
  try {
    Tache->VerifierAvantMiseEnService();
    ADD_FAILURE() << "accepted";
  } catch (const EErreurActivationNonDeclaree& x) {
    EXPECT_EQ(x.NomClasseErreur(), u"EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule");
    EXPECT_EQ(x.Message(),
              u"Le répertoire de destination de la sauvegarde automatique n'est pas accessible");
  }
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(Chemin("sauv").c_str(), 0500), 0);
    Enregistrer(4, KAujourdhui - 6 * KHeure, 0, true, CheminU("sauv"));
    EXPECT_THROW(Tache->VerifierAvantMiseEnService(), EErreurActivationNonDeclaree);
  }
  // Backups off: nothing to check.
  Enregistrer(4, KAujourdhui - 6 * KHeure, 0, false, CheminU("fichier/sauv"));
  EXPECT_NO_THROW(Tache->VerifierAvantMiseEnService());
}

TEST_F(SauvegardeCP, SuspendueOuInactiveLaSauvegardeManuelleTourne) {
  MettreEnService();
  Tache->Suspendre(true);
  Tache->Suspendre(true);
  Horloge.Avancer(6 * 3'600'000, 60'000);
  EXPECT_TRUE(Sauvegardes().empty());
  EXPECT_TRUE(Tache->RepriseEnAttente());
  // The waiting run happens at the first retry tick after the last resume.
  Tache->Suspendre(false);
  Horloge.Avancer(20'000);
  EXPECT_TRUE(Sauvegardes().empty());
  Tache->Suspendre(false);
  Horloge.Avancer(10'000);
  EXPECT_EQ(Sauvegardes(), std::vector<std::string>{"Lycee01.sauv"});
  EXPECT_FALSE(Tache->RepriseEnAttente());

  Tache->Suspendre(true);
  IPtr<IErreur> e;
  Travail->SauvegarderManuellement(e);
  EXPECT_FALSE(e);
  EXPECT_EQ(Sauvegardes(), (std::vector<std::string>{"Lycee01.sauv", "Lycee02.sauv"}));
  EXPECT_EQ(Journaux->Entrees.back(),
            u"Sauvegarde|Informations|2|SauvegarderManuellement|SauvegarderManuellement");
  Tache->SetActive(false);
  Travail->SauvegarderManuellement(e);
  EXPECT_EQ(Sauvegardes().size(), 3u);
  EXPECT_EQ(Lus().CompteurDerniereSauvegarde, 3);
}

struct TCompteurChangements {
  void Changement(ITachePlanifieeSauvegarde*) { ++Nombre; }
  int Nombre = 0;
};

TEST_F(SauvegardeCP, ChangementDeParametresReplanifieEnGardantLActivite) {
  MettreEnService();
  TCompteurChangements LChangements;
  IPtr<IInvocateurMultiple<TEvenementChangementTacheSauvegarde>> LEvenements;
  Tache->GetEvenementsChangement(LEvenements);
  LEvenements->Abonner(PtrMethode<&TCompteurChangements::Changement>(&LChangements));
  Enregistrer(2, KAujourdhui - 6 * KHeure, 0);
  // Announced once per field changed: here the frequency alone.
  EXPECT_EQ(LChangements.Nombre, 1);
  LEvenements->Desabonner(PtrMethode<&TCompteurChangements::Changement>(&LChangements));
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_EQ(Tache->GetPeriode().ComparerAvec(12 * KHeure), 0);
  EXPECT_NEAR(Tache->GetDebut(), KAujourdhui + 12 * KHeure, 1e-9);
  Tache->RechargerParametres(true);
  EXPECT_FALSE(Tache->GetActive());
  Enregistrer(4, KAujourdhui - 6 * KHeure, 0);
  EXPECT_FALSE(Tache->GetActive());
  Horloge.Avancer(7 * 3'600'000, 60'000);
  EXPECT_TRUE(Sauvegardes().empty());
}

TEST_F(SauvegardeCP, ServiceDeSauvegardeChoisitSonJeuEnUneTransaction) {
  auto LMonoposte = CreerNonCompte<TParametresSauvegardeMonoposte>();
  B.Xi->AjouterParametres(LMonoposte);
  TListeProxiesServicesInvocables LListe;
  auto s = Nouveau<TServiceSauvegarde>(&LListe, B.Xi, Parametres, LMonoposte);
  const int32_t LValidations = B.Trans->Validations;
  s->ModifierParametres(true, true, 6, CheminU("mono"), 5, KAujourdhui);
  EXPECT_EQ(B.Trans->Validations, LValidations + 1);
  TypeParametresSauvegarde p;
  LMonoposte->LireParametres(p);
  EXPECT_EQ(p.FrequenceSauvegarde, 6);
  EXPECT_EQ(p.RepertoireSauvegarde, CheminU("mono"));
  EXPECT_EQ(p.CompteurDerniereSauvegarde, 5);
  EXPECT_EQ(Lus().FrequenceSauvegarde, 4);
}

}  // namespace
}  // namespace test_sauvegarde_cp
}  // namespace tessaron
