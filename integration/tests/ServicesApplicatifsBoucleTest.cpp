// The messages to read and Live@edu as the clients reach them over loopback,
// on the built server program: a user reads only his own messages; the
// users base's identity is its own list's; the Live@edu settings are read
// by a logged user, whose sign-on request comes back to his own connection
// as an order carrying the error (this machine has no certificate store); a
// connection that has not logged in is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "server/ServiceBasePubliee.h"
#include "service/administration/ServiceMessagesALire.h"
#include "service/hosting/ServiceGestionVoviVev.h"

namespace tessaron {
namespace {

class ServicesApplicatifsBoucle : public ::testing::Test {
 protected:
  using S = essai::TServeurLanceEssai;
  std::unique_ptr<TClientProtocole> Ouvrir(const char16_t* ALogin, const char16_t* AMotDePasse) {
    return std::make_unique<essai::TClientConnecte>(Serveur, ALogin, AMotDePasse);
  }
  S Serveur{essai::ProgrammeServeur()};
};

TEST_F(ServicesApplicatifsBoucle, PourLAppelantSeulement) {
  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  std::unique_ptr<TClientProtocole> LLea;
  ASSERT_NO_THROW(LLea = Ouvrir(S::KLogin, S::KMotDePasse));

  // Messages: her own (nothing kept: nil), nobody else's.
  auto LMessages = LLea->Service<IServiceMessagesALire>(1);
  TListeMessagesParDestinataire* l = nullptr;
  EXPECT_EQ(LMessages->GetMessages(0, Serveur.NumeroUtilisateur, {u"ETAT"}, l), nullptr);
  EXPECT_EQ(l, nullptr);
  for (auto [g, n] : {std::pair<uint8_t, uint32_t>{0, Serveur.NumeroAutreUtilisateur},
                      {1, Serveur.NumeroUtilisateur}}) {
    try {
      LMessages->GetMessages(g, n, {u"ETAT"}, l);
      ADD_FAILURE() << int(g) << " " << n;
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(u"destinataire"), UString::npos) << VersUtf8(e.Message());
    }
  }

  // Live@edu: the settings, then the sign-on answered to her connection.
  auto LVoviVev = LLea->Service<IServiceGestionVoviVev>(1);
  TypeInfosVoviVev i;
  i.Actif = true;
  LVoviVev->GetInfos(i);
  EXPECT_FALSE(i.Actif);
  LVoviVev->DemandeUrlConnexionUtilisateurConnecte(UL_Outlook);
  std::vector<uint8_t> p;
  ASSERT_TRUE(LLea->Attendre(CM_ENVOYER_OrdreReseau, p, 30000));
  TypeEnteteEnvoiOrdre e;
  ASSERT_TRUE(LireEnteteEnvoiOrdre(p.data(), static_cast<uint32_t>(p.size()), e));
  EXPECT_EQ(e.NomOrdre.Texte(), u"TCommandeEnvoiUrlConnexionVoviVev");
  const std::string LCorps(p.begin() + KTailleEnteteEnvoiOrdre, p.end());
  EXPECT_NE(LCorps.find("certificats"), std::string::npos) << LCorps;

  // The users base's identity, on interlocutor 8: its own list, not the
  // school base's.
  TGUID LUtilisateurs, LEcole;
  ASSERT_NO_THROW(LUtilisateurs =
                      LLea->Service<IServiceBasePubliee>(8)->IdentifiantReseauBasePubliee());
  EXPECT_NE(LUtilisateurs, TGUID());
  ASSERT_NO_THROW(LEcole = LLea->Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
  EXPECT_NE(LUtilisateurs, LEcole);

  // Not logged in: refused.
  auto LAnonyme = std::make_unique<TClientProtocole>(
      TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur.PortTcp, false));
  LAnonyme->EnvoyerHost(GP_Client, u"poste-2");
  EXPECT_ANY_THROW(LAnonyme->Service<IServiceGestionVoviVev>(1)->GetInfos(i));
}

}  // namespace
}  // namespace tessaron
