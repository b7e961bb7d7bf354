// The two web-administration parameters of a server, kept in its settings
// file as the element "PARAMETRESSERVICEWEBADMIN" (version 1): "ADMINISTRABLE"
// ("1", present only when the server is administrable through the web) and
// "PORTTCP" (the port as text, empty when none). Read at creation; each
// setter saves the settings file.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "service/PersistanceParametresApplicatif.h"

namespace tessaron {

struct IGestionParametresServiceWebAdmin : public virtual IInterface {
  TS_INTERFACE(IGestionParametresServiceWebAdmin, "{2C01F198-1ACB-4707-AA3C-CF213F7B1025}");
  virtual UString GetPortTCP() = 0;
  virtual void SetPortTCP(const UString& APortTCP) = 0;
  virtual bool GetAdministrable() = 0;
  virtual void SetAdministrable(bool AAdministrable) = 0;
};

class TParametresServiceWebAdmin : public TObjetInterfacable,
                                   public virtual IGestionParametresServiceWebAdmin {
 public:
  TS_CLASSE(TParametresServiceWebAdmin, TObjetInterfacable)
  TS_INTERFACES(IGestionParametresServiceWebAdmin)
  explicit TParametresServiceWebAdmin(IPtr<IPersistanceParametresApplicatif> AParametres);

  UString GetPortTCP() override { return FPortTCP; }
  void SetPortTCP(const UString& APortTCP) override;
  bool GetAdministrable() override { return FAdministrable; }
  void SetAdministrable(bool AAdministrable) override;

 private:
  void Lire();
  void Enregistrer();

  IPtr<IPersistanceParametresApplicatif> FParametres;
  bool FAdministrable = false;
  UString FPortTCP;
};

// The parameters registered in the service locator; nil when none.
IPtr<IGestionParametresServiceWebAdmin> GetGestionParametresServiceWebAdmin();

}  // namespace tessaron
