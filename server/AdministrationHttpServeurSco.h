// The school server's browser administration console: the console's HTTP
// side (web/AdministrationADistanceHttp.h) with the start page
// ("index.html", titled "Console d'Administration du serveur", space 0) and
// the base upload ("uploadfichier"), the administration service's port types
// in the WSDL's order, and a stop reported to the administration journal
// ("HIST", status 2, "title - message") and to every subscriber of the
// server's messages; an unreadable setting goes to the administration
// journal ("HIST", status 2) and the listening console's address
// (RS_AdresseConsoleAdministration) to standard output and the journal
// ("HIST", status 0). Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "server/ApplicationServeurKIV.h"
#include "server/SynchroVoviVev.h"
#include "web/AdministrationADistanceHttp.h"

namespace tessaron {

struct IAdminJournalEvenement;
struct INotifieurMessagesServeur;

TS_RESOURCESTRING(RS_ConsoleDepotSansService, u"Aucun service de gestion des fichiers de base");

class TAdministrationHttpServeurSco : public TAdministrationADistanceHttp,
                                      public IConsoleAdministrationHttp {
 public:
  // The notifier and the administration journal are taken from the service
  // locator first (either may be absent).
  TAdministrationHttpServeurSco(
      UString ARacineServeur, UString ACheminLogConsoleTracesICS, UString ACheminLogConsoleTraces,
      UString ACheminLogConsoleEvenements, UString ANomWsdl, UString ANomRessourceWsdl,
      std::unique_ptr<TGestionnaireTraductionHttp> AGestionnaireTraductions,
      IPtr<IListeFournisseurLogStatistiques> AListeFournisseursLog,
      std::unique_ptr<TDeclarationFichiersHttp> ADeclarationFichiers,
      TSWVoviVev::TFonctionSynchro ASynchroVoviVev = {});
  ~TAdministrationHttpServeurSco() override;

  void Start(bool aRpcLitteral, const UString& aPortDefaut) override {
    TAdministrationADistanceHttp::Start(aRpcLitteral, aPortDefaut);
  }
  void Stop() override { TAdministrationADistanceHttp::Stop(); }

  // The fifteen port types, in the WSDL's order.
  static void EnregistrerPortsServeurSco(TEnregistrementSoapAdmin& AEnregistrement,
                                         TSWVoviVev::TFonctionSynchro ASynchroVoviVev);

 protected:
  void DeclarerRoutes() override;
  void EnregistrerTypesPortsSoap(TEnregistrementSoapAdmin& AEnregistrement) override;
  void SignalerArret(const UString& ATitre, const UString& AMessage) override;
  void SignalerParametres(const UString& AMessage) override;
  void SignalerEcoute(const UString& AAdresse) override;

 private:
  IPtr<INotifieurMessagesServeur> FNotifieurMessagesServeur;
  IPtr<IAdminJournalEvenement> FJournalAdmin;
  TSWVoviVev::TFonctionSynchro FSynchroVoviVev;
};

// CreerAdministrationHttp: the console on the root "/kiv/administration/serveur"
// with the console's translations and the declaration AParametres names.
std::unique_ptr<IConsoleAdministrationHttp> CreerAdministrationHttpServeurSco(
    const TypeParametresAdministrationHttp& AParametres);

// Plugs CreerAdministrationHttpServeurSco into the application's Demarrer 25.
void InstallerAdministrationHttp(TRiruzuzeridErizediRaz& AApplication);

}  // namespace tessaron
