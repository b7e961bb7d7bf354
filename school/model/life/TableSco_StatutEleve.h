// The pupils' statuses: a long label, unique among the
// statuses (case ignored), a short label and the code of the national pupil
// database, which several statuses may share. The pupils refer to them.
#pragma once

#include <cstdint>

#include "school/model/life/ListeLibelleSconet.h"

namespace tessaron {

struct TypeStatutEleve {
  uint32_t Ident = 0;
  UString LibelleLong;  // unique
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeStatutEleve, (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiStatutEleve_Base : public TXiListeLibelleSconet<TypeStatutEleve> {
 public:
  TS_CLASSE(TXiStatutEleve_Base, TXiListeLibelleSconet<TypeStatutEleve>)
  TXiStatutEleve_Base() = default;

 protected:
  ~TXiStatutEleve_Base() override = default;
};

class TXiStatutEleve : public TXiStatutEleve_Base {
 public:
  TS_CLASSE(TXiStatutEleve, TXiStatutEleve_Base)
  TXiStatutEleve() = default;

 protected:
  ~TXiStatutEleve() override = default;
};

}  // namespace tessaron
