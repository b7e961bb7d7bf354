/*
 * Checks how the factory fills a constraint set and how the set then drives the evaluation of a
 * course, from the options of each mode down to the value of a place. Recording constraints placed
 * at the levels write one line per application to a journal, so the journal shows the path taken
 * through the resources, the relations that compete for them and the rooms that contain a room.
 * Their hooks read or change the shared context in mid-run, because part of that state is gone
 * when the call returns. Later tests compare place values with figures worked out by hand and
 * follow the holiday cache of a substitute pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesCumulDemiJournee.h"
#include "school/engine/ContraintesDisponibiliteRessource.h"
#include "school/engine/ContraintesInitialisationCours.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/ContraintesRecreationRepartition.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/TableauIndices.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {
namespace jeu_cours_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

// What the test constraints saw, in order.
using TJournal = std::vector<std::string>;

// Gives the genre as its integer, a slash and the number, the same form as R in the fixture below,
// so recorded and expected lines compare as plain text.
std::string Ressource(const TContexteContraintes& C) {
  return std::to_string(int(C.RessourceAEvaluer.Genre)) + "/" +
         std::to_string(C.RessourceAEvaluer.Numero);
}

// A direct constraint that writes its level and the resource under
// evaluation; it can raise.
class TDirecteEssai : public TContrainte {
 public:
  // The journal is borrowed, so it must outlive every application of the constraint. The base
  // passed on is null: code added here can't reach the base through the parent class.
  TDirecteEssai(const char* ANom, TJournal* AJournal, const TypeDiagnostics& ADiagnostics = {})
      : TContrainte(nullptr, ADiagnostics, nullptr), FNom(ANom), FJournal(AJournal) {}
  void Appliquer(TValeursPlaces&, const TypeDomaine&) override {
    // The line is written before the hook and before the raise, so an application that fails still
    // leaves its trace in the journal.
    FJournal->push_back(FNom + " " + Ressource(*Contexte()));
    // The cast is unchecked: this constraint belongs in sets built on a TContexteContraintesCours,
    // as those of these tests are.
    if (AuAppliquer) AuAppliquer(*static_cast<TContexteContraintesCours*>(Contexte()));
    // The raise comes after the hook, so a test can capture the context and still make the same
    // evaluation fail.
    if (Lever) throw std::runtime_error("panne");
  }
  std::function<void(TContexteContraintesCours&)> AuAppliquer;
  bool Lever = false;

 private:
  std::string FNom;
  TJournal* FJournal;
};

// An indirect constraint that writes its level, the resource and its cousins.
class TIndirecteEssai : public TContrainteIndirecte {
 public:
  TIndirecteEssai(const char* ANom, TJournal* AJournal, const TypeDiagnostics& ADiagnostics = {})
      : TContrainteIndirecte(nullptr, ADiagnostics, nullptr), FNom(ANom), FJournal(AJournal) {}
  // Builds a line such as "N3 1/2 [ 12 15 ]", or "N3 1/2 [ ]" without cousins. The numbers are
  // those of course-resource relations, not of courses, which is why the expected lines are built
  // from what CoursPlace returns.
  void AppliquerSurCousins(std::span<const uint32_t> ACousins, TValeursPlaces&,
                           const TypeDomaine&) override {
    std::string s = FNom + " " + Ressource(*Contexte()) + " [";
    for (uint32_t k : ACousins) s += " " + std::to_string(k);
    FJournal->push_back(s + " ]");
    if (AuAppliquer) AuAppliquer(*static_cast<TContexteContraintesCours*>(Contexte()));
    if (Lever) throw std::runtime_error("panne");
  }
  std::function<void(TContexteContraintesCours&)> AuAppliquer;
  bool Lever = false;

 private:
  std::string FNom;
  TJournal* FJournal;
};

// A set that counts its room-cycle journal lines.
class TJeuEssai : public TJeuDeContraintesCours {
 public:
  using TJeuDeContraintesCours::TJeuDeContraintesCours;
  // Adds up over the life of the set and isn't reset between evaluations, so a test that evaluates
  // twice must expect the running total.
  int Cycles = 0;

 protected:
  void JournaliserCycleSalles(uint32_t) override { ++Cycles; }
};

// --- Modes and options.

TEST(JeuDeContraintesCours, OptionsDesModes) {
  using O = TypeOptionsEvaluation;
  struct Cas {
    TypeModeEvaluationCours Mode;
    bool FilsDePereNonPlace;
    O Attendu;
  };
  // The single-place mode comes twice: for the son of an unplaced father it loses
  // oeAvecPlaceUnique and is left with no option at all. The failure mode carries the best-place
  // option on top of its own.
  const Cas cas[] = {
      {meEvaluerCoursMeilleurePlace, false, O{oeAvecMeilleurePlace}},
      {meEvaluerCoursPlacesPossibles, false, O{}},
      {meEvaluerCoursSolutionEchec, false, O{oeAvecSolutionEchec, oeAvecMeilleurePlace}},
      {meEvaluerCoursRessourcePossible, false, O{oeAvecRessourceARemplacer}},
      {meEvaluerCoursPermutations, false, O{oeAvecPermutations}},
      {meEvaluerCoursPlaceUnique, false, O{oeAvecPlaceUnique}},
      {meEvaluerCoursPlaceUnique, true, O{}},
      {meEvaluerSubstitutPlacesPossibles, false, O{oeAvecPlacesGenantesForcees}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(OptionsDuMode(c.Mode, false, c.FilsDePereNonPlace), c.Attendu) << int(c.Mode);
    // Works on a copy of the expected set, so that asking for diagnostics has to add exactly this
    // one option to each mode and change nothing else.
    O avec = c.Attendu;
    avec.Inclure(oeAvecDiagnostic);
    EXPECT_EQ(OptionsDuMode(c.Mode, true, c.FilsDePereNonPlace), avec) << int(c.Mode);
  }
}

// --- The factory's rows and admission.

std::unique_ptr<TContrainte> CreerEssai(TBaseXiSco*, const TypeDiagnostics& ADiagnostics,
                                        TypeDiagnostic, bool) {
  // Static because the constraints keep a raw pointer to it and live on after this function
  // returns. The sets built in the test share it, and its lines are not read.
  static TJournal journal;
  return std::make_unique<TIndirecteEssai>("essai", &journal, ADiagnostics);
}

TEST(FabriqueJeuDeContraintes, AdmissionDesLignesParJeu) {
  essai::TBaseMoteurEssai base;
  struct Cas {
    bool PourSubstitut;
    std::array<size_t, 5> Gardees;
  };
  // Rows offered per level, 28 in all. The ordinary set keeps 2+2+4+12+1 = 21 of them, which
  // leaves out seven, as many as the classes listed by name in the next test. The substitute set
  // keeps 25. A row added to the factory changes this array, and the kept counts of the sets that
  // admit it.
  const std::array<size_t, 5> offertes{2, 3, 8, 14, 1};
  std::array<size_t, 5> n{};
  // The level serves directly as an index, so a row's level has to lie in 0..4.
  for (const TypeLigneFabrique& l : LignesFabriqueJeuDeContraintes()) ++n[l.Niveau];
  EXPECT_EQ(n, offertes);
  EXPECT_EQ(DiagnosticsDemiJourneesEtDemiPension().Contient(DiagDemiPensionMaximaDepasses), true);
  for (const Cas& c : {Cas{false, {2, 2, 4, 12, 1}}, Cas{true, {2, 3, 6, 13, 1}}}) {
    std::unique_ptr<TJeuDeContraintesCours> jeu =
        CreerJeuDeContraintesCours(base.B(), nullptr, c.PourSubstitut);
    // The kind of set shows in two ways that must agree: the class the factory picked, seen
    // through the cast, and the flag read on the next line.
    EXPECT_EQ(dynamic_cast<TJeuDeContraintesSubstitut*>(jeu.get()) != nullptr, c.PourSubstitut);
    EXPECT_EQ(jeu->PourSubstitut(), c.PourSubstitut);
    // Built classes are made by the factory itself, substitute-only ones
    // for the substitute set alone.
    EXPECT_NE(jeu->GetContrainte<TContrainteRecreation>(), nullptr);
    EXPECT_NE(jeu->GetContrainte<TContraintesMatieres>(), nullptr);
    // These two checks mirror each other: the holiday constraint exists in the substitute set
    // alone, the week distribution in the ordinary set alone.
    EXPECT_EQ(jeu->GetContrainte<TContrainteJoursFeries>() != nullptr, c.PourSubstitut);
    EXPECT_EQ(jeu->GetContrainte<TContrainteRepartitionSemaine>() != nullptr, !c.PourSubstitut);
    // The rows whose class is not built yet get a constraint of the test's.
    std::vector<TypeLigneFabrique> absentes;
    // While every row has its creator, as JeuCompletSansContrainteDEssai requires, this list stays
    // empty and the counts below come from the factory alone.
    for (const TypeLigneFabrique& l : LignesFabriqueJeuDeContraintes())
      if (!l.Creer) absentes.push_back(l);
    RemplirJeuDeContraintesCours(*jeu, absentes, c.PourSubstitut, &CreerEssai);
    // Counts what was admitted, not what was offered: level 2 is offered eight rows and ends with
    // four in the ordinary set and six in the substitute one.
    for (int niveau = 0; niveau < KNombreNiveauxContrainte; ++niveau)
      EXPECT_EQ(jeu->ContraintesDeNiveau(TypeNiveauContrainte(niveau)).size(),
                c.Gardees[size_t(niveau)])
          << c.PourSubstitut << " niveau " << niveau;
  }
}

TEST(FabriqueJeuDeContraintes, LeJeuOrdinaireRefuseLesContraintesDeRemplacement) {
  essai::TBaseMoteurEssai base;
  std::unique_ptr<TJeuDeContraintesCours> jeu =
      CreerJeuDeContraintesCours(base.B(), nullptr, false);
  const TypeDiagnostics& elimines = jeu->DiagnosticsAEliminer();
  for (const TypeLigneFabrique& l : LignesFabriqueJeuDeContraintes()) {
    // The copy lets the failure message narrow the name one character at a time, which gives
    // readable text for ASCII class names.
    const std::u16string classe(l.Classe);
    // Classes are matched by their text in the factory's row, so renaming one there without
    // changing this list makes the check below fail.
    const bool substitutSeul =
        classe == u"TContrainteJoursFeries" || classe == u"TContrainteAbsenceRessource" ||
        classe == u"TContrainteChangementSemaineGAEV" || classe == u"TContrainteConseilDeClasse" ||
        classe == u"TContraintePrioriteRemplacementProf" ||
        classe == u"TContrainteRemplacementDansTrou" ||
        classe == u"TContrainteRemplacementOuDejaPresent";
    // Tests an equivalence, so it fails both ways: when a listed class keeps a diagnostic after
    // the set's eliminated ones are taken away, and when a class not listed keeps none.
    EXPECT_EQ((l.Diagnostics - elimines).EstVide(), substitutSeul)
        << std::string(classe.begin(), classe.end());
  }
}

TEST(FabriqueJeuDeContraintes, LignesDuCumulParDemiJournee) {
  // The three resource instances of the half-day cumulation, at the cousin
  // level around the subject pairs, in both kinds of set (the twin
  // instance stays in a substitute set, where it is not applicable).
  essai::TBaseMoteurEssai base;
  for (const bool substitut : {false, true}) {
    std::unique_ptr<TJeuDeContraintesCours> jeu =
        CreerJeuDeContraintesCours(base.B(), nullptr, substitut);
    std::vector<std::string> ordre;
    // Constraints of other types at this level are passed over, so the expected list fixes how
    // these four stand relative to each other and not their absolute positions.
    for (const std::unique_ptr<TContrainte>& c : jeu->ContraintesDeNiveau(ncContrainteDeCousin)) {
      if (auto* m = dynamic_cast<TContrainteMaxHeureRessource*>(c.get())) {
        ordre.push_back(m->CumulerSemainesJumelles() ? "max AB" : "max Q");
        const TypeDiagnostic jour = m->CumulerSemainesJumelles()
                                        ? DiagMaximumHoraireRessourceJourneeAB
                                        : DiagMaximumHoraireRessourceJourneeQ;
        EXPECT_TRUE(m->Diagnostics().Contient(jour)) << substitut;
        // Both instances name the AB diagnostic for a violation, even the one whose own daily
        // diagnostic is the Q one.
        EXPECT_EQ(m->Violable().DiagnosticPourViolation(), DiagMaximumHoraireRessourceJourneeAB);
      } else if (dynamic_cast<TContraintePoidsPedagogiques*>(c.get())) {
        ordre.push_back("poids");
      } else if (dynamic_cast<TContraintesMatieres*>(c.get())) {
        ordre.push_back("matieres");
      }
    }
    EXPECT_EQ(ordre, (std::vector<std::string>{"max Q", "max AB", "matieres", "poids"}))
        << substitut;
  }
}

// The whole factory: every row has its creator.
TEST(FabriqueJeuDeContraintes, JeuCompletSansContrainteDEssai) {
  essai::TBaseMoteurEssai base;
  for (const TypeLigneFabrique& l : LignesFabriqueJeuDeContraintes()) {
    const std::u16string classe(l.Classe);
    // An EXPECT rather than an ASSERT, so one run names every row that lacks a creator.
    EXPECT_NE(l.Creer, nullptr) << std::string(classe.begin(), classe.end());
  }
  struct Cas {
    bool PourSubstitut;
    std::array<size_t, 5> Gardees;
  };
  // The same counts as in AdmissionDesLignesParJeu, but reached here without
  // RemplirJeuDeContraintesCours. The two tables have to change together.
  for (const Cas& c : {Cas{false, {2, 2, 4, 12, 1}}, Cas{true, {2, 3, 6, 13, 1}}}) {
    std::unique_ptr<TJeuDeContraintesCours> jeu =
        CreerJeuDeContraintesCours(base.B(), nullptr, c.PourSubstitut);
    for (int niveau = 0; niveau < KNombreNiveauxContrainte; ++niveau)
      EXPECT_EQ(jeu->ContraintesDeNiveau(TypeNiveauContrainte(niveau)).size(),
                c.Gardees[size_t(niveau)])
          << c.PourSubstitut << " niveau " << niveau;
  }
}

// --- Evaluations on a small base.

class Evaluation : public ::testing::Test {
 protected:
  Evaluation() {
    auto contexte = std::make_unique<TContexteContraintesCours>(Base.B(), false);
    // The context moves into the set, which owns it from here on. The pointer taken on the next
    // line is borrowed, and the place values are then sized from that same context.
    Jeu = std::make_unique<TJeuEssai>(Base.B(), nullptr, std::move(contexte), TypeDiagnostics{});
    Contexte = Jeu->ContexteCours();
    VP = std::make_unique<TValeursPlaces>(Contexte->InfoBase);
    Prof = Base.Professeur();
  }

  // One recording constraint per level; the direct ones of levels 0 to 2.
  void ConstraintesParNiveau() {
    // The set owns the constraints; D0 to I4 are borrowed pointers through which a test installs
    // hooks or makes a level raise. Hooks mostly capture locals of the test by reference, so no
    // evaluation may run once those locals are gone.
    D0 = static_cast<TDirecteEssai*>(Jeu->AjouterContrainte(
        ncContrainteDInitialisation, std::make_unique<TDirecteEssai>("N0", &Journal)));
    D1 = static_cast<TDirecteEssai*>(Jeu->AjouterContrainte(
        ncContrainteDeCours, std::make_unique<TDirecteEssai>("N1", &Journal)));
    D2 = static_cast<TDirecteEssai*>(Jeu->AjouterContrainte(
        ncContrainteDeRessource, std::make_unique<TDirecteEssai>("N2", &Journal)));
    // The last two levels take indirect constraints, which receive the list of cousins and so can
    // show which relations got through the filters.
    I3 = static_cast<TIndirecteEssai*>(Jeu->AjouterContrainte(
        ncContrainteDeCousin, std::make_unique<TIndirecteEssai>("N3", &Journal)));
    I4 = static_cast<TIndirecteEssai*>(Jeu->AjouterContrainte(
        ncContrainteDeGroupeDeRessources, std::make_unique<TIndirecteEssai>("N4", &Journal)));
  }
  // A placed normal course at APlace with that resource; its relation.
  uint32_t CoursPlace(uint32_t APlace, G AGenre, uint32_t ANumero) {
    const uint32_t k = Base.Cours(1, Domaine);
    TypeCours c = Base.B()->XiCours()->Article(k);
    c.Place = APlace;
    // The state matters as much as the place: a course still to be placed is set aside as a
    // cousin, as the table in CousinAIgnorerEtAEcarterParEtatEtStatut shows.
    c.Etat = TypeEtatCours::Pose;
    Base.B()->XiCours()->Modifier(k, c);
    Base.Ressource(k, AGenre, ANumero, Domaine);
    // Returns the relation's number, because that is what the cousin lists contain. A test that
    // needs the course itself goes back through GetNumeroCours.
    return Base.B()->XiRelationCoursRessource()->ChercherRelation(k, AGenre, ANumero);
  }
  // With AAnnulation left empty, the ignored cousins are ignored over the evaluated weeks
  // themselves, here 1 to 4; a non-empty domain takes their place.
  void Evaluer(uint32_t ACours, TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles,
               std::span<const uint32_t> AIgnores = {}, const TypeDomaine& AAnnulation = {}) {
    Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, Domaine, AMode, nullptr, nullptr,
                                         {}, *VP, AIgnores, AAnnulation, TypeModeAuto::cModeManuel,
                                         nullptr);
  }
  std::string R(G AGenre, uint32_t ANumero) {
    return std::to_string(int(AGenre)) + "/" + std::to_string(ANumero);
  }

  essai::TBaseMoteurEssai Base;
  std::unique_ptr<TJeuEssai> Jeu;
  TContexteContraintesCours* Contexte = nullptr;
  std::unique_ptr<TValeursPlaces> VP;
  TJournal Journal;
  TDirecteEssai *D0 = nullptr, *D1 = nullptr, *D2 = nullptr;
  TIndirecteEssai *I3 = nullptr, *I4 = nullptr;
  uint32_t Prof = 0;
  const TypeDomaine Domaine = Semaines({1, 2, 3, 4});
};

TEST_F(Evaluation, CoursDeGroupesSeulsNiveauxZeroEtUn) {
  ConstraintesParNiveau();
  const uint32_t k = Base.Cours(2, Domaine);
  Base.Ressource(k, G::Groupe, Base.Groupe(), Domaine);
  Evaluer(k);
  // The first two levels run once for the course, before any resource is chosen, hence the number
  // 0. The group, its only resource, brings no line from the levels that follow.
  EXPECT_EQ(Journal, (TJournal{"N0 " + R(G::Groupe, 0), "N1 " + R(G::Groupe, 0)}));
}

TEST_F(Evaluation, RessourcesDansLOrdreEtGroupesDeSallesDuPlusProche) {
  ConstraintesParNiveau();
  const uint32_t salle = Base.Salle(), g1 = Base.Salle(), g2 = Base.Salle();
  // The container comes first, then the member: g1 contains salle and g2 contains g1, so g2
  // contains the evaluated room only through g1.
  Base.MembreSalle(g1, salle);
  Base.MembreSalle(g2, g1);
  const uint32_t classe = Base.Classe();
  const uint32_t k = Base.Cours(1, Domaine);
  // Attached as room, class, teacher, the reverse of the expected order, so the journal can't be
  // right merely by following the order of insertion.
  Base.Ressource(k, G::Salle, salle, Domaine);
  Base.Ressource(k, G::Classe, classe, Domaine);
  Base.Ressource(k, G::Professeur, Prof, Domaine);
  const uint32_t surProf = CoursPlace(3, G::Professeur, Prof);
  const uint32_t surG1 = CoursPlace(4, G::Salle, g1);
  const uint32_t surG2 = CoursPlace(5, G::Salle, g2);
  Evaluer(k);
  // Each resource goes through level 2 and then level 3 before the next one starts. Level 4
  // follows for the room alone, once per containing room and nearest first, and the context still
  // names the evaluated room. The courses standing in g1 and g2 appear there and not among the
  // room's own cousins.
  const TJournal attendu{
      "N0 " + R(G::Groupe, 0),
      "N1 " + R(G::Groupe, 0),
      "N2 " + R(G::Professeur, Prof),
      "N3 " + R(G::Professeur, Prof) + " [ " + std::to_string(surProf) + " ]",
      "N2 " + R(G::Classe, classe),
      "N3 " + R(G::Classe, classe) + " [ ]",
      "N2 " + R(G::Salle, salle),
      "N3 " + R(G::Salle, salle) + " [ ]",
      "N4 " + R(G::Salle, salle) + " [ " + std::to_string(surG1) + " ]",
      "N4 " + R(G::Salle, salle) + " [ " + std::to_string(surG2) + " ]",
  };
  // The expected order rests on the numeric order of the genres. These asserts stop the test with
  // a clear cause if the enumeration is rearranged.
  ASSERT_LT(int(G::Professeur), int(G::Classe));
  ASSERT_LT(int(G::Classe), int(G::Salle));
  EXPECT_EQ(Journal, attendu);
  EXPECT_EQ(Jeu->Cycles, 0);
}

TEST_F(Evaluation, CycleDeSallesArreteAvecUneLigneDeJournal) {
  const uint32_t salle = Base.Salle(), g1 = Base.Salle(), g2 = Base.Salle();
  Base.MembreSalle(g1, salle);
  Base.MembreSalle(g2, g1);
  Base.MembreSalle(g1, g2);  // a damaged table: g1 and g2 contain each other
  std::vector<uint32_t> salles;
  // The walk goes from salle to g1, then g2, then meets g1 again and stops with one journal line.
  // Each container is returned once, and the starting room isn't in the result.
  Jeu->SallesContenantes(salle, salles);
  EXPECT_EQ(salles, (std::vector<uint32_t>{g1, g2}));
  EXPECT_EQ(Jeu->Cycles, 1);
  // A whole evaluation of a course in that room ends too.
  ConstraintesParNiveau();
  const uint32_t k = Base.Cours(1, Domaine);
  Base.Ressource(k, G::Salle, salle, Domaine);
  Evaluer(k);
  // Counts the lines that begin with N4: two, one for g1 and one for g2, although no course stands
  // in either room.
  EXPECT_EQ(std::count_if(Journal.begin(), Journal.end(),
                          [](const std::string& s) { return s.rfind("N4", 0) == 0; }),
            2);
  // The direct call above counted one cycle and this evaluation exactly one more, so a damaged
  // table costs one line per evaluation here.
  EXPECT_EQ(Jeu->Cycles, 2);
}

TEST_F(Evaluation, CousinsAIgnorerDomaineVideEtZeroNonGarde) {
  ConstraintesParNiveau();
  const uint32_t k = Base.Cours(1, Domaine);
  Base.Ressource(k, G::Professeur, Prof, Domaine);
  std::vector<uint32_t> vus;
  TypeDomaine domaineVu;
  D1->AuAppliquer = [&](TContexteContraintesCours& C) {
    // The hook runs in both evaluations below, so the previous numbers are dropped first. The list
    // can be null, as it is after an evaluation, hence the test on the pointer.
    vus.clear();
    if (const TTableauIndices* t = C.NumerosCousinsAIgnorer())
      for (uint32_t x : *t) vus.push_back(x);
    domaineVu = C.DomaineCousinAIgnorer;
  };
  // The two zeros are dropped and the rest comes out in ascending order: {0, 7, 0, 5} is seen as
  // {5, 7}.
  const uint32_t ignores[] = {0, 7, 0, 5};
  Evaluer(k, meEvaluerCoursPlacesPossibles, ignores);
  EXPECT_EQ(vus, (std::vector<uint32_t>{5, 7}));
  EXPECT_EQ(domaineVu, Domaine);
  Evaluer(k, meEvaluerCoursPlacesPossibles, ignores, Semaines({2}));
  EXPECT_EQ(domaineVu, Semaines({2}));
  // None survive the evaluation.
  EXPECT_EQ(Contexte->NumerosCousinsAIgnorer(), nullptr);
  EXPECT_FALSE(Contexte->GerePlacesOuCousinGenant());
}

TEST_F(Evaluation, CousinIgnoreEtSonFils) {
  ConstraintesParNiveau();
  const uint32_t k = Base.Cours(1, Domaine);
  Base.Ressource(k, G::Professeur, Prof, Domaine);
  const uint32_t r1 = CoursPlace(3, G::Professeur, Prof);
  const uint32_t r2 = CoursPlace(6, G::Professeur, Prof);
  // The list of cousins to ignore takes course numbers while the journal shows relation numbers,
  // so r1 is turned back into its course.
  const uint32_t c1 = Base.B()->XiRelationCoursRessource()->GetNumeroCours(r1);
  Evaluer(k, meEvaluerCoursPlacesPossibles, std::span<const uint32_t>(&c1, 1));
  // The teacher is the only resource and brings no level 4, so the last line of the journal is the
  // level 3 line with the cousins that were kept.
  EXPECT_EQ(Journal.back(), "N3 " + R(G::Professeur, Prof) + " [ " + std::to_string(r2) + " ]");
  // Over weeks beyond the ignoring weeks, the cousin stays.
  Journal.clear();
  // The evaluation covers weeks 1 to 4 but ignores the cousin in week 1 alone. It still counts in
  // weeks 2 to 4, so both relations are listed.
  Evaluer(k, meEvaluerCoursPlacesPossibles, std::span<const uint32_t>(&c1, 1), Semaines({1}));
  EXPECT_EQ(Journal.back(), "N3 " + R(G::Professeur, Prof) + " [ " + std::to_string(r1) + " " +
                                std::to_string(r2) + " ]");
}

TEST_F(Evaluation, CousinAIgnorerEtAEcarterParEtatEtStatut) {
  const uint32_t k = Base.Cours(1, Domaine);
  Base.Ressource(k, G::Professeur, Prof, Domaine);
  struct Cas {
    const char* Nom;
    TypeEtatCours Etat;
    TypeStatutCours Statut;
    TypeDomaine Semaines;
    bool Ecarte;
  };
  // The weeks are compared with 1 and 2 below: a placed course of week 1 meets them and is kept,
  // the same course in week 9 doesn't and is set aside. With weeks that meet, a course still to
  // place, one in failure and a class council are set aside as well.
  const Cas cas[] = {
      {"posé", TypeEtatCours::Pose, TypeStatutCours::EnseignementNormal, Semaines({1}), false},
      {"imposé", TypeEtatCours::Impose, TypeStatutCours::EnseignementNormal, Semaines({1}), false},
      {"à poser", TypeEtatCours::APoser, TypeStatutCours::EnseignementNormal, Semaines({1}), true},
      {"en échec", TypeEtatCours::EnEchec, TypeStatutCours::EnseignementNormal, Semaines({1}),
       true},
      {"posé, semaines ailleurs", TypeEtatCours::Pose, TypeStatutCours::EnseignementNormal,
       Semaines({9}), true},
      {"conseil", TypeEtatCours::Pose, TypeStatutCours::ConseilDeClasse, Semaines({1}), true},
  };
  // The context of an evaluation of k.
  Contexte->CoursAEvaluer.Numero = k;
  // The two predicates are called without an evaluation around them, so the test fills in the
  // context itself. This clears the father and son fields before the cases that don't concern
  // them.
  Contexte->CoursAEvaluerPlus = {};
  for (const Cas& c : cas) {
    const uint32_t x = Base.Cours(1, c.Semaines);
    TypeCours enr = Base.B()->XiCours()->Article(x);
    enr.Etat = c.Etat;
    enr.StatutCours = c.Statut;
    Base.B()->XiCours()->Modifier(x, enr);
    EXPECT_EQ(Jeu->CousinAEcarter(x, Semaines({1, 2})), c.Ecarte) << c.Nom;
  }
  EXPECT_TRUE(Jeu->CousinAIgnorer(k, Domaine)) << "le cours évalué";
  // A son of the evaluated father; a father always set aside without an
  // optimiser.
  const uint32_t pere = Base.Pere(2, Domaine, TypeGenrePeriode::SemaineAB);
  const uint32_t fils = Base.Fils(pere, 0, 1, Domaine);
  EXPECT_TRUE(Jeu->CousinAEcarter(pere, Domaine));
  Contexte->CoursAEvaluer.Numero = pere;
  // The son is ignored because its own father is now the evaluated course, which would otherwise
  // meet its own parts as rivals.
  EXPECT_TRUE(Jeu->CousinAIgnorer(fils, Domaine));
  // A son of an unplaced father keeps only its brothers.
  const uint32_t frere = Base.Fils(pere, 1, 1, Domaine);
  const uint32_t autre = Base.Cours(1, Domaine);
  Contexte->CoursAEvaluer.Numero = fils;
  Contexte->CoursAEvaluerPlus.FilsDePereNonPlace = true;
  Contexte->CoursAEvaluerPlus.NumeroPere = pere;
  // Under an unplaced father the rule turns round: the brother, known by the shared father's
  // number, is kept, and an unrelated course in the same weeks is ignored.
  EXPECT_FALSE(Jeu->CousinAIgnorer(frere, Domaine));
  EXPECT_TRUE(Jeu->CousinAIgnorer(autre, Domaine));
}

TEST_F(Evaluation, PlaceUniqueDUnFilsDePereNonPlace) {
  ConstraintesParNiveau();
  const uint32_t pere = Base.Pere(2, Domaine, TypeGenrePeriode::SemaineAB);  // to place
  const uint32_t fils = Base.Fils(pere, 0, 1, Domaine);
  Base.Ressource(fils, G::Professeur, Prof, Domaine);
  TypeOptionsEvaluation options;
  TypeDiagnostics inactifs;
  uint32_t placeUnique = 0;
  // Captured at level 0, while the evaluation runs, since the context doesn't keep all its
  // settings after the call.
  D0->AuAppliquer = [&](TContexteContraintesCours& C) {
    options = C.OptionsEvaluation;
    inactifs = C.DiagnosticsInactifs();
    placeUnique = C.CoursAEvaluer.PlaceUnique;
  };
  Jeu->DiagnosticCoursAPlaceUnique(TypeDateEffet(), fils, Domaine, 3, *VP, {}, nullptr, nullptr,
                                   TypeModeAuto::cModeManuel, nullptr);
  EXPECT_FALSE(options.Contient(oeAvecPlaceUnique));
  // The requested place 3 is not used for this son: the context holds PlacesParSemaine instead,
  // and the single-place option is gone.
  EXPECT_EQ(placeUnique, Contexte->InfoBase.PlacesParSemaine);
  // Goes through every diagnostic, so the inactive set must be the exact complement of the active
  // one: none missing and none in excess.
  for (int32_t d = 0; d < KNombreDiagnostics; ++d)
    EXPECT_EQ(inactifs.Contient(TypeDiagnostic(d)),
              !DiagnosticsActifsFilsDePereNonPlace().Contient(TypeDiagnostic(d)))
        << d;
  // The same son once its father is placed: one place, diagnostics as given.
  TypeCours p = Base.B()->XiCours()->Article(pere);
  p.Etat = TypeEtatCours::Pose;
  Base.B()->XiCours()->Modifier(pere, p);
  Jeu->DiagnosticCoursAPlaceUnique(TypeDateEffet(), fils, Domaine, 3, *VP, {}, nullptr, nullptr,
                                   TypeModeAuto::cModeManuel, nullptr);
  EXPECT_TRUE(options.Contient(oeAvecPlaceUnique));
  EXPECT_EQ(placeUnique, 3u);
  // The same set was used just before with many diagnostics inactive, so an empty set here also
  // shows that nothing was carried over.
  EXPECT_TRUE(inactifs.EstVide());
}

TEST_F(Evaluation, PanneLaisseToutPropreEtLaSuivanteRepartDeZero) {
  ConstraintesParNiveau();
  // The fixture's set has no optimiser. A second set is built here with one, so that its counter
  // can be checked after the failure.
  TOptimisationsCoursPeres optim(Base.B());
  auto contexte = std::make_unique<TContexteContraintesCours>(Base.B(), false);
  TJeuEssai jeu(Base.B(), &optim, std::move(contexte), TypeDiagnostics{});
  // The only constraint of this set, which is why the last journal comparison holds a single line
  // and no level 0 to 2.
  auto* i3 = static_cast<TIndirecteEssai*>(jeu.AjouterContrainte(
      ncContrainteDeCousin, std::make_unique<TIndirecteEssai>("N3", &Journal)));
  const uint32_t k = Base.Cours(1, Domaine);
  Base.Ressource(k, G::Professeur, Prof, Domaine);
  const uint32_t r = CoursPlace(3, G::Professeur, Prof);
  const uint32_t ignore = 99;
  i3->Lever = true;
  // Moves the current record of the courses to the cousin's course, so that the evaluation has a
  // definite position to give back. The number is noted on the next line and compared after the
  // failure.
  ASSERT_TRUE(Base.B()->XiCours()->Courant()->Acceder(
      r == 0 ? 1 : Base.B()->XiRelationCoursRessource()->GetNumeroCours(r)));
  const uint32_t courant = Base.B()->XiCours()->Courant()->NumeroArticleCourant();
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  EXPECT_THROW(jeu.AppliquerContraintesCoursNumero(TypeDateEffet(), k, Domaine,
                                                   meEvaluerCoursMeilleurePlace, nullptr, nullptr,
                                                   {}, vp, std::span<const uint32_t>(&ignore, 1),
                                                   {}, TypeModeAuto::cModeManuel, nullptr),
               std::runtime_error);
  TContexteContraintesCours& c = *jeu.ContexteCours();
  // The exception leaves from level 3, with a resource under evaluation. The counter must be back
  // at 0, the lists, the mask and the resource evaluator gone, and the current records where they
  // were before the call.
  EXPECT_EQ(optim.Compteur(), 0);
  EXPECT_EQ(c.NumerosCousinsAIgnorer(), nullptr);
  EXPECT_FALSE(c.GerePlacesOuCousinGenant());
  EXPECT_EQ(c.Masque(), nullptr);
  EXPECT_EQ(jeu.EvaluationRessource(), nullptr);
  EXPECT_EQ(Base.B()->XiCours()->Courant()->NumeroArticleCourant(), courant);
  EXPECT_EQ(Base.B()->XiProfesseur()->Courant()->NumeroArticleCourant(), 0u);
  i3->Lever = false;
  // The failed run had already written its N3 line before raising; without this the comparison
  // below would find two.
  Journal.clear();
  // Reuses the set and the place values of the failed run on purpose: the result must owe nothing
  // to them, and the course ignored then is no longer passed.
  jeu.AppliquerContraintesCoursNumero(TypeDateEffet(), k, Domaine, meEvaluerCoursPlacesPossibles,
                                      nullptr, nullptr, {}, vp, TypeModeAuto::cModeManuel);
  EXPECT_EQ(Journal, (TJournal{"N3 " + R(G::Professeur, Prof) + " [ " + std::to_string(r) + " ]"}));
  EXPECT_EQ(vp.CoursEvalue.Numero, k);
}

TEST_F(Evaluation, PermutablesSeulementPendantLAppel) {
  ConstraintesParNiveau();
  struct TPermutablesEssai : ICoursPermutables {
    bool EstCoursNumeroPermutable(uint32_t ACours) const override { return ACours == 4; }
  } permutables;
  const uint32_t k = Base.Cours(1, Domaine);
  const ICoursPermutables* vu = nullptr;
  TypeOptionsEvaluation options;
  D0->AuAppliquer = [&](TContexteContraintesCours& C) {
    // Reads the set while the call runs, the only time at which it may know the local object
    // passed to it.
    vu = Jeu->Permutables();
    options = C.OptionsEvaluation;
  };
  D0->Lever = true;
  EXPECT_THROW(Jeu->AppliquerContraintesCoursPermutables(TypeDateEffet(), k, Domaine, nullptr, {},
                                                         *VP, &permutables),
               std::runtime_error);
  EXPECT_EQ(vu, &permutables);
  // The set keeps a plain pointer to an object of the caller. It must be dropped even when the
  // call ends by an exception, or a later evaluation would follow a pointer to a dead object.
  EXPECT_EQ(Jeu->Permutables(), nullptr);
  EXPECT_TRUE(options.Contient(oeAvecPermutations));
}

TEST_F(Evaluation, PereHeterogeneClasseOuParties) {
  const uint32_t classe = Base.Classe();
  const uint32_t p1 = Base.Partie(classe), p2 = Base.Partie(classe);
  struct Cas {
    const char* Nom;
    std::vector<std::pair<G, uint32_t>> RessourcesDesFils;
    std::vector<std::string> Evaluees;
  };
  // The father holds the class in all three cases, but what is evaluated follows the sons: the
  // class when a son has it, along with any part held by another son, and the parts alone when no
  // son has the whole class. In the last case the sons come with p2 before p1 and the evaluation
  // still takes p1 first.
  const Cas cas[] = {
      {"fils avec la classe", {{G::Classe, classe}}, {R(G::Classe, classe)}},
      {"fils avec la classe et une partie",
       {{G::Classe, classe}, {G::PartieDivision, p2}},
       {R(G::Classe, classe), R(G::PartieDivision, p2)}},
      {"fils avec deux parties",
       {{G::PartieDivision, p2}, {G::PartieDivision, p1}},
       {R(G::PartieDivision, p1), R(G::PartieDivision, p2)}},
  };
  ConstraintesParNiveau();
  for (const Cas& c : cas) {
    const uint32_t pere = Base.Pere(1, Domaine, TypeGenrePeriode::SemaineAB);
    Base.Ressource(pere, G::Classe, classe, Domaine);
    for (const auto& [genre, numero] : c.RessourcesDesFils) {
      // Every resource gets a son of its own, so a case with two resources has two sons under one
      // father.
      const uint32_t fils = Base.Fils(pere, 0, 1, Domaine);
      Base.Ressource(fils, genre, numero ? numero : Prof, Domaine);
    }
    Journal.clear();
    Evaluer(pere);
    std::vector<std::string> evaluees;
    // Keeps the level 2 lines, one per evaluated resource, and cuts the three characters of "N2 "
    // so that the rest compares with R.
    for (const std::string& l : Journal)
      if (l.rfind("N2 ", 0) == 0) evaluees.push_back(l.substr(3));
    EXPECT_EQ(evaluees, c.Evaluees) << c.Nom;
  }
}

TEST_F(Evaluation, SalleARemplacerParElleOuUneSalleQuiLaContient) {
  const uint32_t remplacee = Base.Salle(), g1 = Base.Salle(), autre = Base.Salle(),
                 g2 = Base.Salle();
  Base.MembreSalle(g1, remplacee);
  Base.MembreSalle(g2, autre);
  ConstraintesParNiveau();
  const uint32_t k = Base.Cours(1, Domaine);
  Base.Ressource(k, G::Salle, remplacee, Domaine);
  Base.Ressource(k, G::Salle, autre, Domaine);
  // The resource to replace as the services set it, after the options.
  D0->AuAppliquer = [&](TContexteContraintesCours& C) {
    C.RessourceARemplacer = {G::Salle, remplacee};
  };
  std::vector<std::pair<std::string, int32_t>> increments;
  D2->AuAppliquer = [&](TContexteContraintesCours& C) {
    // The room being replaced asks for no additional room, so its increment is 0; the course's
    // other room is still needed beside it and gets 1.
    increments.emplace_back(Ressource(C), C.IncrementNbSallesNecessaire);
  };
  std::vector<int32_t> incrementsGroupes;
  // Runs once per containing room: first for remplacee through g1, giving 0, then for autre
  // through g2, giving 1.
  I4->AuAppliquer = [&](TContexteContraintesCours& C) {
    incrementsGroupes.push_back(C.IncrementNbSallesNecessaire);
  };
  // This mode sets oeAvecRessourceARemplacer but names no resource, which is why the level 0 hook
  // has to supply it before the rooms are reached.
  Evaluer(k, meEvaluerCoursRessourcePossible);
  const std::vector<std::pair<std::string, int32_t>> attendu{{R(G::Salle, remplacee), 0},
                                                             {R(G::Salle, autre), 1}};
  EXPECT_EQ(increments, attendu);
  // g1 contains the replaced room, g2 does not.
  EXPECT_EQ(incrementsGroupes, (std::vector<int32_t>{0, 1}));
}

// --- Subjects and occurrences.

TEST_F(Evaluation, MatieresEtOccurrencesSimplePereEtRemplace) {
  const uint32_t m1 = Base.Matiere(), m2 = Base.Matiere(), m3 = Base.Matiere();
  const uint32_t prof2 = Base.Professeur(), prof3 = Base.Professeur();
  // Prof and prof2 may be present twice at once. prof3 keeps its default, and the cases expect it
  // to count for one.
  for (const uint32_t p : {Prof, prof2}) {
    TypeProfesseur r = Base.B()->XiProfesseur()->Article(p);
    r.NombreDOccurences = 2;
    Base.B()->XiProfesseur()->Modifier(p, r);
  }
  // A simple course holding Prof twice and prof3 once.
  const uint32_t simple = Base.Cours(1, Domaine, m1);
  Base.Ressource(simple, G::Professeur, Prof, Domaine);
  Base.Ressource(simple, G::Professeur, Prof, Domaine);
  Base.Ressource(simple, G::Professeur, prof3, Domaine);
  // A father holding prof2 twice, whose sons hold Prof (m2) and prof2 (m3):
  // the occurrences count the evaluated course's own relations.
  const uint32_t pere = Base.Pere(2, Domaine, TypeGenrePeriode::SemaineAB);
  Base.Ressource(pere, G::Professeur, prof2, Domaine);
  Base.Ressource(pere, G::Professeur, prof2, Domaine);
  const uint32_t f1 = Base.Fils(pere, 0, 1, Domaine, TypeGenrePeriode::SemaineAB, m2);
  const uint32_t f2 = Base.Fils(pere, 1, 1, Domaine, TypeGenrePeriode::SemaineAB, m3);
  Base.Ressource(f1, G::Professeur, Prof, Domaine);
  Base.Ressource(f2, G::Professeur, prof2, Domaine);
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    uint32_t Evalue;
    TypeOptionsEvaluation Options;
    uint32_t Remplace;  // 0: none given
    std::vector<uint32_t> Matieres;
    int32_t Occurrences;  // from 1
  };
  // Prof is attached twice to the simple course, so he needs 2. On the father, prof2 needs 2
  // through the father's own two relations and takes the subject m3 from the son that holds him;
  // Prof, absent from the father's relations, stays at 1 with m2. In a replacement the count
  // follows the teacher replaced and not the one evaluated: prof3 taking over from Prof needs 2.
  // With no teacher named, both sons' subjects are taken and the count is 3.
  const Cas cas[] = {
      {"simple, deux fois le professeur", simple, Prof, {}, 0, {m1}, 2},
      {"simple, professeur d'une occurrence", simple, prof3, {}, 0, {m1}, 1},
      {"pere: les fils du professeur", pere, prof2, {}, 0, {m3}, 2},
      {"pere: l'autre fils", pere, Prof, {}, 0, {m2}, 1},
      {"remplacement d'un professeur donne",
       simple,
       prof3,
       {oeAvecRessourceARemplacer},
       Prof,
       {m1},
       2},
      {"remplacement d'un professeur d'une occurrence",
       simple,
       Prof,
       {oeAvecRessourceARemplacer},
       prof3,
       {m1},
       1},
      {"pere, remplacement sans professeur donne",
       pere,
       prof2,
       {oeAvecRessourceARemplacer},
       0,
       {m2, m3},
       3},
  };
  for (const Cas& c : cas) {
    Contexte->CoursAEvaluer.Numero = c.Cours;
    Contexte->OptionsEvaluation = c.Options;
    Contexte->RessourceAEvaluer = {G::Professeur, c.Evalue};
    Contexte->RessourceARemplacer = {G::Professeur, c.Remplace};
    // Count and subjects are set afresh, so that no case inherits the result of the one before;
    // the expected figures count from this 1.
    Contexte->NbOccurrencesRessourceNecessaires = 1;
    Contexte->NumerosMatieresAEvaluer.Clear();
    Jeu->DeterminerMatieresEtOccurrences(Domaine);
    std::vector<uint32_t> matieres;
    // Keeps the three subjects made by this test and passes over any other number in the list, so
    // the expected lists name m1 to m3 alone.
    for (uint32_t m : Contexte->NumerosMatieresAEvaluer)
      if (m == m1 || m == m2 || m == m3) matieres.push_back(m);
    EXPECT_EQ(matieres, c.Matieres) << c.Nom;
    EXPECT_EQ(Contexte->NbOccurrencesRessourceNecessaires, c.Occurrences) << c.Nom;
  }
}

// With the best place, the resource's wishes reach the set's evaluator of
// the running evaluation.
TEST_F(Evaluation, VoeuxDansLEvaluateurDuJeu) {
  TypeDisponibilite d;
  Base.B()->XiDisponibilite()->ValeursParDefaut(d);
  d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
  d.NumeroArticle = Prof;
  // Places 2 and 3 of the first day are bits 2 and 3 of the day's mask, hence the 0b1100 expected
  // at the end.
  d.PlaceDebut = 2;
  d.PlaceFin = 3;
  d.GenreDisponibilite = GD_Voeu;
  d.DomaineDisponibilite = Semaines({2});
  Base.B()->XiDisponibilite()->CreerArticle(d);
  Jeu->AjouterContrainte(ncContrainteDeRessource,
                         std::make_unique<TContrainteIndisponibilitesEtVoeuxRessource>(
                             Base.B(), TypeDiagnostics{DiagVoeuRessource}, false));
  // Stands one level after the wishes, so it looks at the evaluator once the resource level has
  // filled it.
  auto* temoin = static_cast<TIndirecteEssai*>(Jeu->AjouterContrainte(
      ncContrainteDeCousin, std::make_unique<TIndirecteEssai>("N3", &Journal)));
  std::vector<TypePlacesJour> voeux;
  temoin->AuAppliquer = [&](TContexteContraintesCours&) {
    const TEvaluationRessource* e = Jeu->EvaluationRessource();
    // 0xFF stands for "no evaluator". It can't be confused with the wish of this test, which sets
    // two bits. The mode without the best place gives this mark.
    voeux.push_back(e ? e->GetOccupationJour(2, 0).Voeu : TypePlacesJour(0xFF));
  };
  const uint32_t k = Base.Cours(1, Domaine);
  Base.Ressource(k, G::Professeur, Prof, Domaine);
  Evaluer(k, meEvaluerCoursMeilleurePlace);
  Evaluer(k, meEvaluerCoursPlacesPossibles);
  EXPECT_EQ(voeux, (std::vector<TypePlacesJour>{TypePlacesJour(0b1100), TypePlacesJour(0xFF)}));
}

// --- Three courses, every mode, against a table computed by hand.
//
// A (two places, weeks 1 and 2, unplaced) holds the teacher P, the class C
// and the room S; B (P, one place) stands at 10 and K (C, week 1 only) at
// 20. The room is unavailable at 3 and wished (+4) at 12 in week 2; A has a
// soft unavailability at 17 in week 1. Levels: A's availabilities, the
// room's and the week distribution. With the best place the class's day
// is scored with the free-day weight 3 (its only non-zero weight) times 5
// per free day: a start on a day the class has free costs 15 (not on day 2
// of week 1, where K stands); C is lighter in week 2 by one place, worth 2
// there at each of the three resource passes.

class TroisCours : public ::testing::Test {
 protected:
  static constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;

  TroisCours() {
    // This is the +4 of the tables below; the set's options were all put to 0 by the helper class.
    E.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::VoeuRessource, 4);
    const uint32_t p = E.Base.Professeur(), c = E.Base.Classe(), salle = E.Base.Salle();
    A = E.Cours(2, Semaines({1, 2}));
    E.Modifier(A, [](TypeCours& x) { x.Etat = TypeEtatCours::APoser; });
    for (const auto& [g, n] :
         {std::pair{G::Professeur, p}, std::pair{G::Classe, c}, std::pair{G::Salle, salle}})
      E.Base.Ressource(A, g, n, Semaines({1, 2}));
    // Makes a placed one-place course with a single resource. With eight places a day, 10 is the
    // third place of day 1 and 20 the fifth of day 2, counting days from 0.
    auto place = [&](G AGenre, uint32_t ANumero, uint32_t APlace, const TypeDomaine& ASemaines) {
      const uint32_t k = E.Cours(1, ASemaines);
      E.Modifier(k, [&](TypeCours& x) {
        x.Place = APlace;
        x.Etat = TypeEtatCours::Pose;
      });
      E.Base.Ressource(k, AGenre, ANumero, ASemaines);
    };
    place(G::Professeur, p, 10, Semaines({1, 2}));
    place(G::Classe, c, 20, Semaines({1}));
    Disponibilite(TypeGenreArticleDispo::GA_Salle, salle, GD_IndisponibiliteDure, 3,
                  Semaines({1, 2}));
    Disponibilite(TypeGenreArticleDispo::GA_Salle, salle, GD_Voeu, 12, Semaines({2}));
    Disponibilite(TypeGenreArticleDispo::GA_Cours, A, GD_IndisponibiliteSouple, 17, Semaines({1}));

    auto contexte = std::make_unique<TContexteContraintesCours>(E.B(), false);
    // A set of its own with three constraints, none at the cousin level. So a course standing at a
    // place doesn't forbid it here: 20 stays possible in week 1 although K is there.
    Jeu = std::make_unique<TJeuDeContraintesCours>(E.B(), nullptr, std::move(contexte),
                                                   TypeDiagnostics{});
    Jeu->AjouterContrainte(
        ncContrainteDeCours,
        std::make_unique<TContrainteIndisponibilitesEtVoeuxCours>(
            E.B(), TypeDiagnostics{DiagVoeuCours, DiagIndisponibiliteSoupleCours,
                                   DiagIndisponibiliteCours, DiagChoixSemaineCours}));
    Jeu->AjouterContrainte(
        ncContrainteDeRessource,
        std::make_unique<TContrainteIndisponibilitesEtVoeuxRessource>(
            E.B(),
            TypeDiagnostics{DiagVoeuRessource, DiagIndisponibiliteSoupleSalle,
                            DiagIndisponibiliteDureRessource, DiagIndisponibiliteEtablissement},
            false));
    Jeu->AjouterContrainte(ncContrainteDeRessource, std::make_unique<TContrainteRepartitionSemaine>(
                                                        E.B(), TypeDiagnostics{DiagAucun}));
    VP = std::make_unique<TValeursPlaces>(Jeu->ContexteCours()->InfoBase);
  }
  void Disponibilite(TypeGenreArticleDispo AArticle, uint32_t ANumero,
                     TypeGenreDisponibilite AGenre, uint32_t APlace, const TypeDomaine& ADomaine) {
    TypeDisponibilite d;
    E.B()->XiDisponibilite()->ValeursParDefaut(d);
    d.GenreArticle = AArticle;
    d.NumeroArticle = ANumero;
    // First and last place are the same, so the record covers one place. A course of two places is
    // touched by it from two starts: an unavailability at 3 forbids starting at 2 and at 3.
    d.PlaceDebut = d.PlaceFin = APlace;
    d.GenreDisponibilite = AGenre;
    d.DomaineDisponibilite = ADomaine;
    E.B()->XiDisponibilite()->CreerArticle(d);
  }
  // The probed places of a week: "x" forbidden, else the value.
  std::string Sonde(int32_t ASemaine, bool APlaceUnique = false, uint32_t APlace = 0) const {
    // Gives for example "x 0 4". A forbidden place shows as x whatever value it holds, so the
    // tables say nothing about the values of forbidden places.
    std::string r;
    // A single-place evaluation is read at that place alone; the other modes are read at ten
    // places chosen to touch each rule.
    const std::vector<uint32_t> places =
        APlaceUnique ? std::vector<uint32_t>{APlace}
                     : std::vector<uint32_t>{2, 3, 7, 11, 12, 13, 16, 17, 20, 30};
    for (uint32_t q : places) {
      if (!r.empty()) r += ' ';
      r += VP->Possible(ASemaine, q) ? std::to_string(VP->GetValeur(ASemaine, q)) : "x";
    }
    return r;
  }

  essai::TJeuContraintesEssai E;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TValeursPlaces> VP;
  uint32_t A = 0;
};

TEST_F(TroisCours, ValeursDeChaqueMode) {
  // Probes 2 3 7 11 12 13 16 17 20 30; 7 lies off the grid for two places.
  const std::string possibles1 = "x x x 0 0 0 x x 0 0", possibles2 = "x x x 4 4 0 0 0 0 0";
  // Week 1: 11 to 13 and 30 start on days the class has free, 3 x 5 = 15, so -15; 20 is on the day
  // of K, so 0. Week 2: the lighter week gives 2 at each of three passes, so -15 + 6 = -9, and the
  // wish at 12 adds 4 for the starts 11 and 12, which gives -5. Starts 16 and 17 are forbidden in
  // week 1 alone, by the soft unavailability at 17.
  const std::string meilleure1 = "x x x -15 -15 -15 x x 0 -15",
                    meilleure2 = "x x x -5 -5 -9 -9 -9 -9 -9";
  struct Cas {
    TypeModeEvaluationCours Mode;
    std::string Semaine1, Semaine2;
  };
  // Two modes carry the best-place option and give the scored values. The other four share the
  // plain table, in which only the wish at 12 is worth anything.
  const Cas cas[] = {
      {meEvaluerCoursMeilleurePlace, meilleure1, meilleure2},
      {meEvaluerCoursPlacesPossibles, possibles1, possibles2},
      {meEvaluerCoursSolutionEchec, meilleure1, meilleure2},
      {meEvaluerCoursRessourcePossible, possibles1, possibles2},
      {meEvaluerCoursPermutations, possibles1, possibles2},
      {meEvaluerSubstitutPlacesPossibles, possibles1, possibles2},
  };
  // The values must be the same with and without a diagnostics object: collecting reasons may not
  // change what is forbidden or how a place is scored.
  for (const bool avecDiagnostics : {false, true}) {
    TDiagnostics diagnostics(E.B(), Semaines({1, 2}));
    for (const Cas& c : cas) {
      Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), A, Semaines({1, 2}), c.Mode,
                                           avecDiagnostics ? &diagnostics : nullptr, nullptr, {},
                                           *VP, TypeModeAuto::cModeManuel);
      // The same place values serve all the modes in turn, so a -15 left over from the best-place
      // run would show in the plain run that follows it.
      EXPECT_EQ(Sonde(1), c.Semaine1) << int(c.Mode) << " " << avecDiagnostics;
      EXPECT_EQ(Sonde(2), c.Semaine2) << int(c.Mode) << " " << avecDiagnostics;
      // Asked in both passes of the outer loop: the place values keep the reason for a refusal
      // even when no diagnostics object was given.
      EXPECT_EQ(VP->DiagnosticsALaPlace(3, Semaines({1, 2})),
                TypeDiagnostics{DiagIndisponibiliteDureRessource})
          << int(c.Mode);
      EXPECT_EQ(VP->DiagnosticsALaPlace(17, Semaines({1})),
                TypeDiagnostics{DiagIndisponibiliteSoupleCours})
          << int(c.Mode);
    }
  }
  // One place: the room's unavailability, its wish in week 2 only.
  struct Unique {
    uint32_t Place;
    std::string Semaine1, Semaine2;
  };
  // Values follow the plain table, without the scores of the best place: 12 is worth 4 in week 2
  // through the wish, and 17 is refused in week 1 only.
  for (const Unique& u : {Unique{3, "x", "x"}, Unique{12, "0", "4"}, Unique{17, "x", "0"}}) {
    Jeu->DiagnosticCoursAPlaceUnique(TypeDateEffet(), A, Semaines({1, 2}), u.Place, *VP, {},
                                     nullptr, nullptr, TypeModeAuto::cModeManuel, nullptr);
    EXPECT_EQ(Sonde(1, true, u.Place), u.Semaine1) << u.Place;
    EXPECT_EQ(Sonde(2, true, u.Place), u.Semaine2) << u.Place;
  }
}

// A as placing leaves a course off the grid: no weeks of its own. It is
// still evaluated against its resources over the weeks it may take place
// in: the room's unavailability at 3, the teacher's course at 10 and the
// room's wish at 12 hold as in every mode above.
TEST_F(TroisCours, NonPlaceSansSemainesVoitSesRessources) {
  // Empties the weeks stored in the course while its resource relations keep weeks 1 and 2. The
  // evaluation below is still asked for both weeks.
  E.Modifier(A, [](TypeCours& x) { x.DomaineCours.Vider(); });
  for (const TypeEtatCours etat : {TypeEtatCours::APoser, TypeEtatCours::EnEchec}) {
    SCOPED_TRACE(int(etat));
    E.Modifier(A, [&](TypeCours& x) { x.Etat = etat; });
    TDiagnostics diagnostics(E.B(), Semaines({1, 2}));
    Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), A, Semaines({1, 2}),
                                         meEvaluerCoursPlacesPossibles, &diagnostics, nullptr, {},
                                         *VP, TypeModeAuto::cModeManuel);
    // These are the strings of the plain table in ValeursDeChaqueMode; a change to the courses or
    // availabilities of the fixture has to be carried to both.
    EXPECT_EQ(Sonde(1), "x x x 0 0 0 x x 0 0");
    EXPECT_EQ(Sonde(2), "x x x 4 4 0 0 0 0 0");
    EXPECT_EQ(VP->DiagnosticsALaPlace(3, Semaines({1, 2})),
              TypeDiagnostics{DiagIndisponibiliteDureRessource});
  }
}

// --- The holiday cache of a substitute pass.

TEST(CacheFeries, UneFoisParPlacePendantLaPasse) {
  essai::TJeuContraintesEssai e(true);
  constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;
  auto contexte = std::make_unique<TContexteContraintesCours>(e.B(), true);
  // The cache under test belongs to the substitute set, so the set is built directly, on a context
  // made for substitutes.
  TJeuDeContraintesSubstitut jeu(e.B(), nullptr, std::move(contexte), TypeDiagnostics{});
  TypeJourFerie f;
  e.B()->XiJourFerie()->ValeursParDefaut(f);
  // Week 1 starts on Monday 1 September, so week 3 runs from the 15th to the 21st and the 17th is
  // its Wednesday.
  f.DateDebut = TDateTime(EncoderDate(2025, 9, 17));  // Wednesday of week 3
  // Half a day after midnight, so the holiday ends at noon; the course at the second place of
  // Wednesday falls within it.
  f.DateFin = TDateTime(f.DateDebut.Valeur + 0.5);
  f.Libelle = u"F";
  const uint32_t ferie = e.B()->XiJourFerie()->CreerArticle(f);
  auto cours = [&](uint32_t APlace, TypeEtatCours AEtat) {
    const uint32_t n = e.Cours(1);
    e.Modifier(n, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = AEtat;
    });
    return n;
  };
  // 2 * 8 + 1 = 17, the second place of Wednesday. The Tuesday course is at 9, and the unplaced
  // one carries the same 17 without being on the grid.
  const uint32_t mercredi = cours(2 * ppj + 1, TypeEtatCours::Pose);
  const uint32_t mardi = cours(ppj + 1, TypeEtatCours::Pose);
  const uint32_t nonPlace = cours(2 * ppj + 1, TypeEtatCours::APoser);
  const TypeDomaine semaines = Semaines({2, 3, 4});
  TJournal journal;
  auto* temoin = static_cast<TDirecteEssai*>(
      jeu.AjouterContrainte(ncContrainteDeCours, std::make_unique<TDirecteEssai>("N1", &journal)));
  std::vector<TypeDomaine> vus;
  temoin->AuAppliquer = [&](TContexteContraintesCours&) {
    // The first question fills the cache for this place, and it has to come before the holiday is
    // moved.
    vus.push_back(jeu.DomaineAbsenceCoursNominal(mercredi, semaines));
    // The holiday moves: the pass keeps what it computed for that place.
    TypeJourFerie g = e.B()->XiJourFerie()->Article(ferie);
    // 29 October falls in week 9, outside weeks 2 to 4. A fresh computation would now find
    // nothing, so a second answer of week 3 can only come from what the pass kept.
    g.DateDebut = TDateTime(EncoderDate(2025, 10, 29));
    g.DateFin = TDateTime(g.DateDebut.Valeur + 0.5);
    e.B()->XiJourFerie()->Modifier(ferie, g);
    vus.push_back(jeu.DomaineAbsenceCoursNominal(mercredi, semaines));
    // The answer is limited to the weeks asked for: week 3 isn't among them, so the result is
    // empty.
    vus.push_back(jeu.DomaineAbsenceCoursNominal(mercredi, Semaines({2})));
    vus.push_back(jeu.DomaineAbsenceCoursNominal(mardi, semaines));
    // A course that isn't placed has no absence, even though its stored place is the one already
    // answered with week 3.
    vus.push_back(jeu.DomaineAbsenceCoursNominal(nonPlace, semaines));
  };
  TValeursPlaces vp(jeu.ContexteCours()->InfoBase);
  // The hook runs at the course level inside this call, so its five questions are all put during
  // the pass.
  jeu.AppliquerContraintesCoursNumero(TypeDateEffet(), e.Cours(1), semaines,
                                      meEvaluerSubstitutPlacesPossibles, nullptr, nullptr, {}, vp,
                                      TypeModeAuto::cModeManuel);
  EXPECT_EQ(vus, (std::vector<TypeDomaine>{Semaines({3}), Semaines({3}), {}, {}, {}}));
  // Outside a pass the base answers: the holiday has moved away.
  EXPECT_EQ(jeu.DomaineAbsenceCoursNominal(mercredi, semaines), TypeDomaine());
}

}  // namespace jeu_cours_test
}  // namespace tessaron
