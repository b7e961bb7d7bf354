// The teacher-pole relations: the teachers of each disciplinary pole. The
// teachers table is reached generically; its empty row is forbidden.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"

namespace tessaron {

// Declares the row that ties a teacher to a disciplinary pole, and the table classes around it.
// The base class holds the two target tables and the indexes that serve the listings, while the
// final class only inherits. Both listings return relation numbers, from which the rows can then
// be read.
struct TypeRelationProfPoleDisciplinaire {
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroPole = 0;  // (NumeroPole, NumeroProf) unique
};
// The indexes and references name these fields by string in the .cpp, so renaming one means
// changing those strings too.
TS_DECRIRE_RECORD(TypeRelationProfPoleDisciplinaire, (Ident, NumeroProf, NumeroPole))

class TXiRelationProfPoleDisciplinaire_Base : public TXiSco<TypeRelationProfPoleDisciplinaire> {
 public:
  TS_CLASSE(TXiRelationProfPoleDisciplinaire_Base, TXiSco<TypeRelationProfPoleDisciplinaire>)
  TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles,
                                        TypeCibleAvecVide AProfesseurs);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  std::vector<uint32_t> ListerRelationsDePole(uint32_t APole);
  std::vector<uint32_t> ListerRelationsDeProf(uint32_t AProfesseur);

 protected:
  ~TXiRelationProfPoleDisciplinaire_Base() override = default;

 private:
  TXiPoleDisciplinaire* FPoles;
  // Its Table may be null; the teacher reference and the forbidden empty teacher are then both
  // left out.
  TypeCibleAvecVide FProfesseurs;
  TIndexComparaison_* FIndexPoleProf;
  TIndexComparaison_* FIndexProfPole;
};

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base {
 public:
  TS_CLASSE(TXiRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire_Base)
  using TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base;

 protected:
  ~TXiRelationProfPoleDisciplinaire() override = default;
};

}  // namespace tessaron
