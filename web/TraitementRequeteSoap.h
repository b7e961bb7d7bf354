// The handler of SOAP calls: SOAP 1.1 when the request has a SOAPAction
// header, else SOAP 1.2 with the action of the Content-Type's parameter; the
// body goes to the invoker (TMoteurSoap) with the version's converter
// options, its answer becomes the response text ("text/xml" or
// "application/soap+xml", charset UTF-8). A failure of the invocation
// becomes a SOAP 1.1 Server fault, status 200: never an error of the
// connection server. The trace sees bodies only as length and type.
#pragma once

#include "web/MoteurSoap.h"
#include "web/TraitementRequeteHttp.h"

namespace tessaron {

class TTraitementRequeteSoap : public TTraitementRequeteHttp {
 public:
  static constexpr TOptionsSoap KOptionsSoap11 = soSendMultiRefObj | soTryAllSchema |
                                                 soRootRefNodesToBody | soCacheMimeResponse |
                                                 soUTF8EncodeXML;
  static constexpr TOptionsSoap KOptionsSoap12 =
      soTryAllSchema | soUTF8InHeader | soSOAP12 | soLiteralArray | soChampsStructAvecNS;

  // The invoker belongs to the caller.
  explicit TTraitementRequeteSoap(IInvocateurSoap* AInvocateur) : FInvocateurSoap(AInvocateur) {}

  void ComposerReponse(IConnexionHttp& aConnexion) override;
  // Called just before the invocation; nothing here.
  virtual void PreparerInvocation(IConnexionHttp&, const UString&) {}
  // Options the invocation gets besides the version's; none here.
  virtual TOptionsSoap OptionsAppel(IConnexionHttp&) { return 0; }

  // A request's body as the invoker shows it (its calls' parameters, those
  // marked secret or personal masked), else masked whole; answers masked.
  UString TexteCorpsPourTrace(std::string_view ACorps, UStringView AContentType,
                              bool AReponse) override;

  // The options of the last call.
  TOptionsSoap Options() const { return FOptions; }
  // The fault envelope of a failure (SOAP 1.1, two-space indentation, CR LF).
  static UString EnveloppeFaute(UStringView AMessage);

 private:
  IInvocateurSoap* FInvocateurSoap;
  TOptionsSoap FOptions = 0;
};

}  // namespace tessaron
