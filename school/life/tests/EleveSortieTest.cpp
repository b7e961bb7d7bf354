// The pupil's exit date: brought forward to its last grade or evaluation of
// the year, the absence marks after it deleted; then the memberships, whose
// calls a recording double of the memberships' service notes, the records
// of the days after the exit, the delegate status and the exit's motive;
// the same treatments from a whole-record change that asks for them. A
// treatment that fails leaves the old date and every record, in the array
// form under each policy too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/life/tests/EcoleAbsencesEssai.h"
#include "school/life/tests/EleveAppartenancesEssai.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_MotifDeSortie.h"

namespace tessaron {
namespace test_eleve_sortie {

using essai_appartenances_eleve::D;
using essai_appartenances_eleve::RemplacerAppartenances;
using essai_ressources_eleve::K10Mars;
using essai_ressources_eleve::K1erMars;
using essai_ressources_eleve::K28Fevrier;
using essai_ressources_eleve::KFin;
using essai_ressources_eleve::KPremier;
using essai_ressources_eleve::TAnneeEssai;

// --- On the memberships' year.

class EleveSortie : public ::testing::Test {
 protected:
  EleveSortie() {
    RemplacerAppartenances(A.E, &Appels, &Echouer);
    TypeMotifDeSortie m;
    A.B->XiMotifDeSortie()->ValeursParDefaut(m);
    m.LibelleLong = u"Déménagement";
    Motif = A.E.Refs.Creer(A.B->XiMotifDeSortie(), m);
  }
  IPtr<IServiceEleve> S() { return A.E.Service<IServiceEleve>(); }
  const TypeEleve& Lu(uint32_t n) { return A.B->XiEleve()->Article(n); }
  size_t NotesDe(uint32_t n) { return A.B->XiNoteDEleve()->NotesDeLEleve(n).size(); }
  // A pupil in 3A, Latin and the GAEV part Espagnol until AFinClasse, gone
  // for a motive when ASortie is not 0.
  uint32_t EleveEn3A(double ASortie, double AFinClasse) {
    const uint32_t n = A.Eleve(KPremier, ASortie);
    if (ASortie != 0) {
      TypeEleve e = A.B->XiEleve()->Article(n);
      e.NumeroMotifDeSortie = Motif;
      A.B->XiEleve()->Modifier(n, e);
    }
    A.Ligne(n, TypeGenreRessource::Classe, A.C3A, KPremier, AFinClasse);
    for (uint32_t p : {A.Latin, A.Espagnol})
      A.Ligne(n, TypeGenreRessource::PartieDivision, p, KPremier, AFinClasse);
    return n;
  }

  TAnneeEssai A;
  std::vector<std::string> Appels;
  bool Echouer = false;
  uint32_t Motif = 0;
};

// An exit before a grade moves to the grade (a later evaluation wins); the
// absence marks after the date kept go, not those before it.
TEST_F(EleveSortie, LaDateNePrecedePasUneNoteOuUneEvaluation) {
  const struct {
    const char* Cas;
    double Note;
    double Evaluation;  // 0: none
    double Attendue;
  } KCas[] = {
      {"avant une note", K10Mars + 20, 0, K10Mars + 20},
      {"une évaluation plus tard", K10Mars + 20, K10Mars + 30, K10Mars + 30},
      {"note avant la date", K1erMars, 0, K10Mars},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t n = A.Eleve(KPremier);
    A.Note(n, A.C3A, c.Note);
    if (c.Evaluation != 0) A.Evaluation(n, TypeGenreRessource::Classe, A.C3A, c.Evaluation);
    S()->ModifierDateSortieEtablissement(n, K10Mars, false, false);
    EXPECT_EQ(Lu(n).DateSortieEtablissement, c.Attendue);
  }
  const uint32_t n = A.Eleve(KPremier);
  A.Note(n, A.C3A, K1erMars);
  A.Note(n, A.C3A, K10Mars + 5, note::KNoteAbsent);
  A.Note(n, A.C3A, K10Mars + 40, note::KNoteNonNote);
  S()->ModifierDateSortieEtablissement(n, K10Mars, false, false);
  EXPECT_EQ(Lu(n).DateSortieEtablissement, K10Mars);
  EXPECT_EQ(NotesDe(n), 1u);
}

// By default no class after the exit; a later exit from the last day in a
// class carries the class (and its parts but GAEV ones) on to it on
// request only, and so does a cleared exit, up to the open end. A cleared
// exit clears the motive.
TEST_F(EleveSortie, TraitementDesAppartenances) {
  const std::string C3A = std::to_string(A.C3A), Latin = std::to_string(A.Latin);
  const struct {
    const char* Cas;
    double Ancienne, FinClasse, Nouvelle;
    bool Reporter;
    std::vector<std::string> Appels;
  } KCas[] = {
      {"une sortie: plus de classe après",
       0,
       KFin,
       K1erMars,
       false,
       {"Classe 0 " + D(K1erMars + 1) + " fin"}},
      {"plus tard, sans report", K28Fevrier, K28Fevrier, K10Mars, false, {}},
      {"plus tard, avec report",
       K28Fevrier,
       K28Fevrier,
       K10Mars,
       true,
       {"Classe " + C3A + " " + D(K1erMars) + " " + D(K10Mars) + " partiel",
        "Parties " + Latin + " " + D(K1erMars) + " " + D(K10Mars)}},
      {"effacée, sans report", K28Fevrier, K28Fevrier, 0, false, {}},
      {"effacée, avec report",
       K28Fevrier,
       K28Fevrier,
       0,
       true,
       {"Classe " + C3A + " " + D(K1erMars) + " fin partiel",
        "Parties " + Latin + " " + D(K1erMars) + " fin"}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    Appels.clear();
    const uint32_t n = EleveEn3A(c.Ancienne, c.FinClasse);
    S()->ModifierDateSortieEtablissement(n, c.Nouvelle, c.Reporter, false);
    EXPECT_EQ(Lu(n).DateSortieEtablissement, c.Nouvelle);
    EXPECT_EQ(Appels, c.Appels);
    EXPECT_EQ(Lu(n).NumeroMotifDeSortie, c.Nouvelle == 0 || c.Ancienne == 0 ? 0u : Motif);
  }
  // A negative date, or none where there was none, changes nothing.
  Appels.clear();
  const uint32_t n = EleveEn3A(0, KFin);
  S()->ModifierDateSortieEtablissement(n, -1, false, true);
  S()->ModifierDateSortieEtablissement(n, 0, false, true);
  EXPECT_EQ(Lu(n).DateSortieEtablissement, 0);
  EXPECT_TRUE(Appels.empty());
}

// A whole record runs the same adjustment and treatments for the dates it
// is asked to manage, and writes the others as given.
TEST_F(EleveSortie, ChangementSurModele) {
  const struct {
    const char* Cas;
    bool GererSortie, GererEntree;
    double Sortie, Entree;  // stored after the change
    size_t Appels;
  } KCas[] = {
      {"sortie gérée", true, false, K10Mars + 20, K1erMars, 1},
      {"entrée gérée", false, true, K10Mars, KPremier + 20, 1},
      {"les deux", true, true, K10Mars + 20, KPremier + 20, 2},
      {"aucune", false, false, K10Mars, K1erMars, 0},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    Appels.clear();
    const uint32_t n = EleveEn3A(0, KFin);
    A.Note(n, A.C3A, KPremier + 20);
    A.Note(n, A.C3A, K10Mars + 20);
    TypeEleve e = Lu(n);
    e.DateEntreeEtablissement = K1erMars;
    e.DateSortieEtablissement = K10Mars;
    S()->ModifierSurModele(n, e, false, c.GererSortie, false, c.GererEntree, false);
    EXPECT_EQ(Lu(n).DateSortieEtablissement, c.Sortie);
    EXPECT_EQ(Lu(n).DateEntreeEtablissement, c.Entree);
    EXPECT_EQ(e.DateSortieEtablissement, c.Sortie);
    EXPECT_EQ(Appels.size(), c.Appels);
  }
}

// The treatment fails: the old date and the absence mark stay, from a
// whole record too.
TEST_F(EleveSortie, UnTraitementQuiEchoueLaisseLAncienneDate) {
  const uint32_t n = EleveEn3A(0, KFin);
  A.Note(n, A.C3A, K10Mars + 5, note::KNoteAbsent);
  Echouer = true;
  EXPECT_ANY_THROW(S()->ModifierDateSortieEtablissement(n, K1erMars, false, false));
  EXPECT_EQ(Lu(n).DateSortieEtablissement, 0);
  EXPECT_EQ(NotesDe(n), 1u);
  TypeEleve e = Lu(n);
  e.DateSortieEtablissement = K1erMars;
  e.Nom = u"Autre";
  EXPECT_ANY_THROW(S()->ModifierSurModele(n, e, false, true, false, false, false));
  EXPECT_EQ(Lu(n).DateSortieEtablissement, 0);
  EXPECT_NE(Lu(n).Nom, u"Autre");
  EXPECT_EQ(NotesDe(n), 1u);
  EXPECT_EQ(Appels.size(), 2u);
}

// --- On the absences' school.

class EleveSortieAbsences : public ::testing::Test {
 protected:
  EleveSortieAbsences() { RemplacerAppartenances(K.E, &Appels, &Echouer); }
  TBaseXiSco* B() { return K.B(); }
  IPtr<IServiceEleve> S() { return K.E.Service<IServiceEleve>(); }
  TDateTime Jour(int j) { return TDateTime(B()->ParametresAnnee()->GetPremiereDate().Valeur + j); }
  uint32_t Internat(uint32_t e, int ADebut, int AFin) {
    TypeAbsenceInternat r;
    B()->XiAbsenceInternat()->ValeursParDefaut(r);
    r.NumeroEleve = e;
    r.NumeroMotif = K.Malade;
    r.DateDebut = Jour(ADebut);
    r.DateFin = Jour(AFin);
    return K.E.Refs.Creer(B()->XiAbsenceInternat(), r);
  }
  uint32_t Repas(uint32_t e, int AJour) {
    TypeAbsenceRepas r;
    B()->XiAbsenceRepas()->ValeursParDefaut(r);
    r.NumeroEleve = e;
    r.DateRepas = Jour(AJour);
    return K.E.Refs.Creer(B()->XiAbsenceRepas(), r);
  }
  // The pupil's boarding absences as "first-last", meal absences as "R
  // day", days of the year.
  std::vector<std::string> AutresDe(uint32_t e) {
    const double d0 = Jour(0);
    std::vector<std::string> r;
    for (uint32_t n : B()->XiAbsenceInternat()->ListerParEleve(e)) {
      const TypeAbsenceInternat& a = B()->XiAbsenceInternat()->Article(n);
      r.push_back(std::to_string(int(a.DateDebut - d0)) + "-" +
                  std::to_string(int(a.DateFin - d0)));
    }
    for (uint32_t n : B()->XiAbsenceRepas()->ListerParEleve(e))
      r.push_back("R " + std::to_string(int(B()->XiAbsenceRepas()->Article(n).DateRepas - d0)));
    std::sort(r.begin(), r.end());
    return r;
  }
  // Before, from and after the exit day 22.
  void Remplir(uint32_t e) {
    K.Absence(e, K.Place(10, 0), K.Place(12, 3), K.Malade);
    K.Absence(e, K.Place(22, 1), K.Place(24, 2), K.Famille);
    K.Absence(e, K.Place(25, 0), K.Place(25, 2), K.Malade);
    Internat(e, 5, 6);
    Internat(e, 20, 24);
    Internat(e, 26, 27);
    Repas(e, 22);
    Repas(e, 23);
  }
  essai_absences::TEcoleAbsences K{true};
  std::vector<std::string> Appels;
  bool Echouer = false;
};

// The days after the exit day lose their records; one that begins by that
// day ends with it, the pupil being there on it. Without the
// request nothing goes.
TEST_F(EleveSortieAbsences, LesJoursApresLaSortie) {
  const uint32_t e = K.Eleves[0];
  Remplir(e);
  const std::vector<std::string> LAvant = K.AbsencesDe(e), LAutresAvant = AutresDe(e);
  const uint32_t f = K.Eleves[1];
  Remplir(f);
  S()->ModifierDateSortieEtablissement(f, Jour(22), false, false);
  EXPECT_EQ(K.AbsencesDe(f), LAvant);
  EXPECT_EQ(AutresDe(f), LAutresAvant);

  S()->ModifierDateSortieEtablissement(e, Jour(22), false, true);
  EXPECT_EQ(K.AbsencesDe(e),
            (std::vector<std::string>{
                std::to_string(K.Place(10, 0)) + "-" + std::to_string(K.Place(12, 3)) + ":M",
                std::to_string(K.Place(22, 1)) + "-" + std::to_string(K.Place(23, 0) - 1) + ":F"}));
  EXPECT_EQ(AutresDe(e), (std::vector<std::string>{"20-22", "5-6", "R 22"}));
  EXPECT_EQ(B()->XiEleve()->Article(e).DateSortieEtablissement, Jour(22));
}

// A lateness service that refuses every deletion.
class TRetardsRefusesEssai : public essai_structure::TDouble, public TNonApplicable_IServiceRetard {
 public:
  TS_CLASSE(TRetardsRefusesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceRetard)
  using essai_structure::TDouble::TDouble;
  void Supprimer(uint32_t) override { throw Exception(u"Retard refusé"); }
};

void RefuserRetards(essai_absences::TEcoleAbsences& K) {
  K.E.Proxies.SetProxy(IServiceRetard::IID, nullptr);
  essai_structure::InscrireDouble<IServiceRetard, TRetardsRefusesEssai>(&K.E.Proxies, K.B(),
                                                                        &K.E.Journal);
}

// A lateness record after the exit goes through the lateness service; one
// on the exit day is the pupil's and stays. When the service refuses, the
// exit is refused and nothing changes.
TEST_F(EleveSortieAbsences, UnRetardApresLaSortieParSonService) {
  const uint32_t e = K.Eleves[0];
  const uint32_t LApres = K.Retard(e, K.Place(24, 1));
  const uint32_t LJourMeme = K.Retard(e, K.Place(22, 1));
  S()->ModifierDateSortieEtablissement(e, Jour(22), false, true);
  EXPECT_EQ(B()->XiEleve()->Article(e).DateSortieEtablissement, Jour(22));
  EXPECT_FALSE(B()->XiRetard()->ArticleExiste(LApres));
  EXPECT_TRUE(B()->XiRetard()->ArticleExiste(LJourMeme));

  RefuserRetards(K);
  const uint32_t f = K.Eleves[1];
  Remplir(f);
  const uint32_t LRefuse = K.Retard(f, K.Place(24, 1));
  const std::vector<std::string> LAvant = K.AbsencesDe(f), LAutresAvant = AutresDe(f);
  EXPECT_THROW(S()->ModifierDateSortieEtablissement(f, Jour(22), false, true), Exception);
  EXPECT_EQ(B()->XiEleve()->Article(f).DateSortieEtablissement, 0);
  EXPECT_EQ(K.AbsencesDe(f), LAvant);
  EXPECT_EQ(AutresDe(f), LAutresAvant);
  EXPECT_TRUE(B()->XiRetard()->ArticleExiste(LRefuse));
}

TEST_F(EleveSortieAbsences, DelegueJusquALaSortie) {
  const struct {
    int Sortie;
    bool Delegue;
  } KCas[] = {{30, true}, {16, false}, {10, false}};
  for (size_t i = 0; i < std::size(KCas); ++i) {
    SCOPED_TRACE(KCas[i].Sortie);
    const uint32_t e = K.Eleves[i];
    TypeEleve r = B()->XiEleve()->Article(e);
    r.EstDelegue = true;
    B()->XiEleve()->Modifier(e, r);
    S()->ModifierDateSortieEtablissement(e, Jour(KCas[i].Sortie), false, false);
    EXPECT_EQ(B()->XiEleve()->Article(e).EstDelegue, KCas[i].Delegue);
  }
}

// The second pupil's lateness refuses its exit: under the cancelling
// policy the array raises and nobody leaves, otherwise the others leave
// and the second alone is named.
TEST_F(EleveSortieAbsences, TableauSelonLaPolitique) {
  const struct {
    TypeOptionOperationTableau Option;
    bool Leve;
  } KCas[] = {
      {OOT_AnnulerSiErreur, true},
      {OOT_ContinuerSiErreur, false},
      {OOT_ContinuerSiErreurRetourSucces, false},
  };
  const std::vector<uint32_t> LEleves = K.Eleves;
  RefuserRetards(K);
  K.Retard(LEleves[1], K.Place(30, 1));
  for (const auto& c : KCas) {
    SCOPED_TRACE(int(c.Option));
    for (uint32_t e : LEleves) {
      TypeEleve r = B()->XiEleve()->Article(e);
      r.DateSortieEtablissement = 0;
      B()->XiEleve()->Modifier(e, r);
    }
    IPtr<IResultat> LResultat;
    if (c.Leve) {
      EXPECT_ANY_THROW(
          S()->ModifierDateSortieEtablissementTableau(LEleves, Jour(22), false, true, c.Option));
    } else {
      LResultat =
          S()->ModifierDateSortieEtablissementTableau(LEleves, Jour(22), false, true, c.Option);
    }
    for (size_t i = 0; i < LEleves.size(); ++i)
      EXPECT_EQ(B()->XiEleve()->Article(LEleves[i]).DateSortieEtablissement,
                c.Leve || i == 1 ? 0 : double(Jour(22)))
          << i;
    if (c.Leve) continue;
    auto r = Supports<IResultatOperationTableau>(LResultat);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetNbSucces(), 2);
    std::vector<uint32_t> LEnErreur;
    r->GetNumerosEnErreur(LEnErreur);
    EXPECT_EQ(LEnErreur, std::vector<uint32_t>{LEleves[1]});
  }
}

}  // namespace test_eleve_sortie
}  // namespace tessaron
