// What the verifiers of the user and group copies read of the users base:
// nothing while no users base is loaded (a copy is then never judged).
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TBaseXiUTI;

struct TUtilisateurOriginal {
  UString Nom;
  UString Prenom;
};

// The loaded users base; none while none is loaded.
TBaseXiUTI* BaseUtilisateursVerifiee();
// The user of that number; none when absent.
std::optional<TUtilisateurOriginal> UtilisateurOriginal(TBaseXiUTI* ABase, uint32_t ANumero);
// The name of the group of that number; none when absent.
std::optional<UString> NomGroupeOriginal(TBaseXiUTI* ABase, uint32_t ANumero);
// The user's group on the current data server, 0 when none.
uint32_t GroupeOriginalDeLUtilisateur(TBaseXiUTI* ABase, uint32_t AUtilisateur);

}  // namespace tessaron
