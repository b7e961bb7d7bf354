// The server state services of the users base (IServiceEtatServeurDonnees,
// IServiceEtatServeurSecondaire), declared on the users base's frame: a
// registered server's reports of its life (launched, in service, stopped)
// recorded in its Etat, the record bound to its host machine at the first
// launch and a launch from another machine refused afterwards, and the
// network server told which connection runs which server.
//
// Who reports is the request's own connection, never the argument: a
// remote report names its own connection and comes from a logged server
// peer; the server's own identifier (2147483647) is taken only from the
// server's own calls, no connection behind the request. Every check runs
// before the record is written; a refusal changes nothing. Each change of
// Etat is notified to the table's subscribers, and the connection's
// binding made, once committed. Main thread only.
#include <vector>

#include "database/ActionsApresValidation.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "service/base/ServiceBase.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/hosting/ClientsServeursEtat.h"
#include "service/hosting/IntfServiceEtatServeur.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

namespace service_etat_serveur {

TS_RESOURCESTRING(RS_ArretDepuisCePoste, u"Impossible d'arrêter ce Serveur depuis ce poste !?!?!?");
TS_RESOURCESTRING(RS_EmetteurInconnu, u"Émetteur inconnu");
TS_RESOURCESTRING(RS_ServeurDonneesDejaLance, u"Serveur données déjà lancé");
TS_RESOURCESTRING(RS_ServeurSecondaireDejaLance, u"Serveur secondaire déjà lancé");
TS_RESOURCESTRING(RS_ChargerDepuisCePoste, u"Impossible de charger ce planning depuis ce poste !");
TS_RESOURCESTRING(RS_MiseEnServiceServeurArrete,
                  u"Impossible de mettre en service un Serveur arrêté");
TS_RESOURCESTRING(RS_MiseEnServiceDepuisCePoste,
                  u"Impossible de mettre en service ce Serveur depuis ce poste !?!?!?");

// --- Who reports.

// The connection whose request runs; 0 for the server's own work.
int32_t ConnexionDeLaRequete() {
  const IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g ? g->GetIdentConnexion() : 0;
}

// The report is the server's own: its identifier, no connection behind
// the request.
bool ParLeServeurLuiMeme(int32_t AIdentConnexion) {
  return AIdentConnexion == KIdentConnexionServeurLuiMeme && ConnexionDeLaRequete() == 0;
}

// A remote report names its own connection, a logged server peer's;
// "Émetteur inconnu" otherwise. The server's own calls name whom they will.
void ControlerEmetteur(int32_t AIdentConnexion) {
  const int32_t LRequete = ConnexionDeLaRequete();
  if (LRequete == 0) return;
  TypeClientServeurEtat c;
  const IPtr<IClientsServeursEtat> s = ExtensionClientsServeursEtat();
  if (AIdentConnexion != LRequete || !s || !s->LireClientConnecte(AIdentConnexion, c) ||
      !c.PairServeurLogue)
    throw Exception(Charger(RS_EmetteurInconnu));
}

// The addresses of the connection's machine; false, the list empty, when
// there is no network server or no such connection.
bool GetAdressesClient(int32_t AIdentConnexion, std::vector<UString>& AAdresses) {
  AAdresses.clear();
  TypeClientServeurEtat c;
  const IPtr<IClientsServeursEtat> s = ExtensionClientsServeursEtat();
  if (!s || !s->LireClientConnecte(AIdentConnexion, c)) return false;
  AAdresses = std::move(c.AdressesIpLocales);
  return true;
}

// The reporting connection's addresses: "Émetteur inconnu" for a connection
// that may not report or that the network server does not know.
std::vector<UString> AdressesEmetteur(int32_t AIdentConnexion) {
  ControlerEmetteur(AIdentConnexion);
  std::vector<UString> a;
  if (!GetAdressesClient(AIdentConnexion, a)) throw Exception(Charger(RS_EmetteurInconnu));
  return a;
}

// --- The host binding.

bool MemeAdresseIPv4(const UString& AAdresse, const std::vector<UString>& AAdresses) {
  const auto LAdresse = TIPAddress::Parse(AAdresse);
  for (const UString& a : AAdresses)
    if (TIPAddress::Equal(LAdresse.get(), TIPAddress::Parse(a).get())) return true;
  return false;
}

// Every recorded address must be one of the client's (compared as IPv4
// addresses); then the client's list replaces them, with the host name
// when one is given. False, nothing changed, at the first without a match.
bool VerifierPosteHote(TypeParametresPublication& AParametres,
                       const std::vector<UString>& AAdressesClient, const UString& ANomPosteHote) {
  for (const UString& a : AParametres.AdressesIPLocale)
    if (!MemeAdresseIPv4(a, AAdressesClient)) return false;
  AParametres.AdressesIPLocale = AAdressesClient;
  if (!ANomPosteHote.empty()) AParametres.NomMachineLocal = ANomPosteHote;
  return true;
}

// --- The record reported on.

template <class T>
struct TTableDe;
template <>
struct TTableDe<TypeServeurDonnees> {
  static TXiServeurDonnees* De(TBaseXiUTI* b) { return b->ServeursDonnees(); }
};
template <>
struct TTableDe<TypeServeurSecondaire> {
  static TXiServeurSecondaire* De(TBaseXiUTI* b) { return b->ServeursSecondaires(); }
};

// The record of a report, read after the modification check, and written
// back when its state changes.
template <class T>
class TRapport {
 public:
  explicit TRapport(TAppelDeclareUTI& AAppel)
      : FAppel(AAppel), FTable(TTableDe<T>::De(AAppel.Base)) {
    TServiceBase::ControlerArticleModifiable(FTable, FAppel.Numero);
    FTable->LireExistant(FAppel.Numero, Article);
  }
  int32_t Connexion() const { return Parametre<int32_t>(FAppel, u"AIdentConnexion"); }
  const UString& NomPosteHote() const { return Parametre<UString>(FAppel, u"ANomPosteHote"); }
  void Ecrire(TypeEtatServeur AEtat) {
    Article.Etat = AEtat;
    FTable->Modifier(FAppel.Numero, Article);
  }
  // Nothing written: the frame notifies nobody.
  void Ignorer() { FAppel.Ignorer = true; }
  uint32_t Ident() const { return FTable->GetIdent(FAppel.Numero); }
  // The network server told, once committed, that AIdentConnexion runs it.
  void Associer(int32_t AIdentConnexion,
                void (IClientsServeursEtat::*AAssocier)(int32_t, uint32_t)) const {
    const uint32_t LIdent = Ident();
    AjouterActionApresValidation(FAppel.Base, [AIdentConnexion, LIdent, AAssocier] {
      if (const IPtr<IClientsServeursEtat> s = ExtensionClientsServeursEtat())
        (s.get()->*AAssocier)(AIdentConnexion, LIdent);
    });
  }

  T Article;

 private:
  TAppelDeclareUTI& FAppel;
  decltype(TTableDe<T>::De(nullptr)) FTable;
};

// Stopped: the server's own report alone; a stopped server stays as it is.
template <class T>
void Arrete(TAppelDeclareUTI& a) {
  TRapport<T> r(a);
  if (!ParLeServeurLuiMeme(r.Connexion())) throw Exception(Charger(RS_ArretDepuisCePoste));
  if (r.Article.Etat == ES_Arrete) return r.Ignorer();
  r.Ecrire(ES_Arrete);
}

// --- The data server.

void ServeurDonneesLance(TAppelDeclareUTI& a) {
  TRapport<TypeServeurDonnees> r(a);
  const std::vector<UString> LAdresses = AdressesEmetteur(r.Connexion());
  if (r.Article.Etat == ES_Lance) throw Exception(Charger(RS_ServeurDonneesDejaLance));
  if (!VerifierPosteHote(r.Article.ParametresPublication, LAdresses, r.NomPosteHote()))
    throw Exception(Charger(RS_ChargerDepuisCePoste));
  r.Ecrire(ES_Lance);
  r.Associer(r.Connexion(), &IClientsServeursEtat::AssocierServeurDonnees);
}

void ServeurDonneesEnService(TAppelDeclareUTI& a) {
  TRapport<TypeServeurDonnees> r(a);
  if (r.Article.Etat != ES_Lance) throw Exception(Charger(RS_MiseEnServiceServeurArrete));
  AdressesEmetteur(r.Connexion());
  r.Ecrire(ES_EnService);
}

// --- The secondary server.

// Launched by the server itself, the list of addresses stays empty; an
// empty host name binds nothing.
void ServeurSecondaireLance(TAppelDeclareUTI& a) {
  TRapport<TypeServeurSecondaire> r(a);
  const std::vector<UString> LAdresses =
      ParLeServeurLuiMeme(r.Connexion()) ? std::vector<UString>{} : AdressesEmetteur(r.Connexion());
  if (r.Article.Etat == ES_Lance) throw Exception(Charger(RS_ServeurSecondaireDejaLance));
  if (!r.NomPosteHote().empty() &&
      !VerifierPosteHote(r.Article.ParametresPublication, LAdresses, r.NomPosteHote()))
    throw Exception(Charger(RS_ChargerDepuisCePoste));
  r.Ecrire(ES_Lance);
  r.Associer(r.Connexion(), &IClientsServeursEtat::AssocierServeurSecondaire);
}

void ServeurSecondaireEnService(TAppelDeclareUTI& a) {
  TRapport<TypeServeurSecondaire> r(a);
  if (!ParLeServeurLuiMeme(r.Connexion())) throw Exception(Charger(RS_MiseEnServiceDepuisCePoste));
  if (r.Article.Etat != ES_Lance) throw Exception(Charger(RS_MiseEnServiceServeurArrete));
  r.Ecrire(ES_EnService);
}

TOperationDeclareeUTI Rapport(const char16_t* AMethode, void (*AHook)(TAppelDeclareUTI&)) {
  return {.Methode = AMethode, .Genre = TypeOperationDeclaree::Modification, .Remplacer = AHook};
}

}  // namespace service_etat_serveur

const TDeclarationServiceUTI& DeclarationServiceEtatServeurDonnees() {
  using namespace service_etat_serveur;
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceEtatServeurDonnees",
      .Interface = IServiceEtatServeurDonnees::IID,
      .Table = &TableServeursDonnees,
      .Operations = {Rapport(u"ServeurDonneesArrete", &Arrete<TypeServeurDonnees>),
                     Rapport(u"ServeurDonneesLance", &ServeurDonneesLance),
                     Rapport(u"ServeurDonneesEnService", &ServeurDonneesEnService)},
      .Notifier = &NotifierServeursDonnees,
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceEtatServeurDonnees);

const TDeclarationServiceUTI& DeclarationServiceEtatServeurSecondaire() {
  using namespace service_etat_serveur;
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceEtatServeurSecondaire",
      .Interface = IServiceEtatServeurSecondaire::IID,
      .Table = &TableServeursSecondaires,
      .Operations = {Rapport(u"ServeurSecondaireArrete", &Arrete<TypeServeurSecondaire>),
                     Rapport(u"ServeurSecondaireLance", &ServeurSecondaireLance),
                     Rapport(u"ServeurSecondaireEnService", &ServeurSecondaireEnService)},
      .Notifier = &NotifierServeursSecondaires,
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceEtatServeurSecondaire);

}  // namespace tessaron
