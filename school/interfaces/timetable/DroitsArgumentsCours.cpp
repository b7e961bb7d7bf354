/*
 * Decides whether a course request may carry a reserved argument. The ArgumentReserve overloads
 * each judge one value, picked by its type. The template in the header asks
 * RequeteAutoriseeAArgumentsReserves only once one of them has answered true, so a call with
 * ordinary arguments never looks up the user.
 */
#include "school/interfaces/timetable/DroitsArgumentsCours.h"

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

bool ArgumentReserve(TypeForcageSubstitut AForcer) {
  return AForcer == cForcerSemainesMemeVerrouillees;
}

// A set is reserved as soon as it holds the option, whatever other options come with it.
bool ArgumentReserve(const TypeOptionsAnnulationCours& AOptions) {
  return AOptions.Contient(cForcerSemainesVerrouillees);
}

bool ArgumentReserve(const TypeOptionsDeposeCours& AOptions) {
  return AOptions.Contient(cAutoriserDeposeCloture);
}

bool ArgumentReserve(const TypeOptionsSuppressionCours& AOptions) {
  return AOptions.Contient(cSupprimerAussiSurDomaineCloture);
}

bool ArgumentReserve(const TypeOptionsModifRessource& AOptions) {
  return AOptions.Contient(cAussiDomaineCloture);
}

bool ArgumentReserve(TypeModeModifDomaine AMode) {
  return AMode == cModifDomainePourRemplacementImport ||
         AMode == cModifDomainePourFractionnementSansDepose;
}

bool RequeteAutoriseeAArgumentsReserves() {
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  // No request user, or no connection behind it: the server's own work.
  if (!g || g->GetIdentConnexion() == 0) return true;
  IPtr<IDroitsRequeteCours> d = GetExtensionTypee<IDroitsRequeteCours>();
  // A missing rights object gives false here, so the doubt goes against the connected user.
  return d && d->RequeteAdministrateur();
}

void LeverDroitsInsuffisants() {
  throw EResultat(Nouveau<TResultatBaseDroitsInsuffisants>());
}

}  // namespace tessaron
