// The archive builder: the set of annexed files as a number, the one
// matcher of names, the descriptor against its golden form, the ".zip"
// rules, every location but the photos built to a file and to memory and
// restored to the same files, the photo location that is not there yet,
// and a previous archive that a failed or killed build leaves whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CompresseurLibZip.h"
#include "school/archives/CompresseurArchive.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/archives/tests/ArchivesEssai.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/life/TableSco_DocJointEleve.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {
namespace constructeur_archive_test {

using essai::DossierEssai;

// Checks the archive builder by building real archives in a temporary folder, then reading them
// back with the zip reader, the descriptor's XML and the extractors. The first two tests need no
// files; the others share a fixture that registers an application information, an event journal
// and a server context, and lays out a small base under "src". Builds go to "out" or to a memory
// stream, and restorations go to another data folder, chosen by changing the registered
// information between the two steps. The last test kills child processes in the middle of a build
// to check what remains under the final name.
TEST(TypesArchives, EnsembleEnCardinalEtRetour) {
  using M = TMethodesFichiersAnnexesArchives;
  // Each kind weighs 1 shifted by its rank: FAA_LettresTypes (rank 1) and FAA_CourriersArchives
  // (rank 2) give 2 + 4 = 6. FAA_BaseEnMemoireDirecte has rank 8, so its 256 is the one value that
  // needs the second byte.
  const std::pair<TypeFichiersAnnexesArchives, uint32_t> LCas[] = {
      {{}, 0},
      {{FAA_Photos}, 1},
      {{FAA_LettresTypes, FAA_CourriersArchives}, 6},
      {{FAA_QCM}, 128},
      {{FAA_BaseEnMemoireDirecte}, 256},
      {{FAA_Photos, FAA_LettresTypes, FAA_CourriersArchives, FAA_DocumentsJoints,
        FAA_InternetCategorie, FAA_JournalEvt, FAA_FichierProfils, FAA_QCM,
        FAA_BaseEnMemoireDirecte},
       511},
  };
  for (const auto& [e, n] : LCas) {
    EXPECT_EQ(M::EnsembleEnCardinal(e), n);
    EXPECT_EQ(M::CardinalEnEnsemble(n), e) << n;
  }
  // The high half and the bits past the enumeration are not values.
  EXPECT_EQ(M::CardinalEnEnsemble(0xFFFF0000u | 511u), M::CardinalEnEnsemble(511));
  // 0xFE00 sets bits 9 to 15, all above the last rank 8, so nothing is left once they are masked.
  EXPECT_EQ(M::CardinalEnEnsemble(0xFE00u), TypeFichiersAnnexesArchives{});
}

TEST(TypesArchives, MasquesSurNomsNormalises) {
  // "DocJoint/120/a.pdf" fails because the separator after "12" must match too, which keeps one
  // base's folder from taking in another's. The last case needs case folding beyond ASCII, "é"
  // against "É".
  const std::tuple<const char16_t*, const char16_t*, bool> LCas[] = {
      {u"DocJoint/12/a.pdf", u"DocJoint\\12\\*.*", true},
      {u"DocJoint/12/sous/b.pdf", u"DocJoint\\12\\*.*", true},  // any depth
      {u"docjoint/12/SOUS/B", u"DocJoint\\12\\*\\*.*", true},   // case, no dot
      {u"DocJoint/120/a.pdf", u"DocJoint\\12\\*.*", false},
      {u"Lycee.kiv", u"Lycee*.*", true},
      {u"LYCEE/utilisateurs/x.util", u"Lycee\\UTILISATEURS\\*.*", true},
      {u"Autre.kiv", u"Lycee*.*", false},
      {u"Photos/1.jpg", u"Photos\\*.jpg", true},
      {u"Photos/1.png", u"Photos\\*.jpg", false},
      {u"a", u"?", true},
      {u"", u"*", true},
      {u"Courriers envoyés/3/x", u"COURRIERS ENVOYÉS\\3\\*.*", true},
  };
  for (const auto& [n, m, r] : LCas)
    EXPECT_EQ(CorrespondMasqueArchive(n, m), r) << VersUtf8(n) << " " << VersUtf8(m);
}

// A data folder per side, the application's version 7.1.3, a base of
// identifier 42 with a user's file, and the server's context.
class Archives : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // Created here and not beside its declaration, because it needs the path of the test's folder;
    // the other two recorders need nothing.
    Info = Nouveau<essai::TInformationArchivesEssai>(CheminU("src/"), TypeVersion{7, 1, 3});
    FInscriptions.Ajouter(IInformationApplication::IID, Info);
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
    FInscriptions.Ajouter(IContexteArchivesServeur::IID, Contexte);
    Ecrire("src/bases/Lycee.kiv", "contenu de la base");
    Ecrire("src/bases/Lycee/UTILISATEURS/01_00000001_01.util", "reglages");
    // Not a user's file: left out.
    Ecrire("src/bases/Lycee/autre.txt", "x");
    std::filesystem::create_directories(Chemin("out"));
  }
  // The folder of a kind of external file for base 42, relative to the data folder. With its "/"
  // separators it serves both as a path on disk and as the start of an entry name.
  std::string Sous(uint32_t AGenre) const {
    return VersUtf8(TConfigurationFichierExterneSCO::SousRepertoire(AGenre, 42));
  }
  // Files below a folder with their content.
  std::map<std::string, std::string> Arbre(const std::string& ADossier) const {
    std::map<std::string, std::string> r;
    // With an error code a missing folder yields the end iterator, so the result is an empty map
    // and not an exception. Folders are not recorded, so an empty one does not show in a
    // comparison.
    std::error_code e;
    for (auto it = std::filesystem::recursive_directory_iterator(Chemin(ADossier), e);
         it != std::filesystem::recursive_directory_iterator(); it.increment(e))
      if (it->is_regular_file())
        r[std::filesystem::relative(it->path(), Chemin(ADossier)).string()] =
            Lire(ADossier + "/" + std::filesystem::relative(it->path(), Chemin(ADossier)).string());
    return r;
  }
  // The names of the root's direct children in document order; the test on the node type skips the
  // text nodes made by the indentation.
  static std::vector<UString> Elements(const std::string& AXml) {
    TDocumentXML d;
    d.ChargerOctets(AXml);
    std::vector<UString> r;
    for (TNoeudXML n = d.DocumentElement().PremierFils(); n; n = n.FrereSuivant())
      if (n.TypeNoeud() == ELEMENT_NODE) r.push_back(n.Nom());
    return r;
  }
  // Entries of a zip file, in order, and the descriptor's text.
  static std::vector<UString> Entrees(TDecompresseurLibZip& z) {
    std::vector<UString> r;
    for (const TypeEntreeZip& e : z.Entrees()) r.push_back(e.Nom);
    return r;
  }

  IPtr<essai::TInformationArchivesEssai> Info;
  IPtr<essai::TJournauxArchivesEssai> Journaux = Nouveau<essai::TJournauxArchivesEssai>();
  IPtr<essai::TContexteArchivesEssai> Contexte = Nouveau<essai::TContexteArchivesEssai>();
  // Declared last, so destroyed first: the registrations go while the three recorders are still
  // held.
  TInscriptionExtensions FInscriptions;
};

// Compared byte for byte, so the CRLF ends, the four-space indentation and the final line end are
// part of the expected format. Emplacement is the base's file name without its extension.
constexpr char KDescriptifBaseSeule[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<InfosArchive>\r\n"
    "    <VersionLogicielEcrivain>\r\n"
    "        <TypeVersion>\r\n"
    "            <Numero>7</Numero>\r\n"
    "            <Numero>1</Numero>\r\n"
    "            <Numero>3</Numero>\r\n"
    "        </TypeVersion>\r\n"
    "    </VersionLogicielEcrivain>\r\n"
    "    <Base Emplacement=\"Lycee\" Identificateur=\"42\"/>\r\n"
    "</InfosArchive>\r\n";

// An empty set still archives the base and its users' files, since the set adds only annexed
// files.
TEST_F(Archives, EnsembleVideLaBaseSesFichiersEtLeDescriptifDOr) {
  TConstructeurArchiveBaseComplete c(CheminU("src/bases/Lycee.kiv"), {}, 42);
  c.LancerConstruction(CheminU("out/Lycee"));
  EXPECT_EQ(c.NomFichierZip(), CheminU("out/Lycee.zip"));
  // The count includes the descriptor: base, one user's file, ContenuArchive.xml.
  EXPECT_EQ(c.NombreFichiersArchives(), 3);
  TDecompresseurLibZip z;
  z.Ouvrir(CheminU("out/Lycee.zip"));
  EXPECT_EQ(Entrees(z),
            (std::vector<UString>{u"Lycee.kiv", u"Lycee/UTILISATEURS/01_00000001_01.util",
                                  u"ContenuArchive.xml"}));
  EXPECT_EQ(z.LireEntree(2), KDescriptifBaseSeule);
  // A second reader, independent of the library that wrote the file, checks the archive's
  // integrity; the test needs the unzip command.
  EXPECT_EQ(std::system(("unzip -tqq '" + Chemin("out/Lycee.zip") + "' >/dev/null").c_str()), 0);
}

// Pupils' documents of some kinds of event: the stored relative paths, in
// the pupils' folders and backslash-separated, are joined with the checked
// join; "..", an absolute name, a drive or UNC prefix, a link out of the
// folder is never archived and is journalled.
TEST_F(Archives, DocumentsDElevesFiltresParGenre) {
  const std::string LSous = Sous(GFEX_DocJointEleve);
  Ecrire("src/" + LSous + "/a.pdf", "a");
  Ecrire("src/" + LSous + "/1523/b.pdf", "b");
  Ecrire("src/" + LSous + "/autre.pdf", "pas demande");
  // Reached through the link "lien", this file really exists, so the refusal of "lien\passwd"
  // cannot come from a missing file.
  Ecrire("src/passwd", "secret");
  std::filesystem::create_symlink(Chemin("src"), Chemin("src/" + LSous + "/lien"));
  // The recorder answers by index, so the vector must be long enough to hold the kind used below.
  Contexte->Documents.resize(10);
  // Nine paths: the first two are good and the other seven must be refused. "autre.pdf" is on disk
  // but not listed, so it is neither archived nor journalled.
  Contexte->Documents[GEVS_Punition] = {u"a.pdf",           u"1523\\b.pdf",  u"../../passwd",
                                        u"..\\..\\passwd",  u"/etc/passwd",  u"C:\\passwd",
                                        u"\\\\srv\\passwd", u"lien\\passwd", u".."};
  TConstructeurArchive c;
  // No base is given to the location, so the list of documents comes from the server context.
  c.AjouterEmplacement(
      TEmplacementAArchiver_DocJointEleve::CreateForArchivageAvecFiltre(42, {GEVS_Punition}));
  c.LancerConstruction(CheminU("out/e.zip"));
  TDecompresseurLibZip z;
  z.Ouvrir(CheminU("out/e.zip"));
  EXPECT_EQ(Entrees(z),
            (std::vector<UString>{DepuisUtf8(LSous) + u"/a.pdf", DepuisUtf8(LSous) + u"/1523/b.pdf",
                                  u"ContenuArchive.xml"}));
  // One event for each of the seven refused paths.
  EXPECT_EQ(Journaux->Evenements.size(), 7u);
}

// With the base, the documents of the filtered kinds are the paths the
// base's attached documents store, nothing asked of the context.
TEST_F(Archives, DocumentsDElevesDeLaBase) {
  const std::string LSous = Sous(GFEX_DocJointEleve);
  Ecrire("src/" + LSous + "/1523/stage.pdf", "convention");
  Ecrire("src/" + LSous + "/1523/punition.pdf", "pas demande");
  Contexte->Documents.resize(10);
  // A decoy: were the context asked, this path, which is not on disk, would be looked for.
  Contexte->Documents[GEVS_Stage] = {u"pas/du/contexte.pdf"};
  TBaseScoEssai b;
  // The rows as a served base holds them; their references are not this
  // test's matter.
  const auto Document = [&](const char16_t* AChemin, TypeGenreEvenementVS AGenre) {
    // Three linked rows, created in this order because each needs the number of the one before:
    // the external file, the document that points to it, then the relation that gives the document
    // its kind of event.
    TypeFichierExterne f;
    f.Genre = GFEX_DocJointEleve;
    f.CheminRelatif = AChemin;
    TypeDocJointEleve d;
    d.LienExterne.NatureDocument = DJ_Fichier;
    d.LienExterne.NumeroFichierExterne = b->XiFichierExterne()->DoCreer(&f);
    TypeRelationDocJointEleveEvenementVS r;
    r.NumeroDocJointEleve = b->XiDocJointEleve()->DoCreer(&d);
    r.GenreEvenementVS = AGenre;
    r.NumeroEvenementVS = 1;
    b->XiRelationDocJointEleveEvenementVS()->DoCreer(&r);
  };
  // Stored with a backslash, as the base keeps relative paths; the entry expected below has "/"
  // instead.
  Document(u"1523\\stage.pdf", GEVS_Stage);
  Document(u"1523\\punition.pdf", GEVS_Punition);
  auto LEmplacement =
      TEmplacementAArchiver_DocJointEleve::CreateForArchivageAvecFiltre(42, {GEVS_Stage});
  // Must come before the move below, which leaves LEmplacement empty. The location gets a plain
  // pointer, and b is declared before the builder so that it outlives it.
  LEmplacement->SetBaseXiSco(&*b);
  TConstructeurArchive c;
  c.AjouterEmplacement(std::move(LEmplacement));
  c.LancerConstruction(CheminU("out/b.zip"));
  TDecompresseurLibZip z;
  z.Ouvrir(CheminU("out/b.zip"));
  EXPECT_EQ(Entrees(z),
            (std::vector<UString>{DepuisUtf8(LSous) + u"/1523/stage.pdf", u"ContenuArchive.xml"}));
  EXPECT_TRUE(Journaux->Evenements.empty());
}

TEST_F(Archives, NomsDeFichierZip) {
  // "d.ZIP" stays as it is, so the extension is compared without regard to case. "c.arch" gets a
  // second extension, where the base builder accepts "a.arch".
  const std::tuple<bool, const char*, const char*> LCas[] = {
      {true, "a.arch", "a.arch"},  // a base builder keeps a name with an extension
      {true, "b", "b.zip"},
      {false, "c.arch", "c.arch.zip"},  // the plain builder forces ".zip"
      {false, "d.ZIP", "d.ZIP"},
  };
  for (const auto& [LBase, LNom, LAttendu] : LCas) {
    std::unique_ptr<TConstructeurArchive> c;
    if (LBase)
      c = std::make_unique<TConstructeurArchiveBaseComplete>(CheminU("src/bases/Lycee.kiv"),
                                                             TypeFichiersAnnexesArchives{}, 42);
    else
      c = std::make_unique<TConstructeurArchive>();
    // The plain builder is given no location at all, yet the file must exist afterwards.
    c->LancerConstruction(CheminU(std::string("out/") + LNom));
    EXPECT_EQ(c->NomFichierZip(), CheminU(std::string("out/") + LAttendu));
    EXPECT_TRUE(Existe(std::string("out/") + LAttendu)) << LAttendu;
  }
}

// Every location but the photos, into a file and into memory: the same
// entries, restored into fresh data folders as the same files.
TEST_F(Archives, ToutSaufPhotosVersFichierEtMemoireRestaureLesMemesFichiers) {
  // One kind has two files, one of them in a subfolder, to check that depth is kept.
  const std::pair<uint32_t, std::vector<std::string>> LGenres[] = {
      {GFEX_Courrier, {"modele.rtf", "sous/autre.rtf"}},
      {GFEX_DocumentJoint, {"doc.pdf"}},
      {GFEX_DocJointEtablissement, {"etab.pdf"}},
      {GFEX_DocJointEleve, {"eleve/1.pdf"}},
      {GFEX_CorrigeDevoir, {"corrige"}},
      {GFEX_CourrierArchive, {"envoi.pdf"}},
      {GFEX_QCM, {"q.xml"}},
  };
  // Each content is its own folder and name, so two files swapped by the restoration would be
  // noticed.
  for (const auto& [g, f] : LGenres)
    for (const std::string& n : f) Ecrire("src/" + Sous(g) + "/" + n, Sous(g) + n);
  // An existing but empty folder writes no element.
  std::filesystem::create_directories(Chemin("src/" + Sous(GFEX_InternetCategorie)));
  // Outside "src", so the comparison of trees below does not expect the journal among the restored
  // files.
  Ecrire("journaux/Journal.html", "<html/>");
  Contexte->Journal = CheminU("journaux/Journal.html");
  // No such file exists: only the name is taken from here, while the content comes through
  // CopierBaseUtilisateurs.
  Contexte->NomProfils = u"/ailleurs/KiV2013.profils";
  Contexte->Profils = "profils";

  // Everything, 511, less the photos (1) and the base in memory (256), leaves 254, that is seven
  // kinds.
  TypeFichiersAnnexesArchives LTout = TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(511);
  LTout.Exclure(FAA_Photos);
  LTout.Exclure(FAA_BaseEnMemoireDirecte);
  TConstructeurArchiveBaseComplete c(CheminU("src/bases/Lycee.kiv"), LTout, 42);
  c.LancerConstruction(CheminU("out/Lycee.arch"));
  TMemoryStream m;
  // The same builder runs a second time, so a build must start afresh and keep nothing from the
  // one before.
  c.LancerConstruction(&m, u"");
  // Taken after the second build: a count that was not reset would be about twice the number of
  // entries and fail the comparison below.
  const int32_t LNombre = c.NombreFichiersArchives();

  TDecompresseurLibZip f, z;
  f.Ouvrir(CheminU("out/Lycee.arch"));
  z.OuvrirOctets(std::string_view(reinterpret_cast<const char*>(m.Memory()),
                                  static_cast<size_t>(m.GetSize())));
  // The names are compared in order, so the destination must not influence the order of the
  // entries.
  EXPECT_EQ(Entrees(f), Entrees(z));
  EXPECT_EQ(static_cast<int64_t>(LNombre), z.NombreEntrees());
  EXPECT_EQ(Entrees(z).back(), u"ContenuArchive.xml");
  // The descriptor is the last entry, hence the index. Ten elements follow the version; the
  // Internet category was asked for but has no element, its folder being empty.
  EXPECT_EQ(Elements(z.LireEntree(static_cast<size_t>(z.NombreEntrees() - 1))),
            (std::vector<UString>{u"VersionLogicielEcrivain", u"Base", u"Courriers", u"DocJoints",
                                  u"DocJointEtablissement", u"DocJointEleve", u"Devoirs",
                                  u"Archives", u"JournalEvenement", u"QCM", u"Profils"}));
  EXPECT_EQ(std::system(("unzip -tqq '" + Chemin("out/Lycee.arch") + "' >/dev/null").c_str()), 0);

  std::map<std::string, std::string> LSource = Arbre("src");
  // The one file under "src" that the builder leaves out, so the one not expected back.
  LSource.erase("bases/Lycee/autre.txt");
  for (const char* d : {"dst1", "dst2"}) {
    // The extractor finds its data folder through the registered information, so this must change
    // before the extraction. Each pass has its own folder, so the second cannot succeed on files
    // left by the first.
    Info->Donnees = CheminU(std::string(d) + "/");
    TExtracteurArchiveBaseComplete x(CheminU(std::string(d) + "/bases"), nullptr, u"", u"", LTout);
    if (std::string(d) == "dst1")
      x.Extraire(CheminU("out/Lycee.arch"));
    else
      x.Extraire(m);
    EXPECT_EQ(x.NombreEchecs(), 0);
    EXPECT_EQ(Arbre(d), LSource) << d;
    EXPECT_EQ(x.NomBaseExtraite(), u"Lycee.kiv");
  }
}

TEST_F(Archives, LeJournalSeulementQuandSonFichierExiste) {
  TConstructeurArchiveBaseComplete c(CheminU("src/bases/Lycee.kiv"), {FAA_JournalEvt}, 42);
  // Nothing creates this file. A kind that is asked for but absent must neither stop the build nor
  // leave an element in the descriptor.
  Contexte->Journal = CheminU("journaux/absent.html");
  TMemoryStream m;
  c.LancerConstruction(&m, u"");
  TDecompresseurLibZip z;
  z.OuvrirOctets(std::string_view(reinterpret_cast<const char*>(m.Memory()),
                                  static_cast<size_t>(m.GetSize())));
  EXPECT_EQ(Elements(z.LireEntree(static_cast<size_t>(z.NombreEntrees() - 1))),
            (std::vector<UString>{u"VersionLogicielEcrivain", u"Base"}));
}

TEST_F(Archives, UnFluxMemoireSousUnNomAbsentDuDisque) {
  TConstructeurArchive c;
  TMemoryStream LFlux;
  // The location points at this stream without owning it, so the stream must live until the build
  // is done.
  LFlux.WriteBuffer("abc", 3);
  c.AjouterEmplacement(
      std::make_unique<TEmplacementAArchiver_FluxMemoire>(u"Base", &LFlux, u"n'existe/pas.kiv"));
  TMemoryStream m;
  c.LancerConstruction(&m, u"");
  TMemoryStream LRelu;
  TExtracteurArchiveAnneePrecedente x;
  // The location is matched by its key "Base", and the content goes to LRelu, not to disk.
  x.AjouterEmplacement(TEmplacementAArchiver_FluxMemoire::CreateForExtraction(u"Base", &LRelu));
  x.Extraire(m);
  // The stream's memory has no terminating zero, so the length is given.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(LRelu.Memory()), 3), "abc");
  // The name, apostrophe and folder included, comes back as it was given, although no such file
  // was ever on disk.
  EXPECT_EQ(x.Emplacement(0).NomFichierExtrait(), u"n'existe/pas.kiv");
}

// Photos as they lie: pupils' photos only give "Photos" with one child
// "Eleve" (other files left out); the archive restored into a fresh data
// folder gives back the same photos.
TEST_F(Archives, PhotosTellesQuellesAllerRetour) {
  const std::string LEleves = Sous(GFEX_Photo) + "/ELEVES";
  Ecrire("src/" + LEleves + "/1.jpg", "photo 1");
  Ecrire("src/" + LEleves + "/2.jpg", "photo 2");
  // In the photo folder but not a photo: it must be missing from the restored tree at the end.
  Ecrire("src/" + LEleves + "/notes.txt", "pas une photo");
  TConstructeurArchiveBaseComplete c(CheminU("src/bases/Lycee.kiv"), {FAA_Photos}, 42);
  c.LancerConstruction(CheminU("out/Lycee.zip"));
  TDecompresseurLibZip z;
  z.Ouvrir(CheminU("out/Lycee.zip"));
  TDocumentXML d;
  d.ChargerOctets(z.LireEntree(z.Entrees().size() - 1));
  const TNoeudXML p = SelectionnerNoeud(d.DocumentElement(), u"Photos");
  ASSERT_TRUE(p);
  EXPECT_EQ(p.Attribut(u"Version"), u"2");
  // The delimiter is written for photos named after people; here the files keep the names they
  // have on disk.
  EXPECT_FALSE(p.AAttribut(u"Delimiteur"));
  std::vector<UString> LEnfants;
  for (TNoeudXML n = p.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE)
      LEnfants.push_back(n.Nom() + u"=" + n.Attribut(u"Emplacement"));
  UString LEmplacement = DepuisUtf8(LEleves);
  // The descriptor writes locations with backslashes while entry names use "/", so the expected
  // text is converted.
  for (char16_t& x : LEmplacement)
    if (x == u'/') x = u'\\';
  EXPECT_EQ(LEnfants, std::vector<UString>{u"Eleve=" + LEmplacement});
  z.Fermer();

  Info->Donnees = CheminU("neuf/");
  TExtracteurArchiveBaseComplete x(CheminU("neuf/bases"), nullptr, u"", u"", {FAA_Photos});
  x.Extraire(CheminU("out/Lycee.zip"));
  // Only the photo folder is compared, since the base is restored as well, under "neuf/bases". The
  // keys are relative to that folder and so start at "ELEVES".
  EXPECT_EQ(Arbre("neuf/" + Sous(GFEX_Photo)),
            (std::map<std::string, std::string>{{"ELEVES/1.jpg", "photo 1"},
                                                {"ELEVES/2.jpg", "photo 2"}}));
}

// A build killed at random points: the final name holds the previous
// archive or a whole new one, never a part.
TEST_F(Archives, ConstructionTueeLaissePrecedenteIntacte) {
  // 40 files of 20,000 bytes, 800,000 in all, make a build last long enough for a kill to fall
  // inside it.
  for (int k = 0; k < 40; ++k)
    Ecrire("src/" + Sous(GFEX_DocumentJoint) + "/f" + std::to_string(k),
           std::string(20000, char('a' + k % 26)));
  // Not a zip on purpose: one string comparison tells the untouched file from a new archive.
  Ecrire("out/Lycee.zip", "precedente");
  // A fixed seed repeats the same delays, though where each one falls in a build still depends on
  // the machine.
  std::mt19937 LAlea(1234);
  int LNouvelles = 0;
  for (int essai = 0; essai < 12; ++essai) {
    const pid_t p = fork();
    ASSERT_GE(p, 0);
    if (p == 0) {
      try {
        TConstructeurArchiveBaseComplete c(CheminU("src/bases/Lycee.kiv"), {FAA_DocumentsJoints},
                                           42);
        // Build after build until the kill, so a later one may be interrupted while replacing a
        // real archive and not just the first text.
        for (;;) c.LancerConstruction(CheminU("out/Lycee.zip"));
      } catch (...) {
      }
      // _exit runs no destructor and no exit handler, so the child neither cleans up the folder it
      // shares with the parent nor goes on with the tests.
      _exit(1);
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(LAlea));
    // SIGKILL cannot be caught: no clean-up code of the builder runs, which is the point of the
    // test.
    kill(p, SIGKILL);
    int s = 0;
    // Waits for the child's end, so nothing is writing any more when the file is read.
    waitpid(p, &s, 0);
    const std::string LContenu = Lire("out/Lycee.zip");
    // No build reached its end yet, and the previous file is whole: nothing more to check in this
    // round.
    if (LContenu == "precedente") continue;
    ++LNouvelles;
    TDecompresseurLibZip z;
    ASSERT_NO_THROW(z.Ouvrir(CheminU("out/Lycee.zip")));
    EXPECT_EQ(Entrees(z).back(), u"ContenuArchive.xml");
    // Opening reads only the directory of the zip; reading each entry also proves that its data is
    // whole.
    for (size_t i = 0; i < static_cast<size_t>(z.NombreEntrees()); ++i)
      EXPECT_NO_THROW(z.LireEntree(i));
  }
  // Recorded and not asserted: on a slow machine every kill may come before the first complete
  // build.
  RecordProperty("nouvelles", LNouvelles);
}

}  // namespace constructeur_archive_test
}  // namespace tessaron
