// The infirmary visits on the grid, over three 20-minute places a day from
// 10:00: the visit found at a place (a return at a place's start does not
// cover it, a departure at its start wins over an earlier overlap, a visit
// without return covers its departure's place only), the course a visit
// interrupted, and the places left of a course from a place.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/queries/core/tests/BaseRequetesEssai.h"
#include "school/queries/life/RequetesPassageInfirmerie.h"

namespace tessaron {

namespace requetes_passage_infirmerie_test {

using namespace base_requetes_essai;

class TBasePassagesEssai : public TBaseRequetesEssai {
 public:
  TS_CLASSE(TBasePassagesEssai, TBaseRequetesEssai)
  void CreerTables() override {
    TBaseRequetesEssai::CreerTables();
    Eleves = CreerNonCompte<base_sco_essai::TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Passages = CreerNonCompte<TXiPassageInfirmerie>(Eleves, nullptr, nullptr);
    Cours = CreerNonCompte<TXiCours>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    AjouterTable(Eleves);
    AjouterTable(Passages);
    AjouterTable(Cours);
  }
  void CreerRequetes() override {
    TBaseRequetesEssai::CreerRequetes();
    Requetes = CreerNonCompte<TRequetesPassageInfirmerie>(
        Passages, Cours, Places,
        [this](uint32_t e, int32_t p) { return CoursDEleveAPlace ? CoursDEleveAPlace(e, p) : 0; });
    AjouterRequetes(Requetes);
  }

  base_sco_essai::TXiEssaiSco* Eleves = nullptr;
  TXiPassageInfirmerie* Passages = nullptr;
  TXiCours* Cours = nullptr;
  TRequetesPassageInfirmerie* Requetes = nullptr;
  TFonctionCoursDEleveAPlace CoursDEleveAPlace;

 protected:
  ~TBasePassagesEssai() override = default;
};

class RequetesPassageInfirmerieTest : public TEssaiRequetes<TBasePassagesEssai> {
 protected:
  void SetUp() override {
    DefinirGrille(CLundiAVendredi, 3);
    DefinirHorairesReguliers(10, 20);
    for (const char16_t* n : {u"a", u"b", u"c"}) {
      base_sco_essai::TypeEssaiSco r;
      r.Nom = n;
      Base->Eleves->CreerArticle(r);
    }
  }
  // Monday 1 September 2025, week 1.
  static TDateTime Lundi(int32_t AHeure, int32_t AMinute, int32_t ASeconde = 0) {
    return DateHeureEssai(DateEssai(2025, 9, 1), AHeure, AMinute, ASeconde);
  }
  int32_t PlaceLundi(int32_t ASlot) const {
    return Places().PremierePlaceAbsolueDeDate(DateEssai(2025, 9, 1)) + ASlot;
  }
  uint32_t Passage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour) {
    TypePassageInfirmerie r;
    Base->Passages->InitialiserArticle(&r);
    r.NumeroEleve = AEleve;
    r.HeureDepart = ADepart;
    r.HeureRetour = ARetour;
    return Base->Passages->CreerArticle(r);
  }
  uint32_t Cours(uint32_t APlace, uint32_t ADuree) {
    TypeCours r;
    Base->Cours->InitialiserArticle(&r);
    r.Place = APlace;
    r.Duree = ADuree;
    return Base->Cours->CreerArticle(r);
  }
  TRequetesPassageInfirmerie& Requetes() const { return *Base->Requetes; }
};

TEST_F(RequetesPassageInfirmerieTest, LePassageQuiCouvreUnePlace) {
  ASSERT_EQ(Places().DateHeureDePlaceAbsolue(PlaceLundi(1), false), Lundi(10, 20));
  const uint32_t LCourt = Passage(1, Lundi(10, 5), Lundi(10, 20));
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(1, PlaceLundi(0)), LCourt);
  // Its return less one second, 10:19:59, is before 10:20.
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(1, PlaceLundi(1)), 0u);

  const uint32_t LLong = Passage(2, Lundi(10, 5), Lundi(10, 50));
  const uint32_t LALHeure = Passage(2, Lundi(10, 20), Lundi(10, 30));
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(2, PlaceLundi(0)), LLong);
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(2, PlaceLundi(1)), LALHeure);
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(2, PlaceLundi(2)), LLong);

  // Without return: the place of the departure only.
  const uint32_t LSansRetour = Passage(3, Lundi(10, 25), 0);
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(3, PlaceLundi(1)), LSansRetour);
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(3, PlaceLundi(2)), 0u);
  // One second before the place's end still departs in it.
  const uint32_t LTard = Passage(3, Lundi(10, 59, 59), Lundi(11, 30));
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(3, PlaceLundi(2)), LTard);

  EXPECT_EQ(Requetes().PassageDEleveALaPlace(0, PlaceLundi(0)), 0u);
  EXPECT_EQ(Requetes().PassageDEleveALaPlace(9, PlaceLundi(0)), 0u);
  EXPECT_TRUE(Requetes().AUnPassageALaPlace({3, 2}, PlaceLundi(0)));
  EXPECT_FALSE(Requetes().AUnPassageALaPlace({}, PlaceLundi(0)));
  EXPECT_FALSE(Requetes().AUnPassageALaPlace({1}, PlaceLundi(1)));
}

TEST_F(RequetesPassageInfirmerieTest, CoursDuPassageEtPlacesRestantes) {
  const uint32_t LTrois = Cours(0, 3);
  const uint32_t LDecale = Cours(1, 2);
  // Pupil 1 attends the three-place course on Monday, pupil 2 the course
  // from slot 1 at every place of Monday.
  Base->CoursDEleveAPlace = [&](uint32_t e, int32_t p) -> uint32_t {
    const bool LLundi = p >= PlaceLundi(0) && p <= PlaceLundi(2);
    return !LLundi ? 0 : e == 1 ? LTrois : e == 2 ? LDecale : 0;
  };
  const struct {
    uint32_t Eleve;
    int32_t Place;
    uint32_t Cours, Restant;
  } LCas[] = {
      {1, PlaceLundi(0), LTrois, 3},  {1, PlaceLundi(1), LTrois, 2}, {1, PlaceLundi(2), LTrois, 1},
      {2, PlaceLundi(0), LDecale, 1},  // before the course's start: unsigned difference
      {2, PlaceLundi(2), LDecale, 1}, {3, PlaceLundi(0), 0, 1},      {0, PlaceLundi(0), 0, 1},
  };
  for (const auto& c : LCas) {
    uint32_t LCours = 99, LRestant = 99;
    int32_t LSemaine = 0;
    Requetes().CoursEtDureeRestanteALaPlace(c.Eleve, c.Place, LCours, LRestant, LSemaine);
    EXPECT_EQ(LCours, c.Cours) << c.Eleve << " " << c.Place;
    EXPECT_EQ(LRestant, c.Restant) << c.Eleve << " " << c.Place;
    EXPECT_EQ(LSemaine, 1) << c.Eleve << " " << c.Place;
  }
  const uint32_t p = Passage(1, Lundi(10, 25), Lundi(10, 30));
  EXPECT_EQ(Requetes().CoursDuPassage(p), LTrois);
  EXPECT_EQ(Requetes().CoursDuPassage(99), 0u);
}

}  // namespace requetes_passage_infirmerie_test

}  // namespace tessaron
