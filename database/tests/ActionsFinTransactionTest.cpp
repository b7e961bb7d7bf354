// End-of-transaction actions on the stored base's own transactions: when a
// level's rollback runs them, what a nested commit hands up, that a key is
// held once per level, and that a failing action leaves the others to run.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "database/ActionsFinTransaction.h"
#include "database/NetBaseTrans.h"
#include "database/PorteeTransaction.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"

namespace tessaron {
namespace test_actions_fin_transaction {

using essai::TBaseTrans;

class ActionsFinTransaction : public ::testing::Test {
 public:
  IPtr<essai::TJournauxTransEssai> Journaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions FJournaux{IJournauxEvenements::IID, Journaux};
  TBaseTrans b;
  std::vector<std::string> Faites;

  // A shape of transactions and what has run at its end.
  struct TCas {
    const char* Nom;
    std::function<void(ActionsFinTransaction&)> Deroule;
    std::vector<std::string> Attendues;
  };
  // Each case from nothing run; none leaves a transaction open.
  void Derouler(const std::vector<TCas>& ACas) {
    for (const TCas& c : ACas) {
      SCOPED_TRACE(c.Nom);
      Faites.clear();
      c.Deroule(*this);
      EXPECT_EQ(Faites, c.Attendues);
      EXPECT_FALSE(b.Xi->TransactionEnCours());
    }
  }

  // The action under key ACle notes ANom when it runs.
  void Ajouter(const std::string& ACle, const std::string& ANom) {
    AjouterActionFinTransaction(b.Xi, U(ACle), [this, ANom] { Faites.push_back(ANom); });
  }
};

// Each shape of transactions: what has run at the point checked and at the end.
TEST_F(ActionsFinTransaction, SelonLesTransactions) {
  const std::vector<TCas> LCas = {
      {"hors transaction: à l'instant", [](auto& f) { f.Ajouter("k", "a"); }, {"a"}},
      {"validée",
       [](auto& f) {
         TPorteeTransaction t(f.b.Xi);
         f.Ajouter("k", "a");
         t.Valider();
       },
       {"a"}},
      {"annulée",
       [](auto& f) {
         TPorteeTransaction t(f.b.Xi);
         f.Ajouter("k", "a");
         t.Annuler();
       },
       {"a"}},
      {"imbriquée annulée: dès sa fin, pas une seconde fois",
       [](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         {
           TPorteeTransaction LInterne(f.b.Xi);
           f.Ajouter("k", "b");
           LInterne.Annuler();
         }
         EXPECT_EQ(f.Faites, std::vector<std::string>{"b"});
         LExterne.Valider();
       },
       {"b"}},
      {"imbriquée validée puis externe annulée",
       [](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         {
           TPorteeTransaction LInterne(f.b.Xi);
           f.Ajouter("k", "b");
           LInterne.Valider();
         }
         // Handed up: the outer level may still roll back.
         EXPECT_TRUE(f.Faites.empty());
         EXPECT_EQ(NbActionsFinTransaction(LExterne.Transaction()), 1u);
         LExterne.Annuler();
       },
       {"b"}},
      {"une clé par niveau, même remontée",
       [](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         f.Ajouter("k", "a");
         f.Ajouter("k", "a2");
         {
           TPorteeTransaction LInterne(f.b.Xi);
           f.Ajouter("k", "b");
           f.Ajouter("j", "c");
           LInterne.Valider();
         }
         LExterne.Valider();
       },
       {"a", "c"}},
      {"std::bad_alloc qui traverse tous les niveaux",
       [](auto& f) {
         try {
           TPorteeTransaction LExterne(f.b.Xi);
           f.Ajouter("k", "a");
           TPorteeTransaction LInterne(f.b.Xi);
           f.Ajouter("j", "b");
           throw std::bad_alloc();
         } catch (const std::bad_alloc&) {
         }
       },
       {"b", "a"}},
      {"transaction simulée",
       [](auto& f) {
         auto t = f.b.Xi->DebuterTransaction(1);
         f.Ajouter("k", "a");
         t->Commit();
       },
       {"a"}},
  };
  Derouler(LCas);
}

// An after-transaction action runs once the outermost level has ended,
// either way, with no transaction open; a simulation drops it.
TEST_F(ActionsFinTransaction, ApresLaTransactionExterne) {
  const auto Apres = [](ActionsFinTransaction& f, const std::string& ANom) {
    AjouterActionApresTransaction(f.b.Xi, U(ANom), [&f, ANom] {
      f.Faites.push_back(ANom + (f.b.Xi->TransactionEnCours() ? " dedans" : ""));
    });
  };
  const std::vector<TCas> LCas = {
      {"hors transaction: à l'instant", [&](auto& f) { Apres(f, "a"); }, {"a"}},
      {"validée",
       [&](auto& f) {
         TPorteeTransaction t(f.b.Xi);
         Apres(f, "a");
         t.Valider();
       },
       {"a"}},
      {"imbriquée annulée: attend l'externe",
       [&](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         {
           TPorteeTransaction LInterne(f.b.Xi);
           Apres(f, "a");
           LInterne.Annuler();
         }
         EXPECT_TRUE(f.Faites.empty());
         LExterne.Valider();
       },
       {"a"}},
      {"externe annulée",
       [&](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         {
           TPorteeTransaction LInterne(f.b.Xi);
           Apres(f, "a");
           LInterne.Valider();
         }
         LExterne.Annuler();
       },
       {"a"}},
      {"transaction simulée",
       [&](auto& f) {
         auto t = f.b.Xi->DebuterTransaction(1);
         Apres(f, "a");
         t->Commit();
       },
       {}},
  };
  Derouler(LCas);
}

// What an after-transaction action writes in a transaction of its own
// outlives the rollback of the level it was added in.
TEST_F(ActionsFinTransaction, CeQuEcritLActionSurvitALAnnulation) {
  essai::TXiClassesNB* t = b.Xi->Classes;
  {
    TPorteeTransaction LExterne(b.Xi);
    essai::TypeClasseNB LAnnulee{0, u"annulée"};
    t->CreerArticle(LAnnulee);
    AjouterActionApresTransaction(b.Xi, u"journal", [&] {
      TPorteeTransaction LPropre(b.Xi);
      essai::TypeClasseNB LGardee{0, u"gardée"};
      t->CreerArticle(LGardee);
      LPropre.Valider();
    });
    LExterne.Annuler();
  }
  ASSERT_EQ(t->NbArticles(), 1);
  for (uint32_t n : *t) EXPECT_EQ(t->Article(n).Nom, u"gardée");
}

// A failing action is journalled under its key; the next one still runs.
TEST_F(ActionsFinTransaction, ActionQuiEchoue) {
  {
    TPorteeTransaction t(b.Xi);
    AjouterActionFinTransaction(b.Xi, u"panne", [] { throw Exception(u"panne 17"); });
    Ajouter("suivante", "suivante");
    t.Annuler();
  }
  EXPECT_EQ(Faites, std::vector<std::string>{"suivante"});
  ASSERT_EQ(Journaux->Lignes.size(), 1u);
  EXPECT_NE(Journaux->Lignes[0].find(u"panne 17"), UString::npos);
}

}  // namespace test_actions_fin_transaction
}  // namespace tessaron
