// The table of a relation between two record numbers: (first, second)
// unique, so a pair is recorded once, and (second, first). Each list is in
// the order of its index; TrouverRelation answers 0 when the pair is none.
// A field given its table designates a required row of it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

template <class T, uint32_t T::*KPremier, uint32_t T::*KSecond>
class TXiScoRelation : public TXiSco<T> {
 public:
  TXiScoRelation(const char16_t* APremier, const char16_t* ASecond,
                 TXiClientServeur_* ATablePremier = nullptr,
                 TXiClientServeur_* ATableSecond = nullptr)
      : FChamps{APremier, ASecond}, FTables{ATablePremier, ATableSecond} {
    FIndexPremier = this->CreerIndex(true, {APremier, ASecond});
    FIndexSecond = this->CreerIndex(false, {ASecond, APremier});
  }
  void DeclarerReferencements() override {
    TXiSco<T>::DeclarerReferencements();
    for (size_t i = 0; i < 2; ++i)
      if (FTables[i]) this->DeclarerReference({FChamps[i]}, FTables[i], false);
  }
  uint32_t TrouverRelation(uint32_t APremier, uint32_t ASecond) {
    T LCle{};
    LCle.*KPremier = APremier;
    LCle.*KSecond = ASecond;
    return FIndexPremier->Chercher(&LCle, 0);
  }
  std::vector<uint32_t> ListerParPremier(uint32_t APremier) {
    T LCle{};
    LCle.*KPremier = APremier;
    return FIndexPremier->ChercherNumeros(&LCle, 1);
  }
  std::vector<uint32_t> ListerParSecond(uint32_t ASecond) {
    T LCle{};
    LCle.*KSecond = ASecond;
    return FIndexSecond->ChercherNumeros(&LCle, 1);
  }

 protected:
  ~TXiScoRelation() override = default;
  TIndexComparaison_* FIndexPremier;
  TIndexComparaison_* FIndexSecond;

 private:
  UString FChamps[2];
  TXiClientServeur_* FTables[2];
};

}  // namespace tessaron
