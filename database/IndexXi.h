// Table indexes: the article numbers of a table in the order of a key.
//
// TIndexXi is the common base: positions from 1, the number at a position,
// the position of a number, walks. TIndexCreation_ is the creation index of
// every table (numbers in increasing order).
#pragma once

#include <cstdint>
#include <vector>

#include "database/XiObj.h"

namespace tessaron {

class TIndexXi : public THookXi {
  TS_CLASSE(TIndexXi, THookXi)
 public:
  explicit TIndexXi(TCustomXi* ATable);

  // Moves a walk to the next entry: APosition + 1 and its number (0 past the
  // end).
  virtual void Suivant(int32_t& APosition, uint32_t& ANumero) = 0;
  // The number at a position (1 = first), 0 when out of range.
  virtual uint32_t NumeroDeRang(int32_t ARang) = 0;
  // The position of an article, 0 when it is not in the index.
  virtual int32_t RangDeNumero(uint32_t ANumero) = 0;
  virtual std::vector<uint32_t> ListeNumeros() = 0;
  virtual int32_t NbNumeros() = 0;
  // Class name and " " then the text of the comparer.
  UString ToString() const override;
  virtual UString TexteComparateur() const { return UString(); }

 protected:
  ~TIndexXi() override = default;
};

class TIndexCreation_ : public TIndexXi {
  TS_CLASSE(TIndexCreation_, TIndexXi)
 public:
  explicit TIndexCreation_(TCustomXi* ATable);
  void Suivant(int32_t& APosition, uint32_t& ANumero) override;
  uint32_t NumeroDeRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  std::vector<uint32_t> ListeNumeros() override;
  int32_t NbNumeros() override;
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}

 protected:
  ~TIndexCreation_() override = default;
};

}  // namespace tessaron
