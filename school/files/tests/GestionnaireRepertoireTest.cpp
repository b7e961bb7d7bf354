// The directory manager: codes and paths substituted both ways (codes
// without regard to case, paths exactly, the lowest code first), the codes
// of categories, the settings section written and read back, and the
// listing of the base files and archives below the directories.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/files/GestionnaireRepertoire.h"
#include "school/files/tests/ArchiveBaseEssai.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace gestionnaire_repertoire_test {

using essai::S;

// Drives a directory manager over real files in the test folder: a settings file for what it saves
// and reloads, and trees of bases and archives for what it lists. Tests of plain substitution pass
// null settings, while the saving tests build a second manager on the same file to see what the
// first one left there. A listing comes back as XML text, which Bases flattens into rows and
// Chemins reduces to paths. Rows keep the order of the document, so comparing them also checks how
// the listing is sorted.
class GestionnaireRepertoire : public essai::DossierEssai {
 protected:
  // Each call builds a new settings object on the same config.xcfg, so a later manager reads back
  // what an earlier one put in that file.
  IPtr<IPersistanceParametresApplicatif> Parametres() {
    return Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
  }
  // Plain base files, archives searched for a base, and files listed with their own size each have
  // their extensions. Their case differs from names on disk (.KIV against Lycee.kiv, .ZIP against
  // archive.zip), so the listing test also requires a match without regard to case.
  IPtr<TGestionnaireRepertoire> Gestionnaire(IPtr<IPersistanceParametresApplicatif> AParametres) {
    return Nouveau<TGestionnaireRepertoire>(u".KIV", std::vector<UString>{u".hqrv", u".ZIP"},
                                            std::vector<UString>{u".sauv", u".arch"},
                                            std::move(AParametres));
  }
  IPtr<TGestionnaireRepertoire> Gestionnaire() { return Gestionnaire(Parametres()); }

  // Every BASE of the listing: category, CHEMIN and the other texts.
  struct TBaseListee {
    std::string Categorie, Chemin, Creation, Modification, Taille;
    bool operator==(const TBaseListee&) const = default;
  };
  static std::vector<TBaseListee> Bases(const UString& AXml) {
    TDocumentXML d;
    d.ChargerTexte(AXml);
    std::vector<TBaseListee> r;
    // The root has one child per category and each category one child per base. The category is
    // the element's own name, not a text inside it, and a category without bases leaves no row
    // here.
    for (TNoeudXML c = d.DocumentElement().PremierFils(); c; c = c.FrereSuivant())
      for (TNoeudXML b = c.PremierFils(); b; b = b.FrereSuivant())
        r.push_back({S(c.Nom()), S(LireChaineXml(b, u"CHEMIN", {})),
                     S(LireChaineXml(b, u"DATECREATION", {})),
                     S(LireChaineXml(b, u"DATEMODIFICATION", {})),
                     S(LireChaineXml(b, u"TAILLE", {}))});
    return r;
  }
  static std::vector<std::string> Chemins(const UString& AXml) {
    std::vector<std::string> r;
    for (const TBaseListee& b : Bases(AXml)) r.push_back(b.Chemin);
    return r;
  }
};

TEST_F(GestionnaireRepertoire, CodesEtCheminsDansLesDeuxSens) {
  auto g = Gestionnaire(nullptr);
  // The last argument true keeps the definition in memory only, which is what lets this test run
  // with null settings.
  g->DefinirRepertoire(u"PHOTO", u"Images", u"/d/Photos/", true);
  g->DefinirRepertoire(u"ZZ", u"Donnees", u"/d/Data", true);
  // A trailing backslash is taken off like a slash, leaving /d/Data/Sub. That path lies inside the
  // one of ZZ, which sets up the nested cases below.
  g->DefinirRepertoire(u"AA", u"Donnees", u"/d/Data/Sub\\", true);
  UString LChemin;
  g->GetRepertoire(u"PHOTO", LChemin);
  EXPECT_EQ(S(LChemin), "/d/Photos") << "one trailing separator taken off";
  // An unknown code empties the output instead of leaving the previous path in it.
  g->GetRepertoire(u"photo", LChemin);
  EXPECT_EQ(S(LChemin), "") << "the table's keys are exact";

  // Both expectations start from Texte; the second is not the inverse of the first. Going to a
  // code, only the separator right after the directory becomes a backslash: /d/Photos/a/x.jpg
  // gives |PHOTO|\a/x.jpg. A code or a path counts only when a separator follows it, so
  // |PHOTO|x.jpg and /d/Photos2 stay as they are.
  const struct {
    const char* Texte;
    const char* VersChemin;
    const char* VersCode;
  } LCas[] = {
      {"|photo|\\x.jpg", "/d/Photos\\x.jpg", "|photo|\\x.jpg"},
      {"/d/Photos\\x.jpg", "/d/Photos\\x.jpg", "|PHOTO|\\x.jpg"},
      {"/d/Photos/a/x.jpg", "/d/Photos/a/x.jpg", "|PHOTO|\\a/x.jpg"},
      // Linux: another case is another folder.
      {"/d/PHOTOS\\x.jpg", "/d/PHOTOS\\x.jpg", "/d/PHOTOS\\x.jpg"},
      {"/d/Photos2\\x.jpg", "/d/Photos2\\x.jpg", "/d/Photos2\\x.jpg"},
      // Nested folders: the lowest code is tried first.
      {"/d/Data/Sub\\f.kiv", "/d/Data/Sub\\f.kiv", "|AA|\\f.kiv"},
      {"/d/Data\\g.kiv", "/d/Data\\g.kiv", "|ZZ|\\g.kiv"},
      // Every occurrence of one directory, and one directory only.
      {"|PHOTO|\\a;|Photo|\\b", "/d/Photos\\a;/d/Photos\\b", "|PHOTO|\\a;|Photo|\\b"},
      {"|ZZ|\\x;|AA|\\y", "|ZZ|\\x;/d/Data/Sub\\y", "|ZZ|\\x;|AA|\\y"},
      {"|PHOTO|x.jpg", "|PHOTO|x.jpg", "|PHOTO|x.jpg"},
      {"|INCONNU|\\x", "|INCONNU|\\x", "|INCONNU|\\x"},
      {"", "", ""},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Texte);
    // The old text shows that the output is overwritten even when the input is empty or nothing
    // matches.
    UString r = u"avant";
    g->RemplacerCodeParChemin(DepuisUtf8(c.Texte), r);
    EXPECT_EQ(S(r), c.VersChemin);
    g->RemplacerCheminParCode(DepuisUtf8(c.Texte), r);
    EXPECT_EQ(S(r), c.VersCode);
  }

  // A directory without a path never stands for a separator.
  g->DefinirRepertoire(u"A", u"Vide", u"\\", true);
  UString r;
  g->RemplacerCheminParCode(u"x\\y", r);
  EXPECT_EQ(S(r), "x\\y");
}

TEST_F(GestionnaireRepertoire, CodeExtraitEtCodeDUneCategorie) {
  auto g = Gestionnaire(nullptr);
  // The first character is dropped whatever it is, and the code runs to the next bar: XAB|c gives
  // AB, while X|A| meets a bar at once and gives nothing. Without a closing bar there is no code.
  const std::pair<const char*, const char*> LCodes[] = {{"|PHOTO|\\a.jpg", "PHOTO"},
                                                        {"X|A|", ""},
                                                        {"XAB|c", "AB"},
                                                        {"|PHOTO", ""},
                                                        {"|", ""},
                                                        {"", ""}};
  for (const auto& [LTexte, LCode] : LCodes) {
    UString c = u"avant";
    g->ExtraireCode(DepuisUtf8(LTexte), c);
    EXPECT_EQ(S(c), LCode) << LTexte;
  }
  g->DefinirRepertoire(u"ZZ", u"Bases", u"/z", true);
  // ZZ and MM share a category once case is ignored. MM is answered although ZZ was defined first,
  // because the lowest code wins.
  g->DefinirRepertoire(u"MM", u"bases", u"/m", true);
  g->DefinirRepertoire(u"AA", u"Photos", u"/a", true);
  UString t = u"avant";
  g->GetCodeCategorie(u"BASES", t);
  EXPECT_EQ(S(t), "|MM|");
  // An unknown category gives an empty text, without the two bars.
  g->GetCodeCategorie(u"Archives", t);
  EXPECT_EQ(S(t), "");
}

TEST_F(GestionnaireRepertoire, LaTableEstEnregistreeEtRelue) {
  {
    auto g = Gestionnaire();
    // The last argument false saves the table at once.
    g->DefinirRepertoire(u"PHOTO", u"Images", u"/srv/Photos & co/", false);
    g->DefinirRepertoire(u"BASECOURANTE", u"Bases", u"/srv/bases", false);
    g->DefinirRepertoire(u"TEMPORAIRE", u"Bases", u"/tmp/x", true);
    // TEMPORAIRE was only in memory, and removing it saves the table again, so it must not appear
    // in the file.
    g->SupprimerRepertoire(u"TEMPORAIRE");
  }
  // Entries are written in code order, not in order of definition: BASECOURANTE comes before
  // PHOTO. The path is stored without its trailing slash, and the ampersand is escaped as XML
  // requires.
  EXPECT_NE(Lire("config.xcfg")
                .find("<REPERTOIRES VERSION=\"1\">"
                      "<REPERTOIRE><CODE>BASECOURANTE</CODE><CATEGORIE>Bases</CATEGORIE>"
                      "<CHEMIN>/srv/bases</CHEMIN></REPERTOIRE>"
                      "<REPERTOIRE><CODE>PHOTO</CODE><CATEGORIE>Images</CATEGORIE>"
                      "<CHEMIN>/srv/Photos &amp; co</CHEMIN></REPERTOIRE></REPERTOIRES>"),
            std::string::npos)
      << Lire("config.xcfg");

  auto h = Gestionnaire();
  // This entry is in memory only and absent from the file, so it shows whether loading replaces
  // the table or completes it.
  h->DefinirRepertoire(u"DEJA", u"Autres", u"/deja", true);
  h->ChargerRepertoires();
  UString c;
  h->GetRepertoire(u"PHOTO", c);
  EXPECT_EQ(S(c), "/srv/Photos & co");
  h->GetCodeCategorie(u"bases", c);
  EXPECT_EQ(S(c), "|BASECOURANTE|");
  h->GetRepertoire(u"DEJA", c);
  EXPECT_EQ(S(c), "/deja") << "loading adds to the table";

  // Removing an unknown code still saves the table as it is.
  ::unlink(Chemin("config.xcfg").c_str());
  // The file has just been deleted, so finding DEJA in it afterwards proves that the whole table
  // was written anew.
  h->SupprimerRepertoire(u"INCONNU");
  EXPECT_NE(Lire("config.xcfg").find("<CODE>DEJA</CODE>"), std::string::npos);
  // Defining without saving leaves the file alone.
  h->DefinirRepertoire(u"NOUVEAU", u"Autres", u"/n", true);
  EXPECT_EQ(Lire("config.xcfg").find("NOUVEAU"), std::string::npos);
}

// A folder under the data root is recorded relative to it: a copy of the
// root names its own folder; absolute paths of older files read as such.
TEST_F(GestionnaireRepertoire, UnDossierSousLaRacineEstEnregistreRelatifAElle) {
  // The root here is the donnees folder of the test folder, so donnees/Bases is recorded as Bases
  // alone.
  Gestionnaire()->DefinirRepertoire(u"BASECOURANTE", u"Bases", CheminU("donnees/Bases"), false);
  EXPECT_NE(Lire("config.xcfg").find("<CHEMIN>Bases</CHEMIN>"), std::string::npos)
      << Lire("config.xcfg");
  {
    // While TESSARON_HOME names copie, the recorded Bases resolves to copie/Bases. An absolute
    // path in the file would have led back to the first root.
    essai::TVariableEnvironnement LCopie("TESSARON_HOME", Chemin("copie"));
    auto g = Gestionnaire();
    g->ChargerRepertoires();
    UString c;
    g->GetRepertoire(u"BASECOURANTE", c);
    EXPECT_EQ(S(c), Chemin("copie/Bases"));
  }
  Ecrire("config.xcfg",
         "<ROOT><REPERTOIRES VERSION=\"1\"><REPERTOIRE><CODE>A</CODE><CATEGORIE>Bases</CATEGORIE>"
         "<CHEMIN>" +
             Chemin("donnees/Bases") + "</CHEMIN></REPERTOIRE></REPERTOIRES></ROOT>");
  auto g = Gestionnaire();
  g->ChargerRepertoires();
  UString c;
  g->GetRepertoire(u"A", c);
  EXPECT_EQ(S(c), Chemin("donnees/Bases"));
}

TEST_F(GestionnaireRepertoire, ListeLesBasesEtLesArchivesDesCategories) {
  namespace fs = std::filesystem;
  Ecrire("bases/2024/Lycee.kiv", "12345");
  Ecrire("bases/Base.KIV", "");
  // Must stay out of the listing, its extension being in none of the three lists. The base in the
  // hidden folder .cache below must stay out too.
  Ecrire("bases/notes.txt", "x");
  Ecrire("bases/copie.sauv", "sauv");
  Ecrire("bases/.cache/cachee.kiv", "x");
  // This empty archive and the next one, a zip signature followed by plain text, cannot be read as
  // archives. They are left out without failing the listing.
  Ecrire("bases/a_vide.zip", "");
  Ecrire("bases/illisible.hqrv", "PK\x03\x04 pas une archive");
  // The link points to its own parent, so a walk that followed it would go round in circles. The
  // next link would list Base.KIV twice.
  fs::create_directory_symlink(Chemin("bases"), Chemin("bases/boucle"));
  fs::create_symlink(Chemin("bases/Base.KIV"), Chemin("bases/lien.kiv"));
  // The standard zip time field counts in steps of two seconds, so an even second comes back
  // exactly.
  const time_t LDateArchive = essai::InstantLocalBase(2023, 6, 1, 14, 30, 20);
  // The entry that counts is the first base, not the first file: lisezmoi.txt is passed over,
  // d/premiere.kiv gives 7 bytes and its date, and seconde.KIV is ignored.
  essai::EcrireArchiveBase(Chemin("bases/archive.zip"),
                           {{"lisezmoi.txt", "l", 0},
                            {"d/premiere.kiv", "1234567", LDateArchive},
                            {"seconde.KIV", "12", 0}});
  essai::EcrireArchiveBase(Chemin("bases/sans_base.ZIP"), {{"x.txt", "x", 0}});
  Ecrire("photos/p.kiv", "p");

  // Times of the plain base: a creation time of its own and a last write.
  const TDateTime LCreation = EncoderDate(2024, 8, 30) + (9 * 3600 + 12 * 60 + 44) / 86400.0;
  // The time of day is a fraction of a day: 09:12:44 is 33164 seconds, and 33164 / 86400 is about
  // 0.3838.
  TFile::ModifierDateDeCreationDuFichier(CheminU("bases/2024/Lycee.kiv"), LCreation);
  const time_t LEcriture = essai::InstantLocalBase(2024, 9, 2, 7, 5, 9);
  // The first entry is the access time, the second the last write. The extra half second must be
  // cut off, not rounded up: the listing says 07:05:09.
  struct timespec LTemps[2] = {{LEcriture, 0}, {LEcriture, 500000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Chemin("bases/2024/Lycee.kiv").c_str(), LTemps, 0), 0);

  auto g = Gestionnaire(nullptr);
  g->DefinirRepertoire(u"BASECOURANTE", u"Bases", CheminU("bases") + u"/", true);
  g->DefinirRepertoire(u"PHOTO", u"Photos", CheminU("photos"), true);
  // This folder does not exist. It belongs to the category asked for, so it must add nothing and
  // raise nothing.
  g->DefinirRepertoire(u"ABSENT", u"BASES", CheminU("absent"), true);
  UString LXml;
  g->ListerBases({u"Vide", u"bases"}, LXml);
  const std::vector<TBaseListee> LBases = Bases(LXml);
  // Names sort by character value, digits before capitals before small letters: 2024, Base,
  // archive, copie. Every separator after the code is a backslash, whatever the disk uses.
  EXPECT_EQ(Chemins(LXml),
            (std::vector<std::string>{"|BASECOURANTE|\\2024\\Lycee.kiv", "|BASECOURANTE|\\Base.KIV",
                                      "|BASECOURANTE|\\archive.zip", "|BASECOURANTE|\\copie.sauv"}))
      << S(LXml);
  ASSERT_EQ(LBases.size(), 4u);
  EXPECT_EQ(LBases[0].Categorie, "bases") << "the element is named by the text asked";
  EXPECT_EQ(LBases[0].Modification, "2024-09-02T07:05:09");
  EXPECT_EQ(LBases[0].Taille, "5");
  // Only where the file system keeps the recorded creation time.
  if (TFile::CreationTime(CheminU("bases/2024/Lycee.kiv")) == LCreation) {
    EXPECT_EQ(LBases[0].Creation, "2024-08-30T09:12:44");
  }
  EXPECT_EQ(LBases[1].Taille, "0");
  // The archive: its first base's size and stored time.
  EXPECT_EQ(LBases[2].Modification, "2023-06-01T14:30:20");
  EXPECT_EQ(LBases[2].Taille, "7");
  // The test does not set the archive file's own creation time, so only the length of a date such
  // as 2023-06-01T14:30:20 is checked.
  EXPECT_EQ(LBases[2].Creation.size(), 19u);
  EXPECT_EQ(LBases[3].Taille, "4");

  // Asking for no category still gives a well-formed document, an empty root that replaces the
  // previous listing.
  g->ListerBases({}, LXml);
  TDocumentXML d;
  d.ChargerTexte(LXml);
  EXPECT_EQ(S(d.DocumentElement().Nom()), "ROOT");
  EXPECT_EQ(d.DocumentElement().NombreFils(), 0);

  g->ListerBases({u"Photos", u"Bases"}, LXml);
  const std::vector<TBaseListee> LDeux = Bases(LXml);
  // One photo base and the four of Bases, in the order in which the categories were asked.
  ASSERT_EQ(LDeux.size(), 5u);
  EXPECT_EQ(LDeux[0].Categorie, "Photos");
  EXPECT_EQ(LDeux[0].Chemin, "|PHOTO|\\p.kiv");

  // A forged time outside the calendar reads as 0 rather than failing the listing.
  Ecrire("futur/f.sauv", "f");
  // Days count from 1899-12-30, so 5e6 days is some 13,690 years later, far past the year 9999.
  TFile::ModifierDateDeCreationDuFichier(CheminU("futur/f.sauv"), 5e6);
  if (TFile::CreationTime(CheminU("futur/f.sauv")) == 5e6) {
    g->DefinirRepertoire(u"FUTUR", u"Futur", CheminU("futur"), true);
    g->ListerBases({u"Futur"}, LXml);
    ASSERT_EQ(Bases(LXml).size(), 1u);
    EXPECT_EQ(Bases(LXml)[0].Creation, "1899-12-30T00:00:00");
  }

  // A category is an element name: one that cannot be is refused.
  g->DefinirRepertoire(u"X", u"Deux mots", CheminU("photos"), true);
  // The folder exists and holds p.kiv, so the space in the category name is the only cause of the
  // refusal.
  EXPECT_THROW(g->ListerBases({u"Deux mots"}, LXml), EXMLDocError);
}

}  // namespace gestionnaire_repertoire_test
}  // namespace tessaron
