// What a server lets its users do comes from their groups on the data
// server it names in its users base, over the built program on loopback: a
// user of a consultation group reads the served base and changes nothing,
// whatever data server his client names; a user that the command-line
// console created, as the README says, changes it, and his change is there
// after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "essais/UtilisateursEssai.h"
#include "integration/tests/AppelsBaseEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"

namespace tessaron {
namespace essai_droits_serveur {
namespace {

using essai::TServeurLanceEssai;

std::unique_ptr<TClientProtocole> Connecter(TServeurLanceEssai& AServeur, const char16_t* ALogin,
                                            const char16_t* AMotDePasse, uint32_t AServeurDonnees,
                                            uint8_t AStatut) {
  auto c = std::make_unique<TClientProtocole>(
      TClientProtocole::ConnecterTcp(u"127.0.0.1", AServeur.PortTcp, false));
  c->EnvoyerHost(GP_Client, u"poste");
  c->Ouvrir(ALogin, AMotDePasse, AServeurDonnees, AStatut);
  return c;
}

TEST(DroitsServeur, LesGroupesDuServeurDeDonneesDecident) {
  TServeurLanceEssai s{essai::ProgrammeServeur()};
  s.AvecBaseUtilisateurs([&](TGestionBaseUtilisateurs& g) {
    TBaseXiUTI* b = g.GetBaseUtilisateurs();
    essai::CreerUtilisateurEssai(b, s.ServeurDonnees, u"claire", TServeurLanceEssai::KMotDePasse,
                                 essai::CreerGroupeEssai(b, u"Consultation", GA_Consult));
    EXPECT_TRUE(g.Ecrire());
  });
  ASSERT_TRUE(s.Demarrer()) << s.Sortie();
  const std::filesystem::path LSortie = s.Racine / "console.txt";
  ASSERT_EQ(essai::ExecuterConsole({"creer-utilisateur", "rose"}, LSortie,
                                   {"TESSARON_HOME=" + s.Racine.string(),
                                    "TESSARON_MOT_DE_PASSE_UTILISATEUR=Rose-2026"}),
            0)
      << TServeurLanceEssai::Lire(LSortie);
  EXPECT_NE(TServeurLanceEssai::Lire(LSortie).find("groupe Utilisateurs"), std::string::npos)
      << TServeurLanceEssai::Lire(LSortie);

  // Consultation: asking to modify is refused, even naming no data server;
  // the automatic request gets consultation, which reads and changes nothing.
  for (uint32_t LServeurNomme : {s.ServeurDonnees, 0u}) {
    SCOPED_TRACE(LServeurNomme);
    EXPECT_THROW(
        Connecter(s, u"claire", TServeurLanceEssai::KMotDePasse, LServeurNomme, DemandeModif),
        Exception);
    std::unique_ptr<TClientProtocole> LClaire;
    ASSERT_NO_THROW(LClaire = Connecter(s, u"claire", TServeurLanceEssai::KMotDePasse,
                                        LServeurNomme, DemandeAutomatique));
    essai::TAppelsBase LAppels(*LClaire);
    EXPECT_EQ(LAppels.Lire(), "(rien)");
    EXPECT_NE(LAppels.Creer(u"CL"), "(rien)");
  }

  // The console's user modifies.
  {
    std::unique_ptr<TClientProtocole> LRose;
    ASSERT_NO_THROW(LRose = Connecter(s, u"rose", u"Rose-2026", 0, DemandeModif));
    essai::TAppelsBase LAppels(*LRose);
    EXPECT_EQ(LAppels.Creer(u"RO"), "(rien)");
    LRose->Deconnecter();
  }
  EXPECT_EQ(s.Arreter(), 0) << s.Sortie();

  // After a restart: the code is taken (rose's creation stayed), claire's
  // was never made.
  ASSERT_TRUE(s.Demarrer()) << s.Sortie();
  std::unique_ptr<TClientProtocole> LRose;
  ASSERT_NO_THROW(LRose = Connecter(s, u"rose", u"Rose-2026", s.ServeurDonnees, DemandeModif));
  essai::TAppelsBase LAppels(*LRose);
  EXPECT_NE(LAppels.Creer(u"RO"), "(rien)");
  EXPECT_EQ(LAppels.Creer(u"CL"), "(rien)");
  LRose->Deconnecter();
  EXPECT_EQ(s.Arreter(), 0) << s.Sortie();
}

// A consultation user and a modifying user connected at once, their
// requests interleaved: each is answered by his own rights, never by those
// of the user whose request came last.
TEST(DroitsServeur, DeuxUtilisateursConnectesALaFois) {
  TServeurLanceEssai s{essai::ProgrammeServeur()};
  s.AvecBaseUtilisateurs([&](TGestionBaseUtilisateurs& g) {
    TBaseXiUTI* b = g.GetBaseUtilisateurs();
    essai::CreerUtilisateurEssai(b, s.ServeurDonnees, u"claire", TServeurLanceEssai::KMotDePasse,
                                 essai::CreerGroupeEssai(b, u"Lecture", GA_Consult));
    essai::CreerUtilisateurEssai(b, s.ServeurDonnees, u"rose", TServeurLanceEssai::KMotDePasse,
                                 essai::CreerGroupeEssai(b, u"Saisie", GA_Modif));
    EXPECT_TRUE(g.Ecrire());
  });
  ASSERT_TRUE(s.Demarrer()) << s.Sortie();
  std::unique_ptr<TClientProtocole> LClaire, LRose;
  ASSERT_NO_THROW(LClaire = Connecter(s, u"claire", TServeurLanceEssai::KMotDePasse,
                                      s.ServeurDonnees, DemandeAutomatique))
      << s.Sortie();
  ASSERT_NO_THROW(LRose = Connecter(s, u"rose", TServeurLanceEssai::KMotDePasse, s.ServeurDonnees,
                                    DemandeModif))
      << s.Sortie();
  essai::TAppelsBase LLecture(*LClaire), LSaisie(*LRose);
  EXPECT_EQ(LLecture.Lire(), "(rien)");
  EXPECT_EQ(LSaisie.Lire(), "(rien)");
  struct TCas {
    essai::TAppelsBase* Appels;
    const char16_t* Code;
    bool Accepte;
  };
  const TCas LCas[] = {{&LSaisie, u"R1", true},
                       {&LLecture, u"C1", false},
                       {&LSaisie, u"R2", true},
                       {&LLecture, u"C2", false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Code));
    const std::string r = c.Appels->Creer(c.Code);
    if (c.Accepte)
      EXPECT_EQ(r, "(rien)");
    else
      EXPECT_NE(r.find("refusé"), std::string::npos) << r;
  }
  // The refused creations left nothing: their codes are free to the
  // modifying user; his own are taken.
  EXPECT_EQ(LSaisie.Creer(u"C1"), "(rien)");
  EXPECT_NE(LSaisie.Creer(u"R1"), "(rien)");
  LClaire->Deconnecter();
  LRose->Deconnecter();
  EXPECT_EQ(s.Arreter(), 0) << s.Sortie();
}

}  // namespace
}  // namespace essai_droits_serveur
}  // namespace tessaron
