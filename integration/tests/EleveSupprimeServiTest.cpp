// A pupil's single-sign-on login and deletion over the built server
// program: the administrator gives the pupil its login, the modifying
// user's duplicate for another pupil is refused and changes nothing, the
// pupil is deleted; after a restart no pupil, login, exam record or
// absence of the stage's tables names it, and the other pupil is whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_eleve_supprime_servi {
namespace {

using S = essai::TServeurLanceEssai;

TypeLoginChiffre Login(UStringView ATexte) {
  TypeLoginChiffre r;
  r.SetEnClair(ATexte);
  return r;
}

TEST(EleveSupprimeServi, LoginUniqueEtSuppressionApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LParti = 0, LReste = 0;
  {
    essai::TClientBaseServie LPaul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    essai::TClientBaseServie LLea(LServeur);
    auto a = LPaul.Service<IServiceEleve>();
    auto m = LLea.Service<IServiceEleve>();
    ASSERT_EQ(Refus([&] { m->Creer(u"Parti", u"Paul", 39500, LParti); }), "(rien)");
    ASSERT_EQ(Refus([&] { m->Creer(u"Reste", u"Rose", 39501, LReste); }), "(rien)");
    EXPECT_EQ(Refus([&] { a->ModifierLoginCAS(LParti, Login(u"sso.parti")); }), "(rien)");
    // The modifying user may set no login; the administrator no duplicate.
    EXPECT_NE(Refus([&] { m->ModifierLoginCAS(LReste, Login(u"sso.parti")); }), "(rien)");
    EXPECT_EQ(Refus([&] { a->ModifierLoginCAS(LReste, Login(u"sso.parti")); }),
              "Cet identifiant est déjà utilisé !");
    EXPECT_EQ(Refus([&] { m->Supprimer(LParti, false); }), "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->XiEleve()->GetNumeroParIdent(LParti), 0u);
  const uint32_t r = b->XiEleve()->GetNumeroParIdent(LReste);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(b->XiEleve()->Article(r).NumeroAuthentifiantCAS, 0u);
  // Only the other pupil's two logins are left of the pupils' population.
  int LLogins = 0;
  for (uint32_t n : b->XiAuthentifiant()->GetNumerosArticles())
    LLogins += b->XiAuthentifiant()->Article(n).GenreConnexion == GConnex_Eleves;
  EXPECT_EQ(LLogins, 2);
  // Whatever the walk reaches names the other pupil alone.
  ASSERT_EQ(b->XiEleve()->NbArticles(), 1);
  for (uint32_t n : b->XiInfosBrevetEleve()->GetNumerosArticles())
    EXPECT_EQ(b->XiInfosBrevetEleve()->Article(n).NumeroEleve, r);
}

}  // namespace
}  // namespace essai_eleve_supprime_servi
}  // namespace tessaron
