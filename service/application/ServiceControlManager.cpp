// The service manager: the control of the installed instances (install,
// list, start, stop, query, delete) over their records (InstancesService.h),
// through the detached supervisor (SuperviseurInstance.h) or, where systemd
// runs, through systemctl (PiloteSystemctl.h) and the instance's unit file
// (UniteSystemd.h).
#include "service/application/ServiceControlManager.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
#include "service/application/PiloteSystemctl.h"
#include "service/application/RessourcesServiceNT.h"
#include "service/application/ServiceNTCorva.h"
#include "service/application/SuperviseurInstance.h"

namespace tessaron {

namespace {

// InstallerServiceNT puts this prefix before the title and ListerServicesCorva keeps only the
// titles that start with it. A record given to Installer with another title is installed and can
// be started, but is not listed there.
constexpr std::u16string_view KPrefixeTitreCorva = u"Corva - ";

// One mutex guards both GDossierInstances and GTestSystemd. It is not recursive, so it is held
// only while these are copied or replaced, never while the test itself runs.
std::mutex GVerrouDossierInstances;
std::string GDossierInstances;
TTestSystemd GTestSystemd;

constexpr char16_t KCleServicesSystemd[] = u"Software\\Tessaron\\Services";
constexpr char16_t KValeurDossierUnitesSystemd[] = u"DossierUnitesSystemd";
constexpr char KDossierUnitesSystemdParDefaut[] = "/etc/systemd/system";

// The name goes into the path as it is. Callers check it first with NomInstanceValide, directly or
// through LireEnregistrement, so that it cannot name a place outside the folder of the instances.
std::string CheminInstance(UStringView AIdent) {
  return TServiceControlManager::DossierInstances() + "/" + VersUtf8(AIdent);
}

bool LireStatutInstance(UStringView AIdent, TypeStatutServiceNT& AStatut) {
  return LireStatutDossierInstance(CheminInstance(AIdent), AStatut);
}

// Sets errno on refusal, so that a method that just returns false still leaves its caller a
// reason, as the other refusals do with EINVAL, EBUSY or EIO.
bool AppelantAdministrateurServices() {
  if (EstMembreAdministrateurs()) return true;
  errno = EACCES;
  return false;
}

bool EstEtatEnAttente(uint32_t e) {
  return e == SERVICE_START_PENDING || e == SERVICE_STOP_PENDING || e == SERVICE_CONTINUE_PENDING ||
         e == SERVICE_PAUSE_PENDING;
}

// Waits while the instance is in a pending state: the wait hint of the last
// report, counted from the last check point that grew.
// First, for one second at most, until the server answers the request (a
// pending state or the wanted one). Real time: the waits sleep.
uint32_t AttendreFinEtatEnAttente(UStringView AIdent, uint32_t AVoulu,
                                  TypeStatutServiceNT& ADernier) {
  using namespace std::chrono;
  IHorloge& h = HorlogeReelle();
  // Until a live supervisor pid is recorded, EtatDuServiceNT answers stopped. Without this first
  // loop, the second one could take that answer as final and a start just launched would pass for
  // a failed one.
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
    // The state is read before the status, and the status before the return, so ADernier is
    // refreshed even on the round that ends the wait. When the status cannot be read, ADernier
    // keeps the last one that could.
    const uint32_t LEtat = TServiceControlManager::EtatDuServiceNT(AIdent);
    TypeStatutServiceNT s;
    if (LireStatutInstance(AIdent, s)) ADernier = s;
    if (!EstEtatEnAttente(LEtat)) return LEtat;
    // Progress restarts the clock. With a hint of 5000 ms and check points 1 at 0 s and 2 at 4 s,
    // the wait gives up after 9 s, not 5. A check point that repeats or goes back does not count,
    // and a hint of 0 still leaves one second.
    if (ADernier.PointControle > LPointControle) {
      LPointControle = ADernier.PointControle;
      LDepart = h.Maintenant();
    } else if (h.Maintenant() - LDepart >
               milliseconds(std::max<uint32_t>(ADernier.IndicationAttente, 1000))) {
      // Out of patience: the pending state itself is returned. The caller finds that it is not the
      // wanted one and reports that the change is not complete.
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
  // The state comes from a fresh reading of the record, not from E, so it can be 0 if the instance
  // was deleted after E was read.
  i.Etat = TServiceControlManager::EtatDuServiceNT(E.Ident);
  return i;
}

// Every valid record, in the order of the folder names; the others in ARejets.
std::vector<TypeEnregistrementInstance> LireInstances(std::vector<UString>& ARejets) {
  std::vector<TypeEnregistrementInstance> r;
  ISystemeFichiers& LFs = SystemeFichiers();
  const int d =
      LFs.Ouvrir(TServiceControlManager::DossierInstances(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that is missing or cannot be opened gives an empty list with no reject, the same
  // result as when nothing is installed.
  if (d < 0) return r;
  std::vector<TEntreeDossier> LEntrees;
  LFs.ListerDossier(d, LEntrees);
  LFs.Fermer(d);
  std::vector<std::string> LNoms;
  for (const TEntreeDossier& e : LEntrees) LNoms.push_back(e.Nom);
  // A directory gives its entries in no set order. Sorting the raw bytes makes the list and the
  // rejects come out the same from one call to the next.
  std::sort(LNoms.begin(), LNoms.end());
  for (const std::string& n : LNoms) {
    const UString LNom = DepuisUtf8(n);
    TypeEnregistrementInstance E;
    UString LErreur;
    // The name must survive the round trip through UString. Bytes that are not valid UTF-8 would
    // come back changed, and LireEnregistrement would then look for a folder other than the one
    // listed.
    if (VersUtf8(LNom) != n || !NomInstanceValide(LNom)) {
      LErreur = u"nom d'instance invalide";
    } else if (!TServiceControlManager::LireEnregistrement(LNom, E, LErreur)) {
    } else {
      r.push_back(std::move(E));
      continue;
    }
    UString LMessage = Format(RS_EnregistrementInstanceIllisible, {LNom, LErreur});
    // Journalled here, so each listing that meets a bad record reports it, even when the caller
    // does not ask for the rejects. This must come before the move that empties LMessage.
    JournaliserRejetInstance(LMessage);
    ARejets.push_back(std::move(LMessage));
  }
  return r;
}

std::string CheminUniteSystemd(UStringView AIdent) {
  return TServiceControlManager::DossierUnitesSystemd() + "/" + NomUniteSystemd(AIdent);
}

}  // namespace

// --- TypeInfosServiceNT ---

UString TypeInfosServiceNT::LibelleEtat() const {
  switch (Etat) {
    case SERVICE_STOPPED:
      return Charger(RS_EtatServiceArrete);
    case SERVICE_START_PENDING:
      return Charger(RS_EtatServiceDemarrageEnCours);
    case SERVICE_STOP_PENDING:
      return Charger(RS_EtatServiceArretEnCours);
    case SERVICE_RUNNING:
      return Charger(RS_EtatServiceDemarre);
    case SERVICE_CONTINUE_PENDING:
      return Charger(RS_EtatServiceRedemarrageEnCours);
    case SERVICE_PAUSE_PENDING:
      return Charger(RS_EtatServiceVaEtreSuspendu);
    case SERVICE_PAUSED:
      return Charger(RS_EtatServiceSuspendu);
    default:
      return {};
  }
}

UString TypeInfosServiceNT::LibelleModeDemarrage() const {
  switch (ModeDemarrage) {
    // Modes 0 and 1 count as automatic, in line with Installer, which enables the unit for every
    // mode up to SERVICE_AUTO_START.
    case 0:
    case 1:
    case SERVICE_AUTO_START:
      return Charger(RS_ModeDemarrageAutomatique);
    case SERVICE_DEMAND_START:
      return Charger(RS_ModeDemarrageManuel);
    case SERVICE_DISABLED:
      return Charger(RS_ModeDemarrageDesactive);
    default:
      return {};
  }
}

UString CompteServiceParDefaut() {
  // The data root's owner already uses it (the server started by hand runs
  // as that user): the service runs under the same account. A data root not
  // made yet: the owner of the folder it will be made in.
  std::string LChemin = VersUtf8(RepertoireRacineDonnees());
  // Filled by the loop below, which climbs to the nearest folder that exists: for "/srv/a/b" it
  // tries that, then "/srv/a", then "/srv". The step after "/srv" leaves an empty path, so the
  // root folder's owner is never used and the choice falls to the accounts below.
  struct stat e {};
  while (!LChemin.empty() && SystemeFichiers().EtatChemin(LChemin, &e) != 0)
    LChemin.resize(LChemin.find_last_of('/') == std::string::npos ? 0 : LChemin.find_last_of('/'));
  if (!LChemin.empty())
    if (const passwd* p = ::getpwuid(e.st_uid);
        p != nullptr && NomCompteValide(DepuisUtf8(p->pw_name)))
      return DepuisUtf8(p->pw_name);
  if (::getpwnam("tessaron") != nullptr) return u"tessaron";
  if (::geteuid() != 0)
    if (const passwd* p = ::getpwuid(::geteuid());
        p != nullptr && NomCompteValide(DepuisUtf8(p->pw_name)))
      return DepuisUtf8(p->pw_name);
  return u"nobody";
}

// --- TServiceControlManager ---

std::string TServiceControlManager::DossierInstances() {
  {
    std::lock_guard LVerrou(GVerrouDossierInstances);
    // An empty string means no override. The lock ends with this block, before the default path is
    // worked out.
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
    // The test is copied under the lock and called outside it. A test that itself called
    // DossierInstances would otherwise wait for a mutex its own thread holds.
    LTest = GTestSystemd;
  }
  if (LTest) return LTest();
  struct stat e {};
  return SystemeFichiers().EtatLien("/run/systemd/system", &e) == 0 && S_ISDIR(e.st_mode);
}

std::string TServiceControlManager::DossierUnitesSystemd() {
  try {
    TValeurRegistre LValeur;
    // The setting counts only as a string that begins with a slash, is longer than the slash alone
    // and holds no control character. Anything else, a missing value included, falls through to
    // the default folder.
    if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleServicesSystemd,
                                 KValeurDossierUnitesSystemd, LValeur) &&
        LValeur.Type == rdString && LValeur.Chaine.size() > 1 && LValeur.Chaine[0] == u'/' &&
        SansCaractereControleInstance(LValeur.Chaine))
      return VersUtf8(LValeur.Chaine);
  } catch (const Exception&) {
    // A key store that cannot be read keeps the default folder.
  }
  return KDossierUnitesSystemdParDefaut;
}

TExecuteurSystemctl TServiceControlManager::DefinirExecuteurSystemctl(
    TExecuteurSystemctl AExecuteur) {
  return RemplacerExecuteurSystemctl(std::move(AExecuteur));
}

TTestSystemd TServiceControlManager::DefinirTestSystemd(TTestSystemd ATest) {
  std::lock_guard LVerrou(GVerrouDossierInstances);
  // After the swap ATest holds the previous test, which is returned so that the caller can put it
  // back later.
  std::swap(GTestSystemd, ATest);
  return ATest;
}

bool TServiceControlManager::InstallerServiceNT(
    UStringView AIdentifiant, UStringView ATitre, UStringView ADescription, UStringView AExecutable,
    const std::vector<UString>& AParametresLigneDeCommande, UStringView AGroupe,
    const std::vector<UString>& ADependances) {
  TypeEnregistrementInstance E;
  E.Ident = UString(AIdentifiant);
  E.Titre = UString(KPrefixeTitreCorva) + UString(ATitre);
  E.Description = UString(ADescription);
  // The program must come first: InfosInstance and the filters by program read the first element.
  // With the parameters "-a" and "b", the vector is the program, "-a", "b", "-svc".
  E.Arguments.push_back(UString(AExecutable));
  E.Arguments.insert(E.Arguments.end(), AParametresLigneDeCommande.begin(),
                     AParametresLigneDeCommande.end());
  E.Arguments.push_back(u"-svc");
  E.ModeDemarrage = SERVICE_AUTO_START;
  E.DemarrageDiffere = true;
  // These delays are in milliseconds (900000 is 15 minutes), while the reset below is in seconds
  // (1800 is 30 minutes).
  E.ActionsEchec = {{60000}, {60000}, {900000}};
  E.RemiseAZeroEchecsS = 1800;
  E.Dependances = ADependances;
  E.Groupe = UString(AGroupe);
  // The account is settled now and stored in the record. A later change of the data root's owner
  // does not alter an instance already installed.
  E.Compte = CompteServiceParDefaut();
  if (!Installer(E)) return false;
  // The trace is optional: without a journal the install still succeeds, since the record is
  // already written.
  if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
    LJournal->AjouterEvenement(
        u"TRACE", 0,
        Format(RS_ServiceInstalleSousCompte, {E.Ident, E.Compte, RepertoireRacineDonnees()}));
  return true;
}

bool TServiceControlManager::Installer(const TypeEnregistrementInstance& AEnregistrement) {
  if (!AppelantAdministrateurServices()) return false;
  // The name is checked before it becomes a folder, and the whole record as
  // it will be read back.
  if (!NomInstanceValide(AEnregistrement.Ident)) {
    errno = EINVAL;
    return false;
  }
  // The text about to be stored is parsed by the reader that LireEnregistrement uses. A record
  // that could be written but not read back is refused here, before any folder is made; LRelu
  // itself is not used further.
  const std::string LTexte = EcrireEnregistrementInstance(AEnregistrement);
  TypeEnregistrementInstance LRelu;
  UString LErreur;
  if (!LireEnregistrementInstance(LTexte, LRelu, LErreur)) {
    errno = EINVAL;
    return false;
  }
  const std::string LDossier = CheminInstance(AEnregistrement.Ident);
  // A folder that already exists is accepted, so installing again under the same name replaces the
  // record in place. The errno test relies on being evaluated right after the failed call.
  if (!CreerDossierInstances(DossierInstances()) ||
      (SystemeFichiers().CreerDossier(LDossier, 0755) != 0 && errno != EEXIST))
    return false;
  if (!SystemdPresent()) return EcrireFichierInstance(LDossier + "/instance", LTexte);
  // The unit file first: a record is never left without its unit.
  struct stat e {};
  // Noted before the unit is written, for the undo below. A unit that was there already may belong
  // to an installed record, and removing it would leave that record without its unit.
  const bool LUniteExistait =
      SystemeFichiers().EtatChemin(CheminUniteSystemd(AEnregistrement.Ident), &e) == 0;
  if (!CreerDossierInstances(DossierUnitesSystemd()) ||
      !EcrireFichierInstance(CheminUniteSystemd(AEnregistrement.Ident),
                             TexteUniteSystemd(AEnregistrement, true)))
    return false;
  if (!EcrireFichierInstance(LDossier + "/instance", LTexte)) {
    if (!LUniteExistait) SystemeFichiers().Supprimer(CheminUniteSystemd(AEnregistrement.Ident));
    return false;
  }
  // Reloading and enabling are settings: their failure is journalled, the
  // instance stays installed.
  if (CommandeSystemctlInstance("daemon-reload", u"") &&
      AEnregistrement.ModeDemarrage <= SERVICE_AUTO_START)
    CommandeSystemctlInstance("enable", AEnregistrement.Ident);
  return true;
}

bool TServiceControlManager::LireEnregistrement(UStringView AIdent,
                                                TypeEnregistrementInstance& AEnregistrement,
                                                UString& AErreur) {
  // Checked before the path is built, because the name comes straight from the caller.
  if (!NomInstanceValide(AIdent)) {
    AErreur = u"nom d'instance invalide";
    return false;
  }
  std::string LTexte;
  if (!LireFichierInstance(CheminInstance(AIdent) + "/instance", LTexte, KTailleMaxEnregistrement,
                           true)) {
    // errno must be read at once, before another call can change it.
    AErreur = DepuisUtf8(std::strerror(errno));
    return false;
  }
  if (!LireEnregistrementInstance(LTexte, AEnregistrement, AErreur)) return false;
  // A record is valid only in the folder that bears its name. If the folder "a" were copied to
  // "b", the copy would still say "a" and is refused, so an instance cannot be listed under one
  // name and act on another.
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
  // A unit whose state cannot be read is not taken for stopped: deletion is refused, for the
  // server could still be running.
  if (LSystemd && !LireEtatUniteSystemd(AIdentService, LEtatUnite, LCodeUnite)) {
    errno = EIO;
    return false;
  }
  // Without systemd it is the supervisor's life that decides, not the reported status: between two
  // runs the server may be stopped while the supervisor is about to start it again.
  if (LSystemd ? LEtatUnite != SERVICE_STOPPED
               : ProcessusInstanceVivant(LirePidInstance(LDossier + "/pid"))) {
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
  // The unit goes before the record. If this fails, the record is still there, so the instance
  // stays known to the manager and the deletion can be tried again.
  if (LSystemd && !RetirerUniteSystemd(AIdentService, CheminUniteSystemd(AIdentService))) {
    LFs.Fermer(fd);
    return false;
  }
  bool LOk = LFs.Supprimer(LDossier + "/instance") == 0;
  // Closing releases the lock, so the descriptor stays open until the unit and the record are
  // gone. From here on LireEnregistrement fails and the instance counts as not installed.
  LFs.Fermer(fd);
  // Every file the instance's server left in its folder, then the manager's own.
  if (const int d =
          LFs.Ouvrir(LDossier + "/execution", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      d >= 0) {
    std::vector<TEntreeDossier> LEntrees;
    LFs.ListerDossier(d, LEntrees);
    for (const TEntreeDossier& e : LEntrees) LFs.SupprimerDans(d, e.Nom, 0);
    LFs.Fermer(d);
    LFs.SupprimerDossier(LDossier + "/execution");
  }
  // The results are ignored because some of these files may well not exist. Only the removal of
  // the record and that of the folder decide the returned value.
  for (const char* n : {"/pid", "/pid.tmp", "/serveur", "/serveur.tmp", "/instance.tmp"})
    LFs.Supprimer(LDossier + n);
  // The removal stands on the left of the && so that it is tried even when deleting the record
  // failed.
  LOk = LFs.SupprimerDossier(LDossier) == 0 && LOk;
  return LOk;
}

bool TServiceControlManager::IlExisteUnServiceCorva() {
  // This makes a full listing: every record is read, and the bad ones are journalled as in any
  // listing.
  return !ListerServicesCorva(u"", u"").empty();
}

bool TServiceControlManager::IlExisteUnServiceCorva(UStringView ACritereTitre,
                                                    UStringView AFichierExe) {
  return !ListerServicesCorva(ACritereTitre, AFichierExe).empty();
}

std::vector<TypeInfosServiceNT> TServiceControlManager::ListerServicesCorva(
    UStringView ACritereTitre, UStringView AFichierExe, std::vector<UString>* ARejets) {
  std::vector<UString> LRejets;
  std::vector<TypeInfosServiceNT> r;
  for (const TypeEnregistrementInstance& E : LireInstances(LRejets)) {
    if (!UStringView(E.Titre).starts_with(KPrefixeTitreCorva)) continue;
    // The search covers the whole title, prefix included, and respects case. The criterion "Corva"
    // therefore matches every title that passed the test above.
    if (!ACritereTitre.empty() && UStringView(E.Titre).find(ACritereTitre) == UStringView::npos)
      continue;
    // Program paths compare with their case: another case is another file.
    if (!AFichierExe.empty() && !UStringView(E.Arguments.front()).starts_with(AFichierExe))
      continue;
    TypeInfosServiceNT i = InfosInstance(E);
    // Keeps r sorted as it grows: the new entry goes before the first one whose lowercase title is
    // not smaller. With "Corva - A" and "Corva - C" present, "Corva - b" lands between them. Of
    // two equal titles, the one read later comes first.
    const UString LCle = MinusculesLocale(i.Titre);
    auto p = std::find_if(r.begin(), r.end(), [&LCle](const TypeInfosServiceNT& x) {
      return MinusculesLocale(x.Titre) >= LCle;
    });
    r.insert(p, std::move(i));
  }
  if (ARejets != nullptr) *ARejets = std::move(LRejets);
  return r;
}

std::vector<UString> TServiceControlManager::ListerServicesWindowsDExe(
    const std::vector<UString>& AExecutables) {
  std::vector<UString> LRejets, r;
  const std::vector<TypeEnregistrementInstance> LInstances = LireInstances(LRejets);
  // The result follows the order of AExecutables, then that of the folders, with no test of the
  // title prefix. An instance is added once for each entry its program begins with: "/opt/a/bin/s"
  // appears twice for "/opt/a" and "/opt/a/bin".
  for (const UString& x : AExecutables)
    for (const TypeEnregistrementInstance& E : LInstances)
      if (UStringView(E.Arguments.front()).starts_with(x)) r.push_back(E.Ident);
  return r;
}

void TServiceControlManager::DesinstallerServicesCorva(UStringView ACritereTitre,
                                                       UString& AMessage) {
  // Indexed by the state left after the attempt, so the order must follow the values of the
  // service states: 0 for an instance that is gone, 1 for stopped, up to 7 for suspended.
  static constexpr const TChaineRessource* KMessages[] = {&RS_ServiceSupprime,
                                                          &RS_ServiceSupprimeArrete,
                                                          &RS_ServiceSupprimeDemarrage,
                                                          &RS_ServiceSupprimeArret,
                                                          &RS_ServiceSupprimeLance,
                                                          &RS_ServiceSupprimeRedemarrage,
                                                          &RS_ServiceSupprimeVaEtreSuspendu,
                                                          &RS_ServiceSupprimeSuspendu};
  AMessage.clear();
  for (const TypeInfosServiceNT& i : ListerServicesCorva(ACritereTitre, u"")) {
    // The result is not used: the state read next picks the message. An instance that was refused
    // deletion because another program holds its record reads 1 and gets the second message.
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
  // Cleared and named first, so that on failure the caller gets the identifier alone with a state
  // of 0, and nothing from an earlier call.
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
  // The pid is tested before the status file. A supervisor that was killed can leave a status that
  // still says running, and trusting it would show a dead instance as started.
  if (!ProcessusInstanceVivant(LirePidInstance(CheminInstance(AIdentService) + "/pid")))
    return SERVICE_STOPPED;
  TypeStatutServiceNT s;
  // The supervisor lives but no status can be read, as when the server has not reported yet: that
  // counts as starting.
  if (!LireStatutInstance(AIdentService, s)) return SERVICE_START_PENDING;
  // A server between two runs (restart pending) shows as starting.
  return s.EtatCourant == SERVICE_STOPPED ? SERVICE_START_PENDING : s.EtatCourant;
}

bool TServiceControlManager::DernierStatutServiceNT(UStringView AIdentService,
                                                    TypeStatutServiceNT& AStatut) {
  TypeEnregistrementInstance E;
  UString LErreur;
  if (!LireEnregistrement(AIdentService, E, LErreur)) return false;
  if (SystemdPresent()) {
    uint32_t LEtat = 0, LCode = 0;
    if (!LireEtatUniteSystemd(AIdentService, LEtat, LCode)) return false;
    // Only three fields are filled under systemd; the others, such as the check point and the wait
    // hint, keep their defaults.
    AStatut = {};
    AStatut.TypeService = 0x30;
    AStatut.EtatCourant = LEtat;
    AStatut.CodeSortieSpecifique = LCode;
    return true;
  }
  // Unlike EtatDuServiceNT, this does not ask whether the supervisor lives. The exit codes of a
  // server that has ended can thus still be read, but the state in it is only the last one
  // reported.
  return LireStatutInstance(AIdentService, AStatut);
}

UString TServiceControlManager::DerniereSortieServiceNT(UStringView AIdentService) {
  // Only the name is checked, not the record, so the last output stays readable even when the
  // record is damaged.
  if (!NomInstanceValide(AIdentService)) return {};
  std::string LTexte;
  // Under systemd the server's output goes to the unit's journal.
  if (SystemdPresent()) {
    LTexte = SortieJournalSystemd(AIdentService);
    // Keeps the end, where the last words are, within the same 8192 bytes as the file read in the
    // other branch.
    if (LTexte.size() > 8192) LTexte.erase(0, LTexte.size() - 8192);
  } else if (!LireFichierInstance(CheminInstance(AIdentService) + "/execution/sortie", LTexte, 8192,
                                  false)) {
    return {};
  }
  // The trailing blanks go first, otherwise an output that ends with a newline would give an empty
  // last line. From "start\nport in use\n\n" the line kept is "port in use".
  const auto Blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!LTexte.empty() && Blanc(LTexte.back())) LTexte.pop_back();
  const size_t LDebut = LTexte.find_last_of('\n');
  std::string LLigne = LTexte.substr(LDebut == std::string::npos ? 0 : LDebut + 1);
  while (!LLigne.empty() && Blanc(LLigne.front())) LLigne.erase(0, 1);
  // Bytes that are not UTF-8 (the ring may cut a character) and control
  // characters are dropped.
  UString r;
  for (char16_t c : DepuisUtf8(LLigne))
    if (c >= 0x20 && c != 0x7F && c != 0xFFFD) r += c;
  if (r.size() > 400) r = r.substr(0, 400) + u"…";
  return r;
}

// A start that ended stopped, in the event journal with the server's last
// words.
void TServiceControlManager::JournaliserEchecDemarrage(UStringView AIdentService, uint32_t ACode) {
  const UString LSortie = DerniereSortieServiceNT(AIdentService);
  // The code is passed as signed, so 4294967295 is shown as -1.
  JournaliserRejetInstance(
      Format(RS_DemarrageInstanceEchoue,
             {UString(AIdentService), LSortie.empty() ? Charger(RS_SansMessageDuServeur) : LSortie,
              static_cast<int32_t>(ACode)}));
}

bool TServiceControlManager::ChangerEtatServiceNT(UStringView AIdentService, uint32_t& ANouvelEtat,
                                                  uint32_t& AExitCodeSpecifique) {
  AExitCodeSpecifique = 0;
  if (!AppelantAdministrateurServices()) return false;
  TypeEnregistrementInstance E;
  UString LErreur;
  // The record must be valid even for a deletion. DesinstallerServiceNT called directly asks only
  // for a valid name and a record file it can open.
  if (!LireEnregistrement(AIdentService, E, LErreur)) return false;
  const std::string LDossier = CheminInstance(AIdentService);
  // ANouvelEtat is both the request and the answer, so the wanted state is kept apart before the
  // reached one overwrites it. When the request is refused, ANouvelEtat is left as it came.
  const uint32_t LVoulu = ANouvelEtat;
  // A deletion takes the common path below in both modes, since DesinstallerServiceNT handles the
  // unit itself.
  if (SystemdPresent() && LVoulu != 0) {
    // start and stop wait for their job; their failure shows in the state.
    std::string LSortie;
    // A start is accepted only from stopped and a stop only from another state. Only a negative
    // result from systemctl refuses here: with any other exit code the state read afterwards
    // decides. A wanted state other than these two stays refused.
    bool LAccepte = false;
    if (LVoulu == SERVICE_RUNNING)
      LAccepte =
          EtatDuServiceNT(AIdentService) == SERVICE_STOPPED &&
          ExecuterSystemctl({"systemctl", "start", NomUniteSystemd(AIdentService)}, LSortie) >= 0;
    else if (LVoulu == SERVICE_STOPPED)
      LAccepte =
          EtatDuServiceNT(AIdentService) != SERVICE_STOPPED &&
          ExecuterSystemctl({"systemctl", "stop", NomUniteSystemd(AIdentService)}, LSortie) >= 0;
    if (!LAccepte) return false;
    uint32_t LCode = 0;
    const uint32_t LEtat = AttendreEtatSystemd(AIdentService, LCode);
    ANouvelEtat = LEtat;
    if (LEtat == SERVICE_STOPPED && LVoulu == SERVICE_RUNNING)
      JournaliserEchecDemarrage(AIdentService, LCode);
    if (LEtat != LVoulu && LVoulu == SERVICE_RUNNING) AExitCodeSpecifique = LCode;
    return LEtat == LVoulu;
  }
  bool LAccepte = false;
  switch (LVoulu) {
    case 0:
      LAccepte = DesinstallerServiceNT(AIdentService);
      break;
    case SERVICE_STOPPED: {
      // The signal goes to the supervisor, not to the server, since it is the supervisor that
      // restarts a server that ends. Stopping an instance whose supervisor is gone is refused and
      // returns false.
      const pid_t LSuperviseur = LirePidInstance(LDossier + "/pid");
      LAccepte = ProcessusInstanceVivant(LSuperviseur) && ::kill(LSuperviseur, SIGTERM) == 0;
      break;
    }
    case SERVICE_RUNNING:
      // A live supervisor blocks the start, so an instance that runs, or waits between two runs,
      // does not get a second one.
      LAccepte = !ProcessusInstanceVivant(LirePidInstance(LDossier + "/pid")) &&
                 DemarrerInstanceService(LDossier, E);
      break;
    default:
      return false;
  }
  if (!LAccepte) return false;
  TypeStatutServiceNT LDernier;
  // A deletion has nothing to wait for: the state is 0 once the record is gone, which equals the
  // wanted 0 and makes the result true.
  uint32_t LEtat = LVoulu == 0 ? EtatDuServiceNT(AIdentService)
                               : AttendreFinEtatEnAttente(AIdentService, LVoulu, LDernier);
  // A stop the supervisor took is under way while it lives, even when the
  // server, still busy starting, has not said so yet.
  if (LVoulu == SERVICE_STOPPED && LEtat == SERVICE_RUNNING &&
      ProcessusInstanceVivant(LirePidInstance(LDossier + "/pid")))
    LEtat = SERVICE_STOP_PENDING;
  ANouvelEtat = LEtat;
  // Only a start that ended stopped is journalled as failed. One still pending when the wait ran
  // out just hands back the last code, and a stop that did not succeed leaves the code at 0.
  if (LEtat == SERVICE_STOPPED && LVoulu == SERVICE_RUNNING) {
    AExitCodeSpecifique = LDernier.CodeSortieSpecifique;
    JournaliserEchecDemarrage(AIdentService, LDernier.CodeSortieSpecifique);
  } else if (LEtat != LVoulu && LVoulu == SERVICE_RUNNING) {
    AExitCodeSpecifique = LDernier.CodeSortieSpecifique;
  }
  return LEtat == LVoulu;
}

bool TServiceControlManager::ChangerDescriptionServiceNT(UStringView AIdentService,
                                                         UStringView ADescription) {
  if (!AppelantAdministrateurServices()) return false;
  TypeEnregistrementInstance E;
  UString LErreur;
  if (!LireEnregistrement(AIdentService, E, LErreur)) return false;
  // The record is read whole and written back with this one field changed, so the other settings
  // stay as they were. The unit file is not rewritten here.
  E.Description = UString(ADescription);
  return EcrireFichierInstance(CheminInstance(AIdentService) + "/instance",
                               EcrireEnregistrementInstance(E));
}

}  // namespace tessaron
