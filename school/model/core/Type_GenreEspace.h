// The kinds of web space. Stored as its ordinal; the base gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreEspace : uint8_t {
  Espace_Commun,
  Espace_Professeur,
  Espace_Parent,
  Espace_Eleve,
  Espace_Entreprise,
  Espace_Academie,
  Mobile_Eleve,
  Mobile_Parent,
  Mobile_Professeur,
  Mobile_Commun,
  Administration_Inutilise,
  Administration_Serveur_Inutilise,
  Administration_ServeurHttp_Inutilise,
  Espace_Etablissement
};
TS_DECRIRE_ENUM(TypeGenreEspace, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve,
                Espace_Entreprise, Espace_Academie, Mobile_Eleve, Mobile_Parent, Mobile_Professeur,
                Mobile_Commun, Administration_Inutilise, Administration_Serveur_Inutilise,
                Administration_ServeurHttp_Inutilise, Espace_Etablissement)

}  // namespace tessaron
