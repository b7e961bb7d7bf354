// The records of putting the data server in and out of service, and the
// counts of its logged connections by kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/InfoType.h"
#include "network/TypesCommIp.h"

namespace tessaron {

// Empty: both transports.
using TypeEnsembleProtocoles = TEnsemble<TypeDefinitionProtocole, UDP, TCP>;

struct TypeContexteActivation {
  TypeEnsembleProtocoles Protocoles;
  bool VerifierEmplacementBase = false;
  bool VerifierArchiveSauvegarde = false;

  void Init(TypeEnsembleProtocoles AProtocoles, bool AVerifierEmplacementBase,
            bool AVerifierArchiveSauvegarde) {
    Protocoles = AProtocoles;
    VerifierEmplacementBase = AVerifierEmplacementBase;
    VerifierArchiveSauvegarde = AVerifierArchiveSauvegarde;
  }
};

struct TypeContexteDesactivation {
  TypeEnsembleProtocoles Protocoles;
  TypeModeDeconnexionApplicatif Motif = MDA_Aucun;
  bool VerifierClients = false;

  void Init(TypeEnsembleProtocoles AProtocoles, TypeModeDeconnexionApplicatif AMotif,
            bool AVerifierClients) {
    Protocoles = AProtocoles;
    Motif = AMotif;
    VerifierClients = AVerifierClients;
  }
};

// The logged connections of one data server by kind, in index order:
// secondary data servers, HTTP servers, web services, relays, users in
// modification, in consultation, in restricted modification, administrators
// (in modification without assignment to the data server), guests, the
// super user.
struct TypeNbConnectesParGenre {
  static constexpr size_t Nombre = 10;
  int32_t Serveur = 0;
  int32_t ServeurHttp = 0;
  int32_t ServiceWeb = 0;
  int32_t Relais = 0;
  int32_t Modification = 0;
  int32_t Consultation = 0;
  int32_t ModifRestreinte = 0;
  int32_t Admin = 0;
  int32_t Invite = 0;
  int32_t SPR = 0;

  // Raises EListError outside 0..Nombre - 1.
  int32_t& operator[](size_t AIndice) {
    switch (AIndice) {
      case 0:
        return Serveur;
      case 1:
        return ServeurHttp;
      case 2:
        return ServiceWeb;
      case 3:
        return Relais;
      case 4:
        return Modification;
      case 5:
        return Consultation;
      case 6:
        return ModifRestreinte;
      case 7:
        return Admin;
      case 8:
        return Invite;
      case 9:
        return SPR;
      default:
        throw EListError(u"TypeNbConnectesParGenre : indice hors limites");
    }
  }
  int32_t operator[](size_t AIndice) const {
    return const_cast<TypeNbConnectesParGenre&>(*this)[AIndice];
  }
  bool operator==(const TypeNbConnectesParGenre&) const = default;
};

}  // namespace tessaron
