// The motives of leaving the establishment: a long label, unique among the
// motives (case ignored), a short label and the code of the national pupil
// database, which several motives may share. The pupils refer to them.
#pragma once

#include <cstdint>

#include "school/model/life/ListeLibelleSconet.h"

namespace tessaron {

struct TypeMotifDeSortie {
  uint32_t Ident = 0;
  UString LibelleLong;  // unique
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeMotifDeSortie, (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiMotifDeSortie_Base : public TXiListeLibelleSconet<TypeMotifDeSortie> {
 public:
  TS_CLASSE(TXiMotifDeSortie_Base, TXiListeLibelleSconet<TypeMotifDeSortie>)
  TXiMotifDeSortie_Base() = default;

 protected:
  ~TXiMotifDeSortie_Base() override = default;
};

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
 public:
  TS_CLASSE(TXiMotifDeSortie, TXiMotifDeSortie_Base)
  TXiMotifDeSortie() = default;

 protected:
  ~TXiMotifDeSortie() override = default;
};

}  // namespace tessaron
