#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "school/engine/ContraintesCumulDemiJournee.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/ServiceSco_RessourceCours_Direct.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/tests/JeuContraintesEssai.h"

namespace tessaron {
namespace contraintes_cumul_demi_journee_test {

using essai::Semaines;
using G = TypeGenreRessource;

constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;

const TypeDiagnostics KDiagnosticsQ{
    DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
    DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ};
const TypeDiagnostics KDiagnosticsAB{
    DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
    DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB};

// --- A cousin's counts.

TEST(CumulDemiJournee, ComptesDUnCousin) {
  // Morning 0..3, joker 4..5, afternoon 6..7; lunch break 4..5.
  const TypeLimitesDemiJournees trou{4, 6};
  struct Cas {
    const char* Nom;
    uint32_t T, U;
    TypeLimitesDemiJournees Limites;
    bool Matin, Soir;
    TypeCompteCousin Attendu;  // Matin, Soir, Joker, Journee, JokerMatin, JokerSoir
  };
  const Cas cas[] = {
      {"matin seul", 1, 2, trou, true, true, {2, 0, 0, 2, 0, 0}},
      {"entre fin du matin et debut du soir: joker seul",
       4,
       2,
       trou,
       true,
       true,
       {0, 0, 2, 2, 0, 0}},
      {"joker sans demi-journee active", 4, 2, trou, false, false, {0, 0, 0, 2, 0, 0}},
      {"du matin sur la pause", 3, 2, trou, true, true, {1, 0, 0, 2, 1, 0}},
      {"de la pause sur le soir", 5, 2, trou, true, true, {0, 1, 0, 2, 0, 1}},
      {"toute la journee", 0, 8, trou, true, true, {4, 2, 0, 8, 4, 6}},
      {"joker matin sans soir actif", 3, 2, trou, true, false, {1, 0, 0, 2, 0, 0}},
      // Morning and afternoon overlap (FinMatin after DebutSoir): no joker.
      {"chevauchement des demi-journees", 4, 2, {6, 4}, true, true, {2, 2, 0, 2, 0, 0}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CompterCousin(c.T, c.U, c.Limites, 4, 6, c.Matin, c.Soir), c.Attendu) << c.Nom;
}

TEST(CumulDemiJournee, CompteDuCoursLuOuCalcule) {
  essai::TJeuContraintesEssai e;
  TContexteContraintesCours& c = *e.Contexte;
  TypeInfosDemiPension dp;
  e.B()->ParametresGrille()->GetParametresDemiPension(dp);
  c.InfosDJ.SetDJAvant(0, 1, {4, 6});
  // A course over relative places 0..2 with place 1 free, at slot 1.
  TypeEnsemblePlaces occupees;
  occupees.Inclure(0);
  occupees.Inclure(2);
  TypeDJEmpietees r;
  CompteCoursALaPlace(c, dp, 0, 1, 1, 0, 2, occupees, false, r);
  EXPECT_EQ(r.NbPlacesMatin, 3u);
  EXPECT_EQ(r.NbPlacesJournee, 3u);
  // Counted in blocks (a heterogeneous father): the free place is left out.
  CompteCoursALaPlace(c, dp, 0, 1, 1, 0, 2, occupees, true, r);
  EXPECT_EQ(r.NbPlacesJournee, 2u);
  EXPECT_EQ(r.NbPlacesJourneePlusTrous, 3u);
  // The lunch constraint's counts, when the day has them, are taken as they
  // are; a slot past them is computed.
  std::span<TypeDJEmpietees> ecrites = c.InfosDJ.SetLongueurDJEmpietees(0, 1, 2);
  ecrites[1].NbPlacesMatin = 7;
  CompteCoursALaPlace(c, dp, 0, 1, 1, 0, 2, occupees, false, r);
  EXPECT_EQ(r.NbPlacesMatin, 7u);
  CompteCoursALaPlace(c, dp, 0, 1, 2, 0, 2, occupees, false, r);
  EXPECT_EQ(r.NbPlacesMatin, 2u);
}

// --- The maximum hours of a resource through a constraint set.

class MaxHeures : public ::testing::Test {
 protected:
  explicit MaxHeures(bool APourSubstitut = false) : E(APourSubstitut) {}

  // The resource with its maxima in places.
  uint32_t Ressource(G AGenre, uint32_t AMatin, uint32_t ASoir, uint32_t AJour) {
    TBaseXiSco* b = E.B();
    if (AGenre == G::Professeur) {
      const uint32_t p = E.Base.Professeur();
      TypeContraintesProfesseur c;
      b->XiContraintesProfesseur()->ValeursParDefaut(c);
      c.MaxHeuresMatin = AMatin;
      c.MaxHeuresApresMidi = ASoir;
      c.MaxHeuresParJour = AJour;
      TypeProfesseur r = b->XiProfesseur()->Article(p);
      r.NumeroContraintes = b->XiContraintesProfesseur()->CreerArticle(c);
      b->XiProfesseur()->Modifier(p, r);
      return p;
    }
    const uint32_t k = E.Base.Classe();
    TypeContraintesClasse c;
    b->XiContraintesClasse()->ValeursParDefaut(c);
    c.MaxHeuresMatin = AMatin;
    c.MaxHeuresApresMidi = ASoir;
    c.MaxHeuresParJour = AJour;
    TypeClasse r = b->XiClasse()->Article(k);
    r.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(c);
    b->XiClasse()->Modifier(k, r);
    return k;
  }
  // The course to evaluate, not placed, with the resource.
  uint32_t CoursAEvaluer(uint32_t ADuree) {
    const uint32_t n = E.Cours(ADuree, Domaine);
    E.Base.Ressource(n, Genre, Numero, Domaine);
    return n;
  }
  // A placed cousin of the resource; its relation.
  uint32_t Cousin(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    const uint32_t n = E.Cours(ADuree, ASemaines);
    E.Modifier(n, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = TypeEtatCours::Pose;
    });
    E.Base.Ressource(n, Genre, Numero, ASemaines);
    return E.B()->XiRelationCoursRessource()->ChercherRelation(n, Genre, Numero);
  }
  // The half-day limits of every day and week of the domain.
  void Limites(uint32_t AFinMatin, uint32_t ADebutSoir) {
    for (uint32_t d = 0; d < 5; ++d)
      PourChaqueSemaine(Domaine, [&](int32_t s) {
        E.Contexte->InfosDJ.SetDJAvant(d, s, {AFinMatin, ADebutSoir});
      });
  }
  void Evaluer(uint32_t ACours, const std::vector<uint32_t>& ACousins,
               TypeOptionsEvaluation AOptions = {}, uint32_t APlaceUnique = 0) {
    E.Evaluer(ACours, Domaine, AOptions, APlaceUnique);
    Limites(FinMatin, DebutSoir);
    E.AppliquerRessource(Genre, Numero, ACousins);
  }
  // The starts of the day in the week, 'x' forbidden with that cause.
  std::string Jour(uint32_t AJour, int32_t ASemaine, TypeDiagnostic ACause) const {
    std::string r;
    for (uint32_t p = AJour * ppj; p < (AJour + 1) * ppj; ++p)
      r += !E.VP->Possible(ASemaine, p) && E.VP->DiagnosticsSemaine(p, ASemaine).Contient(ACause)
               ? 'x'
               : '.';
    return r;
  }
  void Options(TypeOptionsCalculQuinzaines AOptions) {
    E.B()->ParametresCalculateur()->SetOptionsCalculQuinzaines(AOptions);
  }

  essai::TJeuContraintesEssai E;
  TypeDomaine Domaine = Semaines({1, 2});
  G Genre = G::Professeur;
  uint32_t Numero = 0;
  uint32_t FinMatin = 6, DebutSoir = 6;
};

TEST_F(MaxHeures, CoursSeulPlusLongQueLeMatinPossibleJusquAUnCousin) {
  Numero = Ressource(G::Professeur, 2, 0, 0);
  E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                          DiagMaximumHoraireRessourceJourneeAB);
  const uint32_t cours = CoursAEvaluer(3);
  // Alone (the cousin is in the afternoon) every start stays possible.
  const uint32_t soir = Cousin(7, 1, Domaine);
  Evaluer(cours, {soir});
  EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceMatinQ), "........");
  // One cousin place in the morning of day 0: the margins 0 (3 morning
  // places), 1 (start 4, two) fall below; start 5 (one morning place, margin
  // 2) stays; day 1 stays open.
  Evaluer(cours, {soir, Cousin(0, 1, Domaine)});
  EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceMatinQ), "xxxxx...");
  EXPECT_EQ(Jour(1, 1, DiagMaximumHoraireRessourceMatinQ), "........");
}

TEST_F(MaxHeures, MargeDuMatinParCumulDesCousins) {
  // Morning 0..5, at most 4 places; a course of 2 places.
  Numero = Ressource(G::Professeur, 4, 0, 0);
  E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                          DiagMaximumHoraireRessourceJourneeAB);
  const uint32_t cours = CoursAEvaluer(2);
  struct Cas {
    const char* Nom;
    uint32_t DureeCousins;
    std::string Jour0;
  };
  // At a start with 2 morning places the margin is 4 - 2 + 1 = 3; at 5
  // (one morning place) 4; starts 6 and 7 have no morning place.
  const Cas cas[] = {
      {"trois places de cousins: 3 - 3 = 0, interdit", 3, "xxxxx..."},
      {"deux places: 3 - 2 = 1, possible", 2, "........"},
  };
  for (const Cas& c : cas) {
    Evaluer(cours, {Cousin(0, c.DureeCousins, Domaine)});
    EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceMatinQ), c.Jour0) << c.Nom;
    EXPECT_EQ(Jour(0, 2, DiagMaximumHoraireRessourceMatinQ), c.Jour0) << c.Nom;
  }
}

TEST_F(MaxHeures, ToleranceDUneDemiSequenceSelonLOptionStricteDuGenre) {
  // Two places per sequence: the tolerance is one place. Cousins of 3
  // morning places against a maximum of 4 and a course of 2 are forbidden
  // without it, possible with it.
  struct Cas {
    G Genre;
    TypeOptionsCalculQuinzaines Options;
    bool Tolere;
  };
  const TypeOptionsCalculQuinzaines aucune{}, prof{oqMaxHoraireProfStrictChaqueQuinzaine},
      classe{oqMaxHoraireClasseStrictChaqueQuinzaine},
      deux{oqMaxHoraireProfStrictChaqueQuinzaine, oqMaxHoraireClasseStrictChaqueQuinzaine};
  const Cas cas[] = {
      {G::Professeur, aucune, true}, {G::Professeur, prof, false}, {G::Professeur, classe, true},
      {G::Professeur, deux, false},  {G::Classe, aucune, true},    {G::Classe, prof, true},
      {G::Classe, classe, false},    {G::Classe, deux, false},
  };
  E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                          DiagMaximumHoraireRessourceJourneeAB);
  E.Contexte->InfoBase.PlacesParSequence = 2;
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    const std::string nom = "cas " + std::to_string(i);
    Genre = c.Genre;
    Numero = Ressource(c.Genre, 4, 0, 0);
    Options(c.Options);
    const uint32_t cours = CoursAEvaluer(2);
    Evaluer(cours, {Cousin(0, 3, Domaine)});
    EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceMatinQ), c.Tolere ? "........" : "xxxxx...")
        << nom;
    // A substitute's evaluation never tolerates.
    EXPECT_EQ(TContrainteMaxHeureRessource::AvecTolerance(c.Options, c.Genre, true), false) << nom;
  }
}

TEST_F(MaxHeures, SemainesJumellesContreLeMaximumDouble) {
  // At most 2 morning places. Week 1 holds 2 cousin places, its twin week 2
  // holds 1: the fortnight instance forbids week 1 for a course of one
  // place, the twin instance compares 3 (+1 the course) with 4, or with the
  // course counted twice (a weekly course) 3 + 2 with 4.
  Numero = Ressource(G::Professeur, 2, 0, 0);
  struct Cas {
    const char* Nom;
    bool Jumelles;
    TypeGenrePeriode Frequence;
    std::string Semaine1, Semaine2;
  };
  const Cas cas[] = {
      {"quinzaine", false, TypeGenrePeriode::SemaineA, "xxxxxx..", "........"},
      {"jumelles, cours d'une semaine", true, TypeGenrePeriode::SemaineA, "........", "........"},
      {"jumelles, cours hebdomadaire compte double", true, TypeGenrePeriode::SemaineAB, "xxxxxx..",
       "xxxxxx.."},
  };
  const uint32_t cours = CoursAEvaluer(1);
  const std::vector<uint32_t> cousins{Cousin(ppj + 0, 2, Semaines({1})),
                                      Cousin(ppj + 3, 1, Semaines({2}))};
  for (const Cas& c : cas) {
    E.Jeu = std::make_unique<TJeuDeContraintes>(
        E.B(), TypeDiagnostics{}, std::make_unique<TContexteContraintesCours>(E.B(), false));
    E.Contexte = static_cast<TContexteContraintesCours*>(E.Jeu->Contexte());
    E.Ajouter<TContrainteMaxHeureRessource>(
        ncContrainteDeCousin, c.Jumelles ? KDiagnosticsAB : KDiagnosticsQ,
        DiagMaximumHoraireRessourceJourneeAB, nullptr, c.Jumelles);
    E.Evaluer(cours, Domaine);
    E.Contexte->CoursAEvaluerPlus.Frequence = c.Frequence;
    Limites(FinMatin, DebutSoir);
    E.AppliquerRessource(Genre, Numero, cousins);
    const TypeDiagnostic cause =
        c.Jumelles ? DiagMaximumHoraireRessourceMatinAB : DiagMaximumHoraireRessourceMatinQ;
    EXPECT_EQ(Jour(1, 1, cause), c.Semaine1) << c.Nom;
    EXPECT_EQ(Jour(1, 2, cause), c.Semaine2) << c.Nom;
  }
}

class MaxHeuresSubstitut : public MaxHeures {
 protected:
  MaxHeuresSubstitut() : MaxHeures(true) {}
};

TEST_F(MaxHeuresSubstitut, InstanceJumelleSansObjetPourUnRemplacant) {
  Numero = Ressource(G::Professeur, 2, 0, 0);
  auto* ab = E.Ajouter<TContrainteMaxHeureRessource>(
      ncContrainteDeCousin, KDiagnosticsAB, DiagMaximumHoraireRessourceJourneeAB, nullptr, true);
  auto* q = E.Ajouter<TContrainteMaxHeureRessource>(
      ncContrainteDeCousin, KDiagnosticsQ, DiagMaximumHoraireRessourceJourneeAB, nullptr, false);
  const uint32_t cours = CoursAEvaluer(1);
  E.Evaluer(cours, Domaine);
  E.Contexte->RessourceAEvaluer = {Genre, Numero};
  EXPECT_FALSE(ab->Applicable(Domaine));
  EXPECT_TRUE(q->Applicable(Domaine));
}

TEST_F(MaxHeures, ApplicablePourProfesseurOuClasseAvecUnMaximum) {
  auto* c = E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                                    DiagMaximumHoraireRessourceJourneeAB);
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Matin, Soir, Jour;
    bool Applicable;
  };
  const Cas cas[] = {
      {"professeur sans maximum", G::Professeur, 0, 0, 0, false},
      {"professeur, journee", G::Professeur, 0, 0, 5, true},
      {"classe, apres-midi", G::Classe, 0, 3, 0, true},
  };
  for (const Cas& k : cas) {
    E.Evaluer(E.Cours(1, Domaine), Domaine);
    E.Contexte->RessourceAEvaluer = {k.Genre, Ressource(k.Genre, k.Matin, k.Soir, k.Jour)};
    EXPECT_EQ(c->Applicable(Domaine), k.Applicable) << k.Nom;
  }
  // A class part or a room never.
  const uint32_t classe = Ressource(G::Classe, 2, 2, 2);
  E.Contexte->RessourceAEvaluer = {G::PartieDivision, E.Base.Partie(classe)};
  EXPECT_FALSE(c->Applicable(Domaine));
}

// Reads the cumuls of day 0 and 1 before its Finaliser.
class TMaxEspion : public TContrainteMaxHeureRessource {
 public:
  using TContrainteMaxHeureRessource::TContrainteMaxHeureRessource;
  void Finaliser(TValeursPlaces& AVP, const TypeDomaine& ADomaine) override {
    for (uint32_t d = 0; d < 2; ++d) Matin[d] = Cumul(cuMatin)->GetValeur(1, d * ppj + 7);
    TContrainteMaxHeureRessource::Finaliser(AVP, ADomaine);
  }
  int32_t Matin[2] = {};
};

TEST_F(MaxHeures, JourNonEvalueNiCumulNiDecrement) {
  Numero = Ressource(G::Professeur, 2, 0, 0);
  auto* espion = E.Ajouter<TMaxEspion>(ncContrainteDeCousin, KDiagnosticsQ,
                                       DiagMaximumHoraireRessourceJourneeAB, nullptr, false);
  const uint32_t cours = CoursAEvaluer(1);
  const std::vector<uint32_t> cousins{Cousin(0, 3, Domaine), Cousin(ppj + 0, 3, Domaine)};
  // Both days evaluated: both cumulated and forbidden.
  Evaluer(cours, cousins);
  EXPECT_EQ(espion->Matin[0], 3);
  EXPECT_EQ(espion->Matin[1], 3);
  EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceMatinQ), "xxxxxx..");
  // Only day 1 (the single place 9): day 0 gets nothing.
  Evaluer(cours, cousins, TypeOptionsEvaluation{oeAvecPlaceUnique}, ppj + 1);
  EXPECT_EQ(espion->Matin[0], 0);
  EXPECT_EQ(espion->Matin[1], 3);
  EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceMatinQ), "........");
  EXPECT_EQ(Jour(1, 1, DiagMaximumHoraireRessourceMatinQ)[1], 'x');
}

TEST_F(MaxHeures, JokerPeseSurLeMatinQuandLaPoseRetardeLaFinDuMatin) {
  // Morning 0..3, joker 4..5, afternoon 6..7 before the course; placing the
  // one-place course at 5 pushes the end of the morning to 6. Cousins: 3
  // morning places and one joker place (4).
  FinMatin = 4;
  DebutSoir = 6;
  Numero = Ressource(G::Professeur, 4, 0, 0);
  E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                          DiagMaximumHoraireRessourceJourneeAB);
  const uint32_t cours = CoursAEvaluer(1);
  const std::vector<uint32_t> cousins{Cousin(0, 3, Domaine), Cousin(4, 1, Domaine)};
  E.Evaluer(cours, Domaine);
  Limites(FinMatin, DebutSoir);
  PourChaqueSemaine(Domaine, [&](int32_t s) {
    std::span<TypeLimitesDemiJournees> apres = E.Contexte->InfosDJ.SetLongueurDJApres(0, s, ppj);
    std::span<TypeDJEmpietees> empietees = E.Contexte->InfosDJ.SetLongueurDJEmpietees(0, s, ppj);
    for (uint32_t j = 0; j < ppj; ++j) {
      apres[j] = j == 5 ? TypeLimitesDemiJournees{6, 6} : TypeLimitesDemiJournees{4, 6};
      TypeDJEmpietees& e = empietees[j];
      e.NbPlacesJournee = e.NbPlacesJourneePlusTrous = 1;
      if (j < 4 || j == 5)
        e.NbPlacesMatin = e.NbPlacesMatinPlusTrous = 1;
      else if (j == 4)
        e.NbPlacesJoker = 1;
      else
        e.NbPlacesSoir = e.NbPlacesSoirPlusTrous = 1;
    }
  });
  E.AppliquerRessource(Genre, Numero, cousins);
  // Margin 4 at every morning start: 3 morning places leave 1; at 5 the
  // joker place joins them.
  EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceMatinQ), ".....x..");
}

// Morning 0..3 before and after the one-place course at every start of
// the lunch days, at most 4 morning places; cousins of 3 morning places and
// one joker place on one of them, which the margins hold. The last start
// whose morning margin is charged is 3 of the cousins' day: its range, with
// its lunch window 4..5, is what the pass leaves, whatever the ranges of the
// starts and days before it.
class PlageApresLaPose : public MaxHeures {
 protected:
  void Verifier(uint32_t AJourCousins, const std::vector<uint32_t>& AJoursRepas) {
    FinMatin = 4;
    DebutSoir = 6;
    Numero = Ressource(G::Professeur, 4, 0, 0);
    auto* c = E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                                      DiagMaximumHoraireRessourceJourneeAB);
    const uint32_t cours = CoursAEvaluer(1);
    const uint32_t P = AJourCousins * ppj;
    const std::vector<uint32_t> cousins{Cousin(P, 3, Domaine), Cousin(P + 4, 1, Domaine)};
    E.Evaluer(cours, Domaine);
    Limites(FinMatin, DebutSoir);
    for (uint32_t d : AJoursRepas)
      PourChaqueSemaine(Domaine, [&](int32_t s) {
        std::span<TypeLimitesDemiJournees> apres =
            E.Contexte->InfosDJ.SetLongueurDJApres(d, s, ppj);
        std::span<TypeDJEmpietees> empietees =
            E.Contexte->InfosDJ.SetLongueurDJEmpietees(d, s, ppj);
        for (uint32_t j = 0; j < ppj; ++j) {
          apres[j] = {4, 6};
          TypeDJEmpietees& e = empietees[j];
          e.NbPlacesJournee = e.NbPlacesJourneePlusTrous = 1;
          if (j < 4)
            e.NbPlacesMatin = e.NbPlacesMatinPlusTrous = 1;
          else if (j < 6)
            e.NbPlacesJoker = 1;
          else
            e.NbPlacesSoir = e.NbPlacesSoirPlusTrous = 1;
        }
      });
    E.AppliquerRessource(Genre, Numero, cousins);
    EXPECT_EQ(Jour(AJourCousins, 1, DiagMaximumHoraireRessourceMatinQ), "........");
    const TypePreViolation& v = c->Violable().PreViolation;
    EXPECT_EQ(v.FIdentite.FPlage, pvMatin);
    EXPECT_EQ(v.FDebutComplicite, P);
    EXPECT_EQ(v.FDureeComplicite, 4u);
    EXPECT_EQ(v.FDebutDP, P + 4);
    EXPECT_EQ(v.FDureeDP, 2u);
  }
};

TEST_F(PlageApresLaPose, LaisseeParLaDerniereDesPosesDuJour) {
  Verifier(4, {4});
}

// A later lunch day whose starts charge nothing sets no range: what an
// earlier day's walk knew of its weeks is not taken for that day's.
TEST_F(PlageApresLaPose, UnJourDeRepasSansChargeLaLaisse) {
  Verifier(3, {3, 4});
}

TEST_F(MaxHeures, JourneeSeuleEtCoursQuiNeCompteQueSesPlaces) {
  // Only a day maximum of 4: a course of 2 and cousins of 3 places forbid
  // every start of the day; cousins of 2 do not.
  Numero = Ressource(G::Professeur, 0, 0, 4);
  E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                          DiagMaximumHoraireRessourceJourneeAB);
  const uint32_t cours = CoursAEvaluer(2);
  Evaluer(cours, {Cousin(0, 1, Domaine), Cousin(6, 2, Domaine)});
  EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceJourneeQ), "xxxxxxx.");
  EXPECT_EQ(Jour(1, 1, DiagMaximumHoraireRessourceJourneeQ), "........");
  Evaluer(cours, {Cousin(2 * ppj, 2, Domaine)});
  EXPECT_EQ(Jour(2, 1, DiagMaximumHoraireRessourceJourneeQ), "........");
}

// Records the lunch window that each day range leaves on the pre-violation.
class TPlageJourneeEspion : public TContrainteMaxHeureRessource {
 public:
  using TContrainteMaxHeureRessource::TContrainteMaxHeureRessource;
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                       TypePlageViolation APlage, uint32_t AFinMatin,
                       uint32_t ADebutSoir) override {
    TContrainteMaxHeureRessource::PlagerViolation(ADebutComplicite, AFinComplicite, APlage,
                                                  AFinMatin, ADebutSoir);
    if (APlage == pvJournee)
      FenetresJournee.push_back(
          {Violable().PreViolation.FDebutDP, Violable().PreViolation.FDureeDP});
  }
  std::vector<std::pair<uint32_t, uint32_t>> FenetresJournee;
};

TEST_F(MaxHeures, PlageJourneeSansFenetreRepasQuellesQueSoientLesDemiJournees) {
  // Morning, afternoon and day maxima; whatever the half-day limits of the
  // day, the day range carries no lunch window (places per week, length 0).
  Numero = Ressource(G::Professeur, 3, 3, 4);
  auto* espion = E.Ajouter<TPlageJourneeEspion>(
      ncContrainteDeCousin, KDiagnosticsQ, DiagMaximumHoraireRessourceJourneeAB, nullptr, false);
  const uint32_t cours = CoursAEvaluer(1);
  const uint32_t pps = E.B()->ParametresGrille()->GetPlacesParSemaine();
  struct Cas {
    const char* Nom;
    uint32_t FinMatin, DebutSoir;
  };
  const Cas cas[] = {{"trou entre matin et apres-midi", 4, 6},
                     {"matin et apres-midi joints", 6, 6},
                     {"matin deborde sur l'apres-midi", 6, 4}};
  for (const Cas& c : cas) {
    FinMatin = c.FinMatin;
    DebutSoir = c.DebutSoir;
    espion->FenetresJournee.clear();
    Evaluer(cours, {Cousin(0, 2, Domaine), Cousin(ppj + 5, 2, Domaine)});
    ASSERT_FALSE(espion->FenetresJournee.empty()) << c.Nom;
    for (const auto& [debut, duree] : espion->FenetresJournee) {
      EXPECT_EQ(debut, pps) << c.Nom;
      EXPECT_EQ(duree, 0u) << c.Nom;
    }
  }
}

TEST_F(MaxHeures, CousinDUneAutreRessourceNeComptePas) {
  Numero = Ressource(G::Professeur, 2, 0, 0);
  E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                          DiagMaximumHoraireRessourceJourneeAB);
  const uint32_t cours = CoursAEvaluer(1);
  const uint32_t autre = Ressource(G::Professeur, 0, 0, 0);
  const uint32_t k = E.Cours(3, Domaine);
  E.Modifier(k, [](TypeCours& c) {
    c.Place = 0;
    c.Etat = TypeEtatCours::Pose;
  });
  E.Base.Ressource(k, G::Professeur, autre, Domaine);
  Evaluer(cours, {E.B()->XiRelationCoursRessource()->ChercherRelation(k, G::Professeur, autre)});
  EXPECT_EQ(Jour(0, 1, DiagMaximumHoraireRessourceMatinQ), "........");
}

// --- The cumuls against their literal week-by-week computation.

// The values of every place and week 1..52 and each place's chain of
// (course, weeks, direct weeks).
struct TypeImageCumul {
  std::vector<int32_t> Valeurs;
  std::vector<std::vector<std::array<uint64_t, 3>>> Chaines;
  friend bool operator==(const TypeImageCumul&, const TypeImageCumul&) = default;
};

TypeImageCumul Image(const TCumulParPlace& ACumul) {
  TypeImageCumul r;
  for (uint32_t p = 0; p < uint32_t(ACumul.NombrePlaces()); ++p) {
    for (int32_t s = 1; s <= 52; ++s) r.Valeurs.push_back(ACumul.GetValeur(s, p));
    r.Chaines.emplace_back();
    for (const TGenant* g = ACumul.Genants().Tete(int32_t(p)); g; g = g->FGenantSuivant)
      r.Chaines.back().push_back(
          {g->NumeroGenant, g->Domaine.Valeur(), g->DomaineOuDirect.Valeur()});
  }
  return r;
}

TEST(CumulDemiJournee, ApportDUnJourToutesSemainesCommeSemaineParSemaine) {
  // Random cousins (weeks with or without a twin, values up to saturation
  // either way) over random in-the-way weeks, some places past the table's
  // end, some slots impossible from the start: the one-pass form against
  // the week-by-week one, values and chains.
  essai::TJeuContraintesEssai e;
  std::mt19937 alea(149);
  for (int32_t tour = 0; tour < 40; ++tour) {
    std::unique_ptr<TCumulParPlace> une = TCumulParPlace::Instancier(e.Grille());
    std::unique_ptr<TCumulParPlace> litterale = TCumulParPlace::Instancier(e.Grille());
    for (int32_t i = 0; i < 30; ++i) {
      const int32_t s = 1 + int32_t(alea() % 52);
      const uint32_t q = alea() % (5 * ppj);
      une->SetValeur(s, q, KValeurImpossible);
      litterale->SetValeur(s, q, KValeurImpossible);
    }
    for (int32_t c = 0; c < 6; ++c) {
      const uint32_t jour = alea() % 5, cours = 1 + alea() % 9;
      std::vector<TypeDomaine> genants(alea() % (ppj + 1));
      for (TypeDomaine& g : genants)
        g = TypeDomaine::DepuisValeur(alea() % 4 == 0 ? 0 : uint64_t(alea()) << 1);
      TTableauDomaine sauf(static_cast<int32_t>(ppj));
      for (size_t i = 0; i < genants.size(); ++i) sauf.SetDomaine(int32_t(i), genants[i]);
      std::vector<TCumulParPlace::TypeApport> apports;
      TypeDomaine cibles;
      for (int32_t s = 1; s <= 52; ++s) {
        if (alea() % 3 != 0) continue;
        const int32_t jumelle = alea() % 2 ? 1 + int32_t(alea() % 52) : 0;
        // Negative entries from every other cousin in one round of two (the
        // week sums are then not taken; the next cousin adds its positive
        // sums to values below 0), near-saturating ones in both.
        const uint32_t tirage = alea() % 8;
        const bool negatifs = tour % 2 && c % 2 == 0;
        const int32_t valeur = tirage == 0               ? 2147483000
                               : negatifs && tirage == 1 ? -2147483000
                               : negatifs && tirage == 2 ? -1 - int32_t(alea() % 5)
                                                         : 1 + int32_t(alea() % 5);
        apports.push_back({s, jumelle, valeur});
        cibles.AjouterSemaine(s);
        if (jumelle) cibles.AjouterSemaine(jumelle);
        litterale->IncrementerValeursSurJourSaufGenants(s, jour, &sauf, valeur, cours);
        if (jumelle)
          litterale->IncrementerValeursSurJourSaufGenants(jumelle, jour, &sauf, valeur, cours);
      }
      une->AjouterSurJourSaufGenants(jour, apports, cibles, genants, cours);
    }
    ASSERT_TRUE(Image(*une) == Image(*litterale)) << "tour " << tour;
    TCumulParPlace::Liberer(une);
    TCumulParPlace::Liberer(litterale);
  }
}

// Keeps the image of the six cumuls before its Finaliser.
class TCumulsEspion : public TContrainteMaxHeureRessource {
 public:
  using TContrainteMaxHeureRessource::TContrainteMaxHeureRessource;
  void Finaliser(TValeursPlaces& AVP, const TypeDomaine& ADomaine) override {
    for (int32_t k = 0; k < KNombreCumuls; ++k) Images[size_t(k)] = Image(*Cumul(TypeCumul(k)));
    TContrainteMaxHeureRessource::Finaliser(AVP, ADomaine);
  }
  std::array<TypeImageCumul, KNombreCumuls> Images;
};

TEST_F(MaxHeures, CumulsDesCousinsCommeLeCalculLitteral) {
  // Every zone active; random cousins over random weeks and random half-day
  // limits per day and week. Expected: each cousin's counts (CompterCousin)
  // added week by week at every place of its day, in its week and, for the
  // twin instance, in the twin week; the cousin recorded where it counts.
  Numero = Ressource(G::Professeur, 3, 3, 5);
  Domaine = Semaines({1, 2, 3, 4, 5, 6});
  const uint32_t cours = CoursAEvaluer(1);
  TypeJumellesCalculateur jumelles{};
  if (const TDomainesPourCalcul* d = TDomainesPourCalcul::DeLaBase(*E.B())) {
    for (int32_t s = 1; s <= 52; ++s) jumelles[size_t(s - 1)] = d->AutreSemaineMemeQuinzaine(s);
  } else {
    TypeDomaine annee;
    CalculerDomaineCalculateur(*E.B(), false, annee, jumelles);
  }
  std::mt19937 alea(123);
  for (const bool jumellesAB : {false, true}) {
    E.Jeu = std::make_unique<TJeuDeContraintes>(
        E.B(), TypeDiagnostics{}, std::make_unique<TContexteContraintesCours>(E.B(), false));
    E.Contexte = static_cast<TContexteContraintesCours*>(E.Jeu->Contexte());
    auto* espion =
        E.Ajouter<TCumulsEspion>(ncContrainteDeCousin, jumellesAB ? KDiagnosticsAB : KDiagnosticsQ,
                                 DiagMaximumHoraireRessourceJourneeAB, nullptr, jumellesAB);
    TypeDomaine recherche = Domaine;
    PourChaqueSemaine(Domaine, [&](int32_t s) {
      if (jumelles[size_t(s - 1)]) recherche.AjouterSemaine(jumelles[size_t(s - 1)]);
    });
    for (int32_t tour = 0; tour < 3; ++tour) {
      struct TypeCousin {
        uint32_t Cours, Place, Duree;
        TypeDomaine Semaines;
      };
      std::vector<TypeCousin> lot;
      std::vector<uint32_t> relations;
      for (int32_t c = 0; c < 8; ++c) {
        const uint32_t duree = 1 + alea() % 3;
        const uint32_t place = (alea() % 5) * ppj + alea() % (ppj - duree + 1);
        TypeDomaine semaines = TypeDomaine::DepuisValeur(uint64_t(alea()) << 1) * Domaine;
        if (semaines.EstVide()) semaines = Semaines({1});
        relations.push_back(Cousin(place, duree, semaines));
        lot.push_back({E.B()->XiRelationCoursRessource()->Article(relations.back()).NumeroCours,
                       place, duree, semaines});
      }
      E.Evaluer(cours, Domaine);
      std::array<std::array<TypeLimitesDemiJournees, 53>, 5> limites{};
      for (uint32_t d = 0; d < 5; ++d)
        PourChaqueSemaine(Domaine, [&](int32_t s) {
          limites[d][size_t(s)] = {uint32_t(alea() % (ppj + 1)), uint32_t(alea() % (ppj + 1))};
          E.Contexte->InfosDJ.SetDJAvant(d, s, limites[d][size_t(s)]);
        });
      E.AppliquerRessource(Genre, Numero, relations);

      std::array<std::vector<int32_t>, TContrainteCumulDemiJournee::KNombreCumuls> valeurs;
      std::array<std::vector<std::map<uint32_t, TypeDomaine>>,
                 TContrainteCumulDemiJournee::KNombreCumuls>
          chaines;
      const uint32_t places = 5 * ppj;
      for (int32_t k = 0; k < TContrainteCumulDemiJournee::KNombreCumuls; ++k) {
        valeurs[size_t(k)].assign(size_t(espion->Images[size_t(k)].Chaines.size()) * 52, 0);
        chaines[size_t(k)].resize(espion->Images[size_t(k)].Chaines.size());
      }
      for (const TypeCousin& c : lot) {
        const uint32_t d = c.Place / ppj, t = c.Place % ppj;
        PourChaqueSemaine(c.Semaines, [&](int32_t s) {
          const TypeCompteCousin n =
              CompterCousin(t, c.Duree, limites[d][size_t(s)], 4, 6, true, true);
          const uint32_t parCumul[TContrainteCumulDemiJournee::KNombreCumuls] = {
              n.Matin, n.Soir, n.Joker, n.Journee, n.JokerMatin, n.JokerSoir};
          std::vector<int32_t> cibles{s};
          if (jumellesAB && jumelles[size_t(s - 1)] && recherche.Contient(jumelles[size_t(s - 1)]))
            cibles.push_back(jumelles[size_t(s - 1)]);
          for (int32_t k = 0; k < TContrainteCumulDemiJournee::KNombreCumuls; ++k) {
            if (parCumul[k] == 0) continue;
            for (const int32_t w : cibles)
              for (uint32_t i = 0; i < ppj; ++i) {
                valeurs[size_t(k)][size_t(d * ppj + i) * 52 + size_t(w - 1)] +=
                    int32_t(parCumul[k]);
                chaines[size_t(k)][d * ppj + i][c.Cours].AjouterSemaine(w);
              }
          }
        });
      }
      for (int32_t k = 0; k < TContrainteCumulDemiJournee::KNombreCumuls; ++k) {
        TypeImageCumul attendue;
        attendue.Valeurs = valeurs[size_t(k)];
        for (const std::map<uint32_t, TypeDomaine>& m : chaines[size_t(k)]) {
          attendue.Chaines.emplace_back();
          for (const auto& [n, semaines] : m)
            attendue.Chaines.back().push_back({n, semaines.Valeur(), 0});
        }
        ASSERT_GE(attendue.Chaines.size(), places);
        EXPECT_TRUE(espion->Images[size_t(k)] == attendue)
            << (jumellesAB ? "AB" : "Q") << " tour " << tour << " cumul " << k;
      }
    }
  }
}

// A twin instance that counts its own cousins, and one that takes what the
// plain instance built: the cumuls of both and whether it took them.
class TJumellesEspion : public TContrainteMaxHeureRessource {
 public:
  using TContrainteMaxHeureRessource::TContrainteMaxHeureRessource;
  void Finaliser(TValeursPlaces& AVP, const TypeDomaine& ADomaine) override {
    for (int32_t k = 0; k < KNombreCumuls; ++k) Images[size_t(k)] = Image(*Cumul(TypeCumul(k)));
    Recus = CumulsJumellesRecus();
    ++Passes;
    TContrainteMaxHeureRessource::Finaliser(AVP, ADomaine);
  }
  std::array<TypeImageCumul, KNombreCumuls> Images;
  bool Recus = false;
  int32_t Passes = 0;
};

// The twin cumuls the plain instance builds are those the twin instance
// counts alone, and are taken only in the pass they were built for: a pass
// without the plain instance (its diagnostics inactive) after one without
// the twin instance counts its own cousins, not those of the pass before.
TEST_F(MaxHeures, CumulsJumellesPrisDeLInstanceSimpleDansSaPasseSeulement) {
  Numero = Ressource(G::Professeur, 3, 3, 5);
  Domaine = Semaines({1, 2, 3, 4});
  const uint32_t cours = CoursAEvaluer(1);
  auto* q = E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                                    DiagMaximumHoraireRessourceJourneeAB);
  auto* partagee = E.Ajouter<TJumellesEspion>(ncContrainteDeCousin, KDiagnosticsAB,
                                              DiagMaximumHoraireRessourceJourneeAB, nullptr, true);
  auto* seule = E.Ajouter<TJumellesEspion>(ncContrainteDeCousin, KDiagnosticsAB,
                                           DiagMaximumHoraireRessourceJourneeAB, nullptr, true);
  TContrainteMaxHeureRessource::Partager(*q, *partagee);
  std::mt19937 alea(7);
  auto cousins = [&] {
    std::vector<uint32_t> r;
    for (int32_t c = 0; c < 6; ++c) {
      const uint32_t duree = 1 + alea() % 3;
      const uint32_t place = (alea() % 5) * ppj + alea() % (ppj - duree + 1);
      TypeDomaine semaines = TypeDomaine::DepuisValeur(uint64_t(alea()) << 1) * Domaine;
      if (semaines.EstVide()) semaines = Semaines({1});
      r.push_back(Cousin(place, duree, semaines));
    }
    return r;
  };
  struct Cas {
    const char* Nom;
    TypeDiagnostics Inactifs;
    bool Jumelles;  // the twin instances apply
    bool Recus;
  };
  const Cas cas[] = {
      {"les deux instances", {}, true, true},
      {"sans l'instance jumelle: la simple construit seule", KDiagnosticsAB, false, false},
      {"sans l'instance simple: rien a prendre", KDiagnosticsQ, true, false},
      {"les deux de nouveau", {}, true, true},
  };
  for (const Cas& c : cas) {
    const int32_t passes = seule->Passes;
    E.Evaluer(cours, Domaine);
    Limites(FinMatin, DebutSoir);
    E.Contexte->SetDiagnosticsInactifs(c.Inactifs);
    E.AppliquerRessource(Genre, Numero, cousins());
    E.Contexte->SetDiagnosticsInactifs({});
    if (!c.Jumelles) {
      EXPECT_EQ(seule->Passes, passes) << c.Nom;
      continue;
    }
    ASSERT_EQ(seule->Passes, passes + 1) << c.Nom;
    EXPECT_EQ(partagee->Recus, c.Recus) << c.Nom;
    for (int32_t k = 0; k < TContrainteCumulDemiJournee::KNombreCumuls; ++k)
      EXPECT_TRUE(partagee->Images[size_t(k)] == seule->Images[size_t(k)])
          << c.Nom << ", cumul " << k;
  }
}

// Weeks whose inputs differ keep margins of their own: evaluated together,
// each week forbids what it forbids evaluated alone (weeks of equal inputs
// share one computation of their margins).
TEST_F(MaxHeures, SemainesAuxLimitesDifferentesGardentLeursMarges) {
  Numero = Ressource(G::Professeur, 2, 0, 0);
  E.Ajouter<TContrainteMaxHeureRessource>(ncContrainteDeCousin, KDiagnosticsQ,
                                          DiagMaximumHoraireRessourceJourneeAB);
  const uint32_t cours = CoursAEvaluer(2);
  const uint32_t cousin = Cousin(0, 1, Domaine);
  auto evaluer = [&](const TypeDomaine& ASemaines, uint32_t AFinMatinSemaine2) {
    E.Evaluer(cours, ASemaines);
    for (uint32_t d = 0; d < 5; ++d) {
      E.Contexte->InfosDJ.SetDJAvant(d, 1, {6, 6});
      E.Contexte->InfosDJ.SetDJAvant(d, 2, {AFinMatinSemaine2, AFinMatinSemaine2});
    }
    E.AppliquerRessource(Genre, Numero, {cousin});
  };
  for (const uint32_t finMatin : {6u, 3u}) {
    std::string seules[3];
    for (const int32_t s : {1, 2}) {
      evaluer(Semaines({s}), finMatin);
      seules[s] = Jour(0, s, DiagMaximumHoraireRessourceMatinQ);
    }
    if (finMatin == 6)
      EXPECT_EQ(seules[1], seules[2]);
    else
      EXPECT_NE(seules[1], seules[2]);
    evaluer(Domaine, finMatin);
    for (const int32_t s : {1, 2})
      EXPECT_EQ(Jour(0, s, DiagMaximumHoraireRessourceMatinQ), seules[s])
          << "semaine " << s << ", fin " << finMatin;
  }
}

// --- Pedagogical weights.

TEST_F(MaxHeures, PoidsPedagogiquesSeuilsEnPlacesParSequence) {
  Genre = G::Classe;
  Numero = E.Base.Classe();
  auto* c = E.B()->ParametresCalculateur();
  c->SetInfosPoidsLimiteMatin(3);
  auto* poids = E.Ajouter<TContraintePoidsPedagogiques>(
      ncContrainteDeCousin,
      TypeDiagnostics{DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                      DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir},
      DiagPoidsPedagogiquesJournee);
  const uint32_t cours = CoursAEvaluer(1);
  // Without a weight cache every course weighs 1: 3 cousin places and the
  // course exceed 3.
  Evaluer(cours, {Cousin(0, 2, Domaine), Cousin(ppj, 2, Domaine)});
  EXPECT_EQ(Jour(0, 1, DiagPoidsPedagogiquesMatin), "........");
  Evaluer(cours, {Cousin(0, 3, Domaine)});
  EXPECT_EQ(Jour(0, 1, DiagPoidsPedagogiquesMatin), "xxxxxx..");
  // A teacher is not weighed; no limit, no constraint.
  E.Contexte->RessourceAEvaluer = {G::Professeur, E.Base.Professeur()};
  EXPECT_FALSE(poids->Applicable(Domaine));
  c->SetInfosPoidsLimiteMatin(0);
  E.Contexte->RessourceAEvaluer = {G::Classe, Numero};
  EXPECT_FALSE(poids->Applicable(Domaine));
}

}  // namespace contraintes_cumul_demi_journee_test
}  // namespace tessaron
