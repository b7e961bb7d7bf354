/*
 * Holds the integers at the front of one block whose size follows their count: Add asks for one
 * more page when the block is full, Extraire gives one back when the rest fits without it, and
 * both go through Redimensionner, which copies into a new block.
 */
#include "foundation/noyau/Stockage.h"

#include <algorithm>
#include <vector>

namespace tessaron {

TStockage::TStockage(bool AStockageFILO) : FStockageFILO(AStockageFILO) {}

void TStockage::Redimensionner(int32_t ANbPages) {
  std::unique_ptr<int32_t[]> LTable;
  if (ANbPages > 0) {
    LTable = std::make_unique<int32_t[]>(static_cast<size_t>(ANbPages) * CValeursParPage);
    std::copy_n(FTableStockage.get(), std::min(FNombre, ANbPages * CValeursParPage), LTable.get());
  }
  FTableStockage = std::move(LTable);
  FNbPages = ANbPages;
}

void TStockage::Add(int32_t AValeur) {
  if (FNombre + 1 > FNbPages * CValeursParPage) Redimensionner(FNbPages + 1);
  FTableStockage[static_cast<size_t>(FNombre)] = AValeur;
  ++FNombre;
}

void TStockage::Add(const TStockage* AStockage) {
  if (!AStockage || AStockage->FNombre == 0) return;
  // A copy first: the source may be this store, whose block moves as it grows.
  const std::vector<int32_t> LValeurs(AStockage->FTableStockage.get(),
                                      AStockage->FTableStockage.get() + AStockage->FNombre);
  for (int32_t v : LValeurs) Add(v);
}

int32_t TStockage::Extraire() {
  if (FNombre == 0) return 0;
  int32_t* t = FTableStockage.get();
  int32_t r;
  if (FStockageFILO) {
    r = t[FNombre - 1];
  } else {
    r = t[0];
    // A queue closes the gap, so its next value is again at index 0.
    std::copy(t + 1, t + FNombre, t);
  }
  --FNombre;
  // With 11 values on 2 pages, one extraction leaves 10 and one page; taking the last value leaves
  // no page and frees the block.
  if ((FNbPages - 1) * CValeursParPage >= FNombre) Redimensionner(FNbPages - 1);
  return r;
}

void TStockage::Vider() {
  if (FNombre == 0) return;
  FTableStockage.reset();
  FNombre = 0;
  FNbPages = 0;
}

}  // namespace tessaron
