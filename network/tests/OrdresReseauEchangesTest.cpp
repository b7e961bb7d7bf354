/*
 * Checks the bytes of object orders, the road they take between two joined peers, and how the
 * receiver treats what it cannot accept. Most tests use a client and a server built per test: a
 * frame from one is decoded by the other inside the send call, so expectations can follow the call
 * directly. Others hand-build payloads and give them to the server, which lets the header's name
 * disagree with the body. The remaining tests call the readers and writers without a pair.
 * Constructions and executions are counted in static members, which both sides share because they
 * live in one process.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <utility>
#include <vector>

#include "database/LectureEcritureCommandesModifications.h"
#include "database/NetBase.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/CommandesEssai.h"
#include "essais/NetBaseEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/MetaInfo.h"
#include "invocation/FormateurInvocation.h"
#include "network/TraitementOrdreReseau.h"
#include "network/tests/OrdresEssai.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {
namespace essai_ordres {
// Registration lets the receiving side find the class from the name in the payload.
// TOrdreDeclareTardEssai below has none, and its name first designates nothing.
TS_DECLARER_CLASSE_SERIALISABLE(TRequeteEssaiOrdre);
TS_DECLARER_CLASSE_SERIALISABLE(TCommandeEssaiOrdre);
}  // namespace essai_ordres

namespace {

using namespace essai_ordres;
using TOctets = std::vector<uint8_t>;

// Appends the low byte first, whatever the machine's own order: 0x0102 gives 02 01 00 00.
void OrdEssAjouter32(TOctets& AOctets, uint32_t AValeur) {
  for (int k = 0; k < 4; ++k) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * k)));
}

// The length counts bytes and leaves out the final zero, which is not written either: "ab" gives
// 02 00 00 00 61 62.
void OrdEssAjouterTexte(TOctets& AOctets, const char* ATexte) {
  OrdEssAjouter32(AOctets, static_cast<uint32_t>(std::strlen(ATexte)));
  AOctets.insert(AOctets.end(), ATexte, ATexte + std::strlen(ATexte));
}

// The 0x70003 payload of an order whose bytes are given, as the client sends it.
TOctets OrdEssPayload(const UString& ANom, const TOctets& AOrdre, uint8_t AVersion = 1) {
  // The values 9, 129 and 42 differ from each other, so that OctetsDesDeuxCharges can tell the
  // fields apart at bytes 2, 265 and 269. The name goes in as given, with no check that AOrdre
  // holds an order of that class; the refusal tests depend on this.
  TypeEnteteEnvoiOrdre e;
  e.Version = AVersion;
  e.InfosEchange = {9, GE_Unique};
  e.NomOrdre = ANom;
  e.AutorisationsSpeciales = 129;
  e.IdentifiantInterlocuteur = 42;
  return EcrireEnvoiOrdre(e, AOrdre.data(), static_cast<uint32_t>(AOrdre.size()));
}

// The exchange information here belongs to the frame and is distinct from the one inside the
// payload, which OrdEssPayload sets to 9.
TOctets OrdEssTrame(uint32_t ACode, const TOctets& AParametres) {
  return TCommunicationIp::ConstruireTrame(ACode, 1, {0, GE_Unique}, AParametres);
}

// Google Test builds a new fixture for each test, so the pair's lists of answers and malformed
// orders start empty, and the changes a test makes to Autoriser or Table end with it.
class OrdresReseau : public ::testing::Test {
 protected:
  // The counters are static and outlive a test. Without this reset, an absolute expectation such
  // as one execution would depend on which tests ran before.
  void SetUp() override {
    TRequeteEssaiOrdre::Constructions = TRequeteEssaiOrdre::Executions = 0;
    TCommandeEssaiOrdre::Constructions = TCommandeEssaiOrdre::Executions = 0;
  }
  // A request of the client's, sent and waited for.
  void Envoyer(TOrdreReseau& AOrdre, IPtr<IResultat>& AResultat) {
    // Returns once the answer has been read into AOrdre. An exception carried by the answer is
    // stored while the frame is being decoded and rethrown from here, so callers catch it around
    // this call.
    p.Client.Communiquant->EnvoyerSynchrone(TCP, {2, GE_Unique}, 0, &AOrdre, AResultat);
  }
  TPaireEssai p;
};

// Fixes the exact layout of both payloads, request and answer. A change that moves a field breaks
// the exchange with a peer that keeps the old layout, even if both sides here still understand
// each other.
TEST_F(OrdresReseau, OctetsDesDeuxCharges) {
  auto o = Nouveau<TRequeteEssaiOrdre>(IPtr<IInterlocuteur>());
  o->Valeur = 0x0102;
  o->Texte = u"ab";
  TOctets LAttendu{1};  // waiting flag, then the envelope: name, fields
  // The envelope holds the class name in upper case, one byte per character, while the header
  // checked below keeps the name's own case in UTF-16.
  OrdEssAjouterTexte(LAttendu, "TREQUETEESSAIORDRE");
  OrdEssAjouter32(LAttendu, 0x0102);
  OrdEssAjouterTexte(LAttendu, "ab");
  const TOctets LOrdre = SerialiserOrdreRequete(*o, true, nullptr);
  EXPECT_EQ(LOrdre, LAttendu);

  const TOctets e = OrdEssPayload(o->GetNomOrdre(), LOrdre);
  // The header has a fixed size: 2 bytes up to the exchange information, 4 + 1 for that, 2 for the
  // name's length, 256 for 128 UTF-16 units, then three fields of 4 bytes: 2 + 5 + 2 + 256 + 12 =
  // 277.
  ASSERT_EQ(e.size(), 277u + LOrdre.size());
  EXPECT_EQ(e[0], 1);
  EXPECT_EQ(e[1], 0);
  EXPECT_EQ(e[2], 9);  // exchange information
  EXPECT_EQ(e[6], GE_Unique);
  EXPECT_EQ(e[7], 18);  // the name: its length, then UTF-16 units
  EXPECT_EQ(e[9], 'T');
  EXPECT_EQ(e[10], 0);
  // The 18 units of the name start at byte 9, so the last one is at 9 + 34 = 43. Byte 45 is the
  // first one past the name, and must be zero.
  EXPECT_EQ(e[9 + 2 * 17], 'e');
  EXPECT_EQ(e[9 + 2 * 18], 0);
  EXPECT_EQ(e[265], 129);
  EXPECT_EQ(e[269], 42);
  // One byte is enough to compare: the order has 1 + (4 + 18) + 4 + (4 + 2) = 33 bytes.
  EXPECT_EQ(e[273], LOrdre.size());
  EXPECT_EQ(TOctets(e.begin() + 277, e.end()), LOrdre);

  // The answer: the result (nil), then Somme.
  o->Somme = 7;
  TOctets LReponseAttendue;
  OrdEssAjouterTexte(LReponseAttendue, "TREQUETEESSAIORDRE");
  OrdEssAjouterTexte(LReponseAttendue, "NIL");
  OrdEssAjouter32(LReponseAttendue, 7);
  // The order was not executed, so its result is null and is written as the text NIL. Valeur and
  // Texte are absent: an answer carries back the result and Somme.
  const TOctets LReponse = SerialiserObjetReponse(*o, nullptr);
  EXPECT_EQ(LReponse, LReponseAttendue);
  const TOctets r = EcrireReponseOrdre(TypeChaineCourte128(o->GetNomOrdre()), LReponse.data(),
                                       static_cast<uint32_t>(LReponse.size()));
  // The answer's header is shorter: 2 bytes of name length, 256 of name and 4 of size make 262, so
  // the size is at 258.
  ASSERT_EQ(r.size(), 262u + LReponse.size());
  EXPECT_EQ(r[0], 18);
  EXPECT_EQ(r[258], LReponse.size());
  EXPECT_EQ(TOctets(r.begin() + 262, r.end()), LReponse);
}

// The name's field has room for 128 units. A longer name is cut when written, and the length
// written is that of the cut name: 130 becomes 128, not a count that the reader would refuse.
TEST_F(OrdresReseau, NomDePlusDe128CaracteresCoupe) {
  const UString LLong(130, u'N');
  const TOctets e = OrdEssPayload(LLong, {0});
  EXPECT_EQ(e[7] | (e[8] << 8), 128);
  TypeEnteteEnvoiOrdre LLue;
  ASSERT_TRUE(LireEnteteEnvoiOrdre(e.data(), static_cast<uint32_t>(e.size()), LLue));
  EXPECT_EQ(LLue.NomOrdre.Texte(), UString(128, u'N'));
}

TEST_F(OrdresReseau, RequeteExecuteeEtRepondue) {
  struct TCas {
    const char16_t* Texte;
    bool Erreur;
  };
  for (const TCas& c : {TCas{u"", false}, TCas{u"erreur", true}}) {
    SCOPED_TRACE(UString(c.Texte).size());
    auto o = Nouveau<TRequeteEssaiOrdre>(IPtr<IInterlocuteur>());
    o->Valeur = 21;
    o->Texte = c.Texte;
    IPtr<IResultat> r;
    Envoyer(*o, r);
    // The sum comes back in the error case too: DoExecuter computes it before setting the error,
    // and an error result is part of a normal answer. It does not raise at the sender as an
    // exception does.
    EXPECT_EQ(o->Somme, 42);
    ASSERT_EQ(r != nullptr, c.Erreur);
    if (c.Erreur) {
      EXPECT_TRUE(r->EstErreur());
      EXPECT_EQ(r->GetMessage(), u"valeur refusée");
    }
  }
  // One execution per request, both on the server's copy. The client's object is serialised and
  // later filled from the answer.
  EXPECT_EQ(TRequeteEssaiOrdre::Executions, 2);
  EXPECT_TRUE(p.Serveur.Malformes.empty());
}

// An exception raised in DoExecuter comes back as an order of another class, whose reading raises
// it again at the sender with its own class and message.
TEST_F(OrdresReseau, ExceptionLeveeChezLEmetteur) {
  auto o = Nouveau<TRequeteEssaiOrdre>(IPtr<IInterlocuteur>());
  o->Texte = u"exception";
  IPtr<IResultat> r;
  try {
    Envoyer(*o, r);
    FAIL() << "rien n'a été levé";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"fichier illisible");
  }
  ASSERT_EQ(p.Client.Reponses.size(), 1u);
  // The answer bears the name of the order that carries the exception, not that of the request,
  // and this is how LireReponseOrdre can tell the two outcomes apart.
  EXPECT_EQ(p.Client.Reponses[0].Texte(), u"TOrdreDeclencherException");
  // The counter moves when EExceptionArretServeurNecessaire leaves ExecuterOrdreRecu. An ordinary
  // failure goes to the sender and does not ask for a stop.
  EXPECT_EQ(p.Serveur.ArretsDemandes, 0);

  // A failure that requires the server's stop is answered too, then reaches
  // the server's owner.
  o->Texte = u"arret";
  try {
    Envoyer(*o, r);
    FAIL() << "rien n'a été levé";
  } catch (const EExceptionArretServeurNecessaire& e) {
    EXPECT_EQ(e.Message(), u"base perdue");
  }
  EXPECT_EQ(p.Serveur.ArretsDemandes, 1);
}

TEST_F(OrdresReseau, CommandeSansReponse) {
  IPtr<IInterlocuteur> LInterlocuteur;
  // The interlocutor is local to the test and so is released before the pair, to which the
  // communicant it holds points back without a count.
  CreerInterlocuteurClientUnique(1, IPtr<ICommuniquantReseau>(p.Client.Communiquant), TCP,
                                 LInterlocuteur, 2);
  auto c = Nouveau<TCommandeEssaiOrdre>(LInterlocuteur);
  EXPECT_FALSE(c->AttendReponse());
  IPtr<IResultat> r;
  c->Traiter(TComportementAsynchrone::Instance(), 0, r);
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(TCommandeEssaiOrdre::Executions, 1);
  EXPECT_TRUE(p.Client.Reponses.empty());
  // Counting the frames the server sent is stricter than counting the answers the client decoded:
  // a frame of any kind going back would show here.
  EXPECT_EQ(p.Serveur.TramesEnvoyees, 0);
}

// An unknown block version is skipped without being reported as malformed. Both frames arrive in
// one receive event, so the second one runs only if the first was passed over by its exact length.
TEST_F(OrdresReseau, VersionDeBlocInconnueIgnoreeEtOrdresSuivantsExecutes) {
  auto c = Nouveau<TCommandeEssaiOrdre>(IPtr<IInterlocuteur>());
  const TOctets LOrdre = SerialiserOrdreRequete(*c, false, nullptr);
  TOctets LTrames = OrdEssTrame(CM_ENVOYER_OrdreReseau, OrdEssPayload(c->GetNomOrdre(), LOrdre, 2));
  const TOctets LBonne =
      OrdEssTrame(CM_ENVOYER_OrdreReseau, OrdEssPayload(c->GetNomOrdre(), LOrdre));
  LTrames.insert(LTrames.end(), LBonne.begin(), LBonne.end());
  p.Serveur.Recevoir(LTrames, 1);
  EXPECT_EQ(TCommandeEssaiOrdre::Executions, 1);
  EXPECT_TRUE(p.Serveur.Malformes.empty());
}

TEST_F(OrdresReseau, OrdresNonAutorises) {
  // Refuses by name. The decision precedes reading the order, which is why the construction counts
  // below stay at the client's own.
  p.Serveur.Autoriser = [](const UString&) { return false; };
  // A request: answered with the forced exception, never built on the
  // server (the one construction is the client's own).
  auto o = Nouveau<TRequeteEssaiOrdre>(IPtr<IInterlocuteur>());
  IPtr<IResultat> r;
  try {
    Envoyer(*o, r);
    FAIL() << "rien n'a été levé";
  } catch (const EExceptionSerialisable& e) {
    // The leading space belongs to the message, which is compared whole.
    EXPECT_EQ(e.Message(), u" Réponse forcée sur requete non autorisée");
  }
  EXPECT_EQ(TRequeteEssaiOrdre::Constructions, 1);
  EXPECT_EQ(TRequeteEssaiOrdre::Executions, 0);

  // A command: dropped silently, never built.
  auto c = Nouveau<TCommandeEssaiOrdre>(IPtr<IInterlocuteur>());
  p.Client.Communiquant->EnvoyerAsynchrone(TCP, {2, GE_Unique}, 0, c.get(), r);
  EXPECT_EQ(TCommandeEssaiOrdre::Constructions, 1);
  EXPECT_EQ(TCommandeEssaiOrdre::Executions, 0);
  // The one answer is still that of the request above; the command added none.
  EXPECT_EQ(p.Client.Reponses.size(), 1u);

  // No byte at all counts as a waiting sender.
  p.Serveur.Recevoir(OrdEssTrame(CM_ENVOYER_OrdreReseau, OrdEssPayload(u"TCommandeEssaiOrdre", {})),
                     1);
  // Attendu is null at this point, so the client notes the name of the answer without reading its
  // contents.
  EXPECT_EQ(p.Client.Reponses.size(), 2u);
  EXPECT_TRUE(p.Serveur.Malformes.empty());
}

// The name in the header is what authorisation is decided on, so the body must be of the same
// class. Otherwise an order could be authorised under one name and run as another.
TEST_F(OrdresReseau, CorpsDUneAutreClasseRefuseSansEtreConstruit) {
  auto c = Nouveau<TCommandeEssaiOrdre>(IPtr<IInterlocuteur>());
  auto e = Nouveau<TErreur>(u"x");
  struct TCas {
    const char16_t* Entete;
    TOctets Corps;
  };
  // Starts with the waiting flag, like a real order, so that the refusal comes from the class of
  // the object that follows and not from a missing flag.
  TOctets LPasUnOrdre{1};
  {
    TMemoryStream f;
    {
      // The inner block ends the formatter, which works on f, before the stream's bytes are
      // copied.
      TFormateurInvocation w(f, nullptr);
      w->EcrireObjet(static_cast<IResultat*>(e.get()), TFSTout::Instance());
    }
    LPasUnOrdre.insert(LPasUnOrdre.end(), f.Octets().begin(), f.Octets().end());
  }
  const TCas LCas[] = {
      // Authorised as a request, built as a command.
      {u"TRequeteEssaiOrdre", SerialiserOrdreRequete(*c, true, nullptr)},
      // Its own name, but no order.
      {u"TErreur", LPasUnOrdre},
      // Nothing to read, not even the flag: the sender is taken as waiting.
      {u"TCommandeEssaiOrdre", {}},
      // A class that nobody registered.
      {u"TInconnue",
       [] {
         TOctets b{1};
         OrdEssAjouterTexte(b, "TINCONNUE");
         return b;
       }()},
  };
  // Taken after c was built, so the comparison after the loop isolates what the server would
  // construct.
  const int LAvant = TCommandeEssaiOrdre::Constructions;
  for (const TCas& k : LCas) {
    SCOPED_TRACE(UString(k.Entete).size());
    const size_t n = p.Client.Reponses.size();
    p.Serveur.Recevoir(OrdEssTrame(CM_ENVOYER_OrdreReseau, OrdEssPayload(k.Entete, k.Corps)), 1);
    // The waiting sender is told, with an exception.
    ASSERT_EQ(p.Client.Reponses.size(), n + 1);
    // The four bodies fail for different reasons, yet the sender gets the same kind of answer, and
    // would otherwise wait for one that does not come.
    EXPECT_EQ(p.Client.Reponses.back().Texte(), u"TOrdreDeclencherException");
  }
  EXPECT_EQ(TCommandeEssaiOrdre::Constructions, LAvant);
  EXPECT_EQ(TCommandeEssaiOrdre::Executions, 0);
  // The name is compared without regard to case.
  p.Serveur.Recevoir(OrdEssTrame(CM_ENVOYER_OrdreReseau,
                                 OrdEssPayload(u"tcommandeessaiordre",
                                               SerialiserOrdreRequete(*c, false, nullptr))),
                     1);
  EXPECT_EQ(TCommandeEssaiOrdre::Executions, 1);
}

// A class that no registration declares: its meta-information is made at
// its first use.
class TOrdreDeclareTardEssai : public TCommandeEssaiOrdre {
 public:
  TS_CLASSE(TOrdreDeclareTardEssai, TCommandeEssaiOrdre)
  using TCommandeEssaiOrdre::TCommandeEssaiOrdre;
};

// The class an order's name designates, whatever the name's case, and again
// once kept; a name that designates nothing yet is asked again, so that a
// class declared later is found.
TEST(ClasseOrdreParNom, NomsTrouvesGardesEtNomsInconnusRedemandes) {
  const TClasse* LRequete = &TRequeteEssaiOrdre::ClasseStatique();
  // The third name repeats the first, so it goes through the lookup once the class has been kept,
  // and the second shows that case does not matter.
  for (const char16_t* n : {u"TRequeteEssaiOrdre", u"trequeteessaiordre", u"TRequeteEssaiOrdre"})
    EXPECT_EQ(ClasseOrdreParNom(n), LRequete) << VersUtf8(n);
  // This lookup must precede GetMetaInfoClasse, which makes the name known. If the miss were
  // remembered, the lookup that follows the declaration would return null too.
  EXPECT_EQ(ClasseOrdreParNom(u"TOrdreDeclareTardEssai"), nullptr);
  TSingletonMetaInfo::GetMetaInfoClasse(&TOrdreDeclareTardEssai::ClasseStatique());
  EXPECT_EQ(ClasseOrdreParNom(u"TOrdreDeclareTardEssai"),
            &TOrdreDeclareTardEssai::ClasseStatique());
  EXPECT_EQ(ClasseOrdreParNom(u"TInconnue"), nullptr);
}

// The server's table decides by the header's class before the order is
// built: a declared order whose right the sender holds runs, any other is
// answered with the table's refusal (to a waiting sender only) and is never
// built; the peer's next orders run.
TEST_F(OrdresReseau, TableDesOrdresDecideAvantLaConstruction) {
  TTableOrdres LTable;
  LTable.DeclarerOrdre(u"TRequeteEssaiOrdre", u"Base.Modifier");
  LTable.DeclarerOrdre(u"TCommandeEssaiOrdre");
  // The server borrows the table by address, so LTable has to live through every Recevoir of this
  // test.
  p.Serveur.Table = &LTable;
  // Demandes lists the rights the table is expected to ask the sender's channel for, in order. It
  // is empty when the decision needs no right, either because the order is declared without one or
  // because it is not declared.
  struct TCas {
    const char16_t* Entete;
    bool Accorde;           // whether the sender holds the rights it is asked
    const char16_t* Refus;  // empty: runs
    std::vector<UString> Demandes;
  };
  const std::vector<UString> LModifier{u"Base.Modifier"};
  const TCas LCas[] = {
      {u"TRequeteEssaiOrdre", true, u"", LModifier},
      // The header's case does not change the class.
      {u"trequeteessaiordre", true, u"", LModifier},
      {u"TRequeteEssaiOrdre", false,
       u"Ordre TRequeteEssaiOrdre refusé : droit Base.Modifier non accordé", LModifier},
      // Declared without a right: whoever sends it.
      {u"TCommandeEssaiOrdre", false, u"", {}},
      // Registered, not declared.
      {u"TOrdreInvocationService", true, u"Ordre inconnu : TOrdreInvocationService", {}},
      // Not even registered.
      {u"TInconnue", true, u"Ordre inconnu : TInconnue", {}},
  };
  auto r = Nouveau<TRequeteEssaiOrdre>(IPtr<IInterlocuteur>());
  auto c = Nouveau<TCommandeEssaiOrdre>(IPtr<IInterlocuteur>());
  auto Comptes = [] {
    // Adds the counts of both classes, so one comparison serves for every case, whichever class
    // its body has.
    return std::pair{TRequeteEssaiOrdre::Constructions + TCommandeEssaiOrdre::Constructions,
                     TRequeteEssaiOrdre::Executions + TCommandeEssaiOrdre::Executions};
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(VersUtf8(k.Entete) + (k.Accorde ? " accordé" : " refusé"));
    // A new channel per case starts with no recorded right. The server holds it by a plain
    // pointer, which the next turn replaces before anything else is received.
    auto LDroits = Nouveau<essai::TCanalDroitsEssai>(k.Accorde);
    p.Serveur.Autorisation = LDroits.get();
    // For TOrdreInvocationService and TInconnue the body is that of TRequeteEssaiOrdre. The
    // mismatch does not matter there, as the header's name is refused before the body is read. The
    // cast gives the two branches a common type, which they lack since neither class derives from
    // the other.
    TOrdreReseau& LOrdre =
        UString(k.Entete) == u"TCommandeEssaiOrdre" ? static_cast<TOrdreReseau&>(*c) : *r;
    const auto [LConstructions, LExecutions] = Comptes();
    // Does by hand what EnvoyerSynchrone does before sending. The frame goes straight to the
    // server because a normal send would not let the header's name be chosen.
    p.Client.Attendu = &LOrdre;
    p.Client.Repondu = false;
    p.Client.ExceptionReponse = nullptr;
    p.Serveur.Recevoir(
        OrdEssTrame(CM_ENVOYER_OrdreReseau,
                    OrdEssPayload(k.Entete, SerialiserOrdreRequete(LOrdre, true, nullptr))),
        1);
    p.Client.Attendu = nullptr;
    EXPECT_EQ(LDroits->Droits, k.Demandes);
    // The flag was written as true, so an answer is due whether the order ran or was refused.
    ASSERT_TRUE(p.Client.Repondu);
    if (UString(k.Refus).empty()) {
      EXPECT_FALSE(p.Client.ExceptionReponse);
      EXPECT_EQ(Comptes().second, LExecutions + 1);
      continue;
    }
    // Neither built nor executed: the counts were taken after r and c existed, so one construction
    // by the server would show.
    EXPECT_EQ(Comptes(), std::pair(LConstructions, LExecutions));
    ASSERT_TRUE(p.Client.ExceptionReponse);
    try {
      std::rethrow_exception(p.Client.ExceptionReponse);
    } catch (const EExceptionSerialisable& e) {
      EXPECT_EQ(e.Message(), k.Refus);
    }
  }
  // A refused command whose sender waits for nothing is not answered; the
  // peer's next order runs.
  auto LRefus = Nouveau<essai::TCanalDroitsEssai>(false);
  p.Serveur.Autorisation = LRefus.get();
  // The command now needs a right, which LRefus does not grant. In the loop above it ran with a
  // refusing channel because it was declared without one.
  LTable.DeclarerOrdre(u"TCommandeEssaiOrdre", u"Base.Modifier");
  const size_t LReponses = p.Client.Reponses.size();
  p.Serveur.Recevoir(OrdEssTrame(CM_ENVOYER_OrdreReseau,
                                 OrdEssPayload(u"TCommandeEssaiOrdre",
                                               SerialiserOrdreRequete(*c, false, nullptr))),
                     1);
  EXPECT_EQ(p.Client.Reponses.size(), LReponses);
  auto LAccord = Nouveau<essai::TCanalDroitsEssai>(true);
  p.Serveur.Autorisation = LAccord.get();
  // Sent by the ordinary path this time, and the answer is 2 * 4 = 8, so the refusals left the
  // connection usable.
  r->Valeur = 4;
  IPtr<IResultat> LResultat;
  Envoyer(*r, LResultat);
  EXPECT_EQ(r->Somme, 8);
  EXPECT_TRUE(p.Serveur.Malformes.empty());
}

TEST_F(OrdresReseau, ComptesAuDelaDesParametresRejetes) {
  auto c = Nouveau<TCommandeEssaiOrdre>(IPtr<IInterlocuteur>());
  const TOctets LOrdre = SerialiserOrdreRequete(*c, false, nullptr);
  TOctets LEnvoi = OrdEssPayload(c->GetNomOrdre(), LOrdre);
  // The order has 1 + 4 + 19 = 24 bytes, and the size field now announces 25, one more than the
  // parameters hold.
  LEnvoi[273] = static_cast<uint8_t>(LOrdre.size() + 1);  // m one beyond
  TOctets LNomLong = OrdEssPayload(c->GetNomOrdre(), LOrdre);
  // One more than the 128 units the name field can hold. A reader that trusted this count would
  // run into the fields after the name.
  LNomLong[7] = 129;
  TOctets LReponse =
      EcrireReponseOrdre(TypeChaineCourte128(u"TCommandeEssaiOrdre"), LOrdre.data(), 4);
  LReponse[258] = 5;  // k one beyond

  TOctets LTrames;
  for (const TOctets& t :
       {OrdEssTrame(CM_ENVOYER_OrdreReseau, LEnvoi), OrdEssTrame(CM_ENVOYER_OrdreReseau, LNomLong),
        OrdEssTrame(CM_REPONDRE_OrdreReseau, LReponse),
        OrdEssTrame(CM_ENVOYER_OrdreReseau, OrdEssPayload(c->GetNomOrdre(), LOrdre))})
    LTrames.insert(LTrames.end(), t.begin(), t.end());
  // The four frames arrive as one event. The reasons are recorded in frame order, and the last
  // order is reached only if each bad frame is skipped as a whole.
  p.Serveur.Recevoir(LTrames, 1);
  ASSERT_EQ(p.Serveur.Malformes.size(), 3u);
  EXPECT_NE(p.Serveur.Malformes[0].find(u"0x70003"), UString::npos);
  EXPECT_NE(p.Serveur.Malformes[1].find(u"129"), UString::npos);
  EXPECT_NE(p.Serveur.Malformes[2].find(u"0x70004"), UString::npos);
  // The malformed answer was stopped before ReceptionReponseOrdre, which would have recorded its
  // name.
  EXPECT_TRUE(p.Serveur.Reponses.empty());
  // Only the sound order ran.
  EXPECT_EQ(TCommandeEssaiOrdre::Executions, 1);
}

// A sender accepts an answer of its own request's class, or the order that carries an exception.
// The answer's header name and the class inside the body are checked separately, so a correct name
// does not let another class through.
TEST_F(OrdresReseau, ReponseDUneClasseInattendueRefusee) {
  auto o = Nouveau<TRequeteEssaiOrdre>(IPtr<IInterlocuteur>());
  auto c = Nouveau<TCommandeEssaiOrdre>(IPtr<IInterlocuteur>());
  const TOctets LCommande = SerialiserObjetReponse(*c, nullptr);
  const int LAvant = TCommandeEssaiOrdre::Constructions;
  EXPECT_THROW(LireReponseOrdre(*o, TypeChaineCourte128(c->GetNomOrdre()), LCommande.data(),
                                static_cast<uint32_t>(LCommande.size()), nullptr),
               EExceptionSerialisable);
  EXPECT_EQ(TCommandeEssaiOrdre::Constructions, LAvant);
  // Under the request's own name, the body must be the request's too.
  EXPECT_THROW(LireReponseOrdre(*o, TypeChaineCourte128(o->GetNomOrdre()), LCommande.data(),
                                static_cast<uint32_t>(LCommande.size()), nullptr),
               EExceptionSerialisable);
}

// A request on a base of this side, read-only or not.
class TRequeteSurBaseEssai : public TRequeteEssaiOrdre {
 public:
  // Base and LectureSeule are not serialised: the inherited methods write Valeur and Texte. The
  // copy the server builds thus has no base.
  TS_CLASSE(TRequeteSurBaseEssai, TRequeteEssaiOrdre)
  using TRequeteEssaiOrdre::TRequeteEssaiOrdre;
  TNetBase* GetNetBase() override { return Base.get(); }
  // True for the request's own base when it is marked read-only. The request can then be run where
  // it is, without a frame.
  bool EstBaseEnLectureSeule(TNetBase* ABase) override {
    return ABase == Base.get() && LectureSeule;
  }
  IPtr<TNetBase> Base;
  bool LectureSeule = false;
};

TEST_F(OrdresReseau, RequeteSurBaseEnLectureSeuleExecuteeSurPlace) {
  IPtr<IInterlocuteur> LInterlocuteur;
  CreerInterlocuteurClientUnique(1, IPtr<ICommuniquantReseau>(p.Client.Communiquant), TCP,
                                 LInterlocuteur, 2);
  struct TCas {
    bool AvecBase, LectureSeule, Locale;
  };
  // A base alone is not enough to stay local: it must also be read-only. The three cases go from
  // no base, to a writable one, to a read-only one.
  for (const TCas& c :
       {TCas{false, false, false}, TCas{true, false, false}, TCas{true, true, true}}) {
    auto o = Nouveau<TRequeteSurBaseEssai>(LInterlocuteur);
    if (c.AvecBase) o->Base = Nouveau<TNetBase>(0u, nullptr, 0u, nullptr, nullptr);
    o->LectureSeule = c.LectureSeule;
    o->Valeur = 5;
    const int LTrames = p.Client.TramesEnvoyees;
    IPtr<IResultat> r;
    o->Traiter(TComportementSynchrone::Instance(), 0, r);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(o->Somme, 10);
    // The answer is the same in both ways, 2 * 5 = 10, so the number of frames sent is what tells
    // them apart.
    EXPECT_EQ(p.Client.TramesEnvoyees, c.Locale ? LTrames : LTrames + 1)
        << c.AvecBase << c.LectureSeule;
  }
  // Two executions on the server and one in place. The derived class has no counters of its own
  // and adds to those of TRequeteEssaiOrdre.
  EXPECT_EQ(TRequeteEssaiOrdre::Executions, 3);
}

// Orders read and answers written in turn on one thread, which keeps its
// formatter and stream from one to the next: each answer has its own bytes
// only, whatever was read or written before it, and a call's context is
// neither kept after the call nor seen by the next.
TEST(OrdresDuFil, ChaqueLectureEtReponseNAQueSesOctetsEtSonContexte) {
  auto LLongue = Nouveau<TRequeteEssaiOrdre>(IPtr<IInterlocuteur>());
  // Long enough that, if the thread's stream kept its old length, the remains would show after a
  // short answer.
  LLongue->Texte = UString(3000, u'x');
  const TOctets LRequeteLongue = SerialiserOrdreRequete(*LLongue, true, nullptr);
  auto LCourte = Nouveau<TRequeteEssaiOrdre>(IPtr<IInterlocuteur>());
  LCourte->Somme = 3;
  TOctets LReponseCourte;
  OrdEssAjouterTexte(LReponseCourte, "TREQUETEESSAIORDRE");
  OrdEssAjouterTexte(LReponseCourte, "NIL");
  OrdEssAjouter32(LReponseCourte, 3);

  auto LContexte = Nouveau<TContexteSerialisation>();
  // The call receives a temporary pointer, gone when the statement ends. If the formatter kept by
  // the thread still held the context, the count read afterwards would be higher.
  const int32_t LReferences = LContexte->CompteurReferences();
  bool LAttente = false;
  IPtr<TOrdreReseau> o =
      LireOrdreRequete(LRequeteLongue.data(), LRequeteLongue.size(), LLongue->GetNomOrdre(),
                       IPtr<IContexteSerialisation>(LContexte), LAttente);
  ASSERT_TRUE(o);
  EXPECT_TRUE(LAttente);
  EXPECT_EQ(static_cast<TRequeteEssaiOrdre*>(o.get())->Texte, LLongue->Texte);
  EXPECT_EQ(LContexte->CompteurReferences(), LReferences);
  // After a longer read, and after a longer answer.
  EXPECT_EQ(SerialiserObjetReponse(*LCourte, nullptr), LReponseCourte);
  auto LErreur =
      Nouveau<TOrdreDeclencherException>(IPtr<IInterlocuteur>(), Exception(UString(3000, u'y')));
  const TOctets LReponseLongue = SerialiserObjetReponse(*LErreur, nullptr);
  EXPECT_GT(LReponseLongue.size(), LReponseCourte.size());
  // The expected answer has 22 + 7 + 4 = 33 bytes. The comparison is of the whole vector, so a
  // single byte left from the longer answer fails it.
  EXPECT_EQ(SerialiserObjetReponse(*LCourte, nullptr), LReponseCourte);
}

TEST(OrdreNotifications, SeulesLesCommandesDiffuseesSontEcrites) {
  auto n = Nouveau<TNotificationsReseau>(IPtr<IInterlocuteur>());
  // One command for the file, one for the file and the clients, one with no action. Only the
  // second has ACS_DiffusionClient.
  n->SetCommandes({{{1, 2, 3}, {ACS_EcritureDansFichier}},
                   {{4, 5}, {ACS_EcritureDansFichier, ACS_DiffusionClient}},
                   {{6}, {}}});
  TMemoryStream f;
  {
    TFormateurInvocation w(f, nullptr);
    n->SerialiserParametres(w);
  }
  // The count is that of the bytes that follow, here the 2 bytes of {4, 5}, and not a number of
  // commands.
  EXPECT_EQ(f.Octets(), (TOctets{2, 0, 0, 0, 4, 5}));
  // Writing empties the list, so the same object cannot write its commands twice.
  EXPECT_TRUE(n->Commandes().empty());

  // Read without a receiving base: refused.
  {
    // The formatter has no context, hence no base to apply commands to, and the read fails instead
    // of dropping them.
    TMemoryStream r(f.Octets());
    TFormateurInvocation l(r, nullptr);
    EXPECT_THROW(n->DeserialiserParametres(l), EReadError);
  }
}

// A client's base whose command reader applies article commands to the
// tables of the context given.
class TPersonnalisationNotifEssai : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationNotifEssai, TPersonnalisationNetBase)
  explicit TPersonnalisationNotifEssai(IPtr<IContexteSerialisation> AContexte)
      : TPersonnalisationNetBase(Nouveau<essai::TListeNetFormatterClassEssai>()),
        FContexte(std::move(AContexte)) {}
  // Hands out the context given at construction, whatever the base, so the commands read for that
  // base reach the tables the test can inspect.
  void CreerContexteSerialisation(TNetBase*, IPtr<IContexteSerialisation>& AContexte) override {
    AContexte = FContexte;
  }
  void CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase*,
                             IPtr<ISessionDeTravail>& ASession, IControleBase*) override {
    ASession = Nouveau<essai::TSessionNB>(AGestionnaire, nullptr);
  }

 private:
  IPtr<IContexteSerialisation> FContexte;
};

// One table of articles and its stored table under "ARTICLE" in a context.
struct TCoteNotifEssai {
  // Members are initialised in the order of their declaration: Table has to stay before NetXi,
  // which is built on it.
  TCoteNotifEssai()
      : Table(CreerNonCompte<essai::TXiArticlesEssai>()),
        NetXi(Nouveau<essai::TNetXiCommandeEssai>(Table)),
        Contexte(Nouveau<TContexteSerialisation>()) {
    Contexte->SetObjet(u"ARTICLE", NetXi.get());
  }
  // Released from the outside in: the context refers to NetXi, and NetXi to Table. Table is not
  // counted, so it is destroyed explicitly, and last.
  ~TCoteNotifEssai() {
    Contexte = nullptr;
    NetXi = nullptr;
    Table->Detruire();
  }
  essai::TXiArticlesEssai* Table;
  IPtr<essai::TNetXiCommandeEssai> NetXi;
  IPtr<IContexteSerialisation> Contexte;
};

TEST(OrdreNotifications, CommandesRejoueesDansLaBaseQuiLesRecoit) {
  TCoteNotifEssai LServeur, LClient;
  std::vector<TypeCommandeSerialisee> LCommandes(3);
  {
    // Written against the server's context and read later against the client's: both know the
    // table under the name ARTICLE.
    TLectureEcritureCommandesModifications LEcriture(Nouveau<essai::TListeNetFormatterClassEssai>(),
                                                     LServeur.Contexte);
    const essai::TypeArticleEssai LArticles[] = {{1, u"A", 10}, {2, u"B", 20}, {3, u"C", 30}};
    for (size_t k = 0; k < 3; ++k)
      LEcriture.SerialiserCommande(
          Nouveau<essai::TCommandeArticleEssai>(LServeur.NetXi.get(), uint8_t{0}, LArticles[k])
              .get(),
          LCommandes[k]);
  }
  // Article 2 keeps its serialised bytes but loses the action that sends it to clients, so the
  // client must end up with articles 1 and 3.
  LCommandes[1].Actions.Exclure(ACS_DiffusionClient);  // kept in the file only
  auto n = Nouveau<TNotificationsReseau>(IPtr<IInterlocuteur>());
  n->SetCommandes(LCommandes);
  TMemoryStream f;
  {
    TFormateurInvocation w(f, nullptr);
    n->SerialiserParametres(w);
  }

  auto LBase = Nouveau<TNetBase>(0u, nullptr, 0u,
                                 Nouveau<TPersonnalisationNotifEssai>(LClient.Contexte), nullptr);
  // Ties the reading to LBase, the receiving base whose absence made the read fail in the test
  // above.
  auto LContexte = Nouveau<TContexteSerialisationNetBase>(LBase.get());
  auto LRecue = Nouveau<TNotificationsReseau>(true);
  {
    TMemoryStream r(f.Octets());
    TFormateurInvocation l(r, IPtr<IContexteSerialisation>(LContexte));
    LRecue->DeserialiserParametres(l);
  }
  // The streams of the first and third commands, end to end, with nothing added between them.
  EXPECT_EQ(LRecue->OctetsRecus().size(), LCommandes[0].Flux.size() + LCommandes[2].Flux.size());
  IPtr<IResultat> LResultat;
  LRecue->Executer(LResultat);
  EXPECT_EQ(LResultat, nullptr);
  EXPECT_EQ(LClient.NetXi->Executees, 2);
  EXPECT_EQ(LClient.NetXi->Refusees, 0);
  EXPECT_NE(LClient.Table->GetNumeroParIdent(1), 0u);
  // Number 0 means that the identifier is not in the table: article 2 was not sent.
  EXPECT_EQ(LClient.Table->GetNumeroParIdent(2), 0u);
  EXPECT_NE(LClient.Table->GetNumeroParIdent(3), 0u);
}

TEST(OrdreInvocationService, TableauxCompteesVerifiesAvantAllocation) {
  struct TCas {
    int32_t Compte;
    size_t Octets;
    bool Lisible;
  };
  // A count of 3 with 2 bytes left is one short, -1 is negative, and INT32_MAX announces
  // 2147483647 bytes where 8 remain. The count has to be compared with what is left before memory
  // is taken for it.
  const TCas LCas[] = {
      {0, 0, true}, {3, 3, true}, {3, 2, false}, {-1, 4, false}, {INT32_MAX, 8, false}};
  for (const TCas& c : LCas) {
    TOctets b;
    OrdEssAjouter32(b, static_cast<uint32_t>(c.Compte));
    b.resize(b.size() + c.Octets, 0x5A);
    auto o = Nouveau<TOrdreInvocationService>(IPtr<IInterlocuteur>());
    // A known earlier value: a successful read replaces it, even by an empty array, and a refused
    // one must leave it as it was.
    o->Requete = {1};
    TMemoryStream f(b);
    TFormateurInvocation l(f, nullptr);
    if (c.Lisible) {
      o->DeserialiserParametres(l);
      EXPECT_EQ(o->Requete, TOctets(static_cast<size_t>(c.Compte), 0x5A));
    } else {
      EXPECT_THROW(o->DeserialiserParametres(l), EReadError) << c.Compte << " " << c.Octets;
      EXPECT_EQ(o->Requete, TOctets{1});
    }
  }
}

TEST(OrdreDeclencherException, ProprieteDeLException) {
  // A plain exception becomes an owned copy, freed with the order when it
  // never ran (the sanitizers see a leak otherwise).
  {
    // The exception passed is a temporary, destroyed at the end of this statement, so the order
    // needs a copy of its own for the message to be readable afterwards.
    auto o = Nouveau<TOrdreDeclencherException>(IPtr<IInterlocuteur>(), Exception(u"simple"));
    EXPECT_TRUE(o->PossedeException());
    EXPECT_EQ(o->ExceptionPortee()->Message(), u"simple");
  }
  // A serialisable exception is carried, not owned.
  const EExceptionLectureStream LSerialisable(Nouveau<TErreur>(u"flux"));
  // The order keeps the address of LSerialisable, which is declared first and therefore outlives
  // it. A caller that carries a serialisable exception this way must keep it alive as long.
  auto o = Nouveau<TOrdreDeclencherException>(IPtr<IInterlocuteur>(), LSerialisable);
  EXPECT_FALSE(o->PossedeException());
  EXPECT_EQ(o->ExceptionPortee(), &LSerialisable);

  // Read back, it owns its copy; raising gives it up: raised once, as its class.
  const TOctets LOctets = SerialiserObjetReponse(*o, nullptr);
  auto a = Nouveau<TOrdreDeclencherException>(true);
  TMemoryStream f(LOctets);
  {
    TFormateurInvocation l(f, nullptr);
    UString LNom;
    // The class name opens the envelope and has to be consumed first, since DeserialiserReponse
    // starts at what follows it.
    l->LireString(LNom);
    a->DeserialiserReponse(l, TFSModeReponse::Instance());
  }
  ASSERT_TRUE(a->PossedeException());
  IPtr<IResultat> r;
  // Raising hands the exception over, so the order no longer points to it and its destruction has
  // nothing left to free.
  EXPECT_THROW(a->DeclencherSiErreur(r), EExceptionLectureStream);
  EXPECT_EQ(a->ExceptionPortee(), nullptr);
  EXPECT_FALSE(a->PossedeException());
}

}  // namespace
}  // namespace tessaron
