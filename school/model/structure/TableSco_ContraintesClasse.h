// The constraints rows of classes: half days, maximum hours per day,
// morning and afternoon, shortened days and the days of the lunch service.
// A new row allows eight mornings and eight afternoons and shortens by one
// sequence of the grid.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

// A new row's most mornings and afternoons worked.
inline constexpr uint32_t CMaxDemiJourneesTravailleesDefaut = 8;

struct TypeContraintesClasse {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
TS_DECRIRE_RECORD(TypeContraintesClasse,
                  (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                   MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                   JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                   JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard,
                   JoursConcernesDemiPension))

class TXiContraintesClasse_Base : public TXiSco<TypeContraintesClasse> {
 public:
  TS_CLASSE(TXiContraintesClasse_Base, TXiSco<TypeContraintesClasse>)
  TXiContraintesClasse_Base() = default;

 protected:
  ~TXiContraintesClasse_Base() override = default;
};

class TXiContraintesClasse : public TXiContraintesClasse_Base {
 public:
  TS_CLASSE(TXiContraintesClasse, TXiContraintesClasse_Base)
  // AGrille gives a new row its shortenings and lunch days (none: 0).
  explicit TXiContraintesClasse(const TParametresGrille* AGrille = nullptr) : FGrille(AGrille) {}

  void ValeursParDefaut(TypeContraintesClasse& AEnregistrement) override;

 protected:
  ~TXiContraintesClasse() override = default;

 private:
  const TParametresGrille* FGrille;
};

}  // namespace tessaron
