// The SOAP client of the system: envelopes (document style, UTF-8) built and
// read here over pugixml, sent through the system's HTTP client
// (TClientHttp). Only HTTPS addresses are used, the machine itself
// excepted; the certificates of the server are verified by the client. The
// extra headers (credentials) never reach a trace. A response is read
// within the limits of the server's SOAP engine (size, no DTD, depth); a
// fault is found by local name and namespace and raised as the exception
// registered for its detail.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/AttenteRetourAsynchrone.h"
#include "service/http/UrlHttp.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SoapAdresseNonSecurisee,
                  u"L'adresse %s n'est pas sécurisée (https attendu) : rien n'a été envoyé.");
TS_RESOURCESTRING(RS_SoapReponseIllisible, u"Réponse SOAP illisible : %s");
TS_RESOURCESTRING(RS_InterfaceNonSupportee, u"Interface non supportée");

// A status other than 200 whose response is not a SOAP fault.
class EExceptionSoapWinhttp : public Exception {
 public:
  EExceptionSoapWinhttp(UString AMessage, uint32_t ACodeHttp)
      : Exception(std::move(AMessage)), FCodeHttp(ACodeHttp) {}
  const char16_t* NomClasse() const noexcept override { return u"EExceptionSoapWinhttp"; }
  uint32_t CodeHttp() const { return FCodeHttp; }

 private:
  uint32_t FCodeHttp;
};

TS_DECLARER_EXCEPTION(EIntfCastError, Exception);
// A SOAP fault without a registered detail: faultstring as message.
TS_DECLARER_EXCEPTION(ERemotableException, Exception);

// Web-node options.
enum TypeOptionWebNode : uint8_t { wnoSOAP12 = 1 };

struct IWebNode : public virtual IInterface {
  TS_INTERFACE(IWebNode, "{77DB2644-0C12-4C0A-920E-89579DB9CC16}");
  // The text in UTF-8 sent; the response bytes written to AResponse.
  virtual void Execute(const UString& ADataMsg, TStream& AResponse) = 0;
  // The SOAP action of the next call.
  virtual void BeforeExecute(const UString& AActionSoap) = 0;
  virtual void ExecuteStream(TStream& ARequest, TStream& AResponse) = 0;
  virtual std::unique_ptr<TMemoryStream> ExecuteStreamNouveau(TStream& ARequest) = 0;
  virtual std::string GetMimeBoundary() = 0;
  virtual void SetMimeBoundary(const std::string& AValeur) = 0;
  virtual uint8_t GetWebNodeOptions() = 0;
  virtual void SetWebNodeOptions(uint8_t AValeur) = 0;
};

class TTransportSoapWinHTTP : public TObjetInterfacable, public virtual IWebNode {
 public:
  TS_CLASSE(TTransportSoapWinHTTP, TObjetInterfacable)
  TS_INTERFACES(IWebNode)
  // ACertificat: a PEM file (certificate and key), or empty. Raises
  // EExceptionWinhttp for an address that cannot be decomposed.
  TTransportSoapWinHTTP(const UString& AUrl, const UString& ACertificat, const UString& AEntetes,
                        const IPtr<IAttenteRetourAsynchrone>& AAttente);

  void Execute(const UString& ADataMsg, TStream& AResponse) override;
  void BeforeExecute(const UString& AActionSoap) override { FActionSoap = AActionSoap; }
  void ExecuteStream(TStream& ARequest, TStream& AResponse) override;
  std::unique_ptr<TMemoryStream> ExecuteStreamNouveau(TStream& ARequest) override;
  std::string GetMimeBoundary() override { return FMimeBoundary; }
  void SetMimeBoundary(const std::string& AValeur) override { FMimeBoundary = AValeur; }
  uint8_t GetWebNodeOptions() override { return FOptions; }
  void SetWebNodeOptions(uint8_t AValeur) override { FOptions = AValeur; }

  const TypeUrlDecomposee& Url() const { return FUrl; }
  // The header lines of a call: Content-Type, for SOAP 1.1 the SOAPAction
  // line, then the extra headers.
  static UString EntetesAppel(bool ASoap12, const UString& AActionSoap, const UString& AEntetes);
  // A "soap:Fault" in an XML response (content type holding "xml").
  static bool EstFauteSoap(const std::vector<uint8_t>& AReponse, const UString& ATypeMime,
                           bool ASoap12);

 private:
  std::vector<uint8_t> Envoyer(const std::vector<uint8_t>& ADonnees);

  IPtr<IAttenteRetourAsynchrone> FAttente;
  UString FActionSoap;
  std::string FMimeBoundary;
  uint8_t FOptions = 0;
  TypeUrlDecomposee FUrl;
  UString FEntetes;
  UString FCertificat;
};

// One element of a request or response body: its local name, its text or
// its children, and whether it is nil.
struct TElementSoap {
  std::string Nom;
  std::string Texte;
  std::vector<TElementSoap> Enfants;
  const TElementSoap* Enfant(std::string_view ANom) const;
  std::string TexteDe(std::string_view ANom) const {
    const TElementSoap* e = Enfant(ANom);
    return e ? e->Texte : std::string();
  }
};

// The SOAP 1.1 document of a call: the operation element in AEspace
// holding AParametres; the children of a parameter are in AEspaceDonnees.
std::string EnveloppeAppelSoap(const std::string& AEspace, const std::string& AOperation,
                               const std::vector<TElementSoap>& AParametres,
                               const std::string& AEspaceDonnees);

// A fault's detail class name -> the exception raised (message: faultstring).
using TFabriqueFauteSoap = std::function<void(const UString& AMessage)>;
using TFautesSoap = std::map<std::string, TFabriqueFauteSoap>;

// The result element of AOperation ("<AOperation>Result" within
// "<AOperation>Response") of a response. A fault raises the exception of
// AFautes for its detail, else ERemotableException; a document that is not
// a SOAP envelope, too large, too deep or with a DTD raises Exception.
TElementSoap LireReponseSoap(std::string_view AReponse, const std::string& AOperation,
                             const TFautesSoap& AFautes);

// Creates the client of AInterface at AUrl over a TTransportSoapWinHTTP;
// EIntfCastError "Interface non supportée" for an interface it does not
// know.
class TFabriqueInvocateursSoapWinHttp : public TClasseNonInstanciable {
 public:
  static void CreerInvocateur(const TGUID& AInterface, const UString& AUrl,
                              IPtr<IInterface>& AProxy, const UString& ACertificat,
                              uint8_t AOptions, const UString& AEntetes,
                              const IPtr<IAttenteRetourAsynchrone>& AAttente);
  // The clients known, by interface.
  using TCreateurClient = std::function<IPtr<IInterface>(const IPtr<IWebNode>&, uint8_t)>;
  static void Declarer(const TGUID& AInterface, TCreateurClient ACreateur);
};

}  // namespace tessaron
