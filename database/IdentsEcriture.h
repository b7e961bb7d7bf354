// The Idents of a base's articles by number for the length of its write:
// the write translates every reference to an Ident, and reading each from
// its article's record takes a cache miss per reference. While a write
// holds the base unchanged, each of its tables gets at its first look-up one
// dense array of Idents by number, shared by the write's threads.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaron {

class TXiClientServeur_;

// For its life, IdentEcrit answers for ATables (a base's) from their dense
// arrays. The caller keeps the tables unchanged meanwhile (a write holds
// its base). Scopes of several bases may be open at once, on any threads; a
// table already held by an open scope stays that scope's.
class TIdentsEcriture {
 public:
  explicit TIdentsEcriture(const std::vector<TXiClientServeur_*>& ATables);
  ~TIdentsEcriture();
  TIdentsEcriture(const TIdentsEcriture&) = delete;
  TIdentsEcriture& operator=(const TIdentsEcriture&) = delete;

 private:
  std::vector<const TXiClientServeur_*> FTables;
};

// ATable->GetIdent(ANumero), from the table's dense array while a
// TIdentsEcriture holds its base.
uint32_t IdentEcrit(const TXiClientServeur_* ATable, uint32_t ANumero);

}  // namespace tessaron
