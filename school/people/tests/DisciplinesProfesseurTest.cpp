// The disciplines and quotas of the teacher service: the quota follows the
// apports only while it equals their sum (compared as durations: tenths of
// an hour that no double sums exactly), the substitution of a whole list,
// the empty list, the only discipline that follows its quota, the quota
// given capped, the refusals (lengths that differ, a discipline the teacher
// lacks), and the removal undone whole when a forecast line was proposed
// for it and the forecast is not served; the career setters' checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"

namespace tessaron {
namespace test_disciplines_professeur {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;
using V = std::vector<uint32_t>;
using D = std::vector<TypeDuree>;

TypeDuree H(double AHeures) {
  return TypeDuree(AHeures / 24.0);
}

class DisciplinesProfesseur : public ::testing::Test {
 protected:
  DisciplinesProfesseur() {
    for (const char16_t* n : {u"A", u"B", u"C"}) {
      TypeDiscipline d;
      E.Base->XiDiscipline()->ValeursParDefaut(d);
      d.Nom = n;
      d.Libelle = n;
      Disciplines[n[0]] = E.Refs.Creer(E.Base->XiDiscipline(), d);
    }
  }
  IPtr<IServiceProfesseur> S() { return E.Profs(); }
  uint32_t Dis(char16_t c) { return Disciplines.at(c); }
  // The teacher's disciplines with their apports, in hours.
  std::map<uint32_t, double> Apports(uint32_t p) {
    std::map<uint32_t, double> r;
    TXiRelationProfesseurDiscipline* t = E.Base->XiRelationProfesseurDiscipline();
    for (uint32_t n : t->GetNumerosArticles())
      if (t->Article(n).NumeroProfesseur == p)
        r[t->Article(n).NumeroDiscipline] = double(t->Article(n).ApportHoraire) * 24;
    return r;
  }
  uint32_t AvecDisciplines(std::initializer_list<std::pair<char16_t, double>> l, double AQuota) {
    const uint32_t p = E.Creer(u"Prof" + U(std::to_string(++FRang)));
    for (auto [c, h] : l) {
      uint32_t r = 0;
      S()->AjouterDiscipline(p, Dis(c), H(h), r);
    }
    S()->ModifierQuotiteService(p, H(AQuota));
    return p;
  }
  double Quota(uint32_t p) { return double(E.Prof(p).QuotiteService) * 24; }

  TProfesseursEssai E;
  essai_parametres::TTransactionsEcoleEssai FTransactions{E};
  std::map<char16_t, uint32_t> Disciplines;
  int FRang = 0;
};

// 2 h + 3 h with 5 h: the quota follows the new apport; with 7 h it does
// not; 0.1 h + 0.2 h, not 0.3 h as a double, still match a quota of 0.3 h.
TEST_F(DisciplinesProfesseur, LeQuotaSuitLesApportsTantQuIlsConcordent) {
  struct Cas {
    double A, B, Quota, NouveauB, Attendu;
  } KCas[] = {{2, 3, 5, 4, 6}, {2, 3, 7, 4, 7}, {0.1, 0.2, 0.3, 1.2, 1.3}};
  for (const Cas& c : KCas) {
    SCOPED_TRACE(c.Quota);
    const uint32_t p = AvecDisciplines({{u'A', c.A}, {u'B', c.B}}, c.Quota);
    S()->ModifierApportHoraireDiscipline(p, Dis(u'B'), H(c.NouveauB));
    EXPECT_NEAR(Quota(p), c.Attendu, 1e-9);
  }
  // No discipline: no relation to change, the quota untouched.
  const uint32_t p = AvecDisciplines({}, 4);
  EXPECT_EQ(Refus([&] { S()->ModifierApportHoraireDiscipline(p, Dis(u'A'), H(1)); }),
            "Article inexistant");
  EXPECT_NEAR(Quota(p), 4, 1e-9);
}

TEST_F(DisciplinesProfesseur, SubstituerFaitDeLaListeToutesSesDisciplines) {
  const uint32_t p = AvecDisciplines({{u'A', 2}, {u'B', 3}}, 5);
  TypeProfesseur r = E.Prof(p);
  r.QuotiteServiceRendu = H(5);
  E.Base->XiProfesseur()->Modifier(p, r);
  S()->SubstituerDisciplinesParDisciplineNumeros(p, V{Dis(u'B'), Dis(u'C')}, D{H(1), H(2)}, true);
  EXPECT_EQ(Apports(p), (std::map<uint32_t, double>{{Dis(u'B'), 1}, {Dis(u'C'), 2}}));
  EXPECT_NEAR(Quota(p), 3, 1e-9);
  EXPECT_NEAR(double(E.Prof(p).QuotiteServiceRendu) * 24, 3, 1e-9);
  // The empty list takes every discipline, the quota to zero.
  S()->SubstituerDisciplinesParDisciplineNumeros(p, V{}, D{}, true);
  EXPECT_TRUE(Apports(p).empty());
  EXPECT_NEAR(Quota(p), 0, 1e-9);
  // Lengths that differ: refused, nothing changed.
  S()->AjouterDisciplines(p, V{Dis(u'A')}, D{H(2)});
  EXPECT_EQ(
      Refus([&] { S()->SubstituerDisciplinesParDisciplineNumeros(p, V{Dis(u'B')}, D{}, true); }),
      "Modification impossible");
  EXPECT_EQ(Refus([&] { S()->AjouterDisciplines(p, V{Dis(u'B')}, D{}); }),
            "Modification impossible");
  EXPECT_EQ(Apports(p), (std::map<uint32_t, double>{{Dis(u'A'), 2}}));
}

TEST_F(DisciplinesProfesseur, LaSeuleDisciplineSuitSonQuota) {
  const uint32_t un = AvecDisciplines({{u'A', 2}}, 2);
  S()->ModifierQuotiteService(un, H(4));
  EXPECT_EQ(Apports(un), (std::map<uint32_t, double>{{Dis(u'A'), 4}}));
  const uint32_t deux = AvecDisciplines({{u'A', 2}, {u'B', 1}}, 3);
  S()->ModifierQuotiteService(deux, H(6));
  EXPECT_EQ(Apports(deux), (std::map<uint32_t, double>{{Dis(u'A'), 2}, {Dis(u'B'), 1}}));
  EXPECT_NEAR(Quota(deux), 6, 1e-9);
  // The quota given never passes the service quota.
  S()->ModifierQuotiteServiceRendu(deux, H(9));
  EXPECT_NEAR(double(E.Prof(deux).QuotiteServiceRendu) * 24, 6, 1e-9);
  S()->ModifierQuotiteServiceRendu(deux, H(5));
  EXPECT_NEAR(double(E.Prof(deux).QuotiteServiceRendu) * 24, 5, 1e-9);
}

TEST_F(DisciplinesProfesseur, OterUneDiscipline) {
  const uint32_t p = AvecDisciplines({{u'A', 2}, {u'B', 3}}, 5);
  EXPECT_EQ(Refus([&] { S()->OterDiscipline(p, Dis(u'C')); }), "Suppression impossible");
  EXPECT_EQ(Refus([&] { S()->OterDiscipline(p, 0); }), "Article inexistant");
  EXPECT_EQ(S()->OterDisciplines(p, V{}, OOT_AnnulerSiErreur), nullptr);
  // A forecast line proposed to him for B: the forecast's service is not
  // served, so the removal is undone whole.
  TypeProfesseurPrevisionnel f;
  E.Base->XiProfesseurPrevisionnel()->ValeursParDefaut(f);
  f.NumeroProfPropose = p;
  f.NumeroDiscipline = Dis(u'B');
  f.ProfDeLaDiscipline = true;
  E.Refs.Creer(E.Base->XiProfesseurPrevisionnel(), f);
  EXPECT_NE(Refus([&] { S()->OterDiscipline(p, Dis(u'B')); }), "(rien)");
  EXPECT_EQ(Apports(p).size(), 2u);
  S()->OterDiscipline(p, Dis(u'A'));
  EXPECT_EQ(Apports(p), (std::map<uint32_t, double>{{Dis(u'B'), 3}}));
  EXPECT_NEAR(Quota(p), 5, 1e-9);  // the quotas stay
}

TEST_F(DisciplinesProfesseur, LesChampsDeCarriereControlentLeursReferences) {
  const uint32_t p = E.Creer(u"Carriere");
  const uint32_t LInconnue = E.Base->XiDiscipline()->DernierIdent() + 30;
  EXPECT_EQ(Refus([&] { S()->ModifierDisciplineRecrut(p, LInconnue); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { S()->ModifierStatut(p, 0); }), "Article inexistant");
  S()->ModifierDisciplineRecrut(p, Dis(u'C'));
  EXPECT_EQ(E.Prof(p).NumeroDisciplineRecrut, Dis(u'C'));
  S()->ModifierDisciplineRecrut(p, 0);
  EXPECT_EQ(E.Prof(p).NumeroDisciplineRecrut, 0u);
  S()->ModifierEchelonGrade(p, 4);
  EXPECT_EQ(E.Prof(p).EchelonGrade, 4u);
  // The reserved teachers take a generation number, nothing else.
  S()->ModifierNumeroGeneration(E.Vide(), 3);
  EXPECT_EQ(E.Prof(E.Vide()).NumeroGeneration, 3u);
  EXPECT_NE(Refus([&] { S()->ModifierEchelonGrade(E.Vide(), 1); }), "(rien)");
}

}  // namespace test_disciplines_professeur
}  // namespace tessaron
