// The iCalendar settings service as the clients reach it over loopback on
// the built server program: refused to a user who is no administrator
// (nothing written), written and read back whole by an administrator.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/serialisation/BinaryFormatter.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/interfaces/settings/ServiceSco_ParametresExportICAL.h"

namespace tessaron {
namespace {

class ParametresExportICALBoucle : public ::testing::Test {
 protected:
  using S = essai::TServeurLanceEssai;
  std::unique_ptr<TClientProtocole> Ouvrir(const char16_t* ALogin, const char16_t* AMotDePasse) {
    return std::make_unique<essai::TClientConnecte>(Serveur, ALogin, AMotDePasse);
  }
  static void Ecrire(TClientProtocole& AClient, const std::string& ATexte) {
    TFluxSerialisable f;
    f.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
    const TFluxSerialisable* p = &f;
    AClient.Service<IServiceParametresExportICAL>(1)->EcrireParametres(p);
  }
  S Serveur{essai::ProgrammeServeur()};
};

TEST_F(ParametresExportICALBoucle, SeulUnAdministrateurEcritEtRelit) {
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  std::unique_ptr<TClientProtocole> LLea, LPaul;
  ASSERT_NO_THROW(LLea = Ouvrir(S::KLogin, S::KMotDePasse));
  ASSERT_NO_THROW(LPaul = Ouvrir(S::KLoginAdministrateur, S::KMotDePasseAdministrateur));

  EXPECT_THROW(Ecrire(*LLea, "<lea/>"), Exception);
  ASSERT_NO_THROW(Ecrire(*LPaul, "<parametres ical=\"1\"/>"));
  TFluxSerialisable* LLu = nullptr;
  EXPECT_THROW(LLea->Service<IServiceParametresExportICAL>(1)->LireParametres(LLu), Exception);
  ASSERT_NO_THROW(LPaul->Service<IServiceParametresExportICAL>(1)->LireParametres(LLu));
  ASSERT_NE(LLu, nullptr);
  std::unique_ptr<TFluxSerialisable> LGarde(LLu);
  EXPECT_EQ(std::string(LLu->Octets().begin(), LLu->Octets().end()), "<parametres ical=\"1\"/>");
}

}  // namespace
}  // namespace tessaron
