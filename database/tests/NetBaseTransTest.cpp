// The transactional stored base: which changes become commands and when
// they reach the journal and the clients, the end of transactions (nested,
// forgotten, released), journal failures, the reference conversions, the
// bytes of the article, parameter and notification commands, and a replay
// of the journal into a second copy that must match the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "database/CommandesModificationBase.h"
#include "database/LectureEcritureCommandesModifications.h"
#include "database/ModeCommit.h"
#include "database/NetBaseTrans.h"
#include "database/NetXiTrans.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
namespace test_net_base_trans {

using essai::TBaseNBXi;
using essai::TBaseTrans;
using essai::TEmetteurTransEssai;
using essai::TJournauxTransEssai;
using essai::TModeCommitTransEssai;
using essai::TNetXiTransEssai;
using essai::TypeClasseNB;

// Doubles of the services that the base looks up, one fresh set for each test, so the recorded
// lines and broadcasts start empty. The three pointers must stay declared before the inscriptions:
// members are built in declaration order, and each inscription takes its pointer as an
// initialiser.
class NetBaseTrans : public ::testing::Test {
 protected:
  IPtr<TEmetteurTransEssai> Emetteur = Nouveau<TEmetteurTransEssai>();
  IPtr<TJournauxTransEssai> Journaux = Nouveau<TJournauxTransEssai>();
  IPtr<TModeCommitTransEssai> Mode = Nouveau<TModeCommitTransEssai>();
  TInscriptionExtensions FEmetteur{IEmetteurCommandesReseau::IID, Emetteur};
  TInscriptionExtensions FJournaux{IJournauxEvenements::IID, Journaux};
  TInscriptionExtensions FMode{IModeCommit::IID, Mode};
};

// Gives the text of the Exception that f raises. When nothing is raised the result is "(rien)", so
// a missing exception shows up as an unequal text instead of passing silently. Exceptions of other
// types go through to the test framework.
UString MessageDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& x) {
    return x.Message();
  }
  return u"(rien)";
}

// What reaches the journal and the clients, case by case.
TEST_F(NetBaseTrans, EnregistrementSelonTransactions) {
  // One scenario: Action runs on a new base, then Journal and Emises give the number of commands
  // expected in the journal and sent to the clients.
  struct TCas {
    const char* Nom;
    std::function<void(TBaseTrans&)> Action;
    size_t Journal, Emises;
  };
  const std::vector<TCas> LCas = {
      {"hors transaction", [](TBaseTrans& b) { b.CreerClasse(u"6A"); }, 1, 1},
      {"transaction validée",
       [](TBaseTrans& b) {
         auto t = b.Xi->DebuterTransaction(0);
         b.CreerClasse(u"6A");
         b.CreerClasse(u"6B");
         // Checked while the transaction is open, because the final count of 2 would be the same
         // if the commands had been written one by one before the commit.
         EXPECT_TRUE(b.Journal().empty());
         t->Commit();
       },
       2, 2},
      {"transaction annulée",
       [](TBaseTrans& b) {
         auto t = b.Xi->DebuterTransaction(0);
         b.CreerClasse(u"6A");
         t->Rollback();
       },
       0, 0},
      {"interne validée, milieu annulé",
       [](TBaseTrans& b) {
         // The creation belongs to t3. Its commit only passes the change up to t2, whose rollback
         // undoes it, so the commit of t1 has nothing left to record: 0 and 0.
         auto t1 = b.Xi->DebuterTransaction(0);
         auto t2 = b.Xi->DebuterTransaction(0);
         auto t3 = b.Xi->DebuterTransaction(0);
         b.CreerClasse(u"6A");
         t3->Commit();
         t2->Rollback();
         t1->Commit();
       },
       0, 0},
      {"sans diffusion",
       [](TBaseTrans& b) {
         // With the broadcast off, neither an article creation nor an ordinary parameter change
         // becomes a command.
         b.Net->SetSqueletteActif(false);
         b.CreerClasse(u"6A");
         b.Parametres->SetTexte(u"non forcé");
       },
       0, 0},
      {"paramètre forcé sans diffusion",
       [](TBaseTrans& b) {
         // The second argument of SetTexte forces the recording: the change reaches the journal,
         // but the clients still receive nothing, hence 1 and 0.
         b.Net->SetSqueletteActif(false);
         b.Parametres->SetTexte(u"forcé", true);
       },
       1, 0},
      {"base auxiliaire",
       [](TBaseTrans& b) {
         b.Net->SetRangBase(1);
         b.CreerClasse(u"6A");
       },
       0, 0},
      {"transaction simulée",
       [](TBaseTrans& b) {
         // The argument 1 opens a simulated transaction. The inner one is opened with 0 and yet
         // reports a simulation, since it takes on the state of the one around it; committing both
         // leaves no trace.
         auto t = b.Xi->DebuterTransaction(1);
         auto u = b.Xi->DebuterTransaction(0);
         EXPECT_TRUE(u->EnSimulation());
         b.CreerClasse(u"6A");
         u->Commit();
         t->Commit();
       },
       0, 0},
      {"sans suivi",
       [](TBaseTrans& b) {
         b.Net->SetSuiviModifications(false);
         b.CreerClasse(u"6A");
       },
       0, 0},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The emitter is shared by all the cases, so its list is emptied before each one. The masks
    // are not cleared: they pile up and are checked together after the loop.
    Emetteur->Emises.clear();
    // A new base for each case keeps settings such as the rank or the stopped tracking from
    // reaching the next one.
    TBaseTrans b;
    c.Action(b);
    EXPECT_EQ(b.Journal().size(), c.Journal);
    EXPECT_EQ(Emetteur->Emises.size(), c.Emises);
    EXPECT_FALSE(b.Net->GetTransactionCourante());
  }
  // The mask of the broadcasts.
  EXPECT_FALSE(Emetteur->Masques.empty());
  for (int32_t m : Emetteur->Masques) EXPECT_EQ(m, 129);
}

TEST_F(NetBaseTrans, ModeCommitDistantNEnregistreRien) {
  // Set before the base is built, so the mode holds from its construction up to the change.
  Mode->Mode = TypeModeCommit::cCommitInterdit;
  TBaseTrans b;
  b.CreerClasse(u"6A");
  EXPECT_TRUE(b.Journal().empty());
}

TEST_F(NetBaseTrans, OubliDeFinDeTransaction) {
  TBaseTrans b;
  // The two pointers outlive the failed commit, which lets the test end the same transactions a
  // second time further down.
  auto t1 = b.Xi->DebuterTransaction(0);
  b.CreerClasse(u"6A");
  auto t2 = b.Xi->DebuterTransaction(0);
  b.CreerClasse(u"6B");
  // The outer commits while the inner is open: both are undone.
  EXPECT_EQ(MessageDe([&] { t1->Commit(); }), u"GestionOubliFinTransaction");
  // 6A is undone too, although it was created in the transaction being committed: one forgotten
  // inner transaction condemns the whole stack.
  EXPECT_EQ(b.Xi->Classes->NbArticles(), 0);
  EXPECT_FALSE(b.Net->GetTransactionCourante());
  EXPECT_TRUE(b.Journal().empty());
  // Ended a second time: raises, undoes nothing more.
  b.CreerClasse(u"6C");
  EXPECT_EQ(MessageDe([&] { t2->Rollback(); }), u"GestionOubliFinTransaction");
  EXPECT_EQ(MessageDe([&] { t1->Commit(); }), u"GestionOubliFinTransaction");
  // 6C was created with no transaction open, so it was recorded at once. The late endings of t2
  // and t1 must not touch it: one article, one command.
  EXPECT_EQ(b.Xi->Classes->NbArticles(), 1);
  EXPECT_EQ(b.Journal().size(), 1u);
}

TEST_F(NetBaseTrans, TransactionRelacheeSansFinAnnulee) {
  TBaseTrans b;
  b.CreerClasse(u"avant");
  {
    // Neither Commit nor Rollback is called on t. At the closing brace u is released first, then
    // t, and the release of t must undo everything, including 6B, which the commit of u had handed
    // over to it.
    auto t = b.Xi->DebuterTransaction(0);
    b.CreerClasse(u"6A");
    b.Parametres->SetTexte(u"dedans");
    auto u = b.Xi->DebuterTransaction(0);
    b.CreerClasse(u"6B");
    u->Commit();
  }
  EXPECT_FALSE(b.Net->GetTransactionCourante());
  // Only "avant" is left, in the table as in the journal, and the parameter is back to its empty
  // text.
  EXPECT_EQ(b.Classes().size(), 1u);
  EXPECT_EQ(b.Parametres->Texte, u"");
  EXPECT_EQ(b.Journal().size(), 1u);
  // The base goes on normally afterwards.
  auto t = b.Xi->DebuterTransaction(0);
  b.CreerClasse(u"6C");
  t->Commit();
  EXPECT_EQ(b.Journal().size(), 2u);
}

TEST_F(NetBaseTrans, EchecsDuJournal) {
  // Cured by one reopen: only the "Anomalie" event remains.
  {
    TBaseTrans b;
    // The first write fails, the journal is reopened and the second attempt succeeds: the caller
    // sees no exception and the command is written once.
    b.Conteneur().EchecsEcriture = 1;
    b.CreerClasse(u"6A");
    EXPECT_EQ(b.Conteneur().Reouvertures, 1);
    EXPECT_EQ(b.Journal().size(), 1u);
    ASSERT_EQ(Journaux->Lignes.size(), 1u);
    EXPECT_EQ(Journaux->Lignes[0], u"Base/Anomalie/disque plein");
  }
  // A failure that the reopen cannot cure. Echecs is the number of writes that fail, Commande
  // makes the command itself fail, Reouverture makes the reopen fail, and Texte is the message
  // expected.
  struct TCas {
    const char* Nom;
    int Echecs;
    bool Commande, Reouverture;
    const char16_t* Texte;
  };
  // With two failures the reopen works but the new attempt fails as well; with one failure and no
  // reopen there is no new attempt to make. Both end with the same message, while the failure of a
  // command has its own.
  for (const TCas& c :
       {TCas{"deux échecs", 2, false, false, u"TentativeReconnexion en échec"},
        TCas{"réouverture impossible", 1, false, true, u"TentativeReconnexion en échec"},
        TCas{"commande", 1, true, false, u"EExceptionEcritureCommande"}}) {
    SCOPED_TRACE(c.Nom);
    Emetteur->Emises.clear();
    TBaseTrans b;
    b.Conteneur().EchecsEcriture = c.Echecs;
    b.Conteneur().EchecCommande = c.Commande;
    b.Conteneur().EchecReouverture = c.Reouverture;
    // Inside a transaction the journal is written at the end, so the failure comes out of Commit
    // and not out of CreerClasse.
    auto t = b.Xi->DebuterTransaction(0);
    b.CreerClasse(u"6A");
    UString LTexte;
    // Only the exception that calls for a server stop is caught. If nothing is raised LTexte stays
    // empty and the comparison below fails.
    try {
      t->Commit();
    } catch (const EExceptionArretServeurNecessaire& x) {
      LTexte = x.Message();
    }
    EXPECT_EQ(LTexte, c.Texte);
    // The transaction is closed even though its commit failed.
    EXPECT_FALSE(b.Net->GetTransactionCourante());
    // The clients must not learn of a change that the journal could not keep.
    EXPECT_TRUE(Emetteur->Emises.empty());
  }
}

TEST_F(NetBaseTrans, FlushAnnuleLesTransactionsOuvertes) {
  TBaseTrans b;
  auto t = b.Xi->DebuterTransaction(0);
  auto u = b.Xi->DebuterTransaction(0);
  b.CreerClasse(u"6A");
  // Flush is called with two transactions open: both are undone, so the creation leaves neither an
  // article nor a command.
  b.Net->Flush();
  EXPECT_FALSE(b.Net->GetTransactionCourante());
  EXPECT_EQ(b.Xi->Classes->NbArticles(), 0);
  EXPECT_TRUE(b.Journal().empty());
}

TEST_F(NetBaseTrans, RejeuDuJournalAleatoire) {
  TBaseTrans a, copie;
  // A fixed seed, and plain remainders instead of the library's distributions: the sequence of
  // this generator is set by the C++ standard, so a failing round can be replayed on another
  // platform.
  std::mt19937 g(20261215);
  int LNom = 0;
  // Number of journal commands already replayed into the copy, which is also the index of the next
  // one to replay.
  size_t LRejoue = 0;
  for (int tour = 0; tour < 60; ++tour) {
    // Open transactions, the innermost at the back. Each round nests 1 to 3 of them and makes 0 to
    // 3 changes at each level before opening the next.
    std::vector<IPtr<ITransactionBase>> LPile;
    const int LProfondeur = 1 + static_cast<int>(g() % 3);
    for (int p = 0; p < LProfondeur; ++p) {
      LPile.push_back(a.Xi->DebuterTransaction(0));
      for (int k = static_cast<int>(g() % 4); k > 0; --k) {
        // The article numbers are read again before each change, because an earlier one may have
        // deleted some. The list can be empty, hence the tests below, which also prevent a
        // remainder by zero.
        std::vector<uint32_t> n;
        for (uint32_t x : *a.Xi->Classes) n.push_back(x);
        switch (g() % 4) {
          case 0:
            // The counter grows with each name given and never restarts, so two different changes
            // cannot leave the same text and hide a divergence.
            a.CreerClasse(u"C" + DepuisUtf8(std::to_string(++LNom)));
            break;
          case 1:
            if (!n.empty())
              a.RenommerClasse(n[g() % n.size()], u"R" + DepuisUtf8(std::to_string(++LNom)));
            break;
          case 2:
            if (!n.empty()) a.Xi->Classes->Supprimer(n[g() % n.size()]);
            break;
          default:
            a.Parametres->SetTexte(u"P" + DepuisUtf8(std::to_string(++LNom)));
            break;
        }
      }
    }
    // Ended from the innermost outwards, as ending an outer one first would raise
    // GestionOubliFinTransaction. About one in three is rolled back, which also undoes what its
    // committed inner transactions passed up.
    while (!LPile.empty()) {
      if (g() % 3 == 0)
        LPile.back()->Rollback();
      else
        LPile.back()->Commit();
      LPile.pop_back();
    }
    // Only the commands added by this round are replayed, so the copy is brought forward step by
    // step and the first round that diverges is the one reported.
    copie.Rejouer(a.Journal(), LRejoue);
    LRejoue = a.Journal().size();
    ASSERT_EQ(copie.Classes(), a.Classes()) << "tour " << tour;
    ASSERT_EQ(copie.Parametres->Texte, a.Parametres->Texte) << "tour " << tour;
  }
  // Guards against a run in which the rollbacks left almost nothing to replay and the comparisons
  // proved little.
  EXPECT_GT(LRejoue, 20u);
}

// The API events of the changes: published inside transactions, never in a
// simulated one nor without subscriber of the table.
TEST_F(NetBaseTrans, EvenementsApi) {
  TBaseTrans b;
  std::vector<UString> LVus;
  // Notes each message as "table.event", or "?" if it has fewer than two parts. The lambda
  // captures nothing, so the list comes through the context pointer given at subscription.
  auto LNoter = [](void* c, TPublisher*, std::span<const UString> m, void*) {
    auto& v = *static_cast<std::vector<UString>*>(c);
    v.push_back(m.size() > 1 ? m[0] + u"." + m[1] : UString(u"?"));
  };
  TPublisherBaseXi* p = b.Xi->Publisher();
  p->Abonner({u"API"}, LNoter, &LVus);
  b.CreerClasse(u"sans abonné");
  EXPECT_TRUE(LVus.empty());
  // Does nothing when called: this subscription only serves to give the table a subscriber,
  // without which the API events are not published.
  auto LRien = [](void*, TPublisher*, std::span<const UString>, void*) {};
  p->AbonnerTable(b.Xi->Classes, cNotifGenerique, 0, LRien, nullptr);
  auto t = b.Xi->DebuterTransaction(0);
  const uint32_t n = b.CreerClasse(u"6A");
  b.RenommerClasse(n, u"6B");
  b.Xi->Classes->Supprimer(n);
  t->Commit();
  EXPECT_EQ(LVus, (std::vector<UString>{
                      u"TXiClassesNB.AvantCreation", u"TXiClassesNB.ApresCreation",
                      u"TXiClassesNB.AvantModification", u"TXiClassesNB.ApresModification",
                      u"TXiClassesNB.AvantSuppression", u"TXiClassesNB.ApresSuppression"}));
  LVus.clear();
  // The table still has its subscriber here, so the silence can only come from the simulation.
  auto s = b.Xi->DebuterTransaction(1);
  b.CreerClasse(u"6C");
  s->Rollback();
  EXPECT_TRUE(LVus.empty());
  // Undone with the same arguments as the subscriptions. LVus is declared after the base and
  // destroyed before it, so its address must not stay registered.
  p->DesabonnerTable(b.Xi->Classes, cNotifGenerique, 0, LRien, nullptr);
  p->Desabonner({u"API"}, LNoter, &LVus);
}

// ---------------------------------------------------------------------------
// Commands.

// The content of a serialised command after the layout's envelope ("CMD",
// size, short name): the bytes that the command class writes.
std::vector<uint8_t> ContenuCommande(const std::vector<uint8_t>& AFlux,
                                     const std::vector<uint8_t>& ADebut) {
  // Keeps everything from the first occurrence of ADebut to the end. The result is empty when the
  // pattern is absent.
  auto it = std::search(AFlux.begin(), AFlux.end(), ADebut.begin(), ADebut.end());
  return it == AFlux.end() ? std::vector<uint8_t>{} : std::vector<uint8_t>(it, AFlux.end());
}

// A string as the commands write it: length on 4 bytes, lowest first, then the characters without
// a terminator. "ESSAI" gives 5, 0, 0, 0 and its five letters, 9 bytes in all.
std::vector<uint8_t> Chaine8(const char* s) {
  std::vector<uint8_t> o;
  const uint32_t n = static_cast<uint32_t>(std::strlen(s));
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(n >> (8 * i)));
  o.insert(o.end(), s, s + n);
  return o;
}

TEST_F(NetBaseTrans, OctetsDUneCommandeArticle) {
  for (bool LCrypte : {false, true}) {
    SCOPED_TRACE(LCrypte);
    // The setting is static and shared by every base of this type, so it is put back to false as
    // soon as the base is built. The base keeps the value it had during its construction.
    TNetXiTransEssai<TypeClasseNB>::Crypter() = LCrypte;
    TBaseTrans b;
    TNetXiTransEssai<TypeClasseNB>::Crypter() = false;
    const uint32_t n = b.CreerClasse(u"6A");
    ASSERT_EQ(b.Journal().size(), 1u);
    const std::vector<uint8_t> LFlux = b.Journal()[0].Flux;
    // The datum's name, the kind, then the block: its length, Ident, size, record.
    auto LContenu = ContenuCommande(LFlux, Chaine8("CLASSES"));
    ASSERT_FALSE(LContenu.empty());
    TMemoryStream LAttendu;
    {
      auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LAttendu);
      f->EcrireString(u"CLASSES");
      f->EcrireInteger(0);
      // The block is written to a stream of its own because its length comes before it in the
      // command.
      TMemoryStream LBloc;
      auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LBloc);
      g->EcrireCardinal(b.Xi->Classes->GetIdent(n));
      TNetXi* t = b.Net->GetNetTableParNom(u"CLASSES");
      g->EcrireInteger(t->GetTailleEnregistrement());
      TypeClasseNB c;
      b.Xi->Classes->Lire(n, c);
      // The table's own writer is used, so in the enciphered round the expected record is
      // enciphered as well.
      t->EcrireArticle(g.get(), &c);
      f->EcrireInteger(static_cast<int32_t>(LBloc.GetSize()));
      f->EcrireOctets(LBloc.Octets().data(), static_cast<int32_t>(LBloc.GetSize()));
    }
    EXPECT_EQ(LContenu, LAttendu.Octets());
    // Enciphered: the name does not appear in clear in the command.
    const std::vector<uint8_t> LNom = {'6', 'A'};
    // The search starts after the datum's name: 4 bytes of length plus the 7 letters of CLASSES
    // make 11.
    const bool LEnClair = std::search(LContenu.begin() + 11, LContenu.end(), LNom.begin(),
                                      LNom.end()) != LContenu.end();
    EXPECT_EQ(LEnClair, !LCrypte);
    // Read back and applied elsewhere.
    TNetXiTransEssai<TypeClasseNB>::Crypter() = LCrypte;
    TBaseTrans c;
    TNetXiTransEssai<TypeClasseNB>::Crypter() = false;
    c.Rejouer(b.Journal());
    EXPECT_EQ(c.Classes(), b.Classes());
  }
}

TEST_F(NetBaseTrans, CommandeParametreEtNotification) {
  TBaseTrans b;
  // An MP for a block the base lacks is ignored.
  b.Net->SetSqueletteActif(true);
  b.Net->EnregistrerModificationParametres(u"ABSENT", 1, {CreerParametreString(u"x", u"ATexte")},
                                           false);
  ASSERT_EQ(b.Journal().size(), 1u);
  TBaseTrans c;
  c.Rejouer(b.Journal());
  EXPECT_EQ(c.Parametres->Texte, u"");
  // MP bytes: name, block, number, count, then name and parameter.
  b.Parametres->SetTexte(u"T");
  ASSERT_EQ(b.Journal().size(), 2u);
  auto LContenu = ContenuCommande(b.Journal()[1].Flux, Chaine8("PARAMBASE"));
  // Expected start: 13 bytes for PARAMBASE, 9 for ESSAI, 8 for the number 1 and the count 1, then
  // 10 for ATexte, 40 in all. The parameter's value follows and is not compared.
  auto LDebut = Chaine8("PARAMBASE");
  for (uint8_t x : Chaine8("ESSAI")) LDebut.push_back(x);
  for (uint8_t x : {1, 0, 0, 0, 1, 0, 0, 0}) LDebut.push_back(x);
  for (uint8_t x : Chaine8("ATexte")) LDebut.push_back(x);
  // Must stop the test when the content is too short, since the range built below would otherwise
  // run past its end.
  ASSERT_GE(LContenu.size(), LDebut.size());
  EXPECT_EQ(
      std::vector<uint8_t>(LContenu.begin(), LContenu.begin() + static_cast<long>(LDebut.size())),
      LDebut);
  // Starts at index 1, skipping the command for the absent block.
  c.Rejouer(b.Journal(), 1);
  EXPECT_EQ(c.Parametres->Texte, u"T");

  // NO: broadcast, never journalled; its bytes.
  auto* d = CreerNonCompte<TNetDonneeNotification>(b.Net.get(), b.Xi->GestionnaireInvocateurs());
  b.Net->AjouterNetDonnee(d);
  const TGUID LGuid = TGUID::Depuis("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  auto n = Nouveau<TCommandeNotification>(d, LGuid, 3, std::vector<uint8_t>{7, 8, 9});
  // The parameter commands above were broadcast too; without this the count of 1 would not isolate
  // the notification.
  Emetteur->Emises.clear();
  b.Net->EnregistrerCommande(n.get(), false);
  EXPECT_EQ(b.Journal().size(), 2u);
  ASSERT_EQ(Emetteur->Emises.size(), 1u);
  EXPECT_FALSE(Emetteur->Emises[0].Actions.Contient(ACS_EcritureDansFichier));
  auto LNo = ContenuCommande(Emetteur->Emises[0].Flux, Chaine8("NOTIFICATIONS"));
  // After the name come the 16 bytes of the GUID, the number 3 given to the constructor, the
  // length 3 of the parameter bytes, then 7, 8, 9. The two equal integers are distinct fields.
  std::vector<uint8_t> LAttendu = Chaine8("NOTIFICATIONS");
  TMemoryStream g16;
  Nouveau<TBinaryFormatter>(ENC_UTF8, false, &g16)->EcrireGuid(LGuid);
  LAttendu.insert(LAttendu.end(), g16.Octets().begin(), g16.Octets().end());
  for (uint8_t x : {3, 0, 0, 0, 3, 0, 0, 0, 7, 8, 9}) LAttendu.push_back(x);
  EXPECT_EQ(LNo, LAttendu);
}

// A command stream cut or altered: the read error, nothing applied.
TEST_F(NetBaseTrans, CommandesMalFormees) {
  TBaseTrans b;
  b.CreerClasse(u"6A");
  const std::vector<uint8_t> LBon = b.Journal()[0].Flux;
  auto LPosition = [&](const std::vector<uint8_t>& AMotif) {
    return static_cast<size_t>(std::search(LBon.begin(), LBon.end(), AMotif.begin(), AMotif.end()) -
                               LBon.begin());
  };
  // Offset of the kind, just after the 4 length bytes and 7 letters of the name. The kind takes 4
  // bytes, so LGenre + 4 is the lowest byte of the block's length and LGenre + 7 its highest,
  // where 0x80 sets the sign bit.
  const size_t LGenre = LPosition(Chaine8("CLASSES")) + 11;
  struct TCas {
    const char* Nom;
    std::function<void(std::vector<uint8_t>&)> Alterer;
  };
  const std::vector<TCas> LCas = {
      {"genre invalide", [&](std::vector<uint8_t>& o) { o[LGenre] = 3; }},
      {"longueur au-delà", [&](std::vector<uint8_t>& o) { o[LGenre + 4] = 0xF0; }},
      {"longueur négative", [&](std::vector<uint8_t>& o) { o[LGenre + 7] = 0x80; }},
      {"donnée inconnue",
       [&](std::vector<uint8_t>& o) { o[LPosition(Chaine8("CLASSES")) + 4] = 'X'; }},
      {"coupée", [&](std::vector<uint8_t>& o) { o.resize(o.size() - 3); }},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each alteration starts from a copy of the good stream, so a case fails for its own reason
    // only.
    std::vector<uint8_t> o = LBon;
    c.Alterer(o);
    // Read into an empty base: a count of 0 afterwards shows that the altered command was not
    // partly applied.
    TBaseTrans d;
    EXPECT_ANY_THROW(d.Net->GetLectureEcritureCommandes()->LireCommandes(o));
    EXPECT_EQ(d.Xi->Classes->NbArticles(), 0);
  }
}

// A notification whose parameter length goes beyond the stream: the read
// error, no call.
TEST_F(NetBaseTrans, NotificationMalFormee) {
  TBaseTrans b;
  auto* d = CreerNonCompte<TNetDonneeNotification>(b.Net.get(), b.Xi->GestionnaireInvocateurs());
  b.Net->AjouterNetDonnee(d);
  auto n = Nouveau<TCommandeNotification>(d, TGUID{}, 1, std::vector<uint8_t>{1, 2});
  b.Net->EnregistrerCommande(n.get(), false);
  ASSERT_EQ(Emetteur->Emises.size(), 1u);
  // The stream ends with 2, 0, 0, 0, 1, 2, so the third byte from the end is the highest of the
  // length. Set to 0x7F it gives 2130706434, far more than the 2 bytes present.
  std::vector<uint8_t> o = Emetteur->Emises[0].Flux;
  // The length is the 4 bytes before the last 2.
  o[o.size() - 3] = 0x7F;
  EXPECT_ANY_THROW(b.Net->GetLectureEcritureCommandes()->LireCommandes(o));
  // The same byte with the sign bit set makes the length negative, which a mere comparison with
  // the bytes left would let through.
  o[o.size() - 3] = 0x80;
  EXPECT_ANY_THROW(b.Net->GetLectureEcritureCommandes()->LireCommandes(o));
}

// ---------------------------------------------------------------------------
// Conversions.

TEST(ConversionsReferences, NumeroEnArticleEtRetour) {
  auto* t = CreerNonCompte<essai::TXiClassesNB>();
  TypeClasseNB c;
  c.Nom = u"6A";
  const uint32_t n = t->CreerArticle(c);
  const uint32_t LIdent = t->GetIdent(n);
  // The table whose record is being converted. Here it only gives its name to the top error.
  auto* lue = CreerNonCompte<essai::TXiElevesNB>();
  struct TCas {
    const char* Nom;
    TXiClientServeur_* Table;
    uint32_t Numero;
    bool Obligatoire, ParDefaut;
    uint32_t Attendu;
    const char16_t* Enfant;  // null: no error
  };
  // Being optional excuses the number 0 only: 999 is refused even when not mandatory. The default
  // 77 is passed in every case but returned only for a mandatory 0 with ParDefaut set.
  const std::vector<TCas> LCas = {
      {"0 facultatif", t, 0, false, false, 0, nullptr},
      {"0 obligatoire", t, 0, true, false, 0, u"Article inexistant TXiClassesNB - IDENT = 0"},
      {"0 obligatoire par défaut", t, 0, true, true, 77, nullptr},
      {"trouvé", t, LIdent, true, false, n, nullptr},
      {"absent", t, 999, false, false, 0, u"Article inexistant TXiClassesNB - IDENT = 999"},
      {"table nulle", nullptr, 5, false, false, 0, u"Table inexistante - IDENT = 5"},
  };
  for (const auto& x : LCas) {
    SCOPED_TRACE(x.Nom);
    // A new pointer for each case. It must stay null when the conversion succeeds, so callers can
    // test it directly.
    IPtr<IErreur> e;
    EXPECT_EQ(ConvertirNumeroEnArticle(x.Table, x.Numero, x.Obligatoire, lue, e, x.ParDefaut, 77),
              x.Attendu);
    if (!x.Enfant) {
      EXPECT_FALSE(e);
      continue;
    }
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(), u"Erreur conversion déserialisation TXiElevesNB");
    ASSERT_EQ(e->GetNombreResultats(), 1);
    EXPECT_EQ(e->GetResultats()[0]->GetMessage(), x.Enfant);
  }
  // A second missing reference of the record: a second child, same top.
  IPtr<IErreur> e;
  // Passing the same pointer twice gathers the errors of one record under a single top message.
  ConvertirNumeroEnArticle(t, 998, true, lue, e);
  ConvertirNumeroEnArticle(t, 997, true, lue, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetNombreResultats(), 2);
  // Writing: the Ident, or 0 with the error.
  IPtr<IErreur> w;
  EXPECT_EQ(ConvertirArticleEnNumero(t, n, true, lue, w), LIdent);
  EXPECT_EQ(ConvertirArticleEnNumero(t, 0, false, lue, w), 0u);
  EXPECT_FALSE(w);
  // A mandatory reference that is missing gives the default 5 without needing an error; the next
  // call, without a default, is the one that fills w.
  EXPECT_EQ(ConvertirArticleEnNumero(t, 0, true, lue, w, true, 5), 5u);
  EXPECT_EQ(ConvertirArticleEnNumero(t, 0, true, lue, w), 0u);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->GetMessage(), u"Erreur conversion sérialisation TXiElevesNB");
  // Both tables were created outside any base and are held by plain pointers, so the test destroys
  // them itself.
  lue->Detruire();
  t->Detruire();
}

}  // namespace test_net_base_trans
}  // namespace tessaron
