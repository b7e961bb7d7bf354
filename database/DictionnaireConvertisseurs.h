// Converters of a base written by an older version: the registry of one
// converting read. Converters are registered by name; post-read converters
// run once every table is read, post-table converters once the table of
// their class is read, each in the order of registration. A translator
// (TTranslateurCardinal) maps old numbers to new ones between tables.
//
// The file base creates the dictionary at the start of a converting read and
// frees it, with every converter, at the end. One thread.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

struct IConvertisseurPostLecture : public virtual IInterface {
  TS_INTERFACE(IConvertisseurPostLecture, "{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}");
  // Works on the base once every table is read.
  virtual void Convertir(IPtr<IErreur>& AErreur) = 0;
};

struct IConvertisseurPostTable : public virtual IInterface {
  TS_INTERFACE(IConvertisseurPostTable, "{49DBCA0E-3D3E-442F-8615-5E4E19E2E3C5}");
  // Works once the table of class AClasseTable is read.
  virtual void Convertir(const TClasse& AClasseTable, IPtr<IErreur>& AErreur) = 0;
};

struct ITranslateurCardinal : public virtual IInterface {
  TS_INTERFACE(ITranslateurCardinal, "{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}");
  // EListError when AAncienne already has a translation.
  virtual void AjouterTranslation(uint32_t AAncienne, uint32_t ANouvelle) = 0;
  // 0 for 0 and for a value without translation.
  virtual uint32_t Translater(uint32_t AAncienne) = 0;
};

class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal {
 public:
  TS_CLASSE(TTranslateurCardinal, TObjetInterfacable)
  TS_INTERFACES(ITranslateurCardinal)
  explicit TTranslateurCardinal(bool ALibererSurDerniereReference = true)
      : TObjetInterfacable(ALibererSurDerniereReference) {}
  void AjouterTranslation(uint32_t AAncienne, uint32_t ANouvelle) override;
  uint32_t Translater(uint32_t AAncienne) override;

 private:
  std::unordered_map<uint32_t, uint32_t> FTranslations;
};

class TDictionnaireConvertisseurs {
 public:
  // Registers AConvertisseur (a counted object) under ANom; a post-read
  // converter also joins the post-read list. A name already registered
  // raises EListError and registers nothing.
  void AjouterConvertisseur(const UString& ANom, const IPtr<IInterface>& AConvertisseur);
  // Registers it under ANom as above; a post-table converter joins the list
  // of each of those table classes.
  void AjouterConvertisseurPostTable(const UString& ANom, const IPtr<IInterface>& AConvertisseur,
                                     std::initializer_list<const TClasse*> AClassesTables);
  // A new empty TTranslateurCardinal under ANom.
  void AjouterTranslateurCardinal(const UString& ANom);
  // Through the translator of that name (nothing / 0 when the object is not
  // a translator); EListError for a name not registered.
  void AjouterTranslation(const UString& ANom, uint32_t AAncienne, uint32_t ANouvelle);
  uint32_t Translater(const UString& ANom, uint32_t AAncienne);

  IPtr<IInterface> Get(const UString& ANom) const;
  bool ContainsKey(const UString& ANom) const { return FDictionnaire.contains(ANom); }
  // Removes (and releases) the converter of that name, when there is one.
  void Supprimer(const UString& ANom);

  // Runs every post-read converter still registered, in registration order;
  // each error and exception is gathered in AErreur under one title.
  void TraiterPostLecture(IPtr<IErreur>& AErreur);
  // Runs the post-table converters of exactly that class in registration
  // order, errors under "Erreurs"; their exceptions are swallowed unless
  // the library option debug is set.
  void TraiterPostTable(const TClasse& AClasseTable, IPtr<IErreur>& AErreur);

 private:
  void Stocker(const UString& ANom, const IPtr<IInterface>& AConvertisseur);
  const IPtr<IInterface>& Existant(const UString& ANom) const;

  std::unordered_map<UString, IPtr<IInterface>> FDictionnaire;
  std::vector<UString> FListeConvertisseursPostLecture;
  std::map<const TClasse*, std::vector<IPtr<IConvertisseurPostTable>>> FConvertisseursPostTable;
};

}  // namespace tessaron
