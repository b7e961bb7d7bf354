// The arguments of the course services that only an administrator may pass:
// forcing through locked weeks, deposing or changing resources on closed
// weeks, deleting on closed weeks, and the domain modes of imports and of
// splits without depose. A service checks them first, before it reads
// anything: a request user without the right "AdministrateurOuSuperviseur"
// is refused "Droits insuffisants" (an EResultat carrying
// TResultatBaseDroitsInsuffisants); the server's own work (no connection
// behind the request) passes.
//
// Whether the request user administers is asked of the IDroitsRequeteCours
// found in the service locator (the data server registers it); without one,
// a request from a connection is refused. Main thread only.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

struct IDroitsRequeteCours : public virtual IInterface {
  TS_INTERFACE(IDroitsRequeteCours, "{68AD0E97-0F88-44CC-A20A-137D72D46CD4}");
  // The user of the current request holds "AdministrateurOuSuperviseur".
  virtual bool RequeteAdministrateur() = 0;
};

// Whether each value is one of the reserved arguments.
bool ArgumentReserve(TypeForcageSubstitut AForcer);
bool ArgumentReserve(const TypeOptionsAnnulationCours& AOptions);
bool ArgumentReserve(const TypeOptionsDeposeCours& AOptions);
bool ArgumentReserve(const TypeOptionsSuppressionCours& AOptions);
bool ArgumentReserve(const TypeOptionsModifRessource& AOptions);
bool ArgumentReserve(TypeModeModifDomaine AMode);

// True for the server's own work and for a request user who administers.
bool RequeteAutoriseeAArgumentsReserves();

// Raises "Droits insuffisants" (an EResultat).
[[noreturn]] void LeverDroitsInsuffisants();

// Raises "Droits insuffisants" when one of the arguments is reserved and
// the request may not pass it; nothing otherwise.
template <class... A>
void ControlerArgumentsReserves(const A&... AArguments) {
  if ((ArgumentReserve(AArguments) || ...) && !RequeteAutoriseeAArgumentsReserves())
    LeverDroitsInsuffisants();
}

}  // namespace tessaron
