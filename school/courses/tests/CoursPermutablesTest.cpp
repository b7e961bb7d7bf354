// The permutation tables: the combined period and the admission of a
// candidate as tables, overlapping candidates, the ordinary builder run with
// the base's constraint set plus a resource-level constraint of the test's
// that forbids chosen places (tolerated or hard on either side, a busy room
// calling for the source's roomless duplicate), the substitute builder over
// the test services, the queries without a table, and the base left as it
// was by every build, also when a trial raises.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "school/courses/tests/PermutationsEssai.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Contraintes.h"
#include "school/engine/CoursPermutables.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/model/settings/ParametresConfiguration.h"

namespace tessaron {
namespace cours_permutables_test {
namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using E = TypeEtatCours;
using S = TypeStatutCours;
using Pe = TypeGenrePeriode;
using essai::TPermutationsEssai;

// At the resource level: for the evaluated course (or the course it was
// copied from) and a resource of the kind, forbids the places with the cause.
class TInjectionEssai : public TContrainte {
 public:
  // Orders by course, then by kind of resource, through the defaulted comparison; std::map needs
  // this to keep the same course's teacher and room injections apart.
  struct TypeCle {
    uint32_t Cours;
    G Genre;
    auto operator<=>(const TypeCle&) const = default;
  };
  TInjectionEssai(essai::TServicesPermutationEssai* AServices)
      : TContrainte(nullptr, {}, nullptr), FServices(AServices) {}
  // Looks up the pair of evaluated course and resource kind, and forbids each listed place for it.
  // Modele() turns the number of a duplicate made during a trial back into that of its model, so
  // an injection keyed on the original course still applies to its copy.
  void Appliquer(TValeursPlaces& AVP, const TypeDomaine& ADomaine) override {
    // The cast is unchecked: this constraint belongs in a course constraint set, whose context has
    // CoursAEvaluer and RessourceAEvaluer filled in when the resource level runs.
    auto* c = static_cast<TContexteContraintesCours*>(Contexte());
    auto i =
        Injections.find({FServices->Modele(c->CoursAEvaluer.Numero), c->RessourceAEvaluer.Genre});
    if (i == Injections.end()) return;
    for (const auto& [place, diag] : i->second)
      AVP.InterdirePlace(ADomaine, place, diag, TypeGenreDiagnostic::DiagnoPourRessource, false);
  }
  // Several injections under one key add up, since each is appended to the vector. A pair with no
  // entry leaves the places untouched.
  std::map<TypeCle, std::vector<std::pair<uint32_t, D>>> Injections;

 private:
  // Not owned; the services live in the fixture's P and have to outlast the constraint set that
  // holds this object.
  essai::TServicesPermutationEssai* FServices;
};

// The declaration order matters: the set is created from P's base, the injection goes into the
// set, and the table takes both the base and the set. Members are destroyed in reverse, so the
// table goes before the set it points to, and the set before the base.
struct TConstruction {
  TPermutationsEssai P;
  std::unique_ptr<TJeuDeContraintesCours> Jeu = CreerJeuDeContraintesCours(P.B(), nullptr, false);
  // Ownership moves into the set; this raw pointer is kept so that a test can still add injections
  // after the constraint is installed.
  TInjectionEssai* Injection = static_cast<TInjectionEssai*>(Jeu->AjouterContrainte(
      ncContrainteDeRessource, std::make_unique<TInjectionEssai>(P.Services.get())));
  TCoursPermutables Perm{P.B(), Jeu.get()};
  // Kept once so that the courses a test creates and the table built by Construire name the same
  // teacher.
  uint32_t Prof = P.Base().Professeur();
  essai::TServicesPermutationEssai& Svc() { return *P.Services; }
  void Injecter(uint32_t ACours, G AGenre, uint32_t APlace, D ADiag) {
    Injection->Injections[{ACours, AGenre}].push_back({APlace, ADiag});
  }
  // Runs the ordinary builder for the fixture's teacher over the Dix() domain. Injections have to
  // be in place before this call, because the constraints run during it.
  void Construire(uint32_t ASource, uint32_t AEmplacement = 0, Pe APeriode = Pe::SemaineAB) {
    Perm.ConstruireCoursPermutables(TypeDateEffet::MakeAnnuel(), G::Professeur, Prof, ASource,
                                    APeriode, AEmplacement, TPermutationsEssai::Dix());
  }
  // An empty table, for the admissions.
  void TableVide() {
    // Source number 0 gives a table that counts as built but holds no candidates, so
    // AjouterCoursCandidat can then be exercised by hand.
    Perm.ConstruireCoursPermutables(TypeDateEffet::MakeAnnuel(), G::Professeur,
                                    P.Base().Professeur(), 0, Pe::SemaineAB, 0,
                                    TPermutationsEssai::Dix());
  }
};

TEST(CoursPermutables, PeriodeCombinee) {
  // Each row is first period, second period, result. A first period of SemaineAB stays SemaineAB;
  // otherwise the second replaces the first, unless the second is SemaineAB, which leaves the
  // first as it was: (A, B) gives B, (A, AB) gives A.
  const std::tuple<Pe, Pe, Pe> cas[] = {
      {Pe::SemaineA, Pe::SemaineB, Pe::SemaineB},   {Pe::SemaineB, Pe::SemaineA, Pe::SemaineA},
      {Pe::SemaineAB, Pe::SemaineA, Pe::SemaineAB}, {Pe::SemaineA, Pe::SemaineAB, Pe::SemaineA},
      {Pe::SemaineQ, Pe::SemaineA, Pe::SemaineA},   {Pe::SemaineAB, Pe::SemaineAB, Pe::SemaineAB},
  };
  for (const auto& [a, b, r] : cas) EXPECT_EQ(PeriodeCombinee(a, b), r) << int(a) << " " << int(b);
}

TEST(CoursPermutables, Admission) {
  struct Cas {
    // Captureless lambdas convert to this plain function pointer, so each row can create its
    // course in whichever fixture the loop hands it.
    const char* Nom;
    // The candidate made on the base, given the source.
    uint32_t (*Faire)(TConstruction& C, uint32_t ASource);
    // Stands for two answers at once: whether the candidate gets an article in the table, and
    // whether the table then calls it permutable.
    bool Admis;
  };
  const Cas cas[] = {
      {"simple place", [](TConstruction& C, uint32_t) { return C.P.Cours(20, 1, {}); }, true},
      {"impose", [](TConstruction& C, uint32_t) { return C.P.Cours(20, 1, {}, E::Impose); }, true},
      {"substitut",
       [](TConstruction& C, uint32_t) {
         return C.P.Cours(20, 1, {}, E::Pose, S::EnseignementRemplacement);
       },
       true},
      {"historique",
       [](TConstruction& C, uint32_t) {
         return C.P.Cours(20, 1, {}, E::Pose, S::EnseignementHistorique);
       },
       true},
      {"conseil de classe",
       [](TConstruction& C, uint32_t) { return C.P.Cours(20, 1, {}, E::Pose, S::ConseilDeClasse); },
       false},
      {"non place", [](TConstruction& C, uint32_t) { return C.P.Cours(20, 1, {}, E::APoser); },
       false},
      {"en echec", [](TConstruction& C, uint32_t) { return C.P.Cours(20, 1, {}, E::EnEchec); },
       false},
      {"pere",
       [](TConstruction& C, uint32_t) {
         const uint32_t c = C.P.Cours(20, 1, {});
         // Being marked as a father is enough for refusal; no son is created here.
         C.P.Modifier(c, [](TypeCours& x) { x.Parente = TypeParenteCours::CoursPere; });
         return c;
       },
       false},
      {"fils",
       [](TConstruction& C, uint32_t) {
         const uint32_t pere = C.P.Cours(20, 1, {});
         const uint32_t c = C.P.Cours(20, 1, {});
         // A real father course exists, so the refusal comes from the son's role and not from a
         // dangling number.
         C.P.Modifier(c, [&](TypeCours& x) {
           x.Parente = TypeParenteCours::CoursFils;
           x.NumeroCoursPere = pere;
         });
         return c;
       },
       false},
      {"rattache a la source",
       [](TConstruction& C, uint32_t s) {
         const uint32_t c = C.P.Cours(20, 1, {});
         // Only the father number is set, to the source itself, and Parente is left alone: the
         // link to the source is what rules the candidate out.
         C.P.Modifier(c, [&](TypeCours& x) { x.NumeroCoursPere = s; });
         return c;
       },
       false},
      {"hors des semaines",
       [](TConstruction& C, uint32_t) {
         const uint32_t c = C.P.Cours(20, 1, {});
         // The candidate may only take place in week 20, which does not meet the Dix() weeks asked
         // for.
         C.P.Modifier(c, [](TypeCours& x) { x.DomainePotentiel = essai::Semaines({20}); });
         return c;
       },
       false},
      {"pas un cours", [](TConstruction&, uint32_t) { return 99999u; }, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new fixture per row keeps courses and table entries of one case from counting in the next.
    TConstruction k;
    const uint32_t source = k.P.Cours(10, 1, {});
    const uint32_t candidat = c.Faire(k, source);
    // Without a table even an admissible candidate gets 0, so a zero return does not by itself
    // mean that the course was judged unfit.
    EXPECT_EQ(k.Perm.AjouterCoursCandidat(candidat, source, TPermutationsEssai::Dix()), 0u)
        << "no table yet";
    // The table is opened only after the first attempt above, and it starts empty, so the next
    // call is the candidate's first real admission.
    k.TableVide();
    const uint32_t article =
        k.Perm.AjouterCoursCandidat(candidat, source, TPermutationsEssai::Dix());
    EXPECT_EQ(article != 0, c.Admis);
    EXPECT_EQ(k.Perm.EstCoursNumeroPermutable(candidat), c.Admis);
    if (c.Admis) {
      // A candidate already in the table is refused with 0 rather than given its existing article
      // again.
      EXPECT_EQ(k.Perm.AjouterCoursCandidat(candidat, source, TPermutationsEssai::Dix()), 0u)
          << "twice";
    }
  }
}

// Two candidates at overlapping places, added in order: each is marked when
// the source moved to the other's place would meet it.
TEST(CoursPermutables, CandidatsSuperposes) {
  // A flag concerns the source put at that candidate's own place, in the combined period, and says
  // whether it would meet the other candidate there. For "premier hebdomadaire", the source in A
  // at the weekly first stays in A and misses the second in B; at the second it turns to B and
  // meets the first.
  struct Cas {
    const char* Nom;
    Pe Source, Premier, Second;
    uint32_t PlaceSecond;
    bool PremierSuperpose, SecondSuperpose;
  };
  const Cas cas[] = {
      {"meme quinzaine", Pe::SemaineA, Pe::SemaineA, Pe::SemaineA, 20, true, true},
      {"quinzaines A et B", Pe::SemaineA, Pe::SemaineA, Pe::SemaineB, 20, false, false},
      {"source hebdomadaire", Pe::SemaineAB, Pe::SemaineA, Pe::SemaineB, 20, true, true},
      {"premier hebdomadaire", Pe::SemaineA, Pe::SemaineAB, Pe::SemaineB, 20, false, true},
      {"places disjointes", Pe::SemaineA, Pe::SemaineA, Pe::SemaineA, 22, false, false},
      // The source (2 places) at the first's place reaches the second.
      {"source longue", Pe::SemaineA, Pe::SemaineA, Pe::SemaineA, 21, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TConstruction k;
    // The source lasts two places. Put at 20 it covers 20 and 21, so it meets a second candidate
    // at 21; put at 21 it covers 21 and 22 and misses the first at 20. That is why "source longue"
    // marks one side only.
    const uint32_t source = k.P.Cours(10, 2, {}, E::Pose, S::EnseignementNormal, c.Source);
    const uint32_t a = k.P.Cours(20, 1, {}, E::Pose, S::EnseignementNormal, c.Premier);
    const uint32_t b = k.P.Cours(c.PlaceSecond, 1, {}, E::Pose, S::EnseignementNormal, c.Second);
    k.TableVide();
    // Overlap does not prevent admission: both calls return an article, and a marked candidate
    // stays in the table while no longer counting as permutable.
    ASSERT_NE(k.Perm.AjouterCoursCandidat(a, source, TPermutationsEssai::Dix()), 0u);
    ASSERT_NE(k.Perm.AjouterCoursCandidat(b, source, TPermutationsEssai::Dix()), 0u);
    // Checked once both are in, because adding the second can also change the answer for the
    // first.
    EXPECT_EQ(k.Perm.EstCoursNumeroPermutable(a), !c.PremierSuperpose);
    EXPECT_EQ(k.Perm.EstCoursNumeroPermutable(b), !c.SecondSuperpose);
  }
}

TEST(CoursPermutables, SansTableOuHorsTable) {
  TConstruction k;
  const uint32_t c = k.P.Cours(20, 1, {{G::Professeur, k.Prof}});
  // The same fixture serves both passes, so the pass without a table has to come first.
  for (bool table : {false, true}) {
    SCOPED_TRACE(table);
    if (table) k.TableVide();
    EXPECT_EQ(k.Perm.EstTableConstruite(), table);
    // Both sets start non-empty, so the test fails if a negative answer leaves the caller's old
    // diagnostics standing.
    TypeDiagnostics ds{D::DiagOccupe}, dc{D::DiagOccupe};
    EXPECT_FALSE(k.Perm.EstCoursNumeroPermutable(c, ds, dc));
    EXPECT_TRUE(ds.EstVide() && dc.EstVide());
    // Any non-null address will do as a marker here. It is never read through; the query has to
    // replace it with null when it has no store to give.
    TDiagnostics* s = reinterpret_cast<TDiagnostics*>(&k);
    TDiagnostics* t = s;
    EXPECT_FALSE(k.Perm.EstCoursNumeroPermutable(c, s, t));
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(t, nullptr);
    bool a = true, b = true;
    k.Perm.GetSansSalle(c, a, b);
    EXPECT_FALSE(a || b);
    EXPECT_TRUE(k.Perm.NumerosCibles().empty());
  }
  // The last pass left a table open, so this shows that closing takes the object back to the state
  // without a table.
  k.Perm.FermerCoursPermutables();
  EXPECT_FALSE(k.Perm.EstTableConstruite());
}

// Source S (2 places) at 14 of day 1 (8..15); the candidates of its teacher.
// At 7 the source would cross the end of day 0; K3 of 3 places would cross
// the end of day 1 at 14.
TEST(CoursPermutables, ConstructionOrdinaire) {
  TConstruction k;
  const uint32_t s = k.P.Cours(14, 2, {{G::Professeur, k.Prof}});
  const uint32_t k1 = k.P.Cours(20, 1, {{G::Professeur, k.Prof}});
  const uint32_t k2 = k.P.Cours(7, 1, {{G::Professeur, k.Prof}});
  // Takes 36 to 38. At the source's place it would need 14, 15 and 16, and 16 is already day 2.
  const uint32_t k3 = k.P.Cours(36, 3, {{G::Professeur, k.Prof}});
  const uint32_t k4 = k.P.Cours(26, 1, {{G::Professeur, k.Prof}});  // tolerated on both sides
  const uint32_t k5 =
      k.P.Cours(28, 1, {{G::Professeur, k.Prof}});  // hard for the source at its place
  const uint32_t k6 =
      k.P.Cours(30, 1, {{G::Professeur, k.Prof}});         // hard for itself at the source's place
  k.P.Cours(32, 1, {{G::Professeur, k.Prof}}, E::APoser);  // not placed
  const uint32_t pere = k.P.Cours(34, 1, {{G::Professeur, k.Prof}});
  k.P.Modifier(pere, [](TypeCours& x) { x.Parente = TypeParenteCours::CoursPere; });
  // An injection on the source at a candidate's place feeds the "origine" side, and one on the
  // candidate at place 14 feeds the "cible" side. K4 gets one of each, so a mix-up of the two
  // sides would show.
  k.Injecter(s, G::Professeur, 26, D::DiagIndisponibiliteSoupleProf);
  k.Injecter(k4, G::Professeur, 14, D::DiagMaximumHoraireRessourceJourneeAB);
  k.Injecter(s, G::Professeur, 28, D::DiagIndisponibiliteDureRessource);
  k.Injecter(k6, G::Professeur, 14, D::DiagAbsenceRessource);
  k.Injecter(k1, G::Professeur, 14, D::DiagVoeuRessource);  // wishes are not kept
  // Taken after the last change to the base and before the build, so the comparison afterwards
  // covers just what the build did.
  const uint64_t avant = k.P.Empreinte();
  k.Construire(s);
  EXPECT_EQ(k.P.Empreinte(), avant);
  // No transaction may stay current after the build, or later changes would fall into it.
  EXPECT_EQ(k.P.Transactions->GetTransactionCourante(), nullptr);
  // K1 and K4 remain. K4's two injected causes are tolerated ones: they are reported with the
  // candidate but do not remove it.
  EXPECT_EQ(k.Perm.NumerosCibles(), (std::vector<uint32_t>{k1, k4}));
  for (uint32_t n : {k2, k3, k5, k6, pere}) EXPECT_FALSE(k.Perm.EstCoursNumeroPermutable(n)) << n;
  TypeDiagnostics origine, cible;
  ASSERT_TRUE(k.Perm.EstCoursNumeroPermutable(k4, origine, cible));
  EXPECT_EQ(origine, TypeDiagnostics{D::DiagIndisponibiliteSoupleProf});
  EXPECT_EQ(cible, TypeDiagnostics{D::DiagMaximumHoraireRessourceJourneeAB});
  ASSERT_TRUE(k.Perm.EstCoursNumeroPermutable(k1, origine, cible));
  // The two sets still hold K4's causes from the query above, so this also shows that they are
  // emptied before being filled. The wish injected at 14 is absent.
  EXPECT_TRUE(origine.EstVide() && cible.EstVide());
  TDiagnostics *ds = nullptr, *dc = nullptr;
  ASSERT_TRUE(k.Perm.EstCoursNumeroPermutable(k4, ds, dc));
  ASSERT_TRUE(ds && dc);
  // The candidate's store is read at 14, the place where K4 was tried, not at its own place 26.
  EXPECT_TRUE(dc->GetDiagnostics(TPermutationsEssai::Dix(), 14, TDiagnostics::KEntreeCours)
                  .Contient(D::DiagMaximumHoraireRessourceJourneeAB))
      << "the stores kept are copies that outlive the trials";
  // The source went off the grid once, each candidate in its own trial, and
  // the source came to each candidate's place.
  EXPECT_EQ(k.Svc().Deposes.front(), s);
  EXPECT_TRUE(k.Svc().Duplicatas.empty());
  std::vector<std::pair<uint32_t, uint32_t>> places;
  for (const auto& [c, p] : k.Svc().Places) places.push_back({c, p});
  // Places 7 and 28 are missing: the source was ruled out there before being moved. At 30 and 36
  // it did move, and the exchange failed on the candidate's return to 14. The order follows the
  // places, not creation, since K3 at 36 was made before K4 at 26.
  EXPECT_EQ(places,
            (std::vector<std::pair<uint32_t, uint32_t>>{{s, 20}, {s, 26}, {s, 30}, {s, 36}}));
}

// The source's room is busy at K's place: the source goes there as its
// duplicate without rooms.
TEST(CoursPermutables, SourceSansSalle) {
  TConstruction k;
  const uint32_t salle = k.P.Base().Salle();
  const uint32_t s = k.P.Cours(12, 1, {{G::Professeur, k.Prof}, {G::Salle, salle}});
  const uint32_t k1 = k.P.Cours(20, 1, {{G::Professeur, k.Prof}});
  const uint32_t k2 = k.P.Cours(22, 1, {{G::Professeur, k.Prof}});
  // Keyed on the room, so the source's teacher is still free at 20; dropping the room is enough to
  // make the exchange with K1 possible.
  k.Injecter(s, G::Salle, 20, D::DiagOccupe);
  const uint64_t avant = k.P.Empreinte();
  k.Construire(s);
  EXPECT_EQ(k.P.Empreinte(), avant);
  EXPECT_EQ(k.Perm.NumerosCibles(), (std::vector<uint32_t>{k1, k2}));
  // Each flag starts at the opposite of the expected answer, so one left unwritten would be
  // noticed.
  bool sourceSansSalle = false, cibleSansSalle = true;
  k.Perm.GetSansSalle(k1, sourceSansSalle, cibleSansSalle);
  EXPECT_TRUE(sourceSansSalle);
  EXPECT_FALSE(cibleSansSalle);
  // The source flag is still true from K1 and has to come back false: going without a room is
  // decided per candidate, not for the whole table.
  k.Perm.GetSansSalle(k2, sourceSansSalle, cibleSansSalle);
  EXPECT_FALSE(sourceSansSalle);
  // One duplicate for two candidates: K2 at 22 meets no obstacle, so none is made for it.
  ASSERT_EQ(k.Svc().Duplicatas.size(), 1u);
  EXPECT_EQ(k.Svc().Duplicatas[0], (std::pair<uint32_t, bool>{s, true}));
  ASSERT_EQ(k.Svc().Places.size(), 2u);
  EXPECT_NE(k.Svc().Places[0].first, s) << "the duplicate goes to K1's place";
  // At K2's place the source itself is moved, room included.
  EXPECT_EQ(k.Svc().Places[1].first, s);
}

TEST(CoursPermutables, EssaiQuiLeve) {
  TConstruction k;
  const uint32_t s = k.P.Cours(12, 1, {{G::Professeur, k.Prof}});
  k.P.Cours(20, 1, {{G::Professeur, k.Prof}});
  const uint64_t avant = k.P.Empreinte();
  // Set after the courses are created and the fingerprint is taken, so the exception comes from a
  // placement inside the build.
  k.Svc().LeverAuPlacement = true;
  // The exception reaches the caller. Before that, the build has to undo its trial and leave its
  // transaction, as the next three checks require.
  EXPECT_THROW(k.Construire(s), Exception);
  EXPECT_EQ(k.P.Empreinte(), avant);
  EXPECT_EQ(k.P.Transactions->GetTransactionCourante(), nullptr);
  // Nothing was committed: an unchanged base is not the result of a commit followed by a repair.
  EXPECT_EQ(k.P.Transactions->Validations, 0);
}

TEST(CoursPermutables, DiagnosticsDePermutation) {
  struct Cas {
    const char* Nom;
    // AvecSalle tells whether the table is a room's own, where a busy room is reported as
    // DiagOccupe instead of DiagProblemeSurSalle. Site gives the course a site, which turns a
    // room's site conflict into DiagProblemeSurSalle; without one the conflict keeps its own
    // diagnostic.
    bool AvecSalle, Site;
    std::vector<std::tuple<G, D>> Causes;  // resource causes at the place
    TypeDiagnostics Attendu;
  };
  const Cas cas[] = {
      {"salle occupee",
       false,
       false,
       {{G::Salle, D::DiagOccupe}, {G::Professeur, D::DiagRecreation}},
       {D::DiagProblemeSurSalle, D::DiagRecreation}},
      {"salle occupee, table de la salle",
       true,
       false,
       {{G::Salle, D::DiagOccupe}},
       {D::DiagOccupe}},
      {"salle sur un site incompatible",
       false,
       true,
       {{G::Salle, D::DiagSitesIncompatiblesDureeTrajet}},
       {D::DiagProblemeSurSalle}},
      {"site sans site du cours",
       false,
       false,
       {{G::Salle, D::DiagSitesIncompatiblesDureeTrajet}},
       {D::DiagSitesIncompatiblesDureeTrajet}},
      {"voeux retires",
       false,
       false,
       {{G::Professeur, D::DiagVoeuRessource}, {G::Salle, D::DiagRecreation}},
       {D::DiagRecreation}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TConstruction k;
    const uint32_t cours = k.P.Cours(20, 1, {});
    // The site has to exist as an article before the course can refer to it by number.
    if (c.Site) {
      TypeSite site;
      k.P.B()->XiSite()->ValeursParDefaut(site);
      site.Nom = u"S1";
      const uint32_t n = k.P.B()->XiSite()->CreerArticle(site);
      k.P.Modifier(cours, [&](TypeCours& x) { x.NumeroSite = n; });
    }
    TDiagnostics store(k.P.B(), TPermutationsEssai::Dix());
    // The causes go in at place 5, and the queries below ask for 5 as well; the course's own
    // place, 20, plays no part.
    for (const auto& [g, d] : c.Causes)
      store.AjouterPourRessource(g, 1, TPermutationsEssai::Dix(), 5, d,
                                 TypeGenreDiagnostic::DiagnoPourRessource, 0, 0, 0);
    EXPECT_EQ(k.Perm.DiagnosticsPermutation(cours, &store, c.AvecSalle, 5, Pe::SemaineAB),
              c.Attendu);
    // A missing store and an unknown course number both give an empty set instead of an error.
    EXPECT_TRUE(
        k.Perm.DiagnosticsPermutation(cours, nullptr, c.AvecSalle, 5, Pe::SemaineAB).EstVide());
    EXPECT_TRUE(
        k.Perm.DiagnosticsPermutation(99999, &store, c.AvecSalle, 5, Pe::SemaineAB).EstVide());
  }
}

// --- Substitutes.

TEST(CoursPermutables, SubstitutsSemainesVerrouillees) {
  TConstruction k;
  const uint32_t s =
      k.P.Cours(10, 1, {{G::Professeur, k.Prof}}, E::Pose, S::EnseignementRemplacement);
  // A candidate that would otherwise be considered, so the empty result comes from the lock and
  // not from a lack of courses.
  k.P.Cours(20, 1, {{G::Professeur, k.Prof}});
  // Locks week 10, which the Dix() request covers.
  k.P.B()->ParametresConfiguration()->SetDomaineVerrouSemaines(essai::Semaines({10}));
  EXPECT_TRUE(k.Perm
                  .ConstruireCoursSubstitutsPermutables(G::Professeur, k.Prof, s, 0,
                                                        TPermutationsEssai::Dix())
                  .empty());
  // The lock is noticed before any course is evaluated, yet the table still counts as built,
  // merely without targets.
  EXPECT_EQ(k.Svc().Evaluations, 0);
  EXPECT_TRUE(k.Perm.EstTableConstruite());
  EXPECT_TRUE(k.Perm.NumerosCibles().empty());
}

TEST(CoursPermutables, SubstitutsAvecSource) {
  TConstruction k;
  const uint32_t salle = k.P.Base().Salle();
  const uint32_t s =
      k.P.Cours(10, 1, {{G::Professeur, k.Prof}}, E::Pose, S::EnseignementRemplacement);
  const uint32_t c = k.P.Cours(20, 1, {{G::Professeur, k.Prof}, {G::Salle, salle}});
  // With its room the candidate is busy at the source's place.
  k.Svc().Injections[c].push_back({10, D::DiagOccupe, true});
  k.Svc().Injections[s].push_back({20, D::DiagIndisponibiliteSoupleProf, false});
  const uint64_t avant = k.P.Empreinte();
  EXPECT_EQ(k.Perm.ConstruireCoursSubstitutsPermutables(G::Professeur, k.Prof, s, 0,
                                                        TPermutationsEssai::Dix()),
            std::vector<uint32_t>{c});
  EXPECT_EQ(k.P.Empreinte(), avant);
  EXPECT_EQ(k.P.Transactions->GetTransactionCourante(), nullptr);
  // A single exchange is carried out, the one that worked, with the candidate stripped of its
  // rooms and the source keeping its own.
  ASSERT_EQ(k.Svc().Permutations.size(), 1u);
  EXPECT_EQ(k.Svc().Permutations[0].Source, s);
  EXPECT_EQ(k.Svc().Permutations[0].Cible, c);
  EXPECT_FALSE(k.Svc().Permutations[0].SourceSansSalles);
  EXPECT_TRUE(k.Svc().Permutations[0].CibleSansSalles);
  TypeDiagnostics origine, cible;
  ASSERT_TRUE(k.Perm.EstCoursNumeroPermutable(c, origine, cible));
  EXPECT_EQ(origine, TypeDiagnostics{D::DiagIndisponibiliteSoupleProf});
  // The busy room injected as DiagOccupe comes out as DiagProblemeSurSalle, because this is a
  // teacher's table.
  EXPECT_EQ(cible, TypeDiagnostics{D::DiagProblemeSurSalle});
  bool ss = true, cs = false;
  k.Perm.GetSansSalle(c, ss, cs);
  EXPECT_FALSE(ss);
  EXPECT_TRUE(cs);
}

// Without a source: the candidates of the teacher that may go to place 12; a
// refused move leaves the candidate side without diagnostics.
TEST(CoursPermutables, SubstitutsSansSource) {
  for (bool refus : {false, true}) {
    SCOPED_TRACE(refus);
    TConstruction k;
    const uint32_t c1 = k.P.Cours(20, 1, {{G::Professeur, k.Prof}});
    const uint32_t c2 =
        k.P.Cours(21, 1, {{G::Professeur, k.Prof}}, E::Pose, S::EnseignementPermanence);
    // Belongs to the same teacher but is a class council, so it is left out before any move is
    // tried.
    k.P.Cours(22, 1, {{G::Professeur, k.Prof}}, E::Pose, S::ConseilDeClasse);
    const uint32_t c4 = k.P.Cours(23, 1, {{G::Professeur, k.Prof}});
    // A hard cause at the requested place: this candidate is dropped at evaluation and never
    // reaches the modification step.
    k.Svc().Injections[c4].push_back({12, D::DiagHorsGrille, false});
    k.Svc().RefuserModification = refus;
    const uint64_t avant = k.P.Empreinte();
    // Source 0 with place 12 asks which courses could come there. The answer is the same in both
    // passes: a refused modification does not remove a candidate.
    EXPECT_EQ(k.Perm.ConstruireCoursSubstitutsPermutables(G::Professeur, k.Prof, 0, 12,
                                                          TPermutationsEssai::Dix()),
              (std::vector<uint32_t>{c1, c2}));
    EXPECT_EQ(k.P.Empreinte(), avant);
    // One attempt for each of the two remaining candidates, refused or not.
    EXPECT_EQ(k.Svc().Modifications.size(), 2u);
    TDiagnostics *ds = nullptr, *dc = nullptr;
    ASSERT_TRUE(k.Perm.EstCoursNumeroPermutable(c1, ds, dc));
    EXPECT_EQ(ds, nullptr) << "no source side";
    // The candidate's store exists only if the move went through; callers have to expect null even
    // for a permutable course.
    EXPECT_EQ(dc == nullptr, refus);
  }
}

// The constraint set asks the table, attached during the source's evaluation.
TEST(CoursPermutables, QuestionDuJeu) {
  TConstruction k;
  const uint32_t s = k.P.Cours(12, 1, {{G::Professeur, k.Prof}});
  const uint32_t k1 = k.P.Cours(20, 1, {{G::Professeur, k.Prof}});
  std::vector<bool> vus;
  const ICoursPermutables* pendant = nullptr;
  k.Injection->Injections.clear();
  // Asks the table about K1 from inside an evaluation. It writes through raw pointers to the
  // test's locals, so those have to stay alive for as long as the set may be evaluated.
  struct TQuestionEssai : TContrainte {
    TQuestionEssai(TJeuDeContraintesCours* AJeu, std::vector<bool>* AVus, uint32_t ACours,
                   const ICoursPermutables** APendant)
        : TContrainte(nullptr, {}, nullptr),
          Jeu(AJeu),
          Vus(AVus),
          Cours(ACours),
          Pendant(APendant) {}
    void Appliquer(TValeursPlaces&, const TypeDomaine&) override {
      // Evaluations made while no table is attached leave no trace, so the vector counts only
      // those where the set knows the table.
      if (const ICoursPermutables* p = Jeu->Permutables()) {
        *Pendant = p;
        Vus->push_back(p->EstCoursNumeroPermutable(Cours));
      }
    }
    TJeuDeContraintesCours* Jeu;
    std::vector<bool>* Vus;
    uint32_t Cours;
    const ICoursPermutables** Pendant;
  };
  k.Jeu->AjouterContrainte(ncContrainteDeCours,
                           std::make_unique<TQuestionEssai>(k.Jeu.get(), &vus, k1, &pendant));
  k.Construire(s);
  // Both sides are compared as interface pointers, so this checks that the set gave out this very
  // table.
  EXPECT_EQ(pendant, static_cast<const ICoursPermutables*>(&k.Perm));
  // One entry, and true: the table was attached for a single evaluation at this level, and K1 was
  // already in it by then.
  EXPECT_EQ(vus, std::vector<bool>{true});
  // The set does not keep the table after the build, so later evaluations do not consult it.
  EXPECT_EQ(k.Jeu->Permutables(), nullptr);
}

}  // namespace
}  // namespace cours_permutables_test
}  // namespace tessaron
