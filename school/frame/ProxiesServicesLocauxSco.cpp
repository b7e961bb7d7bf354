/*
 * Turns a registry of service factories into the built services of a school base, in an order
 * fixed by two constant tables. The constructor hands itself to Creer, which asks
 * ServicesEnOrdreSco for the registrations arranged by those tables, runs each factory in turn on
 * the container and the two bases, then writes a journal line on the rows that had none. Names are
 * the only link between tables and registry, so a registration whose name is in neither table
 * raises before any factory runs. The order depends on the tables alone, not on the order of
 * registration.
 */
#include "school/frame/ProxiesServicesLocauxSco.h"

#include <algorithm>
#include <map>
#include <set>

#include "database/ArticlesInitiauxSansService.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "school/base/ServicesInscrits.h"

namespace tessaron {

// Raised by ServicesEnOrdreSco. %s takes the name as it was registered, and one name only: the
// check stops at the first registration it does not know, so several strays show up one run at a
// time.
TS_RESOURCESTRING(RS_ServiceHorsConteneur, u"Service déclaré hors du conteneur de la base : %s");
// %d is the full count of rows without a registration; %s is the list joined by
// JournaliserNonConstruits, at most three names plus the tail below. The count stays exact when
// the names are cut.
TS_RESOURCESTRING(RS_ServicesNonConstruits, u"Services de la base non construits : %d : %s");
// Appended straight after the last name, which is why it starts with a space. %d is what remains
// after the named ones: with 5 missing rows, 3 are named and this adds " et 2 autre(s)".
TS_RESOURCESTRING(RS_ServicesNonConstruitsAutres, u" et %d autre(s)");

namespace {

using enum TypeConstructionServiceSco;

// The creation order. Block 2 is alphabetical but for one row
// (TServiceVoviVevUtilisateur), kept where it stands: never re-sort it.
// clang-format off
constexpr TLigneServiceSco KLignes[] = {
    // Block 1.
    {u"TServiceGestionImportation", 1, 11, Nebrix},
    {u"TServiceParametresGrille", 1, 26, Nebrix},
    {u"TServiceParametresAnnee", 1, 26, Nebrix},
    {u"TServiceParametresPrevisionnel", 1, 26, Nebrix},
    {u"TServiceParametresContact", 1, 26, Nebrix},
    {u"TServiceParametresRessources", 1, 26, Nebrix},
    {u"TServiceParametresLibelle", 1, 26, Nebrix},
    {u"TServiceParametresNotation", 1, 26, Nebrix},
    {u"TServiceParametresConfiguration", 1, 26, Nebrix},
    {u"TServiceParametresTachesAuto", 1, 26, BaseSeule},
    {u"TServiceArchivage", 1, 26, Archivage},
    {u"TServiceSauvegarde", 1, 26, Sauvegarde},
    {u"TServiceParametresBrevet", 1, 26, Nebrix},
    {u"TServiceParametresExportNotanet", 1, 26, Nebrix},
    {u"TServiceParametresPropriete", 1, 26, Nebrix},
    {u"TServiceParametresAbsenceEleve", 1, 26, Nebrix},
    {u"TServiceParametresCalculateur", 1, 26, Nebrix},
    {u"TServiceParametresGEP", 1, 26, Nebrix},
    {u"TServiceParametresStatistiques", 1, 26, Nebrix},
    {u"TServiceParametresIdentite", 1, 26, Nebrix},
    {u"TServiceParametresImpression", 1, 26, Nebrix},
    {u"TServiceParametresImportKiv", 1, 26, Nebrix},
    {u"TServiceParametresRencontres", 1, 26, Nebrix},
    {u"TServiceCoursLocal", 1, 11, Nebrix},
    {u"TServiceMailType", 1, 22, BaseSeule},
    {u"TServiceLettreEnvoyee", 1, 22, BaseSeule},
    {u"TServiceLettreType", 1, 22, BaseSeule},
    {u"TServiceRapportDImport", 1, 26, RapportDImport},
    {u"TServiceSMSEnvoye", 1, 27, BaseSeule},
    {u"TServiceSMSType", 1, 27, BaseSeule},
    {u"TServiceEntete", 1, 22, BaseSeule},
    {u"TServiceSignature", 1, 27, BaseSeule},
    {u"TServiceMailevaCP", 1, 26, BaseSeule},
    {u"TServiceVoviVev", 1, 26, VoviVev},
    // Block 2.
    {u"TServiceAbsenceEleve", 2, 22, Nebrix},
    {u"TServiceAbsenceInternat", 2, 22, Nebrix},
    {u"TServiceAbsenceRepas", 2, 22, Nebrix},
    {u"TServiceAbsenceRessource", 2, 22, Nebrix},
    {u"TServiceActeMedical", 2, 22, Nebrix},
    {u"TServiceActeurDossier", 2, 22, Nebrix},
    {u"TServiceAHE", 2, 19, Nebrix},
    {u"TServiceAlignementMatierePrevisionnel", 2, 19, Nebrix},
    {u"TServiceAlignementPrevisionnel", 2, 19, Nebrix},
    {u"TServiceAlternance", 2, 11, Nebrix},
    {u"TServiceAnneePrecedente", 2, 26, Nebrix},
    {u"TServiceAnnulationCours", 2, 11, Nebrix},
    {u"TServiceAnnulationCoursDirect", 2, 11, Nebrix},
    {u"TServiceAppreciation", 2, 24, Nebrix},
    {u"TServiceAppreciationAnnuelle", 2, 24, Nebrix},
    {u"TServiceAppreciationGenerique", 2, 24, Nebrix},
    {u"TServiceAuthentifiant", 2, 26, Nebrix},
    {u"TServiceAutorisationPersonnel", 2, 26, Nebrix},
    {u"TServiceAutorisationProfesseur", 2, 26, Nebrix},
    {u"TServiceAvisChefDEtablissement", 2, 24, Nebrix},
    {u"TServiceAvisOrientation", 2, 24, Nebrix},
    {u"TServiceBasesProfesseurs", 2, 26, Nebrix},
    {u"TServiceBourse", 2, 22, Nebrix},
    {u"TServiceBulletin", 2, 24, Nebrix},
    {u"TServiceCahierDeTexte", 2, 24, Nebrix},
    {u"TServiceCalendrier", 2, 19, Nebrix},
    {u"TServiceCategorieCahierDeTexte", 2, 24, Nebrix},
    {u"TServiceCivilite", 2, 19, Nebrix},
    {u"TServiceClasse", 2, 19, Nebrix},
    {u"TServiceClasseHistorique", 2, 19, Nebrix},
    {u"TServiceClassePrev", 2, 19, Nebrix},
    {u"TServiceCoefficientGeneral", 2, 24, Nebrix},
    {u"TServiceCommentaireOrientation", 2, 24, Nebrix},
    {u"TServiceCommunication", 2, 22, Nebrix},
    {u"TServiceCompagnieAssurance", 2, 22, Nebrix},
    {u"TServiceCompetence", 2, 24, Nebrix},
    {u"TServiceConseilDeClasse", 2, 24, Nebrix},
    {u"TServiceContenuDeCours", 2, 24, Nebrix},
    {u"TServiceContrainteMatiereClasse", 2, 11, Nebrix},
    {u"TServiceContrat", 2, 22, Nebrix},
    {u"TServiceControleDemiPension", 2, 22, Nebrix},
    {u"TServiceConvocationConseil", 2, 24, Nebrix},
    {u"TServiceConvocationVieScolaire", 2, 22, Nebrix},
    {u"TServiceConvocationVieScolaireEvenement", 2, 22, Nebrix},
    {u"TServiceCoordonnees", 2, 22, Nebrix},
    {u"TServiceCoordonneesMemoire", 2, 22, Nebrix},
    {u"TServiceCopieGroupeUtilisateur", 2, 25, Nebrix},
    {u"TServiceCopieUtilisateur", 2, 25, Nebrix},
    {u"TServiceCorrespondance", 2, 22, Nebrix},
    {u"TServiceCorrespondanceLivretScolaire", 2, 24, Nebrix},
    {u"TServiceCoursConseilDeClasse", 2, 19, Nebrix},
    {u"TServiceCoursGenantSession", 2, 19, Nebrix},
    {u"TServiceCoursHistoriqueDirect", 2, 19, Nebrix},
    {u"TServiceCoursPrevisionnel", 2, 19, Nebrix},
    {u"TServiceDepartement", 2, 19, Nebrix},
    {u"TServiceDepersonnalisation", 2, 26, Nebrix},
    {u"TServiceDevoir", 2, 24, Nebrix},
    {u"TServiceDiscipline", 2, 25, Nebrix},
    {u"TServiceDisciplineGEP", 2, 25, Nebrix},
    {u"TServiceDispense", 2, 22, Nebrix},
    {u"TServiceDisponibilite", 2, 25, Nebrix},
    {u"TServiceDisponibiliteRencontre", 2, 25, Nebrix},
    {u"TServiceDivisionGEP", 2, 19, Nebrix},
    {u"TServiceDocJointEleve", 2, 22, Nebrix},
    {u"TServiceDocJointEtablissement", 2, 22, Nebrix},
    {u"TServiceDocumentJoint", 2, 22, Nebrix},
    {u"TServiceDomaineProfessionnel", 2, 22, Nebrix},
    {u"TServiceDossier", 2, 22, Nebrix},
    {u"TServiceDossierMedical", 2, 22, Nebrix},
    {u"TServiceDossierProgression", 2, 24, Nebrix},
    {u"TServiceECTSEleve", 2, 24, Nebrix},
    {u"TServiceElementDossier", 2, 22, Nebrix},
    {u"TServiceElementPilierDeCompetence", 2, 24, Nebrix},
    {u"TServiceEleve", 2, 22, Nebrix},
    {u"TServiceEleveGEP", 2, 22, Nebrix},
    {u"TServiceEleveGEPDirect", 2, 22, Nebrix},
    {u"TServiceEleveHistorique", 2, 22, Nebrix},
    {u"TServiceEnseignementLivretScolaire", 2, 24, Nebrix},
    {u"TServiceEntreprise", 2, 22, Nebrix},
    {u"TServiceEtablissement", 2, 19, Nebrix},
    {u"TServiceEtablissementBase", 2, 19, Nebrix},
    {u"TServiceEtiquetteCours", 2, 19, Nebrix},
    {u"TServiceEvaluation", 2, 24, Nebrix},
    {u"TServiceEvaluationHistorique", 2, 24, Nebrix},
    {u"TServiceEvaluationLivretScolaire", 2, 24, Nebrix},
    {u"TServiceExamenScolaire", 2, 24, Nebrix},
    {u"TServiceExecutionQCM", 2, 24, Nebrix},
    {u"TServiceFamille", 2, 19, Nebrix},
    {u"TServiceFamilleGenerique", 2, 19, Nebrix},
    {u"TServiceFiliere", 2, 19, Nebrix},
    {u"TServiceFonctionEntreprise", 2, 22, Nebrix},
    {u"TServiceFonctionPersonnel", 2, 25, Nebrix},
    {u"TServiceFonctionProf", 2, 25, Nebrix},
    {u"TServiceGenreEtablissement", 2, 19, Nebrix},
    {u"TServiceGestionChangementAnneeScolaire", 2, 26, Nebrix},
    {u"TServiceGestionConversionBase", 2, 26, Nebrix},
    {u"TServiceGestionDEP", 2, 22, Nebrix},
    {u"TServiceGestionExportDonneesVersENT", 2, 22, Nebrix},
    {u"TServiceGestionFrequences", 2, 19, Nebrix},
    {u"TServiceGestionGAEV", 2, 19, Nebrix},
    {u"TServiceGestionGroupe", 2, 19, Nebrix},
    {u"TServiceGestionParties", 2, 19, Nebrix},
    {u"TServiceGestionRessourcesDeleve", 2, 22, Nebrix},
    {u"TServiceGrade", 2, 25, Nebrix},
    {u"TServiceGroupe", 2, 19, Nebrix},
    {u"TServiceGroupeGEP", 2, 19, Nebrix},
    {u"TServiceHabillageCoursDirect", 2, 19, Nebrix},
    {u"TServiceHistorique", 2, 24, Nebrix},
    {u"TServiceHoraireSession", 2, 19, Nebrix},
    {u"TServiceHorsEquipePedagogiqueRestreinte", 2, 25, Nebrix},
    {u"TServiceIManuel", 2, 24, Nebrix},
    {u"TServiceIManuelSSO", 2, 24, Nebrix},
    {u"TServiceIndisponibiliteConseil", 2, 25, Nebrix},
    {u"TServiceIndisponibiliteParticipantConseil", 2, 25, Nebrix},
    {u"TServiceInfoMedicale", 2, 22, Nebrix},
    {u"TServiceInformationBase", 2, 26, Nebrix},
    {u"TServiceInfosBrevetEleve", 2, 24, Nebrix},
    {u"TServiceInfosDemandeRemplacement", 2, 25, Nebrix},
    {u"TServiceInfosLivretScolaireEleve", 2, 24, Nebrix},
    {u"TServiceInspecteurPedagogique", 2, 25, Nebrix},
    {u"TServiceInternetAliment", 2, 22, Nebrix},
    {u"TServiceInternetCategorie", 2, 22, Nebrix},
    {u"TServiceInternetEnumere", 2, 22, Nebrix},
    {u"TServiceInternetEvenement", 2, 22, Nebrix},
    {u"TServiceInternetInfosDiverses", 2, 22, Nebrix},
    {u"TServiceInternetListeReponse", 2, 22, Nebrix},
    {u"TServiceInternetRelationActualiteDocJointEtablissement", 2, 22, Nebrix},
    {u"TServiceInternetRelationActualitePublic", 2, 22, Nebrix},
    {u"TServiceInternetRelationEvenementDocJointEtablissement", 2, 22, Nebrix},
    {u"TServiceInternetRelationEvenementPublic", 2, 22, Nebrix},
    {u"TServiceInternetRelationRepasAliment", 2, 22, Nebrix},
    {u"TServiceInternetRepas", 2, 22, Nebrix},
    {u"TServiceInternetReponseQuest", 2, 22, Nebrix},
    {u"TServiceIssueInterventionInfirmerie", 2, 22, Nebrix},
    {u"TServiceItemLivretScolaire", 2, 24, Nebrix},
    {u"TServiceJeuCoefficient", 2, 24, Nebrix},
    {u"TServiceJourFerie", 2, 19, Nebrix},
    {u"TServiceLibelleCours", 2, 19, Nebrix},
    {u"TServiceLibelleHoraire", 2, 19, Nebrix},
    {u"TServiceLienParente", 2, 22, Nebrix},
    {u"TServiceLieuDossier", 2, 22, Nebrix},
    {u"TServiceVoviVevUtilisateur", 2, 25, Nebrix},
    {u"TServiceLivretScolaire", 2, 24, Nebrix},
    {u"TServiceLV1", 2, 19, Nebrix},
    {u"TServiceMaitreDeStage", 2, 22, Nebrix},
    {u"TServiceMaquetteReleve", 2, 24, Nebrix},
    {u"TServiceMasqueNote", 2, 24, Nebrix},
    {u"TServiceMatiere", 2, 19, Nebrix},
    {u"TServiceMatiereGEP", 2, 19, Nebrix},
    {u"TServiceMedia", 2, 24, Nebrix},
    {u"TServiceMEF", 2, 19, Nebrix},
    {u"TServiceMEFGEP", 2, 19, Nebrix},
    {u"TServiceMEFStat4GEP", 2, 19, Nebrix},
    {u"TServiceMemoCours", 2, 19, Nebrix},
    {u"TServiceMemoEleve", 2, 22, Nebrix},
    {u"TServiceMention", 2, 24, Nebrix},
    {u"TServiceMetaMatiere", 2, 19, Nebrix},
    {u"TServiceMetier", 2, 22, Nebrix},
    {u"TServiceModalite", 2, 19, Nebrix},
    {u"TServiceModaliteAffectation", 2, 19, Nebrix},
    {u"TServiceModaliteGEP", 2, 19, Nebrix},
    {u"TServiceModaliteService", 2, 19, Nebrix},
    {u"TServiceModeleOrientation", 2, 22, Nebrix},
    {u"TServiceModeleTravailAFaire", 2, 24, Nebrix},
    {u"TServiceModificationRessource", 2, 25, Nebrix},
    {u"TServiceMotifAbsenceEleve", 2, 22, Nebrix},
    {u"TServiceMotifAbsenceRessource", 2, 25, Nebrix},
    {u"TServiceMotifDeSortie", 2, 22, Nebrix},
    {u"TServiceMotifRetard", 2, 22, Nebrix},
    {u"TServiceMutuelle", 2, 22, Nebrix},
    {u"TServiceNature", 2, 19, Nebrix},
    {u"TServiceNaturePunition", 2, 22, Nebrix},
    {u"TServiceNatureSanction", 2, 22, Nebrix},
    {u"TServiceNatureSupport", 2, 19, Nebrix},
    {u"TServiceNiveau", 2, 19, Nebrix},
    {u"TServiceNiveauDAcquisition", 2, 24, Nebrix},
    {u"TServiceNoteDEleve", 2, 24, Nebrix},
    {u"TServiceNoteExamen", 2, 24, Nebrix},
    {u"TServiceObjetDossier", 2, 22, Nebrix},
    {u"TServiceObservation", 2, 22, Nebrix},
    {u"TServiceObservationIndividuEleve", 2, 22, Nebrix},
    {u"TServiceOffreDeStage", 2, 22, Nebrix},
    {u"TServiceOption", 2, 19, Nebrix},
    {u"TServiceOrientation", 2, 22, Nebrix},
    {u"TServiceOrientationEleve", 2, 22, Nebrix},
    {u"TServicePalier", 2, 24, Nebrix},
    {u"TServicePartieDeClasse", 2, 19, Nebrix},
    {u"TServicePartition", 2, 19, Nebrix},
    {u"TServicePassageInfirmerie", 2, 22, Nebrix},
    {u"TServicePays", 2, 19, Nebrix},
    {u"TServicePeriodeCalendrier", 2, 19, Nebrix},
    {u"TServicePeriodeNotation", 2, 24, Nebrix},
    {u"TServicePersonnel", 2, 25, Nebrix},
    {u"TServicePersonnelHistorique", 2, 25, Nebrix},
    {u"TServicePilierDeCompetence", 2, 24, Nebrix},
    {u"TServicePoleDisciplinaire", 2, 25, Nebrix},
    {u"TServicePonderation", 2, 24, Nebrix},
    {u"TServicePrecisionDroit", 2, 25, Nebrix},
    {u"TServicePrefsOptim", 2, 19, Nebrix},
    {u"TServicePreselectionSemaine", 2, 19, Nebrix},
    {u"TServicePrioriteRessourceGroupeDeSalles", 2, 25, Nebrix},
    {u"TServiceProfesseur", 2, 25, Nebrix},
    {u"TServiceProfesseurGEP", 2, 25, Nebrix},
    {u"TServiceProfesseurHistorique", 2, 25, Nebrix},
    {u"TServiceProfesseurPrevisionnel", 2, 25, Nebrix},
    {u"TServiceProfession", 2, 22, Nebrix},
    {u"TServiceProgrammationPunition", 2, 22, Nebrix},
    {u"TServiceProgression", 2, 24, Nebrix},
    {u"TServiceProvenance", 2, 27, Nebrix},
    {u"TServicePublication", 2, 27, Nebrix},
    {u"TServicePublicationSurInternet", 2, 27, Nebrix},
    {u"TServicePunition", 2, 27, Nebrix},
    {u"TServiceQCM", 2, 27, Nebrix},
    {u"TServiceQCMEditeur", 2, 27, Nebrix},
    {u"TServiceRaisonNonCotisationMutuelle", 2, 27, Nebrix},
    {u"TServiceRecreation", 2, 27, Nebrix},
    {u"TServiceRegimeEleve", 2, 27, Nebrix},
    {u"TServiceRegimeSortie", 2, 27, Nebrix},
    {u"TServiceRelationAbsenceRessourceProf", 2, 28, Nebrix},
    {u"TServiceRelationActeMedicalPassageInfirmerie", 2, 28, Nebrix},
    {u"TServiceRelationAlternancePeriodeCalendrierCalendrier", 2, 28, Nebrix},
    {u"TServiceRelationAssouplissementMatiereRessource", 2, 28, Nebrix},
    {u"TServiceRelationBourseEleveGEP", 2, 28, Nebrix},
    {u"TServiceRelationCahierDeTexteElement", 2, 28, Nebrix},
    {u"TServiceRelationClasseMatiere", 2, 28, Nebrix},
    {u"TServiceRelationClasseMEF", 2, 28, Nebrix},
    {u"TServiceRelationClassePilierDeCompetence", 2, 28, Nebrix},
    {u"TServiceRelationClassePP", 2, 28, Nebrix},
    {u"TServiceRelationClassePrevMEF", 2, 28, Nebrix},
    {u"TServiceRelationClasseSessionRencontre", 2, 28, Nebrix},
    {u"TServiceRelationClasseSimulation", 2, 28, Nebrix},
    {u"TServiceRelationConseilCoursMaintenu", 2, 28, Nebrix},
    {u"TServiceRelationCoursEtiquette", 2, 28, Nebrix},
    {u"TServiceRelationCoursServiceGEP", 2, 28, Nebrix},
    {u"TServiceRelationCoursSubstitut", 2, 28, Nebrix},
    {u"TServiceRelationDevoirService", 2, 28, Nebrix},
    {u"TServiceRelationDisciplineStructurePRV", 2, 28, Nebrix},
    {u"TServiceRelationDivisionMEFGEP", 2, 28, Nebrix},
    {u"TServiceRelationDocumentJointTAF", 2, 28, Nebrix},
    {u"TServiceRelationDossierInfoMedical", 2, 28, Nebrix},
    {u"TServiceRelationDossierProgression", 2, 28, Nebrix},
    {u"TServiceRelationDossierProgressionElement", 2, 28, Nebrix},
    {u"TServiceRelationEleveCompetence", 2, 28, Nebrix},
    {u"TServiceRelationEleveElementPilier", 2, 28, Nebrix},
    {u"TServiceRelationEleveGEPResponsableGEP", 2, 28, Nebrix},
    {u"TServiceRelationEleveJeuCoefficient", 2, 28, Nebrix},
    {u"TServiceRelationElevePilierDeCompetence", 2, 28, Nebrix},
    {u"TServiceRelationEleveResponsable", 2, 28, Nebrix},
    {u"TServiceRelationEleveService", 2, 28, Nebrix},
    {u"TServiceRelationEleveSousItem", 2, 28, Nebrix},
    {u"TServiceRelationEntrepriseMetier", 2, 28, Nebrix},
    {u"TServiceRelationEtablissementLV1", 2, 28, Nebrix},
    {u"TServiceRelationEvaluationEleve", 2, 28, Nebrix},
    {u"TServiceRelationEvaluationSousItem", 2, 28, Nebrix},
    {u"TServiceRelationExamenScolaireMetaMatiere", 2, 28, Nebrix},
    {u"TServiceRelationExecutionQCMRepondant", 2, 28, Nebrix},
    {u"TServiceRelationFamille", 2, 28, Nebrix},
    {u"TServiceRelationGroupeComposante", 2, 28, Nebrix},
    {u"TServiceRelationGroupeDivisionGEP", 2, 28, Nebrix},
    {u"TServiceRelationGroupeEleveGEP", 2, 28, Nebrix},
    {u"TServiceRelationInspecteurDiscipline", 2, 28, Nebrix},
    {u"TServiceRelationItemNiveau", 2, 28, Nebrix},
    {u"TServiceRelationItemNiveauPersonnel", 2, 28, Nebrix},
    {u"TServiceRelationItemNiveauProfesseur", 2, 28, Nebrix},
    {u"TServiceRelationMatiereEleve", 2, 28, Nebrix},
    {u"TServiceRelationMatiereEleveGEP", 2, 28, Nebrix},
    {u"TServiceRelationMatiereMatiereGEP", 2, 28, Nebrix},
    {u"TServiceRelationMatiereMEF", 2, 28, Nebrix},
    {u"TServiceRelationMatiereMEFGEP", 2, 28, Nebrix},
    {u"TServiceRelationMetaMatiereEleve", 2, 28, Nebrix},
    {u"TServiceRelationNiveauMetaMatiere", 2, 28, Nebrix},
    {u"TServiceRelationNiveauPeriodeNotation", 2, 28, Nebrix},
    {u"TServiceRelationObservationIndividu", 2, 28, Nebrix},
    {u"TServiceRelationOptionEtablissement", 2, 28, Nebrix},
    {u"TServiceRelationOrientationEtablissement", 2, 28, Nebrix},
    {u"TServiceRelationOrientationNiveau", 2, 28, Nebrix},
    {u"TServiceRelationPalierPilierDeCompetence", 2, 28, Nebrix},
    {u"TServiceRelationPartiesDeClasse", 2, 28, Nebrix},
    {u"TServiceRelationPeriodeNotationClasse", 2, 28, Nebrix},
    {u"TServiceRelationPeriodeNotationEleve", 2, 28, Nebrix},
    {u"TServiceRelationPeriodeNotationService", 2, 28, Nebrix},
    {u"TServiceRelationPersonnelRessource", 2, 28, Nebrix},
    {u"TServiceRelationProfAHE", 2, 28, Nebrix},
    {u"TServiceRelationProfesseurEtablissementVS", 2, 28, Nebrix},
    {u"TServiceRelationProfesseurGEPDisciplineGEP", 2, 28, Nebrix},
    {u"TServiceRelationProfesseurPrevisionnel", 2, 28, Nebrix},
    {u"TServiceRelationProfesseurProfesseurGEP", 2, 28, Nebrix},
    {u"TServiceRelationProfessionSituation", 2, 28, Nebrix},
    {u"TServiceRelationProfMatiere", 2, 28, Nebrix},
    {u"TServiceRelationProfMetaMatiere", 2, 28, Nebrix},
    {u"TServiceRelationProfNiveau", 2, 28, Nebrix},
    {u"TServiceRelationProfPoleDisciplinaire", 2, 28, Nebrix},
    {u"TServiceRelationProfsIncompatibles", 2, 28, Nebrix},
    {u"TServiceRelationProgressionProfesseur", 2, 28, Nebrix},
    {u"TServiceRelationRelationsMatiereMEF", 2, 28, Nebrix},
    {u"TServiceRelationRemplacantMatiere", 2, 28, Nebrix},
    {u"TServiceRelationRencontreMatiere", 2, 28, Nebrix},
    {u"TServiceRelationRencontreResponsable", 2, 28, Nebrix},
    {u"TServiceRelationRessourceEleveSco", 2, 28, Nebrix},
    {u"TServiceRelationSalles", 2, 28, Nebrix},
    {u"TServiceRelationSanctionSanctionsPrecedentes", 2, 28, Nebrix},
    {u"TServiceRelationServicePrevisionnelMatiereMEF", 2, 28, Nebrix},
    {u"TServiceRelationServicesPrevisionnels", 2, 28, Nebrix},
    {u"TServiceRelationSessionDeStageRessource", 2, 28, Nebrix},
    {u"TServiceRelationSessionRencontreProfSalle", 2, 28, Nebrix},
    {u"TServiceRelationSousItemNiveau", 2, 28, Nebrix},
    {u"TServiceRelationSousItemNiveauPersonnel", 2, 28, Nebrix},
    {u"TServiceRelationSousItemNiveauProfesseur", 2, 28, Nebrix},
    {u"TServiceRelationSpecialiteEtablissement", 2, 28, Nebrix},
    {u"TServiceRelationSpecialiteOption", 2, 28, Nebrix},
    {u"TServiceRelationStageMaitreDeStage", 2, 28, Nebrix},
    {u"TServiceRelationStagePeriodeNotation", 2, 28, Nebrix},
    {u"TServiceRelationStageProfesseur", 2, 28, Nebrix},
    {u"TServiceRelationStructureMatiereMEF", 2, 28, Nebrix},
    {u"TServiceRelationStructureServiceClassePrev", 2, 28, Nebrix},
    {u"TServiceRelationSymptomeMedicalPassageInfirmerie", 2, 28, Nebrix},
    {u"TServiceRelationTravailAFaireEleve", 2, 28, Nebrix},
    {u"TServiceRencontreDirect", 2, 27, Nebrix},
    {u"TServiceReportPunition", 2, 27, Nebrix},
    {u"TServiceResponsable", 2, 27, Nebrix},
    {u"TServiceResponsableGEP", 2, 27, Nebrix},
    {u"TServiceRetard", 2, 27, Nebrix},
    {u"TServiceSaisiePrecision", 2, 27, Nebrix},
    {u"TServiceSalle", 2, 27, Nebrix},
    {u"TServiceSanction", 2, 27, Nebrix},
    {u"TServiceSecteurDActivite", 2, 27, Nebrix},
    {u"TServiceSequence", 2, 27, Nebrix},
    {u"TServiceSequenceHoraire", 2, 27, Nebrix},
    {u"TServiceService", 2, 27, Nebrix},
    {u"TServiceServiceGEP", 2, 27, Nebrix},
    {u"TServiceServicePrevisionnel", 2, 27, Nebrix},
    {u"TServiceSessionConseil", 2, 27, Nebrix},
    {u"TServiceSessionDeStage", 2, 27, Nebrix},
    {u"TServiceSessionDeStageHistorique", 2, 27, Nebrix},
    {u"TServiceSessionRencontre", 2, 27, Nebrix},
    {u"TServiceSiegeSocial", 2, 27, Nebrix},
    {u"TServiceSimulation", 2, 27, Nebrix},
    {u"TServiceSite", 2, 27, Nebrix},
    {u"TServiceSituation", 2, 27, Nebrix},
    {u"TServiceSousFamille", 2, 27, Nebrix},
    {u"TServiceSousItem", 2, 27, Nebrix},
    {u"TServiceSousMatiere", 2, 27, Nebrix},
    {u"TServiceSpecialite", 2, 27, Nebrix},
    {u"TServiceStage", 2, 27, Nebrix},
    {u"TServiceStatsPageInternet", 2, 27, Nebrix},
    {u"TServiceStatsUtilisateurInternet", 2, 27, Nebrix},
    {u"TServiceStatut", 2, 27, Nebrix},
    {u"TServiceStatutEleve", 2, 27, Nebrix},
    {u"TServiceStructureAccueil", 2, 27, Nebrix},
    {u"TServiceStructureClassePrev", 2, 27, Nebrix},
    {u"TServiceStructurePRV", 2, 27, Nebrix},
    {u"TServiceSuiviAbsenceRetard", 2, 27, Nebrix},
    {u"TServiceSuiviStage", 2, 27, Nebrix},
    {u"TServiceSujetDeStage", 2, 27, Nebrix},
    {u"TServiceSurMatiere", 2, 27, Nebrix},
    {u"TServiceSymptomeMedical", 2, 27, Nebrix},
    {u"TServiceTrajetSite", 2, 27, Nebrix},
    {u"TServiceTravailAFaire", 2, 27, Nebrix},
    {u"TServiceTypeDeStage", 2, 27, Nebrix},
    {u"TServiceTypeInterventionInfirmerie", 2, 27, Nebrix},
    {u"TServiceVille", 2, 27, Nebrix},
    {u"TServiceViolation", 2, 27, Nebrix},
    {u"TServiceVisaCahierDeTexte", 2, 27, Nebrix},
    {u"TServiceZone", 2, 27, Nebrix},
    // Block 3.
    {u"TServicePlacementCoursDirect", 3, 11, Nebrix},
    {u"TAPICoursNormal", 3, 11, APIZero},
    {u"TAPICoursHistorique", 3, 11, Nebrix},
    {u"TAPIHabillageCours", 3, 11, Nebrix},
    {u"TAPIRencontre", 3, 11, Nebrix},
    {u"TServiceCoursDirect", 3, 11, Nebrix},
    {u"TServiceRessourceCoursDirect", 3, 11, Nebrix},
    {u"TServiceParenteCoursDirect", 3, 11, Nebrix},
    {u"TAPISubstitut", 3, 11, APIZero},
    {u"TServiceSubstitutDirect", 3, 11, Nebrix},
    {u"TServiceCoursComplexe", 3, 11, Nebrix},
};
// clang-format on

static_assert(std::size(KLignes) == 409);

// clang-format off
constexpr TInscriptionAnnexeSco KAnnexes[] = {
    // Local objects of the base, which its readers and patchers reach.
    {u"", u"TOutilsConvertisseurGroupesEleves"},
    {u"", u"TCalculDJBulletinAbsenceEleve"},
    {u"", u"TRequetesNotationPatcheurs"},
    {u"", u"TOutilsImportCompetences"},
    // Further interfaces of a row's service.
    {u"TServiceAbsenceRessource", u"TServiceCorrectionAbsenceRessource"},
    {u"TServiceDevoir", u"TServiceDevoirServeur"},
    {u"TServiceDiscipline", u"TServiceIntegriteDiscipline"},
    {u"TServiceDocJointEleve", u"TServiceDocJointEleveServeur"},
    {u"TServiceDocJointEtablissement", u"TServiceDocJointEtablissementServeur"},
    {u"TServiceDocumentJoint", u"TServiceDocumentJointServeur"},
    {u"TServiceEleve", u"TServicePhotoEleve"},
    {u"TServiceEtablissement", u"TServiceIntegriteEtablissement"},
    {u"TServiceInspecteurPedagogique", u"TServiceIntegriteInspecteurPedagogique"},
    {u"TServiceInternetCategorie", u"TServiceInternetCategorieServeur"},
    {u"TServiceLettreEnvoyee", u"TServiceLettreEnvoyeeLocal"},
    {u"TServiceLettreEnvoyee", u"TServiceLettreEnvoyeeServeur"},
    {u"TServiceLettreType", u"TServiceLettreTypeServeur"},
    {u"TServicePersonnel", u"TServicePhotoPersonnel"},
    {u"TServiceProfesseur", u"TServicePhotoProfesseur"},
    {u"TServiceQCM", u"TServiceQCMServeur"},
    {u"TServiceVille", u"TServiceIntegriteVille"},
};
// clang-format on

constexpr size_t KNonConstruitsNommes = 3;

// One line per base read or made (the lot of its initial articles).
void JournaliserNonConstruits(const std::vector<UString>& ANoms) {
  // When every row has its registration nothing is written, not even a line with a count of 0.
  if (ANoms.empty()) return;
  UString LNoms;
  // Takes the names from the front, so in row order, and stops at KNonConstruitsNommes or at the
  // end of a shorter list. The separator goes before each name but the first: two names give "A,
  // B", with no trailing comma to remove.
  for (size_t i = 0; i < ANoms.size() && i < KNonConstruitsNommes; ++i)
    LNoms += (i ? u", " : u"") + ANoms[i];
  // Strictly greater: with exactly 3 names all are already shown and the tail would announce 0
  // others. From 4 names on the difference is at least 1, so the unsigned subtraction cannot wrap.
  if (ANoms.size() > KNonConstruitsNommes)
    LNoms += Format(RS_ServicesNonConstruitsAutres,
                    {static_cast<int64_t>(ANoms.size() - KNonConstruitsNommes)});
  // Example with a registry that holds 2 of the 409 rows, neither among the first three: the line
  // gives 407, then TServiceGestionImportation, TServiceParametresGrille, TServiceParametresAnnee,
  // then 404 for the others.
  const UString LLigne =
      Format(RS_ServicesNonConstruits, {static_cast<int64_t>(ANoms.size()), LNoms});
  // The finished text is what is handed over, so this has to follow the formatting: the count and
  // the first names are part of it. A false answer ends here without touching the journal.
  if (!NoterUneFoisDansLeLot(LLigne)) return;
  // The journal may be absent: the null test then drops the line and the construction still
  // succeeds, since a missing row is information here and not an error.
  if (auto j = GetAdminJournalEvenement()) j->AjouterEvenement(u"TRACE", 2, LLigne);
}

// Three steps that must keep their order: work out the list, call the factories, report the
// missing rows. An exception from ServicesEnOrdreSco leaves the container as it was; one from a
// factory comes after the earlier services were created, skips the journal line and goes up
// through the constructor.
void Creer(TProxiesServicesLocauxSco* AListe, TBaseXiSco* ABaseXiSco, TNetBase* ANetBase,
           const TRegistreServices& ARegistre) {
  std::vector<UString> LNonConstruits;
  // The complete list is ready before the first factory runs, so a bad registry is found while
  // there is nothing to undo. The vector holds pointers to the registrations, not copies, so the
  // registry has to stay unchanged until the loop below is over.
  const std::vector<const TServiceInscrit*> LServices =
      ServicesEnOrdreSco(ARegistre, &LNonConstruits);
  // Each factory runs after those of the earlier rows and before those of the later ones, so
  // moving a row changes what its service can find already built. Mind the arguments: the stored
  // base comes before the school base here, the reverse of this function's own parameters.
  for (const TServiceInscrit* s : LServices) s->Fabrique(AListe, ANetBase, ABaseXiSco);
  // Placed last, so that the line is written only when all the factories have returned.
  JournaliserNonConstruits(LNonConstruits);
}

}  // namespace

// Array order is creation order: ServicesEnOrdreSco walks the rows from first to last and reads
// their Nom alone, so changing Bloc moves nothing. Adding or removing a row means changing the 409
// of the static_assert too, or the file does not compile. A Nom must match the registered name
// character for character, and must stand only once in the two tables together, as each occurrence
// would put the same factory in the list again.
std::span<const TLigneServiceSco> LignesServicesSco() {
  // The span points to a constant array with static storage, so callers may keep it for the life
  // of the program.
  return KLignes;
}

// The first four entries are the base's local objects; the others name their row in Ligne. That
// Ligne has to be the exact Nom of a row: entries are reached through the row walk, so one tied to
// no row would count as a known name and yet not be created. Entries sharing a Ligne are created
// in the order they stand in, as TServiceLettreEnvoyeeLocal and then TServiceLettreEnvoyeeServeur
// after TServiceLettreEnvoyee.
std::span<const TInscriptionAnnexeSco> InscriptionsAnnexesSco() {
  return KAnnexes;
}

// Works in two passes: the first indexes the registrations by name and checks them against both
// tables, the second walks the tables and picks from the index. Example: a registry with
// TServiceZone, TServiceIntegriteVille, TServiceVille and TOutilsImportCompetences, in whatever
// order, gives TOutilsImportCompetences, TServiceVille, TServiceIntegriteVille, TServiceZone, and
// 407 names in ANonConstruites. With no registration at all the result is empty and all 409 names
// are reported.
std::vector<const TServiceInscrit*> ServicesEnOrdreSco(const TRegistreServices& ARegistre,
                                                       std::vector<UString>* ANonConstruites) {
  // Raises on a name registered twice.
  const std::vector<const TServiceInscrit*> LInscrits = ARegistre.Services();
  // The keys are views of the names, not copies, so they are good only as long as the
  // registrations are. emplace would silently keep the first of two equal names; that does not
  // arise because the call above has already raised on a duplicate.
  std::map<std::u16string_view, const TServiceInscrit*> LParNom;
  for (const TServiceInscrit* s : LInscrits) LParNom.emplace(s->Nom, s);
  // Gathers the names that may be registered, from both tables. Without those of the annexes, a
  // further interface such as TServicePhotoEleve would be refused as a stray.
  std::set<std::u16string_view> LConnus;
  for (const TLigneServiceSco& l : KLignes) LConnus.insert(l.Nom);
  for (const TInscriptionAnnexeSco& a : KAnnexes) LConnus.insert(a.Nom);
  // Goes from the registry to the tables, the opposite way to the walk below, because that walk
  // looks up only names it knows and would pass over a stray without a word. A misspelt
  // registration is thus an error, while a row without one is merely reported. The check precedes
  // any write to the caller's vector: on an exception ANonConstruites keeps its former content.
  for (const TServiceInscrit* s : LInscrits)
    if (!LConnus.contains(s->Nom))
      throw EInvalidOperation(Format(RS_ServiceHorsConteneur, {s->Nom}));

  // Pointers taken from the index, in the order the factories are to be called. As each registered
  // name is now known to stand in one of the tables, the result ends with as many entries as the
  // registry has.
  std::vector<const TServiceInscrit*> r;
  // Appends the registration of that name, if there is one, and tells whether it did. The answer
  // separates a row created from a row to report; a miss changes nothing.
  const auto Ajouter = [&](std::u16string_view ANom) {
    const auto it = LParNom.find(ANom);
    if (it == LParNom.end()) return false;
    r.push_back(it->second);
    return true;
  };
  // Rescans the annex table for each row instead of indexing it, which keeps the entries of one
  // row in table order. The cost is small: 21 entries times 410 calls is 8610 comparisons for a
  // construction. The result of Ajouter is dropped, so a further interface without registration is
  // neither created nor reported.
  const auto AjouterAnnexes = [&](std::u16string_view ALigne) {
    for (const TInscriptionAnnexeSco& a : KAnnexes)
      if (a.Ligne == ALigne) Ajouter(a.Nom);
  };
  // Has to stay ahead of the row loop, as the services may rely on these local objects. No row's
  // Nom matches their Ligne, so the loop does not add them a second time.
  AjouterAnnexes(u"");
  // Empties a vector the caller may have used before, so that it describes this registry only. The
  // pointer may be null for a caller that wants just the order.
  if (ANonConstruites) ANonConstruites->clear();
  for (const TLigneServiceSco& l : KLignes) {
    // Ajouter has to stay the left operand, because it does the adding and && can skip its right
    // side. With the pointer test first, a null ANonConstruites would leave the rows out of the
    // result. emplace_back builds a UString of its own, so the reported names do not depend on the
    // registry.
    if (!Ajouter(l.Nom) && ANonConstruites) ANonConstruites->emplace_back(l.Nom);
    // Called whether or not the row itself was found, so a further interface registered alone is
    // still created, at the place its row would have had. Example of the sequence: TServiceEleve,
    // then TServicePhotoEleve, then the next row, TServiceEleveGEP.
    AjouterAnnexes(l.Nom);
  }
  return r;
}

// Takes the registry of the process and leaves the work to the constructor below, so both ways in
// follow the same order and checks. Registrations must be in place by then: one added later has no
// effect on this container.
TProxiesServicesLocauxSco::TProxiesServicesLocauxSco(TBaseXiSco* ABaseXiSco, TNetBase* ANetBase)
    : TProxiesServicesLocauxSco(ABaseXiSco, ANetBase, RegistreServices()) {}

// Taking the registry as an argument lets a caller build the container from a chosen set of
// services. This class keeps no reference to ARegistre after the call.
TProxiesServicesLocauxSco::TProxiesServicesLocauxSco(TBaseXiSco* ABaseXiSco, TNetBase* ANetBase,
                                                     const TRegistreServices& ARegistre) {
  // Called from the body, when the TListeProxiesServicesInvocables part is already built, so the
  // factories can use the list through this pointer. The object itself is still under
  // construction: if the call throws, its own destructor does not run and only the base class part
  // is destroyed.
  Creer(this, ABaseXiSco, ANetBase, ARegistre);
}

}  // namespace tessaron
