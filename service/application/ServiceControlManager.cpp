// The service manager: instance records, their validation and their text,
// the systemd unit text, and the control of the instances (install, list,
// start through a detached supervisor, stop, query, delete), and the same
// driven through systemctl where systemd runs.
#include "service/application/ServiceControlManager.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/Horloge.h"
#include "foundation/systeme/MagasinCles.h"
#include "service/application/Administrateurs.h"
#include "service/application/RessourcesServiceNT.h"
#include "service/application/ServiceNTCorva.h"

extern char** environ;

namespace tessaron {

namespace {

constexpr std::u16string_view KPrefixeTitreCorva = u"Corva - ";
constexpr size_t KTailleMaxEnregistrement = 64 * 1024;
constexpr size_t KArgumentsMax = 256;
constexpr size_t KActionsEchecMax = 8;
constexpr uint32_t KDelaiActionMaxMs = 24u * 3600u * 1000u;
constexpr uint32_t KAttenteDemarrageMs = 30000;

std::mutex GVerrouDossierInstances;
std::string GDossierInstances;
TExecuteurSystemctl GExecuteurSystemctl;
TTestSystemd GTestSystemd;

constexpr char16_t KCleServicesSystemd[] = u"Software\\Tessaron\\Services";
constexpr char16_t KValeurDossierUnitesSystemd[] = u"DossierUnitesSystemd";
constexpr char KDossierUnitesSystemdParDefaut[] = "/etc/systemd/system";
constexpr size_t KSortieSystemctlMax = 1024 * 1024;

// --- names and fields ---

bool EstHexaNomInstance(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool EstGuidTexte(UStringView n) {
  if (n.size() == 38) {
    if (n.front() != u'{' || n.back() != u'}') return false;
    n = n.substr(1, 36);
  }
  if (n.size() != 36) return false;
  for (size_t i = 0; i < n.size(); ++i) {
    const bool LTiret = i == 8 || i == 13 || i == 18 || i == 23;
    if (LTiret ? n[i] != u'-' : !EstHexaNomInstance(n[i])) return false;
  }
  return true;
}

bool SansCaractereControleInstance(UStringView t) {
  return std::none_of(t.begin(), t.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
}

// A POSIX account name: [a-z_][a-z0-9_-]*, 32 at most.
bool NomCompteValide(UStringView n) {
  if (n.empty() || n.size() > 32) return false;
  for (size_t i = 0; i < n.size(); ++i) {
    const char16_t c = n[i];
    const bool LOk = (c >= u'a' && c <= u'z') || c == u'_' ||
                     (i > 0 && ((c >= u'0' && c <= u'9') || c == u'-'));
    if (!LOk) return false;
  }
  return true;
}

// --- record text ---

void AjouterEchappe(std::string& r, std::string_view v) {
  for (char c : v) {
    if (c == '\\') r += "\\\\";
    else if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else r += c;
  }
}

bool Desechapper(std::string_view v, std::string& r) {
  r.clear();
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\') {
      r += v[i];
      continue;
    }
    if (++i == v.size()) return false;
    switch (v[i]) {
      case '\\': r += '\\'; break;
      case 'n': r += '\n'; break;
      case 'r': r += '\r'; break;
      default: return false;
    }
  }
  return true;
}

bool LireNombreEnregistrement(std::string_view v, uint32_t& n) {
  if (v.empty() || v.size() > 10 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return std::from_chars(v.data(), v.data() + v.size(), n).ec == std::errc{};
}

UString ErreurChamp(const char* AQuoi, std::string_view ACle) {
  return DepuisUtf8(std::string(AQuoi) + " « " + std::string(ACle) + " »");
}

// --- files ---

std::string CheminInstance(UStringView AIdent) {
  return TServiceControlManager::DossierInstances() + "/" + VersUtf8(AIdent);
}

bool LireFichierInstance(const std::string& AChemin, std::string& ATexte, size_t AMax, bool AVerrouPartage) {
  ISystemeFichiers& LFs = SystemeFichiers();
  const int fd = LFs.Ouvrir(AChemin, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  if (AVerrouPartage) LFs.VerrouFichier(fd, LOCK_SH);
  ATexte.clear();
  char LTampon[4096];
  bool LOk = true;
  for (;;) {
    const ssize_t n = LFs.Lire(fd, LTampon, sizeof LTampon);
    if (n < 0) {
      if (errno == EINTR) continue;
      LOk = false;
      break;
    }
    if (n == 0) break;
    ATexte.append(LTampon, static_cast<size_t>(n));
    if (ATexte.size() > AMax) {
      LOk = false;
      break;
    }
  }
  LFs.Fermer(fd);
  return LOk;
}

bool EcrireFichierInstance(const std::string& AChemin, const std::string& ATexte) {
  ISystemeFichiers& LFs = SystemeFichiers();
  const std::string LTemporaire = AChemin + ".tmp";
  const int fd = LFs.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  bool LOk = true;
  for (size_t LFait = 0; LOk && LFait < ATexte.size();) {
    const ssize_t n = LFs.Ecrire(fd, ATexte.data() + LFait, ATexte.size() - LFait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) LOk = false;
    else LFait += static_cast<size_t>(n);
  }
  LOk = LOk && LFs.Synchroniser(fd) == 0;
  LOk = LFs.Fermer(fd) == 0 && LOk;
  const std::string LDossier = AChemin.substr(0, AChemin.rfind('/'));
  LOk = LOk && LFs.Renommer(LTemporaire, AChemin) == 0 && LFs.SynchroniserDossier(LDossier) == 0;
  if (!LOk) LFs.Supprimer(LTemporaire);
  return LOk;
}

bool CreerDossierInstances(const std::string& ADossier) {
  ISystemeFichiers& LFs = SystemeFichiers();
  std::string LChemin;
  size_t LDebut = 0;
  while (LDebut <= ADossier.size()) {
    size_t LFin = ADossier.find('/', LDebut);
    if (LFin == std::string::npos) LFin = ADossier.size();
    LChemin = ADossier.substr(0, LFin);
    if (!LChemin.empty() && LFs.CreerDossier(LChemin, 0755) != 0 && errno != EEXIST) return false;
    LDebut = LFin + 1;
  }
  struct stat e{};
  return LFs.EtatChemin(ADossier, &e) == 0 && S_ISDIR(e.st_mode);
}

// --- live state ---

// The pid in a pid file, 0 when there is none or it is not a number.
pid_t LirePidInstance(const std::string& AChemin) {
  std::string t;
  if (!LireFichierInstance(AChemin, t, 32, false)) return 0;
  while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
  uint32_t n = 0;
  if (!LireNombreEnregistrement(t, n) || n == 0 || n > static_cast<uint32_t>(INT32_MAX)) return 0;
  return static_cast<pid_t>(n);
}

// True when the process exists and is not a zombie.
bool ProcessusInstanceVivant(pid_t APid) {
  if (APid <= 0 || (::kill(APid, 0) != 0 && errno != EPERM)) return false;
  std::string LStat;
  if (!LireFichierInstance("/proc/" + std::to_string(APid) + "/stat", LStat, 4096, false)) return true;
  const size_t p = LStat.rfind(')');
  return p == std::string::npos || p + 2 >= LStat.size() || LStat[p + 2] != 'Z';
}

bool LireStatutInstance(UStringView AIdent, TypeStatutServiceNT& AStatut) {
  std::string t;
  return LireFichierInstance(CheminInstance(AIdent) + "/execution/statut", t, 256, false) &&
         LireLigneStatut(t, AStatut);
}

void JournaliserRejetInstance(const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
    LJournal->AjouterEvenement(u"TRACE", 2, AMessage);
}

bool AppelantAdministrateurServices() {
  if (EstMembreAdministrateurs()) return true;
  errno = EACCES;
  return false;
}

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

bool DemarrerInstanceService(UStringView AIdent, const TypeEnregistrementInstance& E) {
  TypeLancement L;
  const std::string LDossier = CheminInstance(AIdent);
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

bool EstEtatEnAttente(uint32_t e) {
  return e == SERVICE_START_PENDING || e == SERVICE_STOP_PENDING || e == SERVICE_CONTINUE_PENDING ||
         e == SERVICE_PAUSE_PENDING;
}

// Waits while the instance is in a pending state: the wait hint of the last
// report, counted from the last check point that grew.
// First, for one second at most, until the server answers the request (a
// pending state or the wanted one). Real time: the waits sleep.
uint32_t AttendreFinEtatEnAttente(UStringView AIdent, uint32_t AVoulu, TypeStatutServiceNT& ADernier) {
  using namespace std::chrono;
  IHorloge& h = HorlogeReelle();
  TInstant LDepart = h.Maintenant();
  for (;;) {
    const uint32_t LEtat = TServiceControlManager::EtatDuServiceNT(AIdent);
    if (LEtat == AVoulu || EstEtatEnAttente(LEtat) || h.Maintenant() - LDepart > milliseconds(1000))
      break;
    std::this_thread::sleep_for(milliseconds(20));
  }
  LDepart = h.Maintenant();
  uint32_t LPointControle = 0;
  for (;;) {
    const uint32_t LEtat = TServiceControlManager::EtatDuServiceNT(AIdent);
    TypeStatutServiceNT s;
    if (LireStatutInstance(AIdent, s)) ADernier = s;
    if (!EstEtatEnAttente(LEtat)) return LEtat;
    if (ADernier.PointControle > LPointControle) {
      LPointControle = ADernier.PointControle;
      LDepart = h.Maintenant();
    } else if (h.Maintenant() - LDepart >
               milliseconds(std::max<uint32_t>(ADernier.IndicationAttente, 1000))) {
      return LEtat;
    }
    std::this_thread::sleep_for(milliseconds(20));
  }
}

TypeInfosServiceNT InfosInstance(const TypeEnregistrementInstance& E) {
  TypeInfosServiceNT i;
  i.Ident = E.Ident;
  i.Titre = E.Titre;
  i.Description = E.Description;
  i.Executable = E.Arguments.empty() ? UString() : E.Arguments.front();
  i.ModeDemarrage = E.ModeDemarrage;
  i.Etat = TServiceControlManager::EtatDuServiceNT(E.Ident);
  return i;
}

// Every valid record, in the order of the folder names; the others in ARejets.
std::vector<TypeEnregistrementInstance> LireInstances(std::vector<UString>& ARejets) {
  std::vector<TypeEnregistrementInstance> r;
  ISystemeFichiers& LFs = SystemeFichiers();
  const int d = LFs.Ouvrir(TServiceControlManager::DossierInstances(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return r;
  std::vector<TEntreeDossier> LEntrees;
  LFs.ListerDossier(d, LEntrees);
  LFs.Fermer(d);
  std::vector<std::string> LNoms;
  for (const TEntreeDossier& e : LEntrees) LNoms.push_back(e.Nom);
  std::sort(LNoms.begin(), LNoms.end());
  for (const std::string& n : LNoms) {
    const UString LNom = DepuisUtf8(n);
    TypeEnregistrementInstance E;
    UString LErreur;
    if (VersUtf8(LNom) != n || !NomInstanceValide(LNom)) {
      LErreur = u"nom d'instance invalide";
    } else if (!TServiceControlManager::LireEnregistrement(LNom, E, LErreur)) {
    } else {
      r.push_back(std::move(E));
      continue;
    }
    UString LMessage = Format(RS_EnregistrementInstanceIllisible, {LNom, LErreur});
    JournaliserRejetInstance(LMessage);
    ARejets.push_back(std::move(LMessage));
  }
  return r;
}

// systemd quoting of one ExecStart argument: in double quotes, "\" and '"'
// escaped, "%" and "$" doubled (no specifier or variable expands).
void AjouterArgumentSystemd(std::string& r, std::string_view a) {
  r += '"';
  for (char c : a) {
    if (c == '\\' || c == '"') r += '\\';
    if (c == '%' || c == '$') r += c;
    r += c;
  }
  r += '"';
}

std::string SansSpecificateursSystemd(std::string_view t) {
  std::string r;
  for (char c : t) {
    if (c == '%') r += '%';
    r += c;
  }
  return r;
}

// --- systemd ---

int ExecuterSystemctlParDefaut(const std::vector<std::string>& AArguments, std::string& ASortie) {
  ASortie.clear();
  if (AArguments.empty()) return -1;
  const char* LProgramme = nullptr;
  for (const char* p : {"/usr/bin/systemctl", "/bin/systemctl"})
    if (SystemeFichiers().Acceder(p, X_OK) == 0) {
      LProgramme = p;
      break;
    }
  if (LProgramme == nullptr) return -1;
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
  const int e = ::posix_spawn(&LPid, LProgramme, &LActions, nullptr, LArgv.data(), environ);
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

int ExecuterSystemctl(const std::vector<std::string>& AArguments, std::string& ASortie) {
  TExecuteurSystemctl LExecuteur;
  {
    std::lock_guard LVerrou(GVerrouDossierInstances);
    LExecuteur = GExecuteurSystemctl;
  }
  return LExecuteur ? LExecuteur(AArguments, ASortie) : ExecuterSystemctlParDefaut(AArguments, ASortie);
}

// Runs "systemctl AVerbe <unit>" (or AVerbe alone without AIdent); a failure
// is journalled. True on exit status 0.
bool CommandeSystemctlInstance(std::string_view AVerbe, UStringView AIdent) {
  std::vector<std::string> LArguments{"systemctl", std::string(AVerbe)};
  if (!AIdent.empty()) LArguments.push_back(NomUniteSystemd(AIdent));
  std::string LSortie;
  const int LCode = ExecuterSystemctl(LArguments, LSortie);
  if (LCode == 0) return true;
  JournaliserRejetInstance(Format(RS_CommandeSystemctlEchouee, {DepuisUtf8(AVerbe), UString(AIdent), LCode}));
  return false;
}

// The unit's state as the platform's value, from "systemctl show": false when
// systemctl cannot answer. ACode: the main process's exit status.
bool LireEtatUniteSystemd(UStringView AIdent, uint32_t& AEtat, uint32_t& ACode) {
  AEtat = 0;
  ACode = 0;
  std::string LSortie;
  if (ExecuterSystemctl({"systemctl", "show", "-p", "ActiveState", "-p", "ExecMainStatus", NomUniteSystemd(AIdent)},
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
      if (v == "active" || v == "reloading") AEtat = SERVICE_RUNNING;
      else if (v == "activating") AEtat = SERVICE_START_PENDING;
      else if (v == "deactivating") AEtat = SERVICE_STOP_PENDING;
      else if (v == "inactive" || v == "failed") AEtat = SERVICE_STOPPED;
    }
  }
  return AEtat != 0;
}

std::string CheminUniteSystemd(UStringView AIdent) {
  return TServiceControlManager::DossierUnitesSystemd() + "/" + NomUniteSystemd(AIdent);
}

// Disables the unit and removes its file; false when the file stays.
bool RetirerUniteSystemd(UStringView AIdent) {
  CommandeSystemctlInstance("disable", AIdent);
  if (SystemeFichiers().Supprimer(CheminUniteSystemd(AIdent)) != 0 && errno != ENOENT) return false;
  CommandeSystemctlInstance("daemon-reload", u"");
  return true;
}

// systemctl start and stop wait for their job; what remains is a unit still
// activating or deactivating, waited for a bounded time (real time: the wait
// sleeps).
uint32_t AttendreEtatSystemd(UStringView AIdent, uint32_t& ACode) {
  using namespace std::chrono;
  const TInstant LFin = HorlogeReelle().Maintenant() + milliseconds(KAttenteDemarrageMs);
  for (;;) {
    uint32_t LEtat = 0;
    if (!LireEtatUniteSystemd(AIdent, LEtat, ACode)) return 0;
    if (!EstEtatEnAttente(LEtat) || HorlogeReelle().Maintenant() > LFin) return LEtat;
    std::this_thread::sleep_for(milliseconds(50));
  }
}

}  // namespace

// --- TypeInfosServiceNT ---

UString TypeInfosServiceNT::LibelleEtat() const {
  switch (Etat) {
    case SERVICE_STOPPED: return Charger(RS_EtatServiceArrete);
    case SERVICE_START_PENDING: return Charger(RS_EtatServiceDemarrageEnCours);
    case SERVICE_STOP_PENDING: return Charger(RS_EtatServiceArretEnCours);
    case SERVICE_RUNNING: return Charger(RS_EtatServiceDemarre);
    case SERVICE_CONTINUE_PENDING: return Charger(RS_EtatServiceRedemarrageEnCours);
    case SERVICE_PAUSE_PENDING: return Charger(RS_EtatServiceVaEtreSuspendu);
    case SERVICE_PAUSED: return Charger(RS_EtatServiceSuspendu);
    default: return {};
  }
}

UString TypeInfosServiceNT::LibelleModeDemarrage() const {
  switch (ModeDemarrage) {
    case 0:
    case 1:
    case SERVICE_AUTO_START: return Charger(RS_ModeDemarrageAutomatique);
    case SERVICE_DEMAND_START: return Charger(RS_ModeDemarrageManuel);
    case SERVICE_DISABLED: return Charger(RS_ModeDemarrageDesactive);
    default: return {};
  }
}

// --- names and records ---

bool NomInstanceValide(UStringView ANom) {
  if (EstGuidTexte(ANom)) return true;
  if (ANom.empty() || ANom.size() > 64) return false;
  return std::all_of(ANom.begin(), ANom.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' ||
           c == u'_' || c == u'-';
  });
}

std::string EcrireEnregistrementInstance(const TypeEnregistrementInstance& E) {
  std::string r;
  auto Ligne = [&r](std::string_view c, std::string_view v) {
    r += c;
    r += '=';
    AjouterEchappe(r, v);
    r += '\n';
  };
  Ligne("Ident", VersUtf8(E.Ident));
  Ligne("Titre", VersUtf8(E.Titre));
  Ligne("Description", VersUtf8(E.Description));
  for (const UString& a : E.Arguments) Ligne("Argument", VersUtf8(a));
  Ligne("ModeDemarrage", std::to_string(E.ModeDemarrage));
  Ligne("DemarrageDiffere", E.DemarrageDiffere ? "1" : "0");
  for (const TypeActionEchec& a : E.ActionsEchec) Ligne("ActionEchec", std::to_string(a.DelaiMs));
  Ligne("RemiseAZeroEchecs", std::to_string(E.RemiseAZeroEchecsS));
  for (const UString& d : E.Dependances) Ligne("Dependance", VersUtf8(d));
  Ligne("Groupe", VersUtf8(E.Groupe));
  Ligne("Compte", VersUtf8(E.Compte));
  return r;
}

bool LireEnregistrementInstance(std::string_view ATexte, TypeEnregistrementInstance& AEnregistrement,
                                UString& AErreur) {
  AErreur.clear();
  if (ATexte.size() > KTailleMaxEnregistrement) {
    AErreur = u"enregistrement trop long";
    return false;
  }
  if (ATexte.find('\0') != std::string_view::npos || VersUtf8(DepuisUtf8(ATexte)) != ATexte) {
    AErreur = u"texte UTF-8 invalide";
    return false;
  }
  TypeEnregistrementInstance E;
  static constexpr std::string_view KUniques[] = {"Ident",  "Titre",        "Description", "ModeDemarrage",
                                                  "DemarrageDiffere", "RemiseAZeroEchecs", "Groupe", "Compte"};
  bool LVus[std::size(KUniques)] = {};
  std::string LValeur;
  while (!ATexte.empty()) {
    const size_t LFin = ATexte.find('\n');
    if (LFin == std::string_view::npos) {
      AErreur = u"dernière ligne inachevée";
      return false;
    }
    const std::string_view LLigne = ATexte.substr(0, LFin);
    ATexte.remove_prefix(LFin + 1);
    const size_t LEgal = LLigne.find('=');
    if (LEgal == std::string_view::npos) {
      AErreur = ErreurChamp("ligne sans", "=");
      return false;
    }
    const std::string_view LCle = LLigne.substr(0, LEgal);
    if (!Desechapper(LLigne.substr(LEgal + 1), LValeur)) {
      AErreur = ErreurChamp("échappement invalide dans", LCle);
      return false;
    }
    const auto LUnique = std::find(std::begin(KUniques), std::end(KUniques), LCle);
    if (LUnique != std::end(KUniques)) {
      bool& LVu = LVus[LUnique - std::begin(KUniques)];
      if (LVu) {
        AErreur = ErreurChamp("champ répété", LCle);
        return false;
      }
      LVu = true;
    }
    uint32_t n = 0;
    const UString LTexte = DepuisUtf8(LValeur);
    if (LCle == "Ident") E.Ident = LTexte;
    else if (LCle == "Titre") E.Titre = LTexte;
    else if (LCle == "Description") E.Description = LTexte;
    else if (LCle == "Groupe") E.Groupe = LTexte;
    else if (LCle == "Compte") E.Compte = LTexte;
    else if (LCle == "Argument") E.Arguments.push_back(LTexte);
    else if (LCle == "Dependance") E.Dependances.push_back(LTexte);
    else if (LCle == "ModeDemarrage" && LireNombreEnregistrement(LValeur, n) && n <= SERVICE_DISABLED) E.ModeDemarrage = n;
    else if (LCle == "DemarrageDiffere" && (LValeur == "0" || LValeur == "1")) E.DemarrageDiffere = LValeur == "1";
    else if (LCle == "RemiseAZeroEchecs" && LireNombreEnregistrement(LValeur, n)) E.RemiseAZeroEchecsS = n;
    else if (LCle == "ActionEchec" && LireNombreEnregistrement(LValeur, n) && n <= KDelaiActionMaxMs) E.ActionsEchec.push_back({n});
    else {
      AErreur = ErreurChamp(LUnique != std::end(KUniques) || LCle == "ActionEchec" ? "valeur invalide de"
                                                                                    : "champ inconnu",
                            LCle);
      return false;
    }
  }
  for (size_t i = 0; i < std::size(KUniques); ++i)
    if (!LVus[i]) {
      AErreur = ErreurChamp("champ manquant", KUniques[i]);
      return false;
    }
  if (!NomInstanceValide(E.Ident)) {
    AErreur = u"nom d'instance invalide";
    return false;
  }
  const bool LArgumentsValides =
      E.Arguments.size() >= 2 && E.Arguments.size() <= KArgumentsMax && E.Arguments.front().size() > 1 &&
      E.Arguments.front()[0] == u'/' && E.Arguments.back() == u"-svc" &&
      std::all_of(E.Arguments.begin(), E.Arguments.end(),
                  [](const UString& a) { return !a.empty() && a.size() <= 4096 && SansCaractereControleInstance(a); });
  if (!LArgumentsValides) {
    AErreur = u"vecteur d'arguments invalide";
    return false;
  }
  if (!SansCaractereControleInstance(E.Titre) || !SansCaractereControleInstance(E.Groupe) ||
      E.ActionsEchec.size() > KActionsEchecMax ||
      !std::all_of(E.Dependances.begin(), E.Dependances.end(), [](const UString& d) { return NomInstanceValide(d); })) {
    AErreur = u"champ invalide";
    return false;
  }
  if (!E.Compte.empty() && !NomCompteValide(E.Compte)) {
    AErreur = ErreurChamp("valeur invalide de", "Compte");
    return false;
  }
  AEnregistrement = std::move(E);
  return true;
}

std::string NomUniteSystemd(UStringView AIdent) {
  static const char KHexa[] = "0123456789abcdef";
  std::string r = "tessaron-";
  for (unsigned char c : VersUtf8(AIdent)) {
    if (std::isalnum(c) || c == ':' || c == '_' || c == '.' || c == '-') {
      r += static_cast<char>(c);
    } else {
      r += "\\x";
      r += KHexa[c >> 4];
      r += KHexa[c & 15];
    }
  }
  return r + ".service";
}

std::string TexteUniteSystemd(const TypeEnregistrementInstance& E, bool ANotify) {
  std::string r = "[Unit]\nDescription=";
  r += SansSpecificateursSystemd(VersUtf8(E.Titre));
  r += "\n";
  if (!E.Dependances.empty()) {
    std::string LListe;
    for (const UString& d : E.Dependances) LListe += (LListe.empty() ? "" : " ") + NomUniteSystemd(d);
    r += "Requires=" + LListe + "\nAfter=" + LListe + "\n";
  }
  if (!E.ActionsEchec.empty()) {
    r += "StartLimitIntervalSec=" + std::to_string(E.RemiseAZeroEchecsS) + "\n";
    r += "StartLimitBurst=" + std::to_string(E.ActionsEchec.size()) + "\n";
  }
  r += "\n[Service]\nType=";
  r += ANotify ? "notify" : "simple";
  r += "\nExecStart=";
  for (size_t i = 0; i < E.Arguments.size(); ++i) {
    if (i > 0) r += ' ';
    AjouterArgumentSystemd(r, VersUtf8(E.Arguments[i]));
  }
  r += "\n";
  if (E.ActionsEchec.empty()) {
    r += "Restart=no\n";
  } else {
    r += "Restart=on-failure\nRestartSec=" + std::to_string(E.ActionsEchec.front().DelaiMs) + "ms\n";
  }
  if (!E.Compte.empty()) r += "User=" + VersUtf8(E.Compte) + "\n";
  // The browser console listens on port 80 by default.
  r += "AmbientCapabilities=CAP_NET_BIND_SERVICE\n";
  if (E.ModeDemarrage <= SERVICE_AUTO_START) r += "\n[Install]\nWantedBy=multi-user.target\n";
  return r;
}

UString CompteServiceParDefaut() {
  if (::getpwnam("tessaron") != nullptr) return u"tessaron";
  if (::geteuid() != 0)
    if (const passwd* p = ::getpwuid(::geteuid()); p != nullptr && NomCompteValide(DepuisUtf8(p->pw_name)))
      return DepuisUtf8(p->pw_name);
  return u"nobody";
}

// --- TServiceControlManager ---

std::string TServiceControlManager::DossierInstances() {
  {
    std::lock_guard LVerrou(GVerrouDossierInstances);
    if (!GDossierInstances.empty()) return GDossierInstances;
  }
  return VersUtf8(RepertoireRacineDonnees()) + "/services";
}

void TServiceControlManager::DefinirDossierInstances(std::string ADossier) {
  std::lock_guard LVerrou(GVerrouDossierInstances);
  GDossierInstances = std::move(ADossier);
}

bool TServiceControlManager::SystemdPresent() {
  TTestSystemd LTest;
  {
    std::lock_guard LVerrou(GVerrouDossierInstances);
    LTest = GTestSystemd;
  }
  if (LTest) return LTest();
  struct stat e{};
  return SystemeFichiers().EtatLien("/run/systemd/system", &e) == 0 && S_ISDIR(e.st_mode);
}

std::string TServiceControlManager::DossierUnitesSystemd() {
  try {
    TValeurRegistre LValeur;
    if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleServicesSystemd, KValeurDossierUnitesSystemd, LValeur) &&
        LValeur.Type == rdString && LValeur.Chaine.size() > 1 && LValeur.Chaine[0] == u'/' &&
        SansCaractereControleInstance(LValeur.Chaine))
      return VersUtf8(LValeur.Chaine);
  } catch (const Exception&) {
    // A key store that cannot be read keeps the default folder.
  }
  return KDossierUnitesSystemdParDefaut;
}

TExecuteurSystemctl TServiceControlManager::DefinirExecuteurSystemctl(TExecuteurSystemctl AExecuteur) {
  std::lock_guard LVerrou(GVerrouDossierInstances);
  std::swap(GExecuteurSystemctl, AExecuteur);
  return AExecuteur;
}

TTestSystemd TServiceControlManager::DefinirTestSystemd(TTestSystemd ATest) {
  std::lock_guard LVerrou(GVerrouDossierInstances);
  std::swap(GTestSystemd, ATest);
  return ATest;
}

bool TServiceControlManager::InstallerServiceNT(UStringView AIdentifiant, UStringView ATitre,
                                                UStringView ADescription, UStringView AExecutable,
                                                const std::vector<UString>& AParametresLigneDeCommande,
                                                UStringView AGroupe, const std::vector<UString>& ADependances) {
  TypeEnregistrementInstance E;
  E.Ident = UString(AIdentifiant);
  E.Titre = UString(KPrefixeTitreCorva) + UString(ATitre);
  E.Description = UString(ADescription);
  E.Arguments.push_back(UString(AExecutable));
  E.Arguments.insert(E.Arguments.end(), AParametresLigneDeCommande.begin(), AParametresLigneDeCommande.end());
  E.Arguments.push_back(u"-svc");
  E.ModeDemarrage = SERVICE_AUTO_START;
  E.DemarrageDiffere = true;
  E.ActionsEchec = {{60000}, {60000}, {900000}};
  E.RemiseAZeroEchecsS = 1800;
  E.Dependances = ADependances;
  E.Groupe = UString(AGroupe);
  E.Compte = CompteServiceParDefaut();
  return Installer(E);
}

bool TServiceControlManager::Installer(const TypeEnregistrementInstance& AEnregistrement) {
  if (!AppelantAdministrateurServices()) return false;
  // The name is checked before it becomes a folder, and the whole record as
  // it will be read back.
  if (!NomInstanceValide(AEnregistrement.Ident)) {
    errno = EINVAL;
    return false;
  }
  const std::string LTexte = EcrireEnregistrementInstance(AEnregistrement);
  TypeEnregistrementInstance LRelu;
  UString LErreur;
  if (!LireEnregistrementInstance(LTexte, LRelu, LErreur)) {
    errno = EINVAL;
    return false;
  }
  const std::string LDossier = CheminInstance(AEnregistrement.Ident);
  if (!CreerDossierInstances(DossierInstances()) ||
      (SystemeFichiers().CreerDossier(LDossier, 0755) != 0 && errno != EEXIST))
    return false;
  if (!SystemdPresent()) return EcrireFichierInstance(LDossier + "/instance", LTexte);
  // The unit file first: a record is never left without its unit.
  struct stat e{};
  const bool LUniteExistait = SystemeFichiers().EtatChemin(CheminUniteSystemd(AEnregistrement.Ident), &e) == 0;
  if (!CreerDossierInstances(DossierUnitesSystemd()) ||
      !EcrireFichierInstance(CheminUniteSystemd(AEnregistrement.Ident), TexteUniteSystemd(AEnregistrement, true)))
    return false;
  if (!EcrireFichierInstance(LDossier + "/instance", LTexte)) {
    if (!LUniteExistait) SystemeFichiers().Supprimer(CheminUniteSystemd(AEnregistrement.Ident));
    return false;
  }
  // Reloading and enabling are settings: their failure is journalled, the
  // instance stays installed.
  if (CommandeSystemctlInstance("daemon-reload", u"") && AEnregistrement.ModeDemarrage <= SERVICE_AUTO_START)
    CommandeSystemctlInstance("enable", AEnregistrement.Ident);
  return true;
}

bool TServiceControlManager::LireEnregistrement(UStringView AIdent, TypeEnregistrementInstance& AEnregistrement,
                                                UString& AErreur) {
  if (!NomInstanceValide(AIdent)) {
    AErreur = u"nom d'instance invalide";
    return false;
  }
  std::string LTexte;
  if (!LireFichierInstance(CheminInstance(AIdent) + "/instance", LTexte, KTailleMaxEnregistrement, true)) {
    AErreur = DepuisUtf8(std::strerror(errno));
    return false;
  }
  if (!LireEnregistrementInstance(LTexte, AEnregistrement, AErreur)) return false;
  if (AEnregistrement.Ident != AIdent) {
    AErreur = u"nom d'instance différent de son dossier";
    return false;
  }
  return true;
}

bool TServiceControlManager::DesinstallerServiceNT(UStringView AIdentService) {
  if (!AppelantAdministrateurServices()) return false;
  if (!NomInstanceValide(AIdentService)) return false;
  const std::string LDossier = CheminInstance(AIdentService);
  const bool LSystemd = SystemdPresent();
  uint32_t LEtatUnite = 0, LCodeUnite = 0;
  if (LSystemd && !LireEtatUniteSystemd(AIdentService, LEtatUnite, LCodeUnite)) {
    errno = EIO;
    return false;
  }
  if (LSystemd ? LEtatUnite != SERVICE_STOPPED : ProcessusInstanceVivant(LirePidInstance(LDossier + "/pid"))) {
    errno = EBUSY;
    return false;
  }
  ISystemeFichiers& LFs = SystemeFichiers();
  const int fd = LFs.Ouvrir(LDossier + "/instance", O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  // A program that holds the record keeps the instance.
  if (LFs.VerrouFichier(fd, LOCK_EX | LOCK_NB) != 0) {
    LFs.Fermer(fd);
    errno = EBUSY;
    return false;
  }
  if (LSystemd && !RetirerUniteSystemd(AIdentService)) {
    LFs.Fermer(fd);
    return false;
  }
  bool LOk = LFs.Supprimer(LDossier + "/instance") == 0;
  LFs.Fermer(fd);
  // Every file the instance's server left in its folder, then the manager's own.
  if (const int d = LFs.Ouvrir(LDossier + "/execution", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); d >= 0) {
    std::vector<TEntreeDossier> LEntrees;
    LFs.ListerDossier(d, LEntrees);
    for (const TEntreeDossier& e : LEntrees) LFs.SupprimerDans(d, e.Nom, 0);
    LFs.Fermer(d);
    LFs.SupprimerDossier(LDossier + "/execution");
  }
  for (const char* n : {"/pid", "/pid.tmp", "/serveur", "/serveur.tmp", "/instance.tmp"}) LFs.Supprimer(LDossier + n);
  LOk = LFs.SupprimerDossier(LDossier) == 0 && LOk;
  return LOk;
}

bool TServiceControlManager::IlExisteUnServiceCorva() {
  return !ListerServicesCorva(u"", u"").empty();
}

bool TServiceControlManager::IlExisteUnServiceCorva(UStringView ACritereTitre, UStringView AFichierExe) {
  return !ListerServicesCorva(ACritereTitre, AFichierExe).empty();
}

std::vector<TypeInfosServiceNT> TServiceControlManager::ListerServicesCorva(UStringView ACritereTitre,
                                                                            UStringView AFichierExe,
                                                                            std::vector<UString>* ARejets) {
  std::vector<UString> LRejets;
  std::vector<TypeInfosServiceNT> r;
  for (const TypeEnregistrementInstance& E : LireInstances(LRejets)) {
    if (!UStringView(E.Titre).starts_with(KPrefixeTitreCorva)) continue;
    if (!ACritereTitre.empty() && UStringView(E.Titre).find(ACritereTitre) == UStringView::npos) continue;
    // Program paths compare with their case: another case is another file.
    if (!AFichierExe.empty() && !UStringView(E.Arguments.front()).starts_with(AFichierExe)) continue;
    TypeInfosServiceNT i = InfosInstance(E);
    const UString LCle = MinusculesLocale(i.Titre);
    auto p = std::find_if(r.begin(), r.end(), [&LCle](const TypeInfosServiceNT& x) {
      return MinusculesLocale(x.Titre) >= LCle;
    });
    r.insert(p, std::move(i));
  }
  if (ARejets != nullptr) *ARejets = std::move(LRejets);
  return r;
}

std::vector<UString> TServiceControlManager::ListerServicesWindowsDExe(const std::vector<UString>& AExecutables) {
  std::vector<UString> LRejets, r;
  const std::vector<TypeEnregistrementInstance> LInstances = LireInstances(LRejets);
  for (const UString& x : AExecutables)
    for (const TypeEnregistrementInstance& E : LInstances)
      if (UStringView(E.Arguments.front()).starts_with(x)) r.push_back(E.Ident);
  return r;
}

void TServiceControlManager::DesinstallerServicesCorva(UStringView ACritereTitre, UString& AMessage) {
  static constexpr const TChaineRessource* KMessages[] = {
      &RS_ServiceSupprime,          &RS_ServiceSupprimeArrete,     &RS_ServiceSupprimeDemarrage,
      &RS_ServiceSupprimeArret,     &RS_ServiceSupprimeLance,      &RS_ServiceSupprimeRedemarrage,
      &RS_ServiceSupprimeVaEtreSuspendu, &RS_ServiceSupprimeSuspendu};
  AMessage.clear();
  for (const TypeInfosServiceNT& i : ListerServicesCorva(ACritereTitre, u"")) {
    DesinstallerServiceNT(i.Ident);
    const uint32_t LEtat = EtatDuServiceNT(i.Ident);
    if (!AMessage.empty()) AMessage += u"\r\n";
    AMessage += Format(*KMessages[LEtat <= SERVICE_PAUSED ? LEtat : 0], {i.Titre});
  }
}

bool TServiceControlManager::GetInfosServiceNT(UStringView AIdentifiantServiceNT,
                                               TypeInfosServiceNT& AInfosServiceNT) {
  TypeEnregistrementInstance E;
  UString LErreur;
  AInfosServiceNT = {};
  AInfosServiceNT.Ident = UString(AIdentifiantServiceNT);
  if (!LireEnregistrement(AIdentifiantServiceNT, E, LErreur)) return false;
  AInfosServiceNT = InfosInstance(E);
  return true;
}

bool TServiceControlManager::ServiceNTEstInstalle(UStringView AIdentService) {
  return EtatDuServiceNT(AIdentService) != 0;
}

uint32_t TServiceControlManager::EtatDuServiceNT(UStringView AIdentService) {
  TypeEnregistrementInstance E;
  UString LErreur;
  if (!LireEnregistrement(AIdentService, E, LErreur)) return 0;
  if (SystemdPresent()) {
    uint32_t LEtat = 0, LCode = 0;
    LireEtatUniteSystemd(AIdentService, LEtat, LCode);
    return LEtat;
  }
  if (!ProcessusInstanceVivant(LirePidInstance(CheminInstance(AIdentService) + "/pid"))) return SERVICE_STOPPED;
  TypeStatutServiceNT s;
  if (!LireStatutInstance(AIdentService, s)) return SERVICE_START_PENDING;
  // A server between two runs (restart pending) shows as starting.
  return s.EtatCourant == SERVICE_STOPPED ? SERVICE_START_PENDING : s.EtatCourant;
}

bool TServiceControlManager::DernierStatutServiceNT(UStringView AIdentService, TypeStatutServiceNT& AStatut) {
  TypeEnregistrementInstance E;
  UString LErreur;
  if (!LireEnregistrement(AIdentService, E, LErreur)) return false;
  if (SystemdPresent()) {
    uint32_t LEtat = 0, LCode = 0;
    if (!LireEtatUniteSystemd(AIdentService, LEtat, LCode)) return false;
    AStatut = {};
    AStatut.TypeService = 0x30;
    AStatut.EtatCourant = LEtat;
    AStatut.CodeSortieSpecifique = LCode;
    return true;
  }
  return LireStatutInstance(AIdentService, AStatut);
}

bool TServiceControlManager::ChangerEtatServiceNT(UStringView AIdentService, uint32_t& ANouvelEtat,
                                                  uint32_t& AExitCodeSpecifique) {
  AExitCodeSpecifique = 0;
  if (!AppelantAdministrateurServices()) return false;
  TypeEnregistrementInstance E;
  UString LErreur;
  if (!LireEnregistrement(AIdentService, E, LErreur)) return false;
  const std::string LDossier = CheminInstance(AIdentService);
  const uint32_t LVoulu = ANouvelEtat;
  if (SystemdPresent() && LVoulu != 0) {
    // start and stop wait for their job; their failure shows in the state.
    std::string LSortie;
    bool LAccepte = false;
    if (LVoulu == SERVICE_RUNNING)
      LAccepte = EtatDuServiceNT(AIdentService) == SERVICE_STOPPED &&
                 ExecuterSystemctl({"systemctl", "start", NomUniteSystemd(AIdentService)}, LSortie) >= 0;
    else if (LVoulu == SERVICE_STOPPED)
      LAccepte = EtatDuServiceNT(AIdentService) != SERVICE_STOPPED &&
                 ExecuterSystemctl({"systemctl", "stop", NomUniteSystemd(AIdentService)}, LSortie) >= 0;
    if (!LAccepte) return false;
    uint32_t LCode = 0;
    const uint32_t LEtat = AttendreEtatSystemd(AIdentService, LCode);
    ANouvelEtat = LEtat;
    if (LEtat != LVoulu && LVoulu == SERVICE_RUNNING) AExitCodeSpecifique = LCode;
    return LEtat == LVoulu;
  }
  bool LAccepte = false;
  switch (LVoulu) {
    case 0: LAccepte = DesinstallerServiceNT(AIdentService); break;
    case SERVICE_STOPPED: {
      const pid_t LSuperviseur = LirePidInstance(LDossier + "/pid");
      LAccepte = ProcessusInstanceVivant(LSuperviseur) && ::kill(LSuperviseur, SIGTERM) == 0;
      break;
    }
    case SERVICE_RUNNING:
      LAccepte = !ProcessusInstanceVivant(LirePidInstance(LDossier + "/pid")) && DemarrerInstanceService(AIdentService, E);
      break;
    default: return false;
  }
  if (!LAccepte) return false;
  TypeStatutServiceNT LDernier;
  const uint32_t LEtat = LVoulu == 0 ? EtatDuServiceNT(AIdentService) : AttendreFinEtatEnAttente(AIdentService, LVoulu, LDernier);
  ANouvelEtat = LEtat;
  if (LEtat != LVoulu && LVoulu == SERVICE_RUNNING) AExitCodeSpecifique = LDernier.CodeSortieSpecifique;
  return LEtat == LVoulu;
}

bool TServiceControlManager::ChangerDescriptionServiceNT(UStringView AIdentService, UStringView ADescription) {
  if (!AppelantAdministrateurServices()) return false;
  TypeEnregistrementInstance E;
  UString LErreur;
  if (!LireEnregistrement(AIdentService, E, LErreur)) return false;
  E.Description = UString(ADescription);
  return EcrireFichierInstance(CheminInstance(AIdentService) + "/instance", EcrireEnregistrementInstance(E));
}

}  // namespace tessaron
