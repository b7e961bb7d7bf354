// The TCP connection journal: the lines of the connection events with the
// pieces the network server's records give (or "???" forms without one), and
// the administrator's switch saved in the settings file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/noyau/RepertoireTemporaire.h"
#include "network/I_Serveur.h"
#include "network/tests/CvServeurEssai.h"
#include "protocol/ModuleServeurDonnees.h"
#include "server/TraceurEvenementsTcp.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace {

class TraceurTcp : public essai_cv::CvServeurEssai {
 protected:
  void SetUp() override {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/essai-XXXXXX";
    ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
    Dossier = LModele;
    Activer();
  }
  void TearDown() override {
    if (Traceur) Traceur->LibererServeur();
    Traceur = nullptr;
    Parametres = nullptr;
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  void Creer(const std::string& AReglages = {}) {
    if (!AReglages.empty()) std::ofstream(Dossier + "/reglages.xcfg") << AReglages;
    Parametres = Nouveau<TPersistanceParametresApplicatif>(DepuisUtf8(Dossier + "/reglages.xcfg"));
    Traceur = Nouveau<TTraceurEvenementsTcp>(Cv.get(), Parametres,
                                             DepuisUtf8(Dossier + "/Communication/.log"), nullptr);
  }
  std::string Lignes() const {
    std::ifstream f(VersUtf8(Traceur->Journal()->NomFichierCourant()), std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }
  std::string Reglages() const {
    std::ifstream f(Dossier + "/reglages.xcfg", std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }
  static size_t Compte(const std::string& ATexte, const std::string& AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1))
      ++n;
    return n;
  }

  std::string Dossier;
  IPtr<TPersistanceParametresApplicatif> Parametres;
  IPtr<TTraceurEvenementsTcp> Traceur;
};

TEST_F(TraceurTcp, LignesDesEvenements) {
  Creer();
  const essai_cv::TConnexionCv a = Connecter();
  const essai_cv::TConnexionCv b = Connecter();
  Modifier(a.Ident, [](TypeClientIP& c) {
    c.Login.SetEnClair(u"lea");
    c.LoginEtendu.SetEnClair(u"");
    c.StrIdentiteClient = u"Léa Martin";
  });
  Modifier(b.Ident, [](TypeClientIP& c) {
    c.Login.SetEnClair(u"invite");
    c.LoginEtendu.SetEnClair(u"paul");
    // A stored login that does not decrypt.
    c.LoginEtendu.FValeurChiffree = {1, 2, 3};
  });
  const std::string Ca = "#" + std::to_string(a.Ident) + " (@10.0." +
                         std::to_string((a.Socket + 1) / 256) + "." +
                         std::to_string((a.Socket + 1) % 256) + ")";
  auto Identification = Cv->Evenement<TEvenementReponseIdentification>()->GetInvocateur();
  auto Authentification = Cv->Evenement<TEvenementReponseAuthentification>()->GetInvocateur();
  auto Login = Cv->Evenement<TEvenementReponseLogin>()->GetInvocateur();
  Identification(a.Ident, LoginOk);
  Authentification(b.Ident, LoginOk);
  Identification(b.Ident, MotDePasseIncorrect);
  Login(a.Ident, 0, 7, 0, AutoriseModif, LoginOk);
  Login(b.Ident, 0, 7, 0, AutoriseModif, GenreClientNonAutorise);
  Identification(999, LoginOk);
  Cv->Evenement<TEvenementAnnulationLogin>()->GetInvocateur()(a.Ident);
  // The table's own changes; a connection already gone when its creation is
  // handled.
  auto Changement = Cv->Evenement<TEvenementChangementsClientsConnectes>()->GetInvocateur();
  Changement(0, GCTC_Initialisation, {});
  Changement(0, GCTC_Creation, {TypeInfosConnexion{998}});
  Changement(0, GCTC_Suppression, {TypeInfosConnexion{b.Ident}});
  Changement(0, GCTC_Modification, {TypeInfosConnexion{a.Ident}});
  Changement(0, GCTC_Finalisation, {});
  const std::string t = Lignes();
  const std::string KInconnu(3, '?');
  const std::string KAdresseInconnue =
      "?"
      "?.?"
      "?.?"
      "?.?"
      "?";
  const std::string LAttendues[] = {
      "Trace activée",
      "[00-02]Connexion établie " + Ca + ". Il y a maintenant 1 connexions établies.",
      "[01-00]Identification de l'utilisateur lea sur la connexion " + Ca + ".",
      "[02-00]Authentification de l'utilisateur \"invite\" (" + KInconnu + ") sur la connexion #" +
          std::to_string(b.Ident),
      "[01-01]Échec d'identification sur la connexion #" + std::to_string(b.Ident),
      "[03-00]Login de l'utilisateur Léa Martin (genre \"0\") sur la connexion " + Ca +
          " en mode " + VersUtf8(StrStatutConnexion(AutoriseModif)) + ".",
      "[01-00]Identification de l'utilisateur " + KInconnu + " sur la connexion #999 (@" +
          KAdresseInconnue + ").",
      "[04-00]Delogin de l'utilisateur \"Léa Martin\" sur la connexion " + Ca + ".",
      "[00-00]Initialisation de la liste des clients connectés",
      "[00-02]Connexion établie #998 (@" + KAdresseInconnue +
          "). Il y a maintenant 2 connexions établies.",
      "[00-03]Connexion fermée #" + std::to_string(b.Ident) +
          ". Il y a maintenant 2 connexions établies.",
      "[00-01]Finalisation de la liste des clients connectés",
  };
  for (const std::string& l : LAttendues) EXPECT_NE(t.find(l), std::string::npos) << l << "\n" << t;
  // The refusal of a kind of client leaves no line.
  EXPECT_EQ(Compte(t, "[03-"), 1u) << t;
  // Nor does a modification of the table.
  EXPECT_EQ(Compte(t, "[00-"), 6u) << t;
}

TEST_F(TraceurTcp, InterrupteurEnregistreDansLesReglages) {
  Creer(
      "<?xml version=\"1.0\"?><ROOT><Journaux VERSION=\"1\"><TracesConnexionsTCP>false"
      "</TracesConnexionsTCP><Autre>x</Autre></Journaux></ROOT>");
  EXPECT_FALSE(Traceur->EstActif());
  Connecter();
  Cv->Evenement<TEvenementAnnulationLogin>()->GetInvocateur()(1);
  // Only the announcement of the start, before the switch was read.
  EXPECT_EQ(Compte(Lignes(), "["), 0u) << Lignes();
  EXPECT_EQ(Compte(Lignes(), "Trace activée"), 1u);
  Traceur->Activer();
  EXPECT_TRUE(Traceur->EstActif());
  EXPECT_EQ(Compte(Lignes(), "Trace activée"), 2u);
  const std::string r = Reglages();
  EXPECT_NE(r.find("<TracesConnexionsTCP>true</TracesConnexionsTCP>"), std::string::npos) << r;
  EXPECT_EQ(r.find("<Autre>"), std::string::npos) << r;
  Traceur->Desactiver();
  EXPECT_NE(Reglages().find("<TracesConnexionsTCP>false</TracesConnexionsTCP>"), std::string::npos);
  // Read back by the next journal.
  Traceur->LibererServeur();
  Traceur = Nouveau<TTraceurEvenementsTcp>(Cv.get(), Parametres,
                                           DepuisUtf8(Dossier + "/Communication/.log"), nullptr);
  EXPECT_FALSE(Traceur->EstActif());
}

}  // namespace
}  // namespace tessaron
