// The national teacher copies over the real GEP services: the deletion that
// detaches or deletes the matches, the transfer between establishments
// (moved, merged into a twin, nothing to move), the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/people/tests/ProfesseurEssai.h"

namespace tessaron {
namespace test_professeur_gep {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;
using V = std::vector<uint32_t>;

class ProfesseursGEP : public ::testing::Test {
 protected:
  ProfesseursGEP() : S(E.Service<IServiceProfesseurGEP>()) {
    Principal = E.Base->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
    if (Principal == 0) Principal = Etablissement(Et_Principal);
    Annexe = Etablissement(Et_Secondaire);
  }
  ~ProfesseursGEP() override { S = nullptr; }
  uint32_t Etablissement(TypeRangEtablissement ARang) {
    TypeEtablissementBase r;
    E.Base->XiEtablissementBase()->ValeursParDefaut(r);
    r.Rang = ARang;
    return E.Refs.Creer(E.Base->XiEtablissementBase(), r);
  }
  uint32_t Copie(const char16_t* AIndividu, uint32_t AEtablissement) {
    TypeProfesseurGEP r;
    E.Base->XiProfesseurGEP()->ValeursParDefaut(r);
    r.NumeroIndividu = AIndividu;
    r.Nom = AIndividu;
    r.NumeroEtablissementBase = AEtablissement;
    E.Refs.Completer(E.Base->XiProfesseurGEP(), &r);
    uint32_t n = 0;
    S->CreerSurModele(r, n);
    return n;
  }
  uint32_t Division(const char16_t* ANom, uint32_t AProfPrincipal, uint32_t AEtablissement) {
    TypeDivisionGEP r;
    E.Base->XiDivisionGEP()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NumeroProfPrincipal = AProfPrincipal;
    r.NumeroEtablissementBase = AEtablissement;
    return E.Refs.Creer(E.Base->XiDivisionGEP(), r);
  }
  uint32_t Correspondance(uint32_t ACopie) {
    const uint32_t p = E.Creer(u"Apparie" + U(std::to_string(++FRang)));
    return E.Refs.Creer(E.Base->XiRelationProfesseurProfesseurGEP(),
                        TypeRelationProfesseurProfesseurGEP{0, p, ACopie, u"ID-42"});
  }
  uint32_t Discipline(uint32_t ACopie) {
    TypeRelationProfesseurGEPDisciplineGEP r;
    E.Base->XiRelationProfesseurGEPDisciplineGEP()->ValeursParDefaut(r);
    E.Refs.Completer(E.Base->XiRelationProfesseurGEPDisciplineGEP(), &r);
    r.NumeroProfesseurGEP = ACopie;
    return E.Base->XiRelationProfesseurGEPDisciplineGEP()->CreerArticle(r);
  }
  const TypeProfesseurGEP& G(uint32_t n) { return E.Base->XiProfesseurGEP()->Article(n); }
  bool Existe(uint32_t n) { return E.Base->XiProfesseurGEP()->ArticleExiste(n); }

  TProfesseursEssai E;
  IPtr<IServiceProfesseurGEP> S;
  uint32_t Principal = 0, Annexe = 0;

 private:
  int FRang = 0;
};

// Detached: the match stays with its GEP identifier and no copy; deleted
// with true. Either way the classes lose their main teacher and the GEP
// disciplines go.
TEST_F(ProfesseursGEP, SupprimerDetacheOuSupprimeLesCorrespondances) {
  for (bool LSupprimer : {false, true}) {
    SCOPED_TRACE(LSupprimer);
    const uint32_t g = Copie(LSupprimer ? u"A2" : u"A1", Principal);
    const uint32_t d = Division(LSupprimer ? u"3B" : u"3A", g, Principal);
    const uint32_t c = Correspondance(g);
    const uint32_t k = Discipline(g);
    S->Supprimer(g, LSupprimer);
    EXPECT_FALSE(Existe(g));
    EXPECT_EQ(E.Base->XiDivisionGEP()->Article(d).NumeroProfPrincipal, 0u);
    EXPECT_FALSE(E.Base->XiRelationProfesseurGEPDisciplineGEP()->ArticleExiste(k));
    ASSERT_EQ(E.Base->XiRelationProfesseurProfesseurGEP()->ArticleExiste(c), !LSupprimer);
    if (!LSupprimer) {
      const auto& r = E.Base->XiRelationProfesseurProfesseurGEP()->Article(c);
      EXPECT_EQ(r.NumeroProfesseurGEP, 0u);
      EXPECT_EQ(r.NumeroIndividuGEP, u"ID-42");
    }
  }
}

// A copy's GEP services go with it; in a transfer, those of a copy merged
// into its twin go to the twin.
TEST_F(ProfesseursGEP, AvecDesServicesGEP) {
  const uint32_t g = Copie(u"S1", Annexe), h = Copie(u"S2", Annexe);
  const uint32_t LJumeau = Copie(u"S1", Principal);
  const auto Service = [&](uint32_t ACopie) {
    TypeServiceGEP s;
    E.Base->XiServiceGEP()->ValeursParDefaut(s);
    E.Refs.Completer(E.Base->XiServiceGEP(), &s);
    s.NumeroProfesseur = ACopie;
    return E.Base->XiServiceGEP()->CreerArticle(s);
  };
  const uint32_t sg = Service(g), sh = Service(h);
  S->TransfererDEtablissementsVersEtablissement(Principal, V{Annexe});
  EXPECT_FALSE(Existe(g));
  ASSERT_TRUE(E.Base->XiServiceGEP()->ArticleExiste(sg));
  EXPECT_EQ(E.Base->XiServiceGEP()->Article(sg).NumeroProfesseur, LJumeau);
  EXPECT_EQ(G(h).NumeroEtablissementBase, Principal);
  S->Supprimer(h, true);
  EXPECT_FALSE(Existe(h));
  EXPECT_FALSE(E.Base->XiServiceGEP()->ArticleExiste(sh));
  EXPECT_TRUE(E.Base->XiServiceGEP()->ArticleExiste(sg));
}

// A free identifier moves; one the destination holds merges its classes
// into the twin and goes; an establishment without copies moves nothing.
TEST_F(ProfesseursGEP, TransfererDeplaceOuFusionne) {
  const uint32_t LLibre = Copie(u"L", Annexe);
  const uint32_t LDouble = Copie(u"D", Annexe);
  const uint32_t LJumeau = Copie(u"D", Principal);
  const uint32_t d = Division(u"5A", LDouble, Annexe);
  S->TransfererDEtablissementsVersEtablissement(Principal, V{Annexe});
  EXPECT_EQ(G(LLibre).NumeroEtablissementBase, Principal);
  EXPECT_FALSE(Existe(LDouble));
  EXPECT_EQ(G(LJumeau).NumeroEtablissementBase, Principal);
  EXPECT_EQ(E.Base->XiDivisionGEP()->Article(d).NumeroProfPrincipal, LJumeau);

  // An unknown destination is no refusal of the write: it goes up, nothing
  // moved nor deleted.
  const uint32_t LReste = Copie(u"R", Annexe);
  const uint32_t LInconnu = E.Base->XiEtablissementBase()->DernierIdent() + 30;
  EXPECT_EQ(Refus([&] { S->TransfererDEtablissementsVersEtablissement(LInconnu, V{Annexe}); }),
            "Article inexistant");
  EXPECT_EQ(G(LReste).NumeroEtablissementBase, Annexe);
  S->ModifierEtablissementBase(LReste, Principal);
  const int LAvant = E.Base->XiProfesseurGEP()->NbArticles();
  EXPECT_EQ(Refus([&] { S->TransfererDEtablissementsVersEtablissement(Principal, V{Annexe}); }),
            "(rien)");
  EXPECT_EQ(E.Base->XiProfesseurGEP()->NbArticles(), LAvant);
}

// The merge of establishments moves the national teachers' copies through
// their service, the source going.
TEST_F(ProfesseursGEP, LaFusionDesEtablissementsDeplaceLesCopies) {
  const uint32_t LCopie = Copie(u"F", Annexe);
  E.Service<IServiceEtablissementBase>()->TransfererEtablissementsDansUnEtablissement(Principal,
                                                                                      V{Annexe});
  EXPECT_EQ(G(LCopie).NumeroEtablissementBase, Principal);
  EXPECT_FALSE(E.Base->XiEtablissementBase()->ArticleExiste(Annexe));
}

TEST_F(ProfesseursGEP, ModifierEtablissementBaseRefuse) {
  const uint32_t a = Copie(u"X", Annexe);
  Copie(u"X", Principal);
  const uint32_t LInconnu = E.Base->XiEtablissementBase()->DernierIdent() + 30;
  for (uint32_t LEtablissement : {0u, LInconnu}) {
    SCOPED_TRACE(LEtablissement);
    EXPECT_EQ(Refus([&] { S->ModifierEtablissementBase(a, LEtablissement); }),
              "Article inexistant");
  }
  // The destination holds that identifier already.
  EXPECT_NE(Refus([&] { S->ModifierEtablissementBase(a, Principal); }), "(rien)");
  EXPECT_EQ(G(a).NumeroEtablissementBase, Annexe);
}

}  // namespace test_professeur_gep
}  // namespace tessaron
