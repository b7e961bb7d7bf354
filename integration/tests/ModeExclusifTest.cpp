// The exclusive mode over loopback with the built server program: a client
// takes it and the other clients are told (flags 0x40); another client's
// request is refused while it is held; a client that sends the server's own
// notification is refused and changes nothing; the release lets the next
// request through. While the mode lasts, the other clients' calls that
// modify the served base are refused before they run, their reading calls
// go on, and the holder's modifying calls work. A base sent back to the
// server is taken from the holder only (or an administrator), and marks the
// mode's changes validated.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/AppelsBaseEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/OrdresClientEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "network/ModeExclusif.h"
#include "network/TraitementOrdreReseau.h"
#include "school/files/FluxNetBase.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {
namespace essai_mode_exclusif {
namespace {

std::unique_ptr<TClientProtocole> Connecter(essai::TServeurLanceEssai& AServeur,
                                            const char16_t* ALogin) {
  return std::make_unique<essai::TClientConnecte>(AServeur, ALogin,
                                                  essai::TServeurLanceEssai::KMotDePasse);
}

using essai::Envoyer;

bool Demander(TClientProtocole& AClient) {
  auto o = Nouveau<TDemanderModeExclusif>(true);
  o->FAction = AE_ChangementManuelMode;
  EXPECT_EQ(Envoyer(AClient, *o), "");
  return o->FAccorde;
}

bool Liberer(TClientProtocole& AClient, bool AValider) {
  auto o = Nouveau<TLibererModeExclusif>(true);
  o->FValider = AValider;
  EXPECT_EQ(Envoyer(AClient, *o), "");
  return o->FLibere;
}

// The next change of mode pushed to the client, with the flags of its frame.
IPtr<TNotifierChangementModeExclusif> NotificationRecue(TClientProtocole& AClient,
                                                        int32_t& ADrapeaux) {
  std::vector<uint8_t> p;
  while (AClient.Attendre(CM_ENVOYER_OrdreReseau, p, 10000)) {
    TypeEnteteEnvoiOrdre e;
    if (!LireEnteteEnvoiOrdre(p.data(), static_cast<uint32_t>(p.size()), e)) continue;
    if (e.NomOrdre.Texte() != TNotifierChangementModeExclusif::ClasseStatique().Nom) continue;
    bool LAttente = true;
    IPtr<TOrdreReseau> o = LireOrdreRequete(p.data() + KTailleEnteteEnvoiOrdre, e.Taille,
                                            e.NomOrdre.Texte(), nullptr, LAttente);
    ADrapeaux = e.AutorisationsSpeciales;
    EXPECT_FALSE(LAttente);
    return IPtr<TNotifierChangementModeExclusif>(
        dynamic_cast<TNotifierChangementModeExclusif*>(o.get()));
  }
  return nullptr;
}

TEST(ModeExclusif, UnClientLePrendLesAutresAttendentSaLiberation) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  std::unique_ptr<TClientProtocole> a, b;
  ASSERT_NO_THROW(a = Connecter(LServeur, essai::TServeurLanceEssai::KLogin));
  ASSERT_NO_THROW(b = Connecter(LServeur, u"marc"));

  ASSERT_TRUE(Demander(*a));
  int32_t LDrapeaux = 0;
  IPtr<TNotifierChangementModeExclusif> n = NotificationRecue(*b, LDrapeaux);
  ASSERT_TRUE(n);
  EXPECT_EQ(LDrapeaux, 0x40);
  EXPECT_TRUE(n->FModeExclusif);
  EXPECT_EQ(n->FGenreProcess, GP_Serveur);
  EXPECT_EQ(n->FIdentConnexion, 0);
  const int32_t LDetenteur = n->FIdentClientDemandeur;
  EXPECT_NE(LDetenteur, 0);

  // While a holds it, b is refused.
  EXPECT_FALSE(Demander(*b));
  EXPECT_FALSE(Liberer(*b, true));

  // b sends the server's notification that the mode ended: refused at the
  // gate, nothing changes.
  {
    auto f = Nouveau<TNotifierChangementModeExclusif>(true);
    f->FGenreProcess = GP_Serveur;
    f->FModeExclusif = false;
    f->FModificationsValidees = true;
    const std::string LRefus = Envoyer(*b, *f);
    EXPECT_NE(LRefus.find("Réponse forcée sur requete non autorisée"), std::string::npos) << LRefus;
  }
  EXPECT_FALSE(b->ConnexionFermee());
  EXPECT_FALSE(Demander(*b));

  // a leaves, validating: b is told and may take the mode.
  EXPECT_TRUE(Liberer(*a, true));
  n = NotificationRecue(*b, LDrapeaux);
  ASSERT_TRUE(n);
  EXPECT_FALSE(n->FModeExclusif);
  EXPECT_TRUE(n->FModificationsValidees);
  EXPECT_EQ(n->FIdentClientDemandeur, LDetenteur);
  EXPECT_TRUE(Demander(*b));
  EXPECT_FALSE(Demander(*a));

  a->Deconnecter();
  b->Deconnecter();
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

using essai::TAppelsBase;

TEST(ModeExclusif, LesEcrituresDesAutresRefuseesTantQueLeModeDure) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  std::unique_ptr<TClientProtocole> a, b;
  ASSERT_NO_THROW(a = Connecter(LServeur, essai::TServeurLanceEssai::KLogin));
  ASSERT_NO_THROW(b = Connecter(LServeur, u"marc"));
  TAppelsBase LDetenteur(*a), LAutre(*b);
  ASSERT_EQ(LAutre.Creer(u"AV"), "(rien)");

  ASSERT_TRUE(Demander(*a));
  int32_t LDrapeaux = 0;
  ASSERT_TRUE(NotificationRecue(*b, LDrapeaux));
  // b's modifying call is refused before it runs; its reading call works.
  EXPECT_EQ(LAutre.Creer(u"PM"), " Réponse forcée sur requete non autorisée");
  EXPECT_EQ(LAutre.Lire(), "(rien)");
  EXPECT_FALSE(b->ConnexionFermee());
  // The holder modifies the base.
  EXPECT_EQ(LDetenteur.Creer(u"DT"), "(rien)");

  // Once the mode is left, b's call goes through: the refused one left nothing.
  ASSERT_TRUE(Liberer(*a, true));
  ASSERT_TRUE(NotificationRecue(*b, LDrapeaux));
  EXPECT_EQ(LAutre.Creer(u"PM"), "(rien)");
  EXPECT_NE(LAutre.Creer(u"DT"), "(rien)");  // the holder's stayed

  a->Deconnecter();
  b->Deconnecter();
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

TEST(ModeExclusif, SeulLeDetenteurRenvoieSaBase) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  std::filesystem::path LFichier;
  for (const auto& e : std::filesystem::recursive_directory_iterator(LServeur.Racine))
    if (e.path().filename() == "Tessaron.kiv") LFichier = e.path();
  ASSERT_FALSE(LFichier.empty());
  std::unique_ptr<TClientProtocole> a, b;
  ASSERT_NO_THROW(a = Connecter(LServeur, essai::TServeurLanceEssai::KLogin));
  ASSERT_NO_THROW(b = Connecter(LServeur, u"marc"));
  IPtr<TInfosFlux> LProduit;
  std::string LErreur;
  const std::string LBase =
      essai::Telecharger(*a, Nouveau<TInfosProductionFluxNetBase>(true), LProduit, LErreur);
  ASSERT_EQ(LErreur, "");
  ASSERT_FALSE(LBase.empty());
  ASSERT_TRUE(Demander(*a));
  int32_t LDrapeaux = 0;
  ASSERT_TRUE(NotificationRecue(*b, LDrapeaux));

  // b neither holds the mode nor administers: its base is refused before it
  // is read, and the served file stays as it was.
  const std::string LAvant = essai::TServeurLanceEssai::Lire(LFichier);
  const std::string LRefus =
      essai::Televerser(*b, Nouveau<TInfosExploitationFluxNetBase>(true), "pas une base");
  EXPECT_NE(LRefus.find("Base reçue refusée"), std::string::npos) << LRefus;
  EXPECT_FALSE(b->ConnexionFermee());
  EXPECT_EQ(essai::TServeurLanceEssai::Lire(LFichier), LAvant);

  // The holder's base is taken; its changes count as validated even though
  // it then leaves without validating.
  EXPECT_EQ(essai::Televerser(*a, Nouveau<TInfosExploitationFluxNetBase>(true), LBase), "");
  EXPECT_TRUE(Liberer(*a, false));
  IPtr<TNotifierChangementModeExclusif> n = NotificationRecue(*b, LDrapeaux);
  ASSERT_TRUE(n);
  EXPECT_FALSE(n->FModeExclusif);
  EXPECT_TRUE(n->FModificationsValidees);

  a->Deconnecter();
  b->Deconnecter();
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

}  // namespace
}  // namespace essai_mode_exclusif
}  // namespace tessaron
