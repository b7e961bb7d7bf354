// The automatic imports of data files, one row per import with its outcome.
// Index 1 (TypeDonnees, SansErreur, DateDImport descending) is unique: one
// row per date for a kind of data and an outcome, and a walk meets the
// latest import of each kind and outcome first.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

struct TypeSourceImportAuto {
  uint32_t Ident = 0;
  UString TypeDonnees;
  bool SansErreur = false;
  TDateTime DateDImport;
  // Stored only: whoever opens it checks it first.
  UString CheminFichier;
  UString NomFichier;
  TDateTime DateModifFichier;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
  int32_t LignesOK = 0;
  UString CauseErreur;
};
TS_DECRIRE_RECORD(TypeSourceImportAuto,
                  (Ident, TypeDonnees, SansErreur, DateDImport, CheminFichier, NomFichier,
                   DateModifFichier, ProduitsUtilisateurs, LignesOK, CauseErreur))

class TXiSourceImportAuto_Base : public TXiSco<TypeSourceImportAuto> {
 public:
  TS_CLASSE(TXiSourceImportAuto_Base, TXiSco<TypeSourceImportAuto>)
  TXiSourceImportAuto_Base() {
    FIndexTypeResultatDate = CreerIndex(true, {u"TypeDonnees", u"SansErreur", u"!DateDImport"});
  }

  TIndexComparaison_* IndexTypeResultatDate() const { return FIndexTypeResultatDate; }

 protected:
  ~TXiSourceImportAuto_Base() override = default;

 private:
  TIndexComparaison_* FIndexTypeResultatDate;
};

class TXiSourceImportAuto : public TXiSourceImportAuto_Base {
 public:
  TS_CLASSE(TXiSourceImportAuto, TXiSourceImportAuto_Base)
  TXiSourceImportAuto() = default;

  // The latest import of that kind and outcome; 0 when none.
  uint32_t DerniereImport(const UString& ATypeDonnees, bool ASansErreur) {
    TypeSourceImportAuto LCle;
    LCle.TypeDonnees = ATypeDonnees;
    LCle.SansErreur = ASansErreur;
    return IndexTypeResultatDate()->Chercher(&LCle, 2);
  }

 protected:
  ~TXiSourceImportAuto() override = default;
};

}  // namespace tessaron
