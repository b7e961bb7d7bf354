// The deferred-action queue, its idle service and its four kinds of action.
#include "service/application/TraitementDiffere.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"

namespace tessaron {

namespace {

// Calls the click handler of a registered item with its sender.
class TTraitementDiffereMenu : public TTraitementDiffere {
 public:
  TS_CLASSE(TTraitementDiffereMenu, TTraitementDiffere)
  TTraitementDiffereMenu(IPtr<IItemMenuDiffere> AItem, IPtr<IInterface> AEmetteur)
      : FItem(std::move(AItem)), FEmetteur(std::move(AEmetteur)) {}
  // An exception of the handler ends here as false, so a failing click does not break the idle
  // pass that runs the queue; the two kinds below do the same.
  bool Executer() override {
    try {
      FItem->Cliquer(FEmetteur);
      return true;
    } catch (...) {
      return false;
    }
  }

 private:
  // Item and sender are held from queueing to execution, which may come many passes later.
  IPtr<IItemMenuDiffere> FItem;
  IPtr<IInterface> FEmetteur;
};

// Calls an event with its sender; an empty event does nothing and counts as success.
class TTraitementDiffereNotifyEvent : public TTraitementDiffere {
 public:
  TS_CLASSE(TTraitementDiffereNotifyEvent, TTraitementDiffere)
  TTraitementDiffereNotifyEvent(TNotifyEventDiffere AEvent, IPtr<IInterface> AEmetteur,
                                bool ALibererEmetteur)
      : FEvent(std::move(AEvent)),
        FEmetteur(std::move(AEmetteur)),
        FLibererEmetteur(ALibererEmetteur) {}
  bool Executer() override {
    bool LSucces = true;
    try {
      if (FEvent) FEvent(FEmetteur);
    } catch (...) {
      LSucces = false;
    }
    // Placed after the try so that a raised event releases the sender too. The queue's step still
    // holds the action here, so without this line the sender would live until the action itself is
    // freed.
    if (FLibererEmetteur) FEmetteur = nullptr;
    return LSucces;
  }

 private:
  TNotifyEventDiffere FEvent;
  IPtr<IInterface> FEmetteur;
  bool FLibererEmetteur;
};

class TTraitementDiffereCallback : public TTraitementDiffere {
 public:
  TS_CLASSE(TTraitementDiffereCallback, TTraitementDiffere)
  explicit TTraitementDiffereCallback(TCallbackDiffere ACallback)
      : FCallback(std::move(ACallback)) {}
  bool Executer() override {
    try {
      if (FCallback) FCallback();
      return true;
    } catch (...) {
      return false;
    }
  }

 private:
  TCallbackDiffere FCallback;
};

}  // namespace

// --- TTraitementDiffereApresSortieSaisieEtFermetureFiches.

TTraitementDiffereApresSortieSaisieEtFermetureFiches::
    TTraitementDiffereApresSortieSaisieEtFermetureFiches() {
  FermerFenetresEtSaisies();
}

bool TTraitementDiffereApresSortieSaisieEtFermetureFiches::PeutEtreExecute() {
  // The answer is inverted: true from the call means something was still open, so the job stays at
  // the head and asks again on a later pass.
  return !FermerFenetresEtSaisies();
}

bool TTraitementDiffereApresSortieSaisieEtFermetureFiches::FermerFenetresEtSaisies() {
  return false;
}

// --- The idle service.

// Always active; one step of the queue per pass. It refers to the queue
// without counting it; the queue clears the reference when it goes.
class TServiceTraitementDiffere : public TObjetInterfacable, public virtual IServiceCorva {
 public:
  TS_CLASSE(TServiceTraitementDiffere, TObjetInterfacable)
  TS_INTERFACES(IServiceCorva)
  explicit TServiceTraitementDiffere(TGestionTraitementDiffere* AGestion)
      : TObjetInterfacable(true), FGestion(AGestion) {}
  bool GetServiceActif() override { return true; }
  // The request is ignored, so the queue goes on being served; nested passes are held off by
  // EntrerInvocation, not by this flag.
  void SetServiceActif(bool) override {}
  // True lets the loop sleep: the queue is empty, or its head is not ready
  // and a wake-up timer will bring the next pass.
  bool Invoquer() override {
    if (!FGestion) return true;
    TGestionTraitementDiffere* g = FGestion;
    // With A and B ready and C blocked, the first two passes run A and B and return false to get
    // another pass at once; the third finds C not ready, arms the timer and returns true. Later
    // passes ask C again, and the one that empties the queue stops the timer.
    if (g->ExecuterPremierTraitement()) {
      g->ArreterReveil();
      return true;
    }
    if (g->TeteEnAttente()) {
      g->ArmerReveil();
      return true;
    }
    g->ArreterReveil();
    return false;
  }
  // Lets one invocation in at a time: an action that pumps messages cannot start a second step.
  // SortirInvocation must be called only after a true answer, otherwise the count leaves 0 and
  // every later entry is refused.
  bool EntrerInvocation() override {
    if (FEntrees != 0) return false;
    FEntrees = 1;
    return true;
  }
  void SortirInvocation() override { --FEntrees; }

  TGestionTraitementDiffere* FGestion;

 private:
  int32_t FEntrees = 0;
};

// --- TGestionTraitementDiffere.

TGestionTraitementDiffere::TGestionTraitementDiffere()
    : TObjetInterfacable(true), FService(Nouveau<TServiceTraitementDiffere>(this)) {
  TServicesApplication::Ajouter(IPtr<IServiceCorva>(FService), dsiIdle, psiEnPremier, true);
}

TGestionTraitementDiffere::~TGestionTraitementDiffere() {
  // Cleared before anything else, because a holder of the pointer given by Service() can keep the
  // service alive longer than the queue; Invoquer then finds null and does nothing.
  FService->FGestion = nullptr;
  TServicesApplication::Enlever(IPtr<IServiceCorva>(FService));
  ArreterReveil();
}

IPtr<IServiceCorva> TGestionTraitementDiffere::Service() const {
  return IPtr<IServiceCorva>(FService);
}

bool TGestionTraitementDiffere::EnregistrerItems(
    const std::vector<IPtr<IItemMenuDiffere>>& AItems) {
  for (const IPtr<IItemMenuDiffere>& i : AItems) {
    if (!i) continue;
    // A name met again ends this submenu.
    if (!FMenus.emplace(i->NomComposant(), i).second) return false;
    // The result is dropped on purpose of the rule above: a duplicate ends its own level only.
    // With A holding B, A, C and followed by D, the second A skips C, but D is still registered.
    EnregistrerItems(i->SousItems());
  }
  return true;
}

bool TGestionTraitementDiffere::EnregistrerMenu(const IPtr<IItemMenuDiffere>& AMenu) {
  // The menu itself is not registered, only what is below it. Duplicates and a null menu still
  // give true.
  if (AMenu) EnregistrerItems(AMenu->SousItems());
  return true;
}

bool TGestionTraitementDiffere::EnregistrerItemMenu(const IPtr<IItemMenuDiffere>& AItem) {
  if (!AItem) return true;
  const UString LNom = AItem->NomComposant();
  if (!FMenus.emplace(LNom, AItem).second)
    throw EListError(Format(u"L'élément de menu %s est déjà enregistré", {LNom}));
  return true;
}

bool TGestionTraitementDiffere::DiffererNotifyEvent(TNotifyEventDiffere AEvent,
                                                    IPtr<IInterface> AEmetteur,
                                                    bool ALibererEmetteur) {
  return Differer(Nouveau<TTraitementDiffereNotifyEvent>(std::move(AEvent), std::move(AEmetteur),
                                                         ALibererEmetteur));
}

bool TGestionTraitementDiffere::DiffererClicMenu(const UString& ANom, IPtr<IInterface> AEmetteur,
                                                 bool AImmediat) {
  auto it = FMenus.find(ANom);
  if (it == FMenus.end()) return false;
  const IPtr<IItemMenuDiffere>& LItem = it->second;
  // Tested when the click is asked for; the queued action does not test again when it runs.
  if (!LItem->AvecGestionnaireClic() || !LItem->Actif()) return false;
  if (!AEmetteur) AEmetteur = IPtr<IInterface>(LItem);
  if (!AImmediat) return Differer(Nouveau<TTraitementDiffereMenu>(LItem, std::move(AEmetteur)));
  try {
    LItem->Cliquer(AEmetteur);
    return true;
  } catch (...) {
    return false;
  }
}

bool TGestionTraitementDiffere::Differer(IPtr<ITraitementDiffere> ATraitement) {
  // A null action is dropped and still answers true, so the head is never null in
  // ExecuterPremierTraitement.
  if (ATraitement) FFile.push_back(std::move(ATraitement));
  return true;
}

bool TGestionTraitementDiffere::DiffererCallback(TCallbackDiffere ACallback) {
  return Differer(Nouveau<TTraitementDiffereCallback>(std::move(ACallback)));
}

bool TGestionTraitementDiffere::ExecuterPremierTraitement() {
  FTeteEnAttente = false;
  if (FFile.empty()) return true;
  // Held here: an action may empty the queue or release itself.
  IPtr<ITraitementDiffere> LTete = FFile.front();
  if (!LTete->PeutEtreExecute()) {
    // Tells Invoquer why the step returned false: blocked, so sleep, rather than more work to run
    // now.
    FTeteEnAttente = true;
    return false;
  }
  FService->SetServiceActif(false);
  // Removed before it runs, so an action that raises is not tried again and one that queues more
  // work finds it appended behind those already waiting.
  FFile.pop_front();
  struct TReactivation {
    TServiceTraitementDiffere* Service;
    ~TReactivation() { Service->SetServiceActif(true); }
  } LReactivation{FService.get()};
  LTete->Executer();
  return FFile.empty();
}

void TGestionTraitementDiffere::ArmerReveil() {
  // One timer serves as long as the head stays blocked; a second would overwrite the id of the
  // first, which could then no longer be released.
  if (FTimerReveil != 0) return;
  TBoucleMessages& b = TBoucleMessages::Principale();
  // The tick only wakes the loop; the idle pass that follows asks again.
  FTimerReveil = b.CreerTimer(KIntervalleReveilTraitementDiffere, [] {});
  FBoucleReveil = &b;
}

void TGestionTraitementDiffere::ArreterReveil() {
  if (FTimerReveil == 0) return;
  // A loop that is gone took its timers with it.
  if (FBoucleReveil == &TBoucleMessages::Principale())
    TBoucleMessages::Principale().LibererTimer(FTimerReveil);
  // Forgotten even when the loop has changed, so that the next blocked head creates a timer in the
  // current loop.
  FTimerReveil = 0;
  FBoucleReveil = nullptr;
}

IPtr<IGestionTraitementDiffere> GetGestionTraitementDiffere() {
  return GetExtensionTypee<IGestionTraitementDiffere>();
}

}  // namespace tessaron
