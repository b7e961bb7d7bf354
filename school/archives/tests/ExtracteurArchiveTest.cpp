// The archive extractor: descriptors that are not valid, renaming of the
// base and of the first layout of sent letters, hostile entries refused one
// by one with nothing written outside, a simulation that never touches a
// target, the base extension kept, the checks of a hosting archive, the
// bounds of the descriptor and of a memory restore, and the factory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/archives/CompresseurArchive.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/archives/tests/ArchivesEssai.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {
namespace extracteur_archive_test {

using essai::TEntreeZipEssai;
using essai::ZipEssai;

// Builds small zip archives on disk, runs the extractors over them and compares what lands on
// disk, the counters and the journal with what is expected. Each test composes a descriptor as XML
// text, packs it with a few entries, extracts to a folder inside the test's own directory and
// lists that directory again. The fixture registers the current version, the journal and the
// server context before a test runs, since the extractors are not handed them. The default version
// written in a descriptor, 7.1.3, equals the registered one, so a test meets the version check
// only when it passes another.
std::string Descriptif(
    const std::string& AElements, const std::string& AAttributs = {},
    const std::string& AVersion = "<Numero>7</Numero><Numero>1</Numero><Numero>3</Numero>") {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><InfosArchive" + AAttributs +
         "><VersionLogicielEcrivain><TypeVersion>" + AVersion +
         "</TypeVersion></VersionLogicielEcrivain>" + AElements + "</InfosArchive>";
}

// Shared ground of the tests. The three services are kept in typed handles besides being
// registered, so that a test can read or clear the journal directly while the extractor writes to
// it.
class Extraction : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // Version 7.1.3 is the current side of every version comparison below, and "donnees/" is the
    // data root where files restored outside the destination are looked for.
    Info = Nouveau<essai::TInformationArchivesEssai>(CheminU("donnees/"), TypeVersion{7, 1, 3});
    FInscriptions.Ajouter(IInformationApplication::IID, Info);
    FInscriptions.Ajouter(IJournauxEvenements::IID, Journaux);
    FInscriptions.Ajouter(IContexteArchivesServeur::IID, Contexte);
  }
  void Poser(const std::string& ANom, const std::vector<TEntreeZipEssai>& AEntrees) {
    Ecrire(ANom, ZipEssai(AEntrees));
  }
  // Lists what exists below a folder as sorted relative paths, so a whole tree compares with one
  // literal. Empty folders do not appear. A folder that is missing gives an empty list, because
  // the error code leaves the iterator at its end instead of throwing.
  std::vector<std::string> Fichiers(const std::string& ADossier = {}) const {
    std::vector<std::string> r;
    std::error_code e;
    for (auto it = std::filesystem::recursive_directory_iterator(Chemin(ADossier), e);
         it != std::filesystem::recursive_directory_iterator(); it.increment(e))
      if (!it->is_directory() || it->is_symlink())
        r.push_back(it->path().lexically_relative(Chemin(ADossier)).string());
    // Directory order is unspecified, so the lists compare only once sorted. The order is by
    // bytes: "ContenuArchive.xml" comes before "lien" because capitals sort first.
    std::sort(r.begin(), r.end());
    return r;
  }

  IPtr<essai::TInformationArchivesEssai> Info;
  IPtr<essai::TJournauxArchivesEssai> Journaux = Nouveau<essai::TJournauxArchivesEssai>();
  IPtr<essai::TContexteArchivesEssai> Contexte = Nouveau<essai::TContexteArchivesEssai>();
  // Declared last, so destroyed first: the registrations end while the three services above are
  // still held.
  TInscriptionExtensions FInscriptions;
};

TEST_F(Extraction, DescriptifsInvalides) {
  // Three ways to fail with one message: well-formed XML under another root, XML cut short, and a
  // version number of 300 under the right root.
  const std::pair<const char*, std::string> LCas[] = {
      {"racine", "<?xml version=\"1.0\"?><AutreRacine/>"},
      {"xml", "<InfosArchive"},
      {"version", Descriptif("", "", "<Numero>300</Numero>")},
  };
  for (const auto& [LNom, LXml] : LCas) {
    Poser("a.zip", {{"Lycee.kiv", "b"}, {"ContenuArchive.xml", LXml}});
    TExtracteurArchiveBaseComplete LComplete(CheminU("d"), nullptr, u"", u"", {});
    TExtracteurArchiveAnneePrecedente LSimple;
    // A try block rather than EXPECT_THROW, because the exact message is checked. Without the
    // ADD_FAILURE, an extraction that succeeded would go unnoticed.
    try {
      LSimple.Extraire(CheminU("a.zip"));
      ADD_FAILURE() << LNom;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Ce fichier n'est pas un fichier archive valide.") << LNom;
    }
    EXPECT_FALSE(LSimple.DescriptifValide());
  }
  // Not a zip, an empty stream: the unzip component's error.
  Ecrire("pas.zip", "PK pas une archive");
  TExtracteurArchiveAnneePrecedente x;
  EXPECT_THROW(x.Extraire(CheminU("pas.zip")), Exception);
  TMemoryStream LVide;
  EXPECT_THROW(x.Extraire(LVide), Exception);
  // Both extractions on this object failed, so it has no descriptor to work on; the call must be
  // refused as a wrong use of the object, not as a bad archive.
  EXPECT_THROW(x.MiseTags(false), EInvalidOperation);
}

TEST_F(Extraction, RenommageDeLaBase) {
  // The two folder entries differ in case from each other, and both must match the descriptor's
  // "Base2013". The prefix is replaced in each, so "BASE2013/utilisateurs/y.util" becomes
  // "Base2014/UTILISATEURS/y.util".
  Poser("a.zip", {{"Base2013.kiv", "base"},
                  {"Base2013/UTILISATEURS/x.util", "u"},
                  {"BASE2013/utilisateurs/y.util", "v"},
                  {"ContenuArchive.xml",
                   Descriptif("<Base Emplacement=\"Base2013\" Identificateur=\"5\"/>")}});
  TExtracteurArchiveBaseComplete x(CheminU("d"), nullptr, u".kiv", u"Base2014", {});
  x.Extraire(CheminU("a.zip"));
  // A folder already there is taken whatever its case, as the checked join finds it.
  EXPECT_EQ(Fichiers("d"), (std::vector<std::string>{"Base2014.kiv", "Base2014/UTILISATEURS/x.util",
                                                     "Base2014/UTILISATEURS/y.util"}));
  // The base and its two files; the descriptor is read but neither restored nor counted.
  EXPECT_EQ(x.NombreExtraits(), 3);
  // The name reported is the one in the archive, not the new one given to the constructor.
  EXPECT_EQ(x.NomBaseExtraite(), u"Base2013.kiv");
}

// The same archive goes three ways, each into its own folder so that no listing sees another's
// files: names kept, names changed with no descriptor at all, and names changed with a descriptor
// built from the entries.
TEST_F(Extraction, SansDescriptif) {
  Poser("a.zip", {{"Vieux.kiv", "base"}, {"Vieux/UTILISATEURS/x.util", "u"}});
  {
    TExtracteurArchiveBaseComplete x(CheminU("d1"), nullptr, u"", u"", {});
    x.Extraire(CheminU("a.zip"));
    EXPECT_EQ(Fichiers("d1"), (std::vector<std::string>{"Vieux.kiv", "Vieux/UTILISATEURS/x.util"}));
    EXPECT_EQ(x.NomBaseExtraite(), u"Vieux.kiv");
  }
  {
    TExtracteurArchiveBaseComplete x(CheminU("d2"), nullptr, u"", u"Neuf", {});
    x.Extraire(CheminU("a.zip"));
    EXPECT_EQ(Fichiers("d2"), (std::vector<std::string>{"Neuf.kiv", "Neuf/UTILISATEURS/x.util"}));
  }
  // An old compacted base: a descriptor is made for it.
  TConstructeurDescriptifAncienneBaseCompactee LAncien(u".kiv");
  // The builder is passed by address, so it is declared first and outlives the extractor.
  TExtracteurArchiveBaseComplete x(CheminU("d3"), &LAncien, u".kiv", u"Neuf", {});
  x.Extraire(CheminU("a.zip"));
  // True although the archive holds no descriptor: the one made from the entry names counts as
  // valid.
  EXPECT_TRUE(x.DescriptifValide());
  EXPECT_EQ(Fichiers("d3"), (std::vector<std::string>{"Neuf.kiv", "Neuf/UTILISATEURS/x.util"}));
}

TEST_F(Extraction, CourriersEnvoyesPremiereDisposition) {
  // The expected folder comes from the same configuration class as the product code, with 0 as
  // identifier, because the "12" is already part of the entry's path.
  const std::string LSous =
      VersUtf8(TConfigurationFichierExterneSCO::SousRepertoire(GFEX_CourrierArchive, 0));
  // The descriptor writes "Archive\12" with a backslash and the entry uses a slash; the two must
  // still match. Only the leading "Archive" is replaced, the "12" below it stays.
  Poser("a.zip", {{"Archive/12/lettre.pdf", "l"},
                  {"ContenuArchive.xml", Descriptif("<Archives Emplacement=\"Archive\\12\"/>")}});
  TExtracteurArchiveBaseComplete x(CheminU("d"), nullptr, u"", u"", {FAA_CourriersArchives});
  x.Extraire(CheminU("a.zip"));
  // Looked for under the data root and not under "d": sent letters go to the folder of their kind,
  // whatever the destination of the base.
  EXPECT_EQ(Fichiers("donnees"), (std::vector<std::string>{LSous + "/12/lettre.pdf"}));
}

// Each hostile entry is refused and reported, the others restored, nothing
// written outside the destination; whether the archive has a descriptor
// (every entry under "Base") or none.
TEST_F(Extraction, EntreesHostilesRefuseesUneParUne) {
  // The folder outside lies beside "d" within the test directory, so an escape would show in a
  // listing. The link planted in "d" points to it, which makes "lien/y" a harmless-looking name
  // that would land outside if the link were followed.
  std::filesystem::create_directories(Chemin("dehors"));
  std::filesystem::create_directories(Chemin("d"));
  std::filesystem::create_symlink(Chemin("dehors"), Chemin("d/lien"));
  // Each case leaves the destination in its own way. In "a/../../x" one step down and two up end
  // one level above "d", so looking at the start of the name is not enough. The absolute path
  // names the real outside folder, where a written file would be found.
  const std::pair<const char*, TEntreeZipEssai> LCas[] = {
      {"parent", {"../x", "1"}},        {"absolu", {Chemin("dehors/abs"), "2"}},
      {"milieu", {"a/../../x", "3"}},   {"lecteur", {"C:\\x", "4"}},
      {"reseau", {"\\\\hote\\x", "5"}}, {"lien", {"lien-entree", "/etc/passwd", true}},
      {"par un lien", {"lien/y", "6"}},
  };
  for (bool LAvecDescriptif : {true, false}) {
    for (const auto& [LNom, LEntree] : LCas) {
      std::vector<TEntreeZipEssai> e = {{"Bon.kiv", "ok"}, LEntree};
      if (LAvecDescriptif)
        e.push_back({"ContenuArchive.xml", Descriptif("<Base Emplacement=\"\"/>")});
      Poser("a.zip", e);
      // The fixture's journal lasts for the whole test, so it is emptied each turn for the count
      // of one to hold.
      Journaux->Evenements.clear();
      TExtracteurArchiveBaseComplete x(CheminU("d"), nullptr, u"", u"", {});
      x.Extraire(CheminU("a.zip"));
      EXPECT_EQ(x.NombreEchecs(), 1) << LNom;
      // ASSERT and not EXPECT, since the next check reads element 0.
      ASSERT_EQ(Journaux->Evenements.size(), 1u) << LNom;
      EXPECT_TRUE(
          Journaux->Evenements[0].starts_with(u"Base/Informations/Echec de l'extraction de "))
          << VersUtf8(Journaux->Evenements[0]);
      EXPECT_FALSE(x.DerniereErreur().empty());
      EXPECT_EQ(Lire("d/Bon.kiv"), "ok");
      EXPECT_EQ(Fichiers("dehors"), std::vector<std::string>{}) << LNom;
      // The whole test directory is listed, so a file written anywhere in it would show, not just
      // in the outside folder. The planted link must still be there as well.
      std::vector<std::string> LAttendus = {"a.zip", "d/Bon.kiv", "d/lien"};
      // "Emplacement" empty: every name is the base's, the descriptor's too.
      if (LAvecDescriptif) LAttendus.insert(LAttendus.begin() + 2, "d/ContenuArchive.xml");
      EXPECT_EQ(Fichiers(), LAttendus) << LNom;
      // Puts "d" back as it was for the next case, so "Bon.kiv" is proved restored each time.
      // Removing the descriptor's copy when there is none returns false and does not throw.
      std::filesystem::remove(Chemin("d/Bon.kiv"));
      std::filesystem::remove(Chemin("d/ContenuArchive.xml"));
    }
  }
  // A new name that climbs out is refused after the renaming too.
  Poser("a.zip",
        {{"Bon.kiv", "ok"}, {"ContenuArchive.xml", Descriptif("<Base Emplacement=\"Bon\"/>")}});
  // The entry itself is harmless; the new name alone makes it "../Mal.kiv", which from "d" would
  // be "Mal.kiv" in the test directory.
  TExtracteurArchiveBaseComplete x(CheminU("d"), nullptr, u"", u"../Mal", {});
  x.Extraire(CheminU("a.zip"));
  EXPECT_EQ(x.NombreEchecs(), 1);
  EXPECT_FALSE(Existe("Mal.kiv"));
}

TEST_F(Extraction, SimulationNeToucheJamaisLaCible) {
  Poser("a.zip", {{"Lycee.kiv", "nouvelle"},
                  {"ContenuArchive.xml", Descriptif("<Base Emplacement=\"Lycee\"/>")}});
  Ecrire("d/Lycee.kiv", "ancienne");
  // The target is read-only, yet the simulation must count no failure and must leave the mode as
  // it is.
  chmod(Chemin("d/Lycee.kiv").c_str(), 0400);
  struct stat LAvant, LApres;
  ASSERT_EQ(stat(Chemin("d/Lycee.kiv").c_str(), &LAvant), 0);
  TExtracteurArchiveBaseComplete x(CheminU("d"), nullptr, u"", u"", {});
  x.SimulerExtraction(CheminU("a.zip"));
  EXPECT_EQ(x.NombreEchecs(), 0);
  ASSERT_EQ(stat(Chemin("d/Lycee.kiv").c_str(), &LApres), 0);
  EXPECT_EQ(Lire("d/Lycee.kiv"), "ancienne");
  // Equal content would not prove the file untouched: one replaced by an identical copy has
  // another inode, and one rewritten in place has another modification time.
  EXPECT_EQ(LAvant.st_ino, LApres.st_ino);
  EXPECT_EQ(LAvant.st_mode, LApres.st_mode);
  EXPECT_EQ(LAvant.st_mtim.tv_nsec, LApres.st_mtim.tv_nsec);
  // No trial file may be left behind either.
  EXPECT_EQ(Fichiers("d"), std::vector<std::string>{"Lycee.kiv"});
  // A folder that cannot be written fails the simulation.
  if (geteuid() != 0) {
    chmod(Chemin("d").c_str(), 0500);
    TExtracteurArchiveBaseComplete y(CheminU("d"), nullptr, u"", u"", {});
    y.SimulerExtraction(CheminU("a.zip"));
    EXPECT_EQ(y.NombreEchecs(), 1);
    // Gives the write permission back, without which the entries of the folder could not be
    // deleted.
    chmod(Chemin("d").c_str(), 0700);
  }
}

TEST_F(Extraction, ExtensionDeLaBase) {
  Poser("a.zip",
        {{"Vie.qrv", "vs"}, {"ContenuArchive.xml", Descriptif("<Base Emplacement=\"Vie\"/>")}});
  // The extension asked for, the new name, and the file expected. The second case shows that the
  // extension asked for wins over the archive's: "Vie.qrv" restored as "Vie3" with ".kiv" gives
  // "Vie3.kiv".
  const std::tuple<const char16_t*, const char16_t*, const char*> LCas[] = {
      {u".qrv", u"Vie2", "Vie2.qrv"},  // a school-life base keeps its extension
      {u".kiv", u"Vie3", "Vie3.kiv"},
      {u".qrv", u"", "Vie.qrv"},
  };
  for (const auto& [LExtension, LNouveau, LAttendu] : LCas) {
    TInstanciateurExtracteurArchiveBaseComplete f;
    f.SetSilencieux();
    // Passed in and out: it carries the new name in, and when empty it comes back holding the name
    // of the restored base.
    UString LNom = LNouveau;
    EXPECT_TRUE(f.ExtraireArchiveBase(CheminU("a.zip"), CheminU("d"), nullptr, LExtension, true,
                                      nullptr, LNom, LExtension));
    EXPECT_TRUE(Existe(std::string("d/") + LAttendu)) << LAttendu;
    if (std::u16string_view(LNouveau).empty()) {
      EXPECT_EQ(LNom, u"Vie.qrv");
    }
  }
}

TEST_F(Extraction, FabriqueEchoueSurUneEntreeRefusee) {
  Poser("a.zip", {{"Lycee.kiv", "b"},
                  {"../evade", "x"},
                  {"ContenuArchive.xml", Descriptif("<Base Emplacement=\"\"/>")}});
  TInstanciateurExtracteurArchiveBaseComplete f;
  f.SetSilencieux();
  UString LNom;
  // The factory is stricter than the extractor it drives: the extractor alone skips a refused
  // entry and restores the rest, while here one refused entry makes the whole call return false.
  EXPECT_FALSE(f.ExtraireArchiveBase(CheminU("a.zip"), CheminU("d"), nullptr, u"", true, nullptr,
                                     LNom, u".kiv"));
  EXPECT_EQ(f.DerniereErreur(),
            u"Au moins un fichier de l'archive ne peut être décompacté dans le répertoire " +
                CheminU("d"));
  // The simulation found it: nothing was restored.
  EXPECT_FALSE(Existe("d/Lycee.kiv"));
  EXPECT_FALSE(Existe("evade"));
}

TEST_F(Extraction, ArchiveHebergement) {
  Ecrire("config.xcfg", "<?xml version=\"1.0\"?><ROOT><NUMEROHEBERGE>H-77</NUMEROHEBERGE></ROOT>");
  // Registers the settings that hold the hosting number H-77, against which the archive's number
  // is compared. The registration is local and ends with this test.
  TInscriptionExtensions LParametres(
      IPersistanceParametresApplicatif::IID,
      Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg")));
  struct TCas {
    const char* Nom;
    std::string Attributs, Version;
    const char16_t* Message;  // nullptr: accepted
  };
  // Version 7.2 is refused against 7.1.3 while 7.1.9 passes, so the third number plays no part. An
  // archive must carry a hosting number or a base identifier: with neither it is corrupt, and with
  // one that differs, H-78 for H-77 or 41 for 42, it is refused with a message of its own.
  const TCas LCas[] = {
      {"plus recente", " NumeroHebergement=\"H-77\"", "<Numero>7</Numero><Numero>2</Numero>",
       u"Le fichier a été généré avec une version supérieure (7.2) à celle qui est hébergée "
       u"(7.1.3).\r\nDemandez à "
       u"ce que l'on vous installe la dernière version dans « Mon compte > Changement de version "
       u"»"},
      {"troisieme", " NumeroHebergement=\"H-77\"",
       "<Numero>7</Numero><Numero>1</Numero><Numero>9</Numero>", nullptr},
      {"aucun attribut", "", "<Numero>7</Numero>", u"Le contenu du fichier est corrompu"},
      {"numero", " NumeroHebergement=\"H-78\"", "",
       u"Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° "
       u"d'hébergement."},
      {"base", " IdentificateurBase=\"41\"", "",
       u"Le contenu de l'archive ne correspond pas à la base courante"},
      {"base juste", " IdentificateurBase=\"42\"", "", nullptr},
  };
  for (const TCas& c : LCas) {
    // The version is passed explicitly, so an empty one does not bring back the default of 7.1.3
    // but writes an empty version element. The case "base juste" shows that this is accepted.
    Poser("h.zip", {{"Lycee.kiv", "b"},
                    {"ContenuArchive.xml",
                     Descriptif("<Base Emplacement=\"Lycee\"/>", c.Attributs, c.Version)}});
    Journaux->Evenements.clear();
    TExtracteurArchiveHebergement x(true, nullptr, u"", u"", {}, u"", 42);
    try {
      x.Extraire(CheminU("h.zip"));
      // Reached only when nothing was thrown, so a case that expects a message fails here.
      EXPECT_EQ(c.Message, nullptr) << c.Nom;
      // The base has no destination: skipped and journalled, never written here.
      EXPECT_EQ(x.NombreExtraits(), 0);
      EXPECT_EQ(Journaux->Evenements.size(), 1u);
    } catch (const EResultat& e) {
      ASSERT_NE(c.Message, nullptr) << c.Nom;
      EXPECT_EQ(e.Message(), c.Message) << c.Nom;
    }
    // Nothing restored anywhere: the base has no destination.
    for (const std::string& f : Fichiers())
      EXPECT_FALSE(f.ends_with("Lycee.kiv")) << c.Nom << " " << f;
  }
  // Without its descriptor there is no number to check: refused as another
  // number is, nothing restored, even with a destination.
  Poser("h.zip", {{"Lycee.kiv", "b"}});
  // A real destination this time, so the absence of the base proves the refusal and not the lack
  // of a place to write.
  TExtracteurArchiveHebergement x(true, nullptr, u"", u"", {}, CheminU("d"), 42);
  try {
    x.Extraire(CheminU("h.zip"));
    ADD_FAILURE() << "a hosting file without descriptor was accepted";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(),
              u"Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec "
              u"votre n° d'hébergement.");
  }
  EXPECT_FALSE(Existe("d/Lycee.kiv"));
}

TEST_F(Extraction, ErreurVersionSerialisee) {
  IPtr<TErreurExtracteurVersionNonSupportee> e =
      Nouveau<TErreurExtracteurVersionNonSupportee>(TypeVersion{8, 0}, TypeVersion{7, 1, 3});
  // Built empty, so the versions checked below can only come from the stream.
  IPtr<TErreurExtracteurVersionNonSupportee> r = Nouveau<TErreurExtracteurVersionNonSupportee>();
  TMemoryStream m;
  IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m);
  e->Serialiser(f.get(), nullptr);
  // The formatter reads from the stream's current position, which writing left at the end.
  m.SetPosition(0);
  r->Deserialiser(f.get(), nullptr);
  EXPECT_EQ(r->VersionEcrivain(), (TypeVersion{8, 0}));
  EXPECT_EQ(r->VersionCourante(), (TypeVersion{7, 1, 3}));
  EXPECT_EQ(r->GetMessage(), e->GetMessage());
}

TEST_F(Extraction, Bornes) {
  // A descriptor past its bound is not read: the archive is not valid.
  Poser("a.zip",
        {{"Lycee.kiv", "b"}, {"ContenuArchive.xml", Descriptif("<Base Emplacement=\"Lycee\"/>")}});
  TExtracteurArchiveAnneePrecedente x;
  // Ten bytes is less than the XML declaration alone, so the descriptor is over the bound.
  x.SetTailleMaxDescriptif(10);
  EXPECT_THROW(x.Extraire(CheminU("a.zip")), Exception);
  // A memory restore past its bound fails as damaged, the stream dropped.
  Poser("b.zip", {{"Lycee.kiv", std::string(1000, 'b')},
                  {"ContenuArchive.xml", Descriptif("<Base Emplacement=\"Lycee.kiv\"/>")}});
  TMemoryStream LFlux;
  TExtracteurArchiveAnneePrecedente y;
  auto e = TEmplacementAArchiver_FluxMemoire::CreateForExtraction(u"Base", &LFlux);
  // The bound is one byte below the 1000 bytes of the base. It is set before the move, after which
  // this pointer is empty and the extractor owns the object.
  e->SetTailleMaxMemoire(999);
  y.AjouterEmplacement(std::move(e));
  EXPECT_THROW(y.Extraire(CheminU("b.zip")), Exception);
  EXPECT_EQ(LFlux.GetSize(), 0);
  // The same stream and archive without the lowered bound. The size of exactly 1000 also shows
  // that nothing of the failed attempt was left in front.
  TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(CheminU("b.zip"), LFlux);
  EXPECT_EQ(LFlux.GetSize(), 1000);
}

TEST_F(Extraction, PreparationAnneeSuivante) {
  // The "PAS_AnneeScolaire" attribute is what sets this archive apart: the second differs from it
  // only by lacking the attribute, the third has no descriptor at all.
  Poser("p.zip", {{"Lycee.kiv", "b"},
                  {"ContenuArchive.xml",
                   Descriptif("<Base Emplacement=\"Lycee\"/>", " PAS_AnneeScolaire=\"2015\"")}});
  Poser("n.zip",
        {{"Lycee.kiv", "b"}, {"ContenuArchive.xml", Descriptif("<Base Emplacement=\"Lycee\"/>")}});
  Poser("s.zip", {{"Lycee.kiv", "b"}});
  TMemoryStream m;
  // Starts with another value to show that the call replaces it by the name of the base in the
  // archive.
  UString LNom = u"x";
  TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(CheminU("p.zip"), m, LNom, u".kiv");
  EXPECT_EQ(LNom, u"Lycee.kiv");
  EXPECT_EQ(m.GetSize(), 1);
  // Both lacks give the same message, so a caller cannot tell an ordinary archive from one without
  // descriptor.
  for (const char* a : {"n.zip", "s.zip"}) {
    TMemoryStream f;
    try {
      TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(CheminU(a), f, LNom, u".kiv");
      ADD_FAILURE() << a;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Ce fichier n'est pas un fichier de préparation de rentrée");
    }
  }
}

// The first layout (no "Version"): the staff folder "PERSONNEL" becomes
// "PERSONNELS"; other kinds keep theirs; only ".jpg" entries of each
// folder are restored, each through the checked join.
TEST_F(Extraction, PhotosPremiereDispositionDeplacentLePersonnel) {
  Poser(
      "a.zip",
      {{"Lycee.kiv", "b"},
       {"PHOTO/1/PERSONNEL/3.jpg", "staff"},
       {"PHOTO/1/ELEVES/4.jpg", "pupil"},
       {"PHOTO/1/ELEVES/4.txt", "no"},
       {"ContenuArchive.xml",
        Descriptif(
            "<Base Emplacement=\"Lycee\"/><Photos><Personnel Emplacement=\"PHOTO\\1\\PERSONNEL\"/>"
            "<Eleve Emplacement=\"PHOTO\\1\\ELEVES\"/></Photos>")}});
  // Photos are restored because FAA_Photos is asked for. They go below the photo root of the
  // configuration, not into "d".
  TExtracteurArchiveBaseComplete x(CheminU("d"), nullptr, u"", u"", {FAA_Photos});
  x.Extraire(CheminU("a.zip"));
  // The configuration gives a full path, while Lire and Existe take names relative to the test
  // directory, so that prefix is cut off.
  const std::string LRacine =
      VersUtf8(TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(GFEX_Photo))
          .substr(Chemin("").size());
  EXPECT_EQ(Lire(LRacine + "/PHOTO/1/PERSONNELS/3.jpg"), "staff");
  EXPECT_EQ(Lire(LRacine + "/PHOTO/1/ELEVES/4.jpg"), "pupil");
  // The staff photo must be moved, not restored under both names.
  EXPECT_FALSE(Existe(LRacine + "/PHOTO/1/PERSONNEL/3.jpg"));
  EXPECT_FALSE(Existe(LRacine + "/PHOTO/1/ELEVES/4.txt"));
}

}  // namespace extracteur_archive_test
}  // namespace tessaron
