// The table of connected clients of the TCP server: one record per
// connection (who the peer is, its login state, its queues, its encryption
// and its activity) with seven indexes, and the table of present peers of the
// UDP presence transport over the same record. The server transport
// (network/CommunicationTcp.h) owns a table and runs it on the main thread.
//
// Records are values: a lookup gives a copy, a change is written back. The
// record holds one reference on each of its two queues; deleting the record
// releases them, so a queue used by a running handler (which took its own
// reference) outlives the record.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"
#include "network/CoucheSocket.h"
#include "network/TypesCommIp.h"
#include "protocol/ModuleServeurDonnees.h"

namespace tessaron {

class TBufferDynamique;

enum TypeStatutConnection : uint8_t {
  AutoriseModif,
  AutoriseModifRestreinte,
  AutoriseConsult,
  DemandeModif,
  DemandeModifRestreinte,
  DemandeConsult,
  NonAutorise,
  DemandeInvite,
  DemandeAdmin,
  DemandeAutomatique
};
TS_DECRIRE_ENUM(TypeStatutConnection, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult,
                DemandeModif, DemandeModifRestreinte, DemandeConsult, NonAutorise, DemandeInvite,
                DemandeAdmin, DemandeAutomatique)
using TypeStatutsConnexion = TEnsemble<TypeStatutConnection, AutoriseModif, DemandeAutomatique>;
// A client is logged in the first three states.
inline bool EstLogue(TypeStatutConnection AStatut) {
  return AStatut < DemandeModif;
}
UString StrStatutConnexion(TypeStatutConnection AStatut);

enum TypeGenreBaseDemandee : uint8_t {
  GBD_Nul,
  GBD_BasePubliee,
  GBD_BaseAnneePrecedente,
  GBD_BaseArchive,
  GBD_BaseSauvegarde
};
TS_DECRIRE_ENUM(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente,
                GBD_BaseArchive, GBD_BaseSauvegarde)

struct TypeInfosFichierCnx {
  uint32_t Taille = 0;
  uint32_t NbRecu = 0;
};

// Data of the challenge exchange; never shown in traces or dumps.
struct TypeChallenge {
  std::array<uint8_t, 16> Octets{};
};
struct TypeMasqueCryptage {
  std::array<uint8_t, 16> Octets{};
};
TS_DECRIRE_RECORD(TypeChallenge, (Octets))
TS_DECRIRE_RECORD(TypeMasqueCryptage, (Octets))

struct TypeClientIP {
  sockaddr_in Adresse{};
  std::vector<UString> AdressesIpLocales;
  TypeGenreProcess GenreClient = GP_Inconnu;
  TypeGenreClientMetier GenreClientMetier = GCM_KIV;
  TypeProduitCorvalis GenreProduit = PCV_NONASSIGNE;
  UString Host;
  TypeVersion Version;
  UString StrVersion;
  TIdSocket SocketClient = 0;
  bool ConnexionPrete = false;
  int32_t IdentConnexion = 0;
  int32_t IdentConnexionParent = 0;
  uint32_t IdentConnexionServeur = 0;
  uint32_t IdentEtendu = 0;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentServeurSecondaire = 0;
  TypeDefinitionProtocole Proto = TCP;
  TypeStatutConnection Statut = NonAutorise;
  bool EnService = false;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  TypeLoginChiffre LoginEtendu;
  TypeMotDePasseChiffre MotDePasseEtendu;
  double HeureConnexion = 0;
  TypeInfosFichierCnx InfosReceptionFichier;
  TypeInfosFichierCnx InfosEmissionFichier;
  bool TraitementLongEnCours = false;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  UString StrIdentiteClient;
  UString StrBaseDemandee;
  // Element 0: the send queue; element 1: the receive queue.
  std::array<TBufferDynamique*, 2> BuffersCommunication{};
  uint32_t NbEchecsConnexionConsecutifs = 0;
  uint32_t NbEchecsConnexionTotal = 0;
  int32_t CompteurActivite = 0;
  TypeInfosFluxDonnees InfosFluxDonnees;
  TypeChallenge Challenge;
  TypeMasqueCryptage Masque;
  int32_t NbRequetesHttpEnCours = 0;
  int32_t NbReponsesHttpEnAttente = 0;
  bool PointsBlackListageConnexionARecuperer = false;
  // The login sequence's progress: a successful identification not yet
  // followed by an authentication attempt, and an authentication that
  // succeeded after the latest identification. Kept on the server only.
  bool Identifie = false;
  bool Authentifie = false;

  bool EstRacine() const { return IdentConnexion == IdentConnexionParent; }
};

// The record as traces show it: identity, address and state; the
// credentials, challenge, mask and session key never appear.
UString DecrireClientConnecte(const TypeClientIP& AClient);
// The 16-byte summary of a connection used by the change notifications.
TypeInfosConnexion InfosConnexionDe(const TypeClientIP& AClient);
// The address compared as the 16 bytes of sockaddr_in, padding zeroed.
std::array<uint8_t, 16> CleAdresse(const sockaddr_in& AAdresse);

// Does a frame of this kind go to this record.
bool EstDestinataire(const TypeClientIP& AClient, TypeGenreEchange AGenre);

// The activity counter of a connection when it arrives and after each
// receive event: 18 ticks of the 10-second control.
inline constexpr int32_t KCompteurActiviteInitial = 18;

class TXiClientConnecte {
 public:
  enum TypeIndex : uint8_t {
    ICC_IdentConnexion,
    ICC_Utilisateur,
    ICC_Socket,
    ICC_IdentConnexionServeur,
    ICC_Parent,
    ICC_Adresse,
    ICC_GenreServeurDonnees,
    ICC_Nombre
  };

  TXiClientConnecte() = default;
  ~TXiClientConnecte();
  TXiClientConnecte(const TXiClientConnecte&) = delete;
  TXiClientConnecte& operator=(const TXiClientConnecte&) = delete;

  // A record with the table's default values.
  static TypeClientIP Defaut() { return {}; }
  // Inserts and returns the record number; the table takes over the queue
  // references. Raises EListError when the identifier is already there.
  int32_t Inserer(const TypeClientIP& AClient);
  bool Lire(int32_t ANumero, TypeClientIP& AClient) const;
  // Raises EListError for an unknown number or an identifier taken by another.
  void Ecrire(int32_t ANumero, const TypeClientIP& AClient);
  // Deletes the record and releases its queues; unknown numbers are ignored.
  void Supprimer(int32_t ANumero);
  size_t Nombre() const { return FRecords.size(); }

  // Record numbers in the order of the identifier index.
  std::vector<int32_t> NumerosParIdent() const;

  // The record itself, nil when unknown, for the paths of every frame that
  // only read it: valid until the table next changes.
  const TypeClientIP* Consulter(int32_t ANumero) const;
  const TypeClientIP* ConsulterDIdent(int32_t AIdent, int32_t& ANumero) const;
  const TypeClientIP* ConsulterDeSocket(TIdSocket ASocket, int32_t& ANumero) const;
  // The root of AIdent's chain (TrouverParent).
  const TypeClientIP* ConsulterParent(int32_t AIdent, int32_t& ANumero) const;
  // Sets a record's activity counter, which no index holds; unknown numbers
  // are ignored.
  void SetCompteurActivite(int32_t ANumero, int32_t ACompteur);

  // Lookups: false, with an empty record, when nothing matches.
  bool TrouverDIdent(int32_t AIdent, int32_t& ANumero, TypeClientIP& AClient) const;
  bool TrouverDAdresse(const sockaddr_in& AAdresse, int32_t& ANumero, TypeClientIP& AClient) const;
  bool TrouverDeSocket(TIdSocket ASocket, int32_t& ANumero, TypeClientIP& AClient) const;
  bool TrouverDeGenreProcessEtServeurDonnees(TypeGenreProcess AGenre, uint32_t AIdentServeurDonnees,
                                             TypeClientIP& AClient, int32_t& ANumero) const;
  bool TrouverAuRelais(uint32_t AIdentConnexionServeur, int32_t& ANumero,
                       TypeClientIP& AClient) const;
  bool TrouverDUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                           TypeStatutsConnexion AStatuts) const;
  // Follows IdentConnexionParent up to the root; false when a link is missing
  // (or the chain loops).
  bool TrouverParent(int32_t AIdent, int32_t& ANumero, TypeClientIP& AClient) const;
  // Identifiers of the connections made through AIdent (itself excluded).
  std::vector<int32_t> Enfants(int32_t AIdent) const;
  TypeGenreProcess GetGenreProcess(int32_t AIdent) const;
  // Whether a logged connection holds a long processing: the server's own
  // long-processing state.
  bool TraitementLongEnCours() const;

 private:
  // Every key is two ordered 64-bit words and the record number.
  using TCle = std::tuple<uint64_t, uint64_t, int32_t>;
  static TCle Cle(TypeIndex AIndex, const TypeClientIP& AClient, int32_t ANumero);
  void Indexer(int32_t ANumero, const TypeClientIP& AClient);
  void Desindexer(int32_t ANumero, const TypeClientIP& AClient);
  // The first record whose key starts with (A1) or (A1, A2).
  bool Premier(TypeIndex AIndex, uint64_t A1, int32_t& ANumero) const;
  bool Premier(TypeIndex AIndex, uint64_t A1, uint64_t A2, int32_t& ANumero) const;
  // Premier(ICC_Socket, ASocket), from the hashed copy.
  bool PremierDeSocket(uint64_t ASocket, int32_t& ANumero) const;
  bool Copier(int32_t ANumero, int32_t& ASortie, TypeClientIP& AClient) const;
  // The record number of a connection identifier (unique in the table).
  bool NumeroDIdent(int32_t AIdent, int32_t& ANumero) const;

  // Hashed, as every frame looks its connection up several times; the
  // ordered forms are the indexes'.
  std::unordered_map<int32_t, TypeClientIP> FRecords;
  std::array<std::set<TCle>, ICC_Nombre> FIndex;
  // A record's number and the record itself, which stays where it is in
  // FRecords until removed: a lookup by identifier or socket is one search.
  struct TRenvoi {
    int32_t Numero = 0;
    const TypeClientIP* Record = nullptr;
  };
  TRenvoi Renvoi(int32_t ANumero) const { return {ANumero, Consulter(ANumero)}; }
  std::unordered_map<int32_t, TRenvoi> FNumerosParIdent;
  // Each socket's first record in the socket index, hashed too: every frame
  // read and every frame sent looks its connection up by its socket.
  std::unordered_map<uint64_t, TRenvoi> FPremierParSocket;
  void NoterPremierDeSocket(uint64_t ASocket);
  int32_t FProchainNumero = 1;
};

// The present peers of the UDP transport, unique by address and identifier.
class TXiClientPresent {
 public:
  // Raises EListError when the address or the identifier is already there.
  void Inserer(const TypeClientIP& AClient);
  bool TrouverDAdresse(const sockaddr_in& AAdresse, TypeClientIP& AClient) const;
  bool TrouverDIdent(int32_t AIdent, TypeClientIP& AClient) const;
  bool Supprimer(int32_t AIdent);
  size_t Nombre() const { return FRecords.size(); }

 private:
  std::map<int32_t, TypeClientIP> FRecords;
  std::map<std::array<uint8_t, 16>, int32_t> FParAdresse;
};

}  // namespace tessaron
