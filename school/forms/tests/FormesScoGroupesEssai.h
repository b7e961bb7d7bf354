// The groups of stored tables that the tests declare together, each in its
// order: a group gathers units of several subject folders, and its tables
// are written and read in this order.
#pragma once

#include "school/forms/core/FormeStockee.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/people/FormesScoAutorisationsProfesseurs.h"
#include "school/forms/people/FormesScoFonctionsGrades.h"
#include "school/forms/people/FormesScoProfesseurs.h"
#include "school/forms/settings/FormesScoInformationBase.h"
#include "school/forms/structure/FormesScoClassesDisciplines.h"
#include "school/forms/structure/FormesScoEtablissementsPartitions.h"
#include "school/forms/structure/FormesScoNiveauxModalites.h"
#include "school/forms/timetable/FormesScoAbsencesRessources.h"
#include "school/forms/timetable/FormesScoCours.h"
#include "school/forms/timetable/FormesScoEtiquettesRemplacements.h"

namespace tessaron {

// Classes, forecast classes, constraints, contracts, correspondences,
// disciplines, courses, forecast courses and availabilities. The targets of
// a table's references come before it: a file holds the tables in this
// order.
inline void AjouterDeclarationsClassesCours(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationContraintesClasse(), &DeclarationContraintesProfesseur(), &DeclarationContrat(),
        &DeclarationCorrespondance(), &DeclarationDisciplineGEP(), &DeclarationDiscipline(),
        &DeclarationDivisionGEP(), &DeclarationClassePrev(), &DeclarationClasse(),
        &DeclarationContrainteMatiereClasse(), &DeclarationCours(), &DeclarationCoursPrevisionnel(),
        &DeclarationDisponibilite()})
    AListe.push_back(d);
}

// Establishments, replacement requests, course tags, streams, teachers'
// functions, kinds of establishment, grades, groups, the base's
// information, inspectors, class parts, partitions, calendar periods, poles
// and weightings.
inline void AjouterDeclarationsEtablissementsGroupes(TListeDeclarationsTables& l) {
  for (auto* d :
       {&DeclarationInfosDemandeRemplacement(), &DeclarationEtablissement(),
        &DeclarationEtablissementBase(), &DeclarationEtiquetteCours(), &DeclarationFiliere(),
        &DeclarationFonctionProf(), &DeclarationGenreEtablissement(), &DeclarationGrade(),
        &DeclarationGroupe(), &DeclarationGroupeGEP(),
        &DeclarationHorsEquipePedagogiqueRestreinte(), &DeclarationInformationBase(),
        &DeclarationInspecteurPedagogique(), &DeclarationPartieDeClasse(), &DeclarationPartition(),
        &DeclarationPeriodeCalendrier(), &DeclarationPoleDisciplinaire(),
        &DeclarationPonderation()})
    l.push_back(d);
}

// Resource absences, AHE, alignments, alternations, cancellations, teacher
// rights profiles and calendars; meta-subjects, modalities, resource
// modifications and absence motives, post natures and levels; the obsolete
// grid sequences last: their reading fills the sequence times.
inline void AjouterDeclarationsNiveauxAlternances(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationAbsenceRessource(), &DeclarationAHE(),
        &DeclarationAlignementMatierePrevisionnel(), &DeclarationAlignementPrevisionnel(),
        &DeclarationAlternance(), &DeclarationAnnulationCours(),
        &DeclarationAutorisationProfesseur(), &DeclarationCalendrier()})
    AListe.push_back(d);
  for (const TDeclarationTableStockee* d :
       {&DeclarationMetaMatiere(), &DeclarationModalite(), &DeclarationModaliteAffectation(),
        &DeclarationModaliteGEP(), &DeclarationModaliteService(),
        &DeclarationModificationRessource(), &DeclarationMotifAbsenceRessource(),
        &DeclarationNatureSupport(), &DeclarationNiveau()})
    AListe.push_back(d);
  AListe.push_back(&DeclarationSequenceGrille());
}

}  // namespace tessaron
