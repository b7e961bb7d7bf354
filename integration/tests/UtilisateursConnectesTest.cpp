// The connected users as the clients see them over loopback, on the built
// server program: the list and counts of the connected clients, and the
// disconnection of a client, which the server refuses to a user who is no
// administrator (nobody is disconnected) and carries out for an
// administrator, telling the client why.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "server/ServiceInfosServeur.h"

namespace tessaron {
namespace {

class UtilisateursConnectesBoucle : public ::testing::Test {
 protected:
  using S = essai::TServeurLanceEssai;

  std::unique_ptr<TClientProtocole> Ouvrir(const char16_t* ALogin, const char16_t* AMotDePasse,
                                           const char16_t* APoste) {
    return std::make_unique<essai::TClientConnecte>(Serveur, ALogin, AMotDePasse, APoste);
  }
  // The connection numbers the server lists, in increasing order.
  static std::vector<uint32_t> Connexions(TClientProtocole& AClient) {
    bool LExclusif = true;
    std::vector<TypeAffUtilisateurConnecte> t;
    AClient.Service<IServiceInfosServeur>(1)->GetInfosClientsConnectes(LExclusif, t);
    EXPECT_FALSE(LExclusif);
    std::vector<uint32_t> r;
    for (const TypeAffUtilisateurConnecte& l : t) r.push_back(l.IdentConnexion);
    std::sort(r.begin(), r.end());
    return r;
  }

  S Serveur{essai::ProgrammeServeur()};
};

TEST_F(UtilisateursConnectesBoucle, SeulUnAdministrateurDeconnecte) {
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  std::unique_ptr<TClientProtocole> LLea, LMarc, LPaul;
  ASSERT_NO_THROW(LLea = Ouvrir(S::KLogin, S::KMotDePasse, u"poste-lea"));
  ASSERT_NO_THROW(LMarc = Ouvrir(u"marc", S::KMotDePasse, u"poste-marc"));
  ASSERT_NO_THROW(LPaul =
                      Ouvrir(S::KLoginAdministrateur, S::KMotDePasseAdministrateur, u"poste-paul"));

  // Three clients of their own, connected in this order.
  std::vector<uint32_t> LConnexions = Connexions(*LLea);
  ASSERT_EQ(LConnexions.size(), 3u);
  const uint32_t LConnexionMarc = LConnexions[1];
  {
    uint32_t d = 0, v = 9, r = 9;
    bool LViaRelais = true;
    // Marc's number asked by Lea answers as hers would (0): not through a relay.
    LLea->Service<IServiceInfosServeur>(1)->NombreClientsConnectes(d, v, r, LViaRelais,
                                                                   LConnexionMarc);
    EXPECT_EQ(d, 3u);
    EXPECT_EQ(v, 0u);
    EXPECT_EQ(r, 0u);
    EXPECT_FALSE(LViaRelais);
  }

  // Lea is no administrator: refused, Marc stays.
  try {
    LLea->Service<IServiceInfosServeur>(1)->DeconnecterClientConnecte(
        LConnexionMarc, MDA_DeconnexionParAdministrateur);
    ADD_FAILURE() << "déconnexion acceptée";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"refusé"), UString::npos) << VersUtf8(e.Message());
  }
  std::vector<uint8_t> LAvis;
  EXPECT_FALSE(LMarc->Attendre(CM_DECONNEXION, LAvis, 300));
  EXPECT_EQ(Connexions(*LMarc), LConnexions);

  // Paul is: Marc is told why, then cut off.
  ASSERT_NO_THROW(LPaul->Service<IServiceInfosServeur>(1)->DeconnecterClientConnecte(
      LConnexionMarc, MDA_DeconnexionParAdministrateur));
  ASSERT_TRUE(LMarc->Attendre(CM_DECONNEXION, LAvis, 10000));
  ASSERT_FALSE(LAvis.empty());
  EXPECT_EQ(LAvis[0], MDA_DeconnexionParAdministrateur);
  LConnexions.erase(LConnexions.begin() + 1);
  for (int i = 0; i < 100 && Connexions(*LLea) != LConnexions; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(Connexions(*LLea), LConnexions);
}

}  // namespace
}  // namespace tessaron
