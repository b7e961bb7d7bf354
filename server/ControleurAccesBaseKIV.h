// The access check made after a served base is read: the base's users-base
// slot (TBaseUtilisateur, found in the base's dictionary under that class)
// logs the user the base runs as (LoguerPourBase), and the read fails unless
// he is logged. A base without a slot is not checked (the instanciator
// installs the check only with one).
//
// Main thread only.
#pragma once

#include "database/NetBase.h"
#include "school/people/BasesUtilisateurs.h"

namespace tessaron {

class TBaseXi;

// The slot registered in ABase; nil when none (or no base).
TBaseUtilisateur* GetBaseUtilisateur(const TBaseXi* ABase);

class TControleurAccesBaseKIV : public TObjetInterfacable, public virtual IControleurPostLecture {
 public:
  TS_CLASSE(TControleurAccesBaseKIV, TObjetInterfacable)
  TS_INTERFACES(IControleurPostLecture)
  TControleurAccesBaseKIV() : TObjetInterfacable(true) {}
  // Raises EExceptionControlePostLecture (no result) when the base has a
  // slot whose LoguerPourBase gives nobody, a user not authorised, or a
  // login empty or unreadable.
  void ControlerApresLecture(TNetBase* ABase, IPtr<IErreur>& AErreur) override;
};

}  // namespace tessaron
