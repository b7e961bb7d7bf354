// The systemctl driver.
#include "service/application/PiloteSystemctl.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/Horloge.h"
#include "service/application/InstancesService.h"
#include "service/application/RessourcesServiceNT.h"
#include "service/application/ServiceNTCorva.h"
#include "service/application/UniteSystemd.h"

extern char** environ;

namespace tessaron {

namespace {

constexpr size_t KSortieSystemctlMax = 1024 * 1024;

std::mutex GVerrouExecuteur;
TExecuteurSystemctl GExecuteurSystemctl;

bool EstEtatEnAttenteSystemd(uint32_t e) {
  return e == SERVICE_START_PENDING || e == SERVICE_STOP_PENDING || e == SERVICE_CONTINUE_PENDING ||
         e == SERVICE_PAUSE_PENDING;
}

int ExecuterSystemctlParDefaut(const std::vector<std::string>& AArguments, std::string& ASortie) {
  ASortie.clear();
  if (AArguments.empty()) return -1;
  // Only systemd's two programs, from the system's folders.
  if (AArguments[0] != "systemctl" && AArguments[0] != "journalctl") return -1;
  std::string LProgramme;
  for (const char* d : {"/usr/bin/", "/bin/"})
    if (SystemeFichiers().Acceder(d + AArguments[0], X_OK) == 0) {
      LProgramme = d + AArguments[0];
      break;
    }
  if (LProgramme.empty()) return -1;
  int LTube[2];
  if (::pipe2(LTube, O_CLOEXEC) != 0) return -1;
  std::vector<char*> LArgv;
  for (const std::string& a : AArguments) LArgv.push_back(const_cast<char*>(a.c_str()));
  LArgv.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_addopen(&LActions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&LActions, LTube[1], 1);
  posix_spawn_file_actions_addopen(&LActions, 2, "/dev/null", O_WRONLY, 0);
  pid_t LPid = 0;
  const int e = ::posix_spawn(&LPid, LProgramme.c_str(), &LActions, nullptr, LArgv.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  ::close(LTube[1]);
  if (e != 0) {
    ::close(LTube[0]);
    return -1;
  }
  char LTampon[4096];
  for (;;) {
    const ssize_t n = ::read(LTube[0], LTampon, sizeof LTampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // What goes beyond the bound is read and dropped, so the child never blocks.
    if (ASortie.size() < KSortieSystemctlMax) ASortie.append(LTampon, static_cast<size_t>(n));
  }
  ::close(LTube[0]);
  int LStatut = 0;
  while (::waitpid(LPid, &LStatut, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : -1;
}

}  // namespace

TExecuteurSystemctl RemplacerExecuteurSystemctl(TExecuteurSystemctl AExecuteur) {
  std::lock_guard LVerrou(GVerrouExecuteur);
  std::swap(GExecuteurSystemctl, AExecuteur);
  return AExecuteur;
}

int ExecuterSystemctl(const std::vector<std::string>& AArguments, std::string& ASortie) {
  TExecuteurSystemctl LExecuteur;
  {
    std::lock_guard LVerrou(GVerrouExecuteur);
    LExecuteur = GExecuteurSystemctl;
  }
  return LExecuteur ? LExecuteur(AArguments, ASortie)
                    : ExecuterSystemctlParDefaut(AArguments, ASortie);
}

bool CommandeSystemctlInstance(std::string_view AVerbe, UStringView AIdent) {
  std::vector<std::string> LArguments{"systemctl", std::string(AVerbe)};
  if (!AIdent.empty()) LArguments.push_back(NomUniteSystemd(AIdent));
  std::string LSortie;
  const int LCode = ExecuterSystemctl(LArguments, LSortie);
  if (LCode == 0) return true;
  JournaliserRejetInstance(
      Format(RS_CommandeSystemctlEchouee, {DepuisUtf8(AVerbe), UString(AIdent), LCode}));
  return false;
}

std::string SortieJournalSystemd(UStringView AIdent) {
  std::string LSortie;
  if (ExecuterSystemctl({"journalctl", "--unit=" + NomUniteSystemd(AIdent), "--lines=20",
                         "--output=cat", "--no-pager", "--quiet"},
                        LSortie) != 0)
    return {};
  return LSortie;
}

bool LireEtatUniteSystemd(UStringView AIdent, uint32_t& AEtat, uint32_t& ACode) {
  AEtat = 0;
  ACode = 0;
  std::string LSortie;
  if (ExecuterSystemctl({"systemctl", "show", "-p", "ActiveState", "-p", "ExecMainStatus",
                         NomUniteSystemd(AIdent)},
                        LSortie) != 0)
    return false;
  std::string_view LReste(LSortie);
  while (!LReste.empty()) {
    const size_t LFin = std::min(LReste.find('\n'), LReste.size());
    const std::string_view LLigne = LReste.substr(0, LFin);
    LReste.remove_prefix(std::min(LFin + 1, LReste.size()));
    if (LLigne.starts_with("ExecMainStatus=")) {
      uint32_t n = 0;
      if (LireNombreEnregistrement(LLigne.substr(15), n)) ACode = n;
    } else if (LLigne.starts_with("ActiveState=")) {
      const std::string_view v = LLigne.substr(12);
      if (v == "active" || v == "reloading")
        AEtat = SERVICE_RUNNING;
      else if (v == "activating")
        AEtat = SERVICE_START_PENDING;
      else if (v == "deactivating")
        AEtat = SERVICE_STOP_PENDING;
      else if (v == "inactive" || v == "failed")
        AEtat = SERVICE_STOPPED;
    }
  }
  return AEtat != 0;
}

bool RetirerUniteSystemd(UStringView AIdent, const std::string& AChemin) {
  CommandeSystemctlInstance("disable", AIdent);
  if (SystemeFichiers().Supprimer(AChemin) != 0 && errno != ENOENT) return false;
  CommandeSystemctlInstance("daemon-reload", u"");
  return true;
}

uint32_t AttendreEtatSystemd(UStringView AIdent, uint32_t& ACode) {
  using namespace std::chrono;
  const TInstant LFin = HorlogeReelle().Maintenant() + milliseconds(KAttenteDemarrageMs);
  for (;;) {
    uint32_t LEtat = 0;
    if (!LireEtatUniteSystemd(AIdent, LEtat, ACode)) return 0;
    if (!EstEtatEnAttenteSystemd(LEtat) || HorlogeReelle().Maintenant() > LFin) return LEtat;
    std::this_thread::sleep_for(milliseconds(50));
  }
}

}  // namespace tessaron
