// Vocabulary of the client/server protocol's frame layer: who an order goes
// to (TypeInfosEchange, 5 bytes on the wire), the format of a connection's
// frames and its session key, the reason of a disconnection, the kinds of
// process, the order codes and the exceptions of the network layer.
#pragma once

#include <netinet/in.h>

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/ChaineCourte.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Largest body of a frame (and largest registered parameter size).
inline constexpr uint32_t KTailleMaxCorpsTrame = 209715200;
// Bytes of a frame header: version, format, length.
inline constexpr uint32_t KTailleEnteteTrame = 6;
// Bytes of an order block's header, before its parameters.
inline constexpr uint32_t KTailleEnteteBlocOrdre = 15;

enum TypeGenreEchange : uint8_t {
  GE_TousConnectes,
  GE_TousLogues,
  GE_Unique,
  GE_TousConnectesSauf,
  GE_TousLoguesSauf,
  GE_Diffusion,
  GE_TousLoguesAvecBasePublieeDemandee
};

// Laid out on the wire as IdentConnexion (signed 32 bits) then Genre.
struct TypeInfosEchange {
  int32_t IdentConnexion = 0;
  TypeGenreEchange Genre = GE_TousConnectes;
  friend bool operator==(const TypeInfosEchange&, const TypeInfosEchange&) = default;
};
inline constexpr uint32_t KTailleInfosEchange = 5;
void EcrireInfosEchange(const TypeInfosEchange& AInfos, uint8_t* ADestination);
TypeInfosEchange LireInfosEchange(const uint8_t* ASource);

enum TypeGenreFormatDonnees : uint8_t { GFD_EnClair, GFD_Zippees, GFD_Cryptees };

struct TypeFormatFluxDonnees {
  TypeGenreFormatDonnees Genre = GFD_Zippees;
  // The session key text, empty until one is agreed.
  TypeChaineCourte60 Cle;
  uint32_t Performance = 0;
};

// Element 0: the frames sent to the peer; element 1: those received from it.
struct TypeInfosFluxDonnees {
  std::array<TypeFormatFluxDonnees, 2> Format;
};

enum TypeModeDeconnexionApplicatif : uint8_t {
  MDA_Aucun = 0,
  MDA_Silencieux = 1,
  MDA_DeconnexionParAdministrateur = 2,
  MDA_ArretFonctionServeur = 4,
  MDA_ProduitsIncompatibles = 5,
  MDA_VersionsIncompatibles = 6,
  MDA_DistributionsIncompatibles = 7,
  MDA_AdresseIpInterdite = 8,
  MDA_AdresseIpInterditeACeTypeDeClient = 9,
  MDA_AdresseIpBlacklistee = 10,
  MDA_DeconnexionParAdministrateurAvantRedemarrage = 11,
  MDA_DeconnexionSurMiseEnVeille = 12,
  MDA_DeconnexionSurChangementSessionWindows = 13,
  MDA_TypeClientIncompatible = 14
};

enum TypeDefinitionProtocole : uint8_t { UDP, TCP };
TS_DECRIRE_ENUM(TypeDefinitionProtocole, UDP, TCP)

// The kind of process at either end of a connection; one byte on the wire,
// its value name in the XML host records.
enum TypeGenreProcess : uint8_t {
  GP_Inconnu,
  GP_Controleur,
  GP_Serveur,
  GP_Client,
  GP_ServeurHttp,
  GP_Relais,
  GP_ServiceWeb
};
TS_DECRIRE_ENUM(TypeGenreProcess, GP_Inconnu, GP_Controleur, GP_Serveur, GP_Client, GP_ServeurHttp,
                GP_Relais, GP_ServiceWeb)

// Order codes.
inline constexpr uint32_t CM_DEMANDER_PRESENCE = 1;
inline constexpr uint32_t CM_SIGNALER_PRESENCE = 2;
inline constexpr uint32_t CM_ENVOYER_HOST = 6;
inline constexpr uint32_t CM_DEMANDER_LOGIN = 0x40001;
inline constexpr uint32_t CM_ANNULER_LOGIN = 0x40002;
inline constexpr uint32_t CM_DEMANDER_IDENTIFICATION = 0x40101;
inline constexpr uint32_t CM_DEMANDER_AUTHENTIFICATION = 0x40103;
inline constexpr uint32_t CM_ENVOYER_OrdreReseau = 0x70003;
inline constexpr uint32_t CM_REPONDRE_OrdreReseau = 0x70004;
inline constexpr uint32_t CM_DECONNEXION = 0xA0001;
inline constexpr uint32_t CM_ENVOYER_TRAITEMENT_LONG = 0xC0001;
inline constexpr uint32_t CM_DEMANDER_IDENT_CONNEXION = 0x110001;

TS_RESOURCESTRING(
    RS_ConversionPortImpossible,
    u"Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration réseau "
    u"ou essayer avec le n° de port correspondant.");
TS_RESOURCESTRING(
    RS_ActivationImpossiblePortPris,
    u"Impossible d'activer l'application sur le port %s %d car l'application %s utilise ce port.");
TS_RESOURCESTRING(
    RS_ActivationImpossible,
    u"Impossible d'activer l'application sur le port %s %d. Vérifier qu'il n'est pas déjà utilisé "
    u"par une autre application.");
TS_RESOURCESTRING(RS_ErreurReseau,
                  u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").");

TS_DECLARER_EXCEPTION(EExceptionReseau, Exception);

// The port text is neither a number nor a known service name.
class EConversionPortImpossible : public EExceptionReseau {
 public:
  explicit EConversionPortImpossible(UString APort);
  const char16_t* NomClasse() const noexcept override { return u"EConversionPortImpossible"; }
  const UString& Port() const { return FPort; }

 private:
  UString FPort;
};

// The listening socket does not open; AProcessus names the process that holds
// the port when it is known.
class EActivationImpossible : public EExceptionReseau {
 public:
  EActivationImpossible(TypeDefinitionProtocole AProtocole, int32_t APortNum,
                        const UString& AProcessus = {});
  const char16_t* NomClasse() const noexcept override { return u"EActivationImpossible"; }
  TypeDefinitionProtocole Protocole() const { return FProtocole; }
  int32_t PortNum() const { return FPortNum; }

 private:
  TypeDefinitionProtocole FProtocole;
  int32_t FPortNum;
};

class EErreurReseau : public EExceptionReseau {
 public:
  EErreurReseau(int32_t ACodeErreur, UString AAdrDistant);
  const char16_t* NomClasse() const noexcept override { return u"EErreurReseau"; }
  int32_t CodeErreur() const { return FCodeErreur; }
  const UString& AdrDistant() const { return FAdrDistant; }

 private:
  int32_t FCodeErreur;
  UString FAdrDistant;
};

// "UDP", "TCP", "???".
UString NomDeProtocole(TypeDefinitionProtocole AProtocole);

}  // namespace tessaron
