/*
 * Runs the constraints that a class's pairs of subjects put on the place of a course, and compares
 * the forbidden starts, the placement values and the child constraints built with expected tables.
 * A test describes the course under evaluation, writes pair records and cousin courses into a
 * trial base, then evaluates and reads the result from a fresh TValeursPlaces. CoursAEvaluer, or
 * the same context fields filled by hand, has to come before Evaluer. A spy copies the state of
 * the pairs just before they are finalised, because their list is empty once the evaluation is
 * over. The bounds and the chains of zones are checked without a base, and the grouped marks
 * against a slow literal computation on random grids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesCumulDemiJournee.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/ContraintesMatieresSemaine.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/BaseMoteurEssai.h"

namespace tessaron {
namespace contraintes_matieres_test {

using essai::Semaines;
using G = TypeGenreRessource;

// The diagnostics of the subject constraints.
const TypeDiagnostics& DiagnosticsMatieres() {
  // Built on the first call and shared afterwards, so the reference returned stays valid for every
  // spy that is constructed from it.
  static const TypeDiagnostics d{DiagSuccessionMatiere,
                                 DiagMatieresIncompatiblesJournee,
                                 DiagMatieresIncompatiblesMatin,
                                 DiagMatieresIncompatiblesSoir,
                                 DiagMatieresIncompatiblesMatinOuSoir,
                                 DiagMatieresIncompatiblesDeuxJours,
                                 DiagMaximumHoraireMatiereJourneeAB,
                                 DiagMaximumHoraireMatiereMatinAB,
                                 DiagMaximumHoraireMatiereSoirAB,
                                 DiagMaximumHoraireMatiereMatinOuSoirAB,
                                 DiagMaximumHoraireMatiereJourneeQ,
                                 DiagMaximumHoraireMatiereMatinQ,
                                 DiagMaximumHoraireMatiereSoirQ,
                                 DiagMaximumHoraireMatiereMatinOuSoirQ,
                                 DiagOrdreHebdo,
                                 DiagEnchainementImposeJournee,
                                 DiagEnchainementImposeDemiJournee};
  return d;
}

// What a pair looked like just before its Finaliser.
struct TypeVueCouple {
  uint32_t Numero = 0;
  // The subjects are copied by value, like the other fields, so that a view stays readable after
  // its pair has gone back to the pool.
  uint32_t Matiere1 = 0, Matiere2 = 0;
  std::vector<std::string> Filles;
  TypeDomaine DomainePresence;
  std::vector<uint32_t> JoursInterdits;  // of the two-day child, if any
};

// A child that raises in its Finaliser.
class TFilleEnPanne : public TContrainteIndirecteCours {
 public:
  // Takes an empty domain and DiagAucun: the child is there only to raise, and forbids nothing
  // itself.
  explicit TFilleEnPanne(TContrainteCoupleMatieres* AMere)
      : TContrainteIndirecteCours(AMere->Base(), {}, DiagAucun, AMere) {}
  void Finaliser(TValeursPlaces&, const TypeDomaine&) override {
    throw std::runtime_error("panne");
  }
};

// A pair that can carry the raising child. The child is a member of the pair, not a separate
// allocation, so it lives exactly as long as the pair and can be added again each time the pair is
// reused.
class TCoupleEssai : public TContrainteCoupleMatieres {
 public:
  // Passing this to FPanne works because the base class is fully constructed before the members,
  // and the child's constructor already calls AMere->Base() on it.
  TCoupleEssai(TContraintesMatieres* AMere, const bool* APanne)
      : TContrainteCoupleMatieres(AMere), FPanne(this), FAvecPanne(APanne) {}

 protected:
  void CreerFilles() override {
    // The ordinary children are created first, so the raising one is added behind them and the
    // failure happens with real children present.
    TContrainteCoupleMatieres::CreerFilles();
    if (*FAvecPanne) AjouterFille(&FPanne);
  }

 private:
  TFilleEnPanne FPanne;
  // Points at the spy's Panne instead of holding a copy: pairs are reused from one evaluation to
  // the next, and a pair created while the flag was set must see it cleared later.
  const bool* FAvecPanne;
};

// Records the pairs before finalising them; its pairs may carry a child
// that raises.
class TMatieresEspion : public TContraintesMatieres {
 public:
  explicit TMatieresEspion(TBaseXiSco* ABase)
      : TContraintesMatieres(ABase, DiagnosticsMatieres()) {}
  // Takes the views first and only then runs the real finalisation. The reverse order would find
  // no pair left to describe. Clearing Vues at each call means that a test reads the views of the
  // last evaluation only.
  void Finaliser(TValeursPlaces& AVP, const TypeDomaine& ADomaine) override {
    Vues.clear();
    for (TContrainteCoupleMatieres* c : Couples()) {
      TypeVueCouple v{
          c->NumeroEnregistrement(), c->Matiere1(), c->Matiere2(), {}, c->DomainePresence(), {}};
      for (TContrainteIndirecteCours* f : c->Filles()) {
        v.Filles.push_back(VersUtf8(f->NomClasse()));
        // Only the two-day child has forbidden days to report, so the list stays empty for a pair
        // without one. The days are those marked by the cousins already applied, since finalising
        // has not started.
        if (auto* d = dynamic_cast<TContrainteDeuxJoursMatiere*>(f))
          for (uint32_t j : d->JoursInterdits()) v.JoursInterdits.push_back(j);
      }
      Vues.push_back(v);
    }
    TContraintesMatieres::Finaliser(AVP, ADomaine);
  }
  bool Panne = false;
  std::vector<TypeVueCouple> Vues;

 protected:
  // Hook through which the base class obtains its pairs; the address of Panne stays valid because
  // the pairs belong to this same object.
  std::unique_ptr<TContrainteCoupleMatieres> CreerCouple() override {
    return std::make_unique<TCoupleEssai>(this, &Panne);
  }
};

class Matieres : public ::testing::Test {
 protected:
  Matieres() {
    // No free half-day, so that the chains of zones are the grid's days.
    for (int32_t d = 0; d < 7; ++d)
      for (int32_t h = 0; h < 2; ++h) Grille().SetJoursLibres(h, d, false);
    auto contexte = std::make_unique<TContexteContraintesCours>(Base.B(), false);
    // The raw pointer is taken before the context is moved into Jeu, which owns it from then on.
    // Contexte must therefore not be used once Jeu is gone.
    Contexte = contexte.get();
    Jeu = std::make_unique<TJeuDeContraintes>(Base.B(), TypeDiagnostics{}, std::move(contexte));
    Ppj = Contexte->InfoBase.PlacesParJour;
    Jours = Contexte->InfoBase.JoursParSemaine;
    Classe = Base.Classe();
    // The subjects are created one after the other, so their record numbers increase with the
    // index; the selection cases rely on that order.
    for (uint32_t& m : M) m = Base.Matiere();
    // The downcast is valid because the object handed over on the same line is a TMatieresEspion.
    // Jeu owns it, and Espion only observes it.
    Espion = static_cast<TMatieresEspion*>(
        Jeu->AjouterContrainte(ncContrainteDeCousin, std::make_unique<TMatieresEspion>(Base.B())));
  }

  TParametresGrille& Grille() { return *Base.B()->ParametresGrille(); }

  // The course to evaluate, of that duration and subject, for the class (or
  // AGenre, ARessource).
  void CoursAEvaluer(uint32_t ADuree, uint32_t AMatiere, G AGenre = G::Classe,
                     uint32_t ARessource = 0) {
    // Creates a new course at each call and attaches it to the class, even when AGenre and
    // ARessource name another resource to evaluate, such as a part of that class. A zero
    // ARessource stands for the class itself.
    Evalue = Base.Cours(ADuree, Domaine, AMatiere);
    Base.Ressource(Evalue, G::Classe, Classe, Domaine);
    Contexte->CoursAEvaluer.Numero = Evalue;
    Contexte->CoursAEvaluer.Duree = ADuree;
    Contexte->RessourceAEvaluer = {AGenre, ARessource ? ARessource : Classe};
    // Tests call this several times on one context, so the subjects of the previous course are
    // removed before the new one is added.
    Contexte->NumerosMatieresAEvaluer.Clear();
    Contexte->NumerosMatieresAEvaluer.Add(AMatiere);
  }
  uint32_t Paire(uint32_t AM1, uint32_t AM2, TypeIncompatibiliteMatiereClasse AGenre,
                 TypeGenreSuccessionImposee ASuccession = gsiJplus1, uint32_t AClasse = 0) {
    TypeContrainteMatiereClasse r;
    // The default values come first, then the fields a test cares about. Anything not listed here,
    // such as MaxHeures, keeps its default and has to be changed afterwards through Modifier.
    Base.B()->XiContrainteMatiereClasse()->ValeursParDefaut(r);
    // A zero AClasse means the fixture's current class, which some tests replace between two
    // cases.
    r.NumeroClasse = AClasse ? AClasse : Classe;
    r.NumeroMatiere1 = AM1;
    r.NumeroMatiere2 = AM2;
    r.Incompatibilite = AGenre;
    r.GenreSuccessionImposee = ASuccession;
    return Base.B()->XiContrainteMatiereClasse()->CreerArticle(r);
  }
  // A cousin course of the class at APlace; its relation's number.
  uint32_t Cousin(uint32_t APlace, uint32_t ADuree, uint32_t AMatiere,
                  const TypeDomaine& ADomaine = {},
                  TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineA) {
    // An empty domain means the two weeks of Domaine, so a cousin is present in both weeks unless
    // a test restricts it.
    const TypeDomaine d = ADomaine.EstVide() ? Domaine : ADomaine;
    const uint32_t k = Base.Cours(ADuree, d, AMatiere);
    TypeCours c = Base.B()->XiCours()->Article(k);
    c.Place = APlace;
    c.Periode = APeriode;
    Base.B()->XiCours()->Modifier(k, c);
    Base.Ressource(k, G::Classe, Classe, d);
    // The evaluation takes relation numbers and not course numbers, hence the lookup after the
    // course has been linked to the class. Returning k would name a record of another table.
    return Base.B()->XiRelationCoursRessource()->ChercherRelation(k, G::Classe, Classe);
  }
  void Evaluer(const std::vector<uint32_t>& ACousins) {
    // New values for each evaluation, so that nothing forbidden or valued by an earlier one
    // remains. They have to be initialised before the constraints are applied to them. Only the
    // cousins passed in count, even if the base still holds those of earlier cases.
    VP = std::make_unique<TValeursPlaces>(Contexte->InfoBase);
    VP->Initialiser(Contexte, nullptr, nullptr, Domaine, false);
    Jeu->AppliquerContraintesRessourceEtCousins(*VP, Domaine, ACousins);
  }
  // The start places of week 1 that the cause forbade.
  std::vector<uint32_t> Interdites(TypeDiagnostic ACause, int32_t ASemaine = 1) const {
    std::vector<uint32_t> r;
    // A place is listed when it is both impossible and marked with ACause, so one that is
    // forbidden for other reasons alone is left out. The walk goes upwards, which gives a sorted
    // list that compares directly with Suite.
    for (uint32_t p = 0; p < Contexte->InfoBase.PlacesParSemaine; ++p)
      if (!VP->Possible(ASemaine, p) && VP->DiagnosticsSemaine(p, ASemaine).Contient(ACause))
        r.push_back(p);
    return r;
  }
  // Both ends are included: Suite(3, 5) gives 3, 4, 5. When ADebut is greater than AFin the result
  // is empty.
  static std::vector<uint32_t> Suite(uint32_t ADebut, uint32_t AFin) {
    std::vector<uint32_t> r;
    for (uint32_t p = ADebut; p <= AFin; ++p) r.push_back(p);
    return r;
  }

  // Declared first and so destroyed last, after the constraints and values that work on it. VP
  // comes after Jeu for the same reason: it was initialised with the context that Jeu owns.
  essai::TBaseMoteurEssai Base;
  TContexteContraintesCours* Contexte = nullptr;
  std::unique_ptr<TJeuDeContraintes> Jeu;
  std::unique_ptr<TValeursPlaces> VP;
  TMatieresEspion* Espion = nullptr;
  uint32_t Ppj = 0, Jours = 0, Classe = 0, Evalue = 0;
  uint32_t M[4] = {};
  const TypeDomaine Domaine = Semaines({1, 2});
};

// --- Selection of the records and building of the pairs.

TEST_F(Matieres, SelectionDesEnregistrements) {
  // M[0] < M[1] < M[2] < M[3] by record number.
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Matieres;  // the course's, as indexes into M
    // Records: first, second subject (indexes into M), kind; "pris" when
    // the selection takes it.
    struct Enr {
      int M1, M2;
      TypeIncompatibiliteMatiereClasse Genre;
      bool Pris;
    };
    std::vector<Enr> Enregistrements;
  };
  // Two rules meet here. When the course carries both subjects, the reversed record is dropped,
  // except for a forbidden succession, which has a meaning in each direction. When it carries only
  // the second subject, the record counts only for the oriented kinds: forbidden succession,
  // weekly order and imposed succession.
  const Cas cas[] = {
      {"deux sens, le second plus petit n'est pas pris",
       {0, 1},
       {{0, 1, MemeJournee, true}, {1, 0, MemeJournee, false}}},
      {"deux sens, succession interdite prise deux fois",
       {0, 1},
       {{0, 1, SuccessionInterdite, true}, {1, 0, SuccessionInterdite, true}}},
      {"Rien jamais pris", {0}, {{0, 1, Rien, false}, {0, 2, DeuxJours, true}}},
      {"premier par seconde matiere seulement",
       {0},
       {{0, 1, DeuxJours, true}, {0, 1, OrdreHebdo, false}, {0, 1, SuccessionInterdite, false}}},
      {"matiere en second: seuls les genres orientes",
       {1},
       {{0, 1, MemeJournee, false},
        {0, 1, SuccessionInterdite, true},
        {2, 1, OrdreHebdo, true},
        {3, 1, SuccessionImposee, true},
        {2, 1, DeuxJours, false}}},
      {"matiere en second portee aussi par le cours",
       {0, 1},
       {{0, 1, OrdreHebdo, true}, {1, 0, OrdreHebdo, false}}},
  };
  for (const Cas& c : cas) {
    // New classes for each case, so the records of the previous cases cannot be selected.
    const uint32_t classe = Base.Classe(), autre = Base.Classe();
    TypeEnsembleCardinal matieres;
    for (uint32_t i : c.Matieres) matieres.Add(M[i]);
    std::vector<uint32_t> attendus;
    for (const auto& e : c.Enregistrements) {
      const uint32_t n = Paire(M[e.M1], M[e.M2], e.Genre, gsiJplus1, classe);
      if (e.Pris) attendus.push_back(n);
      Paire(M[e.M1], M[e.M2], e.Genre, gsiJplus1, autre);  // another class's: never
    }
    std::vector<uint32_t> pris;
    Espion->SelectionnerContraintes(classe, matieres, pris);
    // The comparison covers the order as well as the content: the records must come out in the
    // order in which the case lists them.
    EXPECT_EQ(pris, attendus) << c.Nom;
  }
}

// The evaluated resource is a part, while the records are written for its class, so the pairs must
// be found through the class. Five records on M[0] and M[1] merge into one pair with five
// children; the record of the other class gives no pair, which leaves two views.
TEST_F(Matieres, PartieEvalueeContreSaClasseEtFillesParGenre) {
  const uint32_t partie = Base.Partie(Classe);
  CoursAEvaluer(1, M[0], G::PartieDivision, partie);
  // The pair's first record in index order is its smallest kind.
  Paire(M[0], M[1], DeuxJours);
  Paire(M[0], M[1], OrdreHebdo);
  Paire(M[0], M[1], SuccessionInterdite);
  Paire(M[0], M[1], SuccessionImposee, gsiDemiJournee);
  // Created last on purpose: the pair must take this number although four records of the same
  // subjects existed before it.
  const uint32_t premier = Paire(M[0], M[1], MemeDemiJournee);
  const uint32_t sansSuccession = Paire(M[0], M[2], SuccessionImposee, gsiAucune);
  const uint32_t autreClasse = Base.Classe();
  Paire(M[0], M[3], DeuxJours, gsiJplus1, autreClasse);
  Evaluer({});
  ASSERT_EQ(Espion->Vues.size(), 2u);
  EXPECT_EQ(Espion->Vues[0].Numero, premier);
  // The children follow a fixed order of creation, which is neither the order of the records above
  // nor that of their kinds.
  EXPECT_EQ(Espion->Vues[0].Filles,
            (std::vector<std::string>{"TContrainteDeuxJoursMatiere", "TContrainteSuccessionImposee",
                                      "TContrainteOrdreHebdo", "TContrainteSuccessionMatieres",
                                      "TContrainteIncompatibiliteMatiere"}));
  // An imposed succession without its form makes no child.
  EXPECT_EQ(Espion->Vues[1].Numero, sansSuccession);
  EXPECT_TRUE(Espion->Vues[1].Filles.empty());
  EXPECT_TRUE(Espion->Couples().empty());
}

TEST_F(Matieres, DiagnosticsInactifsRetirentLesFilles) {
  struct Cas {
    const char* Nom;
    TypeDiagnostics Inactifs;
    std::vector<std::string> Filles;
  };
  // A child disappears only when all its diagnostics are inactive. The imposed succession has two,
  // so switching off the one for the day keeps it, and switching off both removes it.
  const Cas cas[] = {
      {"ordre hebdomadaire", {DiagOrdreHebdo}, {"TContrainteSuccessionImposee"}},
      {"un seul enchainement inactif",
       {DiagEnchainementImposeJournee},
       {"TContrainteSuccessionImposee", "TContrainteOrdreHebdo"}},
      {"les deux enchainements",
       {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee},
       {"TContrainteOrdreHebdo"}},
  };
  CoursAEvaluer(1, M[0]);
  Paire(M[0], M[1], OrdreHebdo);
  Paire(M[0], M[1], SuccessionImposee);
  for (const Cas& c : cas) {
    // Replaces the inactive set instead of adding to it: the weekly order, absent in the first
    // case, is back in the second.
    Contexte->SetDiagnosticsInactifs(c.Inactifs);
    Evaluer({});
    ASSERT_EQ(Espion->Vues.size(), 1u) << c.Nom;
    EXPECT_EQ(Espion->Vues[0].Filles, c.Filles) << c.Nom;
  }
}

TEST_F(Matieres, PereHeterogeneSansLesMatieresUneSemaineLaLaisse) {
  // A father of two places whose son carries M[0] in week 1 and another
  // subject in week 2.
  const uint32_t pere = Base.Pere(1, Domaine, TypeGenrePeriode::SemaineAB);
  // The two sons share place 0 but live in different weeks, so the subject of the father depends
  // on the week. Only week 1 brings M[0], the subject of the pair.
  const uint32_t filsM0 = Base.Fils(pere, 0, 1, Semaines({1}), TypeGenrePeriode::SemaineAB, M[0]);
  const uint32_t filsM3 = Base.Fils(pere, 0, 1, Semaines({2}), TypeGenrePeriode::SemaineAB, M[3]);
  Base.Ressource(pere, G::Classe, Classe, Domaine);
  Contexte->CoursAEvaluer.Numero = pere;
  Contexte->CoursAEvaluer.Duree = 1;
  Contexte->RessourceAEvaluer = {G::Classe, Classe};
  Contexte->NumerosMatieresAEvaluer.Add(M[0]);
  // The mask tells the constraints which son occupies each place in each week. Its size is set
  // before the sons are added, and the context then takes ownership of it.
  auto masque = std::make_unique<TMasqueCours>();
  masque->Definir(1);
  masque->Ajouter(Semaines({1}), 0, filsM0, 1);
  masque->Ajouter(Semaines({2}), 0, filsM3, 1);
  Contexte->SetMasque(std::move(masque));
  Paire(M[0], M[1], DeuxJours);
  // The cousin is present in both weeks. Week 2 thus holds an M[1] course as well, and stays free
  // only because the father does not carry M[0] there.
  const uint32_t cousin = Cousin(3, 1, M[1]);
  Evaluer({cousin});
  ASSERT_EQ(Espion->Vues.size(), 1u);
  EXPECT_EQ(Espion->Vues[0].DomainePresence, Semaines({1}));
  // The two days forbid in week 1 only.
  EXPECT_FALSE(Interdites(DiagMatieresIncompatiblesDeuxJours, 1).empty());
  EXPECT_TRUE(Interdites(DiagMatieresIncompatiblesDeuxJours, 2).empty());
}

TEST_F(Matieres, FillesLibereesQuandUneFilleLeveAuFinaliser) {
  CoursAEvaluer(1, M[0]);
  Paire(M[0], M[1], OrdreHebdo);
  Paire(M[0], M[2], DeuxJours);
  // This record concerns neither subject of the course. It serves as a landmark: the table's
  // cursor is placed on it, and must still be there after the failed evaluation.
  const uint32_t autre = Paire(M[3], M[2], DeuxJours);
  Espion->Panne = true;
  TXiContrainteMatiereClasse& table = *Base.B()->XiContrainteMatiereClasse();
  ASSERT_TRUE(table.Courant()->Acceder(autre));
  // A failure halfway must leave no trace: no pair in use, no violable constraint still referenced
  // by the values, and the table's cursor where the caller had put it.
  EXPECT_THROW(Evaluer({Cousin(1, 1, M[1])}), std::runtime_error);
  EXPECT_TRUE(Espion->Couples().empty());
  EXPECT_EQ(VP->ContrainteViolable(), nullptr);
  EXPECT_EQ(table.Courant()->NumeroArticleCourant(), autre);
  // The pool's pairs serve again.
  Espion->Panne = false;
  Evaluer({});
  EXPECT_EQ(Espion->Vues.size(), 2u);
}

// --- Two days.

TEST_F(Matieres, DeuxJoursJoursVoisins) {
  ASSERT_EQ(Jours, 6u) << "the grid of a new base: Monday to Saturday";
  struct Cas {
    const char* Nom;
    bool DeuxJoursOuvres;  // IncompatibiliteMatiere2jours
    uint32_t Jour;         // the cousin's day
    std::vector<uint32_t> JoursInterdits, JoursMarques;
  };
  // With working days the week closes on itself, so a cousin on day 0 also forbids day 5, and one
  // on day 5 also forbids day 0. The day reached by that wrap is forbidden to the course but is
  // not among the days marked in the child, hence two separate lists.
  const Cas cas[] = {
      {"premier jour, jours ouvres", true, 0, {0, 1, 5}, {0, 1}},
      {"premier jour, calendrier", false, 0, {0, 1}, {0, 1}},
      {"dernier jour, jours ouvres", true, 5, {0, 4, 5}, {4, 5}},
      {"milieu", false, 2, {1, 2, 3}, {1, 2, 3}},
  };
  CoursAEvaluer(1, M[0]);
  Paire(M[0], M[1], DeuxJours);
  for (const Cas& c : cas) {
    Base.B()->ParametresCalculateur()->SetIncompatibiliteMatiere2jours(c.DeuxJoursOuvres);
    Evaluer({Cousin(c.Jour * Ppj + 1, 1, M[1])});
    std::vector<uint32_t> jours;
    // Turns places into days: place p belongs to day p / Ppj. The places come in increasing order,
    // so comparing with the last day kept is enough to avoid duplicates.
    for (uint32_t p : Interdites(DiagMatieresIncompatiblesDeuxJours))
      if (jours.empty() || jours.back() != p / Ppj) jours.push_back(p / Ppj);
    EXPECT_EQ(jours, c.JoursInterdits) << c.Nom;
    ASSERT_EQ(Espion->Vues.size(), 1u);
    EXPECT_EQ(Espion->Vues[0].JoursInterdits, c.JoursMarques) << c.Nom;
    // A cousin of the course's own subject changes nothing.
    Evaluer({Cousin(c.Jour * Ppj + 1, 1, M[0])});
    EXPECT_TRUE(Interdites(DiagMatieresIncompatiblesDeuxJours).empty()) << c.Nom;
  }
}

TEST_F(Matieres, DeuxJoursValeursDesJours) {
  // The expected values form an array of six, indexed by day, so the grid must have exactly six
  // days.
  ASSERT_EQ(Jours, 6u);
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Jours;  // the cousins' days
    std::array<int32_t, 6> Valeurs;
  };
  // In the second case v counts twice on the middle days, which makes -800; the rest of -14800,
  // that is -14000, is T[1] + T[2]. Days 0 and 1 get 0 because they are outside any run.
  const Cas cas[] = {
      // R1 the whole week (6 days, v = -400), R2 the last day.
      {"sans cousin", {}, {600, -10400, -10800, -10800, -10400, 1000}},
      // Days 0 and 1 forbidden: R1 = 2..5, an even run of four whose middle
      // days get T[1] + T[2] (and v twice).
      {"course paire de quatre", {0}, {0, 0, -400, -14800, -14800, 1000}},
  };
  CoursAEvaluer(1, M[0]);
  Paire(M[0], M[1], DeuxJours);
  for (const Cas& c : cas) {
    std::vector<uint32_t> cousins;
    // The cousins exist in week 1 only, whereas the values are read in week 2. The runs of days
    // are thus cut by the forbidden days of the pair, whatever the week in which a cousin caused
    // them.
    for (uint32_t j : c.Jours) cousins.push_back(Cousin(j * Ppj + 1, 1, M[1], Semaines({1})));
    Evaluer(cousins);
    for (uint32_t j = 0; j < Jours; ++j)
      EXPECT_EQ(VP->GetValeur(2, j * Ppj + 2), c.Valeurs[j]) << c.Nom << " " << j;
  }
}

// --- Forbidden succession.

TEST_F(Matieres, SuccessionInterdite) {
  const uint32_t n = Contexte->InfoBase.PlacesParSequence;
  // Leaves room for a cousin in the middle of the day with a whole sequence of n places before or
  // after it, so that only the cases meant to be cut at the edge of the day are.
  ASSERT_GE(Ppj, 2 * n + 2);
  struct Cas {
    const char* Nom;
    uint32_t Place, Duree, Matiere;  // the cousin
    std::vector<uint32_t> Interdites;
  };
  const uint32_t p = Ppj;  // day 1
  // The sequence stays within the day. An M1 cousin at Ppj - 2 of two places ends on the last
  // place, so nothing follows it. An M2 cousin on the second place has only one place before it,
  // and the sequence of n is cut down to that one.
  const Cas cas[] = {
      {"M1 finissant la journee", p + Ppj - 2, 2, 0, {}},
      {"M2 au premier creneau", p, 1, 1, {}},
      {"M1 au milieu: la sequence qui suit", p + 2, 1, 0, Suite(p + 3, p + 3 + n - 1)},
      {"M2 au milieu: la sequence qui precede", p + n + 1, 1, 1, Suite(p + 1, p + n)},
      {"M2 a la deuxieme place: coupee au debut du jour", p + 1, 1, 1, {p}},
  };
  Paire(M[0], M[1], SuccessionInterdite);
  for (const Cas& c : cas) {
    // The course carries the other subject.
    CoursAEvaluer(1, c.Matiere == 0 ? M[1] : M[0]);
    Evaluer({Cousin(c.Place, c.Duree, M[c.Matiere])});
    EXPECT_EQ(Interdites(DiagSuccessionMatiere), c.Interdites) << c.Nom;
  }
}

TEST_F(Matieres, SuccessionInterditePereHeterogenePlaceParPlace) {
  // A father of two places: the son carrying M[1] at place j forbids only
  // the starts that bring place j right after the M[0] cousin.
  const uint32_t n = Contexte->InfoBase.PlacesParSequence;
  const uint32_t p = Ppj, e = 3;  // the cousin at p + 2, one place
  struct Cas {
    const char* Nom;
    uint32_t Place;  // of the son carrying M[1]
    std::vector<uint32_t> Interdites;
  };
  // The place after the cousin is p + 3. A son at place 0 gets there when the father starts at p +
  // 3, a son at place 1 when the father starts at p + 2, so the whole range moves one place
  // earlier.
  const Cas cas[] = {
      {"premiere place", 0, Suite(p + e, p + e + n - 1)},
      {"seconde place", 1, Suite(p + e - 1, p + e + n - 2)},
  };
  Paire(M[0], M[1], SuccessionInterdite);
  const uint32_t cousin = Cousin(p + 2, 1, M[0]);
  for (const Cas& c : cas) {
    const uint32_t pere = Base.Pere(2, Domaine, TypeGenrePeriode::SemaineAB);
    const uint32_t avec = Base.Fils(pere, c.Place, 1, Domaine, TypeGenrePeriode::SemaineAB, M[1]);
    // The other son carries M[3], which appears in no record; it fills the remaining place without
    // adding any prohibition.
    const uint32_t sans =
        Base.Fils(pere, 1 - c.Place, 1, Domaine, TypeGenrePeriode::SemaineAB, M[3]);
    Base.Ressource(pere, G::Classe, Classe, Domaine);
    Contexte->CoursAEvaluer.Numero = pere;
    Contexte->CoursAEvaluer.Duree = 2;
    Contexte->RessourceAEvaluer = {G::Classe, Classe};
    Contexte->NumerosMatieresAEvaluer.Clear();
    Contexte->NumerosMatieresAEvaluer.Add(M[1]);
    auto masque = std::make_unique<TMasqueCours>();
    masque->Definir(2);
    // Each son enters the mask at the place it has in the father. The two calls cover places 0 and
    // 1 in either order, depending on the case.
    masque->Ajouter(Domaine, int32_t(c.Place), avec, 1);
    masque->Ajouter(Domaine, int32_t(1 - c.Place), sans, 1);
    Contexte->SetMasque(std::move(masque));
    Evaluer({cousin});
    EXPECT_EQ(Interdites(DiagSuccessionMatiere), c.Interdites) << c.Nom;
  }
}

// --- Imposed succession.

TEST_F(Matieres, SuccessionImposeeDemiJourneeLibreEntreDeuxCousins) {
  TParametresGrille& g = Grille();
  // The expected zone ends at the start of the afternoon, so the lunch break must exist and the
  // afternoon must hold at least one place.
  const uint32_t debutDP = g.GetDebutDemiPension(), finDP = g.GetFinDemiPension();
  ASSERT_LT(debutDP, finDP) << "a lunch break";
  ASSERT_LT(finDP, Ppj);
  // Day 1's morning is free: the cousins of day 0's and day 1's afternoons
  // leave it as the one zone after one cousin and before the other.
  g.SetJoursLibres(int32_t(RangDemiJournee(TypeDemiJournee::Matin)), 1, true);
  CoursAEvaluer(1, M[0]);
  Paire(M[0], M[1], SuccessionImposee, gsiDemiJournee);
  // Two cousins are needed: each one allows the zones on either side of it, and only the zone
  // common to both may remain.
  Evaluer({Cousin(finDP, 1, M[1]), Cousin(Ppj + finDP, 1, M[1])});
  std::vector<uint32_t> possibles;
  for (uint32_t p = 0; p < Contexte->InfoBase.PlacesParSemaine; ++p)
    if (VP->Possible(1, p)) possibles.push_back(p);
  // Day 1's morning and lunch break: the afternoon is forbidden from its
  // start on.
  EXPECT_EQ(possibles, Suite(Ppj, Ppj + finDP - 1));
}

// --- Weekly order.

TEST_F(Matieres, OrdreHebdomadaire) {
  struct Cas {
    const char* Nom;
    std::vector<std::pair<uint32_t, uint32_t>> CousinsM1;  // place, duration
    std::vector<uint32_t> Interdites;
  };
  // The course has two places and must come after the M1 cousins. With one cousin at 10, the
  // starts that end before it are forbidden: 10 - 2 = 8. With two cousins, the course cannot start
  // before the first one is over: 10 + 2 - 1 = 11.
  const Cas cas[] = {
      {"un cousin M1 a la place 10", {{10, 1}}, Suite(0, 8)},
      {"deux cousins M1, le premier de deux places a 10", {{10, 2}, {20, 1}}, Suite(0, 11)},
      // 1 - 2 - 0 < 0: nothing (as a Cardinal it wrapped into the whole week).
      {"un cousin M1 a la place 1", {{1, 1}}, {}},
  };
  Paire(M[0], M[1], OrdreHebdo);
  for (const Cas& c : cas) {
    CoursAEvaluer(2, M[1]);
    std::vector<uint32_t> cousins;
    for (const auto& [place, duree] : c.CousinsM1) cousins.push_back(Cousin(place, duree, M[0]));
    Evaluer(cousins);
    EXPECT_EQ(Interdites(DiagOrdreHebdo), c.Interdites) << c.Nom;
  }
}

TEST_F(Matieres, OrdreHebdomadaireCousinM2Avant) {
  // The course carries M1; an M2 cousin of 2 places at 10: every start from
  // 12 on is forbidden.
  CoursAEvaluer(1, M[0]);
  Paire(M[0], M[1], OrdreHebdo);
  Evaluer({Cousin(10, 2, M[1])});
  EXPECT_EQ(Interdites(DiagOrdreHebdo), Suite(12, Contexte->InfoBase.PlacesParSemaine - 1));
  // With an M1 cousin before it, the places before it gain 20 instead.
  Evaluer({Cousin(10, 2, M[1]), Cousin(3, 1, M[0])});
  EXPECT_TRUE(Interdites(DiagOrdreHebdo).empty());
  EXPECT_EQ(VP->GetValeur(1, 0), 20);
  EXPECT_EQ(VP->GetValeur(1, 9), 20);
  EXPECT_EQ(VP->GetValeur(1, 10), 0);
}

// --- The bounds, in signed arithmetic.

TEST(BornesMatieres, CalculSigne) {
  struct Cas {
    const char* Nom;
    // One signed 64-bit type holds everything compared here: negative bounds, bounds near the top
    // of the unsigned 32-bit range, and the results of Vide(), where true becomes 1.
    int64_t Obtenu, Attendu;
  };
  // Grid of 10 places a day, lunch from 4 to 6 unless said.
  const auto matin = [](uint32_t d, uint32_t f, uint32_t u, uint32_t pf, uint32_t pl) {
    return PlageMatinSuccessionImposee(d, f, u, pf, pl, 10);
  };
  const auto soir = [](uint32_t d, uint32_t f, uint32_t u, uint32_t pf, uint32_t pl) {
    return PlageSoirSuccessionImposee(d, f, u, pf, pl, 10);
  };
  // The cases go in pairs around a limit. For the morning, f at 3 with lunch at 4 still leaves
  // start 0, and f at 4 leaves nothing. For the afternoon, l = 1 + 6 - 1 = 6 still gives start 0,
  // and l = 7 gives an empty range. Computed unsigned, such a step below zero would wrap into a
  // huge range.
  const Cas cas[] = {
      {"ordre: un bloqueur", BorneOrdreHebdo(10, 1, 2, 1, 0), 8},
      {"ordre: deux bloqueurs", BorneOrdreHebdo(10, 2, 2, 2, 0), 11},
      {"ordre: avant la semaine", BorneOrdreHebdo(1, 1, 2, 1, 0), -1},
      {"ordre: indice au-dela", BorneOrdreHebdo(0, 1, 3, 1, 1), -4},
      {"ordre: bloqueur a 0, deux, duree 1", BorneOrdreHebdo(0, 2, 5, 1, 0), 0},
      {"ordre: place maximale", BorneOrdreHebdo(0xFFFFFFFE, 1, 1, 1, 0), 0xFFFFFFFDll},
      {"matin: f juste avant la pause", matin(4, 6, 2, 3, 3).Fin, 0},
      {"matin: f a la pause", matin(4, 6, 2, 4, 4).Vide(), true},
      {"matin: pause a 0", matin(0, 6, 1, 0, 0).Vide(), true},
      {"matin sans pause: l a la fin", matin(5, 5, 3, 0, 4).Fin, 0},
      {"matin sans pause: l au-dela", matin(5, 5, 6, 0, 5).Vide(), true},
      {"soir: l = u + fin - 1", soir(4, 6, 1, 0, 6).Debut, 0},
      {"soir: l = u + fin", soir(4, 6, 1, 0, 7).Vide(), true},
      {"soir: debut au-dela du jour", soir(4, 9, 3, 0, 0).Vide(), true},
      {"soir sans pause: u - f = debut - 1", soir(5, 5, 5, 1, 4).Debut, 8},
      {"soir sans pause: u - f = debut", soir(5, 5, 5, 0, 4).Vide(), true},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
}

// --- Chains of zones and marks.

TEST(ChainesDeZones, FinissentEtSautent) {
  auto libre = [](uint32_t, TypePlageJour) { return true; };
  TypePlagesConnexes chaine;
  // Every zone free: back at the start after every other one.
  PlagesConnexes(0, cMatin, true, 5, libre, chaine);
  // Five days of two half-days make ten zones, and the starting zone is not part of its own chain,
  // which leaves nine.
  ASSERT_EQ(chaine.size(), 9u);
  EXPECT_EQ(chaine.front(), (TypePlageConnexe{0, cSoir, false}));
  EXPECT_EQ(chaine.back(), (TypePlageConnexe{4, cSoir, false}));
  PlagesConnexes(0, cMatin, false, 5, libre, chaine);
  ASSERT_EQ(chaine.size(), 9u);
  // Going backwards from the first zone of the week, the very first step already crosses into the
  // previous week, so every zone reached carries the jump. The result also shows that each call
  // replaces the content of chaine.
  for (const TypePlageConnexe& e : chaine) EXPECT_TRUE(e.SautSemaineConnexe);
  PlagesConnexes(4, cJournee, true, 5, libre, chaine);
  // By whole days there are five zones, so four are left. Starting from the last day, the next one
  // is day 0 of the following week, hence the jump on the first element.
  ASSERT_EQ(chaine.size(), 4u);
  EXPECT_EQ(chaine.front(), (TypePlageConnexe{0, cJournee, true}));
  // Nothing free: the neighbour alone; one day: nothing but itself.
  PlagesConnexes(
      2, cSoir, true, 5, [](uint32_t, TypePlageJour) { return false; }, chaine);
  // The neighbour is kept although it is not free: a zone that is not free ends the chain after
  // being included, it is not excluded from it.
  EXPECT_EQ(chaine, (TypePlagesConnexes{{3, cMatin, false}}));
  PlagesConnexes(0, cJournee, true, 1, libre, chaine);
  EXPECT_TRUE(chaine.empty());
}

// The marks written week by week, zone by zone, as the description says.
TypeMarquesSuccession MarquesLitterales(const TypeDomainesRemplis& ARemplis, bool AEntiers,
                                        uint32_t AJours,
                                        const std::array<std::array<bool, 7>, 2>& ALibres) {
  struct Zone {
    uint32_t Jour;
    int Plage;
  };
  std::vector<Zone> zones;
  for (uint32_t d = 0; d < AJours; ++d)
    if (AEntiers)
      zones.push_back({d, cJournee});
    else
      zones.push_back({d, cMatin}), zones.push_back({d, cSoir});
  // In the week's order of zones, the index of each zone.
  auto indice = [&](uint32_t d, int z) { return AEntiers ? d : 2 * d + (z == cSoir ? 1 : 0); };
  // A whole day counts as free only when both of its halves are.
  auto libre = [&](const Zone& x) {
    return x.Plage == cJournee ? ALibres[0][x.Jour] && ALibres[1][x.Jour]
                               : ALibres[x.Plage == cMatin ? 0 : 1][x.Jour];
  };
  TypeMarquesSuccession r;
  // Each week is computed on its own with fresh marks. This is slow but follows the definition
  // directly, which is what gives the comparison with the grouped computation its worth.
  for (int32_t s = 1; s <= 52; ++s) {
    std::vector<uint32_t> marques(zones.size(), 0);
    for (const Zone& a : zones) {
      const size_t n = zones.size(), ia = indice(a.Jour, a.Plage);
      for (int sens : {1, -1}) {
        // Visits at most the n - 1 other zones in each direction, so a week where everything is
        // free cannot loop for ever or mark the starting zone as its own neighbour.
        for (size_t pas = 1; pas < n; ++pas) {
          const int64_t brut = int64_t(ia) + sens * int64_t(pas);
          // Leaving the week at either end selects the second domain of the starting zone instead
          // of the first. With ten zones, one step back from index 0 gives -1: a jump, landing on
          // index 9.
          const bool saut = brut < 0 || brut >= int64_t(n);
          // The remainder of a negative number is negative in C++, so n is added before the second
          // modulo to get a valid index.
          const size_t i = size_t((brut % int64_t(n) + int64_t(n)) % int64_t(n));
          if (ARemplis[a.Jour][a.Plage][saut ? 1 : 0].Contient(s)) marques[i] |= sens == 1 ? 1 : 2;
          // Tested after the mark is set, so the first zone that is not free is still marked, and
          // nothing beyond it is.
          if (!libre(zones[i])) break;
        }
      }
      if (ARemplis[a.Jour][a.Plage][0].Contient(s)) marques[ia] |= 4;
    }
    // Turns the three bits back into domains: bit 0 for zones reached going forward, bit 1 going
    // backward, bit 2 for the zone itself, filled without a jump.
    for (size_t i = 0; i < zones.size(); ++i)
      for (int b = 0; b < 3; ++b)
        if (marques[i] & (1u << b))
          r.Bits[zones[i].Jour][zones[i].Plage][size_t(b)].AjouterSemaine(s);
  }
  return r;
}

TEST(ChainesDeZones, MarquesGroupeesContreBouclesLitterales) {
  // The seed is fixed and the generator is defined by the standard, so each run draws the same 300
  // grids and a failing trial number can be replayed.
  std::mt19937_64 alea(148);
  for (int essai = 0; essai < 300; ++essai) {
    const bool entiers = alea() % 2;
    const uint32_t jours = 1 + uint32_t(alea() % 7);
    std::array<std::array<bool, 7>, 2> libres{};
    for (auto& l : libres)
      for (bool& b : l) b = alea() % 3 == 0;
    TypeDomainesRemplis remplis{};
    for (uint32_t d = 0; d < jours; ++d)
      for (int z : {int(cMatin), int(cSoir), int(cJournee)})
        if ((z == cJournee) == entiers && alea() % 3 == 0)
          for (auto& w : remplis[d][size_t(z)])
            w = TypeDomaine::DepuisValeur(alea() & TypeDomaine::Masque & 0x1E);  // weeks 1..4
    TypeMarquesSuccession groupees;
    CalculerMarquesSuccessionImposee(remplis, entiers, jours, libres, groupees);
    const TypeMarquesSuccession litterales = MarquesLitterales(remplis, entiers, jours, libres);
    // Compares all seven days and all three kinds of zone, even those outside the drawn grid, so a
    // mark written where no zone exists also fails.
    for (uint32_t d = 0; d < 7; ++d)
      for (size_t z = 0; z < 3; ++z)
        for (size_t b = 0; b < 3; ++b)
          ASSERT_EQ(groupees.Bits[d][z][b], litterales.Bits[d][z][b])
              << "essai " << essai << " jour " << d << " zone " << z << " bit " << b;
  }
}

// --- The half-day cumulation children.

TEST_F(Matieres, FillesDeCumulParGenresDuCouple) {
  struct Cas {
    const char* Nom;
    std::vector<TypeIncompatibiliteMatiereClasse> Genres;
    TypeDiagnostics Inactifs;
    std::vector<std::string> Filles;
    std::vector<bool> Jumelles;  // of the cumulation children, in order
  };
  const std::string inc = "TContrainteIncompatibiliteMatiere", max = "TContrainteMaxHeuresMatiere";
  // The two half-day and day kinds share their children instead of creating one set each. The
  // maximum gives two children, the first cumulating twin weeks and the second not; the
  // incompatibility gives a single one. A single active diagnostic among theirs is enough to keep
  // them.
  const Cas cas[] = {
      {"rien seul", {Rien}, {}, {}, {}},
      {"meme demi-journee et meme journee: une fille",
       {MemeDemiJournee, MemeJournee},
       {},
       {inc},
       {false}},
      {"max demi-journee et journee: deux filles, pas quatre",
       {MaxHDemiJournee, MaxHJournee},
       {},
       {max, max},
       {true, false}},
      {"max journee seul", {MaxHJournee}, {}, {max, max}, {true, false}},
      {"ordre d'appel",
       {MemeJournee, DeuxJours, MaxHDemiJournee},
       {},
       {max, max, "TContrainteDeuxJoursMatiere", inc},
       {true, false, false}},
      {"demi-journee aux trois diagnostics inactifs",
       {MemeDemiJournee},
       {DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
        DiagMatieresIncompatiblesMatinOuSoir},
       {},
       {}},
      {"max journee aux deux diagnostics inactifs",
       {MaxHJournee},
       {DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereJourneeQ},
       {},
       {}},
      {"max demi-journee, un diagnostic actif",
       {MaxHDemiJournee},
       {DiagMaximumHoraireMatiereMatinQ},
       {max, max},
       {true, false}},
  };
  for (const Cas& c : cas) {
    const uint32_t classe = Base.Classe();
    uint32_t premier = 0;
    for (TypeIncompatibiliteMatiereClasse g : c.Genres) {
      const uint32_t n = Paire(M[0], M[1], g, gsiJplus1, classe);
      if (!premier) premier = n;
    }
    Contexte->SetDiagnosticsInactifs(c.Inactifs);
    // A pair outside the spy's pool, built directly from its first record. No evaluation takes
    // place, so its children stay available for inspection, and each case starts with none.
    TContrainteCoupleMatieres couple(Espion);
    couple.Construire(premier);
    CreerContraintesFillesCoupleMatieres(couple);
    std::vector<std::string> filles;
    std::vector<bool> jumelles;
    for (TContrainteIndirecteCours* f : couple.Filles()) {
      filles.push_back(VersUtf8(f->NomClasse()));
      // Children of other kinds fail the cast and add nothing, so this list may be shorter than
      // the list of names: in the call order case, four children give three entries.
      if (auto* k = dynamic_cast<TContrainteCumulDemiJournee*>(f))
        jumelles.push_back(k->CumulerSemainesJumelles());
    }
    EXPECT_EQ(filles, c.Filles) << c.Nom;
    EXPECT_EQ(jumelles, c.Jumelles) << c.Nom;
  }
}

class CumulMatieres : public Matieres {
 protected:
  CumulMatieres() {
    // No grouping weight unless a test sets one; morning and afternoon
    // split in the middle of the day, no joker zone.
    Base.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::RegroupementMatiere, 0);
    Base.B()->ParametresCalculateur()->SetOptionsCalculQuinzaines(
        TypeOptionsCalculQuinzaines{oqMaxHoraireMatiereStrictChaqueQuinzaine});
    F = Ppj / 2;
  }
  void EvaluerAvecLimites(const std::vector<uint32_t>& ACousins) {
    VP = std::make_unique<TValeursPlaces>(Contexte->InfoBase);
    VP->Initialiser(Contexte, nullptr, nullptr, Domaine, false);
    // Gives both halves of each day the same limit F, after the values are initialised and before
    // the constraints are applied. Places below F then count as morning and the others as
    // afternoon.
    for (uint32_t d = 0; d < Jours; ++d)
      PourChaqueSemaine(Domaine, [&](int32_t s) { Contexte->InfosDJ.SetDJAvant(d, s, {F, F}); });
    Jeu->AppliquerContraintesRessourceEtCousins(*VP, Domaine, ACousins);
  }
  // The value of each start of week 1 less that of the evaluation without
  // cousin.
  std::vector<int32_t> Gains(const std::vector<uint32_t>& ACousins) {
    // The evaluation without cousin comes first, so VP ends up holding the one with cousins.
    // Callers depend on this: they call Interdites right after Gains and must read the
    // prohibitions of the cousins.
    EvaluerAvecLimites({});
    std::vector<int32_t> sans;
    for (uint32_t p = 0; p < Contexte->InfoBase.PlacesParSemaine; ++p)
      sans.push_back(VP->GetValeur(1, p));
    EvaluerAvecLimites(ACousins);
    std::vector<int32_t> r;
    for (uint32_t p = 0; p < Contexte->InfoBase.PlacesParSemaine; ++p)
      r.push_back(VP->GetValeur(1, p) - sans[p]);
    return r;
  }
  uint32_t F = 0;
};

TEST_F(CumulMatieres, IncompatibiliteParDemiJourneeOuJournee) {
  ASSERT_GE(Jours, 3u);
  struct Cas {
    const char* Nom;
    TypeIncompatibiliteMatiereClasse Genre;
    int MatiereCousin;  // index into M
    bool CousinLeMatin;
    TypeDiagnostic Cause;
    bool MatinInterdit, SoirInterdit;  // the starts of day 1
    int32_t GainMatin, GainSoir;       // at a start of the other half-day
  };
  // A half-day incompatibility forbids only the half that holds the cousin and gives 4 to the
  // other half. The day kind forbids both. A cousin of the course's own subject has no effect,
  // neither prohibition nor gain.
  const Cas cas[] = {
      {"autre matiere le matin", MemeDemiJournee, 1, true, DiagMatieresIncompatiblesMatin, true,
       false, 0, 4},
      {"autre matiere l'apres-midi", MemeDemiJournee, 1, false, DiagMatieresIncompatiblesSoir,
       false, true, 4, 0},
      {"meme matiere que le cours", MemeDemiJournee, 0, true, DiagMatieresIncompatiblesMatin, false,
       false, 0, 0},
      {"meme journee", MemeJournee, 1, true, DiagMatieresIncompatiblesJournee, true, true, 0, 0},
  };
  for (const Cas& c : cas) {
    // A new class for each case, so that the pair of subjects has only the record of that case.
    Classe = Base.Classe();
    CoursAEvaluer(1, M[0]);
    Paire(M[0], M[1], c.Genre);
    const uint32_t debut = Ppj + (c.CousinLeMatin ? 1 : F + 1);
    const std::vector<int32_t> gains = Gains({Cousin(debut, 1, M[size_t(c.MatiereCousin)])});
    const std::vector<uint32_t> interdites = Interdites(c.Cause);
    std::vector<uint32_t> attendues;
    if (c.MatinInterdit)
      for (uint32_t p = Ppj; p < Ppj + F; ++p) attendues.push_back(p);
    if (c.SoirInterdit)
      for (uint32_t p = Ppj + F; p < 2 * Ppj; ++p) attendues.push_back(p);
    EXPECT_EQ(interdites, attendues) << c.Nom;
    // The gain is checked only where the start is allowed; no value is expected for a forbidden
    // one.
    if (!c.MatinInterdit) {
      EXPECT_EQ(gains[Ppj], c.GainMatin) << c.Nom;
    }
    if (!c.SoirInterdit) {
      EXPECT_EQ(gains[Ppj + F], c.GainSoir) << c.Nom;
    }
    // The other days are left alone.
    EXPECT_EQ(gains[2 * Ppj], 0) << c.Nom;
  }
}

TEST_F(CumulMatieres, MaxHeuresMatiereQuinzaineEtJumelles) {
  struct Cas {
    const char* Nom;
    uint32_t DureeCousin;
    int MatiereCousin;
    bool InterditQ, InterditAB;
  };
  // At most 2 places of the pair per half-day; a course of one place; the
  // cousin in weeks 1 and 2 (twins): 2 + 2 against the doubled 4.
  const Cas cas[] = {
      {"deux places de l'autre matiere", 2, 1, true, true},
      {"une place", 1, 1, false, false},
      {"matiere hors du couple", 2, 2, false, false},
  };
  for (const Cas& c : cas) {
    Classe = Base.Classe();
    CoursAEvaluer(1, M[0]);
    TypeContrainteMatiereClasse r =
        Base.B()->XiContrainteMatiereClasse()->Article(Paire(M[0], M[1], MaxHDemiJournee));
    // The maximum is not a parameter of Paire, so the record is read back, completed and written
    // again before the evaluation.
    r.MaxHeures = 2;
    Base.B()->XiContrainteMatiereClasse()->Modifier(r.Ident, r);
    EvaluerAvecLimites({Cousin(Ppj, c.DureeCousin, M[size_t(c.MatiereCousin)])});
    const std::vector<uint32_t> matin = Suite(Ppj, Ppj + F - 1);
    EXPECT_EQ(Interdites(DiagMaximumHoraireMatiereMatinQ),
              c.InterditQ ? matin : std::vector<uint32_t>{})
        << c.Nom;
    EXPECT_EQ(Interdites(DiagMaximumHoraireMatiereMatinAB),
              c.InterditAB ? matin : std::vector<uint32_t>{})
        << c.Nom;
  }
}

TEST_F(CumulMatieres, ValeursDeRegroupementDuMaxHeuresMatiere) {
  ASSERT_GE(Jours, 3u);
  // The fixture had set this weight to 0; with 1, the values expected below are the plain factors.
  Base.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::RegroupementMatiere, 1);
  CoursAEvaluer(1, M[0]);
  TypeContrainteMatiereClasse r =
      Base.B()->XiContrainteMatiereClasse()->Article(Paire(M[0], M[1], MaxHDemiJournee));
  // High enough that the two places of the cousin and the one of the course, 3 in all, forbid
  // nothing, which leaves the grouping values alone to be observed.
  r.MaxHeures = 4;
  Base.B()->XiContrainteMatiereClasse()->Modifier(r.Ident, r);
  // w = 1. A morning cousin of 2 places on day 1: 8 x 2 on its morning, 4 x 2
  // on its afternoon, its day count 2 on the days around.
  std::vector<int32_t> g = Gains({Cousin(Ppj, 2, M[1])});
  // Read on the last start of the morning, and the next line on the first start of the afternoon,
  // so the two together also check that the split falls exactly at F.
  EXPECT_EQ(g[Ppj + F - 1], 16);
  EXPECT_EQ(g[Ppj + F], 8);
  EXPECT_EQ(g[0], 2);
  EXPECT_EQ(g[2 * Ppj + 1], 2);
  // An afternoon cousin of 2 places: 8 and 4, not multiplied by its count.
  g = Gains({Cousin(Ppj + F, 2, M[1])});
  EXPECT_EQ(g[Ppj + F], 8);
  EXPECT_EQ(g[Ppj], 4);
  EXPECT_EQ(g[2 * Ppj], 2);
}

}  // namespace contraintes_matieres_test
}  // namespace tessaron
