// The server end of the protocol: construction and the login sequence.
#include "network/CvServeur.h"

#include <arpa/inet.h>

#include <cstring>

#include "service/ChiffreurClientServeur.h"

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
  AHost.clear();
  if (ServeurTcp()->TrouverClientConnecteDeSocket(ASocket, n, c)) {
    AIdentConnexion = c.IdentConnexion;
    AHost = c.Host;
  }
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
