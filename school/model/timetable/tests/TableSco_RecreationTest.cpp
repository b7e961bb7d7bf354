// The breaks and sequence tables: free places, the predefined breaks and
// their protection, the active breaks, the sequence codes by number.
#include <gtest/gtest.h>

#include "school/model/timetable/tests/BaseGrilleEtablissementsEssai.h"

namespace tessaron {

namespace table_sco_recreation_test {

using namespace base_grille_etablissements_essai;

// Fills a small base with breaks or sequences and checks what the tables answer about places,
// origins and numbers. The breaks come through the RecreationEssai helper, and a mark set by
// MarquerNonSupprimable then changes two answers: whether the place can count as free and whether
// the break may be deleted. The mark belongs to the row's life, so deletion and emptying must
// clear it. The sequences have no fixture and use a base of their own.
class RecreationTest : public ::testing::Test {
 protected:
  TBaseGrilleEtablissementsEssaiPossedee Base;
  TXiRecreation* Recreations = Base->Recreations;
};

TEST_F(RecreationTest, UnePlaceSansRecreation) {
  const uint32_t LMatin = RecreationEssai(Recreations, u"Matin", 4, true, OCR_Matin);
  Recreations->MarquerNonSupprimable(LMatin);
  RecreationEssai(Recreations, u"Goûter", 11, false);
  struct TCas {
    uint32_t Place;
    bool ProtegeesLibres;
    bool Libre;
  };
  // Place 4 holds the marked break and is free only when protected breaks are to count as free.
  // Place 11 holds an unmarked one and is taken either way; place 5 is empty.
  const TCas LCas[] = {
      {4, false, false}, {4, true, true},  {11, false, false},
      {11, true, false}, {5, false, true}, {5, true, true},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Recreations->PlaceSansRecreation(c.Place, c.ProtegeesLibres), c.Libre)
        << c.Place << " " << c.ProtegeesLibres;
}

TEST_F(RecreationTest, LesRecreationsPredefiniesEtLeurProtection) {
  const uint32_t LMatin = RecreationEssai(Recreations, u"Matin", 4, true, OCR_Matin);
  const uint32_t LApresMidi = RecreationEssai(Recreations, u"Après-midi", 12, false, OCR_ApresMidi);
  const uint32_t LUtil = RecreationEssai(Recreations, u"Matin", 2, true);
  RecreationEssai(Recreations, u"Autre", 3, false);
  EXPECT_EQ(Recreations->GetRecreationStd(OCR_Matin), LMatin);
  EXPECT_EQ(Recreations->GetRecreationStd(OCR_ApresMidi), LApresMidi);
  // Two breaks were made with no origin given, yet this lookup finds neither: it serves the
  // predefined origins.
  EXPECT_EQ(Recreations->GetRecreationStd(OCR_Utilisateur), 0u);
  // One break per predefined origin and per place; labels may repeat.
  EXPECT_THROW(RecreationEssai(Recreations, u"Bis", 6, true, OCR_Matin),
               EExceptionCreationImpossible);
  EXPECT_THROW(RecreationEssai(Recreations, u"Bis", 4, true), EExceptionCreationImpossible);

  std::vector<uint32_t> LPlaces;
  // Places come back in ascending order, 2 before 4, although 4 was filled first; the breaks at 12
  // and 3 were created inactive.
  Recreations->PlacesRecreationsActives(LPlaces);
  EXPECT_EQ(LPlaces, (std::vector<uint32_t>{2, 4}));
  EXPECT_TRUE(Recreations->ExisteRecreationActive());

  Recreations->MarquerNonSupprimable(LMatin);
  EXPECT_FALSE(Recreations->PeutSupprimer(LMatin));
  // A predefined origin gives no protection by itself; the mark does.
  EXPECT_TRUE(Recreations->PeutSupprimer(LApresMidi));
  EXPECT_TRUE(Recreations->PeutSupprimer(LUtil));
  // A deleted break is forgotten: the row that takes its number is free.
  ASSERT_TRUE(Recreations->Supprimer(LMatin));
  const uint32_t LNouvelle = RecreationEssai(Recreations, u"Nouvelle", 4, true);
  ASSERT_EQ(LNouvelle, LMatin);
  EXPECT_TRUE(Recreations->PeutSupprimer(LNouvelle));
  // Emptied, the table protects nothing.
  Recreations->MarquerNonSupprimable(LApresMidi);
  Recreations->Vider();
  const uint32_t LApres = RecreationEssai(Recreations, u"Après-midi", 12, false, OCR_ApresMidi);
  EXPECT_TRUE(Recreations->PeutSupprimer(LApres));
  EXPECT_FALSE(Recreations->ExisteRecreationActive());
  // LPlaces still holds 2 and 4 here, so the call has to empty it.
  Recreations->PlacesRecreationsActives(LPlaces);
  EXPECT_TRUE(LPlaces.empty());
}

TEST(SequenceHoraire, LesCodesDesSequences) {
  TBaseGrilleEtablissementsEssaiPossedee b;
  TXiSequenceHoraire* t = b->SequencesHoraires;
  // Created out of order, so that the sorted table below is the work of the lookup.
  for (uint32_t s : {3u, 1u, 2u}) {
    TypeSequenceHoraire r;
    r.Sequence = s;
    r.Code = u"M" + U(std::to_string(s));
    t->CreerArticle(r);
  }
  TypeSequenceHoraire LDouble;
  LDouble.Sequence = 2;
  EXPECT_THROW(t->CreerArticle(LDouble), EExceptionCreationImpossible);
  std::vector<TypeSequenceHoraire> l;
  t->TableauSequencesHoraires(l);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Code, u"M1");
  EXPECT_EQ(l[2].Code, u"M3");
  TypeSequenceHoraire r;
  EXPECT_TRUE(t->LireSequenceHoraire(2, r));
  EXPECT_EQ(r.Code, u"M2");
  // A failed read also resets r, which held M2 from the read before.
  EXPECT_FALSE(t->LireSequenceHoraire(4, r));
  EXPECT_EQ(r.Code, u"");
  EXPECT_EQ(t->ChercherSequenceHoraire(4), 0u);
}

}  // namespace table_sco_recreation_test

}  // namespace tessaron
