// The remote launch (LancementADistance.h).
#include "service/update/LancementADistance.h"

#include <memory>

#include "foundation/noyau/Format.h"
#include "service/application/ContexteExecution.h"
#include "service/application/LigneDeCommande.h"

namespace tessaron {

namespace {

// Never destroyed: the process's finalisation list frees the instance at
// exit, after the statics' destructors may have run.
std::unique_ptr<TLancementADistance>& InstanceLancementADistance() {
  // The static pointer is set at the first call and keeps its value, so the slot can still be
  // emptied or refilled late in the exit. Callers get the slot itself, not the instance, and must
  // test it.
  static auto* const LInstance = new std::unique_ptr<TLancementADistance>();
  return *LInstance;
}

// Whether parameter AIndice is the switch ANom ("-" or "/").
bool EstCommutateurLancement(int32_t AIndice, UStringView ANom) {
  return TLigneDeCommande::IemeParametreEst(AIndice, ANom);
}

}  // namespace

// The flag depends on -CopieLocale alone, whatever -ExeOriginal gives.
TLancementADistance::TLancementADistance()
    : FEstInitialementLanceSurDisqueDistant(
          TLigneDeCommande::ParametrePresent(KCommutateurCopieLocale)) {
  TLigneDeCommande::ValeurParam(KCommutateurExeOriginal, FExeOriginalDistant);
}

// The reference returned is valid only until Finaliser empties the slot; the two text functions
// below return by value, so their results outlive the instance.
const TLancementADistance& TSingletonLancementADistance::GetLancementADistance() {
  auto& LInstance = InstanceLancementADistance();
  if (!LInstance) {
    // If the constructor raises, the slot stays empty and nothing is registered, so the next call
    // tries again.
    LInstance = std::make_unique<TLancementADistance>();
    // Done at each creation, so an instance remade after Finaliser is registered again.
    InscrirePourFinalisation(&TSingletonLancementADistance::Finaliser);
  }
  return *LInstance;
}

bool TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() {
  return GetLancementADistance().EstInitialementLanceSurDisqueDistant();
}

UString TSingletonLancementADistance::ExeOriginalDistant() {
  return GetLancementADistance().ExeOriginalDistant();
}

// With X as the recorded executable, "-CopieLocale -ExeOriginal X -Contexte C -a b" gives "X -a b
// " with its last blank.
UString TSingletonLancementADistance::LigneDeCommandeOriginale() {
  UString r = ExeOriginalDistant() + u" ";
  const int32_t n = TLigneDeCommande::ParamCount();
  for (int32_t i = 1; i <= n; ++i) {
    if (EstCommutateurLancement(i, KCommutateurCopieLocale)) continue;
    if (EstCommutateurLancement(i, KCommutateurExeOriginal) ||
        EstCommutateurLancement(i, KCommutateurContexte)) {
      // Steps over the switch's value; the loop's own increment then moves past it. When the
      // switch is the last parameter, i becomes n + 1 and the loop ends.
      ++i;
      continue;
    }
    r += TLigneDeCommande::ParamStr(i) + u" ";
  }
  return r;
}

// Uses the constants that the constructor and LigneDeCommandeOriginale look for. The quotes keep a
// value with blanks as one parameter, which the skip of a single parameter after the switch relies
// on.
UString TSingletonLancementADistance::FormatterParametres(const UString& ANomExeDistant) {
  return Format(u"-%s -%s \"%s\" -%s \"%s\"",
                {UString(KCommutateurCopieLocale), UString(KCommutateurExeOriginal), ANomExeDistant,
                 UString(KCommutateurContexte), NomInstanceParDefaut()});
}

void TSingletonLancementADistance::Finaliser() {
  InstanceLancementADistance().reset();
}

}  // namespace tessaron
