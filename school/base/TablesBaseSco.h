// The tables of the school base, in the base's order (a table's index is its
// position, from 0): X(Nom, arguments...) names the table TXi<Nom>, whose
// constructor receives the arguments in this order, each a parameter set of
// the base or a table created before it. The list is cut in four so that the
// tables are created by four units.
#pragma once

// One table a line, as written (clang-format would join and realign them).
// clang-format off
#define TS_TABLES_BASE_SCO_1(X) \
  X(LibelleHoraire, TParametresGrille) \
  X(SequenceHoraire) \
  X(ActeMedical) \
  X(ActeurDossier) \
  X(AHE) \
  X(Alternance) \
  X(AnneePrecedente) \
  X(Authentifiant) \
  X(AutorisationPersonnel) \
  X(AutorisationProfesseur) \
  X(AvisChefDEtablissement) \
  X(AvisOrientation) \
  X(Bourse) \
  X(Calendrier) \
  X(CategorieCahierDeTexte) \
  X(Civilite) \
  X(CommentaireOrientation) \
  X(CompagnieAssurance) \
  X(ContenuDeCours, TXiCategorieCahierDeTexte) \
  X(ContraintesClasse, TParametresGrille) \
  X(ContraintesProfesseur, TParametresGrille) \
  X(Contrat) \
  X(ControleDemiPension) \
  X(CopieGroupeUtilisateur) \
  X(CopieUtilisateur, TXiCopieGroupeUtilisateur) \
  X(DemiJourneeFermeeDEP) \
  X(Departement) \
  X(DisciplineGEP) \
  X(Discipline, TXiDisciplineGEP) \
  X(DomaineProfessionnel) \
  X(DossierMedical) \
  X(EleveHistorique) \
  X(Entete) \
  X(Bulletin, TXiEntete) \
  X(EtiquetteCours) \
  X(ExamenScolaire) \
  X(Famille) \
  X(FichierExterne) \
  X(DocJointEtablissement) \
  X(Filiere) \
  X(FonctionEntreprise) \
  X(FonctionPersonnel) \
  X(FonctionProf) \
  X(GenreEtablissement) \
  X(Grade) \
  X(InfoMedicale) \
  X(InformationBase) \
  X(InternetAliment) \
  X(InternetCategorie, TXiFichierExterne) \
  X(InternetEnumere) \
  X(InternetListeReponse, TXiInternetEnumere) \
  X(InternetRepas) \
  X(InternetRelationRepasAliment, TXiInternetAliment, TXiInternetRepas) \
  X(IssueInterventionInfirmerie) \
  X(JourFerie) \
  X(LibelleCours) \
  X(LienParente) \
  X(LieuDossier) \
  X(VoviVev) \
  X(LV1) \
  X(MailType) \
  X(MaquetteReleve, TXiEntete) \
  X(Media) \
  X(MEFStat4GEP) \
  X(MEFGEP, TXiMEFStat4GEP) \
  X(Mention) \
  X(Metier) \
  X(ModaliteAffectation) \
  X(ModaliteGEP) \
  X(Modalite, TXiModaliteGEP) \
  X(ModaliteService) \
  X(ModeleOrientation) \
  X(MotifAbsenceRessource) \
  X(MotifDeSortie) \
  X(Mutuelle) \
  X(Nature) \
  X(NatureSupport) \
  X(Niveau) \
  X(ClasseHistorique, TXiNiveau) \
  X(ClassePrev, TXiNiveau) \
  X(MEF, TParametresPrevisionnel, TXiMEFGEP, TXiNiveau) \
  X(NiveauDAcquisition) \
  X(ObjetDossier) \
  X(Observation) \
  X(Option) \
  X(Orientation) \
  X(Palier) \
  X(Pays) \
  X(PeriodeCalendrier) \
  X(PeriodeNotation, TParametresAnnee) \
  X(PersonnelHistorique, TXiCivilite, TXiFonctionPersonnel) \
  X(PilierDeCompetence) \
  X(ElementPilierDeCompetence, TXiPalier, TXiPilierDeCompetence) \
  X(Competence, TXiElementPilierDeCompetence)

// Continues the numbering of the first list, whose 94 tables take indexes 0 to 93: MetaMatiere is
// 94, Matiere 97, and the last table here 187. A table inserted in this list moves each one after
// it, in this list and in the two that follow, up by one, so anything that keeps an index is
// affected; only a table added at the end of the fourth list moves none. The number of arguments
// varies, from none for Signature to twenty for Professeur, so X has to be a variadic macro.
#define TS_TABLES_BASE_SCO_2(X) \
  X(MetaMatiere, TXiPilierDeCompetence) \
  X(EnseignementLivretScolaire, TXiFiliere, TXiMetaMatiere) \
  X(ItemLivretScolaire, TXiEnseignementLivretScolaire) \
  X(Matiere, TParametresPrevisionnel, TXiDiscipline, TXiMetaMatiere) \
  X(AlignementPrevisionnel, TXiMatiere) \
  X(AlignementMatierePrevisionnel, TXiAlignementPrevisionnel, TXiMatiere) \
  X(DetachementCDT, TXiMatiere) \
  X(Ponderation) \
  X(PreselectionSemaine) \
  X(ProfesseurHistorique, TXiCivilite) \
  X(Profession) \
  X(Progression, TXiNiveau, TXiMatiere) \
  X(DossierProgression, TXiProgression) \
  X(RelationDossierProgression, TXiDossierProgression) \
  X(Provenance) \
  X(PublicationSurInternet) \
  X(QCMEditeur) \
  X(RaisonNonCotisationMutuelle) \
  X(RapportDImport, TXiFichierExterne) \
  X(Recreation) \
  X(RegimeEleve) \
  X(RegimeSortie) \
  X(RelationAlternancePeriodeCalendrierCalendrier, TXiAlternance, TXiCalendrier, TXiPeriodeCalendrier) \
  X(RelationClassePrevMEF, TXiClassePrev, TXiMEF) \
  X(RelationDossierInfoMedical, TXiDossierMedical, TXiInfoMedicale) \
  X(RelationExamenScolaireMetaMatiere, TXiExamenScolaire, TXiMetaMatiere) \
  X(RelationItemNiveau, TXiCompetence, TXiMatiere, TXiNiveau) \
  X(RelationMatiereMEF, TParametresPrevisionnel, TXiDiscipline, TXiMatiere, TXiMEF, TXiPonderation) \
  X(RelationRelationsMatiereMEF, TXiRelationMatiereMEF) \
  X(RelationNiveauMetaMatiere, TXiMetaMatiere, TXiNiveau) \
  X(RelationNiveauPeriodeNotation, TXiNiveau, TXiPeriodeNotation) \
  X(RelationOrientationNiveau, TXiNature, TXiNiveau, TXiOrientation) \
  X(RelationPalierPilierDeCompetence, TXiPalier, TXiPilierDeCompetence) \
  X(SecteurDActivite) \
  X(Sequence) \
  X(ServicePrevisionnel, TXiAlignementMatierePrevisionnel, TXiClassePrev, TXiDiscipline, TXiMatiere, TXiPonderation) \
  X(RelationServicesPrevisionnels, TXiServicePrevisionnel) \
  X(CoursPrevisionnel, TXiAlignementPrevisionnel, TXiNiveau, TXiServicePrevisionnel) \
  X(RelationServicePrevisionnelMatiereMEF, TXiRelationMatiereMEF, TXiServicePrevisionnel) \
  X(SessionConseil, TParametresAnnee, TParametresGrille, TXiPeriodeNotation) \
  X(HoraireSession, TXiSessionConseil) \
  X(Signature) \
  X(Site) \
  X(Salle, TXiSite) \
  X(RelationSalles, TXiSalle) \
  X(Situation) \
  X(RelationProfessionSituation, TXiProfession, TXiSituation) \
  X(SourceImportAuto) \
  X(SousFamille, TXiFamille) \
  X(SousItem, TXiCompetence) \
  X(RelationSousItemNiveau, TXiNiveau, TXiSousItem) \
  X(SousMatiere, TXiMatiere) \
  X(Specialite, TXiOrientation, TXiSecteurDActivite) \
  X(RelationSpecialiteOption, TXiOption, TXiSpecialite) \
  X(StatsPageInternet) \
  X(Statut) \
  X(StatutEleve) \
  X(StructureClassePrev, TXiDiscipline) \
  X(RelationStructureServiceClassePrev, TXiServicePrevisionnel, TXiStructureClassePrev) \
  X(StructurePRV, TXiDiscipline, TXiMatiere, TXiNiveau, TXiPonderation) \
  X(RelationDisciplineStructurePRV, TXiDiscipline, TXiStructurePRV) \
  X(RelationStructureMatiereMEF, TXiRelationMatiereMEF, TXiStructurePRV) \
  X(SujetDeStage) \
  X(SurMatiere) \
  X(SymptomeMedical) \
  X(TrajetSite, TXiSite) \
  X(TravailAFaire) \
  X(TypeDeStage) \
  X(SessionDeStage, TXiTypeDeStage) \
  X(DatesSession, TXiSessionDeStage) \
  X(SessionDeStageHistorique, TXiTypeDeStage) \
  X(TypeInterventionInfirmerie) \
  X(Ville, TXiDepartement) \
  X(Coordonnees, TParametresContact, TXiDepartement, TXiPays, TXiVille) \
  X(CoordonneesMemoire, TXiDepartement, TXiPays, TXiVille) \
  X(InspecteurPedagogique, TXiAuthentifiant, TXiCivilite, TXiCoordonnees) \
  X(Personnel, TXiAuthentifiant, TXiAutorisationPersonnel, TXiCivilite, TXiCoordonnees, TXiCopieUtilisateur, TXiFichierExterne, TXiFonctionPersonnel, TXiVoviVev) \
  X(Professeur, TParametresRessources, TXiAuthentifiant, TXiAutorisationProfesseur, TXiCivilite, TXiContraintesProfesseur, TXiCoordonnees, TXiDiscipline, TXiFichierExterne, TXiFonctionProf, TXiGrade, TXiInspecteurPedagogique, TXiVoviVev, TXiMatiere, TXiModaliteAffectation, TXiModaliteService, TXiNatureSupport, TXiSalle, TXiStatut, TXiVille) \
  X(BasesProfesseurs, TXiProfesseur) \
  X(DocumentJoint, TXiFichierExterne, TXiProfesseur) \
  X(EvaluationHistorique, TXiMatiere, TXiNiveau) \
  X(FamilleGenerique, TXiProfesseur) \
  X(AppreciationGenerique, TXiFamilleGenerique, TXiProfesseur) \
  X(IManuel, TXiProfesseur) \
  X(InternetInfosDiverses, TXiInternetCategorie, TXiInternetEnumere) \
  X(InternetRelationActualiteDocJointEtablissement, TXiDocJointEtablissement, TXiInternetInfosDiverses) \
  X(ModeleTravailAFaire, TXiProfesseur) \
  X(PoleDisciplinaire, TXiProfesseur) \
  X(ProfesseurPrevisionnel, TXiAlignementMatierePrevisionnel, TXiDiscipline, TXiProfesseur) \
  X(RelationProfesseurPrevisionnel, TXiProfesseurPrevisionnel) \
  X(QCM, TXiFichierExterne, TXiMatiere, TXiNiveau) \
  X(RelationDocumentJointTAF, TXiContenuDeCours, TXiTravailAFaire, TXiDocumentJoint) \
  X(RelationDossierProgressionElement, TXiContenuDeCours, TXiTravailAFaire, TXiDossierProgression, TXiProfesseur) \
  X(RelationInspecteurDiscipline, TXiDiscipline, TXiInspecteurPedagogique)

// Holds indexes 188 to 281. A table can only name tables above it, which fixes much of the order:
// EtablissementBase comes before DivisionGEP, DivisionGEP before Classe (215) and EleveGEP (217),
// and EleveGEP before Eleve (218). Moving Eleve above EleveGEP would ask for a table that does not
// exist yet. Arguments follow the constructor's parameters and are not always alphabetical:
// CoefficientGeneral takes TXiMatiere and TXiSimulation before TXiJeuCoefficient and TXiClasse.
// Change an entry and its constructor together.
#define TS_TABLES_BASE_SCO_3(X) \
  X(RelationObservationIndividu, TXiObservation) \
  X(RelationProfAHE, TXiAHE, TXiProfesseur) \
  X(RelationProfesseurDiscipline, TXiDiscipline, TXiProfesseur) \
  X(RelationProfMatiere, TXiMatiere, TXiProfesseur) \
  X(RelationProfMetaMatiere, TXiMetaMatiere, TXiNiveau, TXiProfesseur) \
  X(RelationProfNiveau, TXiNiveau, TXiProfesseur) \
  X(RelationProfPoleDisciplinaire, TXiPoleDisciplinaire, TXiProfesseur) \
  X(RelationProfsIncompatibles, TXiProfesseur) \
  X(RelationProgressionProfesseur, TXiProgression, TXiProfesseur) \
  X(RelationRemplacantMatiere, TXiMatiere, TXiProfesseur) \
  X(ReportPunition, TXiLieuDossier, TXiPersonnel, TXiProfesseur) \
  X(Responsable, TXiAuthentifiant, TXiCivilite, TXiCoordonnees, TXiVoviVev, TXiProfession, TXiSituation) \
  X(ResponsableGEP, TXiCivilite, TXiPays, TXiProfession, TXiSituation, TXiVille) \
  X(SiegeSocial, TXiCompagnieAssurance, TXiCoordonnees) \
  X(Entreprise, TXiCompagnieAssurance, TXiCoordonnees, TXiDomaineProfessionnel, TXiSiegeSocial) \
  X(MaitreDeStage, TXiAuthentifiant, TXiCivilite, TXiCoordonnees, TXiEntreprise, TXiFonctionEntreprise) \
  X(OffreDeStage, TXiEntreprise, TXiSujetDeStage, TXiTypeDeStage) \
  X(RelationEntrepriseMetier, TXiEntreprise, TXiMetier) \
  X(Simulation, TXiProfesseur) \
  X(StructureAccueil, TXiCoordonnees) \
  X(Zone) \
  X(Etablissement, TXiCoordonnees, TXiGenreEtablissement, TXiZone) \
  X(EtablissementBase, TXiEntete, TXiEtablissement) \
  X(GroupeGEP, TXiContrat, TXiEtablissementBase) \
  X(MatiereGEP, TXiEtablissementBase) \
  X(ProfesseurGEP, TXiEtablissementBase, TXiFonctionProf, TXiGrade) \
  X(DivisionGEP, TXiContrat, TXiEtablissementBase, TXiProfesseurGEP) \
  X(Classe, TParametresAnnee, TParametresGrille, TParametresNotation, TXiCalendrier, TXiContraintesClasse, TXiDivisionGEP, TXiEtablissementBase, TXiExamenScolaire, TXiFiliere, TXiMaquetteReleve, TXiNiveau) \
  X(ContrainteMatiereClasse, TXiClasse, TXiMatiere) \
  X(EleveGEP, TXiCoordonneesMemoire, TXiDivisionGEP, TXiEtablissement, TXiEtablissementBase, TXiMEFGEP, TXiMotifDeSortie, TXiPays, TXiProvenance, TXiRegimeEleve, TXiRegimeSortie, TXiStatutEleve, TXiVille) \
  X(Eleve, TXiAuthentifiant, TXiCivilite, TXiCompagnieAssurance, TXiCoordonnees, TXiDivisionGEP, TXiDossierMedical, TXiEleveGEP, TXiEtablissement, TXiEtablissementBase, TXiExamenScolaire, TXiFichierExterne, TXiFiliere, TXiVoviVev, TXiMEF, TXiMotifDeSortie, TXiMutuelle, TXiPays, TXiProvenance, TXiRaisonNonCotisationMutuelle, TXiRegimeEleve, TXiRegimeSortie, TXiStatutEleve, TXiVille) \
  X(ConvocationVieScolaire, TXiEleve, TXiObjetDossier) \
  X(Dispense, TXiEleve, TXiMatiere) \
  X(DocJointEleve, TXiEleve, TXiFichierExterne) \
  X(Dossier, TXiActeurDossier, TXiEleve, TXiLieuDossier, TXiObjetDossier, TXiPersonnel, TXiProfesseur) \
  X(EvaluationLivretScolaire, TXiEleve, TXiItemLivretScolaire) \
  X(Historique, TXiEtablissement, TXiMatiere, TXiMetaMatiere, TXiNiveau) \
  X(HorsEquipePedagogiqueRestreinte, TXiClasse, TXiProfesseur) \
  X(IndisponibiliteParticipantConseil, TXiSessionConseil) \
  X(InfosLivretScolaireEleve, TXiAvisChefDEtablissement, TXiEleve, TXiNiveau) \
  X(InternetReponseQuest, TXiEleve, TXiInternetInfosDiverses) \
  X(JeuCoefficient, TXiClasse, TXiPeriodeNotation) \
  X(CoefficientGeneral, TXiMatiere, TXiSimulation, TXiJeuCoefficient, TXiClasse, TXiPeriodeNotation) \
  X(LettreType, TXiEntete, TXiFichierExterne) \
  X(LettreEnvoyee, TXiEntete, TXiFichierExterne, TXiLettreType) \
  X(MemoEleve, TXiEleve) \
  X(NoteExamen, TXiEleve, TXiMetaMatiere, TXiPeriodeNotation) \
  X(OrientationEleve, TXiEleve, TXiEtablissement, TXiOption, TXiOrientation, TXiSpecialite, TXiZone) \
  X(Partition, TXiClasse) \
  X(PartieDeClasse, TXiClasse, TXiDivisionGEP, TXiMatiere, TXiPartition) \
  X(AbsenceRessource, TXiClasse, TXiMotifAbsenceRessource, TXiPartieDeClasse, TXiProfesseur) \
  X(Groupe, TParametresNotation, TXiContrat, TXiGroupeGEP, TXiNiveau) \
  X(Correspondance, TXiClasse, TXiGroupe, TXiMatiere, TXiProfesseur, TXiSalle) \
  X(InternetRelationActualitePublic, TXiInternetInfosDiverses) \
  X(ModificationRessource, TXiClasse, TXiEleve, TXiGroupe, TXiPartieDeClasse, TXiPersonnel, TXiProfesseur, TXiResponsable, TXiSalle) \
  X(PassageInfirmerie, TXiEleve, TXiIssueInterventionInfirmerie, TXiTypeInterventionInfirmerie) \
  X(PrefsOptim, TXiClasse, TXiProfesseur) \
  X(PrioriteRessourceGroupeDeSalles, TXiClasse, TXiGroupe, TXiPartieDeClasse, TXiProfesseur, TXiSalle) \
  X(RelationAbsenceRessourceProf, TXiAbsenceRessource, TXiProfesseur) \
  X(RelationActeMedicalPassageInfirmerie, TXiActeMedical, TXiPassageInfirmerie) \
  X(RelationAssouplissementMatiereRessource, TXiClasse, TXiMatiere) \
  X(RelationBourseEleve, TXiBourse, TXiEleve) \
  X(RelationBourseEleveGEP, TXiBourse, TXiEleveGEP) \
  X(RelationClasseMatiere, TXiClasse, TXiMatiere) \
  X(RelationClasseMEF, TXiClasse, TXiMEF) \
  X(RelationClassePilierDeCompetence, TXiClasse, TXiPalier, TXiPilierDeCompetence) \
  X(RelationClassePP, TXiClasse, TXiProfesseur) \
  X(RelationClasseSimulation, TXiSimulation, TXiClasse) \
  X(RelationDivisionMEFGEP, TXiDivisionGEP, TXiMEFGEP) \
  X(RelationEleveGEPResponsableGEP, TXiEleveGEP, TXiLienParente, TXiResponsableGEP) \
  X(RelationEleveJeuCoefficient, TXiEleve, TXiJeuCoefficient, TXiPeriodeNotation) \
  X(RelationEleveResponsable, TXiEleve, TXiLienParente, TXiResponsable) \
  X(RelationEtablissementLV1, TXiEtablissement, TXiLV1) \
  X(RelationGroupeComposante, TXiClasse, TXiGroupe, TXiPartieDeClasse) \
  X(RelationDetachementCDTRessource, TXiDetachementCDT, TXiMatiere) \
  X(RelationGroupeDivisionGEP, TXiDivisionGEP, TXiGroupeGEP) \
  X(RelationGroupeEleveGEP, TXiEleveGEP, TXiGroupeGEP) \
  X(RelationIManuelProprietaire, TXiIManuel) \
  X(RelationIManuelRessource, TXiIManuel) \
  X(RelationItemNiveauPersonnel, TXiClasse, TXiPersonnel, TXiRelationItemNiveau) \
  X(RelationItemNiveauProfesseur, TXiClasse, TXiProfesseur, TXiRelationItemNiveau) \
  X(RelationMatiereEleve, TXiMatiere, TXiEleve) \
  X(RelationMatiereEleveGEP, TXiEleveGEP, TXiMatiereGEP) \
  X(RelationMatiereMatiereGEP, TXiMatiere, TXiMatiereGEP) \
  X(RelationMatiereMEFGEP, TXiMatiereGEP, TXiMEFGEP) \
  X(RelationOptionEtablissement, TXiEtablissement, TXiRelationSpecialiteOption) \
  X(RelationOrientationEtablissement, TXiEtablissement, TXiOrientation) \
  X(RelationPartiesDeClasse, TXiPartieDeClasse) \
  X(Cours, TXiAlternance, TXiCalendrier, TXiLibelleCours, TXiMatiere, TXiModalite, TXiPonderation, TXiSite) \
  X(RelationCours, TXiCours) \
  X(RelationCoursRessource, TXiAlternance, TXiClasse, TXiCours, TXiGroupe, TXiMatiere, TXiPartieDeClasse, TXiPonderation, TXiProfesseur, TXiSalle) \
  X(AnnulationCours, TXiAbsenceRessource, TXiCours) \
  X(CahierDeTexte, TXiCours, TXiDetachementCDT) \
  X(ConseilDeClasse, TXiCours, TXiSessionConseil)

// Starts at index 282 and holds the ends of the longest chains: Service (309) is needed by Devoir
// (313), Devoir by NoteDEleve (317), and NoteDEleve by MasqueNote (318). SMSType likewise stands
// before the absence, lateness and punishment tables that take it. As in the other lists, each
// entry but the last ends with a backslash: to append a table, add one to the present last line
// and leave the new line without. A line comment or a blank line between entries would cut the
// list short.
#define TS_TABLES_BASE_SCO_4(X) \
  X(ConvocationConseil, TXiConseilDeClasse) \
  X(CoursGenantSession, TXiCours, TXiSessionConseil) \
  X(Disponibilite, TXiClasse, TXiCours, TXiProfesseur, TXiSalle) \
  X(IndisponibiliteConseil, TXiConseilDeClasse) \
  X(InfosDemandeRemplacement, TXiAnnulationCours, TXiLettreEnvoyee, TXiProfesseur) \
  X(MemoCours, TXiCours) \
  X(PrecisionDroit, TXiAutorisationProfesseur, TXiCopieGroupeUtilisateur, TXiCopieUtilisateur, TXiCours, TXiProfesseur, TXiSalle) \
  X(Publication, TXiCalendrier, TXiClasse, TXiEleve, TXiGroupe, TXiPartieDeClasse, TXiPersonnel, TXiProfesseur, TXiResponsable, TXiSalle) \
  X(RelationCahierDeTexteElement, TXiContenuDeCours, TXiTravailAFaire, TXiCahierDeTexte, TXiRelationDossierProgressionElement) \
  X(RelationConseilCoursMaintenu, TXiConseilDeClasse, TXiCours) \
  X(RelationCoursEtiquette, TXiCours, TXiEtiquetteCours) \
  X(RelationCoursSubstitut, TXiCours) \
  X(RelationFamille, TXiFamille, TXiSousFamille) \
  X(RelationPeriodeNotationClasse, TXiBulletin, TXiPeriodeNotation, TXiClasse) \
  X(RelationPeriodeNotationEleve, TXiEleve, TXiMention, TXiPeriodeNotation) \
  X(RelationPersonnelRessource, TXiClasse, TXiGroupe, TXiPartieDeClasse, TXiPersonnel) \
  X(RelationProfesseurEtablissementVS, TXiEtablissement, TXiProfesseur) \
  X(RelationProfesseurGEPDisciplineGEP, TXiDisciplineGEP, TXiProfesseurGEP) \
  X(RelationProfesseurProfesseurGEP, TXiProfesseur, TXiProfesseurGEP) \
  X(RelationRessourceEleve, TXiClasse, TXiEleve, TXiGroupe, TXiPartieDeClasse) \
  X(RelationSessionDeStageRessource, TXiClasse, TXiGroupe, TXiSessionDeStage) \
  X(RelationSousItemNiveauPersonnel, TXiClasse, TXiPersonnel, TXiRelationSousItemNiveau) \
  X(RelationSousItemNiveauProfesseur, TXiClasse, TXiProfesseur, TXiRelationSousItemNiveau) \
  X(RelationSpecialiteEtablissement, TXiEtablissement, TXiSpecialite) \
  X(RelationSymptomeMedicalPassageInfirmerie, TXiPassageInfirmerie, TXiSymptomeMedical) \
  X(RelationTravailAFaireEleve, TXiTravailAFaire, TXiEleve) \
  X(SaisiePrecision, TXiAlternance, TXiMatiere, TXiPartition, TXiPonderation, TXiRelationCoursRessource) \
  X(Service, TParametresConfiguration, TXiClasse, TXiGroupe, TXiMatiere, TXiProfesseur, TXiSousMatiere, TXiSurMatiere) \
  X(Appreciation, TXiClasse, TXiEleve, TXiPeriodeNotation, TXiService) \
  X(AppreciationAnnuelle, TXiEleve, TXiMetaMatiere, TXiNiveau, TXiService) \
  X(CorrespondanceLivretScolaire, TXiEleve, TXiMetaMatiere, TXiService) \
  X(Devoir, TXiFichierExterne, TXiService) \
  X(Evaluation, TXiMatiere, TXiService) \
  X(ExecutionQCM, TXiQCM, TXiDevoir, TXiRelationCahierDeTexteElement) \
  X(RelationDevoirService, TXiDevoir, TXiPeriodeNotation, TXiService) \
  X(NoteDEleve, TXiDevoir, TXiEleve) \
  X(MasqueNote, TXiNoteDEleve) \
  X(RelationElevePilierDeCompetence, TXiEleve, TXiNiveauDAcquisition, TXiPalier, TXiPilierDeCompetence, TXiService) \
  X(InfosBrevetEleve, TXiEleve, TXiPalier, TXiRelationElevePilierDeCompetence, TXiAvisChefDEtablissement, TXiNiveauDAcquisition) \
  X(RelationEleveCompetence, TXiCompetence, TXiEleve, TXiNiveauDAcquisition, TXiRelationElevePilierDeCompetence) \
  X(RelationEleveElementPilier, TXiElementPilierDeCompetence, TXiEleve, TXiNiveauDAcquisition, TXiRelationElevePilierDeCompetence) \
  X(RelationEleveSousItem, TXiEleve, TXiNiveauDAcquisition, TXiRelationElevePilierDeCompetence, TXiSousItem) \
  X(RelationEvaluationSousItem, TXiCompetence, TXiElementPilierDeCompetence, TXiEvaluation, TXiSousItem) \
  X(RelationEvaluationEleve, TXiEleve, TXiNiveauDAcquisition, TXiRelationEvaluationSousItem) \
  X(RelationExecutionQCMRepondant, TXiExecutionQCM) \
  X(RelationMetaMatiereEleve, TXiMetaMatiere, TXiEleve, TXiMatiere, TXiService) \
  X(RelationPeriodeNotationService, TXiPeriodeNotation, TXiService) \
  X(ECTSEleve, TXiEleve, TXiRelationPeriodeNotationService) \
  X(RelationEleveService, TXiEleve, TXiRelationPeriodeNotationService) \
  X(ServiceGEP, TXiDisciplineGEP, TXiEtablissementBase, TXiGroupe, TXiMatiereGEP, TXiModaliteGEP, TXiProfesseurGEP) \
  X(RelationCoursServiceGEP, TXiCours, TXiServiceGEP) \
  X(SessionRencontre, TParametresAnnee, TXiPeriodeCalendrier) \
  X(RelationClasseSessionRencontre, TXiClasse, TXiSessionRencontre) \
  X(RelationSessionRencontreProfSalle, TXiProfesseur, TXiSalle, TXiSessionRencontre) \
  X(Rencontre, TXiEleve, TXiProfesseur, TXiSessionRencontre) \
  X(DisponibiliteRencontre, TXiSessionRencontre) \
  X(InternetEvenement) \
  X(InternetRelationEvenementDocJointEtablissement, TXiDocJointEtablissement, TXiInternetEvenement) \
  X(InternetRelationEvenementPublic, TXiInternetEvenement) \
  X(RelationRencontreMatiere, TXiMatiere, TXiRencontre) \
  X(RelationRencontreResponsable, TXiRencontre, TXiResponsable) \
  X(SMSType) \
  X(Communication, TXiEleve, TXiLettreEnvoyee, TXiMedia, TXiPersonnel, TXiSMSType) \
  X(MotifAbsenceEleve, TXiLettreType, TXiSMSType) \
  X(AbsenceEleve, TXiEleve, TXiLettreType, TXiMotifAbsenceEleve, TXiProfesseur, TXiSMSType) \
  X(AbsenceInternat, TXiEleve, TXiLettreType, TXiMotifAbsenceEleve, TXiSMSType) \
  X(AbsenceRepas, TXiEleve, TXiLettreType, TXiMotifAbsenceEleve, TXiSMSType) \
  X(MotifRetard, TXiLettreType, TXiSMSType) \
  X(NaturePunition, TXiLettreType, TXiSMSType) \
  X(NatureSanction, TXiLettreType, TXiSMSType) \
  X(Punition, TXiEleve, TXiLettreType, TXiMatiere, TXiNaturePunition, TXiObjetDossier, TXiPersonnel, TXiProfesseur, TXiSMSType) \
  X(ObservationIndividuEleve, TXiEleve, TXiObservation, TXiPunition) \
  X(ProgrammationPunition, TXiLieuDossier, TXiPersonnel, TXiProfesseur, TXiPunition, TXiReportPunition) \
  X(Retard, TXiEleve, TXiLettreType, TXiMotifRetard, TXiProfesseur, TXiPunition, TXiSMSType) \
  X(ConvocationVieScolaireEvenement, TXiConvocationVieScolaire) \
  X(Sanction, TXiEleve, TXiLettreType, TXiNatureSanction, TXiObjetDossier, TXiPersonnel, TXiSMSType, TXiStructureAccueil) \
  X(ElementDossier, TXiDossier, TXiPunition, TXiSanction) \
  X(RelationSanctionSanctionsPrecedentes, TXiSanction) \
  X(SMSEnvoye, TXiSMSType) \
  X(Stage, TXiEleve, TXiEntreprise, TXiOffreDeStage, TXiSessionDeStage, TXiSessionDeStageHistorique, TXiSujetDeStage) \
  X(DatesStage, TXiStage) \
  X(RelationStageMaitreDeStage, TXiMaitreDeStage, TXiStage) \
  X(RelationStagePeriodeNotation, TXiPeriodeNotation, TXiStage) \
  X(RelationStageProfesseur, TXiProfesseur, TXiStage) \
  X(StatsUtilisateurInternet) \
  X(SuiviAbsenceRetard, TXiLettreType, TXiMedia, TXiPersonnel, TXiSMSType) \
  X(SuiviStage, TXiLettreType, TXiLieuDossier, TXiMaitreDeStage, TXiObjetDossier, TXiSMSType, TXiStage) \
  X(RelationDocJointEleveEvenementVS, TXiDocJointEleve) \
  X(Violation, TXiClasse, TXiContrainteMatiereClasse, TXiPartieDeClasse, TXiProfesseur, TXiSalle) \
  X(RelationViolationCours, TXiCours, TXiViolation) \
  X(VisaCahierDeTexte, TXiCahierDeTexte)

// clang-format on

#define TS_TABLES_BASE_SCO(X) \
  TS_TABLES_BASE_SCO_1(X) TS_TABLES_BASE_SCO_2(X) TS_TABLES_BASE_SCO_3(X) TS_TABLES_BASE_SCO_4(X)
