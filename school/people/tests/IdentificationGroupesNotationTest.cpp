// The hand-over of a group's grading services to another group, every
// service the real one: a match of the destination takes the contents of
// its pupils and the source service moves; without a match, a copy is made
// when the groups share a pupil and kept when it took contents; the source
// goes once it has no service left; a late failure undoes the whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/people/tests/CoursRetraitEssai.h"
#include "school/services/tests/ServiceNotationEssai.h"

namespace tessaron {
namespace essai_identification_groupes {
namespace {

using essai_service_notation::Notation;
using essai_service_notation::TAppreciationsRefusEssai;

// Three classes; Latin over the three, Latin B over the first two, Latin C
// over the third: e1 and e2 are in Latin and Latin B, e3 in Latin and
// Latin C.
class IdentificationGroupes : public Notation {
 protected:
  IdentificationGroupes() : Groupes(E.Service<IServiceGroupe>()) {
    essai_structure::SubstituerDouble<IServiceCours, essai_people::TCoursRetraitEssai>(
        &E.Proxies, B(), &E.Journal);
    const uint32_t n = E.Niveau(OCN_Pre_4EME);
    k1 = Classe(u"4A", n);
    k2 = Classe(u"4B", n);
    k3 = Classe(u"4C", n);
    gA = Groupe(u"Latin", {k1, k2, k3});
    gB = Groupe(u"Latin B", {k1, k2});
    gC = Groupe(u"Latin C", {k3});
    e1 = Eleve(u"Brutus", k1);
    e2 = Eleve(u"Cassius", k2);
    e3 = Eleve(u"Casca", k3);
    p = Professeur(u"Tacite");
    m = Matiere(u"Latin");
  }
  ~IdentificationGroupes() override { Groupes = nullptr; }

  // The group in a course of that status, so that it is or is not an old
  // group.
  void DansCours(uint32_t AGroupe, TypeStatutCours AStatut) {
    const uint32_t c = Cours(m, {Gr(AGroupe)});
    TypeCours x = B()->XiCours()->Article(c);
    x.StatutCours = AStatut;
    B()->XiCours()->Modifier(c, x);
  }
  std::vector<uint32_t> DeGroupe(uint32_t AGroupe) {
    return ArticlesDontChampVaut(T(), u"NumeroGroupe", AGroupe);
  }
  // The whole-group services of the group.
  std::vector<uint32_t> EnGroupe(uint32_t AGroupe) {
    std::vector<uint32_t> r = DeGroupe(AGroupe);
    std::erase_if(r, [&](uint32_t s) { return T()->GetNumeroClasse(s) != 0; });
    return r;
  }
  std::vector<uint32_t> ElevesNotes(uint32_t AService) {
    std::vector<uint32_t> r;
    for (uint32_t d : B()->XiDevoir()->DevoirsDuService(AService))
      for (uint32_t e : B()->XiNoteDEleve()->ElevesDuDevoir(d)) r.push_back(e);
    return r;
  }

  IPtr<IServiceGroupe> Groupes;
  uint32_t k1 = 0, k2 = 0, k3 = 0, gA = 0, gB = 0, gC = 0, e1 = 0, e2 = 0, e3 = 0, p = 0, m = 0;
};

// The destination's service of the subject, another teacher's, takes e1's
// mark; the source service moves there with e3's and its parts; the source
// group, old and left without service, goes.
TEST_F(IdentificationGroupes, LeCorrespondantRecoitLesContenusEtLaSourceSuit) {
  DansCours(gA, TypeStatutCours::EnseignementHistorique);
  const uint32_t a = Creer(Modele(m, 0, gA, p));
  const uint32_t b = Creer(Modele(m, 0, gB, Professeur(u"Pline")));
  const uint32_t d = Devoir(a, {Partie(a, k1), Partie(a, k3)});
  Note(d, e1, 150);
  Note(d, e3, 90);

  EXPECT_EQ(Refus([&] { Groupes->IdentifierGroupesPourNotation(gA, gB); }), "(rien)");
  EXPECT_EQ(ElevesNotes(b), std::vector<uint32_t>{e1});
  ASSERT_TRUE(T()->ArticleExiste(a));
  EXPECT_EQ(T()->GetNumeroGroupe(a), gB);
  ASSERT_FALSE(Fils(a).empty());
  for (uint32_t f : Fils(a)) EXPECT_EQ(T()->GetNumeroGroupe(f), gB);
  EXPECT_EQ(ElevesNotes(a), std::vector<uint32_t>{e3});
  EXPECT_EQ(DeGroupe(gA), std::vector<uint32_t>{});
  EXPECT_FALSE(B()->XiGroupe()->ArticleExiste(gA));
}

// A match of the same teacher takes e1's mark; the source, which would
// duplicate it there, keeps e3's in its group, which stays.
TEST_F(IdentificationGroupes, LeJumeauDuMemeProfesseurLaisseLaSourceEnPlace) {
  DansCours(gA, TypeStatutCours::EnseignementHistorique);
  const uint32_t a = Creer(Modele(m, 0, gA, p)), b = Creer(Modele(m, 0, gB, p));
  const uint32_t d = Devoir(a, {Partie(a, k1), Partie(a, k3)});
  Note(d, e1, 150);
  Note(d, e3, 90);

  EXPECT_EQ(Refus([&] { Groupes->IdentifierGroupesPourNotation(gA, gB); }), "(rien)");
  EXPECT_EQ(ElevesNotes(b), std::vector<uint32_t>{e1});
  EXPECT_EQ(T()->GetNumeroGroupe(a), gA);
  EXPECT_EQ(ElevesNotes(a), std::vector<uint32_t>{e3});
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(gA));
}

// Without a match, the groups sharing e1 and e2: a copy is made in the
// destination and takes their marks; the source keeps e3's and stays, and
// so does its group.
TEST_F(IdentificationGroupes, SansCorrespondantUneCopiePrendLesContenusCommuns) {
  DansCours(gA, TypeStatutCours::EnseignementHistorique);
  const uint32_t a = Creer(Modele(m, 0, gA, p));
  const uint32_t d = Devoir(a, {Partie(a, k1), Partie(a, k2), Partie(a, k3)});
  Note(d, e1, 150);
  Note(d, e2, 140);
  Note(d, e3, 90);

  Groupes->IdentifierGroupesPourNotation(gA, gB);
  const std::vector<uint32_t> LCopies = EnGroupe(gB);
  ASSERT_EQ(LCopies.size(), 1u);
  const TypeService& c = T()->Article(LCopies.front());
  EXPECT_EQ(c.NumeroMatiere, m);
  EXPECT_EQ(c.NumeroProfesseur, p);
  EXPECT_EQ(ElevesNotes(LCopies.front()), (std::vector<uint32_t>{e1, e2}));
  EXPECT_EQ(T()->GetNumeroGroupe(a), gA);
  EXPECT_EQ(ElevesNotes(a), std::vector<uint32_t>{e3});
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(gA));
}

// The copy takes nothing (only e3, outside the destination, has a mark):
// it is deleted again and the source moves with its test. The source
// group, still in a normal course, refuses to go: the hand-over stands.
TEST_F(IdentificationGroupes, UneCopieResteeVideLaisseSuivreLaSource) {
  DansCours(gA, TypeStatutCours::EnseignementNormal);
  const uint32_t a = Creer(Modele(m, 0, gA, p));
  const uint32_t d = Devoir(a, {Partie(a, k3)});
  Note(d, e3, 90);

  EXPECT_EQ(Refus([&] { Groupes->IdentifierGroupesPourNotation(gA, gB); }), "(rien)");
  EXPECT_EQ(EnGroupe(gB), std::vector<uint32_t>{a});
  EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, a);
  EXPECT_EQ(ElevesNotes(a), std::vector<uint32_t>{e3});
  EXPECT_EQ(DeGroupe(gA), std::vector<uint32_t>{});
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(gA));
}

// Groups without a common pupil share no grades: without a match nothing
// is made and the source keeps its service.
TEST_F(IdentificationGroupes, GroupesSansEleveCommunNePartagentRien) {
  DansCours(gC, TypeStatutCours::EnseignementHistorique);
  const uint32_t c = Creer(Modele(m, 0, gC, p));
  Note(Devoir(c, {Partie(c, k3)}), e3, 90);
  const std::vector<uint32_t> LDeC = DeGroupe(gC);

  Groupes->IdentifierGroupesPourNotation(gC, gB);
  EXPECT_EQ(DeGroupe(gB), std::vector<uint32_t>{});
  EXPECT_EQ(DeGroupe(gC), LDeC);
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(gC));
}

// The second service's appraisal is refused its move after the first
// service was handed over: raised, and services, tests and marks are as
// they were. An unknown group is refused.
TEST_F(IdentificationGroupes, UnEchecTardifNeChangeRien) {
  DansCours(gA, TypeStatutCours::EnseignementHistorique);
  const uint32_t a1 = Creer(Modele(m, 0, gA, p));
  const uint32_t a2 = Creer(Modele(Matiere(u"Grec"), 0, gA, p));
  const uint32_t b2 = Creer(Modele(T()->GetNumeroMatiere(a2), 0, gB, p));
  const uint32_t d = Devoir(a1, {Partie(a1, k1), Partie(a1, k3)});
  Note(d, e1, 150);
  Note(d, e3, 90);
  Appreciation(e1, k1, Partie(a2, k1), u"Assidu");
  const std::vector<uint32_t> LServices = T()->GetNumerosArticles();
  const std::vector<uint32_t> LDevoirs = B()->XiDevoir()->GetNumerosArticles();
  const std::vector<uint32_t> LNotes = B()->XiNoteDEleve()->GetNumerosArticles();
  const std::vector<uint32_t> LDeA = DeGroupe(gA);

  EXPECT_EQ(Refus([&] { Groupes->IdentifierGroupesPourNotation(gA, 999999); }),
            "Article inexistant");
  essai_structure::SubstituerDouble<IServiceAppreciation, TAppreciationsRefusEssai>(&E.Proxies, B(),
                                                                                    &E.Journal);
  EXPECT_EQ(Refus([&] { Groupes->IdentifierGroupesPourNotation(gA, gB); }),
            "Modification impossible");
  EXPECT_EQ(T()->GetNumerosArticles(), LServices);
  EXPECT_EQ(B()->XiDevoir()->GetNumerosArticles(), LDevoirs);
  EXPECT_EQ(B()->XiNoteDEleve()->GetNumerosArticles(), LNotes);
  EXPECT_EQ(DeGroupe(gA), LDeA);
  EXPECT_EQ(ElevesNotes(a1), (std::vector<uint32_t>{e1, e3}));
  EXPECT_EQ(EnGroupe(gB), std::vector<uint32_t>{b2});
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(gA));
}

}  // namespace
}  // namespace essai_identification_groupes
}  // namespace tessaron
