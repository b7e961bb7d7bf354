// The kinds of web space and of web user, and the operations over them
// (TTypeGenreEspace). Stored as its ordinal; the base gives each value its
// table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/core/Type_GenreInternetPublic.h"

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
static_assert(Espace_Etablissement + 1 == 14);

enum TypeUtilisateurInternet : uint8_t {
  UtilisateurInternet_Aucun,
  UtilisateurInternet_Professeur,
  UtilisateurInternet_Responsable,
  UtilisateurInternet_Eleve,
  UtilisateurInternet_MaitreDeStage,
  UtilisateurInternet_Inspecteur,
  UtilisateurInternet_Personnel
};
TS_DECRIRE_ENUM(TypeUtilisateurInternet, UtilisateurInternet_Aucun, UtilisateurInternet_Professeur,
                UtilisateurInternet_Responsable, UtilisateurInternet_Eleve,
                UtilisateurInternet_MaitreDeStage, UtilisateurInternet_Inspecteur,
                UtilisateurInternet_Personnel)

using TypeEnsembleGenreEspace = TEnsemble<TypeGenreEspace, Espace_Commun, Espace_Etablissement>;

// The operations over the kinds of web space, without state.
class TTypeGenreEspace {
 public:
  // The six spaces of the people, with the three mobile ones and the common
  // one on demand; never Mobile_Commun nor the administration values.
  static TypeEnsembleGenreEspace GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun);
  // InternetPublic_Parent for every space without audience of its own.
  static TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AEspace);
  // The mobile space of a person's space and back; any other value as it is.
  static TypeGenreEspace EspaceToEspaceMobile(TypeGenreEspace AEspace);
  static TypeGenreEspace EspaceMobileToEspace(TypeGenreEspace AEspace);
  // Mobile_Eleve, Mobile_Parent and Mobile_Professeur (not Mobile_Commun).
  static bool EstUnEspaceMobile(TypeGenreEspace AEspace);
  static bool EstUnEspaceVS(TypeGenreEspace AEspace) { return AEspace == Espace_Academie; }
  static TypeGenreEspace UtilisateurInternetToEspace(TypeUtilisateurInternet AUtilisateur);
};

}  // namespace tessaron
