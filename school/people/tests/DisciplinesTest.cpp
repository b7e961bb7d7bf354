// The disciplines and GEP disciplines services: a deletion detaches the
// discipline from a teacher's list and from another's recruitment field,
// deletes the inspectors' relations and keeps the inspectors, takes it
// from the forecast lines, and is undone whole when a step refuses;
// EstSupprimable by use; SupprimerNonUtilisees; a GEP discipline's
// deletion keeps the disciplines matched with it and deletes the GEP
// teachers' relations to it.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "school/interfaces/people/ServiceSco_RelationInspecteurDiscipline.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_DisciplineGEP.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"

namespace tessaron {
namespace test_disciplines {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;
using V = std::vector<uint32_t>;

class Disciplines : public ::testing::Test {
 protected:
  // The service is asked for at each call and not held in a field, so no test keeps a pointer
  // obtained before a double was substituted.
  IPtr<IServiceDiscipline> S() { return E.Service<IServiceDiscipline>(); }
  uint32_t Creer(const UString& ANom) {
    uint32_t n = 0;
    S()->Creer(ANom, ANom, n);
    return n;
  }
  // Writes the inspector straight to its table with only the name set, as these tests need him
  // just as the far end of a relation.
  uint32_t Inspecteur(const UString& ANom) {
    TypeInspecteurPedagogique i;
    E.Base->XiInspecteurPedagogique()->ValeursParDefaut(i);
    i.Nom = ANom;
    return E.Refs.Creer(E.Base->XiInspecteurPedagogique(), i);
  }
  // The usage check belongs to a separate integrity service. It only answers a question: Supprimer
  // accepts a discipline for which it says false.
  bool EstSupprimable(uint32_t d) {
    return E.Service<IServiceIntegriteDiscipline>()->EstSupprimable(d);
  }
  TXiDiscipline* T() { return E.Base->XiDiscipline(); }

  TProfesseursEssai E;
  // Built from E, so it must stay declared after it: members are constructed in declaration order
  // and destroyed in reverse, which keeps E alive for as long as this object.
  essai_parametres::TTransactionsEcoleEssai FTransactions{E};
};

TEST_F(Disciplines, SupprimerDetacheProfesseursEtInspecteurs) {
  const uint32_t d = Creer(u"Maths"), LAutre = Creer(u"Physique");
  // Two teachers because a discipline is held in two ways: a has it in his list through a relation
  // row, b only names it in his recruitment field.
  const uint32_t a = E.Creer(u"Liste"), b = E.Creer(u"Recrue");
  uint32_t r = 0;
  // The apport is a fraction of a day, so 0.1 is 2.4 hours; no check here depends on it. The
  // relation number in r is overwritten by the second call, since the rows are looked up later by
  // teacher and discipline.
  E.Profs()->AjouterDiscipline(a, d, TypeDuree(0.1), r);
  E.Profs()->AjouterDiscipline(a, LAutre, TypeDuree(0.1), r);
  E.Profs()->ModifierDisciplineRecrut(b, d);
  const uint32_t i = Inspecteur(u"Inspecteur");
  uint32_t ri = 0, rj = 0;
  E.Service<IServiceRelationInspecteurDiscipline>()->Creer(i, d, ri);
  E.Service<IServiceRelationInspecteurDiscipline>()->Creer(i, LAutre, rj);
  // The discipline is in use at this point, yet the deletion that follows succeeds: it detaches
  // the users and does not refuse because of them.
  EXPECT_FALSE(EstSupprimable(d));

  S()->Supprimer(d);
  EXPECT_FALSE(T()->ArticleExiste(d));
  EXPECT_EQ(E.Base->XiRelationProfesseurDiscipline()->ChercherRelation(a, d), 0u);
  // The same teacher's other discipline is still there, so rows are removed by discipline and not
  // by teacher. ChercherRelation gives 0 when the pair has no row.
  EXPECT_NE(E.Base->XiRelationProfesseurDiscipline()->ChercherRelation(a, LAutre), 0u);
  EXPECT_EQ(E.Prof(b).NumeroDisciplineRecrut, 0u);
  EXPECT_FALSE(E.Base->XiRelationInspecteurDiscipline()->ArticleExiste(ri));
  EXPECT_TRUE(E.Base->XiRelationInspecteurDiscipline()->ArticleExiste(rj));
  EXPECT_TRUE(E.Base->XiInspecteurPedagogique()->ArticleExiste(i));
  // A second deletion is refused, not silently accepted.
  EXPECT_EQ(Refus([&] { S()->Supprimer(d); }), "Article inexistant");
}

// The inspectors' relations refused at the deletion's last step.
class TInspecteursRefusantEssai : public essai_structure::TDouble,
                                  public TNonApplicable_IServiceRelationInspecteurDiscipline {
 public:
  TS_CLASSE(TInspecteursRefusantEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceRelationInspecteurDiscipline)
  using TDouble::TDouble;
  // The one operation this double answers itself; the rest of the interface comes from the
  // TNonApplicable base. A deletion that removed the relations through another method would
  // therefore not meet the text thrown here.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    // Noted before the throw, so the journal keeps a trace of a call that fails.
    J->Noter("RelationInspecteurDiscipline.SupprimerTableau");
    throw Exception(u"refusé par le double");
  }
};

// A forecast line of the discipline loses it; a refusal at the last step
// undoes the whole deletion: the line, the teachers' list and recruitment
// keep the discipline.
TEST_F(Disciplines, LePrevisionnelDetacheEtUnRefusAnnuleTout) {
  // Two disciplines for two outcomes: e is deleted while the real services are in place, d once
  // the double refuses.
  const uint32_t d = Creer(u"Arts"), e = Creer(u"Musique");
  const uint32_t p = E.Creer(u"Recrue");
  E.Profs()->ModifierDisciplineRecrut(p, d);
  uint32_t r = 0;
  E.Profs()->AjouterDiscipline(p, d, TypeDuree(0.1), r);
  auto Ligne = [&](uint32_t ADiscipline) {
    TypeProfesseurPrevisionnel f;
    E.Base->XiProfesseurPrevisionnel()->ValeursParDefaut(f);
    f.NumeroDiscipline = ADiscipline;
    f.ProfDeLaDiscipline = true;
    return E.Refs.Creer(E.Base->XiProfesseurPrevisionnel(), f);
  };
  const uint32_t LLigneE = Ligne(e), LLigneD = Ligne(d);
  S()->Supprimer(e);
  EXPECT_FALSE(T()->ArticleExiste(e));
  EXPECT_EQ(E.Base->XiProfesseurPrevisionnel()->Article(LLigneE).NumeroDiscipline, 0u);

  // The inspector's relation has to exist before the substitution, because the double does not
  // override Creer.
  const uint32_t i = Inspecteur(u"Inspecteur");
  uint32_t ri = 0;
  E.Service<IServiceRelationInspecteurDiscipline>()->Creer(i, d, ri);
  essai_structure::SubstituerDouble<IServiceRelationInspecteurDiscipline,
                                    TInspecteursRefusantEssai>(&E.Proxies, &*E.Base, &E.Journal);
  // The text is the double's own, which shows that the deletion got as far as the inspectors'
  // relations and was not stopped by an earlier check.
  EXPECT_EQ(Refus([&] { S()->Supprimer(d); }), "refusé par le double");
  EXPECT_TRUE(T()->ArticleExiste(d));
  // The checks from here on cover links that the deletion takes away when it succeeds, so each
  // value still in place was either restored or not yet written when the refusal came.
  EXPECT_EQ(E.Base->XiProfesseurPrevisionnel()->Article(LLigneD).NumeroDiscipline, d);
  EXPECT_NE(E.Base->XiRelationProfesseurDiscipline()->ChercherRelation(p, d), 0u);
  EXPECT_EQ(E.Prof(p).NumeroDisciplineRecrut, d);
  EXPECT_TRUE(E.Base->XiRelationInspecteurDiscipline()->ArticleExiste(ri));
}

TEST_F(Disciplines, EstSupprimableSelonSonUsageEtSupprimerNonUtilisees) {
  // One discipline named only by a teacher's recruitment field, one carried by a subject and one
  // that nothing refers to.
  const uint32_t LRecrue = Creer(u"Recrutement"), LMatiere = Creer(u"Matière"),
                 LLibre = Creer(u"Libre");
  E.Profs()->ModifierDisciplineRecrut(E.Creer(u"Recrue"), LRecrue);
  TypeMatiere m;
  E.Base->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"MAT";
  m.Libelle = u"Mathématiques";
  m.NumeroDiscipline = LMatiere;
  E.Refs.Creer(E.Base->XiMatiere(), m);
  // The recruitment field alone does not count as use, so this discipline is also swept away by
  // SupprimerNonUtilisees below. A subject does count.
  EXPECT_TRUE(EstSupprimable(LRecrue));
  EXPECT_FALSE(EstSupprimable(LMatiere));
  EXPECT_TRUE(EstSupprimable(LLibre));

  std::vector<uint32_t> LEchecs;
  // The numbers that could not be deleted are drawn from the result into LEchecs; an empty list
  // means that every unused discipline went.
  NumerosEnErreurDeResultat(S()->SupprimerNonUtilisees(OOT_ContinuerSiErreur), LEchecs);
  EXPECT_TRUE(LEchecs.empty());
  EXPECT_FALSE(T()->ArticleExiste(LRecrue));
  EXPECT_FALSE(T()->ArticleExiste(LLibre));
  EXPECT_TRUE(T()->ArticleExiste(LMatiere));
  // Every discipline left is used: nil, nothing deleted.
  EXPECT_EQ(S()->SupprimerNonUtilisees(OOT_AnnulerSiErreur), nullptr);
  EXPECT_TRUE(T()->ArticleExiste(LMatiere));
}

TEST_F(Disciplines, UneDisciplineGEPSupprimeeLaisseLesDisciplines) {
  uint32_t g = 0;
  E.Service<IServiceDisciplineGEP>()->Creer(u"L0100", g);
  const uint32_t d = Creer(u"Lettres");
  // g is the only GEP discipline the test creates, so g + 50 stands for a number without a record.
  // The reference is checked before anything is matched.
  EXPECT_EQ(Refus([&] { S()->ModifierDisciplineGEP(d, g + 50); }), "Article inexistant");
  S()->ModifierDisciplineGEP(d, g);
  EXPECT_EQ(T()->Article(d).NumeroDisciplineGEP, g);
  // A GEP teacher's relation to it goes with it.
  TypeRelationProfesseurGEPDisciplineGEP LRelation;
  // Only the side that the deletion looks at is filled in; the relation names no GEP teacher.
  LRelation.NumeroDisciplineGEP = g;
  const uint32_t LRelationGEP =
      E.Refs.Creer(E.Base->XiRelationProfesseurGEPDisciplineGEP(), LRelation);
  E.Service<IServiceDisciplineGEP>()->Supprimer(g);
  EXPECT_FALSE(E.Base->XiDisciplineGEP()->ArticleExiste(g));
  EXPECT_FALSE(E.Base->XiRelationProfesseurGEPDisciplineGEP()->ArticleExiste(LRelationGEP));
  EXPECT_TRUE(T()->ArticleExiste(d));
  // The match is reset to 0, so the discipline is not left pointing at a deleted record.
  EXPECT_EQ(T()->Article(d).NumeroDisciplineGEP, 0u);
}

}  // namespace test_disciplines
}  // namespace tessaron
