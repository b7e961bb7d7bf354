// The digital workspace's reply sent to the built server program over
// loopback, its namespace in the key store: the modifying user is refused
// it, the administrator's sets a pupil's single-sign-on login from his
// primary login and skips an unknown one. The event journal counts the
// pairs and names neither login nor identifier; the saved base holds the
// login.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionExportDonneesVersENT.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_reponse_ent_servie {
namespace {

using S = essai::TServeurLanceEssai;

TypeLoginChiffre Login(UStringView ATexte) {
  TypeLoginChiffre l;
  l.SetEnClair(ATexte);
  return l;
}

// Two pairs for two outcomes: "zquillard" is the primary login the test gives its pupil, and
// "inconnu-42" belongs to nobody, hence the expected count of 1 applied and 1 skipped. The
// xmlns:rie value has to equal the EspaceDeNomsReponseENT value written in the key store.
std::vector<uint8_t> Reponse() {
  const std::string t =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rie:Reponse "
      "xmlns:rie=\"urn:essai:echange-identifiants\"><rie:Eleves>"
      "<rie:Eleve IdMalvero=\"zquillard\" IdCas=\"zq-7781\"/>"
      "<rie:Eleve IdMalvero=\"inconnu-42\" IdCas=\"in-5521\"/>"
      "</rie:Eleves></rie:Reponse>";
  return std::vector<uint8_t>(t.begin(), t.end());
}

TEST(ReponseENTServie, LAdministrateurDonneLeCASDUnEleveSansLeJournaliser) {
  S LServeur{essai::ProgrammeServeur()};
  // Truncation drops whatever the file held, so the launch option is written here along with the
  // namespace. The temporary stream closes at the end of the statement, which puts the whole text
  // on disk before Demarrer.
  std::ofstream(LServeur.Racine / "HKEY_LOCAL_MACHINE.xml", std::ios::trunc)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registre><Cle Nom=\"Software\"><Cle "
         "Nom=\"Tessaron\"><Cle Nom=\"Options\"><Valeur "
         "Nom=\"autoriserlancementserveursansservicent\" Type=\"REG_DWORD\" "
         "Donnee=\"1\"/></Cle><Cle Nom=\"Serveur\"><Valeur Nom=\"EspaceDeNomsReponseENT\" "
         "Type=\"REG_SZ\" Donnee=\"urn:essai:echange-identifiants\"/></Cle></Cle></Cle>"
         "</Registre>\n";
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  // Declared outside the client blocks because the Ident that Creer fills in is needed again after
  // the server stops, to find the pupil in the saved base.
  uint32_t LEleve = 0;
  const std::vector<uint8_t> LReponse = Reponse();
  {
    essai::TClientConnecte c(LServeur);
    const TGUID LListe = c.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    // Refus gives "(rien)" when the call goes through, so any other text means that this default
    // login was refused.
    EXPECT_NE(Refus([&] {
                c.Service<IServiceGestionExportDonneesVersENT>(1, LListe)->GererReponseRequetesENT(
                    LReponse);
              }),
              "(rien)");
  }
  {
    essai::TClientConnecte c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    const TGUID LListe = c.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
    auto e = c.Service<IServiceEleve>(1, LListe);
    ASSERT_EQ(Refus([&] { e->Creer(u"Quillard", u"Zoe", 39500, LEleve); }), "(rien)");
    // The login has to be set before the reply is sent: pairs are matched on it, and without it
    // both would be skipped.
    ASSERT_EQ(Refus([&] { e->ModifierLogin(LEleve, Login(u"zquillard")); }), "(rien)");
    // An unknown login does not make the call fail; the skipped pair shows only in the journal's
    // count.
    EXPECT_EQ(Refus([&] {
                c.Service<IServiceGestionExportDonneesVersENT>(1, LListe)->GererReponseRequetesENT(
                    LReponse);
              }),
              "(rien)");
  }
  // The journal and the base file are read only once the server has stopped.
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  const std::string LJournal = S::JournalEvenements(LServeur.Instance);
  EXPECT_NE(LJournal.find("1 appliqué(s), 1 ignoré(s), 0 refusé(s)"), std::string::npos)
      << LJournal;
  // Covers the applied pair as well as the skipped one, in the server's output as well as the
  // journal.
  for (const char* LSecret : {"zquillard", "zq-7781", "inconnu-42", "in-5521"}) {
    EXPECT_EQ(LJournal.find(LSecret), std::string::npos) << LSecret;
    EXPECT_EQ(LServeur.Sortie().find(LSecret), std::string::npos) << LSecret;
  }

  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  const IPtr<IErreur> x = LLecture.Lire((LServeur.Instance / "Bases/Tessaron.kiv").string());
  ASSERT_FALSE(x) << banc::TexteErreur(x);
  // LEleve is an Ident, while Article takes a table number, so it is converted first; 0 means that
  // no pupil has this Ident.
  const uint32_t n = b->XiEleve()->GetNumeroParIdent(LEleve);
  ASSERT_NE(n, 0u);
  // The pupil holds only the number of an article in the Authentifiant table, and the login itself
  // is read there.
  const uint32_t LCAS = b->XiEleve()->Article(n).NumeroAuthentifiantCAS;
  ASSERT_NE(LCAS, 0u);
  EXPECT_EQ(b->XiAuthentifiant()->Article(LCAS).Login.GetEnClair(), u"zq-7781");
}

}  // namespace
}  // namespace essai_reponse_ent_servie
}  // namespace tessaron
