// The overlap analyser on a small school base (weeks 1..10): the grid's
// bounds and absences as stop conditions, a son analysed through its family,
// the course never in its own way, substitutes and cancellations, the three
// cases of a group of rooms that holds two courses, the free occurrences of a
// father, the temporary course in a transaction rolled back, and a cyclic
// room table.
#include <gtest/gtest.h>

#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/tests/BaseAnneeEssai.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {
namespace analyseur_superposition_test {
namespace {

using O = TypeObstacleSuperposition;
using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using essai::Semaines;

// Both bounds are included: an occupant on De(1, 4) leaves exactly De(5, 10) of the year in
// RemplacementDeSalle.
TypeDomaine De(int32_t AP, int32_t AD) {
  TypeDomaine d;
  d.AjouterIntervalle(AP, AD);
  return d;
}
const TypeDomaine KAnnee = De(1, 10);

// The course service the analyser asks: a temporary course made straight in
// the tables, and the cancellations of a placement (none, counted).
class TServiceCoursEssai : public TServiceInvocable, public TNonApplicable_IServiceCours {
 public:
  // Registers itself in the proxy list given to the base, so the analyser's calls for a temporary
  // course or for cancellations arrive here.
  TS_CLASSE(TServiceCoursEssai, TServiceInvocable)
  TS_INTERFACES(IServiceCours)
  TServiceCoursEssai(TListeProxiesServicesInvocables* AListe, essai::TBaseAnnee* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}

  // Uses the period, weeks, duration, resources and their genre. The unnamed arguments are
  // ignored, so a test cannot rely on them having an effect.
  uint32_t CreerCoursSimple(const TypeGenrePeriode& APeriode, const TypeDomaine& ADomaine,
                            int32_t ADuree, uint32_t, std::span<const uint32_t> ARessources,
                            const TypeGenreRessource& AGenre, uint32_t, bool, uint32_t,
                            std::span<const uint32_t>) override {
    const uint32_t c = FBase->Cours(uint32_t(ADuree), ADomaine);
    // The period is written in a second step because the base's helper takes only a duration and
    // weeks.
    TypeCours x = FBase->B()->XiCours()->Article(c);
    x.Periode = APeriode;
    FBase->B()->XiCours()->Modifier(c, x);
    // Each resource is attached for the full weeks of the course, so none of them is free in part
    // of it.
    for (uint32_t r : ARessources) FBase->Ressource(c, AGenre, r, ADomaine);
    return c;
  }
  // Emptying the domain says that the placement cancels no week. The cancellations seen by the
  // analyser are then only the rows the tests write with Annuler.
  void DomaineAnnulationSurPlace(uint32_t, const TypePlaceEtDuree&, TypeDomaine& ADomaine,
                                 const TypeCausesAnnulationCours& ACauses) override {
    ++AnnulationsDemandees;
    EXPECT_FALSE(ACauses.Contient(cacPourFairePlace));
    ADomaine.Vider();
  }
  // Grows over the whole test. SubstitutsEtAnnulations reads it at the end to check that the
  // analyser really asked.
  int32_t AnnulationsDemandees = 0;

 protected:
  void DeclarerProxies() override { RecenserProxy(CreerProxyServiceCours(IServiceCours::IID)); }

 private:
  // Points to the fixture's base and does not own it; the base is declared first and so outlives
  // the service.
  essai::TBaseAnnee* FBase;
};

// Gives the tests short helpers to write courses, resources, cancellations and substitutions as
// rows. The analyser is built in each test, since its mode is part of what is tested.
class AnalyseurSuperposition : public ::testing::Test {
 protected:
  // Transactions and proxies are attached before the service is created. The grid sizes are read
  // from the base, so tests can name edges such as Ppj - 1 without fixing the size of a day.
  AnalyseurSuperposition() {
    TSetupBaseXi::SetBaseTrans(Base.B(), Transactions.get());
    TSetupBaseXi::SetListeProxies(Base.B(), &Proxies);
    Service = Nouveau<TServiceCoursEssai>(&Proxies, &Base);
    Ppj = Base->ParametresGrille()->GetPlacesParJour();
    Pps = Base->ParametresGrille()->GetPlacesParSemaine();
  }
  // The base must let go of the list and the transactions before they are destroyed, because it is
  // declared first and dies last.
  ~AnalyseurSuperposition() override {
    TSetupBaseXi::SetListeProxies(Base.B(), nullptr);
    TSetupBaseXi::SetBaseTrans(Base.B(), nullptr);
    Proxies.Vider();
  }

  // A simple course every week of 1..10, at APlace in state AEtat.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, E AEtat = E::Pose,
                 S AStatut = S::EnseignementNormal, const TypeDomaine& ADomaine = KAnnee) {
    const uint32_t c = Base.Cours(ADuree, ADomaine);
    // The base's helper sets only duration and weeks, so placement, state and status are filled in
    // here.
    Modifier(c, [&](TypeCours& x) {
      x.Periode = TypeGenrePeriode::SemaineAB;
      x.Place = APlace;
      x.Etat = AEtat;
      x.StatutCours = AStatut;
    });
    return c;
  }
  // Hands a copy of the row to AFaire and writes it back afterwards. AFaire must take its argument
  // by reference, or its changes are lost.
  template <class F>
  void Modifier(uint32_t ACours, const F& AFaire) {
    TypeCours x = Base->XiCours()->Article(ACours);
    AFaire(x);
    Base->XiCours()->Modifier(ACours, x);
  }
  // ADomaine may be narrower than the course's weeks; the resource is then held only in those
  // weeks.
  void Avec(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ADomaine = KAnnee) {
    Base.Ressource(ACours, AGenre, ARessource, ADomaine);
  }
  // A room that can hold AOccurrences courses at the same time. With 2, the studied course and one
  // other fit together, and a third is too many.
  uint32_t SalleMultiple(int32_t AOccurrences) {
    const uint32_t s = Base.Salle();
    TypeSalle r = Base->XiSalle()->Article(s);
    r.NombreDOccurences = AOccurrences;
    Base->XiSalle()->Modifier(s, r);
    return s;
  }
  // The defaults are loaded first so that the fields not named here hold valid values; the other
  // order would wipe the three assignments.
  void Annuler(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeAnnulationCours a;
    Base->XiAnnulationCours()->ValeursParDefaut(a);
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = ADomaine;
    Base->XiAnnulationCours()->CreerArticle(a);
  }
  // Links the two courses for ADomaine only. Outside those weeks they remain two separate courses
  // that can compete for a teacher.
  void Substitut(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    TypeRelationCoursSubstitut r;
    Base->XiRelationCoursSubstitut()->ValeursParDefaut(r);
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ADomaine;
    Base->XiRelationCoursSubstitut()->CreerArticle(r);
  }
  static TypePlaceEtDuree Emp(uint32_t APlace, uint32_t ADuree,
                              const TypeDomaine& ADomaine = KAnnee) {
    return PlaceEtDuree(APlace, ADuree, TypeGenrePeriode::SemaineAB, ADomaine);
  }
  // Returns the simple obstacles left by the last search, as a copy that can be compared with a
  // vector. Call it before the analyser is used again.
  static std::vector<uint32_t> Liste(const TAnalyseurSuperposition& A) {
    return A.GetListeGenantsSimples();
  }

  essai::TBaseAnnee Base;
  // Initialised from Base, so its place after Base in the declarations matters.
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(Base.B());
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceCoursEssai> Service;
  // Places per day and per week. Places count from 0, so Ppj - 1 ends the first day and Pps - 1
  // ends the week.
  uint32_t Ppj = 0, Pps = 0;
};

TEST_F(AnalyseurSuperposition, BordsDeLaGrille) {
  const uint32_t prof = Base.Professeur();
  // Left in the failed state at place 0: the search studies it at the place passed in, not at the
  // one in its row.
  const uint32_t etudie = Cours(0, 2, E::EnEchec);
  Avec(etudie, G::Professeur, prof);
  // In the way at the last place of the first day.
  const uint32_t genant = Cours(Ppj - 1, 1);
  Avec(genant, G::Professeur, prof);
  struct Cas {
    const char* Nom;
    uint32_t Place, Duree;
    TypeObstaclesSuperposition Arret, Attendu;
  };
  const TypeObstaclesSuperposition LSimple{O::rasGenantsSimples, O::rasGenantsSimplesDontNormaux};
  // Two places from Pps - 2 end on Pps - 1 and fit; from Pps - 1 they run off the week. From Ppj -
  // 1 they cross into the next day, which is off the grid but still meets the course there. When
  // off the grid is a stop condition, that flag comes back alone and the obstacle is not added.
  const Cas cas[] = {
      {"finit sur la derniere place", Pps - 2, 2, {}, {}},
      {"une place de trop", Pps - 1, 2, {}, {O::rasHorsGrille}},
      {"sur deux jours", Ppj - 1, 2, {}, LSimple + TypeObstaclesSuperposition{O::rasHorsGrille}},
      {"hors grille comme arret",
       Ppj - 1,
       2,
       {O::rasHorsGrille, O::rasGenantsSimples},
       {O::rasHorsGrille}},
      {"dans la journee", Ppj - 2, 2, {}, LSimple},
  };
  // One analyser serves all the cases, so a flag left over from one search would show up in the
  // next comparison.
  TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNormauxKivAnnuel,
                            cAnnulationsModeNormal);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(a.ChercherGenants(etudie, Emp(c.Place, c.Duree), c.Arret), c.Attendu);
  }
  EXPECT_FALSE(a.GenantsExistent(etudie, Emp(Ppj - 2, 2), {})) << "no stop condition, never";
  // Same course and place as the line above. Only the stop condition changes the answer, so this
  // call tells whether a requested obstacle exists, not whether there is any.
  EXPECT_TRUE(a.GenantsExistent(etudie, Emp(Ppj - 2, 2), {O::rasGenantsSimples}));
  // The search raises on an unknown course, and the next check makes sure the same analyser still
  // gives the full answer afterwards.
  EXPECT_THROW(a.ChercherGenants(99999, Emp(0, 1), {}), EExceptionArticleInexistant);
  EXPECT_EQ(a.ChercherGenants(etudie, Emp(Ppj - 2, 2), {}), LSimple)
      << "usable after a missing course";
}

// A teacher absent all year: with the absence among the stop conditions the
// answer is that flag alone, on the grid or off it.
TEST_F(AnalyseurSuperposition, RessourceAbsente) {
  const uint32_t prof = Base.Professeur();
  const uint32_t etudie = Cours(0, 2, E::EnEchec);
  Avec(etudie, G::Professeur, prof);
  // A real obstacle at place 2, so that the first case shows the absence hiding it and the last
  // case shows it reported.
  const uint32_t genant = Cours(2, 1);
  Avec(genant, G::Professeur, prof);
  TypeMotifAbsenceRessource m;
  Base->XiMotifAbsenceRessource()->ValeursParDefaut(m);
  m.Libelle = u"M";
  TypeAbsenceRessource r;
  Base->XiAbsenceRessource()->ValeursParDefaut(r);
  r.GenreRessource = G::Professeur;
  r.NumeroRessource = prof;
  r.PlaceDebut = 0;
  // A thousand weeks of places, far beyond the ten weeks of the courses, so the absence covers any
  // placement tried here.
  r.PlaceFin = 1000 * Pps;
  // The reason is created first because the absence row stores its number.
  r.NumeroMotif = Base->XiMotifAbsenceRessource()->CreerArticle(m);
  Base->XiAbsenceRessource()->CreerArticle(r);
  struct Cas {
    const char* Nom;
    uint32_t Place, Duree;
    TypeObstaclesSuperposition Arret, Attendu;
  };
  const TypeObstaclesSuperposition LSimple{O::rasGenantsSimples, O::rasGenantsSimplesDontNormaux};
  // The second case runs past the end of the week and still returns only the absence, so the
  // absence is decided before the grid. In the last case it is not asked for, and it is then
  // neither a stop nor reported.
  const Cas cas[] = {
      {"absence comme arret",
       2,
       1,
       {O::rasRessourceAbsente, O::rasGenantsSimples},
       {O::rasRessourceAbsente}},
      {"hors grille", Pps - 1, 2, {O::rasRessourceAbsente}, {O::rasRessourceAbsente}},
      {"absence non demandee", 2, 1, {}, LSimple},
  };
  TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNormauxKivAnnuel,
                            cAnnulationsModeNormal);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(a.ChercherGenants(etudie, Emp(c.Place, c.Duree), c.Arret), c.Attendu);
  }
}

TEST_F(AnalyseurSuperposition, StrObstaclesSuperposition) {
  // Off the grid is in the set but has no word in the text. The words follow an order of their
  // own, the red lock first and the simple obstacles last.
  EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition(
                {O::rasGenantsVerrouillesRouges, O::rasGenantsSimples, O::rasHorsGrille}),
            u"[ VerrouRouge Simple ]");
  // The empty set keeps the brackets and one space between them.
  EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition({}), u"[ ]");
  EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition(
                {O::rasGenantsSimples, O::rasGenantsCollectifs, O::rasGenantsClotures,
                 O::rasGenantsVerrouillesRouges}),
            u"[ VerrouRouge Clôture Collectif Simple ]");
}

// A father of duration 4 at place 0..3 of its day: son 1 at 0 (teacher 1),
// son 2 at 2 (teacher 2); a course of teacher 2 at place 2.
TEST_F(AnalyseurSuperposition, FilsAnalyseParSaFamille) {
  const uint32_t t1 = Base.Professeur(), t2 = Base.Professeur(), classe = Base.Classe();
  const uint32_t pere = Base.Pere(4, KAnnee, TypeGenrePeriode::SemaineAB);
  const uint32_t f1 = Base.Fils(pere, 0, 2, KAnnee);
  const uint32_t f2 = Base.Fils(pere, 2, 2, KAnnee);
  // The father's weeks come from its calendar's periods: the whole year.
  const uint32_t calendrier = Base.Calendrier();
  Base.Lier(Base.Periode(KAnnee), calendrier);
  // Needed for the cases that go through the whole family, which work on the father's weeks.
  Modifier(pere, [&](TypeCours& x) { x.NumeroCalendrier = calendrier; });
  Avec(f1, G::Professeur, t1);
  Avec(f2, G::Professeur, t2);
  // The sons share a class: the family is never in its own way.
  Avec(f1, G::Classe, classe);
  Avec(f2, G::Classe, classe);
  // Covers places 2 and 3 with teacher 2, so it meets son 2 and has nothing in common with son 1.
  const uint32_t autre = Cours(2, 2);
  Avec(autre, G::Professeur, t2);
  struct Cas {
    const char* Nom;
    TypeModeAnalyseSuperposition Mode;
    bool Personnalise;
    std::vector<uint32_t> Genants;
  };
  // Son 1 is studied at places 0 and 1, where teacher 1 is free. Taken alone he meets nothing.
  // Taken with the family, son 2 follows at places 2 and 3 and meets the other course, so the list
  // shows which way was chosen.
  const Cas cas[] = {
      {"annuel: toute la famille", cAnalyseNormauxKivAnnuel, false, {autre}},
      {"contraignante: toute la famille", cAnalyseContraignante, false, {autre}},
      {"semaine: le fils seul", cAnalyseKivSemaine, false, {}},
      {"pere en personnalisation: le fils seul", cAnalyseNormauxKivAnnuel, true, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), c.Mode,
                              cAnnulationsModeIgnorer);
    // Set before the search, which reads it to decide whether the son is taken alone although the
    // mode is the yearly one.
    if (c.Personnalise) a.FPereEnPersonnalisation = pere;
    const TypeObstaclesSuperposition r = a.ChercherGenants(f1, Emp(0, 2), {});
    EXPECT_EQ(Liste(a), c.Genants);
    // The flag and the list must agree: simple obstacles are reported exactly when the list is not
    // empty.
    EXPECT_EQ(r.Contient(O::rasGenantsSimples), !c.Genants.empty());
  }
  // The son analysed alone at the other course's place: only that course.
  TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseKivSemaine,
                            cAnnulationsModeIgnorer);
  // Son 1 and son 2 share a class, so a family member counted by mistake would appear in this list
  // next to the other course.
  a.ChercherGenants(f2, Emp(2, 2), {});
  EXPECT_EQ(Liste(a), std::vector<uint32_t>{autre});
}

TEST_F(AnalyseurSuperposition, CoursJamaisGenantDeLuiMeme) {
  const uint32_t prof = Base.Professeur(), classe = Base.Classe(), salle = Base.Salle();
  // Covers places 3 and 4. Studied at 4 it would cover 4 and 5, so it overlaps its own row at
  // place 4 with its teacher, class and room.
  const uint32_t c = Cours(3, 2);
  Avec(c, G::Professeur, prof);
  Avec(c, G::Classe, classe);
  Avec(c, G::Salle, salle);
  TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNouvellesSuperpositions,
                            cAnnulationsModeNormal);
  // At its own place and next to it.
  EXPECT_EQ(a.ChercherGenants(c, Emp(3, 2), {}), TypeObstaclesSuperposition{});
  EXPECT_EQ(a.ChercherGenants(c, Emp(4, 2), {}), TypeObstaclesSuperposition{});
  EXPECT_TRUE(Liste(a).empty());
}

// A teacher in another course at the same time is in the way only when he
// holds one course at a time; the teacher not yet designated never is.
TEST_F(AnalyseurSuperposition, ProfesseurSelonSesOccurrences) {
  struct Cas {
    const char* Nom;
    int32_t Occurrences;  // 0: the teacher not yet designated
    bool Genant;
  };
  for (const Cas& k : {Cas{"une occurrence", 1, true}, Cas{"deux occurrences", 2, false},
                       Cas{"cinq cents occurrences", 500, false}, Cas{"non désigné", 0, false}}) {
    SCOPED_TRACE(k.Nom);
    // A new teacher for each case, so the courses left at place 3 by earlier cases do not count.
    uint32_t p = Base.Professeur();
    if (k.Occurrences == 0) {
      // The teacher table holds the number of the teacher not yet designated. Pointing it at this
      // teacher leaves his own row unchanged.
      Base->XiProfesseur()->SetNumeroProfesseurNonDesigne(p);
    } else {
      TypeProfesseur r = Base->XiProfesseur()->Article(p);
      r.NombreDOccurences = k.Occurrences;
      Base->XiProfesseur()->Modifier(p, r);
    }
    // Both courses have the same places, weeks and teacher, so the number of courses he may hold
    // at once decides the result.
    const uint32_t a = Cours(3, 2), b = Cours(3, 2);
    Avec(a, G::Professeur, p);
    Avec(b, G::Professeur, p);
    TAnalyseurSuperposition x(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNormauxKivAnnuel,
                              cAnnulationsModeNormal);
    const TypeObstaclesSuperposition o = x.ChercherGenants(b, Emp(3, 2), {});
    EXPECT_EQ(o.Contient(O::rasGenantsSimples), k.Genant)
        << VersUtf8(TAnalyseurSuperposition::StrObstaclesSuperposition(o));
    EXPECT_EQ(Liste(x), k.Genant ? std::vector<uint32_t>{a} : std::vector<uint32_t>{});
    // Clears the designation so that it does not outlive its case.
    if (k.Occurrences == 0) Base->XiProfesseur()->SetNumeroProfesseurNonDesigne(0);
  }
}

// A normal course and a substitute at the same place with the same teacher.
TEST_F(AnalyseurSuperposition, SubstitutsEtAnnulations) {
  struct Cas {
    const char* Nom;
    bool EtudieSubstitut;     // else the normal course is studied
    TypeDomaine Relation;     // substitution relation (normal, substitute)
    TypeDomaine Annulation;   // cancellations of the normal course
    bool Genant;              // the other course is in the way
    TypeDomaine DejaAnnules;  // FCousinsDejaAnnules of the normal course
  };
  // A relation on weeks 1..5 leaves 6..10 where both courses need the teacher, so the other is
  // still in the way. A cancellation on 1..4 leaves 5..10 in the same manner, and the weeks 1..4
  // are recorded as already cancelled. In the last case the cancelled course is the one being
  // replaced, and nothing is recorded for it.
  const Cas cas[] = {
      {"substitut qui remplace le cours etudie", false, KAnnee, {}, false, {}},
      {"substitut d'un autre cours", false, {}, {}, true, {}},
      {"substitut qui remplace une partie des semaines", false, De(1, 5), {}, true, {}},
      {"normal annule, devant un substitut", true, {}, KAnnee, false, KAnnee},
      {"normal annule en partie", true, {}, De(1, 4), true, De(1, 4)},
      {"normal non annule", true, {}, {}, true, {}},
      {"le cours normal du substitut, annule", true, De(1, 5), KAnnee, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Fresh for each case: the courses of earlier cases stay at place 5 and would otherwise be in
    // the way.
    const uint32_t prof = Base.Professeur();
    const uint32_t normal = Cours(5, 1);
    const uint32_t substitut = Cours(5, 1, E::Pose, S::EnseignementRemplacement);
    Avec(normal, G::Professeur, prof);
    Avec(substitut, G::Professeur, prof);
    // An empty domain means that no row is written at all, not a row with no weeks.
    if (!c.Relation.EstVide()) Substitut(normal, substitut, c.Relation);
    if (!c.Annulation.EstVide()) Annuler(normal, c.Annulation);
    TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(),
                              cAnalyseAvecSubstitutsKivAnnuel, cAnnulationsModeNormal);
    // The two courses swap roles here, and the expected detail flag below swaps with them: normal
    // when the substitute is studied, substitute when the normal course is.
    const uint32_t etudie = c.EtudieSubstitut ? substitut : normal;
    const uint32_t autre = c.EtudieSubstitut ? normal : substitut;
    const TypeObstaclesSuperposition r = a.ChercherGenants(etudie, Emp(5, 1), {});
    EXPECT_EQ(Liste(a), c.Genant ? std::vector<uint32_t>{autre} : std::vector<uint32_t>{});
    EXPECT_EQ(r.Contient(c.EtudieSubstitut ? O::rasGenantsSimplesDontNormaux
                                           : O::rasGenantsSimplesDontSubstituts),
              c.Genant);
    // A course with nothing recorded gives an empty domain, which is what the cases with no
    // cancellation expect.
    EXPECT_EQ(a.CousinsDejaAnnules().GetValeur(normal), c.DejaAnnules);
  }
  EXPECT_GT(Service->AnnulationsDemandees, 0)
      << "the placement's cancellations asked of the course service";
}

// A group of rooms holding two courses at once; the studied course is one
// of them.
TEST_F(AnalyseurSuperposition, GroupeDeSallesADeuxOccurrences) {
  struct Cas {
    const char* Nom;
    std::vector<E> Autres;  // the other courses in the group at the place
    TypeObstaclesSuperposition Arret;
    TypeObstaclesSuperposition Attendu;
    std::vector<size_t> Genants;  // indices into Autres
  };
  // With room for two, the studied course leaves one place. One other course fits. If a red locked
  // course holds that place and locks are a stop condition, the ordinary course is the one named.
  // With two ordinary courses, either one leaving would be enough, so the obstacle is collective
  // and the list stays empty although the simple flag is set.
  const Cas cas[] = {
      {"un autre cours: pas d'obstacle", {E::Pose}, {}, {}, {}},
      {"un verrouille rouge et un ordinaire",
       {E::Impose, E::Pose},
       {O::rasGenantsVerrouillesRouges},
       {O::rasGenantsSimples, O::rasGenantsSimplesDontNormaux},
       {1}},
      {"deux ordinaires: collectif",
       {E::Pose, E::Pose},
       {},
       {O::rasGenantsSimples, O::rasGenantsCollectifs},
       {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new group for each case, since the courses placed at 10 are not removed.
    const uint32_t groupe = SalleMultiple(2);
    // Stored at place 0 while the others stand at 10, so it takes up no place in the group there
    // before the search adds it.
    const uint32_t etudie = Cours(0, 2, E::EnEchec);
    Avec(etudie, G::Salle, groupe);
    std::vector<uint32_t> autres;
    for (E e : c.Autres) {
      autres.push_back(Cours(10, 2, e));
      Avec(autres.back(), G::Salle, groupe);
    }
    TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNormauxKivAnnuel,
                              cAnnulationsModeNormal);
    EXPECT_EQ(a.ChercherGenants(etudie, Emp(10, 2), c.Arret), c.Attendu);
    std::vector<uint32_t> attendus;
    // Turns indices into course numbers, which exist only once the case has created its courses.
    for (size_t i : c.Genants) attendus.push_back(autres[i]);
    EXPECT_EQ(Liste(a), attendus);
  }
}

TEST_F(AnalyseurSuperposition, DetailDesGenantsSimples) {
  const uint32_t prof = Base.Professeur();
  const uint32_t etudie = Cours(0, 1, E::EnEchec);
  Avec(etudie, G::Professeur, prof);
  // Four courses at the same place and with the same teacher, differing only by status, so the
  // sets below depend on status alone.
  const uint32_t normal = Cours(20, 1),
                 substitut = Cours(20, 1, E::Pose, S::EnseignementPermanence),
                 histo = Cours(20, 1, E::Pose, S::EnseignementHistorique),
                 conseil = Cours(20, 1, E::Pose, S::ConseilDeClasse);
  for (uint32_t c : {normal, substitut, histo, conseil}) Avec(c, G::Professeur, prof);
  TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNouvellesSuperpositions,
                            cAnnulationsModeNormal);
  a.ChercherGenants(etudie, Emp(20, 1), {});
  TypeEnsembleCardinal n, s, h, f;
  // Splits the result of the search just made, so it must come after it. The class council falls
  // in none of the first three sets, and the fourth is empty because no course here has a father.
  a.GetDetailGenantsSimples(n, s, h, f);
  EXPECT_TRUE(n.IsEqual({normal}));
  EXPECT_TRUE(s.IsEqual({substitut}));
  EXPECT_TRUE(h.IsEqual({histo}));
  EXPECT_EQ(f.Count(), 0);
}

// A father whose sons sit in a group of three: the free occurrences of the
// father are those of its fullest son.
TEST_F(AnalyseurSuperposition, OccurrencesLibresDUnPere) {
  const uint32_t groupe = SalleMultiple(3);
  const uint32_t pere = Base.Pere(4, KAnnee, TypeGenrePeriode::SemaineAB);
  const uint32_t f1 = Base.Fils(pere, 0, 2, KAnnee);
  const uint32_t f2 = Base.Fils(pere, 2, 2, KAnnee);
  // The sons need the placed state too, but only the father gets a place: son 2, at offset 2, then
  // stands at 32.
  for (uint32_t c : {pere, f1, f2}) Modifier(c, [](TypeCours& x) { x.Etat = E::Pose; });
  Modifier(pere, [](TypeCours& x) { x.Place = 30; });
  Avec(f1, G::Salle, groupe);
  Avec(f2, G::Salle, groupe);
  // Shares places 32 and 33 with son 2 and leaves son 1 at 30 and 31 alone.
  const uint32_t x2 = Cours(32, 2);
  Avec(x2, G::Salle, groupe);
  TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNormauxKivAnnuel,
                            cAnnulationsModeNormal);
  struct Cas {
    uint32_t Cours;
    bool Max;
    int32_t Attendu;
  };
  // Out of three, son 1 uses one and leaves 2, while son 2 and the other course use two and leave
  // 1. The father gives the smaller number, 1, or the larger, 2, when the maximum is asked for.
  for (const Cas& c :
       {Cas{f1, false, 2}, Cas{f2, false, 1}, Cas{pere, false, 1}, Cas{pere, true, 2}}) {
    SCOPED_TRACE(c.Cours);
    EXPECT_EQ(a.GetNbOccurrencesLibres(c.Cours, groupe, KAnnee, c.Max), c.Attendu);
  }
  // A third course at son 2's place fills the group there.
  const uint32_t x3 = Cours(33, 1, E::Pose, S::EnseignementNormal, De(3, 3));
  Avec(x3, G::Salle, groupe, De(3, 3));
  EXPECT_EQ(a.GetNbOccurrencesLibres(f2, groupe, KAnnee, false), 0);
  EXPECT_EQ(a.GetNbOccurrencesLibres(pere, groupe, KAnnee, false), 0);
  // The maximum still comes from son 1, whose places the third course does not touch.
  EXPECT_EQ(a.GetNbOccurrencesLibres(pere, groupe, KAnnee, true), 2);
  EXPECT_EQ(a.GetNbOccurrencesLibres(f2, groupe, De(4, 10), false), 1)
      << "the week where it is full left out";
}

TEST_F(AnalyseurSuperposition, RemplacementDeSalle) {
  const uint32_t propre = Base.Salle(), candidate = Base.Salle();
  const uint32_t c = Cours(40, 2);
  Avec(c, G::Salle, propre);
  // The method asked below takes the number of the relation between course and room, not the
  // course.
  const uint32_t relation = Base->XiRelationCoursRessource()->ChercherRelation(c, G::Salle, propre);
  // Meets the course only at place 41, the second of its two places, and only in weeks 1..4.
  const uint32_t occupant = Cours(41, 1, E::Pose, S::EnseignementNormal, De(1, 4));
  Avec(occupant, G::Salle, candidate, De(1, 4));
  TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNormauxKivAnnuel,
                            cAnnulationsModeNormal);
  // The weeks left after the occupant: 1..10 without 1..4 gives 5..10. The next call asks for
  // 2..3, which lie wholly inside the occupied weeks, and gets an empty domain.
  EXPECT_EQ(a.DomaineOuRemplacementPossibleParSalle(relation, candidate, KAnnee), De(5, 10));
  EXPECT_EQ(a.DomaineOuRemplacementPossibleParSalle(relation, candidate, De(2, 3)), TypeDomaine());
  // A room with no course at all can replace the old one in all the weeks asked for.
  EXPECT_EQ(a.DomaineOuRemplacementPossibleParSalle(relation, Base.Salle(), KAnnee), KAnnee);
}

// Two groups of rooms each inside the other: every walk up the chain ends.
TEST_F(AnalyseurSuperposition, TableDeSallesCyclique) {
  const uint32_t g1 = SalleMultiple(2), g2 = SalleMultiple(2);
  // The first argument is the group and the second its member, so these two rows close a loop. A
  // walk that did not remember where it had been would not end.
  Base.MembreSalle(g1, g2);
  Base.MembreSalle(g2, g1);
  const uint32_t etudie = Cours(0, 1, E::EnEchec);
  Avec(etudie, G::Salle, g1);
  const uint32_t autre = Cours(7, 1);
  Avec(autre, G::Salle, g2);
  TAnalyseurSuperposition a(Base.B(), TypeDateEffet::MakeAnnuel(), cAnalyseNormauxKivAnnuel,
                            cAnnulationsModeNormal);
  // Two courses in groups of two, even when each group counts the other's courses, so nothing is
  // in the way.
  EXPECT_EQ(a.ChercherGenants(etudie, Emp(7, 1), {}), TypeObstaclesSuperposition{});
  // The course sits in the second group but counts in the first through the membership: 2 - 1
  // leaves 1. The studied course is not placed and takes nothing.
  EXPECT_EQ(a.GetNbOccurrencesLibres(autre, g1, KAnnee, false), 1);
  const uint32_t relation = Base->XiRelationCoursRessource()->ChercherRelation(autre, G::Salle, g2);
  EXPECT_EQ(a.DomaineOuRemplacementPossibleParSalle(relation, g1, KAnnee), KAnnee);
}

// The temporary course of one room inside a group of two: the simple course
// in that room, and a 0 when the group stays full.
TEST_F(AnalyseurSuperposition, GenantsPourCoursTemporaire) {
  const uint32_t groupe = SalleMultiple(2), salle = Base.Salle();
  Base.MembreSalle(groupe, salle);
  // Uses up the room itself and, through it, one of the two places of the group.
  const uint32_t dansSalle = Cours(12, 1);
  Avec(dansSalle, G::Salle, salle);
  const uint32_t nbCours = Base->XiCours()->NbArticles();
  struct Cas {
    const char* Nom;
    int32_t DansLeGroupe;  // courses of the whole group at the place
    std::vector<uint32_t> Attendu;
  };
  // In the first case only the course in the room has to leave. In the second, the two courses of
  // the whole group fill it even without that one, so the list ends with a 0 that stands for no
  // single course.
  const Cas cas[] = {
      {"groupe libre", 0, {dansSalle}},
      {"groupe plein", 2, {dansSalle, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // These courses stay after the loop, and the last call of the test needs the group still full.
    for (int32_t i = 0; i < c.DansLeGroupe; ++i) Avec(Cours(12, 1), G::Salle, groupe);
    // Taken after the group's courses are added, so that only the temporary course could change
    // it.
    const uint32_t avant = Base->XiCours()->NbArticles();
    const int32_t annulations = Transactions->Annulations;
    // Filled beforehand to show that the call replaces the list and does not append to it.
    TCardinalDynArray genants{77};
    GenantsPourCoursTemporaire(Base.B(), TypeDateEffet::MakeAnnuel(), G::Salle, genants, 0,
                               Emp(12, 1), salle);
    EXPECT_EQ(genants, c.Attendu);
    EXPECT_EQ(Base->XiCours()->NbArticles(), avant) << "the temporary course never survives";
    // Exactly one rollback for each call: this is what removes the temporary course.
    EXPECT_EQ(Transactions->Annulations, annulations + 1);
  }
  EXPECT_GT(Base->XiCours()->NbArticles(), nbCours);
  TCardinalDynArray genants{77};
  // Place Pps is one past the last place of the week, so there is nowhere to put the temporary
  // course and the list comes back empty.
  GenantsPourCoursTemporaire(Base.B(), TypeDateEffet::MakeAnnuel(), G::Salle, genants, 0,
                             Emp(Pps, 1), salle);
  EXPECT_TRUE(genants.empty()) << "no place: nothing asked";
  // Ignoring the course in the room leaves only the full group, made so by the two courses of the
  // second case, hence the single 0.
  GenantsPourCoursTemporaire(Base.B(), TypeDateEffet::MakeAnnuel(), G::Salle, genants, dansSalle,
                             Emp(12, 1), salle);
  EXPECT_EQ(genants, (std::vector<uint32_t>{0})) << "the course to ignore left out";
}

TEST_F(AnalyseurSuperposition, PlaceLibreEtRessourcesLiees) {
  const uint32_t prof = Base.Professeur(), classe = Base.Classe();
  const uint32_t partie = Base.Partie(classe);
  const uint32_t c = Cours(0, 2, E::EnEchec);
  Avec(c, G::Professeur, prof);
  // Covers places 4 and 5, so a course of two places starting at 5 meets it on its first place.
  const uint32_t genant = Cours(4, 2, E::Impose);
  Avec(genant, G::Professeur, prof);
  const TypeDateEffet annuel = TypeDateEffet::MakeAnnuel();
  // Tries a two-place course over the whole year; only the course and its starting place vary.
  const auto libre = [&](uint32_t ACours, uint32_t APlace) {
    return PlaceLibrePourCours(Base.B(), annuel, ACours, KAnnee, TypeGenrePeriode::SemaineAB, 2,
                               APlace);
  };
  EXPECT_TRUE(libre(c, 0));
  EXPECT_FALSE(libre(c, 5));
  EXPECT_FALSE(libre(c, Ppj - 1)) << "across two days";
  // An unknown course gives false here, where ChercherGenants raises an exception.
  EXPECT_FALSE(libre(99999, 0));
  // Place 0 was free for this same course a few lines above, so the status is the only reason for
  // the refusal that follows.
  Modifier(c, [](TypeCours& x) { x.StatutCours = S::EnseignementHistorique; });
  EXPECT_FALSE(libre(c, 0)) << "only a normal course";

  // A class and its own part in one course are linked; two classes are not.
  const uint32_t lies = Cours(0, 1, E::EnEchec);
  Avec(lies, G::Classe, Base.Classe());
  // The class of the part is held in weeks 1..5 only. The part is added first on 6..10, which
  // never meets it, and then on week 5, which does; that single week is enough to link them.
  Avec(lies, G::Classe, classe, De(1, 5));
  EXPECT_FALSE(RessourcesLieesDansCours(Base.B(), annuel, lies));
  Avec(lies, G::PartieDivision, partie, De(6, 10));
  EXPECT_FALSE(RessourcesLieesDansCours(Base.B(), annuel, lies)) << "no week in common";
  Avec(lies, G::PartieDivision, partie, De(5, 5));
  EXPECT_TRUE(RessourcesLieesDansCours(Base.B(), annuel, lies));
}

}  // namespace
}  // namespace analyseur_superposition_test
}  // namespace tessaron
