// The service wrapper, its reporters and its process-wide access.
#include "service/application/ServiceNTCorva.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ServiceControlManager.h"

namespace tessaron {

namespace {

// Writes ATexte whole to a temporary file beside AChemin, synced, renamed over it.
bool EcrireFichierStatutEntier(const std::string& AChemin, const std::string& ATexte) {
  ISystemeFichiers& LFs = SystemeFichiers();
  // Being in the same directory, the temporary file can be renamed over the target in one step: a
  // reader finds the old line or the new one, not a partial one.
  const std::string LTemporaire = AChemin + ".tmp";
  // O_TRUNC discards what an interrupted write may have left under the temporary name.
  const int LFd = LFs.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0640);
  if (LFd < 0) return false;
  bool LOk = true;
  size_t LFait = 0;
  while (LOk && LFait < ATexte.size()) {
    // A write may be partial: if 12 of 20 bytes go out, the next turn starts at offset 12 with 8
    // left. A return of 0 counts as failure, otherwise the loop could spin forever.
    const ssize_t n = LFs.Ecrire(LFd, ATexte.data() + LFait, ATexte.size() - LFait);
    if (n <= 0)
      LOk = false;
    else
      LFait += static_cast<size_t>(n);
  }
  // Synced before the rename, so that a crash does not leave the final name on content that never
  // reached the disk.
  LOk = LOk && LFs.Synchroniser(LFd) == 0;
  // Fermer stands on the left of the && so that the descriptor is closed even after an earlier
  // failure.
  LOk = LFs.Fermer(LFd) == 0 && LOk;
  LOk = LOk && LFs.Renommer(LTemporaire, AChemin) == 0;
  if (!LOk) LFs.Supprimer(LTemporaire);
  return LOk;
}

class TRapporteurFichierStatut final : public IRapporteurStatutServiceNT {
 public:
  explicit TRapporteurFichierStatut(std::string AChemin) : FChemin(std::move(AChemin)) {}
  void Envoyer(const TypeStatutServiceNT& AStatut) override {
    EcrireFichierStatutEntier(FChemin, EcrireLigneStatut(AStatut));
  }

 private:
  std::string FChemin;
};

// systemd's notify protocol: one datagram of "KEY=value" lines per report.
class TRapporteurNotifySystemd final : public IRapporteurStatutServiceNT {
 public:
  explicit TRapporteurNotifySystemd(std::string AAdresse) : FAdresse(std::move(AAdresse)) {}
  void Envoyer(const TypeStatutServiceNT& AStatut) override {
    std::string LMessage;
    switch (AStatut.EtatCourant) {
      case SERVICE_RUNNING:
        LMessage = "READY=1\n";
        break;
      case SERVICE_STOP_PENDING:
        // The wait hint is in milliseconds and systemd expects microseconds. Widening comes first
        // because 5,000,000 ms gives 5,000,000,000, more than 32 bits hold.
        LMessage = "STOPPING=1\nEXTEND_TIMEOUT_USEC=" +
                   std::to_string(uint64_t{AStatut.IndicationAttente} * 1000) + "\n";
        break;
      case SERVICE_STOPPED:
        LMessage = "STOPPING=1\n";
        break;
      default:
        LMessage = "STATUS=starting\n";
        break;
    }
    if (AStatut.CodeSortieSpecifique != 0)
      LMessage += "EXIT_STATUS=" + std::to_string(AStatut.CodeSortieSpecifique) + "\n";
    sockaddr_un LAdresse{};
    LAdresse.sun_family = AF_UNIX;
    // The strict bound leaves room for the terminating zero of a path, which the zeroed structure
    // supplies. An address that does not fit drops the report.
    if (FAdresse.empty() || FAdresse.size() >= sizeof(LAdresse.sun_path)) return;
    std::memcpy(LAdresse.sun_path, FAdresse.data(), FAdresse.size());
    // The length given to sendto ends with the last byte of the name: in an abstract name,
    // trailing zeros would count as part of it.
    if (LAdresse.sun_path[0] == '@') LAdresse.sun_path[0] = '\0';  // abstract name
    const int s = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return;
    ::sendto(s, LMessage.data(), LMessage.size(), MSG_NOSIGNAL,
             reinterpret_cast<sockaddr*>(&LAdresse),
             static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + FAdresse.size()));
    ::close(s);
  }

 private:
  std::string FAdresse;
};

std::unique_ptr<IRapporteurStatutServiceNT> RapporteurStatutParDefaut(UStringView) {
  // systemd's socket wins over the status file, and the file is accepted only with an absolute
  // path. The null returned otherwise is what makes Demarrer fall back to the foreground.
  if (const char* n = std::getenv("NOTIFY_SOCKET"); n != nullptr && *n != '\0')
    return std::make_unique<TRapporteurNotifySystemd>(n);
  if (const char* f = std::getenv("TESSARON_STATUT_SERVICE"); f != nullptr && *f == '/')
    return CreerRapporteurFichierStatut(f);
  return nullptr;
}

std::mutex GVerrouFabriqueStatutNT;
TFabriqueRapporteurStatut GFabriqueStatutNT;

// Case-insensitive search of "svc" written with "-" or "/".
bool CommutateurSvcPresent() {
  for (int32_t i = 1; i <= TLigneDeCommande::ParamCount(); ++i) {
    const UString p = TLigneDeCommande::ParamStr(i);
    // The length test makes the match exact: "/SVC" is accepted, "-svcx" is not. It also keeps p[k
    // + 1] within the string below.
    if (p.size() != 4 || (p[0] != u'-' && p[0] != u'/')) continue;
    bool LEgal = true;
    for (size_t k = 0; k < 3; ++k) {
      char16_t c = p[k + 1];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      LEgal = LEgal && c == u"svc"[k];
    }
    if (LEgal) return true;
  }
  return false;
}

// Guards the pointer and the flag below. It is held while methods of the service take FVerrou, so
// the order is this lock first, then FVerrou; code holding FVerrou must not call
// TSingletonServiceNTCorva.
std::mutex GVerrouSingletonServiceNT;
// A plain pointer, freed by the process's finalisation only: a static owner
// could be destroyed before that finalisation runs, which then freed it again.
TServiceNTCorva* GServiceNT = nullptr;
// Demarrer may run several times; the flag keeps Liberer from being enrolled more than once.
bool GFinalisationServiceNTInscrite = false;

}  // namespace

uint32_t CodeSortieRaisonArret(TypeRaisonArretServiceNT ARaison) {
  // Without a default label, compilers can warn when a new reason has no code. 0 means no specific
  // code, and the systemd reporter then omits EXIT_STATUS.
  switch (ARaison) {
    case TypeRaisonArretServiceNT::RA_MiseAJour:
      return 1000;
    case TypeRaisonArretServiceNT::RA_TropInstancesLancees:
      return 1001;
    case TypeRaisonArretServiceNT::RA_ServeurMemeContexteExecution:
      return 1002;
    case TypeRaisonArretServiceNT::RA_NonSpecifiee:
      break;
  }
  return 0;
}

TFabriqueRapporteurStatut DefinirFabriqueRapporteurStatut(TFabriqueRapporteurStatut AFabrique) {
  std::lock_guard LVerrou(GVerrouFabriqueStatutNT);
  // After the swap the parameter holds the previous factory, so a caller can put it back later.
  // Installing an empty one brings back the choice by environment variables.
  std::swap(GFabriqueStatutNT, AFabrique);
  return AFabrique;
}

std::unique_ptr<IRapporteurStatutServiceNT> CreerRapporteurFichierStatut(
    const std::string& AChemin) {
  return std::make_unique<TRapporteurFichierStatut>(AChemin);
}

std::string EcrireLigneStatut(const TypeStatutServiceNT& s) {
  std::string r;
  // The order of the fields is the format: LireLigneStatut fills the structure by position, so
  // both must change together. Values are decimal, so a type of 0x30 is written 48.
  for (uint32_t v : {s.TypeService, s.EtatCourant, s.ControlesAcceptes, s.CodeSortieWin32,
                     s.CodeSortieSpecifique, s.PointControle, s.IndicationAttente}) {
    if (!r.empty()) r += ' ';
    r += std::to_string(v);
  }
  return r + "\n";
}

bool LireLigneStatut(std::string_view ALigne, TypeStatutServiceNT& AStatut) {
  if (!ALigne.empty() && ALigne.back() == '\n') ALigne.remove_suffix(1);
  uint32_t v[7];
  const char* p = ALigne.data();
  const char* fin = p + ALigne.size();
  for (int i = 0; i < 7; ++i) {
    if (i > 0) {
      if (p == fin || *p != ' ') return false;
      ++p;
    }
    // Requiring a digit here refuses an empty field, a sign or a second space.
    if (p == fin || *p < '0' || *p > '9') return false;
    auto [suite, erreur] = std::from_chars(p, fin, v[i]);
    // A value that does not fit 32 bits, such as 4294967296, is refused here and not wrapped.
    if (erreur != std::errc{}) return false;
    p = suite;
  }
  // Refuses anything after the seventh field and a state outside the known range. AStatut is
  // written only past this point, so a refused line leaves it untouched.
  if (p != fin || v[1] < SERVICE_STOPPED || v[1] > SERVICE_PAUSED) return false;
  AStatut = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
  return true;
}

// FEstLance starts from the command line alone; Demarrer clears it again when no reporter can be
// found.
TServiceNTCorva::TServiceNTCorva(IPtr<IParametresServicesNT> AParametresServiceNT,
                                 uint32_t AEstimationTempsArret)
    : FParametresServiceNT(std::move(AParametresServiceNT)),
      FEstLance(CommutateurSvcPresent()),
      FEstimationTempsArret(AEstimationTempsArret) {}

TServiceNTCorva::~TServiceNTCorva() = default;

void TServiceNTCorva::Envoyer() {
  // Each caller holds FVerrou, so reports leave in the order of the state changes. Without a
  // reporter nothing is sent.
  if (FRapporteur) FRapporteur->Envoyer(FServiceStatus);
}

void TServiceNTCorva::Demarrer() {
  if (!FEstLance) return;
  const UString LIdent = FParametresServiceNT ? FParametresServiceNT->GetIdentifiant() : UString();
  TFabriqueRapporteurStatut LFabrique;
  {
    std::lock_guard LVerrou(GVerrouFabriqueStatutNT);
    // The factory is copied under its lock but called outside it, so it may itself call
    // DefinirFabriqueRapporteurStatut without blocking on the same mutex.
    LFabrique = GFabriqueStatutNT;
  }
  std::unique_ptr<IRapporteurStatutServiceNT> LRapporteur =
      LFabrique ? LFabrique(LIdent) : RapporteurStatutParDefaut(LIdent);
  std::lock_guard LVerrou(FVerrou);
  if (!LRapporteur) {
    // "-svc" with no manager: the program runs in the foreground.
    FEstLance = false;
    return;
  }
  FRapporteur = std::move(LRapporteur);
  FServiceStatus.TypeService = 0x30;
  FServiceStatus.EtatCourant = SERVICE_START_PENDING;
  FServiceStatus.ControlesAcceptes = SERVICE_ACCEPT_STOP;
  FServiceStatus.PointControle = 0;
  FServiceStatus.IndicationAttente = 0;
  Envoyer();
}

void TServiceNTCorva::CtrlHandler(uint32_t ACodeControle) {
  if (ACodeControle != SERVICE_CONTROL_STOP) return;
  // The pending stop is reported before the loop is told to quit, so the manager has the wait hint
  // before shutdown work begins. The stopped state is left to SetStatutArrete.
  SetStatutArretEnCours(FEstimationTempsArret);
  TBoucleMessages::Principale().Quitter();
}

void TServiceNTCorva::SetStatutDemarre() {
  std::lock_guard LVerrou(FVerrou);
  // A start that completes after a stop request must not turn the state back to running.
  if (!FRapporteur || FServiceStatus.EtatCourant == SERVICE_STOPPED ||
      FServiceStatus.EtatCourant == SERVICE_STOP_PENDING)
    return;
  FServiceStatus.EtatCourant = SERVICE_RUNNING;
  FServiceStatus.CodeSortieWin32 = 0;
  FServiceStatus.PointControle = 0;
  FServiceStatus.IndicationAttente = 0;
  Envoyer();
}

void TServiceNTCorva::SetStatutArretEnCours(uint32_t AdwWaitHint) {
  // With an estimate of 30000, a hint of 0 becomes 30000 while a hint of 5000 stays 5000. If both
  // are 0, 0 is reported.
  const uint32_t LAttente =
      AdwWaitHint == 0 && FEstimationTempsArret != 0 ? FEstimationTempsArret : AdwWaitHint;
  std::lock_guard LVerrou(FVerrou);
  // Only the first stop request counts: a second one neither reports again nor replaces the hint.
  if (!FRapporteur || FServiceStatus.EtatCourant == SERVICE_STOPPED ||
      FServiceStatus.EtatCourant == SERVICE_STOP_PENDING)
    return;
  FServiceStatus.EtatCourant = SERVICE_STOP_PENDING;
  FServiceStatus.CodeSortieWin32 = 0;
  // The reason is read at this moment, so SignalerRaisonArret has to come first to show in this
  // report. SetStatutArrete reads it again, so a later reason still reaches the final one.
  FServiceStatus.CodeSortieSpecifique = CodeSortieRaisonArret(FRaisonArret);
  FServiceStatus.PointControle = 0;
  FServiceStatus.IndicationAttente = LAttente;
  Envoyer();
}

void TServiceNTCorva::SetStatutArrete() {
  std::lock_guard LVerrou(FVerrou);
  if (!FRapporteur) return;
  FServiceStatus.EtatCourant = SERVICE_STOPPED;
  FServiceStatus.CodeSortieSpecifique = CodeSortieRaisonArret(FRaisonArret);
  Envoyer();
}

void TServiceNTCorva::SignalerRaisonArret(TypeRaisonArretServiceNT ARaison) {
  std::lock_guard LVerrou(FVerrou);
  FRaisonArret = ARaison;
}

void TServiceNTCorva::ResetParametresServiceNT() {
  // From here on EstInstalle answers false, as it has no identifier left to look up.
  FParametresServiceNT = nullptr;
}

uint32_t TServiceNTCorva::Etat() const {
  std::lock_guard LVerrou(FVerrou);
  return FServiceStatus.EtatCourant;
}

TypeStatutServiceNT TServiceNTCorva::Statut() const {
  std::lock_guard LVerrou(FVerrou);
  return FServiceStatus;
}

bool TServiceNTCorva::EstInstalle() const {
  return FParametresServiceNT &&
         TServiceControlManager::ServiceNTEstInstalle(FParametresServiceNT->GetIdentifiant());
}

// --- TSingletonServiceNTCorva ---

void TSingletonServiceNTCorva::Demarrer(IPtr<IParametresServicesNT> AParametresServiceNT,
                                        uint32_t AEstimationTempsArret) {
  auto LService =
      std::make_unique<TServiceNTCorva>(std::move(AParametresServiceNT), AEstimationTempsArret);
  // Started before the singleton lock is taken, so neither the reporter factory nor the first
  // report runs under it.
  if (LService->EstLance()) LService->Demarrer();
  // Declared outside the locked block so that a replaced service is destroyed after the lock is
  // released.
  std::unique_ptr<TServiceNTCorva> LAncien;
  {
    std::lock_guard LVerrou(GVerrouSingletonServiceNT);
    LAncien.reset(std::exchange(GServiceNT, LService.release()));
    if (!GFinalisationServiceNTInscrite) {
      GFinalisationServiceNTInscrite = true;
      InscrirePourFinalisation(&TSingletonServiceNTCorva::Liberer);
    }
  }
}

// The lock lasts to the end of the function using the macro, which keeps Liberer from freeing the
// service during ACTION. It expands to a declaration and an if, so it has to stand directly in a
// function body, once. Without a service, ACTION is skipped.
#define TS_AVEC_SERVICE_NT(ACTION)                    \
  std::lock_guard LVerrou(GVerrouSingletonServiceNT); \
  if (GServiceNT) GServiceNT->ACTION

bool TSingletonServiceNTCorva::EstLance() {
  {
    std::lock_guard LVerrou(GVerrouSingletonServiceNT);
    // An existing service answers before the command line does, because its Demarrer may have
    // cleared the flag although the switch is present.
    if (GServiceNT) return GServiceNT->EstLance();
  }
  return CommutateurSvcPresent();
}

void TSingletonServiceNTCorva::SetStatutDemarre() {
  TS_AVEC_SERVICE_NT(SetStatutDemarre());
}
void TSingletonServiceNTCorva::SetStatutArretEnCours(uint32_t AdwWaitHint) {
  TS_AVEC_SERVICE_NT(SetStatutArretEnCours(AdwWaitHint));
}
void TSingletonServiceNTCorva::SignalerRaisonArret(TypeRaisonArretServiceNT ARaison) {
  TS_AVEC_SERVICE_NT(SignalerRaisonArret(ARaison));
}
void TSingletonServiceNTCorva::ResetParametresServiceNT() {
  TS_AVEC_SERVICE_NT(ResetParametresServiceNT());
}
void TSingletonServiceNTCorva::SignalerFinApplicationAuServiceControlManager() {
  TS_AVEC_SERVICE_NT(SetStatutArrete());
}
void TSingletonServiceNTCorva::DemandeArret() {
  // Takes the same path as a stop control: pending state first, then the main loop quits.
  TS_AVEC_SERVICE_NT(CtrlHandler(SERVICE_CONTROL_STOP));
}

#undef TS_AVEC_SERVICE_NT

bool TSingletonServiceNTCorva::EstInstalle() {
  std::lock_guard LVerrou(GVerrouSingletonServiceNT);
  return GServiceNT && GServiceNT->EstInstalle();
}

uint32_t TSingletonServiceNTCorva::Etat() {
  std::lock_guard LVerrou(GVerrouSingletonServiceNT);
  return GServiceNT ? GServiceNT->Etat() : 0;
}

void TSingletonServiceNTCorva::Liberer() {
  std::unique_ptr<TServiceNTCorva> LService;
  {
    std::lock_guard LVerrou(GVerrouSingletonServiceNT);
    // The pointer is detached under the lock and the final report sent outside it. Calls arriving
    // meanwhile find no service, and the object is freed on return, after its stopped report.
    LService.reset(std::exchange(GServiceNT, nullptr));
  }
  if (LService) LService->SetStatutArrete();
}

}  // namespace tessaron
