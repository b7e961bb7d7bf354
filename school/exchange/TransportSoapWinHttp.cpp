/*
 * Builds SOAP request envelopes, posts them over HTTP and turns the replies into element trees or
 * exceptions. EnveloppeAppelSoap and LireReponseSoap work on text alone; the transport moves bytes
 * and parses a reply only to tell a fault from a plain HTTP failure. Execute and the stream
 * variants all end in Envoyer, which reads the action and options stored on the object, so
 * BeforeExecute and SetWebNodeOptions must come before the send they concern. A mutex-guarded
 * table of creators, filled through Declarer, lets CreerInvocateur hand a new transport to the
 * client of an interface.
 */
#include "school/exchange/TransportSoapWinHttp.h"

#include <mutex>
#include <pugixml.hpp>

#include "foundation/noyau/Format.h"
#include "service/http/ClientHttp.h"

namespace tessaron {

namespace {

// The namespace, not the prefix, tells the two SOAP versions apart, since a server may choose any
// prefix.
constexpr const char* KSoap11Enveloppe = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* KSoap12Enveloppe = "http://www.w3.org/2003/05/soap-envelope";
// The limits of the server's SOAP engine.
constexpr size_t KTailleMaxReponseSoap = 10485760;
constexpr int KProfondeurMaxReponseSoap = 68;

bool EstLoopbackSoap(const UString& AServeur) {
  return AServeur == u"localhost" || AServeur == u"::1" || AServeur == u"[::1]" ||
         AServeur.starts_with(u"127.");
}

// The result is a view into ANom's own characters: "s:Body" gives "Body", valid only while the
// name is.
std::string_view LocalSoap(std::string_view ANom) {
  const size_t p = ANom.find(':');
  return p == std::string_view::npos ? ANom : ANom.substr(p + 1);
}

// The namespace bound to the prefix of ANoeud's name, looked up its ancestors.
std::string EspaceSoap(pugi::xml_node ANoeud) {
  const std::string_view n = ANoeud.name();
  const size_t p = n.find(':');
  const std::string LAttribut =
      p == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(n.substr(0, p));
  // Starting at the node itself makes the nearest declaration win, as XML scoping requires. For
  // "s:Body" the attribute sought is "xmlns:s"; an undeclared prefix gives an empty string.
  for (pugi::xml_node a = ANoeud; a; a = a.parent())
    if (pugi::xml_attribute x = a.attribute(LAttribut.c_str())) return x.value();
  return {};
}

// A null node has another type than node_element, so it gives false; LireReponseSoap relies on
// this when the Body is empty.
bool EstSoap(pugi::xml_node ANoeud, const char* AEspace, std::string_view ALocal) {
  return ANoeud.type() == pugi::node_element && LocalSoap(ANoeud.name()) == ALocal &&
         EspaceSoap(ANoeud) == AEspace;
}

pugi::xml_node PremierElementSoap(pugi::xml_node ANoeud) {
  for (pugi::xml_node c : ANoeud.children())
    if (c.type() == pugi::node_element) return c;
  return {};
}

// Prefixes are dropped, so elements differing only by namespace get the same Nom. Text cut up by
// CDATA sections or child elements is joined in Texte. The recursion follows the depth of the
// document, which the caller must have bounded first.
TElementSoap VersElementSoap(pugi::xml_node ANoeud) {
  TElementSoap e;
  e.Nom = std::string(LocalSoap(ANoeud.name()));
  for (pugi::xml_node c : ANoeud.children()) {
    if (c.type() == pugi::node_element)
      e.Enfants.push_back(VersElementSoap(c));
    else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
      e.Texte += c.value();
  }
  return e;
}

// The "a" prefix must already be declared on an ancestor. When an element has children its Texte
// is not written.
void EcrireElementSoap(pugi::xml_node AParent, const TElementSoap& AElement, const char* APrefixe) {
  pugi::xml_node n = AParent.append_child((std::string(APrefixe) + AElement.Nom).c_str());
  if (AElement.Enfants.empty()) {
    n.text().set(AElement.Texte.c_str());
    return;
  }
  for (const TElementSoap& c : AElement.Enfants) EcrireElementSoap(n, c, "a:");
}

[[noreturn]] void RefuserReponseSoap(const UString& ARaison) {
  throw Exception(Format(RS_SoapReponseIllisible, {ARaison}));
}

// Guards the table below. That table is a function static, built on first use, so a Declarer call
// made during another unit's static initialisation still finds it ready.
std::mutex GVerrouFabriqueSoap;
std::map<TGUID, TFabriqueInvocateursSoapWinHttp::TCreateurClient>& CreateursClientsSoap() {
  static std::map<TGUID, TFabriqueInvocateursSoapWinHttp::TCreateurClient> m;
  return m;
}

}  // namespace

// The first child wins among duplicates. The pointer aims into Enfants and dies when that vector
// changes or is destroyed.
const TElementSoap* TElementSoap::Enfant(std::string_view ANom) const {
  for (const TElementSoap& e : Enfants)
    if (e.Nom == ANom) return &e;
  return nullptr;
}

TTransportSoapWinHTTP::TTransportSoapWinHTTP(const UString& AUrl, const UString& ACertificat,
                                             const UString& AEntetes,
                                             const IPtr<IAttenteRetourAsynchrone>& AAttente)
    : TObjetInterfacable(true),
      FAttente(AAttente),
      FUrl(DecomposerUrl(AUrl)),
      FEntetes(AEntetes),
      FCertificat(ACertificat) {}

UString TTransportSoapWinHTTP::EntetesAppel(bool ASoap12, const UString& AActionSoap,
                                            const UString& AEntetes) {
  const UString LType = ASoap12 ? Format(u"%s;action=\"%s\"",
                                         {u"application/soap+xml; charset=\"utf-8\"", AActionSoap})
                                : UString(u"text/xml; charset=\"utf-8\"");
  UString r = Format(u"Content-Type: %s", {LType});
  // SOAP 1.2 carries the action inside Content-Type, SOAP 1.1 in a header of its own. There an
  // empty action gives a bare header, an action that is already a pair of quotes is kept as it is,
  // and urn:x is sent as "urn:x" in quotes.
  if (!ASoap12) {
    if (AActionSoap.empty())
      r += u"\r\nSOAPAction:";
    else if (AActionSoap == u"\"\"")
      r += u"\r\nSOAPAction: \"\"";
    else
      r += u"\r\nSOAPAction: \"" + AActionSoap + u"\"";
  }
  r += u"\r\n" + AEntetes;
  return r;
}

// The envelope must be of the version that was sent. An oversized, unparsable or non-XML reply
// counts as no fault, so Envoyer then reports it as an HTTP error.
bool TTransportSoapWinHTTP::EstFauteSoap(const std::vector<uint8_t>& AReponse,
                                         const UString& ATypeMime, bool ASoap12) {
  UString t = ATypeMime;
  for (char16_t& c : t)
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  if (t.find(u"xml") == UString::npos || AReponse.size() > KTailleMaxReponseSoap) return false;
  pugi::xml_document d;
  if (!d.load_buffer(AReponse.data(), AReponse.size(), pugi::parse_default, pugi::encoding_utf8))
    return false;
  const char* LEspace = ASoap12 ? KSoap12Enveloppe : KSoap11Enveloppe;
  const pugi::xml_node e = d.document_element();
  if (!EstSoap(e, LEspace, "Envelope")) return false;
  for (pugi::xml_node b : e.children())
    if (EstSoap(b, LEspace, "Body"))
      for (pugi::xml_node f : b.children())
        if (EstSoap(f, LEspace, "Fault")) return true;
  return false;
}

// An unprotected address is refused before any client is created, with HTTP code 0 in the
// exception.
std::vector<uint8_t> TTransportSoapWinHTTP::Envoyer(const std::vector<uint8_t>& ADonnees) {
  // Nothing leaves for an address in clear, but for the machine itself.
  if (!FUrl.Https && !EstLoopbackSoap(FUrl.NomServeur))
    throw EExceptionSoapWinhttp(
        Format(RS_SoapAdresseNonSecurisee,
               {(FUrl.Protocole.empty() ? UString(u"http") : FUrl.Protocole) + u"://" +
                FUrl.NomServeur + FUrl.ParamUrl}),
        0);
  const bool LSoap12 = FOptions & wnoSOAP12;
  TClientHttp LClient(FAttente, FUrl.NomServeur, FUrl.PortTcp,
                      TSingletonSessionWinHttp::GetSession(FAttente != nullptr));
  TRequeteHttp LRequete(LClient, u"POST", FUrl.ParamUrl + FUrl.ExtraInfo, FUrl.Https, false,
                        u"HTTP/1.1");
  LRequete.AffecterTimeOuts(0, 60000, 600000, 600000);
  if (!FCertificat.empty()) LRequete.AjouterCertificatClient(FCertificat);
  LRequete.Executer(ADonnees, EntetesAppel(LSoap12, FActionSoap, FEntetes), false);
  const UString LStatut = LRequete.StatutReponse();
  // A fault usually arrives with a status such as 500; it is returned like a success so that
  // LireReponseSoap can raise the matching exception.
  if (LStatut != u"200" && !EstFauteSoap(LRequete.Reponse(), LRequete.TypeMimeReponse(), LSoap12)) {
    const auto& o = LRequete.Reponse();
    uint32_t LCode = 0;
    // "503" builds 5, 50, then 503. The bound stops the growth at six digits, far below the
    // uint32_t limit; a status without digits leaves 0.
    for (char16_t c : LStatut)
      if (c >= u'0' && c <= u'9' && LCode < 100000) LCode = LCode * 10 + uint32_t(c - u'0');
    throw EExceptionSoapWinhttp(
        DepuisUtf8(std::string_view(reinterpret_cast<const char*>(o.data()), o.size())), LCode);
  }
  return LRequete.Reponse();
}

void TTransportSoapWinHTTP::Execute(const UString& ADataMsg, TStream& AResponse) {
  const std::string u = VersUtf8(ADataMsg);
  const auto r = Envoyer(std::vector<uint8_t>(u.begin(), u.end()));
  if (!r.empty()) AResponse.WriteBuffer(r.data(), int64_t(r.size()));
}

void TTransportSoapWinHTTP::ExecuteStream(TStream& ARequest, TStream& AResponse) {
  std::vector<uint8_t> d(size_t(ARequest.GetSize()));
  // The whole stream is sent wherever its position stood; without the rewind, a request just
  // written would be read from its end.
  ARequest.SetPosition(0);
  if (!d.empty()) ARequest.ReadBuffer(d.data(), int64_t(d.size()));
  const auto r = Envoyer(d);
  if (!r.empty()) AResponse.WriteBuffer(r.data(), int64_t(r.size()));
}

std::unique_ptr<TMemoryStream> TTransportSoapWinHTTP::ExecuteStreamNouveau(TStream& ARequest) {
  auto r = std::make_unique<TMemoryStream>();
  ExecuteStream(ARequest, *r);
  // Writing leaves the position at the end, so the caller would otherwise read nothing.
  r->SetPosition(0);
  return r;
}

std::string EnveloppeAppelSoap(const std::string& AEspace, const std::string& AOperation,
                               const std::vector<TElementSoap>& AParametres,
                               const std::string& AEspaceDonnees) {
  pugi::xml_document d;
  pugi::xml_node e = d.append_child("s:Envelope");
  e.append_attribute("xmlns:s") = KSoap11Enveloppe;
  pugi::xml_node o = e.append_child("s:Body").append_child(AOperation.c_str());
  // As a default namespace it also covers the parameters, which are written without a prefix.
  o.append_attribute("xmlns") = AEspace.c_str();
  for (const TElementSoap& p : AParametres) {
    pugi::xml_node n = o.append_child(p.Nom.c_str());
    if (p.Enfants.empty()) {
      n.text().set(p.Texte.c_str());
      continue;
    }
    // Declared on the parameter because EcrireElementSoap names every descendant with "a:"; a
    // text-only parameter does not need it.
    n.append_attribute("xmlns:a") = AEspaceDonnees.c_str();
    for (const TElementSoap& c : p.Enfants) EcrireElementSoap(n, c, "a:");
  }
  struct TEcrivain : pugi::xml_writer {
    std::string Texte;
    void write(const void* ADonnees, size_t ATaille) override {
      Texte.append(static_cast<const char*>(ADonnees), ATaille);
    }
  } w;
  // The raw format adds no indentation, and pugixml escapes special characters in the values while
  // saving.
  d.save(w, "", pugi::format_raw, pugi::encoding_utf8);
  return w.Texte;
}

TElementSoap LireReponseSoap(std::string_view AReponse, const std::string& AOperation,
                             const TFautesSoap& AFautes) {
  if (AReponse.size() > KTailleMaxReponseSoap) RefuserReponseSoap(u"trop grande");
  pugi::xml_document d;
  // By default pugixml silently skips a DOCTYPE; parse_doctype keeps it as a node so that the loop
  // below can refuse it.
  const pugi::xml_parse_result r =
      d.load_buffer(AReponse.data(), AReponse.size(), pugi::parse_default | pugi::parse_doctype,
                    pugi::encoding_utf8);
  if (!r) RefuserReponseSoap(DepuisUtf8(r.description()));
  for (pugi::xml_node n : d.children())
    if (n.type() == pugi::node_doctype) RefuserReponseSoap(u"DTD refusée");
  // The walker counts from 0 at the Envelope, so Body is 1, the response element 2 and its result
  // 3; a node at 69 stops the traversal. This must precede VersElementSoap, whose recursion it
  // bounds.
  struct TProfondeur : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() <= KProfondeurMaxReponseSoap; }
  } LProfondeur;
  if (!d.traverse(LProfondeur)) RefuserReponseSoap(u"imbrication trop profonde");
  const pugi::xml_node e = d.document_element();
  // Either version is accepted, whichever was sent; anything that is not 1.2 is tried as 1.1 and
  // refused by the next check.
  const char* LEspace =
      EstSoap(e, KSoap12Enveloppe, "Envelope") ? KSoap12Enveloppe : KSoap11Enveloppe;
  if (!EstSoap(e, LEspace, "Envelope")) RefuserReponseSoap(u"enveloppe attendue");
  pugi::xml_node LCorps;
  for (pugi::xml_node b : e.children())
    if (EstSoap(b, LEspace, "Body")) LCorps = b;
  if (!LCorps) RefuserReponseSoap(u"corps absent");
  const pugi::xml_node LPremier = PremierElementSoap(LCorps);
  if (EstSoap(LPremier, LEspace, "Fault")) {
    std::string LMessage, LDetail;
    // SOAP 1.1 puts the message in faultstring, 1.2 in the first element under Reason. The local
    // name of the first element in the detail becomes the key into AFautes.
    for (pugi::xml_node c : LPremier.children()) {
      const std::string_view n = LocalSoap(c.name());
      if (n == "faultstring") LMessage = c.text().get();
      if (n == "Reason") LMessage = PremierElementSoap(c).text().get();
      if (n == "detail" || n == "Detail")
        if (pugi::xml_node x = PremierElementSoap(c)) LDetail = LocalSoap(x.name());
    }
    const UString m = DepuisUtf8(LMessage);
    // The registered function is expected to throw; if it returns, ERemotableException is raised
    // with the same message.
    if (auto i = AFautes.find(LDetail); i != AFautes.end()) i->second(m);
    throw ERemotableException(m);
  }
  // Only the local name is compared: operation "Lire" expects "LireResponse" in whatever
  // namespace.
  if (!LPremier || LocalSoap(LPremier.name()) != AOperation + "Response")
    RefuserReponseSoap(u"réponse de " + DepuisUtf8(AOperation) + u" attendue");
  TElementSoap LReponse = VersElementSoap(LPremier);
  if (const TElementSoap* x = LReponse.Enfant(AOperation + "Result")) return *x;
  // An operation without a result yields an empty element of the expected name, which the caller
  // cannot tell from a result sent empty.
  return TElementSoap{AOperation + "Result", {}, {}};
}

// Declaring an interface again replaces its creator.
void TFabriqueInvocateursSoapWinHttp::Declarer(const TGUID& AInterface, TCreateurClient ACreateur) {
  std::lock_guard v(GVerrouFabriqueSoap);
  CreateursClientsSoap()[AInterface] = std::move(ACreateur);
}

void TFabriqueInvocateursSoapWinHttp::CreerInvocateur(
    const TGUID& AInterface, const UString& AUrl, IPtr<IInterface>& AProxy,
    const UString& ACertificat, uint8_t AOptions, const UString& AEntetes,
    const IPtr<IAttenteRetourAsynchrone>& AAttente) {
  TCreateurClient c;
  {
    // The creator is copied under the lock and called after its release, so it may itself use this
    // factory without deadlocking on the non-recursive mutex.
    std::lock_guard v(GVerrouFabriqueSoap);
    if (auto i = CreateursClientsSoap().find(AInterface); i != CreateursClientsSoap().end())
      c = i->second;
  }
  if (!c) throw EIntfCastError(Charger(RS_InterfaceNonSupportee));
  // AOptions goes to the creator only; the transport's own options stay 0 until SetWebNodeOptions
  // is called on it.
  AProxy = c(Nouveau<TTransportSoapWinHTTP>(AUrl, ACertificat, AEntetes, AAttente), AOptions);
}

}  // namespace tessaron
