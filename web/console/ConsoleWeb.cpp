#include "web/console/ConsoleWeb.h"

#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {

bool RessourcesConsoleWebPresentes() noexcept {
  return TRessourcesNommees::Trouver(std::string_view("ADMINISTRATIONSERVEUR_DECLARATIONADMINISTRATION_MAIN_XML")) !=
         nullptr;
}

}  // namespace tessaron
