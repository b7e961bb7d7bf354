#include "school/base/DebugNetBase.h"

#include <fcntl.h>

#include <string>
#include <utility>

#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/Resultat.h"
#include "service/application/LigneDeCommande.h"

namespace tessaron {

namespace {

// Appends ATexte in UTF-8 to the file ANom, created when missing; a failure
// is ignored (the observer never fails a read or a write).
void DebugNetBaseAjouterAuFichier(const UString& ANom, const UString& ATexte) {
  const std::string LNom = VersUtf8(ANom);
  TDescripteurFichier d(
      SystemeFichiers().Ouvrir(LNom, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0640));
  if (!d.Valide()) return;
  const std::string LOctets = VersUtf8(ATexte) + "\r\n";
  EcrireTout(d.Get(), LOctets.data(), LOctets.size());
}

}  // namespace

void TDebugNetBase::RecevoirErreur(TNetBase*, const IPtr<IErreur>& AErreur) {
  if (!AErreur) return;
  FDerniereErreur = TexteResultatAvecDetail(AErreur);
  if (FAfficher) MessageSimpleAvecTitre(FDerniereErreur, Charger(RS_TitreDebugNetBase));
  UString LFichier;
  if (TLigneDeCommande::ValeurParam(u"logerreurbase", LFichier) && !LFichier.empty())
    DebugNetBaseAjouterAuFichier(LFichier, FDerniereErreur);
}

UString TDebugNetBase::DerniereErreur() {
  return std::exchange(FDerniereErreur, UString());
}

}  // namespace tessaron
