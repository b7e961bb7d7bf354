// The check of the server's command line: every line the system itself
// writes (service manager, installation runs, scripts) passes; help wins
// where it is read; anything else is named, and a switch without its value
// too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/Textes.h"
#include "server/LigneDeCommandeServeur.h"

namespace tessaron {
namespace ligne_de_commande_serveur_test {

using V = TypeVerdictLigneDeCommande;

struct Cas {
  std::vector<UString> Parametres;
  V Verdict;
  std::string Erreur;
};

void Verifier(const Cas& c) {
  std::string LLigne;
  for (const UString& p : c.Parametres) LLigne += essai::S(p) + " ";
  SCOPED_TRACE(LLigne);
  const TypeAnalyseLigneDeCommande r = AnalyserLigneDeCommandeServeur(c.Parametres);
  EXPECT_EQ(r.Verdict, c.Verdict);
  EXPECT_EQ(essai::S(r.Erreur), c.Erreur);
}

TEST(LigneDeCommandeServeur, LesLignesDuSystemePassent) {
  const Cas LCas[] = {
      {{}, V::VLC_Lancer, ""},
      // The service manager's line, and the manager's switch in any case.
      {{u"-Serveur", u"Lycee-1", u"-svc"}, V::VLC_Lancer, ""},
      {{u"/Serveur", u"Lycee-1", u"/SVC"}, V::VLC_Lancer, ""},
      {{u"-Svc"}, V::VLC_Lancer, ""},
      // Installation words, with a block that looks like a switch.
      {{u"INSTALLATION_HB", u"CIHB1;GAIH_Installation;Lycee-1;localhost;8081;"}, V::VLC_Lancer, ""},
      {{u"INSTALLATION_HB", u"-h"}, V::VLC_Lancer, ""},
      {{u"INSTALLATION_SERVICEWINDOWS", u"-Serveur", u"../x"}, V::VLC_Lancer, ""},
      {{u"SIGNALEMENT_APPADMIN"}, V::VLC_Lancer, ""},
      // Every switch of the server, with its value where it takes one.
      {{u"-Port", u"8080", u"-maj", u"-testmaj", u"-CopieLocale", u"-ExeOriginal", u"/mnt/Tessaron",
        u"-DllConvBase", u"conv.so", u"-logerreurbase", u"erreurs.txt"},
       V::VLC_Lancer,
       ""},
      // A value is never read as a switch.
      {{u"-Serveur", u"-h"}, V::VLC_Lancer, ""},
      // Debugging parameters are not checked.
      {{u"-svc", u"--", u"--frobnicate", u"INSTALLATION_HB"}, V::VLC_Lancer, ""},
  };
  for (const Cas& c : LCas) Verifier(c);
}

TEST(LigneDeCommandeServeur, AideEtParametresRefuses) {
  const Cas LCas[] = {
      {{u"-h"}, V::VLC_Aide, ""},
      {{u"-svc", u"--help"}, V::VLC_Aide, ""},
      {{u"INSTALLATION_SERVICEWINDOWS", u"--help"}, V::VLC_Aide, ""},
      // The first fault decides.
      {{u"--frobnicate", u"-h"}, V::VLC_Erreur, "option inconnue : --frobnicate"},
      {{u"-h", u"--frobnicate"}, V::VLC_Aide, ""},
      // Switches compare with case, "svc" alone excepted; no long forms.
      {{u"-serveur", u"Lycee-1"}, V::VLC_Erreur, "option inconnue : -serveur"},
      {{u"--Serveur", u"Lycee-1"}, V::VLC_Erreur, "option inconnue : --Serveur"},
      {{u"-svcx"}, V::VLC_Erreur, "option inconnue : -svcx"},
      {{u"-"}, V::VLC_Erreur, "option inconnue : -"},
      // A stray word, and the installation words anywhere but first.
      {{u"-svc", u"Lycee-1"}, V::VLC_Erreur, "option inconnue : Lycee-1"},
      {{u"installation_hb", u"CIHB1;;;;;"}, V::VLC_Erreur, "option inconnue : installation_hb"},
      {{u"-svc", u"INSTALLATION_SERVICEWINDOWS"},
       V::VLC_Erreur,
       "option inconnue : INSTALLATION_SERVICEWINDOWS"},
      // A value missing at the end or before the debugging parameters.
      {{u"-Serveur"}, V::VLC_Erreur, "l'option -Serveur attend une valeur (le nom de l'instance)"},
      {{u"-svc", u"/logerreurbase", u"--", u"f"},
       V::VLC_Erreur,
       "l'option /logerreurbase attend une valeur (un fichier)"},
      {{u"INSTALLATION_HB"},
       V::VLC_Erreur,
       "l'option INSTALLATION_HB attend une valeur (un bloc d'installation)"},
      {{u"INSTALLATION_HB", u"--"},
       V::VLC_Erreur,
       "l'option INSTALLATION_HB attend une valeur (un bloc d'installation)"},
  };
  for (const Cas& c : LCas) Verifier(c);
}

}  // namespace ligne_de_commande_serveur_test
}  // namespace tessaron
