// The browser console's test assembly: the console's web files as the
// program holds them (console_web), served on a loopback port (the first
// argument; 0 for any) under /kiv/administration/serveur/ with the
// published-file and translation handlers, index.html, the base upload and
// the SOAP endpoint (credentials admin / "sécret"). The port types are the
// real ones; the server-state and base-file services behind them are
// fixtures: a served base named with HTML, two connected clients, GetBases
// answering the categories it received, NouvelleBase refusing an existing
// file with a typed fault. Prints "ready <port>" once listening, then serves
// until killed.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/files/AuxSWGestionFichierBase.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "server/AuxSWEtatServeur.h"
#include "server/SWArchivageSauvegarde.h"
#include "server/SWGestionFichierBase.h"
#include "server/soap/PortsSWServeur.h"
#include "web/AdministrationSoap.h"
#include "web/CompresseursHttp.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionAdminServeur.h"
#include "web/ServeurConnexionHttp.h"
#include "web/TraitementRequeteAdministrationADistance.h"
#include "web/TraitementRequeteFichierHttp.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/TraitementRequeteWsdl.h"
#include "web/console/ConsoleWeb.h"

namespace tessaron {
namespace {

// The name of the served base: HTML that a page must show as text.
constexpr char16_t KBaseHtml[] = u"<img src=x onerror=\"window.GAttaque=1\">École & Co.kiv";

// Replaces just the expected credentials; the check itself is inherited. One object of this type
// takes the default POST route and is also handed to the index.html and upload handlers, so a
// single pair of credentials serves the three.
class TSoapConsoleEssai : public TTraitementRequeteSoapAdmin {
 public:
  using TTraitementRequeteSoapAdmin::TTraitementRequeteSoapAdmin;

 protected:
  // The password holds a letter outside ASCII on purpose of coverage: é is two bytes in UTF-8 and
  // one in Latin-1, so the encoding chosen for the Basic header matters here.
  TIdentifiantsAdmin IdentifiantsAttendus() override { return {true, u"admin", u"sécret"}; }
};

// The connected user: the endpoint puts the super-user (number 1) in place.
class TUtilisateurConsoleEssai : public TObjetInterfacable,
                                 public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurConsoleEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurConsoleEssai() : TObjetInterfacable(true) {}
  // GetTout and SetTout copy the whole context, which lets a caller keep the present user, become
  // the super-user for one call and then put the former user back.
  void GetTout(TypeContexteUtilisateurConnecte& AContexte) override { AContexte = Contexte; }
  void SetTout(const TypeContexteUtilisateurConnecte& AContexte) override { Contexte = AContexte; }
  void DefinirSuperUtilisateur() override { Contexte.NumeroUtilisateur = 1; }
  bool EstSuperUtilisateur() override { return Contexte.NumeroUtilisateur == 1; }
  uint32_t GetNumeroUtilisateur() override { return Contexte.NumeroUtilisateur; }
  TypeContexteUtilisateurConnecte Contexte;
};

class TEtatServeurEssai : public TObjetInterfacable, public virtual IAuxSWEtatServeur {
 public:
  TS_CLASSE(TEtatServeurEssai, TObjetInterfacable)
  TS_INTERFACES(IAuxSWEtatServeur)
  TEtatServeurEssai() : TObjetInterfacable(true) {}
  TInfosEtatServeur GetInfosEtatServeur() override {
    TInfosEtatServeur r;
    r.Actif = true;
    r.BaseChargee = true;
    r.NomBaseChargee = KBaseHtml;
    return r;
  }
  void GetClientsConnectes(TArrayOfInfosClientConnecte& AClients) override {
    // The list belongs to the caller and may already hold entries; clearing it first makes the
    // answer exactly the two clients below.
    AClients.clear();
    TInfosClientConnecte c;
    c.IdentConnexion = 12;
    c.Protocole = GP_Tcp;
    c.Poste = u"POSTE-<B>";
    // The address is a plain integer with the first octet on top: 0x7F is 127 and the last byte is
    // 1, hence 127.0.0.1.
    c.AdresseIp = 0x7F000001;
    c.PortTcp = 49500;
    c.NomUtilisateur = u"Dupont & fils";
    c.Genre = GC_Client;
    // A date-time counts in days, so the hour is a fraction of 24: 8.5 / 24 is 08:30.
    c.HeureConnexion = TDateTime(EncoderDate(2026, 9, 1) + 8.5 / 24);
    AClients.push_back(c);
    // The same record is reused for the second client. What is not assigned again stays as it was:
    // address, TCP port 49500, client kind and connection time are those of the first.
    c.IdentConnexion = 13;
    c.Protocole = GP_Udp;
    c.Poste = u"SALLE-12";
    c.NomUtilisateur = u"Martin";
    c.ModeExclusif = true;
    AClients.push_back(c);
  }
  TInfosVersion GetInfosVersion() override {
    TInfosVersion r;
    r.NoVersion = 1;
    r.Millesime = u"2026";
    return r;
  }
};

class TFichierBaseEssai : public TObjetInterfacable, public virtual IAuxSWGestionFichierBase {
 public:
  TS_CLASSE(TFichierBaseEssai, TObjetInterfacable)
  TS_INTERFACES(IAuxSWGestionFichierBase)
  TFichierBaseEssai() : TObjetInterfacable(true) {}
  // Whatever the name, an unforced creation answers that the file exists, dated 30 June 2025 at
  // 18:45 (18.75 / 24). A forced one returns normally and creates nothing, so a page can go from
  // the refusal to the confirmed retry without touching the disk.
  void NouvelleBase(const UString& ANom, bool AForcer) override {
    if (!AForcer)
      throw TExceptionFichierExistant(ANom, TDateTime(EncoderDate(2025, 6, 30) + 18.75 / 24));
  }
  void ChargerBase(const UString&) override {}
  void Enregistrer() override {}
  void EnregistrerSous(const UString&) override {}
  void Renommer(const UString&, const UString&) override {}
  std::vector<uint8_t> EcrireCopieBase() override { return {}; }
  // The categories received, then the bases: one named with HTML.
  UString GetBases(const std::vector<UString>& ACategories) override {
    // The separator is put before each category but the first: "A" and "B" give "A,B", and an
    // empty list gives an empty attribute. The base name is written already escaped, so one XML
    // parse turns it back into text with real angle brackets.
    UString r = u"<Bases categories=\"";
    for (size_t i = 0; i < ACategories.size(); ++i) r += (i ? u"," : u"") + ACategories[i];
    return r + u"\"><Base nom=\"&lt;b&gt;Essai&lt;/b&gt;.kiv\"/></Bases>";
  }
  UString GetCarteIdentiteBase(const UString&) override { return {}; }
  void GererRepertoire(const UString&, const UString&, const UString&) override {}
  void SupprimerRepertoire(const UString&) override {}
  void SupprimerBase(const UString&) override {}
  void RemplacerBaseCourante(const UString&, const UString&, const UString&) override {}
  void GererErreurBaseCourante(const UString&) override {}
  void FabriquerZipPreparationAnneeSuivanteEx(bool, bool) override {}
  void DeposerBaseTelechargee(const UString&, TStream&, UString&) override {}
  bool ViderRepertoireBaseCourante(TPileActions&) override { return false; }
};

class TInformationConsoleEssai : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationConsoleEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationConsoleEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Tessaron Essai"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
};

// The handlers are given raw addresses of objects local to this function. They remain valid
// because the final loop has no exit: a return added here would destroy them under the running
// server.
[[noreturn]] void Servir(int APort) {
  TBoucleMessages LBoucle{HorlogeReelle()};
  // Wakes the loop to hand the listener's calls over.
  LBoucle.CreerTimer(10, [] {});
  auto LUtilisateur = Nouveau<TUtilisateurConsoleEssai>();
  TInscriptionExtensions LServices;
  LServices.Ajouter(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(LUtilisateur.get()));
  LServices.Ajouter(IAuxSWEtatServeur::IID, IPtr<IInterface>(Nouveau<TEtatServeurEssai>().get()));
  LServices.Ajouter(IAuxSWGestionFichierBase::IID,
                    IPtr<IInterface>(Nouveau<TFichierBaseEssai>().get()));

  TRegistreSoap LRegistre;
  TEnregistrementSoapAdmin LEnregistrement(LRegistre);
  LEnregistrement.Enregistrer(DescriptionPortSoap_ISWEtatServeur(),
                              [](TRegistreSoap& R) { EnregistrerPortsSWServeur(R); });
  // The function given with the first port type already registers the five server-wide ones, so
  // these four bring their description and an empty function. Repeating the real one would
  // register the same port types again.
  LEnregistrement.Enregistrer(DescriptionPortSoap_ISWPublicationServeur(), [](TRegistreSoap&) {});
  LEnregistrement.Enregistrer(DescriptionPortSoap_ISWDebogage(), [](TRegistreSoap&) {});
  LEnregistrement.Enregistrer(DescriptionPortSoap_ISWParametresMiseAJourAutomatique(),
                              [](TRegistreSoap&) {});
  LEnregistrement.Enregistrer(DescriptionPortSoap_ISWInfosHebergement(), [](TRegistreSoap&) {});
  LEnregistrement.Enregistrer(DescriptionPortSoap_ISWGestionFichierBase(),
                              [](TRegistreSoap& R) { EnregistrerPortSWGestionFichierBase(R); });
  LEnregistrement.Enregistrer(
      DescriptionPortSoap_ISWGestionFichierBaseNebrix(),
      [](TRegistreSoap& R) { EnregistrerPortSWGestionFichierBaseNebrix(R); });
  LEnregistrement.Enregistrer(DescriptionPortSoap_ISWArchivageSauvegarde(),
                              [](TRegistreSoap& R) { EnregistrerPortSWArchivageSauvegarde(R); });
  // Comes after the last Enregistrer, and before the engine and the listener are built, so that no
  // request can meet a half-filled registry.
  LEnregistrement.Demarrer(false);
  TMoteurSoap LMoteur(LRegistre);

  TDeclarationFichiersHttp LFichiers(KDeclarationConsoleWeb, u"", KInstanceConsoleWeb);
  // A wrong set of embedded web files ends the process with code 1 before anything listens.
  // Whoever waits for the "ready" line then sees the process end, with the reason on the error
  // output.
  if (LFichiers.ExisteFichiersIncorrects()) {
    std::fprintf(stderr, "%s\n", VersUtf8(LFichiers.GetMessageFichiersIncorrects()).c_str());
    std::exit(1);
  }
  TInformationConsoleEssai LInformation;
  TGestionnaireTraductionAdminServeurKIV LTraductions(&LFichiers, &LInformation);

  auto LSoap = new TSoapConsoleEssai(&LMoteur);
  auto LAiguilleur = Nouveau<TAiguilleurHttp>();
  LAiguilleur->AjouterLien(
      GRH_Get, u"index.html",
      new TTraitementRequeteAdministrationADistance(KTitreConsoleAdministration, &LTraductions,
                                                    &LFichiers, KEspaceConsoleWeb, LSoap));
  LAiguilleur->AjouterLien(GRH_Post, u"uploadfichier",
                           new TTraitementRequeteUploadBase(
                               [](const UString& ANom, TStream&, UString& ACheminRelatif) {
                                 // The suffix is compared with its exact case: "Ecole.kiv" is
                                 // accepted and gives "Telechargements/Ecole.kiv", "Ecole.KIV" is
                                 // refused. The stream is not read, so nothing is stored.
                                 if (!ANom.ends_with(u".kiv"))
                                   throw Exception(u"Ce fichier n'est pas une base");
                                 ACheminRelatif = u"Telechargements/" + ANom;
                               },
                               LSoap));
  LAiguilleur->AjouterLien(GRH_Get, KRouteWsdlAdminSoap,
                           new TTraitementRequeteWsdl(KRessourceWsdlAdminSoap));
  LAiguilleur->AjouterFiltre(new TFiltreRequeteFichierTraduction(),
                             new TTraitementRequeteFichierTraduction(&LTraductions));
  // The defaults take what no link or filter claimed: a GET is looked up among the published
  // files, a POST is taken as a SOAP call.
  LAiguilleur->SetTraitementParDefaut(GRH_Get, new TTraitementRequeteFichierHttpPublie(&LFichiers));
  LAiguilleur->SetTraitementParDefaut(GRH_Post, LSoap);
  TGestionnaireCompresseursHttp LCompresseurs;
  // The host is the loopback address, so other machines cannot connect. With port 0 the system
  // picks a free port, which is why the loop below prints PortEcoute and not APort.
  auto S = Nouveau<TServeurConnexionHttp>(
      u"http://127.0.0.1:" + U(std::to_string(APort)) + u"/kiv/administration/serveur/", nullptr,
      false, LAiguilleur.get(), &LCompresseurs);
  S->SetRacineServeur(u"/kiv/administration/serveur");
  S->SetServiceActif(true);
  bool LPret = false;
  for (;;) {
    // Would sleep until a message arrives; the 10 ms timer with its empty action bounds that wait,
    // so the invocation test below is reached even when the queue has nothing else.
    LBoucle.AttendreMessage();
    while (LBoucle.TraiterMessage()) {
    }
    // SortirInvocation answers a successful EntrerInvocation only; when the latter returns false,
    // neither it nor Invoquer may run.
    if (S->EntrerInvocation()) {
      S->Invoquer();
      S->SortirInvocation();
    }
    // The port reads 0 until the listener is up, so this is tested at each turn and LPret keeps
    // the line from being printed twice. The flush is needed: towards a pipe, standard output is
    // buffered and the reader would go on waiting.
    if (!LPret && S->PortEcoute() != 0) {
      LPret = true;
      std::printf("ready %d\n", static_cast<int>(S->PortEcoute()));
      std::fflush(stdout);
    }
  }
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
  // Code 2 tells a wrong call from code 1, which Servir uses for incorrect web files.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PORT\n", argv[0]);
    return 2;
  }
  tessaron::Servir(std::atoi(argv[1]));
}
