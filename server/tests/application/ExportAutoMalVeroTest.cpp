// The scheduled export to the school-life product on a test clock: settings
// out of range, the planning, the kinds of change that call for an export and
// the clearing of the marks, the destinations chosen for one or several
// establishments (a recording table export), the messages written to the
// journals through a handler that is always popped, the product's export
// into a folder, and the reload on a change of the base's settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "essais/DossierEssai.h"
#include "essais/ServeurHttpEssai.h"
#include "foundation/noyau/Base64.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/exchange/ExportEmploiDuTempsVersENT.h"
#include "school/exchange/tests/EcoleENTEssai.h"
#include "school/model/core/tests/MontageJeuParametres.h"
#include "server/ExportAutoMalVero.h"
#include "service/application/tests/HorlogeTachesEssai.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {
namespace test_export_auto_mal_vero {
namespace {

// Times here are counted in days, so an hour is one 24th: KJour + 9 * KHeure stands for 09:00 on
// 10 March 2026.
constexpr double KHeure = 1.0 / 24;
const double KJour = EncoderDate(2026, 3, 10);

// Stands in for the journals under their interface id, so a message written by a handler lands in
// Entrees, where a test compares whole strings.
class TJournauxExportMv : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxExportMv, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxExportMv() : TObjetInterfacable(true) {}
  // Joins the five arguments with bars. A message "m" titled "t" comes through as "Export||1|t|m":
  // the event's own title is empty, the message's title is the fourth part and its body the fifth.
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override {
    Entrees.push_back(VersUtf8(ACategorie + u"|" + ATitre + u"|" +
                               DepuisUtf8(std::to_string(ANiveau)) + u"|" + ATexte + u"|" +
                               ATexte2));
  }
  std::vector<std::string> Entrees;
};

// Keeps "format|establishment|destination|path|web service|hosting".
class TExportationEnregistree : public TObjetInterfacable, public virtual IExportationMalVero {
 public:
  TS_CLASSE(TExportationEnregistree, TObjetInterfacable)
  TS_INTERFACES(IExportationMalVero)
  TExportationEnregistree() : TObjetInterfacable(true) {}
  // The base is ignored, which lets the fixture run its task without one.
  void Exporter(TBaseXiSco*, const TypeDemandeExportMv& d) override {
    // Raised before the entry is kept, so a failed export leaves Exports as it was.
    if (Lever) throw Exception(u"échec de l'export");
    Exports.push_back(std::to_string(d.Format) + "|" + std::to_string(d.Etablissement) + "|" +
                      (d.Destination == TypeDestinationExportMv::DE_Distant ? "distant" : "local") +
                      "|" + VersUtf8(d.Chemin) + "|" + VersUtf8(d.AdresseServiceWeb) + "|" +
                      VersUtf8(d.NumeroHebergement));
  }
  std::vector<std::string> Exports;
  bool Lever = false;
};

// Keeps the inherited choice of destination, messages and export, and replaces just the two
// answers that depend on the surroundings: the list of establishments and whether the network
// server is active.
class TExportEssai : public TExportAutoMALVEROServeur {
 public:
  TS_CLASSE(TExportEssai, TExportAutoMALVEROServeur)
  using TExportAutoMALVEROServeur::TExportAutoMALVEROServeur;
  std::vector<TypeEtablissementExportMv> ListerEtablissements() override { return Etablissements; }
  bool ServeurActif() override { return Actif; }
  std::vector<TypeEtablissementExportMv> Etablissements;
  bool Actif = true;
};

// Tache holds the settings and the planning, and Travail, attached to it, does the export when
// Tache->Executer() runs. Marques links the test to both: the test marks a change, the run reads
// the mark and clears it.
class ExportAutoMalVero : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Horloge.emplace(KJour);
    // The lambda reads Maintenant at each call, so a test moves the clock by assigning the field,
    // without rebuilding anything.
    Source.emplace([this] { return TDateTime(Maintenant); });
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, Pile);
    std::filesystem::create_directories(Chemin("a"));
    std::filesystem::create_directories(Chemin("b"));
    // With neither base nor parameter set, the task knows no settings but those a test passes to
    // ChargerParametres.
    Tache = Nouveau<TTacheExportAutoMALVEROServeur>(nullptr, nullptr);
    // Built on a raw pointer to the task and on the recording export; a null export instead
    // selects the product's own.
    Travail = Nouveau<TExportEssai>(Tache.get(), Exportation, Marques);
  }
  // Undoes SetUp from the end: the work leaves the task before either is released, and the
  // journals and the clock go after them. The test on Travail matters because googletest calls
  // TearDown even when SetUp failed halfway.
  void TearDown() override {
    if (Travail) Travail->Detacher();
    Travail = nullptr;
    Tache = nullptr;
    FInscriptions.Retirer();
    Source.reset();
    Horloge.reset();
    DossierEssai::TearDown();
  }
  // What is not passed keeps its default, notably the export time of 480 minutes (08:00) and the
  // mask 15, which selects the four kinds of change.
  static TypeExportAutoMalVero Reglages(bool AActiver, bool APourTous, bool AExport2012 = false) {
    TypeExportAutoMalVero p = ParametresExportAutoMalVeroParDefaut();
    p.Activer = AActiver;
    p.ExportPourTousEtabs = APourTous;
    p.Export2012 = AExport2012;
    return p;
  }
  // A message after the export: journalled only while a handler is pushed.
  bool GestionnaireEmpile() {
    // Counts entries before and after a probe message. A handler left behind would add the probe
    // to Entrees, so check the expected entries first or allow for one more.
    const size_t n = Journaux->Entrees.size();
    MessageSimpleAvecTitre(u"après", u"sonde");
    return Journaux->Entrees.size() != n;
  }

  // Nine o'clock is already past the default export time of 08:00, so a fixed-time export loaded
  // now starts the next day.
  double Maintenant = KJour + 9 * KHeure;
  std::optional<essai::THorlogeTaches> Horloge;
  std::optional<TSourceMaintenantTaches> Source;
  IPtr<TJournauxExportMv> Journaux = Nouveau<TJournauxExportMv>();
  IPtr<TPileGestionMessageSimple> Pile = Nouveau<TPileGestionMessageSimple>();
  TInscriptionExtensions FInscriptions;
  // Shared by the test, which marks, and the work, which clears. Each consumer has its own marks.
  IPtr<TNotificationChgtKIV> Marques = Nouveau<TNotificationChgtKIV>();
  IPtr<TExportationEnregistree> Exportation = Nouveau<TExportationEnregistree>();
  IPtr<TTacheExportAutoMALVEROServeur> Tache;
  IPtr<TExportEssai> Travail;
};

// One value out of range rejects the whole set: every setting checked here returns to its default,
// and the task is left inactive. The last accepted time is 1439 minutes (23:59), since 1440 is
// already 24:00; a period of one day or half a day passes, two days do not.
TEST_F(ExportAutoMalVero, ReglagesHorsLimites) {
  struct TCas {
    const char* Nom;
    uint32_t Heure;
    bool HeureFixe;
    double Periode;
    bool Defauts;
  } LCas[] = {
      {"14401 minutes", 14401, true, 1.0, true}, {"2000 minutes", 2000, true, 1.0, true},
      {"1440 minutes", 1440, true, 1.0, true},   {"two days", 480, false, 2.0, true},
      {"23:59", 1439, true, 1.0, false},         {"half a day", 480, false, 0.5, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The three switches are set to the opposite of their defaults, so a fall back to the defaults
    // shows on each of them.
    TypeExportAutoMalVero p = Reglages(true, true, true);
    p.TypeModif = MEAMv_ABS;
    p.HeureExport = c.Heure;
    p.HeureFixe = c.HeureFixe;
    p.PeriodeExport = TypeDuree(c.Periode);
    Tache->ChargerParametres(p, false);
    const TypeExportAutoMalVero& r = Tache->Parametres();
    EXPECT_EQ(r.Activer, !c.Defauts);
    EXPECT_EQ(Tache->GetActive(), !c.Defauts);
    EXPECT_EQ(r.TypeModif, c.Defauts ? 15 : MEAMv_ABS);
    EXPECT_EQ(r.HeureExport, c.Defauts ? 480u : c.Heure);
    // The default is a fixed time: the two-day case goes in with false and comes back true, while
    // the half-day case keeps its false.
    EXPECT_EQ(r.HeureFixe, c.Defauts || c.HeureFixe);
    EXPECT_EQ(r.ExportPourTousEtabs, !c.Defauts);
    EXPECT_EQ(r.Export2012, !c.Defauts);
  }
}

// Debut is given in days from midnight of KJour. A fixed 08:00 loaded at 09:00 has passed and
// gives 1 + 8/24, tomorrow; loaded at 07:00 it gives today. A period starts from now: 09:00 plus
// 0.25 day is 15:00.
TEST_F(ExportAutoMalVero, Planification) {
  struct TCas {
    const char* Nom;
    double Maintenant;
    bool HeureFixe;
    double Periode, Debut, PeriodeAttendue;
  } LCas[] = {
      {"08:00 set at 09:00", 9 * KHeure, true, 1.0, 1 + 8 * KHeure, 1.0},
      {"08:00 set at 07:00", 7 * KHeure, true, 1.0, 8 * KHeure, 1.0},
      {"every 6 hours", 9 * KHeure, false, 0.25, 15 * KHeure, 0.25},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Set before loading, because the start is worked out from the current time when the settings
    // are loaded.
    Maintenant = KJour + c.Maintenant;
    TypeExportAutoMalVero p = Reglages(true, false);
    p.HeureFixe = c.HeureFixe;
    p.PeriodeExport = TypeDuree(c.Periode);
    Tache->ChargerParametres(p, false);
    // The tolerance, in days, is under a tenth of a millisecond; it absorbs the rounding of sums
    // made on a large day number.
    EXPECT_NEAR(Tache->GetDebut(), KJour + c.Debut, 1e-9);
    EXPECT_DOUBLE_EQ(Tache->GetPeriode().FValeur, c.PeriodeAttendue);
    EXPECT_TRUE(Tache->GetActive());
    EXPECT_TRUE(Tache->ExportAutorise());
    // Reloaded to be deactivated: inactive whatever the settings.
    Tache->ChargerParametres(p, true);
    EXPECT_FALSE(Tache->GetActive());
  }
}

// The work exports when a marked kind is among those selected by TypeModif. The run also clears
// this export's marks for a kind that is not selected, so an old change cannot set off an export
// later, while the marks of the other consumer stay.
TEST_F(ExportAutoMalVero, GenresDeModification) {
  Travail->Etablissements = {{1, true, CheminU("a"), u""}};
  TypeExportAutoMalVero p = Reglages(true, false);
  p.TypeModif = MEAMv_ABS;
  Tache->ChargerParametres(p, false);
  Marques->MarquerChangement(0);  // timetable only
  Tache->Executer();
  EXPECT_TRUE(Exportation->Exports.empty());
  EXPECT_FALSE(Marques->EstChangementMarque(0, CConsommateurExportMalVero));
  EXPECT_TRUE(Marques->EstChangementMarque(0, CConsommateurExportSocleEnt));
  // Nothing marked: nothing exported.
  Tache->Executer();
  EXPECT_TRUE(Exportation->Exports.empty());
  Marques->MarquerChangement(1);  // absences
  Tache->Executer();
  EXPECT_EQ(Exportation->Exports, std::vector<std::string>{"2|1|local|" + Chemin("a") + "||"});
  EXPECT_FALSE(Marques->EstChangementMarque(1, CConsommateurExportMalVero));
  // Each of the four kinds calls for an export when selected.
  for (uint8_t k = 0; k < 4; ++k) {
    // Kind k is bit k of the mask: kind 2 gives 1 << 2 = 4, and the four bits together make the
    // default 15.
    p.TypeModif = static_cast<TypeModificationsExportAutoMv>(1u << k);
    Tache->ChargerParametres(p, false);
    // Emptied on each turn so that the count of one belongs to this kind alone; the previous run
    // has already cleared its own mark.
    Exportation->Exports.clear();
    Marques->MarquerChangement(k);
    Tache->Executer();
    EXPECT_EQ(Exportation->Exports.size(), 1u) << int(k);
  }
}

TEST_F(ExportAutoMalVero, Destinations) {
  const std::string a = Chemin("a"), b = Chemin("b");
  struct TCas {
    const char* Nom;
    bool Activer, PourTous, Export2012;
    std::vector<TypeEtablissementExportMv> Etablissements;
    std::vector<std::string> Exports;
  } LCas[] = {
      {"hosted, for all",
       true,
       true,
       false,
       {{1, true, CheminU("a"), u"H1"}, {2, false, CheminU("b"), u"H2"}},
       {"2|0|distant|||H1"}},
      {"hosted, each",
       true,
       false,
       false,
       {{1, true, CheminU("a"), u"H1"},
        {2, false, CheminU("b"), u""},
        {3, false, CheminU("b"), u"H3"}},
       {"2|1|distant|||H1", "2|3|distant|||H3"}},
      {"for all, the main one without a number: folders",
       true,
       true,
       false,
       {{1, false, CheminU("b"), u"H1"}, {2, true, CheminU("a"), u""}},
       {"2|0|local|" + a + "||"}},
      {"folders, for all",
       false,
       true,
       true,
       {{1, true, CheminU("a"), u"H1"}, {2, false, CheminU("b"), u"H2"}},
       {"1|0|local|" + a + "||"}},
      {"folders, each, empty paths skipped",
       false,
       false,
       false,
       {{1, true, CheminU("a"), u""}, {2, false, u"", u""}, {3, false, CheminU("b"), u""}},
       {"2|1|local|" + a + "||", "2|3|local|" + b + "||"}},
      {"one establishment, for all",
       false,
       true,
       false,
       {{1, true, CheminU("a"), u""}},
       {"2|1|local|" + a + "||"}},
      {"web service",
       false,
       false,
       false,
       {{1, true, u"HTTPS://exports.example/ws", u""}},
       {"2|1|distant|HTTPS://exports.example/ws|HTTPS://exports.example/ws|"}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Exportation->Exports.clear();
    Travail->Etablissements = c.Etablissements;
    Tache->ChargerParametres(Reglages(c.Activer, c.PourTous, c.Export2012), false);
    // Marked again for each case, since nothing is exported without a mark.
    Marques->MarquerChangement(0);
    // Called directly rather than through Executer, because the cases with Activer false leave the
    // task inactive.
    Travail->ExporterSiModifications();
    EXPECT_EQ(Exportation->Exports, c.Exports);
    // Establishments without a number or a path are passed over silently, with no message.
    EXPECT_TRUE(Journaux->Entrees.empty());
  }
}

// A missing folder, an empty hosting number and an export that raises: the
// message goes to the journals, nothing is exported or created, and the
// handler is popped every time.
TEST_F(ExportAutoMalVero, MessagesAuJournal) {
  const std::string LAbsent = Chemin("absent");
  Travail->Etablissements = {{1, true, CheminU("absent"), u""}};
  Tache->ChargerParametres(Reglages(false, false), false);
  // Loading with Activer false left the task inactive, so it is switched on by hand before the
  // run.
  Tache->SetActive(true);
  Marques->MarquerChangement(0);
  Tache->Executer();
  EXPECT_THAT(
      Journaux->Entrees,
      testing::ElementsAre("Export||1|Export automatisé vers MALVERO|Le répertoire " + LAbsent +
                           " n'existe pas ! Veuillez modifier le répertoire (Menu Fichier > Vers "
                           "MALVERO > Export automatisé)."));
  EXPECT_FALSE(std::filesystem::exists(LAbsent));
  EXPECT_TRUE(Exportation->Exports.empty());
  EXPECT_FALSE(GestionnaireEmpile());

  Journaux->Entrees.clear();
  // Called directly with an empty number, since the choice of destinations passes over such an
  // establishment and would never reach this message.
  Travail->ExporterVersHebergement(1, u"");
  EXPECT_THAT(
      Journaux->Entrees,
      testing::ElementsAre("Export||1|Export automatisé vers MALVERO| Votre numéro d'hébergement "
                           "n'est pas renseigné dans la base"));
  EXPECT_FALSE(GestionnaireEmpile());

  Journaux->Entrees.clear();
  Exportation->Lever = true;
  // Called outside the task, the exception reaches the caller and writes nothing to the journal:
  // the check further down finds a single entry although Entrees is not emptied in between.
  EXPECT_THROW(Travail->ExporterVers(1, CheminU("a")), Exception);
  EXPECT_FALSE(GestionnaireEmpile());
  // Through the task: journalled, swallowed, the marks cleared.
  Marques->MarquerChangement(0);
  Travail->Etablissements = {{1, true, CheminU("a"), u""}};
  Tache->Executer();
  EXPECT_THAT(Journaux->Entrees,
              testing::ElementsAre(
                  "Export||1|Exception levée lors de l'export auto malvero|échec de l'export"));
  // The mark goes even though the export failed, so the next attempt waits for another change.
  EXPECT_FALSE(Marques->EstChangementMarque(0, CConsommateurExportMalVero));
  EXPECT_FALSE(GestionnaireEmpile());

  // The network server inactive: no handler is pushed.
  Journaux->Entrees.clear();
  // The same call as above with an empty number, but without a handler its message does not reach
  // the journals.
  Travail->Actif = false;
  Travail->ExporterVersHebergement(1, u"");
  EXPECT_TRUE(Journaux->Entrees.empty());
}

TEST_F(ExportAutoMalVero, ReponsesDuGestionnaire) {
  std::vector<int32_t> LReponses;
  // Pushed by hand, so it must also be popped by hand before the final probe. The assertion stops
  // the test if no handler is there to answer.
  ASSERT_TRUE(Travail->EmpilerGestionMessages());
  for (int32_t g : {0, 1, 3, 4, 7})
    LReponses.push_back(Pile->AfficherMessageSimple(true, u"m", u"t", g, 0, nullptr, false, false));
  Travail->DepilerGestionMessages();
  EXPECT_EQ(LReponses, (std::vector<int32_t>{6, 6, 1, 1, 6}));
  // Each of the five messages is journalled, whatever answer it received.
  EXPECT_EQ(Journaux->Entrees.size(), 5u);
  EXPECT_EQ(Journaux->Entrees[0], "Export||1|t|m");
  EXPECT_FALSE(GestionnaireEmpile());
}

// The product's export is the export driver: its container and description
// in the establishment's folder; without a base, the failure journalled.
TEST_F(ExportAutoMalVero, ExportDuProduitVersLeDossier) {
  // The fixture's work is detached before being replaced, so that the task is left with the new
  // one alone.
  Travail->Detacher();
  Travail = Nouveau<TExportEssai>(Tache.get(), nullptr, Marques);
  Travail->Etablissements = {{1, true, CheminU("a"), u""}};
  Tache->ChargerParametres(Reglages(true, false), false);
  Marques->MarquerChangement(0);
  Tache->Executer();
  // The task was made with a null base; the product's export raises on it, and the task turns the
  // exception into this entry.
  EXPECT_THAT(Journaux->Entrees,
              testing::ElementsAre("Export||1|Exception levée lors de l'export auto malvero|"
                                   "Aucune base ouverte à exporter"));
  EXPECT_TRUE(std::filesystem::is_empty(Chemin("a")));
  EXPECT_FALSE(GestionnaireEmpile());

  // Declared before the task, which holds a raw pointer to its base, so the base is destroyed
  // last.
  ecole_ent_essai::TEcoleENT e;
  ecole_ent_essai::InstallerClesEssaiENT({TSEP_CORVA});
  auto LTache = Nouveau<TTacheExportAutoMALVEROServeur>(&*e.B, nullptr);
  auto LTravail = Nouveau<TExportEssai>(LTache.get(), nullptr, Marques);
  LTravail->Etablissements = {{e.Etab1, true, CheminU("a"), u""}};
  LTache->ChargerParametres(Reglages(true, false), false);
  Journaux->Entrees.clear();
  Marques->MarquerChangement(0);
  LTache->Executer();
  // TearDown detaches the fixture's Travail and knows nothing of this local one, so it is detached
  // here.
  LTravail->Detacher();
  // The streamed text is evaluated only when the check fails, so Entrees[0] is not read on an
  // empty list.
  EXPECT_TRUE(Journaux->Entrees.empty()) << Journaux->Entrees[0];
  EXPECT_TRUE(Existe("a/KIV_MALVERO.xml"));
  // The file is in a single-byte encoding with CRLF line ends: \xE8 is the e grave, where UTF-8
  // would take two bytes.
  EXPECT_NE(Lire("a/BaseKiV.ini").find("Etab1=Coll\xE8ge du Parc\r\nNbreEtab=1"),
            std::string::npos);
}

// To the hosted service: the establishment's hosting number and the
// installation's identity as credentials, the tables sent once, nothing
// journalled; the service at the address of the common options.
TEST_F(ExportAutoMalVero, ExportDuProduitVersLHebergement) {
  // Answers by SOAPAction: Echo says the server is active, Working returns an empty response, and
  // any other action gets the answer to an upload.
  essai::TServeurHttpEssai LService([](const essai::TRequeteHttpRecue& r) {
    const std::string a = r.Entete("SOAPAction");
    std::string c = "<UploadResponse xmlns=\"http://tempuri.org/\"/>";
    if (a.find("/Echo") != std::string::npos)
      c = "<EchoResponse xmlns=\"http://tempuri.org/\"><EchoResult>Serveur_Actif</EchoResult>"
          "</EchoResponse>";
    else if (a.find("/Working") != std::string::npos)
      c = "<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse "
          "xmlns=\"http://tempuri.org/\"/>";
    return essai::TServeurHttpEssai::Reponse(
        200, "OK",
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + c +
            "</s:Body></s:Envelope>",
        {"Content-Type: text/xml; charset=utf-8"});
  });
  // The options are shared by the whole process, so the former address is kept and put back once
  // the run is over.
  const UString LAvant = OptionsCommunProduits().UrlExportAutoHebergement;
  OptionsCommunProduits().UrlExportAutoHebergement =
      u"http://127.0.0.1:" + DepuisUtf8(std::to_string(LService.Port())) + u"/s.svc";
  // The installation's identity must be in the key store before the run, which builds the
  // credentials from these three values.
  for (auto [n, v] :
       {std::pair{u"NumeroClient", u"C1"}, {u"NumeroMachine1", u"5"}, {u"NumeroMachine2", u"6"}}) {
    TValeurRegistre r;
    r.Chaine = v;
    TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, KCleIdentiteInstallation, n, r);
  }
  ecole_ent_essai::TEcoleENT e;
  ecole_ent_essai::InstallerClesEssaiENT({TSEP_CORVA});
  TypeEtablissementBase eb = e.B->XiEtablissementBase()->Article(e.Etab1);
  // The number is set in the base as well as in the list given to the work, since TExportEssai
  // does not read its establishments from the base.
  eb.NumeroHebergement = u"H9";
  e.B->XiEtablissementBase()->Modifier(e.Etab1, eb);
  auto LTache = Nouveau<TTacheExportAutoMALVEROServeur>(&*e.B, nullptr);
  auto LTravail = Nouveau<TExportEssai>(LTache.get(), nullptr, Marques);
  // With an empty path the folder is no alternative: the export has to go through the hosting
  // number.
  LTravail->Etablissements = {{e.Etab1, true, u"", u"H9"}};
  LTache->ChargerParametres(Reglages(true, false), false);
  Journaux->Entrees.clear();
  Marques->MarquerChangement(0);
  LTache->Executer();
  LTravail->Detacher();
  OptionsCommunProduits().UrlExportAutoHebergement = LAvant;
  EXPECT_TRUE(Journaux->Entrees.empty()) << Journaux->Entrees[0];
  std::vector<std::string> LEnvois;
  for (const essai::TRequeteHttpRecue& r : LService.Requetes())
    if (r.Entete("SOAPAction").find("/Upload") != std::string::npos)
      LEnvois.push_back(r.Entete("Authorization"));
  // Basic credentials are user:password in Base64. The user is client C1 and hosting H9 joined by
  // a dollar sign, the password the machine numbers 5 and 6 joined likewise.
  const std::string LClair = "C1$H9:5$6";
  EXPECT_EQ(LEnvois,
            std::vector<std::string>{"Basic " + EncoderBase64(LClair.data(), LClair.size())});
}

TEST(ExportAutoMalVeroBase, RechargeSurChangementDeLaCopieServeur) {
  essai::THorlogeTaches LHorloge(KJour + 9 * KHeure);
  // The task is built on this parameter set and follows its changes: no test line asks for a
  // reload after a Set call. The flag passed to Get and Set picks the copy, true for the server's
  // and false for the desktop's.
  montage_jeu_parametres::TMontageJeu<TParametresTachesAuto> m(
      Nouveau<TParametresTachesAuto>(true));
  m.Jeu->InitialiserValeursParDefaut();
  auto LTache = Nouveau<TTacheExportAutoMALVEROServeur>(nullptr, m.Jeu.get());
  EXPECT_FALSE(LTache->GetActive());

  // Read with Activer set: active at once, without waiting for the putting in service.
  TypeExportAutoMalVero r = m.Jeu->GetParametresExportAutoMalVero(true);
  r.Activer = true;
  r.HeureExport = 600;
  m.Jeu->SetParametresExportAutoMalVero(true, r);
  EXPECT_TRUE(LTache->GetActive());
  EXPECT_EQ(LTache->Parametres().HeureExport, 600u);
  // The flag forces the task inactive without touching the stored settings, so loading again with
  // false finds Activer still set and restarts it.
  LTache->ChargerDepuisBase(true);
  EXPECT_FALSE(LTache->GetActive());
  LTache->ChargerDepuisBase(false);
  EXPECT_TRUE(LTache->GetActive());

  // The desktop copy changes: the server's task is left alone.
  TypeExportAutoMalVero d = m.Jeu->GetParametresExportAutoMalVero(false);
  // Both values differ from the server copy's, so a task reading the wrong copy would show it by
  // its state or by its time.
  d.HeureExport = 700;
  d.Activer = false;
  m.Jeu->SetParametresExportAutoMalVero(false, d);
  EXPECT_TRUE(LTache->GetActive());
  EXPECT_EQ(LTache->Parametres().HeureExport, 600u);

  // The server copy switched off.
  r.Activer = false;
  m.Jeu->SetParametresExportAutoMalVero(true, r);
  EXPECT_FALSE(LTache->GetActive());
}

}  // namespace
}  // namespace test_export_auto_mal_vero
}  // namespace tessaron
