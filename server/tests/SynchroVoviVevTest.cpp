#include "server/SynchroVoviVev.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "essais/DossierEssai.h"
#include "network/tests/SourceAleatoireEssai.h"

namespace tessaron {
namespace {

struct CasNettoyage {
  const char16_t* Nom;
  const char16_t* Attendu;
};

TEST(NettoyageNomVoviVev, AsciiSansEspacesMinusculesUnPourUn) {
  const CasNettoyage cas[] = {
      {u"Le Gall", u"legall"},
      {u"Anne-Marie", u"anne-marie"},
      {u"D'Artagnan", u"d'artagnan"},
      {u"Éloïse Ç.", u"eloisec."},
      // Ligatures by the code page's best fit, one character for one.
      {u"Œdipe Æsa Straße", u"odipeasastra-e"},
      {u"José_2", u"jose_2"},
      {u"#@!", u"---"},
      {u"日本", u"--"},
      {u"a\U0001F600b", u"a-b"},  // a surrogate pair is one character
      {u"", u""},
  };
  for (const auto& c : cas) EXPECT_EQ(NettoyerNomVoviVev(c.Nom), c.Attendu) << VersUtf8(c.Nom);
}

struct CasForme {
  const char16_t* F;
  const char16_t* S;
  uint32_t Forme;
  const char16_t* Attendu;
};

TEST(FormesAdresseVoviVev, FormesEtPoints) {
  const CasForme cas[] = {
      {u"anne-marie", u"legall", 0, u"anne-marie.legall"},
      {u"anne-marie", u"legall", 1, u"anne-marielegall"},
      {u"anne-marie", u"legall", 2, u"alegall"},
      {u"anne-marie", u"legall", 3, u"anne-marie-legall"},
      {u"anne-marie", u"legall", 4, u"anne-marie_legall"},
      {u"anne-marie", u"legall", 5, u"legall.anne-marie"},
      {u"anne-marie", u"legall", 6, u"legallanne-marie"},
      {u"anne-marie", u"legall", 7, u"legall-anne-marie"},
      {u"anne-marie", u"legall", 8, u"legall_anne-marie"},
      {u"anne-marie", u"legall", 9, u"anne-marie.legall_1"},
      {u"anne-marie", u"legall", 20, u"anne-marie.legall_12"},
      {u"", u"martin", 0, u"martin"},
      {u"", u"martin", 2, u"martin"},
      {u"", u"martin", 9, u"martin_1"},
      {u"jean.", u".dupont", 0, u"jean.dupont"},
      {u"..j...", u"d..", 0, u"j.d"},
      {u"", u"", 0, u""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(FormeAdresseVoviVev(c.F, c.S, c.Forme), c.Attendu)
        << VersUtf8(c.F) << " " << VersUtf8(c.S) << " " << c.Forme;
}

TEST(MotDePasseVoviVev, TirageRejetEtPartieLocale) {
  {
    // 248 and above are drawn again (uniform over 31 characters).
    essai::TSourceScriptee s({0, 7, 8, 30, 31, 248, 1, 2, 3});
    TSourceAleatoireRemplacee r(s);
    EXPECT_EQ(TirerMotDePasseVoviVev(u"x"), u"29AZ2345");
  }
  {
    // "AB222222" holds "ab" without regard to case: drawn again.
    essai::TSourceScriptee s({8, 9, 0, 0, 0, 0, 0, 0, 1});
    TSourceAleatoireRemplacee r(s);
    EXPECT_EQ(TirerMotDePasseVoviVev(u"aB"), u"32222222");
  }
  {
    // An empty local part is never held (no endless drawing).
    essai::TSourceScriptee s({});
    TSourceAleatoireRemplacee r(s);
    EXPECT_EQ(TirerMotDePasseVoviVev(u""), u"22222222");
  }
}

class CheminEchangeVoviVevTest : public essai::DossierEssai {};

TEST_F(CheminEchangeVoviVevTest, ConfineSousLeDossier) {
  const UString d = CheminU("echange");
  EXPECT_EQ(CheminEchangeVoviVev(d, u"export.xml"), d + u"/export.xml");
  EXPECT_EQ(CheminEchangeVoviVev(d, d + u"/sous/export.xml"), d + u"/sous/export.xml");
  for (const UString& n : {UString(u"../export.xml"), UString(u"/etc/passwd"), CheminU("echange2/x.xml"),
                           d, d + u"/", UString(u"")})
    EXPECT_THROW(CheminEchangeVoviVev(d, n), ECheminRefuse) << VersUtf8(n);
}

TEST(ExportVoviVev, DocumentDesQuatreFormes) {
  TGestionExportVoviVev e;
  e.AddUtilisateurPourCreation(u"Le Gall", u"Anne-Marie", 2, u"12", u"", u"P<&>", u"a@d");
  e.AddUtilisateurPourCreation(u"Nom", u"", 0, u"", u"nom", u"Q", u"nom@d");
  e.AddUtilisateurPourMAJDistribution(u"b@d", u"G", u"");
  e.AddUtilisateurCompteActif(u"c@d", u"H");
  e.AddClassePourDistribution(u"6ème A", 4294967295u);
  EXPECT_EQ(e.Texte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<ExportSynchronisation>\n"
            "  <utilisateur>\n"
            "    <statut>Creation</statut>\n"
            "    <nom>Le Gall</nom>\n"
            "    <prenom>Anne-Marie</prenom>\n"
            "    <email>a@d</email>\n"
            "    <password>P&lt;&amp;&gt;</password>\n"
            "    <genre>2</genre>\n"
            "    <classes>12</classes>\n"
            "  </utilisateur>\n"
            "  <utilisateur>\n"
            "    <statut>Creation</statut>\n"
            "    <nom>Nom</nom>\n"
            "    <prenom />\n"
            "    <email>nom@d</email>\n"
            "    <password>Q</password>\n"
            "    <genre>0</genre>\n"
            "    <nomAffichage>nom</nomAffichage>\n"
            "  </utilisateur>\n"
            "  <utilisateur>\n"
            "    <statut>MAJ_Distribution</statut>\n"
            "    <email>b@d</email>\n"
            "    <guid>G</guid>\n"
            "    <classes />\n"
            "  </utilisateur>\n"
            "  <utilisateur>\n"
            "    <email>c@d</email>\n"
            "    <guid>H</guid>\n"
            "  </utilisateur>\n"
            "  <classe>\n"
            "    <libelle>6ème A</libelle>\n"
            "    <ident>4294967295</ident>\n"
            "  </classe>\n"
            "</ExportSynchronisation>\n");
}

}  // namespace
}  // namespace tessaron
