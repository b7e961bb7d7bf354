// The subjects in which substitute teachers may replace: one row per
// substitute and subject. Neither the empty subject nor the empty teacher
// may be named.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

struct TypeRelationRemplacantMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroRemplacant = 0;
  uint32_t NumeroMatiere = 0;
};
TS_DECRIRE_RECORD(TypeRelationRemplacantMatiere, (Ident, NumeroRemplacant, NumeroMatiere))

class TXiRelationRemplacantMatiere_Base : public TXiSco<TypeRelationRemplacantMatiere> {
 public:
  TS_CLASSE(TXiRelationRemplacantMatiere_Base, TXiSco<TypeRelationRemplacantMatiere>)
  TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

 protected:
  ~TXiRelationRemplacantMatiere_Base() override = default;

  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison_* FIndexRemplacantMatiere;
  TIndexComparaison_* FIndexMatiereRemplacant;
};

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base {
 public:
  TS_CLASSE(TXiRelationRemplacantMatiere, TXiRelationRemplacantMatiere_Base)
  using TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base;

  std::vector<uint32_t> ListerParRemplacant(uint32_t ANumeroRemplacant);
  std::vector<uint32_t> ListerParMatiere(uint32_t ANumeroMatiere);
  // 0 when none.
  uint32_t ChercherRelation(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere);

 protected:
  ~TXiRelationRemplacantMatiere() override = default;
};

}  // namespace tessaron
