// The earlier sanctions a sanction revokes: the suspension lifted by the
// link and given back by its deletion (partial or total by the earlier
// sanction's days), the revoking sanction's end recomputed, then shortened
// (no end when it would fall before the start), and another pupil's
// sanction refused before anything changes.
#include <gtest/gtest.h>

#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSanctionSanctionsPrecedentes.h"
#include "school/relations/tests/DoublesVieScolaireEssai.h"

namespace tessaron {
namespace essai_relation_sanctions_precedentes {

using essai::Refus;

// Each test gets its own base, with two pupils, E1 and E2, so that a sanction can be linked to one
// of the same pupil or of another.
class RelationSanctionsPrecedentes : public ::testing::Test {
 public:
  // The transactions and the proxies' list are given to the base first, then the services and
  // their doubles are registered, and S is fetched last, once the list is complete.
  RelationSanctionsPrecedentes() {
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    essai_vie_scolaire::InscrireDoubles(&Proxies, &*Base);
    S = Proxies.GetService<IServiceRelationSanctionSanctionsPrecedentes>();
    for (uint32_t* e : {&E1, &E2}) {
      TypeEleve r;
      Base->XiEleve()->ValeursParDefaut(r);
      // The name takes the number of pupils already in the table, which grows between the two
      // passes, so the two names differ.
      r.Nom = u"E" + U(std::to_string(Base->XiEleve()->NbArticles()));
      *e = Refs.Creer(Base->XiEleve(), r);
    }
  }
  // S goes first, then the list is detached from the base and emptied; the transactions are
  // detached last, before the members themselves are destroyed.
  ~RelationSanctionsPrecedentes() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }
  // Dates are day numbers and both ends count: 45000 to 45001 is a sanction of 2 days.
  uint32_t Sanction(uint32_t AEleve, double ADebut, double AFin, float AJours,
                    TypeGenreSursis ASursis = GSU_SansSursis, float ADureeSursis = 0) {
    TypeSanction s;
    Base->XiSanction()->ValeursParDefaut(s);
    s.NumeroEleve = AEleve;
    s.DateDebut = TDateTime(ADebut);
    s.DateFin = TDateTime(AFin);
    s.NombreDeJours = AJours;
    s.Sursis = ASursis;
    s.DureeSursis = ADureeSursis;
    return Refs.Creer(Base->XiSanction(), s);
  }
  // Called again after each operation, so that the checks see the table's present state.
  const TypeSanction& Lire(uint32_t n) const { return Base->XiSanction()->Article(n); }

  TBaseScoEssai Base;
  // Declared after Base because it is built on it, and so destroyed before it.
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationSanctionSanctionsPrecedentes> S;
  uint32_t E1 = 0, E2 = 0;
};

// Each case creates the link, then deletes it. What is given back depends on the days, not on the
// suspension held before: with 3 days suspended, 5 days give a partial one, 3 or 2 a total one.
// The last case thus starts partial and ends total.
TEST_F(RelationSanctionsPrecedentes, LeSursisLeveEtRendu) {
  struct TCas {
    const char* Nom;
    float Jours, DureeSursis;
    TypeGenreSursis Avant, Rendu;
  };
  const TCas LCas[] = {
      {"partiel, plus de jours", 5, 3, GSU_SursisPartiel, GSU_SursisPartiel},
      {"total, autant de jours", 3, 3, GSU_SursisTotal, GSU_SursisTotal},
      {"partiel, moins de jours", 2, 3, GSU_SursisPartiel, GSU_SursisTotal},
  };
  // The cases share one base and one pupil; each makes two new sanctions and deletes its link, so
  // none inherits a link from the case before.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t p = Sanction(E1, 44900, 44904, c.Jours, c.Avant, c.DureeSursis);
    const uint32_t s = Sanction(E1, 45000, 45001, 2);
    uint32_t n = 0;
    S->Creer(s, p, n);
    ASSERT_TRUE(Base->XiRelationSanctionSanctionsPrecedentes()->ArticleExiste(n));
    EXPECT_EQ(Lire(p).Sursis, GSU_SursisLeve);
    // The revoking sanction's end recomputed with the revoked days.
    EXPECT_EQ(Lire(s).DateFin.Valeur, 45001 + c.DureeSursis);
    S->Supprimer(n);
    EXPECT_FALSE(Base->XiRelationSanctionSanctionsPrecedentes()->ArticleExiste(n));
    EXPECT_EQ(Lire(p).Sursis, c.Rendu);
    // With 3 days revoked the end went from 45001 to 45004; the deletion takes the same 3 days off
    // again.
    EXPECT_EQ(Lire(s).DateFin.Valeur, 45001);
  }
}

TEST_F(RelationSanctionsPrecedentes, SansDateDeFinQuandLeSursisDepasseLaDuree) {
  // Created already lifted, because CreerSurModele stores the link without lifting anything; the
  // deletion then has a lifted suspension to give back.
  const uint32_t p = Sanction(E1, 44900, 44904, 5, GSU_SursisLeve, 5);
  const uint32_t s = Sanction(E1, 45000, 45001, 2);
  TypeRelationSanctionSanctionsPrecedentes r;
  r.NumeroSanction = s;
  r.NumeroSanctionPrecedente = p;
  uint32_t n = 0;
  S->CreerSurModele(r, n);
  // The model alone: nothing else changed.
  EXPECT_EQ(Lire(p).Sursis, GSU_SursisLeve);
  EXPECT_EQ(Lire(s).DateFin.Valeur, 45001);
  S->Supprimer(n);
  // Taking 5 days off 45001 gives 44996, before the start at 45000, so the end becomes 0, that is,
  // no date.
  EXPECT_EQ(Lire(s).DateFin.Valeur, 0);
  // Total, since the earlier sanction's 5 days do not exceed the 5 suspended.
  EXPECT_EQ(Lire(p).Sursis, GSU_SursisTotal);
}

// Both ways of creating a link must refuse, including CreerSurModele, which changes nothing but
// the link table.
TEST_F(RelationSanctionsPrecedentes, LaSanctionDUnAutreEleveRefusee) {
  const uint32_t q = Sanction(E2, 44900, 44904, 5, GSU_SursisPartiel, 3);
  const uint32_t s = Sanction(E1, 45000, 45001, 2);
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { S->Creer(s, q, n); }), "Erreur de référencement");
  TypeRelationSanctionSanctionsPrecedentes r;
  r.NumeroSanction = s;
  r.NumeroSanctionPrecedente = q;
  EXPECT_EQ(Refus([&] { S->CreerSurModele(r, n); }), "Erreur de référencement");
  // Had either call gone through, there would be a link; Creer would also have lifted the
  // suspension and moved the end to 45004.
  EXPECT_EQ(Base->XiRelationSanctionSanctionsPrecedentes()->NbArticles(), 0);
  EXPECT_EQ(Lire(q).Sursis, GSU_SursisPartiel);
  EXPECT_EQ(Lire(s).DateFin.Valeur, 45001);
}

}  // namespace essai_relation_sanctions_precedentes
}  // namespace tessaron
