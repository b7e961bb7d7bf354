// A room group's ranks rebuilt from the courses that use it, on a base with
// every served service: ranked teachers keep their order, new ones follow by
// number, dropped ones go; class parts rank their class once; a father course
// counts through its sons; the group's other ranks stay.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/interfaces/timetable/ServiceSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/life/tests/EmploiDuTempsAbsencesEssai.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"

namespace tessaron {
namespace {

using G = TypeGenreRessource;
using TRang = std::tuple<G, uint32_t, uint32_t>;  // kind, resource, rank

class PrioritesGroupeDeSalles : public ::testing::Test {
 protected:
  IPtr<IServicePrioriteRessourceGroupeDeSalles> S() {
    return ServiceRequis<IServicePrioriteRessourceGroupeDeSalles>(&*E.Base);
  }
  uint32_t Salle() {
    TypeSalle s;
    E.Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"S" + U(std::to_string(++FSalles));
    return E.Refs.Creer(E.Base->XiSalle(), s);
  }
  uint32_t Cours(std::initializer_list<essai::TRessource> AR) {
    TypeDomaine s;
    s.AjouterIntervalle(1, 10);
    return E.Cours(E.P(0, ++FPlace % 5), 1, s, AR);
  }
  void Ranger(G AGenre, std::vector<uint32_t> ARessources) {
    for (uint32_t i = 0; i < ARessources.size(); ++i) {
      uint32_t n = 0;
      S()->Creer(Groupe, ARessources[i], AGenre, i, n);
    }
  }
  std::vector<TRang> Rangs() {
    TXiPrioriteRessourceGroupeDeSalles* t = E.Base->XiPrioriteRessourceGroupeDeSalles();
    std::vector<TRang> r;
    for (uint32_t n : t->ListerPrioritesDuGroupeDeSalles(Groupe)) {
      const TypePrioriteRessourceGroupeDeSalles& p = t->Article(n);
      r.emplace_back(p.GenreRessource, p.NumeroRessource, p.PrioriteRessource);
    }
    return r;
  }

  essai::TEmploiDuTempsAbsencesEssai E;
  uint32_t Groupe = Salle();
  uint32_t a = E.Professeur(), b = E.Professeur(), c = E.Professeur();

 private:
  int FSalles = 0;
  uint32_t FPlace = 0;
};

// Ranked 7 then 3, taught by 3, 7 and 5: 7, 3, 5; with 3 and 7 only, the
// ranking is left as it was.
TEST_F(PrioritesGroupeDeSalles, LesRangesGardentLeurOrdre) {
  Ranger(G::Professeur, {c, a});
  Cours({{G::Salle, Groupe}, {G::Professeur, a}});
  Cours({{G::Salle, Groupe}, {G::Professeur, c}});
  const std::vector<uint32_t> LAvant =
      E.Base->XiPrioriteRessourceGroupeDeSalles()->ListerPrioritesDuGroupeDeSalles(Groupe);
  S()->MiseAJourDeGroupeDeSalles(Groupe);
  EXPECT_EQ(E.Base->XiPrioriteRessourceGroupeDeSalles()->ListerPrioritesDuGroupeDeSalles(Groupe),
            LAvant);
  Cours({{G::Salle, Groupe}, {G::Professeur, b}});
  S()->MiseAJourDeGroupeDeSalles(Groupe);
  EXPECT_EQ(Rangs(), (std::vector<TRang>{
                         {G::Professeur, c, 0}, {G::Professeur, a, 1}, {G::Professeur, b, 2}}));
}

// A teacher who no longer teaches in the group goes, the next move up.
TEST_F(PrioritesGroupeDeSalles, UnProfesseurAbandonneEstRetire) {
  Ranger(G::Professeur, {a, b, c});
  Cours({{G::Salle, Groupe}, {G::Professeur, a}});
  Cours({{G::Salle, Groupe}, {G::Professeur, c}});
  S()->MiseAJourDeGroupeDeSalles(Groupe);
  EXPECT_EQ(Rangs(), (std::vector<TRang>{{G::Professeur, a, 0}, {G::Professeur, c, 1}}));
}

// Two parts of one class rank it once; a father course counts through its
// son; the group's room ranks stay.
TEST_F(PrioritesGroupeDeSalles, PartiesPeresEtAutresGenres) {
  const uint32_t K = E.Classe();
  auto Partie = [&](const char16_t* ANom) {
    TypePartieDeClasse p;
    E.Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = K;
    return E.Refs.Creer(E.Base->XiPartieDeClasse(), p);
  };
  Cours({{G::Salle, Groupe}, {G::PartieDivision, Partie(u"A")}});
  Cours({{G::Salle, Groupe}, {G::PartieDivision, Partie(u"B")}});
  const uint32_t LPere = Cours({{G::Salle, Groupe}, {G::Professeur, a}});
  TypeCours p = E.Base->XiCours()->Article(LPere);
  p.Parente = TypeParenteCours::CoursPere;
  E.Base->XiCours()->Modifier(LPere, p);
  const uint32_t LFils = Cours({{G::Salle, Groupe}, {G::Professeur, b}});
  TypeCours f = E.Base->XiCours()->Article(LFils);
  f.Parente = TypeParenteCours::CoursFils;
  f.NumeroCoursPere = LPere;
  E.Base->XiCours()->Modifier(LFils, f);
  const uint32_t LAutreSalle = Salle();
  Ranger(G::Salle, {LAutreSalle});
  S()->MiseAJourDeGroupeDeSalles(Groupe);
  EXPECT_EQ(Rangs(), (std::vector<TRang>{
                         {G::Professeur, b, 0}, {G::Classe, K, 0}, {G::Salle, LAutreSalle, 0}}));
}

}  // namespace
}  // namespace tessaron
