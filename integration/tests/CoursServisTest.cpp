// The course services of the served base, called by a client of the built
// server program over loopback, on the default base it creates: a user who
// may modify the base suspends and resumes the compaction of courses and
// gets the course service's answers (an empty creation, a wrong sense
// refused); an administrator's operation and a server-internal facade are
// refused to him. The served base carries the engine's objects that its
// calculation caches build at each read: its violation manager is switched
// on by an administrator and then takes the users' updates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_cours_servis {
namespace {

// The message of the exception that AAppel raises ("(rien)" when none).

TEST(CoursServis, UnClientAppelleLeServiceDesCoursSelonSesDroits) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  essai::TClientConnecte LClient(LServeur);
  TGUID LListe;
  ASSERT_NO_THROW(LListe = LClient.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
  auto LCours = LClient.Service<IServiceCoursDirect>(1, LListe);

  // The compaction suspended then resumed by this connection.
  EXPECT_EQ(Refus([&] { LCours->VerrouillerCompactage(1, {}, 0); }), "(rien)");
  EXPECT_EQ(Refus([&] { LCours->VerrouillerCompactage(-1, {}, 0); }), "(rien)");
  // The service's own answers: nothing asked, nothing made; a sense other
  // than -1, 0 or +1 refused.
  std::vector<uint32_t> LCrees{99};
  ASSERT_NO_THROW(LCrees =
                      LCours->CreerCoursSimples(0, TypeGenrePeriode::SemaineAB, TypeDomaine(), 0, 0,
                                                {}, TypeGenreRessource::Salle, 0, true, 0, {}));
  EXPECT_TRUE(LCrees.empty());
  const std::string LSens = Refus([&] { LCours->VerrouillerCompactage(2, {}, 0); });
  EXPECT_NE(LSens, "(rien)");
  EXPECT_EQ(LSens.find("refusé"), std::string::npos) << LSens;

  // An administrator's operation is refused to a user who may modify; the
  // facade kept inside the server is refused to every client.
  const std::string LDroit = Refus([&] { LCours->RemplacerCalendrier(0xFFFFFFFFu, 0); });
  EXPECT_NE(LDroit.find("refusé"), std::string::npos) << LDroit;
  const std::string LLocal =
      Refus([&] { LClient.Service<IServiceCours>(1, LListe)->SuspendreCompactage(); });
  EXPECT_NE(LLocal.find("refusé"), std::string::npos) << LLocal;

  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

// The violation manager exists only where the base's calculation caches built
// it (without it, switching it on is refused with "Violations non activables
// si G_Violations non définie"); once an administrator switched it on, the
// base rebuilt its violations and takes a user's update, refused before.
TEST(CoursServis, LaBaseServieALeGestionnaireDeViolationsDeSesCachesDeCalcul) {
  using S = essai::TServeurLanceEssai;
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  auto Ouvrir = [&](const char16_t* ALogin, const char16_t* AMotDePasse) {
    return std::make_unique<essai::TClientConnecte>(LServeur, ALogin, AMotDePasse);
  };
  std::unique_ptr<TClientProtocole> LLea, LPaul;
  ASSERT_NO_THROW(LLea = Ouvrir(S::KLogin, S::KMotDePasse));
  ASSERT_NO_THROW(LPaul = Ouvrir(S::KLoginAdministrateur, S::KMotDePasseAdministrateur));
  TGUID LListe;
  ASSERT_NO_THROW(LListe = LLea->Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
  auto LPlacementLea = LLea->Service<IServicePlacementCoursDirect>(1, LListe);
  auto LPlacementPaul = LPaul->Service<IServicePlacementCoursDirect>(1, LListe);
  const std::vector<uint32_t> LAucun;
  auto MettreAJour = [&] {
    return Refus([&] {
      LPlacementLea->MettreAJourViolations(LAucun, TypeDomaine::DepuisValeur(TypeDomaine::Masque),
                                           0xFFFFFFFFu, cModeManuel);
    });
  };

  EXPECT_EQ(MettreAJour(), "Tentative de mettre à jour violations non activées");
  // Switching is an administrator's.
  EXPECT_NE(Refus([&] { LPlacementLea->ActiverViolations(cActiverViolations); }).find("refusé"),
            std::string::npos);
  EXPECT_EQ(Refus([&] { LPlacementPaul->ActiverViolations(cActiverViolations); }), "(rien)");
  EXPECT_EQ(MettreAJour(), "(rien)");
  EXPECT_EQ(Refus([&] { LPlacementPaul->ActiverViolations(cReconstruireViolations); }), "(rien)");
  EXPECT_EQ(Refus([&] { LPlacementPaul->ActiverViolations(cDesactiverViolations); }), "(rien)");
  EXPECT_EQ(MettreAJour(), "Tentative de mettre à jour violations non activées");

  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

}  // namespace
}  // namespace essai_cours_servis
}  // namespace tessaron
