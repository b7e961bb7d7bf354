// The reference-counted object model of the system.
//
// Interfaces are abstract classes deriving virtually from IInterface, each
// carrying its GUID as IID. IPtr<T> is the one smart pointer for interface
// references. TObjetInterfacable is the counted base class of nearly every
// class: it can be aggregated into a container (IAvecConteneur), and
// TObjetInterfacableExtensible accepts extra interfaces at run time.
// TClasse is a class reference (name, parent, virtual constructor);
// TClasseFinalisable lists the process-wide singletons finalised at exit.
//
// A counted object is created straight into its first reference by
// Nouveau<T>(...), which marks it constructed once the whole constructor chain
// has run (a count falling to 0 before then never destroys the object). The
// few objects that an owner frees by hand (Detruire) are created by
// CreerNonCompte<T>(...).
//
// Threads: any counted object may be referenced from several threads; its
// count is atomic (an increment needs no order, the decrement that may destroy
// the object orders every access made before it). The object's own state is
// guarded by its own rules: most objects are used by one thread at a time.
#pragma once

#include <atomic>
#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"

namespace tessaron {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

// Declares the GUID and the original name of an interface, inside its body.
#define TS_INTERFACE(INom, AGuid)                                            \
 public:                                                                     \
  static constexpr ::tessaron::TGUID IID = ::tessaron::TGUID::Depuis(AGuid); \
  [[maybe_unused]] static constexpr const char16_t* NomInterface = u## #INom

struct IInterface {
  TS_INTERFACE(IInterface, "{00000000-0000-0000-C000-000000000046}");
  // On success stores an already counted pointer to the interface asked for
  // (to be cast to that interface's type) and returns S_OK.
  virtual HRESULT QueryInterface(const TGUID& AGuid, void** AObjet) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

 protected:
  virtual ~IInterface() = default;
};

// Counted interface reference.
template <class T>
class IPtr {
 public:
  using TypeInterface = T;
  IPtr() noexcept = default;
  IPtr(std::nullptr_t) noexcept {}
  // Takes a new counted reference on the object.
  IPtr(T* AObjet) : FPtr(AObjet) {
    if (FPtr) FPtr->_AddRef();
  }
  IPtr(const IPtr& AAutre) : IPtr(AAutre.FPtr) {}
  IPtr(IPtr&& AAutre) noexcept : FPtr(std::exchange(AAutre.FPtr, nullptr)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> IPtr(const IPtr<U>& AAutre)
      : IPtr(static_cast<T*>(AAutre.get())) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> IPtr(IPtr<U>&& AAutre)
  noexcept : FPtr(AAutre.Detacher()) {}
  ~IPtr() {
    if (FPtr) FPtr->_Release();
  }

  IPtr& operator=(IPtr AAutre) noexcept {
    std::swap(FPtr, AAutre.FPtr);
    return *this;
  }

  // Takes over a reference that is already counted (QueryInterface's result).
  static IPtr Adopter(T* AObjet) noexcept {
    IPtr r;
    r.FPtr = AObjet;
    return r;
  }
  // Gives up the reference without releasing it.
  T* Detacher() noexcept { return std::exchange(FPtr, nullptr); }

  T* get() const noexcept { return FPtr; }
  T* operator->() const noexcept { return FPtr; }
  T& operator*() const noexcept { return *FPtr; }
  explicit operator bool() const noexcept { return FPtr != nullptr; }
  void reset() { IPtr().swap(*this); }
  void swap(IPtr& AAutre) noexcept { std::swap(FPtr, AAutre.FPtr); }

  // One object, whatever the interfaces it is seen through: each interface
  // derives virtually from IInterface, whose sub-object is the object's.
  template <class U>
  friend bool operator==(const IPtr& a, const IPtr<U>& b) noexcept {
    return static_cast<const IInterface*>(a.get()) == static_cast<const IInterface*>(b.get());
  }
  friend bool operator==(const IPtr& a, std::nullptr_t) noexcept { return a.FPtr == nullptr; }

 private:
  T* FPtr = nullptr;
};

// The interface AGuid/I of an object, as a counted reference; nil when the
// object does not implement it (Supports).
template <class I, class T>
IPtr<I> Supports(T* AObjet) {
  void* LSortie = nullptr;
  if (AObjet && AObjet->QueryInterface(I::IID, &LSortie) == S_OK)
    return IPtr<I>::Adopter(static_cast<I*>(LSortie));
  return nullptr;
}
template <class I, class T>
IPtr<I> Supports(const IPtr<T>& AObjet) {
  return Supports<I>(AObjet.get());
}
// As Supports, but a missing interface raises EInvalidCast (the "as" cast).
[[noreturn]] void ErreurInterfaceNonSupportee(const char16_t* ANomInterface);
template <class I, class T>
IPtr<I> As(const T& AObjet) {
  if (!AObjet) return nullptr;
  auto r = Supports<I>(AObjet);
  if (!r) ErreurInterfaceNonSupportee(I::NomInterface);
  return r;
}

// The same object seen as IInterface, the identity used to compare references.
template <class T>
IInterface* Identite(T* AObjet) {
  return AObjet ? static_cast<IInterface*>(AObjet) : nullptr;
}

struct IAvecConteneur : public virtual IInterface {
  TS_INTERFACE(IAvecConteneur, "{9F05F894-1D75-4419-9290-49726A62FAA8}");
  // The container (a counted copy), or nil.
  virtual IPtr<IInterface> GetConteneur() = 0;
  // Aggregates the object into AConteneur; false when it already has one.
  virtual bool SetConteneur(IInterface* AConteneur, bool ADeleguerRequetes) = 0;
};

struct IInterfaceExtensible : public virtual IInterface {
  TS_INTERFACE(IInterfaceExtensible, "{E9500582-8844-43F5-AF12-3923B0E5892D}");
  virtual bool AjouterInterface(const TGUID& AGuid, const IPtr<IAvecConteneur>& AExtension) = 0;
};

class TObjetInterfacable;

namespace detail {
// Frees an object whose creation failed in AfterConstruction.
void DetruireApresEchecCreation(TObjetInterfacable* AObjet);
}  // namespace detail

// A class reference: original name, parent, virtual constructor and the
// class-level operations that serialisation needs.
struct TClasse {
  const char16_t* Nom;
  const TClasse* Parent;
  // Virtual constructor Create(ALibererSurDerniereReference); null when the
  // class cannot be created that way (abstract, or other constructors).
  IInterface* (*Fabrique)(bool ALibererSurDerniereReference);
  // Class-level DeclarerInstanciateurs (AMetaInfo is the class's
  // IMetaInfoClasse); null for classes that are not serialisable.
  void (*DeclarerInstanciateurs)(const TClasse& AClasse, IInterface* AMetaInfo);

  bool HeriteDe(const TClasse& AAncetre) const {
    for (const TClasse* c = this; c; c = c->Parent)
      if (c == &AAncetre) return true;
    return false;
  }
};

namespace detail {
template <class T>
IInterface* Fabriquer(bool ALiberer);
template <class T>
constexpr auto FabriqueDe() -> IInterface* (*)(bool) {
  if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, bool>)
    return &Fabriquer<T>;
  else
    return nullptr;
}
template <class T>
constexpr auto DeclarerInstanciateursDe() -> void (*)(const TClasse&, IInterface*) {
  if constexpr (requires { &T::DeclarerInstanciateursClasse; })
    return &T::DeclarerInstanciateursClasse;
  else
    return nullptr;
}

// Finds one of the interfaces Is... of AObjet by GUID.
template <class... Is, class T>
bool ChercherParmi(T* AObjet, const TGUID& AGuid, void** ASortie) {
  return ((AGuid == Is::IID ? (*ASortie = static_cast<Is*>(AObjet), true) : false) || ...);
}
}  // namespace detail

// Inside a class body, in a public section: its class reference, with its
// original name and parent. It changes no access: what follows it keeps the
// access in force where it stands.
#define TS_CLASSE(TNom, TParent)                                                       \
  using Parent = TParent;                                                              \
  static const ::tessaron::TClasse& ClasseStatique() {                                 \
    static const ::tessaron::TClasse LClasse{                                          \
        u## #TNom, &TParent::ClasseStatique(), ::tessaron::detail::FabriqueDe<TNom>(), \
        ::tessaron::detail::DeclarerInstanciateursDe<TNom>()};                         \
    return LClasse;                                                                    \
  }                                                                                    \
  const ::tessaron::TClasse& Classe() const override {                                 \
    return ClasseStatique();                                                           \
  }

// Inside a class body, after TS_CLASSE: the interfaces the class adds to those
// of its parent (ChercherInterface). It changes no access.
#define TS_INTERFACES(...)                                                          \
  bool ChercherInterface(const ::tessaron::TGUID& AGuid, void** ASortie) override { \
    if (::tessaron::detail::ChercherParmi<__VA_ARGS__>(this, AGuid, ASortie)) {     \
      this->_AddRef();                                                              \
      return true;                                                                  \
    }                                                                               \
    return Parent::ChercherInterface(AGuid, ASortie);                               \
  }

class TObjetInterfacable : public virtual IAvecConteneur {
 public:
  static const TClasse& ClasseStatique();
  virtual const TClasse& Classe() const { return ClasseStatique(); }
  const char16_t* ClassName() const { return Classe().Nom; }

  explicit TObjetInterfacable(bool ALibererSurDerniereReference);
  TObjetInterfacable(const TObjetInterfacable&) = delete;
  TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;

  HRESULT QueryInterface(const TGUID& AGuid, void** AObjet) final;
  int32_t _AddRef() override;
  int32_t _Release() override;

  // The object's own interface lookup; on success stores a counted pointer.
  virtual bool ChercherInterface(const TGUID& AGuid, void** ASortie);

  IPtr<IInterface> GetConteneur() override;
  bool SetConteneur(IInterface* AConteneur, bool ADeleguerRequetes) override;

  // True when the object's own count is exactly 1.
  bool EstReferenceUnique() const { return FCompteur.load(std::memory_order_acquire) == 1; }
  int32_t CompteurReferences() const { return FCompteur.load(std::memory_order_acquire); }
  bool EstConstruit() const { return FConstruit; }
  bool EnDestruction() const { return FEnDestruction; }

  // Hands the object over to reference counting: destroys it now when nothing
  // holds it, else at its last release.
  void Liberer();
  // Explicit free. Destruction is deferred to the last release while interface
  // references remain, so that they never point to freed memory.
  void Detruire();

  // Drops one reference without ever destroying the object (a reader handing
  // a fresh object to its caller).
  int32_t RelacherSansDetruire() {
    return FConteneur ? FConteneur->_Release()
                      : FCompteur.fetch_sub(1, std::memory_order_acq_rel) - 1;
  }

  // Called by Nouveau<T> and CreerNonCompte<T> once the whole constructor
  // chain has run.
  virtual void AfterConstruction();

 protected:
  ~TObjetInterfacable() override;
  // First step of destruction: no release made from now on starts another.
  virtual void BeforeDestruction();

 private:
  friend class TObjetInterfacableExtensible;
  friend void detail::DetruireApresEchecCreation(TObjetInterfacable* AObjet);
  void DetruireMaintenant();

  std::atomic<int32_t> FCompteur = 0;
  IInterface* FConteneur = nullptr;  // uncounted
  bool FDeleguerRequetes = false;
  bool FLibererSurDerniereReference;
  bool FConstruit = false;
  bool FEnDestruction = false;
};

namespace detail {
// Runs AfterConstruction; an exception from it destroys the object, then goes on.
template <class T>
void TerminerCreation(T* AObjet) {
  try {
    AObjet->AfterConstruction();
  } catch (...) {
    DetruireApresEchecCreation(AObjet);
    throw;
  }
}

template <class T>
IInterface* Fabriquer(bool ALiberer) {
  T* p = new T(ALiberer);
  TerminerCreation(p);
  return static_cast<IInterface*>(p);
}

template <class T>
concept ClasseDeclaree = requires {
  T::ClasseStatique();
};
}  // namespace detail

// Creates a counted object: its first reference is taken before
// AfterConstruction runs, and the object is freed at its last release,
// whatever its constructor asked. An exception from the constructor or from
// AfterConstruction leaves nothing behind.
template <class T, class... A>
IPtr<T> Nouveau(A&&... AArgs) {
  static_assert(detail::ClasseDeclaree<T>, "TS_CLASSE belongs in a public section");
  T* p = new T(std::forward<A>(AArgs)...);
  IPtr<T> r(p);
  try {
    p->AfterConstruction();
  } catch (...) {
    r.Detacher();
    detail::DetruireApresEchecCreation(p);
    throw;
  }
  p->Liberer();  // counted from now on: freed at the last release of r and its copies
  return r;
}

// Creates an object that its owner frees by hand (Detruire): the uncounted
// owners of the object model (a base's tables, ...), which hold it through
// TPossede. Marks it constructed.
template <class T, class... A>
T* CreerNonCompte(A&&... AArgs) {
  static_assert(detail::ClasseDeclaree<T>, "TS_CLASSE belongs in a public section");
  T* p = new T(std::forward<A>(AArgs)...);
  detail::TerminerCreation(p);
  return p;
}

// The owner of an object created by CreerNonCompte: frees it with Detruire
// (later, at its last release, when references remain).
struct TDetruireParProprietaire {
  void operator()(TObjetInterfacable* AObjet) const { AObjet->Detruire(); }
};
template <class T>
using TPossede = std::unique_ptr<T, TDetruireParProprietaire>;

class TObjetInterfacableExtensible : public TObjetInterfacable,
                                     public virtual IInterfaceExtensible {
 public:
  TS_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
  using TObjetInterfacable::TObjetInterfacable;
  // Own interfaces first, then the extension registered under the GUID.
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  bool AjouterInterface(const TGUID& AGuid, const IPtr<IAvecConteneur>& AExtension) override;

 protected:
  ~TObjetInterfacableExtensible() override;

 private:
  friend class TObjetInterfacable;
  void RetirerExtension(TObjetInterfacable* AExtension);
  struct TExtension {
    TGUID Guid;
    TObjetInterfacable* Objet;  // uncounted
  };
  std::unique_ptr<std::vector<TExtension>> FExtensions;  // created on first AjouterInterface
};

// Classes used through class operations only.
class TClasseNonInstanciable {
 public:
  TClasseNonInstanciable() = delete;
};

// Process-wide singletons register their class finaliser on first use; the
// finalisers run at program end in reverse order of registration.
class TClasseFinalisable : public TClasseNonInstanciable {
 public:
  using TFinaliseur = void (*)();
  static void InscrirePourFinalisation(TFinaliseur AFinaliseur);
};

// The list of class finalisers. The process-wide list runs once at exit; tests
// use lists of their own.
class TListeFinalisation {
 public:
  void Inscrire(TClasseFinalisable::TFinaliseur AFinaliseur);
  // Runs and empties the list from its end; exceptions are swallowed; after
  // more than 100 growths caused by finalisers the processing stops. Returns
  // the number of growths counted.
  int Executer();
  size_t Nombre() const;

 private:
  std::vector<TClasseFinalisable::TFinaliseur> FListe;
};

// The process-wide finalisation list (used by InscrirePourFinalisation).
TListeFinalisation& ListeFinalisationProcessus();

}  // namespace tessaron
