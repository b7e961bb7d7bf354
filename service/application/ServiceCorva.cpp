// The registry of main-loop services and the non-reentrant service base.
#include "service/application/ServiceCorva.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tessaron {

namespace {

// Keeps the registered services in six lists, one per pair of trigger and priority, and runs the
// three lists of a trigger in priority order. The lists hang from one pointer that stays null
// until the first registration, so removing, invoking and stopping do nothing before that. A pass
// works on copies of the lists and asks each service's own guard before entering it, which lets a
// service register, unregister or pump messages from inside its run.
constexpr size_t NbPriorites = 3;
using TListe = std::vector<IPtr<IServiceCorva>>;
using TListes = std::array<TListe, 2 * NbPriorites>;

TListes* GListes = nullptr;

TListes& Listes() {
  if (!GListes) {
    GListes = new TListes;
    TClasseFinalisable::InscrirePourFinalisation(&TServicesApplication::Finaliser);
  }
  return *GListes;
}

TListe& Liste(TListes& AListes, TypeDeclenchementServiceCorva ADeclenchement,
              TypePrioriteServiceCorva APriorite) {
  // dsiIdle (1) with psiEnDernier (2) gives 1 * 3 + 2 = 5, the last list. A further priority needs
  // NbPriorites raised, or two pairs would share a list.
  return AListes[size_t(ADeclenchement) * NbPriorites + size_t(APriorite)];
}

bool Retirer(TListes& AListes, const IPtr<IServiceCorva>& AService) {
  for (TListe& l : AListes) {
    auto it = std::find(l.begin(), l.end(), AService);
    if (it == l.end()) continue;
    l.erase(it);
    return true;
  }
  return false;
}

}  // namespace

bool TServicesApplication::Ajouter(const IPtr<IServiceCorva>& AServiceCorva,
                                   TypeDeclenchementServiceCorva ADeclenchement,
                                   TypePrioriteServiceCorva APriorite, bool AActiverService) {
  TListes& LListes = Listes();
  // Taking the service out first keeps it in one list at most, which is why Retirer can stop at
  // its first match.
  bool LNouveau = !Retirer(LListes, AServiceCorva);
  Liste(LListes, ADeclenchement, APriorite).push_back(AServiceCorva);
  if (AActiverService) AServiceCorva->SetServiceActif(true);
  return LNouveau;
}

bool TServicesApplication::Enlever(const IPtr<IServiceCorva>& AServiceCorva) {
  if (!GListes) return false;
  return Retirer(*GListes, AServiceCorva);
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceCorva ADeclenchement) {
  bool LResultat = true;
  if (!GListes) return LResultat;
  for (auto LPriorite : {psiEnPremier, psiIndifferent, psiEnDernier}) {
    // A service added or removed meanwhile is seen on the next call only; the
    // snapshot also keeps every service alive while it runs.
    TListe LInstantane = Liste(*GListes, ADeclenchement, LPriorite);
    for (const auto& LService : LInstantane) {
      // The active flag is tested first, so an inactive service never has its guard entered
      // without being left.
      if (!LService->GetServiceActif() || !LService->EntrerInvocation()) continue;
      struct TSortie {
        IServiceCorva* Service;
        ~TSortie() { Service->SortirInvocation(); }
      } LSortie{LService.get()};
      bool LFini = LService->Invoquer();
      // The call comes before the &&, so one false result does not keep later services from
      // running.
      LResultat = LResultat && LFini;
    }
  }
  return LResultat;
}

void TServicesApplication::Arreter() {
  if (!GListes) return;
  TListes LInstantane = *GListes;
  for (TListe& l : LInstantane)
    for (const auto& LService : l) LService->SetServiceActif(false);
}

void TServicesApplication::Finaliser() {
  // The pointer is cleared first: a service destroyed by the delete that calls Enlever finds no
  // registry instead of a half-freed one.
  TListes* LListes = std::exchange(GListes, nullptr);
  delete LListes;
}

bool TServiceCorvaNonReentrant::EntrerInvocation() {
  if (FEntrees != 0) return false;
  FEntrees = 1;
  return true;
}

}  // namespace tessaron
