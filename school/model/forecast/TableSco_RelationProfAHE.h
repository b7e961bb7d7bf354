// The AHE hours of the teachers: one row per teacher and AHE entry, with
// the hours of that entry; an entry may serve any number of teachers. The
// empty teacher may not be named.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/people/TableSco_Professeur.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeRelationProfAHE {
  uint32_t Ident = 0;
  uint32_t NumeroAHE = 0;
  uint32_t NumeroProfesseur = 0;
  TypeDuree DureeAHE;
};
TS_DECRIRE_RECORD(TypeRelationProfAHE, (Ident, NumeroAHE, NumeroProfesseur, DureeAHE))

class TXiRelationProfAHE_Base : public TXiSco<TypeRelationProfAHE> {
 public:
  TS_CLASSE(TXiRelationProfAHE_Base, TXiSco<TypeRelationProfAHE>)
  TXiRelationProfAHE_Base(TXiAHE* AAHE, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

 protected:
  ~TXiRelationProfAHE_Base() override = default;

  TXiAHE* FAHE;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison_* FIndexProfesseurAHE;
  TIndexComparaison_* FIndexAHE;
};

class TXiRelationProfAHE : public TXiRelationProfAHE_Base {
 public:
  TS_CLASSE(TXiRelationProfAHE, TXiRelationProfAHE_Base)
  using TXiRelationProfAHE_Base::TXiRelationProfAHE_Base;

  std::vector<uint32_t> ListerParAHE(uint32_t ANumeroAHE);
  std::vector<uint32_t> ListerParProfesseur(uint32_t ANumeroProfesseur);
  // The sum of the teacher's hours over the entries of that kind; a row
  // whose entry is absent counts for nothing.
  TypeDuree DureeAHEDeGenre(uint32_t ANumeroProfesseur, TypeGenreAHE AGenre);
  TypeDuree DureeAHEEtablissement(uint32_t ANumeroProfesseur) {
    return DureeAHEDeGenre(ANumeroProfesseur, Etablissement);
  }
  TypeDuree DureeAHEAcademie(uint32_t ANumeroProfesseur) {
    return DureeAHEDeGenre(ANumeroProfesseur, Academie);
  }

 protected:
  ~TXiRelationProfAHE() override = default;
};

}  // namespace tessaron
