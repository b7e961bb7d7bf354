// The teacher links and the room groups of the served base, called over
// loopback by the built server program's client: a modifying user links a
// teacher to a subject and a level, makes two teachers incompatible (not a
// teacher with himself) and moves two rooms into another group; after
// SIGTERM and a restart the rows are there and the moved rooms keep no
// availability of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/people/ServiceSco_RelationProfsIncompatibles.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/interfaces/structure/ServiceSco_RelationSalles.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Disponibilite.h"

namespace tessaron {

using essai::Refus;
namespace essai_liens_professeurs_servis {
namespace {

using S = essai::TServeurLanceEssai;

// One server process runs both sessions, and its base is then read back from disk. Refus turns a
// call's refusal into text and gives "(rien)" when there is none, so each comparison with "(rien)"
// means the call went through. Creations that later steps build on use ASSERT, which ends the test
// there; the others use EXPECT and let it go on.
TEST(LiensProfesseursServis, LiensEtRegroupementTiennentApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  // These Idents are filled in by the first session, passed as arguments in the second and looked
  // up again after the restart, so they outlive both client blocks.
  uint32_t p1 = 0, p2 = 0;
  {
    essai::TClientBaseServie c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    auto p = c.Service<IServiceProfesseur>();
    ASSERT_EQ(Refus([&] { p->Creer(u"Martin", u"Léa", p1); }), "(rien)");
    ASSERT_EQ(Refus([&] { p->Creer(u"Bernard", u"Jules", p2); }), "(rien)");
  }
  uint32_t m = 0, v = 0, pm = 0, pn = 0, pi = 0, g = 0, h = 0, a = 0, b = 0, ra = 0, rb = 0;
  {
    // Without a login given, the client connects as the modifying user; the administrator's
    // session has ended with its block.
    essai::TClientBaseServie c(LServeur);
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceMatiere>()->Creer(u"Physique", u"PHY", 0, 0, false, false, m);
              }),
              "(rien)");
    ASSERT_EQ(Refus([&] { c.Service<IServiceNiveau>()->Creer(u"Atelier", v); }), "(rien)");
    EXPECT_EQ(Refus([&] { c.Service<IServiceRelationProfMatiere>()->Creer(p1, m, true, pm); }),
              "(rien)");
    EXPECT_EQ(Refus([&] { c.Service<IServiceRelationProfNiveau>()->Creer(p1, v, 1, true, pn); }),
              "(rien)");
    auto i = c.Service<IServiceRelationProfsIncompatibles>();
    EXPECT_EQ(Refus([&] { i->Creer(p1, p2, pi); }), "(rien)");
    // Receives the out parameter of the two calls expected to fail; nothing reads it afterwards.
    uint32_t x = 0;
    // Incompatibility has no direction: with (p1, p2) stored, (p2, p1) counts as the same link and
    // is refused as a duplicate. The pair of one teacher with himself gets a different, general
    // message.
    EXPECT_EQ(Refus([&] { i->Creer(p2, p1, x); }), "Cet article existe déjà");
    EXPECT_EQ(Refus([&] { i->Creer(p2, p2, x); }), "Erreur : création de l'article impossible");
    // Only administrators recompute every teacher's principal subjects.
    EXPECT_NE(
        Refus([&] { c.Service<IServiceRelationProfMatiere>()->InitialiserMatierePrincipale(); }),
        "(rien)");

    auto LSalles = c.Service<IServiceSalle>();
    ASSERT_EQ(Refus([&] { LSalles->Creer(u"Labo 1", a); }), "(rien)");
    ASSERT_EQ(Refus([&] { LSalles->Creer(u"Labo 2", b); }), "(rien)");
    ASSERT_EQ(Refus([&] { LSalles->Creer(u"Sciences", g); }), "(rien)");
    ASSERT_EQ(Refus([&] { LSalles->Creer(u"Physique", h); }), "(rien)");
    // Both groups are set to two occurrences before the two rooms are attached to g and then moved
    // to h.
    EXPECT_EQ(Refus([&] { LSalles->ModifierNombreDOccurences(g, 2); }), "(rien)");
    EXPECT_EQ(Refus([&] { LSalles->ModifierNombreDOccurences(h, 2); }), "(rien)");
    auto r = c.Service<IServiceRelationSalles>();
    EXPECT_EQ(Refus([&] { r->Creer(g, a, 1, ra); }), "(rien)");
    EXPECT_EQ(Refus([&] { r->Creer(g, b, 2, rb); }), "(rien)");
    EXPECT_EQ(
        Refus([&] {
          // The move takes the Idents of the links, ra and rb, not those of the rooms, and names
          // the target group h. With OOT_AnnulerSiErreur an error on one link cancels the move of
          // both.
          r->RaccrochementGroupeTableau(std::vector<uint32_t>{ra, rb}, h, 4, OOT_AnnulerSiErreur);
        }),
        "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue LBase(LServeur);
  ASSERT_EQ(LBase.Erreur, "");
  TXiProfesseur* t = LBase->XiProfesseur();
  // The calls returned Idents, while the tables are searched by their own article numbers, so each
  // Ident is converted first. An unknown Ident gives 0.
  const uint32_t n1 = t->GetNumeroParIdent(p1), n2 = t->GetNumeroParIdent(p2);
  const uint32_t nm = LBase->XiMatiere()->GetNumeroParIdent(m);
  const uint32_t nv = LBase->XiNiveau()->GetNumeroParIdent(v);
  // A single missing row makes the product 0: with numbers 1, 2, 0 and 1 it is 0 and the test
  // stops before searching links with a null number.
  ASSERT_NE(n1 * n2 * nm * nv, 0u);
  EXPECT_NE(LBase->XiRelationProfMatiere()->ChercherRelation(n1, nm), 0u);
  EXPECT_NE(LBase->XiRelationProfNiveau()->ChercherRelation(n1, nv), 0u);
  TXiRelationProfsIncompatibles* pi2 = LBase->XiRelationProfsIncompatibles();
  // One row exactly: the reversed pair and the self pair refused above left nothing in the table.
  ASSERT_EQ(pi2->NbArticles(), 1);
  // The link is stored once but must be found from either teacher, hence the same result on both
  // sides.
  EXPECT_EQ(pi2->EnsembleRelationsDeProfesseur(n1), pi2->EnsembleRelationsDeProfesseur(n2));
  TXiSalle* s = LBase->XiSalle();
  const uint32_t na = s->GetNumeroParIdent(a), nb = s->GetNumeroParIdent(b),
                 nh = s->GetNumeroParIdent(h);
  // The rooms were first attached to g, so finding h here shows that the move reached the file.
  EXPECT_EQ(LBase->XiRelationSalles()->ChercherGroupeDeSalle(na), nh);
  EXPECT_EQ(LBase->XiRelationSalles()->ChercherGroupeDeSalle(nb), nh);
  // The kind goes with the number because a number identifies a row only within its own table: a
  // room and a teacher may both have number 1.
  for (uint32_t k : {na, nb})
    EXPECT_TRUE(LBase->XiDisponibilite()
                    ->ListerDisponibilitesDArticle(k, TypeGenreArticleDispo::GA_Salle)
                    .empty());
}

}  // namespace
}  // namespace essai_liens_professeurs_servis
}  // namespace tessaron
