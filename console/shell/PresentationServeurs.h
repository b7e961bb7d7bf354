// What the console's main window shows of the machine's servers, without the
// toolkit: the list's columns and their texts, the commands a server allows
// as it stands, the administration journal's events as lines, and the
// window's texts.
#pragma once

#include <cstdint>
#include <vector>

#include "console/shell/ServeursConsole.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(SFenetreTitre, u"Administration des serveurs");
TS_RESOURCESTRING(SFenetrePageServeurs, u"Serveurs");
TS_RESOURCESTRING(SFenetreColNom, u"Nom");
TS_RESOURCESTRING(SFenetreColDescriptif, u"Description");
TS_RESOURCESTRING(SFenetreColVersion, u"Version");
TS_RESOURCESTRING(SFenetreColEtat, u"État");
TS_RESOURCESTRING(SFenetreColModeDemarrage, u"Démarrage");
TS_RESOURCESTRING(SFenetreColConnexion, u"Connexion");
TS_RESOURCESTRING(SFenetreColRaisonArret, u"Raison de l'arrêt");
TS_RESOURCESTRING(SFenetreNonInstalle, u"Non installé");
TS_RESOURCESTRING(SFenetreConnecte, u"Connecté");
TS_RESOURCESTRING(SFenetreBtnDemarrer, u"Démarrer");
TS_RESOURCESTRING(SFenetreBtnArreter, u"Arrêter");
TS_RESOURCESTRING(SFenetreBtnConnecter, u"Se connecter");
TS_RESOURCESTRING(SFenetreBtnInstaller, u"Installer");
TS_RESOURCESTRING(SFenetreBtnDesinstaller, u"Supprimer");
TS_RESOURCESTRING(SFenetreBtnActualiser, u"Actualiser");
TS_RESOURCESTRING(SFenetreBtnValider, u"Valider");
TS_RESOURCESTRING(SFenetreBtnArreterServeur, u"Arrêter le serveur");
TS_RESOURCESTRING(SFenetreBtnDeconnecter, u"Se déconnecter");
TS_RESOURCESTRING(SFenetreLibNom, u"Nom :");
TS_RESOURCESTRING(SFenetreLibDescriptif, u"Description :");
TS_RESOURCESTRING(SFenetreLibJournal, u"Journal d'administration :");
TS_RESOURCESTRING(SFenetrePatienceDemarrer, u"Démarrage du serveur %s...");
TS_RESOURCESTRING(SFenetrePatienceArreter, u"Arrêt du serveur %s...");
TS_RESOURCESTRING(SFenetrePatienceConnecter, u"Connexion au serveur %s...");
TS_RESOURCESTRING(SFenetrePatienceInstaller, u"Installation du serveur %s...");
TS_RESOURCESTRING(SFenetrePatienceDesinstaller, u"Suppression du serveur %s...");
TS_RESOURCESTRING(SFenetrePatienceValider, u"Enregistrement des libellés du serveur %s...");
TS_RESOURCESTRING(SFenetreEchecTitre, u"Serveur %s");
TS_RESOURCESTRING(SFenetreJournalIlisible, u"Le journal reçu ne se lit pas : %s");
TS_RESOURCESTRING(SFenetreLibellesEnregistres, u"Les libellés du serveur ont été enregistrés.");

// The list's columns, in order.
enum TypeColonneServeurs : uint8_t {
  csNom,
  csDescriptif,
  csVersion,
  csEtat,
  csModeDemarrage,
  csConnexion,
  csRaisonArret
};
inline constexpr int32_t KNombreColonnesServeurs = 7;

UString TitreColonneServeurs(TypeColonneServeurs AColonne);
// The cell's text: the state "Non installé" for a server the manager does
// not know and that does not run outside it, the connection "Connecté" or nothing, the stop reason
// of a stopped server only.
UString TexteColonneServeurs(const TypeServeurConsole& AServeur, TypeColonneServeurs AColonne);

// The commands a server allows as it stands (none without a server).
struct TCommandesServeur {
  bool Demarrer = false;
  bool Arreter = false;
  bool Connecter = false;
  bool Installer = false;     // administrators only
  bool Desinstaller = false;  // administrators only, a stopped instance
  bool operator==(const TCommandesServeur&) const = default;
};
TCommandesServeur CommandesPermises(const TypeServeurConsole* AServeur, bool AAdministrateur);

// One event of the administration journal.
struct TypeEvenementJournalConsole {
  UString Date;
  UString Categorie;
  UString Statut;
  UString Message;
  bool operator==(const TypeEvenementJournalConsole&) const = default;
};
// The events of the journal's XML text ("ROOT/EVENTS/EVENT"), in order;
// none for an empty text. EXMLDocError when the text does not read.
std::vector<TypeEvenementJournalConsole> LireEvenementsJournal(const UString& AXml);
// "date [catégorie] message", the parts that are there.
UString LigneEvenementJournal(const TypeEvenementJournalConsole& AEvenement);

}  // namespace tessaron
