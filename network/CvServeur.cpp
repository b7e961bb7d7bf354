// The server end of the protocol: construction and the login sequence.
#include "network/CvServeur.h"

#include <arpa/inet.h>

#include <cstring>

#include "database/Ressources.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/PaysDistribution.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "network/CommunicationUdp.h"
#include "network/CvServeurDonnees.h"
#include "network/InterlocuteurReseau.h"
#include "network/OrdresBaseUtilisateurs.h"
#include "protocol/ChiffreurClientServeur.h"
#include "service/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_CvsConnexionPerdueIdentification,
                  u"Connexion perdue (?) lors de l'identification");
TS_RESOURCESTRING(RS_CvsCasBizarre, u"cas bizarre ...");
TS_RESOURCESTRING(RS_CvsTailleAuthentification,
                  u"Taille erronée des paramètres d'authentification");
TS_RESOURCESTRING(RS_CvsLoginInvite, u"Login en tant qu'invité");

constexpr int32_t CvsTailleIdentification = 16;
constexpr int32_t CvsTailleAuthentification = 48;
constexpr int32_t CvsSecondaireSansConnexion = 2147483647;

UString CvsIp(const sockaddr_in& AAdresse) {
  char t[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &AAdresse.sin_addr, t, sizeof t);
  return DepuisUtf8(t);
}

// Wipes secrets that must not outlive their use.
void CvsEffacer(void* AOctets, size_t ATaille) {
  ::explicit_bzero(AOctets, ATaille);
}

// The clear size of a block, -1 when it is not a well-formed block.
int32_t CvsTailleClaire(const uint8_t* ABloc, uint32_t ATaille) {
  if (ATaille > static_cast<uint32_t>(INT32_MAX)) return -1;
  try {
    return TChiffreurClientServeur::TailleApresDechiffrement(ABloc, static_cast<int32_t>(ATaille));
  } catch (const Exception&) {
    return -1;
  }
}

TypeLoginChiffre CvsLoginVide() {
  TypeLoginChiffre l;
  l.SetEnClair(u"");
  return l;
}

TypeMotDePasseChiffre CvsMotDePasseVide() {
  TypeMotDePasseChiffre m;
  m.SetEnClair(u"");
  return m;
}

// Nobody: valid empty credentials, as answers are encrypted under them.
TypeIdentificationClient CvsPersonne() {
  TypeIdentificationClient A;
  A.Login = CvsLoginVide();
  A.MotDePasse = CvsMotDePasseVide();
  A.LoginEtendu = A.Login;
  A.MotDePasseEtendu = A.MotDePasse;
  return A;
}

bool CvsEstInvite(const TypeLoginChiffre& ALogin) {
  UString c;
  const bool r = !ALogin.FValeurChiffree.empty() && ALogin.TryGetEnClair(c) && c == CLoginInvite;
  CvsEffacer(c.data(), c.size() * sizeof(char16_t));
  return r;
}

}  // namespace

UString TexteResultatReponseLogin(TypeResultatReponseLogin AResultat) {
  switch (AResultat) {
    case LoginOk:
      return Charger(RS_LoginOk);
    case UtilisateurDejaLogue:
      return Charger(RS_UtilisateurDejaLogue);
    case MotDePasseIncorrect:
      return Charger(RS_MotDePasseIncorrect);
    case LoginInconnu:
      return Charger(RS_LoginInconnu);
    case GroupeInconnu:
      return Charger(RS_GroupeInconnu);
    case ConnexionRefusee:
      return Charger(RS_ConnexionRefusee);
    case GenreClientNonAutorise:
      break;
  }
  return {};
}

TCvServeur::TCvServeur(TBlackListageClientServeur* ABlackListage,
                       std::unique_ptr<ICoucheSocket> ACouche,
                       std::unique_ptr<TCommunicationIp> AUdp)
    : FBlackListage(ABlackListage) {
  FAutorisationInvocation = Nouveau<TAutorisationInvocationServeur>(this);
  if (AUdp) {
    AUdp->SetBlackListageClientServeur(ABlackListage);
    SetCommunicationUdp(std::move(AUdp));
  }
  SetCommunicationTcp(
      std::make_unique<TCommunicationTcpServeurConnexion>(std::move(ACouche), ABlackListage));
  SetGenreApplication(GP_Serveur);
  ReinitialiserPorts();
}

TBaseXiUTI* TCvServeur::BaseUtilisateurs() const {
  return FBaseUtilisateurs ? FBaseUtilisateurs : GetBaseUtilisateurs();
}

void TCvServeur::SetPortUdp(const UString& A) {
  if (CommunicationUdp()) CommunicationUdp()->SetPortLocal(A);
  if (FPortUdpInitial.empty()) FPortUdpInitial = A;
}

void TCvServeur::SetPortTcp(const UString& A) {
  CommunicationTcp()->SetPortLocal(A);
  if (FPortTcpInitial.empty()) FPortTcpInitial = A;
}

void TCvServeur::Activer(TypeContexteActivation& AContexte, bool AForcer) {
  AContexte.Protocoles = {};
  if (FAvecUdp) AContexte.Protocoles.Inclure(UDP);
  if (FAvecTcp) AContexte.Protocoles.Inclure(TCP);
  if (AContexte.Protocoles.EstVide()) return;
  TCvClientServeur::Activer(AContexte, AForcer);
}

void TCvServeur::ReinitialiserPorts() {
  if (CommunicationUdp())
    CommunicationUdp()->SetPortLocal(FPortUdpInitial.empty() ? u"0" : FPortUdpInitial);
  CommunicationTcp()->SetPortLocal(FPortTcpInitial.empty() ? u"0" : FPortTcpInitial);
}

void TCvServeur::BrancherCommunicationTcp() {
  TCvClientServeur::BrancherCommunicationTcp();
  TCommunicationTcp& t = *CommunicationTcp();
  using namespace std::placeholders;
  t.ExecuterOrdreReseau = std::bind(&TCvServeur::ExecuterOrdreReseauTcp, this, _1, _2, _3, _4, _5, _6, _7);
  t.OnRemplirInfosHostServeur = [this](TCommunicationIp*, int32_t c, TEnvoiHostServeur& h) {
    RemplirInfosHostServeur(c, h);
  };
  t.OnReceptionHostClient = [this](TCommunicationIp* s, int32_t c, const TEnvoiHostClient& h) {
    SurReceptionHostClient(s, c, h);
    return true;
  };
  ServeurTcp()->SetSurChangementsClientsConnectes(
      [this](uint32_t d, TypeGenreChangementTableCommunication g, const TypeTableauInfosConnexions& l) {
        Evenement<TEvenementChangementsClientsConnectes>()->GetInvocateur()(d, g, l);
      });
  ServeurTcp()->SurTraitementOrdreReseauAutorise =
      std::bind(&TCvServeur::TraitementOrdreReseauAutorise, this, _1, _2, _3, _4);
  t.DefinirOrdreReseau(
      CM_DEMANDER_IDENTIFICATION, u"CM_DEMANDER_IDENTIFICATION", 1, 501,
      std::bind(&TCvServeur::TraiterDemandeIdentification, this, _1, _2, _3, _4, _5));
  t.DefinirOrdreReseau(
      CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION", 0, 800,
      std::bind(&TCvServeur::TraiterDemandeAuthentification, this, _1, _2, _3, _4, _5));
  t.DefinirOrdreReseau(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", 8, 8,
                       std::bind(&TCvServeur::TraiterDemandeLogin, this, _1, _2, _3, _4, _5));
  t.DefinirOrdreReseau(CM_ANNULER_LOGIN, u"CM_ANNULER_LOGIN", 0, 0,
                       std::bind(&TCvServeur::TraiterAnnulationLogin, this, _1, _2, _3, _4, _5));
}

void TCvServeur::GetInfosClientDeSocket(TIdSocket ASocket, int32_t& AIdentConnexion,
                                        UString& AHost) {
  int32_t n = 0;
  TypeClientIP c;
  AIdentConnexion = 0;
  try {
    if (!ServeurTcp()->TrouverClientConnecteDeSocket(ASocket, n, c)) {
      AHost = u"Client inconnu";
      return;
    }
    AIdentConnexion = c.IdentConnexion;
    AHost = c.Host;
  } catch (const Exception&) {
    AIdentConnexion = 0;
    AHost = u"??????";
  }
}

void TCvServeur::SurReceptionHostClient(TCommunicationIp* ASender, int32_t AIdentConnexion,
                                        const TEnvoiHostClient& AHost) {
  int32_t n = 0;
  TypeClientIP c;
  if (FBlackListage && ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, c) && c.EstRacine() &&
      c.PointsBlackListageConnexionARecuperer && AHost.FOptions.Contient(OL_MiseAJour))
    Scorer(u"Authentification", c.Adresse, AHost.FHost, false, u"Authetification");
  Evenement<TEvenementReceptionHostClient>()->GetInvocateur()(ASender ? ASender->Protocole() : TCP, AHost,
                                                                AIdentConnexion);
}

void TCvServeur::SurChangementClientsPresents() {
  if (OnChangementClientsPresents) OnChangementClientsPresents();
  Evenement<TEvenementChangementClientsPresents>()->GetInvocateur()();
}

void TCvServeur::RemplirInfosHostServeur(int32_t AIdentConnexion, TEnvoiHostServeur& AHost) {
  AHost.FPortTCP = ServeurTcp()->GetPortNum();
  if (OnRemplirInfosHostServeur) OnRemplirInfosHostServeur(AIdentConnexion, AHost);
  AHost.FIdentServeurDonnees = FServeurDonneesCourant;
  if (IPtr<IInformationApplication> i = GetInformationApplication()) {
    AHost.FVersion = i->GetVersion();
    AHost.FStrVersion = i->VersionEnTexte(AHost.FVersion);
  }
  AHost.FNomApplication = FNomApplication;
  AHost.FPaysDeDistribution = GetPaysDistribution();
}

void TCvServeur::Scorer(const UString& AEvenement, const sockaddr_in& AAdresse,
                        const UString& AMachine, bool AEchec, const UString& ARaison) {
  if (FBlackListage)
    FBlackListage->EnregistrerResultatEvenement(AEvenement, CvsIp(AAdresse), AMachine, AEchec,
                                                ARaison);
}

void TCvServeur::Ecrire(int32_t ANumero, const TypeClientIP& AClient, bool AModeExclusif) {
  ServeurTcp()->ModifierClientConnecteAvecNotifications(ANumero, AClient, AModeExclusif);
}

// --- Identification.

int32_t TCvServeur::IdentifierParBaseUtilisateurs(bool AChiffreInvite, int32_t AFiltre,
                                                  uint32_t AIdentServeurDonnees,
                                                  const uint8_t* ADonnees, int32_t ATaille,
                                                  TypeIdentificationClient& A) {
  TBaseXiUTI* b = BaseUtilisateurs();
  if (!b) return 0;
  TXiUtilisateur* u = b->Utilisateurs();
  TXiAffectationUtilisateur* f = b->Affectations();
  TypeLoginChiffre LInvite;
  if (const TypeUtilisateur* g = u->TrouverArticle(u->NumeroInvite()))
    LInvite = g->LoginUtilisateur;
  else
    LInvite.SetEnClair(CLoginInvite);
  const TypeLoginChiffre LVide = CvsLoginVide();
  int32_t LNombre = 0;
  std::array<uint8_t, CvsTailleIdentification> LMasque{};
  for (uint32_t k : u->GetNumerosArticles()) {
    if (k == u->NumeroInvite()) continue;
    const TypeUtilisateur* x = u->TrouverArticle(k);
    if (!x) continue;
    if (AFiltre == 1 && !x->AdminPotentiel) continue;
    if (AFiltre == 2) {
      if (AIdentServeurDonnees != 0 ? f->GetAffectation(AIdentServeurDonnees, k) == 0
                                    : !x->AdminPotentiel)
        continue;
    }
    bool LDechiffre = false;
    try {
      TChiffreurClientServeur c = AChiffreInvite
                                      ? TChiffreurClientServeur(LInvite, x->LoginUtilisateur)
                                      : TChiffreurClientServeur(x->LoginUtilisateur, LVide);
      LDechiffre = c.TryDechiffrer(ADonnees, ATaille, CvsTailleIdentification, LMasque.data());
    } catch (const Exception&) {
      // A user whose login cannot be read matches nothing.
    }
    if (!LDechiffre) continue;
    if (++LNombre > 1) break;
    A.GenreUtilisateur = 0;
    A.IdentEtendu = 0;
    A.IdentUtilisateur = x->Ident;
    UString LClair;
    x->LoginUtilisateur.TryGetEnClair(LClair);
    A.StrIdentite = u"";
    A.StrIdentite += u->GetLibelleUtilisateur(k) + u" (" + LClair + u")";
    CvsEffacer(LClair.data(), LClair.size() * sizeof(char16_t));
    if (AChiffreInvite) {
      A.Login = LInvite;
      A.MotDePasse = CvsMotDePasseVide();
      A.LoginEtendu = x->LoginUtilisateur;
      A.MotDePasseEtendu = x->MotDePasse;
    } else {
      A.Login = x->LoginUtilisateur;
      A.MotDePasse = x->MotDePasse;
      A.LoginEtendu = LVide;
      A.MotDePasseEtendu = CvsMotDePasseVide();
    }
    std::memcpy(A.Masque.Octets.data(), LMasque.data(), LMasque.size());
  }
  CvsEffacer(LMasque.data(), LMasque.size());
  return LNombre;
}

bool TCvServeur::Identifier(TypeGenreProcess AGenreClient, uint32_t AIdentServeurDonnees,
                            uint8_t AMode, const uint8_t* ADonnees, uint32_t ATaille,
                            TypeIdentificationClient& A) {
  A = CvsPersonne();
  if (AMode > ML_VieScolaire || CvsTailleClaire(ADonnees, ATaille) != CvsTailleIdentification)
    return false;
  const int32_t t = static_cast<int32_t>(ATaille);
  int32_t LNombre = 0;
  switch (AGenreClient) {
    case GP_Serveur:
      if (AMode == ML_ModeAdministratif)
        LNombre = IdentifierParBaseUtilisateurs(true, 1, AIdentServeurDonnees, ADonnees, t, A);
      break;
    case GP_Client:
      if (AMode == ML_ModeAdministratif) {
        LNombre = IdentifierParBaseUtilisateurs(false, 0, AIdentServeurDonnees, ADonnees, t, A);
      } else if (OnIdentificationBaseScolaire && BaseUtilisateurs()) {
        TXiUtilisateur* u = BaseUtilisateurs()->Utilisateurs();
        if (const TypeUtilisateur* g = u->TrouverArticle(u->NumeroInvite())) {
          A.Login = g->LoginUtilisateur;
          A.IdentUtilisateur = g->Ident;
          LNombre =
              OnIdentificationBaseScolaire(ADonnees, t, static_cast<TypeModeDeLogin>(AMode), A);
        }
      }
      break;
    case GP_ServeurHttp:
    case GP_Relais:
      if (AMode == ML_ModeAdministratif)
        LNombre = IdentifierParBaseUtilisateurs(true, 2, AIdentServeurDonnees, ADonnees, t, A);
      break;
    case GP_ServiceWeb:
      if (AMode == ML_ModeAdministratif)
        LNombre = IdentifierParBaseUtilisateurs(false, 0, AIdentServeurDonnees, ADonnees, t, A);
      break;
    default:
      break;
  }
  if (LNombre == 1) return true;
  // Nothing of a partial or ambiguous match leaves.
  CvsEffacer(A.Masque.Octets.data(), A.Masque.Octets.size());
  A = CvsPersonne();
  return false;
}

bool TCvServeur::TraiterDemandeIdentification(const sockaddr_in& aAdresse,
                                              const TypeInfosEchange& aInfos, uint32_t,
                                              const uint8_t* aParametre, uint32_t aTaille) {
  TCommunicationTcpServeurConnexion& s = *ServeurTcp();
  int32_t n = 0;
  TypeClientIP r;
  if (!s.TrouverClientConnecteDIdent(aInfos.IdentConnexion, n, r)) {
    Scorer(u"Identification", aAdresse, u"", true, Charger(RS_CvsConnexionPerdueIdentification));
    return true;
  }
  TypeResultatReponseLogin LResultat = LoginInconnu;
  TypeIdentificationClient LTrouve = CvsPersonne();
  // Every identification starts the sequence again: whatever was proved
  // before no longer counts.
  r.Identifie = false;
  r.Authentifie = false;
  if (aTaille >= 1 && r.NbEchecsConnexionConsecutifs < KNbEchecsIdentificationMax &&
      Identifier(r.GenreClient, r.IdentServeurDonnees, aParametre[0], aParametre + 1, aTaille - 1,
                 LTrouve)) {
    r.ModeDeLogin = static_cast<TypeModeDeLogin>(aParametre[0]);
    r.Login = LTrouve.Login;
    r.MotDePasse = LTrouve.MotDePasse;
    r.LoginEtendu = LTrouve.LoginEtendu;
    r.MotDePasseEtendu = LTrouve.MotDePasseEtendu;
    r.GenreUtilisateur = LTrouve.GenreUtilisateur;
    r.IdentUtilisateur = LTrouve.IdentUtilisateur;
    r.IdentEtendu = LTrouve.IdentEtendu;
    r.Masque = LTrouve.Masque;
    r.StrIdentiteClient = LTrouve.StrIdentite;
    r.Identifie = true;
    // A logged connection that becomes someone else is no longer logged.
    if (EstLogue(r.Statut)) r.Statut = NonAutorise;
    LResultat = LoginOk;
  }
  if (r.EstRacine())
    Scorer(u"Identification", r.Adresse, r.Host, LResultat != LoginOk, u"Identification");
  if (LResultat != LoginOk && r.NbEchecsConnexionConsecutifs < KNbEchecsIdentificationMax)
    ++r.NbEchecsConnexionConsecutifs;
  Ecrire(n, r);
  CvsEffacer(r.Masque.Octets.data(), r.Masque.Octets.size());
  s.RepondreIdentification(aInfos.IdentConnexion, LTrouve.GenreUtilisateur,
                           LTrouve.IdentUtilisateur, LTrouve.IdentEtendu, LResultat, !r.EstRacine(),
                           LTrouve.Login, LTrouve.MotDePasse, LTrouve.LoginEtendu,
                           LTrouve.MotDePasseEtendu);
  CvsEffacer(LTrouve.Masque.Octets.data(), LTrouve.Masque.Octets.size());
  Evenement<TEvenementReponseIdentification>()->GetInvocateur()(aInfos.IdentConnexion, LResultat);
  return true;
}

// --- Authentication.

bool TCvServeur::TraiterDemandeAuthentification(const sockaddr_in& aAdresse,
                                                const TypeInfosEchange& aInfos, uint32_t,
                                                const uint8_t* aParametre, uint32_t aTaille) {
  TCommunicationTcpServeurConnexion& s = *ServeurTcp();
  int32_t n = 0;
  TypeClientIP r;
  if (!s.TrouverClientConnecteDIdent(aInfos.IdentConnexion, n, r)) {
    if (s.TrouverClientConnecteDAdresse(aAdresse, n, r) && r.EstRacine())
      Scorer(u"Authentification", aAdresse, r.Host, true, Charger(RS_CvsCasBizarre));
    return true;
  }
  if (CvsTailleClaire(aParametre, aTaille) != CvsTailleAuthentification) {
    if (r.EstRacine())
      Scorer(u"EchangeDonnées", r.Adresse, r.Host, true, Charger(RS_CvsTailleAuthentification));
    return true;
  }
  // Only the credentials of the latest successful identification may be
  // proved; a block that does not decrypt is a wrong answer.
  std::array<uint8_t, CvsTailleAuthentification> LClair{};
  bool LJuste = false;
  if (r.Identifie) {
    try {
      TChiffreurClientServeur c(r.Login, r.MotDePasse, r.LoginEtendu, r.MotDePasseEtendu);
      LJuste = c.TryDechiffrer(aParametre, static_cast<int32_t>(aTaille), CvsTailleAuthentification,
                               LClair.data());
    } catch (const Exception&) {
      LJuste = false;
    }
  }
  for (size_t i = 0; LJuste && i < 16; ++i)
    LJuste = LClair[r.Masque.Octets[i] & 31] == r.Challenge.Octets[i];
  // The challenge answered (rightly or not) is spent.
  r.Identifie = false;
  TypeChaineCourte60 LCle;
  if (LJuste) {
    if (FBlackListage && r.EstRacine() && r.PointsBlackListageConnexionARecuperer) {
      Scorer(u"Authentification", r.Adresse, r.Host, false, u"Authetification");
      r.PointsBlackListageConnexionARecuperer = false;
    }
    Ecrire(n, r);
    TypeChallenge LDefi;
    std::memcpy(LDefi.Octets.data(), LClair.data() + 32, 16);
    TypeReponseChallenge LReponse;
    ConstruireReponseChallenge(LDefi, r.Masque, LReponse);
    s.RepondreAuthentification(aInfos.IdentConnexion, LoginOk, LReponse, LCle, !r.EstRacine());
    CvsEffacer(LDefi.Octets.data(), LDefi.Octets.size());
    CvsEffacer(LReponse.Octets.data(), LReponse.Octets.size());
    Evenement<TEvenementReponseAuthentification>()->GetInvocateur()(aInfos.IdentConnexion, LoginOk);
    // From now on the connection's frames are encrypted both ways.
    if (s.TrouverClientConnecteDIdent(aInfos.IdentConnexion, n, r)) {
      for (TypeFormatFluxDonnees& f : r.InfosFluxDonnees.Format) {
        f.Genre = GFD_Cryptees;
        f.Cle = LCle;
      }
      r.Authentifie = true;
      Ecrire(n, r);
    }
  } else {
    ++r.NbEchecsConnexionConsecutifs;
    r.Authentifie = false;
    // The peer must identify again; the answer's key is a decoy under no one's
    // credentials.
    r.Login = CvsLoginVide();
    r.MotDePasse = CvsMotDePasseVide();
    r.LoginEtendu = r.Login;
    r.MotDePasseEtendu = r.MotDePasse;
    Ecrire(n, r);
    if (r.EstRacine()) Scorer(u"Authentification", r.Adresse, r.Host, true, u"Authentification");
    s.RepondreAuthentification(aInfos.IdentConnexion, MotDePasseIncorrect, TypeReponseChallenge(),
                               LCle, false);
    Evenement<TEvenementReponseAuthentification>()->GetInvocateur()(aInfos.IdentConnexion,
                                                                    MotDePasseIncorrect);
  }
  CvsEffacer(LClair.data(), LClair.size());
  CvsEffacer(&LCle, sizeof LCle);
  return true;
}

// --- Login.

bool TCvServeur::TraiterDemandeLogin(const sockaddr_in&, const TypeInfosEchange& aInfos, uint32_t,
                                     const uint8_t* aParametre, uint32_t aTaille) {
  TCommunicationTcpServeurConnexion& s = *ServeurTcp();
  int32_t n = 0;
  TypeClientIP r;
  if (aTaille != 8 || !s.TrouverClientConnecteDIdent(aInfos.IdentConnexion, n, r)) return true;
  uint32_t LServeur = 0;
  std::memcpy(&LServeur, aParametre, 4);
  const uint8_t LDemande = aParametre[4];
  TypeStatutConnection S =
      LDemande == DemandeAutomatique ? DemandeModif : static_cast<TypeStatutConnection>(LDemande);
  TypeResultatReponseLogin E = LoginOk;
  TBaseXiUTI* b = BaseUtilisateurs();

  [&] {
    if (LDemande > DemandeAutomatique) {
      S = NonAutorise;
      E = ConnexionRefusee;
      return;
    }
    if (S < DemandeModif) {
      S = NonAutorise;
      E = UtilisateurDejaLogue;
      return;
    }
    if (EstLogue(r.Statut)) {
      r.Statut = S;
      Ecrire(n, r);
    }
    // Nothing is granted to a connection that has not proved its password
    // since it last identified.
    if (!r.Authentifie) {
      S = NonAutorise;
      E = MotDePasseIncorrect;
      return;
    }
    const bool LInvite = CvsEstInvite(r.Login);
    if (LInvite && S != DemandeModifRestreinte && S != DemandeInvite) {
      S = NonAutorise;
      E = MotDePasseIncorrect;
      if (r.EstRacine())
        Scorer(u"Identification", r.Adresse, u"", true, Charger(RS_CvsLoginInvite));
      return;
    }
    const TypeLoginChiffre& LLogin =
        S == DemandeInvite && r.GenreClient != GP_Client ? r.LoginEtendu : r.Login;
    uint32_t LUtilisateur = 0;
    try {
      if (b) LUtilisateur = b->Utilisateurs()->GetUtilisateurParLogin(LLogin);
    } catch (const Exception&) {
      LUtilisateur = 0;
    }
    const TypeUtilisateur* U =
        LUtilisateur ? b->Utilisateurs()->TrouverArticle(LUtilisateur) : nullptr;
    if (!U) {
      S = NonAutorise;
      E = LoginInconnu;
      return;
    }
    if (S != DemandeInvite) {
      if (LServeur == 0) {
        S = AutoriseModif;
      } else {
        TypeGroupeUtilisateurs g;
        const uint32_t LGroupe =
            b->Affectations()->LireGroupeUtilisateur(LUtilisateur, LServeur, g);
        if (LGroupe == 0) {
          S = NonAutorise;
          E = GroupeInconnu;
        } else if (!g.ConnexionAutorisee[r.GenreClientMetier]) {
          S = NonAutorise;
          E = GenreClientNonAutorise;
        } else if (g.Autorisations == GA_ModifRestreinte) {
          S = DemandeModifRestreinte;
        } else if (g.Autorisations == GA_Consult && LDemande == DemandeAutomatique) {
          S = DemandeConsult;
        }
        // A consultation group never modifies, web services included.
        if (S == DemandeModif && LGroupe != 0 && g.Autorisations == GA_Consult) {
          S = NonAutorise;
          E = MotDePasseIncorrect;
        }
        if (S == DemandeModif) S = AutoriseModif;
      }
      r.Statut = S;
      r.GenreBaseDemandee = GBD_Nul;
      r.StrBaseDemandee.clear();
      Ecrire(n, r);
      if (S == DemandeModifRestreinte) {
        S = U->GenreUtilisateur == GU_Invite && OnControleLoginModifRestreinte &&
                    OnControleLoginModifRestreinte(r.GenreProduit, r.IdentEtendu, r.LoginEtendu, E)
                ? AutoriseModifRestreinte
                : NonAutorise;
        if (S == NonAutorise) E = ConnexionRefusee;
      } else if (S == DemandeConsult) {
        S = AutoriseConsult;
      }
      return;
    }
    // DemandeInvite.
    if ((r.GenreClient == GP_Serveur || r.GenreClient == GP_ServeurHttp ||
         r.GenreClient == GP_Relais || r.GenreClient == GP_ServiceWeb) &&
        !U->AdminPotentiel) {
      S = NonAutorise;
      E = GroupeInconnu;
      return;
    }
    if (!LInvite) return;
    bool LAccepte = false;
    switch (r.GenreClient) {
      case GP_Serveur:
        LAccepte = !OnControleLoginServeur || OnControleLoginServeur(E);
        break;
      case GP_ServeurHttp:
      case GP_ServiceWeb:
        LAccepte = !OnControleLoginServeurHttp || OnControleLoginServeurHttp(E);
        break;
      case GP_Relais:
        LAccepte = !OnControleLoginRelais || OnControleLoginRelais(E);
        break;
      case GP_Client:
        LAccepte = !OnControleLoginClient ||
                   OnControleLoginClient(r.GenreProduit, r.IdentEtendu, r.LoginEtendu, E);
        break;
      default:
        break;
    }
    S = LAccepte ? AutoriseModif : NonAutorise;
  }();

  r.Statut = S;
  if (EstLogue(S)) {
    if (r.GenreClient == GP_Relais) r.GenreBaseDemandee = GBD_BasePubliee;
    // A secondary server is in service from its login on.
    if (r.GenreClient == GP_ServeurHttp || r.GenreClient == GP_ServiceWeb ||
        r.GenreClient == GP_Relais)
      r.EnService = true;
  } else {
    // The peer must identify (and authenticate) again.
    r.Login = TypeLoginChiffre();
    r.Identifie = false;
    r.Authentifie = false;
  }
  Ecrire(n, r, true);
  s.RepondreLogin(aInfos.IdentConnexion, {S, E});
  Evenement<TEvenementReponseLogin>()->GetInvocateur()(aInfos.IdentConnexion, r.GenreUtilisateur,
                                                       r.IdentUtilisateur, r.IdentEtendu, S, E);
  return true;
}

bool TCvServeur::TraiterAnnulationLogin(const sockaddr_in&, const TypeInfosEchange& aInfos,
                                        uint32_t, const uint8_t*, uint32_t aTaille) {
  TCommunicationTcpServeurConnexion& s = *ServeurTcp();
  int32_t n = 0;
  TypeClientIP r;
  if (aTaille != 0 || !s.TrouverClientConnecteDIdent(aInfos.IdentConnexion, n, r)) return true;
  r.Login = TypeLoginChiffre();
  r.MotDePasse = TypeMotDePasseChiffre();
  r.LoginEtendu = TypeLoginChiffre();
  r.MotDePasseEtendu = TypeMotDePasseChiffre();
  r.Statut = NonAutorise;
  r.EnService = false;
  r.GenreBaseDemandee = GBD_Nul;
  r.StrBaseDemandee.clear();
  r.InfosFluxDonnees = TypeInfosFluxDonnees();
  r.Identifie = false;
  r.Authentifie = false;
  Ecrire(n, r);
  Evenement<TEvenementAnnulationLogin>()->GetInvocateur()(aInfos.IdentConnexion);
  TBaseXiUTI* b = BaseUtilisateurs();
  if (r.IdentServeurSecondaire != 0 && b &&
      b->ServeursSecondaires()->TrouverArticle(r.IdentServeurSecondaire) &&
      OnServeurSecondaireLance)
    OnServeurSecondaireLance(r.IdentServeurSecondaire, CvsSecondaireSansConnexion, u"");
  return true;
}

}  // namespace tessaron

// ---------------------------------------------------------------------------
// Rights at dispatch, the user context of a request, and the server's
// operations.

namespace tessaron {

namespace {

// The server's own orders to its clients, which no peer may send it: the
// change broadcasts, the users-base change orders and the forwarded
// exception, with every class derived from them.
bool CvsOrdreVersClients(const UString& ANomOrdre) {
  TVerrouMetaInfo LVerrou;
  IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfoParNom(ANomOrdre);
  auto* c = m ? dynamic_cast<IMetaInfoClasse*>(m.get()) : nullptr;
  const TClasse* k = c ? c->GetClasse() : nullptr;
  return k && (k->HeriteDe(TNotificationsReseau::ClasseStatique()) ||
               k->HeriteDe(TOrdreModificationBaseUtilisateurs::ClasseStatique()) ||
               k->HeriteDe(TOrdreDeclencherException::ClasseStatique()));
}

bool CvsEstRequete(const UString& ANomOrdre) {
  TVerrouMetaInfo LVerrou;
  IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfoParNom(ANomOrdre);
  auto* c = m ? dynamic_cast<IMetaInfoClasse*>(m.get()) : nullptr;
  const TClasse* k = c ? c->GetClasse() : nullptr;
  return k && k->HeriteDe(TRequeteReseau::ClasseStatique());
}

bool CvsFluxChiffre(const TypeInfosFluxDonnees& AFlux) {
  return AFlux.Format[0].Genre == GFD_Cryptees && AFlux.Format[1].Genre == GFD_Cryptees;
}

bool CvsEstClientOuServiceWeb(TypeGenreProcess AGenre) {
  return AGenre == GP_Client || AGenre == GP_ServiceWeb;
}

// Puts a value back when it goes out of scope.
class TCvsRestaurer {
 public:
  TCvsRestaurer(int32_t& AValeur, int32_t ANouvelle) : F(AValeur), FAncienne(AValeur) { F = ANouvelle; }
  ~TCvsRestaurer() { F = FAncienne; }
  TCvsRestaurer(const TCvsRestaurer&) = delete;
  TCvsRestaurer& operator=(const TCvsRestaurer&) = delete;

 private:
  int32_t& F;
  int32_t FAncienne;
};

}  // namespace

// --- Authorisation of the remote calls.

bool TAutorisationInvocationServeur::DroitAccorde(const TypeContexteUtilisateurConnecte& AContexte,
                                                  IGestionUtilisateurConnecte* AGestion,
                                                  const UString& ADroit) const {
  if (ADroit == KDroitConnexion) return true;
  if (!FServeur || !AGestion || !EstLogue(static_cast<TypeStatutConnection>(AContexte.Statut))) return false;
  const bool LAdministratif = AContexte.GenreUtilisateur == 0;
  if (ADroit == KDroitSuperUtilisateur) return LAdministratif && AGestion->EstSuperUtilisateur();
  auto LAdministrateur = [&] {
    if (!LAdministratif) return false;
    if (AGestion->EstSuperUtilisateur()) return true;
    TBaseXiUTI* b = FServeur->BaseUtilisateurs();
    return b && b->Affectations()->EstAdministrateur(AContexte.NumeroUtilisateur,
                                                       FServeur->GetServeurDonneesCourant());
  };
  if (ADroit == KDroitAdministrateurOuSuperviseur) return LAdministrateur();
  if (ADroit == KDroitModificationBase)
    return static_cast<TypeStatutConnection>(AContexte.Statut) == AutoriseModif || LAdministrateur();
  return true;
}

bool TAutorisationInvocationServeur::AutoriserInvocation(const TGUID&, IProxyServiceInvocable* AProxy,
                                                         int32_t AIndiceMethode, const UString& ADroit) {
  if (ADroit == KDroitConnexion) return true;
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  if (!FServeur || !g) return false;
  TypeContexteUtilisateurConnecte x;
  g->GetTout(x);
  if (!DroitAccorde(x, g.get(), ADroit)) return false;
  // The exclusive mode goes by the method's special authorisations as this
  // server declares them.
  uint32_t LAutorisations = 0;
  if (auto* a = dynamic_cast<IAvecInfoServiceInvocable*>(AProxy)) {
    IPtr<IInfoServiceInvocable> i = a->GetInfoServiceInvocable();
    if (i && AIndiceMethode >= 0 && AIndiceMethode < i->GetNombreMethodes())
      LAutorisations = i->GetInfoMethodeDIndice(AIndiceMethode)->FAutorisationsSpeciales;
  }
  return FServeur->ModeExclusifAutorise(x.IdentConnexion, TOrdreInvocationService::ClasseStatique().Nom,
                                        LAutorisations, 0);
}

// --- TCvServeur.

TCvServeur::~TCvServeur() {
  FAutorisationInvocation->Detacher();
}

void TCvServeur::BrancherCommunicationUdp() {
  TCvClientServeur::BrancherCommunicationUdp();
  using namespace std::placeholders;
  CommunicationUdp()->ExecuterOrdreReseau =
      std::bind(&TCvServeur::ExecuterOrdreReseauUdp, this, _1, _2, _3, _4, _5, _6, _7);
  CommunicationUdp()->OnRemplirInfosHostServeur = [this](TCommunicationIp*, int32_t c, TEnvoiHostServeur& h) {
    RemplirInfosHostServeur(c, h);
  };
  if (auto* u = dynamic_cast<TCommunicationUdpServeur*>(CommunicationUdp()))
    u->SurChangementClientsPresents = [this](TCommunicationUdpServeur*) { SurChangementClientsPresents(); };
}

void TCvServeur::DeclarerAutorisationsOrdre(const UString& ANomOrdre, uint32_t AAutorisations) {
  FAutorisationsOrdres[MajusculesLocale(ANomOrdre)] = AAutorisations;
}

bool TCvServeur::ModeExclusifAutorise(int32_t AIdentConnexion, const UString& ANomOrdre, uint32_t AAutorisations,
                                      int32_t AIdentifiantInterlocuteur) {
  if (!OnTraitementOrdreReseauAutorise) {
    // Without the module's rule: no service request while an exclusive mode
    // is in force.
    IPtr<IConsultationEtatModeExclusif> e = GetExtensionTypee<IConsultationEtatModeExclusif>();
    return !(e && e->ModeExclusifEnCours() && CvsEstRequete(ANomOrdre));
  }
  return OnTraitementOrdreReseauAutorise(AIdentConnexion, ANomOrdre, static_cast<int32_t>(AAutorisations),
                                         AIdentifiantInterlocuteur);
}

bool TCvServeur::TraitementOrdreReseauAutorise(int32_t AIdentConnexion, const UString& ANomOrdre, int32_t,
                                               int32_t AIdentifiantInterlocuteur) {
  int32_t n = 0;
  TypeClientIP c;
  if (!ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, c)) return false;
  if (!EstLogue(c.Statut) || !CvsFluxChiffre(c.InfosFluxDonnees)) return false;
  if (CvsOrdreVersClients(ANomOrdre)) return false;
  if (MajusculesLocale(ANomOrdre) == MajusculesLocale(u"TCommandeRecupererBaseUtilisateurs") &&
      !EstServeurOuAdministrateur(AIdentConnexion))
    return false;
  // The sender's authorisations are its own say: the server's declaration counts.
  auto it = FAutorisationsOrdres.find(MajusculesLocale(ANomOrdre));
  const uint32_t LAutorisations = it == FAutorisationsOrdres.end() ? 0 : it->second;
  return ModeExclusifAutorise(AIdentConnexion, ANomOrdre, LAutorisations, AIdentifiantInterlocuteur);
}

bool TCvServeur::ClientLogue(int32_t AIdentConnexion, TypeClientIP& AClient) {
  int32_t n = 0;
  return ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, AClient) && EstLogue(AClient.Statut);
}

bool TCvServeur::AdministrateurDuClient(const TypeClientIP& AClient) {
  if (AClient.GenreClient != GP_Client || AClient.GenreUtilisateur != 0) return false;
  TBaseXiUTI* b = BaseUtilisateurs();
  return b && b->Affectations()->EstAdministrateur(AClient.IdentUtilisateur, AClient.IdentServeurDonnees);
}

bool TCvServeur::EstServeurOuAdministrateur(int32_t AIdentConnexion) {
  TypeClientIP c;
  return ClientLogue(AIdentConnexion, c) && (c.GenreClient == GP_Serveur || AdministrateurDuClient(c));
}

bool TCvServeur::EstAdministrateurConnecte(int32_t AIdentConnexion) {
  TypeClientIP c;
  return ClientLogue(AIdentConnexion, c) && AdministrateurDuClient(c);
}

bool TCvServeur::DetientModeExclusifConnecte(int32_t AIdentConnexion) {
  TypeClientIP c;
  if (!ClientLogue(AIdentConnexion, c)) return false;
  IPtr<IConsultationEtatModeExclusif> e = GetExtensionTypee<IConsultationEtatModeExclusif>();
  return e && e->ModeExclusifEnCours() && e->DetientModeExclusif(AIdentConnexion);
}

bool TCvServeur::ExecuterOrdreReseauTcp(TCommunicationIp*, const sockaddr_in& AAdresse,
                                        const TypeInfosEchange& AInfosEchange, const TypeChaineCourte128& ANomOrdre,
                                        int32_t AAutorisations, int32_t AIdentifiantInterlocuteur,
                                        std::vector<uint8_t>& ABuffer) {
  if (AInfosEchange.Genre != GE_Unique) return true;
  const UString LNom = ANomOrdre.Texte();
  if (GetClasseOrdre(LNom) && DeserialiserEtGererOrdreReseauTcp(AAdresse, AInfosEchange, LNom, AAutorisations,
                                                                AIdentifiantInterlocuteur, ABuffer, true))
    return true;
  try {
    IPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(static_cast<uint32_t>(AIdentifiantInterlocuteur),
                                   IPtr<ICommuniquantReseau>(this), TCP, i, AInfosEchange.IdentConnexion);
    IPtr<TOrdreDeclencherException> x =
        Nouveau<TOrdreDeclencherException>(i, Exception(Charger(RS_OrdreNonRetransmis)));
    RepondreOrdre(TCP, *x, AInfosEchange.IdentConnexion);
  } catch (const Exception&) {
    // The sender is gone.
  }
  return true;
}

bool TCvServeur::ExecuterOrdreReseauUdp(TCommunicationIp*, const sockaddr_in&, const TypeInfosEchange&,
                                        const TypeChaineCourte128&, int32_t, int32_t, std::vector<uint8_t>&) {
  return true;
}

TypeContexteUtilisateurConnecte TCvServeur::ContexteDe(const TypeClientIP& AClient) {
  TypeContexteUtilisateurConnecte x;
  x.IdentConnexion = AClient.IdentConnexion;
  x.IdentConnexionServeur = static_cast<int32_t>(AClient.IdentConnexionServeur);
  x.Statut = AClient.Statut;
  x.GenreUtilisateur = AClient.GenreUtilisateur;
  x.IdentEtendu = AClient.IdentEtendu;
  if (!EstLogue(AClient.Statut)) return x;
  x.NumeroUtilisateur = AClient.IdentUtilisateur;
  TBaseXiUTI* b = BaseUtilisateurs();
  const uint32_t LInvite = b ? b->Utilisateurs()->NumeroInvite() : 0;
  // Server peers, and clients logged as the guest (a teacher or a staff
  // member identified through the school base), act as the super user.
  const bool LPair = AClient.GenreClient == GP_Serveur || AClient.GenreClient == GP_ServeurHttp ||
                     AClient.GenreClient == GP_Relais;
  const bool LSuper = LPair || (CvsEstClientOuServiceWeb(AClient.GenreClient) && LInvite != 0 &&
                                AClient.IdentUtilisateur == LInvite);
  if (LSuper) x.NumeroUtilisateur = b ? b->Utilisateurs()->NumeroSuperviseur() : 0;
  return x;
}

bool TCvServeur::DeserialiserEtGererOrdreReseauTcp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfosEchange,
                                                   const UString& ANomOrdre, int32_t AAutorisations,
                                                   int32_t AIdentifiantInterlocuteur,
                                                   std::vector<uint8_t>& ABuffer, bool AAvecPreTraitement) {
  IPtr<IInterlocuteur> i;
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  if (!g || AIdentifiantInterlocuteur < 0 ||
      !g->ChercherInterlocuteur(static_cast<uint32_t>(AIdentifiantInterlocuteur), i) || !i)
    return false;
  int32_t n = 0;
  TypeClientIP c;
  if (!ServeurTcp()->TrouverClientConnecteDIdent(AInfosEchange.IdentConnexion, n, c)) return true;
  // A call that reaches a service through this interlocutor is checked.
  if (auto* t = dynamic_cast<TInterlocuteur*>(i.get()); t && !t->AutorisationInvocation())
    t->SetAutorisationInvocation(FAutorisationInvocation);
  TContexteUtilisateurConnecteSauve LSauve;
  TCvsRestaurer LConnexion(FConnexionOrdre, c.IdentConnexion);
  try {
    if (LSauve.Gestion()) LSauve.Gestion()->SetTout(ContexteDe(c));
    return TCvClientServeur::DeserialiserEtGererOrdreReseauTcp(AAdresse, AInfosEchange, ANomOrdre, AAutorisations,
                                                               AIdentifiantInterlocuteur, ABuffer,
                                                               AAvecPreTraitement);
  } catch (const Exception& e) {
    GestionExceptionArretServeur(e, u"DeserialiserEtGererOrdreReseauTcp");
    return true;
  }
}

void TCvServeur::AvantExecutionOrdre(TOrdreReseau& AOrdre) {
  if (!dynamic_cast<TRequeteReseau*>(&AOrdre)) return;
  if (OnAvantExecutionRequete) OnAvantExecutionRequete(FConnexionOrdre);
  SignalerRequeteABase(true);
  if (SignalerRequetesAuClient()) ServeurTcp()->SignalerDebutRequete(FConnexionOrdre);
}

void TCvServeur::ApresExecutionOrdre(TOrdreReseau& AOrdre) {
  if (!dynamic_cast<TRequeteReseau*>(&AOrdre)) return;
  SignalerRequeteABase(false);
  if (OnApresExecutionRequete) OnApresExecutionRequete(FConnexionOrdre);
  if (SignalerRequetesAuClient()) ServeurTcp()->SignalerFinRequete(FConnexionOrdre);
}

void TCvServeur::GestionExceptionArretServeur(const std::exception& AException, const UString& AOrigine) {
  if (!dynamic_cast<const IArretServeurNecessaire*>(&AException)) return;
  try {
    TypeContexteDesactivation d;
    d.Init({UDP, TCP}, MDA_ArretFonctionServeur, false);
    TCvClientServeur::Desactiver(d, true);
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(u"Base", Charger(RS_Anomalie), 1, AOrigine, u"GestionExceptionArretServeur");
  } catch (...) {
    // The stop goes on whatever its journal does.
  }
}

int32_t TCvServeur::GetIdentConnexionServeur(int32_t AIdentConnexion) {
  int32_t n = 0;
  TypeClientIP c;
  return ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, c)
             ? static_cast<int32_t>(c.IdentConnexionServeur)
             : 0;
}

bool TCvServeur::MemePair(int32_t AIdentConnexion1, int32_t AIdentConnexion2) const {
  int32_t n = 0;
  TypeClientIP r1, r2;
  return ServeurTcp()->TrouverParentClientConnecte(AIdentConnexion1, n, r1) &&
         ServeurTcp()->TrouverParentClientConnecte(AIdentConnexion2, n, r2) &&
         r1.IdentConnexion == r2.IdentConnexion;
}

void TCvServeur::CompterConnectesParGenre(uint32_t ANumeroServeurDonnees, TypeNbConnectesParGenre& ANb) {
  ANb = {};
  const TXiClientConnecte* t = ServeurTcp()->TableClientConnecte();
  if (!t) return;
  TBaseXiUTI* b = BaseUtilisateurs();
  TypeClientIP c;
  for (int32_t n : t->NumerosParIdent()) {
    if (!t->Lire(n, c) || c.IdentServeurDonnees != ANumeroServeurDonnees || !EstLogue(c.Statut)) continue;
    switch (c.GenreClient) {
      case GP_Serveur: {
        const TypeServeurDonnees* d = b ? b->ServeursDonnees()->TrouverArticle(ANumeroServeurDonnees) : nullptr;
        if (d && d->Etat == ES_EnService) ++ANb[0];
        break;
      }
      case GP_Client: {
        if (c.Statut == AutoriseModifRestreinte) {
          ++ANb[6];
        } else if (c.Statut == AutoriseConsult) {
          ++ANb[5];
        } else if (b) {
          const uint32_t u = b->Utilisateurs()->GetUtilisateurParLogin(c.Login);
          const TypeUtilisateur* r = u ? b->Utilisateurs()->TrouverArticle(u) : nullptr;
          UString LClair;
          const bool LInvite = c.Login.TryGetEnClair(LClair) && LClair == CLoginInvite;
          if (r && r->GenreUtilisateur == GU_SuperUtilisateur)
            ++ANb[9];
          else if (LInvite)
            ++ANb[8];
          else if (r && b->Affectations()->GetAffectation(ANumeroServeurDonnees, u) == 0)
            ++ANb[7];
          else
            ++ANb[4];
        }
        break;
      }
      case GP_ServeurHttp:
        if (c.EnService) ++ANb[1];
        break;
      case GP_ServiceWeb:
        if (c.EnService) ++ANb[2];
        break;
      case GP_Relais:
        if (c.EnService) ++ANb[3];
        break;
      default:
        break;
    }
  }
}

void TCvServeur::SetNomApplication(const UString& ANom) {
  FNomApplication = ANom;
  if (CommunicationUdp()) CommunicationUdp()->SetNomApplication(ANom);
  CommunicationTcp()->SetNomApplication(ANom);
}

void TCvServeur::SetProduitsCompatibles(uint16_t AProduits) {
  FProduitsCompatibles = AProduits;
  if (CommunicationUdp()) CommunicationUdp()->SetProduitsCompatibles(AProduits);
  CommunicationTcp()->SetProduitsCompatibles(AProduits);
}

TClassLimitationDemandeDePresence* TCvServeur::LimitationDemandeDePresence() const {
  auto* u = dynamic_cast<TCommunicationUdpServeur*>(CommunicationUdp());
  return u ? u->LimitationDemandeDePresence() : nullptr;
}

const TTablePresentsUdp* TCvServeur::GetTableClientsPresents() {
  auto* u = dynamic_cast<TCommunicationUdpServeur*>(CommunicationUdp());
  return u ? u->TableClientPresent() : nullptr;
}

void TCvServeur::DetacherBlackListage() {
  if (auto* b = dynamic_cast<TClassBlackListageClientServeur*>(FBlackListage)) b->SetServeur(nullptr);
}

void TCvServeur::EffacerBlackListe() {
  if (auto* b = dynamic_cast<TClassBlackListageClientServeur*>(FBlackListage)) b->EffacerBlacklist();
}

void TCvServeur::Activer(const TypeContexteActivation& AContexte) {
  TypeContexteActivation c = AContexte;
  Activer(c, false);
}

void TCvServeur::Desactiver(const TypeContexteDesactivation& AContexte, bool AForcer) {
  TypeContexteDesactivation c = AContexte;
  TCvClientServeur::Desactiver(c, AForcer);
}

void TCvServeur::SetServeurDonneesClient(int32_t AIdentConnexion, uint32_t ANumero) {
  int32_t n = 0;
  TypeClientIP c;
  if (!ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, c)) return;
  c.IdentServeurDonnees = ANumero;
  Ecrire(n, c);
}

void TCvServeur::SetServeurSecondaireClient(int32_t AIdentConnexion, uint32_t ANumero) {
  int32_t n = 0;
  TypeClientIP c;
  if (!ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, c)) return;
  c.IdentServeurSecondaire = ANumero;
  Ecrire(n, c);
}

bool TCvServeur::GetClientConnecte(int32_t ANumero, TypeClientIP& AClient) {
  const TXiClientConnecte* t = ServeurTcp()->TableClientConnecte();
  return t && t->Lire(ANumero, AClient);
}

void TCvServeur::GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandee AGenre,
                                          const UString& ANomBase) {
  ServeurTcp()->GestionGenreBaseDemandee(AIdentConnexion, AGenre, ANomBase);
  if (AGenre != GBD_Nul && AGenre != GBD_BasePubliee) return;
  int32_t n = 0;
  TypeClientIP c;
  if (!ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, c) || c.EstRacine()) return;
  IPtr<IInterlocuteur> i;
  CreerInterlocuteurClientUnique(KIdentInterlocuteurChargementBase, IPtr<ICommuniquantReseau>(this), TCP, i,
                                 c.IdentConnexionParent);
  IPtr<TCommandeModificationChargementBase> o = Nouveau<TCommandeModificationChargementBase>(i);
  o->FIdentConnexion = AIdentConnexion;
  o->FGenre = AGenre;
  IPtr<IResultat> r;
  EnvoyerAsynchrone(TCP, TCommunicationTcpServeur::AuClient(c.IdentConnexionParent), 0, o.get(), r);
}

void TCvServeur::DiffuserChangementBU(TypeGenreTableBU ATable, TypeGenreModifBU AGenre, uint32_t ANumero) {
  if (!EstActifTcp() || !FabriqueOrdreModificationBU) return;
  IPtr<IInterlocuteur> i;
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  if (!g || !g->ChercherInterlocuteur(KIdentInterlocuteurBaseUtilisateurs, i) || !i) return;
  auto* c = dynamic_cast<IComportementAsynchrone*>(i.get());
  IPtr<TOrdreReseau> o = FabriqueOrdreModificationBU(ATable, AGenre, ANumero, i);
  if (!c || !o) return;
  const int32_t LAutorisations = ATable == GT_ServeurDonnees || ATable == GT_ServeurSecondaire
                                     ? KAutorisationModifServeurs
                                     : KAutorisationModifUtilisateurs;
  IPtr<IResultat> r;
  c->EnvoyerAsynchrone(o.get(), LAutorisations, r);
}

void TCvServeur::SurChangementServeurDonnees(TypeGenreModifBU AGenre, uint32_t ANumero, TXiServeurDonnees* ATable) {
  DiffuserChangementBU(GT_ServeurDonnees, AGenre, ANumero);
  TCvClientServeur::SurChangementServeurDonnees(AGenre, ANumero, ATable);
}

void TCvServeur::SurChangementServeurSecondaire(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                TXiServeurSecondaire* ATable) {
  DiffuserChangementBU(GT_ServeurSecondaire, AGenre, ANumero);
  TCvClientServeur::SurChangementServeurSecondaire(AGenre, ANumero, ATable);
}

void TCvServeur::SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero, TXiUtilisateur* ATable) {
  DiffuserChangementBU(GT_Utilisateur, AGenre, ANumero);
  TCvClientServeur::SurChangementUtilisateur(AGenre, ANumero, ATable);
}

void TCvServeur::SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                 TXiGroupeUtilisateurs* ATable) {
  DiffuserChangementBU(GT_GroupeUtilisateurs, AGenre, ANumero);
  TCvClientServeur::SurChangementGroupeUtilisateurs(AGenre, ANumero, ATable);
}

void TCvServeur::SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                     TXiAffectationUtilisateur* ATable) {
  DiffuserChangementBU(GT_AffectationUtilisateur, AGenre, ANumero);
  TCvClientServeur::SurChangementAffectationUtilisateur(AGenre, ANumero, ATable);
}

bool TCvServeur::UtilisateurEstLogue(uint32_t AIdentUtilisateur) {
  TypeStatutsConnexion s;
  s.Inclure(AutoriseModif);
  s.Inclure(AutoriseModifRestreinte);
  s.Inclure(AutoriseConsult);
  return ServeurTcp()->TrouverClientConnecteDUtilisateur(0, AIdentUtilisateur, s);
}

}  // namespace tessaron
