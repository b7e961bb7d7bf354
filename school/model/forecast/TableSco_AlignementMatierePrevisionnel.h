// The subjects of each forecast alignment, one row per (subject, alignment);
// a service joins an alignment through one of these rows. The empty subject
// is refused.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

// Holds a link row between a subject and an alignment, and the table class that indexes it both
// ways. The base class keeps the target tables and the indexes and makes the declarations; the
// derived class adds the searches, which reach the indexes through the base's accessors.
struct TypeAlignementMatierePrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroAlignementPrev = 0;
};
// The indexes and references name these fields by string, so a renamed field must be changed there
// too.
TS_DECRIRE_RECORD(TypeAlignementMatierePrevisionnel, (Ident, NumeroMatiere, NumeroAlignementPrev))

class TXiAlignementMatierePrevisionnel_Base : public TXiSco<TypeAlignementMatierePrevisionnel> {
 public:
  TS_CLASSE(TXiAlignementMatierePrevisionnel_Base, TXiSco<TypeAlignementMatierePrevisionnel>)
  // The references' targets (none: not checked).
  TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements,
                                        TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // (NumeroMatiere, NumeroAlignementPrev), unique.
  TIndexComparaison_* IndexMatiereAlignement() const { return FIndexMatiereAlignement; }
  // The same pair led by the alignment, for listing an alignment's subjects; it is not unique
  // itself, since the other index already enforces that.
  TIndexComparaison_* IndexAlignementMatiere() const { return FIndexAlignementMatiere; }

 protected:
  ~TXiAlignementMatierePrevisionnel_Base() override = default;

 private:
  // Either target may be null. The table does not delete them, and they must stay alive as long as
  // it uses them.
  TXiAlignementPrevisionnel* FAlignements;
  TXiMatiere* FMatieres;
  TIndexComparaison_* FIndexMatiereAlignement;
  TIndexComparaison_* FIndexAlignementMatiere;
};

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
 public:
  TS_CLASSE(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)
  TXiAlignementMatierePrevisionnel(TXiAlignementPrevisionnel* AAlignements, TXiMatiere* AMatieres)
      : TXiAlignementMatierePrevisionnel_Base(AAlignements, AMatieres) {}

  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerParAlignement(uint32_t AAlignement);
  // 0 when none.
  uint32_t Chercher(uint32_t AMatiere, uint32_t AAlignement);

 protected:
  ~TXiAlignementMatierePrevisionnel() override = default;
};

}  // namespace tessaron
