// The course memos service on a small school: the week-set arithmetic of
// each operation, the array form's failed pairs, the refusals that change
// nothing, and the slot order the clients rely on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace {

using essai_structure::TEcoleEssai;

// Both ends belong to the set: S(5, 6) is weeks 5 and 6, shown as "[5..6]" in the expected texts
// below.
TypeDomaine S(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// GoogleTest builds a new fixture object for each test, so no course or memo passes from one test
// to another.
class MemoCoursTest : public ::testing::Test {
 protected:
  // The course is written straight to the table, without going through the memo service. The
  // default of weeks 1 to 52 holds every week set these tests assign; a narrower set matters only
  // where the memos must follow the course's weeks.
  uint32_t CreerCours(const TypeDomaine& ASemaines = S(1, 52)) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.DomaineCours = ASemaines;
    return E.Refs.Creer(E.Base->XiCours(), c);
  }
  // The course's memos as "text[weeks]", in text order.
  std::vector<std::string> Memos(uint32_t ACours) {
    std::vector<std::string> r;
    // The memos are read from the table, not asked of the service under test. Nothing is sorted
    // here, so each expected list also checks the order ListerMemosDuCours gives.
    for (uint32_t m : E.Base->XiMemoCours()->ListerMemosDuCours(ACours)) {
      const TypeMemoCours& p = E.Base->XiMemoCours()->Article(m);
      r.push_back(VersUtf8(p.Libelle) + VersUtf8(p.Domaine.ToString()));
    }
    return r;
  }
  IPtr<IServiceMemoCours> Service() { return E.Service<IServiceMemoCours>(); }

  TEcoleEssai E;
};

using TListe = std::vector<std::string>;

TEST_F(MemoCoursTest, AffecterRemplaceLesSemainesEtRegroupeLesTextesEgaux) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<TypeDomaine, UString>> Affectations;
    TListe Attendu;
  };
  // In the first case B takes weeks 5 and 6 out of A's 1..10, which leaves A in two pieces within
  // one memo. In the last, A takes 3..4 back: B has no week left and its memo goes, while the
  // weeks join the existing A 1..2 to give 1..4 instead of a second A.
  const TCas LCas[] = {
      {"B au milieu de A", {{S(1, 10), u"A"}, {S(5, 6), u"B"}}, {"A[1..4,7..10]", "B[5..6]"}},
      {"A deux fois", {{S(1, 4), u"A"}, {S(8, 9), u"A"}}, {"A[1..4,8..9]"}},
      {"B couvre A", {{S(3, 4), u"A"}, {S(1, 10), u"B"}}, {"B[1..10]"}},
      {"A rejoint A autour de B", {{S(1, 2), u"A"}, {S(3, 4), u"B"}, {S(3, 4), u"A"}}, {"A[1..4]"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // All the cases run in the same school, so each needs its own course; otherwise the memos of
    // the case before would appear in Memos(k).
    const uint32_t k = CreerCours();
    for (const auto& [d, t] : c.Affectations) Service()->Affecter(k, d, t);
    EXPECT_EQ(Memos(k), c.Attendu);
  }
}

TEST_F(MemoCoursTest, EnleverSupprimeOuRaccourcit) {
  const uint32_t k = CreerCours();
  Service()->Affecter(k, S(1, 4), u"A");
  Service()->Affecter(k, S(10, 12), u"B");
  // Weeks 3..10 cut into both memos: A 1..4 loses 3 and 4, B 10..12 loses only 10.
  Service()->Enlever(k, S(3, 10));
  EXPECT_EQ(Memos(k), (TListe{"A[1..2]", "B[11..12]"}));
  // Both memos now lie wholly inside 1..20, so they must disappear and not stay as memos with no
  // weeks.
  Service()->Enlever(k, S(1, 20));
  EXPECT_TRUE(Memos(k).empty());
  Service()->Enlever(0, S(1, 52));  // nothing for course 0
}

TEST_F(MemoCoursTest, CorrigerDomainesSuitLesSemainesDuCours) {
  const uint32_t k = CreerCours(S(1, 10));
  Service()->Affecter(k, S(1, 6), u"A");
  // B takes 3..4 from A, so A stands on 1..2 and 5..6 before the course itself changes.
  Service()->Affecter(k, S(3, 4), u"B");
  TypeCours c;
  // The whole record is read first, so that Modifier writes the other fields back as they were.
  E.Base->XiCours()->LireExistant(k, c);
  // The course keeps 1..2 and 5..10. B had only the removed weeks and is deleted; A had none of
  // them and stays the same.
  c.DomaineCours = S(1, 10) - S(3, 4);
  E.Base->XiCours()->Modifier(k, c);
  Service()->CorrigerDomainesPourCours(k);
  EXPECT_EQ(Memos(k), (TListe{"A[1..2,5..6]"}));
}

TEST_F(MemoCoursTest, CopieEtDeplacementSansRegroupement) {
  const uint32_t a = CreerCours();
  const uint32_t b = CreerCours();
  Service()->Affecter(a, S(1, 4), u"A");
  Service()->Affecter(a, S(6, 8), u"B");
  // A memo arrives with the weeks common to itself, the source weeks and the target weeks, without
  // any shift: A 1..4 gives 3..4 and B 6..8 gives 6..7. The source course keeps its memos.
  Service()->CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(a, S(1, 10), b,
                                                                              S(3, 7));
  EXPECT_EQ(Memos(a), (TListe{"A[1..4]", "B[6..8]"}));
  EXPECT_EQ(Memos(b), (TListe{"A[3..4]", "B[6..7]"}));

  const uint32_t c = CreerCours();
  // B on 6..8 is split by the move: week 6 goes to course c and 7..8 stay on a.
  Service()->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(a, S(1, 6), c,
                                                                                  S(1, 6));
  // A wholly covered goes; B keeps what was outside the moved weeks.
  EXPECT_EQ(Memos(a), (TListe{"B[7..8]"}));
  EXPECT_EQ(Memos(c), (TListe{"A[1..4]", "B[6]"}));
}

TEST_F(MemoCoursTest, UnDeplacementSurLesMemesSemainesEstRefuseEtNeLaisseRien) {
  const uint32_t a = CreerCours();
  const uint32_t b = CreerCours();
  Service()->Affecter(a, S(1, 4), u"A");
  Service()->Affecter(b, S(1, 4), u"X");
  // The unique (course, weeks) key refuses the copy of A on b's weeks 1-4.
  EXPECT_ANY_THROW(Service()->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
      a, S(1, 4), b, S(1, 4)));
  // The refused move must take nothing from the source either: A is still on a, and X is alone on
  // b.
  EXPECT_EQ(Memos(a), (TListe{"A[1..4]"}));
  EXPECT_EQ(Memos(b), (TListe{"X[1..4]"}));
}

TEST_F(MemoCoursTest, RemplacerCreeDansLesSemainesFinalesOuRefuseDesTableauxInegaux) {
  const uint32_t k = CreerCours();
  const UString LTextes[] = {u"A", u"B", u"C"};
  const TypeDomaine LSemaines[] = {S(1, 4), S(5, 8), S(20, 22)};
  try {
    // The span is cut to two week sets for three texts. The try block replaces EXPECT_THROW
    // because the message is checked too.
    Service()->Remplacer(k, S(1, 10), std::span(LTextes), std::span(LSemaines, 2));
    ADD_FAILURE() << "arrays of different lengths accepted";
  } catch (const EArgumentInvalide& x) {
    EXPECT_EQ(x.Message(), u"Mémos incomplets à transférer");
  }
  EXPECT_TRUE(Memos(k).empty());
  // Each week set is limited to 3..10: A 1..4 becomes 3..4, B 5..8 fits whole, and C 20..22 falls
  // outside, so no memo is made for it.
  Service()->Remplacer(k, S(3, 10), LTextes, LSemaines);
  EXPECT_EQ(Memos(k), (TListe{"A[3..4]", "B[5..8]"}));
}

TEST_F(MemoCoursTest, SupprimerDeCoursNeToucheQueCeCours) {
  const uint32_t a = CreerCours();
  const uint32_t b = CreerCours();
  Service()->Affecter(a, S(1, 4), u"A");
  Service()->Affecter(a, S(5, 6), u"B");
  // Course b gets the same text on the same weeks as a, so a deletion that chose memos by text or
  // weeks would show here.
  Service()->Affecter(b, S(1, 4), u"A");
  Service()->SupprimerDeCours(a);
  EXPECT_TRUE(Memos(a).empty());
  EXPECT_EQ(Memos(b), (TListe{"A[1..4]"}));
}

TEST_F(MemoCoursTest, TableauAffecteOuEnleveEtRendLesPairesEnEchec) {
  const uint32_t a = CreerCours();
  const uint32_t b = CreerCours();
  const uint32_t LAbsent = 999;
  // The failing pair stands between two good ones: the memo found on b shows that
  // OOT_ContinuerSiErreur goes on past the failure.
  const TypeCardinalDomaineDynArray LPaires = {TypeCardinalDomaine::Create(a, S(1, 4)),
                                               TypeCardinalDomaine::Create(LAbsent, S(1, 4)),
                                               TypeCardinalDomaine::Create(b, S(2, 3))};
  TypeCardinalDomaineDynArray LEchecs;
  IPtr<IResultat> r =
      Service()->AffecterEnleverTableau(LPaires, u"A", LEchecs, OOT_ContinuerSiErreur);
  // An ASSERT, because the next line reads LEchecs[0].
  ASSERT_EQ(LEchecs.size(), 1u);
  EXPECT_EQ(LEchecs[0].Numero, LAbsent);
  std::vector<uint32_t> LNumeros;
  // The returned result must name the same failed course as LEchecs.
  NumerosEnErreurDeResultat(r, LNumeros);
  EXPECT_EQ(LNumeros, (std::vector<uint32_t>{LAbsent}));
  EXPECT_EQ(Memos(a), (TListe{"A[1..4]"}));
  EXPECT_EQ(Memos(b), (TListe{"A[2..3]"}));

  // An empty text removes; under OOT_AnnulerSiErreur the failure undoes all.
  const TypeCardinalDomaineDynArray LEnlever = {TypeCardinalDomaine::Create(a, S(1, 2)),
                                                TypeCardinalDomaine::Create(LAbsent, S(1, 4))};
  // The text is "B", so this call assigns. The good pair comes first, and its B on weeks 1..2 must
  // be undone: A is found whole on 1..4.
  EXPECT_ANY_THROW(Service()->AffecterEnleverTableau(LEnlever, u"B", LEchecs, OOT_AnnulerSiErreur));
  EXPECT_EQ(LEchecs.size(), 1u);
  EXPECT_EQ(Memos(a), (TListe{"A[1..4]"}));
  // LEchecs still holds a pair from the call before; finding it empty afterwards shows that each
  // call starts the list afresh.
  Service()->AffecterEnleverTableau({LEnlever[0]}, u"", LEchecs, OOT_AnnulerSiErreur);
  EXPECT_TRUE(LEchecs.empty());
  EXPECT_EQ(Memos(a), (TListe{"A[3..4]"}));
}

TEST_F(MemoCoursTest, UnAppelDistantNommeLesCoursParLeurIdent) {
  // A course made and deleted first: numbers and Idents part ways.
  E.Base->XiCours()->Supprimer(CreerCours());
  const uint32_t k = CreerCours();
  // The remote calls below pass this Ident, while Memos reads the table by the number k.
  const uint32_t LIdent = E.Base->XiCours()->GetIdent(k);
  const TDeclarationService* d = nullptr;
  for (const TDeclarationService* x : ServicesDeclares())
    if (x->Nom == u"TServiceMemoCours") d = x;
  // d stays null when no declared service has the name, and it is dereferenced just below.
  ASSERT_TRUE(d);
  {
    // Through a consultation connection the write must throw and leave no memo. The block ends
    // this caller before the one with modification rights is made.
    essai_structure::TAppelantDistant<IServiceMemoCours> c(
        E, *d, essai_structure::TConnexion::Consultation);
    EXPECT_ANY_THROW(c->Affecter(LIdent, S(1, 2), u"A"));
    EXPECT_TRUE(Memos(k).empty());
  }
  essai_structure::TAppelantDistant<IServiceMemoCours> c(E, *d,
                                                         essai_structure::TConnexion::Modification);
  c->Affecter(LIdent, S(1, 2), u"A");
  EXPECT_EQ(Memos(k), (TListe{"A[1..2]"}));
  try {
    c->Enlever(LIdent + 999, S(1, 2));
    ADD_FAILURE() << "unknown Ident accepted";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message(), u"Article inexistant");
  }
  const UString LTextes[] = {u"B"};
  const TypeDomaine LSemaines[] = {S(3, 4)};
  // A keeps weeks 1..2 although 1..52 covers them: the range limits the new memos and does not
  // clear the course's old ones.
  c->Remplacer(LIdent, S(1, 52), LTextes, LSemaines);
  EXPECT_EQ(Memos(k), (TListe{"A[1..2]", "B[3..4]"}));
}

// No fixture here: the test reads only the interface's description and needs no school.
TEST(MemoCoursSlots, OrdreDesMethodesDuService) {
  const TInterfaceInvocable* i = InterfaceInvocable(IServiceMemoCours::IID);
  ASSERT_NE(i, nullptr);
  std::vector<std::string> LNoms;
  for (const TInfoMethodeType& m : i->Methodes()) LNoms.push_back(VersUtf8(m.Nom));
  // The whole list is compared, so a method added, renamed or moved fails the test, even one added
  // at the end.
  EXPECT_EQ(LNoms,
            (std::vector<std::string>{
                "Affecter", "Enlever", "AffecterEnleverTableau", "CorrigerDomainesPourCours",
                "SupprimerDeCours",
                "TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
                "CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine", "Remplacer"}));
}

}  // namespace
}  // namespace tessaron
