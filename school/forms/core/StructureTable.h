// The SQL description of a stored table: its fields with their SQL type and
// null constraint, its primary key and its indexes, and one row of values
// rendered as SQL literals for a dialect. A stored form that can describe
// its table implements IGestionStructure. Nothing here runs SQL: literals
// are quoted for display and export only; a consumer that executes
// statements binds its values as parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct TypeDomaine;

enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };
TS_DECRIRE_ENUM(TypeFormatSpecifiqueSQL, FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle)

// One column. A value given through an overload that the kind of column does
// not take is ignored.
class TStructureChamp {
 public:
  explicit TStructureChamp(UString ANom, bool ANullInterdit = false)
      : FNom(std::move(ANom)), FNullInterdit(ANullInterdit) {}
  virtual ~TStructureChamp() = default;
  TStructureChamp(const TStructureChamp&) = default;
  TStructureChamp& operator=(const TStructureChamp&) = delete;

  const UString& Nom() const { return FNom; }
  bool NullInterdit() const { return FNullInterdit; }
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQLST; }
  void SetFormatSQL(TypeFormatSpecifiqueSQL AFormat) { FFormatSQLST = AFormat; }

  // The SQL type, followed by " NOT NULL" when the column forbids null.
  UString GetDeclaration() const;
  // The value as an SQL literal.
  virtual UString GetValeur() const = 0;
  virtual void SetValeur(const UString&) {}
  virtual void SetValeur(uint32_t) {}
  virtual void SetValeur(int32_t) {}
  virtual void SetValeur(TDateTime) {}
  virtual void SetValeur(bool) {}
  virtual void SetValeur(const TypeDomaine&) {}
  virtual void SetValeur(const std::vector<int32_t>&) {}
  // A text literal is a string, never the Boolean its pointer converts to.
  void SetValeur(const char16_t* AValeur) { SetValeur(UString(AValeur)); }
  // A column of the same kind, name and dialect, without value.
  virtual std::unique_ptr<TStructureChamp> CopieVide() const = 0;

 protected:
  virtual UString DeclarationType() const = 0;

 private:
  UString FNom;
  bool FNullInterdit;
  TypeFormatSpecifiqueSQL FFormatSQLST = FSSQL_Aucun;
};

// "VARCHAR (size)": keeps the first ATaille characters of a value; for
// Oracle a CR LF becomes the two characters "\n".
class TStructureChampChaine : public TStructureChamp {
 public:
  TStructureChampChaine(UString ANom, int32_t ATaille, bool ANullInterdit = false)
      : TStructureChamp(std::move(ANom), ANullInterdit), FTaille(ATaille) {}
  using TStructureChamp::SetValeur;
  UString GetValeur() const override;
  void SetValeur(const UString& AValeur) override;
  std::unique_ptr<TStructureChamp> CopieVide() const override;
  int32_t Taille() const { return FTaille; }

 protected:
  UString DeclarationType() const override;

 private:
  int32_t FTaille;
  UString FValeurChaine;
};

// "INTEGER UNSIGNED" for MySQL, else "INTEGER".
class TStructureChampCardinal : public TStructureChamp {
 public:
  using TStructureChamp::SetValeur;
  using TStructureChamp::TStructureChamp;
  UString GetValeur() const override;
  void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }
  std::unique_ptr<TStructureChamp> CopieVide() const override;

 protected:
  UString DeclarationType() const override;

 private:
  uint32_t FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
 public:
  using TStructureChamp::SetValeur;
  using TStructureChamp::TStructureChamp;
  UString GetValeur() const override;
  void SetValeur(int32_t AValeur) override { FValeur = AValeur; }
  std::unique_ptr<TStructureChamp> CopieVide() const override;

 protected:
  UString DeclarationType() const override { return u"INTEGER"; }

 private:
  int32_t FValeur = 0;
};

// An index or the primary key: columns of the table, in the order given.
class TStructureIndex {
 public:
  TStructureIndex(UString ANom, std::vector<const TStructureChamp*> AChamps, bool AUnique)
      : FNom(std::move(ANom)), FChamps(std::move(AChamps)), FUnique(AUnique) {}
  const UString& Nom() const { return FNom; }
  bool Unique() const { return FUnique; }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  // Raises EListError outside 0 .. NombreChamps - 1.
  const TStructureChamp* GetChamp(int32_t AIndex) const;

 private:
  UString FNom;
  std::vector<const TStructureChamp*> FChamps;
  bool FUnique;
};

class TStructureContraintePK {
 public:
  TStructureContraintePK(UString ANom, std::vector<const TStructureChamp*> AChamps)
      : FIndex(std::move(ANom), std::move(AChamps), true) {}
  const UString& Nom() const { return FIndex.Nom(); }
  int32_t NombreChamps() const { return FIndex.NombreChamps(); }
  const TStructureChamp* GetChamp(int32_t AIndex) const { return FIndex.GetChamp(AIndex); }

 private:
  TStructureIndex FIndex;
};

// The table described: its name, dialect, columns, indexes and primary key.
class TStructureTable {
 public:
  explicit TStructureTable(TypeFormatSpecifiqueSQL AFormat = FSSQL_Aucun) : FFormat(AFormat) {}
  UString Nom;
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormat; }
  // Appends a column, which takes the table's dialect; raises
  // EInvalidOperation when the table already has a column of that name.
  TStructureChamp* AjouterChamp(std::unique_ptr<TStructureChamp> AChamp);
  TStructureIndex* AjouterIndex(std::unique_ptr<TStructureIndex> AIndex);
  // Replaces the primary key.
  void DefinirContraintePK(std::unique_ptr<TStructureContraintePK> AContrainte);
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  const TStructureChamp* GetChamp(int32_t AIndex) const;
  // By column name; none when missing.
  const TStructureChamp* ChampParNom(const UString& ANom) const;
  int32_t NombreIndex() const { return static_cast<int32_t>(FIndex.size()); }
  const TStructureIndex* GetIndex(int32_t AIndex) const;
  const TStructureContraintePK* ContraintePK() const { return FPK.get(); }

 private:
  TypeFormatSpecifiqueSQL FFormat;
  std::vector<std::unique_ptr<TStructureChamp>> FChamps;
  std::vector<std::unique_ptr<TStructureIndex>> FIndex;
  std::unique_ptr<TStructureContraintePK> FPK;
};

// One row of a described table: a value holder per column.
class TStructureLigne {
 public:
  explicit TStructureLigne(const TStructureTable& ATable);
  // By column name; none when the table has no such column.
  TStructureChamp* GetChamp(const UString& ANom) const;
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }

 private:
  std::vector<std::unique_ptr<TStructureChamp>> FChamps;
};

struct IGestionStructure : public virtual IInterface {
  TS_INTERFACE(IGestionStructure, "{D3C39B7E-2FAF-490F-A76D-29348C0BE22B}");
  // Fills the table's name, columns, primary key and indexes; true when
  // declared. AOption is free for the implementation.
  virtual bool DeclarerStructure(int32_t AOption, TStructureTable& ATable) = 0;
  // Sets each column of ALigne from a stored record of the implementing form.
  virtual void RemplirLigne(TStructureLigne& ALigne, const void* AEnregistrementStocke) = 0;
};

}  // namespace tessaron
