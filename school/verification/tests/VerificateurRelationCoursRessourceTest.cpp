// The course-resource relation verifier over a small timetable: two
// classes sharing a group, each case a damaged relation.
#include <gtest/gtest.h>

#include <functional>

#include "school/model/structure/TableSco_Alternance.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/tests/EmploiDuTempsVerifieEssai.h"

namespace tessaron {
namespace {

bool DansTexte(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

class RelationsCours : public ::testing::Test {
 public:
  RelationsCours() {
    C1 = E.Classe();
    C2 = E.Classe();
    G = E.Groupe({C1, C2});
  }
  UString Passe(uint8_t AOptions = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle) {
    auto v = Nouveau<TVerificateurTableSco>(
        E.B(), E.B()->XiRelationCoursRessource(),
        *VerificateurDeclare(u"TVerificateurRelationCoursRessource"));
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(AOptions), nullptr));
  }
  TXiRelationCoursRessource* T() { return E.B()->XiRelationCoursRessource(); }
  std::vector<uint32_t> Relations(uint32_t c) { return T()->ListerRelationsDuCours(c); }
  // The relation of that resource in the course; 0 when none.
  uint32_t RelationDe(uint32_t c, TypeGenreRessource g, uint32_t r) {
    for (uint32_t n : Relations(c))
      if (T()->Article(n).GenreRessource == g && T()->Article(n).NumeroRessource == r) return n;
    return 0;
  }

  essai::TEmploiDuTempsVerifieEssai E;
  uint32_t C1 = 0, C2 = 0, G = 0;
};

TEST_F(RelationsCours, UnCoursSainNEstPasSignale) {
  E.Cours(1, 1, SemainesDe(1, 10),
          {{TypeGenreRessource::Classe, C1},
           {TypeGenreRessource::Classe, C2},
           {TypeGenreRessource::Groupe, G}});
  EXPECT_EQ(Passe(COptVerifExplicite | COptVerifManuelle), u"");
}

TEST_F(RelationsCours, DoublonsRamenesAUn) {
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10), {{TypeGenreRessource::Classe, C1}});
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 10));
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 10));
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r, u"Doublons\r\nSuppression article effectuée")) << VersUtf8(r);
  EXPECT_EQ(Relations(c).size(), 1u) << VersUtf8(r);
  EXPECT_EQ(Passe(COptVerifExplicite | COptVerifManuelle), u"");
}

TEST_F(RelationsCours, GroupeSansToutesSesComposantesSupprime) {
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10),
                             {{TypeGenreRessource::Classe, C1}, {TypeGenreRessource::Groupe, G}});
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r, u"Le cours contient un groupe mais pas toutes ses composantes"))
      << VersUtf8(r);
  EXPECT_EQ(RelationDe(c, TypeGenreRessource::Groupe, G), 0u);
  EXPECT_NE(RelationDe(c, TypeGenreRessource::Classe, C1), 0u);
}

TEST_F(RelationsCours, DomaineAuDelaDuPotentielRestreint) {
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 30), {});
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 40));
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r, u"DomaineRelation dépasse le domaine potentiel")) << VersUtf8(r);
  EXPECT_EQ(T()->Article(Relations(c).front()).DomaineRelation, SemainesDe(1, 30));
}

TEST_F(RelationsCours, RelationDUnFilsSansAlternanceNiPonderation) {
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10), {{TypeGenreRessource::Classe, C1}});
  TypeCours x = E.B()->XiCours()->Article(c);
  x.Parente = TypeParenteCours::CoursFils;
  ASSERT_TRUE(E.B()->XiCours()->DoModifier(c, &x));
  TypeRelationCoursRessource rel = T()->Article(Relations(c).front());
  rel.NumeroPonderation = E.Modele.NumeroPonderation;
  ASSERT_TRUE(T()->DoModifier(Relations(c).front(), &rel));
  const UString r = Passe();
  EXPECT_TRUE(DansTexte(r, u"Une relation cours d'un cours fils ne peut pas porter"))
      << VersUtf8(r);
  const TypeRelationCoursRessource& a = T()->Article(Relations(c).front());
  EXPECT_EQ(a.NumeroPonderation, 0u);
  EXPECT_EQ(a.NumeroAlternance, E.B()->XiAlternance()->GetNumeroStd(OCA_Vide));
}

// The patchers' runs of the verifier's rules alone.
TEST_F(RelationsCours, ReglesSeulesParLeRegistre) {
  for (const char16_t* m :
       {u"VerifierComposantesGroupeDeRelation", u"VerifierDomaineRelationHorsPotentiel",
        u"VerifierDoublonsRelationsCoursRessource"}) {
    SCOPED_TRACE(VersUtf8(m));
    EXPECT_TRUE(TRegistreReglesVerification::Trouver(u"TVerificateurRelationCoursRessource", m));
  }
  const uint32_t c = E.Cours(1, 1, SemainesDe(1, 10), {{TypeGenreRessource::Classe, C1}});
  E.Relier(c, {TypeGenreRessource::Classe, C1}, SemainesDe(1, 10));
  IPtr<IErreur> LMere;
  ExecuterRegleVerification(E.B(), u"TVerificateurRelationCoursRessource",
                            u"VerifierDoublonsRelationsCoursRessource", LMere);
  ASSERT_TRUE(LMere);
  EXPECT_TRUE(DansTexte(TexteCompletErreur(LMere), u"RÉSUMÉ CORRECTIONS"));
  EXPECT_EQ(Relations(c).size(), 1u);
}

}  // namespace
}  // namespace tessaron
