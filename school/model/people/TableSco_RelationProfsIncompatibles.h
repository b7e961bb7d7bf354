// The incompatible teachers: pairs of teachers who must not be scheduled
// together, each pair stored in one direction. Neither teacher may be the
// empty teacher (forbidden value, declared once the teachers table knows it).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationProfsIncompatibles {
  uint32_t Ident = 0;
  uint32_t NumeroProf1 = 0;
  uint32_t NumeroProf2 = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfsIncompatibles, (Ident, NumeroProf1, NumeroProf2))

class TXiRelationProfsIncompatibles_Base : public TXiSco<TypeRelationProfsIncompatibles> {
 public:
  TS_CLASSE(TXiRelationProfsIncompatibles_Base, TXiSco<TypeRelationProfsIncompatibles>)
  // AProfesseurVide gives the empty teacher when the forbidden values are
  // declared (none: nothing forbidden).
  TXiRelationProfsIncompatibles_Base(TXiClientServeur_* AProfesseurs,
                                     std::function<uint32_t()> AProfesseurVide);
  // Both teachers, never none.
  void DeclarerReferencements() override;
  // The empty teacher, in both fields.
  void DeclarerValeursInterdites() override;

  // (NumeroProf1, NumeroProf2), unique.
  TIndexComparaison_* IndexProf1() const { return FIndexProf1; }
  // (NumeroProf2, NumeroProf1).
  TIndexComparaison_* IndexProf2() const { return FIndexProf2; }

 protected:
  ~TXiRelationProfsIncompatibles_Base() override = default;

 private:
  TXiClientServeur_* FProfesseurs;
  std::function<uint32_t()> FProfesseurVide;
  TIndexComparaison_* FIndexProf1;
  TIndexComparaison_* FIndexProf2;
};

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
 public:
  TS_CLASSE(TXiRelationProfsIncompatibles, TXiRelationProfsIncompatibles_Base)
  explicit TXiRelationProfsIncompatibles(TXiClientServeur_* AProfesseurs,
                                         std::function<uint32_t()> AProfesseurVide = {})
      : TXiRelationProfsIncompatibles_Base(AProfesseurs, std::move(AProfesseurVide)) {}

  std::vector<uint32_t> ListerRelationsCommeProf1(uint32_t AProfesseur);
  std::vector<uint32_t> ListerRelationsCommeProf2(uint32_t AProfesseur);
  // The rows of both lists, increasing, each once.
  std::vector<uint32_t> EnsembleRelationsDeProfesseur(uint32_t AProfesseur);

 protected:
  ~TXiRelationProfsIncompatibles() override = default;
};

}  // namespace tessaron
