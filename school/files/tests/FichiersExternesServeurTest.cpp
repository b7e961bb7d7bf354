// The server's side of an external-files transaction, over a test folder
// whose kinds 1 and 10 have their folders from the directory manager:
// creations (with their sub-folders, replacing a file), deletions, paths
// that would leave their kind's folder, kinds without folder, and streams
// cut short or lying about their counts and sizes. What was done before a
// bad entry stays done and is counted; nothing is written outside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/files/FichiersExternesServeur.h"
#include "school/files/GestionnaireRepertoire.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {
namespace fichiers_externes_serveur_test {

// Builds transaction streams in memory, commits them through a new transaction object and compares
// the returned count with what the disk and the journal show. The fixture must register its
// directory manager and journal, then configure its table, before a commit can find a kind's
// folder. Kind 1 ends up under docs/DocJoint and kind 10 under photos/PHOTO. Tests of damaged
// input start from a well-formed stream and then cut it or overwrite four of its bytes.
struct TCreationEssai {
  uint32_t Genre;
  UString Chemin;
  std::string Contenu;
};
using TSuppressionEssai = std::pair<uint32_t, UString>;

// The transaction stream as a client writes it.
std::vector<uint8_t> Transaction(const std::vector<TSuppressionEssai>& ASuppressions,
                                 const std::vector<TCreationEssai>& ACreations) {
  TMemoryStream m;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m);
  // Both counts are signed 32-bit values and both are written even when zero, so an empty
  // transaction is eight zero bytes and the creation count then sits at offset 4.
  f->EcrireLongInt(static_cast<int32_t>(ASuppressions.size()));
  for (const auto& [g, c] : ASuppressions) {
    f->EcrireLongWord(g);
    f->EcrireString(c);
  }
  f->EcrireLongInt(static_cast<int32_t>(ACreations.size()));
  for (const auto& c : ACreations) {
    f->EcrireLongWord(c.Genre);
    f->EcrireString(c.Chemin);
    TMemoryStream LContenu(std::vector<uint8_t>(c.Contenu.begin(), c.Contenu.end()));
    // The content goes out as a four-byte size followed by its bytes; the tests on lying sizes
    // rely on this.
    f->EcrireFlux(&LContenu);
  }
  return m.Octets();
}

// The table is created outside reference counting, so its owner must end it through Detruire
// rather than a plain delete.
struct TDetruireTableServeur {
  void operator()(TXiFichierExterne* t) const { t->Detruire(); }
};

class FichiersExternesServeur : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    auto LRepertoires = Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{},
                                                         std::vector<UString>{}, nullptr);
    LRepertoires->DefinirRepertoire(u"DOCUMENTJOINT", u"", CheminU("docs"), true);
    LRepertoires->DefinirRepertoire(u"PHOTO", u"", CheminU("photos"), true);
    FInscriptions.Ajouter(
        IGestionnaireRepertoire::IID,
        IPtr<IInterface>(static_cast<IGestionnaireRepertoire*>(LRepertoires.get())));
    FInscriptions.Ajouter(IAdminJournalEvenement::IID,
                          IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
    Table->SetInstanciateur(Nouveau<TInstanciateurConfigurationFichierExterneSCO>(nullptr));
    Table->DefinirRepertoireBase(CheminU("bases"));
    // This folder exists outside both kinds' folders, so a path that escaped would find somewhere
    // to write and the escape would show.
    std::filesystem::create_directories(Chemin("dehors"));
  }

  // Returns the number of entries applied, deletions and creations together. Each call uses its
  // own transaction object, but disk, table and journal carry over from one call to the next
  // within a test.
  int32_t Commit(const std::vector<uint8_t>& AOctets) {
    TMemoryStream f(AOctets);
    TGestionTransactionnelFichierExterneServeur t(nullptr, Table.get());
    return t.Commit(f);
  }
  // Every regular file below the test folder, relative, sorted.
  std::vector<std::string> Fichiers() const {
    // Folders are left out, so the empty "dehors" made by SetUp doesn't count. The sort is needed
    // because directory iteration has no guaranteed order.
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Chemin()))
      if (e.is_regular_file()) r.push_back(std::filesystem::relative(e.path(), Chemin()).string());
    std::sort(r.begin(), r.end());
    return r;
  }
  // Searches everything logged since the test began, so after a loop a match proves that at least
  // one pass logged the text, not that each did.
  bool JournalContient(const std::string& ATexte) const {
    for (const UString& e : Journal->Evenements)
      if (VersUtf8(e).find(ATexte) != std::string::npos) return true;
    return false;
  }

  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  std::unique_ptr<TXiFichierExterne, TDetruireTableServeur> Table{
      CreerNonCompte<TXiFichierExterne>()};
  // Declared last and therefore destroyed first: the registrations go while the journal and the
  // table still exist.
  TInscriptionExtensions FInscriptions;
};

}  // namespace fichiers_externes_serveur_test

using namespace fichiers_externes_serveur_test;

TEST_F(FichiersExternesServeur, TransactionVide) {
  EXPECT_EQ(Commit(Transaction({}, {})), 0);
  EXPECT_TRUE(Fichiers().empty());
}

TEST_F(FichiersExternesServeur, CreationsAvecSousDossiersEtRemplacement) {
  // The old content is longer than the new "neuf", so a write over it without truncation would
  // leave a visible tail.
  Ecrire("docs/DocJoint/existant.txt", "ancien contenu plus long");
  // Backslashes in a path separate folders. The binary content needs its explicit length 3, since
  // it starts with a zero byte, and the empty file counts as a creation like the others.
  const int32_t n = Commit(Transaction({}, {{1, u"a\\b\\c.txt", "contenu c"},
                                            {10, u"eleve.jpg", std::string("\0\1\2", 3)},
                                            {1, u"existant.txt", "neuf"},
                                            {1, u"vide.txt", ""}}));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(Lire("docs/DocJoint/a/b/c.txt"), "contenu c");
  EXPECT_EQ(Lire("photos/PHOTO/eleve.jpg"), std::string("\0\1\2", 3));
  EXPECT_EQ(Lire("docs/DocJoint/existant.txt"), "neuf");
  // Written through a temporary file that does not stay behind.
  EXPECT_EQ(Fichiers(),
            (std::vector<std::string>{"docs/DocJoint/a/b/c.txt", "docs/DocJoint/existant.txt",
                                      "docs/DocJoint/vide.txt", "photos/PHOTO/eleve.jpg"}));
}

TEST_F(FichiersExternesServeur, SuppressionsComptees) {
  Ecrire("docs/DocJoint/a.txt", "a");
  Ecrire("docs/DocJoint/sous/b.txt", "b");
  std::filesystem::create_directories(Chemin("docs/DocJoint/dossier"));
  // Present and deleted: counted; absent, a folder, or a kind without
  // folder: not counted, and the work goes on.
  const int32_t n = Commit(Transaction(
      {{1, u"a.txt"}, {1, u"absent.txt"}, {1, u"dossier"}, {4, u"a.txt"}, {1, u"sous\\b.txt"}},
      {}));
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(Existe("docs/DocJoint/a.txt"));
  EXPECT_FALSE(Existe("docs/DocJoint/sous/b.txt"));
  EXPECT_TRUE(Existe("docs/DocJoint/dossier"));
  EXPECT_TRUE(JournalContient("le genre 4 n'a pas de dossier"));
}

TEST_F(FichiersExternesServeur, CheminsQuiSortentDuDossierRefuses) {
  Ecrire("dehors/cible.txt", "à garder");
  Ecrire("docs/voisin.txt", "à garder");
  std::filesystem::create_directories(Chemin("docs/DocJoint"));
  // A path through this link contains no "..", so comparing the text of paths is not enough to
  // refuse it: the link has to be resolved.
  ASSERT_EQ(::symlink(Chemin("dehors").c_str(), Chemin("docs/DocJoint/lien").c_str()), 0);
  const UString LAbsolu = CheminU("dehors/cible.txt");
  // Covers climbing with either separator, absolute, drive and network forms, the link, and the
  // empty path. "a/../../voisin.txt" goes down one folder and up two, which lands on
  // docs/voisin.txt.
  const UString LRefuses[] = {u"../voisin.txt",
                              u"..\\voisin.txt",
                              u"a/../../voisin.txt",
                              u"../../dehors/cible.txt",
                              LAbsolu,
                              u"C:\\dehors\\cible.txt",
                              u"\\\\serveur\\partage\\cible.txt",
                              u"lien/cible.txt",
                              u"lien\\nouveau.txt",
                              u"",
                              u"a\\..\\..\\voisin.txt"};
  std::vector<TSuppressionEssai> LSuppressions;
  std::vector<TCreationEssai> LCreations;
  // Each path is tried both as a deletion and as a creation: 11 deletions and 12 creations, with
  // the accepted one, must give a count of 1.
  for (const UString& c : LRefuses) {
    LSuppressions.push_back({1, c});
    LCreations.push_back({1, c, "écrasé"});
  }
  // An accepted entry after the refused ones is still applied.
  LCreations.push_back({1, u"accepte.txt", "ok"});
  EXPECT_EQ(Commit(Transaction(LSuppressions, LCreations)), 1);
  // Content is compared, not mere existence: a deletion followed by a creation would leave a file
  // in place, but holding "écrasé".
  EXPECT_EQ(Lire("dehors/cible.txt"), "à garder");
  EXPECT_EQ(Lire("docs/voisin.txt"), "à garder");
  EXPECT_FALSE(Existe("dehors/nouveau.txt"));
  EXPECT_EQ(Lire("docs/DocJoint/accepte.txt"), "ok");
  EXPECT_TRUE(JournalContient("son chemin sort du dossier du genre 1"));
  // The journal names the kind, never the client's path.
  EXPECT_FALSE(JournalContient("cible"));
}

TEST_F(FichiersExternesServeur, DossierImpossibleACreer) {
  // A file where a folder of the path should be: that one entry fails.
  Ecrire("docs/DocJoint/bloque", "fichier");
  EXPECT_EQ(Commit(Transaction({}, {{1, u"bloque\\x.txt", "x"}, {1, u"y.txt", "y"}})), 1);
  EXPECT_EQ(Lire("docs/DocJoint/bloque"), "fichier");
  EXPECT_EQ(Lire("docs/DocJoint/y.txt"), "y");
  EXPECT_TRUE(JournalContient("genre 1 non créé"));
}

TEST_F(FichiersExternesServeur, FluxMalformesArretentAvecLeCompteAtteint) {
  Ecrire("docs/DocJoint/s.txt", "s");
  const std::vector<uint8_t> LComplet =
      Transaction({{1, u"s.txt"}}, {{1, u"un.txt", "1"}, {1, u"deux.txt", "22"}});
  // Cut anywhere: what was read and applied before the cut stays.
  for (size_t LTaille = 0; LTaille < LComplet.size(); ++LTaille) {
    SCOPED_TRACE(LTaille);
    // Each pass starts from the same disk, otherwise files left by the previous cut would distort
    // the expected count.
    std::filesystem::remove_all(Chemin("docs"));
    Ecrire("docs/DocJoint/s.txt", "s");
    const int32_t n = Commit(std::vector<uint8_t>(LComplet.begin(), LComplet.begin() + LTaille));
    // The expected count is read back from the disk: s.txt gone and un.txt present, for instance,
    // make 2. This ties the result to the work really done, wherever the cut falls.
    const int32_t LAttendu = (Existe("docs/DocJoint/s.txt") ? 0 : 1) +
                             (Existe("docs/DocJoint/un.txt") ? 1 : 0) +
                             (Existe("docs/DocJoint/deux.txt") ? 1 : 0);
    EXPECT_EQ(n, LAttendu);
    // This file's content ends the stream, so every cut removes at least its last byte, and a
    // partial file must not appear.
    EXPECT_FALSE(Existe("docs/DocJoint/deux.txt"));
  }
  // Three entries but a count of 2: the folder was not reset after the last cut, which had already
  // deleted s.txt, and an absent file isn't counted. Replacing un.txt and creating deux.txt are.
  EXPECT_EQ(Commit(LComplet), 2);
}

TEST_F(FichiersExternesServeur, ComptesEtTaillesMensongers) {
  // Overwrites four bytes, lowest first, in its own copy of the stream, so LUne serves every case.
  // Shifting the unsigned value keeps negatives well defined: -1 becomes four 0xFF bytes.
  auto Modifier = [](std::vector<uint8_t> o, size_t APosition, int32_t AValeur) {
    for (int k = 0; k < 4; ++k)
      o[APosition + k] = static_cast<uint8_t>(static_cast<uint32_t>(AValeur) >> (8 * k));
    return o;
  };
  // Layout: [D 4][C 4], then the entries.
  const std::vector<uint8_t> LUne = Transaction({}, {{1, u"un.txt", "1"}});
  const size_t LPositionC = 4;
  const size_t LPositionTaille = LUne.size() - 5;  // the content's size, before its one byte
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    int32_t Attendu;
  };
  // A negative deletion count ends the whole transaction, even though a valid creation follows. A
  // size of 2 is just one more than the single byte present, and must create no shortened file.
  const TCas LCas[] = {
      {"D negatif", Modifier(LUne, 0, -1), 0},
      {"C negatif", Modifier(LUne, LPositionC, -5), 0},
      // A huge count stops after the entries really present.
      {"C immense", Modifier(LUne, LPositionC, INT32_MAX), 1},
      {"D immense", Modifier(LUne, 0, INT32_MAX), 0},
      {"taille negative", Modifier(LUne, LPositionTaille, -1), 0},
      {"taille au-dela du flux", Modifier(LUne, LPositionTaille, 2), 0},
      {"taille immense", Modifier(LUne, LPositionTaille, INT32_MAX), 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove_all(Chemin("docs"));
    // With "docs" removed, the accepted case also shows that the commit makes the kind's folder
    // itself.
    EXPECT_EQ(Commit(c.Octets), c.Attendu);
    EXPECT_EQ(Existe("docs/DocJoint/un.txt"), c.Attendu == 1);
  }
  EXPECT_TRUE(JournalContient("Transaction des fichiers externes interrompue"));
}

TEST_F(FichiersExternesServeur, CreerFichierPhysiqueSansDossierDeGenre) {
  TGestionTransactionnelFichierExterneServeur t(nullptr, Table.get());
  // One stream serves both calls: finding "x" in the file shows that the refusal for kind 9 left
  // the content available to the next call.
  TMemoryStream f(std::vector<uint8_t>{'x'});
  EXPECT_FALSE(t.CreerFichierPhysique(u"x.txt", 9, f));
  EXPECT_TRUE(t.CreerFichierPhysique(u"x.txt", 1, f));
  EXPECT_EQ(Lire("docs/DocJoint/x.txt"), "x");
  // Without a configuration no kind has a folder.
  std::unique_ptr<TXiFichierExterne, TDetruireTableServeur> LSans{
      CreerNonCompte<TXiFichierExterne>()};
  // The directory manager is still registered and kind 1 has just worked, so the refusal comes
  // from this second table, which was given neither an instantiator nor a base folder.
  TGestionTransactionnelFichierExterneServeur LSansConfiguration(nullptr, LSans.get());
  EXPECT_FALSE(LSansConfiguration.CreerFichierPhysique(u"y.txt", 1, f));
}

}  // namespace tessaron
