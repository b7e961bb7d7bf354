// The daily limits and guaranteed free days of a teacher, class, class
// part, group or room gathered in one record. The query keeps no state.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/ParametresGrille.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiClasse;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

struct TypeContraintesRessource {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
  uint32_t NombreDOccurences = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
  friend bool operator==(const TypeContraintesRessource&,
                         const TypeContraintesRessource&) = default;
};
TS_DECRIRE_RECORD(TypeContraintesRessource,
                  (Genre, Numero, NombreDOccurences, TravailEnDemiJournee, MaxHeuresParJour,
                   MaxHeuresMatin, MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                   JoursLibresGarantis, DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis,
                   NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                   NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension))

class TRequetesContraintes : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesContraintes, TRequetesXi)
  // References kept as given, none owned.
  TRequetesContraintes(TXiProfesseur* AProfesseurs,
                       TXiContraintesProfesseur* AContraintesProfesseur, TXiClasse* AClasses,
                       TXiContraintesClasse* AContraintesClasse, TXiPartieDeClasse* AParties,
                       TXiGroupe* AGroupes, TXiSalle* ASalles);

  // All zero for a resource that cannot be read; a constraint row that
  // cannot be read gives its table's defaults. A class part takes its
  // class's record under its own number (kind Classe, one occurrence).
  void ContraintesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                              TypeContraintesRessource& AResultat);

  // One field of ContraintesDeRessource.
  uint32_t GetJoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t GetDemiJoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t GetJoursEcourtesAuPlusTotGarantis(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t GetNombreHeuresEcourteesAuPlusTot(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t GetJoursEcourtesAuPlusTardGarantis(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t GetNombreHeuresEcourteesAuPlusTard(TypeGenreRessource AGenre, uint32_t ANumero);
  TypeJoursSemaine GetJoursConcernesDemiPension(TypeGenreRessource AGenre, uint32_t ANumero);

 protected:
  ~TRequetesContraintes() override = default;

 private:
  TypeContraintesRessource Contraintes(TypeGenreRessource AGenre, uint32_t ANumero);

  TXiContraintesProfesseur* FContraintesProfesseur;
  TXiContraintesClasse* FContraintesClasse;
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiGroupe* FGroupes;
  TXiSalle* FSalles;
};

}  // namespace tessaron
