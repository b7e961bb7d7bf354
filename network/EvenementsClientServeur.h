// The multicast events of the client/server protocol objects. Each is a
// method-pointer type of its own, so that the event manager keeps one
// multi-invoker per event even where two events take the same arguments;
// subscribers give plain method pointers (PtrMethode<&C::M>(objet)).
#pragma once

#include <cstdint>

#include "database/BaseXiUTI.h"
#include "foundation/services/InvocateurMultiple.h"
#include "network/ClientsConnectes.h"
#include "network/ContextesActivation.h"
#include "network/TypesCommIp.h"

namespace tessaron {

// Socket error kinds.
enum TErrorEvent : uint8_t {
  eeGeneral,
  eeSend,
  eeReceive,
  eeDisconnect,
  eeConnect,
  eeAccept,
  eeLookup
};

enum TypeGenreEvenementChangementActivation : uint8_t { ECA_Pre, ECA_Post };

template <class... A>
struct TEvenementCS : TPtrMethode<A...> {
  using TypeBase = TPtrMethode<A...>;
  using TypeBase::TypeBase;
  TEvenementCS(const TypeBase& ABase) : TypeBase(ABase) {}  // NOLINT: conversion wanted
};

struct TEvenementChangementActivationUdp : TEvenementCS<bool> {};
struct TEvenementChangementActivationTcp : TEvenementCS<bool> {};
// AActive, AIdentConnexion, AIdentConnexionServeur.
struct TEvenementConnexionServeur : TEvenementCS<bool, int32_t, int32_t> {};
struct TEvenementDeconnexionServeur : TEvenementCS<bool, int32_t, int32_t> {};
// AIdentConnexion, ACauseDeconnexion, ADateDeconnexion.
struct TEvenementDeconnexionApplicatif
    : TEvenementCS<int32_t, TypeModeDeconnexionApplicatif, double> {};
// AIdentLocal, AIdentDirect, AIdentServeurDonnees and a fourth identifier.
struct TEvenementIdentConnexionAttribue : TEvenementCS<int32_t, int32_t, int32_t, int32_t> {};
struct TEvenementCommunicationTcpPrete : TEvenementCS<int32_t, int32_t, int32_t, int32_t> {};
// ATable, AGenre, AIdent.
struct TEvenementChangementBaseUtilisateurs
    : TEvenementCS<TypeGenreTableBU, TypeGenreModifBU, uint32_t> {};
// AErrorEvent, AErrorCode, AIdentConnexion, AAdresse, APoste.
struct TEvenementErreurSocketTCP
    : TEvenementCS<TErrorEvent, int32_t, int32_t, const UString&, const UString&> {};
// Raised before every going into service; a subscriber refuses by raising.
struct TEvenementQueryActivation : TEvenementCS<const TypeContexteActivation&> {};
struct TEvenementQueryDesactivation : TEvenementCS<TypeContexteDesactivation&> {};
struct TEvenementChangementActivation : TEvenementCS<TypeGenreEvenementChangementActivation, bool> {
};
struct TEvenementDebugAvantEnvoiOrdreSynchrone : TEvenementCS<> {};

// The server's login sequence: the connection and the result.
struct TEvenementReponseIdentification : TEvenementCS<int32_t, TypeResultatReponseLogin> {};
struct TEvenementReponseAuthentification : TEvenementCS<int32_t, TypeResultatReponseLogin> {};
// Connection, user kind, user, extended identifier, status, result.
struct TEvenementReponseLogin : TEvenementCS<int32_t, uint8_t, uint32_t, uint32_t,
                                             TypeStatutConnection, TypeResultatReponseLogin> {};
struct TEvenementAnnulationLogin : TEvenementCS<int32_t> {};

}  // namespace tessaron
