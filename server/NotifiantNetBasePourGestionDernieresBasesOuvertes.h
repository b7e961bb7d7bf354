// Puts a base's path at the head of the last opened bases each time the base
// is read or saved under another name. Registered in the base's dictionary
// (which frees it); stops following the stored base when it is destroyed.
//
// Main thread only.
#pragma once

#include "database/NetBase.h"

namespace tessaron {

struct IGestionDernieresBasesOuvertes;

class TNotifiantNetBasePourGestionDernieresBasesOuvertes : public TObjetInterfacable {
 public:
  TS_CLASSE(TNotifiantNetBasePourGestionDernieresBasesOuvertes, TObjetInterfacable)
  // Made with CreerNonCompte. AGestionDernieresBasesOuvertes may be nil
  // (nothing is recorded then).
  TNotifiantNetBasePourGestionDernieresBasesOuvertes(
      TNetBase* ANetBase, IPtr<IGestionDernieresBasesOuvertes> AGestionDernieresBasesOuvertes);
  void AfterConstruction() override;

  // Nil once the stored base is destroyed.
  TNetBase* NetBase() const { return FNetBase; }

 protected:
  void BeforeDestruction() override;

 private:
  void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);
  void Desabonner();

  TNetBase* FNetBase;
  IPtr<IGestionDernieresBasesOuvertes> FGestionDernieresBasesOuvertes;
  bool FAbonne = false;
};

}  // namespace tessaron
