// The sub-families of a family: created, renamed, deleted (the array form
// counting no success), also through the family's own deletion; one that
// places an element takes its filings with it through the family relations'
// service.
#include <gtest/gtest.h>

#include <vector>

#include "school/interfaces/settings/ServiceSco_Famille.h"
#include "school/interfaces/settings/ServiceSco_SousFamille.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_sous_familles {

// Sub-families are created, renamed and deleted through the services, and the outcome is then read
// straight from the tables of the test school's base. The constructor first makes one family, the
// parent of each sub-family a test creates. The tests expect whole-table counts of zero, so a row
// left behind by a deletion makes them fail.
class SousFamilles : public ::testing::Test {
 protected:
  SousFamilles() {
    TypeFamille f;
    B()->XiFamille()->ValeursParDefaut(f);
    f.Nom = u"Options";
    // The same genre as the filing made below for a pupil.
    f.GenresFamille.Inclure(FAM_Eleve);
    Famille = B()->XiFamille()->CreerArticle(f);
  }
  TBaseXiSco* B() { return E.B(); }
  // Answers 0 if the service leaves the number unset.
  uint32_t Creer(const char16_t* ANom) {
    uint32_t n = 0;
    S->Creer(ANom, Famille, n);
    return n;
  }
  essai_dossiers::TEcoleDossiers E;
  // Must stay declared after E, whose service initialises it.
  IPtr<IServiceSousFamille> S = E.Service<IServiceSousFamille>();
  uint32_t Famille = 0;
  uint32_t Eleve = E.Eleve();
};

TEST_F(SousFamilles, CreeesRenommeesSupprimees) {
  const uint32_t a = Creer(u"Latin"), b = Creer(u"Grec");
  EXPECT_EQ(B()->XiSousFamille()->Article(a).NumeroFamille, Famille);
  S->ModifierNom(a, u"Latin renforcé");
  EXPECT_EQ(B()->XiSousFamille()->Article(a).Nom, u"Latin renforcé");
  const std::vector<uint32_t> LDeux = {a, b};
  auto r = Supports<IResultatOperationTableau>(
      S->SupprimerTableau(LDeux, OOT_ContinuerSiErreurRetourSucces));
  // The emptied table shows that both deletions took place; the result cannot, as its count is 0
  // even after two rows went.
  EXPECT_EQ(B()->XiSousFamille()->NbArticles(), 0);
  if (r) {
    EXPECT_EQ(r->GetNbSucces(), 0);
  }
}

TEST_F(SousFamilles, AvecUnElementElleEmporteSesClassements) {
  const uint32_t a = Creer(u"Latin");
  TypeRelationFamille l;
  l.NumeroElement = Eleve;
  l.NumeroFamille = Famille;
  l.NumeroSousFamille = a;
  l.GenreFamilleElement = FAM_Eleve;
  // Written directly to the table, so only the deletion below goes through a service.
  E.Refs.Creer(B()->XiRelationFamille(), l);
  S->Supprimer(a);
  EXPECT_FALSE(B()->XiSousFamille()->ArticleExiste(a));
  EXPECT_EQ(B()->XiRelationFamille()->NbArticles(), 0);
}

TEST_F(SousFamilles, LaFamilleSupprimeeEmporteSesSousFamilles) {
  Creer(u"Latin");
  Creer(u"Grec");
  E.Service<IServiceFamille>()->Supprimer(Famille);
  EXPECT_FALSE(B()->XiFamille()->ArticleExiste(Famille));
  EXPECT_EQ(B()->XiSousFamille()->NbArticles(), 0);
}

}  // namespace essai_sous_familles
}  // namespace tessaron
