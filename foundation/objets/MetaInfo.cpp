// Meta-information registry, its critical section and instanciators.
#include "foundation/objets/MetaInfo.h"

#include <algorithm>
#include <thread>
#include <unordered_map>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/MetaInfoParFil.h"
#include "foundation/objets/Ressources.h"

namespace tessaron {

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidConnu, UString ANom)
    : TObjetInterfacableExtensible(true),
      FGuid(AGuid),
      FGuidConnu(AGuidConnu),
      FNom(std::move(ANom)) {}

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() {
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TMetaInfoClasse::TMetaInfoClasse(const TClasse* AClasse, IPtr<IMetaInfoClasse> AParent)
    : TMetaInfo(TGUID{}, false, MajusculesLocale(AClasse->Nom)),
      FClasse(AClasse),
      FParent(std::move(AParent)) {}

namespace {

// Counts the changes of what the registry's names designate; bumped under the
// registry's lock after each change, read without it by the threads' copies
// of their lookups.
std::atomic<uint64_t> GGeneration{1};
void Changer() {
  GGeneration.fetch_add(1, std::memory_order_release);
}

// The registry's key of a name: its upper-cased form. Names of ASCII
// characters, as nearly all are, are upper-cased here exactly as the locale
// does (French, no special casing below 0x80), without asking it: orders
// arriving from the wire are looked up by name at every call.
UString CleNom(const UString& ANom) {
  UString LCle = ANom;
  for (char16_t& c : LCle) {
    if (c >= 0x80) return MajusculesLocale(ANom);
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - (u'a' - u'A'));
  }
  return LCle;
}

// Whether ANom is its own key: ASCII without lower-case letters, as the names
// written in streams are.
bool EstCleNom(const UString& ANom) {
  for (const char16_t c : ANom)
    if (c >= 0x80 || (c >= u'a' && c <= u'z')) return false;
  return true;
}

// Each registry's class meta-information by the class's address: the
// serialisers ask for an object's class at every object written. Kept beside
// the registries (never destroyed: registries are released at exit), an
// entry lives as long as its registry, which never removes a class.
using TClassesConnues = std::unordered_map<const TClasse*, IMetaInfoClasse*>;
std::unordered_map<const TListeMetaInfo*, TClassesConnues>& ClassesConnues() {
  static auto* LClasses = new std::unordered_map<const TListeMetaInfo*, TClassesConnues>;
  return *LClasses;
}

}  // namespace

// ---------------------------------------------------------------------------

TListeMetaInfo::~TListeMetaInfo() {
  Changer();
  ClassesConnues().erase(this);
  // Lists hold the meta-information; parents are released after their children.
  FAssocGuidInterface.clear();
  FAssocStringInterface.clear();
}

std::vector<IPtr<IMetaInfo>>& TListeMetaInfo::Liste(const UString& ANom) {
  return FAssocStringInterface[CleNom(ANom)];
}

const std::vector<IPtr<IMetaInfo>>* TListeMetaInfo::Trouver(const UString& ANom) const {
  // A name that is its own key is looked up as it is, not copied.
  auto it =
      EstCleNom(ANom) ? FAssocStringInterface.find(ANom) : FAssocStringInterface.find(CleNom(ANom));
  return it == FAssocStringInterface.end() || it->second.empty() ? nullptr : &it->second;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const UString& ANom,
                                            std::initializer_list<UString> AAutresNoms) {
  if (auto it = FAssocGuidInterface.find(AGuid); it != FAssocGuidInterface.end()) return it->second;
  // Every name is checked before any is taken: a refused declaration leaves
  // the registry as it was. A name given twice counts once.
  std::vector<UString> LNoms{MajusculesLocale(ANom)};
  for (const auto& n : AAutresNoms) {
    UString LNom = MajusculesLocale(n);
    if (std::find(LNoms.begin(), LNoms.end(), LNom) == LNoms.end())
      LNoms.push_back(std::move(LNom));
  }
  for (const auto& n : LNoms)
    if (Trouver(n)) throw Exception(Format(RS_MetaInfoNomPris, {n}));
  IPtr<IMetaInfo> LMetaInfo = Nouveau<TMetaInfo>(AGuid, true, ANom);
  FAssocGuidInterface.emplace(AGuid, LMetaInfo);
  for (const auto& n : LNoms) Liste(n).push_back(LMetaInfo);
  Changer();
  return LMetaInfo;
}

IPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
  if (!AClasse) return nullptr;
  TClassesConnues& LConnues = ClassesConnues()[this];
  if (auto it = LConnues.find(AClasse); it != LConnues.end()) return it->second;
  if (const auto* LMemeNom = Trouver(AClasse->Nom)) {
    for (const auto& m : *LMemeNom) {
      auto c = Supports<IMetaInfoClasse>(m);
      if (!c) throw Exception(Format(RS_MetaInfoNomPris, {MajusculesLocale(AClasse->Nom)}));
      if (c->GetClasse() == AClasse) {
        LConnues.emplace(AClasse, c.get());
        return c;
      }
    }
  }
  IPtr<IMetaInfoClasse> LParent = GetMetaInfoClasse(AClasse->Parent);
  IPtr<IMetaInfoClasse> LMetaInfo = Nouveau<TMetaInfoClasse>(AClasse, LParent);
  Liste(AClasse->Nom).push_back(IPtr<IMetaInfo>(LMetaInfo));
  ClassesConnues()[this].emplace(AClasse, LMetaInfo.get());
  Changer();
  return LMetaInfo;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const UString& ANom) const {
  // Found without adding the name: names read from streams are outside input.
  const auto* l = Trouver(ANom);
  return l && l->size() == 1 ? l->front() : nullptr;
}

void TListeMetaInfo::GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo, TGUID& AGuid) {
  auto LCache = As<ICacheGuid>(AMetaInfo);
  if (LCache->GetGuidConnu()) {
    LCache->GetGuid(AGuid);
    return;
  }
  AGuid = NouveauGUID();
  FAssocGuidInterface.emplace(AGuid, AMetaInfo);
  LCache->SetGuid(AGuid);
  LCache->SetGuidConnu(true);
}

// ---------------------------------------------------------------------------

namespace {
constexpr uint32_t KUnRacer = 1u << 20;
constexpr uint32_t KMasqueRacers = 0x3FFu << 20;
constexpr uint32_t KInitialisee = 1u << 30;
constexpr uint32_t KFinalisation = 1u << 31;
}  // namespace

void TSectionCritiqueAutoInitialisee::Entrer() {
  FEtat.fetch_add(1);
  while (!(FEtat.load() & KInitialisee)) {
    uint32_t LAvant = FEtat.fetch_add(KUnRacer);
    // Alone among the racers and still uninitialised: a thread that saw the
    // state before another finished initialising must not initialise twice.
    if ((LAvant & KMasqueRacers) == 0 && !(LAvant & KInitialisee)) {
      FSection.store(new std::recursive_mutex);
      FEtat.fetch_add(KInitialisee);
    } else {
      std::this_thread::yield();
    }
    FEtat.fetch_sub(KUnRacer);
  }
  FSection.load()->lock();
}

void TSectionCritiqueAutoInitialisee::Sortir() {
  FSection.load()->unlock();
  FEtat.fetch_sub(1);
  uint32_t LAttendu = KInitialisee | KFinalisation;
  if (FEtat.compare_exchange_strong(LAttendu, KFinalisation | KUnRacer)) {
    delete FSection.exchange(nullptr);
    FSuppressions.fetch_add(1);
    FEtat.fetch_sub(KUnRacer);
  }
}

void TSectionCritiqueAutoInitialisee::Finaliser() {
  bool LDeja = false;
  if (FFinalisationDemandee.compare_exchange_strong(LDeja, true)) FEtat.fetch_add(KFinalisation);
}

// ---------------------------------------------------------------------------

namespace {
TListeMetaInfo* GListe = nullptr;
TSectionCritiqueAutoInitialisee& Section() {
  // Never destroyed: it outlives every static that serialises at exit.
  static auto* LSection = new TSectionCritiqueAutoInitialisee;
  return *LSection;
}
}  // namespace

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (!GListe) {
    GListe = new TListeMetaInfo;
    InscrirePourFinalisation(&TSingletonMetaInfo::Finaliser);
  }
  return *GListe;
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const UString& ANom,
                                                std::initializer_list<UString> AAutresNoms) {
  return Liste().GetMetaInfo(AGuid, ANom, AAutresNoms);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
  return Liste().GetMetaInfoClasse(AClasse);
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const UString& ANom) {
  return Liste().GetMetaInfoParNom(ANom);
}

void TSingletonMetaInfo::GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo, TGUID& AGuid) {
  Liste().GetGuidMetaInfo(AMetaInfo, AGuid);
}

void TSingletonMetaInfo::EntrerSectionCritique() {
  Section().Entrer();
}
void TSingletonMetaInfo::SortirSectionCritique() {
  Section().Sortir();
}
void TSingletonMetaInfo::FinaliserSectionCritique() {
  Section().Finaliser();
}

void TSingletonMetaInfo::Finaliser() {
  EntrerSectionCritique();
  delete std::exchange(GListe, nullptr);
  FinaliserSectionCritique();
  SortirSectionCritique();
}

// ---------------------------------------------------------------------------

uint64_t GenerationMetaInfo() {
  return GGeneration.load(std::memory_order_acquire);
}

namespace {
// A thread's answers, by the name as it was read. Only names that found an
// instanciator are kept: the registry never replaces one and never removes a
// type, so an answer holds until the registry changes. Names come from
// outside: the copy is emptied when it grows past a few hundred of them.
struct TInstanciateursDuFil {
  static constexpr size_t KMaxNoms = 512;
  uint64_t Generation = 0;
  std::unordered_map<UString, IInstanciateur*> Noms;
};
}  // namespace

IInstanciateur* InstanciateurParNomDuFil(const UString& ANom) {
  thread_local TInstanciateursDuFil LFil;
  if (const uint64_t g = GenerationMetaInfo(); g != LFil.Generation) {
    LFil.Noms.clear();
    LFil.Generation = g;
  }
  if (auto it = LFil.Noms.find(ANom); it != LFil.Noms.end()) return it->second;
  IInstanciateur* LInstanciateur = nullptr;
  bool LInchange = false;
  {
    TVerrouMetaInfo LVerrou;
    if (auto m = TSingletonMetaInfo::GetMetaInfoParNom(ANom))
      LInstanciateur = Supports<IInstanciateur>(m).get();
    // Read under the lock: an answer found after a change the thread's copy
    // has not seen is not kept in it.
    LInchange = GGeneration.load(std::memory_order_relaxed) == LFil.Generation;
  }
  if (!LInstanciateur || !LInchange) return LInstanciateur;
  if (LFil.Noms.size() >= TInstanciateursDuFil::KMaxNoms) LFil.Noms.clear();
  LFil.Noms.emplace(ANom, LInstanciateur);
  return LInstanciateur;
}

// ---------------------------------------------------------------------------

IPtr<IInterface> TCustomInstanciateur::InstancierInterface() {
  IInterface* LObjet = Instancier();
  if (!LObjet) return nullptr;
  return IPtr<IInterface>(LObjet);
}

IInterface* TInstanciateurObjetSerialisable::Instancier() {
  return InstancierObjetSerialisable(false);
}

IInterface* TInstanciateurObjetSerialisable::InstancierObjetSerialisable(bool ALiberer) {
  if (!FClasse->Fabrique) return nullptr;
  return FClasse->Fabrique(ALiberer);
}

}  // namespace tessaron
