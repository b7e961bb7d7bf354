// The father-son links of the forecast services over the real forecast
// service: the fathers a link sets and gives back, a dangling link that
// still goes, and the links refused whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicesPrevisionnels.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/services/tests/PrevisionnelEssai.h"

namespace tessaron {
namespace essai_relations_services_previsionnels {

using essai::Refus;

// A service's father is held twice, in the service's own row (EstPere and NumeroServicePere) and
// in the link table. The tests write the first directly to set up a starting state, then let the
// link service change both and compare them.
class LiensPeres : public essai_previsions::TPrevisions {
 protected:
  IPtr<IServiceRelationServicesPrevisionnels> SL() {
    return E.Service<IServiceRelationServicesPrevisionnels>();
  }
  // A service of the class written as given: its father and whether it is one.
  uint32_t Service(uint32_t APere, bool AEstPere) {
    TypeServicePrevisionnel s;
    B()->XiServicePrevisionnel()->ValeursParDefaut(s);
    s.NumeroClassePrev = Classe;
    s.NumeroMatiere = Matiere;
    s.EstPere = AEstPere;
    // The row is created before its father is written because a service that is its own father
    // needs its own number, known only after creation. Modifier works on the table itself, so
    // combinations such as father 0 with EstPere false can be set up without going through the
    // link service.
    const uint32_t n = E.Refs.Creer(B()->XiServicePrevisionnel(), s);
    s = L(n);
    s.NumeroServicePere = APere == KSoiMeme ? n : APere;
    B()->XiServicePrevisionnel()->Modifier(n, s);
    return n;
  }
  std::pair<bool, uint32_t> Pere(uint32_t n) { return {L(n).EstPere, L(n).NumeroServicePere}; }
  // Replaced by the new row's number in Service() and never stored, which leaves 0 free to mean no
  // father.
  static constexpr uint32_t KSoiMeme = 0xFFFFFFFFu;
};

TEST_F(LiensPeres, UnLienFaitEtDefaitLesPeres) {
  struct TCas {
    const char* Nom;
    uint32_t PereDuPere;  // KSoiMeme, 0, or the father's own father G
    bool FilsEstPere;
    bool ParModele;
  };
  for (const TCas c :
       {TCas{"père sans père", 0, false, false}, TCas{"père racine", KSoiMeme, false, true},
        TCas{"père lui-même fils, fils père", 1, true, false}}) {
    SCOPED_TRACE(c.Nom);
    // The 1 of the third case is only a flag: it is replaced by the number of a G created here,
    // while 0 and KSoiMeme go to Service() unchanged.
    const uint32_t G = c.PereDuPere == 1 ? Service(KSoiMeme, true) : 0;
    const uint32_t P = Service(G ? G : c.PereDuPere, false);
    const uint32_t F = Service(KSoiMeme, c.FilsEstPere);
    uint32_t l = 0;
    if (c.ParModele) {
      TypeRelationServicesPrevisionnels r;
      r.NumeroServicePere = P;
      r.NumeroServiceFils = F;
      SL()->CreerSurModele(r, l);
    } else {
      SL()->Creer(P, F, l);
    }
    ASSERT_NE(l, 0u);
    // Linking makes P a father, and gives it itself as father only if it had none: (false, 0)
    // becomes (true, P), while (false, G) becomes (true, G).
    EXPECT_EQ(Pere(P), std::make_pair(true, G ? G : P));
    // The son changes father but keeps its EstPere flag, so a service that is already a father can
    // become a son.
    EXPECT_EQ(Pere(F), std::make_pair(c.FilsEstPere, P));
    EXPECT_EQ(B()->XiRelationServicesPrevisionnels()->GetPere(F), P);

    SL()->Supprimer(l);
    EXPECT_FALSE(B()->XiRelationServicesPrevisionnels()->ArticleExiste(l));
    // Deletion does not restore the earlier state. F ends as its own father with EstPere true,
    // even where it began with false, and P keeps what the link gave it.
    EXPECT_EQ(Pere(F), std::make_pair(true, F));
    EXPECT_EQ(Pere(P), std::make_pair(true, G ? G : P));
  }
}

// A link whose son is gone (a base read with a broken reference) is deleted
// all the same.
TEST_F(LiensPeres, UnLienSansSonFilsSeSupprime) {
  const uint32_t P = Service(KSoiMeme, true), F = Service(KSoiMeme, false);
  uint32_t l = 0;
  SL()->Creer(P, F, l);
  B()->XiServicePrevisionnel()->DoSupprimer(F);
  // If deleting the service's row also took the link, the deletion below would prove nothing.
  ASSERT_TRUE(B()->XiRelationServicesPrevisionnels()->ArticleExiste(l));
  SL()->SupprimerTableau(std::vector<uint32_t>{l}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(B()->XiRelationServicesPrevisionnels()->ArticleExiste(l));
  EXPECT_EQ(Pere(P), std::make_pair(true, P));
}

// Refused links write nothing: neither the row nor either service's father.
TEST_F(LiensPeres, LiensRefusesSansRienEcrire) {
  // P starts at (false, 0), a state any successful link would change, so a partial write would
  // show.
  const uint32_t P = Service(0, false), F = Service(KSoiMeme, false);
  const uint32_t Q = Service(KSoiMeme, true);
  uint32_t l = 0;
  SL()->Creer(Q, F, l);
  const int LAvant = B()->XiRelationServicesPrevisionnels()->NbArticles();
  struct TCas {
    const char* Nom;
    uint32_t Pere, Fils;
    std::string Message;  // empty: any refusal
  };
  for (const TCas& c :
       {TCas{"son propre fils", P, P, "Un service prévisionnel ne peut pas être son propre fils"},
        TCas{"père inconnu", P + 100, F, "Article inexistant"},
        TCas{"fils 0", P, 0, "Article inexistant"}, TCas{"fils qui a déjà un père", P, F, ""}}) {
    SCOPED_TRACE(c.Nom);
    uint32_t n = 7;
    const std::string m = Refus([&] { SL()->Creer(c.Pere, c.Fils, n); });
    if (!c.Message.empty()) {
      EXPECT_EQ(m, c.Message);
    } else {
      // Refus yields "(rien)" when nothing is refused, so this accepts any message but that one.
      EXPECT_NE(m, "(rien)");
    }
    EXPECT_EQ(B()->XiRelationServicesPrevisionnels()->NbArticles(), LAvant);
    // The same rows serve every case, and the unknown father and son 0 cases each have one valid
    // end, which must stay unwritten too.
    EXPECT_EQ(Pere(P), std::make_pair(false, 0u));
    EXPECT_EQ(Pere(F), std::make_pair(false, Q));
  }
}

// The class-structure links: the frame alone, the array counting no success.
TEST_F(LiensPeres, LiensDesStructuresDeClasse) {
  IPtr<IServiceRelationStructureServiceClassePrev> s =
      E.Service<IServiceRelationStructureServiceClassePrev>();
  TypeStructureClassePrev k;
  B()->XiStructureClassePrev()->ValeursParDefaut(k);
  const uint32_t K = E.Refs.Creer(B()->XiStructureClassePrev(), k);
  const uint32_t P = Service(KSoiMeme, true), Q = Service(KSoiMeme, true);
  uint32_t a = 0, b = 0;
  s->Creer(K, P, a);
  s->Creer(K, Q, b);
  EXPECT_EQ(B()->XiRelationStructureServiceClassePrev()->Article(b).NumeroService, Q);
  // The second number matches no link: the call still returns a result, a is deleted despite that
  // failure, and b is untouched.
  EXPECT_TRUE(s->SupprimerTableau(std::vector<uint32_t>{a, b + 100}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(B()->XiRelationStructureServiceClassePrev()->ArticleExiste(a));
  EXPECT_TRUE(B()->XiRelationStructureServiceClassePrev()->ArticleExiste(b));
  s->Supprimer(b);
  EXPECT_EQ(B()->XiRelationStructureServiceClassePrev()->NbArticles(), 0);
}

}  // namespace essai_relations_services_previsionnels
}  // namespace tessaron
