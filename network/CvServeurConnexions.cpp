// TCvServeur, the connection table: the record the TCP server keeps for each
// connection (who the peer is, its status, the data server it works with),
// read, queried and written back with the table's notifications.
#include "foundation/serialisation/Resultat.h"
#include "network/CvServeur.h"
#include "network/CvServeurDonnees.h"
#include "network/InterlocuteurReseau.h"

namespace tessaron {

// --- Records read and written back.

void TCvServeur::Ecrire(int32_t ANumero, const TypeClientIP& AClient, bool AModeExclusif) {
  ServeurTcp()->ModifierClientConnecteAvecNotifications(ANumero, AClient, AModeExclusif);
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

bool TCvServeur::GetClientConnecte(int32_t ANumero, TypeClientIP& AClient) {
  const TXiClientConnecte* t = ServeurTcp()->TableClientConnecte();
  return t && t->Lire(ANumero, AClient);
}

// --- What a logged connection is.

bool TCvServeur::ClientLogue(int32_t AIdentConnexion, TypeClientIP& AClient) {
  int32_t n = 0;
  return ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, AClient) &&
         EstLogue(AClient.Statut);
}

bool TCvServeur::AdministrateurDuClient(const TypeClientIP& AClient) {
  if (AClient.GenreClient != GP_Client || AClient.GenreUtilisateur != 0) return false;
  TBaseXiUTI* b = BaseUtilisateurs();
  return b && b->Affectations()->EstAdministrateur(AClient.IdentUtilisateur,
                                                   AClient.IdentServeurDonnees);
}

bool TCvServeur::EstServeurOuAdministrateur(int32_t AIdentConnexion) {
  TypeClientIP c;
  return ClientLogue(AIdentConnexion, c) &&
         (c.GenreClient == GP_Serveur || AdministrateurDuClient(c));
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

// --- Peers, counts, users logged.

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

void TCvServeur::CompterConnectesParGenre(uint32_t ANumeroServeurDonnees,
                                          TypeNbConnectesParGenre& ANb) {
  ANb = {};
  const TXiClientConnecte* t = ServeurTcp()->TableClientConnecte();
  if (!t) return;
  TBaseXiUTI* b = BaseUtilisateurs();
  TypeClientIP c;
  for (int32_t n : t->NumerosParIdent()) {
    if (!t->Lire(n, c) || c.IdentServeurDonnees != ANumeroServeurDonnees || !EstLogue(c.Statut))
      continue;
    switch (c.GenreClient) {
      case GP_Serveur: {
        const TypeServeurDonnees* d =
            b ? b->ServeursDonnees()->TrouverArticle(ANumeroServeurDonnees) : nullptr;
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

bool TCvServeur::UtilisateurEstLogue(uint32_t AIdentUtilisateur) {
  TypeStatutsConnexion s;
  s.Inclure(AutoriseModif);
  s.Inclure(AutoriseModifRestreinte);
  s.Inclure(AutoriseConsult);
  return ServeurTcp()->TrouverClientConnecteDUtilisateur(0, AIdentUtilisateur, s);
}

// --- What the server's modules change in a record.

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
  const bool LNouveau = c.IdentServeurSecondaire != ANumero;
  c.IdentServeurSecondaire = ANumero;
  Ecrire(n, c);
  // Logged in service before it reported its launch: in service now.
  if (LNouveau) SignalerSecondaireEnService(c);
}

uint32_t TCvServeur::NumeroServeurSecondaire(uint32_t AIdent) const {
  TBaseXiUTI* b = BaseUtilisateurs();
  if (AIdent == 0 || !b) return 0;
  const uint32_t n = b->ServeursSecondaires()->GetNumeroParIdent(AIdent);
  return n != 0 && b->ServeursSecondaires()->TrouverArticle(n) ? n : 0;
}

void TCvServeur::SignalerSecondaireEnService(const TypeClientIP& AClient) {
  if (!AClient.EnService || !EstLogue(AClient.Statut) || !OnServeurSecondaireEnService) return;
  if (const uint32_t n = NumeroServeurSecondaire(AClient.IdentServeurSecondaire))
    OnServeurSecondaireEnService(n, KIdentConnexionServeurLuiMeme);
}

bool TCvServeur::LireClientConnecte(int32_t AIdentConnexion, TypeClientServeurEtat& AClient) {
  AClient = {};
  int32_t n = 0;
  const TXiClientConnecte* t = ServeurTcp()->TableClientConnecte();
  const TypeClientIP* c = t ? t->ConsulterDIdent(AIdentConnexion, n) : nullptr;
  if (!c) return false;
  AClient.AdressesIpLocales = c->AdressesIpLocales;
  AClient.PairServeurLogue = (c->GenreClient == GP_Serveur || c->GenreClient == GP_ServeurHttp ||
                              c->GenreClient == GP_Relais || c->GenreClient == GP_ServiceWeb) &&
                             EstLogue(c->Statut);
  return true;
}

void TCvServeur::GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandee AGenre,
                                          const UString& ANomBase) {
  ServeurTcp()->GestionGenreBaseDemandee(AIdentConnexion, AGenre, ANomBase);
  if (AGenre != GBD_Nul && AGenre != GBD_BasePubliee) return;
  int32_t n = 0;
  TypeClientIP c;
  if (!ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, c) || c.EstRacine()) return;
  IPtr<IInterlocuteur> i;
  CreerInterlocuteurClientUnique(KIdentInterlocuteurChargementBase, IPtr<ICommuniquantReseau>(this),
                                 TCP, i, c.IdentConnexionParent);
  IPtr<TCommandeModificationChargementBase> o = Nouveau<TCommandeModificationChargementBase>(i);
  o->FIdentConnexion = AIdentConnexion;
  o->FGenre = AGenre;
  IPtr<IResultat> r;
  EnvoyerAsynchrone(TCP, TCommunicationTcpServeur::AuClient(c.IdentConnexionParent), 0, o.get(), r);
}

}  // namespace tessaron
