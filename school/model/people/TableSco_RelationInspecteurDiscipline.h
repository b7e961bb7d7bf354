// The inspector-discipline relations: the disciplines that each inspector
// inspects.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/structure/TableSco_Discipline.h"

namespace tessaron {

// Declares the row that links an inspector to a discipline, and the table classes that hold such
// rows. The base class carries the indexes, the reference declarations and the two listings; the
// final class only inherits them with the constructor.
struct TypeRelationInspecteurDiscipline {
  uint32_t Ident = 0;
  uint32_t NumeroInspecteur = 0;
  uint32_t NumeroDiscipline = 0;  // (NumeroInspecteur, NumeroDiscipline) unique
};
TS_DECRIRE_RECORD(TypeRelationInspecteurDiscipline, (Ident, NumeroInspecteur, NumeroDiscipline))

class TXiRelationInspecteurDiscipline_Base : public TXiSco<TypeRelationInspecteurDiscipline> {
 public:
  TS_CLASSE(TXiRelationInspecteurDiscipline_Base, TXiSco<TypeRelationInspecteurDiscipline>)
  TXiRelationInspecteurDiscipline_Base(TXiDiscipline* ADisciplines,
                                       TXiInspecteurPedagogique* AInspecteurs);
  void DeclarerReferencements() override;

  // Gives the numbers of the relation rows, not of the disciplines; the row has to be read to get
  // NumeroDiscipline.
  std::vector<uint32_t> ListerRelationsDInspecteur(uint32_t AInspecteur);
  std::vector<uint32_t> ListerRelationsDeDiscipline(uint32_t ADiscipline);

 protected:
  ~TXiRelationInspecteurDiscipline_Base() override = default;

 private:
  // Either table may be null, and its reference is then not declared. The destructor releases
  // neither.
  TXiDiscipline* FDisciplines;
  TXiInspecteurPedagogique* FInspecteurs;
  TIndexComparaison_* FIndexInspecteurDiscipline;
  TIndexComparaison_* FIndexDisciplineInspecteur;
};

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
 public:
  TS_CLASSE(TXiRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline_Base)
  using TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base;

 protected:
  ~TXiRelationInspecteurDiscipline() override = default;
};

}  // namespace tessaron
