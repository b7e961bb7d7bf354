// The translation dictionary: the translations of the language module in
// use, through which Charger (foundation/noyau/ChainesRessources.h) answers
// every resource string once a dictionary exists. It follows language
// changes (ChangementDeLangue.h): a new module's translations are prepared
// apart and swapped in only when every notifiable accepted the module, so a
// module without translations leaves the table in use as it was.
//
// The process-wide dictionary (TSingletonDictionnaireTraductions) is created
// on the main thread; its table is read from any thread under its lock. The
// program's start loads its language module and refuses to go on without one
// (ChargerLangueAuDemarrage).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/ChangementDeLangue.h"
#include "foundation/systeme/TableTraductions.h"

namespace tessaron {

struct IDictionnaireTraductions : public virtual INotifiableChangementDeLangue {
  TS_INTERFACE(IDictionnaireTraductions, "{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}");
  // The translation of the key (a resource string's name); empty when unknown.
  virtual UString TraductionParCle(UStringView ACle) = 0;
  virtual UString TraductionParIdentifiant(int32_t AIdRessource, uintptr_t AModule) = 0;
  virtual void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) = 0;
  // A language module is in use and translates the locale of modules.
  virtual bool ModuleDeRessourcesCharge() = 0;
  // True, with the translation (possibly empty), when the key has one.
  virtual bool ChercherTraduction(UStringView ACle, UString& AValeur) = 0;
};

class TDictionnaireTraductions : public TObjetInterfacable,
                                 public virtual IDictionnaireTraductions {
 public:
  TS_CLASSE(TDictionnaireTraductions, TObjetInterfacable)
  TS_INTERFACES(IDictionnaireTraductions, INotifiableChangementDeLangue)
  // The translations of the module attached to the program (none when no
  // module is attached, or its text is damaged).
  explicit TDictionnaireTraductions(bool ALibererSurDerniereReference = true);

  // A new table from the module's "CHAINES"; false, nothing kept, when the
  // text is damaged or holds no translation.
  bool PreparerChangementDeLangue(const IPtr<TModuleLangue>& AModule) override;
  void AppliquerChangementDeLangue() override;
  UString TraductionParCle(UStringView ACle) override;
  UString TraductionParIdentifiant(int32_t AIdRessource, uintptr_t AModule) override;
  void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) override;
  bool ModuleDeRessourcesCharge() override;
  bool ChercherTraduction(UStringView ACle, UString& AValeur) override;

 private:
  std::mutex FSectionCritique;
  std::unique_ptr<TTableTraductions> FTraductions;
  std::unique_ptr<TTableTraductions> FNouvellesTraductions;
  IPtr<TModuleLangue> FModule;
  IPtr<TModuleLangue> FNouveauModule;
};

class TSingletonDictionnaireTraductions : public TClasseFinalisable {
 public:
  // The process-wide dictionary, created on the first request made on the
  // main thread (and subscribed to language changes; Charger consults it
  // from then on); nil when requested from another thread before that, or
  // during its creation. After the class finaliser, each request gets a
  // dictionary of its own.
  static IPtr<IDictionnaireTraductions> GetDictionnaire();
  // The process-wide dictionary if it exists, from any thread.
  static IPtr<IDictionnaireTraductions> DictionnaireExistant();
  // Drops the process-wide dictionary (unsubscribed, Charger back to the
  // program's texts); the next request creates another.
  static void Liberer();
  // Class finaliser: Liberer, and no dictionary is kept any more.
  static void Finaliser();
};

// Program start: loads the language module of the ".lng" for the locale
// (empty: the "Defaut" line), through the process-wide dictionary. Raises
// "Installation incorrecte : impossible de charger le module de ressources."
// when no module with translations is in use afterwards, and "Fichier .lng
// incorrect" when the configuration names none.
void ChargerLangueAuDemarrage(UStringView ALocale = {});

}  // namespace tessaron
