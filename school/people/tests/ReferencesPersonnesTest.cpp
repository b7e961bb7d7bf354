// The small reference lists that classify people: a grade held by two
// teachers, a pole with its teacher relations and its coordinator, a
// teacher function's origin, a staff function held by staff members
// cleared through the staff service, each deletion undone whole when a
// holder's service refuses; the predefined records' refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/people/ServiceSco_FonctionPersonnel.h"
#include "school/interfaces/people/ServiceSco_FonctionProf.h"
#include "school/interfaces/people/ServiceSco_Grade.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_PoleDisciplinaire.h"
#include "school/interfaces/people/ServiceSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"

namespace tessaron {
namespace test_references_personnes {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;
using essai_structure::TDouble;

// Refus hands back the refusal as text and the grade test compares it whole, so a change of one
// accent or word in the message breaks both checks that use this constant.
const std::string KDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

// The staff service: functions set through the table, or refused.
class TPersonnelsEssai : public TDouble, public TNonApplicable_IServicePersonnel {
 public:
  TS_CLASSE(TPersonnelsEssai, TDouble)
  TS_INTERFACES(IServicePersonnel)
  using TDouble::TDouble;
  // Static because SubstituerDouble builds the double and the test holds no instance to set. The
  // value therefore outlives a test, and the fixture's constructor puts it back to false.
  static inline bool Refuser = false;
  // Writes AFunction's value straight into the table for each member, going round the real
  // service. The option is ignored, so the double behaves the same whatever the caller asks to
  // happen on error.
  IPtr<IResultat> ModifierFonctionTableau(std::span<const uint32_t> APersonnels, uint32_t AFonction,
                                          const TypeOptionOperationTableau&) override {
    for (uint32_t n : APersonnels) {
      // A copy of the whole record is changed and written back, so that the function is the only
      // field that differs.
      TypePersonnel p = B->XiPersonnel()->Article(n);
      p.NumeroFonction = AFonction;
      B->XiPersonnel()->Modifier(n, p);
    }
    // Thrown after the loop on purpose: the members have already been changed when the refusal
    // comes. Thrown before it, there would be nothing to undo and the test could pass without any
    // rollback.
    if (Refuser) throw Exception(u"refusé par le personnel");
    return nullptr;
  }
};

class ReferencesPersonnes : public ::testing::Test {
 protected:
  ReferencesPersonnes() { TPersonnelsEssai::Refuser = false; }
  // The double in the place of the staff service the program declares.
  void RemplacerPersonnel() {
    // The swap is left to the test that wants it, since the first half of the staff function test
    // runs on the declared service. The double takes the fixture's base, so its writes land in the
    // tables the assertions read.
    essai_structure::SubstituerDouble<IServicePersonnel, TPersonnelsEssai>(&E.Proxies, &*E.Base,
                                                                           &E.Journal);
  }
  template <class I>
  IPtr<I> S() {
    return E.Service<I>();
  }
  TProfesseursEssai E;
  // Built from E, so it must stay declared after it: members are constructed in the order of
  // declaration and destroyed in the reverse one.
  essai_parametres::TTransactionsEcoleEssai FTransactions{E};
};

TEST_F(ReferencesPersonnes, UnGradeTenuParDeuxProfesseurs) {
  uint32_t g = 0;
  S<IServiceGrade>()->Creer(u"Certifié", g);
  const uint32_t a = E.Creer(u"Un"), b = E.Creer(u"Deux");
  // Two holders, so that a deletion which cleared just the first one found would fail.
  for (uint32_t p : {a, b}) E.Profs()->ModifierGrade(p, g);
  S<IServiceGrade>()->Supprimer(g);
  EXPECT_FALSE(E.Base->XiGrade()->ArticleExiste(g));
  // Zero stands for no grade. The teacher's number is printed on failure to tell which of the two
  // was missed.
  for (uint32_t p : {a, b}) EXPECT_EQ(E.Prof(p).NumeroGrade, 0u) << p;
  // A predefined grade is kept as it is.
  TypeGrade r;
  E.Base->XiGrade()->ValeursParDefaut(r);
  // The model gets a predefined origin here and ProtegerArticle is called on the created record
  // below, so both are in place before the two refusals are checked.
  r.OrigineCreation = OCG_Pre_AGREGE;
  r.Libelle = u"Agrégé";
  uint32_t LAgrege = 0;
  S<IServiceGrade>()->CreerSurModele(r, LAgrege);
  E.Base->XiGrade()->ProtegerArticle(LAgrege);
  EXPECT_EQ(Refus([&] { S<IServiceGrade>()->Supprimer(LAgrege); }), KDefaut);
  EXPECT_EQ(Refus([&] { S<IServiceGrade>()->ModifierLibelle(LAgrege, u"X"); }), KDefaut);
}

TEST_F(ReferencesPersonnes, UnPoleSesRelationsEtSonCoordinateur) {
  uint32_t LPole = 0, LAutre = 0;
  S<IServicePoleDisciplinaire>()->Creer(u"Sciences", LPole);
  S<IServicePoleDisciplinaire>()->Creer(u"Lettres", LAutre);
  const uint32_t a = E.Creer(u"Un"), b = E.Creer(u"Deux");
  auto r = S<IServiceRelationProfPoleDisciplinaire>();
  uint32_t ra = 0, rb = 0, rc = 0;
  r->Creer(a, LPole, ra);
  r->Creer(b, LPole, rb);
  // The same teacher as in ra but another pole: this relation shows whether the deletion picks
  // relations by pole or sweeps up everything its teachers hold.
  r->Creer(a, LAutre, rc);

  auto p = S<IServicePoleDisciplinaire>();
  p->ModifierCoordinateur(LPole, a);
  EXPECT_EQ(E.Base->XiPoleDisciplinaire()->Article(LPole).NumeroCoordinateur, a);
  // Counted from the last identifier given out, so no teacher of the base can have this number.
  const uint32_t LInconnu = E.Base->XiProfesseur()->DernierIdent() + 30;
  EXPECT_EQ(Refus([&] { p->ModifierCoordinateur(LPole, LInconnu); }), "Article inexistant");
  // The refused change must leave the former coordinator in place, not clear it.
  EXPECT_EQ(E.Base->XiPoleDisciplinaire()->Article(LPole).NumeroCoordinateur, a);
  // Zero is accepted as a value and removes the coordinator, unlike an unknown number, which is
  // refused.
  p->ModifierCoordinateur(LPole, 0);
  EXPECT_EQ(E.Base->XiPoleDisciplinaire()->Article(LPole).NumeroCoordinateur, 0u);

  p->Supprimer(LPole);
  EXPECT_FALSE(E.Base->XiPoleDisciplinaire()->ArticleExiste(LPole));
  for (uint32_t x : {ra, rb})
    EXPECT_FALSE(E.Base->XiRelationProfPoleDisciplinaire()->ArticleExiste(x));
  // The relation to the other pole survives, and so do both teachers: only the link to the deleted
  // pole goes.
  EXPECT_TRUE(E.Base->XiRelationProfPoleDisciplinaire()->ArticleExiste(rc));
  for (uint32_t x : {a, b}) EXPECT_TRUE(E.Base->XiProfesseur()->ArticleExiste(x));
}

// A predefined function can be made again with its own origin.
TEST_F(ReferencesPersonnes, UneFonctionDeProfesseurGardeSonOrigine) {
  uint32_t f = 0;
  S<IServiceFonctionProf>()->Creer(TypeOrigineCreationFonctionProf::OCFP_Pre_Documentation,
                                   u"Documentation", f);
  EXPECT_EQ(E.Base->XiFonctionProf()->Article(f).OrigineCreation,
            TypeOrigineCreationFonctionProf::OCFP_Pre_Documentation);
}

TEST_F(ReferencesPersonnes, UneFonctionDuPersonnelNeLaissePersonneSurRien) {
  auto s = S<IServiceFonctionPersonnel>();
  uint32_t f = 0;
  s->Creer(u"Intendance", FP_Administratif, f);
  TypePersonnel p;
  E.Base->XiPersonnel()->ValeursParDefaut(p);
  p.Nom = u"Martin";
  p.NumeroFonction = f;
  const uint32_t m = E.Refs.Creer(E.Base->XiPersonnel(), p);
  // The same record serves for both members; only the name changes, so the second one holds
  // function f as well.
  p.Nom = u"Petit";
  const uint32_t n = E.Refs.Creer(E.Base->XiPersonnel(), p);

  // Through the staff service the program declares.
  s->Supprimer(f);
  EXPECT_FALSE(E.Base->XiFonctionPersonnel()->ArticleExiste(f));
  for (uint32_t x : {m, n}) EXPECT_EQ(E.Base->XiPersonnel()->Article(x).NumeroFonction, 0u);

  // A staff service that refuses after clearing undoes the whole deletion.
  s->Creer(u"Intendance", FP_Administratif, f);
  // The first deletion left both members at 0 and Creer has put a new number in f, so they must be
  // attached again before the second deletion.
  for (uint32_t x : {m, n}) {
    TypePersonnel q = E.Base->XiPersonnel()->Article(x);
    q.NumeroFonction = f;
    E.Base->XiPersonnel()->Modifier(x, q);
  }
  // The service in s was obtained before this swap, so the check also needs the double to be
  // reached from a service already in hand.
  RemplacerPersonnel();
  TPersonnelsEssai::Refuser = true;
  // The text is the one thrown by the double, which proves that it was called and that its message
  // reaches the caller unchanged.
  EXPECT_EQ(Refus([&] { s->Supprimer(f); }), "refusé par le personnel");
  EXPECT_TRUE(E.Base->XiFonctionPersonnel()->ArticleExiste(f));
  // The double had already rewritten these records when it threw; finding f again shows that its
  // writes were undone along with the deletion.
  for (uint32_t x : {m, n}) EXPECT_EQ(E.Base->XiPersonnel()->Article(x).NumeroFonction, f);

  // The other setters.
  s->Creer(u"Vie scolaire", FP_VieScolaire, f);
  s->ModifierTousLesChamps(f, OCFP_Utilisateur, u"Surveillance", FP_Encadrement);
  EXPECT_EQ(E.Base->XiFonctionPersonnel()->Article(f).Nom, u"Surveillance");
  EXPECT_EQ(E.Base->XiFonctionPersonnel()->Article(f).GenreFonction, FP_Encadrement);
  s->ModifierGenre(f, FP_Autre);
  EXPECT_EQ(E.Base->XiFonctionPersonnel()->Article(f).GenreFonction, FP_Autre);
  // f is the function created last, so f + 100 lies beyond the existing records.
  EXPECT_EQ(Refus([&] { s->ModifierNom(f + 100, u"X"); }), "Article inexistant");
}

}  // namespace test_references_personnes
}  // namespace tessaron
