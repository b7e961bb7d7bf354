// Service locator.
#include "foundation/objets/DictionnaireExtensions.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <unordered_map>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Guid.h"
#include "foundation/objets/Ressources.h"

namespace tessaron {

namespace {
// Static initialisation runs on the thread that starts the process.
const std::thread::id GThreadPrincipal = std::this_thread::get_id();
TDictionnaireExtensions* GInstance = nullptr;

// The process-wide table's positions by GUID, so that its lookups (several a
// request) walk no vector: made and freed with the table, whose life this file
// controls. Another table walks its vector.
using TypePositions = std::unordered_map<TGUID, size_t, HachageGUID>;
TypePositions* GPositions = nullptr;
// Up to this many entries, a walk of the vector is quicker than the index.
constexpr size_t KExtensionsSansIndex = 8;

// After a removal: the positions of the process-wide table from its entries.
void Reindexer(const TDictionnaireExtensions* ADictionnaire,
               const std::vector<std::pair<TGUID, IPtr<IInterface>>>& AExtensions) {
  if (ADictionnaire != GInstance) return;
  GPositions->clear();
  for (size_t k = 0; k < AExtensions.size(); ++k) GPositions->emplace(AExtensions[k].first, k);
}
}  // namespace

bool EstThreadPrincipal() {
  return std::this_thread::get_id() == GThreadPrincipal;
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid,
                                               const IPtr<IInterface>& AInterface) {
  if (this == GInstance) {
    if (GPositions->count(AGuid)) throw EListError(Charger(RS_DoublonsNonAutorises));
    FExtensions.emplace_back(AGuid, AInterface);
    GPositions->emplace(AGuid, FExtensions.size() - 1);
    return;
  }
  for (const auto& e : FExtensions)
    if (e.first == AGuid) throw EListError(Charger(RS_DoublonsNonAutorises));
  FExtensions.emplace_back(AGuid, AInterface);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  if (this == GInstance && FExtensions.size() > KExtensionsSansIndex) {
    auto it = GPositions->find(AGuid);
    return it == GPositions->end() ? nullptr : FExtensions[it->second].second;
  }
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
  Reindexer(this, FExtensions);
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
  Reindexer(this, FExtensions);
}

void TDictionnaireExtensions::ViderExtensions() {
  auto LAnciennes = std::move(FExtensions);
  FExtensions.clear();
  Reindexer(this, FExtensions);
  // Released in reverse order of registration.
  while (!LAnciennes.empty()) LAnciennes.pop_back();
}

bool TDictionnaireExtensions::RetirerEntree(const TGUID& AGuid, const IInterface* AObjet) {
  auto it = std::find_if(FExtensions.begin(), FExtensions.end(),
                         [&](const auto& e) { return e.first == AGuid; });
  if (it == FExtensions.end() || it->second.get() != AObjet) return false;
  // Released once out of the table, as in SupprimerExtension.
  IPtr<IInterface> LObjet = std::move(it->second);
  FExtensions.erase(it);
  Reindexer(this, FExtensions);
  return true;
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
    if (!GPositions) GPositions = new TypePositions;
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

void TSingletonDictionnaireExtensions::ViderExtensions() {
  Instance().ViderExtensions();
}

UString TSingletonDictionnaireExtensions::FormatterExtensions() {
  return Instance().FormatterExtensions();
}

void TSingletonDictionnaireExtensions::Finaliser() {
  // Out first: a release that calls back finds a table of its own.
  std::unique_ptr<TDictionnaireExtensions> LInstance(std::exchange(GInstance, nullptr));
  std::unique_ptr<TypePositions> LPositions(std::exchange(GPositions, nullptr));
  LInstance.reset();
}

TInscriptionExtensions::TInscriptionExtensions(const TGUID& AGuid, const IPtr<IInterface>& AObjet) {
  Ajouter(AGuid, AObjet);
}

TInscriptionExtensions::TInscriptionExtensions(std::initializer_list<TGUID> AGuids,
                                               const IPtr<IInterface>& AObjet) {
  Ajouter(AGuids, AObjet);
}

void TInscriptionExtensions::Ajouter(const TGUID& AGuid, const IPtr<IInterface>& AObjet) {
  Ajouter({AGuid}, AObjet);
}

void TInscriptionExtensions::Ajouter(std::initializer_list<TGUID> AGuids,
                                     const IPtr<IInterface>& AObjet) {
  auto& LDictionnaire = TSingletonDictionnaireExtensions::Instance();
  const size_t LAvant = FEntrees.size();
  try {
    for (const auto& g : AGuids) {
      LDictionnaire.AjouterExtension(g, AObjet);
      FEntrees.emplace_back(g, AObjet.get());
    }
  } catch (...) {
    while (FEntrees.size() > LAvant) {
      LDictionnaire.RetirerEntree(FEntrees.back().first, FEntrees.back().second);
      FEntrees.pop_back();
    }
    throw;
  }
}

void TInscriptionExtensions::Adopter(const TGUID& AGuid) {
  if (IPtr<IInterface> o = TSingletonDictionnaireExtensions::Instance().GetExtension(AGuid))
    FEntrees.emplace_back(AGuid, o.get());
}

void TInscriptionExtensions::Retirer(const TGUID& AGuid) {
  auto& LDictionnaire = TSingletonDictionnaireExtensions::Instance();
  for (auto it = FEntrees.end(); it != FEntrees.begin();) {
    --it;
    if (it->first != AGuid) continue;
    const auto LEntree = *it;
    FEntrees.erase(it);
    LDictionnaire.RetirerEntree(LEntree.first, LEntree.second);
    return;
  }
}

void TInscriptionExtensions::Retirer() {
  auto& LDictionnaire = TSingletonDictionnaireExtensions::Instance();
  // Taken out first: a release may run a destructor that calls back here.
  auto LEntrees = std::move(FEntrees);
  FEntrees.clear();
  while (!LEntrees.empty()) {
    LDictionnaire.RetirerEntree(LEntrees.back().first, LEntrees.back().second);
    LEntrees.pop_back();
  }
}

}  // namespace tessaron
