// Which resource carries the availabilities of a resource: a class part
// uses its class's, a room the top group of its chain of groups of rooms.
// The query keeps no state.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresAnnee;
class TRequetesDomaines;
class TRequetesRessource;
class TXiClasse;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationSalles;
class TXiSalle;

class TRequetesDisponibilite : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesDisponibilite, TRequetesXi)
  // References kept as given, none owned; only the class parts and the
  // room relations are read.
  TRequetesDisponibilite(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiSalle* ASalles,
                         TXiCours* ACours, TXiDisponibilite* ADisponibilites,
                         TXiPartieDeClasse* AParties, TXiRelationSalles* ARelationsSalles,
                         TParametresAnnee* AAnnee, TRequetesDomaines* ADomaines,
                         TRequetesRessource* ARessources);

  // A class part gives its class (0 when the part is absent); a room in a
  // group of rooms the last group reached climbing its groups (the room
  // itself when it has none, or when the climb comes back to a group);
  // anything else itself.
  uint32_t RessourceDeDisponibilites(TypeGenreRessource AGenre, uint32_t ANumero);

 protected:
  ~TRequetesDisponibilite() override = default;

 private:
  [[maybe_unused]] TXiProfesseur* FProfesseurs;
  [[maybe_unused]] TXiClasse* FClasses;
  [[maybe_unused]] TXiSalle* FSalles;
  [[maybe_unused]] TXiCours* FCours;
  [[maybe_unused]] TXiDisponibilite* FDisponibilites;
  TXiPartieDeClasse* FParties;
  TXiRelationSalles* FRelationsSalles;
  [[maybe_unused]] TParametresAnnee* FAnnee;
  [[maybe_unused]] TRequetesDomaines* FDomaines;
  [[maybe_unused]] TRequetesRessource* FRessources;
};

}  // namespace tessaron
