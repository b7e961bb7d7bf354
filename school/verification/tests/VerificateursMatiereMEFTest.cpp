// The subject-per-MEF relations' verifiers over the clean tree, with
// doubles of the relations' link services.
#include <gtest/gtest.h>

#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationRelationsMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/tests/PrevisionVerifieeEssai.h"

namespace tessaron::essai_prevision_verifiee {

namespace {

// Stands in for the relation service during repairs. A call is first noted in the journal, then
// carried out straight on the tables, so a test can check the stored result and a later pass can
// judge it.
class TRelationsMEFEssai : public TDouble, public TNonApplicable_IServiceRelationMatiereMEF {
 public:
  TS_CLASSE(TRelationsMEFEssai, TDouble)
  TS_INTERFACES(IServiceRelationMatiereMEF)
  using TDouble::TDouble;
  void ModifierRelationMere(uint32_t n, uint32_t m) override {
    J->Noter("RelationMEF.ModifierRelationMere " + N(n) + " " + N(m));
    Ecrire(n, [&](TypeRelationMatiereMEF& r) { r.NumeroRelationMere = m; });
  }
  void ModifierDureeMinimum(uint32_t n, const TypeDuree& d) override {
    J->Noter("RelationMEF.ModifierDureeMinimum " + N(n));
    Ecrire(n, [&](TypeRelationMatiereMEF& r) { r.DureeMinimum = d; });
  }
  void ModifierDureeMaximum(uint32_t n, const TypeDuree& d) override {
    J->Noter("RelationMEF.ModifierDureeMaximum " + N(n));
    Ecrire(n, [&](TypeRelationMatiereMEF& r) { r.DureeMaximum = d; });
  }
  void ModifierDureeReduiteEtablissement(uint32_t n, const TypeDuree& d) override {
    J->Noter("RelationMEF.ModifierDureeReduiteEtablissement " + N(n));
    Ecrire(n, [&](TypeRelationMatiereMEF& r) { r.DureeReduiteEtablissement = d; });
  }
  // The kinds of duration are ignored and no existing link is looked for: a call simply asks the
  // table for a link between n and the shared Structure.
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t n,
                                                      const TypeGenresDureePrev&) override {
    J->Noter("RelationMEF.CreerSiNecessaireStructurePRV " + N(n));
    TypeRelationStructureMatiereMEF l;
    l.NumeroRelationMatiereMEF = n;
    l.NumeroStructure = Structure;
    B->XiRelationStructureMatiereMEF()->CreerArticle(l);
  }
  // Static because the double is registered by its type and the test holds no instance to set it
  // on. It keeps its value from one test to the next, and must be set before a rule asks for
  // structures.
  inline static uint32_t Structure = 0;

 private:
  // Reads the whole record, lets the caller change one field and writes the whole record back, so
  // the other fields keep their stored values.
  template <class F>
  void Ecrire(uint32_t n, F&& AChanger) {
    TypeRelationMatiereMEF r = B->XiRelationMatiereMEF()->Article(n);
    AChanger(r);
    B->XiRelationMatiereMEF()->DoModifier(n, &r);
  }
};

class TLiensMeresEssai : public TDouble, public TNonApplicable_IServiceRelationRelationsMatiereMEF {
 public:
  TS_CLASSE(TLiensMeresEssai, TDouble)
  TS_INTERFACES(IServiceRelationRelationsMatiereMEF)
  using TDouble::TDouble;
  void Creer(uint32_t m, uint32_t f, uint32_t& ANumeroCree) override {
    J->Noter("LienMere.Creer " + N(m) + " " + N(f));
    TypeRelationRelationsMatiereMEF l;
    l.NumeroRelationMere = m;
    l.NumeroRelationFille = f;
    // The caller gets the number of the new link through the reference, as a repair may need it
    // after the old link is gone.
    ANumeroCree = B->XiRelationRelationsMatiereMEF()->CreerArticle(l);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("LienMere.Supprimer " + N(n));
    B->XiRelationRelationsMatiereMEF()->DoSupprimer(n);
  }
};

class TLiensStructuresEssai : public TDouble,
                              public TNonApplicable_IServiceRelationStructureMatiereMEF {
 public:
  TS_CLASSE(TLiensStructuresEssai, TDouble)
  TS_INTERFACES(IServiceRelationStructureMatiereMEF)
  using TDouble::TDouble;
  // The journal gets the count of links, not their numbers: two links give
  // "DetacherStructuresTableau 2". The rows are then deleted one by one.
  IPtr<IResultat> DetacherStructuresTableau(std::span<const uint32_t> t,
                                            const TypeOptionOperationTableau&) override {
    J->Noter("LienStructure.DetacherStructuresTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiRelationStructureMatiereMEF()->DoSupprimer(n);
    return nullptr;
  }
};

class MatiereMEF : public PrevisionVerifiee {
 public:
  // The three doubles must be in place before a pass runs, since the repairs checked below show up
  // through what they write.
  MatiereMEF() {
    Substituer<IServiceRelationMatiereMEF, TRelationsMEFEssai>();
    Substituer<IServiceRelationRelationsMatiereMEF, TLiensMeresEssai>();
    Substituer<IServiceRelationStructureMatiereMEF, TLiensStructuresEssai>();
  }
  TXiRelationMatiereMEF* R() { return B()->XiRelationMatiereMEF(); }
  // Returns a copy: changing it does nothing to the table until DoModifier writes it back.
  TypeRelationMatiereMEF LR(uint32_t n) { return R()->Article(n); }
  // A mother relation like the fixture's, on a new subject.
  uint32_t Autre() {
    TypeRelationMatiereMEF r = LR(RelationMEF);
    // The record starts as a copy of the fixture's relation, so its Ident is cleared rather than
    // carried by two relations.
    r.Ident = 0;
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    // The label comes from the present count of relations: with three in the table the subject is
    // "M3", and the next call, one relation later, gives "M4". Labels stay distinct while no
    // relation is deleted between calls.
    m.Libelle = u"M" + Nu(uint32_t(R()->NbArticles()));
    r.NumeroMatiere = E.Refs.Creer(B()->XiMatiere(), m);
    // Being its own mother takes two writes, because the relation's number is known only once the
    // row exists.
    const uint32_t n = R()->CreerArticle(r);
    r = LR(n);
    r.NumeroRelationMere = n;
    R()->DoModifier(n, &r);
    return n;
  }
  // Writes the row directly, past the service double, so even a link that the verifiers must
  // reject, such as one from m to m, can be set up.
  uint32_t Lien(uint32_t m, uint32_t f) {
    TypeRelationRelationsMatiereMEF l;
    l.NumeroRelationMere = m;
    l.NumeroRelationFille = f;
    return B()->XiRelationRelationsMatiereMEF()->CreerArticle(l);
  }
};

// The baseline of the tests below: over the untouched fixture these verifiers say nothing at all,
// so a message found later comes from the fault that was planted.
TEST_F(MatiereMEF, SainsSansRapport) {
  for (const char16_t* v :
       {u"TVerificateurRelationMatiereMEF", u"TVerificateurRelationRelationsMatiereMEF",
        u"TVerificateurRelationServicePrevisionnelMatiereMEF",
        u"TVerificateurRelationStructureMatiereMEF", u"TVerificateurMEF",
        u"TVerificateurRelationClasseMEF"})
    EXPECT_EQ(Passe(v, 0), u"") << VersUtf8(v);
}

// From 0 included to 72 hours excluded.
TEST_F(MatiereMEF, DureesSuspectesRemisesAZero) {
  struct TCas {
    double Minimum, Maximum;
    bool Faute;
  };
  // The cases sit on both sides of the limits: 71.9 hours passes, 72 is already a fault, 0 is
  // accepted and -1 is not.
  for (const TCas& c : {TCas{0, 71.9, false}, TCas{0, 72, true}, TCas{0, 80, true},
                        TCas{-1, 2, true}, TCas{0, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.Minimum) + " " + std::to_string(c.Maximum));
    // A new fixture for each case, so that a duration repaired in one turn does not reach the
    // next.
    MatiereMEF t;
    TypeRelationMatiereMEF r = t.LR(t.RelationMEF);
    r.DureeMinimum = H(c.Minimum);
    r.DureeMaximum = H(c.Maximum);
    t.R()->DoModifier(t.RelationMEF, &r);
    const UString x = t.Passe(u"TVerificateurRelationMatiereMEF");
    EXPECT_EQ(Contient(x,
                       u"Au moins une durée suspecte incorrecte pour la relationMatiereMEF "
                       u"numéro " +
                           Nu(t.RelationMEF)),
              c.Faute)
        << VersUtf8(x);
    const TypeRelationMatiereMEF y = t.LR(t.RelationMEF);
    // The bounds are reset separately. With -1 and 2, the minimum becomes the empty duration and
    // the maximum stays at 2 hours; with 0 and 80, it is the maximum that is emptied.
    EXPECT_EQ(y.DureeMinimum, c.Minimum < 0 ? TypeDuree() : H(c.Minimum));
    EXPECT_EQ(y.DureeMaximum, c.Maximum >= 72 ? TypeDuree() : H(c.Maximum));
  }
}

// A daughter whose mother was deleted takes its link's mother, or becomes
// its own.
TEST_F(MatiereMEF, MerePerdueRemplacee) {
  for (const bool LAvecLien : {true, false}) {
    SCOPED_TRACE(LAvecLien ? "with link" : "without link");
    MatiereMEF t;
    // Three relations that are their own mothers at first: m is the mother named by the link, f
    // the daughter, and x the mother about to be lost.
    const uint32_t m = t.Autre(), f = t.Autre(), x = t.Autre();
    TypeRelationMatiereMEF r = t.LR(f);
    r.NumeroRelationMere = x;
    t.R()->DoModifier(f, &r);
    if (LAvecLien) t.Lien(m, f);
    // Deleting x leaves f pointing at a number with no row behind it. With the link, f must end on
    // m; without it, f must end on itself.
    t.R()->DoSupprimer(x);
    const UString s = t.PasseReferences(u"TVerificateurRelationMatiereMEF");
    EXPECT_TRUE(Contient(s, u"Modification article effectuée")) << VersUtf8(s);
    EXPECT_EQ(t.LR(f).NumeroRelationMere, LAvecLien ? m : f);
  }
}

// A link from a relation to itself goes; a link whose mother is lost is
// made again from the daughter's own mother.
TEST_F(MatiereMEF, LiensDeMereEtFille) {
  const uint32_t m = Autre(), f = Autre(), x = Autre();
  const uint32_t LSoi = Lien(m, m);
  // The daughter's own field names m, which is where the repair of the lost link has to find its
  // mother.
  TypeRelationMatiereMEF r = LR(f);
  r.NumeroRelationMere = m;
  R()->DoModifier(f, &r);
  const uint32_t LPerdu = Lien(x, f);
  // The rest of the test depends on x being gone, so a refused deletion stops it here.
  ASSERT_TRUE(R()->DoSupprimer(x));
  const UString s = Passe(u"TVerificateurRelationRelationsMatiereMEF");
  EXPECT_TRUE(Contient(s,
                       u"NumeroRelationMere = NumeroRelationFille pour la "
                       u"RelationRelationsMatiereMEF numéro " +
                           Nu(LSoi)))
      << VersUtf8(s);
  EXPECT_TRUE(Contient(
      s, u"Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF " + Nu(LPerdu)));
  TXiRelationRelationsMatiereMEF* l = B()->XiRelationRelationsMatiereMEF();
  // Numbers are reused: the self link is known by its daughter.
  EXPECT_EQ(l->GetNumeroParFille(m), 0u);
  const uint32_t LNouveau = l->GetNumeroParFille(f);
  // Zero means that no link was found for f, and the next line needs a real row to read.
  ASSERT_NE(LNouveau, 0u);
  EXPECT_EQ(l->Article(LNouveau).NumeroRelationMere, m);
}

// The patchers' rule: a usable relation gets its structures, a
// deactivated one loses them.
TEST_F(MatiereMEF, StructuresParLeRegistre) {
  // The level is written on the MEF, so it holds for both relations of this test: Autre copies
  // NumeroMEF from the fixture's relation.
  TypeMEF x = B()->XiMEF()->Article(LR(RelationMEF).NumeroMEF);
  x.NumeroNiveau = E.Niveau(OCN_Pre_6EME);
  B()->XiMEF()->DoModifier(LR(RelationMEF).NumeroMEF, &x);
  TypeStructurePRV p;
  B()->XiStructurePRV()->ValeursParDefaut(p);
  // Set before the rule runs, because the double links whatever number it finds here.
  TRelationsMEFEssai::Structure = E.Refs.Creer(B()->XiStructurePRV(), p);
  const uint32_t LInactive = Autre();
  TypeRelationMatiereMEF r = LR(LInactive);
  r.Desactivee = true;
  R()->DoModifier(LInactive, &r);
  TypeRelationStructureMatiereMEF l;
  l.NumeroRelationMatiereMEF = LInactive;
  l.NumeroStructure = TRelationsMEFEssai::Structure;
  // The deactivated relation starts with a link, so that the rule has something to take away; the
  // fixture's relation is the one due to receive one.
  const uint32_t LLien = B()->XiRelationStructureMatiereMEF()->DoCreer(&l);
  // The rule is fetched by verifier and rule name and run by itself, so the report holds nothing
  // from the verifier's other rules. A name the registry does not know stops the test at the
  // assertion.
  const TypeExecutionRegleVerification LRegle = TRegistreReglesVerification::Trouver(
      u"TVerificateurRelationMatiereMEF", u"VerifierCoherenceRelationStructureMatiereMEF");
  ASSERT_TRUE(LRegle);
  IPtr<IErreur> LRapport;
  LRegle(B(), LRapport);
  const UString s = TexteCompletErreur(LRapport);
  EXPECT_TRUE(Contient(s,
                       u"Correction creation RelationsStructureMatiereMEF pour la "
                       u"RelationMatiereMEF numéro " +
                           Nu(RelationMEF)))
      << VersUtf8(s);
  EXPECT_TRUE(Contient(s,
                       u"Correction suppression RelationsStructureMatiereMEF pour la "
                       u"RelationMatiereMEF numéro " +
                           Nu(LInactive)));
  EXPECT_FALSE(B()->XiRelationStructureMatiereMEF()->ArticleExiste(LLien));
  // Exactly one structure: the link asked for through the double was written, and written once.
  EXPECT_EQ(B()->XiRelationStructureMatiereMEF()->ListerStructures(RelationMEF).size(), 1u);
}

}  // namespace

}  // namespace tessaron::essai_prevision_verifiee
