// Parameter sets driven by a description. Each set lists its stored
// parameters once (number, name, kind, indexes, whether a change recomputes
// the derived values, notification name, allowed values); from that list
// this base writes and reads the body, replays a recorded change and runs
// every setter through the same steps: checks, compare, snapshot, assign,
// recompute, record, notify. Value keys are built from the names: "A" + name
// for the value, index name + name for each index.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <variant>

#include "database/ParametresBase.h"

namespace tessaron {

enum class TypeGenreParametre : uint8_t {
  Booleen,
  Cardinal,
  Integer,
  Int64,
  Real,
  Duree,
  DateTime,
  String
};

struct TypeIndiceParametre {
  const char16_t* Nom = nullptr;  // argument name, e.g. u"AIndiceJoursOuvres"
  int32_t Nombre = 0;             // valid indexes Premier .. Premier + Nombre - 1
  int32_t Premier = 0;            // first index; storage position = index - Premier
};

struct TypeDescriptionParametre {
  int32_t Numero;
  const char16_t* Nom;
  TypeGenreParametre Genre;
  TypeIndiceParametre Indices[2] = {};  // unused slots have no name
  bool Recalcule = false;
  const char16_t* Notification = nullptr;
  // Allowed values of a Cardinal or Integer (enumerations, day numbers),
  // checked when Min <= Max.
  int64_t Min = 0;
  int64_t Max = -1;

  int32_t NbIndices() const { return Indices[0].Nom ? (Indices[1].Nom ? 2 : 1) : 0; }
  // Number of stored values (product of the index counts).
  int32_t NbValeurs() const;
  UString CleValeur() const;
  UString CleIndice(int32_t AIndice) const;
};

struct TypeDescriptionJeu {
  std::span<const TypeDescriptionParametre> Parametres;
  // The description of number ANumero, or nil.
  const TypeDescriptionParametre* Parametre(int32_t ANumero) const;
};

class TParametresDecrits : public TParametresBase {
 public:
  TS_CLASSE(TParametresDecrits, TParametresBase)
  using TParametresBase::TParametresBase;

  virtual const TypeDescriptionJeu& Description() const = 0;

  // The stored fields in description order; Deserialiser reads and checks
  // the whole body before assigning anything.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Deserialiser, then the derived values.
  void DeserialiserDepuisBase(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // The body followed by the derived values.
  void SerialiserPourRollback(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void DeserialiserPourRollback(IFormatter* AFormatter,
                                TCustomFormatSerialisation* AFormat) override;
  // Reads the indexes and the value by their keys and changes the parameter;
  // an unknown number does nothing.
  void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) override;
  virtual void CalculerValeursDerivees() {}

  // The setter of every parameter. ERangeError for an index or a value out
  // of range, the set unchanged.
  void ModifierParametre(int32_t ANumero, std::initializer_list<int32_t> AIndices,
                         const TypeValeurParametre& AValeur);
  TypeValeurParametre LireParametre(int32_t ANumero, std::initializer_list<int32_t> AIndices) const;

 protected:
  // The field of parameter ANumero at APositions, the storage positions of
  // its checked indexes (index - Premier, from 0).
  virtual TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* APositions) const = 0;
  virtual void EcrireChamp(int32_t ANumero, const int32_t* APositions,
                           const TypeValeurParametre& AValeur) = 0;
  // The derived values in the snapshot; none by default.
  virtual void SerialiserDerivees(IFormatter*, TCustomFormatSerialisation*) {}
  virtual void DeserialiserDerivees(IFormatter*, TCustomFormatSerialisation*) {}

 private:
  const TypeDescriptionParametre& Decrire(int32_t ANumero) const;
};

}  // namespace tessaron
