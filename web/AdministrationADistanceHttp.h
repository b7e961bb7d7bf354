// The browser administration console's HTTP side: its router, journals,
// compressors and SOAP dispatcher, the route table, and the HTTP server
// listening under the console's root while it runs.
//
// Life cycle: created (routes declared, nothing listening) -> Start with the
// console allowed by the web administration parameters and every declared
// web file correct: running (the prefix "http://+:<port><root>/" listened on,
// a second "https://..." one when "PORTTLS" is set, the SOAP handler the
// default POST) -> Stop: created again. A refused start (files missing or
// altered) is reported through SignalerArret and leaves nothing half
// started; a failure of a listener (a port held elsewhere, a refused
// certificate) reaches SignalerArret through the server's exception
// listener, the object staying running until Stop.
//
// A subclass gives the port types (EnregistrerTypesPortsSoap), may add
// routes (DeclarerRoutes, calling this one first) and says how a stop is
// reported; its constructor ends with Construire. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TAiguilleurHttp;
class TDeclarationFichiersHttp;
class TEnregistrementSoapAdmin;
class TGestionnaireCompresseursHttp;
class TGestionnaireJournauxHttp;
class TGestionnaireTraductionHttp;
class TJournalHttpEvenementsStats;
class TListeJournauxHttp;
class TMoteurSoap;
class TRegistreSoap;
class TServeurConnexionHttp;
class TTraceHttpCommun;
class TTraceHttpICS;
class TTraitementRequeteConsultationJournalHttp;
class TTraitementRequeteSoapAdmin;
class TTraitementRequeteWsdl;
class TZCompresseurHttp;
struct IListeFournisseurLogStatistiques;

TS_RESOURCESTRING(RS_ConsoleAdministrationArretee, u"La console d'administration s'est arretée.");

TS_RESOURCESTRING(RS_AdresseConsoleIllisible,
                  u"Adresse d'écoute de la console d'administration illisible (« %s ») ; la "
                  u"console reste arrêtée.");
TS_RESOURCESTRING(RS_AdresseConsoleAdministration, u"Console d'administration : %s");

// "http://%0:s:%1:s%2:s/" and its https form, with the host, the port and the root.
inline constexpr char16_t KPrefixeConsoleHttp[] = u"http://%0:s:%1:s%2:s/";
inline constexpr char16_t KPrefixeConsoleHttps[] = u"https://%0:s:%1:s%2:s/";
// The journals' names and the statistics identifier of the events journal.
inline constexpr char16_t KJournalConsoleEvenements[] = u"Console_Evenements";
inline constexpr char16_t KJournalConsoleTraces[] = u"Console_Traces";
inline constexpr char16_t KJournalConsoleTracesICS[] = u"Console_TracesICS";
inline constexpr char16_t KStatistiquesConsoleEvenements[] = u"EvenementsConsole";
// The start page, where the console's folder and the site's root lead.
inline constexpr char16_t KPageAccueilConsole[] = u"index.html";
inline constexpr char16_t KNoeudConsoleTracesICS[] = u"TRACES_ICS";
// The https certificate: this PEM file (certificate chain and private key)
// of the machine's certificate store "MY" (certificats/MY/ of the data root).
inline constexpr char16_t KFichierCertificatConsole[] = u"ConsoleAdministration.pem";

class TAdministrationADistanceHttp {
 public:
  // Takes the declaration and the translations over; AListeFournisseursLog
  // (may be nil) is shared: the events journal joins it until destruction.
  TAdministrationADistanceHttp(
      UString ARacineServeur, UString ACheminLogConsoleTracesICS, UString ACheminLogConsoleTraces,
      UString ACheminLogConsoleEvenements, UString ANomWsdl, UString ANomRessourceWsdl,
      std::unique_ptr<TGestionnaireTraductionHttp> AGestionnaireTraductions,
      IPtr<IListeFournisseurLogStatistiques> AListeFournisseursLog,
      std::unique_ptr<TDeclarationFichiersHttp> ADeclarationFichiers);
  // Stop, then everything owned freed in the order the servers, journals
  // and handlers need (see the source).
  virtual ~TAdministrationADistanceHttp();
  TAdministrationADistanceHttp(const TAdministrationADistanceHttp&) = delete;
  TAdministrationADistanceHttp& operator=(const TAdministrationADistanceHttp&) = delete;

  // Decides whether the console runs: the port is the command line's
  // "Port", else aPortDefaut, replaced by the parameters' "PORTTCP" when not
  // empty; the host is HoteEcoute's. It runs when the parameters say
  // "ADMINISTRABLE" (none: it does not), the host reads and the declared
  // files are correct. The settings' unreadable switches are reported
  // (SignalerParametres), then, once the listener is ready, its address
  // (SignalerEcoute). aRpcLitteral asks for the document style, which the
  // SOAP engine refuses (raises). A start while running changes nothing.
  void Start(bool aRpcLitteral, const UString& aPortDefaut);
  // Stops listening and removes the SOAP route; Start may follow.
  void Stop();

  // Where the console listens: the parameters' "ADRESSEECOUTE", else the
  // data server's listening address ("AdresseEcoute" of the connection
  // settings), else 127.0.0.1; "0.0.0.0", "*", "+" and "::" give "+" (every
  // address), an IPv6 address its brackets. Empty when the text is no host
  // (anything but letters, digits, ".", "-", "_" and ":").
  static UString HoteEcoute(const UString& AAdresseConsole, const UString& AAdresseServeurDonnees);
  // The address a browser of this machine opens for a prefix's host and port:
  // "http://HOST:PORT/ROOT/" ("+" read as 127.0.0.1).
  static UString AdresseNavigateur(const UString& AHote, uint16_t APort, const UString& ARacine);

  bool Demarrer() const { return FDemarrer; }
  bool EnCours() const;
  // The prefixes listened on while running (https empty without TLS).
  const UString& PrefixeHttp() const { return FPrefixeHttp; }
  const UString& PrefixeHttps() const { return FPrefixeHttps; }
  // For tests and the program's announcements: the servers (nil when
  // stopped), the router, the SOAP handler, the journals.
  TServeurConnexionHttp* Serveur() const { return FServeur.get(); }
  TServeurConnexionHttp* ServeurTls() const { return FServeurTls.get(); }
  TAiguilleurHttp* Aiguilleur() const { return FAiguilleur.get(); }
  TTraitementRequeteSoapAdmin* TraitementRequeteSoap() const {
    return FTraitementRequeteSoap.get();
  }
  TListeJournauxHttp* ListeJournaux() const { return FListeJournaux.get(); }
  TGestionnaireJournauxHttp* GestionnaireJournaux() const { return FGestionnaireJournaux.get(); }
  TDeclarationFichiersHttp* DeclarationFichiers() const { return FDeclarationFichiers.get(); }
  TGestionnaireTraductionHttp* GestionnaireTraductions() const {
    return FGestionnaireTraductions.get();
  }
  const UString& RacineServeur() const { return FRacineServeur; }

 protected:
  // The subclass's constructor ends with it: journals, the WSDL, routes,
  // compressors (virtual calls reach the subclass only from there).
  void Construire();

  virtual void CreerJournaux();
  virtual void DeclarerRoutes();
  virtual void DeclarerCompresseurs();
  // Each port type of the service, in the WSDL's order.
  virtual void EnregistrerTypesPortsSoap(TEnregistrementSoapAdmin& AEnregistrement) = 0;
  virtual void SignalerArret(const UString& ATitre, const UString& AMessage) = 0;
  // A line about the settings (an unreadable switch); nothing by default.
  virtual void SignalerParametres(const UString& /*AMessage*/) {}
  // The plain-http listener is ready at AAdresse (AdresseNavigateur's);
  // nothing by default.
  virtual void SignalerEcoute(const UString& /*AAdresse*/) {}

  TRegistreSoap& RegistreSoap() { return *FRegistreSoap; }

  UString FRacineServeur;
  std::unique_ptr<TDeclarationFichiersHttp> FDeclarationFichiers;
  std::unique_ptr<TGestionnaireTraductionHttp> FGestionnaireTraductions;
  IPtr<TAiguilleurHttp> FAiguilleur;
  std::unique_ptr<TTraitementRequeteSoapAdmin> FTraitementRequeteSoap;

 private:
  void PreparerWsdl();
  void EnregistrerPortsSoap(bool aRpcLitteral);
  void AppliquerReglages();
  IPtr<TServeurConnexionHttp> CreerServeur(const UString& APrefixe, int& AJeton, bool ATls);
  void LibererServeur(IPtr<TServeurConnexionHttp>& AServeur, int& AJeton);

  bool FDemarrer = false;
  bool FPortsEnregistres = false;
  IPtr<TServeurConnexionHttp> FServeur;
  IPtr<TServeurConnexionHttp> FServeurTls;
  int FJetonEcouteur = 0;
  int FJetonEcouteurTls = 0;
  int FJetonActivation = 0;
  UString FHote;
  UString FPrefixeHttp;
  UString FPrefixeHttps;
  std::unique_ptr<TGestionnaireJournauxHttp> FGestionnaireJournaux;
  std::unique_ptr<TGestionnaireCompresseursHttp> FGestionnaireCompresseurs;
  UString FNomRessourceWsdl;
  UString FNomWsdl;
  UString FCheminLogConsoleEvenements;
  UString FCheminLogConsoleTraces;
  UString FCheminLogConsoleTracesICS;
  IPtr<IListeFournisseurLogStatistiques> FListeFournisseursLog;
  std::unique_ptr<TRegistreSoap> FRegistreSoap;
  std::unique_ptr<TMoteurSoap> FInvocateurSoap;
  IPtr<TJournalHttpEvenementsStats> FJournalHttpEvenements;
  IPtr<TTraceHttpCommun> FTracer;
  IPtr<TTraceHttpICS> FTracerLogICS;
  std::unique_ptr<TListeJournauxHttp> FListeJournaux;
  IPtr<TZCompresseurHttp> FZCompresseur;
  // The settings of the running console, read at Start.
  bool FAuthentificationRequise = true;
  bool FHttpsRequis = false;
  UString FPortTLS;
  UString FProxysConfiance;
};

}  // namespace tessaron
