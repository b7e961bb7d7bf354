// After-commit actions on the stored base's own transactions: what a nested
// commit hands up, what the outermost commit runs and in which order, what a
// rollback at any level (an exception's, std::bad_alloc's too) and a
// simulation drop; an action that writes to the base, and one that fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "database/ActionsApresValidation.h"
#include "database/NetBaseTrans.h"
#include "database/PorteeTransaction.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"

namespace tessaron {
namespace test_actions_apres_validation {

using essai::TBaseTrans;

class ActionsApresValidation : public ::testing::Test {
 public:
  IPtr<essai::TJournauxTransEssai> Journaux = Nouveau<essai::TJournauxTransEssai>();
  TInscriptionExtensions FJournaux{IJournauxEvenements::IID, Journaux};
  TBaseTrans b;
  std::vector<std::string> Faites;

  TActionApresValidation Noter(std::string ANom) {
    return [this, ANom] { Faites.push_back(ANom); };
  }
  void Ajouter(const std::string& ANom) { AjouterActionApresValidation(b.Xi, Noter(ANom)); }
};

// Each shape of transactions and what has run once it is over.
TEST_F(ActionsApresValidation, SelonLesTransactions) {
  struct TCas {
    const char* Nom;
    std::function<void(ActionsApresValidation&)> Deroule;  // over the fixture
    std::vector<std::string> Attendues;
  };
  const std::vector<TCas> LCas = {
      {"hors transaction: à l'instant", [](auto& f) { f.Ajouter("a"); }, {"a"}},
      {"imbriquée validée puis externe validée",
       [](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         f.Ajouter("a");
         {
           TPorteeTransaction LInterne(f.b.Xi);
           f.Ajouter("b");
           LInterne.Valider();
         }
         // Handed up, not run: the outer one may still roll back.
         EXPECT_TRUE(f.Faites.empty());
         EXPECT_EQ(NbActionsApresValidation(LExterne.Transaction()), 2u);
         f.Ajouter("c");
         LExterne.Valider();
       },
       {"a", "b", "c"}},
      {"imbriquée annulée, externe validée",
       [](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         f.Ajouter("a");
         {
           TPorteeTransaction LInterne(f.b.Xi);
           f.Ajouter("b");
           LInterne.Annuler();
         }
         LExterne.Valider();
       },
       {"a"}},
      {"imbriquée validée, externe annulée",
       [](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         {
           TPorteeTransaction LInterne(f.b.Xi);
           f.Ajouter("b");
           LInterne.Valider();
         }
         LExterne.Annuler();
       },
       {}},
      {"trois niveaux, celui du milieu annulé",
       [](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         {
           TPorteeTransaction LMilieu(f.b.Xi);
           {
             TPorteeTransaction LInterne(f.b.Xi);
             f.Ajouter("c");
             LInterne.Valider();
           }
           LMilieu.Annuler();
         }
         f.Ajouter("a");
         LExterne.Valider();
       },
       {"a"}},
      {"std::bad_alloc après un changement imbriqué",
       [](auto& f) {
         TPorteeTransaction LExterne(f.b.Xi);
         try {
           TPorteeTransaction LInterne(f.b.Xi);
           f.b.CreerClasse(u"6A");
           f.Ajouter("b");
           throw std::bad_alloc();
         } catch (const std::bad_alloc&) {
         }
         LExterne.Valider();
       },
       {}},
      {"std::bad_alloc qui traverse tous les niveaux",
       [](auto& f) {
         try {
           TPorteeTransaction LExterne(f.b.Xi);
           f.Ajouter("a");
           TPorteeTransaction LInterne(f.b.Xi);
           f.Ajouter("b");
           LInterne.Valider();
           throw std::bad_alloc();
         } catch (const std::bad_alloc&) {
         }
       },
       {}},
      {"transaction simulée",
       [](auto& f) {
         auto t = f.b.Xi->DebuterTransaction(1);
         f.Ajouter("a");
         t->Commit();
       },
       {}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Faites.clear();
    c.Deroule(*this);
    EXPECT_EQ(Faites, c.Attendues);
    EXPECT_FALSE(b.Xi->TransactionEnCours());
  }
}

// An action that changes the base opens its own transaction: the change is
// journalled, and the action it adds in turn runs too.
TEST_F(ActionsApresValidation, ActionQuiEcritDansLaBase) {
  {
    TPorteeTransaction t(b.Xi);
    b.CreerClasse(u"6A");
    AjouterActionApresValidation(b.Xi, [this] {
      TPorteeTransaction LPropre(b.Xi);
      b.CreerClasse(u"6B");
      Ajouter("suite");
      LPropre.Valider();
    });
    t.Valider();
  }
  EXPECT_EQ(Faites, std::vector<std::string>{"suite"});
  EXPECT_EQ(b.Journal().size(), 2u);
  EXPECT_EQ(b.Classes().size(), 2u);
  EXPECT_FALSE(b.Xi->TransactionEnCours());
}

// A failing action is journalled; the commit stays, its changes journalled,
// and the next action runs.
TEST_F(ActionsApresValidation, ActionQuiEchoue) {
  {
    TPorteeTransaction t(b.Xi);
    b.CreerClasse(u"6A");
    AjouterActionApresValidation(b.Xi, [] { throw Exception(u"panne 17"); });
    Ajouter("suivante");
    t.Valider();
  }
  EXPECT_EQ(Faites, std::vector<std::string>{"suivante"});
  EXPECT_EQ(b.Journal().size(), 1u);
  ASSERT_EQ(Journaux->Lignes.size(), 1u);
  EXPECT_NE(Journaux->Lignes[0].find(u"panne 17"), UString::npos);
}

// A transaction that keeps no supplementary data (it drops what it is
// given): its actions run at once rather than wait in a holder it freed.
class TTransactionSansDonnees : public TObjetInterfacable, public virtual ITransactionBase {
 public:
  TS_CLASSE(TTransactionSansDonnees, TObjetInterfacable)
  TS_INTERFACES(ITransactionBase)
  TTransactionSansDonnees() : TObjetInterfacable(true) {}
  int32_t Niveau() override { return 1; }
  void Rollback() override {}
  void Commit() override {}
  IPtr<ITransactionBase> CreerTransaction() override { return nullptr; }
  void AjouterInfosSupplementaires(
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>) override {}
  TInfosTransactionSupplementaire* GetInfosSupplementaire(const UString&) override {
    return nullptr;
  }
  IPtr<ITransactionBase> TransactionParente() override { return nullptr; }
  bool EnSimulation() override { return false; }
};

TEST_F(ActionsApresValidation, TransactionQuiNeGardeRien) {
  IPtr<TTransactionSansDonnees> t = Nouveau<TTransactionSansDonnees>();
  AjouterActionApresValidation(t.get(), Noter("tout de suite"));
  AjouterActionApresValidation(t.get(), Noter("puis"));
  EXPECT_EQ(Faites, (std::vector<std::string>{"tout de suite", "puis"}));
  EXPECT_EQ(NbActionsApresValidation(t.get()), 0u);
}

}  // namespace test_actions_apres_validation
}  // namespace tessaron
