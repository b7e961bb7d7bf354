// The groups of the national pupil database that each pupil copy belongs
// to: one link per (pupil copy, group copy) pair, both required.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationGroupeEleveGEP {
  uint32_t Ident = 0;
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroGroupeGEP = 0;
};
TS_DECRIRE_RECORD(TypeRelationGroupeEleveGEP, (Ident, NumeroEleveGEP, NumeroGroupeGEP))

class TXiRelationGroupeEleveGEP_Base : public TXiSco<TypeRelationGroupeEleveGEP> {
 public:
  TS_CLASSE(TXiRelationGroupeEleveGEP_Base, TXiSco<TypeRelationGroupeEleveGEP>)
  // The references' targets (none: not checked).
  TXiRelationGroupeEleveGEP_Base(TXiClientServeur_* AElevesGEP, TXiClientServeur_* AGroupesGEP);
  void DeclarerReferencements() override;

  // First index: (NumeroEleveGEP, NumeroGroupeGEP) unique.
  TIndexComparaison_* IndexEleveGroupe() const { return FIndexEleveGroupe; }
  // Second index: (NumeroGroupeGEP, NumeroEleveGEP).
  TIndexComparaison_* IndexGroupeEleve() const { return FIndexGroupeEleve; }

 protected:
  ~TXiRelationGroupeEleveGEP_Base() override = default;

  TXiClientServeur_* FElevesGEP;
  TXiClientServeur_* FGroupesGEP;
  TIndexComparaison_* FIndexEleveGroupe;
  TIndexComparaison_* FIndexGroupeEleve;
};

class TXiRelationGroupeEleveGEP : public TXiRelationGroupeEleveGEP_Base {
 public:
  TS_CLASSE(TXiRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP_Base)
  explicit TXiRelationGroupeEleveGEP(TXiClientServeur_* AElevesGEP = nullptr,
                                     TXiClientServeur_* AGroupesGEP = nullptr);

  TCardinalDynArray ListerParEleveGEP(uint32_t AEleveGEP);
  TCardinalDynArray ListerParGroupeGEP(uint32_t AGroupeGEP);
  // The pupil copies of the group copy, in pupil copy order.
  TCardinalDynArray ListerElevesGEPDeGroupe(uint32_t AGroupeGEP);

 protected:
  ~TXiRelationGroupeEleveGEP() override = default;
};

}  // namespace tessaron
