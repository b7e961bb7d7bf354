// One element placed in one sub-family. Index 1 (NumeroSousFamille,
// NumeroElement, GenreFamilleElement) is unique: an element is at most once
// in a sub-family; indexes 2 (NumeroElement, GenreFamilleElement,
// NumeroFamille), 3 (NumeroElement, GenreFamilleElement) and 4
// (NumeroFamille) are not. The family and the sub-family are required; the
// element, required too, is a row of the table that the base gives its kind
// (FAM_Aucun has none: any number, 0 included). The table checks neither
// that the kind belongs to the family nor that the sub-family does: the
// services keep them consistent.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/settings/Type_GenreFamille.h"

namespace tessaron {

struct TypeRelationFamille {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0;
  uint32_t NumeroFamille = 0;
  uint32_t NumeroSousFamille = 0;
  TypeGenreFamille GenreFamilleElement = FAM_Aucun;
};
TS_DECRIRE_RECORD(TypeRelationFamille,
                  (Ident, NumeroElement, NumeroFamille, NumeroSousFamille, GenreFamilleElement))

class TXiRelationFamille_Base : public TXiSco<TypeRelationFamille> {
 public:
  TS_CLASSE(TXiRelationFamille_Base, TXiSco<TypeRelationFamille>)
  // The families and the sub-families (none: not checked).
  explicit TXiRelationFamille_Base(TXiClientServeur_* AFamilles = nullptr,
                                   TXiClientServeur_* ASousFamilles = nullptr);
  void DeclarerReferencements() override;

  // The relations of that element of that kind.
  std::vector<uint32_t> ListerRelationsDElement(uint32_t ANumeroElement, TypeGenreFamille AGenre);
  std::vector<uint32_t> ListerParFamille(uint32_t ANumeroFamille);
  std::vector<uint32_t> ListerParSousFamille(uint32_t ANumeroSousFamille);
  // The relations of the family whose element is of that kind, by number.
  std::vector<uint32_t> ListerParFamilleEtGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenre);

  TIndexComparaison_* IndexSousFamilleElement() const { return FIndexSousFamilleElement; }
  TIndexComparaison_* IndexElementFamille() const { return FIndexElementFamille; }
  TIndexComparaison_* IndexElement() const { return FIndexElement; }
  TIndexComparaison_* IndexFamille() const { return FIndexFamille; }

 protected:
  ~TXiRelationFamille_Base() override = default;

 private:
  TXiClientServeur_* FFamilles;
  TXiClientServeur_* FSousFamilles;
  TIndexComparaison_* FIndexSousFamilleElement;
  TIndexComparaison_* FIndexElementFamille;
  TIndexComparaison_* FIndexElement;
  TIndexComparaison_* FIndexFamille;
};

class TXiRelationFamille : public TXiRelationFamille_Base {
 public:
  TS_CLASSE(TXiRelationFamille, TXiRelationFamille_Base)
  using TXiRelationFamille_Base::TXiRelationFamille_Base;

 protected:
  ~TXiRelationFamille() override = default;
};

}  // namespace tessaron
