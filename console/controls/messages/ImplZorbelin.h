// The mascot help service: shows the help page of an identifier in its box
// and reads a page's title for the help buttons' hints, from the program's
// named resources. Errors are not raised to the buttons: the result is 0 or
// an empty title, and the error goes to the console's trace (the toolkit's
// warning messages). Register one under IZorbelin. Main thread only.
#pragma once

#include "console/controls/formes/I_Zorbelin.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TZorbelin : public TObjetInterfacable, public virtual IZorbelin {
 public:
  TS_CLASSE(TZorbelin, TObjetInterfacable)
  TS_INTERFACES(IZorbelin)
  TZorbelin();
  // The page shown standalone with the skin manager's default skin, waited
  // for: the modal result of the button that closed it; 0 for an empty
  // identifier, no page, a page that is not one, or any error.
  TModalResult AfficherAide(UStringView AIdentifiant) override;
  // The page's title as TitrePageAide reads it; empty on any error.
  void TitreAide(UStringView AIdentifiant, UString& ATitre) override;
};

}  // namespace tessaron
