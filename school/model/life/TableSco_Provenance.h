// The origins of pupils: a long label, unique among the
// origins (case ignored), a short label and the code of the national pupil
// database, which several origins may share. The pupils refer to them.
#pragma once

#include <cstdint>

#include "school/model/life/ListeLibelleSconet.h"

namespace tessaron {

struct TypeProvenance {
  uint32_t Ident = 0;
  UString LibelleLong;  // unique
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeProvenance, (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TXiProvenance_Base : public TXiListeLibelleSconet<TypeProvenance> {
 public:
  TS_CLASSE(TXiProvenance_Base, TXiListeLibelleSconet<TypeProvenance>)
  TXiProvenance_Base() = default;

 protected:
  ~TXiProvenance_Base() override = default;
};

class TXiProvenance : public TXiProvenance_Base {
 public:
  TS_CLASSE(TXiProvenance, TXiProvenance_Base)
  TXiProvenance() = default;

 protected:
  ~TXiProvenance() override = default;
};

}  // namespace tessaron
