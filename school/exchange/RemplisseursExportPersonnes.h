// The fillers of the exported tables about people: teachers, inspectors,
// staff, login records, pupils, responsibles and their links, and the small
// lists only pupils use. KIV_AUTHENTIFIANT writes the stored forms of logins
// and passwords, never deciphered; no filler traces a value.
#pragma once

#include <cstdint>

#include "school/exchange/TablesExportees.h"

namespace tessaron {

// The length of KIV_PROFESSEUR's NUMINSEE column, a setting of the system:
// 15 (13 digits and the 2-digit key) unless set.
inline constexpr uint8_t KLongueurNumeroInseeExportDefaut = 15;
uint8_t LongueurNumeroInseeExport();
void SetLongueurNumeroInseeExport(uint8_t ALongueur);

// At least this many IG columns in KIV_ELEVE.
inline constexpr int32_t KNombreMinimalGroupesEleveExport = 20;

void RemplirExportProfesseur(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportInspecteur(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportPersonnel(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportAuthentifiant(IExportTable& ATable, const TContexteExportTables& AContexte);
// A first pass counts the most groups of a pupil at the export date (the IG
// columns), the second writes.
void RemplirExportEleve(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportResponsable(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRelationEleveResponsable(IExportTable& ATable,
                                           const TContexteExportTables& AContexte);
void RemplirExportMatiereEleve(IExportTable& ATable, const TContexteExportTables& AContexte);
// One row per interval of membership of each pupil in each group.
void RemplirExportRelationGroupeEleve(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRelationClasseEleve(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRegime(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRegimeSortie(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportMutuelle(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportCompagnieAssurance(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRaisonNonCotisationMutuelle(IExportTable& ATable,
                                              const TContexteExportTables& AContexte);

}  // namespace tessaron
