/*
 * Checks the synchronisation from its smallest rules up: name cleaning, address forms, password
 * drawing, path confinement and XML text first, then whole runs over people held in memory. A run
 * sorts the people by whether they have an address, creates accounts for those without, writes
 * each new address back into Personnes and saves the export. Runs on the same object therefore
 * build on each other, and a test that repeats a creation first clears the addresses. Random draws
 * are scripted, so passwords and files can be compared exactly. The last tests reach the same
 * object through TSWVoviVev, with its settings and exchange folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "database/tests/SourceAleatoireEssai.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "server/SynchroVoviVev.h"

namespace tessaron {
namespace {

struct CasNettoyage {
  const char16_t* Nom;
  const char16_t* Attendu;
};

// Spaces vanish, accents are dropped, and letters, digits, dots, hyphens, apostrophes and
// underscores stay. What has no replacement becomes one hyphen, so "#@!" gives three. In the long
// sample Œ gives "o" and Æ gives "a", while ß gives "-".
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
  // Forms 0 to 8 combine the two parts in different ways; from 9 on, form 0 gets the suffix _(n -
  // 8), so 9 ends in _1 and 20 in _12.
  uint32_t Forme;
  const char16_t* Attendu;
};

TEST(FormesAdresseVoviVev, FormesEtPoints) {
  // With an empty first part the separator goes as well, so "martin" stands alone without a
  // leading dot. Dots at either end are removed and runs reduced to one: "..j..." and "d.." give
  // "j.d".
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
    // Traced: 0, 7, 8 and 30 give "2", "9", "A" and "Z"; 31 wraps round to "2"; 248 is skipped; 1,
    // 2 and 3 give "345". As 248 is 8 times 31, each character has exactly 8 byte values.
    TSourceAleatoireRemplacee r(s);
    EXPECT_EQ(TirerMotDePasseVoviVev(u"x"), u"29AZ2345");
  }
  {
    // "AB222222" holds "ab" without regard to case: drawn again.
    essai::TSourceScriptee s({8, 9, 0, 0, 0, 0, 0, 0, 1});
    // The first eight bytes make the refused password. The second attempt starts with the 1, which
    // gives "3", and the finished script then supplies zeros, hence "32222222".
    TSourceAleatoireRemplacee r(s);
    EXPECT_EQ(TirerMotDePasseVoviVev(u"aB"), u"32222222");
  }
  {
    // An empty local part is never held (no endless drawing).
    essai::TSourceScriptee s({});
    // The empty string is found in any text, so without an exception for it no password could ever
    // be accepted.
    TSourceAleatoireRemplacee r(s);
    EXPECT_EQ(TirerMotDePasseVoviVev(u""), u"22222222");
  }
}

class CheminEchangeVoviVevTest : public essai::DossierEssai {};

TEST_F(CheminEchangeVoviVevTest, ConfineSousLeDossier) {
  const UString d = CheminU("echange");
  EXPECT_EQ(CheminEchangeVoviVev(d, u"export.xml"), d + u"/export.xml");
  EXPECT_EQ(CheminEchangeVoviVev(d, d + u"/sous/export.xml"), d + u"/sous/export.xml");
  // "echange2" starts with the same characters as the folder but lies beside it, so comparing
  // plain prefixes would let it through. The folder itself and the empty name are refused because
  // they designate no file within it.
  for (const UString& n : {UString(u"../export.xml"), UString(u"/etc/passwd"),
                           CheminU("echange2/x.xml"), d, d + u"/", UString(u"")})
    EXPECT_THROW(CheminEchangeVoviVev(d, n), ECheminRefuse) << VersUtf8(n);
}

TEST(ExportVoviVev, DocumentDesQuatreFormes) {
  // The creation calls pass classes, display name, password and address in that order, while the
  // document writes address and password before the genre. Empty fields differ: a creation leaves
  // out classes and display name but keeps an empty first name; an update keeps an empty classes
  // element.
  TGestionExportVoviVev e;
  e.AddUtilisateurPourCreation(u"Le Gall", u"Anne-Marie", 2, u"12", u"", u"P<&>", u"a@d");
  e.AddUtilisateurPourCreation(u"Nom", u"", 0, u"", u"nom", u"Q", u"nom@d");
  e.AddUtilisateurPourMAJDistribution(u"b@d", u"G", u"");
  e.AddUtilisateurCompteActif(u"c@d", u"H");
  // The largest 32-bit value, to be written unsigned and not as -1.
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

namespace tessaron {
namespace {

// People in memory; creations recorded, the n-th one failing on demand.
struct PersonneEssai {
  uint8_t Genre;
  // An empty Email marks a person without an account, whom the next run will serve.
  UString Nom, Prenom, Email, Guid, Classe;
  bool Actif = false;
};

// Fills in what the base class leaves open: collecting people, reading their details, creating
// accounts and applying report elements. FNumero is the position in Personnes, so entries must not
// be moved or removed during a run.
class TSynchroEssai : public TGestionSynchroVoviVev {
 public:
  std::vector<PersonneEssai> Personnes;
  std::vector<TypeClasseSynchroDistrib> Classes;
  std::vector<std::pair<uint32_t, UString>> Creations;
  // Compared with the number of creations already recorded: 1 lets the first succeed and makes the
  // second fail. Minus one matches no count, so nothing fails.
  int EchecALaCreation = -1;
  // One text per element applied, as name:identifier:error:new address, with "-" for an absent
  // identifier or error.
  std::vector<std::string> Traitements;

 protected:
  PersonneEssai& P(const TypeUtilisateur& u) { return Personnes[u.FNumero]; }
  // Splits people by address. Those without one wait for creation; the others have theirs
  // registered as taken, which makes the search for a free form pass over it. Only genre 2 goes on
  // to the distribution list, and only while FSynchroDistribution is on.
  void CollecterUtilisateurs() override {
    for (uint32_t i = 0; i < Personnes.size(); ++i) {
      const TypeUtilisateur u{Personnes[i].Genre, i};
      const UString e = GetEmailVoviVev(u);
      if (e.empty()) {
        FListeUtilisateursSansEmail.push_back(u);
      } else {
        AjouterEmailExistant(e);
        if (u.FGenre == 2 && FSynchroDistribution) FListeUtilisateursDistribution.push_back(u);
      }
    }
  }
  void GetNomPrenom(const TypeUtilisateur& u, UString& n, UString& p) override {
    n = P(u).Nom;
    p = P(u).Prenom;
  }
  void GetInfosDistribution(const TypeUtilisateur& u, UString& e, UString& c, UString& g) override {
    if (u.FGenre != 2) return;
    e = P(u).Email;
    c = P(u).Classe;
    g = P(u).Guid;
  }
  void CreerCompteVoviVev(const TypeUtilisateur& u, UStringView e,
                          const TypeMotDePasseChiffre& m) override {
    // The throw comes before the record and the address, so a failed person remains without an
    // address.
    if (static_cast<int>(Creations.size()) == EchecALaCreation)
      throw Exception(u"service en panne");
    Creations.emplace_back(u.FNumero, m.GetEnClair());
    // Without this the person would still look unserved and the next run would create a second
    // account.
    P(u).Email = e;
  }
  // Takes the first person with the same genre and name, without looking at first name or address,
  // so it cannot separate homonyms; on false, u is unchanged.
  bool IdentifierUtilisateurRapport(const TypeElementRapportVoviVev& e,
                                    TypeUtilisateur& u) override {
    for (uint32_t i = 0; i < Personnes.size(); ++i)
      if (Personnes[i].Genre == e.Genre && Personnes[i].Nom == e.Nom) {
        u = {Personnes[i].Genre, i};
        return true;
      }
    return false;
  }
  void TraiterUtilisateurRapport(const TypeUtilisateur& u,
                                 const TypeElementRapportVoviVev& e) override {
    Traitements.push_back(VersUtf8(P(u).Nom + u":" + (e.HasGuid ? e.Guid : u"-") + u":" +
                                   (e.HasErreur ? e.Erreur : u"-") + u":" + e.EmailModifie));
  }
  void CollecterComptesActifs() override {
    for (uint32_t i = 0; i < Personnes.size(); ++i)
      if (Personnes[i].Actif) FListeUtilisateursCompteActif.push_back({Personnes[i].Genre, i});
  }
  void CollecterClasses() override { FListeClasses = Classes; }
  UString GetEmailVoviVev(const TypeUtilisateur& u) override { return P(u).Email; }
  UString GetGuidVoviVev(const TypeUtilisateur& u) override { return P(u).Guid; }
};

class SynchroVoviVevTest : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    std::filesystem::create_directories(Chemin("echange"));
    S.SetNomDomaine(u"lycee.fr");
    // Positions matter to the tests: 0 and 1 are homonyms of different genres, 2 blocks one of
    // their addresses, 3 is a pupil with an account, 4 has an empty first name.
    S.Personnes = {
        {1, u"Le Gall", u"Anne-Marie", u"", u"", u""},
        {2, u"Le Gall", u"Anne-Marie", u"", u"", u"5"},
        // Form 1 of the homonyms is taken, in another case.
        {4, u"Autre", u"X", u"Anne-MarieLeGall@lycee.fr", u"", u""},
        {2, u"Durand", u"Paul", u"paul.durand@lycee.fr", u"G-1", u"7"},
        {0, u"Admin", u"", u"", u"", u""},
    };
  }
  std::string Export() const { return Lire("echange/export.xml"); }

  TSynchroEssai S;
  essai::TSourceScriptee FSource{{}};
  TSourceAleatoireRemplacee FRemplacee{FSource};
};

TEST_F(SynchroVoviVevTest, CreationsHomonymesEtDistribution) {
  S.Synchroniser(CheminU("echange/export.xml"));
  ASSERT_EQ(S.Creations.size(), 3u);
  EXPECT_EQ(S.Personnes[0].Email, u"anne-marie.legall@lycee.fr");
  // Form 0 went to the teacher just before, and form 1 belongs to Autre, whose capitals do not
  // make it a different address; form 2 is the first one free.
  EXPECT_EQ(S.Personnes[1].Email, u"alegall@lycee.fr");
  EXPECT_EQ(S.Personnes[4].Email, u"admin@lycee.fr");
  for (const auto& c : S.Creations) EXPECT_EQ(c.second, u"22222222");
  // Creations follow the order of Personnes, not of genres, so Admin comes last. The display name
  // appears only for alegall, the one new address that is not form 0.
  EXPECT_EQ(Export(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<ExportSynchronisation>\n"
            "  <utilisateur>\n"
            "    <statut>Creation</statut>\n"
            "    <nom>Le Gall</nom>\n"
            "    <prenom>Anne-Marie</prenom>\n"
            "    <email>anne-marie.legall@lycee.fr</email>\n"
            "    <password>22222222</password>\n"
            "    <genre>1</genre>\n"
            "  </utilisateur>\n"
            "  <utilisateur>\n"
            "    <statut>Creation</statut>\n"
            "    <nom>Le Gall</nom>\n"
            "    <prenom>Anne-Marie</prenom>\n"
            "    <email>alegall@lycee.fr</email>\n"
            "    <password>22222222</password>\n"
            "    <genre>2</genre>\n"
            "    <classes>5</classes>\n"
            "    <nomAffichage>alegall</nomAffichage>\n"
            "  </utilisateur>\n"
            "  <utilisateur>\n"
            "    <statut>Creation</statut>\n"
            "    <nom>Admin</nom>\n"
            "    <prenom />\n"
            "    <email>admin@lycee.fr</email>\n"
            "    <password>22222222</password>\n"
            "    <genre>0</genre>\n"
            "  </utilisateur>\n"
            "  <utilisateur>\n"
            "    <statut>MAJ_Distribution</statut>\n"
            "    <email>paul.durand@lycee.fr</email>\n"
            "    <guid>G-1</guid>\n"
            "    <classes>7</classes>\n"
            "  </utilisateur>\n"
            "</ExportSynchronisation>\n");
  struct stat st {};
  ASSERT_EQ(::stat(Chemin("echange/export.xml").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A single entry shows that no temporary file is left beside the export.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("echange")), {}), 1);

  // Everyone has an address now: nothing more to create.
  S.Synchroniser(CheminU("echange/export.xml"));
  EXPECT_EQ(S.Creations.size(), 3u);
  EXPECT_EQ(Export().find("Creation"), std::string::npos);
}

TEST_F(SynchroVoviVevTest, HomonymesEnSerie) {
  // Forms 0-8, then _1, _2...; a form taken before the run is skipped, and
  // another name sharing a form with them is not held back.
  S.Personnes.clear();
  S.Personnes.push_back({4, u"Autre", u"X", u"paul.martin_2@lycee.fr", u"", u""});
  // Nine of the twelve take forms 0 to 8, the tenth takes _1, then _2 is found occupied, so the
  // last two get _3 and _4.
  for (int i = 0; i < 12; ++i) S.Personnes.push_back({1, u"Martin", u"Paul", u"", u"", u""});
  S.Personnes.push_back({1, u"Martin", u"P", u"", u"", u""});
  S.Synchroniser(CheminU("echange/export.xml"));
  std::vector<UString> LAdresses;
  for (size_t i = 1; i < S.Personnes.size(); ++i)
    LAdresses.push_back(S.Personnes[i].Email.substr(0, S.Personnes[i].Email.find(u'@')));
  EXPECT_EQ(LAdresses,
            (std::vector<UString>{u"paul.martin", u"paulmartin", u"pmartin", u"paul-martin",
                                  u"paul_martin", u"martin.paul", u"martinpaul", u"martin-paul",
                                  u"martin_paul", u"paul.martin_1", u"paul.martin_3",
                                  u"paul.martin_4", u"p.martin"}));
}

TEST_F(SynchroVoviVevTest, SauvegardeImpossibleNeCreeRien) {
  // A folder that cannot take the file (missing here; read-only is the same
  // failure of the temporary file, and root ignores modes).
  EXPECT_THROW(S.Synchroniser(CheminU("echange/absent/export.xml")), EOSError);
  // The file is attempted before the first creation, so a failure there must leave the people as
  // they were.
  EXPECT_TRUE(S.Creations.empty());
  EXPECT_TRUE(S.Personnes[0].Email.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("echange")), {}), 0);
}

TEST_F(SynchroVoviVevTest, EchecAMiCheminListeLesComptesCrees) {
  S.EchecALaCreation = 1;
  try {
    S.Synchroniser(CheminU("echange/export.xml"));
    FAIL() << "no fault";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find(CheminU("echange/export.xml")), UString::npos);
  }
  ASSERT_EQ(S.Creations.size(), 1u);
  const std::string x = Export();
  EXPECT_NE(x.find("<email>anne-marie.legall@lycee.fr</email>"), std::string::npos);
  EXPECT_NE(x.find("<password>22222222</password>"), std::string::npos);
  // The account that failed and the one after it are not listed, though the update records still
  // are.
  EXPECT_EQ(x.find("alegall"), std::string::npos);
  EXPECT_EQ(x.find("admin@"), std::string::npos);
  EXPECT_NE(x.find("MAJ_Distribution"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("echange")), {}), 1);
}

// Renames fail: the accounts are created, their passwords must survive.
class TSystemeSansRenommage : public TSystemeFichiersPosix {
 public:
  // Mimics the rename system call, which reports failure through -1 and errno. The other
  // operations are inherited, so files are really written to disk.
  int Renommer(const std::string&, const std::string&) override {
    errno = EIO;
    return -1;
  }
};

TEST_F(SynchroVoviVevTest, RenommageImpossibleGardeLesMotsDePasse) {
  TSystemeSansRenommage LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  UString LMessage;
  // There is no FAIL here: if nothing were thrown, LMessage would stay empty and the search for
  // the path below would fail.
  try {
    S.Synchroniser(CheminU("echange/export.xml"));
  } catch (const Exception& E) {
    LMessage = E.Message();
  }
  EXPECT_EQ(S.Creations.size(), 3u);
  EXPECT_FALSE(Existe("echange/export.xml"));
  std::vector<std::filesystem::path> LFichiers(
      std::filesystem::directory_iterator(Chemin("echange")), {});
  // The file left is the one that could not be renamed. It must be kept, since the three accounts
  // exist and it lists their passwords, and the message must give its path.
  ASSERT_EQ(LFichiers.size(), 1u);
  EXPECT_NE(LMessage.find(DepuisUtf8(LFichiers[0].string())), UString::npos) << VersUtf8(LMessage);
  const std::string x = Lire("echange/" + LFichiers[0].filename().string());
  for (const char* e : {"anne-marie.legall@", "alegall@", "admin@"})
    EXPECT_NE(x.find(e), std::string::npos);

  // A creation failing too: the first file, listing the account created, stays.
  std::filesystem::remove(LFichiers[0]);
  // Undoes the first run: the addresses it gave are cleared, while Autre and Durand keep theirs.
  // Creations is emptied too, because EchecALaCreation is compared with its size.
  for (auto& p : S.Personnes)
    if (p.Email.find(u"lycee.fr") != UString::npos && p.Nom != u"Autre" && p.Nom != u"Durand")
      p.Email.clear();
  S.Creations.clear();
  S.EchecALaCreation = 1;
  EXPECT_THROW(S.Synchroniser(CheminU("echange/export.xml")), Exception);
  LFichiers.assign(std::filesystem::directory_iterator(Chemin("echange")), {});
  ASSERT_EQ(LFichiers.size(), 1u);
  EXPECT_NE(Lire("echange/" + LFichiers[0].filename().string()).find("anne-marie.legall@"),
            std::string::npos);
}

TEST_F(SynchroVoviVevTest, Rapport) {
  Ecrire(
      "echange/rapport.xml",
      "<?xml version=\"1.0\"?><Rapport>"
      "<Utilisateur><genre>1</genre><nom>Le Gall</nom><prenom>A</prenom><email>e</email>"
      "<GUID>G1</GUID><emailModifie>n@d</emailModifie></Utilisateur>"
      "<utilisateur><genre>0</genre><nom>Admin</nom><prenom/><email/><GUID>X</GUID></utilisateur>"
      "<Utilisateur><genre>0</genre><nom>Admin</nom><prenom/><email/><erreur>refus</erreur></"
      "Utilisateur>"
      "<Utilisateur><genre>4</genre><nom>Autre</nom><prenom/><GUID>sans-email</GUID></Utilisateur>"
      "<Utilisateur><genre>4</genre><nom>Inconnu</nom><prenom/><email/><GUID>Z</GUID></Utilisateur>"
      "<Utilisateur><genre>x</genre><nom>Autre</nom><prenom/><email/><GUID>Y</GUID></Utilisateur>"
      "<Utilisateur><genre>4</genre><nom>Autre</nom><prenom/><email/><GUID>apres</GUID></"
      "Utilisateur>"
      "</Rapport>");
  IPtr<essai::TJournalEssai> LJournal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions LInscrit{IAdminJournalEvenement::IID, IPtr<IInterface>(LJournal)};
  // Element by element: the first is applied; "utilisateur" in lower case is ignored; the refusal
  // is applied; the one without an email is skipped; Inconnu matches no one; genre "x" raises the
  // conversion fault. The last element is therefore not applied, while the earlier effects remain.
  EXPECT_THROW(S.AnalyserRapport(CheminU("echange/rapport.xml")), EConvertError);
  EXPECT_EQ(S.Traitements, (std::vector<std::string>{"Le Gall:G1:-:n@d", "Admin:-:refus:"}));
  // The element without "email" (the third "Utilisateur") is journalled.
  ASSERT_EQ(LJournal->Evenements.size(), 1u);
  EXPECT_EQ(LJournal->Evenements[0].rfind(u"TRACE/2/", 0), 0u);
  // The lower-case element is not counted, which makes the skipped one number 3 rather than 4.
  EXPECT_NE(LJournal->Evenements[0].find(u"n°3 "), UString::npos);

  S.Traitements.clear();
  // A report that does not exist is taken as nothing to do, but a folder in its place is a fault.
  S.AnalyserRapport(CheminU("echange/absent.xml"));
  EXPECT_TRUE(S.Traitements.empty());
  EXPECT_THROW(S.AnalyserRapport(CheminU("echange")), Exception);
}

TEST_F(SynchroVoviVevTest, RapportSansEntites) {
  Ecrire("echange/rapport.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"Le Gall\">]><r>"
         "<Utilisateur><genre>1</genre><nom>&e;</nom><prenom/><email/><GUID>G</GUID></Utilisateur>"
         "</r>");
  // If the entity were expanded, the name would be "Le Gall" and the element would match the
  // teacher, adding a line to Traitements. It is left unexpanded without a fault, so no one is
  // found.
  S.AnalyserRapport(CheminU("echange/rapport.xml"));
  EXPECT_TRUE(S.Traitements.empty());
}

TEST_F(SynchroVoviVevTest, ComptesActifsEtClasses) {
  S.Personnes[3].Actif = true;
  // Given out of alphabetical order: the export keeps the order that CollecterClasses supplies and
  // does not sort.
  S.Classes = {{u"6A", 3}, {u"5B", 9}};
  S.ExporterComptesActifs(CheminU("echange/actifs.xml"));
  EXPECT_EQ(Lire("echange/actifs.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ExportSynchronisation>\n  <utilisateur>\n"
            "    <email>paul.durand@lycee.fr</email>\n    <guid>G-1</guid>\n  </utilisateur>\n"
            "</ExportSynchronisation>\n");
  S.ExporterInfosDistribution(CheminU("echange/classes.xml"));
  EXPECT_EQ(
      Lire("echange/classes.xml"),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ExportSynchronisation>\n  <classe>\n"
      "    <libelle>6A</libelle>\n    <ident>3</ident>\n  </classe>\n  <classe>\n"
      "    <libelle>5B</libelle>\n    <ident>9</ident>\n  </classe>\n</ExportSynchronisation>\n");
}

class SWVoviVevTest : public SynchroVoviVevTest {
 protected:
  IPtr<IInfosVoviVev> FInfos = Nouveau<TInfosVoviVev>();
  TGestionSynchroVoviVev* FCourant = &S;
  void SetUp() override {
    SynchroVoviVevTest::SetUp();
    // The function reads FCourant at each call, so a test can unload the base by setting it to
    // null after FW is built.
    FW = std::make_unique<TSWVoviVev>(FInfos, CheminU("echange"), [this] { return FCourant; });
  }
  std::unique_ptr<TSWVoviVev> FW;
};

TEST_F(SWVoviVevTest, ParametresActifEtChemins) {
  FW->DefinirParametresVoviVev(true, u"college.fr", u"AB12", u"site");
  EXPECT_EQ(FInfos->GetInfos(), (TypeInfosVoviVev{true, u"site", u"AB12", u"college.fr"}));

  FW->GenererExportVoviVev(u"export.xml");
  // The fixture gave S the domain "lycee.fr"; the new one shows that the setting is passed on
  // before the run.
  EXPECT_EQ(S.Personnes[4].Email, u"admin@college.fr");

  // Outside the exchange folder: refused, nothing written, nothing created.
  S.Personnes[4].Email.clear();
  // Admin's address was cleared just above so that a run slipping past the path check would create
  // an account and change this count.
  const size_t n = S.Creations.size();
  EXPECT_THROW(FW->GenererExportVoviVev(u"../hors.xml"), ECheminRefuse);
  EXPECT_THROW(FW->GenererExportComptesVoviVevActifs(u"/tmp/actifs.xml"), ECheminRefuse);
  EXPECT_FALSE(Existe("hors.xml"));
  EXPECT_EQ(S.Creations.size(), n);

  // No base loaded: the four exchanges fault.
  FCourant = nullptr;
  EXPECT_THROW(FW->GenererExportVoviVev(u"export.xml"), Exception);
  EXPECT_THROW(FW->AnalyserRapportVoviVev(u"rapport.xml"), Exception);
  EXPECT_THROW(FW->GenererExportComptesVoviVevActifs(u"a.xml"), Exception);
  EXPECT_THROW(FW->GenererExportDistributionVoviVev(u"c.xml"), Exception);
}

TEST_F(SWVoviVevTest, InactifNEcritNiNeLitRien) {
  FW->DefinirParametresVoviVev(false, u"college.fr", u"", u"");
  // Genre "x" would raise EConvertError if the report were analysed, so the quiet call below shows
  // that it is not.
  Ecrire("echange/rapport.xml",
         "<r><Utilisateur><genre>x</genre><nom/><prenom/><email/></Utilisateur></r>");
  FW->GenererExportVoviVev(u"export.xml");
  FW->AnalyserRapportVoviVev(u"rapport.xml");
  FW->GenererExportComptesVoviVevActifs(u"a.xml");
  FW->GenererExportDistributionVoviVev(u"c.xml");
  EXPECT_TRUE(S.Creations.empty());
  // The only entry is the report written by the test itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin("echange")), {}), 1);
}

}  // namespace
}  // namespace tessaron
