// The diagnostic and search services of the course constraint set, on a
// small base (weeks 1..10, A odd, B even) with recording constraints: the
// single place of the diagnostics of every place, the minimal course in a
// transaction always rolled back, the structural and trial reasons of
// impossible sites, and the three cases of an impossible resource with the
// son's own frequency.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/IdentsTemporaires.h"
#include "invocation/ProxyServiceLocal.h"
#include "invocation/ServiceInvocable.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/ServicesJeuDeContraintes.h"
#include "school/engine/TableauIndices.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/BaseAnneeEssai.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"

namespace tessaron {
namespace services_jeu_test {
namespace {

using essai::Semaines;
using G = TypeGenreRessource;

// A constraint that calls back with the context, the place values and the
// weeks it is applied over; direct for levels 0 to 2.
class TDirecteEssai : public TContrainte {
 public:
  using TAction =
      std::function<void(TContexteContraintesCours&, TValeursPlaces&, const TypeDomaine&)>;
  // The constraint gets no data of its own; all it does is in the action, which it keeps for as
  // long as it lives.
  explicit TDirecteEssai(TAction AAction)
      : TContrainte(nullptr, {}, nullptr), FAction(std::move(AAction)) {}
  // The context is cast without a check, so this constraint may only be put in a set built on a
  // course context, as the fixture's is.
  void Appliquer(TValeursPlaces& AValeurs, const TypeDomaine& ADomaine) override {
    FAction(*static_cast<TContexteContraintesCours*>(Contexte()), AValeurs, ADomaine);
  }

 private:
  TAction FAction;
};

// The base's local course service: the course written as given, its
// required references a stored course's; 0 on demand.
class TCoursLocalEssai : public TServiceInvocable, public TNonApplicable_IServiceCoursLocal {
 public:
  TS_CLASSE(TCoursLocalEssai, TServiceInvocable)
  TS_INTERFACES(IServiceCoursLocal)
  TCoursLocalEssai(TListeProxiesServicesInvocables* AListe, essai::TBaseAnnee* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  // Modele must be the number of a stored course before the call, since four references are copied
  // from it. Cree is saved before the row is stored and stays readable once the transaction has
  // been rolled back. With Refuser set, 0 is returned and neither the table nor Cree changes.
  uint32_t DoCreerCoursLocal(TypeCours& c) override {
    if (Refuser) return 0;
    const TypeCours& m = FBase->B()->XiCours()->Article(Modele);
    c.NumeroAlternance = m.NumeroAlternance;
    c.NumeroModalite = m.NumeroModalite;
    c.NumeroPonderation = m.NumeroPonderation;
    c.NumeroCalendrier = m.NumeroCalendrier;
    Cree = c;
    return FBase->B()->XiCours()->DoCreer(&c);
  }
  // The relations go first, so that none is left pointing to a deleted course.
  void DoSupprimerCoursLocal(uint32_t n) override {
    TXiRelationCoursRessource* r = FBase->B()->XiRelationCoursRessource();
    for (uint32_t x : r->ListerRelationsDuCours(n)) r->Supprimer(x);
    FBase->B()->XiCours()->Supprimer(n);
  }
  bool Refuser = false;
  // A stored course whose references the created ones take.
  uint32_t Modele = 0;
  TypeCours Cree;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceCoursLocal::IID));
  }

 private:
  // Borrowed, not owned: the base must outlive the service.
  essai::TBaseAnnee* FBase;
};

// Base for all the tests of the constraint set: it gives the base its grid, transactions and
// proxies, then builds the set on it. The tests add their own constraints with Ajouter and watch
// what these are called with.
class ServicesJeu : public ::testing::Test {
 protected:
  ServicesJeu() {
    auto* g = Base->ParametresGrille();
    // The grid is set before the context is built, because VP and Pps are taken from the context's
    // InfoBase.
    g->SetPlacesParSequence(1);
    g->SetSequencesParJour(8);
    g->SetJoursOuvres(5, false);
    TSetupBaseXi::SetBaseTrans(Base.B(), Transactions.get());
    TSetupBaseXi::SetListeProxies(Base.B(), &Proxies);
    Service = Nouveau<TCoursLocalEssai>(&Proxies, &Base);
    auto contexte = std::make_unique<TContexteContraintesCours>(Base.B(), false);
    Jeu = std::make_unique<TJeuDeContraintesCours>(Base.B(), nullptr, std::move(contexte),
                                                   TypeDiagnostics{});
    // The context has been moved into the set, which owns it from here on; C is a borrowed
    // pointer, valid as long as Jeu.
    C = Jeu->ContexteCours();
    VP = std::make_unique<TValeursPlaces>(C->InfoBase);
    Pps = C->InfoBase.PlacesParSemaine;
    // One calendar whose period is the year, for every course of the tests.
    Calendrier = Base.Calendrier();
    Base.Lier(Base.Periode(essai::Annee()), Calendrier);
  }
  // The base is detached from the proxies and the transactions while both still exist. The service
  // reference is then dropped and the list emptied.
  ~ServicesJeu() override {
    TSetupBaseXi::SetListeProxies(Base.B(), nullptr);
    TSetupBaseXi::SetBaseTrans(Base.B(), nullptr);
    Service = nullptr;
    Proxies.Vider();
  }

  // The set takes ownership of the constraint. The returned pointer is for looking at it only and
  // must not outlive the set.
  TDirecteEssai* Ajouter(TypeNiveauContrainte ANiveau, TDirecteEssai::TAction AAction) {
    return static_cast<TDirecteEssai*>(
        Jeu->AjouterContrainte(ANiveau, std::make_unique<TDirecteEssai>(AAction)));
  }
  // A course of the year, its own father, in that state at APlace.
  uint32_t Cours(uint32_t ADuree, TypeEtatCours AEtat = TypeEtatCours::APoser,
                 uint32_t APlace = 0) {
    const uint32_t k = Base.Cours(ADuree, essai::Annee());
    Modifier(k, [&](TypeCours& c) {
      c.Etat = AEtat;
      c.Place = APlace;
      c.Periode = TypeGenrePeriode::SemaineAB;
    });
    return k;
  }
  // The common fields are set before AFaire runs, so the caller's function has the last word. A
  // call with an empty function is therefore still useful: it gives the course the shared calendar
  // and, unless it is a son, makes it its own father. Sons keep the father they were stored with.
  template <class F>
  void Modifier(uint32_t ACours, F&& AFaire) {
    TypeCours c = Base->XiCours()->Article(ACours);
    if (c.Parente != TypeParenteCours::CoursFils) c.NumeroCoursPere = ACours;
    c.NumeroCalendrier = Calendrier;
    AFaire(c);
    Base->XiCours()->Modifier(ACours, c);
  }
  // A fatal failure leaves only this helper, not the calling test, which goes on with whatever
  // course was current.
  void Courant(uint32_t ACours) { ASSERT_TRUE(Base->XiCours()->Courant()->Acceder(ACours)); }
  uint32_t CoursCourant() { return Base->XiCours()->Courant()->NumeroArticleCourant(); }
  // FSites gives each site its own name within a test: SA, SB, SC.
  uint32_t Site() {
    TypeSite s;
    Base->XiSite()->ValeursParDefaut(s);
    s.Nom = u"S" + UString(1, char16_t(u'A' + FSites++));
    return Base->XiSite()->CreerArticle(s);
  }
  uint32_t SalleDuSite(uint32_t ASite) {
    const uint32_t s = Base.Salle();
    TypeSalle r = Base->XiSalle()->Article(s);
    r.NumeroSite = ASite;
    Base->XiSalle()->Modifier(s, r);
    return s;
  }
  // The course and relation tables as (Ident, course, resource) rows.
  std::vector<std::vector<uint32_t>> Empreinte() {
    // The leading 0 or 1 tells a course row from a relation row. Number and Ident are both kept,
    // so a row replaced under the same number shows up if its Ident differs. Only the listed
    // fields are compared.
    std::vector<std::vector<uint32_t>> r;
    TXiCours& tc = *Base->XiCours();
    for (uint32_t n : tc) r.push_back({0, n, tc.GetIdent(n), tc.Article(n).Duree});
    TXiRelationCoursRessource& tr = *Base->XiRelationCoursRessource();
    for (uint32_t n : tr) {
      const TypeRelationCoursRessource& x = tr.Article(n);
      r.push_back(
          {1, n, tr.GetIdent(n), x.NumeroCours, x.NumeroRessource, uint32_t(x.GenreRessource)});
    }
    return r;
  }

  // Declared before the set and the place values, so it is destroyed after them.
  essai::TBaseAnnee Base;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(Base.B());
  TListeProxiesServicesInvocables Proxies;
  IPtr<TCoursLocalEssai> Service;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  TContexteContraintesCours* C = nullptr;
  std::unique_ptr<TValeursPlaces> VP;
  uint32_t Pps = 0;
  uint32_t Calendrier = 0;

 private:
  int FSites = 0;
};

// --- The diagnostics of every place.

TEST_F(ServicesJeu, PlaceUniqueSeulementDansLaGrilleEtPourUnCoursCourt) {
  // Holds what the last evaluation saw. Cousins is -1 when the context has no table, which differs
  // from an empty table's 0.
  struct Vu {
    bool PlaceUnique = false;
    uint32_t Place = 0, Duree = 0;
    TypeParenteCours Parente{};
    int32_t Cousins = -1;
  } vu;
  Ajouter(ncContrainteDInitialisation,
          [&](TContexteContraintesCours& c, TValeursPlaces&, const TypeDomaine&) {
            vu = {c.AvecOption(oeAvecPlaceUnique), c.CoursAEvaluer.PlaceUnique,
                  c.CoursAEvaluer.Duree, c.CoursAEvaluerPlus.Parente,
                  c.NumerosCousinsAIgnorer() ? c.NumerosCousinsAIgnorer()->Nombre() : -1};
          });
  struct Cas {
    uint32_t DureeCours, Duree, Place;
    bool PlaceUnique;
  };
  // A single place is evaluated when the course is shorter than twice the duration asked and the
  // place is in the grid. With 3/2, 3 is below 4 and place 3 is taken alone; with 2/1, 2 is not
  // below 2 and every place is searched. Place 0 is a real place, while Pps is the first one
  // beyond the grid.
  const Cas cas[] = {
      {1, 1, 3, true},     {3, 2, 3, true}, {2, 1, 3, false},    // twice as long: every place
      {4, 2, 3, false},    {1, 1, 0, true}, {1, 1, Pps, false},  // beyond the grid: every place
      {1, 1, 9999, false},
  };
  // The same table serves all seven calls, so a call that emptied or changed it would be seen by
  // the next case or by the count after the loop.
  IPtr<TTableauIndices> cousins = Nouveau<TTableauIndices>(true, 4);
  cousins->Inserer(77);
  for (const Cas& x : cas) {
    const uint32_t k = Base.Pere(x.DureeCours, essai::Annee(), TypeGenrePeriode::SemaineAB);
    RemplirDiagnosticPlacesCoursNumero(*Jeu, TypeDateEffet(), k, Semaines({1, 2}), *VP, x.Duree,
                                       cousins, Semaines({1}), x.Place, {}, nullptr, nullptr,
                                       nullptr);
    const std::string nom = std::to_string(x.DureeCours) + "/" + std::to_string(x.Duree) + "@" +
                            std::to_string(x.Place);
    EXPECT_EQ(vu.PlaceUnique, x.PlaceUnique) << nom;
    // Pps in PlaceUnique stands for no single place, since the valid ones run from 0 to Pps - 1.
    EXPECT_EQ(vu.Place, x.PlaceUnique ? x.Place : Pps) << nom;
    // The duration evaluated is the one asked for, not the course's own: the course of 3 is
    // evaluated with 2.
    EXPECT_EQ(vu.Duree, x.Duree) << nom;
    EXPECT_EQ(vu.Parente, TypeParenteCours::CoursSimple)
        << nom << ": a father evaluated as a simple course";
    EXPECT_EQ(vu.Cousins, 1) << nom;
  }
  // The caller's table is kept whole; the set holds it no more.
  EXPECT_EQ(cousins->Nombre(), 1);
  EXPECT_EQ(C->NumerosCousinsAIgnorer(), nullptr);
}

// --- A minimal course.

class CoursMinimal : public ServicesJeu {
 protected:
  // The duration is fixed at 2 and the weeks at 1 to 4, so the period alone decides which of these
  // weeks are evaluated.
  bool Creable(TypeDiagnostics& AResultat, const TypeDiagnostics& AInactifs = {},
               uint32_t APlace = 3, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    return CoursMinimalCreable(*Jeu, TypeDateEffet(), G::Professeur, Prof, Matiere, APlace, 2,
                               APeriode, Semaines({1, 2, 3, 4}), AInactifs, AResultat);
  }
  void SetUp() override {
    Prof = Base.Professeur();
    Matiere = Base.Matiere();
    // The local course service copies its references from this course, so it must be stored before
    // any creation is tried.
    Service->Modele = Cours(1);
    Ajouter(ncContrainteDeCours, [this](TContexteContraintesCours& c, TValeursPlaces& v,
                                        const TypeDomaine& d) {
      // All is noted during the evaluation, because the course and its relations are gone from the
      // tables once the call returns. Relations is cleared each time and so describes the last
      // evaluation only.
      ++Evaluations;
      SemainesVues = d;
      Relations.clear();
      for (uint32_t n :
           Base->XiRelationCoursRessource()->ListerRelationsDuCours(c.CoursAEvaluer.Numero)) {
        const TypeRelationCoursRessource& r = Base->XiRelationCoursRessource()->Article(n);
        Relations.emplace_back(r.GenreRessource, r.NumeroRessource);
      }
      // A wish only lowers the value of the place, while any other cause forbids it. Both act on
      // place 3 alone, the default place of Creable, so a test that changes the place no longer
      // meets these causes.
      for (TypeDiagnostic x : Causes)
        if (x == DiagVoeuCours)
          v.IncrementerPlace(d, 3, -5, x, TypeGenreDiagnostic::DiagnoPourCours);
        else
          v.InterdirePlace(d, 3, x, TypeGenreDiagnostic::DiagnoPourCours, false);
      // Thrown after the marks, in the middle of the evaluation, when the temporary course is
      // already in the tables.
      if (Lever) throw std::runtime_error("panne");
    });
  }

  uint32_t Prof = 0, Matiere = 0;
  std::vector<TypeDiagnostic> Causes;
  int Evaluations = 0;
  bool Lever = false;
  TypeDomaine SemainesVues;
  std::vector<std::pair<G, uint32_t>> Relations;
};

TEST_F(CoursMinimal, VoeuxSeulsCreableInactifsJamaisRendus) {
  struct Cas {
    const char* Nom;
    std::vector<TypeDiagnostic> Causes;
    TypeDiagnostics Inactifs;
    bool Creable;
    TypeDiagnostics Resultat;
  };
  // An inactive cause neither blocks the course nor appears in the result. In the last row the
  // unavailability forbids place 3 but is inactive, so the course can be created and the wish
  // alone is returned.
  const Cas cas[] = {
      {"rien", {}, {}, true, {}},
      {"un voeu", {DiagVoeuCours}, {}, true, {DiagVoeuCours}},
      {"occupé", {DiagOccupe}, {}, false, {DiagOccupe}},
      {"occupé inactif", {DiagOccupe}, {DiagOccupe}, true, {}},
      {"voeu et indisponibilité inactive",
       {DiagVoeuCours, DiagIndisponibiliteCours},
       {DiagIndisponibiliteCours},
       true,
       {DiagVoeuCours}},
  };
  for (const Cas& x : cas) {
    Causes = x.Causes;
    // The result starts with a cause that no case produces; finding it afterwards would mean that
    // the call adds to the set instead of replacing it.
    TypeDiagnostics r{DiagHorsGrille};
    EXPECT_EQ(Creable(r, x.Inactifs), x.Creable) << x.Nom;
    EXPECT_EQ(r, x.Resultat) << x.Nom;
  }
  // The course as the constraint set builds it, over its period's weeks.
  EXPECT_EQ(Service->Cree.Place, 3u);
  EXPECT_EQ(Service->Cree.Duree, 2u);
  EXPECT_EQ(Service->Cree.NumeroMatiere, Matiere);
  EXPECT_TRUE(EstIdentTemporaire(Service->Cree.Ident));
  EXPECT_EQ(Service->Cree.StatutCours, TypeStatutCours::EnseignementNormal);
  TypeDiagnostics r;
  // Of the weeks 1 to 4, the B fortnight keeps the even ones, hence 2 and 4 below.
  Creable(r, {}, 3, TypeGenrePeriode::SemaineB);
  EXPECT_EQ(SemainesVues, Semaines({2, 4}));
  EXPECT_EQ(Relations, (std::vector<std::pair<G, uint32_t>>{{G::Professeur, Prof}}));
}

TEST_F(CoursMinimal, LaisseLesTablesCommeAvantMemeSurPanne) {
  const uint32_t a = Base.Classe(), b = Base.Classe(), g = Base.Groupe();
  Base.Composante(g, G::Classe, a);
  Base.Composante(g, G::Classe, b);
  // A stored course with its own relation puts rows in both tables that the rollback must leave
  // alone.
  const uint32_t stocke = Cours(1);
  Base.Ressource(stocke, G::Professeur, Prof, essai::Annee());
  const auto avant = Empreinte();
  TypeDiagnostics r;
  const int annulations = Transactions->Annulations;
  EXPECT_TRUE(CoursMinimalCreable(*Jeu, TypeDateEffet(), G::Groupe, g, Matiere, 3, 1,
                                  TypeGenrePeriode::SemaineAB, Semaines({1}), {}, r));
  // The group came with its classes.
  std::sort(Relations.begin(), Relations.end());
  // The order of the relations does not matter, so they are sorted by genre and then by number,
  // and the expected list has to follow that same order.
  EXPECT_EQ(Relations,
            (std::vector<std::pair<G, uint32_t>>{{G::Groupe, g}, {G::Classe, a}, {G::Classe, b}}));
  EXPECT_EQ(Empreinte(), avant);
  // The rollback is counted although the answer was true: a course that can be created is not kept
  // either.
  EXPECT_EQ(Transactions->Annulations, annulations + 1);

  Lever = true;
  EXPECT_THROW(Creable(r), std::runtime_error);
  EXPECT_EQ(Empreinte(), avant);
  // The second rollback is the one made while the exception passes through.
  EXPECT_EQ(Transactions->Annulations, annulations + 2);
  // No transaction may stay open after the exception, or later writes would fall into it.
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

TEST_F(CoursMinimal, SansCoursNiPlaceValideFauxSansEvaluer) {
  // A cause is put in beforehand to show that the set is emptied even when nothing is evaluated.
  TypeDiagnostics r{DiagOccupe};
  Service->Refuser = true;
  EXPECT_FALSE(Creable(r));
  EXPECT_TRUE(r.EstVide());
  Service->Refuser = false;
  // Pps is one beyond the last place. The course service accepts again here, so the place alone
  // accounts for the refusal.
  EXPECT_FALSE(Creable(r, {}, Pps));
  EXPECT_EQ(Evaluations, 0);
}

// --- Impossible sites.

class Sites : public ServicesJeu {
 protected:
  void SetUp() override {
    S1 = Site();
    S2 = Site();
    S3 = Site();
    Prof = Base.Professeur();
    // The trial finds the transfer too long on site S3, at the course's place.
    Ajouter(ncContrainteDeRessource,
            [this](TContexteContraintesCours& c, TValeursPlaces& v, const TypeDomaine& d) {
              // Each trial adds its site, so the list shows which sites were tried, in what order
              // and how many times.
              Essais.push_back(c.CoursAEvaluerPlus.Site);
              EXPECT_TRUE(c.AvecOption(oeAvecPlaceUnique));
              if (c.CoursAEvaluerPlus.Site == S3)
                v.InterdirePlace(d, c.CoursAEvaluer.PlaceUnique, DiagSitesIncompatiblesDureeTrajet,
                                 TypeGenreDiagnostic::DiagnoPourRessource, false);
              // Every site, S3 included, is also marked as occupied, so a search that took any
              // forbidden place for a site reason would return all three.
              v.InterdirePlace(d, c.CoursAEvaluer.PlaceUnique, DiagOccupe,
                               TypeGenreDiagnostic::DiagnoPourRessource, false);
            });
  }
  // The three sites are always the candidates. AStructurel asks for the reasons drawn from the
  // course's own resources, such as a room on another site; the trial at the course's place does
  // not depend on it.
  TypeEnsembleCardinal Impossibles(uint32_t ACours, bool AStructurel, bool APourSalle) {
    TypeEnsembleCardinal liste;
    liste.Add({S1, S2, S3});
    const TypeCours enr = Base->XiCours()->Article(ACours);
    return SitesImpossiblesPourCoursNumero(*Jeu, ACours, enr, liste, AStructurel, APourSalle,
                                           essai::Annee());
  }
  static std::vector<uint32_t> V(const TypeEnsembleCardinal& A) {
    std::vector<uint32_t> r;
    for (uint32_t x : A) r.push_back(x);
    return r;
  }

  uint32_t S1 = 0, S2 = 0, S3 = 0, Prof = 0;
  std::vector<uint32_t> Essais;
};

TEST_F(Sites, NonPlaceOuPourSalleRaisonsStructurellesSeules) {
  for (TypeEtatCours etat : {TypeEtatCours::APoser, TypeEtatCours::EnEchec, TypeEtatCours::Pose}) {
    const uint32_t k = Cours(1, etat, 10);
    Base.Ressource(k, G::Professeur, Prof, essai::Annee());
    // The room ties the course to S1, which makes S2 and S3 impossible without any evaluation.
    Base.Ressource(k, G::Salle, SalleDuSite(S1), essai::Annee());
    // A placed course is tried unless the sites are for a room's choice.
    const bool pourSalle = etat == TypeEtatCours::Pose;
    EXPECT_EQ(V(Impossibles(k, true, pourSalle)), (std::vector<uint32_t>{S2, S3})) << int(etat);
    // Without the structural reasons nothing is left to refuse a site, since no trial takes place
    // in these three states.
    EXPECT_EQ(Impossibles(k, false, pourSalle).Count(), 0) << int(etat);
  }
  EXPECT_TRUE(Essais.empty());
}

TEST_F(Sites, EssaiALaPlaceDuCoursPose) {
  const uint32_t k = Cours(1, TypeEtatCours::Pose, 10);
  Base.Ressource(k, G::Professeur, Prof, essai::Annee());
  // DiagOccupe everywhere is no site reason; S3's transfer is.
  EXPECT_EQ(V(Impossibles(k, false, false)), (std::vector<uint32_t>{S3}));
  // The course has a single resource, the teacher, so each site is tried once.
  EXPECT_EQ(Essais, (std::vector<uint32_t>{S1, S2, S3}));
  // A site already refused for its structure is not tried.
  Essais.clear();
  Base.Ressource(k, G::Salle, SalleDuSite(S2), essai::Annee());
  // The room is now on S2, so S1 and S3 are refused for structure. S2 is only found occupied,
  // which does not count as a site reason, and stays possible.
  EXPECT_EQ(V(Impossibles(k, true, false)), (std::vector<uint32_t>{S1, S3}));
  EXPECT_EQ(Essais, (std::vector<uint32_t>{S2, S2}));  // the teacher's pass, the room's
  // The trials must leave no mask in the context, or the next evaluation would be narrowed by it.
  EXPECT_EQ(C->Masque(), nullptr);
}

// --- A resource impossible for the current course.

class RessourceImpossible : public ServicesJeu {
 protected:
  // The three teachers are stored alike; only the constraint below tells Occupe from the other
  // two.
  void SetUp() override {
    Occupe = Base.Professeur();
    Libre = Base.Professeur();
    Autre = Base.Professeur();
    Ajouter(ncContrainteDInitialisation,
            [this](TContexteContraintesCours& c, TValeursPlaces&, const TypeDomaine& d) {
              Recherches.push_back({c.CoursAEvaluer.Numero, d});
            });
    // The busy teacher, or any class, is taken at every place of its weeks.
    Ajouter(ncContrainteDeRessource,
            [this](TContexteContraintesCours& c, TValeursPlaces& v, const TypeDomaine& d) {
              const TypeRessourceContexte& r = c.RessourceAEvaluer;
              // Rooms and the other teachers leave here without a mark. A room found impossible
              // therefore owes it to something other than this constraint.
              if (!(r.Genre == G::Professeur && r.Numero == Occupe) && r.Genre != G::Classe) return;
              for (uint32_t p = 0; p < Pps; ++p)
                v.InterdirePlace(d, p, DiagOccupe, TypeGenreDiagnostic::DiagnoPourRessource, false);
            });
  }
  // Diagno is reset first, so it holds the causes of the last call only. ARemplacee at 0 means
  // that no given resource is replaced.
  bool Impossible(G AGenre, uint32_t ANumero, G AGenreRemplacee = G::Professeur,
                  uint32_t ARemplacee = 0, const TypeDomaine& ADomaine = essai::Annee()) {
    Diagno = {};
    return RessourcePotentielleDuGenreImpossiblePourCoursCourant(
        *Jeu, AGenre, ANumero, AGenreRemplacee, ARemplacee, ADomaine, Diagno);
  }
  struct TRecherche {
    uint32_t Cours;
    TypeDomaine Semaines;
    // Lets whole lists of searches be compared, course and weeks together.
    bool operator==(const TRecherche&) const = default;
  };

  // Autre: the courses' own teacher (a course without resource has no mask).
  uint32_t Occupe = 0, Libre = 0, Autre = 0;
  std::vector<TRecherche> Recherches;
  TypeDiagnostics Diagno;
};

TEST_F(RessourceImpossible, CoursSimpleSelonOccupation) {
  const uint32_t k = Cours(1, TypeEtatCours::Pose, 4);
  Base.Ressource(k, G::Professeur, Autre, essai::Annee());
  Courant(k);
  EXPECT_TRUE(Impossible(G::Professeur, Occupe));
  EXPECT_TRUE(Diagno.Contient(DiagOccupe));
  EXPECT_FALSE(Impossible(G::Professeur, Libre));
  EXPECT_TRUE(Diagno.EstVide());
  // The search works on the current course and must leave the table's cursor where it found it.
  EXPECT_EQ(CoursCourant(), k);
}

TEST_F(RessourceImpossible, SemainesVidesVraiSansEvaluer) {
  const uint32_t k = Base.Cours(1, Semaines({1, 2}));
  Modifier(k, [](TypeCours&) {});
  Courant(k);
  // The course has weeks 1 and 2, the call asks for 7 and 8. With no week in common the answer is
  // true, but no cause explains it, so a caller cannot count on Diagno being filled whenever the
  // answer is true.
  EXPECT_TRUE(Impossible(G::Professeur, Libre, G::Professeur, 0, Semaines({7, 8})));
  EXPECT_TRUE(Recherches.empty());
  EXPECT_TRUE(Diagno.EstVide());
}

// Case b: each son is searched over its own fortnight, whatever frequency
// an earlier evaluation left in the set.
TEST_F(RessourceImpossible, FilsSurSaPropreFrequence) {
  const uint32_t pere = Base.Pere(1, essai::Annee(), TypeGenrePeriode::SemaineAB);
  Modifier(pere, [](TypeCours& c) {
    c.Etat = TypeEtatCours::Pose;
    c.Place = 2;
  });
  // Both sons are stored over the whole year; their frequency alone separates the odd weeks from
  // the even ones.
  const uint32_t filsA = Base.Fils(pere, 0, 1, essai::Annee(), TypeGenrePeriode::SemaineA);
  const uint32_t filsB = Base.Fils(pere, 0, 1, essai::Annee(), TypeGenrePeriode::SemaineB);
  for (uint32_t f : {filsA, filsB}) {
    Modifier(f, [](TypeCours&) {});
    Base.Ressource(f, G::Professeur, Autre, essai::Annee());
  }
  C->CoursAEvaluerPlus.Frequence = TypeGenrePeriode::SemaineB;  // left by an earlier search
  Courant(pere);
  const uint32_t classe = Base.Classe();
  // A class is searched on the sons, one after the other. If the frequency B left in the set were
  // used again, filsA would be searched over the even weeks instead of 1, 3, 5, 7 and 9.
  EXPECT_TRUE(Impossible(G::Classe, classe, G::Classe));
  EXPECT_EQ(Recherches, (std::vector<TRecherche>{{filsA, Semaines({1, 3, 5, 7, 9})},
                                                 {filsB, Semaines({2, 4, 6, 8, 10})}}));
  // Going through the sons must not move the current course away from the father.
  EXPECT_EQ(CoursCourant(), pere);

  // Case c: the father's teacher, as a simple course of one place.
  Recherches.clear();
  EXPECT_TRUE(Impossible(G::Professeur, Occupe, G::Professeur));
  // For a teacher there is one search, on the father itself over all ten weeks; the sons are not
  // visited.
  EXPECT_EQ(Recherches, (std::vector<TRecherche>{{pere, essai::Annee()}}));
  EXPECT_FALSE(Impossible(G::Professeur, Libre, G::Professeur));
}

// Case b with a free room: a room every place admits is impossible once the
// course needs as many of it as it has.
TEST_F(RessourceImpossible, SalleDuPereSelonSesOccurrences) {
  // Father and son share the AB frequency, so weeks play no part here and the answers differ only
  // by the use of the room.
  const uint32_t pere = Base.Pere(1, essai::Annee(), TypeGenrePeriode::SemaineAB);
  Modifier(pere, [](TypeCours& c) { c.Etat = TypeEtatCours::Pose; });
  const uint32_t fils = Base.Fils(pere, 0, 1, essai::Annee(), TypeGenrePeriode::SemaineAB);
  Modifier(fils, [](TypeCours&) {});
  Base.Ressource(fils, G::Professeur, Autre, essai::Annee());
  const uint32_t salle = Base.Salle();
  TypeSalle s = Base->XiSalle()->Article(salle);
  // With a single occurrence, one use of the room is enough to exhaust it.
  s.NombreDOccurences = 1;
  Base->XiSalle()->Modifier(salle, s);
  Courant(pere);
  // No course uses the room yet and the constraint marks no place for rooms, so it is still
  // possible.
  EXPECT_FALSE(Impossible(G::Salle, salle, G::Salle));
  Base.Ressource(fils, G::Salle, salle, essai::Annee());
  Base.Ressource(pere, G::Salle, salle, essai::Annee());
  // Same call, same constraint: only the relations added to the son and the father have changed.
  // The room's one occurrence is now needed by the course itself, which turns the answer to true.
  EXPECT_TRUE(Impossible(G::Salle, salle, G::Salle));
}

}  // namespace
}  // namespace services_jeu_test
}  // namespace tessaron
