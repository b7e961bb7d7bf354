// The key store and the registry objects over it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/systeme/CvRegistry.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/Registre.h"

namespace tessaron {
namespace {

using essai::DossierEssai;
using ::testing::HasSubstr;

using essai::S;

// Runs AEnfant in a child process; its result is the child's exit code.
template <class F>
int DansUnAutreProcessus(F AEnfant) {
  // The child starts with a copy of the parent's memory, including captured variables and objects
  // already built. Nothing it changes in memory comes back; the parent learns only the exit code
  // and whatever was written to disk.
  pid_t p = ::fork();
  if (p == 0) {
    // 99 stays in place if AEnfant throws, so an exception in the child is told apart from the 0
    // and 1 the callers return. The child leaves through _exit, which unwinds no stack and runs no
    // exit handlers, so it neither tears down the fixture nor goes on to later tests.
    int r = 99;
    try {
      r = AEnfant();
    } catch (...) {
    }
    ::_exit(r);
  }
  // The wait blocks until the child ends, so the call is synchronous and the caller's next
  // statement sees all the child's writes done.
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
  // A child ended by a signal has no exit code. It gives -1, which no real code (0 to 255) can
  // equal.
  return WIFEXITED(LEtat) ? WEXITSTATUS(LEtat) : -1;
}

class Registre : public DossierEssai {
 protected:
  // Full path of the user hive inside the test folder. The error messages of an unreadable hive
  // quote this same path.
  std::string Ruche() const { return Chemin("config/tessaron/HKEY_CURRENT_USER.xml"); }
};

TEST_F(Registre, LesValeursFontLAllerRetourDansLaRuche) {
  // Each part of this text is at risk in XML: outer spaces, markup characters, quotes, and a
  // character outside the 16-bit range. A raw CR, LF or tab in an attribute would be read back as
  // a space, so they have to be escaped on writing.
  const UString LTexte = u"  C:\\Données\\<base> & \"x\"\r\n\tfin 😀  ";
  {
    TCvRegistry r;
    r.SetBase(u"Software\\Corvalis\\Essai");
    r.SetKey(u"Chemin", LTexte);
    // The empty name is a value in its own right, stored beside the named ones and read back
    // below.
    r.SetKey(u"", u"défaut");
    r.WriteInteger(u"Port", -42);
    EXPECT_EQ(r.CurrentPath(), u"Software\\Corvalis\\Essai");
  }
  struct stat e;
  ASSERT_EQ(::stat(Ruche().c_str(), &e), 0);
  // The mask drops the file type bits and keeps the permissions: the hive is for its owner alone,
  // and so is its folder (0700).
  EXPECT_EQ(e.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(Chemin("config/tessaron").c_str(), &e), 0);
  EXPECT_EQ(e.st_mode & 0777, 0700u);

  TCvRegistry r;
  // The trailing backslash is accepted too, and opening under another case must not rename the
  // stored keys, which the check of the file's text confirms further down.
  ASSERT_TRUE(r.SetBaseSiExiste(u"SOFTWARE\\corvalis\\essai\\"));  // keys without case
  EXPECT_EQ(r.GetKey(u"chemin"), LTexte);
  EXPECT_EQ(r.GetKey(u""), u"défaut");
  EXPECT_EQ(r.ReadInteger(u"PORT"), -42);
  // A missing value reads as empty without an error, whereas a value of the other type raises in
  // both directions: an integer read as text, then a text read as an integer.
  EXPECT_EQ(r.GetKey(u"Absente"), u"");
  EXPECT_THROW(r.GetKey(u"Port"), ERegistryException);
  EXPECT_THROW(r.ReadInteger(u"Chemin"), ERegistryException);
  EXPECT_FALSE(r.SetBaseSiExiste(u"Software\\Absente"));
  // The failed opening just above must not have created the key as a side effect, so the store is
  // asked directly.
  EXPECT_FALSE(TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"Software\\Absente"));

  // Relative and absolute opening, and the stored case of names.
  TRegistry g(HKEY_CURRENT_USER);
  ASSERT_TRUE(g.OpenKey(u"Software", false));
  // Without a leading backslash the path is added to the open key: "Software" then
  // "Corvalis\Essai" gives "Software\Corvalis\Essai".
  ASSERT_TRUE(g.OpenKey(u"Corvalis\\Essai", false));
  EXPECT_EQ(g.CurrentPath(), u"Software\\Corvalis\\Essai");
  // A leading backslash starts again from the root of the hive, and CurrentPath returns the path
  // without it.
  ASSERT_TRUE(g.OpenKey(u"\\Software", false));
  EXPECT_EQ(g.CurrentPath(), u"Software");
  // The file itself is read here, not the objects over it. Names keep the case they were created
  // with, and each level is indented by one more tab.
  EXPECT_THAT(
      Lire("config/tessaron/HKEY_CURRENT_USER.xml"),
      ::testing::StartsWith(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registre>\n\t<Cle Nom=\"Software\">\n"
          "\t\t<Cle Nom=\"Corvalis\">"));
}

TEST_F(Registre, EcritureSansCleOuvertePourLectureRefusee) {
  TRegistry r;
  try {
    // No key has been opened, so the write has no place to go. It raises, and the message carries
    // the name of the value.
    r.WriteString(u"x", u"y");
    ADD_FAILURE();
  } catch (const ERegistryException& e) {
    EXPECT_EQ(S(e.Message()), "Failed to set data for 'x'");
  }
  // The key exists before it is opened, so the refusal that follows comes from the read-only
  // opening and not from a missing key. Creating "A\B" also creates "A".
  TMagasinCles::CreerCle(HKEY_CURRENT_USER, u"A\\B");
  ASSERT_TRUE(r.OpenKeyReadOnly(u"A\\B"));
  EXPECT_THROW(r.WriteInteger(u"x", 1), ERegistryException);
  // This root has no hive file of its own, so asking for its path raises instead of giving a name.
  EXPECT_THROW(TMagasinCles::FichierRuche(HKEY_CLASSES_ROOT), ERegistryException);
}

TEST_F(Registre, LaRucheMachineEstDansLaRacineDesDonnees) {
  TCvRegistry r;
  // The second argument chooses the root. Without it, SetBase works in the user hive, as the other
  // tests show.
  r.SetBase(u"SOFTWARE\\Corvalis\\SurchargeRepertoiresWindows", HKEY_LOCAL_MACHINE);
  r.SetKey(u"CSIDL_COMMON_APPDATA", u"/srv/donnees");
  EXPECT_EQ(r.RootKey(), HKEY_LOCAL_MACHINE);
  EXPECT_TRUE(Existe("donnees/HKEY_LOCAL_MACHINE.xml"));
  // Writing to the machine hive must not bring the user hive into being. The two are separate
  // files in separate folders.
  EXPECT_FALSE(Existe("config/tessaron/HKEY_CURRENT_USER.xml"));
  TCvRegistry u;
  // The same path is looked up in the user hive, where it does not exist: a search does not fall
  // back from one root to the other.
  EXPECT_FALSE(u.SetBaseSiExiste(u"SOFTWARE\\Corvalis\\SurchargeRepertoiresWindows"));
}

TEST_F(Registre, LesClesSurviventAuProcessusEtSeVoientEntreProcessus) {
  // This object stays open while the child runs, so the reads after the child's end go through an
  // object whose key was opened before the changes.
  TCvRegistry r;
  r.SetBase(u"Software\\Corvalis\\Traces");
  r.WriteInteger(u"Reseau", 3);
  // Another process reads what this one wrote, then writes in its turn.
  int LCode = DansUnAutreProcessus([] {
    TCvRegistry e;
    // Code 1 tells the parent that the child did not see the key or its value. An exception would
    // give 99 instead.
    if (!e.SetBaseSiExiste(u"Software\\Corvalis\\Traces") || e.ReadInteger(u"Reseau") != 3)
      return 1;
    e.WriteInteger(u"DebugME", 1);
    // The same object moves to another key, which SetBase creates when it is absent.
    e.SetBase(u"Software\\Corvalis\\Autre");
    e.SetKey(u"Nom", u"écrit par l'autre processus");
    return 0;
  });
  ASSERT_EQ(LCode, 0);
  // This process, which holds the hive in memory, sees the other's changes.
  EXPECT_EQ(r.ReadInteger(u"DebugME"), 1);
  EXPECT_EQ(r.ReadInteger(u"Reseau"), 3);
  // A key created entirely by the child has to be found as well, not just a new value in a key
  // this process already knew.
  TCvRegistry a;
  ASSERT_TRUE(a.SetBaseSiExiste(u"Software\\Corvalis\\Autre"));
  EXPECT_EQ(a.GetKey(u"Nom"), u"écrit par l'autre processus");

  // Two processes writing at once lose nothing.
  int LCodeEcritures = DansUnAutreProcessus([] {
    TCvRegistry e;
    e.SetBase(u"Software\\Enfant");
    for (int i = 0; i < 40; ++i) e.WriteInteger(U("v" + std::to_string(i)), i);
    return 0;
  });
  TCvRegistry p;
  // The hive this process holds in memory was read before the child wrote "Software\Enfant". Its
  // own writes must therefore start from the file's present content, or they would store an older
  // tree over the child's key.
  p.SetBase(u"Software\\Parent");
  for (int i = 0; i < 40; ++i) p.WriteInteger(U("v" + std::to_string(i)), i);
  ASSERT_EQ(LCodeEcritures, 0);
  TCvRegistry v;
  for (const char16_t* LCle : {u"Software\\Enfant", u"Software\\Parent"}) {
    ASSERT_TRUE(v.SetBaseSiExiste(LCle));
    // Each value has its own number, v0 = 0 up to v39 = 39, so a lost or misplaced write shows
    // under its index.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(v.ReadInteger(U("v" + std::to_string(i))), i);
  }
}

TEST_F(Registre, UneRucheIllisibleDonneUneErreurClaireEtNestPasVidee) {
  // Each content fails for its own reason: broken XML, wrong root, unknown element, a number that
  // does not parse. The empty file counts as unreadable too and is not taken for an empty hive.
  const std::string LContenus[] = {
      "<?xml version=\"1.0\"?>\n<Registre>\n<Cle Nom=\"Software\">",  // cut short
      "<?xml version=\"1.0\"?><Autre/>",                              // not a hive
      "<Registre><Cle Nom=\"A\"><Inconnu/></Cle></Registre>",         // unknown element
      "<Registre><Valeur Nom=\"n\" Type=\"REG_DWORD\" Donnee=\"douze\"/></Registre>",  // bad value
      "",                                                                              // empty
  };
  for (const std::string& LContenu : LContenus) {
    Ecrire("config/tessaron/HKEY_CURRENT_USER.xml", LContenu);
    TCvRegistry r;
    try {
      r.SetBase(u"Software\\Corvalis\\Traces");
      ADD_FAILURE() << LContenu;
    } catch (const ERegistryException& e) {
      EXPECT_THAT(S(e.Message()),
                  HasSubstr("Le fichier de registre " + Ruche() + " est illisible"));
    }
    // The object whose SetBase failed must go on refusing, and so must the store called directly.
    // A write that went through would replace the damaged file with a nearly empty tree.
    EXPECT_THROW(r.SetKey(u"x", u"y"), ERegistryException);
    EXPECT_THROW(TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, u"A", u"n", {}), ERegistryException);
    // The file is compared byte for byte after the refused writes, so its content is still there
    // to be repaired.
    EXPECT_EQ(Lire("config/tessaron/HKEY_CURRENT_USER.xml"), LContenu);

    // The trace-level reader does not raise: default and message.
    TRegistre t(u"Software\\Corvalis\\Traces");
    // 7 is the default passed in, so getting it back shows that the failure is reported by
    // EnErreur and the message, not by an exception.
    EXPECT_EQ(t.LireEntier(u"Reseau", 7), 7);
    EXPECT_TRUE(t.EnErreur());
    EXPECT_THAT(S(t.MessageErreur()), HasSubstr(Ruche()));
  }
  // Once repaired, the hive is read again.
  Ecrire("config/tessaron/HKEY_CURRENT_USER.xml",
         "<Registre><Cle Nom=\"Software\"><Cle Nom=\"Corvalis\"><Cle Nom=\"Traces\">"
         "<Valeur Nom=\"Reseau\" Type=\"REG_DWORD\" Donnee=\"9\"/></Cle></Cle></Cle></Registre>");
  TRegistre t(u"Software\\Corvalis\\Traces");
  // The default is 0 and the file holds 9, so the value can only come from the repaired file. The
  // earlier failures in this same process leave nothing behind.
  EXPECT_EQ(t.LireEntier(u"Reseau", 0), 9);
  EXPECT_FALSE(t.EnErreur());
}

TEST_F(Registre, TRegistreValeurOuCleAbsente) {
  TRegistre t(u"Software\\Corvalis\\Traces");
  // Here the key itself is missing, so the error is about the opening. Once the key exists without
  // the value, the message changes to name the value and its path.
  EXPECT_EQ(t.LireEntier(u"Reseau", 4), 4);
  EXPECT_TRUE(t.EnErreur());
  EXPECT_EQ(S(t.MessageErreur()),
            "Échec à l'ouverture de la clé de registre \"Software\\Corvalis\\Traces\". Erreur #2");
  TMagasinCles::CreerCle(HKEY_CURRENT_USER, u"Software\\Corvalis\\Traces");
  EXPECT_EQ(t.LireEntier(u"Reseau", 5, 1), 5);
  EXPECT_EQ(S(t.MessageErreur()),
            "Key \"Reseau\" not found in path \"Software\\Corvalis\\Traces\"");
  TValeurRegistre v;
  // The type goes with the matching field: an integer is carried by Entier, and Type must say so
  // before the value is stored.
  v.Type = rdInteger;
  v.Entier = 2;
  TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, u"Software\\Corvalis\\Traces", u"Reseau", v);
  EXPECT_EQ(t.LireEntier(u"Reseau", 5, 2), 2);
  EXPECT_FALSE(t.EnErreur());
  // A successful LireEntier empties the message as well as the error state. After EcrireClef, in
  // the next test, only the state is cleared.
  EXPECT_EQ(t.MessageErreur(), u"");
}

TEST_F(Registre, TextesDesDeuxRuchesEtEtatDErreur) {
  TRegistre r;
  // A missing value: empty, the error with the name then the path.
  EXPECT_EQ(r.LireUserClef(u"Software\\Corvalis\\Essai", u"Absente"), u"");
  EXPECT_TRUE(r.EnErreur());
  // With the key missing, LireUserClef gives another text than LireEntier does for the same
  // situation, so the two cannot be compared with one expected string.
  EXPECT_EQ(S(r.MessageErreur()), "OpenKey failed for path \"Software\\Corvalis\\Essai\"");
  TMagasinCles::CreerCle(HKEY_CURRENT_USER, u"Software\\Corvalis\\Essai");
  EXPECT_EQ(r.LireUserClef(u"Software\\Corvalis\\Essai", u"Absente"), u"");
  EXPECT_EQ(S(r.MessageErreur()),
            "Key \"Absente\" not found in path \"Software\\Corvalis\\Essai\"");

  // Writing creates the missing keys; a success clears the error, not the
  // message.
  r.EcrireClef(u"Software\\Corvalis\\A\\B\\C", u"Chemin", u"/srv/données");
  EXPECT_FALSE(r.EnErreur());
  EXPECT_EQ(S(r.MessageErreur()),
            "Key \"Absente\" not found in path \"Software\\Corvalis\\Essai\"");
  // The write went to the machine hive and created the intermediate keys on the way down to C.
  EXPECT_TRUE(TMagasinCles::CleExiste(HKEY_LOCAL_MACHINE, u"Software\\Corvalis\\A\\B"));
  EXPECT_EQ(r.LireClef(u"Software\\Corvalis\\A\\B\\C", u"Chemin"), u"/srv/données");
  // Each hive its own.
  EXPECT_EQ(r.LireUserClef(u"Software\\Corvalis\\A\\B\\C", u"Chemin"), u"");
  EXPECT_TRUE(r.EnErreur());
  // A stored empty text and a missing value both read as "". EnErreur is what tells them apart,
  // and it must be false here.
  r.EcrireUserClef(u"Software\\Corvalis\\Essai", u"Serveur", u"");
  EXPECT_EQ(r.LireUserClef(u"Software\\Corvalis\\Essai", u"Serveur"), u"");
  EXPECT_FALSE(r.EnErreur());
}

TEST_F(Registre, UnTexteAuDelaDesLimitesEstRefuse) {
  const UString LLimite(TRegistre::KTailleMaxTexteRegistre, u'x');
  // One character past the limit, to pin the boundary: the limit itself is accepted further down.
  const UString LTrop(TRegistre::KTailleMaxTexteRegistre + 1, u'x');
  struct TCas {
    const char* Nom;
    UString Path, Valeur, NomValeur;
    const char* Message;
  };
  // Each row puts the overlong text in one place only. An overlong path fails at the creation of
  // the key, an overlong name or value at the writing. The expected text for the name stops before
  // the name itself, hence the comparison by prefix.
  const TCas LCas[] = {
      {"chemin", LTrop, u"v", u"n", "CreateKey failed for path"},
      {"nom", u"Software\\Cas", u"v", LTrop, "RegSetValueEx failed for path \"Software\\Cas\" key"},
      {"valeur", u"Software\\Cas", LTrop, u"n",
       "RegSetValueEx failed for path \"Software\\Cas\" key \"n\""},
  };
  for (const auto& c : LCas) {
    TRegistre r;
    r.EcrireUserClef(c.Path, c.NomValeur, c.Valeur);
    EXPECT_TRUE(r.EnErreur()) << c.Nom;
    EXPECT_THAT(S(r.MessageErreur()), ::testing::StartsWith(c.Message)) << c.Nom;
    TValeurRegistre v;
    // The refusal must also leave nothing in the store, not even a shortened value.
    EXPECT_FALSE(TMagasinCles::LireValeur(HKEY_CURRENT_USER, c.Path, c.NomValeur, v)) << c.Nom;
  }
  // At the limit the value is written, but a read holds 8,191 characters.
  TRegistre r;
  r.EcrireUserClef(u"Software\\Cas", u"n", LLimite);
  EXPECT_FALSE(r.EnErreur());
  // The longer text was stored, yet the read gives empty and the message of a missing value. The
  // message alone therefore does not prove that the value is absent.
  EXPECT_EQ(r.LireUserClef(u"Software\\Cas", u"n"), u"");
  EXPECT_EQ(S(r.MessageErreur()), "Key \"n\" not found in path \"Software\\Cas\"");
  // The longest text a read accepts replaces the previous one under the same name and comes back
  // whole.
  const UString LLu(TRegistre::KTailleMaxValeurLue, u'y');
  r.EcrireUserClef(u"Software\\Cas", u"n", LLu);
  EXPECT_EQ(r.LireUserClef(u"Software\\Cas", u"n"), LLu);
}

TEST_F(Registre, RegistreDeLApplicationEtValeursDeSession) {
  EXPECT_FALSE(RegistreApplicationExiste());
  // Without an application registry the session reader gives an empty text and does not raise, the
  // same answer as for a value that is missing.
  EXPECT_EQ(LireValeurSession(u"DernierServeur"), u"");
  InitialiserRegistreApplication(u"Tessaron", 5, 2);
  ASSERT_TRUE(RegistreApplicationExiste());
  // The base key is put together from the name and the two numbers, 5 and 2 giving "5.2". It ends
  // with a backslash, so a subkey name can be appended directly.
  EXPECT_EQ(CleBaseRegistreApplication(), u"Software\\Corvalis\\Tessaron\\5.2\\");
  EXPECT_EQ(LireValeurSession(u"DernierServeur"), u"");
  // Session values live in the "Session" subkey of that base, in the user hive. They are written
  // here by full path and read back by name alone, without regard to case.
  RegistreApplication()->EcrireUserClef(u"Software\\Corvalis\\Tessaron\\5.2\\Session",
                                        u"DernierServeur", u"serveur-1");
  EXPECT_EQ(LireValeurSession(u"dernierserveur"), u"serveur-1");
  // The application registry is reached through free functions and does not belong to the fixture.
  // Releasing it here keeps it from reaching the next test, and the base key becomes empty again.
  LibererRegistreApplication();
  EXPECT_FALSE(RegistreApplicationExiste());
  EXPECT_EQ(CleBaseRegistreApplication(), u"");
  EXPECT_EQ(LireValeurSession(u"DernierServeur"), u"");
}

}  // namespace
}  // namespace tessaron
