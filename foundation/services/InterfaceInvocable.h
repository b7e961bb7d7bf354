// What the code generated for a service interface gives the run time.
//
// A service interface is declared once, in a declaration file (.itf) that
// tools/generer_interfaces.py turns into a header (the abstract class with its
// GUID) and a source holding, for that interface: the type description of its
// methods (names, passing flags, types), a stub (an object implementing the
// interface whose every call goes to one target as a method index and a call
// frame), the dispatch that calls a method of an implementation from such a
// frame, and the factory of its multi-invoker. The source registers all of it
// under the interface's GUID, so that code knowing an interface by its
// description only (a proxy received from another process) finds it.
//
// Call frames (TCadreAppel) hold the address of each argument, in the order
// of the method's parameter descriptions: the result first when there is one.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/services/SerialisateurParametre.h"

namespace tessaron {

struct IInfoServiceInvocable;

// Passing flags of a parameter in an interface's type description.
enum TypeDrapeauParametre : uint8_t {
  pfVar = 1,
  pfConst = 2,
  pfArray = 4,  // open array: the parameter's type is that of its elements
  pfAddress = 8,
  pfReference = 16,
  pfOut = 32
};

struct TInfoParametreMethode {
  UString Nom;
  uint8_t Drapeaux = 0;
  const TInfoType* Type = nullptr;
};

struct TInfoMethodeType {
  TInfoMethodeType(UString ANom, std::vector<TInfoParametreMethode> AParametres,
                   const TInfoType* ATypeResultat, UString ADroit = {})
      : Nom(std::move(ANom)),
        Parametres(std::move(AParametres)),
        TypeResultat(ATypeResultat),
        Droit(std::move(ADroit)) {}

  UString Nom;
  std::vector<TInfoParametreMethode> Parametres;
  const TInfoType* TypeResultat = nullptr;  // nil for a procedure
  // The right a remote caller must hold ("right" in the declaration); empty
  // when the method declares none.
  UString Droit;
};

// Receives every call made on a stub: the method's index in the interface's
// full method table (0 to 2 are QueryInterface, _AddRef and _Release) and the
// frame of its arguments.
class TCibleInvocation {
 public:
  virtual void Invoquer(int32_t AIndice, TCadreAppel& ACadre) = 0;

 protected:
  ~TCibleInvocation() = default;
};

// A stub of a described interface. It has no count of its own: its reference
// counting and queries go to the target like every other call.
class TSoucheInterface {
 public:
  virtual ~TSoucheInterface() = default;
  // The interface implemented, as QueryInterface hands it out (uncounted).
  virtual void* PointeurInterfaceSouche() = 0;
  virtual IInterface* InterfaceSouche() = 0;
};

template <class I>
class TSouche : public TSoucheInterface, public I {
 public:
  explicit TSouche(TCibleInvocation* ACible) : FCibleSouche(ACible) {}

  // Frame of index 0: the result, the GUID, the address of the out reference.
  HRESULT QueryInterface(const TGUID& AGuid, void** AObjet) final {
    HRESULT LResultat = E_NOINTERFACE;
    void* LValeurs[] = {&LResultat, const_cast<TGUID*>(&AGuid), AObjet};
    AppelerSouche(0, LValeurs, 3);
    return LResultat;
  }
  // Frames of indexes 1 and 2: the result.
  int32_t _AddRef() final {
    int32_t LResultat = 0;
    void* LValeurs[] = {&LResultat};
    AppelerSouche(1, LValeurs, 1);
    return LResultat;
  }
  int32_t _Release() final {
    int32_t LResultat = 0;
    void* LValeurs[] = {&LResultat};
    AppelerSouche(2, LValeurs, 1);  // may destroy this stub: nothing of it is used after
    return LResultat;
  }
  void* PointeurInterfaceSouche() final { return static_cast<I*>(this); }
  IInterface* InterfaceSouche() final { return static_cast<IInterface*>(this); }

 protected:
  void AppelerSouche(int32_t AIndice, void** AValeurs, int32_t ANombre) {
    TCadreAppel LCadre{static_cast<IInterface*>(this), AValeurs, ANombre};
    FCibleSouche->Invoquer(AIndice, LCadre);
  }

 private:
  TCibleInvocation* FCibleSouche;
};

struct TInterfaceInvocable {
  TGUID Guid;
  const char16_t* Nom;
  int32_t NombreMethodes;  // those of IInterface included
  // The methods after those of IInterface, inherited ones first, in slot order.
  const std::vector<TInfoMethodeType>& (*Methodes)();
  // A new stub whose calls go to ACible; its creator deletes it.
  TSoucheInterface* (*CreerSouche)(TCibleInvocation* ACible);
  // The interface of an object, as the address Deleguer takes (resolved once
  // for a subscriber or a service); nil when the object lacks it.
  void* (*InterfaceDe)(IInterface* AObjet);
  // Calls method AIndice of AInterface (the address InterfaceDe gave) with
  // the frame's arguments; raises ERangeError for an index outside the
  // interface and EInvalidOperation for a frame that does not fit the method.
  void (*Deleguer)(void* AInterface, int32_t AIndice, TCadreAppel& ACadre);
  // A new multi-invoker of the interface over that description (uncounted).
  IInterface* (*CreerInvocateurMultiple)(const IPtr<IInfoServiceInvocable>& AInfo);
  const TInfoType* (*Type)();
};

// Registers the generated code of an interface under its GUID (the empty
// GUID is not registered). A second registration of a GUID with other code
// raises EListError. Called by the generated sources at start-up.
void InscrireInterfaceInvocable(const TInterfaceInvocable& AInterface);
// The generated code registered under AGuid; nil when none. Any thread.
const TInterfaceInvocable* InterfaceInvocable(const TGUID& AGuid);

// --- Helpers of the generated code.

template <class TS>
TSoucheInterface* CreerSoucheDe(TCibleInvocation* ACible) {
  return new TS(ACible);
}

// The methods of IInterface: QueryInterface, _AddRef and _Release of AInterface.
void DeleguerAppelIInterface(IInterface* AInterface, int32_t AIndice, TCadreAppel& ACadre);
[[noreturn]] void ErreurIndiceMethode(int32_t AIndice);
// An open array too long for a frame (EWriteError).
[[noreturn]] void ErreurTableauOuvertTropLong();
// Raises EInvalidOperation when the frame does not hold ANombre values.
void VerifierCadre(const TCadreAppel& ACadre, int32_t ANombre, const char16_t* AMethode);

// The interface I of an object given as IInterface, as an address; nil when
// the object lacks it.
template <class I>
void* InterfaceTypeeDe(IInterface* AObjet) {
  return static_cast<void*>(dynamic_cast<I*>(AObjet));
}

// Open arrays: a span as a frame value, and back.
template <class T>
TypeTableauOuvert TableauOuvertDe(std::span<T> ATableau) {
  if (ATableau.size() > static_cast<size_t>(INT32_MAX)) ErreurTableauOuvertTropLong();
  return {const_cast<std::remove_const_t<T>*>(ATableau.data()),
          static_cast<int32_t>(ATableau.size()) - 1};
}
template <class T>
std::span<T> SpanDeTableauOuvert(void* AValeur) {
  const auto& t = *static_cast<const TypeTableauOuvert*>(AValeur);
  if (!t.PtrValeurs || t.TailleMoinsUn < 0) return {};
  return {static_cast<T*>(t.PtrValeurs), static_cast<size_t>(t.TailleMoinsUn) + 1};
}

}  // namespace tessaron
