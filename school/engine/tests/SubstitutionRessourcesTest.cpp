// The resource substitution map: values read over weeks of one or several
// values, the presence of the replaced and the replacing resource, and its
// trace lines.
#include <gtest/gtest.h>

#include "foundation/noyau/Format.h"
#include "school/engine/SubstitutionRessources.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {
namespace {

using essai::Semaines;

// Both ends are included: Intervalle(1, 20) is traced as [1..20].
TypeDomaine Intervalle(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// Shared starting point: one course over weeks 1 to 30 with teacher P1 and room S1, and a map
// filtered to weeks 1 to 20 in which P2 replaces P1 on weeks 3 to 5. R1 is the teacher's relation
// and R2 the room's, which starts with no substitution.
class SubstitutionRessources : public ::testing::Test {
 protected:
  void SetUp() override {
    P1 = Base.Professeur();
    P2 = Base.Professeur();
    P3 = Base.Professeur();
    S1 = Base.Salle();
    S2 = Base.Salle();
    C = Base.Cours(1, Intervalle(1, 30));
    Base.Ressource(C, TypeGenreRessource::Professeur, P1, Intervalle(1, 30));
    Base.Ressource(C, TypeGenreRessource::Salle, S1, Intervalle(1, 30));
    // The relation numbers can be looked up only once the resources have been put on the course,
    // and the substitutions below are keyed by them.
    R1 = Relations()->ChercherRelation(C, TypeGenreRessource::Professeur, P1);
    R2 = Relations()->ChercherRelation(C, TypeGenreRessource::Salle, S1);
    Map = Nouveau<TSubstitutionRessources>(Relations(), Intervalle(1, 20));
    Map->SetSubstitution(R1, Semaines({3, 4, 5}), P2);
    Map->SetSubstitution(R1, Semaines({25}), P3);  // outside the filter: not written
  }
  TXiRelationCoursRessource* Relations() { return Base.B()->XiRelationCoursRessource(); }

  essai::TBaseMoteurEssai Base;
  uint32_t P1 = 0, P2 = 0, P3 = 0, S1 = 0, S2 = 0, C = 0, R1 = 0, R2 = 0;
  // Declared after Base, so this reference is released before the base whose relations the map was
  // built on.
  IPtr<TSubstitutionRessources> Map;
};

TEST_F(SubstitutionRessources, ValeurSurDesSemaines) {
  struct TCas {
    const char* Nom;
    uint32_t Relation;
    TypeDomaine Domaine;
    uint32_t Attendu;
  };
  // UINT32_MAX means the weeks disagree, and an unset week counts as the value 0: week 3 holds P2
  // and week 6 holds 0, so {3, 6} is mixed, while {1, 2} is 0 throughout. An unknown relation, an
  // empty domain and a week outside the filter also read as 0.
  const TCas LCas[] = {
      {"une valeur partout", R1, Semaines({3, 4, 5}), P2},
      {"une semaine", R1, Semaines({4}), P2},
      {"deux valeurs", R1, Semaines({3, 6}), UINT32_MAX},
      {"hors filtre", R1, Semaines({25}), 0},
      {"aucune semaine", R1, TypeDomaine(), 0},
      {"relation jamais posée", R2, Semaines({3}), 0},
      {"valeur nulle partout", R1, Semaines({1, 2}), 0},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Map->GetSubstitution(c.Relation, c.Domaine), c.Attendu) << c.Nom;
  EXPECT_EQ(Map->Substitutions.size(), 1u);  // a vector only for the relation set

  TypeEnsembleCardinal LTab;
  Map->AjouterNumerosSubstituesPar(P3, essai::Annee(), LTab);
  EXPECT_EQ(LTab.Count(), 0);  // week 25 was never written
  // One matching week is enough: week 5 holds P2, and week 40, beyond the filter, does no harm.
  // LTab was left empty by the call above, so R1 comes from this one.
  Map->AjouterNumerosSubstituesPar(P2, Semaines({5, 40}), LTab);
  EXPECT_EQ(LTab.GetItems(), (std::vector<uint32_t>{R1}));
}

// The replaced resource keeps the filter's weeks minus the substituted ones, here 1, 2 and 6 to
// 20. The replacing one is present exactly on the substituted weeks, although P2 has no relation
// of its own with the course.
TEST_F(SubstitutionRessources, PresenceDuRemplaceEtDuRemplacant) {
  const TypeDomaine LFiltre = Intervalle(1, 20);
  EXPECT_EQ(Map->DomainePresence(TypeGenreRessource::Professeur, P1, C),
            LFiltre - Semaines({3, 4, 5}));
  EXPECT_EQ(Map->DomainePresence(TypeGenreRessource::Professeur, P2, C), Semaines({3, 4, 5}));
  EXPECT_TRUE(Map->DomainePresence(TypeGenreRessource::Professeur, P3, C).EstVide());
  // A relation without a vector: its own weeks within the course and the filter.
  EXPECT_EQ(Map->DomainePresence(TypeGenreRessource::Salle, S1, C), LFiltre);
  // The replacing room over every week of the filter leaves none to the replaced one.
  Map->SetSubstitution(R2, LFiltre, S2);
  EXPECT_TRUE(Map->DomainePresence(TypeGenreRessource::Salle, S1, C).EstVide());
  EXPECT_EQ(Map->DomainePresence(TypeGenreRessource::Salle, S2, C), LFiltre);
}

// A relation gives one line per replacing value, with its weeks gathered: R1 yields [3..5] for P2,
// then [10] for P3. Weeks without a substitution give no line.
TEST_F(SubstitutionRessources, LignesParRelationEtGroupeDeSemaines) {
  Map->SetSubstitution(R1, Semaines({10}), P3);
  Map->SetSubstitution(R2, Intervalle(1, 20), S2);
  Map->SetSubstitution(9999, Semaines({1}), S2);  // no such relation: no line
  auto Nom = [&](TypeGenreRessource g, uint32_t n) {
    UString t;
    Base.B()->RequetesVisuRessource()->GetNomRessource(g, n, MNP_Nom, 0, false, t);
    return t;
  };
  const UString LP1 = Format(u"E*** [%u]", {P1});
  const std::vector<UString> LAttendu{
      Format(u"#%u = Cours %u Professeur : #%u (%s) --> #%u (%s) sur [3..5]",
             {R1, C, P1, LP1, P2, Format(u"E*** [%u]", {P2})}),
      Format(u"#%u = Cours %u Professeur : #%u (%s) --> #%u (%s) sur [10]",
             {R1, C, P1, LP1, P3, Format(u"E*** [%u]", {P3})}),
      Format(
          u"#%u = Cours %u Salle : #%u (%s) --> #%u (%s) sur [1..20]",
          {R2, C, S1, Nom(TypeGenreRessource::Salle, S1), S2, Nom(TypeGenreRessource::Salle, S2)}),
  };
  EXPECT_EQ(ToStrings(*Map, *Base.B()), LAttendu);
  // The room names in the expected lines come from the same query as Nom, so this makes sure the
  // comparison above did not match on empty names.
  EXPECT_FALSE(Nom(TypeGenreRessource::Salle, S1).empty());
}

}  // namespace
}  // namespace tessaron
