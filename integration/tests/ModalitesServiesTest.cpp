// The teaching modalities and countries of the served base, called over
// loopback by the modifying user of the built server program: the national
// modalities carried over into the timetable's, a user's code without
// national namesake matched to the national "CG", a user's modality and a
// country deleted; after a restart the base holds just that.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_ModaliteGEP.h"
#include "school/interfaces/structure/ServiceSco_Pays.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_Pays.h"

namespace tessaron {

using essai::Refus;
namespace essai_modalites_servies {
namespace {

using S = essai::TServeurLanceEssai;

TEST(ModalitesServies, LesModalitesNationalesRepriseEtUnPaysSupprimeApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LGepCG = 0, LGepAP = 0, LXX = 0, LYY = 0, LPays = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto g = c.Service<IServiceModaliteGEP>();
    auto m = c.Service<IServiceModalite>();
    ASSERT_EQ(Refus([&] { g->Creer(u"CG", LGepCG); }), "(rien)");
    ASSERT_EQ(Refus([&] { g->Creer(u"AP", LGepAP); }), "(rien)");
    ASSERT_EQ(Refus([&] { m->Creer(0, OCMod_Utilisateur, u"XX", u"Autre", LXX); }), "(rien)");
    ASSERT_EQ(Refus([&] { m->Creer(0, OCMod_Utilisateur, u"YY", u"Passagère", LYY); }), "(rien)");
    EXPECT_EQ(Refus([&] { g->TransfererVersKiV(); }), "(rien)");
    EXPECT_EQ(Refus([&] { m->Supprimer(LYY); }), "(rien)");
    EXPECT_EQ(Refus([&] { m->Supprimer(LYY); }), "Article inexistant");
    auto p = c.Service<IServicePays>();
    ASSERT_EQ(Refus([&] { p->Creer(u"Islande", u"islandaise", u"352", LPays); }), "(rien)");
    EXPECT_EQ(Refus([&] { p->Supprimer(LPays); }), "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TXiModalite* t = b->XiModalite();
  TXiModaliteGEP* n = b->XiModaliteGEP();
  // Each modality's code: its origin and its national modality's code.
  std::map<UString, std::pair<TypeOrigineCreationModalite, UString>> LModalites;
  for (uint32_t k : t->GetNumerosArticles()) {
    const TypeModalite& r = t->Article(k);
    const TypeModaliteGEP* x = n->TrouverArticle(r.NumeroModaliteGEP);
    LModalites[r.Code] = {r.OrigineCreation, x ? x->Code : u"-"};
  }
  using P = std::pair<TypeOrigineCreationModalite, UString>;
  EXPECT_EQ(LModalites, (std::map<UString, P>{{u"", P{OCMod_Vide, u"-"}},
                                              {u"AP", P{OCMod_Utilisateur, u"AP"}},
                                              {u"CG", P{OCMod_Pre_CG, u"CG"}},
                                              {u"XX", P{OCMod_Utilisateur, u"CG"}}}));
  EXPECT_EQ(t->Article(t->NumeroModaliteCG()).Code, u"CG");
  for (uint32_t k : n->GetNumerosArticles())
    EXPECT_TRUE(n->Article(k).Traite) << VersUtf8(n->Article(k).Code);
  EXPECT_EQ(b->XiPays()->GetNumeroParIdent(LPays), 0u);
}

}  // namespace
}  // namespace essai_modalites_servies
}  // namespace tessaron
