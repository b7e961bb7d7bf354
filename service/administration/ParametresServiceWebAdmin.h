// The web-administration parameters of a server, kept in its settings file
// as the element "PARAMETRESSERVICEWEBADMIN" (version 1): "ADMINISTRABLE"
// ("1", present only when the server is administrable through the web) and
// "PORTTCP" (the port as text, empty when none); and the browser console's
// security settings beside them, each written only when it differs from its
// default: "AUTHENTIFICATIONREQUISE" (an integer, 0 off; on when absent or
// unreadable), "PORTTLS" (the https port as text; empty: no https),
// "PROXYSCONFIANCE" (the trusted proxies' address ranges; empty: none) and
// "HTTPSREQUIS" (off by default) and "ADRESSEECOUTE" (the address the console
// listens on; empty: the data server's). The switches ("ADMINISTRABLE",
// "AUTHENTIFICATIONREQUISE", "HTTPSREQUIS") read "1"/"true" and "0"/"false"
// in any case (another integer: not 0 is on); an unreadable one keeps its
// default (the console off for "ADMINISTRABLE") and is named in
// GetErreursLecture. Read at creation; each setter saves the settings file.
#pragma once

#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_InterrupteurConsoleIllisible,
    u"Réglage %0:s de PARAMETRESSERVICEWEBADMIN illisible (« %1:s ») : 1 ou true, 0 ou false "
    u"attendu ; la console d'administration reste arrêtée.");
TS_RESOURCESTRING(
    RS_ReglageConsoleIllisible,
    u"Réglage %0:s de PARAMETRESSERVICEWEBADMIN illisible (« %1:s ») : 1 ou true, 0 ou false "
    u"attendu ; la console d'administration garde %2:s.");

// A switch of the settings file's text: "1"/"true" and "0"/"false" in any
// case, another decimal integer on when not 0; false when unreadable
// (AValeur unchanged).
bool LireInterrupteurParametres(UStringView ATexte, bool& AValeur);

struct IGestionParametresServiceWebAdmin : public virtual IInterface {
  TS_INTERFACE(IGestionParametresServiceWebAdmin, "{2C01F198-1ACB-4707-AA3C-CF213F7B1025}");
  virtual UString GetPortTCP() = 0;
  virtual void SetPortTCP(const UString& APortTCP) = 0;
  virtual bool GetAdministrable() = 0;
  virtual void SetAdministrable(bool AAdministrable) = 0;
};

// The console's security settings, served by the object registered under
// IGestionParametresServiceWebAdmin (Supports on it; an object without them
// leaves the defaults).
struct IParametresConsoleWebAdmin : public virtual IInterface {
  TS_INTERFACE(IParametresConsoleWebAdmin, "{9F7D21D8-84F5-4408-8DA9-38D70515F5DA}");
  // Credentials of the super-user asked by the SOAP endpoint, the start page
  // and the upload.
  virtual bool GetAuthentificationRequise() = 0;
  virtual void SetAuthentificationRequise(bool AValeur) = 0;
  // The port of the console's https prefix; empty: http only.
  virtual UString GetPortTLS() = 0;
  virtual void SetPortTLS(const UString& AValeur) = 0;
  // The proxies whose "x-forwarded-for" is trusted (SetProxysConfianceHttp's form).
  virtual UString GetProxysConfiance() = 0;
  virtual void SetProxysConfiance(const UString& AValeur) = 0;
  // Plain http refused to remote peers.
  virtual bool GetHttpsRequis() = 0;
  virtual void SetHttpsRequis(bool AValeur) = 0;
  // The address the console listens on; empty: the data server's.
  virtual UString GetAdresseEcoute() = 0;
  virtual void SetAdresseEcoute(const UString& AValeur) = 0;
  // One line per switch the settings file holds but that could not be read
  // (RS_InterrupteurConsoleIllisible, RS_ReglageConsoleIllisible).
  virtual std::vector<UString> GetErreursLecture() = 0;
};

class TParametresServiceWebAdmin : public TObjetInterfacable,
                                   public virtual IGestionParametresServiceWebAdmin,
                                   public virtual IParametresConsoleWebAdmin {
 public:
  TS_CLASSE(TParametresServiceWebAdmin, TObjetInterfacable)
  TS_INTERFACES(IGestionParametresServiceWebAdmin, IParametresConsoleWebAdmin)
  explicit TParametresServiceWebAdmin(IPtr<IPersistanceParametresApplicatif> AParametres);

  UString GetPortTCP() override { return FPortTCP; }
  void SetPortTCP(const UString& APortTCP) override;
  bool GetAdministrable() override { return FAdministrable; }
  void SetAdministrable(bool AAdministrable) override;

  bool GetAuthentificationRequise() override { return FAuthentificationRequise; }
  void SetAuthentificationRequise(bool AValeur) override;
  UString GetPortTLS() override { return FPortTLS; }
  void SetPortTLS(const UString& AValeur) override;
  UString GetProxysConfiance() override { return FProxysConfiance; }
  void SetProxysConfiance(const UString& AValeur) override;
  bool GetHttpsRequis() override { return FHttpsRequis; }
  void SetHttpsRequis(bool AValeur) override;
  UString GetAdresseEcoute() override { return FAdresseEcoute; }
  void SetAdresseEcoute(const UString& AValeur) override;
  std::vector<UString> GetErreursLecture() override { return FErreursLecture; }

 private:
  void Lire();
  void Enregistrer();
  bool LireInterrupteur(const TNoeudXML& AElement, UStringView ANom, bool ADefaut);

  IPtr<IPersistanceParametresApplicatif> FParametres;
  bool FAdministrable = false;
  UString FPortTCP;
  bool FAuthentificationRequise = true;
  UString FPortTLS;
  UString FProxysConfiance;
  bool FHttpsRequis = false;
  UString FAdresseEcoute;
  std::vector<UString> FErreursLecture;
};

// The parameters registered in the service locator; nil when none.
IPtr<IGestionParametresServiceWebAdmin> GetGestionParametresServiceWebAdmin();

}  // namespace tessaron
