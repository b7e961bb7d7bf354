// TessaronConsole: the administration console of the servers of this
// machine, on the command line. The supervisor's password is read from the
// environment variable TESSARON_MOT_DE_PASSE_SPR (empty when unset), never
// from the arguments.
//
//   TessaronConsole serveurs
//   TessaronConsole attendre SECONDES
//   TessaronConsole ecouter SECONDES
//   TessaronConsole libelles IDENT [NOM DESCRIPTIF]
//   TessaronConsole journal IDENT [CATEGORIE...]
//   TessaronConsole stopper [IDENT]
//   TessaronConsole services
//   TessaronConsole demarrer|arreter IDENT
//   TessaronConsole utilisateurs [IDENT]
//   TessaronConsole creer-utilisateur [IDENT] LOGIN
//   TessaronConsole mot-de-passe [IDENT] LOGIN
//   TessaronConsole mot-de-passe-spr [IDENT]
//   TessaronConsole connecter HOTE PORT LOGIN
//
// IDENT names a server of the list of administrable servers: its instance's
// name (the name "serveurs" gives first, as TessaronAdmin and the browser
// console do) or its service identifier (the last column); left out, the only
// server of the list. The answers name the server by its instance. A user's password (created,
// changed, or logging in with "connecter") is read from the environment
// variable TESSARON_MOT_DE_PASSE_UTILISATEUR, the supervisor's new one
// (mot-de-passe-spr) from TESSARON_NOUVEAU_MOT_DE_PASSE_SPR, else from the
// first line of standard input (not echoed on a terminal); never from the
// arguments, and never written anywhere. Every command says what it did on standard output,
// or why it could not in one line on standard error. Exit code 0 on success,
// 1 on a failure, 2 for a command line it does not understand (the cause,
// then the usage, on standard error).
#include "service/administration/ConsoleAdministration.h"

#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/Horloge.h"
#include "network/ClientProtocole.h"
#include "server/ServiceBasePubliee.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"
#include "service/administration/ServiceASUtilisateurs.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/ServiceControlManager.h"

using namespace tessaron;

namespace {

constexpr std::chrono::seconds KDelaiConnexion{10};
// A server just started listens on its TCP port once its base is open.
constexpr std::chrono::seconds KDelaiConnexionTcp{30};
constexpr const char* KVariableMotDePasseUtilisateur = "TESSARON_MOT_DE_PASSE_UTILISATEUR";
constexpr const char* KVariableNouveauMotDePasseSPR = "TESSARON_NOUVEAU_MOT_DE_PASSE_SPR";

constexpr const char16_t* KCommandes[] = {
    u"serveurs",          u"attendre",     u"ecouter",          u"libelles", u"journal",
    u"stopper",           u"services",     u"demarrer",         u"arreter",  u"utilisateurs",
    u"creer-utilisateur", u"mot-de-passe", u"mot-de-passe-spr", u"connecter"};

// The cause in one line, then the usage; status 2.
int Usage(const std::vector<UString>& a) {
  UString LCause = u"aucune commande";
  if (!a.empty()) {
    LCause = u"commande inconnue : " + a[0];
    for (const char16_t* c : KCommandes)
      if (a[0] == c) LCause = u"arguments incorrects pour " + a[0];
  }
  std::fprintf(stderr, "TessaronConsole: %s\n", VersUtf8(LCause).c_str());
  std::fputs(
      "usage: TessaronConsole serveurs\n"
      "       TessaronConsole attendre SECONDES\n"
      "       TessaronConsole ecouter SECONDES\n"
      "       TessaronConsole libelles IDENT [NOM DESCRIPTIF]\n"
      "       TessaronConsole journal IDENT [CATEGORIE...]\n"
      "       TessaronConsole stopper [IDENT]\n"
      "       TessaronConsole services\n"
      "       TessaronConsole demarrer|arreter IDENT\n"
      "       TessaronConsole utilisateurs [IDENT]\n"
      "       TessaronConsole creer-utilisateur [IDENT] LOGIN\n"
      "       TessaronConsole mot-de-passe [IDENT] LOGIN\n"
      "       TessaronConsole mot-de-passe-spr [IDENT]\n"
      "       TessaronConsole connecter HOTE PORT LOGIN\n"
      "(mot de passe de l'utilisateur : variable TESSARON_MOT_DE_PASSE_UTILISATEUR, sinon entrée "
      "standard ;\n"
      " nouveau mot de passe du superviseur : variable TESSARON_NOUVEAU_MOT_DE_PASSE_SPR, sinon "
      "entrée standard ;\n"
      " mot de passe du superviseur : variable TESSARON_MOT_DE_PASSE_SPR)\n",
      stderr);
  return 2;
}

IPtr<IInformationApplication> Information() {
  return Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron());
}

std::vector<TypeInfosServeurAdministre> Serveurs() {
  return ListeServeursAdministres(Information().get()).GetInfosServeursAdministres();
}

// The entry IDENT names.
TypeInfosServeurAdministre ServeurDe(const UString& AIdent) {
  const std::vector<TypeInfosServeurAdministre> LServeurs = Serveurs();
  if (const TypeInfosServeurAdministre* s = TrouverServeurAdministre(LServeurs, AIdent)) return *s;
  throw Exception(u"Serveur inconnu : " + AIdent + u" (TessaronConsole serveurs les liste)");
}

UString TubeDe(const UString& AIdent) {
  return ServeurDe(AIdent).NomTubeNomme;
}

// The server's name in the answers.
UString NomDe(const UString& AIdent) {
  return NomServeurAdministre(ServeurDe(AIdent));
}

// The only server of the list, for the commands whose IDENT is left out.
UString ServeurUnique() {
  const std::vector<TypeInfosServeurAdministre> LServeurs = Serveurs();
  if (LServeurs.empty())
    throw Exception(u"Aucun serveur administrable sur ce poste (dossier de données : " +
                    RepertoireComposant(UString(KIdComposantConsole)) + u")");
  if (LServeurs.size() > 1)
    throw Exception(
        u"Plusieurs serveurs administrables : précisez IDENT (TessaronConsole serveurs les liste)");
  return LServeurs.front().IdentifiantServiceWindows;
}

UString MotDePasse() {
  const char* v = std::getenv("TESSARON_MOT_DE_PASSE_SPR");
  return v ? DepuisUtf8(v) : UString();
}

// The password of ALogin: the environment variable AVariable, else a line of
// standard input, read without echo from a terminal.
UString MotDePasseUtilisateur(const UString& ALogin,
                              const char* AVariable = KVariableMotDePasseUtilisateur) {
  if (const char* v = std::getenv(AVariable)) return DepuisUtf8(v);
  const bool LTerminal = ::isatty(STDIN_FILENO) == 1;
  termios LAvant{};
  if (LTerminal) {
    std::fprintf(stderr, "Mot de passe de %s : ", VersUtf8(ALogin).c_str());
    std::fflush(stderr);
    ::tcgetattr(STDIN_FILENO, &LAvant);
    termios LSansEcho = LAvant;
    LSansEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &LSansEcho);
  }
  std::string LLigne;
  const bool LLue = static_cast<bool>(std::getline(std::cin, LLigne));
  if (LTerminal) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &LAvant);
    std::fputc('\n', stderr);
  }
  if (!LLue)
    throw Exception(u"Aucun mot de passe pour " + ALogin + u" (variable " + DepuisUtf8(AVariable) +
                    u" ou entrée standard)");
  if (!LLigne.empty() && LLigne.back() == '\r') LLigne.pop_back();
  return DepuisUtf8(LLigne);
}

UString LoginChiffre(const UString& ALogin) {
  TypeLoginChiffre l;
  l.SetEnClair(ALogin);
  return l.VersChaine();
}

UString MotDePasseChiffre(const UString& AMotDePasse) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AMotDePasse);
  return m.VersChaine();
}

void Ecrire(const UString& ATexte) {
  std::printf("%s\n", VersUtf8(ATexte).c_str());
}

int Echec(const UString& ATexte) {
  std::fprintf(stderr, "TessaronConsole: %s\n", VersUtf8(ATexte).c_str());
  return 1;
}

// A whole number of seconds from 1 on, or 0.
int Secondes(const UString& ATexte) {
  const std::string t = VersUtf8(ATexte);
  if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::atoi(t.c_str());
}

// The port of the command line, or 0.
uint16_t Port(const UString& ATexte) {
  const int p = Secondes(ATexte);
  return p > 0 && p <= 65535 ? static_cast<uint16_t>(p) : 0;
}

// Waits until a server of the list accepts the supervisor's login on its
// administration pipe.
int Attendre(int ASecondes) {
  const TInstant LFin = HorlogeCourante().Maintenant() + std::chrono::seconds(ASecondes);
  UString LRaison = u"aucun serveur administrable inscrit";
  do {
    for (const auto& s : Serveurs()) {
      try {
        TConnexionConsoleAdministration LConnexion(s.NomTubeNomme, MotDePasse(),
                                                   std::chrono::seconds(1));
        Ecrire(u"Serveur " + NomServeurAdministre(s) + u" prêt");
        return 0;
      } catch (const Exception& e) {
        LRaison = NomServeurAdministre(s) + u" : " + e.Message();
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } while (HorlogeCourante().Maintenant() < LFin);
  return Echec(u"Aucun serveur prêt en " + DepuisUtf8(std::to_string(ASecondes)) + u" s (" +
               LRaison + u")");
}

// Logs in to the server HOTE:PORT over TCP as a user of the timetable product
// and reads the identity of the base it serves.
int Connecter(const UString& AHote, uint16_t APort, const UString& ALogin) {
  const UString LMotDePasse = MotDePasseUtilisateur(ALogin);
  std::unique_ptr<ICanalClientProtocole> LCanal;
  const TInstant LFin = HorlogeCourante().Maintenant() + KDelaiConnexionTcp;
  for (;;) {
    try {
      LCanal = TClientProtocole::ConnecterTcp(AHote, APort, false);
      break;
    } catch (const Exception&) {
      if (HorlogeCourante().Maintenant() >= LFin) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
  TClientProtocole LClient(std::move(LCanal));
  const TEnvoiHostServeur LServeur = LClient.EnvoyerHost(GP_Client, u"TessaronConsole");
  LClient.Ouvrir(ALogin, LMotDePasse, LServeur.FIdentServeurDonnees);
  const TGUID LListe = LClient.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
  LClient.Deconnecter();
  Ecrire(u"Connecté à " + AHote + u":" + DepuisUtf8(std::to_string(APort)) + u" en tant que " +
         ALogin + u" ; base servie : " +
         (LServeur.FNomFichier.empty() ? UString(u"(sans nom)") : LServeur.FNomFichier) +
         u" (liste de services " + LListe.VersTexte() + u")");
  return 0;
}

// The commands on the users of a server: IDENT given or left out.
int ExecuterUtilisateurs(const std::vector<UString>& a) {
  const UString& c = a[0];
  const size_t LSansIdent = c == u"utilisateurs" || c == u"mot-de-passe-spr" ? 1 : 2;
  if (a.size() != LSansIdent && a.size() != LSansIdent + 1) return Usage(a);
  const UString LIdent = a.size() > LSansIdent ? a[1] : ServeurUnique();
  if (c == u"utilisateurs") {
    TConnexionConsoleAdministration LConnexion(TubeDe(LIdent), MotDePasse(), KDelaiConnexion);
    const std::vector<UString> LUtilisateurs = LConnexion.Utilisateurs()->ListerUtilisateurs();
    for (const UString& u : LUtilisateurs) Ecrire(u);
    return 0;
  }
  if (c == u"mot-de-passe-spr") {
    const UString LNouveau =
        MotDePasseUtilisateur(CLoginSuperviseur, KVariableNouveauMotDePasseSPR);
    TConnexionConsoleAdministration LConnexion(TubeDe(LIdent), MotDePasse(), KDelaiConnexion);
    LConnexion.GestionUtilisateurs()->AffecterMotDePasseSPR(MotDePasseChiffre(LNouveau));
    Ecrire(u"Mot de passe du superviseur changé sur " + NomDe(LIdent) +
           u" (TESSARON_MOT_DE_PASSE_SPR le donne désormais)");
    return 0;
  }
  const UString& LLogin = a.back();
  if (LLogin.empty()) return Echec(u"Le login est vide");
  const UString LMotDePasse = MotDePasseUtilisateur(LLogin);
  TConnexionConsoleAdministration LConnexion(TubeDe(LIdent), MotDePasse(), KDelaiConnexion);
  IPtr<IServiceASUtilisateurs> LService = LConnexion.Utilisateurs();
  if (c == u"creer-utilisateur") {
    const uint32_t n =
        LService->CreerUtilisateur(LoginChiffre(LLogin), MotDePasseChiffre(LMotDePasse));
    // The group as the server lists it: none when its users base names no
    // data server of its own.
    UString LGroupe = u", sans groupe";
    for (const UString& l : LService->ListerUtilisateurs())
      if (l.starts_with(LLogin + u"\t") && !l.ends_with(u"\t"))
        LGroupe = u", groupe " + l.substr(l.rfind(u'\t') + 1);
    Ecrire(u"Utilisateur " + LLogin + u" créé sur " + NomDe(LIdent) + u" (numéro " +
           DepuisUtf8(std::to_string(n)) + LGroupe + u")");
  } else {
    LService->AffecterMotDePasseUtilisateur(LoginChiffre(LLogin), MotDePasseChiffre(LMotDePasse));
    Ecrire(u"Mot de passe de " + LLogin + u" changé sur " + NomDe(LIdent));
  }
  return 0;
}

int Executer(const std::vector<UString>& a) {
  const UString& c = a[0];
  if (c == u"serveurs" && a.size() == 1) {
    const std::vector<TypeInfosServeurAdministre> LServeurs = Serveurs();
    if (LServeurs.empty())
      Ecrire(u"Aucun serveur administrable (dossier de données : " +
             RepertoireComposant(UString(KIdComposantConsole)) + u")");
    // The name, the version, the labels, the service identifier.
    for (const auto& s : LServeurs)
      Ecrire(NomServeurAdministre(s) + u"\t" + s.Version.EnChaine() + u"\t" + s.Nom + u"\t" +
             s.Descriptif + u"\t" + s.IdentifiantServiceWindows);
    return 0;
  }
  if (c == u"attendre" && a.size() == 2) {
    const int LSecondes = Secondes(a[1]);
    return LSecondes > 0 ? Attendre(LSecondes) : Usage(a);
  }
  if (c == u"ecouter" && a.size() == 2) {
    const int LSecondes = Secondes(a[1]);
    if (LSecondes <= 0) return Usage(a);
    int LAnnonces = 0;
    const bool r = EcouterAnnoncesServeurs(
        TubeAnnoncesConsole(Information().get()), std::chrono::seconds(LSecondes),
        [&] { ++LAnnonces; }, [&] { return LAnnonces > 0; });
    if (!r) return Echec(u"Aucune annonce de serveur en " + a[1] + u" s");
    Ecrire(u"annonce");
    return 0;
  }
  if (c == u"services" && a.size() == 1) {
    std::vector<UString> LRejets;
    const auto LServices = TServiceControlManager::ListerServicesCorva(u"", u"", &LRejets);
    for (const UString& r : LRejets)
      std::fprintf(stderr, "TessaronConsole: service illisible : %s\n", VersUtf8(r).c_str());
    if (LServices.empty())
      Ecrire(u"Aucun service installé (TessaronServices installer en installe un)");
    for (const auto& i : LServices) Ecrire(i.Ident + u"\t" + i.LibelleEtat() + u"\t" + i.Titre);
    return LRejets.empty() ? 0 : 1;
  }
  if ((c == u"demarrer" || c == u"arreter") && a.size() == 2) {
    uint32_t LEtat = c == u"demarrer" ? 4 : 1, LCode = 0;
    // A server of the list by its name; else a service identifier.
    const std::vector<TypeInfosServeurAdministre> LServeurs = Serveurs();
    const TypeInfosServeurAdministre* s = TrouverServeurAdministre(LServeurs, a[1]);
    const UString LService = s ? s->IdentifiantServiceWindows : a[1];
    if (TServiceControlManager::ChangerEtatServiceNT(LService, LEtat, LCode)) {
      Ecrire(u"Service " + LService + (c == u"demarrer" ? u" démarré" : u" arrêté"));
      return 0;
    }
    return Echec(u"Service " + LService + (c == u"demarrer" ? u" non démarré" : u" non arrêté") +
                 u" (code " + DepuisUtf8(std::to_string(LCode)) + u")");
  }
  if (c == u"utilisateurs" || c == u"creer-utilisateur" || c == u"mot-de-passe" ||
      c == u"mot-de-passe-spr")
    return ExecuterUtilisateurs(a);
  if (c == u"connecter" && a.size() == 4) {
    const uint16_t LPort = Port(a[2]);
    if (LPort == 0) return Echec(u"Port incorrect : " + a[2] + u" (de 1 à 65535)");
    if (a[3].empty()) return Echec(u"Le login est vide");
    return Connecter(a[1], LPort, a[3]);
  }
  if (c == u"stopper" && a.size() <= 2) {
    const UString LIdent = a.size() == 2 ? a[1] : ServeurUnique();
    TConnexionConsoleAdministration LConnexion(TubeDe(LIdent), MotDePasse(), KDelaiConnexion);
    LConnexion.Administration()->StopperApplication();
    Ecrire(u"Arrêt demandé à " + NomDe(LIdent));
    return 0;
  }
  if (a.size() < 2) return Usage(a);
  if (c == u"libelles" && (a.size() == 2 || a.size() == 4)) {
    TConnexionConsoleAdministration LConnexion(TubeDe(a[1]), MotDePasse(), KDelaiConnexion);
    if (a.size() == 4) LConnexion.Administration()->AffecterLibelles(a[2], a[3]);
    UString LNom, LDescriptif;
    LConnexion.Administration()->GetLibelles(LNom, LDescriptif);
    Ecrire(LNom + u"\t" + LDescriptif);
    return 0;
  }
  if (c == u"journal") {
    TConnexionConsoleAdministration LConnexion(TubeDe(a[1]), MotDePasse(), KDelaiConnexion);
    const std::vector<UString> LCategories(a.begin() + 2, a.end());
    Ecrire(LConnexion.Administration()->GetJournal(LCategories, 0));
    return 0;
  }
  return Usage(a);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<UString> LArguments;
  for (int i = 1; i < argc; ++i) LArguments.push_back(DepuisUtf8(argv[i]));
  if (LArguments.empty()) return Usage(LArguments);
  try {
    return Executer(LArguments);
  } catch (const Exception& e) {
    return Echec(e.Message());
  } catch (const std::exception& e) {
    return Echec(DepuisUtf8(e.what()));
  }
}
