// A data-server module bound to a real server object listening on loopback:
// the module's refusals stop the activation and leave both transports
// inactive; with a loaded base whose file is there, the server goes live.
#include <gtest/gtest.h>

#include <memory>

#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "network/LiaisonModuleServeurDonnees.h"
#include "network/tests/CvServeurEssai.h"

using namespace tessaron;

namespace tessaron::liaison_module_essai {

// The smallest module that can be built: it has no use for the base, so SetBaseXi ignores it.
class TModuleEssai : public TModuleServeurDonnees {
 public:
  TModuleEssai() : TModuleServeurDonnees(nullptr, nullptr, u"KIV", PCV_KIV, u"0", u"0", 0) {}

 protected:
  void SetBaseXi(TBaseXi*) override {}
};

class LiaisonModuleServeurDonnees : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The factory must be in place before the module is created, since the module obtains its
    // transport through it. It keeps the two objects it receives so that a test can compare them
    // with those of the binding.
    SetLiaisonTransportServeurDonnees(
        LiaisonTransportServeurDonnees([this](TClassBlackListageClientServeur* ABlackListage,
                                              TClassLimitationDemandeDePresence* ALimitation) {
          BlackListageRecu = ABlackListage;
          LimitationRecue = ALimitation;
          auto u = std::make_unique<essai_cv::TTransportUdpCv>();
          // The raw pointer is taken before the transport moves into the server, which owns it
          // from then on.
          Udp = u.get();
          auto s = Nouveau<TCvServeur>(ABlackListage, CreerCoucheSocketBoucle(), std::move(u));
          s->ServeurTcp()->SetAdresseLocal(u"127.0.0.1");
          return s;
        }));
    Module = std::make_unique<TModuleEssai>();
    // The factory captures this fixture, so it is withdrawn as soon as the module has its server;
    // no later module can call it.
    SetLiaisonTransportServeurDonnees(nullptr);
    Liaison = dynamic_cast<TLiaisonModuleServeurDonnees*>(Module->Serveur().Transport().get());
    ASSERT_NE(Liaison, nullptr);
  }
  void TearDown() override {
    // The module goes first, as it was told of the base and may still refer to it, then the base,
    // then the inner object. Xi is not reference counted, so it is destroyed by hand; it stays
    // null in tests that load no base.
    Module.reset();
    Net = nullptr;
    if (Xi) Xi->Detruire();
    // This switch is shared by the whole process; left on, it would make the writes of the
    // following tests fail.
    essai::TNetFormatterNB::EchecEcriture() = false;
    DossierEssai::TearDown();
  }

  // A base loaded and written to its file, handed to the module as the list
  // of open bases would.
  void BaseChargee() {
    Xi = CreerNonCompte<essai::TBaseNBXi>();
    Net = Nouveau<essai::TNetBaseNB>(
        0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<essai::TPersonnalisationNB>()), nullptr);
    // The steps follow the life of a base: the module learns that it is open, its reading ends,
    // its file is created, and only then is the change of loading state announced.
    Module->SurEvenementListeBases(true, Net.get());
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    Net->CreerBase(CheminU("ecole.nbe"), {}, e, {}, nullptr);
    Module->SurEvenementNetBase(Net.get(), evt_ChargementBaseChange);
    ASSERT_TRUE(Module->InfosBasePubliee()->GetEtatCharge());
  }

  // Both sides inactive.
  void VerifierInactif() {
    TCvServeur* s = Liaison->Serveur();
    EXPECT_FALSE(s->EstActifTcp());
    EXPECT_FALSE(s->EstActifUdp());
    // The module's own view must agree with the server, so it is checked beside the two
    // transports.
    EXPECT_FALSE(Module->Serveur().EstActif());
  }

  std::unique_ptr<TModuleEssai> Module;
  // Not owned: it points to the transport held by the module and is valid only until the module is
  // reset.
  TLiaisonModuleServeurDonnees* Liaison = nullptr;
  TClassBlackListageClientServeur* BlackListageRecu = nullptr;
  TClassLimitationDemandeDePresence* LimitationRecue = nullptr;
  essai_cv::TTransportUdpCv* Udp = nullptr;
  essai::TBaseNBXi* Xi = nullptr;
  IPtr<essai::TNetBaseNB> Net;
};

}  // namespace tessaron::liaison_module_essai

using namespace tessaron::liaison_module_essai;

TEST_F(LiaisonModuleServeurDonnees, LeServeurEstCreeSurLesObjetsDeLaLiaison) {
  // The server was built with the very objects of the binding, not with copies, so both sides
  // share one black list and one limitation.
  EXPECT_EQ(BlackListageRecu, Liaison->BlackListage());
  EXPECT_EQ(LimitationRecue, Liaison->Limitation());
  EXPECT_TRUE(Module->Serveur().FabriqueParametresSecurite);
  EXPECT_EQ(Liaison->Serveur()->GenreApplication(), GP_Serveur);
}

TEST_F(LiaisonModuleServeurDonnees, SansBaseLActivationEchoueEtRienNEstActif) {
  TypeContexteActivation c;
  try {
    Liaison->Serveur()->Activer(c, false);
    ADD_FAILURE() << "activé sans base";
  } catch (const EErreurMiseEnServiceBaseNonChargee& e) {
    EXPECT_EQ(e.Message(), u"Pas de base chargée");
    EXPECT_FALSE(e.Recuperable());
  }
  VerifierInactif();
  // The module refuses before the UDP side is started, so there is nothing to undo there.
  EXPECT_EQ(Udp->Activations, 0);
}

TEST_F(LiaisonModuleServeurDonnees, AvecUneBaseChargeeLeServeurEntreEnService) {
  BaseChargee();
  TypeContexteActivation c;
  Liaison->Serveur()->Activer(c, false);
  EXPECT_TRUE(Liaison->Serveur()->EstActifTcp());
  EXPECT_TRUE(Liaison->Serveur()->EstActifUdp());
  // Activating the server is enough for the module's view to become active; the view is not
  // activated separately.
  EXPECT_TRUE(Module->Serveur().EstActif());
  // A deactivation asked of the module's view takes the server down.
  Module->Serveur().Desactiver(true);
  VerifierInactif();
}

TEST_F(LiaisonModuleServeurDonnees, UnEchecDeSauvegardeAvantMiseEnServiceArreteTout) {
  BaseChargee();
  Net->AjouterEtat(EtatsNetBase::CommandesLues);
  // Switched on only after BaseChargee, which writes the base's file itself and needs that write
  // to succeed. The activation then meets a failing save and raises.
  essai::TNetFormatterNB::EchecEcriture() = true;
  TypeContexteActivation c;
  EXPECT_THROW(Liaison->Serveur()->Activer(c, false), EErreurMiseEnServiceBaseNonSauvee);
  VerifierInactif();
}

TEST_F(LiaisonModuleServeurDonnees, LAutorisationDesOrdresEstCelleDuModule) {
  TCvServeur* s = Liaison->Serveur();
  ASSERT_TRUE(s->OnTraitementOrdreReseauAutorise);
  bool LDemande = false;
  // Set after the server's own handler was already in place, so the server's handler must look up
  // the module's at each call. Here command 3 passes and command 9 is refused.
  Module->Serveur().OnTraitementOrdreReseauAutorise = [&](int32_t c, const UString&, int32_t,
                                                          int32_t) {
    LDemande = true;
    return c != 9;
  };
  EXPECT_TRUE(s->OnTraitementOrdreReseauAutorise(3, u"TRequeteReseau", 0, 4));
  EXPECT_FALSE(s->OnTraitementOrdreReseauAutorise(9, u"TRequeteReseau", 0, 4));
  EXPECT_TRUE(LDemande);
}

TEST_F(LiaisonModuleServeurDonnees, LesErreursDeSocketSontDecideesParLeModule) {
  TCvServeur* s = Liaison->Serveur();
  // With no handler on the module, each of these events has its code cleared: it goes in as a
  // non-zero value and comes out as 0.
  for (TErrorEvent LEvenement : {eeSend, eeReceive, eeDisconnect}) {
    SCOPED_TRACE(static_cast<int>(LEvenement));
    int LCode = 10054;
    s->SurErreurSocket(s->ServeurTcp(), 0, LEvenement, LCode);
    EXPECT_EQ(LCode, 0);
  }
  bool LEnvoi = false;
  // A handler on the module takes the decision over: the code it writes, 7, is the one the server
  // gets back, and a send error reaches it with AEnvoi true.
  Module->Serveur().OnErreurSocket = [&](bool AEnvoi, bool& AFermer, int& ACode) {
    LEnvoi = AEnvoi;
    AFermer = false;
    ACode = 7;
  };
  int LCode = 10054;
  s->SurErreurSocket(s->ServeurTcp(), 0, eeSend, LCode);
  EXPECT_TRUE(LEnvoi);
  EXPECT_EQ(LCode, 7);
}

// The server's table of connected clients reaches the view's, which the
// stream transfers read: a connection is there from its creation to its
// removal, and none is left once the table ends.
TEST_F(LiaisonModuleServeurDonnees, LaTableDesClientsConnectesEstCelleDeLaVue) {
  // Raises the server's table event by hand with one entry per identifier, as if those connections
  // had changed.
  auto Notifier = [&](TypeGenreChangementTableCommunication g, std::vector<int32_t> c) {
    TypeTableauInfosConnexions l;
    for (int32_t i : c) l.push_back({i, GP_Client, 0, 0});
    Liaison->Serveur()->Evenement<TEvenementChangementsClientsConnectes>()->GetInvocateur()(0, g,
                                                                                            l);
  };
  // Asks the module's view about three fixed identifiers in ascending order, so the results can be
  // compared as plain lists.
  auto Connectes = [&] {
    std::vector<int32_t> r;
    TypeVersion v;
    for (int32_t i : {5, 6, 7})
      if (Module->Serveur().TrouverClientConnecte(i, v)) r.push_back(i);
    return r;
  };
  Notifier(GCTC_Creation, {5});
  // A change for a connection not yet known adds it: 6 appears without a creation.
  Notifier(GCTC_Modification, {6});
  EXPECT_EQ(Connectes(), (std::vector<int32_t>{5, 6}));
  Notifier(GCTC_Suppression, {5});
  EXPECT_EQ(Connectes(), (std::vector<int32_t>{6}));
  Notifier(GCTC_Creation, {7});
  // The end of the table names no connection, yet it removes those still present, here 6 and 7.
  Notifier(GCTC_Finalisation, {});
  EXPECT_TRUE(Connectes().empty());
}
