// The sub-families of a family. Index 1 (NumeroFamille, Nom) is unique: two
// sub-families of one family have different names. The family is required,
// so a family that still has sub-families cannot be deleted.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeSousFamille {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroFamille = 0;
};
TS_DECRIRE_RECORD(TypeSousFamille, (Ident, Nom, NumeroFamille))

class TXiSousFamille_Base : public TXiSco<TypeSousFamille> {
 public:
  TS_CLASSE(TXiSousFamille_Base, TXiSco<TypeSousFamille>)
  // The families (none: not checked).
  explicit TXiSousFamille_Base(TXiClientServeur_* AFamilles = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexFamilleNom() const { return FIndexFamilleNom; }

 protected:
  ~TXiSousFamille_Base() override = default;

 private:
  TXiClientServeur_* FFamilles;
  TIndexComparaison_* FIndexFamilleNom;
};

class TXiSousFamille : public TXiSousFamille_Base {
 public:
  TS_CLASSE(TXiSousFamille, TXiSousFamille_Base)
  using TXiSousFamille_Base::TXiSousFamille_Base;

  // The sub-families of the family, in name order.
  std::vector<uint32_t> ListerParFamille(uint32_t ANumeroFamille);
  // The family of the sub-family; 0 when it does not exist.
  uint32_t GetNumeroFamille(uint32_t ANumeroSousFamille) const;

 protected:
  ~TXiSousFamille() override = default;
};

}  // namespace tessaron
