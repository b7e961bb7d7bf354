// The timetable code's options: the process-wide record, its descriptions
// and its wrapper.
#include "database/OptionsCorva.h"

namespace tessaron {

namespace {

// Ties the timetable options record to readable names and to the wrapper that stores and shows it.
// The table pairs a dotted path of field names with a description; ListerOptions compares it with
// the paths it derives from the type information of TypeOptionsCorva. A path that matches no field
// raises EListError when the wrapper is constructed, and a field without an entry stays out of the
// wrapper's list. The order of the entries is free, since the resulting list follows the fields of
// the record.
constexpr TypeDescriptionOption KDescriptionsOptionsCorva[] = {
    {u"debug", u"active le mode de debug (accès aux menus + infos détaillées)"},
    {u"menu_debug_calcul", u"affiche le menu \"Debug Calcul\""},
    {u"creation_bloc_locale",
     u"utilise des cours locaux pour création cours manuels sur la grille"},
    {u"trace.actif", u"activation des traces"},
    {u"affichage.numero_cours", u"affiche le numéro des cours"},
    {u"affichage.place_cours", u"affiche le numéro de place dans la fiche cours"},
    {u"affichage.valeur_place_cours", u"affiche la valeur place dans la fiche cours"},
    {u"affichage.violations_cours", u"affiche les numéros de violations dans la fiche cours"},
    {u"affichage.plusieurs_conseils",
     u"(option italienne) si true, on peut créer plusieurs conseils pour une classe au sein d'une "
     u"même session"},
    {u"affichage.nouvelaffichage_CoursNonAssuresPourCours",
     u"Nouvel affichage cours non assures pour cours"},
    {u"affichage.NouvelleSelectionRessourceSubstitut",
     u"Utiliser la nouvelle fiche de sélection de ressources dans l'kiv semaine"},
    {u"affichage.NouvelleSelectionRessourceAnnuel",
     u"Utiliser la nouvelle fiche de sélection de ressources dans l'kiv annuel"},
    {u"affichage.NouvelleSelectionRessourceComplexe",
     u"Utiliser la nouvelle fiche de sélection de ressources dans la fiche cours complexe"},
    {u"placementauto.timeout_placement", u"timeout placement d'un cours (en ms)"},
    {u"placementauto.timeout_resoluteur", u"timeout résoluteur intégré (en ms)"},
    {u"placementauto.passes_resoluteur", u"nb passes résoluteur intégré"},
    {u"placementauto.delai_max_reevaluation", u"délai maximum avant réévaluation"},
    {u"optimisation.parametres_amelioration", u"paramètres expérimentaux pour l'amélioration"},
    {u"optimisation.duree_max", u"durée max optimisation (en secondes)"},
    {u"optimisation.periode_actualisation", u"période actualisation graphe (en secondes)"},
    {u"multicalcul.limite_calculs", u"nombre max de calculs du multicalcul"},
    {u"resoluteur.limite_nb_passes", u"force une limite au nb de passes si > 0"},
    {u"dev.FicheCoursSurListeAbsence",
     u"Afficher la fiche cours sur la sélection dans la liste des absences"},
    {u"dev.AvecChoixLogin", u"Mode login choix possible"},
    {u"groupe.AffectationAutoElevesSurGenerationManuelle",
     u"activer affectation automatique des élèves sur parties générées manuellement"},
    {u"impression.tracecadre", u"debug impression"},
    {u"impression.infos_fiche", u"afficher parametres ouverture fiche"},
    {u"repartitionsalles.avec_messagebox_confirmation",
     u"messages de confirmation pour debuggage fin"},
    {u"repartitionsalles.avec_arrangement_final_salles",
     u"passe finale pour occuper les prioritaires libres"},
    {u"repartitionsalles.ventiler_salles",
     u"utiliser les salles libres de préférence (sans doute obsolète)"},
    {u"repartitionsalles.attirer_salles_domaine_voisin",
     u"algo réutilisant même salle entre cours fractionnés"},
    {u"repartitionsalles.priorite_lot_duree_globale",
     u"traite les lots par durée * semaines au lieu de durée puis semaines"},
    {u"GestionUtilisateurs.sans_en_monoposte", u"enlève profils/mdp/login en monoposte"},
    {u"PilotageServeur.actif", u"Pilotage du serveur depuis le client"},
    {u"ImportEmploi.ModeExclusif",
     u"Anticipé: passe en mode exclusif avant de demander le ficher (patch contre un test dans la "
     u"lecture de base)."},
    {u"Eleves.VoirElevesClassesKIVSemaine",
     u"Affichage de la liste des élèves dans l'onglet Classes de la Gestion par semaine"},
    {u"Eleves.ModifierElevesRessourcesNonGAEVKIVSemaine",
     u"Modification des élèves des ressources non GAEV dans la Gestion par semaine"},
};

}  // namespace

// Each call returns a reference to the same object, so a change made through one caller is seen by
// the others. The language makes the first initialisation thread-safe, but gives no protection to
// later reads and writes.
TypeOptionsCorva& OptionsCorva() {
  // Being local, the record is built at the first call from the constexpr defaults, so code
  // running during static initialisation can already use it.
  static TypeOptionsCorva LOptions = KOptionsCorvaParDefaut;
  return LOptions;
}

// The span points into an array of static storage, so callers may keep it for the life of the
// process.
std::span<const TypeDescriptionOption> DescriptionsOptionsCorva() {
  // The length comes from the array type: a new entry needs no count to be updated.
  return KDescriptionsOptionsCorva;
}

// ListerOptions runs while the base's arguments are evaluated, so a path or type it refuses raises
// before the base is built. For example placementauto.passes_resoluteur is found as the group
// placementauto, a dot, then its field passes_resoluteur.
TOptionsWrapperKIV::TOptionsWrapperKIV()
    : TOptionsWrapperRTTI(OptionsCorva(), KOptionsCorvaParDefaut, NomOptionsCorva,
                          ListerOptions(InfoType<TypeOptionsCorva>(), DescriptionsOptionsCorva())) {
}

}  // namespace tessaron
