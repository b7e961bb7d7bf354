// The genre map of the school base: for each kind enumeration whose records
// designate another record by (kind, number), the table of each kind.
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/TablesDesGenres.h"
#include "school/model/core/Type_GenreClasseurEdition.h"
#include "school/model/core/Type_GenreEspace.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/core/Type_PrecisionDroit.h"
#include "school/model/grading/Type_GenreClasseHistorique.h"
#include "school/model/grading/Type_GenreConvocationConseil.h"
#include "school/model/grading/Type_GenreEleveHistorique.h"
#include "school/model/grading/Type_GenreEvaluation.h"
#include "school/model/grading/Type_GenreProfesseurHistorique.h"
#include "school/model/grading/Type_GenreProprietaireIManuel.h"
#include "school/model/grading/Type_GenreProprietaireQuestionnaire.h"
#include "school/model/grading/Type_GenreRepondantQuestionnaire.h"
#include "school/model/grading/Type_ParticipantConseil.h"
#include "school/model/life/Type_GenreAbsenceRetard.h"
#include "school/model/life/Type_GenreConvocationVieScolaire.h"
#include "school/model/life/Type_GenreElementDossier.h"
#include "school/model/life/Type_GenreEvenementVS.h"
#include "school/model/life/Type_GenreInternetPublic.h"
#include "school/model/life/Type_GenreProprietaireDocJointEleve.h"
#include "school/model/life/Type_GenreRencontre.h"
#include "school/model/settings/Type_GenreFamille.h"
#include "school/model/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "school/model/structure/Type_GenreGroupeServiceGEP.h"
#include "school/model/structure/Type_GenreRelationRessourceGEP.h"

namespace tessaron {

// Each line ties one enumerator to one table, and the enumerator's type counts as well as its
// value, so two enumerations may reuse the same number without clashing. The Xi accessors return
// the reference fields as they stand, so the tables must be created before this runs. A kind left
// out here has no table when it is looked up, so a new enumerator that designates a record needs
// its own line.
void TBaseXiSco::DeclarerGenres() {
  TBaseXi::DeclarerGenres();
  TAssocParGenreValeurEtTable& g = *GenresAssoc();
  g.Associer(TypeGenreArticleDispo::GA_Professeur, XiProfesseur());
  g.Associer(TypeGenreArticleDispo::GA_Classe, XiClasse());
  g.Associer(TypeGenreArticleDispo::GA_Salle, XiSalle());
  g.Associer(TypeGenreArticleDispo::GA_Cours, XiCours());
  // This kind designates the absences of resources; the pupils' absences (CVS_Absence, GE_Absence,
  // GAR_Absence, GEVS_AbsenceEleve) lead to XiAbsenceEleve.
  g.Associer(cacAbsence, XiAbsenceRessource());
  g.Associer(GI_Professeur, XiProfesseur());
  g.Associer(GI_Responsable, XiResponsable());
  g.Associer(GI_IPR, XiInspecteurPedagogique());
  g.Associer(GI_Personnel, XiPersonnel());
  g.Associer(GI_Eleve, XiEleve());
  g.Associer(GI_MaitreDeStage, XiMaitreDeStage());
  // A number of this kind is read in the table of companies, while GI_PersonnelEntreprise below is
  // read in XiMaitreDeStage.
  g.Associer(GI_ResponsableEntreprise, XiEntreprise());
  // Same table as GI_MaitreDeStage: the map goes from kind to table and cannot be reversed, as one
  // table may serve several kinds of the same enumeration.
  g.Associer(GI_PersonnelEntreprise, XiMaitreDeStage());
  g.Associer(GAPMatiere, XiMatiere());
  // The tgr_ kinds lead to the GEP tables, not to XiClasse or XiGroupe; EstUneDivisionGEP and
  // EstUnGroupeGEP below lead to the same two.
  g.Associer(tgr_ClassePartie, XiDivisionGEP());
  g.Associer(tgr_GroupeComposante, XiGroupeGEP());
  g.Associer(FAM_Professeur, XiProfesseur());
  g.Associer(FAM_Classe, XiClasse());
  g.Associer(FAM_Matiere, XiMatiere());
  g.Associer(FAM_Groupe, XiGroupe());
  g.Associer(FAM_Cours, XiCours());
  g.Associer(FAM_Eleve, XiEleve());
  g.Associer(FAM_Salle, XiSalle());
  g.Associer(TypeGenreRessource::Professeur, XiProfesseur());
  g.Associer(TypeGenreRessource::Classe, XiClasse());
  g.Associer(TypeGenreRessource::Salle, XiSalle());
  // A part has its own table, so its number must not be looked up in XiClasse.
  g.Associer(TypeGenreRessource::PartieDivision, XiPartieDeClasse());
  g.Associer(TypeGenreRessource::Groupe, XiGroupe());
  g.Associer(MatiereKiV, XiMatiere());
  g.Associer(ProfKiV, XiProfesseur());
  g.Associer(ClasseKiV, XiClasse());
  g.Associer(GroupeKiV, XiGroupe());
  g.Associer(EstUneDivisionGEP, XiDivisionGEP());
  g.Associer(EstUnGroupeGEP, XiGroupeGEP());
  g.Associer(GS_Matiere, XiMatiere());
  // Subjects and sub-subjects are separate tables: the same number with GS_Matiere or
  // GS_SousMatiere designates two unrelated records.
  g.Associer(GS_SousMatiere, XiSousMatiere());
  g.Associer(ProfesseurEx, XiProfesseur());
  g.Associer(GroupeEx, XiGroupe());
  g.Associer(ClasseEx, XiClasse());
  g.Associer(PartieEx, XiPartieDeClasse());
  g.Associer(SalleEx, XiSalle());
  g.Associer(EleveEx, XiEleve());
  g.Associer(ResponsableEx, XiResponsable());
  g.Associer(PersonnelEx, XiPersonnel());
  g.Associer(CH_Classe, XiClasse());
  // The CH_, EH_ and PH_ pairs separate the current record from the historical one. The number
  // alone is ambiguous, so the kind has to be kept with it.
  g.Associer(CH_ClasseHistorique, XiClasseHistorique());
  g.Associer(EH_Eleve, XiEleve());
  g.Associer(EH_EleveHistorique, XiEleveHistorique());
  g.Associer(PH_Professeur, XiProfesseur());
  g.Associer(PH_ProfesseurHistorique, XiProfesseurHistorique());
  g.Associer(Espace_Professeur, XiProfesseur());
  g.Associer(Espace_Parent, XiResponsable());
  g.Associer(Espace_Eleve, XiEleve());
  // This kind leads to the internship supervisors, not to XiEntreprise as GI_ResponsableEntreprise
  // does.
  g.Associer(Espace_Entreprise, XiMaitreDeStage());
  g.Associer(Espace_Academie, XiInspecteurPedagogique());
  // The establishment's space is that of its staff: the number is one of XiPersonnel, not that of
  // an establishment.
  g.Associer(Espace_Etablissement, XiPersonnel());
  // The InternetPublic_ lines also decide what TablesDuGenreInternetPublic returns, so a line
  // added here reaches its callers too.
  g.Associer(InternetPublic_Classe, XiClasse());
  g.Associer(InternetPublic_Groupe, XiGroupe());
  g.Associer(InternetPublic_Professeur, XiProfesseur());
  g.Associer(InternetPublic_Parent, XiResponsable());
  g.Associer(InternetPublic_Eleve, XiEleve());
  g.Associer(InternetPublic_MaitreDeStage, XiMaitreDeStage());
  g.Associer(InternetPublic_Inspecteur, XiInspecteurPedagogique());
  g.Associer(InternetPublic_Personnel, XiPersonnel());
  g.Associer(GIE_ConseilDeClasse, XiConseilDeClasse());
  g.Associer(GIE_Rencontre, XiRencontre());
  g.Associer(PC_Professeur, XiProfesseur());
  g.Associer(PC_Eleve, XiEleve());
  g.Associer(PC_Responsable, XiResponsable());
  g.Associer(PC_Personnel, XiPersonnel());
  // Users and user groups are designated in the copies held by this base, XiCopieGroupeUtilisateur
  // and XiCopieUtilisateur.
  g.Associer(GPDP_GroupeUtilisateur, XiCopieGroupeUtilisateur());
  g.Associer(GPDP_Utilisateur, XiCopieUtilisateur());
  // A profile is a record of XiAutorisationProfesseur, whereas GPDP_Professeur designates one
  // teacher.
  g.Associer(GPDP_ProfilProfesseur, XiAutorisationProfesseur());
  g.Associer(GPDP_Professeur, XiProfesseur());
  g.Associer(GPDS_Cours, XiCours());
  g.Associer(GPDS_Salle, XiSalle());
  g.Associer(GCC_President, XiPersonnel());
  g.Associer(GCC_Eleve, XiEleve());
  g.Associer(GCC_Responsable, XiResponsable());
  // GCC_President and GCC_AutrePersonnel share XiPersonnel, so only the kind tells the two roles
  // apart.
  g.Associer(GCC_AutrePersonnel, XiPersonnel());
  g.Associer(CVS_Retard, XiRetard());
  g.Associer(CVS_Absence, XiAbsenceEleve());
  // The CVS_ kinds include observations, which the GE_ and GAR_ kinds below do not.
  g.Associer(CVS_Observation, XiObservationIndividuEleve());
  g.Associer(CVS_Punition, XiPunition());
  g.Associer(GE_Absence, XiAbsenceEleve());
  g.Associer(GE_Retard, XiRetard());
  g.Associer(GE_Dispense, XiDispense());
  g.Associer(GE_Punition, XiPunition());
  g.Associer(GE_Sanction, XiSanction());
  g.Associer(GE_Communication, XiCommunication());
  g.Associer(GE_ConvocationVS, XiConvocationVieScolaire());
  g.Associer(GAR_Absence, XiAbsenceEleve());
  g.Associer(GAR_Retard, XiRetard());
  // Meal and boarding absences have their own tables, apart from the XiAbsenceEleve of
  // GAR_Absence.
  g.Associer(GAR_AbsenceRepas, XiAbsenceRepas());
  g.Associer(GAR_AbsenceInternat, XiAbsenceInternat());
  g.Associer(GR_Session, XiSessionRencontre());
  g.Associer(GR_Professeur, XiProfesseur());
  g.Associer(GR_Responsable, XiResponsable());
  g.Associer(GR_Rencontre, XiRencontre());
  // The five GIA_ lines also feed TablesDuGenreIndividuAuteur. The historical kinds let an author
  // be designated in the history tables as well as in the current ones.
  g.Associer(GIA_Inspecteur, XiInspecteurPedagogique());
  g.Associer(GIA_Personnel, XiPersonnel());
  g.Associer(GIA_Professeur, XiProfesseur());
  g.Associer(GIA_ProfesseurHistorique, XiProfesseurHistorique());
  g.Associer(GIA_PersonnelHistorique, XiPersonnelHistorique());
  g.Associer(tGE_Evaluation, XiEvaluation());
  g.Associer(tGE_EvaluationHistorique, XiEvaluationHistorique());
  g.Associer(tGECDT_ContenuDeCours, XiContenuDeCours());
  g.Associer(tGECDT_TravailAFaire, XiTravailAFaire());
  g.Associer(GCE_CahierDeTexte, XiCahierDeTexte());
  g.Associer(GCE_Progression, XiDossierProgression());
  g.Associer(GPQ_Professeur, XiProfesseur());
  g.Associer(GPQ_Personnel, XiPersonnel());
  // The publisher kind leads to XiQCMEditeur, the one GPQ_ kind that does not designate a person
  // of the school.
  g.Associer(GPQ_Editeur, XiQCMEditeur());
  g.Associer(GRQ_Eleve, XiEleve());
  g.Associer(GRQ_Responsable, XiResponsable());
  g.Associer(PIM_Professeur, XiProfesseur());
  g.Associer(PIM_Eleve, XiEleve());
  g.Associer(GPDJE_Professeur, XiProfesseur());
  g.Associer(GPDJE_Personnel, XiPersonnel());
  g.Associer(GPDJE_Responsable, XiResponsable());
  g.Associer(GPDJE_MaitreDeStage, XiMaitreDeStage());
  // This is XiDossier, not the medical files of XiDossierMedical that PurgerArticlesNonReferences
  // handles.
  g.Associer(GEVS_DossierVS, XiDossier());
  g.Associer(GEVS_Stage, XiStage());
  g.Associer(GEVS_SuiviStage, XiSuiviStage());
  g.Associer(GEVS_Punition, XiPunition());
  g.Associer(GEVS_Sanction, XiSanction());
  g.Associer(GEVS_Dispense, XiDispense());
  g.Associer(GEVS_OrientationEleve, XiOrientationEleve());
  g.Associer(GEVS_AbsenceEleve, XiAbsenceEleve());
  g.Associer(GEVS_Retard, XiRetard());
  g.Associer(GEVS_MemoEleve, XiMemoEleve());
}

// The parameter's enumeration type selects the group of entries and its value the table:
// TypeGenreRessource::Salle gives XiSalle. The getters below work the same way, each for its own
// enumeration, so a value must not be cast from one enumeration to another to reuse a getter.
TXiClientServeur_* TBaseXiSco::GetTableDeGenreRessource(TypeGenreRessource AGenre) const {
  return GenresAssoc()->Table(AGenre);
}
// GA_Cours gives XiCours, a table that no TypeGenreRessource entry reaches.
TXiClientServeur_* TBaseXiSco::GetTableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const {
  return GenresAssoc()->Table(AGenre);
}
// Besides the five resources of TypeGenreRessource, this enumeration reaches pupils, guardians and
// staff: EleveEx gives XiEleve.
TXiClientServeur_* TBaseXiSco::GetTableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) const {
  return GenresAssoc()->Table(AGenre);
}
TXiClientServeur_* TBaseXiSco::GetTableDeGenreFamille(TypeGenreFamille AGenre) const {
  return GenresAssoc()->Table(AGenre);
}
TXiClientServeur_* TBaseXiSco::GetTableDeParticipantConseil(TypeParticipantConseil AGenre) const {
  return GenresAssoc()->Table(AGenre);
}
// GCC_President and GCC_AutrePersonnel both return XiPersonnel, so the result does not tell which
// kind was asked for.
TXiClientServeur_* TBaseXiSco::GetTableDeGenreConvocationConseil(
    TypeGenreConvocationConseil AGenre) const {
  return GenresAssoc()->Table(AGenre);
}
// GR_Session gives XiSessionRencontre and GR_Rencontre gives XiRencontre; the other two kinds
// designate the people who meet.
TXiClientServeur_* TBaseXiSco::GetTableDeGenreRencontre(TypeGenreRencontre AGenre) const {
  return GenresAssoc()->Table(AGenre);
}

// Takes the map instead of the base, so a caller that holds only the map can use it.
TXiClientServeur_* TableDuGenreInternetPublic(const TAssocParGenreValeurEtTable& AGenres,
                                              TypeGenreInternetPublic AGenre) {
  return AGenres.Table(AGenre);
}
// Asks by enumeration type alone, without a value: the entries InternetPublic_Classe to
// InternetPublic_Personnel of DeclarerGenres supply the tables.
std::vector<TXiClientServeur_*> TablesDuGenreInternetPublic(
    const TAssocParGenreValeurEtTable& AGenres) {
  return AGenres.Tables(InfoType<TypeGenreInternetPublic>());
}
// The tables come from the GIA_ entries, current and historical, so a search for an author covers
// both.
std::vector<TXiClientServeur_*> TablesDuGenreIndividuAuteur(
    const TAssocParGenreValeurEtTable& AGenres) {
  return AGenres.Tables(InfoType<TypeGenreIndividuAuteur>());
}

}  // namespace tessaron
