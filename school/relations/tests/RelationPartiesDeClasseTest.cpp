// The link records between class parts beyond the frame: a pair and its
// reverse in one level, a pair already linked the other way refused whole,
// the flag and the deletion of an array of records.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "database/BaseXi.h"
#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"

namespace tessaron {
namespace essai_relation_parties_de_classe {

using essai::Refus;

// Gives each test three parts P, Q and R of one partition of one class, with no link between them.
// The tests write through S and read the table back through Liens().
class RelationPartiesDeClasse : public ::testing::Test {
 protected:
  RelationPartiesDeClasse() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationPartiesDeClasse>();
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"6A";
    // The class comes first, then the partition that refers to it, then the parts that refer to
    // both, since each needs the numbers of the earlier ones.
    const uint32_t c = Refs.Creer(Base->XiClasse(), k);
    TypePartition x;
    Base->XiPartition()->ValeursParDefaut(x);
    x.Nom = u"A";
    x.NumeroClasse = c;
    const uint32_t a = Refs.Creer(Base->XiPartition(), x);
    // The row count, read before each insertion, gives the three parts different names.
    for (uint32_t* p : {&P, &Q, &R}) {
      TypePartieDeClasse y;
      Base->XiPartieDeClasse()->ValeursParDefaut(y);
      y.Nom = u"P" + U(std::to_string(Base->XiPartieDeClasse()->NbArticles()));
      y.NumeroClasse = c;
      y.NumeroPartition = a;
      *p = Refs.Creer(Base->XiPartieDeClasse(), y);
    }
  }
  // The interface is released and the base forgets the list before the list is emptied.
  ~RelationPartiesDeClasse() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // One entry per direction, so a pair linked both ways gives two. Sorting makes the result
  // independent of the table's order.
  std::vector<std::tuple<uint32_t, uint32_t, bool>> Liens() {
    std::vector<std::tuple<uint32_t, uint32_t, bool>> r;
    for (uint32_t n : *Base->XiRelationPartiesDeClasse()) {
      const TypeRelationPartiesDeClasse& x = Base->XiRelationPartiesDeClasse()->Article(n);
      r.emplace_back(x.NumeroPartie1, x.NumeroPartie2, x.Obligatoire);
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  // Base is declared first and therefore destroyed last, after the members that were set up with
  // it.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationPartiesDeClasse> S;
  uint32_t P = 0, Q = 0, R = 0;
};

TEST_F(RelationPartiesDeClasse, UnePaireEtSonInverseEnUnNiveau) {
  uint32_t n = 0;
  // The third argument is the flag and the fourth asks for the reverse link as well; the reverse
  // row gets the same flag.
  S->Creer(P, Q, true, true, n);
  EXPECT_EQ(Liens(),
            (std::vector<std::tuple<uint32_t, uint32_t, bool>>{{P, Q, true}, {Q, P, true}}));
  // With two rows made, n is the number of the one in the direction asked for, P to Q, not of its
  // reverse.
  EXPECT_EQ(Base->XiRelationPartiesDeClasse()->Article(n).NumeroPartie1, P);
  // (R, P) exists: (P, R) with its reverse fails whole.
  S->Creer(R, P, false, false, n);
  const auto LAvant = Liens();
  // The 7 must become 0 on refusal. The direction (P, R) is free in itself; only its reverse (R,
  // P) is taken, and that is enough to keep both from being created.
  uint32_t m = 7;
  // (The served base words it "Cet article existe déjà".)
  EXPECT_NE(Refus([&] { S->Creer(P, R, false, true, m); }), "(rien)");
  EXPECT_EQ(m, 0u);
  EXPECT_EQ(Liens(), LAvant);
  // No part has the number 999, so the missing reference is what gets reported.
  EXPECT_EQ(Refus([&] { S->Creer(P, 999, false, true, m); }), "Article inexistant");
}

TEST_F(RelationPartiesDeClasse, DrapeauEtSuppressionDUnTableau) {
  uint32_t n = 0;
  S->Creer(P, Q, false, true, n);
  const std::vector<uint32_t> LLiens =
      Base->XiRelationPartiesDeClasse()->ListerRelationsEntreParties(P, Q);
  // The search from P to Q also returns the row from Q to P, so the array calls below act on both
  // directions.
  ASSERT_EQ(LLiens.size(), 2u);
  S->ModifierObligatoireTableau(LLiens, true, OOT_AnnulerSiErreur);
  EXPECT_EQ(Liens(),
            (std::vector<std::tuple<uint32_t, uint32_t, bool>>{{P, Q, true}, {Q, P, true}}));
  // An unknown record under OOT_AnnulerSiErreur: the whole array undone.
  const uint32_t LAvecInconnu[] = {LLiens[0], LLiens[1], 999};
  // Both known rows stand before 999 in the array, so finding two links afterwards shows that
  // neither deletion was kept.
  EXPECT_NE(Refus([&] { S->SupprimerTableau(LAvecInconnu, OOT_AnnulerSiErreur); }), "(rien)");
  EXPECT_EQ(Liens().size(), 2u);
  // The same two numbers without the unknown one: the failed attempt has left them usable.
  S->SupprimerTableau(LLiens, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Liens().empty());
}

}  // namespace essai_relation_parties_de_classe
}  // namespace tessaron
