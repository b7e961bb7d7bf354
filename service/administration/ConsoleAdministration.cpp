// The console's end of remote administration.
#include "service/administration/ConsoleAdministration.h"

#include <sys/epoll.h>

#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/application/Administrateurs.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceCorva.h"
#include "service/pipes/PointDAttacheTubesNommes.h"

namespace tessaron {

// The console's answer on an announcement pipe: the owner's handler runs as a
// message of the main loop, after the server has its answer.
class TEcouteAnnoncesServeurs::TService : public TServiceInvocable,
                                          public virtual IServiceSignalerServeurAdministrable {
 public:
  TS_CLASSE(TService, TServiceInvocable)
  TS_INTERFACES(IServiceSignalerServeurAdministrable)
  TService(TListeProxiesServicesInvocables* AListe, std::function<void()> ASurAnnonce)
      : TServiceInvocable(AListe), FSurAnnonce(std::move(ASurAnnonce)) {}
  // Runs inside the server's call and only posts. LGarde keeps this service alive until the
  // message runs, even if the owner is destroyed meanwhile; the handler is looked up at that
  // moment, which lets Oublier cancel what is queued.
  void SignalerDemarrageServeur() override {
    IPtr<TService> LGarde(this);
    TBoucleMessages::Principale().Poster([LGarde] {
      // Calls a copy of the handler: it may destroy the owner, whose destructor resets FSurAnnonce
      // through Oublier while the handler is still running.
      if (LGarde->FSurAnnonce) std::function<void()>(LGarde->FSurAnnonce)();
    });
  }
  // The owner is going: announcements still queued are dropped.
  void Oublier() { FSurAnnonce = nullptr; }

 protected:
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceSignalerServeurAdministrable>();
    // The flag is added to the method's description before the proxy is built from it, and the or
    // keeps the authorisations already there.
    LInfo->GetInfoMethodeDeNom(u"SignalerDemarrageServeur")->FAutorisationsSpeciales |=
        KAutorisationCleFixe;
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
  }

 private:
  std::function<void()> FSurAnnonce;
};

// The folder and the lock name must be composed as in
// TGestionAdministrationADistance::EnregistrerDansListe, naming texts 1 and 3 included; otherwise
// console and server would not share one file under one lock.
TPersistanceInfosServeursAdministres ListeServeursAdministres(
    IInformationApplication* AInformation) {
  return TPersistanceInfosServeursAdministres(
      RepertoireComposant(UString(KIdComposantConsole)),
      NomVerrouServeursAdministres(AInformation->GetTexteNommage(1), KIdComposantConsole,
                                   AInformation->GetVersion(), AInformation->GetTexteNommage(3)));
}

UString TubeAnnoncesConsole(IInformationApplication* AInformation) {
  return NomTubeAnnonce(AInformation, UString(KIdComposantConsole), AInformation->GetVersion());
}

// State of one channel as its events tell it: Distant is the server's end once connected, Ferme
// records the first loss and stays true. The connection's constructor waits on these two fields,
// and Connectee reads them.
class TConnexionConsoleAdministration::TAbonne
    : public TObjetInterfacable,
      public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAbonne, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TAbonne() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>& i) override { Distant = i; }
  // Distant goes at once, so ProxiesServeur raises from now on, while the owner's handler runs
  // later from the loop.
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {
    Distant = nullptr;
    Perdue();
  }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override { Perdue(); }
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  // The owner's handler, once, as a message of the main loop: the pipe layer
  // that tells us is not left under an owner that destroys the connection.
  void Perdue() {
    // An error followed by a disconnection arrives here twice; only the first posts the message.
    if (Ferme) return;
    Ferme = true;
    IPtr<TAbonne> LGarde(this);
    TBoucleMessages::Principale().Poster([LGarde] {
      // The exchange empties SurPerte before the call, so the handler runs once and from a
      // temporary, which survives if the handler destroys the connection. After Fermer, SurPerte
      // is empty and the message does nothing.
      if (LGarde->SurPerte) std::exchange(LGarde->SurPerte, nullptr)();
    });
  }
  IPtr<IInterlocuteur> Distant;
  bool Ferme = false;
  std::function<void()> SurPerte;
};

bool PomperBoucleJusqua(const std::function<bool()>& APredicat, std::chrono::milliseconds ADelai) {
  TBoucleMessages& LBoucle = TBoucleMessages::Principale();
  // A condition that already holds returns without treating a single message, even with a zero
  // delay.
  if (APredicat()) return true;
  // Real time, whatever clock the loop runs on: a wake of the real clock,
  // watched by the loop, ends the wait as a message would.
  IHorloge& LReelle = HorlogeReelle();
  const auto LEcheance = LReelle.CreerReveil();
  LEcheance->Armer(LReelle.Maintenant() + ADelai);
  bool LEchu = false;
  LBoucle.SurveillerDescripteur(LEcheance->Descripteur(), EPOLLIN,
                                [&LEchu](uint32_t) { LEchu = true; });
  // Ends the watch on every way out, an exception from a message or the predicate included: the
  // callback writes to LEchu, a local of this frame. Declared after LEcheance, it is destroyed
  // before it, while the descriptor still exists.
  struct TFin {
    TBoucleMessages& Boucle;
    int Descripteur;
    ~TFin() { Boucle.CesserSurveillance(Descripteur); }
  } LFin{LBoucle, LEcheance->Descripteur()};
  while (!APredicat() && !LEchu && !LBoucle.EstTermine()) {
    // One message at a time, with the predicate and the deadline looked at again after each; the
    // idle pass waits until no message is left.
    if (LBoucle.TraiterMessage()) continue;
    // A host loop (the console's toolkit) runs the idle services itself
    // before it sleeps.
    if (!LBoucle.AttenteHoteInstallee()) TServicesApplication::Invoquer(dsiIdle);
    // The idle services may have fulfilled the condition; without this test the loop could sleep
    // with nothing left to wake it before the deadline.
    if (APredicat()) break;
    // Sleeps until work arrives (a post, a descriptor, a timer, the
    // deadline's wake); in the console, in the toolkit's loop.
    LBoucle.AttendreMessage();
  }
  // Asked once more, so a condition that came true together with the deadline counts as success.
  return APredicat();
}

bool ServeurEcouteSurTube(const UString& ANomTube) {
  // The end point the login opens, with its check of who listens.
  IPtr<TPointDAttacheClientTubeNomme> LPoint =
      Nouveau<TPointDAttacheClientTubeNomme>(ANomTube, 0, 0xC0000000u);
  // Ouvrir gives 0 on success. A refused server reports its account, zero or more, and that too
  // proves that something listens.
  const bool LEcoute = LPoint->Ouvrir() == 0 || LPoint->ServeurRefuse() >= 0;
  LPoint->Fermer();
  return LEcoute;
}

namespace {

// Why no channel opened on ANomTube: a server this console does not admit,
// named by its account, or none at all.
UString CauseSansServeur(const UString& ANomTube, const TPointDAttacheClientTubeNomme& APoint) {
  // A negative value means that no server was refused; 0 is a real account, root, hence the signed
  // 64-bit type and the test below zero.
  const int64_t LCompte = APoint.ServeurRefuse();
  if (LCompte < 0) return Format(RS_AucunServeurSurLeTube, {ANomTube});
  return Format(RS_ServeurRefuseSurTube,
                {ANomTube, DepuisUtf8(NomCompte(static_cast<uid_t>(LCompte))),
                 DepuisUtf8(NomGroupeAdministrateurs())});
}

}  // namespace

TConnexionConsoleAdministration::TConnexionConsoleAdministration(const UString& ANomTube,
                                                                 const UString& AMotDePasse,
                                                                 std::chrono::milliseconds ADelai) {
  // Announced as a console that also takes the server's notifications.
  IPtr<TPointDAttacheClientTubeNomme> LPoint =
      Nouveau<TPointDAttacheClientTubeNomme>(ANomTube, 0, 0xC0000000u);
  CreerInterlocuteurLocalServiceCommunication(
      0, LPoint, KTypeDeClientAdministration | KTypeDeClientNotification, FLocal);
  FAbonne = Nouveau<TAbonne>();
  // Subscribed before Demarrer, so a connection or an error raised during the start is not missed.
  FLocal->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(FAbonne));
  // The destructor does not run for an object whose constructor throws, so the handler below must
  // close the channel itself. Fermer uses FLocal and FAbonne, both set before this point.
  try {
    FLocal->Demarrer();
    // The wait also ends on a failure, so a refused connection does not use up ADelai; the second
    // test then tells a connection from a loss.
    if (!PomperBoucleJusqua([this] { return FAbonne->Distant || FAbonne->Ferme; }, ADelai) ||
        !FAbonne->Distant)
      throw Exception(CauseSansServeur(ANomTube, *LPoint));
    ConnecterSuperviseur(Authentification().get(), AMotDePasse, FLocal.get());
  } catch (...) {
    // A refused login leaves no channel open.
    Fermer();
    throw;
  }
}

void TConnexionConsoleAdministration::Fermer() {
  // Dropped first: the disconnection caused by closing must not be reported as a loss, and a loss
  // message already posted finds nothing to call.
  FAbonne->SurPerte = nullptr;
  try {
    FLocal->GetAbonnes()->Desabonner(IPtr<IAbonneInterlocuteurServiceCommunication>(FAbonne));
    FAbonne->Distant = nullptr;
    FLocal->SetServiceActif(false);
  } catch (const Exception&) {
  }
}

// Both are needed: an error sets Ferme but leaves Distant in place.
bool TConnexionConsoleAdministration::Connectee() const {
  return FAbonne->Distant && !FAbonne->Ferme;
}

// A handler set after the loss but before its posted message runs is still called; one set later
// is not.
void TConnexionConsoleAdministration::SetSurPerte(std::function<void()> ASurPerte) {
  FAbonne->SurPerte = std::move(ASurPerte);
}

TConnexionConsoleAdministration::~TConnexionConsoleAdministration() {
  Fermer();
}

// The service accessors below all pass through here, so using them after a disconnection raises
// instead of following a null pointer.
TListeProxiesServicesInvocables* TConnexionConsoleAdministration::ProxiesServeur() {
  if (!FAbonne->Distant) throw Exception(Charger(RS_AuthentificationRefusee));
  return FAbonne->Distant->GetListeProxies();
}

IPtr<IServiceAdministrationApplicatifServeur> TConnexionConsoleAdministration::Administration() {
  return ProxiesServeur()->GetService<IServiceAdministrationApplicatifServeur>();
}

IPtr<IServiceASAuthentification> TConnexionConsoleAdministration::Authentification() {
  return ProxiesServeur()->GetService<IServiceASAuthentification>();
}

// A service the server does not offer comes back null and becomes an exception here, so callers
// need not test the result.
IPtr<IServiceASUtilisateurs> TConnexionConsoleAdministration::Utilisateurs() {
  IPtr<IServiceASUtilisateurs> s = ProxiesServeur()->GetService<IServiceASUtilisateurs>();
  if (!s) throw Exception(u"Le serveur ne sert pas l'administration de ses utilisateurs");
  return s;
}

IPtr<IServiceASGestionUtilisateurs> TConnexionConsoleAdministration::GestionUtilisateurs() {
  IPtr<IServiceASGestionUtilisateurs> s =
      ProxiesServeur()->GetService<IServiceASGestionUtilisateurs>();
  if (!s) throw Exception(u"Le serveur ne sert pas l'administration de ses utilisateurs");
  return s;
}

TEcouteAnnoncesServeurs::TEcouteAnnoncesServeurs(const UString& ANomTube,
                                                 std::function<void()> ASurAnnonce) {
  CreerInterlocuteurLocalServiceCommunication(
      0,
      Nouveau<TPointDAttacheServeurTubesNommes>(ANomTube, u"", 50, 0x10000, 0x10000,
                                                PIPE_UNLIMITED_INSTANCES, 0, 0x40080003),
      KTypeDeClientAdministration, FLocal);
  // The service joins the list before the pipe is activated, so the first announcement already
  // finds it.
  FService =
      Nouveau<TService>(As<IInterlocuteur>(FLocal)->GetListeProxies(), std::move(ASurAnnonce));
  // Undoes by hand what the destructor would do, since that does not run when the constructor
  // throws.
  try {
    FLocal->SetServiceActif(true);
  } catch (...) {
    FService->Oublier();
    As<IInterlocuteur>(FLocal)->GetListeProxies()->Vider();
    throw;
  }
}

TEcouteAnnoncesServeurs::~TEcouteAnnoncesServeurs() {
  // Comes first, so that announcements still queued no longer reach the handler while the rest is
  // taken down.
  FService->Oublier();
  try {
    FLocal->SetServiceActif(false);
  } catch (const Exception&) {
  }
  As<IInterlocuteur>(FLocal)->GetListeProxies()->Vider();
}

// The listener lives exactly as long as the wait: leaving the function, by result or exception,
// closes the pipe and drops queued announcements.
bool EcouterAnnoncesServeurs(const UString& ANomTube, std::chrono::milliseconds ADelai,
                             const std::function<void()>& ASurAnnonce,
                             const std::function<bool()>& AFini) {
  TEcouteAnnoncesServeurs LEcoute(ANomTube, ASurAnnonce);
  return PomperBoucleJusqua(AFini, ADelai);
}

}  // namespace tessaron
