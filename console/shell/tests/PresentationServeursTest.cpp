// What the main window shows of a server: the list's texts, the commands a
// server allows as it stands, the administration journal's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/shell/PresentationServeurs.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {
namespace {

TypeServeurConsole ServeurPresentation(bool AInstalle, uint32_t AEtat, bool AConnecte) {
  TypeServeurConsole s;
  s.Infos.Nom = u"Collège";
  s.Infos.Descriptif = u"Serveur principal";
  s.Infos.IdentifiantServiceWindows = u"TessaronServeur1";
  s.Infos.GUID = u"Local";
  s.Infos.Version = TypeVersion{1, 4, 2};
  s.Installe = AInstalle;
  s.Etat = AInstalle ? AEtat : 0;
  s.LibelleEtat = AInstalle ? u"Arrêté" : u"";
  s.LibelleModeDemarrage = AInstalle ? u"Manuel" : u"";
  s.Connecte = AConnecte;
  s.RaisonArret = u"Arrêt demandé";
  return s;
}

TEST(PresentationServeurs, CommandesSelonLEtat) {
  struct Cas {
    const char* Nom;
    bool Installe;
    uint32_t Etat;
    bool Connecte;
    bool Administrateur;
    TCommandesServeur Attendu;  // Demarrer, Arreter, Connecter, Installer, Desinstaller
  };
  const Cas LCas[] = {
      {"arrêté", true, SERVICE_STOPPED, false, false, {true, false, false, false, false}},
      {"arrêté, administrateur",
       true,
       SERVICE_STOPPED,
       false,
       true,
       {true, false, false, false, true}},
      {"démarré", true, SERVICE_RUNNING, false, true, {false, true, true, false, false}},
      {"démarré et connecté",
       true,
       SERVICE_RUNNING,
       true,
       false,
       {false, true, false, false, false}},
      {"démarrage en cours",
       true,
       SERVICE_START_PENDING,
       false,
       true,
       {false, true, false, false, false}},
      {"arrêt en cours",
       true,
       SERVICE_STOP_PENDING,
       false,
       true,
       {false, false, false, false, false}},
      {"non installé", false, 0, false, false, {false, false, false, false, false}},
      {"non installé, administrateur", false, 0, false, true, {false, false, false, true, false}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TypeServeurConsole s = ServeurPresentation(c.Installe, c.Etat, c.Connecte);
    EXPECT_EQ(CommandesPermises(&s, c.Administrateur), c.Attendu);
  }
  EXPECT_EQ(CommandesPermises(nullptr, true), TCommandesServeur{})
      << "nothing without a selected server";
}

TEST(PresentationServeurs, TextesDesColonnes) {
  const TypeServeurConsole LArrete = ServeurPresentation(true, SERVICE_STOPPED, false);
  // The server is named by its instance; its labels describe it.
  EXPECT_EQ(TexteColonneServeurs(LArrete, csNom), u"Local");
  EXPECT_EQ(TexteColonneServeurs(LArrete, csDescriptif), u"Collège - Serveur principal");
  TypeServeurConsole LSansInstance = LArrete;
  LSansInstance.Infos.GUID.clear();
  LSansInstance.Infos.Descriptif.clear();
  EXPECT_EQ(TexteColonneServeurs(LSansInstance, csNom), u"TessaronServeur1");
  EXPECT_EQ(TexteColonneServeurs(LSansInstance, csDescriptif), u"Collège");
  EXPECT_EQ(TexteColonneServeurs(LArrete, csVersion), u"1.4.2");
  EXPECT_EQ(TexteColonneServeurs(LArrete, csEtat), u"Arrêté");
  EXPECT_EQ(TexteColonneServeurs(LArrete, csModeDemarrage), u"Manuel");
  EXPECT_EQ(TexteColonneServeurs(LArrete, csConnexion), u"");
  EXPECT_EQ(TexteColonneServeurs(LArrete, csRaisonArret), u"Arrêt demandé");

  // A running server shows no stop reason, even one the model kept.
  const TypeServeurConsole LDemarre = ServeurPresentation(true, SERVICE_RUNNING, true);
  EXPECT_EQ(TexteColonneServeurs(LDemarre, csRaisonArret), u"");
  EXPECT_EQ(TexteColonneServeurs(LDemarre, csConnexion), u"Connecté");

  const TypeServeurConsole LAbsent = ServeurPresentation(false, 0, false);
  EXPECT_EQ(TexteColonneServeurs(LAbsent, csEtat), u"Non installé");
  EXPECT_EQ(TexteColonneServeurs(LAbsent, csModeDemarrage), u"");
  EXPECT_EQ(TexteColonneServeurs(LAbsent, csRaisonArret), u"");

  for (int32_t c = 0; c < KNombreColonnesServeurs; ++c)
    EXPECT_FALSE(TitreColonneServeurs(static_cast<TypeColonneServeurs>(c)).empty()) << c;
}

TEST(PresentationServeurs, EvenementsDuJournal) {
  const UString LXml =
      u"<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT><EVENTS>"
      u"<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Démarrage &amp; "
      u"contrôle</MESSAGE>"
      u"<DATE>18/12/2026 07:00:00</DATE></EVENT>"
      u"<EVENT><STATUT>1</STATUT><MESSAGE>Sans catégorie</MESSAGE></EVENT>"
      u"</EVENTS></ROOT>";
  const std::vector<TypeEvenementJournalConsole> LEvenements = LireEvenementsJournal(LXml);
  ASSERT_EQ(LEvenements.size(), 2u);
  EXPECT_EQ(LEvenements[0], (TypeEvenementJournalConsole{u"18/12/2026 07:00:00", u"HIST", u"0",
                                                         u"Démarrage & contrôle"}));
  EXPECT_EQ(LigneEvenementJournal(LEvenements[0]),
            u"18/12/2026 07:00:00 [HIST] Démarrage & contrôle");
  EXPECT_EQ(LigneEvenementJournal(LEvenements[1]), u"Sans catégorie");

  // A server without a journal answers an empty text: no event, no error.
  EXPECT_TRUE(LireEvenementsJournal(u"").empty());
  EXPECT_TRUE(LireEvenementsJournal(u"<ROOT><EVENTS/></ROOT>").empty());
  EXPECT_THROW(LireEvenementsJournal(u"<ROOT><EVENTS><EVENT>"), EXMLDocError);
}

}  // namespace
}  // namespace tessaron
