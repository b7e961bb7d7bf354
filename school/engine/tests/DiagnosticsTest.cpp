/*
 * Checks the TDiagnostics store in two ways: short cases with results worked out by hand, then
 * thousands of random writes sent in parallel to it and to the plain store. The fixture holds one
 * base, one context and one store of 40 places filtered to weeks 1 to 10. The store is initialised
 * with the address of the context, so tests change the context's fields and then write, and call
 * Initialiser again when a new evaluation is wanted. The random part relies on both stores
 * receiving the same calls in the same order, because their entries are compared index by index.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/engine/tests/DiagnosticsDenseEssai.h"

namespace tessaron {
namespace diagnostics_test {

using essai::Semaines;
using G = TypeGenreRessource;
constexpr auto PourCours = TypeGenreDiagnostic::DiagnoPourCours;
constexpr auto PourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

// A context whose partial colours can be switched off.
class TContexteEssai : public TContexteContraintes {
 public:
  // Five days of 8 places: place p lies on day p / 8 at position p % 8, so place 8 opens day 1.
  TContexteEssai() {
    InfoBase.JoursParSemaine = 5;
    InfoBase.PlacesParJour = 8;
    InfoBase.PlacesParSemaine = 40;
  }
  bool AvecCouleursPartielles(uint32_t) const override { return Couleurs; }
  bool Couleurs = true;
};

TypeDiagnostics Ens(std::initializer_list<TypeDiagnostic> A) {
  return TypeDiagnostics(A);
}

// The evaluated resource is set after Initialiser, which works because the store reads it through
// the context at each write.
class Diagnostics : public ::testing::Test {
 protected:
  Diagnostics() {
    Classe = Base.Classe();
    Partie = Base.Partie(Classe);
    Store.Initialiser(&Contexte);
    Contexte.RessourceAEvaluer = {G::Professeur, 5};
  }
  // The entry comes first here, whereas the store takes it last.
  TypeDiagnostics Lire(uint32_t AIndice, uint32_t APlace,
                       const TypeDomaine& ADomaine = essai::Annee()) {
    return Store.GetDiagnostics(ADomaine, APlace, AIndice);
  }

  // Members are built in this order: the store needs the base and the filter, so both must stay
  // declared before it.
  essai::TBaseMoteurEssai Base;
  TContexteEssai Contexte;
  const TypeDomaine Filtre = Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  TDiagnostics Store{Base.B(), 40, Filtre};
  uint32_t Classe = 0, Partie = 0;
};

// Covers the two reasons for storing nothing: weeks outside the filter and the cause DiagAucun,
// through each form of writing.
TEST_F(Diagnostics, HorsDuFiltreEtDiagAucunNeStockentRien) {
  Store.Ajouter(12, 3, DiagVoeuCours, PourCours, 0, 0, 0);
  Store.Ajouter(Semaines({11, 12}), 3, DiagOccupe, PourRessource, 0, 0, 0);
  Store.AjouterPourRessource(G::Salle, 4, Semaines({40}), 3, DiagOccupe, PourRessource, 0, 0, 0);
  Store.Ajouter(2, 3, DiagAucun, PourRessource, 1, 2, 3);
  Store.AjouterPourRessource(G::Salle, 4, Semaines({2}), 3, DiagAucun, PourRessource, 0, 0, 0);
  for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(Lire(i, 3), TypeDiagnostics()) << i;
  // A refused write must not create the resource's entry either; false asks for a lookup without
  // creation.
  EXPECT_EQ(Store.DiagnosticRessource(G::Professeur, 5, false), nullptr);
  EXPECT_EQ(Store.DiagnosticRessource(G::Salle, 4, false), nullptr);

  // Week 3 passes the filter and week 12 is cut off. The same write is made twice to show that a
  // repeat changes nothing.
  Store.Ajouter(Semaines({3, 12}), 3, DiagRecreation, PourCours, 0, 0, 0);
  Store.Ajouter(Semaines({3, 12}), 3, DiagRecreation, PourCours, 0, 0, 0);
  EXPECT_EQ(Lire(0, 3, Semaines({12})), TypeDiagnostics());  // a read outside the filter is empty
  EXPECT_EQ(Lire(0, 3, Semaines({3})), Ens({DiagRecreation}));
  const TDiagnostic& cours = *Store.Entree(0).ODiagnostic;
  EXPECT_EQ(cours.GetDiagnosticsSemaine(12, 3), TypeDiagnostics());
  EXPECT_EQ(cours.GetDiagnosticsSemaine(3, 3), Ens({DiagRecreation}));
}

TEST_F(Diagnostics, DeuxPairesDeMatieresAuPlus) {
  // A table of four places used on its own, without the entries around it.
  TDiagnostic d(4, Filtre);
  const TypeDomaine s = Semaines({1});
  d.Ajouter(s, 2, DiagSuccessionMatiere, 0, 9, 0);  // no first subject: no pair
  const std::pair<uint32_t, uint32_t> paires[] = {{1, 2}, {1, 2}, {3, 4}, {5, 6}};
  for (auto [m1, m2] : paires) d.Ajouter(s, 2, DiagSuccessionMatiere, m1, m2, 0);
  // The repeated (1,2) takes no second slot, (3,4) fills it and (5,6) is dropped.
  EXPECT_EQ(d.GetMatieres(2)[DiagSuccessionMatiere], (TypeMatieresDuDiagnostic{1, 2, 3, 4}));
  // The place next to it stays without subjects.
  EXPECT_EQ(d.GetMatieres(1)[DiagSuccessionMatiere], TypeMatieresDuDiagnostic{});
  d.SetDiagnostics(s, 2, Ens({DiagOccupe}));  // the whole place replaced
  EXPECT_EQ(d.GetMatieres(2)[DiagSuccessionMatiere], TypeMatieresDuDiagnostic{});
  EXPECT_EQ(d.GetDiagnostics(essai::Annee(), 2), Ens({DiagOccupe}));
}

TEST_F(Diagnostics, PagesDeDixEntreesDeRessources) {
  // Rooms 1 to 8 fill entries 3 to 10; the ninth opens a second page and lands at entry 11, so the
  // table goes from 11 to 21 entries.
  for (uint32_t r = 1; r <= 9; ++r)
    Store.AjouterPourRessource(G::Salle, r, Semaines({1}), 0, DiagOccupe, PourRessource, 0, 0, 0);
  EXPECT_EQ(Store.NombreEntrees(), 21u);
  EXPECT_EQ(Store.NombrePages(), 2u);
  EXPECT_EQ(Store.Entree(11).NumeroArticle, 9u);
  EXPECT_EQ(Store.IndiceCourant(), 11u);
  // Room 3 was the third resource created, hence entry 5 as the current one after this reading.
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Salle, 3, Semaines({1}), 0),
            Ens({DiagOccupe}));
  EXPECT_EQ(Store.IndiceCourant(), 5u);
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, 3, Semaines({1}), 0),
            TypeDiagnostics());
  EXPECT_EQ(Store.NombreEntrees(), 21u);  // a reading creates nothing
  // A new evaluation gives back the second page and frees the resource entries, so the room
  // written before is no longer found.
  Store.Initialiser(&Contexte);
  EXPECT_EQ(Store.NombreEntrees(), 11u);
  EXPECT_EQ(Store.NombrePages(), 1u);
  EXPECT_EQ(Store.Entree(3).NumeroArticle, 0u);
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Salle, 3, Semaines({1}), 0),
            TypeDiagnostics());
  EXPECT_EQ(Lire(0, 0), TypeDiagnostics());
  // The entries made again start empty.
  Store.AjouterPourRessource(G::Salle, 7, Semaines({2}), 1, DiagVoeuRessource, PourRessource, 0, 0,
                             0);
  // Room 7 was written at place 1 in this evaluation, so place 0, written in the one before, must
  // read empty.
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Salle, 7, essai::Annee(), 0),
            TypeDiagnostics());
  EXPECT_EQ(Store.DiagnosticsCumulRessources(essai::Annee(), 1), Ens({DiagVoeuRessource}));
}

// The reserve hands its entries out in another order at each evaluation:
// whichever one a resource gets already has room for the most places with
// subjects an entry has held, so a warm store does not grow again.
TEST_F(Diagnostics, EntreeReprisePourUneAutreRessourceGardeLaPlaceDesMatieres) {
  // Gives a room a subject pair at each of its first APlaces places.
  auto matieres = [&](uint32_t ASalle, uint32_t APlaces) {
    for (uint32_t p = 0; p < APlaces; ++p)
      Store.AjouterPourRessource(G::Salle, ASalle, Semaines({1}), p, DiagSuccessionMatiere,
                                 PourRessource, 7, 8, 0);
  };
  // Two entries of very different size: 30 places with subjects against one.
  matieres(1, 30);
  matieres(2, 1);
  Store.Initialiser(&Contexte);
  for (uint32_t salle : {1u, 2u}) {  // 1 gets the entry 2 had
    matieres(salle, 1);
    const TDiagnostic& d = *Store.DiagnosticRessource(G::Salle, salle, false);
    // Both entries must have the larger capacity, including the one that had held a single place.
    EXPECT_GE(d.CapaciteMatieres(), 30u) << salle;
    EXPECT_EQ(d.GetMatieres(0)[DiagSuccessionMatiere], (TypeMatieresDuDiagnostic{7, 8, 0, 0}));
    // Place 1 held subjects in the previous evaluation; none may show through in the reused entry.
    EXPECT_EQ(d.GetMatieres(1)[DiagSuccessionMatiere], TypeMatieresDuDiagnostic{}) << salle;
  }
}

// One write comes by the week form with part 77 and one by the domain form with part 78. The
// evaluated resource gets both parts, while its class gets both causes and no part.
TEST_F(Diagnostics, PartieDeClasseAussiSousSaClasseSansLaPartieLiee) {
  Contexte.RessourceAEvaluer = {G::PartieDivision, Partie};
  Store.Ajouter(4, 6, DiagOccupe, PourRessource, 0, 0, 77);
  Store.Ajouter(Semaines({5}), 6, DiagPresenceConseil, PourRessource, 0, 0, 78);
  TypeEnsembleCardinal parties;
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenrePlusPartiesLiees(G::PartieDivision, Partie,
                                                                    Semaines({4, 5}), 6, parties),
            Ens({DiagOccupe, DiagPresenceConseil}));
  EXPECT_TRUE(parties.IsEqual({77, 78}));
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenrePlusPartiesLiees(G::Classe, Classe,
                                                                    Semaines({4, 5}), 6, parties),
            Ens({DiagOccupe, DiagPresenceConseil}));
  // The set still held 77 and 78 from the reading before, so the call must also empty it.
  EXPECT_TRUE(parties.GetItems().empty());
  // The week form gives the linked part to entry 0; the domain form does not.
  EXPECT_EQ(Store.Entree(0).ODiagnostic->GetPartiesLiees(essai::Annee(), 6),
            (std::vector<uint32_t>{77}));
  // The class and its part are not rooms, so the reading limited to rooms stays empty.
  EXPECT_EQ(Store.DiagnosticsCumulRessourcesNonSalles(essai::Annee(), 6),
            Ens({DiagOccupe, DiagPresenceConseil}));
  EXPECT_EQ(Store.DiagnosticsCumulRessourcesSalles(essai::Annee(), 6), TypeDiagnostics());
}

// With the single place option on, the forms that take their resource from the context write only
// at place 5, and ranges write nowhere. The form given a resource explicitly is not restricted.
TEST_F(Diagnostics, UneSeulePlaceEvaluee) {
  Contexte.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
  Contexte.CoursAEvaluer.PlaceUnique = 5;
  Store.Ajouter(1, 6, DiagVoeuCours, PourCours, 0, 0, 0);
  Store.Ajouter(Semaines({1}), 6, DiagOccupe, PourRessource, 0, 0, 0);
  Store.AjouterPourPlage(Semaines({1}), 0, 39, DiagOccupe,
                         PourCours);  // even over the place itself
  EXPECT_EQ(Lire(0, 6), TypeDiagnostics());
  EXPECT_EQ(Lire(1, 5), TypeDiagnostics());
  Store.AjouterPourRessource(G::Salle, 2, Semaines({1}), 6, DiagOccupe, PourRessource, 0, 0, 0);
  EXPECT_EQ(Lire(0, 6), Ens({DiagOccupe}));
  // The permitted place itself accepts the write.
  Store.Ajouter(1, 5, DiagVoeuCours, PourCours, 0, 0, 0);
  EXPECT_EQ(Lire(2, 5), Ens({DiagVoeuCours}));
  // Clearing the option is enough for ranges to be written again, with no new Initialiser.
  Contexte.OptionsEvaluation = {};
  Store.AjouterPourPlage(Semaines({1}), 2, 3, DiagIndisponibiliteCours, PourCours);
  EXPECT_EQ(Lire(1, 3), Ens({DiagIndisponibiliteCours}));
  // The range 2 to 3 includes its last place and stops there.
  EXPECT_EQ(Lire(1, 4), TypeDiagnostics());
}

// The hidden cause is added first, so the test also shows that a cause already visible disappears
// once the other one arrives.
TEST_F(Diagnostics, PasDeServiceMasqueMaximaDepassesDansToutesLesLectures) {
  Store.Ajouter(Semaines({2}), 1, DiagDemiPensionMaximaDepasses, PourRessource, 0, 0, 0);
  EXPECT_EQ(Lire(0, 1), Ens({DiagDemiPensionMaximaDepasses}));
  Store.Ajouter(Semaines({2}), 1, DiagDemiPensionPasDeService, PourRessource, 0, 0, 0);
  const TypeDiagnostics seul = Ens({DiagDemiPensionPasDeService});
  // The same masking is expected when reading by domain, by week, by resource and over all
  // resources together.
  EXPECT_EQ(Lire(0, 1), seul);
  EXPECT_EQ(Store.Entree(0).ODiagnostic->GetDiagnosticsSemaine(2, 1), seul);
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, 5, essai::Annee(), 1), seul);
  EXPECT_EQ(Store.DiagnosticsCumulRessources(essai::Annee(), 1), seul);
}

TEST_F(Diagnostics, InitialiserMarqueLesDebutsHorsGrille) {
  Contexte.CoursAEvaluer.Duree = 3;
  Store.Initialiser(&Contexte);
  for (uint32_t p = 0; p < 40; ++p) {
    // A course of 3 places starting at position 6 or 7 would run past the 8 places of its day;
    // position 5 is the last valid start.
    const bool hors = p % 8 >= 6;
    EXPECT_EQ(Lire(0, p).Contient(DiagHorsGrille), hors) << p;
    EXPECT_EQ(Lire(2, p).Contient(DiagHorsGrille), hors) << p;
    // Entry 1, which holds the ranges, gets no off-grid mark.
    EXPECT_FALSE(Lire(1, p).Contient(DiagHorsGrille)) << p;
  }
  // Place 7 is off the grid, but week 11 lies outside the filter and so reads empty.
  EXPECT_EQ(Store.Entree(0).ODiagnostic->GetDiagnosticsSemaine(11, 7),
            TypeDiagnostics());       // through the filter
  Contexte.CoursAEvaluer.Duree = 12;  // longer than a day: every start is off the grid
  Store.Initialiser(&Contexte);
  for (uint32_t p = 0; p < 40; ++p) EXPECT_TRUE(Lire(0, p).Contient(DiagHorsGrille)) << p;
  EXPECT_FALSE(Lire(0, 40).Contient(DiagHorsGrille));  // the spare place
}

TEST_F(Diagnostics, PlageAdapteeSelonLesDebutsQuiCouvrentLaCase) {
  // Partial colours are switched off so that the answer is worked out from the starts in entry 0
  // and not read from entry 1.
  Contexte.Couleurs = false;
  Contexte.CoursAEvaluer.Duree = 3;
  Store.Initialiser(&Contexte);
  const TypeDomaine s = Semaines({1});
  Store.Ajouter(s, 8, DiagOccupe, PourRessource, 0, 0, 0);          // hard, at day 1's first place
  Store.Ajouter(s, 10, DiagVoeuRessource, PourRessource, 0, 0, 0);  // in neither group
  Store.Ajouter(s, 11, DiagRecreation, PourRessource, 0, 0, 0);
  Store.Ajouter(s, 11, DiagRepartitionQuinzaine, PourRessource, 0, 0, 0);  // soft
  // Each row gives a place and the causes expected there. At place 12 the start 12 has no cause at
  // all, which is enough to remove both answers even though 11 and 10 carry some; place 13 is
  // likewise free through its own start.
  const struct {
    uint32_t Place;
    TypeDiagnostics Attendu;
  } cas[] = {
      {8, Ens({DiagOccupe})},  // only its own start: place 7 of day 0 does not count
      {9, {}},                 // starts 9 and 8: 9 is free
      {12, {}},                // starts 12, 11, 10
      {13, {}},
      {6, Ens({DiagOccupe})},  // starts 6, 5, 4: off the grid, then two hard causes
  };
  // These two writes complete the row of place 6: start 6 is off the grid, 5 and 4 are hard, so
  // DiagOccupe survives all three starts.
  Store.Ajouter(s, 4, DiagIndisponibiliteDureRessource, PourRessource, 0, 0, 0);
  Store.Ajouter(s, 5, DiagPeriodeCloturee, PourRessource, 0, 0, 0);
  for (const auto& c : cas)
    EXPECT_EQ(Store.DiagnosticsPlageAdapte(s, c.Place), c.Attendu) << c.Place;
  // Starts 12 and 10 each get a soft cause and 11 already has one, so the second answer now
  // survives. DiagOccupe does not, because start 12 has nothing hard.
  Store.Ajouter(s, 12, DiagIndisponibiliteCours, PourRessource, 0, 0, 0);
  Store.Ajouter(s, 10, DiagIndisponibiliteCours, PourRessource, 0, 0, 0);
  EXPECT_EQ(Store.DiagnosticsPlageAdapte(s, 12),
            Ens({DiagIndisponibiliteCours}));  // 12, 11, 10 all soft
  Contexte.Couleurs = true;
  // Entry 0 is emptied of the causes above, so the next answer can come only from the range
  // written in entry 1.
  Store.Initialiser(&Contexte);
  Store.AjouterPourPlage(s, 8, 9, DiagIndisponibiliteCours, PourCours);
  EXPECT_EQ(Store.DiagnosticsPlageAdapte(s, 9),
            Ens({DiagIndisponibiliteCours}));  // partial colours: entry 1
}

TEST_F(Diagnostics, EmplacementDeSecoursEtRecopies) {
  const TypeDomaine s = Semaines({1, 2});
  // The spare place follows the 40 real ones, so its number is 40.
  const uint32_t secours = Store.PlaceDeSecours();
  EXPECT_EQ(secours, 40u);
  Store.Ajouter(s, secours, DiagOccupe, PourRessource, 0, 0, 0);
  Store.Ajouter(1, secours, DiagVoeuCours, PourCours, 0, 0, 0);
  Store.Ajouter(s, 3, DiagRecreation, PourRessource, 0, 0, 0);  // replaced at place 3
  // The copy takes the spare place's causes entry by entry: entry 0 gets both, the course entry
  // its wish alone, and the teacher only DiagOccupe. What stood at place 3 is replaced and not
  // merged.
  Store.RecopierDiagnoEmplacementALaPlace(Semaines({1}), 3);
  EXPECT_EQ(Lire(0, 3), Ens({DiagOccupe, DiagVoeuCours}));
  EXPECT_EQ(Lire(2, 3), Ens({DiagVoeuCours}));
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, 5, essai::Annee(), 3),
            Ens({DiagOccupe}));
  Store.InitialiserDiagnoEmplacement();
  EXPECT_EQ(Lire(0, secours), TypeDiagnostics());

  // The copy refers to the same context object, while its tables are its own, as the writes below
  // show.
  std::unique_ptr<TDiagnostics> copie = TDiagnostics::CreateCopie(Store);
  EXPECT_EQ(copie->Contexte(), &Contexte);
  copie->AjouterPourRessource(G::Salle, 9, s, 7, DiagProblemeSurSalle, PourRessource, 0, 0,
                              0);  // only in the copy
  copie->AjouterPourRessource(G::Professeur, 5, s, 7, DiagOccupe, PourRessource, 0, 0, 0);
  EXPECT_EQ(Lire(0, 7), TypeDiagnostics());  // deep copy
  // Brings back place 7 from the copy. The room's cause arrives in entry 0, but room 9 has no
  // entry in this store and none is made for it.
  Store.RecopierDiagnosticsALaPlace(*copie, s, 7);
  EXPECT_EQ(Lire(0, 7), Ens({DiagProblemeSurSalle, DiagOccupe}));
  EXPECT_EQ(Store.DiagnosticsRessourceNumeroDuGenre(G::Professeur, 5, s, 7), Ens({DiagOccupe}));
  EXPECT_EQ(Store.DiagnosticRessource(G::Salle, 9, false), nullptr);  // not copied

  std::vector<uint32_t> vus;
  // The callback is given one entry numbered 0 first, then the resources in order of creation:
  // teacher 5, then room 9. It returns true on the last, and the walk reports it.
  EXPECT_TRUE(copie->ParcourirDiagnosticsBrutsRessources(
      Base.B(), [&](TBaseXiSco*, const TypeElementTableDiagno& e) {
        vus.push_back(e.NumeroArticle);
        return e.NumeroArticle == 9;
      }));
  EXPECT_EQ(vus, (std::vector<uint32_t>{0, 5, 9}));
}

// A group is read as the union of the causes of its components; a resource that is not a group
// gives its own causes.
TEST_F(Diagnostics, GroupeCumulard) {
  const uint32_t groupe = Base.Groupe();
  Base.Composante(groupe, G::Classe, Classe);
  Base.Composante(groupe, G::PartieDivision, Partie);
  const TypeDomaine s = Semaines({1});
  Store.AjouterPourRessource(G::Classe, Classe, s, 2, DiagVoeuRessource, PourRessource, 0, 0, 0);
  Store.AjouterPourRessource(G::PartieDivision, Partie, s, 2, DiagOccupe, PourRessource, 0, 0, 0);
  EXPECT_EQ(Store.DiagnosticsRessourceGroupeCumulard(*Base.B(), G::Groupe, groupe, 2, s),
            Ens({DiagVoeuRessource, DiagOccupe}));
  EXPECT_EQ(Store.DiagnosticsRessourceGroupeCumulard(*Base.B(), G::PartieDivision, Partie, 2, s),
            Ens({DiagOccupe}));
}

// --- The sparse store against the plain one, reading by reading.

class Differentiel : public Diagnostics {
 protected:
  // Gives a value from 0 to n - 1; n must not be 0.
  uint32_t Tirer(uint32_t n) { return uint32_t(Alea() % n); }
  TypeDomaine Domaine() {
    TypeDomaine d;
    // One to three draws, which may coincide, so a domain has one to three weeks and can fall
    // wholly outside the filter.
    for (uint32_t k = 1 + Tirer(3); k; --k)
      d.AjouterSemaine(int32_t(1 + Tirer(13)));  // weeks 11..13 filtered out
    return d;
  }
  TypeDiagnostic Cause() {
    // One draw in six goes to DiagDemiPensionPasDeService or the cause numbered just after it,
    // which plain draws among 73 would seldom give.
    return TypeDiagnostic(Tirer(6) == 0 ? DiagDemiPensionPasDeService + Tirer(2) : Tirer(73));
  }
  std::pair<G, uint32_t> Ressource() {
    static const G genres[] = {G::Professeur, G::Salle, G::Classe, G::PartieDivision, G::Groupe};
    const G g = genres[Tirer(5)];
    // A part leads to a lookup of its class in the base, so only the part the fixture created is
    // used.
    if (g == G::PartieDivision) return {g, Partie};
    if (g == G::Classe && Tirer(2)) return {g, Classe};
    // Small numbers make the same resource come back often, while the various kinds together still
    // exceed the eight entries of the first page.
    return {g, 1 + Tirer(6)};
  }

  // Every reading of every place when ATout, else the cheap reading of the
  // places given.
  void Comparer(uint32_t AEtape, bool ATout, std::initializer_list<uint32_t> APlaces) {
    // A failed ASSERT leaves only this method, which is why the caller has to test for a fatal
    // failure.
    ASSERT_EQ(Store.NombrePages(), Dense.NombrePages()) << AEtape;
    const uint32_t n = Dense.NombreRessources();
    std::vector<uint32_t> places = APlaces;
    if (ATout)
      for (uint32_t p = 0; p <= 40; ++p) places.push_back(p);
    // Entries are matched by index, so the two stores must also create their resources in the same
    // order.
    for (uint32_t i = 0; i < 3 + n; ++i) {
      const TDiagnostic& s = *Store.Entree(i).ODiagnostic;
      const essai::TDiagnosticDense& d = *Dense.Table()[i].Diag;
      if (i >= 3) {
        ASSERT_EQ(Store.Entree(i).GenreRessource, Dense.Table()[i].Genre) << AEtape;
        ASSERT_EQ(Store.Entree(i).NumeroArticle, Dense.Table()[i].Numero) << AEtape;
      }
      for (uint32_t p : places) {
        // A full comparison reads the domain of the whole year, the cheap one a random domain,
        // which can miss the weeks stored.
        const TypeDomaine dom = ATout ? essai::Annee() : Domaine();
        ASSERT_EQ(s.GetDiagnostics(dom, p), d.GetDiagnostics(dom, p))
            << AEtape << " entry " << i << " place " << p;
        // Weeks 11 and 12 can be drawn too, and must read empty in both stores.
        const int32_t w = int32_t(1 + Tirer(12));
        ASSERT_EQ(s.GetDiagnosticsSemaine(w, p), d.GetDiagnosticsSemaine(w, p))
            << AEtape << " " << i << " " << p;
        ASSERT_EQ(s.GetMatieres(p), d.GetMatieres(p)) << AEtape << " " << i << " " << p;
        const TypeDomaine lien = Domaine();
        ASSERT_EQ(s.GetPartiesLiees(lien, p), d.GetPartiesLiees(lien, p))
            << AEtape << " " << i << " " << p;
      }
    }
    // The entry after the last one in use must be free. When the pages are exactly full there is
    // no such entry to look at.
    if (3 + n <= Store.NombrePages() * 10) {
      ASSERT_EQ(Store.Entree(3 + n).NumeroArticle, 0u) << AEtape;
    }
    for (uint32_t p : places) {
      // The spare place belongs to no day, so no range of starts is worked out for it.
      if (p >= 40) continue;
      const TypeDomaine dom = Domaine();
      ASSERT_EQ(Store.DiagnosticsPlageAdapte(dom, p), Dense.DiagnosticsPlageAdapte(dom, p))
          << AEtape << " " << p;
    }
  }

  // One random write; the place it wrote at (entries 0 to 2 and more).
  uint32_t Etape() {
    // From 0 to 40, so the spare place is written as well.
    const uint32_t place = Tirer(41);
    const TypeDiagnostic cause = Cause();
    const TypeGenreDiagnostic genre = Tirer(2) ? PourCours : PourRessource;
    const uint32_t m1 = Tirer(3), m2 = Tirer(3), partie = Tirer(4);
    // Out of twelve draws, three use the week form, three the domain form and two a given
    // resource; ranges, replacements, new evaluations and changes of resource get one each.
    switch (Tirer(12)) {
      case 0:
      case 1:
      case 2: {
        const int32_t w = int32_t(1 + Tirer(13));
        Store.Ajouter(w, place, cause, genre, m1, m2, partie);
        Dense.Ajouter(w, place, cause, genre, m1, m2, partie);
        break;
      }
      case 3:
      case 4:
      case 5: {
        const TypeDomaine d = Domaine();
        Store.Ajouter(d, place, cause, genre, m1, m2, partie);
        Dense.Ajouter(d, place, cause, genre, m1, m2, partie);
        break;
      }
      case 6:
      case 7: {
        const auto [g, r] = Ressource();
        const TypeDomaine d = Domaine();
        Store.AjouterPourRessource(g, r, d, place, cause, genre, m1, m2, partie);
        Dense.AjouterPourRessource(g, r, d, place, cause, genre, m1, m2, partie);
        break;
      }
      case 8: {
        const TypeDomaine d = Domaine();
        // The range covers one to four places and is cut at the spare place, the last one the
        // tables hold.
        const uint32_t fin = std::min(place + Tirer(4), 40u);
        Store.AjouterPourPlage(d, place, fin, cause, genre);
        Dense.AjouterPourPlage(d, place, fin, cause);
        break;
      }
      case 9: {
        const uint32_t entree = Tirer(3);
        TypeDiagnostics v;
        // Zero to two causes; an empty set tests the clearing of a place.
        for (uint32_t k = Tirer(3); k; --k) v.Inclure(Cause());
        const TypeDomaine d = Domaine();
        Store.SetDiagnostics(d, place, entree, v);
        Dense.SetDiagnostics(d, place, entree, v);
        break;
      }
      case 10: {  // a new evaluation, now and then
        // Only one draw in eight goes on, so about one step in 96 starts a new evaluation, some
        // thirty over 3000 steps. In between, the stores have time to fill.
        if (Tirer(8)) break;
        Contexte.CoursAEvaluer.Duree = 1 + Tirer(3);
        Contexte.OptionsEvaluation =
            Tirer(4) ? TypeOptionsEvaluation() : TypeOptionsEvaluation{oeAvecPlaceUnique};
        Contexte.CoursAEvaluer.PlaceUnique = Tirer(40);
        Contexte.Couleurs = Tirer(3) == 0;
        // Both stores are initialised after all the fields are set, so that they mark the same
        // places off the grid.
        Store.Initialiser(&Contexte);
        Dense.Initialiser(&Contexte);
        break;
      }
      // Changes the evaluated resource for the writes to come, without a new evaluation. Groups
      // are left out here and are reached only through the explicit form.
      default: {
        const auto [g, r] = Ressource();
        if (g != G::Groupe) Contexte.RessourceAEvaluer = {g, r};
      }
    }
    return place;
  }

  // The fixed seed gives the same run each time, so the step number in a failure message can be
  // reached again. The comparisons draw from this generator too: adding a draw there changes all
  // later writes.
  std::mt19937 Alea{141};
  essai::TDiagnosticsDense Dense{Base.B(), 40, Filtre};
};

TEST_F(Differentiel, MillesDeCausesAleatoires) {
  // Both stores are initialised again after the switch, before any write, so that they begin in
  // the same state.
  Contexte.Couleurs = false;
  Store.Initialiser(&Contexte);
  Dense.Initialiser(&Contexte);
  uint32_t pagesMax = 0, causesLues = 0;
  for (uint32_t e = 1; e <= 3000; ++e) {
    const uint32_t place = Etape();
    // Each step compares the place written, the next one and a random one; every hundredth step
    // adds all 41 places.
    Comparer(e, e % 100 == 0, {place, std::min(place + 1, 40u), Tirer(41)});
    if (HasFatalFailure()) return;
    pagesMax = std::max(pagesMax, Store.NombrePages());
    // Counts the steps after which the place written shows at least one cause in entry 0.
    causesLues += !Lire(0, place).EstVide();
  }
  // The draws reached the pages and filled the places they compared.
  EXPECT_GE(pagesMax, 2u);
  // Guards against a run that compares mostly empty places, which would pass without proving much.
  EXPECT_GT(causesLues, 1000u);
}

}  // namespace diagnostics_test
}  // namespace tessaron
