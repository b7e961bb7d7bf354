// The mask of a base's backups from names a client may give, and the data
// server's switch of a base's tasks through the container found in the base.
#include <gtest/gtest.h>

#include <vector>

#include "essais/NetBaseEssai.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/base/tests/TachesAutoEssai.h"
#include "service/application/Sauvegarde.h"

namespace tessaron {
namespace test_taches_auto_nebrix {
namespace {

TEST(MasqueFichiersSauvegarde, SeulementLeNomDuFichier) {
  struct {
    const char16_t* Repertoire;
    const char16_t* Nom;
    const char16_t* Masque;
  } LCas[] = {
      {u"/srv/sauv", u"Lycee.kiv", u"/srv/sauv/Lycee*.sauv"},
      {u"/srv/sauv/", u"Lycee", u"/srv/sauv/Lycee*.sauv"},
      {u"/srv/sauv", u"../x.kiv", u"/srv/sauv/x*.sauv"},
      {u"/srv/sauv", u"/etc/passwd", u"/srv/sauv/passwd*.sauv"},
      {u"/srv/sauv", u"..\\..\\y.kiv", u"/srv/sauv/y*.sauv"},
      {u"/srv/sauv", u"Mon.Lycee.kiv", u"/srv/sauv/Mon.Lycee*.sauv"},
      // A drive, or what reads as one further on: never a rooted mask.
      {u"/srv/sauv", u"C:Lycee.kiv", u"/srv/sauv/Lycee*.sauv"},
      {u"/srv/sauv", u"a:b:c.kiv", u"/srv/sauv/c*.sauv"},
      // Wildcards would reach other bases' backups.
      {u"/srv/sauv", u"Ly?ce*e.kiv", u"/srv/sauv/Lycee*.sauv"},
      {u"/srv/sauv", u"*.kiv", u""},
      {u"/srv/sauv", u".kiv", u""},
      {u"/srv/sauv", u"..", u""},
      {u"/srv/sauv", u"bases/", u""},
      {u"/srv/sauv", u"", u""},
      {u"", u"Lycee.kiv", u""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(MasqueFichiersSauvegarde(c.Repertoire, c.Nom), c.Masque) << VersUtf8(c.Nom);
  // A NUL would cut the mask short in a system call.
  EXPECT_EQ(MasqueFichiersSauvegarde(u"/srv/sauv", UString(u"Ly\0cee.kiv", 10)),
            u"/srv/sauv/Lycee*.sauv");
  EXPECT_EQ(MasqueFichiersSauvegarde(u"/srv/sauv", UString(u"C\0:x.kiv", 8)), u"/srv/sauv/x*.sauv");
}

using essai::TTachesTrace;

TEST(TachesAutoNebrix, ActivationParLeServeurDeDonnees) {
  auto* LBase = CreerNonCompte<essai::TBaseNBXi>();
  // No container: nothing to switch.
  ActiverTachesAutoNebrix(LBase, true);
  ActiverTachesAutoNebrix(nullptr, true);
  EXPECT_EQ(TachesAutoDeLaBase(LBase), nullptr);

  std::vector<std::string> LTrace;
  auto* LTaches = CreerNonCompte<TTachesTrace>(LTrace);
  LBase->AjouterObjetDeClasse(TTachesAutoNebrix::ClasseStatique(), LTaches);
  EXPECT_EQ(TachesAutoDeLaBase(LBase), LTaches);
  ActiverTachesAutoNebrix(LBase, true);
  ActiverTachesAutoNebrix(LBase, false);
  EXPECT_EQ(LTrace, (std::vector<std::string>{"compactage on", "sauvegarde on", "archivage on",
                                              "archivage run", "compactage off", "sauvegarde off",
                                              "archivage off"}));
  LBase->Detruire();
}

}  // namespace
}  // namespace test_taches_auto_nebrix
}  // namespace tessaron
