// The next-year preparation file and the previous years' bases, on real
// folders: where the file of a year goes and what replacing it keeps, what
// the archive holds, the list file read back, identifiers that are not
// listed, the conversion of an older base and a process killed at each
// step of its rewrite.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvFile.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "server/GestionBasesAnneesPrecedentes.h"
#include "server/ImplServiceBasesAnneesPrecedentes.h"
#include "server/ServicesFichiersBase.h"

namespace tessaron {
namespace test_annees_bases {
namespace {

namespace fs = std::filesystem;

UString U8(const fs::path& p) {
  return DepuisUtf8(p.string());
}

// A file that cannot be opened gives an empty string and no error, so a comparison with an
// expected text also fails when the file is missing.
std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Creates the missing parent folders and replaces the content of an existing file. The stream is a
// temporary, so the file is closed on return and can be read at once.
void Ecrire(const fs::path& p, const std::string& AContenu) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << AContenu;
}

std::vector<uint8_t> Octets(const std::string& s) {
  return {s.begin(), s.end()};
}
std::string Texte(const std::vector<uint8_t>& o) {
  return {o.begin(), o.end()};
}

// The folders of the server by key; the others answer empty.
class TRepertoiresAb : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresAb, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TRepertoiresAb() : TObjetInterfacable(true) {}
  // Read again at each GetRepertoire, so a test can add, change or erase a folder while a manager
  // is in use.
  std::map<UString, UString> Dossiers;
  void DefinirRepertoire(const UString&, const UString&, const UString&, bool) override {}
  void SupprimerRepertoire(const UString&) override {}
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    auto it = Dossiers.find(ACode);
    AChemin = it == Dossiers.end() ? UString() : it->second;
  }
  void GetCodeCategorie(const UString&, UString& ATexte) override { ATexte.clear(); }
  void ExtraireCode(const UString&, UString& ACode) override { ACode.clear(); }
  void RemplacerCodeParChemin(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void RemplacerCheminParCode(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void ListerBases(const std::vector<UString>&, UString& AXml) override { AXml.clear(); }
  void ChargerRepertoires() override {}
};

// A stored base is its text: "annee=2013" gives the year 2013-09-02 to
// 2014-07-04; a text starting with "ancienne:" is an older base, converted
// on reading into "convertie:" and the rest.
class TLecteurAb : public TObjetInterfacable, public virtual ILecteurBaseAnneePrecedente {
 public:
  TS_CLASSE(TLecteurAb, TObjetInterfacable)
  TS_INTERFACES(ILecteurBaseAnneePrecedente)
  TLecteurAb() : TObjetInterfacable(true) {}
  int Lectures = 0;
  // The stream serves both ways: it brings the stored base and takes back the converted one. A
  // base that is not an older one is left as it is, and without a year in the text the two dates
  // keep the caller's values.
  void LireBase(TMemoryStream& AFlux, TDateTime& ADateDebut, TDateTime& ADateFin) override {
    // Counted so that a test can show that a second request did not read the base again.
    ++Lectures;
    std::string s = Texte(AFlux.Octets());
    std::smatch m;
    if (std::regex_search(s, m, std::regex("annee=([0-9]{4})"))) {
      const int a = std::stoi(m[1]);
      ADateDebut = EncoderDate(a, 9, 2);
      ADateFin = EncoderDate(a + 1, 7, 4);
    }
    if (s.rfind("ancienne:", 0) == 0) {
      AFlux.Clear();
      // "ancienne:" has 9 characters, so "ancienne:donnees" becomes "convertie:donnees". The
      // result no longer starts with the old prefix, so reading it again would not convert it a
      // second time.
      const std::string n = "convertie:" + s.substr(9);
      AFlux.Write(n.data(), static_cast<int64_t>(n.size()));
    }
  }
};

// The base entry of a preparation file: described by its name without
// extension, as the base location writes it.
class TEmplacementBaseAb : public TEmplacementAArchiver_FluxMemoire {
 public:
  TEmplacementBaseAb(TStream* AFlux, UString AEntree)
      : TEmplacementAArchiver_FluxMemoire(u"Base", AFlux, AEntree), FEntree(AEntree) {}
  void AjouterAuDescriptif(TElementDescriptif& AParent) override {
    // "Vie.qrv" is described as "Vie". A name without a dot is kept whole, since substr then
    // receives npos as its length.
    AParent.AjouterElement(u"Base").SetAttribut(u"Emplacement",
                                                FEntree.substr(0, FEntree.rfind(u'.')));
  }

 private:
  UString FEntree;
};

class AnneesBases : public ::testing::Test {
 protected:
  AnneesBases() {
    // The process number keeps test programs running at the same time apart. The folder is emptied
    // first in case an earlier process with the same number left one behind.
    Dossier = fs::temp_directory_path() / ("ab-" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier / "prep");
    fs::create_directories(Dossier / "annees");
    Repertoires->Dossiers[u"PREPARATIONANNEESUIVANTE"] = U8(Dossier / "prep");
    Repertoires->Dossiers[u"ANNEEPRECEDENTE"] = U8(Dossier / "annees");
  }
  ~AnneesBases() override { fs::remove_all(Dossier); }

  IPtr<TGestionBasePreparationAnneeSuivante> Preparation() {
    // The clock is a function that reads Heure at each call, so a test can move the time forward
    // on a manager already built.
    return Nouveau<TGestionBasePreparationAnneeSuivante>(Repertoires, [this] { return Heure; });
  }
  IPtr<TGestionBasesAnneesPrecedentes> Annees(TypeVersion AVersion = {24, 1, 0}) {
    // Each call builds a new manager on the same folders, which is how the tests check what was
    // really written to disk. The last argument is the place under which the fallback folder is
    // made when none is configured.
    return Nouveau<TGestionBasesAnneesPrecedentes>(AVersion, Lecteur, Preparation(), Repertoires,
                                                   U8(Dossier));
  }
  // A preparation file of AAnnee whose base entry is the school-life
  // product's (".qrv") holding ABase.
  void PoserPreparation(int AAnnee, const std::string& ABase) {
    // The location added below keeps a pointer to this stream, so it must live until
    // LancerConstruction has read it. Declared before the builder, it is also destroyed after it.
    TMemoryStream LBase(Octets(ABase));
    TConstructeurArchive c;
    c.Descriptif().SetAttribut(u"PAS_AnneeScolaire", u"2013-2014");
    c.AjouterEmplacement(std::make_unique<TEmplacementBaseAb>(&LBase, u"Vie.qrv"));
    fs::create_directories(Dossier / "prep" / Format8(AAnnee));
    c.LancerConstruction(U8(Dossier / "prep" / Format8(AAnnee) / "PreparationAS.zip"));
  }
  // The school year as the folders name it: 2013 gives "2013-2014".
  static std::string Format8(int a) { return std::to_string(a) + "-" + std::to_string(a + 1); }
  fs::path Bap(const UString& AIdent) const {
    return Dossier / "annees" / (VersUtf8(AIdent) + ".bap");
  }
  // Reads the base back out of a ".bap", which is an archive and not the base itself, so that
  // tests can compare the text they stored.
  static std::string BaseDe(const fs::path& ABap) {
    TMemoryStream m;
    TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(U8(ABap), m);
    return Texte(m.Octets());
  }
  // A ".bap" holding the stored base ABase, as a client would send it.
  static std::vector<uint8_t> ContenuBap(const std::string& ABase) {
    TMemoryStream LBase(Octets(ABase)), LArchive;
    TConstructeurArchiveAnneePrecedente::ConstruirePourConversion(LArchive, LBase, nullptr);
    return LArchive.Octets();
  }

  fs::path Dossier;
  IPtr<TRepertoiresAb> Repertoires = Nouveau<TRepertoiresAb>();
  IPtr<TLecteurAb> Lecteur = Nouveau<TLecteurAb>();
  // A TDateTime counts in days, so 14.5 / 24 adds 14 hours 30 minutes. A file kept at that time is
  // named 2014_06_30_14_30.zip.
  TDateTime Heure = EncoderDate(2014, 6, 30) + 14.5 / 24;
};

// --- The next-year preparation.

TEST_F(AnneesBases, SansDossierDePreparationLaConfigurationEstErronee) {
  struct TCas {
    const char* Nom;
    bool AvecGestionnaire;
    UString Dossier;
  } LCas[] = {{"sans gestionnaire", false, {}},
              {"dossier vide", true, {}},
              {"dossier absent", true, u"/nulle/part"}};
  // No manager, an empty folder and a folder that does not exist must give the same message. The
  // builder passed is null, so the folder has to be checked before the builder is used.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Repertoires->Dossiers[u"PREPARATIONANNEESUIVANTE"] = c.Dossier;
    auto p =
        Nouveau<TGestionBasePreparationAnneeSuivante>(c.AvecGestionnaire ? Repertoires : nullptr);
    try {
      p->FabriquerPreparation(nullptr, 2013, true);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Configuration erronée");
    }
  }
  EXPECT_FALSE(fs::exists(Dossier / "prep" / "2013-2014"));
}

TEST_F(AnneesBases, LeFichierDUneAnneeEtSonRemplacement) {
  TBaseScoEssai Sco;
  // The descriptor takes its school year from here, and it has to agree with the 2013 passed to
  // FabriquerPreparation below.
  Sco->ParametresAnnee()->SetAnneeScolaire(u"2013-2014");
  const fs::path LBase = Dossier / "Lycee" / "Lycee.kiv";
  Ecrire(LBase, "base de 2013");
  auto p = Preparation();
  const fs::path LFichier = Dossier / "prep" / "2013-2014" / "PreparationAS.zip";
  EXPECT_EQ(p->GetNomFichierPreparation(2013), U8(LFichier));

  // The same builder serves three builds and is given the path of the base, not its content. Each
  // build must read the file again, which is why the text changed further down gives a different
  // archive.
  TConstructeurArchivePreparationAnneeSuivante c(&*Sco, U8(LBase));
  p->FabriquerPreparation(&c, 2013, false);
  // The descriptor carries the school year: the file reads as a preparation.
  TMemoryStream m;
  UString LEntree;
  TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(U8(LFichier), m, LEntree, u".kiv");
  EXPECT_EQ(LEntree, u"Lycee.kiv");
  EXPECT_EQ(Texte(m.Octets()), "base de 2013");
  const std::string LPremier = Lire(LFichier);
  // Taken before the second attempt, to compare with the date that the exception hands to the
  // caller. The refusal must not touch the existing file either.
  const TDateTime LDatePremier = TFile::LastWriteTime(U8(LFichier));

  // Again without replacing: the exception carries the first file's time.
  try {
    p->FabriquerPreparation(&c, 2013, false);
    ADD_FAILURE();
  } catch (const TExceptionFichierExistant& e) {
    EXPECT_DOUBLE_EQ(e.DateFichier(), LDatePremier);
  }
  EXPECT_EQ(Lire(LFichier), LPremier);

  // Replacing: the first is kept under the time of the move.
  Ecrire(LBase, "base de 2013, deuxième");
  p->FabriquerPreparation(&c, 2013, true);
  const fs::path LSauvegarde =
      Dossier / "prep" / "2013-2014" / "SauvegardeAS" / "2014_06_30_14_30.zip";
  EXPECT_EQ(Lire(LSauvegarde), LPremier);
  const std::string LDeuxieme = Lire(LFichier);
  EXPECT_NE(LDeuxieme, LPremier);

  // A second replacement in the same minute overwrites the kept file.
  Heure = Heure + 20.0 / 86400;
  // The clock is now at 14:30:20, and the name of the kept file stops at the minute. The second
  // archive therefore takes the place of the first under the same name, and one single file is
  // left in the folder.
  p->FabriquerPreparation(&c, 2013, true);
  EXPECT_EQ(Lire(LSauvegarde), LDeuxieme);
  EXPECT_EQ(
      std::distance(fs::directory_iterator(LSauvegarde.parent_path()), fs::directory_iterator()),
      1);
}

// Fixes both the content and the order of the locations in the archive. Adding or moving one in
// the builder has to be followed here.
TEST_F(AnneesBases, LArchiveDePreparationTientSesSeptEmplacements) {
  TBaseScoEssai Sco;
  TConstructeurArchivePreparationAnneeSuivante c(&*Sco, u"/x/Lycee.kiv");
  std::vector<UString> LNoeuds;
  for (size_t i = 0; i < c.NombreEmplacements(); ++i)
    LNoeuds.push_back(c.Emplacement(i).GetNomNoeud());
  EXPECT_EQ(LNoeuds, (std::vector<UString>{u"Base", u"Courriers", u"InternetCategorie", u"Profils",
                                           u"QCM", u"DocJointEleve", u"Photos"}));
}

// --- The previous years' bases.

TEST_F(AnneesBases, UnNomDejaPrisEstRefuseQuelleQueSoitSaCasse) {
  auto g = Annees();
  g->AjouterBase(u"Lycée 2012", u"Lycee.kiv", ContenuBap("b"), false, 0, 0);
  // The accented letter matters: "É" and "é" must be taken as the same letter, which a comparison
  // limited to plain ASCII letters would miss. The message repeats the name as it was asked, not
  // as it is stored.
  for (const char16_t* n : {u"Lycée 2012", u"LYCÉE 2012", u"lycée 2012"}) {
    try {
      g->AjouterBase(n, u"Autre.kiv", ContenuBap("c"), false, 0, 0);
      ADD_FAILURE() << VersUtf8(n);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                Format(u"Une base d'année précédente existe déjà avec ce nom (%s)", {UString(n)}));
    }
  }
  EXPECT_EQ(g->GetListeBases().size(), 1u);
}

TEST_F(AnneesBases, LaListeSeRelitAvecLesEmpreintesEtSansLesBasesDisparues) {
  std::vector<uint8_t> LContenu = ContenuBap("garder");
  UString LGarde, LPerdue;
  {
    auto g = Annees();
    // Note the order of the last two arguments: the end date comes before the start date. Here
    // 2013-07-05 is read back as DateFin and 2012-09-03 as DateDebut.
    g->AjouterBase(u"2012/2013", u"Vie.qrv", LContenu, true, EncoderDate(2013, 7, 5),
                   EncoderDate(2012, 9, 3));
    g->AjouterBase(u"Perdue", u"P.kiv", ContenuBap("perdue"), false, 0, 0);
    // Identifiers are made by the manager and not returned by AjouterBase, so they are looked up
    // by name without relying on the order of the list.
    for (const auto& b : g->GetListeBases())
      (b.Nom == u"Perdue" ? LPerdue : LGarde) = b.Identifiant;
  }
  // Removed without telling any manager; the first one is already gone with its block. The next
  // one has to notice the missing file when it reads the list.
  fs::remove(Bap(LPerdue));
  const std::string LXml = Lire(Dossier / "annees" / "BasesAnneesPrecedentes.xml");
  EXPECT_NE(LXml.find("<DATEDEBUT>2012-09-03</DATEDEBUT>"), std::string::npos);
  // The fingerprint is not stored in the list file, so the one checked below must have been
  // computed again from the ".bap".
  EXPECT_EQ(LXml.find("EMPREINTE"), std::string::npos);

  auto g = Annees();
  const auto l = g->GetListeBases();
  ASSERT_EQ(l.size(), 1u);
  const TypeInfosBaseAnneePrecedente& b = l[0];
  EXPECT_EQ(b.Identifiant, LGarde);
  EXPECT_TRUE(EstIdentifiantBaseAnneePrecedente(b.Identifiant));
  EXPECT_EQ(b.Nom, u"2012/2013");
  EXPECT_EQ(b.NomBaseChoisie, u"Vie.qrv");
  EXPECT_EQ(b.DateDebut, EncoderDate(2012, 9, 3));
  EXPECT_EQ(b.DateFin, EncoderDate(2013, 7, 5));
  // The fingerprint is the MD5 of the whole ".bap" as it was received, in hexadecimal, and not of
  // the base inside it.
  EXPECT_EQ(b.Empreinte, OctetsEnHexa16(CalculerMD5Octets(LContenu)));
  EXPECT_EQ((std::vector<uint32_t>{b.NoVersion, b.NoSousVersion, b.NoRelease}),
            (std::vector<uint32_t>{24, 1, 0}));
  EXPECT_TRUE(b.BasePreparationAnneeSuivante);
  // The entry without file is not just hidden from the answer: the list file itself has been
  // rewritten without it.
  EXPECT_EQ(Lire(Dossier / "annees" / "BasesAnneesPrecedentes.xml").find(VersUtf8(LPerdue)),
            std::string::npos);
}

TEST_F(AnneesBases, UneDateIlisibleDonneZeroEtNEstPasReecrite) {
  UString LIdent;
  {
    auto g = Annees();
    g->AjouterBase(u"A", u"A.kiv", ContenuBap("a"), false, EncoderDate(2013, 7, 5),
                   EncoderDate(2012, 9, 3));
    LIdent = g->GetListeBases()[0].Identifiant;
  }
  const fs::path x = Dossier / "annees" / "BasesAnneesPrecedentes.xml";
  std::string s = Lire(x);
  // Both forms have 10 characters, but the new one is not in the order the list uses. The base
  // must stay listed with this date at zero and its other date intact.
  s.replace(s.find("2012-09-03"), 10, "03/09/2012");
  Ecrire(x, s);
  auto g = Annees();
  EXPECT_EQ(g->GetListeBases()[0].DateDebut, 0);
  EXPECT_EQ(g->GetListeBases()[0].DateFin, EncoderDate(2013, 7, 5));
  // Reading has rewritten the list, and a zero date is left out of it instead of being written as
  // some day.
  EXPECT_EQ(Lire(x).find("DATEDEBUT"), std::string::npos);
}

TEST_F(AnneesBases, UnIdentifiantNonListeNeToucheRien) {
  auto g = Annees();
  g->AjouterBase(u"A", u"A.kiv", ContenuBap("a"), false, 0, 0);
  // Files a path made of the identifier would reach.
  Ecrire(Dossier / "x.bap", "dehors");
  Ecrire(Dossier / "annees" / "{00000000-0000-0000-0000-000000000001}.bap", "non listée");
  fs::create_directories(Dossier / "annees" / "autre");
  // These cover a parent path, an empty text, a well-formed identifier that is not listed, the
  // name of an existing folder and an absolute path. Being in the list is what gives access, not
  // the existence of a file.
  for (const char16_t* i :
       {u"../x", u"..", u"", u"{00000000-0000-0000-0000-000000000001}", u"autre", u"/etc/passwd"}) {
    SCOPED_TRACE(VersUtf8(i));
    // Deleting an unknown identifier is silent and raises nothing. The checks after the loop show
    // that the files and the folder placed above are still there.
    g->SupprimerBase(i);
    EXPECT_TRUE(g->GetContenuBase(i, false).empty());
    EXPECT_TRUE(g->GetContenuBase(i, true).empty());
    EXPECT_TRUE(g->GetNomFichierBase(i).empty());
    UString n, e;
    TypeVersion v;
    EXPECT_FALSE(g->GetInfosBase(i, n, v, e));
  }
  EXPECT_EQ(Lire(Dossier / "x.bap"), "dehors");
  EXPECT_TRUE(fs::exists(Dossier / "annees" / "{00000000-0000-0000-0000-000000000001}.bap"));
  EXPECT_TRUE(fs::exists(Dossier / "annees" / "autre"));
  EXPECT_EQ(g->GetListeBases().size(), 1u);

  // A list edited by hand cannot name a path either.
  const fs::path x = Dossier / "annees" / "BasesAnneesPrecedentes.xml";
  std::string s = Lire(x);
  const UString LIdent = g->GetListeBases()[0].Identifiant;
  // The file that "../x" leads to does exist, so the entry cannot be dropped merely for a missing
  // file. It is the form of the identifier that has to exclude it.
  s.replace(s.find(VersUtf8(LIdent)), LIdent.size(), "../x");
  Ecrire(x, s);
  auto h = Annees();
  EXPECT_TRUE(h->GetListeBases().empty());
  EXPECT_EQ(Lire(Dossier / "x.bap"), "dehors");
}

TEST_F(AnneesBases, SupprimerEmporteLeFichierEtSonDossierAnnexe) {
  auto g = Annees();
  g->AjouterBase(u"A", u"A.kiv", ContenuBap("a"), false, 0, 0);
  const UString i = g->GetListeBases()[0].Identifiant;
  EXPECT_EQ(g->GetNomFichierBase(i), U8(Bap(i)));
  // A base may have a folder beside its ".bap", named after its identifier. It is made by hand
  // here, with a file in a subfolder, to show that the deletion takes the whole tree.
  Ecrire(Dossier / "annees" / VersUtf8(i) / "UTILISATEURS" / "00_00000001_01.util", "r");
  g->SupprimerBase(i);
  EXPECT_FALSE(fs::exists(Bap(i)));
  EXPECT_FALSE(fs::exists(Dossier / "annees" / VersUtf8(i)));
  EXPECT_TRUE(Annees()->GetListeBases().empty());
}

TEST_F(AnneesBases, UneBaseAncienneEstConvertieUneFois) {
  UString i;
  {
    // Added under version 23.0.2, which is recorded with the base. The manager built next runs
    // 24.1.0, and this difference is what makes the base one to convert.
    auto g = Annees({23, 0, 2});
    g->AjouterBase(u"A", u"A.kiv", ContenuBap("ancienne:donnees"), false, 0, 0);
    i = g->GetListeBases()[0].Identifiant;
  }
  auto g = Annees({24, 1, 0});
  UString n, e0, e1;
  TypeVersion v;
  ASSERT_TRUE(g->GetInfosBase(i, n, v, e0));
  EXPECT_EQ(v, (TypeVersion{23, 0, 2}));
  // Without conversion the ".bap" bytes as they are.
  EXPECT_EQ(OctetsEnHexa16(CalculerMD5Octets(g->GetContenuBase(i, false))), e0);

  // With conversion, the answer is the base taken out of its archive, whereas without it the
  // answer is the ".bap" itself.
  EXPECT_EQ(Texte(g->GetContenuBase(i, true)), "convertie:donnees");
  EXPECT_EQ(BaseDe(Bap(i)), "convertie:donnees");
  ASSERT_TRUE(g->GetInfosBase(i, n, v, e1));
  EXPECT_EQ(v, (TypeVersion{24, 1, 0}));
  EXPECT_NE(e1, e0);
  // Version and fingerprint must follow the rewritten file. A fingerprint kept from before would
  // no longer match what is on disk.
  EXPECT_EQ(e1, OctetsEnHexa16(CalculerMD5Octets(Octets(Lire(Bap(i))))));
  const int LLectures = Lecteur->Lectures;
  const std::string LBap = Lire(Bap(i));

  // Asked again, nothing is converted nor rewritten; a new manager reads
  // the new version back.
  EXPECT_EQ(Texte(g->GetContenuBase(i, true)), "convertie:donnees");
  // Neither the number of readings nor the bytes of the file change: the recorded version is now
  // the running one, which is enough to skip the work.
  EXPECT_EQ(Lecteur->Lectures, LLectures);
  EXPECT_EQ(Lire(Bap(i)), LBap);
  ASSERT_TRUE(Annees({24, 1, 0})->GetInfosBase(i, n, v, e0));
  EXPECT_EQ(v, (TypeVersion{24, 1, 0}));
  EXPECT_EQ(e0, e1);
}

// A seam that kills the process at its ANumero-th call that changes a file
// or a folder (opening included).
class TSystemeTueAuAppel : public TSystemeFichiersPosix {
 public:
  explicit TSystemeTueAuAppel(int ANumero) : FNumero(ANumero) {}
  // Like the other overrides, counts before passing the call on. The process thus dies just before
  // the chosen call takes effect, with the earlier ones already done.
  int Ouvrir(const std::string& c, int d, mode_t m) override {
    Compter();
    return TSystemeFichiersPosix::Ouvrir(c, d, m);
  }
  ssize_t Ecrire(int f, const void* t, size_t n) override {
    Compter();
    return TSystemeFichiersPosix::Ecrire(f, t, n);
  }
  int Tronquer(int f, off_t n) override {
    Compter();
    return TSystemeFichiersPosix::Tronquer(f, n);
  }
  int Synchroniser(int f) override {
    Compter();
    return TSystemeFichiersPosix::Synchroniser(f);
  }
  int Fermer(int f) override {
    Compter();
    return TSystemeFichiersPosix::Fermer(f);
  }
  int SynchroniserDossier(const std::string& d) override {
    Compter();
    return TSystemeFichiersPosix::SynchroniserDossier(d);
  }
  int Renommer(const std::string& a, const std::string& b) override {
    Compter();
    return TSystemeFichiersPosix::Renommer(a, b);
  }
  int Supprimer(const std::string& c) override {
    Compter();
    return TSystemeFichiersPosix::Supprimer(c);
  }

 private:
  void Compter() {
    // SIGKILL cannot be caught, so no destructor runs and no cleanup hides the state left on disk.
    // The count is raised before the comparison: number 1 dies at the very first call.
    if (++FAppels == FNumero) ::kill(::getpid(), SIGKILL);
  }
  int FNumero;
  int FAppels = 0;
};

// The conversion's rewrite killed at each of its calls in turn: the ".bap"
// holds the old base or the converted one, whole, and the list never names
// the running version for a base that is not converted.
TEST_F(AnneesBases, TueePendantLaReecritureLaBaseResteEntiere) {
  UString i;
  {
    auto g = Annees({23, 0, 2});
    g->AjouterBase(u"A", u"A.kiv", ContenuBap("ancienne:donnees"), false, 0, 0);
    i = g->GetListeBases()[0].Identifiant;
  }
  const std::string LAvant = Lire(Bap(i));
  const fs::path LListe = Dossier / "annees" / "BasesAnneesPrecedentes.xml";
  const std::string LListeAvant = Lire(LListe);
  int LTues = 0;
  // There is no end condition because the number of calls is not known in advance. The loop ends
  // with the first n beyond the last call, when the child completes its work and exits by itself.
  for (int n = 1;; ++n) {
    SCOPED_TRACE("killed at call " + std::to_string(n));
    // Both files go back to their old state, so each round starts the same conversion again
    // whatever the previous child left behind.
    Ecrire(Bap(i), LAvant);
    Ecrire(LListe, LListeAvant);
    const pid_t p = ::fork();
    ASSERT_GE(p, 0);
    // The child leaves through _exit, which runs no destructors. The fixture's own would otherwise
    // delete the folder that the parent is about to examine.
    if (p == 0) {
      TSystemeTueAuAppel s(n);
      TSubstitutionSystemeFichiers LSubstitution(s);
      Annees({24, 1, 0})->GetContenuBase(i, true);
      ::_exit(0);
    }
    int LStatut = 0;
    ASSERT_EQ(::waitpid(p, &LStatut, 0), p);
    // The seam was installed in the child alone, so the parent reads through the normal file
    // system. A ".bap" cut short would not give back one of the two expected texts.
    const std::string LBase = BaseDe(Bap(i));
    EXPECT_TRUE(LBase == "ancienne:donnees" || LBase == "convertie:donnees") << LBase;
    UString m, e;
    TypeVersion v;
    ASSERT_TRUE(Annees({23, 0, 2})->GetInfosBase(i, m, v, e));
    // This is checked in one direction only. A converted base still listed as 23.0.2 is allowed,
    // as the process may die between the two rewrites, but a base listed as 24.1.0 must be
    // converted.
    if (v == TypeVersion{24, 1, 0}) {
      EXPECT_EQ(LBase, "convertie:donnees");
    }
    // The fingerprint has to describe the file actually present, even when the process died after
    // the ".bap" was replaced and before the list was.
    EXPECT_EQ(e, OctetsEnHexa16(CalculerMD5Octets(Octets(Lire(Bap(i))))));
    if (WIFEXITED(LStatut)) {
      ASSERT_EQ(WEXITSTATUS(LStatut), 0);
      EXPECT_EQ(LBase, "convertie:donnees");
      EXPECT_EQ(v, (TypeVersion{24, 1, 0}));
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(LStatut));
    ASSERT_EQ(WTERMSIG(LStatut), SIGKILL);
    ++LTues;
    // Guards against a loop without end, should the conversion make more calls at each round or
    // the child be killed every time.
    ASSERT_LT(n, 200) << "the conversion never ends";
  }
  // The rewrite went through the seam: the ".bap" and the list, each beside,
  // synced and renamed.
  EXPECT_GE(LTues, 8);
}

TEST_F(AnneesBases, DeclarerUneAnneeDeuxFois) {
  PoserPreparation(2013, "annee=2013 premiere");
  auto g = Annees();
  // False means not replacing a year already declared. The dates come from reading the base, where
  // "annee=2013" gives 2 September 2013 as the start.
  g->DeclarerBasePreparationAnneeSuivante(2013, false);
  auto l = g->GetListeBases();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Nom, u"2013/2014");
  EXPECT_EQ(l[0].NomBaseChoisie, u"Vie.qrv");
  EXPECT_TRUE(l[0].BasePreparationAnneeSuivante);
  EXPECT_EQ(l[0].DateDebut, EncoderDate(2013, 9, 2));
  EXPECT_EQ(BaseDe(Bap(l[0].Identifiant)), "annee=2013 premiere");

  try {
    g->DeclarerBasePreparationAnneeSuivante(2013, false);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"L'année 2013-2014 a déjà été déclarée");
  }
  EXPECT_EQ(g->GetListeBases().size(), 1u);

  // Another base for the same year, so that the text read back at the end tells which file was
  // taken.
  PoserPreparation(2013, "annee=2013 seconde");
  g->DeclarerBasePreparationAnneeSuivante(2013, true);
  auto m = g->GetListeBases();
  ASSERT_EQ(m.size(), 1u);
  // Replacing makes a new entry with a new identifier and removes the old ".bap". An identifier
  // kept from before the replacement is therefore no longer valid.
  EXPECT_NE(m[0].Identifiant, l[0].Identifiant);
  EXPECT_FALSE(fs::exists(Bap(l[0].Identifiant)));
  EXPECT_EQ(BaseDe(Bap(m[0].Identifiant)), "annee=2013 seconde");
}

TEST_F(AnneesBases, DeclarerSansFichierOuSansGestionnaire) {
  auto g = Annees();
  // A preparation file without the school-life base declares nothing.
  TBaseScoEssai Sco;
  Ecrire(Dossier / "Lycee" / "Lycee.kiv", "base");
  TConstructeurArchivePreparationAnneeSuivante c(&*Sco, U8(Dossier / "Lycee" / "Lycee.kiv"));
  // This archive is complete but its base ends in ".kiv", while PoserPreparation stores one in
  // ".qrv". The declaration finds no base it wants and ends without error, unlike the missing file
  // of 2015 below, which raises.
  Preparation()->FabriquerPreparation(&c, 2014, false);
  g->DeclarerBasePreparationAnneeSuivante(2014, false);
  EXPECT_TRUE(g->GetListeBases().empty());
  try {
    g->DeclarerBasePreparationAnneeSuivante(2015, false);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Fichier inexistant " + U8(Dossier / "prep" / "2015-2016" / "PreparationAS.zip"));
  }
  // Built without a preparation manager, so it cannot know where the file of a year is. Declaring
  // must raise instead of going on with the null pointer.
  auto h = Nouveau<TGestionBasesAnneesPrecedentes>(TypeVersion{24, 1, 0}, Lecteur, nullptr,
                                                   Repertoires, U8(Dossier));
  try {
    h->DeclarerBasePreparationAnneeSuivante(2015, false);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Erreur développement 0 !!");
  }
  EXPECT_TRUE(g->GetListeBases().empty());
}

TEST_F(AnneesBases, SansDossierConfigureLeDossierDeRepli) {
  // The folder manager now answers an empty path for this key, which is what selects the fallback
  // folder.
  Repertoires->Dossiers.erase(u"ANNEEPRECEDENTE");
  auto g = Annees();
  EXPECT_EQ(g->Dossier(), U8(Dossier / "AnneePrecedente"));
  g->AjouterBase(u"A", u"A.kiv", ContenuBap("a"), false, 0, 0);
  EXPECT_TRUE(fs::exists(Dossier / "AnneePrecedente" / "BasesAnneesPrecedentes.xml"));
  // A folder configured later is taken at the next use, with its own list.
  Repertoires->Dossiers[u"ANNEEPRECEDENTE"] = U8(Dossier / "annees");
  // The same manager must look at the new folder and forget the list it had in memory. The base
  // added above stays behind in the fallback folder and does not appear here.
  EXPECT_TRUE(g->GetListeBases().empty());
  EXPECT_EQ(g->Dossier(), U8(Dossier / "annees"));
}

TEST_F(AnneesBases, LesEmpreintesSontCalculeesUneFoisParEtatDeFichier) {
  UString i;
  {
    auto g = Annees();
    for (const char16_t* n : {u"A", u"B", u"C"})
      g->AjouterBase(n, u"x.kiv", ContenuBap(VersUtf8(n)), false, 0, 0);
  }
  auto g = Annees();
  // One computation for each of the three bases, since the fingerprints are not stored in the list
  // file.
  EXPECT_EQ(g->NombreCalculsEmpreinte(), 3);
  // Year 0 has no preparation to declare. The call serves to make the manager go through its files
  // again, and unchanged files must not be hashed a second time.
  g->DeclarerBasePreparationAnneeSuivante(0, false);
  EXPECT_EQ(g->NombreCalculsEmpreinte(), 3);
  // A file changed behind the manager's back is hashed again.
  i = g->GetListeBases()[0].Identifiant;
  // The size changes as well as the content, so the change can be seen without reading the file.
  // The text is not even an archive, as the fingerprint covers raw bytes. The counter then goes
  // from 3 to 4: the two other files are left alone.
  Ecrire(Bap(i), "autre contenu, autre taille");
  g->DeclarerBasePreparationAnneeSuivante(0, false);
  EXPECT_EQ(g->NombreCalculsEmpreinte(), 4);
  UString n, e;
  TypeVersion v;
  ASSERT_TRUE(g->GetInfosBase(i, n, v, e));
  EXPECT_EQ(e, OctetsEnHexa16(CalculerMD5Octets(Octets("autre contenu, autre taille"))));
}

// The service over a loopback channel: a logged user lists, only an
// administrator deletes, and a refused deletion deletes nothing.
TEST_F(AnneesBases, LeServiceDistant) {
  auto g = Annees();
  g->AjouterBase(u"A", u"A.kiv", ContenuBap("a"), false, EncoderDate(2013, 7, 5),
                 EncoderDate(2012, 9, 3));
  const UString i = g->GetListeBases()[0].Identifiant;
  auto Serveur = Nouveau<TInterlocuteurBoucle>(0);
  auto Client = Nouveau<TInterlocuteurBoucle>(1);
  // Each side is given the other, so that a call made by the client reaches the server's list of
  // services and its answer comes back.
  Serveur->Relier(Client.get());
  Client->Relier(Serveur.get());
  // This channel records the rights it is asked for and refuses the one listed here. Reading the
  // list asks for another right and goes through.
  auto Canal =
      Nouveau<essai::TCanalDroitsEssai>(true, std::vector<UString>{u"AdministrateurOuSuperviseur"});
  Serveur->SetAutorisationInvocation(Canal);
  CreerServiceBasesAnneesPrecedentes(Serveur->GetListeProxies(), g);
  auto LProxy = Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IServiceBasesAnneesPrecedentes>(), false, KTousTypesDeClient);
  // The proxy is bound to the client side, so the calls on s go through the channel and the rights
  // check instead of reaching the manager directly.
  LProxy->SetInvocateurService(
      Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  IPtr<IServiceBasesAnneesPrecedentes> s = As<IServiceBasesAnneesPrecedentes>(LProxy);

  const auto l = s->RecupererListe();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Identifiant, i);
  EXPECT_EQ(l[0].DateDebut, EncoderDate(2012, 9, 3));
  EXPECT_EQ(l[0].Empreinte, g->GetListeBases()[0].Empreinte);
  EXPECT_EQ(Canal->Droits, (std::vector<UString>{u"Lecture"}));

  // The right must be checked before the service acts: the file is still there after the refusal.
  EXPECT_ANY_THROW(s->SupprimerBase(i));
  EXPECT_EQ(Canal->Droits.back(), u"AdministrateurOuSuperviseur");
  EXPECT_TRUE(fs::exists(Bap(i)));

  // A channel built without a refused right lets the deletion through. An identifier that is not
  // listed then raises nothing over the network either, and leaves the list as it was.
  Serveur->SetAutorisationInvocation(Nouveau<essai::TCanalDroitsEssai>());
  s->SupprimerBase(u"../x");
  EXPECT_EQ(g->GetListeBases().size(), 1u);
  s->SupprimerBase(i);
  EXPECT_TRUE(g->GetListeBases().empty());
  EXPECT_FALSE(fs::exists(Bap(i)));

  // Undoes the links between proxy, client, server and service before the local variables go, so
  // that none of them is kept or called through another one at the end of the test.
  LProxy->SetInvocateurService(nullptr);
  Serveur->SetAutorisationInvocation(nullptr);
  Serveur->GetListeProxies()->Vider();
}

}  // namespace
}  // namespace test_annees_bases
}  // namespace tessaron
