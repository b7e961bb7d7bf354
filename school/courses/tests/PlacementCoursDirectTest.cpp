// The placement service: its argument errors raised before any write, the
// refusals of its array operations at each course's position, the locks
// given back after every entry, and the violations it switches and updates.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "school/courses/APICoursNormal.h"
#include "school/courses/tests/BasePlacementEssai.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/queries/core/RequetesDomaines.h"

namespace tessaron {
namespace essai_placement_cours_direct {
namespace {

using essai_placement::TBasePlacementEssai;

class PlacementCoursDirect : public ::testing::Test, public TBasePlacementEssai {
 protected:
  struct TPlacement {
    TypeObstaclesSuperposition Obstacles;
    std::vector<uint32_t> Cousins;
    uint32_t Fractionne = 0;
    TypeRefus Refus;
  };
  TPlacement Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode APeriode,
                    uint32_t ADuree = 0, const TypeDomaine& ADomaine = SemainesDe(1, 40),
                    TypeDateEffet ADate = Annuel(), TypeOptionsPlacementCours AOptions = {}) {
    TPlacement r;
    r.Obstacles = Placement->Placer(ADate, ACours, APlace, APeriode, ADuree, ADomaine, {}, AOptions,
                                    r.Cousins, r.Fractionne, r.Refus);
    return r;
  }
  // The refused positions of ACode.
  static std::vector<int32_t> Positions(const TypeRefusMultiple& ARefus, TypeCodeRefus ACode) {
    for (const TypeRefusUnCode& x : ARefus)
      if (x.CodeRefus == ACode) return x.IndicesRefuses;
    return {};
  }
  // The whole course table, to tell that nothing changed.
  std::vector<TypeCours> Cours() {
    std::vector<TypeCours> r;
    for (uint32_t n : Base->XiCours()->GetNumerosArticles()) r.push_back(Lire(n));
    return r;
  }
};

bool MemesCours(const std::vector<TypeCours>& A, const std::vector<TypeCours>& B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (A[i].Etat != B[i].Etat || A[i].Place != B[i].Place || A[i].Periode != B[i].Periode ||
        !(A[i].DomaineCours == B[i].DomaineCours) ||
        !(A[i].DomainePotentiel == B[i].DomainePotentiel))
      return false;
  return true;
}

// Every argument error raises before anything is written, and the locks are
// given back.
TEST_F(PlacementCoursDirect, ErreursDArgumentsAvantToutEcriture) {
  std::vector<uint32_t> LFils;
  const uint32_t LPere = Pere(TypeEtatCours::Pose, 8, LFils);
  const uint32_t LPlace = Simple(TypeEtatCours::Pose, 3);
  const uint32_t LNonPlace = Simple();
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    UString Message;  // empty: EArgumentInvalide of range
  };
  // Weeks beyond the year, as a client may send them.
  const TypeDomaine LHorsAnnee =
      std::bit_cast<TypeDomaine>(SemainesDe(1, 5).ValeurBrute() | uint64_t(1) << 60);
  const TCas LCas[] = {
      {"Placer sur un fils", [&] { Placer(LFils[0], 4, TypeGenrePeriode::SemaineAB); },
       u"Utilisation de .Placer au lieu de .PlacerFils pour un fils"},
      {"Placer pour déposer", [&] { Placer(LPlace, PasDePlace(), TypeGenrePeriode::SemaineAB); },
       u"Utilisation de .Placer au lieu de .Deposer pour déposer un cours"},
      {"Placer en SemaineQ", [&] { Placer(LNonPlace, 4, TypeGenrePeriode::SemaineQ); },
       u"Placement d'un cours en SemaineQ"},
      {"Placer hors grille",
       [&] { Placer(LNonPlace, PasDePlace() - 1, TypeGenrePeriode::SemaineAB); }, u""},
      {"Placer période inconnue", [&] { Placer(LNonPlace, 4, static_cast<TypeGenrePeriode>(9)); },
       u""},
      {"PoserFils sur un non-fils",
       [&] {
         std::vector<uint32_t> c;
         Placement->PoserFils(Annuel(), LNonPlace, 0, TypeGenrePeriode::SemaineAB, 2,
                              SemainesDe(1, 40), {}, c);
       },
       u"PoserFils appelé sur cours non fils"},
      {"PoserFils dépassant",
       [&] {
         std::vector<uint32_t> c;
         Placement->PoserFils(Annuel(), LFils[1], 3, TypeGenrePeriode::SemaineAB, 2,
                              SemainesDe(1, 40), {}, c);
       },
       u"Pose d'un fils dépassant de son père"},
      {"PoserFils hors du domaine du père",
       [&] {
         std::vector<uint32_t> c;
         Placement->PoserFils(Annuel(), LFils[0], 0, TypeGenrePeriode::SemaineAB, 2,
                              SemainesDe(30, 45), {}, c);
       },
       u"Pose d'un fils sur domaine hors de celui de son père"},
      {"ModifierDomaine ajout et retrait non disjoints",
       [&] {
         const uint32_t l[] = {LPlace, LNonPlace};
         Placement->ModifierDomaine(Annuel(), l, SemainesDe(1, 5), SemainesDe(5, 8), 0,
                                    cModifDomaineToutesContraintes);
       },
       u"Modification domaine cours: domaines enlevé et ajouté non disjoints"},
      {"Placer semaines hors année",
       [&] { Placer(LNonPlace, 4, TypeGenrePeriode::SemaineAB, 0, LHorsAnnee); },
       u"Argument hors limites : ADomaine"},
      {"PoserFils semaines hors année",
       [&] {
         std::vector<uint32_t> c;
         Placement->PoserFils(Annuel(), LFils[0], 0, TypeGenrePeriode::SemaineAB, 2, LHorsAnnee, {},
                              c);
       },
       u"Argument hors limites : ADomaine"},
      {"Deposer semaines hors année",
       [&] {
         const uint32_t l[] = {LPlace};
         Placement->Deposer(Annuel(), l, LHorsAnnee, {}, {});
       },
       u"Argument hors limites : ADomaine"},
      {"ModifierDomaine semaines ajoutées hors année",
       [&] {
         const uint32_t l[] = {LPlace, LNonPlace};
         Placement->ModifierDomaine(Annuel(), l, LHorsAnnee, {}, 0, cModifDomaineToutesContraintes);
       },
       u"Argument hors limites : ADomainePotentielAjoute"},
  };
  (void)LPere;
  const std::vector<TypeCours> LAvant = Cours();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Oublier();
    try {
      c.Appel();
      ADD_FAILURE() << "rien levé";
    } catch (const EArgumentInvalide& e) {
      if (!c.Message.empty()) {
        EXPECT_EQ(e.Message(), c.Message);
      }
    }
    EXPECT_TRUE(Ecritures.empty());
    EXPECT_TRUE(MemesCours(Cours(), LAvant));
    EXPECT_EQ(Compteur(), 0);
    EXPECT_EQ(SubstitutPose->Verrou, 0);
  }
}

TEST_F(PlacementCoursDirect, PlacerLesCasLimites) {
  {
    SCOPED_TRACE("domaine de travail vide");
    const uint32_t c = Simple();
    const std::vector<TypeCours> LAvant = Cours();
    const TPlacement r = Placer(c, 4, TypeGenrePeriode::SemaineAB, 0, SemainesDe(45, 50));
    EXPECT_TRUE(r.Obstacles.EstVide());
    EXPECT_TRUE(r.Refus.EstVide());
    EXPECT_TRUE(MemesCours(Cours(), LAvant));
  }
  {
    SCOPED_TRACE("SemaineQ sans place sur un cours APoser: une dépose");
    const uint32_t c = Simple(TypeEtatCours::APoser, 0, TypeGenrePeriode::SemaineA);
    const TPlacement r = Placer(c, PasDePlace(), TypeGenrePeriode::SemaineQ);
    EXPECT_TRUE(r.Refus.EstVide());
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser);
    EXPECT_EQ(Lire(c).Periode, TypeGenrePeriode::SemaineQ);
  }
  {
    SCOPED_TRACE("durée plus courte que l'étendue des fils");
    std::vector<uint32_t> s;
    const uint32_t p = Pere(TypeEtatCours::APoser, 0, s);
    const std::vector<TypeCours> LAvant = Cours();
    const TPlacement r = Placer(p, 4, TypeGenrePeriode::SemaineAB, 3);
    EXPECT_EQ(r.Obstacles, TypeObstaclesSuperposition{rasGenantsFreres});
    EXPECT_EQ(r.Refus, TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE});
    EXPECT_TRUE(MemesCours(Cours(), LAvant));
  }
  {
    SCOPED_TRACE("placement simple");
    const uint32_t c = Simple();
    const TPlacement r = Placer(c, 4, TypeGenrePeriode::SemaineAB);
    EXPECT_TRUE(r.Refus.EstVide());
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(c).Place, 4u);
    EXPECT_EQ(Lire(c).DomaineCours, SemainesDe(1, 40));
    EXPECT_EQ(Compteur(), 0);
    EXPECT_EQ(SubstitutPose->Verrou, 0);
  }
}

// A placed course whose new place gives other weeks within the dates than
// its current one: refused without AdapterAmbiguites, placed with it.
TEST_F(PlacementCoursDirect, DateDEffetAmbigue) {
  const uint32_t c = Simple(TypeEtatCours::Pose, 0);
  TypeDateEffet d;
  // From a Wednesday: a Monday lesson of that week falls before, a Friday one after.
  d.InitApres(Base->ParametresAnnee()->GetPremiereDate() + 7 * 3 + 2, false);
  d.AdapterAmbiguites = false;
  const std::vector<TypeCours> LAvant = Cours();
  const uint32_t LVendredi = 4 * Base->ParametresGrille()->GetPlacesParJour();
  TPlacement r = Placer(c, LVendredi, TypeGenrePeriode::SemaineAB, 0, SemainesDe(1, 40), d);
  EXPECT_EQ(r.Refus, TypeRefus{CODE_REFUS_DATE_EFFET_AMBIGUE});
  EXPECT_TRUE(MemesCours(Cours(), LAvant));
  d.AdapterAmbiguites = true;
  r = Placer(c, LVendredi, TypeGenrePeriode::SemaineAB, 0, SemainesDe(1, 40), d);
  EXPECT_FALSE(r.Refus.Contient(CODE_REFUS_DATE_EFFET_AMBIGUE));
}

TEST_F(PlacementCoursDirect, DeposerChaqueRefusASaPosition) {
  const uint32_t LVerrouille = Simple(TypeEtatCours::Impose, 3);
  const uint32_t LPose1 = Simple(TypeEtatCours::Pose, 6);
  const uint32_t LPose2 = Simple(TypeEtatCours::Pose, 9);
  const uint32_t l[] = {LPose1, 9999, LVerrouille, LPose2};
  const TypeRefusMultiple r = Placement->Deposer(Annuel(), l, SemainesDe(1, 40), {}, {});
  EXPECT_EQ(Positions(r, CODE_REFUS_COURS_INEXISTANT), std::vector<int32_t>{1});
  EXPECT_EQ(Positions(r, CODE_REFUS_COURS_VERROUILLE), std::vector<int32_t>{2});
  EXPECT_EQ(r.size(), 2u);
  EXPECT_EQ(Lire(LVerrouille).Etat, TypeEtatCours::Impose);
  EXPECT_EQ(Lire(LPose1).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Lire(LPose2).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
  // With the option the locked course goes too.
  const uint32_t l2[] = {LVerrouille};
  EXPECT_TRUE(Placement->Deposer(Annuel(), l2, SemainesDe(1, 40), {}, {cAutoriserDeposeVerrouilles})
                  .empty());
  EXPECT_EQ(Lire(LVerrouille).Etat, TypeEtatCours::APoser);
}

// Each refusal of ModifierDomaine is reported at the course's own position
// in the list, an absent course included; a course left without potential
// weeks is deleted.
TEST_F(PlacementCoursDirect, ModifierDomaineRefusAuxPositionsDeLEntree) {
  std::vector<uint32_t> s;
  Pere(TypeEtatCours::APoser, 0, s);
  const uint32_t LAVider = Simple();
  const uint32_t LAReduire = Simple();
  const uint32_t l[] = {9999, s[0], LAVider, LAReduire};
  TypeCours x = Lire(LAVider);
  x.DomainePotentiel = SemainesDe(1, 5);
  Base->XiCours()->Modifier(LAVider, x);
  const TypeRefusMultiple r = Placement->ModifierDomaine(Annuel(), l, {}, SemainesDe(1, 5), 0,
                                                         cModifDomaineToutesContraintes);
  EXPECT_EQ(Positions(r, CODE_REFUS_COURS_INEXISTANT), std::vector<int32_t>{0});
  EXPECT_EQ(Positions(r, CODE_REFUS_COURS_FILS), std::vector<int32_t>{1});
  EXPECT_EQ(r.size(), 2u);
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(LAVider));
  EXPECT_EQ(Appels("Supprimer"), std::vector<std::string>{"Supprimer " + std::to_string(LAVider)});
  EXPECT_EQ(Lire(LAReduire).DomainePotentiel, SemainesDe(6, 40));
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
}

// Without a violation manager neither operation applies; several courses
// with one old place raise.
TEST_F(PlacementCoursDirect, ViolationsSansGestionnaire) {
  try {
    Placement->ActiverViolations(cActiverViolations);
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(e.Message(), u"Violations non activables si G_Violations non définie");
  }
  const uint32_t l[] = {1, 2};
  EXPECT_THROW(Placement->MettreAJourViolations(l, SemainesDe(1, 4), 5, cModeManuel),
               EOperationNonApplicable);
}

class PlacementViolations : public PlacementCoursDirect {
 protected:
  PlacementViolations() {
    Optim = std::make_unique<TOptimisationsCoursPeres>(&*Base);
    Gestion = CreerNonCompte<TGestionViolationsBase>(&*Base, Optim.get());
    Base->ParametresCalculateur()->SetViolationsActives(true);
  }
  std::unique_ptr<TOptimisationsCoursPeres> Optim;
  TGestionViolationsBase* Gestion = nullptr;
};

TEST_F(PlacementViolations, MiseAJourDePlusieursCoursAvecUneAnciennePlace) {
  const uint32_t a = Simple(TypeEtatCours::Pose, 3), b = Simple(TypeEtatCours::Pose, 6);
  const uint32_t l[] = {a, b};
  try {
    Placement->MettreAJourViolations(l, SemainesDe(1, 4), 5, cModeManuel);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(),
              u"Màj violations pour plus d'un cours impose chacun mis à jour à sa place");
  }
  // Outside the server's own commit mode (no transaction, no mode
  // registered): refused.
  try {
    Placement->MettreAJourViolations(l, SemainesDe(1, 4),
                                     TServicePlacementCoursDirect::KSansAnciennePlace, cModeManuel);
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(e.Message(), u"Màj violations impossible hors serveur ou mode exclusif");
  }
  // The wire's "no old place" is none.
  {
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    EXPECT_NO_THROW(Placement->MettreAJourViolations(
        l, SemainesDe(1, 4), TServicePlacementCoursDirect::KSansAnciennePlace, cModeManuel));
    t->Rollback();
  }
  Base->ParametresCalculateur()->SetViolationsActives(false);
  try {
    Placement->MettreAJourViolations(l, SemainesDe(1, 4),
                                     TServicePlacementCoursDirect::KSansAnciennePlace, cModeManuel);
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(e.Message(), u"Tentative de mettre à jour violations non activées");
  }
}

}  // namespace
}  // namespace essai_placement_cours_direct
}  // namespace tessaron

namespace tessaron {
namespace essai_placement_cours_direct {
namespace {

// Making room: a placed course of the same room stands in the way of the
// course placed at its place.
class PlacementFairePlace : public PlacementCoursDirect {
 protected:
  // The room is made outside the tests' transactions.
  PlacementFairePlace() : SalleCommune(NouvelleSalle()) {}
  void Preparer(TypeEtatCours AEtatGenant) {
    const uint32_t s = SalleCommune;
    Genant = Simple(AEtatGenant, 4);
    Salle(Genant, SemainesDe(1, 40), s);
    Place = Simple();
    Salle(Place, SemainesDe(1, 40), s);
    Oublier();
  }
  uint32_t SalleCommune;
  uint32_t Genant = 0, Place = 0;
};

TEST_F(PlacementFairePlace, SelonLeGenantEtLesOptions) {
  struct TCas {
    const char* Nom;
    TypeEtatCours EtatGenant;
    TypeOptionsPlacementCours Options;
    TypeEtatCours GenantApres, PlaceApres;
    bool Bloque;
  };
  const TCas LCas[] = {
      {"cours normal déposé",
       TypeEtatCours::Pose,
       {},
       TypeEtatCours::APoser,
       TypeEtatCours::Pose,
       false},
      {"verrouillé: refusé",
       TypeEtatCours::Impose,
       {},
       TypeEtatCours::Impose,
       TypeEtatCours::APoser,
       true},
      {"verrouillé, autorisé",
       TypeEtatCours::Impose,
       {cAutoriserFairePlaceVerrouilles},
       TypeEtatCours::APoser,
       TypeEtatCours::Pose,
       false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    Preparer(c.EtatGenant);
    const TPlacement r =
        Placer(Place, 4, TypeGenrePeriode::SemaineAB, 0, SemainesDe(1, 40), Annuel(), c.Options);
    EXPECT_EQ(Lire(Genant).Etat, c.GenantApres);
    EXPECT_EQ(Lire(Place).Etat, c.PlaceApres);
    EXPECT_EQ(r.Obstacles.Contient(rasGenantsVerrouillesRouges), c.Bloque);
    if (c.Bloque) {
      EXPECT_EQ(r.Cousins, std::vector<uint32_t>{Genant});
      EXPECT_TRUE(Ecritures.empty());
    } else {
      EXPECT_EQ(Appels("DeposerCours"),
                std::vector<std::string>{"DeposerCours " + std::to_string(Genant)});
      // Marked as removed to make room.
      EXPECT_TRUE(Lire(Genant).Familles.Contient(KFamilleCoursVire));
      EXPECT_TRUE(r.Cousins.empty());
    }
    EXPECT_EQ(Compteur(), 0);
    EXPECT_EQ(SubstitutPose->Verrou, 0);
    t->Rollback();
  }
}

// A failure after the course in the way was deposed rolls the whole
// placement back and gives every lock back.
TEST_F(PlacementFairePlace, EchecEnCoursDeRouteToutAnnule) {
  Preparer(TypeEtatCours::Pose);
  Journal.Echecs.insert("SupprimerAmenagements");
  EXPECT_THROW(Placer(Place, 4, TypeGenrePeriode::SemaineAB), Exception);
  EXPECT_FALSE(Ecritures.empty());
  EXPECT_EQ(Lire(Genant).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Lire(Genant).Place, 4u);
  EXPECT_FALSE(Lire(Genant).Familles.Contient(KFamilleCoursVire));
  EXPECT_EQ(Lire(Place).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
}

}  // namespace
}  // namespace essai_placement_cours_direct
}  // namespace tessaron

namespace tessaron {
namespace essai_placement_cours_direct {
namespace {

// The arrangements of volatile sons as the engine side would give them:
// every son at relative place 0 of its father, in week A; the calls
// counted.
class TDispositionsEssai : public TDispositionsFilsVolatiles {
 public:
  TS_CLASSE(TDispositionsEssai, TDispositionsFilsVolatiles)
  TDispositionsEssai(TBaseXi* ABase, TBaseXiSco* ASco)
      : TDispositionsFilsVolatiles(ABase), B(ASco) {}
  bool CalculerMeilleuresDispositionsFils(
      uint32_t APere, TypeMeilleureDispositionsFilsVolatiles& ADispositions) override {
    ++Calculs;
    TypeAgencementPere a;
    for (uint32_t f : B->XiCours()->ListerCoursFils(APere))
      a.push_back({f, 0, TypeGenrePeriode::SemaineA});
    TypeMeilleureDispositionsFilsVolatiles::Initialiser(
        ADispositions, APere, a, int32_t(B->ParametresGrille()->GetPlacesParSemaine()));
    return true;
  }
  bool TropDAgencements(uint32_t) override {
    ++Limites;
    return Trop;
  }
  TBaseXiSco* B;
  int32_t Calculs = 0, Limites = 0;
  bool Trop = false;

 protected:
  ~TDispositionsEssai() override = default;
};

// The best arrangement is computed once for the whole placement, though a
// placed father asks for it when room is made and again when it is posed;
// a father whose sons have too many arrangements loses its volatile sons.
TEST_F(PlacementCoursDirect, FilsVolatilesUneFoisParPlacement) {
  for (bool LTrop : {false, true}) {
    SCOPED_TRACE(LTrop ? "trop d'agencements" : "dans la limite");
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    TDispositionsEssai* d = CreerNonCompte<TDispositionsEssai>(&*Base, &*Base);
    d->Trop = LTrop;
    std::vector<uint32_t> s;
    const uint32_t p = Pere(TypeEtatCours::Pose, 8, s);
    TypeCours x = Lire(p);
    x.CoursFilsVolatiles = true;
    Base->XiCours()->Modifier(p, x);
    const TPlacement r = Placer(p, 12, TypeGenrePeriode::SemaineAB, 0, SemainesDe(1, 40), Annuel(),
                                {cReorganiserSiFilsVolatiles});
    EXPECT_TRUE(r.Refus.EstVide());
    EXPECT_EQ(d->Calculs, 1);
    EXPECT_EQ(d->Limites, 1);
    EXPECT_EQ(Lire(p).Place, 12u);
    EXPECT_EQ(Lire(s[1]).Place, 0u);
    EXPECT_EQ(Lire(s[1]).Periode, TypeGenrePeriode::SemaineA);
    EXPECT_EQ(Lire(p).CoursFilsVolatiles, !LTrop);
    t->Rollback();
  }
}

}  // namespace
}  // namespace essai_placement_cours_direct
}  // namespace tessaron

namespace tessaron {
namespace essai_placement_cours_direct {
namespace {

// The memo service: each correction noted with the course's potential weeks
// at that moment.
class TMemosPlacementEssai : public TServiceCoursEssai, public TNonApplicable_IServiceMemoCours {
 public:
  TS_CLASSE(TMemosPlacementEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceMemoCours)
  using TServiceCoursEssai::TServiceCoursEssai;
  void CorrigerDomainesPourCours(uint32_t c) override {
    J->Noter("Memo.Corriger " + std::to_string(c) + " " +
             VersUtf8(B->XiCours()->Article(c).DomainePotentiel.ToString()));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceMemoCours::IID, nullptr));
  }
};

// A change of potential weeks brings the memos of the course and of its sons
// within their new weeks once these are written; a course without memos
// asks nothing. Without a memo service a course with memos cannot follow:
// the call raises and nothing is kept.
TEST_F(PlacementCoursDirect, ModifierDomaineCorrigeLesMemos) {
  std::vector<uint32_t> s;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, s);
  const uint32_t c = Simple();
  for (uint32_t n : {p, s[1]}) {
    TypeMemoCours m;
    Base->XiMemoCours()->ValeursParDefaut(m);
    m.NumeroCours = n;
    m.Libelle = u"mémo";
    m.Domaine = SemainesDe(1, 40);
    Base->XiMemoCours()->CreerArticle(m);
  }
  Proxies.SetProxy(IServiceMemoCours::IID, nullptr);
  {
    IPtr<TMemosPlacementEssai> LMemos = Nouveau<TMemosPlacementEssai>(&Proxies, &*Base, &Journal);
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    const uint32_t l[] = {p, c};
    EXPECT_TRUE(
        Placement
            ->ModifierDomaine(Annuel(), l, {}, SemainesDe(1, 5), 0, cModifDomaineToutesContraintes)
            .empty());
    const std::string LNouveau = " " + VersUtf8(SemainesDe(6, 40).ToString());
    EXPECT_EQ(Appels("Memo."),
              (std::vector<std::string>{"Memo.Corriger " + std::to_string(p) + LNouveau,
                                        "Memo.Corriger " + std::to_string(s[1]) + LNouveau}));
    t->Rollback();
    Proxies.SetProxy(IServiceMemoCours::IID, nullptr);
  }
  const uint32_t l[] = {p};
  EXPECT_THROW(Placement->ModifierDomaine(Annuel(), l, {}, SemainesDe(1, 5), 0,
                                          cModifDomaineToutesContraintes),
               Exception);
  EXPECT_EQ(Lire(p).DomainePotentiel, SemainesDe(1, 40));
  EXPECT_EQ(Lire(s[1]).DomainePotentiel, SemainesDe(1, 40));
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
}

// The course service's deletion through the real placement: a placed course
// and a placed father are deposed (the sons before their father) and then
// deleted; a locked course is refused at its position; a course whose
// depose is refused (every week closed) stays whole, history included.
TEST_F(PlacementCoursDirect, SuppressionDeCoursPlaces) {
  std::vector<uint32_t> s;
  const uint32_t c = Simple(TypeEtatCours::Pose, 3);
  const uint32_t p = Pere(TypeEtatCours::Pose, 8, s);
  const uint32_t v = Simple(TypeEtatCours::Impose, 12);
  Oublier();
  const TypeRefusMultiple r = Service->Supprimer(Annuel(), std::vector<uint32_t>{c, p, v}, {});
  EXPECT_EQ(Positions(r, CODE_REFUS_COURS_VERROUILLE), std::vector<int32_t>{2});
  EXPECT_EQ(r.size(), 1u);
  for (uint32_t n : {c, p, s[0], s[1]}) EXPECT_FALSE(Base->XiCours()->ArticleExiste(n)) << n;
  EXPECT_EQ(Lire(v).Etat, TypeEtatCours::Impose);
  const std::string LSansPlace = std::to_string(PasDePlace());
  EXPECT_EQ(Ecritures, (std::vector<std::string>{
                           "Ecrire " + std::to_string(c) + " APoser " + LSansPlace + " AB",
                           "Ecrire " + std::to_string(s[0]) + " APoser 0 AB",
                           "Ecrire " + std::to_string(s[1]) + " APoser 2 AB",
                           "Ecrire " + std::to_string(p) + " APoser " + LSansPlace + " AB",
                       }));
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);

  const uint32_t d = Simple(TypeEtatCours::Pose, 3);
  // Every week of its calendar closed.
  const uint32_t LCalendrier = Lire(d).NumeroCalendrier;
  Base->RequetesDomaines()->SetDomaineClotures(
      LCalendrier ? Base->XiCalendrier()->GetRang(LCalendrier) : 0, SemainesDe(1, 52));
  const TypeCours LAvant = Lire(d);
  Oublier();
  const TypeRefusMultiple r2 = Service->Supprimer(Annuel(), std::vector<uint32_t>{d}, {});
  EXPECT_EQ(Positions(r2, CODE_REFUS_COURS_CLOTURE), std::vector<int32_t>{0});
  ASSERT_TRUE(Base->XiCours()->ArticleExiste(d));
  EXPECT_TRUE(MemesCours({Lire(d)}, {LAvant}));
  EXPECT_TRUE(Ecritures.empty());
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
}

}  // namespace
}  // namespace essai_placement_cours_direct
}  // namespace tessaron

namespace tessaron {
namespace essai_placement_cours_direct {
namespace {

// The course facade's study of cancellations through the real placement:
// the course is placed meanwhile (room made by deposing the course in the
// way), then everything is rolled back: every table, the compaction counter
// and the make-room lock as they were.
TEST_F(PlacementFairePlace, EtudeDAnnulationsLaisseTout) {
  Preparer(TypeEtatCours::Pose);
  TListeProxiesServicesInvocables LProxiesApi;
  IPtr<TAPICoursNormal> LApi = Nouveau<TAPICoursNormal>(&LProxiesApi, nullptr, &*Base);
  const std::vector<std::vector<uint8_t>> LAvant = essai_placement::ImageTablesEssai(*Base);
  TypeDomaine d;
  TypeCausesAnnulationCours LCauses;
  LCauses.Inclure(cacAbsence);
  LApi->DomaineAnnulationSurPlace(
      Place, PlaceEtDuree(4, 2, TypeGenrePeriode::SemaineAB, SemainesDe(1, 40)), d, LCauses);
  // Placed meanwhile: the course in the way was deposed and the course
  // written at the place.
  EXPECT_EQ(Appels("DeposerCours"),
            std::vector<std::string>{"DeposerCours " + std::to_string(Genant)});
  EXPECT_NE(std::find(Ecritures.begin(), Ecritures.end(),
                      "Ecrire " + std::to_string(Place) + " Pose 4 AB"),
            Ecritures.end());
  EXPECT_TRUE(d.EstVide());
  EXPECT_EQ(essai_placement::TablesChangeesEssai(LAvant, essai_placement::ImageTablesEssai(*Base)),
            std::vector<size_t>{});
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutPose->Verrou, 0);
  LProxiesApi.Vider();
}

}  // namespace
}  // namespace essai_placement_cours_direct
}  // namespace tessaron
