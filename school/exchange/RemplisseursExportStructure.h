// The fillers of the exported reference and structure tables: subjects,
// places, levels, groups, classes, partitions, rooms, calendars, MEF,
// establishments, the grid's hours and the school-wide constants.
#pragma once

#include "school/exchange/TablesExportees.h"

namespace tessaron {

// The fillers in this header share one signature, so a single function pointer type can hold any
// of them; changing the parameters of one would break that interchangeability. Output goes through
// ATable, which is a mutable reference, while the context is const and cannot be changed through
// this parameter. Both are references, so the caller must have a live table and context before the
// call. The void return carries no row count or status.
void RemplirExportMatiere(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportCivilite(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportPays(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportDepartement(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportVille(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportProfession(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportSituation(IExportTable& ATable, const TContexteExportTables& AContexte);
// A call receives a single table, so the links are filled separately from the two lists they join:
// RemplirExportProfession, RemplirExportSituation and this filler are three distinct calls.
void RemplirExportRelationProfessionSituation(IExportTable& ATable,
                                              const TContexteExportTables& AContexte);
void RemplirExportMotifSortie(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportProvenance(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportStatutEleve(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportLienParente(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportDiscipline(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportSite(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportPonderation(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportAlternance(IExportTable& ATable, const TContexteExportTables& AContexte);
// 52 rows, "A", "B" or "F" by the year's week-A and week-B sets.
void RemplirExportPeriode(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportModalite(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportNiveau(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportLibelleCours(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportGroupe(IExportTable& ATable, const TContexteExportTables& AContexte);
// No parameter names an establishment: that filter travels in the context. ClasseDansFiltreExport,
// declared at the end, reads it from the same context type and expects the article number of the
// class, not its position in a list.
void RemplirExportClasse(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportPartition(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportPartie(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportSalle(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportMEF(IExportTable& ATable, const TContexteExportTables& AContexte);
// The caller passes neither a class nor a MEF, so the only selection it can hand over is what
// AContexte holds.
void RemplirExportRelationClasseMEF(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRelationGroupeComposante(IExportTable& ATable,
                                           const TContexteExportTables& AContexte);
void RemplirExportConstante(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportGenreEtablissement(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportEtab(IExportTable& ATable, const TContexteExportTables& AContexte);
// One row per place of the day.
void RemplirExportLibelleHeure(IExportTable& ATable, const TContexteExportTables& AContexte);
// One row per period of every calendar.
void RemplirExportCalendrier(IExportTable& ATable, const TContexteExportTables& AContexte);

// Whether a class (an article number) passes the establishment filter.
bool ClasseDansFiltreExport(const TContexteExportTables& AContexte, uint32_t AClasse);

}  // namespace tessaron
