// A deleted department's town joining its namesake without department: the
// in-memory addresses that named it move to the namesake through their own
// service, with the other addresses.
#include <gtest/gtest.h>

#include <cstdint>

#include "school/interfaces/structure/ServiceSco_Departement.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {
namespace test_departement_adresses_memoire {
namespace {

using essai_vie_scolaire::TVieScolaireEssai;

// Deletes a department whose only town has a namesake without department, then checks both address
// tables. The two towns are written straight in their table, and one address in each table names
// the town that is about to go. After the deletion the department and its town are gone, and both
// addresses keep their own number but name the namesake.
TEST(DepartementAdressesMemoire, LesAdressesEnMemoireSuiventLaVilleHomonyme) {
  TVieScolaireEssai E;
  uint32_t P = 0;
  E.Service<IServiceDepartement>()->Creer(u"69", u"Rhône", P);
  auto Ville = [&](const char16_t* ANom, uint32_t ADepartement) {
    TypeVille v;
    v.Libelle = ANom;
    v.NumeroDepartement = ADepartement;
    return E.Base->XiVille()->CreerArticle(v);
  };
  // Same label, one town under P and one with department 0, which means none: this pair is what
  // makes the deletion merge them.
  const uint32_t LLyon = Ville(u"Lyon", P), LHomonyme = Ville(u"Lyon", 0);
  TypeCoordonnees c;
  E.Base->XiCoordonneesMemoire()->ValeursParDefaut(c);
  c.NumeroVille = LLyon;
  const uint32_t LMemoire = E.Base->XiCoordonneesMemoire()->CreerArticle(c);
  // The defaults are loaded again from the second table, so nothing set for the in-memory address
  // carries over and the town must be set anew.
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.NumeroVille = LLyon;
  const uint32_t LAdresse = E.Base->XiCoordonnees()->CreerArticle(c);

  E.Service<IServiceDepartement>()->Supprimer(P);

  EXPECT_FALSE(E.Base->XiDepartement()->ArticleExiste(P));
  EXPECT_FALSE(E.Base->XiVille()->ArticleExiste(LLyon));
  EXPECT_EQ(E.Base->XiCoordonneesMemoire()->Article(LMemoire).NumeroVille, LHomonyme);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(LAdresse).NumeroVille, LHomonyme);
}

}  // namespace
}  // namespace test_departement_adresses_memoire
}  // namespace tessaron
