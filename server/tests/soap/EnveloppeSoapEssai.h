// Calls a registered SOAP port type in process: a request envelope in, the
// response or fault envelope out, through the engine as the handler uses it.
#pragma once

#include <string>

#include "foundation/noyau/Chaine.h"
#include "web/MoteurSoap.h"
#include "web/TraitementRequeteSoap.h"

namespace tessaron::essai_soap {

// ACorps: the body's content, the port's namespace under the prefix "p",
// xsd under "d", the instance namespace under "x" and the SOAP encoding
// under "enc".
inline std::string AppelerSoap(const TRegistreSoap& ARegistre, const std::string& AEspace,
                               const std::string& ACorps) {
  const std::string e =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:d=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:p=\"" +
      AEspace +
      "\">"
      "<e:Body>" +
      ACorps + "</e:Body></e:Envelope>";
  TMoteurSoap m(ARegistre);
  std::string s;
  m.DispatchSOAP(u"/soap", "", e, s, TTraitementRequeteSoap::KOptionsSoap11);
  return s;
}

inline bool EstFaute(const std::string& AReponse) {
  return AReponse.find("<faultcode>") != std::string::npos;
}

}  // namespace tessaron::essai_soap
