// TCvServeur: the server end of the client/server protocol. It owns a UDP
// presence transport and the TCP server, and runs the login sequence of a
// connection: identification (who the peer is, proved by a block encrypted
// under a key made from the login), authentication (the peer proves it knows
// the password; the connection's frames are encrypted from then on) and login
// (a status on a data server, granted against the users base), and the
// cancellation of a login.
//
// A status that gives access (below DemandeModif) is granted only to a
// connection that authenticated after its latest identification. Logins,
// passwords, challenges, masks and keys never reach a trace.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "network/BlackListageClientServeur.h"
#include "network/CvClientServeur.h"
#include "network/MessagesConnexionServeur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LoginOk, u"Ok");
TS_RESOURCESTRING(RS_UtilisateurDejaLogue, u"Utilisateur déjà logué");
TS_RESOURCESTRING(RS_MotDePasseIncorrect, u"Mot de passe incorrect");
TS_RESOURCESTRING(RS_LoginInconnu, u"Login inconnu");
TS_RESOURCESTRING(RS_GroupeInconnu, u"Groupe inconnu");
TS_RESOURCESTRING(RS_ConnexionRefusee, u"Connexion refusée");

// The text of a login result; empty for GenreClientNonAutorise and unknown values.
UString TexteResultatReponseLogin(TypeResultatReponseLogin AResultat);

// Identifications a connection may fail before every further one fails untried.
inline constexpr uint32_t KNbEchecsIdentificationMax = 10;

// What an identification finds. Holds credentials and the mask: never traced.
struct TypeIdentificationClient {
  TypeMasqueCryptage Masque;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  TypeLoginChiffre LoginEtendu;
  TypeMotDePasseChiffre MotDePasseEtendu;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentEtendu = 0;
  UString StrIdentite = u"???";
};

class TCvServeur : public TCvClientServeur {
 public:
  TS_CLASSE(TCvServeur, TCvClientServeur)

  // The school-base identification of a teacher or a staff member: the
  // block, its size, the mode, and the outputs (the login and user already
  // set to the guest's); 1 when exactly one person matched.
  using TIdentificationBaseScolaire = std::function<int32_t(
      const uint8_t* ABloc, int32_t ATaille, TypeModeDeLogin AMode, TypeIdentificationClient& A)>;
  // The product, extended identifier and extended login of the peer; may set
  // the result; true to accept.
  using TControleLoginClient = std::function<bool(uint32_t AGenreProduit, uint32_t AIdentEtendu,
                                                  const TypeLoginChiffre& ALoginEtendu,
                                                  TypeResultatReponseLogin& AResultat)>;
  using TControleLoginServeur = std::function<bool(TypeResultatReponseLogin& AResultat)>;
  // A secondary server is running but no longer connected.
  using TServeurSecondaireLance =
      std::function<void(uint32_t ANumero, int32_t AIdentConnexion, const UString& AHost)>;

  // ACouche: the TCP server's socket layer; AUdp: the presence transport (may
  // be nil); ABlackListage: not owned, may be nil.
  TCvServeur(TBlackListageClientServeur* ABlackListage, std::unique_ptr<ICoucheSocket> ACouche,
             std::unique_ptr<TCommunicationIp> AUdp = nullptr);

  TCommunicationTcpServeurConnexion* ServeurTcp() const {
    return static_cast<TCommunicationTcpServeurConnexion*>(CommunicationTcp());
  }
  // The users base (the registered one when none is set).
  void SetBaseUtilisateurs(TBaseXiUTI* ABase) { FBaseUtilisateurs = ABase; }
  TBaseXiUTI* BaseUtilisateurs() const;

  bool AvecUdp() const { return FAvecUdp; }
  void SetAvecUdp(bool A) { FAvecUdp = A; }
  bool AvecTcp() const { return FAvecTcp; }
  void SetAvecTcp(bool A) { FAvecTcp = A; }
  void SetPortUdp(const UString& A);
  void SetPortTcp(const UString& A);
  // The protocols come from AvecUdp and AvecTcp.
  void Activer(TypeContexteActivation& AContexte, bool AForcer) override;
  void ReinitialiserPorts() override;

  // --- The login orders (true: the peer's next frames run).
  bool TraiterDemandeIdentification(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                                    uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);
  bool TraiterDemandeAuthentification(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                                      uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);
  bool TraiterDemandeLogin(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                           uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);
  bool TraiterAnnulationLogin(const sockaddr_in& aAdresse, const TypeInfosEchange& aInfos,
                              uint32_t aOrdre, const uint8_t* aParametre, uint32_t aTaille);

  // The peer's kind decides how the block (16 clear bytes) is tried; true
  // when exactly one person matched. AIdentification is emptied otherwise.
  bool Identifier(TypeGenreProcess AGenreClient, uint32_t AIdentServeurDonnees, uint8_t AMode,
                  const uint8_t* ADonnees, uint32_t ATaille, TypeIdentificationClient& A);
  // Tries the block with every user's credentials but the guest's, paired
  // with the guest login (AChiffreInvite) or alone. AFiltre 0: every user; 1:
  // the potential administrators; 2: the users assigned to the data server
  // (the potential administrators without one). The number of matches, 2 at
  // most; A holds the first.
  int32_t IdentifierParBaseUtilisateurs(bool AChiffreInvite, int32_t AFiltre,
                                        uint32_t AIdentServeurDonnees, const uint8_t* ADonnees,
                                        int32_t ATaille, TypeIdentificationClient& A);

  TIdentificationBaseScolaire OnIdentificationBaseScolaire;
  TControleLoginClient OnControleLoginClient;
  TControleLoginClient OnControleLoginModifRestreinte;
  TControleLoginServeur OnControleLoginServeur;
  TControleLoginServeur OnControleLoginServeurHttp;
  TControleLoginServeur OnControleLoginRelais;
  TServeurSecondaireLance OnServeurSecondaireLance;

 protected:
  ~TCvServeur() override = default;
  void BrancherCommunicationTcp() override;
  void GetInfosClientDeSocket(TIdSocket ASocket, int32_t& AIdentConnexion, UString& AHost) override;

 private:
  void Scorer(const UString& AEvenement, const sockaddr_in& AAdresse, const UString& AMachine,
              bool AEchec, const UString& ARaison);
  void Ecrire(int32_t ANumero, const TypeClientIP& AClient, bool AModeExclusif = false);

  bool FAvecUdp = true;
  bool FAvecTcp = true;
  TBlackListageClientServeur* FBlackListage;
  TBaseXiUTI* FBaseUtilisateurs = nullptr;
};

}  // namespace tessaron
