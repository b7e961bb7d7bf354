// The service locator: the application's long-lived objects, each registered
// under the GUID of an interface it implements. The process-wide table
// (TSingletonDictionnaireExtensions) answers lookups on the main thread only;
// TInscriptionExtensions holds registrations for the time of a scope.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TDictionnaireExtensions {
 public:
  // Raises EListError "Doublons non autorisés" when AGuid is already present.
  void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AInterface);
  // The object registered under AGuid, or nil.
  IPtr<IInterface> GetExtension(const TGUID& AGuid) const;
  // Removes AGuid and every other GUID under which the same object is held.
  void SupprimerExtension(const TGUID& AGuid);
  void ViderExtensions();
  // Removes the entry of AGuid when it holds AObjet, and no other; false
  // when AGuid is absent or holds another object.
  bool RetirerEntree(const TGUID& AGuid, const IInterface* AObjet);
  // "TA", "TB": the class names of the registered objects, in table order.
  UString FormatterExtensions() const;
  size_t Nombre() const { return FExtensions.size(); }

 private:
  std::vector<std::pair<TGUID, IPtr<IInterface>>> FExtensions;  // registration order
};

class TSingletonDictionnaireExtensions : public TClasseFinalisable {
 public:
  static void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AInterface);
  // The same object under each GUID, in order; the first duplicate raises and
  // stops, the GUIDs before it stay registered.
  static void AjouterExtensions(std::initializer_list<TGUID> AGuids,
                                const IPtr<IInterface>& AInterface);
  // Nil from any thread but the main thread.
  static IPtr<IInterface> GetExtension(const TGUID& AGuid);
  static void SupprimerExtension(const TGUID& AGuid);
  static void ViderExtensions();
  static UString FormatterExtensions();
  // Program end: frees the process-wide table.
  static void Finaliser();

 private:
  friend class TInscriptionExtensions;
  static TDictionnaireExtensions& Instance();
};

// Registrations in the process-wide locator for the time of a scope: what it
// registered or adopted is removed when it is destroyed, whatever ends the
// scope (a failed assertion, an exception). It removes only its own entries
// that are still in place: an entry that someone else removed or replaced,
// and the other GUIDs under which someone else registered the same object,
// are left alone. Main thread only.
class TInscriptionExtensions {
 public:
  TInscriptionExtensions() = default;
  // Registers AObjet under each GUID, as Ajouter.
  TInscriptionExtensions(const TGUID& AGuid, const IPtr<IInterface>& AObjet);
  TInscriptionExtensions(std::initializer_list<TGUID> AGuids, const IPtr<IInterface>& AObjet);
  ~TInscriptionExtensions() { Retirer(); }
  TInscriptionExtensions(const TInscriptionExtensions&) = delete;
  TInscriptionExtensions& operator=(const TInscriptionExtensions&) = delete;

  // Registers AObjet under each GUID, in order. A GUID already registered
  // raises EListError "Doublons non autorisés" and removes the entries this
  // call added: all of them or none.
  void Ajouter(const TGUID& AGuid, const IPtr<IInterface>& AObjet);
  void Ajouter(std::initializer_list<TGUID> AGuids, const IPtr<IInterface>& AObjet);
  // Takes charge of the entry that other code registered under AGuid (the
  // code under test registers its own services); nothing when AGuid is absent.
  void Adopter(const TGUID& AGuid);
  // Removes its entry of AGuid now.
  void Retirer(const TGUID& AGuid);
  // Removes all its entries now, the last registered first.
  void Retirer();

 private:
  // Identity only: the locator holds the references.
  std::vector<std::pair<TGUID, const IInterface*>> FEntrees;
};

// True on the thread that started the process.
bool EstThreadPrincipal();

// Accessor pattern of the locator: the object registered under I's GUID as an
// I, nil when absent (EInvalidCast when the object lacks the interface).
template <class I>
IPtr<I> GetExtensionTypee() {
  return As<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

}  // namespace tessaron
