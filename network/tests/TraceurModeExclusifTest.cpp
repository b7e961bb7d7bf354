// The exclusive-mode trace: its lines, and its one writer opened at the
// network server's activation with the level of the key store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/TraceSimple.h"
#include "network/TraceurModeExclusif.h"
#include "network/tests/CvServeurEssai.h"
#include "service/base/EvenementChangementModeExclusif.h"

namespace tessaron {
namespace {

TEST(TraceurModeExclusif, Lignes) {
  struct TCas {
    UString Ligne;
    const char16_t* Attendue;
  };
  // The rows also fix what is left out. The server's line has neither action nor validation,
  // although true is passed; a client's validation appears only on a return to normal mode; the
  // unknown action 9 leaves nothing after "Action="; a process that is neither server nor client
  // is not named. For a lock, client 0 means all clients and 8 that client alone.
  const TCas LCas[] = {
      // The server leaving after a client released with validation.
      {TTraceurModeExclusif::LigneMode(false, GP_Serveur, 0, true, AE_ChangementManuelMode, 12),
       u"Retour au mode normal du Serveur ; demandeur : #12"},
      {TTraceurModeExclusif::LigneMode(true, GP_Client, 5, false, AE_ChangementManuelMode, 5),
       u"Passage en mode exclusif du Client #5 (Action=changement manuel) ; demandeur : #5"},
      {TTraceurModeExclusif::LigneMode(false, GP_Client, 5, false, AE_ChangementConnexion, 5),
       u"Retour au mode normal du Client #5 (sans valider Action=changement de connexion) ; "
       u"demandeur : #5"},
      {TTraceurModeExclusif::LigneMode(false, GP_Client, 5, true, 9, 5),
       u"Retour au mode normal du Client #5 (en validant Action=) ; demandeur : #5"},
      {TTraceurModeExclusif::LigneMode(true, GP_Relais, 5, true, 0, 3),
       u"Passage en mode exclusif ; demandeur : #3"},
      {TTraceurModeExclusif::LigneVerrou(true, GP_Client, 0),
       u"Verrouillage mode exclusif de tous les Clients"},
      {TTraceurModeExclusif::LigneVerrou(false, GP_Client, 8),
       u"Deverrouillage mode exclusif du Client #8"},
      {TTraceurModeExclusif::LigneVerrou(true, GP_Serveur, 0),
       u"Verrouillage mode exclusif du Serveur"},
  };
  for (const TCas& c : LCas) EXPECT_EQ(c.Ligne, c.Attendue);
}

// Drives a tracer by raising events by hand and reads back the file it writes. The activation
// event comes from the test server's manager, the mode and lock events from Evenements, and the
// level is asked through a callback, so a test can change Niveau after the tracer is built.
class TraceurModeExclusifServeur : public essai_cv::CvServeurEssai {
 protected:
  void SetUp() override {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/essai-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs the writable string, and Dossier can take
    // the name only afterwards.
    ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
    Dossier = LModele;
    Traceur = std::make_unique<TTraceurModeExclusifServeur>(
        Cv.get(), &Evenements, DepuisUtf8(Dossier + "/Debug/"), [this] { return Niveau; });
  }
  void TearDown() override {
    // The tracer is destroyed before the folder it writes in is removed. The overload with an
    // error code keeps a failed removal from throwing out of TearDown.
    Traceur.reset();
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  void Activation() {
    // Raises the event alone; the server itself is not activated again, which lets a test repeat
    // it at will.
    Cv->Evenement<TEvenementChangementActivation>()->GetInvocateur()(ECA_Post, true);
  }
  void Changements() {
    // Client 4 enters exclusive mode at its own request with action 0, which the trace writes as
    // "changement manuel".
    GetInvocateurChangementModeExclusif(Evenements)
        ->GetInvocateur()(true, GP_Client, 4, false, 0, 4, 0);
    GetInvocateurChangementVerrouModeExclusif(Evenements)->GetInvocateur()(true, GP_Client, 0);
  }
  std::string Fichier() const {
    std::ifstream f(Dossier + "/Debug/.DebugME.traces", std::ios::binary);
    std::ostringstream o;
    // A file that does not exist gives an empty string just like an empty one, so the "nothing
    // written" test holds in both cases.
    o << f.rdbuf();
    return o.str();
  }

  std::string Dossier;
  int32_t Niveau = 0;
  // Declared before Traceur, which receives its address, so it is destroyed after it.
  TGestionnaireInvocateursMultiples Evenements;
  std::unique_ptr<TTraceurModeExclusifServeur> Traceur;
};

TEST_F(TraceurModeExclusifServeur, RienAvantLActivationNiSansNiveau) {
  // Each half lacks one of the two conditions: first a level without an activation, then an
  // activation with level 0. Neither may write a line.
  Niveau = 1;
  Changements();
  EXPECT_EQ(Traceur->Trace(), nullptr);
  Niveau = 0;
  Activation();
  Changements();
  EXPECT_EQ(Fichier(), "");
}

TEST_F(TraceurModeExclusifServeur, UnSeulEcrivainDUneActivationALAutre) {
  Niveau = 1;
  Activation();
  TTraceSimple* LPremier = Traceur->Trace();
  ASSERT_NE(LPremier, nullptr);
  Activation();
  // The second activation must keep the writer already open, and the lookup by name must find that
  // same object.
  EXPECT_EQ(Traceur->Trace(), LPremier);
  EXPECT_EQ(TTraceSimple::TrouverTrace(KTraceDebugME), LPremier);
  Changements();
  const std::string f = Fichier();
  EXPECT_NE(
      f.find("Passage en mode exclusif du Client #4 (Action=changement manuel) ; demandeur : #4"),
      std::string::npos)
      << f;
  EXPECT_NE(f.find("Verrouillage mode exclusif de tous les Clients"), std::string::npos) << f;
  // Each line once: a second writer would double them.
  EXPECT_EQ(f.find("Verrouillage mode exclusif de tous"),
            f.rfind("Verrouillage mode exclusif de tous"));
}

}  // namespace
}  // namespace tessaron
