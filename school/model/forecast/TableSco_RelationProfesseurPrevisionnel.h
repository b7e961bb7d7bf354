// Forecast teacher rows hung under a father row: each row has at most one
// father. The walks down the tree visit each row once, so that rows which
// loop back on themselves end the walk rather than repeat it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"

namespace tessaron {

struct TypeRelationProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfesseurPrevisionnel, (Ident, NumeroPere, NumeroFils))

class TXiRelationProfesseurPrevisionnel_Base : public TXiSco<TypeRelationProfesseurPrevisionnel> {
 public:
  TS_CLASSE(TXiRelationProfesseurPrevisionnel_Base, TXiSco<TypeRelationProfesseurPrevisionnel>)
  // The forecast teacher rows (none: not checked, and the lists of teacher
  // rows are empty).
  explicit TXiRelationProfesseurPrevisionnel_Base(TXiProfesseurPrevisionnel* AProfesseursPrev);
  void DeclarerReferencements() override;

 protected:
  ~TXiRelationProfesseurPrevisionnel_Base() override = default;

  TXiProfesseurPrevisionnel* FProfesseursPrev;
  TIndexComparaison_* FIndexPereFils;
  TIndexComparaison_* FIndexFils;
};

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
 public:
  TS_CLASSE(TXiRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel_Base)
  using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;

  // The relation row of the son; 0 when none.
  uint32_t ChercherRelationDuFils(uint32_t AFils);
  bool AUnPere(uint32_t ANumero) { return ChercherRelationDuFils(ANumero) != 0; }
  // The father of ANumero, or ANumero itself without one.
  uint32_t GetPereOuLuiMeme(uint32_t ANumero);
  // Every forecast teacher row below ANumero, at every depth, increasing; a
  // son that is no row is skipped with what hangs under it.
  std::vector<uint32_t> EnsembleDescendants(uint32_t ANumero);
  // The relation rows below ANumero, at every depth.
  TypeEnsembleCardinal EnsembleRelationsDescendantes(uint32_t ANumero);
  // The relation rows whose father is ANumero.
  std::vector<uint32_t> RelationsDuPere(uint32_t ANumero);
  // The teacher rows of that wished (proposed) teacher; with ATous false,
  // only those without a father.
  std::vector<uint32_t> ListerParProfSouhaite(uint32_t AProf, bool ATous);
  std::vector<uint32_t> ListerParProfPropose(uint32_t AProf, bool ATous);
  // ListerParProfPropose kept to the rows of discipline ADiscipline that ask
  // for a teacher of their discipline.
  std::vector<uint32_t> ListerParProfProposeEtDiscipline(uint32_t ADiscipline, uint32_t AProf,
                                                         bool ATous);

 protected:
  ~TXiRelationProfesseurPrevisionnel() override = default;

 private:
  std::vector<uint32_t> FiltrerSansPere(std::vector<uint32_t> ALignes, bool ATous);
};

}  // namespace tessaron
