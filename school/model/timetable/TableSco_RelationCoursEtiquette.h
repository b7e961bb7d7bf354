// The course-label relations: one label on one course in one week (1 to
// 52). Index 1 (NumeroCours, NumeroEtiquetteCours, Semaine) and index 2
// (NumeroEtiquetteCours, NumeroCours, Semaine) are not unique; index 3
// (NumeroCours, Semaine) is: a course carries at most one label in a week,
// and its entry is "the relation of the course in that week".
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/Domaine.h"
#include "valeurs/VecteurSemaine.h"

namespace tessaron {

class TXiCours;
class TXiEtiquetteCours;

struct TypeRelationCoursEtiquette {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  uint32_t NumeroEtiquetteCours = 0;
  uint32_t Semaine = 0;
};
TS_DECRIRE_RECORD(TypeRelationCoursEtiquette, (Ident, NumeroCours, NumeroEtiquetteCours, Semaine))

class TXiRelationCoursEtiquette_Base : public TXiSco<TypeRelationCoursEtiquette> {
 public:
  TS_CLASSE(TXiRelationCoursEtiquette_Base, TXiSco<TypeRelationCoursEtiquette>)
  TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexCoursEtiquette() const { return FIndex[0]; }
  TIndexComparaison_* IndexEtiquetteCours() const { return FIndex[1]; }
  TIndexComparaison_* IndexCoursSemaine() const { return FIndex[2]; }

 protected:
  ~TXiRelationCoursEtiquette_Base() override = default;

 private:
  TXiCours* FCours;
  TXiEtiquetteCours* FEtiquettes;
  TIndexComparaison_* FIndex[3];
};

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
 public:
  TS_CLASSE(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base)
  using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;

  // 0 when none.
  uint32_t RelationDuCoursEnSemaine(uint32_t ACours, int32_t ASemaine);
  uint32_t EtiquetteDuCoursEnSemaine(uint32_t ACours, int32_t ASemaine);
  uint32_t GetNumeroEtiquette(uint32_t ARelation) const;
  // In week order.
  std::vector<uint32_t> ListerEtiquetagesDuCours(uint32_t ACours);
  std::vector<uint32_t> ListerEtiquetagesDEtiquette(uint32_t AEtiquette);
  // The course's relations whose week belongs to ADomaine, in the order of
  // index 1.
  std::vector<uint32_t> ListerEtiquetagesDuCoursSurDomaine(uint32_t ACours,
                                                           const TypeDomaine& ADomaine);
  // Each week of ADomaine with a relation of the course gets its label; the
  // other weeks keep their values.
  void EtiquettesDuCoursParSemaine(TVecteurSemaineCardinal& AEtiquettes, uint32_t ACours,
                                   const TypeDomaine& ADomaine);
  // Every week of a non-empty ADomaine carries the same label (given in
  // AEtiquette, 0 otherwise).
  bool EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                 uint32_t& AEtiquette);

 protected:
  ~TXiRelationCoursEtiquette() override = default;
};

}  // namespace tessaron
