// The author of a school-life record, taken from the request's connection
// rather than from the client: the logged teacher or staff member, or
// (GIA_Administratif, 0) for an administrator, a user of the users base
// and the server's own work.
#pragma once

#include <cstdint>

#include "school/model/core/Type_GenreIndividuAuteur.h"

namespace tessaron {

struct TypeAuteurRequete {
  TypeGenreIndividuAuteur Genre = GIA_Administratif;
  uint32_t Numero = 0;

  bool operator==(const TypeAuteurRequete&) const = default;
};

// The author of the current request (IGestionUtilisateurConnecte of the
// service locator); the administrator's answer without one.
TypeAuteurRequete AuteurDeLaRequete();

// The author a record takes when the client names (AGenre, ANumero): an
// administrator (or the server's own work) may name anyone; a teacher's or
// staff member's connection is always its own author, whatever it sent.
TypeAuteurRequete AuteurImpose(TypeGenreIndividuAuteur AGenre, uint32_t ANumero);

// The teacher a request acts for: the calling teacher for a teacher's
// connection, else ANumeroProfesseur as sent.
uint32_t ProfesseurDeLaRequete(uint32_t ANumeroProfesseur);

// The author a declared service writes when its call names (AGenre,
// ANumero): as named when another declared service calls (a cascade hands
// its own), else as AuteurImpose gives it.
TypeAuteurRequete AuteurDeLAppel(TypeGenreIndividuAuteur AGenre, uint32_t ANumero);

// Whether a call acts as an administrator when it says ADemande: as said
// when another declared service calls or for the server's own work; for a
// connection, its own administrator right, whatever the client sent.
bool AdministrateurDeLAppel(bool ADemande);

}  // namespace tessaron
