// Temporary articles: negative Idents handed out from -1 down without gaps,
// the walk that tells a temporary course, courses through the base's local
// course service, and the removal of a relation with the relations derived
// from it through group composition.
#include <gtest/gtest.h>

#include <algorithm>

#include "invocation/ProxyServiceLocal.h"
#include "invocation/ServiceInvocable.h"
#include "school/engine/ArticlesTemporaires.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"

namespace tessaron {
namespace articles_temporaires {
namespace {

using G = TypeGenreRessource;

// The local course service: the course written as given, Ident included.
class TCoursLocalEssai : public TServiceInvocable, public TNonApplicable_IServiceCoursLocal {
 public:
  TS_CLASSE(TCoursLocalEssai, TServiceInvocable)
  TS_INTERFACES(IServiceCoursLocal)
  TCoursLocalEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  uint32_t DoCreerCoursLocal(TypeCours& c) override { return FBase->XiCours()->DoCreer(&c); }
  void DoSupprimerCoursLocal(uint32_t n) override { FBase->XiCours()->Supprimer(n); }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceCoursLocal::IID));
  }

 private:
  TBaseXiSco* FBase;
};

class ArticlesTemporaires : public ::testing::Test {
 protected:
  void SetUp() override {
    Service = Nouveau<TCoursLocalEssai>(&Liste, B());
    TSetupBaseXi::SetListeProxies(B(), &Liste);
  }
  void TearDown() override {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    Service = nullptr;
    Liste.Vider();
  }
  TBaseXiSco* B() { return Base.B(); }
  // A course record whose references the base holds (a stored course's).
  TypeCours Modele() {
    if (!FModele) FModele = Base.Cours(1, essai::Annee());
    return B()->XiCours()->Article(FModele);
  }
  uint32_t CoursTemporaire() {
    TypeCours c = Modele();
    return CreerCoursTemporaire(B(), c);
  }
  // The course's relations as (kind, resource), sorted.
  std::vector<std::pair<G, uint32_t>> Relations(uint32_t ACours) {
    std::vector<std::pair<G, uint32_t>> r;
    for (uint32_t n : B()->XiRelationCoursRessource()->ListerRelationsDuCours(ACours)) {
      const auto& x = B()->XiRelationCoursRessource()->Article(n);
      r.emplace_back(x.GenreRessource, x.NumeroRessource);
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  essai::TBaseMoteurEssai Base;
  TListeProxiesServicesInvocables Liste;
  IPtr<TCoursLocalEssai> Service;

 private:
  uint32_t FModele = 0;
};

TEST_F(ArticlesTemporaires, IdentsNegatifsSansTrou) {
  EXPECT_EQ(IdentTemporaire(1), 4294967295u);
  const uint32_t k = Base.Cours(1, essai::Annee());
  const uint32_t p = Base.Professeur();
  TXiRelationCoursRessource* t = B()->XiRelationCoursRessource();
  EXPECT_EQ(PremierIdentTemporaire(t), -1);
  AjouterRelationTemporaire(B(), k, p, essai::Annee(), G::Professeur);
  const uint32_t r2 = AjouterRelationTemporaire(B(), k, p, essai::Annee(), G::Professeur);
  EXPECT_EQ(t->GetIdent(r2), IdentTemporaire(2));
  EXPECT_EQ(PremierIdentTemporaire(t), -3);
  SupprimerRelation(B(), r2);
  EXPECT_EQ(PremierIdentTemporaire(t), -2);
  // Stored articles keep their positive Idents beside them.
  Base.Ressource(k, G::Professeur, p, essai::Annee());
  EXPECT_EQ(PremierIdentTemporaire(t), -2);
}

TEST_F(ArticlesTemporaires, CoursTemporaireSelonLaMarcheDepuisMoinsUn) {
  const uint32_t LStocke = Base.Cours(1, essai::Annee());
  const uint32_t c1 = CoursTemporaire();
  const uint32_t c2 = CoursTemporaire();
  ASSERT_NE(c2, 0u);
  EXPECT_EQ(B()->XiCours()->GetIdent(c2), IdentTemporaire(2));
  // A course of Ident -5 while -3 is free: the walk stops at -3.
  TypeCours c = Modele();
  c.Ident = IdentTemporaire(5);
  const uint32_t c5 = B()->XiCours()->DoCreer(&c);
  struct TCas {
    uint32_t Cours;
    bool Temporaire;
  };
  for (const TCas& x :
       {TCas{c1, true}, TCas{c2, true}, TCas{c5, false}, TCas{LStocke, false}, TCas{9999, false}})
    EXPECT_EQ(EstCoursTemporaire(B(), x.Cours), x.Temporaire) << x.Cours;
  SupprimerCoursTemporaire(B(), c2);
  EXPECT_FALSE(B()->XiCours()->ArticleExiste(c2));
  EXPECT_EQ(PremierIdentTemporaire(B()->XiCours()), -2);
}

// Group G1 of classes A and B, group G2 of class A. Deleting the course's
// relation with G1 deletes those with A and B, never the one with G2;
// deleting the relation with A deletes those with the groups made of A.
TEST_F(ArticlesTemporaires, RelationsDeriveesParLaComposition) {
  const uint32_t a = Base.Classe(), b = Base.Classe(), g1 = Base.Groupe(), g2 = Base.Groupe();
  Base.Composante(g1, G::Classe, a);
  Base.Composante(g1, G::Classe, b);
  Base.Composante(g2, G::Classe, a);
  const uint32_t k = Base.Cours(1, essai::Annee());
  const uint32_t LRelG1 = AjouterRelationTemporaire(B(), k, g1, essai::Annee(), G::Groupe);
  AjouterRelationTemporaire(B(), k, g2, essai::Annee(), G::Groupe);
  AjouterRelationTemporaire(B(), k, a, essai::Annee(), G::Classe);
  // The group's relation completed with its missing component (B only).
  CompleterRelationGroupeTemporaire(B(), B()->XiRelationCoursRessource()->Article(LRelG1));
  using V = std::vector<std::pair<G, uint32_t>>;
  EXPECT_EQ(Relations(k), (V{{G::Groupe, g1}, {G::Groupe, g2}, {G::Classe, a}, {G::Classe, b}}));

  SupprimerRelationEtDerivees(B(), LRelG1, true);
  EXPECT_EQ(Relations(k), (V{{G::Groupe, g2}, {G::Classe, a}, {G::Classe, b}}));
  const uint32_t LRelG1Bis = AjouterRelationTemporaire(B(), k, g1, essai::Annee(), G::Groupe);
  SupprimerRelationEtDerivees(B(), LRelG1Bis, false);
  EXPECT_EQ(Relations(k), (V{{G::Groupe, g2}}));

  AjouterRelationTemporaire(B(), k, a, essai::Annee(), G::Classe);
  AjouterRelationTemporaire(B(), k, b, essai::Annee(), G::Classe);
  SupprimerRelationsDuCoursDeGenre(B(), k, G::Classe);
  EXPECT_TRUE(Relations(k).empty());
  SupprimerRelationEtDerivees(B(), 12345, false);  // absent: nothing

  AjouterRelationTemporaire(B(), k, a, essai::Semaines({1}), G::Classe);
  AjouterRelationTemporaire(B(), k, b, essai::Semaines({2}), G::Classe);
  TypeEnsemblesRessourcesParGenre e;
  e[size_t(G::Classe)].Add({a, b});
  SupprimerRelationsDuCoursParRessources(B(), k, e, true, essai::Semaines({2}));
  EXPECT_EQ(Relations(k), (V{{G::Classe, a}}));
}

// A computation that creates a temporary course, its relations (a group
// completed with its components) and a rights precision, deletes one of them
// itself, then fails: every temporary article goes, the stored ones stay.
TEST_F(ArticlesTemporaires, AucunArticleTemporaireNeSurvitAUnEchec) {
  const uint32_t a = Base.Classe(), b = Base.Classe(), g = Base.Groupe(), p = Base.Professeur();
  Base.Composante(g, G::Classe, a);
  Base.Composante(g, G::Classe, b);
  const uint32_t LStocke = Base.Cours(1, essai::Annee());
  Base.Ressource(LStocke, G::Professeur, p, essai::Annee());
  TXiCours* c = B()->XiCours();
  TXiRelationCoursRessource* r = B()->XiRelationCoursRessource();
  TXiPrecisionDroit* d = B()->XiPrecisionDroit();
  const size_t LRelationsStockees = Relations(LStocke).size();
  try {
    TArticlesTemporaires t(B());
    TypeCours x = Modele();
    const uint32_t k = t.CreerCours(x);
    ASSERT_NE(k, 0u);
    EXPECT_TRUE(EstCoursTemporaire(B(), k));
    const uint32_t LRelP = t.AjouterRelation(k, p, essai::Annee(), G::Professeur);
    const uint32_t LRelG = t.AjouterRelation(k, g, essai::Annee(), G::Groupe);
    t.CompleterRelationGroupe(r->Article(LRelG));
    EXPECT_EQ(Relations(k).size(), 4u);
    TypePrecisionDroitPour LPour;
    LPour.Genre = GPDP_Professeur;
    LPour.NumeroPour = p;
    TypePrecisionDroitSur LSur;
    LSur.NumeroSur = k;
    EXPECT_NE(t.AjouterPrecisionDroit(GPD_ReservationSalleHebdo, LPour, LSur), 0u);
    SupprimerRelation(B(), LRelP);  // gone before the guard: left alone
    throw Exception(u"échec injecté");
  } catch (const Exception&) {
  }
  for (int32_t i = 1; i <= 6; ++i)
    for (const TXiClientServeur_* x :
         {static_cast<const TXiClientServeur_*>(c), static_cast<const TXiClientServeur_*>(r),
          static_cast<const TXiClientServeur_*>(d)})
      EXPECT_EQ(x->GetNumeroParIdent(IdentTemporaire(i)), 0u) << i;
  EXPECT_TRUE(c->ArticleExiste(LStocke));
  EXPECT_EQ(Relations(LStocke).size(), LRelationsStockees);
}

// Liberer lets a deletion's failure through, what came before it deleted;
// the destructor then has nothing left to raise.
TEST_F(ArticlesTemporaires, LibererLaisseRemonterLEchec) {
  const uint32_t p = Base.Professeur();
  TXiRelationCoursRessource* r = B()->XiRelationCoursRessource();
  uint32_t k = 0;
  {
    TArticlesTemporaires t(B());
    TypeCours x = Modele();
    k = t.CreerCours(x);
    // A stored relation on the temporary course: the course cannot go.
    Base.Ressource(k, G::Professeur, p, essai::Annee());
    t.AjouterRelation(k, p, essai::Annee(), G::Professeur);
    EXPECT_ANY_THROW(t.Liberer());
    EXPECT_EQ(r->GetNumeroParIdent(IdentTemporaire(1)), 0u);
    EXPECT_TRUE(B()->XiCours()->ArticleExiste(k));
  }
  EXPECT_TRUE(B()->XiCours()->ArticleExiste(k));
}

}  // namespace
}  // namespace articles_temporaires
}  // namespace tessaron
