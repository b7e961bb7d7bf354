// The school server's browser administration console.
#include "server/AdministrationHttpServeurSco.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "journal/AdminJournalServeur.h"
#include "school/files/AuxSWGestionFichierBase.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/ListeNetBases.h"
#include "server/SWArchivageSauvegarde.h"
#include "server/SWGestionFichierBase.h"
#include "server/SWGestionUtilisateurs.h"
#include "server/SWVoviVev.h"
#include "server/SurveillanceSW.h"
#include "server/SynchroVoviVevSco.h"
#include "server/soap/PortsSWServeur.h"
#include "server/soap/SWAdministrationServeur.h"
#include "server/soap/SWAntiVirus.h"
#include "service/application/ContexteExecution.h"
#include "service/update/NotificationsAdministration.h"
#include "web/AdministrationSoap.h"
#include "web/AiguilleurHttp.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionAdminServeur.h"
#include "web/TraitementRequeteAdministrationADistance.h"
#include "web/TraitementRequeteSoapAdmin.h"

namespace tessaron {

namespace {

// Specialises the generic HTTP administration base for this server: the overrides supply the
// routes, the SOAP ports and the reports of stops, settings and listening address. The constructor
// looks up the administration journal and the notifier once, hooks the journal to the SOAP side,
// then lets the base build itself through Construire. The start page, the upload and the SOAP
// calls share one SOAP request handler, and a refused upload and a refused SOAP change are
// journalled with the same text. An application gets its console through the factory function at
// the end, which also supplies the way to find the synchroniser of the base being served.
TS_RESOURCESTRING(RS_ModificationRefuseeConsole,
                  u"Console d'administration : modification refusée (%s) : %s");

template <class I, class C, class... A>
std::function<IPtr<I>()> FabriquePortSco(A... AArguments) {
  // Captured by copy, because the factory is kept and called long after this function's own
  // parameters are gone.
  return [AArguments...] {
    auto o = Nouveau<C>(AArguments...);
    // The interface pointer is built while o still holds the object, so the object has an owner
    // throughout the hand-over.
    return IPtr<I>(o.get());
  };
}

// The upload's store: the base-file administration of the server.
void DeposerBaseConsole(const UString& ANomFichier, TStream& AFlux, UString& ACheminRelatif) {
  // Looked up again for each upload, so the handler holds no reference to the service between two
  // requests.
  IPtr<IAuxSWGestionFichierBase> s = GetExtensionTypee<IAuxSWGestionFichierBase>();
  // Thrown before the stream is touched: without the service nothing of the upload is consumed or
  // stored.
  if (!s) throw Exception(Charger(RS_ConsoleDepotSansService));
  s->DeposerBaseTelechargee(ANomFichier, AFlux, ACheminRelatif);
}

}  // namespace

// The base receives the translations and the file declaration by move and owns them from then on.
// The notifier and the journal are read here only, so one registered later is not seen by this
// console. An empty ASynchroVoviVev is replaced by a function returning null, so that the ports
// can call it without testing it first.
TAdministrationHttpServeurSco::TAdministrationHttpServeurSco(
    UString ARacineServeur, UString ACheminLogConsoleTracesICS, UString ACheminLogConsoleTraces,
    UString ACheminLogConsoleEvenements, UString ANomWsdl, UString ANomRessourceWsdl,
    std::unique_ptr<TGestionnaireTraductionHttp> AGestionnaireTraductions,
    IPtr<IListeFournisseurLogStatistiques> AListeFournisseursLog,
    std::unique_ptr<TDeclarationFichiersHttp> ADeclarationFichiers,
    TSWVoviVev::TFonctionSynchro ASynchroVoviVev)
    : TAdministrationADistanceHttp(
          std::move(ARacineServeur), std::move(ACheminLogConsoleTracesICS),
          std::move(ACheminLogConsoleTraces), std::move(ACheminLogConsoleEvenements),
          std::move(ANomWsdl), std::move(ANomRessourceWsdl), std::move(AGestionnaireTraductions),
          std::move(AListeFournisseursLog), std::move(ADeclarationFichiers)),
      FNotifieurMessagesServeur(GetExtensionTypee<INotifieurMessagesServeur>()),
      FJournalAdmin(GetAdminJournalEvenement()),
      FSynchroVoviVev(ASynchroVoviVev ? std::move(ASynchroVoviVev)
                                      : TSWVoviVev::TFonctionSynchro(
                                            []() -> TGestionSynchroVoviVev* { return nullptr; })) {
  // Passwords seen over plain http from a remote peer: said once in the
  // administration journal.
  if (IPtr<IAdminJournalEvenement> j = FJournalAdmin)
    FTraitementRequeteSoap->SetAvertissement(
        [j](const UString& AMessage) { j->AjouterEvenement(u"HIST", 0, AMessage); });
  // A change the console asked and the server refused: one journal line,
  // unless the service that refused it wrote its own failure.
  if (IPtr<IAdminJournalEvenement> j = FJournalAdmin) {
    // Null when the journal is of another class. Failures then cannot be counted, and a refused
    // change gets its line in every case. The pointer is borrowed from j, which the refusal
    // callback captures beside it.
    auto* LServeur = dynamic_cast<TAdminServeurJournalEvenement*>(j.get());
    // Shared by the two callbacks below, which outlive this constructor: the first writes the
    // count, the second reads it, so a plain local captured by copy would not do.
    auto LAvant = std::make_shared<uint64_t>(0);
    RegistreSoap().SetObservateurModifications(
        {[LServeur, LAvant] {
           // Must run before the change itself, since the count taken here is the reference for
           // the comparison in the second callback.
           if (LServeur) *LAvant = LServeur->EchecsAjoutes();
         },
         [j, LServeur, LAvant](const UString& AOperation, const UString& AMessage) {
           // An unchanged count means that nobody wrote the failure. With 7 failures before the
           // change, a service that logs its own brings the count to 8 and no line is added; if it
           // is still 7, the refusal is written here.
           if (!LServeur || LServeur->EchecsAjoutes() == *LAvant)
             j->AjouterEvenement(u"HIST", 2,
                                 Format(RS_ModificationRefuseeConsole, {AOperation, AMessage}));
         }});
  }
  // Comes last, from this class's own constructor: the members are set, the callbacks are in
  // place, and virtual calls made from here reach the overrides below, which a call from the
  // base's constructor would not.
  Construire();
}

// Defined here because the header only forward-declares the journal and notifier interfaces that
// the members point to.
TAdministrationHttpServeurSco::~TAdministrationHttpServeurSco() = default;

namespace {

// The instance the console administers; empty outside a server.
UString NomInstanceConsole() {
  const IPtr<IContexteExecution> c = GetContexteExecution();
  return c ? c->GetNomInstance() : UString();
}

}  // namespace

// The base's routes are declared first, then the two of this class. The page handler receives
// plain pointers to the translations, the declaration and the SOAP handler, so these members must
// live as long as the route is served. The title is computed once, with the instance name known at
// this moment.
void TAdministrationHttpServeurSco::DeclarerRoutes() {
  TAdministrationADistanceHttp::DeclarerRoutes();
  FAiguilleur->AjouterLien(
      GRH_Get, u"index.html",
      new TTraitementRequeteAdministrationADistance(
          TitreConsoleAdministration(NomInstanceConsole()), FGestionnaireTraductions.get(),
          FDeclarationFichiers.get(), 0, FTraitementRequeteSoap.get()));
  // Kept in a local so that the refusal callback can be set before the handler is given to the
  // router.
  auto* LUpload =
      new TTraitementRequeteUploadBase(&DeposerBaseConsole, FTraitementRequeteSoap.get());
  // Refused as a change (no supervisor password): one journal line, as a
  // refused SOAP change gets.
  if (IPtr<IAdminJournalEvenement> j = FJournalAdmin)
    LUpload->SetRefus([j](const UString& AMessage) {
      j->AjouterEvenement(
          u"HIST", 2, Format(RS_ModificationRefuseeConsole, {UString(u"uploadfichier"), AMessage}));
    });
  FAiguilleur->AjouterLien(GRH_Post, u"uploadfichier", LUpload);
}

void TAdministrationHttpServeurSco::EnregistrerTypesPortsSoap(
    TEnregistrementSoapAdmin& AEnregistrement) {
  EnregistrerPortsServeurSco(AEnregistrement, FSynchroVoviVev);
}

// Static and dependent on its arguments alone, so the ports can be registered without a console.
// Each entry pairs a port's description with a function that fills a registry later. The sequence
// of the calls carries the order of the ports: a new one goes at its place, not simply at the end.
void TAdministrationHttpServeurSco::EnregistrerPortsServeurSco(
    TEnregistrementSoapAdmin& e, TSWVoviVev::TFonctionSynchro ASynchroVoviVev) {
  e.Enregistrer(DescriptionPortSoap_ISWInfosHebergement(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWInfosHebergement(
        r, FabriquePortSco<ISWInfosHebergement, TSWInfosHebergement>());
  });
  // Takes the registration itself rather than a registry, unlike its neighbours, but still has to
  // be called at this place in the sequence.
  EnregistrerPortSWAntiVirus(e);
  // What is captured is the function, not a synchroniser: the answer depends on the base loaded
  // when it is called.
  e.Enregistrer(DescriptionPortSoap_ISWVoviVev(), [ASynchroVoviVev](TRegistreSoap& r) {
    EnregistrerPortSWVoviVev(r, ASynchroVoviVev);
  });
  e.Enregistrer(DescriptionPortSoap_ISWHistoriqueAdministration(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWHistoriqueAdministration(
        r, FabriquePortSco<ISWHistoriqueAdministration, TSWHistoriqueAdministration>());
  });
  e.Enregistrer(DescriptionPortSoap_ISWGestionStatistiques(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWGestionStatistiques(
        r, FabriquePortSco<ISWGestionStatistiques, TSWGestionStatistiques>());
  });
  e.Enregistrer(DescriptionPortSoap_ISWParametresSecurite(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWParametresSecurite(
        r, FabriquePortSco<ISWParametresSecurite, TSWParametresSecurite>());
  });
  e.Enregistrer(DescriptionPortSoap_ISWGestionUtilisateurs(),
                [](TRegistreSoap& r) { EnregistrerPortSWGestionUtilisateurs(r); });
  e.Enregistrer(DescriptionPortSoap_ISWDebogage(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWDebogage(r, FabriquePortSco<ISWDebogage, TSWDebogage>());
  });
  e.Enregistrer(DescriptionPortSoap_ISWGestionFichierBase(),
                [](TRegistreSoap& r) { EnregistrerPortSWGestionFichierBase(r); });
  e.Enregistrer(DescriptionPortSoap_ISWSurveillanceServeur(), [](TRegistreSoap& r) {
    // The sources are asked at each call: the monitoring service comes and goes.
    EnregistrerPortSoap_ISWSurveillanceServeur(r, [] {
      auto o = Nouveau<TSWAdminSurveillance>(SourcesSurveillanceServeurSW());
      return IPtr<ISWSurveillanceServeur>(o.get());
    });
  });
  e.Enregistrer(DescriptionPortSoap_ISWPublicationServeur(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWPublicationServeur(
        r, FabriquePortSco<ISWPublicationServeur, TSWPublicationServeur>());
  });
  e.Enregistrer(DescriptionPortSoap_ISWArchivageSauvegarde(),
                [](TRegistreSoap& r) { EnregistrerPortSWArchivageSauvegarde(r); });
  e.Enregistrer(DescriptionPortSoap_ISWEtatServeur(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWEtatServeur(r, FabriquePortSco<ISWEtatServeur, TSWEtatServeur>());
  });
  e.Enregistrer(DescriptionPortSoap_ISWGestionFichierBaseNebrix(),
                [](TRegistreSoap& r) { EnregistrerPortSWGestionFichierBaseNebrix(r); });
  e.Enregistrer(DescriptionPortSoap_ISWParametresMiseAJourAutomatique(), [](TRegistreSoap& r) {
    EnregistrerPortSoap_ISWParametresMiseAJourAutomatique(
        r, FabriquePortSco<ISWParametresMiseAJourAutomatique, TSWParametresMiseAJourAutomatique>());
  });
}

// The two reports are independent: a missing journal does not keep the subscribers from being
// told, and a missing notifier does not prevent the journal line.
void TAdministrationHttpServeurSco::SignalerArret(const UString& ATitre, const UString& AMessage) {
  if (FJournalAdmin)
    FJournalAdmin->AjouterEvenement(u"HIST", 2, Format(u"%s - %s", {ATitre, AMessage}));
  if (!FNotifieurMessagesServeur) return;
  // Either level may be null and is tested before use. The subscribers take the message first and
  // the title second, the reverse of the journal line.
  if (auto n = FNotifieurMessagesServeur->GetNotification())
    if (auto i = n->GetInvocateur()) i->SurAjoutMessage(AMessage, ATitre);
}

void TAdministrationHttpServeurSco::SignalerParametres(const UString& AMessage) {
  if (FJournalAdmin) FJournalAdmin->AjouterEvenement(u"HIST", 2, AMessage);
}

void TAdministrationHttpServeurSco::SignalerEcoute(const UString& AAdresse) {
  const UString LLigne = Format(RS_AdresseConsoleAdministration, {AAdresse});
  const std::string LTexte = VersUtf8(LLigne) + "\n";
  std::fputs(LTexte.c_str(), stdout);
  // A redirected standard output is usually buffered in blocks; without the flush the address
  // could stay unseen long after the console has begun to listen.
  std::fflush(stdout);
  if (FJournalAdmin) FJournalAdmin->AjouterEvenement(u"HIST", 0, LLigne);
}

// The Live@edu synchroniser of the served base, none while no base is loaded.
static TGestionSynchroVoviVev* SynchroVoviVevBaseServie() {
  // The base of this one rank is looked at. The list and the loaded state are tested before the
  // base is fetched, and the whole test is redone at each call, so a base opened or closed later
  // is taken into account.
  constexpr int32_t r = TGestionnaireNetBaseAffichee::KRang;
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return (l && l->BaseChargee(r)) ? GetGestionSynchroVoviVev(l->GetBaseXi(r)) : nullptr;
}

std::unique_ptr<IConsoleAdministrationHttp> CreerAdministrationHttpServeurSco(
    const TypeParametresAdministrationHttp& AParametres) {
  // Created before the translations, which keep a plain pointer to it. Moving the unique_ptr into
  // the console afterwards changes the owner but not the object's address, so that pointer stays
  // valid.
  auto LDeclaration = std::make_unique<TDeclarationFichiersHttp>(
      AParametres.FichierDeclaration, AParametres.DossierDeclaration, AParametres.NomDeclaration);
  auto LTraductions = std::make_unique<TGestionnaireTraductionAdminServeurKIV>(
      LDeclaration.get(), AParametres.Information.get());
  return std::make_unique<TAdministrationHttpServeurSco>(
      KRacineAdministrationHttp, AParametres.CheminLogTracesICS, AParametres.CheminLogTraces,
      AParametres.CheminLogEvenements, AParametres.NomWsdl, AParametres.NomRessourceWsdl,
      std::move(LTraductions), AParametres.FournisseursLog, std::move(LDeclaration),
      &SynchroVoviVevBaseServie);
}

void InstallerAdministrationHttp(TRiruzuzeridErizediRaz& AApplication) {
  // Hands over the function alone; no console exists until the application calls it. It therefore
  // has to be set before the start-up step that opens the console.
  AApplication.SetFabriqueAdministrationHttp(&CreerAdministrationHttpServeurSco);
}

}  // namespace tessaron
