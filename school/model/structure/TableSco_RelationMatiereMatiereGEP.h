// The links of the base's subjects with the national subjects: a subject
// may have one national subject per establishment, and a national subject
// several subjects of the base. A link keeps the national subject's code
// and registration number; NumeroMatiereGEP is 0 once it is no longer
// there.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"

namespace tessaron {

struct TypeRelationMatiereMatiereGEP {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;  // (NumeroMatiere, NumeroMatiereGEP) unique
  uint32_t NumeroMatiereGEP = 0;
  UString CodeMatiereGEP;
  UString MatriculeMatiereGEP;
};
TS_DECRIRE_RECORD(TypeRelationMatiereMatiereGEP,
                  (Ident, NumeroMatiere, NumeroMatiereGEP, CodeMatiereGEP, MatriculeMatiereGEP))

class TXiRelationMatiereMatiereGEP_Base : public TXiSco<TypeRelationMatiereMatiereGEP> {
 public:
  TS_CLASSE(TXiRelationMatiereMatiereGEP_Base, TXiSco<TypeRelationMatiereMatiereGEP>)
  // The references' targets, read by the searches (none: not checked, and
  // nothing found).
  TXiRelationMatiereMatiereGEP_Base(TXiMatiere* AMatieres, TXiMatiereGEP* AMatieresGEP);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexMatiereMatiereGEP() const { return FIndexMatiereMatiereGEP; }
  TIndexComparaison_* IndexMatiereGEPMatiere() const { return FIndexMatiereGEPMatiere; }

 protected:
  ~TXiRelationMatiereMatiereGEP_Base() override = default;
  TXiMatiere* Matieres() const { return FMatieres; }
  TXiMatiereGEP* MatieresGEP() const { return FMatieresGEP; }

 private:
  TXiMatiere* FMatieres;
  TXiMatiereGEP* FMatieresGEP;
  TIndexComparaison_* FIndexMatiereMatiereGEP;
  TIndexComparaison_* FIndexMatiereGEPMatiere;
};

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
 public:
  TS_CLASSE(TXiRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP_Base)
  using TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base;

  // 0 when none.
  uint32_t GetNumeroRelation(uint32_t AMatiere, uint32_t AMatiereGEP);
  TCardinalDynArray ListerParMatiere(uint32_t AMatiere);
  TCardinalDynArray ListerParMatiereGEP(uint32_t AMatiereGEP);
  // The national subjects of a subject's links (0 for one no longer there).
  TCardinalDynArray ListerMatieresGEP(uint32_t AMatiere);
  // The first national subject of the subject that belongs to
  // AEtablissement; 0 when none.
  uint32_t GetMatiereGEPDansEtablissement(uint32_t AMatiere, uint32_t AEtablissement);
  // The link of the subject with that national subject; 0 when none.
  uint32_t GetRelationDansEtablissement(uint32_t AMatiere, uint32_t AEtablissement);
  // The subject linked to the national subject that corresponds best: the
  // first whose trimmed code and label equal its own (exactly), else the
  // last of equal code, else the first linked; 0 when none.
  uint32_t GetMatiereDeMatiereGEP(uint32_t AMatiereGEP);

 protected:
  ~TXiRelationMatiereMatiereGEP() override = default;
};

}  // namespace tessaron
