// The interface concentrator: an object that implements, at run time, an
// interface it knows only by its description. Every call made on that
// interface (its reference counting and queries included) reaches the
// concentrator's Invoquer with the method's index and the call's frame, and
// DeleguerAppel hands such a call on to an implementation of the interface.
// Proxies and multi-invokers are built on it.
//
// The interface is synthesised by the stub that the interface's generated
// code supplies (InterfaceInvocable.h): no executable memory is involved. A
// description whose interface has no generated code in this program gives a
// concentrator without synthesised interface.
#pragma once

#include <cstdint>

#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/services/InterfaceInvocable.h"

namespace tessaron {

class TConcentrateurDInterface : public TObjetInterfacable, public TCibleInvocation {
 public:
  TS_CLASSE(TConcentrateurDInterface, TObjetInterfacable)
  explicit TConcentrateurDInterface(bool ALibererSurDerniereReference);

  // Keeps the description and synthesises its interface when the interface's
  // generated code is in this program. Raises EInvalidOperation when that
  // code has another number of methods than the description.
  void DefinirInfoServiceInvocable(const IPtr<IInfoServiceInvocable>& AInfo);
  // The same with the interface's generated code given (an interface without
  // GUID is not registered).
  void DefinirInfoServiceInvocable(const IPtr<IInfoServiceInvocable>& AInfo,
                                   const TInterfaceInvocable* AInterface);
  const IPtr<IInfoServiceInvocable>& InfoServiceInvocable() const { return FInfo; }

  // The own interfaces first; then, for the description's GUID, the
  // synthesised interface (counted on the concentrator).
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  // The synthesised interface as IInterface (counted); nil when there is none.
  IPtr<IInterface> InterfaceSynthetisee();
  // The synthesised interface as I (counted); nil when there is none.
  template <class I>
  IPtr<I> InterfaceSynthetiseeDe() {
    if (!FSouche || FInterface->Type() != InfoType<IPtr<I>>()) return nullptr;
    return IPtr<I>(static_cast<I*>(FSouche->PointeurInterfaceSouche()));
  }

  // Index 0, 1, 2: the concentrator's own QueryInterface, _AddRef and
  // _Release, result stored in the frame's first value; any other index:
  // nothing here (derived classes handle their methods).
  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override;
  // Calls method AIndice of AInterface, an implementation of the described
  // interface, with the frame's arguments (results written through the frame).
  // Raises ERangeError for an index outside the description and
  // EInvalidOperation when the interface has no generated code here.
  void DeleguerAppel(IInterface* AInterface, int32_t AIndice, TCadreAppel& ACadre) {
    DeleguerAppel(AInterface, nullptr, AIndice, ACadre);
  }
  // The same with AInterfaceTypee, InterfaceDe(AInterface) found beforehand
  // by a caller that keeps AInterface alive (nil: found now).
  void DeleguerAppel(IInterface* AInterface, void* AInterfaceTypee, int32_t AIndice,
                     TCadreAppel& ACadre);
  // The described interface as AInterface implements it; nil when it does
  // not or the interface has no generated code here.
  void* InterfaceDe(IInterface* AInterface) const;
  // The generated code of the described interface; nil when not in this program.
  const TInterfaceInvocable* InterfaceInvocable() const { return FInterface; }

 protected:
  ~TConcentrateurDInterface() override;

 private:
  IPtr<IInfoServiceInvocable> FInfo;
  const TInterfaceInvocable* FInterface = nullptr;
  TSoucheInterface* FSouche = nullptr;  // owned
};

}  // namespace tessaron
