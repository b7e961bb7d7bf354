// The binary formatters: the exact bytes of every value kind (the contract
// with every peer and every stored file), object graphs, the serialisable
// stream, and hostile or truncated streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "essais/Octets.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// With eleven values, a set over 3 to 10 crosses a byte boundary. The fixed underlying type
// uint8_t makes it legal to cast 11, which is not one of the values, as EnumerationHorsBornes
// does.
enum TypeJourBinaire : uint8_t {
  JB_0,
  JB_1,
  JB_2,
  JB_3,
  JB_4,
  JB_5,
  JB_6,
  JB_7,
  JB_8,
  JB_9,
  JB_10
};
TS_DECRIRE_ENUM(TypeJourBinaire, JB_0, JB_1, JB_2, JB_3, JB_4, JB_5, JB_6, JB_7, JB_8, JB_9, JB_10)
using TypeJoursBinaires = TEnsemble<TypeJourBinaire, 3, 10>;

namespace {

using essai::Entier;
using essai::Octets;
using essai::operator+;

// A formatter of either kind over a memory stream of the test.
class Formateurs : public ::testing::TestWithParam<bool> {
 protected:
  // Declared before the formatter that keeps its address, so that it is destroyed after it.
  TMemoryStream FFlux;
  IPtr<TBinaryFormatter> FFormateur =
      GetParam()
          ? IPtr<TBinaryFormatter>(Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &FFlux))
          : Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);
  bool AvecTaille() const { return GetParam(); }
  void Rembobiner() { FFlux.SetPosition(0); }
  // Replacing the vector does not move the position of the stream, so Clear comes first. The tests
  // read straight after this call, without Rembobiner.
  void ChargerOctets(const Octets& AOctets) {
    FFlux.Clear();
    FFlux.Octets() = AOctets;
  }
};

// ---------------------------------------------------------------------------
// Exact bytes of each value kind, written then read back.

struct CasOctets {
  const char* Nom;
  std::function<void(IFormatter*)> Ecrire;
  // Reads the value back and checks it in the same call; the number of bytes consumed is checked
  // by the loop in OctetsExactsDeChaqueGenreDeValeur.
  std::function<void(IFormatter*)> RelireEtVerifier;
  // Expected from TBinaryFormatter, while AvecTaille is expected from TBinaryFormatterWithSize:
  // the same bytes, with a 4-byte length in front of each value that does not carry its own.
  Octets Simple;
  Octets AvecTaille;
};

// The digits are all distinguishable, so the expected bytes show which fields are reversed: the
// first three are stored lowest byte first, the last eight bytes as they are written.
constexpr TGUID KGuidEssai = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");

// Makes a case from a value and the pair of methods that write and read it. The callers name T
// explicitly, because a literal such as -2 is an int and would not match a method taking int8_t.
// The functions capture by copy, since they run long after this call has returned.
template <class T>
CasOctets Scalaire(const char* ANom, T AValeur, int32_t (IFormatterTypesSimples::*AEcrire)(T),
                   int32_t (IFormatterTypesSimples::*ALire)(T&), Octets ABrut) {
  // The size goes in the first byte of the length alone, which is right for sizes below 256; the
  // largest scalar here takes 10 bytes.
  Octets LTaille = {static_cast<uint8_t>(ABrut.size()), 0, 0, 0};
  return {ANom,
          [=](IFormatter* f) {
            // The count returned includes the length that TBinaryFormatterWithSize adds.
            int32_t LEnTete = dynamic_cast<TBinaryFormatterWithSize*>(f) ? 4 : 0;
            EXPECT_EQ((f->*AEcrire)(AValeur), static_cast<int32_t>(ABrut.size()) + LEnTete);
          },
          [=](IFormatter* f) {
            // Starts from zero, a value that none of the scalar cases uses, so a read that stores
            // nothing fails the comparison.
            T v{};
            (f->*ALire)(v);
            EXPECT_EQ(v, AValeur);
          },
          ABrut, LTaille + ABrut};
}

std::vector<CasOctets> CasDeValeurs() {
  std::vector<CasOctets> c;
  c.push_back(
      Scalaire<bool>("Booleen", true, &IFormatter::EcrireBooleen, &IFormatter::LireBooleen, {1}));
  // A lone character is one 16-bit unit, here U+00E9 as E9 00, although the formatter encodes its
  // texts in UTF-8.
  c.push_back(Scalaire<char16_t>("Caractere", u'é', &IFormatter::EcrireCaractere,
                                 &IFormatter::LireCaractere, {0xE9, 0}));
  c.push_back(Scalaire<int8_t>("ShortInt", -2, &IFormatter::EcrireShortInt,
                               &IFormatter::LireShortInt, {0xFE}));
  c.push_back(Scalaire<int16_t>("SmallInt", -2, &IFormatter::EcrireSmallInt,
                                &IFormatter::LireSmallInt, {0xFE, 0xFF}));
  c.push_back(Scalaire<int32_t>("LongInt", 5, &IFormatter::EcrireLongInt, &IFormatter::LireLongInt,
                                {5, 0, 0, 0}));
  c.push_back(Scalaire<int32_t>("Integer", -1, &IFormatter::EcrireInteger, &IFormatter::LireInteger,
                                {0xFF, 0xFF, 0xFF, 0xFF}));
  // Eight different bytes, so a wrong order or two swapped halves would be seen; -1 or a small
  // value would hide them.
  c.push_back(Scalaire<int64_t>("Int64", 0x0102030405060708, &IFormatter::EcrireInt64,
                                &IFormatter::LireInt64, {8, 7, 6, 5, 4, 3, 2, 1}));
  c.push_back(
      Scalaire<uint8_t>("Byte", 0xAB, &IFormatter::EcrireByte, &IFormatter::LireByte, {0xAB}));
  c.push_back(Scalaire<uint16_t>("Word", 0x1234, &IFormatter::EcrireWord, &IFormatter::LireWord,
                                 {0x34, 0x12}));
  c.push_back(Scalaire<uint32_t>("LongWord", 0xDEADBEEF, &IFormatter::EcrireLongWord,
                                 &IFormatter::LireLongWord, {0xEF, 0xBE, 0xAD, 0xDE}));
  c.push_back(Scalaire<uint32_t>("Cardinal", 7, &IFormatter::EcrireCardinal,
                                 &IFormatter::LireCardinal, {7, 0, 0, 0}));
  c.push_back(Scalaire<float>("Single", 1.0f, &IFormatter::EcrireSingle, &IFormatter::LireSingle,
                              {0, 0, 0x80, 0x3F}));
  c.push_back(Scalaire<double>("Double", 1.0, &IFormatter::EcrireDouble, &IFormatter::LireDouble,
                               {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  c.push_back(Scalaire<double>("Real", -2.0, &IFormatter::EcrireReal, &IFormatter::LireReal,
                               {0, 0, 0, 0, 0, 0, 0, 0xC0}));
  // The 64-bit mantissa comes first, with its leading 1 stored explicitly as the top bit, 0x80 in
  // the eighth byte. The last two bytes are the sign and the exponent: 16383 is 0x3FFF for 2 to
  // the power 0.
  c.push_back(Scalaire<Extended>("Extended", 1.0L, &IFormatter::EcrireExtended,
                                 &IFormatter::LireExtended,
                                 {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  // -2.5 is -1.25 times 2. The mantissa 1.25 gives 0xA0 in its top byte, and the exponent 16384,
  // 0x4000, joined to the sign bit 0x8000 gives 0xC000.
  c.push_back(Scalaire<Extended>("ExtendedNegatif", -2.5L, &IFormatter::EcrireExtended,
                                 &IFormatter::LireExtended,
                                 {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}));
  // A date and time travels as a double: 2.5 is 0x4004000000000000, written lowest byte first.
  c.push_back(Scalaire<TDateTime>("DateHeure", TDateTime(2.5), &IFormatter::EcrireDateHeure,
                                  &IFormatter::LireDateHeure, {0, 0, 0, 0, 0, 0, 0x04, 0x40}));
  {
    Octets LGuid = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                    0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    c.push_back({"Guid", [](IFormatter* f) { f->EcrireGuid(KGuidEssai); },
                 [](IFormatter* f) {
                   TGUID g;
                   f->LireGuid(g);
                   EXPECT_EQ(g, KGuidEssai);
                 },
                 LGuid, Octets{16, 0, 0, 0} + LGuid});
  }
  // Texts and streams carry their own count and are never wrapped again.
  auto Texte = [](const char* ANom, UString ATexte, Octets AOctets) {
    return CasOctets{
        ANom, [=](IFormatter* f) { EXPECT_EQ(f->EcrireString(ATexte), int32_t(AOctets.size())); },
        [=](IFormatter* f) {
          // The target already holds a text, so the empty case proves that the reader replaces it
          // and does not leave it as it was.
          UString s = u"déjà là";
          f->LireString(s);
          EXPECT_EQ(s, ATexte);
        },
        AOctets, AOctets};
  };
  c.push_back(Texte("TexteAbc", u"abc", {3, 0, 0, 0, 'a', 'b', 'c'}));
  // The length is 5 bytes for 2 characters: C3 A9 for "é" and E2 82 AC for the euro sign.
  c.push_back(Texte("TexteUtf8SansBOM", u"é€", {5, 0, 0, 0, 0xC3, 0xA9, 0xE2, 0x82, 0xAC}));
  c.push_back(Texte("TexteVide", u"", {0, 0, 0, 0}));
  c.push_back({"Flux",
               [](IFormatter* f) {
                 TMemoryStream s(Octets{1, 2, 3});
                 // The position is put inside the content to show that EcrireFlux writes the whole
                 // stream from its beginning. The 7 returned is the 4 bytes of the count and the 3
                 // of content.
                 s.SetPosition(2);
                 EXPECT_EQ(As<IBinaryFormatter>(f)->EcrireFlux(&s), 7);
               },
               [](IFormatter* f) {
                 TMemoryStream s(Octets{9});
                 // Reading goes in at the position of the target: the 9 before it stays, and the
                 // three bytes follow.
                 s.SetPosition(1);
                 EXPECT_EQ(As<IBinaryFormatter>(f)->LireFlux(&s), 7);
                 EXPECT_EQ(s.Octets(), (Octets{9, 1, 2, 3}));
               },
               {3, 0, 0, 0, 1, 2, 3},
               {3, 0, 0, 0, 1, 2, 3}});
  // A null object is the text "NIL" in the place of a class name. Like other texts it has its own
  // length, so the two formatters write the same bytes.
  c.push_back({"ObjetNil",
               [](IFormatter* f) { f->EcrireObjet(nullptr, TFSTout::Instance()); },
               [](IFormatter* f) { EXPECT_FALSE(f->LireInterface(TFSTout::Instance())); },
               {3, 0, 0, 0, 'N', 'I', 'L'},
               {3, 0, 0, 0, 'N', 'I', 'L'}});
  {
    // The name is stored in capitals, whatever its spelling in the code, with its length of 9 in
    // front.
    Octets LNom = {9, 0, 0, 0, 'T', 'R', 'E', 'S', 'U', 'L', 'T', 'A', 'T'};
    c.push_back({"Classe", [](IFormatter* f) { f->EcrireClasse(&TResultat::ClasseStatique()); },
                 [](IFormatter* f) {
                   const TClasse* k = nullptr;
                   f->LireClasse(k);
                   EXPECT_EQ(k, &TResultat::ClasseStatique());
                 },
                 LNom, LNom});
  }
  // TBinaryFormatter writes a raw block without any length, so the reader must know its size
  // beforehand; the other formatter puts 3 in front and has it to check against.
  c.push_back({"BlocDOctets",
               [](IFormatter* f) { f->EcrireOctets("\x01\x02\x03", 3); },
               [](IFormatter* f) {
                 uint8_t b[3] = {};
                 f->LireOctets(b, 3);
                 EXPECT_EQ(Octets(b, b + 3), (Octets{1, 2, 3}));
               },
               {1, 2, 3},
               {3, 0, 0, 0, 1, 2, 3}});
  // By type description: enumerations (Booleans among them) always take 4 bytes.
  c.push_back({"Enumeration",
               [](IFormatter* f) { f->Ecrire(JB_2); },
               [](IFormatter* f) {
                 TypeJourBinaire v = JB_0;
                 f->Lire(v);
                 EXPECT_EQ(v, JB_2);
               },
               {2, 0, 0, 0},
               {4, 0, 0, 0, 2, 0, 0, 0}});
  c.push_back({"BooleenParDescription",
               [](IFormatter* f) { f->Ecrire(true); },
               [](IFormatter* f) {
                 bool v = false;
                 f->Lire(v);
                 EXPECT_TRUE(v);
               },
               {1, 0, 0, 0},
               {4, 0, 0, 0, 1, 0, 0, 0}});
  // Unlike an enumeration, an integer written through its type description keeps its own width,
  // here 2 bytes.
  c.push_back({"EntierParDescription",
               [](IFormatter* f) { f->Ecrire(int16_t(-3)); },
               [](IFormatter* f) {
                 int16_t v = 0;
                 f->Lire(v);
                 EXPECT_EQ(v, -3);
               },
               {0xFD, 0xFF},
               {2, 0, 0, 0, 0xFD, 0xFF}});
  // A set over 3..10: bytes 0 (values 0-7) and 1 (values 8-15).
  c.push_back({"Ensemble",
               [](IFormatter* f) {
                 // Bits are numbered from 0, not from the minimum of the set: 3 is bit 3 of byte
                 // 0, 0x08, and 10 is bit 2 of byte 1, 0x04.
                 f->Ecrire(TypeJoursBinaires{JB_3, JB_10});
               },
               [](IFormatter* f) {
                 // JB_5 is neither written nor expected, so it must disappear: reading replaces
                 // the set and does not merge into it.
                 TypeJoursBinaires v{JB_5};
                 f->Lire(v);
                 EXPECT_EQ(v, (TypeJoursBinaires{JB_3, JB_10}));
               },
               {0x08, 0x04},
               {2, 0, 0, 0, 0x08, 0x04}});
  c.push_back({"TableauDynamique",
               [](IFormatter* f) {
                 // The count is a value like the others for TBinaryFormatterWithSize, so it gets
                 // its own length of 4, as does each element: 12 bytes in the simple form become
                 // 24.
                 f->Ecrire(std::vector<int32_t>{1, 2});
               },
               [](IFormatter* f) {
                 // The target has more elements than the stream, so reading must also shrink it.
                 std::vector<int32_t> v{9, 9, 9};
                 f->Lire(v);
                 EXPECT_EQ(v, (std::vector<int32_t>{1, 2}));
               },
               {2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0},
               {4, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0}});
  c.push_back({"TableauDynamiqueVide",
               [](IFormatter* f) { f->Ecrire(std::vector<UString>{}); },
               [](IFormatter* f) {
                 std::vector<UString> v{u"x"};
                 f->Lire(v);
                 EXPECT_TRUE(v.empty());
               },
               {0, 0, 0, 0},
               {4, 0, 0, 0, 0, 0, 0, 0}});
  c.push_back({"TableauDeTextes",
               [](IFormatter* f) {
                 // The count of the array is given a length, but the texts in it are not, since
                 // they have their own: the two forms differ by those 4 bytes alone.
                 f->Ecrire(std::vector<UString>{u"a", u""});
               },
               [](IFormatter* f) {
                 std::vector<UString> v;
                 f->Lire(v);
                 EXPECT_EQ(v, (std::vector<UString>{u"a", u""}));
               },
               {2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 0},
               {4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 0}});
  return c;
}

// Runs once for each formatter class. The stream is emptied before each case, so the bytes
// compared are those of that case alone.
TEST_P(Formateurs, OctetsExactsDeChaqueGenreDeValeur) {
  for (const CasOctets& c : CasDeValeurs()) {
    SCOPED_TRACE(c.Nom);
    FFlux.Clear();
    c.Ecrire(FFormateur.get());
    EXPECT_EQ(FFlux.Octets(), AvecTaille() ? c.AvecTaille : c.Simple);
    Rembobiner();
    c.RelireEtVerifier(FFormateur.get());
    // Reading must stop exactly where writing did; a reader that takes too little or too much
    // would shift the values that follow it in a real stream.
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  }
}

TEST_P(Formateurs, EncodagesDesTextes) {
  struct Cas {
    TypeEncodage Encodage;
    Octets Attendu;
  };
  // The length is in bytes, not characters: 4 for two UTF-16 units, 2 in ANSI, where 0x80 is the
  // euro sign of Windows-1252. The encoding itself is not in the stream, so the reader must be set
  // to that of the writer.
  for (const Cas& c : {Cas{ENC_UTF16LE, {4, 0, 0, 0, 0xE9, 0x00, 0xAC, 0x20}},
                       Cas{ENC_ANSI, {2, 0, 0, 0, 0xE9, 0x80}}}) {
    FFlux.Clear();
    FFormateur->SetEncodage(c.Encodage);
    FFormateur->EcrireString(u"é€");
    EXPECT_EQ(FFlux.Octets(), c.Attendu);
    Rembobiner();
    UString s;
    FFormateur->LireString(s);
    EXPECT_EQ(s, u"é€");
  }
}

// The 80-bit extended real, packed and unpacked in software.
TEST_P(Formateurs, ExtendedAuxLimitesDuFormat) {
  const Extended LDenormal = std::numeric_limits<Extended>::denorm_min();
  // The list covers what packing must tell apart: both zeros, the largest and smallest normal
  // numbers, denormals and both infinities. -1e4000 is far outside the range of a double, so a
  // detour through one would turn it into an infinity.
  const Extended LValeurs[] = {0.0L,
                               -0.0L,
                               3.14159265358979323846264338327950288L,
                               -1e4000L,
                               std::numeric_limits<Extended>::max(),
                               std::numeric_limits<Extended>::min(),
                               LDenormal,
                               LDenormal * 12345,
                               std::numeric_limits<Extended>::infinity(),
                               -std::numeric_limits<Extended>::infinity()};
  for (Extended x : LValeurs) {
    FFlux.Clear();
    FFormateur->EcrireExtended(x);
    Rembobiner();
    // 1 is not one of the values, so a read that leaves the target alone is seen.
    Extended y = 1;
    FFormateur->LireExtended(y);
    EXPECT_EQ(y, x);
    // The two zeros compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(y), std::signbit(x));
  }
  FFlux.Clear();
  FFormateur->EcrireExtended(std::numeric_limits<Extended>::infinity());
  FFormateur->EcrireExtended(LDenormal);
  // Infinity has the greatest exponent, 0x7FFF, and a mantissa with only its top bit set. The
  // smallest denormal below has exponent 0 and a mantissa of 1.
  Octets LInfini = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
  Octets LPlusPetit = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Octets LTaille = {10, 0, 0, 0};
  EXPECT_EQ(FFlux.Octets(),
            AvecTaille() ? LTaille + LInfini + LTaille + LPlusPetit : LInfini + LPlusPetit);
  FFlux.Clear();
  FFormateur->EcrireExtended(std::numeric_limits<Extended>::quiet_NaN());
  Rembobiner();
  Extended y = 0;
  FFormateur->LireExtended(y);
  // A NaN is not equal even to itself, so it cannot go through the loop above.
  EXPECT_TRUE(std::isnan(y));
}

TEST_P(Formateurs, EnumerationHorsBornes) {
  // An ordinal beyond the type's last value.
  auto LValeur = static_cast<TypeJourBinaire>(11);
  // A new formatter is strict, so no call to SetStrict is needed before this write.
  try {
    FFormateur->Ecrire(LValeur);
    FAIL() << "strict mode refuses the value";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
  FFlux.Clear();
  FFormateur->SetStrict(false);
  FFormateur->Ecrire(LValeur);
  // Only the last four bytes are compared, because TBinaryFormatterWithSize puts a length before
  // them. Outside strict mode the ordinal 11 is written as it is.
  EXPECT_EQ(Octets(FFlux.Octets().end() - 4, FFlux.Octets().end()), (Octets{11, 0, 0, 0}));
  // Leaving strict mode does not soften this read, whereas a truncated or oversized value then
  // gives -1 without raising. Each pass rewinds first, since the refused read has moved the
  // position.
  for (bool LStrict : {true, false}) {
    Rembobiner();
    FFormateur->SetStrict(LStrict);
    TypeJourBinaire v = JB_1;
    try {
      FFormateur->Lire(v);
      FAIL() << "reading refuses the value whatever the mode";
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
    // The value is checked before it is stored, so the variable keeps what it had.
    EXPECT_EQ(v, JB_1);
  }
}

TEST_P(Formateurs, EnsembleAvecUnBitSousLeMinimum) {
  TypeJoursBinaires LEnsemble{JB_4};
  // The values 3 to 10 need bytes 0 and 1, which leaves spare bits at both ends: 0 to 2 and 11 to
  // 15. Those are the bits this test sets.
  EXPECT_EQ(TypeJoursBinaires::NombreOctets, 2u);
  LEnsemble.Octets()[0] |= 1u << 2;  // the value 2, below the minimum 3
  EXPECT_THROW(FFormateur->Ecrire(LEnsemble), ERangeError);
  FFlux.Clear();
  FFormateur->SetStrict(false);
  FFormateur->Ecrire(LEnsemble);
  for (bool LStrict : {true, false}) {
    Rembobiner();
    FFormateur->SetStrict(LStrict);
    TypeJoursBinaires v;
    EXPECT_THROW(FFormateur->Lire(v), ERangeError);
    // The bytes read held JB_4 as well; the valid member must not be stored when the set as a
    // whole is refused.
    EXPECT_TRUE(v.EstVide());
  }
  // A bit above the maximum 10, in the last byte.
  ChargerOctets(AvecTaille() ? Octets{2, 0, 0, 0, 0, 0x08} : Octets{0, 0x08});
  TypeJoursBinaires v;
  // The bit is 3 of byte 1, so the value 11. The formatter is still out of strict mode after the
  // loop, and the read raises all the same.
  EXPECT_THROW(FFormateur->Lire(v), ERangeError);
}

// ---------------------------------------------------------------------------
// An object graph: scalars, a text, a GUID, an enumeration, a set, a dynamic
// array and a nested object.

class TNoeudEssai : public TObjetSerialisable {
 public:
  TS_CLASSE(TNoeudEssai, TObjetSerialisable)
  explicit TNoeudEssai(bool ALiberer) : TObjetSerialisable(ALiberer) {}
  // The stream holds neither field names nor tags, so Deserialiser must read in exactly this order
  // and with the matching methods. A field added to one has to be added at the same place in the
  // other.
  void Serialiser(IFormatter* f, TCustomFormatSerialisation* AFormat) override {
    EcrireOctetVersion(f);
    f->EcrireLongInt(Entier);
    f->EcrireDouble(Reel);
    f->EcrireBooleen(Drapeau);
    f->EcrireString(Nom);
    f->EcrireGuid(Guid);
    f->Ecrire(Jour);
    f->Ecrire(Jours);
    f->Ecrire(Liste);
    // Recursion goes through here: a child writes its class name and its own fields, and a null
    // child writes "NIL", which ends the descent.
    f->EcrireObjet(Enfant.get(), AFormat);
  }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation* AFormat) override {
    LireOctetVersion(f);
    f->LireLongInt(Entier);
    f->LireDouble(Reel);
    f->LireBooleen(Drapeau);
    f->LireString(Nom);
    f->LireGuid(Guid);
    f->Lire(Jour);
    f->Lire(Jours);
    f->Lire(Liste);
    // The object created by the reader is owned by this counted pointer; it stays null when the
    // stream says "NIL".
    Enfant = f->LireInterface(AFormat);
  }
  int32_t Entier = 0;
  double Reel = 0;
  bool Drapeau = false;
  UString Nom;
  TGUID Guid;
  TypeJourBinaire Jour = JB_0;
  TypeJoursBinaires Jours;
  std::vector<UString> Liste;
  IPtr<IInterface> Enfant;
};
// LireInterface creates the object from the class name in the stream, so the class has to be
// declared; an unknown name ends as in NomDeClasseInconnu.
TS_DECLARER_CLASSE_SERIALISABLE(TNoeudEssai);

// Gives a borrowed pointer, valid as long as the counted pointer passed in keeps the object. It is
// null for a null interface or for an object of another class.
TNoeudEssai* Noeud(const IPtr<IInterface>& i) {
  return dynamic_cast<TNoeudEssai*>(i.get());
}

TEST_P(Formateurs, GrapheDObjetsAllerRetour) {
  IPtr<IInterface> LRacine = Nouveau<TNoeudEssai>(true);
  auto* r = Noeud(LRacine);
  r->Entier = -7;
  // 0.1 has no exact binary form, but the eight bytes are copied as they are, so an exact
  // comparison is right after the round trip.
  r->Reel = 0.1;
  r->Drapeau = true;
  r->Nom = u"Élève à l'école";
  r->Guid = KGuidEssai;
  r->Jour = JB_9;
  r->Jours = {JB_3, JB_8};
  r->Liste = {u"un", u"", u"trois"};
  r->Enfant = Nouveau<TNoeudEssai>(true);
  Noeud(r->Enfant)->Nom = u"enfant";
  Noeud(r->Enfant)->Liste = {u"x"};
  FFormateur->EcrireObjet(LRacine.get(), TFSTout::Instance());
  // If the graph were read one byte short or long, this number would come back wrong.
  FFormateur->EcrireLongInt(1234);  // what follows the graph is read in its place
  Rembobiner();
  auto LCopie = FFormateur->LireInterface(TFSTout::Instance());
  auto* c = Noeud(LCopie);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Entier, -7);
  EXPECT_EQ(c->Reel, 0.1);
  EXPECT_TRUE(c->Drapeau);
  EXPECT_EQ(c->Nom, r->Nom);
  EXPECT_EQ(c->Guid, KGuidEssai);
  EXPECT_EQ(c->Jour, JB_9);
  EXPECT_EQ(c->Jours, r->Jours);
  EXPECT_EQ(c->Liste, r->Liste);
  ASSERT_NE(Noeud(c->Enfant), nullptr);
  EXPECT_EQ(Noeud(c->Enfant)->Nom, u"enfant");
  EXPECT_EQ(Noeud(c->Enfant)->Liste, (std::vector<UString>{u"x"}));
  // The child had no child of its own, so the "NIL" that closes the graph must come back as a null
  // pointer.
  EXPECT_FALSE(Noeud(c->Enfant)->Enfant);
  int32_t LSuite = 0;
  FFormateur->LireLongInt(LSuite);
  EXPECT_EQ(LSuite, 1234);
}

// ---------------------------------------------------------------------------
// The serialisable stream: its content, then its position.

TEST_P(Formateurs, FluxSerialisable) {
  TFluxSerialisable LFlux;
  LFlux.Write("\x01\x02\x03", 3);
  // A position in the middle shows two things: the whole content is written, not just what follows
  // the position, and writing puts the position back where it was.
  LFlux.SetPosition(1);
  FFormateur->EcrireObjet(static_cast<IFSTout*>(&LFlux), TFSTout::Instance());
  EXPECT_EQ(LFlux.GetPosition(), 1);
  Octets LNom = {17,  0,   0,   0,   'T', 'F', 'L', 'U', 'X', 'S', 'E',
                 'R', 'I', 'A', 'L', 'I', 'S', 'A', 'B', 'L', 'E'};
  Octets LContenu = {3, 0, 0, 0, 1, 2, 3};
  // The position is a 64-bit number, 8 bytes. It is a scalar, so TBinaryFormatterWithSize puts a
  // length before it, while the content already has its count.
  Octets LPosition = {1, 0, 0, 0, 0, 0, 0, 0};
  Octets LTaillePosition = {8, 0, 0, 0};
  EXPECT_EQ(FFlux.Octets(), AvecTaille() ? LNom + LContenu + LTaillePosition + LPosition
                                         : LNom + LContenu + LPosition);
  // Read as an object, the reader owns it.
  Rembobiner();
  // LireObjet gives a raw pointer that nobody counts, so the unique_ptr takes it at once, before
  // an assertion can leave the test.
  std::unique_ptr<TFluxSerialisable> LLu(
      dynamic_cast<TFluxSerialisable*>(FFormateur->LireObjet(TFSTout::Instance())));
  ASSERT_TRUE(LLu);
  EXPECT_EQ(LLu->Octets(), (Octets{1, 2, 3}));
  EXPECT_EQ(LLu->GetPosition(), 1);
  // Read as an interface, counting frees it.
  Rembobiner();
  auto LInterface = FFormateur->LireInterface(TFSTout::Instance());
  ASSERT_TRUE(LInterface);
  EXPECT_EQ(dynamic_cast<TFluxSerialisable*>(LInterface.get())->GetPosition(), 1);
}

TEST(FluxSerialisable, FormateurNonBinaireRefuse) {
  // A formatter that is not binary has no IBinaryFormatter.
  class TFormateurTexte : public TCustomFormateur {
   public:
    TFormateurTexte() : TCustomFormateur(ENC_UTF8, false, nullptr) {}
// Makes a writing and a reading method for one type, both returning 0 and touching nothing. They
// are there only so that the class can be instantiated.
#define VIDE(Nom, Type)                \
  int32_t Ecrire##Nom(Type) override { \
    return 0;                          \
  }                                    \
  int32_t Lire##Nom(Type&) override {  \
    return 0;                          \
  }
    VIDE(Booleen, bool)
    VIDE(Caractere, char16_t)
    VIDE(ShortInt, int8_t) VIDE(SmallInt, int16_t) VIDE(LongInt, int32_t) VIDE(Int64, int64_t)
        VIDE(Byte, uint8_t) VIDE(Word, uint16_t) VIDE(LongWord, uint32_t) VIDE(Single, float)
            VIDE(Double, double) VIDE(Extended, Extended) VIDE(DateHeure, TDateTime)
#undef VIDE
                int32_t EcrireString(const UString&) override {
      return 0;
    }
    int32_t LireString(UString&) override {
      return 0;
    }
    int32_t EcrireGuid(const TGUID&) override {
      return 0;
    }
    int32_t LireGuid(TGUID&) override {
      return 0;
    }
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
  };
  auto f = Nouveau<TFormateurTexte>();
  TFluxSerialisable LFlux;
  // Serialiser asks the formatter for IBinaryFormatter, which it needs to write a stream, and the
  // failed request raises EInvalidCast.
  EXPECT_THROW(LFlux.Serialiser(f.get(), TFSTout::Instance()), EInvalidCast);
}

// ---------------------------------------------------------------------------
// Elements of TBinaryFormatterWithSize: nested length-prefixed blocks.

class ElementsAvecTaille : public ::testing::Test {
 protected:
  TMemoryStream FFlux;
  IPtr<IFormatter> FFormateur = CreerFormateurBinaireAvecTaille(ENC_UTF8, &FFlux, false);
};

TEST_F(ElementsAvecTaille, ElementsImbriques) {
  FFormateur->DebutElementEcriture(u"A");
  FFormateur->DebutElementEcriture(u"B");
  FFormateur->EcrireLongInt(7);
  FFormateur->FinElementEcriture();
  FFormateur->FinElementEcriture();
  EXPECT_EQ(FFormateur->FinElementEcriture(), -1) << "no element open";
  // Lengths count what follows them. The LongInt has 4 bytes, B holds that length and value, 8
  // bytes, and A holds the length of B and its content, 12 or 0x0C. The names "A" and "B" are not
  // written.
  EXPECT_EQ(FFlux.Octets(), (Octets{0x0C, 0, 0, 0, 8, 0, 0, 0, 4, 0, 0, 0, 7, 0, 0, 0}));
  FFlux.SetPosition(0);
  FFormateur->DebutElementLecture(u"A");
  FFormateur->DebutElementLecture(u"B");
  int32_t v = 0;
  // The count returned is 8, the 4 bytes of the length and the 4 of the value; the lengths of A
  // and B were consumed by DebutElementLecture.
  EXPECT_EQ(FFormateur->LireLongInt(v), 8);
  EXPECT_EQ(v, 7);
  FFormateur->FinElementLecture();
  FFormateur->FinElementLecture();
  // As in writing, closing when no element is open gives -1 and does not raise.
  EXPECT_EQ(FFormateur->FinElementLecture(), -1);
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
}

TEST_F(ElementsAvecTaille, ElementLuEnPartieEstSauteEnEntier) {
  FFormateur->DebutElementEcriture(u"A");
  FFormateur->EcrireLongInt(1);
  FFormateur->EcrireString(u"ignoré");
  FFormateur->FinElementEcriture();
  FFormateur->EcrireLongInt(2);
  FFlux.SetPosition(0);
  int32_t v = 0;
  FFormateur->DebutElementLecture(u"A");
  FFormateur->LireLongInt(v);
  // Closing jumps to the end of A by its length, over the text that was not read. This lets an
  // older reader skip fields that a newer writer adds at the end of an element.
  FFormateur->FinElementLecture();
  FFormateur->LireLongInt(v);
  EXPECT_EQ(v, 2);
}

TEST_F(ElementsAvecTaille, LongueurInattendue) {
  // A LongInt read where the stream holds a value of 8 bytes, then the LongInt 3.
  Octets LOctets = {8, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 4, 0, 0, 0, 3, 0, 0, 0};
  FFlux.Octets() = LOctets;
  int32_t v = 99;
  try {
    FFormateur->LireLongInt(v);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }
  FFlux.SetPosition(0);
  FFormateur->SetStrict(false);
  // The stored length, 8, does not fit a LongInt. The reader skips those 8 bytes along with the
  // length, so the next call starts on a whole value and reads the 3.
  EXPECT_EQ(FFormateur->LireLongInt(v), -1);
  EXPECT_EQ(v, 99) << "the target is left untouched";
  EXPECT_EQ(FFormateur->LireLongInt(v), 8);
  EXPECT_EQ(v, 3);
}

// ---------------------------------------------------------------------------
// Truncated, corrupt and hostile streams: a read error, no huge allocation,
// no crash.

struct CasHostile {
  const char* Nom;
  Octets Simple;      // what TBinaryFormatter reads
  Octets AvecTaille;  // what TBinaryFormatterWithSize reads
  std::function<void(IFormatter*)> Lire;
};

std::vector<CasHostile> CasHostiles() {
  auto LireTexte = [](IFormatter* f) {
    UString s;
    f->LireString(s);
  };
  auto LireTableau = [](IFormatter* f) {
    std::vector<UString> v;
    f->Lire(v);
  };
  // The largest positive 32-bit count, lowest byte first, where the stream holds one byte or none
  // after it. LNegatif below is -1.
  Octets LEnorme = {0xFF, 0xFF, 0xFF, 0x7F};
  Octets LNegatif = {0xFF, 0xFF, 0xFF, 0xFF};
  // The length that TBinaryFormatterWithSize expects before the 4-byte count of an array. It is
  // correct, so the reader gets as far as the hostile count itself.
  Octets LCompte = {4, 0, 0, 0};
  return {
      {"TexteCourt", {10, 0, 0, 0, 'a', 'b', 'c'}, {10, 0, 0, 0, 'a', 'b', 'c'}, LireTexte},
      {"TexteEnorme", LEnorme + Octets{'a'}, LEnorme + Octets{'a'}, LireTexte},
      {"TexteSansCompte", {3, 0}, {3, 0}, LireTexte},
      {"TableauEnorme", LEnorme, LCompte + LEnorme, LireTableau},
      {"TableauNegatif", LNegatif, LCompte + LNegatif, LireTableau},
      {"TableauCourt",
       {3, 0, 0, 0, 0, 0, 0, 0},
       LCompte + Octets{3, 0, 0, 0, 0, 0, 0, 0},
       LireTableau},
      {"TableauDEntiersEnorme",
       {0, 0, 0, 0x10, 1, 2, 3, 4},
       LCompte + Octets{0, 0, 0, 0x10, 1, 2, 3, 4},
       [](IFormatter* f) {
         // The count is 0x10000000, or 268,435,456 integers, which would take one gigabyte; the
         // stream has the bytes of a single one. The count must be held against the bytes left
         // before the vector is sized.
         std::vector<int32_t> v;
         f->Lire(v);
       }},
      {"FluxEnorme", LEnorme, LEnorme,
       [](IFormatter* f) {
         TMemoryStream s;
         As<IBinaryFormatter>(f)->LireFlux(&s);
       }},
      {"ScalaireTronque",
       {1, 2},
       {4, 0, 0, 0, 1, 2},
       [](IFormatter* f) {
         // Two bytes are present out of four. For the formatter with sizes the length is right and
         // it is the value that is cut.
         int32_t v;
         f->LireLongInt(v);
       }},
      {"ElementEnorme",
       {},
       LEnorme,
       [](IFormatter* f) {
         // The element announces 0x7FFFFFFF bytes and the stream ends there. TBinaryFormatter has
         // no lengths for elements, so its form is empty and the loop skips it.
         f->DebutElementLecture(u"A");
         int32_t v;
         f->LireLongInt(v);
       }},
  };
}

TEST_P(Formateurs, FluxHostilesEtTronques) {
  for (const CasHostile& c : CasHostiles()) {
    SCOPED_TRACE(c.Nom);
    if (!AvecTaille() && c.Simple.empty()) continue;
    ChargerOctets(AvecTaille() ? c.AvecTaille : c.Simple);
    // Each round ends out of strict mode, so it has to be set again for the next case.
    FFormateur->SetStrict(true);
    try {
      c.Lire(FFormateur.get());
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
    // Non-strict: the read fails with -1 and the reader goes on.
    FFlux.SetPosition(0);
    FFormateur->SetStrict(false);
    EXPECT_NO_THROW(c.Lire(FFormateur.get()));
  }
}

TEST_P(Formateurs, NonStrictLaCibleResteIntacte) {
  FFormateur->SetStrict(false);
  ChargerOctets(Octets{0xFF, 0xFF, 0xFF, 0x7F, 'a'});
  UString s = u"avant";
  // The count is refused before the text is touched: the result is -1 and "avant" remains. The
  // array below follows the same rule and keeps its single element.
  EXPECT_EQ(FFormateur->LireString(s), -1);
  EXPECT_EQ(s, u"avant");
  ChargerOctets(AvecTaille() ? Octets{4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}
                             : Octets{0xFF, 0xFF, 0xFF, 0x7F});
  std::vector<int32_t> v{1};
  EXPECT_EQ(FFormateur->Lire(v), -1);
  EXPECT_EQ(v, (std::vector<int32_t>{1}));
}

TEST_P(Formateurs, CompteNegatifDeTexteOuDeFluxNeLitRienDePlus) {
  // The count is -2. For a text or a stream a negative count means empty, even in strict mode,
  // while for an array it is a read error, as in TableauNegatif.
  ChargerOctets(Octets{0xFE, 0xFF, 0xFF, 0xFF, 'a'});
  UString s = u"avant";
  EXPECT_EQ(FFormateur->LireString(s), 4);
  EXPECT_EQ(s, u"");
  FFlux.SetPosition(0);
  TMemoryStream LCible;
  EXPECT_EQ(As<IBinaryFormatter>(FFormateur)->LireFlux(&LCible), 4);
  EXPECT_EQ(LCible.GetSize(), 0);
  // Only the 4 bytes of the count are consumed; the "a" behind it is left for the next read.
  EXPECT_EQ(FFlux.GetPosition(), 4);
}

// A stream that claims more bytes than a frame may hold, without holding them.
class TFluxGeant : public TStream {
 public:
  // Fills any request with zeros and is never short, so a reader cannot be stopped by the end of
  // the stream, only by its own limit on the count.
  int64_t Read(void* ATampon, int64_t ACompte) override {
    std::memset(ATampon, 0, static_cast<size_t>(ACompte));
    FPosition += ACompte;
    return ACompte;
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override {
    FPosition = (AOrigine == soBeginning ? 0
                 : AOrigine == soCurrent ? FPosition
                                         : KTaille) +
                ADecalage;
    return FPosition;
  }
  int64_t GetSize() override { return KTaille; }
  void SetSize(int64_t) override {}
  // More than the count announced in the test, so a check against the bytes left would let it
  // through. What remains to refuse it is the limit of a frame.
  static constexpr int64_t KTaille = 300'000'000;
  int64_t FPosition = 4;
};

TEST(BinaryFormatter, CompteAuDelaDeLaLimiteDeTrame) {
  // The count is the first 4 bytes: 209,715,201, one more than a frame holds.
  class TFluxCompte : public TFluxGeant {
   public:
    int64_t Read(void* ATampon, int64_t ACompte) override {
      // Gives the count only to a 4-byte read at position 0, the first thing LireString does;
      // other reads go to the base class and would move the position past 4.
      if (FPosition == 0 && ACompte == 4) {
        int32_t n = static_cast<int32_t>(KTailleMaxTrame + 1);
        std::memcpy(ATampon, &n, 4);
        FPosition = 4;
        return 4;
      }
      return TFluxGeant::Read(ATampon, ACompte);
    }
  } LFlux;
  // The base class starts at 4, after a count, so the position is put back to 0 to have the count
  // read.
  LFlux.FPosition = 0;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  UString s;
  EXPECT_THROW(f->LireString(s), EReadError);
  // A position beyond 4 would mean that the reader had begun to fetch, and so to allocate, the 200
  // megabytes before refusing them.
  EXPECT_EQ(LFlux.FPosition, 4) << "nothing read beyond the count";
}

TEST_P(Formateurs, NomDeClasseInconnu) {
  // An object begins with its class name written as a text, so a text alone is enough to pass for
  // the beginning of an object.
  FFormateur->EcrireString(u"TCLASSEINCONNUE");
  Rembobiner();
  try {
    FFormateur->LireInterface(TFSTout::Instance());
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Les méta-informations de nom \"TCLASSEINCONNUE\" sont incomplètes ou manquantes.");
  }
}

TEST_P(Formateurs, FluxSerialisableAPositionHorsContenu) {
  TFluxSerialisable LFlux;
  LFlux.Write("\x01\x02", 2);
  FFormateur->EcrireObjet(static_cast<IFSTout*>(&LFlux), TFSTout::Instance());
  // The position is the last 8 bytes: make it far past the content.
  FFlux.Octets()[FFlux.Octets().size() - 2] = 0x40;
  Rembobiner();
  EXPECT_THROW(FFormateur->LireInterface(TFSTout::Instance()), EReadError);
}

INSTANTIATE_TEST_SUITE_P(BinaryFormatter, Formateurs, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "AvecTaille" : "Simple"; });

// ---------------------------------------------------------------------------
// Over a memory stream the formatter works in place in the stream's bytes:
// the bytes, counts, positions and failures must be those of the same
// formatter over any other stream.

// A stream over a vector that is not a memory stream: the formatter goes
// through Read and Write.
class TFluxReference : public TStream {
 public:
  int64_t Read(void* ATampon, int64_t ACompte) override {
    // A position past the end makes the remainder negative, which is brought up to 0: the read
    // gives 0 bytes and leaves the position alone.
    int64_t n = std::clamp<int64_t>(static_cast<int64_t>(FOctets.size()) - FPosition, 0, ACompte);
    if (n > 0) std::memcpy(ATampon, FOctets.data() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return n;
  }
  // Writing past the end first grows the vector, and resize fills the gap with zeros.
  // EcritureQuiChevaucheLaFinDuContenu holds the memory stream to the same behaviour.
  int64_t Write(const void* ATampon, int64_t ACompte) override {
    if (static_cast<int64_t>(FOctets.size()) < FPosition + ACompte)
      FOctets.resize(static_cast<size_t>(FPosition + ACompte));
    std::memcpy(FOctets.data() + FPosition, ATampon, static_cast<size_t>(ACompte));
    FPosition += ACompte;
    return ACompte;
  }
  // Accepts positions beyond the content without growing it; the growth comes with the next Write.
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override {
    FPosition = (AOrigine == soBeginning ? 0
                 : AOrigine == soCurrent ? FPosition
                                         : static_cast<int64_t>(FOctets.size())) +
                ADecalage;
    return FPosition;
  }
  void SetSize(int64_t ATaille) override { FOctets.resize(static_cast<size_t>(ATaille)); }
  Octets FOctets;
  int64_t FPosition = 0;
};

struct TypeEnregistrementEssai {
  int32_t Numero = 0;
  int64_t Ident = 0;
  double Note = 0;
  uint8_t Genre = 0;
  bool Actif = false;
  char16_t Initiale = 0;
  int16_t Court = 0;
  float Reel = 0;
  Extended Long = 0;
  TGUID Guid{};
  UString Nom, Accentue;
  std::vector<int32_t> Entiers;
  std::vector<double> Reels;
  std::vector<uint8_t> Petits;
  std::vector<int16_t> Courts;
  std::vector<TypeJourBinaire> Jours;  // enumerations: 4 bytes each, never one block
  std::vector<UString> Textes;
  // Compares all the fields, real numbers included, bit for bit in effect. The records never hold
  // a NaN, which would make a record differ from itself.
  friend bool operator==(const TypeEnregistrementEssai&, const TypeEnregistrementEssai&) = default;
};

// Everything follows from i, so a failure can be reproduced from its number. The ranges are chosen
// so that small values of i already give negative numbers, empty texts and empty arrays.
TypeEnregistrementEssai EnregistrementEssai(int i, size_t ALongueurNom = 20) {
  TypeEnregistrementEssai e;
  e.Numero = -i;
  // The product is made first, then the shift. For i = 1 it gives 8,303,673,344, more than 32 bits
  // hold, so both halves of the number are in use.
  e.Ident = int64_t(i) * 7919 << 20;
  e.Note = i * 0.25;
  e.Genre = static_cast<uint8_t>(i);
  e.Actif = i % 2 == 1;
  e.Initiale = static_cast<char16_t>(u'à' + i % 7);
  e.Court = static_cast<int16_t>(-i * 3);
  e.Reel = static_cast<float>(i) / 3;
  e.Long = static_cast<Extended>(i) / 7;
  e.Guid = KGuidEssai;
  e.Guid.D1 = static_cast<uint32_t>(i);
  e.Nom = UString(ALongueurNom, static_cast<char16_t>(u'a' + i % 26));
  // The characters used here exist in Windows-1252 too, so the record survives a round trip under
  // ENC_ANSI as well as under the Unicode encodings.
  e.Accentue = u"élève n°" + UString(static_cast<size_t>(i % 4), u'€');
  // From 0 to 4 elements: i = 7 gives two in each array, i = 5 none. The ordinals put in Jours
  // stay within 0 to 3, valid for the enumeration.
  for (int k = 0; k < i % 5; ++k) {
    e.Entiers.push_back(k - i);
    e.Reels.push_back(k * 1.5);
    e.Petits.push_back(static_cast<uint8_t>(k + i));
    e.Courts.push_back(static_cast<int16_t>(-k));
    e.Jours.push_back(static_cast<TypeJourBinaire>(k));
    e.Textes.push_back(UString(static_cast<size_t>(k), u'x'));
  }
  return e;
}

// Each call's returned count, in order.
using Comptes = std::vector<int32_t>;

// The order of writing depends on the braces: the elements of an initialiser list are evaluated
// from left to right, which the arguments of an ordinary call are not. The list must stay in the
// order of LireEnregistrement.
Comptes EcrireEnregistrement(IFormatter* f, const TypeEnregistrementEssai& e) {
  return {f->EcrireLongInt(e.Numero), f->EcrireInt64(e.Ident),   f->EcrireDouble(e.Note),
          f->EcrireByte(e.Genre),     f->EcrireBooleen(e.Actif), f->EcrireCaractere(e.Initiale),
          f->EcrireSmallInt(e.Court), f->EcrireSingle(e.Reel),   f->EcrireExtended(e.Long),
          f->EcrireGuid(e.Guid),      f->EcrireString(e.Nom),    f->EcrireString(e.Accentue),
          f->Ecrire(e.Entiers),       f->Ecrire(e.Reels),        f->Ecrire(e.Petits),
          f->Ecrire(e.Courts),        f->Ecrire(e.Jours),        f->Ecrire(e.Textes)};
}

// Reads the fields in the order of EcrireEnregistrement. The counts are kept even when a read
// gives -1, so that in non-strict mode two readers can be compared call by call.
Comptes LireEnregistrement(IFormatter* f, TypeEnregistrementEssai& e) {
  Comptes c;
  c.push_back(f->LireLongInt(e.Numero));
  c.push_back(f->LireInt64(e.Ident));
  c.push_back(f->LireDouble(e.Note));
  c.push_back(f->LireByte(e.Genre));
  c.push_back(f->LireBooleen(e.Actif));
  c.push_back(f->LireCaractere(e.Initiale));
  c.push_back(f->LireSmallInt(e.Court));
  c.push_back(f->LireSingle(e.Reel));
  c.push_back(f->LireExtended(e.Long));
  c.push_back(f->LireGuid(e.Guid));
  c.push_back(f->LireString(e.Nom));
  c.push_back(f->LireString(e.Accentue));
  c.push_back(f->Lire(e.Entiers));
  c.push_back(f->Lire(e.Reels));
  c.push_back(f->Lire(e.Petits));
  c.push_back(f->Lire(e.Courts));
  c.push_back(f->Lire(e.Jours));
  c.push_back(f->Lire(e.Textes));
  return c;
}

// The same formatter class over a memory stream and over a reference stream.
class EnPlace : public ::testing::TestWithParam<TypeEncodage> {
 protected:
  TMemoryStream FMemoire;
  TFluxReference FReference;
  IPtr<TBinaryFormatter> FSurMemoire = Nouveau<TBinaryFormatter>(GetParam(), false, &FMemoire);
  IPtr<TBinaryFormatter> FSurReference = Nouveau<TBinaryFormatter>(GetParam(), false, &FReference);

  // Puts the same bytes under both formatters with both positions at the start. The reference
  // stream has no Clear of its own, so its position is set by hand.
  void Charger(const Octets& AOctets) {
    FMemoire.Clear();
    FMemoire.Octets() = AOctets;
    FReference.FOctets = AOctets;
    FReference.FPosition = 0;
  }
};

TEST_P(EnPlace, MemesOctetsQueParLeFluxEtAllerRetour) {
  // Records of every size, the stream growing under them many times, and
  // texts far longer than the stream held before them.
  std::vector<TypeEnregistrementEssai> LEnregistrements;
  // The names have 0 to 49 characters, so that the stream outgrows its memory at many different
  // fields. The name of 100,000 characters added after the loop needs more than a modest growth
  // step.
  for (int i = 0; i < 300; ++i)
    LEnregistrements.push_back(EnregistrementEssai(i, static_cast<size_t>(i * 7 % 50)));
  LEnregistrements.push_back(EnregistrementEssai(3, 100'000));
  LEnregistrements.push_back(EnregistrementEssai(4, 0));
  for (const auto& e : LEnregistrements)
    ASSERT_EQ(EcrireEnregistrement(FSurMemoire.get(), e),
              EcrireEnregistrement(FSurReference.get(), e));
  ASSERT_EQ(FMemoire.Octets(), FReference.FOctets);
  EXPECT_EQ(FMemoire.GetPosition(), FMemoire.GetSize());

  FMemoire.SetPosition(0);
  for (const auto& e : LEnregistrements) {
    TypeEnregistrementEssai LLu;
    // The record is written to the reference stream once more just to get the count of each value.
    // A read must return the same numbers as the write did; the bytes added there are not looked
    // at again.
    Comptes LAttendus = EcrireEnregistrement(FSurReference.get(), e);  // the counts of each value
    ASSERT_EQ(LireEnregistrement(FSurMemoire.get(), LLu), LAttendus);
    ASSERT_EQ(LLu, e);
  }
  EXPECT_EQ(FMemoire.GetPosition(), FMemoire.GetSize());
}

TEST_P(EnPlace, EcritureQuiChevaucheLaFinDuContenu) {
  // Over existing content: from its start, from inside, across its end, at
  // its end, and past it (the gap is zeros, as Write makes it).
  const Octets LContenu(10, 0xAA);
  const TypeEnregistrementEssai e = EnregistrementEssai(7);
  // With 10 bytes of content, 9 makes the first LongInt cross the end, 10 is a plain append, and
  // 15 leaves bytes 10 to 14 to be filled with zeros. From 0 or 3 the record begins over the old
  // bytes and runs past them.
  for (int64_t LDepart : {0, 3, 9, 10, 15}) {
    SCOPED_TRACE(LDepart);
    Charger(LContenu);
    FMemoire.SetPosition(LDepart);
    FReference.FPosition = LDepart;
    EXPECT_EQ(EcrireEnregistrement(FSurMemoire.get(), e),
              EcrireEnregistrement(FSurReference.get(), e));
    EXPECT_EQ(FMemoire.Octets(), FReference.FOctets);
    EXPECT_EQ(FMemoire.GetPosition(), FReference.FPosition);
  }
}

TEST_P(EnPlace, UneMargeDEcritureLaisseLesMemesOctets) {
  // Records written each under a margin smaller than, equal to or larger
  // than it (an accented text puts the stream back inside it): the stream
  // ends at the last byte written, as without margin. Away from the end of
  // the stream a margin does nothing; a write that raises keeps only what
  // was written.
  const TypeEnregistrementEssai e = EnregistrementEssai(9, 30);
  // The reference for the test: one record written through the stream that cannot be worked on in
  // place, with no margin. Its size gives the limits tried below, one byte less, equal and one
  // byte more.
  const Octets LSeul = [&] {
    TFluxReference r;
    EcrireEnregistrement(Nouveau<TBinaryFormatter>(GetParam(), false, &r).get(), e);
    return r.FOctets;
  }();
  const auto LTaille = static_cast<int64_t>(LSeul.size());
  for (int64_t LMarge :
       {int64_t{0}, int64_t{1}, LTaille - 1, LTaille, LTaille + 1, int64_t{100'000}}) {
    SCOPED_TRACE(LMarge);
    Charger({});
    for (int k = 0; k < 3; ++k) {
      // The margin lives for one record. Its end, at the closing brace, cuts the stream back to
      // the last byte written, so the next one starts at the right place.
      TBinaryFormatter::TMargeEcriture LPlace(FSurMemoire.get(), LMarge);
      EcrireEnregistrement(FSurMemoire.get(), e);
    }
    EXPECT_EQ(FMemoire.Octets(), LSeul + LSeul + LSeul);
    EXPECT_EQ(FMemoire.GetPosition(), 3 * LTaille);
    // One margin held over the records, prolonged before each.
    Charger({});
    {
      TBinaryFormatter::TMargeEcriture LPlace(FSurMemoire.get(), LMarge);
      for (int k = 0; k < 3; ++k) {
        LPlace.Prolonger(LMarge);
        // While a margin is held the size of the stream includes it, so the space behind the
        // position can be measured. That is also why the bytes are compared after the block and
        // not inside it.
        EXPECT_GE(FMemoire.GetSize() - FMemoire.GetPosition(), LMarge);
        EcrireEnregistrement(FSurMemoire.get(), e);
      }
    }
    EXPECT_EQ(FMemoire.Octets(), LSeul + LSeul + LSeul);
    EXPECT_EQ(FMemoire.GetPosition(), 3 * LTaille);
  }
  // Put back before its start, a margin is not prolonged.
  Charger(Octets(10, 0xAA));
  FMemoire.SetPosition(10);
  {
    TBinaryFormatter::TMargeEcriture LPlace(FSurMemoire.get(), 1);
    FMemoire.SetPosition(2);
    LPlace.Prolonger(1000);
    // The margin taken at 10 makes the size 11. With the position back at 2, before the margin
    // began, Prolonger must not add the 1,000 bytes asked for.
    EXPECT_EQ(FMemoire.GetSize(), 11);
  }
  // The end of the margin removes the extra byte but does not cut the content at position 2, which
  // would lose 8 bytes.
  EXPECT_EQ(FMemoire.Octets(), Octets(10, 0xAA));

  Charger(Octets(10, 0xAA));
  FMemoire.SetPosition(4);
  {
    TBinaryFormatter::TMargeEcriture LPlace(FSurMemoire.get(), 1000);
    // The position 4 is inside the content, so no room is added. The LongInt then overwrites bytes
    // 4 to 7, and the last two stay.
    EXPECT_EQ(FMemoire.GetSize(), 10);
    FSurMemoire->EcrireLongInt(7);
  }
  EXPECT_EQ(FMemoire.Octets(), Octets(4, 0xAA) + Entier(7) + Octets(2, 0xAA));

  Charger({});
  try {
    TBinaryFormatter::TMargeEcriture LPlace(FSurMemoire.get(), 1000);
    FSurMemoire->EcrireLongInt(7);
    // The destructor of the margin runs while the exception unwinds the block, so the 1,000 spare
    // bytes are gone by the time the handler returns.
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(FMemoire.Octets(), Entier(7));
}

TEST_P(EnPlace, LeFluxResteALaPositionExacteEntreLesAppels) {
  // The caller goes on with the stream itself between values: nothing is
  // held back on writing, nothing taken ahead on reading.
  FSurMemoire->EcrireLongInt(1);
  FMemoire.Write("ab", 2);
  FSurMemoire->EcrireString(u"cd");
  FMemoire.Write("e", 1);
  FSurMemoire->Ecrire(std::vector<int32_t>{5, 6});
  // The text is ASCII, so UTF-8 and ANSI give the same two bytes and only UTF-16 needs another
  // form; the length in front changes with it from 2 to 4.
  const Octets LTexte = GetParam() == ENC_UTF16LE ? Octets{'c', 0, 'd', 0} : Octets{'c', 'd'};
  const Octets LAttendu = Entier(1) + Octets{'a', 'b'} +
                          Entier(static_cast<int32_t>(LTexte.size())) + LTexte + Octets{'e'} +
                          Entier(2) + Entier(5) + Entier(6);
  EXPECT_EQ(FMemoire.Octets(), LAttendu);

  FMemoire.SetPosition(0);
  int32_t n = 0;
  EXPECT_EQ(FSurMemoire->LireLongInt(n), 4);
  EXPECT_EQ(FMemoire.GetPosition(), 4);
  char LBrut[2];
  // Takes the "ab" that was written directly to the stream. It can be found here only if the
  // formatter has not read ahead.
  EXPECT_EQ(FMemoire.Read(LBrut, 2), 2);
  UString s;
  FSurMemoire->LireString(s);
  EXPECT_EQ(s, u"cd");
  EXPECT_EQ(FMemoire.Read(LBrut, 1), 1);
  EXPECT_EQ(LBrut[0], 'e');
  std::vector<int32_t> v;
  // 12 is the count of 4 bytes and two integers of 4: the array is read as one block, but the
  // number returned is the same as for separate values.
  EXPECT_EQ(FSurMemoire->Lire(v), 12);
  EXPECT_EQ(v, (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(FMemoire.GetPosition(), FMemoire.GetSize());
}

TEST_P(EnPlace, FluxCoupeNImporteOuCommeParLeFlux) {
  // A record cut at every byte: the same error in strict mode, the same
  // counts, values read and position otherwise.
  TypeEnregistrementEssai LModele = EnregistrementEssai(4);
  LModele.Nom = u"DUPONT Jean-Baptiste";
  EcrireEnregistrement(FSurReference.get(), LModele);
  const Octets LComplet = FReference.FOctets;
  // The full length is left out: with at least one byte missing, each strict read has to raise.
  for (size_t LCoupe = 0; LCoupe < LComplet.size(); ++LCoupe) {
    SCOPED_TRACE(LCoupe);
    const Octets LTronque(LComplet.begin(), LComplet.begin() + static_cast<ptrdiff_t>(LCoupe));
    for (bool LStrict : {true, false}) {
      Charger(LTronque);
      FSurMemoire->SetStrict(LStrict);
      FSurReference->SetStrict(LStrict);
      TypeEnregistrementEssai LSurMemoire, LSurReference;
      if (LStrict) {
        try {
          LireEnregistrement(FSurMemoire.get(), LSurMemoire);
          ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
          EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
        }
        EXPECT_THROW(LireEnregistrement(FSurReference.get(), LSurReference), EReadError);
      } else {
        // Out of strict mode the reading goes on after a failure, so the later fields are read
        // from wherever the failed one left the position. The two formatters must agree on this as
        // well.
        EXPECT_EQ(LireEnregistrement(FSurMemoire.get(), LSurMemoire),
                  LireEnregistrement(FSurReference.get(), LSurReference));
      }
      // Also checked after an exception: the fields read before the cut must be the same, and the
      // one that failed must be left in the same state by both.
      EXPECT_EQ(LSurMemoire, LSurReference);
      EXPECT_EQ(FMemoire.GetPosition(), FReference.FPosition);
    }
  }
}

TEST_P(EnPlace, TextesDeToutesLongueursAvecUnCaractereNonAsciiAChaquePlace) {
  // Lengths around the groups that texts are widened by (shorter than one,
  // exact multiples, a last group overlapping the one before), all ASCII
  // (up to DEL) or with one accented character at each place, read into a
  // text that held a longer one; written where the stream grows for them,
  // and in a margin that holds their longest encoding (encoded in place, by
  // groups of characters).
  for (size_t LLongueur = 0; LLongueur <= 40; ++LLongueur) {
    UString LAscii;
    // Spreads the characters over 0x20 to 0x7F. The first is 0x20 + 95, which is DEL, and steps of
    // 37 modulo 96 do not repeat within 40 characters, so a group put in the wrong place is
    // noticed.
    for (size_t i = 0; i < LLongueur; ++i)
      LAscii += static_cast<char16_t>(0x20 + (i * 37 + 95) % 96);
    // Goes twice through LLongueur + 1 places, first without margin, then with one. For a length
    // of 3, places 0 to 2 put the accent there, 3 leaves the text all ASCII, and 4 to 7 do the
    // same again in a margin.
    for (size_t LPlace = 0; LPlace <= 2 * LLongueur + 1; ++LPlace) {
      UString LTexte = LAscii;
      if (LPlace % (LLongueur + 1) < LLongueur) LTexte[LPlace % (LLongueur + 1)] = u'é';
      const bool LMarge = LPlace > LLongueur;
      SCOPED_TRACE(testing::Message() << LLongueur << " " << LPlace);
      Charger({});
      {
        // The margin holds the 4 bytes of the length and 3 bytes for each UTF-16 unit, the most
        // that a unit can take in UTF-8; a pair of units takes 4, which is less than 6.
        TBinaryFormatter::TMargeEcriture LMargeTexte(FSurMemoire.get(),
                                                     LMarge ? int64_t(4 + 3 * LLongueur) : 0);
        ASSERT_EQ(FSurMemoire->EcrireString(LTexte), FSurReference->EcrireString(LTexte));
      }
      ASSERT_EQ(FMemoire.Octets(), FReference.FOctets);
      FMemoire.SetPosition(0);
      // 60 characters are more than the longest text, 40, so characters left over from the old
      // content would be seen.
      UString LLu(60, u'z');
      ASSERT_EQ(FSurMemoire->LireString(LLu), static_cast<int32_t>(FMemoire.GetSize()));
      ASSERT_EQ(LLu, LTexte);
      ASSERT_EQ(FMemoire.GetPosition(), FMemoire.GetSize());
    }
  }
}

TEST_P(EnPlace, TextesNonAsciiSurLeContenuEtASaFin) {
  // Characters of two, three and four UTF-8 bytes and lone surrogates,
  // in texts short and long (encoded on the stack up to 256 units, in the
  // stream beyond), written at the end of the stream (-1), at its end in a
  // margin that holds their longest encoding (-2), and over content from
  // its start and from inside (what follows the text stays as it was), then
  // read back.
  const UString LSurrogatSeul(1, char16_t(0xD800));
  // The lengths 256 and 257 stand on either side of the limit. In the text of 255 "a" followed by
  // an emoji, the pair takes units 256 and 257, so it straddles that limit and must not be split.
  const UString LTextes[] = {u"é",
                             u"Civilité 12",
                             u"€uro",
                             u"\U0001F600 x",
                             u"a" + LSurrogatSeul + u"b",
                             UString(1, char16_t(0xDC00)),
                             u"çà\U00010348€",
                             UString(256, u'€'),
                             UString(255, u'a') + u"\U0001F600",
                             UString(257, u'é'),
                             u"x" + UString(600, u'€')};
  for (const UString& LTexte : LTextes) {
    for (const int64_t LDebut : {int64_t{-2}, int64_t{-1}, int64_t{0}, int64_t{3}}) {
      SCOPED_TRACE(testing::Message() << VersUtf8(LTexte) << " " << LDebut);
      // -1 and -2 are marks, not positions: both start at 0 in an empty stream, and -2 alone asks
      // for the margin.
      const int64_t LPosition = std::max<int64_t>(LDebut, 0);
      // 60 bytes is longer than the short texts and shorter than the long ones, so the writing
      // sometimes ends inside the old content and sometimes runs past it.
      Charger(LDebut < 0 ? Octets{} : Octets(60, 0xAA));
      FMemoire.SetPosition(LPosition);
      FReference.FPosition = LPosition;
      {
        TBinaryFormatter::TMargeEcriture LMarge(FSurMemoire.get(),
                                                LDebut == -2 ? int64_t(4 + 3 * LTexte.size()) : 0);
        ASSERT_EQ(FSurMemoire->EcrireString(LTexte), FSurReference->EcrireString(LTexte));
      }
      ASSERT_EQ(FMemoire.Octets(), FReference.FOctets);
      ASSERT_EQ(FMemoire.GetPosition(), FReference.FPosition);
      FMemoire.SetPosition(LPosition);
      UString LLu;
      ASSERT_EQ(FSurMemoire->LireString(LLu), FReference.FPosition - LPosition);
      // UTF-8 has no form for a lone surrogate: it comes back as U+FFFD.
      if (GetParam() == ENC_UTF8) {
        // The expected text comes from the general conversions, there and back, so the rule for
        // surrogates is not spelled out twice. UTF-16 below loses nothing, not even a lone
        // surrogate. Under ENC_ANSI the text is not compared, since an emoji has no place in such
        // a code page; the bytes were already checked against the reference.
        EXPECT_EQ(LLu, DepuisUtf8(VersUtf8(LTexte)));
      } else if (GetParam() == ENC_UTF16LE) {
        EXPECT_EQ(LLu, LTexte);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BinaryFormatter, EnPlace,
                         ::testing::Values(ENC_UTF8, ENC_UTF16LE, ENC_ANSI), [](const auto& i) {
                           return i.param == ENC_UTF8      ? "Utf8"
                                  : i.param == ENC_UTF16LE ? "Utf16"
                                                           : "Ansi";
                         });

// Bytes that are not ASCII (a continuation byte, a lead byte without its
// continuation, a byte never valid, characters of two, three and four bytes,
// which take fewer units than bytes) at each place of texts of every length
// around the widening groups: read as the UTF-8 decoder reads them.
TEST(BinaryFormatter, OctetsNonAsciiLusCommeLeDecodeurUtf8) {
  for (size_t LLongueur = 1; LLongueur <= 40; ++LLongueur) {
    for (size_t LPlace = 0; LPlace < LLongueur; ++LPlace) {
      // Each sequence is tried both as it is and, near the end of the text, cut short by the
      // resize below.
      for (const std::string LSequence :
           {"\x80", "\xC3", "\xFF", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
        std::string LOctets;
        for (size_t i = 0; i < LLongueur; ++i) LOctets += static_cast<char>('a' + i % 26);
        // Replaces as many bytes as the sequence has, or fewer when the end is near. With a length
        // of 2 and place 1, the three bytes of the euro sign replace one, and the resize leaves
        // its lead byte alone at the end.
        LOctets.replace(LPlace, std::min(LSequence.size(), LLongueur - LPlace), LSequence);
        LOctets.resize(LLongueur);
        SCOPED_TRACE(testing::Message() << LLongueur << " " << LPlace << " "
                                        << int{uint8_t(LSequence[0])} << " " << LSequence.size());
        TMemoryStream LFlux(Entier(static_cast<int32_t>(LLongueur)) +
                            Octets(LOctets.begin(), LOctets.end()));
        UString LLu = u"déjà là";
        // The count returned follows the bytes consumed, 4 for the length and LLongueur for the
        // text, even when the characters made from them are fewer.
        EXPECT_EQ(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux)->LireString(LLu),
                  static_cast<int32_t>(4 + LLongueur));
        EXPECT_EQ(LLu, DepuisUtf8(LOctets));
      }
    }
  }
}

}  // namespace
}  // namespace tessaron
