// Reference counting, aggregation, extensions and program-end finalisation.
#include "foundation/objets/ObjetInterfacable.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <mutex>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/Ressources.h"

namespace tessaron {

// The interface's name follows the resource text in parentheses, so a failed As<ICacheGuid> ends
// its message with " (ICacheGuid)".
void ErreurInterfaceNonSupportee(const char16_t* ANomInterface) {
  throw EInvalidCast(Charger(RS_InterfaceNonSupportee) + u" (" + ANomInterface + u")");
}

// Root of the class chain: its null parent ends the walk in HeriteDe, which compares addresses, so
// each class must keep a single TClasse.
const TClasse& TObjetInterfacable::ClasseStatique() {
  static const TClasse LClasse{u"TObjetInterfacable", nullptr, nullptr, nullptr};
  return LClasse;
}

TObjetInterfacable::TObjetInterfacable(bool ALibererSurDerniereReference)
    : FLibererSurDerniereReference(ALibererSurDerniereReference) {}

TObjetInterfacable::~TObjetInterfacable() {
  // The container reference is dropped without being released.
  FConteneur = nullptr;
}

// Until this flag is set, _Release never destroys the object, even when a reference taken and
// dropped by a constructor brings the count back to 0.
void TObjetInterfacable::AfterConstruction() {
  FConstruit = true;
}

void TObjetInterfacable::BeforeDestruction() {
  FEnDestruction = true;
  FLibererSurDerniereReference = false;
}

void detail::DetruireApresEchecCreation(TObjetInterfacable* AObjet) {
  AObjet->DetruireMaintenant();
}

// Destroys whatever the count is; callers decide beforehand that it is time. An aggregated object
// first leaves its container's list, which holds plain pointers that would otherwise dangle.
void TObjetInterfacable::DetruireMaintenant() {
  BeforeDestruction();
  if (FConteneur) {
    if (auto* LExtensible = dynamic_cast<TObjetInterfacableExtensible*>(FConteneur))
      LExtensible->RetirerExtension(this);
  }
  delete this;
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& AGuid, void** AObjet) {
  // A delegating extension answers as its container does. The container must therefore reach it
  // through ChercherInterface, since QueryInterface would come straight back here.
  if (FDeleguerRequetes && FConteneur) return FConteneur->QueryInterface(AGuid, AObjet);
  *AObjet = nullptr;
  if (ChercherInterface(AGuid, AObjet)) return S_OK;
  *AObjet = nullptr;
  return E_NOINTERFACE;
}

bool TObjetInterfacable::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (detail::ChercherParmi<IInterface, IAvecConteneur>(this, AGuid, ASortie)) {
    // For an aggregated object this counts on the container, as every later _Release does.
    _AddRef();
    return true;
  }
  return false;
}

int32_t TObjetInterfacable::_AddRef() {
  if (FConteneur) return FConteneur->_AddRef();
  return FCompteur.fetch_add(1, std::memory_order_relaxed) + 1;
}

int32_t TObjetInterfacable::_Release() {
  int32_t LReste;
  IPtr<IInterface> LConteneur;
  if (FConteneur) {
    LConteneur = FConteneur;  // held until the end: may destroy the container
    // LConteneur's own reference is subtracted from the result: with a container count of 3,
    // holding makes 4, the release returns 3, and LReste is 2, the count without the hold.
    LReste = FConteneur->_Release() - 1;
  } else {
    LReste = FCompteur.fetch_sub(1, std::memory_order_acq_rel) - 1;
  }
  // The object may be gone after this call; only locals are used from here on, LConteneur
  // included.
  if (LReste == 0 && FLibererSurDerniereReference && FConstruit) DetruireMaintenant();
  return LReste;
}

IPtr<IInterface> TObjetInterfacable::GetConteneur() {
  return IPtr<IInterface>(FConteneur);
}

// The first container is kept for good: a second call returns false and changes nothing.
bool TObjetInterfacable::SetConteneur(IInterface* AConteneur, bool ADeleguerRequetes) {
  if (FConteneur) return false;
  FConteneur = AConteneur;
  if (FConteneur) {
    // References already taken move to the container, because their holders will release them
    // there: an own count of 2 becomes 0 here and adds 2 to the container.
    for (int32_t i = FCompteur.exchange(0, std::memory_order_acq_rel); i > 0; --i)
      FConteneur->_AddRef();
  }
  FDeleguerRequetes = ADeleguerRequetes;
  return true;
}

void TObjetInterfacable::Liberer() {
  // Under Nouveau the first reference is already held, so the count is 1 and only the flag below
  // is set.
  if (FConstruit && !FConteneur && FCompteur.load(std::memory_order_acquire) == 0) {
    DetruireMaintenant();
    return;
  }
  FLibererSurDerniereReference = true;
}

void TObjetInterfacable::Detruire() {
  if (FEnDestruction) return;
  if (!FConteneur && FCompteur.load(std::memory_order_acquire) == 0) {
    DetruireMaintenant();
    return;
  }
  // Still referenced: the last release frees it.
  FLibererSurDerniereReference = true;
  // _Release also requires FConstruit, so without it an object never marked constructed would
  // outlive its last release.
  FConstruit = true;
}

// ---------------------------------------------------------------------------

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (detail::ChercherParmi<IInterfaceExtensible>(this, AGuid, ASortie)) {
    _AddRef();
    return true;
  }
  // An extension is consulted last, so it cannot replace an interface that the object implements
  // itself.
  if (TObjetInterfacable::ChercherInterface(AGuid, ASortie)) return true;
  if (!FExtensions) return false;
  for (const auto& e : *FExtensions) {
    if (e.Guid == AGuid) {
      // The extension's own lookup (its queries are delegated here); the
      // reference taken is counted on this container.
      return e.Objet->ChercherInterface(AGuid, ASortie);
    }
  }
  return false;
}

bool TObjetInterfacableExtensible::AjouterInterface(const TGUID& AGuid,
                                                    const IPtr<IAvecConteneur>& AExtension) {
  if (!FExtensions) FExtensions = std::make_unique<std::vector<TExtension>>();
  if (!AExtension) return false;
  void* LInterface = nullptr;
  // The extension must itself support AGuid. This query runs before SetConteneur, so it is still
  // answered by the extension and not by this container.
  if (AExtension->QueryInterface(AGuid, &LInterface) != S_OK) return false;
  // LInterface is a counted reference on the extension, released below.
  auto LObjet = dynamic_cast<TObjetInterfacable*>(AExtension.get());
  auto LRelacher = [&] {
    // Release through the extension's own IInterface (same object).
    AExtension->_Release();
  };
  bool LPresent = std::any_of(FExtensions->begin(), FExtensions->end(),
                              [&](const TExtension& e) { return e.Guid == AGuid; });
  // One extension per GUID: the first one registered stays. Only a TObjetInterfacable can be
  // listed, as the lookup calls its ChercherInterface.
  if (LPresent || !LObjet) {
    LRelacher();
    return false;
  }
  // Refused when the extension already belongs to a container. On success the references it
  // carries, the query's among them, are now counted here.
  if (!AExtension->SetConteneur(static_cast<IInterfaceExtensible*>(this), true)) {
    LRelacher();
    return false;
  }
  FExtensions->push_back({AGuid, LObjet});
  LRelacher();  // the query's reference now lives on the container
  return true;
}

void TObjetInterfacableExtensible::RetirerExtension(TObjetInterfacable* AExtension) {
  if (!FExtensions) return;
  std::erase_if(*FExtensions, [&](const TExtension& e) { return e.Objet == AExtension; });
}

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (!FExtensions) return;
  // The list is moved out first, so FExtensions is null while the extensions are being destroyed
  // and a lookup or removal made meanwhile finds no list to walk.
  const auto LExtensions = std::move(FExtensions);
  // Every reference taken on an extension was counted on this container, so
  // none remains: extensions handed to reference counting go with it; the
  // others lose their container and stay with their creator.
  for (auto& e : *LExtensions) {
    // Cleared before destruction, so that DetruireMaintenant does not call back into this
    // half-destroyed container.
    e.Objet->FConteneur = nullptr;
    if (e.Objet->FLibererSurDerniereReference && e.Objet->FConstruit && !e.Objet->FEnDestruction)
      e.Objet->DetruireMaintenant();
  }
}

// ---------------------------------------------------------------------------

namespace {
// One mutex serves every TListeFinalisation, not one per list.
std::mutex& MutexFinalisation() {
  static std::mutex* LMutex = new std::mutex;  // never destroyed: used at exit
  return *LMutex;
}

void FinaliserALaSortie() {
  ListeFinalisationProcessus().Executer();
}
}  // namespace

TListeFinalisation& ListeFinalisationProcessus() {
  // The static's initialiser runs once, so the exit handler is registered once, at the first use
  // of the list.
  static TListeFinalisation* LListe = [] {
    auto* l = new TListeFinalisation;
    std::atexit(&FinaliserALaSortie);
    return l;
  }();
  return *LListe;
}

void TClasseFinalisable::InscrirePourFinalisation(TFinaliseur AFinaliseur) {
  ListeFinalisationProcessus().Inscrire(AFinaliseur);
}

void TListeFinalisation::Inscrire(TClasseFinalisable::TFinaliseur AFinaliseur) {
  std::lock_guard LVerrou(MutexFinalisation());
  // Duplicates are not filtered: a finaliser registered twice runs twice.
  FListe.push_back(AFinaliseur);
}

size_t TListeFinalisation::Nombre() const {
  std::lock_guard LVerrou(MutexFinalisation());
  return FListe.size();
}

// Takes one finaliser at a time from the end, so one registered during the run is executed next,
// before the older ones.
int TListeFinalisation::Executer() {
  int LCroissances = 0;
  for (;;) {
    TClasseFinalisable::TFinaliseur LFinaliseur;
    size_t LTailleApresRetrait;
    {
      std::lock_guard LVerrou(MutexFinalisation());
      if (FListe.empty()) break;
      LFinaliseur = FListe.back();
      FListe.pop_back();
      LTailleApresRetrait = FListe.size();
    }
    try {
      // Called without the mutex, which is not recursive: a finaliser that registers another would
      // otherwise block in Inscrire.
      LFinaliseur();
    } catch (...) {
      // A failing finaliser must not stop the others.
    }
    std::lock_guard LVerrou(MutexFinalisation());
    // Compares with the size just after the removal: 3 entries become 2, and a finaliser that
    // registers one brings back 3, which counts as a growth. The 101st growth ends the loop.
    if (FListe.size() > LTailleApresRetrait && ++LCroissances > 100) break;
  }
  std::lock_guard LVerrou(MutexFinalisation());
  // Matters after the growth limit: the finalisers still listed are dropped without being run.
  FListe.clear();
  return LCroissances;
}

}  // namespace tessaron
