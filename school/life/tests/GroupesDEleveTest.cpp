// The group operations of the pupil-membership service over the test year:
// a group reached through a part of the pupil's class, the part made when
// allowed, the simulation that leaves everything as it was, the removal.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/NetResultat.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/life/AppartenancesGroupes.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {
namespace {

using namespace essai_ressources_eleve;
using GR = TypeGenreRessource;

// Gives each test a fresh test year held in A, with three groups that reach their pupils in
// different ways: Latinistes through the part A.Latin, Theatre through the part A.Chant3B, Chorale
// through the whole class A.C4A. A test makes a pupil with EleveDe, calls the membership service,
// then reads the pupil's rows back with A.Lignes. Tests that loop over cases share one base for
// the whole loop, so they make a new pupil in each pass and take their counts inside it.
class GroupesDEleve : public ::testing::Test {
 public:
  GroupesDEleve() {
    Latinistes = Groupe(u"Latinistes");
    Composante(Latinistes, GR::PartieDivision, A.Latin);
    Theatre = Groupe(u"Theatre");
    Composante(Theatre, GR::PartieDivision, A.Chant3B);
    Chorale = Groupe(u"Chorale");
    Composante(Chorale, GR::Classe, A.C4A);
  }
  // Creates the group from the table's default values and returns its number. Both name fields
  // receive the same text, so a test need not care which of them the service reads.
  uint32_t Groupe(const UString& ANom) {
    TypeGroupe g;
    A.B->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    return A.E.Refs.Creer(A.B->XiGroupe(), g);
  }
  // Goes through the group management service rather than writing the relation row directly. The
  // helper takes the kind before the component, while the service call below takes the component
  // first; swapping the two there would link the wrong resource.
  void Composante(uint32_t AGroupe, GR AGenre, uint32_t AComposante) {
    TGestionGroupeEssai(A.B, &A.E.Refs)
        .AjouterUneComposanteAuGroupe({}, {}, AGroupe, AComposante, AGenre, false, false);
  }
  // A pupil in the class from 0 to the open end.
  uint32_t EleveDe(uint32_t AClasse) {
    // The pupil is created without a class; the row added next places it there. A.Lignes(e)
    // without a kind reads these class rows back.
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, AClasse, 0, KFin);
    return e;
  }

  TAnneeEssai A;
  uint32_t Latinistes = 0, Theatre = 0, Chorale = 0;
};

// The group has a part in 3A already, so joining the group means one row on that part. Neither a
// part nor a row on the group itself is needed.
TEST_F(GroupesDEleve, ParLaPartieDeSaClasse) {
  const uint32_t e = EleveDe(A.C3A);
  const int LParties = A.B->XiPartieDeClasse()->NbArticles();
  // The first two switches, partial presence and creation of a part, are both off, so the call can
  // succeed only through the existing part.
  A.Service()->AffecterLEleveAuGroupeEntreLesDates(e, Latinistes, K1erMars, KFin, false, false,
                                                   false, false);
  EXPECT_EQ(A.Lignes(e, GR::PartieDivision), (std::vector<TLigne>{{A.Latin, K1erMars, KFin}}));
  EXPECT_EQ(A.B->XiPartieDeClasse()->NbArticles(), LParties);
  // The end of a removal is inclusive: taking K1erMars to K10Mars out of a row that starts on
  // K1erMars leaves one starting on K10Mars + 1.
  A.Service()->EnleverLEleveDuGroupeEntreLesDates(e, Latinistes, K1erMars, K10Mars, false, false);
  EXPECT_EQ(A.Lignes(e, GR::PartieDivision), (std::vector<TLigne>{{A.Latin, K10Mars + 1, KFin}}));
  // The depth counter is back at zero, so whatever levels the two calls opened were closed again.
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

// 3A has no part in the group here, which leaves three outcomes: the part is made, the call
// throws, or the call returns having done nothing. Both the exception and the state of the base
// are checked, since the last two leave the same data behind.
TEST_F(GroupesDEleve, LaPartieManquanteFaiteOuRefusee) {
  const struct {
    const char* Cas;
    bool Creation, Partiel;
    bool Refus;  // "Modification impossible"
    bool Cree;
  } KCas[] = {
      {"création permise : partition et partie faites", true, false, false, true},
      {"création refusée", false, false, true, false},
      {"création refusée, présence partielle acceptée : rien n'est fait, sans erreur", false, true,
       false, false},
  };
  // Numbers the groups Theatre1, Theatre2 and Theatre3. The first case gives its group a part in
  // 3A, so a shared group would let the later cases succeed through that part.
  int LRang = 0;
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // A group of its own, with a part in 3B only.
    const UString LNom = u"Theatre" + U(std::to_string(++LRang));
    const uint32_t LTheatre = Groupe(LNom);
    Composante(LTheatre, GR::PartieDivision, A.Chant3B);
    const uint32_t e = EleveDe(A.C3A);
    // Counted again in each pass, because the partition made by the first case stays in the base
    // for the next ones.
    const int LPartitions = A.B->XiPartition()->NbArticles();
    try {
      // The call takes partial presence before creation, the reverse of the order in the table of
      // cases.
      A.Service()->AffecterLEleveAuGroupeEntreLesDates(e, LTheatre, K1erMars, KFin, c.Partiel,
                                                       c.Creation, false, false);
      // Reached only when the call returned. With the check in the handler, a case fails both when
      // an expected refusal does not come and when an unexpected one does.
      EXPECT_FALSE(c.Refus);
    } catch (const EResultat& x) {
      EXPECT_TRUE(c.Refus);
      EXPECT_EQ(x.Message(), u"Modification impossible");
    }
    const std::vector<uint32_t> LParties =
        A.B->XiRelationGroupeComposante()->ListerPartiesDuGroupeDansClasse(LTheatre, A.C3A);
    // Stops the test on a wrong size, because LParties[0] is read below when a part is expected.
    ASSERT_EQ(LParties.size(), c.Cree ? 1u : 0u);
    EXPECT_EQ(A.B->XiPartition()->NbArticles(), LPartitions + (c.Cree ? 1 : 0));
    if (c.Cree) {
      const TypePartieDeClasse& p = A.B->XiPartieDeClasse()->Article(LParties[0]);
      // The generated part takes the group's name, while its partition has the fixed name checked
      // below. The generation mark is what tells such a part from one made with GAPAucun.
      EXPECT_EQ(p.Nom, LNom);
      EXPECT_EQ(p.GenerationAutomatique, GAPMalveroNonGAEV);
      EXPECT_EQ(A.B->XiPartition()->Article(p.NumeroPartition).Nom, u"Malvero");
      EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
                (std::vector<TLigne>{{LParties[0], K1erMars, KFin}}));
    } else {
      // A refusal and a silent pass must both leave the pupil without any part row.
      EXPECT_TRUE(A.Lignes(e, GR::PartieDivision).empty());
    }
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

// The course service's violation switch: each action noted and written to
// the base's parameters, as the placement service does.
class TViolationsEssai : public TObjetInterfacable, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TViolationsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCours)
  TViolationsEssai(TBaseXiSco* ABase, std::vector<TypeOptionViolation>* AActions)
      : TObjetInterfacable(true), B(ABase), FActions(AActions) {}
  // Every action other than cDesactiverViolations turns the parameter on. The parameter has to
  // change for real, since the test reads it back after the simulation.
  void ActiverViolations(const TypeOptionViolation& AAction) override {
    FActions->push_back(AAction);
    B->ParametresCalculateur()->SetViolationsActives(AAction != cDesactiverViolations);
  }

 private:
  // Neither the base nor the vector is owned; both belong to the test that builds the double.
  TBaseXiSco* B;
  std::vector<TypeOptionViolation>* FActions;
};

// A simulation switches the violations' upkeep off for its time and leaves
// it on afterwards; with the upkeep off it asks nothing.
TEST_F(GroupesDEleve, LaSimulationSuspendLesViolations) {
  // Both starting states are needed: a simulation that simply switched the upkeep on at its end
  // would pass the first and fail the second.
  for (const bool LActives : {true, false}) {
    SCOPED_TRACE(LActives ? "violations tenues" : "violations non tenues");
    std::vector<TypeOptionViolation> LActions;
    IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(IServiceCours::IID);
    p->SetService(IPtr<IInterface>(Nouveau<TViolationsEssai>(A.B, &LActions)));
    // Installed before the service runs, so that its requests reach the double and are noted in
    // this pass's vector.
    A.E.Proxies.SetProxy(IServiceCours::IID, p);
    A.B->ParametresCalculateur()->SetViolationsActives(LActives);
    const uint32_t e = EleveDe(A.C3A);
    bool LCreee = false;
    TypeCausesRefusAjoutEleveGroupe LCauses;
    std::vector<uint32_t> LBloquantes, LSubstituts;
    std::vector<TypeIntervalDateTime> LDates;
    const TypeIntervalDateTime LPeriode[] = {{K1erMars, KFin}};
    A.E.Service<IServiceIntegriteRessourcesDEleve>()->SimulerAjoutEleveAuGroupe(
        e, Theatre, LPeriode, true, false, false, LCreee, LCauses, LBloquantes, LSubstituts,
        LDates);
    // The state found must be the state left. In the first pass that takes two steps, off and then
    // on again; in the second it takes none.
    EXPECT_EQ(A.B->ParametresCalculateur()->GetViolationsActives(), LActives);
    if (LActives) {
      // Stops here on an empty list, since front() needs at least one element.
      ASSERT_FALSE(LActions.empty());
      // The first request must be the one that switches off; coming later, part of the simulated
      // work would already have been done with the upkeep running.
      EXPECT_EQ(LActions.front(), cDesactiverViolations);
    } else {
      EXPECT_TRUE(LActions.empty());
    }
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

// The simulation reports its result through the output arguments alone, so the test compares the
// row counts of three tables before and after. The second half reuses the same output variables
// for a pupil whose whole class is in the group.
TEST_F(GroupesDEleve, LaSimulationLaisseToutCommeAvant) {
  const uint32_t e = EleveDe(A.C3A);
  const int LLignes = A.B->XiRelationRessourceEleve()->NbArticles();
  const int LParties = A.B->XiPartieDeClasse()->NbArticles();
  const int LComposantes = A.B->XiRelationGroupeComposante()->NbArticles();
  IPtr<IServiceIntegriteRessourcesDEleve> s = A.E.Service<IServiceIntegriteRessourcesDEleve>();
  bool LCreee = false;
  TypeCausesRefusAjoutEleveGroupe LCauses;
  std::vector<uint32_t> LBloquantes, LSubstituts;
  std::vector<TypeIntervalDateTime> LDates;
  const TypeIntervalDateTime LPeriode[] = {{K1erMars, KFin}};
  s->SimulerAjoutEleveAuGroupe(e, Theatre, LPeriode, true, false, false, LCreee, LCauses,
                               LBloquantes, LSubstituts, LDates);
  // Theatre has no part in 3A, so the simulation reports one as created, although the count of
  // parts below stays the same.
  EXPECT_TRUE(LCreee);
  // The request runs to KFin but the dates handed back stop at KDernier. Stored rows do keep KFin
  // as their end, so the two must not be compared with each other.
  EXPECT_EQ(LDates, (std::vector<TypeIntervalDateTime>{{K1erMars, KDernier}}));
  EXPECT_EQ(A.B->XiRelationRessourceEleve()->NbArticles(), LLignes);
  EXPECT_EQ(A.B->XiPartieDeClasse()->NbArticles(), LParties);
  EXPECT_EQ(A.B->XiRelationGroupeComposante()->NbArticles(), LComposantes);
  EXPECT_EQ(A.Etat.Profondeur, 0);
  // Levels were opened during this test, so the zero above comes from closing them and not from
  // never having opened one.
  EXPECT_GT(A.Etat.ProfondeurMax, 0);
  // The whole class a component: its cause, nothing would be added.
  const uint32_t f = EleveDe(A.C4A);
  s->SimulerAjoutEleveAuGroupe(f, Chorale, LPeriode, true, false, false, LCreee, LCauses,
                               LBloquantes, LSubstituts, LDates);
  EXPECT_TRUE(LCauses.Contient(craeg_ClasseEntiereEleveDansGroupe));
  // LDates still held the interval of the first call, so an empty vector also shows that the
  // service clears it.
  EXPECT_TRUE(LDates.empty());
}

// Chorale holds 4A itself and no part of it. The pupil belongs to the group through the class row,
// and leaving the group would mean leaving the class, so the service throws and the class row
// stays whole.
TEST_F(GroupesDEleve, RefusQuandLaClasseEntiereEstComposante) {
  const uint32_t e = EleveDe(A.C4A);
  EXPECT_THROW(
      A.Service()->EnleverLEleveDuGroupeEntreLesDates(e, Chorale, K1erMars, KFin, false, false),
      EResultat);
  EXPECT_EQ(A.Lignes(e), (std::vector<TLigne>{{A.C4A, 0, KFin}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

// A change of group is a departure and an arrival over the same dates. Both groups have a part in
// 3A, so the pupil's class does not change, and the old part row must end on the day before the
// new one starts.
TEST_F(GroupesDEleve, ChangementDeGroupe) {
  const uint32_t Grecs = Groupe(u"Grecs");
  Composante(Grecs, GR::PartieDivision, A.Grec);
  const uint32_t e = EleveDe(A.C3A);
  A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
  // The internship of the Latinists' session in March follows to the Greeks.
  const TStagesEssai LStages(A, e, GR::Groupe, Latinistes);
  A.Service()->ChangerLEleveDeGroupeEntreLesDates(e, Latinistes, Grecs, K1erMars, KFin, false,
                                                  false, false, false, false);
  // The row 0 to KFin on Latin is cut at K28Fevrier, and a row on Grec covers K1erMars to KFin,
  // with no gap or overlap.
  EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
            (std::vector<TLigne>{{A.Latin, 0, K28Fevrier}, {A.Grec, K1erMars, KFin}}));
  // Sorted so that the comparison does not depend on the order in which the two groups were
  // created.
  std::vector<uint32_t> LGroupes{Latinistes, Grecs};
  std::sort(LGroupes.begin(), LGroupes.end());
  // The new group is added and the old one stays, since the pupil was still a Latinist before
  // March.
  EXPECT_EQ(LStages.Ressources(GR::Groupe), LGroupes);
  EXPECT_TRUE(A.B->XiStage()->ArticleExiste(LStages.Stage));
  // Out of a group that holds the whole class: refused, nothing changed.
  const uint32_t f = EleveDe(A.C4A);
  // The arrival in Latinistes would fail too, as that group has no part in 4A; what counts is that
  // no half of the change remains.
  EXPECT_THROW(A.Service()->ChangerLEleveDeGroupeEntreLesDates(
                   f, Chorale, Latinistes, K1erMars, KFin, false, false, false, false, false),
               EResultat);
  EXPECT_EQ(A.Lignes(f), (std::vector<TLigne>{{A.C4A, 0, KFin}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

// Each case moves a pupil from 3A to 3B on K1erMars and asks for groups in the same call. The
// class change must cut the rows on the 3A parts even where no group can be joined, so each case
// lists the part rows expected over the whole year.
TEST_F(GroupesDEleve, AffectationCombinee) {
  const struct {
    const char* Cas;
    bool Possibles;  // AAjoutGroupesPossibles
    // Pointers to members let the table name the groups; the numbers are read from the fixture
    // with this->*g in the loop.
    std::vector<uint32_t GroupesDEleve::*> Groupes;
    bool Refus;  // a mark in 3A on 10 March stands in the way
    // Each expected row is a part, its first day and its last day. The part is again a pointer to
    // a member, here of the test year.
    std::vector<std::tuple<uint32_t TAnneeEssai::*, double, double>> Parties;
  } KCas[] = {
      {"3A à 3B le 1er mars avec le théâtre",
       false,
       {&GroupesDEleve::Theatre},
       false,
       {{&TAnneeEssai::Latin, 0, K28Fevrier},
        {&TAnneeEssai::Espagnol, 0, K28Fevrier},
        {&TAnneeEssai::Chant3B, K1erMars, KFin}}},
      // Latinistes has no part in 3B and none may be made: with a partial
      // presence accepted, as the combined assignment asks, nothing is added.
      {"un groupe sans partie dans la classe est passé",
       false,
       {&GroupesDEleve::Latinistes},
       false,
       {{&TAnneeEssai::Latin, 0, K28Fevrier}, {&TAnneeEssai::Espagnol, 0, K28Fevrier}}},
      {"ou est passé",
       true,
       {&GroupesDEleve::Latinistes, &GroupesDEleve::Theatre},
       false,
       {{&TAnneeEssai::Latin, 0, K28Fevrier},
        {&TAnneeEssai::Espagnol, 0, K28Fevrier},
        {&TAnneeEssai::Chant3B, K1erMars, KFin}}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t e = EleveDe(A.C3A);
    // Two part rows in 3A, to show that the move ends all the pupil's parts of the old class and
    // not just one.
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
    A.Ligne(e, GR::PartieDivision, A.Espagnol, 0, KFin);
    if (c.Refus) A.Note(e, A.C3A, K10Mars);
    std::vector<uint32_t> LGroupes;
    for (auto g : c.Groupes) LGroupes.push_back(this->*g);
    std::vector<TypeIntervalDateTime> LDates;
    try {
      A.Service()->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
          e, A.C3B, GR::Groupe, LGroupes, K1erMars, KFin, false, false, c.Possibles, false, false,
          false, false, {}, LDates);
      EXPECT_FALSE(c.Refus);
      // The dates are those of the class move, so they are the same in the case where no group row
      // is added.
      EXPECT_EQ(LDates, (std::vector<TypeIntervalDateTime>{{K1erMars, KDernier}}));
      // The class row is split like the part rows: 3A keeps 0 to K28Fevrier and 3B takes K1erMars
      // to KFin.
      EXPECT_EQ(A.Lignes(e),
                (std::vector<TLigne>{{A.C3A, 0, K28Fevrier}, {A.C3B, K1erMars, KFin}}));
    } catch (const EExceptionSerialisable&) {
      EXPECT_TRUE(c.Refus);
      EXPECT_EQ(A.Lignes(e), (std::vector<TLigne>{{A.C3A, 0, KFin}}));
    }
    std::vector<TLigne> LAttendu;
    for (const auto& [p, d, f] : c.Parties) LAttendu.emplace_back(A.*p, d, f);
    // Orders the expected rows by first day, then by part number, to match the list they are
    // compared with. Latin and Espagnol both start at 0, so their numbers decide, and Chant3B,
    // starting on K1erMars, comes last.
    std::sort(LAttendu.begin(), LAttendu.end(), [](const TLigne& a, const TLigne& b) {
      return std::tie(std::get<1>(a), std::get<0>(a)) < std::tie(std::get<1>(b), std::get<0>(b));
    });
    EXPECT_EQ(A.Lignes(e, GR::PartieDivision), LAttendu);
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

// The combined assignment buffers the timetable marks of all its steps and
// gives the buffer back, also when it fails.
TEST_F(GroupesDEleve, LAffectationCombineeTamponneLesMarques) {
  for (const bool LRefus : {false, true}) {
    SCOPED_TRACE(LRefus ? "refusée par une note" : "faite");
    const uint32_t e = EleveDe(A.C3A);
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
    // The mark dates from after the move and belongs to 3A, so it blocks the departure from that
    // class on K1erMars.
    if (LRefus) A.Note(e, A.C3A, K10Mars);
    // Taken after the pupil's rows are written, so that marks made while preparing the data are
    // not counted.
    const int LMarques = A.Etat.Marques, LDirectes = A.Etat.MarquesDirectes;
    std::vector<TypeIntervalDateTime> LDates;
    const std::vector<uint32_t> LGroupes{Theatre};
    const TypeIntervalDateTime LIntervalles[] = {{K1erMars, KFin}};
    // One lambda for the two entry points, one taking two dates and the other a list of intervals.
    // The same period goes to both, so the same outcome is expected.
    const auto Affecter = [&](bool AParIntervalles) {
      if (AParIntervalles)
        A.Service()->AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
            e, A.C3B, GR::Groupe, LGroupes,
            std::vector<TypeIntervalDateTime>(std::begin(LIntervalles), std::end(LIntervalles)),
            false, false, false, false, false, false, false, {}, LDates);
      else
        A.Service()->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
            e, A.C3B, GR::Groupe, LGroupes, K1erMars, KFin, false, false, false, false, false,
            false, false, {}, LDates);
    };
    // Both forms run on the same pupil. When nothing blocks it, the second call asks for a move
    // already made and must still succeed; when the mark stands, each call must be refused in its
    // turn.
    for (const bool LParIntervalles : {false, true}) {
      SCOPED_TRACE(LParIntervalles ? "pour les dates" : "entre les dates");
      if (LRefus)
        EXPECT_THROW(Affecter(LParIntervalles), EExceptionSerialisable);
      else
        Affecter(LParIntervalles);
      // No buffer stays open, after a success or after an exception; one left open would hold back
      // the marks of later operations.
      EXPECT_EQ(A.Etat.Tampons, 0);
      // No mark went past the buffer. This holds for the refused call too, whose steps may have
      // started before the refusal.
      EXPECT_EQ(A.Etat.MarquesDirectes, LDirectes);
      EXPECT_EQ(A.Etat.Profondeur, 0);
    }
    if (!LRefus) {
      // Without this check the two counters above would also be right if the move made no marks at
      // all.
      EXPECT_GT(A.Etat.Marques, LMarques);
    }
  }
}

// The notation periods asked for, as (attachment, period, main).
using TPeriodeDemandee = std::tuple<uint32_t, uint32_t, bool>;

// Notes the period changes asked of the service without applying them, so the test can check the
// attachment, the period and the order of the calls. The stored attachments therefore keep their
// first periods.
class TDevoirsServicesEssai : public TObjetInterfacable,
                              public TNonApplicable_IServiceRelationDevoirService {
 public:
  TS_CLASSE(TDevoirsServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationDevoirService)
  explicit TDevoirsServicesEssai(std::vector<TPeriodeDemandee>* AAppels)
      : TObjetInterfacable(true), FAppels(AAppels) {}
  void ModifierPeriodePrincipale(uint32_t ARelation, uint32_t APeriode) override {
    FAppels->emplace_back(ARelation, APeriode, true);
  }
  void ModifierPeriodeSecondaire(uint32_t ARelation, uint32_t APeriode) override {
    FAppels->emplace_back(ARelation, APeriode, false);
  }

 private:
  std::vector<TPeriodeDemandee>* FAppels;
};

// A pupil moved from 3A to 3B with a group of both classes: an assessment
// of the group keeps, in his new class, the notation periods it had in the
// old one, once he is the only pupil of 3B in the group.
TEST_F(GroupesDEleve, LAffectationCombineeRendLesPeriodesDesDevoirs) {
  // The two passes differ by one other pupil of 3B in the group. When there is one, the periods in
  // 3B already serve somebody else and must not be touched.
  for (const bool LSeulDe3B : {true, false}) {
    SCOPED_TRACE(LSeulDe3B ? "seul élève de 3B dans le groupe" : "un autre élève de 3B y est");
    std::vector<TPeriodeDemandee> LAppels;
    IPtr<IProxyServiceInvocable> p =
        Nouveau<essai_structure::TProxyDouble>(IServiceRelationDevoirService::IID);
    p->SetService(IPtr<IInterface>(Nouveau<TDevoirsServicesEssai>(&LAppels)));
    A.E.Proxies.SetProxy(IServiceRelationDevoirService::IID, p);
    // Names differ from pass to pass because both passes write to the same base; the periods below
    // carry "a" or "b" for the same reason.
    const uint32_t LChorale = Groupe(LSeulDe3B ? u"Chorale A" : u"Chorale B");
    Composante(LChorale, GR::PartieDivision, A.Grec);
    Composante(LChorale, GR::PartieDivision, A.Chant3B);
    const auto Periode = [&](const UString& ANom) {
      TypePeriodeNotation n;
      A.B->XiPeriodeNotation()->ValeursParDefaut(n);
      n.Libelle = ANom;
      return A.E.Refs.Creer(A.B->XiPeriodeNotation(), n);
    };
    const uint32_t LTrimestre = Periode(u"Trimestre " + U(LSeulDe3B ? "a" : "b"));
    const uint32_t LSemestre = Periode(u"Semestre " + U(LSeulDe3B ? "a" : "b"));
    const uint32_t LAutre = Periode(u"Autre " + U(LSeulDe3B ? "a" : "b"));
    const auto Service = [&](uint32_t AClasse) {
      TypeService s;
      A.B->XiService()->ValeursParDefaut(s);
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = LChorale;
      return A.E.Refs.Creer(A.B->XiService(), s);
    };
    // One service for each class, both on the same group, so that a single assessment can be
    // attached to each class with periods of its own.
    const uint32_t S3A = Service(A.C3A), S3B = Service(A.C3B);
    TypeDevoir d;
    A.B->XiDevoir()->ValeursParDefaut(d);
    d.NumeroService = S3A;
    d.DateDevoir = K10Mars;
    const uint32_t LDevoir = A.E.Refs.Creer(A.B->XiDevoir(), d);
    const auto Rattacher = [&](uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) {
      TypeRelationDevoirService r;
      A.B->XiRelationDevoirService()->ValeursParDefaut(r);
      r.NumeroDevoir = LDevoir;
      r.NumeroService = AService;
      r.NumeroPeriodeNotationPrincipale = APrincipale;
      r.NumeroPeriodeNotationSecondaire = ASecondaire;
      return A.E.Refs.Creer(A.B->XiRelationDevoirService(), r);
    };
    Rattacher(S3A, LTrimestre, LSemestre);
    // The 3B attachment starts with another main period and no secondary one (0), so both must be
    // asked for if it is to match 3A.
    const uint32_t LEn3B = Rattacher(S3B, LAutre, 0);
    const uint32_t e = EleveDe(A.C3A);
    A.Ligne(e, GR::PartieDivision, A.Grec, 0, KFin);
    if (!LSeulDe3B) {
      const uint32_t f = EleveDe(A.C3B);
      A.Ligne(f, GR::PartieDivision, A.Chant3B, 0, KFin);
    }
    std::vector<TypeIntervalDateTime> LDates;
    // The move covers the whole year from KPremier, so the assessment of K10Mars falls within it.
    A.Service()->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
        e, A.C3B, GR::Groupe, std::vector<uint32_t>{LChorale}, KPremier, KFin, false, false, false,
        false, true, false, false, {}, LDates);
    // A start on KPremier is stored as 0, the open beginning. Nothing of the Grec row is left, as
    // the pupil was never in 3A once the move is made.
    EXPECT_EQ(A.Lignes(e, GR::PartieDivision), (std::vector<TLigne>{{A.Chant3B, 0, KFin}}));
    // Expected on the 3B attachment: the main period becomes LTrimestre, then the secondary
    // becomes LSemestre, in that order. With another pupil of 3B present, no call at all.
    EXPECT_EQ(LAppels, LSeulDe3B ? (std::vector<TPeriodeDemandee>{{LEn3B, LTrimestre, true},
                                                                  {LEn3B, LSemestre, false}})
                                 : std::vector<TPeriodeDemandee>{});
  }
}

TEST_F(GroupesDEleve, NomsLibresDesPartiesGenerees) {
  // Partitions of 3B: 12 characters; parts of a partition: 16; "_" and two
  // digits when the cut name is taken.
  const uint32_t LPartition = A.Partition(A.C3B, u"Mathematique");
  // This name is exactly 16 characters long and is taken within LPartition, the partition where
  // the part names are looked up.
  A.Partie(A.C3B, u"Mathematiques A1", GAPAucun, LPartition);
  // The suffix counts within the limit: "Mathematique" is shortened to 9 characters and "_01"
  // brings "Mathemati_01" back to 12. For a part, 13 characters and "_01" make 16.
  const struct {
    const char* Cas;
    bool Partie;
    UString Nom, Attendu;
  } KCas[] = {
      {"libre", false, u"Theatre", u"Theatre"},
      {"coupé à 12", false, u"Histoire des arts", u"Histoire des"},
      {"pris : suffixe", false, u"Mathematiques", u"Mathemati_01"},
      {"partie coupée à 16", true, u"Sciences physiques", u"Sciences physiqu"},
      {"partie prise : suffixe", true, u"Mathematiques A1", u"Mathematiques_01"},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Both functions only compute a name and nothing is created from it here, so a case does not
    // take a name from the next one.
    EXPECT_EQ(c.Partie ? NomLibrePartieDeClasse(A.B, LPartition, c.Nom)
                       : NomLibrePartition(A.B, A.C3B, c.Nom),
              c.Attendu);
  }
}

// The pupil's own dates, 46000 to 46100, and the dates asked, 46150 to 46200, have no day in
// common: the later start, 46150, is after the earlier end, 46100. The service must throw rather
// than return with nothing done.
TEST_F(GroupesDEleve, UnIntervalIncoherentPartout) {
  const uint32_t e = A.Eleve(46000, 46100);
  try {
    A.Service()->AffecterLEleveAuGroupeEntreLesDates(e, Latinistes, 46150, 46200, false, false,
                                                     false, false);
    // Reached only if the call returned without throwing.
    ADD_FAILURE();
  } catch (const EErreurDatesIncoherentes& x) {
    EXPECT_EQ(x.Message(), u"Ajout dans un groupe sur un interval vide");
  }
}

}  // namespace
}  // namespace tessaron
