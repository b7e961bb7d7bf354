// The debug observer of a stored base: it receives the error result of each
// read and write of the base, keeps the text of the last one, shows it when
// its show flag is set, and appends it to the file that the command-line
// switch "logerreurbase" names, when given.
//
// Main thread only (the thread that reads and writes the base).
#pragma once

#include "database/InterfacesNetBase.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_TitreDebugNetBase, u"Erreur Base de données");

class TDebugNetBase : public TObjetInterfacable, public virtual IDebugNetBase {
 public:
  TS_CLASSE(TDebugNetBase, TObjetInterfacable)
  TS_INTERFACES(IDebugNetBase)
  explicit TDebugNetBase(bool AAfficher) : TObjetInterfacable(true), FAfficher(AAfficher) {}

  // Nothing for a nil result.
  void RecevoirErreur(TNetBase* ABase, const IPtr<IErreur>& AErreur) override;
  // The text of the last error, then empty.
  UString DerniereErreur();
  bool GetAfficher() const { return FAfficher; }

 private:
  bool FAfficher;
  UString FDerniereErreur;
};

}  // namespace tessaron
