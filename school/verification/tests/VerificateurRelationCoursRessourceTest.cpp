// The course-resource relation verifier over a small timetable: two
// classes sharing a group, each case a damaged relation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/tests/EmploiDuTempsVerifieEssai.h"

namespace tessaron {
namespace {

// Runs the course-resource relation verifier over timetables built in memory and compares its
// report and the stored relations with what each damaged case should give. A test creates courses
// through the fixture, spoils a relation or a course, then either runs the verifier's rules
// together through Passe or runs one rule by name as the patchers do. Many end with a check-only
// pass, whose empty report shows that the correction left nothing behind. Expected messages are
// literal French text, so rewording one in the verifier breaks its test. Splitting goes through a
// double of the course service whose static state outlives a test.
bool DansTexte(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

class RelationsCours : public ::testing::Test {
 public:
  RelationsCours() {
    // The classes come first because the group is made from their numbers: G is complete in a
    // course only when both C1 and C2 are there.
    C1 = E.Classe();
    C2 = E.Classe();
    G = E.Groupe({C1, C2});
  }
  // The default flags correct what they find; leaving out COptVerifCorriger gives a check-only
  // pass. Each call builds its own verifier, so two passes in one test share the base and no
  // verifier object.
  UString Passe(uint8_t AOptions = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle) {
    // The declaration is looked up by its text name and dereferenced at once, so the name has to
    // match a declared verifier.
    auto v = Nouveau<TVerificateurTableSco>(
        E.B(), E.B()->XiRelationCoursRessource(),
        *VerificateurDeclare(u"TVerificateurRelationCoursRessource"));
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(AOptions), nullptr));
  }
  TXiRelationCoursRessource* T() { return E.B()->XiRelationCoursRessource(); }
  std::vector<uint32_t> Relations(uint32_t c) { return T()->ListerRelationsDuCours(c); }
  // The relation of that resource in the course; 0 when none.
  uint32_t RelationDe(uint32_t c, TypeGenreRessource g, uint32_t r) {
    // The first match wins. With duplicated relations this gives only one of them, which is why
    // the duplicate test counts the relations instead.
    for (uint32_t n : Relations(c))
      if (T()->Article(n).GenreRessource == g && T()->Article(n).NumeroRessource == r) return n;
    return 0;
  }

  // A calendar of two periods, weeks 1 to 5 and 6 to 10.
  uint32_t CalendrierDeDeuxPeriodes() {
    TypeCalendrier k{0, u"K", {}, 1};
    const uint32_t LCalendrier = E.B()->XiCalendrier()->CreerArticle(k);
    for (const TypeDomaine& d : {SemainesDe(1, 5), SemainesDe(6, 10)}) {
      TypePeriodeCalendrier p;
      p.Libelle = u"P" + d.ToString();
      p.DomainePeriode = d;
      // A period carries no calendar number of its own here; this link record ties it to the
      // calendar, together with the model's alternance. The period is created while the link is
      // being filled, since the link needs its number.
      TypeRelationAlternancePeriodeCalendrierCalendrier x;
      x.NumeroAlternance = E.Modele.NumeroAlternance;
      x.NumeroPeriodeCalendrier = E.B()->XiPeriodeCalendrier()->CreerArticle(p);
      x.NumeroCalendrier = LCalendrier;
      E.B()->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(x);
    }
    return LCalendrier;
  }

  // Declared before the numbers and built before the constructor's body, which already uses it to
  // create the classes.
  essai::TEmploiDuTempsVerifieEssai E;
  uint32_t C1 = 0, C2 = 0, G = 0;
};

TEST_F(RelationsCours, UnCoursSainNEstPasSignale) {
  E.Cours(1, 1, SemainesDe(1, 10),
          {{TypeGenreRessource::Classe, C1},
           {TypeGenreRessource::Classe, C2},
           {TypeGenreRessource::Groupe, G}});
  // The whole report must be empty, so a message from any rule of the pass fails this test, not
  // just one about groups.
  EXPECT_EQ(Passe(COptVerifExplicite | COptVerifManuelle), u"");
}

TEST_F(RelationsCours, DoublonsRamenesAUn) {
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10), {{TypeGenreRessource::Classe, C1}});
  // With the relation made by E.Cours, these two calls bring the course to three identical
  // relations; two must go and one stay.
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 10));
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 10));
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r, u"Doublons\r\nSuppression article effectuée")) << VersUtf8(r);
  EXPECT_EQ(Relations(c).size(), 1u) << VersUtf8(r);
  EXPECT_EQ(Passe(COptVerifExplicite | COptVerifManuelle), u"");
}

TEST_F(RelationsCours, GroupeSansToutesSesComposantesSupprime) {
  // G is made of C1 and C2, but the course holds only C1 beside it. The group's relation is the
  // one removed; the class is not completed with C2.
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10),
                             {{TypeGenreRessource::Classe, C1}, {TypeGenreRessource::Groupe, G}});
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r, u"Le cours contient un groupe mais pas toutes ses composantes"))
      << VersUtf8(r);
  EXPECT_EQ(RelationDe(c, TypeGenreRessource::Groupe, G), 0u);
  EXPECT_NE(RelationDe(c, TypeGenreRessource::Classe, C1), 0u);
}

// Two groups sharing a class: the first group's relation goes, the other
// (whose class the course holds) stays.
TEST_F(RelationsCours, GroupeAyantUnEleveEnCommunSupprime) {
  // G2 holds only C1, which G holds too, so the two groups meet in that class. All their classes
  // are in the course, which keeps the missing-component rule out of the way.
  const uint32_t G2 = E.Groupe({C1});
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10),
                             {{TypeGenreRessource::Classe, C1},
                              {TypeGenreRessource::Classe, C2},
                              {TypeGenreRessource::Groupe, G},
                              {TypeGenreRessource::Groupe, G2}});
  // Read before the pass: once the relation is deleted, RelationDe would answer 0 and the expected
  // report line could not be built.
  const uint32_t n = RelationDe(c, TypeGenreRessource::Groupe, G);
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r,
                        u"TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation>"
                        u"TXiRelationCoursRessource>" +
                            U(std::to_string(n)) +
                            u"> Le cours contient un groupe ayant un élève en commun avec un "
                            u"autre groupe du cours"))
      << VersUtf8(r);
  EXPECT_EQ(RelationDe(c, TypeGenreRessource::Groupe, G), 0u);
  EXPECT_NE(RelationDe(c, TypeGenreRessource::Groupe, G2), 0u);
  // After G goes, C2 stays in the course without a group, and that must raise nothing.
  EXPECT_EQ(Passe(COptVerifExplicite | COptVerifManuelle), u"");
}

TEST_F(RelationsCours, DomaineAuDelaDuPotentielRestreint) {
  // The course is created with no resource, so the relation added next is the one that front()
  // reads at the end. Its weeks 1 to 40 are cut to the course's 1 to 30.
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 30), {});
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 40));
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r, u"DomaineRelation dépasse le domaine potentiel")) << VersUtf8(r);
  EXPECT_EQ(T()->Article(Relations(c).front()).DomaineRelation, SemainesDe(1, 30));
}

TEST_F(RelationsCours, RelationDUnFilsSansAlternanceNiPonderation) {
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10), {{TypeGenreRessource::Classe, C1}});
  TypeCours x = E.B()->XiCours()->Article(c);
  // Only the kinship is changed, which is enough for the rule: no father is linked to this course.
  x.Parente = TypeParenteCours::CoursFils;
  ASSERT_TRUE(E.B()->XiCours()->DoModifier(c, &x));
  TypeRelationCoursRessource rel = T()->Article(Relations(c).front());
  rel.NumeroPonderation = E.Modele.NumeroPonderation;
  ASSERT_TRUE(T()->DoModifier(Relations(c).front(), &rel));
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r, u"Une relation cours d'un cours fils ne peut pas porter"))
      << VersUtf8(r);
  const TypeRelationCoursRessource& a = T()->Article(Relations(c).front());
  // The two fields are cleared differently: the weighting goes to 0, while the alternance takes
  // the number of the standard OCA_Vide record.
  EXPECT_EQ(a.NumeroPonderation, 0u);
  EXPECT_EQ(a.NumeroAlternance, E.B()->XiAlternance()->GetNumeroStd(OCA_Vide));
}

// The patchers' runs of the verifier's rules alone.
TEST_F(RelationsCours, ReglesSeulesParLeRegistre) {
  // These names are looked up as text, so renaming a rule without its registration compiles and
  // fails only here.
  for (const char16_t* m :
       {u"VerifierComposantesGroupeDeRelation", u"VerifierDomaineRelationHorsPotentiel",
        u"VerifierDoublonsRelationsCoursRessource",
        u"VerifierPeriodeDomaineDeRelationCoursRessource"}) {
    SCOPED_TRACE(VersUtf8(m));
    EXPECT_TRUE(TRegistreReglesVerification::Trouver(u"TVerificateurRelationCoursRessource", m));
  }
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10), {{TypeGenreRessource::Classe, C1}});
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 10));
  IPtr<IErreur> LMere;
  // The report comes back through LMere, which is checked for null before its text is read.
  ExecuterRegleVerification(E.B(), u"TVerificateurRelationCoursRessource",
                            u"VerifierDoublonsRelationsCoursRessource", LMere);
  ASSERT_TRUE(LMere);
  EXPECT_TRUE(DansTexte(TexteCompletErreur(LMere), u"RÉSUMÉ CORRECTIONS"));
  EXPECT_EQ(Relations(c).size(), 1u);
}

// A calendar of two periods, weeks 1 to 5 and 6 to 10: a relation keeps
// the periods it holds whole; one holding none whole is reported and kept
// (the course would lose the resource). Run alone for the patchers.
TEST_F(RelationsCours, RelationSurPeriodesCompletes) {
  const uint32_t LCalendrier = CalendrierDeDeuxPeriodes();
  const uint32_t LProf = E.Professeur();
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, LProf}});
  TypeCours x = E.B()->XiCours()->Article(c);
  // The calendar is set on the course before the rule runs, since the periods the relations are
  // measured against are those of this calendar.
  x.NumeroCalendrier = LCalendrier;
  ASSERT_TRUE(E.B()->XiCours()->DoModifier(c, &x));
  // Weeks 1 to 7 hold the first period whole and only 6 and 7 of the second, so the relation is
  // cut to 1 to 5. Weeks 3 to 4 hold neither period whole and stay as they are, with a refusal in
  // the report. The teacher's 1 to 10 holds both and does not change.
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 7));
  E.Relier(c, {TypeGenreRessource::Classe, C2}, SemainesDe(3, 4));
  IPtr<IErreur> LMere;
  ExecuterRegleVerification(E.B(), u"TVerificateurRelationCoursRessource",
                            u"VerifierPeriodeDomaineDeRelationCoursRessource", LMere);
  ASSERT_TRUE(LMere);
  const UString r = TexteCompletErreur(LMere);
  EXPECT_TRUE(DansTexte(r, u"DomaineRelation pas sur une période complète")) << VersUtf8(r);
  EXPECT_TRUE(DansTexte(r, u"Modification article impossible (aucune période complète)"))
      << VersUtf8(r);
  const auto Domaine = [&](TypeGenreRessource g, uint32_t n) {
    return T()->Article(RelationDe(c, g, n)).DomaineRelation;
  };
  EXPECT_EQ(Domaine(TypeGenreRessource::Professeur, LProf), SemainesDe(1, 10));
  EXPECT_EQ(Domaine(TypeGenreRessource::Classe, C1), SemainesDe(1, 5));
  // Domaine reads the article RelationDe finds, and that is 0 when the relation is gone, so its
  // presence is asserted first.
  ASSERT_NE(RelationDe(c, TypeGenreRessource::Classe, C2), 0u);
  EXPECT_EQ(Domaine(TypeGenreRessource::Classe, C2), SemainesDe(3, 4));
}

// A fortnight son holding a resource over part of its weeks while its
// father has two fortnight sons of one identifier: the relation goes; the
// same without a fortnight brother stands.
TEST_F(RelationsCours, RessourcePartielleDeFilsDeQuinzaine) {
  // Both rounds use the same base, so the second finds the first round's courses still there. The
  // checks therefore rest on this round's course and relation numbers.
  for (bool LFrere : {true, false}) {
    SCOPED_TRACE(LFrere);
    const uint32_t p = E.Cours(1, 2, SemainesDe(1, 10), {});
    std::vector<uint32_t> LFils;
    for (TypeGenrePeriode k : {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB}) {
      const uint32_t f = E.Cours(0, 1, SemainesDe(1, 10), {});
      TypeCours c = E.B()->XiCours()->Article(f);
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = p;
      c.Periode = k;
      // With a brother, both sons get identifier 5; without, week A gets 6 and week B gets 7, so
      // no two sons share one.
      c.IdentifiantCours = LFrere ? 5 : (k == TypeGenrePeriode::SemaineA ? 6 : 7);
      ASSERT_TRUE(E.B()->XiCours()->DoModifier(f, &c));
      // The link is written on both sides: the father's number in the son and this separate
      // father-son record.
      TypeRelationCours x;
      x.NumeroCoursPere = p;
      x.NumeroCoursFils = f;
      E.B()->XiRelationCours()->CreerArticle(x);
      LFils.push_back(f);
    }
    // Only the first son holds the class, over 1 to 5 of its weeks 1 to 10: these are the two
    // ranges quoted in the expected message.
    E.Relier(LFils[0], {TypeGenreRessource::Classe, C1}, SemainesDe(1, 5));
    const uint32_t n = RelationDe(LFils[0], TypeGenreRessource::Classe, C1);
    const UString r = Passe();
    const UString LTexte =
        u"Cours fils " + U(std::to_string(LFils[0])) + u" (père " + U(std::to_string(p)) +
        u") avec ressource partielle ([1..5] pour cours [1..10]) dûe à bug 11241";
    // Message and deletion go together: with a brother the text is present and the relation gone,
    // without one the text is absent and the relation still there.
    EXPECT_EQ(DansTexte(r, LTexte), LFrere) << VersUtf8(r);
    EXPECT_EQ(T()->ArticleExiste(n), !LFrere) << VersUtf8(r);
  }
}

// The course service's split, noted: accepted, it leaves the course the
// weeks asked for and answers a new course; refused, it changes nothing.
class TFractionnementEssai : public essai_structure::TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TFractionnementEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  // The call is noted before the refusal is decided, so refused splits count in Appels too. An
  // accepted one really narrows the stored course, which the verifier then sees when it looks at
  // the next period.
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                        const TypeModeAuto&, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    Appels.push_back(TypeDomaine(ADomaine));
    if (Refus) return TypeRefus{CODE_REFUS_COURS_VERROUILLE};
    TypeCours c = B->XiCours()->Article(ACours);
    c.DomainePotentiel = TypeDomaine(ADomaine);
    B->XiCours()->DoModifier(ACours, &c);
    // Only a number is answered; no course is created under it.
    ANumeroCree = 9999;
    return {};
  }
  // Static because the test installs the double by type and holds no instance to set. The values
  // last from one case to the next, so each case resets both before its pass.
  inline static bool Refus = false;
  inline static std::vector<TypeDomaine> Appels;
};

// A father holding a class over the first of its calendar's two periods,
// weeks 1 to 5 and 6 to 10: a check-only pass says nothing of it; a
// correcting one splits the father along the periods until it lies within
// one. Refused splits are reported once, not retried to the cap.
struct TCasRessourcePartielle {
  // Becomes part of the test's name, so it must be unique in the suite and made of letters, digits
  // or underscores.
  const char* Nom;
  uint8_t Options;
  bool Refus;
  // The weeks asked for, in call order; the comparison is exact, so an extra retry fails the case.
  std::vector<TypeDomaine> Appels;
  const char16_t* Texte;  // null: the rule reports nothing
};

class CasRessourcePartielle : public RelationsCours,
                              public ::testing::WithParamInterface<TCasRessourcePartielle> {};

TEST_P(CasRessourcePartielle, FractionnementDuPere) {
  const TCasRessourcePartielle& k = GetParam();
  essai_structure::SubstituerDouble<IServiceCours, TFractionnementEssai>(&E.Proxies, E.B(),
                                                                         &E.Journal);
  TFractionnementEssai::Refus = k.Refus;
  TFractionnementEssai::Appels.clear();
  const uint32_t LCalendrier = CalendrierDeDeuxPeriodes();
  const uint32_t p = E.Cours(1, 2, SemainesDe(1, 10), {});
  TypeCours c = E.B()->XiCours()->Article(p);
  c.NumeroCalendrier = LCalendrier;
  c.Parente = TypeParenteCours::CoursPere;
  c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
  ASSERT_TRUE(E.B()->XiCours()->DoModifier(p, &c));
  // The class covers weeks 1 to 5 of a father lying on 1 to 10, one whole period out of two: the
  // father is what must shrink, not the relation.
  E.Relier(p, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 5));
  const uint32_t n = RelationDe(p, TypeGenreRessource::Classe, C1);
  const UString r = Passe(k.Options);
  const UString LLigne =
      u"TVerificateurDomainePartielDeRelationCoursRessource>"
      u"TXiRelationCoursRessource>" +
      U(std::to_string(n)) + u"> Cours père ou fils avec ressources partielles";
  EXPECT_EQ(TFractionnementEssai::Appels, k.Appels) << VersUtf8(r);
  // Leaves before the last check, because adding a null pointer to the expected line would be
  // undefined behaviour.
  if (!k.Texte) {
    EXPECT_FALSE(DansTexte(r, u"ressources partielles")) << VersUtf8(r);
    return;
  }
  EXPECT_TRUE(DansTexte(r, LLigne + k.Texte)) << VersUtf8(r);
}

// The same flags as the default of Passe, named here because each case passes its options
// explicitly.
constexpr uint8_t KCorriger = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle;

// An accepted split leaves the father on weeks 1 to 5, so 6 to 10 is not asked for: one call. A
// refused one leaves it on 1 to 10, so both periods are tried, once each: two calls.
INSTANTIATE_TEST_SUITE_P(
    Regles, CasRessourcePartielle,
    ::testing::Values(
        TCasRessourcePartielle{"SansCorrectionRienNEstSignale",
                               COptVerifExplicite | COptVerifManuelle,
                               false,
                               {},
                               nullptr},
        // Split on the first period; the second no longer meets the course.
        TCasRessourcePartielle{
            "FractionneSurLaPremierePeriode", KCorriger, false, {SemainesDe(1, 5)}, u"¤"},
        TCasRessourcePartielle{"RefusRapportesUneFois",
                               KCorriger,
                               true,
                               {SemainesDe(1, 5), SemainesDe(6, 10)},
                               u"\r\nModification article impossible ("}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace tessaron
