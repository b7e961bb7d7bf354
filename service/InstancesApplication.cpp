// Instance slots over machine-wide named locks, kept until the process ends.
#include "service/InstancesApplication.h"

#include <memory>
#include <mutex>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvPath.h"
#include "service/LigneDeCommande.h"
#include "service/ServiceNTCorva.h"
#include "service/VerrouNomme.h"

namespace tessaron {

namespace {

std::mutex GInstancesVerrou;
std::vector<std::unique_ptr<TVerrouNomme>> GInstancesTenues;

UString NomProgrammeInstance() { return TPath::ExtractFileName(TLigneDeCommande::ParamStr(0)); }

}  // namespace

bool InstanceDejaLancee(UStringView ANom, UStringView /*AClasseFenetre*/) {
  const UString LNom = u"Global\\" + (ANom.empty() ? NomProgrammeInstance() : UString(ANom));
  auto LVerrou = std::make_unique<TVerrouNomme>(LNom);
  try {
    if (!LVerrou->TenterPrendre()) return true;
  } catch (const EVerrouNomme&) {
    return true;
  }
  std::lock_guard LGarde(GInstancesVerrou);
  GInstancesTenues.push_back(std::move(LVerrou));
  return false;
}

bool ReserverInstance(UStringView ANom, UStringView AClasseFenetre, int32_t AMaximum) {
  for (int32_t i = 1; i <= AMaximum; ++i) {
    UString LNom(ANom);
    if (i > 1) {
      if (LNom.empty()) LNom = NomProgrammeInstance();
      LNom += Format(u"%d", {i});
    }
    if (!InstanceDejaLancee(LNom, AClasseFenetre)) return true;
  }
  return false;
}

void VerifierNombreInstances(bool AAfficherMessage, UStringView ANom, int32_t AMaximum,
                             UStringView AClasseFenetre) {
  if (ReserverInstance(ANom, AClasseFenetre, AMaximum)) return;
  UString LMessage;
  if (AAfficherMessage)
    LMessage = AMaximum == 1 ? Charger(RS_UneSeuleInstanceParPoste)
                             : Format(RS_NInstancesParPoste, {AMaximum});
  TSingletonServiceNTCorva::SignalerRaisonArret(TypeRaisonArretServiceNT::RA_TropInstancesLancees);
  throw Exception(LMessage);
}

void LibererInstancesReservees() {
  std::lock_guard LGarde(GInstancesVerrou);
  GInstancesTenues.clear();
}

}  // namespace tessaron
