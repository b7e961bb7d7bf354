// TClientProtocole: a small client of the client/server protocol over one
// TCP connection. It connects, sends its host record, identifies,
// authenticates (frames are encrypted both ways from then on), logs in,
// calls services through generic proxies and disconnects. The end-to-end
// tests, the benchmarks and the whole-system tests use it.
//
// It blocks its caller: while it waits for an answer it runs the main loop,
// so that a server of the same process keeps serving. One call at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "invocation/InterlocuteurDistant.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "network/ClientsConnectes.h"
#include "network/EnvoiHost.h"
#include "network/TypesCommIp.h"

namespace tessaron {

class TBufferDynamique;
class TChiffreurClientServeur;

TS_RESOURCESTRING(RS_ClientSansReponse, u"Pas de réponse du serveur à l'ordre %x");
TS_RESOURCESTRING(RS_ClientConnexionFermee,
                  u"Connexion fermée par le serveur avant sa réponse à l'ordre %x");
TS_RESOURCESTRING(RS_ClientConnexionImpossible, u"Connexion impossible à %s:%d");
TS_RESOURCESTRING(RS_ClientSourceImpossible,
                  u"Adresse source %s impossible : elle n'est pas une adresse locale");

// The bytes of one connection: a connected socket, or a test's channel.
class ICanalClientProtocole {
 public:
  virtual ~ICanalClientProtocole() = default;
  // Raises when the connection is gone.
  virtual void Ecrire(const std::vector<uint8_t>& AOctets) = 0;
  // Appends what arrived; false when the connection closed. ADelaiMs 0 does
  // not wait.
  virtual bool Lire(std::vector<uint8_t>& AOctets, int ADelaiMs) = 0;
};

class TClientProtocole {
 public:
  // A blocking loopback or LAN connection; raises RS_ClientConnexionImpossible.
  // APomperBoucle: while waiting, run the main loop (the caller is the main
  // thread of a process that also serves); otherwise only wait.
  // AAdresseSource: the local address the socket is bound to before it
  // connects (dotted IPv4; empty: the system's choice), so that clients of one
  // machine appear as distinct machines on loopback (127.0.0.x).
  static std::unique_ptr<ICanalClientProtocole> ConnecterTcp(const UString& AAdresse,
                                                             uint16_t APort,
                                                             bool APomperBoucle = true,
                                                             const UString& AAdresseSource = {});

  explicit TClientProtocole(std::unique_ptr<ICanalClientProtocole> ACanal);
  ~TClientProtocole();
  TClientProtocole(const TClientProtocole&) = delete;
  TClientProtocole& operator=(const TClientProtocole&) = delete;

  // Sends the host record of a peer of that kind, waits for the server's and
  // returns it (all fields empty when it does not read).
  TEnvoiHostServeur EnvoyerHost(TypeGenreProcess AGenre, const UString& AHost);
  // The result code of the identification with those credentials (for a
  // server or relay: the guest login, then the user's as extended login).
  uint8_t Identifier(const UString& ALogin, const UString& AMotDePasse, uint8_t AMode = 0,
                     bool ACommeServeur = false);
  // The result code; on success the server proved it holds the credentials
  // and the session key is in force both ways.
  uint8_t Authentifier();
  // (status, result) answered.
  std::pair<uint8_t, uint8_t> Loguer(uint32_t AServeurDonnees, uint8_t AStatut);
  // Identification, authentication and login that must succeed; raises
  // Exception otherwise.
  void Ouvrir(const UString& ALogin, const UString& AMotDePasse, uint32_t AServeurDonnees,
              uint8_t AStatut = 3 /* DemandeModif */);

  // The proxy of service I on the server's list AIdentifiantListe, reached
  // through the server's interlocutor AIdentInterlocuteur.
  template <class I>
  IPtr<I> Service(uint32_t AIdentInterlocuteur,
                  const TGUID& AIdentifiantListe = KIdentifiantListeProxiesPropre) {
    return As<I>(Proxy(InfoServiceInvocable<I>(), AIdentInterlocuteur, AIdentifiantListe));
  }
  IPtr<IProxyServiceInvocable> Proxy(const IPtr<IInfoServiceInvocable>& AInfo,
                                     uint32_t AIdentInterlocuteur, const TGUID& AIdentifiantListe);
  // The proxies of the server's list AIdentifiantListe that a client of kind
  // ATypeDeClient may call, fetched through the list's proxy-management
  // service into ARecus, each calling through this connection. AContexte
  // binds the descriptions' stored tables to the client's copy of the base
  // (services with records or record numbers need one).
  void RecupererProxies(uint32_t AIdentInterlocuteur, const TGUID& AIdentifiantListe,
                        uint32_t ATypeDeClient, TListeProxiesServicesInvocables& ARecus,
                        const IPtr<IContexteSerialisation>& AContexte = {});
  // Sends an object order with its header as given and returns the answer's
  // (name, bytes); an order that does not wait returns at once with nothing.
  std::pair<UString, std::vector<uint8_t>> EnvoyerOrdre(const UString& ANomOrdre,
                                                        const std::vector<uint8_t>& AOrdre,
                                                        int32_t AAutorisations,
                                                        int32_t AIdentInterlocuteur, bool AAttente);
  // Sends a raw frame of the protocol in the current format.
  void EnvoyerTrame(uint32_t AOrdre, const std::vector<uint8_t>& AParametres);
  // Waits for the next frame of that order (others are dropped), ADelaiMs at most;
  // false on a time-out or when the server closed the connection (ConnexionFermee).
  bool Attendre(uint32_t AOrdre, std::vector<uint8_t>& AParametres, int ADelaiMs = 10000);
  bool ConnexionFermee() const { return FFermee; }
  // The identifier the server gave this connection; 0 until its order is read.
  int32_t IdentConnexion() const { return FIdentConnexion; }
  void Deconnecter();
  // How long EnvoyerOrdre waits for the answer of an order.
  int DelaiReponseOrdreMs = 10000;

  bool Chiffre() const { return FFormat.Genre == GFD_Cryptees; }

 private:
  class TDecodeur;
  class TInterlocuteurProtocole;

  // The failure of the order last sent: no answer in time, or the connection
  // closed.
  [[noreturn]] void EchecAttente() const;

  std::unique_ptr<ICanalClientProtocole> FCanal;
  bool FFermee = false;
  int32_t FIdentConnexion = 0;
  uint32_t FOrdreEnvoye = 0;
  std::unique_ptr<TDecodeur> FDecodeur;
  std::unique_ptr<TBufferDynamique> FQueue;
  TypeFormatFluxDonnees FFormat;
  // The encryptor of the session key once it is in force, both ways.
  std::unique_ptr<TChiffreurClientServeur> FChiffreur;
  // Credentials as the peer holds them; never traced.
  TypeLoginChiffre FLogin, FLoginEtendu;
  TypeMotDePasseChiffre FMotDePasse, FMotDePasseEtendu;
  std::array<uint8_t, 16> FMasque{};
  TypeChallenge FDefi;
  std::vector<IPtr<IProxyServiceInvocable>> FProxies;
};

}  // namespace tessaron
