// The courses that can swap with a dated course: one course in the way
// placed exactly there, the roomless trials of the initial course and of the
// candidates, the first pass winning the merge, the diagnostics handed out,
// the courses refused, and the base left as it was (also when a trial
// raises).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "database/PorteeTransaction.h"
#include "school/courses/tests/PermutationsEssai.h"
#include "school/engine/InfosPermutables.h"

namespace tessaron {
namespace infos_permutables_test {
namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using E = TypeEtatCours;
using S = TypeStatutCours;
using essai::TPermutationsEssai;
using essai::TypeInjection;

// Both sets tolerate DiagIndisponibiliteCours, so a soft unavailability does not reject a course.
// They differ by DiagProblemeSurSalle alone, and the cases below rely on it: when a side accepts
// it, that side may be tried again without rooms.
const TypeDiagnostics KAvecSalle{D::DiagProblemeSurSalle, D::DiagIndisponibiliteCours};
const TypeDiagnostics KSansSalle{D::DiagIndisponibiliteCours};

// F is built from P.B(), so P must stay declared before it: members are initialised in declaration
// order and destroyed in reverse, which also lets the engine go before its base.
struct TRecherche {
  TPermutationsEssai P;
  std::unique_ptr<TInfosPermutables> F =
      std::make_unique<TInfosPermutables>(P.B(), TPermutationsEssai::Dix());
  essai::TServicesPermutationEssai& Svc() { return *P.Services; }
  // Injections pile up per course. With AAvecSalle true the diagnostic counts while the course
  // keeps its room, and a roomless trial no longer meets it.
  void Injecter(uint32_t ACours, uint32_t APlace, D ADiag, bool AAvecSalle = false) {
    Svc().Injections[ACours].push_back(TypeInjection{APlace, ADiag, AAvecSalle});
  }
  // The tests read these pointers without ever deleting them. They belong to the latest search, so
  // read them before starting another one.
  struct TypeDiag {
    TDiagnostics* Source = nullptr;
    TDiagnostics* Cible = nullptr;
    bool InitialHorsSalles = false, PermutableHorsSalles = false;
  };
  TypeDiag Diag(uint32_t ACours) const {
    TypeDiag d;
    F->GetDiagPermutable(ACours, d.Source, d.Cible, d.InitialHorsSalles, d.PermutableHorsSalles);
    return d;
  }
};

// Source X at place 10 (teacher T); the others as each case makes them.
TEST(InfosPermutables, UnSeulGenantPlaceExactementLa) {
  // Preparer is a plain function pointer, so the lambdas cannot capture: the fixture, the teacher
  // and X reach them as arguments.
  struct Cas {
    const char* Nom;
    // Makes the courses, answers the expected candidates.
    std::vector<uint32_t> (*Preparer)(TRecherche& R, uint32_t AProf, uint32_t AX);
  };
  const Cas cas[] = {
      {"un genant a sa place",
       [](TRecherche& R, uint32_t t, uint32_t) {
         // Teacher T is the one obstacle on both sides: X can go from 10 to 20 once this course
         // leaves, and this course can take 10 once X leaves.
         return std::vector<uint32_t>{R.P.Cours(20, 1, {{G::Professeur, t}})};
       }},
      {"deux genants",
       [](TRecherche& R, uint32_t t, uint32_t) {
         // Taking either course away still leaves T busy at 20 with the other, so neither is a
         // candidate.
         R.P.Cours(20, 1, {{G::Professeur, t}});
         R.P.Cours(20, 1, {{G::Professeur, t}});
         return std::vector<uint32_t>{};
       }},
      {"un genant qui chevauche seulement",
       [](TRecherche& R, uint32_t t, uint32_t x) {
         // The course covers 19 and 20, so X tried at 20 meets it without sharing its start.
         R.P.Cours(19, 2, {{G::Professeur, t}});
         R.Injecter(x, 19, D::DiagHorsGrille);  // the source cannot start where the course starts
         return std::vector<uint32_t>{};
       }},
      // Two courses of the group stay when the one in the way leaves.
      {"groupe de salles deborde",
       [](TRecherche& R, uint32_t t, uint32_t x) {
         // The group holds two courses at a time. Three use it at 20; when the teacher's course
         // leaves, two remain and X would be a third.
         const uint32_t groupe = R.P.SalleMultiple(2);
         R.P.Base().Ressource(x, G::Salle, groupe, TPermutationsEssai::Dix());
         R.P.Cours(20, 1, {{G::Professeur, t}, {G::Salle, groupe}});
         R.P.Cours(20, 1, {{G::Salle, groupe}});
         R.P.Cours(20, 1, {{G::Salle, groupe}});
         return std::vector<uint32_t>{};
       }},
      {"groupe de salles plein sans le genant",
       [](TRecherche& R, uint32_t t, uint32_t x) {
         // Same group with one course fewer: once k leaves, one course remains at 20 and X takes
         // the second room. The other course is no candidate, since k would still hold the
         // teacher.
         const uint32_t groupe = R.P.SalleMultiple(2);
         R.P.Base().Ressource(x, G::Salle, groupe, TPermutationsEssai::Dix());
         const uint32_t k = R.P.Cours(20, 1, {{G::Professeur, t}, {G::Salle, groupe}});
         R.P.Cours(20, 1, {{G::Salle, groupe}});
         return std::vector<uint32_t>{k};
       }},
      {"candidat refuse a la place source",
       [](TRecherche& R, uint32_t t, uint32_t) {
         // X could take 20, but the swap needs both directions: the candidate gets DiagHorsGrille
         // at 10, which the accepted set lacks.
         R.Injecter(R.P.Cours(20, 1, {{G::Professeur, t}}), 10, D::DiagHorsGrille);
         return std::vector<uint32_t>{};
       }},
      {"candidat tolere a la place source",
       [](TRecherche& R, uint32_t t, uint32_t) {
         const uint32_t k = R.P.Cours(20, 1, {{G::Professeur, t}});
         // The same trial at 10 gives a diagnostic that is in the accepted set, so the candidate
         // stays.
         R.Injecter(k, 10, D::DiagIndisponibiliteCours);
         return std::vector<uint32_t>{k};
       }},
      {"deux candidats, tries",
       [](TRecherche& R, uint32_t t, uint32_t) {
         // The later place is created first on purpose: the result must follow creation order, k1
         // then k2, whereas sorting by place would put k2 (20) before k1 (30).
         const uint32_t k1 = R.P.Cours(30, 1, {{G::Professeur, t}});
         const uint32_t k2 = R.P.Cours(20, 1, {{G::Professeur, t}});
         return std::vector<uint32_t>{k1, k2};
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRecherche r;
    const uint32_t t = r.P.Base().Professeur();
    const uint32_t x = r.P.Cours(10, 1, {{G::Professeur, t}});
    const std::vector<uint32_t> attendus = c.Preparer(r, t, x);
    // Taken after Preparer, which adds courses itself, so that a difference can come from the
    // search alone.
    const uint64_t avant = r.P.Empreinte();
    EXPECT_EQ(r.F->ChercherPermutablesCours(x, KSansSalle, KSansSalle), attendus);
    EXPECT_EQ(r.P.Empreinte(), avant);
    EXPECT_EQ(r.Svc().Temporaires, 0) << "no room problem accepted: no roomless trial";
    for (uint32_t k : attendus) {
      const TRecherche::TypeDiag d = r.Diag(k);
      ASSERT_NE(d.Source, nullptr);
      ASSERT_NE(d.Cible, nullptr);
      EXPECT_FALSE(d.InitialHorsSalles || d.PermutableHorsSalles);
    }
  }
}

// X at 10 with teacher T and room R1, K at 20 with T and room R2. With its
// room X is unavailable at 20 (hard), or only softly; with its room K is
// busy at 10.
TEST(InfosPermutables, EssaisSansSalles) {
  struct Cas {
    const char* Nom;
    // The rows below are filled by position and most fields are bool, so a field moved or inserted
    // here shifts the meaning of each row without a compile error.
    bool XDurA20, XSoupleA20, KOccupeA10, RefusTemporaire;
    TypeDiagnostics Source, Cible;
    bool Trouve, InitialHorsSalles, PermutableHorsSalles;
    bool SourceAvecIndispo;  // the kept source diagnostics are those made with the room
    bool AucunTemporaire;
  };
  // Traced for "source: trouve sans salle": X is refused at 20 with its room, KAvecSalle lets the
  // search retry without it, and X fits. K goes to 10 with its own room, so InitialHorsSalles is
  // true and PermutableHorsSalles false.
  const Cas cas[] = {
      {"source: salle non acceptable", true, false, false, false, KSansSalle, KAvecSalle, false,
       false, false, false, true},
      {"source: trouve sans salle", true, false, false, false, KAvecSalle, KSansSalle, true, true,
       false, false, false},
      {"source: trouve avec et sans salle", false, true, false, false, KAvecSalle, KSansSalle, true,
       false, false, true, false},
      {"cible: salle non acceptable", false, false, true, false, KSansSalle, KSansSalle, false,
       false, false, false, true},
      {"cible: trouve sans salle", false, false, true, false, KSansSalle, KAvecSalle, true, false,
       true, false, false},
      {"cible: temporaire refuse", false, false, true, true, KSansSalle, KAvecSalle, false, false,
       false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRecherche r;
    // Two separate rooms keep T as the sole resource X and K share, so any room trouble comes from
    // the injections.
    const uint32_t t = r.P.Base().Professeur(), s1 = r.P.Base().Salle(), s2 = r.P.Base().Salle();
    const uint32_t x = r.P.Cours(10, 1, {{G::Professeur, t}, {G::Salle, s1}});
    const uint32_t k = r.P.Cours(20, 1, {{G::Professeur, t}, {G::Salle, s2}});
    if (c.XDurA20) r.Injecter(x, 20, D::DiagIndisponibiliteDureRessource, true);
    if (c.XSoupleA20) r.Injecter(x, 20, D::DiagIndisponibiliteCours, true);
    if (c.KOccupeA10) r.Injecter(k, 10, D::DiagOccupe, true);
    // A refused temporary still counts in Temporaires, which is why that row has AucunTemporaire
    // false although nothing is found.
    r.Svc().RefuserTemporaire = c.RefusTemporaire;
    const uint64_t avant = r.P.Empreinte();
    EXPECT_EQ(r.F->ChercherPermutablesCours(x, c.Source, c.Cible),
              c.Trouve ? std::vector<uint32_t>{k} : std::vector<uint32_t>{});
    EXPECT_EQ(r.P.Empreinte(), avant);
    EXPECT_EQ(r.Svc().Temporaires == 0, c.AucunTemporaire);
    const TRecherche::TypeDiag d = r.Diag(k);
    EXPECT_EQ(d.InitialHorsSalles, c.InitialHorsSalles);
    EXPECT_EQ(d.PermutableHorsSalles, c.PermutableHorsSalles);
    EXPECT_EQ(d.Cible != nullptr, c.Trouve);
    // What follows dereferences both diagnostics, which a rejected candidate does not have to
    // offer.
    if (!c.Trouve) continue;
    ASSERT_NE(d.Source, nullptr);
    // In the soft case both passes succeed, with and without the room. Finding the unavailability
    // here proves that the pass with the room was kept and not overwritten by the roomless one.
    EXPECT_EQ(d.Source->GetDiagnostics(TPermutationsEssai::Dix(), 20, TDiagnostics::KEntreeCours)
                  .Contient(D::DiagIndisponibiliteCours),
              c.SourceAvecIndispo);
    // The busy diagnostic was injected for K with its room, so its absence shows that the kept
    // diagnostics come from the roomless trial.
    if (c.PermutableHorsSalles) {
      EXPECT_FALSE(
          d.Cible->GetDiagnostics(TPermutationsEssai::Dix(), 10, TDiagnostics::KEntreeCours)
              .Contient(D::DiagOccupe));
    }
  }
}

TEST(InfosPermutables, DiagnosticsDUnCoursNonRendu) {
  TRecherche r;
  const uint32_t t = r.P.Base().Professeur();
  const uint32_t x = r.P.Cours(10, 1, {{G::Professeur, t}});
  const uint32_t k = r.P.Cours(20, 1, {{G::Professeur, t}});
  const uint32_t autre = r.P.Cours(30, 1, {});
  // The search must really find k first; otherwise the empty answers below would prove nothing.
  ASSERT_EQ(r.F->ChercherPermutablesCours(x, KSansSalle, KSansSalle), std::vector<uint32_t>{k});
  // Three kinds of miss: a course the search did not return, the source itself, and a number no
  // course has. Each answers null and false instead of raising.
  for (uint32_t n : {autre, x, 99999u}) {
    const TRecherche::TypeDiag d = r.Diag(n);
    EXPECT_EQ(d.Source, nullptr);
    EXPECT_EQ(d.Cible, nullptr);
    EXPECT_FALSE(d.InitialHorsSalles);
    EXPECT_FALSE(d.PermutableHorsSalles);
  }
}

TEST(InfosPermutables, CoursNonConformes) {
  struct Cas {
    const char* Nom;
    E Etat;
    S Statut;
    bool Pere;
  };
  // Each row breaks one condition alone (state, status or parentage), so a refusal points to that
  // condition.
  const Cas cas[] = {
      {"en echec", E::EnEchec, S::EnseignementNormal, false},
      {"a poser", E::APoser, S::EnseignementNormal, false},
      {"conseil de classe", E::Pose, S::ConseilDeClasse, false},
      {"pere", E::Pose, S::EnseignementNormal, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRecherche r;
    const uint32_t x = r.P.Cours(10, 1, {}, c.Etat, c.Statut);
    if (c.Pere) r.P.Modifier(x, [](TypeCours& y) { y.Parente = TypeParenteCours::CoursPere; });
    try {
      // A try block rather than EXPECT_THROW, because the message is checked too.
      r.F->ChercherPermutablesCours(x, KSansSalle, KSansSalle);
      ADD_FAILURE() << "no refusal";
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), u"Cours non conforme pour chercher permutables substituts");
    }
    // The refusal comes before any trial: not one evaluation was made.
    EXPECT_EQ(r.Svc().Evaluations, 0);
  }
}

// A trial that raises leaves every table as it was, no transaction open, and
// the next search works.
TEST(InfosPermutables, EssaiQuiLeve) {
  TRecherche r;
  const uint32_t t = r.P.Base().Professeur(), s1 = r.P.Base().Salle(), s2 = r.P.Base().Salle();
  const uint32_t x = r.P.Cours(10, 1, {{G::Professeur, t}, {G::Salle, s1}});
  const uint32_t k = r.P.Cours(20, 1, {{G::Professeur, t}, {G::Salle, s2}});
  // Being busy at 10 with its room makes k fail the first pass, so the search has to go on to the
  // roomless trial, as PermutableHorsSalles confirms at the end.
  r.Injecter(k, 10, D::DiagOccupe, true);
  const uint64_t avant = r.P.Empreinte();
  // The candidate's evaluation raises inside the trial that set the source
  // aside.
  r.Svc().Leve.insert(k);
  EXPECT_THROW(r.F->ChercherPermutablesCours(x, KAvecSalle, KAvecSalle), Exception);
  EXPECT_EQ(r.P.Empreinte(), avant);
  EXPECT_EQ(r.P.Transactions->GetTransactionCourante(), nullptr);
  // The abandoned trial must be rolled back, not committed.
  EXPECT_EQ(r.P.Transactions->Validations, 0);
  // The same engine is used again, so this also shows that the failed search left no state behind
  // in it.
  r.Svc().Leve.clear();
  EXPECT_EQ(r.F->ChercherPermutablesCours(x, KAvecSalle, KAvecSalle), std::vector<uint32_t>{k});
  EXPECT_TRUE(r.Diag(k).PermutableHorsSalles);
  EXPECT_EQ(r.P.Empreinte(), avant);
}

// Here there is no source course: each listed course is tried at place 12. k2 is refused there,
// and the list given as k3, k2, k1 comes back sorted as k1, k3.
TEST(InfosPermutables, PermutablesALaPlace) {
  TRecherche r;
  const uint32_t t = r.P.Base().Professeur();
  const uint32_t k1 = r.P.Cours(20, 1, {{G::Professeur, t}});
  const uint32_t k2 = r.P.Cours(21, 1, {{G::Professeur, t}});
  const uint32_t k3 = r.P.Cours(22, 1, {{G::Professeur, t}});
  r.Injecter(k2, 12, D::DiagHorsGrille);
  const uint64_t avant = r.P.Empreinte();
  const std::vector<uint32_t> parmi{k3, k2, k1};
  EXPECT_EQ(r.F->ChercherPermutablesPlace(12, parmi, KSansSalle), (std::vector<uint32_t>{k1, k3}));
  EXPECT_EQ(r.P.Empreinte(), avant);
  const TRecherche::TypeDiag d = r.Diag(k1);
  // Without a source course there is nothing to diagnose on that side; the target side alone is
  // filled.
  EXPECT_EQ(d.Source, nullptr);
  EXPECT_NE(d.Cible, nullptr);
  // A new search starts afresh.
  EXPECT_EQ(r.F->ChercherPermutablesPlace(12, std::vector<uint32_t>{k2}, KSansSalle),
            std::vector<uint32_t>{});
  // k1 was found by the previous search but is not in this one, so its diagnostics are gone.
  EXPECT_EQ(r.Diag(k1).Cible, nullptr);
}

// A substitute set aside loses the weeks and its normal course is the one
// cancelled; a normal course is cancelled itself.
TEST(InfosPermutables, IgnorerCours) {
  TRecherche r;
  const uint32_t normal = r.P.Cours(10, 1, {});
  const uint32_t substitut =
      r.Svc().CreerSubstitutTmp(normal, TPermutationsEssai::Dix(), essai::Semaines({3, 4}), 1);
  const uint32_t seul = r.P.Cours(12, 1, {}, E::Pose, S::EnseignementPermanence);
  {
    // The transaction is never validated, so leaving the block undoes what IgnorerCours wrote.
    TPorteeTransaction t(r.P.B(), 1);
    r.F->IgnorerCours(substitut);
    r.F->IgnorerCours(seul);
    r.F->IgnorerCours(normal);
    EXPECT_TRUE(r.P.B()->XiCours()->Article(substitut).DomaineCours.EstVide());
    // Three calls give two entries: the substitute adds its normal course, the permanence course
    // adds nothing, and the normal course adds itself.
    EXPECT_EQ(r.Svc().Annules, (std::vector<uint32_t>{normal, normal}));
  }
  // Weeks 3 and 4, emptied inside the block, are back once the transaction has gone out of scope.
  EXPECT_EQ(r.P.B()->XiCours()->Article(substitut).DomaineCours, essai::Semaines({3, 4}));
}

}  // namespace
}  // namespace infos_permutables_test
}  // namespace tessaron
