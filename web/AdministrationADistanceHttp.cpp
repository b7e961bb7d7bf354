// The browser administration console's HTTP side.
#include "web/AdministrationADistanceHttp.h"

#include <utility>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "protocol/ParametresConnexionServeur.h"
#include "service/administration/ParametresServiceWebAdmin.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "web/AdministrationSoap.h"
#include "web/AiguilleurHttp.h"
#include "web/CompresseursHttp.h"
#include "web/ConsultationJournalHttp.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionHttp.h"
#include "web/JournauxHttp.h"
#include "web/MoteurSoap.h"
#include "web/ServeurConnexionHttp.h"
#include "web/TraitementRequeteFichierHttp.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/TraitementRequeteWsdl.h"

namespace tessaron {

namespace {

// The journals' day files: 5 MiB kept per journal, switched from the log page.
constexpr int32_t KTailleMaxJournalConsoleMo = 5;

// The console's folder: a temporary redirection to its start page.
class TTraitementRequeteRedirectionConsole : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteRedirectionConsole(UString AChemin) : FChemin(std::move(AChemin)) {}
  void ComposerReponse(IConnexionHttp& aClient) override {
    aClient.RedirigerTemporairement(FChemin);
  }

 private:
  UString FChemin;
};

}  // namespace

TAdministrationADistanceHttp::TAdministrationADistanceHttp(
    UString ARacineServeur, UString ACheminLogConsoleTracesICS, UString ACheminLogConsoleTraces,
    UString ACheminLogConsoleEvenements, UString ANomWsdl, UString ANomRessourceWsdl,
    std::unique_ptr<TGestionnaireTraductionHttp> AGestionnaireTraductions,
    IPtr<IListeFournisseurLogStatistiques> AListeFournisseursLog,
    std::unique_ptr<TDeclarationFichiersHttp> ADeclarationFichiers)
    : FRacineServeur(std::move(ARacineServeur)),
      FDeclarationFichiers(std::move(ADeclarationFichiers)),
      FGestionnaireTraductions(std::move(AGestionnaireTraductions)),
      FAiguilleur(Nouveau<TAiguilleurHttp>()),
      FGestionnaireJournaux(std::make_unique<TGestionnaireJournauxHttp>()),
      FGestionnaireCompresseurs(std::make_unique<TGestionnaireCompresseursHttp>()),
      FNomRessourceWsdl(std::move(ANomRessourceWsdl)),
      FNomWsdl(std::move(ANomWsdl)),
      FCheminLogConsoleEvenements(std::move(ACheminLogConsoleEvenements)),
      FCheminLogConsoleTraces(std::move(ACheminLogConsoleTraces)),
      FCheminLogConsoleTracesICS(std::move(ACheminLogConsoleTracesICS)),
      FListeFournisseursLog(std::move(AListeFournisseursLog)),
      FRegistreSoap(std::make_unique<TRegistreSoap>()) {
  FInvocateurSoap = std::make_unique<TMoteurSoap>(*FRegistreSoap);
  FTraitementRequeteSoap = std::make_unique<TTraitementRequeteSoapAdmin>(FInvocateurSoap.get());
}

void TAdministrationADistanceHttp::Construire() {
  CreerJournaux();
  PreparerWsdl();
  DeclarerRoutes();
  DeclarerCompresseurs();
}

TAdministrationADistanceHttp::~TAdministrationADistanceHttp() {
  Stop();
  FGestionnaireJournaux->Vider();
  if (FListeFournisseursLog && FListeJournaux)
    if (auto j = Supports<IFournisseurLogStatistiques>(
            FListeJournaux->GetJournal(KJournalConsoleEvenements)))
      FListeFournisseursLog->EnleverFournisseur(j);
  FInvocateurSoap.reset();
  FListeJournaux.reset();
  FJournalHttpEvenements = nullptr;
  FTracer = nullptr;
  FTracerLogICS = nullptr;
  FGestionnaireCompresseurs->Vider();
  FZCompresseur = nullptr;
  // The router frees the handlers of its routes, some of which read the
  // translations and the declaration: they go with it, before those.
  FAiguilleur->SetTraitementParDefaut(GRH_Post, nullptr);
  FTraitementRequeteSoap.reset();
  FAiguilleur = nullptr;
  FGestionnaireCompresseurs.reset();
  FGestionnaireJournaux.reset();
  FGestionnaireTraductions.reset();
  FDeclarationFichiers.reset();
  FRegistreSoap.reset();
}

void TAdministrationADistanceHttp::CreerJournaux() {
  FJournalHttpEvenements = Nouveau<TJournalHttpEvenementsStats>(
      KJournalConsoleEvenements, FCheminLogConsoleEvenements, true, KTailleMaxJournalConsoleMo,
      true, u"", KStatistiquesConsoleEvenements);
  if (FListeFournisseursLog)
    FListeFournisseursLog->AjouterFournisseur(
        IPtr<IFournisseurLogStatistiques>(FJournalHttpEvenements));
  FTracer = Nouveau<TTraceHttpCommun>(KJournalConsoleTraces, FCheminLogConsoleTraces, true,
                                      KTailleMaxJournalConsoleMo, true, u"");
  FTracerLogICS = Nouveau<TTraceHttpICS>(KJournalConsoleTracesICS, FCheminLogConsoleTracesICS, true,
                                         KTailleMaxJournalConsoleMo, true, u"");
  FGestionnaireJournaux->AjouterJournal(IPtr<IJournalHttp>(FJournalHttpEvenements));
  FGestionnaireJournaux->AjouterJournal(IPtr<IJournalHttp>(FTracer));
  FGestionnaireJournaux->AjouterJournal(IPtr<IJournalHttp>(FTracerLogICS));
  FListeJournaux = std::make_unique<TListeJournauxHttp>(GetPersistanceParametresApplicatif());
  FListeJournaux->AjouterJournal(IPtr<IAdministrationJournal>(FJournalHttpEvenements), u"");
  FListeJournaux->AjouterJournal(IPtr<IAdministrationJournal>(FTracer), u"");
  FListeJournaux->AjouterJournal(IPtr<IAdministrationJournal>(FTracerLogICS),
                                 KNoeudConsoleTracesICS);
}

// The WSDL route answers the description of the port types the subclass
// gives, written once here as the named resource (the same descriptions
// the dispatcher gets at Start).
void TAdministrationADistanceHttp::PreparerWsdl() {
  TRegistreSoap LRegistre;
  TEnregistrementSoapAdmin LEnregistrement(LRegistre);
  EnregistrerTypesPortsSoap(LEnregistrement);
  TRessourcesNommees::EnregistrerTexte(VersUtf8(FNomRessourceWsdl), LEnregistrement.Wsdl());
}

void TAdministrationADistanceHttp::DeclarerRoutes() {
  FAiguilleur->AjouterLien(GRH_Get, u"/",
                           new TTraitementRequeteRedirectionConsole(FRacineServeur + u"/" +
                                                                    UString(KPageAccueilConsole)));
  FAiguilleur->AjouterLien(GRH_Get, u"Journaux/" + UString(KJournalConsoleEvenements) + u".xsl",
                           new TTraitementRequeteFeuilleStyleJournalHttp());
  FAiguilleur->AjouterLien(GRH_Get, FNomWsdl, new TTraitementRequeteWsdl(FNomRessourceWsdl));
  FAiguilleur->AjouterLien(GRH_Get, u"log.html",
                           new TTraitementRequeteConsultationJournalHttp(
                               FListeJournaux.get(), FTraitementRequeteSoap.get()));
  FAiguilleur->AjouterFiltre(
      new TFiltreRequeteFichierTraduction(),
      new TTraitementRequeteFichierTraduction(FGestionnaireTraductions.get()));
  FAiguilleur->SetTraitementParDefaut(
      GRH_Get, new TTraitementRequeteFichierHttpPublie(FDeclarationFichiers.get()));
}

void TAdministrationADistanceHttp::DeclarerCompresseurs() {
  FZCompresseur = Nouveau<TZCompresseurHttp>();
  FGestionnaireCompresseurs->AjouterCompresseur(IPtr<ICompresseurHttp>(FZCompresseur));
  FGestionnaireCompresseurs->SetActif(true);
}

bool TAdministrationADistanceHttp::EnCours() const {
  return FServeur != nullptr;
}

UString TAdministrationADistanceHttp::HoteEcoute(const UString& AAdresseConsole,
                                                 const UString& AAdresseServeurDonnees) {
  UString h = !AAdresseConsole.empty() ? AAdresseConsole : AAdresseServeurDonnees;
  if (h.empty()) return u"127.0.0.1";
  if (h == u"0.0.0.0" || h == u"*" || h == u"+" || h == u"::") return u"+";
  if (h.size() > 255) return {};
  for (char16_t c : h)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
          c == u'.' || c == u'-' || c == u'_' || c == u':'))
      return {};
  return h.find(u':') != UString::npos ? u"[" + h + u"]" : h;
}

UString TAdministrationADistanceHttp::AdresseNavigateur(const UString& AHote, uint16_t APort,
                                                        const UString& ARacine) {
  const UString LHote = AHote == u"+" ? UString(u"127.0.0.1") : AHote;
  return u"http://" + LHote + u":" + U(std::to_string(APort)) + ARacine + u"/";
}

namespace {

// The data server's listening address as the connection settings hold it
// (empty when none or unreadable).
UString AdresseServeurDonneesConsole() {
  IPtr<IStockageParametresConnexionServeur> s =
      GetExtensionTypee<IStockageParametresConnexionServeur>();
  if (!s) return {};
  TypeParametresConnexionServeur p;
  try {
    s->Charger(p);
  } catch (const std::exception&) {
    // A wrong number there: the address was read before it.
  }
  return p.AdresseEcoute;
}

}  // namespace

void TAdministrationADistanceHttp::Start(bool aRpcLitteral, const UString& aPortDefaut) {
  if (FServeur) return;
  UString LPort = aPortDefaut;
  UString LAdresse;
  TLigneDeCommande::ValeurParam(u"Port", LPort);
  if (IPtr<IGestionParametresServiceWebAdmin> p = GetGestionParametresServiceWebAdmin()) {
    FDemarrer = p->GetAdministrable();
    if (!p->GetPortTCP().empty()) LPort = p->GetPortTCP();
    FAuthentificationRequise = true;
    FHttpsRequis = false;
    FPortTLS.clear();
    FProxysConfiance.clear();
    if (IPtr<IParametresConsoleWebAdmin> c = Supports<IParametresConsoleWebAdmin>(p)) {
      FAuthentificationRequise = c->GetAuthentificationRequise();
      FHttpsRequis = c->GetHttpsRequis();
      FPortTLS = c->GetPortTLS();
      FProxysConfiance = c->GetProxysConfiance();
      LAdresse = c->GetAdresseEcoute();
      for (const UString& LLigne : c->GetErreursLecture()) SignalerParametres(LLigne);
    }
  }
  if (!FDemarrer) return;
  FHote = HoteEcoute(LAdresse, LAdresse.empty() ? AdresseServeurDonneesConsole() : UString());
  if (FHote.empty()) {
    FDemarrer = false;
    SignalerParametres(Format(RS_AdresseConsoleIllisible,
                              {LAdresse.empty() ? AdresseServeurDonneesConsole() : LAdresse}));
    return;
  }
  if (!FDeclarationFichiers || FDeclarationFichiers->ExisteFichiersIncorrects()) {
    FDemarrer = false;
    SignalerArret(
        Charger(RS_ConsoleAdministrationArretee),
        FDeclarationFichiers ? FDeclarationFichiers->GetMessageFichiersIncorrects() : UString());
    return;
  }
  EnregistrerPortsSoap(aRpcLitteral);
  AppliquerReglages();
  FPrefixeHttp = Format(KPrefixeConsoleHttp, {FHote, LPort, FRacineServeur});
  FPrefixeHttps = FPortTLS.empty()
                      ? UString()
                      : Format(KPrefixeConsoleHttps, {FHote, FPortTLS, FRacineServeur});
  try {
    FServeur = CreerServeur(FPrefixeHttp, FJetonEcouteur, false);
    // Said once the listener holds its port (the system's when it was 0).
    FJetonActivation = FServeur->AjouterEcouteurActivation([this] {
      if (FServeur)
        SignalerEcoute(AdresseNavigateur(FHote, FServeur->PortEcoute(), FRacineServeur));
    });
    if (!FPrefixeHttps.empty()) FServeurTls = CreerServeur(FPrefixeHttps, FJetonEcouteurTls, true);
  } catch (...) {
    // A server or its listener thread that cannot be made: nothing stays
    // half started; the failure goes to the caller.
    Stop();
    throw;
  }
  FAiguilleur->SetTraitementParDefaut(GRH_Post, FTraitementRequeteSoap.get());
}

void TAdministrationADistanceHttp::Stop() {
  if (FServeur && FJetonActivation) FServeur->EnleverEcouteur(FJetonActivation);
  FJetonActivation = 0;
  LibererServeur(FServeurTls, FJetonEcouteurTls);
  LibererServeur(FServeur, FJetonEcouteur);
  FPrefixeHttp.clear();
  FPrefixeHttps.clear();
  if (FAiguilleur) FAiguilleur->SetTraitementParDefaut(GRH_Post, nullptr);
}

// Once in the object's life: the dispatcher keeps its port types across a
// Stop and a Start.
void TAdministrationADistanceHttp::EnregistrerPortsSoap(bool aRpcLitteral) {
  if (FPortsEnregistres) return;
  TEnregistrementSoapAdmin LEnregistrement(*FRegistreSoap);
  EnregistrerTypesPortsSoap(LEnregistrement);
  LEnregistrement.Demarrer(aRpcLitteral);
  FPortsEnregistres = true;
}

void TAdministrationADistanceHttp::AppliquerReglages() {
  FTraitementRequeteSoap->SetAuthentificationRequise(FAuthentificationRequise);
  FTraitementRequeteSoap->SetHttpsRequis(FHttpsRequis);
  // What the refusal of plain http names: the https port and the root.
  FTraitementRequeteSoap->SetAdresseHttps(
      FPortTLS.empty() ? UString() : u"port " + FPortTLS + u", " + FRacineServeur + u"/");
  SetProxysConfianceHttp(FProxysConfiance);
}

IPtr<TServeurConnexionHttp> TAdministrationADistanceHttp::CreerServeur(const UString& APrefixe,
                                                                       int& AJeton, bool ATls) {
  // The listener's own messages feed the socket trace.
  TGestionnaireJournauxHttp* LJournaux = FGestionnaireJournaux.get();
  auto s = Nouveau<TServeurConnexionHttp>(
      APrefixe,
      [LJournaux](const UString& AMessage) {
        LJournaux->EnregistrerPuisLibererEvenement(std::make_unique<TEvenementICS>(AMessage));
      },
      false, FAiguilleur.get(), FGestionnaireCompresseurs.get(), FGestionnaireJournaux.get());
  s->SetRacineServeur(FRacineServeur);
  TypeReglagesServeurHttp r = s->Reglages();
  // The site's root leads to the start page too.
  r.RedirectionRacineSite = FRacineServeur + u"/" + UString(KPageAccueilConsole);
  if (ATls)
    r.FichierCertificat = r.FichierCle =
        RepertoireRacineDonnees() + u"/certificats/MY/" + UString(KFichierCertificatConsole);
  s->SetReglages(r);
  AJeton = s->AjouterEcouteurException([this](const UString& AMessage) {
    SignalerArret(Charger(RS_ConsoleAdministrationArretee), AMessage);
  });
  try {
    s->SetServiceActif(true);
  } catch (...) {
    s->EnleverEcouteur(AJeton);
    AJeton = 0;
    s->Fermer();
    throw;
  }
  return s;
}

void TAdministrationADistanceHttp::LibererServeur(IPtr<TServeurConnexionHttp>& AServeur,
                                                  int& AJeton) {
  if (!AServeur) return;
  AServeur->EnleverEcouteur(AJeton);
  AJeton = 0;
  AServeur->Fermer();
  AServeur = nullptr;
}

}  // namespace tessaron
