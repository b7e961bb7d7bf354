// The translation table: the translations of one language module, by key
// (the resource string's name, without regard to ASCII case) and by resource
// identifier and module; and the reader of a module's "CHAINES" text.
//
// "CHAINES" is UTF-8 text holding elements <chaine cle="KEY">VALUE</chaine>;
// an element closed at once (<chaine cle="KEY"/>) gives KEY an empty
// translation. It is scanned as text, not parsed as XML: each cle=" starts an
// entry, the key runs to the next double quote, the value from the second
// character after it to the next </chaine>. Key and value have their XML
// entities decoded; the value's line breaks become CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// Lets a caller rewrite every translation in place.
struct IPersonnalisationTraductions : public virtual IInterface {
  TS_INTERFACE(IPersonnalisationTraductions, "{A35DF146-8576-4B6C-9356-0EA39E5B0831}");
  virtual void PersonnaliserTraduction(UString& AValeur) = 0;
};

struct TypeCleParIdRessourceEtModule {
  int32_t IdRessource = 0;
  uintptr_t Module = 0;
  friend bool operator==(const TypeCleParIdRessourceEtModule&,
                         const TypeCleParIdRessourceEtModule&) = default;
};

class TTraduction {
 public:
  TTraduction(UString ACle, int32_t AIdRessource, uintptr_t AModule, UString AValeur)
      : FCle(std::move(ACle)),
        FIdRessource(AIdRessource),
        FModule(AModule),
        FValeur(std::move(AValeur)) {}
  const UString& Cle() const { return FCle; }  // as written
  int32_t IdRessource() const { return FIdRessource; }
  uintptr_t Module() const { return FModule; }
  const UString& Valeur() const { return FValeur; }

 private:
  friend class TTableTraductions;
  UString FCle;
  int32_t FIdRessource;
  uintptr_t FModule;
  UString FValeur;
};

class TTableTraductions {
 public:
  // Adds a translation; false, and nothing changed, when the key is there
  // already (without regard to ASCII case).
  bool CreerTraduction(const UString& ACle, int32_t AIdRessource, const UString& AValeur,
                       uintptr_t AModule);
  // Gives a translation of this table another identifier and module.
  void ModifierTraduction(const TTraduction& AArticleTraduction, int32_t AIdRessource,
                          uintptr_t AModule);
  int32_t NombreArticles() const { return int32_t(FDictParCle.size()); }
  // Nil when unknown.
  const TTraduction* ChercherTraduction(UStringView ACle) const;
  const TTraduction* ChercherTraduction(int32_t AIdRessource, uintptr_t AModule) const;
  // Calls APersonnalisation on every translation's value.
  void PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation);

  // The key of the table: ASCII letters in lower case.
  static UString CleMinuscule(UStringView ACle);

 private:
  struct THachageCleId {
    size_t operator()(const TypeCleParIdRessourceEtModule& c) const {
      return std::hash<uint64_t>()((uint64_t(uint32_t(c.IdRessource)) << 32) ^ c.Module);
    }
  };
  std::unordered_map<UString, std::unique_ptr<TTraduction>> FDictParCle;
  std::unordered_map<TypeCleParIdRessourceEtModule, TTraduction*, THachageCleId>
      FDictParIdRessource;
};

// Adds the entries of a "CHAINES" text to ATable (a key met twice keeps its
// first value). False when the text is damaged (a key without its closing
// quote, a value without its </chaine>, an entity that cannot be read): the
// entries before the fault stay in the table.
bool ChargerChaines(std::string_view AChaines, TTableTraductions& ATable);

}  // namespace tessaron
