// The administration port types of security, journal, statistics,
// monitoring and the antivirus, called through the SOAP registry with their
// services registered as doubles (or absent); the antivirus check against
// an ICAP engine of the tests' own.
#include <gtest/gtest.h>

#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"
#include "network/ClientIcap.h"
#include "network/ParametreSecuriteClientServeur.h"
#include "network/tests/MoteurIcapEssai.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "server/soap/SWAdministrationServeur.h"
#include "service/hosting/GestionStatistiquesHebergement.h"
#include "web/AdministrationSoap.h"
#include "web/MoteurSoap.h"

namespace tessaron {
namespace test_sw_administration_serveur {

using essai::TJournalEssai;

// Stands in for the security service. Each setter writes a public member and its getter returns
// it, so a test can check what the port passed on and also change the state behind the port's
// back.
class TSecuriteEssai : public TObjetInterfacable,
                       public virtual IAdminParametresSecuriteClientServeur {
 public:
  TS_CLASSE(TSecuriteEssai, TObjetInterfacable)
  TS_INTERFACES(IAdminParametresSecuriteClientServeur)
  TSecuriteEssai() : TObjetInterfacable(true) {}
  UString GetParametres() override { return Parametres; }
  UString GetInfosSurveillance() override { return u"infos"; }
  // Stores the text exactly as received. Characters missing from Parametres were therefore removed
  // before the service was called, which is what the filtering test relies on.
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

// Takes its behaviour from the neutral server and replaces only the unblocking of addresses, which
// it counts or makes fail.
class TServeurEssaiSWA : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurEssaiSWA, essai::TServeurNeutreEssai)
  void EffacerBlackListe() override {
    // The throw comes before the count, so a refused call leaves Effacements as it was.
    if (!Echec.empty()) throw Exception(Echec);
    ++Effacements;
  }
  int Effacements = 0;
  // Empty means the call succeeds; any other text becomes the message of the exception raised.
  UString Echec;
};

// Keeps the four values of the last DefinirParametres call, for comparison with the SOAP record
// that was sent.
class TStatistiquesEssai : public TObjetInterfacable,
                           public virtual IGestionStatistiquesHebergement {
 public:
  TS_CLASSE(TStatistiquesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionStatistiquesHebergement)
  TStatistiquesEssai() : TObjetInterfacable(true) {}
  void DefinirParametres(bool AActif, const UString& ADestination, bool ASansEnregistrer,
                         double AHeure) override {
    Actif = AActif;
    Destination = ADestination;
    SansEnregistrer = ASansEnregistrer;
    Heure = AHeure;
  }
  // These starting values are the opposite of what the export test expects (true, then false), and
  // Heure starts at -1, so a call that never reaches the double cannot pass for a correct one.
  bool Actif = false, SansEnregistrer = true;
  UString Destination;
  double Heure = -1;
};

class TJournalPagesEssai : public TJournalEssai {
 public:
  TS_CLASSE(TJournalPagesEssai, TJournalEssai)
  UString GetJournalXML(const std::vector<UString>& ACategories, int32_t AIndice) override {
    // The answer spells out its own arguments: index 2 with the categories HIST and TRACE gives
    // "2,HIST,TRACE". Order and content of the list are thus checked in one comparison.
    UString r = DepuisUtf8(std::to_string(AIndice));
    for (const UString& c : ACategories) r += u"," + c;
    return r;
  }
};

// Registers the ports in a registry of its own and calls their operations directly, without HTTP
// or XML envelope. A test chooses which services exist by calling Inscrire, before or between the
// calls.
class SWAdministration : public ::testing::Test {
 protected:
  SWAdministration() {
    TEnregistrementSoapAdmin e(Registre);
    // The sources are handed over as a function that reads the member when it is called, so a test
    // may fill or replace Sources after the ports have been registered.
    EnregistrerPortsSWAdministration(e, [this] { return Sources; });
    // The journal is created here but not registered. It stays invisible to the ports until
    // InscrireJournal, which lets a test cover the case without a journal first.
    Journal = Nouveau<TJournalPagesEssai>();
  }
  // Runs before any member is destroyed, so the doubles are withdrawn while the journal, the
  // sources and the registry still exist.
  ~SWAdministration() override { Inscriptions.Retirer(); }
  void Inscrire(const TGUID& AGuid, const IPtr<IInterface>& AObjet) {
    Inscriptions.Ajouter(AGuid, AObjet);
  }
  void InscrireJournal() {
    // The cast selects the interface that matches the identifier used for the registration.
    Inscrire(IAdminJournalEvenement::IID,
             IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }

  // Looks the port up by its full URN, then the operation by name, and runs it with the given
  // record. Without parameters an empty record is passed. Failures of the operation go through to
  // the caller.
  TValeurSoap Appeler(UStringView APort, UStringView AOperation,
                      TValeurSoap AParametres = TValeurSoap::Record(u"")) {
    const TPortSoap* p = Registre.Port(u"urn:MvSvcAdminServeurSco-Port" + UString(APort));
    // Raised as an Exception like the operations' own failures, so through Echec a wrong port name
    // shows up as the text "port absent".
    if (!p) throw Exception(u"port absent");
    TAppelSoap a{UString(AOperation), std::move(AParametres)};
    return p->Operations.at(UString(AOperation))(a);
  }
  // The message of the failure, or "(aucune exception)".
  UString Echec(UStringView APort, UStringView AOperation,
                TValeurSoap AParametres = TValeurSoap::Record(u"")) {
    // Only Exception and its descendants are turned into text. Anything else leaves this method
    // and makes the test fail.
    try {
      Appeler(APort, AOperation, std::move(AParametres));
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(aucune exception)";
  }
  // Builds the record for operations that take a single parameter; the parameter may itself be a
  // record, as in the export test.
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

// Follows the security port in both directions: the text must be filtered on its way to the
// service, while both modes must be written to it and read from it.
TEST_F(SWAdministration, SecuriteFiltreLesParametresEtLitLesModes) {
  auto s = Nouveau<TSecuriteEssai>();
  Inscrire(IAdminParametresSecuriteClientServeur::IID, s);
  struct Cas {
    const char16_t* Donnees;
    const char16_t* Stocke;
  };
  // The first case loses its angle brackets, parentheses and slash but keeps letters, digits,
  // dots, semicolons and colons. In the last two, a blank after "1.0" or before "version" means
  // the item is no longer the exact version form, so its inner blank goes too: "version 1.0 "
  // becomes "version1.0".
  for (const Cas& c :
       {Cas{u"1.2.3.4;<script>alert(1)</script>:5", u"1.2.3.4;scriptalert1script:5"},
        // The version item keeps its blank, nothing else does.
        Cas{u"version 1.0;IP:1.2.3.4:1.2.3.9:<b>x</b> y;", u"version 1.0;IP:1.2.3.4:1.2.3.9:bxby;"},
        Cas{u"version 1.0 ;<x>", u"version1.0;x"}, Cas{u" version 1.0;a b", u"version1.0;ab"}}) {
    Appeler(u"ParametresSecurite", u"Initialiser",
            Parametre(u"ADonnees", TValeurSoap::Chaine(c.Donnees)));
    EXPECT_EQ(s->Parametres, c.Stocke);
  }
  EXPECT_EQ(Appeler(u"ParametresSecurite", u"GetParametres").LireChaine(), s->Parametres);
  EXPECT_EQ(Appeler(u"ParametresSecurite", u"GetInfosSurveillance").LireChaine(), u"infos");
  Appeler(u"ParametresSecurite", u"SetModePasDeBlacklistage",
          Parametre(u"AValeur", TValeurSoap::Booleen(true)));
  Appeler(u"ParametresSecurite", u"SetModeBlacklistageMachine",
          Parametre(u"AValeur", TValeurSoap::Booleen(true)));
  EXPECT_TRUE(s->PasDeBlacklistage && s->ParMachine);
  EXPECT_TRUE(Appeler(u"ParametresSecurite", u"GetModePasDeBlacklistage").LireBoolean());
  // Changed in the double and not through the port, so the false read next must come from the
  // service. The other mode is still true, which would reveal a getter reading the wrong one.
  s->ParMachine = false;
  EXPECT_FALSE(Appeler(u"ParametresSecurite", u"GetModeBlacklistageMachine").LireBoolean());
}

TEST_F(SWAdministration, SecuriteAbsenteEstUneFaute) {
  EXPECT_NE(Echec(u"ParametresSecurite", u"GetParametres"), u"(aucune exception)");
}

// Goes through three states in order: no server, a server that accepts, a server that refuses. The
// journal carries its entries from one to the next.
TEST_F(SWAdministration, EffacerBlackListAvecEtSansServeur) {
  InscrireJournal();
  // Without a server only the journal is written.
  EXPECT_EQ(Echec(u"ParametresSecurite", u"EffacerBlackList"), u"(aucune exception)");
  auto serveur = Nouveau<TServeurEssaiSWA>();
  Inscrire(IServeur::IID, serveur);
  EXPECT_EQ(Echec(u"ParametresSecurite", u"EffacerBlackList"), u"(aucune exception)");
  EXPECT_EQ(serveur->Effacements, 1);
  // One entry for each of the two successful calls, written as category/status/message.
  EXPECT_EQ(Journal->Evenements, (std::vector<UString>{u"HIST/0/Déblocage des IP suspendues",
                                                       u"HIST/0/Déblocage des IP suspendues"}));
  // The refusal comes back as an error that quotes the server's message in parentheses. The
  // journal must stay at two entries, so nothing is recorded for an unblocking that failed.
  serveur->Echec = u"table verrouillée";
  EXPECT_EQ(Echec(u"ParametresSecurite", u"EffacerBlackList"),
            u"Echec lors du déblocage des IP suspendues  (table verrouillée)");
  EXPECT_EQ(Journal->Evenements.size(), 2u);
}

// Without a journal, adding an event is silently dropped and reading gives an empty text. Once the
// journal is registered, the same two records must produce an event and a page.
TEST_F(SWAdministration, JournalAvecEtSansService) {
  TValeurSoap categories = TValeurSoap::Tableau(u"string");
  categories.Ajouter(TValeurSoap::Chaine(u"HIST"));
  categories.Ajouter(TValeurSoap::Chaine(u"TRACE"));
  TValeurSoap page = TValeurSoap::Record(u"");
  page.Ajouter(u"ACategories", categories);
  page.Ajouter(u"AIndex", TValeurSoap::Simple(u"unsignedInt", u"2"));
  TValeurSoap evenement = TValeurSoap::Record(u"");
  evenement.Ajouter(u"ACategorie", TValeurSoap::Chaine(u"HIST"));
  evenement.Ajouter(u"AStatut", TValeurSoap::Entier(2));
  evenement.Ajouter(u"AMessage", TValeurSoap::Chaine(u"coupure"));

  Appeler(u"HistoriqueAdministration", u"AjouterEvenement", evenement);
  EXPECT_EQ(Appeler(u"HistoriqueAdministration", u"GetJournal", page).LireChaine(), u"");
  InscrireJournal();
  Appeler(u"HistoriqueAdministration", u"AjouterEvenement", evenement);
  EXPECT_EQ(Journal->Evenements, std::vector<UString>{u"HIST/2/coupure"});
  EXPECT_EQ(Appeler(u"HistoriqueAdministration", u"GetJournal", page).LireChaine(),
            u"2,HIST,TRACE");
  // Element 1 is AIndex, because it was added after ACategories. The value is 2^32 - 1: valid as
  // unsignedInt but too large for the int32_t that GetJournalXML takes, so the call must fail and
  // not wrap round to -1.
  page.Elements[1] = TValeurSoap::Simple(u"unsignedInt", u"4294967295");
  EXPECT_NE(Echec(u"HistoriqueAdministration", u"GetJournal", page), u"(aucune exception)");
}

// The SOAP record gives the hour in minutes since midnight, while the service expects a fraction
// of a day: 90 minutes is 90/1440 = 0.0625, that is 01:30.
TEST_F(SWAdministration, ExportDesLogsEnFractionDeJour) {
  TValeurSoap p = TValeurSoap::Record(u"TParametresExportLog");
  p.Ajouter(u"Actif", TValeurSoap::Booleen(true));
  p.Ajouter(u"Heure", TValeurSoap::Simple(u"unsignedInt", u"90"));
  p.Ajouter(u"Destination", TValeurSoap::Chaine(u"/srv/logs"));
  // Without the service nothing happens.
  Appeler(u"GestionStatistiques", u"DefinirParametresExportLogJournaliers",
          Parametre(u"AParametres", p));
  auto s = Nouveau<TStatistiquesEssai>();
  Inscrire(IGestionStatistiquesHebergement::IID, s);
  Appeler(u"GestionStatistiques", u"DefinirParametresExportLogJournaliers",
          Parametre(u"AParametres", p));
  EXPECT_TRUE(s->Actif);
  // The record has no field for this flag; the port itself supplies false.
  EXPECT_FALSE(s->SansEnregistrer);
  EXPECT_EQ(s->Destination, u"/srv/logs");
  EXPECT_DOUBLE_EQ(s->Heure, 90.0 / 1440.0);
}

// Monitoring must give a readable document in every state: no source set, a source that adds
// nodes, and a source that throws.
TEST_F(SWAdministration, SurveillanceNeFaillitJamais) {
  const auto Informations = [&] {
    return Appeler(u"SurveillanceServeur", u"GetInformations").LireChaine();
  };
  const auto Statistiques = [&] {
    return Appeler(u"SurveillanceServeur", u"GetStatistiques").LireChaine();
  };
  // Parses the answer and returns its root element alone. The comparisons then don't depend on the
  // XML declaration, and an answer that is not well formed cannot match.
  const auto Elements = [](const UString& AXml) {
    TDocumentXML d;
    d.ChargerTexte(AXml);
    return d.DocumentElement().Xml();
  };
  EXPECT_EQ(Informations().substr(0, 5), u"<?xml");
  EXPECT_EQ(Elements(Informations()), u"<ROOT/>");
  EXPECT_EQ(Elements(Statistiques()), u"<statistiques/>");
  Sources.Informations = [](const TNoeudXML& ARacine) {
    // The root arrives as const, so the child is added through a copy of the node. The copy refers
    // to the same element: Version is expected in the final document.
    TNoeudXML r = ARacine;
    r.CreerFils(ELEMENT_NODE, u"Version").CreerFils(TEXT_NODE, u"1.0");
  };
  // The exception must end up as an EXCEPTION element inside the root, not as a failure of the
  // SOAP call.
  Sources.Statistiques = [](const TNoeudXML&) { throw Exception(u"compteurs perdus"); };
  EXPECT_EQ(Elements(Informations()), u"<ROOT><Version>1.0</Version></ROOT>");
  EXPECT_EQ(Elements(Statistiques()),
            u"<statistiques><EXCEPTION>compteurs perdus</EXCEPTION></statistiques>");
}

// Separates the outcomes a caller could confuse: no checker or no base gives an empty report, a
// check that found nothing gives a fixed sentence, errors are passed on as they are, and an
// exception becomes text.
TEST_F(SWAdministration, RapportDuVerificateurDeBase) {
  struct Cas {
    const char* Nom;
    // A null function means no checker, an empty optional means no base, and an optional holding
    // an empty text means a base without errors.
    std::function<std::optional<UString>()> Verifier;
    const char16_t* Attendu;
  };
  for (const Cas& c :
       {Cas{"sans service", nullptr, u""},
        Cas{"sans base", [] { return std::optional<UString>(); }, u""},
        Cas{"base saine", [] { return std::optional<UString>(u""); }, u"AUCUNE ERREUR !!!!"},
        Cas{"erreurs", [] { return std::optional<UString>(u"Table 3 : article 12"); },
            u"Table 3 : article 12"},
        Cas{"échec", []() -> std::optional<UString> { throw Exception(u"base illisible"); },
            u"EXCEPTION = base illisible"}}) {
    SCOPED_TRACE(c.Nom);
    Sources.VerifierBase = c.Verifier;
    EXPECT_EQ(Appeler(u"SurveillanceServeur", u"GetRapportVerificateurBase").LireChaine(),
              c.Attendu);
  }
}

// DefinirParametresSse through the port: the engine must flag the test file
// as "EICAR Test String" before anything is stored, and the record starts
// from the defaults, never from what was stored.
TEST_F(SWAdministration, AntiVirusDefinirParametresSse) {
  using essai::TMoteurIcapEssai;
  // The threat name runs from "Threat=" to the next semicolon, here "EICAR Test String", the two
  // literals being joined by the compiler.
  const std::string LEicar =
      "ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=EICAR Test "
      "String;\r\n\r\n";
  struct Cas {
    const char* Nom;
    bool Interroger;
    const char16_t* NomServeur;  // null: the engine's address
    std::vector<std::string> Reponse;
    const char16_t* Faute;  // null: stored; else the fault's beginning
  };
  // The first case has a valid reply ready but must not ask for it. The next three reach the
  // engine and differ in its reply, and the last fails on the name, so its message shows the
  // address 0.0.0.0.
  const Cas LCas[] = {
      {"sans interrogation", false, nullptr, {LEicar}, nullptr},
      {"moteur qui signale le fichier", true, nullptr, {LEicar}, nullptr},
      {"rien vu",
       true,
       nullptr,
       {"ICAP/1.0 204 Unmodified\r\n\r\n"},
       u"Symantec Scan Engine sur 127.0.0.1"},
      {"autre menace",
       true,
       nullptr,
       {"ICAP/1.0 200 OK\r\nX: Threat=W32.Autre;\r\n\r\n"},
       u"Le fichier \"eicar.com\" est infecté par le virus \"W32.Autre\"."},
      {"nom non résolu",
       true,
       u"moteur.invalid",
       {LEicar},
       u"La connexion au serveur Symantec Scan Engine moteur.invalid (0.0.0.0"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new storage for each case, holding old values that differ from those sent, so that an
    // untouched record and a rewritten one can be told apart.
    auto LStockage = Nouveau<essai::TStockageSseEssai>();
    LStockage->Stocke.FInterrogerServeur = true;
    LStockage->Stocke.FNomServeur = u"ancien";
    LStockage->Stocke.SetAdresseIpTexte(u"10.0.0.9");
    LStockage->Stocke.FTypeDeClient = u"ancien client";
    Inscrire(IStockageParametresSse::IID, LStockage);
    TMoteurIcapEssai LMoteur(c.Reponse);
    TValeurSoap p = TValeurSoap::Record(u"");
    p.Ajouter(u"AInterrogerServeur", TValeurSoap::Booleen(c.Interroger));
    p.Ajouter(u"ANomServeur",
              TValeurSoap::Chaine(c.NomServeur ? UString(c.NomServeur) : UString(u"127.0.0.1")));
    p.Ajouter(u"APortIp",
              TValeurSoap::Simple(u"unsignedShort", DepuisUtf8(std::to_string(LMoteur.Port()))));
    const UString m = Echec(u"AntiVirus", u"DefinirParametresSse", p);
    const std::string q = LMoteur.Requete();
    // On a refusal both the write count and the old name are checked, so neither a write nor a
    // direct change of the stored record goes unnoticed.
    if (c.Faute) {
      EXPECT_TRUE(m.starts_with(c.Faute)) << VersUtf8(m);
      EXPECT_EQ(LStockage->Ecritures, 0);
      EXPECT_EQ(LStockage->Stocke.FNomServeur, u"ancien");
    } else {
      EXPECT_EQ(m, u"(aucune exception)");
      ASSERT_EQ(LStockage->Ecritures, 1);
      const TypeParametresSse& s = LStockage->Stocke;
      EXPECT_EQ(s.FInterrogerServeur, c.Interroger);
      EXPECT_EQ(s.FNomServeur, u"127.0.0.1");
      EXPECT_EQ(s.GetAdresseIpTexte(), u"127.0.0.1");
      EXPECT_EQ(s.FPortTcpServeur, LMoteur.Port());
      // No parameter carries this field. "ancien client" here would mean the stored record had
      // been reused as the starting point.
      EXPECT_EQ(s.FTypeDeClient, u"C_ParametresSseParDefaut");
    }
    // Only a query contacts the engine, with the test file under its name.
    EXPECT_EQ(LMoteur.Contacte(), c.Interroger && !c.NomServeur);
    if (LMoteur.Contacte()) {
      EXPECT_NE(q.find("GET eicar.com HTTP/1.1\r\n"), std::string::npos);
    }
    // Withdraws this case's storage so that the next case finds its own. After the last case it
    // also leaves no storage registered, which the check below the loop needs.
    Inscriptions.Retirer();
  }
  // Without a storage: a fault, nothing contacted.
  TValeurSoap p = TValeurSoap::Record(u"");
  // With the query switched off, the failure expected below cannot come from the engine.
  p.Ajouter(u"AInterrogerServeur", TValeurSoap::Booleen(false));
  p.Ajouter(u"ANomServeur", TValeurSoap::Chaine(u""));
  p.Ajouter(u"APortIp", TValeurSoap::Simple(u"unsignedShort", u"1344"));
  EXPECT_NE(Echec(u"AntiVirus", u"DefinirParametresSse", p), u"(aucune exception)");
}

}  // namespace test_sw_administration_serveur
}  // namespace tessaron
