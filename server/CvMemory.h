// The memory of the process for the monitoring report: its private bytes
// (Private_Clean + Private_Dirty of /proc/self/smaps_rollup), on 64 bits so
// that a process above 2 GiB is reported right.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TMemory : public TClasseNonInstanciable {
 public:
  // The text of smaps_rollup; empty when it cannot be read.
  using TLecteurSmaps = std::function<std::string()>;

  // The private bytes; a missing field, an unreadable file or an odd line
  // counts 0.
  static int64_t ProcessMemory();
  // ProcessMemory in groups of three digits separated by one space.
  static void StrProcessMemory(UString& AValeur);
  // AValeur so written ("12 345 678"; 0 is "0"; a negative value keeps its sign).
  static UString GrouperMilliers(int64_t AValeur);
  // The private bytes that the text of smaps_rollup gives.
  static int64_t OctetsPrives(const std::string& ATexte);
  // Replaces the reader (tests); an empty one restores the file's.
  static void SetLecteurSmaps(TLecteurSmaps ALecteur);
};

}  // namespace tessaron
