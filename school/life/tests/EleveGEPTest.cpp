// The national pupil copies' plain service: a copy's contact details belong
// to it alone, and its deletion takes it from the school's pupils and its
// relations first. Their in-process service: the division's establishment,
// contact details of its own and those it leaves deleted, the deletion with
// its relations and contact details, no remote caller.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "invocation/ProxyServiceInvocable.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_EleveGEP.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_eleve_gep {

using essai_vie_scolaire::TVieScolaireEssai;

class EleveGEP : public ::testing::Test {
 protected:
  TVieScolaireEssai E;
  IPtr<IServiceEleveGEPDirect> S() { return E.Service<IServiceEleveGEPDirect>(); }
  TypeEleveGEP Modele(uint32_t ACoordonnees) {
    TypeEleveGEP g;
    E.Base->XiEleveGEP()->ValeursParDefaut(g);
    E.Refs.Completer(E.Base->XiEleveGEP(), &g);
    g.NumeroCoordonneesMemoire = ACoordonnees;
    g.Nom = u"GEP" + U(std::to_string(++FRang));  // the copies' names are unique
    return g;
  }
  int FRang = 0;
  uint32_t Memoire() {
    TypeCoordonnees c;
    E.Base->XiCoordonneesMemoire()->ValeursParDefaut(c);
    return E.Base->XiCoordonneesMemoire()->CreerArticle(c);
  }
};

TEST_F(EleveGEP, LesCoordonneesDUneCopieNeSontQuAElle) {
  const uint32_t c1 = Memoire(), c2 = Memoire();
  TypeEleveGEP g1 = Modele(c1);
  uint32_t n1 = 0, n2 = 0;
  S()->CreerSurModele(g1, n1);
  TypeEleveGEP g2 = Modele(c1);
  const UString LNom2 = g2.Nom;
  try {
    S()->CreerSurModele(g2, n2);
    ADD_FAILURE() << "accepté";
  } catch (const EArgumentInvalide& x) {
    EXPECT_EQ(x.Message(), u"Modification impossible : adresse déjà référencée");
  }
  g2.NumeroCoordonneesMemoire = c2;
  S()->CreerSurModele(g2, n2);
  EXPECT_EQ(E.Base->XiEleveGEP()->Article(n2).Nom, LNom2);
  g2.NumeroCoordonneesMemoire = c1;
  EXPECT_THROW(S()->ModifierSurModele(n2, g2), EArgumentInvalide);
  EXPECT_EQ(E.Base->XiEleveGEP()->Article(n2).NumeroCoordonneesMemoire, c2);
  // Its own stay its own.
  g1 = E.Base->XiEleveGEP()->Article(n1);
  S()->ModifierSurModele(n1, g1);
  EXPECT_EQ(E.Base->XiEleveGEP()->Article(n1).NumeroCoordonneesMemoire, c1);
}

// The pupil pointing to the copy loses it, the copy's grant, group and
// subject relations go with it, another copy's stay.
TEST_F(EleveGEP, LaSuppressionDetacheLesElevesEtPrendSesRelations) {
  uint32_t n = 0, LAutre = 0;
  TypeEleveGEP g = Modele(0);
  S()->CreerSurModele(g, n);
  g = Modele(0);
  S()->CreerSurModele(g, LAutre);
  const uint32_t e = E.Creer(u"Copie");
  E.Eleves()->ModifierEleveGEP(e, n);
  auto Relations = [&](uint32_t ACopie) {
    TypeRelationBourseEleveGEP b;
    b.NumeroEleveGEP = ACopie;
    TypeRelationGroupeEleveGEP r;
    r.NumeroEleveGEP = ACopie;
    TypeRelationMatiereEleveGEP m;
    E.Base->XiRelationMatiereEleveGEP()->ValeursParDefaut(m);
    m.NumeroEleveGEP = ACopie;
    return std::array<uint32_t, 3>{E.Refs.Creer(E.Base->XiRelationBourseEleveGEP(), b),
                                   E.Refs.Creer(E.Base->XiRelationGroupeEleveGEP(), r),
                                   E.Refs.Creer(E.Base->XiRelationMatiereEleveGEP(), m)};
  };
  const auto LSiennes = Relations(n);
  const auto LAutres = Relations(LAutre);

  S()->Supprimer(n);
  EXPECT_FALSE(E.Base->XiEleveGEP()->ArticleExiste(n));
  EXPECT_EQ(E.Eleve(e).NumeroEleveGEP, 0u);
  EXPECT_FALSE(E.Base->XiRelationBourseEleveGEP()->ArticleExiste(LSiennes[0]));
  EXPECT_FALSE(E.Base->XiRelationGroupeEleveGEP()->ArticleExiste(LSiennes[1]));
  EXPECT_FALSE(E.Base->XiRelationMatiereEleveGEP()->ArticleExiste(LSiennes[2]));
  EXPECT_TRUE(E.Base->XiRelationBourseEleveGEP()->ArticleExiste(LAutres[0]));
  EXPECT_TRUE(E.Base->XiRelationGroupeEleveGEP()->ArticleExiste(LAutres[1]));
  EXPECT_TRUE(E.Base->XiRelationMatiereEleveGEP()->ArticleExiste(LAutres[2]));
}

class EleveGEPLocal : public EleveGEP {
 protected:
  IPtr<IServiceEleveGEP> L() { return E.Service<IServiceEleveGEP>(); }
  TXiEleveGEP* T() { return E.Base->XiEleveGEP(); }
  TXiCoordonneesMemoire* M() { return E.Base->XiCoordonneesMemoire(); }
  TypeCoordonnees Adresse(const UString& ALigne) {
    TypeCoordonnees c;
    M()->ValeursParDefaut(c);
    c.Adresse1 = ALigne;
    return c;
  }
  uint32_t Copie(const UString& ALigne) {
    TypeEleveGEP g = Modele(0);
    TypeCoordonnees c = Adresse(ALigne);
    uint32_t n = 0;
    L()->CreerSurModele(g, c, n);
    return n;
  }
};

// The establishments' merge hands the copies of a merged establishment to
// this service, which moves them to the establishment kept.
TEST_F(EleveGEPLocal, LaFusionDesEtablissementsDeplaceLesCopies) {
  const uint32_t n = Copie(u"1 rue Basse");
  const uint32_t LOrigine = T()->Article(n).NumeroEtablissementBase;
  TypeEtablissementBase b;
  E.Base->XiEtablissementBase()->ValeursParDefaut(b);
  b.Rang = Et_Secondaire;
  const uint32_t LDestination = E.Refs.Creer(E.Base->XiEtablissementBase(), b);
  E.Service<IServiceEtablissementBase>()->TransfererEtablissementsDansUnEtablissement(
      LDestination, std::vector<uint32_t>{LOrigine});
  EXPECT_FALSE(E.Base->XiEtablissementBase()->ArticleExiste(LOrigine));
  EXPECT_EQ(T()->Article(n).NumeroEtablissementBase, LDestination);
}

// The establishment comes from the division, whatever the caller put; the
// contact details are made for the copy, never another copy's.
TEST_F(EleveGEPLocal, CreationDansLEtablissementDeSaDivision) {
  const uint32_t LAutre = Copie(u"1 rue Basse");
  TypeEtablissementBase b;
  E.Base->XiEtablissementBase()->ValeursParDefaut(b);
  b.Rang = Et_Secondaire;
  const uint32_t LEtablissement = E.Refs.Creer(E.Base->XiEtablissementBase(), b);
  TypeDivisionGEP d;
  E.Base->XiDivisionGEP()->ValeursParDefaut(d);
  d.Nom = u"3A";
  d.NumeroEtablissementBase = LEtablissement;
  const uint32_t LDivision = E.Refs.Creer(E.Base->XiDivisionGEP(), d);
  TypeEleveGEP g = Modele(T()->Article(LAutre).NumeroCoordonneesMemoire);
  g.NumeroDivision = LDivision;
  g.NumeroEtablissementBase = 0;
  TypeCoordonnees c = Adresse(u"2 rue Haute");
  uint32_t n = 0;
  L()->CreerSurModele(g, c, n);
  EXPECT_EQ(T()->Article(n).NumeroEtablissementBase, LEtablissement);
  const uint32_t m = T()->Article(n).NumeroCoordonneesMemoire;
  ASSERT_TRUE(M()->ArticleExiste(m));
  EXPECT_NE(m, T()->Article(LAutre).NumeroCoordonneesMemoire);
  EXPECT_EQ(M()->Article(m).Adresse1, u"2 rue Haute");
  // A division of no row refused, the copy unchanged.
  EXPECT_THROW(L()->ModifierDivisionGEP(n, E.Base->XiDivisionGEP()->DernierIdent() + 9),
               EExceptionArticleInexistant);
  EXPECT_EQ(T()->Article(n).NumeroDivision, LDivision);
}

// Whole records: contact details left are deleted, the same ones kept,
// another copy's refused with nothing changed; the contact details changed
// in place.
TEST_F(EleveGEPLocal, LesCoordonneesQuitteesSontSupprimees) {
  const uint32_t n = Copie(u"1 rue Basse"), LAutre = Copie(u"3 rue Neuve");
  const uint32_t m = T()->Article(n).NumeroCoordonneesMemoire;
  TypeEleveGEP g = T()->Article(n);
  g.Prenom = u"Lise";
  L()->ModifierSurModele(n, g);
  EXPECT_TRUE(M()->ArticleExiste(m));
  EXPECT_EQ(T()->Article(n).Prenom, u"Lise");
  g.NumeroCoordonneesMemoire = T()->Article(LAutre).NumeroCoordonneesMemoire;
  g.Prenom = u"Zoé";
  EXPECT_THROW(L()->ModifierSurModele(n, g), EArgumentInvalide);
  EXPECT_EQ(T()->Article(n).Prenom, u"Lise");
  EXPECT_TRUE(M()->ArticleExiste(m));
  TypeCoordonnees c = Adresse(u"4 rue Claire");
  g.NumeroCoordonneesMemoire = M()->CreerArticle(c);
  L()->ModifierSurModele(n, g);
  EXPECT_FALSE(M()->ArticleExiste(m));
  c = Adresse(u"5 rue Large");
  L()->ModifierCoordonnees(n, c);
  EXPECT_EQ(M()->Article(g.NumeroCoordonneesMemoire).Adresse1, u"5 rue Large");
}

// The relations with national responsibles and grants, the pupil's link
// and the contact details go with the copy; another copy keeps its own.
TEST_F(EleveGEPLocal, LaSuppressionPrendSesRelationsEtSesCoordonnees) {
  const uint32_t n = Copie(u"1 rue Basse"), LAutre = Copie(u"3 rue Neuve");
  const uint32_t m = T()->Article(n).NumeroCoordonneesMemoire;
  const uint32_t e = E.Creer(u"Copie");
  E.Eleves()->ModifierEleveGEP(e, n);
  TypeRelationEleveGEPResponsableGEP r;
  E.Base->XiRelationEleveGEPResponsableGEP()->ValeursParDefaut(r);
  r.NumeroEleveGEP = n;
  const uint32_t LParent = E.Refs.Creer(E.Base->XiRelationEleveGEPResponsableGEP(), r);
  TypeRelationBourseEleveGEP b;
  b.NumeroEleveGEP = n;
  const uint32_t LBourse = E.Refs.Creer(E.Base->XiRelationBourseEleveGEP(), b);

  L()->Supprimer(n);
  EXPECT_FALSE(T()->ArticleExiste(n));
  EXPECT_FALSE(M()->ArticleExiste(m));
  EXPECT_FALSE(E.Base->XiRelationEleveGEPResponsableGEP()->ArticleExiste(LParent));
  EXPECT_FALSE(E.Base->XiRelationBourseEleveGEP()->ArticleExiste(LBourse));
  EXPECT_EQ(E.Eleve(e).NumeroEleveGEP, 0u);
  EXPECT_TRUE(M()->ArticleExiste(T()->Article(LAutre).NumeroCoordonneesMemoire));
  // Every copy, each with its contact details.
  L()->SupprimerTous(OOT_AnnulerSiErreur);
  EXPECT_EQ(T()->NbArticles(), 0);
  EXPECT_EQ(M()->NbArticles(), 0);
}

// The marks, the MEF reset of an empty table, the transfer; a remote call
// refused by the dispatch.
TEST_F(EleveGEPLocal, MarquesTransfertEtAppelDistant) {
  auto r = Supports<IResultatOperationTableau>(
      L()->ReinitialiserMEFGEPDeTous(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 0);
  EXPECT_EQ(r->GetNbErreurs(), 0);
  const uint32_t n = Copie(u"1 rue Basse");
  L()->MarquerATraiter(n);
  EXPECT_TRUE(T()->Article(n).ATraiter);
  L()->MarquerTousANePasTraiter();
  EXPECT_FALSE(T()->Article(n).ATraiter);
  TypeEtablissementBase b;
  E.Base->XiEtablissementBase()->ValeursParDefaut(b);
  b.Rang = Et_Secondaire;
  const uint32_t LDestination = E.Refs.Creer(E.Base->XiEtablissementBase(), b);
  const uint32_t LOrigine = T()->Article(n).NumeroEtablissementBase;
  const std::vector<uint32_t> LOrigines{LOrigine};
  L()->TransfererDEtablissementsVersEtablissement(LDestination, LOrigines);
  EXPECT_EQ(T()->Article(n).NumeroEtablissementBase, LDestination);
  TypeOctets LReponse;
  try {
    E.Proxies.InvoquerViaProxy(IServiceEleveGEP::IID, 0, LReponse, {}, {}, nullptr);
    ADD_FAILURE() << "appel distant accepté";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message(), u"L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

}  // namespace test_eleve_gep
}  // namespace tessaron
