// The contract of the teacher service as a client sees it: both interfaces
// slot by slot (name, parameters with their passing, result, right), and
// the declaration for remote invocation (the tables each number and record
// parameter is bound to, the proxies, the special authorisations).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace test_professeur_contrat {

using essai_professeur::TProfesseursEssai;

// Holds the teacher service's contract as literal tables and compares them with what the program
// generates. Rows of TSlot describe the methods of both interfaces, sets of names give the right
// each method demands, and KLiaisons gives the table behind each parameter. VerifierSlots checks
// the rows against the generated interfaces; the fixture's tests then reach the declaration
// through a proxy and reuse the rows' parameter strings to decide which bindings to expect. A new
// method therefore needs a row, an entry in a set unless a modifying connection suffices, and a
// binding for each new parameter that designates a table.
struct TSlot {
  // Counts from 1 while the generated list counts from 0, so VerifierSlots subtracts one:
  // ModifierNom, numbered 8, is read at index 7. The lookup goes by this number and not by the
  // row's place, so it has to be right even when the rows are in order.
  int Numero;
  // Serves as a key as well as an expected value: the right is looked up by it, the declaration's
  // method is found by it, and it labels the failures.
  const char16_t* Nom;
  // Each parameter as "mode_Name", "[]" after an open array.
  const char16_t* Parametres;
  // Tells only whether the method returns something; the type returned is not compared. The name
  // is no sure guide: ModifierInfosTableau and OterDisciplines return a result, while
  // AjouterDisciplines, which also takes arrays, returns none.
  bool Resultat;
};

// In slot order, numbered from 1 after the three operations of IInterface.
const TSlot KSlotsProfesseur[] = {
    {1, u"AffecterPhoto", u"ANumeroProfesseur AStream", false},
    {2, u"CreerSurModele", u"var_AProfesseur out_ANumeroCree", false},
    {3, u"CreerAvecInfosCompletAvecAuthEtContraintesDef",
     u"const_ANom const_APrenom const_AAbreviationNom const_AInfos ANombreDoccurences "
     u"ANumeroCivilite const_ANumeroIndividu ANumeroStatut const_AQuotiteAnnuelle "
     u"const_AQuotiteService const_AQuotiteServiceRendu const_AMaxHeuresServices "
     u"ARemplacantPotentiel ANombreHeuresP1 ADateNaissance ANumeroVilleNaissance const_ADiplome "
     u"const_ACommentaire const_ANumeroInsee ADateEntreeEchelon ANoteInspection ANumeroInspecteur "
     u"ANumeroMatierePref ANumeroAutorisation ANumeroCoordonnees const_ANomJeuneFille ANumeroGrade "
     u"AEchelonGrade ANumeroModaliteAffectation ANumeroModaliteService ANumeroFonctionProf "
     u"ANumeroNatureSupport ANumeroDisciplineRecrut ASupport ADateGrade ADateAffectation "
     u"ADateInspection ANumeroGeneration const_ANUMEN const_AParametresInternet "
     u"AConsultationCDTAutorisee const_ACodeProfesseur ADateDerniereTentativeAuthentification "
     u"const_ATentativeConnexionCompteAvecEchec ADestinataireInfosGenerales "
     u"ADestinataireInfosParent out_ANumeroCree",
     false},
    {4, u"Creer", u"const_ANom const_APrenom out_ANumeroCree", false},
    {5, u"ModifierSurModele", u"ANumeroProfesseur var_AProfesseur ATenterDeRestaurer", false},
    {6, u"ModifierSurModeleAvecCoordonneesEtAuthentifiant",
     u"ANumeroProfesseur var_AProfesseur var_ACoordonnees var_AAuthentifiant "
     u"AActualiserDateAuthentifiant",
     false},
    {7, u"ModifierSurModeleAvecAuthentifiant",
     u"ANumeroProfesseur var_AProfesseur var_AAuthentifiant AActualiserDateAuthentifiant", false},
    {8, u"ModifierNom", u"ANumeroProfesseur const_ANom", false},
    {9, u"ModifierPrenom", u"ANumeroProfesseur const_APrenom", false},
    {10, u"ModifierAbreviationNom", u"ANumeroProfesseur const_AAbreviationNom", false},
    {11, u"ModifierAbreviationNomTableau",
     u"const_ATableauProfesseurs[] const_AAbreviationNom AOption", true},
    {12, u"ModifierInfos", u"ANumeroProfesseur const_AInfos", false},
    {13, u"ModifierInfosTableau", u"const_ATableauProfesseurs[] const_AInfos AOption", true},
    {14, u"ModifierNumeroCoordonnees", u"ANumeroProfesseur ANumeroCoordonnees AAvecSuppression",
     false},
    {15, u"ModifierCoordonnees", u"ANumeroProfesseur var_ACoordonnees", false},
    {16, u"ModifierAdresse1", u"ANumeroProfesseur const_AAdresse", false},
    {17, u"ModifierAdresse2", u"ANumeroProfesseur const_AAdresse", false},
    {18, u"ModifierAdresse3", u"ANumeroProfesseur const_AAdresse", false},
    {19, u"ModifierAdresse4", u"ANumeroProfesseur const_AAdresse", false},
    {20, u"ModifierCodePostal", u"ANumeroProfesseur const_ACodePostal", false},
    {21, u"ModifierVille", u"ANumeroProfesseur ANumeroVille", false},
    {22, u"ModifierVilleTableau", u"const_ATableauProfesseur[] ANumeroVille AOption", true},
    {23, u"ModifierPays", u"ANumeroProfesseur ANumeroPays", false},
    {24, u"ModifierPaysTableau", u"const_ATableauProfesseurs[] ANumeroPays AOption", true},
    {25, u"ModifierTelephoneFixe", u"ANumeroProfesseur const_ATelephoneFixe", false},
    {26, u"ModifierTelephonePortable", u"ANumeroProfesseur const_ATelephonePortable", false},
    {27, u"ModifierIndicatif", u"ANumeroProfesseur const_AAIndicatif", false},
    {28, u"ModifierEmail", u"ANumeroProfesseur const_AEmail ACorrDefautEmailAutorise", false},
    {29, u"ModifierEmailTableau",
     u"const_ATableauProfesseurs[] const_AEmail ACorrDefautEmailAutorise AOption", true},
    {30, u"ModifierCivilite", u"ANumeroProfesseur ANumeroCivilite", false},
    {31, u"ModifierCiviliteTableau", u"const_ATableauProfesseurs[] ANumeroCivilite AOption", true},
    {32, u"AjouterDiscipline",
     u"ANumeroProfesseur ANumeroDiscipline const_AApportHoraire out_ANumeroCree", false},
    {33, u"AjouterDisciplines",
     u"ANumeroProfesseur const_ANumerosDisciplines[] const_AApportsHoraires[]", false},
    {34, u"SubstituerDisciplinesParDisciplineNumeros",
     u"ANumeroProfesseur const_ANumerosDisciplines[] const_AApportsHoraires[] AMajQuotiteService",
     false},
    {35, u"SubstituerDisciplinesParDisciplineNumerosTableau",
     u"const_ANumerosProfesseurs[] const_ANumerosDisciplines[] const_AApportsHoraires[] "
     u"AMajQuotiteService AOption",
     true},
    {36, u"ModifierApportHoraireDiscipline",
     u"ANumeroProfesseur ANumeroDiscipline const_AApportHoraire", false},
    {37, u"ModifierTravailEnDemiJournee", u"ANumeroProfesseur ATravailEnDemiJournee", false},
    {38, u"ModifierTravailEnDemiJourneeTableau",
     u"const_ATableauProfesseurs[] ATravailEnDemiJournee AOption", true},
    {39, u"ModifierQuotiteAnnuelle", u"ANumeroProfesseur const_AQuotiteAnnuelle", false},
    {40, u"ModifierQuotiteAnnuelleTableau",
     u"const_ATableauProfesseurs[] const_AQuotiteAnnuelle AOption", true},
    {41, u"ModifierQuotiteService", u"ANumeroProfesseur const_AQuotiteService", false},
    {42, u"ModifierQuotiteServiceTableau",
     u"const_ATableauProfesseurs[] const_AQuotiteService AOption", true},
    {43, u"ModifierQuotiteServiceRendu", u"ANumeroProfesseur const_AQuotiteServiceRendu", false},
    {44, u"ModifierMaxHeuresParJour", u"ANumeroProfesseur AMaxHeuresParJour", false},
    {45, u"ModifierMaxHeuresParJourTableau",
     u"const_ATableauProfesseurs[] AMaxHeuresParJour AOption", true},
    {46, u"ModifierMaxHeuresMatin", u"ANumeroProfesseur AMaxHeuresMatin", false},
    {47, u"ModifierMaxHeuresMatinTableau", u"const_ATableauProfesseurs[] AMaxHeuresMatin AOption",
     true},
    {48, u"ModifierMaxHeuresApresMidi", u"ANumeroProfesseur AMaxHeuresApresMidi", false},
    {49, u"ModifierMaxHeuresApresMidiTableau",
     u"const_ATableauProfesseurs[] AMaxHeuresApresMidi AOption", true},
    {50, u"ModifierMaxHeuresServices", u"ANumeroProfesseur const_AMaxHeuresServices", false},
    {51, u"ModifierMaxHeuresServicesTableau",
     u"const_ATableauProfesseurs[] const_AMaxHeuresServices AOption", true},
    {52, u"ModifierMaxMatinsTravailles", u"ANumeroProfesseur AMaxMatinsTravailles", false},
    {53, u"ModifierMaxMatinsTravaillesTableau",
     u"const_ATableauProfesseurs[] AMaxMatinsTravailles AOption", true},
    {54, u"ModifierMaxApresMidisTravailles", u"ANumeroProfesseur AMaxApresMidisTravailles", false},
    {55, u"ModifierMaxApresMidisTravaillesTableau",
     u"const_ATableauProfesseurs[] AMaxApresMidisTravailles AOption", true},
    {56, u"ModifierJoursLibresGarantis", u"ANumeroProfesseur AJoursLibresGarantis", false},
    {57, u"ModifierJoursLibresGarantisTableau",
     u"const_ATableauProfesseurs[] AJoursLibresGarantis AOption", true},
    {58, u"ModifierDemiJoursLibresGarantis", u"ANumeroProfesseur ADemiJoursLibresGarantis", false},
    {59, u"ModifierDemiJoursLibresGarantisTableau",
     u"const_ATableauProfesseurs[] ADemiJoursLibresGarantis AOption", true},
    {60, u"ModifierStatut", u"ANumeroProfesseur ANumeroStatut", false},
    {61, u"ModifierStatutTableau", u"const_ATableauProfesseurs[] ANumeroStatut AOption", true},
    {62, u"ModifierSallePreferentielle", u"ANumeroProfesseur ANumeroSallePreferentielle", false},
    {63, u"ModifierSallePreferentielleTableau",
     u"const_ATableauProfesseurs[] ANumeroSallePreferentielle AOption", true},
    {64, u"ModifierRemplacantPotentiel", u"ANumeroProfesseur ARemplacantPotentiel", false},
    {65, u"ModifierRemplacantPotentielTableau",
     u"const_ATableauProfesseurs[] ARemplacantPotentiel AOption", true},
    {66, u"ModifierNombreHeuresP1", u"ANumeroProfesseur ANombreHeuresP1", false},
    {67, u"ModifierNombreHeuresP1Tableau", u"const_ATableauProfesseurs[] ANombreHeuresP1 AOption",
     true},
    {68, u"ModifierDateNaissance", u"ANumeroProfesseur ADateNaissance", false},
    {69, u"ModifierVilleNaissance", u"ANumeroProfesseur ANumeroVilleNaissance", false},
    {70, u"ModifierVilleNaissanceTableau",
     u"const_ATableauProfesseur[] ANumeroVilleNaissance AOption", true},
    {71, u"ModifierDiplome", u"ANumeroProfesseur const_ADiplome", false},
    {72, u"ModifierDiplomeTableau", u"const_ATableauProfesseur[] const_ADiplome AOption", true},
    {73, u"ModifierCommentaire", u"ANumeroProfesseur const_ACommentaire", false},
    {74, u"ModifierDateEntreeEchelon", u"ANumeroProfesseur ADateEntreeEchelon", false},
    {75, u"ModifierDateEntreeEchelonTableau",
     u"const_ATableauProfesseur[] ADateEntreeEchelon AOption", true},
    {76, u"ModifierNoteInspection", u"ANumeroProfesseur ANoteInspection", false},
    {77, u"ModifierInspecteur", u"ANumeroProfesseur ANumeroInspecteur", false},
    {78, u"ModifierNumeroInsee", u"ANumeroProfesseur const_AInsee", false},
    {79, u"ModifierMatierePref", u"ANumeroProfesseur ANumeroMatiere", false},
    {80, u"ModifierMatierePrefTableau", u"const_ATableauProfesseurs[] ANumeroMatiere AOption",
     true},
    {81, u"ModifierAccepteSMS", u"ANumeroProfesseur AAccepteSMS", false},
    {82, u"ModifierAccepteSMSTableau", u"const_ATableauProfesseurs[] AAccepteSMS AOption", true},
    {83, u"ModifierJoursEcourtesMatin", u"ANumeroProfesseur AJoursEcourtesMatin", false},
    {84, u"ModifierJoursEcourtesMatinTableau",
     u"const_ATableauProfesseurs[] AJoursEcourtesMatin AOption", true},
    {85, u"ModifierHeuresEcourteesMatin", u"ANumeroProfesseur AHeuresEcourteesMatin", false},
    {86, u"ModifierHeuresEcourteesMatinTableau",
     u"const_ATableauProfesseurs[] AHeuresEcourteesMatin AOption", true},
    {87, u"ModifierJoursEcourtesApresMidi", u"ANumeroProfesseur AJoursEcourtesApresMidi", false},
    {88, u"ModifierJoursEcourtesApresMidiTableau",
     u"const_ATableauProfesseurs[] AJoursEcourtesApresMidi AOption", true},
    {89, u"ModifierHeuresEcourteesApresMidi", u"ANumeroProfesseur AHeuresEcourteesApresMidi",
     false},
    {90, u"ModifierHeuresEcourteesApresMidiTableau",
     u"const_ATableauProfesseurs[] AHeuresEcourteesApresMidi AOption", true},
    {91, u"ModifierJoursConcernesDemiPension", u"ANumeroProfesseur AJoursConcernesDemiPension",
     false},
    {92, u"AjouterOuRetirerJoursDansJoursConcernesDemiPension", u"ANumeroProfesseur AJours AAjout",
     false},
    {93, u"ModifierAutorisation", u"ANumeroProfesseur ANumeroAutorisation", false},
    {94, u"ModifierAutorisationTableau",
     u"const_ATableauProfesseurs[] ANumeroAutorisationProfesseur AOption", true},
    {95, u"AffecterContraintesInitiales", u"ANumeroProfesseur", false},
    {96, u"ModifierLoginInternet", u"ANumeroProfesseur const_ALogin", false},
    {97, u"ModifierLoginInternetSelonMode", u"ANumeroProfesseur AModeLogin", false},
    {98, u"ModifierLoginInternetSelonModeTableau",
     u"const_ATableauProfesseurs[] AModeLogin AOption", true},
    {99, u"ModifierMotDePasseInternet",
     u"ANumeroProfesseur const_AMotDePasseInternet AMasquerLeMot", false},
    {100, u"ModifierMotDePasseInternetTableau",
     u"const_ATableauProfesseurs[] const_AMotDePasseInternet AMasquerLeMot AOption", true},
    {101, u"ModifierAleatoirementMotDePasseInternet",
     u"ANumeroProfesseur AMasquerLeMot ATailleMotDePasse", false},
    {102, u"ModifierAleatoirementMotDePasseInternetTableau",
     u"const_ATableauProfesseurs[] AMasquerLeMot ATailleMotDePasse AOption", true},
    {103, u"ModifierAuthentifiant", u"ANumeroProfesseur var_AAuthentifiant AActualiserDate", false},
    {104, u"ModifierAuthentifiantENT", u"ANumeroProfesseur var_AAuthentifiantENT AActualiserDate",
     false},
    {105, u"ModifierAuthentifiantCAS", u"ANumeroProfesseur var_AAuthentifiantCAS AActualiserDate",
     false},
    {106, u"ModifierAuthentifiantIManuel", u"ANumeroProfesseur const_ALoginIManuel", false},
    {107, u"ModifierAuthentifiantTulvanex",
     u"ANumeroProfesseur var_AAuthentifiantTulvanex AActualiserDate", false},
    {108, u"ModifierAuthentifiantImportENT",
     u"ANumeroProfesseur var_AAuthentifiantImportENT AActualiserDate", false},
    {109, u"ModifierMotDePasseTulvanex", u"ANumeroProfesseur const_AMotDePasse AMasquerLeMot",
     false},
    {110, u"ModifierMotDePasseTulvanexTableau",
     u"const_ATableauProfesseurs[] const_AMotDePasse AOption", true},
    {111, u"ModifierLoginENT", u"ANumeroProfesseur const_ALogin", false},
    {112, u"ModifierLoginENTSelonMode", u"ANumeroProfesseur AModeLogin", false},
    {113, u"ModifierLoginENTSelonModeTableau", u"const_ATableauProfesseurs[] AModeLogin AOption",
     true},
    {114, u"ModifierLoginCAS", u"ANumeroProfesseur const_ALoginCAS", false},
    {115, u"AffecterAuthentifiantInitialDeGenre", u"ANumeroProfesseur AGenreAuthentifiant", false},
    {116, u"ModifierNomJeuneFille", u"ANumeroProfesseur const_ANomJeuneFille", false},
    {117, u"ModifierGrade", u"ANumeroProfesseur ANumeroGrade", false},
    {118, u"ModifierGradeTableau", u"const_ATableauProfesseurs[] ANumeroGrade AOption", true},
    {119, u"ModifierEchelonGrade", u"ANumeroProfesseur AEchelonGrade", false},
    {120, u"ModifierEchelonGradeTableau", u"const_ATableauProfesseurs[] AEchelonGrade AOption",
     true},
    {121, u"ModifierModaliteAffectation", u"ANumeroProfesseur ANumeroModaliteAffectation", false},
    {122, u"ModifierModaliteAffectationTableau",
     u"const_ATableauProfesseurs[] ANumeroModaliteAffectation AOption", true},
    {123, u"ModifierModaliteService", u"ANumeroProfesseur ANumeroModaliteService", false},
    {124, u"ModifierModaliteServiceTableau",
     u"const_ATableauProfesseurs[] ANumeroModaliteService AOption", true},
    {125, u"ModifierFonctionProf", u"ANumeroProfesseur ANumeroFonctionProf", false},
    {126, u"ModifierFonctionProfTableau",
     u"const_ATableauProfesseurs[] ANumeroFonctionProf AOption", true},
    {127, u"ModifierNatureSupport", u"ANumeroProfesseur ANumeroNatureSupport", false},
    {128, u"ModifierNatureSupportTableau",
     u"const_ATableauProfesseurs[] ANumeroNatureSupport AOption", true},
    {129, u"ModifierDisciplineRecrut", u"ANumeroProfesseur ANumeroDisciplineRecrut", false},
    {130, u"ModifierDisciplineRecrutTableau",
     u"const_ATableauProfesseurs[] ANumeroDisciplineRecrut AOption", true},
    {131, u"ModifierSupport", u"ANumeroProfesseur ASupport", false},
    {132, u"ModifierSupportTableau", u"const_ATableauProfesseurs[] ASupport AOption", true},
    {133, u"ModifierDateGrade", u"ANumeroProfesseur ADateGrade", false},
    {134, u"ModifierDateGradeTableau", u"const_ATableauProfesseurs[] ADateGrade AOption", true},
    {135, u"ModifierDateAffectation", u"ANumeroProfesseur ADateAffectation", false},
    {136, u"ModifierDateAffectationTableau",
     u"const_ATableauProfesseurs[] ADateAffectation AOption", true},
    {137, u"ModifierDateInspection", u"ANumeroProfesseur ADateInspection", false},
    {138, u"ModifierDateInspectionTableau", u"const_ATableauProfesseurs[] ADateInspection AOption",
     true},
    {139, u"ModifierNumeroGeneration", u"ANumeroProfesseur ANumeroGeneration", false},
    {140, u"ModifierNumeroGenerationTableau",
     u"const_ATableauProfesseurs[] ANumeroGeneration AOption", true},
    {141, u"ModifierNUMEN", u"ANumeroProfesseur const_ANUMEN", false},
    {142, u"ModifierAutorisationConsultationCDT", u"ANumeroProfesseur AAutoriser", false},
    {143, u"ModifierAutorisationConsultationCDTTableau",
     u"const_ATableauProfesseurs[] AAutoriser AOption", true},
    {144, u"ModifierParametresInternet", u"ANumeroProfesseur const_AParametresInternet", false},
    {145, u"ModifierDateDerniereModificationMotDePasseInternet",
     u"ANumeroProfesseur ADateDerniereModificationMotDePasse", false},
    {146, u"ModifierDateDerniereConnexionInternet", u"ANumeroProfesseur ADate", false},
    {147, u"ModifierDateDerniereTentativeConnexionCompteAvecEchec",
     u"ANumeroProfesseur ADateDerniereTentative", false},
    {148, u"ModifierAccepteEmail", u"ANumeroProfesseur AAccepteEmail", false},
    {149, u"ModifierAccepteEmailTableau", u"const_ATableauProfesseurs[] AAccepte AOption", true},
    {150, u"ModifierAccepteCourrier", u"ANumeroProfesseur AAccepteCourrier", false},
    {151, u"ModifierAccepteCourrierTableau", u"const_ATableauProfesseurs[] AAccepte AOption", true},
    {152, u"ModifierDestinataireInfosGenerales", u"ANumeroProfesseur ADestinataireInfosGenerales",
     false},
    {153, u"ModifierDestinataireInfosGeneralesTableau",
     u"const_ATableauProfesseurs[] ADestinataireInfosGenerales AOption", true},
    {154, u"ModifierDestinataireInfosParent", u"ANumeroProfesseur ADestinataireInfosParent", false},
    {155, u"ModifierDestinataireInfosParentTableau",
     u"const_ATableauProfesseurs[] ADestinataireInfosParent AOption", true},
    {156, u"ModifierIDNathan", u"ANumeroProfesseur const_AIDNathan", false},
    {157, u"ReInitialiserContraintesTableau", u"const_ATableauProfesseurs[] AOption", true},
    {158, u"ModifierJoursConcernesDemiPensionTableau",
     u"const_ATableauProfesseurs[] AJoursConcernesDemiPension AOption", true},
    {159, u"AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
     u"const_ATableauProfesseurs[] AJours AAjout AOption", true},
    {160, u"AffecterMotDePasseTulvanexAleatoireTableau",
     u"const_ATableauProfesseurs[] ATailleMotDePasse AOption", true},
    {161, u"InitialiserMotDePasseTulvanexTableau", u"const_ATableauProfesseurs[]", true},
    {162, u"SupprimerPhoto", u"ANumeroProfesseur", false},
    {163, u"SupprimerPhotoPourTableau", u"const_ATableauProfesseurs[] AOption", true},
    {164, u"Supprimer",
     u"ANumeroProfesseur ADonneesBloquantesAForcer AForcerSuppressionCoursDeStatut", false},
    {165, u"SupprimerTableau",
     u"const_ATableauProfesseurs[] ADonneesBloquantesAForcer AForcerSuppressionCoursDeStatut "
     u"AOption",
     true},
    {166, u"SupprimerTous", u"ADonneesBloquantesAForcer AForcerSuppressionCoursDeStatut AOption",
     true},
    {167, u"OterDiscipline", u"ANumeroProfesseur ANumeroDiscipline", false},
    {168, u"OterDisciplineTableau", u"const_ANumerosProfesseurs[] ANumeroDiscipline AOption", true},
    {169, u"OterDisciplines", u"ANumeroProfesseur const_ANumerosDisciplines[] AOption", true},
};

// The second interface has its own numbering, again from 1. Both reads hand their content back
// through an out parameter, which is why neither has a result.
const TSlot KSlotsPhoto[] = {
    {1, u"LirePhoto", u"ANumeroProfesseur out_AStreamPhoto", false},
    {2, u"LirePhotos", u"const_ANumerosProfesseurs[] out_AStreamPhotos", false},
};

// The rights: the full creations, logins, passwords, profile, grading-client
// batches, tracking and whole-set operations are an administrator's; the
// photo reads and a teacher's own password any logged user's; every other
// setter a modifying connection's.
const std::set<std::u16string_view> KAdministrateur = {
    u"CreerSurModele",
    u"CreerAvecInfosCompletAvecAuthEtContraintesDef",
    u"ModifierSurModeleAvecCoordonneesEtAuthentifiant",
    u"ModifierSurModeleAvecAuthentifiant",
    u"ModifierAutorisation",
    u"ModifierAutorisationTableau",
    u"ModifierLoginInternet",
    u"ModifierLoginInternetSelonMode",
    u"ModifierLoginInternetSelonModeTableau",
    u"ModifierMotDePasseInternetTableau",
    u"ModifierAleatoirementMotDePasseInternet",
    u"ModifierAleatoirementMotDePasseInternetTableau",
    u"ModifierAuthentifiant",
    u"ModifierAuthentifiantENT",
    u"ModifierAuthentifiantCAS",
    u"ModifierAuthentifiantIManuel",
    u"ModifierAuthentifiantTulvanex",
    u"ModifierAuthentifiantImportENT",
    u"ModifierMotDePasseTulvanex",
    u"ModifierMotDePasseTulvanexTableau",
    u"ModifierLoginENT",
    u"ModifierLoginENTSelonMode",
    u"ModifierLoginENTSelonModeTableau",
    u"ModifierLoginCAS",
    u"AffecterAuthentifiantInitialDeGenre",
    u"ModifierAutorisationConsultationCDT",
    u"ModifierAutorisationConsultationCDTTableau",
    u"ModifierParametresInternet",
    u"ModifierDateDerniereModificationMotDePasseInternet",
    u"ModifierDateDerniereConnexionInternet",
    u"ModifierDateDerniereTentativeConnexionCompteAvecEchec",
    u"AffecterMotDePasseTulvanexAleatoireTableau",
    u"InitialiserMotDePasseTulvanexTableau",
    u"SupprimerTous",
};
// ModifierMotDePasseInternet belongs here for one teacher, while its batch form,
// ModifierMotDePasseInternetTableau, is in the administrator's set. The two names must not be
// brought together in one set.
const std::set<std::u16string_view> KLecture = {u"ModifierMotDePasseInternet", u"LirePhoto",
                                                u"LirePhotos"};

// The administrator's set is consulted first, then the reading one, and whatever is in neither
// falls to the modifying right. ModifierNom is in neither and gives "Base.Modifier"; LirePhoto
// gives "Lecture". A name misspelt in a set shows up as a failure of the real method, which then
// falls to the default.
UString DroitAttendu(std::u16string_view AMethode) {
  if (KAdministrateur.contains(AMethode)) return u"AdministrateurOuSuperviseur";
  if (KLecture.contains(AMethode)) return u"Lecture";
  return u"Base.Modifier";
}

// The parameters of a generated method as the table writes them.
UString Signature(const TInfoMethodeType& m) {
  // Stays empty for a method without parameters, so such a row would carry an empty string.
  UString r;
  for (const TInfoParametreMethode& p : m.Parametres) {
    // The space goes before each parameter except the first, so nothing trails at the end. The
    // result is compared with the literal as a whole, and one space too many would make them
    // differ.
    if (!r.empty()) r += u" ";
    // One prefix at most, and the order decides: out wins over var, and var over const, when
    // several flags are set together. A parameter with none of the three is written with its bare
    // name, like ANumeroProfesseur.
    if (p.Drapeaux & pfOut)
      r += u"out_";
    else if (p.Drapeaux & pfVar)
      r += u"var_";
    else if (p.Drapeaux & pfConst)
      r += u"const_";
    // The name is taken as generated, so its spelling is part of the contract: the doubled letter
    // in const_AAIndicatif has to stay in the row as long as the interface has it.
    r += p.Nom;
    // The array flag combines with any passing, so it is tested apart from the chain above. A
    // parameter with both the const and array flags comes out as const_ATableauProfesseurs[].
    if (p.Drapeaux & pfArray) r += u"[]";
  }
  // For AjouterDiscipline this gives "ANumeroProfesseur ANumeroDiscipline const_AApportHoraire
  // out_ANumeroCree". The parameters' types do not appear, so a type that changes under the same
  // name and passing leaves the string as it was.
  return r;
}

// Works on the interface's generated description alone and needs no base. An assertion that fails
// in here ends only this helper: the calling test goes on to the other interface.
void VerifierSlots(const TGUID& AGuid, std::span<const TSlot> ASlots) {
  const TInterfaceInvocable* i = InterfaceInvocable(AGuid);
  ASSERT_TRUE(i);
  const auto& m = i->Methodes();
  // Has to come before the loop, which indexes the generated list with the rows' numbers. With
  // equal sizes and numbers running from 1 to the size, every index is within range. It also
  // catches a generated method that has no row.
  ASSERT_EQ(m.size(), ASlots.size());
  for (const TSlot& s : ASlots) {
    const TInfoMethodeType& x = m[size_t(s.Numero - 1)];
    // Puts the method's name on each failure of this turn; without it a differing right would not
    // say which row it belongs to.
    SCOPED_TRACE(VersUtf8(s.Nom));
    // From here on the checks do not stop the loop, so one run reports every row that differs. A
    // method inserted in the middle shows up as a series of shifted names after it.
    EXPECT_EQ(x.Nom, s.Nom);
    EXPECT_EQ(Signature(x), s.Parametres);
    EXPECT_EQ(x.TypeResultat != nullptr, s.Resultat);
    // The right is looked up by the expected name and not by the generated one, so it stays tied
    // to the row even when the slot holds another method.
    EXPECT_EQ(x.Droit, DroitAttendu(s.Nom));
  }
}

TEST(ProfesseurContrat, LesDeuxInterfacesSlotParSlot) {
  // The identifiers are pinned as text because they are what an interface is asked for by, here
  // and in GetProxy. Changing one would cut off the clients that hold the old value, even with the
  // methods untouched.
  EXPECT_EQ(IServiceProfesseur::IID.VersTexte(), u"{EC6B8085-A288-4704-8259-1B63EF9B8D09}");
  EXPECT_EQ(IServicePhotoProfesseur::IID.VersTexte(), u"{6C9847D7-EDB5-466B-ADD4-524430D5386F}");
  VerifierSlots(IServiceProfesseur::IID, KSlotsProfesseur);
  VerifierSlots(IServicePhotoProfesseur::IID, KSlotsPhoto);
}

// The table each parameter's numbers or whole record cross by, in every
// method that has it; a counter crosses as it is.
struct TLiaisonAttendue {
  // The path under which the serialiser is registered. For an open array it ends in ".Elements",
  // because the binding is on each number in the array and not on the array itself.
  const char16_t* Parametre;
  // A function and not a pointer to a table: KLiaisons is a constant at namespace level, while the
  // tables belong to the base that each test's fixture builds. The test calls it with that base.
  TXiClientServeur_* (*Table)(TBaseXiSco*);
  // True when the whole record crosses, as for AProfesseur, and false when only a number does, as
  // for ANumeroProfesseur. TableLiee uses it to choose the class of serialiser it expects.
  bool Enregistrement;
};

// Makes a plain function out of an accessor of the base. Pointers to the accessors themselves
// could not share one array, since their types follow the table each returns; here the returned
// pointer is converted to the common TXiClientServeur_*.
template <auto AAcces>
TXiClientServeur_* T(TBaseXiSco* b) {
  return (b->*AAcces)();
}

// One row serves every method that has the parameter, so each spelling in use needs its own:
// ATableauProfesseurs, ATableauProfesseur and ANumerosProfesseurs all lead to the teachers.
// Different names may share a table, as ANumeroVille and ANumeroVilleNaissance do. ANumeroCree is
// left out because its table depends on the method, and ANumeroGeneration because it designates no
// table; the end of the binding test deals with both.
const TLiaisonAttendue KLiaisons[] = {
    {u"ANumeroProfesseur", &T<&TBaseXiSco::XiProfesseur>, false},
    {u"ATableauProfesseurs.Elements", &T<&TBaseXiSco::XiProfesseur>, false},
    {u"ATableauProfesseur.Elements", &T<&TBaseXiSco::XiProfesseur>, false},
    {u"ANumerosProfesseurs.Elements", &T<&TBaseXiSco::XiProfesseur>, false},
    {u"AProfesseur", &T<&TBaseXiSco::XiProfesseur>, true},
    {u"ANumeroCivilite", &T<&TBaseXiSco::XiCivilite>, false},
    {u"ANumeroStatut", &T<&TBaseXiSco::XiStatut>, false},
    {u"ANumeroVille", &T<&TBaseXiSco::XiVille>, false},
    {u"ANumeroVilleNaissance", &T<&TBaseXiSco::XiVille>, false},
    {u"ANumeroPays", &T<&TBaseXiSco::XiPays>, false},
    {u"ANumeroInspecteur", &T<&TBaseXiSco::XiInspecteurPedagogique>, false},
    {u"ANumeroMatierePref", &T<&TBaseXiSco::XiMatiere>, false},
    {u"ANumeroMatiere", &T<&TBaseXiSco::XiMatiere>, false},
    {u"ANumeroAutorisation", &T<&TBaseXiSco::XiAutorisationProfesseur>, false},
    {u"ANumeroAutorisationProfesseur", &T<&TBaseXiSco::XiAutorisationProfesseur>, false},
    {u"ANumeroCoordonnees", &T<&TBaseXiSco::XiCoordonnees>, false},
    {u"ACoordonnees", &T<&TBaseXiSco::XiCoordonnees>, true},
    {u"AAuthentifiant", &T<&TBaseXiSco::XiAuthentifiant>, true},
    {u"AAuthentifiantENT", &T<&TBaseXiSco::XiAuthentifiant>, true},
    {u"AAuthentifiantCAS", &T<&TBaseXiSco::XiAuthentifiant>, true},
    {u"AAuthentifiantTulvanex", &T<&TBaseXiSco::XiAuthentifiant>, true},
    {u"AAuthentifiantImportENT", &T<&TBaseXiSco::XiAuthentifiant>, true},
    {u"ANumeroGrade", &T<&TBaseXiSco::XiGrade>, false},
    {u"ANumeroModaliteAffectation", &T<&TBaseXiSco::XiModaliteAffectation>, false},
    {u"ANumeroModaliteService", &T<&TBaseXiSco::XiModaliteService>, false},
    {u"ANumeroFonctionProf", &T<&TBaseXiSco::XiFonctionProf>, false},
    {u"ANumeroNatureSupport", &T<&TBaseXiSco::XiNatureSupport>, false},
    {u"ANumeroDisciplineRecrut", &T<&TBaseXiSco::XiDiscipline>, false},
    {u"ANumeroDiscipline", &T<&TBaseXiSco::XiDiscipline>, false},
    {u"ANumerosDisciplines.Elements", &T<&TBaseXiSco::XiDiscipline>, false},
    {u"ANumeroSallePreferentielle", &T<&TBaseXiSco::XiSalle>, false},
};

// Gives the table a parameter is bound to, or null when the parameter has no serialiser or has one
// of another class than the one asked for. A caller that expects a table thus checks the kind of
// binding at the same time as its target.
TXiClientServeur_* TableLiee(TInfoMethodeServiceInvocable* AMethode, const UString& AParametre,
                             bool AEnregistrement) {
  // Kept in s until the function returns, because the casts below work on the bare pointer taken
  // from it.
  auto s = AMethode->GetSerialisateurParametre(AParametre);
  if (!s) return nullptr;
  if (AEnregistrement) {
    // The cast gives null for a serialiser that is not a TSerialisateurArticle. A record parameter
    // bound by number only would then come back as null and differ from the expected table.
    auto* r = dynamic_cast<TSerialisateurArticle*>(s.get());
    return r ? r->Table() : nullptr;
  }
  auto* n = dynamic_cast<TSerialisateurNumeroArticle*>(s.get());
  return n ? n->Table() : nullptr;
}

class ProfesseurDeclaration : public ::testing::Test {
 protected:
  // The base and the proxies come from the same object, so the tables in the declaration can be
  // compared by address with those of E.Base.
  TProfesseursEssai E;
  IPtr<IProxyServiceInvocable> Proxy(const TGUID& g) { return E.Proxies.GetProxy(g); }
  // The declaration is reached through the proxy, which also answers to IAvecInfoServiceInvocable.
  // The tests thus look at the description attached to the proxy itself.
  IPtr<IInfoServiceInvocable> Info(const TGUID& g) {
    return As<IAvecInfoServiceInvocable>(Proxy(g))->GetInfoServiceInvocable();
  }
};

// Crosses every row of the main interface with every expected binding and compares only where the
// method has the parameter. The parameters are read from the rows and not from the declaration, so
// a binding that was never declared is noticed.
TEST_F(ProfesseurDeclaration, ChaqueParametreLieASaTable) {
  // Held for the whole test, since the loop works on bare method pointers obtained from it.
  IPtr<IInfoServiceInvocable> i = Info(IServiceProfesseur::IID);
  for (const TSlot& s : KSlotsProfesseur) {
    SCOPED_TRACE(VersUtf8(s.Nom));
    // Found by name here, whereas VerifierSlots goes by position. It is an assertion because m is
    // used for every binding of the row.
    TInfoMethodeServiceInvocable* m = i->GetInfoMethodeDeNom(s.Nom);
    ASSERT_TRUE(m);
    const std::u16string_view p(s.Parametres);
    for (const TLiaisonAttendue& l : KLiaisons) {
      UString LNom = l.Parametre;
      const bool LElements = LNom.ends_with(u".Elements");
      // 9 is the length of ".Elements": the 28 characters of "ATableauProfesseurs.Elements" leave
      // the 19 of "ATableauProfesseurs", the name the signature uses.
      const UString LBase = LElements ? LNom.substr(0, LNom.size() - 9) : LNom;
      // The parameter as the signature writes it, whatever its passing.
      const bool LPresent =
          (u" " + UString(p) + u" ").find(u"_" + LBase + (LElements ? u"[]" : u"") + u" ") !=
              UString::npos ||
          (u" " + UString(p) + u" ").find(u" " + LBase + u" ") != UString::npos;
      // The spaces added around the signature make the search match whole names: " ANumeroVille "
      // is not found in a signature that has only ANumeroVilleNaissance. The first form starts at
      // the underscore of any prefix, so "_AProfesseur " matches var_AProfesseur; the second takes
      // parameters without a prefix. Only the first adds the "[]" of an array, which is enough
      // because every array in the rows is const.
      if (!LPresent) continue;
      SCOPED_TRACE(VersUtf8(LNom));
      // The serialiser is asked for under the full name, with ".Elements" where there is one. The
      // comparison is between pointers: it must be this base's own table, and a null from
      // TableLiee fails as well.
      EXPECT_EQ(TableLiee(m, LNom, l.Enregistrement), l.Table(&*E.Base));
    }
  }
  // The numbers made: a teacher, except the discipline link of AjouterDiscipline.
  for (const char16_t* c :
       {u"CreerSurModele", u"CreerAvecInfosCompletAvecAuthEtContraintesDef", u"Creer"})
    EXPECT_EQ(TableLiee(i->GetInfoMethodeDeNom(c), u"ANumeroCree", false), E.Base->XiProfesseur());
  // What this method creates is the link between a teacher and a discipline, so its number belongs
  // to the relation's table although the parameter has the same name as in the creations above.
  EXPECT_EQ(TableLiee(i->GetInfoMethodeDeNom(u"AjouterDiscipline"), u"ANumeroCree", false),
            E.Base->XiRelationProfesseurDiscipline());
  // A plain counter.
  for (const char16_t* c : {u"ModifierNumeroGeneration", u"ModifierNumeroGenerationTableau"})
    EXPECT_EQ(TableLiee(i->GetInfoMethodeDeNom(c), u"ANumeroGeneration", false), nullptr);
}

TEST_F(ProfesseurDeclaration, ProxiesEtAutorisationsSpeciales) {
  // Both interfaces go through the same checks, so they are expected to agree on asynchronous
  // calls and on the client types. A difference between them would need separate checks.
  for (const TGUID& g : {IServiceProfesseur::IID, IServicePhotoProfesseur::IID}) {
    IPtr<IProxyServiceInvocable> p = Proxy(g);
    // Asserted before use, so an interface without a proxy ends the test here.
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->GetAsynchronePossible());
    EXPECT_EQ(p->GetTypesDeClient(), 10u);
  }
  IPtr<IInfoServiceInvocable> i = Info(IServicePhotoProfesseur::IID);
  // The two photo reads must carry the same special authorisations. The value is compared whole,
  // so a change to one of them alone is noticed.
  EXPECT_EQ(i->GetInfoMethodeDeNom(u"LirePhoto")->FAutorisationsSpeciales, 12u);
  EXPECT_EQ(i->GetInfoMethodeDeNom(u"LirePhotos")->FAutorisationsSpeciales, 12u);
  // The binding test above walks only the main interface's rows, so the numbers of the photo
  // interface are checked here, one teacher for LirePhoto and the array's elements for LirePhotos.
  EXPECT_EQ(TableLiee(i->GetInfoMethodeDeNom(u"LirePhoto"), u"ANumeroProfesseur", false),
            E.Base->XiProfesseur());
  EXPECT_EQ(
      TableLiee(i->GetInfoMethodeDeNom(u"LirePhotos"), u"ANumerosProfesseurs.Elements", false),
      E.Base->XiProfesseur());
  // The counterpart of the two photo reads: an ordinary creation carries no special authorisation,
  // which shows that their value is declared for them and is not one given to every method.
  EXPECT_EQ(Info(IServiceProfesseur::IID)->GetInfoMethodeDeNom(u"Creer")->FAutorisationsSpeciales,
            0u);
}

}  // namespace test_professeur_contrat
}  // namespace tessaron
