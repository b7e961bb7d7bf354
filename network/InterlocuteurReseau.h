// Network interlocutors: the other end of a conversation over the client/server
// protocol. A remote service call becomes a TOrdreInvocationService sent
// through the interlocutor's communicant (the client or server object that
// owns the transports), with or without waiting for its answer; a received
// TOrdreInvocationService is served by the interlocutor attached to it.
#pragma once

#include <cstdint>

#include "invocation/InterlocuteurDistant.h"
#include "network/TypesCommIp.h"
#include "protocol/OrdreReseau.h"

namespace tessaron {

// What an interlocutor needs of its communicant.
struct ICommuniquantReseau : public virtual IInterface {
  TS_INTERFACE(ICommuniquantReseau, "{9ED433DF-DEEB-47A2-A762-50FB163D5590}");
  // Sends AOrdre to AInfosEchange on ACanal and waits for its answer (read
  // into the order); the result is nil on success.
  virtual void EnvoyerSynchrone(TypeDefinitionProtocole ACanal,
                                const TypeInfosEchange& AInfosEchange,
                                int32_t AAutorisationsSpeciales, TOrdreReseau* AOrdre,
                                IPtr<IResultat>& AResultat) = 0;
  // Sends without waiting; the result tells whether sending failed.
  virtual void EnvoyerAsynchrone(TypeDefinitionProtocole ACanal,
                                 const TypeInfosEchange& AInfosEchange,
                                 int32_t AAutorisationsSpeciales, TOrdreReseau* AOrdre,
                                 IPtr<IResultat>& AResultat) = 0;
  virtual TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateurs() = 0;
  virtual bool UdpActif() = 0;
  virtual bool TcpActif() = 0;
};

struct IInterlocuteurReseau : public virtual IInterlocuteur {
  TS_INTERFACE(IInterlocuteurReseau, "{9E660716-D785-4407-B0E1-E8EAB00FFCFA}");
  virtual bool EstConnecte() = 0;
  virtual IPtr<ICommuniquantReseau> GetCommuniquant() = 0;
};

class TInterlocuteurReseau : public TInterlocuteurDistant,
                             public virtual IComportementSynchrone,
                             public virtual IComportementAsynchrone,
                             public virtual IInterlocuteurReseau {
 public:
  TS_CLASSE(TInterlocuteurReseau, TInterlocuteurDistant)
  TS_INTERFACES(IComportementSynchrone, IComportementAsynchrone, IInterlocuteurReseau)
  // AIdentifiant is the base's client type (which proxies the other side
  // may reach through it); the interlocutor has its own proxy list and
  // multicast manager.
  TInterlocuteurReseau(uint32_t AIdentifiant, TypeDefinitionProtocole AProtocole);

  TypeDefinitionProtocole Protocole() const { return FProtocole; }
  // The destination of the orders sent.
  virtual void GetInfosEchange(TypeInfosEchange& AInfosEchange) = 0;

  // False without a communicant; else the state of the channel's transport
  // (false for a channel other than UDP and TCP).
  bool EstConnecte() override;
  // Both go through the communicant when its TCP is active, whatever the
  // channel; otherwise the result is "Tentative d'envoi sur connexion close".
  void EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                        IPtr<IResultat>& AResultat) override;
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                         IPtr<IResultat>& AResultat) override;
  // The remote invocation: the request bytes (consumed) travel in a
  // TOrdreInvocationService. Asynchronous: the answer is empty. An error
  // result raises the exception it creates.
  void EnvoyerEtAttendre(TypeOctets&& ARequete, uint32_t AAutorisationsSpeciales,
                         TypeOctets& AReponse, bool AAsynchrone) override;

 private:
  // The communicant when it may send, else nil with the error in AResultat.
  IPtr<ICommuniquantReseau> CommuniquantPourEnvoi(IPtr<IResultat>& AResultat);
  TypeDefinitionProtocole FProtocole;
};

// An interlocutor that keeps the communicant given at construction.
class TInterlocuteurClient : public TInterlocuteurReseau {
 public:
  TS_CLASSE(TInterlocuteurClient, TInterlocuteurReseau)
  TInterlocuteurClient(uint32_t AIdentifiant, IPtr<ICommuniquantReseau> ACommuniquant,
                       TypeDefinitionProtocole AProtocole);
  IPtr<ICommuniquantReseau> GetCommuniquant() override { return FCommuniquant; }

 private:
  IPtr<ICommuniquantReseau> FCommuniquant;
};

// One connected client: its orders go to its connection only.
class TInterlocuteurClientUnique : public TInterlocuteurClient {
 public:
  TS_CLASSE(TInterlocuteurClientUnique, TInterlocuteurClient)
  TInterlocuteurClientUnique(uint32_t AIdentifiant, IPtr<ICommuniquantReseau> ACommuniquant,
                             TypeDefinitionProtocole AProtocole, int32_t AIdentConnexion);
  int32_t IdentConnexion() const { return FIdentConnexion; }
  // The connection with GE_Unique.
  void GetInfosEchange(TypeInfosEchange& AInfosEchange) override;

 private:
  int32_t FIdentConnexion;
};

void CreerInterlocuteurClientUnique(uint32_t AIdentifiant, IPtr<ICommuniquantReseau> ACommuniquant,
                                    TypeDefinitionProtocole AProtocole,
                                    IPtr<IInterlocuteur>& AInterlocuteur, int32_t AIdentConnexion);

}  // namespace tessaron
