// The records of the installed instances: one folder per instance under the
// service manager's folder, holding its record ("instance": identity, display
// name, description, argument vector ending in "-svc", start type, delayed
// flag, failure actions, dependencies, run-as account) as UTF-8 "key=value"
// lines, written whole through a synced temporary file renamed over the old
// one and read back with every field checked. Also the small file helpers the
// manager's other units share (pid files, the reported status). Used by the
// service manager (ServiceControlManager.h) and its supervisor and systemctl
// units.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TypeStatutServiceNT;

// Start types, the platform's values.
inline constexpr uint32_t SERVICE_AUTO_START = 2;
inline constexpr uint32_t SERVICE_DEMAND_START = 3;
inline constexpr uint32_t SERVICE_DISABLED = 4;
inline constexpr uint32_t MODE_DEMARRAGE_INCONNU = 5;

// A failure action: restart after DelaiMs milliseconds.
struct TypeActionEchec {
  uint32_t DelaiMs = 0;
  bool operator==(const TypeActionEchec&) const = default;
};

// The record of one installed instance.
struct TypeEnregistrementInstance {
  UString Ident;
  UString Titre;  // the display name, "Corva - <title>"
  UString Description;
  std::vector<UString> Arguments;  // the program first, "-svc" last
  uint32_t ModeDemarrage = SERVICE_AUTO_START;
  bool DemarrageDiffere = false;
  std::vector<TypeActionEchec> ActionsEchec;
  uint32_t RemiseAZeroEchecsS = 0;  // the failure count is reset after so many seconds without one
  std::vector<UString> Dependances;
  UString Groupe;
  UString Compte;  // the run-as account
  bool operator==(const TypeEnregistrementInstance&) const = default;
};

// Letters, digits, space, "_" and "-", 1 to 64 characters; or a GUID
// ("{8-4-4-4-12}" hexadecimal digits, braces optional).
bool NomInstanceValide(UStringView ANom);

// The record as text (UTF-8 "key=value" lines, "\\", "\n" and "\r" escaped).
std::string EcrireEnregistrementInstance(const TypeEnregistrementInstance& AEnregistrement);
// Reads a record: false, with the reason in AErreur, when the text is not a
// record, a field is missing, repeated or malformed, the instance name is not
// valid, or the argument vector is not an absolute program path followed by
// arguments ending in "-svc".
bool LireEnregistrementInstance(std::string_view ATexte,
                                TypeEnregistrementInstance& AEnregistrement, UString& AErreur);

// --- shared by the service manager's units ---

inline constexpr size_t KTailleMaxEnregistrement = 64 * 1024;
// The Win32 code of a server that ended with an exit status of its own (kept
// as the service-specific code): ERROR_SERVICE_SPECIFIC_ERROR.
inline constexpr uint32_t KErreurSpecifiqueService = 1066;
// How long a start is waited for, at most, by default.
inline constexpr uint32_t KAttenteDemarrageMs = 30000;

// No control character (below 0x20, or DEL).
bool SansCaractereControleInstance(UStringView ATexte);
// A POSIX account name: [a-z_][a-z0-9_-]*, 32 at most.
bool NomCompteValide(UStringView ANom);
// A decimal number of 1 to 10 digits that fits 32 bits.
bool LireNombreEnregistrement(std::string_view ATexte, uint32_t& ANombre);

// Reads a whole file (no symbolic link) of AMax bytes at most, under a shared
// lock when asked; false when it cannot be read or is longer.
bool LireFichierInstance(const std::string& AChemin, std::string& ATexte, size_t AMax,
                         bool AVerrouPartage);
// Writes a file whole: a synced temporary beside it renamed over it, then
// the folder synced.
bool EcrireFichierInstance(const std::string& AChemin, const std::string& ATexte);
// Creates the folder and its parents (0755); true when it is a folder.
bool CreerDossierInstances(const std::string& ADossier);
// The pid in a pid file, 0 when there is none or it is not a number.
pid_t LirePidInstance(const std::string& AChemin);
// True when the process exists and is not a zombie.
bool ProcessusInstanceVivant(pid_t APid);
// The status the instance's server last reported ("execution/statut" in its folder).
bool LireStatutDossierInstance(const std::string& ADossierInstance, TypeStatutServiceNT& AStatut);
// One line of the administration journal (TRACE, status 2).
void JournaliserRejetInstance(const UString& AMessage);

}  // namespace tessaron
