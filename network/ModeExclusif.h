// The exclusive mode: one client with modification rights works alone on the
// published base while the other clients' requests and commits are refused.
//
// - TGestionEtatModeExclusif: the state, the same on every process; its
//   server form TGestionEtatModeExclusifServeur keeps one record per client
//   connection and derives the server-wide mode and lock from them. The
//   state follows only the server's decisions: a connection enters or leaves
//   its own mode through the two request orders, and the records come from
//   the network server's own table, never from what a client sends.
// - The four orders of the protocol: TDemanderModeExclusif and
//   TLibererModeExclusif (client to server, with an answer),
//   TNotifierChangementModeExclusif and TNotifierChangementVerrouModeExclusif
//   (server to clients; the server's gate refuses a peer's copy).
// - TGestionModeExclusifServeur, the sender of the notifications.
// - TAbonneChangementModeExclusif, the base of the local subscribers.
//
// Leaving the mode with validation locks every client of the published base
// (each must reload); without validation, the holder alone. The server-wide
// lock is on while any connection is locked or any registered holder holds
// it; it refuses entering the mode, never leaving it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/serialisation/TypeVersion.h"
#include "network/ClientsConnectes.h"
#include "network/TypesCommIp.h"
#include "protocol/EtatModeExclusif.h"
#include "protocol/OrdreReseau.h"

namespace tessaron {

class TCvServeur;
class TGestionnaireInvocateursMultiples;

TS_RESOURCESTRING(RS_PasDeGestionnaireEtatModeExclusif,
                  u"Erreur interne : Pas de gestionnaire d'état du mode exclusif");
TS_RESOURCESTRING(RS_OrdreModeExclusifHorsLimites,
                  u"Ordre du mode exclusif refusé : valeur hors limites");
TS_RESOURCESTRING(RS_ClientDeconnecteModeExclusif,
                  u"[05-01]Le %s #%d (%s) a été déconnecté ! (reste %d Client-s-)");

// "Inconnu", "Controleur", "Serveur", "Client", "ServeurHttp", "Relais",
// "ServiceWeb"; empty beyond.
UString TexteGenreProcess(TypeGenreProcess AGenre);
// "%s - %s": the host name and the dotted IPv4 address.
UString PosteDeClient(const TypeClientIP& AClient);

// The record the server keeps per client connection.
struct TypeEtatModeExclusif {
  TypeStatutConnection Statut = NonAutorise;
  TypeGenreProcess GenreProcess = GP_Inconnu;
  TypeVersion VersionProcess;
  UString Poste;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  bool ModeExclusif = false;
  bool VerrouModeExclusif = false;
  // When the lock was set; 0 when not locked.
  TDateTime DateMiseVerrouModeExclusif;
  uint32_t IdentUtilisateur = 0;
};

// The sender of the notifications (no state).
struct IGestionModeExclusifServeur : public virtual IInterface {
  TS_INTERFACE(IGestionModeExclusifServeur, "{C411F271-892A-43AB-9E6F-8EAE45E7E2DE}");
  // A TNotifierChangementModeExclusif with these values, sent on the
  // interlocutor without waiting, with the flags 0x40.
  virtual void EnvoyerNotificationModeExclusif(const IPtr<IInterlocuteur>& AInterlocuteur,
                                               bool AModeExclusif, bool AModificationsValidees,
                                               TypeActionExclusive AAction,
                                               int32_t AIdentClientDemandeur,
                                               uint32_t AIdentUtilisateurDemandeur,
                                               int32_t AGenreProcess, int32_t AIdentConnexion) = 0;
  // The same with TNotifierChangementVerrouModeExclusif.
  virtual void EnvoyerNotificationVerrou(const IPtr<IInterlocuteur>& AInterlocuteur, bool AVerrou,
                                         int32_t AGenreProcess, int32_t AIdentConnexion) = 0;
};

// The flags the notifications are sent with.
inline constexpr int32_t KDrapeauxNotificationModeExclusif = 0x40;

class TGestionModeExclusifServeur : public TObjetInterfacable,
                                    public virtual IGestionModeExclusifServeur {
 public:
  TS_CLASSE(TGestionModeExclusifServeur, TObjetInterfacable)
  TS_INTERFACES(IGestionModeExclusifServeur)
  TGestionModeExclusifServeur() : TObjetInterfacable(true) {}
  void EnvoyerNotificationModeExclusif(const IPtr<IInterlocuteur>& AInterlocuteur,
                                       bool AModeExclusif, bool AModificationsValidees,
                                       TypeActionExclusive AAction, int32_t AIdentClientDemandeur,
                                       uint32_t AIdentUtilisateurDemandeur, int32_t AGenreProcess,
                                       int32_t AIdentConnexion) override;
  void EnvoyerNotificationVerrou(const IPtr<IInterlocuteur>& AInterlocuteur, bool AVerrou,
                                 int32_t AGenreProcess, int32_t AIdentConnexion) override;
};

// A local subscriber to the changes of mode and of lock (the events of
// service/base/EvenementChangementModeExclusif.h). The state that adopts it gives
// it its consultation interface.
class TAbonneChangementModeExclusif {
 public:
  TAbonneChangementModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                bool AModeExclusif, bool AVerrou);
  virtual ~TAbonneChangementModeExclusif();
  TAbonneChangementModeExclusif(const TAbonneChangementModeExclusif&) = delete;
  TAbonneChangementModeExclusif& operator=(const TAbonneChangementModeExclusif&) = delete;

  virtual void SurChangementModeExclusif(bool /*AModeExclusif*/, int32_t /*AGenreProcess*/,
                                         int32_t /*AIdentConnexion*/,
                                         bool /*AModificationsValidees*/, uint8_t /*AAction*/,
                                         int32_t /*AIdentClientDemandeur*/,
                                         uint32_t /*AIdentUtilisateurDemandeur*/) {}
  virtual void SurChangementVerrouModeExclusif(bool /*AVerrou*/, int32_t /*AGenreProcess*/,
                                               int32_t /*AIdentConnexion*/) {}

  void SetConsultationEtatModeExclusif(IConsultationEtatModeExclusif* AConsultation) {
    FConsultationEtatModeExclusif = AConsultation;
  }

 protected:
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  bool FAbonneMode;
  bool FAbonneVerrou;
  // Not counted: the state owns this subscriber.
  IConsultationEtatModeExclusif* FConsultationEtatModeExclusif = nullptr;
};

using TAbonnesModeExclusif = std::vector<std::unique_ptr<TAbonneChangementModeExclusif>>;

class TGestionEtatModeExclusif : public TObjetInterfacable,
                                 public virtual IManipulationEtatModeExclusif,
                                 public virtual IConsultationEtatModeExclusif {
 public:
  TS_CLASSE(TGestionEtatModeExclusif, TObjetInterfacable)
  TS_INTERFACES(IManipulationEtatModeExclusif, IConsultationEtatModeExclusif)
  // AGestionnaireEvenements: the application's manager (not owned, may be
  // nil: no local event). The subscribers are owned from here on.
  TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                           bool ANotificationsSuspendues, TAbonnesModeExclusif AAbonnes);
  ~TGestionEtatModeExclusif() override;

  // --- IManipulationEtatModeExclusif.
  bool ChangerModeExclusif(bool AModeExclusif, int32_t AGenreProcess,
                           int32_t AIdentConnexion) override;
  bool ChangerVerrouModeExclusif(bool AVerrou, int32_t AGenreProcess,
                                 int32_t AIdentConnexion) override;
  void SetAction(TypeActionExclusive AAction) override { FAction = AAction; }
  void SetModificationsValidees(bool AValeur) override { FModificationsValidees = AValeur; }
  void SetIdentClientDemandeur(int32_t AValeur) override { FIdentClientDemandeur = AValeur; }
  void SetIdentUtilisateurDemandeur(uint32_t AValeur) override {
    FIdentUtilisateurDemandeur = AValeur;
  }
  void AjouterVerrouilleur(const void*) override {}
  void RetirerVerrouilleur(const void*) override {}

  // --- IConsultationEtatModeExclusif.
  bool ModeExclusifEnCours() override { return FModeExclusif; }
  bool EstVerrouille() override { return FVerrouModeExclusif; }
  TypeActionExclusive GetAction() override { return FAction; }
  bool ModificationsValidees() override { return FModificationsValidees; }
  int32_t GetIdentClientDemandeur() override { return FIdentClientDemandeur; }
  uint32_t GetIdentUtilisateurDemandeur() override { return FIdentUtilisateurDemandeur; }
  void LibererAbonnes() override;
  bool ReprendreNotifications() override;

  bool NotificationsSuspendues() const { return FNotificationsSuspendues; }
  bool EtatValide() const { return FEtatValide; }
  // Where an exception of a lock subscriber goes (context, exception);
  // nothing when unset.
  std::function<void(const UString&, const Exception&)> OnExceptionAbonne;

 protected:
  virtual bool AccorderModeExclusif(bool AModeExclusif, int32_t AIdentConnexion) = 0;
  virtual bool AccorderVerrouModeExclusif(bool AVerrou, int32_t AIdentConnexion) = 0;
  // Nil in the base.
  virtual IPtr<IInterlocuteur> GetInterlocuteurNotification(bool /*ATous*/,
                                                            int32_t /*AIdentConnexion*/) {
    return nullptr;
  }
  virtual void NotifierModeExclusifModifie(const IPtr<IInterlocuteur>& AInterlocuteur,
                                           bool AModeExclusif, int32_t AGenreProcess,
                                           int32_t AIdentConnexion);
  virtual void NotifierVerrouModeExclusifModifie(const IPtr<IInterlocuteur>& AInterlocuteur,
                                                 bool AVerrou, int32_t AGenreProcess,
                                                 int32_t AIdentConnexion);
  virtual void SurReprendreNotifications() {}

  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  TAbonnesModeExclusif FAbonnes;
  bool FNotificationsSuspendues;
  bool FEtatValide = true;
  bool FModeExclusif = false;
  bool FVerrouModeExclusif = false;
  TypeActionExclusive FAction = AE_ChangementManuelMode;
  bool FModificationsValidees = false;
  int32_t FIdentClientDemandeur = 0;
  uint32_t FIdentUtilisateurDemandeur = 0;
};

class TGestionEtatModeExclusifServeur : public TGestionEtatModeExclusif {
 public:
  TS_CLASSE(TGestionEtatModeExclusifServeur, TGestionEtatModeExclusif)
  using THorloge = std::function<TDateTime()>;
  // AServeur: not owned; it must outlive this object (or LibererServeur is
  // called first). AHorloge: the local date and time (the tasks' clock when
  // unset).
  TGestionEtatModeExclusifServeur(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                  TAbonnesModeExclusif AAbonnes, TCvServeur* AServeur,
                                  THorloge AHorloge = {});
  ~TGestionEtatModeExclusifServeur() override;
  // Stops following the network server (before it goes).
  void LibererServeur();

  bool DetientModeExclusif(int32_t AIdentConnexion) override;
  bool EstClientVerrouille(int32_t AIdentConnexion) override;
  TypeTableauInfosAnciensVerrous GetAnciensVerrous(TDateTime ADateLimite) override;
  void AjouterVerrouilleur(const void* AVerrouilleur) override;
  void RetirerVerrouilleur(const void* AVerrouilleur) override;

  // The records, by connection (tests, monitoring).
  const std::map<int32_t, TypeEtatModeExclusif>& EtatsConnexions() const {
    return FEtatsConnexions;
  }

  // The network server's events.
  void SurChangementActivationTcp(bool AActive);
  void SurChangementsClientsConnectes(uint32_t AIdentServeurDonnees,
                                      TypeGenreChangementTableCommunication AGenre,
                                      const TypeTableauInfosConnexions& AConnexions);

 protected:
  bool AccorderModeExclusif(bool AModeExclusif, int32_t AIdentConnexion) override;
  bool AccorderVerrouModeExclusif(bool AVerrou, int32_t AIdentConnexion) override;
  IPtr<IInterlocuteur> GetInterlocuteurNotification(bool ATous, int32_t AIdentConnexion) override;
  void NotifierModeExclusifModifie(const IPtr<IInterlocuteur>& AInterlocuteur, bool AModeExclusif,
                                   int32_t AGenreProcess, int32_t AIdentConnexion) override;
  void NotifierVerrouModeExclusifModifie(const IPtr<IInterlocuteur>& AInterlocuteur, bool AVerrou,
                                         int32_t AGenreProcess, int32_t AIdentConnexion) override;

 private:
  void Abonner(bool AAbonner);
  // The server-wide mode and/or lock from the records of the connections
  // still known (records of vanished ones are dropped and journalled).
  void RecalculerEtatGlobal(bool AMode, bool AVerrou);
  void RemplirEtat(const TypeClientIP& AClient, TypeEtatModeExclusif& AEtat) const;

  TCvServeur* FServeur;
  THorloge FHorloge;
  std::map<int32_t, TypeEtatModeExclusif> FEtatsConnexions;
  std::vector<const void*> FVerrouilleurs;
};

// --- The orders. Each acts for the connection it arrives on.

// A connection asks for the mode: FAccorde answers.
class TDemanderModeExclusif : public TCommandeReseau {
 public:
  TS_CLASSE(TDemanderModeExclusif, TCommandeReseau)
  explicit TDemanderModeExclusif(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  explicit TDemanderModeExclusif(IPtr<IInterlocuteur> AInterlocuteur)
      : TCommandeReseau(std::move(AInterlocuteur)) {}
  // FAction as a 32-bit unsigned.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // The result, then FAccorde.
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  TypeActionExclusive FAction = AE_ChangementManuelMode;
  bool FAccorde = false;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  bool FHorsLimites = false;
};

// The holder leaves the mode, validating its modifications or not: FLibere
// answers (false, nothing changed, for a connection that does not hold it).
class TLibererModeExclusif : public TCommandeReseau {
 public:
  TS_CLASSE(TLibererModeExclusif, TCommandeReseau)
  explicit TLibererModeExclusif(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  explicit TLibererModeExclusif(IPtr<IInterlocuteur> AInterlocuteur)
      : TCommandeReseau(std::move(AInterlocuteur)) {}
  // FAction as a 32-bit unsigned, FValider.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // The result, then FLibere.
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  TypeActionExclusive FAction = AE_ChangementManuelMode;
  bool FValider = false;
  bool FLibere = false;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  bool FHorsLimites = false;
};

// Server to clients: a change of mode.
class TNotifierChangementModeExclusif : public TCommandeReseau {
 public:
  TS_CLASSE(TNotifierChangementModeExclusif, TCommandeReseau)
  explicit TNotifierChangementModeExclusif(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  explicit TNotifierChangementModeExclusif(IPtr<IInterlocuteur> AInterlocuteur)
      : TCommandeReseau(std::move(AInterlocuteur)) {}
  // FGenreProcess, FIdentConnexion (32-bit unsigned), FModeExclusif,
  // FModificationsValidees (1 byte), FAction, FIdentClientDemandeur,
  // FIdentUtilisateurDemandeur (32-bit unsigned). No answer.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  TypeGenreProcess FGenreProcess = GP_Inconnu;
  int32_t FIdentConnexion = 0;
  bool FModeExclusif = false;
  bool FModificationsValidees = false;
  TypeActionExclusive FAction = AE_ChangementManuelMode;
  int32_t FIdentClientDemandeur = 0;
  uint32_t FIdentUtilisateurDemandeur = 0;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  bool FHorsLimites = false;
};

// Server to clients: a change of lock.
class TNotifierChangementVerrouModeExclusif : public TCommandeReseau {
 public:
  TS_CLASSE(TNotifierChangementVerrouModeExclusif, TCommandeReseau)
  explicit TNotifierChangementVerrouModeExclusif(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  explicit TNotifierChangementVerrouModeExclusif(IPtr<IInterlocuteur> AInterlocuteur)
      : TCommandeReseau(std::move(AInterlocuteur)) {}
  // FGenreProcess, FIdentConnexion (32-bit unsigned), FVerrou (1 byte).
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  TypeGenreProcess FGenreProcess = GP_Inconnu;
  int32_t FIdentConnexion = 0;
  bool FVerrou = false;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;

 private:
  bool FHorsLimites = false;
};

// Whether an order class is one of the two notifications (which only the
// server sends).
bool EstNotificationModeExclusif(const TClasse& AClasse);

// --- Lookups in the service locator (nil when absent).
IPtr<IManipulationEtatModeExclusif> GetManipulationEtatModeExclusif();
IPtr<IGestionModeExclusifServeur> GetGestionModeExclusifServeur();

}  // namespace tessaron
