// The lesson-generation block of a complex course: valid only once
// validated, emptied whole by Clear.
#include <gtest/gtest.h>

#include "school/engine/Type_InfoGenerationSeancesCoursComplexe.h"

namespace tessaron {
namespace {

TEST(InfoGenerationSeances, ValideApresValiderEtViderParClear) {
  using T = TInfoGenerationSeances;
  T::TypePrecisionGroupe g;
  g.NomGroupePrecise = u"G1";
  // The second pupil has Ref -1 with a false flag; the test reads back the first one's Ref, 4.
  g.LstEleves = {{true, 4}, {false, -1}};
  T i(12, TypeDomaine(), rModeRepartitionQuinzaines, {{3, GAPDedoublement, u"tmp", true}},
      {{u"P", 3, 1, GAPMatiere, 2}, {u"Q", 3, 1, GAPMatiere, 2}}, {{TypeGenreRessource::Classe, 3}},
      {{5, 6, 7, 8, {1, 2}}}, {g});
  // The full constructor fills the fields but leaves the block invalid, and the accessors below
  // already answer before Valider is called.
  EXPECT_FALSE(i.Valide());
  EXPECT_EQ(i.NoCoursRacine(), 12u);
  EXPECT_EQ(i.Mode(), rModeRepartitionQuinzaines);
  EXPECT_EQ(i.NbPartitionACreer(), 1);
  EXPECT_EQ(i.NbPartiesACreer(), 2);
  EXPECT_EQ(i.NbRessEleves(), 1);
  EXPECT_EQ(i.NbPrecisionsProf(), 1);
  EXPECT_EQ(i.PrecisionProf()[0].Salles, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(i.NbGroupesDePrecisions(), 1);
  EXPECT_EQ(i.PrecisionGroupe()[0].LstEleves[0].Ref, 4);
  i.Valider(-7);
  EXPECT_TRUE(i.Valide());
  i.Clear();
  EXPECT_FALSE(i.Valide());
  EXPECT_EQ(i.NoCoursRacine(), 0u);
  EXPECT_TRUE(i.Domaine().EstVide());
  EXPECT_EQ(i.Mode(), rModeRepartitionQuelconque);
  // One sum covers the five counts: as long as no count is negative, 0 means that each of them is
  // 0.
  EXPECT_EQ(i.NbPartitionACreer() + i.NbPartiesACreer() + i.NbRessEleves() + i.NbPrecisionsProf() +
                i.NbGroupesDePrecisions(),
            0);
  // A default-built block starts invalid too, like one that was cleared.
  EXPECT_FALSE(T().Valide());
}

}  // namespace
}  // namespace tessaron
