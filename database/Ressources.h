// Resource strings of the object database.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// Parametres, ParametreObject
TS_RESOURCESTRING(RS_NomParametreInconnu, u"Nom de paramètres inconnu");

// ChiffrementCorva, MotDePasseChiffre, NombreAleatoire
TS_RESOURCESTRING(RS_ErreurDechiffrement, u"Erreur de déchiffrement.");
TS_RESOURCESTRING(RS_TamponChiffrementImpair,
                  u"La mémoire tampon de chiffrement doit être de taille paire");
TS_RESOURCESTRING(RS_ValeurHexadecimaleIncorrecte, u"Valeur héxadécimale incorrecte");
TS_RESOURCESTRING(
    RS_ReglageChiffrementInvalide,
    u"Réglage de chiffrement invalide : la valeur \"%s\" de la clé \"%s\" est hors limites.");
TS_RESOURCESTRING(RS_AleaIndisponible, u"Le générateur aléatoire du système ne répond pas : %s");

// FichierReseau, NetFormatter, ListeNetFormatterClass, DisqueVolumeInformations,
// CheminsAnnexesBase
TS_RESOURCESTRING(RS_CreationFichierImpossible, u"Impossible de créer le fichier %s");
TS_RESOURCESTRING(RS_OuvertureFichierImpossibleCause, u"Impossible d'ouvrir le fichier %s. %s");
TS_RESOURCESTRING(RS_FichierUtiliseAutreProcessus,
                  u"Le fichier est utilisé par un autre processus");
TS_RESOURCESTRING(RS_RemplacementFichierImpossible, u"Impossible de remplacer le fichier %s : %s");
TS_RESOURCESTRING(RS_FichierNonOuvert, u"Le fichier %s n'est pas ouvert");
TS_RESOURCESTRING(RS_SynchronisationImpossible,
                  u"Impossible d'écrire sur le disque le fichier %s : %s");
TS_RESOURCESTRING(RS_DisqueInaccessible, u"Le disque est inaccessible.");
TS_RESOURCESTRING(RS_EchecRenommageDossierAnnexe,
                  u"Echec lors du renommage du répertoire associé à la base");
TS_RESOURCESTRING(RS_EchecRenommageBase, u"Echec lors du renommage du fichier de la base %s en %s");
TS_RESOURCESTRING(RS_DossierAnnexeVide,
                  u"La base %s n'a pas de dossier annexe : son nom sans extension est vide.");

// InfosChamps, CollectionTransactionnelle, XiObj, ObjetTransactionnel,
// TransactionBaseXi
TS_RESOURCESTRING(RS_ArticleInexistant, u"Article inexistant");
TS_RESOURCESTRING(RS_ErreurCreationIndexChamp,
                  u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI "
                  u"non renseignées ! : ");
TS_RESOURCESTRING(
    RS_ErreurCreationIndexComparateur,
    u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"");
TS_RESOURCESTRING(RS_StrContenuChampInvalide,
                  u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");
TS_RESOURCESTRING(RS_ListeNonTriee,
                  u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
TS_RESOURCESTRING(RS_CommitSansTransaction,
                  u"Validation impossible : aucune transaction n'est ouverte (%s)");
TS_RESOURCESTRING(RS_RollbackSansTransaction,
                  u"Annulation impossible : aucune transaction n'est ouverte (%s)");

// IndexXi, XiCourant, XiCS, PublishSubscribe
TS_RESOURCESTRING(RS_IndexNonUniformes, u"Ne gère pas encore les index non uniformes");
TS_RESOURCESTRING(RS_DoublonsIndex, u"Doublons dans l'index %s");
TS_RESOURCESTRING(RS_ErreurTri, u"Erreur de tri !");
TS_RESOURCESTRING(RS_ErreurTriMode, u"Erreur de tri (mode indexation) !");
TS_RESOURCESTRING(RS_ErreurTriDoublon, u"Erreur de tri (doublon) !");
TS_RESOURCESTRING(RS_ErreurTriNumeros, u"Erreur de tri (numéros articles sur tri non unique)");
TS_RESOURCESTRING(RS_ErreurReferencement, u"Erreur de référencement");
TS_RESOURCESTRING(RS_SuppressionArticleReference,
                  u"Tentative de suppression d'un article référencé");
TS_RESOURCESTRING(RS_ModificationChampProtege, u"Tentative de modification d'un champ protégé");
TS_RESOURCESTRING(RS_ModificationImpossible, u"Erreur : modification de l'article impossible");
TS_RESOURCESTRING(RS_CreationImpossible, u"Erreur : création de l'article impossible");
TS_RESOURCESTRING(RS_SuppressionImpossible, u"Erreur : suppression de l'article impossible");
TS_RESOURCESTRING(RS_ReferenceChampInvalide, u"Reference champ invalide : ");
TS_RESOURCESTRING(RS_ReferencementNonDeclare, u"Referencement non declare sur champ : ");
TS_RESOURCESTRING(RS_TableDuGenre, u"Table du genre ");

// NetResultat, CustomNetDonnee, CustomNetTable, NetXi
TS_RESOURCESTRING(RS_BaseArticleInexistant, u"Article Inexistant");
TS_RESOURCESTRING(RS_BaseCreationImpossible, u"Cet article existe déjà");
TS_RESOURCESTRING(RS_BaseModificationImpossible, u"Modification impossible");
TS_RESOURCESTRING(RS_BaseSuppressionImpossible, u"Suppression impossible");
TS_RESOURCESTRING(RS_BaseArticleParDefaut,
                  u"Le traitement n'est pas autorisé sur un article par défaut");
TS_RESOURCESTRING(RS_ErreurDeserialisationNetDonnee, u"Erreur de désérialisation NetDonnee %s");
TS_RESOURCESTRING(RS_ErreurSerialisationNetDonnee, u"Erreur de sérialisation NetDonnee %s");
TS_RESOURCESTRING(RS_ErreurLectureEntete, u"%s : Erreur lecture entête");
TS_RESOURCESTRING(RS_ErreurEcritureEntete, u"%s : Erreur écriture entête");
TS_RESOURCESTRING(RS_LireDonneeErreurChargement, u"LireDonnee %s : Erreur chargement");
TS_RESOURCESTRING(RS_CanaryNonVerifie, u"%s - Canary article non vérifié (décalage ?)");
TS_RESOURCESTRING(RS_ArticleNonEcrit, u"%s - Article non écrit");
TS_RESOURCESTRING(RS_ArticlesNonEcrits, u"%s - %d articles non écrits (entrées %s)");
TS_RESOURCESTRING(RS_LireArticleErreurConvertion, u"LireArticle %s : Erreur de convertion");
TS_RESOURCESTRING(RS_LireArticleIdentZero, u"LireArticle %s : Ident = 0");
TS_RESOURCESTRING(RS_LireArticleIdentTemporaire,
                  u"%s - Ident %d hors limites : les Idents stockés sont inférieurs à 2^31");
TS_RESOURCESTRING(RS_LireArticleErreurCreation, u"LireArticle %s : Erreur de création - %s");
TS_RESOURCESTRING(RS_EcritureArticleInexistant, u"Demande écriture article inexistant");
TS_RESOURCESTRING(RS_ErreurEcritureDonneesTable, u"Erreur écriture données de la table %s");
TS_RESOURCESTRING(RS_ErreurConvertisseursPostTable, u"Erreur convertisseurs PostTable %s");
TS_RESOURCESTRING(RS_ErreurConversionLecture, u"Erreur conversion déserialisation %s (%s)");
TS_RESOURCESTRING(RS_ErreurConversionEcriture, u"Erreur conversion sérialisation %s");
TS_RESOURCESTRING(RS_ArticleInexistantNetXi, u"Article inexistant %s (%s)");
TS_RESOURCESTRING(RS_ImpossibleModifierArticle,
                  u"Impossible de modifier unarticle (%s) - Erreur = %d");
TS_RESOURCESTRING(RS_ImpossibleSupprimerArticle,
                  u"Impossible de supprimer un article (%s) - Erreur = %d");
TS_RESOURCESTRING(RS_ImpossibleCreerArticle, u"Impossible de créer un article (%s) - Erreur = %d");
TS_RESOURCESTRING(RS_ExceptionActionPostLecture, u"Exception TActionPostLectureArticle.DoExecuter");

// BaseXi, DictionnaireConvertisseurs
TS_RESOURCESTRING(RS_BaseSansBaseTrans, u"Aucune base transactionnelle n'est attachée à la base");
TS_RESOURCESTRING(RS_ErreurArticlesInitiaux, u"Articles initiaux de %s : %s");
TS_RESOURCESTRING(RS_ErreurPurgeArticle, u"Purge de l'article %d de %s : %s");
TS_RESOURCESTRING(RS_ConvertisseurEnDouble, u"Convertisseur déjà déclaré : %s");
TS_RESOURCESTRING(RS_ConvertisseurInconnu, u"Convertisseur inconnu : %s");

// OptionsVerification, VerificateurTable, VerificateurBase
TS_RESOURCESTRING(RS_VerifErreurCorrection, u"%s (Table %s ArticleNumero %d)");
TS_RESOURCESTRING(RS_VerifSuppressionEffectuee, u"Suppression article effectuée");
TS_RESOURCESTRING(RS_VerifSuppressionImpossible, u"Suppression article impossible (%s)");
TS_RESOURCESTRING(RS_VerifModificationEffectuee, u"Modification article effectuée");
TS_RESOURCESTRING(RS_VerifModificationImpossible, u"Modification article impossible (%s)");
TS_RESOURCESTRING(RS_VerifModificationNumeroInvalide,
                  u"Modification article impossible - Numero invalide");
TS_RESOURCESTRING(RS_VerifExceptionTest, u"EXCEPTION SUR TEST VÉRIFICATEUR : ");
TS_RESOURCESTRING(RS_VerifExceptionCorrection, u"EXCEPTION SUR CORRECTION VÉRIFICATEUR : ");
TS_RESOURCESTRING(RS_VerifBlocArticle, u"%s>%s>%d> %s¤");
TS_RESOURCESTRING(RS_VerifNbMaxCorrections,
                  u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT (%d) : CORRECTION ABANDONNÉE");
TS_RESOURCESTRING(RS_VerifSeparateurTable, u"---------------------------");
TS_RESOURCESTRING(RS_VerifTable, u"TABLE ");
TS_RESOURCESTRING(RS_VerifArticleNumero, u"Article numéro %d : ");
TS_RESOURCESTRING(RS_VerifLigneCorrection, u"   %s - %s");
TS_RESOURCESTRING(RS_VerifLigneExceptionCorrection, u"   %s - Exception sur correction = %s");
TS_RESOURCESTRING(RS_VerifArticleNonVerifie,
                  u"%s - Article n°%d non vérifié à cause d'erreurs de référencements");
TS_RESOURCESTRING(RS_VerifCorrigerUnitaire, u"CORRIGER UNITAIRE : ");
TS_RESOURCESTRING(RS_VerifResumeCorrections, u"RÉSUMÉ CORRECTIONS");
TS_RESOURCESTRING(RS_VerifDetectionReferencements, u"DETECTION DE PROBLEMES DE REFERENCEMENTS");
TS_RESOURCESTRING(RS_VerifDetectionMetiers, u"DETECTION PROBLEMES VERIFICATIONS METIERS");
TS_RESOURCESTRING(RS_VerifDetectionProblemes, u"DETECTION PROBLEMES !!");
TS_RESOURCESTRING(RS_VerifFinLecture,
                  u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
TS_RESOURCESTRING(RS_VerifTop10, u"TOP 10 des durées de vérificateurs (total = %d ms) :");
TS_RESOURCESTRING(RS_VerifLigneTop10, u"  %2d : %d ms pour le vérificateur n°%d de la table %s");
TS_RESOURCESTRING(RS_VerifAucuneErreur, u"AUCUNE ERREUR !!!!");
TS_RESOURCESTRING(RS_VerifException, u"EXCEPTION = %s");

// FichierNetBase
TS_RESOURCESTRING(RS_CopieFichierImpossible, u"Impossible de copier le fichier %s en %s");
TS_RESOURCESTRING(RS_FichierNExistePas, u"Le fichier %s n'existe pas");
TS_RESOURCESTRING(RS_FichierOuvertInvalide, u"Fichier ouvert invalide");
TS_RESOURCESTRING(RS_ReouvertureFichierImpossible, u"RéOuverture fichier impossible");
TS_RESOURCESTRING(RS_NetFichierLireErreur, u"TNetFichier.Lire : Erreur de lecture %s");
TS_RESOURCESTRING(RS_NetFichierFormatInconnu, u"TNetFichier.Lire : Format de fichier inconnu");
TS_RESOURCESTRING(RS_ErreurLectureDonnees, u"Erreur de lecture donnees");
TS_RESOURCESTRING(RS_ErreurLectureCommandes, u"%s : Erreur de lecture");
TS_RESOURCESTRING(RS_NetFichierAucuneClasseEcriture,
                  u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
TS_RESOURCESTRING(RS_ErreurEcritureDonnees, u"%s : Erreur d'écriture");
TS_RESOURCESTRING(RS_NetFichierEcrireErreur, u"TNetFichier.Ecrire : Erreur sur écriture %s");
TS_RESOURCESTRING(RS_NetFichierEcrireCommandesErreur,
                  u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s");
TS_RESOURCESTRING(RS_NetFichierDonneesManquantes,
                  u"Fichier incomplet : %d données annoncées par l'entête, %d lues");
TS_RESOURCESTRING(RS_NetFichierFinInattendue,
                  u"Fichier incorrect : %d octets inconnus après la dernière section");
// Where a read stopped: the part being read, the offset, the cause; then a
// failure's message completed with the file and that place.
TS_RESOURCESTRING(RS_LectureArreteeA, u"%s, octet %d : %s");
TS_RESOURCESTRING(RS_EchecLectureSitue, u"%s (%s : %s)");
TS_RESOURCESTRING(RS_EchecLectureFluxSitue, u"%s (%s)");
TS_RESOURCESTRING(RS_PartieApresDonnees, u"après la dernière section de données");
TS_RESOURCESTRING(RS_SignatureInconnue, u"signature %s inconnue");
TS_RESOURCESTRING(RS_FichierTropCourt, u"fichier trop court (%d octets)");
TS_RESOURCESTRING(RS_PartieEntete, u"en-tête");
TS_RESOURCESTRING(RS_PartieParametres, u"paramètres");
TS_RESOURCESTRING(RS_PartieTable, u"table %s");
TS_RESOURCESTRING(RS_PartieSection, u"section %s");
TS_RESOURCESTRING(RS_PartieSectionNumero, u"section de données n° %d");
TS_RESOURCESTRING(RS_PartieCommande, u"commande n° %d");
TS_RESOURCESTRING(RS_PartieFinFichier, u"fin du fichier");

// NetBase
TS_RESOURCESTRING(RS_LeFichierNExistePas, u"Le fichier n'existe pas !");
TS_RESOURCESTRING(RS_FichierInvalide, u"Fichier invalide");
TS_RESOURCESTRING(RS_LectureBaseUlterieureImpossible, u"Lecture de base ultérieure impossible");
TS_RESOURCESTRING(RS_ImpossiblePublierDeuxBases, u"Impossible de publier deux bases");
TS_RESOURCESTRING(RS_FichierNonVerrouille, u"Fichier %s non verrouillé");
TS_RESOURCESTRING(RS_LectureFichierIncomplete, u"Lecture incomplète du fichier %s");
TS_RESOURCESTRING(RS_FichierBaseTropGros,
                  u"Le fichier %s est trop gros pour être lu : %d octets, au plus %d (réglage %s)");
TS_RESOURCESTRING(RS_MemoireInsuffisante, u"Mémoire insuffisante");
TS_RESOURCESTRING(RS_ErreursLireBaseDepuisFichiers, u"Erreurs LireBaseDepuisFichiers");
TS_RESOURCESTRING(RS_ErreursLireBaseDepuisStream, u"Erreurs LireBaseDepuisStream");
TS_RESOURCESTRING(RS_ErreurLectureBase, u"Erreur lecture base");
TS_RESOURCESTRING(RS_ErreurEcritureBase, u"Erreur écriture base");
TS_RESOURCESTRING(RS_PatchsCorrectifs, u"PATCHS CORRECTIFS");
TS_RESOURCESTRING(RS_ConversionBase, u"Conversion de la base de %s en %s");
TS_RESOURCESTRING(RS_LectureBase, u"Lecture de la base %s");
TS_RESOURCESTRING(RS_CreationBase, u"Création de la base %s");
TS_RESOURCESTRING(RS_EnregistrementBaseEnCours, u"Enregistrement base en cours");
TS_RESOURCESTRING(RS_Anomalie, u"Anomalie");
TS_RESOURCESTRING(RS_FlushEnErreur, u"Flush en erreur");
TS_RESOURCESTRING(RS_ErreurEcritureFermetureBase, u"Erreur écriture fichier : fermeture base");
TS_RESOURCESTRING(RS_ErreurEcritureFlush, u"Erreur écriture fichier : Flush");
TS_RESOURCESTRING(RS_BaseSansConteneur, u"Base sans conteneur de fichier");
TS_RESOURCESTRING(RS_EchecSauvegardeParametresUtilisateurs,
                  u"Sauvegarde des paramètres utilisateurs de la base %s impossible : %s");

// LectureEcritureCommandesModifications
TS_RESOURCESTRING(RS_AucuneClasseCommandes,
                  u"Commandes de modification : aucune classe de format courante");

// FichiersBase, NetBaseFichiers
TS_RESOURCESTRING(RS_ErreurCopieFichier, u"Erreur de copie du fichier %s en %s");
TS_RESOURCESTRING(RS_ErreurRenommageFichier, u"Erreur de renommage du fichier %s en %s");
TS_RESOURCESTRING(RS_CopieSousNomBaseOrigine,
                  u"Il est impossible de créer une copie de la base courante sous le nom de la "
                  u"base d'origine (%s)");
TS_RESOURCESTRING(RS_SuppressionMemeNomImpossible,
                  u"Impossible de supprimer les fichiers de même nom avant écriture");
TS_RESOURCESTRING(RS_ExceptionAccesParametresUtilisateurs,
                  u"Exception (%s) en accédant aux fichiers des paramètres utilisateurs.");
TS_RESOURCESTRING(RS_ExceptionLectureParametresUtilisateurs,
                  u"Exception (%s) en lisant le flux des paramètres utilisateurs.");
TS_RESOURCESTRING(RS_ChargementParametresUtilisateur, u"Chargement des paramètres utilisateur");
TS_RESOURCESTRING(RS_EnregistrementParametresUtilisateurs,
                  u"Enregistrement des paramètres utilisateurs");
TS_RESOURCESTRING(RS_EchecEcritureParametresUtilisateurs,
                  u"Echec de l'écriture des paramètres utilisateurs %s : %s");
TS_RESOURCESTRING(RS_EchecEcritureCopie, u"Echec de l'écriture de la copie %s : %s");

}  // namespace tessaron
