// The mascot help service as the title panels and rounded forms see it:
// IZorbelin, registered in the service locator by the service that
// implements it; Zorbelin() gives it, nil while none is registered. Main
// thread only. No toolkit header.
#pragma once

#include "console/controls/dessin/CvControle.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IZorbelin : public virtual IInterface {
  TS_INTERFACE(IZorbelin, "{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
  // Shows the help of AIdentifiant; answers the modal result.
  virtual TModalResult AfficherAide(UStringView AIdentifiant) = 0;
  // The hint text of AIdentifiant.
  virtual void TitreAide(UStringView AIdentifiant, UString& ATitre) = 0;
};

// The registered service, nil when none.
IPtr<IZorbelin> Zorbelin();

}  // namespace tessaron
