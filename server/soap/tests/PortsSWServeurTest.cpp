// The server-wide SOAP port types called through the engine's registry, over
// doubles of the services they find in the locator: the records on the wire,
// the two publication refusals as typed faults, a failed disconnection as a
// fault, the stop answered before the loop ends, the update parameters and
// the hosting information, and every call refused without the administrator.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/XMLUtils.h"
#include "server/soap/PortsSWServeur.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/hosting/InfosHebergement.h"
#include "service/update/TypesSvcMaj.h"
#include "web/MoteurSoap.h"
#include "web/TraitementRequeteSoap.h"

namespace tessaron {
namespace test_ports_sw_serveur {
namespace {

// Like the other doubles below, it answers fixed or preset values and records what reached it, so
// a test can tell a call that was refused beforehand from one that was executed.
class TEtatDouble : public TObjetInterfacable, public virtual IAuxSWEtatServeur {
 public:
  TS_CLASSE(TEtatDouble, TObjetInterfacable)
  TS_INTERFACES(IAuxSWEtatServeur)
  TEtatDouble() : TObjetInterfacable(true) {}
  TInfosEtatServeur GetInfosEtatServeur() override {
    ++Appels;
    // In the order of the fields: active, base loaded, its name, exclusive mode. The wire test
    // expects these very values.
    return {true, true, u"ecole.kiv", false};
  }
  void GetClientsConnectes(TArrayOfInfosClientConnecte& AClients) override {
    ++Appels;
    AClients = Clients;
  }
  TInfosVersion GetInfosVersion() override {
    ++Appels;
    // Four different numbers, so that two version fields exchanged on the wire would show.
    return {2026, 1, 3, 7, u"2026"};
  }
  TArrayOfInfosClientConnecte Clients;
  // Shared by the three methods: one call of each gives 3.
  int Appels = 0;
};

class TPublicationDouble : public TObjetInterfacable, public virtual IAuxSWPublicationServeur {
 public:
  TS_CLASSE(TPublicationDouble, TObjetInterfacable)
  TS_INTERFACES(IAuxSWPublicationServeur)
  TPublicationDouble() : TObjetInterfacable(true) {}
  void ArreterMiseEnService(bool AForcerArret) override {
    // Written before the refusal, so the journal also shows an attempt that ends in an exception.
    // Only an unforced stop with clients connected is refused.
    Journal.push_back(AForcerArret ? "arret force" : "arret");
    if (!AForcerArret && ClientsConnectes)
      throw REDesactivationImpossibleClientsConnectes(u"2 clients connectés");
  }
  void MettreEnService() override {
    Journal.push_back("mise en service");
    if (MotDePasseRefuse)
      throw REMiseEnServiceImpossibleMdpSPRNonValide(u"mot de passe trop court");
  }
  TInfosPublication GetParametresPublication() override {
    Journal.push_back("get");
    return {true, u"49300", u"49301", false};
  }
  void SetParametresPublication(const TInfosPublication& AInfos) override {
    // Only the options that are set leave a word: UDP off, ports 1 and 2 and the reload on give
    // "set 1 2 recharger"; with UDP on it would begin "set udp 1 2".
    Journal.push_back("set " + std::string(AInfos.ActiverUdp ? "udp " : "") +
                      VersUtf8(AInfos.PortUdp) + " " + VersUtf8(AInfos.PortTcp) +
                      (AInfos.RechargerDerniereBase ? " recharger" : ""));
  }
  void DeconnecterClient(const TInfosDeconnexionClient& AInfos) override {
    Journal.push_back("deconnecter " + std::to_string(AInfos.IdentClient) + " " +
                      VersUtf8(AInfos.StrUtilisateur));
    if (DeconnexionEchoue) throw Exception(u"connexion inconnue");
  }
  void InitialiserParametres() override { Journal.push_back("initialiser"); }
  std::vector<std::string> Journal;
  // The three switches start off, so each operation succeeds until a test asks for its failure.
  bool ClientsConnectes = false;
  bool MotDePasseRefuse = false;
  bool DeconnexionEchoue = false;
};

class TClientMajDouble : public TObjetInterfacable, public virtual IClientSvcMaj {
 public:
  TS_CLASSE(TClientMajDouble, TObjetInterfacable)
  TS_INTERFACES(IClientSvcMaj, ISourceJournalEvenements)
  TClientMajDouble() : TObjetInterfacable(true) {}
  void LireJournalEvenements(const std::vector<UString>&, int32_t, TDocumentXML&) override {}
  bool EstConnecte() override { return true; }
  bool ServiceTelechargementAccessible() override { return true; }
  TypeParamClientSvcMaj GetParam() override { return Param; }
  // Replaces the whole record, as a real store would: an option the caller forgot to carry over
  // from GetParam would be missing from Param afterwards.
  void SetParam(const TypeParamClientSvcMaj& AParam) override {
    Param = AParam;
    ++Ecritures;
  }
  IPtr<IInformationApplication> GetInfosApplication() override { return nullptr; }
  TypeVersion GetMeilleureVersion() override { return {}; }
  void Demarrer() override {}
  void AttendreConnexionServiceMaj() override {}
  void MettreAJourSelonParametres() override {}
  TypeParamClientSvcMaj Param;
  int Ecritures = 0;
};

class THebergementDouble : public TObjetInterfacable, public virtual IInfosHebergement {
 public:
  TS_CLASSE(THebergementDouble, TObjetInterfacable)
  TS_INTERFACES(IInfosHebergement)
  THebergementDouble() : TObjetInterfacable(true) {}
  TypeInfosHebergement GetInfos() override { return Infos; }
  void SetInfos(const TypeInfosHebergement& AInfos) override {
    Infos = AInfos;
    ++Ecritures;
  }
  TypeEtatCertificatHebergement EtatCertificat() override {
    return TypeEtatCertificatHebergement::Aucun;
  }
  void MarquerLesMessagesLus(const TypeLoginChiffre&, const std::vector<UString>&) override {}
  TypeInfosHebergement Infos;
  // Counts the writes whatever they change: a due date and a message weigh the same.
  int Ecritures = 0;
};

class PortsSWServeur : public ::testing::Test {
 protected:
  PortsSWServeur() {
    // The administrator holds both rights of the ports.
    Registre.SetAutorisation([this](const UString& ADroit) {
      // The lambda reads the member through this at each check, so a test changes the rights by
      // setting Administrateur between two calls, with no new registration.
      return Administrateur && (ADroit == u"Administrateur" || ADroit == KDroitConsultationSoap);
    });
    // Done before any service is in the locator: the port types look their service up when they
    // are called, so a test may add its doubles later, or not at all.
    EnregistrerPortsSWServeur(Registre);
  }

  // The answer of AOperation of the port type "urn:MvSvcAdminServeurSco-Port" + APort.
  std::string Appeler(const std::string& APort, const std::string& AOperation,
                      const std::string& AParametres = "") {
    // The four prefixes declared here are the ones AParametres may use: x for the instance
    // attributes, d for the schema types, p for the port type's namespace and e for the envelope.
    const std::string e =
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:d=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:p=\"urn:MvSvcAdminServeurSco-Port" +
        APort + "\"><e:Body><p:" + AOperation + ">" + AParametres + "</p:" + AOperation +
        "></e:Body></e:Envelope>";
    TMoteurSoap m(Registre);
    std::string s;
    // The action is left empty, so the operation has to be found from the namespace and the name
    // of the body's element.
    m.DispatchSOAP(u"/soap", "", e, s, TTraitementRequeteSoap::KOptionsSoap11);
    return s;
  }
  // Compares the tag as the engine writes it, prefix included; a change of that prefix would make
  // each answer look like a success.
  static bool EstFaute(const std::string& AReponse) {
    return AReponse.find("<SOAP-ENV:Fault>") != std::string::npos;
  }

  TRegistreSoap Registre;
  bool Administrateur = true;
  // Starts empty, and each test adds just the services it needs; the absence of one is a case
  // tested below.
  TInscriptionExtensions Inscription;
};

// A macro and not a function, so that a failure is reported at the line of the test. The answer is
// added to the message only when the text is not found.
#define EXPECT_CONTIENT(r, s) EXPECT_NE((r).find(s), std::string::npos) << (r)

// One call of every operation, its parameters well formed.
struct TOperationEssai {
  const char* Port;
  const char* Operation;
  const char* Parametres;
};
// The order counts: the publication journal expected below follows that of these lines. A new
// operation on a double also changes the expected counts.
const TOperationEssai KOperations[] = {
    {"EtatServeur", "GetInfosEtatServeur", ""},
    {"EtatServeur", "GetClientsConnectes", ""},
    {"EtatServeur", "GetInfosVersion", ""},
    {"PublicationServeur", "ArreterMiseEnService",
     "<AContexte><ForcerArret x:type=\"d:boolean\">true</ForcerArret></AContexte>"},
    {"PublicationServeur", "MettreEnService", "<AContexte></AContexte>"},
    {"PublicationServeur", "InitialiserParametres", ""},
    {"PublicationServeur", "GetParametresPublication", ""},
    {"PublicationServeur", "SetParametresPublication",
     "<AParam><ActiverUdp x:type=\"d:boolean\">false</ActiverUdp><PortUdp "
     "x:type=\"d:string\">1</PortUdp><PortTcp x:type=\"d:string\">2</PortTcp>"
     "<RechargerDerniereBase x:type=\"d:boolean\">true</RechargerDerniereBase></AParam>"},
    {"PublicationServeur", "DeconnecterClient",
     "<AParam><IdentClient x:type=\"d:unsignedInt\">5</IdentClient><StrUtilisateur "
     "x:type=\"d:string\">x</StrUtilisateur></AParam>"},
    {"Debogage", "ArreterServeur", ""},
    {"ParametresMiseAJourAutomatique", "SetParametresMiseAJourAutomatique",
     "<AParametres><Active x:type=\"d:boolean\">true</Active><HeureFixe "
     "x:type=\"d:unsignedInt\">60</HeureFixe><AuDemarrage "
     "x:type=\"d:boolean\">false</AuDemarrage></AParametres>"},
    {"InfosHebergement", "SetNumeroHeberge",
     "<ANumeroHeberge x:type=\"d:string\">H-1</ANumeroHeberge>"},
    {"InfosHebergement", "SetDateEcheanceHebergement",
     "<ADateEcheance x:type=\"d:dateTime\">2015-06-30T18:45:00</ADateEcheance>"},
    {"InfosHebergement", "SetDateEcheanceCertificat",
     "<ADateEcheance x:type=\"d:dateTime\">2015-06-30T18:45:00</ADateEcheance>"},
    {"InfosHebergement", "NotifierMessage",
     "<AMessage x:type=\"d:string\">m</AMessage><ADateFinValidite "
     "x:type=\"d:dateTime\">2015-06-30T18:45:00</ADateFinValidite>"},
};

TEST_F(PortsSWServeur, ChaqueOperationJoignableEtRefuseeSansAdministrateurAvantDeS_Executer) {
  auto LEtat = Nouveau<TEtatDouble>();
  auto LPublication = Nouveau<TPublicationDouble>();
  auto LClient = Nouveau<TClientMajDouble>();
  auto LHebergement = Nouveau<THebergementDouble>();
  Inscription.Ajouter(IAuxSWEtatServeur::IID, IPtr<IInterface>(LEtat.get()));
  Inscription.Ajouter(IAuxSWPublicationServeur::IID, IPtr<IInterface>(LPublication.get()));
  Inscription.Ajouter(IClientSvcMaj::IID, IPtr<IInterface>(LClient.get()));
  Inscription.Ajouter(IInfosHebergement::IID, IPtr<IInterface>(LHebergement.get()));
  // Has to exist before the calls, since ArreterServeur posts its work to the loop instead of
  // ending it on the spot.
  TBoucleMessages LBoucle;  // the stop's posted work stays queued

  // The refused round comes first, while the counters are still at zero. After the accepted round
  // they could no longer show that a refusal happens before the operation runs.
  Administrateur = false;
  for (const TOperationEssai& o : KOperations) {
    const std::string r = Appeler(o.Port, o.Operation, o.Parametres);
    EXPECT_CONTIENT(r, "Opération non autorisée") << o.Operation;
  }
  EXPECT_EQ(LEtat->Appels, 0);
  EXPECT_TRUE(LPublication->Journal.empty());
  EXPECT_EQ(LClient->Ecritures, 0);
  EXPECT_EQ(LHebergement->Ecritures, 0);
  // An empty queue shows that the refused ArreterServeur posted nothing.
  EXPECT_TRUE(LBoucle.FileVide());

  Administrateur = true;
  for (const TOperationEssai& o : KOperations) {
    const std::string r = Appeler(o.Port, o.Operation, o.Parametres);
    EXPECT_FALSE(EstFaute(r)) << o.Operation << r;
    EXPECT_CONTIENT(r, std::string("<NS1:") + o.Operation + "Response>");
  }
  EXPECT_EQ(LEtat->Appels, 3);
  // The forced stop, the start, the reset, the read, the write and the disconnection, each once
  // and with its parameters decoded.
  EXPECT_EQ(LPublication->Journal,
            (std::vector<std::string>{"arret force", "mise en service", "initialiser", "get",
                                      "set 1 2 recharger", "deconnecter 5 x"}));
  EXPECT_EQ(LClient->Ecritures, 1);
  // Two due dates and one message make three. SetNumeroHeberge does not count: it writes to the
  // settings file, which is not registered here, and then does nothing.
  EXPECT_EQ(LHebergement->Ecritures, 3);
}

TEST_F(PortsSWServeur, SansServiceEnregistreLEtatEtLaPublicationFontFaute) {
  // The port type is registered and the right is held; only the service is missing from the
  // locator. The fault names the interface sought, its quotes escaped for XML.
  EXPECT_CONTIENT(Appeler("EtatServeur", "GetInfosVersion"),
                  "<faultstring>Impossible de retrouver l'extension "
                  "&quot;IAuxSWEtatServeur&quot;</faultstring>");
  EXPECT_TRUE(EstFaute(Appeler("PublicationServeur", "InitialiserParametres")));
}

TEST_F(PortsSWServeur, EtatEtClientsSurLeFilDansLOrdreDeLeursChamps) {
  auto LEtat = Nouveau<TEtatDouble>();
  Inscription.Ajouter(IAuxSWEtatServeur::IID, IPtr<IInterface>(LEtat.get()));
  TInfosClientConnecte t;
  t.IdentConnexion = 12;
  t.IdentConnexionParent = 3;
  t.Protocole = GP_Tcp;
  t.Poste = u"poste-12";
  t.AdresseIp = 3232235781u;
  t.PortTcp = 49152;
  t.GenreBaseDemandee = GBDPC_BaseArchive;
  t.CodeUtilisateur = u"marie";
  t.Statut = SCC_DemandeAdmin;
  t.GenreProduit = GPCV_QT;
  t.Genre = GC_ServiceWeb;
  t.ModeExclusif = true;
  // The fractions are exact in binary, so no rounding can shift a second: 0.78125 x 24 is 18.75
  // hours, and 0.8125 x 24 is 19.5.
  t.HeureConnexion = 42185.78125;  // 2015-06-30 18:45
  t.HeureCourante = 42185.8125;    // 19:30
  // Nearly everything is left at its default, which shows that a client with few known fields
  // still travels as a second element of the array.
  TInfosClientConnecte u;
  u.Protocole = GP_Udp;
  u.Information = u"-";
  LEtat->Clients = {t, u};

  // The fields are searched as one continuous text, not one by one, so a change of their order or
  // of a type fails as well as a wrong value.
  EXPECT_CONTIENT(
      Appeler("EtatServeur", "GetInfosEtatServeur"),
      "<return xsi:type=\"NS1:TInfosEtatServeur\"><Actif xsi:type=\"xsd:boolean\">true</Actif>"
      "<BaseChargee xsi:type=\"xsd:boolean\">true</BaseChargee>"
      "<NomBaseChargee xsi:type=\"xsd:string\">ecole.kiv</NomBaseChargee>"
      "<ModeExclusif xsi:type=\"xsd:boolean\">false</ModeExclusif></return>");
  EXPECT_CONTIENT(Appeler("EtatServeur", "GetInfosVersion"),
                  "<NoVersion xsi:type=\"xsd:unsignedInt\">2026</NoVersion>"
                  "<NoSousVersion xsi:type=\"xsd:unsignedInt\">1</NoSousVersion>"
                  "<NoRelease xsi:type=\"xsd:unsignedInt\">3</NoRelease>"
                  "<NoSousRelease xsi:type=\"xsd:unsignedInt\">7</NoSousRelease>"
                  "<Millesime xsi:type=\"xsd:string\">2026</Millesime>");
  const std::string r = Appeler("EtatServeur", "GetClientsConnectes");
  EXPECT_CONTIENT(r, "SOAP-ENC:arrayType=\"NS1:TInfosClientConnecte[2]\"");
  EXPECT_CONTIENT(r,
                  "<IdentConnexion xsi:type=\"xsd:unsignedInt\">12</IdentConnexion>"
                  "<IdentConnexionParent xsi:type=\"xsd:unsignedInt\">3</IdentConnexionParent>"
                  "<Protocole xsi:type=\"NS1:TypeGenreProtocole\">GP_Tcp</Protocole>"
                  "<Poste xsi:type=\"xsd:string\">poste-12</Poste>"
                  "<AdresseIp xsi:type=\"xsd:unsignedInt\">3232235781</AdresseIp>"
                  "<PortTcp xsi:type=\"xsd:int\">49152</PortTcp>");
  EXPECT_CONTIENT(
      r,
      "<GenreBaseDemandee xsi:type=\"NS1:TypeGenreBaseDemandeePourConnexion\">GBDPC_BaseArchive"
      "</GenreBaseDemandee>");
  EXPECT_CONTIENT(r,
                  "<Statut xsi:type=\"NS1:TypeStatutClientConnecte\">SCC_DemandeAdmin</Statut>"
                  "<GenreProduit xsi:type=\"NS1:TypeGenreProduitCorvalis\">GPCV_QT</GenreProduit>"
                  "<Genre xsi:type=\"NS1:TypeGenreClient\">GC_ServiceWeb</Genre>");
  // The text stops at the seconds, so whatever may follow them is not checked.
  EXPECT_CONTIENT(r, "<HeureConnexion xsi:type=\"xsd:dateTime\">2015-06-30T18:45:00");
  EXPECT_CONTIENT(r, "<HeureCourante xsi:type=\"xsd:dateTime\">2015-06-30T19:30:00");
  EXPECT_CONTIENT(r, "<Protocole xsi:type=\"NS1:TypeGenreProtocole\">GP_Udp</Protocole>");
  EXPECT_CONTIENT(r, "<Information xsi:type=\"xsd:string\">-</Information>");
}

TEST_F(PortsSWServeur, PublicationRefusEtEchecsDevenantDesFautes) {
  auto p = Nouveau<TPublicationDouble>();
  Inscription.Ajouter(IAuxSWPublicationServeur::IID, IPtr<IInterface>(p.get()));
  // The three failures are switched on together; each operation looks only at its own.
  p->ClientsConnectes = true;
  p->MotDePasseRefuse = true;
  p->DeconnexionEchoue = true;
  // The two typed refusals are recognised by the detail element bearing the name of the exception.
  // Their messages differ: that of the stop is in the fault string, while that of the password is
  // expected empty although the double gives a text. The disconnection throws a plain exception,
  // and only its message is checked.
  const struct {
    const char* Operation;
    const char* Parametres;
    std::string Attendu;
  } cas[] = {
      {"ArreterMiseEnService",
       "<AContexte><ForcerArret x:type=\"d:boolean\">false</ForcerArret></AContexte>",
       "<faultstring>2 clients "
       "connectés</faultstring><detail><REDesactivationImpossibleClientsConnectes "
       "xsi:type=\"NS1:REDesactivationImpossibleClientsConnectes\">"},
      {"MettreEnService", "<AContexte/>",
       "<faultstring></faultstring><detail><REMiseEnServiceImpossibleMdpSPRNonValide "
       "xsi:type=\"NS1:REMiseEnServiceImpossibleMdpSPRNonValide\">"},
      {"DeconnecterClient",
       "<AParam><IdentClient x:type=\"d:unsignedInt\">7</IdentClient><StrUtilisateur "
       "x:type=\"d:string\">Durand</StrUtilisateur></AParam>",
       "<faultstring>connexion inconnue</faultstring>"},
  };
  for (const auto& c : cas)
    EXPECT_CONTIENT(Appeler("PublicationServeur", c.Operation, c.Parametres), c.Attendu);
  // A record without fields travels as an empty element or as nil.
  p->MotDePasseRefuse = false;
  // The client's library decides which of these forms it sends, so each must be read as a present,
  // empty context and not as a missing parameter.
  for (const char* LContexte : {"<AContexte/>", "<AContexte x:type=\"p:TContexteMiseEnService\"/>",
                                "<AContexte x:nil=\"true\"/>"})
    EXPECT_FALSE(EstFaute(Appeler("PublicationServeur", "MettreEnService", LContexte)))
        << LContexte;
  // Forced, the stop goes through with clients connected.
  EXPECT_FALSE(EstFaute(
      Appeler("PublicationServeur", "ArreterMiseEnService",
              "<AContexte><ForcerArret x:type=\"d:boolean\">true</ForcerArret></AContexte>")));
  EXPECT_CONTIENT(
      Appeler("PublicationServeur", "GetParametresPublication"),
      "<return xsi:type=\"NS1:TInfosPublication\"><ActiverUdp "
      "xsi:type=\"xsd:boolean\">true</ActiverUdp>"
      "<PortUdp xsi:type=\"xsd:string\">49300</PortUdp><PortTcp "
      "xsi:type=\"xsd:string\">49301</PortTcp>"
      "<RechargerDerniereBase xsi:type=\"xsd:boolean\">false</RechargerDerniereBase></return>");
}

TEST_F(PortsSWServeur, ArreterServeurRepondAvantQueLaBoucleNeSeTermine) {
  TBoucleMessages LBoucle;
  const std::string r = Appeler("Debogage", "ArreterServeur");
  EXPECT_CONTIENT(r, "<NS1:ArreterServeurResponse></NS1:ArreterServeurResponse>");
  // The answer is already complete while the loop still runs: had the stop ended it at once, the
  // process could go before the client got its answer.
  EXPECT_FALSE(LBoucle.EstTermine());
  // Stops at the end of the loop or when no message is left, so it cannot block. If the stop had
  // posted nothing, the check below would fail instead of waiting.
  while (!LBoucle.EstTermine() && LBoucle.TraiterMessage()) {
  }
  EXPECT_TRUE(LBoucle.EstTermine());
}

TEST_F(PortsSWServeur, ParametresDeMiseAJourSeulsLesTroisChampsChangent) {
  // %A stands for the value of Active, replaced before each call. The fixed hour is in minutes
  // after midnight: 90 is 01:30.
  const std::string KParam =
      "<AParametres><Active x:type=\"d:boolean\">%A</Active><HeureFixe "
      "x:type=\"d:unsignedInt\">90</HeureFixe><AuDemarrage "
      "x:type=\"d:boolean\">true</AuDemarrage></AParametres>";
  // Here a missing service is a fault, unlike the hosting operations, which then do nothing and
  // answer normally.
  EXPECT_CONTIENT(
      Appeler("ParametresMiseAJourAutomatique", "SetParametresMiseAJourAutomatique",
              std::regex_replace(KParam, std::regex("%A"), "true")),
      "<faultstring>SetParametresMiseAJourAutomatique GetClientSvcMaj = NIL</faultstring>");
  auto c = Nouveau<TClientMajDouble>();
  Inscription.Ajouter(IClientSvcMaj::IID, IPtr<IInterface>(c.get()));
  for (bool LActive : {true, false}) {
    c->Param = {};
    c->Param.OptionsMaj = {osmDerniereVersion, osmMajHeureFixe};
    // Each round starts from the opposite of what it asks: the option is absent before Active is
    // sent true, present before it is sent false. The call must change it both ways to pass.
    if (!LActive) c->Param.OptionsMaj.Inclure(osmMajAutomatique);
    c->Param.HeureMaj = 300;
    ASSERT_FALSE(EstFaute(
        Appeler("ParametresMiseAJourAutomatique", "SetParametresMiseAJourAutomatique",
                std::regex_replace(KParam, std::regex("%A"), LActive ? "true" : "false"))));
    EXPECT_EQ(c->Param.OptionsMaj.Contient(osmMajAutomatique), LActive);
    // These two were set before the call and are not among the parameters, so they must come
    // through the read and the rewrite of the record. The hour, on the other hand, goes from 300
    // to 90.
    EXPECT_TRUE(c->Param.OptionsMaj.Contient(osmDerniereVersion) &&
                c->Param.OptionsMaj.Contient(osmMajHeureFixe));
    EXPECT_EQ(c->Param.HeureMaj, 90);
    EXPECT_TRUE(c->Param.MajDemarrage);
  }
}

TEST_F(PortsSWServeur, HebergementDatesEtMessages) {
  // Nothing without the service, and no fault.
  EXPECT_FALSE(EstFaute(
      Appeler("InfosHebergement", "SetDateEcheanceHebergement",
              "<ADateEcheance x:type=\"d:dateTime\">2015-06-30T18:45:00</ADateEcheance>")));
  auto h = Nouveau<THebergementDouble>();
  Inscription.Ajouter(IInfosHebergement::IID, IPtr<IInterface>(h.get()));
  const double KJour = 42185;  // 2015-06-30
  ASSERT_FALSE(EstFaute(
      Appeler("InfosHebergement", "SetDateEcheanceHebergement",
              "<ADateEcheance x:type=\"d:dateTime\">2015-06-30T18:45:00</ADateEcheance>")));
  // Only the day is kept: 30 June at 18:45 is 42185.78125 and is stored as 42185.
  EXPECT_EQ(h->Infos.DateEcheanceHebergement.Valeur, KJour);
  EXPECT_EQ(h->Infos.DateEcheanceCertificat.Valeur, 0);
  ASSERT_FALSE(EstFaute(
      Appeler("InfosHebergement", "SetDateEcheanceCertificat",
              "<ADateEcheance x:type=\"d:dateTime\">2016-01-02T00:00:01</ADateEcheance>")));
  // From 30 June 2015, 184 days lead to 31 December and two more to 2 January 2016. The second
  // past midnight is dropped like the hour above, and the hosting date keeps its own value.
  EXPECT_EQ(h->Infos.DateEcheanceCertificat.Valeur, KJour + 186);
  EXPECT_EQ(h->Infos.DateEcheanceHebergement.Valeur, KJour);

  // The same message is sent twice to show that it is appended each time, without a search for
  // duplicates.
  for (int i = 0; i < 2; ++i)
    ASSERT_FALSE(EstFaute(
        Appeler("InfosHebergement", "NotifierMessage",
                "<AMessage x:type=\"d:string\">Maintenance &lt;b&gt;ce soir&lt;/b&gt;</AMessage>"
                "<ADateFinValidite x:type=\"d:dateTime\">2015-06-30T18:45:00</ADateFinValidite>")));
  ASSERT_EQ(h->Infos.MessagesHTML.size(), 2u);
  // The shape of a random GUID, in capitals and braces: the third group begins with 4, the
  // version, and the fourth with 8, 9, A or B, the variant.
  const std::regex KGuid(
      "\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
  for (const TypeMessageHebergement& m : h->Infos.MessagesHTML) {
    EXPECT_TRUE(std::regex_match(VersUtf8(m.Identifiant), KGuid)) << VersUtf8(m.Identifiant);
    // The entities of the request are decoded once by the XML reader, so the message is stored
    // with its HTML tags.
    EXPECT_EQ(m.StrMessage, u"Maintenance <b>ce soir</b>");
    // Unlike the two due dates, the end of validity keeps its time: 42185.78125, that is 18:45.
    EXPECT_DOUBLE_EQ(m.DateFinValidite.Valeur, KJour + 0.78125);
    // Equal to an empty set of logins: a new message has been read by nobody.
    EXPECT_EQ(m.UsersDejaLus.VersChaine(), TypeLoginChiffre().VersChaine());
  }
  EXPECT_NE(h->Infos.MessagesHTML[0].Identifiant, h->Infos.MessagesHTML[1].Identifiant);
}

TEST_F(PortsSWServeur, NumeroHebergeRemplaceEtEnregistre) {
  // Nothing without a settings file.
  EXPECT_FALSE(EstFaute(Appeler("InfosHebergement", "SetNumeroHeberge",
                                "<ANumeroHeberge x:type=\"d:string\">H-1</ANumeroHeberge>")));
  // A writable array and not a pointer to a literal, because mkdtemp replaces the six X in place
  // with the name it has created.
  char LModele[] = "/tmp/ports_sw_XXXXXX";
  ASSERT_NE(mkdtemp(LModele), nullptr);
  const std::filesystem::path LDossier(LModele);
  const UString LFichier = DepuisUtf8((LDossier / "serveur.xcfg").string());
  {
    auto p = Nouveau<TPersistanceParametresApplicatif>(LFichier);
    Inscription.Ajouter(IPersistanceParametresApplicatif::IID, IPtr<IInterface>(p.get()));
    for (const char* n : {"H-1", "H-22"})
      ASSERT_FALSE(EstFaute(
          Appeler("InfosHebergement", "SetNumeroHeberge",
                  std::string("<ANumeroHeberge x:type=\"d:string\">") + n + "</ANumeroHeberge>")));
    // The locator holds a reference of its own; it has to be withdrawn for the object to end with
    // this block. The file is then read again by a new object, which proves that the number is in
    // the file and not just in memory.
    Inscription.Retirer();
  }
  auto p = Nouveau<TPersistanceParametresApplicatif>(LFichier);
  // Counting the nodes shows that H-22 took the place of H-1: a second node added beside the first
  // would give 2.
  int LNombre = 0;
  for (const TNoeudXML& n : p->GetRacine().Enfants())
    if (n.Nom() == u"NUMEROHEBERGE") {
      ++LNombre;
      EXPECT_EQ(n.PremierFils().Valeur(), u"H-22");
    }
  EXPECT_EQ(LNombre, 1);
  // Lets go of the settings object before its folder is removed.
  p = nullptr;
  std::filesystem::remove_all(LDossier);
}

#undef EXPECT_CONTIENT

// The connected clients are personal: the handler's trace of the call shows
// neither their addresses nor their workstations, and the result is masked.
TEST_F(PortsSWServeur, TraceDesClientsConnectesSansLeursAdresses) {
  auto LEtat = Nouveau<TEtatDouble>();
  Inscription.Ajouter(IAuxSWEtatServeur::IID, IPtr<IInterface>(LEtat.get()));
  TInfosClientConnecte t;
  t.Poste = u"poste-12";
  t.AdresseIp = 3232235781u;
  t.CodeUtilisateur = u"marie";
  LEtat->Clients = {t};
  // Masking the name "return" covers the whole result, so a field added to the client record later
  // is masked with the others.
  EXPECT_EQ(ParametresMasquesSoap_ISWEtatServeur().at(u"GetClientsConnectes"),
            std::vector<UString>{u"return"});

  const std::string LAppel =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:p=\"urn:MvSvcAdminServeurSco-PortEtatServeur\"><e:Body><p:GetClientsConnectes/></"
      "e:Body></e:Envelope>";
  const std::string LReponse = Appeler("EtatServeur", "GetClientsConnectes");
  // The answer itself must hold the address in clear; without this check, an empty answer would
  // make the search in the trace succeed for nothing.
  ASSERT_NE(LReponse.find("3232235781"), std::string::npos) << LReponse;
  TMoteurSoap m(Registre);
  TTraitementRequeteSoap h(&m);
  // The last argument tells a request (false) from an answer (true). The operation takes no
  // parameter, so its trace is the bare name with empty parentheses.
  EXPECT_EQ(h.TexteCorpsPourTrace(LAppel, u"text/xml", false), u"GetClientsConnectes()");
  const UString LTrace = h.TexteCorpsPourTrace(LReponse, u"text/xml", true);
  // Address, workstation and user code are sought one by one, as each could identify a person.
  for (const UStringView s : {u"3232235781", u"poste-12", u"marie"})
    EXPECT_EQ(LTrace.find(s), UString::npos);
}

}  // namespace
}  // namespace test_ports_sw_serveur
}  // namespace tessaron
