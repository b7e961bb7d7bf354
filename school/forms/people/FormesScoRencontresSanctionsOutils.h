// What the units of the school-life relations, sanctions, messages and
// responsibles forms share: the reference of a stored field to a table, the
// plain forms that only copy and translate, and the usual since-versions.
#pragma once

#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"

namespace tessaron {

template <class TTable>
TReferenceStockee RefRS(const char16_t* AIdent, const char16_t* ANumero, bool AObligatoire = true) {
  return {.ChampIdent = AIdent,
          .ChampNumero = ANumero,
          .Cible = &TTable::ClasseStatique(),
          .Obligatoire = AObligatoire};
}

inline const TypeVersion KVersionRencSanc20{20, 0, 0, 0};
inline const TypeVersion KVersionRencSanc22{22, 0, 0, 0};

// The same since-version for every product.
inline std::array<TypeVersion, 4> DepuisTousProduitsRS(const TypeVersion& AVersion) {
  return DepuisProduits(AVersion, AVersion, AVersion, AVersion);
}

// A form that copies its fields and translates the references given.
#define TS_FORME_RS(Nom, T, TNet, ...)                                                         \
  class Nom : public TNetXiScoType<T, TNet> {                                                  \
   public:                                                                                     \
    TS_CLASSE(Nom, TNetXiSco)                                                                  \
    using TFormeStockeeGenerique::TFormeStockeeGenerique;                                      \
                                                                                               \
   protected:                                                                                  \
    void DeclarerReferences(std::vector<TReferenceStockee>& r) override { r = {__VA_ARGS__}; } \
  };
#define TS_FORME_RS_ANCIENNE(Nom, T, TNet, ...)                                                \
  class Nom : public TNetXiScoTypeAncien<T, TNet> {                                            \
   public:                                                                                     \
    TS_CLASSE(Nom, TNetXiSco)                                                                  \
    using TFormeStockeeAncienne::TFormeStockeeAncienne;                                        \
                                                                                               \
   protected:                                                                                  \
    void DeclarerReferences(std::vector<TReferenceStockee>& r) override { r = {__VA_ARGS__}; } \
  };

}  // namespace tessaron
