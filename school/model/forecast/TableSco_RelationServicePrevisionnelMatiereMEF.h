// The subject-MEF relations (the prescribed hours of a subject for a MEF)
// that each forecast service covers, one row per (service, relation); and
// the choice of the service of a forecast class that is to cover a relation.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

struct TypeRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroServicePrev = 0;
  uint32_t NumeroRelationMatiereMEF = 0;
};
TS_DECRIRE_RECORD(TypeRelationServicePrevisionnelMatiereMEF,
                  (Ident, NumeroServicePrev, NumeroRelationMatiereMEF))

class TXiRelationServicePrevisionnelMatiereMEF_Base
    : public TXiSco<TypeRelationServicePrevisionnelMatiereMEF> {
 public:
  TS_CLASSE(TXiRelationServicePrevisionnelMatiereMEF_Base,
            TXiSco<TypeRelationServicePrevisionnelMatiereMEF>)
  // The references' targets (none: not checked).
  TXiRelationServicePrevisionnelMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                                TXiServicePrevisionnel* AServices);
  void DeclarerReferencements() override;

  // (NumeroServicePrev, NumeroRelationMatiereMEF), unique.
  TIndexComparaison_* IndexServiceRelation() const { return FIndexServiceRelation; }
  TIndexComparaison_* IndexRelationService() const { return FIndexRelationService; }
  TXiRelationMatiereMEF* RelationsMatiereMEF() const { return FRelationsMatiereMEF; }
  TXiServicePrevisionnel* Services() const { return FServices; }

 protected:
  ~TXiRelationServicePrevisionnelMatiereMEF_Base() override = default;

 private:
  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiServicePrevisionnel* FServices;
  TIndexComparaison_* FIndexServiceRelation;
  TIndexComparaison_* FIndexRelationService;
};

class TXiRelationServicePrevisionnelMatiereMEF
    : public TXiRelationServicePrevisionnelMatiereMEF_Base {
 public:
  TS_CLASSE(TXiRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF_Base)
  TXiRelationServicePrevisionnelMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                           TXiServicePrevisionnel* AServices)
      : TXiRelationServicePrevisionnelMatiereMEF_Base(ARelationsMatiereMEF, AServices) {}

  // Rows of this table.
  std::vector<uint32_t> ListerParService(uint32_t AServicePrev);
  // The rows' NumeroRelationMatiereMEF.
  std::vector<uint32_t> ListerRelationsMatiereMEF(uint32_t AServicePrev);
  // The rows' NumeroServicePrev.
  std::vector<uint32_t> ListerServices(uint32_t ARelationMatiereMEF);
  // 0 when none.
  uint32_t ChercherRelation(uint32_t AServicePrev, uint32_t ARelationMatiereMEF);
  // The MEF of the service's existing subject-MEF relations, increasing,
  // without repeats.
  std::vector<uint32_t> EnsembleMEF(uint32_t AServicePrev);
  // The service is a father and not a regroupement, and has the relation's
  // subject, discipline, weighting and three durations.
  bool Correspond(uint32_t AServicePrev, uint32_t ARelationMatiereMEF);
  // The services of ListerServices for which Correspond holds.
  std::vector<uint32_t> ListerServicesCorrespondants(uint32_t ARelationMatiereMEF);
  // The three durations are pairwise equal.
  bool MemesDurees(uint32_t ARelationMatiereMEF, uint32_t AServicePrev);
  // The service is a root and has the relation's subject, election mode,
  // weighting, discipline and durations.
  bool CorrespondStrictement(uint32_t AServicePrev, uint32_t ARelationMatiereMEF);
  bool EstRacine(uint32_t AServicePrev) const;
  // Among the class's services that correspond strictly to the relation:
  // the first already linked to its mother relation, else the first whose
  // MEF lack the relation's MEF; 0 when none.
  uint32_t ChoisirServicePourClassePrev(uint32_t AClassePrev, uint32_t ARelationMatiereMEF);

 protected:
  ~TXiRelationServicePrevisionnelMatiereMEF() override = default;
};

}  // namespace tessaron
