// TCvServeur, identification and authentication, the first two steps of the
// login sequence. Identification: the peer sends a block encrypted under a
// key made from its login; the user it decrypts under is kept in the
// connection's record, and the answer carries a challenge under that user's
// credentials. Authentication: the peer answers the challenge under them,
// which proves its password, and sends its own; the connection's frames are
// encrypted from then on. Both handlers open with TrouverDemandeur.
#include <cstring>

#include "network/CvServeur.h"
#include "protocol/ChiffreurClientServeur.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_CvsConnexionPerdueIdentification,
                  u"Connexion perdue (?) lors de l'identification");
TS_RESOURCESTRING(RS_CvsCasBizarre, u"cas bizarre ...");
TS_RESOURCESTRING(RS_CvsTailleAuthentification,
                  u"Taille erronée des paramètres d'authentification");

constexpr int32_t CvsTailleIdentification = 16;
constexpr int32_t CvsTailleAuthentification = 48;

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

// Whether the authentication block answers the record's challenge: only the
// credentials of the latest successful identification may be proved; a
// block that does not decrypt is a wrong answer. AClair receives the clear
// block.
bool CvsReponseJuste(const TypeClientIP& r, const uint8_t* aParametre, uint32_t aTaille,
                     std::array<uint8_t, CvsTailleAuthentification>& AClair) {
  bool LJuste = false;
  if (r.Identifie) {
    try {
      TChiffreurClientServeur c(r.Login, r.MotDePasse, r.LoginEtendu, r.MotDePasseEtendu);
      LJuste = c.TryDechiffrer(aParametre, static_cast<int32_t>(aTaille), CvsTailleAuthentification,
                               AClair.data());
    } catch (const Exception&) {
      LJuste = false;
    }
  }
  for (size_t i = 0; LJuste && i < 16; ++i)
    LJuste = AClair[r.Masque.Octets[i] & 31] == r.Challenge.Octets[i];
  return LJuste;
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

}  // namespace

// --- The opening of both handlers.

bool TCvServeur::TrouverDemandeur(TypeEtapeLogin AEtape, const sockaddr_in& AAdresse,
                                  int32_t AIdentConnexion, int32_t& ANumero,
                                  TypeClientIP& AClient) {
  TCommunicationTcpServeurConnexion& s = *ServeurTcp();
  if (s.TrouverClientConnecteDIdent(AIdentConnexion, ANumero, AClient)) return true;
  // The connection has left the table: an identification is scored against
  // the sender's address, an authentication against the root connection
  // still known at that address, if any.
  switch (AEtape) {
    case TypeEtapeLogin::Identification:
      Scorer(u"Identification", AAdresse, u"", true, Charger(RS_CvsConnexionPerdueIdentification));
      break;
    case TypeEtapeLogin::Authentification:
      if (s.TrouverClientConnecteDAdresse(AAdresse, ANumero, AClient) && AClient.EstRacine())
        Scorer(u"Authentification", AAdresse, AClient.Host, true, Charger(RS_CvsCasBizarre));
      break;
  }
  return false;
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
  int32_t n = 0;
  TypeClientIP r;
  if (!TrouverDemandeur(TypeEtapeLogin::Identification, aAdresse, aInfos.IdentConnexion, n, r))
    return true;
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
  ServeurTcp()->RepondreIdentification(aInfos.IdentConnexion, LTrouve.GenreUtilisateur,
                                       LTrouve.IdentUtilisateur, LTrouve.IdentEtendu, LResultat,
                                       !r.EstRacine(), LTrouve.Login, LTrouve.MotDePasse,
                                       LTrouve.LoginEtendu, LTrouve.MotDePasseEtendu);
  CvsEffacer(LTrouve.Masque.Octets.data(), LTrouve.Masque.Octets.size());
  Evenement<TEvenementReponseIdentification>()->GetInvocateur()(aInfos.IdentConnexion, LResultat);
  return true;
}

// --- Authentication.

bool TCvServeur::TraiterDemandeAuthentification(const sockaddr_in& aAdresse,
                                                const TypeInfosEchange& aInfos, uint32_t,
                                                const uint8_t* aParametre, uint32_t aTaille) {
  int32_t n = 0;
  TypeClientIP r;
  if (!TrouverDemandeur(TypeEtapeLogin::Authentification, aAdresse, aInfos.IdentConnexion, n, r))
    return true;
  TCommunicationTcpServeurConnexion& s = *ServeurTcp();
  if (CvsTailleClaire(aParametre, aTaille) != CvsTailleAuthentification) {
    if (r.EstRacine())
      Scorer(u"EchangeDonnées", r.Adresse, r.Host, true, Charger(RS_CvsTailleAuthentification));
    return true;
  }
  std::array<uint8_t, CvsTailleAuthentification> LClair{};
  const bool LJuste = CvsReponseJuste(r, aParametre, aTaille, LClair);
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

}  // namespace tessaron
