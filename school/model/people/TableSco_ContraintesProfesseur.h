// The timetable constraints of teachers: most hours per day and per
// half-day, most mornings and afternoons worked, free days and half-days
// guaranteed, days shortened at either end, half-board days. A new row takes
// the shortening and the half-board days from the grid.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

// The most mornings (afternoons) worked of a new row.
inline constexpr uint32_t CMaxDemiJourneesTravailleesProfesseur = 8;

struct TypeContraintesProfesseur {
  uint32_t Ident = 0;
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
};
TS_DECRIRE_RECORD(TypeContraintesProfesseur,
                  (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                   MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                   JoursLibresGarantis, DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis,
                   NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                   NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension))

class TXiContraintesProfesseur_Base : public TXiSco<TypeContraintesProfesseur> {
 public:
  TS_CLASSE(TXiContraintesProfesseur_Base, TXiSco<TypeContraintesProfesseur>)

 protected:
  ~TXiContraintesProfesseur_Base() override = default;
};

class TXiContraintesProfesseur : public TXiContraintesProfesseur_Base {
 public:
  TS_CLASSE(TXiContraintesProfesseur, TXiContraintesProfesseur_Base)
  // AGrille gives a new row its shortening and half-board days (none: 0).
  explicit TXiContraintesProfesseur(const TParametresGrille* AGrille) : FGrille(AGrille) {}

  // Eight mornings and afternoons, both shortenings of a sequence's places,
  // the grid's half-board days, the rest 0.
  void ValeursParDefaut(TypeContraintesProfesseur& AEnregistrement) override;

 protected:
  ~TXiContraintesProfesseur() override = default;

 private:
  const TParametresGrille* FGrille;
};

}  // namespace tessaron
