// Deferred processing: work that must not run inside the call that asks for
// it (replacing the base in service while a request is being answered,
// stopping the data server from inside one of its orders, a menu command
// after a dialog has closed) is queued in the process-wide queue
// TGestionTraitementDiffere and run later on the main thread, one action per
// idle pass of the message loop, in queueing order. The server registers the
// queue under IGestionTraitementDiffere; the server pilot and the restore of
// archives queue their jobs in it.
//
// A head action that is not ready blocks the queue without making the loop
// spin: the loop sleeps until its next event or a wake-up timer of
// KIntervalleReveilTraitementDiffere milliseconds, then asks again.
//
// Everything here runs on the main thread and takes no lock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {

// One action of the queue.
struct ITraitementDiffere : public virtual IInterface {
  TS_INTERFACE(ITraitementDiffere, "{043B3F62-9AA6-446E-8362-72AB4B7D15EB}");
  // Runs the action; true on success (the queue ignores the answer).
  virtual bool Executer() = 0;
  // Whether the action may run now; while false it stays at the head.
  virtual bool PeutEtreExecute() = 0;
};

// The base of the server's own jobs: ready unless a subclass says otherwise.
class TTraitementDiffere : public TObjetInterfacable, public virtual ITraitementDiffere {
 public:
  TS_CLASSE(TTraitementDiffere, TObjetInterfacable)
  TS_INTERFACES(ITraitementDiffere)
  TTraitementDiffere() : TObjetInterfacable(true) {}
  bool PeutEtreExecute() override { return true; }
};

// A job that runs once editing is left and the forms are closed. Creating it
// (that is, queueing it) already asks for that. The server has neither forms
// nor editing: it is ready at once.
class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TTraitementDiffere {
 public:
  TS_CLASSE(TTraitementDiffereApresSortieSaisieEtFermetureFiches, TTraitementDiffere)
  TTraitementDiffereApresSortieSaisieEtFermetureFiches();
  // True once nothing is left open.
  bool PeutEtreExecute() override;

  // Leaves editing and closes the open forms; true when something was still
  // open. The server has none: false.
  static bool FermerFenetresEtSaisies();
};

// A menu item as the registry sees it: the console's menus give theirs; the
// server registers none.
struct IItemMenuDiffere : public virtual IInterface {
  TS_INTERFACE(IItemMenuDiffere, "{6F3B2E51-7C1D-4D8A-9B0E-2A4C5D6E7F81}");
  // The component name, the registry's key (case-sensitive).
  virtual UString NomComposant() = 0;
  virtual bool Actif() = 0;
  virtual bool AvecGestionnaireClic() = 0;
  // Calls the click handler with AEmetteur.
  virtual void Cliquer(const IPtr<IInterface>& AEmetteur) = 0;
  virtual std::vector<IPtr<IItemMenuDiffere>> SousItems() = 0;
};

// A notify event: a method called with its sender.
using TNotifyEventDiffere = std::function<void(const IPtr<IInterface>& AEmetteur)>;
// A parameterless method.
using TCallbackDiffere = std::function<void()>;

struct IGestionTraitementDiffere : public virtual IInterface {
  TS_INTERFACE(IGestionTraitementDiffere, "{E8540033-B8D2-47A6-96C8-0DF357408A50}");
  // Registers every item of AMenu (its sub-items, depth first) under its
  // name; an item whose name is already registered skips the rest of its
  // submenu, without error.
  virtual bool EnregistrerMenu(const IPtr<IItemMenuDiffere>& AMenu) = 0;
  // Raises EListError when the name is already registered.
  virtual bool EnregistrerItemMenu(const IPtr<IItemMenuDiffere>& AItem) = 0;
  // Queues AEvent(AEmetteur); with ALibererEmetteur the action releases the
  // sender once the event has run, raised or not.
  virtual bool DiffererNotifyEvent(TNotifyEventDiffere AEvent, IPtr<IInterface> AEmetteur,
                                   bool ALibererEmetteur) = 0;
  // The click of the registered item ANom, with AEmetteur (the item when
  // nil): run now with AImmediat, else queued. False for an unknown name, a
  // disabled item or one without click handler, and for an immediate click
  // that raised.
  virtual bool DiffererClicMenu(const UString& ANom, IPtr<IInterface> AEmetteur,
                                bool AImmediat) = 0;
  // Appends ATraitement (the restore's and the pilot's jobs).
  virtual bool Differer(IPtr<ITraitementDiffere> ATraitement) = 0;
  virtual bool DiffererCallback(TCallbackDiffere ACallback) = 0;
  virtual bool TraitementsEnAttente() = 0;
};

// The wake-up interval of a blocked head, in milliseconds of the loop's clock.
inline constexpr uint32_t KIntervalleReveilTraitementDiffere = 50;

class TServiceTraitementDiffere;

class TGestionTraitementDiffere : public TObjetInterfacable,
                                  public virtual IGestionTraitementDiffere {
 public:
  TS_CLASSE(TGestionTraitementDiffere, TObjetInterfacable)
  TS_INTERFACES(IGestionTraitementDiffere)
  // Registers its idle service (main-loop services, trigger dsiIdle, first
  // priority, active).
  TGestionTraitementDiffere();
  // Removes the service; actions still queued are released without running.
  ~TGestionTraitementDiffere() override;

  bool EnregistrerMenu(const IPtr<IItemMenuDiffere>& AMenu) override;
  bool EnregistrerItemMenu(const IPtr<IItemMenuDiffere>& AItem) override;
  bool DiffererNotifyEvent(TNotifyEventDiffere AEvent, IPtr<IInterface> AEmetteur,
                           bool ALibererEmetteur) override;
  bool DiffererClicMenu(const UString& ANom, IPtr<IInterface> AEmetteur, bool AImmediat) override;
  bool Differer(IPtr<ITraitementDiffere> ATraitement) override;
  bool DiffererCallback(TCallbackDiffere ACallback) override;
  bool TraitementsEnAttente() override { return !FFile.empty(); }

  // One step: true when the queue is empty; false when its head is not ready
  // (nothing run) or actions remain after the one run. An exception of the
  // action propagates; the action is already out of the queue.
  bool ExecuterPremierTraitement();
  // The head was not ready at the last step.
  bool TeteEnAttente() const { return FTeteEnAttente; }
  // The idle service (for the tests' guard checks).
  IPtr<IServiceCorva> Service() const;

 private:
  friend class TServiceTraitementDiffere;
  bool EnregistrerItems(const std::vector<IPtr<IItemMenuDiffere>>& AItems);
  void ArmerReveil();
  void ArreterReveil();

  std::deque<IPtr<ITraitementDiffere>> FFile;
  std::map<UString, IPtr<IItemMenuDiffere>> FMenus;
  IPtr<TServiceTraitementDiffere> FService;
  bool FTeteEnAttente = false;
  // The wake-up timer of a blocked head and the loop that holds it.
  uint32_t FTimerReveil = 0;
  void* FBoucleReveil = nullptr;
};

// The queue registered in the service locator; nil when none is.
IPtr<IGestionTraitementDiffere> GetGestionTraitementDiffere();

}  // namespace tessaron
