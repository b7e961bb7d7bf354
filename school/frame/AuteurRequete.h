// The author of a school-life record, taken from the request's connection
// rather than from the client: the logged teacher or staff member, or
// (GIA_Administratif, 0) for an administrator, a user of the users base
// and the server's own work. A connection names its teacher or staff member
// by Ident; ABase gives the record number (0 when the base has none of that
// Ident).
#pragma once

#include <cstdint>

#include "school/model/core/Type_GenreIndividuAuteur.h"

namespace tessaron {

class TBaseXiSco;

struct TypeAuteurRequete {
  TypeGenreIndividuAuteur Genre = GIA_Administratif;
  uint32_t Numero = 0;

  bool operator==(const TypeAuteurRequete&) const = default;
};

// The author of the current request (IGestionUtilisateurConnecte of the
// service locator); the administrator's answer without one.
TypeAuteurRequete AuteurDeLaRequete(TBaseXiSco* ABase);

// The author a record takes when the client names (AGenre, ANumero): an
// administrator (or the server's own work) may name anyone; a teacher's or
// staff member's connection is always its own author, whatever it sent.
TypeAuteurRequete AuteurImpose(TBaseXiSco* ABase, TypeGenreIndividuAuteur AGenre, uint32_t ANumero);

// The teacher a request acts for: the calling teacher for a teacher's
// connection, else ANumeroProfesseur as sent.
uint32_t ProfesseurDeLaRequete(TBaseXiSco* ABase, uint32_t ANumeroProfesseur);

// The author a declared service writes when its call names (AGenre,
// ANumero): as named when another declared service calls (a cascade hands
// its own), else as AuteurImpose gives it.
TypeAuteurRequete AuteurDeLAppel(TBaseXiSco* ABase, TypeGenreIndividuAuteur AGenre,
                                 uint32_t ANumero);

// The teacher a declared service acts for when its call names ANumeroProfesseur:
// as named when another declared service calls (a cascade hands its own),
// else as ProfesseurDeLaRequete gives it.
uint32_t ProfesseurDeLAppel(TBaseXiSco* ABase, uint32_t ANumeroProfesseur);

// Whether a call acts as an administrator when it says ADemande: as said
// when another declared service calls or for the server's own work; for a
// connection, its own administrator right, whatever the client sent.
bool AdministrateurDeLAppel(bool ADemande);

}  // namespace tessaron
