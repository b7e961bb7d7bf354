// TRegistre: registry values of the key store read and written without
// raising: 32-bit trace levels and debugging switches under a root path of
// the current user's hive, and texts under the machine's or the current
// user's hive (the user is the service account). A failure is kept in the
// error state instead (EnErreur, MessageErreur). The registry of the
// application, one per process, reads the per-user session values under
// "Software\Corvalis\<product>\<major>.<minor>\". Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TRegistre {
 public:
  TRegistre() = default;
  explicit TRegistre(UString ARacine) : FRacine(std::move(ARacine)) {}

  // Key path under the current user's root, without leading "\".
  const UString& Racine() const { return FRacine; }
  void SetRacine(UString ARacine) { FRacine = std::move(ARacine); }

  // The 32-bit value ANom of the key Racine, or ADefaut. AVue (0 default, 1
  // the 32-bit view, 2 the 64-bit view) names a single store on Linux.
  int32_t LireEntier(UStringView ANom, int32_t ADefaut, int32_t AVue = 0);

  // Texts: a key path, a value name and a value hold at most
  // KTailleMaxTexteRegistre characters, a value read back at most
  // KTailleMaxValeurLue. Writing creates the missing keys of the path; a
  // text beyond the limits is refused (nothing written) with the message of
  // the step it would fail: "CreateKey failed for path "%s"" or
  // "RegSetValueEx failed for path "%s" key "%s"". Reading gives the empty
  // text on failure: "OpenKey failed for path "%s"" or "Key "%s" not found
  // in path "%s"". A call clears EnErreur first; the message stays until the
  // next failure.
  static constexpr size_t KTailleMaxTexteRegistre = 16383;
  static constexpr size_t KTailleMaxValeurLue = 8191;
  // Under the machine's hive.
  void EcrireClef(UStringView APath, UStringView ANom, UStringView AValeur);
  UString LireClef(UStringView APath, UStringView ANom);
  // Under the current user's hive.
  void EcrireUserClef(UStringView APath, UStringView ANom, UStringView AValeur);
  UString LireUserClef(UStringView APath, UStringView ANom);

  bool EnErreur() const { return FEnErreur; }
  const UString& MessageErreur() const { return FMessageErreur; }

 private:
  UString FRacine;
  bool FEnErreur = false;
  UString FMessageErreur;

  void Ecrire(uint32_t ARacine, UStringView APath, UStringView ANom, UStringView AValeur);
  UString Lire(uint32_t ARacine, UStringView APath, UStringView ANom);
};

// Creates the registry of the application with its base key
// "Software\Corvalis\" + AProduit + "\" + AMajeur + "." + AMineur + "\".
void InitialiserRegistreApplication(UStringView AProduit, int32_t AMajeur, int32_t AMineur);
// Frees it and clears the base key (the end of the process does too).
void LibererRegistreApplication();
bool RegistreApplicationExiste();
// Nil when none.
TRegistre* RegistreApplication();
const UString& CleBaseRegistreApplication();
// The value ANom under the current user's hive at the base key + "Session";
// the empty text on any failure or without the registry of the application.
UString LireValeurSession(UStringView ANom);

}  // namespace tessaron
