// The one-file layout over hand-made files: the header variants and their
// refusals, the data and command sections with their counts checked before
// use, and the skeleton of a file with the file written back from it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/FichierReseau.h"
#include "essais/ConteneurEssai.h"
#include "essais/Octets.h"
#include "essais/SectionsEssai.h"
#include "foundation/noyau/Flux.h"
#include "school/files/ListeNetFormatterClassSco.h"

namespace tessaron {
namespace test_net_database_formatter {

using essai::Chaine;
using essai::Entier;
using essai::Octets;
using essai::operator+;
using ::testing::HasSubstr;

// These small builders write the file bytes by hand, so what the tests expect does not depend on
// the product's own writer. The signature goes low byte first: 0x1653 gives 0x53, 0x16, then the
// file version and the header variant.
Octets Entete4(uint16_t ASignature, uint8_t AVersionFichier, uint8_t AVariant) {
  return {static_cast<uint8_t>(ASignature), static_cast<uint8_t>(ASignature >> 8), AVersionFichier,
          AVariant};
}

// The count written first is the size of ANumeros, so passing three numbers gives a well-formed
// list with a count of 3. The "3 numbers" case relies on this to reach the version check instead
// of a truncation error.
Octets Version(const std::vector<int32_t>& ANumeros) {
  Octets r = Entier(static_cast<int32_t>(ANumeros.size()));
  for (int32_t n : ANumeros) r = r + Entier(n);
  return r;
}

// A short string of ATaille bytes: length byte, then the characters.
Octets ChaineCourte(const std::string& s, size_t ATaille) {
  // The field starts zero-filled and keeps its full width whatever the text: "KIV" in 256 bytes
  // gives 3, the three letters, then 252 zeros. ATaille must be at least s.size() + 1, because the
  // copy has no bound of its own.
  Octets r(ATaille);
  r[0] = static_cast<uint8_t>(s.size());
  std::copy(s.begin(), s.end(), r.begin() + 1);
  return r;
}

// 48 bytes in all: the announced number of data sections, the flags, and the 40-byte identifier
// field.
Octets EnteteBase(int32_t ANombre, uint32_t AFlags = 0, const std::string& AIdentifiant = {}) {
  return Entier(ANombre) + Entier(static_cast<int32_t>(AFlags)) + ChaineCourte(AIdentifiant, 40);
}

// Header variant 3 of the school layout, then the parameters section.
Octets EnteteV3(int32_t ANombre, const std::vector<int32_t>& AVersion = {22, 5, 0, 3}) {
  // 76 bytes with a version of four numbers: 4 + 4 + 20 + 48. The result stops at the base header,
  // so a test that wants a readable file appends Parametres() itself. The 1 after the first four
  // bytes is what the reader reports as PCV_NEBRIX.
  return Entete4(0x1653, 1, 3) + Entier(1) + Version(AVersion) + EnteteBase(ANombre);
}

// The parameters of the tests' container: one string.
Octets Parametres(const std::string& AParametre = "p") {
  // The size counts encoded bytes, the string's own 4-byte length included: "p" announces 5.
  const Octets c = Chaine(AParametre);
  return Chaine("PARAM") + Entier(static_cast<int32_t>(c.size())) + c;
}

// The content as a test datum stores it: a count, then a number and a string for each article. {1,
// "un"} alone takes 4 + 4 + 6 = 14 bytes.
Octets ContenuEssai(const std::vector<std::pair<int32_t, std::string>>& AArticles) {
  Octets r = Entier(static_cast<int32_t>(AArticles.size()));
  for (const auto& [n, t] : AArticles) r = r + Entier(n) + Chaine(t);
  return r;
}

// ADelta changes only the announced size, never the content, which gives sections whose size lies.
// An empty content is 4 bytes long, so a delta of 1000 announces 1004 and a delta of -100
// announces -96.
Octets Donnee(const std::string& ANom, const Octets& AContenu, int32_t ADelta = 0) {
  return Chaine("DATA") + Chaine(ANom) + Chaine("TNetDonneeEssai") +
         Entier(static_cast<int32_t>(AContenu.size()) + ADelta) + AContenu;
}

// A stored base of the tests with the school's registry, its container of
// one parameter string, and the data T1 and T2 (and OBSERVATIONINDIVIDUELEVE).
class FormatBaseSco : public ::testing::Test {
 protected:
  FormatBaseSco() {
    // Commands are read only from a file of the program's version.
    FBase->FVersion = FBase->FVersionFichier = FBase->FVersionProgramme = {24, 0, 5, 0};
    // The container is handed plain pointers while T1, T2 and TObs keep their data in the fixture.
    // The destructor makes the matching withdrawals.
    for (const auto& d : {T1, T2, TObs}) FConteneur->AjouterNetDonnee(d.get());
  }
  // This body runs before the members are destroyed. The three data are declared after FConteneur
  // and so are destroyed before it, which is why they are withdrawn here, while both sides still
  // exist.
  ~FormatBaseSco() override {
    for (const auto& d : {T1, T2, TObs}) FConteneur->RetirerNetDonnee(d.get());
  }
  // Reads AOctets whole: the messages of its errors, or "échec" and those
  // of its failure.
  std::string Lire(const Octets& AOctets) {
    // The stream belongs to the fixture, not to this call, so a test can still inspect its bytes
    // after Lire returns. A new call replaces it.
    FFlux = std::make_unique<TMemoryStream>(AOctets);
    FConteneur->SetFichierReseau(
        Nouveau<TFichierReseau>(FFlux.get(), TBinaryFormatterClass{}, false));
    // Two channels are merged into the text: errors collected in e when the read completes, and
    // the message and result of an EResultat when it is given up. In the second case whatever e
    // already held is not reported.
    IPtr<IErreur> e;
    std::string r;
    try {
      FConteneur->Lire(nullptr, nullptr, e);
      r = essai::MessagesResultat(e);
    } catch (const EResultat& x) {
      r = "échec: " + VersUtf8(x.Message()) + "\n" + essai::MessagesResultat(x.GetResultat());
    }
    // Reached on both paths, so the container is closed before the next call replaces the stream
    // it was reading.
    FConteneur->Fermer();
    return r;
  }
  // A formatter of the school layout over AOctets, without container.
  TNetFormatterPossede Formatter(const Octets& AOctets) {
    // The formatter is created over plain pointers to FFlux and FBinaire, so both are kept in the
    // fixture. A second call replaces them, and a formatter obtained earlier must not be used
    // after it.
    FFlux = std::make_unique<TMemoryStream>(AOctets);
    FBinaire = Nouveau<TBinaryFormatter>(ENC_UTF8, false, FFlux.get());
    return ClasseNetFormatter<TNetFormatterSco22>()->CreerSur(FBinaire.get());
  }

  // Declared before FConteneur because that member's initialiser uses FBase.get(), and members are
  // initialised in order of declaration.
  IPtr<essai::TNetBaseEssai> FBase =
      Nouveau<essai::TNetBaseEssai>(Nouveau<TListeNetFormatterClassSco>());
  IPtr<essai::TFichierNetBaseEssai> FConteneur = Nouveau<essai::TFichierNetBaseEssai>(
      FBase.get(), TBinaryFormatterClass::De<TBinaryFormatter>(), u".kiv");
  essai::TDonneeEssai T1 = essai::NouvelleDonnee(u"T1");
  essai::TDonneeEssai T2 = essai::NouvelleDonnee(u"T2");
  essai::TDonneeEssai TObs = essai::NouvelleDonnee(u"OBSERVATIONINDIVIDUELEVE");
  std::unique_ptr<TMemoryStream> FFlux;
  IPtr<TBinaryFormatter> FBinaire;
};

// The first 4 bytes, the product name and four version values of the
// variants 0 to 2, then ASuite.
Octets EnteteAncienne(uint8_t AVariant, const std::string& AProduit,
                      const std::vector<int32_t>& AValeurs, const Octets& ASuite) {
  // The version values follow the 256-byte product name directly, with no count in front, unlike
  // Version(). Four values put ASuite at byte 4 + 256 + 16 = 276.
  Octets r = Entete4(0x1653, 1, AVariant) + ChaineCourte(AProduit, 256);
  for (int32_t v : AValeurs) r = r + Entier(v);
  return r + ASuite;
}

TEST_F(FormatBaseSco, VariantesDEntete) {
  // The defaults let a refused case give only its name, its bytes and its message, since the
  // expected fields are compared only after a successful read.
  struct Cas {
    const char* Nom;
    Octets Entete;
    std::string Message;  // empty: read
    TypeProduitCorvalis Produit = PCV_NONASSIGNE;
    TypeVersion Version = {};
    int32_t Nombre = 0;
    std::string Identifiant = {};
  };
  // Made beforehand because the cut case needs two iterators on the same vector; dropping the last
  // byte shortens the identifier field.
  const Octets LCoupee = EnteteV3(0);
  const std::vector<Cas> LCas = {
      {"variant 0",
       EnteteAncienne(0, "MALVERO", {22, 1, 2, 0x103}, Entier(4)),
       "",
       PCV_MALVERO,
       {22, 1, 2, 3},
       4},
      {"variant 0, lower case",
       EnteteAncienne(0, "malvero", {22, 1, 2, 3}, Entier(0)),
       "",
       PCV_MALVERO,
       {22, 1, 2, 3}},
      {"variant 0, trailing blank",
       EnteteAncienne(0, "KIV ", {22, 1, 2, 3}, Entier(0)),
       "",
       PCV_NONASSIGNE,
       {22, 1, 2, 3}},
      {"variant 1",
       EnteteAncienne(1, "kiv", {21, 0, 0, 9}, Entier(2) + ChaineCourte("Base", 40)),
       "",
       PCV_KIV,
       {21, 0, 0, 9},
       2,
       "Base"},
      {"variant 2",
       EnteteAncienne(2, "ApplicationCSTest", {20, 0, 0, 1}, EnteteBase(0, 2, "B2")),
       "",
       PCV_CSTEST,
       {20, 0, 0, 1},
       0,
       "B2"},
      {"variant 3", EnteteV3(0), "", PCV_NEBRIX, {22, 5, 0, 3}},
      {"variant 4",
       Entete4(0x1653, 1, 4) + Entier(3) + Entier(77) + Entier(88) + Version({39, 9, 9, 255}) +
           EnteteBase(0, 0, "Q"),
       "",
       PCV_MALVERO,
       {39, 9, 9, 255},
       0,
       "Q"},
      {"identifier length above its field",
       Entete4(0x1653, 1, 3) + Entier(1) + Version({22, 5, 0, 3}) + Entier(0) + Entier(0) +
           Octets{200} + Octets(39, 'z'),
       "",
       PCV_NEBRIX,
       {22, 5, 0, 3},
       0,
       std::string(38, 'z')},
      {"file version 2", Entete4(0x1653, 2, 3) + Entier(1) + Version({22, 5, 0, 3}) + EnteteBase(0),
       "Erreur lecture Entete Signature inconnue"},
      {"file version 2, variant 0", EnteteAncienne(0, "KIV", {22, 1, 2, 3}, Entier(0)),
       "Erreur lecture Entete Signature inconnue"},
      {"variant 5", Entete4(0x1653, 1, 5) + Entier(1) + Version({22, 5, 0, 3}) + EnteteBase(0),
       "Erreur lecture Entete Signature inconnue"},
      {"3 numbers", Entete4(0x1653, 1, 3) + Entier(1) + Version({22, 5, 0}) + EnteteBase(0),
       "Erreur lecture Entete version non raisonnable"},
      {"24.10.0.0", EnteteV3(0, {24, 10, 0, 0}), "Erreur lecture Entete version non raisonnable"},
      {"40.0.0.0", EnteteV3(0, {40, 0, 0, 0}), "Erreur lecture Entete version non raisonnable"},
      {"24.0.10.0", EnteteV3(0, {24, 0, 10, 0}), "Erreur lecture Entete version non raisonnable"},
      {"3 bytes", Octets{0x53, 0x16, 1}, "Erreur lecture Entete FEnteteNetFichier"},
      {"cut base header", Octets(LCoupee.begin(), LCoupee.end() - 1),
       "Erreur lecture Entete FEnteteNetBase"},
      {"version count past the end", Entete4(0x1653, 1, 3) + Entier(1) + Entier(0x7FFFFFFF),
       "Erreur lecture Entete FEnteteNetBase"},
      {"negative version count", Entete4(0x1653, 1, 3) + Entier(1) + Entier(-1) + EnteteBase(0),
       "Erreur lecture Entete FEnteteNetBase"},
      {"cut product name", Entete4(0x1653, 1, 0) + Octets(100),
       "Erreur lecture Entete FEnteteNetBase"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Octets LFichier = c.Entete;
    // EnteteAncienne always writes file version 1, so this case patches byte 2 afterwards. The
    // case is found by its name: renaming it in the table alone would leave a good header, and the
    // test would fail on the message.
    if (std::string(c.Nom) == "file version 2, variant 0") LFichier[2] = 2;
    // Without the parameters section, a good header fails on it.
    for (const bool LAvecParametres : {false, true}) {
      // A refused header is tried once only, since nothing after it is reached.
      if (LAvecParametres && !c.Message.empty()) continue;
      TNetFormatterPossede f = Formatter(LAvecParametres ? LFichier + Parametres() : LFichier);
      auto* d = dynamic_cast<TNetDatabaseFormatter*>(f.get());
      TypeVersion v;
      // Seeded with another product than the one expected, so the check below proves that
      // LireVersion sets it, even when it answers -1.
      TypeProduitCorvalis p = PCV_OUTIL;
      // LireVersion judges the header alone: it answers 1 even when the parameters section is
      // absent. It also puts the stream back at 0, which LireEnteteFichier needs in order to read
      // the same bytes again.
      EXPECT_EQ(f->LireVersion(v, p), c.Message.empty() ? 1 : -1);
      EXPECT_EQ(p, PCV_NEBRIX);
      EXPECT_EQ(FFlux->GetPosition(), 0);
      // A good header without its parameters must get past the header checks and fail only on the
      // missing section. A bad one must fail with its own message.
      const std::string LAttendu =
          c.Message.empty() ? "Erreur lecture Entete signature parametres incorrectes" : c.Message;
      IPtr<IErreur> e;
      try {
        f->LireEnteteFichier(e);
        // Catches a read that succeeds when it should not, as the handler below catches the
        // opposite.
        EXPECT_TRUE(c.Message.empty() && LAvecParametres);
        EXPECT_EQ(v, c.Version);
        EXPECT_EQ(d->GetProduitEcrivain(), c.Produit);
        EXPECT_EQ(d->NombreDonneesAnnoncees(), c.Nombre);
        EXPECT_EQ(VersUtf8(d->GetIdentifiantBase()), c.Identifiant);
        // The parameters belong to the header read: the stream must stand right after them, where
        // the first data section would begin.
        EXPECT_EQ(FFlux->Restant(), 0);
      } catch (const EExceptionLectureStream& x) {
        EXPECT_FALSE(LAvecParametres);
        EXPECT_EQ(VersUtf8(x.Message()), LAttendu);
      }
    }
  }
}

TEST_F(FormatBaseSco, SectionDeParametres) {
  const Octets LEntete = EnteteV3(0);
  struct Cas {
    const char* Nom;
    Octets Suite;
    std::string Message;
  };
  // The last case tells the announced size from the bytes really used: "p" takes 5 bytes, 6 are
  // announced and present, and the one left over is enough for a refusal.
  const Cas LCas[] = {
      {"tag cut", Octets{5, 0, 0, 0, 'P', 'A'},
       "Erreur lecture Entete signature parametres incorrectes"},
      {"other tag", Chaine("PARAX"), "Erreur lecture Entete signature parametres incorrectes"},
      {"tag in lower case", Chaine("param") + Entier(0),
       "Erreur lecture Entete signature parametres incorrectes"},
      {"count cut", Chaine("PARAM") + Octets{1, 0}, "Erreur lecture Entete taille lue et écrites"},
      {"count past the end", Chaine("PARAM") + Entier(1000) + Chaine("p"),
       "Erreur lecture Entete taille lue et écrites"},
      {"count above what the blocks read", Chaine("PARAM") + Entier(6) + Chaine("p") + Octets{0},
       "Erreur lecture Entete taille lue et écrites"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A substring, because Lire puts "échec: " before the message of a read that was given up.
    EXPECT_THAT(Lire(LEntete + c.Suite), HasSubstr(c.Message));
  }
  // "réglé" has five characters but seven bytes in UTF-8, so this read also shows that the size is
  // counted in bytes.
  EXPECT_EQ(Lire(LEntete + Parametres("réglé")), "");
  EXPECT_EQ(FConteneur->FParametre, u"réglé");
}

TEST_F(FormatBaseSco, SectionsDeDonnees) {
  const Octets LT1 = Donnee("T1", ContenuEssai({{1, "un"}}));
  const Octets LT2 = Donnee("T2", ContenuEssai({{2, "deux"}, {3, "trois"}}));
  struct Cas {
    const char* Nom;
    Octets Fichier;
    std::string Message;  // empty: read without error
  };
  // The announced sizes go wrong in each direction: one byte too many for T1, 1004 for a content
  // of 4 bytes, -96, a 50-byte name of which one byte exists, and a command of 40 bytes with none
  // behind it. The unknown datum counts among the 3 announced and is stepped over by its size.
  const Cas LCas[] = {
      {"two sections", EnteteV3(2) + Parametres() + LT1 + LT2, ""},
      {"unknown name, then the next",
       EnteteV3(3) + Parametres() + Donnee("INCONNUE", Octets{9, 9, 9}) + LT1 + LT2,
       "La netdonnee INCONNUE est écrite dans le fichier mais n'est plus connue (peut-être "
       "normal)"},
      {"fewer than announced", EnteteV3(3) + Parametres() + LT1 + LT2,
       "Nombre de tables lues inférieur au nombre de tables écrites"},
      {"count above the content",
       EnteteV3(2) + Parametres() + Donnee("T1", ContenuEssai({{1, "un"}}) + Octets{0}) + LT2,
       "Différence de taille écrite et lue de la netdonnee T1"},
      {"count past the end",
       EnteteV3(2) + Parametres() + LT1 + Donnee("T2", ContenuEssai({}), 1000),
       "Différence de taille écrite et lue de la netdonnee T2"},
      {"negative count", EnteteV3(2) + Parametres() + LT1 + Donnee("T2", ContenuEssai({}), -100),
       "Différence de taille écrite et lue de la netdonnee T2"},
      {"name cut", EnteteV3(2) + Parametres() + LT1 + Chaine("DATA") + Entier(50) + Octets{'T'},
       "Différence de taille écrite et lue de la netdonnee"},
      {"command count past the end",
       EnteteV3(2) + Parametres() + LT1 + LT2 + Chaine("CMD") + Entier(40),
       "LireCommande  : Erreur chargement"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The same T1 and T2 serve all the cases, so articles left by an earlier one could satisfy the
    // checks of the next.
    T1->FArticles.clear();
    T2->FArticles.clear();
    const std::string LMessage = Lire(c.Fichier);
    if (c.Message.empty()) {
      EXPECT_EQ(LMessage, "");
    } else {
      EXPECT_THAT(LMessage, HasSubstr(c.Message));
    }
    // Contents are compared only where the read is expected to go on to the end: no message, or
    // one that begins with "La netdonnee", for the unknown section. The size errors begin with
    // other words and are left out.
    if (c.Message.rfind("La netdonnee", 0) == 0 || c.Message.empty()) {
      EXPECT_EQ(T1->FArticles, (std::vector<std::pair<int32_t, UString>>{{1, u"un"}}));
      EXPECT_EQ(T2->FArticles.size(), 2u);
    }
  }
}

// A section of more than a megabyte is read in the stream's own bytes when
// fewer follow it, copied otherwise: either way its datum reads it whole or
// short as a small one, and the sections after it read as they were written.
TEST_F(FormatBaseSco, GrandesSections) {
  // Each article takes 16 bytes plus the digits of its number, so 70000 of them make 1,458,894
  // bytes with the count, above the 1,048,576 asserted below.
  constexpr int32_t KArticles = 70000;
  std::vector<std::pair<int32_t, UString>> LGrandLu;
  Octets LContenuGrand = Entier(KArticles);
  for (int32_t k = 0; k < KArticles; ++k) {
    const std::string LTexte = "article " + std::to_string(k);
    LGrandLu.emplace_back(k, DepuisUtf8(LTexte));
    // Appended in place: ContenuEssai builds a new vector at each step, which would copy a growing
    // megabyte for every article.
    for (const Octets& o : {Entier(k), Chaine(LTexte)})
      LContenuGrand.insert(LContenuGrand.end(), o.begin(), o.end());
  }
  ASSERT_GT(LContenuGrand.size(), size_t{1} << 20);
  // The same articles, one more announced.
  Octets LTropCompte = LContenuGrand;
  const Octets LCompte = Entier(KArticles + 1);
  // Only the count changes, to 70001. The size stays the same, so the datum reads all the real
  // articles and then runs out of bytes exactly at the end of its section.
  std::copy(LCompte.begin(), LCompte.end(), LTropCompte.begin());
  using TArticles = std::vector<std::pair<int32_t, UString>>;
  const TArticles LT1Petit{{1, u"un"}}, LT2Petit{{2, u"deux"}, {3, u"trois"}};
  const Octets LT1 = Donnee("T1", ContenuEssai({{1, "un"}}));
  const Octets LT2 = Donnee("T2", ContenuEssai({{2, "deux"}, {3, "trois"}}));
  const Octets LDebut = EnteteV3(2) + Parametres();
  struct Cas {
    const char* Nom;
    Octets Fichier;
    std::string Message;  // empty: read without error
    // A reference, to avoid copying the large list for each case; it must name a vector that
    // outlives the table. T2Lus is a value so that a case can simply give {}.
    const TArticles& T1Lus;
    TArticles T2Lus;
  };
  // In the second case the section after T1 has the same content plus 37 bytes of prefix, so more
  // bytes follow T1 than it holds; with the small T2 fewer do. Both faulty cases stop at the same
  // byte, 94 + 37 + 1,458,894 = 1,459,025: one byte before the section's end in the first, at its
  // end in the second. T1 keeps its articles and T2 stays empty.
  const Cas LCas[] = {
      {"a large section, then a small one", LDebut + Donnee("T1", LContenuGrand) + LT2, "",
       LGrandLu, LT2Petit},
      {"a large section, then a larger one",
       LDebut + Donnee("T1", LContenuGrand) + Donnee("T2", LContenuGrand), "", LGrandLu, LGrandLu},
      {"a small section, then a large one", LDebut + LT1 + Donnee("T2", LContenuGrand), "",
       LT1Petit, LGrandLu},
      // The read stops after the section, where its datum stopped: short of
      // its end, or at its end when the datum raised there.
      {"a large section read short",
       LDebut + Donnee("T1", LContenuGrand + Octets{0}) + LT2,
       "table T1, octet " +
           std::to_string(LDebut.size() + Donnee("T1", {}).size() + LContenuGrand.size()) +
           " : Différence de taille écrite et lue de la netdonnee T1",
       LGrandLu,
       {}},
      {"a large section whose count passes its end",
       LDebut + Donnee("T1", LTropCompte) + LT2,
       "table T1, octet " +
           std::to_string(LDebut.size() + Donnee("T1", {}).size() + LTropCompte.size()) +
           " : Différence de taille écrite et lue de la netdonnee T1",
       LGrandLu,
       {}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    T1->FArticles.clear();
    T2->FArticles.clear();
    const std::string LMessage = Lire(c.Fichier);
    if (c.Message.empty()) {
      EXPECT_EQ(LMessage, "");
    } else {
      EXPECT_THAT(LMessage, HasSubstr(c.Message));
    }
    EXPECT_TRUE(T1->FArticles == c.T1Lus);
    EXPECT_TRUE(T2->FArticles == c.T2Lus);
    // The file's bytes are as they were.
    ASSERT_NE(FFlux, nullptr);
    // Reading in the stream's own bytes must leave them unchanged, after a failed read too.
    EXPECT_TRUE(FFlux->Octets() == c.Fichier);
  }
}

// Drives the formatter step by step, in the order a read needs: header, DebutDonnees,
// LireNetDonnee. With no container to know the name X, the datum comes back null with an error in
// e, and its section is still consumed.
TEST_F(FormatBaseSco, FinApresLesDonnees) {
  TNetFormatterPossede f = Formatter(EnteteV3(1) + Parametres() + Donnee("X", ContenuEssai({})));
  IPtr<IErreur> e;
  f->LireEnteteFichier(e);
  ASSERT_TRUE(f->DebutDonnees());
  TCustomNetDonnee* d = nullptr;
  f->LireNetDonnee(d, e);
  EXPECT_EQ(d, nullptr);
  EXPECT_THAT(essai::MessagesResultat(e), HasSubstr("La netdonnee X"));
  // At the end of the stream both tests of a following section answer false instead of raising.
  EXPECT_FALSE(f->DebutDonnees());
  EXPECT_FALSE(f->DebutCommandes());
  EXPECT_EQ(FFlux->Restant(), 0);
}

TEST_F(FormatBaseSco, UneCommandeNeCreeQueDesClassesDeCommandes) {
  // A serialisable object that is not a command, in a command section.
  TMemoryStream LFlux;
  auto LBinaire = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  TNetFormatterPossede w = ClasseNetFormatter<TNetFormatterSco22>()->CreerSur(LBinaire.get());
  w->EcrireString(u"CMD");
  // A placeholder for the size, which is known only once the object is written. It sits at byte 7,
  // after the 4 + 3 bytes of "CMD", and the object starts at 11, hence the two numbers used below.
  w->EcrireLongInt(0);
  auto LErreur = Nouveau<TErreur>(u"pas une commande");
  w->EcrireObjet(static_cast<IResultat*>(LErreur.get()), Nouveau<TFSTout>().get());
  const auto LTaille = static_cast<int32_t>(LFlux.GetSize() - 11);
  LFlux.SetPosition(7);
  w->EcrireLongInt(LTaille);
  // The same formatter now reads back what it wrote, so the stream has to return to the start of
  // the section.
  LFlux.SetPosition(0);
  ASSERT_TRUE(w->DebutCommandes());
  IPtr<TCommandeModification> c;
  IPtr<IErreur> e;
  try {
    w->LireCommande(c, e);
    // Reached only if LireCommande accepted the object. The size and the encoding are right, so
    // the class alone is left to cause the refusal.
    ADD_FAILURE() << "read";
  } catch (const EExceptionLectureStream& x) {
    EXPECT_THAT(VersUtf8(x.Message()), HasSubstr(": Erreur chargement"));
  }
  EXPECT_FALSE(c);
}

TEST_F(FormatBaseSco, NomsTraduitsAvantLaVersion23) {
  const Octets LObservations = Donnee("OBSERVATIONPROFESSEURELEVE", ContenuEssai({{4, "obs"}}));
  EXPECT_EQ(Lire(EnteteV3(1, {22, 5, 0, 3}) + Parametres() + LObservations), "");
  EXPECT_EQ(TObs->FArticles, (std::vector<std::pair<int32_t, UString>>{{4, u"obs"}}));
  // Without this, the articles of the first read would still be there and the last check would
  // fail.
  TObs->FArticles.clear();
  EXPECT_THAT(Lire(EnteteV3(1, {23, 0, 0, 0}) + Parametres() + LObservations),
              HasSubstr("La netdonnee OBSERVATIONPROFESSEURELEVE est écrite"));
  EXPECT_TRUE(TObs->FArticles.empty());
}

TEST_F(FormatBaseSco, SqueletteEtReecriture) {
  const Octets LFichier = EnteteV3(2) + Parametres() + Donnee("T1", ContenuEssai({{1, "un"}})) +
                          Donnee("T2", ContenuEssai({{2, "deux"}})) + Chaine("CMD") + Entier(3) +
                          Octets{1, 2, 3} + Chaine("CMD") + Entier(1) + Octets{4};
  TNetFormatterPossede f = Formatter(LFichier);
  // An arbitrary position other than the start, to show that building the skeleton, and later
  // writing from it, puts the stream back where the caller had it.
  FFlux->SetPosition(5);
  auto* m = dynamic_cast<INetFormatterMonoFichier*>(f.get());
  ASSERT_NE(m, nullptr);
  std::unique_ptr<TSqueletteNetFichier> s = m->ConstruireSquelette(nullptr);
  EXPECT_EQ(FFlux->GetPosition(), 5);
  // Four elements for five sections: the parameters, T1, T2, and the two command sections together
  // as one, which runs to the end of the file.
  ASSERT_EQ(s->GetNombreElements(), 4);
  const int64_t LDebutParametres = static_cast<int64_t>(EnteteV3(2).size());
  EXPECT_EQ(VersUtf8(s->GetElement(0).Nom()), "PARAMETRES");
  // An element starts at its tag, not at its content: the parameters begin at 76 and, being 18
  // bytes long, put T1 at 94.
  EXPECT_EQ(s->GetElement(0).Debut(), LDebutParametres);
  EXPECT_EQ(s->GetElement(0).Taille(), static_cast<int64_t>(Parametres().size()));
  EXPECT_EQ(VersUtf8(s->GetElement(1).Nom()), "T1");
  EXPECT_EQ(s->GetElement(1).Debut(), LDebutParametres + static_cast<int64_t>(Parametres().size()));
  EXPECT_EQ(VersUtf8(s->GetElement(2).Nom()), "T2");
  EXPECT_EQ(s->GetElement(3).Genre(), GES_Commandes);
  EXPECT_EQ(s->GetElement(3).Debut() + s->GetElement(3).Taille(),
            static_cast<int64_t>(LFichier.size()));
  EXPECT_EQ(s->FVersionBase, (TypeVersion{22, 5, 0, 3}));
  EXPECT_EQ(s->FProduitEcrivain, PCV_NEBRIX);

  // Copies chosen parts of the source into a new stream. An empty set of genres leaves nothing
  // out, as the identical file below shows; AExclus removes data by name.
  auto Reecrire = [&](TypeGenresElementSquelette AGenres, const std::vector<UString>& AExclus) {
    TMemoryStream LCible;
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LCible);
    m->EcrireDepuisSquelette(*s, b.get(), AGenres, AExclus);
    EXPECT_EQ(FFlux->GetPosition(), 5);
    return LCible.Octets();
  };
  EXPECT_EQ(Reecrire({}, {}), LFichier);
  // T1 excluded: its section gone, the header counts one.
  const Octets LSansT1 = Reecrire({}, {u"T1"});
  const Octets LAttenduSansT1 = EnteteV3(1) + Parametres() +
                                Donnee("T2", ContenuEssai({{2, "deux"}})) + Chaine("CMD") +
                                Entier(3) + Octets{1, 2, 3} + Chaine("CMD") + Entier(1) + Octets{4};
  EXPECT_EQ(LSansT1, LAttenduSansT1);
  // With the data genre alone, neither header, parameters nor commands are written: the result is
  // bare sections.
  EXPECT_EQ(Reecrire({GES_NetDonnee}, {u"T2"}), Donnee("T1", ContenuEssai({{1, "un"}})));

  // A damaged file has no skeleton.
  TNetFormatterPossede g = Formatter(EnteteV3(3) + Parametres() + Donnee("T1", ContenuEssai({})));
  EXPECT_THROW(dynamic_cast<INetFormatterMonoFichier*>(g.get())->ConstruireSquelette(nullptr),
               EExceptionLectureStream);
}

}  // namespace test_net_database_formatter
}  // namespace tessaron
