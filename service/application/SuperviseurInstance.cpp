// The detached supervisor: what runs after fork uses async-signal-safe
// system calls only.
#include "service/application/SuperviseurInstance.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "foundation/noyau/SystemeFichiers.h"
#include "service/application/ServiceNTCorva.h"

extern char** environ;

namespace tessaron {

namespace {

// --- the supervisor (runs after fork: system calls only, nothing allocated) ---

volatile sig_atomic_t GArretSuperviseurDemande = 0;
volatile pid_t GServeurSupervise = 0;

void SurSignalArretSuperviseur(int) {
  GArretSuperviseurDemande = 1;
  if (GServeurSupervise > 0) ::kill(GServeurSupervise, SIGTERM);
}

struct TypeLancement {
  std::vector<std::string> Arguments;
  std::vector<char*> Argv;
  std::vector<std::string> Environnement;
  std::vector<char*> Envp;
  std::string CheminPid, CheminPidTemporaire, CheminServeur, CheminServeurTemporaire;
  std::string CheminStatut, CheminStatutTemporaire;
  std::vector<uint32_t> Delais;
  uint32_t RemiseAZeroS = 0;
  bool ChangerIdentite = false;
  uid_t Utilisateur = 0;
  gid_t Groupe = 0;
};

void EcrirePidBrut(const char* ATemporaire, const char* AChemin, long APid) {
  char b[24];
  int n = 0;
  char r[24];
  do {
    r[n++] = static_cast<char>('0' + APid % 10);
    APid /= 10;
  } while (APid > 0 && n < 20);
  for (int i = 0; i < n; ++i) b[i] = r[n - 1 - i];
  b[n++] = '\n';
  const int fd = ::open(ATemporaire, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const bool LOk = ::write(fd, b, static_cast<size_t>(n)) == n;
  ::close(fd);
  if (LOk) ::rename(ATemporaire, AChemin);
}

void EcrireStatutArreteBrut(const TypeLancement& L) {
  // 0x30, stopped, stop accepted, "the process ended unexpectedly" (1067).
  static const char KLigne[] = "48 1 1 1067 0 0 0\n";
  const int fd = ::open(L.CheminStatutTemporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const bool LOk = ::write(fd, KLigne, sizeof KLigne - 1) == static_cast<ssize_t>(sizeof KLigne - 1);
  ::close(fd);
  if (LOk) ::rename(L.CheminStatutTemporaire.c_str(), L.CheminStatut.c_str());
}

// True when the server itself reported that it stopped (state 1 with no
// Win32 exit code): a stop of its own, which the failure actions leave alone.
bool ServeurArretePropre(const TypeLancement& L) {
  char b[64];
  const int fd = ::open(L.CheminStatut.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t n = ::read(fd, b, sizeof b - 1);
  ::close(fd);
  if (n <= 0) return false;
  b[n] = '\0';
  // "type state controls win32 ...": the second and fourth numbers.
  const char* p = b;
  long v[4] = {-1, -1, -1, -1};
  for (long& x : v) {
    while (*p == ' ') ++p;
    if (*p < '0' || *p > '9') return false;
    x = 0;
    while (*p >= '0' && *p <= '9' && x < 100000000) x = x * 10 + (*p++ - '0');
  }
  return v[1] == SERVICE_STOPPED && v[3] == 0;
}

// In the forked child, before the exec: CAP_NET_BIND_SERVICE made ambient,
// so that the server (its browser console on port 80) may bind a port below
// 1024 under the service account. Kept across the change of identity
// (PR_SET_KEEPCAPS, then permitted and inheritable set again); a process
// without the capability simply does not get it. System calls only: the
// child of a threaded process.
void GarderLiaisonPortsPrivilegies(bool AAvantChangement) {
  if (AAvantChangement) {
    ::prctl(PR_SET_KEEPCAPS, 1L, 0L, 0L, 0L);
    return;
  }
  __user_cap_header_struct LEntete{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct LDonnees[2]{};
  if (::syscall(SYS_capget, &LEntete, LDonnees) != 0) return;
  const uint32_t LBit = 1u << CAP_NET_BIND_SERVICE;
  if ((LDonnees[0].permitted & LBit) == 0) return;
  LDonnees[0].effective |= LBit;
  LDonnees[0].inheritable |= LBit;
  if (::syscall(SYS_capset, &LEntete, LDonnees) != 0) return;
  ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, static_cast<unsigned long>(CAP_NET_BIND_SERVICE), 0L, 0L);
}

[[noreturn]] void Superviser(const TypeLancement& L) {
  ::syscall(SYS_close_range, 3u, ~0u, 0u);
  const int LNul = ::open("/dev/null", O_RDWR);
  if (LNul >= 0) {
    ::dup2(LNul, 0);
    ::dup2(LNul, 1);
    ::dup2(LNul, 2);
    if (LNul > 2) ::close(LNul);
  }
  sigset_t LMasque;
  sigemptyset(&LMasque);
  ::sigprocmask(SIG_SETMASK, &LMasque, nullptr);
  struct sigaction LAction{};
  LAction.sa_handler = SurSignalArretSuperviseur;
  sigemptyset(&LAction.sa_mask);
  ::sigaction(SIGTERM, &LAction, nullptr);
  ::sigaction(SIGINT, &LAction, nullptr);
  EcrirePidBrut(L.CheminPidTemporaire.c_str(), L.CheminPid.c_str(), ::getpid());

  size_t LEchecs = 0;
  struct timespec LDernierEchec{};
  for (;;) {
    const pid_t LServeur = ::fork();
    if (LServeur == 0) {
      struct sigaction LDefaut{};
      LDefaut.sa_handler = SIG_DFL;
      ::sigaction(SIGTERM, &LDefaut, nullptr);
      ::sigaction(SIGINT, &LDefaut, nullptr);
      GarderLiaisonPortsPrivilegies(true);
      if (L.ChangerIdentite &&
          (::setgroups(0, nullptr) != 0 || ::setgid(L.Groupe) != 0 || ::setuid(L.Utilisateur) != 0))
        ::_exit(126);
      GarderLiaisonPortsPrivilegies(false);
      ::execve(L.Argv[0], L.Argv.data(), L.Envp.data());
      ::_exit(127);
    }
    if (LServeur < 0) break;
    GServeurSupervise = LServeur;
    EcrirePidBrut(L.CheminServeurTemporaire.c_str(), L.CheminServeur.c_str(), LServeur);
    if (GArretSuperviseurDemande) ::kill(LServeur, SIGTERM);
    int LStatut = 0;
    while (::waitpid(LServeur, &LStatut, 0) < 0 && errno == EINTR) {
    }
    GServeurSupervise = 0;
    ::unlink(L.CheminServeur.c_str());
    if (GArretSuperviseurDemande || (WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0) ||
        ServeurArretePropre(L))
      break;
    // A crash: the failure actions, in turn; the count restarts after the
    // reset period without a failure.
    struct timespec LMaintenant{};
    ::clock_gettime(CLOCK_MONOTONIC, &LMaintenant);
    if (LEchecs > 0 && L.RemiseAZeroS > 0 &&
        LMaintenant.tv_sec - LDernierEchec.tv_sec >= static_cast<time_t>(L.RemiseAZeroS))
      LEchecs = 0;
    LDernierEchec = LMaintenant;
    if (LEchecs >= L.Delais.size()) {
      EcrireStatutArreteBrut(L);
      break;
    }
    const uint32_t LDelai = L.Delais[LEchecs++];
    EcrireStatutArreteBrut(L);
    struct timespec LAttente{static_cast<time_t>(LDelai / 1000), static_cast<long>(LDelai % 1000) * 1000000L};
    while (::nanosleep(&LAttente, &LAttente) != 0 && errno == EINTR && !GArretSuperviseurDemande) {
    }
    if (GArretSuperviseurDemande) break;
  }
  ::unlink(L.CheminPid.c_str());
  ::_exit(0);
}

}  // namespace

bool DemarrerInstanceService(const std::string& LDossier, const TypeEnregistrementInstance& E) {
  TypeLancement L;
  for (const UString& a : E.Arguments) L.Arguments.push_back(VersUtf8(a));
  for (std::string& a : L.Arguments) L.Argv.push_back(a.data());
  L.Argv.push_back(nullptr);
  // The server reports into a folder of its own account (it renames its
  // status file there); the rest of the instance's folder stays the manager's.
  const std::string LExecution = LDossier + "/execution";
  L.CheminStatut = LExecution + "/statut";
  L.CheminStatutTemporaire = LExecution + "/statut.sup";
  for (char** e = environ; e != nullptr && *e != nullptr; ++e)
    if (std::strncmp(*e, "TESSARON_STATUT_SERVICE=", 24) != 0 && std::strncmp(*e, "NOTIFY_SOCKET=", 14) != 0)
      L.Environnement.emplace_back(*e);
  L.Environnement.push_back("TESSARON_STATUT_SERVICE=" + L.CheminStatut);
  for (std::string& e : L.Environnement) L.Envp.push_back(e.data());
  L.Envp.push_back(nullptr);
  L.CheminPid = LDossier + "/pid";
  L.CheminPidTemporaire = LDossier + "/pid.tmp";
  L.CheminServeur = LDossier + "/serveur";
  L.CheminServeurTemporaire = LDossier + "/serveur.tmp";
  for (const TypeActionEchec& a : E.ActionsEchec) L.Delais.push_back(a.DelaiMs);
  L.RemiseAZeroS = E.RemiseAZeroEchecsS;

  // The server runs as its account; root only when the record names it.
  const std::string LCompte = VersUtf8(E.Compte);
  const passwd* LPw = LCompte.empty() ? nullptr : ::getpwnam(LCompte.c_str());
  if (LPw == nullptr) {
    errno = ENOENT;
    return false;
  }
  if (LPw->pw_uid != ::geteuid()) {
    if (::geteuid() != 0) {
      errno = EPERM;
      return false;
    }
    L.ChangerIdentite = true;
    L.Utilisateur = LPw->pw_uid;
    L.Groupe = LPw->pw_gid;
  }

  ISystemeFichiers& LFs = SystemeFichiers();
  if (LFs.CreerDossier(LExecution, 0755) != 0 && errno != EEXIST) return false;
  if (L.ChangerIdentite) {
    const int d = LFs.Ouvrir(LExecution, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool LOk = d >= 0 && LFs.ChangerProprietaireOuvert(d, L.Utilisateur, L.Groupe) == 0;
    if (d >= 0) LFs.Fermer(d);
    if (!LOk) return false;
  }
  TypeStatutServiceNT LDebut;
  LDebut.TypeService = 0x30;
  LDebut.EtatCourant = SERVICE_START_PENDING;
  LDebut.ControlesAcceptes = SERVICE_ACCEPT_STOP;
  LDebut.IndicationAttente = KAttenteDemarrageMs;
  if (!EcrireFichierInstance(L.CheminStatut, EcrireLigneStatut(LDebut))) return false;

  const pid_t LIntermediaire = ::fork();
  if (LIntermediaire < 0) return false;
  if (LIntermediaire == 0) {
    ::setsid();
    const pid_t LSuperviseur = ::fork();
    if (LSuperviseur == 0) Superviser(L);
    ::_exit(LSuperviseur < 0 ? 1 : 0);
  }
  int LStatut = 0;
  while (::waitpid(LIntermediaire, &LStatut, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(LStatut) || WEXITSTATUS(LStatut) != 0) return false;
  // The supervisor writes its pid file at once; wait for it to appear.
  for (int i = 0; i < 200 && LirePidInstance(L.CheminPid) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return true;
}

}  // namespace tessaron
