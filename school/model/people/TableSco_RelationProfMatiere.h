// The subjects of the teachers: one row per teacher and subject, one of a
// teacher's subjects marked as main. Neither the empty subject nor the empty
// teacher may be named.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

struct TypeRelationProfMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroMatiere = 0;
  bool MatierePrincipale = false;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeRelationProfMatiere,
                  (Ident, NumeroProf, NumeroMatiere, MatierePrincipale, CreationManuelle))

class TXiRelationProfMatiere_Base : public TXiSco<TypeRelationProfMatiere> {
 public:
  TS_CLASSE(TXiRelationProfMatiere_Base, TXiSco<TypeRelationProfMatiere>)
  TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

 protected:
  ~TXiRelationProfMatiere_Base() override = default;

  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison_* FIndexProf;
  TIndexComparaison_* FIndexMatiereProf;
};

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
 public:
  TS_CLASSE(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)
  using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

  std::vector<uint32_t> ListerParMatiere(uint32_t ANumeroMatiere);
  // The main subject first, then by subject.
  std::vector<uint32_t> ListerParProf(uint32_t ANumeroProf);
  // 0 when none.
  uint32_t ChercherRelation(uint32_t ANumeroProf, uint32_t ANumeroMatiere);

 protected:
  ~TXiRelationProfMatiere() override = default;
};

}  // namespace tessaron
