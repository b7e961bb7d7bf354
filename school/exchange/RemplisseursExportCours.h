// The fillers of the exported tables of courses and what happens to them
// (resources, cancellations, substitutes, memos, tags), absences and public
// holidays, class councils and their sessions, and parent-teacher meetings.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/exchange/TablesExportees.h"

namespace tessaron {

void RemplirExportCours(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRelationCours(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportPeriodeNotation(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportSessionConseil(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportConseilDeClasse(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportHoraireSession(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportConvocation(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportJourFerie(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportMotifDAbsence(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportAbsence(IExportTable& ATable, const TContexteExportTables& AContexte);
// The cancellations, then one row -3 per course replaced by substitutes.
void RemplirExportAnnulationCours(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRelationCoursSubstitut(IExportTable& ATable,
                                         const TContexteExportTables& AContexte);
void RemplirExportEtiquetteCours(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRelationCoursEtiquette(IExportTable& ATable,
                                         const TContexteExportTables& AContexte);
void RemplirExportSessionsRencontre(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRencontres(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportMemoCours(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRelationClassePP(IExportTable& ATable, const TContexteExportTables& AContexte);
void RemplirExportRelationProfesseurDiscipline(IExportTable& ATable,
                                               const TContexteExportTables& AContexte);

// The non-export causes of a course: the set's two bytes in memory order, as
// four upper-case hexadecimal digits, each byte high digit first.
UString TexteCausesNonExportation(const TypeInfosComplementairesMalvero& ACauses);

}  // namespace tessaron
