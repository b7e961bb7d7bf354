// The administration port types of the client/server security, the
// administration journal, the log export and the
// monitoring reports. No state of their own: each call takes its services
// from the service locator (an absent one as its operation says). Main
// thread only.
#pragma once

#include <functional>
#include <optional>

#include "foundation/objets/ObjetInterfacable.h"
#include "web/IntfSWAdministration.h"

namespace tessaron {

class TNoeudXML;
class TEnregistrementSoapAdmin;

class TSWParametresSecurite : public TObjetInterfacable, public virtual ISWParametresSecurite {
 public:
  TS_CLASSE(TSWParametresSecurite, TObjetInterfacable)
  TS_INTERFACES(ISWParametresSecurite)
  TSWParametresSecurite() : TObjetInterfacable(true) {}
  UString GetParametres() override;
  UString GetInfosSurveillance() override;
  // The text filtered as a security parameter before the service reads it;
  // a leading "version 1.0;" is kept whole (the filter drops its blank).
  void Initialiser(const UString& ADonnees) override;
  // The server (when registered) releases every blocked address; journalled.
  void EffacerBlackList() override;
  bool GetModePasDeBlacklistage() override;
  void SetModePasDeBlacklistage(bool AValeur) override;
  bool GetModeBlacklistageMachine() override;
  void SetModeBlacklistageMachine(bool AValeur) override;
};

class TSWHistoriqueAdministration : public TObjetInterfacable,
                                    public virtual ISWHistoriqueAdministration {
 public:
  TS_CLASSE(TSWHistoriqueAdministration, TObjetInterfacable)
  TS_INTERFACES(ISWHistoriqueAdministration)
  TSWHistoriqueAdministration() : TObjetInterfacable(true) {}
  // Nothing without a journal.
  void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                        const UString& AMessage) override;
  // The document of page AIndex (0 the current journal); empty without one.
  UString GetJournal(const std::vector<UString>& ACategories, uint32_t AIndex) override;
};

class TSWGestionStatistiques : public TObjetInterfacable, public virtual ISWGestionStatistiques {
 public:
  TS_CLASSE(TSWGestionStatistiques, TObjetInterfacable)
  TS_INTERFACES(ISWGestionStatistiques)
  TSWGestionStatistiques() : TObjetInterfacable(true) {}
  // Handed to the hosting's statistics service (Heure / 1440 as the time of
  // day); nothing without one.
  void DefinirParametresExportLogJournaliers(const TParametresExportLog& AParametres) override;
};

// What the monitoring port reads, found by the server at each call.
struct TSourcesSurveillanceSW {
  // Fill a root element; null: no monitoring service.
  std::function<void(const TNoeudXML&)> Informations;
  std::function<void(const TNoeudXML&)> Statistiques;
  // The verification (option set 12) of the loaded base in service: nullopt
  // without one, an empty text when it found nothing, else its report text.
  std::function<std::optional<UString>()> VerifierBase;
};

// Never raises: failures are written into the answer.
class TSWAdminSurveillance : public TObjetInterfacable, public virtual ISWSurveillanceServeur {
 public:
  TS_CLASSE(TSWAdminSurveillance, TObjetInterfacable)
  TS_INTERFACES(ISWSurveillanceServeur)
  explicit TSWAdminSurveillance(TSourcesSurveillanceSW ASources)
      : TObjetInterfacable(true), FSources(std::move(ASources)) {}
  // The declaration and "ROOT", filled by the service; "EXCEPTION" under it
  // on a failure.
  UString GetInformations() override;
  // "" without a base in service, "AUCUNE ERREUR !!!!" when the verifier
  // found nothing, "EXCEPTION = <message>" on a failure.
  UString GetRapportVerificateurBase() override;
  // As GetInformations, root "statistiques".
  UString GetStatistiques() override;

 private:
  TSourcesSurveillanceSW FSources;
};

// Registers the port types of the antivirus (server/soap/SWAntiVirus.h), security,
// journal, statistics and monitoring with their descriptions, one object made per call; ASources is
// asked at each monitoring call (null: no monitoring service, no base). The users port type needs
// the server's folders: server/SWGestionUtilisateurs.h registers it.
void EnregistrerPortsSWAdministration(TEnregistrementSoapAdmin& AEnregistrement,
                                      std::function<TSourcesSurveillanceSW()> ASources = {});

}  // namespace tessaron
