// The national staging links beyond the frame, on a small staging set (two
// national teachers, a national discipline, two national subjects, a
// division, a group, a MEF, a teacher and a subject of the base): hours
// summed into a pair's row, national references dropped while the links
// stay, the teacher's individual number following his link, the national
// subject's setter refusing 0, a group-division row's group by its kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationBourseEleveGEP.h"
#include "school/interfaces/life/ServiceSco_RelationMatiereEleveGEP.h"
#include "school/interfaces/people/ServiceSco_RelationEleveGEPResponsableGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeDivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEFGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/life/TableSco_Bourse.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace relations_gep_test {
namespace {

using essai::Refus;

// Durations are given to TypeDuree as fractions of a day, so one hour is 1/24. Two hours plus
// three hours must then read as 5/24, about 0.2083.
constexpr double KHeure = 1.0 / 24;

// Each test gets its own base, services and starting rows, so row counts in a test depend only on
// what the constructor and that test create. The link tables are left empty by the constructor: a
// test creates its own links through the service it checks.
class RelationsGEP : public ::testing::Test {
 protected:
  RelationsGEP() {
    // The services are declared into Proxies for this base, and the base is then given the same
    // list by pointer. Both sides have to name the same list, as S() looks a service up in Proxies
    // while the base reaches it through the pointer.
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    // The loop runs over the addresses of the members, so one block creates both teachers and each
    // number lands in its own field.
    for (uint32_t* n : {&ProfGEP1, &ProfGEP2}) {
      TypeProfesseurGEP p;
      Base->XiProfesseurGEP()->ValeursParDefaut(p);
      // The number is built from the row count at that moment. The count grows with each creation,
      // so the two teachers get different texts, for example "100" then "101" on a table that
      // starts empty.
      p.NumeroIndividu = U(std::to_string(Base->XiProfesseurGEP()->NbArticles() + 100));
      *n = Refs.Creer(Base->XiProfesseurGEP(), p);
    }
    TypeDisciplineGEP d;
    Base->XiDisciplineGEP()->ValeursParDefaut(d);
    d.Nom = u"L0100";
    DisciplineGEP = Refs.Creer(Base->XiDisciplineGEP(), d);
    for (uint32_t* n : {&MatiereGEP1, &MatiereGEP2}) {
      TypeMatiereGEP m;
      Base->XiMatiereGEP()->ValeursParDefaut(m);
      // Same device as for the teachers: the growing row count keeps Code and Matricule different
      // from one national subject to the next.
      m.Code = m.Matricule = U(std::to_string(Base->XiMatiereGEP()->NbArticles() + 30));
      *n = Refs.Creer(Base->XiMatiereGEP(), m);
    }
    TypeDivisionGEP v;
    Base->XiDivisionGEP()->ValeursParDefaut(v);
    v.Nom = u"2NDE1";
    Division = Refs.Creer(Base->XiDivisionGEP(), v);
    // The record is reused with only its name changed. The second division is there for the
    // group-division test, which needs one division to stand as the group and another as the
    // division.
    v.Nom = u"2NDE1 partie";
    AutreDivision = Refs.Creer(Base->XiDivisionGEP(), v);
    TypeGroupeGEP g;
    Base->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = u"LATIN";
    Groupe = Refs.Creer(Base->XiGroupeGEP(), g);
    TypeMEFGEP f;
    Base->XiMEFGEP()->ValeursParDefaut(f);
    f.Code = u"20010";
    MEF = Refs.Creer(Base->XiMEFGEP(), f);
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P1";
    Professeur = Refs.Creer(Base->XiProfesseur(), p);
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"MATHS";
    m.Libelle = u"Mathématiques";
    Matiere = Refs.Creer(Base->XiMatiere(), m);
  }
  // The base is told to forget the list before the list is emptied, so it never points at a list
  // being taken apart. The members then go in reverse order of declaration: Refs, Proxies, and
  // Base last.
  ~RelationsGEP() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // Looks the service up by its interface on each call, in the list filled by the constructor. It
  // can be used only while Proxies is filled, that is, between the constructor and the
  // destructor's body.
  template <class I>
  IPtr<I> S() {
    return Proxies.GetService<I>();
  }
  // Reads the teacher's row again on each call, so a test can call it before and after a service
  // call and compare what the row holds at each moment.
  UString Individu() const { return Base->XiProfesseur()->Article(Professeur).NumeroIndividu; }

  // Declared first so that it is destroyed last: Proxies and Refs both work on rows or services of
  // this base.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  uint32_t ProfGEP1 = 0, ProfGEP2 = 0, DisciplineGEP = 0, MatiereGEP1 = 0, MatiereGEP2 = 0;
  uint32_t Division = 0, AutreDivision = 0, Groupe = 0, MEF = 0, Professeur = 0, Matiere = 0;
};

// Told to sum, the pair's row takes the hours and is answered; otherwise
// a second row of the pair is the table's to refuse.
TEST_F(RelationsGEP, ApportsHorairesCumulesDansLaLigneDeLaPaire) {
  IPtr<IServiceRelationProfesseurGEPDisciplineGEP> s =
      S<IServiceRelationProfesseurGEPDisciplineGEP>();
  TXiRelationProfesseurGEPDisciplineGEP* t = Base->XiRelationProfesseurGEPDisciplineGEP();
  // n3 starts at 99, not 0, so that reading 0 after the refused creation proves the service reset
  // it. Starting from 0, an untouched variable would pass the check too.
  uint32_t n1 = 0, n2 = 0, n3 = 99;
  s->Creer(ProfGEP1, DisciplineGEP, TypeDuree(2 * KHeure), true, n1);
  // Same teacher and same discipline as the call before, with summing asked for: no second row is
  // made and n2 gets the number of the first one.
  s->Creer(ProfGEP1, DisciplineGEP, TypeDuree(3 * KHeure), true, n2);
  EXPECT_NE(n1, 0u);
  EXPECT_EQ(n2, n1);
  EXPECT_EQ(t->NbArticles(), 1);
  // Compared within a tolerance because 2/24 + 3/24 is computed in floating point. 1e-9 of a day
  // is less than a thousandth of a second.
  EXPECT_NEAR(t->Article(n1).ApportHoraire.FValeur, 5 * KHeure, 1e-9);
  // Refus gives "(rien)" when the call goes through, so a different text means it was refused. The
  // wording is left open here. The row must come out of the refusal with its five hours, neither
  // six nor one.
  EXPECT_NE(Refus([&] { s->Creer(ProfGEP1, DisciplineGEP, TypeDuree(KHeure), false, n3); }),
            "(rien)");
  EXPECT_EQ(n3, 0u);
  EXPECT_EQ(t->NbArticles(), 1);
  EXPECT_NEAR(t->Article(n1).ApportHoraire.FValeur, 5 * KHeure, 1e-9);
  // Another teacher's pair is a row of its own.
  s->Creer(ProfGEP2, DisciplineGEP, TypeDuree(KHeure), true, n3);
  EXPECT_NE(n3, n1);
  EXPECT_EQ(t->NbArticles(), 2);
}

// Dropping the national reference keeps the row and all but that number.
TEST_F(RelationsGEP, DeferencerGEPGardeLaLigne) {
  uint32_t m = 0, p = 0;
  // The code and matricule are passed to the link itself, beside the reference to the national
  // subject. That is why they can still be read once the reference is 0.
  S<IServiceRelationMatiereMatiereGEP>()->Creer(Matiere, MatiereGEP1, u"030", u"M030", m);
  S<IServiceRelationProfesseurProfesseurGEP>()->Creer(Professeur, ProfGEP1, u"IND7", p);
  // The argument is the number of the link, not that of the national subject it points to.
  S<IServiceRelationMatiereMatiereGEP>()->DeferencerGEP(m);
  S<IServiceRelationProfesseurProfesseurGEP>()->DeferencerGEP(p);
  const TypeRelationMatiereMatiereGEP& rm = Base->XiRelationMatiereMatiereGEP()->Article(m);
  EXPECT_EQ(rm.NumeroMatiere, Matiere);
  EXPECT_EQ(rm.NumeroMatiereGEP, 0u);
  EXPECT_EQ(rm.CodeMatiereGEP, u"030");
  EXPECT_EQ(rm.MatriculeMatiereGEP, u"M030");
  const TypeRelationProfesseurProfesseurGEP& rp =
      Base->XiRelationProfesseurProfesseurGEP()->Article(p);
  EXPECT_EQ(rp.NumeroProfesseur, Professeur);
  EXPECT_EQ(rp.NumeroProfesseurGEP, 0u);
  EXPECT_EQ(rp.NumeroIndividuGEP, u"IND7");
  // Dropping the reference leaves the teacher's own individual number in place. Deleting the link
  // is what empties it, as the test on the individual number shows.
  EXPECT_EQ(Individu(), u"IND7");
  // The array: a row that is gone named, the other done and counted (of
  // another subject: the table keeps one link per subject and national
  // subject, 0 included).
  TypeMatiere LAutre;
  Base->XiMatiere()->ValeursParDefaut(LAutre);
  LAutre.Code = u"PHYS";
  LAutre.Libelle = u"Physique";
  uint32_t m2 = 0;
  S<IServiceRelationMatiereMatiereGEP>()->Creer(Refs.Creer(Base->XiMatiere(), LAutre), MatiereGEP2,
                                                u"031", u"M031", m2);
  // A number well past those of the rows made here, so that no row answers to it.
  const uint32_t LAbsent = m2 + 50;
  // The existing link comes first and the absent one second. Under this policy the failure neither
  // stops the call nor undoes the first element: one success is counted, and the list of errors
  // holds m2 + 50 alone.
  auto r = Supports<IResultatOperationTableau>(
      S<IServiceRelationMatiereMatiereGEP>()->DeferencerGEPTableau(
          std::vector<uint32_t>{m2, LAbsent}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 1);
  std::vector<uint32_t> LEnErreur;
  r->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{LAbsent});
  EXPECT_EQ(Base->XiRelationMatiereMatiereGEP()->Article(m2).NumeroMatiereGEP, 0u);
  // The single call raises on a missing row, whereas the array call above only lists it. p + 50
  // serves as the absent number.
  EXPECT_EQ(Refus([&] { S<IServiceRelationProfesseurProfesseurGEP>()->DeferencerGEP(p + 50); }),
            "Article inexistant");
}

// The link's individual number goes into the teacher, its deletion empties
// it; a refused creation leaves the teacher as he was.
TEST_F(RelationsGEP, NumeroIndividuDuProfesseurSuitSonLien) {
  IPtr<IServiceRelationProfesseurProfesseurGEP> s = S<IServiceRelationProfesseurProfesseurGEP>();
  // n is the number of the link that is kept. x takes that of the refused attempt, so that n still
  // names the first link when it is deleted below.
  uint32_t n = 0, x = 0;
  s->Creer(Professeur, ProfGEP1, u"0123456789A", n);
  EXPECT_EQ(Individu(), u"0123456789A");
  // The refused text differs from the accepted one on purpose. If the teacher were changed and the
  // change left in place when the link is refused, he would read "AUTRE" here instead of
  // "0123456789A".
  EXPECT_NE(Refus([&] { s->Creer(Professeur, ProfGEP1, u"AUTRE", x); }), "(rien)");
  EXPECT_EQ(Individu(), u"0123456789A");
  s->Supprimer(n);
  EXPECT_FALSE(Base->XiRelationProfesseurProfesseurGEP()->ArticleExiste(n));
  EXPECT_EQ(Individu(), u"");
  // The link is already gone, so a second deletion of the same number is refused and does not pass
  // silently.
  EXPECT_EQ(Refus([&] { s->Supprimer(n); }), "Article inexistant");
}

// ModifierMatiere has to check the new national subject before writing it: a refused number leaves
// the row on its former subject, and an accepted one changes the subject and nothing else that is
// checked here.
TEST_F(RelationsGEP, MatiereDUneLigneMEFVerifiee) {
  IPtr<IServiceRelationMatiereMEFGEP> s = S<IServiceRelationMatiereMEFGEP>();
  uint32_t n = 0;
  s->Creer(MatiereGEP1, MEF, TypeModaliteDElection::Obligatoire, n);
  // Two wrong values with the same answer: 0, which is not taken as "no subject", and a number
  // that no row has. The row is read again after each, so a value written before the check would
  // show.
  for (uint32_t LMatiere : {0u, MatiereGEP2 + 50}) {
    EXPECT_EQ(Refus([&] { s->ModifierMatiere(n, LMatiere); }), "Article inexistant");
    EXPECT_EQ(Base->XiRelationMatiereMEFGEP()->Article(n).NumeroMatiereGEP, MatiereGEP1);
  }
  s->ModifierMatiere(n, MatiereGEP2);
  EXPECT_EQ(Base->XiRelationMatiereMEFGEP()->Article(n).NumeroMatiereGEP, MatiereGEP2);
  // The election mode given at creation must survive the change of subject.
  EXPECT_EQ(Base->XiRelationMatiereMEFGEP()->Article(n).ModaliteDElection,
            TypeModaliteDElection::Obligatoire);
}

// Under the cancelling policy the array's level undoes the grant deleted
// before the failing element; a continuing policy keeps it.
TEST_F(RelationsGEP, BourseSupprimeeRestaureeParLAnnulationDuTableau) {
  IPtr<IServiceRelationBourseEleveGEP> s = S<IServiceRelationBourseEleveGEP>();
  TypeEleveGEP e;
  Base->XiEleveGEP()->ValeursParDefaut(e);
  e.Nom = u"Élève";
  const uint32_t LEleve = Refs.Creer(Base->XiEleveGEP(), e);
  TypeBourse b;
  Base->XiBourse()->ValeursParDefaut(b);
  b.Code = u"B1";
  uint32_t n = 0;
  s->Creer(LEleve, Refs.Creer(Base->XiBourse(), b), n);
  // The order matters. The existing grant is first, so it is already deleted when the absent
  // number fails, and only then is there something to undo. With the absent number first, a call
  // that simply stopped at the error would pass as well.
  const std::vector<uint32_t> LTableau = {n, n + 50};
  // The message is that of the array operation as a whole, not the "Article inexistant" of the
  // failing element.
  EXPECT_EQ(Refus([&] { s->SupprimerTableau(LTableau, OOT_AnnulerSiErreur); }),
            "Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_TRUE(Base->XiRelationBourseEleveGEP()->ArticleExiste(n));
  // The same array is run again, which works only because the grant came back under its own number
  // n. This time one element succeeds, one fails, and the deletion stays.
  auto r =
      Supports<IResultatOperationTableau>(s->SupprimerTableau(LTableau, OOT_ContinuerSiErreur));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 1);
  EXPECT_FALSE(Base->XiRelationBourseEleveGEP()->ArticleExiste(n));
}

// The national subject of a pupil's row can be replaced by another but not cleared: 0 is refused
// like a missing row and the row keeps its subject.
TEST_F(RelationsGEP, MatiereGEPDUnElevePasZero) {
  IPtr<IServiceRelationMatiereEleveGEP> s = S<IServiceRelationMatiereEleveGEP>();
  TypeEleveGEP e;
  Base->XiEleveGEP()->ValeursParDefaut(e);
  e.Nom = u"Élève";
  uint32_t n = 0;
  s->Creer(1, Refs.Creer(Base->XiEleveGEP(), e), MatiereGEP1, TypeModaliteDElection::Facultative,
           n);
  EXPECT_EQ(Refus([&] { s->ModifierMatiereGEP(n, 0); }), "Article inexistant");
  EXPECT_EQ(Base->XiRelationMatiereEleveGEP()->Article(n).NumeroMatiereGEP, MatiereGEP1);
  s->ModifierMatiereGEP(n, MatiereGEP2);
  EXPECT_EQ(Base->XiRelationMatiereEleveGEP()->Article(n).NumeroMatiereGEP, MatiereGEP2);
  // Changing the national subject must not disturb the pupil's rank, which is 1 here.
  EXPECT_EQ(Base->XiRelationMatiereEleveGEP()->Article(n).Rang, 1u);
}

// Every row through the array deletion: on an empty table, what the
// policy answers for an empty array.
TEST_F(RelationsGEP, SupprimerToutesLesResponsablesGEP) {
  IPtr<IServiceRelationEleveGEPResponsableGEP> s = S<IServiceRelationEleveGEPResponsableGEP>();
  // With no row to delete, the plain continuing policy answers no result at all. The policy that
  // always returns one gives a result with zero successes and zero errors, so a caller has to be
  // ready for a null result under the first.
  EXPECT_FALSE(s->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_ContinuerSiErreur));
  auto r = Supports<IResultatOperationTableau>(
      s->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 0);
  EXPECT_EQ(r->GetNbErreurs(), 0);
  // Two pupils with one row each, so the deletion below has more than one element to go through.
  for (const char16_t* LNom : {u"A", u"B"}) {
    TypeEleveGEP e;
    Base->XiEleveGEP()->ValeursParDefaut(e);
    e.Nom = LNom;
    TypeRelationEleveGEPResponsableGEP l;
    l.NumeroEleveGEP = Refs.Creer(Base->XiEleveGEP(), e);
    uint32_t n = 0;
    // The 1 is read back as ResponsableLegal. The two zeros before it are accepted: the row is
    // created all the same and gets a number.
    s->Creer(l.NumeroEleveGEP, 0, 0, 1, n);
    // Stops the test if no row was made, since the next line reads the row by this number.
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Base->XiRelationEleveGEPResponsableGEP()->Article(n).ResponsableLegal, 1u);
  }
  r = Supports<IResultatOperationTableau>(
      s->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  // Two successes, one for each pupil of the loop, and the table is empty afterwards.
  EXPECT_EQ(r->GetNbSucces(), 2);
  EXPECT_EQ(Base->XiRelationEleveGEPResponsableGEP()->NbArticles(), 0);
}

// The row's group: the group for a component, the division standing for a
// class part otherwise.
TEST_F(RelationsGEP, GroupeDUneLigneGroupeDivisionSelonSonGenre) {
  IPtr<IServiceRelationGroupeDivisionGEP> s = S<IServiceRelationGroupeDivisionGEP>();
  struct TCas {
    TypeGenreRelationRessourceGEP Genre;
    bool AttenduGroupe;
  };
  // Both kinds run in the same table without emptying it, so the second row has to be accepted
  // beside the first.
  for (const TCas& c : {TCas{tgr_GroupeComposante, true}, TCas{tgr_ClassePartie, false}}) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    uint32_t n = 0;
    // The group and the other division are passed in both cases, so the kind alone decides which
    // of the two is stored in NumeroGroupe. Division, the last number, goes into NumeroDivision in
    // both.
    s->Creer(c.Genre, Groupe, AutreDivision, Division, n);
    const TypeRelationGroupeDivisionGEP& r = Base->XiRelationGroupeDivisionGEP()->Article(n);
    EXPECT_EQ(r.GenreRelationRessourceGEP, c.Genre);
    EXPECT_EQ(r.NumeroGroupe, c.AttenduGroupe ? Groupe : AutreDivision);
    EXPECT_EQ(r.NumeroDivision, Division);
  }
}

}  // namespace
}  // namespace relations_gep_test
}  // namespace tessaron
