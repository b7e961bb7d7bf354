// TCvServeur, the login and its cancellation. A login asks a status on a
// data server; it is granted only to a connection that authenticated after
// its latest identification, against the users base: the user's group on
// that data server, or for the guest status the peer's kind and the
// module's controls. TDemandeLogin decides it in steps; the record, the
// answer and the event follow. Identification and authentication, which come
// first, are in CvServeurIdentification.cpp.
#include <cstring>

#include "network/CvServeur.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_CvsLoginInvite, u"Login en tant qu'invité");

bool CvsEstInvite(const TypeLoginChiffre& ALogin) {
  UString c;
  const bool r = !ALogin.FValeurChiffree.empty() && ALogin.TryGetEnClair(c) && c == CLoginInvite;
  ::explicit_bzero(c.data(), c.size() * sizeof(char16_t));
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

// --- Login.

// One login order being decided: the sender's record, what it asks, and the
// status and result the steps settle. The steps run in Decider's order; the
// first that refuses ends the decision. A step that changes the status the
// record holds writes the record back.
class TCvServeur::TDemandeLogin {
 public:
  TDemandeLogin(TCvServeur& AServeur, int32_t AIdentConnexion)
      : FServeur(AServeur), FIdentConnexion(AIdentConnexion) {}
  // The sender's record; false when the connection has left the table.
  bool LireDemandeur() {
    return FServeur.ServeurTcp()->TrouverClientConnecteDIdent(FIdentConnexion, FNumero, FClient);
  }
  // The order's 8 bytes: the data server (4 bytes, 0 for none) and the
  // status asked (DemandeAutomatique asks to modify, or to consult when the
  // group only consults).
  void LireParametres(const uint8_t* AParametre);
  // Settles the status and the result.
  void Decider();
  // Records the status decided (a connection left unlogged must identify
  // and authenticate again), answers the peer and raises the event.
  void Repondre();

 private:
  void Refuser(TypeResultatReponseLogin AResultat) {
    FStatut = NonAutorise;
    FResultat = AResultat;
  }
  bool RefuserDemandeIrrecevable();
  void SuspendreStatutAccorde();
  bool RefuserSansAuthentification();
  bool RefuserInvite();
  bool TrouverUtilisateur();
  void AccorderSelonGroupe();
  void AppliquerGroupe();
  void ConfirmerStatut();
  void AccorderStatutInvite();
  bool ControleLoginInvite();

  TCvServeur& FServeur;
  const int32_t FIdentConnexion;
  int32_t FNumero = 0;
  TypeClientIP FClient;
  uint32_t FServeurDonnees = 0;
  uint8_t FDemande = 0;
  TypeStatutConnection FStatut = NonAutorise;
  TypeResultatReponseLogin FResultat = LoginOk;
  TBaseXiUTI* FBase = nullptr;
  // The record's login is the guest's.
  bool FInvite = false;
  uint32_t FNumeroUtilisateur = 0;
  const TypeUtilisateur* FUtilisateur = nullptr;
};

bool TCvServeur::TraiterDemandeLogin(const sockaddr_in&, const TypeInfosEchange& aInfos, uint32_t,
                                     const uint8_t* aParametre, uint32_t aTaille) {
  TDemandeLogin d(*this, aInfos.IdentConnexion);
  if (aTaille != 8 || !d.LireDemandeur()) return true;
  d.LireParametres(aParametre);
  d.Decider();
  d.Repondre();
  return true;
}

void TCvServeur::TDemandeLogin::LireParametres(const uint8_t* AParametre) {
  std::memcpy(&FServeurDonnees, AParametre, 4);
  // A server that knows its data server judges every login on it: a client
  // naming none or another would otherwise choose its own rights.
  if (const uint32_t LCourant = FServeur.GetServeurDonneesCourant()) FServeurDonnees = LCourant;
  FDemande = AParametre[4];
  FStatut =
      FDemande == DemandeAutomatique ? DemandeModif : static_cast<TypeStatutConnection>(FDemande);
  FResultat = LoginOk;
}

void TCvServeur::TDemandeLogin::Decider() {
  FBase = FServeur.BaseUtilisateurs();
  if (RefuserDemandeIrrecevable()) return;
  SuspendreStatutAccorde();
  if (RefuserSansAuthentification() || RefuserInvite()) return;
  if (!TrouverUtilisateur()) {
    Refuser(LoginInconnu);
    return;
  }
  if (FStatut != DemandeInvite)
    AccorderSelonGroupe();
  else
    AccorderStatutInvite();
}

// A status outside the enumeration, or one that is already a grant.
bool TCvServeur::TDemandeLogin::RefuserDemandeIrrecevable() {
  if (FDemande > DemandeAutomatique) {
    Refuser(ConnexionRefusee);
    return true;
  }
  if (FStatut < DemandeModif) {
    Refuser(UtilisateurDejaLogue);
    return true;
  }
  return false;
}

// A logged connection that asks again is no longer logged: its record holds
// the status asked while the request is decided.
void TCvServeur::TDemandeLogin::SuspendreStatutAccorde() {
  if (!EstLogue(FClient.Statut)) return;
  FClient.Statut = FStatut;
  FServeur.Ecrire(FNumero, FClient);
}

// Nothing is granted to a connection that has not proved its password since
// it last identified.
bool TCvServeur::TDemandeLogin::RefuserSansAuthentification() {
  if (FClient.Authentifie) return false;
  Refuser(MotDePasseIncorrect);
  return true;
}

// The guest login asks the restricted modification or the guest status only.
bool TCvServeur::TDemandeLogin::RefuserInvite() {
  FInvite = CvsEstInvite(FClient.Login);
  if (!FInvite || FStatut == DemandeModifRestreinte || FStatut == DemandeInvite) return false;
  Refuser(MotDePasseIncorrect);
  if (FClient.EstRacine())
    FServeur.Scorer(u"Identification", FClient.Adresse, u"", true, Charger(RS_CvsLoginInvite));
  return true;
}

// The user logging in: for the guest status of a peer other than a desktop
// client, the extended login's (the user paired with the guest login); the
// login's otherwise.
bool TCvServeur::TDemandeLogin::TrouverUtilisateur() {
  const TypeLoginChiffre& LLogin = FStatut == DemandeInvite && FClient.GenreClient != GP_Client
                                       ? FClient.LoginEtendu
                                       : FClient.Login;
  try {
    if (FBase) FNumeroUtilisateur = FBase->Utilisateurs()->GetUtilisateurParLogin(LLogin);
  } catch (const Exception&) {
    FNumeroUtilisateur = 0;
  }
  FUtilisateur =
      FNumeroUtilisateur ? FBase->Utilisateurs()->TrouverArticle(FNumeroUtilisateur) : nullptr;
  return FUtilisateur != nullptr;
}

// Any status but the guest's: every right without a data server, the user's
// group on it otherwise. The record holds the status so far (the base asked
// is forgotten) before the restricted modification is controlled.
void TCvServeur::TDemandeLogin::AccorderSelonGroupe() {
  if (FServeurDonnees == 0)
    FStatut = AutoriseModif;
  else
    AppliquerGroupe();
  FClient.Statut = FStatut;
  FClient.GenreBaseDemandee = GBD_Nul;
  FClient.StrBaseDemandee.clear();
  FServeur.Ecrire(FNumero, FClient);
  ConfirmerStatut();
}

// What the user's group on the data server allows: the connection at all
// (for the peer's business kind), the restricted modification, or
// consultation only.
void TCvServeur::TDemandeLogin::AppliquerGroupe() {
  TypeGroupeUtilisateurs g;
  const uint32_t LGroupe =
      FBase->Affectations()->LireGroupeUtilisateur(FNumeroUtilisateur, FServeurDonnees, g);
  if (LGroupe == 0) {
    Refuser(GroupeInconnu);
  } else if (!g.ConnexionAutorisee[FClient.GenreClientMetier]) {
    Refuser(GenreClientNonAutorise);
  } else if (g.Autorisations == GA_ModifRestreinte) {
    FStatut = DemandeModifRestreinte;
  } else if (g.Autorisations == GA_Consult && FDemande == DemandeAutomatique) {
    FStatut = DemandeConsult;
  }
  // A consultation group never modifies, web services included.
  if (FStatut == DemandeModif && LGroupe != 0 && g.Autorisations == GA_Consult)
    Refuser(MotDePasseIncorrect);
  if (FStatut == DemandeModif) FStatut = AutoriseModif;
}

// The restricted modification is granted to the guest user only, when the
// module's control accepts the peer; consultation is granted.
void TCvServeur::TDemandeLogin::ConfirmerStatut() {
  if (FStatut == DemandeModifRestreinte) {
    FStatut = FUtilisateur->GenreUtilisateur == GU_Invite &&
                      FServeur.OnControleLoginModifRestreinte &&
                      FServeur.OnControleLoginModifRestreinte(
                          FClient.GenreProduit, FClient.IdentEtendu, FClient.LoginEtendu, FResultat)
                  ? AutoriseModifRestreinte
                  : NonAutorise;
    if (FStatut == NonAutorise) FResultat = ConnexionRefusee;
  } else if (FStatut == DemandeConsult) {
    FStatut = AutoriseConsult;
  }
}

// The guest status: a server, HTTP server, relay or web service logs for a
// potential administrator only; with the guest login, the module's control
// of the peer's kind decides (granted without one). Without the guest login
// the status stays asked.
void TCvServeur::TDemandeLogin::AccorderStatutInvite() {
  if ((FClient.GenreClient == GP_Serveur || FClient.GenreClient == GP_ServeurHttp ||
       FClient.GenreClient == GP_Relais || FClient.GenreClient == GP_ServiceWeb) &&
      !FUtilisateur->AdminPotentiel) {
    Refuser(GroupeInconnu);
    return;
  }
  if (!FInvite) return;
  FStatut = ControleLoginInvite() ? AutoriseModif : NonAutorise;
}

// Whether the module's control for the peer's kind accepts it (the control
// may set the result); accepted without one, refused for other kinds.
bool TCvServeur::TDemandeLogin::ControleLoginInvite() {
  switch (FClient.GenreClient) {
    case GP_Serveur:
      return !FServeur.OnControleLoginServeur || FServeur.OnControleLoginServeur(FResultat);
    case GP_ServeurHttp:
    case GP_ServiceWeb:
      return !FServeur.OnControleLoginServeurHttp || FServeur.OnControleLoginServeurHttp(FResultat);
    case GP_Relais:
      return !FServeur.OnControleLoginRelais || FServeur.OnControleLoginRelais(FResultat);
    case GP_Client:
      return !FServeur.OnControleLoginClient ||
             FServeur.OnControleLoginClient(FClient.GenreProduit, FClient.IdentEtendu,
                                            FClient.LoginEtendu, FResultat);
    default:
      return false;
  }
}

void TCvServeur::TDemandeLogin::Repondre() {
  FClient.Statut = FStatut;
  if (EstLogue(FStatut)) {
    if (FClient.GenreClient == GP_Relais) FClient.GenreBaseDemandee = GBD_BasePubliee;
    // A secondary server is in service from its login on.
    if (FClient.GenreClient == GP_ServeurHttp || FClient.GenreClient == GP_ServiceWeb ||
        FClient.GenreClient == GP_Relais)
      FClient.EnService = true;
  } else {
    // The peer must identify (and authenticate) again.
    FClient.Login = TypeLoginChiffre();
    FClient.Identifie = false;
    FClient.Authentifie = false;
  }
  FServeur.Ecrire(FNumero, FClient, true);
  FServeur.ServeurTcp()->RepondreLogin(FIdentConnexion, {FStatut, FResultat});
  // Bound to its record before (a login again after a cancellation).
  FServeur.SignalerSecondaireEnService(FClient);
  FServeur.Evenement<TEvenementReponseLogin>()->GetInvocateur()(
      FIdentConnexion, FClient.GenreUtilisateur, FClient.IdentUtilisateur, FClient.IdentEtendu,
      FStatut, FResultat);
}

// --- Cancellation.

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
  if (const uint32_t LSecondaire = NumeroServeurSecondaire(r.IdentServeurSecondaire);
      LSecondaire != 0 && OnServeurSecondaireLance)
    OnServeurSecondaireLance(LSecondaire, KIdentConnexionServeurLuiMeme, u"");
  return true;
}

}  // namespace tessaron
