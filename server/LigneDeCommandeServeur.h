// The check of the server program's command line, run by the main program
// before anything else: every parameter must be one the program reads (the
// installation words first, then the switches of the server, each with its
// value when it takes one, then "--" and the debugging parameters, which are
// not checked). "-h" and "--help" ask for the usage text. The parameters are
// read elsewhere (TLigneDeCommande); this unit only says whether they all
// mean something.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LigneDeCommandeOptionInconnue, u"option inconnue : %s");
TS_RESOURCESTRING(RS_LigneDeCommandeValeurManquante, u"l'option %s attend une valeur (%s)");
TS_RESOURCESTRING(
    RS_LigneDeCommandeUsage,
    u"Usage : %0:s [-Serveur NOM] [-svc] [-Port PORT] [options] [-- paramètres de mise au point]\n"
    u"        %0:s INSTALLATION_HB \"CIHB1;ACTION;NOM;ADRESSE;PORT;\"\n"
    u"        %0:s INSTALLATION_SERVICEWINDOWS [-Serveur NOM]\n"
    u"        %0:s SIGNALEMENT_APPADMIN [-Serveur NOM]\n"
    u"Serveur de données Tessaron : sert la base de l'instance NOM jusqu'à son arrêt (SIGTERM,\n"
    u"Ctrl-C ou la commande « stopper » de TessaronConsole). Ses données sont sous "
    u"$TESSARON_HOME,\n"
    u"ou à défaut $XDG_DATA_HOME/tessaron (~/.local/share/tessaron) ; il écoute en TCP sur 49500\n"
    u"et en UDP sur 55200 sauf réglages de l'instance (ParametresConnexionServeur de "
    u"config.xcfg).\n"
    u"\n"
    u"Options (écrites avec « - » ou « / ») :\n"
    u"  -Serveur NOM          l'instance servie (par défaut, un nom tiré du chemin du programme)\n"
    u"  -svc                  lancé par le gestionnaire de services ; sans gestionnaire, le "
    u"serveur\n"
    u"                        tourne au premier plan\n"
    u"  -logerreurbase FICHIER  écrit aussi dans FICHIER l'erreur de lecture d'une base\n"
    u"  -DllConvBase FICHIER  module de conversion de bases supplémentaire (chemin absolu)\n"
    u"  -h, --help            affiche cette aide\n"
    u"Acceptées sans effet dans cette version (rien ne les lit encore) :\n"
    u"  -Port PORT            port de la console d'administration par navigateur\n"
    u"  -maj, -testmaj        lancé par le service de mise à jour\n"
    u"  -CopieLocale          lancé depuis une copie locale du programme\n"
    u"  -ExeOriginal CHEMIN   le programme dont la copie locale a été faite\n"
    u"\n"
    u"Installation (premier paramètre) :\n"
    u"  INSTALLATION_HB BLOC  installe (ACTION GAIH_Installation) ou désinstalle\n"
    u"                        (GAIH_Desinstallation) l'instance NOM, avec l'adresse et le port\n"
    u"                        de son administration à distance\n"
    u"  INSTALLATION_SERVICEWINDOWS  installe l'instance et la fait démarrer par le gestionnaire\n"
    u"  SIGNALEMENT_APPADMIN  annonce le serveur aux consoles d'administration\n"
    u"\n"
    u"Sans gestionnaire de services, le serveur ne démarre que si la valeur\n"
    u"autoriserlancementserveursansservicent de Software\\Tessaron\\Options le permet\n"
    u"ou avec -svc.\n");

enum class TypeVerdictLigneDeCommande : uint8_t {
  VLC_Lancer,  // every parameter is known: the program runs
  VLC_Aide,    // "-h" or "--help": the usage text, and nothing else
  VLC_Erreur,  // a parameter the program does not read (Erreur says which)
};
struct TypeAnalyseLigneDeCommande {
  TypeVerdictLigneDeCommande Verdict = TypeVerdictLigneDeCommande::VLC_Lancer;
  UString Erreur;  // one line, without the program's name
};

// Checks AParametres, the parameters after the program's path, in order.
// The installation words count only as the first parameter
// ("INSTALLATION_HB" with its block as the second); a switch is "-" or "/"
// and its name, with case ("svc" in any case); "Serveur", "Port",
// "ExeOriginal", "DllConvBase" and "logerreurbase" take the next parameter as
// their value. Stops at "--". The first help switch or fault found decides.
TypeAnalyseLigneDeCommande AnalyserLigneDeCommandeServeur(std::span<const UString> AParametres);

// The usage text for the program named AProgramme (a file name), ending with
// a line break.
UString TexteUsageServeur(UStringView AProgramme);

}  // namespace tessaron
