// The console's end of remote administration.
#include "service/ConsoleAdministration.h"

#include <unistd.h>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/PointDAttacheTubesNommes.h"
#include "service/RessourcesApplications.h"
#include "service/ServiceCorva.h"

namespace tessaron {

namespace {

// The console's answer on an announcement pipe.
class TServiceSignalementConsole : public TServiceInvocable, public virtual IServiceSignalerServeurAdministrable {
 public:
  TS_CLASSE(TServiceSignalementConsole, TServiceInvocable)
  TS_INTERFACES(IServiceSignalerServeurAdministrable)
  TServiceSignalementConsole(TListeProxiesServicesInvocables* AListe, std::function<void()> ASurAnnonce)
      : TServiceInvocable(AListe), FSurAnnonce(std::move(ASurAnnonce)) {}
  void SignalerDemarrageServeur() override {
    if (FSurAnnonce) FSurAnnonce();
  }

 protected:
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceSignalerServeurAdministrable>();
    LInfo->GetInfoMethodeDeNom(u"SignalerDemarrageServeur")->FAutorisationsSpeciales |= KAutorisationCleFixe;
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
  }

 private:
  std::function<void()> FSurAnnonce;
};

}  // namespace

class TConnexionConsoleAdministration::TAbonne : public TObjetInterfacable,
                                                 public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAbonne, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TAbonne() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>& i) override { Distant = i; }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {
    Distant = nullptr;
    Ferme = true;
  }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override { Ferme = true; }
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  IPtr<IInterlocuteur> Distant;
  bool Ferme = false;
};

bool PomperBoucleJusqua(const std::function<bool()>& APredicat, std::chrono::milliseconds ADelai) {
  // Real time: the wait sleeps, whatever clock the loop runs on.
  const TInstant LFin = HorlogeReelle().Maintenant() + ADelai;
  TBoucleMessages& LBoucle = TBoucleMessages::Principale();
  while (!APredicat() && HorlogeReelle().Maintenant() < LFin) {
    if (LBoucle.TraiterMessage()) continue;
    TServicesApplication::Invoquer(dsiIdle);
    if (APredicat()) break;
    // Sleeps until work arrives (a post, a descriptor, the loop's next
    // timer) or the real deadline, through the loop's wake descriptor.
    if (LBoucle.PreparerSommeilHote()) HorlogeReelle().Attendre(LBoucle.DescripteurReveil(), LFin);
  }
  return APredicat();
}

TConnexionConsoleAdministration::TConnexionConsoleAdministration(const UString& ANomTube, const UString& AMotDePasse,
                                                                 std::chrono::milliseconds ADelai) {
  // Announced as a console that also takes the server's notifications.
  CreerInterlocuteurLocalServiceCommunication(0, Nouveau<TPointDAttacheClientTubeNomme>(ANomTube, 0, 0xC0000000u),
                                              KTypeDeClientAdministration | KTypeDeClientNotification, FLocal);
  FAbonne = Nouveau<TAbonne>();
  FLocal->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(FAbonne));
  FLocal->Demarrer();
  if (!PomperBoucleJusqua([this] { return FAbonne->Distant || FAbonne->Ferme; }, ADelai) || !FAbonne->Distant)
    throw Exception(Format(RS_AucunServeurSurLeTube, {ANomTube}));
  ConnecterSuperviseur(Authentification().get(), AMotDePasse, FLocal.get());
}

TConnexionConsoleAdministration::~TConnexionConsoleAdministration() {
  try {
    FLocal->GetAbonnes()->Desabonner(IPtr<IAbonneInterlocuteurServiceCommunication>(FAbonne));
    FAbonne->Distant = nullptr;
    FLocal->SetServiceActif(false);
  } catch (const Exception&) {
  }
}

IPtr<IServiceAdministrationApplicatifServeur> TConnexionConsoleAdministration::Administration() {
  if (!FAbonne->Distant) throw Exception(Charger(RS_AuthentificationRefusee));
  return FAbonne->Distant->GetListeProxies()->GetService<IServiceAdministrationApplicatifServeur>();
}

IPtr<IServiceASAuthentification> TConnexionConsoleAdministration::Authentification() {
  if (!FAbonne->Distant) throw Exception(Charger(RS_AuthentificationRefusee));
  return FAbonne->Distant->GetListeProxies()->GetService<IServiceASAuthentification>();
}

IPtr<IServiceASUtilisateurs> TConnexionConsoleAdministration::Utilisateurs() {
  if (!FAbonne->Distant) throw Exception(Charger(RS_AuthentificationRefusee));
  IPtr<IServiceASUtilisateurs> s = FAbonne->Distant->GetListeProxies()->GetService<IServiceASUtilisateurs>();
  if (!s) throw Exception(u"Le serveur ne sert pas l'administration de ses utilisateurs");
  return s;
}

IPtr<IServiceASGestionUtilisateurs> TConnexionConsoleAdministration::GestionUtilisateurs() {
  if (!FAbonne->Distant) throw Exception(Charger(RS_AuthentificationRefusee));
  IPtr<IServiceASGestionUtilisateurs> s =
      FAbonne->Distant->GetListeProxies()->GetService<IServiceASGestionUtilisateurs>();
  if (!s) throw Exception(u"Le serveur ne sert pas l'administration de ses utilisateurs");
  return s;
}

bool EcouterAnnoncesServeurs(const UString& ANomTube, std::chrono::milliseconds ADelai,
                             const std::function<void()>& ASurAnnonce, const std::function<bool()>& AFini) {
  IPtr<IInterlocuteurLocalServiceCommunication> LLocal;
  CreerInterlocuteurLocalServiceCommunication(
      0,
      Nouveau<TPointDAttacheServeurTubesNommes>(ANomTube, u"", 50, 0x10000, 0x10000, PIPE_UNLIMITED_INSTANCES, 0,
                                                0x40080003),
      KTypeDeClientAdministration, LLocal);
  Nouveau<TServiceSignalementConsole>(As<IInterlocuteur>(LLocal)->GetListeProxies(), ASurAnnonce);
  LLocal->SetServiceActif(true);
  const bool LFini = PomperBoucleJusqua(AFini, ADelai);
  LLocal->SetServiceActif(false);
  As<IInterlocuteur>(LLocal)->GetListeProxies()->Vider();
  return LFini;
}

}  // namespace tessaron
