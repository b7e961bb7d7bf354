// The families of ready-made appraisal texts: created by kind for a teacher
// or for all, renamed, deleted with their texts; an unknown teacher refused
// before anything is written.
#include <gtest/gtest.h>

#include "school/interfaces/grading/ServiceSco_AppreciationGenerique.h"
#include "school/interfaces/grading/ServiceSco_FamilleGenerique.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_familles_generiques {

using essai_structure::TEcoleEssai;

// Runs the family service and the text service against one test school, then reads the tables
// directly, so each check rests on stored rows and not on a service's answer. Two families and two
// texts are set up in parallel, one pair for a teacher and one for all, so that deleting the first
// pair shows what must go and what must stay.
TEST(FamillesGeneriques, CreeesRenommeesSupprimeesAvecLeursTextes) {
  TEcoleEssai E;
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"GENERIQUE";
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  IPtr<IServiceFamilleGenerique> s = E.Service<IServiceFamilleGenerique>();
  uint32_t LFamille = 0, LCommune = 0, LTexte = 0;
  s->Creer(TypeGenreFamilleGenerique::Comportement, u"Attitude", LProf, LFamille);
  s->Creer(TypeGenreFamilleGenerique::Conseil, u"Conseils", 0, LCommune);
  // LProf + 50 names no teacher, whereas the 0 given just above is accepted as "for all". The
  // count of 2 that follows shows that the refused family left no row.
  EXPECT_THROW(s->Creer(TypeGenreFamilleGenerique::Conseil, u"Autres", LProf + 50, LTexte),
               EExceptionArticleInexistant);
  ASSERT_EQ(E.Base->XiFamilleGenerique()->NbArticles(), 2);
  s->ModifierLibelle(LFamille, u"Attitude en classe");
  EXPECT_EQ(E.Base->XiFamilleGenerique()->Article(LFamille).Libelle, u"Attitude en classe");
  EXPECT_EQ(E.Base->XiFamilleGenerique()->Article(LFamille).NumeroProfesseur, LProf);

  IPtr<IServiceAppreciationGenerique> t = E.Service<IServiceAppreciationGenerique>();
  t->Creer(LFamille, u"Bon élève", LProf, LTexte);
  // This text hangs on the other family, so its survival shows that the deletion follows the
  // family and does not empty the table.
  uint32_t LAutre = 0;
  t->Creer(LCommune, u"Peut mieux faire", 0, LAutre);
  s->Supprimer(LFamille);
  EXPECT_FALSE(E.Base->XiFamilleGenerique()->ArticleExiste(LFamille));
  EXPECT_FALSE(E.Base->XiAppreciationGenerique()->ArticleExiste(LTexte));
  EXPECT_TRUE(E.Base->XiAppreciationGenerique()->ArticleExiste(LAutre));
}

}  // namespace essai_familles_generiques
}  // namespace tessaron
