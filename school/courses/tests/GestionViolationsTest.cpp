// The violation manager of a base: recording and withdrawal against an
// oracle of teachers' maximum hours, the four invariants after every step of
// a random sequence and the rebuild from the placed courses, the queries,
// compaction, split, activation, failing service writes and the lunch
// re-evaluation.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <tuple>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/ConvertisseurReconstruireViolations.h"
#include "school/base/ServicesAssociation.h"
#include "school/courses/tests/GestionViolationsEssai.h"
#include "school/engine/InfosRollbackGestionViolations.h"
#include "school/engine/QuantitesViolation.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {
namespace essai_gestion_violations {

using namespace tessaron::essai;

// The four invariants; an empty text when they hold.
std::string Invariants(TBaseGestionViolationsEssai& AB) {
  // Every breach is appended to the text instead of stopping at the first, so a failed comparison
  // with "" prints all of them with their article numbers, weeks and sums.
  TXiViolation& tv = *AB.B()->XiViolation();
  TXiRelationViolationCours& tr = *AB.B()->XiRelationViolationCours();
  std::string r;
  std::set<TypeImageIdentiteViolation> identites;
  for (uint32_t n : tv.GetNumerosArticles()) {
    const TypeViolation& v = tv.Article(n);
    // insert gives second = false when the same identity image was already met. ChercherViolation
    // looks a violation up by its identity, so a second record with that identity would make the
    // result of a search ambiguous.
    if (!identites.insert(ImageIdentiteViolation(v.FIdentite)).second)
      r += "identité en double " + std::to_string(n) + ";";
    const std::vector<uint32_t> rel = tr.ListerRelationsDeViolation(n);
    if (rel.empty()) r += "violation sans relation " + std::to_string(n) + ";";
    // Weeks are numbered from 1 and the weekly arrays from 0, hence w - 1 throughout: week 1 is
    // read at index 0. Weeks outside the violated domain are not compared, whatever the arrays
    // hold there.
    for (int32_t w : v.FDomaineViole.ToDynArray()) {
      int32_t q = 0, k = 0;
      for (uint32_t x : rel) {
        const TypeRelationViolationCours& y = tr.Article(x);
        if (!y.FContribution.FDomaineContribue.Contient(w)) continue;
        q += y.FContribution.FQuantiteContribuee.Places();
        // The accomplice weight of a relation is 2 when it names a slave, since that one record
        // stands for both the master and the slave, and 1 otherwise. Two ordinary relations and
        // one master-slave relation thus both give 2.
        k += y.FContribution.FNumeroCompliceEsclave ? 2 : 1;
      }
      if (q != v.FQuantiteHebdo[size_t(w - 1)].Places() || k != v.FNbComplicesHebdo[size_t(w - 1)])
        r += "somme fausse violation " + std::to_string(n) + " semaine " + std::to_string(w) +
             " (" + std::to_string(v.FQuantiteHebdo[size_t(w - 1)].Places()) + "/" +
             std::to_string(q) + ", " + std::to_string(v.FNbComplicesHebdo[size_t(w - 1)]) + "/" +
             std::to_string(k) + ");";
    }
  }
  // The loop above reaches relations through existing violations, so a relation whose violation
  // has gone would never be met there. Walking the relation table itself is what finds it, along
  // with relations held by a course that may not carry any.
  for (uint32_t x : tr.GetNumerosArticles()) {
    const TypeRelationViolationCours& y = tr.Article(x);
    if (!tv.ArticleExiste(y.FNumeroViolation)) r += "relation orpheline " + std::to_string(x) + ";";
    if (!AB.Gestion->EstCoursPlacePorteur(y.FNumeroCours))
      r += "cours non porteur " + std::to_string(x) + ";";
  }
  return r;
}

// What the tables say, in a form that does not depend on article numbers.
using TypeEtatViolations =
    std::set<std::tuple<TypeImageIdentiteViolation, uint64_t, std::vector<int32_t>,
                        std::set<std::pair<uint32_t, uint64_t>>>>;
// Violation and relation numbers are left out because a rebuild may hand out others, while course
// numbers stay in: a rebuild does not create courses. Two states are equal when the same
// identities are violated in the same weeks, with the same quantities and the same courses.
TypeEtatViolations Etat(TBaseGestionViolationsEssai& AB) {
  TXiViolation& tv = *AB.B()->XiViolation();
  TXiRelationViolationCours& tr = *AB.B()->XiRelationViolationCours();
  TypeEtatViolations r;
  for (uint32_t n : tv.GetNumerosArticles()) {
    const TypeViolation& v = tv.Article(n);
    std::vector<int32_t> q;
    // Quantities are pushed in the order of the violated weeks. The domain is stored beside them
    // in the tuple, so the same list of quantities over other weeks still compares as different.
    for (int32_t w : v.FDomaineViole.ToDynArray())
      q.push_back(v.FQuantiteHebdo[size_t(w - 1)].Places());
    std::set<std::pair<uint32_t, uint64_t>> rel;
    for (uint32_t x : tr.ListerRelationsDeViolation(n)) {
      const TypeRelationViolationCours& y = tr.Article(x);
      // The contributed weeks are cut down to the violated ones. A relation may still name a week
      // in which the violation no longer stands, and that leftover must not make two otherwise
      // equal states differ.
      rel.insert({y.FNumeroCours, (y.FContribution.FDomaineContribue * v.FDomaineViole).Valeur()});
    }
    r.insert({ImageIdentiteViolation(v.FIdentite), v.FDomaineViole.Valeur(), q, rel});
  }
  return r;
}

// Each (teacher, day) the oracle finds over its limit, with its weeks.
std::map<std::pair<uint32_t, uint32_t>, uint64_t> Verite(TBaseGestionViolationsEssai& AB) {
  // The keys come from the teachers given a limit by ProfesseurLimite; class limits are not looked
  // at. A day without excess gets no entry, which is needed for the map to equal that of Stockees,
  // where a key exists only for a stored violation.
  std::map<std::pair<uint32_t, uint32_t>, uint64_t> r;
  for (auto [p, l] : AB.Limites)
    for (uint32_t j = 0; j < 5; ++j) {
      const TypeDomaine d =
          AB.Gestion->SemainesEnExces(p, j, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
      if (!d.EstVide()) r[{p, j}] = d.Valeur();
    }
  return r;
}
// The key is the resource number and the first day, without the kind of resource, the day part or
// the diagnostic. Two violations sharing a key would overwrite one another, the last one read
// winning, so the comparison with Verite suits tables holding the oracle's maximum hours of
// teachers.
std::map<std::pair<uint32_t, uint32_t>, uint64_t> Stockees(TBaseGestionViolationsEssai& AB) {
  std::map<std::pair<uint32_t, uint32_t>, uint64_t> r;
  TXiViolation& tv = *AB.B()->XiViolation();
  for (uint32_t n : tv.GetNumerosArticles()) {
    const TypeViolation& v = tv.Article(n);
    r[{v.FIdentite.FNumeroRessource, v.FIdentite.FPremierJour}] = v.FDomaineViole.Valeur();
  }
  return r;
}

// The calculator traces written to a list of lines for the scope.
class TTracesCaptees {
 public:
  // The library switch is read before it is forced on, because the destructor has to give back the
  // value found, which may already have been true.
  explicit TTracesCaptees(TypeTracesCalculateur ACanaux)
      : FInterrupteur(OptionsLibrairies().trace.actif) {
    OptionsLibrairies().trace.actif = true;
    // The lambda keeps a pointer to this object, so the object must stay where it is while traces
    // are written. This is why copying is deleted.
    TracesCalculateur().SortieDebogueur = [this](const UString& L) { Lignes.push_back(L); };
    TracesCalculateur().TracesActives = ACanaux;
  }
  // The calculator traces are reset before the library switch gets its earlier value back, so that
  // a test leaves no trace setting behind for the next one.
  ~TTracesCaptees() {
    TracesCalculateur().Reinitialiser();
    OptionsLibrairies().trace.actif = FInterrupteur;
  }
  TTracesCaptees(const TTracesCaptees&) = delete;
  TTracesCaptees& operator=(const TTracesCaptees&) = delete;
  // The whole line has to match exactly. A change of one word or space in a trace text makes this
  // false, so trace formats and expected texts must be changed together.
  bool Contient(const UString& ALigne) const {
    return std::find(Lignes.begin(), Lignes.end(), ALigne) != Lignes.end();
  }
  std::vector<UString> Lignes;

 private:
  bool FInterrupteur;
};

// The test library builds a new fixture object for each test, hence a new base, manager and open
// transaction. Tests that loop over cases declare their own local base inside the loop for the
// same reason: nothing recorded by one case may reach the next.
class GestionViolations : public ::testing::Test {
 protected:
  TBaseGestionViolationsEssai B;
};

// A site pre-violation of a resource on day 1, over the year, its complicity
// the whole day: the form the site tests record.
TypePreViolation PreViolationSiteDuJour(TypeGenreRessource AGenre, uint32_t ARessource,
                                        TypeDiagnostic ADiagnostic) {
  // The master and slave courses are left for the caller to fill in, as they differ from one pair
  // to another while the identity stays the same.
  TypePreViolation pre;
  pre.FIdentite.FGenreRessource = AGenre;
  pre.FIdentite.FNumeroRessource = ARessource;
  pre.FIdentite.FPremierJour = 1;
  pre.FIdentite.FDernierJour = 1;
  pre.FIdentite.FPlage = pvJournee;
  pre.FIdentite.FDiagnostic = ADiagnostic;
  pre.FDomaine = Annee();
  // Places of the week run from 0 to 39, so 40 lies just past the last one and stands for no lunch
  // window, as in PreViolationMaxJourGV.
  pre.FDebutDP = KPlacesSemaineGV;
  // The complicity starts at place 8 and lasts 8 places, thus 8..15, which is exactly day 1. It
  // has to agree with the first and last day of the identity set above.
  pre.FDebutComplicite = KPlacesJourGV;
  pre.FDureeComplicite = KPlacesJourGV;
  return pre;
}

TEST_F(GestionViolations, PoseSansViolationPotentielleNeChangeRienEtLeTrace) {
  const uint32_t p = B.ProfesseurLimite(3);
  const uint32_t c = B.CoursDe(2, {p});
  B.Placer(c, 9);
  // Fresh results hold no potential violation at any place. The update reads them as they are, so
  // nothing is recorded; the course's 2 places are in any case under the limit of 3.
  auto v = B.Valeurs();
  TTracesCaptees traces({tcPoserViolation2});
  // MajSurPoseCoursCourant takes no course number and works on the current course of the table, so
  // the cursor must be moved before the call.
  B.B()->XiCours()->Courant()->Acceder(c);
  B.Gestion->MajSurPoseCoursCourant(Annee(), *v, TypeModeAuto::cModeManuel);
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 0);
  EXPECT_EQ(B.B()->XiRelationViolationCours()->NbArticles(), 0);
  // The update is given the whole year, but the course lives in weeks 1..10, and the trace names
  // the weeks of the course. The course number appears twice in the expected line because CoursDe
  // makes a simple course its own father.
  const UString dom = Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).ToString();
  EXPECT_TRUE(traces.Contient(
      Format(u"VPOSE COURS %u place 9 dom %s (père %u place 9) SANS violations", {c, dom, c})));
}

TEST_F(GestionViolations, PoseEtRetraitTiennentLesSommesEtLesComplices) {
  const uint32_t p = B.ProfesseurLimite(3);
  const uint32_t a = B.CoursDe(2, {p}), b = B.CoursDe(2, {p});
  auto v = B.Valeurs();
  B.PlacerEtMettreAJour(a, 8, *v);
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 0);
  // The first course takes places 8..9, which is 2 places and within the limit of 3. The second
  // takes 11..12 and brings day 1 to 4, so the violation appears with this call and must also
  // relate the course placed earlier.
  B.PlacerEtMettreAJour(b, 11, *v);
  ASSERT_EQ(B.B()->XiViolation()->NbArticles(), 1);
  const uint32_t n = B.B()->XiViolation()->ChercherViolation(IdentiteMaxJourGV(p, 1));
  ASSERT_NE(n, 0u);
  const TypeViolation& x = B.B()->XiViolation()->Article(n);
  // The stored quantity is the full total of the day, 2 + 2 = 4, and not the excess of 1 over the
  // limit. Each course has its own relation without a slave, weight 1 each, hence the 2
  // accomplices below.
  EXPECT_EQ(x.FQuantiteHebdo[0].Places(), 4);
  EXPECT_EQ(x.FNbComplicesHebdo[0], 2);
  EXPECT_EQ(B.B()->XiRelationViolationCours()->ListerRelationsDeViolation(n).size(), 2u);
  EXPECT_EQ(Invariants(B), "");
  // The last accomplice but one leaves: the violation and its relations go.
  B.RetirerEtMettreAJour(a);
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 0);
  EXPECT_EQ(B.B()->XiRelationViolationCours()->NbArticles(), 0);
}

// A site conflict between a course of a class and a course of a part of
// that class (the site constraint's cousins reach a class's parts and a
// part's class): whichever of the two is the master, the violation of the
// evaluated resource is recorded when the slave is placed, as one relation
// of the master with the slave as accomplice.
TEST_F(GestionViolations, SiteEntreClasseEtPartieEnregistreQuelQueSoitLeMaitre) {
  using G = TypeGenreRessource;
  // In the first two cases the evaluated resource belongs to the slave, in the third to the
  // master. The recording may therefore not assume that the evaluated resource is held by the
  // course being placed.
  struct Cas {
    const char* nom;
    G violation, maitre, esclave;  // the evaluated resource; each course's resource
  };
  const Cas cas[] = {
      {"classe évaluée, maître de sa partie", G::Classe, G::PartieDivision, G::Classe},
      {"partie évaluée, maître de sa classe", G::PartieDivision, G::Classe, G::PartieDivision},
      {"classe évaluée, esclave de sa partie", G::Classe, G::Classe, G::PartieDivision},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TBaseGestionViolationsEssai b;
    const uint32_t classe = b.Classe();
    const uint32_t partie = b.Partie(classe);
    const auto numero = [&](G AGenre) { return AGenre == G::Classe ? classe : partie; };
    // The empty list gives the course no teacher. Its single resource, the class or the part, is
    // attached just after, so the two courses have no resource in common and are linked only
    // through the class and its part.
    const uint32_t maitre = b.CoursDe(2, {});
    b.Ressource(maitre, k.maitre, numero(k.maitre), Annee());
    const uint32_t esclave = b.CoursDe(2, {});
    b.Ressource(esclave, k.esclave, numero(k.esclave), Annee());
    b.Placer(maitre, 8);
    b.Placer(esclave, 12);
    TypePreViolation pre =
        PreViolationSiteDuJour(k.violation, numero(k.violation), DiagSitesIncompatiblesDureeTrajet);
    pre.FCoursMaitre = maitre;
    pre.FCoursEsclave = esclave;
    auto v = b.Valeurs();
    // The conflict is put in by hand at place 12, because the oracle knows maximum hours and no
    // site rule. Valider then declares the results good for the slave at that place, so that they
    // are used without a new evaluation, which would empty them.
    v->Ajouter(12, pre);
    v->Valider(esclave, 12);
    b.B()->XiCours()->Courant()->Acceder(esclave);
    b.Gestion->MajSurPoseCoursCourant(Annee(), *v, TypeModeAuto::cModeManuel);
    const uint32_t n = b.B()->XiViolation()->ChercherViolation(pre.FIdentite);
    ASSERT_NE(n, 0u);
    const std::vector<uint32_t> relations =
        b.B()->XiRelationViolationCours()->ListerRelationsDeViolation(n);
    ASSERT_EQ(relations.size(), 1u);
    const TypeRelationViolationCours& r = b.B()->XiRelationViolationCours()->Article(relations[0]);
    // The single relation belongs to the master, although the slave is the course being placed.
    // The slave appears only as the accomplice named in the contribution, and this one record
    // gives the weight of 2 checked below.
    EXPECT_EQ(r.FNumeroCours, maitre);
    EXPECT_EQ(r.FContribution.FNumeroCompliceEsclave, esclave);
    // The potential violation was given over the year; what is recorded is cut down to weeks
    // 1..10, in which the courses exist.
    EXPECT_EQ(r.FContribution.FDomaineContribue, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(b.B()->XiViolation()->Article(n).FNbComplicesHebdo[0], 2);
    EXPECT_EQ(Invariants(b), "");
    // The check's view of the slave: its violation is recorded.
    b.B()->XiCours()->Courant()->Acceder(esclave);
    EXPECT_EQ(b.Gestion->DiagnosticViolationDuCours(Annee()), DiagSitesIncompatiblesDureeTrajet);
    // Withdrawing the master takes the violation away.
    b.RetirerEtMettreAJour(maitre);
    EXPECT_EQ(b.B()->XiViolation()->NbArticles(), 0);
    EXPECT_EQ(b.B()->XiRelationViolationCours()->NbArticles(), 0);
  }
}

// The site conflicts of one teacher's day are one violation for several
// pairs of courses; recording a second pair keeps the first pair's part in
// the weekly sums, so that taking the second pair's slave away leaves the
// first pair's conflict recorded.
TEST_F(GestionViolations, SitePlusieursPairesSousUneMemeIdentite) {
  // This teacher is created without a limit, so the oracle never reports an excess and the tables
  // hold nothing but the site conflicts added by hand. The four courses sit on day 1 at places 8,
  // 10, 12 and 14.
  const uint32_t p = B.Professeur();
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p}), c = B.CoursDe(1, {p}),
                 d = B.CoursDe(1, {p});
  B.Placer(a, 8);
  B.Placer(b, 10);
  B.Placer(c, 12);
  B.Placer(d, 14);
  TypePreViolation pre = PreViolationSiteDuJour(TypeGenreRessource::Professeur, p,
                                                DiagSitesIncompatiblesHeureTransition);
  // The pre-violation is captured by reference and only its master and slave change between calls,
  // so both pairs fall under one identity. The results are new at each call, so the second
  // recording is not shown the first pair again and must keep it from the tables.
  const auto poser = [&](uint32_t AMaitre, uint32_t AEsclave, uint32_t APlace) {
    pre.FCoursMaitre = AMaitre;
    pre.FCoursEsclave = AEsclave;
    auto v = B.Valeurs();
    v->Ajouter(APlace, pre);
    v->Valider(AEsclave, APlace);
    B.B()->XiCours()->Courant()->Acceder(AEsclave);
    B.Gestion->MajSurPoseCoursCourant(Annee(), *v, TypeModeAuto::cModeManuel);
  };
  poser(a, b, 10);
  poser(c, d, 14);
  const uint32_t n = B.B()->XiViolation()->ChercherViolation(pre.FIdentite);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(B.B()->XiRelationViolationCours()->ListerRelationsDeViolation(n).size(), 2u);
  // Each pair is one relation of weight 2, so two pairs give 4. If the second recording replaced
  // the sums instead of completing them, this would be 2 while two relations remain, and the
  // invariants would fail too.
  EXPECT_EQ(B.B()->XiViolation()->Article(n).FNbComplicesHebdo[0], 4);
  EXPECT_EQ(Invariants(B), "");
  // The withdrawn course is the slave of the second pair, so the relation to remove belongs to
  // another course, its master c. The weight falls from 4 to 2, which is still enough for the
  // violation to stand.
  B.RetirerEtMettreAJour(d);
  ASSERT_TRUE(B.B()->XiViolation()->ArticleExiste(n));
  const std::vector<uint32_t> restantes =
      B.B()->XiRelationViolationCours()->ListerRelationsDeViolation(n);
  ASSERT_EQ(restantes.size(), 1u);
  EXPECT_EQ(B.B()->XiRelationViolationCours()->Article(restantes[0]).FNumeroCours, a);
  EXPECT_EQ(B.B()->XiViolation()->Article(n).FNbComplicesHebdo[0], 2);
  EXPECT_EQ(Invariants(B), "");
}

// A son of a totally homogeneous father carries nothing: its update is its
// father's, and none at all while that father is being placed.
TEST_F(GestionViolations, FilsDUnPereHomogeneMisAJourCommeSonPere) {
  // The current options are copied and a single one is changed, so the others keep their values.
  // The temporary object has to live until the end of the test, since the updates below depend on
  // the option.
  TypeOptionsNebrix options = OptionsNebrix();
  options.evaluateur.optimiser_cousins_peres_homogenes = true;
  TOptionsNebrixTemporaires optimiser(options);
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t m = B.Matiere();
  const uint32_t pere = B.Pere(2, Annee(), TypeGenrePeriode::SemaineAB);
  TypeCours c = B.B()->XiCours()->Article(pere);
  c.NumeroCoursPere = pere;
  B.B()->XiCours()->Modifier(pere, c);
  B.Ressource(pere, TypeGenreRessource::Professeur, p, Annee());
  const uint32_t f1 = B.Fils(pere, 0, 1, Annee(), TypeGenrePeriode::SemaineAB, m);
  const uint32_t f2 = B.Fils(pere, 1, 1, Annee(), TypeGenrePeriode::SemaineAB, m);
  for (uint32_t f : {f1, f2}) B.Ressource(f, TypeGenreRessource::Professeur, p, Annee());
  // The father stands at places 8..9. The sons' stored places 0 and 1 are offsets within the
  // father, so their effective places are 8 and 9, on day 1 and not on day 0.
  B.Placer(pere, 8);
  B.Placer(f1, 0);
  B.Placer(f2, 1);
  auto v = B.Valeurs();
  // The last argument says that the father is being placed. The father's own update will cover the
  // sons, so nothing may be evaluated or written here. The place 40 means that the course had no
  // former place.
  B.Gestion->MajViolationsCoursNumero(f1, Annee(), *v, KPlacesSemaineGV, TypeModeAuto::cModeManuel,
                                      true);
  EXPECT_EQ(B.Gestion->Evaluations, 0);
  EXPECT_EQ(B.B()->XiRelationViolationCours()->NbArticles(), 0);
  B.Gestion->MajViolationsCoursNumero(f1, Annee(), *v, KPlacesSemaineGV, TypeModeAuto::cModeManuel,
                                      false);
  EXPECT_EQ(B.Gestion->Evaluations, 1);
  const std::vector<uint32_t> relations = B.B()->XiRelationViolationCours()->GetNumerosArticles();
  ASSERT_EQ(relations.size(), 1u);
  // The update was asked for the son, yet the relation is carried by the father. The oracle takes
  // the day from the stored place, so evaluating the son itself would look at day 0, where nothing
  // stands, and record nothing.
  EXPECT_EQ(B.B()->XiRelationViolationCours()->Article(relations[0]).FNumeroCours, pere);
  EXPECT_NE(B.B()->XiViolation()->ChercherViolation(IdentiteMaxJourGV(p, 1)), 0u);
}

// A withdrawal keeps a week only while two accomplice weights remain and
// the relaxation still finds the limit exceeded.
TEST_F(GestionViolations, RetraitSemaineAUnSeulComplice) {
  // The limit is 3. With durations 4 and 1, the 4 places left exceed it, but a single accomplice
  // ends the violation. With 2, 2, 2 there remain two courses and 4 places, so it stays. With 2,
  // 1, 2 there remain 3 places, not over the limit: it goes if relaxations are given and stays at
  // 3 if not.
  struct Cas {
    const char* nom;
    std::vector<uint32_t> durees;  // all on day 0, the last one removed
    bool avecJeu;
    bool resteViolee;
    int32_t quantite;
  };
  const Cas cas[] = {
      {"un complice restant au-dessus du seuil", {4, 1}, true, false, 0},
      {"un complice restant, sans assouplissement", {4, 1}, false, false, 0},
      {"deux complices au-dessus du seuil", {2, 2, 2}, true, true, 4},
      {"deux complices sous le seuil", {2, 1, 2}, true, false, 0},
      {"deux complices sous le seuil, sans assouplissement", {2, 1, 2}, false, true, 3},
  };
  for (const Cas& k : cas) {
    TBaseGestionViolationsEssai b;
    const uint32_t p = b.ProfesseurLimite(3);
    auto v = b.Valeurs();
    std::vector<uint32_t> cours;
    uint32_t place = 0;
    for (uint32_t d : k.durees) {
      cours.push_back(b.CoursDe(d, {p}));
      b.PlacerEtMettreAJour(cours.back(), place, *v);
      place += d;
    }
    ASSERT_EQ(b.B()->XiViolation()->NbArticles(), 1) << k.nom;
    // The course is copied before it is taken off, as its weeks and place are arguments of the
    // update. The sequence is written out here because RetirerEtMettreAJour always passes the
    // relaxations, and half of the question is what happens without them.
    const TypeCours c = b.B()->XiCours()->Article(cours.back());
    b.Retirer(cours.back());
    b.Gestion->MajSurDeposeCours(cours.back(), c.DomaineCours, k.avecJeu ? b.Jeu.get() : nullptr,
                                 c.Place, TypeModeAuto::cModeManuel);
    const uint32_t n = b.B()->XiViolation()->ChercherViolation(IdentiteMaxJourGV(p, 0));
    EXPECT_EQ(n != 0, k.resteViolee) << k.nom;
    if (n) {
      EXPECT_EQ(b.B()->XiViolation()->Article(n).FQuantiteHebdo[0].Places(), k.quantite) << k.nom;
    }
    EXPECT_EQ(Invariants(b), "") << k.nom;
  }
}

TEST_F(GestionViolations, FenetreMidiDifferenteRemplaceLaViolationEtSesRelations) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p}), c = B.CoursDe(1, {p});
  B.Placer(a, 2);
  B.Placer(b, 3);
  auto v = B.Valeurs();
  // The violation is limited to weeks 1 and 2, with a lunch window at places 4..5. The window is a
  // field of the record and not of its identity, so changing it later leaves the search key the
  // same.
  TypePreViolation pre = PreViolationMaxJourGV(p, 0, Semaines({1, 2}));
  pre.FDebutDP = 4;
  pre.FDureeDP = 2;
  v->Ajouter(3, pre);
  B.B()->XiCours()->Courant()->Acceder(b);
  B.Gestion->MajSurPoseCoursCourant(Annee(), *v, TypeModeAuto::cModeManuel);
  const uint32_t ancienne = B.B()->XiViolation()->ChercherViolation(pre.FIdentite);
  ASSERT_NE(ancienne, 0u);
  // The results concern the placement of b alone, yet a gets a relation too: the recording looks
  // for the other placed courses of the teacher within the complicity, here the whole of day 0.
  EXPECT_EQ(B.B()->XiRelationViolationCours()->ListerRelationsDeViolation(ancienne).size(), 2u);

  // The same identity with another lunch window, recorded for c alone at place 5.
  B.Retirer(a);
  B.Placer(c, 5);
  v->Vider();
  pre.FDebutDP = 5;
  v->Ajouter(5, pre);
  B.B()->XiCours()->Courant()->Acceder(c);
  B.Gestion->MajSurPoseCoursCourant(Annee(), *v, TypeModeAuto::cModeManuel);
  const uint32_t nouvelle = B.B()->XiViolation()->ChercherViolation(pre.FIdentite);
  ASSERT_NE(nouvelle, 0u);
  // The search by the unchanged identity finds one record, and it carries the new window. Two
  // windows cannot live side by side under one identity, so the old record gives way to the new
  // one instead of being merged with it.
  EXPECT_EQ(B.B()->XiViolation()->Article(nouvelle).FDebutDP, 5u);
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 1);
  std::set<uint32_t> coursRelies;
  for (uint32_t r : B.B()->XiRelationViolationCours()->ListerRelationsDeViolation(nouvelle))
    coursRelies.insert(B.B()->XiRelationViolationCours()->Article(r).FNumeroCours);
  EXPECT_EQ(coursRelies, (std::set<uint32_t>{b, c}));  // a, taken off, is gone with the old record
  EXPECT_EQ(B.B()->XiRelationViolationCours()->NbArticles(), 2);
}

TEST_F(GestionViolations, InvariantsSurUneSuiteAleatoireEtReconstructionIdentique) {
  std::vector<uint32_t> profs = {B.ProfesseurLimite(3), B.ProfesseurLimite(3),
                                 B.ProfesseurLimite(4)};
  // The seed is fixed and numbers are drawn with a plain remainder, so the sequence is the same at
  // each run and a failing step can be reached again from its number.
  std::mt19937 alea(150);
  std::vector<uint32_t> cours;
  for (int k = 0; k < 14; ++k) {
    const uint32_t p1 = profs[alea() % 3], p2 = profs[alea() % 3];
    // Every third course lives in the odd weeks only, so that one day can be over the limit in
    // some weeks and not in others, and violations gain and lose weeks instead of just appearing
    // and vanishing.
    const TypeDomaine dom = k % 3 == 0 ? Semaines({1, 3, 5, 7, 9}) : Annee();
    cours.push_back(p1 == p2 || k % 2 ? B.CoursDe(1 + alea() % 2, {p1}, dom)
                                      : B.CoursDe(1 + alea() % 2, {p1, p2}, dom));
  }
  auto v = B.Valeurs();
  for (int etape = 0; etape < 300; ++etape) {
    const uint32_t c = cours[alea() % cours.size()];
    const uint32_t jour = alea() % 3;  // three days keep the days crowded
    // The offset in the day is 0..5 and a course lasts 1 or 2 places, so it ends at offset 6 at
    // the latest and never runs into the next day.
    const uint32_t place = jour * KPlacesJourGV + alea() % (KPlacesJourGV - 2);
    // About one step in four is a withdrawal. When the drawn course is not placed,
    // RetirerEtMettreAJour returns at once and the checks below simply run on unchanged tables.
    if (alea() % 4 == 0)
      B.RetirerEtMettreAJour(c);
    else
      B.PlacerEtMettreAJour(c, place, *v);
    ASSERT_EQ(Invariants(B), "") << "étape " << etape;
    // A withdrawal drops a week left with one accomplice, which the oracle would still report if
    // that course alone exceeded the limit. This cannot happen here: courses last at most 2 places
    // and the limits are 3 and 4, so an excess takes at least two courses.
    ASSERT_EQ(Stockees(B), Verite(B)) << "étape " << etape;
  }
  const TypeEtatViolations avant = Etat(B);
  // Without this check the comparison after the rebuild could succeed on two empty states and
  // prove nothing.
  EXPECT_FALSE(avant.empty());
  // The manager makes its own results during a rebuild, and the oracle's evaluation casts whatever
  // it receives to TValeursEssaiGV. The factory must therefore be set before any call in which the
  // manager creates results itself, or that cast would be wrong.
  B.FabriqueEssai();
  B.Gestion->ReconstruireXis();
  EXPECT_EQ(Invariants(B), "");
  EXPECT_EQ(Etat(B), avant);
}

TEST_F(GestionViolations, ReconstructionDepuisLesCoursPlaces) {
  const uint32_t p = B.ProfesseurLimite(2);
  const uint32_t a = B.CoursDe(2, {p}), b = B.CoursDe(1, {p}), c = B.CoursDe(1, {p});
  // Placer changes the course table without telling the manager, so the violation tables are still
  // empty when the rebuild starts. Day 0 then holds 2 + 1 = 3 places over a limit of 2, and day 1
  // holds 1.
  B.Placer(a, 0);
  B.Placer(b, 2);
  B.Placer(c, 9);  // alone on day 1
  B.FabriqueEssai();
  B.Gestion->ReconstruireXis();
  EXPECT_EQ(B.Gestion->NombreEchecsEcriture(), 0);
  EXPECT_EQ(Stockees(B), Verite(B));
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 1);
  EXPECT_EQ(B.B()->XiRelationViolationCours()->NbArticles(), 2);
  EXPECT_EQ(Invariants(B), "");
}

// The site constraint of a class names a course of one of its parts as the
// master of the class's course, while the evaluation of the part's course,
// on its own resources, does not give that violation. Withdrawn and recorded
// again, the master would lose its relation for good, and the slave its
// violation. The rebuild keeps it whichever course comes first. The check
// then reports the master, which holds the violation without being
// evaluated bad: its rule expects every course of a violation to be.
TEST(GestionViolationsReconstruction, MaitreDePartieGardeSaRelationQuelQueSoitLOrdre) {
  using G = TypeGenreRessource;
  for (const bool esclaveDAbord : {false, true}) {
    SCOPED_TRACE(esclaveDAbord ? "esclave numéroté d'abord" : "maître numéroté d'abord");
    TBaseGestionViolationsEssai b;
    b.Periode(Annee());  // the courses' evaluation weeks, for the check
    const uint32_t classe = b.Classe();
    const uint32_t partie = b.Partie(classe);
    const auto cours = [&](G AGenre, uint32_t ARessource) {
      const uint32_t n = b.CoursDe(2, {});
      b.Ressource(n, AGenre, ARessource, Annee());
      return n;
    };
    // The order of creation decides which course has the lower number, and both orders are tried
    // because the rebuild goes over placed courses one after the other.
    uint32_t maitre = 0, esclave = 0;
    if (esclaveDAbord) esclave = cours(G::Classe, classe);
    maitre = cours(G::PartieDivision, partie);
    if (!esclaveDAbord) esclave = cours(G::Classe, classe);
    TypePreViolation pre =
        PreViolationSiteDuJour(G::Classe, classe, DiagSitesIncompatiblesDureeTrajet);
    pre.FCoursMaitre = maitre;
    pre.FCoursEsclave = esclave;
    // Only the slave's evaluation gives the conflict; the master has no entry, so evaluating it
    // yields nothing. This is the asymmetry that would cost the master its relation if the rebuild
    // trusted its evaluation alone.
    b.Gestion->Donnees[esclave] = {pre};
    auto v = b.Valeurs();
    // The master is placed first, so that it already stands in the grid when the slave's
    // evaluation names it as master.
    b.PlacerEtMettreAJour(maitre, 8, *v);
    b.PlacerEtMettreAJour(esclave, 12, *v);
    const uint32_t n = b.B()->XiViolation()->ChercherViolation(pre.FIdentite);
    ASSERT_NE(n, 0u);
    const TypeEtatViolations avant = Etat(b);
    ASSERT_EQ(avant.size(), 1u);
    b.FabriqueEssai();
    b.Gestion->ReconstruireXis();
    EXPECT_EQ(Etat(b), avant);
    EXPECT_EQ(Invariants(b), "");
    b.B()->XiCours()->Courant()->Acceder(esclave);
    EXPECT_EQ(b.Gestion->DiagnosticViolationDuCours(Annee()), DiagSitesIncompatiblesDureeTrajet);
    // DiagnosticsCoursASaPlace finds the slave's diagnostic in Donnees and nothing for the master,
    // as no limit is set in this base. The check thus fails on one entry, the master, even though
    // the tables are as intended.
    EXPECT_FALSE(b.Gestion->VerifierCoherenceXis(false, true));
    EXPECT_EQ(b.Gestion->Incoherences(),
              (std::vector<TGestionViolationsBase::TypeIncoherence>{
                  {maitre, Format(u"cours recensé en violation diag %s mais pas évalué mauvais",
                                  {LibelleTraceDiagnostic(DiagSitesIncompatiblesDureeTrajet)})}}));
  }
}

TEST_F(GestionViolations, RequetesDeViolationsSemblables) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p}, Semaines({1, 2})),
                 c = B.CoursDe(1, {p});
  auto v = B.Valeurs();
  B.PlacerEtMettreAJour(a, 0, *v);
  // Day 0 holds a in weeks 1..10 and b in weeks 1 and 2, so its limit of 1 is exceeded in those
  // two weeks. Day 1 holds c alone and has no violation.
  B.PlacerEtMettreAJour(b, 1, *v);  // day 0 violated in weeks 1, 2
  B.PlacerEtMettreAJour(c, 8, *v);
  const TypeIdentiteViolation i0 = IdentiteMaxJourGV(p, 0), i1 = IdentiteMaxJourGV(p, 1);
  ASSERT_NE(B.B()->XiViolation()->ChercherViolation(i0), 0u);
  TypeIdentiteViolation i0Matin = i0;
  i0Matin.FPlage = pvMatin;
  const auto Verifier = [&](const char* ACas) {
    SCOPED_TRACE(ACas);
    // ASaufCours 0 counts the identity's own violation.
    EXPECT_EQ(B.Gestion->NombreDeViolationsSemblables(i0, Annee(), 0), 1);
    // The second identity has no violation of its own on day 1; the 1 counted here is the
    // violation of day 0, which is similar because it concerns the same teacher and the same
    // diagnostic.
    EXPECT_EQ(B.Gestion->NombreDeViolationsSemblables(i1, Annee(), 0), 1);
    // With a course given, the identity is left out and b's absence frees day 0.
    EXPECT_EQ(B.Gestion->NombreDeViolationsSemblables(i0, Annee(), b), 0);
    EXPECT_EQ(B.Gestion->NombreDeViolationsSemblables(i1, Annee(), b), 0);
    // Leaving out c changes nothing for day 0, where c does not stand, so that violation still
    // counts. The next line gives 0 because week 5 lies outside the violated weeks 1 and 2.
    EXPECT_EQ(B.Gestion->NombreDeViolationsSemblables(i1, Annee(), c), 1);
    EXPECT_EQ(B.Gestion->NombreDeViolationsSemblables(i1, Semaines({5}), c), 0);
    EXPECT_TRUE(B.Gestion->ViolationSemblableMemesJours(i0, Annee(), 0));
    EXPECT_FALSE(B.Gestion->ViolationSemblableMemesJours(i1, Annee(), 0));
    // Another identity of day 0: day 0's violation is like it unless b is left out.
    EXPECT_TRUE(B.Gestion->ViolationSemblableMemesJours(i0Matin, Annee(), c));
    EXPECT_FALSE(B.Gestion->ViolationSemblableMemesJours(i0Matin, Annee(), b));
    EXPECT_TRUE(
        B.Gestion->DiagnosticsViolesPourRessource(TypeGenreRessource::Professeur, p, Annee(), 0)
            .Contient(DiagMaximumHoraireRessourceJourneeAB));
    EXPECT_TRUE(
        B.Gestion->DiagnosticsViolesPourRessource(TypeGenreRessource::Professeur, p, Annee(), b)
            .EstVide());
  };
  Verifier("hors groupe");
  {
    // Grouped, as during an evaluation: the same answers, asked twice.
    const TRequetesViolations::TPorteeRequetesGroupees groupees(B.Gestion);
    // The queries run twice within the group, so that the second pass meets whatever the first one
    // left behind. The group ends with the block, before the withdrawal below: tables are not
    // changed while grouped answers may be reused.
    Verifier("groupe");
    Verifier("groupe, relu");
  }
  // Once the group ends, a change of the tables is seen.
  B.RetirerEtMettreAJour(b);
  EXPECT_EQ(B.Gestion->NombreDeViolationsSemblables(i0, Annee(), 0), 0);
  EXPECT_FALSE(B.Gestion->ViolationSemblableMemesJours(i0, Annee(), 0));
}

TEST_F(GestionViolations, CausesDUneViolationForcee) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p});
  auto v = B.Valeurs();
  B.PlacerEtMettreAJour(a, 0, *v);
  B.PlacerEtMettreAJour(b, 1, *v);
  B.B()->XiViolation()->Courant()->Acceder(
      B.B()->XiViolation()->ChercherViolation(IdentiteMaxJourGV(p, 0)));
  // Without a relaxation the single cause that can be given is the threshold: day 0 holds 2 places
  // over a limit of 1. The causes by number need a relaxation to say how many violations are
  // accepted.
  EXPECT_EQ(B.Gestion->LaViolationCouranteEstForcee(nullptr, Annee()),
            TypeCauseViolationForcee{vfForceeParSeuil});
  TAssouplissement& r = *B.Jeu->Element(0);  // teachers' maximum hours, inactive: no plus threshold
  // A second diagnostic violated by the same teacher.
  TypeViolation autre;
  autre.FIdentite = IdentiteMaxJourGV(p, 4);
  autre.FIdentite.FDiagnostic = DiagPlageHoraireGarantie;
  autre.FDomaineViole = Annee();
  // The record is written straight into the table, without relations, as the count of violated
  // diagnostics is all it serves. It brings the teacher to two diagnostics.
  B.B()->XiViolation()->CreerArticle(autre);
  struct Cas {
    uint32_t max;
    bool nombreDiagnostics;
  };
  // The teacher violates two diagnostics. A maximum of 1 is exceeded, a maximum of 2 is just
  // reached and not exceeded, and 0 sets no limit at all rather than forbidding every violation.
  for (const Cas& k : {Cas{0, false}, Cas{1, true}, Cas{2, false}}) {
    B.B()->ParametresCalculateur()->SetMaxContraintesParRessource(k.max);
    const TypeCauseViolationForcee f = B.Gestion->LaViolationCouranteEstForcee(&r, Annee());
    EXPECT_TRUE(f.Contient(vfForceeParSeuil));
    EXPECT_TRUE(f.Contient(vfForceeParNombre));  // 1 similar violation, none allowed while inactive
    EXPECT_EQ(f.Contient(vfForceeParNombreDiagnostics), k.nombreDiagnostics) << k.max;
  }
  // The violation added by hand for the same teacher has another diagnostic than this relaxation,
  // so it is not counted and the result is 1, not 2.
  EXPECT_EQ(B.Gestion->NombreDeViolations(r, false), 1);
  EXPECT_EQ(B.Gestion->NombreDeViolations(r, true), 1);
}

TEST_F(GestionViolations, ViolationsForceesFixeesGardentLesDeltasDesSemainesForcees) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(2, {p});
  auto v = B.Valeurs();
  B.PlacerEtMettreAJour(a, 0, *v);
  B.PlacerEtMettreAJour(b, 1, *v);
  // The violation covers weeks 1..10, but only weeks 2 and 3 are fixed as forced. The fixed list
  // is a state kept by the manager until LibererLesViolationsForcees is called.
  B.Gestion->FixerLesViolationsForcees(*B.Jeu, Semaines({2, 3}));
  const TypeViolationForcee* f = B.Gestion->ViolationForceeFixee(IdentiteMaxJourGV(p, 0));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->FDomaineForce, Semaines({2, 3}));
  // These deltas are indexed by the week itself, unlike the weekly quantities, which use w - 1.
  // Day 0 holds 1 + 2 = 3 places for a limit of 1, so the delta is 2 in the forced weeks and stays
  // at 0 in the others.
  for (int32_t w = 1; w <= 52; ++w) {
    const bool forcee = w == 2 || w == 3;
    EXPECT_EQ(f->FDeltaHebdo[w].FPlacesSupp(), forcee ? 2 : 0) << w;
    EXPECT_EQ(f->FDeltaHebdo[w].FRespecte, false) << w;
  }
  EXPECT_EQ(
      B.Gestion->NombreDeViolationsForceesFixees(
          TypeGenreRessource::Professeur, p, DiagMaximumHoraireRessourceJourneeAB, Semaines({3})),
      1);
  // Week 4 is violated in the tables but was not among the weeks fixed, so it does not count: the
  // answer comes from the fixed list and not from the stored violations.
  EXPECT_EQ(
      B.Gestion->NombreDeViolationsForceesFixees(
          TypeGenreRessource::Professeur, p, DiagMaximumHoraireRessourceJourneeAB, Semaines({4})),
      0);
  B.Gestion->LibererLesViolationsForcees();
  EXPECT_FALSE(B.Gestion->ViolationsForceesFixees());
}

TEST_F(GestionViolations, ListesEtParcoursDesRelations) {
  const uint32_t p = B.ProfesseurLimite(1), q = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p}), c = B.CoursDe(1, {q}),
                 d = B.CoursDe(1, {q});
  auto v = B.Valeurs();
  B.PlacerEtMettreAJour(a, 0, *v);
  B.PlacerEtMettreAJour(b, 1, *v);
  B.PlacerEtMettreAJour(c, 8, *v);
  B.PlacerEtMettreAJour(d, 9, *v);
  TypeEnsembleCardinal tous;
  // With the group kind and number 0 the list is not restricted to a resource: the courses of both
  // teachers come out, two for each.
  B.Gestion->ListerCoursEnViolation(TypeGenreRessource::Groupe, 0, tous, Annee(), {});
  EXPECT_EQ(tous.Count(), 4);
  TypeEnsembleCardinal deQ;
  B.Gestion->ListerCoursEnViolation(TypeGenreRessource::Professeur, q, deQ, Annee(), {});
  EXPECT_EQ(deQ.Count(), 2);
  EXPECT_TRUE(deQ.Contains(c) && deQ.Contains(d));

  // a also as the slave accomplice of b.
  TypeRelationViolationCours esclave;
  esclave.FNumeroCours = b;
  esclave.FNumeroCoursPere = b;
  esclave.FNumeroViolation = B.B()->XiViolation()->ChercherViolation(IdentiteMaxJourGV(p, 0));
  esclave.FContribution.FNumeroCompliceEsclave = a;
  esclave.FContribution.FNumeroPereDeCompliceEsclave = a;
  esclave.FContribution.FDomaineContribue = Annee();
  // This relation goes into the table directly and the weekly sums of the violation are not
  // adjusted, which is why the invariants are not checked in this test.
  B.B()->XiRelationViolationCours()->CreerArticle(esclave);
  // A walk stopped on the first list never reaches the second.
  for (bool arret : {false, true}) {
    B.B()->XiCours()->Courant()->Acceder(a);
    std::vector<bool> vus;
    // The callback's result tells whether to stop: true ends the whole walk, not just the current
    // list. Relations held by the course itself come first, with false, then those in which it is
    // the slave, with true.
    B.Gestion->ParcourirRelationsViolationsCoursCourant(
        [&](bool estEsclave, const TypeDomaine&, TGestionViolations*, void*) {
          vus.push_back(estEsclave);
          return arret;
        },
        Annee(), {}, nullptr);
    EXPECT_EQ(vus, (arret ? std::vector<bool>{false} : std::vector<bool>{false, true}));
  }
}

TEST_F(GestionViolations, CompactageFusionneLesRelationsDuMemeCours) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}, Semaines({1, 2})), b = B.CoursDe(1, {p}, Semaines({3, 4})),
                 c = B.CoursDe(1, {p});
  auto v = B.Valeurs();
  B.PlacerEtMettreAJour(c, 0, *v);
  B.PlacerEtMettreAJour(a, 1, *v);
  B.PlacerEtMettreAJour(b, 2, *v);
  const uint32_t n = B.B()->XiViolation()->ChercherViolation(IdentiteMaxJourGV(p, 0));
  // Courses a and b never share a week, but each exceeds the limit together with c, a in weeks 1
  // and 2, b in weeks 3 and 4. All of this is one violation of the teacher's day, with three
  // relations.
  ASSERT_EQ(B.B()->XiRelationViolationCours()->ListerRelationsDeViolation(n).size(), 3u);
  // b merged into a: one relation of a with both week sets.
  B.Gestion->MajSurCompactageCoursNumero(a, b);
  TXiRelationViolationCours& t = *B.B()->XiRelationViolationCours();
  const std::vector<uint32_t> deA = t.ListerRelationsViolationDuCours(a);
  ASSERT_EQ(deA.size(), 1u);
  // The weeks of the two relations are joined into the one that is kept. A second relation of the
  // same course to the same violation would count its weight twice in shared weeks.
  EXPECT_EQ(t.Article(deA[0]).FContribution.FDomaineContribue, Semaines({1, 2, 3, 4}));
  EXPECT_TRUE(t.ListerRelationsViolationDuCours(b).empty());
  // What remains is the merged relation of a and the untouched one of c.
  EXPECT_EQ(t.NbArticles(), 2);
}

TEST_F(GestionViolations, FractionnementRepointeToutesLesRelationsVersLaCopie) {
  const uint32_t p = B.ProfesseurLimite(1), q = B.ProfesseurLimite(1);
  const uint32_t origine = B.CoursDe(1, {p, q}), x = B.CoursDe(1, {p}), y = B.CoursDe(1, {q});
  auto v = B.Valeurs();
  // The origin stands at place 1 with both teachers, beside x for one and y for the other, so it
  // takes part in two violations. A split that moved only the first relation found would be
  // noticed.
  B.PlacerEtMettreAJour(x, 0, *v);
  B.PlacerEtMettreAJour(y, 2, *v);
  B.PlacerEtMettreAJour(origine, 1, *v);
  ASSERT_EQ(B.B()->XiViolation()->NbArticles(), 2);
  // The copy sorts after the origin and takes all its weeks.
  const uint32_t copie = B.CoursDe(1, {p, q});
  // The copy is placed without an update, so the manager learns of it from the split alone and no
  // relation of the copy exists beforehand.
  B.Placer(copie, 1);
  B.Gestion->MajSurFractionnementCours(copie, origine, Annee(), B.Jeu.get(),
                                       TypeModeAuto::cModeManuel);
  TXiRelationViolationCours& t = *B.B()->XiRelationViolationCours();
  EXPECT_TRUE(t.ListerRelationsViolationDuCours(origine).empty());
  EXPECT_EQ(t.ListerRelationsViolationDuCours(copie).size(), 2u);
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 2);
}

TEST_F(GestionViolations, ActivationEtReconstruction) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p});
  B.Placer(a, 0);
  B.Placer(b, 1);
  B.FabriqueEssai();
  // The flag is cleared directly in the parameters, not through the manager, so the following
  // Activer(true) is a real change from off to on and has to rebuild from the two courses placed
  // above.
  B.B()->ParametresCalculateur()->SetViolationsActives(false);
  B.Gestion->Activer(true);
  EXPECT_TRUE(B.Gestion->GestionActive());
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 1);
  // The number of evaluations serves as a witness: a rebuild evaluates placed courses, so an
  // unchanged count after the second call shows that none took place.
  const int32_t evaluations = B.Gestion->Evaluations;
  EXPECT_GT(evaluations, 0);
  B.Gestion->Activer(true);  // already on: no second rebuild
  EXPECT_EQ(B.Gestion->Evaluations, evaluations);
  B.Gestion->Activer(false);
  EXPECT_FALSE(B.Gestion->GestionActive());
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 0);
  EXPECT_EQ(B.B()->XiRelationViolationCours()->NbArticles(), 0);
  // Switching off while off still empties the tables.
  TypeViolation reste;
  reste.FIdentite = IdentiteMaxJourGV(p, 3);
  B.B()->XiViolation()->CreerArticle(reste);
  B.Gestion->Activer(false);
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 0);
}

TEST_F(GestionViolations, ReconstructionHorsTransactionInterditeNeFaitRien) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p});
  auto v = B.Valeurs();
  B.PlacerEtMettreAJour(a, 0, *v);
  B.PlacerEtMettreAJour(b, 1, *v);
  // The violation has to be committed before the transaction is let go. Without an open
  // transaction the manager may not write, so a rebuild that first emptied the tables would lose
  // what it could not put back.
  B.Transaction->Commit();
  B.Transaction = nullptr;
  ASSERT_EQ(B.Gestion->GetModeCommit(), TypeModeCommit::cCommitInterdit);
  const int32_t evaluations = B.Gestion->Evaluations;
  B.Gestion->ReconstruireXis();
  EXPECT_EQ(B.Gestion->Evaluations, evaluations);
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 1);
}

// Registered as an extension for IModeCommit, this object makes the manager see itself as a client
// whose writes are done elsewhere. It gives the same answer at each call.
class TModeCommitDistantEssai : public TObjetInterfacable, public virtual IModeCommit {
 public:
  TS_CLASSE(TModeCommitDistantEssai, TObjetInterfacable)
  TS_INTERFACES(IModeCommit)
  TModeCommitDistantEssai() : TObjetInterfacable(true) {}
  TypeModeCommit GetModeCommit() override { return TypeModeCommit::cCommitDistant; }
};

// The placement service of a server seen from a client: notes the switches.
class TPlacementDistantEssai : public TServiceInvocable,
                               public TNonApplicable_IServicePlacementCoursDirect {
 public:
  TS_CLASSE(TPlacementDistantEssai, TServiceInvocable)
  TS_INTERFACES(IServicePlacementCoursDirect)
  explicit TPlacementDistantEssai(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe) {}
  // The action is noted in call order and nothing is changed, so any change seen in the local base
  // would come from the manager itself.
  void ActiverViolations(const TypeOptionViolation& AAction) override {
    Actions.push_back(AAction);
  }
  std::vector<TypeOptionViolation> Actions;

 protected:
  // The service is entered in the list of proxies under the placement interface's identifier,
  // which is how a call through that interface reaches it.
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServicePlacementCoursDirect::IID, nullptr));
  }
};

TEST_F(GestionViolations, EnModeDistantLeServeurReconstruitEtActive) {
  auto placement = Nouveau<TPlacementDistantEssai>(&B.Proxies);
  // The open transaction must end first, as it would let the manager write locally and the
  // registered mode would not be what decides.
  B.Transaction->Rollback();
  B.Transaction = nullptr;
  TInscriptionExtensions mode(IModeCommit::IID, Nouveau<TModeCommitDistantEssai>());
  ASSERT_EQ(B.Gestion->GetModeCommit(), TypeModeCommit::cCommitDistant);
  B.Gestion->ReconstruireXis();
  // With the flag off, Activer(true) asks for a real change. As the server alone may switch it,
  // the local flag stays off, and the Activer(false) that follows is still sent although it looks
  // off already.
  B.B()->ParametresCalculateur()->SetViolationsActives(false);
  B.Gestion->Activer(true);
  B.Gestion->Activer(false);
  EXPECT_EQ(placement->Actions,
            (std::vector<TypeOptionViolation>{cReconstruireViolations, cActiverViolations,
                                              cDesactiverViolations}));
  EXPECT_FALSE(B.Gestion->GestionActive());  // the switch is the server's to change
}

// A lunch violation of the teacher on day AJour (window 4..5 of the day)
// relating the courses, with weights and quantities enough to outlive the
// withdrawals (a relaxation finds its threshold respected by a quantity of
// nothing and drops the week).
uint32_t ViolationMidi(TBaseGestionViolationsEssai& AB, uint32_t AProfesseur, uint32_t AJour,
                       const std::vector<uint32_t>& ACours) {
  TypeViolation v;
  v.FIdentite = IdentiteMaxJourGV(AProfesseur, AJour);
  // The day part differs from the oracle's whole day, so this record and a maximum-hours violation
  // of the same teacher and day have distinct identities and can exist together.
  v.FIdentite.FPlage = pvMatinOuSoir;
  v.FDomaineViole = Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (int32_t w = 1; w <= 10; ++w) {
    // These weights and quantities are far above what the relations below add up to, so Invariants
    // cannot give an empty text while such a record is in the table.
    v.FNbComplicesHebdo[size_t(w - 1)] = 100;
    v.FQuantiteHebdo[size_t(w - 1)].SetPlaces(100);
  }
  // The window is given in places of the week, not of the day: for day 1 it starts at 8 + 4 = 12
  // and covers places 12 and 13.
  v.FDebutDP = AJour * KPlacesJourGV + 4;
  v.FDureeDP = 2;
  const uint32_t n = AB.B()->XiViolation()->CreerArticle(v);
  for (uint32_t c : ACours) {
    TypeRelationViolationCours r;
    r.FNumeroCours = c;
    r.FNumeroCoursPere = AB.B()->XiCours()->Article(c).NumeroCoursPere;
    r.FNumeroViolation = n;
    r.FContribution.FDomaineContribue = v.FDomaineViole;
    AB.B()->XiRelationViolationCours()->CreerArticle(r);
  }
  return n;
}

// The depths written by the lunch re-evaluation's opening lines.
std::vector<int> ProfondeursMidi(const std::vector<UString>& ALignes) {
  std::vector<int> r;
  for (const UString& l : ALignes) {
    const std::string s = VersUtf8(l);
    // The prefix is five characters long, two spaces and three signs, so the depth is read from
    // position 5. stoi skips leading blanks and stops at the first character that is not a digit;
    // it throws if no number is there.
    if (s.rfind("  ###", 0) == 0 && s.find(" MIDI : ") != std::string::npos)
      r.push_back(std::stoi(s.substr(5)));
  }
  return r;
}

TEST_F(GestionViolations, EmpietementMidiSArreteAuTroisiemeNiveau) {
  // The fixture sets the bounds of the lunch break, and the break itself is switched on here,
  // which the lunch re-evaluation needs.
  B.B()->ParametresGrille()->SetActivationDemiPension(true);
  const uint32_t p = B.ProfesseurLimite(8);
  std::vector<uint32_t> cours;
  for (uint32_t k = 0; k < 6; ++k) {
    cours.push_back(B.CoursDe(2, {p}));
    // Courses start at place 3 or 4 and last 2 places, so they cover 3..4 or 4..5. Each holds
    // place 4, so re-evaluating any of them can call for the re-evaluation of the others.
    B.Placer(cours.back(), 3 + k % 2);  // every one over the lunch break of day 0
  }
  ViolationMidi(B, p, 0, cours);
  B.FabriqueEssai();
  TTracesCaptees traces({tcPoserViolation});
  B.B()->XiCours()->Courant()->Acceder(cours[0]);
  B.Gestion->MajSurEmpietementMidi(3, 2, TypeModeAuto::cModeManuel, Annee(), B.Jeu.get(), true);
  const std::vector<int> profondeurs = ProfondeursMidi(traces.Lignes);
  ASSERT_FALSE(profondeurs.empty());
  // Six courses touch the break, enough to go deeper than three levels. The depth stops at 3
  // because of the bound and not for want of courses.
  EXPECT_EQ(*std::max_element(profondeurs.begin(), profondeurs.end()), 3);
  EXPECT_EQ(profondeurs.front(), 1);
  EXPECT_GE(B.Gestion->NombreEvaluationsMidi(), 3u);
  // The nesting counter and the set of courses already seen are shared by all levels of one
  // re-evaluation. They must be back to zero and empty at the end, or the next one would start too
  // deep or skip courses.
  EXPECT_EQ(B.Gestion->EnCoursMajDJ(), 0);
  EXPECT_EQ(B.Gestion->CoursDejaRevusSiRepasTouche().Count(), 0);
}

TEST_F(GestionViolations, EmpietementMidiDUnFilsLitSaPlaceEffective) {
  B.B()->ParametresGrille()->SetActivationDemiPension(true);
  const uint32_t p = B.ProfesseurLimite(8);
  const uint32_t pere = B.Pere(4, Annee(), TypeGenrePeriode::SemaineAB);
  // Stored place 1 (no lunch on day 0), effective place 12 (lunch of day 1).
  const uint32_t fils = B.Fils(pere, 1, 2, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  B.Ressource(fils, TypeGenreRessource::Professeur, p, Annee());
  B.Placer(pere, 11);
  B.Placer(fils, 1);
  const uint32_t autre = B.CoursDe(2, {p});
  B.Placer(autre, 12);
  ViolationMidi(B, p, 1, {autre});
  B.FabriqueEssai();
  // The father starts at place 11 and the son is at offset 1, so the son covers places 12..13, the
  // lunch window of day 1.
  ASSERT_EQ(B.B()->XiCours()->PlaceReelle(B.B()->XiCours()->Article(fils)), 12u);
  auto v = B.Valeurs();
  B.B()->XiCours()->Courant()->Acceder(fils);
  B.Gestion->MajSurPoseCoursCourant(Annee(), *v, TypeModeAuto::cModeManuel);
  // The one evaluation is that of the other course of the teacher, related to the lunch violation
  // of day 1. Read from the stored place 1, the son would cover 1..2 on day 0, touch no lunch
  // break and cause none.
  EXPECT_EQ(B.Gestion->NombreEvaluationsMidi(), 1u);
}

// Each lunch re-evaluation starts from a fresh result: one handed back by an
// earlier re-evaluation still holds that course's evaluation, which a change
// of the course's day since (here a withdrawal, which evaluates nothing) has
// made wrong.
TEST_F(GestionViolations, EmpietementMidiReevalueChaqueFoisSurUnResultatNeuf) {
  B.B()->ParametresGrille()->SetActivationDemiPension(true);
  const uint32_t p = B.ProfesseurLimite(3);
  const uint32_t k = B.CoursDe(2, {p}), x = B.CoursDe(2, {p});
  B.Placer(k, KPlacesJourGV);
  B.Placer(x, KPlacesJourGV + 2);  // four hours on day 1, over the limit
  B.FabriqueEssai();
  // Each call writes a new lunch violation that relates k, then reports a course over place 12,
  // the first of the break on day 1. This makes the manager evaluate k again; x is merely the
  // current course.
  auto ReevaluerSurMidi = [&] {
    ViolationMidi(B, p, 1, {k});
    B.B()->XiCours()->Courant()->Acceder(x);
    B.Gestion->MajSurEmpietementMidi(KPlacesJourGV + 4, 1, TypeModeAuto::cModeManuel, Annee(),
                                     B.Jeu.get(), true);
  };
  ReevaluerSurMidi();
  EXPECT_EQ(Stockees(B), Verite(B));
  ASSERT_FALSE(Verite(B).empty());
  // Only k is left on day 1, with 2 places for a limit of 3. The withdrawal evaluates nothing, so
  // results kept from the first round would still show 4 places and record a violation that no
  // longer exists.
  B.RetirerEtMettreAJour(x);
  ReevaluerSurMidi();
  // One evaluation per round: the first finds the excess, the second must be a true new
  // evaluation. A count of 1 would mean that the earlier results were used again.
  EXPECT_EQ(B.Gestion->Evaluations, 2);
  EXPECT_EQ(Stockees(B), Verite(B));
  EXPECT_EQ(Invariants(B), "");
}

// A service that raises on its n-th write.
class TServiceViolationDefaillant : public TServiceViolation {
 public:
  TS_CLASSE(TServiceViolationDefaillant, TServiceViolation)
  TServiceViolationDefaillant(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                              int32_t AEchec)
      : TServiceViolation(AListe, nullptr, ABase), FEchec(AEchec) {}
  // The count comes before the inherited write in each of these methods, so the write that fails
  // leaves the table untouched, and the failure falls between two complete writes. Deletions are
  // not counted.
  void CreerSurModele(TypeViolation& m, uint32_t& n) override {
    Compter();
    TServiceViolation::CreerSurModele(m, n);
  }
  void CreerRelationCoursSurModele(TypeRelationViolationCours& m, uint32_t& n) override {
    Compter();
    TServiceViolation::CreerRelationCoursSurModele(m, n);
  }
  void ModifierSurModele(uint32_t n, TypeViolation& m) override {
    Compter();
    TServiceViolation::ModifierSurModele(n, m);
  }
  void ModifierRelationCoursSurModele(uint32_t n, TypeRelationViolationCours& m) override {
    Compter();
    TServiceViolation::ModifierRelationCoursSurModele(n, m);
  }

 private:
  void Compter() {
    // The equality holds for a single write. With 2, the first write passes, the second throws,
    // and the third and later ones pass, so a rebuild after the failure can write normally.
    if (++FEcritures == FEchec) throw Exception(u"échec d'essai");
  }
  int32_t FEchec;
  int32_t FEcritures = 0;
};

TEST_F(GestionViolations, EcritureEnEchecCompteeEtReconstructionCoherente) {
  for (int32_t echec : {1, 2, 3, 4}) {
    TBaseGestionViolationsEssai b;
    // The list is emptied so that the failing service is the one found for violations. The
    // parameters service went with it and has to be entered again, as the manager still needs it.
    b.Proxies.Vider();
    b.Parametres = Nouveau<TServiceParametresCalculateur>(&b.Proxies, nullptr, b.B());
    auto defaillant = Nouveau<TServiceViolationDefaillant>(&b.Proxies, b.B(), echec);
    const uint32_t p = b.ProfesseurLimite(1);
    const uint32_t x = b.CoursDe(1, {p}), y = b.CoursDe(1, {p});
    auto v = b.Valeurs();
    // The first course alone stays within the limit and writes nothing, so the count of writes
    // begins with the second course, whose placement creates the violation and its relations.
    b.PlacerEtMettreAJour(x, 0, *v);
    // The exception must not reach the caller: the course is already placed, and a failed
    // violation write is counted instead of undoing the placement. The tables may be incomplete
    // until the rebuild below.
    EXPECT_NO_THROW(b.PlacerEtMettreAJour(y, 1, *v)) << echec;
    EXPECT_EQ(b.Gestion->NombreEchecsEcriture(), 1) << echec;
    b.FabriqueEssai();
    b.Gestion->ReconstruireXis();
    EXPECT_EQ(Invariants(b), "") << echec;
    EXPECT_EQ(Stockees(b), Verite(b)) << echec;
  }
}

TEST_F(GestionViolations, EnregistrementDeTransactionCopieLEtatDuGestionnaire) {
  B.Gestion->SetRetenirViolationsPotentielles(true);
  TInfosRollbackGestionViolations infos(B.B());
  EXPECT_TRUE(infos.OldRetenirViolationsPotentielles());
  EXPECT_EQ(infos.OldEnCoursMajDJ(), 0);
  EXPECT_EQ(infos.OldTableViolations(), nullptr);
  B.Gestion->SetRetenirViolationsPotentielles(false);
  // The flag was true when the record was made and false now. It stays false, so the record keeps
  // the old state for reading and does not put it back.
  infos.Rollback(false);  // changes nothing
  EXPECT_FALSE(B.Gestion->RetenirViolationsPotentielles());
}

TEST_F(GestionViolations, BaseConvertieReconstruiteApresChargement) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p});
  B.Placer(a, 0);
  B.Placer(b, 1);
  B.FabriqueEssai();
  auto c = Nouveau<TConvertisseurReconstruireViolations>(B.B());
  IPtr<IErreur> e;
  c->Convertir(e);
  // The conversion itself rebuilds nothing and leaves the management off. The rebuild waits for
  // ApresChargementBase, when the courses are loaded and can be evaluated.
  ASSERT_FALSE(B.Gestion->GestionActive());
  B.Gestion->ApresChargementBase();
  EXPECT_TRUE(B.Gestion->GestionActive());
  EXPECT_EQ(B.B()->XiViolation()->NbArticles(), 1);
  // No object may stay registered for this class after loading, or a later load would rebuild
  // again and switch the violations back on against the user's choice.
  EXPECT_EQ(B.B()->GetObjetDeClasse(TXiViolation::ClasseStatique()), nullptr);
  // A base whose violations were switched off by hand stays so.
  B.Gestion->Activer(false);
  B.Gestion->ApresChargementBase();
  EXPECT_FALSE(B.Gestion->GestionActive());
}

TEST_F(GestionViolations, TextesDeTrace) {
  const uint32_t p = B.ProfesseurLimite(1);
  const uint32_t a = B.CoursDe(1, {p}), b = B.CoursDe(1, {p}, Semaines({2}));
  auto v = B.Valeurs();
  B.PlacerEtMettreAJour(a, 0, *v);
  B.PlacerEtMettreAJour(b, 1, *v);
  const uint32_t n = B.B()->XiViolation()->ChercherViolation(IdentiteMaxJourGV(p, 0));
  // The domain is week 2 alone, as b exists in that week only and a by itself just reaches the
  // limit of 1. The closing space belongs to the expected text.
  EXPECT_EQ(B.Gestion->StrPointeurViolation(n),
            Format(u"#%u diag %s Professeur %u jours 0-0 plage %s dom %s ",
                   {n, LibelleTraceDiagnostic(DiagMaximumHoraireRessourceJourneeAB), p,
                    LibellePlageViolation(pvJournee), Semaines({2}).ToString()}));
  // The first element can be read because b, present on one violated day, has a relation; the call
  // would be invalid on an empty list.
  const uint32_t r = B.B()->XiRelationViolationCours()->ListerRelationsViolationDuCours(b)[0];
  TypeQuantiteViolation un;
  un.SetPlaces(1);
  // The contribution is the single place of b. The last domain is empty: in week 2 the course left
  // would hold 1 place, which does not exceed the limit.
  EXPECT_EQ(B.Gestion->StrPointeurRelationViolationCours(r),
            Format(u"#%u cours %u violation %u contrib %s domcontrib %s domsiabs %s",
                   {r, b, n, TexteQuantiteViolation(DiagMaximumHoraireRessourceJourneeAB, un),
                    Semaines({2}).ToString(), TypeDomaine().ToString()}));
}

}  // namespace essai_gestion_violations
}  // namespace tessaron
