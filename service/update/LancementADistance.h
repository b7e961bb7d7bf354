// The remote launch: a program started from a local copy of an executable
// that lives on a network drive ("-CopieLocale -ExeOriginal X -Contexte C").
// What it gives is text for the update service, which relaunches the
// original; nothing here runs it or hands it to a shell.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

inline constexpr const char16_t* KCommutateurCopieLocale = u"CopieLocale";
inline constexpr const char16_t* KCommutateurExeOriginal = u"ExeOriginal";
inline constexpr const char16_t* KCommutateurContexte = u"Contexte";

// The state read from the command line when it was made.
class TLancementADistance {
 public:
  TLancementADistance();
  bool EstInitialementLanceSurDisqueDistant() const {
    return FEstInitialementLanceSurDisqueDistant;
  }
  const UString& ExeOriginalDistant() const { return FExeOriginalDistant; }

 private:
  bool FEstInitialementLanceSurDisqueDistant = false;
  UString FExeOriginalDistant;
};

class TSingletonLancementADistance : public TClasseFinalisable {
 public:
  // Made on first use from the command line of that moment.
  static const TLancementADistance& GetLancementADistance();
  static bool EstInitialementLanceSurDisqueDistant();
  static UString ExeOriginalDistant();
  // The original executable, a blank, then each parameter from the first,
  // each followed by a blank, without "-CopieLocale" nor "-ExeOriginal" and
  // "-Contexte" with the parameter after each; parameters as they are.
  static UString LigneDeCommandeOriginale();
  // -CopieLocale -ExeOriginal "ANomExeDistant" -Contexte "<default context>".
  static UString FormatterParametres(const UString& ANomExeDistant);
  // Drops the instance (the next use reads the command line again).
  static void Finaliser();
};

}  // namespace tessaron
