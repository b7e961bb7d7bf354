// "BaseKiV.ini" as bytes: a section rewritten for fewer establishments, an
// empty label, a missing base path, names without letter case, code page
// 1252, malformed files refused, and a failed write that keeps the file.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "school/tasks/IniBaseKiV.h"

namespace tessaron {
namespace {

class IniBaseKiV : public essai::DossierEssai {};

TEST_F(IniBaseKiV, SectionReecritePourMoinsDEtablissements) {
  TIniBaseKiV i;
  i.Analyser(
      "[SectionAutre]\r\nX=1\r\n\r\n"
      "[SectionMALVERO]\r\nNomCompletBase=/ancienne.kiv\r\nEtab1=A\r\nEtab2=B\r\nEtab3=C\r\n"
      "Etab4=D\r\nEtab5=E\r\nNbreEtab=5\r\n");
  EXPECT_EQ(i.Etablissements(u"MALVERO").size(), 5u);
  i.DefinirExport(u"MALVERO", u"/bases/Collège.kiv", {u"  Collège du Parc ", u"", u"Lycée"});
  EXPECT_EQ(
      i.Texte(),
      "[SectionAutre]\r\nX=1\r\n\r\n"
      "[SectionMALVERO]\r\nNomCompletBase=/bases/Coll\xE8ge.kiv\r\nEtab1=Coll\xE8ge du Parc\r\n"
      "Etab2=Lyc\xE9"
      "e\r\nNbreEtab=2\r\n\r\n");
  EXPECT_EQ(i.Etablissements(u"malvero"), (std::vector<UString>{u"Collège du Parc", u"Lycée"}));
}

TEST_F(IniBaseKiV, ValeursAbsentesNomsSansCasseEtCodePage) {
  TIniBaseKiV i;
  i.Analyser("; commentaire\n[sectionsopra]\nnomcompletbase = /b\xE9.kiv\nnbreetab=x\n");
  EXPECT_EQ(i.Valeur(TIniBaseKiV::Section(u"Sopra"), u"NomCompletBase", KAucuneInfoIniBaseKiV),
            u"/bé.kiv");
  EXPECT_EQ(i.Valeur(TIniBaseKiV::Section(u"MALVERO"), u"NomCompletBase", KAucuneInfoIniBaseKiV),
            u"NoInfo");
  EXPECT_TRUE(i.Etablissements(u"Sopra").empty());
  // A character outside the code page becomes "?"; a line break cannot
  // reach another line.
  i.DefinirExport(u"Sopra", u"/b\nc", {u"École 東"});
  EXPECT_EQ(i.Texte(),
            "[sectionsopra]\r\nnomcompletbase=/b c\r\nnbreetab=1\r\nEtab1=\xC9"
            "cole ?\r\n\r\n");
}

TEST_F(IniBaseKiV, FichiersMalFormesRefuses) {
  const std::string LCas[] = {"X=1\r\n",
                              "[Section\r\n",
                              "[]\r\n",
                              "[ ]\r\n",
                              "[S]\r\nsans egal\r\n",
                              "[S]\r\n=v\r\n",
                              std::string("[S]\r\nA=\0\r\n", 9)};
  for (const std::string& c : LCas) {
    SCOPED_TRACE(c.c_str());
    TIniBaseKiV i;
    i.Analyser("[S]\r\nA=1\r\n");
    EXPECT_THROW(i.Analyser(c), Exception);
  }
  TIniBaseKiV i;
  try {
    i.Analyser("[S]\r\nA=1\r\nmauvais\r\n", u"BaseKiV.ini");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Le fichier de description BaseKiV.ini est illisible (ligne 3).");
  }
}

TEST_F(IniBaseKiV, EcritureEntiereOuRien) {
  TIniBaseKiV i;
  i.Lire(CheminU("BaseKiV.ini"));  // absent: empty
  i.DefinirExport(u"MALVERO", u"/b.kiv", {u"A"});
  i.Ecrire(CheminU("BaseKiV.ini"));
  EXPECT_EQ(Lire("BaseKiV.ini"), i.Texte());
  TIniBaseKiV j;
  j.Lire(CheminU("BaseKiV.ini"));
  EXPECT_EQ(j.Texte(), i.Texte());
  // A file that cannot be read is refused and kept; a write that fails
  // leaves the former file.
  Ecrire("BaseKiV.ini", "pas une ligne\r\n");
  EXPECT_THROW(j.Lire(CheminU("BaseKiV.ini")), Exception);
  EXPECT_EQ(Lire("BaseKiV.ini"), "pas une ligne\r\n");
  EXPECT_THROW(i.Ecrire(CheminU("absent/BaseKiV.ini")), EOSError);
  EXPECT_FALSE(Existe("absent"));
}

}  // namespace
}  // namespace tessaron
