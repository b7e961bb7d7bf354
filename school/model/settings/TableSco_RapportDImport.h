// The import reports: a named, dated XML report stored as an external file
// (of the import-reports kind). Index 1 (Libelle, Date) and index 2
// (NumeroFichierExterne) are not unique: two reports may share a name and a
// date. The file is optional; a file that a report uses cannot be deleted.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

struct TypeRapportDImport {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Date;
  uint32_t Createur = 0;
  uint32_t NumeroFichierExterne = 0;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
};
TS_DECRIRE_RECORD(TypeRapportDImport,
                  (Ident, Libelle, Date, Createur, NumeroFichierExterne, ProduitsUtilisateurs))

class TXiRapportDImport_Base : public TXiSco<TypeRapportDImport> {
 public:
  TS_CLASSE(TXiRapportDImport_Base, TXiSco<TypeRapportDImport>)
  // The external files (none: not checked).
  explicit TXiRapportDImport_Base(TXiClientServeur_* AFichiersExternes = nullptr);
  void DeclarerReferencements() override;

  // The name of a report's file: the label made one file name
  // (NomFichierDeLibelle), then ".xml".
  static UString NomFichierRapport(UStringView ANom);

  TIndexComparaison_* IndexLibelleDate() const { return FIndexLibelleDate; }
  TIndexComparaison_* IndexFichierExterne() const { return FIndexFichierExterne; }

 protected:
  ~TXiRapportDImport_Base() override = default;

 private:
  TXiClientServeur_* FFichiersExternes;
  TIndexComparaison_* FIndexLibelleDate;
  TIndexComparaison_* FIndexFichierExterne;
};

class TXiRapportDImport : public TXiRapportDImport_Base {
 public:
  TS_CLASSE(TXiRapportDImport, TXiRapportDImport_Base)
  using TXiRapportDImport_Base::TXiRapportDImport_Base;

 protected:
  ~TXiRapportDImport() override = default;
};

}  // namespace tessaron
