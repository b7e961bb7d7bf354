// The class-subject relations: the weight of a subject in a class. The
// classes table is reached generically; its empty row, and the empty
// subject, are forbidden.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

struct TypeRelationClasseMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroMatiere = 0;  // (NumeroClasse, NumeroMatiere) unique
  int32_t Poids = 0;
};
TS_DECRIRE_RECORD(TypeRelationClasseMatiere, (Ident, NumeroClasse, NumeroMatiere, Poids))

class TXiRelationClasseMatiere_Base : public TXiSco<TypeRelationClasseMatiere> {
 public:
  TS_CLASSE(TXiRelationClasseMatiere_Base, TXiSco<TypeRelationClasseMatiere>)
  TXiRelationClasseMatiere_Base(TypeCibleAvecVide AClasses, TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t AClasse, uint32_t AMatiere);
  uint32_t GetRelation(uint32_t AClasse, uint32_t AMatiere) {
    return ChercherRelation(AClasse, AMatiere);
  }
  std::vector<uint32_t> ListerRelationsDeClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerRelationsDeMatiere(uint32_t AMatiere);

 protected:
  ~TXiRelationClasseMatiere_Base() override = default;

 private:
  TypeCibleAvecVide FClasses;
  TXiMatiere* FMatieres;
  TIndexComparaison_* FIndexClasseMatiere;
  TIndexComparaison_* FIndexMatiereClasse;
};

class TXiRelationClasseMatiere : public TXiRelationClasseMatiere_Base {
 public:
  TS_CLASSE(TXiRelationClasseMatiere, TXiRelationClasseMatiere_Base)
  using TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base;

  // Weight 1.
  void ValeursParDefaut(TypeRelationClasseMatiere& AEnregistrement) override;

 protected:
  ~TXiRelationClasseMatiere() override = default;
};

}  // namespace tessaron
