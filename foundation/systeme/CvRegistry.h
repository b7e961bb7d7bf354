// Registry objects over the key store (MagasinCles.h): TRegistry, positioned
// on a root and a current key, reading and writing values; TCvRegistry, the
// system's registry object positioned on a base key, reading and writing
// string values.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/MagasinCles.h"

namespace tessaron {

class TRegistry {
 public:
  explicit TRegistry(HKEY ARootKey = HKEY_CURRENT_USER) : FRootKey(ARootKey) {}
  virtual ~TRegistry() = default;

  HKEY RootKey() const { return FRootKey; }
  // Changes the root; closes the current key.
  void SetRootKey(HKEY ARootKey);
  // Path of the current key under the root, without leading "\".
  const UString& CurrentPath() const { return FCurrentPath; }
  bool HasCurrentKey() const { return FOuverte; }

  // Opens AKey: from the root when it begins with "\" or when no key is open,
  // else below the current key. With ACanCreate a missing key is created.
  // False when the key does not exist. A hive that cannot be read raises
  // ERegistryException.
  bool OpenKey(UStringView AKey, bool ACanCreate);
  bool OpenKeyReadOnly(UStringView AKey);
  void CloseKey();
  // The key exists (path read as OpenKey reads it).
  bool KeyExists(UStringView AKey);
  bool ValueExists(UStringView AName);

  // The string value; empty when absent. ERegistryException "Invalid data
  // type for '%s'" when the value is not a string.
  UString ReadString(UStringView AName);
  // ERegistryException "Failed to set data for '%s'" without a writable key.
  void WriteString(UStringView AName, const UString& AValue);
  // ERegistryException "Invalid data type for '%s'" when absent or not an integer.
  int32_t ReadInteger(UStringView AName);
  void WriteInteger(UStringView AName, int32_t AValue);

 private:
  UString CheminDe(UStringView AKey) const;
  void VerifierEcriture(UStringView AName) const;

  HKEY FRootKey;
  UString FCurrentPath;
  bool FOuverte = false;
  bool FLectureSeule = false;
};

class TCvRegistry : public TRegistry {
 public:
  using TRegistry::TRegistry;
  // Closes the current key, sets the root when ARootKey is not 0, and opens
  // ABase (a trailing "\" ensured), creating it when absent.
  void SetBase(UStringView ABase, HKEY ARootKey = 0);
  // The same without creating: false when the key does not exist.
  bool SetBaseSiExiste(UStringView ABase, HKEY ARootKey = 0);
  // The string value of the current key (empty when absent).
  UString GetKey(UStringView AKey);
  // Writes a string value into the current key; raises ERegistryException.
  void SetKey(UStringView AKey, const UString& AValue);
};

}  // namespace tessaron
