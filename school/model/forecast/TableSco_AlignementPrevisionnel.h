// The forecast alignments: a subject and a display colour, 0x1FFFFFFF for
// none.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

// Describes an alignment row and its table, split into a base that holds the index and the
// optional subject table, and a derived class that adds the listing by subject.
struct TypeAlignementPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  // The default 0 is a colour value and differs from CouleurAucune(), so a row meant to have no
  // colour must be given that value explicitly.
  TColor Couleur = 0;
};
TS_DECRIRE_RECORD(TypeAlignementPrevisionnel, (Ident, NumeroMatiere, Couleur))

class TXiAlignementPrevisionnel_Base : public TXiSco<TypeAlignementPrevisionnel> {
 public:
  TS_CLASSE(TXiAlignementPrevisionnel_Base, TXiSco<TypeAlignementPrevisionnel>)
  // The subjects (none: not checked).
  explicit TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexMatiere() const { return FIndexMatiere; }

 protected:
  ~TXiAlignementPrevisionnel_Base() override = default;

 private:
  // Not owned and possibly null; when set, it must outlive its use by this table.
  TXiMatiere* FMatieres;
  TIndexComparaison_* FIndexMatiere;
};

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
 public:
  TS_CLASSE(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)
  explicit TXiAlignementPrevisionnel(TXiMatiere* AMatieres)
      : TXiAlignementPrevisionnel_Base(AMatieres) {}

  // The colour value that means no colour.
  static constexpr TColor CouleurAucune() { return 0x1FFFFFFF; }

  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);

 protected:
  ~TXiAlignementPrevisionnel() override = default;
};

}  // namespace tessaron
