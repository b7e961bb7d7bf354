// The SOAP engine with a port type of the tests' own: a call as a client
// library writes it (second prefix for the Body, quoted action, xsi:type
// everywhere, arrayType under its own prefix), answers and faults against
// golden envelopes, the refusals of bad envelopes as one table; the SOAP
// handler's choice of version and its fault envelope.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "web/EchangeConnexionHttp.h"
#include "web/MoteurSoap.h"
#include "web/TraitementRequeteSoap.h"
#include "web/tests/PortSoapEssai.h"

namespace tessaron {
namespace test_moteur_soap {
namespace {

// Used in three places: the namespace of the operation element in the Body, the part of the action
// before "#", and the key under which the registry finds the port.
const char16_t* const KPort = u"urn:MvSvcEssai-PortEssai";
// The order matters: LireEnumeration gives a position in this list, so cBleu is 2.
const std::vector<UString> KCouleurs{u"cRouge", u"cVert", u"cBleu"};

// Echo reads every simple type through its typed accessor and answers them back.
TRegistreSoap RegistreEssai() {
  // A port with three operations: Echo reads and answers, Echouer throws, Vide has no result. No
  // rights are declared here; the tests that need them add them to a copy of the port.
  TPortSoap p;
  p.Espace = KPort;
  p.Operations[u"Echo"] = [](const TAppelSoap& a) {
    // Parameters and fields are looked up by name, so their order in the request does not matter.
    // The order of the answer is that of the Ajouter calls below.
    const TValeurSoap& r = a.Parametre(u"Fiche");
    TValeurSoap s = TValeurSoap::Record(u"TFiche");
    s.Ajouter(u"Nom", TValeurSoap::Chaine(r.Champ(u"Nom").LireChaine()));
    s.Ajouter(u"Actif", TValeurSoap::Booleen(r.Champ(u"Actif").LireBoolean()));
    s.Ajouter(u"Nombre", TValeurSoap::Entier(r.Champ(u"Nombre").LireInt()));
    // Written as a type name with its decimal text; the request sends 4294967295, which an int32_t
    // could not carry.
    s.Ajouter(u"NonSigne",
              TValeurSoap::Simple(u"unsignedInt",
                                  U(std::to_string(r.Champ(u"NonSigne").LireUnsignedInt()))));
    s.Ajouter(u"Court",
              TValeurSoap::Simple(u"unsignedShort",
                                  U(std::to_string(r.Champ(u"Court").LireUnsignedShort()))));
    s.Ajouter(u"Reel", TValeurSoap::Double(r.Champ(u"Reel").LireDouble()));
    s.Ajouter(u"Date", TValeurSoap::DateTime(r.Champ(u"Date").LireDateTime()));
    int32_t h = 0, m = 0, sec = 0;
    // The time comes back as seconds since midnight, which shows that it was really decoded:
    // 08:30:15 gives 28800 + 1800 + 15 = 30615.
    DecoderHeure(r.Champ(u"Heure").LireTime(), h, m, sec);
    s.Ajouter(u"Heure", TValeurSoap::Entier(h * 3600 + m * 60 + sec));
    s.Ajouter(u"Octets", TValeurSoap::Base64Binary(r.Champ(u"Octets").LireBase64Binary()));
    // Goes from text to position and back to text, so a name outside KCouleurs cannot simply be
    // copied into the answer.
    s.Ajouter(u"Couleur",
              TValeurSoap::Simple(
                  u"TCouleur",
                  KCouleurs[static_cast<size_t>(r.Champ(u"Couleur").LireEnumeration(KCouleurs))]));
    TValeurSoap LSous = TValeurSoap::Record(u"TSous");
    // In the request Sous is only a reference to id1. Reading X through it gives 7, and the answer
    // writes the record in place, without a reference.
    LSous.Ajouter(u"X", TValeurSoap::Entier(r.Champ(u"Sous").Champ(u"X").LireInt()));
    s.Ajouter(u"Sous", LSous);
    TValeurSoap LNoms = TValeurSoap::Tableau(u"string");
    // The element names inside the array are not looked at; its values are taken in order.
    for (const TValeurSoap& e : a.Parametre(u"Noms").Elements)
      LNoms.Ajouter(TValeurSoap::Chaine(e.LireChaine()));
    s.Ajouter(u"Noms", LNoms);
    // Only the count is answered. Liste holds one reference and one record in place, hence 2; its
    // reference names id1 again, which Sous already uses, so sharing a value is not taken for a
    // cycle.
    s.Ajouter(u"NbSous",
              TValeurSoap::Entier(static_cast<int32_t>(a.Parametre(u"Liste").Elements.size())));
    return s;
  };
  // The return type has to be written out: the body only throws, so it would be deduced as void
  // and the lambda could not be stored as an operation.
  p.Operations[u"Echouer"] = [](const TAppelSoap& a) -> TValeurSoap {
    TValeurSoap c = TValeurSoap::Record(u"EErreurEssai");
    // 18.75 hours / 24 is the day fraction for 18:45.
    c.Ajouter(u"Quand", TValeurSoap::DateTime(TDateTime(EncoderDate(2015, 6, 30) + 18.75 / 24)));
    // The class name becomes the element in the fault's detail, 42 its Code, the text both its
    // Message and the faultstring, and the fields of c follow. The angle brackets test the
    // escaping.
    throw EExceptionSoapDistante(u"EErreurEssai", 42,
                                 u"Refusé <" + a.Parametre(u"Motif").LireChaine() + u">", c);
  };
  // A default value stands for "no result": the response element is then written empty.
  p.Operations[u"Vide"] = [](const TAppelSoap&) { return TValeurSoap(); };
  TRegistreSoap r;
  r.EnregistrerPort(std::move(p));
  return r;
}

// As the client library writes it.
const std::string KEcho = R"(<?xml version="1.0" encoding="UTF-8"?>
<SOAP-ENV:Envelope xmlns:ns3="http://schemas.xmlsoap.org/soap/encoding/" xmlns:ns0="urn:MvSvcEssai-PortEssai" xmlns:ns1="http://schemas.xmlsoap.org/soap/envelope/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">
   <SOAP-ENV:Header/>
   <ns1:Body>
      <ns0:Echo>
         <Fiche xsi:type="ns0:TFiche">
            <Nom xsi:type="xsd:string">Élève &amp; &lt;b&gt;</Nom>
            <Actif xsi:type="xsd:boolean">true</Actif>
            <Nombre xsi:type="xsd:int">-2147483648</Nombre>
            <NonSigne xsi:type="xsd:unsignedInt">4294967295</NonSigne>
            <Court xsi:type="xsd:unsignedShort">65535</Court>
            <Reel xsi:type="xsd:double">0.1</Reel>
            <Date xsi:type="xsd:dateTime">2015-06-30T18:45:00</Date>
            <Heure xsi:type="xsd:time">08:30:15</Heure>
            <Octets xsi:type="xsd:base64Binary">AP8=</Octets>
            <Couleur xsi:type="ns0:TCouleur">cBleu</Couleur>
            <Sous href="#id1"/>
         </Fiche>
         <Noms xsi:type="ns3:Array" ns3:arrayType="xsd:string[2]">
            <item xsi:type="xsd:string">a</item>
            <item xsi:type="xsd:string">b</item>
         </Noms>
         <Liste xsi:type="ns3:Array" ns3:arrayType="ns0:TSous[2]">
            <item href="#id1"/>
            <item xsi:type="ns0:TSous"><X xsi:type="xsd:int">2</X></item>
         </Liste>
      </ns0:Echo>
      <multiRef id="id1" xsi:type="ns0:TSous"><X xsi:type="xsd:int">7</X></multiRef>
   </ns1:Body>
</SOAP-ENV:Envelope>)";

// Stops inside the Envelope tag, before its ">", so that each expected answer can add its NS1
// declaration and close the tag itself.
const std::string KDebutReponse =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<SOAP-ENV:Envelope "
    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"";

// Runs one call on a new engine over the given registry and returns the envelope written. Refusals
// and exceptions of operations come back as fault text too, so the tests search the string instead
// of catching.
std::string Appeler(const TRegistreSoap& r, const std::string& AAction,
                    const std::string& AEnveloppe,
                    TOptionsSoap AOptions = TTraitementRequeteSoap::KOptionsSoap11) {
  TMoteurSoap m(r);
  std::string s;
  m.DispatchSOAP(u"/soap", AAction, AEnveloppe, s, AOptions);
  return s;
}

// Compares the whole answer, so prefixes, field order and types are all pinned. The request's ns0
// becomes NS1. The double 0.1 is written with 17 significant digits, as 0.10000000000000001,
// enough for a reader to get the same double back.
TEST(MoteurSoap, AppelEncodeEtReponseDoree) {
  const TRegistreSoap r = RegistreEssai();
  EXPECT_EQ(
      Appeler(r, "urn:MvSvcEssai-PortEssai#Echo", KEcho),
      KDebutReponse +
          " xmlns:NS1=\"urn:MvSvcEssai-PortEssai\"><SOAP-ENV:Body "
          "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><NS1:EchoResponse>"
          "<return xsi:type=\"NS1:TFiche\">"
          "<Nom xsi:type=\"xsd:string\">\xC3\x89l\xC3\xA8ve &amp; &lt;b&gt;</Nom>"
          "<Actif xsi:type=\"xsd:boolean\">true</Actif>"
          "<Nombre xsi:type=\"xsd:int\">-2147483648</Nombre>"
          "<NonSigne xsi:type=\"xsd:unsignedInt\">4294967295</NonSigne>"
          "<Court xsi:type=\"xsd:unsignedShort\">65535</Court>"
          "<Reel xsi:type=\"xsd:double\">0.10000000000000001</Reel>"
          "<Date xsi:type=\"xsd:dateTime\">2015-06-30T18:45:00</Date>"
          "<Heure xsi:type=\"xsd:int\">30615</Heure>"
          "<Octets xsi:type=\"xsd:base64Binary\">AP8=</Octets>"
          "<Couleur xsi:type=\"NS1:TCouleur\">cBleu</Couleur>"
          "<Sous xsi:type=\"NS1:TSous\"><X xsi:type=\"xsd:int\">7</X></Sous>"
          "<Noms xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[2]\">"
          "<item xsi:type=\"xsd:string\">a</item><item xsi:type=\"xsd:string\">b</item></Noms>"
          "<NbSous xsi:type=\"xsd:int\">2</NbSous>"
          "</return></NS1:EchoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

// The first call sends its action in quotes and Motif without xsi:type, and both are accepted.
// "x&amp;y" reaches the operation as x&y and is escaped again on the way out, in the faultstring
// and in Message.
TEST(MoteurSoap, ExceptionDistanteEtResultatVide) {
  const TRegistreSoap r = RegistreEssai();
  const std::string LEchouer =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><p:Echouer "
      "xmlns:p=\"urn:MvSvcEssai-PortEssai\"><Motif>x&amp;y</Motif></p:Echouer></e:Body></"
      "e:Envelope>";
  // The detail lists Code and Message first, then the exception's own field Quand.
  EXPECT_EQ(
      Appeler(r, "\"urn:MvSvcEssai-PortEssai#Echouer\"", LEchouer),
      KDebutReponse +
          " xmlns:NS1=\"urn:MvSvcEssai-PortEssai\"><SOAP-ENV:Body "
          "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Fault>"
          "<faultcode>SOAP-ENV:Server</faultcode><faultstring>Refusé "
          "&lt;x&amp;y&gt;</faultstring><detail>"
          "<EErreurEssai xsi:type=\"NS1:EErreurEssai\"><Code xsi:type=\"xsd:int\">42</Code>"
          "<Message xsi:type=\"xsd:string\">Refusé &lt;x&amp;y&gt;</Message>"
          "<Quand xsi:type=\"xsd:dateTime\">2015-06-30T18:45:00</Quand></EErreurEssai></detail>"
          "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>");
  // SOAP 1.2, no result: no "return" part.
  const std::string LVide =
      "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><Vide "
      "xmlns=\"urn:MvSvcEssai-PortEssai\"/></e:Body></e:Envelope>";
  // The action is empty, so the operation is found from the Body alone. The answer's envelope
  // takes the SOAP 1.2 namespace.
  const std::string s = Appeler(r, "", LVide, TTraitementRequeteSoap::KOptionsSoap12);
  EXPECT_NE(s.find("xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""), std::string::npos)
      << s;
  EXPECT_NE(s.find("<NS1:VideResponse></NS1:VideResponse>"), std::string::npos) << s;
}

// A consultation-only call runs the operations of the consultation right
// alone, whatever the registry's authorisation says.
TEST(MoteurSoap, EnConsultationSeuleLesAutresOperationsSontRefusees) {
  TRegistreSoap r = RegistreEssai();
  // A copy of the registered port is changed and registered again under the same namespace, where
  // it takes the place of the first.
  TPortSoap p = *r.Port(KPort);
  p.Droits[u"Vide"] = KDroitConsultationSoap;
  p.Droits[u"Echouer"] = u"Administrateur";
  r.EnregistrerPort(std::move(p));
  // Grants every right, so a refusal below can only come from the consultation option.
  r.SetAutorisation([](const UString&) { return true; });
  // Sends Motif to whichever operation is named. Vide does not read it and succeeds all the same,
  // so a surplus parameter is no error.
  auto Env = [](const char* AOperation) {
    return std::string(
               "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><p:") +
           AOperation + " xmlns:p=\"urn:MvSvcEssai-PortEssai\"><Motif>m</Motif></p:" + AOperation +
           "></e:Body></e:Envelope>";
  };
  // Options are bit flags: the consultation flag is added to those of SOAP 1.1.
  const TOptionsSoap LConsultation = TTraitementRequeteSoap::KOptionsSoap11 | soConsultationSeule;
  EXPECT_NE(Appeler(r, "", Env("Vide"), LConsultation).find("<NS1:VideResponse>"),
            std::string::npos);
  // Echo has no declared right, and that counts as not being a consultation. It also gets none of
  // its parameters here, yet the fault expected is the refusal: the right is checked before the
  // operation reads anything.
  for (const char* LOperation : {"Echouer", "Echo"}) {
    SCOPED_TRACE(LOperation);
    const std::string s = Appeler(r, "", Env(LOperation), LConsultation);
    EXPECT_NE(s.find("<faultstring>Le mot de passe du superviseur n'est pas défini"),
              std::string::npos)
        << s;
    // "Refusé" is the text of Echouer's own exception; its absence shows that the operation did
    // not run.
    EXPECT_EQ(s.find("Refusé"), std::string::npos) << s;
  }
  // Without the option the right's authorisation alone decides.
  EXPECT_NE(Appeler(r, "", Env("Echouer")).find("Refusé"), std::string::npos);
}

// The observer of changes: told before a call of an operation that does not
// only read, and of its fault (the engine's own refusal included); never of
// the reads nor of a call that names no operation.
TEST(MoteurSoap, LesModificationsRefuseesSontSignalees) {
  // No authorisation function is set here, yet Echouer runs in ordinary mode although it declares
  // a right.
  TRegistreSoap r = RegistreEssai();
  TPortSoap p = *r.Port(KPort);
  p.Droits[u"Vide"] = KDroitConsultationSoap;
  p.Droits[u"Echouer"] = u"Administrateur";
  r.EnregistrerPort(std::move(p));
  std::vector<std::string> LVus;
  // The first function is told before the call, the second on its fault. Both write to one list,
  // so their order is checked as well.
  r.SetObservateurModifications({[&] { LVus.push_back("debut"); },
                                 [&](const UString& AOperation, const UString& AMessage) {
                                   // The first 30 bytes are kept: exactly "Le mot de passe du
                                   // superviseur", while "Refusé <m>" is shorter and stays whole.
                                   LVus.push_back(VersUtf8(AOperation) + ": " +
                                                  VersUtf8(AMessage).substr(0, 30));
                                 }});
  auto Env = [](const char* AOperation) {
    return std::string(
               "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><p:") +
           AOperation + " xmlns:p=\"urn:MvSvcEssai-PortEssai\"><Motif>m</Motif></p:" + AOperation +
           "></e:Body></e:Envelope>";
  };
  const TOptionsSoap LConsultation = TTraitementRequeteSoap::KOptionsSoap11 | soConsultationSeule;
  // Vide holds the consultation right and leaves the list empty in both modes. Echouer gives
  // "debut" and a fault whether it fails by itself or is refused by the engine. An unknown
  // operation ends in a fault that is not reported.
  const struct {
    const char* Operation;
    TOptionsSoap Options;
    std::vector<std::string> Vus;
  } KCas[] = {
      {"Vide", TTraitementRequeteSoap::KOptionsSoap11, {}},
      {"Vide", LConsultation, {}},
      {"Echouer", TTraitementRequeteSoap::KOptionsSoap11, {"debut", "Echouer: Refusé <m>"}},
      {"Echouer", LConsultation, {"debut", "Echouer: Le mot de passe du superviseur"}},
      {"Inconnue", TTraitementRequeteSoap::KOptionsSoap11, {}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::string(c.Operation) +
                 ((c.Options & soConsultationSeule) ? " lecture seule" : ""));
    // Without this the list would still hold the entries of the case before.
    LVus.clear();
    // The answer is dropped; only what the observer saw counts here.
    Appeler(r, "", Env(c.Operation), c.Options);
    EXPECT_EQ(LVus, c.Vus);
  }
}

TEST(MoteurSoap, EnveloppesRefusees) {
  const TRegistreSoap r = RegistreEssai();
  // Declares e for the envelope, x for the type attribute and c for arrayType; ACorps brings the
  // port's own prefix, usually through p below.
  auto Env = [](const std::string& ACorps) {
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:c=\"http://schemas.xmlsoap.org/soap/encoding/\"><e:Body>" +
           ACorps + "</e:Body></e:Envelope>";
  };
  const std::string p = "xmlns:p=\"urn:MvSvcEssai-PortEssai\"";
  // Each level references the next one twice: 2^14 values from 30 elements.
  std::string LEventail = "<p:Echo " + p + "><Fiche href=\"#n0\"/></p:Echo>";
  // n0 uses n1 twice, n1 uses n2 twice, and so on, so n14 would be copied 16384 times. The chain
  // is only 14 links deep and has no cycle, so it takes a limit on the number of values to stop
  // it.
  for (int i = 0; i < 14; ++i)
    LEventail += "<m id=\"n" + std::to_string(i) + "\"><a href=\"#n" + std::to_string(i + 1) +
                 "\"/><b href=\"#n" + std::to_string(i + 1) + "\"/></m>";
  // Ends the chain; without it the last links would fail as missing references instead.
  LEventail += "<m id=\"n14\">x</m>";
  std::string LProfond;
  // Opened and closed 200 times, the text stays well-formed, so the refusal is due to the depth
  // and not to the parser.
  for (int i = 0; i < 200; ++i) LProfond += "<a>";
  for (int i = 0; i < 200; ++i) LProfond += "</a>";
  // An empty Action leaves the Body alone to name the operation; the one case that fills it checks
  // that both must agree. An array announcing 3 elements with 2 present and one announcing
  // 1000000000 with 1 present meet the same refusal. The last case binds the usual prefix "soap"
  // to another namespace: it is the namespace that is judged, not the prefix.
  const struct {
    const char* Nom;
    std::string Action;
    std::string Enveloppe;
    // A part of the fault text that is particular to the case, so that a refusal for some other
    // reason does not pass.
    const char* Message;
  } KCas[] = {
      {"port inconnu", "", Env("<q:Vide xmlns:q=\"urn:Autre\"/>"), "Type de port inconnu"},
      {"opération inconnue", "", Env("<p:Rien " + p + "/>"), "Opération inconnue"},
      {"corps autre que l'action", "urn:MvSvcEssai-PortEssai#Echouer", Env("<p:Vide " + p + "/>"),
       "ne correspond pas"},
      {"paramètre absent", "", Env("<p:Echouer " + p + "/>"), "absent : Motif"},
      {"mauvais type", "",
       Env("<p:Echouer " + p + "><Motif x:type=\"xsd:int\">3</Motif></p:Echouer>"),
       "Type incorrect"},
      {"tableau de 3 annoncés, 2 présents", "",
       Env("<p:Echo " + p +
           "><Noms c:arrayType=\"xsd:string[3]\"><i>a</i><i>b</i></Noms></p:Echo>"),
       "plus court"},
      {"tableau plus court", "",
       Env("<p:Echo " + p +
           "><Noms c:arrayType=\"xsd:string[1000000000]\"><i>a</i></Noms></p:Echo>"),
       "plus court"},
      {"cycle", "",
       Env("<p:Echo " + p +
           "><Fiche href=\"#a\"/></p:Echo><m id=\"a\"><y href=\"#b\"/></m><m id=\"b\"><z "
           "href=\"#a\"/></m>"),
       "cycle"},
      {"références en éventail", "", Env(LEventail), "Trop de valeurs"},
      {"référence absente", "", Env("<p:Echo " + p + "><Fiche href=\"#zz\"/></p:Echo>"), "absente"},
      {"imbrication", "", Env("<p:Echo " + p + "><Fiche>" + LProfond + "</Fiche></p:Echo>"),
       "profonde"},
      {"doctype", "", "<!DOCTYPE e [<!ENTITY x \"y\">]>" + Env("<p:Vide " + p + "/>"), "DTD"},
      {"pas une enveloppe", "", "<Envelope/>", "Enveloppe SOAP attendue"},
      {"illisible", "", "<e:Envelope", "illisible"},
      {"préfixe trompeur", "",
       "<soap:Envelope xmlns:soap=\"urn:faux\"><soap:Body><p:Vide " + p +
           "/></soap:Body></soap:Envelope>",
       "Enveloppe SOAP attendue"},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    // Even unreadable XML is answered with a complete fault envelope, under the same code as a
    // failing operation.
    const std::string s = Appeler(r, c.Action, c.Enveloppe);
    EXPECT_NE(s.find("<faultcode>SOAP-ENV:Server</faultcode>"), std::string::npos) << s;
    EXPECT_NE(s.find(c.Message), std::string::npos) << s;
  }
}

TEST(MoteurSoap, DatesAvecZoneEnHeureLocale) {
  // Paris gives both a summer offset of +2 and a winter one of +1. The new value takes effect
  // through tzset.
  setenv("TZ", "Europe/Paris", 1);
  tzset();
  // A text without a zone is already local. 16:45Z and 12:45-04:00 are the same instant, 18:45 in
  // Paris in June. In January 00:30+01:00 is 23:30 UTC of the day before and must come back to
  // 00:30 of the first; its .250 is not written out.
  const struct {
    const char16_t* Texte;
    const char16_t* Local;
  } KCas[] = {{u"2015-06-30T18:45:00", u"2015-06-30T18:45:00"},
              {u"2015-06-30T16:45:00Z", u"2015-06-30T18:45:00"},
              {u"2015-06-30T12:45:00-04:00", u"2015-06-30T18:45:00"},
              {u"2015-01-01T00:30:00.250+01:00", u"2015-01-01T00:30:00"}};
  // Read into a date, then written again, so the comparison is between texts and not between
  // doubles.
  for (const auto& c : KCas)
    EXPECT_EQ(TValeurSoap::DateTime(TValeurSoap::Simple(u"dateTime", c.Texte).LireDateTime()).Texte,
              c.Local)
        << VersUtf8(c.Texte);
  // A day that does not exist, a space in place of the T, an offset without its two-digit form,
  // and no date whatever: each must throw rather than give a default date.
  for (const char16_t* t :
       {u"2015-02-30T00:00:00", u"2015-06-30 18:45:00", u"2015-06-30T18:45:00+1", u"x"})
    EXPECT_THROW(TValeurSoap::Simple(u"dateTime", t).LireDateTime(), EFauteSoap) << VersUtf8(t);
  // TZ belongs to the whole process, so it is removed and tzset called again before other tests
  // run.
  unsetenv("TZ");
  tzset();
}

// An invoker that keeps what it was given.
class TInvocateurEssai : public IInvocateurSoap {
 public:
  // The envelope is left unnamed and unread: what is tested is what the handler passes on besides
  // it.
  void DispatchSOAP(UStringView AChemin, std::string_view AAction, std::string_view,
                    std::string& ASortie, TOptionsSoap AOptions) override {
    // Throws before anything is kept or written. The message holds markup characters so that the
    // fault's escaping can be seen.
    if (Echouer) throw Exception(u"Panne <interne> & co");
    // Path and action arrive as views, so they are copied into strings that can be read after the
    // call.
    Chemin = AChemin;
    Action = AAction;
    Options = AOptions;
    // UTF-8 bytes; the test expects the decoded letter in the exchange's text.
    ASortie = "<r>\xC3\xA9</r>";
  }
  bool Echouer = false;
  UString Chemin;
  std::string Action;
  TOptionsSoap Options = 0;
};

// A POST to /soap with the given headers and no body, which the test's invoker would not read
// anyway.
IPtr<TEchangeConnexionHttp> EchangeSoap(std::vector<std::pair<std::string, std::string>> AEntetes) {
  auto e = Nouveau<TEchangeConnexionHttp>(u"");
  e->Requete().SetMethode("POST");
  e->Requete().Cible = "/soap";
  for (const auto& [n, v] : AEntetes) e->Requete().AjouterEntete(n, v);
  e->DecoderAdressesEtUrl();
  return e;
}

// The headers decide the version: text/xml with SOAPAction gives the 1.1 options,
// application/soap+xml the 1.2 ones, and the answer has the matching type. The action loses its
// leading space and its quotes, comes from the Content-Type parameter in the second case with its
// bytes unchanged, and is empty when no header gives one.
TEST(TraitementRequeteSoap, VersionActionEtFaute) {
  const struct {
    const char* Nom;
    std::vector<std::pair<std::string, std::string>> Entetes;
    const char16_t* Type;
    TOptionsSoap Options;
    std::string Action;
  } KCas[] = {
      {"SOAPAction",
       {{"SOAPAction", " \"urn:P#Op\""}, {"Content-Type", "text/xml"}},
       u"text/xml",
       TTraitementRequeteSoap::KOptionsSoap11,
       "urn:P#Op"},
      {"action du Content-Type",
       {{"Content-Type", "application/soap+xml; charset=utf-8; action=\"urn:P#\xC3\xA9t\""}},
       u"application/soap+xml",
       TTraitementRequeteSoap::KOptionsSoap12,
       "urn:P#\xC3\xA9t"},
      {"sans action",
       {{"Content-Type", "application/soap+xml"}},
       u"application/soap+xml",
       TTraitementRequeteSoap::KOptionsSoap12,
       ""},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    TInvocateurEssai i;
    // The handler is given a plain pointer, so the invoker is declared first and outlives it.
    TTraitementRequeteSoap t(&i);
    auto e = EchangeSoap(c.Entetes);
    t.ComposerReponse(*e);
    EXPECT_EQ(e->GetContentType(), c.Type);
    EXPECT_EQ(e->GetCharset(), u"UTF-8");
    EXPECT_EQ(i.Options, c.Options);
    EXPECT_EQ(i.Action, c.Action);
    EXPECT_EQ(i.Chemin, u"/soap");
    EXPECT_EQ(e->GetTexteReponse(), u"<r>é</r>");
  }
  TInvocateurEssai i;
  // From here on the invoker throws, and the handler has to write the fault itself.
  i.Echouer = true;
  TTraitementRequeteSoap t(&i);
  auto e = EchangeSoap({{"SOAPAction", "a"}});
  // Set beforehand to show that the fault leaves the status as it was: it is still 200 after the
  // call.
  e->SetStatutReponse(200, u"OK");
  t.ComposerReponse(*e);
  EXPECT_EQ(e->Statut(), 200);
  EXPECT_EQ(e->GetContentType(), u"text/xml");
  // This envelope is the handler's own, with the prefix soapenv and indented lines, unlike the one
  // the engine writes for a failing operation.
  EXPECT_EQ(VersUtf8(e->GetTexteReponse()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
            "  <soapenv:Body>\r\n"
            "    <soapenv:Fault>\r\n"
            "      <faultcode>soapenv:Server</faultcode>\r\n"
            "      <faultstring>Panne &lt;interne&gt; &amp; co</faultstring>\r\n"
            "    </soapenv:Fault>\r\n"
            "  </soapenv:Body>\r\n"
            "</soapenv:Envelope>\r\n");
}

// Implements the port's interface with results that show what arrived. It holds no state of its
// own apart from a pointer to a string of the test.
class TPortSoapEssai : public TObjetInterfacable, public virtual IPortSoapEssai {
 public:
  TS_CLASSE(TPortSoapEssai, TObjetInterfacable)
  TS_INTERFACES(IPortSoapEssai)
  TPortSoapEssai() : TObjetInterfacable(true) {}
  UString Resumer(const UString& Nom, int32_t Nombre, uint32_t NonSigne, uint16_t Court, bool Actif,
                  double Reel, TDateTime Quand) override {
    // Joins the seven parameters into one text, so a single comparison shows that each was decoded
    // and put in its place. std::to_string writes a double with six decimals: 0.5 becomes
    // 0.500000.
    return Nom + u"|" + U(std::to_string(Nombre)) + u"|" + U(std::to_string(NonSigne)) + u"|" +
           U(std::to_string(Court)) + (Actif ? u"|vrai|" : u"|faux|") + U(std::to_string(Reel)) +
           u"|" + TValeurSoap::DateTime(Quand).Texte;
  }
  // Appends instead of replacing, so an operation run twice would show. Changes must have been set
  // before the call.
  void ChangerMotDePasse(const UString& MotDePasse) override { *Changes += MotDePasse; }
  TDateTime Quand() override { return TDateTime(EncoderDate(2015, 6, 30) + 18.75 / 24); }
  // Not owned: it points to a string of the test, which outlives the object, and is set by the
  // function that makes the implementation.
  UString* Changes = nullptr;
};

// The table the generator writes from the declaration: parameters by name,
// results encoded, an implementation made for each call, masked parameters.
TEST(PortSoapGenere, OperationsDeLaDeclaration) {
  TRegistreSoap r;
  UString LChanges;
  int LCrees = 0;
  // The function passed here makes the implementation and counts how often it is asked for one.
  EnregistrerPortSoap_IPortSoapEssai(r, [&] {
    ++LCrees;
    auto i = Nouveau<TPortSoapEssai>();
    i->Changes = &LChanges;
    // The interface pointer is built while i still holds the object, so the object survives the
    // end of the function.
    return IPtr<IPortSoapEssai>(i.get());
  });
  // The text goes right after "<p:", so AOperation starts with the bare operation name and must
  // close its own element.
  auto Env = [](const std::string& AOperation) {
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:d=\"http://www.w3.org/2001/XMLSchema\">"
           "<e:Body><p:" +
           AOperation + "</e:Body></e:Envelope>";
  };
  // Nom has no type and is still read as a string; the boolean is sent as "1" and must come out as
  // "vrai".
  const std::string LResumer =
      Appeler(r, "urn:MvSvcEssai-PortGeneree#Resumer",
              Env("Resumer xmlns:p=\"urn:MvSvcEssai-PortGeneree\"><Nom>Zo\xC3\xA9</Nom><Nombre "
                  "x:type=\"d:int\">-3</Nombre>"
                  "<NonSigne x:type=\"d:unsignedInt\">7</NonSigne><Court "
                  "x:type=\"d:unsignedShort\">9</Court>"
                  "<Actif x:type=\"d:boolean\">1</Actif><Reel x:type=\"d:double\">0.5</Reel>"
                  "<Quand x:type=\"d:dateTime\">2015-06-30T18:45:00</Quand></p:Resumer>"));
  EXPECT_NE(
      LResumer.find(
          "<NS1:ResumerResponse><return xsi:type=\"xsd:string\">Zo\xC3\xA9|-3|7|9|vrai|0.500000|"
          "2015-06-30T18:45:00</return></NS1:ResumerResponse>"),
      std::string::npos)
      << LResumer;
  // An operation without parameters, called by an empty element and without an action.
  const std::string LQuand = Appeler(r, "", Env("Quand xmlns:p=\"urn:MvSvcEssai-PortGeneree\"/>"));
  EXPECT_NE(LQuand.find("<return xsi:type=\"xsd:dateTime\">2015-06-30T18:45:00</return>"),
            std::string::npos)
      << LQuand;
  // A wrong parameter is refused before any implementation is made.
  const int LAvant = LCrees;
  // MotDePasse is a string in the declaration but is announced as an int, so decoding has to fail.
  const std::string LFaute =
      Appeler(r, "",
              Env("ChangerMotDePasse xmlns:p=\"urn:MvSvcEssai-PortGeneree\"><MotDePasse "
                  "x:type=\"d:int\">1</MotDePasse>"
                  "</p:ChangerMotDePasse>"));
  EXPECT_NE(LFaute.find("Type incorrect"), std::string::npos) << LFaute;
  // Unchanged since the count taken before the call: parameters are decoded first, the
  // implementation made afterwards.
  EXPECT_EQ(LCrees, LAvant);
  EXPECT_TRUE(LChanges.empty());
  // The same operation with an untyped value goes through. As it returns nothing, its response
  // element is empty.
  const std::string LVide = Appeler(
      r, "",
      Env("ChangerMotDePasse xmlns:p=\"urn:MvSvcEssai-PortGeneree\"><MotDePasse>s3cr3t</MotDePasse>"
          "</p:ChangerMotDePasse>"));
  EXPECT_NE(LVide.find("<NS1:ChangerMotDePasseResponse></NS1:ChangerMotDePasseResponse>"),
            std::string::npos)
      << LVide;
  // Exact equality: since the operation appends, this also shows that it ran once and that the
  // refused call left nothing.
  EXPECT_EQ(LChanges, u"s3cr3t");
  // Masked parameters are listed by operation. For Resumer only Nom is listed, and Quand, which
  // has no parameters, has no entry.
  const std::map<UString, std::vector<UString>> LMasques{{u"Resumer", {u"Nom"}},
                                                         {u"ChangerMotDePasse", {u"MotDePasse"}}};
  EXPECT_EQ(ParametresMasquesSoap_IPortSoapEssai(), LMasques);
}

}  // namespace
}  // namespace test_moteur_soap
}  // namespace tessaron
