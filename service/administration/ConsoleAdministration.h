// The console's end of remote administration: a connection to one server's
// administration pipe with the supervisor's login, the listening end of the
// announcement pipe on which starting servers say so, and the console's list
// of the administrable servers of this machine. The waits run the main loop
// of the calling thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"
#include "service/administration/InterfaceSignalementServeursAdministrables.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"
#include "service/base/IntfGestionUtilisateurs.h"

namespace tessaron {

struct IInformationApplication;

// The component whose data folder holds the console's shared files (the list
// of administrable servers) and names its announcement pipe.
inline constexpr UStringView KIdComposantConsole = u"Tessaron";

// The list of administrable servers as the console reads it: in the
// component's folder of the data root, under the lock named by AInformation's
// naming texts and version (the server names them alike).
TPersistanceInfosServeursAdministres ListeServeursAdministres(
    IInformationApplication* AInformation);
// The announcement pipe of the console of AInformation's version.
UString TubeAnnoncesConsole(IInformationApplication* AInformation);

// Whether a server listens on the pipe ANomTube (a connection opened and
// closed at once, nothing sent): how a server that runs outside the service
// manager is known to run. A server this console does not admit listens too:
// its login says why it is refused.
bool ServeurEcouteSurTube(const UString& ANomTube);

class TConnexionConsoleAdministration {
 public:
  // Connects to the pipe ANomTube (its server must be root, this user, an
  // administrator or the owner of the pipes' folder) and logs in with the supervisor's password.
  // Raises Exception when no server answers within ADelai, or when the one
  // that listens is refused (naming its account), and what the login raises.
  TConnexionConsoleAdministration(const UString& ANomTube, const UString& AMotDePasse,
                                  std::chrono::milliseconds ADelai);
  ~TConnexionConsoleAdministration();
  TConnexionConsoleAdministration(const TConnexionConsoleAdministration&) = delete;
  TConnexionConsoleAdministration& operator=(const TConnexionConsoleAdministration&) = delete;

  // The proxies of the server's services on the channel; raises when the
  // channel is closed.
  TListeProxiesServicesInvocables* ProxiesServeur();
  IPtr<IServiceAdministrationApplicatifServeur> Administration();
  IPtr<IServiceASAuthentification> Authentification();
  // The users of the server's users base; raises when the server does not
  // serve them.
  IPtr<IServiceASUtilisateurs> Utilisateurs();
  // The supervisor's password service of the users base.
  IPtr<IServiceASGestionUtilisateurs> GestionUtilisateurs();
  // The console's end of the channel: the server's notifications (progress,
  // messages, stop for an update) reach the subscribers of its multi-invokers.
  const IPtr<IInterlocuteurLocalServiceCommunication>& Interlocuteur() const { return FLocal; }

  // False once the server closed the channel (it stopped) or it failed.
  bool Connectee() const;
  // Called once, on the main loop, when the server closes the channel or it
  // fails; never after this object is destroyed. It may destroy this object.
  void SetSurPerte(std::function<void()> ASurPerte);

 private:
  class TAbonne;
  // Leaves the channel: unsubscribed, inactive.
  void Fermer();
  IPtr<IInterlocuteurLocalServiceCommunication> FLocal;
  IPtr<TAbonne> FAbonne;
};

// The listening end of the announcement pipe ANomTube, from its creation to
// its destruction: each server that announces itself (it recorded itself in
// the list first) is answered at once, and ASurAnnonce then runs as a message
// of the main loop (never after this object is destroyed; it may destroy
// it). Raises what the pipe layer raises when the pipe cannot be listened on
// (another console of this user holds it). Main thread.
class TEcouteAnnoncesServeurs {
 public:
  TEcouteAnnoncesServeurs(const UString& ANomTube, std::function<void()> ASurAnnonce);
  ~TEcouteAnnoncesServeurs();
  TEcouteAnnoncesServeurs(const TEcouteAnnoncesServeurs&) = delete;
  TEcouteAnnoncesServeurs& operator=(const TEcouteAnnoncesServeurs&) = delete;

 private:
  class TService;
  IPtr<IInterlocuteurLocalServiceCommunication> FLocal;
  IPtr<TService> FService;
};

// Listens on the announcement pipe ANomTube until a server announces itself
// (ASurAnnonce is called for each) and AFini answers true, or ADelai runs
// out. True when AFini answered true.
bool EcouterAnnoncesServeurs(const UString& ANomTube, std::chrono::milliseconds ADelai,
                             const std::function<void()>& ASurAnnonce,
                             const std::function<bool()>& AFini);

// Runs the calling thread's main loop until APredicat holds, ADelai (real
// time) runs out or the loop is terminated; returns APredicat(). APredicat is
// looked at after each message and idle pass, and the wait sleeps between
// them (in the console, in the toolkit's loop, so windows repaint): what it
// reads must change by the loop's work (a watched descriptor, a post).
bool PomperBoucleJusqua(const std::function<bool()>& APredicat, std::chrono::milliseconds ADelai);

}  // namespace tessaron
