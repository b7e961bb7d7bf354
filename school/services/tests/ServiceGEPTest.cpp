// The national teaching services of the staging data: the checks of their
// setters, the arrays that keep what was done and count no success, the
// deletion with the course links, and the deletion by establishment, all or
// nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace {

using essai::Refus;

class ServicesGEP : public ::testing::Test {
 protected:
  ServicesGEP() : S(E.Service<IServiceServiceGEP>()) {}
  ~ServicesGEP() override { S = nullptr; }

  TXiServiceGEP* T() { return E.Base->XiServiceGEP(); }
  // A service with references of its own, in AEtablissement when given.
  uint32_t Service(uint32_t AEtablissement = 0) {
    TypeServiceGEP s;
    T()->ValeursParDefaut(s);
    E.Refs.Completer(T(), &s);
    if (AEtablissement != 0) s.NumeroEtablissement = AEtablissement;
    s.NumeroProfesseur = ProfesseurGEP();
    return T()->CreerArticle(s);
  }
  uint32_t ProfesseurGEP() {
    TypeProfesseurGEP r;
    E.Base->XiProfesseurGEP()->ValeursParDefaut(r);
    E.Refs.Completer(E.Base->XiProfesseurGEP(), &r);
    r.NumeroIndividu = U(std::to_string(++FRang));
    return E.Base->XiProfesseurGEP()->CreerArticle(r);
  }
  uint32_t Etablissement() {
    TypeEtablissementBase r;
    E.Base->XiEtablissementBase()->ValeursParDefaut(r);
    E.Refs.Completer(E.Base->XiEtablissementBase(), &r);
    r.Rang = Et_Secondaire;
    return E.Base->XiEtablissementBase()->CreerArticle(r);
  }
  uint32_t MatiereGEP() {
    TypeMatiereGEP r;
    E.Base->XiMatiereGEP()->ValeursParDefaut(r);
    E.Refs.Completer(E.Base->XiMatiereGEP(), &r);
    r.Code = r.Matricule = U(std::to_string(++FRang));
    return E.Base->XiMatiereGEP()->CreerArticle(r);
  }
  static std::vector<uint32_t> EnErreur(const IPtr<IResultat>& r) {
    std::vector<uint32_t> v;
    NumerosEnErreurDeResultat(r, v);
    return v;
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceServiceGEP> S;

 private:
  int FRang = 0;
};

// A teacher or a discipline may be cleared; the subject and the
// establishment must exist.
TEST_F(ServicesGEP, LesSettersVerifientLeursNumeros) {
  const uint32_t s = Service();
  ASSERT_NE(T()->Article(s).NumeroProfesseur, 0u);
  S->ModifierProfesseurGEP(s, 0);
  EXPECT_EQ(T()->Article(s).NumeroProfesseur, 0u);
  S->ModifierDisciplineGEP(s, 0);
  EXPECT_EQ(T()->Article(s).NumeroDiscipline, 0u);
  const uint32_t LMatiere = T()->Article(s).NumeroMatiere;
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const Cas LCas[] = {
      {"matière 0", [&] { S->ModifierMatiereGEP(s, 0); }},
      {"matière inconnue", [&] { S->ModifierMatiereGEP(s, 999999); }},
      {"professeur inconnu", [&] { S->ModifierProfesseurGEP(s, 999999); }},
      {"établissement 0", [&] { S->ModifierEtablissement(s, 0); }},
      {"service inconnu", [&] { S->ModifierTraite(999999, true); }},
  };
  for (const Cas& c : LCas) EXPECT_EQ(Refus(c.Appel), "Article inexistant") << c.Nom;
  EXPECT_EQ(T()->Article(s).NumeroMatiere, LMatiere);
  S->ModifierTraite(s, true);
  EXPECT_TRUE(T()->Article(s).Traite);
}

// The second element fails: cancelling, the first stays changed and the
// failure is raised; continuing, the third is changed too; no success is
// ever counted.
TEST_F(ServicesGEP, LesTableauxGardentCeQuiEstFaitSansCompterDeSucces) {
  for (const TypeOptionOperationTableau o : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
    SCOPED_TRACE(int(o));
    const uint32_t a = Service(), c = Service(), m = MatiereGEP();
    const std::vector<uint32_t> v = {a, 999999, c};
    IPtr<IResultat> r;
    const std::string LRefus = Refus([&] { r = S->ModifierMatiereGEPTableau(v, m, o); });
    EXPECT_EQ(T()->Article(a).NumeroMatiere, m);
    EXPECT_EQ(T()->Article(c).NumeroMatiere == m, o == OOT_ContinuerSiErreur);
    if (o == OOT_AnnulerSiErreur) {
      EXPECT_EQ(LRefus, "Erreur(s) lors de la modification d'un tableau d'articles");
      continue;
    }
    EXPECT_EQ(LRefus, "(rien)");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    const auto LTableau = As<IResultatOperationTableau>(r);
    ASSERT_TRUE(LTableau);
    EXPECT_EQ(LTableau->GetNbSucces(), 0);
  }
}

// A service goes with its course links; the services of establishments go
// all or none, and an establishment without services deletes nothing.
TEST_F(ServicesGEP, SuppressionsAvecLiensEtParEtablissement) {
  const uint32_t s = Service();
  TypeRelationCoursServiceGEP l;
  E.Base->XiRelationCoursServiceGEP()->ValeursParDefaut(l);
  E.Refs.Completer(E.Base->XiRelationCoursServiceGEP(), &l);
  l.NumeroServiceGEP = s;
  const uint32_t LLien = E.Base->XiRelationCoursServiceGEP()->CreerArticle(l);
  S->Supprimer(s);
  EXPECT_FALSE(T()->ArticleExiste(s));
  EXPECT_FALSE(E.Base->XiRelationCoursServiceGEP()->ArticleExiste(LLien));

  const uint32_t e1 = Etablissement(), e2 = Etablissement(), LVide = Etablissement();
  const uint32_t a = Service(e1), b = Service(e2);
  const size_t LAvant = T()->GetNumerosArticles().size();
  const std::vector<uint32_t> LRien = {LVide};
  S->SupprimerAvecEtablissements(LRien);
  EXPECT_EQ(T()->GetNumerosArticles().size(), LAvant);

  // A course link the course links' table refuses to lose keeps b, and a.
  TypeRelationCoursServiceGEP lb;
  E.Base->XiRelationCoursServiceGEP()->ValeursParDefaut(lb);
  E.Refs.Completer(E.Base->XiRelationCoursServiceGEP(), &lb);
  lb.NumeroServiceGEP = b;
  E.Base->XiRelationCoursServiceGEP()->CreerArticle(lb);
  E.Proxies.SetProxy(IServiceRelationCoursServiceGEP::IID, nullptr);
  const std::vector<uint32_t> LDeux = {e1, e2};
  EXPECT_EQ(Refus([&] { S->SupprimerAvecEtablissements(LDeux); }),
            "ServiceGEP non supprimé lors de transfert vers un autre établissement");
  EXPECT_TRUE(T()->ArticleExiste(a));
  EXPECT_TRUE(T()->ArticleExiste(b));
}

}  // namespace
}  // namespace tessaron
