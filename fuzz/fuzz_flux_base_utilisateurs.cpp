// Fuzz target: a users-base stream (data-server orders, archives, remote
// administration) read into the users base of a manager, whole or merged
// (the first byte chooses); a refused stream leaves the base as it was.
#include <cstdint>
#include <cstdlib>
#include <vector>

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
  // A users base with its initial articles and no file: its writes do nothing.
  auto g = Nouveau<TGestionBaseUtilisateurs>(
      IPtr<IInstanciateurBaseUtilisateurs>(
          Nouveau<TInstanciateurBaseUtilisateurs>(&NotificationsFluxUTIFuzz(), PCV_KIV, 0, false)),
      UString());
  g->Initialiser();
  IPtr<IErreur> e;
  g->GetNetBase()->TerminerLecture(nullptr, true, e);
  const int32_t LAvant = g->GetBaseUtilisateurs()->Utilisateurs()->NbArticles();
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  try {
    g->LireDepuisFlux(&LFlux, (AOctets[0] & 1) != 0);
  } catch (const Exception&) {
    // Refused whole.
    if (g->GetBaseUtilisateurs()->Utilisateurs()->NbArticles() != LAvant) std::abort();
  }
  g->Liberer();
  return 0;
}
