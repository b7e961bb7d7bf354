// The data server: the one server protocol object that the data-server
// module creates, bound to the loaded base; and the two commands through
// which a peer's connections tell which base they ask for.
//
// TCommandeModificationChargementBase goes from the server to a peer's first
// connection (interlocutor 16) and names one of that peer's connections;
// TCommandeSignalerDechargementBase goes from a peer to the server. Both act
// for the connection they arrive on: a command naming a connection of another
// peer is refused. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/InterfacesNetBase.h"
#include "network/ClientsConnectes.h"
#include "network/CvServeur.h"
#include "network/InterlocuteurReseau.h"
#include "protocol/OrdreReseau.h"
#include "service/administration/ListeProxiesServicesApplicatifServeur.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CommandeChargementRefusee,
                  u"Commande de chargement de base refusée : connexion %d");

class TCommandeModificationChargementBase : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeModificationChargementBase, TCommandeReseau)
  explicit TCommandeModificationChargementBase(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  explicit TCommandeModificationChargementBase(IPtr<IInterlocuteur> AInterlocuteur)
      : TCommandeReseau(std::move(AInterlocuteur)) {}

  // FIdentConnexion (int32), FNomBase, FGenre (int32, read back into one byte).
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;

  int32_t FIdentConnexion = 0;
  UString FNomBase;
  TypeGenreBaseDemandee FGenre = GBD_Nul;

 protected:
  // GestionGenreBaseDemandee of the registered server; nothing without one.
  // Raises EExceptionSerialisable for a kind out of range or a connection
  // that is not one of the sending peer's.
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

class TCommandeSignalerDechargementBase : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeSignalerDechargementBase, TCommandeReseau)
  explicit TCommandeSignalerDechargementBase(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  explicit TCommandeSignalerDechargementBase(IPtr<IInterlocuteur> AInterlocuteur)
      : TCommandeReseau(std::move(AInterlocuteur)) {}

 protected:
  // The sending connection asks for no base any more.
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// A broadcast interlocutor: the orders sent through it go where their
// behaviour flags say: 0x20 every connection, 0x40 every logged client, 0x80
// every logged client that asked for the published base. Without one of
// those flags an order goes to the logged clients only, never to a
// connection that has not logged in. AServices, when given, is the list of
// services published under its number (its own list); without it the
// interlocutor's own list is empty.
class TInterlocuteurDiffusionTCP : public TInterlocuteurClient {
 public:
  TS_CLASSE(TInterlocuteurDiffusionTCP, TInterlocuteurClient)
  TInterlocuteurDiffusionTCP(
      uint32_t AIdentifiant, IPtr<ICommuniquantReseau> ACommuniquant,
      std::unique_ptr<TListeProxiesServicesApplicatifServeur> AServices = nullptr);
  // The destination of an order sent with those flags.
  static TypeInfosEchange DestinationDe(int32_t ADrapeaux);
  void GetInfosEchange(TypeInfosEchange& AInfosEchange) override {
    AInfosEchange = DestinationDe(FDrapeaux);
  }
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                         IPtr<IResultat>& AResultat) override;
  void EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                        IPtr<IResultat>& AResultat) override;

 private:
  // The flags of the order being sent.
  int32_t FDrapeaux = 0;
};

// Interlocutor 8: a broadcast interlocutor whose orders, the users-base
// changes, carry enciphered logins and password forms: of the connections
// the flags name, only the logged server peers and logged administrators
// receive them, one by one. Nothing waits for them: a synchronous send is
// refused.
class TInterlocuteurServeursEtAdministrateurs : public TInterlocuteurDiffusionTCP {
 public:
  TS_CLASSE(TInterlocuteurServeursEtAdministrateurs, TInterlocuteurDiffusionTCP)
  // AServeur: not counted (the server's own communicant).
  explicit TInterlocuteurServeursEtAdministrateurs(
      TCvServeur* AServeur,
      std::unique_ptr<TListeProxiesServicesApplicatifServeur> AServices = nullptr)
      : TInterlocuteurDiffusionTCP(KIdentInterlocuteurBaseUtilisateurs,
                                   IPtr<ICommuniquantReseau>(AServeur), std::move(AServices)),
        FServeur(AServeur) {}
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                         IPtr<IResultat>& AResultat) override;
  void EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                        IPtr<IResultat>& AResultat) override;
  // The connections an order sent with those flags goes to.
  std::vector<int32_t> Destinataires(int32_t ADrapeaux) const;

 private:
  TCvServeur* FServeur;
};

// Registers the server's interlocutors in AGestionnaire: the broadcast
// interlocutors 1 (AServices1 its services), 2, 8 (AServices8, and the
// users-base change orders) and 4, and 16, which runs the base-load
// commands a peer receives.
void RecenserInterlocuteursServeur(
    TCvServeur* AServeur, IGestionnaireInterlocuteurs& AGestionnaire,
    std::unique_ptr<TListeProxiesServicesApplicatifServeur> AServices1 = nullptr,
    std::unique_ptr<TListeProxiesServicesApplicatifServeur> AServices8 = nullptr);

// The data server. (Named apart from the least data-server record that the
// module's layer still declares.)
class TCvServeurDonnees : public TCvServeur, public virtual IServeurDonnees {
 public:
  TS_CLASSE(TCvServeurDonnees, TCvServeur)
  TS_INTERFACES(IServeurDonnees)
  using TCvServeur::TCvServeur;

  void SetBaseDeDonnees(const IPtr<IBaseDeDonnees>& ABase) override { FBaseDeDonnees = ABase; }
  const IPtr<IBaseDeDonnees>& BaseDeDonnees() const { return FBaseDeDonnees; }

  // The new connection works with the current data server.
  void SurConnexion(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                    int32_t aIdentConnexionServeur) override;
  // A first connection is disconnected, another one only marked as gone.
  void SurDeconnexionApplicatif(TCommunicationTcp* ASender, int32_t aIdentConnexion,
                                TypeModeDeconnexionApplicatif aCause, double aDate) override;
  // The peer is sent its identifiers first.
  void SurCommunicationPrete(TCommunicationTcp* ASender, int32_t aIdentLocal, int32_t aIdentDirect,
                             int32_t aIdentServeurDonnees, int32_t aIdentAutre) override;

  // Called at a request's start (true) and end (false) with the loaded base.
  std::function<void(IBaseDeDonnees* ABase, bool ADebut)> OnRequeteBase;

 protected:
  ~TCvServeurDonnees() override;
  void SignalerRequeteABase(bool ADebut) override;
  bool SignalerRequetesAuClient() const override { return true; }

 private:
  IPtr<IBaseDeDonnees> FBaseDeDonnees;
};

}  // namespace tessaron
