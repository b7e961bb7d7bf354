// A parameter service of a school base made from its declaration: one
// operation per setting of one parameter set, each a row of the declaration
// (the method of the interface, the set's setter with the conversion of the
// arguments, whether it runs in a transaction of its own, a check before
// the write and a cascade after it). A service holds nothing but its set,
// taken when it is built.
//
// A row written with Reglage passes the method's arguments, in order (or in
// the order Ordonne gives), to the setter, each converted to the setter's
// parameter type; a row written with Code runs its action with the
// arguments instead, and one written with Fonction returns the function's
// result. Avant runs first: it raises to refuse, or sets Ignorer
// to write nothing without failing; Apres runs after the write. A row
// EnTransaction runs in a level of its own, the caller's child (a remote
// call has one), committed at its end and rolled back when a failure
// passes; the others write in the caller's. The set ignores a value equal
// to its own and announces a change; no row reads it back nor checks a
// range unless its hooks do.
//
// The service is checked against the interface's generated code when it is
// built: every method of the interface has exactly one row, and each row's
// argument types are the method's (a declaration that fails stops with its
// name). Registered for remote invocation with the generic proxy (client
// types 10, not asynchronous), the special authorisations of the
// declaration on their methods. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/noyau/Guid.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/services/InterfaceInvocable.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;
class TXiClientServeur_;

// What a row's action and hooks see of the call.
struct TAppelParametres {
  TBaseXiSco* Base = nullptr;
  // The service's parameter set, as the declaration's Jeu gives it.
  void* Jeu = nullptr;
  TCadreAppel* Cadre = nullptr;
  const TInfoMethodeType* Methode = nullptr;
  // Set by Avant: nothing written, no failure.
  bool Ignorer = false;
  // A function's result comes before its arguments in the frame.
  size_t PremierArgument = 0;

  // The argument of rank ARang (from 0), of its C++ type T.
  template <class T>
  T& Argument(size_t ARang) const {
    return *static_cast<T*>(Cadre->Valeurs[ARang + PremierArgument]);
  }
  // A function's result, of its C++ type T.
  template <class T>
  T& Resultat() const {
    return *static_cast<T*>(Cadre->Valeurs[0]);
  }
  template <class J>
  J& JeuDe() const {
    return *static_cast<J*>(Jeu);
  }
};

using TActionParametres = std::function<void(TAppelParametres& AAppel)>;

struct TReglageParametres {
  UString Methode{};
  // The C++ types of the method's arguments, checked against the interface.
  std::vector<const TInfoType*> Types{};
  // A function's result type; nil for a procedure.
  const TInfoType* Resultat = nullptr;
  // The write: the setter with its arguments, or the row's own code.
  TActionParametres Ecrire{};
  bool EnTransaction = false;
  TActionParametres Avant{};
  TActionParametres Apres{};
};

// A number parameter of a method bound to a table of the base for the
// invocation layer (Idents decoded); dotted to reach into records and
// arrays ("AListe.Elements.Numero").
struct TLienParametres {
  UString Methode{};
  UString Parametre{};
  TXiClientServeur_* (*Table)(TBaseXiSco* ABase) = nullptr;
};

struct TDeclarationServiceParametres {
  // The name the service is registered under (its class's).
  UString Nom{};
  TGUID Interface{};
  // The parameter set the rows write, as they take it (an RW interface or
  // the set's object), taken once when the service is built.
  void* (*Jeu)(TBaseXiSco* ABase) = nullptr;
  std::vector<TReglageParametres> Reglages{};
  // {method, value} given to the method's description for the invocation
  // layer (FAutorisationsSpeciales).
  std::vector<std::pair<UString, uint32_t>> AutorisationsSpeciales{};
  // Built on the proxy list and the base only, without the stored base.
  bool SansNetBase = false;
  std::vector<TLienParametres> Liens{};
};

class TServiceParametres : public TServiceNebrix, public TCibleInvocation {
 public:
  TS_CLASSE(TServiceParametres, TServiceNebrix)
  // ADeclaration outlives the service. Raises EInvalidOperation, naming
  // the declaration, for an interface without generated code, a method
  // without a row or with two, a row naming no method, or argument types
  // that are not the method's.
  TServiceParametres(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase,
                     const TDeclarationServiceParametres& ADeclaration);
  ~TServiceParametres() override;

  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override;
  const TDeclarationServiceParametres& Declaration() const { return FDeclaration; }

 protected:
  void DeclarerProxies() override;

 private:
  void VerifierDeclaration();
  void Executer(const TReglageParametres& AReglage, TAppelParametres& AAppel);

  TBaseXiSco* FBaseXiSco;
  const TDeclarationServiceParametres& FDeclaration;
  void* FJeu = nullptr;
  const TInterfaceInvocable* FInterface = nullptr;
  TSoucheInterface* FSouche = nullptr;               // owned
  std::vector<const TReglageParametres*> FReglages;  // by method index (nil below 3)
};

// The service of one declaration as a class of its own, built as the
// hand-written services are (list, stored base, base).
template <const TDeclarationServiceParametres& (*ADeclaration)()>
class TServiceParametresDe : public TServiceParametres {
 public:
  TServiceParametresDe(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                       TBaseXiSco* ABase)
      : TServiceParametres(AListe, ADeclaration().SansNetBase ? nullptr : ANetBase, ABase,
                           ADeclaration()) {}
};

// The set J of the base, as a declaration's Jeu: AAcces is the base's
// accessor of the set's object (&TBaseXiSco::ParametresNom).
template <class J, auto AAcces>
void* JeuParametres(TBaseXiSco* ABase) {
  return static_cast<J*>((ABase->*AAcces)());
}

// The rows of a service of interface I over the set J.
template <class I, class J>
struct TReglagesParametres {
  // The method's arguments, in order, to ASetter.
  template <class... AM, class C, class... AS>
  static TReglageParametres Reglage(UString AMethode, void (I::*)(AM...),
                                    void (C::*ASetter)(AS...)) {
    static_assert(sizeof...(AM) == sizeof...(AS), "one argument per parameter of the setter");
    return Ordonne(std::move(AMethode), std::index_sequence_for<AM...>{},
                   static_cast<void (I::*)(AM...)>(nullptr), ASetter);
  }
  // The setter's parameter k takes the method's argument of rank AOrdre[k].
  template <size_t... AOrdre, class... AM, class C, class... AS>
  static TReglageParametres Ordonne(UString AMethode, std::index_sequence<AOrdre...>,
                                    void (I::*)(AM...), void (C::*ASetter)(AS...)) {
    static_assert(sizeof...(AOrdre) == sizeof...(AS), "one rank per parameter of the setter");
    static_assert(std::is_base_of_v<C, J>, "a setter of the service's set");
    TReglageParametres r = Ligne<AM...>(std::move(AMethode));
    r.Ecrire = [ASetter](TAppelParametres& a) {
      using TArgs = std::tuple<std::remove_cvref_t<AM>...>;
      (static_cast<C&>(a.JeuDe<J>()).*ASetter)(static_cast<std::remove_cvref_t<AS>>(
          a.Argument<std::tuple_element_t<AOrdre, TArgs>>(AOrdre))...);
    };
    return r;
  }
  // AAction (TAppelParametres&, J&, the arguments...) is the write.
  template <class... AM, class F>
  static TReglageParametres Code(UString AMethode, void (I::*)(AM...), F AAction) {
    TReglageParametres r = Ligne<AM...>(std::move(AMethode));
    r.Ecrire = [AAction](TAppelParametres& a) {
      Appeler(a, AAction, std::index_sequence_for<AM...>{},
              static_cast<std::tuple<std::remove_cvref_t<AM>...>*>(nullptr));
    };
    return r;
  }
  // AAction (TAppelParametres&, J&, the arguments...) returns the function's
  // result.
  template <class R, class... AM, class F>
  static TReglageParametres Fonction(UString AMethode, R (I::*)(AM...), F AAction) {
    TReglageParametres r = Ligne<AM...>(std::move(AMethode));
    r.Resultat = InfoType<std::remove_cvref_t<R>>();
    r.Ecrire = [AAction](TAppelParametres& a) {
      a.Resultat<std::remove_cvref_t<R>>() =
          Rendre(a, AAction, std::index_sequence_for<AM...>{},
                 static_cast<std::tuple<std::remove_cvref_t<AM>...>*>(nullptr));
    };
    return r;
  }

 private:
  template <class F, size_t... K, class... T>
  static auto Rendre(TAppelParametres& a, const F& AAction, std::index_sequence<K...>,
                     std::tuple<T...>*) {
    return AAction(a, a.JeuDe<J>(), a.Argument<T>(K)...);
  }
  template <class... AM>
  static TReglageParametres Ligne(UString AMethode) {
    TReglageParametres r;
    r.Methode = std::move(AMethode);
    r.Types = {InfoType<std::remove_cvref_t<AM>>()...};
    return r;
  }
  template <class F, size_t... K, class... T>
  static void Appeler(TAppelParametres& a, const F& AAction, std::index_sequence<K...>,
                      std::tuple<T...>*) {
    AAction(a, a.JeuDe<J>(), a.Argument<T>(K)...);
  }
};

// A row with its hooks and transaction, for the declarations' tables.
inline TReglageParametres EnTransaction(TReglageParametres AReglage) {
  AReglage.EnTransaction = true;
  return AReglage;
}
inline TReglageParametres Avant(TReglageParametres AReglage, TActionParametres AAvant) {
  AReglage.Avant = std::move(AAvant);
  return AReglage;
}
inline TReglageParametres Apres(TReglageParametres AReglage, TActionParametres AApres) {
  AReglage.Apres = std::move(AApres);
  return AReglage;
}

// --- Registration: each service unit declares its service once.

// Adds ADeclaration to the parameter services and to the base's services
// (school/base/ServicesInscrits.h) under its name; returns true.
bool InscrireServiceParametres(const TDeclarationServiceParametres& (*ADeclaration)(),
                               const char* ASource = "");
// Every declared parameter service, by name.
std::vector<const TDeclarationServiceParametres*> ServicesParametresDeclares();
// Creates them on AListe for ABase, in that order.
void CreerServicesParametres(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase);

#define TS_DECLARER_SERVICE_PARAMETRES(AFonction)                       \
  [[maybe_unused]] static const bool TS_ServiceParametres_##AFonction = \
      ::tessaron::InscrireServiceParametres(&AFonction, __FILE__)

}  // namespace tessaron
