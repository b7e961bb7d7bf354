// The console's end of remote administration: a connection to one server's
// administration pipe with the supervisor's login, and the listening end of
// the announcement pipe on which starting servers say so. Both run the main
// loop of the calling thread while they wait.
#pragma once

#include <chrono>
#include <functional>

#include "foundation/objets/ObjetInterfacable.h"
#include "service/ImplServiceAdministrationApplicatifServeur.h"
#include "service/IntfGestionUtilisateurs.h"
#include "service/InterfaceSignalementServeursAdministrables.h"

namespace tessaron {

class TConnexionConsoleAdministration {
 public:
  // Connects to the pipe ANomTube (its server must be root, this user or an
  // administrator) and logs in with the supervisor's password. Raises
  // Exception when no server answers within ADelai, and what the login raises.
  TConnexionConsoleAdministration(const UString& ANomTube, const UString& AMotDePasse,
                                  std::chrono::milliseconds ADelai);
  ~TConnexionConsoleAdministration();
  TConnexionConsoleAdministration(const TConnexionConsoleAdministration&) = delete;
  TConnexionConsoleAdministration& operator=(const TConnexionConsoleAdministration&) = delete;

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

 private:
  class TAbonne;
  IPtr<IInterlocuteurLocalServiceCommunication> FLocal;
  IPtr<TAbonne> FAbonne;
};

// Listens on the announcement pipe ANomTube until a server announces itself
// (ASurAnnonce is called for each) and AFini answers true, or ADelai runs
// out. True when AFini answered true.
bool EcouterAnnoncesServeurs(const UString& ANomTube, std::chrono::milliseconds ADelai,
                             const std::function<void()>& ASurAnnonce, const std::function<bool()>& AFini);

// Runs the calling thread's main loop until APredicat holds or ADelai (real
// time) runs out; returns APredicat(). APredicat is looked at after each
// message and idle pass, and the wait sleeps between them: what it reads must
// change by the loop's work (a watched descriptor, a post).
bool PomperBoucleJusqua(const std::function<bool()>& APredicat, std::chrono::milliseconds ADelai);

}  // namespace tessaron
