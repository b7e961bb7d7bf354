// For the tests and benchmarks of the connections' rights: a users-base
// manager handing out a given users base, and the timetable rights with
// every right set.
#pragma once

#include "database/BaseXiUTI.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/people/DroitsKIV.h"

namespace tessaron::essai_droits {

class TGestionBUEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBUEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBUEssai(TBaseXiUTI* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return FBase; }

 private:
  TBaseXiUTI* FBase;
};

inline TypeDroitsKIV Tout() {
  TypeDroitsKIV d;
  d.Droits1.set();
  d.Droits2.set();
  return d;
}

}  // namespace tessaron::essai_droits
