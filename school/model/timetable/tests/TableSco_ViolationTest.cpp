// The violations and their course relations: identities compared through
// their canonical image (never through filler bytes), the unique keys, the
// forbidden protected resources, the five readings of a quantity and the
// lookups of a course's involvement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <random>

#include "school/model/timetable/tests/BaseViolationsAbsencesEssai.h"

namespace tessaron {

namespace table_sco_violation_test {

using namespace base_violations_absences_essai;

// Pins the image byte by byte. The kind Salle gives 4 and three zero bytes stand where the filler
// would be, then the number 0x01020304 goes low byte first as 04 03 02 01. Days 2 and 5, the slot
// and the diagnostic take one byte each, and the constraint closes the 16 bytes as D0 C0 B0 A0.
TEST(IdentiteViolation, ImageIsTheOriginalLayout) {
  TypeIdentiteViolation i;
  i.FGenreRessource = TypeGenreRessource::Salle;
  i.FNumeroRessource = 0x01020304;
  i.FPremierJour = 2;
  i.FDernierJour = 5;
  i.FPlage = pvSoir;
  i.FDiagnostic = DiagOrdreHebdo;
  i.FNumeroContrainteMatiere = 0xA0B0C0D0;
  const TypeImageIdentiteViolation LAttendue = {
      4,    0,    0,    0,   0x04, 0x03, 0x02, 0x01, 2, 5, uint8_t(pvSoir), uint8_t(DiagOrdreHebdo),
      0xD0, 0xC0, 0xB0, 0xA0};
  EXPECT_EQ(ImageIdentiteViolation(i), LAttendue);
}

TEST(IdentiteViolation, FillerBytesNeverCount) {
  // One identity built over storage full of 0xFF, the other over zeros: the
  // filler bytes differ, the identities are equal.
  alignas(TypeIdentiteViolation) unsigned char LPleine[sizeof(TypeIdentiteViolation)];
  alignas(TypeIdentiteViolation) unsigned char LVide[sizeof(TypeIdentiteViolation)];
  std::memset(LPleine, 0xFF, sizeof LPleine);
  std::memset(LVide, 0, sizeof LVide);
  // Placement new without parentheses only default-initialises, so it does not ask for the whole
  // storage to be zeroed first. Adding parentheses could clear the very bytes that this test wants
  // different.
  auto* a = ::new (LPleine) TypeIdentiteViolation;
  auto* b = ::new (LVide) TypeIdentiteViolation;
  *a = IdentiteEssai(TypeGenreRessource::Classe, 7);
  *b = IdentiteEssai(TypeGenreRessource::Classe, 7);
  EXPECT_EQ(ComparerIdentitesViolations(*a, *b), 0);
  // The comparer handed out by GetComparateur takes pointers. It has to agree with the direct
  // comparison by reference, or an index and a plain comparison could disagree on what a duplicate
  // is.
  EXPECT_EQ(TComparerIdentiteViolation::GetComparateur()(a, b), 0);
}

// Compares each random identity with the first three, then checks that the table walks its rows in
// the same order. The seed is fixed, so a failure comes back identically on the next run.
TEST(IdentiteViolation, OrderIsTheImagesUnsignedByteOrder) {
  std::mt19937 LAlea(49);
  std::vector<TypeIdentiteViolation> LIdentites;
  for (int k = 0; k < 300; ++k) {
    TypeIdentiteViolation i;
    i.FGenreRessource = TypeGenreRessource(LAlea() % 5);
    // Numbers above 255 show that the order is not numeric. In the image 256 is 00 01 00 00 and 1
    // is 01 00 00 00, so 256 sorts before 1.
    i.FNumeroRessource = LAlea() % 3 == 0 ? LAlea() : LAlea() % 300;  // high bytes too
    i.FPremierJour = uint8_t(LAlea() % 7);
    i.FDernierJour = uint8_t(LAlea() % 7);
    i.FPlage = TypePlageViolation(LAlea() % 7);
    i.FDiagnostic = TypeDiagnostic(LAlea() % 70);
    i.FNumeroContrainteMatiere = LAlea() % 2 ? LAlea() : 0;
    LIdentites.push_back(i);
  }
  // The first three identities are also met by themselves here, which guarantees that the equal
  // case is exercised.
  for (const auto& a : LIdentites)
    for (const auto& b : {LIdentites[0], LIdentites[1], LIdentites[2]}) {
      const auto ia = ImageIdentiteViolation(a);
      const auto ib = ImageIdentiteViolation(b);
      // The comparison must return exactly -1, 0 or 1, not merely a value of the right sign.
      const int LAttendu = ia < ib ? -1 : ia == ib ? 0 : 1;
      EXPECT_EQ(ComparerIdentitesViolations(a, b), LAttendu);
    }
  // The table's index 1 walks the rows in that order.
  TBaseViolationsAbsencesEssaiPossedee Base;
  std::vector<TypeImageIdentiteViolation> LImages;
  // The table accepts only resources that exist, so the random kind and number give way to a
  // teacher created for each row. That fresh number also keeps the 300 identities distinct,
  // whatever the other fields hold. The constraint goes to 0 because the random ones name no row
  // created here.
  for (auto& i : LIdentites) {
    i.FGenreRessource = TypeGenreRessource::Professeur;
    i.FNumeroRessource = LigneEssai(Base->Professeurs, u"P");
    i.FNumeroContrainteMatiere = 0;
    ViolationEssai(Base->Violations, i);
    LImages.push_back(ImageIdentiteViolation(i));
  }
  std::sort(LImages.begin(), LImages.end());
  const std::vector<uint32_t> LOrdre = Base->Violations->IndexIdentite()->ListeNumeros();
  // An assertion rather than an expectation: the loop below indexes LImages by the positions of
  // LOrdre, so the sizes must match first.
  ASSERT_EQ(LOrdre.size(), LImages.size());
  for (size_t r = 0; r < LOrdre.size(); ++r)
    EXPECT_EQ(ImageIdentiteViolation(Base->Violations->Article(LOrdre[r]).FIdentite), LImages[r])
        << r;
}

// Writes through one reading and checks through the others that they share the same bytes.
// Half-days sit three Integers to a day, so day 6's evening is (6 * 3 + 2) * 4 = byte 80. Limits
// sit two to a day, so day 1's latest is (1 * 2 + 1) * 4 = byte 12, which is also day 1's morning
// at 1 * 3 * 4.
TEST(QuantiteViolation, FiveReadingsOfOneLittleEndianStorage) {
  TypeQuantiteViolation q;
  q.SetPlaces(0x11223344);
  EXPECT_EQ((std::vector<uint8_t>(q.Octets.begin(), q.Octets.begin() + 4)),
            (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
  EXPECT_EQ(q.Couples(), 0x11223344);
  EXPECT_EQ(q.ServicesOqp(), 0x11223344u);
  EXPECT_EQ(q.DemiJour(0, tdjMatin), 0x11223344);
  EXPECT_EQ(q.LimiteAuPlus(0, tlpAuPlusTot), 0x11223344);
  // Day 6's evening is the last Integer; day 1's latest limit is byte 12,
  // day 1's morning.
  q.SetDemiJour(6, tdjSoir, -2);
  EXPECT_EQ(q.LireEntier(80), -2);
  // As a 32-bit Integer, -2 is FE FF FF FF, low byte first, so the last byte of the storage holds
  // 0xFF.
  EXPECT_EQ(q.Octets[83], 0xFF);
  q.SetLimiteAuPlus(1, tlpAuPlusTard, 9);
  EXPECT_EQ(q.DemiJour(1, tdjMatin), 9);
}

// Googletest builds a new fixture for each test, so no row passes from one test to another.
// Members are initialised in declaration order: Base must stay first, since the ones after it are
// taken from it or create rows in it. Violations and Relations are plain pointers into Base and
// are not released here.
class ViolationTest : public ::testing::Test {
 protected:
  TBaseViolationsAbsencesEssaiPossedee Base;
  TXiViolation* Violations = Base->Violations;
  TXiRelationViolationCours* Relations = Base->RelationsViolation;
  base_cours_essai::TArticlesInitiauxCoursEssai I =
      base_cours_essai::CreerArticlesInitiauxCoursEssai(Base.get());
  uint32_t P = LigneEssai(Base->Professeurs, u"P");
  uint32_t C = LigneEssai(Base->ClassesRes, u"6A");
};

TEST_F(ViolationTest, OneRowPerIdentity) {
  const uint32_t a =
      ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Professeur, P, pvMatin));
  const uint32_t b =
      ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Professeur, P, pvSoir));
  EXPECT_NE(a, b);
  EXPECT_THROW(ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Professeur, P, pvSoir)),
               EExceptionCreationImpossible);
  // The refused creation must leave the index as it was: the identity still leads to b, and an
  // identity that differs only by its slot gives 0, the answer for no row.
  EXPECT_EQ(Violations->ChercherViolation(IdentiteEssai(TypeGenreRessource::Professeur, P, pvSoir)),
            b);
  EXPECT_EQ(
      Violations->ChercherViolation(IdentiteEssai(TypeGenreRessource::Professeur, P, pvJournee)),
      0u);

  // The copy held by the table came from storage full of 0xFF: still equal.
  alignas(TypeViolation) static unsigned char LStockage[sizeof(TypeViolation)];
  std::memset(LStockage, 0xFF, sizeof LStockage);
  auto* v = ::new (LStockage) TypeViolation;
  // These fields spell out what IdentiteEssai fills in by default for the teacher P and pvMatin.
  // If those defaults change, this row stops being a duplicate of a and the expected refusal no
  // longer occurs.
  v->FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
  v->FIdentite.FNumeroRessource = P;
  v->FIdentite.FPremierJour = 1;
  v->FIdentite.FDernierJour = 3;
  v->FIdentite.FPlage = pvMatin;
  v->FIdentite.FDiagnostic = DiagMaximumHoraireRessourceJourneeAB;
  v->FIdentite.FNumeroContrainteMatiere = 0;
  EXPECT_THROW(Violations->CreerArticle(*v), EExceptionCreationImpossible);
  // An object built by placement new is not destroyed with its storage, so its destructor is
  // called by hand.
  v->~TypeViolation();
}

TEST_F(ViolationTest, LookupsByResourceAndConstraint) {
  const uint32_t k = LigneEssai(Base->ContraintesMatiere, u"K");
  const uint32_t a =
      ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Professeur, P, pvMatin));
  const uint32_t b = ViolationEssai(
      Violations, IdentiteEssai(TypeGenreRessource::Classe, C, pvMatin, DiagOrdreHebdo, k));
  // The same number of another kind is another resource.
  ASSERT_EQ(C, P);
  // P and C are equal numbers, so a lookup that ignored the kind would return both a and b in each
  // of these lists.
  EXPECT_EQ(Violations->ListerViolationsDeRessource(P, TypeGenreRessource::Professeur),
            (std::vector<uint32_t>{a}));
  EXPECT_EQ(Violations->ListerViolationsDeRessource(C, TypeGenreRessource::Classe),
            (std::vector<uint32_t>{b}));
  EXPECT_EQ(Violations->ListerViolationsDeContrainteMatiere(k), (std::vector<uint32_t>{b}));
  // Row b still names the constraint k, which is enough to refuse its deletion.
  EXPECT_THROW(Base->ContraintesMatiere->Supprimer(k),
               EExceptionReferencementArticleSurSuppression);
}

TEST_F(ViolationTest, ResourceMustExistAndNotBeAProtectedRow) {
  EXPECT_THROW(ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Professeur, 0)),
               EExceptionReferencementInvalide);
  EXPECT_THROW(ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Salle, 99)),
               EExceptionReferencementInvalide);
  // Both numbers are stored in the base before the declaration, which takes no argument and so has
  // to find them there. The two rows do exist: the refusals that follow come from the protection,
  // not from a missing row.
  Base->ProfesseurVide = LigneEssai(Base->Professeurs, u"vide");
  Base->SalleVide = LigneEssai(Base->Salles, u"vide");
  Base->DeclarerValeursInterditesTables();
  EXPECT_THROW(ViolationEssai(Violations,
                              IdentiteEssai(TypeGenreRessource::Professeur, Base->ProfesseurVide)),
               EExceptionReferencementInvalide);
  EXPECT_THROW(
      ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Salle, Base->SalleVide)),
      EExceptionReferencementInvalide);
  // The teacher's protected number is an ordinary group.
  uint32_t g = 0;
  while (g < Base->ProfesseurVide) g = LigneEssai(Base->Groupes, u"G");
  // The loop stops at the first group number that is not below the teacher's; this confirms that
  // it landed on exactly the same number, without which the next check would prove nothing.
  ASSERT_EQ(g, Base->ProfesseurVide);
  EXPECT_NE(ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Groupe, g)), 0u);
}

TEST_F(ViolationTest, CourseRelationsAndInvolvement) {
  const uint32_t v = ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Professeur, P));
  auto c = [&] {
    return base_cours_essai::CreerCoursEssai(Base->Cours,
                                             base_cours_essai::CoursEssai(Base->Cours));
  };
  // Each declarator is completed before the next, so the courses are created from left to right.
  // LAutre enters no accepted relation and serves as the counter-example for the involvement
  // check.
  const uint32_t LCours = c(), LPere = c(), LComplice = c(), LPereComplice = c(), LAutre = c();
  const uint32_t r1 = RelationViolationEssai(Relations, v, LCours, LPere, LComplice, LPereComplice);
  // The same (violation, course, accomplice) twice is refused; another
  // accomplice is another row.
  EXPECT_THROW(RelationViolationEssai(Relations, v, LCours, LPere, LComplice),
               EExceptionCreationImpossible);
  // An accomplice of 0 stands for none and still counts in the unique key, so this row does not
  // collide with r1.
  const uint32_t r2 = RelationViolationEssai(Relations, v, LCours, LPere, 0);
  // The two rows share violation and course and differ by accomplice: 0 comes before LComplice,
  // hence r2 before r1. The lookups by course and by father give r1 first instead, so callers must
  // not assume one common order.
  EXPECT_EQ(Relations->ListerRelationsDeViolation(v), (std::vector<uint32_t>{r2, r1}));
  EXPECT_EQ(Relations->ListerRelationsViolationDuCours(LCours), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(Relations->ListerRelationsDeComplice(LComplice), (std::vector<uint32_t>{r1}));
  EXPECT_EQ(Relations->ListerRelationsViolationDuPere(LPere), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(Relations->ListerRelationsDePereDeComplice(LPereComplice), (std::vector<uint32_t>{r1}));
  // Any of the four roles is enough to involve a course: the course itself, its father, the
  // accomplice or the accomplice's father.
  for (uint32_t n : {LCours, LPere, LComplice, LPereComplice})
    EXPECT_TRUE(Relations->CoursImpliqueDansViolation(n)) << n;
  EXPECT_FALSE(Relations->CoursImpliqueDansViolation(LAutre));
  // A father of 0 and a missing violation are refused; a violation with
  // relations is not deleted.
  EXPECT_THROW(RelationViolationEssai(Relations, v, LAutre, 0), EExceptionReferencementInvalide);
  // v is the only violation of this fixture's base, so v + 1 names none.
  EXPECT_THROW(RelationViolationEssai(Relations, v + 1, LAutre, LPere),
               EExceptionReferencementInvalide);
  EXPECT_THROW(Violations->Supprimer(v), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ViolationTest, ChangesRollBack) {
  const uint32_t v = ViolationEssai(Violations, IdentiteEssai(TypeGenreRessource::Professeur, P));
  Violations->DebutTransaction();
  TypeViolation r = Violations->Article(v);
  r.FQuantiteHebdo[51].SetPlaces(3);
  r.FNbComplicesHebdo[51] = 2;
  // The slot belongs to the identity, so this change also moves the row in the unique index,
  // unlike the two weekly values above it.
  r.FIdentite.FPlage = pvSemaine;
  Violations->Modifier(v, r);
  // The index already answers with the new identity inside the open transaction, before any
  // commit.
  EXPECT_EQ(Violations->ChercherViolation(r.FIdentite), v);
  Violations->Rollback();
  EXPECT_EQ(Violations->Article(v).FQuantiteHebdo[51].Places(), 0);
  EXPECT_EQ(Violations->Article(v).FNbComplicesHebdo[51], 0);
  // The rollback has to restore the index as well as the row: the old identity leads to v again
  // and the new one leads nowhere.
  EXPECT_EQ(Violations->ChercherViolation(IdentiteEssai(TypeGenreRessource::Professeur, P)), v);
  EXPECT_EQ(Violations->ChercherViolation(r.FIdentite), 0u);
}

}  // namespace table_sco_violation_test

}  // namespace tessaron
