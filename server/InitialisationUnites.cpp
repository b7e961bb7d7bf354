// The ordered start-up of the server's units: options, hooks and the data
// of the registries' lists.
#include "server/InitialisationUnites.h"

#include <boost/describe/enum_from_string.hpp>
#include <clocale>
#include <mutex>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsCorva.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/systeme/ChangementDeLangue.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/Traduction.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/exchange/ExportDBF.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/timetable/Type_Diagnostic.h"
#include "service/application/LigneDeCommande.h"

namespace tessaron {

// Text of the exception that ends ExecuterCrochetsInitialisationApplication. It is needed just
// when the language module did not load, so it has to come from the compiled-in French.
TS_RESOURCESTRING(RS_InitialisationModuleRessources,
                  u"Installation incorrecte : impossible de charger le module de ressources.");

namespace {

// Raised by InitialiserUnites and lowered by FinaliserUnites; while it is true, a further
// InitialiserUnites does nothing.
bool GUnitesInitialisees = false;

// Options files beside the program, named after it; a program started
// without parameters asks before each read.
void DefinirContexteOptionsUnites() {
  UString LNom = TPath::ExtractFileName(TLigneDeCommande::ParamStr(0));
  // Cuts at the last dot only: "Serveur.exe" gives "Serveur" and "a.b.exe" gives "a.b". The test p
  // > 0 keeps a name such as ".exe" whole, since cutting at position 0 would leave it empty.
  if (const size_t p = LNom.rfind(u'.'); p != UString::npos && p > 0) LNom.resize(p);
  // Reached when the command line gives no program name; without a fallback the options files
  // would have no base name.
  if (LNom.empty()) LNom = u"Tessaron";
  // The lambda captures nothing and counts the parameters when it is called, not when the context
  // is set.
  TOptionsWrapper::DefinirContexte({TPath::RepertoireExecutable(), std::move(LNom),
                                    [] { return TLigneDeCommande::ParamCount() == 0; }});
}

// Runs from top to bottom, and the order matters: each copy of defaults stands before the load of
// the same options, because a copy made afterwards would overwrite what the file supplied. The
// image limits are applied right after the library options are loaded; any earlier and the file
// would not have been read yet. The lambdas capture nothing, which lets them sit in a constexpr
// table as plain functions. A new group of options needs its copy step above its load step.
constexpr TypeEtapeOptionsUnites KEtapesOptionsUnites[] = {
    {u"copie TypeOptionsLibrairies", [] { OptionsLibrairies() = KOptionsLibrairiesParDefaut; }},
    {u"copie TypeOptionsCommunProduits",
     [] {
       // One step resets two separate globals, the common options and their Internet files part,
       // but each has its own load step further down. Both must be reset here, before the first of
       // those loads.
       OptionsCommunProduits() = TypeOptionsCommunProduits{};
       OptionsCommunProduitsFichiersInternet() = KOptionsCommunProduitsFichiersInternetParDefaut;
     }},
    {u"copie TypeOptionsNebrix", [] { RemplacerOptionsNebrix(OptionsNebrixParDefaut()); }},
    {u"chargement Options Librairies", [] { ChargerDepuisFichier<TOptionsWrapperLibrairies>(); }},
    {u"application des limites d'images", [] { AppliquerOptionsImages(); }},
    {u"chargement Options CommunProduits",
     [] { ChargerDepuisFichier<TOptionsWrapperCommunProduits>(); }},
    {u"chargement Options CommunProduits Fichiers Internet",
     [] { ChargerDepuisFichier<TOptionsWrapperCommunProduitsFichiersInternet>(); }},
    {u"chargement Options NEBRIX", [] { ChargerDepuisFichier<TOptionsWrapperNebrix>(); }},
    {u"copie TypeOptionsCorva", [] { OptionsCorva() = KOptionsCorvaParDefaut; }},
    {u"chargement Options KIV", [] { ChargerDepuisFichier<TOptionsWrapperKIV>(); }},
};

// Pairs each interface name with its GUID for InitialiserUnites, which passes both to the
// meta-information registry. The GUID strings are converted during compilation. Nothing here ties
// a row to the interface's own declaration, so a GUID changed there must be changed here as well.
constexpr TypeMetaInfoInterfaceUnites KMetaInfosInterfacesUnites[] = {
    {u"IFSTout", TGUID::Depuis("{F6766612-2D48-4121-A057-46E58AF0585A}")},
    {u"IFSPourTrace", TGUID::Depuis("{D4A6F564-CD4E-408B-98B6-96CCB6025934}")},
    {u"IInstanciateurObjetSerialisable", TGUID::Depuis("{A664AAF8-770B-407F-A93F-BDA33DEF5137}")},
    {u"IFSJustePourTailleMemoire", TGUID::Depuis("{DBEA9D74-394D-432C-9693-05C901AE209B}")},
    {u"IFSSerialisableXml", TGUID::Depuis("{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}")},
    {u"IFSElements", TGUID::Depuis("{AAFF827C-3801-422D-9B48-C8EE525F3E50}")},
    {u"IAvecMetaInfoTypeDonnee", TGUID::Depuis("{562E19EB-E9DE-4043-8C4C-C79148289B61}")},
    {u"IAvecClasseParametre", TGUID::Depuis("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}")},
    {u"IParametreBooleen", TGUID::Depuis("{BB724B66-4DB2-412F-97E0-C83D40888493}")},
    {u"IParametreByteArray", TGUID::Depuis("{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}")},
    {u"IParametreCardinal", TGUID::Depuis("{3876637E-0BD0-4A5F-89D1-E4C5525CB419}")},
    {u"IParametreDateTime", TGUID::Depuis("{4BE75FF8-C12C-42F6-83D8-71A45509477F}")},
    {u"IParametreInt64", TGUID::Depuis("{5B2A8738-BB69-4192-A5CF-2179D99F5F71}")},
    {u"IParametreInteger", TGUID::Depuis("{F90C7656-A512-40A2-928E-3ECD57D22DBF}")},
    {u"IParametreIntegerArray", TGUID::Depuis("{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}")},
    {u"IParametreReal", TGUID::Depuis("{5D8B95CA-9F89-477D-84F2-416E4BBA9F0E}")},
    {u"IParametreString", TGUID::Depuis("{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}")},
    {u"IFSPersistanceParametresBase", TGUID::Depuis("{E211CD26-B586-4000-8FB5-59DD884B73DD}")},
    {u"IFSRollbackTransaction", TGUID::Depuis("{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}")},
    {u"IInstanciateurArray", TGUID::Depuis("{B9AD983F-083C-4B52-9A4A-45B3A69D1595}")},
    {u"IAvecMetaInfoTypeElements", TGUID::Depuis("{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}")},
    {u"IAvecClasseArray", TGUID::Depuis("{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}")},
    {u"IFSFichierCommandes", TGUID::Depuis("{E6ADD6D5-013E-48E1-A802-9EACCB18B426}")},
    {u"IAvecAliasCommande", TGUID::Depuis("{F820CAB7-61CB-4359-88EE-9530DA93E395}")},
    {u"IAliasCommande", TGUID::Depuis("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}")},
    {u"IFSModeReponse", TGUID::Depuis("{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}")},
    {u"IFSModeRequete", TGUID::Depuis("{3F828176-B7DA-4D94-90E9-EB1D10C367B5}")},
    {u"IParametreObject", TGUID::Depuis("{0EFE5CD3-C97E-4E1B-B966-5FC10B683F84}")},
};

// Class names held as text, so this unit needs none of their headers. The compiler therefore does
// not notice a renamed class: the string has to be changed by hand along with it.
// InitialiserUnites does not walk this list; callers get it through ClassesSerialisablesUnites.
constexpr const char16_t* KClassesSerialisablesUnites[] = {
    u"TProxyGeneriqueServiceInvocable",
    u"TSerialisateurParametreInterface",
    u"TSerialisateurParametreObject",
    u"TSerialisateurParametreRaw",
    u"TSerialisateurParametreRecord",
    u"TSerialisateurParametreString",
    u"TSerialisateurParametreTableauDynamique",
    u"TSerialisateurParametreTableauOuvert",
    u"TSerialisateurParametreTableauTailleFixe",
    u"TSerialisateurParametreWideString",
    u"TErreur",
    u"TErreurAnnulation",
    u"TSvcMajErreurVersionInexistante",
    u"TSvcMajErreurConnecWinHttp",
    u"TSvcMajErreurInstallation",
    u"TSvcMajErreurVersionEnCours",
    u"TSvcMajErreurTypeMimeNonValide",
    u"TSvcMajErreurFichierNonSigne",
    u"TEvenementNouvelleVersion",
    u"TEvenementServeurOccupe",
    u"TEvenementFinInstallation",
    u"TEvenementRelServNT",
    u"TEvenementStopNT",
    u"TEvenementEchecServiceNT",
    u"TEvenementRelanProc",
    u"TEvenementPathProcessus",
    u"TEvenementFichierNonSigne",
    u"TEvenementInstChang",
    u"TEvenementKillProc",
    u"TEvenementEchecKillProc",
    u"TEvenementDebutInst",
    u"TEvenementArretApp",
    u"TEvenementErrImp",
    u"TEvenementErrPre",
    u"TEvenementTimeOut",
    u"TEvenementEnreProd",
    u"TEvenementErrConnex",
    u"TEvenementErrNamedPipeMess",
    u"TEvenementErrNamedPipe",
    u"TEvenementChangOpt",
    u"TEvenementMeillVers",
    u"TEvenementTraceInfo",
    u"TEvenementVersionExacte",
    u"TEvenementFinTele",
    u"TEvenementDebTel",
    u"TEvenementClean",
    u"TEvenementErrTele",
    u"TEvenementPertInter",
    u"TEvenementErrHttp",
    u"TEvenementErrConnecWinHttp",
    u"TEvenementErrSoapServeur",
    u"TEvenementInterOK",
    u"TEvenementChangProx",
    u"TEvenementDemarrage",
    u"TEvenementEnreNouvInstProd",
    u"TEvenementEnreMajProd",
    u"TEvenementEffacTele",
    u"TEvenementFermeture",
    u"TEvenementDemInst",
    u"TEvenementRefusArret",
    u"TEvenementErreurTeleIna",
    u"TEvenementErrInstCreatProc",
    u"TEvenementTypeMimeInvalid",
    u"TParametreBooleen",
    u"TParametreByteArray",
    u"TParametreCardinal",
    u"TParametreDateTime",
    u"TParametreInt64",
    u"TParametreInteger",
    u"TParametreIntegerArray",
    u"TParametreReal",
    u"TParametreString",
    u"TParametreObject",
    u"TResultatBaseArticleInexistant",
    u"TResultatBaseSuppressionImpossible",
    u"TResultatBaseCreationImpossible",
    u"TResultatBaseModificationImpossible",
    u"TResultatBaseArticleParDefaut",
    u"TRapportVerificationListeNumeros",
    u"TFluxSerialisable",
    u"TArticleNetXiSerialise",
    u"TCommandeModificationArticle",
    u"TNotificationsReseau",
    u"TCommandeModificationParametreBase",
    u"TCommandeNotification",
    u"TCommandeRecupererBaseUtilisateurs",
    u"TOrdreInvocationService",
    u"TOrdreDeclencherException",
    u"TCommandeSignalerDechargementBase",
    u"TOrdreModificationUtilisateur",
    u"TOrdreModificationGroupeUtilisateurs",
    u"TOrdreModificationAffectationUtilisateur",
    u"TOrdreModificationServeurDonnees",
    u"TOrdreModificationServeurSecondaire",
    u"TOrdreModificationJetons",
    u"TCompteurIdentBaseDOrigine",
    u"TResultatFichierExterne",
    u"TArrayOfNumero",
    u"TDemanderModeExclusif",
    u"TLibererModeExclusif",
    u"TNotifierChangementModeExclusif",
    u"TNotifierChangementVerrouModeExclusif",
    u"TListeMessagesParDestinataire",
    u"TCommandeTransfererLogHier",
    u"TOrdreCreerBaseVide",
    u"TOrdreGetStreamBase",
    u"TOrdreVerifierBase",
    u"TParametrageCreationBaseSCO",
    u"TErreurExtracteurArchiveInconnu",
    u"TErreurExtracteurArchiveIdent",
    u"TErreurExtracteurArchiveNumeroHebergement",
    u"TErreurExtracteurVersionNonSupportee",
    u"TNetArticlesSupprimes",
    u"TResultatBaseContexteIncorrect",
    u"TResultatBaseSuppressionTableauPartielle",
    u"TResultatBaseModificationTableauPartielle",
    u"TResultatBaseCreationTableauPartielle",
    u"TResultatBaseDroitsInsuffisants",
    u"TResultatBaseSuppressionElementImpossible",
    u"TResultatBaseModificationElementImpossible",
    u"TResultatBaseModificationElementParDefautImpossible",
    u"TResultatBaseAnnulationTraitementAvecErreur",
    u"TResultatBaseAnnulationTraitementSansErreur",
    u"TResultatBaseLoginDejaUtilise",
    u"TResultatErreurFichierPhoto",
    u"TResultatCourrierModeleOriginalInexistant",
    u"TResultatErreurFichierCourrier",
    u"TResultatErreurLogiqueMetier",
    u"TOrdreNotificationChangementKIV",
    u"TResultatSse",
};

// Exception class names, kept apart from the list above and handed out by
// ExceptionsSerialisablesUnites. The prefixes are mixed ("EResultat", "TExceptionFichierExistant",
// "ExceptionNecessiteBaseChargee"), so membership of this list, not the first letter, tells an
// exception from another class.
constexpr const char16_t* KExceptionsSerialisablesUnites[] = {
    u"EExceptionSerialisable",
    u"EExceptionSerialisableAvecTitre",
    u"EResultat",
    u"EResultatAnnulation",
    u"EExceptionArretServeurNecessaire",
    u"EErreurMiseEnServiceEmplacementBaseInaproprie",
    u"EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule",
    u"EErreurMiseEnServiceEmplacementArchivageEnLectureSeule",
    u"EErreurMiseEnServiceBaseNonChargee",
    u"EErreurMiseEnServiceFichierInaccessible",
    u"EErreurMiseEnServiceBaseNonSauvee",
    u"EErreurMiseEnServiceFichiersBaseInvalides",
    u"EErreurMiseEnServiceFormatFichierInconnu",
    u"EErreurMiseEnServiceArchiveOuverte",
    u"EErreurMiseEnServiceMdPAdminNonValide",
    u"EErreurMiseEnServiceServiceNTPresent",
    u"EErreurMiseEnServiceServeurDonneesSansNomPublie",
    u"EErreurMiseEnServiceParametresSecuriteIncorrects",
    u"EErreurArretMiseEnServiceClientEnModeExclusif",
    u"EErreurArretMiseEnServiceClientsConnectes",
    u"EExceptionGestionFichierADistance",
    u"EExceptionGFADDemandeEnregistrerSous",
    u"TExceptionFichierExistant",
    u"EErreurArretMiseEnServiceClientsConnectesSco",
    u"ExceptionNecessiteBaseChargee",
    u"EErreurSuppressionProfesseurAvecNotes",
    u"EArgumentInvalide",
    u"EContenuArticleAvecRefInvalide",
    u"EReferenceInvalide",
    u"EEtapeRefusee",
    u"EOperationNonApplicable",
    u"EErreurAnormale",
    u"EAmenagementDomaineFerie",
    u"ERessourceRefuseeDansCours",
    u"EDomaineRefusePourCours",
    u"EDomaineVerrouilleSubstitut",
    u"EErreurPoseSubstitut",
    u"EErreurPoseSubstitutGeneral",
    u"EErreurPoseSubstitutFairePlace",
    u"EErreurPoseSubstitutHorsDomaineCours",
    u"EErreurDeplacerSolidairementPoseSubstituts",
    u"EErreurPoseSubstitutSansRessource",
    u"EErreurSuppressionClasseAvecNotes",
    u"EErreurDatesIncoherentes",
    u"EErreurSansClasse",
    u"EErreurClasse",
    u"EErreurCoursAnnulablesBloquants",
    u"EErreurCoursSubstitutsBloquants",
    u"EErreurNote",
    u"EErreurSuppressionGroupeAvecNotes",
    u"EErreurSuppressionGroupeNonAncien",
    u"EErreurSuppressionMatiereAvecNotes",
    u"EErreurSuppressionPartiesAvecNotes",
    u"EErreurSuppressionPartiesSystem",
    u"EErreurRencontre",
    u"EErreurCoursHistorique",
    u"ERepartitionCoursComplexe",
    u"ENommageRessource",
    u"EErreurComposanteGroupe",
    u"EErreurGroupeComposanteMauvaisGenre",
    u"EErreurGroupeComposanteDansGroupe",
    u"EErreurGroupeComposanteLieeGroupe",
    u"EErreurGroupeComposanteIncompatibleGAEV",
    u"EErreurGroupeComposanteDuplicationGroupe",
    u"EErreurGroupeComposanteCoursNormaux",
    u"EErreurGroupeComposanteCoursHistorique",
    u"EErreurGroupeComposanteSubstituts",
    u"EErreurGroupeComposanteNotes",
    u"EErreurGroupeComposanteEvaluations",
    u"EErreurGroupeComposanteStages",
    u"EErreurLienParties",
    u"EErreurLienPartiesMemePartie",
    u"EErreurLienPartiespasMemeClasse",
    u"EErreurLienPartiesGAEV",
    u"EErreurLienPartiesGroupeCommun",
    u"EErreurLienPartiesCours",
    u"EErreurLienPartiesCoursNormauxCommuns",
    u"EErreurLienPartiesCoursNormauxSimultanes",
    u"EErreurLienPartiesCoursSubstitutsCommuns",
    u"EErreurLienPartiesCoursSubstitutsSimultanes",
    u"EErreurSuppressionLienPartiesGAEV",
    u"EErreurLienPartiesObligatoireSansGAEV",
    u"EErreurLienPartiesInexistants",
    u"EErreurLienPartiesAsymetrique",
    u"EErreurLienPartiesTropLiens",
    u"EOrdrePlusPetitQueUn",
    u"EErreurSuppressionPartitionAvecNotes",
    u"ETropCoursCrees",
    u"EErreurTempsDepasse",
    u"EErreurEcritureReponse",
    u"EErreurQuestionDejaRepondu",
    u"EErreurQCMDejaRepondu",
    u"EErreurQCMVerrouille",
    u"EErreurDEPDateHorsAnneeScolaire",
    u"EExceptionCoursNonAnuelSurChgtPremJour",
    u"TExceptionSaisieProgrammationRetenue",
    u"TAbandonSaisieProgrammationRetenue",
};

// Four periods (day, morning, afternoon, morning or afternoon) times two suffixes, AB and Q, give
// the eight names. As in the arrays below, each string must match an enumerator of TypeDiagnostic
// to the letter, because DeclarerClassesViolationUnites finds the value by comparing names.
constexpr const char16_t* KDiagCumulMatiereSymetrique[] = {
    u"DiagMaximumHoraireMatiereJourneeAB", u"DiagMaximumHoraireMatiereMatinAB",
    u"DiagMaximumHoraireMatiereSoirAB",    u"DiagMaximumHoraireMatiereMatinOuSoirAB",
    u"DiagMaximumHoraireMatiereJourneeQ",  u"DiagMaximumHoraireMatiereMatinQ",
    u"DiagMaximumHoraireMatiereSoirQ",     u"DiagMaximumHoraireMatiereMatinOuSoirQ"};
constexpr const char16_t* KDiagPoidsPedagogiques[] = {
    u"DiagPoidsPedagogiquesJournee", u"DiagPoidsPedagogiquesMatin", u"DiagPoidsPedagogiquesSoir",
    u"DiagPoidsPedagogiquesMatinOuSoir"};
// A single name is still written as an array, so that the table's rows all have the same form and
// one loop reads them.
constexpr const char16_t* KDiagSuccessionMatiere[] = {u"DiagSuccessionMatiere"};
constexpr const char16_t* KDiagIncompatibiliteMatieres[] = {
    u"DiagMatieresIncompatiblesJournee", u"DiagMatieresIncompatiblesMatin",
    u"DiagMatieresIncompatiblesSoir", u"DiagMatieresIncompatiblesMatinOuSoir",
    u"DiagMatieresIncompatiblesDeuxJours"};
constexpr const char16_t* KDiagSite[] = {u"DiagSitesIncompatiblesHeureTransition",
                                         u"DiagSitesIncompatiblesDureeTrajet"};
constexpr const char16_t* KDiagRepartitionDemiJournees[] = {u"DiagPlageHoraireGarantie",
                                                            u"DiagDemiJourneeTravaillee"};
constexpr const char16_t* KDiagJoursEcourtesGarantis[] = {u"DiagJoursEcourtesGarantis"};
constexpr const char16_t* KDiagDemiPension[] = {u"DiagDemiPensionPasDeService"};
constexpr const char16_t* KDiagPicOccurrences[] = {u"DiagPicOccupation"};
constexpr const char16_t* KDiagSuccessionImposee[] = {u"DiagEnchainementImposeJournee",
                                                      u"DiagEnchainementImposeDemiJournee"};
constexpr const char16_t* KDiagOrdreHebdo[] = {u"DiagOrdreHebdo"};

// One row per violation class, with the diagnostics that lead to it. The rows are declared in this
// order, and no diagnostic appears in two of them. The arrays differ in length, from one name to
// eight, which is why they are defined separately above.
const TypeViolationDiagnosticsUnites KViolationsDiagnosticsUnites[] = {
    {u"TViolationCumulMatiereSymetrique", KDiagCumulMatiereSymetrique},
    {u"TViolationPoidsPedagogiques", KDiagPoidsPedagogiques},
    {u"TViolationSuccessionMatiere", KDiagSuccessionMatiere},
    {u"TViolationIncompatibiliteMatieres", KDiagIncompatibiliteMatieres},
    {u"TViolationSite", KDiagSite},
    {u"TViolationRepartitionDemiJournees", KDiagRepartitionDemiJournees},
    {u"TViolationJoursEcourtesGarantis", KDiagJoursEcourtesGarantis},
    {u"TViolationDemiPension", KDiagDemiPension},
    {u"TViolationPicOccurrences", KDiagPicOccurrences},
    {u"TViolationSuccessionImposee", KDiagSuccessionImposee},
    {u"TViolationOrdreHebdo", KDiagOrdreHebdo},
};

// Operation names as they go into the SOAP action, so spelling and case are part of the exchange:
// note "DataBase" in the last name but "Database" in RaiseWorkingDatabaseFullPathFaultException.
// Seven of the ten are "Raise" followed by the name of a fault listed in
// KTypesDistantsDbfFileUploader.
constexpr const char16_t* KOperationsDbfFileUploader[] = {
    u"Echo",
    u"RaiseFileSizeFaultException",
    u"RaiseFileHashMd5FaultException",
    u"RaiseFileNameFaultException",
    u"RaiseFileNbInZipFileFaultException",
    u"RaiseServerSideFaultException",
    u"RaiseWorkingDatabaseFullPathFaultException",
    u"RaiseExtensionXmlFaultException",
    u"Upload",
    u"WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent",
};

// The seven faults come first, in the order of their "Raise" operations, then the four transfer
// objects. A fault added here goes with an operation added above: FileSizeFaultException pairs
// with RaiseFileSizeFaultException.
constexpr const char16_t* KTypesDistantsDbfFileUploader[] = {
    u"FileSizeFaultException",
    u"FileHashMd5FaultException",
    u"FileNameFaultException",
    u"FileNbInZipFileFaultException",
    u"ServerSideFaultException",
    u"WorkingDatabaseFullPathFaultException",
    u"ExtensionXmlFaultException",
    u"TEnvoiFichier",
    u"TReponseCheminCompletBaseCouranteServeur",
    u"TEnvoiFichier2",
    u"TReponseCheminCompletBaseCouranteServeur2",
};

// Positions 3, 4, 6, 11 and 12 differ from the usual 16-colour palette.
constexpr TypeCouleurRGB KPaletteEGACoule[16] = {
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 255, 255},
    {255, 0, 0},     {128, 0, 128}, {128, 0, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {128, 255, 255},
    {255, 128, 128}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
};

// Only the first three entries are written out; the language sets the other seventeen to zero. The
// length is also fixed in the return type of DefautsFichiersInternet, so the two must change
// together.
constexpr uint8_t KDefautsFichiersInternet[20] = {1, 1, 1};

}  // namespace

namespace {
// The engine's registry of violation classes, filled from the table by name.
void DeclarerClassesViolationUnites() {
  // Comes before the loop so that the declarations land in a freshly initialised registry,
  // including on a new start after FinaliserUnites.
  TViolationPotentielle::InitialiserClassesViolation();
  for (const TypeViolationDiagnosticsUnites& v : KViolationsDiagnosticsUnites) {
    // Declared inside the loop so that each class starts with an empty set; outside it, a class
    // would also collect the diagnostics of the rows before it.
    TypeDiagnostics LDiagnostics;
    for (const char16_t* d : v.Diagnostics) {
      TypeDiagnostic LValeur{};
      // Boost.Describe compares narrow strings, hence the UTF-8 conversion; the temporary lives
      // until the call has ended, so c_str() stays valid. On an unknown name the function returns
      // false and leaves LValeur at zero. The test keeps that zero from being included as if it
      // were a diagnostic that the table asked for.
      if (boost::describe::enum_from_string(VersUtf8(d).c_str(), LValeur))
        LDiagnostics.Inclure(LValeur);
    }
    // Called once per row, after its names are resolved: TViolationSite, for example, is declared
    // with a set built from its two DiagSites names. The class itself is also found by name, so
    // the table's first column must hold names that ClasseViolationNommee knows.
    TViolationPotentielle::DeclarerClasseViolation(LDiagnostics, ClasseViolationNommee(v.Classe));
  }
}
}  // namespace

// Brings the units up in a fixed order: options context, options, interface meta-information,
// violation classes, then the upload client. Calling it again has no effect until FinaliserUnites
// has run.
void InitialiserUnites() {
  if (GUnitesInitialisees) return;
  // Raised before the work rather than after it, so a call made from inside one of the steps
  // returns at once instead of starting the sequence again.
  GUnitesInitialisees = true;
  // Must precede the table's steps, since the loads among them need to know where the options
  // files are, what they are called and whether to ask first.
  DefinirContexteOptionsUnites();
  for (const auto& e : KEtapesOptionsUnites) e.Executer();
  // The result is dropped: the call is made for the entry that it leaves in the registry under
  // this GUID and name.
  for (const auto& m : KMetaInfosInterfacesUnites) TSingletonMetaInfo::GetMetaInfo(m.Guid, m.Nom);
  DeclarerClassesViolationUnites();
  // The upload service's client, its transfer objects and faults.
  DeclarerClientDbfFileUploader();
}

// Resets the violation classes and reopens the way for InitialiserUnites. Options and
// meta-information are left as they are. A later InitialiserUnites runs all its steps again, so
// option values changed in memory meanwhile give way to the defaults and then to the files.
void FinaliserUnites() {
  TViolationPotentielle::InitialiserClassesViolation();
  GUnitesInitialisees = false;
}

// Prepares cryptography, then makes sure that a language module named by the settings is really
// loaded. It throws when that fails, so the caller must be ready for an exception during start-up.
void ExecuterCrochetsInitialisationApplication() {
  // Stands before the early return, so cryptography is initialised even when no language module is
  // named.
  TSingletonCryptographieMS::Initialiser();
  // The French texts are compiled in: only a module that the settings name
  // must load.
  if (NomModulePourLaLocale({}, false).empty()) return;
  // Taken before the load and asked afterwards: the same dictionary must then report that the
  // module is in place.
  const IPtr<IDictionnaireTraductions> LDictionnaire =
      TSingletonDictionnaireTraductions::GetDictionnaire();
  // Starts at false so that a load that throws and a load that returns false end in the same
  // message below.
  bool LCharge = false;
  try {
    // Only the Exception family is caught. Another kind of exception, such as one from the
    // standard library that does not derive from it, passes straight through to the caller.
    LCharge = ChargerModulePourLaLocale({}, nullptr);
  } catch (const Exception&) {
    // A damaged settings file or module is an installation that cannot load.
  }
  // A true result from the load is not enough: the dictionary must exist and hold the module too.
  // The null test has to stay before the call on LDictionnaire, as the || stops there when the
  // pointer is nil.
  if (!LCharge || !LDictionnaire || !LDictionnaire->ModuleDeRessourcesCharge())
    throw Exception(Charger(RS_InitialisationModuleRessources));
}

// Like the accessors below that return spans, it gives a read-only view of a table with static
// storage: nothing is copied, the view stays valid while the program runs, and the caller frees
// nothing. Calling this one does not execute the steps.
std::span<const TypeEtapeOptionsUnites> EtapesOptionsUnites() {
  return KEtapesOptionsUnites;
}
std::span<const TypeMetaInfoInterfaceUnites> MetaInfosInterfacesUnites() {
  return KMetaInfosInterfacesUnites;
}
std::span<const char16_t* const> ClassesSerialisablesUnites() {
  return KClassesSerialisablesUnites;
}
std::span<const char16_t* const> ExceptionsSerialisablesUnites() {
  return KExceptionsSerialisablesUnites;
}
// The extent 16 is part of the type, so a palette of another size would no longer compile. Callers
// can rely on indexes 0 to 15.
std::span<const TypeCouleurRGB, 16> PaletteEGACoule() {
  return std::span<const TypeCouleurRGB, 16>(KPaletteEGACoule);
}

// The same table that DeclarerClassesViolationUnites walks, so a row added there shows up both
// here and in the registry.
std::span<const TypeViolationDiagnosticsUnites> ViolationsDiagnosticsUnites() {
  return KViolationsDiagnosticsUnites;
}
std::span<const char16_t* const> OperationsDbfFileUploader() {
  return KOperationsDbfFileUploader;
}
std::span<const char16_t* const> TypesDistantsDbfFileUploader() {
  return KTypesDistantsDbfFileUploader;
}

// Joins namespace, contract and operation, the usual form of a WCF action. No slash is added after
// the namespace, so AEspaceService must bring its own: "abc/" and "Upload" give
// "abc/IDbfFileUploaderWcfService/Upload". The operation is not checked against
// KOperationsDbfFileUploader.
UString ActionSoapDbfFileUploader(UStringView AEspaceService, UStringView AOperation) {
  return UString(AEspaceService) + u"IDbfFileUploaderWcfService/" + UString(AOperation);
}

// The number is appended without padding: 3 gives "debug3" and 12 gives "debug12", so sorting the
// names as text does not follow the numbers.
UString NomProfilCalcul(int32_t ANumero) {
  return u"debug" + DepuisUtf8(std::to_string(ANumero));
}

namespace {
// The locale's decimal separator (a one-byte one; "." otherwise).
char16_t SeparateurDecimalLocaleUnites() {
  // localeconv returns a structure owned by the C library, which a later localeconv or setlocale
  // may overwrite; the character is therefore read at once and returned by value. Until the
  // program calls setlocale, the "C" locale applies and the answer is a full stop.
  const lconv* l = std::localeconv();
  // Accepts a separator of exactly one byte: "," gives a comma, while an empty or multi-byte one
  // falls back to the full stop. The cast through uint8_t prevents sign extension where char is
  // signed: byte 0xA0 becomes 0x00A0, not 0xFFA0.
  return l && l->decimal_point && l->decimal_point[0] && !l->decimal_point[1]
             ? char16_t(uint8_t(*l->decimal_point))
             : u'.';
}
}  // namespace

// Built anew on each call, so the separator follows a change of locale made since the last one.
// The values are given by position (hour, minute, second, separator) and must keep the order of
// the fields of TypeTextesDurees.
TypeTextesDurees TextesDurees() {
  return {u'h', u"mn", u's', SeparateurDecimalLocaleUnites()};
}

TParametresFormat FormatNombresDBase() {
  // A local copy of the defaults, so replacing the separator does not affect other users of the
  // default format. dBase files store numbers as text with a full stop, whatever the locale: one
  // and a half has to be written "1.5", never "1,5". The other settings stay at their defaults.
  TParametresFormat r = ParametresFormatParDefaut();
  r.SeparateurDecimal = u'.';
  return r;
}

// Here too the length is in the type: a table that no longer has 20 entries stops this line from
// compiling.
std::span<const uint8_t, 20> DefautsFichiersInternet() {
  return std::span<const uint8_t, 20>(KDefautsFichiersInternet);
}

}  // namespace tessaron
