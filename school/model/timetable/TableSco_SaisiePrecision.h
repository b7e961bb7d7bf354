// The course entry precisions: for each precision group of a course-resource
// relation, its weeks, the form of the precision, an imposed partition (0
// for none) or a predefined one, and the subject, alternation, weighting and
// group name that the group takes. One row per relation and group number.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/Type_FormePrecision.h"
#include "valeurs/Domaine.h"

namespace tessaron {

struct TypeSaisiePrecision {
  uint32_t Ident = 0;
  uint32_t NumeroRelationCoursRessource = 0;
  int32_t IndiceGroupePrecision = 0;
  TypeDomaine DomainePrecise;
  TypeFormePrecision FormePrecision = fpRessourcePrimaire;
  uint32_t NumeroPartitionImposee = 0;
  int32_t PartitionPredefinie = 0;
  uint32_t NumeroMatierePrecisee = 0;
  uint32_t NumeroAlternancePrecisee = 0;
  uint32_t NumeroPonderationPrecisee = 0;
  UString NomGroupePrecise;
};
TS_DECRIRE_RECORD(TypeSaisiePrecision,
                  (Ident, NumeroRelationCoursRessource, IndiceGroupePrecision, DomainePrecise,
                   FormePrecision, NumeroPartitionImposee, PartitionPredefinie,
                   NumeroMatierePrecisee, NumeroAlternancePrecisee, NumeroPonderationPrecisee,
                   NomGroupePrecise))

class TXiSaisiePrecision_Base : public TXiSco<TypeSaisiePrecision> {
 public:
  TS_CLASSE(TXiSaisiePrecision_Base, TXiSco<TypeSaisiePrecision>)
  // The partitions are reached generically.
  TXiSaisiePrecision_Base(TXiAlternance* AAlternances, TXiMatiere* AMatieres,
                          TXiClientServeur_* APartitions, TXiPonderation* APonderations,
                          TXiRelationCoursRessource* ARelations);
  void DeclarerReferencements() override;

 protected:
  ~TXiSaisiePrecision_Base() override = default;

  TXiAlternance* FAlternances;
  TXiMatiere* FMatieres;
  TXiClientServeur_* FPartitions;
  TXiPonderation* FPonderations;
  TXiRelationCoursRessource* FRelations;
  TIndexComparaison_* FIndexRelationGroupe;
  TIndexComparaison_* FIndexAlternance;
  TIndexComparaison_* FIndexMatiere;
  TIndexComparaison_* FIndexPartition;
  TIndexComparaison_* FIndexPonderation;
};

class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
 public:
  TS_CLASSE(TXiSaisiePrecision, TXiSaisiePrecision_Base)
  using TXiSaisiePrecision_Base::TXiSaisiePrecision_Base;

  // The empty subject, the empty alternation and the default weighting.
  void ValeursParDefaut(TypeSaisiePrecision& AEnregistrement) override;

  // 0 when none.
  uint32_t ChercherParRelationEtGroupe(uint32_t ANumeroRelationCoursRessource,
                                       int32_t AIndiceGroupePrecision);
  // By group number.
  std::vector<uint32_t> ListerParRelationCoursRessource(uint32_t ANumeroRelationCoursRessource);
  std::vector<uint32_t> ListerParAlternance(uint32_t ANumeroAlternance);
  std::vector<uint32_t> ListerParMatiere(uint32_t ANumeroMatiere);
  std::vector<uint32_t> ListerParPartition(uint32_t ANumeroPartition);
  std::vector<uint32_t> ListerParPonderation(uint32_t ANumeroPonderation);

 protected:
  ~TXiSaisiePrecision() override = default;
};

}  // namespace tessaron
