// The query objects of the school base, in the base's order (the plain ones,
// then the display ones). X(Nom, Numero, Genre, Arguments...) names the class
// TRequetes<Nom>, its number in its list (from 1), its kind, and what its
// constructor receives in this order: Xi<Nom> a table, Parametres<Nom> a
// parameter set, Requetes<Nom> a query object created before it, GenresAssoc
// the base's genre map, TablesBase the base's list of tables.
//
// Genre Reelle marks a class built with its own header; any other genre
// marks a query object that keeps what it receives and answers nothing yet
// (RequetesMinimales.h), deriving from TRequetes<Genre>. The plain list is
// cut in two so that the queries are created by three units.
#pragma once

// TS_POUR_CHAQUE(M, a, b, ...) gives M(a), M(b), ... separated by commas (up to
// 64 arguments).
#define TS_POUR_CHAQUE(M, ...) __VA_OPT__(TS_POUR_CHAQUE_4(TS_POUR_CHAQUE_SUITE(M, __VA_ARGS__)))
// Writes M(A) for the first argument, then leaves a call for the rest that cannot expand yet. With
// a and b it gives M(a) , TS_POUR_CHAQUE_REPRISE () (M, b); the next rescan turns this into M(b),
// with nothing after it. The comma sits inside __VA_OPT__, so none follows the last item. At least
// one argument is needed, hence the __VA_OPT__ guard in TS_POUR_CHAQUE, which gives nothing for an
// empty list. An argument with a comma outside parentheses, such as a template with two
// parameters, counts as two. M cannot use TS_POUR_CHAQUE itself, because that name does not expand
// inside its own expansion.
#define TS_POUR_CHAQUE_SUITE(M, A, ...) \
  M(A) __VA_OPT__(, TS_POUR_CHAQUE_REPRISE TS_POUR_CHAQUE_VIDE(M, __VA_ARGS__))
// The blank before the parentheses matters: it makes this an object-like macro whose text is "()".
// Without it the macro would take parameters, and the (M, ...) that follows its name in
// TS_POUR_CHAQUE_SUITE would be read as its arguments. Its use is to delay: when the preprocessor
// meets TS_POUR_CHAQUE_REPRISE, the next token is this name and not a parenthesis, so the call is
// not recognised in that pass. The parentheses appear just after, ready for the next one.
#define TS_POUR_CHAQUE_VIDE ()
// Brings back the name TS_POUR_CHAQUE_SUITE from outside its own expansion. A macro that names
// itself in its own text is marked and not expanded again, so direct recursion would stop after
// the first item. Here the name comes out of a later rescan, when the earlier expansion has ended,
// and it then takes the (M, ...) standing behind it as its arguments. The empty parameter list is
// required, since the "()" left by TS_POUR_CHAQUE_VIDE is what triggers this macro.
#define TS_POUR_CHAQUE_REPRISE() TS_POUR_CHAQUE_SUITE
// Sets how many rescans a list gets. Each level applies the one below four times, so one use leads
// to 4 x 4 x 4 = 64 uses of TS_POUR_CHAQUE_1, and each of them can move the list on by one
// argument. The upper levels add some passes of their own, so 64 is the length to rely on rather
// than the exact breaking point. Past the last pass, an unexpanded TS_POUR_CHAQUE_REPRISE () (M,
// ...) stays in the output. The longest argument list in the tables below, that of
// ServiceNotation, has 33 names. A longer limit would take one more level.
#define TS_POUR_CHAQUE_4(...) \
  TS_POUR_CHAQUE_3(TS_POUR_CHAQUE_3(TS_POUR_CHAQUE_3(TS_POUR_CHAQUE_3(__VA_ARGS__))))
// One use leads to 4 x 4 = 16 uses of TS_POUR_CHAQUE_1. Nesting the same name four times is not
// recursion: an argument is expanded in full before it is put into the outer call, so the inner
// uses are finished when the outer one starts. The levels need different names all the same,
// because a macro cannot appear in its own text.
#define TS_POUR_CHAQUE_3(...) \
  TS_POUR_CHAQUE_2(TS_POUR_CHAQUE_2(TS_POUR_CHAQUE_2(TS_POUR_CHAQUE_2(__VA_ARGS__))))
// One use leads to four uses of TS_POUR_CHAQUE_1, so to at least four more items. As
// TS_POUR_CHAQUE_SUITE has already written the first, a list of five is complete within the
// innermost use. The passes that remain find no call left to resume and hand the text on.
#define TS_POUR_CHAQUE_2(...) \
  TS_POUR_CHAQUE_1(TS_POUR_CHAQUE_1(TS_POUR_CHAQUE_1(TS_POUR_CHAQUE_1(__VA_ARGS__))))
// Adds no text: its whole effect is that the preprocessor scans its arguments once more, which is
// when a waiting TS_POUR_CHAQUE_REPRISE () is expanded. It takes variable arguments, like the
// levels above, because the text passing through already holds the commas between the items, and a
// single named parameter could not receive them.
#define TS_POUR_CHAQUE_1(...) __VA_ARGS__

// One entry a line, as written (clang-format would join and realign them).
// clang-format off
#define TS_REQUETES_BASE_SCO_1(X) \
  X(Alternance, 1, Reelle, XiAlternance, XiCalendrier, XiCours, XiPeriodeCalendrier, \
      XiRelationAlternancePeriodeCalendrierCalendrier) \
  X(Appreciation, 2, Reelle, XiAppreciation, XiService, XiAppreciationAnnuelle, XiBulletin, \
      XiRelationPeriodeNotationClasse) \
  X(AuthentifiantEleve, 3, Reelle, XiAuthentifiant, XiEleve, ParametresConfiguration) \
  X(AuthentifiantInspecteur, 4, Reelle, XiAuthentifiant, XiInspecteurPedagogique, \
      ParametresConfiguration) \
  X(AuthentifiantMaitreDeStage, 5, Reelle, XiAuthentifiant, XiMaitreDeStage, ParametresConfiguration) \
  X(AuthentifiantPersonnel, 6, Reelle, XiAuthentifiant, XiPersonnel, ParametresConfiguration) \
  X(AuthentifiantProfesseur, 7, Reelle, XiAuthentifiant, XiProfesseur, ParametresConfiguration) \
  X(AuthentifiantResponsable, 8, Reelle, XiAuthentifiant, XiResponsable, ParametresConfiguration) \
  X(CalculMoyenne, 9, Reelle, ParametresNotation) \
  X(Coefficient, 10, Reelle, XiService, XiPeriodeNotation, XiCoefficientGeneral) \
  X(Contraintes, 11, Reelle, XiProfesseur, XiContraintesProfesseur, XiClasse, XiContraintesClasse, \
      XiPartieDeClasse, XiGroupe, XiSalle) \
  X(Contrat, 12, Reelle, XiClasse, XiContrat, XiDivisionGEP, XiGroupe, XiRelationGroupeComposante) \
  X(ConvocationVieScolaire, 13, Xi, XiConvocationVieScolaire, XiConvocationVieScolaireEvenement) \
  X(Coordonnees, 14, Reelle, XiCoordonnees, XiVille, XiPays, XiDepartement) \
  X(CoursPrevisionnel, 15, Reelle, XiCoursPrevisionnel, XiServicePrevisionnel, XiClassePrev) \
  X(DEP, 16, Reelle, XiDemiJourneeFermeeDEP, ParametresDEP, ParametresAnnee) \
  X(Devoir, 17, Reelle, XiDevoir, XiService, XiRelationDevoirService, XiRelationPeriodeNotationClasse, XiNoteDEleve) \
  X(Domaines, 18, Reelle, XiCalendrier, XiPeriodeCalendrier, XiRelationAlternancePeriodeCalendrierCalendrier, \
      XiJourFerie, ParametresAnnee, ParametresGrille, ParametresConfiguration) \
  X(DossierMedicalEleve, 19, Xi, XiEleve, XiDossierMedical, XiInfoMedicale, XiRelationDossierInfoMedical) \
  X(Eleve, 20, Reelle, ParametresAnnee, XiClasse, XiEleve, XiEtablissementBase, XiGroupe, XiPartieDeClasse, \
      XiPeriodeNotation, XiRelationClassePP, XiRelationEleveJeuCoefficient, XiRelationGroupeComposante, \
      XiRelationNiveauPeriodeNotation, XiRelationPersonnelRessource, XiRelationRessourceEleve, \
      XiInfosLivretScolaireEleve, XiNiveau, XiFiliere, XiRelationBourseEleve, XiHistorique, XiRegimeSortie) \
  X(Actualite, 21, Xi, XiInternetInfosDiverses, XiInternetReponseQuest, XiInternetRelationActualitePublic, \
      RequetesEleve) \
  X(Bulletin, 22, Reelle, XiBulletin, XiPeriodeNotation, XiRelationPeriodeNotationClasse, RequetesEleve) \
  X(Effectif, 23, Reelle, ParametresAnnee, XiGroupe, XiClasse, XiPartieDeClasse, XiSalle, \
      XiRelationGroupeComposante, XiRelationRessourceEleve, XiRelationCoursRessource, RequetesAlternance, \
      RequetesEleve) \
  X(Etablissement, 24, Reelle, XiEtablissement, XiCoordonnees, XiVille, XiPays, XiDepartement, \
      RequetesCoordonnees) \
  X(EtablissementBase, 25, Reelle, XiEtablissement, XiEtablissementBase, XiCoordonnees, RequetesCoordonnees, \
      RequetesEtablissement) \
  X(Groupe, 26, Reelle, ParametresAnnee, ParametresConfiguration, XiClasse, XiGroupe, XiNiveau, \
      XiPartieDeClasse, XiRelationGroupeComposante, XiRelationPersonnelRessource, RequetesEleve) \
  X(GAEV, 27, Reelle, XiCours, XiPartieDeClasse, XiRelationCoursRessource, RequetesGroupe) \
  X(IndisponibiliteParticipantConseil, 28, Reelle, XiIndisponibiliteParticipantConseil) \
  X(Inspecteur, 29, Reelle, XiDiscipline, XiInspecteurPedagogique, XiRelationProfesseurDiscipline, \
      XiRelationInspecteurDiscipline) \
  X(Matiere, 30, Reelle, XiMatiere, XiSousMatiere, XiService, XiCours, XiRelationMatiereEleve, XiHistorique, \
      XiEvaluation, XiEvaluationHistorique, XiClasse, XiRelationClasseMEF, XiRelationMatiereMEF, \
      XiRelationMatiereMatiereGEP, XiRelationDivisionMEFGEP, XiRelationMatiereMEFGEP, XiQCM) \
  X(MemoEleve, 31, Xi, XiMemoEleve, ParametresAbsenceEleve, ParametresAnnee) \
  X(Message, 32, Xi, XiFichierExterne, XiLettreType, XiLettreEnvoyee, XiSMSType) \
  X(Modalite, 33, Reelle, XiModalite, XiModaliteGEP, XiCours) \
  X(Orientation, 34, Xi, XiOrientationEleve, RequetesEleve) \
  X(PartieDeClasse, 35, Reelle, XiPartieDeClasse, XiPartition, XiRelationCoursRessource) \
  X(Partition, 36, Reelle, XiPartieDeClasse, XiPartition, RequetesPartieDeClasse) \
  X(Pays, 37, Xi, XiPays, XiEleve, XiEleveGEP, XiResponsable, XiProfesseur) \
  X(PeriodeCalendrier, 38, Reelle, XiPeriodeCalendrier, XiCalendrier, \
      XiRelationAlternancePeriodeCalendrierCalendrier, ParametresAnnee) \
  X(PeriodeNotation, 39, Reelle, XiPeriodeNotation, XiSessionConseil, XiClasse) \
  X(Personnel, 40, Xi, RequetesGroupe, XiClasse, XiGroupe, XiRelationPersonnelRessource) \
  X(Places, 41, Reelle, XiJourFerie, XiLibelleHoraire, ParametresGrille, ParametresAnnee) \
  X(Classe, 42, Reelle, ParametresAnnee, XiClasse, XiPeriodeNotation, XiRelationNiveauPeriodeNotation, \
      XiRelationPeriodeNotationClasse, RequetesPlaces) \
  X(Cours, 43, Reelle, XiAlternance, XiProfesseur, XiClasse, XiPartieDeClasse, XiSalle, \
      XiRelationAlternancePeriodeCalendrierCalendrier, XiCalendrier, XiPeriodeCalendrier, \
      XiRelationCoursRessource, XiCours, XiMatiere, ParametresGrille, ParametresAnnee, RequetesAlternance, \
      RequetesDomaines, RequetesPlaces) \
  X(JourFerie, 44, Reelle, XiJourFerie, ParametresAnnee, ParametresGrille, RequetesPlaces) \
  X(PrecisionDroit, 45, Reelle, XiPrecisionDroit, XiCopieUtilisateur, XiCopieGroupeUtilisateur, XiProfesseur, \
      XiAutorisationProfesseur, XiCours, XiSalle) \
  X(Previsionnels, 46, Reelle, XiCoursPrevisionnel, XiPonderation, XiServicePrevisionnel, \
      XiProfesseurPrevisionnel, XiRelationProfesseurPrevisionnel, XiAlignementMatierePrevisionnel, XiClassePrev, \
      XiRelationClassePrevMEF, XiRelationServicePrevisionnelMatiereMEF, XiRelationMatiereMEF, XiMEF, \
      XiStructurePRV, XiDiscipline, XiProfesseur, XiMatiere, XiStructureClassePrev, \
      XiRelationStructureServiceClassePrev, XiAlignementPrevisionnel, XiRelationStructureMatiereMEF, \
      XiRelationServicesPrevisionnels, XiRelationProfesseurDiscipline, ParametresGrille) \
  X(Professeur, 47, Reelle, XiProfesseur, XiRelationProfesseurDiscipline, XiRelationProfAHE) \
  X(Profession, 48, Xi, XiProfession, XiResponsable, XiResponsableGEP) \
  X(RegimeEleve, 49, Reelle, XiClasse, XiEleve, XiRegimeEleve, ParametresGrille, RequetesEleve, RequetesPlaces) \
  X(AbsenceRepas, 50, Reelle, XiAbsenceRepas, XiControleDemiPension, XiRegimeEleve, ParametresGrille, \
      ParametresAnnee, RequetesEleve, RequetesPlaces, RequetesRegimeEleve) \
  X(RelationElevePilierDeCompetence, 51, Xi, XiRelationElevePilierDeCompetence, XiElementPilierDeCompetence, \
      XiRelationEleveElementPilier, XiCompetence, XiSousItem, XiRelationEvaluationSousItem, \
      XiRelationEleveCompetence, XiRelationEleveSousItem, XiRelationPalierPilierDeCompetence)

// Carries on the numbering of the first half, from 52 to 102. A query object named as an argument
// must stand above its user: AbsenceRessource (54) takes Ressource (53), and ElementDossier (100)
// takes AbsenceEleve (99). Entries here also use the first half, as Ressource does with Domaines,
// Groupe, Eleve and Places, while no entry there names one from here; the first half must
// therefore be created before this one. Each line but the last needs its final backslash, and a //
// comment between entries would swallow the lines joined after it.
#define TS_REQUETES_BASE_SCO_2(X) \
  X(RelationMatiereMEF, 52, Reelle, XiRelationMatiereMEF, XiRelationRelationsMatiereMEF, XiMEF, XiStructurePRV) \
  X(Ressource, 53, Reelle, XiProfesseur, XiGroupe, XiClasse, XiPartieDeClasse, XiSalle, \
      XiRelationGroupeComposante, XiRelationPartiesDeClasse, XiRelationSalles, XiRelationRessourceEleve, \
      GenresAssoc, RequetesDomaines, RequetesGroupe, RequetesEleve, RequetesPlaces, ParametresAnnee, \
      ParametresGrille) \
  X(AbsenceRessource, 54, Reelle, XiAbsenceRessource, XiMotifAbsenceRessource, ParametresGrille, \
      ParametresAnnee, XiJourFerie, XiRelationAbsenceRessourceProf, RequetesPlaces, RequetesRessource, XiCours, \
      XiRelationCoursRessource, XiPartieDeClasse) \
  X(CacheOccupation, 55, Reelle, ParametresGrille, XiProfesseur, XiClasse, XiPartieDeClasse, XiSalle, XiCours, \
      XiRelationCoursRessource, RequetesDomaines, RequetesRessource) \
  X(CoursDeRessource, 56, Reelle, XiRelationCoursRessource, XiRelationRessourceEleve, \
      XiRelationGroupeComposante, XiRelationCoursSubstitut, XiRelationMatiereMatiereGEP, XiCours, XiMatiere, \
      XiAlternance, XiSalle, XiProfesseur, XiRelationSalles, XiPartieDeClasse, XiPonderation, XiAnnulationCours, \
      XiEtablissementBase, ParametresAnnee, ParametresGrille, RequetesPlaces, RequetesRessource, RequetesCours, \
      RequetesAlternance, RequetesDomaines, RequetesEleve, RequetesGroupe, RequetesModalite, RequetesMatiere, \
      XiCalendrier) \
  X(CacheRessourceOccupation, 57, Reelle, XiProfesseur, XiGroupe, XiClasse, XiPartieDeClasse, XiSalle, XiCours, \
      XiRelationCoursRessource, XiRelationProfAHE, XiPonderation, XiPeriodeCalendrier, RequetesRessource, \
      RequetesAbsenceRessource, RequetesCours, RequetesCoursDeRessource) \
  X(Disponibilite, 58, Reelle, XiProfesseur, XiClasse, XiSalle, XiCours, XiDisponibilite, XiPartieDeClasse, \
      XiRelationSalles, ParametresAnnee, RequetesDomaines, RequetesRessource) \
  X(ModificationRessource, 59, Xi, XiModificationRessource, RequetesEleve, RequetesRessource) \
  X(Niveau, 60, Reelle, XiClasse, XiGroupe, XiMEF, XiNiveau, XiRelationCoursRessource, XiHistorique, \
      XiPartieDeClasse, RequetesGroupe, RequetesCoursDeRessource) \
  X(Rencontres, 61, Reelle, XiRelationEleveResponsable, XiRencontre, XiSessionRencontre, \
      XiRelationRencontreResponsable, XiPeriodeCalendrier, XiRelationClasseSessionRencontre, RequetesEleve, \
      RequetesAbsenceRessource) \
  X(SaisiePrecision, 62, Reelle, XiSaisiePrecision, XiRelationCoursRessource) \
  X(Salle, 63, Reelle, XiSalle, XiRelationSalles) \
  X(Sconet, 64, Reelle, XiResponsable, XiEleve) \
  X(ServiceGEP, 65, Reelle, XiRelationCoursServiceGEP, XiServiceGEP, XiGroupeGEP, XiRelationCoursRessource, \
      XiRelationGroupeDivisionGEP) \
  X(SessionDeStage, 66, Reelle, XiSessionDeStage, XiDatesSession, ParametresAnnee) \
  X(SessionsConseil, 67, Reelle, XiSessionConseil, XiConseilDeClasse, XiCours, XiCoursGenantSession, \
      XiRelationCoursRessource, ParametresGrille, ParametresAnnee, RequetesPlaces, RequetesCoursDeRessource) \
  X(Conseils, 68, Reelle, XiConseilDeClasse, XiSessionConseil, XiHoraireSession, XiCours, XiClasse, \
      XiPartieDeClasse, XiRelationClassePP, XiRelationCoursRessource, XiRelationPeriodeNotationClasse, \
      XiConvocationConseil, XiProfesseur, XiPersonnel, XiCoursGenantSession, ParametresGrille, ParametresAnnee, \
      RequetesSessionsConseil, RequetesCoursDeRessource, RequetesEleve, RequetesEffectif, RequetesRessource) \
  X(Site, 69, Reelle, XiSite, XiSalle) \
  X(SousItem, 70, Reelle, XiPalier, XiPilierDeCompetence, XiSousItem, XiElementPilierDeCompetence, XiCompetence) \
  X(SousItemEleve, 71, Reelle, XiRelationEleveSousItem, XiSousItem, XiCompetence, XiElementPilierDeCompetence) \
  X(StatsUtilisateurInternet, 72, Xi, XiStatsUtilisateurInternet, ParametresAnnee) \
  X(StatutEleve, 73, Xi, XiEleve, XiStatutEleve) \
  X(StructuresGEP, 74, Reelle, XiDivisionGEP, XiRelationGroupeDivisionGEP, XiRelationGroupeEleveGEP, XiEleveGEP, \
      XiProfesseurGEP, XiCivilite, XiClasse, XiPartieDeClasse, XiRelationGroupeComposante, XiMEFGEP, \
      XiRelationDivisionMEFGEP, XiMEFStat4GEP, XiDisciplineGEP, XiRelationProfesseurGEPDisciplineGEP) \
  X(Substituts, 75, Reelle, XiCours, XiRelationCoursSubstitut, XiRelationCoursRessource, XiAnnulationCours, \
      XiRelationConseilCoursMaintenu, RequetesRessource, RequetesCoursDeRessource, RequetesGroupe, \
      RequetesPlaces, ParametresAnnee, RequetesSessionsConseil, RequetesConseils) \
  X(AnnulationsCours, 76, Reelle, XiAnnulationCours, XiCours, XiRelationCoursSubstitut, \
      XiRelationCoursRessource, XiAbsenceRessource, RequetesCoursDeRessource, RequetesPlaces, \
      RequetesAbsenceRessource, ParametresGrille, ParametresAnnee, RequetesSubstituts) \
  X(CalculDisponibilite, 77, Reelle, XiDisponibilite, XiCours, XiRelationCoursRessource, XiSalle, \
      XiRelationSalles, XiPartieDeClasse, ParametresAnnee, ParametresGrille, RequetesSubstituts, \
      RequetesRessource, RequetesCoursDeRessource) \
  X(CoursDEleve, 78, Reelle, ParametresAnnee, ParametresGrille, XiCours, XiPartieDeClasse, \
      XiRelationCoursRessource, XiRelationRessourceEleve, XiSalle, RequetesCours, RequetesCoursDeRessource, \
      RequetesEleve, RequetesPlaces, RequetesSubstituts) \
  X(Dispense, 79, Reelle, XiDispense, XiCours, ParametresAnnee, ParametresGrille, RequetesCoursDEleve, \
      RequetesPlaces, RequetesSubstituts) \
  X(EmploiDuTemps, 80, Reelle, XiCours, XiRelationCoursRessource, XiGroupe, XiPartieDeClasse, XiService, \
      XiMatiere, XiRelationGroupeComposante, ParametresAnnee, RequetesCoursDeRessource, RequetesPlaces, \
      RequetesSubstituts, RequetesCours, RequetesCoursDEleve, RequetesEleve, RequetesDispense, RequetesGAEV, \
      ParametresGrille) \
  X(EtiquetteCours, 81, Reelle, XiEtiquetteCours, XiRelationCoursEtiquette, XiCours, RequetesSubstituts) \
  X(ObservationIndividuEleve, 82, Xi, ParametresAnnee, RequetesPlaces, RequetesCoursDEleve, \
      XiObservationIndividuEleve, XiMatiere) \
  X(PassageInfirmerie, 83, Reelle, XiPassageInfirmerie, XiCours, XiMatiere, XiTypeInterventionInfirmerie, \
      RequetesPlaces, RequetesCoursDEleve, RequetesEleve, RequetesEmploiDuTemps, RequetesCours, ParametresAnnee, \
      ParametresGrille) \
  X(Punition, 84, Reelle, XiPunition, XiProgrammationPunition, XiReportPunition, XiCours, XiNaturePunition, \
      XiMatiere, XiProfesseur, XiLibelleHoraire, ParametresGrille, RequetesCoursDEleve, RequetesPlaces, \
      RequetesSubstituts) \
  X(Retard, 85, Reelle, XiRetard, XiMotifRetard, RequetesPlaces, RequetesCoursDEleve, RequetesEleve, \
      ParametresGrille, ParametresAnnee) \
  X(Sanction, 86, Reelle, XiSanction, ParametresGrille, RequetesPlaces, XiRelationSanctionSanctionsPrecedentes, \
      XiNatureSanction, XiCours, XiMatiere, RequetesCoursDEleve, RequetesSubstituts, RequetesEmploiDuTemps) \
  X(ServiceNotation, 87, Reelle, XiClasse, XiDevoir, XiService, XiPeriodeNotation, XiRelationDevoirService, \
      RequetesEleve, RequetesGroupe, ParametresAnnee, XiMatiere, XiRelationEleveService, \
      XiRelationPeriodeNotationService, XiRelationPeriodeNotationClasse, XiRelationProfMetaMatiere, \
      XiRelationNiveauMetaMatiere, XiRelationNiveauPeriodeNotation, XiRelationMetaMatiereEleve, XiMetaMatiere, \
      ParametresBrevet, XiNoteDEleve, XiSousMatiere, XiEleve, XiNiveau, XiExamenScolaire, RequetesCoefficient, \
      XiCoefficientGeneral, XiGroupe, RequetesCoursDEleve, RequetesCoursDeRessource, XiCours, XiEvaluation, \
      XiRelationEvaluationEleve, XiAppreciation, XiAppreciationAnnuelle) \
  X(Brevet, 88, Xi, XiRelationMetaMatiereEleve, XiService, XiMatiere, ParametresAnnee, RequetesServiceNotation) \
  X(CompetenceEleve, 89, Reelle, ParametresAnnee, XiNiveauDAcquisition, XiPalier, XiPilierDeCompetence, \
      XiRelationPalierPilierDeCompetence, XiElementPilierDeCompetence, XiCompetence, XiSousItem, XiMatiere, \
      XiEleve, RequetesEleve, XiRelationElevePilierDeCompetence, XiRelationEleveElementPilier, \
      XiRelationEleveCompetence, XiRelationEleveSousItem, XiEvaluation, XiRelationEvaluationSousItem, \
      XiRelationEvaluationEleve, XiRelationClassePilierDeCompetence, XiInfosBrevetEleve, XiService, \
      XiEvaluationHistorique, XiRelationGroupeComposante, RequetesServiceNotation, RequetesGroupe) \
  X(EquipePedagogique, 90, Reelle, XiProfesseur, XiClasse, XiCours, XiPartieDeClasse, XiRelationClassePP, \
      XiRelationCoursRessource, XiRelationRessourceEleve, XiService, XiGroupe, XiMatiere, XiAnnulationCours, \
      XiHorsEquipePedagogiqueRestreinte, ParametresAnnee, RequetesCours, RequetesEleve, RequetesRessource, \
      RequetesCoursDeRessource, RequetesNiveau, RequetesServiceNotation, RequetesSubstituts, RequetesGroupe, \
      ParametresGrille) \
  X(Autorisation, 91, Xi, ParametresAnnee, ParametresConfiguration, XiAutorisationPersonnel, \
      XiAutorisationProfesseur, XiPersonnel, XiProfesseur, XiClasse, XiPilierDeCompetence, XiService, \
      XiRelationClassePP, RequetesGroupe, RequetesEquipePedagogique, RequetesServiceNotation) \
  X(Agenda, 92, Xi, ParametresAnnee, XiInternetEvenement, XiInternetRelationEvenementPublic, \
      XiRelationPersonnelRessource, RequetesEleve, RequetesAutorisation, RequetesEquipePedagogique, \
      RequetesConseils) \
  X(CahierDeTexte, 93, Reelle, XiCahierDeTexte, XiContenuDeCours, XiVisaCahierDeTexte, XiCours, \
      XiRelationDossierProgressionElement, XiDossierProgression, XiRelationDossierProgression, RequetesCours, \
      RequetesEmploiDuTemps, ParametresConfiguration) \
  X(Competence, 94, Reelle, XiPalier, XiPilierDeCompetence, XiElementPilierDeCompetence, \
      XiRelationPalierPilierDeCompetence, XiCompetence, XiSousItem, XiClasse, XiNiveau, RequetesEleve, \
      RequetesGroupe, XiRelationClassePilierDeCompetence, XiRelationElevePilierDeCompetence, XiEvaluation, \
      XiRelationEvaluationSousItem, XiEvaluationHistorique, XiRelationEvaluationEleve, XiService, XiMetaMatiere, \
      RequetesAutorisation, XiInfosBrevetEleve, RequetesServiceNotation, RequetesEquipePedagogique, \
      XiRelationPersonnelRessource, XiRelationClassePP) \
  X(ExecutionQCM, 95, Reelle, XiCahierDeTexte, XiDevoir, XiTravailAFaire, XiRelationCahierDeTexteElement, \
      XiExecutionQCM, XiQCM, XiRelationExecutionQCMRepondant, RequetesServiceNotation, RequetesCahierDeTexte, \
      RequetesDevoir) \
  X(LivretScolaire, 96, Reelle, XiEnseignementLivretScolaire, XiCorrespondanceLivretScolaire, XiService, XiClasse, \
      RequetesGroupe, RequetesDevoir, ParametresImpression, RequetesAppreciation, RequetesServiceNotation, \
      RequetesEleve, XiEvaluationLivretScolaire, ParametresAnnee, XiFiliere, XiItemLivretScolaire, XiEleve, \
      ParametresConfiguration, XiPeriodeNotation, XiInfosLivretScolaireEleve, XiMetaMatiere, \
      XiRelationMatiereMatiereGEP, XiNiveau, XiAppreciationAnnuelle) \
  X(Notation, 97, Reelle, ParametresAnnee, XiDevoir, XiNoteDEleve, XiService, XiRelationGroupeComposante, \
      RequetesServiceNotation, RequetesEleve) \
  X(Stage, 98, Reelle, XiStage, XiSessionDeStage, XiRelationStageMaitreDeStage, XiRelationStageProfesseur, \
      XiDatesStage, RequetesEleve, RequetesPlaces, XiRelationSessionDeStageRessource, XiEleve, ParametresAnnee, \
      RequetesAutorisation, RequetesEquipePedagogique, RequetesGroupe, XiRelationStagePeriodeNotation, \
      RequetesBulletin, RequetesClasse, XiOffreDeStage, XiDatesSession, XiSessionDeStageHistorique, \
      XiAnneePrecedente, XiSuiviStage) \
  X(AbsenceEleve, 99, Reelle, XiAbsenceEleve, XiMotifAbsenceEleve, XiCours, XiMatiere, XiProfesseur, XiEleve, \
      ParametresAbsenceEleve, ParametresGrille, ParametresAnnee, RequetesCoursDEleve, RequetesPlaces, \
      RequetesDispense, RequetesStage, RequetesEmploiDuTemps, RequetesCours, RequetesEleve, XiElementDossier, \
      XiDossier) \
  X(ElementDossier, 100, Xi, ParametresAnnee, RequetesAbsenceEleve, RequetesRetard, RequetesDispense, \
      XiElementDossier, XiAbsenceEleve, XiCommunication, XiConvocationVieScolaire, XiDispense, XiPunition, \
      XiRetard, XiSanction, RequetesPlaces) \
  X(SuiviAbsenceRetard, 101, Xi, XiSuiviAbsenceRetard, XiAbsenceEleve, XiAbsenceRepas, XiAbsenceInternat, \
      XiRetard, RequetesEleve) \
  X(SuppressionArticleTulvanex, 102, Xi, ParametresTulvanex, TablesBase)
// clang-format on

// One entry a line, as written (clang-format would join and realign them).
// clang-format off
#define TS_REQUETES_VISU_BASE_SCO(X) \
  X(VisuAbsenceInternat, 1, Visu, XiAbsenceInternat, RequetesPlaces) \
  X(VisuAbsenceRepas, 2, Visu, XiAbsenceRepas, RequetesAbsenceRepas, RequetesPlaces) \
  X(VisuAuthentifiant, 3, Visu) \
  X(VisuAuthentifiantMaitreDeStage, 4, VisuAuthentifiant, RequetesAuthentifiantMaitreDeStage) \
  X(VisuAuthentifiantResponsable, 5, VisuAuthentifiant, RequetesAuthentifiantResponsable) \
  X(VisuCalculMoyenne, 6, Reelle, RequetesCalculMoyenne) \
  X(VisuCivilite, 7, Reelle, XiCivilite) \
  X(VisuContrainteMatiereClasse, 8, Reelle, XiContrainteMatiereClasse, ParametresGrille) \
  X(VisuCoursPrevisionnel, 9, Visu, XiCoursPrevisionnel) \
  X(VisuDepartement, 10, Visu, XiDepartement) \
  X(VisuDomaineProfessionnel, 11, Visu, XiDomaineProfessionnel) \
  X(VisuDossier, 12, Visu, XiDossier, XiObjetDossier) \
  X(VisuDossierMedicalEleve, 13, Visu, XiEleve, XiDossierMedical, XiInfoMedicale, RequetesDossierMedicalEleve) \
  X(VisuEleveHistorique, 14, Reelle, XiEleveHistorique) \
  X(VisuEtablissement, 15, Visu, XiEtablissement, RequetesEtablissement) \
  X(VisuEtablissementBase, 16, Reelle, XiEtablissementBase, XiEtablissement, XiGenreEtablissement, \
      RequetesEtablissement, RequetesEtablissementBase, RequetesVisuEtablissement) \
  X(VisuExecutionQCM, 17, Reelle, XiQCM, XiExecutionQCM) \
  X(VisuFamille, 18, Visu, XiFamille, XiRelationFamille, XiSousFamille) \
  X(VisuGroupe, 19, Reelle, XiGroupe) \
  X(VisuGroupeGEP, 20, Reelle, XiGroupeGEP) \
  X(VisuHoraireSession, 21, Reelle, XiHoraireSession) \
  X(VisuConseilDeClasse, 22, Visu, XiConseilDeClasse, XiCours, XiSessionConseil, XiHoraireSession, XiMatiere, \
      RequetesSessionsConseil, RequetesConseils, RequetesVisuHoraireSession, ParametresGrille) \
  X(VisuJour, 23, Reelle, ParametresGrille) \
  X(VisuLienParente, 24, Visu, XiLienParente) \
  X(VisuLivretScolaire, 25, Visu, RequetesLivretScolaire, XiCorrespondanceLivretScolaire, XiMetaMatiere, \
      XiRelationMatiereMatiereGEP, XiService, XiEvaluationLivretScolaire, XiAvisChefDEtablissement, XiFiliere) \
  X(VisuMEF, 26, Visu, XiMEF, XiNiveau, XiRelationClasseMEF) \
  X(VisuClassePrev, 27, Visu, XiClassePrev, XiNiveau, XiRelationClassePrevMEF, RequetesVisuMEF) \
  X(VisuMetier, 28, Visu, XiMetier) \
  X(VisuNiveau, 29, Visu, XiClasse, RequetesNiveau) \
  X(VisuOption, 30, Visu, XiOption) \
  X(VisuPays, 31, Reelle, XiPays) \
  X(VisuCoordonnees, 32, Reelle, RequetesCoordonnees, RequetesVisuPays, XiVille) \
  X(VisuInspecteurPedagogique, 33, Reelle, XiInspecteurPedagogique, RequetesVisuCivilite, \
      RequetesVisuCoordonnees) \
  X(VisuPersonnel, 34, Reelle, XiAutorisationPersonnel, XiClasse, XiFonctionPersonnel, XiNiveau, XiPersonnel, \
      XiRelationPersonnelRessource, RequetesVisuCivilite, RequetesVisuCoordonnees) \
  X(VisuCommunication, 35, Visu, RequetesMessage, RequetesVisuPersonnel, XiCommunication, XiLettreEnvoyee, \
      XiMedia) \
  X(VisuPersonnelHistorique, 36, Reelle, XiPersonnelHistorique, XiFonctionPersonnel, RequetesVisuCivilite) \
  X(VisuPlaces, 37, Reelle, RequetesPlaces, RequetesVisuJour, ParametresGrille, XiLibelleHoraire) \
  X(VisuProfesseurHistorique, 38, Reelle, XiProfesseurHistorique, RequetesVisuCivilite) \
  X(VisuProfession, 39, Visu, XiProfession, XiResponsable) \
  X(VisuProfils, 40, Visu, XiAutorisationProfesseur) \
  X(VisuProfesseur, 41, Reelle, ParametresGrille, XiProfesseur, XiDiscipline, XiEtablissement, XiGrade, \
      XiLibelleHoraire, XiMatiere, XiModaliteService, XiModaliteAffectation, XiRelationProfesseurDiscipline, \
      XiRelationProfesseurEtablissementVS, XiVille, XiStatut, RequetesAuthentifiantProfesseur, \
      RequetesContraintes, RequetesEquipePedagogique, RequetesVisuCoordonnees, RequetesVisuCivilite, \
      RequetesVisuInspecteurPedagogique, RequetesVisuAuthentifiant, RequetesVisuProfils) \
  X(VisuClasse, 42, Reelle, XiClasse, XiLibelleHoraire, XiMEF, XiNiveau, XiFiliere, XiMaquetteReleve, \
      XiRelationClasseMEF, XiRelationClassePP, XiRelationPeriodeNotationClasse, ParametresGrille, \
      RequetesContraintes, RequetesConseils, RequetesVisuProfesseur) \
  X(VisuAbsenceRessource, 43, Visu, ParametresGrille, XiAbsenceRessource, XiLibelleHoraire, XiPartieDeClasse, \
      RequetesAbsenceRessource, RequetesVisuClasse, RequetesVisuProfesseur) \
  X(VisuEtiquetteCours, 44, Reelle, XiEtiquetteCours, XiCours, XiAnnulationCours, XiAbsenceRessource, \
      XiRelationCoursEtiquette, XiRelationCoursRessource, XiRelationCoursSubstitut, RequetesSubstituts, \
      RequetesAbsenceRessource, RequetesVisuProfesseur) \
  X(VisuPrecisionDroit, 45, Reelle, XiPrecisionDroit, XiCopieUtilisateur, XiCopieGroupeUtilisateur, \
      XiProfesseur, XiAutorisationProfesseur, RequetesVisuProfesseur) \
  X(VisuPublicationSurInternet, 46, Visu, XiPublicationSurInternet) \
  X(VisuPunition, 47, Visu, ParametresGrille, RequetesPunition, RequetesVisuPersonnel, RequetesVisuProfesseur, \
      XiFonctionPersonnel, XiLibelleHoraire, XiLieuDossier, XiNaturePunition, XiProgrammationPunition, \
      XiPunition, XiMatiere, RequetesPlaces) \
  X(VisuQCM, 48, Reelle, XiQCM, XiQCMEditeur, RequetesVisuPersonnel, RequetesVisuProfesseur) \
  X(VisuRegimes, 49, Visu, XiRegimeEleve, XiRegimeSortie, XiEleve) \
  X(VisuRencontre, 50, Visu, XiRencontre, XiSessionRencontre) \
  X(VisuResponsable, 51, Reelle, XiResponsable, RequetesVisuCivilite, RequetesVisuCoordonnees) \
  X(VisuRelationEleveResponsable, 52, Visu, XiRelationEleveResponsable, RequetesVisuResponsable) \
  X(VisuResponsableEntreprise, 53, Reelle, XiEntreprise, XiMaitreDeStage, XiFonctionEntreprise, \
      RequetesVisuCivilite, RequetesVisuCoordonnees) \
  X(VisuRessource, 54, Reelle, XiClasse, XiGroupe, XiNiveau, XiPartieDeClasse, XiPartition, XiSalle, \
      XiRelationSalles, RequetesEleve, RequetesRessource, RequetesVisuProfesseur) \
  X(VisuCahierDeTexte, 55, Reelle, XiProgression, XiDossierProgression) \
  X(VisuCours, 56, Reelle, ParametresAnnee, ParametresGrille, ParametresLibelle, XiAlternance, XiClasse, \
      XiCours, XiGroupe, XiLibelleHoraire, XiMatiere, XiPartieDeClasse, XiPonderation, XiProfesseur, \
      XiRelationCoursRessource, XiRelationGroupeComposante, XiSalle, XiSite, RequetesCours, \
      RequetesCoursDeRessource, RequetesVisuRessource) \
  X(VisuRetard, 57, Visu, ParametresAnnee, ParametresGrille, XiLibelleHoraire, XiRetard, XiMatiere, \
      RequetesRetard) \
  X(VisuSanction, 58, Visu, RequetesVisuPersonnel, XiNatureSanction, XiSanction, XiStructureAccueil, \
      RequetesSanction, RequetesRegimeEleve, RequetesVisuProfesseur) \
  X(VisuServiceNotation, 59, Reelle, ParametresGrille, XiService, XiMatiere, XiSousMatiere, \
      RequetesVisuProfesseur, RequetesVisuClasse, RequetesVisuGroupe) \
  X(VisuCompetence, 60, Visu, ParametresBrevet, XiNiveauDAcquisition, XiPalier, XiPilierDeCompetence, \
      XiRelationPalierPilierDeCompetence, XiElementPilierDeCompetence, XiCompetence, XiSousItem, \
      XiRelationClassePilierDeCompetence, XiRelationElevePilierDeCompetence, XiRelationEleveElementPilier, \
      XiRelationEleveCompetence, XiEleve, XiInfosBrevetEleve, RequetesEleve, RequetesVisuServiceNotation) \
  X(VisuDevoir, 61, Reelle, XiDevoir, RequetesVisuServiceNotation) \
  X(VisuEvaluation, 62, Reelle, XiNiveauDAcquisition, XiEvaluation, XiEvaluationHistorique, \
      XiRelationEvaluationEleve, XiService, XiProfesseur, XiMatiere, RequetesVisuProfesseur, \
      RequetesVisuProfesseurHistorique, RequetesVisuPersonnel, RequetesVisuPersonnelHistorique, \
      RequetesVisuCompetence, RequetesVisuClasse, RequetesVisuGroupe, XiNiveau) \
  X(VisuInfosBrevetEleve, 63, Visu, XiInfosBrevetEleve, XiAvisChefDEtablissement, RequetesVisuServiceNotation) \
  X(VisuSessionConseil, 64, Visu, XiSessionConseil, XiHoraireSession, XiPeriodeNotation, \
      RequetesVisuHoraireSession) \
  X(VisuSiegeSocial, 65, Xi, XiSiegeSocial, RequetesVisuCoordonnees, XiCompagnieAssurance) \
  X(VisuEntreprise, 66, Reelle, XiEntreprise, RequetesVisuCoordonnees, RequetesVisuDomaineProfessionnel, \
      XiRelationEntrepriseMetier, RequetesVisuMetier, XiCompagnieAssurance, RequetesVisuSiegeSocial, \
      RequetesStage) \
  X(VisuMaitreDeStage, 67, Reelle, XiMaitreDeStage, XiFonctionEntreprise, RequetesVisuAuthentifiantMaitreDeStage, \
      RequetesVisuCivilite, RequetesVisuCoordonnees, RequetesVisuEntreprise) \
  X(VisuSituation, 68, Visu, XiSituation) \
  X(VisuStage, 69, Visu, RequetesStage, XiEntreprise, XiFonctionEntreprise, XiMaitreDeStage, XiSessionDeStage, \
      XiStage, XiSuiviStage, XiObjetDossier, XiLieuDossier, XiTypeDeStage, XiRelationStageMaitreDeStage, \
      XiRelationStageProfesseur, RequetesMessage, RequetesSessionDeStage, RequetesVisuProfesseur, \
      ParametresAnnee, RequetesVisuPersonnel, XiSessionDeStageHistorique, XiPeriodeNotation, \
      XiRelationStagePeriodeNotation, XiDatesStage) \
  X(VisuVille, 70, Visu, XiVille, XiDepartement) \
  X(VisuEleve, 71, Reelle, ParametresAnnee, XiEleve, XiCompagnieAssurance, XiMutuelle, \
      XiRaisonNonCotisationMutuelle, XiExamenScolaire, XiGroupe, XiJeuCoefficient, XiMatiere, XiMEF, XiPays, \
      XiProvenance, XiRelationMatiereEleve, XiStatutEleve, XiMotifDeSortie, XiBourse, XiRelationBourseEleve, \
      RequetesCoordonnees, RequetesEleve, RequetesVisuCoordonnees, RequetesVisuEtablissement, \
      RequetesVisuRegimes, RequetesVisuVille, RequetesVisuCivilite, RequetesVisuClasse, XiClasseHistorique, \
      XiFiliere) \
  X(VisuAbsenceEleve, 72, Reelle, XiAbsenceEleve, XiElementDossier, XiLibelleHoraire, XiMatiere, \
      RequetesAbsenceEleve, RequetesPlaces, RequetesVisuEleve, RequetesVisuProfesseur, ParametresAbsenceEleve, \
      ParametresAnnee, ParametresGrille) \
  X(VisuConvocationVieScolaire, 73, Visu, XiConvocationVieScolaire, XiConvocationVieScolaireEvenement, \
      XiLibelleHoraire, XiObjetDossier, XiObservation, XiObservationIndividuEleve, RequetesVisuEleve, \
      RequetesVisuRetard, RequetesVisuPunition, RequetesVisuPersonnel, RequetesVisuAbsenceEleve) \
  X(VisuDispense, 74, Visu, XiDispense, XiMatiere, RequetesDispense, RequetesEleve, RequetesVisuClasse, \
      RequetesVisuEleve) \
  X(VisuElementDossier, 75, Visu, RequetesVisuAbsenceEleve, RequetesVisuCommunication, \
      RequetesVisuConvocationVieScolaire, RequetesVisuPunition, RequetesVisuRetard, RequetesVisuSanction, \
      RequetesVisuDispense, RequetesElementDossier, XiCommunication, XiDispense, XiElementDossier, XiPunition) \
  X(VisuPassageInfirmerie, 76, Visu, XiPassageInfirmerie, XiActeMedical, XiSymptomeMedical, \
      XiRelationActeMedicalPassageInfirmerie, XiRelationSymptomeMedicalPassageInfirmerie, XiMatiere, \
      XiTypeInterventionInfirmerie, XiIssueInterventionInfirmerie, RequetesVisuEleve, RequetesPassageInfirmerie) \
  X(VisuRessourceEx, 77, Xi, XiProfesseur, XiClasse, XiGroupe, XiPartieDeClasse, XiSalle, XiRelationSalles, \
      XiEleve, XiPersonnel, XiResponsable, XiMatiere, RequetesVisuRessource, RequetesVisuEleve, \
      RequetesVisuPersonnel, RequetesVisuResponsable)
// clang-format on

#define TS_REQUETES_BASE_SCO(X) TS_REQUETES_BASE_SCO_1(X) TS_REQUETES_BASE_SCO_2(X)
// Runs X over 179 entries: the 102 plain ones, then the 77 display ones. Display queries take
// plain ones, as VisuCalculMoyenne takes CalculMoyenne, and no plain entry takes a display one, so
// this order suits creation in one pass. Numero starts again at 1 in the display list: Alternance
// and VisuAbsenceInternat both have 1, so a number alone does not identify a query. Entries follow
// each other without a separator, so X must bring its own. VisuAuthentifiant has no arguments
// after its kind, so X must accept an empty tail. Argument positions matter too: Lien<1>() reads
// the person table listed second in the Authentifiant entries.
#define TS_TOUTES_REQUETES_BASE_SCO(X) TS_REQUETES_BASE_SCO(X) TS_REQUETES_VISU_BASE_SCO(X)
