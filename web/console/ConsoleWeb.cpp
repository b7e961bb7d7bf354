/*
 * Looks up the console's main declaration among the named resources compiled into the program and
 * reports the outcome as a plain boolean.
 */
#include "web/console/ConsoleWeb.h"

#include "foundation/noyau/RessourcesNommees.h"
#include "web/UtilitaireDeclarationFichiersInternet.h"

namespace tessaron {

bool RessourcesConsoleWebPresentes() noexcept {
  try {
    return TRessourcesNommees::Trouver(NomRessourceFichierInternet(
               KInstanceConsoleWeb, UString(KDeclarationConsoleWeb))) != nullptr;
  } catch (...) {
    // An exception leaving a noexcept function would end the program, so a failed lookup counts as
    // absent.
    return false;
  }
}

}  // namespace tessaron
