// The publications of timetables.
#include <gtest/gtest.h>

#include <algorithm>

#include "school/model/timetable/tests/BaseInformationBaseEssai.h"

namespace tessaron {

namespace table_sco_publication_test {

using namespace base_information_base_essai;

// Creates publications through the Creer helper and checks which keys and references the table
// accepts and what its listings return. The fixture rebuilds a base with one teacher, one pupil
// and one calendar for each test, so E + 1 or Cal + 1 names no row. Rows are told apart by form,
// resource kind, resource number and calendar.
class PublicationTest : public ::testing::Test {
 protected:
  uint32_t Creer(TypeGenrePublication AForme, TypeGenreRessourceEx AGenre, uint32_t ARessource,
                 uint32_t ACalendrier = 0) {
    TypePublication r;
    Publications->InitialiserArticle(&r);
    r.GenrePublication = AForme;
    r.GenreRessourceEx = AGenre;
    r.NumeroRessource = ARessource;
    // 0 stands for no calendar and is accepted, while another number must exist.
    r.NumeroCalendrier = ACalendrier;
    // A half is exact in binary, so the value can be compared with plain equality after reading.
    r.DatesPublication[51] = TDateTime(45000.5);
    return Publications->CreerArticle(r);
  }
  // Works on a copy, for the listings whose order the tests do not check.
  static std::vector<uint32_t> Trie(std::vector<uint32_t> AListe) {
    std::sort(AListe.begin(), AListe.end());
    return AListe;
  }

  TBaseInformationBaseEssaiPossedee Base;
  TXiPublication* Publications = Base->Publications;
  uint32_t P = LigneEssaiIB(Base->Professeurs, u"P");
  uint32_t E = LigneEssaiIB(Base->Eleves, u"E");
  uint32_t Cal = LigneEssaiIB(Base->Calendriers, u"Cal");
};

TEST_F(PublicationTest, OneRowPerFormResourceAndCalendar) {
  const uint32_t a = Creer(gpKivHTML, ProfesseurEx, P);
  EXPECT_THROW(Creer(gpKivHTML, ProfesseurEx, P), EExceptionCreationImpossible);
  // The next three rows change the calendar, the form and the resource in turn; one difference is
  // enough.
  EXPECT_NE(Creer(gpKivHTML, ProfesseurEx, P, Cal), 0u);
  EXPECT_NE(Creer(gpKivImpression, ProfesseurEx, P), 0u);
  EXPECT_NE(Creer(gpKivHTML, EleveEx, E), 0u);
  TypePublication r;
  ASSERT_TRUE(Publications->Lire(a, r));
  EXPECT_EQ(r.DatesPublication[51].Valeur, 45000.5);
  EXPECT_EQ(r.DatesPublication[0].Valeur, 0.0);
}

TEST_F(PublicationTest, ResourceByItsKindAndOptionalCalendar) {
  EXPECT_THROW(Creer(gpKivHTML, ProfesseurEx, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(gpKivHTML, EleveEx, E + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(gpKivHTML, ResponsableEx, E), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(gpKivHTML, ProfesseurEx, P, Cal + 1), EExceptionReferencementInvalide);
  // One row that names both the pupil and the calendar blocks the deletion of each.
  Creer(gpKivHTML, EleveEx, E, Cal);
  EXPECT_THROW(Base->Eleves->Supprimer(E), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Calendriers->Supprimer(Cal), EExceptionReferencementArticleSurSuppression);
}

TEST_F(PublicationTest, Listings) {
  const uint32_t a = Creer(gpKivHTML, ProfesseurEx, P);
  const uint32_t b = Creer(gpKivImpression, ProfesseurEx, P, Cal);
  const uint32_t c = Creer(gpKivHTML, EleveEx, E, Cal);
  ASSERT_EQ(P, E);  // the same number under two kinds
  EXPECT_EQ(Trie(Publications->ListerPublications(P, ProfesseurEx)), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Publications->ListerPublications(E, EleveEx), (std::vector<uint32_t>{c}));
  EXPECT_TRUE(Publications->ListerPublications(P, SalleEx).empty());
  EXPECT_EQ(Trie(Publications->ListerParCalendrier(Cal)), (std::vector<uint32_t>{b, c}));
  // Asking for 0 finds the row without a calendar instead of listing everything.
  EXPECT_EQ(Publications->ListerParCalendrier(0), (std::vector<uint32_t>{a}));
  EXPECT_TRUE(Publications->ListerParCalendrier(Cal + 1).empty());
}

}  // namespace table_sco_publication_test

}  // namespace tessaron
