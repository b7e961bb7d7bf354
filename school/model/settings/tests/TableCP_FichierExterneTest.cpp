// The external-files table over a temporary root: its unique index and
// searches, the kinds' folders from a configuration of the test's own, the
// checks and loading of the files on disk, relative paths that would leave
// their root (never opened), and the result objects with their messages and
// stored form.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/CryptographieMS.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

namespace table_fichier_externe_test {

// Kinds 1 and 2 have an entry in the test's configuration. Kind 9 has none, so InfosGenre gives
// null for it, and the tests use it wherever a kind without a folder is wanted.
constexpr uint32_t CPhotos = 1;
constexpr uint32_t CLettres = 2;
constexpr uint32_t CGenreInconnu = 9;

// Kind 1 in "<base>/photos", kind 2 in "<base>/lettres", under the folder
// given to Initialiser.
class TConfigurationEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
 public:
  TS_CLASSE(TConfigurationEssai, TObjetInterfacable)
  TS_INTERFACES(IConfigurationFichierExterne)
  explicit TConfigurationEssai(UString ABase) : TObjetInterfacable(true) { Initialiser(ABase); }
  // The map is created by CreerNonCompte and held by a raw pointer, so nothing releases it unless
  // Detruire is called here.
  ~TConfigurationEssai() override { FGenres->Detruire(); }
  // The static downcast relies on Initialiser being the only place that fills the map, with
  // nothing but TInfosGenreFichierExterne objects. Another type stored there would make the cast
  // undefined.
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
    TObjetInterfacable* v = nullptr;
    return FGenres->PremiereValeurDeCle(AGenre, v) ? static_cast<TInfosGenreFichierExterne*>(v)
                                                   : nullptr;
  }
  TAssociationCardinalObjet* InfosGenres() override { return FGenres; }
  // Emptying the map first lets a second call replace the two kinds with ones rooted in the new
  // folder. FBase has to change in the same call, because RepertoireTransaction is derived from
  // it.
  void Initialiser(const UString& ARepertoireBase) override {
    FBase = ARepertoireBase;
    FGenres->Vider();
    FGenres->SetValeur(
        CPhotos, CreerNonCompte<TInfosGenreFichierExterne>(CPhotos, ARepertoireBase, u"photos"));
    FGenres->SetValeur(
        CLettres, CreerNonCompte<TInfosGenreFichierExterne>(CLettres, ARepertoireBase, u"lettres"));
  }
  // The suffix is joined without a separator, so the folder lies beside the base and not inside
  // it: "/t/autre" gives "/t/autre_SysTransaction".
  UString RepertoireTransaction() override { return FBase + u"_SysTransaction"; }

 private:
  UString FBase;
  // Created by a member initialiser because the constructor's body already calls Initialiser,
  // which empties and fills this map.
  TAssociationCardinalObjet* FGenres = CreerNonCompte<TAssociationCardinalObjet>(true, false);
};

class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(TInstanciateurEssai, TInstanciateurConfigurationFichierExterne)
  explicit TInstanciateurEssai(UString ABase)
      : TInstanciateurConfigurationFichierExterne(nullptr), FBase(std::move(ABase)) {}
  // Each call builds a separate configuration over the same FBase and counts it. DossiersDesGenres
  // reads the counter to see that the table keeps one configuration across many queries and asks
  // for another after DefinirRepertoireBase.
  IPtr<IConfigurationFichierExterne> Instancier() override {
    ++Instances;
    return Nouveau<TConfigurationEssai>(FBase);
  }
  int Instances = 0;

 private:
  UString FBase;
};

// Lets a unique_ptr end the table's life through Detruire, where the default deleter would use a
// plain delete.
struct TDetruireTable {
  void operator()(TXiFichierExterne* t) const { t->Detruire(); }
};

// Gives a digest in the form the rows store: the MD5 of the raw bytes, written as hexadecimal
// text. The content may hold any byte, since the length is passed explicitly.
UString EmpreinteEssai(const std::string& AContenu) {
  return OctetsEnHexa16(CalculerMD5(AContenu.data(), AContenu.size()));
}

class FichiersExternes : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    Instanciateur = Nouveau<TInstanciateurEssai>(CheminU("base"));
    Table->SetInstanciateur(Instanciateur);
  }
  // A row of kind AGenre whose file, written under the kind's folder (or at
  // AEcrireSous, relative to the test folder), holds AContenu.
  uint32_t Ajouter(uint32_t AGenre, const UString& ACheminRelatif, const std::string& AContenu,
                   const std::string& AEcrireSous = {}) {
    // Only the path on disk gets forward slashes. The row keeps its backslashes, so "b\z.jpg" is
    // stored as such while the file is written to "base/photos/b/z.jpg", and the table has to make
    // the conversion itself.
    std::string LRelatif = VersUtf8(ACheminRelatif);
    std::replace(LRelatif.begin(), LRelatif.end(), '\\', '/');
    // Every kind other than CPhotos falls into the "lettres" folder here, so a row of an
    // unconfigured kind should come with AEcrireSous.
    Ecrire(AEcrireSous.empty() ? (AGenre == CPhotos ? "base/photos/" : "base/lettres/") + LRelatif
                               : AEcrireSous,
           AContenu);
    // Size and digest come from the content just written, so row and file agree when this returns.
    // Tests that want a mismatch change the file or the row afterwards.
    TypeFichierExterne r;
    r.Genre = AGenre;
    r.CheminRelatif = ACheminRelatif;
    r.Taille = static_cast<int64_t>(AContenu.size());
    r.Checksum = EmpreinteEssai(AContenu);
    return Table->CreerArticle(r);
  }
  // The code of the result that ChargerFichier raises, 0 when it loads.
  uint8_t CodeChargement(uint32_t N, UString* ADetail = nullptr, std::string* AContenu = nullptr) {
    // Turns both outcomes into a number that the tables of cases can compare. 0 is free to mean
    // "loaded" because it is the success code, for which EstErreur is false.
    try {
      auto f = Table->ChargerFichier(N);
      if (AContenu)
        AContenu->assign(reinterpret_cast<const char*>(f->Octets().data()), f->Octets().size());
      // The stream must come back rewound, so that a caller can read the content from its first
      // byte.
      EXPECT_EQ(f->GetPosition(), 0);
      return 0;
    } catch (const EResultat& e) {
      // The exception carries its result as an object, which is asked for the interface. If it
      // does not have it, the check fails and 255 is returned, so that the caller's comparison
      // fails too and a null result is not used.
      auto r = Supports<IResultatFichierExterne>(e.GetResultat());
      EXPECT_TRUE(r) << VersUtf8(e.Message());
      if (!r) return 255;
      if (ADetail) *ADetail = dynamic_cast<TResultatFichierExterne&>(*r).Detail();
      return r->GetCode();
    }
  }

  IPtr<TInstanciateurEssai> Instanciateur;
  // Declared after Instanciateur, so it is destroyed before it: the fixture still holds the
  // instantiator while the table goes away.
  std::unique_ptr<TXiFichierExterne, TDetruireTable> Table{CreerNonCompte<TXiFichierExterne>()};
};

}  // namespace table_fichier_externe_test

using namespace table_fichier_externe_test;

TEST_F(FichiersExternes, IndexUniqueEtRecherches) {
  // Rows are created in the order c, a, z so that the sorted list expected below cannot be
  // confused with the order of creation.
  const uint32_t c = Ajouter(CPhotos, u"c.jpg", "c");
  const uint32_t a = Ajouter(CPhotos, u"a.jpg", "a");
  const uint32_t z = Ajouter(CPhotos, u"b\\z.jpg", "z");
  const uint32_t l = Ajouter(CLettres, u"a.jpg", "lettre");
  // The same kind and path again is refused; the same path of another kind
  // was not.
  TypeFichierExterne LDouble;
  // Only the kind and the path are filled in. Size and digest differ from those of the first
  // "a.jpg" row, which shows that they play no part in uniqueness.
  LDouble.Genre = CPhotos;
  LDouble.CheminRelatif = u"a.jpg";
  EXPECT_THROW(Table->CreerArticle(LDouble), Exception);
  // Three photos and one letter: the refused row left no entry behind in the index.
  EXPECT_EQ(Table->IndexIdent()->NbNumeros(), 4);

  EXPECT_EQ(Table->TrouverFichier(CPhotos, u"a.jpg"), a);
  EXPECT_EQ(Table->TrouverFichier(CLettres, u"a.jpg"), l);
  EXPECT_EQ(Table->TrouverFichier(CLettres, u"c.jpg"), 0u);
  EXPECT_TRUE(Table->FichierExiste(CPhotos, u"b\\z.jpg"));
  // Paths are compared as stored, without treating the two separators as equal.
  EXPECT_FALSE(Table->FichierExiste(CPhotos, u"b/z.jpg"));
  // Starts at a value that is not expected, so the check on n passes only if the search has
  // written to it.
  uint32_t n = 99;
  EXPECT_TRUE(Table->ChercherFichier(CPhotos, u"c.jpg", n));
  EXPECT_EQ(n, c);
  EXPECT_FALSE(Table->ChercherFichier(CGenreInconnu, u"c.jpg", n));

  TypeListeCardinal LListe;
  // A leftover element shows that the list is replaced and not extended: the count below is 3, not
  // 4. The rows then come in the order of their paths, "a.jpg", "b\z.jpg", "c.jpg".
  LListe.Append(12345u);
  Table->GetFichiersDuGenre(CPhotos, LListe);
  ASSERT_EQ(LListe.Count(), 3);
  EXPECT_EQ(LListe[0], a);
  EXPECT_EQ(LListe[1], z);
  EXPECT_EQ(LListe[2], c);
  Table->GetFichiersDuGenre(CGenreInconnu, LListe);
  EXPECT_EQ(LListe.Count(), 0);

  EXPECT_EQ(Table->GetGenre(l), CLettres);
  EXPECT_EQ(Table->GetNomFichier(z), u"z.jpg");
  bool LEgal = false;
  // The return value is not the answer: it is true here for equal and unequal paths alike, and the
  // comparison comes back through LEgal. Case counts, so "B\z.jpg" differs from "b\z.jpg".
  EXPECT_TRUE(Table->CheminRelatifEgal(z, u"b\\z.jpg", LEgal));
  EXPECT_TRUE(LEgal);
  EXPECT_TRUE(Table->CheminRelatifEgal(z, u"B\\z.jpg", LEgal));
  EXPECT_FALSE(LEgal);

  // An absent row.
  const uint32_t LAbsent = 1000;
  // The simple queries answer an absent row with 0, an empty string or false. VerifierFichier
  // raises instead, and ChargerFichier reports it through a result code, so callers have to handle
  // three conventions.
  EXPECT_EQ(Table->GetGenre(LAbsent), 0u);
  EXPECT_EQ(Table->GetNomFichier(LAbsent), u"");
  EXPECT_EQ(Table->GetCheminComplet(LAbsent, true), u"");
  EXPECT_EQ(Table->GetCheminRelatifGenre(LAbsent, true), u"");
  EXPECT_FALSE(Table->FichierPhysiqueExiste(LAbsent));
  EXPECT_FALSE(Table->FichierSynchronise(LAbsent));
  // Even an empty path is not equal to that of an absent row, so LEgal cannot be taken as true by
  // default.
  EXPECT_TRUE(Table->CheminRelatifEgal(LAbsent, u"", LEgal));
  EXPECT_FALSE(LEgal);
  bool LExiste = true;
  EXPECT_THROW(Table->VerifierFichier(LAbsent, LExiste), EExceptionArticleInexistant);
  EXPECT_EQ(CodeChargement(LAbsent), TResultatFichierExterne::CodeArticleInexistant);
}

TEST_F(FichiersExternes, DossiersDesGenres) {
  const uint32_t z = Ajouter(CPhotos, u"b\\z.jpg", "z");
  // Kind 9 has no folder, so the file is written directly under the test folder. The row itself is
  // accepted: a missing configuration only shows when the file is looked for.
  const uint32_t LInconnu = Ajouter(CGenreInconnu, u"x\\y.txt", "y", "ailleurs.txt");
  EXPECT_EQ(Table->GetRepertoireRacinePrincipal(CPhotos), CheminU("base"));
  EXPECT_EQ(Table->GetSousRepertoireGenre(CLettres), u"lettres");
  EXPECT_EQ(Table->GetRepertoireRacineGenre(CPhotos), CheminU("base/photos"));
  EXPECT_EQ(Table->GetRepertoireRacineGenre(CGenreInconnu), u"");
  EXPECT_EQ(Table->GetSousRepertoireGenre(CGenreInconnu), u"");

  EXPECT_EQ(Table->GetCheminComplet(z, false), CheminU("base/photos/b/z.jpg"));
  EXPECT_EQ(Table->GetCheminComplet(z, true), CheminU("base/photos/b/z.jpg"));
  // Without a root there is nothing to join, and the stored path comes back unchanged, backslashes
  // included.
  EXPECT_EQ(Table->GetCheminComplet(LInconnu), u"x\\y.txt");
  EXPECT_EQ(Table->GetCheminRelatifGenre(z, false), u"b\\z.jpg");
  // With true, the kind's subfolder is put in front with a forward slash while the stored part
  // keeps its backslashes, hence the mixed separators.
  EXPECT_EQ(Table->GetCheminRelatifGenre(z, true), u"photos/b\\z.jpg");
  // A kind without a root: nothing can be read.
  EXPECT_FALSE(Table->FichierPhysiqueExiste(LInconnu));
  UString LDetail;
  EXPECT_EQ(CodeChargement(LInconnu, &LDetail), TResultatFichierExterne::CodeIndetermine);
  EXPECT_EQ(LDetail, u"x\\y.txt");

  struct TCas {
    const char16_t* Complet;
    const char16_t* Racine;
    const char16_t* Relatif;
  };
  // The remainder after the root is given with backslashes, whether or not the root ends with a
  // separator. A path that is not under the root comes back whole, with its separators converted:
  // "/ailleurs/z.jpg" under "/r" gives "\ailleurs\z.jpg".
  const TCas LCas[] = {
      {u"/r/photos/b/z.jpg", u"/r/photos", u"b\\z.jpg"},
      {u"/r/photos/b/z.jpg", u"/r/photos/", u"b\\z.jpg"},
      {u"C:\\r\\photos\\z.jpg", u"C:\\r", u"photos\\z.jpg"},
      {u"/ailleurs/z.jpg", u"/r", u"\\ailleurs\\z.jpg"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDepuisRacine(c.Complet, c.Racine), c.Relatif)
        << VersUtf8(c.Complet);

  // One configuration until the base's folder is given, then a new one.
  EXPECT_EQ(Instanciateur->Instances, 1);
  Table->DefinirRepertoireBase(CheminU("autre"));
  EXPECT_EQ(Instanciateur->Instances, 2);
  EXPECT_EQ(Table->GetRepertoireRacineGenre(CPhotos), CheminU("autre/photos"));
  UString LTransaction;
  Table->GetRepertoireTransaction(LTransaction);
  EXPECT_EQ(LTransaction, CheminU("autre") + u"_SysTransaction");
  ASSERT_NE(Table->GetInfosGenres(), nullptr);
  EXPECT_TRUE(Table->GetInfosGenres()->ContientCle(CLettres));

  // Without an instanciator, no folder.
  Table->SetInstanciateur(nullptr);
  EXPECT_EQ(Table->GetRepertoireRacineGenre(CPhotos), u"");
  EXPECT_EQ(Table->GetInfosGenres(), nullptr);
  Table->GetRepertoireTransaction(LTransaction);
  EXPECT_EQ(LTransaction, u"");
  // The file of z is still on disk and unchanged, but without a configuration the table has no
  // root from which to find it.
  EXPECT_FALSE(Table->FichierSynchronise(z));
}

TEST_F(FichiersExternes, FichierSurDisqueCompareALaLigne) {
  // Changer is applied to a row and file that agree. Existe is what VerifierFichier must put in
  // its output parameter, and it is false for a file that is present but differs from its row.
  // Code is what loading must report, 0 for success.
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Changer;
    bool Synchronise;
    bool Existe;
    uint8_t Code;
  };
  const TCas LCas[] = {
      {"intact", [](uint32_t) {}, true, true, 0},
      {"digest stored in lower case",
       [this](uint32_t n) {
         TypeFichierExterne r;
         Table->Lire(n, r);
         // The digest comparison must ignore case, since a row may hold the same hexadecimal
         // digits in lower case.
         for (auto& c : r.Checksum) c = static_cast<char16_t>(std::tolower(c));
         Table->Modifier(n, r);
       },
       true, true, 0},
      {"same size, other content", [this](uint32_t) { Ecrire("base/photos/p/a.jpg", "ABCDEF"); },
       false, false, TResultatFichierExterne::CodeDesynchronise},
      {"other size", [this](uint32_t) { Ecrire("base/photos/p/a.jpg", "abcdefg"); }, false, false,
       TResultatFichierExterne::CodeDesynchronise},
      {"file missing", [this](uint32_t) { std::filesystem::remove(Chemin("base/photos/p/a.jpg")); },
       false, false, TResultatFichierExterne::CodeFichierAbsent},
      {"a folder in its place",
       [this](uint32_t) {
         // The file has to go first, because create_directory cannot replace it. The folder then
         // counts as no physical file, yet loading reports a copy error and not an absent file.
         std::filesystem::remove(Chemin("base/photos/p/a.jpg"));
         std::filesystem::create_directory(Chemin("base/photos/p/a.jpg"));
       },
       false, false, TResultatFichierExterne::CodeCopieFlux},
      // Bases come from systems where names have no case.
      {"the row names the file in another case",
       [this](uint32_t n) {
         TypeFichierExterne r;
         Table->Lire(n, r);
         // The disk still holds "p/a.jpg", so on a file system that distinguishes case the exact
         // name would not open. The table must find the file anyway, unlike CheminRelatifEgal,
         // which compares strictly.
         r.CheminRelatif = u"P\\A.JPG";
         Table->Modifier(n, r);
       },
       true, true, 0},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case needs a fresh start. The folder left in place of "a.jpg" by one case would block
    // the next write, and a row left in the table would make the unique index refuse the same kind
    // and path.
    std::filesystem::remove_all(Chemin("base"));
    Table->Vider();
    const uint32_t n = Ajouter(CPhotos, u"p\\a.jpg", "abcdef");
    c.Changer(n);
    EXPECT_EQ(Table->FichierSynchronise(n), c.Synchronise);
    // Starts as the opposite of the expected value, so the check below fails if the method leaves
    // it untouched.
    bool LExiste = !c.Existe;
    EXPECT_TRUE(Table->VerifierFichier(n, LExiste));
    EXPECT_EQ(LExiste, c.Existe);
    // Presence is judged apart from content: a desynchronised file still exists physically. Only
    // the missing file and the folder in its place give false.
    EXPECT_EQ(Table->FichierPhysiqueExiste(n),
              c.Code != TResultatFichierExterne::CodeCopieFlux &&
                  c.Code != TResultatFichierExterne::CodeFichierAbsent);
    std::string LContenu;
    EXPECT_EQ(CodeChargement(n, nullptr, &LContenu), c.Code);
    if (c.Code == 0) {
      EXPECT_EQ(LContenu, "abcdef");
    }
  }
}

TEST_F(FichiersExternes, MessageDuFichierDesynchronise) {
  const uint32_t n = Ajouter(CPhotos, u"a.jpg", "abc");
  // The replacement has the same three bytes of length, so the sizes agree and only the digest
  // tells the contents apart.
  Ecrire("base/photos/a.jpg", "xyz");
  try {
    Table->ChargerFichier(n);
    FAIL() << "loaded";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Le fichier physique est desynchronisé des informations de la base");
  }
}

TEST_F(FichiersExternes, TailleCompareeAvantToutChargement) {
  const uint32_t n = Ajouter(CPhotos, u"a.jpg", "abc");
  Ecrire("base/photos/a.jpg", std::string(100000, 'x'));
  // The substitute is installed after the files are written, so the calls it counts come from the
  // load alone. It is declared before LSubstitution and therefore outlives it.
  essai::TSystemeFichiersEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  EXPECT_EQ(CodeChargement(n), TResultatFichierExterne::CodeDesynchronise);
  // The sizes, 100000 against 3, already settle the answer, so a large file must be refused
  // without reading a single byte.
  EXPECT_EQ(LSysteme.Appels(TOperationFichier::Lecture), 0u);
}

TEST_F(FichiersExternes, EchecDeLectureApresOuverture) {
  const uint32_t n = Ajouter(CPhotos, u"a.jpg", "abc");
  essai::TSystemeFichiersEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  // The first read call fails with EIO although the file is present and correct. The same failure
  // gives CodeCopieFlux when loading but plain false from FichierSynchronise, and once it is
  // removed the load succeeds again.
  LSysteme.EchouerAppel(TOperationFichier::Lecture, 1, EIO);
  EXPECT_EQ(CodeChargement(n), TResultatFichierExterne::CodeCopieFlux);
  EXPECT_TRUE(LSysteme.AppelEchoue());
  LSysteme.RemettreAZero();
  LSysteme.EchouerAppel(TOperationFichier::Lecture, 1, EIO);
  EXPECT_FALSE(Table->FichierSynchronise(n));
  LSysteme.RemettreAZero();
  EXPECT_EQ(CodeChargement(n), 0);
}

// Relative paths from clients and foreign bases that would leave the kind's
// root: a file with the row's very size and digest waits where a plain join
// would lead, and is never opened.
TEST_F(FichiersExternes, CheminsQuiSortentDeLaRacineRefuses) {
  const std::string LContenu = "secret";
  Ecrire("dehors/x", LContenu);
  std::filesystem::create_directories(Chemin("base/photos"));
  // The path "lien\x" has no ".." and looks as if it stays under the root, but the link leads to
  // "dehors". Checking the text of the path alone would let it through.
  std::filesystem::create_directory_symlink(Chemin("dehors"), Chemin("base/photos/lien"));
  const UString LAbsolu = CheminU("dehors/x");
  // From "base/photos", two steps up lead to "dehors/x"; the second path enters "a" and so needs
  // three. The last string is given its length because the literal would otherwise end at its
  // embedded null.
  const UString LChemins[] = {
      u"..\\..\\dehors\\x",
      u"a\\..\\..\\..\\dehors\\x",
      LAbsolu,
      u"C:\\x",
      u"\\\\serveur\\x",
      u"lien\\x",
      u"..",
      u"",
      UString(u"a\0b", 3),
  };
  for (const auto& LChemin : LChemins) {
    SCOPED_TRACE(VersUtf8(LChemin));
    Table->Vider();
    TypeFichierExterne r;
    r.Genre = CPhotos;
    r.CheminRelatif = LChemin;
    r.Taille = static_cast<int64_t>(LContenu.size());
    r.Checksum = EmpreinteEssai(LContenu);
    // The table accepts such a row as it is. The refusal comes only when the file is looked for,
    // so each method that reaches the disk has to apply it.
    const uint32_t n = Table->CreerArticle(r);
    essai::TSystemeFichiersEssai LSysteme;
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    EXPECT_FALSE(Table->FichierPhysiqueExiste(n));
    EXPECT_FALSE(Table->FichierSynchronise(n));
    bool LExiste = true;
    EXPECT_FALSE(Table->VerifierFichier(n, LExiste));
    EXPECT_FALSE(LExiste);
    UString LDetail;
    EXPECT_EQ(CodeChargement(n, &LDetail), TResultatFichierExterne::CodeIndetermine);
    EXPECT_EQ(LDetail, LChemin);
    // Covers all four calls above: the path must be rejected before any open, not after comparing
    // the content.
    EXPECT_EQ(LSysteme.Appels(TOperationFichier::Ouverture), 0u);
    // The row stays as stored.
    EXPECT_EQ(Table->Article(n).CheminRelatif, LChemin);
  }
  // Inside the root, a link that stays inside is followed.
  std::filesystem::create_directory_symlink(Chemin("base/photos/p"), Chemin("base/photos/q"));
  Table->Vider();
  // The link "q" was made before its target existed; this write creates "p" and gives the link
  // somewhere to lead.
  const uint32_t n = Ajouter(CPhotos, u"p\\y", "dedans");
  TypeFichierExterne r = Table->Article(n);
  r.CheminRelatif = u"q\\y";
  // The copy carries the identifier of row n. It is cleared so that this one is created as a
  // separate row, whose path "q\y" differs from "p\y" and so passes the unique index.
  r.Ident = 0;
  const uint32_t q = Table->CreerArticle(r);
  EXPECT_TRUE(Table->FichierSynchronise(q));
}

TEST(ResultatFichierExterne, Messages) {
  struct TCas {
    uint8_t Code;
    const char16_t* Detail;
    const char16_t* Message;
  };
  // A detail that is not empty is added in parentheses, whatever the code. Codes past the last
  // known one, such as 10 and 255, take the message of the undetermined error and still count as
  // errors.
  const TCas LCas[] = {
      {0, u"", u"Succès"},
      {1, u"", u"Erreur indéterminée"},
      {2, u"", u"Le fichier externe n'existe pas dans la base"},
      {3, u"", u"Le fichier externe est utilisé par un autre processus"},
      {4, u"", u"Le fichier physique est desynchronisé des informations de la base"},
      {5, u"", u"Erreur de copie de flux"},
      {6, u"", u"L'article n'existe pas dans la base"},
      {7, u"F", u"Erreur lors de la création des répertoires (F)"},
      {8, u"", u"Erreur lors du renommage du fichier physique"},
      {9, u"", u"Erreur lors de la suppression du fichier physique"},
      {10, u"", u"Erreur indéterminée"},
      {255, u"d", u"Erreur indéterminée (d)"},
  };
  for (const auto& c : LCas) {
    auto r = Nouveau<TResultatFichierExterne>(c.Code, c.Detail);
    EXPECT_EQ(r->GetMessage(), c.Message) << int{c.Code};
    EXPECT_EQ(r->EstErreur(), c.Code != 0) << int{c.Code};
  }
}

TEST(ResultatFichierExterne, TraverseUnFluxBinaireEtRevientTelQuel) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  // Lever reports by raising, so the exception to store is obtained by catching it. The stream
  // must then be rewound before LireException can read what was written.
  try {
    TResultatFichierExterne::Lever(TResultatFichierExterne::CodeCreationRepertoires, u"/r/photos");
  } catch (EResultat& e) {
    f->EcrireObjet(&e, TFSTout::Instance());
  }
  LFlux.SetPosition(0);
  auto LLue = LireException(f.get(), TFSTout::Instance());
  ASSERT_TRUE(LLue);
  try {
    LLue->Relancer();
    FAIL() << "not raised";
  } catch (const EResultat& e) {
    // Relancer must raise the exact class that was stored; a base class would escape handlers
    // written for EResultat.
    EXPECT_EQ(typeid(e), typeid(EResultat));
    EXPECT_EQ(e.Message(), u"Erreur lors de la création des répertoires (/r/photos)");
    auto r = Supports<IResultatFichierExterne>(e.GetResultat());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetCode(), TResultatFichierExterne::CodeCreationRepertoires);
    EXPECT_EQ(dynamic_cast<TResultatFichierExterne&>(*r).Detail(), u"/r/photos");
  }

  // The stored form: TResultat's (no sub-result), the code as a Cardinal,
  // then the detail.
  TMemoryStream LCorps;
  auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LCorps);
  Nouveau<TResultatFichierExterne>(uint8_t{4}, u"d")->Serialiser(g.get(), TFSTout::Instance());
  // Four zero bytes for the absent sub-result, then the code 4 in four bytes, lowest first, then
  // the length 1 of the detail and its single character.
  EXPECT_EQ(LCorps.Octets(), (std::vector<uint8_t>{0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 'd'}));
  // A code that is no byte is refused.
  TMemoryStream LMauvais(std::vector<uint8_t>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
  auto h = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LMauvais);
  auto LResultat = Nouveau<TResultatFichierExterne>(uint8_t{2}, u"avant");
  EXPECT_THROW(LResultat->Deserialiser(h.get(), TFSTout::Instance()), EReadError);
  EXPECT_EQ(LResultat->GetCode(), 2);
  EXPECT_EQ(LResultat->Detail(), u"avant");
}

}  // namespace tessaron
