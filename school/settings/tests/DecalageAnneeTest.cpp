// A move of the year's dates: the places moved and clamped in 64 bits, the
// shifter's figures and the year's limits, then the courses carried over on
// a small base whose course service is a double that deletes, unplaces and
// writes relations in the tables, and refuses the deletions it is told to.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/settings/DecalageAnnee.h"
#include "school/settings/tests/CoursEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_decalage_annee {

using essai_parametres::TCoursBasNiveauEssai;
using essai_parametres::TCoursEssai;
using essai_structure::InscrireDouble;
using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

constexpr uint32_t O = KPlaceFinOuverte;

TEST(DecalageAnnee, PlacesDecaleesEtBornees) {
  // The year of places 100 to 999.
  const TBornesPlaces LAnnee{100, 999};
  struct TCas {
    const char* Nom;
    TIntervallePlaces Avant;
    int64_t Decalage;
    std::optional<TIntervallePlaces> Apres;
  } const LCas[] = {
      {"décalée d'une semaine", {300, 400}, 140, TIntervallePlaces{160, 260}},
      {"début avant l'année relevé", {150, 400}, 140, TIntervallePlaces{100, 260}},
      {"fin après l'année abaissée", {800, 1200}, -140, TIntervallePlaces{940, 999}},
      {"toute avant l'année", {100, 200}, 140, std::nullopt},
      {"toute après l'année", {900, 990}, -140, std::nullopt},
      {"sans fin reste ouverte", {300, O}, 140, TIntervallePlaces{160, O}},
      {"sans fin, début avant l'année", {10, O}, 140, TIntervallePlaces{100, O}},
      {"sans fin, année avancée", {300, O}, -140, TIntervallePlaces{440, O}},
      // 32 bits would wrap these: the start below 0, the end above the top.
      {"place 0 décalée en arrière", {0, 50}, 140, std::nullopt},
      {"fin juste sous l'ouverte, année avancée", {500, O - 1}, -140, TIntervallePlaces{640, 999}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(DecalerIntervallePlaces(c.Avant, c.Decalage, LAnnee), c.Apres);
  }
  EXPECT_EQ(DecalerPlace(300, 140, LAnnee), 160u);
  EXPECT_EQ(DecalerPlace(200, 140, LAnnee), std::nullopt);
  EXPECT_EQ(DecalerPlace(0, 140, LAnnee), std::nullopt);
  EXPECT_EQ(DecalerPlace(950, -140, LAnnee), std::nullopt);
  EXPECT_EQ(DecalerPlace(O - 1, -140, TBornesPlaces{0, int64_t(O) + 500}), O - 1);
}

// Monday 1 September 2025 and the days after it.
constexpr double KLundi = 45901;
TDateTime J(int ADecalage) {
  return TDateTime(KLundi + ADecalage);
}

TEST(DecalageAnnee, EchellesDePlacesDesJours) {
  EXPECT_EQ(DecalagePlacesJour(J(0), J(7), 20), 140);
  EXPECT_EQ(DecalagePlacesJour(J(7), J(0), 20), -140);
  // From the Wednesday of week 1 to the Friday of week 3, 20 places a day.
  const TBornesPlaces b = BornesPlacesJour(J(2), J(18), J(0), 20);
  EXPECT_EQ(b.Premiere, 40);
  EXPECT_EQ(b.Derniere, 19 * 20 - 1);
}

TEST(DecalageAnnee, SemainesDuDecalageEtLimitesDeLAnnee) {
  // The old year: week 1 from J(0) to the Friday of week 40.
  const TDateTime L0 = J(39 * 7 + 4);
  EXPECT_EQ(DecalageSemaines(J(0), L0, J(7), J(40 * 7 + 4)), (TDecalageSemaines{40, 1, 41}));
  EXPECT_EQ(DecalageSemaines(J(0), L0, J(-7), J(38 * 7 + 4)), (TDecalageSemaines{40, -1, 39}));
  EXPECT_EQ(DecalageSemaines(J(0), L0, J(2), L0), (TDecalageSemaines{40, 0, 40}));

  EXPECT_NO_THROW(ControlerPlageAnnee(J(0), J(51 * 7 + 6), J(0)));
  EXPECT_NO_THROW(ControlerPlageAnnee(J(3), J(3), J(0)));
  const auto Message = [](TDateTime F, TDateTime L) {
    try {
      ControlerPlageAnnee(F, L, J(0));
    } catch (const EOperationNonApplicable& e) {
      return VersUtf8(e.Message());
    }
    return std::string("(rien)");
  };
  EXPECT_EQ(Message(J(10), J(9)), "Date de début d'année postérieure à la date de fin d'année");
  EXPECT_EQ(Message(J(0), J(52 * 7)), "Plage de dates pour l'année scolaire trop grande");
  // Counted from the old grid: a year starting in week 0 spans one more.
  EXPECT_EQ(Message(J(-1), J(51 * 7 + 6)), "Plage de dates pour l'année scolaire trop grande");
}

// --- The courses carried over.

TypeDomaine S(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

// A school whose old year runs over weeks 1 to 40 from Monday J(0), every
// week of the H frequency, the odd ones A and the even ones B.
class CoursDecales : public ::testing::Test {
 protected:
  void SetUp() override {
    TCoursEssai::Refuses().clear();
    InscrireDouble<IServiceCours, TCoursEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceCoursBasNiveau, TCoursBasNiveauEssai>(&E.Proxies, &*E.Base, &E.Journal);
    Annee()->SetPremiereDate(J(0));
    Annee()->SetDerniereDate(L0);
    TypeDomaine a, b;
    for (int32_t w = 1; w <= 52; ++w) (w % 2 ? a : b).AjouterSemaine(w);
    Annee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::H), S(1, 52));
    Annee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), a);
    Annee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), b);
  }
  void TearDown() override { TCoursEssai::Refuses().clear(); }
  TParametresAnnee* Annee() { return E.Base->ParametresAnnee(); }

  uint32_t Cours(const TypeDomaine& APotentiel, TypeEtatCours AEtat = TypeEtatCours::Pose,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                 TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.DomainePotentiel = APotentiel;
    c.DomaineCours = AEtat == TypeEtatCours::APoser ? TypeDomaine() : APotentiel;
    c.Etat = AEtat;
    c.Parente = AParente;
    c.Periode = APeriode;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    E.Base->XiCours()->LireExistant(n, c);
    c.NumeroCoursPere = APere ? APere : n;
    E.Base->XiCours()->Modifier(n, c);
    return n;
  }
  uint32_t Relation(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.DomaineRelation = ADomaine;
    return E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  }
  TypeCours Lu(uint32_t n) {
    TypeCours c;
    E.Base->XiCours()->LireExistant(n, c);
    return c;
  }
  TypeDomaine DomaineRelation(uint32_t r) {
    return E.Base->XiRelationCoursRessource()->Article(r).DomaineRelation;
  }
  bool Existe(uint32_t n) { return E.Base->XiCours()->ArticleExiste(n); }

  // Moves the year by AJours days at both ends, the courses following.
  void Deplacer(int AJours, bool ASupprimerCoursDeDomaineVide = false) {
    Annee()->SetPremiereDate(J(AJours));
    Annee()->SetDerniereDate(TDateTime(L0.Valeur + AJours));
    DecalerCoursSurModificationAnnee(&*E.Base, ASupprimerCoursDeDomaineVide, L0, J(0));
  }

  // No week set of a course or relation left on the old grid: each is
  // empty, the whole set, or within the new year's weeks, and matches
  // the shift of what it was.
  void VerifierAucuneSemaineNonDecalee(const std::map<uint32_t, TypeDomaine>& AAvant,
                                       int32_t AMaxSemaine) {
    for (uint32_t n : E.Base->XiCours()->GetNumerosArticles()) {
      const TypeCours c = Lu(n);
      for (const TypeDomaine& d : {c.DomainePotentiel, c.DomaineCours}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(d.EstVide() || d == S(1, 52) || int32_t(d.DerniereSemaine()) <= AMaxSemaine)
            << VersUtf8(d.ToString());
      }
      const auto it = AAvant.find(n);
      if (it != AAvant.end() && !c.DomainePotentiel.EstVide()) {
        EXPECT_NE(c.DomainePotentiel, it->second)
            << "cours " << n << " resté sur l'ancienne grille";
      }
    }
  }

  TEcoleEssai E;
  const TDateTime L0 = J(39 * 7 + 4);
};

TEST_F(CoursDecales, UneSemainePlusTard) {
  const uint32_t c = Cours(S(5, 9));
  const uint32_t r = Relation(c, S(5, 9));
  const uint32_t LEntier = Cours(S(1, 40));
  const uint32_t LPlein = Cours(S(1, 52));
  const uint32_t LFin = Cours(S(30, 40));
  TypeCours x = Lu(c);
  x.DomaineAppel = S(6, 6);
  E.Base->XiCours()->Modifier(c, x);
  const std::map<uint32_t, TypeDomaine> LAvant = {{c, S(5, 9)}, {LFin, S(30, 40)}};

  Deplacer(7);

  EXPECT_EQ(Lu(c).DomainePotentiel, S(4, 8));
  EXPECT_EQ(Lu(c).DomaineCours, S(4, 8));
  EXPECT_EQ(Lu(c).DomaineAppel, S(5, 5));
  EXPECT_EQ(DomaineRelation(r), S(4, 8));
  // The whole old year becomes the whole set; the whole set is kept.
  EXPECT_EQ(Lu(LEntier).DomainePotentiel, S(1, 52));
  EXPECT_EQ(Lu(LPlein).DomainePotentiel, S(1, 52));
  // Ending with the old year, it reaches the new last week.
  EXPECT_EQ(Lu(LFin).DomainePotentiel, S(29, 40));
  VerifierAucuneSemaineNonDecalee(LAvant, 40);
}

TEST_F(CoursDecales, UneSemainePlusTotLesCoursDuDebutCompletes) {
  const uint32_t c = Cours(S(1, 10));
  const uint32_t m = Cours(S(5, 9));
  const std::map<uint32_t, TypeDomaine> LAvant = {{c, S(1, 10)}, {m, S(5, 9)}};

  Deplacer(-7);

  EXPECT_EQ(Lu(c).DomainePotentiel, S(1, 11));
  EXPECT_EQ(Lu(m).DomainePotentiel, S(6, 10));
  VerifierAucuneSemaineNonDecalee(LAvant, 40);
}

TEST_F(CoursDecales, HorsDeLAnneeSupprimeOuViderSiLaSuppressionEstRefusee) {
  const uint32_t LSupprime = Cours(S(1, 1));
  const uint32_t LRefuse = Cours(S(1, 1), TypeEtatCours::Impose);
  const uint32_t r = Relation(LRefuse, S(1, 1));
  TypeCours x = Lu(LRefuse);
  x.DomaineAppel = S(1, 1);
  E.Base->XiCours()->Modifier(LRefuse, x);
  TCoursEssai::Refuses().insert(LRefuse);

  Deplacer(7);

  EXPECT_FALSE(Existe(LSupprime));
  // Refused: kept, unplaced, with no week of the old grid left.
  ASSERT_TRUE(Existe(LRefuse));
  const TypeCours c = Lu(LRefuse);
  EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
  EXPECT_TRUE(c.DomainePotentiel.EstVide());
  EXPECT_TRUE(c.DomaineCours.EstVide());
  EXPECT_TRUE(c.DomaineAppel.EstVide());
  EXPECT_TRUE(DomaineRelation(r).EstVide());
  VerifierAucuneSemaineNonDecalee({{LRefuse, S(1, 1)}}, 40);
}

TEST_F(CoursDecales, CoursSansSemaineDeSaFrequence) {
  // Weeks A only: week 2 shifted to week 1 is an A week, week 3 to 2 is not.
  const uint32_t LGarde = Cours(S(2, 2), TypeEtatCours::Pose, TypeParenteCours::CoursSimple, 0,
                                TypeGenrePeriode::SemaineA);
  const uint32_t LSupprime = Cours(S(3, 3), TypeEtatCours::Pose, TypeParenteCours::CoursSimple, 0,
                                   TypeGenrePeriode::SemaineA);
  const uint32_t LRefuse = Cours(S(3, 3), TypeEtatCours::Pose, TypeParenteCours::CoursSimple, 0,
                                 TypeGenrePeriode::SemaineA);
  TCoursEssai::Refuses().insert(LRefuse);
  Annee()->SetPremiereDate(J(7));
  Annee()->SetDerniereDate(TDateTime(L0.Valeur + 7));
  DecalerCoursSurModificationAnnee(&*E.Base, true, L0, J(0));

  EXPECT_EQ(Lu(LGarde).DomaineCours, S(1, 1));
  EXPECT_FALSE(Existe(LSupprime));
  // A refused deletion leaves it unplaced on its shifted weeks.
  ASSERT_TRUE(Existe(LRefuse));
  EXPECT_EQ(Lu(LRefuse).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Lu(LRefuse).DomainePotentiel, S(2, 2));
  EXPECT_TRUE(Lu(LRefuse).DomaineCours.EstVide());
}

TEST_F(CoursDecales, SansLeDrapeauLeCoursVideEstDepose) {
  const uint32_t c = Cours(S(3, 3), TypeEtatCours::Pose, TypeParenteCours::CoursSimple, 0,
                           TypeGenrePeriode::SemaineA);
  Deplacer(7);
  ASSERT_TRUE(Existe(c));
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Lu(c).DomainePotentiel, S(2, 2));
}

TEST_F(CoursDecales, FilsSansSemaineDeSaFrequence) {
  for (const bool LSupprimer : {false, true}) {
    SCOPED_TRACE(LSupprimer);
    const uint32_t p = Cours(S(2, 10), TypeEtatCours::Pose, TypeParenteCours::CoursPere);
    const uint32_t f = Cours(S(3, 3), TypeEtatCours::Pose, TypeParenteCours::CoursFils, p,
                             TypeGenrePeriode::SemaineA);
    Annee()->SetPremiereDate(J(0));
    Annee()->SetDerniereDate(L0);
    Deplacer(7, LSupprimer);
    if (LSupprimer) {
      EXPECT_FALSE(Existe(p));
      EXPECT_FALSE(Existe(f));
    } else {
      ASSERT_TRUE(Existe(p));
      EXPECT_EQ(Lu(p).Etat, TypeEtatCours::APoser);
      EXPECT_EQ(Lu(p).DomainePotentiel, S(1, 9));
      EXPECT_EQ(Lu(f).DomainePotentiel, S(2, 2));
    }
  }
}

// A year of 52 weeks carried to one of 40, the periods kept: the whole
// set stays, a set past the new year is cut, one ending with the old year
// follows the new one, the week A course keeps its A weeks, a course
// wholly after the new year goes; a relation ending with the old year is
// cut to the course's new weeks.
TEST_F(CoursDecales, LesCoursConservesALaNouvelleNumerotation) {
  TypeDomaine a, b;
  for (int32_t w = 1; w <= 40; ++w) (w % 2 ? a : b).AjouterSemaine(w);
  TArgumentsAdaptationCours A;
  A.ConserverLesCours = true;
  A.ConserverLesPeriodes = true;
  A.NombreSemaines = 40;
  A.AncienNombreSemaines = 52;
  A.Frequences = {S(1, 40), a, b};
  struct TCas {
    TypeDomaine Potentiel;
    TypeGenrePeriode Periode;
    TypeDomaine NouveauPotentiel, NouveauCours;
  };
  const TypeDomaine LToutes = S(1, 52);
  const std::vector<TCas> LCas{
      {LToutes, TypeGenrePeriode::SemaineAB, LToutes, S(1, 40)},
      {S(30, 45), TypeGenrePeriode::SemaineAB, S(30, 40), S(30, 40)},
      {S(1, 10), TypeGenrePeriode::SemaineA, S(1, 10), S(1, 10) * a},
      {S(20, 51), TypeGenrePeriode::SemaineB, S(20, 40), S(20, 40) * b},
  };
  std::vector<uint32_t> LCours;
  for (const TCas& c : LCas)
    LCours.push_back(
        Cours(c.Potentiel, TypeEtatCours::Pose, TypeParenteCours::CoursSimple, 0, c.Periode));
  const uint32_t LApres = Cours(S(45, 50));
  const uint32_t LRelation = Relation(LCours[1], S(35, 52));
  AdapterCoursANouvelleAnnee(&*E.Base, A);
  for (size_t i = 0; i < LCas.size(); ++i) {
    SCOPED_TRACE(i);
    const TypeCours c = Lu(LCours[i]);
    EXPECT_EQ(c.DomainePotentiel, LCas[i].NouveauPotentiel);
    EXPECT_EQ(c.DomaineCours, LCas[i].NouveauCours);
  }
  EXPECT_FALSE(Existe(LApres));
  EXPECT_EQ(DomaineRelation(LRelation), S(35, 40));
}

// Without the periods, in a base of two calendars: each course is
// unplaced, adapted, then placed back where it stood, its lock as it was,
// when nothing is in the way there (a place past the grid is never free);
// one that was not placed stays so; asked to unplace, none is placed back.
TEST_F(CoursDecales, SansLesPeriodesLesCoursDeDeuxCalendriersSontReplaces) {
  for (const uint32_t r : {1u, 2u}) {
    TypeCalendrier k;
    E.Base->XiCalendrier()->InitialiserArticle(&k);
    k.Libelle = r == 1 ? u"Trimestres" : u"Semestres";
    k.ModeleCalendrier =
        r == 1 ? TypeModeleCalendrier::Trimestriel : TypeModeleCalendrier::Semestriel;
    k.Rang = r;
    E.Refs.Creer(E.Base->XiCalendrier(), k);
  }
  struct TCas {
    TypeEtatCours Etat;
    uint32_t Place;
    bool Deposer;
    TypeEtatCours EtatApres;
    uint32_t PlaceApres;
  };
  const uint32_t W = E.Base->ParametresGrille()->GetPlacesParSemaine();
  const std::vector<TCas> LCas{
      {TypeEtatCours::Pose, 3, false, TypeEtatCours::Pose, 3},
      {TypeEtatCours::Impose, 4, false, TypeEtatCours::Impose, 4},
      {TypeEtatCours::Pose, W + 5, false, TypeEtatCours::APoser, 0},
      {TypeEtatCours::APoser, 3, false, TypeEtatCours::APoser, 0},
      {TypeEtatCours::Impose, 4, true, TypeEtatCours::APoser, 0},
  };
  for (size_t i = 0; i < LCas.size(); ++i) {
    SCOPED_TRACE(i);
    E.Journal.Appels.clear();
    const uint32_t n = Cours(S(1, 30), LCas[i].Etat);
    TypeCours c = Lu(n);
    c.NumeroCalendrier = E.Base->XiCalendrier()->GetNumeroALaPosition(1);
    c.Place = LCas[i].Place;
    c.Duree = 1;
    E.Base->XiCours()->Modifier(n, c);
    TArgumentsAdaptationCours A;
    A.ConserverLesCours = true;
    A.DepositionnerLesCours = LCas[i].Deposer;
    A.DomaineReferenceCalendrier1 = S(1, 30);
    A.NombreSemaines = 40;
    A.AncienNombreSemaines = 52;
    A.Frequences = {S(1, 40), S(1, 40), S(1, 40)};
    AdapterCoursANouvelleAnnee(&*E.Base, A);
    ASSERT_TRUE(Existe(n));
    const TypeCours x = Lu(n);
    EXPECT_EQ(x.Etat, LCas[i].EtatApres);
    EXPECT_EQ(x.DomainePotentiel, S(1, 52));
    EXPECT_EQ(E.Journal.De("Cours.Deposer " + std::to_string(n)).size(), 1u);
    if (LCas[i].EtatApres == TypeEtatCours::APoser) {
      EXPECT_TRUE(E.Journal.De("Cours.Placer").empty());
      continue;
    }
    EXPECT_EQ(x.Place, LCas[i].PlaceApres);
    EXPECT_EQ(E.Journal.De("Cours.ModifierVerrou").size(), 1u);
    E.Base->XiCours()->Supprimer(n);
  }
}

// Kept complex courses turned into simple ones: the father stays, simple,
// its sons gone, its weeks carried over; a father the course service
// cannot make simple stays complex and is carried over with its sons.
TEST_F(CoursDecales, LesCoursComplexesDepersonnalises) {
  TArgumentsAdaptationCours A;
  A.ConserverLesCours = true;
  A.DepersonnaliserCoursComplexes = true;
  A.ConserverLesPeriodes = true;
  A.NombreSemaines = 40;
  A.AncienNombreSemaines = 52;
  A.Frequences = {S(1, 40), S(1, 40), S(1, 40)};
  const uint32_t p = Cours(S(10, 52), TypeEtatCours::Pose, TypeParenteCours::CoursPere);
  const uint32_t f = Cours(S(10, 52), TypeEtatCours::Pose, TypeParenteCours::CoursFils, p);
  const uint32_t q = Cours(S(10, 52), TypeEtatCours::Pose, TypeParenteCours::CoursPere);
  const uint32_t g = Cours(S(10, 52), TypeEtatCours::Pose, TypeParenteCours::CoursFils, q);
  TCoursEssai::Refuses().insert(q);
  AdapterCoursANouvelleAnnee(&*E.Base, A);
  ASSERT_TRUE(Existe(p));
  EXPECT_EQ(Lu(p).Parente, TypeParenteCours::CoursSimple);
  EXPECT_EQ(Lu(p).DomainePotentiel, S(10, 40));
  EXPECT_FALSE(Existe(f));
  ASSERT_TRUE(Existe(q));
  ASSERT_TRUE(Existe(g));
  EXPECT_EQ(Lu(q).Parente, TypeParenteCours::CoursPere);
  EXPECT_EQ(Lu(q).DomainePotentiel, S(10, 40));
  EXPECT_EQ(Lu(g).DomainePotentiel, S(10, 40));
}

}  // namespace essai_decalage_annee
}  // namespace tessaron
