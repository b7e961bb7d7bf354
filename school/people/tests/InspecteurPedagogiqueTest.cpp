// The inspectors' service on the small school: the academy's logins at
// creation and after, the disciplines replaced, the deletion's detachments
// and what it leaves, and a kept visa that refuses the deletion before
// anything changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/people/tests/ProfesseurEssai.h"

namespace tessaron {
namespace essai_inspecteur {

using essai_professeur::Refus;

class Inspecteurs : public ::testing::Test {
 protected:
  IPtr<IServiceInspecteurPedagogique> S() { return E.Service<IServiceInspecteurPedagogique>(); }
  uint32_t Creer(const UString& ANom) {
    uint32_t n = 0;
    S()->Creer(ANom, u"Jean", n);
    return n;
  }
  const TypeInspecteurPedagogique& I(uint32_t n) {
    return E.Base->XiInspecteurPedagogique()->Article(n);
  }
  const TypeAuthentifiant& Login(uint32_t n) { return E.Base->XiAuthentifiant()->Article(n); }
  uint32_t Discipline(const UString& ALibelle) {
    TypeDiscipline d;
    E.Base->XiDiscipline()->ValeursParDefaut(d);
    d.Nom = ALibelle;
    d.Libelle = ALibelle;
    return E.Refs.Creer(E.Base->XiDiscipline(), d);
  }
  size_t Disciplines(uint32_t n) {
    return ArticlesDontChampVaut(E.Base->XiRelationInspecteurDiscipline(), u"NumeroInspecteur", n)
        .size();
  }
  essai_professeur::TProfesseursEssai E;
};

// Web and workspace logins of the academy's population, no single
// sign-on; a free login named by the model is kept, given that population.
TEST_F(Inspecteurs, LesLoginsSontDeLAcademie) {
  const uint32_t n = Creer(u"Garnier");
  const TypeInspecteurPedagogique& r = I(n);
  for (uint32_t a : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT}) {
    ASSERT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(a));
    EXPECT_EQ(Login(a).GenreConnexion, GConnex_Academie);
  }
  EXPECT_EQ(Login(r.NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);

  TypeInspecteurPedagogique m;
  E.Base->XiInspecteurPedagogique()->ValeursParDefaut(m);
  m.Nom = u"Morel";
  m.NumeroAuthentifiant = essai_professeur::AuthentifiantLibre(&*E.Base, GAut_Nebrix);
  uint32_t k = 0;
  S()->CreerSurModele(m, k);
  EXPECT_EQ(I(k).NumeroAuthentifiant, m.NumeroAuthentifiant);
  EXPECT_EQ(Login(m.NumeroAuthentifiant).GenreConnexion, GConnex_Academie);
  EXPECT_NE(I(k).NumeroAuthentifiantENT, 0u);

  // A whole login record written later keeps its kind and population.
  TypeAuthentifiant a = Login(I(k).NumeroAuthentifiant);
  a.GenreConnexion = GConnex_PersonnelProfs;
  a.GenreAuthentifiant = GAut_ENT;
  a.Login = essai_professeur::Login(u"morel.ipr");
  S()->ModifierAuthentifiant(k, a, false);
  EXPECT_EQ(Login(I(k).NumeroAuthentifiant).GenreConnexion, GConnex_Academie);
  EXPECT_EQ(Login(I(k).NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(Login(I(k).NumeroAuthentifiant).Login.GetEnClair(), u"morel.ipr");
}

TEST_F(Inspecteurs, LesDisciplinesDonneesRemplacentLesSiennes) {
  const uint32_t n = Creer(u"Disc");
  const uint32_t a = Discipline(u"Lettres"), b = Discipline(u"Histoire");
  S()->ModifierTableauDiscipline(n, std::vector<uint32_t>{a, b});
  EXPECT_EQ(Disciplines(n), 2u);
  S()->ModifierTableauDiscipline(n, std::vector<uint32_t>{b});
  EXPECT_EQ(Disciplines(n), 1u);
  S()->ModifierTableauDiscipline(n, std::vector<uint32_t>{});
  EXPECT_EQ(Disciplines(n), 0u);
}

// The teachers lose their inspector, the disciplines go, and so do the
// contact details and three logins; the imported login stays. A teacher
// pointing to him is told by the integrity check and does not keep him.
TEST_F(Inspecteurs, LaSuppressionDetacheEtLaisseLeLoginImporte) {
  const uint32_t n = Creer(u"Depart");
  const uint32_t p = E.Creer(u"Durand");
  E.Profs()->ModifierInspecteur(p, n);
  S()->ModifierTableauDiscipline(n, std::vector<uint32_t>{Discipline(u"Maths")});
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  S()->ModifierCoordonnees(n, c);
  TypeInspecteurPedagogique r = I(n);
  r.NumeroAuthentifiantImportENT = essai_professeur::AuthentifiantLibre(&*E.Base, GAut_ImportENT);
  E.Base->XiInspecteurPedagogique()->Modifier(n, r);
  ASSERT_NE(r.NumeroCoordonnees, 0u);

  IPtr<IServiceIntegriteInspecteurPedagogique> LIntegrite =
      E.Service<IServiceIntegriteInspecteurPedagogique>();
  bool LParProfesseur = false, LNonSupprimable = true;
  EXPECT_TRUE(LIntegrite->EstSupprimable(n, LParProfesseur, LNonSupprimable));
  EXPECT_TRUE(LParProfesseur);
  EXPECT_FALSE(LNonSupprimable);

  S()->Supprimer(n);
  EXPECT_FALSE(E.Base->XiInspecteurPedagogique()->ArticleExiste(n));
  EXPECT_EQ(E.Prof(p).NumeroInspecteur, 0u);
  EXPECT_EQ(Disciplines(n), 0u);
  EXPECT_FALSE(E.Base->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees));
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant));
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantENT));
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantImportENT));
}

// A kept visa: the deletion refused with its reason before anything
// changes, and the integrity check says no.
TEST_F(Inspecteurs, UnVisaConserveRefuseLaSuppressionSansRienChanger) {
  const uint32_t n = Creer(u"Viseur");
  const uint32_t p = E.Creer(u"Martin");
  E.Profs()->ModifierInspecteur(p, n);
  S()->ModifierTableauDiscipline(n, std::vector<uint32_t>{Discipline(u"Anglais")});
  TypeVisaCahierDeTexte v;
  v.GenreIndividu = GIA_Inspecteur;
  v.NumeroIndividu = n;
  E.Refs.Creer(E.Base->XiVisaCahierDeTexte(), v);

  const std::string m = Refus([&] { S()->Supprimer(n); });
  EXPECT_NE(m.find("visas"), std::string::npos) << m;
  EXPECT_TRUE(E.Base->XiInspecteurPedagogique()->ArticleExiste(n));
  EXPECT_EQ(E.Prof(p).NumeroInspecteur, n);
  EXPECT_EQ(Disciplines(n), 1u);
  bool LParProfesseur = false, LNonSupprimable = true;
  EXPECT_FALSE(E.Service<IServiceIntegriteInspecteurPedagogique>()->EstSupprimable(
      n, LParProfesseur, LNonSupprimable));
  EXPECT_FALSE(LNonSupprimable);
  EXPECT_EQ(Refus([&] { S()->Supprimer(999); }), "Article inexistant");
}

// An unknown inspector's workspace login cannot be changed; his other
// logins are missing articles. No login is made.
TEST_F(Inspecteurs, UnInspecteurInconnu) {
  const int32_t LLogins = E.Base->XiAuthentifiant()->NbArticles();
  EXPECT_EQ(Refus([&] { S()->ModifierLoginENT(9999, essai_professeur::Login(u"ent-x")); }),
            "Modification impossible");
  EXPECT_EQ(Refus([&] { S()->ModifierLoginCAS(9999, essai_professeur::Login(u"cas-x")); }),
            "Article inexistant");
  EXPECT_EQ(E.Base->XiAuthentifiant()->NbArticles(), LLogins);
}

// Every login change keeps the academy's population: a single-sign-on
// login made by its text, then dropped by a new workspace login; an
// imported login forced to its kind.
TEST_F(Inspecteurs, LesLoginsApresLaCreationRestentDeLAcademie) {
  const uint32_t n = Creer(u"Sso");
  S()->ModifierLoginCAS(n, essai_professeur::Login(u"cas-inspecteur"));
  const uint32_t LCAS = I(n).NumeroAuthentifiantCAS;
  ASSERT_NE(LCAS, 0u);
  EXPECT_EQ(Login(LCAS).GenreConnexion, GConnex_Academie);
  S()->ModifierLoginENT(n, essai_professeur::Login(u"ent-inspecteur"));
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(LCAS));
  EXPECT_EQ(I(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Login(I(n).NumeroAuthentifiantENT).Login.GetEnClair(), u"ent-inspecteur");

  TypeAuthentifiant i;
  E.Base->XiAuthentifiant()->InitialiserArticle(&i);
  i.GenreConnexion = GConnex_PersonnelProfs;
  S()->ModifierAuthentifiantImportENT(n, i, false);
  ASSERT_NE(I(n).NumeroAuthentifiantImportENT, 0u);
  EXPECT_EQ(Login(I(n).NumeroAuthentifiantImportENT).GenreAuthentifiant, GAut_ImportENT);
  EXPECT_EQ(Login(I(n).NumeroAuthentifiantImportENT).GenreConnexion, GConnex_Academie);

  TypeAuthentifiant c;
  E.Base->XiAuthentifiant()->InitialiserArticle(&c);
  c.Login.SetEnClair(u"cas-complet");
  S()->ModifierAuthentifiantCAS(n, c, false);
  EXPECT_EQ(Login(I(n).NumeroAuthentifiantCAS).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(Login(I(n).NumeroAuthentifiantCAS).GenreConnexion, GConnex_Academie);

  const UString LMot = Login(I(n).NumeroAuthentifiant).MotDePasse.GetEnClair();
  S()->AffecterMotDePasseAleatoireTableau(std::vector<uint32_t>{n}, OOT_AnnulerSiErreur);
  EXPECT_NE(Login(I(n).NumeroAuthentifiant).MotDePasse.GetEnClair(), LMot);
}

// The logins' service deleting an inspector's login gives him a new one
// of its kind first, so the deletion is not refused.
TEST_F(Inspecteurs, LeServiceDesLoginsDonneUnNouveauLogin) {
  const uint32_t n = Creer(u"Relogin");
  const uint32_t LAncien = I(n).NumeroAuthentifiant;
  E.Service<IServiceAuthentifiant>()->Supprimer(LAncien);
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(LAncien));
  ASSERT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(I(n).NumeroAuthentifiant));
  EXPECT_EQ(Login(I(n).NumeroAuthentifiant).GenreConnexion, GConnex_Academie);
}

}  // namespace essai_inspecteur
}  // namespace tessaron
