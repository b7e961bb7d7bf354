// TCvServeur, the object orders: the gate the TCP server asks before building
// one, the exclusive mode, the dispatch of an order addressed to one
// connection, run in the sending connection's user context (put in place,
// then put back whatever happens), the request's start and end, and the
// authorisation of the remote calls that reach a service.
#include <memory>
#include <mutex>
#include <unordered_map>

#include "database/ModeCommit.h"
#include "foundation/noyau/ConversionMemorisee.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/DroitsServices.h"
#include "network/CaptureFenetres.h"
#include "network/CvServeur.h"
#include "network/CvServeurDonnees.h"
#include "network/InterlocuteurReseau.h"
#include "network/ModeExclusif.h"
#include "network/OrdresBaseUtilisateurs.h"
#include "network/OrdresTestReseau.h"
#include "network/TamponDuFil.h"
#include "network/TraitementOrdreReseau.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/hosting/InfosVoviVev.h"
#include "service/hosting/OrdresHebergement.h"

namespace tessaron {

namespace {

// What the gate needs of an order's name. The lookups in the class registry
// and the upper-casing are made once per name as written: only names of
// registered classes are kept (a class, once registered, stays), and a few
// hundred at most (the registry ignores case, so a peer could write one name
// in many ways).
constexpr size_t KCvsNomsOrdresRetenus = 512;

struct TCvsFaitsOrdre {
  UString Majuscules;
  // The server's own orders to its clients, which no peer may send it: the
  // change broadcasts, the users-base change orders, the forwarded
  // exception, the exclusive-mode notifications, the capture request, the
  // hosting and Live@edu orders, with every class derived from them.
  bool VersClients = false;
  bool Requete = false;
};

std::shared_ptr<const TCvsFaitsOrdre> CvsFaitsOrdre(const UString& ANomOrdre) {
  static std::mutex LVerrouFaits;
  static std::unordered_map<UString, std::shared_ptr<const TCvsFaitsOrdre>> LFaits;
  {
    std::lock_guard v(LVerrouFaits);
    if (auto it = LFaits.find(ANomOrdre); it != LFaits.end()) return it->second;
  }
  auto r = std::make_shared<TCvsFaitsOrdre>();
  TCvsFaitsOrdre& f = *r;
  f.Majuscules = MajusculesLocale(ANomOrdre);
  const TClasse* k = nullptr;
  {
    TVerrouMetaInfo LVerrou;
    IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfoParNom(ANomOrdre);
    auto* c = m ? dynamic_cast<IMetaInfoClasse*>(m.get()) : nullptr;
    k = c ? c->GetClasse() : nullptr;
  }
  if (!k) return r;
  f.VersClients = k->HeriteDe(TNotificationsReseau::ClasseStatique()) ||
                  k->HeriteDe(TOrdreModificationBaseUtilisateurs::ClasseStatique()) ||
                  k->HeriteDe(TOrdreDeclencherException::ClasseStatique()) ||
                  EstNotificationModeExclusif(*k) || EstOrdreCaptureVersClients(*k) ||
                  EstOrdreHebergementVersClients(*k) || EstOrdreVoviVevVersClients(*k);
  f.Requete = k->HeriteDe(TRequeteReseau::ClasseStatique());
  std::lock_guard v(LVerrouFaits);
  if (LFaits.size() >= KCvsNomsOrdresRetenus) LFaits.clear();
  LFaits.emplace(ANomOrdre, r);
  return r;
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
  TCvsRestaurer(int32_t& AValeur, int32_t ANouvelle) : F(AValeur), FAncienne(AValeur) {
    F = ANouvelle;
  }
  ~TCvsRestaurer() { F = FAncienne; }
  TCvsRestaurer(const TCvsRestaurer&) = delete;
  TCvsRestaurer& operator=(const TCvsRestaurer&) = delete;

 private:
  int32_t& F;
  int32_t FAncienne;
};

}  // namespace

// --- Authorisation of the remote calls.

namespace {

// Whether a context grants a right of kind AGenre on AServeur.
bool CvsGenreAccorde(TCvServeur* AServeur, const TypeContexteUtilisateurConnecte& AContexte,
                     IGestionUtilisateurConnecte* AGestion, TypeGenreDroit AGenre) {
  if (AGenre == TypeGenreDroit::Tous) return true;
  if (AGenre == TypeGenreDroit::Inconnu) return false;
  if (!AServeur || !AGestion || !EstLogue(static_cast<TypeStatutConnection>(AContexte.Statut)))
    return false;
  const bool LAdministratif = AContexte.GenreUtilisateur == 0;
  auto LAdministrateur = [&] {
    if (!LAdministratif) return false;
    if (AGestion->EstSuperUtilisateur()) return true;
    TBaseXiUTI* b = AServeur->BaseUtilisateurs();
    return b && b->Affectations()->EstAdministrateur(AContexte.NumeroUtilisateur,
                                                     AServeur->GetServeurDonneesCourant());
  };
  switch (AGenre) {
    case TypeGenreDroit::Logue:
      return true;
    case TypeGenreDroit::Modification:
      return static_cast<TypeStatutConnection>(AContexte.Statut) == AutoriseModif ||
             LAdministrateur();
    case TypeGenreDroit::Administrateur:
      return LAdministrateur();
    case TypeGenreDroit::SuperUtilisateur:
      return LAdministratif && AGestion->EstSuperUtilisateur();
    case TypeGenreDroit::Tous:
    case TypeGenreDroit::Inconnu:
      break;
  }
  return false;
}

}  // namespace

bool TAutorisationInvocationServeur::DroitAccorde(const TypeContexteUtilisateurConnecte& AContexte,
                                                  IGestionUtilisateurConnecte* AGestion,
                                                  const UString& ADroit) const {
  return CvsGenreAccorde(FServeur, AContexte, AGestion, GenreDuDroit(ADroit));
}

void TAutorisationInvocationServeur::RefuserEcritureHorsDetenteur(
    const TypeContexteUtilisateurConnecte& AContexte, const UString& ADroit) const {
  if (GenreDuDroit(ADroit) != TypeGenreDroit::Modification) return;
  IPtr<IModeCommit> m = GetExtensionTypee<IModeCommit>();
  if (!m || m->GetModeCommit() != TypeModeCommit::cCommitInterdit) return;
  if (FServeur->DetientModeExclusifConnecte(AContexte.IdentConnexion)) return;
  throw EExceptionSerialisable(Charger(RS_ReponseForceeNonAutorisee));
}

bool TAutorisationInvocationServeur::AutoriserInvocation(const TGUID&,
                                                         IProxyServiceInvocable* AProxy,
                                                         int32_t AIndiceMethode,
                                                         const UString& ADroit) {
  // The right's kind, looked up once for the whole decision.
  const TypeGenreDroit LGenre = GenreDuDroit(ADroit);
  if (LGenre == TypeGenreDroit::Tous) return true;
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  if (!FServeur || !g) return false;
  TypeContexteUtilisateurConnecte x;
  g->GetTout(x);
  if (!CvsGenreAccorde(FServeur, x, g.get(), LGenre)) return false;
  // An order of the table of orders (no proxy, no method): the right alone;
  // the gate asked the exclusive mode by the order's own name.
  if (!AProxy && AIndiceMethode < 0) return true;
  if (LGenre == TypeGenreDroit::Modification) RefuserEcritureHorsDetenteur(x, ADroit);
  // The exclusive mode goes by the method's special authorisations as this
  // server declares them.
  uint32_t LAutorisations = 0;
  if (auto* a = ConversionMemorisee<IAvecInfoServiceInvocable>(AProxy)) {
    IPtr<IInfoServiceInvocable> i = a->GetInfoServiceInvocable();
    if (i && AIndiceMethode >= 0 && AIndiceMethode < i->GetNombreMethodes())
      LAutorisations = i->GetInfoMethodeDIndice(AIndiceMethode)->FAutorisationsSpeciales;
  }
  static const UString KNomInvocation = TOrdreInvocationService::ClasseStatique().Nom;
  return FServeur->ModeExclusifAutorise(x.IdentConnexion, KNomInvocation, LAutorisations, 0);
}

// --- The gate and the exclusive mode.

void TCvServeur::DeclarerAutorisationsOrdre(const UString& ANomOrdre, uint32_t AAutorisations) {
  FAutorisationsOrdres[MajusculesLocale(ANomOrdre)] = AAutorisations;
}

bool TCvServeur::ModeExclusifAutorise(int32_t AIdentConnexion, const UString& ANomOrdre,
                                      uint32_t AAutorisations, int32_t AIdentifiantInterlocuteur) {
  if (!OnTraitementOrdreReseauAutorise) {
    // Without the module's rule: no service request while an exclusive mode
    // is in force.
    IPtr<IConsultationEtatModeExclusif> e = GetExtensionTypee<IConsultationEtatModeExclusif>();
    return !(e && e->ModeExclusifEnCours() && CvsFaitsOrdre(ANomOrdre)->Requete);
  }
  return OnTraitementOrdreReseauAutorise(
      AIdentConnexion, ANomOrdre, static_cast<int32_t>(AAutorisations), AIdentifiantInterlocuteur);
}

bool TCvServeur::TraitementOrdreReseauAutorise(int32_t AIdentConnexion, const UString& ANomOrdre,
                                               int32_t, int32_t AIdentifiantInterlocuteur) {
  const TypeClientIP* c = ServeurTcp()->ClientConnecteDIdent(AIdentConnexion);
  if (!c || !EstLogue(c->Statut) || !CvsFluxChiffre(c->InfosFluxDonnees)) return false;
  const std::shared_ptr<const TCvsFaitsOrdre> f = CvsFaitsOrdre(ANomOrdre);
  if (f->VersClients) return false;
  static const UString KRecupererBaseUtilisateurs =
      MajusculesLocale(u"TCommandeRecupererBaseUtilisateurs");
  if (f->Majuscules == KRecupererBaseUtilisateurs && !EstServeurOuAdministrateur(AIdentConnexion))
    return false;
  // The sender's authorisations are its own say: the server's declaration counts.
  auto it = FAutorisationsOrdres.find(f->Majuscules);
  const uint32_t LAutorisations = it == FAutorisationsOrdres.end() ? 0 : it->second;
  return ModeExclusifAutorise(AIdentConnexion, ANomOrdre, LAutorisations,
                              AIdentifiantInterlocuteur);
}

// --- The table of orders.

void DeclarerOrdresReseauServeur(TTableOrdres& ATable) {
  // Service calls: each method asks its own right at dispatch.
  ATable.DeclarerOrdre(TOrdreInvocationService::ClasseStatique().Nom, KDroitOrdreLogue);
  // Exclusive mode is for a client with modification rights.
  ATable.DeclarerOrdre(TDemanderModeExclusif::ClasseStatique().Nom, KDroitModificationBase);
  ATable.DeclarerOrdre(TLibererModeExclusif::ClasseStatique().Nom, KDroitModificationBase);
  // A client's answer to the server's capture request; a peer's unloading of
  // its base.
  ATable.DeclarerOrdre(TCommandeEnvoyerInfosFenetres::ClasseStatique().Nom, KDroitOrdreLogue);
  ATable.DeclarerOrdre(TCommandeSignalerDechargementBase::ClasseStatique().Nom, KDroitOrdreLogue);
  // The users base, for administrators and server peers (who act as the
  // supervisor); the gate refuses the other peers.
  ATable.DeclarerOrdre(TCommandeRecupererBaseUtilisateurs::ClasseStatique().Nom,
                       KDroitAdministrateurOuSuperviseur);
  // The test orders hold the main thread for the wait their sender asks
  // (up to the settings' cap).
  for (const TClasse* c : {&TPremierOrdre::ClasseStatique(), &TDeuxiemeOrdre::ClasseStatique(),
                           &TTroisiemeOrdre::ClasseStatique()})
    ATable.DeclarerOrdre(c->Nom, KDroitAdministrateurOuSuperviseur);
}

const TTableOrdres* TCvServeur::TableOrdresRecus() const {
  // Without the start-up's table nothing is declared.
  static const TTableOrdres KAucunOrdre;
  return FTableOrdres ? FTableOrdres.get() : &KAucunOrdre;
}

// --- The dispatch, in the caller's user context.

bool TCvServeur::ExecuterOrdreReseauTcp(TCommunicationIp*, const sockaddr_in& AAdresse,
                                        const TypeInfosEchange& AInfosEchange,
                                        const TypeChaineCourte128& ANomOrdre,
                                        int32_t AAutorisations, int32_t AIdentifiantInterlocuteur,
                                        std::vector<uint8_t>& ABuffer) {
  if (AInfosEchange.Genre != GE_Unique) return true;
  thread_local UString LReserveNom;
  TTamponDuFil LTamponNom(LReserveNom);
  const UString& LNom = TexteDans(ANomOrdre, *LTamponNom);
  if (GetClasseOrdre(LNom) &&
      DeserialiserEtGererOrdreReseauTcp(AAdresse, AInfosEchange, LNom, AAutorisations,
                                        AIdentifiantInterlocuteur, ABuffer, true))
    return true;
  try {
    IPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(static_cast<uint32_t>(AIdentifiantInterlocuteur),
                                   IPtr<ICommuniquantReseau>(this), TCP, i,
                                   AInfosEchange.IdentConnexion);
    IPtr<TOrdreDeclencherException> x =
        Nouveau<TOrdreDeclencherException>(i, Exception(Charger(RS_OrdreNonRetransmis)));
    RepondreOrdre(TCP, *x, AInfosEchange.IdentConnexion);
  } catch (const Exception&) {
    // The sender is gone.
  }
  return true;
}

bool TCvServeur::ExecuterOrdreReseauUdp(TCommunicationIp*, const sockaddr_in&,
                                        const TypeInfosEchange&, const TypeChaineCourte128&,
                                        int32_t, int32_t, std::vector<uint8_t>&) {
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

bool TCvServeur::DeserialiserEtGererOrdreReseauTcp(const sockaddr_in& AAdresse,
                                                   const TypeInfosEchange& AInfosEchange,
                                                   const UString& ANomOrdre, int32_t AAutorisations,
                                                   int32_t AIdentifiantInterlocuteur,
                                                   std::vector<uint8_t>& ABuffer,
                                                   bool AAvecPreTraitement) {
  IPtr<IInterlocuteur> i;
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  if (!g || AIdentifiantInterlocuteur < 0 ||
      !g->ChercherInterlocuteur(static_cast<uint32_t>(AIdentifiantInterlocuteur), i) || !i)
    return false;
  const TypeClientIP* c = ServeurTcp()->ClientConnecteDIdent(AInfosEchange.IdentConnexion);
  if (!c) return true;
  const TypeContexteUtilisateurConnecte LContexte = ContexteDe(*c);
  // A call that reaches a service through this interlocutor is checked.
  if (auto* t = ConversionMemorisee<TInterlocuteur>(i.get()); t && !t->AutorisationInvocation())
    t->SetAutorisationInvocation(FAutorisationInvocation);
  TContexteUtilisateurConnecteSauve LSauve;
  TCvsRestaurer LConnexion(FConnexionOrdre, LContexte.IdentConnexion);
  try {
    if (LSauve.Gestion()) LSauve.Gestion()->SetTout(LContexte);
    return TCvClientServeur::DeserialiserEtGererOrdreReseauTcp(
        AAdresse, AInfosEchange, ANomOrdre, AAutorisations, AIdentifiantInterlocuteur, ABuffer,
        AAvecPreTraitement);
  } catch (const Exception& e) {
    GestionExceptionArretServeur(e, u"DeserialiserEtGererOrdreReseauTcp");
    return true;
  }
}

// --- A request's start and end, for the connection whose order runs.

void TCvServeur::AvantExecutionOrdre(TOrdreReseau& AOrdre) {
  if (!ConversionMemorisee<TRequeteReseau>(&AOrdre)) return;
  if (OnAvantExecutionRequete) OnAvantExecutionRequete(FConnexionOrdre);
  SignalerRequeteABase(true);
  if (SignalerRequetesAuClient()) ServeurTcp()->SignalerDebutRequete(FConnexionOrdre);
}

void TCvServeur::ApresExecutionOrdre(TOrdreReseau& AOrdre) {
  if (!ConversionMemorisee<TRequeteReseau>(&AOrdre)) return;
  SignalerRequeteABase(false);
  if (OnApresExecutionRequete) OnApresExecutionRequete(FConnexionOrdre);
  if (SignalerRequetesAuClient()) ServeurTcp()->SignalerFinRequete(FConnexionOrdre);
}

}  // namespace tessaron
