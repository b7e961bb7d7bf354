// The levels of the teachers: one row per teacher and level, with the
// level's order of preference, the classes of that level given and at most
// given to the teacher, and the hours. The empty teacher may not be named.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeRelationProfNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroNiveau = 0;
  int32_t Ordre = 0;
  int32_t NombreMaxClasses = 0;
  int32_t NombreClasses = 0;
  TypeDuree DureeNiveau;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeRelationProfNiveau, (Ident, NumeroProf, NumeroNiveau, Ordre, NombreMaxClasses,
                                           NombreClasses, DureeNiveau, CreationManuelle))

class TXiRelationProfNiveau_Base : public TXiSco<TypeRelationProfNiveau> {
 public:
  TS_CLASSE(TXiRelationProfNiveau_Base, TXiSco<TypeRelationProfNiveau>)
  TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

 protected:
  ~TXiRelationProfNiveau_Base() override = default;

  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison_* FIndexProfNiveau;
  TIndexComparaison_* FIndexNiveauOrdre;
  TIndexComparaison_* FIndexProfOrdre;
};

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base {
 public:
  TS_CLASSE(TXiRelationProfNiveau, TXiRelationProfNiveau_Base)
  using TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base;

  // The order that the teacher services give to a teacher's levels by
  // default.
  static int32_t OrdreParDefaut() { return 2; }

  // By increasing order, then teacher.
  std::vector<uint32_t> ListerParNiveau(uint32_t ANumeroNiveau);
  // By increasing order, then level.
  std::vector<uint32_t> ListerParProf(uint32_t ANumeroProf);
  // 0 when none.
  uint32_t ChercherRelation(uint32_t ANumeroProf, uint32_t ANumeroNiveau);

 protected:
  ~TXiRelationProfNiveau() override = default;
};

}  // namespace tessaron
