// The administration console's texts: its groups, the product hooks, the
// script's order.
#include "web/GestionnaireTraductionAdminServeur.h"

#include <span>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"

namespace tessaron {

namespace {

// Fills the translation set of the administration console from constant tables, one table per
// group of keys. ConstruirePage hands over to ConstruireTraductions, which adds the common texts
// and the days, then walks the groups in order through AjouterGroupe. For each entry the genre
// decides where the text comes from: the loaded resource, the resource with values put in, the
// HTTP server name, or the product. Product texts come from a chain of TexteProduit methods, from
// the most specific class down to the base, and a key that none of them answers stops the
// construction with an exception. The server name must therefore be set, and the product texts
// defined, before a page is built.
enum class TGenreTexteAdmin : uint8_t {
  // Placeholders are left in place for whoever uses the text later. "%d séquences" and "Archive du
  // #1" are both of this genre and reach Ajouter with their markers intact.
  Texte,          // as it stands
  // The entry's Defaut is null and its resource name is not loaded. The text is found by key in
  // the tables of the TexteProduit methods, each of which carries its own resource name and
  // default.
  Produit,        // given by the product hook
  // A translated text must keep both markers with the minimum first, because the values are passed
  // in that order: "entre %d et %d" becomes "entre 8 et 32".
  Longueurs,      // two %d: the password's bounds
  // Used by entries of the "pageDemarrage." group, each with a single marker, since a single value
  // is passed to Format.
  NomProduit,     // %s: the product name
  // Like Produit, this genre carries a null Defaut, so its entry must not reach Charger.
  NomServeur,     // the HTTP server name itself
  // Unlike NomServeur, the sentence around the name is a resource that can be translated; the name
  // alone is put in.
  FormatServeur,  // %s: the HTTP server name
};

// One row per text. The rows hold pointers to literals, so the tables are constants that need no
// construction at start-up and no release. The order of the rows is the order in which the texts
// are added, which matters where several rows share one key.
struct TTexteAdminServeur {
  // The key handed to Ajouter and to the product hook. It may repeat: "onglets.onglets" stands on
  // six rows, one per tab, and "onglets.hint" on the next six, in the same tab order. Moving a
  // label without moving its hint would pair them wrongly.
  const char* Cle;
  // Rows that share a key still need distinct names here, hence the suffixes: the first tab is
  // "onglets.onglets" and the second "onglets.onglets.2". With one name for both, the dictionary
  // could not tell their translations apart.
  const char* NomRessource;  // unique, for the translation dictionary
  // Null for the genres Produit and NomServeur, whose text does not come from this row, and a real
  // text for the others. Some texts already hold script escapes: "\\n" in the source is a
  // backslash followed by the letter n in the text, not a line feed, and a translation has to keep
  // that form.
  const char16_t* Defaut;
  // Must agree with the text: a marker such as %s is replaced when the genre asks for it, not
  // because the text contains it. A row with %s and the genre Texte shows the marker as it is,
  // which suits texts completed later, such as the one that quotes the date of an earlier
  // preparation.
  TGenreTexteAdmin Genre;
};

// Put into the two texts of genre Longueurs, the input label and the message for a wrong entry, so
// that both announce the same range. AjouterGroupe tests no password against these bounds:
// changing them here changes the wording and nothing else.
constexpr int KLongueurMinMdpAdmin = 8;
// Passed second to Format, after the minimum. Both texts read "entre %d et %d", so swapping the
// two arguments would announce a range from 32 to 8.
constexpr int KLongueurMaxMdpAdmin = 32;

// Group "onglets.".
constexpr TTexteAdminServeur KTradAdminOnglets[] = {
    {"onglets.onglets", "onglets.onglets", u"Démarrer", TGenreTexteAdmin::Texte},
    {"onglets.onglets", "onglets.onglets.2", u"Sauvegardes", TGenreTexteAdmin::Texte},
    {"onglets.onglets", "onglets.onglets.3", u"Suivi des connexions", TGenreTexteAdmin::Texte},
    {"onglets.onglets", "onglets.onglets.4", u"Autres bases", TGenreTexteAdmin::Texte},
    {"onglets.onglets", "onglets.onglets.5", u"Historique", TGenreTexteAdmin::Texte},
    {"onglets.onglets", "onglets.onglets.6", u"Sécurité", TGenreTexteAdmin::Texte},
    {"onglets.hint", "onglets.hint", u"Comment héberger ma base ?", TGenreTexteAdmin::Texte},
    {"onglets.hint", "onglets.hint.2", u"Sauvegardes et archives de la base courante",
     TGenreTexteAdmin::Texte},
    {"onglets.hint", "onglets.hint.3", u"Liste des utilisateurs connectés",
     TGenreTexteAdmin::Texte},
    {"onglets.hint", "onglets.hint.4",
     u"Bases précédemment mises en service et bases transférées depuis l'établissement",
     TGenreTexteAdmin::Texte},
    {"onglets.hint", "onglets.hint.5", u"Journal des évènements", TGenreTexteAdmin::Texte},
    {"onglets.hint", "onglets.hint.6", u"Sécurité", TGenreTexteAdmin::Texte},
};
// Group "fenetreSaisieMdpSPR.".
constexpr TTexteAdminServeur KTradAdminFenetreSaisieMdpSPR[] = {
    {"fenetreSaisieMdpSPR.labelExplicatif", "fenetreSaisieMdpSPR.labelExplicatif", nullptr,
     TGenreTexteAdmin::Produit},
    {"fenetreSaisieMdpSPR.labelInputSaisieMdp", "fenetreSaisieMdpSPR.labelInputSaisieMdp",
     u"Saisie du mot de passe (entre %d et %d caractères) :", TGenreTexteAdmin::Longueurs},
    {"fenetreSaisieMdpSPR.labelInputConfirmationMdp",
     "fenetreSaisieMdpSPR.labelInputConfirmationMdp", u"Confirmation du mot de passe :",
     TGenreTexteAdmin::Texte},
    {"fenetreSaisieMdpSPR.messageSaisieIncorrecte", "fenetreSaisieMdpSPR.messageSaisieIncorrecte",
     u"Le mot de passe doit contenir entre %d et %d caractères", TGenreTexteAdmin::Longueurs},
    {"fenetreSaisieMdpSPR.messageMdpDifferents", "fenetreSaisieMdpSPR.messageMdpDifferents",
     u"Les mots de passe saisis ne sont pas identiques. Veuillez recommencer.",
     TGenreTexteAdmin::Texte},
};
// Group "fenetreInfoErreurBaseCourante.".
constexpr TTexteAdminServeur KTradAdminFenetreInfoErreurBaseCourante[] = {
    {"fenetreInfoErreurBaseCourante.labelExplicatif",
     "fenetreInfoErreurBaseCourante.labelExplicatif", u"Ouverture de la base impossible !",
     TGenreTexteAdmin::Texte},
    {"fenetreInfoErreurBaseCourante.labelChoixTitre",
     "fenetreInfoErreurBaseCourante.labelChoixTitre", u"Voulez-vous :", TGenreTexteAdmin::Texte},
    {"fenetreInfoErreurBaseCourante.labelChoix1", "fenetreInfoErreurBaseCourante.labelChoix1",
     u"Ouvrir la dernière sauvegarde du ", TGenreTexteAdmin::Texte},
    {"fenetreInfoErreurBaseCourante.labelChoix2", "fenetreInfoErreurBaseCourante.labelChoix2",
     u"Ouvrir la dernière archive du ", TGenreTexteAdmin::Texte},
    {"fenetreInfoErreurBaseCourante.labelChoix3", "fenetreInfoErreurBaseCourante.labelChoix3",
     u"Choisir une autre sauvegarde ou archive ", TGenreTexteAdmin::Texte},
};
// Group "pageDemarrage.".
constexpr TTexteAdminServeur KTradAdminPageDemarrage[] = {
    {"pageDemarrage.quelquesMinutes", "pageDemarrage.quelquesMinutes",
     u"(cette opération peut prendre quelques minutes).", TGenreTexteAdmin::Texte},
    {"pageDemarrage.titreRecupererBase", "pageDemarrage.titreRecupererBase",
     u"Démarrer en récupérant une base de données", TGenreTexteAdmin::Texte},
    {"pageDemarrage.sousTitreRecupererBase1", "pageDemarrage.sousTitreRecupererBase1",
     u"1. Générez les fichiers dédiés à l'hébergement.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.instructionRecupererBase1", "pageDemarrage.instructionRecupererBase1",
     u"Sur le serveur %s non hébergé, activez la commande ", TGenreTexteAdmin::NomProduit},
    {"pageDemarrage.commandeRecupererBase1", "pageDemarrage.commandeRecupererBase1",
     u"Fichier > HEBERGEMENT DE %s > Générer les fichiers pour l'hébergement.",
     TGenreTexteAdmin::NomProduit},
    {"pageDemarrage.sousTitreRecupererBase2", "pageDemarrage.sousTitreRecupererBase2",
     u"2. Récupérez votre base.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.instructionRecupererBase2", "pageDemarrage.instructionRecupererBase2",
     u"Dans l'onglet Serveur %s de la console d'hébergement, cliquez sur le bouton ",
     TGenreTexteAdmin::NomProduit},
    {"pageDemarrage.commandeRecupererBase2", "pageDemarrage.commandeRecupererBase2",
     u"Charger une base", TGenreTexteAdmin::Texte},
    {"pageDemarrage.sousTitreRecupererBase3", "pageDemarrage.sousTitreRecupererBase3",
     u"3. Mettez la base en service.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.instructionRecupererBase3", "pageDemarrage.instructionRecupererBase3",
     u"Dans l'onglet Serveur %s de la console d'hébergement, cliquez sur le bouton ",
     TGenreTexteAdmin::NomProduit},
    {"pageDemarrage.commandeRecupererBase3", "pageDemarrage.commandeRecupererBase3",
     u"Mettre en service.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.sousTitreRecupererBase4", "pageDemarrage.sousTitreRecupererBase4",
     u"4. Récupérez les photos, les documents joints et les lettres type.",
     TGenreTexteAdmin::Texte},
    {"pageDemarrage.commandeRecupererBase6", "pageDemarrage.commandeRecupererBase6",
     u"Fichier > HEBERGEMENT DE %s > Compléter la base hébergée", TGenreTexteAdmin::NomProduit},
    {"pageDemarrage.instructionRecupererBase6Deb", "pageDemarrage.instructionRecupererBase6Deb",
     nullptr, TGenreTexteAdmin::Produit},
    {"pageDemarrage.titreNouvelleBase", "pageDemarrage.titreNouvelleBase",
     u"Démarrer en créant une nouvelle base de données", TGenreTexteAdmin::Texte},
    {"pageDemarrage.sousTitreNouvelleBase1", "pageDemarrage.sousTitreNouvelleBase1",
     u"1. Créez la base.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.instructionNouvelleBase1", "pageDemarrage.instructionNouvelleBase1",
     u"Dans l'onglet Serveur %s de la console d'hébergement, cliquez sur le bouton ",
     TGenreTexteAdmin::NomProduit},
    {"pageDemarrage.commandeNouvelleBase1", "pageDemarrage.commandeNouvelleBase1",
     u"Créer une base.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.instructionNouvelleBase1bis", "pageDemarrage.instructionNouvelleBase1bis",
     u"Saisissez son nom et validez.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.sousTitreNouvelleBase2", "pageDemarrage.sousTitreNouvelleBase2",
     u"2. Mettez la base en service.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.instructionNouvelleBase2", "pageDemarrage.instructionNouvelleBase2",
     u"Dans l'onglet Serveur %s de la console d'hébergement, cliquez sur le bouton ",
     TGenreTexteAdmin::NomProduit},
    {"pageDemarrage.commandeNouvelleBase2", "pageDemarrage.commandeNouvelleBase2",
     u"Mettre en service.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.sousTitreNouvelleBase3", "pageDemarrage.sousTitreNouvelleBase3",
     u"3. Intégrez des données à la base.", TGenreTexteAdmin::Texte},
    {"pageDemarrage.instructionNouvelleBase3", "pageDemarrage.instructionNouvelleBase3",
     u"Sur le client %s, activez les commandes d'import de données de votre choix (depuis KIV, "
     u"STSWEB, SIECLE ou à partir de fichiers textes).",
     TGenreTexteAdmin::NomProduit},
    {"pageDemarrage.guide", "pageDemarrage.guide", u"Guide de l'hébergement",
     TGenreTexteAdmin::Texte},
};
// Group "zoneBase.".
constexpr TTexteAdminServeur KTradAdminZoneBase[] = {
    {"zoneBase.commandeRenommer", "zoneBase.commandeRenommer", u"Renommer",
     TGenreTexteAdmin::Texte},
    {"zoneBase.creer", "zoneBase.creer", u"Valider", TGenreTexteAdmin::Texte},
    {"zoneBase.annuler", "zoneBase.annuler", u"Annuler", TGenreTexteAdmin::Texte},
    {"zoneBase.arreterServeur", "zoneBase.arreterServeur", u"Arrêter le serveur",
     TGenreTexteAdmin::Texte},
    {"zoneBase.mettreEnService", "zoneBase.mettreEnService", u"Mettre en service",
     TGenreTexteAdmin::Texte},
    {"zoneBase.loginSuperviseur", "zoneBase.loginSuperviseur",
     u"Identifiant du superviseur, à saisir quand le navigateur demandera le mot de passe :",
     TGenreTexteAdmin::Texte},
    {"zoneBase.actionEnCours", "zoneBase.actionEnCours",
     u"Une action est en cours : attendez qu'elle finisse. Ce clic n'a rien fait.",
     TGenreTexteAdmin::Texte},
    {"zoneBase.commandeMotDePasseSuperviseur", "zoneBase.commandeMotDePasseSuperviseur",
     u"Son mot de passe se définit sur le serveur, par le compte qui le lance, avec :",
     TGenreTexteAdmin::Texte},
    {"zoneBase.preparerRentree", "zoneBase.preparerRentree", u"Préparer l'année suivante",
     TGenreTexteAdmin::Texte},
    {"zoneBase.chargerBase", "zoneBase.chargerBase", u"Charger une base", TGenreTexteAdmin::Texte},
    {"zoneBase.titrePreparerRentree", "zoneBase.titrePreparerRentree",
     u"Préparation des données pour l'année suivante", TGenreTexteAdmin::Texte},
    {"zoneBase.messagePreparerRentree", "zoneBase.messagePreparerRentree",
     u"Cette commande ne doit être activée qu'en fin d'année scolaire. \\n Elle stocke dans un "
     u"fichier toutes les données nécessaires pour préparer l'année suivante (suivi pluriannuel, "
     u"compétences, photos, QCM, lettres type, ...) \\n Selon le contenu de votre base, cette "
     u"opération peut prendre plusieurs minutes.",
     TGenreTexteAdmin::Texte},
    {"zoneBase.messagePatience", "zoneBase.messagePatience",
     u"traitement des données en cours... <br> Ce traitement peut durer plusieurs minutes.",
     TGenreTexteAdmin::Texte},
    {"zoneBase.reFichierDejaExistantAvecDate", "zoneBase.reFichierDejaExistantAvecDate",
     u"La commande de préparation de l'année suivante a déjà été exécutée (%s). \\n Les données "
     u"précédemment générées vont être remplacées. \\n Confirmez-vous cette nouvelle préparation ?",
     TGenreTexteAdmin::Texte},
    {"zoneBase.messageSucces", "zoneBase.messageSucces", u"Le fichier a bien été généré.",
     TGenreTexteAdmin::Texte},
    {"zoneBase.titreFenetreSaisieMdpSPR", "zoneBase.titreFenetreSaisieMdpSPR",
     u"Mot de passe obligatoire", TGenreTexteAdmin::Texte},
    {"zoneBase.messageMotDePasseNonValide", "zoneBase.messageMotDePasseNonValide",
     u"Mise en service impossible. Le mot de passe n'est pas valide.", TGenreTexteAdmin::Texte},
};
// Group "zoneNouvelleBase.".
constexpr TTexteAdminServeur KTradAdminZoneNouvelleBase[] = {
    {"zoneNouvelleBase.titreFenetreNouvelleBase", "zoneNouvelleBase.titreFenetreNouvelleBase",
     u"Nouvelle base...", TGenreTexteAdmin::Texte},
    {"zoneNouvelleBase.creer", "zoneNouvelleBase.creer", u"Valider", TGenreTexteAdmin::Texte},
    {"zoneNouvelleBase.annuler", "zoneNouvelleBase.annuler", u"Annuler", TGenreTexteAdmin::Texte},
    {"zoneNouvelleBase.nouvelleBase", "zoneNouvelleBase.nouvelleBase", u"Créer une base",
     TGenreTexteAdmin::Texte},
    {"zoneNouvelleBase.messageFichierExistant", "zoneNouvelleBase.messageFichierExistant",
     u"Création impossible. Une base portant ce nom existe déjà.", TGenreTexteAdmin::Texte},
};
// Group "objetBaseCourante.".
constexpr TTexteAdminServeur KTradAdminObjetBaseCourante[] = {
    {"objetBaseCourante.baseCourante", "objetBaseCourante.baseCourante", u"Base en cours :",
     TGenreTexteAdmin::Texte},
    {"objetBaseCourante.enService", "objetBaseCourante.enService", u"En service",
     TGenreTexteAdmin::Texte},
    {"objetBaseCourante.horsService", "objetBaseCourante.horsService", u"Arrêté",
     TGenreTexteAdmin::Texte},
    {"objetBaseCourante.creeLe", "objetBaseCourante.creeLe", u"Créée le", TGenreTexteAdmin::Texte},
    {"objetBaseCourante.derniereSaisieLe", "objetBaseCourante.derniereSaisieLe",
     u" Dernière saisie le", TGenreTexteAdmin::Texte},
    {"objetBaseCourante.aucune", "objetBaseCourante.aucune", u"Aucune base chargée",
     TGenreTexteAdmin::Texte},
    {"objetBaseCourante.messageNomBaseInvalide", "objetBaseCourante.messageNomBaseInvalide",
     u"Le nom donné à la base n'est pas valide, il contient un caractère interdit dans les noms de "
     u"fichiers.",
     TGenreTexteAdmin::Texte},
};
// Group "zoneBaseCouranteDetail.".
constexpr TTexteAdminServeur KTradAdminZoneBaseCouranteDetail[] = {
    {"zoneBaseCouranteDetail.aucuneBaseChargee", "zoneBaseCouranteDetail.aucuneBaseChargee",
     u"aucune base chargée", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.detailBaseImpossible", "zoneBaseCouranteDetail.detailBaseImpossible",
     u"Impossible de récupérer le détail de la base", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.titreRessources", "zoneBaseCouranteDetail.titreRessources",
     u"Ressources :", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.titreScolarite", "zoneBaseCouranteDetail.titreScolarite",
     u"Scolarité :", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.titreVieScolaire", "zoneBaseCouranteDetail.titreVieScolaire",
     u"Vie scolaire :", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.titreKIV", "zoneBaseCouranteDetail.titreKIV", u"Emploi du temps :",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.titreEtudiants", "zoneBaseCouranteDetail.titreEtudiants",
     u"Gestion étudiants :", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.operations", "zoneBaseCouranteDetail.operations",
     u"Opérations effectuées sur la base", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.detailDe", "zoneBaseCouranteDetail.detailDe", u"Détail de ",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.construiteLe", "zoneBaseCouranteDetail.construiteLe", u"Créée le ",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.derniereSaisieLe", "zoneBaseCouranteDetail.derniereSaisieLe",
     u" Dernière saisie le", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.professeurs", "zoneBaseCouranteDetail.professeurs", nullptr,
     TGenreTexteAdmin::Produit},
    {"zoneBaseCouranteDetail.matieres", "zoneBaseCouranteDetail.matieres", u"matières",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.devoirs", "zoneBaseCouranteDetail.devoirs", u"devoirs",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.notes", "zoneBaseCouranteDetail.notes", u"notes",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.classes", "zoneBaseCouranteDetail.classes", nullptr,
     TGenreTexteAdmin::Produit},
    {"zoneBaseCouranteDetail.groupes", "zoneBaseCouranteDetail.groupes", nullptr,
     TGenreTexteAdmin::Produit},
    {"zoneBaseCouranteDetail.appreciations", "zoneBaseCouranteDetail.appreciations",
     u"appréciations", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.orientations", "zoneBaseCouranteDetail.orientations", u"orientations",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.retards", "zoneBaseCouranteDetail.retards", u"retards",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.eleves", "zoneBaseCouranteDetail.eleves", nullptr,
     TGenreTexteAdmin::Produit},
    {"zoneBaseCouranteDetail.anciensEleves", "zoneBaseCouranteDetail.anciensEleves",
     u"anciens élèves", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.absences", "zoneBaseCouranteDetail.absences", nullptr,
     TGenreTexteAdmin::Produit},
    {"zoneBaseCouranteDetail.suivis", "zoneBaseCouranteDetail.suivis", u"suivis",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.docsJoints", "zoneBaseCouranteDetail.docsJoints", u"doc. joints",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.cdt", "zoneBaseCouranteDetail.cdt", u"cahiers de textes",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.sanctions", "zoneBaseCouranteDetail.sanctions", u"sanctions",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.punitions", "zoneBaseCouranteDetail.punitions", u"punitions",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.tds", "zoneBaseCouranteDetail.tds", u"TD", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.options", "zoneBaseCouranteDetail.options", u"options",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.salles", "zoneBaseCouranteDetail.salles", u"salles",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.sites", "zoneBaseCouranteDetail.sites", u"sites",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.parents", "zoneBaseCouranteDetail.parents", u"parents",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.cours", "zoneBaseCouranteDetail.cours", u"cours",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.modules", "zoneBaseCouranteDetail.modules", u"modules",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.cursus", "zoneBaseCouranteDetail.cursus", u"cursus",
     TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.demandes", "zoneBaseCouranteDetail.demandes",
     u"demandes de réservation", TGenreTexteAdmin::Texte},
    {"zoneBaseCouranteDetail.programmes", "zoneBaseCouranteDetail.programmes",
     u"ensembles de contenus", TGenreTexteAdmin::Texte},
};
// Group "pageGestionBases.".
constexpr TTexteAdminServeur KTradAdminPageGestionBases[] = {
    {"pageGestionBases.basesArchiveesEtSauvegardees",
     "pageGestionBases.basesArchiveesEtSauvegardees", u"Sauvegardes (#1) et archives (#2)",
     TGenreTexteAdmin::Texte},
    {"pageGestionBases.baseTelechargees", "pageGestionBases.baseTelechargees",
     u"Bases transférées depuis l'établissement (#1)", TGenreTexteAdmin::Texte},
    {"pageGestionBases.anciennesBasesCourantes", "pageGestionBases.anciennesBasesCourantes",
     u"Bases précédemment mises en service (#1)", TGenreTexteAdmin::Texte},
    {"pageGestionBases.titreMessageRLBCImpossible", "pageGestionBases.titreMessageRLBCImpossible",
     u"Remplacement impossible", TGenreTexteAdmin::Texte},
    {"pageGestionBases.messageRLBCBaseCorrompue", "pageGestionBases.messageRLBCBaseCorrompue",
     u"La base est corrompue.", TGenreTexteAdmin::Texte},
    {"pageGestionBases.messageRLBCImpossible", "pageGestionBases.messageRLBCImpossible",
     u"Vous devez arrêter le serveur pour pouvoir remplacer la base courante.",
     TGenreTexteAdmin::Texte},
    {"pageGestionBases.messageConfirmationRLBC", "pageGestionBases.messageConfirmationRLBC",
     u"Si vous validez, la base en cours sera sauvegardée dans l'onglet \\\"#1\\\", puis remplacée "
     u"par la base sélectionnée.\\n\\nConfirmez-vous le remplacement de la base courante ?",
     TGenreTexteAdmin::Texte},
    {"pageGestionBases.messageConfirmationRLBCcasAucuneBaseChargee",
     "pageGestionBases.messageConfirmationRLBCcasAucuneBaseChargee",
     u"Confirmez-vous l'ouverture de la base sélectionnée ?", TGenreTexteAdmin::Texte},
    {"pageGestionBases.commandeRlbcCasBaseChargee", "pageGestionBases.commandeRlbcCasBaseChargee",
     u"Ouvrir cette base", TGenreTexteAdmin::Texte},
    {"pageGestionBases.commandeRlbcCasBaseNonChargee",
     "pageGestionBases.commandeRlbcCasBaseNonChargee", u"Charger cette base",
     TGenreTexteAdmin::Texte},
    {"pageGestionBases.commandeRlbcCasBaseChargeeArchive",
     "pageGestionBases.commandeRlbcCasBaseChargeeArchive", u"Ouvrir cette archive",
     TGenreTexteAdmin::Texte},
    {"pageGestionBases.commandeRlbcCasBaseChargeeSauvegarde",
     "pageGestionBases.commandeRlbcCasBaseChargeeSauvegarde", u"Ouvrir cette sauvegarde",
     TGenreTexteAdmin::Texte},
    {"pageGestionBases.commandeSupprimer", "pageGestionBases.commandeSupprimer", u"Supprimer",
     TGenreTexteAdmin::Texte},
    {"pageGestionBases.nom", "pageGestionBases.nom", u"Nom", TGenreTexteAdmin::Texte},
    {"pageGestionBases.date", "pageGestionBases.date", u"Date", TGenreTexteAdmin::Texte},
    {"pageGestionBases.type", "pageGestionBases.type", u"Type", TGenreTexteAdmin::Texte},
    {"pageGestionBases.dateTypee", "pageGestionBases.dateTypee", u"Date", TGenreTexteAdmin::Texte},
    {"pageGestionBases.taille", "pageGestionBases.taille", u"Taille", TGenreTexteAdmin::Texte},
};
// Group "pageAffichageCategorieBases.".
constexpr TTexteAdminServeur KTradAdminPageAffichageCategorieBases[] = {
    {"pageAffichageCategorieBases.titleOuvrirDeployer",
     "pageAffichageCategorieBases.titleOuvrirDeployer", u"voir toutes les bases",
     TGenreTexteAdmin::Texte},
    {"pageAffichageCategorieBases.titleFermerDeployer",
     "pageAffichageCategorieBases.titleFermerDeployer", u"voir la plus récente uniquement",
     TGenreTexteAdmin::Texte},
    {"pageAffichageCategorieBases.memoAncBase", "pageAffichageCategorieBases.memoAncBase",
     u"Stockée le ", TGenreTexteAdmin::Texte},
    {"pageAffichageCategorieBases.memoArchive", "pageAffichageCategorieBases.memoArchive",
     u"Archive", TGenreTexteAdmin::Texte},
    {"pageAffichageCategorieBases.memoSauvegarde", "pageAffichageCategorieBases.memoSauvegarde",
     u"Sauvegarde", TGenreTexteAdmin::Texte},
    {"pageAffichageCategorieBases.memoTelechargement",
     "pageAffichageCategorieBases.memoTelechargement", u"Téléchargée le ", TGenreTexteAdmin::Texte},
    {"pageAffichageCategorieBases.commandeRlbcCasBaseChargeeArchive",
     "pageAffichageCategorieBases.commandeRlbcCasBaseChargeeArchive", u"Ouvrir cette archive",
     TGenreTexteAdmin::Texte},
    {"pageAffichageCategorieBases.commandeRlbcCasBaseChargeeSauvegarde",
     "pageAffichageCategorieBases.commandeRlbcCasBaseChargeeSauvegarde", u"Ouvrir cette sauvegarde",
     TGenreTexteAdmin::Texte},
};
// Group "fenetreNouvelleBase.".
constexpr TTexteAdminServeur KTradAdminFenetreNouvelleBase[] = {
    {"fenetreNouvelleBase.labelExplicatif", "fenetreNouvelleBase.labelExplicatif",
     u"Veuillez saisir le nom de la nouvelle base : ", TGenreTexteAdmin::Texte},
    {"fenetreNouvelleBase.detailExplicatifRemplacementBase",
     "fenetreNouvelleBase.detailExplicatifRemplacementBase",
     u"Si vous validez, la base en cours sera sauvegardée dans l'onglet \\\"#1\\\", puis remplacée "
     u"par une nouvelle base vide.",
     TGenreTexteAdmin::Texte},
    {"fenetreNouvelleBase.messageSaisieIncorrecte", "fenetreNouvelleBase.messageSaisieIncorrecte",
     u"Le nom donné à la base n'est pas valide, il contient un caractère interdit dans les noms de "
     u"fichiers.",
     TGenreTexteAdmin::Texte},
};
// Group "upload.".
constexpr TTexteAdminServeur KTradAdminUpload[] = {
    {"upload.succesTransfert", "upload.succesTransfert",
     u"Le transfert de la base a été effectué avec succès.", TGenreTexteAdmin::Texte},
    {"upload.formatReponseIncorrect", "upload.formatReponseIncorrect",
     u"Le transfert de la base a échoué.", TGenreTexteAdmin::Texte},
};
// Group "pageHistorique.".
constexpr TTexteAdminServeur KTradAdminPageHistorique[] = {
    {"pageHistorique.date", "pageHistorique.date", u"Date", TGenreTexteAdmin::Texte},
    {"pageHistorique.evenement", "pageHistorique.evenement", u"Evènement", TGenreTexteAdmin::Texte},
    {"pageHistorique.succes", "pageHistorique.succes", u"Succès", TGenreTexteAdmin::Texte},
    {"pageHistorique.fichierDejaExistant", "pageHistorique.fichierDejaExistant",
     u"Le fichier existe déjà. Voulez-vous écraser ?", TGenreTexteAdmin::Texte},
    {"pageHistorique.succesCreationBase", "pageHistorique.succesCreationBase",
     u"la nouvelle base a été créée avec succès.", TGenreTexteAdmin::Texte},
    {"pageHistorique.miseEnService", "pageHistorique.miseEnService", u"Mise en service",
     TGenreTexteAdmin::Texte},
    {"pageHistorique.arretServeur", "pageHistorique.arretServeur", u"Arrêt du serveur",
     TGenreTexteAdmin::Texte},
    {"pageHistorique.remplacementBaseCourante", "pageHistorique.remplacementBaseCourante",
     u"Remplacement de la base courante", TGenreTexteAdmin::Texte},
    {"pageHistorique.remplacementBaseCouranteParNouvelle",
     "pageHistorique.remplacementBaseCouranteParNouvelle",
     u"Remplacement de la base courante par une nouvelle base", TGenreTexteAdmin::Texte},
    {"pageHistorique.nouvelleBase", "pageHistorique.nouvelleBase", u"Créer une base",
     TGenreTexteAdmin::Texte},
    {"pageHistorique.chargerBase", "pageHistorique.chargerBase", u"Chargement base",
     TGenreTexteAdmin::Texte},
    {"pageHistorique.upload", "pageHistorique.upload", u"Transfert de base vers le serveur",
     TGenreTexteAdmin::Texte},
    {"pageHistorique.download", "pageHistorique.download", u"Récupération de base sur mon poste",
     TGenreTexteAdmin::Texte},
    {"pageHistorique.renommage", "pageHistorique.renommage", u"Renommage", TGenreTexteAdmin::Texte},
    {"pageHistorique.aucunEvenement", "pageHistorique.aucunEvenement",
     u"Aucun évènement n'est enregistré.", TGenreTexteAdmin::Texte},
    {"pageHistorique.titreBandeau", "pageHistorique.titreBandeau", u"Journal des évènements",
     TGenreTexteAdmin::Texte},
    {"pageHistorique.precedent", "pageHistorique.precedent", u"Précédent", TGenreTexteAdmin::Texte},
    {"pageHistorique.suivant", "pageHistorique.suivant", u"Suivant", TGenreTexteAdmin::Texte},
};
// Group "pageSuiviConnexions.".
constexpr TTexteAdminServeur KTradAdminPageSuiviConnexions[] = {
    {"pageSuiviConnexions.aucunClientConnecte", "pageSuiviConnexions.aucunClientConnecte",
     u"Aucun utilisateur connecté", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.serveurInactif", "pageSuiviConnexions.serveurInactif",
     u"Le serveur n'est pas en service", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.poste", "pageSuiviConnexions.poste", u"Poste", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.application", "pageSuiviConnexions.application", u"Application connectée",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.code", "pageSuiviConnexions.code", u"Identifiant de connexion",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.utilisateur", "pageSuiviConnexions.utilisateur", u"Utilisateur",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.etatConnexion", "pageSuiviConnexions.etatConnexion",
     u"Etat de la connexion", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.base", "pageSuiviConnexions.base", u"Base", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.mode", "pageSuiviConnexions.mode", u"Mode", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.duree", "pageSuiviConnexions.duree", u"Durée", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.titre", "pageSuiviConnexions.titre", u"Liste des utilisateurs connectés",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.choixBase", "pageSuiviConnexions.choixBase", u"Choix d'une base",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.connecte", "pageSuiviConnexions.connecte", u"Connecté",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.chargementEnCours", "pageSuiviConnexions.chargementEnCours",
     u"Chargement base en cours...", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.connecteModeExclusif", "pageSuiviConnexions.connecteModeExclusif",
     u"Connecté en mode exclusif", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.connexionEnCours", "pageSuiviConnexions.connexionEnCours",
     u"Connexion en cours", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.consultationTemp", "pageSuiviConnexions.consultationTemp",
     u"En consultation temporaire", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.constMalveroNet", "pageSuiviConnexions.constMalveroNet", nullptr,
     TGenreTexteAdmin::NomServeur},
    {"pageSuiviConnexions.constRelais", "pageSuiviConnexions.constRelais", u"Relais",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.relaisSansConnexion", "pageSuiviConnexions.relaisSansConnexion",
     u"Relais (aucune connexion)", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.relaisUneConnexion", "pageSuiviConnexions.relaisUneConnexion",
     u"Relais (1 connexion)", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.relaisPlusieursConnexions",
     "pageSuiviConnexions.relaisPlusieursConnexions", u"Relais (#1 connexions)",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.informationNonDisponible", "pageSuiviConnexions.informationNonDisponible",
     u"Non disponible", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.anneePrecedente", "pageSuiviConnexions.anneePrecedente", u"Année #1",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.archive", "pageSuiviConnexions.archive", u"Archive du #1",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.sauvegarde", "pageSuiviConnexions.sauvegarde", u"Sauvegarde du #1",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.administratif", "pageSuiviConnexions.administratif", u"Administratif",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.enseignant", "pageSuiviConnexions.enseignant", u"Enseignant",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.vieScolaire", "pageSuiviConnexions.vieScolaire", u"Vie scolaire",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.jours", "pageSuiviConnexions.jours", u" jours ", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.jour", "pageSuiviConnexions.jour", u" jour ", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.deconnecter", "pageSuiviConnexions.deconnecter", u"Déconnecter",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.deconnecterClientQuestion",
     "pageSuiviConnexions.deconnecterClientQuestion", u"Confirmez-vous la déconnexion de #1 ?",
     TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.deconnecterServeurHttp", "pageSuiviConnexions.deconnecterServeurHttp",
     u"Confirmez-vous la déconnexion de %s ?", TGenreTexteAdmin::FormatServeur},
    {"pageSuiviConnexions.deconnecterRelais", "pageSuiviConnexions.deconnecterRelais",
     u"Confirmez-vous la déconnexion du Relais ?", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.echecDeconnexion", "pageSuiviConnexions.echecDeconnexion",
     u"La déconnexion a échoué.", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.succesDeconnexion", "pageSuiviConnexions.succesDeconnexion",
     u"L'utilisateur a été déconnecté avec succès", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.ConnecteEnModification", "pageSuiviConnexions.ConnecteEnModification",
     u"Connecté en modification", TGenreTexteAdmin::Texte},
    {"pageSuiviConnexions.ConnecteEnConsultation", "pageSuiviConnexions.ConnecteEnConsultation",
     u"Connecté en consultation", TGenreTexteAdmin::Texte},
};
// Group "pageSecurite.".
constexpr TTexteAdminServeur KTradAdminPageSecurite[] = {
    {"pageSecurite.viderBlackList", "pageSecurite.viderBlackList",
     u"Une adresse est considérée comme suspecte lorsqu'elle a effectué plusieurs connexions avec "
     u"un mot de passe erroné, des tentatives de saturation du serveur ou des appels de pages non "
     u"autorisées.",
     TGenreTexteAdmin::Texte},
    {"pageSecurite.fermerClient", "pageSecurite.fermerClient",
     u"Pour que le déblocage soit effectif, il est nécessaire que l'utilisateur ferme et relance "
     u"son client.",
     TGenreTexteAdmin::Texte},
};
// Group "paramSauvegarde.".
constexpr TTexteAdminServeur KTradAdminParamSauvegarde[] = {
    {"paramSauvegarde.sauvegardesTitre", "paramSauvegarde.sauvegardesTitre",
     u"Paramètres de sauvegarde", TGenreTexteAdmin::Texte},
    {"paramSauvegarde.sauvegardesValeur", "paramSauvegarde.sauvegardesValeur",
     u"Toutes les #1 heures", TGenreTexteAdmin::Texte},
    {"paramSauvegarde.sauvegardesValeurSingulier", "paramSauvegarde.sauvegardesValeurSingulier",
     u"Toutes les heures", TGenreTexteAdmin::Texte},
    {"paramSauvegarde.sauvegardesMessage", "paramSauvegarde.sauvegardesMessage",
     u"(#1 sauvegardes qui s'écrasent d'un jour sur l'autre)", TGenreTexteAdmin::Texte},
    {"paramSauvegarde.archivesTitre", "paramSauvegarde.archivesTitre", u"Paramètres d'archivage",
     TGenreTexteAdmin::Texte},
    {"paramSauvegarde.archivesValeur", "paramSauvegarde.archivesValeur",
     u"1 fois par jour sur #1 jours", TGenreTexteAdmin::Texte},
    {"paramSauvegarde.archivesMessage", "paramSauvegarde.archivesMessage",
     u"(avec conservation des photos, lettres type et document joints)", TGenreTexteAdmin::Texte},
    {"paramSauvegarde.frequence", "paramSauvegarde.frequence", u"Fréquence",
     TGenreTexteAdmin::Texte},
    {"paramSauvegarde.message", "paramSauvegarde.message",
     u"Ces paramètres ne sont pas modifiables dans le cadre de l'hébergement",
     TGenreTexteAdmin::Texte},
};
// Group "fenetreParamGrilleHoraire.".
constexpr TTexteAdminServeur KTradAdminFenetreParamGrilleHoraire[] = {
    {"fenetreParamGrilleHoraire.modifierSequences", "fenetreParamGrilleHoraire.modifierSequences",
     u"Découpage d'une journée", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.modifierPasHoraire", "fenetreParamGrilleHoraire.modifierPasHoraire",
     u"Découpage d'une séquence", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.parametrage", "fenetreParamGrilleHoraire.parametrage",
     u"Paramétrage de la grille horaire", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.choisirPremierJour", "fenetreParamGrilleHoraire.choisirPremierJour",
     u"Choisissez le premier jour de la semaine", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.choisirJoursOuvres", "fenetreParamGrilleHoraire.choisirJoursOuvres",
     u"Choisissez vos jours ouvrés (en blanc)", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.nombreSequence", "fenetreParamGrilleHoraire.nombreSequence",
     u"Nombre de séquences :", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.dureeSequence", "fenetreParamGrilleHoraire.dureeSequence",
     u"Durée d'une séquence :", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.minutesM", "fenetreParamGrilleHoraire.minutesM", u"Minutes",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.heuresH", "fenetreParamGrilleHoraire.heuresH", u"Heures",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.dureeTotaleJournee", "fenetreParamGrilleHoraire.dureeTotaleJournee",
     u"Durée totale d'une journée :", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.dureePasHoraire", "fenetreParamGrilleHoraire.dureePasHoraire",
     u"Durée de chaque pas horaire :", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.pasHoraireInfo1", "fenetreParamGrilleHoraire.pasHoraireInfo1",
     u"Le découpage des séquences permet de créer des cours en demi-heure, quart d'heure...",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.pasHoraireInfo2", "fenetreParamGrilleHoraire.pasHoraireInfo2",
     u"Un découpage en 2 crée 2 pas de 30 min. permettant la création de cours  de 30 minutes, 1h, "
     u"1h30, 2h00, 2h30...",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.sequencesInfo1", "fenetreParamGrilleHoraire.sequencesInfo1",
     u"La durée d'une séquence sert au calcul des services des professeurs.",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.sequencesInfo2", "fenetreParamGrilleHoraire.sequencesInfo2",
     u"10 séquences de 60 minutes correspondent à une journée se déroulant entre 8h00 et 18h00.",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.joursOuvresInfo1", "fenetreParamGrilleHoraire.joursOuvresInfo1",
     u"Votre semaine peut comporter de 1 à 7 jours que vous enlevez ou remettez d'un clic. Les "
     u"jours en gris ne seront pas pris en compte dans la base.",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.decoupageSequenceEn2",
     "fenetreParamGrilleHoraire.decoupageSequenceEn2", u"en 2", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.decoupageSequenceEn4",
     "fenetreParamGrilleHoraire.decoupageSequenceEn4", u"en 4", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.decoupageSequenceEn6",
     "fenetreParamGrilleHoraire.decoupageSequenceEn6", u"en 6", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.aucunDecoupage", "fenetreParamGrilleHoraire.aucunDecoupage",
     u"Aucun", TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.sequence", "fenetreParamGrilleHoraire.sequence", u"%d séquence",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.sequences", "fenetreParamGrilleHoraire.sequences", u"%d séquences",
     TGenreTexteAdmin::Texte},
    {"fenetreParamGrilleHoraire.msgControle1erJour", "fenetreParamGrilleHoraire.msgControle1erJour",
     u"Le premier jour de la semaine doit être un jour ouvré.", TGenreTexteAdmin::Texte},
};

// Indexed by the numeric value of TGroupeTraductionAdmin, so the order here must follow that
// enumeration: value 0 selects the tabs and value 16 the timetable grid window. To add a group,
// add its table, its line here and its enumerator at the same rank; a line inserted in the middle
// alone would shift every group after it. A span keeps the length of its table, which lets tables
// of 2 rows and of 12 sit in one array.
constexpr std::span<const TTexteAdminServeur> KGroupesTradAdmin[] = {
    KTradAdminOnglets,
    KTradAdminFenetreSaisieMdpSPR,
    KTradAdminFenetreInfoErreurBaseCourante,
    KTradAdminPageDemarrage,
    KTradAdminZoneBase,
    KTradAdminZoneNouvelleBase,
    KTradAdminObjetBaseCourante,
    KTradAdminZoneBaseCouranteDetail,
    KTradAdminPageGestionBases,
    KTradAdminPageAffichageCategorieBases,
    KTradAdminFenetreNouvelleBase,
    KTradAdminUpload,
    KTradAdminPageHistorique,
    KTradAdminPageSuiviConnexions,
    KTradAdminPageSecurite,
    KTradAdminParamSauvegarde,
    KTradAdminFenetreParamGrilleHoraire,
};

// Carried by the exception of ExigerTexteProduit. It does not name the key, so the same message
// appears whichever product text is lacking; to find the key, compare the rows of genre Produit
// with the keys listed in the TexteProduit methods.
TS_RESOURCESTRING(KMsgSurchargeTraductionAbsente,
                  u"Surcharge traduction absente, aurait dû être redéfinie au niveau produit");

}  // namespace

// Turns the yes-or-no answer of the hook into an obligation: the caller gets a text or an
// exception. Seven rows have the genre Produit, five in "zoneBaseCouranteDetail.", one in
// "fenetreSaisieMdpSPR." and one in "pageDemarrage.". A product class must answer all seven, by
// itself or through the classes it derives from.
UString TGestionnaireTraductionAdminServeur::ExigerTexteProduit(UStringView ACle) {
  UString LTexte;
  // The returned flag decides, not the content of LTexte. A hook that returns true with an empty
  // text is therefore accepted, and a product can leave a label blank on purpose. The message is
  // loaded at the moment of the throw, so the normal path does not pay for it.
  if (!TexteProduit(ACle, LTexte)) throw ENotImplemented(Charger(KMsgSurchargeTraductionAbsente));
  return LTexte;
}

// Tells which spaces this manager has texts for: the administration console and no other. The
// space arrives as a plain number, hence the cast of the enumerator before the comparison.
bool TGestionnaireTraductionAdminServeur::EstEspaceTraduit(uint8_t AEspace) {
  return AEspace == static_cast<uint8_t>(TypeAccesAdminServeur::Console_AdminServeur);
}

// Collects the script files of the space and passes their set on with the space number. The set is
// part of the common signature; the ConstruireTraductions of the CustomSco class leaves it unnamed
// and builds the same groups whatever files are listed. The space is not checked here against
// EstEspaceTraduit.
void TGestionnaireTraductionAdminServeur::ConstruirePage(uint8_t AEspace) {
  ConstruireTraductions(AEspace, GetListeFichiersJs(AEspace));
}

// End of the chain of hooks: no key is known at this level, and the output text is left untouched.
// Derived classes call it last, so its false means that no class along the chain had the text, and
// ExigerTexteProduit then throws.
bool TGestionnaireTraductionAdminServeur::TexteProduit(UStringView, UString&) {
  return false;
}

// Adds one group's texts in table order. The group number is used as an index without a range
// check, so it must be below the number of lines of KGroupesTradAdmin, which is 17. If a product
// text is lacking, the exception leaves the loop midway: the rows before it have already been
// added and are not withdrawn.
void TGestionnaireTraductionAdminServeur::AjouterGroupe(TGroupeTraductionAdmin AGroupe) {
  // The rows are read by reference from constant tables, so nothing is copied but the strings
  // built for Ajouter.
  for (const TTexteAdminServeur& t : KGroupesTradAdmin[static_cast<size_t>(AGroupe)]) {
    // The tables store keys as narrow strings, while the hooks compare UTF-16 text. Converting
    // once here serves both the hook and Ajouter and ensures that they receive the same key.
    const UString LCle = DepuisUtf8(t.Cle);
    // Must come before Charger: a row of this genre has a null Defaut, so there is no default text
    // to build a resource from.
    if (t.Genre == TGenreTexteAdmin::Produit) {
      // For a class that does not answer "fenetreSaisieMdpSPR.labelExplicatif", this is where
      // construction stops. That row opens the second group, so the twelve tab texts of the first
      // group have already been added by then.
      Ajouter(LCle, ExigerTexteProduit(LCle));
      continue;
    }
    // The second genre with a null Defaut, dealt with ahead of Charger for the same reason.
    if (t.Genre == TGenreTexteAdmin::NomServeur) {
      // The name is added without going through the resources, so it is identical in every
      // language. It is read at this point and not when the object is created, so it has to be
      // assigned before the page is built; the product constructor does so.
      Ajouter(LCle, FNomServeurHttp);
      continue;
    }
    // From here on the row has a real default. The resource is assembled on the spot from the
    // row's two pointers, and the loaded text may still contain markers, which the switch below
    // replaces according to the genre.
    const UString LTexte = Charger(TChaineRessource{t.NomRessource, t.Defaut});
    // Two of the six genres have already left through continue, which leaves three that need
    // formatting and the plain text. A genre added to the enumeration without its own case would
    // fall into the default branch and show its markers unreplaced.
    switch (t.Genre) {
      case TGenreTexteAdmin::Longueurs:
        // Gives, for the input label, "Saisie du mot de passe (entre 8 et 32 caractères) :".
        Ajouter(LCle, Format(LTexte, {KLongueurMinMdpAdmin, KLongueurMaxMdpAdmin}));
        break;
      case TGenreTexteAdmin::NomProduit:
        // The application information may be null; the product name is then empty rather than the
        // construction failing. The sentence keeps its fixed parts, so "Sur le serveur %s non
        // hébergé" ends up with two blanks in a row where the name would stand.
        Ajouter(LCle, Format(LTexte, {FInformationApplication != nullptr
                                          ? FInformationApplication->GetNomProduit()
                                          : UString()}));
        break;
      case TGenreTexteAdmin::FormatServeur:
        // Uses the same member as the NomServeur row, so the question asked before a disconnection
        // names the server exactly as the connection list does.
        Ajouter(LCle, Format(LTexte, {FNomServeurHttp}));
        break;
      // In practice this is the genre Texte. The text is added without a call to Format, which is
      // what preserves a marker meant for later, such as the %d of "%d séquence".
      default:
        Ajouter(LCle, LTexte);
    }
  }
}

// Puts the whole set together in the order the script expects: common texts, then days, then the
// groups. Every group is added whatever the space; the space number influences nothing but the
// common texts. Since a product text can be lacking in any group, an exception may come after a
// part of the set has been added.
void TGestionnaireTraductionAdminServeurCustomSco::ConstruireTraductions(
    uint8_t AGenreEspace, const TypeEnsembleString&) {
  // Comes first, ahead of the console's own keys, and is the one step that receives the space
  // number.
  AjouterTextesCommuns(AGenreEspace);
  AjouterJours();
  // The bound is the size of the array and not a last enumerator, so a new line in
  // KGroupesTradAdmin is picked up without touching this loop. The cast back to the enumeration is
  // undone at once in AjouterGroupe, where the number selects the same line: g = 3 adds the
  // "pageDemarrage." texts.
  for (size_t g = 0; g < std::size(KGroupesTradAdmin); ++g)
    AjouterGroupe(static_cast<TGroupeTraductionAdmin>(g));
}

// Answers the five words that name the counted items of a base, and leaves other keys to the
// parent class. Two product keys are not covered here, the explanation of the password window and
// the start of an instruction on the start-up page, so a class derived from this one has to supply
// them.
bool TGestionnaireTraductionAdminServeurCustomSco::TexteProduit(UStringView ACle, UString& ATexte) {
  // Static and constexpr, so the table exists once as a constant instead of being rebuilt for each
  // key looked up.
  static constexpr struct {
    // Written as UTF-16 so that it compares directly with the key received, which AjouterGroupe
    // has already converted. It must match the Cle of the row exactly, case included; a misspelt
    // key is not noticed here and shows up as the exception for a lacking text.
    const char16_t* Cle;
    // The resource names start with "customSco.", which keeps them distinct from the names in the
    // group tables. The key "zoneBaseCouranteDetail.classes" thus leads to the resource
    // "customSco.zoneBaseCouranteDetail.classes".
    TChaineRessource Texte;
  } KTextesCustomSco[] = {
      {u"zoneBaseCouranteDetail.professeurs",
       {"customSco.zoneBaseCouranteDetail.professeurs", u"professeurs"}},
      {u"zoneBaseCouranteDetail.classes", {"customSco.zoneBaseCouranteDetail.classes", u"classes"}},
      {u"zoneBaseCouranteDetail.groupes", {"customSco.zoneBaseCouranteDetail.groupes", u"groupes"}},
      {u"zoneBaseCouranteDetail.eleves", {"customSco.zoneBaseCouranteDetail.eleves", u"élèves"}},
      {u"zoneBaseCouranteDetail.absences",
       {"customSco.zoneBaseCouranteDetail.absences", u"absences"}},
  };
  // A linear search stopping at the first match is enough: there are five entries, and it runs
  // just for the rows of genre Produit.
  for (const auto& t : KTextesCustomSco)
    if (ACle == t.Cle) {
      // The output is written on a match and not before, so a miss passes it on untouched to the
      // next class in the chain.
      ATexte = Charger(t.Texte);
      return true;
    }
  // The class name in front of the call is essential: it selects the parent's version. Without it
  // the method would call itself with the same key without end.
  return TGestionnaireTraductionAdminServeur::TexteProduit(ACle, ATexte);
}

// Both pointers go straight to the parent constructor. The one kind of configuration added at this
// level is the server name; the texts specific to this product are found later, through
// TexteProduit.
TGestionnaireTraductionAdminServeurKIV::TGestionnaireTraductionAdminServeurKIV(
    TDeclarationFichiersHttp* ADeclarationFichiersHttp,
    IInformationApplication* AInformationApplication)
    : TGestionnaireTraductionAdminServeurCustomSco(ADeclarationFichiersHttp,
                                                   AInformationApplication) {
  // Assigned in the body because a derived class cannot initialise an inherited member in its own
  // initialiser list. AjouterGroupe uses the value twice in the connections group: alone as the
  // label of the server, and inside the question that confirms its disconnection.
  FNomServeurHttp = u"KIV .net";
}

// The first link of the chain for this product. It adds the two keys that the CustomSco class
// leaves open; with that class's five, all seven rows of genre Produit have a text and
// ExigerTexteProduit does not throw.
bool TGestionnaireTraductionAdminServeurKIV::TexteProduit(UStringView ACle, UString& ATexte) {
  // Kept separate from the parent's table, so each class lists just what it defines. A key
  // repeated here would win over the parent's entry, since this table is searched first; that is
  // the way to change one inherited word for this product.
  static constexpr struct {
    const char16_t* Cle;
    // The default may be written as several adjacent literals, which the language joins into one
    // string with nothing between them. The blanks at the ends of the pieces are therefore part of
    // the sentence, as is the final blank of the instruction that precedes a command name.
    TChaineRessource Texte;
  } KTextesKIV[] = {
      {u"fenetreSaisieMdpSPR.labelExplicatif",
       {"kiv.fenetreSaisieMdpSPR.labelExplicatif",
        u"La mise en service de la base nécessite la définition d'un mot de passe permettant au "
        u"SPR de se "
        u"connecter à la base via le client KIV."}},
      {u"pageDemarrage.instructionRecupererBase6Deb",
       {"kiv.pageDemarrage.instructionRecupererBase6Deb",
        u"Sur le client KIV, activez la commande "}},
  };
  // The same search as in the parent class, over two entries. The order of the entries has no
  // effect as long as their keys differ.
  for (const auto& t : KTextesKIV)
    if (ACle == t.Cle) {
      // Loaded at each request and not kept in the table, so the table itself holds no translated
      // text.
      ATexte = Charger(t.Texte);
      return true;
    }
  // Continues with the parent's table, then with the base. For "zoneBaseCouranteDetail.eleves",
  // both entries above fail to match, the parent finds it as its fourth entry and returns true. A
  // key unknown to all three levels comes back as false.
  return TGestionnaireTraductionAdminServeurCustomSco::TexteProduit(ACle, ATexte);
}

}  // namespace tessaron
