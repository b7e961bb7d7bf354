// The SOAP client and the upload of DBF exports against a loopback server of
// the test's own: the header forms, what the service receives (envelope,
// action, one-line credentials, the transfer object), the statuses and
// faults mapped to their classes, the users' messages as tables, the
// connectivity flags over a test resolver, and the refusals made before
// anything is sent.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "essais/ServeurHttpEssai.h"
#include "foundation/noyau/Base64.h"
#include "foundation/systeme/BoucleMessages.h"
#include "school/exchange/ExportDBF.h"
#include "service/http/SessionWinHttp.h"

namespace tessaron {
namespace {

using essai::TServeurHttpEssai;

// Four forms of the action. An empty one leaves the SOAPAction header without a value, a pair of
// quotes passes as it is, and a plain one gains quotes. With SOAP 1.2 the action moves into
// Content-Type and the SOAPAction line disappears.
TEST(TransportSoap, FormesDesEntetes) {
  struct TCas {
    bool Soap12;
    const char16_t* Action;
    const char16_t* Attendu;
  } LCas[] = {
      {false, u"", u"Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction:\r\nX: 1"},
      {false, u"\"\"", u"Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"\"\r\nX: 1"},
      {false, u"urn:a/Op",
       u"Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"urn:a/Op\"\r\nX: 1"},
      {true, u"urn:a/Op",
       u"Content-Type: application/soap+xml; charset=\"utf-8\";action=\"urn:a/Op\"\r\nX: 1"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(TTransportSoapWinHTTP::EntetesAppel(c.Soap12, c.Action, u"X: 1"), c.Attendu)
        << VersUtf8(c.Action);
  // With no extra header the text still ends with the line break that follows SOAPAction.
  EXPECT_EQ(TTransportSoapWinHTTP::EntetesAppel(false, u"a", u""),
            u"Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"a\"\r\n");
}

// ACorps is pasted in without escaping, so the caller must pass well-formed XML.
std::string Enveloppe(const std::string& ACorps) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + ACorps +
         "</s:Body></s:Envelope>";
}
// The name of the element inside detail selects the exception class, and faultstring becomes its
// message. A name the client does not know, such as Inconnue below, ends as a plain
// ERemotableException.
std::string Faute(const std::string& ADetail, const std::string& AMessage) {
  return Enveloppe("<s:Fault><faultcode>s:Client</faultcode><faultstring>" + AMessage +
                   "</faultstring><detail><" + ADetail +
                   " xmlns=\"http://schemas.datacontract.org/2004/07/"
                   "Corvalis.Hosting.DbfFileUploader.Business.Dto\"/></detail></s:Fault>");
}
const std::vector<std::string> KXml = {"Content-Type: text/xml; charset=utf-8"};

// Each test sets FReponse and then calls E, whose requests reach S; what S received is read back
// through Requetes. S must stay declared before E, since the address of E contains the port S
// obtained.
class ServiceDbf : public ::testing::Test {
 protected:
  // FReponse is read at each request, not when the server is built, so a test can change the
  // answer between two calls.
  TServeurHttpEssai S{[this](const essai::TRequeteHttpRecue&) { return FReponse; }};
  std::string FReponse = TServeurHttpEssai::Reponse(
      200, "OK",
      Enveloppe("<EchoResponse xmlns=\"http://tempuri.org/\"><EchoResult>Serveur_Actif"
                "</EchoResult></EchoResponse>"),
      KXml);
  TExportDBF E{u"http://127.0.0.1:" + DepuisUtf8(std::to_string(S.Port())) +
               u"/SvcWbDBFTransfert.svc?wsdl=1"};
};

TEST_F(ServiceDbf, EchoAvecActionCheminEtIdentifiantsSurUneLigne) {
  E.UserName = u"etab";
  // Credentials are sent in capitals. "ETAB:" and 60 letters make 65 bytes, hence 88 Base64
  // characters: longer than the 76 at which MIME encoders break lines, and a break would split the
  // header.
  E.Password = DepuisUtf8(std::string(60, 'p'));
  EXPECT_TRUE(E.ServeurActif());
  const auto r = S.Requetes();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Methode, "POST");
  // The query part of the address has to survive in the request target.
  EXPECT_EQ(r[0].Cible, "/SvcWbDBFTransfert.svc?wsdl=1");
  EXPECT_EQ(r[0].Entete("SOAPAction"), "\"http://tempuri.org/IDbfFileUploaderWcfService/Echo\"");
  const std::string LClair = "ETAB:" + std::string(60, 'P');
  EXPECT_EQ(r[0].Entete("Authorization"), "Basic " + EncoderBase64(LClair.data(), LClair.size()));
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(r[0].Corps.c_str()));
  // pugixml does not resolve namespaces: the prefix is part of the name, so these lookups depend
  // on the client writing exactly "s:".
  EXPECT_STREQ(d.child("s:Envelope").child("s:Body").child("Echo").child_value("value"),
               "Serveur_Actif");
  EXPECT_STREQ(d.child("s:Envelope").child("s:Body").child("Echo").attribute("xmlns").value(),
               "http://tempuri.org/");
}

// Each case pairs a raw reply with a check that runs the call itself, so one loop can expect
// different exception classes. The last two replies have status 200: there the exception comes
// from the content, not from the status.
TEST_F(ServiceDbf, StatutsEtFautesVersLeursClasses) {
  struct TCas {
    std::string Reponse;
    std::function<void(const std::function<void()>&)> Verifier;
  } LCas[] = {
      {TServeurHttpEssai::Reponse(500, "Err", Faute("FileSizeFaultException", "trop"), KXml),
       [](const std::function<void()>& f) { EXPECT_THROW(f(), FileSizeFaultException); }},
      {TServeurHttpEssai::Reponse(500, "Err", Faute("Inconnue", "autre"), KXml),
       [](const std::function<void()>& f) {
         // Written as try and catch rather than EXPECT_THROW because the message is examined too;
         // ADD_FAILURE covers a call that returns normally.
         try {
           f();
           ADD_FAILURE();
         } catch (const ERemotableException& e) {
           EXPECT_EQ(e.Message(), u"autre");
           EXPECT_STREQ(reinterpret_cast<const char*>(e.NomClasse()),
                        reinterpret_cast<const char*>(u"ERemotableException"));
         }
       }},
      {TServeurHttpEssai::Reponse(500, "Err", "<html>panne</html>", {"Content-Type: text/html"}),
       [](const std::function<void()>& f) {
         try {
           f();
           ADD_FAILURE();
         } catch (const EExceptionSoapWinhttp& e) {
           // A 500 whose body is not a SOAP fault keeps its status, and the body as received
           // becomes the message.
           EXPECT_EQ(e.CodeHttp(), 500u);
           EXPECT_EQ(e.Message(), u"<html>panne</html>");
         }
       }},
      {TServeurHttpEssai::Reponse(200, "OK", "pas du xml", KXml),
       [](const std::function<void()>& f) { EXPECT_THROW(f(), Exception); }},
      {TServeurHttpEssai::Reponse(200, "OK", "<!DOCTYPE x [<!ENTITY a \"b\">]>" + Enveloppe(""),
                                  KXml),
       [](const std::function<void()>& f) { EXPECT_THROW(f(), Exception); }},
  };
  for (const TCas& c : LCas) {
    FReponse = c.Reponse;
    c.Verifier([&] { E.ServeurActif(); });
  }
  // A 200 response reaches the caller unchanged.
  FReponse = TServeurHttpEssai::Reponse(200, "OK", "tel quel", {"Content-Type: text/plain"});
  // The transport is used alone here, without the SOAP layer above it. Text that is not XML comes
  // through, which shows that the refusals in the table are not made by the transport for a 200.
  TTransportSoapWinHTTP t(E.AdresseServiceWeb, u"", u"", nullptr);
  TMemoryStream o;
  t.Execute(u"x", o);
  EXPECT_EQ(std::string(o.Octets().begin(), o.Octets().end()), "tel quel");
}

TEST_F(ServiceDbf, EnvoiFluxEtBaseCourante) {
  TMemoryStream LVide;
  // An empty stream is refused before any request, so the count of one further down belongs to the
  // real upload alone.
  EXPECT_FALSE(E.EnvoiFlux(LVide));
  EXPECT_TRUE(S.Requetes().empty());

  FReponse = TServeurHttpEssai::Reponse(
      200, "OK", Enveloppe("<UploadResponse xmlns=\"http://tempuri.org/\"/>"), KXml);
  // Mixed separators: only what follows the last one, "Export KIV.zip", may reach the service.
  E.NomFichier = u"C:\\exports/dbf\\Export KIV.zip";
  E.NbFichiersZippes = 3;
  E.CheminCompletBaseDeTravail = u"D:\\Bases\\lycée.kiv";
  TMemoryStream z;
  // Three bytes whose results are easy to check: Base64 "YWJj", size 3 and the well-known MD5 of
  // "abc". The write leaves the stream at its end, yet the upload must carry the content from the
  // start.
  z.WriteBuffer("abc", 3);
  EXPECT_TRUE(E.EnvoiFlux(z));
  const auto r = S.Requetes();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Entete("SOAPAction"), "\"http://tempuri.org/IDbfFileUploaderWcfService/Upload\"");
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(r[0].Corps.c_str()));
  const pugi::xml_node x = d.child("s:Envelope").child("s:Body").child("Upload").child("data");
  std::vector<std::string> LChamps;
  for (pugi::xml_node c : x.children())
    LChamps.push_back(std::string(c.name()) + "=" + c.child_value());
  // Compares names, values and order; the fields stand in alphabetical order, as data contract
  // serialisation expects. The literal for the path is cut after \xA9 because the "e" that follows
  // would otherwise be read as another hexadecimal digit.
  EXPECT_EQ(LChamps,
            (std::vector<std::string>{
                "a:CheminCompletBaseTravail=D:\\Bases\\lyc\xC3\xA9"
                "e.kiv",
                "a:Fichiers=YWJj", "a:HashMD5=900150983CD24FB0D6963F7D28E17F72",
                "a:NbFichiersDsZip=3", "a:NomFichierZip=Export KIV.zip", "a:TailleFichiers=3"}));

  // The answer is false only when the server names a current database and also says that it
  // differs. With an empty path the "true" flag is ignored, as the first case shows.
  struct TCas {
    std::string Resultat;
    bool Attendu;
    const char16_t* Dernier;
  } LCas[] = {
      {"<a:CheminCompletBaseCouranteServeur/"
       "><a:CheminCompletBaseTravailDifferentBaseCouranteServeur>"
       "true</a:CheminCompletBaseTravailDifferentBaseCouranteServeur>",
       true, u""},
      {"<a:CheminCompletBaseCouranteServeur>X</a:CheminCompletBaseCouranteServeur>"
       "<a:CheminCompletBaseTravailDifferentBaseCouranteServeur>true"
       "</a:CheminCompletBaseTravailDifferentBaseCouranteServeur>",
       false, u"X"},
      {"<a:CheminCompletBaseCouranteServeur>X</a:CheminCompletBaseCouranteServeur>"
       "<a:CheminCompletBaseTravailDifferentBaseCouranteServeur>false"
       "</a:CheminCompletBaseTravailDifferentBaseCouranteServeur>",
       true, u"X"},
  };
  for (const TCas& c : LCas) {
    FReponse = TServeurHttpEssai::Reponse(
        200, "OK",
        Enveloppe("<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse "
                  "xmlns=\"http://tempuri.org/"
                  "\"><WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult "
                  "xmlns:a=\"urn:dto\">" +
                  c.Resultat +
                  "</WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult>"
                  "</WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse>"),
        KXml);
    EXPECT_EQ(E.LExportConcerneLaBaseCourante(), c.Attendu) << c.Resultat;
    // Filled by the call just above, so this check must come second; the path is kept even when
    // the answer was false.
    EXPECT_EQ(E.CheminCompletBaseLastExport, c.Dernier);
  }
}

// A call waited for on the loop: cancelling the wait raises EAbort.
TEST(TransportSoap, AttenteAnnuleeDonneEAbort) {
  TBoucleMessages LBoucle;
  // This server never answers, so the call cannot end by a reply.
  TServeurHttpEssai LServeur(
      [](const essai::TRequeteHttpRecue&) { return TServeurHttpEssai::KSansReponse; });
  // Shared by the transport, which waits on it, and by the posted message, which cancels it.
  auto LAttente = Nouveau<TAttenteRetourAsynchrone>(LBoucle);
  TTransportSoapWinHTTP t(
      u"http://127.0.0.1:" + DepuisUtf8(std::to_string(LServeur.Port())) + u"/s", u"", u"",
      IPtr<IAttenteRetourAsynchrone>(LAttente));
  // Posted before Execute, which blocks this thread: the message is already queued when the wait
  // starts to run the loop, and it is then handled inside that wait.
  LBoucle.Poster([LAttente] { LAttente->Annuler(); });
  TMemoryStream o;
  try {
    t.Execute(u"<x/>", o);
    ADD_FAILURE() << "no abort";
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message(), u"Le traitement a été interrompu.");
  }
  // An interrupted call leaves the output stream empty.
  EXPECT_EQ(o.GetSize(), 0);
  // Handles what is still queued while the wait, the transport and the stream exist; Finaliser
  // follows once the queue is empty.
  while (LBoucle.TraiterMessage()) {
  }
  TSingletonSessionWinHttp::Finaliser();
}

// Plain http is accepted for the loopback address used by the other tests but refused for this
// one, with a message that asks for https.
TEST(ExportDBFRefus, AdresseEnClairEtNomDeFichier) {
  // Refused before any connection: the address is never reached.
  TExportDBF e(u"http://10.255.255.1:9/SvcWbDBFTransfert.svc");
  try {
    e.ServeurActif();
    ADD_FAILURE();
  } catch (const EExceptionSoapWinhttp& x) {
    EXPECT_NE(x.Message().find(u"https attendu"), UString::npos);
  }
  // The cut falls after the last backslash, slash or colon, so "C:c.zip" loses its drive even
  // without a folder; a bare name is returned unchanged.
  struct TCas {
    const char16_t *Nom, *Attendu;
  } LCas[] = {{u"a\\b\\c.zip", u"c.zip"},
              {u"/tmp/x/c.zip", u"c.zip"},
              {u"C:c.zip", u"c.zip"},
              {u"c.zip", u"c.zip"}};
  for (const TCas& c : LCas) EXPECT_EQ(TExportDBF::NomFichierSansDossier(c.Nom), c.Attendu);
  // Both parts are put in capitals, accents included, and encoded with one byte per character: É,
  // A, colon and B make 4 bytes, where UTF-8 would need 5. The literal is split so that "A" is not
  // read as part of \xC9.
  EXPECT_EQ(TExportDBF::EnteteAutorisation(u"éa", u"b"),
            u"Authorization: Basic " + DepuisUtf8(EncoderBase64("\xC9"
                                                                "A:B",
                                                                4)));
  IPtr<IInterface> p;
  // The address is https, so the refusal comes from the requested interface, which the factory
  // does not supply.
  EXPECT_THROW(TFabriqueInvocateursSoapWinHttp::CreerInvocateur(IWebNode::IID, u"https://a/", p,
                                                                u"", 0, u"", nullptr),
               EIntfCastError);
}

// Derived from a class that has its own message, to show that the lookup goes by exact class and
// not by inheritance.
TS_DECLARER_EXCEPTION(ESousFauteTailleEssai, FileSizeFaultException);

TEST(ExportDBFMessages, ParStatutEtParClasse) {
  const UString LEchec = u"Echec de l'export\r\n\r\n";
  const UString s = u"Message du serveur : ";
  struct TCas {
    // Throwing for real gives the handler an object with its true dynamic type. Statuses 400 and
    // 404 share one text, as do 401 and 403; 500 gets the general text with the status and the
    // body. Classes without a fixed text show their own message.
    std::function<void()> Lever;
    UString Attendu;
  } LCas[] = {
      {[] { throw EExceptionSoapWinhttp(u"m", 404); },
       LEchec + u"Le service d'export vers MALVERO n'est pas accessible. Veuillez vérifier votre "
                u"numéro d'hébergement dans le menu  : Fichier > Vers MALVERO HEBERGE"},
      {[] { throw EExceptionSoapWinhttp(u"m", 400); },
       LEchec + u"Le service d'export vers MALVERO n'est pas accessible. Veuillez vérifier votre "
                u"numéro d'hébergement dans le menu  : Fichier > Vers MALVERO HEBERGE"},
      {[] { throw EExceptionSoapWinhttp(u"m", 401); },
       LEchec + u"L'authentification au service d'export vers MALVERO a échoué."},
      {[] { throw EExceptionSoapWinhttp(u"m", 403); },
       LEchec + u"L'authentification au service d'export vers MALVERO a échoué."},
      {[] { throw EExceptionSoapWinhttp(u"corps", 500); },
       LEchec +
           u"Vérifiez que vous pouvez depuis Internet Explorer vous connecter à la "
           u"plateforme https://" +
           HoteSiteEditeur() +
           u"\r\nUne exception SOAP a été déclenchée - Code Statut : 500\r\ncorps"},
      {[] { throw FileSizeFaultException(u"x"); },
       LEchec + s + u"La taille des fichiers est incorrecte"},
      {[] { throw FileHashMd5FaultException(u"x"); },
       LEchec + s + u"La signature MD5 des fichiers est incorrecte"},
      {[] { throw FileNameFaultException(u"x"); }, LEchec + s + u"Le nom du fichier est incorrect"},
      {[] { throw ServerSideFaultException(u"x"); },
       LEchec + s +
           u"Le service d'export vers MALVERO est actuellement indisponible (maintenance du "
           u"serveur)"},
      {[] { throw FileNbInZipFileFaultException(u"x"); },
       LEchec + s + u"Le nombre de fichiers zippés est incorrect."},
      {[] { throw WorkingDatabaseFullPathFaultException(u"chemin refusé"); },
       LEchec + s + u"chemin refusé"},
      // A subclass never takes its parent's message.
      {[] { throw ESousFauteTailleEssai(u"sous-classe"); }, LEchec + s + u"sous-classe"},
  };
  // Only the wording is tested, so nothing is sent to this address.
  TExportDBF e(u"https://127.0.0.1:9/x");
  for (const TCas& c : LCas) {
    try {
      c.Lever();
    } catch (const Exception& x) {
      EXPECT_EQ(e.ConstruitMessageIntelligible(&x), c.Attendu);
      // Building the message leaves CodeStatut at 0, even for an exception that carries 404.
      EXPECT_EQ(e.CodeStatut, 0);
    }
  }
}

// The cases go from the widest failure to the narrowest: no flag at all, the publisher's name not
// resolved, its name resolved but the site not reached, and finally the site reached, which leaves
// only the service itself to blame.
TEST(ExportDBFMessages, SelonLesDrapeauxDeConnectivite) {
  struct TCas {
    uint8_t Drapeaux;
    UString Attendu;
  } LCas[] = {
      {0, u"Vous n'êtes pas connecté à Internet."},
      {KCnxDns | KCnxHttp, u"Votre serveur DNS ne connaît pas l'adresse " + HoteSiteEditeur() +
                               u".\r\nVeuillez contacter votre administrateur réseau."},
      {KCnxDns | KCnxDnsEditeur | KCnxHttp,
       u"La connexion au service d'export vers MALVERO a échoué."},
      {KCnxDns | KCnxDnsEditeur | KCnxHttps | KCnxHttpsEditeur,
       u"La connexion au service d'export vers MALVERO a échoué."},
      {KCnxDns | KCnxDnsEditeur | KCnxHttps | KCnxSite,
       u"Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez "
       u"notre service après-vente par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de "
       u"votre compréhension."},
  };
  // The cast to int makes a failure print the flags as a number; a uint8_t would come out as a
  // character.
  for (const TCas& c : LCas)
    EXPECT_EQ(MessageConnectiviteExportDBF(c.Drapeaux), c.Attendu) << int(c.Drapeaux);
}

// Resolves the names it is given, to the machine itself.
class TResolveurEssai : public IResolveurNoms {
 public:
  std::vector<UString> Connus;
  // Only an exact match succeeds, with 0 and AMessage untouched; an unknown name gives -2 and a
  // text.
  int32_t Resoudre(const UString& AHote, UString& AMessage) override {
    for (const UString& c : Connus)
      if (c == AHote) return 0;
    AMessage = u"inconnu";
    return -2;
  }
};

class TJournalEssai : public IJournalTestConnexion {
 public:
  std::vector<std::string> Lignes;
  void Ligne(const UString& t) override { Lignes.push_back(VersUtf8(t)); }
  // Brackets keep the sections in the same list as the lines, so their order can be read back.
  void OuvrirSection(const UString& n) override { Lignes.push_back("[" + VersUtf8(n)); }
  void FermerSection() override { Lignes.push_back("]"); }
};

TEST(ConnectiviteDbf, ResolutionEtRequetesDUnSite) {
  TResolveurEssai r;
  // The tested code keeps using r through this pointer until the last line of the test puts
  // nullptr back, so the reset must come before r is destroyed.
  SetResolveurNomsEssai(&r);
  TServeurHttpEssai LServeur([](const essai::TRequeteHttpRecue&) {
    return TServeurHttpEssai::Reponse(404, "Not Found", "");
  });
  TJournalEssai j;
  const UString h = u"127.0.0.1:" + DepuisUtf8(std::to_string(LServeur.Port()));
  // The resolver knows no name yet, so no flag is set and the test stops at the resolution; no
  // result array is supplied for this call.
  EXPECT_EQ(TesterAccesSite(false, u"absent.invalid", nullptr, &j, u""), 0);
  // The log shows the code as 32 unsigned bits: -2 becomes 0xFFFFFFFE.
  EXPECT_EQ(j.Lignes.back(), "Échec de la résolution DNS de absent.invalid (0xFFFFFFFE) : inconnu");
  r.Connus = {u"127.0.0.1"};
  TypeResultatRequete LResultats[2];
  // A 404 counts as reached; https fails against a plain server (after the
  // 10-second receive time-out: the server waits for a request it never gets).
  EXPECT_EQ(TesterAccesSite(false, h, LResultats, &j, u"trs.html"), KCnxDns | KCnxHttp);
  // Entry 0 is the http attempt and entry 1 the https one, which leaves an exception text instead
  // of a status.
  EXPECT_EQ(LResultats[0].StatutReponse, u"404");
  EXPECT_FALSE(LResultats[1].TexteException.empty());
  EXPECT_EQ(LServeur.Requetes().at(0).Cible, "/trs.html");
  SetResolveurNomsEssai(nullptr);
}

}  // namespace
}  // namespace tessaron
