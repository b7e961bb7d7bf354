// The two object orders of the frame layer: CM_ENVOYER_OrdreReseau carries a
// serialised order, CM_REPONDRE_OrdreReseau the object that answers it.
//
//   0x70003: 1, 0, exchange information (5), order name (258, a short string
//            as it lies in memory), authorisations (int32), interlocutor
//            (int32), m (uint32), then m bytes: the waiting flag (one byte)
//            and the order as an object in its request form;
//   0x70004: name (258), k (uint32), then k bytes: the answering object in
//            its answer form.
//
// Payloads come from peers that have proved nothing. A count beyond the
// parameters received, or a name longer than its capacity, drops the payload
// as malformed. The order is authorised by the name in its header: its body
// must name the same class (without regard to case), a registered class
// derived from TOrdreReseau, or it is refused before anything is built. An
// unauthorised order is never built: only its waiting flag is read.
//
// The handlers take what they need of their transport through
// TTransportOrdresReseau, so that any transport built on TCommunicationIp
// registers them (DefinirOrdresObjets).
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/ChaineCourte.h"
#include "network/TypesCommIp.h"
#include "protocol/OrdreReseau.h"

namespace tessaron {

class TCommunicationIp;

inline constexpr uint32_t KTailleEnteteEnvoiOrdre = 277;
inline constexpr uint32_t KTailleEnteteReponseOrdre = 262;

TS_RESOURCESTRING(RS_ReponseForceeNonAutorisee, u" Réponse forcée sur requete non autorisée");
TS_RESOURCESTRING(RS_OrdreObjetTailleErronee, u"Ordre objet %s : %d octets annoncés, %d reçus");
TS_RESOURCESTRING(RS_OrdreObjetNomErrone, u"Ordre objet : nom de %d caractères");
TS_RESOURCESTRING(RS_OrdreObjetClasseRefusee, u"Ordre objet %s refusé : classe lue %s");
TS_RESOURCESTRING(RS_ReponseOrdreInattendue, u"Réponse inattendue %s à l'ordre %s");

// The header of a 0x70003 payload.
struct TypeEnteteEnvoiOrdre {
  uint8_t Version = 1;
  TypeInfosEchange InfosEchange;
  TypeChaineCourte128 NomOrdre;
  int32_t AutorisationsSpeciales = 0;
  int32_t IdentifiantInterlocuteur = 0;
  uint32_t Taille = 0;  // m
};

// What the handlers need of their transport.
class TTransportOrdresReseau {
 public:
  virtual ~TTransportOrdresReseau() = default;
  // Whether connection AIdentConnexion may have the order run.
  virtual bool OrdreReseauAutorise(int32_t AIdentConnexion, const UString& ANomOrdre,
                                   int32_t AAutorisationsSpeciales,
                                   int32_t AIdentifiantInterlocuteur) = 0;
  // A malformed payload (blacklisting and report of the transport).
  virtual void SignalerOrdreMalforme(const sockaddr_in& AAdresse, const UString& ARaison) = 0;
  // An authorised order's bytes (the waiting flag and the order), for the owner.
  virtual void ExecuterOrdreReseau(const sockaddr_in& AAdresse,
                                   const TypeInfosEchange& AInfosEchange,
                                   const TypeChaineCourte128& ANomOrdre,
                                   int32_t AAutorisationsSpeciales,
                                   int32_t AIdentifiantInterlocuteur,
                                   std::vector<uint8_t>& AOctets) = 0;
  // An answer (ATaille bytes, within the parameters received).
  virtual void ReceptionReponseOrdre(const TypeInfosEchange& AInfosEchange,
                                     const TypeChaineCourte128& ANomOrdre, const uint8_t* AOctets,
                                     uint32_t ATaille) = 0;
  virtual void RepondreOrdreReseau(const TypeInfosEchange& AInfosEchange,
                                   const TypeChaineCourte128& ANomOrdre,
                                   const std::vector<uint8_t>& AOctets) = 0;
};

// --- Payloads.
std::vector<uint8_t> EcrireEnvoiOrdre(const TypeEnteteEnvoiOrdre& AEntete, const uint8_t* AOrdre,
                                      uint32_t ATaille);
std::vector<uint8_t> EcrireReponseOrdre(const TypeChaineCourte128& ANom, const uint8_t* AObjet,
                                        uint32_t ATaille);
// The header of a 0x70003 payload; false, AEntete unspecified, when ATaille
// is below 277, the name longer than 128 or m beyond the bytes received.
bool LireEnteteEnvoiOrdre(const uint8_t* AParametres, uint32_t ATaille,
                          TypeEnteteEnvoiOrdre& AEntete);

// --- Orders as bytes.
// The waiting flag, then the order in its request form.
std::vector<uint8_t> SerialiserOrdreRequete(TOrdreReseau& AOrdre, bool AAttente,
                                            const IPtr<IContexteSerialisation>& AContexte);
// The object (an order) in its answer form.
std::vector<uint8_t> SerialiserObjetReponse(TOrdreReseau& AObjet,
                                            const IPtr<IContexteSerialisation>& AContexte);
// The waiting flag (AAttente; true while it is not read: a sender whose
// flag cannot be read is answered) and the order of ATaille bytes. The order
// must be of a registered class derived from TOrdreReseau named ANomEntete
// (without regard to case): otherwise EExceptionSerialisable is raised before
// anything is built. Reading errors raise.
IPtr<TOrdreReseau> LireOrdreRequete(const uint8_t* AOctets, size_t ATaille,
                                    const UString& ANomEntete,
                                    const IPtr<IContexteSerialisation>& AContexte, bool& AAttente);
// The answer to AAttendu: read into it when the answering class is its own
// (its result then taken), or, for an order that carries an exception, read
// and executed, which raises that exception. Another class raises
// EExceptionSerialisable without being built.
void LireReponseOrdre(TOrdreReseau& AAttendu, const TypeChaineCourte128& ANom,
                      const uint8_t* AOctets, uint32_t ATaille,
                      const IPtr<IContexteSerialisation>& AContexte);

// --- Handlers (always true: the next frames of the peer run).
bool TraiterEnvoiOrdreReseau(TTransportOrdresReseau& ATransport, const sockaddr_in& AAdresse,
                             const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                             const uint8_t* AParametres, uint32_t ATaille);
bool TraiterReponseOrdreReseau(TTransportOrdresReseau& ATransport, const sockaddr_in& AAdresse,
                               const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                               const uint8_t* AParametres, uint32_t ATaille);
// Sends AOrdre (its class name as the order's name) with CM_ENVOYER_OrdreReseau.
void EnvoyerOrdreObjet(TCommunicationIp& ACommunication, const TypeInfosEchange& AInfosEchange,
                       TOrdreReseau& AOrdre, int32_t AAutorisationsSpeciales,
                       int32_t AIdentifiantInterlocuteur, bool AAttente,
                       const IPtr<IContexteSerialisation>& AContexte);
// Registers both orders on ACommunication with their handlers over ATransport
// (which must outlive the registration).
void DefinirOrdresObjets(TCommunicationIp& ACommunication, TTransportOrdresReseau& ATransport);

struct TClasse;

// The class registered under the name (the registry ignores case), nil when
// none. A name found is kept as written, so that the next orders of that name
// skip the registry: a class, once registered, stays. Any thread.
const TClasse* ClasseOrdreParNom(const UString& ANom);

// --- The owner's side of a received order.
using TypeRepondreOrdre =
    std::function<void(const TypeChaineCourte128& ANom, const std::vector<uint8_t>& AOctets)>;
// Reads the waiting flag and the order from AOctets (refused as
// LireOrdreRequete says), attaches AInterlocuteur and the sender's
// connection AIdentConnexion, executes it and, when the flag is set, answers the
// order itself in its answer form, or a TOrdreDeclencherException when
// reading or executing raised. AExecuter runs the order in place of its own
// Executer (a user context, the request's start and end...). With ATable
// (the server's), the class that ANomOrdre names must be declared there with
// a right that AAutorisation grants the sender: otherwise the refusal of the
// table is answered and the order is never built. False when the order could
// not be read or was refused. An exception that requires the server's stop
// is raised again once answered.
using TypeExecuterOrdre = std::function<void(TOrdreReseau& AOrdre, IPtr<IResultat>& AResultat)>;
bool ExecuterOrdreRecu(const std::vector<uint8_t>& AOctets, const UString& ANomOrdre,
                       int32_t AIdentConnexion, const IPtr<IInterlocuteur>& AInterlocuteur,
                       const IPtr<IContexteSerialisation>& AContexte,
                       const TypeRepondreOrdre& ARepondre, const TypeExecuterOrdre& AExecuter = {},
                       const TTableOrdres* ATable = nullptr,
                       IAutorisationInvocation* AAutorisation = nullptr);

}  // namespace tessaron
