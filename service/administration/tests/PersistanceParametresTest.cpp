// The settings file, the list of administrable servers and the
// web-administration parameters: loading (an unreadable file is kept aside
// and journalled), the lookup of elements in the file and in the
// configuration source, crash-safe saving, the list's entries kept one per
// identifier by several processes at once, and the machine-wide locks.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "service/administration/ParametresServiceWebAdmin.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"
#include "service/application/ParametresServicesNT.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/application/VerrouNomme.h"

namespace tessaron {
namespace persistance_parametres_test {

using essai::S;

// Runs the settings classes against real files in the test's own folder and judges them by what is
// left on disk, what a second opening reads back and what reached the journal. Ouvrir builds a new
// persistence object each time, so a value checked after reopening comes from the file and not
// from memory. The fixture registers a test journal as the journal extension, which is how a load
// that rejects its file becomes visible. The tests of the server list derive from it and add
// executables on disk, since an entry lives only as long as its program. Locks are tested with
// forked processes that report through pipes or exit codes.
class ParametresApplicatif : public essai::DossierEssai {
 protected:
  // The folder must exist first, hence the base call. The journal is then registered under its
  // interface identifier, so code that looks that extension up reports into FJournal.
  void SetUp() override {
    DossierEssai::SetUp();
    FJournal = Nouveau<essai::TJournalEssai>();
    FInscription.Ajouter(IAdminJournalEvenement::IID,
                         IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(FJournal.get())));
  }
  // Without ASource the settings come from the file alone; the tests of the fallback pass a source
  // explicitly.
  IPtr<TPersistanceParametresApplicatif> Ouvrir(
      const std::string& ANom = "config.xcfg", IPtr<IRecuperateurConfiguration> ASource = nullptr) {
    return Nouveau<TPersistanceParametresApplicatif>(CheminU(ANom), std::move(ASource));
  }
  // The names of the entries of a folder of the test that start with APrefixe.
  std::vector<std::string> Entrees(const std::string& APrefixe,
                                   const std::string& ADossier = {}) const {
    // The directory iterator gives no particular order, so callers compare the result with at most
    // one expected name. The prefix "config.xcfg." with its final dot leaves out the settings file
    // itself.
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(Chemin(ADossier)))
      if (e.path().filename().string().starts_with(APrefixe))
        r.push_back(e.path().filename().string());
    return r;
  }
  static mode_t Mode(const std::string& AChemin) {
    // A missing file gives 0, which differs from the modes expected by the tests, so absence fails
    // the comparison too. The mask drops the file type and keeps the permission bits with setuid,
    // setgid and sticky.
    struct stat e;
    return ::stat(AChemin.c_str(), &e) == 0 ? e.st_mode & 07777 : 0;
  }
  IPtr<essai::TJournalEssai> FJournal;
  // Declared after FJournal and therefore destroyed before it: the registration goes while the
  // journal it refers to is still held.
  TInscriptionExtensions FInscription;
};

const std::string KDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Each content is refused for a different reason: the root's name is compared with its case,
// another root is not accepted, and text that does not parse, an empty file and a lone comment
// have no root at all. All five must end the same way.
TEST_F(ParametresApplicatif, FichierIllisibleMisDeCoteEtJournalise) {
  struct TCas {
    const char* Nom;
    std::string Contenu;
  } LCas[] = {
      {"racine en minuscules", KDeclaration + "<root><A/></root>"},
      {"autre racine", "<CONFIG/>"},
      {"pas du XML", "ROOT <A"},
      {"vide", ""},
      {"commentaire seul", "<!-- ROOT -->"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The folder and the journal are emptied between cases; a set-aside file left by the case
    // before would make the count below 2 instead of 1.
    std::filesystem::remove(Chemin("config.xcfg"));
    for (const auto& n : Entrees("config.xcfg.")) std::filesystem::remove(Chemin(n));
    FJournal->Evenements.clear();
    Ecrire("config.xcfg", c.Contenu);

    auto p = Ouvrir();
    // A rejected file still gives a usable document, an empty ROOT, so callers need not handle a
    // null root after a load.
    ASSERT_TRUE(p->GetRacine());
    EXPECT_EQ(S(p->GetRacine().Nom()), "ROOT");
    EXPECT_FALSE(p->GetRacine().PremierFils());
    // The file is moved, not copied: its old name is free, and the bytes found under the new name
    // are those written above, so that nothing of the user's is lost.
    EXPECT_FALSE(Existe("config.xcfg"));
    const auto LCote = Entrees("config.xcfg.");
    ASSERT_EQ(LCote.size(), 1u);
    EXPECT_TRUE(LCote[0].ends_with(".illisible")) << LCote[0];
    EXPECT_EQ(Lire(LCote[0]), c.Contenu);
    ASSERT_EQ(FJournal->Evenements.size(), 1u);
    // The journal line must name the very file set aside, since part of that name is chosen at run
    // time and the reader could not deduce it.
    EXPECT_NE(S(FJournal->Evenements[0]).find(LCote[0]), std::string::npos)
        << S(FJournal->Evenements[0]);
  }
}

TEST_F(ParametresApplicatif, FichierAbsentOuLisible) {
  auto p = Ouvrir();
  EXPECT_EQ(S(p->GetRacine().Nom()), "ROOT");
  EXPECT_FALSE(Existe("config.xcfg"));  // nothing is written by a load

  Ecrire("config.xcfg", KDeclaration + "<ROOT VERSION=\"5.2.0.3\"><A VERSION=\"3\">x</A></ROOT>");
  p = Ouvrir();
  TNoeudXML e;
  int32_t v = 0;
  // Starts as true so that the false expected below proves that ChercherElement wrote it: the
  // element came from the file, not from the configuration source.
  bool LConfiguration = true;
  ASSERT_TRUE(p->ChercherElement(u"A", e, v, LConfiguration));
  EXPECT_EQ(v, 3);
  EXPECT_FALSE(LConfiguration);
  TypeVersion LVersion;
  p->GetVersionFichier(LVersion);
  EXPECT_EQ(LVersion, (TypeVersion{5, 2, 0, 3}));
  EXPECT_TRUE(Entrees("config.xcfg.").empty());
  EXPECT_TRUE(FJournal->Evenements.empty());
}

// A version is a list of numbers from 0 to 255 separated by dots. A missing or empty attribute is
// an empty version, not an error; a letter, an empty part as in "5..1", 256 or a sign throws
// EConvertError.
TEST_F(ParametresApplicatif, VersionDuFichier) {
  struct TCas {
    const char* Racine;
    std::vector<uint8_t> Version;
    bool Erreur;
  } LCas[] = {
      {"<ROOT/>", {}, false},
      {"<ROOT VERSION=\"\"/>", {}, false},
      {"<ROOT VERSION=\"7\"/>", {7}, false},
      {"<ROOT VERSION=\"5.2.0.3\"/>", {5, 2, 0, 3}, false},
      {"<ROOT VERSION=\"5.x\"/>", {}, true},
      {"<ROOT VERSION=\"5..1\"/>", {}, true},
      {"<ROOT VERSION=\"5.256\"/>", {}, true},
      {"<ROOT VERSION=\"-1\"/>", {}, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Racine);
    Ecrire("config.xcfg", c.Racine);
    auto p = Ouvrir();
    // The preset 9 must be gone afterwards: for a ROOT without a version the result is an empty
    // list, not the caller's old value.
    TypeVersion v{9};
    if (c.Erreur) {
      EXPECT_THROW(p->GetVersionFichier(v), EConvertError);
    } else {
      p->GetVersionFichier(v);
      EXPECT_EQ(v.Numeros, c.Version);
    }
  }
}

// A configuration source holding the elements A and B; counts its calls.
class TSourceEssai : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
 public:
  TS_CLASSE(TSourceEssai, TObjetInterfacable)
  TS_INTERFACES(IRecuperateurConfiguration)
  TSourceEssai() : TObjetInterfacable(true) {}
  // Counts the loads, so a test can tell one fetch that is kept from a fetch at every lookup.
  int Demandes = 0;
  int Enregistrements = 0;
  // Makes SauverModele throw, after counting the call, to show that the save reached the source
  // and survived its failure.
  bool Echouer = false;
  // The three elements cover the cases of a lookup: A is also in the test's file, B has no
  // version, and the version of C is not a number.
  bool ChargerModele(TDocumentXML& ADocument) override {
    ++Demandes;
    ADocument.ChargerTexte(
        u"<ROOT><A VERSION=\"8\">source</A><B>source</B><C VERSION=\"x\"/></ROOT>");
    return true;
  }
  void SauverModele(const TDocumentXML&) override {
    ++Enregistrements;
    if (Echouer) throw Exception(u"source en panne");
  }
};

// The file wins over the source for a tag held by both. A found element whose VERSION is missing
// or unreadable counts as version 1; A shows this for the file, B and C for the source.
TEST_F(ParametresApplicatif, ChercherElementDansLeFichierPuisLaSource) {
  Ecrire("config.xcfg", "<ROOT><A>fichier</A><D VERSION=\"2\"/></ROOT>");
  auto LSource = Nouveau<TSourceEssai>();
  auto p = Ouvrir("config.xcfg", LSource);
  struct TCas {
    const char16_t* Tag;
    bool Trouve;
    int32_t Version;
    bool Configuration;
    const char* Texte;
  } LCas[] = {
      {u"A", true, 1, false, "fichier"},  // in both: the file's, without "VERSION"
      {u"D", true, 2, false, ""},
      {u"B", true, 1, true, "source"},
      {u"C", true, 1, true, ""},  // "VERSION" not an integer
      {u"Z", false, 0, false, ""},
      {u"A\"]|//*[\"", false, 0, false, ""},  // a tag is a name, never a query
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(S(c.Tag));
    TNoeudXML e;
    int32_t v = 0;
    bool LConfiguration = false;
    EXPECT_EQ(p->ChercherElement(c.Tag, e, v, LConfiguration), c.Trouve);
    // For a tag that is not found only the return value is checked; the test asks nothing of the
    // output arguments.
    if (!c.Trouve) continue;
    EXPECT_EQ(v, c.Version);
    EXPECT_EQ(LConfiguration, c.Configuration);
    EXPECT_EQ(S(LireTexteNoeud(e)), c.Texte);
  }
  // Four of the six tags are absent from the file and need the source, yet its model is loaded
  // once: it is kept after the first request.
  EXPECT_EQ(LSource->Demandes, 1);
}

// GetElement finds or creates an element and stamps the version asked for. The last argument
// decides whether an existing one is kept with its children or replaced by an empty one.
TEST_F(ParametresApplicatif, GetElementCreeRecreeEtVersionne) {
  auto p = Ouvrir();
  TNoeudXML e;
  // Version 0 means no VERSION attribute at all, not VERSION="0".
  p->GetElement(u"A", 0, e, false);
  EXPECT_FALSE(e.AAttribut(u"VERSION"));
  AjouterElementXml(e, u"X", u"1");
  // The same element comes back with its child X and only its version changes, to 4.
  p->GetElement(u"A", 4, e, false);
  EXPECT_EQ(S(e.Attribut(u"VERSION")), "4");
  EXPECT_EQ(e.NombreFils(), 1);
  p->GetElement(u"B", 1, e, false);
  // With true the old A is removed and a new one is added at the end. That is why A now follows B
  // in the text below, though it was created first, and why X is gone.
  p->GetElement(u"A", 2, e, true);
  EXPECT_EQ(e.NombreFils(), 0);
  EXPECT_EQ(S(p->GetRacine().Xml()), "<ROOT><B VERSION=\"1\"/><A VERSION=\"2\"/></ROOT>");
}

TEST_F(ParametresApplicatif, EnregistrerRemplaceLeFichierEnEntier) {
  auto LSource = Nouveau<TSourceEssai>();
  LSource->Echouer = true;
  // The test creates neither folder of this path: a first save must work where nothing exists yet.
  auto p = Ouvrir("sous/dossier/config.xcfg", LSource);
  p->SetVersionApplication(TypeVersion{5, 2, 0, 3});
  TNoeudXML e;
  p->GetElement(u"A", 1, e, false);
  // An accent, quotes and markup characters in one value: the comparison with the reread document
  // fails if any of them is badly escaped or encoded.
  AjouterElementXml(e, u"Nom", u"Élève \"<&>\"");
  EXPECT_TRUE(p->Enregistrer());  // the source's failure does not undo the save
  EXPECT_EQ(LSource->Enregistrements, 1);
  EXPECT_EQ(Mode(Chemin("sous/dossier/config.xcfg")), 0660u);

  // Reopened without a source, so that what is compared can only come from the file just written.
  auto LRelu = Ouvrir("sous/dossier/config.xcfg");
  TypeVersion v;
  LRelu->GetVersionFichier(v);
  EXPECT_EQ(v, (TypeVersion{5, 2, 0, 3}));
  EXPECT_EQ(S(LRelu->GetRacine().Xml()), S(p->GetRacine().Xml()));
  EXPECT_EQ(Entrees("", "sous/dossier"),
            std::vector<std::string>{"config.xcfg"});  // no temporary file left
}

TEST_F(ParametresApplicatif, EnregistrerSousPannes) {
  // Every call of the save failed in turn, then the power cut after each:
  // the file is the old one or the new one, whole, and the new one once the
  // save said so.
  std::filesystem::create_directories(Chemin("p"));
  const std::string LAncien = KDeclaration + "<ROOT><Ancien/></ROOT>";
  Ecrire("p/config.xcfg", LAncien);
  // Loaded while the old content is in place and then given Nouveau, so the document holds both
  // elements. A complete new file must therefore show both, which is what LNouveau tests.
  auto p = Ouvrir("p/config.xcfg");
  TNoeudXML e;
  p->GetElement(u"Nouveau", 1, e, false);
  essai::TSystemeFichiersEssai LSysteme(Chemin("p"));
  // The first function puts the old file back before a round, the second is the operation put to
  // the test, the third judges the disk. Without that reset, a round that succeeded would leave
  // its new file to the next and hide a loss.
  essai::ParcourirPannes(
      LSysteme, [&] { Ecrire("p/config.xcfg", LAncien); }, [&] { return p->Enregistrer(); },
      [&](const essai::TPanne& APanne, bool AReussi) {
        const std::string LTexte = Lire("p/config.xcfg");
        const bool LNouveau = LTexte.find("<Nouveau VERSION=\"1\"/>") != std::string::npos &&
                              LTexte.find("<Ancien/>") != std::string::npos;
        // Two situations demand the new content: the save returned true, or no failure was
        // injected at all.
        if (AReussi || APanne.Aucune()) {
          EXPECT_TRUE(LNouveau) << LTexte;
        } else {
          // A save that reported failure may still have put the new file in place, so both
          // contents are accepted here; what is ruled out is a truncated or mixed one.
          EXPECT_TRUE(LNouveau || LTexte == LAncien) << LTexte;
        }
        // The document stays in memory whatever happened.
        EXPECT_TRUE(ChercherElementParTag(p->GetRacine(), u"Nouveau"));
        // The file reads again whole: nothing journalled, nothing kept aside.
        FJournal->Evenements.clear();
        // Opening is enough: a damaged file would be set aside and journalled at once, as
        // FichierIllisibleMisDeCoteEtJournalise shows.
        Ouvrir("p/config.xcfg");
        EXPECT_TRUE(FJournal->Evenements.empty()) << S(FJournal->Evenements[0]);
      });
}

TEST_F(ParametresApplicatif, ReinitialiserEnregistreUnDocumentVide) {
  Ecrire("config.xcfg", "<ROOT><A/></ROOT>");
  auto p = Ouvrir();
  // The reset reaches the disk without a call to Enregistrer; the second opening below no longer
  // finds A.
  p->Reinitialiser();
  EXPECT_FALSE(p->GetRacine().PremierFils());
  EXPECT_FALSE(ChercherElementParTag(Ouvrir()->GetRacine(), u"A"));
}

TEST_F(ParametresApplicatif, VerrouParCheminAvecCasse) {
  // Two names differing in case are two files on Linux: two locks.
  EXPECT_NE(NomVerrouFichier(u"/srv/Tessaron/config.xcfg"),
            NomVerrouFichier(u"/srv/tessaron/config.xcfg"));
  EXPECT_NE(NomVerrouFichier(u"/srv/a.xcfg"), NomVerrouFichier(u"/srv/b.xcfg"));
  EXPECT_TRUE(S(NomVerrouFichier(u"x")).starts_with("Global\\"));
  // "Global\" takes 7 characters and 32 follow, even for a path of one letter: the length of the
  // name does not depend on that of the path.
  EXPECT_EQ(S(NomVerrouFichier(u"x")).size(), 7u + 32u);

  struct TCas {
    const char16_t* Nom;
    const char* Fichier;
  } LCas[] = {
      {u"Global\\ABC123", "ABC123"},
      {u"Global\\../../etc/passwd", ".._.._etc_passwd"},
      {u"Global\\", "_"},
      {u"Global\\..", "_.."},
      {u"Global\\Tessaron Serveur 5.2", "Tessaron_Serveur_5.2"},
  };
  // The "Global\" prefix is dropped and the slashes and spaces of these names become "_", so each
  // result is a single file name inside the lock folder. ".." and an empty rest would name a
  // folder, so they get a leading "_" and become "_.." and "_".
  for (const TCas& c : LCas) EXPECT_EQ(S(FichierVerrou(c.Nom)), c.Fichier) << S(c.Nom);

  // The lock folder and files: the owner and the group only.
  auto p = Ouvrir();
  // No lock is taken by hand here: opening the settings file above was enough to create the folder
  // and the lock file of its path.
  const std::string LDossier = VersUtf8(RepertoireVerrous());
  EXPECT_EQ(Mode(LDossier), 0770u);
  EXPECT_EQ(Mode(LDossier + "/" + S(FichierVerrou(NomVerrouFichier(p->NomFichier())))), 0660u);

  // A folder of ours left open to everybody is closed again.
  ::chmod(LDossier.c_str(), 0777);
  Ouvrir();
  EXPECT_EQ(Mode(LDossier), 0770u);
}

// The other process is refused the lock at once while we hold it, and its
// wait for the lock ends only once we let it go: we say so in a pipe before
// letting go, and the child finds our word there when its wait ends. No step
// depends on how long anything takes.
TEST_F(ParametresApplicatif, VerrouExclutUnAutreProcessus) {
  // Both processes must use exactly this name; it is the only link between the two lock objects.
  TVerrouNomme LVerrou(u"Global\\EssaiExclusion");
  LVerrou.Prendre();
  // One pipe for each direction: the child's two answers come up the first, our word goes down the
  // second.
  int LVersParent[2], LVersEnfant[2];
  ASSERT_EQ(::pipe(LVersParent), 0);
  ASSERT_EQ(::pipe(LVersEnfant), 0);
  const pid_t LPid = ::fork();
  ASSERT_GE(LPid, 0);
  if (LPid == 0) {
    ::close(LVersParent[0]);
    ::close(LVersEnfant[1]);
    // The child builds a lock object of its own by name, as an unrelated program would, and leaves
    // alone the copy of LVerrou that it got from the fork.
    TVerrouNomme LAutre(u"Global\\EssaiExclusion");
    // 'p' for taken, 'r' for refused. This answer is sent before the blocking Prendre below,
    // otherwise the parent would wait for it while holding the lock and neither would move.
    char c = LAutre.TenterPrendre() ? 'p' : 'r';
    (void)!::write(LVersParent[1], &c, 1);
    LAutre.Prendre();
    pollfd LMot{LVersEnfant[0], POLLIN, 0};
    // With a timeout of 0, poll looks without waiting: 1 means that the parent's byte is already
    // there, so the wait ended after it ('a'); otherwise it ended too early ('t').
    c = ::poll(&LMot, 1, 0) == 1 ? 'a' : 't';
    (void)!::write(LVersParent[1], &c, 1);
    ::_exit(0);
  }
  ::close(LVersParent[1]);
  ::close(LVersEnfant[0]);
  char c = 0;
  // The parent has closed its copy of the write end, so a child that dies before answering gives a
  // read of 0 and a failed test instead of an endless wait.
  ASSERT_EQ(::read(LVersParent[0], &c, 1), 1);
  EXPECT_EQ(c, 'r') << "the child took the lock that we hold";
  // The word must go before Liberer. In the other order the child could take the lock and look
  // into the pipe before the byte was written, and report 't' for a lock that works.
  ASSERT_EQ(::write(LVersEnfant[1], "l", 1), 1);
  LVerrou.Liberer();
  ASSERT_EQ(::read(LVersParent[0], &c, 1), 1);
  EXPECT_EQ(c, 'a') << "the child's wait ended before we let the lock go";
  int LStatut = 0;
  ASSERT_EQ(::waitpid(LPid, &LStatut, 0), LPid);
  EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0);
  ::close(LVersParent[0]);
  ::close(LVersEnfant[1]);
}

// A save killed midway leaves its temporary file beside the settings file
// (EnregistrerSousPannes walks such cuts); the next save takes away those of
// its own kind.
TEST_F(ParametresApplicatif, LEnregistrementSuivantRetireLesTemporairesLaisses) {
  // Both names share the ".~" beginning, so that beginning alone must not be enough for a file to
  // be deleted: the first goes, the second belongs to somebody else and stays.
  Ecrire("config.xcfg.~abcd1234", "<ROOT><A");
  Ecrire("config.xcfg.~autre", "pas un temporaire");
  ASSERT_TRUE(Ouvrir()->Enregistrer());
  EXPECT_EQ(Entrees("config.xcfg.~"), std::vector<std::string>{"config.xcfg.~autre"});
}

// ---------------------------------------------------------------------------

class ServeursAdministres : public ParametresApplicatif {
 protected:
  // Reading the list drops entries whose executable no longer exists, so the programs named by the
  // tests must be present as files; their content does not matter.
  void SetUp() override {
    ParametresApplicatif::SetUp();
    Ecrire("Bin/Tessaron", "exe");
    Ecrire("bin2/serveur", "exe");
  }
  // A new object at each call, over the same folder and lock name: the state shared between two of
  // them, or between processes, is the file.
  TPersistanceInfosServeursAdministres Liste() {
    return TPersistanceInfosServeursAdministres(CheminU("liste"),
                                                u"Global\\TessaronServeurs52Liste");
  }
  // Everything but the version follows from the identifier, so two calls with equal arguments give
  // equal entries: "S1" gives the pipe "tube-S1" and the name "Serveur S1". Tests change single
  // fields of the result to make a variant.
  TypeInfosServeurAdministre Infos(const UString& AIdentifiant, TypeVersion AVersion = {5, 2}) {
    TypeInfosServeurAdministre i;
    i.NomTubeNomme = u"tube-" + AIdentifiant;
    i.Nom = u"Serveur " + AIdentifiant;
    i.Descriptif = u"Lycée";
    i.IdentifiantServiceWindows = AIdentifiant;
    i.CheminCompletExe = CheminU("Bin/Tessaron");
    i.Version = std::move(AVersion);
    i.GUID = u"{0F8E2B0C-1111-2222-3333-444455556666}";
    return i;
  }
  // Counts in the raw text, past the list's own reading, which could hide duplicates or remove
  // entries. The identifier is looked for as it is, so it must hold no character that XML escapes.
  int NombreEntrees(const std::string& AIdentifiant) {
    const std::string LTexte = Lire("liste/ListeServeursAdministrables.xml");
    const std::string LCle =
        "<IDENTIFIANTSERVICEWINDOWS>" + AIdentifiant + "</IDENTIFIANTSERVICEWINDOWS>";
    int n = 0;
    for (size_t p = LTexte.find(LCle); p != std::string::npos; p = LTexte.find(LCle, p + 1)) ++n;
    return n;
  }
  // Zeros if the file is missing. The word "struct" is needed in these declarations because stat
  // is also the name of a function.
  struct stat Etat() {
    struct stat s {};
    ::stat(Chemin("liste/ListeServeursAdministrables.xml").c_str(), &s);
    return s;
  }
};

TEST_F(ServeursAdministres, AjoutsEtRemplacements) {
  auto l = Liste();
  // The preset 1 must be wiped: a server recorded for the first time has no previous version, and
  // the caller must not mistake its own old value for one.
  TypeVersion LAncienne{1};
  EXPECT_TRUE(l.AjouterInfosServeur(Infos(u"S1"), LAncienne));
  EXPECT_TRUE(LAncienne.EstVide());
  EXPECT_EQ(l.GetInfosServeursAdministres(), std::vector<TypeInfosServeurAdministre>{Infos(u"S1")});
  EXPECT_EQ(Mode(Chemin("liste/ListeServeursAdministrables.xml")), 0660u);

  struct TCas {
    const char* Cas;
    TypeInfosServeurAdministre Infos;
    bool Resultat;
    // The version that the call replaced, filled only when the version itself changes; a mere
    // change of name leaves it empty.
    TypeVersion Ancienne;
  } LCas[] = {
      {"mêmes données", Infos(u"S1"), false, {}},
      {"nouvelle version", Infos(u"S1", {5, 3}), true, {5, 2}},
      {"même version, autre nom",
       [&] {
         auto i = Infos(u"S1", {5, 3});
         i.Nom = u"Autre";
         return i;
       }(),
       true,
       {}},
      {"identifiant dans une autre casse",
       [&] {
         auto i = Infos(u"s1", {5, 4});
         i.Nom = u"Autre";
         return i;
       }(),
       true,
       {5, 3}},
  };
  // The cases form a chain, each starting from the entry left by the one before: 5.2 becomes 5.3,
  // then only the name changes, then "s1" raises 5.3 to 5.4. They cannot be reordered or run
  // alone.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Cas);
    const struct stat LAvant = Etat();
    TypeVersion LAncienne2{9};
    EXPECT_EQ(l.AjouterInfosServeur(c.Infos, LAncienne2), c.Resultat);
    EXPECT_EQ(LAncienne2, c.Ancienne);
    const struct stat LApres = Etat();
    // Not even rewritten when nothing changes: the same file, the same time.
    EXPECT_EQ(LApres.st_ino == LAvant.st_ino && LApres.st_mtim.tv_nsec == LAvant.st_mtim.tv_nsec &&
                  LApres.st_mtim.tv_sec == LAvant.st_mtim.tv_sec,
              !c.Resultat);
    auto LEntrees = l.GetInfosServeursAdministres();
    // Still one entry after "s1": identifiers are compared without regard to case, so another
    // spelling replaces the entry instead of adding one.
    ASSERT_EQ(LEntrees.size(), 1u);
    EXPECT_EQ(LEntrees[0], c.Infos);
  }
}

// A server recorded under its identifier of before the data root's checksum
// replaces that entry; another instance or program keeps its own.
TEST_F(ServeursAdministres, LIdentifiantSansRacineEstRemplace) {
  auto l = Liste();
  TypeVersion LAncienne;
  // Another instance: its identifier, stripped of a checksum or not, matches neither of the
  // others, so it must survive the replacement below.
  auto LAutreInstance = Infos(u"Tessaron240E9627E44Service");
  LAutreInstance.GUID = u"A";
  // The same identifier as the old entry but another executable. It is recorded last, to show that
  // the identifier alone is not enough for a replacement.
  auto LAutreProgramme = Infos(u"Tessaron240BC4822ADService");
  LAutreProgramme.CheminCompletExe = CheminU("Bin/TessaronBis");
  // The program must exist on disk, or the next reading would drop its entry and the final count
  // of 3 would fail.
  Ecrire("Bin/TessaronBis", "");
  for (const auto& i : {Infos(u"Tessaron240BC4822ADService"), LAutreInstance})
    ASSERT_TRUE(l.AjouterInfosServeur(i, LAncienne));
  // Without "-1F2E3D4C" this is "Tessaron240BC4822ADService", the first entry's identifier, and
  // the executable is the same: the old entry is taken over.
  auto LNouveau = Infos(u"Tessaron240BC4822AD-1F2E3D4CService");
  ASSERT_TRUE(l.AjouterInfosServeur(LNouveau, LAncienne));
  // The old entry stood first and the new one comes last: the replacement removes the former and
  // appends the latter.
  EXPECT_EQ(l.GetInfosServeursAdministres(),
            (std::vector<TypeInfosServeurAdministre>{LAutreInstance, LNouveau}));
  // Written again as it is: nothing to do.
  EXPECT_FALSE(l.AjouterInfosServeur(LNouveau, LAncienne));
  // The old identifier comes back, now for another program. Writing LNouveau again must report no
  // change and leave that entry alone.
  ASSERT_TRUE(l.AjouterInfosServeur(LAutreProgramme, LAncienne));
  ASSERT_FALSE(l.AjouterInfosServeur(LNouveau, LAncienne));
  EXPECT_EQ(l.GetInfosServeursAdministres().size(), 3u);

  // Each text misses the form in one way: no dash, nothing between dash and "Service", a
  // lower-case "service", nothing before the dash, nine digits, a lower-case hexadecimal digit. An
  // empty result means that there is no older identifier to look for.
  for (const char16_t* s :
       {u"Tessaron240BC4822ADService", u"Tessaron240BC4822AD-Service", u"a-1Fservice",
        u"-1FService", u"Tessaron240BC4822AD-123456789Service", u"x-1fService"})
    EXPECT_EQ(IdentifiantServiceSansRacine(s), u"") << VersUtf8(s);
  // One digit is enough; the dash and the digit go and the two ends are joined.
  EXPECT_EQ(IdentifiantServiceSansRacine(u"T24A-0Service"), u"T24AService");
}

// A server is named by its instance, and found by it or by its service
// identifier; an instance name two entries hold finds none.
TEST(ServeurAdministre, NomEtRecherche) {
  // Fills only the two fields that the name and the search depend on; the instance name is held in
  // GUID.
  const auto Entree = [](const char16_t* AIdent, const char16_t* AInstance) {
    TypeInfosServeurAdministre i;
    i.IdentifiantServiceWindows = AIdent;
    i.GUID = AInstance;
    return i;
  };
  const std::vector<TypeInfosServeurAdministre> LListe{Entree(u"S1", u"Local"), Entree(u"S2", u""),
                                                       Entree(u"S3", u"Double"),
                                                       Entree(u"S4", u"Double")};
  // The instance name comes first; the second entry has none, so its service identifier stands in.
  EXPECT_EQ(NomServeurAdministre(LListe[0]), u"Local");
  EXPECT_EQ(NomServeurAdministre(LListe[1]), u"S2");
  struct TCas {
    const char16_t* Texte;
    const TypeInfosServeurAdministre* Attendu;
  };
  // The expected values are addresses inside LListe, so the search must return the entry itself
  // and not a copy. An instance matches with its exact case ("local" finds none), an identifier in
  // any case ("s1"). An empty text finds nothing although S2 has an empty instance, and S4 is
  // still found by its identifier while "Double" is ambiguous.
  for (const TCas& c : std::initializer_list<TCas>{{u"Local", &LListe[0]},
                                                   {u"s1", &LListe[0]},
                                                   {u"local", nullptr},
                                                   {u"S2", &LListe[1]},
                                                   {u"", nullptr},
                                                   {u"Double", nullptr},
                                                   {u"S4", &LListe[3]}})
    EXPECT_EQ(TrouverServeurAdministre(LListe, c.Texte), c.Attendu) << VersUtf8(c.Texte);
}

TEST_F(ServeursAdministres, CheminGardeSaCasseEtSeCompareAvecElle) {
  auto l = Liste();
  TypeVersion LAncienne;
  auto i = Infos(u"S1");
  ASSERT_TRUE(l.AjouterInfosServeur(i, LAncienne));
  EXPECT_NE(Lire("liste/ListeServeursAdministrables.xml").find(Chemin("Bin/Tessaron")),
            std::string::npos);

  // Written in another case than the file on disk: kept as written, but it
  // names another file, whose version does not follow.
  auto j = Infos(u"S2");
  j.CheminCompletExe = CheminU("BIN/TESSARON");
  ASSERT_TRUE(l.AjouterInfosServeur(j, LAncienne));
  EXPECT_NE(Lire("liste/ListeServeursAdministrables.xml").find(Chemin("BIN/TESSARON")),
            std::string::npos);

  // The update is given a program, not a service: it is the path that selects the entries whose
  // version becomes 6.0.1.
  l.MettreAJourVersionInstallation(CheminU("Bin/Tessaron"), TypeVersion{6, 0, 1});
  for (const auto& e : l.GetInfosServeursAdministres()) {
    const TypeVersion LAttendue =
        e.IdentifiantServiceWindows == u"S1" ? TypeVersion{6, 0, 1} : TypeVersion{5, 2};
    EXPECT_EQ(e.Version, LAttendue) << S(e.Nom);
  }
  const std::string LTexte = Lire("liste/ListeServeursAdministrables.xml");
  // The children keep their order, the version before the GUID.
  EXPECT_LT(LTexte.find("<TypeVersion>"), LTexte.find("<GUID>"));
  // Together with the line above this fixes the order executable, version, GUID: an update must
  // put the version back in its place, not at the end of the entry.
  EXPECT_LT(LTexte.find("<CHEMINCOMPLETEXE>"), LTexte.find("<TypeVersion>"));

  // Another executable: nothing found, nothing changed.
  const struct stat LAvant = Etat();
  // The inode serves as the witness: a save puts another file in place of the old one, so the same
  // number shows that nothing was saved.
  l.MettreAJourVersionInstallation(CheminU("bin2/serveur"), TypeVersion{7});
  EXPECT_EQ(Etat().st_ino, LAvant.st_ino);
}

TEST_F(ServeursAdministres, ExecutableDisparuRetireDuFichier) {
  auto l = Liste();
  TypeVersion LAncienne;
  auto i = Infos(u"S2");
  i.CheminCompletExe = CheminU("bin2/serveur");
  ASSERT_TRUE(l.AjouterInfosServeur(Infos(u"S1"), LAncienne));
  ASSERT_TRUE(l.AjouterInfosServeur(i, LAncienne));
  // The program goes after both entries are recorded, as when a server is uninstalled without
  // telling the list.
  std::filesystem::remove(Chemin("bin2/serveur"));
  auto LEntrees = l.GetInfosServeursAdministres();
  ASSERT_EQ(LEntrees.size(), 1u);
  EXPECT_EQ(S(LEntrees[0].IdentifiantServiceWindows), "S1");
  // Reading the list also cleans it: the entry is gone from the file, not merely left out of the
  // result.
  EXPECT_EQ(NombreEntrees("S2"), 0);
  EXPECT_EQ(NombreEntrees("S1"), 1);
}

TEST_F(ServeursAdministres, IdentifiantsInhabituelsEtSuppressions) {
  auto l = Liste();
  TypeVersion LAncienne;
  // A quote, a text shaped like an XPath condition and XML markup: pasted into a query or into the
  // file without care, they would match the wrong entry or break the document.
  const UString LIdentifiants[] = {u"a\"b", u"x']|//SERVEUR[@a='", u"<&>"};
  for (const UString& n : LIdentifiants)
    ASSERT_TRUE(l.AjouterInfosServeur(Infos(n), LAncienne)) << S(n);
  for (const UString& n : LIdentifiants) {
    TypeVersion LAncienne2{1};
    // False means that the entry was found with the same data, so each identifier came back from
    // the file exactly as it was written.
    EXPECT_FALSE(l.AjouterInfosServeur(Infos(n), LAncienne2)) << S(n);  // found: the same data
  }
  EXPECT_EQ(l.GetInfosServeursAdministres().size(), 3u);
  EXPECT_TRUE(l.SupprimerServeur(u"A\"B"));  // any case
  // The line above already removed this entry under its other spelling, so a second removal
  // reports that there was nothing to do.
  EXPECT_FALSE(l.SupprimerServeur(u"a\"b"));
  EXPECT_FALSE(l.SupprimerServeur(u"inconnu"));
  auto LEntrees = l.GetInfosServeursAdministres();
  ASSERT_EQ(LEntrees.size(), 2u);
  EXPECT_EQ(LEntrees[0].IdentifiantServiceWindows, LIdentifiants[1]);
  EXPECT_EQ(LEntrees[1].IdentifiantServiceWindows, LIdentifiants[2]);
}

// An unusable list reads as empty instead of throwing. An entry whose program exists is kept even
// when its other children are missing, and those fields stay empty.
TEST_F(ServeursAdministres, ListeIllisibleOuIncomplete) {
  struct TCas {
    const char* Cas;
    std::string Contenu;
    size_t Entrees;
  } LCas[] = {
      {"pas du XML", "<ROOT><SERVEURS>", 0},
      {"sans SERVEURS", "<ROOT/>", 0},
      {"enfants manquants",
       "<ROOT><SERVEURS><SERVEUR><CHEMINCOMPLETEXE>" + Chemin("Bin/Tessaron") +
           "</CHEMINCOMPLETEXE></SERVEUR></SERVEURS></ROOT>",
       1},
      {"version hors limites",
       "<ROOT><SERVEURS><SERVEUR><CHEMINCOMPLETEXE>" + Chemin("Bin/Tessaron") +
           "</CHEMINCOMPLETEXE><TypeVersion><Numero>5</Numero><Numero>300</Numero>"
           "</TypeVersion></SERVEUR><SERVEUR/></SERVEURS></ROOT>",
       1},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Cas);
    Ecrire("liste/ListeServeursAdministrables.xml", c.Contenu);
    auto LEntrees = Liste().GetInfosServeursAdministres();
    ASSERT_EQ(LEntrees.size(), c.Entrees);
    if (c.Entrees) {
      // For the last case this means that one number out of range empties the whole version: 5
      // followed by 300 does not give 5. The bare SERVEUR of that case names no program and is not
      // counted.
      EXPECT_TRUE(LEntrees[0].Version.EstVide());
      EXPECT_TRUE(LEntrees[0].Nom.empty());
    }
  }
}

TEST_F(ServeursAdministres, ProcessusConcurrents) {
  constexpr int KProcessus = 4;
  constexpr int KServeurs = 6;
  std::vector<pid_t> LFils;
  for (int p = 0; p < KProcessus; ++p) {
    const pid_t LPid = ::fork();
    ASSERT_GE(LPid, 0);
    if (LPid == 0) {
      // The exit code is the child's only report: 1 if adding its own entry changed nothing, 2 if
      // an entry just added could not be removed, 3 for an exception. It leaves by _exit, so that
      // the test's clean-up runs in the parent alone.
      int LCode = 0;
      try {
        auto l = Liste();
        for (int s = 0; s < KServeurs; ++s) {
          TypeVersion LAncienne;
          const UString LPropre = DepuisUtf8("P" + std::to_string(p) + "-" + std::to_string(s));
          // Entries of its own, and a shared one that all processes replace.
          if (!l.AjouterInfosServeur(Infos(LPropre), LAncienne)) LCode = 1;
          // The version is p.s, different for every process and turn, so each of these calls
          // carries new data and has to rewrite the shared entry.
          l.AjouterInfosServeur(
              Infos(u"Commun", TypeVersion{static_cast<uint8_t>(p), static_cast<uint8_t>(s)}),
              LAncienne);
          // The odd numbers 1, 3 and 5 are removed again and 0, 2 and 4 stay, which mixes removals
          // with the other processes' additions.
          if (s % 2 && !l.SupprimerServeur(LPropre)) LCode = 2;
        }
      } catch (...) {
        LCode = 3;
      }
      ::_exit(LCode);
    }
    LFils.push_back(LPid);
  }
  // The waiting starts only once all the children are launched, so that they overlap; the list is
  // read after the last one has ended.
  for (pid_t LPid : LFils) {
    int LStatut = 0;
    ASSERT_EQ(::waitpid(LPid, &LStatut, 0), LPid);
    EXPECT_TRUE(WIFEXITED(LStatut)) << LStatut;
    EXPECT_EQ(WEXITSTATUS(LStatut), 0);
  }
  auto LEntrees = Liste().GetInfosServeursAdministres();
  // 4 × 6 / 2 = 12 entries of their own plus the shared one make 13. An update lost between two
  // processes would change this count.
  EXPECT_EQ(LEntrees.size(), static_cast<size_t>(KProcessus * KServeurs / 2 + 1));
  EXPECT_EQ(NombreEntrees("Commun"), 1);
  for (int p = 0; p < KProcessus; ++p)
    for (int s = 0; s < KServeurs; ++s)
      EXPECT_EQ(NombreEntrees("P" + std::to_string(p) + "-" + std::to_string(s)), s % 2 ? 0 : 1)
          << p << " " << s;
}

TEST(NomVerrouServeurs, AssembleLesTextes) {
  EXPECT_EQ(
      S(NomVerrouServeursAdministres(u"Tessaron", u"Serveur", TypeVersion{5, 2, 0, 3}, u"Liste")),
      "Global\\TessaronServeur52Liste");
  EXPECT_EQ(S(NomVerrouServeursAdministres(u"T", u"C", TypeVersion{}, u"L")), "Global\\TC00L");
}

// ---------------------------------------------------------------------------

TEST_F(ParametresApplicatif, ParametresWebAdmin) {
  auto p = Ouvrir();
  {
    auto w = Nouveau<TParametresServiceWebAdmin>(IPtr<IPersistanceParametresApplicatif>(p));
    EXPECT_FALSE(w->GetAdministrable());
    // An absent port reads as an empty text, not as a number.
    EXPECT_EQ(w->GetPortTCP(), u"");
    w->SetAdministrable(true);
    w->SetPortTCP(u"8080");
  }
  // Looked at only once the settings object is gone, in one contiguous text: the element is
  // stamped with version 1 and its children follow in this order.
  EXPECT_NE(Lire("config.xcfg")
                .find("<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE>"
                      "<PORTTCP>8080</PORTTCP></PARAMETRESSERVICEWEBADMIN>"),
            std::string::npos)
      << Lire("config.xcfg");
  {
    auto w = Nouveau<TParametresServiceWebAdmin>(IPtr<IPersistanceParametresApplicatif>(Ouvrir()));
    EXPECT_TRUE(w->GetAdministrable());
    EXPECT_EQ(w->GetPortTCP(), u"8080");
    w->SetAdministrable(false);
  }
  // False is the default, so the element is removed rather than written as 0. The closing ">" in
  // the search covers both its opening and its closing tag.
  EXPECT_EQ(Lire("config.xcfg").find("ADMINISTRABLE>"), std::string::npos) << Lire("config.xcfg");

  // The switch reads as the settings' others: "1"/"true", "0"/"false" in
  // any case, another integer not 0 on; an unreadable text keeps the console
  // off and is named once.
  struct TCas {
    const char* Element;
    // 256 must read as on: its low byte is zero, so a value cut down to 8 bits would switch the
    // console off. The unreadable cases and an absent element all give false.
    bool Administrable;
    const char* Port;
    const char* Erreur;  // the start of the one line reported, or none
  } LCas[] = {
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>x</ADMINISTRABLE><PORTTCP/></"
       "PARAMETRESSERVICEWEBADMIN>",
       false, "", "Réglage ADMINISTRABLE de PARAMETRESSERVICEWEBADMIN illisible (« x »)"},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>256</ADMINISTRABLE></PARAMETRESSERVICEWEBADMIN>",
       true, "", nullptr},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>2</ADMINISTRABLE><PORTTCP>80</PORTTCP></"
       "PARAMETRESSERVICEWEBADMIN>",
       true, "80", nullptr},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>true</ADMINISTRABLE></PARAMETRESSERVICEWEBADMIN>",
       true, "", nullptr},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE> True "
       "</ADMINISTRABLE></PARAMETRESSERVICEWEBADMIN>",
       true, "", nullptr},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>FALSE</ADMINISTRABLE></"
       "PARAMETRESSERVICEWEBADMIN>",
       false, "", nullptr},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>0</ADMINISTRABLE></PARAMETRESSERVICEWEBADMIN>",
       false, "", nullptr},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE/></PARAMETRESSERVICEWEBADMIN>", false, "",
       "Réglage ADMINISTRABLE de PARAMETRESSERVICEWEBADMIN illisible («  »)"},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>oui</ADMINISTRABLE></PARAMETRESSERVICEWEBADMIN>",
       false, "",
       "Réglage ADMINISTRABLE de PARAMETRESSERVICEWEBADMIN illisible (« oui ») : 1 ou true, 0 ou "
       "false attendu ; "
       "la console d'administration reste arrêtée."},
      {"<PARAMETRESSERVICEWEBADMIN><ADMINISTRABLE>1</ADMINISTRABLE><HTTPSREQUIS>peut-être</"
       "HTTPSREQUIS>"
       "</PARAMETRESSERVICEWEBADMIN>",
       true, "",
       "Réglage HTTPSREQUIS de PARAMETRESSERVICEWEBADMIN illisible (« peut-être ») : 1 ou true, 0 "
       "ou "
       "false attendu ; la console d'administration garde 0."},
      {"<AUTRE/>", false, "", nullptr},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Element);
    Ecrire("config.xcfg", std::string("<ROOT>") + c.Element + "</ROOT>");
    auto w = Nouveau<TParametresServiceWebAdmin>(IPtr<IPersistanceParametresApplicatif>(Ouvrir()));
    EXPECT_EQ(w->GetAdministrable(), c.Administrable);
    EXPECT_EQ(S(w->GetPortTCP()), c.Port);
    const std::vector<UString> LErreurs = w->GetErreursLecture();
    if (!c.Erreur) {
      // The text after << is evaluated only when the expectation fails, that is when the list is
      // not empty, so front() is not called on an empty list.
      EXPECT_TRUE(LErreurs.empty()) << S(LErreurs.front());
      continue;
    }
    ASSERT_EQ(LErreurs.size(), 1u);
    // A comparison of the beginning only: some cases give just the part that names the setting and
    // the text found, others the whole sentence. HTTPSREQUIS is reported in the same way without
    // touching ADMINISTRABLE, which stays on.
    EXPECT_TRUE(S(LErreurs[0]).starts_with(c.Erreur)) << S(LErreurs[0]);
  }
}

// The console's settings beside them: defaults when absent, written only
// when they differ, read back; an unreadable flag keeps its default (on for
// the credentials, so that a damaged file never opens the console).
TEST_F(ParametresApplicatif, ParametresConsoleWebAdmin) {
  {
    auto w = Nouveau<TParametresServiceWebAdmin>(IPtr<IPersistanceParametresApplicatif>(Ouvrir()));
    // A second interface of the same object: what is set through it lands in the same element of
    // the file as the switch and the port.
    IPtr<IParametresConsoleWebAdmin> c = Supports<IParametresConsoleWebAdmin>(w);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->GetAuthentificationRequise());
    EXPECT_FALSE(c->GetHttpsRequis());
    EXPECT_EQ(c->GetPortTLS(), u"");
    EXPECT_EQ(c->GetProxysConfiance(), u"");
    // Each setter is given something other than the default just read, because a default value
    // would leave no trace in the file.
    c->SetAuthentificationRequise(false);
    c->SetPortTLS(u"8443");
    c->SetProxysConfiance(u"10.0.0.0/8");
    c->SetHttpsRequis(true);
    EXPECT_EQ(c->GetAdresseEcoute(), u"");
    c->SetAdresseEcoute(u"192.0.2.7");
  }
  // One contiguous text: the five children appear in this order with nothing between them, and the
  // untouched switch and port add none.
  EXPECT_NE(Lire("config.xcfg")
                .find("<AUTHENTIFICATIONREQUISE>0</AUTHENTIFICATIONREQUISE><PORTTLS>8443</PORTTLS>"
                      "<PROXYSCONFIANCE>10.0.0.0/8</PROXYSCONFIANCE><HTTPSREQUIS>1</HTTPSREQUIS>"
                      "<ADRESSEECOUTE>192.0.2.7</ADRESSEECOUTE>"),
            std::string::npos)
      << Lire("config.xcfg");
  {
    auto w = Nouveau<TParametresServiceWebAdmin>(IPtr<IPersistanceParametresApplicatif>(Ouvrir()));
    EXPECT_FALSE(w->GetAuthentificationRequise());
    EXPECT_EQ(w->GetPortTLS(), u"8443");
    EXPECT_EQ(w->GetProxysConfiance(), u"10.0.0.0/8");
    EXPECT_TRUE(w->GetHttpsRequis());
    EXPECT_EQ(w->GetAdresseEcoute(), u"192.0.2.7");
    // Back to the defaults, on for the credentials and off for HTTPS: both elements must then
    // vanish from the file, as the two searches below check.
    w->SetAuthentificationRequise(true);
    w->SetHttpsRequis(false);
  }
  EXPECT_EQ(Lire("config.xcfg").find("AUTHENTIFICATIONREQUISE"), std::string::npos)
      << Lire("config.xcfg");
  EXPECT_EQ(Lire("config.xcfg").find("HTTPSREQUIS"), std::string::npos) << Lire("config.xcfg");

  struct TCas {
    const char* Element;
    // Only a readable zero turns the credentials off; an absent, empty or unreadable element
    // leaves them on. For HTTPS the default is off, and 2 turns it on like any integer other than
    // 0.
    bool Authentification;
    bool Https;
  } LCas[] = {
      {"<PARAMETRESSERVICEWEBADMIN/>", true, false},
      {"<PARAMETRESSERVICEWEBADMIN><AUTHENTIFICATIONREQUISE>x</AUTHENTIFICATIONREQUISE>"
       "<HTTPSREQUIS>oui</HTTPSREQUIS></PARAMETRESSERVICEWEBADMIN>",
       true, false},
      {"<PARAMETRESSERVICEWEBADMIN><AUTHENTIFICATIONREQUISE/><HTTPSREQUIS/></"
       "PARAMETRESSERVICEWEBADMIN>",
       true, false},
      {"<PARAMETRESSERVICEWEBADMIN><AUTHENTIFICATIONREQUISE>0</AUTHENTIFICATIONREQUISE>"
       "<HTTPSREQUIS>2</HTTPSREQUIS></PARAMETRESSERVICEWEBADMIN>",
       false, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Element);
    Ecrire("config.xcfg", std::string("<ROOT>") + c.Element + "</ROOT>");
    auto w = Nouveau<TParametresServiceWebAdmin>(IPtr<IPersistanceParametresApplicatif>(Ouvrir()));
    EXPECT_EQ(w->GetAuthentificationRequise(), c.Authentification);
    EXPECT_EQ(w->GetHttpsRequis(), c.Https);
  }
}

}  // namespace persistance_parametres_test
}  // namespace tessaron
