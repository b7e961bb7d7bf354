// The meal absences: the state transitions as a table, the planning that
// follows a pupil's absence over the meals of its regime, the motive a
// planned meal takes, the half-board control told of each change, and the
// refused ranges and meals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_ControleDemiPension.h"
#include "school/life/EtatsAbsenceRepas.h"
#include "school/life/tests/EcoleAbsencesEssai.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_ControleDemiPension.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron::essai_absences {
namespace {

// "PEV": planned, effective, validated; "-" for none.
TypeSetEtatAbsenceRepas Etats(const char* s) {
  TypeSetEtatAbsenceRepas r;
  for (; *s; ++s) {
    if (*s == 'P') r.Inclure(EAR_Prevue);
    if (*s == 'E') r.Inclure(EAR_Effective);
    if (*s == 'V') r.Inclure(EAR_Validee);
  }
  return r;
}
std::string Texte(TypeSetEtatAbsenceRepas e) {
  std::string s;
  if (e.Contient(EAR_Prevue)) s += 'P';
  if (e.Contient(EAR_Effective)) s += 'E';
  if (e.Contient(EAR_Validee)) s += 'V';
  return s.empty() ? "-" : s;
}

TEST(EtatsAbsenceRepas, Transitions) {
  const struct {
    const char* Courant;
    TypeEtatAbsenceRepas Etat;
    TypeGenreActionEtatAbsenceRepas Action;
    bool Modifiable, TjsEnleverPrevu;
    const char* Attendu;
  } KCas[] = {
      // Toggle.
      {"-", EAR_Prevue, tGEAR_Change, true, false, "PE"},
      {"PE", EAR_Prevue, tGEAR_Change, true, false, "-"},
      {"PEV", EAR_Prevue, tGEAR_Change, true, false, "EV"},  // validated keeps effective
      {"PEV", EAR_Effective, tGEAR_Change, true, false, "P"},
      {"-", EAR_Effective, tGEAR_Change, true, false, "E"},
      {"-", EAR_Validee, tGEAR_Change, true, false, "PEV"},
      {"-", EAR_Validee, tGEAR_Change, false, false, "EV"},
      {"PEV", EAR_Validee, tGEAR_Change, true, false, "-"},
      {"PEV", EAR_Validee, tGEAR_Change, false, false, "P"},
      // Remove.
      {"E", EAR_Prevue, tGEAR_Enleve, true, false, "E"},    // absent: unchanged
      {"PEV", EAR_Prevue, tGEAR_Enleve, true, false, "V"},  // effective goes even validated
      {"PEV", EAR_Validee, tGEAR_Enleve, true, false, "P"},
      {"PEV", EAR_Validee, tGEAR_Enleve, true, true, "-"},
      {"PEV", EAR_Validee, tGEAR_Enleve, false, true, "P"},
      {"EV", EAR_Effective, tGEAR_Enleve, true, false, "-"},
      // Add.
      {"P", EAR_Prevue, tGEAR_Ajoute, true, false, "P"},  // present: unchanged
      {"-", EAR_Prevue, tGEAR_Ajoute, true, false, "PE"},
      {"E", EAR_Validee, tGEAR_Ajoute, true, false, "PEV"},
      {"E", EAR_Validee, tGEAR_Ajoute, false, false, "EV"},
      // Out of the enumeration.
      {"PE", EAR_Prevue, static_cast<TypeGenreActionEtatAbsenceRepas>(3), true, true, "PE"},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::string(c.Courant) + " " + std::to_string(c.Etat) + " " +
                 std::to_string(c.Action) + " " + std::to_string(c.Modifiable) +
                 std::to_string(c.TjsEnleverPrevu));
    EXPECT_EQ(Texte(EtatAbsenceRepasApresAction(Etats(c.Courant), c.Etat, c.Action, c.Modifiable,
                                                c.TjsEnleverPrevu)),
              c.Attendu);
  }
}

class AbsencesRepas : public ::testing::Test {
 protected:
  AbsencesRepas() {
    TypeRegimeEleve r;
    K.B()->XiRegimeEleve()->ValeursParDefaut(r);
    r.LibelleCourt = u"DP";
    r.LibelleLong = u"Demi-pension";
    r.GenreRegime.Inclure(RepasMidi);
    r.GenreRegime.Inclure(RepasSoir);
    const uint32_t LRegime = K.B()->XiRegimeEleve()->CreerArticle(r);
    TypeEleve e = K.B()->XiEleve()->Article(Eleve);
    e.ScolariteActive.NumeroRegimeEleve = LRegime;
    for (TypeRepasEleve& j : e.RegimeHebdomadaire) {
      j.Inclure(RepasMidi);
      j.Inclure(RepasSoir);
    }
    K.B()->XiEleve()->Modifier(Eleve, e);
    K.B()->ParametresConfiguration()->SetActivationGestionDemiPension(RepasMidi, true);
    K.B()->ParametresConfiguration()->SetActivationGestionDemiPension(RepasSoir, true);
  }
  TDateTime Jour(int j) {
    return TDateTime(K.B()->ParametresAnnee()->GetPremiereDate().Valeur + j);
  }
  // The pupil's meals as "day:midday/evening".
  std::vector<std::string> Repas() {
    std::vector<std::string> r;
    const double d0 = K.B()->ParametresAnnee()->GetPremiereDate().Valeur;
    for (uint32_t n : K.B()->XiAbsenceRepas()->ListerParEleve(Eleve)) {
      const TypeAbsenceRepas& a = K.B()->XiAbsenceRepas()->Article(n);
      r.push_back(std::to_string(int(a.DateRepas.Valeur - d0)) + ":" +
                  Texte(a.GenreAbsenceRepas[0]) + "/" + Texte(a.GenreAbsenceRepas[1]));
    }
    return r;
  }
  TEcoleAbsences K{true};
  uint32_t Eleve = K.Eleves[0];
};

// Monday to Wednesday of week 4: the midday meals planned ahead, the
// evening only on the last day; removing the absence plans them again.
TEST_F(AbsencesRepas, PrevisionSuitLAbsence) {
  const uint32_t ppj = K.PlacesParJour();
  K.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{Eleve}, K.Place(21, 0),
                                  K.Place(23, ppj - 1), K.Malade, false, false, 0);
  EXPECT_EQ(Repas(), (std::vector<std::string>{"21:PE/-", "22:PE/-", "23:PE/PE"}));
  for (uint32_t n : K.B()->XiAbsenceRepas()->ListerParEleve(Eleve))
    EXPECT_EQ(K.B()->XiAbsenceRepas()->Article(n).NumeroMotif, K.Malade);
  K.S()->Supprimer(K.T()->ListerParEleve(Eleve)[0]);
  EXPECT_EQ(Repas(), std::vector<std::string>{});
  // An absence ending before the evening plans no evening meal.
  K.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{Eleve}, K.Place(22, 0), K.Place(22, 12),
                                  K.Malade, false, false, 0);
  EXPECT_EQ(Repas(), std::vector<std::string>{"22:PE/-"});
}

// Every change of a meal's planned state reaches the control's counts.
TEST_F(AbsencesRepas, ControleInformeDeChaqueChangement) {
  TypeControleDemiPension c;
  K.B()->XiControleDemiPension()->ValeursParDefaut(c);
  c.Date = Jour(22);
  c.NombreRepasAPreparer = {50, 40};
  const uint32_t LControle = K.B()->XiControleDemiPension()->CreerArticle(c);
  IPtr<IServiceAbsenceRepas> s = K.E.Service<IServiceAbsenceRepas>();
  auto APreparer = [&] {
    return K.B()->XiControleDemiPension()->Article(LControle).NombreRepasAPreparer;
  };
  s->CreerSupprimerOuModifierPourEleveNumeroALaDate(Eleve, Jour(22), RepasMidi, EAR_Prevue,
                                                    tGEAR_Change, true);
  EXPECT_EQ(APreparer(), (TypeNombreRepas{49, 40}));
  // The evening of the same record: a change, not a creation.
  s->CreerSupprimerOuModifierPourEleveNumeroALaDate(Eleve, Jour(22), RepasSoir, EAR_Prevue,
                                                    tGEAR_Change, true);
  EXPECT_EQ(APreparer(), (TypeNombreRepas{49, 39}));
  s->CreerSupprimerOuModifierPourEleveNumeroALaDate(Eleve, Jour(22), RepasMidi, EAR_Prevue,
                                                    tGEAR_Change, true);
  EXPECT_EQ(APreparer(), (TypeNombreRepas{50, 39}));
  EXPECT_EQ(Repas(), std::vector<std::string>{"22:-/PE"});
}

TEST_F(AbsencesRepas, Refus) {
  IPtr<IServiceAbsenceRepas> s = K.E.Service<IServiceAbsenceRepas>();
  EXPECT_THROW(s->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
                   Eleve, K.Place(22, 5), K.Place(22, 4), true),
               EArgumentInvalide);
  EXPECT_THROW(
      s->CreerSupprimerOuModifierPourEleveNumeroALaDate(
          Eleve, Jour(22), static_cast<TypeGenreRepasEleve>(2), EAR_Prevue, tGEAR_Change, true),
      EArgumentInvalide);
  EXPECT_EQ(Repas(), std::vector<std::string>{});
}

// Meal absences dated before a year ago go; a later one stays.
TEST_F(AbsencesRepas, PurgeDUnAn) {
  auto Creer = [&](double ADate) {
    TypeAbsenceRepas r;
    K.B()->XiAbsenceRepas()->ValeursParDefaut(r);
    r.NumeroEleve = Eleve;
    r.DateRepas = TDateTime(ADate);
    r.GenreAbsenceRepas[0].Inclure(EAR_Prevue);
    return K.B()->XiAbsenceRepas()->CreerArticle(r);
  };
  const double LAujourdhui = AujourdhuiModele().Valeur;
  const uint32_t LVieille = Creer(LAujourdhui - 400);
  const uint32_t LRecente = Creer(LAujourdhui - 300);
  K.E.Service<IServiceAbsenceRepas>()->SupprimerToutesLesAbsencesRepasDePlusDUnAn();
  EXPECT_FALSE(K.B()->XiAbsenceRepas()->TrouverArticle(LVieille));
  EXPECT_TRUE(K.B()->XiAbsenceRepas()->TrouverArticle(LRecente));
}

// The entries for several pupils: each pupil alone, a failed one undone
// alone when the policy goes on, all of them under OOT_AnnulerSiErreur.
TEST_F(AbsencesRepas, EntreesPourPlusieursEleves) {
  IPtr<IServiceAbsenceRepas> s = K.E.Service<IServiceAbsenceRepas>();
  const uint32_t LDeuxieme = K.Eleves[1], LInconnu = K.Eleves[2] + 100;
  auto RepasDe = [&](uint32_t AEleve) {
    const uint32_t n = K.B()->XiAbsenceRepas()->TrouverParEleveEtDate(AEleve, Jour(22));
    if (!n) return std::string("aucun");
    const TypeAbsenceRepas& a = K.B()->XiAbsenceRepas()->Article(n);
    return Texte(a.GenreAbsenceRepas[0]) + "/" + Texte(a.GenreAbsenceRepas[1]);
  };
  EXPECT_ANY_THROW(s->CreerSupprimerOuModifierPourTableauElevesALaDate(
      std::vector<uint32_t>{Eleve, LInconnu, LDeuxieme}, Jour(22), RepasMidi, EAR_Prevue,
      tGEAR_Change, true, OOT_AnnulerSiErreur));
  EXPECT_EQ(RepasDe(Eleve), "aucun");
  EXPECT_EQ(RepasDe(LDeuxieme), "aucun");
  IPtr<IResultat> r = s->CreerSupprimerOuModifierPourTableauElevesALaDate(
      std::vector<uint32_t>{Eleve, LInconnu, LDeuxieme}, Jour(22), RepasMidi, EAR_Prevue,
      tGEAR_Change, true, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(As<IResultatOperationTableau>(r)->GetNbErreurs(), 1);
  EXPECT_EQ(RepasDe(Eleve), "PE/-");
  EXPECT_EQ(RepasDe(LDeuxieme), "PE/-");
  // The evening for both at once, then both sets of the evening changed.
  s->CreerPourTableauEleves(std::vector<uint32_t>{K.Eleves[2]}, Jour(22), RepasSoir, Etats("E"),
                            OOT_AnnulerSiErreur);
  EXPECT_EQ(RepasDe(K.Eleves[2]), "-/E");
  const std::vector<uint32_t> LRecords{
      K.B()->XiAbsenceRepas()->TrouverParEleveEtDate(Eleve, Jour(22)),
      K.B()->XiAbsenceRepas()->TrouverParEleveEtDate(K.Eleves[2], Jour(22))};
  s->ModifierGenresRepasTableau(LRecords, RepasSoir, Etats("EV"), OOT_AnnulerSiErreur);
  EXPECT_EQ(RepasDe(Eleve), "PE/EV");
  EXPECT_EQ(RepasDe(K.Eleves[2]), "-/EV");
  EXPECT_EQ(RepasDe(LDeuxieme), "PE/-");
}

// The control of a date: one meal's lock and counts at creation, the lock
// that then stops planned-absence entries on that meal only; a meal other
// than 0 or 1 refused before anything is written.
TEST_F(AbsencesRepas, ControleCreeEtVerrouille) {
  IPtr<IServiceControleDemiPension> c = K.E.Service<IServiceControleDemiPension>();
  TXiControleDemiPension* t = K.B()->XiControleDemiPension();
  uint32_t n = 0;
  EXPECT_THROW(c->Creer(Jour(22), 0.5, true, 2, 30, 28, 1, 0, 0, n), EArgumentInvalide);
  EXPECT_EQ(t->NbArticles(), 0);
  c->Creer(Jour(22), 0.5, false, 1, 30, 28, 1, 2, 3, n);
  const TypeControleDemiPension r = t->Article(n);
  EXPECT_EQ(r.Date.Valeur, Jour(22).Valeur);
  EXPECT_EQ(r.NombreInscrits, (TypeNombreRepas{0, 30}));
  EXPECT_EQ(r.NombreRepasAPreparer, (TypeNombreRepas{0, 28}));
  EXPECT_EQ(r.NombreRepasAPreparerSup, (TypeNombreRepas{0, 1}));
  EXPECT_EQ(r.NombreRepasServis, (TypeNombreRepas{0, 2}));
  EXPECT_EQ(r.NombreRepasServisSup, (TypeNombreRepas{0, 3}));
  c->Modifier(n, 0, 40, 4, 36, 35, 1);
  EXPECT_EQ(t->Article(n).NombreInscrits, (TypeNombreRepas{40, 30}));
  EXPECT_EQ(t->Article(n).NombreAbsentsPrevus, (TypeNombreRepas{4, 0}));
  EXPECT_EQ(t->Article(n).NombreRepasServisSup, (TypeNombreRepas{1, 3}));
  c->ModifierNombreRepasServisSupDemiPension(n, 9, 0);
  c->ModifierNombreRepasAPreparerSupDemiPension(n, 8, 0);
  EXPECT_EQ(t->Article(n).NombreRepasServisSup, (TypeNombreRepas{9, 3}));
  EXPECT_EQ(t->Article(n).NombreRepasAPreparerSup, (TypeNombreRepas{8, 1}));
  EXPECT_THROW(c->ModifierVerrouillageDemiPension(n, true, 5, 0.75, 1, 1, 1), EArgumentInvalide);
  c->ModifierVerrouillageDemiPension(n, true, 1, 0.75, 31, 27, 26);
  EXPECT_EQ(t->Article(n).Heure.Valeur, 0.75);
  EXPECT_EQ(t->Article(n).Verrouille, (TypeVerrouilleRepas{false, true}));
  EXPECT_EQ(t->Article(n).NombreRepasAPreparer, (TypeNombreRepas{36, 27}));
  IPtr<IServiceAbsenceRepas> s = K.E.Service<IServiceAbsenceRepas>();
  s->CreerSupprimerOuModifierPourEleveNumeroALaDate(Eleve, Jour(22), RepasSoir, EAR_Prevue,
                                                    tGEAR_Change, true);
  EXPECT_EQ(Repas(), std::vector<std::string>{});
  s->CreerSupprimerOuModifierPourEleveNumeroALaDate(Eleve, Jour(22), RepasMidi, EAR_Prevue,
                                                    tGEAR_Change, true);
  EXPECT_EQ(Repas(), std::vector<std::string>{"22:PE/-"});
  EXPECT_EQ(t->Article(n).NombreRepasAPreparer, (TypeNombreRepas{35, 27}));
}

}  // namespace
}  // namespace tessaron::essai_absences
