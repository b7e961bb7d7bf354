// The common protocol object: activation of both transports with its events,
// socket errors, received object orders, the synchronous send's guards, and
// every single handler called before its multicast.
#include <string>

#include "database/NotificationBaseUtilisateurs.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "network/TraitementOrdreReseau.h"
#include "network/tests/CvServeurEssai.h"
#include "network/tests/OrdresEssai.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {
namespace {

using namespace essai_cv;

// Records events in the order they come.
struct TJournalCcs {
  // One flat list of strings, so a whole sequence compares in one EXPECT_EQ. Tests also push
  // entries from handlers assigned directly to the object, which shows their order relative to the
  // multicast events.
  std::vector<std::string> L;
  void ActivationUdp(bool a) { L.push_back(std::string("udp:") + (a ? "1" : "0")); }
  void ActivationTcp(bool a) { L.push_back(std::string("tcp:") + (a ? "1" : "0")); }
  // The flag follows the phase: "pre:1" comes ahead of an opening, "post:0" after a closing. A
  // kind other than ECA_Pre is written as "post:".
  void Changement(TypeGenreEvenementChangementActivation g, bool a) {
    L.push_back(std::string(g == ECA_Pre ? "pre:" : "post:") + (a ? "1" : "0"));
  }
  // Keeps the event kind and the error code as numbers, so eeSend with code 104 reads
  // "erreur:1:104". The second integer and the two strings are dropped.
  void Erreur(TErrorEvent e, int32_t c, int32_t, const UString&, const UString&) {
    L.push_back("erreur:" + std::to_string(e) + ":" + std::to_string(c));
  }
  // Table, kind of change, then record number: a GM_Modification of user 12 reads "bu:2:1:12".
  void BaseUtilisateurs(TypeGenreTableBU t, TypeGenreModifBU g, uint32_t n) {
    L.push_back("bu:" + std::to_string(t) + ":" + std::to_string(g) + ":" + std::to_string(n));
  }
};

// Subscribes the journal in the constructor, before a test body can activate a transport, so the
// first activation is recorded too.
class CvClientServeurTest : public CvServeurEssai {
 protected:
  CvClientServeurTest() {
    // The subscriptions hold the address of J, so J must stay alive for as long as Cv can fire.
    Cv->Evenement<TEvenementChangementActivationUdp>()->Abonner(
        PtrMethode<&TJournalCcs::ActivationUdp>(&J));
    Cv->Evenement<TEvenementChangementActivationTcp>()->Abonner(
        PtrMethode<&TJournalCcs::ActivationTcp>(&J));
    Cv->Evenement<TEvenementChangementActivation>()->Abonner(
        PtrMethode<&TJournalCcs::Changement>(&J));
    Cv->Evenement<TEvenementErreurSocketTCP>()->Abonner(PtrMethode<&TJournalCcs::Erreur>(&J));
    Cv->Evenement<TEvenementChangementBaseUtilisateurs>()->Abonner(
        PtrMethode<&TJournalCcs::BaseUtilisateurs>(&J));
  }
  // The object goes before the journal its events reach.
  ~CvClientServeurTest() override { Cv = nullptr; }
  // A member of the derived class is destroyed before those of the base fixture. Without the
  // destructor above, Cv would still be subscribed to a journal that no longer exists.
  TJournalCcs J;
};

TEST_F(CvClientServeurTest, ActivationUdpPuisTcpEtDesactivation) {
  // This handler and the multicast write to the same list: "seul tcp" must land between "udp:1"
  // and "tcp:1".
  Cv->OnActivationTcp = [&](TCommunicationIp*) { J.L.push_back("seul tcp"); };
  TypeContexteActivation a;
  a.Protocoles = {TCP};  // the server opens what it has
  Cv->Activer(a, false);
  EXPECT_TRUE(Cv->EstActifUdp());
  EXPECT_TRUE(Cv->EstActifTcp());
  // "pre" opens the sequence before either transport and "post" closes it once both are up, UDP
  // being opened ahead of TCP.
  EXPECT_EQ(J.L, (std::vector<std::string>{"pre:1", "udp:1", "seul tcp", "tcp:1", "post:1"}));

  J.L.clear();
  TypeContexteDesactivation d;
  Cv->Desactiver(d, false);
  EXPECT_FALSE(Cv->EstActifUdp());
  EXPECT_FALSE(Cv->EstActifTcp());
  // Closing keeps the order of opening, UDP then TCP. OnActivationTcp is still assigned, yet no
  // "seul tcp" is expected: it is not called for a deactivation.
  EXPECT_EQ(J.L, (std::vector<std::string>{"pre:0", "udp:0", "tcp:0", "post:0"}));
  J.L.clear();
  // A second deactivation must be silent, without even the "pre:0" of a real one.
  Cv->Desactiver(d, false);
  EXPECT_TRUE(J.L.empty()) << "nothing active: nothing fired";
}

TEST_F(CvClientServeurTest, PortTcpPrisLaisseUdpInactifEtLeveEncore) {
  // Makes the test layer's Ecouter throw EActivationImpossible, as if another process held the TCP
  // port.
  Couche->PortPris = true;
  TypeContexteActivation a;
  EXPECT_THROW(Cv->Activer(a, true), Exception);
  // One activation counted and UDP inactive afterwards, taken together, show that UDP was opened
  // first and closed again when TCP failed.
  EXPECT_EQ(Udp->Activations, 1);
  EXPECT_FALSE(Cv->EstActifUdp());
  EXPECT_FALSE(Cv->EstActifTcp());
  // The exception leaves before the closing event, so a listener never hears of an activation that
  // did not complete.
  EXPECT_EQ(std::count(J.L.begin(), J.L.end(), "post:1"), 0);

  // A transport that refuses stops quietly, the other one closed again.
  Couche->PortPris = false;
  J.L.clear();
  Udp->Refuser = true;
  // Same call as the one that threw above, but a UDP refusal must come back without an exception.
  Cv->Activer(a, true);
  EXPECT_FALSE(Cv->EstActifUdp());
  EXPECT_FALSE(Cv->EstActifTcp());
  // The announcement is the sole trace: neither transport reported itself active, and no "post:1"
  // follows.
  EXPECT_EQ(J.L, std::vector<std::string>{"pre:1"});
}

TEST_F(CvClientServeurTest, ErreursDeSocket) {
  Activer();
  J.L.clear();
  std::vector<UString> LMessages;
  // Replaces the display of messages with a callback that stores their text, so the test can count
  // what a user would have been shown.
  IPtr<IGestionMessageSimple> LGestion = Nouveau<TGestionMessageSimpleCallback>(
      nullptr, false, [&](const UString& m, const UString&, int32_t) { LMessages.push_back(m); });
  // Locals are destroyed in reverse order, so this registration and the callback's local pointer
  // go before the LMessages vector that the callback writes to by reference.
  TInscriptionExtensions LPile(IPileGestionMessageSimple::IID,
                               Nouveau<TPileGestionMessageSimple>(LGestion));
  TConnexionCv k = Connecter();
  int LCode = 104;
  // The handler is called directly, without the socket layer. LCode goes by reference, and the 0
  // found afterwards is how the handler marks the error as dealt with.
  Cv->SurErreurSocket(Cv->CommunicationTcp(), k.Socket, eeSend, LCode);
  EXPECT_EQ(LCode, 0);
  EXPECT_FALSE(Couche->Connexions[k.Socket].Fermee) << "a send error keeps the socket";
  ASSERT_EQ(LMessages.size(), 1u);
  EXPECT_NE(LMessages[0].find(u"Erreur d'envoi"), UString::npos);

  LCode = 32;
  // Unlike the send error, a disconnection closes the connection, and does so without a message:
  // the count stays at the one from before.
  Cv->SurErreurSocket(Cv->CommunicationTcp(), k.Socket, eeDisconnect, LCode);
  EXPECT_TRUE(Couche->Connexions[k.Socket].Fermee);
  EXPECT_EQ(LMessages.size(), 1u) << "a disconnection shows nothing";
  // The multicast carries the codes as they arrived, 104 and 32, although the caller's variable
  // has been reset by then.
  EXPECT_EQ(J.L, (std::vector<std::string>{"erreur:1:104", "erreur:3:32"}));

  // An assigned handler decides alone; the multicast still fires.
  TConnexionCv m = Connecter();
  // The lambda leaves the code alone and closes nothing, so whatever changes below would come from
  // the default handling, which must not run.
  Cv->OnErreurSocket = [&](TCommunicationTcp*, TIdSocket, TErrorEvent, int&) {
    J.L.push_back("seul");
  };
  LCode = 5;
  Cv->SurErreurSocket(Cv->CommunicationTcp(), m.Socket, eeReceive, LCode);
  // The code stays 5 and the socket stays open even for a receive error: with a handler assigned,
  // the default treatment is skipped.
  EXPECT_EQ(LCode, 5);
  EXPECT_FALSE(Couche->Connexions[m.Socket].Fermee);
  EXPECT_EQ(J.L.back(), "erreur:2:5");
  // The entry just before the last one is the assigned handler's, so it ran ahead of the
  // multicast.
  EXPECT_EQ(J.L[J.L.size() - 2], "seul");
}

TEST_F(CvClientServeurTest, OrdresRecusSelonLInterlocuteur) {
  using essai_ordres::TRequeteEssaiOrdre;
  Activer();
  TConnexionCv k = Connecter();
  IPtr<TGestionnaireInterlocuteurs> LGestionnaire = Nouveau<TGestionnaireInterlocuteurs>();
  TInscriptionExtensions LInscription(IGestionnaireInterlocuteurs::IID, LGestionnaire);
  IPtr<IInterlocuteur> i;
  // Binds interlocutor number 4 to the connection k.Ident over TCP. Orders addressed to 4 can then
  // be run, while 9, used below, stays unregistered.
  CreerInterlocuteurClientUnique(4, IPtr<ICommuniquantReseau>(Cv.get()), TCP, i, k.Ident);
  const uint32_t LNumeros[] = {4};
  LGestionnaire->AjouterInterlocuteur(LNumeros, i);

  // Builds the bytes of a request as a client would send them. The text u"exception" makes the
  // order raise when run; AAttente says whether the sender waits for an answer.
  auto Octets = [](int32_t v, const char16_t* t, bool AAttente) {
    IPtr<TRequeteEssaiOrdre> o = Nouveau<TRequeteEssaiOrdre>(false);
    o->Valeur = v;
    o->Texte = t;
    return SerialiserOrdreRequete(*o, AAttente, nullptr);
  };
  const TypeInfosEchange LInfos{k.Ident, GE_Unique};
  // The counter is static and shared by every test that runs this order, so the checks compare
  // with its value at this point and not with zero.
  const int LAvant = TRequeteEssaiOrdre::Executions;
  // Unknown interlocutor: neither run nor answered here (the server's caller
  // answers the refusal).
  std::vector<uint8_t> o = Octets(3, u"", true);
  EXPECT_FALSE(
      Cv->DeserialiserEtGererOrdreReseauTcp({}, LInfos, u"TRequeteEssaiOrdre", 0, 9, o, true));
  EXPECT_EQ(TRequeteEssaiOrdre::Executions, LAvant);
  EXPECT_TRUE(Recus(k).empty());
  // Known: run and answered.
  o = Octets(3, u"", true);
  EXPECT_TRUE(
      Cv->DeserialiserEtGererOrdreReseauTcp({}, LInfos, u"TRequeteEssaiOrdre", 0, 4, o, true));
  EXPECT_EQ(TRequeteEssaiOrdre::Executions, LAvant + 1);
  // The order knows the connection it came from, not the interlocutor's
  // number: per-connection handlers (stream transfers) key on it.
  ASSERT_NE(k.Ident, 4);
  // This proves something because the two numbers differ, which the ASSERT_NE guarantees: with
  // equal ones, passing the interlocutor's number by mistake would go unnoticed.
  EXPECT_EQ(TRequeteEssaiOrdre::DerniereConnexion, k.Ident);
  // Recus hands over what was sent since its previous call, so each check below sees the answers
  // to its own order and no earlier ones.
  auto r = Recus(k);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].OrdreID, CM_REPONDRE_OrdreReseau);
  // Raising while no answer is expected: no answer at all.
  o = Octets(3, u"exception", false);
  EXPECT_TRUE(
      Cv->DeserialiserEtGererOrdreReseauTcp({}, LInfos, u"TRequeteEssaiOrdre", 0, 4, o, true));
  // The call above still returned true: an order that raises counts as handled, and its exception
  // does not escape to the caller.
  EXPECT_TRUE(Recus(k).empty());
  // Raising while one is expected: the exception is answered.
  o = Octets(3, u"exception", true);
  EXPECT_TRUE(
      Cv->DeserialiserEtGererOrdreReseauTcp({}, LInfos, u"TRequeteEssaiOrdre", 0, 4, o, true));
  EXPECT_EQ(Recus(k).size(), 1u);

  // Classes are looked up by the name carried in the frame. An unknown name gives an empty result,
  // not an exception.
  EXPECT_TRUE(TCvClientServeur::GetClasseOrdre(u"TRequeteEssaiOrdre"));
  EXPECT_FALSE(TCvClientServeur::GetClasseOrdre(u"TOrdreQuiNExistePas"));
  // The interlocutor was created with a counted pointer to Cv. Dropping both references here keeps
  // it from outliving the test body, ahead of the fixture's release of Cv.
  i = nullptr;
  LGestionnaire->ViderInterlocuteurs();
}

TEST_F(CvClientServeurTest, EnvoiAsynchroneSurLeProtocoleDemande) {
  using essai_ordres::TCommandeEssaiOrdre;
  Activer();
  TConnexionCv k = Connecter();
  IPtr<TCommandeEssaiOrdre> o = Nouveau<TCommandeEssaiOrdre>(false);
  // Starts with a stale error so that the null checked after the send proves the call clears it,
  // and did not merely leave it alone.
  IPtr<IResultat> e = Nouveau<TErreur>(u"avant");
  Cv->EnvoyerAsynchrone(TCP, {k.Ident, GE_Unique}, 64, o.get(), e);
  EXPECT_EQ(e, nullptr);
  auto r = Recus(k);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].OrdreID, CM_ENVOYER_OrdreReseau);
  TypeEnteteEnvoiOrdre LEntete;
  // The frame's parameters begin with the order's header. The class name and the value 64 passed
  // to the send must both be read back from it.
  ASSERT_TRUE(LireEnteteEnvoiOrdre(r[0].Parametres.data(),
                                   static_cast<uint32_t>(r[0].Parametres.size()), LEntete));
  EXPECT_EQ(LEntete.NomOrdre.Texte(), u"TCommandeEssaiOrdre");
  EXPECT_EQ(LEntete.AutorisationsSpeciales, 64);
  // Another protocol sends nothing.
  Cv->EnvoyerAsynchrone(static_cast<TypeDefinitionProtocole>(7), {k.Ident, GE_Unique}, 0, o.get(),
                        e);
  EXPECT_TRUE(Recus(k).empty());
  // An asynchronous send must not leave the object believing that it waits for an answer, since
  // that would block a later synchronous one.
  EXPECT_FALSE(Cv->OrdreSynchroneEnAttente());
}

TEST_F(CvClientServeurTest, EnvoiSynchroneGardes) {
  using essai_ordres::TCommandeEssaiOrdre;
  Activer();
  TConnexionCv k = Connecter();
  IPtr<TCommandeEssaiOrdre> o = Nouveau<TCommandeEssaiOrdre>(false);
  IPtr<TCommandeEssaiOrdre> o2 = Nouveau<TCommandeEssaiOrdre>(false);
  IPtr<IResultat> e, e2;
  // Counts how often the event ahead of a synchronous send fires. It ends at 2, so the refused
  // second send raises it as well.
  int LDebug = 0;
  struct TCompteur {
    int* N;
    void Sur() { ++*N; }
  } LCompteur{&LDebug};
  Cv->Evenement<TEvenementDebugAvantEnvoiOrdreSynchrone>()->Abonner(
      PtrMethode<&TCompteur::Sur>(&LCompteur));
  // While the first waits, a second one is refused with the conflict text;
  // then the transport goes and no answer ever comes.
  Boucle.Poster([&] {
    // Runs inside the first send, whose wait keeps the loop turning. The conflict comes back
    // through e2 without an exception, so the next line is reached and cuts the transport.
    Cv->EnvoyerSynchrone(TCP, {k.Ident, GE_Unique}, 0, o2.get(), e2);
    Cv->CommunicationTcp()->Desactiver(MDA_Aucun, true);
  });
  try {
    // Trace: o is written and the wait begins, the posted work has o2 refused and TCP closed, then
    // the wait ends with the exception caught below.
    Cv->EnvoyerSynchrone(TCP, {k.Ident, GE_Unique}, 0, o.get(), e);
    ADD_FAILURE() << "no answer must raise";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message(), u"Erreur réseau : probablement dûe à une perte de connexion");
  }
  EXPECT_EQ(LDebug, 2);
  ASSERT_TRUE(e2);
  EXPECT_EQ(
      e2->GetMessage(),
      u"Données techniques à transmettre au SAV :\r\nConflit d'ordres réseau :\r\n1 : ????\r\n2 : "
      u"TCommandeEssaiOrdre");
  // The waiting state must be cleared on the exception path too, or each later synchronous send
  // would meet the same conflict.
  EXPECT_FALSE(Cv->OrdreSynchroneEnCours());
  EXPECT_EQ(Recus(k).size(), 1u) << "only the first order left";

  // While the program ends, nothing is sent and no error is given.
  Activer();
  TConnexionCv m = Connecter();
  // The loop is brought to its finished state before the send, so the call finds the program
  // already ending and does not have to wait for it.
  Boucle.Quitter();
  while (!Boucle.EstTermine()) Boucle.TraiterUnMessage();
  e = Nouveau<TErreur>(u"avant");
  Cv->EnvoyerSynchrone(TCP, {m.Ident, GE_Unique}, 0, o.get(), e);
  // The preset error is cleared and none replaces it: during shutdown, a send that does not happen
  // is not reported as a failure.
  EXPECT_EQ(e, nullptr);
  EXPECT_TRUE(Recus(m).empty());
}

TEST_F(CvClientServeurTest, LePremierPortDonneEstCeluiQueLOnRetrouve) {
  // Later ports replace the current one but not the remembered one: 55201, then 55200, then 49500
  // is current, and the reset returns to 55201.
  Cv->SetPortTcp(u"55200");  // the fixture gave 55201 first
  Cv->SetPortTcp(u"49500");
  EXPECT_EQ(Cv->CommunicationTcp()->PortLocal(), u"49500");
  Cv->ReinitialiserPorts();
  EXPECT_EQ(Cv->CommunicationTcp()->PortLocal(), u"55201");
  Cv->SetPortUdp(u"55200");
  // Port "0" does not displace the first UDP port either, and the reset brings back 55200. Each
  // transport remembers its own.
  Cv->SetPortUdp(u"0");
  Cv->ReinitialiserPorts();
  EXPECT_EQ(Cv->CommunicationUdp()->PortLocal(), u"55200");
}

TEST_F(CvClientServeurTest, ChangementsDeLaBaseUtilisateurs) {
  Cv->OnChangementUtilisateur = [&](TypeGenreModifBU, uint32_t n) {
    J.L.push_back("seul:" + std::to_string(n));
  };
  NotifierChangementUtilisateurs(GM_Modification, 12, Base->Utilisateurs());
  NotifierChangementServeursSecondaires(GM_Suppression, 3, Base->ServeursSecondaires());
  // The user change reaches the assigned handler, then the multicast. The secondary server change
  // gives a "bu" entry alone, since OnChangementUtilisateur concerns the users table.
  EXPECT_EQ(J.L, (std::vector<std::string>{"seul:12", "bu:2:1:12", "bu:1:2:3"}));
  // Once destroyed, the object hears nothing.
  Cv = nullptr;
  J.L.clear();
  // Notifications go through a free function that does not know Cv, so the object must have
  // withdrawn itself on destruction.
  NotifierChangementUtilisateurs(GM_Creation, 1, nullptr);
  EXPECT_TRUE(J.L.empty());
}

}  // namespace
}  // namespace tessaron
