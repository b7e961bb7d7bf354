// The server's remote administration in this process, reached by a console
// over its administration pipe: every service of the server's table is on
// the channel and answers one call after the super-user's login, and none
// of them answers before it.
#include <gtest/gtest.h>

#include <chrono>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/Interlocuteur.h"
#include "school/base/BaseXiSco.h"
#include "school/exchange/ImplConfigurationImportAutoKiVBase.h"
#include "school/exchange/tests/ImportKivEssai.h"
#include "school/interfaces/settings/I_TachesAutoBase.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "server/ImplGestionAdministrationADistanceServeurNebrix.h"
#include "server/IntfServiceASArchivageEtSauvegarde.h"
#include "server/IntfServiceASFichierBase.h"
#include "server/IntfServiceASFichierBaseNebrix.h"
#include "server/ServiceInfosFichiersServeur.h"
#include "server/ServiceInfosServeur.h"
#include "server/ServicesAdministrationServeur.h"
#include "server/tests/ServiceASFichierBaseEssai.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/administration/ExceptionsAdministrationADistance.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/application/ServiceControlManager.h"
#include "service/messaging/GestionProfilsMessagerie.h"
#include "service/messaging/ServiceProfilsMessagerie.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/update/IntfServiceASConfigMaj.h"

namespace tessaron {
namespace gestion_administration_serveur_essai {
namespace {

using namespace std::chrono_literals;

// A minimal administration console. It subscribes to its own local end of the pipe and keeps the
// remote party it is given on connection, through which the service proxies are reached.
class TConsoleServeurEssai : public TObjetInterfacable,
                             public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TConsoleServeurEssai, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TConsoleServeurEssai() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>& i) override { Distant = i; }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override { Distant = nullptr; }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString&) override {}
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override {}
  // Subscribes before starting, or the connection could be announced with nobody listening. It
  // then pumps the message loop until SurConnexion has set Distant, and returns false if that
  // takes more than 20 seconds.
  bool Connecter(const UString& ANomTube) {
    CreerInterlocuteurLocalServiceCommunication(
        0, Nouveau<TPointDAttacheClientTubeNomme>(ANomTube, 0, 0xC0000000u),
        KTypeDeClientAdministration | KTypeDeClientNotification, Local);
    Local->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(this));
    Local->Demarrer();
    return PomperBoucleJusqua([this] { return Distant != nullptr; }, 20s);
  }
  // Can be called twice, as when a test closes the console and TearDown closes it again: without
  // Local it returns at once. As it unsubscribes first, it can't count on SurDeconnexion and
  // clears Distant itself.
  void Fermer() {
    if (!Local) return;
    Local->GetAbonnes()->Desabonner(IPtr<IAbonneInterlocuteurServiceCommunication>(this));
    Distant = nullptr;
    Local->SetServiceActif(false);
    Local = nullptr;
  }
  // Needs a successful Connecter before it, since Distant is dereferenced without a test. Proxies
  // belong to one connection and have to be asked for again after a new one.
  template <class I>
  IPtr<I> Service() {
    return Distant->GetListeProxies()->GetService<I>();
  }
  IPtr<IInterlocuteurLocalServiceCommunication> Local;
  IPtr<IInterlocuteur> Distant;
};

class GestionAdministrationServeurNebrix : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The probe for systemd is replaced by one that answers false, whatever the machine running
    // the tests. The one it replaces is kept and put back by TearDown, because the setting is
    // static and outlives the fixture.
    FTestSystemd = TServiceControlManager::DefinirTestSystemd([] { return false; });
    FServeur.Installer(IPtr<IAdminJournalEvenement>(FJournal));
    FInscriptions.Ajouter(IAdminJournalEvenement::IID, IPtr<IInterface>(FJournal));
    auto LParametres = Nouveau<TParametresServicesNTMultiServeur>(
        u"Tessaron", TypeVersion{5, 2}, u"Lycee-1", u"Serveur", CheminU("instance/"), u"",
        std::vector<UString>{});
    auto LSettings = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    // Only the journal, the two base lists and the messaging profiles are provided. Services that
    // need anything else are expected to answer with their own error, which the calls in KAppels
    // allow for.
    TypeObjetsAdministrationServeur o;
    o.Journal = FJournal;
    o.ListeNetBases = FServeur.Liste;
    o.DernieresBases = FServeur.Dernieres;
    o.ProfilsMessagerie = Nouveau<TGestionProfilsMessagerie>(LSettings);
    FGestion = Nouveau<TGestionAdministrationADistanceServeurNebrix>(
        Nouveau<TInformationApplication>(u"Tessaron", TypeVersion{5, 2}), u"Tessaron", LParametres,
        LSettings, nullptr, nullptr, nullptr, std::move(o));
    // Started here, so that a test can connect to NomTube() straight away.
    FGestion->Lancer(KLancerActiver);
  }
  // Goes from the user to the used: the console leaves the pipe, the administration is released,
  // and only then are the extensions and the server it worked with withdrawn.
  void TearDown() override {
    FConsole->Fermer();
    FGestion = nullptr;
    FInscriptions.Retirer();
    FServeur.Desinstaller();
    TServiceControlManager::DefinirTestSystemd(std::move(FTestSystemd));
    DossierEssai::TearDown();
  }

  TTestSystemd FTestSystemd;
  IPtr<essai::TJournalEssai> FJournal = Nouveau<essai::TJournalEssai>();
  // Supplies the lists handed to the administration as well as the proxies through which a test
  // can load a base without the console.
  essai::TServeurFichierBaseEssai FServeur;
  TInscriptionExtensions FInscriptions;
  IPtr<TGestionAdministrationADistanceServeurNebrix> FGestion;
  IPtr<TConsoleServeurEssai> FConsole = Nouveau<TConsoleServeurEssai>();
};

// One call per service; an answer may be the service's own error.
struct TAppelService {
  const char16_t* Nom;
  std::function<void(TConsoleServeurEssai&)> Appeler;
};

// The rows follow the order of ServicesAdministrationServeurNebrix, as the test compares the names
// index by index: a service added there needs its row at the same place here. The lambdas take
// auto&, which makes the type of c dependent, hence the word template before each Service call.
const TAppelService KAppels[] = {
    {u"TServiceASAuthentification",
     [](auto& c) { c.template Service<IServiceASAuthentification>()->GetValeurAChiffrer(); }},
    {u"TServiceASFichierBase",
     [](auto& c) {
       // Nothing is checked on the two results; it is enough that the call comes back without an
       // exception.
       TypeInfosBaseChargee b;
       TypeInfosDernieresBasesOuvertesAS d;
       c.template Service<IServiceASFichierBase>()->GetInfos(b, d);
     }},
    {u"TServiceASFichierBaseNebrix",
     [](auto& c) {
       // Both outcomes pass: a normal return, or an error that carries a text. An exception with
       // an empty message fails.
       try {
         c.template Service<IServiceASFichierBaseNebrix>()->GetNomEtablissement();
       } catch (const Exception& e) {
         EXPECT_NE(e.Message(), u"");
       }
     }},
    {u"TServiceASPublicationServeur",
     [](auto& c) {
       EXPECT_THROW(c.template Service<IServiceASPublicationServeur>()->SetPortTCP(u"1"),
                    Exception);
     }},
    {u"TServiceASSecurite",
     [](auto& c) { c.template Service<IServiceASSecurite>()->EffacerBlackList(); }},
    {u"TServiceASArchivageEtSauvegarde",
     [](auto& c) {
       TypeParametresArchivage a;
       TypeParametresSauvegarde s;
       // The exact exception type is expected, so the error must keep its type on its way back
       // over the channel.
       EXPECT_THROW(c.template Service<IServiceASArchivageEtSauvegarde>()->GetInfos(a, s),
                    ExceptionNecessiteBaseChargee);
     }},
    {u"TServiceInfosServeur",
     [](auto& c) {
       // The counters start at 9 and not 0: had the call left them alone, the sum would be 27 and
       // the check would fail.
       uint32_t a = 9, b = 9, r = 9;
       bool v = true;
       c.template Service<IServiceInfosServeur>()->NombreClientsConnectes(a, b, r, v, 0);
       EXPECT_EQ(a + b + r, 0u);
     }},
    {u"TServiceProfilsMessagerie",
     [](auto& c) {
       EXPECT_TRUE(c.template Service<IServiceProfilsMessagerie>()->RecupererListe().empty());
     }},
    {u"TServiceASConfigMaj",
     [](auto& c) {
       EXPECT_THROW(c.template Service<IServiceASConfigMaj>()->Demarrer(), Exception);
     }},
    {u"TServiceParametresExportICAL",
     [](auto& c) {
       TFluxSerialisable* f = nullptr;
       EXPECT_THROW(c.template Service<IServiceParametresExportICAL>()->LireParametres(f),
                    Exception);
     }},
    {u"TServiceASParametresTacheAuto",
     [](auto& c) {
       EXPECT_TRUE(c.template Service<IServiceASParametresTacheAuto>()
                       ->LireListeNumeroEtablissementsBase()
                       .empty());
     }},
    {u"TServiceInfosFichiersServeur",
     [](auto& c) {
       UString n = u"x";
       try {
         c.template Service<IServiceInfosFichiersServeur>()->NomCompletBaseEnMemoire(n);
       } catch (const Exception& e) {
         EXPECT_NE(e.Message(), u"");
       }
     }},
    {u"TServiceASGestionHebergement",
     [](auto& c) {
       std::vector<TypeDetailFichierGenereH> d;
       try {
         // Must throw, and with this very text: the service is reached and finds no loaded base. A
         // plain return counts as a failure.
         c.template Service<IServiceASGestionHebergement>()->GenererFichiers(u"/tmp", u"H", false,
                                                                             d);
         ADD_FAILURE();
       } catch (const Exception& e) {
         EXPECT_EQ(e.Message(), u"Base non chargée");
       }
     }},
};

TEST_F(GestionAdministrationServeurNebrix, ChaqueServiceRepondApresLaConnexion) {
  const auto LTable = ServicesAdministrationServeurNebrix();
  // Fatal on purpose: the loop below runs over LTable and indexes KAppels with the same i, so a
  // shorter KAppels would be read past its end.
  ASSERT_EQ(LTable.size(), std::size(KAppels));
  for (size_t i = 0; i < LTable.size(); ++i)
    EXPECT_EQ(UString(LTable[i].Nom), UString(KAppels[i].Nom)) << i;

  ASSERT_TRUE(FConsole->Connecter(FGestion->NomTube()));
  // The proxies are already listed on the channel before any login; what the login opens is the
  // calls, not the list.
  for (const TypeServiceAdministrationServeur& s : LTable)
    EXPECT_TRUE(FConsole->Distant->GetListeProxies()->ProxyRecense(s.Interface)) << VersUtf8(s.Nom);

  // Before the login only the open methods answer.
  EXPECT_THROW(FConsole->Service<IServiceASSecurite>()->EffacerBlackList(), Exception);
  // A second service is tried, to show that the refusal is not particular to the security service.
  EXPECT_THROW(
      FConsole->Service<IServiceASParametresTacheAuto>()->LireListeNumeroEtablissementsBase(),
      Exception);
  // A successful EffacerBlackList leaves a line in the journal, as the end of this test shows. An
  // empty journal here proves that the refused call did not run.
  EXPECT_TRUE(FJournal->Evenements.empty());
  // The rest runs over a new connection, on which nobody has logged in yet, so the open method
  // below is still tried before the login.
  FConsole->Fermer();
  ASSERT_TRUE(FConsole->Connecter(FGestion->NomTube()));
  // An open method reaches its service (which has no parameters object here).
  try {
    FConsole->Service<IServiceASSecurite>()->GetParametres();
    ADD_FAILURE();
  } catch (const Exception& e) {
    // This text comes from the service itself, which shows that the call got past the login check.
    // Any other message would mean that it was stopped earlier.
    EXPECT_EQ(e.Message(), u"Les paramètres de sécurité ne sont pas disponibles");
  }

  // Logs in on the current connection. EffacerBlackList, refused above, is among the calls that
  // follow and must now succeed.
  ConnecterSuperviseur(FConsole->Service<IServiceASAuthentification>().get(), u"",
                       FConsole->Local.get());
  for (const TAppelService& a : KAppels) {
    // Adds the service's name to any failure, as the checks inside the lambdas don't say which row
    // they belong to.
    SCOPED_TRACE(VersUtf8(a.Nom));
    a.Appeler(*FConsole);
  }
  // Looks at the last event only. The calls placed after EffacerBlackList in KAppels must
  // therefore write nothing to the journal, and a new row that does would break this check.
  EXPECT_EQ(FJournal->Evenements.back(), u"HIST/0/Déblocage des IP suspendues");
}

// The console's automatic-import settings of the loaded base, over the
// channel: read with no confirmation asked; a change reaches the base's
// import-settings service, the product taken from the console's argument;
// without that service the console gets the error and nothing is written.
TEST_F(GestionAdministrationServeurNebrix, LectureAutomatiqueDeLaBaseParLeCanal) {
  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("Lycee.kiv"), 7);
  UString LTraces;
  // Loaded through the server's own proxies and not the console's, so no connection or login is
  // needed at this point.
  FServeur.Proxies.GetService<IServiceASFichierBase>()->ChargerBase(CheminU("Lycee.kiv"), u"",
                                                                    false, LTraces);
  // The base just loaded is the first of the list. The cast gives null for any other kind of base,
  // and the test then stops before using it.
  auto* LBase = dynamic_cast<TBaseXiSco*>(FServeur.Liste->GetBaseXi(0));
  ASSERT_NE(LBase, nullptr);
  TListeProxiesServicesInvocables LProxies;
  auto LService = Nouveau<essai::TImportKivEssai>(LBase);
  essai::InscrireImportKivEssai(LProxies, LService.get());
  // The base is given a bare pointer to LProxies, a local of this test. This guard is declared
  // after it and so destroyed before it, which detaches the base even when an ASSERT leaves the
  // test early.
  struct TDebrancher {
    TBaseXiSco* B;
    ~TDebrancher() { TSetupBaseXi::SetListeProxies(B, nullptr); }
  } LDebrancher{LBase};
  TSetupBaseXi::SetListeProxies(LBase, &LProxies);
  TInscriptionExtensions LInscription;
  InscrireConfigurationLectureAutoKiV();
  LInscription.Adopter(IConfigurationLectureAutoKiV::IID);

  ASSERT_TRUE(FConsole->Connecter(FGestion->NomTube()));
  ConnecterSuperviseur(FConsole->Service<IServiceASAuthentification>().get(), u"",
                       FConsole->Local.get());
  IPtr<IServiceASParametresTacheAuto> t = FConsole->Service<IServiceASParametresTacheAuto>();
  TypeParametresLectureAutoKiVAS p;
  // Starts at true, so the false checked below can only come from the call.
  bool LConfirmation = true;
  t->GetParametresLectureAutoKiv(p, LConfirmation);
  EXPECT_FALSE(LConfirmation);
  EXPECT_EQ(p.DateGenerationKiV.size(), 9u);
  p.RepertoireDeLecture = u"/srv/import";
  // A setting that the change does not carry: the service receives two calls, neither of them for
  // it, and the next reading gives false again.
  p.IgnorerGAEV = true;
  t->ModifierParametresLectureAutoKiv(p, TypeImportAutomatique::TI_QT);
  // The second call shows where the product comes from: p.ImportAutomatiqueDe was not touched, and
  // the 1 comes from the TI_QT argument.
  EXPECT_EQ(LService->Appels,
            (std::vector<std::string>{"RepertoireDeLecture /srv/import", "ImportAutomatiqueDe 1"}));
  // Overwrites p with what the base now holds, so the following checks are on stored values and
  // not on those set above.
  t->GetParametresLectureAutoKiv(p, LConfirmation);
  EXPECT_EQ(p.RepertoireDeLecture, u"/srv/import");
  EXPECT_EQ(p.ImportAutomatiqueDe, TypeImportAutomatique::TI_QT);
  EXPECT_FALSE(p.IgnorerGAEV);

  // Takes the import service away while the base stays loaded and the console connected. The same
  // proxy t now reaches a base that can't carry out the change.
  TSetupBaseXi::SetListeProxies(LBase, nullptr);
  p.RepertoireDeLecture = u"/ailleurs";
  try {
    t->ModifierParametresLectureAutoKiv(p, TypeImportAutomatique::TI_QT);
    ADD_FAILURE();
  } catch (const Exception& e) {
    // Searches for the text instead of comparing the whole message, which may say more around it.
    EXPECT_NE(e.Message().find(u"Service non recensé"), UString::npos) << VersUtf8(e.Message());
  }
  // Read directly on the base, past the channel: the earlier folder is still there and "/ailleurs"
  // was not written.
  EXPECT_EQ(LBase->ParametresTachesAuto()->GetParametresLectureAutoKiV().RepertoireDeLecture,
            u"/srv/import");
}

}  // namespace
}  // namespace gestion_administration_serveur_essai
}  // namespace tessaron
