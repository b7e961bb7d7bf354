// The connection of a request, as the server's dispatch registers it: a
// teacher's, a staff member's (their record's number as their extended
// Ident) or an administrator's, for the time of a scope.
#pragma once

#include <cstdint>

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"

namespace tessaron {
namespace essai_connexion {

// The users-base kinds of a connection.
enum class TGenreConnexion : uint8_t { Utilisateur = 0, Professeur = 1, Personnel = 2 };

class TConnexionEssai : public TObjetInterfacable,
                        public virtual IGestionUtilisateurConnecte,
                        public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TConnexionEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte, IDroitsRequeteCours)
  TConnexionEssai(TGenreConnexion AGenre, uint32_t ANumero, bool AAdministrateur)
      : TObjetInterfacable(true),
        FGenre(AGenre),
        FNumero(ANumero),
        FAdministrateur(AAdministrateur) {}
  int32_t GetIdentConnexion() override { return 7; }
  uint8_t GetGenreUtilisateur() override { return static_cast<uint8_t>(FGenre); }
  uint32_t GetIdentEtendu() override { return FNumero; }
  bool RequeteAdministrateur() override { return FAdministrateur; }

 private:
  TGenreConnexion FGenre;
  uint32_t FNumero;
  bool FAdministrateur;
};

// The connection registered while the object lives.
class TSousConnexion {
 public:
  TSousConnexion(TGenreConnexion AGenre, uint32_t ANumero, bool AAdministrateur = false)
      : FConnexion(Nouveau<TConnexionEssai>(AGenre, ANumero, AAdministrateur)),
        FUtilisateur(IGestionUtilisateurConnecte::IID, FConnexion),
        FDroits(IDroitsRequeteCours::IID, FConnexion) {}

 private:
  IPtr<TConnexionEssai> FConnexion;
  TInscriptionExtensions FUtilisateur;
  TInscriptionExtensions FDroits;
};

}  // namespace essai_connexion
}  // namespace tessaron
