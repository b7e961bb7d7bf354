// The service locator: the application's long-lived objects, each registered
// under the GUID of an interface it implements. The process-wide table
// (TSingletonDictionnaireExtensions) answers lookups on the main thread only.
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
  static TDictionnaireExtensions& Instance();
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
