// The main teachers of a class beyond the frame: arrays counted per
// success, the class's teachers replaced (an empty array leaves none), and
// the classes of a simulation (class 0 refused by the table's reference).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationClasseSimulation.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace essai_relation_classe_pp {

using essai::Refus;

// Holds one class K and teachers P1 to P3 in a test base, with the declared services registered
// over it. A case calls the service, then reads the link table itself through Liens, so what is
// checked is the stored rows and not the service's own answer.
class RelationClassePP : public ::testing::Test {
 protected:
  RelationClassePP() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationClassePP>();
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"6A";
    K = Refs.Creer(Base->XiClasse(), k);
    for (uint32_t* p : {&P1, &P2, &P3}) {
      TypeProfesseur x;
      Base->XiProfesseur()->ValeursParDefaut(x);
      // The count read here grows with each teacher created, so the three names differ.
      x.Nom = u"P" + U(std::to_string(Base->XiProfesseur()->NbArticles()));
      *p = Refs.Creer(Base->XiProfesseur(), x);
    }
  }
  ~RelationClassePP() override {
    // The service is released before the list that handed it out is emptied, and the base stops
    // pointing at that list first.
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // Pairs of class and teacher in a set: the expected values need not follow the order of the
  // rows.
  std::set<std::pair<uint32_t, uint32_t>> Liens() {
    std::set<std::pair<uint32_t, uint32_t>> r;
    for (uint32_t n : *Base->XiRelationClassePP())
      r.emplace(Base->XiRelationClassePP()->Article(n).NumeroClasse,
                Base->XiRelationClassePP()->Article(n).NumeroProfesseur);
    return r;
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationClassePP> S;
  uint32_t K = 0, P1 = 0, P2 = 0, P3 = 0;
};

TEST_F(RelationClassePP, TableauxEtSubstitution) {
  uint32_t n = 0;
  S->Creer(K, P1, n);
  // P1 already linked fails; the others are made and counted.
  const uint32_t LProfesseurs[] = {P1, P2, P3};
  // P1 is refused as already linked, P2 and P3 are made: two successes out of three are enough for
  // a non-null result under this policy.
  IPtr<IResultat> r =
      S->CreerTableauAvecProfesseurs(K, LProfesseurs, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_EQ(Liens(), (std::set<std::pair<uint32_t, uint32_t>>{{K, P1}, {K, P2}, {K, P3}}));
  EXPECT_EQ(Refus([&] { S->CreerTableauAvecProfesseurs(0, LProfesseurs, OOT_AnnulerSiErreur); }),
            "Article inexistant");
  const uint32_t LDeux[] = {P3, P2};
  // From {P1, P2, P3} to {P3, P2}: P1 goes, the two others are still linked afterwards.
  S->SubstituerPPxDeClasseAvecProfesseurs(K, LDeux);
  EXPECT_EQ(Liens(), (std::set<std::pair<uint32_t, uint32_t>>{{K, P2}, {K, P3}}));
  S->SubstituerPPxDeClasseAvecProfesseurs(K, {});
  EXPECT_TRUE(Liens().empty());
}

TEST_F(RelationClassePP, ClassesDUneSimulation) {
  IPtr<IServiceRelationClasseSimulation> s = Proxies.GetService<IServiceRelationClasseSimulation>();
  TypeSimulation x;
  Base->XiSimulation()->ValeursParDefaut(x);
  x.Libelle = u"Sim";
  const uint32_t LSimulation = Refs.Creer(Base->XiSimulation(), x);
  uint32_t n = 0;
  s->Creer(K, LSimulation, n);
  EXPECT_EQ(Base->XiRelationClasseSimulation()->Article(n).NumeroClasse, K);
  // Two kinds of refusal: class 0 gives the reference error, while simulation 0 and a class number
  // that is not in the table give the missing article. K + 50 lies beyond the single class created
  // here.
  EXPECT_EQ(Refus([&] { s->Creer(0, LSimulation, n); }), "Erreur de référencement");
  EXPECT_EQ(Refus([&] { s->Creer(K, 0, n); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { s->Creer(K + 50, LSimulation, n); }), "Article inexistant");
}

}  // namespace essai_relation_classe_pp
}  // namespace tessaron
