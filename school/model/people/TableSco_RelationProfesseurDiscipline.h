// The teacher-discipline relations: the hours that each discipline
// contributes to a teacher's service, and from them the teacher's main
// discipline. The teachers table is reached generically: its empty row is
// forbidden, and a teacher's recruitment discipline is read from the field
// "NumeroDisciplineRecrut" of his row.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeRelationProfesseurDiscipline {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroDiscipline = 0;  // (NumeroProfesseur, NumeroDiscipline) unique
  TypeDuree ApportHoraire;
};
TS_DECRIRE_RECORD(TypeRelationProfesseurDiscipline,
                  (Ident, NumeroProfesseur, NumeroDiscipline, ApportHoraire))

class TXiRelationProfesseurDiscipline_Base : public TXiSco<TypeRelationProfesseurDiscipline> {
 public:
  TS_CLASSE(TXiRelationProfesseurDiscipline_Base, TXiSco<TypeRelationProfesseurDiscipline>)
  TXiRelationProfesseurDiscipline_Base(TXiDiscipline* ADisciplines, TypeCibleAvecVide AProfesseurs);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  TIndexComparaison_* IndexProfesseurDiscipline() const { return FIndexProfesseurDiscipline; }
  TIndexComparaison_* IndexDisciplineProfesseur() const { return FIndexDisciplineProfesseur; }
  // A teacher's relations by decreasing contribution.
  TIndexComparaison_* IndexProfesseurApport() const { return FIndexProfesseurApport; }
  TXiClientServeur_* Professeurs() const { return FProfesseurs.Table; }

 protected:
  ~TXiRelationProfesseurDiscipline_Base() override = default;

 private:
  TXiDiscipline* FDisciplines;
  TypeCibleAvecVide FProfesseurs;
  TIndexComparaison_* FIndexProfesseurDiscipline;
  TIndexComparaison_* FIndexDisciplineProfesseur;
  TIndexComparaison_* FIndexProfesseurApport;
};

class TXiRelationProfesseurDiscipline : public TXiRelationProfesseurDiscipline_Base {
 public:
  TS_CLASSE(TXiRelationProfesseurDiscipline, TXiRelationProfesseurDiscipline_Base)
  TXiRelationProfesseurDiscipline(TXiDiscipline* ADisciplines, TypeCibleAvecVide AProfesseurs)
      : TXiRelationProfesseurDiscipline_Base(ADisciplines, std::move(AProfesseurs)) {}

  // 0 when none.
  uint32_t ChercherRelation(uint32_t AProfesseur, uint32_t ADiscipline);
  // By decreasing contribution, equal ones by relation number.
  std::vector<uint32_t> ListerRelationsDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerDisciplinesDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerProfesseursDeDiscipline(uint32_t ADiscipline);
  // The disciplines of ListerRelationsDeProfesseur, in its order.
  std::vector<uint32_t> ListerDisciplinesDeProfesseurParApport(uint32_t AProfesseur);
  // The zero duration without relation.
  TypeDuree GetApportHoraire(uint32_t AProfesseur, uint32_t ADiscipline);
  std::vector<TypeDuree> ListerApportsHoraires(uint32_t AProfesseur);
  // The sum of ListerApportsHoraires, from zero in list order: through the
  // durations tool when one is registered, by the same rule otherwise.
  TypeDuree SommeApportsHoraires(uint32_t AProfesseur);
  // The recruitment discipline when the teacher has several disciplines
  // and it is one of them, else the discipline of greatest contribution; 0
  // without discipline.
  uint32_t GetDisciplinePrincipale(uint32_t AProfesseur);

 protected:
  ~TXiRelationProfesseurDiscipline() override = default;

 private:
  uint32_t GetDisciplineRecrutement(uint32_t AProfesseur) const;
};

}  // namespace tessaron
