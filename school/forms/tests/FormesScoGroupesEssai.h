// The groups of stored tables that the tests declare together, each in its
// order: a group gathers units of several subject folders, and its tables
// are written and read in this order.
#pragma once

#include "school/forms/core/FormeStockee.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/life/FormesScoAbsencesConvocations.h"
#include "school/forms/life/FormesScoLettresModeles.h"
#include "school/forms/life/FormesScoMotifsPersonnels.h"
#include "school/forms/life/FormesScoRencontresSanctions.h"
#include "school/forms/people/FormesScoAuthentifiantsAutorisations.h"
#include "school/forms/people/FormesScoAutorisationsProfesseurs.h"
#include "school/forms/people/FormesScoCivilitesCoordonnees.h"
#include "school/forms/people/FormesScoFonctionsGrades.h"
#include "school/forms/people/FormesScoPersonnels.h"
#include "school/forms/people/FormesScoProfesseurs.h"
#include "school/forms/people/FormesScoResponsables.h"
#include "school/forms/settings/FormesScoImportsCopies.h"
#include "school/forms/settings/FormesScoInformationBase.h"
#include "school/forms/structure/FormesScoClassesDisciplines.h"
#include "school/forms/structure/FormesScoEtablissementsPartitions.h"
#include "school/forms/structure/FormesScoNiveauxModalites.h"
#include "school/forms/structure/FormesScoVillesZones.h"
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

// Pupil absences, logins, staff rights, civilities, user copies, contacts,
// in alphabetical order of the stored names; the two obsolete tables apart
// (AjouterDeclarationsAbsencesAvant24).
inline void AjouterDeclarationsAbsencesAuthentification(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d : {&DeclarationAbsenceEleve(),
                                            &DeclarationAbsenceInternat(),
                                            &DeclarationAbsenceRepas(),
                                            &DeclarationActeMedical(),
                                            &DeclarationActeurDossier(),
                                            &DeclarationAnneePrecedente(),
                                            &DeclarationAuthentifiant(),
                                            &DeclarationAutorisationPersonnel(),
                                            &DeclarationAvisOrientation(),
                                            &DeclarationBourse(),
                                            &DeclarationCivilite(),
                                            &DeclarationCommentaireOrientation(),
                                            &DeclarationCommunication(),
                                            &DeclarationCompagnieAssurance(),
                                            &DeclarationControleDemiPension(),
                                            &DeclarationConvocationVieScolaire(),
                                            &DeclarationConvocationVieScolaireEvenement(),
                                            &DeclarationCoordonnees(),
                                            &DeclarationCopieGroupeUtilisateur(),
                                            &DeclarationCopieUtilisateur(),
                                            &DeclarationDatesSession(),
                                            &DeclarationDatesStage(),
                                            &DeclarationDemiJourneeFermeeDEP(),
                                            &DeclarationDepartement(),
                                            &DeclarationRapportDImport(),
                                            &DeclarationSourceImportAuto()})
    AListe.push_back(d);
}

// Sent letters, letter and mail templates, kinship links to orientation
// models.
inline void AjouterDeclarationsLettresModeles(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationLettreEnvoyee(), &DeclarationLettreType(), &DeclarationMailType(),
        &DeclarationLienParente(), &DeclarationLieuDossier(), &DeclarationVoviVev(),
        &DeclarationLV1(), &DeclarationMaitreDeStage(), &DeclarationMedia(),
        &DeclarationMemoEleve(), &DeclarationMetier(), &DeclarationModeleOrientation()})
    AListe.push_back(d);
}

// Absence, lateness and exit motives, punishment and sanction kinds, dossier
// subjects to staff.
inline void AjouterDeclarationsMotifsPersonnels(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationMotifAbsenceEleve(), &DeclarationMotifDeSortie(), &DeclarationMotifRetard(),
        &DeclarationMutuelle(), &DeclarationNaturePunition(), &DeclarationNatureSanction(),
        &DeclarationObjetDossier(), &DeclarationObservation(),
        &DeclarationObservationIndividuEleve(), &DeclarationOffreDeStage(), &DeclarationOption(),
        &DeclarationOrientation(), &DeclarationOrientationEleve(), &DeclarationPassageInfirmerie(),
        &DeclarationPays(), &DeclarationPersonnel()})
    AListe.push_back(d);
}

// The remaining school-life relations, meetings, responsibles, lateness,
// sanctions, sessions, signatures and SMS.
inline void AjouterDeclarationsRencontresSanctions(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d : {&DeclarationRelationSanctionSanctionsPrecedentes(),
                                            &DeclarationRelationSessionDeStageRessource(),
                                            &DeclarationRelationSessionRencontreProfSalle(),
                                            &DeclarationRelationSpecialiteEtablissement(),
                                            &DeclarationRelationSpecialiteOption(),
                                            &DeclarationRelationStageMaitreDeStage(),
                                            &DeclarationRelationStagePeriodeNotation(),
                                            &DeclarationRelationStageProfesseur(),
                                            &DeclarationRelationSymptomeMedicalPassageInfirmerie(),
                                            &DeclarationRencontre(),
                                            &DeclarationReportPunition(),
                                            &DeclarationResponsable(),
                                            &DeclarationRetard(),
                                            &DeclarationSanction(),
                                            &DeclarationSecteurDActivite(),
                                            &DeclarationSessionDeStage(),
                                            &DeclarationSessionDeStageHistorique(),
                                            &DeclarationSessionRencontre(),
                                            &DeclarationSiegeSocial(),
                                            &DeclarationSituation(),
                                            &DeclarationSignature(),
                                            &DeclarationSMSEnvoye(),
                                            &DeclarationSMSType()})
    AListe.push_back(d);
}

}  // namespace tessaron
