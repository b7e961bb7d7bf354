// The registry of the generated code of service interfaces, and the helpers
// of the generated stubs and dispatch.
#include "foundation/services/InterfaceInvocable.h"

#include <mutex>
#include <unordered_map>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/Ressources.h"
#include "foundation/services/Ressources.h"

namespace tessaron {

namespace {

struct TRegistre {
  // Guards every read and write of FInterfaces, so a lookup from one thread can run beside a
  // registration from another.
  std::mutex FVerrou;
  // Holds addresses, not copies: a registered description must stay alive as long as lookups can
  // return it.
  std::unordered_map<TGUID, const TInterfaceInvocable*, HachageGUID> FInterfaces;
};

// Filled during static initialisation by the generated sources.
TRegistre& Registre() {
  // Built on first use, so a static initialiser that registers early finds it ready whatever the
  // order of the source files. As it is never deleted, lookups made during static destruction
  // still work.
  static TRegistre* LRegistre = new TRegistre;  // lives for the process
  return *LRegistre;
}

}  // namespace

void InscrireInterfaceInvocable(const TInterfaceInvocable& AInterface) {
  if (AInterface.Guid.EstNul()) return;
  TRegistre& r = Registre();
  std::lock_guard LVerrou(r.FVerrou);
  // emplace leaves an existing entry alone. Registering the same object twice therefore does
  // nothing, while a second object with the same GUID raises, even if its contents are equal.
  auto [it, LAjoute] = r.FInterfaces.emplace(AInterface.Guid, &AInterface);
  if (!LAjoute && it->second != &AInterface) throw EListError(Charger(RS_DoublonsNonAutorises));
}

const TInterfaceInvocable* InterfaceInvocable(const TGUID& AGuid) {
  TRegistre& r = Registre();
  std::lock_guard LVerrou(r.FVerrou);
  auto it = r.FInterfaces.find(AGuid);
  return it == r.FInterfaces.end() ? nullptr : it->second;
}

// v[0] is the address that receives the result and the arguments follow it, as TSouche lays them
// out.
void DeleguerAppelIInterface(IInterface* AInterface, int32_t AIndice, TCadreAppel& ACadre) {
  void** v = ACadre.Valeurs;
  switch (AIndice) {
    case 0:
      // The count is checked before any v entry is read: with fewer than three values, v[1] or
      // v[2] would lie past the end of the array.
      VerifierCadre(ACadre, 3, u"QueryInterface");
      *static_cast<HRESULT*>(v[0]) =
          AInterface->QueryInterface(*static_cast<const TGUID*>(v[1]), static_cast<void**>(v[2]));
      return;
    case 1:
      VerifierCadre(ACadre, 1, u"_AddRef");
      *static_cast<int32_t*>(v[0]) = AInterface->_AddRef();
      return;
    case 2:
      VerifierCadre(ACadre, 1, u"_Release");
      *static_cast<int32_t*>(v[0]) = AInterface->_Release();
      return;
    default:
      ErreurIndiceMethode(AIndice);
  }
}

void ErreurIndiceMethode(int32_t AIndice) {
  throw ERangeError(Format(RS_IndiceMethodeHorsLimites, {AIndice}));
}

void ErreurTableauOuvertTropLong() {
  throw EWriteError(Charger(RS_ErreurEcritureFlux));
}

void VerifierCadre(const TCadreAppel& ACadre, int32_t ANombre, const char16_t* AMethode) {
  if (ACadre.NombreValeurs != ANombre)
    throw EInvalidOperation(Format(RS_CadreAppelIncompatible, {AMethode}));
}

}  // namespace tessaron
