// The disciplines and quotas of the teacher service: the quota follows the
// apports only while it equals their sum (compared as durations: tenths of
// an hour that no double sums exactly), the substitution of a whole list,
// the empty list, the only discipline that follows its quota, the quota
// given capped, the refusals (lengths that differ, a discipline the teacher
// lacks), the forecast lines proposed to him for a discipline he loses
// given back; the preferred subject and its relation; the career setters'
// checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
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

// A forecast line wishing and proposing AProfesseur for the discipline,
// attributed.
uint32_t LignePrevisionnelle(TProfesseursEssai& E, uint32_t AProfesseur, uint32_t ADiscipline,
                             bool AProfDeLaDiscipline) {
  TypeProfesseurPrevisionnel f;
  E.Base->XiProfesseurPrevisionnel()->ValeursParDefaut(f);
  f.NumeroProfSouhaite = AProfesseur;
  f.NumeroProfPropose = AProfesseur;
  f.NumeroDiscipline = ADiscipline;
  f.ProfDeLaDiscipline = AProfDeLaDiscipline;
  f.EtatService = EnEchecRepart;
  f.CauseEchec = ceHSMaxProfAtteint;
  return E.Refs.Creer(E.Base->XiProfesseurPrevisionnel(), f);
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
  const uint32_t LPourA = LignePrevisionnelle(E, p, Dis(u'A'), true);
  const uint32_t LPourB = LignePrevisionnelle(E, p, Dis(u'B'), true);
  S()->SubstituerDisciplinesParDisciplineNumeros(p, V{Dis(u'B'), Dis(u'C')}, D{H(1), H(2)}, true);
  EXPECT_EQ(Apports(p), (std::map<uint32_t, double>{{Dis(u'B'), 1}, {Dis(u'C'), 2}}));
  EXPECT_EQ(E.Base->XiProfesseurPrevisionnel()->Article(LPourA).NumeroProfPropose, 0u)
      << "A's forecast line given back";
  EXPECT_EQ(E.Base->XiProfesseurPrevisionnel()->Article(LPourB).NumeroProfPropose, p);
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
  const uint32_t q = AvecDisciplines({{u'B', 1}}, 1);
  EXPECT_EQ(Refus([&] { S()->OterDiscipline(p, Dis(u'C')); }), "Suppression impossible");
  EXPECT_EQ(Refus([&] { S()->OterDiscipline(p, 0); }), "Article inexistant");
  EXPECT_EQ(S()->OterDisciplines(p, V{}, OOT_AnnulerSiErreur), nullptr);
  // The forecast lines proposed to him for B go back to the undistributed
  // state without teachers; a line that does not require B's teacher, and
  // another teacher's line, stay.
  const uint32_t LLibere = LignePrevisionnelle(E, p, Dis(u'B'), true);
  const uint32_t LSansExigence = LignePrevisionnelle(E, p, Dis(u'B'), false);
  const uint32_t LAutreProf = LignePrevisionnelle(E, q, Dis(u'B'), true);
  S()->OterDiscipline(p, Dis(u'B'));
  EXPECT_EQ(Apports(p), (std::map<uint32_t, double>{{Dis(u'A'), 2}}));
  EXPECT_NEAR(Quota(p), 5, 1e-9);  // the quotas stay
  const TypeProfesseurPrevisionnel& l = E.Base->XiProfesseurPrevisionnel()->Article(LLibere);
  EXPECT_EQ(l.EtatService, NonAttribue);
  EXPECT_EQ(l.CauseEchec, ceInconnu);
  EXPECT_EQ(l.NumeroProfSouhaite, 0u);
  EXPECT_EQ(l.NumeroProfPropose, 0u);
  for (uint32_t n : {LSansExigence, LAutreProf}) {
    EXPECT_EQ(E.Base->XiProfesseurPrevisionnel()->Article(n).EtatService, EnEchecRepart);
    EXPECT_NE(E.Base->XiProfesseurPrevisionnel()->Article(n).NumeroProfPropose, 0u);
  }
}

// A subject he has no relation with gets one made by hand and principal;
// one he has keeps its relation as it is; the empty subject makes none;
// 0 and an unknown subject are refused, the field kept.
TEST_F(DisciplinesProfesseur, LaMatierePrefereeEtSaRelation) {
  auto Matiere = [&](const char16_t* ACode) {
    TypeMatiere m;
    E.Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return E.Refs.Creer(E.Base->XiMatiere(), m);
  };
  const uint32_t p = E.Creer(u"Prefere");
  const uint32_t LNouvelle = Matiere(u"HIST"), LConnue = Matiere(u"GEO");
  TXiRelationProfMatiere* rel = E.Base->XiRelationProfMatiere();
  uint32_t LRelationConnue = 0;
  E.Service<IServiceRelationProfMatiere>()->Creer(p, LConnue, false, LRelationConnue);

  S()->ModifierMatierePref(p, LNouvelle);
  EXPECT_EQ(E.Prof(p).NumeroMatierePref, LNouvelle);
  const uint32_t LFaite = rel->ChercherRelation(p, LNouvelle);
  ASSERT_NE(LFaite, 0u);
  EXPECT_TRUE(rel->Article(LFaite).CreationManuelle);
  EXPECT_TRUE(rel->Article(LFaite).MatierePrincipale);

  S()->ModifierMatierePref(p, LConnue);
  EXPECT_EQ(E.Prof(p).NumeroMatierePref, LConnue);
  EXPECT_FALSE(rel->Article(LRelationConnue).CreationManuelle);
  EXPECT_FALSE(rel->Article(LRelationConnue).MatierePrincipale);

  const size_t LAvant = rel->ListerParProf(p).size();
  S()->ModifierMatierePref(p, E.Base->XiMatiere()->NumeroMatiereVide());
  EXPECT_EQ(rel->ListerParProf(p).size(), LAvant) << "the empty subject stands for none";
  EXPECT_EQ(Refus([&] { S()->ModifierMatierePref(p, E.Base->XiMatiere()->DernierIdent() + 9); }),
            "Article inexistant");
  EXPECT_NE(Refus([&] { S()->ModifierMatierePref(p, 0); }), "(rien)");
  EXPECT_EQ(E.Prof(p).NumeroMatierePref, E.Base->XiMatiere()->NumeroMatiereVide());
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
