// TPersistable: the base of the engine's objects that are saved with a base
// (the relaxations, the violation manager); it tells them how to commit.
// INotifieurCSTraitementLong: how a long treatment (the rebuilding of
// violations) announces its start and end to the connected clients.
#pragma once

#include "database/ModeCommit.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TBaseXi;

class TPersistable {
 public:
  // The base is not owned.
  explicit TPersistable(TBaseXi* ABase) : FBasePersistance(ABase) {}
  virtual ~TPersistable() { FBasePersistance = nullptr; }

  TBaseXi* BasePersistance() const { return FBasePersistance; }
  // Local without a base or inside one of its transactions; otherwise the
  // application's commit mode (IModeCommit in the service locator), or
  // cCommitInterdit when the application registers none.
  TypeModeCommit GetModeCommit() const;

 private:
  TBaseXi* FBasePersistance;
};

struct INotifieurCSTraitementLong : public virtual IInterface {
  TS_INTERFACE(INotifieurCSTraitementLong, "{820F098C-6A18-4ACD-B456-589FBC87EAAA}");
  virtual void DebutTraitementLong(const UString& AMsg) = 0;
  virtual void FinTraitementLong() = 0;
};

}  // namespace tessaron
