// The course relations: which son courses belong to which father course.
// Index 1 (NumeroCoursPere, NumeroCoursFils) is not unique; index 2
// (NumeroCoursFils) is: a son has one father.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"

namespace tessaron {

class TXiCours;

struct TypeRelationCours {
  uint32_t Ident = 0;
  uint32_t NumeroCoursPere = 0;
  uint32_t NumeroCoursFils = 0;
};
TS_DECRIRE_RECORD(TypeRelationCours, (Ident, NumeroCoursPere, NumeroCoursFils))

class TXiRelationCours_Base : public TXiSco<TypeRelationCours> {
 public:
  TS_CLASSE(TXiRelationCours_Base, TXiSco<TypeRelationCours>)
  explicit TXiRelationCours_Base(TXiCours* ACours);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexPere() const { return FIndexPere; }
  TIndexComparaison_* IndexFils() const { return FIndexFils; }

 protected:
  ~TXiRelationCours_Base() override = default;

 private:
  TXiCours* FCours;
  TIndexComparaison_* FIndexPere;
  TIndexComparaison_* FIndexFils;
};

class TXiRelationCours : public TXiRelationCours_Base {
 public:
  TS_CLASSE(TXiRelationCours, TXiRelationCours_Base)
  using TXiRelationCours_Base::TXiRelationCours_Base;

  // 0 when none.
  uint32_t RelationDuFils(uint32_t AFils);
  std::vector<uint32_t> ListerRelationsDuFils(uint32_t AFils);
  std::vector<uint32_t> ListerRelationsDuPere(uint32_t APere);
  // In index order. Raises EExceptionArticleInexistant on a vanished row.
  std::vector<uint32_t> FilsDuCours(uint32_t APere);
  // The father of a son; any other course is its own.
  uint32_t PereDuCours(uint32_t ACours);
  int32_t NbFils(uint32_t APere);
  TypeParenteCours ParenteDuCours(uint32_t ACours);

 protected:
  ~TXiRelationCours() override = default;
};

}  // namespace tessaron
