// The teacher's timetable constraints: each limit corrected against the
// others and the grid, the half-board days, a fresh record, and the reset
// of many teachers through the array setters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/model/settings/ParametresGrille.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_contraintes_professeur {

using V = std::vector<uint32_t>;

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;

class ContraintesProfesseur : public ::testing::Test {
 protected:
  TProfesseursEssai E;
  IPtr<IServiceProfesseur> S() { return E.Profs(); }
  const TypeContraintesProfesseur& C(uint32_t n) { return E.Contraintes(n); }
  uint32_t Jours() { return E.Base->ParametresGrille()->GetJoursParSemaine(); }
  uint32_t Places() { return E.Base->ParametresGrille()->GetPlacesParJour(); }
};

// The daily limit lowers the half-day limits above it; a half-day limit
// stays within the daily one; 0 is no limit.
TEST_F(ContraintesProfesseur, LesLimitesDeLaJournee) {
  const struct {
    const char* Cas;
    uint32_t Jour, Matin, ApresMidi;  // before
    const char* Setter;
    uint32_t Valeur;
    uint32_t JourApres, MatinApres, ApresMidiApres;
  } KCas[] = {
      {"jour 4 abaisse le matin", 0, 5, 3, "Jour", 4, 4, 4, 3},
      {"jour 0 ne change rien", 0, 5, 3, "Jour", 0, 0, 5, 3},
      {"matin au-dessus du jour", 4, 0, 0, "Matin", 6, 4, 4, 0},
      {"matin sans limite du jour", 0, 0, 0, "Matin", 6, 0, 6, 0},
      {"après-midi au-dessus du jour", 4, 0, 0, "ApresMidi", 9, 4, 0, 4},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t n = E.Creer(U(std::string(c.Cas)));
    S()->ModifierMaxHeuresParJour(n, 0);
    S()->ModifierMaxHeuresMatin(n, c.Matin);
    S()->ModifierMaxHeuresApresMidi(n, c.ApresMidi);
    S()->ModifierMaxHeuresParJour(n, c.Jour);
    const std::string s = c.Setter;
    if (s == "Jour") S()->ModifierMaxHeuresParJour(n, c.Valeur);
    if (s == "Matin") S()->ModifierMaxHeuresMatin(n, c.Valeur);
    if (s == "ApresMidi") S()->ModifierMaxHeuresApresMidi(n, c.Valeur);
    EXPECT_EQ(C(n).MaxHeuresParJour, c.JourApres);
    EXPECT_EQ(C(n).MaxHeuresMatin, c.MatinApres);
    EXPECT_EQ(C(n).MaxHeuresApresMidi, c.ApresMidiApres);
  }
}

// The shortened days stay within the week, the hours within the day (one
// place at least is left); each field is the one its setter names.
TEST_F(ContraintesProfesseur, LesJoursEcourtesDansLaGrille) {
  const uint32_t n = E.Creer(u"Grille");
  ASSERT_GT(Places(), 1u);
  S()->ModifierJoursEcourtesMatin(n, Jours() + 2);
  EXPECT_EQ(C(n).JoursEcourtesAuPlusTotGarantis, Jours());
  S()->ModifierJoursEcourtesApresMidi(n, 1);
  EXPECT_EQ(C(n).JoursEcourtesAuPlusTardGarantis, 1u);
  S()->ModifierHeuresEcourteesApresMidi(n, Places());
  EXPECT_EQ(C(n).NombreHeuresEcourteesAuPlusTard, Places() - 1);
  S()->ModifierHeuresEcourteesApresMidi(n, Places() - 1);
  EXPECT_EQ(C(n).NombreHeuresEcourteesAuPlusTard, Places() - 1);
  S()->ModifierHeuresEcourteesMatin(n, 1);
  EXPECT_EQ(C(n).NombreHeuresEcourteesAuPlusTot, 1u);
  // An unsigned value far above everything.
  S()->ModifierHeuresEcourteesMatin(n, 0xFFFFFFFFu);
  EXPECT_EQ(C(n).NombreHeuresEcourteesAuPlusTot, Places() - 1);
}

TEST_F(ContraintesProfesseur, LesJoursDeDemiPension) {
  constexpr TypeJoursSemaine KLundi = 1, KJeudi = 8;
  const uint32_t n = E.Creer(u"Cantine");
  S()->ModifierJoursConcernesDemiPension(n, KLundi | KJeudi);
  S()->AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, KLundi, false);
  EXPECT_EQ(C(n).JoursConcernesDemiPension, KJeudi);
  S()->AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, KLundi, true);
  EXPECT_EQ(C(n).JoursConcernesDemiPension, KLundi | KJeudi);
  // The teacher not yet designated is accepted, the empty one refused.
  S()->ModifierJoursConcernesDemiPension(E.NonDesigne(), KJeudi);
  EXPECT_EQ(C(E.NonDesigne()).JoursConcernesDemiPension, KJeudi);
  EXPECT_EQ(Refus([&] { S()->ModifierJoursConcernesDemiPension(E.Vide(), KJeudi); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
}

TEST_F(ContraintesProfesseur, AffecterContraintesInitialesGardeLAncien) {
  const uint32_t n = E.Creer(u"Neuf");
  S()->ModifierMaxMatinsTravailles(n, 3);
  const uint32_t LAncien = E.Prof(n).NumeroContraintes;
  S()->AffecterContraintesInitiales(n);
  EXPECT_NE(E.Prof(n).NumeroContraintes, LAncien);
  TypeContraintesProfesseur d;
  E.Base->XiContraintesProfesseur()->ValeursParDefaut(d);
  EXPECT_EQ(C(n).MaxMatinsTravailles, d.MaxMatinsTravailles);
  ASSERT_TRUE(E.Base->XiContraintesProfesseur()->ArticleExiste(LAncien));
  EXPECT_EQ(E.Base->XiContraintesProfesseur()->Article(LAncien).MaxMatinsTravailles, 3u);
}

// Every limit back to the table's defaults, a teacher listed twice treated
// once; one that fails a step is named once and not tried again (the
// teacher not yet designated fails the limits, and would pass the
// half-board days).
TEST_F(ContraintesProfesseur, ReInitialiserContraintesTableau) {
  const uint32_t a = E.Creer(u"Ra"), b = E.Creer(u"Rb"), x = E.NonDesigne();
  S()->ModifierJoursConcernesDemiPension(x, 0x15);
  for (uint32_t n : {a, b}) {
    S()->ModifierMaxHeuresParJour(n, 0);
    S()->ModifierMaxHeuresMatin(n, 2);
    S()->ModifierJoursLibresGarantis(n, 2);
    S()->ModifierTravailEnDemiJournee(n, true);
    S()->ModifierJoursConcernesDemiPension(n, 0x7F);
  }
  auto r = Supports<IResultatOperationTableau>(
      S()->ReInitialiserContraintesTableau(V{b, a, x, a}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(r);
  std::vector<uint32_t> LEchecs;
  r->GetNumerosEnErreur(LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{x});
  EXPECT_EQ(C(x).JoursConcernesDemiPension, 0x15);
  TypeContraintesProfesseur d;
  E.Base->XiContraintesProfesseur()->ValeursParDefaut(d);
  for (uint32_t n : {a, b}) {
    d.Ident = C(n).Ident;
    EXPECT_TRUE(
        TInfosChamps::De(InfoType<TypeContraintesProfesseur>()).CompareContenus(&d, &C(n)).empty());
  }
  // Nothing failed: a result only when asked for.
  EXPECT_FALSE(S()->ReInitialiserContraintesTableau(V{a}, OOT_ContinuerSiErreur));
  EXPECT_TRUE(S()->ReInitialiserContraintesTableau(V{a}, OOT_ContinuerSiErreurRetourSucces));
}

}  // namespace test_contraintes_professeur
}  // namespace tessaron
