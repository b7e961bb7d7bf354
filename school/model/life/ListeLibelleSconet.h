// The labelled lists of the national pupil database that the pupils refer
// to (statuses, motives of leaving, origins): a record of a long label, a
// short label and a national code. Index 1 (LibelleLong) is unique, index 2
// (CodeSconet) is not: two rows may share a code, never a long label.
#pragma once

#include "school/model/core/TableSco.h"

namespace tessaron {

// No class of its own: the lists derived from it carry theirs.
template <class T>
class TXiListeLibelleSconet : public TXiSco<T> {
 public:
  TXiListeLibelleSconet() {
    FIndexLibelleLong = this->CreerIndex(true, {u"LibelleLong"});
    FIndexCodeSconet = this->CreerIndex(false, {u"CodeSconet"});
  }

  TIndexComparaison_* IndexLibelleLong() const { return FIndexLibelleLong; }
  TIndexComparaison_* IndexCodeSconet() const { return FIndexCodeSconet; }

 protected:
  ~TXiListeLibelleSconet() override = default;

 private:
  TIndexComparaison_* FIndexLibelleLong;
  TIndexComparaison_* FIndexCodeSconet;
};

}  // namespace tessaron
