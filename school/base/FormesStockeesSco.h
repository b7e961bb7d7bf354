// The declarations of the school base's stored tables, gathered by group.
// Each group lives in its own unit (FormesSco<Groupe>.cpp) and appends its
// declarations; DeclarationsTablesSco gathers them once, in group order.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TDeclarationTableStockee;
using TListeDeclarationsTables = std::vector<const TDeclarationTableStockee*>;

// Classes, courses, constraints, contracts, availabilities.
void AjouterDeclarationsClassesCours(TListeDeclarationsTables& AListe);
// Holidays, labels, subjects, MEF, teachers, rights precisions, publication.
void AjouterDeclarationsMatieresProfesseurs(TListeDeclarationsTables& AListe);
// Meta-subjects, modalities, levels, resource absences, alternations,
// teacher rights profiles, calendars.
void AjouterDeclarationsNiveauxAlternances(TListeDeclarationsTables& AListe);
// Establishments, course tags, streams, functions, groups, base
// information, class parts, periods, weightings.
void AjouterDeclarationsEtablissementsGroupes(TListeDeclarationsTables& AListe);
// Breaks and the timetable association tables.
void AjouterDeclarationsRelations(TListeDeclarationsTables& AListe);
// Pupil memberships, rooms, sites and the forecast relations.
void AjouterDeclarationsRelationsElevesSalles(TListeDeclarationsTables& AListe);
// Pupil absences, logins, staff rights, civilities, user copies, contacts.
void AjouterDeclarationsAbsencesAuthentification(TListeDeclarationsTables& AListe);
// The obsolete tables of older files (read by their older forms only).
void AjouterDeclarationsAbsencesAvant24(TListeDeclarationsTables& AListe);
// Exemptions, dossiers, pupils, letter headers.
void AjouterDeclarationsElevesEntetes(TListeDeclarationsTables& AListe);
// Enterprises, families of records, files beside the base, enterprise and
// staff functions, medical items.
void AjouterDeclarationsEntreprisesInternet(TListeDeclarationsTables& AListe);

// Sent letters, letter and mail templates, kinship links to orientation models.
void AjouterDeclarationsLettresModeles(TListeDeclarationsTables& AListe);
// Absence, lateness and exit motives, punishment and sanction kinds, dossier
// subjects to staff.
void AjouterDeclarationsMotifsPersonnels(TListeDeclarationsTables& AListe);
// Professions, punishments, the web-publication settings tree, regimes and
// the school-life association tables.
void AjouterDeclarationsPunitionsRegimes(TListeDeclarationsTables& AListe);
// The remaining school-life relations, meetings, responsibles, lateness,
// sanctions, sessions, signatures and SMS.
void AjouterDeclarationsRencontresSanctions(TListeDeclarationsTables& AListe);
// Appreciations, report-card layouts, councils, tests, assessments, exam
// series.
void AjouterDeclarationsBulletinsDevoirs(TListeDeclarationsTables& AListe);
// Report-book items to natures, acquisition levels to competence pillars,
// teacher history, progressions.
void AjouterDeclarationsCompetences(TListeDeclarationsTables& AListe);
// Quizzes, the grading and competence association tables, grading
// services, simulations.
void AjouterDeclarationsQCMServices(TListeDeclarationsTables& AListe);

// The rank of the stored table ANom in the order in which a school base
// declares its tables (from 0), or -1 for a name outside it.
int32_t RangTableSco(const UString& ANom);
// Every declared table of the school base (built once), in that order.
const TListeDeclarationsTables& DeclarationsTablesSco();
// The declaration of the stored table ANom (upper case), or none.
const TDeclarationTableStockee* DeclarationTableSco(const UString& ANom);

}  // namespace tessaron
