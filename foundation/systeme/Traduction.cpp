// The translation dictionary, its process-wide instance and the hook through
// which Charger reads it.
#include "foundation/systeme/Traduction.h"

#include <atomic>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/RessourcesLangues.h"

namespace tessaron {

namespace {

// ALue tells a table that was read from one that was not: it stays false for a nil module and for
// a text that does not load. The returned table is never nil, but callers drop it when ALue is
// false, as it may be partly filled.
std::unique_ptr<TTableTraductions> TableDuModule(const IPtr<TModuleLangue>& AModule, bool& ALue) {
  auto r = std::make_unique<TTableTraductions>();
  ALue = AModule && ChargerChaines(AModule->Chaines(), *r);
  return r;
}

std::mutex GVerrouDictionnaire;
// Never destroyed: the exit-time finaliser (Liberer) still reads it after
// the static destructors ran.
IPtr<IDictionnaireTraductions>& GDictionnaire = *new IPtr<IDictionnaireTraductions>;
// True while GetDictionnaire builds the dictionary outside the lock; a request made meanwhile gets
// nil instead of starting a second creation.
bool GCreationEnCours = false;
bool GDictionnaireFinalise = false;
bool GFinalisationInscrite = false;

bool TraduireParDictionnaire(const char* ANom, UString& ATexte) {
  // The counted reference keeps the dictionary alive through the lookup even if Liberer drops the
  // process-wide one on another thread.
  IPtr<IDictionnaireTraductions> d = TSingletonDictionnaireTraductions::DictionnaireExistant();
  if (!d) return false;
  UString LNom;
  for (const char* c = ANom; *c; ++c) LNom += char16_t(static_cast<unsigned char>(*c));
  return d->ChercherTraduction(LNom, ATexte);
}

}  // namespace

TDictionnaireTraductions::TDictionnaireTraductions(bool ALibererSurDerniereReference)
    : TObjetInterfacable(ALibererSurDerniereReference), FModule(ModuleDeRessourcesAttache()) {
  bool LLue = false;
  FTraductions = TableDuModule(FModule, LLue);
  // A damaged text may have left some entries behind, so an empty table replaces it: FTraductions
  // is never nil and the lookups need no test.
  if (!LLue) FTraductions = std::make_unique<TTableTraductions>();
}

bool TDictionnaireTraductions::PreparerChangementDeLangue(const IPtr<TModuleLangue>& AModule) {
  std::lock_guard LVerrou(FSectionCritique);
  bool LLue = false;
  auto LTable = TableDuModule(AModule, LLue);
  // A text that reads well but holds no translation is refused too, before the members are
  // touched, so FTraductions goes on answering.
  if (!LLue || LTable->NombreArticles() == 0) return false;
  FNouvellesTraductions = std::move(LTable);
  FNouveauModule = AModule;
  return true;
}

void TDictionnaireTraductions::AppliquerChangementDeLangue() {
  std::lock_guard LVerrou(FSectionCritique);
  // Without a prepared table this does nothing. The move below empties FNouvellesTraductions, so a
  // second call changes nothing either.
  if (!FNouvellesTraductions) return;
  FTraductions = std::move(FNouvellesTraductions);
  FModule = std::move(FNouveauModule);
  FNouveauModule = nullptr;
}

UString TDictionnaireTraductions::TraductionParCle(UStringView ACle) {
  std::lock_guard LVerrou(FSectionCritique);
  const TTraduction* t = FTraductions->ChercherTraduction(ACle);
  // The value is copied into the result while the lock is still held; the pointer t belongs to the
  // table, which a language change may replace once the lock is released.
  return t ? t->Valeur() : UString();
}

UString TDictionnaireTraductions::TraductionParIdentifiant(int32_t AIdRessource,
                                                           uintptr_t AModule) {
  std::lock_guard LVerrou(FSectionCritique);
  const TTraduction* t = FTraductions->ChercherTraduction(AIdRessource, AModule);
  return t ? t->Valeur() : UString();
}

void TDictionnaireTraductions::PersonnaliserTraductions(
    IPersonnalisationTraductions& APersonnalisation) {
  std::lock_guard LVerrou(FSectionCritique);
  FTraductions->PersonnaliserTraductions(APersonnalisation);
}

bool TDictionnaireTraductions::ModuleDeRessourcesCharge() {
  if (!FModule) return false;
  // Probes the table with one known key: a module whose table lacks this text, or gives it empty,
  // counts as not loaded.
  return !TraductionParCle(U(RS_LocaleModuleDeRessources.Nom)).empty();
}

bool TDictionnaireTraductions::ChercherTraduction(UStringView ACle, UString& AValeur) {
  std::lock_guard LVerrou(FSectionCritique);
  const TTraduction* t = FTraductions->ChercherTraduction(ACle);
  if (!t) return false;
  AValeur = t->Valeur();
  return true;
}

// ---------------------------------------------------------------------------

IPtr<IDictionnaireTraductions> TSingletonDictionnaireTraductions::DictionnaireExistant() {
  std::lock_guard LVerrou(GVerrouDictionnaire);
  return GDictionnaire;
}

IPtr<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
  {
    std::lock_guard LVerrou(GVerrouDictionnaire);
    if (GDictionnaire) return GDictionnaire;
    if (GCreationEnCours || !EstThreadPrincipal()) return nullptr;
    // The flag is raised and the lock released before construction. The mutex is not recursive, so
    // a request made by the constructor itself would block for ever if the lock were held; this
    // way it gets nil.
    GCreationEnCours = true;
  }
  IPtr<IDictionnaireTraductions> LDictionnaire;
  try {
    LDictionnaire = Nouveau<TDictionnaireTraductions>();
  } catch (...) {
    std::lock_guard LVerrou(GVerrouDictionnaire);
    GCreationEnCours = false;
    throw;
  }
  bool LGarder;
  {
    std::lock_guard LVerrou(GVerrouDictionnaire);
    GCreationEnCours = false;
    LGarder = !GDictionnaireFinalise;
    if (LGarder) GDictionnaire = LDictionnaire;
  }
  // After Finaliser the new dictionary is neither published, subscribed nor hooked to Charger; it
  // belongs to the caller alone.
  if (!LGarder) return LDictionnaire;
  AbonnerChangementDeLangue(LDictionnaire);
  // Comes after publication, because the hook finds its dictionary through DictionnaireExistant.
  InstallerTraduction(&TraduireParDictionnaire);
  if (!GFinalisationInscrite) {
    GFinalisationInscrite = true;
    InscrirePourFinalisation(&TSingletonDictionnaireTraductions::Finaliser);
  }
  return LDictionnaire;
}

void TSingletonDictionnaireTraductions::Liberer() {
  IPtr<IDictionnaireTraductions> LDictionnaire;
  {
    std::lock_guard LVerrou(GVerrouDictionnaire);
    // The local reference takes over from the global one, so the object lives until it is
    // unsubscribed, and the two calls below run without the lock. A second call finds nil and
    // returns.
    LDictionnaire = std::exchange(GDictionnaire, nullptr);
  }
  if (!LDictionnaire) return;
  InstallerTraduction(nullptr);
  DesabonnerChangementDeLangue(LDictionnaire);
}

void TSingletonDictionnaireTraductions::Finaliser() {
  {
    std::lock_guard LVerrou(GVerrouDictionnaire);
    // Set before Liberer, so that a dictionary created from here on is not kept.
    GDictionnaireFinalise = true;
  }
  Liberer();
}

void ChargerLangueAuDemarrage(UStringView ALocale) {
  // The dictionary must exist before the module is loaded: it receives the new translations as a
  // subscriber to language changes. A nil dictionary, as on another thread before creation, ends
  // in the exception below.
  IPtr<IDictionnaireTraductions> LDictionnaire =
      TSingletonDictionnaireTraductions::GetDictionnaire();
  ChargerModulePourLaLocale(ALocale, nullptr);
  if (!LDictionnaire || !LDictionnaire->ModuleDeRessourcesCharge())
    throw Exception(Charger(RS_InstallationIncorrecte));
}

}  // namespace tessaron
