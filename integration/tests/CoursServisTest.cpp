// The course services of the served base, called by a client of the built
// server program over loopback, on the default base it creates: a user who
// may modify the base suspends and resumes the compaction of courses and
// gets the course service's answers (an empty creation, a wrong sense
// refused); an administrator's operation and a server-internal facade are
// refused to him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/interfaces/ServiceSco_Cours.h"
#include "school/interfaces/ServiceSco_CoursDirect.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {
namespace essai_cours_servis {
namespace {

// The message of the exception that AAppel raises ("(rien)" when none).
template <class F>
std::string Refus(F&& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  }
  return "(rien)";
}

TEST(CoursServis, UnClientAppelleLeServiceDesCoursSelonSesDroits) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  TClientProtocole LClient(TClientProtocole::ConnecterTcp(u"127.0.0.1", LServeur.PortTcp, false));
  LClient.EnvoyerHost(GP_Client, u"poste");
  ASSERT_NO_THROW(LClient.Ouvrir(essai::TServeurLanceEssai::KLogin,
                                 essai::TServeurLanceEssai::KMotDePasse, LServeur.ServeurDonnees));
  TGUID LListe;
  ASSERT_NO_THROW(LListe = LClient.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
  auto LCours = LClient.Service<IServiceCoursDirect>(1, LListe);

  // The compaction suspended then resumed by this connection.
  EXPECT_EQ(Refus([&] { LCours->VerrouillerCompactage(1, {}, 0); }), "(rien)");
  EXPECT_EQ(Refus([&] { LCours->VerrouillerCompactage(-1, {}, 0); }), "(rien)");
  // The service's own answers: nothing asked, nothing made; a sense other
  // than -1, 0 or +1 refused.
  std::vector<uint32_t> LCrees{99};
  ASSERT_NO_THROW(LCrees = LCours->CreerCoursSimples(0, TypeGenrePeriode::SemaineAB, TypeDomaine(), 0, 0, {},
                                                     TypeGenreRessource::Salle, 0, true, 0, {}));
  EXPECT_TRUE(LCrees.empty());
  const std::string LSens = Refus([&] { LCours->VerrouillerCompactage(2, {}, 0); });
  EXPECT_NE(LSens, "(rien)");
  EXPECT_EQ(LSens.find("refusé"), std::string::npos) << LSens;

  // An administrator's operation is refused to a user who may modify; the
  // facade kept inside the server is refused to every client.
  const std::string LDroit = Refus([&] { LCours->RemplacerCalendrier(0xFFFFFFFFu, 0); });
  EXPECT_NE(LDroit.find("refusé"), std::string::npos) << LDroit;
  const std::string LLocal = Refus([&] { LClient.Service<IServiceCours>(1, LListe)->SuspendreCompactage(); });
  EXPECT_NE(LLocal.find("refusé"), std::string::npos) << LLocal;

  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

}  // namespace
}  // namespace essai_cours_servis
}  // namespace tessaron
