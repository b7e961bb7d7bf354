// Construction of the school base: parameter sets, tables, query objects.
#include "school/base/BaseXiSco.h"

#include "school/base/EntetesBaseSco.h"
#include "school/queries/RequetesAbsenceRessource.h"
#include "school/queries/RequetesAlternance.h"
#include "school/queries/RequetesAnnulationsCours.h"
#include "school/queries/RequetesCacheOccupation.h"
#include "school/queries/RequetesCacheRessourceOccupation.h"
#include "school/queries/RequetesCalculDisponibilite.h"
#include "school/queries/RequetesContraintes.h"
#include "school/queries/RequetesCoordonnees.h"
#include "school/queries/RequetesCours.h"
#include "school/queries/RequetesCoursDEleve.h"
#include "school/queries/RequetesCoursDeRessource.h"
#include "school/queries/RequetesCoursPrevisionnel.h"
#include "school/queries/RequetesDisponibilite.h"
#include "school/queries/RequetesDivers.h"
#include "school/queries/RequetesDomaines.h"
#include "school/queries/RequetesEffectif.h"
#include "school/queries/RequetesEleve.h"
#include "school/queries/RequetesEmploiDuTemps.h"
#include "school/queries/RequetesEtablissement.h"
#include "school/queries/RequetesGAEV.h"
#include "school/queries/RequetesGroupe.h"
#include "school/queries/RequetesJourFerie.h"
#include "school/queries/RequetesPeriodeCalendrier.h"
#include "school/queries/RequetesPetites.h"
#include "school/queries/RequetesPlaces.h"
#include "school/queries/RequetesPrecisionDroit.h"
#include "school/queries/RequetesPrevisionnels.h"
#include "school/queries/RequetesRessource.h"
#include "school/queries/RequetesSaisiePrecision.h"
#include "school/queries/RequetesStructuresGEP.h"
#include "school/queries/RequetesSubstituts.h"
#include "school/queries/RequetesVisuCoordonnees.h"
#include "school/queries/RequetesVisuCours.h"
#include "school/queries/RequetesVisuEtablissementBase.h"
#include "school/queries/RequetesVisuPrecisionDroit.h"
#include "school/queries/RequetesVisuProfesseur.h"
#include "school/queries/RequetesVisuRessource.h"

namespace tessaron {

void TBaseXiSco::CreerParametres() {
  TBaseXi::CreerParametres();
#define TS_CREER_PARAMETRES_SCO(Nom, ...)                                                   \
  FParametres##Nom = CreerNonCompte<TParametres##Nom>(__VA_OPT__(FParametres##__VA_ARGS__)); \
  AjouterParametres(FParametres##Nom);
  TS_PARAMETRES_BASE_SCO(TS_CREER_PARAMETRES_SCO)
#undef TS_CREER_PARAMETRES_SCO
}

void TBaseXiSco::CreerTables() {
  CreerTables1();
  CreerTables2();
  CreerTables3();
  CreerTables4();
}

TBaseXiSco::TBaseXiSco(int32_t AGenreBase) : TBaseXi(AGenreBase) {}
TBaseXiSco::~TBaseXiSco() = default;

void TBaseXiSco::CreerRequetes() {
  TBaseXi::CreerRequetes();
  auto Ajouter = [this](auto* ARequetes) {
    AjouterRequetes(ARequetes);
    return ARequetes;
  };
  FRequetesAlternance = Ajouter(CreerNonCompte<TRequetesAlternance>(
      FXiAlternance, FXiCalendrier, FXiCours, FXiPeriodeCalendrier, FXiRelationAlternancePeriodeCalendrierCalendrier));
  FRequetesContraintes = Ajouter(CreerNonCompte<TRequetesContraintes>(FXiContraintesProfesseur, FXiContraintesClasse,
                                                                      FXiProfesseur, FXiClasse, FXiPartieDeClasse,
                                                                      FXiGroupe, FXiSalle));
  FRequetesContrat = Ajouter(CreerNonCompte<TRequetesContrat>(FXiContrat, FXiGroupe, FXiRelationGroupeComposante,
                                                              FXiClasse, FXiDivisionGEP));
  FRequetesCoordonnees =
      Ajouter(CreerNonCompte<TRequetesCoordonnees>(FXiCoordonnees, FXiDepartement, FXiPays, FXiVille));
  FRequetesCoursPrevisionnel =
      Ajouter(CreerNonCompte<TRequetesCoursPrevisionnel>(FXiCoursPrevisionnel, FXiClassePrev, FXiServicePrevisionnel));
  FRequetesDomaines = Ajouter(CreerNonCompte<TRequetesDomaines>(
      FXiCalendrier, FXiPeriodeCalendrier, FXiRelationAlternancePeriodeCalendrierCalendrier, FXiJourFerie,
      FParametresAnnee, FParametresGrille, FParametresConfiguration));
  FRequetesEleve = Ajouter(CreerNonCompte<TRequetesEleve>(FParametresAnnee, FXiClasse, FXiEleve, FXiEtablissementBase,
                                                          FXiGroupe, FXiPartieDeClasse, FXiPeriodeNotation,
                                                          FXiRelationGroupeComposante, FXiRelationRessourceEleve,
                                                          FXiNiveau));
  FRequetesEffectif = Ajouter(CreerNonCompte<TRequetesEffectif>(
      FParametresAnnee, FXiGroupe, FXiClasse, FXiPartieDeClasse, FXiRelationGroupeComposante,
      FXiRelationRessourceEleve, FXiRelationCoursRessource, FRequetesEleve));
  FRequetesEtablissement = Ajouter(
      CreerNonCompte<TRequetesEtablissement>(FXiEtablissement, FXiCoordonnees, FRequetesCoordonnees));
  FRequetesEtablissementBase = Ajouter(CreerNonCompte<TRequetesEtablissementBase>(
      FXiEtablissementBase, FXiEtablissement, FRequetesEtablissement));
  FRequetesGroupe = Ajouter(CreerNonCompte<TRequetesGroupe>(FXiClasse, FXiGroupe, FXiNiveau, FXiPartieDeClasse,
                                                            FXiRelationGroupeComposante, FRequetesEleve));
  FRequetesGAEV = Ajouter(
      CreerNonCompte<TRequetesGAEV>(FXiCours, FXiPartieDeClasse, FXiRelationCoursRessource, FRequetesGroupe));
  FRequetesInspecteur = Ajouter(
      CreerNonCompte<TRequetesInspecteur>(FXiDiscipline, FXiInspecteurPedagogique, FXiRelationProfesseurDiscipline));
  {
    TRequetesMatiere::TTables t;
    t.Matieres = FXiMatiere;
    t.SousMatieres = FXiSousMatiere;
    t.Services = FXiService;
    t.Cours = FXiCours;
    t.RelationsMatiereEleve = FXiRelationMatiereEleve;
    t.Historique = FXiHistorique;
    t.Evaluations = FXiEvaluation;
    t.EvaluationsHistorique = FXiEvaluationHistorique;
    t.Classes = FXiClasse;
    t.RelationsClasseMEF = FXiRelationClasseMEF;
    t.RelationsMatiereMEF = FXiRelationMatiereMEF;
    t.RelationsMatiereMatiereGEP = FXiRelationMatiereMatiereGEP;
    t.RelationsDivisionMEFGEP = FXiRelationDivisionMEFGEP;
    t.RelationsMatiereMEFGEP = FXiRelationMatiereMEFGEP;
    t.QCM = FXiQCM;
    FRequetesMatiere = Ajouter(CreerNonCompte<TRequetesMatiere>(t));
  }
  FRequetesModalite = Ajouter(CreerNonCompte<TRequetesModalite>(FXiModalite, FXiModaliteGEP, FXiCours));
  FRequetesPartieDeClasse =
      Ajouter(CreerNonCompte<TRequetesPartieDeClasse>(FXiPartieDeClasse, FXiPartition, FXiRelationCoursRessource));
  FRequetesPartition =
      Ajouter(CreerNonCompte<TRequetesPartition>(FXiPartieDeClasse, FXiPartition, FRequetesPartieDeClasse));
  FRequetesPeriodeCalendrier = Ajouter(CreerNonCompte<TRequetesPeriodeCalendrier>(
      FXiPeriodeCalendrier, FXiCalendrier, FXiRelationAlternancePeriodeCalendrierCalendrier, FParametresAnnee));
  FRequetesPlaces =
      Ajouter(CreerNonCompte<TRequetesPlaces>(FXiJourFerie, FXiLibelleHoraire, FParametresGrille, FParametresAnnee));
  FRequetesClasse = Ajouter(CreerNonCompte<TRequetesClasse>(FParametresAnnee, FXiClasse, FXiPeriodeNotation,
                                                            FXiRelationNiveauPeriodeNotation,
                                                            FXiRelationPeriodeNotationClasse, FRequetesPlaces));
  FRequetesCours = Ajouter(CreerNonCompte<TRequetesCours>(
      FXiAlternance, FXiProfesseur, FXiClasse, FXiPartieDeClasse, FXiSalle,
      FXiRelationAlternancePeriodeCalendrierCalendrier, FXiCalendrier, FXiPeriodeCalendrier,
      FXiRelationCoursRessource, FXiCours, FXiMatiere, FParametresGrille, FParametresAnnee, FRequetesAlternance,
      FRequetesDomaines, FRequetesPlaces));
  FRequetesJourFerie = Ajouter(
      CreerNonCompte<TRequetesJourFerie>(FXiJourFerie, FParametresAnnee, FParametresGrille, FRequetesPlaces));
  FRequetesPrecisionDroit = Ajouter(CreerNonCompte<TRequetesPrecisionDroit>(
      FXiPrecisionDroit, FXiSalle, FXiCours, FXiAutorisationProfesseur, FXiProfesseur, FXiCopieGroupeUtilisateur,
      FXiCopieUtilisateur));
  {
    TRequetesPrevisionnels::TTables t;
    t.Grille = FParametresGrille;
    t.CoursPrev = FXiCoursPrevisionnel;
    t.Services = FXiServicePrevisionnel;
    t.ClassesPrev = FXiClassePrev;
    t.Alignements = FXiAlignementPrevisionnel;
    t.AlignementsMatiere = FXiAlignementMatierePrevisionnel;
    t.ProfsPrev = FXiProfesseurPrevisionnel;
    t.RelationsProfsPrev = FXiRelationProfesseurPrevisionnel;
    t.RelationsClassePrevMEF = FXiRelationClassePrevMEF;
    t.RelationsServiceMatiereMEF = FXiRelationServicePrevisionnelMatiereMEF;
    t.StructuresPRV = FXiStructurePRV;
    t.RelationsStructureMatiereMEF = FXiRelationStructureMatiereMEF;
    t.StructuresClassePrev = FXiStructureClassePrev;
    t.RelationsStructureService = FXiRelationStructureServiceClassePrev;
    t.Ponderations = FXiPonderation;
    t.Matieres = FXiMatiere;
    t.Professeurs = FXiProfesseur;
    t.Disciplines = FXiDiscipline;
    t.RelationsProfDiscipline = FXiRelationProfesseurDiscipline;
    t.MEF = FXiMEF;
    t.RelationsMatiereMEF = FXiRelationMatiereMEF;
    FRequetesPrevisionnels = Ajouter(CreerNonCompte<TRequetesPrevisionnels>(t));
  }
  FRequetesProfesseur =
      Ajouter(CreerNonCompte<TRequetesProfesseur>(FXiProfesseur, FXiRelationProfesseurDiscipline));
  FRequetesRelationMatiereMEF = Ajouter(CreerNonCompte<TRequetesRelationMatiereMEF>(
      FXiRelationMatiereMEF, FXiRelationRelationsMatiereMEF, FXiMEF, FRequetesPrevisionnels));
  FRequetesRessource = Ajouter(CreerNonCompte<TRequetesRessource>(
      FXiProfesseur, FXiGroupe, FXiClasse, FXiPartieDeClasse, FXiSalle, FXiRelationGroupeComposante,
      FXiRelationPartiesDeClasse, FXiRelationSalles, FXiRelationRessourceEleve, FRequetesDomaines, FRequetesGroupe,
      FRequetesEleve, FRequetesPlaces, FParametresAnnee, FParametresGrille));
  FRequetesAbsenceRessource = Ajouter(CreerNonCompte<TRequetesAbsenceRessource>(
      FXiAbsenceRessource, FXiMotifAbsenceRessource, FXiRelationAbsenceRessourceProf, FXiJourFerie, FXiCours,
      FXiRelationCoursRessource, FXiPartieDeClasse, FXiRelationGroupeComposante, FParametresAnnee, FParametresGrille,
      FRequetesPlaces));
  FRequetesCacheOccupation = Ajouter(CreerNonCompte<TRequetesCacheOccupation>(
      FParametresGrille, FXiClasse, FXiPartieDeClasse, FXiCours, FXiRelationCoursRessource));
  FRequetesCoursDeRessource = Ajouter(CreerNonCompte<TRequetesCoursDeRessource>(
      FXiRelationCoursRessource, FXiRelationGroupeComposante, FXiRelationCoursSubstitut, FXiCours, FXiMatiere,
      FXiAlternance, FXiSalle, FXiPartieDeClasse, FXiAnnulationCours, FParametresAnnee, FParametresGrille,
      FRequetesPlaces, FRequetesRessource, FRequetesCours, FRequetesAlternance, FRequetesDomaines));
  FRequetesCoursDeRessource->SetRequetesModalite(FRequetesModalite);
  FSourcesOccupation = std::make_unique<TSourcesOccupationRessource>(
      FParametresGrille, FXiCours, FRequetesRessource, FRequetesCoursDeRessource, FRequetesAbsenceRessource);
  FRequetesCacheRessourceOccupation = Ajouter(CreerNonCompte<TRequetesCacheRessourceOccupation>(
      TRequetesCacheRessourceOccupation::TypeTablesRessources{FXiProfesseur, FXiGroupe, FXiClasse, FXiPartieDeClasse,
                                                              FXiSalle},
      FXiCours, FXiRelationCoursRessource, FSourcesOccupation.get()));
  FRequetesDisponibilite = Ajouter(CreerNonCompte<TRequetesDisponibilite>(
      FXiProfesseur, FXiClasse, FXiSalle, FXiCours, FXiDisponibilite, FXiPartieDeClasse, FXiRelationSalles,
      FParametresAnnee, FRequetesDomaines, FRequetesRessource));
  {
    TRequetesNiveau::TTables t;
    t.Classes = FXiClasse;
    t.Groupes = FXiGroupe;
    t.MEF = FXiMEF;
    t.Niveaux = FXiNiveau;
    t.RelationsCours = FXiRelationCoursRessource;
    t.Historique = FXiHistorique;
    t.Parties = FXiPartieDeClasse;
    t.RequetesGroupe = FRequetesGroupe;
    t.RequetesCoursDeRessource = FRequetesCoursDeRessource;
    FRequetesNiveau = Ajouter(CreerNonCompte<TRequetesNiveau>(t));
  }
  FRequetesSaisiePrecision =
      Ajouter(CreerNonCompte<TRequetesSaisiePrecision>(FXiSaisiePrecision, FXiRelationCoursRessource));
  FRequetesSalle = Ajouter(CreerNonCompte<TRequetesSalle>(FXiSalle));
  FRequetesServiceGEP = Ajouter(
      CreerNonCompte<TRequetesServiceGEP>(FXiRelationCoursServiceGEP, FXiServiceGEP, FXiGroupeGEP));
  FRequetesSite = Ajouter(CreerNonCompte<TRequetesSite>(FXiSite, FXiSalle));
  FRequetesStructuresGEP = Ajouter(CreerNonCompte<TRequetesStructuresGEP>(
      FXiProfesseurGEP, FXiCivilite, FXiRelationGroupeComposante, FXiClasse, FXiPartieDeClasse,
      FXiRelationGroupeDivisionGEP));
  FRequetesSubstituts = Ajouter(CreerNonCompte<TRequetesSubstituts>(
      FXiCours, FXiRelationCoursSubstitut, FXiRelationCoursRessource, FXiAnnulationCours, FRequetesPlaces));
  FRequetesAnnulationsCours = Ajouter(CreerNonCompte<TRequetesAnnulationsCours>(
      FXiAnnulationCours, FXiCours, FXiRelationCoursRessource, FRequetesAbsenceRessource));
  FRequetesCalculDisponibilite = Ajouter(CreerNonCompte<TRequetesCalculDisponibilite>(
      FXiDisponibilite, FXiCours, FXiRelationCoursRessource, FXiSalle, FXiRelationSalles, FXiPartieDeClasse,
      FParametresAnnee, FParametresGrille, FRequetesSubstituts, FRequetesRessource, FRequetesCoursDeRessource));
  FRequetesCoursDEleve = Ajouter(CreerNonCompte<TRequetesCoursDEleve>(
      FParametresAnnee, FParametresGrille, FXiCours, FXiPartieDeClasse, FXiRelationCoursRessource,
      FXiRelationRessourceEleve, FXiSalle, FRequetesCours, FRequetesCoursDeRessource, FRequetesEleve, FRequetesPlaces,
      FRequetesSubstituts));
  FRequetesEmploiDuTemps = Ajouter(CreerNonCompte<TRequetesEmploiDuTemps>(
      FXiCours, FXiRelationCoursRessource, FXiGroupe, FXiPartieDeClasse, FXiService, FXiMatiere,
      FXiRelationGroupeComposante, FParametresAnnee, FRequetesCoursDeRessource, FRequetesPlaces, FRequetesSubstituts,
      FRequetesCours, FRequetesCoursDEleve, FRequetesEleve, FRequetesGAEV, FParametresGrille));
  FRequetesEtiquetteCours =
      Ajouter(CreerNonCompte<TRequetesEtiquetteCours>(FXiEtiquetteCours, FXiRelationCoursEtiquette));
}

void TBaseXiSco::CreerRequetesVisu() {
  TBaseXi::CreerRequetesVisu();
  auto Ajouter = [this](auto* ARequetes) {
    AjouterRequetes(ARequetes);
    return ARequetes;
  };
  FRequetesVisuCivilite = Ajouter(CreerNonCompte<TRequetesVisuCivilite>(FXiCivilite));
  FRequetesVisuContrainteMatiereClasse =
      Ajouter(CreerNonCompte<TRequetesVisuContrainteMatiereClasse>(FXiContrainteMatiereClasse));
  FRequetesVisuEtablissementBase = Ajouter(
      CreerNonCompte<TRequetesVisuEtablissementBase>(FXiEtablissementBase, FXiEtablissement, FXiGenreEtablissement));
  FRequetesVisuGroupe = Ajouter(CreerNonCompte<TRequetesVisuGroupe>(FXiGroupe));
  FRequetesVisuGroupeGEP = Ajouter(CreerNonCompte<TRequetesVisuGroupeGEP>(FXiGroupeGEP));
  FRequetesVisuPays = Ajouter(CreerNonCompte<TRequetesVisuPays>(FXiPays));
  FRequetesVisuCoordonnees =
      Ajouter(CreerNonCompte<TRequetesVisuCoordonnees>(FRequetesCoordonnees, FXiVille, FRequetesVisuPays));
  FRequetesVisuInspecteurPedagogique =
      Ajouter(CreerNonCompte<TRequetesVisuInspecteurPedagogique>(FXiInspecteurPedagogique, FXiCivilite));
  FRequetesVisuPlaces =
      Ajouter(CreerNonCompte<TRequetesVisuPlaces>(FRequetesPlaces, FXiLibelleHoraire, FParametresGrille));
  FRequetesVisuProfesseur = Ajouter(CreerNonCompte<TRequetesVisuProfesseur>(
      FXiProfesseur, FXiCivilite, FXiStatut, FXiCoordonnees, FRequetesContraintes, FXiLibelleHoraire,
      FParametresGrille, FRequetesVisuCoordonnees));
  FRequetesVisuClasse = Ajouter(CreerNonCompte<TRequetesVisuClasse>(FXiClasse, FRequetesContraintes,
                                                                    FXiLibelleHoraire, FParametresGrille));
  FRequetesVisuPrecisionDroit = Ajouter(CreerNonCompte<TRequetesVisuPrecisionDroit>(
      FXiPrecisionDroit, FXiAutorisationProfesseur, FXiProfesseur, FXiCopieGroupeUtilisateur, FXiCopieUtilisateur,
      FRequetesVisuProfesseur));
  FRequetesVisuRessource = Ajouter(CreerNonCompte<TRequetesVisuRessource>(
      FRequetesVisuProfesseur, FXiClasse, FXiNiveau, FXiPartition, FXiPartieDeClasse, FXiGroupe, FXiSalle));
  FRequetesVisuCours = Ajouter(CreerNonCompte<TRequetesVisuCours>(FXiCours));
}

std::vector<const TClasse*> TBaseXiSco::TablesAPurger() {
  return {&TXiCoordonnees::ClasseStatique(),           &TXiAuthentifiant::ClasseStatique(),
          &TXiContraintesProfesseur::ClasseStatique(), &TXiContraintesClasse::ClasseStatique(),
          &TXiContenuDeCours::ClasseStatique(),        &TXiTravailAFaire::ClasseStatique()};
}

// Registered by their creators; neither class exists in this base yet.
TCompteursVerrouillagesNebrix* TBaseXiSco::GetCompteursVerrouillages() const { return nullptr; }
TTachesAutoNebrix* TBaseXiSco::GetTachesAuto() const { return nullptr; }

}  // namespace tessaron
