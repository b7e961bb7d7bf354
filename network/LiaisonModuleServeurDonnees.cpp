// The bond between a module's data server and the server protocol object
// (LiaisonModuleServeurDonnees.h).
#include "network/LiaisonModuleServeurDonnees.h"

#include <utility>

#include "network/ParametreSecuriteClientServeur.h"

namespace tessaron {

// The server is created last because ACreer is given raw pointers to the other two objects.
// Members are initialised in the order the class declares them, whatever this list says, so
// FBlackListage and FLimitation must stay declared before FServeur.
TLiaisonModuleServeurDonnees::TLiaisonModuleServeurDonnees(TVueServeurDonnees& AVue,
                                                           const TCreationServeur& ACreer)
    : TObjetInterfacable(true),
      FVue(AVue),
      FBlackListage(std::make_unique<TClassBlackListageClientServeur>()),
      FLimitation(std::make_unique<TClassLimitationDemandeDePresence>()),
      FServeur(ACreer(FBlackListage.get(), FLimitation.get())) {
  // Tested before any hook is placed: a throwing constructor does not run the destructor, so
  // nothing could be left in the view pointing at this object.
  if (!FServeur) throw EInvalidOperation(u"TLiaisonModuleServeurDonnees : aucun serveur");
  TCvServeur& s = *FServeur;
  // The view's settings are copied once, here; a later change in the view does not reach the
  // server by this path.
  s.SetGenreApplication(GP_Serveur);
  s.SetGenreProduit(FVue.Produit());
  s.SetPortUdp(FVue.PortUdp());
  s.SetPortTcp(FVue.PortTcp());
  s.SetAvecUdp(FVue.AvecUdp());
  s.ServeurTcp()->SetDeconnecterClientsMorts(FVue.DeconnecterClientsMorts());
  s.ServeurTcp()->SetGardeReception(FVue.GardeReception());
  // An empty listening address leaves the server's own setting untouched.
  if (!FVue.AdresseEcoute().empty()) s.ServeurTcp()->SetAdresseLocal(FVue.AdresseEcoute());
  s.Evenement<TEvenementQueryActivation>()->Abonner(
      PtrMethode<&TLiaisonModuleServeurDonnees::SurQueryActivation>(this));
  s.Evenement<TEvenementChangementActivation>()->Abonner(
      PtrMethode<&TLiaisonModuleServeurDonnees::SurChangementActivation>(this));
  s.Evenement<TEvenementChangementsClientsConnectes>()->Abonner(
      PtrMethode<&TLiaisonModuleServeurDonnees::SurChangementsClientsConnectes>(this));
  // The view's hook is looked up at each order, so it may be set after construction; while it is
  // unset, the order is accepted.
  s.OnTraitementOrdreReseauAutorise = [this](int32_t c, const UString& o, int32_t a, int32_t i) {
    return !FVue.OnTraitementOrdreReseauAutorise ||
           FVue.OnTraitementOrdreReseauAutorise(c, o, a, i);
  };
  s.OnActivationTcp = [this](TCommunicationIp*) { FVue.SetTcpActif(true); };
  s.OnDesactivationTcp = [this](TCommunicationIp*) { FVue.SetTcpActif(false); };
  s.OnActivationUdp = [this](TCommunicationIp*) { FVue.SetUdpActif(true); };
  s.OnDesactivationUdp = [this](TCommunicationIp*) { FVue.SetUdpActif(false); };
  FVue.FabriqueParametresSecurite =
      FabriqueParametresSecuriteClientServeur(FBlackListage.get(), FLimitation.get());
  // A send error starts with LFermer false, the other kinds with true. The view's hook runs before
  // LFermer is tested, and without a hook the error code is reset to 0.
  s.OnErreurSocket = [this](TCommunicationTcp* ASender, TIdSocket ASocket, TErrorEvent AEvenement,
                            int& ACode) {
    bool LFermer = AEvenement != eeSend;
    if (FVue.OnErreurSocket)
      FVue.OnErreurSocket(AEvenement == eeSend, LFermer, ACode);
    else
      ACode = 0;
    if (LFermer) FermerSocket(ASender, ASocket);
  };
  FVue.OnDesactiver = [this](bool AForcer) {
    TypeContexteDesactivation d;
    // AForcer goes to the server as it is but enters the context inverted: a forced stop gives
    // Init false and Desactiver true.
    d.Init({}, MDA_Aucun, !AForcer);
    FServeur->Desactiver(d, AForcer);
  };
}

// Takes the bond apart in reverse. The view's hooks go first, since they use this object and the
// two objects it owns; then the server's subscriptions and callbacks, which capture this and would
// dangle if the server were still referenced elsewhere. The method pointers must match those given
// to Abonner.
TLiaisonModuleServeurDonnees::~TLiaisonModuleServeurDonnees() {
  FVue.FabriqueParametresSecurite = nullptr;
  FVue.OnDesactiver = nullptr;
  if (FServeur) {
    TCvServeur& s = *FServeur;
    s.Evenement<TEvenementQueryActivation>()->Desabonner(
        PtrMethode<&TLiaisonModuleServeurDonnees::SurQueryActivation>(this));
    s.Evenement<TEvenementChangementActivation>()->Desabonner(
        PtrMethode<&TLiaisonModuleServeurDonnees::SurChangementActivation>(this));
    s.Evenement<TEvenementChangementsClientsConnectes>()->Desabonner(
        PtrMethode<&TLiaisonModuleServeurDonnees::SurChangementsClientsConnectes>(this));
    s.OnTraitementOrdreReseauAutorise = nullptr;
    s.OnErreurSocket = nullptr;
    s.OnActivationTcp = s.OnDesactivationTcp = s.OnActivationUdp = s.OnDesactivationUdp = nullptr;
  }
  // Done once the server can no longer report clients, so that none is added again behind the
  // removal.
  RetirerClientsConnectes();
  // The server is released before the limitation and the blacklist, whose raw pointers it was
  // created with.
  FServeur = nullptr;
  FLimitation.reset();
  FBlackListage.reset();
}

// On a server transport only the client owning the socket is disconnected, and an unknown socket
// is ignored; another transport is shut down whole if active. A null sender fails the cast and is
// then stopped by the test in the second branch.
void TLiaisonModuleServeurDonnees::FermerSocket(TCommunicationTcp* ASender, TIdSocket ASocket) {
  if (auto* t = dynamic_cast<TCommunicationTcpServeur*>(ASender)) {
    int32_t n = 0;
    TypeClientIP c;
    if (t->TrouverClientConnecteDeSocket(ASocket, n, c)) t->DeconnecterClientNumero(n, MDA_Aucun);
  } else if (ASender && ASender->Actif()) {
    ASender->Desactiver(MDA_Aucun, true);
  }
}

// An exception thrown by the view's hook is not caught here, which lets the view refuse the
// activation.
void TLiaisonModuleServeurDonnees::SurQueryActivation(const TypeContexteActivation&) {
  if (FVue.OnQueryActivation) FVue.OnQueryActivation();
}

void TLiaisonModuleServeurDonnees::SurChangementActivation(
    TypeGenreEvenementChangementActivation AGenre, bool AActive) {
  if (FVue.OnChangementActivation) FVue.OnChangementActivation(AGenre == ECA_Pre, AActive);
}

void TLiaisonModuleServeurDonnees::SurChangementsClientsConnectes(
    uint32_t, TypeGenreChangementTableCommunication AGenre,
    const TypeTableauInfosConnexions& AInfos) {
  switch (AGenre) {
    // Both changes take the same path: inserting an identifier already in the set has no effect,
    // while the view is called again and so gets the version learnt since. A connection not found
    // in the TCP table is still added, with a default version.
    case GCTC_Creation:
    case GCTC_Modification:
      for (const TypeInfosConnexion& i : AInfos) {
        // The version is known once the client's host record arrived.
        int32_t n = 0;
        TypeClientIP c;
        TypeVersion LVersion;
        if (FServeur && FServeur->ServeurTcp() &&
            FServeur->ServeurTcp()->TrouverClientConnecteDIdent(i.IdentConnexion, n, c))
          LVersion = c.Version;
        FConnectes.insert(i.IdentConnexion);
        FVue.AjouterClientConnecte(i, LVersion);
      }
      break;
    case GCTC_Suppression:
      for (const TypeInfosConnexion& i : AInfos) {
        FConnectes.erase(i.IdentConnexion);
        FVue.SupprimerClientConnecte(i.IdentConnexion);
      }
      break;
    // The whole table is starting or ending, so AInfos is not read and each client announced so
    // far is withdrawn.
    case GCTC_Initialisation:
    case GCTC_Finalisation:
      RetirerClientsConnectes();
      break;
    default:
      break;
  }
}

void TLiaisonModuleServeurDonnees::RetirerClientsConnectes() {
  // The set is emptied before the view is called, so a change arriving during the loop cannot
  // disturb the iteration. With {3, 7} the view is told of 3, then 7; a second call does nothing.
  const std::set<int32_t> LConnectes = std::exchange(FConnectes, {});
  for (int32_t c : LConnectes) FVue.SupprimerClientConnecte(c);
}

TLiaisonTransportServeurDonnees LiaisonTransportServeurDonnees(
    TLiaisonModuleServeurDonnees::TCreationServeur ACreer) {
  // The closure keeps its own ACreer and passes it without consuming it, so it can serve several
  // views, each getting its own bond. The bond holds the view by reference, so the view must
  // outlive it.
  return [ACreer = std::move(ACreer)](TVueServeurDonnees& AVue) {
    AVue.SetTransport(IPtr<IInterface>(Nouveau<TLiaisonModuleServeurDonnees>(AVue, ACreer)));
  };
}

}  // namespace tessaron
