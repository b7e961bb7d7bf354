// The subjects of the national pupil database in each pupil copy's list,
// by rank, with the way each is taken. The pupil copy and the subject copy
// are required.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"

namespace tessaron {

struct TypeRelationMatiereEleveGEP {
  uint32_t Ident = 0;
  uint32_t Rang = 0;  // in the pupil copy's list
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroMatiereGEP = 0;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
};
TS_DECRIRE_RECORD(TypeRelationMatiereEleveGEP,
                  (Ident, Rang, NumeroEleveGEP, NumeroMatiereGEP, ModaliteDElection))

class TXiRelationMatiereEleveGEP_Base : public TXiSco<TypeRelationMatiereEleveGEP> {
 public:
  TS_CLASSE(TXiRelationMatiereEleveGEP_Base, TXiSco<TypeRelationMatiereEleveGEP>)
  // The references' targets (none: not checked).
  TXiRelationMatiereEleveGEP_Base(TXiClientServeur_* AElevesGEP, TXiClientServeur_* AMatieresGEP);
  void DeclarerReferencements() override;

  // First index: (NumeroEleveGEP, Rang, NumeroMatiereGEP) unique.
  TIndexComparaison_* IndexEleveRangMatiere() const { return FIndexEleveRangMatiere; }
  // Second index: NumeroMatiereGEP.
  TIndexComparaison_* IndexMatiere() const { return FIndexMatiere; }

 protected:
  ~TXiRelationMatiereEleveGEP_Base() override = default;

  TXiClientServeur_* FElevesGEP;
  TXiClientServeur_* FMatieresGEP;
  TIndexComparaison_* FIndexEleveRangMatiere;
  TIndexComparaison_* FIndexMatiere;
};

class TXiRelationMatiereEleveGEP : public TXiRelationMatiereEleveGEP_Base {
 public:
  TS_CLASSE(TXiRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP_Base)
  explicit TXiRelationMatiereEleveGEP(TXiClientServeur_* AElevesGEP = nullptr,
                                      TXiClientServeur_* AMatieresGEP = nullptr);

  // 0 when none.
  uint32_t TrouverRelation(uint32_t AEleveGEP, uint32_t ARang, uint32_t AMatiereGEP);
  // In rank order.
  TCardinalDynArray ListerParEleveGEP(uint32_t AEleveGEP);
  TCardinalDynArray ListerParMatiereGEP(uint32_t AMatiereGEP);
  // The subject copies of the pupil copy, in rank order.
  TCardinalDynArray ListerMatieresGEPDEleveGEP(uint32_t AEleveGEP);

 protected:
  ~TXiRelationMatiereEleveGEP() override = default;
};

}  // namespace tessaron
