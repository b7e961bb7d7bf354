// Service locator.
#include "foundation/objets/DictionnaireExtensions.h"

#include <algorithm>
#include <thread>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/Ressources.h"

namespace tessaron {

namespace {
// Static initialisation runs on the thread that starts the process.
const std::thread::id GThreadPrincipal = std::this_thread::get_id();
TDictionnaireExtensions* GInstance = nullptr;
}  // namespace

bool EstThreadPrincipal() { return std::this_thread::get_id() == GThreadPrincipal; }

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid,
                                               const IPtr<IInterface>& AInterface) {
  for (const auto& e : FExtensions)
    if (e.first == AGuid) throw EListError(Charger(RS_DoublonsNonAutorises));
  FExtensions.emplace_back(AGuid, AInterface);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  for (const auto& e : FExtensions)
    if (e.first == AGuid) return e.second;
  return nullptr;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  auto it = std::find_if(FExtensions.begin(), FExtensions.end(),
                         [&](const auto& e) { return e.first == AGuid; });
  if (it == FExtensions.end()) return;
  IPtr<IInterface> LObjet = std::move(it->second);
  FExtensions.erase(it);
  if (!LObjet) return;
  // Entries are moved out before their release, which may run destructors
  // that call back into the locator.
  std::vector<IPtr<IInterface>> LRetires;
  decltype(FExtensions) LGardees;
  for (auto& e : FExtensions) {
    if (e.second.get() == LObjet.get())
      LRetires.push_back(std::move(e.second));
    else
      LGardees.push_back(std::move(e));
  }
  FExtensions = std::move(LGardees);
}

void TDictionnaireExtensions::ViderExtensions() {
  auto LAnciennes = std::move(FExtensions);
  FExtensions.clear();
  // Released in reverse order of registration.
  while (!LAnciennes.empty()) LAnciennes.pop_back();
}

UString TDictionnaireExtensions::FormatterExtensions() const {
  UString r;
  for (const auto& e : FExtensions) {
    if (!r.empty()) r += u", ";
    const char16_t* LNom = u"";
    if (auto* o = dynamic_cast<TObjetInterfacable*>(e.second.get())) LNom = o->ClassName();
    r += u'"';
    r += LNom;
    r += u'"';
  }
  return r;
}

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Instance() {
  if (!GInstance) {
    GInstance = new TDictionnaireExtensions;
    InscrirePourFinalisation(&TSingletonDictionnaireExtensions::Finaliser);
  }
  return *GInstance;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid,
                                                        const IPtr<IInterface>& AInterface) {
  Instance().AjouterExtension(AGuid, AInterface);
}

void TSingletonDictionnaireExtensions::AjouterExtensions(std::initializer_list<TGUID> AGuids,
                                                         const IPtr<IInterface>& AInterface) {
  for (const auto& g : AGuids) Instance().AjouterExtension(g, AInterface);
}

IPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
  if (!EstThreadPrincipal()) return nullptr;
  return Instance().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  Instance().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() { Instance().ViderExtensions(); }

UString TSingletonDictionnaireExtensions::FormatterExtensions() {
  return Instance().FormatterExtensions();
}

void TSingletonDictionnaireExtensions::Finaliser() {
  delete std::exchange(GInstance, nullptr);
}

}  // namespace tessaron
