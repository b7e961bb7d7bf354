// The composition of the staging groups and divisions: one row says that a
// division takes part in a group (tgr_GroupeComposante) or in a division
// (tgr_ClassePartie). NumeroGroupe names a row of the table that the base
// gives the kind.
#pragma once

#include <cstdint>

#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_GenreRelationRessourceGEP.h"

namespace tessaron {

struct TypeRelationGroupeDivisionGEP {
  uint32_t Ident = 0;
  TypeGenreRelationRessourceGEP GenreRelationRessourceGEP = tgr_ClassePartie;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroDivision = 0;
};
TS_DECRIRE_RECORD(TypeRelationGroupeDivisionGEP,
                  (Ident, GenreRelationRessourceGEP, NumeroGroupe, NumeroDivision))

class TXiRelationGroupeDivisionGEP_Base : public TXiSco<TypeRelationGroupeDivisionGEP> {
 public:
  TS_CLASSE(TXiRelationGroupeDivisionGEP_Base, TXiSco<TypeRelationGroupeDivisionGEP>)
  // ADivisionsGEP: the target of NumeroDivision (none: not checked).
  // NumeroGroupe is checked against the base's tables of the kinds, which
  // AGroupesGEP is one of.
  TXiRelationGroupeDivisionGEP_Base(TXiClientServeur_* ADivisionsGEP,
                                    TXiClientServeur_* AGroupesGEP);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexGenreGroupeDivision() const { return FIndexGenreGroupeDivision; }
  TIndexComparaison_* IndexGenreDivisionGroupe() const { return FIndexGenreDivisionGroupe; }
  TIndexComparaison_* IndexDivision() const { return FIndexDivision; }

 protected:
  ~TXiRelationGroupeDivisionGEP_Base() override = default;

 private:
  TXiClientServeur_* FDivisionsGEP;
  TIndexComparaison_* FIndexGenreGroupeDivision;
  TIndexComparaison_* FIndexGenreDivisionGroupe;
  TIndexComparaison_* FIndexDivision;
};

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
 public:
  TS_CLASSE(TXiRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP_Base)
  using TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base;

  TCardinalDynArray ListerParDivision(uint32_t ADivision);
  // The rows whose NumeroGroupe is that row of that kind.
  TCardinalDynArray ListerParGroupe(uint32_t AGroupe, TypeGenreRelationRessourceGEP AGenre);
  TCardinalDynArray ListerParGroupeComposante(uint32_t AGroupe);
  // The divisions of a group.
  TypeEnsembleCardinal EnsembleDivisionsDuGroupe(uint32_t AGroupe);
  // The divisions that take part in division ADivision.
  TCardinalDynArray ListerDivisionsParClassePartie(uint32_t ADivision);
  // The division that ADivision first takes part in, 0 when none.
  uint32_t GetGroupeClassePartie(uint32_t ADivision);

 protected:
  ~TXiRelationGroupeDivisionGEP() override = default;
};

}  // namespace tessaron
