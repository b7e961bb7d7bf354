// The correspondence tables an import shows its user before applying them:
// in-memory tables of the object database, never stored, one row mapping a
// staging record (NumeroSource) to a base record (NumeroDest) under a mode.
// The national import builds the class table (one row per staging division
// of its establishment) and hands it to the caller's IAffScoCorrespondance,
// which edits the rows' modes and destinations; the import then applies
// them. Caller's thread; a table serves one review and is freed after it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "database/Xi.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

class TBaseXiSco;

enum class TypeModeCorrespondance : uint8_t {
  SansCorrespondance,
  AvecCorrespondance,
  AvecCreation
};
TS_DECRIRE_ENUM(TypeModeCorrespondance, SansCorrespondance, AvecCorrespondance, AvecCreation)

enum class TypeColCorrespondance_Import : uint8_t { LibelleSource, LibelleDest };

struct TypeCorrespondance_Import {
  uint32_t Ident = 0;
  int32_t ChampTri = 0;
  uint32_t NumeroSource = 0;
  uint32_t NumeroDest = 0;  // 0: none
  TypeModeCorrespondance Mode = TypeModeCorrespondance::SansCorrespondance;
};
TS_DECRIRE_RECORD(TypeCorrespondance_Import, (Ident, ChampTri, NumeroSource, NumeroDest, Mode))

// A correspondence table: sorted on (NumeroSource, NumeroDest), on
// NumeroDest and on ChampTri, the browse order.
class TXiAffichageCorrespondance_Import : public TXiClientServeur<TypeCorrespondance_Import> {
 public:
  TS_CLASSE(TXiAffichageCorrespondance_Import, TXiClientServeur<TypeCorrespondance_Import>)
  // Compares two ChampTri values (negative, 0, positive); ascending values
  // when none. Set it before filling the table.
  using TComparaisonChampTri = std::function<int(int32_t, int32_t)>;
  TComparaisonChampTri SurComparerChampTri;

  TXiAffichageCorrespondance_Import();

  // A new row; its number.
  uint32_t AjouterLigne(int32_t AChampTri, uint32_t ANumeroSource, uint32_t ANumeroDest,
                        TypeModeCorrespondance AMode);
  // The rows in browse order (ChampTri, ties by row number).
  std::vector<uint32_t> ListerLignes();
  // The rows whose destination is ANumeroDest.
  std::vector<uint32_t> ListerParDestination(uint32_t ANumeroDest);
  // Every row keeps its source and destination and takes AMode.
  void FixerTousLesModes(TypeModeCorrespondance AMode);

  virtual UString LibelleColonneCourt(TypeColCorrespondance_Import AColonne) const;
  virtual UString LibelleColonneLong(TypeColCorrespondance_Import AColonne) const;
  virtual UString LibelleTypeModeCorrespondance(TypeModeCorrespondance AMode) const;
  virtual UString LibelleSource(uint32_t ALigne) const = 0;
  virtual UString LibelleDest(uint32_t ALigne) const = 0;
  UString LibelleMode(uint32_t ALigne) const;

 protected:
  ~TXiAffichageCorrespondance_Import() override = default;

 private:
  static int ComparerChampTri(const void* AContexte, const void* A, const void* B, int ANiveau);
  TIndexComparaison_* FIndexSourceDest;
  TIndexComparaison_* FIndexDest;
  TIndexComparaison_* FIndexTri;
};

// The class table of an establishment: a row maps a staging division to a
// class.
class TXiAffichageCorrespondanceClasse_Import : public TXiAffichageCorrespondance_Import {
 public:
  TS_CLASSE(TXiAffichageCorrespondanceClasse_Import, TXiAffichageCorrespondance_Import)
  // ABase is not owned and outlives the table.
  TXiAffichageCorrespondanceClasse_Import(TBaseXiSco* ABase, uint32_t ANumeroEtablissementBase);

  // One row (division, none, AvecCreation) per staging division of the
  // establishment, not a class part, that no class is linked to, by name.
  void RemplirAvecToutesLesDivisions();
  // The same, restricted to the divisions of ADivisions of the
  // establishment.
  void RemplirAvecDivisions(const TypeEnsembleCardinal& ADivisions);

  // Whether the class may be offered as a destination: never the class
  // table's reserved article; with RestreindreDestinations, only an
  // existing class with no staging division that no row already takes.
  bool DestinationPossible(uint32_t AClasse);
  bool RestreindreDestinations = false;

  // "SIECLE\r\nCla." and "KIV\r\nCorres.", empty for another column.
  UString LibelleColonneCourt(TypeColCorrespondance_Import AColonne) const override;
  UString LibelleColonneLong(TypeColCorrespondance_Import AColonne) const override;
  // The division's name, "Aucune" when it does not exist.
  UString LibelleSource(uint32_t ALigne) const override;
  // By mode: "Ignorer cette classe", the class's name ("Aucune" when it
  // does not exist), "Ajouter cette classe".
  UString LibelleDest(uint32_t ALigne) const override;
  // The texts naming one and several of the rows' records for the user.
  const UString& LibelleElement() const { return FLibelleElement; }
  const UString& LibelleElements() const { return FLibelleElements; }

 protected:
  ~TXiAffichageCorrespondanceClasse_Import() override = default;

 private:
  void Remplir(const TypeEnsembleCardinal* AFiltre);
  TBaseXiSco* FBase;
  uint32_t FNumeroEtablissementBase;
  UString FLibelleElement;
  UString FLibelleElements;
};

}  // namespace tessaron
