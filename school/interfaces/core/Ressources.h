// Resource strings of the school services' declarations.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// ServiceSco_CoursTypes: a declared operation that the service does not carry out.
TS_RESOURCESTRING(RS_OperationNonApplicable, u"Opération non applicable : %s");

// ExceptionsServices.
TS_RESOURCESTRING(RS_ArticleAvecReferencesInvalides,
                  u"Article %s spécifié avec références invalides");
// The placeholders are filled by position from the argument list in EReferenceInvalide's
// constructor: the class name, the unsigned number, then the operation. Changing their order or
// type here means changing that list too.
TS_RESOURCESTRING(RS_ReferenceInvalide, u"Référence %s %u invalide lors de : %s");

// The texts with which the services raise their units' exceptions
// (ExceptionsServicesSco.h) and EErreurAnormale.
TS_RESOURCESTRING(RS_CreationCoursRessourceRefusee,
                  u"Création de cours refusée car ressource refusée");
// Like the texts that follow, this one has no placeholder and can serve as a message without
// Format. Adding a %s would oblige its raisers to supply the argument.
TS_RESOURCESTRING(RS_CreationCoursSimulationRessourceRefusee,
                  u"Création de cours en simulation refusée car ressource refusée");
// Concerns the potential domain of a new course; an empty domain when duplicating has its own
// text, RS_DuplicationCoursDomaineVide.
TS_RESOURCESTRING(RS_CreationCoursDomainePotentielVide, u"Création cours domaine potentiel vide");
TS_RESOURCESTRING(RS_CreationCoursFrequenceIncompatible,
                  u"Création cours sur fréquence incompatible avec son domaine potentiel");
TS_RESOURCESTRING(RS_FractionnementDomaineIncompatible,
                  u"Demande de fractionnement sur domaine incompatible");
TS_RESOURCESTRING(RS_DuplicationCoursDomaineVide, u"Duplication de cours sur domaine vide");
TS_RESOURCESTRING(RS_CoursSemainesSansRessource, u"Le cours a des semaines sans ressource");
// Tells the user that the refusal can be lifted by forcing, unlike the neighbouring texts, which
// only state the obstacle.
TS_RESOURCESTRING(RS_DomaineRemplacementVerrouille,
                  u"Le domaine de remplacement est verrouillé, il faut forcer");
// Concerns a substitute that lies outside the course's domain and would be removed without
// permission, not one standing on a locked week, which is the next text.
TS_RESOURCESTRING(RS_SuppressionSubstitutHorsDomaineCours,
                  u"Supprimerait sans autorisation un substitut hors domaine cours");
TS_RESOURCESTRING(RS_SubstitutSurSemaineVerrouillee,
                  u"Un substitut ne peut être placé sur une semaine verrouillée");
TS_RESOURCESTRING(RS_SuppressionClasseAvecNotes,
                  u"Suppression d'une classe avec des notes, appréciations ou évaluations");
TS_RESOURCESTRING(RS_AjoutGroupeIntervalVide, u"Ajout dans un groupe sur un interval vide");
// Covers presence dates that do not agree in general; the next text names the one case of an entry
// later than the exit.
TS_RESOURCESTRING(RS_DatesPresenceIncoherentes,
                  u"Dates de présence dans l'établissement incohérentes");
// The wording is strict: an entry on the same day as the exit is not what it describes.
TS_RESOURCESTRING(RS_DateEntreeApresSortie, u"La date d'entrée est supérieure à la date de sortie");
// First of a family sharing the prefix "Ajout élève dans Partie", whose ends tell the cases apart:
// no class, wrong class, parts in the way, substitutes, notes.
TS_RESOURCESTRING(RS_AjoutElevePartieSansClasse,
                  u"Ajout élève dans Partie : Pas de classe et on n'autorise pas à affeceter");
TS_RESOURCESTRING(RS_AjoutElevePartieMauvaiseClasse,
                  u"Ajout élève dans Partie : Elève pas de la bonne classe");
TS_RESOURCESTRING(RS_AjoutElevePartieNonGAEVGenantes,
                  u"Ajout élève dans Partie : Parties non GAEV génantes");
TS_RESOURCESTRING(RS_AjoutElevePartieSubstitutsBloquants,
                  u"Ajout élève dans Partie : Présence de substituts et substitus bloquants");
// Notes are present and their removal was refused; the next text is the same refusal for notes
// that concern substitutes.
TS_RESOURCESTRING(RS_AjoutElevePartieNotes,
                  u"Ajout élève dans Partie : Présence de notes et refus suppression notes");
TS_RESOURCESTRING(
    RS_AjoutElevePartieNotesSubstituts,
    u"Ajout élève dans Partie : Présence de notes pour substituts et refus suppression notes");
TS_RESOURCESTRING(RS_SuppressionGroupeAvecNotes,
                  u"Suppression d'un groupe avec des notes, appréciations ou évaluations");
TS_RESOURCESTRING(RS_SuppressionGroupeNonHistorique,
                  u"Suppression d'un groupe non concidéré comme historique");
TS_RESOURCESTRING(RS_SuppressionMatiereAvecNotes,
                  u"Suppression d'une matière avec des notes, appréciations ou évaluations");
TS_RESOURCESTRING(
    RS_SuppressionPartieAvecNotes,
    u"Suppression d'une partie de classe avec des notes, appréciations ou évaluations");
// The obstacle is the partition, which cannot be modified, and not notes as in the text before.
TS_RESOURCESTRING(RS_SuppressionPartiePartitionSysteme,
                  u"Suppression d'une partie d'une partition non modifiable");
TS_RESOURCESTRING(RS_CreationGroupesImpossible, u"Impossibilite répétée de créer des groupes");
// Normal courses and substitutes have separate texts; the one for substitutes adds that their
// removal was not authorised.
TS_RESOURCESTRING(RS_AjoutComposanteCoursNormaux,
                  u"Ajout composante refusé : superposition avec cours normaux");
TS_RESOURCESTRING(
    RS_AjoutComposanteSubstituts,
    u"Ajout composante refusé: superposition avec substituts, dont suppression non autorisée");
// The plain refusal, for use when neither of the two causes above is to be named.
TS_RESOURCESTRING(RS_AjoutComposanteRefuse, u"Ajout composante refusé");
TS_RESOURCESTRING(RS_SuppressionSubstitutGenantImpossible,
                  u"Suppression de substitut gênant impossible");
TS_RESOURCESTRING(RS_CreationCoursLocalRefusee, u"Création cours local refusée");
// Names the case of a 0 returned with nothing raised, where the caller would otherwise have no
// cause to report.
TS_RESOURCESTRING(RS_CreerSurModeleZeroSansException,
                  u"CreerSurModele a renvoyé 0 sans exception !");
TS_RESOURCESTRING(RS_FairePlaceSubstitutArgumentDetruit,
                  u"FairePlaceSubstitut a détruit son argument");
TS_RESOURCESTRING(RS_GroupeSconetKivIncompatibles, u"Groupe Sconet et KIV incompatibles");
TS_RESOURCESTRING(RS_GroupeKivEnCorrespondance, u"Le groupe KIV est toujours en correspondance");
TS_RESOURCESTRING(RS_NouvellePlaceRecreation,
                  u"Problème pour trouver une nouvelle place à une récréation pré-définie");

// ExceptionsSubstitut: the message of a refused substitute placement.
TS_RESOURCESTRING(RS_GenantsNonDepositionnables,
                  u"Certains cours gênants ne sont pas dépositionnables\r\n");
// Unlike the text before it, this one does not end with a line break, nor does the next. Code that
// puts another text after it must supply the separator itself.
TS_RESOURCESTRING(RS_ProfsAbsents, u"Certains profs sont absents");
TS_RESOURCESTRING(RS_PresenceJourFerie, u"Présence de jour férié");

}  // namespace tessaron
