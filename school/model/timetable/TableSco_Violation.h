// The violations that the constraint engine keeps for the placed timetable:
// one row per identity (unique index 1, compared through the identity's
// canonical image), with the quantity by which the constraint is broken in
// each week. The school base keeps this table in its dictionary of tables by
// class, where the engine creates and drops it.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "school/model/timetable/Type_IdentiteViolation.h"
#include "school/model/timetable/Type_QuantiteViolation.h"
#include "valeurs/Domaine.h"

namespace tessaron {

struct TypeViolation {
  uint32_t Ident = 0;
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdo FQuantiteHebdo{};
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  // The half-board span of the half-board diagnostics, in places.
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
};
TS_DECRIRE_RECORD(TypeViolation, (Ident, FIdentite, FDomaineViole, FQuantiteHebdo,
                                  FNbComplicesHebdo, FDebutDP, FDureeDP))

class TXiViolation_Base : public TXiSco<TypeViolation> {
 public:
  TS_CLASSE(TXiViolation_Base, TXiSco<TypeViolation>)
  // The resource reference goes through the base's association of kinds to
  // tables; the resource tables give the protected rows that it forbids.
  TXiViolation_Base(TypeCibleAvecVide AClasses, TXiClientServeur_* AContraintesMatiere,
                    TypeCibleAvecVide AParties, TypeCibleAvecVide AProfesseurs,
                    TypeCibleAvecVide ASalles);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  TIndexComparaison_* IndexIdentite() const { return FIndex[0]; }
  TIndexComparaison_* IndexRessource() const { return FIndex[1]; }
  TIndexComparaison_* IndexDiagnostic() const { return FIndex[2]; }
  TIndexComparaison_* IndexContrainteMatiere() const { return FIndex[3]; }

  // The row of the identity, 0 when none.
  uint32_t ChercherViolation(const TypeIdentiteViolation& AIdentite);
  // In index order.
  std::vector<uint32_t> ListerViolationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerViolationsDeContrainteMatiere(uint32_t AContrainte);

 protected:
  ~TXiViolation_Base() override = default;

 private:
  TypeCibleAvecVide FClasses;
  TXiClientServeur_* FContraintesMatiere;
  TypeCibleAvecVide FParties;
  TypeCibleAvecVide FProfesseurs;
  TypeCibleAvecVide FSalles;
  TIndexComparaison_* FIndex[4];
};

class TXiViolation : public TXiViolation_Base {
 public:
  TS_CLASSE(TXiViolation, TXiViolation_Base)
  using TXiViolation_Base::TXiViolation_Base;

 protected:
  ~TXiViolation() override = default;
};

}  // namespace tessaron
