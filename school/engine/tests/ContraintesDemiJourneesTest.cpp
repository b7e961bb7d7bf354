#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "school/engine/Assouplissements.h"
#include "school/engine/ContraintesDemiJournees.h"
#include "school/engine/ContraintesRemplacement.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlacesAssouplies.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/engine/tests/DemiJourneesLitteralesEssai.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/engine/tests/RequetesViolationsEssai.h"

namespace tessaron {
namespace contraintes_demi_journees_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;

// Place values that keep the violable side given to them and note, at each
// forbid, the place, the weeks and the delta the side carries then.
class TValeursPlacesNotees : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  struct Note {
    uint32_t Place;
    TypeDomaine Semaines;
    TypeDeltaSeuilViolation Delta;
  };
  void SetContrainteViolable(TViolable* AViolable) override { FContrainteViolable = AViolable; }
  TypeDomaine InterdireElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                   const TypeArgsEtendus& AArgs, TypeGenreDiagnostic AGenre,
                                   TypeDiagnostic ACause) override {
    if (FContrainteViolable)
      Notes.push_back({APlace, ADomaine, FContrainteViolable->DeltaSeuilViolation});
    return TValeursPlaces::InterdireElementaire(ADomaine, APlace, AArgs, AGenre, ACause);
  }
  std::vector<Note> Notes;
};

class GarantiesDemiJournees : public ::testing::Test {
 protected:
  uint32_t Professeur(const TypeContraintesProfesseur& AContraintes) {
    const uint32_t p = E().Base.Professeur();
    TypeContraintesProfesseur c = AContraintes;
    const uint32_t n = E().B()->XiContraintesProfesseur()->CreerArticle(c);
    TypeProfesseur r = E().B()->XiProfesseur()->Article(p);
    r.NumeroContraintes = n;
    E().B()->XiProfesseur()->Modifier(p, r);
    return p;
  }
  uint32_t Classe(const TypeContraintesClasse& AContraintes) {
    const uint32_t k = E().Base.Classe();
    TypeContraintesClasse c = AContraintes;
    const uint32_t n = E().B()->XiContraintesClasse()->CreerArticle(c);
    TypeClasse r = E().B()->XiClasse()->Article(k);
    r.NumeroContraintes = n;
    E().B()->XiClasse()->Modifier(k, r);
    return k;
  }
  // A course of the resource placed at APlace (absolute) over the weeks.
  uint32_t Cousin(G AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree,
                  const TypeDomaine& ASemaines = Annee()) {
    const uint32_t n = E().Cours(ADuree, ASemaines);
    E().Modifier(n, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = TypeEtatCours::Pose;
    });
    E().Base.Ressource(n, AGenre, ARessource, ASemaines);
    return n;
  }
  // The resource's relations other than the evaluated course's.
  std::vector<uint32_t> Cousins(G AGenre, uint32_t ARessource, uint32_t ACours) {
    std::vector<uint32_t> r;
    TXiRelationCoursRessource& t = *E().B()->XiRelationCoursRessource();
    for (uint32_t n : t.ListerRelationsDeRessourceSurDomaine(AGenre, ARessource, Annee()))
      if (t.Article(n).NumeroCours != ACours) r.push_back(n);
    return r;
  }
  // Evaluates a course of ADuree for the resource with the constraint T over
  // weeks 1..10, on place values of class V.
  template <class T, class V = TValeursPlaces>
  V* Evaluer(G AGenre, uint32_t ARessource, uint32_t ADuree, TypeOptionsEvaluation AOptions = {},
             TypeDiagnostics ADiagnostics = {}) {
    Evalue = E().Cours(ADuree, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    E().Base.Ressource(Evalue, AGenre, ARessource, Annee());
    E().Evaluer(Evalue, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), AOptions);
    auto vp = std::make_unique<V>(E().Contexte->InfoBase);
    vp->Initialiser(E().Contexte, nullptr, nullptr, E().Domaine, false);
    V* r = vp.get();
    E().VP = std::move(vp);
    Contrainte = E().Ajouter<T>(ncContrainteDeCousin, ADiagnostics, DiagAucun);
    E().AppliquerRessource(AGenre, ARessource, Cousins(AGenre, ARessource, Evalue));
    return r;
  }
  // Week 1's starts of days 0..4, one string per day joined by '|'.
  std::string Semaine(int32_t ASemaine = 1) const {
    std::string r;
    for (uint32_t d = 0; d < 5; ++d)
      r += (d ? "|" : "") + E().Jour(ASemaine, d * ppj, d * ppj + ppj - 1);
    return r;
  }

  essai::TJeuContraintesEssai& E() { return *FE; }
  const essai::TJeuContraintesEssai& E() const { return *FE; }
  // A fresh base and set for the next case.
  void Neuf() { FE = std::make_unique<essai::TJeuContraintesEssai>(); }

  std::unique_ptr<essai::TJeuContraintesEssai> FE = std::make_unique<essai::TJeuContraintesEssai>();
  uint32_t Evalue = 0;
  TContrainte* Contrainte = nullptr;
};

// --- Guaranteed free days and half-days.

TEST_F(GarantiesDemiJournees, PlagesHorairesGarantiesParJoursDejaLibres) {
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> JoursOccupes;  // a full-day cousin each
    uint32_t Jours, DemiJours;
    bool MercrediApresMidiLibre;  // the school's Wednesday afternoon off
    std::string Attendu;          // days 0..4 of week 1, a course of one place
  };
  const Cas cas[] = {
      {"un jour libre garanti, vendredi seul libre",
       {0, 1, 2, 3},
       1,
       0,
       false,
       "xxxxxxxx|xxxxxxxx|xxxxxxxx|xxxxxxxx|xxxxxxxx"},
      {"deux jours libres pour un garanti",
       {0, 1, 2},
       1,
       0,
       false,
       "xxxxxxxx|xxxxxxxx|xxxxxxxx|........|........"},
      // Wednesday (one school half) counts first as the free day, so Friday
      // keeps its two halves for the half-days and nothing is constrained.
      {"le jour d'une demi-journee compte d'abord",
       {0, 1},
       1,
       2,
       true,
       "xxxxxxxx|xxxxxxxx|........|........|........"},
      {"demi-journees a fournir par le jour",
       {0, 1, 3},
       1,
       2,
       true,
       "xxxxxxxx|xxxxxxxx|xxxx....|xxxxxxxx|xxxx..xx"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Neuf();
    E().B()->ParametresGrille()->SetJoursLibres(1, 2, c.MercrediApresMidiLibre);
    TypeContraintesProfesseur k;
    k.MaxMatinsTravailles = k.MaxApresMidisTravailles = 8;
    k.JoursLibresGarantis = c.Jours;
    k.DemiJoursLibresGarantis = c.DemiJours;
    const uint32_t prof = Professeur(k);
    for (uint32_t d : c.JoursOccupes) Cousin(G::Professeur, prof, d * ppj, ppj);
    Evaluer<TContraintePlagesHorairesGaranties>(G::Professeur, prof, 1);
    // The full-day cousins' own places are the non-simultaneity's business:
    // here they stay open unless this constraint forbids them.
    std::string attendu = c.Attendu;
    for (uint32_t d : c.JoursOccupes) attendu.replace(d * (ppj + 1), ppj, std::string(ppj, '.'));
    EXPECT_EQ(Semaine(), attendu);
  }
}

TEST_F(GarantiesDemiJournees, PlagesHorairesGarantiesPortentLeDeltaDeChaqueInterdiction) {
  TypeContraintesProfesseur k;
  k.MaxMatinsTravailles = k.MaxApresMidisTravailles = 8;
  k.DemiJoursLibresGarantis = 2;
  const uint32_t prof = Professeur(k);
  // Busy every morning but Friday's and every afternoon but Thursday's.
  for (uint32_t d : {0u, 1u, 2u, 3u}) Cousin(G::Professeur, prof, d * ppj, 1);
  for (uint32_t d : {0u, 1u, 2u, 4u}) Cousin(G::Professeur, prof, d * ppj + 7, 1);
  auto* vp =
      Evaluer<TContraintePlagesHorairesGaranties, TValeursPlacesNotees>(G::Professeur, prof, 1);
  EXPECT_EQ(Semaine(), "........|........|........|......xx|xxxx....");
  // Friday morning: both free halves are Thursday afternoon and Friday
  // morning, so a morning start leaves one half-day out of the guarantee.
  bool vu = false;
  for (const auto& n : vp->Notes)
    if (n.Place == 4 * ppj) {
      vu = true;
      EXPECT_EQ(n.Delta.FNbJoursHorsGarantie(), 0);
      EXPECT_EQ(n.Delta.FNbDemiJoursHorsGarantie(), 1);
      EXPECT_EQ(n.Semaines, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
  EXPECT_TRUE(vu);
}

// A guarantee relaxation that accepts at most AMaxDemiJours half-days
// outside the guarantee (and no whole day), noting each delta it is asked.
class TAssouplissementGarantieEssai : public TAssouplissement {
 public:
  TAssouplissementGarantieEssai(TBaseXiSco* ABase, int32_t AMaxDemiJours)
      : TAssouplissement(ABase, aspPlageLibreGarantie, DiagPlageHoraireGarantie,
                         TypeGenresRessource{G::Professeur}, Annee()),
        FMaxDemiJours(AMaxDemiJours) {}
  uint8_t NbViolationsAutoriseesParRessource() const override { return 1; }
  bool Actif() const override { return true; }
  void InitialiserSeuilPlus(bool) override {}
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const override {
    Demandes.push_back({ADelta.FNbJoursHorsGarantie(), ADelta.FNbDemiJoursHorsGarantie()});
    ADelta.FRespecte =
        ADelta.FNbJoursHorsGarantie() <= 0 && ADelta.FNbDemiJoursHorsGarantie() <= FMaxDemiJours;
  }
  mutable std::vector<std::array<int32_t, 2>> Demandes;

 private:
  int32_t FMaxDemiJours;
};

// Relaxed place values under the manager fixture: a broken guarantee is
// relaxed where the delta set just before its forbid is within the
// relaxation, and records a potential violation over the week there.
TEST_F(GarantiesDemiJournees, GarantieRompueAssoupliePorteLaViolationDeLaSemaine) {
  DeclarerClassesViolationStandard();
  new essai::TRequetesViolationsEssai(E().B());  // active; the base frees it
  std::vector<std::unique_ptr<TAssouplissement>> liste;
  liste.push_back(std::make_unique<TAssouplissementGarantieEssai>(E().B(), 1));
  auto* assouplissement = static_cast<TAssouplissementGarantieEssai*>(liste.back().get());
  TJeuDAssouplissements jeu(std::move(liste));
  // One free day and two free half-days guaranteed; Monday, Tuesday and
  // Thursday full, Wednesday afternoon off for the school. Friday is the
  // free day, so a Friday start breaks one half-day of the guarantee
  // (delta 0, 1) and a Wednesday morning start both of them (0, 2).
  E().B()->ParametresGrille()->SetJoursLibres(1, 2, true);
  TypeContraintesProfesseur k;
  k.MaxMatinsTravailles = k.MaxApresMidisTravailles = 8;
  k.JoursLibresGarantis = 1;
  k.DemiJoursLibresGarantis = 2;
  const uint32_t prof = Professeur(k);
  for (uint32_t d : {0u, 1u, 3u}) Cousin(G::Professeur, prof, d * ppj, ppj);
  const TypeDomaine semaines = Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  Evalue = E().Cours(1, semaines);
  E().Base.Ressource(Evalue, G::Professeur, prof, Annee());
  E().Evaluer(Evalue, semaines);
  auto vp = std::make_unique<TValeursPlacesAssouplies>(E().B(), E().Grille(), &jeu);
  vp->Initialiser(E().Contexte, nullptr, nullptr, E().Domaine, false);
  TValeursPlacesAssouplies& relaxees = *vp;
  E().VP = std::move(vp);
  E().Ajouter<TContraintePlagesHorairesGaranties>(
      ncContrainteDeCousin, TypeDiagnostics{DiagPlageHoraireGarantie}, DiagPlageHoraireGarantie);
  E().AppliquerRessource(G::Professeur, prof, Cousins(G::Professeur, prof, Evalue));

  // Wednesday morning stays forbidden; Friday's forbidden starts are relaxed.
  EXPECT_EQ(Semaine(), "........|........|xxxx....|........|........");
  for (uint32_t t : {0u, 3u, 6u, 7u}) {
    SCOPED_TRACE(t);
    const uint32_t p = 4 * ppj + t;
    EXPECT_EQ(relaxees.DomaineAssoupli(p), semaines);
    const TViolationPotentielle* v = relaxees.PremiereViolationALaPlace(p);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Identite().FDiagnostic, DiagPlageHoraireGarantie);
    EXPECT_EQ(v->Identite().FGenreRessource, G::Professeur);
    EXPECT_EQ(v->Identite().FNumeroRessource, prof);
    EXPECT_EQ(v->Identite().FPlage, pvSemaine);
    EXPECT_EQ(v->Domaine(), semaines);
  }
  for (uint32_t t : {0u, 3u}) EXPECT_TRUE(relaxees.DomaineAssoupli(2 * ppj + t).EstVide()) << t;
  // The deltas asked are those set at each forbid: Friday's and Wednesday's.
  std::vector<std::array<int32_t, 2>> vus = assouplissement->Demandes;
  std::sort(vus.begin(), vus.end());
  vus.erase(std::unique(vus.begin(), vus.end()), vus.end());
  EXPECT_EQ(vus, (std::vector<std::array<int32_t, 2>>{{0, 1}, {0, 2}}));
}

// --- Most half-days worked.

TEST_F(GarantiesDemiJournees, MaxDemiJourneesTravailleesAvecLaPauseDeMidi) {
  struct Cas {
    const char* Nom;
    uint32_t MaxMatins, MaxSoirs;
    bool TravailEnDemiJournee;
    std::vector<uint32_t> Places;  // one-place cousins
    std::string Mercredi;          // Wednesday of week 1; empty: not applicable
  };
  const Cas cas[] = {
      {"8 et 8 sans demi-journee: sans objet", 8, 8, false, {0}, ""},
      {"matins au maximum", 2, 8, false, {0, ppj}, "xxxx...."},
      {"un matin, un apres-midi", 1, 1, false, {0, ppj + 6}, "xxxxxxxx"},
      // A cousin on the first lunch place counts among the half-days worked.
      {"la pause de midi compte au total", 2, 1, false, {0, ppj + 6, 3 * ppj + 4}, "....xxxx"},
      {"sans cours a midi", 2, 1, false, {0, ppj + 6}, "......xx"},
      {"travail en demi-journee", 8, 8, true, {2 * ppj}, "......xx"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Neuf();
    TypeContraintesClasse k;
    k.MaxMatinsTravailles = c.MaxMatins;
    k.MaxApresMidisTravailles = c.MaxSoirs;
    k.TravailEnDemiJournee = c.TravailEnDemiJournee;
    const uint32_t classe = Classe(k);
    for (uint32_t p : c.Places) Cousin(G::Classe, classe, p, 1);
    Evaluer<TContrainteMaxDemiJourneesTravaillees>(G::Classe, classe, 1);
    E().Contexte->RessourceAEvaluer = {G::Classe, classe};
    EXPECT_EQ(Contrainte->Applicable(E().Domaine), !c.Mercredi.empty());
    EXPECT_EQ(E().Jour(1, 2 * ppj, 3 * ppj - 1), c.Mercredi.empty() ? "........" : c.Mercredi);
  }
}

// --- Guaranteed shortened days.

TEST_F(GarantiesDemiJournees, JoursEcourtesBornesDesParties) {
  struct Cas {
    const char* Nom;
    uint32_t JoursTot, PlacesTot, JoursTard, PlacesTard;
    std::vector<uint32_t> Places;  // cousins of AOccupe places
    uint32_t Occupe, Duree;
    std::string Vendredi;
  };
  const Cas cas[] = {
      // Late part from place 6: four days already end late, Friday must not.
      {"fin au plus tot, quatre jours tard",
       0,
       0,
       1,
       2,
       {7, ppj + 7, 2 * ppj + 7, 3 * ppj + 7},
       1,
       1,
       "......xx"},
      {"trois jours tard: libre", 0, 0, 1, 2, {7, ppj + 7, 2 * ppj + 7}, 1, 1, "........"},
      // Last place on 6 (the first late place) reaches it; ending on 5 does not.
      {"cours de deux: derniere place sur la limite",
       0,
       0,
       1,
       2,
       {7, ppj + 7, 2 * ppj + 7, 3 * ppj + 7},
       1,
       2,
       ".....xxx"},
      // Early part below place 2: starts 0 and 1 reach it.
      {"debut au plus tard", 1, 2, 0, 0, {0, ppj, 2 * ppj, 3 * ppj}, 1, 1, "xx......"},
      // i = 0: a day whose early part is taken is not protected.
      {"i = 0 protege les jours libres seulement",
       1,
       2,
       0,
       0,
       {0, ppj, 2 * ppj, 4 * ppj + 1},
       1,
       1,
       "........"},
      // More shortened places than the day has: the whole day is late.
      {"plus de places que le jour", 0, 0, 1, 12, {0, ppj, 2 * ppj, 3 * ppj}, 1, 1, "xxxxxxxx"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Neuf();
    TypeContraintesClasse k;
    k.MaxMatinsTravailles = k.MaxApresMidisTravailles = 8;
    k.JoursEcourtesAuPlusTotGarantis = c.JoursTot;
    k.NombreHeuresEcourteesAuPlusTot = c.PlacesTot;
    k.JoursEcourtesAuPlusTardGarantis = c.JoursTard;
    k.NombreHeuresEcourteesAuPlusTard = c.PlacesTard;
    const uint32_t classe = Classe(k);
    for (uint32_t p : c.Places) Cousin(G::Classe, classe, p, c.Occupe);
    Evaluer<TContrainteJoursEcourtesGarantis>(G::Classe, classe, c.Duree);
    std::string attendu = c.Vendredi;
    // Starts past the day's end are off the grid.
    for (uint32_t t = ppj - c.Duree + 1; t < ppj; ++t) attendu[t] = 'x';
    EXPECT_EQ(E().Jour(1, 4 * ppj, 5 * ppj - 1), attendu);
  }
}

// --- The grouped sweeps against literal loops.

// A constraint that computes, just before its own Finaliser, what the
// literal loops forbid from the occupation it recorded.
template <class T>
struct TAvecLitteral : T {
  using T::T;
  void Finaliser(TValeursPlaces& V, const TypeDomaine& D) override {
    Attendu = Litteral(*this, D);
    T::Finaliser(V, D);
  }
  std::function<std::vector<TypeDomaine>(const T&, const TypeDomaine&)> Litteral;
  std::vector<TypeDomaine> Attendu;
};

class Balayage : public GarantiesDemiJournees {
 protected:
  // Random cousins of the resource over random weeks: a few distinct
  // occupations.
  void Cousins(G AGenre, uint32_t ARessource) {
    for (int32_t n = 0; n < 9; ++n) {
      TypeDomaine s;
      for (int32_t w = 1; w <= 10; ++w)
        if (Alea() % 2) s.AjouterSemaine(w);
      if (s.EstVide()) continue;
      const uint32_t d = Alea() % 5, duree = 1 + Alea() % 3, t = Alea() % (ppj - duree + 1);
      Cousin(AGenre, ARessource, d * ppj + t, duree, s);
    }
  }
  template <class T>
  void Comparer(
      G AGenre, uint32_t ARessource,
      std::function<std::vector<TypeDomaine>(const T&, const TypeDomaine&, uint32_t)> ALitteral) {
    const uint32_t duree = 1 + Alea() % 3;
    Evalue = E().Cours(duree, Annee());
    E().Base.Ressource(Evalue, AGenre, ARessource, Annee());
    E().Evaluer(Evalue, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    auto* c = E().Ajouter<TAvecLitteral<T>>(ncContrainteDeCousin, TypeDiagnostics{}, DiagAucun);
    c->Litteral = [&](const T& AC, const TypeDomaine& AD) { return ALitteral(AC, AD, duree); };
    E().AppliquerRessource(AGenre, ARessource,
                           GarantiesDemiJournees::Cousins(AGenre, ARessource, Evalue));
    ASSERT_EQ(c->Attendu.size(), size_t(5 * ppj));
    for (uint32_t p = 0; p < 5 * ppj; ++p) {
      if (p % ppj + duree > ppj) continue;  // off the grid whatever the constraint says
      EXPECT_EQ(E().VP->DomaineImpossible(p) * E().Domaine, c->Attendu[p]) << "place " << p;
      Interdictions += c->Attendu[p].NombreSemaines();
    }
  }
  std::mt19937 Alea{147};
  int64_t Interdictions = 0;  // the literal loops' forbids over the cases: some
};

TEST_F(Balayage, DemiJourneesTravailleesEgalesAuxBouclesLitterales) {
  for (int32_t essai = 0; essai < 12; ++essai) {
    SCOPED_TRACE(essai);
    Neuf();
    TypeContraintesClasse k;
    k.MaxMatinsTravailles = 1 + Alea() % 4;
    k.MaxApresMidisTravailles = 1 + Alea() % 4;
    k.TravailEnDemiJournee = Alea() % 2;
    const uint32_t classe = Classe(k);
    Cousins(G::Classe, classe);
    Comparer<TContrainteMaxDemiJourneesTravaillees>(
        G::Classe, classe,
        [&](const TContrainteMaxDemiJourneesTravaillees& C, const TypeDomaine& D, uint32_t ADuree) {
          return essai::LitteralMaxDJT(C, D, ppj, 5, ADuree, 4, 6, int32_t(k.MaxMatinsTravailles),
                                       int32_t(k.MaxApresMidisTravailles), k.TravailEnDemiJournee);
        });
  }
  EXPECT_GT(Interdictions, 0);
}

TEST_F(Balayage, PlagesGarantiesEgalesAuxBouclesLitterales) {
  for (int32_t essai = 0; essai < 12; ++essai) {
    SCOPED_TRACE(essai);
    Neuf();
    // Some school half-days off and some days to ignore.
    for (int32_t d = 0; d < 5; ++d)
      if (Alea() % 4 == 0)
        E().B()->ParametresGrille()->SetJoursLibres(int32_t(Alea() % 2), d, true);
    E().B()->ParametresCalculateur()->SetJourneesAIgnorer(
        TypeJoursSemaine(Alea() % 4 == 0 ? 1u << (Alea() % 5) : 0));
    TypeContraintesProfesseur k;
    k.MaxMatinsTravailles = k.MaxApresMidisTravailles = 8;
    k.JoursLibresGarantis = Alea() % 3;
    k.DemiJoursLibresGarantis = 1 + Alea() % 3;
    const uint32_t prof = Professeur(k);
    Cousins(G::Professeur, prof);
    TBaseXiSco& base = *E().B();
    Comparer<TContraintePlagesHorairesGaranties>(
        G::Professeur, prof,
        [&](const TContraintePlagesHorairesGaranties& C, const TypeDomaine& D, uint32_t ADuree) {
          return essai::LitteralPLG(C, D, base, ppj, 5, ADuree, int32_t(k.JoursLibresGarantis),
                                    int32_t(k.DemiJoursLibresGarantis));
        });
  }
  EXPECT_GT(Interdictions, 0);
}

TEST_F(Balayage, JoursEcourtesEgauxAuxBouclesLitterales) {
  for (int32_t essai = 0; essai < 12; ++essai) {
    SCOPED_TRACE(essai);
    Neuf();
    TypeContraintesClasse k;
    k.MaxMatinsTravailles = k.MaxApresMidisTravailles = 8;
    k.JoursEcourtesAuPlusTotGarantis = 1 + Alea() % 3;
    k.NombreHeuresEcourteesAuPlusTot = Alea() % 4;
    k.JoursEcourtesAuPlusTardGarantis = 1 + Alea() % 3;
    k.NombreHeuresEcourteesAuPlusTard = 1 + Alea() % 4;
    const uint32_t classe = Classe(k);
    Cousins(G::Classe, classe);
    Comparer<TContrainteJoursEcourtesGarantis>(
        G::Classe, classe,
        [](const TContrainteJoursEcourtesGarantis& C, const TypeDomaine& D, uint32_t ADuree) {
          return essai::LitteralJEG(C, D, ppj, 5, ADuree);
        });
  }
  EXPECT_GT(Interdictions, 0);
}

}  // namespace contraintes_demi_journees_test
}  // namespace tessaron
