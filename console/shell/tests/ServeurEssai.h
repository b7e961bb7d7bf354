// A real server of the project for the console's tests, in a data root of
// its own: the program (its path in the environment variable
// TESSARON_PROGRAMME_SERVEUR, which the build sets) installs its instance
// "Lycee-1" with the service manager, left stopped and allowed to run as the
// calling user; its settings keep it on loopback, on ports of the system's
// choosing, without the browser console. The list of administrable servers
// names it and a server whose program is gone. Qt-free.
//
// TESSARON_HOME names the root for this process and the processes it starts,
// from the fixture's creation to its destruction, which kills whatever the
// manager started there and removes the root. Installing needs root or the
// administrators group (EstMembreAdministrateurs): check before creating one.
// Main thread; one at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron::essai {

class TServeurEssai {
 public:
  // Raises std::runtime_error, with the cause, when the program is not
  // given or the installation fails (the root is then removed).
  TServeurEssai();
  ~TServeurEssai();
  TServeurEssai(const TServeurEssai&) = delete;
  TServeurEssai& operator=(const TServeurEssai&) = delete;

  // The server program (TESSARON_PROGRAMME_SERVEUR); empty when unset.
  static std::string Programme();

  const std::string& Racine() const { return FRacine; }
  // The service identifier of the instance (in the data root of
  // TESSARON_HOME), and of the list's entry whose program is gone.
  static UString Ident();
  static UString IdentDisparu() { return u"Tessaron240DEADBEEFService"; }
  // The instance's administration pipe.
  static UString Tube();
  // The list file of administrable servers.
  std::string FichierListe() const;

  // Through the service manager, on a thread of its own while the main loop
  // runs, then until the state is reached (Attendre's delay): true when the
  // instance reached it.
  bool Demarrer();
  bool Arreter();
  // The manager's state of the instance (0 when not installed).
  static uint32_t Etat();
  // The process of the running server, as its supervisor recorded it; 0
  // when none runs.
  int PidServeur() const;
  // Its supervisor's process; 0 when none runs.
  int PidSuperviseur() const;

  // Gives the running server's supervisor a password (over its
  // administration pipe, while it has none).
  static void DefinirMotDePasseSuperviseur(const UString& AMotDePasse);

  // Runs the main loop until ACondition holds or ADelai (real time) runs
  // out, looking at it at least every 50 ms; returns ACondition().
  static bool Attendre(const std::function<bool()>& ACondition,
                       std::chrono::milliseconds ADelai = std::chrono::seconds(90));

  // The files under the root (names relative to it) that hold one of
  // AFormes' byte strings.
  std::vector<std::string> FichiersContenant(const std::vector<std::string>& AFormes) const;
  // A text's UTF-8 and UTF-16LE forms.
  static std::vector<std::string> Formes(const UString& ATexte);

 private:
  void Installer();
  // Kills what the manager started under the root, removes it, restores
  // TESSARON_HOME.
  void Nettoyer();
  // Waits up to AIterations tenths of a second for the end: the exit
  // status, -1 when killed; -2 when it has not ended.
  int Attendre(int AIterations);
  std::string FRacine;
  std::string FAncienneRacine;
  bool FAvaitRacine = false;
};

// The server started the README's way, outside the service manager:
// scripts/run.sh (ASources: the source tree) with TESSARON_SANS_CONSTRUCTION
// on the program of TESSARON_PROGRAMME_SERVEUR, instance "Local", in a data
// root of its own (TESSARON_HOME for this process while it lives), on
// loopback with ports of the system's choosing. Run by root, the script runs
// as "nobody" (setpriv), the data root being theirs: a server of another
// user than the console's. The destructor stops it (SIGTERM) and removes the
// root. Raises std::runtime_error when it does not answer on its
// administration pipe within a minute and a half.
class TServeurScriptEssai {
 public:
  explicit TServeurScriptEssai(const std::string& ASources);
  ~TServeurScriptEssai();
  TServeurScriptEssai(const TServeurScriptEssai&) = delete;
  TServeurScriptEssai& operator=(const TServeurScriptEssai&) = delete;

  const std::string& Racine() const { return FRacine; }
  // The user the server runs as.
  unsigned Utilisateur() const { return FUtilisateur; }
  // The script's output (the server's).
  std::string Sortie() const;
  // The service identifier the server recorded in the list; empty before.
  static UString Ident();
  // Sends SIGTERM and waits for the end; the exit status, -1 when killed.
  int Arreter();
  // Waits up to a minute for the server to end by itself (stopped from a
  // console); its exit status, -1 when it was killed or has not ended.
  int AttendreFin();

 private:
  // Stops the server, removes the root, restores TESSARON_HOME.
  void Nettoyer();
  // Waits up to AIterations tenths of a second for the end: the exit
  // status, -1 when killed; -2 when it has not ended.
  int Attendre(int AIterations);
  std::string FRacine;
  std::string FAncienneRacine;
  bool FAvaitRacine = false;
  unsigned FUtilisateur = 0;
  int FPid = 0;
};

}  // namespace tessaron::essai
