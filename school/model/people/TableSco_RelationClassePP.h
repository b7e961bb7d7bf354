// The head teachers of the classes: one row says that a teacher is a head
// teacher of a class. Neither the empty class nor the empty teacher may be
// named; the teacher not yet designated may.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

struct TypeRelationClassePP {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeRelationClassePP, (Ident, NumeroClasse, NumeroProfesseur))

class TXiRelationClassePP_Base : public TXiSco<TypeRelationClassePP> {
 public:
  TS_CLASSE(TXiRelationClassePP_Base, TXiSco<TypeRelationClassePP>)
  TXiRelationClassePP_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  // The empty class and the empty teacher, as the tables hold them now.
  void DeclarerValeursInterdites() override;

 protected:
  ~TXiRelationClassePP_Base() override = default;

  TXiClasse* FClasses;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison_* FIndexClasseProfesseur;
  TIndexComparaison_* FIndexProfesseurClasse;
};

class TXiRelationClassePP : public TXiRelationClassePP_Base {
 public:
  TS_CLASSE(TXiRelationClassePP, TXiRelationClassePP_Base)
  using TXiRelationClassePP_Base::TXiRelationClassePP_Base;

  // The row of the pair; 0 when none.
  uint32_t ChercherRelationClassePP(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur);
  bool EstProfesseurPrincipal(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse);
  // Rows.
  std::vector<uint32_t> ListerRelationsDeClasse(uint32_t ANumeroClasse);
  std::vector<uint32_t> ListerRelationsDeProfesseur(uint32_t ANumeroProfesseur);
  // The head teachers of the class; the classes of the head teacher.
  std::vector<uint32_t> ListerProfesseursPrincipaux(uint32_t ANumeroClasse);
  std::vector<uint32_t> ListerClassesDeProfesseurPrincipal(uint32_t ANumeroProfesseur);

 protected:
  ~TXiRelationClassePP() override = default;
};

}  // namespace tessaron
