// A server protocol object over a test socket layer with a users base of
// every kind of account, and a client side that plays the login sequence
// frame by frame: identification under a key made from the login,
// authentication answering the server's challenge, login, all with the
// session key once it is agreed.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "essais/UtilisateursEssai.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/BufferDynamique.h"
#include "network/CvServeur.h"
#include "network/tests/CoucheSocketEssai.h"
#include "protocol/ChiffreurClientServeur.h"

namespace tessaron::essai_cv {

using TOctetsCv = std::vector<uint8_t>;

// Decodes frames the server wrote.
class TPairCv : public TCommunicationIp {
 public:
  TPairCv() { Activer(true); }
  UString PortServeur() const override { return u"0"; }
  std::vector<TOrdreDecode> Decoder(TBufferDynamique& AQueue,
                                    const TypeFormatFluxDonnees& AFormat) {
    std::vector<TOrdreDecode> r;
    TOrdreDecode o;
    while (DecoderTrameOrdre(AQueue, sockaddr_in{}, AFormat, u"", o)) r.push_back(o);
    return r;
  }
};

// A presence transport of the tests: activation may be refused.
class TTransportUdpCv : public TCommunicationIp {
 public:
  UString PortServeur() const override { return PortLocal(); }
  bool Refuser = false;
  int Activations = 0;

 protected:
  bool ActiverCommunication() override {
    ++Activations;
    return !Refuser;
  }
};

struct TScoreCv {
  UString Evenement;
  bool Echec;
  UString Raison;
};

class TBlackListageCv : public TBlackListageClientServeur {
 public:
  void EnregistrerResultatEvenement(const UString& ANom, const UString&, const UString&,
                                    bool AEchec, const UString& ARaison) override {
    Scores.push_back({ANom, AEchec, ARaison});
  }
  std::vector<TScoreCv> Scores;
};

// Credentials as a peer holds them.
struct TIdentiteCv {
  TypeLoginChiffre Login, LoginEtendu;
  TypeMotDePasseChiffre MotDePasse, MotDePasseEtendu;
  // A desktop client or web service: its login alone keys the identification.
  static TIdentiteCv Utilisateur(const char16_t* ALogin, const char16_t* AMotDePasse) {
    TIdentiteCv i;
    i.Login.SetEnClair(ALogin);
    i.MotDePasse.SetEnClair(AMotDePasse);
    i.LoginEtendu.SetEnClair(u"");
    i.MotDePasseEtendu.SetEnClair(u"");
    return i;
  }
  // A server or relay: the guest login paired with a user's.
  static TIdentiteCv Serveur(const char16_t* ALogin, const char16_t* AMotDePasse) {
    TIdentiteCv i;
    i.Login.SetEnClair(CLoginInvite);
    i.MotDePasse.SetEnClair(u"");
    i.LoginEtendu.SetEnClair(ALogin);
    i.MotDePasseEtendu.SetEnClair(AMotDePasse);
    return i;
  }
  TOctetsCv BlocIdentification(const std::array<uint8_t, 16>& AMasque) const {
    TChiffreurClientServeur c(Login, LoginEtendu);
    return c.Chiffrer(TOctetsCv(AMasque.begin(), AMasque.end()));
  }
  std::unique_ptr<TChiffreurClientServeur> Chiffreur() const {
    return std::make_unique<TChiffreurClientServeur>(Login, MotDePasse, LoginEtendu,
                                                     MotDePasseEtendu);
  }
};

// The table of orders of the tests' servers: the tests' own orders, which
// ask no right of their sender.
inline std::shared_ptr<const TTableOrdres> TableOrdresEssai() {
  auto t = std::make_shared<TTableOrdres>();
  for (const char16_t* n :
       {u"TRequeteEssaiOrdre", u"TCommandeEssaiOrdre", u"TRequeteContexteEssai"})
    t->DeclarerOrdre(n);
  return t;
}

// One peer's connection as the client sees it.
struct TConnexionCv {
  TIdSocket Socket = 0;
  int32_t Ident = 0;
  TypeFormatFluxDonnees Format;  // the server's sending format
  std::array<uint8_t, 16> Masque{};
  TypeChallenge Defi;  // the server's challenge, once identified
};

class CvServeurEssai : public ::testing::Test {
 protected:
  CvServeurEssai() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    DS = Serveur(u"DS1");
    GAdmin = Base->Groupes()->NumeroGroupeAdministration();
    GModif = Groupe(u"Modif", GA_Modif);
    GRestreint = Groupe(u"Restreint", GA_ModifRestreinte);
    GConsult = Groupe(u"Consult", GA_Consult);
    Marie = Utilisateur(u"marie", u"Secret-1", GConsult);
    Paul = Utilisateur(u"paul", u"Admin-2", GAdmin);
    Lea = Utilisateur(u"lea", u"Modif-3", GModif);
    TypeServeurSecondaire s;
    s.GUID = u"relais-1";
    s.NomPublie = u"Relais";
    s.NumeroServeurDonnees = DS;
    Secondaire = Base->ServeursSecondaires()->CreerArticle(s);

    auto c = std::make_unique<essai::TCoucheSocketEssai>();
    Couche = c.get();
    auto u = std::make_unique<TTransportUdpCv>();
    Udp = u.get();
    Cv = Nouveau<TCvServeur>(&BlackListage, std::move(c), std::move(u));
    Cv->SetBaseUtilisateurs(Base);
    Cv->SetPortTcp(u"55201");
    Cv->SetTableOrdres(TableOrdresEssai());
  }
  ~CvServeurEssai() override {
    Cv = nullptr;
    Base->Detruire();
  }

  void Activer() {
    TypeContexteActivation a;
    Cv->Activer(a, true);
    ASSERT_TRUE(Cv->EstActifTcp());
  }
  uint32_t Serveur(const char16_t* ANom) {
    TypeServeurDonnees r;
    r.GUID = ANom;
    r.NomSysteme = ANom;
    return Base->ServeursDonnees()->CreerArticle(r);
  }
  uint32_t Groupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations) {
    return essai::CreerGroupeEssai(Base, ANom, AAutorisations);
  }
  uint32_t Utilisateur(const char16_t* ALogin, const char16_t* AMotDePasse, uint32_t AGroupe) {
    return essai::CreerUtilisateurEssai(Base, DS, ALogin, AMotDePasse, AGroupe);
  }

  TypeClientIP Client(int32_t AIdent) {
    int32_t n = 0;
    TypeClientIP c;
    Cv->ServeurTcp()->TrouverClientConnecteDIdent(AIdent, n, c);
    return c;
  }
  void Modifier(int32_t AIdent, const std::function<void(TypeClientIP&)>& AChangement) {
    int32_t n = 0;
    TypeClientIP c;
    ASSERT_TRUE(Cv->ServeurTcp()->TrouverClientConnecteDIdent(AIdent, n, c));
    AChangement(c);
    Cv->ServeurTcp()->ModifierClientConnecteAvecNotifications(n, c);
  }
  TConnexionCv Connecter(TypeGenreProcess AGenre = GP_Client) {
    TConnexionCv k;
    k.Socket = Couche->ProchaineConnexion++;
    Couche->Connexions[k.Socket];
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x0A000001u + static_cast<uint32_t>(k.Socket));
    Couche->Evenements->SocketAcceptee(k.Socket, a);
    int32_t n = 0;
    TypeClientIP c;
    EXPECT_TRUE(Cv->ServeurTcp()->TrouverClientConnecteDeSocket(k.Socket, n, c));
    k.Ident = c.IdentConnexion;
    Modifier(k.Ident, [&](TypeClientIP& r) {
      r.GenreClient = AGenre;
      r.IdentServeurDonnees = DS;
    });
    return k;
  }
  void Envoyer(TConnexionCv& k, uint32_t AOrdre, const TOctetsCv& AParametres) {
    TOctetsCv t = TCommunicationIp::ConstruireTrame(AOrdre, 1, {}, AParametres);
    t = TCommunicationIp::AdapterTrameAuFormat(t, k.Format);
    Couche->Evenements->SocketLue(k.Socket, t.data(), t.size());
  }
  std::vector<TOrdreDecode> Recus(TConnexionCv& k) {
    auto& e = Couche->Connexions[k.Socket].Ecrits;
    TBufferDynamique q;
    q.Put(e.data(), e.size());
    e.clear();
    return Pair.Decoder(q, k.Format);
  }
  // The single order of that code received, or none.
  bool Reponse(TConnexionCv& k, uint32_t AOrdre, TOctetsCv& AParametres) {
    for (auto& o : Recus(k))
      if (o.OrdreID == AOrdre) {
        AParametres = o.Parametres;
        return true;
      }
    return false;
  }

  // Identification; the result code answered (0xFF for no answer).
  uint8_t Identifier(TConnexionCv& k, const TIdentiteCv& AId, uint8_t AMode = 0) {
    for (size_t i = 0; i < 16; ++i) k.Masque[i] = static_cast<uint8_t>(i * 2 + (k.Socket & 1));
    TOctetsCv p{AMode};
    const TOctetsCv b = AId.BlocIdentification(k.Masque);
    p.insert(p.end(), b.begin(), b.end());
    Envoyer(k, CM_DEMANDER_IDENTIFICATION, p);
    TOctetsCv r;
    if (!Reponse(k, KOrdreReponseIdentification, r) || r.size() < 30) return 0xFF;
    const TOctetsCv LBloc(r.begin() + 30, r.end());
    TOctetsCv LDefi(16);
    if (AId.Chiffreur()->TryDechiffrer(LBloc.data(), static_cast<int32_t>(LBloc.size()), 16,
                                       LDefi.data()))
      std::memcpy(k.Defi.Octets.data(), LDefi.data(), 16);
    return r[28];
  }
  // Authentication with the challenge answered as the credentials allow;
  // the result code answered (0xFF for no answer). Success switches k to the
  // session key after checking the server's answer to our own challenge.
  uint8_t Authentifier(TConnexionCv& k, const TIdentiteCv& AId) {
    std::array<uint8_t, 48> c{};
    TypeMasqueCryptage m;
    std::memcpy(m.Octets.data(), k.Masque.data(), 16);
    TypeReponseChallenge LReponse;
    ConstruireReponseChallenge(k.Defi, m, LReponse);
    std::memcpy(c.data(), LReponse.Octets.data(), 32);
    TypeChallenge LMonDefi;
    for (size_t i = 0; i < 16; ++i) LMonDefi.Octets[i] = static_cast<uint8_t>(0x50 + i);
    std::memcpy(c.data() + 32, LMonDefi.Octets.data(), 16);
    Envoyer(k, CM_DEMANDER_AUTHENTIFICATION,
            AId.Chiffreur()->Chiffrer(TOctetsCv(c.begin(), c.end())));
    TOctetsCv r;
    if (!Reponse(k, KOrdreReponseAuthentification, r)) return 0xFF;
    TypeParametresReponseAuthentification a;
    EXPECT_TRUE(a.Lire(r.data(), static_cast<uint32_t>(r.size())));
    if (a.Resultat == LoginOk) {
      EXPECT_TRUE(VerifierReponseChallenge(LMonDefi, m, a.ReponseChallenge))
          << "the server proved nothing";
      TypeChaineCourte60 LCle;
      AId.Chiffreur()->Dechiffrer(a.CleSessionCryptee.data(), 168, sizeof LCle, &LCle);
      k.Format.Genre = GFD_Cryptees;
      k.Format.Cle = LCle;
    }
    return a.Resultat;
  }
  // Login: (status, result) answered; (0xFF, 0xFF) for no answer.
  std::pair<uint8_t, uint8_t> Loguer(TConnexionCv& k, uint32_t AServeur, uint8_t AStatut) {
    TOctetsCv p(8, 0);
    std::memcpy(p.data(), &AServeur, 4);
    p[4] = AStatut;
    Envoyer(k, CM_DEMANDER_LOGIN, p);
    TOctetsCv r;
    if (!Reponse(k, KOrdreReponseLogin, r) || r.size() != 2) return {0xFF, 0xFF};
    return {r[0], r[1]};
  }
  // Identification and authentication that must succeed.
  void Ouvrir(TConnexionCv& k, const TIdentiteCv& AId) {
    ASSERT_EQ(Identifier(k, AId), LoginOk);
    ASSERT_EQ(Authentifier(k, AId), LoginOk);
  }

  TBoucleMessages Boucle;
  TBaseXiUTI* Base = nullptr;
  uint32_t DS = 0, GAdmin = 0, GModif = 0, GRestreint = 0, GConsult = 0;
  uint32_t Marie = 0, Paul = 0, Lea = 0, Secondaire = 0;
  essai::TCoucheSocketEssai* Couche = nullptr;
  TTransportUdpCv* Udp = nullptr;
  TBlackListageCv BlackListage;
  IPtr<TCvServeur> Cv;
  TPairCv Pair;
};

}  // namespace tessaron::essai_cv
