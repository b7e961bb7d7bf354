// Versions, products, value comparers, message handlers, per-thread stores,
// arithmetic and formatting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <thread>

#include "foundation/noyau/ComparateursValeurs.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/StockageDonnees.h"
#include "foundation/serialisation/Mathematique.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"
#include "foundation/serialisation/UtilitaireFormatage.h"

namespace tessaron {
namespace {

// --- TypeVersion ----------------------------------------------------------

TEST(TypeVersion, Comparaisons) {
  struct Cas {
    TypeVersion A, B;
    int Attendu;
  };
  // The first number that differs decides, so {2} beats {1, 255, 255}. The empty version comes
  // before {0}, being its prefix.
  const Cas LCas[] = {
      {{1, 2}, {1, 2, 0}, -1},  // a prefix is the smaller
      {{1, 9}, {1, 10}, -1},    // numbers, not texts
      {{}, {0}, -1},           {{2}, {1, 255, 255}, 1}, {{5, 0, 1}, {5, 0, 1}, 0},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.A.EnChaine()) + " / " + VersUtf8(c.B.EnChaine()));
    EXPECT_EQ(TypeVersion::Comparer(c.A, c.B), c.Attendu);
    // Swapping the operands must flip the sign, so each row covers both directions.
    EXPECT_EQ(TypeVersion::Comparer(c.B, c.A), -c.Attendu);
    EXPECT_EQ(c.A < c.B, c.Attendu < 0);
    EXPECT_EQ(c.A >= c.B, c.Attendu >= 0);
    EXPECT_EQ(c.A == c.B, c.Attendu == 0);
  }
}

TEST(TypeVersion, TexteEtCopies) {
  TypeVersion v{5, 0, 1};
  EXPECT_EQ(v.EnChaine(), u"5.0.1");
  // The second argument is the index of the first number written: from index 1, {5, 0, 1} gives
  // "0-1". An index past the end gives an empty text.
  EXPECT_EQ(v.EnChaine(u"-", 1), u"0-1");
  EXPECT_EQ(v.EnChaine(u".", 3), u"");
  EXPECT_EQ(v.VersionMajeure(), 5);
  EXPECT_EQ(TypeVersion().VersionMajeure(), 0);
  // The count cuts the copy short or fills it with zeros: 2 keeps {5, 0}, 5 yields {5, 0, 1, 0,
  // 0}.
  EXPECT_EQ(TypeVersion(v, 2), (TypeVersion{5, 0}));
  EXPECT_EQ(TypeVersion(v, 5), (TypeVersion{5, 0, 1, 0, 0}));
  EXPECT_EQ(InfoType<TypeVersion>()->Genre, tkRecord);
}

// A formatter that writes raw little-endian integers; the other kinds are
// not used by versions.
class TFormateurEntiers : public TCustomFormateur {
 public:
  TS_CLASSE(TFormateurEntiers, TCustomFormateur)
  explicit TFormateurEntiers(TStream* AFlux) : TCustomFormateur(ENC_UTF8, false, AFlux) {}
  int32_t EcrireLongInt(int32_t v) override { return Ecrit(&v, 4); }
  int32_t LireLongInt(int32_t& v) override { return Lu(&v, 4); }
  int32_t EcrireLongWord(uint32_t v) override { return Ecrit(&v, 4); }
  int32_t LireLongWord(uint32_t& v) override { return Lu(&v, 4); }
// Each generated pair throws through Refus, so a version that started to use another kind of value
// would fail its test at once.
#define NON_UTILISE(Nom, Type)         \
  int32_t Ecrire##Nom(Type) override { \
    return Refus();                    \
  }                                    \
  int32_t Lire##Nom(Type&) override {  \
    return Refus();                    \
  }
  NON_UTILISE(Booleen, bool)
  NON_UTILISE(Caractere, char16_t)
  NON_UTILISE(ShortInt, int8_t)
  NON_UTILISE(SmallInt, int16_t)
  NON_UTILISE(Int64, int64_t)
  NON_UTILISE(Byte, uint8_t)
  NON_UTILISE(Word, uint16_t)
  NON_UTILISE(Single, float)
  NON_UTILISE(Double, double)
  NON_UTILISE(Extended, Extended)
  NON_UTILISE(DateHeure, TDateTime)
#undef NON_UTILISE
  int32_t EcrireGuid(const TGUID&) override {
    return Refus();
  }
  int32_t LireGuid(TGUID&) override {
    return Refus();
  }
  int32_t EcrireString(const UString&) override {
    return Refus();
  }
  int32_t LireString(UString&) override {
    return Refus();
  }
  // Elements leave no trace in the stream, so the tests below compare nothing but integers.
  int32_t DebutElementEcriture(const UString&) override {
    return 0;
  }
  int32_t DebutElementLecture(const UString&) override {
    return 0;
  }
  int32_t FinElementEcriture() override {
    return 0;
  }
  int32_t FinElementLecture() override {
    return 0;
  }

 private:
  int32_t Ecrit(const void* p, int32_t n) {
    FFlux->WriteBuffer(p, n);
    return n;
  }
  int32_t Lu(void* p, int32_t n) {
    // Two ways to report a short stream: in strict mode ReadBuffer raises, otherwise the shortage
    // comes back as -1 and the caller has to notice it.
    if (FStrict) {
      FFlux->ReadBuffer(p, n);
      return n;
    }
    return FFlux->Read(p, n) == n ? n : -1;
  }
  // It returns nothing, but the int32_t type lets the overrides write "return Refus()".
  static int32_t Refus() {
    throw Exception(u"non utilisé");
  }
};

class VersionBinaire : public ::testing::Test {
 protected:
  TMemoryStream FFlux;
  IPtr<TFormateurEntiers> FFormateur = Nouveau<TFormateurEntiers>(&FFlux);
  // The bytes are taken by value, so a copy of FFlux's own content survives the Clear.
  TypeVersion Relire(std::vector<uint8_t> AOctets) {
    FFlux.Clear();
    FFlux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    FFlux.SetPosition(0);
    // Starts from a non-empty version, so numbers left behind by a partial read would show in the
    // result.
    TypeVersion v{9, 9};
    v.Deserialiser(FFormateur.get());
    return v;
  }
};

TEST_F(VersionBinaire, CompteSignepuisNumerosSur32Bits) {
  TypeVersion v{5, 0, 255};
  // A four-byte count, then four bytes per number: 16 bytes for three numbers.
  v.Serialiser(FFormateur.get());
  EXPECT_EQ(FFlux.Octets(),
            (std::vector<uint8_t>{3, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0}));
  EXPECT_EQ(Relire(FFlux.Octets()), v);
  EXPECT_EQ(Relire({0, 0, 0, 0}), TypeVersion());
}

TEST_F(VersionBinaire, FluxCorrompus) {
  // Read as a signed integer the count is -1, which is refused before any number is read.
  EXPECT_THROW(Relire({0xFF, 0xFF, 0xFF, 0xFF}), ERangeError);
  EXPECT_THROW(Relire({1, 0, 0, 0, 0x2C, 1, 0, 0}), EConvertError) << "300 is not a byte";
  // A huge count on a short stream: a read error, not a huge allocation.
  EXPECT_THROW(Relire({0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}), EReadError);
  // The same bytes announce 2147483647 numbers and hold one. Lu now returns -1 for the second, and
  // the result is the empty version, not {1} nor the initial {9, 9}.
  FFormateur->SetStrict(false);
  EXPECT_EQ(Relire({0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}), TypeVersion());
}

TEST(TypeVersion, Xml) {
  pugi::xml_document d;
  pugi::xml_node LRacine = d.append_child("SERVEUR");
  LRacine.append_child("NOM");
  // Written first so that the next call has an element to replace; the expected text holds a
  // single TypeVersion, and NOM is left alone.
  TypeVersion{1, 2}.SerialiserDansXml(LRacine);
  pugi::xml_node LNoeud = TypeVersion{24, 0, 5, 17}.SerialiserDansXml(LRacine);
  EXPECT_STREQ(LNoeud.name(), "TypeVersion");
  std::ostringstream s;
  // Raw output without a declaration leaves no indentation or header, so the whole text can be
  // compared exactly.
  d.save(s, "", pugi::format_raw | pugi::format_no_declaration);
  EXPECT_EQ(s.str(),
            "<SERVEUR><NOM/><TypeVersion><Numero>24</Numero><Numero>0</Numero><Numero>5</Numero>"
            "<Numero>17</Numero></TypeVersion></SERVEUR>");
  TypeVersion v;
  v.DeserialiserDepuisXml(LRacine);
  EXPECT_EQ(v, (TypeVersion{24, 0, 5, 17}));
  v.DeserialiserDepuisXml(LRacine.child("NOM"));
  EXPECT_TRUE(v.EstVide()) << "no TypeVersion child: the empty version";

  // Not a number, above 255, below 0, and empty: each is an error rather than a 0.
  for (const char* LTexte : {"abc", "300", "-1", ""}) {
    pugi::xml_document e;
    e.append_child("R").append_child("TypeVersion").append_child("Numero").text().set(LTexte);
    TypeVersion w{1};
    EXPECT_THROW(w.DeserialiserDepuisXml(e.child("R")), EConvertError) << LTexte;
    // The numbers must be converted before the version is modified, otherwise a bad Numero would
    // leave it half read.
    EXPECT_EQ(w, TypeVersion{1}) << "unchanged after an error";
  }
}

// --- Products and comparers ----------------------------------------------

TEST(Produits, Noms) {
  EXPECT_EQ(NomDuProduit(PCV_KIV), u"KIV");
  EXPECT_EQ(NomDuProduit(PCV_MALVERO), u"MALVERO");
  EXPECT_EQ(NomDuProduit(PCV_QT), u"QUARTELSYNTH");
  EXPECT_EQ(NomDuProduit(PCV_OUTIL), u"");
  EXPECT_EQ(ProduitDuNom(u"QUARTELSYNTH"), PCV_QT);
  EXPECT_EQ(ProduitDuNom(u"kiv"), PCV_NONASSIGNE) << "exact names";
  // PCV_OUTIL has an empty name too, yet the empty text does not lead back to it, so the two
  // functions are not inverses for that product.
  EXPECT_EQ(ProduitDuNom(u""), PCV_NONASSIGNE);
  EXPECT_EQ(InfoType<TypeProduitCorvalis>()->Taille32, 1u);
  // A set takes one bit per member. Index 8 below is a ninth member, which no longer fits in one
  // byte.
  EXPECT_EQ(InfoType<TypeProduitsCorvalis>()->Taille32, 2u);
  EXPECT_EQ(InfoType<TypeProduitCorvalis>()->NomsEnumeration[8], u"PCV_OUTIL");
}

TEST(Comparateurs, OrdreEtDifference) {
  // The functions return whether the values differ and put the order in c. Starting at 9 shows
  // that c is really written.
  int c = 9;
  // As signed integers the second value would be -1 and the order would be reversed.
  EXPECT_TRUE(ComparerCardinaux(1, 0xFFFFFFFFu, c));
  EXPECT_EQ(c, -1);
  EXPECT_TRUE(ComparerEntiers(1, -1, c));
  EXPECT_EQ(c, 1);
  EXPECT_FALSE(ComparerOctets(7, 7, c));
  EXPECT_EQ(c, 0);
  EXPECT_TRUE(ComparerBooleens(0, 1, c));
  EXPECT_EQ(c, -1);
  const uint8_t a[] = {1, 0x80, 0}, b[] = {1, 0x7F, 9};
  // The first difference decides: at index 1, 0x80 is above 0x7F, and the opposite order at index
  // 2 no longer counts.
  EXPECT_TRUE(ComparerMemoire(a, b, 3, c));
  EXPECT_EQ(c, 1) << "bytes compare unsigned";
  // A length of 1 stops before the difference, so the blocks are equal.
  EXPECT_FALSE(ComparerMemoire(a, b, 1, c));
  EXPECT_FALSE(ComparerTextesSansCasse(u"Élève", u"élève", c));
  EXPECT_TRUE(ComparerTextes(u"Élève", u"élève", c));
  // É has the smaller code (0xC9 against 0xE9) and still comes after é, so this is not a
  // comparison of character codes.
  EXPECT_EQ(c, 1);
  // The same two names sort in opposite ways. Here the result fits a hyphen that counts and
  // precedes n; below it fits a hyphen that is skipped, which leaves p against n.
  EXPECT_TRUE(ComparerTextesTri(u"Jean-Pierre", u"jeanne", c));
  EXPECT_EQ(c, -1);
  EXPECT_TRUE(ComparerTextesSansCasse(u"Jean-Pierre", u"jeanne", c));
  EXPECT_EQ(c, 1);
  // Reals have no tolerance: a gap of 1e-15 already counts as a difference.
  EXPECT_TRUE(ComparerReels(1.0, 1.0 + 1e-15, c));
  EXPECT_EQ(c, -1);
  // Dates: relative tolerance 1E-12.
  EXPECT_FALSE(ComparerDates(45000.5, 45000.5 + 1e-9, c));
  EXPECT_EQ(c, 0);
  // At 45000.5 the tolerance is about 4.5e-8: the gap of 1e-9 above falls under it, while 1e-6
  // exceeds it.
  EXPECT_TRUE(ComparerDates(45000.5, 45000.5 + 1e-6, c));
  EXPECT_EQ(c, -1);
  // A purely relative tolerance would vanish next to zero, so a fixed minimum must apply for 5e-13
  // to pass as equal.
  EXPECT_FALSE(ComparerDates(0.0, 5e-13, c));
}

// --- Simple messages -------------------------------------------------------

class TGestionEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
 public:
  TS_CLASSE(TGestionEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionMessageSimple)
  explicit TGestionEssai(int32_t AReponse) : TObjetInterfacable(true), FReponse(AReponse) {}
  // Flattens the arguments into one text that a test can compare in a single step. The last three
  // digits tell whether a control was given, then AElargir and ALiberer: "001" means that only
  // ALiberer is set.
  int32_t AfficherMessageSimple(bool AAfficher, const UString& AMessage, const UString& ATitre,
                                int32_t AGenre, uint16_t ABoutons, void* AControle, bool AElargir,
                                bool ALiberer) override {
    std::ostringstream s;
    s << AAfficher << '|' << VersUtf8(AMessage) << '|' << VersUtf8(ATitre) << '|' << AGenre << '|'
      << ABoutons << '|' << (AControle != nullptr) << AElargir << ALiberer;
    Dernier = s.str();
    return FReponse;
  }
  // Keeps the sum of the four integers, so it shows that they arrived but not in which order.
  // Adding 100 sets this reply apart from that of the simple message.
  int32_t AfficherMessageTemporise(const UString& AMessage, const UString&, int32_t a, int32_t b,
                                   int32_t c, int32_t d) override {
    Dernier = VersUtf8(AMessage) + "|" + std::to_string(a + b + c + d);
    return FReponse + 100;
  }
  bool EstInteractif() override { return true; }
  std::string Dernier;

 private:
  int32_t FReponse;
};

TEST(MessagesSimples, SansGestionnaireOui) {
  // The next two checks depend on no handler being registered for this thread; a registration left
  // by another test would change them.
  EXPECT_FALSE(HandlerMessagesCourant());
  EXPECT_EQ(QuestionSimple(u"Continuer ?", u"Titre"), IDYES);
  EXPECT_EQ(MessageSimpleTemporise(u"m", u"t", 1, 2, 3, 4), IDYES);
  IPtr<IPileGestionMessageSimple> LPile = Nouveau<TPileGestionMessageSimple>();
  EXPECT_EQ(LPile->AfficherMessageSimple(true, u"m", u"t", 0, 8, nullptr, false, true), IDYES);
  // An empty pile answers a timed message with 0, whereas the free function without any handler
  // gives IDYES.
  EXPECT_EQ(LPile->AfficherMessageTemporise(u"m", u"t", 1, 2, 3, 4), 0);
  EXPECT_FALSE(LPile->EstInteractif());
}

TEST(MessagesSimples, LaPileTransmetAuSommet) {
  // The replies 1 and 2 tell which handler was reached.
  auto LBas = Nouveau<TGestionEssai>(1), LHaut = Nouveau<TGestionEssai>(2);
  IPtr<IPileGestionMessageSimple> LPile =
      Nouveau<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(LBas.get()));
  // The free functions below find the pile through this entry.
  TInscriptionExtensions LInscription(IPileGestionMessageSimple::IID, LPile);
  LPile->Empiler(IPtr<IGestionMessageSimple>(LHaut.get()));

  EXPECT_EQ(QuestionSimple(u"Q", u"T"), 2);
  // A question is sent as kind 1 with buttons 3; MessageSimple below uses kind 0 with buttons 8,
  // and the two MessageSimple variants kind 3.
  EXPECT_EQ(LHaut->Dernier, "1|Q|T|1|3|001");
  EXPECT_EQ(MessageSimple(u"M", u"T"), 2);
  EXPECT_EQ(LHaut->Dernier, "1|M|T|0|8|001");
  MessageSimpleSansTitre(u"S");
  EXPECT_EQ(LHaut->Dernier, "1|S||3|8|001");
  MessageSimpleAvecTitre(u"A", u"T");
  EXPECT_EQ(LHaut->Dernier, "1|A|T|3|8|001");
  // 2 from the top handler plus 100 for a timed message; the recorded 10 is 1 + 2 + 3 + 4.
  EXPECT_EQ(MessageSimpleTemporise(u"X", u"T", 1, 2, 3, 4), 102);
  EXPECT_EQ(LHaut->Dernier, "X|10");
  // The handler underneath has received nothing so far: a message goes to the top and is not
  // passed down.
  EXPECT_TRUE(LBas->Dernier.empty());

  LPile->Depiler();
  EXPECT_EQ(MessageSimple(u"M2", u"T"), 1);
  EXPECT_EQ(LBas->Dernier, "1|M2|T|0|8|001");

  // Other threads never reach the handlers.
  int32_t LReponse = 0;
  // Joined before the answer is read. LBas is still on the pile and would have answered 1.
  std::thread([&] { LReponse = QuestionSimple(u"Q", u"T"); }).join();
  EXPECT_EQ(LReponse, IDYES);
}

TEST(MessagesSimples, GestionnaireParFonctions) {
  std::u16string LVu;
  // The first function answers simple messages, the flag is what EstInteractif returns, and the
  // optional second function receives timed ones.
  IPtr<IGestionMessageSimple> g(Nouveau<TGestionMessageSimpleCallback>(
      [&](const UString& m, const UString& t, int32_t k) {
        LVu = m + u"/" + t;
        return k + 40;
      },
      true, [&](const UString& m, const UString&, int32_t n) { LVu = m + U(std::to_string(n)); }));
  // The function gets the kind, here 1, and its own result is returned: 1 + 40.
  EXPECT_EQ(g->AfficherMessageSimple(true, u"m", u"t", 1, 3, nullptr, false, true), 41);
  EXPECT_EQ(LVu, u"m/t");
  // The delay comes first (ADelai, AGenre, ABoutons, AAttendre).
  EXPECT_EQ(g->AfficherMessageTemporise(u"x", u"t", 5000, 0, 8, 0), 0);
  EXPECT_EQ(LVu, u"x5000");
  EXPECT_TRUE(g->EstInteractif());
  // With a null function the simple message falls back to IDYES and the timed one to 0, without a
  // call through an empty function.
  IPtr<IGestionMessageSimple> h = Nouveau<TGestionMessageSimpleCallback>(nullptr, false);
  EXPECT_EQ(h->AfficherMessageSimple(true, u"m", u"t", 1, 3, nullptr, false, true), IDYES);
  EXPECT_EQ(h->AfficherMessageTemporise(u"x", u"t", 1, 2, 3, 4), 0);
}

// --- Stores ----------------------------------------------------------------

class TObjetCompte : public TObjetInterfacable {
 public:
  TS_CLASSE(TObjetCompte, TObjetInterfacable)
  TObjetCompte() : TObjetInterfacable(false) { ++Vivants; }
  ~TObjetCompte() override { --Vivants; }
  // Counts live instances, so the tests can tell a moved object from a freed one.
  static inline int Vivants = 0;
};

class TStockageEssai : public TStockageInterfacesParThread {
 public:
  using TStockageInterfacesParThread::TStockageInterfacesParThread;
  // Pointers to compare by address; the lists behind them may be gone once the clean-up has
  // returned.
  std::vector<TDonneesStockage*> Termines;

 protected:
  void LibererDonneesThreadsTermines(std::vector<TDonneesStockage*>& AObjets) override {
    // Copied first, because the base class receives the list by modifiable reference.
    Termines = AObjets;
    TStockageInterfacesParThread::LibererDonneesThreadsTermines(AObjets);
  }
};

TEST(Stockage, UnObjetParThreadEtNettoyage) {
  int LProprietaire = 0;
  TStockageEssai s(&LProprietaire);
  EXPECT_EQ(s.Proprietaire(), &LProprietaire);
  TListeInterfaces* LMien = s.GetDonnees();
  EXPECT_EQ(s.GetDonnees(), LMien);
  TListeInterfaces* LAutre = nullptr;
  std::thread t([&] {
    LAutre = s.GetDonnees();
    LAutre->Elements.push_back(Nouveau<TContexteSerialisation>());
    EXPECT_EQ(s.GetDonnees(), LAutre);
  });
  // The join makes LAutre readable here and ensures that the thread has ended when Nettoyer looks
  // for finished ones.
  t.join();
  EXPECT_NE(LAutre, LMien);
  // The data of an ended thread stays until Nettoyer is called, so both entries are still counted.
  EXPECT_EQ(s.NombreThreads(), 2);
  s.Nettoyer();
  ASSERT_EQ(s.Termines.size(), 1u);
  EXPECT_EQ(s.Termines[0], LAutre);
  EXPECT_EQ(s.NombreThreads(), 1);
  // Cleaning up leaves the calling thread's own list in place, at the same address.
  EXPECT_EQ(s.GetDonnees(), LMien);
}

TEST(Stockage, ObjetsDesThreadsTerminesRepris) {
  {
    // The second argument is the ownership: true frees the stored objects with the store, false
    // leaves them to their owner.
    TStockageObjetsParThread s(nullptr, true);
    s.GetDonnees()->Elements.push_back(CreerNonCompte<TObjetCompte>());
    std::thread([&] {
      s.GetDonnees()->Elements.push_back(CreerNonCompte<TObjetCompte>());
      s.GetDonnees()->Elements.push_back(CreerNonCompte<TObjetCompte>());
    }).join();
    // The two objects of the finished thread join the one already stored here: 1 + 2 = 3, with
    // none freed on the way.
    s.Nettoyer();
    EXPECT_EQ(s.NombreThreads(), 1);
    EXPECT_EQ(s.GetDonnees()->Elements.size(), 3u) << "moved to the calling thread's list";
    EXPECT_EQ(TObjetCompte::Vivants, 3);
  }
  EXPECT_EQ(TObjetCompte::Vivants, 0) << "an owning store frees the objects";

  // The test holds this object itself, so it must outlive the store below.
  auto o = Nouveau<TObjetCompte>();
  {
    TStockageObjetsParThread s(nullptr, false);
    s.GetDonnees()->Elements.push_back(o.get());
  }
  EXPECT_EQ(TObjetCompte::Vivants, 1) << "a store that does not own them leaves them";
}

TEST(Stockage, InterfacesPartagees) {
  TStockageInterfaces s(nullptr);
  s.GetDonnees()->Elements.push_back(nullptr);
  TListeInterfaces* LAutre = nullptr;
  // Unlike the per-thread stores, this one gives every thread the same list, so users share its
  // content.
  std::thread([&] { LAutre = s.GetDonnees(); }).join();
  EXPECT_EQ(LAutre, s.Donnees());
}

// --- Arithmetic ----------------------------------------------------------

using TMM = TMethodesMathematique;
// Two values of the integer range serve as infinities, and the functions below cut results to that
// range instead of wrapping.
constexpr int32_t PINF = TMM::PlusInfini, MINF = TMM::MoinsInfini;

TEST(Mathematique, IncrementerSansDebordement) {
  struct Cas {
    int32_t Valeur, Increment, Resultat;
    bool Retour;
  };
  // The return is true for the three rows that overflow downwards or involve MINF without PINF,
  // and false elsewhere, even when the sum is cut to PINF. PINF wins over MINF. -2147483600 - 100
  // would be -2147483700 and stops at -2147483646.
  const Cas LCas[] = {
      {2147483600, 100, PINF, false},
      {-2147483600, -100, -2147483646, true},
      {PINF, MINF, PINF, false},
      {MINF, 5, MINF, true},
      {5, MINF, MINF, true},
      {5, PINF, PINF, false},
      {10, -3, 7, false},
      {-10, 3, -7, false},
  };
  for (const Cas& c : LCas) {
    int32_t v = c.Valeur;
    EXPECT_EQ(TMM::IncrementerSansDebordement(v, c.Increment), c.Retour)
        << c.Valeur << " + " << c.Increment;
    EXPECT_EQ(v, c.Resultat) << c.Valeur << " + " << c.Increment;
  }
  int16_t s = 32700;
  // 32700 + 100 = 32800 is above the 16-bit maximum and is cut to 32767.
  EXPECT_FALSE(TMM::IncrementerSansDebordement(s, int16_t(100)));
  EXPECT_EQ(s, 32767);
  s = -32700;
  EXPECT_TRUE(TMM::IncrementerSansDebordement(s, int16_t(-100)));
  // -32800 is cut to -32766, two above the lowest 16-bit value.
  EXPECT_EQ(s, -32766);
  s = 32767;
  // With the same operands this function ends at -32767, whereas IncrementerSansDebordement below
  // stays at 32767, so one cannot replace the other.
  EXPECT_TRUE(TMM::DebordeSurAjout(s, int16_t(-32767)));
  EXPECT_EQ(s, -32767);
  // Set again because the previous call changed s.
  s = 32767;
  EXPECT_FALSE(TMM::IncrementerSansDebordement(s, int16_t(-32767)));
  EXPECT_EQ(s, 32767);
}

TEST(Mathematique, ProduitsEtPourcentages) {
  // The exact product is -10000000000, far outside 32 bits; the signs of the factors choose the
  // infinity.
  EXPECT_EQ(TMM::ProduitSansDebordement(100000, -100000), MINF);
  EXPECT_EQ(TMM::ProduitSansDebordement(-100000, -100000), PINF);
  EXPECT_EQ(TMM::ProduitSansDebordement(-300, 7), -2100);
  EXPECT_EQ(TMM::ProduitSansDebordement(0, 5), 0);
  EXPECT_EQ(TMM::ProduitSansDebordement(INT32_MIN, 0), 0);
  // 7 * 50 / 100 is 3.5. The fraction is dropped toward zero, so -3.5 gives -3 and not -4.
  EXPECT_EQ(TMM::PourcentageValeur(7, 50, 100), 3);
  EXPECT_EQ(TMM::PourcentageValeur(-7, 50, 100), -3);
  // The result, 4000000000, does not fit in 32 bits, and here that raises instead of saturating.
  EXPECT_THROW(TMM::PourcentageValeur(2000000000, 2, 1), EInvalidOp);
  EXPECT_THROW(TMM::PourcentageValeur(1, 1, 0), EZeroDivide);
  // Zero over zero is an invalid operation, distinct from the division by zero of a non-zero value
  // above.
  EXPECT_THROW(TMM::PourcentageValeur(0, 1, 0), EInvalidOp);
}

TEST(Mathematique, Arrondis) {
  // Rounds down, not toward zero, so -0.5 gives -1.
  EXPECT_EQ(TMM::PartieEntiere(-0.5), -1);
  // A value within 1e-13 of 3 counts as 3, which absorbs the rounding noise of earlier sums;
  // 2.99999 is too far away and goes down to 2.
  EXPECT_EQ(TMM::PartieEntiere(2.9999999999999), 3);
  EXPECT_EQ(TMM::PartieEntiere(2.99999), 2);
  EXPECT_EQ(TMM::PartieEntiere(3e9), PINF);
  EXPECT_EQ(TMM::PartieEntiere(-3e9), MINF);
  EXPECT_EQ(TMM::PartieEntiere(2147483647.0), PINF);
  EXPECT_THROW(TMM::PartieEntiere(std::nan("")), EInvalidOp);
  EXPECT_EQ(TMM::ReelEnEntier(ArrondiParDefaut, 2.7), 2);
  // Halves go up, toward plus infinity: 2.5 gives 3 and -2.5 gives -2, not -3.
  EXPECT_EQ(TMM::ReelEnEntier(ArrondiAuPlusProche, 2.5), 3);
  EXPECT_EQ(TMM::ReelEnEntier(ArrondiAuPlusProche, -2.5), -2);
  EXPECT_EQ(TMM::ReelEnEntier(ArrondiParExces, 2.1), 3);
  EXPECT_EQ(TMM::ReelEnEntier(ArrondiParExces, -2.1), -2);
  // The integer infinities become real ones, so they do not pass for ordinary large numbers in
  // later computations.
  EXPECT_EQ(TMM::EntierEnReel(MINF), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(TMM::EntierEnReel(PINF), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TMM::EntierEnReel(-5), -5.0);
}

TEST(Mathematique, DivisionsExactes) {
  // The quotient is rounded down: -3.5 gives -4, where the C++ operator would give -3.
  EXPECT_EQ(TMM::DivExact(-7, 2), -4);
  EXPECT_EQ(TMM::DivExact(7, 2), 3);
  EXPECT_EQ(TMM::DivExact(-8, 2), -4);
  int32_t LMod = 0, LDiv = 0;
  // The remainder comes before the quotient in the outputs. -7 = -4 * 2 + 1, so the remainder
  // stays non-negative.
  TMM::DivModExact(-7, 2, LMod, LDiv);
  EXPECT_EQ(LDiv, -4);
  EXPECT_EQ(LMod, 1);
  TMM::DivModExact(INT32_MIN, 7, LMod, LDiv);
  // Computed on 64 bits because the product alone leaves the 32-bit range: -306783379 * 7 =
  // -2147483653, and the remainder 5 brings it back to INT32_MIN.
  EXPECT_EQ(int64_t(LDiv) * 7 + LMod, INT32_MIN);
  EXPECT_GE(LMod, 0);
  EXPECT_THROW(TMM::DivExact(1, 0), EDivByZero);
  // The quotient would be 2147483648, one more than an int32_t can hold.
  EXPECT_THROW(TMM::DivExact(INT32_MIN, -1), EIntOverflow);
}

TEST(Mathematique, Crc) {
  EXPECT_EQ(TMM::Crc32("abc", 3), 0xCA6598D0u);
  EXPECT_EQ(TMM::Crc16("abc", 3), 0x9738);
  // The text overload works on the UTF-16 bytes, six for "abc", hence a different value from the
  // three bytes above.
  EXPECT_EQ(TMM::Crc32(u"abc"), 0x1C57DB13u);
  EXPECT_EQ(TMM::Crc32("", 0), 0u);
  // Shows the byte order: the low byte 0xE9 first. The length is explicit because the second byte
  // is zero.
  EXPECT_EQ(TMM::Crc32(u"é"), TMM::Crc32("\xE9\x00", 2));
}

TEST(Mathematique, Divers) {
  const uint8_t LEnsemble[] = {0xFF, 0x01, 0x80};
  // Counts the bits set: 8 + 1 + 1. The length below limits the count to the first byte.
  EXPECT_EQ(TMM::CompterElements(LEnsemble, 3), 10);
  EXPECT_EQ(TMM::CompterElements(LEnsemble, 1), 8);
  // 4294967291 is the largest prime below 2^32, so the search for divisors must not overflow near
  // the top of the range.
  for (uint32_t n : {1u, 2u, 3u, 5u, 97u, 4294967291u}) EXPECT_TRUE(TMM::EstNombrePremier(n)) << n;
  // The last product, 4294049777, has no divisor below 65521, so a search that stops too early
  // would call it prime.
  for (uint32_t n : {0u, 4u, 9u, 91u, 4294967295u, 65537u * 65521u})
    EXPECT_FALSE(TMM::EstNombrePremier(n)) << n;
  int32_t a = 1, b = 2;
  TMM::Permuter(a, b);
  // One number checks both variables: a must be 2 and b must be 1.
  EXPECT_EQ(a * 10 + b, 21);
  // The arguments are the current tick, the starting tick and the limit. 100 - 50 reaches the
  // limit of 50 exactly and is still accepted; 51 is not.
  EXPECT_TRUE(DansLaLimite(100, 50, 50));
  EXPECT_FALSE(DansLaLimite(101, 50, 50));
  // The subtraction is modulo 2^32: from 0xFFFFFFF0 to 10 there are 26 ticks, within 30.
  EXPECT_TRUE(DansLaLimite(10, 0xFFFFFFF0u, 30)) << "the tick counter wrapped";
  EXPECT_TRUE(DansLaLimite(0, 1000, 0)) << "no limit";
}

TEST(Mathematique, ConversionsExactes) {
  // 0.5 is a power of two and exact in every format, so the conversion loses nothing.
  EXPECT_EQ(ConvertirEnSimple(0.5L), 0.5f);
  EXPECT_EQ(ConvertirEnDouble(0.1), 0.1) << "a double fits";
  EXPECT_TRUE(std::isinf(ConvertirEnDouble(std::numeric_limits<Extended>::infinity())));
  // 0.1 has no finite binary form, and the Extended value carries more bits than a float can keep.
  // The conversion refuses to round.
  EXPECT_THROW(ConvertirEnSimple(0.1L), EInvalidOp) << "digits lost";
  EXPECT_THROW(ConvertirEnSimple(1e39L), EOverflow);
  // Below the smallest normal float, about 1.18e-38. It is refused although a denormal could come
  // close.
  EXPECT_THROW(ConvertirEnSimple(1e-39L), EUnderflow);
  EXPECT_THROW(ConvertirEnDouble(1e400L), EOverflow);
  EXPECT_THROW(ConvertirEnDouble(1e-400L), EUnderflow);
  // The neighbours of 1.0 in a double are more than 1e-16 away, so the added 1e-18 would
  // disappear.
  EXPECT_THROW(ConvertirEnDouble(1.0L + 1e-18L), EInvalidOp);
}

// --- Formatting ------------------------------------------------------------

TEST(Formatage, Telephones) {
  using T = TUtilitaireTelephone;
  // Blanks, dots, slashes and dashes are removed, both inside the number and around it.
  EXPECT_EQ(T::StrTelephoneToNumeroTelephone(u" 06.12/34-56 78 "), u"0612345678");
  EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces(u"0612345678"), u"06 12 34 56 78");
  // An incomplete number is still grouped in pairs, and the trailing blanks belong to the result.
  EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces(u"06123"), u"06 12 3  ");
  // A number in international form is returned as it is, without grouping.
  EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces(u"+33612345678"), u"+33612345678");
  EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces(u"  "), u"");
  EXPECT_EQ(T::FormateNumeroDeTelephonePortable({u" 33 ", u"0612345678"}, true),
            u"(33) 06 12 34 56 78");
  EXPECT_EQ(T::FormateNumeroDeTelephonePortable({u"33", u"0612345678"}, false), u"06 12 34 56 78");
  // A blank prefix gives no empty brackets, and below a missing number leaves no prefix standing
  // alone.
  EXPECT_EQ(T::FormateNumeroDeTelephonePortable({u"  ", u"0612345678"}, true), u"06 12 34 56 78");
  EXPECT_EQ(T::FormateNumeroDeTelephonePortable({u"33", u""}, true), u"");
  // Trimmed first, then filled with blanks on the right; a text that is blank from the start stays
  // empty.
  EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit(u" 0612 "), u"0612        ");
  EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit(u" "), u"");
}

TEST(Formatage, DatesEtJours) {
  using D = TUtilitaireDate;
  // The first flag chooses a numeric month over an abbreviated one, the second adds the year.
  EXPECT_EQ(D::GetFormatDateCourt(true, false), u"dd/mm");
  EXPECT_EQ(D::GetFormatDateCourt(true, true), u"dd/mm/yy");
  EXPECT_EQ(D::GetFormatDateCourt(false, true), u"dd mmm yy");
  EXPECT_EQ(D::GetFormatDateCourtEtAnnee(true), u"dd/mm/yyyy");
  EXPECT_EQ(D::GetFormatDateCourtEtAnnee(false), u"dd mmm yyyy");
  EXPECT_EQ(D::GetFormatDateLong(true), u"dd mmmmm yyyy");
  EXPECT_EQ(D::GetFormatDatePourComparaison(true), u"yyyymmddhhnn");
  EXPECT_EQ(D::GetFormatHeure(true), u"hh:mm:ss");
  EXPECT_EQ(D::GetFormatHeure(false), u"hh:mm");
  // The first argument names the day that opens the week, the second is an offset from it. With 2
  // offset 0 is Monday, so 6 reaches Sunday; with 1 the same offset gives Saturday.
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(2, 6, true), u"dimanche");
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(2, 0, false), u"lun.");
  EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(1, 6, true), u"samedi");
  EXPECT_THROW(TUtilitaireJourSemaine::JourToStr(7, 9, true), ERangeError);
  EXPECT_THROW(TUtilitaireJourSemaine::JourToStr(0, 0, true), ERangeError);
}

TEST(Formatage, NomsAvecNumero) {
  // The arguments are the name, the maximum length, the number and its digit count. An existing
  // numeric suffix is replaced: "_3" makes way for "_012", exactly 10 characters.
  EXPECT_EQ(NomAvecNumero(u"Classe_3", 10, 12, 3), u"Classe_012");
  // 1000 needs four digits where three are allowed, so the old name is kept and "_E" appended; 999
  // is the last number that fits.
  EXPECT_EQ(NomAvecNumero(u"Classe_3", 10, 1000, 3), u"Classe_3_E");
  EXPECT_EQ(NomAvecNumero(u"Classe_3", 10, 999, 3), u"Classe_999");
  // The base is cut to leave room for the suffix: 7 characters, blank included, plus "_07" make
  // 10.
  EXPECT_EQ(NomAvecNumero(u"Groupe de langues", 10, 7, 2), u"Groupe _07");
  // Only the last numeric suffix is replaced. A bare trailing underscore is not a suffix, so "A_"
  // keeps it and gains another.
  EXPECT_EQ(NomAvecNumero(u"A_1_2", 10, 3, 1), u"A_1_3");
  EXPECT_EQ(NomAvecNumero(u"A_", 10, 3, 1), u"A__3");
  EXPECT_EQ(NomAvecNumero(u"_12", 10, 3, 1), u"_3");
  EXPECT_EQ(NomAvecNumero(u"Nom", 10, 0, 2), u"Nom_00");
  EXPECT_EQ(NomAvecNumero(u"Nom", 3, 1, 3), u"Nom") << "no room for the digits";
  EXPECT_THROW(NomAvecNumero(u"Nom", 10, -1, 2), EInvalidOp);
  EXPECT_TRUE(DifferentSansAccentsNiCasse(u"élève", u"élan "));
  // Accents and outer blanks are ignored, so both sides reduce to "eleve"; "élan" above differs in
  // its letters.
  EXPECT_FALSE(DifferentSansAccentsNiCasse(u"élève", u"élevé "));
  EXPECT_FALSE(DifferentSansAccentsNiCasse(u" ÉLÈVE ", u"eleve"));
}

}  // namespace
}  // namespace tessaron
