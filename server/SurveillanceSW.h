// What the monitoring port type (server/soap/SWAdministrationServeur.h) reads on this
// server, and the registration of the administration port types of the
// security, users, journal, statistics and monitoring with it.
#pragma once

#include <optional>

#include "foundation/objets/ObjetInterfacable.h"
#include "server/soap/SWAdministrationServeur.h"

namespace tessaron {

struct IVerifiable;
class TEnregistrementSoapAdmin;

// The verification options of the monitoring report (explicit, manual), the
// set the network clients' verification order uses.
inline constexpr uint8_t KOptionsVerificationSurveillance = 12;

// The faults AVerifiable finds with those options as text, empty when none;
// nullopt without a verifier.
std::optional<UString> RapportVerificationSW(const IPtr<IVerifiable>& AVerifiable);

// This server's sources: the monitoring report registered
// (IInfosSurveillanceServeur), none when it is not; the base
// loaded (the current one) verified while the data server is active.
TSourcesSurveillanceSW SourcesSurveillanceServeurSW();

// The five port types with their descriptions, the monitoring one over
// SourcesSurveillanceServeurSW.
void EnregistrerPortsSWAdministrationServeur(TEnregistrementSoapAdmin& AEnregistrement);

}  // namespace tessaron
