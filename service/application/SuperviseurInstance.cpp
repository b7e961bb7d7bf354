// The detached supervisor: what runs after fork uses async-signal-safe
// system calls only.
#include "service/application/SuperviseurInstance.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <signal.h>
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
  // The end of the server's standard error in its last run.
  std::string CheminSortie, CheminSortieTemporaire;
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

void EcrireFichierBrut(const char* ATemporaire, const char* AChemin, const char* ATexte,
                       size_t ATaille) {
  const int fd = ::open(ATemporaire, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const bool LOk = ::write(fd, ATexte, ATaille) == static_cast<ssize_t>(ATaille);
  ::close(fd);
  if (LOk) ::rename(ATemporaire, AChemin);
}

// "48 1 1 <win32> <specific> 0 0": 0x30, stopped, stop accepted, the codes.
void EcrireStatutArreteBrut(const TypeLancement& L, uint32_t AWin32 = 1067,
                            uint32_t ASpecifique = 0) {
  char b[64] = "48 1 1 ";
  size_t n = 7;
  for (uint32_t v : {AWin32, ASpecifique}) {
    char r[12];
    int k = 0;
    do {
      r[k++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0);
    while (k > 0) b[n++] = r[--k];
    b[n++] = ' ';
  }
  for (char c : {'0', ' ', '0', '\n'}) b[n++] = c;
  EcrireFichierBrut(L.CheminStatutTemporaire.c_str(), L.CheminStatut.c_str(), b, n);
}

// "48 2 1 0 0 0 30000": starting, before each run of the server.
void EcrireStatutDemarrageBrut(const TypeLancement& L) {
  static const char KLigne[] = "48 2 1 0 0 0 30000\n";
  EcrireFichierBrut(L.CheminStatutTemporaire.c_str(), L.CheminStatut.c_str(), KLigne,
                    sizeof KLigne - 1);
}

// The last bytes the server wrote, in a fixed buffer (no allocation after fork).
struct TypeFinSortie {
  static constexpr size_t KTaille = 4096;
  char Octets[KTaille];
  size_t Debut = 0, Taille = 0;
  void Ajouter(const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      Octets[(Debut + Taille) % KTaille] = p[i];
      if (Taille < KTaille)
        ++Taille;
      else
        Debut = (Debut + 1) % KTaille;
    }
  }
};

void EcrireSortieBrut(const TypeLancement& L, const TypeFinSortie& s) {
  static char LLineaire[TypeFinSortie::KTaille];
  for (size_t i = 0; i < s.Taille; ++i)
    LLineaire[i] = s.Octets[(s.Debut + i) % TypeFinSortie::KTaille];
  EcrireFichierBrut(L.CheminSortieTemporaire.c_str(), L.CheminSortie.c_str(), LLineaire, s.Taille);
}

void EcrireMessageBrut(int fd, const char* AMessage) {
  size_t n = 0;
  while (AMessage[n] != '\0') ++n;
  if (::write(fd, AMessage, n) < 0) return;
}

// The state, Win32 and specific codes of the last report ("type state
// controls win32 specific ..."); false when the status cannot be read.
bool LireEtatStatutBrut(const TypeLancement& L, long& AEtat, long& AWin32, long& ASpecifique) {
  char b[64];
  const int fd = ::open(L.CheminStatut.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t n = ::read(fd, b, sizeof b - 1);
  ::close(fd);
  if (n <= 0) return false;
  b[n] = '\0';
  // "type state controls win32 ...": the second and fourth numbers.
  const char* p = b;
  long v[5] = {-1, -1, -1, -1, -1};
  for (long& x : v) {
    while (*p == ' ') ++p;
    if (*p < '0' || *p > '9') return false;
    x = 0;
    while (*p >= '0' && *p <= '9' && x < 100000000) x = x * 10 + (*p++ - '0');
  }
  AEtat = v[1];
  AWin32 = v[3];
  ASpecifique = v[4];
  return true;
}

// True when the server itself reported that it stopped (state 1 with no
// Win32 exit code): a stop of its own, which the failure actions leave alone.
bool ServeurArretePropre(const TypeLancement& L) {
  long LEtat = 0, LWin32 = 0, LSpecifique = 0;
  return LireEtatStatutBrut(L, LEtat, LWin32, LSpecifique) && LEtat == SERVICE_STOPPED &&
         LWin32 == 0;
}

// True when the last report is a stop with no code at all.
bool ServeurArreteSansCode(const TypeLancement& L) {
  long LEtat = 0, LWin32 = 0, LSpecifique = 0;
  return LireEtatStatutBrut(L, LEtat, LWin32, LSpecifique) && LEtat == SERVICE_STOPPED &&
         LWin32 == 0 && LSpecifique == 0;
}

// True while the last report is still "starting": the server never said it runs.
bool ServeurJamaisDemarre(const TypeLancement& L) {
  long LEtat = 0, LWin32 = 0, LSpecifique = 0;
  return LireEtatStatutBrut(L, LEtat, LWin32, LSpecifique) && LEtat == SERVICE_START_PENDING;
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
  ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, static_cast<unsigned long>(CAP_NET_BIND_SERVICE),
          0L, 0L);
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
  struct sigaction LAction {};
  LAction.sa_handler = SurSignalArretSuperviseur;
  sigemptyset(&LAction.sa_mask);
  ::sigaction(SIGTERM, &LAction, nullptr);
  ::sigaction(SIGINT, &LAction, nullptr);
  EcrirePidBrut(L.CheminPidTemporaire.c_str(), L.CheminPid.c_str(), ::getpid());

  size_t LEchecs = 0;
  struct timespec LDernierEchec {};
  static TypeFinSortie LSortie;
  for (bool LPremier = true;; LPremier = false) {
    if (!LPremier) EcrireStatutDemarrageBrut(L);
    // The server's standard error goes to a pipe whose end is kept: a start
    // that fails shows what the server said.
    int LTube[2] = {-1, -1};
    if (::pipe2(LTube, O_CLOEXEC) != 0) LTube[0] = LTube[1] = -1;
    const pid_t LServeur = ::fork();
    if (LServeur == 0) {
      struct sigaction LDefaut {};
      LDefaut.sa_handler = SIG_DFL;
      ::sigaction(SIGTERM, &LDefaut, nullptr);
      ::sigaction(SIGINT, &LDefaut, nullptr);
      if (LTube[1] >= 0) {
        ::dup2(LTube[1], 2);
      }
      GarderLiaisonPortsPrivilegies(true);
      if (L.ChangerIdentite && (::setgroups(0, nullptr) != 0 || ::setgid(L.Groupe) != 0 ||
                                ::setuid(L.Utilisateur) != 0)) {
        EcrireMessageBrut(2, "Impossible de prendre l'identité du compte du service\n");
        ::_exit(126);
      }
      GarderLiaisonPortsPrivilegies(false);
      ::execve(L.Argv[0], L.Argv.data(), L.Envp.data());
      EcrireMessageBrut(
          2, errno == EACCES ? "Impossible de lancer le programme du serveur : permission refusée\n"
                             : "Impossible de lancer le programme du serveur : introuvable\n");
      ::_exit(127);
    }
    if (LTube[1] >= 0) ::close(LTube[1]);
    if (LServeur < 0) {
      if (LTube[0] >= 0) ::close(LTube[0]);
      break;
    }
    GServeurSupervise = LServeur;
    EcrirePidBrut(L.CheminServeurTemporaire.c_str(), L.CheminServeur.c_str(), LServeur);
    if (GArretSuperviseurDemande) ::kill(LServeur, SIGTERM);
    LSortie.Debut = LSortie.Taille = 0;
    if (LTube[0] >= 0) {
      char LTampon[512];
      for (;;) {
        const ssize_t n = ::read(LTube[0], LTampon, sizeof LTampon);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        LSortie.Ajouter(LTampon, static_cast<size_t>(n));
      }
      ::close(LTube[0]);
    }
    int LStatut = 0;
    while (::waitpid(LServeur, &LStatut, 0) < 0 && errno == EINTR) {
    }
    GServeurSupervise = 0;
    ::unlink(L.CheminServeur.c_str());
    EcrireSortieBrut(L, LSortie);
    if (GArretSuperviseurDemande) {
      // A stop that was asked for: stopped, whatever the server reported.
      if (!ServeurArretePropre(L)) EcrireStatutArreteBrut(L, 0, 0);
      break;
    }
    const bool LSortieZero = WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0;
    // A server that reported a plain stop and then exited with a failure
    // status failed: its exit status becomes the code (no failure action,
    // it stopped itself).
    if (!LSortieZero && WIFEXITED(LStatut) && ServeurArreteSansCode(L)) {
      EcrireStatutArreteBrut(L, KErreurSpecifiqueService,
                             static_cast<uint32_t>(WEXITSTATUS(LStatut)));
      break;
    }
    if (LSortieZero || ServeurArretePropre(L)) break;
    // A server that ends before it reported running failed to start: no
    // failure action, its exit status kept as the service's specific code.
    if (ServeurJamaisDemarre(L)) {
      if (WIFEXITED(LStatut))
        EcrireStatutArreteBrut(L, KErreurSpecifiqueService,
                               static_cast<uint32_t>(WEXITSTATUS(LStatut)));
      else
        EcrireStatutArreteBrut(L);
      break;
    }
    // A crash: the failure actions, in turn; the count restarts after the
    // reset period without a failure.
    struct timespec LMaintenant {};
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
    struct timespec LAttente {
      static_cast<time_t>(LDelai / 1000), static_cast<long>(LDelai % 1000) * 1000000L
    };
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
  L.CheminSortie = LExecution + "/sortie";
  L.CheminSortieTemporaire = LExecution + "/sortie.sup";
  for (char** e = environ; e != nullptr && *e != nullptr; ++e)
    if (std::strncmp(*e, "TESSARON_STATUT_SERVICE=", 24) != 0 &&
        std::strncmp(*e, "NOTIFY_SOCKET=", 14) != 0)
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
