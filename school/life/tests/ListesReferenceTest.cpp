// The family and social reference lists: what each deletion takes and
// what it clears, whoever named the deleted article.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "school/interfaces/life/ServiceSco_Bourse.h"
#include "school/interfaces/life/ServiceSco_CompagnieAssurance.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_Mutuelle.h"
#include "school/interfaces/people/ServiceSco_LienParente.h"
#include "school/interfaces/people/ServiceSco_Profession.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/life/tests/EntreprisesEssai.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"

namespace tessaron {
namespace test_listes_reference {

using essai_entreprises::TEntreprisesEssai;

// Deletes entries of the reference lists through their services and checks the rows that named
// them: link rows go with the entry, while pupils, companies, responsibles and family relations
// stay with the number reset to 0. Rows are mostly written straight into the tables, then one
// deletion is made and the tables are read again. Two tests first swap the service that owns the
// naming rows for a double that refuses, and expect the deletion to fail with the entry and its
// rows unchanged. The doubles go in after the rows are set up, so the preparation meets no
// refusal.
class ListesReference : public ::testing::Test {
 protected:
  TEntreprisesEssai E;
  template <class T>
  uint32_t Ligne(TXiClientServeur<T>* ATable, T r) {
    // Writes the row without passing by a service and gives back its number. T is deduced from
    // both arguments, so a row of another table's type does not compile.
    return E.Refs.Creer(ATable, r);
  }
};

TEST_F(ListesReference, BourseSupprimeeAvecSesLiens) {
  IPtr<IServiceBourse> s = E.Service<IServiceBourse>();
  uint32_t b = 0, LAutre = 0;
  s->Creer(u"BN", u"Nat.", u"Bourse nationale", true, b);
  s->Creer(u"BD", u"Dép.", u"Bourse départementale", false, LAutre);
  const uint32_t e = E.Creer(u"Boursier");
  // The pupil holds both grants, so the test tells a deletion by grant from one by pupil: of the
  // two links, the one to LAutre must be left.
  Ligne(E.Base->XiRelationBourseEleve(), TypeRelationBourseEleve{0, b, e});
  const uint32_t LGarde =
      Ligne(E.Base->XiRelationBourseEleve(), TypeRelationBourseEleve{0, LAutre, e});
  // The last field stays at 0, so this row can be found through its grant alone.
  Ligne(E.Base->XiRelationBourseEleveGEP(), TypeRelationBourseEleveGEP{0, b, 0});
  s->Supprimer(b);
  EXPECT_FALSE(E.Base->XiBourse()->ArticleExiste(b));
  EXPECT_EQ(E.Base->XiRelationBourseEleve()->NbArticles(), 1);
  EXPECT_TRUE(E.Base->XiRelationBourseEleve()->ArticleExiste(LGarde));
  EXPECT_EQ(E.Base->XiRelationBourseEleveGEP()->NbArticles(), 0);
  EXPECT_TRUE(E.Base->XiEleve()->ArticleExiste(e));
}

TEST_F(ListesReference, AssureurEtMutuelleRetiresDeCeuxQuiLesNomment) {
  uint32_t a = 0, m = 0;
  E.Service<IServiceCompagnieAssurance>()->Creer(u"Assur", a);
  E.Service<IServiceMutuelle>()->Creer(u"Mutuelle", m);
  E.Entreprises()->ModifierCompagnieAssurance(E.Garage, a);
  const uint32_t e = E.Creer(u"Assure");
  // Modifier takes a whole row, so the pupil is read first and two fields are changed; the others
  // are written back as they were.
  TypeEleve r = E.Eleve(e);
  r.NumeroCompagnieAssurance = a;
  r.NumeroMutuelle = m;
  E.Base->XiEleve()->Modifier(e, r);
  E.Service<IServiceCompagnieAssurance>()->Supprimer(a);
  E.Service<IServiceMutuelle>()->Supprimer(m);
  // The insurer was named by a company and by a pupil, and one deletion has to clear both.
  EXPECT_EQ(E.Entreprise(E.Garage).NumeroCompagnieAssurance, 0u);
  EXPECT_EQ(E.Eleve(e).NumeroCompagnieAssurance, 0u);
  EXPECT_EQ(E.Eleve(e).NumeroMutuelle, 0u);
  EXPECT_FALSE(E.Base->XiCompagnieAssurance()->ArticleExiste(a));
  EXPECT_FALSE(E.Base->XiMutuelle()->ArticleExiste(m));
}

// Stands for the pupils' service and refuses to change their insurer.
class TElevesQuiGardentLAssureur : public essai_structure::TDouble,
                                   public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesQuiGardentLAssureur, essai_structure::TDouble)
  TS_INTERFACES(IServiceEleve)
  using essai_structure::TDouble::TDouble;
  // Refuses whatever the list holds, even an empty one. The other methods of the interface come
  // from the TNonApplicable base.
  IPtr<IResultat> ModifierCompagnieAssuranceTableau(std::span<const uint32_t>, uint32_t,
                                                    const TypeOptionOperationTableau&) override {
    // This refusal is thrown, whereas the doubles further down return an error result; a deletion
    // has to stop in both cases.
    throw Exception(u"assureur verrouillé");
  }
};

// The pupils' service refusing to clear their insurer refuses its deletion:
// the company keeps it too.
TEST_F(ListesReference, UnRefusDesElevesGardeLAssureur) {
  uint32_t a = 0;
  E.Service<IServiceCompagnieAssurance>()->Creer(u"Assur", a);
  // Both a company and the pupil name the insurer, but the pupils' service alone will refuse. The
  // company is there to show whether the deletion leaves half its work done.
  E.Entreprises()->ModifierCompagnieAssurance(E.Garage, a);
  const uint32_t e = E.Creer(u"Assure");
  TypeEleve r = E.Eleve(e);
  r.NumeroCompagnieAssurance = a;
  E.Base->XiEleve()->Modifier(e, r);
  // Placed after the pupil's row is written and before the insurance service is asked to delete,
  // so that the deletion meets the double.
  essai_structure::SubstituerDouble<IServiceEleve, TElevesQuiGardentLAssureur>(&E.Proxies, &*E.Base,
                                                                               &E.Journal);
  EXPECT_THROW(E.Service<IServiceCompagnieAssurance>()->Supprimer(a), Exception);
  EXPECT_TRUE(E.Base->XiCompagnieAssurance()->ArticleExiste(a));
  // Holds whether the company was never touched or was cleared and then restored; the test fixes
  // the final state and not the order of the steps.
  EXPECT_EQ(E.Entreprise(E.Garage).NumeroCompagnieAssurance, a);
  EXPECT_EQ(E.Eleve(e).NumeroCompagnieAssurance, a);
}

TEST_F(ListesReference, LienEtProfessionEffacesDesRelationsQuiRestent) {
  IPtr<IServiceLienParente> l = E.Service<IServiceLienParente>();
  IPtr<IServiceProfession> p = E.Service<IServiceProfession>();
  uint32_t LMere = 0, LInfirmier = 0;
  l->Creer(u"Mère", LMere);
  p->Creer(u"Infirmier", u"43", LInfirmier);
  // Creer takes no short label, so it is set by a second call.
  l->ModifierLibelleCourt(LMere, u"MER");
  p->ModifierLibelleCourt(LInfirmier, u"INF");
  EXPECT_EQ(E.Base->XiLienParente()->Article(LMere).LibelleCourt, u"MER");
  TypeResponsable r;
  E.Base->XiResponsable()->ValeursParDefaut(r);
  r.Nom = u"Parent";
  // Three kinds of rows name the profession: this responsible, the GEP one and a situation. The
  // first two must lose the number and stay, the third must disappear.
  r.NumeroProfession = LInfirmier;
  const uint32_t LParent = Ligne(E.Base->XiResponsable(), r);
  TypeResponsableGEP g;
  E.Base->XiResponsableGEP()->ValeursParDefaut(g);
  g.NumeroProfession = LInfirmier;
  const uint32_t LParentGEP = Ligne(E.Base->XiResponsableGEP(), g);
  TypeRelationEleveResponsable er;
  E.Base->XiRelationEleveResponsable()->ValeursParDefaut(er);
  er.NumeroEleve = E.Creer(u"Enfant");
  er.NumeroResponsable = LParent;
  er.NumeroLienParente = LMere;
  const uint32_t LRelation = Ligne(E.Base->XiRelationEleveResponsable(), er);
  TypeRelationProfessionSituation ps;
  E.Base->XiRelationProfessionSituation()->ValeursParDefaut(ps);
  ps.NumeroProfession = LInfirmier;
  Ligne(E.Base->XiRelationProfessionSituation(), ps);

  l->Supprimer(LMere);
  // The row must still exist before its field is read on the next line, hence an assertion that
  // ends the test.
  ASSERT_TRUE(E.Base->XiRelationEleveResponsable()->ArticleExiste(LRelation));
  EXPECT_EQ(E.Base->XiRelationEleveResponsable()->Article(LRelation).NumeroLienParente, 0u);
  p->Supprimer(LInfirmier);
  EXPECT_EQ(E.Base->XiRelationProfessionSituation()->NbArticles(), 0);
  EXPECT_EQ(E.Base->XiResponsable()->Article(LParent).NumeroProfession, 0u);
  EXPECT_EQ(E.Base->XiResponsableGEP()->Article(LParentGEP).NumeroProfession, 0u);
  // Deleting the same number twice is an error of its own type, not a silent success.
  EXPECT_THROW(p->Supprimer(LInfirmier), EExceptionArticleInexistant);
}

// Services of relations and responsibles that refuse every change.
class TRelationsRefusees : public TObjetInterfacable,
                           public TNonApplicable_IServiceRelationEleveResponsable {
 public:
  TS_CLASSE(TRelationsRefusees, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEleveResponsable)
  TRelationsRefusees(TBaseXiSco*, essai_structure::TJournal*) : TObjetInterfacable(true) {}
  IPtr<IResultat> ModifierLienParenteTableau(std::span<const uint32_t>, uint32_t,
                                             const TypeOptionOperationTableau&) override {
    // The refusal is a returned value, so a caller that drops the result would go on and delete
    // the link.
    return Nouveau<TErreur>(u"relation verrouillée");
  }
};
class TResponsablesRefuses : public TObjetInterfacable, public TNonApplicable_IServiceResponsable {
 public:
  TS_CLASSE(TResponsablesRefuses, TObjetInterfacable)
  TS_INTERFACES(IServiceResponsable)
  TResponsablesRefuses(TBaseXiSco*, essai_structure::TJournal*) : TObjetInterfacable(true) {}
  // Answers for the profession as the double above does for the family link: an error is returned
  // and no row is touched.
  IPtr<IResultat> ModifierProfessionTableau(std::span<const uint32_t>, uint32_t,
                                            const TypeOptionOperationTableau&) override {
    return Nouveau<TErreur>(u"responsable verrouillé");
  }
};

// The link and the profession reach their rows through the rows' services:
// a refusal keeps the link or profession and every row as it was.
TEST_F(ListesReference, LienEtProfessionRefusesParLeServiceDesLignes) {
  // Both services are obtained before the doubles are installed, so the test also requires the
  // swap to reach services already in hand.
  IPtr<IServiceLienParente> l = E.Service<IServiceLienParente>();
  IPtr<IServiceProfession> p = E.Service<IServiceProfession>();
  uint32_t LPere = 0, LMacon = 0;
  l->Creer(u"Père", LPere);
  p->Creer(u"Maçon", u"62", LMacon);
  TypeResponsable r;
  E.Base->XiResponsable()->ValeursParDefaut(r);
  r.Nom = u"Parent";
  r.NumeroProfession = LMacon;
  const uint32_t LParent = Ligne(E.Base->XiResponsable(), r);
  TypeRelationEleveResponsable er;
  E.Base->XiRelationEleveResponsable()->ValeursParDefaut(er);
  er.NumeroEleve = E.Creer(u"Enfant");
  er.NumeroResponsable = LParent;
  er.NumeroLienParente = LPere;
  const uint32_t LRelation = Ligne(E.Base->XiRelationEleveResponsable(), er);
  TypeRelationProfessionSituation ps;
  E.Base->XiRelationProfessionSituation()->ValeursParDefaut(ps);
  ps.NumeroProfession = LMacon;
  Ligne(E.Base->XiRelationProfessionSituation(), ps);
  // No journal is needed here: the constructors of these two doubles ignore both of their
  // arguments.
  essai_structure::SubstituerDouble<IServiceRelationEleveResponsable, TRelationsRefusees>(
      &E.Proxies, &*E.Base, nullptr);
  essai_structure::SubstituerDouble<IServiceResponsable, TResponsablesRefuses>(&E.Proxies, &*E.Base,
                                                                               nullptr);

  // The double returned an error without throwing, so the exception expected here is raised by the
  // deletion itself. Its type is left open.
  EXPECT_ANY_THROW(l->Supprimer(LPere));
  EXPECT_TRUE(E.Base->XiLienParente()->ArticleExiste(LPere));
  EXPECT_EQ(E.Base->XiRelationEleveResponsable()->Article(LRelation).NumeroLienParente, LPere);
  EXPECT_ANY_THROW(p->Supprimer(LMacon));
  EXPECT_TRUE(E.Base->XiProfession()->ArticleExiste(LMacon));
  // A situation row is removed with its profession rather than cleared, so a count still at 1
  // shows that the refusal by the responsibles' service spares these rows too.
  EXPECT_EQ(E.Base->XiRelationProfessionSituation()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiResponsable()->Article(LParent).NumeroProfession, LMacon);
}

}  // namespace test_listes_reference
}  // namespace tessaron
