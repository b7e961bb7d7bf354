// The serialisers of article numbers. An article number means nothing in
// another process, whose tables number their articles differently: on the
// wire an article travels as its record identity Ident (0 for article 0) and
// is read back as the receiving table's own number. The table is fixed
// (TSerialisateurNumeroArticle) or chosen by a genre value found among the
// call's other arguments (TSerialisateurNumeroEtGenreArticle). Serialisers
// travel with the service descriptions: each writes the names of its tables'
// stored forms and the receiving process finds its own tables by name
// through the formatter's context (ContexteSerialisationNetBase.h).
//
// An unknown article or Ident raises EExceptionArticleInexistant where it is
// converted.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/services/InfoServiceInvocable.h"
#include "service/base/SerialisateurParametreCardinal.h"

namespace tessaron {

class TXiClientServeur_;

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
 public:
  TS_CLASSE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
  explicit TSerialisateurNumeroArticle(bool = true) {}
  // ATable is not owned; its persistence delegate must be its stored table.
  explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable) : FTable(ATable) {}

  // The Ident of the held number (GetIdentExistant).
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // The local number of the Ident read (GetNumeroParIdentExistant).
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // The name of the table's stored form.
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // The name, then this process's table of that name (EListError when unknown).
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // "NomTable" with the name.
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // Read from another process: in place of the serialiser of a 32-bit
  // integer parameter.
  bool LierALaPlaceDe(const TInfoParametreServiceInvocable& ALocal,
                      const TypeListeInfoParametresServiceInvocable& AParametres) override;

  TXiClientServeur_* Table() const { return FTable; }

 private:
  TXiClientServeur_* FTable = nullptr;
};

// Holds the number and the genre value of one call.
class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
 public:
  using TConteneurParametreCardinal::TConteneurParametreCardinal;
  TConteneurParametre* FConteneurGenreArticle = nullptr;  // made by the genre's serialiser
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
 public:
  TS_CLASSE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
  explicit TSerialisateurNumeroEtGenreArticle(bool = true) {}
  // AChemin: the descriptions from the genre value up to the argument that
  // holds it (a copy naming the method's own descriptions); ATables: the
  // table of each genre value (nil for a genre without table), not owned.
  TSerialisateurNumeroEtGenreArticle(const TypeListeInfoParametresServiceInvocable& AChemin,
                                     std::vector<TXiClientServeur_*> ATables);

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  // The genre's holder goes with the number's.
  void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
  bool ViderConteneur(TConteneurParametre*, bool) override { return false; }
  // Copies the genre value of the call, found by following the path from
  // its argument, into the genre's holder (calling side).
  void LireAutresParametresSurPile(const TCadreAppel& ACadre,
                                   TConteneurParametre* AConteneur) override;
  // The genre byte, then the Ident of the number when the genre has a table,
  // else the number as it stands.
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // The genre byte and the value; a genre past the tables raises the read
  // error, holding nothing.
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // The path (TFSJustePourTailleMemoire), the number of tables, then the
  // name of each one's stored form (empty for none).
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // "InfoParametreGenre" (the path's names from the argument down, joined by
  // "."), and "Tables": one "Table" per genre with its name or "NIL".
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // Read from another process: in place of the serialiser of a 32-bit
  // integer parameter, when its path names among AParametres a genre value
  // described alike, held in one byte (an integer or an enumeration other
  // than Boolean); the path then names those descriptions.
  bool LierALaPlaceDe(const TInfoParametreServiceInvocable& ALocal,
                      const TypeListeInfoParametresServiceInvocable& AParametres) override;

  const std::vector<TXiClientServeur_*>& Tables() const { return FTables; }
  // The path, from the genre value up to the argument that holds it.
  const TypeListeInfoParametresServiceInvocable& CheminGenre() const { return FCheminGenre; }

 private:
  TXiClientServeur_* TableDuGenre(uint32_t AGenre) const {
    return AGenre < FTables.size() ? FTables[AGenre] : nullptr;
  }
  TInfoParametreServiceInvocable* FInfoParametreGenre = nullptr;
  TypeListeInfoParametresServiceInvocable FCheminGenre;
  std::vector<TXiClientServeur_*> FTables;
};

// Declarations, made by a service on the description of its interface while
// it declares its proxies. An unknown method or parameter raises EListError.
void DeclarerSerialisateurNumeroArticle(IInfoServiceInvocable* AInfo, const UString& AMethode,
                                        const UString& AParametre, TXiClientServeur_* ATable);
// ATables: the tables of genre values 0 .. AGenreMax (nil for none). The
// names may be dotted ("AParam.Champ") to reach into a record argument.
void DeclarerSerialisateurNumeroEtGenreArticle(IInfoServiceInvocable* AInfo,
                                               const UString& AMethode,
                                               const UString& AParametreNumero, int32_t AGenreMax,
                                               std::span<TXiClientServeur_* const> ATables,
                                               const UString& AParametreGenre);

// The method of that name of the description (EListError when none).
TInfoMethodeServiceInvocable& MethodeDeclaree(IInfoServiceInvocable* AInfo,
                                              const UString& AMethode);
// The name of the stored form of a table (its persistence delegate);
// EInvalidOperation when it has none.
UString NomTableStockee(TXiClientServeur_* ATable);

}  // namespace tessaron
