// The substitute relations: a normal course replaced, over some weeks, by a
// substitute course (of status EnseignementRemplacement). Index 1
// (NumeroCoursNormal, NumeroCoursSubstitut, unique) gives a normal course's
// relations, index 2 (NumeroCoursSubstitut, NumeroCoursNormal) a
// substitute's. An operation "on D" takes the relations whose weeks meet the
// week set D. None fails on an absent row unless said.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TXiCours;

struct TypeRelationCoursSubstitut {
  uint32_t Ident = 0;
  uint32_t NumeroCoursNormal = 0;
  uint32_t NumeroCoursSubstitut = 0;
  TypeDomaine Domaine;
};
TS_DECRIRE_RECORD(TypeRelationCoursSubstitut,
                  (Ident, NumeroCoursNormal, NumeroCoursSubstitut, Domaine))

class TXiRelationCoursSubstitut_Base : public TXiSco<TypeRelationCoursSubstitut> {
 public:
  TS_CLASSE(TXiRelationCoursSubstitut_Base, TXiSco<TypeRelationCoursSubstitut>)
  explicit TXiRelationCoursSubstitut_Base(TXiCours* ACours);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexNormal() const { return FIndexNormal; }
  TIndexComparaison_* IndexSubstitut() const { return FIndexSubstitut; }
  TXiCours* Cours() const { return FCours; }

 protected:
  ~TXiRelationCoursSubstitut_Base() override = default;

 private:
  TXiCours* FCours;
  TIndexComparaison_* FIndexNormal;
  TIndexComparaison_* FIndexSubstitut;
};

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
 public:
  TS_CLASSE(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base)
  using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

  // 0 when none.
  uint32_t ChercherRelationSubstitut(uint32_t ANormal, uint32_t ASubstitut);
  std::vector<uint32_t> ListerRelationsDuCoursNormal(uint32_t ANormal);
  std::vector<uint32_t> ListerRelationsDuCoursSubstitut(uint32_t ASubstitut);
  // In index order.
  std::vector<uint32_t> SubstitutsDuCours(uint32_t ANormal);
  std::vector<uint32_t> CoursNormauxDuSubstitut(uint32_t ASubstitut);
  // The normal course of the substitute's first relation, 0 when none.
  uint32_t CoursNormalDuSubstitut(uint32_t ASubstitut);
  std::vector<uint32_t> ListerRelationsDuCoursNormalSurDomaine(uint32_t ANormal,
                                                               const TypeDomaine& ADomaine);
  std::vector<uint32_t> SubstitutsDuCoursSurDomaine(uint32_t ANormal, const TypeDomaine& ADomaine);
  // The union of the weeks of the substitute's relations.
  TypeDomaine DomaineDuSubstitut(uint32_t ASubstitut);
  // Empty when absent.
  TypeDomaine GetDomaineRelationSubstitut(uint32_t ARelation) const;
  TypeDomaine DomaineSubstitution(uint32_t ANormal, uint32_t ASubstitut);
  // Every substitute of the table, in increasing number, once each.
  std::vector<uint32_t> TousLesSubstituts();
  // A substitute course that replaces nothing. Raises
  // EExceptionArticleInexistant when the course is absent.
  bool EstSubstitutOrphelin(uint32_t ACours);
  // A normal course replaced in AWeek by a historical course.
  bool EstRemplaceParHistoriqueEnSemaine(uint32_t ACours, int32_t ASemaine);

 protected:
  ~TXiRelationCoursSubstitut() override = default;
};

}  // namespace tessaron
