// Instance slots over machine-wide named locks, kept until the process ends.
#include "service/application/InstancesApplication.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ServiceNTCorva.h"
#include "service/application/VerrouNomme.h"

namespace tessaron {

namespace {

std::mutex GInstancesVerrou;
std::vector<std::unique_ptr<TVerrouNomme>> GInstancesTenues;

UString NomProgrammeInstance() {
  return TPath::ExtractFileName(TLigneDeCommande::ParamStr(0));
}

std::string FichierVerrouInstance(const UString& ANomVerrou) {
  return TPath::VersNatif(RepertoireVerrous() + u"/" + FichierVerrou(ANomVerrou));
}

// Written through a descriptor of its own: the lock belongs to the other one.
// A pid that cannot be written only leaves a refused process without it.
void EcrirePidInstance(const UString& ANomVerrou) {
  ISystemeFichiers& s = SystemeFichiers();
  TDescripteurFichier d(
      s.Ouvrir(FichierVerrouInstance(ANomVerrou), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  if (!d.Valide() || s.Tronquer(d.Get(), 0) != 0) return;
  const std::string LPid = std::to_string(::getpid()) + "\n";
  EcrireTout(d.Get(), LPid.data(), LPid.size());
}

}  // namespace

bool InstanceDejaLancee(UStringView ANom, UStringView /*AClasseFenetre*/) {
  const UString LNom = u"Global\\" + (ANom.empty() ? NomProgrammeInstance() : UString(ANom));
  auto LVerrou = std::make_unique<TVerrouNomme>(LNom);
  try {
    if (!LVerrou->TenterPrendre()) return true;
  } catch (const EVerrouNomme&) {
    // Another user's lock file, which this user may not open: that user's
    // instance. Any other failure (no usable lock folder) is said, not
    // taken for a running instance.
    struct stat s;
    if (SystemeFichiers().EtatLien(FichierVerrouInstance(LNom), &s) == 0 && S_ISREG(s.st_mode) &&
        s.st_uid != ::geteuid())
      return true;
    throw;
  }
  EcrirePidInstance(LNom);
  std::lock_guard LGarde(GInstancesVerrou);
  GInstancesTenues.push_back(std::move(LVerrou));
  return false;
}

int32_t PidDetenteurInstance(UStringView ANom) {
  const UString LNom = u"Global\\" + (ANom.empty() ? NomProgrammeInstance() : UString(ANom));
  ISystemeFichiers& s = SystemeFichiers();
  TDescripteurFichier d(
      s.Ouvrir(FichierVerrouInstance(LNom), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  if (!d.Valide()) return 0;
  char LTexte[16] = {};
  const ssize_t n = s.Lire(d.Get(), LTexte, sizeof LTexte - 1);
  if (n <= 0) return 0;
  // The number and its line break, nothing else.
  int32_t LPid = 0;
  const auto [LFin, LErreur] = std::from_chars(LTexte, LTexte + n, LPid);
  const bool LEntier = LErreur == std::errc() && LPid > 0 &&
                       (LFin == LTexte + n || (*LFin == '\n' && LFin + 1 == LTexte + n));
  return LEntier ? LPid : 0;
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
