// Lateness through the built server program, on the realistic school its
// writer wrote with a year that starts this week: the modifying user enters
// a lateness for three pupils of a class at one place of a worked day
// ahead, then the same entry for the first pupil again, which takes his
// away; the yearly purge and the working-day conversion are refused to that
// user and left to the administrator, who also reaches the punishment and
// sanction services under their interfaces. The server opens its base
// again, and the file holds the two other pupils' lateness, each with its
// follow-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/core/RequetesPlaces.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {
namespace retards_servis {
namespace {

namespace fs = std::filesystem;
using essai::Refus;

// Three pupils of one class (Idents) and the second place of a worked day
// at least two weeks ahead.
struct TChoix {
  std::vector<uint32_t> Eleves;
  uint32_t Place = 0;
};

TChoix Choisir(TBaseXiSco* b) {
  TChoix r;
  std::map<uint32_t, std::vector<uint32_t>> LParClasse;
  TXiRelationRessourceEleve* m = b->XiRelationRessourceEleve();
  for (uint32_t n : m->GetNumerosArticles()) {
    const TypeRelationRessourceEleve& x = m->Article(n);
    if (x.GenreRessource == TypeGenreRessource::Classe)
      LParClasse[x.NumeroRessource].push_back(x.NumeroEleve);
  }
  for (auto& [k, LDeClasse] : LParClasse) {
    std::sort(LDeClasse.begin(), LDeClasse.end());
    LDeClasse.erase(std::unique(LDeClasse.begin(), LDeClasse.end()), LDeClasse.end());
    if (LDeClasse.size() < 3) continue;
    for (size_t i = 0; i < 3; ++i) r.Eleves.push_back(b->XiEleve()->GetIdent(LDeClasse[i]));
    break;
  }
  const TDateTime LPremiere = b->ParametresAnnee()->GetPremiereDate();
  for (int j = 14; j < 120 && r.Place == 0; ++j) {
    const int32_t p =
        b->RequetesPlaces()->PremierePlaceAbsolueDeDate(TDateTime(LPremiere.Valeur + j));
    if (p >= 0 && b->RequetesPlaces()->EstPlaceJourTravaille(p, true)) r.Place = uint32_t(p) + 1;
  }
  return r;
}

// The Monday of this week, AAAA-MM-JJ.
std::string LundiDeCetteSemaine() {
  const double LAujourdhui = std::floor(MaintenantTachesPlanifiees().Valeur);
  const double LLundi = LAujourdhui - double((JourDeLaSemaine(LAujourdhui) + 5) % 7);
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(LLundi, a, m, j);
  char t[16];
  std::snprintf(t, sizeof t, "%04d-%02d-%02d", a, m, j);
  return t;
}

TEST(RetardsServis, LaSaisieDeGrilleBasculeEtLesPurgesRestentALAdministrateur) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = LServeur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LBase.parent_path());
  const fs::path LSortie = LServeur.Racine / "ecriture.txt";
  ASSERT_EQ(essai::EcrireEcole(
                {LBase.string(), "--taille", "realiste", "--premier-jour", LundiDeCetteSemaine()},
                LSortie),
            0)
      << LServeur.Lire(LSortie);
  TChoix c;
  {
    // The reader lets go of the file before the server opens it.
    TBaseScoEssai b;
    banc::TEcritureBaseEcole LLecture;
    LLecture.Lier(&*b);
    ASSERT_FALSE(LLecture.Lire(LBase.string()));
    c = Choisir(&*b);
  }
  ASSERT_EQ(c.Eleves.size(), 3u) << "no class of three pupils";
  ASSERT_NE(c.Place, 0u) << "no worked day ahead";

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LClient(LServeur);
    auto r = LClient.Service<IServiceRetard>();
    EXPECT_EQ(Refus([&] { r->GererPourLesEleves(c.Eleves, c.Place, 0, 5, 0); }), "(rien)");
    EXPECT_EQ(
        Refus([&] { r->GererPourLesEleves(std::vector<uint32_t>{c.Eleves[0]}, c.Place, 0, 5, 0); }),
        "(rien)");
    EXPECT_NE(Refus([&] { r->SupprimerTousLesRetardsEleveDePlusDUnAn(); }).find("refusé"),
              std::string::npos);
    EXPECT_NE(Refus([&] { r->ConvertirSuivantJoursOuvresEtFeries(); }).find("refusé"),
              std::string::npos);
  }
  {
    essai::TClientBaseServie LAdministrateur(LServeur,
                                             essai::TServeurLanceEssai::KLoginAdministrateur,
                                             essai::TServeurLanceEssai::KMotDePasseAdministrateur);
    EXPECT_EQ(Refus([&] {
                LAdministrateur.Service<IServiceRetard>()->ConvertirSuivantJoursOuvresEtFeries();
              }),
              "(rien)");
    EXPECT_EQ(
        Refus([&] {
          LAdministrateur.Service<IServicePunition>()->SupprimerToutesLesPunitionsDePlusDUnAn();
        }),
        "(rien)");
    EXPECT_EQ(
        Refus([&] {
          LAdministrateur.Service<IServiceSanction>()->SupprimerToutesLesSanctionsDePlusDUnAn();
        }),
        "(rien)");
  }
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  // The base with the lateness' follow-ups opens again.
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TXiRetard* t = b->XiRetard();
  std::vector<uint32_t> LEleves;
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeRetard& x = t->Article(n);
    if (x.Place != c.Place) continue;
    LEleves.push_back(b->XiEleve()->GetIdent(x.NumeroEleve));
    EXPECT_EQ(x.Duree, 5u);
    EXPECT_TRUE(b->XiMotifRetard()->EstMotifNonEncoreConnu(x.NumeroMotif));
    EXPECT_EQ(b->XiSuiviAbsenceRetard()->ListerParElement(n, GAR_Retard).size(), 1u);
  }
  std::vector<uint32_t> LAttendus{c.Eleves[1], c.Eleves[2]};
  std::sort(LEleves.begin(), LEleves.end());
  std::sort(LAttendus.begin(), LAttendus.end());
  EXPECT_EQ(LEleves, LAttendus);
}

}  // namespace
}  // namespace retards_servis
}  // namespace tessaron
