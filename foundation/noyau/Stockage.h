// Stores of 32-bit integers that give their values back in the order they
// were added (a queue) or in the reverse order (a stack, TPile). Values sit
// in one block that grows and shrinks by pages of ten values, so that a
// store that stays small holds a small block. One thread at a time.
#pragma once

#include <cstdint>
#include <memory>

namespace tessaron {

class TStockage {
 public:
  static constexpr int32_t CValeursParPage = 10;

  // AStockageFILO: last in, first out (a stack); else first in, first out.
  explicit TStockage(bool AStockageFILO);
  virtual ~TStockage() = default;
  TStockage(const TStockage&) = delete;
  TStockage& operator=(const TStockage&) = delete;

  void Add(int32_t AValeur);
  // Appends every value of AStockage in its stored order (AStockage is left
  // as it is; it may be this store). Nothing for nil.
  void Add(const TStockage* AStockage);
  // The next value, removed: the last added for a stack, the first added for
  // a queue; 0 when the store is empty.
  int32_t Extraire();
  bool Encore() const { return FNombre > 0; }
  int32_t Len() const { return FNombre; }
  // Releases the block; the next Add allocates a fresh one.
  void Vider();

  int32_t NbPages() const { return FNbPages; }
  bool StockageFILO() const { return FStockageFILO; }

 private:
  void Redimensionner(int32_t ANbPages);

  int32_t FNombre = 0;
  int32_t FNbPages = 0;
  std::unique_ptr<int32_t[]> FTableStockage;
  bool FStockageFILO;
};

// The stack form.
class TPile : public TStockage {
 public:
  TPile() : TStockage(true) {}
};

}  // namespace tessaron
