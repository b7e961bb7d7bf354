// The server state services on the built program, on the users base's
// interlocutor: a desktop client can neither stop a server with the
// server's own identifier nor report as a server peer; a logged HTTP server
// cannot name another connection nor put itself in service; its own launch
// is recorded, the network server itself then puts it in service, and once
// its connection closes the record is launched again without connection.
// An administrator's session hears each state the record goes through.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "integration/tests/ServeurLanceEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "network/ClientProtocole.h"
#include "network/OrdresBaseUtilisateurs.h"
#include "network/TraitementOrdreReseau.h"
#include "server/ServiceBasePubliee.h"
#include "service/hosting/ClientsServeursEtat.h"
#include "service/hosting/IntfServiceEtatServeur.h"

namespace tessaron {
namespace essai_etats_serveurs_servis {
namespace {

using essai::TServeurLanceEssai;

inline constexpr uint32_t KInterlocuteurBaseUtilisateurs = 8;
constexpr int32_t K = KIdentConnexionServeurLuiMeme;

// Whether AClient is told that the secondary server AIdent reached
// AEtat (within 10 s of each order). A change order reads its record when
// it is sent: two changes in one request both tell the last state.
bool EtatRecu(TClientProtocole& AClient, uint32_t AIdent, TypeEtatServeur AEtat) {
  std::vector<uint8_t> p;
  while (AClient.Attendre(CM_ENVOYER_OrdreReseau, p, 10000)) {
    TypeEnteteEnvoiOrdre e;
    if (!LireEnteteEnvoiOrdre(p.data(), static_cast<uint32_t>(p.size()), e)) continue;
    bool LAttente = true;
    IPtr<TOrdreReseau> o;
    try {
      o = LireOrdreRequete(p.data() + KTailleEnteteEnvoiOrdre, e.Taille, e.NomOrdre.Texte(),
                           nullptr, LAttente);
    } catch (const Exception&) {
      continue;
    }
    auto* m = dynamic_cast<TOrdreModificationServeurSecondaire*>(o.get());
    if (m && m->Numero() == AIdent && m->EnregistrementRecu().Etat == AEtat) return true;
  }
  return false;
}

// The message of the refusal ACall raises; empty when it passes.
template <class F>
std::string Refus(F&& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  }
  return {};
}

TEST(EtatsServeursServis, SeulLePairServeurSeLanceEtLeServeurLeMetEnService) {
  TServeurLanceEssai s{essai::ProgrammeServeur()};
  const UString LSuperviseur = s.DefinirMotDePasseSuperviseur(u"Super-2026");
  uint32_t LSecondaire = 0;
  s.AvecBaseUtilisateurs([&](TGestionBaseUtilisateurs& g) {
    TBaseXiUTI* b = g.GetBaseUtilisateurs();
    TypeServeurSecondaire r;
    r.GUID = u"web-1";
    r.NomPublie = u"Web";
    r.NumeroServeurDonnees = s.ServeurDonnees;
    LSecondaire =
        b->ServeursSecondaires()->GetIdentExistant(b->ServeursSecondaires()->CreerArticle(r));
    ASSERT_TRUE(g.Ecrire());
  });
  ASSERT_TRUE(s.Demarrer()) << s.Sortie();

  auto LConnecter = [&](TypeGenreProcess AGenre, const UString& ALogin, const UString& AMotDePasse,
                        uint8_t AStatut) {
    auto c = std::make_unique<TClientProtocole>(
        TClientProtocole::ConnecterTcp(u"127.0.0.1", s.PortTcp, false));
    c->EnvoyerHost(AGenre, AGenre == GP_Client ? u"poste" : u"poste-web");
    if (AGenre == GP_Client) {
      c->Ouvrir(ALogin, AMotDePasse, s.ServeurDonnees, AStatut);
    } else {
      EXPECT_EQ(c->Identifier(ALogin, AMotDePasse, 0, true), LoginOk);
      EXPECT_EQ(c->Authentifier(), LoginOk);
      EXPECT_EQ(c->Loguer(s.ServeurDonnees, AStatut).first, AutoriseModif);
    }
    EXPECT_NE(c->IdentConnexion(), 0);
    return c;
  };
  std::unique_ptr<TClientProtocole> LTemoin, LPoste, LWeb;
  ASSERT_NO_THROW(LTemoin = LConnecter(GP_Client, LSuperviseur, u"Super-2026", DemandeAutomatique))
      << s.Sortie();
  ASSERT_NO_THROW(LPoste = LConnecter(GP_Client, TServeurLanceEssai::KLogin,
                                      TServeurLanceEssai::KMotDePasse, DemandeModif));
  ASSERT_NO_THROW(LWeb = LConnecter(GP_ServeurHttp, LSuperviseur, u"Super-2026", DemandeInvite));

  const TGUID LListe = LPoste->Service<IServiceBasePubliee>(KInterlocuteurBaseUtilisateurs)
                           ->IdentifiantReseauBasePubliee();
  auto LEtatsPoste =
      LPoste->Service<IServiceEtatServeurSecondaire>(KInterlocuteurBaseUtilisateurs, LListe);
  auto LEtatsDonneesPoste =
      LPoste->Service<IServiceEtatServeurDonnees>(KInterlocuteurBaseUtilisateurs, LListe);
  auto LEtatsWeb =
      LWeb->Service<IServiceEtatServeurSecondaire>(KInterlocuteurBaseUtilisateurs, LListe);
  const int32_t LConnexionPoste = LPoste->IdentConnexion();
  const int32_t LConnexionWeb = LWeb->IdentConnexion();

  const std::string LArret = "Impossible d'arrêter ce Serveur depuis ce poste !?!?!?";
  const std::string LInconnu = "Émetteur inconnu";
  const std::string LMiseEnService =
      "Impossible de mettre en service ce Serveur depuis ce poste !?!?!?";
  // A client passing the server's own identifier, naming another
  // connection, or reporting without being a server peer: refused.
  EXPECT_EQ(Refus([&] { LEtatsDonneesPoste->ServeurDonneesArrete(s.ServeurDonnees, K); }), LArret);
  EXPECT_EQ(Refus([&] { LEtatsPoste->ServeurSecondaireArrete(LSecondaire, K); }), LArret);
  EXPECT_EQ(Refus([&] { LEtatsPoste->ServeurSecondaireLance(LSecondaire, LConnexionPoste, u""); }),
            LInconnu);
  EXPECT_EQ(Refus([&] { LEtatsWeb->ServeurSecondaireLance(LSecondaire, LConnexionPoste, u""); }),
            LInconnu);
  EXPECT_EQ(Refus([&] { LEtatsWeb->ServeurSecondaireLance(LSecondaire, K, u""); }), LInconnu);
  EXPECT_EQ(Refus([&] { LEtatsWeb->ServeurSecondaireEnService(LSecondaire, K); }), LMiseEnService);

  // Its own launch; the network server then puts it in service itself.
  EXPECT_EQ(
      Refus([&] { LEtatsWeb->ServeurSecondaireLance(LSecondaire, LConnexionWeb, u"poste-web"); }),
      "");
  EXPECT_TRUE(EtatRecu(*LTemoin, LSecondaire, ES_EnService)) << s.Sortie();
  // Closed: running on without connection.
  LWeb->Deconnecter();
  LWeb.reset();
  EXPECT_TRUE(EtatRecu(*LTemoin, LSecondaire, ES_Lance)) << s.Sortie();

  LTemoin->Deconnecter();
  LPoste->Deconnecter();
  EXPECT_EQ(s.Arreter(), 0) << s.Sortie();
  // The host binding of its launch is kept.
  s.AvecBaseUtilisateurs([&](TGestionBaseUtilisateurs& g) {
    TBaseXiUTI* b = g.GetBaseUtilisateurs();
    const uint32_t n = b->ServeursSecondaires()->GetNumeroParIdent(LSecondaire);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(b->ServeursSecondaires()->Article(n).ParametresPublication.NomMachineLocal,
              u"poste-web");
  });
}

}  // namespace
}  // namespace essai_etats_serveurs_servis
}  // namespace tessaron
