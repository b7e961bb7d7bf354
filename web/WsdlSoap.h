// The WSDL 1.1 document of SOAP port types, written from their descriptions
// (web/DescriptionSoap.h) so that the document and the engine's dispatch
// cannot disagree: rpc style, section-5 encoding, one schema in the target
// namespace (enumerations as xsd:string restrictions, records as xsd:all
// groups in field order, arrays as SOAP-ENC Array restrictions with
// arrayType), messages "Requete"/"Reponse" + operation (one part per
// parameter, "return" for a result), a port type per interface, bindings
// "Binding" + short name with SOAPAction namespace "#" operation, and one
// service whose ports "Port" + short name stand at
// "http://{RequestHost}/" + short name, in the order given.
#pragma once

#include <string>
#include <vector>

#include "web/DescriptionSoap.h"

namespace tessaron {

struct TParametresWsdl {
  UString Service;      // the definitions' and the service's name
  UString EspaceCible;  // the target namespace, also the types'
  std::vector<const TDescriptionPortSoap*> Ports;
  // Types no operation names (the remotable exceptions' details).
  std::vector<const TDescriptionTypeSoap*> TypesSupplementaires;
};

// UTF-8 with its byte-order mark. Raises EInvalidOperation when two
// different types share a name, or two operations of the ports a name
// (their messages would clash).
std::string EcrireWsdl(const TParametresWsdl& AParametres);

}  // namespace tessaron
