// Programs launched and waited for; folders shown in the file manager.
#include "console/controls/messages/CvEcranPatienceLancement.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "console/controls/dessin/ConversionQt.h"
#include "foundation/systeme/Horloge.h"
#include "service/application/AttenteRetourAsynchrone.h"

extern char** environ;

namespace tessaron {

namespace {

bool VerbeConnu(UStringView AVerbe) {
  return AVerbe.empty() || AVerbe == u"open";
}

// A launched program: its pid and a descriptor readable once it ended
// (pidfd), reaped exactly once.
class TProgrammeLance {
 public:
  TProgrammeLance() = default;
  TProgrammeLance(const TProgrammeLance&) = delete;
  TProgrammeLance& operator=(const TProgrammeLance&) = delete;
  ~TProgrammeLance() {
    if (FDescripteur >= 0) ::close(FDescripteur);
  }

  bool Lancer(UStringView AFichier, const std::vector<UString>& AParametres,
              UStringView ARepertoire) {
    const std::string LFichier = VersUtf8(AFichier);
    if (LFichier.empty()) return false;
    std::vector<std::string> LArguments{LFichier};
    for (const UString& p : AParametres) LArguments.push_back(VersUtf8(p));
    std::vector<char*> LArgv;
    for (std::string& a : LArguments) LArgv.push_back(a.data());
    LArgv.push_back(nullptr);
    const std::string LRepertoire = VersUtf8(ARepertoire);
    posix_spawn_file_actions_t LActions;
    posix_spawn_file_actions_init(&LActions);
    if (!LRepertoire.empty()) posix_spawn_file_actions_addchdir_np(&LActions, LRepertoire.c_str());
    // The console's descriptors stay its own.
    posix_spawn_file_actions_addclosefrom_np(&LActions, 3);
    const int e =
        ::posix_spawnp(&FPid, LFichier.c_str(), &LActions, nullptr, LArgv.data(), environ);
    posix_spawn_file_actions_destroy(&LActions);
    if (e != 0) {
      FPid = -1;
      return false;
    }
    FDescripteur = static_cast<int>(::syscall(SYS_pidfd_open, FPid, 0));
    if (FDescripteur < 0) {
      // Without its descriptor the end cannot be watched: stopped at once.
      Tuer();
      return false;
    }
    return true;
  }

  int Descripteur() const { return FDescripteur; }

  // True once the program ended (not yet reaped).
  bool Termine() const {
    pollfd p{FDescripteur, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  }

  // Reaps the ended program; its exit code (128 + the signal when killed).
  uint32_t Recolter() {
    int LStatut = 0;
    while (::waitpid(FPid, &LStatut, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
    if (WIFEXITED(LStatut)) return static_cast<uint32_t>(WEXITSTATUS(LStatut));
    if (WIFSIGNALED(LStatut)) return 128u + static_cast<uint32_t>(WTERMSIG(LStatut));
    return 0;
  }

  void Tuer() {
    if (FPid <= 0) return;
    ::kill(FPid, SIGKILL);
    Recolter();
  }

  // Left running: a thread of its own reaps it once it ends.
  void Abandonner() {
    if (FPid <= 0) return;
    std::thread([LPid = FPid] {
      int LStatut;
      while (::waitpid(LPid, &LStatut, 0) < 0 && errno == EINTR) {
      }
    }).detach();
    FPid = -1;
  }

  pid_t Pid() const { return FPid; }

 private:
  pid_t FPid = -1;
  int FDescripteur = -1;
};

TInstant Echeance(IHorloge& AHorloge, uint32_t ADelaiMs) {
  if (ADelaiMs == KDelaiInfini) return KInstantJamais;
  return AHorloge.Maintenant() + std::chrono::milliseconds(ADelaiMs);
}

bool AttendreSansObjet(TProgrammeLance& AProgramme, uint32_t& ACodeSortie, uint32_t ADelaiMs) {
  IHorloge& LHorloge = HorlogeCourante();
  const TInstant LEcheance = Echeance(LHorloge, ADelaiMs);
  while (!AProgramme.Termine()) {
    if (LHorloge.Maintenant() >= LEcheance) {
      AProgramme.Abandonner();
      return false;
    }
    if (!LHorloge.Attendre(AProgramme.Descripteur(), LEcheance) && errno != EINTR) {
      AProgramme.Abandonner();
      return false;
    }
  }
  ACodeSortie = AProgramme.Recolter();
  return true;
}

// The wait steps of AAttente until the program ends or its time is over; a
// thread sleeps on the clock until either and wakes the steps.
bool AttendreAvecObjet(TProgrammeLance& AProgramme, uint32_t& ACodeSortie,
                       IAttenteRetourAsynchrone& AAttente, uint32_t ADelaiMs) {
  IHorloge& LHorloge = HorlogeCourante();
  const TInstant LEcheance = ADelaiMs == 0 ? KInstantJamais : Echeance(LHorloge, ADelaiMs);
  std::atomic<bool> LFini = false;
  std::thread LVeilleur([&] {
    while (!AProgramme.Termine() && LHorloge.Maintenant() < LEcheance)
      if (!LHorloge.Attendre(AProgramme.Descripteur(), LEcheance) && errno != EINTR) break;
    LFini = true;
    AAttente.Signaler();
  });
  try {
    while (!LFini.load()) AAttente.AttendreRetour(&LFini);
  } catch (...) {
    // The thread ends with the program.
    ::kill(AProgramme.Pid(), SIGKILL);
    LVeilleur.join();
    AProgramme.Recolter();
    throw;
  }
  LVeilleur.join();
  if (AProgramme.Termine()) {
    ACodeSortie = AProgramme.Recolter();
    return true;
  }
  AProgramme.Tuer();
  ACodeSortie = KCodeSortieDelaiDepasse;
  return false;
}

}  // namespace

bool ExecuterEtAttendre(UStringView AFichier, const std::vector<UString>& AParametres,
                        UStringView ARepertoire, UStringView AVerbe, int32_t AModeAffichage,
                        uint32_t& ACodeSortie, QWidget* AFenetre,
                        IAttenteRetourAsynchrone* AAttente, uint32_t ADelaiMs) {
  (void)AModeAffichage;
  (void)AFenetre;
  ACodeSortie = 0;
  if (AAttente == nullptr) {
    TProgrammeLance LProgramme;
    if (!VerbeConnu(AVerbe) || !LProgramme.Lancer(AFichier, AParametres, ARepertoire)) return false;
    return AttendreSansObjet(LProgramme, ACodeSortie, ADelaiMs);
  }
  AAttente->DesactiverAutresFenetres(true);
  try {
    TProgrammeLance LProgramme;
    const bool r = VerbeConnu(AVerbe) && LProgramme.Lancer(AFichier, AParametres, ARepertoire) &&
                   AttendreAvecObjet(LProgramme, ACodeSortie, *AAttente, ADelaiMs);
    AAttente->DesactiverAutresFenetres(false);
    return r;
  } catch (...) {
    AAttente->DesactiverAutresFenetres(false);
    throw;
  }
}

void OuvrirDansExplorateur(UStringView AChemin) {
  const QString LChemin = VersQString(AChemin);
  const QFileInfo LInfo(LChemin);
  const QString LCanonique = LInfo.canonicalFilePath();
  QDesktopServices::openUrl(
      QUrl::fromLocalFile(LCanonique.isEmpty() ? LInfo.absoluteFilePath() : LCanonique));
}

}  // namespace tessaron
