// The external-files services over a temporary root: rows and files kept
// together inside the base's transactions, names that would leave the root
// refused with nothing touched, rollback copies, the cleaning of obsolete
// files, the checked read and its kinds, a file held or a writer killed by
// another process, and the remote read refused at dispatch without the
// method's special authorisation.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "database/FichierReseau.h"
#include "database/tests/BaseTransEssai.h"
#include "essais/DossierEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "essais/JournalEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/systeme/CryptographieMS.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "service/application/tests/BaseServiceEssai.h"

namespace tessaron {
namespace service_fichier_externe {
namespace {

namespace fs = std::filesystem;
using R = TResultatFichierExterne;

// Runs the external-files service against real folders and compares rows, file contents and the
// kinds of result raised. The fixture attaches a transaction object and a folder configuration to
// one base, then builds the service on them; its helpers wrap contents as streams, and Code turns
// an exception into a number. Arbre takes a snapshot of the whole test folder, so a test can show
// that a refused or rolled-back operation left nothing behind. Tests about a caller's transaction
// attach another transaction object, and the last ones add child processes, a substituted file
// system or a looped-back connection.
constexpr uint32_t CPhotos = 1;   // synchronised and cleaned
constexpr uint32_t CLettres = 2;  // neither

// Kind 1 in "<base>/photos", kind 2 in "<base>/lettres"; rollback copies in
// "<base>_SysTransaction".
auto InstanciateurEssai(const UString& ABase) {
  // The paths derive from ABase: with "base" in the test folder, files go under base/photos and
  // base/lettres, and the copies go beside them in base_SysTransaction, not inside base.
  return Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
      ABase, std::vector<essai::TGenreFichierExterneEssai>{
                 {CPhotos, u"photos", {OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes}},
                 {CLettres, u"lettres"}});
}

// Gives the form held in a row's Checksum: 32 upper-case hexadecimal digits, so the two can be
// compared as text.
UString Md5(const std::string& AContenu) {
  return OctetsEnHexa16(CalculerMD5(AContenu.data(), AContenu.size()));
}

// The kind of the TResultatFichierExterne that AAction raises (0: none;
// 255: another exception), its detail in ADetail.
uint8_t Code(const std::function<void()>& AAction, UString* ADetail = nullptr) {
  // Whatever is neither an EResultat nor an Exception passes through and fails the calling test.
  // ADetail is written only when a result of the expected interface is found.
  try {
    AAction();
    return 0;
  } catch (const EResultat& e) {
    auto r = Supports<IResultatFichierExterne>(e.GetResultat());
    if (!r) return 255;
    // The detail is read from the concrete class; the cast to a reference throws std::bad_cast if
    // another class carries the interface.
    if (ADetail) *ADetail = dynamic_cast<TResultatFichierExterne&>(*r).Detail();
    return r->GetCode();
  } catch (const Exception&) {
    return 255;
  }
}

class ServiceFichierExterne : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // The base is given a bare pointer to Trans, which is why TearDown has to detach it before the
    // members are destroyed.
    TSetupBaseXi::SetBaseTrans(&*Base, Trans.get());
    Table()->SetInstanciateur(InstanciateurEssai(CheminU("base")));
    Service = Nouveau<TServiceFichierExterne>(&Liste, &*Base, Table(), nullptr);
  }
  void TearDown() override {
    // The service goes before the list it was built with is emptied, and the folder is left to the
    // parent class at the end, once nothing here uses it.
    Service = nullptr;
    Liste.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
    essai::DossierEssai::TearDown();
  }
  TXiFichierExterne* Table() const { return Base->XiFichierExterne(); }
  // A file that can't be opened reads as an empty string, so tests of absence use fs::exists
  // instead.
  std::string Lire(const std::string& ANom) const {
    std::ifstream f(Chemin(ANom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static TFluxSerialisable Flux(const std::string& AContenu) {
    TFluxSerialisable f;
    f.Octets().assign(AContenu.begin(), AContenu.end());
    return f;
  }
  // The stream lives only for the call. The number starts at 0, so 0 comes back if the service
  // sets none.
  uint32_t Creer(const UString& ANom, const std::string& AContenu, uint32_t AGenre = CPhotos) {
    TFluxSerialisable f = Flux(AContenu);
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    Service->CreerFichier(ANom, AGenre, p, n);
    return n;
  }
  void Modifier(uint32_t N, const std::string& AContenu, bool APhysiqueSeulement = false) {
    TFluxSerialisable f = Flux(AContenu);
    const TFluxSerialisable* p = &f;
    Service->ModifierFichier(N, p, APhysiqueSeulement);
  }
  // Every entry under the test folder, with its content for files.
  std::map<std::string, std::string> Arbre() const {
    // Keys are paths relative to the test folder, so two snapshots compare with ==. The iterator
    // doesn't enter linked folders by default: what a link points to isn't listed under the link.
    std::map<std::string, std::string> r;
    for (auto it = fs::recursive_directory_iterator(Chemin());
         it != fs::recursive_directory_iterator(); ++it) {
      const std::string n = fs::relative(it->path(), Chemin()).string();
      // is_regular_file follows links, hence the second test: a link to a file counts as
      // "<dossier>" and its target isn't read.
      r[n] = it->is_regular_file() && !it->is_symlink() ? Lire(n) : "<dossier>";
    }
    return r;
  }

  // Members are destroyed in reverse order, so the service goes first, then the list, the
  // transactions and last the base they refer to.
  TBaseScoEssai Base;
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans =
      Nouveau<base_service_essai::TBaseTransServiceEssai>(&*Base);
  TListeProxiesServicesInvocables Liste;
  IPtr<TServiceFichierExterne> Service;
};

TEST_F(ServiceFichierExterne, CreerFichierEcritLaLigneEtLeFichier) {
  const uint32_t n = Creer(u"sous\\a.txt", "abc");
  ASSERT_NE(n, 0u);
  const TypeFichierExterne& r = Table()->Article(n);
  EXPECT_EQ(r.CheminRelatif, u"sous\\a.txt");  // the row as given; "\" is "/" on disk
  EXPECT_EQ(r.Taille, 3);
  EXPECT_EQ(r.Checksum, u"900150983CD24FB0D6963F7D28E17F72");  // golden MD5 of "abc"
  EXPECT_EQ(Lire("base/photos/sous/a.txt"), "abc");
  // Mode 0600 for the file and 0700 for the folder made on the way: the owner alone has access.
  // The mask keeps only the nine access bits.
  EXPECT_EQ(fs::status(Chemin("base/photos/sous/a.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(Chemin("base/photos/sous")).permissions() & fs::perms::all,
            fs::perms::owner_all);
  // A single commit covers both the row and the file.
  EXPECT_EQ(Trans->Validations, 1);
  TFluxSerialisable* LLu = nullptr;
  Service->GetStreamFichier(n, LLu);
  // The caller owns the stream; it is taken over before the ASSERT, which may return early.
  std::unique_ptr<TFluxSerialisable> LPossede(LLu);
  ASSERT_TRUE(LLu);
  EXPECT_EQ(std::string(LLu->Octets().begin(), LLu->Octets().end()), "abc");
}

// The limit applies to the whole path, root and separator included: 259 code units pass and 260
// are refused.
TEST_F(ServiceFichierExterne, LongueurDuCheminCompteeEnUnitesUtf16) {
  const size_t LRacine = (CheminU("base/photos") + u"/").size();
  // Keeps the unsigned subtraction below from wrapping when the test folder has a long path.
  ASSERT_LT(LRacine, 200u);
  for (size_t LLongueur : {size_t(259), size_t(260)}) {
    SCOPED_TRACE(LLongueur);
    // "é" is two bytes in UTF-8, one code unit; components of at most 100
    // code units stay within the file system's limit on a name.
    UString LNom;
    // The 4 is for ".txt". With a root of 50 units and a target of 259, 205 units remain, made in
    // pieces of 100, 100 and 5.
    for (size_t LReste = LLongueur - LRacine - 4; LReste > 0;) {
      const size_t c = std::min<size_t>(LReste, 100);
      LNom += UString(c, u'é');
      LReste -= c;
      if (LReste > 0) {
        // The separator replaces the last letter instead of being added, so the total doesn't
        // move: 99 letters and a "\" still make 100.
        LNom.back() = u'\\';
      }
    }
    LNom += u".txt";
    if (LLongueur == 259) {
      EXPECT_NE(Creer(LNom, "x"), 0u);
    } else {
      try {
        Creer(LNom, "x");
        ADD_FAILURE();
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Le nom de fichier est trop long. Veuillez le renommer.");
      }
    }
  }
  // Only the accepted name left a row.
  EXPECT_EQ(Table()->NbArticles(), 1);
}

// Names from a client or a row that would leave the kind's root: kind 1
// with the name, no row, nothing on disk changed.
TEST_F(ServiceFichierExterne, NomsQuiSortentDeLaRacineRefuses) {
  // The test needs a file outside the root, a file inside it and a link leading from the root to
  // the outside folder, so that a name can leave without any "..".
  Ecrire("dehors/x", "secret");
  Ecrire("base/photos/ici.txt", "ici");
  fs::create_directory_symlink(Chemin("dehors"), Chemin("base/photos/lien"));
  const uint32_t LIci = Creer(u"garde.txt", "garde");
  // The names leave by parent steps, absolute paths, a drive, a network share and the link. The
  // last one names a file that doesn't exist yet, so the link has to be noticed in the folder part
  // of the path.
  const UString LNoms[] = {u"../x",
                           u"/etc/passwd",
                           CheminU("dehors/x"),
                           u"C:\\x",
                           u"\\\\serveur\\partage\\x",
                           u"a/../../x",
                           u"..\\..\\dehors\\x",
                           u"lien/x",
                           u"lien\\nouveau"};
  // Taken after all preparation, so any later difference comes from a refused call.
  const auto LAvant = Arbre();
  const int32_t LLignes = Table()->NbArticles();
  for (const UString& LNom : LNoms) {
    SCOPED_TRACE(VersUtf8(LNom));
    UString d;
    EXPECT_EQ(Code([&] { Creer(LNom, "pirate"); }, &d), R::CodeIndetermine);
    // The detail is the name as it was given, not the path it resolves to.
    EXPECT_EQ(d, LNom);
    // The name is tried as the target and then as the source, since either one could reach
    // outside.
    EXPECT_EQ(Code([&] { Service->RenommerFichierPhysique(u"garde.txt", LNom, CPhotos); }),
              R::CodeIndetermine);
    EXPECT_EQ(Code([&] { Service->RenommerFichierPhysique(LNom, u"vole.txt", CPhotos); }),
              R::CodeIndetermine);
    EXPECT_EQ(Code([&] { Service->ModifierNomFichier(LIci, LNom, true); }), R::CodeIndetermine);
    // 77 is a marker: a refused call must leave the caller's number alone.
    uint32_t n = 77;
    TFluxSerialisable f = Flux("secret");
    const TFluxSerialisable* p = &f;
    EXPECT_EQ(Code([&] { Service->CreerEnregistrementFichier(LNom, CPhotos, p, n); }),
              R::CodeIndetermine);
    EXPECT_EQ(n, 77u);
    // The whole tree is compared, so even an empty folder made before the refusal would show.
    EXPECT_EQ(Arbre(), LAvant);
    EXPECT_EQ(Table()->NbArticles(), LLignes);
    EXPECT_EQ(Table()->Article(LIci).CheminRelatif, u"garde.txt");
  }
  // A row that names a file outside (a foreign base): neither rewritten nor
  // deleted.
  TypeFichierExterne r = Table()->Article(LIci);
  // Written directly in the table, past the service's check on names, so the path must be checked
  // again when it is read from the row. From base/photos, the two parent steps lead to dehors/x in
  // the test folder.
  r.CheminRelatif = u"..\\..\\dehors\\x";
  Table()->Modifier(LIci, r);
  EXPECT_EQ(Code([&] { Modifier(LIci, "pirate"); }), R::CodeIndetermine);
  // Accepting a missing file, as true does here, doesn't lift the check on the path.
  EXPECT_EQ(Code([&] { Service->SupprimerFichier(LIci, true); }), R::CodeIndetermine);
  EXPECT_EQ(Lire("dehors/x"), "secret");
  EXPECT_TRUE(Table()->ArticleExiste(LIci));
}

// The row is created only if the file is already on disk; an absent file raises nothing, adds no
// row and leaves the number as it was.
TEST_F(ServiceFichierExterne, CreerEnregistrementFichierSelonLeDisque) {
  TFluxSerialisable f = Flux("contenu");
  const TFluxSerialisable* p = &f;
  uint32_t n = 77;
  Service->CreerEnregistrementFichier(u"absent.txt", CPhotos, p, n);
  EXPECT_EQ(n, 77u);
  EXPECT_EQ(Table()->NbArticles(), 0);
  EXPECT_FALSE(fs::exists(Chemin("base/photos/absent.txt")));

  Ecrire("base/photos/present.txt", "contenu");
  Service->CreerEnregistrementFichier(u"present.txt", CPhotos, p, n);
  ASSERT_TRUE(Table()->ArticleExiste(n));
  EXPECT_EQ(Table()->Article(n).Checksum, Md5("contenu"));
  EXPECT_EQ(Lire("base/photos/present.txt"), "contenu");
}

// The flag matters only when the file is gone: true removes the row all the same, false raises the
// deletion kind and keeps the row. A file that is present is deleted with its row in both cases.
TEST_F(ServiceFichierExterne, SupprimerFichierDontLeFichierAManque) {
  struct TCas {
    bool Accepte;
    bool FichierLa;
    uint8_t Code;
    bool LigneGardee;
  };
  const TCas LCas[] = {
      {true, false, 0, false},
      {false, false, R::CodeSuppression, true},
      {false, true, 0, false},
      {true, true, 0, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Accepte) + std::to_string(c.FichierLa));
    // Each case starts from an empty table; the previous file is already gone in every case.
    Table()->Vider();
    const uint32_t n = Creer(u"a.txt", "a");
    if (!c.FichierLa) fs::remove(Chemin("base/photos/a.txt"));
    const int32_t LAnnulations = Trans->Annulations;
    EXPECT_EQ(Code([&] { Service->SupprimerFichier(n, c.Accepte); }), c.Code);
    EXPECT_EQ(Table()->ArticleExiste(n), c.LigneGardee);
    // The counter runs on through the cases, so the difference is compared: one rollback for the
    // refusal, none otherwise.
    EXPECT_EQ(Trans->Annulations - LAnnulations, c.Code ? 1 : 0);
    EXPECT_FALSE(fs::exists(Chemin("base/photos/a.txt")));
    // A transaction left open by the failure would take in the next case's operations.
    EXPECT_FALSE(Trans->GetTransactionCourante());
  }
  // An unknown row is an error even when a missing file is accepted.
  EXPECT_THROW(Service->SupprimerFichier(999, true), EResultat);
}

TEST_F(ServiceFichierExterne, RollBackRemetLeContenuDAvantLaPremiereModification) {
  const uint32_t n = Creer(u"a.txt", "v1");
  Modifier(n, "v2");
  Modifier(n, "v3");
  EXPECT_EQ(Table()->Article(n).Checksum, Md5("v3"));
  // The copy bears the row's number and is taken once: the second change finds it there and
  // doesn't put "v2" in its place.
  EXPECT_EQ(Lire("base_SysTransaction/" + std::to_string(n)), "v1");
  // Names that are no row number are skipped, and deleted with the rest.
  Ecrire("base_SysTransaction/abc", "x");
  // 4294967296 is one more than a uint32_t holds and would become 0 if cut down to 32 bits; 999
  // fits but belongs to no row.
  Ecrire("base_SysTransaction/4294967296", "x");
  Ecrire("base_SysTransaction/999", "x");
  Service->RollBack();
  EXPECT_EQ(Lire("base/photos/a.txt"), "v1");
  // The row is left as it is: the base's own rollback restores it.
  EXPECT_EQ(Table()->Article(n).Checksum, Md5("v3"));
  EXPECT_TRUE(fs::is_empty(Chemin("base_SysTransaction")));

  // The row brought back in line (as the base's rollback would), a rename
  // and a deletion keep their copy too.
  TFluxSerialisable f = Flux("v1");
  const TFluxSerialisable* p = &f;
  EXPECT_TRUE(Service->ModifierEnregistrement(n, p));
  Service->ModifierNomFichier(n, u"b\\c.txt", true);
  EXPECT_EQ(Lire("base/photos/b/c.txt"), "v1");
  EXPECT_FALSE(fs::exists(Chemin("base/photos/a.txt")));
  EXPECT_EQ(Lire("base_SysTransaction/" + std::to_string(n)), "v1");
  // Clears the copy made by the rename; otherwise the last check would pass even if the deletion
  // kept none.
  Service->SupprimerRollBackInformations();
  Service->SupprimerFichier(n, false);
  EXPECT_EQ(Lire("base_SysTransaction/" + std::to_string(n)), "v1");
}

// The files of a caller's transaction (nested in it, as the services'
// own): rolled back, the folder is as it was, with no content kept aside;
// committed, as asked. The base's transactions keep the records they are given.
class ServiceFichierExterneTransaction : public ServiceFichierExterne {
 protected:
  // Prepares three files, one each to overwrite, rename and delete, then clears the rollback
  // copies so that each test starts without any.
  void SetUp() override {
    ServiceFichierExterne::SetUp();
    // Takes the place of the object attached by the parent's SetUp; the parent's TearDown detaches
    // it.
    TSetupBaseXi::SetBaseTrans(&*Base, TransRecords.get());
    Existant = Creer(u"garde.txt", "avant");
    Renomme = Creer(u"vieux.txt", "nom");
    Supprime = Creer(u"sous\\parti.txt", "parti");
    Service->SupprimerRollBackInformations();
  }
  // Creates, overwrites, renames and deletes inside one transaction ended by AFin.
  void Operations(const std::function<void(ITransactionBase&)>& AFin) {
    // Opened before the service calls, so the transactions they start are nested in it and only
    // AFin decides the outcome.
    IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
    Creer(u"neuf\\nouveau.txt", "nouveau");
    Modifier(Existant, "apres");
    // Written twice so that a rollback has to return to "avant" and not merely to the previous
    // content, "apres".
    Modifier(Existant, "encore");
    Service->ModifierNomFichier(Renomme, u"neuf\\renomme.txt", true);
    Service->SupprimerFichier(Supprime, false);
    AFin(*t);
  }

  // The kinds' folders (the copies for a base read again unsaved aside).
  std::map<std::string, std::string> Fichiers() const {
    std::map<std::string, std::string> r = Arbre();
    // Finding the prefix at position 0 means the key starts with it, which drops the folder's own
    // entry as well as the copies in it.
    std::erase_if(r, [](const auto& e) { return e.first.rfind("base_SysTransaction", 0) == 0; });
    return r;
  }

  IPtr<TBaseTransEssai> TransRecords = Nouveau<TBaseTransEssai>();
  uint32_t Existant = 0, Renomme = 0, Supprime = 0;
};

TEST_F(ServiceFichierExterneTransaction, AnnuleeLeDossierEstCommeAvant) {
  const auto LAvant = Fichiers();
  Operations([](ITransactionBase& t) { t.Rollback(); });
  // Only the folder's own key is erased: a file left in it, such as base/photos/neuf/nouveau.txt,
  // has its own key and would still make the comparison fail.
  auto LApres = Fichiers();
  // Folders made on the way may stay, empty.
  LApres.erase("base/photos/neuf");
  EXPECT_EQ(LApres, LAvant);
}

TEST_F(ServiceFichierExterneTransaction, ValideeCommeDemande) {
  Operations([](ITransactionBase& t) { t.Commit(); });
  EXPECT_EQ(Lire("base/photos/neuf/nouveau.txt"), "nouveau");
  EXPECT_EQ(Lire("base/photos/garde.txt"), "encore");
  EXPECT_EQ(Lire("base/photos/neuf/renomme.txt"), "nom");
  EXPECT_FALSE(fs::exists(Chemin("base/photos/vieux.txt")));
  EXPECT_FALSE(fs::exists(Chemin("base/photos/sous/parti.txt")));
  // Nothing kept aside after the outermost commit.
  for (const auto& [n, c] : Arbre()) EXPECT_EQ(n.find(".~annul"), std::string::npos) << n;
}

// The commit inside Operations is not final while an outer transaction is open: the new content is
// already on disk, yet the outer rollback must still find what it needs to restore the old one.
TEST_F(ServiceFichierExterneTransaction, UnNiveauValideSAnnuleAvecLeNiveauEnglobant) {
  const auto LAvant = Fichiers();
  IPtr<ITransactionBase> LEnglobante = Base->DebuterTransaction(0);
  Operations([](ITransactionBase& t) { t.Commit(); });
  EXPECT_EQ(Lire("base/photos/garde.txt"), "encore");
  LEnglobante->Rollback();
  auto LApres = Fichiers();
  LApres.erase("base/photos/neuf");
  EXPECT_EQ(LApres, LAvant);
}

// With a control that reports changes as being followed, an overwrite leaves no copy in
// base_SysTransaction.
TEST_F(ServiceFichierExterne, AucuneCopiePendantLeSuiviDesModifications) {
  struct TControleEssai : TObjetInterfacable, virtual IControleBase {
    TS_CLASSE(TControleEssai, TObjetInterfacable)
    TS_INTERFACES(IControleBase)
    TControleEssai() : TObjetInterfacable(true) {}
    bool GetSuiviModifications() override { return true; }
    void SetSuiviModifications(bool) override {}
    bool GetDiffusionModifications() override { return false; }
    void SetSqueletteActif(bool) override {}
  };
  IPtr<TControleEssai> c = Nouveau<TControleEssai>();
  TListeProxiesServicesInvocables LListe;
  // A second service on the same base and table, the only one given the control; the file itself
  // is created by the fixture's service.
  auto s = Nouveau<TServiceFichierExterne>(&LListe, &*Base, Table(), c.get());
  const uint32_t n = Creer(u"a.txt", "v1");
  TFluxSerialisable f = Flux("v2");
  const TFluxSerialisable* p = &f;
  s->ModifierFichier(n, p, false);
  EXPECT_FALSE(fs::exists(Chemin("base_SysTransaction/" + std::to_string(n))));
  // Released before its list is emptied, in the same order as TearDown.
  s = nullptr;
  LListe.Vider();
}

TEST_F(ServiceFichierExterne, LectureControleeEtSesGenres) {
  struct TCas {
    const char* Nom;
    // Runs after a.txt has been created with "abcdef" and may damage it; a number other than the
    // one received makes the read aim at another row.
    std::function<uint32_t(uint32_t)> Preparer;  // the row to read
    uint8_t Code;
  };
  essai::TSystemeFichiersEssai LSysteme;
  const TCas LCas[] = {
      {"intact", [](uint32_t n) { return n; }, 0},
      {"row unknown", [](uint32_t) { return 999u; }, R::CodeArticleInexistant},
      {"file missing",
       [this](uint32_t n) {
         fs::remove(Chemin("base/photos/a.txt"));
         return n;
       },
       R::CodeFichierAbsent},
      {"file changed",
       [this](uint32_t n) {
         // The same length, 6 bytes, so comparing sizes wouldn't reveal the change; the checksum
         // has to.
         Ecrire("base/photos/a.txt", "ABCDEF");
         return n;
       },
       R::CodeDesynchronise},
      {"read fails",
       [&](uint32_t n) {
         // Makes the first read fail with an input/output error.
         LSysteme.EchouerAppel(TOperationFichier::Lecture, 1, EIO);
         return n;
       },
       R::CodeCopieFlux},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Table()->Vider();
    // Removes what the previous case left on disk, including a damaged file.
    fs::remove_all(Chemin("base"));
    const uint32_t n = c.Preparer(Creer(u"a.txt", "abcdef"));
    // Installed after the creation, which therefore uses the real file system; only the checked
    // read meets the planned failure.
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    // A non-null start value: the check below holds on failure only if the service itself sets the
    // pointer to null.
    TFluxSerialisable* f = reinterpret_cast<TFluxSerialisable*>(1);
    EXPECT_EQ(Code([&] { Service->GetStreamFichier(n, f); }), c.Code);
    std::unique_ptr<TFluxSerialisable> LPossede(f);
    EXPECT_EQ(f != nullptr, c.Code == 0);
    LSysteme.RemettreAZero();
  }
}

// Another process holds the file exclusively: reading and writing give
// kind 3, deleting kind 9, and the content stays.
TEST_F(ServiceFichierExterne, FichierTenuParUnAutreProcessus) {
  const uint32_t n = Creer(u"a.txt", "v1");
  // Two pipes order the processes: the child writes to LPret once it holds the file, and the
  // parent's closing of LFin lets it end.
  int LPret[2], LFin[2];
  ASSERT_EQ(::pipe(LPret), 0);
  ASSERT_EQ(::pipe(LFin), 0);
  const pid_t p = ::fork();
  // The child leaves through _exit, so it runs neither the rest of the test nor the destructors of
  // the objects copied by the fork.
  if (p == 0) {
    ::close(LFin[1]);  // the parent's close is the signal to end
    auto f = TFichierReseau::CreerFichier(CheminU("base/photos/a.txt"),
                                          GOF_LectureEcritureExclusive, {}, false, false, false);
    char c = 1;
    (void)!::write(LPret[1], &c, 1);
    (void)!::read(LFin[0], &c, 1);
    ::_exit(0);
  }
  ::close(LFin[0]);
  ::close(LPret[1]);
  char c = 0;
  // Waits until the file is held. If the child ended early, the read would give 0, because the
  // parent has closed its own writing end.
  ASSERT_EQ(::read(LPret[0], &c, 1), 1);
  ::close(LPret[0]);
  TFluxSerialisable* f = nullptr;
  EXPECT_EQ(Code([&] { Service->GetStreamFichier(n, f); }), R::CodeFichierUtilise);
  EXPECT_EQ(Code([&] { Modifier(n, "v2"); }), R::CodeFichierUtilise);
  // The refusal must leave the row too, or it would be gone while its file remained.
  EXPECT_EQ(Code([&] { Service->SupprimerFichier(n, false); }), R::CodeSuppression);
  EXPECT_TRUE(Table()->ArticleExiste(n));
  ::close(LFin[1]);
  ::waitpid(p, nullptr, 0);
  EXPECT_EQ(Lire("base/photos/a.txt"), "v1");
  // The hold ended with the child, so the same read now succeeds.
  EXPECT_EQ(Code([&] { Service->GetStreamFichier(n, f); }), 0);
  delete f;
}

// A writer killed at any moment of an overwrite leaves the old content or
// the new one, whole.
TEST_F(ServiceFichierExterne, EcrivainTueLaisseLAncienOuLeNouveau) {
  // The contents differ in letter and in length, by 7 bytes, so a mixture or a cut-off file equals
  // neither. A mebibyte makes the write long enough to be interrupted.
  const std::string LAncien(1 << 20, 'a'), LNouveau((1 << 20) + 7, 'n');
  const uint32_t n = Creer(u"gros.bin", LAncien);
  // Delays in microseconds, up to 20 ms, to spread the kill over different moments of the write.
  for (int LDelai : {0, 200, 1000, 3000, 8000, 20000}) {
    SCOPED_TRACE(LDelai);
    const pid_t p = ::fork();
    if (p == 0) {
      // The child has no exit of its own: it overwrites in turn until SIGKILL, which a process
      // can't catch, so no cleaning code runs.
      for (;;) {
        Modifier(n, LNouveau, true);
        Modifier(n, LAncien, true);
      }
    }
    ::usleep(useconds_t(LDelai));
    ::kill(p, SIGKILL);
    ::waitpid(p, nullptr, 0);
    // Read after waitpid, when no writer is left.
    const std::string LContenu = Lire("base/photos/gros.bin");
    EXPECT_TRUE(LContenu == LAncien || LContenu == LNouveau) << LContenu.size();
  }
}

TEST_F(ServiceFichierExterne, FichiersObsoletesSupprimesSaufCasseEtLiens) {
  auto j = Nouveau<essai::TJournalEssai>();
  // Makes j the event journal that the service finds, so the test can read what was reported.
  TInscriptionExtensions LInscription(IAdminJournalEvenement::IID, IPtr<IAdminJournalEvenement>(j));
  Creer(u"a.jpg", "a");
  Creer(u"Sous\\B.jpg", "b");
  Creer(u"garde.txt", "l", CLettres);
  // A base written on Windows: the file's name differs from the row's by case.
  fs::rename(Chemin("base/photos/Sous"), Chemin("base/photos/sous"));
  // The row still says "Sous\B.jpg" while the disk has "sous/b.jpg"; a comparison by exact case
  // would delete a file that is in use.
  fs::rename(Chemin("base/photos/sous/B.jpg"), Chemin("base/photos/sous/b.jpg"));
  Ecrire("base/photos/obsolete.txt", "x");
  // The only file of its folder: once it is deleted, the emptied folder must go as well.
  Ecrire("base/photos/vide/x.txt", "x");
  Ecrire("base/lettres/obsolete.txt", "x");
  Ecrire("dehors/y.txt", "y");
  // The cleaning must not go through the link: y.txt has no row and would be deleted as obsolete.
  fs::create_directory_symlink(Chemin("dehors"), Chemin("base/photos/lien"));
  Service->SupprimerFichiersObsoletes();
  EXPECT_TRUE(fs::exists(Chemin("base/photos/a.jpg")));
  EXPECT_EQ(Lire("base/photos/sous/b.jpg"), "b");
  EXPECT_FALSE(fs::exists(Chemin("base/photos/obsolete.txt")));
  EXPECT_FALSE(fs::exists(Chemin("base/photos/vide")));
  EXPECT_TRUE(fs::exists(Chemin("base/lettres/obsolete.txt")));
  EXPECT_EQ(Lire("dehors/y.txt"), "y");
  EXPECT_TRUE(fs::is_symlink(Chemin("base/photos/lien")));
  // Exactly one event, containing the path as it is on disk, although that file was kept.
  ASSERT_EQ(j->Evenements.size(), 1u);
  EXPECT_NE(j->Evenements[0].find(u"sous/b.jpg"), UString::npos) << VersUtf8(j->Evenements[0]);
}

// The remote read: the dispatch checks the method's special authorisation
// 8 before anything runs; the number travels as the row's Ident.
class TCanalAutorisationsEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalAutorisationsEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalAutorisationsEssai(uint32_t AAccordees)
      : TObjetInterfacable(true), FAccordees(AAccordees) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable* AProxy, int32_t AIndice,
                           const UString&) override {
    // A proxy that can't describe its methods is refused, since what the method demands can't be
    // known.
    auto* a = dynamic_cast<IAvecInfoServiceInvocable*>(AProxy);
    if (!a) return false;
    const uint32_t LDemandees =
        a->GetInfoServiceInvocable()->GetInfoMethodeDIndice(AIndice)->FAutorisationsSpeciales;
    // Each bit demanded must be granted. With 8 demanded and 4 granted, 8 & ~4 leaves 8 and the
    // call is refused; with 8 granted, 0 is left and it passes. A method that demands nothing
    // passes whatever is granted.
    return (LDemandees & ~FAccordees) == 0;
  }

 private:
  uint32_t FAccordees;
};

TEST_F(ServiceFichierExterne, LectureDistanteAvecLAutorisation8Seulement) {
  // Both ends live in this process, each linked to the other: the service is in the server's list,
  // while the test calls it through a proxy on the client's side.
  auto Serveur = Nouveau<TInterlocuteurBoucle>(0);
  auto Client = Nouveau<TInterlocuteurBoucle>(1);
  Serveur->Relier(Client.get());
  Client->Relier(Serveur.get());
  auto s = Nouveau<TServiceFichierExterneServeur>(Serveur->GetListeProxies(), &*Base, Table());
  auto LProxy = Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IServiceFichierExterneServeur>(), false, KTousTypesDeClient);
  LProxy->SetInvocateurService(
      Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  IPtr<IServiceFichierExterneServeur> i = As<IServiceFichierExterneServeur>(LProxy);
  const uint32_t n = Creer(u"a.txt", "abc");
  // The Ident is what the client sends, not the row number used by the local calls.
  const uint32_t LIdent = Table()->Article(n).Ident;
  // Nothing granted, another bit granted, then the right one: the 4 shows that having some
  // authorisation isn't enough.
  for (uint32_t LAccordees : {0u, 4u, 8u}) {
    SCOPED_TRACE(LAccordees);
    Serveur->SetAutorisationInvocation(Nouveau<TCanalAutorisationsEssai>(LAccordees));
    TFluxSerialisable* f = nullptr;
    try {
      i->GetStreamFichierServeur(LIdent, f);
      // Reached only when the call returned, so it fails the test if a call with 0 or 4 gets
      // through.
      EXPECT_EQ(LAccordees, 8u);
      ASSERT_TRUE(f);
      EXPECT_EQ(OctetsEnHexa16(CalculerMD5Octets(f->Octets())), Md5("abc"));
    } catch (const Exception& e) {
      EXPECT_NE(LAccordees, 8u);
      EXPECT_NE(e.Message().find(u"refusé"), UString::npos) << VersUtf8(e.Message());
    }
    delete f;
  }
  // An unknown number is refused without reading anything.
  TFluxSerialisable* f = nullptr;
  // The last pass of the loop left authorisation 8 in place, so this refusal comes from the
  // unknown number and not from the dispatch.
  EXPECT_THROW(i->GetStreamFichierServeur(LIdent + 1000, f), Exception);
  EXPECT_EQ(f, nullptr);
  // The links are undone by hand while both ends still exist: first the proxy's invoker, which was
  // given the client, then the authorisation and the server's list.
  LProxy->SetInvocateurService(nullptr);
  Serveur->SetAutorisationInvocation(nullptr);
  Serveur->GetListeProxies()->Vider();
}

}  // namespace
}  // namespace service_fichier_externe
}  // namespace tessaron
