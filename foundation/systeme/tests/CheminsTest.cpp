// Paths, files, folders and the GUID factory.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/CvFactoryGUID.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;
using essai::DossierEssai;

using essai::S;

// An absolute name (drive letter, UNC share or leading slash) replaces the folder outright instead
// of being appended. Otherwise the two are joined by one separator in the folder's own style:
// "C:\a" takes a backslash, "/srv/base" a slash, and one already there is not doubled. With
// Etendre set, "." and ".." are resolved too, so "/srv/base/sous" + "../b.txt" gives
// "/srv/base/b.txt". Under a slash root the name's backslashes also become slashes, while "C:\a"
// keeps its own.
TEST(TPath, Make) {
  struct Cas {
    const char16_t *Dossier, *Nom;
    bool Etendre;
    const char16_t* Attendu;
  } LCas[] = {
      {u"C:\\a", u"b.txt", false, u"C:\\a\\b.txt"},
      {u"C:\\a\\", u"b.txt", false, u"C:\\a\\b.txt"},
      {u"C:\\a", u"D:\\b.txt", false, u"D:\\b.txt"},
      {u"", u"b.txt", false, u"b.txt"},
      {u"C:\\a", u"\\\\srv\\p\\b.txt", false, u"\\\\srv\\p\\b.txt"},
      {u"/srv/base", u"b.txt", false, u"/srv/base/b.txt"},
      {u"/srv/base/", u"b.txt", false, u"/srv/base/b.txt"},
      {u"/srv/base", u"/etc/passwd", false, u"/etc/passwd"},  // why CheminVerifie exists
      {u"/srv/base/sous", u"../b.txt", true, u"/srv/base/b.txt"},
      {u"/srv/base", u"Sauvegardes\\2014\\.\\b.sauv", true, u"/srv/base/Sauvegardes/2014/b.sauv"},
      {u"C:\\a", u"b.txt", true, u"C:\\a\\b.txt"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(S(TPath::Make(c.Dossier, c.Nom, c.Etendre)), S(c.Attendu))
        << S(c.Dossier) << " + " << S(c.Nom);
}

// The extension belongs to the last component only.
TEST(TPath, ExtensionDuDernierComposant) {
  struct TCas {
    const char16_t* Chemin;
    const char16_t* Extension;
    const char16_t* Change;  // with ".kiv"
  };
  // Edge rows: a dot in a folder such as "b.d" is ignored, so the new extension is appended.
  // ".profils" is all extension, hence "/b/.kiv". A trailing dot counts as the extension ".", so
  // "ecole." becomes "ecole.kiv" and not "ecole..kiv".
  const TCas LCas[] = {
      {u"/b/ecole.base", u".base", u"/b/ecole.kiv"},
      {u"/b/ecole.v2.base", u".base", u"/b/ecole.v2.kiv"},
      {u"/b.d/ecole", u"", u"/b.d/ecole.kiv"},
      {u"C:\\b.d\\ecole", u"", u"C:\\b.d\\ecole.kiv"},
      {u"/b/.profils", u".profils", u"/b/.kiv"},
      {u"ecole.", u".", u"ecole.kiv"},
      {u"", u"", u".kiv"},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(TPath::ExtractFileExt(c.Chemin), c.Extension) << VersUtf8(c.Chemin);
    EXPECT_EQ(TPath::ChangeFileExt(c.Chemin, u".kiv"), c.Change) << VersUtf8(c.Chemin);
  }
}

TEST(TPath, AjouterExtendedPrefix) {
  // Three characters for the drive plus 256 gives 259, the longest path left untouched. One more
  // character reaches 260, where the prefix starts. Windows' classic MAX_PATH of 260 counts the
  // terminating null, which is why 259 still fits.
  UString p259 = u"C:\\" + UString(256, u'a');
  UString p260 = p259 + u"b";
  UString unc260 = u"\\\\srv\\" + UString(254, u'a');
  ASSERT_EQ(unc260.size(), 260u);
  EXPECT_EQ(TPath::AjouterExtendedPrefix(p259), p259);
  EXPECT_EQ(TPath::AjouterExtendedPrefix(p260), u"\\\\?\\" + p260);
  // A UNC path loses its two leading backslashes before "\\?\UNC\" goes in front, so "\\srv\..."
  // becomes "\\?\UNC\srv\...".
  EXPECT_EQ(TPath::AjouterExtendedPrefix(unc260), u"\\\\?\\UNC\\" + unc260.substr(2));
  // A path that already carries the prefix comes back unchanged, so applying the call twice does
  // no harm.
  EXPECT_EQ(TPath::AjouterExtendedPrefix(u"\\\\?\\" + p260), u"\\\\?\\" + p260);
}

// Masks is a list split on semicolons, and one matching mask is enough. An empty mask, as in
// "*.txt;;*.LOG", does not stop the later ones from being tried. "*.*" also accepts a name without
// a dot, as Windows does. "ab*b" has three fixed characters, so the two of "ab" cannot satisfy
// both its start and its end. The name may be a full path, in which case "*" can cover the
// folders.
TEST(TPath, Correspondent) {
  struct Cas {
    const char16_t *Nom, *Masques;
    bool Attendu;
  } LCas[] = {
      {u"rapport2014.xml", u"*.txt;rapport*.xml", true},
      {u"rapport2014.xml", u"rapport?.xml", false},
      {u"rapport1.xml", u"rapport?.xml", true},
      {u"abc", u"abcd", false},
      {u"ab", u"ab*", true},
      {u"ab", u"ab*b", false},  // shorter than the mask's fixed characters
      {u"z", u"*.tmp", false},
      {u"z", u"*.*", true},
      {u"abXcd", u"ab*cd", true},
      {u"a.txt", u"A.TXT", true},
      {u"é.txt", u"É.TXT", false},  // only A to Z are folded
      {u"sans_extension", u"*.*", true},
      {u"C:\\Journaux\\jour.log", u"*.log", true},
      {u"/var/j/jour.log", u"/var/j/*.log", true},
      {u"/var/k/jour.log", u"/var/j/*.log", false},
      {u"jour.log", u"*.txt;;*.LOG", true},
      {u"base.sauv", u"*.txt", false},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TPath::Correspondent(c.Nom, c.Masques), c.Attendu)
        << S(c.Nom) << " / " << S(c.Masques);
}

// When the last folder is Win32 or Win64, in either case, that folder and its parent are both cut:
// "C:\dev\projet\Win32\" gives "C:\dev\". Only the last component is looked at, so a path ending
// in "Win32\Debug\" is returned whole.
TEST(TPath, CouperRepertoireCompilation) {
  EXPECT_EQ(TPath::CouperRepertoireCompilation(u"C:\\dev\\projet\\Win32\\"), u"C:\\dev\\");
  EXPECT_EQ(TPath::CouperRepertoireCompilation(u"C:\\dev\\projet\\win64\\"), u"C:\\dev\\");
  EXPECT_EQ(TPath::CouperRepertoireCompilation(u"C:\\dev\\projet\\Win32\\Debug\\"),
            u"C:\\dev\\projet\\Win32\\Debug\\");
  EXPECT_EQ(TPath::CouperRepertoireCompilation(u"/opt/tessaron/Win64/"), u"/opt/");
  UString LExe = TPath::RepertoireExecutable(true);
  ASSERT_FALSE(LExe.empty());
  EXPECT_EQ(LExe.back(), u'/');
  char LLien[4096];
  // readlink does not write a terminating null, so the string below must be built from the pointer
  // and the returned length n.
  ssize_t n = ::readlink("/proc/self/exe", LLien, sizeof LLien);
  ASSERT_GT(n, 0);
  EXPECT_EQ(S(LExe),
            fs::path(std::string(LLien, static_cast<size_t>(n))).parent_path().string() + "/");
  // Both values of the flag must give the same folder for the test binary.
  EXPECT_EQ(TPath::RepertoireExecutable(false), LExe);
}

TEST(TPath, SubstituerVariablesDEnvironnement) {
  essai::TVariableEnvironnement v("TS_ESSAI_VARIABLE", "/srv/valeur");
  ::unsetenv("TS_ESSAI_INCONNUE");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%TS_ESSAI_VARIABLE%\\b"), u"/srv/valeur\\b");
  // An unknown variable stays in the text with its percent signs, rather than turning into an
  // empty string that would silently shorten the path.
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"a%TS_ESSAI_INCONNUE%b"),
            u"a%TS_ESSAI_INCONNUE%b");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"100% sûr"), u"100% sûr");
  // The first percent sign opens no name and is kept as a literal. The second one opens the
  // reference, which gives "%" followed by the value.
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(u"%%TS_ESSAI_VARIABLE%"), u"%/srv/valeur");
}

TEST_F(DossierEssai, SubstituerDossiersWindowsConnus) {
  ::unsetenv("PROGRAMDATA");
  // PROGRAMDATA was just removed from the environment, so the value can only come from the
  // known-folder lookup, which the fixture directs to its "donnees" folder.
  EXPECT_EQ(S(TPath::SubstituerVariablesDEnvironnement(u"%ProgramData%\\Corvalis")),
            Chemin("donnees") + "\\Corvalis");
  // The creation flag is combined with the folder number in one integer, so the lookup has to
  // separate the two before it compares.
  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE),
            CheminU("donnees"));
  // A folder number without an equivalent gives an empty string, not an exception.
  EXPECT_EQ(TDirectory::SpecialFolder(0x0024), u"");
  EXPECT_EQ(S(TPath::RepertoireTemporaire()), S(RepertoireTemporairePrive()) + "/");
}

TEST_F(DossierEssai, CheminVerifieRefuseCeQuiSortDuDossier) {
  fs::create_directories(Chemin("racine/Sous"));
  fs::create_directories(Chemin("dehors"));
  // Two links with opposite outcomes: "fuite" leads out of the root and must be refused, "interne"
  // leads to a folder within it and must be accepted.
  fs::create_directory_symlink(Chemin("dehors"), Chemin("racine/fuite"));
  fs::create_directory_symlink(Chemin("racine/Sous"), Chemin("racine/interne"));
  const UString r = CheminU("racine");
  EXPECT_EQ(S(TPath::CheminVerifie(r, u"a.txt")), Chemin("racine/a.txt"));
  // The backslash counts as a separator and "sous" is matched to the existing "Sous", so the
  // result can be opened on a case-sensitive file system.
  EXPECT_EQ(S(TPath::CheminVerifie(r, u"sous\\b.txt")), Chemin("racine/Sous/b.txt"));  // real case
  EXPECT_EQ(S(TPath::CheminVerifie(r, u"./Sous//c.txt")), Chemin("racine/Sous/c.txt"));
  EXPECT_EQ(S(TPath::CheminVerifie(r, u"interne/d.txt")), Chemin("racine/interne/d.txt"));
  // The empty name and "." are refused because they designate the root itself. Rooted forms are
  // refused in both styles, including "c:x", which is relative to a drive. "a\..\b" would end
  // inside the root, yet it is refused: ".." in a name is not tolerated even when it is harmless.
  // "fuite" shows that a link is checked when it is the last component too, not only when
  // something follows it.
  for (const char16_t* LNom : {u"", u".", u"/etc/passwd", u"\\\\srv\\p\\x", u"C:\\x", u"c:x", u"..",
                               u"a/../../x", u"a\\..\\b", u"\\racine", u"fuite/x", u"fuite"}) {
    try {
      TPath::CheminVerifie(r, LNom);
      ADD_FAILURE() << "accepté : " << S(LNom);
    } catch (const ECheminRefuse& e) {
      EXPECT_THAT(S(e.Message()), ::testing::HasSubstr("est refusé")) << S(LNom);
    }
  }
  // The explicit length keeps the embedded null in the string. System calls stop at a null, so
  // such a name would be checked as one path and opened as another, "a".
  EXPECT_THROW(TPath::CheminVerifie(r, UString(u"a\0b", 3)), ECheminRefuse);
}

// Every symbolic link met on the way is followed as the system would (its
// text read relative to its folder, dangling or not) and must stay inside the
// root; the path returned is the one given, not the resolved one.
TEST_F(DossierEssai, CheminVerifieSuitChaqueLien) {
  fs::create_directories(Chemin("racine/Sous"));
  fs::create_directories(Chemin("dehors"));
  // Each pair is a link's name and the exact text stored in it. "detour" passes through a folder
  // that does not exist: "absent/.." comes back to the root, then "../dehors" leaves it. "retour"
  // goes through "dehors" but ends in "racine/Sous", so it is accepted. "Sous/remonte" has to
  // climb two levels because its text is read from "Sous", not from the root.
  const std::pair<const char*, std::string> LLiens[] = {
      {"absolu", Chemin("racine/Sous")},
      {"relatif", "Sous"},
      {"pendant", "Sous/absent"},
      {"pendantAbsolu", Chemin("racine/absent")},
      {"dehorsAbsolu", Chemin("dehors")},
      {"dehorsRelatif", "../dehors"},
      {"fuiteAbsolue", Chemin("dehors/absent")},
      {"fuiteRelative", "../absent"},
      {"versLien", "relatif"},
      {"versFuite", "fuiteAbsolue"},
      {"Sous/haut", ".."},
      {"Sous/remonte", "../../dehors"},
      {"detour", "absent/../../dehors"},
      {"boucle", "boucle"},
      {"retour", Chemin("dehors/../racine/Sous")},
  };
  // create_symlink stores the text without checking the target, which allows dangling links and
  // "boucle", a link to itself. "Sous" must already exist, since two of the links are created
  // inside it.
  for (const auto& [LLien, LCible] : LLiens)
    fs::create_symlink(LCible, Chemin("racine/" + std::string(LLien)));
  const UString r = CheminU("racine");
  struct Cas {
    const char16_t* Nom;
    bool Accepte;
  };
  // "Sous/haut" points to "..", which is the root itself: alone it is refused like ".", but
  // "Sous/haut/x" names an entry in the root and is accepted. "pendant" is accepted although its
  // target is missing, because the place it designates is inside. "boucle" must end in a refusal,
  // not in endless following.
  const Cas LCas[] = {
      {u"absolu/x", true},         {u"relatif/x", true},     {u"pendant", true},
      {u"pendantAbsolu", true},    {u"versLien/x", true},    {u"Sous/haut/x", true},
      {u"retour/x", true},         {u"dehorsAbsolu", false}, {u"dehorsAbsolu/x", false},
      {u"dehorsRelatif/x", false}, {u"fuiteAbsolue", false}, {u"fuiteRelative", false},
      {u"versFuite", false},       {u"Sous/haut", false},    {u"Sous/remonte/x", false},
      {u"detour", false},          {u"boucle", false},       {u"boucle/x", false},
  };
  for (const Cas& c : LCas) {
    if (c.Accepte) {
      EXPECT_EQ(S(TPath::CheminVerifie(r, c.Nom)), Chemin("racine/" + S(c.Nom))) << S(c.Nom);
    } else {
      EXPECT_THROW(TPath::CheminVerifie(r, c.Nom), ECheminRefuse) << S(c.Nom);
    }
  }
  // The root may itself be reached through a link.
  fs::create_directory_symlink(Chemin("racine"), Chemin("accès"));
  // Targets are compared with the real location of the root, not with its spelling. Otherwise a
  // link leading into "racine" would look foreign to a root written "accès". The returned path
  // still keeps the spelling given.
  EXPECT_EQ(S(TPath::CheminVerifie(CheminU("accès"), u"relatif/x")), Chemin("accès/relatif/x"));
  EXPECT_THROW(TPath::CheminVerifie(CheminU("accès"), u"fuiteAbsolue"), ECheminRefuse);
  // No root: the name would be taken from "/".
  EXPECT_THROW(TPath::CheminVerifie(u"", u"x"), ECheminRefuse);
}

TEST_F(DossierEssai, NomsSansCasseTrouventLEntreeReelle) {
  Ecrire("Dossier/Fichier.TXT", "contenu");
  EXPECT_TRUE(TFile::Exists(CheminU() + u"\\dossier\\fichier.txt"));
  EXPECT_TRUE(TPath::Exists(CheminU() + u"/DOSSIER"));
  EXPECT_FALSE(TFile::Exists(CheminU() + u"/DOSSIER"));
  EXPECT_TRUE(TDirectory::Exists(CheminU() + u"/DOSSIER"));
  // "contenu" is 7 bytes long.
  EXPECT_EQ(TFile::GetSize(CheminU() + u"/dossier/FICHIER.txt"), 7);
  EXPECT_EQ(S(TFile::ExactFileCase(CheminU() + u"/dossier/FICHIER.txt")),
            Chemin("Dossier/Fichier.TXT"));
  EXPECT_EQ(TFile::ExactFileCase(CheminU() + u"/dossier/absent.txt"), u"");
  // A path that ends with a separator names no file, so the answer is empty even though the folder
  // exists.
  EXPECT_EQ(TFile::ExactFileCase(CheminU() + u"/dossier/"), u"");
  // The folder list is split on semicolons. The missing folder and the blank entry are passed
  // over, and the result carries the casing found on disk.
  EXPECT_EQ(S(TPath::Search(u"FICHIER.txt", u" /nulle/part ; ;" + CheminU() + u"/dossier")),
            Chemin("Dossier/Fichier.TXT"));
  EXPECT_EQ(TPath::Search(u"Dossier", CheminU()), u"");  // a folder is not a file
  // A new file in an existing folder written with another case goes into it.
  ASSERT_TRUE(TDirectory::CreateDirectory(CheminU() + u"/DOSSIER/Nouveau"));
  EXPECT_TRUE(Existe("Dossier/Nouveau"));
  EXPECT_TRUE(TFile::Delete(CheminU() + u"\\DOSSIER\\fichier.TXT"));
  EXPECT_FALSE(Existe("Dossier/Fichier.TXT"));
}

TEST(TFile, TailleEnChaine) {
  // Units are multiples of 1024 and about three digits are shown, with a decimal comma: 1536 /
  // 1024 = 1.5 gives "1,50 Ko", 15 gives "15,0" and 150 gives no decimals. Below 1024 the count is
  // followed directly by "o.", and zero still shows two decimals. "To" is the largest unit, so
  // 2000 To is not converted further.
  struct Cas {
    int64_t Taille;
    const char16_t* Attendu;
  } LCas[] = {
      {0, u"0,00o."},          {500, u"500o."},         {1023, u"1023o."},
      {1536, u"1,50 Ko"},      {15 << 20, u"15,0 Mo"},  {150ll << 20, u"150 Mo"},
      {5ll << 30, u"5,00 Go"}, {1ll << 40, u"1,00 To"}, {2000ll << 40, u"2000 To"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(S(TFile::TailleEnChaine(c.Taille)), S(c.Attendu)) << c.Taille;
}

TEST(TFile, CaracteresInterdits) {
  // The last argument adds characters to the forbidden set, here "#". Replacement is one for one,
  // so the length does not change.
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a\\b/c:d*e?f\"g<h>i|j#k", u'_', u"#"),
            u"a_b_c_d_e_f_g_h_i_j_k");
  // The space is kept; the slash, the colon and the bar each become an underscore.
  EXPECT_EQ(TDirectory::DeleteDirectoryUnauthorizedChar(u"2014/2015: A|B"), u"2014_2015_ A_B");
  EXPECT_TRUE(TFile::EstCheminUNC(u"\\\\srv\\p"));
  EXPECT_FALSE(TFile::EstCheminUNC(u"\\srv\\p"));
}

TEST_F(DossierEssai, NomFichierTemporaireCreeLeFichierSansCourse) {
  UString a = TFile::NomFichierTemporaire(CheminU(), u"essai", u".xml");
  UString b = TFile::NomFichierTemporaire(CheminU(), u"essai", u".xml");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.ends_with(u".xml"));
  // Only the first three letters of the prefix are used: "essai" gives names starting with "ess".
  EXPECT_TRUE(S(a).starts_with(Chemin("ess")));
  struct stat e;
  ASSERT_EQ(::stat(S(a).c_str(), &e), 0);  // reserved: it exists, empty, private
  EXPECT_EQ(e.st_size, 0);
  EXPECT_EQ(e.st_mode & 0777, 0600u);
  // An empty folder means the private temporary folder, and an empty extension means ".tmp".
  UString t = TFile::NomFichierTemporaire(u"", u"x", u"");
  EXPECT_TRUE(S(t).starts_with(S(RepertoireTemporairePrive()) + "/x"));
  EXPECT_TRUE(t.ends_with(u".tmp"));
  TFile::Delete(t);
  // When the file cannot be created the result is an empty string, which callers have to test
  // because nothing is raised.
  EXPECT_EQ(TFile::NomFichierTemporaire(CheminU() + u"/absent", u"x", u".xml"), u"");
}

TEST_F(DossierEssai, DroitReelDEcrire) {
  fs::create_directories(Chemin("ecriture"));
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(CheminU("ecriture")));
  // The right to write is tested by really trying, so the folder must be left as empty as it was.
  EXPECT_TRUE(fs::is_empty(Chemin("ecriture")));
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(CheminU("absent")));
  // Root is not held back by permission bits, so the read-only case would prove nothing when the
  // tests run as root.
  if (::geteuid() != 0) {
    fs::create_directories(Chemin("lecture"));
    fs::permissions(Chemin("lecture"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(CheminU("lecture")));
  }
}

TEST_F(DossierEssai, SameFileEtDates) {
  Ecrire("a", std::string(100000, 'x'));
  Ecrire("b", std::string(100000, 'x'));
  // Same size as "a" and different only in the last byte, so a comparison of sizes or of a first
  // block alone would wrongly report equality. "d" covers the case where the sizes differ.
  Ecrire("c", std::string(99999, 'x') + "y");
  Ecrire("d", "x");
  EXPECT_TRUE(TFile::SameFile(CheminU("a"), CheminU("b")));
  EXPECT_FALSE(TFile::SameFile(CheminU("a"), CheminU("c")));
  EXPECT_FALSE(TFile::SameFile(CheminU("a"), CheminU("d")));
  EXPECT_FALSE(TFile::SameFile(CheminU("a"), CheminU("absent")));

  // A missing file gives 0.0 rather than an exception, so callers must treat zero as "no date".
  EXPECT_EQ(TFile::LastWriteTime(CheminU("absent")), 0.0);
  EXPECT_EQ(TFile::CreationTime(CheminU("absent")), 0.0);
  // 14/07/2014 10:30:00 local time.
  struct tm t = {};
  // tm_year counts from 1900 and tm_mon from 0, so 114 and 6 mean July 2014. With tm_isdst at -1,
  // mktime decides itself whether summer time applies; a fixed 0 could shift the hour.
  t.tm_year = 114, t.tm_mon = 6, t.tm_mday = 14, t.tm_hour = 10, t.tm_min = 30, t.tm_isdst = -1;
  struct timespec LFois[2] = {{::mktime(&t), 0}, {::mktime(&t), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Chemin("a").c_str(), LFois, 0), 0);
  // Dates are days since 30 December 1899, with the time as a fraction: 41834 is 14 July 2014 and
  // 10.5 / 24 is 10:30. The tolerance of 1e-7 day is about 9 milliseconds.
  const double L14Juillet = 41834.0 + 10.5 / 24;
  EXPECT_NEAR(TFile::LastWriteTime(CheminU("a")), L14Juillet, 1e-7);
  TFile::ModifierDateDeCreationDuFichier(CheminU("b"), L14Juillet);
  EXPECT_NEAR(TFile::CreationTime(CheminU("b")), L14Juillet, 1e-7);
  TFile::ModifierDateDeCreationDuFichier(CheminU("absent"), L14Juillet);  // nothing, no raise
}

TEST_F(DossierEssai, VerifierExistenceFichierEx) {
  Ecrire("base.bdd", "x");
  EXPECT_NO_THROW(TFile::VerifierExistenceFichierEx(CheminU("base.bdd"), true));
  const std::string LReseau = "Le dossier réseau sur lequel la base est enregistrée";
  // Returns the exception's text, or a fixed sentence when nothing is raised, so that a missing
  // exception shows up as a plain text mismatch.
  auto Message = [](const UString& n, bool s) {
    try {
      TFile::VerifierExistenceFichierEx(n, s);
    } catch (const Exception& e) {
      return S(e.Message());
    }
    return std::string("pas d'exception");
  };
  EXPECT_EQ(Message(CheminU("absent.bdd"), true),
            "Le fichier " + Chemin("absent.bdd") + " est inexistant ou inaccessible");
  // The network wording needs both the flag and a network path, written either as "\\server" or in
  // its long form "\\?\UNC\". With the flag off, the same path gets the ordinary message.
  EXPECT_THAT(Message(u"\\\\serveur\\partage\\base.bdd", true), ::testing::StartsWith(LReseau));
  EXPECT_THAT(Message(u"\\\\?\\UNC\\serveur\\partage\\base.bdd", true),
              ::testing::StartsWith(LReseau));
  EXPECT_THAT(Message(u"\\\\serveur\\partage\\base.bdd", false),
              ::testing::StartsWith("Le fichier \\\\serveur"));
  // This path also begins with two backslashes, but it is a local drive in extended form, so
  // testing the first two characters alone would choose the wrong message.
  EXPECT_THAT(Message(u"\\\\?\\C:\\base.bdd", true), ::testing::StartsWith("Le fichier"));
}

TEST(TCvFactoryGUID, FormesTexte) {
  UString g = TCvFactoryGUID::CreateGUID();
  // The fixed 4 is the version of a random GUID, and the digit among 8, 9, A and B carries its
  // variant bits. MatchesRegex must match the whole text, so the braces are required.
  EXPECT_THAT(S(g),
              ::testing::MatchesRegex(
                  "\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}"));
  EXPECT_NE(TCvFactoryGUID::CreateGUID(), g);
  EXPECT_THAT(S(TCvFactoryGUID::CreateGUIDHexa()), ::testing::MatchesRegex("[0-9A-F]{32}"));
  TGUID t = TCvFactoryGUID::CreateTGUID();
  EXPECT_FALSE(t.EstNul());
}

// ---- Folders --------------------------------------------------------------------------

class TJournalEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement {
 public:
  TS_CLASSE(TJournalEssai, TObjetInterfacable)
  TS_INTERFACES(IAdminJournalEvenement)
  using TObjetInterfacable::TObjetInterfacable;
  // Each event is flattened to "category|number|message", so a test can check all three with a
  // single text comparison.
  void AjouterEvenement(const UString& c, int32_t s, const UString& m) override {
    Evenements.push_back(S(c) + "|" + std::to_string(s) + "|" + S(m));
  }
  void AjouterEvenementObjet(const UString&, int32_t, const IPtr<IInterface>&) override {}
  UString GetJournalXML(const std::vector<UString>&, int32_t) override { return {}; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return {}; }
  UString MarquerTexte(const UString& t) override { return t; }
  std::vector<std::string> Evenements;
};

// Progress receiver that only adds up steps. Its display methods do nothing, which lets a test
// read the total directly from Valeur.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgression {
 public:
  TS_CLASSE(TProgressionEssai, TObjetInterfacable)
  TS_INTERFACES(IProgression)
  using TObjetInterfacable::TObjetInterfacable;
  // Never asks for a stop, so a copy that consults it runs to the end.
  bool EstInterrompu() override { return false; }
  void SetChangeTitre(const UString&) override {}
  void SetTexteInfoProgression(const UString&) override {}
  uint32_t GetValeur() override { return Valeur; }
  void SetValeur(uint32_t v) override { Valeur = v; }
  uint32_t GetValeurMin() override { return 0; }
  void SetValeurMin(uint32_t) override {}
  uint32_t GetValeurMax() override { return 0; }
  void SetValeurMax(uint32_t) override {}
  void Progresser(uint32_t d) override { Valeur += d; }
  void SetOptions(TCvPatienceOptions) override {}
  TCvPatienceOptions GetOptions() override { return {}; }
  bool EstVisible() override { return false; }
  void Afficher() override {}
  void Masquer() override {}
  uint32_t Valeur = 0;
};

TEST_F(DossierEssai, CopyDirectory) {
  Ecrire("src/a.txt", "nouveau");
  Ecrire("src/sous/b.txt", "b");
  Ecrire("src/sous/profond/c.txt", "c");
  Ecrire("src/.cache/d.txt", "d");
  fs::create_directories(Chemin("src/vide/vide2"));
  Ecrire("dehors/secret.txt", "s");
  fs::create_directory_symlink(Chemin("dehors"), Chemin("src/lien"));
  Ecrire("dst/a.txt", "ancien");
  ::chmod(Chemin("src/sous/b.txt").c_str(), 0640);

  auto p = Nouveau<TProgressionEssai>(true);
  // The result is the number of failures, so 0 means that everything was copied. A destination
  // file that already exists is kept and is not counted as a failure.
  EXPECT_EQ(TDirectory::CopyDirectory(CheminU("src"), CheminU("dst"), p, false), 0);
  // The three are a.txt, sous/b.txt and sous/profond/c.txt. The hidden folder's file and the one
  // behind the link are not counted.
  EXPECT_EQ(p->Valeur, 3u);  // one step per file, the kept one included
  EXPECT_EQ(Lire("dst/a.txt"), "ancien");
  EXPECT_EQ(Lire("dst/sous/b.txt"), "b");
  // The source's mode 0640 must reach the copy, whatever default a newly created file would get.
  EXPECT_EQ(fs::status(Chemin("dst/sous/b.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Lire("dst/sous/profond/c.txt"), "c");
  EXPECT_FALSE(Existe("dst/.cache"));
  // A link to a folder is neither followed nor recreated, so nothing from "dehors" ends up in the
  // copy.
  EXPECT_FALSE(Existe("dst/lien"));
  EXPECT_FALSE(Existe("dst/vide"));  // a folder that holds nothing is not reproduced

  // With the flag, a destination is created for a source holding a sub-folder.
  fs::create_directories(Chemin("src2/a/b"));
  // Progress is optional, hence the null pointer. "src2" holds "a" and "a" holds "b", so both get
  // a destination; "b" holds nothing and gets none.
  EXPECT_EQ(TDirectory::CopyDirectory(CheminU("src2"), CheminU("dst2"), nullptr, true), 0);
  EXPECT_TRUE(Existe("dst2/a"));
  EXPECT_FALSE(Existe("dst2/a/b"));
}

TEST_F(DossierEssai, CopyDirectoryCompteEtJournaliseLesEchecs) {
  Ecrire("src/a.txt", "a");
  Ecrire("src/sous/b.txt", "b");
  Ecrire("src/sous/c.txt", "c");
  // A plain file occupies the name the copy needs for a folder, so b.txt and c.txt cannot be
  // written, while a.txt beside it can.
  Ecrire("dst/sous", "un fichier là où la copie veut un dossier");
  auto j = Nouveau<TJournalEssai>(true);
  TInscriptionExtensions LInscription(IAdminJournalEvenement::IID, IPtr<IAdminJournalEvenement>(j));
  int32_t LEchecs = TDirectory::CopyDirectory(CheminU("src"), CheminU("dst"), nullptr, false);
  // The events are copied and the journal withdrawn before any check, because a failing ASSERT
  // leaves the test at once and would skip a later Retirer.
  std::vector<std::string> LEvenements = j->Evenements;
  LInscription.Retirer();
  // One failure per file, not one for the blocked folder, and the copy goes on after each.
  EXPECT_EQ(LEchecs, 2);
  EXPECT_EQ(Lire("dst/a.txt"), "a");
  ASSERT_EQ(LEvenements.size(), 2u);
  // Both events are held to the same pattern because the order in which a folder is listed is not
  // guaranteed.
  for (const std::string& e : LEvenements)
    EXPECT_THAT(e, ::testing::AllOf(
                       ::testing::StartsWith("TRACE|2|Échec de la copie de " + Chemin("src/sous/")),
                       ::testing::HasSubstr(".txt vers " + Chemin("dst/sous") + " : ")));
  // A missing source counts as one failure, so it cannot be mistaken for a successful copy of
  // nothing.
  EXPECT_EQ(TDirectory::CopyDirectory(CheminU("absent"), CheminU("dst3"), nullptr, false), 1);
}

TEST_F(DossierEssai, SuppressionNeSuitJamaisLesLiens) {
  Ecrire("dehors/garder.txt", "g");
  Ecrire("arbre/a.log", "a");
  Ecrire("arbre/b.txt", "b");
  Ecrire("arbre/sous/c.log", "c");
  fs::create_directory_symlink(Chemin("dehors"), Chemin("arbre/sous/lien"));
  fs::create_symlink(Chemin("dehors/garder.txt"), Chemin("arbre/lienfichier.log"));

  // "lienfichier.log" matches through its own name: the link is removed while the file it points
  // to stays.
  EXPECT_TRUE(TDirectory::DeleteContent(CheminU("arbre"), u"*.log"));
  EXPECT_FALSE(Existe("arbre/a.log"));
  EXPECT_FALSE(Existe("arbre/lienfichier.log"));
  EXPECT_TRUE(Existe("arbre/b.txt"));
  EXPECT_TRUE(Existe("arbre/sous/c.log"));  // the filter applies to the first level

  // A link given as the folder is removed itself.
  fs::create_directory_symlink(Chemin("dehors"), Chemin("lienracine"));
  EXPECT_TRUE(TDirectory::Delete(CheminU("lienracine"), true));
  EXPECT_FALSE(Existe("lienracine"));
  EXPECT_EQ(Lire("dehors/garder.txt"), "g");

  EXPECT_FALSE(TDirectory::Delete(CheminU("arbre"), false));  // not empty
  // The tree still contains "sous/lien", which leads to "dehors". The recursion has to remove the
  // link without entering it, which the check on garder.txt confirms.
  EXPECT_TRUE(TDirectory::Delete(CheminU("arbre"), true));
  EXPECT_FALSE(Existe("arbre"));
  EXPECT_EQ(Lire("dehors/garder.txt"), "g");
  // Deleting a folder that no longer exists reports false, not success.
  EXPECT_FALSE(TDirectory::Delete(CheminU("arbre"), true));
}

TEST_F(DossierEssai, ListesEtComptes) {
  Ecrire("r/a.txt", "");
  Ecrire("r/b.TXT", "");
  Ecrire("r/c.log", "");
  Ecrire("r/.cache/x.txt", "");
  Ecrire("r/Sous.txt/y.txt", "");
  Ecrire("r/Sous.txt/cible.dat", "");
  Ecrire("r/z/cible.dat", "");
  Ecrire("r/z/profond/cible.dat", "");
  fs::create_directory_symlink(Chemin("r/z"), Chemin("r/boucle"));

  // Folder listings come in no fixed order, so they are sorted before comparison. The sort is by
  // byte, which puts "Sous.txt" ahead of "boucle".
  auto Trie = [](std::vector<UString> v) {
    std::vector<std::string> r;
    for (auto& s : v) r.push_back(S(s));
    std::sort(r.begin(), r.end());
    return r;
  };
  using V = std::vector<std::string>;
  // A link to a folder is listed as a folder, but the hidden ".cache" is left out.
  EXPECT_EQ(Trie(TDirectory::GetDirectories(CheminU("r"))), (V{"Sous.txt", "boucle", "z"}));
  // The last argument excludes folders: without it, the folder "Sous.txt" matches the mask as
  // well. Masks ignore case here, so "b.TXT" is found.
  EXPECT_EQ(Trie(TDirectory::GetFiles(CheminU("r"), u"*.txt", true)), (V{"a.txt", "b.TXT"}));
  EXPECT_EQ(Trie(TDirectory::GetFiles(CheminU("r"), u"*.txt", false)),
            (V{"Sous.txt", "a.txt", "b.TXT"}));
  EXPECT_EQ(TDirectory::FilesCount(CheminU("r")), 3);
  EXPECT_EQ(TDirectory::AllFilesCount(CheminU("r"), u"*.txt", false), 2);
  EXPECT_EQ(TDirectory::AllFilesCount(CheminU("r"), u"*.txt", true), 3);  // + Sous.txt/y.txt
  // Three files in "r", two in "Sous.txt" and two under "z" make 7. Following "boucle" would count
  // those of "z" again and give 9, and ".cache" would add one more.
  EXPECT_EQ(TDirectory::AllFilesCount(CheminU("r"), u"*", true), 7);      // not the linked folder
  // The search visits real folders only; in a folder it stops at the first match.
  EXPECT_EQ(Trie(TDirectory::SearchFile(CheminU("r") + u"\\", u"cible.dat")),
            (V{Chemin("r") + "\\Sous.txt\\cible.dat", Chemin("r") + "\\z\\cible.dat"}));
  // Unlike the masks above, this search compares the name with its exact case.
  EXPECT_TRUE(TDirectory::SearchFile(CheminU("r") + u"/", u"CIBLE.dat").empty());
}

TEST_F(DossierEssai, SetReadOnly) {
  Ecrire("r/a.txt", "");
  Ecrire("r/b.log", "");
  Ecrire("r/s.txt/c.bin", "");
  // Reads the owner's write bit from the mode instead of trying to write, since root could write
  // regardless.
  auto Ecriture = [&](const std::string& n) {
    return (fs::status(Chemin(n)).permissions() & fs::perms::owner_write) != fs::perms::none;
  };
  // "c.bin" does not match the mask, but it lies in the folder "s.txt", which does, and it becomes
  // read-only. The folder itself keeps its write bit.
  EXPECT_TRUE(TDirectory::SetReadOnly(CheminU("r"), true, u"*.txt"));
  EXPECT_FALSE(Ecriture("r/a.txt"));
  EXPECT_TRUE(Ecriture("r/b.log"));
  EXPECT_FALSE(Ecriture("r/s.txt/c.bin"));
  EXPECT_TRUE(Ecriture("r/s.txt"));
  EXPECT_TRUE(TDirectory::SetReadOnly(CheminU("r"), false, u"*.*"));
  EXPECT_TRUE(Ecriture("r/a.txt"));
  EXPECT_TRUE(Ecriture("r/s.txt/c.bin"));
  // A mask that matches nothing is still a success; only the missing folder below gives false.
  EXPECT_TRUE(TDirectory::SetReadOnly(CheminU("r"), true, u"*.none"));
  EXPECT_FALSE(TDirectory::SetReadOnly(CheminU("absent"), true, u"*.*"));
}

}  // namespace
}  // namespace tessaron
