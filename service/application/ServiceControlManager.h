// Our own small service manager: the installed server instances, each one a
// folder under the data root ("services/<identifier>") holding its record
// ("instance": identity, display name, description, argument vector ending in
// "-svc", start type, delayed flag, failure actions, dependencies, run-as
// account), the status its server reports ("execution/statut", in a folder
// owned by the run-as account) and, while it runs, the pids of its supervisor
// ("pid") and of its server ("serveur"). Start launches a detached supervisor (new
// session) that runs the recorded argument vector and restarts it after a
// crash as the failure actions say; stop sends it SIGTERM and waits with the
// reported wait hints. Changing an instance is for root and the administrators
// group; anyone may query. Records are written whole through a synced
// temporary file renamed over the old one, and read back with every field
// checked: a damaged or edited record is reported and skipped.
//
// Where systemd runs (/run/systemd/system exists), install also writes the
// instance's unit file ("tessaron-<escaped name>.service", in the folder of a
// key-store setting, /etc/systemd/system by default), and start, stop, query
// and delete go through systemctl, run with an argument vector. The record
// stays the manager's own: listing and validation are the same in both modes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/InstancesService.h"
#include "service/application/PiloteSystemctl.h"
#include "service/application/UniteSystemd.h"

namespace tessaron {

struct TypeStatutServiceNT;

// One installed instance as the manager shows it.
struct TypeInfosServiceNT {
  UString Ident;
  UString Titre;
  UString Description;
  UString Executable;  // the first element of the argument vector
  uint32_t Etat = 0;
  uint32_t ModeDemarrage = MODE_DEMARRAGE_INCONNU;
  // "Arrêté", "Démarrage en cours" ... by Etat; empty outside 1 to 7.
  UString LibelleEtat() const;
  // "Automatique" (0 to 2), "Manuel" (3), "Désactivé" (4); empty else.
  UString LibelleModeDemarrage() const;
};

// Whether systemd runs on this host.
using TTestSystemd = std::function<bool()>;

// The run-as account of a new instance: the owner of the data root (the
// account that can use it; root when the data root is root's); when its
// owner has no valid account name, "tessaron" when that account exists, else
// the calling user unless it is root, else "nobody".
UString CompteServiceParDefaut();

class TServiceControlManager : public TClasseNonInstanciable {
 public:
  // The folder of the instances: "services" under the data root, or the one
  // set here (tests; empty restores the default).
  static std::string DossierInstances();
  static void DefinirDossierInstances(std::string ADossier);

  // True where systemd runs: then the instances are driven through systemctl.
  static bool SystemdPresent();
  // The folder of the unit files: the value "DossierUnitesSystemd" of the key
  // "Software\Tessaron\Services" in HKEY_LOCAL_MACHINE when it is an
  // absolute path, else "/etc/systemd/system".
  static std::string DossierUnitesSystemd();
  // Replace the running of systemctl and the test of systemd (tests); an
  // empty one restores the default. Each returns the previous.
  static TExecuteurSystemctl DefinirExecuteurSystemctl(TExecuteurSystemctl AExecuteur);
  static TTestSystemd DefinirTestSystemd(TTestSystemd ATest);

  // Installs an instance: display name "Corva - " + ATitre, argument vector
  // AExecutable, AParametresLigneDeCommande, "-svc"; automatic start,
  // delayed; restarts after 60 s, 60 s and 15 min, count reset after 30 min.
  // False when the caller is not an administrator, the name is not valid, the
  // executable is not an absolute path, or the record cannot be written.
  static bool InstallerServiceNT(UStringView AIdentifiant, UStringView ATitre,
                                 UStringView ADescription, UStringView AExecutable,
                                 const std::vector<UString>& AParametresLigneDeCommande,
                                 UStringView AGroupe, const std::vector<UString>& ADependances);
  // The same from a whole record (its fields checked as when read back).
  // Under systemd the unit file is written before the record (neither is
  // left without the other), then daemon-reload and, for an automatic
  // start, enable: their failure is journalled and the install stands.
  static bool Installer(const TypeEnregistrementInstance& AEnregistrement);
  // Deletes a stopped instance's folder. False for a caller who is not an
  // administrator, an unknown or running instance, or one whose record
  // another program holds (a lock on it): it stays, stopped. Under systemd
  // the unit must be inactive or failed; it is disabled and its file removed.
  static bool DesinstallerServiceNT(UStringView AIdentService);

  static bool IlExisteUnServiceCorva();
  static bool IlExisteUnServiceCorva(UStringView ACritereTitre, UStringView AFichierExe);
  // The valid instances whose display name begins with "Corva - " and holds
  // ACritereTitre, and whose program begins with AFichierExe (case
  // included); sorted by display name without regard to case. Records that
  // cannot be read are journalled and skipped (and listed in ARejets: the
  // folder's name and the reason).
  static std::vector<TypeInfosServiceNT> ListerServicesCorva(
      UStringView ACritereTitre, UStringView AFichierExe, std::vector<UString>* ARejets = nullptr);
  static std::vector<UString> ListerServicesWindowsDExe(const std::vector<UString>& AExecutables);
  // Deletes each listed instance; one message per instance (CR LF between),
  // by the state it is left in.
  static void DesinstallerServicesCorva(UStringView ACritereTitre, UString& AMessage);
  static bool GetInfosServiceNT(UStringView AIdentifiantServiceNT,
                                TypeInfosServiceNT& AInfosServiceNT);
  static bool LireEnregistrement(UStringView AIdent, TypeEnregistrementInstance& AEnregistrement,
                                 UString& AErreur);
  static bool ServiceNTEstInstalle(UStringView AIdentService);
  // 1 to 7; 0 when the instance is not installed or its record not valid.
  // Reported state of the server, stopped when its supervisor is gone; under
  // systemd, the unit's ActiveState (0 when systemctl cannot tell).
  static uint32_t EtatDuServiceNT(UStringView AIdentService);
  // The last status the instance's server reported, as the manager keeps it
  // ("execution/statut"): its exit codes tell why a stopped server stopped
  // (CodeSortieSpecifique, CodeSortieRaisonArret's values; CodeSortieWin32
  // 1067 when the process ended without reporting). Under systemd the unit's
  // state and its main process's exit status as the specific code. False
  // when the instance is not installed or no status is known.
  static bool DernierStatutServiceNT(UStringView AIdentService, TypeStatutServiceNT& AStatut);
  // What the instance's server last wrote on its standard error before it
  // ended: the last line that holds text, at most 400
  // characters; empty when there is none. Under systemd, the last such line
  // of the unit's journal.
  static UString DerniereSortieServiceNT(UStringView AIdentService);
  // ANouvelEtat 0 deletes, 1 stops, 4 starts; then waits while the state is
  // pending. True when the final state is the one asked; AExitCodeSpecifique
  // is then the last reported service-specific code when a start failed
  // (under systemd, the exit status of the unit's main process).
  static bool ChangerEtatServiceNT(UStringView AIdentService, uint32_t& ANouvelEtat,
                                   uint32_t& AExitCodeSpecifique);
  static bool ChangerDescriptionServiceNT(UStringView AIdentService, UStringView ADescription);

 private:
  static void JournaliserEchecDemarrage(UStringView AIdentService, uint32_t ACode);
};

}  // namespace tessaron
