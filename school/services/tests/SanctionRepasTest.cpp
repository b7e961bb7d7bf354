// The meal absences and leaving dates that exclusions carry: a pupil's
// planned absences follow the days of his exclusions from the
// establishment, half-board and boarding (not before today, not on a
// locked meal, kept while another exclusion still covers the meal), a
// refused day leaving the others; a definitive exclusion ends on the
// year's last date and sets the pupil's leaving date, cleared with its
// start only when it set it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_ControleDemiPension.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/services/tests/StagesEssai.h"

namespace tessaron {
namespace essai_sanction_repas {
namespace {

using essai_stages::Date;
using essai_stages::TRepas;

// The pupil's leaving date written in the table.
class TElevesSortieEssai : public essai_structure::TDouble, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesSortieEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceEleve)
  using TDouble::TDouble;
  void ModifierDateSortieEtablissement(uint32_t e, TDateTime d, bool, bool) override {
    J->Noter("Sortie " + N(e) + " " + std::to_string(int64_t(d.Valeur)));
    TypeEleve r = B->XiEleve()->Article(e);
    r.DateSortieEtablissement = d;
    B->XiEleve()->Modifier(e, r);
  }
};

// Planned lunches kept as rows of the base, so that a rollback takes them
// back.
class TAbsencesRepasTableEssai : public essai_structure::TDouble,
                                 public TNonApplicable_IServiceAbsenceRepas {
 public:
  TS_CLASSE(TAbsencesRepasTableEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceAbsenceRepas)
  using TDouble::TDouble;
  void CreerSupprimerOuModifierPourEleveNumeroALaDate(uint32_t e, TDateTime d,
                                                      const TypeGenreRepasEleve&,
                                                      const TypeEtatAbsenceRepas&,
                                                      const TypeGenreActionEtatAbsenceRepas& a,
                                                      bool) override {
    TXiAbsenceRepas* t = B->XiAbsenceRepas();
    const uint32_t n = t->TrouverParEleveEtDate(e, d);
    if (a == tGEAR_Enleve) {
      if (n) t->Supprimer(n);
      return;
    }
    if (n) return;
    TypeAbsenceRepas r;
    t->ValeursParDefaut(r);
    r.NumeroEleve = e;
    r.DateRepas = d;
    r.GenreAbsenceRepas[0].Inclure(EAR_Prevue);
    t->CreerArticle(r);
  }
};

class SanctionsRepas : public ::testing::Test, public essai_stages::TEcoleStages {
 protected:
  SanctionsRepas()
      : FAujourdhui([] { return TDateTime(Date(3, 1)); }), S(E.Service<IServiceSanction>()) {
    E.Proxies.SetProxy(IServiceEleve::IID, nullptr);
    essai_structure::InscrireDouble<IServiceEleve, TElevesSortieEssai>(&E.Proxies, B(), &E.Journal);
    B()->ParametresConfiguration()->SetActivationGestionDemiPension(RepasMidi, true);
    Pupil = Eleve(u"MARTIN");
    for (auto [g, l] : {std::pair{GS_ExclusionTemporaireEtablissement, u"Exclusion"},
                        std::pair{GS_ExclusionDP, u"Exclusion DP"},
                        std::pair{GS_ExclusionInternat, u"Exclusion internat"},
                        std::pair{GS_ExclusionDefinitive, u"Exclusion définitive"}}) {
      TypeNatureSanction n;
      B()->XiNatureSanction()->ValeursParDefaut(n);
      n.Libelle = l;
      n.GenreSanction = g;
      Natures[g] = E.Refs.Creer(B()->XiNatureSanction(), n);
    }
  }
  ~SanctionsRepas() override { S = nullptr; }

  // The pupil's exclusion of that genre from day ADebut to AFin of March.
  uint32_t Exclure(TypeGenreSanction AGenre, int32_t ADebut, int32_t AFin) {
    TypeSanction r;
    B()->XiSanction()->ValeursParDefaut(r);
    r.NumeroEleve = Pupil;
    r.NumeroNatureSanction = Natures[AGenre];
    r.NumeroObjetDossier = Objet;
    r.DateDebut = TDateTime(Date(3, ADebut));
    r.DateFin = TDateTime(Date(3, AFin));
    uint32_t n = 0;
    S->Creer(r, n);
    return n;
  }
  std::set<TRepas> Dejeuners(int32_t ADebut, int32_t AFin) {
    return TEcoleStages::Dejeuners(Pupil, Date(3, ADebut), Date(3, AFin));
  }
  void Verrouiller(int32_t AJour) {
    TypeControleDemiPension c;
    B()->XiControleDemiPension()->ValeursParDefaut(c);
    c.Date = TDateTime(Date(3, AJour));
    c.Verrouille[static_cast<size_t>(RepasMidi)] = true;
    B()->XiControleDemiPension()->CreerArticle(c);
  }

  TSourceAujourdhuiModele FAujourdhui;
  IPtr<IServiceSanction> S;
  uint32_t Pupil = 0;
  std::map<TypeGenreSanction, uint32_t> Natures;
};

// Monday 2 to Wednesday 4 March: the pupil lunches on Monday and Tuesday.
TEST_F(SanctionsRepas, LesJoursDeLExclusionOuIlDejeune) {
  const uint32_t x = Exclure(GS_ExclusionTemporaireEtablissement, 2, 4);
  EXPECT_EQ(Prevus, Dejeuners(2, 3));
  S->ModifierDateFin(x, TDateTime(Date(3, 6)));
  EXPECT_EQ(Prevus, Dejeuners(2, 6)) << "the new span planned";
  S->Supprimer(x);
  EXPECT_TRUE(Prevus.empty());
}

TEST_F(SanctionsRepas, NiAvantAujourdhuiNiUnRepasVerrouille) {
  Verrouiller(6);
  TSourceAujourdhuiModele LPlusTard([] { return TDateTime(Date(3, 3)); });
  Exclure(GS_ExclusionTemporaireEtablissement, 2, 6);
  EXPECT_EQ(Prevus, Dejeuners(3, 5));
}

TEST_F(SanctionsRepas, SansDemiPensionRienNeBouge) {
  B()->ParametresConfiguration()->SetActivationGestionDemiPension(RepasMidi, false);
  const uint32_t x = Exclure(GS_ExclusionTemporaireEtablissement, 2, 4);
  S->ModifierDateFin(x, TDateTime(Date(3, 6)));
  S->Supprimer(x);
  EXPECT_TRUE(E.Journal.De("Repas").empty());
}

// A day taken off a half-board exclusion keeps its lunch absence while an
// exclusion from the establishment still covers it.
TEST_F(SanctionsRepas, UneAutreExclusionGardeLeRepas) {
  const uint32_t dp = Exclure(GS_ExclusionDP, 2, 3);
  Exclure(GS_ExclusionTemporaireEtablissement, 3, 3);
  S->ModifierDateFin(dp, TDateTime(Date(3, 2)));
  EXPECT_EQ(Prevus, Dejeuners(2, 3));
  S->Supprimer(dp);
  EXPECT_EQ(Prevus, Dejeuners(3, 3));
}

// Its days move with its start, its number of days and its first half-day.
TEST_F(SanctionsRepas, LesRepasSuiventLesJours) {
  const uint32_t x = Exclure(GS_ExclusionTemporaireEtablissement, 2, 3);
  S->ModifierDateDebut(x, TDateTime(Date(3, 5)), true);
  EXPECT_EQ(Prevus, Dejeuners(5, 6));
  S->ModifierNombreDeJour(x, 1, true);
  EXPECT_EQ(Prevus, Dejeuners(5, 5));
  S->ModifierDureeSursis(x, 1);
  EXPECT_TRUE(Prevus.empty()) << "a suspended day is no day away";

  // Four days whose end was left on Tuesday: the first half-day's change
  // puts the end on Thursday, and the lunches with it.
  const uint32_t y = Exclure(GS_ExclusionTemporaireEtablissement, 9, 10);
  S->ModifierNombreDeJour(y, 4, false);
  ASSERT_EQ(Prevus, Dejeuners(9, 10));
  S->ModifierDemiJourneeDebut(y, TypeDemiJournee::ApresMidi);
  EXPECT_EQ(B()->XiSanction()->Article(y).DateFin.Valeur, Date(3, 12));
  EXPECT_EQ(Prevus, Dejeuners(9, 12));
}

TEST_F(SanctionsRepas, UnJourRefuseLaisseLesAutres) {
  const int32_t LRefuse = int32_t(Date(3, 3));
  E.Journal.Echecs.insert("Repas+ " + std::to_string(Pupil) + " " + std::to_string(LRefuse) + " 0");
  TJournalExceptionsInscrit LJournal;
  const uint32_t x = Exclure(GS_ExclusionTemporaireEtablissement, 2, 6);
  EXPECT_TRUE(B()->XiSanction()->ArticleExiste(x));
  std::set<TRepas> LAttendus = Dejeuners(2, 6);
  LAttendus.erase({Pupil, LRefuse, 0});
  EXPECT_EQ(Prevus, LAttendus);
  // The refused day is journalled by numbers alone.
  ASSERT_EQ(LJournal.Entrees().size(), 1u);
  const std::string& m = LJournal.Entrees()[0].Message;
  EXPECT_NE(m.find(std::to_string(B()->XiSanction()->GetIdent(x))), std::string::npos) << m;
  EXPECT_NE(m.find(std::to_string(LRefuse)), std::string::npos) << m;
  EXPECT_EQ(m.find("MARTIN"), std::string::npos) << m;
}

// A change that fails once the old days' absences are gone leaves them.
TEST_F(SanctionsRepas, UnEchecLaisseLesRepasCommeAvant) {
  E.Proxies.SetProxy(IServiceAbsenceRepas::IID, nullptr);
  essai_structure::InscrireDouble<IServiceAbsenceRepas, TAbsencesRepasTableEssai>(&E.Proxies, B(),
                                                                                  &E.Journal);
  TXiMotifAbsenceEleve* m = B()->XiMotifAbsenceEleve();
  TypeMotifAbsenceEleve LInconnu;
  m->InitialiserMotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, LInconnu);
  LInconnu.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
  LInconnu.Libelle = u"Motif non encore connu";
  m->CreerArticle(LInconnu);
  const uint32_t x = Exclure(GS_ExclusionTemporaireEtablissement, 2, 3);
  const auto Prevues = [&] {
    std::vector<double> r;
    for (uint32_t n : B()->XiAbsenceRepas()->ListerParEleve(Pupil))
      r.push_back(B()->XiAbsenceRepas()->GetDateRepas(n).Valeur);
    return r;
  };
  const std::vector<double> LAvant = Prevues();
  ASSERT_EQ(LAvant, (std::vector<double>{Date(3, 2), Date(3, 3)}));
  TypeSanction r = B()->XiSanction()->Article(x);
  r.DateFin = TDateTime(Date(3, 6));
  r.NumeroEleve = 999;
  EXPECT_THROW(S->Modifier(x, r), Exception);
  EXPECT_EQ(Prevues(), LAvant);
  EXPECT_EQ(B()->XiSanction()->Article(x).DateFin.Valeur, Date(3, 3));
}

TEST_F(SanctionsRepas, LExclusionDefinitiveDonneLaDateDeSortie) {
  const uint32_t x = Exclure(GS_ExclusionDefinitive, 3, 3);
  EXPECT_EQ(B()->XiSanction()->Article(x).DateFin.Valeur,
            B()->ParametresAnnee()->GetDerniereDate().Valeur);
  EXPECT_EQ(B()->XiEleve()->Article(Pupil).DateSortieEtablissement.Valeur, Date(3, 3));
  S->ModifierDateDebut(x, TDateTime(0), true);
  EXPECT_EQ(B()->XiSanction()->Article(x).DateFin.Valeur, 0);
  EXPECT_EQ(B()->XiEleve()->Article(Pupil).DateSortieEtablissement.Valeur, 0);

  // A leaving date another cause set stays.
  S->ModifierDateDebut(x, TDateTime(Date(3, 4)), true);
  E.Service<IServiceEleve>()->ModifierDateSortieEtablissement(Pupil, TDateTime(Date(3, 6)), true,
                                                              false);
  S->ModifierDateDebut(x, TDateTime(0), true);
  EXPECT_EQ(B()->XiEleve()->Article(Pupil).DateSortieEtablissement.Valeur, Date(3, 6));
}

}  // namespace
}  // namespace essai_sanction_repas
}  // namespace tessaron
