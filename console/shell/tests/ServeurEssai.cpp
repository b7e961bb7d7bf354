// A real server of the project for the console's tests.
#include "console/shell/tests/ServeurEssai.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/DossiersConnus.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/ParametresServicesNT.h"
#include "service/application/ServiceControlManager.h"
#include "service/application/ServiceNTCorva.h"

extern char** environ;

namespace tessaron::essai {

namespace {

constexpr char KInstance[] = "Lycee-1";

// On loopback, ports of the system's choosing (runs side by side never meet),
// no browser console.
constexpr char KReglagesInstance[] =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ROOT><PARAMETRESSERVICEWEBADMIN "
    "VERSION=\"1\"><ADMINISTRABLE>0</ADMINISTRABLE></PARAMETRESSERVICEWEBADMIN>"
    "<ParametresConnexionServeur VERSION=\"1\"><PortTCP>0</PortTCP><PortUDP>0</PortUDP>"
    "<AdresseEcoute>127.0.0.1</AdresseEcoute></ParametresConnexionServeur></ROOT>";

IPtr<IInformationApplication> InformationConsole() {
  return Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron());
}

// Runs AArguments (the program first) with standard output and error in
// AJournal; its exit status, -1 when it could not run.
int Executer(const std::vector<std::string>& AArguments, const std::string& AJournal) {
  std::vector<char*> LArgv;
  for (const std::string& a : AArguments) LArgv.push_back(const_cast<char*>(a.c_str()));
  LArgv.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_addopen(&LActions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&LActions, 1, AJournal.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0600);
  posix_spawn_file_actions_adddup2(&LActions, 1, 2);
  pid_t LPid = 0;
  const int e = ::posix_spawn(&LPid, LArgv[0], &LActions, nullptr, LArgv.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  if (e != 0) return -1;
  int LStatut = 0;
  while (::waitpid(LPid, &LStatut, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : -1;
}

std::string LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

pid_t LirePid(const std::filesystem::path& AChemin) {
  std::ifstream f(AChemin);
  long p = 0;
  f >> p;
  return static_cast<pid_t>(p);
}

// A manager command on a thread of its own while the main loop runs (the
// manager's waits sleep; the console's channels need the loop).
bool ChangerEtat(uint32_t AEtat) {
  std::atomic<bool> LFini{false};
  bool LResultat = false;
  TBoucleMessages& LBoucle = TBoucleMessages::Principale();
  std::thread t([&] {
    uint32_t LEtat = AEtat, LCode = 0;
    LResultat = TServiceControlManager::ChangerEtatServiceNT(TServeurEssai::Ident(), LEtat, LCode);
    LFini = true;
    LBoucle.Poster([] {});
  });
  PomperBoucleJusqua([&] { return LFini.load(); }, std::chrono::minutes(5));
  t.join();
  return LResultat;
}

// A fresh data root under TMPDIR named after AModele ("prefix-XXXXXX"), made
// TESSARON_HOME; the value it replaces, if any, goes to AAncienne. Raises
// when the server's program is not named or the folder cannot be made.
std::string NouvelleRacine(const std::string& AModele, bool& AAvaitRacine, std::string& AAncienne) {
  if (TServeurEssai::Programme().empty())
    throw std::runtime_error("TESSARON_PROGRAMME_SERVEUR ne nomme pas le programme du serveur");
  const char* t = std::getenv("TMPDIR");
  std::string LModele = std::string(t && *t ? t : "/tmp") + "/" + AModele;
  if (::mkdtemp(LModele.data()) == nullptr)
    throw std::runtime_error("mkdtemp : " + std::string(std::strerror(errno)));
  if (const char* r = std::getenv("TESSARON_HOME")) {
    AAvaitRacine = true;
    AAncienne = r;
  }
  ::setenv("TESSARON_HOME", LModele.c_str(), 1);
  return LModele;
}

}  // namespace

UString TServeurEssai::Ident() {
  return CreerParametresServiceNTKiV(
             Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur),
             DepuisUtf8(KInstance), u"")
      ->GetIdentifiant();
}

std::string TServeurEssai::Programme() {
  const char* p = std::getenv("TESSARON_PROGRAMME_SERVEUR");
  return p ? p : "";
}

UString TServeurEssai::Tube() {
  IPtr<IInformationApplication> i = InformationConsole();
  return u"\\\\.\\pipe\\Corvalis\\" + i->GetTexteNommage(1) + u"\\" + i->GetTexteNommage(2) +
         u"\\" + i->GetTexteNommage(3) + u"\\" + Ident();
}

TServeurEssai::TServeurEssai() {
  FRacine = NouvelleRacine("tessaron-serveur-XXXXXX", FAvaitRacine, FAncienneRacine);
  try {
    Installer();
  } catch (...) {
    Nettoyer();
    throw;
  }
}

void TServeurEssai::Installer() {
  namespace fs = std::filesystem;
  // The program installs its instance as it does for a hosting installer.
  const std::string LJournal = FRacine + "/installation.log";
  if (Executer({Programme(), "INSTALLATION_HB",
                std::string("CIHB1;GAIH_Installation;") + KInstance + ";;;"},
               LJournal) != 0)
    throw std::runtime_error("installation de l'instance : " + LireFichier(LJournal));
  // Run as the calling user (the default account would be refused this
  // root's folders), never restarted after a failure: a test sees it stopped.
  TypeEnregistrementInstance E;
  UString LErreur;
  if (!TServiceControlManager::LireEnregistrement(Ident(), E, LErreur))
    throw std::runtime_error("enregistrement de l'instance : " + VersUtf8(LErreur));
  const passwd* LCompte = ::getpwuid(::geteuid());
  if (LCompte == nullptr) throw std::runtime_error("compte de l'appelant introuvable");
  E.Compte = DepuisUtf8(LCompte->pw_name);
  E.ActionsEchec.clear();
  if (!TServiceControlManager::Installer(E))
    throw std::runtime_error("compte de l'instance : " + std::string(std::strerror(errno)));

  fs::path LDossierInstance;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(FRacine) / "Corvalis"))
    if (e.is_directory() && e.path().filename() == KInstance) LDossierInstance = e.path();
  if (LDossierInstance.empty()) throw std::runtime_error("dossier de l'instance introuvable");
  {
    std::ofstream f(LDossierInstance / "config.xcfg", std::ios::binary | std::ios::trunc);
    f << KReglagesInstance;
    if (!f) throw std::runtime_error("réglages de l'instance");
  }
  ::chmod((LDossierInstance / "config.xcfg").c_str(), 0660);

  // The list: the instance, and a server whose program is gone.
  IPtr<IInformationApplication> LInfo = InformationConsole();
  TPersistanceInfosServeursAdministres LListe = ListeServeursAdministres(LInfo.get());
  TypeInfosServeurAdministre s;
  s.NomTubeNomme = Tube();
  s.Nom = u"KIV";
  s.IdentifiantServiceWindows = Ident();
  s.CheminCompletExe = DepuisUtf8(Programme());
  s.Version = VersionTessaron();
  s.GUID = DepuisUtf8(KInstance);
  TypeVersion LAncienne;
  TypeInfosServeurAdministre d = s;
  d.NomTubeNomme += u"-disparu";
  d.Nom = u"Disparu";
  d.IdentifiantServiceWindows = IdentDisparu();
  d.CheminCompletExe = DepuisUtf8(FRacine + "/disparu/Tessaron");
  d.GUID = u"Disparu";
  // The entry of a program that is gone is dropped at the next read: the
  // file is written with it, read back as it was written.
  fs::create_directories(FRacine + "/disparu");
  std::ofstream(FRacine + "/disparu/Tessaron").put('\n');
  if (!LListe.AjouterInfosServeur(s, LAncienne) || !LListe.AjouterInfosServeur(d, LAncienne))
    throw std::runtime_error("liste des serveurs administrables");
  fs::remove_all(FRacine + "/disparu");
}

TServeurEssai::~TServeurEssai() {
  Nettoyer();
}

void TServeurEssai::Nettoyer() {
  namespace fs = std::filesystem;
  if (FRacine.empty()) return;
  // The supervisors first (they would restart their server), then the servers.
  std::error_code e;
  for (const char* n : {"pid", "serveur"})
    for (const auto& d : fs::directory_iterator(fs::path(FRacine) / "services", e))
      if (const pid_t p = LirePid(d.path() / n); p > 0) ::kill(p, SIGKILL);
  fs::remove_all(FRacine, e);
  if (FAvaitRacine)
    ::setenv("TESSARON_HOME", FAncienneRacine.c_str(), 1);
  else
    ::unsetenv("TESSARON_HOME");
  FRacine.clear();
}

std::string TServeurEssai::FichierListe() const {
  return VersUtf8(ListeServeursAdministres(InformationConsole().get()).NomFichier());
}

// The manager gives up waiting as the server's last report says (a slow
// start under load outlasts it): the state is then waited for here.
bool TServeurEssai::Demarrer() {
  return ChangerEtat(SERVICE_RUNNING) || Attendre([] { return Etat() == SERVICE_RUNNING; });
}

bool TServeurEssai::Arreter() {
  return ChangerEtat(SERVICE_STOPPED) || Attendre([] { return Etat() == SERVICE_STOPPED; });
}

uint32_t TServeurEssai::Etat() {
  return TServiceControlManager::EtatDuServiceNT(Ident());
}

int TServeurEssai::PidServeur() const {
  return LirePid(std::filesystem::path(FRacine) / "services" / VersUtf8(Ident()) / "serveur");
}

int TServeurEssai::PidSuperviseur() const {
  return LirePid(std::filesystem::path(FRacine) / "services" / VersUtf8(Ident()) / "pid");
}

void TServeurEssai::DefinirMotDePasseSuperviseur(const UString& AMotDePasse) {
  TConnexionConsoleAdministration c(Tube(), u"", std::chrono::seconds(10));
  TypeMotDePasseChiffre m;
  m.SetEnClair(AMotDePasse);
  c.GestionUtilisateurs()->AffecterMotDePasseSPR(m.VersChaine());
}

bool TServeurEssai::Attendre(const std::function<bool()>& ACondition,
                             std::chrono::milliseconds ADelai) {
  TBoucleMessages& LBoucle = TBoucleMessages::Principale();
  const TBoucleMessages::TIdTimer t = LBoucle.CreerTimer(50, [] {});
  const bool r = PomperBoucleJusqua(ACondition, ADelai);
  LBoucle.LibererTimer(t);
  return r;
}

std::vector<std::string> TServeurEssai::Formes(const UString& ATexte) {
  std::string LUtf16;
  for (char16_t c : ATexte) {
    LUtf16 += static_cast<char>(c & 0xFF);
    LUtf16 += static_cast<char>(c >> 8);
  }
  return {VersUtf8(ATexte), LUtf16};
}

std::vector<std::string> TServeurEssai::FichiersContenant(
    const std::vector<std::string>& AFormes) const {
  namespace fs = std::filesystem;
  std::vector<std::string> r;
  std::error_code e;
  for (auto i = fs::recursive_directory_iterator(FRacine, e);
       i != fs::recursive_directory_iterator(); i.increment(e)) {
    if (e || !i->is_regular_file(e)) continue;
    const std::string LContenu = LireFichier(i->path());
    for (const std::string& f : AFormes)
      if (!f.empty() && LContenu.find(f) != std::string::npos) {
        r.push_back(fs::relative(i->path(), FRacine).string());
        break;
      }
  }
  return r;
}

namespace {

// The account the script runs as under root: "nobody".
constexpr unsigned KUtilisateurScript = 65534;

bool ListeNommeServeurEcoutant() {
  // Not read under its lock before the server wrote it: the lock's folder
  // is then the server's.
  if (!std::filesystem::exists(std::filesystem::path(VersUtf8(RepertoireRacineDonnees())) /
                               "Tessaron" / "ListeServeursAdministrables.xml"))
    return false;
  for (const TypeInfosServeurAdministre& i :
       ListeServeursAdministres(InformationConsole().get()).GetInfosServeursAdministres())
    if (ServeurEcouteSurTube(i.NomTubeNomme)) return true;
  return false;
}

}  // namespace

TServeurScriptEssai::TServeurScriptEssai(const std::string& ASources) {
  namespace fs = std::filesystem;
  FRacine = NouvelleRacine("tessaron-script-XXXXXX", FAvaitRacine, FAncienneRacine);
  FUtilisateur = ::geteuid() == 0 ? KUtilisateurScript : ::geteuid();
  // The instance's settings before the script adds what it needs: loopback,
  // ports of the system's choosing, no browser console.
  const fs::path LInstance =
      fs::path(FRacine) / "Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Local";
  fs::create_directories(LInstance);
  std::ofstream(LInstance / "config.xcfg", std::ios::binary) << KReglagesInstance;
  std::vector<std::string> LArguments{"/bin/bash", ASources + "/scripts/run.sh"};
  if (::geteuid() == 0) {
    for (const auto& e : fs::recursive_directory_iterator(FRacine))
      ::lchown(e.path().c_str(), KUtilisateurScript, KUtilisateurScript);
    ::chown(FRacine.c_str(), KUtilisateurScript, KUtilisateurScript);
    const std::string u = std::to_string(KUtilisateurScript);
    LArguments.insert(LArguments.begin(),
                      {"/usr/bin/setpriv", "--reuid=" + u, "--regid=" + u, "--clear-groups"});
  }
  std::vector<std::string> LEnvironnement{"TESSARON_SANS_CONSTRUCTION=1",
                                          "TESSARON_PROGRAMME=" + TServeurEssai::Programme()};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TESSARON_PROGRAMME=", 19) != 0) LEnvironnement.push_back(*e);
  std::vector<char*> LArgv, LEnvp;
  for (std::string& a : LArguments) LArgv.push_back(a.data());
  LArgv.push_back(nullptr);
  for (std::string& e : LEnvironnement) LEnvp.push_back(e.data());
  LEnvp.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_addopen(&LActions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&LActions, 1, (FRacine + ".log").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&LActions, 1, 2);
  pid_t LPid = 0;
  const int e = ::posix_spawn(&LPid, LArgv[0], &LActions, nullptr, LArgv.data(), LEnvp.data());
  posix_spawn_file_actions_destroy(&LActions);
  if (e != 0) {
    Nettoyer();
    throw std::runtime_error("posix_spawn : " + std::string(std::strerror(e)));
  }
  FPid = LPid;
  // Ready once the list names it and its administration pipe answers.
  for (int i = 0; i < 900; ++i) {
    int LStatut = 0;
    if (::waitpid(FPid, &LStatut, WNOHANG) == FPid) {
      FPid = 0;
      const std::string LSortie = Sortie();
      Nettoyer();
      throw std::runtime_error("scripts/run.sh s'est arrêté : " + LSortie);
    }
    if (ListeNommeServeurEcoutant()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string LSortie = Sortie();
  Nettoyer();
  throw std::runtime_error("le serveur ne répond pas sur son tube : " + LSortie);
}

TServeurScriptEssai::~TServeurScriptEssai() {
  Nettoyer();
}

void TServeurScriptEssai::Nettoyer() {
  if (FRacine.empty()) return;
  if (FPid > 0 && Arreter() == -1 && FPid > 0) ::kill(FPid, SIGKILL);
  std::error_code e;
  std::filesystem::remove_all(FRacine, e);
  std::filesystem::remove(FRacine + ".log", e);
  if (FAvaitRacine)
    ::setenv("TESSARON_HOME", FAncienneRacine.c_str(), 1);
  else
    ::unsetenv("TESSARON_HOME");
  FRacine.clear();
}

std::string TServeurScriptEssai::Sortie() const {
  return LireFichier(FRacine + ".log");
}

UString TServeurScriptEssai::Ident() {
  const auto LInfos =
      ListeServeursAdministres(InformationConsole().get()).GetInfosServeursAdministres();
  return LInfos.empty() ? UString() : LInfos.front().IdentifiantServiceWindows;
}

int TServeurScriptEssai::Attendre(int AIterations) {
  int LStatut = 0;
  for (int i = 0; i < AIterations; ++i) {
    const pid_t r = ::waitpid(FPid, &LStatut, WNOHANG);
    if (r < 0 && errno != EINTR) {
      FPid = 0;
      return -1;
    }
    if (r == FPid) {
      FPid = 0;
      return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return -2;
}

int TServeurScriptEssai::Arreter() {
  if (FPid <= 0) return -1;
  ::kill(FPid, SIGTERM);
  // A minute to stop, then killed.
  if (const int s = Attendre(600); s != -2) return s;
  ::kill(FPid, SIGKILL);
  int LStatut = 0;
  ::waitpid(FPid, &LStatut, 0);
  FPid = 0;
  return -1;
}

int TServeurScriptEssai::AttendreFin() {
  if (FPid <= 0) return -1;
  const int s = Attendre(600);
  return s == -2 ? -1 : s;
}

}  // namespace tessaron::essai
