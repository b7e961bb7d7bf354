// Pupil memberships through the built server program: a modifying client
// creates two classes and a pupil in the first, then moves the pupil to the
// second from a day in the middle of the base's year; a move whose start is
// after its end is refused. After a restart the base file holds the first
// class up to the day before the move and the second from that day to the
// open end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace essai_appartenances_servies {
namespace {

using essai::Refus;
using S = essai::TServeurLanceEssai;
using TLigne = std::tuple<uint32_t, double, double>;  // class number, first, last day

std::vector<TLigne> ClassesDeLEleve(const essai::TBaseServieRelue& b, uint32_t AEleve) {
  std::vector<TLigne> r;
  TXiRelationRessourceEleve* t = b->XiRelationRessourceEleve();
  for (uint32_t n : t->ListerRelationsDEleveParGenre(TypeGenreRessource::Classe, AEleve)) {
    const TypeRelationRessourceEleve& x = t->Article(n);
    r.emplace_back(x.NumeroRessource, x.DateDebut.Valeur, x.DateFin.Valeur);
  }
  std::sort(r.begin(), r.end(),
            [](const TLigne& a, const TLigne& c) { return std::get<1>(a) < std::get<1>(c); });
  return r;
}

TEST(AppartenancesElevesServies, UnEleveChangeDeClasseEtLeGardeApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LClasseA = 0, LClasseB = 0, LEleve = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto k = c.Service<IServiceClasse>();
    ASSERT_EQ(Refus([&] { k->Creer(u"5A", false, LClasseA); }), "(rien)");
    ASSERT_EQ(Refus([&] { k->Creer(u"5B", false, LClasseB); }), "(rien)");
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceEleve>()->CreerDansClasse(u"Orsini", u"Lison", 40500, LClasseA,
                                                            LEleve);
              }),
              "(rien)");
    ASSERT_NE(LEleve, 0u);
  }
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  // The day of the move: in the middle of the year the new base holds.
  double LJour = 0, LDernier = 0;
  {
    essai::TBaseServieRelue b(LServeur);
    ASSERT_EQ(b.Erreur, "");
    const double p = b->ParametresAnnee()->GetPremiereDate().Valeur;
    LDernier = b->ParametresAnnee()->GetDerniereDate().Valeur;
    ASSERT_LT(p + 60, LDernier);
    LJour = std::floor((p + LDernier) / 2);
    const uint32_t e = b->XiEleve()->GetNumeroParIdent(LEleve);
    ASSERT_NE(e, 0u);
    const uint32_t a = b->XiClasse()->GetNumeroParIdent(LClasseA);
    EXPECT_EQ(ClassesDeLEleve(b, e), (std::vector<TLigne>{{a, 0, CDateSansFin}}));
  }

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    auto g = c.Service<IServiceGestionRessourcesDeleve>();
    std::vector<TypeIntervalDateTime> LDates;
    EXPECT_EQ(Refus([&] {
                g->AffecterLEleveALaClasseEntreLesDates(LEleve, LClasseB, LJour + 10, LJour, false,
                                                        true, false, LDates);
              }),
              "La date d'entrée est supérieure à la date de sortie");
    ASSERT_EQ(Refus([&] {
                g->AffecterLEleveALaClasseEntreLesDates(LEleve, LClasseB, LJour, CDateSansFin,
                                                        false, true, false, LDates);
              }),
              "(rien)");
    // The dates added: from the day to the year's last.
    EXPECT_EQ(LDates, (std::vector<TypeIntervalDateTime>{{LJour, LDernier}}));
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t e = b->XiEleve()->GetNumeroParIdent(LEleve);
  const uint32_t a = b->XiClasse()->GetNumeroParIdent(LClasseA);
  const uint32_t d = b->XiClasse()->GetNumeroParIdent(LClasseB);
  ASSERT_NE(d, 0u);
  EXPECT_EQ(ClassesDeLEleve(b, e),
            (std::vector<TLigne>{{a, 0, LJour - 1}, {d, LJour, CDateSansFin}}));
}

}  // namespace
}  // namespace essai_appartenances_servies
}  // namespace tessaron
