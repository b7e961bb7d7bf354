// The servers of this machine as the console shows them: the entries of the
// list of administrable servers joined with their service manager's state,
// the console's connection to each logged-in server, and the commands on
// them. Qt-free; main thread only; every long call runs the main loop while
// it waits (PomperBoucleJusqua), so the console's windows repaint.
//
// While a server is starting or stopping its state is read again every
// quarter of a second until it settles. The console's debug log
// ("DebugConsole.txt" in the console's component folder, and the trace
// "Console") holds the commands and their outcome, never a password or a
// session key.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"

namespace tessaron {

struct IInformationApplication;

// One server as the list shows it.
struct TypeServeurConsole {
  TypeInfosServeurAdministre Infos;  // the list file's entry
  // The service manager's state, 1 to 7; for a server it does not know,
  // SERVICE_RUNNING while one runs outside it (its administration pipe
  // answers), else 0.
  uint32_t Etat = 0;
  uint32_t ModeDemarrage = 0;  // SERVICE_AUTO_START ..., MODE_DEMARRAGE_INCONNU when not installed
  UString LibelleEtat;         // "Arrêté", "Démarré" ...; empty when Etat is 0
  UString LibelleModeDemarrage;  // "Automatique", "Manuel", "Désactivé"; empty when not installed
  bool Installe = false;         // known to the service manager
  bool HorsGestionnaire = false;  // not known to it, and running (started by hand, scripts/run.sh)
  bool Connecte = false;          // the console is logged in to it
  UString RaisonArret;            // a stopped server's last stop reason as text; empty else
};

// The text of a stopped server's stop reason from the exit codes of its last
// status: the reason it reported (TypeRaisonArretServiceNT's codes), or the
// manager's 1067 when the process ended without reporting.
UString LibelleRaisonArret(uint32_t ACodeSortieWin32, uint32_t ACodeSortieSpecifique);

class TServeursConsole {
 public:
  // AInformation: the console's application information (its naming texts
  // name the list's lock and the announcement pipe, as the server's do).
  explicit TServeursConsole(const IPtr<IInformationApplication>& AInformation);
  ~TServeursConsole();
  TServeursConsole(const TServeursConsole&) = delete;
  TServeursConsole& operator=(const TServeursConsole&) = delete;

  // Called after the list or a server's state or connection changed
  // (refresh, announcement, command, a server dropping the connection), on
  // the main loop: also while a long call of this object runs it. It may
  // read this object; it must not destroy it from inside a command.
  std::function<void()> SurChangement;
  // Called on the main loop when a start that the manager left pending
  // (Demarrer returned) ends without the server running: the server's
  // identifier and the message Demarrer raises for a failed start.
  std::function<void(const UString& AIdent, const UString& AMessage)> SurEchecDemarrage;

  // Rereads the list file (entries whose executable is gone are dropped)
  // and each server's state (the manager's, else whether its pipe answers);
  // then SurChangement.
  void Rafraichir();
  const std::vector<TypeServeurConsole>& Serveurs() const;
  // The entry of AIdent (service identifier, any case); nullptr when absent.
  const TypeServeurConsole* Serveur(const UString& AIdent) const;

  // Listens on the announcement pipe while this object lives: a server that
  // announces itself is refreshed at once. Raises when the pipe cannot be
  // listened on (another console of this user listens already); a second
  // call does nothing.
  void EcouterAnnonces();

  // Whether the calling user may install and remove instances (root or the
  // administrators group).
  static bool EstAdministrateur();

  // The commands; each raises Exception with its cause in one line on
  // failure and refreshes the list on success. Start and stop go through the
  // service manager; install and remove too (the administrator's commands).
  // A server still starting or stopping when the manager stops waiting is no
  // failure: its state is followed until it settles.
  void Demarrer(const UString& AIdent);
  void Arreter(const UString& AIdent);
  void Installer(const UString& AIdent);
  void Desinstaller(const UString& AIdent);

  // Logs in with the supervisor's password over the server's administration
  // pipe (challenge and response, session key installed); the password is
  // overwritten and cleared whatever happens. Raises with the server's or
  // the channel's message; nothing is kept on failure.
  void Connecter(const UString& AIdent, UString& AMotDePasse);
  void Deconnecter(const UString& AIdent);

  // On a connected server (Exception when not connected).
  void GetLibelles(const UString& AIdent, UString& ANom, UString& ADescriptif);
  void AffecterLibelles(const UString& AIdent, const UString& ANom, const UString& ADescriptif);
  // The administration journal (XML text as the server gives it), in the
  // categories given (all when empty).
  UString GetJournal(const UString& AIdent, const std::vector<UString>& ACategories);
  // Asks the server to stop, drops the connection and refreshes.
  void Stopper(const UString& AIdent);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace tessaron
