// Types of the users base: the states and kinds of servers, the publication
// settings of a server (TypeParametresPublication), held by the data-server and secondary-server
// records, and the interface through which the publication addresses
// (service/http/CvIPAddress.h) read and write them by article.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// State of a data or secondary server.
enum TypeEtatServeur : uint8_t { ES_Arrete, ES_Lance, ES_EnService };
TS_DECRIRE_ENUM(TypeEtatServeur, ES_Arrete, ES_Lance, ES_EnService)

// Kind of a secondary server.
enum TypeGenreServeurSecondaire : uint8_t { GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais };
TS_DECRIRE_ENUM(TypeGenreServeurSecondaire, GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais)

// The publication settings of a server.
struct TypeParametresPublication {
  UString AdresseIPEcoute;       // address on which clients are listened for
  UString PortTcpEcoute;         // TCP port for clients
  UString AdresseIPEcouteAdmin;  // address of the administration listener
  UString PortTcpAdmin;          // TCP port of the administration listener
  bool Chiffre = false;          // encrypted connections (HTTPS)
  UString Racine;                // root of the publication
  std::vector<UString> AdressesIPLocale;
  UString NomMachineLocal;
  UString AdressePublique;  // kept only when it says more than the local URL
  UString PortTcpPublic;
  TDateTime DateDerniereUtilisation;
  friend bool operator==(const TypeParametresPublication&,
                         const TypeParametresPublication&) = default;
};
TS_DECRIRE_RECORD(TypeParametresPublication,
                  (AdresseIPEcoute, PortTcpEcoute, AdresseIPEcouteAdmin, PortTcpAdmin, Chiffre,
                   Racine, AdressesIPLocale, NomMachineLocal, AdressePublique, PortTcpPublic,
                   DateDerniereUtilisation))

// The publication settings of the servers of a table, by article number.
struct IParametresPublicationServeurs : public virtual IInterface {
  TS_INTERFACE(IParametresPublicationServeurs, "{79E800B5-CE44-4FC6-BE9B-65D8529B7DC2}");
  // False when the article does not exist; AParametres is then unchanged.
  virtual bool LireParametresPublication(uint32_t AArticle,
                                         TypeParametresPublication& AParametres) = 0;
  // Replaces the settings of the article; false when it does not exist or
  // the table refuses the change.
  virtual bool EcrireParametresPublication(uint32_t AArticle,
                                           const TypeParametresPublication& AParametres) = 0;
};

}  // namespace tessaron
