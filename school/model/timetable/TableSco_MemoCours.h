// The course memos: a free text attached to a course over some weeks.
// Index 1 (NumeroCours, Domaine) is unique: one memo per course and week
// set; index 2 (NumeroCours, Libelle) is not.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TXiCours;

struct TypeMemoCours {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroCours = 0;
  TypeDomaine Domaine;
};
TS_DECRIRE_RECORD(TypeMemoCours, (Ident, Libelle, NumeroCours, Domaine))

class TXiMemoCours_Base : public TXiSco<TypeMemoCours> {
 public:
  TS_CLASSE(TXiMemoCours_Base, TXiSco<TypeMemoCours>)
  explicit TXiMemoCours_Base(TXiCours* ACours);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexCoursDomaine() const { return FIndexCoursDomaine; }
  TIndexComparaison_* IndexCoursLibelle() const { return FIndexCoursLibelle; }

 protected:
  ~TXiMemoCours_Base() override = default;

 private:
  TXiCours* FCours;
  TIndexComparaison_* FIndexCoursDomaine;
  TIndexComparaison_* FIndexCoursLibelle;
};

class TXiMemoCours : public TXiMemoCours_Base {
 public:
  TS_CLASSE(TXiMemoCours, TXiMemoCours_Base)
  using TXiMemoCours_Base::TXiMemoCours_Base;

  // In the order of index 2.
  std::vector<uint32_t> ListerMemosDuCours(uint32_t ACours);
  // Those whose weeks meet ADomaine, in increasing number.
  std::vector<uint32_t> ListerMemosDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);

 protected:
  ~TXiMemoCours() override = default;
};

}  // namespace tessaron
