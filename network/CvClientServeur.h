// TCvClientServeur: the object a process puts between its code and the two
// transports of the client/server protocol (UDP presence and TCP). It owns
// both, puts them in and out of service together, sends network orders
// through them, runs the object orders that arrive and answers them, and
// republishes every transport event twice: first to a single handler (the
// On... fields), then to every subscriber of the event manager.
//
// Main thread only. A synchronous send pumps the main loop until its answer
// arrives, so other orders may run while it waits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "invocation/InvocateurMultipleCS.h"
#include "network/CommunicationTcp.h"
#include "network/EvenementsClientServeur.h"
#include "network/InterlocuteurReseau.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_ConflitOrdresReseau,
    u"Données techniques à transmettre au SAV :\r\nConflit d'ordres réseau :\r\n1 : %s\r\n2 : %s");
TS_RESOURCESTRING(RS_PerteConnexion, u"Erreur réseau : probablement dûe à une perte de connexion");
TS_RESOURCESTRING(RS_ReponseInattendueServeur,
                  u"Réponse inattendue du serveur \"%0:s\" au lieu de \"%1:s\"");
TS_RESOURCESTRING(RS_ErreurGenerale, u"Erreur générale");
TS_RESOURCESTRING(RS_ErreurEnvoi, u"Erreur d'envoi");
TS_RESOURCESTRING(RS_ErreurLecture, u"Erreur de lecture");
TS_RESOURCESTRING(RS_ErreurFermetureConnexion, u"Erreur fermeture de connexion");
TS_RESOURCESTRING(RS_ProblemeAcceptationConnexion, u"Problème acceptation connexion cliente");
TS_RESOURCESTRING(RS_ConnexionImpossible, u"Connexion impossible");
TS_RESOURCESTRING(RS_ErreurInconnue, u"Erreur inconnue");
TS_RESOURCESTRING(RS_ErreurReseauSurvenue,
                  u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").");
TS_RESOURCESTRING(RS_VerifierParametresCommunication,
                  u"Vérifier les paramètres de communication et l'état des applications.");

enum TypeModeEnvoiOrdre : uint8_t { MEO_Synchrone, MEO_Asynchrone };

// A pending order; the order is not owned.
struct TInfosOrdreEnAttente {
  TypeModeEnvoiOrdre FMode = MEO_Asynchrone;
  TOrdreReseau* FOrdre = nullptr;
};

// The text of a socket error kind.
UString TexteErreurSocket(TErrorEvent AEvenement);

class TCvClientServeur : public TObjetInterfacable, public virtual ICommuniquantReseau {
 public:
  TS_CLASSE(TCvClientServeur, TObjetInterfacable)
  TS_INTERFACES(ICommuniquantReseau)

  using TSurTransport = std::function<void(TCommunicationIp* ATransport)>;
  using TSurConnexion = std::function<void(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                                           int32_t aIdentConnexionServeur)>;
  using TSurDeconnexionApplicatif =
      std::function<void(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                         TypeModeDeconnexionApplicatif aCause, double aDate)>;
  using TSurCommunicationPrete = std::function<void(int32_t aIdentDirect)>;
  using TSurChangementBU = std::function<void(TypeGenreModifBU AGenre, uint32_t ANumero)>;
  // Decides alone about a socket error; may set ACode to 0.
  using TSurErreurSocket = std::function<void(TCommunicationTcp* ASender, TIdSocket ASocket,
                                              TErrorEvent AEvenement, int& ACode)>;
  using TSurTraitementOrdreReseauAutorise =
      std::function<bool(int32_t aIdentConnexion, const UString& ANomOrdre, int32_t AAutorisations,
                         int32_t AIdentifiantInterlocuteur)>;

  TCvClientServeur();

  // --- ICommuniquantReseau.
  void EnvoyerSynchrone(TypeDefinitionProtocole AProtocole, const TypeInfosEchange& AInfosEchange,
                        int32_t AAutorisations, TOrdreReseau* AOrdre,
                        IPtr<IResultat>& AErreur) override;
  void EnvoyerAsynchrone(TypeDefinitionProtocole AProtocole, const TypeInfosEchange& AInfosEchange,
                         int32_t AAutorisations, TOrdreReseau* AOrdre,
                         IPtr<IResultat>& AErreur) override;
  TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateurs() override {
    return &FGestionnaireEvenements;
  }
  bool UdpActif() override { return EstActifUdp(); }
  bool TcpActif() override { return EstActifTcp(); }
  bool EstActifUdp() const { return FCommunicationUdp && FCommunicationUdp->Actif(); }
  bool EstActifTcp() const { return FCommunicationTcp && FCommunicationTcp->Actif(); }

  // The multi-invoker of event E (one of EvenementsClientServeur.h).
  template <class E>
  IPtr<IInvocateurMultiple<typename E::TypeBase>> Evenement() {
    IPtr<IInterface> i = FGestionnaireEvenements.GetInvocateurMultiple(InfoType<E>());
    return IPtr<IInvocateurMultiple<typename E::TypeBase>>(
        dynamic_cast<IInvocateurMultiple<typename E::TypeBase>*>(i.get()));
  }

  // --- Transports (owned). Setting one wires it to this object.
  TCommunicationIp* CommunicationUdp() const { return FCommunicationUdp.get(); }
  TCommunicationTcp* CommunicationTcp() const { return FCommunicationTcp.get(); }
  void SetCommunicationUdp(std::unique_ptr<TCommunicationIp> A);
  void SetCommunicationTcp(std::unique_ptr<TCommunicationTcp> A);

  // --- Service. Each answers True; a subscriber refuses by raising.
  bool QueryActivation(TypeContexteActivation& AContexte);
  bool QueryDesactivation(TypeContexteDesactivation& AContexte);
  // An empty protocol set means both. A failure takes everything out of
  // service again and raises again.
  virtual void Activer(TypeContexteActivation& AContexte, bool AForcer);
  virtual void Desactiver(TypeContexteDesactivation& AContexte, bool AForcer);
  virtual void ReinitialiserPorts();

  void SetGenreApplication(TypeGenreProcess A);
  TypeGenreProcess GenreApplication() const { return FGenreApplication; }
  void SetGenreProduit(uint32_t A);
  void SetPortDistantUdp(const UString& A);
  void SetPortDistantTcp(const UString& A);

  // Answers AOrdre (its answer form, or the exception that writing it raised)
  // to AIdentConnexion.
  void RepondreOrdre(TypeDefinitionProtocole AProtocole, TOrdreReseau& AOrdre,
                     int32_t AIdentConnexion);
  // Whether a class is registered under that wire name.
  static bool GetClasseOrdre(const UString& ANomOrdre);

  // Runs a received object order for the interlocutor AIdentifiantInterlocuteur
  // (nothing, and True, when none is registered under it) and answers it when
  // its sender waits. Only exceptions that require the server's stop leave.
  virtual bool DeserialiserEtGererOrdreReseauTcp(const sockaddr_in& AAdresse,
                                                 const TypeInfosEchange& AInfosEchange,
                                                 const UString& ANomOrdre, int32_t AAutorisations,
                                                 int32_t AIdentifiantInterlocuteur,
                                                 std::vector<uint8_t>& ABuffer,
                                                 bool AAvecPreTraitement);
  virtual bool DeserialiserEtGererOrdreReseauUdp(const sockaddr_in& AAdresse,
                                                 const TypeInfosEchange& AInfosEchange,
                                                 const UString& ANomOrdre, int32_t AAutorisations,
                                                 int32_t AIdentifiantInterlocuteur,
                                                 std::vector<uint8_t>& ABuffer);

  // --- Transport events (public so that the owner and tests may play them).
  void SurActivationUdp(TCommunicationIp* ATransport);
  void SurDesactivationUdp(TCommunicationIp* ATransport);
  void SurActivationTcp(TCommunicationIp* ATransport);
  virtual void SurDesactivationTcp(TCommunicationIp* ATransport);
  virtual void SurConnexion(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                            int32_t aIdentConnexionServeur);
  virtual void SurDeconnexion(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                              int32_t aIdentConnexionServeur);
  virtual void SurDeconnexionApplicatif(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                                        TypeModeDeconnexionApplicatif aCause, double aDate);
  virtual void SurCommunicationPrete(TCommunicationTcp* ASender, int32_t aIdentLocal,
                                     int32_t aIdentDirect, int32_t aIdentServeurDonnees,
                                     int32_t aIdentAutre);
  void SurErreurSocket(TCommunicationTcp* ASender, TIdSocket ASocket, TErrorEvent AEvenement,
                       int& AErrorCode);
  // Users-base changes (subscribed to the process-wide notifiers).
  virtual void SurChangementServeurDonnees(TypeGenreModifBU AGenre, uint32_t ANumero,
                                           TXiServeurDonnees* ATable);
  virtual void SurChangementServeurSecondaire(TypeGenreModifBU AGenre, uint32_t ANumero,
                                              TXiServeurSecondaire* ATable);
  virtual void SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero,
                                        TXiUtilisateur* ATable);
  virtual void SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t ANumero,
                                               TXiGroupeUtilisateurs* ATable);
  virtual void SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                   TXiAffectationUtilisateur* ATable);

  bool OrdreSynchroneEnAttente() const;
  bool OrdreSynchroneEnCours() const { return FOrdreSynchroneEnCours; }

  // --- Single events, unassigned at creation.
  TSurTransport OnActivationUdp, OnDesactivationUdp, OnActivationTcp, OnDesactivationTcp;
  TSurConnexion OnConnexion, OnDeconnexion;
  TSurDeconnexionApplicatif OnDeconnexionApplicatif;
  TSurCommunicationPrete OnCommunicationPrete;
  TSurChangementBU OnChangementUtilisateur, OnChangementGroupeUtilisateurs,
      OnChangementAffectationUtilisateur;
  TSurErreurSocket OnErreurSocket;
  TSurTraitementOrdreReseauAutorise OnTraitementOrdreReseauAutorise;

 protected:
  ~TCvClientServeur() override;

  virtual bool AvecOrdresEnAttente() { return false; }
  virtual bool AvecFenetreAttente() { return false; }
  virtual void BrancherCommunicationUdp();
  virtual void BrancherCommunicationTcp();
  // The connection and host name of a socket's client: none here.
  virtual void GetInfosClientDeSocket(TIdSocket ASocket, int32_t& AIdentConnexion, UString& AHost);
  // Closes the socket of a failed connection.
  virtual void FermerSocket(TCommunicationTcp* ASender, TIdSocket ASocket);
  virtual void AvantExecutionOrdre(TOrdreReseau&) {}
  virtual void ApresExecutionOrdre(TOrdreReseau&) {}
  // The table that received orders go through, and what grants its rights
  // to the sender; none here: a client runs what its server sends.
  virtual const TTableOrdres* TableOrdresRecus() const { return nullptr; }
  virtual IAutorisationInvocation* AutorisationOrdresRecus() const { return nullptr; }
  virtual bool OrdreReseauDejaTraite(const TypeInfosEchange&, const UString&) { return false; }
  virtual void AvantEnvoiOrdreSynchrone() {}
  virtual void ApresEnvoiOrdreSynchrone() {}
  // Pumps the main loop until FFinAttente is set or the loop ends.
  virtual void AttendreReponse();
  // The reply of the synchronous order (a derived class's reception): kept,
  // and the wait ends.
  void RecevoirReponseSynchrone(const uint8_t* AOctets, uint32_t ATaille);

  TGestionnaireInvocateursMultiplesCS FGestionnaireEvenements;
  uint32_t FServeurDonneesCourant = 0;
  TypeGenreProcess FGenreApplication = GP_Client;
  uint32_t FGenreProduit = 0;
  UString FNomApplication;
  uint16_t FProduitsCompatibles = 0;
  UString FPortUdpInitial, FPortTcpInitial;
  bool FOrdreSynchroneEnCours = false;
  bool FFinAttente = false;
  std::vector<uint8_t> FReponse;
  uint32_t FTailleReponse = 0;
  std::vector<TInfosOrdreEnAttente> FOrdresEnAttente;

 private:
  void Envoyer(TypeDefinitionProtocole AProtocole, const TypeInfosEchange& AInfosEchange,
               int32_t AAutorisations, TOrdreReseau& AOrdre, bool AAttente);
  bool DeserialiserEtGerer(TypeDefinitionProtocole AProtocole,
                           const TypeInfosEchange& AInfosEchange, const UString& ANomOrdre,
                           int32_t AIdentifiantInterlocuteur, std::vector<uint8_t>& ABuffer);
  void ViderOrdresEnAttente();

  std::unique_ptr<TCommunicationIp> FCommunicationUdp;
  std::unique_ptr<TCommunicationTcp> FCommunicationTcp;
};

}  // namespace tessaron
