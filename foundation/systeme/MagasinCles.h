// The key store: what the system keeps in the Windows registry (trace
// switches, folder overrides, settings), kept in one XML file per hive. The
// current user's hive is "HKEY_CURRENT_USER.xml" in the user's configuration
// folder; the machine's hive is "HKEY_LOCAL_MACHINE.xml" in the data root.
// Keys and value names compare without regard to case and keep their case;
// keys nest 256 levels deep at most.
//
// Every change rewrites the hive through a temporary file, synced and renamed
// over the old one, under an advisory lock shared with the other processes; a
// read sees the changes of other processes. A hive file that cannot be read
// (not XML, or not a hive) is never rewritten: every operation on it raises
// ERegistryException naming the file, until it is repaired or removed.
// Hive files and their lock must be regular files (a FIFO or a device in
// their place is refused, never waited on). Hive files are created with mode
// 0600 in folders of mode 0700; before writing, a folder that the group or
// others can write is brought back to 0700 (noted in the administration
// journal), and nothing is written when it cannot be.
// Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

using HKEY = uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;

TS_DECLARER_EXCEPTION(ERegistryException, Exception);

// Types of values (the registry's numbers).
enum TypeDonneeRegistre : uint32_t { rdString = 1, rdInteger = 4 };

struct TValeurRegistre {
  TypeDonneeRegistre Type = rdString;
  UString Chaine;       // rdString
  uint32_t Entier = 0;  // rdInteger
};

class TMagasinCles : public TClasseNonInstanciable {
 public:
  // The file of a hive. Raises ERegistryException for a root other than
  // HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
  static UString FichierRuche(HKEY ARacine);

  // AChemin: key names separated by "\" (leading, trailing and doubled "\"
  // ignored); the empty path is the root of the hive, which always exists.
  static bool CleExiste(HKEY ARacine, UStringView AChemin);
  // Creates the key and its missing parents.
  static void CreerCle(HKEY ARacine, UStringView AChemin);
  // False when the key or the value does not exist.
  static bool LireValeur(HKEY ARacine, UStringView AChemin, UStringView ANom,
                         TValeurRegistre& AValeur);
  // Writes the value, creating the key when absent.
  static void EcrireValeur(HKEY ARacine, UStringView AChemin, UStringView ANom,
                           const TValeurRegistre& AValeur);

  // The stored form of a hive file's text: ATexte read as a hive file is
  // read, and written back as one is written. Raises ERegistryException with
  // the reason when ATexte is not a hive.
  static std::string RecrireTexteRuche(std::string_view ATexte);
};

}  // namespace tessaron
