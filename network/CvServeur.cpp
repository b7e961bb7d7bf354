// TCvServeur, the hub: construction, the transports and their settings, the
// host records, the blacklisting's scores, the server's stop and the
// broadcast of the users-base changes. The other jobs have their own units
// (see CvServeur.h).
#include "network/CvServeur.h"

#include <arpa/inet.h>

#include "database/Ressources.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/PaysDistribution.h"
#include "foundation/serialisation/Resultat.h"
#include "network/CommunicationUdp.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

UString CvsIp(const sockaddr_in& AAdresse) {
  char t[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &AAdresse.sin_addr, t, sizeof t);
  return DepuisUtf8(t);
}

}  // namespace

// UDP is optional while TCP is created every time, which is why the methods below test
// CommunicationUdp() but use CommunicationTcp() directly. Virtual calls made from here do not
// reach overrides in a derived class. ReinitialiserPorts needs the TCP transport in place.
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

TCvServeur::~TCvServeur() {
  FAutorisationInvocation->Detacher();
}

// A base set on this server takes precedence over the one GetBaseUtilisateurs gives. The choice is
// made at each call, so a base assigned later is taken into account.
TBaseXiUTI* TCvServeur::BaseUtilisateurs() const {
  return FBaseUtilisateurs ? FBaseUtilisateurs : GetBaseUtilisateurs();
}

// --- The transports and their settings.

void TCvServeur::SetPortUdp(const UString& A) {
  if (CommunicationUdp()) CommunicationUdp()->SetPortLocal(A);
  // Only the first non-empty port is kept as the one ReinitialiserPorts returns to. After
  // SetPortUdp("5000") then SetPortUdp("5001"), the transport has 5001 and a reset puts 5000 back.
  // The port is kept even without a UDP transport.
  if (FPortUdpInitial.empty()) FPortUdpInitial = A;
}

void TCvServeur::SetPortTcp(const UString& A) {
  CommunicationTcp()->SetPortLocal(A);
  if (FPortTcpInitial.empty()) FPortTcpInitial = A;
}

void TCvServeur::Activer(TypeContexteActivation& AContexte, bool AForcer) {
  // The caller's choice of protocols is discarded: the server's own two flags decide, and the
  // caller finds the result in its context.
  AContexte.Protocoles = {};
  if (FAvecUdp) AContexte.Protocoles.Inclure(UDP);
  if (FAvecTcp) AContexte.Protocoles.Inclure(TCP);
  // The base class takes an empty set to mean both protocols, so without this return a server with
  // both flags off would ask for UDP and TCP.
  if (AContexte.Protocoles.EstVide()) return;
  TCvClientServeur::Activer(AContexte, AForcer);
}

void TCvServeur::ReinitialiserPorts() {
  // With no port recorded yet, as in the constructor, the transport gets port 0, which by socket
  // convention lets the system pick a free one.
  if (CommunicationUdp())
    CommunicationUdp()->SetPortLocal(FPortUdpInitial.empty() ? u"0" : FPortUdpInitial);
  CommunicationTcp()->SetPortLocal(FPortTcpInitial.empty() ? u"0" : FPortTcpInitial);
}

void TCvServeur::Activer(const TypeContexteActivation& AContexte) {
  // The overload called below rewrites the protocol set, so it is given a copy and the caller's
  // const context stays as it was.
  TypeContexteActivation c = AContexte;
  Activer(c, false);
}

void TCvServeur::Desactiver(const TypeContexteDesactivation& AContexte, bool AForcer) {
  TypeContexteDesactivation c = AContexte;
  TCvClientServeur::Desactiver(c, AForcer);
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

// Null when there is no UDP transport or when it is not the server kind, since dynamic_cast of a
// null pointer gives null; callers must test the result.
TClassLimitationDemandeDePresence* TCvServeur::LimitationDemandeDePresence() const {
  auto* u = dynamic_cast<TCommunicationUdpServeur*>(CommunicationUdp());
  return u ? u->LimitationDemandeDePresence() : nullptr;
}

const TTablePresentsUdp* TCvServeur::GetTableClientsPresents() {
  auto* u = dynamic_cast<TCommunicationUdpServeur*>(CommunicationUdp());
  return u ? u->TableClientPresent() : nullptr;
}

// The base wiring runs first, then the server adds its own handlers. They hold a bare pointer to
// this server, so they must not be called once it is destroyed.
void TCvServeur::BrancherCommunicationTcp() {
  TCvClientServeur::BrancherCommunicationTcp();
  TCommunicationTcp& t = *CommunicationTcp();
  using namespace std::placeholders;
  t.ExecuterOrdreReseau =
      std::bind(&TCvServeur::ExecuterOrdreReseauTcp, this, _1, _2, _3, _4, _5, _6, _7);
  t.OnRemplirInfosHostServeur = [this](TCommunicationIp*, int32_t c, TEnvoiHostServeur& h) {
    RemplirInfosHostServeur(c, h);
  };
  t.OnReceptionHostClient = [this](TCommunicationIp* s, int32_t c, const TEnvoiHostClient& h) {
    SurReceptionHostClient(s, c, h);
    return true;
  };
  ServeurTcp()->SetSurChangementsClientsConnectes([this](uint32_t d,
                                                         TypeGenreChangementTableCommunication g,
                                                         const TypeTableauInfosConnexions& l) {
    Evenement<TEvenementChangementsClientsConnectes>()->GetInvocateur()(d, g, l);
    // A registered secondary server whose connection closed runs on
    // without connection.
    if (g != GCTC_Suppression || !OnServeurSecondaireLance) return;
    // Connections that yield 0 are passed over: a removal whose entries give the numbers 0, 3 and
    // 0 calls the handler once, with 3.
    for (const TypeInfosConnexion& c : l)
      if (const uint32_t n = NumeroServeurSecondaire(c.IdentServeurSecondaire))
        OnServeurSecondaireLance(n, KIdentConnexionServeurLuiMeme, u"");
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

void TCvServeur::BrancherCommunicationUdp() {
  TCvClientServeur::BrancherCommunicationUdp();
  using namespace std::placeholders;
  CommunicationUdp()->ExecuterOrdreReseau =
      std::bind(&TCvServeur::ExecuterOrdreReseauUdp, this, _1, _2, _3, _4, _5, _6, _7);
  CommunicationUdp()->OnRemplirInfosHostServeur =
      [this](TCommunicationIp*, int32_t c, TEnvoiHostServeur& h) { RemplirInfosHostServeur(c, h); };
  // The presence notification is wired only on the server kind of UDP transport; another kind is
  // accepted and gets no such handler.
  if (auto* u = dynamic_cast<TCommunicationUdpServeur*>(CommunicationUdp()))
    u->SurChangementClientsPresents = [this](TCommunicationUdpServeur*) {
      SurChangementClientsPresents();
    };
}

// --- Host records and the blacklisting.

void TCvServeur::SurReceptionHostClient(TCommunicationIp* ASender, int32_t AIdentConnexion,
                                        const TEnvoiHostClient& AHost) {
  int32_t n = 0;
  TypeClientIP c;
  // The order of the tests matters: c is filled by TrouverClientConnecteDIdent, so its fields
  // count only once that call has succeeded. The score is recorded as a success (AEchec false),
  // for a root client with points to recover.
  if (FBlackListage && ServeurTcp()->TrouverClientConnecteDIdent(AIdentConnexion, n, c) &&
      c.EstRacine() && c.PointsBlackListageConnexionARecuperer &&
      AHost.FOptions.Contient(OL_MiseAJour))
    Scorer(u"Authentification", c.Adresse, AHost.FHost, false, u"Authetification");
  // Published whether or not a score was recorded; a null sender is reported as TCP.
  Evenement<TEvenementReceptionHostClient>()->GetInvocateur()(ASender ? ASender->Protocole() : TCP,
                                                              AHost, AIdentConnexion);
}

void TCvServeur::SurChangementClientsPresents() {
  if (OnChangementClientsPresents) OnChangementClientsPresents();
  Evenement<TEvenementChangementClientsPresents>()->GetInvocateur()();
}

// The order decides who has the last word. OnRemplirInfosHostServeur runs after the port is set,
// but the data server, application name and country are written after it and replace any values it
// put there. The version is replaced only when application information is available.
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

// Does nothing without a blacklisting. The address is passed as text without its port, so
// connections from one host on different source ports are recorded under the same address.
void TCvServeur::Scorer(const UString& AEvenement, const sockaddr_in& AAdresse,
                        const UString& AMachine, bool AEchec, const UString& ARaison) {
  if (FBlackListage)
    FBlackListage->EnregistrerResultatEvenement(AEvenement, CvsIp(AAdresse), AMachine, AEchec,
                                                ARaison);
}

void TCvServeur::DetacherBlackListage() {
  if (auto* b = dynamic_cast<TClassBlackListageClientServeur*>(FBlackListage))
    b->SetServeur(nullptr);
}

void TCvServeur::EffacerBlackListe() {
  if (auto* b = dynamic_cast<TClassBlackListageClientServeur*>(FBlackListage))
    b->EffacerBlacklist();
}

// --- The server's stop.

void TCvServeur::GestionExceptionArretServeur(const std::exception& AException,
                                              const UString& AOrigine) {
  // Callers may pass any exception: one that does not also implement IArretServeurNecessaire is
  // ignored, and the server keeps running.
  if (!dynamic_cast<const IArretServeurNecessaire*>(&AException)) return;
  try {
    TypeContexteDesactivation d;
    d.Init({UDP, TCP}, MDA_ArretFonctionServeur, false);
    // The stop comes before the journal, so a journal that raises cannot prevent it. If the stop
    // itself raises, the entry is not written and the exception goes no further.
    TCvClientServeur::Desactiver(d, true);
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(u"Base", Charger(RS_Anomalie), 1, AOrigine,
                          u"GestionExceptionArretServeur");
  } catch (...) {
    // The stop goes on whatever its journal does.
  }
}

// --- Users-base changes.

void TCvServeur::DiffuserChangementBU(TypeGenreTableBU ATable, TypeGenreModifBU AGenre,
                                      uint32_t ANumero) {
  // A change is broadcast only while TCP is in service and an order factory is assigned. The order
  // goes out through the interlocutor registered for the users base; without one, nothing is sent.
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
  // This send does not wait for an answer: a synchronous one would pump the main loop, and other
  // orders could run in the middle of the change notification.
  c->EnvoyerAsynchrone(o.get(), LAutorisations, r);
}

// The broadcast comes first, then the base class's handling. The order is built from the table
// kind, the modification kind and the number; ATable itself goes only to the base class.
void TCvServeur::SurChangementServeurDonnees(TypeGenreModifBU AGenre, uint32_t ANumero,
                                             TXiServeurDonnees* ATable) {
  DiffuserChangementBU(GT_ServeurDonnees, AGenre, ANumero);
  TCvClientServeur::SurChangementServeurDonnees(AGenre, ANumero, ATable);
}

void TCvServeur::SurChangementServeurSecondaire(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                TXiServeurSecondaire* ATable) {
  DiffuserChangementBU(GT_ServeurSecondaire, AGenre, ANumero);
  TCvClientServeur::SurChangementServeurSecondaire(AGenre, ANumero, ATable);
}

void TCvServeur::SurChangementUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero,
                                          TXiUtilisateur* ATable) {
  DiffuserChangementBU(GT_Utilisateur, AGenre, ANumero);
  TCvClientServeur::SurChangementUtilisateur(AGenre, ANumero, ATable);
}

void TCvServeur::SurChangementGroupeUtilisateurs(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                 TXiGroupeUtilisateurs* ATable) {
  DiffuserChangementBU(GT_GroupeUtilisateurs, AGenre, ANumero);
  TCvClientServeur::SurChangementGroupeUtilisateurs(AGenre, ANumero, ATable);
}

// A broadcast that returns early still lets the base class run, but an exception raised by it
// would not, since it comes first.
void TCvServeur::SurChangementAffectationUtilisateur(TypeGenreModifBU AGenre, uint32_t ANumero,
                                                     TXiAffectationUtilisateur* ATable) {
  DiffuserChangementBU(GT_AffectationUtilisateur, AGenre, ANumero);
  TCvClientServeur::SurChangementAffectationUtilisateur(AGenre, ANumero, ATable);
}

}  // namespace tessaron
