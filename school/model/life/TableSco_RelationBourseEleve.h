// The grants given to pupils: one row per pupil and grant, so a pupil holds
// a grant at most once. Index 1 (NumeroBourse, NumeroEleve) and index 2
// (NumeroEleve, NumeroBourse) are both unique. Both references are required:
// a grant or a pupil that still has a relation cannot be deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationBourseEleve {
  uint32_t Ident = 0;
  uint32_t NumeroBourse = 0;
  uint32_t NumeroEleve = 0;
};
TS_DECRIRE_RECORD(TypeRelationBourseEleve, (Ident, NumeroBourse, NumeroEleve))

class TXiRelationBourseEleve_Base : public TXiSco<TypeRelationBourseEleve> {
 public:
  TS_CLASSE(TXiRelationBourseEleve_Base, TXiSco<TypeRelationBourseEleve>)
  // The grants and the pupils (none: not checked).
  explicit TXiRelationBourseEleve_Base(TXiClientServeur_* ABourses = nullptr,
                                       TXiClientServeur_* AEleves = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexBourseEleve() const { return FIndexBourseEleve; }
  TIndexComparaison_* IndexEleveBourse() const { return FIndexEleveBourse; }

 protected:
  ~TXiRelationBourseEleve_Base() override = default;

 private:
  TXiClientServeur_* FBourses;
  TXiClientServeur_* FEleves;
  TIndexComparaison_* FIndexBourseEleve;
  TIndexComparaison_* FIndexEleveBourse;
};

class TXiRelationBourseEleve : public TXiRelationBourseEleve_Base {
 public:
  TS_CLASSE(TXiRelationBourseEleve, TXiRelationBourseEleve_Base)
  explicit TXiRelationBourseEleve(TXiClientServeur_* ABourses = nullptr,
                                  TXiClientServeur_* AEleves = nullptr)
      : TXiRelationBourseEleve_Base(ABourses, AEleves) {}

  // The relation of that pupil and grant; 0 when none.
  uint32_t TrouverRelation(uint32_t ANumeroEleve, uint32_t ANumeroBourse);
  // The relations of a grant, by pupil.
  std::vector<uint32_t> ListerParBourse(uint32_t ANumeroBourse);
  // The relations of a pupil, by grant.
  std::vector<uint32_t> ListerParEleve(uint32_t ANumeroEleve);
  // The grants of a pupil, in increasing number.
  std::vector<uint32_t> ListerBoursesDEleve(uint32_t ANumeroEleve);

 protected:
  ~TXiRelationBourseEleve() override = default;
};

}  // namespace tessaron
