// The shared options records, their descriptions and their wrappers.
#include "database/OptionsCommunProduits.h"

#include <vector>

namespace tessaron {

namespace {

// The test endpoints have no built-in address: an empty text until the
// options file gives one.
constexpr TypeDescriptionOption KDescriptionsCommunProduits[] = {
    {u"debug", u"active le mode de debug"},
    {u"autoriserlancementserveursansservicent",
     u"autoriser lancement serveur sans interface graphique hors service windows"},
    {u"autoriser_mdpSPR_vide", u"autorise un mot de passe vide pour SPR"},
    {u"tracetacheauto.compactagebase", u"active les traces de la tache de compactage"},
    {u"tracetacheauto.niveauarchivagebase",
     u"Niveau des traces de la tache d'archivage (1 = normal, 2 = détaillé"},
    {u"tracetacheauto.niveausauvegardebase",
     u"Niveau des traces de la tache de sauvegarde (1 = normal, 2 = détaillé"},
    {u"autoriser_motdepasseadminvide",
     u"supprime le contrôle sur la taille du mot de passe administrateur"},
    {u"demandeexportsts.urltestactive", u"activation url de test de demande d'export KIV vers STS"},
    {u"demandeexportsts.urltest", u"url de test de demande d'export KIV vers STS"},
    {u"demandeexportent.urltestactive",
     u"activation url de test de demande d'export KIV vers les ENT"},
    {u"demandeexportent.urltest", u"url de test de demande d'export KIV vers les ENT"},
    {u"ActiverMajAutomatiqueParDefaut",
     u"Détermine si par défaut la mise à jour automatique est activée"},
    {u"infosdynserviceweb.urltestactive",
     u"activation url de test du service web des infos dynamiques"},
    {u"infosdynserviceweb.urltest", u"url de test du service web des infos dynamiques"},
    {u"EspaceClientTest.urlactive", u"activation url de test de l'espace client"},
    {u"EspaceClientTest.url", u"url de test de l'espace client"},
    {u"RapportErreurTest.urlactive", u"activation url de test du rapport d'erreur"},
    {u"RapportErreurTest.url", u"url de test du rapport d'erreur"},
    {u"SMS.Envoyer", u"Désactiver cette option pour tests"},
    {u"SMS.TracerEnvoi", u"Tracer la requête émise"},
    {u"SMS.TracerReponse", u"Tracer la réponse"},
    {u"SMS.ModeTest", u"Utiliser le serveur sms de test"},
    {u"SMS.NomServeurTest", u"Nom du Serveur SMS de test"},
    {u"SMS.PortServeurTest", u"Port du Serveur SMS de test"},
    {u"SMS.VersionGestionnaireSMS",
     u"Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)"},
    {u"VerifRegistreMenuCorva", u""},
    {u"NotifiantReseau.Seuil", u"Seuil de déclenchement d'envoi des notifications"},
    {u"NotifiantReseau.NbNotifications", u"Nombre de notifications simultanné"},
    {u"serveurhttp.TracesThreadEcoute", u""},
    {u"serveurhttp.SddlListeReservationsUrl",
     u"Affiche le contenu SDDL dans la liste des réservations d'URL"},
    {u"sauvegardeserveur.changementinterdit",
     u"Les paramètres de sauvegarde et d'archivage écrits sont tels qu'ils ont été lus"},
    {u"sauvegardeserveur.enminutes", u"fréquence sauvegarde en minutes"},
    {u"ActiverMaileva", u"Active ou non les fonctionnalités Maileva"},
    {u"DebugLancementADistance",
     u"Debug du lancement à distance (pour afficher une pause avant le lancement de la copie "
     u"locale)"},
    {u"UrlExportAutoHebergement",
     u"Url de test d'esport automatique vers MALVERO hébergé (vide pour utiliser celle de prod)"},
};

// One entry for each elementary field of TypeOptionsCommunProduitsFichiersInternet, in the
// record's order: five direct fields, then the eight of its nested record. A nested field is named
// by its path, so Offuscateur.MaxCaracteresLigne is the field MaxCaracteresLigne of the member
// Offuscateur. These names are plain texts that the compiler does not compare with the fields, so
// a field renamed in the record must be renamed here too.
constexpr TypeDescriptionOption KDescriptionsCommunProduitsFichiersInternet[] = {
    {u"ActiverRegroupementJS", u"Activer le regroupement des fichiers internet"},
    {u"ActiverRegroupementCss", u"Activer le regroupement des fichiers css"},
    {u"ActiverLectureRessource",
     u"Activer la lecture des fichiers internet dans un fichier ressource"},
    {u"InclureFichiersDebug", u"Inclure les fichiers de debug"},
    {u"ActiverStrictMode", u"Activer Strict mode (js)"},
    {u"Offuscateur.ActiverOffuscateurJs", u"Activer offuscateur Javascript"},
    {u"Offuscateur.ActiverOffuscateurCss", u"Activer offuscateur Css"},
    {u"Offuscateur.ActiverTrace", u"Activer trace offuscateur"},
    {u"Offuscateur.SupprimerCommentaires", u"Supprimer les commentaires"},
    {u"Offuscateur.SupprimerCaracteresInutile", u"Supprimer les caracteres inutiles (fichiers Js)"},
    {u"Offuscateur.SupprimerAssert", u"Supprimer les assert (fichiers Js)"},
    {u"Offuscateur.MaxCaracteresLigne",
     u"Nombre Max de caracteres par ligne (0 : pas de contrôle)"},
    {u"Offuscateur.SupprimerZonesDebug", u"Supprimer les zones DEBUG \"/*[IFDEBUG]*/\""},
};

}  // namespace

// The record is built on the first call with the initial values written in its struct, for example
// 80 for SMS.PortServeurTest and 20 for NotifiantReseau.Seuil. Callers get a reference to this one
// object, so a change made through it is seen by all of them. The language protects the
// construction against concurrent first calls, but not later reads and writes.
TypeOptionsCommunProduits& OptionsCommunProduits() {
  static TypeOptionsCommunProduits LOptions;
  return LOptions;
}

// Starts with the same values as KOptionsCommunProduitsFichiersInternetParDefaut, since both come
// from the member initialisers of the struct. The constant keeps them when this record is changed.
TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet() {
  static TypeOptionsCommunProduitsFichiersInternet LOptions;
  return LOptions;
}

// The library options are declared elsewhere in another form, so their names and descriptions are
// copied into the common description type, in the order of the declarations. The copy is made
// once, on the first call.
std::span<const TypeDescriptionOption> DescriptionsOptionsLibrairies() {
  // The returned span does not own its elements: the vector must be static, as a local one would
  // be gone when the caller reads it. It is const and filled by a lambda called on the spot, so
  // its storage never moves after that.
  static const std::vector<TypeDescriptionOption> LDescriptions = [] {
    std::vector<TypeDescriptionOption> v;
    for (const auto& d : DeclOptionsLibrairies()) v.push_back({d.Nom, d.Description});
    return v;
  }();
  return LDescriptions;
}

// The span views the constant table itself, without a copy, and stays valid for the whole run. Its
// length comes from the array, so an added entry needs no count to be updated.
std::span<const TypeDescriptionOption> DescriptionsOptionsCommunProduits() {
  return KDescriptionsCommunProduits;
}

std::span<const TypeDescriptionOption> DescriptionsOptionsCommunProduitsFichiersInternet() {
  return KDescriptionsCommunProduitsFichiersInternet;
}

// Gives the base the live record, its build-time defaults, the name of the group and the list of
// options drawn from the type information and the descriptions. The live record is the
// process-wide one, not a copy made here.
TOptionsWrapperLibrairies::TOptionsWrapperLibrairies()
    : TOptionsWrapperRTTI(
          OptionsLibrairies(), KOptionsLibrairiesParDefaut, NomOptionsLibrairies,
          ListerOptions(InfoType<TypeOptionsLibrairies>(), DescriptionsOptionsLibrairies())) {}

// The defaults are a fresh record, not the live one, so they remain the build-time values even if
// the live record has already been changed. This temporary lasts only until the base constructor
// returns.
TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits()
    : TOptionsWrapperRTTI(OptionsCommunProduits(), TypeOptionsCommunProduits{},
                          NomOptionsCommunProduits,
                          ListerOptions(InfoType<TypeOptionsCommunProduits>(),
                                        DescriptionsOptionsCommunProduits())) {}

// This record holds no text, so its defaults can be a compile-time constant, where the common
// products' wrapper has to build a record. Type, defaults, name and descriptions must all belong
// to the same record; the name and the descriptions are not tied to it by their types, so a mix-up
// there would still compile.
TOptionsWrapperCommunProduitsFichiersInternet::TOptionsWrapperCommunProduitsFichiersInternet()
    : TOptionsWrapperRTTI(OptionsCommunProduitsFichiersInternet(),
                          KOptionsCommunProduitsFichiersInternetParDefaut,
                          NomOptionsCommunProduitsFichiersInternet,
                          ListerOptions(InfoType<TypeOptionsCommunProduitsFichiersInternet>(),
                                        DescriptionsOptionsCommunProduitsFichiersInternet())) {}

}  // namespace tessaron
