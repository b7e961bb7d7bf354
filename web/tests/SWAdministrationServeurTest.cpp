// The administration port types of security, journal, statistics and
// monitoring, called through the SOAP registry with their services
// registered as doubles (or absent).
#include <gtest/gtest.h>

#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"
#include "network/ParametreSecuriteClientServeur.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "service/GestionStatistiquesHebergement.h"
#include "web/AdministrationSoap.h"
#include "web/MoteurSoap.h"
#include "web/SWAdministrationServeur.h"

namespace tessaron {
namespace test_sw_administration_serveur {

using essai::TJournalEssai;

// Keeps its state in public fields, so a test can check what a port wrote and change what a port
// will read.
class TSecuriteEssai : public TObjetInterfacable, public virtual IAdminParametresSecuriteClientServeur {
 public:
  TS_CLASSE(TSecuriteEssai, TObjetInterfacable)
  TS_INTERFACES(IAdminParametresSecuriteClientServeur)
  TSecuriteEssai() : TObjetInterfacable(true) {}
  UString GetParametres() override { return Parametres; }
  UString GetInfosSurveillance() override { return u"infos"; }
  // Stores the text exactly as received, so any character missing from Parametres was removed
  // before this call.
  void Initialiser(const UString& AParametres) override { Parametres = AParametres; }
  bool GetModePasDeBlacklistage() override { return PasDeBlacklistage; }
  void SetModePasDeBlacklistage(bool AValeur) override { PasDeBlacklistage = AValeur; }
  bool GetModeBlacklistageMachine() override { return ParMachine; }
  void SetModeBlacklistageMachine(bool AValeur) override { ParMachine = AValeur; }
  int32_t GetNiveauSecurite() override { return 0; }
  void SetNiveauSecurite(int32_t) override {}
  UString Parametres;
  bool PasDeBlacklistage = false, ParMachine = false;
};

class TServeurEssaiSWA : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurEssaiSWA, essai::TServeurNeutreEssai)
  void EffacerBlackListe() override {
    // Throws before counting, so Effacements holds successful calls alone.
    if (!Echec.empty()) throw Exception(Echec);
    ++Effacements;
  }
  int Effacements = 0;
  UString Echec;
};

class TStatistiquesEssai : public TObjetInterfacable, public virtual IGestionStatistiquesHebergement {
 public:
  TS_CLASSE(TStatistiquesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionStatistiquesHebergement)
  TStatistiquesEssai() : TObjetInterfacable(true) {}
  void DefinirParametres(bool AActif, const UString& ADestination, bool ASansEnregistrer, double AHeure) override {
    Actif = AActif;
    Destination = ADestination;
    SansEnregistrer = ASansEnregistrer;
    Heure = AHeure;
  }
  // The starting values are the opposite of what the export test expects (or impossible, as -1 for
  // an hour), so its checks can't pass unless DefinirParametres was called.
  bool Actif = false, SansEnregistrer = true;
  UString Destination;
  double Heure = -1;
};

class TJournalPagesEssai : public TJournalEssai {
 public:
  // Returns its arguments as text, so the caller's answer shows what reached the journal: index 2
  // with HIST and TRACE gives "2,HIST,TRACE".
  TS_CLASSE(TJournalPagesEssai, TJournalEssai)
  UString GetJournalXML(const std::vector<UString>& ACategories, int32_t AIndice) override {
    UString r = DepuisUtf8(std::to_string(AIndice));
    for (const UString& c : ACategories) r += u"," + c;
    return r;
  }
};

// Calls the registered operations directly, with no HTTP and no envelope. A test starts with no
// service registered and adds those it needs, which lets it compare both situations.
class SWAdministration : public ::testing::Test {
 protected:
  SWAdministration() {
    TEnregistrementSoapAdmin e(Registre);
    // The function reads Sources through this when it is called, so a test may fill Sources after
    // the registration and still see the effect.
    EnregistrerPortsSWAdministration(e, [this] { return Sources; });
    Journal = Nouveau<TJournalPagesEssai>();
  }
  // Withdraws the services registered by the test, so the next one starts without them. The tests
  // of an absent service depend on this.
  ~SWAdministration() override { Inscriptions.Retirer(); }
  void Inscrire(const TGUID& AGuid, const IPtr<IInterface>& AObjet) { Inscriptions.Ajouter(AGuid, AObjet); }
  void InscrireJournal() {
    // The cast selects the interface under which the journal is registered. The object exists from
    // the constructor on but stays unknown to the ports until this call.
    Inscrire(IAdminJournalEvenement::IID, IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }

  // Finds the port by its full name, the common prefix followed by APort, then runs the operation
  // on a record of named parameters. The default is an empty record, for operations that take
  // none.
  TValeurSoap Appeler(UStringView APort, UStringView AOperation, TValeurSoap AParametres = TValeurSoap::Record(u"")) {
    const TPortSoap* p = Registre.Port(u"urn:MvSvcAdminServeurSco-Port" + UString(APort));
    if (!p) throw Exception(u"port absent");
    TAppelSoap a{UString(AOperation), std::move(AParametres)};
    return p->Operations.at(UString(AOperation))(a);
  }
  // The message of the failure, or "(aucune exception)".
  UString Echec(UStringView APort, UStringView AOperation, TValeurSoap AParametres = TValeurSoap::Record(u"")) {
    try {
      Appeler(APort, AOperation, std::move(AParametres));
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(aucune exception)";
  }
  static TValeurSoap Parametre(UString ANom, TValeurSoap AValeur) {
    TValeurSoap r = TValeurSoap::Record(u"");
    r.Ajouter(std::move(ANom), std::move(AValeur));
    return r;
  }

  TRegistreSoap Registre;
  TSourcesSurveillanceSW Sources;
  IPtr<TJournalPagesEssai> Journal;
  TInscriptionExtensions Inscriptions;
};

TEST_F(SWAdministration, SecuriteFiltreLesParametresEtLitLesModes) {
  auto s = Nouveau<TSecuriteEssai>();
  Inscrire(IAdminParametresSecuriteClientServeur::IID, s);
  Appeler(u"ParametresSecurite", u"Initialiser",
          Parametre(u"ADonnees", TValeurSoap::Chaine(u"1.2.3.4;<script>alert(1)</script>:5")));
  // Letters, digits, dots, semicolons and colons stay, while angle brackets, parentheses and the
  // slash are dropped: "alert(1)" becomes "alert1".
  EXPECT_EQ(s->Parametres, u"1.2.3.4;scriptalert1script:5");
  EXPECT_EQ(Appeler(u"ParametresSecurite", u"GetParametres").LireChaine(), s->Parametres);
  EXPECT_EQ(Appeler(u"ParametresSecurite", u"GetInfosSurveillance").LireChaine(), u"infos");
  Appeler(u"ParametresSecurite", u"SetModePasDeBlacklistage", Parametre(u"AValeur", TValeurSoap::Booleen(true)));
  Appeler(u"ParametresSecurite", u"SetModeBlacklistageMachine", Parametre(u"AValeur", TValeurSoap::Booleen(true)));
  EXPECT_TRUE(s->PasDeBlacklistage && s->ParMachine);
  EXPECT_TRUE(Appeler(u"ParametresSecurite", u"GetModePasDeBlacklistage").LireBoolean());
  // Clears one mode in the double while the other stays true, so a getter reading the wrong mode
  // would be caught.
  s->ParMachine = false;
  EXPECT_FALSE(Appeler(u"ParametresSecurite", u"GetModeBlacklistageMachine").LireBoolean());
}

TEST_F(SWAdministration, SecuriteAbsenteEstUneFaute) {
  // Reading the security parameters with no service is an error, whereas the journal and
  // statistics operations accept the absence of theirs.
  EXPECT_NE(Echec(u"ParametresSecurite", u"GetParametres"), u"(aucune exception)");
}

TEST_F(SWAdministration, EffacerBlackListAvecEtSansServeur) {
  InscrireJournal();
  // Without a server only the journal is written.
  EXPECT_EQ(Echec(u"ParametresSecurite", u"EffacerBlackList"), u"(aucune exception)");
  auto serveur = Nouveau<TServeurEssaiSWA>();
  Inscrire(IServeur::IID, serveur);
  EXPECT_EQ(Echec(u"ParametresSecurite", u"EffacerBlackList"), u"(aucune exception)");
  EXPECT_EQ(serveur->Effacements, 1);
  // One entry comes from the call without a server and one from the call with it, both with status
  // 0.
  EXPECT_EQ(Journal->Evenements, (std::vector<UString>{u"HIST/0/Déblocage des IP suspendues",
                                                       u"HIST/0/Déblocage des IP suspendues"}));
  serveur->Echec = u"table verrouillée";
  EXPECT_EQ(Echec(u"ParametresSecurite", u"EffacerBlackList"),
            u"Echec lors du déblocage des IP suspendues  (table verrouillée)");
  // Still two entries: the unblocking that failed was not written to the journal as done.
  EXPECT_EQ(Journal->Evenements.size(), 2u);
}

TEST_F(SWAdministration, JournalAvecEtSansService) {
  TValeurSoap categories = TValeurSoap::Tableau(u"string");
  categories.Ajouter(TValeurSoap::Chaine(u"HIST"));
  categories.Ajouter(TValeurSoap::Chaine(u"TRACE"));
  // The order of the additions matters: AIndex is the second member, and the end of the test
  // replaces it as Elements[1].
  TValeurSoap page = TValeurSoap::Record(u"");
  page.Ajouter(u"ACategories", categories);
  page.Ajouter(u"AIndex", TValeurSoap::Simple(u"unsignedInt", u"2"));
  TValeurSoap evenement = TValeurSoap::Record(u"");
  evenement.Ajouter(u"ACategorie", TValeurSoap::Chaine(u"HIST"));
  evenement.Ajouter(u"AStatut", TValeurSoap::Entier(2));
  evenement.Ajouter(u"AMessage", TValeurSoap::Chaine(u"coupure"));

  Appeler(u"HistoriqueAdministration", u"AjouterEvenement", evenement);
  // With no journal registered, adding an event is silently ignored and reading gives an empty
  // text.
  EXPECT_EQ(Appeler(u"HistoriqueAdministration", u"GetJournal", page).LireChaine(), u"");
  InscrireJournal();
  Appeler(u"HistoriqueAdministration", u"AjouterEvenement", evenement);
  // A single entry: the event sent before the registration was dropped, not kept for later.
  EXPECT_EQ(Journal->Evenements, std::vector<UString>{u"HIST/2/coupure"});
  EXPECT_EQ(Appeler(u"HistoriqueAdministration", u"GetJournal", page).LireChaine(), u"2,HIST,TRACE");
  // 4294967295 is a valid unsignedInt but exceeds 2147483647, the largest int32_t that
  // GetJournalXML can take. The call must fail rather than wrap to -1.
  page.Elements[1] = TValeurSoap::Simple(u"unsignedInt", u"4294967295");
  EXPECT_NE(Echec(u"HistoriqueAdministration", u"GetJournal", page), u"(aucune exception)");
}

TEST_F(SWAdministration, ExportDesLogsEnFractionDeJour) {
  TValeurSoap p = TValeurSoap::Record(u"TParametresExportLog");
  p.Ajouter(u"Actif", TValeurSoap::Booleen(true));
  p.Ajouter(u"Heure", TValeurSoap::Simple(u"unsignedInt", u"90"));
  p.Ajouter(u"Destination", TValeurSoap::Chaine(u"/srv/logs"));
  // Without the service nothing happens.
  Appeler(u"GestionStatistiques", u"DefinirParametresExportLogJournaliers", Parametre(u"AParametres", p));
  auto s = Nouveau<TStatistiquesEssai>();
  Inscrire(IGestionStatistiquesHebergement::IID, s);
  Appeler(u"GestionStatistiques", u"DefinirParametresExportLogJournaliers", Parametre(u"AParametres", p));
  EXPECT_TRUE(s->Actif);
  // The record has no member for this setting: the port itself supplies false.
  EXPECT_FALSE(s->SansEnregistrer);
  EXPECT_EQ(s->Destination, u"/srv/logs");
  // The request gives minutes since midnight and the service takes a fraction of a day: 90
  // minutes, or 01:30, is 90 / 1440 = 0.0625.
  EXPECT_DOUBLE_EQ(s->Heure, 90.0 / 1440.0);
}

TEST_F(SWAdministration, SurveillanceNeFaillitJamais) {
  const auto Informations = [&] { return Appeler(u"SurveillanceServeur", u"GetInformations").LireChaine(); };
  const auto Statistiques = [&] { return Appeler(u"SurveillanceServeur", u"GetStatistiques").LireChaine(); };
  // Parses the answer again and keeps the root element alone, which leaves out the XML declaration
  // and proves that the text is well formed.
  const auto Elements = [](const UString& AXml) {
    TDocumentXML d;
    d.ChargerTexte(AXml);
    return d.DocumentElement().Xml();
  };
  EXPECT_EQ(Informations().substr(0, 5), u"<?xml");
  EXPECT_EQ(Elements(Informations()), u"<ROOT/>");
  EXPECT_EQ(Elements(Statistiques()), u"<statistiques/>");
  Sources.Informations = [](const TNoeudXML& ARacine) {
    // The parameter is const, so the child is added through a copy of the node. The copy refers to
    // the same element, as the Version found in the answer shows.
    TNoeudXML r = ARacine;
    r.CreerFils(ELEMENT_NODE, u"Version").CreerFils(TEXT_NODE, u"1.0");
  };
  // The failure must end up as an EXCEPTION element inside the document, so a monitoring client
  // still gets XML it can read.
  Sources.Statistiques = [](const TNoeudXML&) { throw Exception(u"compteurs perdus"); };
  EXPECT_EQ(Elements(Informations()), u"<ROOT><Version>1.0</Version></ROOT>");
  EXPECT_EQ(Elements(Statistiques()), u"<statistiques><EXCEPTION>compteurs perdus</EXCEPTION></statistiques>");
}

TEST_F(SWAdministration, RapportDuVerificateurDeBase) {
  struct Cas {
    const char* Nom;
    // Distinguishes several outcomes: no function, no value (no base to check), an empty text (no
    // error found), a text listing errors, and an exception. The first two both give an empty
    // report, while an empty text gives an explicit message.
    std::function<std::optional<UString>()> Verifier;
    const char16_t* Attendu;
  };
  for (const Cas& c : {Cas{"sans service", nullptr, u""},
                       Cas{"sans base", [] { return std::optional<UString>(); }, u""},
                       Cas{"base saine", [] { return std::optional<UString>(u""); }, u"AUCUNE ERREUR !!!!"},
                       Cas{"erreurs", [] { return std::optional<UString>(u"Table 3 : article 12"); },
                           u"Table 3 : article 12"},
                       Cas{"échec", []() -> std::optional<UString> { throw Exception(u"base illisible"); },
                           u"EXCEPTION = base illisible"}}) {
    SCOPED_TRACE(c.Nom);
    // The null function of the first row also has to be accepted by the port, which must test it
    // before calling it.
    Sources.VerifierBase = c.Verifier;
    EXPECT_EQ(Appeler(u"SurveillanceServeur", u"GetRapportVerificateurBase").LireChaine(), c.Attendu);
  }
}

}  // namespace test_sw_administration_serveur
}  // namespace tessaron
