// The browser administration console's web files: declared by the nine
// declarations of DeclarationAdministration/ and packed with the files of
// fichiers/ into named resources of the instance "AdministrationServeur"
// (this folder's CMakeLists.txt). A program that serves the console links
// the library console_web.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The catalogue's arguments (TDeclarationFichiersHttp) and the console's space.
inline constexpr const char16_t* KDeclarationConsoleWeb = u"DeclarationAdministration\\main.xml";
inline constexpr const char16_t* KInstanceConsoleWeb = u"AdministrationServeur";
inline constexpr uint8_t KEspaceConsoleWeb = 0;

// True when the console's main declaration is compiled into the program.
bool RessourcesConsoleWebPresentes() noexcept;

}  // namespace tessaron
