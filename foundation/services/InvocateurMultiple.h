// Multi-invokers: one call broadcast to every subscriber, for an interface
// type (each subscriber implements the interface; a call of a method of the
// multi-invoker's broadcast interface calls the same method on each) or for a
// method-pointer type (TPtrMethode; each subscriber is a method pointer).
//
// Subscribers are called in subscription order over a snapshot taken when
// the broadcast starts, so that a subscriber may subscribe or unsubscribe
// (itself included) during a broadcast: the change applies to the next one.
// An exception raised by a subscriber stops the broadcast and reaches the
// caller. While suspended (Suspendre, as many Reprendre as Suspendre), a
// broadcast calls nobody. A manager (TGestionnaireInvocateursMultiples)
// creates multi-invokers on demand and keeps one per type and per interface
// GUID. Everything here is used from one thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/services/ConcentrateurDInterface.h"

namespace tessaron {

// A method pointer: an object and one of its member functions taking A...,
// compared on both. Made with PtrMethode<&TClasse::Methode>(objet).
template <class... A>
class TPtrMethode {
 public:
  static constexpr bool EstPtrMethode = true;
  using TypeAppel = void (*)(void* AObjet, A... AArgs);

  TPtrMethode() = default;
  TPtrMethode(void* AObjet, TypeAppel AAppel) : FObjet(AObjet), FAppel(AAppel) {}
  template <auto AMembre, class C>
  static TPtrMethode De(C* AObjet) {
    return TPtrMethode(AObjet, &Appeler<AMembre, C>);
  }

  void operator()(A... AArgs) const { FAppel(FObjet, AArgs...); }
  explicit operator bool() const { return FAppel != nullptr; }
  friend bool operator==(const TPtrMethode&, const TPtrMethode&) = default;

  // A new multi-invoker of this type (uncounted), for the type's description.
  static IInterface* CreerInvocateurMultiple();

 private:
  template <auto AMembre, class C>
  static void Appeler(void* AObjet, A... AArgs) {
    (static_cast<C*>(AObjet)->*AMembre)(AArgs...);
  }
  void* FObjet = nullptr;
  TypeAppel FAppel = nullptr;
};

namespace detail {
template <class M>
struct PtrMethodeDeMembre;
template <class C, class... A>
struct PtrMethodeDeMembre<void (C::*)(A...)> {
  using Type = TPtrMethode<A...>;
};
template <class T>
struct AbonneDe {
  using Type = IPtr<T>;  // interfaces
};
template <class... A>
struct AbonneDe<TPtrMethode<A...>> {
  using Type = TPtrMethode<A...>;
};
}  // namespace detail

// The method pointer of AMembre on AObjet.
template <auto AMembre, class C>
auto PtrMethode(C* AObjet) {
  return detail::PtrMethodeDeMembre<decltype(AMembre)>::Type::template De<AMembre>(AObjet);
}

template <class T>
struct IInvocateurMultiple : public virtual IInterface {
  // No GUID: reached through the manager's typed accessors, never by a query
  // (this member makes such a query fail to compile).
  struct TSansGuid {};
  static constexpr TSansGuid IID{};

  using TypeAbonne = typename detail::AbonneDe<T>::Type;
  // The broadcast entry: an interface of type T, or a method pointer of type T.
  virtual TypeAbonne GetInvocateur() = 0;
  // Adds a subscriber; one already present is not added again.
  virtual void Abonner(const TypeAbonne& AAbonne) = 0;
  // Removes the subscriber; nothing when absent.
  virtual void Desabonner(const TypeAbonne& AAbonne) = 0;
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
};

class TObjInvocateurMultipleInterface;

// The concentrator whose calls are broadcast; its references are counted on
// its multi-invoker.
class TConcentrateurInvocateurMultiple : public TConcentrateurDInterface {
 public:
  TS_CLASSE(TConcentrateurInvocateurMultiple, TConcentrateurDInterface)
  explicit TConcentrateurInvocateurMultiple(TObjInvocateurMultipleInterface* AProprietaire);
  int32_t _AddRef() override;
  int32_t _Release() override;
  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override;

 private:
  TObjInvocateurMultipleInterface* FProprietaire;  // uncounted: it owns this object
};

// The multi-invoker of an interface, known by its description. Subscribers
// are held (counted) by their IInterface identity.
class TObjInvocateurMultipleInterface : public TObjetInterfacable,
                                        public virtual IAvecInfoServiceInvocable {
 public:
  TS_CLASSE(TObjInvocateurMultipleInterface, TObjetInterfacable)
  TS_INTERFACES(IAvecInfoServiceInvocable)
  // AInterface: the interface's generated code, found by the description's
  // GUID when not given.
  explicit TObjInvocateurMultipleInterface(const IPtr<IInfoServiceInvocable>& AInfo,
                                           const TInterfaceInvocable* AInterface = nullptr);

  IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }
  // The broadcast interface; nil when the interface has no generated code here.
  IPtr<IInterface> GetInvocateurInterface() { return FConcentrateur->InterfaceSynthetisee(); }
  // A subscriber that lacks the interface is ignored.
  void AbonnerInterface(IInterface* AAbonne);
  void DesabonnerInterface(IInterface* AAbonne);
  void SuspendreDiffusion() { ++FSuspension; }
  // Never below zero: a resume without suspension changes nothing.
  void ReprendreDiffusion() {
    if (FSuspension > 0) --FSuspension;
  }
  int32_t NombreAbonnes() const { return static_cast<int32_t>(FAbonnes.size()); }

 protected:
  ~TObjInvocateurMultipleInterface() override;
  TConcentrateurInvocateurMultiple* FConcentrateur;  // owned

 private:
  friend class TConcentrateurInvocateurMultiple;
  template <class I>
  friend class TObjInvocateurMultipleInterfaceDe;
  // A call of method AIndice on the broadcast interface.
  void Diffuser(int32_t AIndice, TCadreAppel& ACadre);
  // AInterface: the subscriber's interface as the generated dispatch takes it.
  void Abonner(IInterface* AAbonne, void* AInterface);

  struct TAbonne {
    IPtr<IInterface> Identite;
    void* Interface;
  };
  std::vector<TAbonne> FAbonnes;
  IPtr<IInfoServiceInvocable> FInfo;
  int32_t FSuspension = 0;
};

// The typed face of the multi-invoker of interface I.
template <class I>
class TObjInvocateurMultipleInterfaceDe : public TObjInvocateurMultipleInterface,
                                          public virtual IInvocateurMultiple<I> {
 public:
  using TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface;
  IPtr<I> GetInvocateur() override { return FConcentrateur->template InterfaceSynthetiseeDe<I>(); }
  void Abonner(const IPtr<I>& AAbonne) override {
    TObjInvocateurMultipleInterface::Abonner(Identite(AAbonne.get()),
                                             static_cast<void*>(AAbonne.get()));
  }
  void Desabonner(const IPtr<I>& AAbonne) override { DesabonnerInterface(Identite(AAbonne.get())); }
  void Suspendre() override { SuspendreDiffusion(); }
  void Reprendre() override { ReprendreDiffusion(); }
};

// The multi-invoker of interface I over a description (the generated code's
// factory); uncounted.
template <class I>
IInterface* CreerInvocateurMultipleInterface(const IPtr<IInfoServiceInvocable>& AInfo) {
  return static_cast<IAvecInfoServiceInvocable*>(
      CreerNonCompte<TObjInvocateurMultipleInterfaceDe<I>>(AInfo, InfoType<IPtr<I>>()->Invocable));
}

// The multi-invoker of a method-pointer type. Subscribers are held by
// address: one must unsubscribe before its object is freed.
template <class... A>
class TObjInvocateurMultiplePtrMethode : public TObjetInterfacable,
                                         public virtual IInvocateurMultiple<TPtrMethode<A...>> {
 public:
  TS_CLASSE(TObjInvocateurMultiplePtrMethode, TObjetInterfacable)
  using TypePtrMethode = TPtrMethode<A...>;
  TObjInvocateurMultiplePtrMethode() : TObjetInterfacable(true) {}

  TypePtrMethode GetInvocateur() override { return TypePtrMethode(this, &Diffuser); }
  void Abonner(const TypePtrMethode& AAbonne) override {
    if (AAbonne && std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) == FAbonnes.end())
      FAbonnes.push_back(AAbonne);
  }
  void Desabonner(const TypePtrMethode& AAbonne) override {
    auto it = std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne);
    if (it != FAbonnes.end()) FAbonnes.erase(it);
  }
  void Suspendre() override { ++FSuspension; }
  void Reprendre() override {
    if (FSuspension > 0) --FSuspension;
  }

 private:
  static void Diffuser(void* AObjet, A... AArgs) {
    auto* LMoi = static_cast<TObjInvocateurMultiplePtrMethode*>(AObjet);
    if (LMoi->FSuspension != 0) return;
    const std::vector<TypePtrMethode> LInstantane = LMoi->FAbonnes;
    for (const auto& m : LInstantane) m(AArgs...);
  }
  std::vector<TypePtrMethode> FAbonnes;
  int32_t FSuspension = 0;
};

template <class... A>
IInterface* TPtrMethode<A...>::CreerInvocateurMultiple() {
  return static_cast<IInvocateurMultiple<TPtrMethode>*>(
      CreerNonCompte<TObjInvocateurMultiplePtrMethode<A...>>());
}

// A new multi-invoker of the type: interface types (with generated code) and
// method-pointer types; nil for any other kind. Raises EInvalidOperation for
// an interface without generated code in this program.
IPtr<IInterface> CreerInvocateurMultiple(const TInfoType* AType);

// Creates multi-invokers on demand and keeps them, by type description and,
// for interfaces, by GUID: every request for the same type, or for the same
// interface by description, gets the same multi-invoker.
class TGestionnaireInvocateursMultiples {
 public:
  TGestionnaireInvocateursMultiples() = default;
  virtual ~TGestionnaireInvocateursMultiples() = default;
  TGestionnaireInvocateursMultiples(const TGestionnaireInvocateursMultiples&) = delete;
  TGestionnaireInvocateursMultiples& operator=(const TGestionnaireInvocateursMultiples&) = delete;

  IPtr<IInterface> GetInvocateurMultiple(const TInfoType* AType);
  // The multi-invoker of the interface a description names (proxies of
  // another process, known by description only).
  IPtr<IInterface> GetInvocateurMultipleDInterface(const IPtr<IInfoServiceInvocable>& AInfo);

  // The typed multi-invoker of T: an interface type or a TPtrMethode type.
  template <class T>
  IPtr<IInvocateurMultiple<T>> GetInvocateurMultipleType() {
    using TDecrit = std::conditional_t < requires {
      T::EstPtrMethode;
    }
    , T, IPtr < T >> ;
    auto LInvocateur = GetInvocateurMultiple(InfoType<TDecrit>());
    auto* r = dynamic_cast<IInvocateurMultiple<T>*>(LInvocateur.get());
    if (!r) ErreurInterfaceNonSupportee(u"IInvocateurMultiple");
    return IPtr<IInvocateurMultiple<T>>(r);
  }

 private:
  std::unordered_map<const TInfoType*, IPtr<IInterface>> FDictParTypeInfo;
  std::unordered_map<TGUID, IPtr<IInterface>, HachageGUID> FDictParGuid;
};

}  // namespace tessaron
