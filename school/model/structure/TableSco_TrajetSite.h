// The travel times between sites: one row per ordered pair of sites, stored
// in one direction and looked up from either site.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Site.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeTrajetSite {
  uint32_t Ident = 0;
  uint32_t NumeroSiteA = 0;
  uint32_t NumeroSiteB = 0;
  TypeDuree DureeTrajet;
};
TS_DECRIRE_RECORD(TypeTrajetSite, (Ident, NumeroSiteA, NumeroSiteB, DureeTrajet))

class TXiTrajetSite_Base : public TXiSco<TypeTrajetSite> {
 public:
  TS_CLASSE(TXiTrajetSite_Base, TXiSco<TypeTrajetSite>)
  explicit TXiTrajetSite_Base(TXiSite* ASites);
  // Both sites, never none.
  void DeclarerReferencements() override;

  // (NumeroSiteA, NumeroSiteB), unique.
  TIndexComparaison_* IndexSiteA() const { return FIndexSiteA; }
  // (NumeroSiteB, NumeroSiteA).
  TIndexComparaison_* IndexSiteB() const { return FIndexSiteB; }

 protected:
  ~TXiTrajetSite_Base() override = default;

 private:
  TXiSite* FSites;
  TIndexComparaison_* FIndexSiteA;
  TIndexComparaison_* FIndexSiteB;
};

class TXiTrajetSite : public TXiTrajetSite_Base {
 public:
  TS_CLASSE(TXiTrajetSite, TXiTrajetSite_Base)
  explicit TXiTrajetSite(TXiSite* ASites) : TXiTrajetSite_Base(ASites) {}

  // The rows whose first (second) site is ASite.
  std::vector<uint32_t> ListerTrajetsDeSiteA(uint32_t ASite);
  std::vector<uint32_t> ListerTrajetsDeSiteB(uint32_t ASite);

 protected:
  ~TXiTrajetSite() override = default;
};

}  // namespace tessaron
