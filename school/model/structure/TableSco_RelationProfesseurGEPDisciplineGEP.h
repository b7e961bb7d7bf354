// The national disciplines of the staging staff, with the weekly duration
// that each person brings in each. The record has no Ident: the table has
// no Ident index and finds its rows by their (person, discipline) pair.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeRelationProfesseurGEPDisciplineGEP {
  uint32_t NumeroProfesseurGEP = 0;  // (NumeroProfesseurGEP, NumeroDisciplineGEP) unique
  uint32_t NumeroDisciplineGEP = 0;
  TypeDuree ApportHoraire;
};
TS_DECRIRE_RECORD(TypeRelationProfesseurGEPDisciplineGEP,
                  (NumeroProfesseurGEP, NumeroDisciplineGEP, ApportHoraire))

class TXiRelationProfesseurGEPDisciplineGEP_Base
    : public TXiSco<TypeRelationProfesseurGEPDisciplineGEP> {
 public:
  TS_CLASSE(TXiRelationProfesseurGEPDisciplineGEP_Base,
            TXiSco<TypeRelationProfesseurGEPDisciplineGEP>)
  // The references' targets (none: not checked).
  TXiRelationProfesseurGEPDisciplineGEP_Base(TXiClientServeur_* ADisciplinesGEP,
                                             TXiClientServeur_* AProfesseursGEP);
  void DeclarerReferencements() override;
  int32_t GenreIndexIdent() const override { return 0; }

  TIndexComparaison_* IndexProfesseurDiscipline() const { return FIndexProfesseurDiscipline; }
  TIndexComparaison_* IndexDisciplineProfesseur() const { return FIndexDisciplineProfesseur; }
  // A person's rows, the largest duration first.
  TIndexComparaison_* IndexProfesseurApport() const { return FIndexProfesseurApport; }

 protected:
  ~TXiRelationProfesseurGEPDisciplineGEP_Base() override = default;

 private:
  TXiClientServeur_* FDisciplinesGEP;
  TXiClientServeur_* FProfesseursGEP;
  TIndexComparaison_* FIndexProfesseurDiscipline;
  TIndexComparaison_* FIndexDisciplineProfesseur;
  TIndexComparaison_* FIndexProfesseurApport;
};

class TXiRelationProfesseurGEPDisciplineGEP : public TXiRelationProfesseurGEPDisciplineGEP_Base {
 public:
  TS_CLASSE(TXiRelationProfesseurGEPDisciplineGEP, TXiRelationProfesseurGEPDisciplineGEP_Base)
  using TXiRelationProfesseurGEPDisciplineGEP_Base::TXiRelationProfesseurGEPDisciplineGEP_Base;

  // 0 when none.
  uint32_t GetNumeroRelation(uint32_t AProfesseurGEP, uint32_t ADisciplineGEP);
  TCardinalDynArray ListerParDiscipline(uint32_t ADisciplineGEP);
  // The largest ApportHoraire first.
  TCardinalDynArray ListerParProfesseurGEP(uint32_t AProfesseurGEP);

 protected:
  ~TXiRelationProfesseurGEPDisciplineGEP() override = default;
};

}  // namespace tessaron
