// The Live@edu sign-on answer goes to the connection that asked only while
// it is logged as the same user; a connection gone, logged out or taken by
// another user gets nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/CvServeurDonnees.h"
#include "network/ReponseConnexionVoviVev.h"
#include "network/TraitementOrdreReseau.h"
#include "network/tests/CvServeurEssai.h"
#include "service/hosting/GestionSSOVoviVev.h"

namespace tessaron {
namespace {

// Connects clients to an activated test server, edits their records and checks who receives the
// answer. OrdresRecus reduces the traffic of a connection to the names of its object orders, so a
// case can compare the whole list and notice an extra order as well as a missing one.
class ReponseConnexionVoviVev : public essai_cv::CvServeurEssai {
 protected:
  void SetUp() override { Activer(); }
  // The object orders the connection received.
  std::vector<std::string> OrdresRecus(essai_cv::TConnexionCv& k) {
    std::vector<std::string> r;
    for (const TOrdreDecode& o : Recus(k)) {
      TypeEnteteEnvoiOrdre e;
      // The order code is tested first, so the header is decoded only from the parameters of an
      // object order; other frames are skipped.
      if (o.OrdreID == CM_ENVOYER_OrdreReseau &&
          LireEnteteEnvoiOrdre(o.Parametres.data(), static_cast<uint32_t>(o.Parametres.size()), e))
        r.push_back(VersUtf8(e.NomOrdre.Texte()));
    }
    return r;
  }
};

TEST_F(ReponseConnexionVoviVev, SeulementAuMemeUtilisateurConnecte) {
  struct TCas {
    const char* Nom;
    TypeStatutConnection Statut;
    uint8_t Genre;
    uint32_t Utilisateur;
    bool Envoye;
  };
  // The asker is genre 1, number 40. Each refused row differs from it in one point: the fourth
  // keeps number 40 with genre 2, so the number alone is not enough.
  const TCas LCas[] = {
      {"le demandeur", AutoriseModif, 1, 40, true},
      {"consultation", AutoriseConsult, 1, 40, true},
      {"un autre utilisateur", AutoriseModif, 1, 41, false},
      {"un autre genre", AutoriseModif, 2, 40, false},
      {"deconnecte du login", NonAutorise, 1, 40, false},
  };
  for (const TCas& c : LCas) {
    // Each case has its own connection, so an order sent in an earlier case cannot be counted
    // here.
    essai_cv::TConnexionCv k = Connecter(GP_Client);
    Modifier(k.Ident, [&](TypeClientIP& x) {
      x.Statut = c.Statut;
      x.GenreUtilisateur = c.Genre;
      x.IdentUtilisateur = c.Utilisateur;
    });
    TDataDemandeUrlConnexionClientLourd d;
    d.FIdentConnexion = k.Ident;
    d.FGenreUtilisateur = 1;
    d.FNumeroUtilisateur = 40;
    EXPECT_EQ(EnvoyerReponseConnexionVoviVev(Cv.get(), d, u"https://u", u""), c.Envoye) << c.Nom;
    // The return value and the traffic are checked apart: a refusal must also leave the connection
    // without any object order.
    EXPECT_EQ(OrdresRecus(k), c.Envoye
                                  ? std::vector<std::string>{"TCommandeEnvoiUrlConnexionVoviVev"}
                                  : std::vector<std::string>{})
        << c.Nom;
  }
  // A connection that is gone.
  TDataDemandeUrlConnexionClientLourd d;
  d.FIdentConnexion = 9999;
  d.FGenreUtilisateur = 1;
  d.FNumeroUtilisateur = 40;
  EXPECT_FALSE(EnvoyerReponseConnexionVoviVev(Cv.get(), d, u"https://u", u""));
  // With no server at all, the call answers false too.
  EXPECT_FALSE(EnvoyerReponseConnexionVoviVev(nullptr, d, u"https://u", u""));
}

}  // namespace
}  // namespace tessaron
