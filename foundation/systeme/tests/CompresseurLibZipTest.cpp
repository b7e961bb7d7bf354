// The libzip compressor: entry names relative to the base directory with "/"
// and nothing that climbs out of the extraction folder, entries from files
// and from streams read back, the ".zip" extension forced, and the failures.
#include <gtest/gtest.h>

#include <map>

#include "essais/DossierEssai.h"
#include "essais/ZipEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/CompresseurLibZip.h"

namespace tessaron {
namespace {

using essai::DossierEssai;

TEST(CompresseurLibZip, NomsDesEntrees) {
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(u"", false);
  z->SetBaseDirectory(u"/bases/ecole");
  const std::tuple<UString, bool, UString> LCas[] = {
      {u"/bases/ecole/A.base", true, u"A.base"},
      {u"/bases/ecole/A/UTILISATEURS/x.util", true, u"A/UTILISATEURS/x.util"},
      {u"\\bases\\ecole\\A\\x.util", true, u"A/x.util"},
      {u"/bases/ecole/A.base", false, u"bases/ecole/A.base"},
      {u"/ailleurs/A.base", true, u"ailleurs/A.base"},
      {u"/bases/ecole/../../etc/passwd", true, u"etc/passwd"},
      {u"C:\\Bases\\./A.base", false, u"Bases/A.base"},
  };
  for (const auto& [LFichier, LAvecBase, LEntree] : LCas)
    EXPECT_EQ(z->NomEntree(LFichier, LAvecBase), LEntree) << VersUtf8(LFichier);
  z->SetBaseDirectory(u"/bases/ecole/");
  EXPECT_EQ(z->NomEntree(u"/bases/ecole/A.base", true), u"A.base");
}

class CompresseurLibZipFichiers : public DossierEssai {};

TEST_F(CompresseurLibZipFichiers, FichiersEtFluxRelus) {
  Ecrire("ecole/A.base", "base");
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("archive"), true);
  EXPECT_EQ(z->NomFichierZip(), CheminU("archive.zip"));
  z->SetBaseDirectory(CheminU("ecole"));
  EXPECT_TRUE(z->AjouterFichier(CheminU("ecole/A.base"), true, {}));
  EXPECT_TRUE(z->AjouterFichier(CheminU("ecole/copie.base"), true, CheminU("ecole/A.base")));
  EXPECT_FALSE(z->AjouterFichier(CheminU("ecole/absent"), true, {}));
  TMemoryStream m;
  m.WriteBuffer("flux", 4);
  // Taken from its beginning; the stream keeps its position.
  EXPECT_TRUE(z->AjouterFichierDepuisStream(CheminU("ecole/memoire.util"), m, true));
  EXPECT_EQ(m.GetPosition(), 4);
  TMemoryStream LVide;
  EXPECT_TRUE(z->AjouterFichierDepuisStream(CheminU("ecole/vide"), LVide, true));
  {
    TFileStream f(Chemin("ecole/A.base"), fmOpenRead);
    EXPECT_FALSE(z->AjouterFichierDepuisStream(CheminU("ecole/absent.base"), f, true));
  }
  EXPECT_EQ(z->NombreFichiersArchives(), 4);
  z->Fermer();
  EXPECT_EQ(essai::EntreesZip(Chemin("archive.zip")),
            (std::map<std::string, std::string>{
                {"A.base", "base"}, {"copie.base", "base"}, {"memoire.util", "flux"}, {"vide", ""}}));

  // A name that already ends with ".zip" (any case) keeps it.
  auto y = TCompresseurZip::Creer<TCompresseurLibZip>(CheminU("B.ZIP"), true);
  EXPECT_EQ(y->NomFichierZip(), CheminU("B.ZIP"));
}

TEST_F(CompresseurLibZipFichiers, Echecs) {
  auto z = TCompresseurZip::Creer<TCompresseurLibZip>(u"", false);
  EXPECT_THROW(z->AjouterFichier(CheminU("x"), false, {}), EInvalidOperation);
  // An archive that cannot be written fails when it is closed.
  TMemoryStream m;
  z->SetNomFichierZip(CheminU("pas/de/dossier/a.zip"), false);
  z->AjouterFichierDepuisStream(u"m", m, false);
  EXPECT_THROW(z->Fermer(), Exception);
  // The file added disappears before the archive is written.
  Ecrire("f", "x");
  z->SetNomFichierZip(CheminU("a.zip"), false);
  z->AjouterFichier(CheminU("f"), false, {});
  std::filesystem::remove(Chemin("f"));
  EXPECT_THROW(z->Fermer(), Exception);
  EXPECT_NO_THROW(z->Fermer());
}

}  // namespace
}  // namespace tessaron
