// The partitions of classes: each one way of dividing one class into class
// parts, named uniquely within its class, possibly generated (by halves,
// from the school-life product, from the national data ...). A partition
// always names a real class: a new row names the empty class, which the
// table refuses.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/Type_GenreGenerationAutomatiquePartie.h"

namespace tessaron {

struct TypePartition {
  uint32_t Ident = 0;
  UString Nom;  // (NumeroClasse, Nom) unique
  uint32_t NumeroClasse = 0;
  TColor CouleurParties = 0;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = GAPAucun;
  bool Gaev = false;
};
TS_DECRIRE_RECORD(TypePartition,
                  (Ident, Nom, NumeroClasse, CouleurParties, GenerationAutomatique, Gaev))

class TXiPartition_Base : public TXiSco<TypePartition> {
 public:
  TS_CLASSE(TXiPartition_Base, TXiSco<TypePartition>)
  explicit TXiPartition_Base(TXiClasse* AClasses);
  void DeclarerReferencements() override;
  // The empty class, as the classes table holds it now.
  void DeclarerValeursInterdites() override;

 protected:
  ~TXiPartition_Base() override = default;

  TXiClasse* FClasses;
  TIndexComparaison_* FIndexClasseNom;
  TIndexComparaison_* FIndexGeneration;
};

class TXiPartition : public TXiPartition_Base {
 public:
  TS_CLASSE(TXiPartition, TXiPartition_Base)
  using TXiPartition_Base::TXiPartition_Base;

  // In the empty class, not generated, fixed parts.
  void ValeursParDefaut(TypePartition& AEnregistrement) override;

  // 0 when none.
  uint32_t ChercherPartitionParNom(uint32_t ANumeroClasse, UStringView ANom);
  // In name order.
  std::vector<uint32_t> ListerPartitionsDeClasse(uint32_t ANumeroClasse);
  // 0, GAPAucun, false or the empty text when absent.
  uint32_t GetNumeroClasse(uint32_t ANumero) const;
  TypeGenreGenerationAutomatiquePartie GetGenerationAutomatique(uint32_t ANumero) const;
  bool EstPartitionGaev(uint32_t ANumero) const;
  UString GetNom(uint32_t ANumero) const;
  // The class's first partition in name order generated from the
  // school-life product (fixed parts), or from the national data; 0 when
  // none.
  uint32_t PartitionMalveroDeClasse(uint32_t ANumeroClasse);
  uint32_t PartitionSconetDeClasse(uint32_t ANumeroClasse);
  // The class's partitions split in two (generated or by hand), in
  // increasing number.
  std::vector<uint32_t> EnsemblePartitionsDedoublementDeClasse(uint32_t ANumeroClasse);

 protected:
  ~TXiPartition() override = default;

 private:
  uint32_t PremierePartitionGeneree(uint32_t ANumeroClasse,
                                    TypeGenreGenerationAutomatiquePartie AGeneration);
};

}  // namespace tessaron
