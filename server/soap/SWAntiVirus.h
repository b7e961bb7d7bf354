// TSWAntiVirus: the antivirus port type of the administration SOAP service
// (web/IntfSWAdministration.itf). No state of its own: the parameters go to
// the storage registered in the service locator, after the engine has
// flagged the standard test file (network/ClientIcap.h). Main thread only:
// the check blocks for at most the ICAP time-outs.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "web/IntfSWAdministration.h"

namespace tessaron {

class TEnregistrementSoapAdmin;

class TSWAntiVirus : public TObjetInterfacable, public virtual ISWAntiVirus {
 public:
  TS_CLASSE(TSWAntiVirus, TObjetInterfacable)
  TS_INTERFACES(ISWAntiVirus)
  TSWAntiVirus() : TObjetInterfacable(true) {}
  // From the default parameters; when querying, the engine must name the
  // test file's threat first (a failure is the fault, nothing stored).
  void DefinirParametresSse(bool AInterrogerServeur, const UString& ANomServeur,
                            uint16_t APortIp) override;
};

// Registers the port type with its description, one object made per call.
void EnregistrerPortSWAntiVirus(TEnregistrementSoapAdmin& AEnregistrement);

}  // namespace tessaron
