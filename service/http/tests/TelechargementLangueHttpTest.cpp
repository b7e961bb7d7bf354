// The language modules' downloader against a loopback HTTP server.
#include <gtest/gtest.h>

#include <string>

#include "essais/ServeurHttpEssai.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "service/http/TelechargementLangueHttp.h"

namespace tessaron {
namespace {

using essai::TRequeteHttpRecue;
using essai::TServeurHttpEssai;

std::string Url(const TServeurHttpEssai& AServeur, const std::string& ASuite,
                const std::string& AIdentifiants = {}) {
  return "http://" + AIdentifiants + "127.0.0.1:" + std::to_string(AServeur.Port()) + ASuite;
}

TEST(TelechargementLangueHttp, RendLeStatutEtLeCorpsDeLaReponse) {
  const std::string LCorps("PK\x03\x04\0binaire\xff", 13);
  TServeurHttpEssai LServeur([&](const TRequeteHttpRecue& r) {
    if (r.Cible == "/langues/Tessaron_fr.dll?v=2")
      return TServeurHttpEssai::Reponse(200, "OK", LCorps);
    return TServeurHttpEssai::Reponse(404, "Not Found", "absent");
  });
  TTelechargementLangueHttp LTelechargement;
  std::string LRecu;
  EXPECT_EQ(
      LTelechargement.Telecharger(DepuisUtf8(Url(LServeur, "/langues/Tessaron_fr.dll?v=2")), LRecu),
      200);
  EXPECT_EQ(LRecu, LCorps);
  EXPECT_EQ(LTelechargement.Telecharger(DepuisUtf8(Url(LServeur, "/langues/autre.md5")), LRecu),
            404);
  EXPECT_EQ(LRecu, "absent");
  ASSERT_EQ(LServeur.Requetes().size(), 2u);
  EXPECT_EQ(LServeur.Requetes()[0].Methode, "GET");
  EXPECT_FALSE(LServeur.Requetes()[0].AEntete("Authorization"));
}

TEST(TelechargementLangueHttp, LesIdentifiantsDeLAdressePartentEnAuthentificationBasique) {
  TServeurHttpEssai LServeur(
      [](const TRequeteHttpRecue&) { return TServeurHttpEssai::Reponse(200, "OK", "x"); });
  TTelechargementLangueHttp LTelechargement;
  std::string LRecu;
  EXPECT_EQ(LTelechargement.Telecharger(DepuisUtf8(Url(LServeur, "/m.dll", "maj:secret@")), LRecu),
            200);
  ASSERT_EQ(LServeur.Requetes().size(), 1u);
  EXPECT_EQ(LServeur.Requetes()[0].Entete("Authorization"), "Basic bWFqOnNlY3JldA==");
}

TEST(TelechargementLangueHttp, UneAdresseIllisibleOuUnServeurAbsentLevent) {
  TTelechargementLangueHttp LTelechargement;
  std::string LRecu;
  EXPECT_THROW(LTelechargement.Telecharger(u"pas une adresse", LRecu), Exception);
  // Credentials never go in clear to another machine: refused before sending.
  EXPECT_THROW(LTelechargement.Telecharger(u"http://maj:secret@192.0.2.1/m.dll", LRecu), Exception);
}

}  // namespace
}  // namespace tessaron
