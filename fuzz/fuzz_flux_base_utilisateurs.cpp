// Fuzz target: a users-base stream (data-server orders, archives, remote
// administration) read into the users base of a manager, whole or merged
// (the first byte chooses), with the server's interventions; a refused
// stream leaves the base as it was: every table, index and counter, and the
// initial articles.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "essais/EtatBaseUTIEssai.h"
#include "foundation/services/InvocateurMultiple.h"
#include "school/files/GestionBaseUtilisateurs.h"

using namespace tessaron;

namespace {

TGestionnaireInvocateursMultiples& NotificationsFluxUTIFuzz() {
  static TGestionnaireInvocateursMultiples LGestionnaire;
  return LGestionnaire;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // The server's users base with its initial articles and no file: its
  // writes do nothing; the stream is read with the server's interventions.
  auto g = Nouveau<TGestionBaseUtilisateurs>(
      IPtr<IInstanciateurBaseUtilisateurs>(
          Nouveau<TInstanciateurBaseUTIScoServeur>(&NotificationsFluxUTIFuzz())),
      UString());
  g->Initialiser();
  IPtr<IErreur> e;
  g->GetNetBase()->TerminerLecture(nullptr, true, e);
  const std::string LAvant = essai::EtatBaseUTI(g->GetBaseUtilisateurs());
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  try {
    g->LireDepuisFlux(&LFlux, (AOctets[0] & 1) != 0);
  } catch (const Exception&) {
    // Refused whole.
    if (essai::EtatBaseUTI(g->GetBaseUtilisateurs()) != LAvant) std::abort();
  }
  g->Liberer();
  return 0;
}
