// The tables of the table export, in the order they are written, and what
// their fillers read. The walk (ExporterTables) creates one writer per table,
// hands it to the table's filler, finishes it and collects the flow; a table
// whose filler is missing stops the export with an error naming it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "school/exchange/ExportTable.h"

namespace tessaron {

class TBaseXiSco;
class TAssociationCardinalString;

// Why a course is, or is partly, not exportable to the school-life product.
enum TypeInfoComplementaireMalvero : uint8_t {
  ICM_NonExportableModeRepartition,
  ICM_PartiellementNonExportableModeRepartition,
  ICM_NonExportableRessourcesPereImprecises,
  ICM_NonExportableRessourcesCoursSimpleImprecises,
  ICM_NonPlaceExporteCommeServiceNotation,
  ICM_NonPlaceNonExporte,
  ICM_NonExportableSansEleve,
  ICM_PartiellementNonExportableSansEleve,
  ICM_NonExportableSansProfesseur,
  ICM_PartiellementNonExportableSansProfesseur,
  ICM_PeriodesADetailler,
  ICM_GroupesADetailler,
  ICM_FilsAMontrer,
  ICM_NonExportableCoEnseignement,
};
TS_DECRIRE_ENUM(TypeInfoComplementaireMalvero, ICM_NonExportableModeRepartition,
                ICM_PartiellementNonExportableModeRepartition,
                ICM_NonExportableRessourcesPereImprecises,
                ICM_NonExportableRessourcesCoursSimpleImprecises,
                ICM_NonPlaceExporteCommeServiceNotation, ICM_NonPlaceNonExporte,
                ICM_NonExportableSansEleve, ICM_PartiellementNonExportableSansEleve,
                ICM_NonExportableSansProfesseur, ICM_PartiellementNonExportableSansProfesseur,
                ICM_PeriodesADetailler, ICM_GroupesADetailler, ICM_FilsAMontrer,
                ICM_NonExportableCoEnseignement)
using TypeInfosComplementairesMalvero =
    TEnsemble<TypeInfoComplementaireMalvero, ICM_NonExportableModeRepartition,
              ICM_NonExportableCoEnseignement>;

// Course number -> why it is not (fully) exportable.
using TypeCausesNonExportationCours = std::map<uint32_t, TypeInfosComplementairesMalvero>;

// What every filler may read. Set by the walk before the first table.
struct TContexteExportTables {
  TBaseXiSco* Base = nullptr;
  bool FiltreEtablissement = false;
  uint32_t NumeroEtablissement = 0;
  // Group number -> export name, filled by the group preparation.
  const TAssociationCardinalString* NomsGroupes = nullptr;
  const TypeCausesNonExportationCours* Causes = nullptr;
  // Minutes from midnight of the grid's first time label.
  int32_t DebutJourneeEnMinutes = 0;
  double DateExport = 0;
  // Whether the private tables are written (no partner, or the school-life product).
  bool AvecTablesPrivees = false;
};

using TRemplisseurTableExportee = void (*)(IExportTable& ATable,
                                           const TContexteExportTables& AContexte);

struct TTableExportee {
  // Without the "KIV_" prefix.
  const char* Nom;
  TRemplisseurTableExportee Remplir;  // nullptr: not built yet
  bool Privee;
};

// The 67 tables in their export order.
const std::vector<TTableExportee>& TablesExporteesSco();

}  // namespace tessaron
