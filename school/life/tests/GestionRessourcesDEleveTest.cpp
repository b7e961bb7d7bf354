// The class operations of the pupil-membership service over the test year:
// moves, removals, clipping, notes in the way, the parts of a class left,
// the delegate, the weeks of a domain; and a seeded run of random changes
// after which the rows keep their invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>

#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/life/EleveDansClasse.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/queries/grading/RequetesNotesDEleve.h"

namespace tessaron {
namespace {

using namespace essai_ressources_eleve;
using GR = TypeGenreRessource;

// One dated call: AClasse 0 removes.
struct TAppel {
  // A pointer to member, since the case tables are written before any test year exists. Each case
  // builds its own year A, and A.*Classe then gives the number of that class in it.
  uint32_t TAnneeEssai::*Classe;  // nil: no class
  double Debut, Fin;
  bool Partiel = false;
};

// Makes one service call from a TAppel, with a null class becoming 0, the value that removes the
// pupil from his class. It returns the periods that the service reports as changed.
std::vector<TypeIntervalDateTime> Affecter(TAnneeEssai& A, uint32_t AEleve, const TAppel& c,
                                           bool AForcer = false) {
  std::vector<TypeIntervalDateTime> r;
  A.Service()->AffecterLEleveALaClasseEntreLesDates(AEleve, c.Classe ? A.*c.Classe : 0, c.Debut,
                                                    c.Fin, c.Partiel, true, AForcer, r);
  return r;
}

TEST(GestionRessourcesDEleve, ChangementsDeClasse) {
  const struct {
    const char* Cas;
    bool Dans3A;  // in 3A from 0 to the open end before
    std::vector<TAppel> Appels;
    std::vector<std::tuple<uint32_t TAnneeEssai::*, double, double>> Attendu;
    std::vector<TypeIntervalDateTime> Dates;  // of the last call
  } KCas[] = {
      {"3A à 3B le 1er mars",
       true,
       {{&TAnneeEssai::C3B, K1erMars, KFin}},
       {{&TAnneeEssai::C3A, 0, K28Fevrier}, {&TAnneeEssai::C3B, K1erMars, KFin}},
       {{K1erMars, KDernier}}},
      {"1-15 puis 16-31 mars se joignent",
       false,
       {{&TAnneeEssai::C3B, K1erMars, K1erMars + 14},
        {&TAnneeEssai::C3B, K1erMars + 15, K1erMars + 30}},
       {{&TAnneeEssai::C3B, K1erMars, K1erMars + 30}},
       {{K1erMars + 15, K1erMars + 30}}},
      {"retrait de toute l'année", true, {{nullptr, KPremier, KDernier}}, {}, {{0, KFin}}},
      {"retrait au milieu : deux morceaux",
       true,
       {{nullptr, K1erMars, K10Mars}},
       {{&TAnneeEssai::C3A, 0, K28Fevrier}, {&TAnneeEssai::C3A, K10Mars + 1, KFin}},
       {{K1erMars, K10Mars}}},
      {"ajout avant l'année coupé à son premier jour, sans début",
       false,
       {{&TAnneeEssai::C4A, 40000, K10Mars}},
       {{&TAnneeEssai::C4A, 0, K10Mars}},
       {{KPremier, K10Mars}}},
  };
  // Each case has a year of its own, so no row or lock depth passes from one case to the next.
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    if (c.Dans3A) A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    std::vector<TypeIntervalDateTime> LDates;
    // Just the last call's dates are kept. In the joining case the first call ends at K1erMars +
    // 14 and the second starts at + 15; ends are inclusive, so the rows touch and become one to +
    // 30, while the reported period is still + 15 to + 30.
    for (const TAppel& a : c.Appels) LDates = Affecter(A, e, a);
    std::vector<TLigne> LAttendu;
    for (const auto& [k, d, f] : c.Attendu) LAttendu.emplace_back(A.*k, d, f);
    // A start before the year is stored as 0, no start: 40000 to K10Mars gives a row from 0 but a
    // reported period from KPremier. A removal in the middle of a row leaves two pieces, to the
    // day before it and from the day after it.
    EXPECT_EQ(A.Lignes(e), LAttendu);
    EXPECT_EQ(LDates, c.Dates);
    // The depth must be back at 0, and the maximum above 0 proves that the lock was really taken.
    EXPECT_EQ(A.Etat.Profondeur, 0);
    EXPECT_GT(A.Etat.ProfondeurMax, 0);
  }
}

TEST(GestionRessourcesDEleve, PresenceDansLEtablissement) {
  TAnneeEssai A;
  // The pupil is in the school from 46000 to 46150. A request for the whole year is cut to these
  // days, in the row and in the reported period alike, and so gets no open end.
  const uint32_t e = A.Eleve(46000, 46150);
  EXPECT_EQ(Affecter(A, e, {&TAnneeEssai::C3B, KPremier, KFin}),
            (std::vector<TypeIntervalDateTime>{{46000, 46150}}));
  EXPECT_EQ(A.Lignes(e), (std::vector<TLigne>{{A.C3B, 46000, 46150}}));
  // Wholly after the exit: refused, nothing changed, the lock given back.
  try {
    // The exit at 46150 comes before the requested start at 46160, so cutting leaves no day at
    // all. That is an error, not a silent empty change.
    Affecter(A, e, {&TAnneeEssai::C3A, 46160, 46200});
    ADD_FAILURE();
  } catch (const EErreurDatesIncoherentes& x) {
    EXPECT_EQ(x.Message(), u"La date d'entrée est supérieure à la date de sortie");
  }
  EXPECT_EQ(A.Lignes(e), (std::vector<TLigne>{{A.C3B, 46000, 46150}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(GestionRessourcesDEleve, UneNoteDansLaClasseQuittee) {
  using TLignes = std::vector<std::tuple<uint32_t TAnneeEssai::*, double, double>>;
  // The plain full move, shared by the cases where nothing stands in the way or where the
  // obstacles are deleted.
  const TLignes LDeplace = {{&TAnneeEssai::C3A, 0, K28Fevrier},
                            {&TAnneeEssai::C3B, K1erMars, KFin}};
  const struct {
    const char* Cas;
    std::vector<std::pair<double, uint16_t>> Notes;  // in 3A: (date, value)
    bool Evaluation;                                 // one more, not absent, on 12 March
    bool Partiel, Forcer;
    UString Refus;  // empty: done
    TLignes Attendu;
    int NotesRestantes, EvaluationsRestantes;
  } KCas[] = {
      {"refusée",
       {{K10Mars, 12}, {K10Mars + 5, note::KNoteAbsent}},
       false,
       false,
       false,
       u"Notes non absentes et notées présentes et suppression de notes interdites",
       {},
       2,
       0},
      {"évaluation refusée",
       {},
       true,
       false,
       false,
       u"Évaluations non absentes présentes et suppression d'évaluations interdites",
       {},
       0,
       1},
      {"ajout partiel : 3A jusqu'à la note",
       {{K10Mars, 12}},
       false,
       true,
       false,
       u"",
       {{&TAnneeEssai::C3A, 0, K28Fevrier},
        {&TAnneeEssai::C3A, K1erMars, K10Mars},
        {&TAnneeEssai::C3B, K10Mars + 1, KFin}},
       1,
       0},
      {"forcée : les notes et l'évaluation supprimées",
       {{K10Mars, 12}, {K10Mars + 5, note::KNoteAbsent}},
       true,
       false,
       true,
       u"",
       LDeplace,
       0,
       0},
      // An absent-coded mark stands in no one's way and goes with the class.
      {"note d'absent seule",
       {{K10Mars, note::KNoteAbsent}},
       false,
       false,
       false,
       u"",
       LDeplace,
       0,
       0},
      {"note avant le changement gardée",
       {{K28Fevrier, 12}},
       false,
       false,
       false,
       u"",
       LDeplace,
       1,
       0},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    // The marks are all in 3A, the class being left. Those dated from 1 March on are the ones that
    // can oppose the move; a mark on 28 February stays within the part of 3A that is kept.
    for (const auto& [d, v] : c.Notes) A.Note(e, A.C3A, d, v);
    if (c.Evaluation) A.Evaluation(e, GR::Classe, A.C3A, K10Mars + 2);
    // Kept for the refused cases, whose Attendu is left empty: their rows must equal these.
    const std::vector<TLigne> LAvant = A.Lignes(e);
    try {
      // In the partial case the mark of 10 March holds the pupil in 3A up to that day and 3B
      // starts on the 11th. The days 1 to 10 March become a separate 3A row, not joined to the one
      // that ends on 28 February.
      Affecter(A, e, {&TAnneeEssai::C3B, K1erMars, KFin, c.Partiel}, c.Forcer);
      // Reached when the call was accepted, so a case that expects a refusal fails here. In the
      // other direction, an unexpected refusal fails on its message, compared with an empty text.
      EXPECT_TRUE(c.Refus.empty());
      std::vector<TLigne> LAttendu;
      for (const auto& [k, d, f] : c.Attendu) LAttendu.emplace_back(A.*k, d, f);
      EXPECT_EQ(A.Lignes(e), LAttendu);
    } catch (const EOperationNonApplicable& x) {
      EXPECT_EQ(x.Message(), c.Refus);
      EXPECT_EQ(A.Lignes(e), LAvant);
    }
    // Checked after a refusal as well as after a change: in the first case both marks remain, the
    // absent one included, so a refused call must not have started deleting.
    EXPECT_EQ(A.B->XiNoteDEleve()->NbArticles(), c.NotesRestantes);
    EXPECT_EQ(A.B->XiRelationEvaluationEleve()->NbArticles(), c.EvaluationsRestantes);
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

TEST(GestionRessourcesDEleve, LesStagesSuiventLeChangementDeClasse) {
  // Each case says whether the internship survives and which classes its session then has. These
  // are two separate results: the session can keep 3A although the internship is deleted.
  const struct {
    const char* Cas;
    bool Historique;
    bool En3BApresFevrier;  // 3A to 28 February, 3B after, before the call
    std::vector<TAppel> Appels;
    bool StageGarde;
    std::vector<uint32_t TAnneeEssai::*> ClassesDeLaSession;
  } KCas[] = {
      {"en 3B le 1er mars : la session suit",
       false,
       false,
       {{&TAnneeEssai::C3B, K1erMars, KFin}},
       true,
       {&TAnneeEssai::C3A, &TAnneeEssai::C3B}},
      {"retiré en mars, en 3A le reste de l'année : rien ne change",
       false,
       false,
       {{nullptr, K1erMars, K1erMars + 30}},
       true,
       {&TAnneeEssai::C3A}},
      // Kept as the rule says: no class of the year left, the internship goes.
      {"retiré de toute l'année : le stage supprimé",
       false,
       false,
       {{nullptr, KPremier, KDernier}},
       false,
       {&TAnneeEssai::C3A}},
      {"retiré de toute l'année, stage d'une session passée gardé",
       true,
       false,
       {{nullptr, KPremier, KDernier}},
       true,
       {&TAnneeEssai::C3A}},
      {"retiré de 3A, en 3B ensuite : la session rattachée à 3B",
       false,
       true,
       {{nullptr, KPremier, K28Fevrier}},
       true,
       {&TAnneeEssai::C3A, &TAnneeEssai::C3B}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    if (c.En3BApresFevrier) {
      A.Ligne(e, GR::Classe, A.C3A, 0, K28Fevrier);
      A.Ligne(e, GR::Classe, A.C3B, K1erMars, KFin);
    } else {
      A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    }
    // Made after the class rows, so that the internship belongs to a pupil already in 3A.
    // Historique places it in a past session, which is what saves it when the pupil leaves for the
    // whole year.
    const TStagesEssai LStages(A, e, GR::Classe, A.C3A, c.Historique);
    for (const TAppel& a : c.Appels) Affecter(A, e, a, false);
    EXPECT_EQ(A.B->XiStage()->ArticleExiste(LStages.Stage), c.StageGarde);
    std::vector<uint32_t> LAttendues;
    for (auto k : c.ClassesDeLaSession) LAttendues.push_back(A.*k);
    // The table lists the classes in reading order, whereas the comparison needs them in order of
    // their numbers.
    std::sort(LAttendues.begin(), LAttendues.end());
    // A class is added to the session and none is taken away: 3A is in every expected list, and 3B
    // joins it when the pupil is in 3B after the call.
    EXPECT_EQ(LStages.Ressources(GR::Classe), LAttendues);
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

TEST(GestionRessourcesDEleve, LesPartiesDeLaClasseQuitteeFinissent) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
  A.Ligne(e, GR::PartieDivision, A.Malvero, 0, KFin);
  // The call names the class alone. The service must itself end the rows in the two parts of 3A on
  // 28 February, or the pupil would sit in a part of a class he has left.
  Affecter(A, e, {&TAnneeEssai::C3B, K1erMars, KFin});
  EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
            (std::vector<TLigne>{{A.Latin, 0, K28Fevrier}, {A.Malvero, 0, K28Fevrier}}));
  // Out of 3A all year: the generated part left empty goes, the other stays.
  Affecter(A, e, {&TAnneeEssai::C3B, KPremier, KFin});
  EXPECT_TRUE(A.Lignes(e, GR::PartieDivision).empty());
  EXPECT_TRUE(A.B->XiPartieDeClasse()->ArticleExiste(A.Latin));
  EXPECT_FALSE(A.B->XiPartieDeClasse()->ArticleExiste(A.Malvero));
}

// Runs the same two moves with the delegate handling on and off, since the flag must change the
// outcome of the second move and not of the first.
TEST(GestionRessourcesDEleve, LeChangementDeClasseDeLAnneeFinitLeDelegue) {
  for (bool LGestion : {true, false}) {
    SCOPED_TRACE(LGestion);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    TypeEleve r = A.B->XiEleve()->Article(e);
    r.EstDelegue = true;
    // The row is read whole, changed in one field and written back, so the pupil's other values
    // are kept.
    A.B->XiEleve()->Modifier(e, r);
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    std::vector<TypeIntervalDateTime> LDates;
    // Within 3A's year a part-time move keeps the class of the year.
    A.Service()->AffecterLEleveALaClasseEntreLesDates(e, A.C3B, K1erMars, K10Mars, false, LGestion,
                                                      false, LDates);
    EXPECT_TRUE(A.B->XiEleve()->EstDelegue(e));
    A.Service()->AffecterLEleveALaClasseEntreLesDates(e, A.C3B, K1erMars, KFin, false, LGestion,
                                                      false, LDates);
    // From 1 March to the open end the move changes the class of the year. With LGestion on, the
    // pupil is no longer delegate; with it off, he remains so despite the new class.
    EXPECT_EQ(A.B->XiEleve()->EstDelegue(e), !LGestion);
  }
}

// The pupil's competence records follow his class of the year: kept while
// it stays, deleted with it.
TEST(GestionRessourcesDEleve, LesCompetencesSuiventLaClasseDeLAnnee) {
  // The two cases differ just in the length of the removal. One month out leaves 3A on both sides
  // of the gap, and so a class of the year; the full year leaves none.
  const struct {
    const char* Cas;
    double Debut, Fin;
    bool Gardee;
  } KCas[] = {
      {"retiré en mars : la classe de l'année reste", K1erMars, K1erMars + 30, true},
      {"retiré de toute l'année", KPremier, KDernier, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    TypeRelationElevePilierDeCompetence r;
    A.B->XiRelationElevePilierDeCompetence()->ValeursParDefaut(r);
    r.NumeroEleve = e;
    // The record is tied to the pupil and names no class, so the service has to find it through
    // the pupil.
    A.E.Refs.Creer(A.B->XiRelationElevePilierDeCompetence(), r);
    Affecter(A, e, {nullptr, c.Debut, c.Fin});
    EXPECT_EQ(A.B->XiRelationElevePilierDeCompetence()->ListerRelationsDeLEleve(e).size(),
              c.Gardee ? 1u : 0u);
  }
}

// The report book follows the class of the year: a correspondence of a
// service of 3A and an evaluation of the pupil; 3A and 3B of two courses of
// study.
TEST(GestionRessourcesDEleve, LeLivretScolaireSuitLaClasseDeLAnnee) {
  const struct {
    const char* Cas;
    TAppel Appel;
    bool Garde;
  } KCas[] = {
      {"retiré en mars : la classe de l'année reste", {nullptr, K1erMars, K1erMars + 30}, true},
      {"retiré de toute l'année", {nullptr, KPremier, KDernier}, false},
      {"en 3B, d'une autre filière, pour l'année", {&TAnneeEssai::C3B, KPremier, KFin}, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    // Gives 3A and 3B different courses of study. The last case depends on it, as it expects the
    // report book to go when the new class is in another one.
    for (const auto& [k, LNom] :
         {std::pair{A.C3A, u"Générale"}, std::pair{A.C3B, u"Technologique"}}) {
      TypeFiliere f;
      A.B->XiFiliere()->ValeursParDefaut(f);
      f.LibelleCourt = f.LibelleLong = LNom;
      TypeClasse x = A.B->XiClasse()->Article(k);
      x.NumeroFiliere = A.E.Refs.Creer(A.B->XiFiliere(), f);
      A.B->XiClasse()->Modifier(k, x);
    }
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    TypeService v;
    A.B->XiService()->ValeursParDefaut(v);
    // The service belongs to 3A, so the correspondence below links the pupil to the class that he
    // may leave.
    v.NumeroClasse = A.C3A;
    TypeCorrespondanceLivretScolaire r;
    A.B->XiCorrespondanceLivretScolaire()->ValeursParDefaut(r);
    r.NumeroService = A.E.Refs.Creer(A.B->XiService(), v);
    r.NumeroEleve = e;
    A.E.Refs.Creer(A.B->XiCorrespondanceLivretScolaire(), r);
    TypeEvaluationLivretScolaire x;
    A.B->XiEvaluationLivretScolaire()->ValeursParDefaut(x);
    x.NumeroEleve = e;
    A.E.Refs.Creer(A.B->XiEvaluationLivretScolaire(), x);
    Affecter(A, e, c.Appel);
    // Both kinds of rows are checked for the same answer: the correspondence reaches the class
    // through its service, while the evaluation has just the pupil set.
    EXPECT_EQ(A.B->XiCorrespondanceLivretScolaire()->ListerCorrespondancesDeLEleve(e).size(),
              c.Garde ? 1u : 0u);
    EXPECT_EQ(A.B->XiEvaluationLivretScolaire()->ListerEvaluationsDeLEleve(e).size(),
              c.Garde ? 1u : 0u);
  }
}

TEST(GestionRessourcesDEleve, UnChangementParSemaineDuDomaine) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  TypeDomaine d;
  for (int w : {1, 2, 40}) d.AjouterSemaine(w);
  A.Service()->AffecterLEleveALaClasseSurLeDomaine(e, A.C4A, d, false, false, false);
  // One mark per week, even though the first two weeks end up in one row: the domain is applied as
  // three separate changes.
  EXPECT_EQ(A.Etat.Marques, 3);
  // Weeks 1 and 2 touch and join: two rows.
  EXPECT_EQ(A.Lignes(e).size(), 2u);
  EXPECT_EQ(A.Etat.Profondeur, 0);
  // Week 44 holds the year's last day: week 50, past the year, is never
  // tried (it would refuse and undo the others).
  const uint32_t f = A.Eleve();
  TypeDomaine LFin;
  for (int w : {1, 44, 50}) LFin.AjouterSemaine(w);
  // The counter still holds the 3 of the first pupil; without this reset the check would read 5,
  // not 2.
  A.Etat.Marques = 0;
  A.Service()->AffecterLEleveALaClasseSurLeDomaine(f, A.C4A, LFin, false, false, false);
  EXPECT_EQ(A.Etat.Marques, 2);
  // Stops the test if there are fewer rows, since the next check reads the second one.
  ASSERT_EQ(A.Lignes(f).size(), 2u);
  // Week 44 reaches the last day of the year, so its row is stored with the open end and not with
  // that day.
  EXPECT_EQ(std::get<2>(A.Lignes(f)[1]), KFin);
}

TEST(GestionRessourcesDEleve, TableauDElevesElementParElement) {
  TAnneeEssai A;
  const uint32_t e1 = A.Eleve(), e2 = A.Eleve(0, 46000);  // the second left before March
  for (uint32_t e : {e1, e2}) A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  const std::vector<uint32_t> LEleves{e1, e2};
  // With this option the call goes on after a failure and does not throw. The caller learns which
  // pupils failed by reading their numbers out of the result.
  IPtr<IResultat> r = A.Service()->AffecterTableauDElevesALaClasseEntreLesDates(
      LEleves, A.C3B, K1erMars, KFin, false, false, false, OOT_ContinuerSiErreurRetourSucces);
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(r, LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{e2});
  EXPECT_EQ(A.Lignes(e1), (std::vector<TLigne>{{A.C3A, 0, K28Fevrier}, {A.C3B, K1erMars, KFin}}));
  // The pupil who failed keeps his whole row in 3A, although the call as a whole went through for
  // the other.
  EXPECT_EQ(A.Lignes(e2), (std::vector<TLigne>{{A.C3A, 0, KFin}}));
  // Cancelled at the first failure: the first pupil's move undone too.
  TAnneeEssai B;
  const uint32_t f1 = B.Eleve(), f2 = B.Eleve(0, 46000);
  for (uint32_t e : {f1, f2}) B.Ligne(e, GR::Classe, B.C3A, 0, KFin);
  // The order matters: f1 can be moved and comes first, so there is a finished change to undo when
  // f2, gone before March, fails.
  EXPECT_ANY_THROW(B.Service()->AffecterTableauDElevesALaClasseEntreLesDates(
      std::vector<uint32_t>{f1, f2}, B.C3B, K1erMars, KFin, false, false, false,
      OOT_AnnulerSiErreur));
  EXPECT_EQ(B.Lignes(f1), (std::vector<TLigne>{{B.C3A, 0, KFin}}));
  EXPECT_EQ(B.Etat.Profondeur, 0);
}

TEST(GestionRessourcesDEleve, ArticlesInexistants) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  std::vector<TypeIntervalDateTime> r;
  // A pupil number of 0 is an error, whereas a class number of 0 is a valid request for removal.
  // The next call therefore uses 9999, which no class here has.
  EXPECT_THROW(A.Service()->AffecterLEleveALaClasseEntreLesDates(0, A.C3A, KPremier, KFin, false,
                                                                 false, false, r),
               EExceptionArticleInexistant);
  EXPECT_THROW(A.Service()->AffecterLEleveALaClasseEntreLesDates(e, 9999, KPremier, KFin, false,
                                                                 false, false, r),
               EExceptionArticleInexistant);
  EXPECT_TRUE(A.Lignes(e).empty());
}

TEST(EleveDansClasse, CreationsDansUneClasse) {
  TAnneeEssai A;
  // Stands for the caller's way of creating a pupil. It makes just the pupil's row; the row in the
  // class must come from the function under test.
  auto LCreer = [&](const UString& ANom, const UString&, TDateTime) {
    TypeEleve x;
    A.B->XiEleve()->ValeursParDefaut(x);
    x.Nom = ANom;
    return A.E.Refs.Creer(A.B->XiEleve(), x);
  };
  // The date given is 0 and the row runs from 0 to KFin, without start or end.
  const uint32_t e = CreerEleveDansClasse(A.B, u"Un", u"", 0, A.C3A, LCreer);
  EXPECT_EQ(A.Lignes(e), (std::vector<TLigne>{{A.C3A, 0, KFin}}));
  EXPECT_FALSE(A.B->XiEleve()->EstDelegue(e));
  // A plain pupil may be created without a class: he exists and has no membership row.
  const uint32_t s = CreerEleveDansClasse(A.B, u"Deux", u"", 0, 0, LCreer);
  EXPECT_TRUE(A.Lignes(s).empty());
  const int LAvant = A.B->XiEleve()->NbArticles();
  // A delegate needs a class, so 0 is refused here. The count shows that no pupil is left behind
  // by the failed creation.
  EXPECT_THROW(CreerEleveDelegue(A.B, u"Trois", u"", 0, 0, LCreer), EExceptionArticleInexistant);
  EXPECT_EQ(A.B->XiEleve()->NbArticles(), LAvant);
  const uint32_t d = CreerEleveDelegue(A.B, u"Quatre", u"", 0, A.C3B, LCreer);
  EXPECT_TRUE(A.B->XiEleve()->EstDelegue(d));
  EXPECT_EQ(A.Lignes(d), (std::vector<TLigne>{{A.C3B, 0, KFin}}));
}

// The invariants of every pupil's rows.
void ControlerInvariants(TAnneeEssai& A, const std::vector<uint32_t>& AEleves, GR AGenreJoint,
                         uint32_t AJointe, uint32_t AEleveJoint) {
  // Every pupil is checked, not just the one who was changed, so a change that reaches another
  // pupil's rows is seen too.
  for (uint32_t e : AEleves) {
    for (GR g : {GR::Classe, GR::PartieDivision}) {
      std::map<uint32_t, std::vector<TLigne>> LParRessource;
      // Grouped by class or part, because overlap is checked between rows of the same one; a pupil
      // may be in several parts at once.
      for (const TLigne& l : A.Lignes(e, g)) LParRessource[std::get<0>(l)].push_back(l);
      for (const auto& [k, v] : LParRessource)
        for (size_t i = 1; i < v.size(); ++i) {
          // Strictly less, as both ends belong to the row: one ending on day 10 and the next
          // starting on day 10 would share that day.
          ASSERT_LT(std::get<2>(v[i - 1]), std::get<1>(v[i])) << "chevauchement, élève " << e;
          if (g == AGenreJoint && k == AJointe && e == AEleveJoint) {
            // The resource just assigned must have no touching rows: an end at 10 and a start at
            // 11 give 11 < 11 and fail, while a start at 12 passes. Other rows are let through,
            // since a partial change can leave two neighbours unjoined.
            ASSERT_LT(std::get<2>(v[i - 1]) + 1, std::get<1>(v[i])) << "lignes jointives";
          }
        }
    }
    // Each part row within the pupil's rows of the part's class.
    for (const auto& [p, d, f] : A.Lignes(e, GR::PartieDivision)) {
      // The part row names just the part, so its class is looked up to know which class rows must
      // cover it.
      const uint32_t k = A.B->XiPartieDeClasse()->GetNumeroClasse(p);
      std::vector<TLigne> LClasse;
      for (const TLigne& l : A.Lignes(e))
        if (std::get<0>(l) == k) LClasse.push_back(l);
      // The class rows in date order cover the part row's days (no sum on
      // the open end, which a real cannot pass).
      double t = d;
      bool LCouverte = false;
      for (const auto& [_, a, b] : LClasse) {
        // The next row starts after the first uncovered day, so there is a gap. With the second
        // row above starting at 12, t is 11 and the part is not covered.
        if (a > t) break;
        if (b >= f) {
          LCouverte = true;
          break;
        }
        if (b >= t) t = b + 1;
      }
      ASSERT_TRUE(LCouverte) << "partie hors de la classe, élève " << e;
    }
  }
  ASSERT_EQ(A.Etat.Profondeur, 0);
}

TEST(GestionRessourcesDEleve, ChangementsAleatoiresGardentLesInvariants) {
  TAnneeEssai A;
  std::vector<uint32_t> LEleves;
  for (int i = 0; i < 6; ++i) {
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
    LEleves.push_back(e);
  }
  // A fixed seed, and a generator whose sequence the standard defines, give the same draws on each
  // run, so a failing step can be replayed. Adding or moving a draw changes all the steps after
  // it.
  std::mt19937 LHasard(290);
  // The 0 is one of the four choices, so removals from the class are drawn along with the moves.
  const uint32_t LClasses[] = {0, A.C3A, A.C3B, A.C4A};
  const uint32_t LParties[] = {A.Latin, A.Grec, A.Espagnol, A.Allemand, A.Chant3B};
  // Groups through a part; joining them may make their part in another class.
  const uint32_t LGroupes[] = {A.GroupeDe(u"Latinistes", GR::PartieDivision, A.Latin),
                               A.GroupeDe(u"Theatre", GR::PartieDivision, A.Chant3B)};
  IPtr<IServiceGestionRessourcesDeleve> s = A.Service();
  int LFaits[6] = {};  // by kind: so that the run changes rows, not only refuses
  for (int i = 0; i < 2000; ++i) {
    const uint32_t e = LEleves[LHasard() % LEleves.size()];
    const uint32_t k = LClasses[LHasard() % 4];
    const uint32_t p = LParties[LHasard() % 5];
    // From 5 days before the year to 314 days after its first day, so that the cutting at the
    // start of the year is exercised too. The end is 0 to 59 days later, and so may be the same
    // day.
    double d1 = KPremier - 5 + double(LHasard() % 320);
    double d2 = d1 + double(LHasard() % 60);
    // About one change in five runs to the open end, the value on which adding a day has no
    // effect.
    if (LHasard() % 5 == 0) d2 = KFin;
    const bool LPartiel = LHasard() % 2;
    std::vector<TypeIntervalDateTime> r;
    // Twelve lists, two for each of the six pupils, taken before the call and compared after a
    // refusal.
    std::vector<std::vector<TLigne>> LAvant;
    for (uint32_t x : LEleves)
      for (GR LG : {GR::Classe, GR::PartieDivision}) LAvant.push_back(A.Lignes(x, LG));
    // Stays 0 for the removals and the group changes, and no row has resource 0, so the check for
    // touching rows is then left out.
    uint32_t LJointe = 0;
    GR LGenreJoint = GR::Classe;
    try {
      // Kinds 0 and 1 are the same class change, which therefore comes up twice as often as each
      // of the others.
      const unsigned LGenre = LHasard() % 6;
      const uint32_t g = LGroupes[LHasard() % 2];
      switch (LGenre) {
        case 0:
        case 1:
          LJointe = k;
          s->AffecterLEleveALaClasseEntreLesDates(e, k, d1, d2, LPartiel, true, false, r);
          break;
        case 2:
          LGenreJoint = GR::PartieDivision;
          LJointe = p;
          // The part's turn to be checked for joining. One draw decides an option here, after
          // those that chose the pupil, the part and the dates.
          s->AffecterLEleveALaPartieEntreLesDates(e, p, d1, d2, LPartiel, LHasard() % 2, false,
                                                  false, false);
          break;
        case 3:
          s->EnleverLEleveDeLaPartieEntreLesDates(e, p, d1, d2, LPartiel, false);
          break;
        case 4:
          s->AffecterLEleveAuGroupeEntreLesDates(e, g, d1, d2, LPartiel, LHasard() % 2, false,
                                                 false);
          break;
        default:
          s->EnleverLEleveDuGroupeEntreLesDates(e, g, d1, d2, LPartiel, false);
      }
      // Reached when the call did not throw, so refused steps are not counted.
      ++LFaits[LGenre];
    } catch (const Exception&) {
      // Refusals (partial change, dates, class, parts, a generated part of a
      // group that its service keeps) leave the rows as they were.
      std::vector<std::vector<TLigne>> LApres;
      for (uint32_t x : LEleves)
        for (GR LG : {GR::Classe, GR::PartieDivision}) LApres.push_back(A.Lignes(x, LG));
      // A refusal must restore the rows of all the pupils, in classes and parts alike, as one
      // change may have gone through several tables before it failed.
      ASSERT_EQ(LApres, LAvant) << "refus au pas " << i;
    }
    SCOPED_TRACE(i);
    ControlerInvariants(A, LEleves, LGenreJoint, LJointe, e);
    // A fatal assertion leaves just the function it stands in, so the loop has to ask for it;
    // otherwise the remaining steps would run on rows already known to be broken.
    if (HasFatalFailure()) return;
  }
  // Each kind is drawn about 333 times in 2000 steps, and more than 50 must succeed. Without this,
  // a service that refused everything would pass the whole run.
  for (int n : LFaits) EXPECT_GT(n, 50);
}

}  // namespace
}  // namespace tessaron
