/*
 * Drives the two ends of a remote call inside one process: the client's interlocutor sends a
 * request through a pair of test communicators, and the server's interlocutor serves it and
 * returns the answer or the error. The fixture wires both ends before each test. The tests then
 * check when an interlocutor counts as connected, what a refused send gives, how synchronous and
 * asynchronous calls differ, and how an error raised while serving reaches the caller.
 */
#include <gtest/gtest.h>

#include "network/tests/OrdresEssai.h"

namespace tessaron {
namespace {

using namespace essai_ordres;
using TOctets = std::vector<uint8_t>;

// The server's interlocutor of the client: serves a request by answering its
// bytes reversed, or raises when the request is "!".
class TInterlocuteurServiEssai : public TInterlocuteurClientUnique {
 public:
  TS_CLASSE(TInterlocuteurServiEssai, TInterlocuteurClientUnique)
  using TInterlocuteurClientUnique::TInterlocuteurClientUnique;
  void TraiterRequete(TypeOctets&& ARequete, TypeOctets& AReponse) override {
    // Counted before anything can raise, so a request that ends in an error is counted too.
    ++Requetes;
    if (ARequete == TypeOctets{'!'})
      throw EExceptionAbandonUtilisateur(Nouveau<TErreur>(u"abandon distant"));
    // Reversing makes the answer differ from the request, so a plain echo of the bytes sent would
    // not pass for a served request.
    AReponse.assign(ARequete.rbegin(), ARequete.rend());
  }
  int Requetes = 0;
};

class InterlocuteursReseau : public ::testing::Test {
 protected:
  // The served interlocutor is installed on the server's side before the client's one is created,
  // so it is in place for the first request. The members are destroyed in reverse order, so the
  // pair p outlives both interlocutors that use its communicators.
  InterlocuteursReseau() {
    Servi = Nouveau<TInterlocuteurServiEssai>(7, IPtr<ICommuniquantReseau>(p.Serveur.Communiquant),
                                              TCP, 1);
    p.Serveur.InterlocuteurRecu = Servi;
    CreerInterlocuteurClientUnique(3, IPtr<ICommuniquantReseau>(p.Client.Communiquant), TCP, Client,
                                   2);
  }
  // Client is held by its interface; the cast reaches the implementation class, whose
  // EnvoyerEtAttendre the tests call directly with raw bytes. Client must already have been
  // created.
  TInterlocuteurDistant& Distant() { return *dynamic_cast<TInterlocuteurDistant*>(Client.get()); }
  TPaireEssai p;
  IPtr<TInterlocuteurServiEssai> Servi;
  IPtr<IInterlocuteur> Client;
};

TEST_F(InterlocuteursReseau, EstConnecteSelonLeCanal) {
  struct TCas {
    bool AvecCommuniquant;
    TypeDefinitionProtocole Canal;
    bool Udp, Tcp, Connecte;
  };
  // Each channel looks at its own flag only: a TCP interlocutor with Udp on and Tcp off is not
  // connected. Without a communicator, or with a channel that is neither TCP nor UDP, the answer
  // is no even with both flags on.
  const TCas LCas[] = {
      {false, TCP, true, true, false},
      {true, TCP, false, true, true},
      {true, TCP, true, false, false},
      {true, UDP, true, false, true},
      {true, UDP, false, true, false},
      {true, static_cast<TypeDefinitionProtocole>(7), true, true, false},
  };
  for (const TCas& c : LCas) {
    p.Client.Communiquant->Udp = c.Udp;
    p.Client.Communiquant->Tcp = c.Tcp;
    auto i = Nouveau<TInterlocuteurClientUnique>(
        1, c.AvecCommuniquant ? IPtr<ICommuniquantReseau>(p.Client.Communiquant) : nullptr, c.Canal,
        2);
    EXPECT_EQ(i->EstConnecte(), c.Connecte) << int(c.Canal) << c.Udp << c.Tcp;
  }
}

TEST_F(InterlocuteursReseau, ConnecteEnUdpSansPouvoirEnvoyer) {
  p.Client.Communiquant->Udp = true;
  p.Client.Communiquant->Tcp = false;
  IPtr<IInterlocuteur> u;
  CreerInterlocuteurClientUnique(3, IPtr<ICommuniquantReseau>(p.Client.Communiquant), UDP, u, 2);
  EXPECT_TRUE(Supports<IInterlocuteurReseau>(u)->EstConnecte());
  auto o = Nouveau<TCommandeEssaiOrdre>(u);
  IPtr<IResultat> r;
  // Through an order the failed send does not raise: it comes back in r as an error result. The
  // direct call further down raises EResultat with the same text.
  o->Traiter(TComportementAsynchrone::Instance(), 0, r);
  ASSERT_TRUE(r && r->EstErreur());
  EXPECT_EQ(r->GetMessage(), u"Tentative d'envoi sur connexion close");
  TOctets LReponse;
  try {
    dynamic_cast<TInterlocuteurDistant*>(u.get())->EnvoyerEtAttendre({1, 2}, 0, LReponse, false);
    FAIL() << "rien n'a été levé";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Tentative d'envoi sur connexion close");
  }
  // The refusal comes before anything leaves: no frame was sent and the server served nothing.
  EXPECT_EQ(p.Client.TramesEnvoyees, 0);
  EXPECT_EQ(Servi->Requetes, 0);
}

TEST_F(InterlocuteursReseau, InvocationSynchroneEtAsynchrone) {
  // Starts with a byte that is no part of the expected answer, so a call that left the buffer
  // untouched would be noticed.
  TOctets LReponse{9};
  Distant().EnvoyerEtAttendre({1, 2, 3}, 0, LReponse, false);
  EXPECT_EQ(LReponse, (TOctets{3, 2, 1}));
  // Asynchronous: served on the other side, but the answer is empty.
  Distant().EnvoyerEtAttendre({4, 5}, 0, LReponse, true);
  // The {3, 2, 1} of the first call is gone, so the asynchronous call empties the buffer instead
  // of leaving the old answer in it.
  EXPECT_TRUE(LReponse.empty());
  EXPECT_EQ(Servi->Requetes, 2);
}

TEST_F(InterlocuteursReseau, ErreurDistanteLevee) {
  TOctets LReponse;
  try {
    // The exception is caught by its own class, so the class crosses to the caller along with the
    // message.
    Distant().EnvoyerEtAttendre({'!'}, 0, LReponse, false);
    FAIL() << "rien n'a été levé";
  } catch (const EExceptionAbandonUtilisateur& e) {
    EXPECT_EQ(e.Message(), u"abandon distant");
  }
  // Through the whole remote call: the server's own routing refuses a list
  // that it does not have, and the caller gets its message.
  p.Serveur.InterlocuteurRecu = Nouveau<TInterlocuteurClientUnique>(
      7, IPtr<ICommuniquantReseau>(p.Serveur.Communiquant), TCP, 1);
  TOctets LParametres;
  try {
    Client->InvoquerADistance(TGUID::Depuis("{0C6E1D2A-5B7F-4E3A-9D10-7A2B3C4D5E6F}"), TGUID{},
                              LReponse, false, 0, {}, std::move(LParametres), 0);
    FAIL() << "rien n'a été levé";
  } catch (const Exception& e) {
    // Looks only for the first group of the identifier asked for, so the rest of the message may
    // change without breaking the test.
    EXPECT_NE(e.Message().find(u"0C6E1D2A"), UString::npos) << VersUtf8(e.Message());
  }
}

}  // namespace
}  // namespace tessaron
