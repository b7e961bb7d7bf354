// The rooms and sites of the served base, called over loopback by the
// built server program's client: a modifying user creates rooms and a
// site, moves a room to it, makes a room multiple with the other as its
// member and deletes a third; after SIGTERM and a restart the base holds
// them as the replies said, and the group answers again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/structure/ServiceSco_RelationSalles.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/structure/ServiceSco_Site.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"

namespace tessaron {

using essai::Refus;
namespace essai_salles_servies {
namespace {

using S = essai::TServeurLanceEssai;

TEST(SallesServies, SallesSiteEtGroupeTiennentApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t a = 0, b = 0, g = 0, s = 0, r = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto LSalles = c.Service<IServiceSalle>();
    ASSERT_EQ(Refus([&] { LSalles->Creer(u"A101", a); }), "(rien)");
    ASSERT_EQ(Refus([&] { LSalles->Creer(u"A102", b); }), "(rien)");
    ASSERT_EQ(Refus([&] { LSalles->Creer(u"Sciences", g); }), "(rien)");
    ASSERT_EQ(Refus([&] { c.Service<IServiceSite>()->Creer(u"Annexe", 0xFF8000, s); }), "(rien)");
    EXPECT_EQ(Refus([&] { LSalles->ModifierSite(a, s); }), "(rien)");
    EXPECT_EQ(Refus([&] { LSalles->ModifierNombreDOccurences(g, 2); }), "(rien)");
    EXPECT_EQ(Refus([&] { c.Service<IServiceRelationSalles>()->Creer(g, a, 1, r); }), "(rien)");
    EXPECT_EQ(Refus([&] {
                LSalles->Supprimer(b, TypesForcageDonneesBloquantesSR{}, TypeEnsembleStatut{});
              }),
              "(rien)");
    EXPECT_NE(Refus([&] { LSalles->ModifierNombreDOccurences(g, 0); }), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  {
    essai::TBaseServieRelue LBase(LServeur);
    ASSERT_EQ(LBase.Erreur, "");
    TXiSalle* t = LBase->XiSalle();
    const uint32_t na = t->GetNumeroParIdent(a), ng = t->GetNumeroParIdent(g);
    ASSERT_NE(na, 0u);
    ASSERT_NE(ng, 0u);
    EXPECT_EQ(t->GetNumeroParIdent(b), 0u);
    EXPECT_EQ(LBase->XiSite()->GetIdent(t->Article(na).NumeroSite), s);
    EXPECT_TRUE(t->EstSalleMultiple(ng));
    EXPECT_EQ(LBase->XiRelationSalles()->ChercherGroupeDeSalle(na), ng);
  }

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    EXPECT_EQ(Refus([&] { c.Service<IServiceSalle>()->ModifierCapacite(g, 30); }), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  essai::TBaseServieRelue LBase(LServeur);
  ASSERT_EQ(LBase.Erreur, "");
  EXPECT_EQ(LBase->XiSalle()->Article(LBase->XiSalle()->GetNumeroParIdent(g)).Capacite, 30u);
}

}  // namespace
}  // namespace essai_salles_servies
}  // namespace tessaron
