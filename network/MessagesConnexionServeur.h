// The messages of the TCP server's login sequence and activity signals: the
// answers to login, identification and authentication (with the challenge and
// the session key encrypted under the client's credentials), the connection
// identifiers, the start and end of a request, the reconnection signal, and
// the long processing a client may hold on the server, whose state the server
// recomputes from its table at every change of it and broadcasts to every
// logged client. Each message is laid out field by field, little-endian,
// padding zero, as the clients read it.
//
// Random bytes and texts come from database/SourceAleatoire.h. Keys,
// challenges and masks are never traced. Everything runs on the main thread.
#pragma once

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/serialisation/ChaineCourte.h"
#include "network/ClientsConnectes.h"
#include "network/CommunicationTcp.h"

namespace tessaron {

// Codes of the messages sent by the server.
inline constexpr uint32_t KOrdreReponseLogin = 0x40003;
inline constexpr uint32_t KOrdreReponseIdentification = 0x40102;
inline constexpr uint32_t KOrdreReponseAuthentification = 0x40104;
inline constexpr uint32_t KOrdreDebutRequete = 0x70010;
inline constexpr uint32_t KOrdreFinRequete = 0x70011;
inline constexpr uint32_t KOrdreReconnexion = 0xA0002;
inline constexpr uint32_t KOrdreReponseTraitementLong = 0xC0002;
inline constexpr uint32_t KOrdreEtatTraitementLong = 0xC0003;
inline constexpr uint32_t KOrdreIdentsConnexion = 0x110002;

// TypeResultatReponseLogin: protocol/ModuleServeurDonnees.h.
struct TypeReponseLogin {
  TypeStatutConnection Statut = NonAutorise;
  TypeResultatReponseLogin Resultat = LoginOk;
};
static_assert(sizeof(TypeReponseLogin) == 2);

// The answer block of the challenge exchange; never traced.
struct TypeReponseChallenge {
  std::array<uint8_t, 32> Octets{};
};

// Bytes of the fixed parts of the messages.
inline constexpr uint32_t KTailleReponseIdentificationFixe = 30;
inline constexpr uint32_t KTailleReponseAuthentification = 342;
inline constexpr uint32_t KTailleCleSessionCryptee = 168;
inline constexpr uint32_t KTailleEtatTraitementLong = 403;
// The session key: 60 characters of digits, lower-case and upper-case letters.
inline constexpr int32_t KLongueurCleSession = 60;

struct TypeParametresReponseIdentification {
  uint8_t GenreUtilisateur = 0;
  uint32_t IdUtilisateur = 0;
  uint32_t IdEtendu = 0;
  uint32_t ModeComparaisonLogin = 0;
  uint32_t ModeComparaisonMotDePasse = 0;
  uint32_t ModeComparaisonLoginEtendu = 0;
  uint32_t ModeComparaisonMotDePasseEtendu = 0;
  TypeResultatReponseLogin Resultat = LoginOk;
  // The 16-byte challenge as an encrypted block.
  std::vector<uint8_t> ChallengeCrypte;

  // The 30 fixed bytes then the encrypted block.
  std::vector<uint8_t> Octets() const;
};

struct TypeParametresReponseAuthentification {
  TypeResultatReponseLogin Resultat = LoginOk;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentEtendu = 0;
  TypeReponseChallenge ReponseChallenge;
  TypeChaineCourte60 CleSessionEnClair;
  uint32_t TailleCryptee = KTailleCleSessionCryptee;
  std::array<uint8_t, KTailleCleSessionCryptee> CleSessionCryptee{};

  // The 342 bytes.
  std::vector<uint8_t> Octets() const;
  // False, with the fields unchanged, when the bytes are not 342 long or the
  // clear key's length exceeds 60.
  bool Lire(const uint8_t* AOctets, uint32_t ATaille);
};

struct TypeEtatTraitementLong {
  bool Active = false;
  TypeChaineCourte200 InfosDemandeur;

  // The 403 bytes: Active, then the short string's 402.
  std::vector<uint8_t> Octets() const;
  // False when the bytes are not 403 long.
  bool Lire(const uint8_t* AOctets, uint32_t ATaille);
};

// 32 random bytes with AOctets[i] at position AMasque[i] and 31, i from 0 to
// 15 in order (a later entry wins a shared position).
void ConstruireReponseChallenge(const TypeChallenge& AOctets, const TypeMasqueCryptage& AMasque,
                                TypeReponseChallenge& AReponse);
// True when AReponse holds each AOctets[i] at position AMasque[i] and 31.
bool VerifierReponseChallenge(const TypeChallenge& AOctets, const TypeMasqueCryptage& AMasque,
                              const TypeReponseChallenge& AReponse);

// A random session key (or a decoy of the same kind).
UString TirerCleSession();

// Senders of a link towards another server, on the link's connection
// aIdentConnexion: CM_DEMANDER_IDENT_CONNEXION (aIdentLocal, then the
// client's address as 16 bytes) and CM_DEMANDER_LOGIN (ANumero, AMode).
void EnvoyerDemandeIdentConnexion(TCommunicationIp& ALien, int32_t aIdentConnexion,
                                  int32_t aIdentLocal, const sockaddr_in& aAdresse);
void EnvoyerDemandeLogin(TCommunicationIp& ALien, int32_t aIdentConnexion, uint32_t ANumero,
                         uint32_t AMode);

// The TCP server with the messages of the login sequence and the long
// processing (CM_ENVOYER_TRAITEMENT_LONG is registered at construction).
class TCommunicationTcpServeurConnexion : public TCommunicationTcpServeur {
 public:
  using TSurChangementTraitementLong =
      std::function<void(int32_t aIdentConnexion, TypeGenreProcess aGenre, bool aValeur)>;

  explicit TCommunicationTcpServeurConnexion(std::unique_ptr<ICoucheSocket> ACouche,
                                             TBlackListageClientServeur* ABlackListage = nullptr);
  ~TCommunicationTcpServeurConnexion() override;

  // The application's handler of the table's change notifications, called
  // after the server has recomputed its long-processing state. (The base's
  // SurChangementsClientsConnectes is this class's own hook: do not replace it.)
  void SetSurChangementsClientsConnectes(TSurChangementsClientsConnectes A) {
    FSurChangementsApplication = std::move(A);
  }

  // --- Answers, each to its connection alone; nothing is sent for a
  // connection that is gone.
  void RepondreLogin(int32_t aIdentConnexion, const TypeReponseLogin& aReponseLogin);
  void RepondreIdentification(int32_t aIdentConnexion, bool aEnvoyerLogin, const void* aParametre,
                              uint32_t aTaille);
  // Draws a new challenge, keeps it in the connection's record and sends it
  // encrypted under the four credentials (102 bytes in all).
  void RepondreIdentification(int32_t aIdentConnexion, uint8_t aGenreUtilisateur,
                              uint32_t aIdUtilisateur, uint32_t aIdEtendu,
                              TypeResultatReponseLogin aResultat, bool aEnvoyerLogin,
                              const TypeLoginChiffre& ALogin,
                              const TypeMotDePasseChiffre& AMotDePasse,
                              const TypeLoginChiffre& ALoginEtendu,
                              const TypeMotDePasseChiffre& AMotDePasseEtendu);
  // The bytes of an authentication answer; the clear key field (bytes 44 to
  // 165) is replaced by a decoy unless the key may travel in clear.
  void RepondreAuthentification(int32_t aIdentConnexion, const void* aParametre, uint32_t aTaille,
                                bool aCleEnClair);
  // Draws the session key into aCleSession and sends it encrypted under the
  // record's credentials; the clear field holds it only when aCleEnClair and
  // the connection is reached through a relay whose link is encrypted both
  // ways, a decoy otherwise. aCleSession is left as it was for a connection
  // that is gone.
  void RepondreAuthentification(int32_t aIdentConnexion, TypeResultatReponseLogin aResultat,
                                const TypeReponseChallenge& aReponseChallenge,
                                TypeChaineCourte60& aCleSession, bool aCleEnClair);
  void EnvoyerIdentConnexion(int32_t aIdentConnexion, int32_t aIdentLocal, int32_t aIdentFinal,
                             int32_t aIdentSrvDonnees, int32_t aIdentAutre);
  // The emitting connection's identifier, to that connection alone (its
  // root, when logged), in the frame of a broadcast to logged clients.
  void SignalerDebutRequete(int32_t aIdentEmetteur);
  void SignalerFinRequete(int32_t aIdentEmetteur);
  void SignalerReconnexion(int32_t aIdentConnexion);
  void RepondreDemandeTraitementLong(const TypeInfosEchange& aInfosEchange, uint8_t aRetour);

  // --- Long processing.
  // Handler of CM_ENVOYER_TRAITEMENT_LONG: a start while one runs, an end
  // while none runs, or a sender not logged is answered 0; otherwise the
  // sender's state changes and the answer is the new state. Parameters of
  // another size or an unknown sender: nothing. Always true.
  bool TraiterEnvoiTraitementLong(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                                  uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);
  // GP_Serveur: the server's own hold; GP_Client: the connection's (a start
  // only while the server's state is false). The server's state is then
  // recomputed: held by the server itself or by a logged connection; a
  // change of it goes to every logged client (KOrdreEtatTraitementLong).
  // True when the state asked for changed.
  bool SetTraitementLongEnCours(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion);
  // The server's state from its own hold and the table.
  void RecalculerTraitementLongServeur();

  TSurChangementTraitementLong OnChangementTraitementLongEnCours;

 protected:
  virtual bool DemanderTraitementLongClient(bool aValeur, int32_t aIdentConnexion);
  virtual bool DemanderTraitementLongServeur(bool aValeur);
  // Also releases the server's own hold.
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
  // Whether the session key may travel in clear to this connection.
  bool CleEnClairPermise(const TypeClientIP& AClient) const;

 private:
  void SignalerRequete(uint32_t AOrdre, int32_t aIdentEmetteur);
  void DiffuserTraitementLong(bool aValeur);
  // Applies and broadcasts the recomputed state; true when it changed.
  bool AppliquerEtatServeur();

  TSurChangementsClientsConnectes FSurChangementsApplication;
  // Set while a connection's state is written, so that the notification of
  // that write does not recompute the server's state ahead of its turn.
  bool FChangementClientEnCours = false;
  // A long processing of the server itself: kept across the table's changes,
  // which recompute the state from the connections.
  bool FTraitementLongServeur = false;
};

}  // namespace tessaron
