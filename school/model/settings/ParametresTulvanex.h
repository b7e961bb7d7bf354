// What the school base keeps for the teacher grading client: the records
// deleted from each table, kept as copies in a shadow table of the same
// class and record description (TArticlesSupprimes), and the last Ident of
// each table in the base this one was made from (TCompteurIdentBaseDOrigine),
// both held by TParametresTulvanex. A table is known by its class name.
//
// The counters come from base files: their reader checks the count against
// the bytes that remain before it allocates, and changes nothing on a
// refused read.
#pragma once

#include <cstdint>
#include <map>

#include "database/ParametresBase.h"
#include "database/Xi.h"
#include "foundation/serialisation/Serialisation.h"
#include "valeurs/AssociationStringCardinal.h"

namespace tessaron {

// Table name to table; the tables are freed with the list.
class TListeTables {
 public:
  // The table of ANom, nil when none.
  TXiClientServeur_* Trouver(const UString& ANom) const;
  // Takes ATable over under ANom (a table already there is freed).
  void Ajouter(const UString& ANom, TXiClientServeur_* ATable);
  void Vider() { FTables.clear(); }
  size_t Nombre() const { return FTables.size(); }

 private:
  std::map<UString, TPossede<TXiClientServeur_>> FTables;
};

class TArticlesSupprimes {
 public:
  // The name under which a table's deleted records are kept.
  static UString NomTable(const TXiClientServeur_& ATable);

  // Keeps a copy of row ANumeroArticleSupprime of ATableConcernee (still
  // there, about to be deleted) in its shadow table, created empty (with its
  // Ident index only) on the table's first deletion; a number that is no
  // row of the table only creates the shadow table.
  void AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, uint32_t ANumeroArticleSupprime);
  // Removes the copy whose Ident is AIdentArticleSupprime from the shadow
  // table of ANomDonnee, when there is one; EExceptionArticleInexistant when
  // that table holds no such Ident.
  void EnleverArticleSupprime(const UString& ANomDonnee, uint32_t AIdentArticleSupprime);
  // The shadow table of ATableConcernee, nil when none.
  TXiClientServeur_* GetArticles(const TXiClientServeur_* ATableConcernee) const;
  // Frees every shadow table.
  void Vider() { FListeTables.Vider(); }
  size_t NombreTables() const { return FListeTables.Nombre(); }

 private:
  TListeTables FListeTables;
};

class TCompteurIdentBaseDOrigine : public TObjetSerialisable {
 public:
  TS_CLASSE(TCompteurIdentBaseDOrigine, TObjetSerialisable)
  explicit TCompteurIdentBaseDOrigine(bool ALibererSurDerniereReference = false);

  // The version byte, the number of names (32-bit integer), then each name
  // and its counter (32-bit unsigned) in name order.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Replaces every counter by those read; EReadError (the object unchanged)
  // for a count that is negative or beyond the bytes that remain, or a cut
  // stream.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  // The last Ident of the named table in the base of origin, 0 when absent.
  uint32_t GetCompteurIdent(const UString& ANomDonnee) const {
    return FCompteurs->GetValeur(ANomDonnee);
  }
  // Empties the counters and answers them, for the caller to fill with
  // SetValeur (name, counter).
  TAssociationStringCardinal& ViderCompteurs();
  const TAssociationStringCardinal& Compteurs() const { return *FCompteurs; }

 protected:
  ~TCompteurIdentBaseDOrigine() override = default;

 private:
  IPtr<TAssociationStringCardinal> FCompteurs;
};

// The set of the teacher grading client: no parameter of its own; its
// stored form is its block's. It owns its counters and its deleted records.
class TParametresTulvanex : public TParametresBase {
 public:
  TS_CLASSE(TParametresTulvanex, TParametresBase)
  explicit TParametresTulvanex(bool ALibererSurDerniereReference = false);

  // Empties the counters and the deleted records.
  void InitialiserValeursParDefaut() override;
  void RestaurerParametre(int32_t, const TDictionnaireParametres&) override {}

  TCompteurIdentBaseDOrigine& GetCompteurs() { return *FCompteurs; }
  TArticlesSupprimes& GetArticlesSupprimes() { return FArticlesSupprimes; }

 private:
  IPtr<TCompteurIdentBaseDOrigine> FCompteurs;
  TArticlesSupprimes FArticlesSupprimes;
};

// --- Origin of a client/server base.

struct TypeInfosEtablissementSconet {
  uint32_t FIdentEtab = 0;
};

struct TypeInfosOrigineClientServeur {
  bool FOrigineClientServeur = false;
  UString FNumeroClient;
  bool FAvecExportSTS = false;
  TypeInfosEtablissementSconet FInfosEtablissementSconet;
};

// Here every field zero or empty; the client/server edition answers the
// real origin.
class TInfosOrigineClientServeur {
 public:
  virtual ~TInfosOrigineClientServeur() = default;
  virtual void GetInfos(TypeInfosOrigineClientServeur& AInfos) const {
    AInfos = TypeInfosOrigineClientServeur();
  }
};

}  // namespace tessaron
