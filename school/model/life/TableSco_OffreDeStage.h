// The internship offers of the companies. Indexes, none unique: 1
// (NumeroEntreprise, NumeroTypeDeStage), 2 (NumeroTypeDeStage,
// NumeroEntreprise), 3 NumeroSujetDeStage. The company, subject and type are
// required: a new offer is refused until all three are set.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeOffreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroTypeDeStage = 0;
  uint32_t NumeroSujetDeStage = 0;
  UString SujetDetaille;
  UString Commentaire;
  int32_t Nombre = 0;
};
TS_DECRIRE_RECORD(TypeOffreDeStage, (Ident, NumeroEntreprise, NumeroTypeDeStage, NumeroSujetDeStage,
                                     SujetDetaille, Commentaire, Nombre))

class TXiOffreDeStage_Base : public TXiSco<TypeOffreDeStage> {
 public:
  TS_CLASSE(TXiOffreDeStage_Base, TXiSco<TypeOffreDeStage>)
  // The targets (none: not checked).
  explicit TXiOffreDeStage_Base(TXiClientServeur_* AEntreprises = nullptr,
                                TXiClientServeur_* ASujets = nullptr,
                                TXiClientServeur_* ATypes = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* Index1() const { return FIndex[0]; }
  TIndexComparaison_* Index2() const { return FIndex[1]; }
  TIndexComparaison_* Index3() const { return FIndex[2]; }

 protected:
  ~TXiOffreDeStage_Base() override = default;

 private:
  TXiClientServeur_* FEntreprises;
  TXiClientServeur_* FSujets;
  TXiClientServeur_* FTypes;
  TIndexComparaison_* FIndex[3];
};

class TXiOffreDeStage : public TXiOffreDeStage_Base {
 public:
  TS_CLASSE(TXiOffreDeStage, TXiOffreDeStage_Base)
  using TXiOffreDeStage_Base::TXiOffreDeStage_Base;

  // By type.
  std::vector<uint32_t> ListerParEntreprise(uint32_t AEntreprise);
  // By company.
  std::vector<uint32_t> ListerParTypeDeStage(uint32_t AType);
  std::vector<uint32_t> ListerParSujetDeStage(uint32_t ASujet);

 protected:
  ~TXiOffreDeStage() override = default;
};

}  // namespace tessaron
