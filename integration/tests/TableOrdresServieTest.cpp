// The server program's table of orders over loopback: every order a client
// sends goes through it with the rights of the client's login. The test
// orders, which hold the server's main thread, are refused to a modifying
// user and run for an administrator; a registered order class that the
// server does not declare (its base-load command, which only it sends to its
// peers) is refused to both, and so are the test clients' base orders out
// of the test mode. Each refusal travels back as the order's exception; the
// connection and the server go on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/OrdresClientEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "network/CvServeurDonnees.h"
#include "network/OrdresTestReseau.h"
#include "school/files/ModuleScoServeurDonnees.h"
#include "school/files/OrdresBaseTests.h"

namespace tessaron {
namespace table_ordres_servie {
namespace {

using essai::Envoyer;
using essai::TServeurLanceEssai;

std::unique_ptr<TClientProtocole> Connecter(TServeurLanceEssai& AServeur, const char16_t* ALogin,
                                            const char16_t* AMotDePasse) {
  return std::make_unique<essai::TClientConnecte>(AServeur, ALogin, AMotDePasse);
}

// The test order's answer: its number echoed, or "refus: <message>".
std::string OrdreDeTest(TClientProtocole& AClient, uint32_t ANumero) {
  auto o = Nouveau<TPremierOrdre>(true);
  o->FNumero = ANumero;
  const std::string e = Envoyer(AClient, *o);
  return e.empty() ? std::to_string(o->FNumero) : "refus: " + e;
}

// The connection still runs the orders it may.
std::string TestConnexion(TClientProtocole& AClient) {
  auto o = Nouveau<TCommandeTestConnexion>(true);
  o->NombreValeurs = 3;
  return Envoyer(AClient, *o);
}

TEST(TableOrdresServie, ChaqueOrdreDemandeSonDroitALaConnexion) {
  TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  std::unique_ptr<TClientProtocole> LModif, LAdministrateur;
  ASSERT_NO_THROW(
      LModif = Connecter(LServeur, TServeurLanceEssai::KLogin, TServeurLanceEssai::KMotDePasse));
  ASSERT_NO_THROW(LAdministrateur = Connecter(LServeur, TServeurLanceEssai::KLoginAdministrateur,
                                              TServeurLanceEssai::KMotDePasseAdministrateur));

  EXPECT_EQ(OrdreDeTest(*LModif, 7),
            "refus: Ordre TPremierOrdre refusé : droit AdministrateurOuSuperviseur non accordé");
  EXPECT_EQ(OrdreDeTest(*LAdministrateur, 7), "7");

  for (TClientProtocole* c : {LModif.get(), LAdministrateur.get()}) {
    auto o = Nouveau<TCommandeModificationChargementBase>(true);
    o->FNomBase = u"Autre.kiv";
    EXPECT_EQ(Envoyer(*c, *o), "Ordre inconnu : TCommandeModificationChargementBase");
    EXPECT_EQ(TestConnexion(*c), "");
    EXPECT_FALSE(c->ConnexionFermee());
  }
  // Out of the test mode, the test clients' base orders are unknown even to
  // an administrator.
  auto v = Nouveau<TOrdreVerifierBase>(true);
  EXPECT_EQ(Envoyer(*LAdministrateur, *v), "Ordre inconnu : TOrdreVerifierBase");
  EXPECT_EQ(OrdreDeTest(*LAdministrateur, 8), "8");

  LModif->Deconnecter();
  LAdministrateur->Deconnecter();
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

}  // namespace
}  // namespace table_ordres_servie
}  // namespace tessaron
