/*
 * Forwards the antivirus port's settings to a free function and registers the port with its
 * description.
 */
#include "server/soap/SWAntiVirus.h"

#include "network/ClientIcap.h"
#include "web/AdministrationSoap.h"
#include "web/MoteurSoap.h"

namespace tessaron {

// The full qualification below is needed: unqualified, the name would find this method and call it
// endlessly.
void TSWAntiVirus::DefinirParametresSse(bool AInterrogerServeur, const UString& ANomServeur,
                                        uint16_t APortIp) {
  ::tessaron::DefinirParametresSse(AInterrogerServeur, ANomServeur, APortIp);
}

void EnregistrerPortSWAntiVirus(TEnregistrementSoapAdmin& AEnregistrement) {
  AEnregistrement.Enregistrer(DescriptionPortSoap_ISWAntiVirus(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWAntiVirus(r, [] { return IPtr<ISWAntiVirus>(Nouveau<TSWAntiVirus>()); });
  });
}

}  // namespace tessaron
