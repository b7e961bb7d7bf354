// The subject constraints of classes: how two subjects, or one subject with
// itself, may be placed relative to each other in a class's timetable (a
// constraint without class holds for every class). The classes table is
// reached generically; its empty row, and the empty subject, are forbidden.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_CibleAvecVide.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/Type_IncompatibiliteMatiereClasse.h"

namespace tessaron {

struct TypeContrainteMatiereClasse {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroMatiere1 = 0;
  uint32_t NumeroMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  uint32_t MaxHeures = 0;
  TypeGenreSuccessionImposee GenreSuccessionImposee = gsiAucune;
};
TS_DECRIRE_RECORD(TypeContrainteMatiereClasse, (Ident, NumeroClasse, NumeroMatiere1, NumeroMatiere2,
                                                Incompatibilite, MaxHeures, GenreSuccessionImposee))

class TXiContrainteMatiereClasse_Base : public TXiSco<TypeContrainteMatiereClasse> {
 public:
  TS_CLASSE(TXiContrainteMatiereClasse_Base, TXiSco<TypeContrainteMatiereClasse>)
  TXiContrainteMatiereClasse_Base(TypeCibleAvecVide AClasses, TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // False and ANumero 0 when none.
  bool ChercherContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                          TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t& ANumero);
  bool ExisteContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                        TypeIncompatibiliteMatiereClasse AIncompatibilite);
  // For a kind that is not oriented and two distinct subjects: the
  // constraint of the same class and kind with the subjects swapped exists
  // (ANumero, else 0).
  bool Incompatibilite(const TypeContrainteMatiereClasse& AContrainte, uint32_t& ANumero);
  std::vector<uint32_t> ListerContraintesDeClasse(uint32_t AClasse);
  // The constraints whose first or second subject is AMatiere, each once,
  // in increasing number.
  std::vector<uint32_t> ListerContraintesDeMatiere(uint32_t AMatiere);
  // Into ANumeros (emptied first), in index order: the constraints of
  // AClasse whose first subject is AMatiere1 (by second subject, then kind),
  // or with AAvecMatiere2 only those whose second subject is AMatiere2 (by
  // kind). A reused vector allocates nothing once grown.
  void ContraintesDeClasseEtMatieres(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                     bool AAvecMatiere2, std::vector<uint32_t>& ANumeros);
  // Likewise, the constraints of AClasse of kind AIncompatibilite whose
  // second subject is AMatiere2.
  void ContraintesDeClasseEtMatiere2(uint32_t AClasse, uint32_t AMatiere2,
                                     TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                     std::vector<uint32_t>& ANumeros);

 protected:
  ~TXiContrainteMatiereClasse_Base() override = default;

 private:
  TypeCibleAvecVide FClasses;
  TXiMatiere* FMatieres;
  TIndexComparaison_* FIndexClasseMatieres;
  TIndexComparaison_* FIndexMatieresClasse;
  TIndexComparaison_* FIndexClasseMatiere2;
  TIndexComparaison_* FIndexMatiere2;
};

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
 public:
  TS_CLASSE(TXiContrainteMatiereClasse, TXiContrainteMatiereClasse_Base)
  using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;

  // No constraint (Rien), no succession.
  void ValeursParDefaut(TypeContrainteMatiereClasse& AEnregistrement) override;

 protected:
  ~TXiContrainteMatiereClasse() override = default;
};

}  // namespace tessaron
