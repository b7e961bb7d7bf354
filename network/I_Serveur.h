// The server end of the client/server protocol as the rest of the server
// reaches it (registered in the service locator under both GUIDs), and the
// events of its event manager that the network layer subscribes to.
#pragma once

#include <cstdint>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/services/InvocateurMultiple.h"
#include "network/ClientsConnectes.h"
#include "network/ContextesActivation.h"
#include "network/EnvoiHost.h"
#include "network/EvenementsClientServeur.h"

namespace tessaron {

struct IBaseDeDonnees;
class TTablePresentsUdp;

// The table of present UDP peers changed.
struct TEvenementChangementClientsPresents : TEvenementCS<> {};
// The table of connected clients changed: the data server, the change, the
// connections.
struct TEvenementChangementsClientsConnectes
    : TEvenementCS<uint32_t, TypeGenreChangementTableCommunication,
                   const TypeTableauInfosConnexions&> {};
// A client's host record arrived: the transport, the record, the connection.
struct TEvenementReceptionHostClient
    : TEvenementCS<TypeDefinitionProtocole, const TEnvoiHostClient&, int32_t> {};

struct IServeur : public virtual IInterface {
  TS_INTERFACE(IServeur, "{4BB83311-72B8-4400-A065-56720087C40D}");
  virtual bool EstActif() = 0;
  virtual bool EstActifTcp() = 0;
  virtual void GetNbConnectesParGenre(TypeNbConnectesParGenre& ANb) = 0;
  virtual void SetNomApplication(const UString& ANom) = 0;
  virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
  virtual uint32_t GetServeurDonneesCourant() = 0;
  virtual void SetServeurDonneesCourant(uint32_t AValeur) = 0;
  virtual bool GetDeconnecterClientsMorts() = 0;
  virtual void SetDeconnecterClientsMorts(bool AValeur) = 0;
  virtual bool GetAvecUdp() = 0;
  virtual void SetAvecUdp(bool AValeur) = 0;
  virtual bool GetAvecTcp() = 0;
  virtual void SetAvecTcp(bool AValeur) = 0;
  virtual UString GetPortLocalUdp() = 0;
  virtual void SetPortLocalUdp(const UString& APort) = 0;
  virtual UString GetPortLocalTcp() = 0;
  virtual void SetPortLocalTcp(const UString& APort) = 0;
  virtual UString GetPortUdp() = 0;
  virtual void SetPortUdp(const UString& APort) = 0;
  virtual UString GetPortTcp() = 0;
  virtual void SetPortTcp(const UString& APort) = 0;
  virtual UString GetAdresseLocaleTcp() = 0;
  virtual void SetAdresseLocaleTcp(const UString& AAdresse) = 0;
  virtual const TXiClientConnecte* GetTableClientsConnectes() = 0;
  virtual const TTablePresentsUdp* GetTableClientsPresents() = 0;
  virtual void DetacherBlackListage() = 0;
  virtual void EffacerBlackListe() = 0;
  // Raise the activation errors of the data server.
  virtual void Activer(const TypeContexteActivation& AContexte) = 0;
  virtual void Desactiver(const TypeContexteDesactivation& AContexte, bool AForcer) = 0;
  virtual void ReinitialiserPorts() = 0;
  virtual void DeconnecterClient(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMotif) = 0;
  virtual void SetServeurDonneesClient(int32_t AIdentConnexion, uint32_t ANumero) = 0;
  virtual void SetServeurSecondaireClient(int32_t AIdentConnexion, uint32_t ANumero) = 0;
  virtual bool GetClientConnecte(int32_t ANumero, TypeClientIP& AClient) = 0;
  virtual bool UtilisateurEstLogue(uint32_t AIdentUtilisateur) = 0;
  virtual void GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandee AGenre,
                                        const UString& ANomBase) = 0;
};

struct IServeurDonnees : public virtual IServeur {
  TS_INTERFACE(IServeurDonnees, "{3A068A49-3941-4B58-AC64-3D086254F36C}");
  virtual void SetBaseDeDonnees(const IPtr<IBaseDeDonnees>& ABase) = 0;
};

// The data server registered in the service locator; nil when none.
inline IPtr<IServeur> ExtensionServeur() {
  return GetExtensionTypee<IServeur>();
}

}  // namespace tessaron
