// Encrypted passwords and logins: the container's layout, its validity check,
// comparisons under the modes, the text form, the older fixed forms, mode 3
// normalisation, the settings of the keystream and the secure random values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "database/ChiffrementCorva.h"
#include "database/MotDePasseChiffre.h"
#include "database/NombreAleatoire.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
namespace {

using Octets = std::vector<uint8_t>;

// The data of a container, decrypted without any check.
Octets DonneesEnClair(const Octets& AConteneur) {
  // Drops the four salt bytes and keeps the padding in the result, so a test can see all of it.
  // The container must hold at least 4 bytes, or the unsigned subtraction wraps round, and what
  // follows the salt must be of even length, as AppliquerFluxCle refuses an odd size.
  Octets r(AConteneur.size() - 4);
  TChiffrementCorva::AppliquerFluxCle(AConteneur.data() + 4, r.data(), r.size(),
                                      std::span(AConteneur.data(), 4));
  return r;
}

// A container holding exactly ADonnees (no padding added) under ASel.
Octets ConteneurBrut(const Octets& ADonnees, const Octets& ASel = {1, 2, 3, 4}) {
  // ASel must be 4 bytes long, since the data are written from offset 4. The resize comes before
  // r.data() is taken because it may move the buffer. With no padding added, a test can build
  // blocks that end badly on purpose.
  Octets r = ASel;
  r.resize(4 + ADonnees.size());
  TChiffrementCorva::AppliquerFluxCle(ADonnees.data(), r.data() + 4, ADonnees.size(),
                                      std::span(ASel));
  return r;
}

Octets Utf8(UStringView s) {
  std::string u = VersUtf8(s);
  return Octets(u.begin(), u.end());
}

TEST(MotDePasseChiffre, ConteneurSelEtBlocs) {
  struct Cas {
    const char16_t* Texte;
    size_t Taille;
  };
  // A size is 4 bytes of salt plus the padded text in blocks of 16. Fifteen bytes take one byte of
  // padding (4 + 16 = 20), while sixteen need a whole extra block (4 + 32 = 36). The eight "é"
  // count as 16 bytes of UTF-8. The last text would be 17 bytes untrimmed and give 36; trimmed to
  // 12 it gives 20.
  const Cas LCas[] = {
      {u"", 20},
      {u"a", 20},
      {u"123456789012345", 20},
      {u"1234567890123456", 36},
      {u"12345678901234567", 36},
      {u"éééééééé", 36},
      {u"  mot de passe\t\r\n", 20},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Texte));
    TypeMotDePasseChiffre v;
    v.SetEnClair(c.Texte);
    ASSERT_EQ(v.FValeurChiffree.size(), c.Taille);
    EXPECT_EQ(v.FModeComparaison, 0u);
    // The trimmed UTF-8 text, then n bytes of value n.
    UString LRogne(c.Texte);
    while (!LRogne.empty() && LRogne.back() <= u' ') LRogne.pop_back();
    while (!LRogne.empty() && LRogne.front() <= u' ') LRogne.erase(0, 1);
    Octets LAttendu = Utf8(LRogne);
    // n runs from 1 to 16 and is never 0: 12 bytes of text give 4, and 0 or 16 bytes give 16. The
    // last byte therefore tells how much to remove.
    const size_t n = 16 - LAttendu.size() % 16;
    LAttendu.insert(LAttendu.end(), n, static_cast<uint8_t>(n));
    EXPECT_EQ(DonneesEnClair(v.FValeurChiffree), LAttendu);
    EXPECT_EQ(v.GetEnClair(), LRogne);
  }
}

TEST(MotDePasseChiffre, ConteneurConnuResteLisible) {
  // Written once with the default settings: stored files depend on them.
  const Octets LConteneur = {0x78, 0x56, 0x34, 0x12, 0x1F, 0x42, 0x4C, 0x06, 0x34, 0xE4,
                             0x4E, 0x23, 0x66, 0x37, 0x13, 0xE9, 0x29, 0x65, 0x39, 0x26};
  TypeLoginChiffre v;
  // The bytes are set directly, without SetEnClair, so the salt is fixed. A change to the
  // keystream or to its default settings fails here, even if it still reads back what it writes
  // itself.
  v.FValeurChiffree = LConteneur;
  v.FModeComparaison = 1;
  UString LClair;
  ASSERT_TRUE(v.TryGetEnClair(LClair));
  EXPECT_EQ(LClair, u"Motdepasse");
}

TEST(MotDePasseChiffre, SelsDifferentsValeursEgales) {
  TypeMotDePasseChiffre a, b;
  a.SetEnClair(u"Secret");
  b.SetEnClair(u"Secret");
  // The same text gives different bytes under different salts, so equality has to be decided on
  // the decrypted text and not on the containers.
  EXPECT_NE(a.FValeurChiffree, b.FValeurChiffree);
  EXPECT_EQ(a.Comparer(b), 0);
  EXPECT_TRUE(a.MemeValeurQue(b));
  TypeMotDePasseChiffre c;
  c.SetEnClair(u"Secres");
  // The results are exactly -1 and 1, not just a sign: "Secres" and "Secret" differ in their last
  // letter, and s sorts before t.
  EXPECT_EQ(c.Comparer(a), -1);
  EXPECT_EQ(a.Comparer(c), 1);
}

TEST(MotDePasseChiffre, ModesDeComparaison) {
  TypeLoginChiffre LLogin;
  LLogin.SetEnClair(u"Dupont");
  EXPECT_EQ(LLogin.FModeComparaison, 1u);
  EXPECT_TRUE(LLogin.MemeValeurQue(u"DUPONT"));
  TypeLoginChiffre LAutreCasse;
  LAutreCasse.SetEnClair(u"dupont");
  EXPECT_TRUE(LLogin.MemeValeurQue(LAutreCasse));

  TypeMotDePasseChiffre LMotDePasse;
  LMotDePasse.SetEnClair(u"Dupont");
  EXPECT_FALSE(LMotDePasse.MemeValeurQue(u"DUPONT"));
  // The plain text given for comparison is trimmed as a stored one is. Inner characters still
  // count, such as the hyphen below.
  EXPECT_TRUE(LMotDePasse.MemeValeurQue(u"  Dupont  "));
  EXPECT_FALSE(LMotDePasse.MemeValeurQue(u"Du-pont"));
  TypeMotDePasseChiffre LAutre;
  LAutre.SetEnClair(u"dupont");
  EXPECT_FALSE(LMotDePasse.MemeValeurQue(LAutre));
  // Either value's mode is enough to ignore case.
  LAutre.FModeComparaison = 1;
  EXPECT_TRUE(LMotDePasse.MemeValeurQue(LAutre));

  TypeLoginChiffre a, b;
  a.SetEnClair(u"Hélène");
  b.SetEnClair(u"Helene");
  // The mode passed as third argument decides here, whatever the records hold: 3 ignores accents,
  // 1 ignores case only. Comparer goes by the records' own mode, 1 for a login, and so still tells
  // the two names apart.
  EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(a, b, 3), 0);
  EXPECT_NE(TypeLoginChiffre::ComparerPourIndex(a, b, 1), 0);
  EXPECT_NE(a.Comparer(b), 0);
}

TEST(MotDePasseChiffre, Normalisation) {
  TypeLoginChiffre v;
  v.SetEnClair(u"Élève Ça Œuvre");
  EXPECT_EQ(v.GetEnClairNormalise(), u"élève ça œuvre");
  v.FModeComparaison = 3;
  // Mode 3 lowers the case and then keeps only unaccented letters. "Œ" becomes the single letter
  // "o", not "oe", so the text keeps its length.
  EXPECT_EQ(v.GetEnClairNormalise(), u"eleve ca ouvre");
  v.FModeComparaison = 0;
  EXPECT_EQ(v.GetEnClairNormalise(), u"Élève Ça Œuvre");
  // What code page 20127 cannot hold becomes "?".
  v.SetEnClair(u"Zoë ΣΩ 😀");
  v.FModeComparaison = 3;
  // Each of the two Greek letters gives its own "?", but the emoji, two UTF-16 units, gives only
  // one.
  EXPECT_EQ(v.GetEnClairNormalise(), u"zoe ?? ?");
}

TEST(MotDePasseChiffre, ConteneursRefuses) {
  // The first three have a wrong size; the others are one full block whose padding is wrong. In
  // the last, the final byte 3 announces three bytes of padding but the third from the end is 9,
  // so checking the last byte alone would let it through. Octets(16, 0) needs its parentheses:
  // braces would make a vector of two bytes.
  std::vector<Octets> LInvalides = {
      {1, 2, 3, 4},                   // no block
      Octets(4 + 20, 0),              // not whole blocks
      Octets(3, 0),                   // shorter than the salt
      ConteneurBrut(Octets(16, 0)),   // padding byte 0
      ConteneurBrut(Octets(16, 17)),  // padding byte 17
      ConteneurBrut(
          {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 9, 3, 3}),  // 3 3 of 3
  };
  for (size_t i = 0; i < LInvalides.size(); ++i) {
    SCOPED_TRACE(i);
    TypeMotDePasseChiffre v;
    v.FValeurChiffree = LInvalides[i];
    // Starts non-empty, so the check below proves that a refusal clears the output.
    Octets LClair = {9};
    EXPECT_FALSE(TChiffrementCorva::Dechiffrer(LInvalides[i], LClair));
    EXPECT_TRUE(LClair.empty());
    UString s = u"x";
    EXPECT_FALSE(v.TryGetEnClair(s));
    try {
      v.GetEnClair();
      FAIL();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Erreur de déchiffrement.");
    }
    TypeMotDePasseChiffre LValide;
    LValide.SetEnClair(u"abc");
    // The left value is valid, so the exception can only come from the argument: an unreadable
    // container is an error, not merely a different value.
    EXPECT_THROW(LValide.Comparer(v), Exception);
  }
  // A whole block of padding 16 and a valid short padding are accepted.
  Octets LClair;
  // Success with an empty text. The output is also empty after a refusal, so only the returned
  // bool tells the two apart.
  EXPECT_TRUE(TChiffrementCorva::Dechiffrer(ConteneurBrut(Octets(16, 16)), LClair));
  EXPECT_TRUE(LClair.empty());
  EXPECT_TRUE(TChiffrementCorva::Dechiffrer(
      ConteneurBrut({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 3, 3, 3}),
      LClair));
  EXPECT_EQ(LClair, Utf8(u"abcdefghijklm"));
  // Two zero-initialised records hold the same (empty) array.
  EXPECT_EQ(TypeMotDePasseChiffre().Comparer(TypeMotDePasseChiffre()), 0);
}

TEST(MotDePasseChiffre, FluxCle) {
  const Octets LSource = {1, 2, 3, 4, 5, 6};
  const Octets LCle = {9, 8, 7, 6};
  Octets LChiffre(6), LRetour(6);
  // The same call enciphers and deciphers: applied twice with one key it gives the source back.
  // Six bytes are enough here, since the blocks of 16 belong to the container and the stream
  // itself asks only for an even size.
  TChiffrementCorva::AppliquerFluxCle(LSource.data(), LChiffre.data(), 6, LCle);
  EXPECT_NE(LChiffre, LSource);
  TChiffrementCorva::AppliquerFluxCle(LChiffre.data(), LRetour.data(), 6, LCle);
  EXPECT_EQ(LRetour, LSource);
  // Another key gives another stream.
  Octets LAutre(6);
  TChiffrementCorva::AppliquerFluxCle(LSource.data(), LAutre.data(), 6, Octets{9, 8, 7, 7});
  EXPECT_NE(LAutre, LChiffre);
  try {
    TChiffrementCorva::AppliquerFluxCle(LSource.data(), LChiffre.data(), 5, LCle);
    FAIL();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"La mémoire tampon de chiffrement doit être de taille paire");
  }
}

TEST(MotDePasseChiffre, FormeTexte) {
  TypeLoginChiffre v;
  v.SetEnClair(u"martin");
  const UString s = v.VersChaine();
  // "martin" is padded to 16 bytes, and the salt makes 20, hence 40 digits; the mode adds 8. The
  // mode is written low byte first, so 1 reads "01000000".
  ASSERT_EQ(s.size(), 2 * 20 + 8u);
  EXPECT_EQ(s.substr(s.size() - 8), u"01000000");
  EXPECT_EQ(s.find_first_not_of(u"0123456789ABCDEF"), UString::npos);
  auto LRelu = TypeLoginChiffre::DepuisChaine(s);
  EXPECT_EQ(LRelu.FValeurChiffree, v.FValeurChiffree);
  EXPECT_EQ(LRelu.FModeComparaison, 1u);
  EXPECT_TRUE(LRelu.MemeValeurQue(v));

  TypeMotDePasseChiffre m;
  m.FValeurChiffree = {0x00, 0xAB, 0x7F};
  m.FModeComparaison = 0x03020100;
  EXPECT_EQ(m.VersChaine(), u"00AB7F00010203");
  // Lower-case digits are read too, and the three bytes are taken as they are: parsing does not
  // check that they form a valid container.
  EXPECT_EQ(TypeMotDePasseChiffre::DepuisChaine(u"00ab7f00010203").FValeurChiffree,
            m.FValeurChiffree);
  EXPECT_EQ(TypeMotDePasseChiffre::DepuisChaine(u"03000000").FModeComparaison, 3u);
  // In order: a letter that is no hexadecimal digit, seven digits where the mode alone needs
  // eight, nothing at all, an odd count of eleven, and a space among eight characters.
  // ADD_FAILURE, unlike FAIL, lets the remaining texts be tried.
  for (auto t : {u"00AB7G00010203", u"0001020", u"", u"ABC01000000", u"01000 00"}) {
    try {
      TypeMotDePasseChiffre::DepuisChaine(t);
      ADD_FAILURE() << VersUtf8(t);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
    }
  }
}

// An older fixed form of AText under ASel.
template <size_t N>
std::array<uint8_t, N> AncienneForme(UStringView ATexte, const Octets& ASel = {5, 6, 7, 8}) {
  // The form holds UTF-16 text, low byte first, filled up with zeros. N = 28 leaves 24 bytes, or
  // 12 characters; N = 68 leaves 64 bytes, or 32 characters. A longer text is cut there. N must be
  // even for the keystream.
  Octets LDonnees(N - 4, 0);
  for (size_t i = 0; i < ATexte.size() && 2 * i + 1 < LDonnees.size(); ++i) {
    LDonnees[2 * i] = static_cast<uint8_t>(ATexte[i] & 0xFF);
    LDonnees[2 * i + 1] = static_cast<uint8_t>(ATexte[i] >> 8);
  }
  Octets r = ConteneurBrut(LDonnees, ASel);
  std::array<uint8_t, N> a{};
  std::copy(r.begin(), r.end(), a.begin());
  return a;
}

TEST(MotDePasseChiffre, AnciennesFormes) {
  // Converting trims the text and enciphers it again in the current layout, so 28 bytes become 20.
  // The mode becomes 1 even for a password, whose mode after SetEnClair is 0.
  auto LMotDePasse = TypeMotDePasseChiffre::DepuisAncienneForme(AncienneForme<28>(u" Secret "));
  EXPECT_EQ(LMotDePasse.GetEnClair(), u"Secret");
  EXPECT_EQ(LMotDePasse.FModeComparaison, 1u);
  EXPECT_TRUE(LMotDePasse.MemeValeurQue(u"SECRET"));
  EXPECT_EQ(LMotDePasse.FValeurChiffree.size(), 20u);
  // Twelve characters fill the form: no NUL ends them.
  EXPECT_EQ(
      TypeMotDePasseChiffre::DepuisAncienneForme(AncienneForme<28>(u"123456789012")).GetEnClair(),
      u"123456789012");
  auto LLogin = TypeLoginChiffre::DepuisAncienneForme(AncienneForme<68>(u"Jean-François Élie"));
  EXPECT_EQ(LLogin.GetEnClair(), u"Jean-François Élie");
  EXPECT_EQ(LLogin.FModeComparaison, 1u);
  EXPECT_EQ(TChiffrementCorva::DecoderAncienneForme(AncienneForme<68>(u"")), u"");
  // Too short to hold a salt: the older form answers an empty text, where GetEnClair throws on a
  // bad container.
  EXPECT_EQ(TChiffrementCorva::DecoderAncienneForme(Octets{1, 2, 3}), u"");
}

TEST(MotDePasseChiffre, DansUnRecordParSaDescription) {
  const TInfoType* t = InfoType<TypeLoginChiffre>();
  EXPECT_EQ(t->Nom, u"TypeLoginChiffre");
  ASSERT_EQ(t->Champs.size(), 2u);
  EXPECT_EQ(t->Champs[0].Nom, u"FValeurChiffree");
  EXPECT_EQ(t->Taille32, 8u);
  EXPECT_EQ(InfoType<TypeMotDePasseChiffre>()->Nom, u"TypeMotDePasseChiffre");

  // Stored field by field, as a stored table writes a record.
  TypeLoginChiffre v;
  v.SetEnClair(u"x");
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  for (const auto& c : t->Champs)
    f->EcrireValeur(reinterpret_cast<const uint8_t*>(&v) + c.OffsetCpp, c.Type);
  // The array's length on 4 bytes, its 20 bytes, then the mode on 4. Byte 0 is thus the low byte
  // of the length, and byte 24 (4 + 20) the first of the mode.
  ASSERT_EQ(LFlux.GetSize(), 4 + 20 + 4);
  EXPECT_EQ(LFlux.Octets()[0], 20);
  EXPECT_EQ(LFlux.Octets()[24], 1);
  LFlux.SetPosition(0);
  TypeLoginChiffre LRelu;
  for (const auto& c : t->Champs)
    f->LireValeur(reinterpret_cast<uint8_t*>(&LRelu) + c.OffsetCpp, c.Type);
  EXPECT_EQ(LRelu.FValeurChiffree, v.FValeurChiffree);
  EXPECT_EQ(LRelu.FModeComparaison, 1u);
  // A static call that receives no record, so the trace text cannot depend on the value held.
  EXPECT_EQ(TypeLoginChiffre::VersChainePourTrace(), u"********");
}

// ---------------------------------------------------------------------------

class ReglagesChiffrement : public ::testing::Test {
 protected:
  static constexpr const char16_t* KCle = u"Software\\Tessaron\\Essais\\ChiffrementCorva";
  TConstantesFluxCle FAvant = TChiffrementCorva::Constantes();
  // The constants are shared by the whole process. Unless they are put back, even after a failed
  // assertion, later tests would read the known containers with the wrong keystream.
  void TearDown() override { TChiffrementCorva::DefinirConstantes(FAvant); }
  static void Ecrire(const char16_t* ANom, TValeurRegistre v) {
    TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, KCle, ANom, v);
  }
  static TValeurRegistre Entier(uint32_t n) { return {rdInteger, {}, n}; }
};

TEST_F(ReglagesChiffrement, ValeursParDefautEtLues) {
  auto c =
      TChiffrementCorva::LireConstantes(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Essais\\Absente");
  EXPECT_EQ(std::memcmp(&c, &KConstantesFluxCleParDefaut, sizeof c), 0);
  EXPECT_EQ(std::memcmp(&FAvant, &KConstantesFluxCleParDefaut, sizeof c), 0);

  Ecrire(u"R0", Entier(1));
  Ecrire(u"K2", Entier(0xFFFF));
  Ecrire(u"TailleTable", Entier(7));
  c = TChiffrementCorva::LireConstantes(HKEY_LOCAL_MACHINE, KCle);
  EXPECT_EQ(c.R0, 1);
  EXPECT_EQ(c.K2, 0xFFFF);
  EXPECT_EQ(c.TailleTable, 7u);
  // Defaults apply value by value: R1 was not written under the key, so it keeps its own while its
  // neighbours are read.
  EXPECT_EQ(c.R1, KConstantesFluxCleParDefaut.R1);

  // The table size must lie between 1 and 65536, the other constants must fit in 16 bits, and a
  // text is refused even when it spells a number.
  for (auto [LNom, LValeur] :
       {std::pair{u"TailleTable", Entier(0)}, std::pair{u"TailleTable", Entier(65537)},
        std::pair{u"R3", Entier(0x10000)}, std::pair{u"K1", TValeurRegistre{rdString, u"1", 0}}}) {
    Ecrire(LNom, LValeur);
    EXPECT_THROW(TChiffrementCorva::LireConstantes(HKEY_LOCAL_MACHINE, KCle), ERangeError)
        << VersUtf8(LNom);
    // A valid value replaces the bad one, so that the next case can fail only through its own.
    Ecrire(LNom, Entier(3));
  }
}

TEST_F(ReglagesChiffrement, ConteneursConnusSelonLaTailleDeTable) {
  // "Motdepasse" under the salt 12345678, written once for each table size:
  // below, at and above the usual sizes, and the largest.
  const struct {
    uint32_t Taille;
    Octets Conteneur;
  } LCas[] = {
      {7, {0x78, 0x56, 0x34, 0x12, 0x62, 0x3F, 0xA0, 0x62, 0x69, 0xA9,
           0xB2, 0xD7, 0x66, 0x22, 0x4B, 0x86, 0xA0, 0x72, 0x39, 0x17}},
      {64, {0x78, 0x56, 0x34, 0x12, 0x1F, 0x42, 0x4C, 0x06, 0x34, 0xE4,
            0x4E, 0x23, 0x66, 0x37, 0x13, 0xE9, 0x29, 0x65, 0x39, 0x26}},
      {300, {0x78, 0x56, 0x34, 0x12, 0x0A, 0xC2, 0x21, 0xFB, 0x86, 0x6C,
             0xF2, 0x66, 0x8E, 0x26, 0x2A, 0x9D, 0xE6, 0x59, 0xE0, 0x62}},
      {65536, {0x78, 0x56, 0x34, 0x12, 0xA1, 0x70, 0x18, 0x86, 0x4A, 0xD2,
               0x90, 0x1F, 0xE2, 0xA0, 0xE0, 0xC9, 0xE1, 0xFE, 0x35, 0x49}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Taille);
    // Starts from the saved constants on each turn, so only the table size changes. The container
    // for 64 is the one that ConteneurConnuResteLisible reads with the default settings.
    TConstantesFluxCle k = FAvant;
    k.TailleTable = c.Taille;
    TChiffrementCorva::DefinirConstantes(k);
    Octets LClair = {1, 2, 3};
    ASSERT_TRUE(TChiffrementCorva::Dechiffrer(c.Conteneur, LClair));
    EXPECT_EQ(LClair, Utf8(u"Motdepasse"));
    // Enciphered again under the same salt, the same bytes.
    EXPECT_EQ(ConteneurBrut(DonneesEnClair(c.Conteneur), {0x78, 0x56, 0x34, 0x12}), c.Conteneur);
  }
}

TEST_F(ReglagesChiffrement, LesConstantesFontLaCle) {
  TypeMotDePasseChiffre v;
  v.SetEnClair(u"secret");
  TConstantesFluxCle c = FAvant;
  c.K1 ^= 1;
  TChiffrementCorva::DefinirConstantes(c);
  UString s;
  // A wrong keystream can by chance leave a valid padding, for instance a last byte of 1, so
  // TryGetEnClair alone may succeed. Only getting "secret" back would be a failure.
  EXPECT_FALSE(v.TryGetEnClair(s) && s == u"secret");
  TypeMotDePasseChiffre w;
  w.SetEnClair(u"autre");
  EXPECT_EQ(w.GetEnClair(), u"autre");
  TChiffrementCorva::DefinirConstantes(FAvant);
  EXPECT_EQ(v.GetEnClair(), u"secret");
  c.TailleTable = 0;
  EXPECT_THROW(TChiffrementCorva::DefinirConstantes(c), ERangeError);
}

TEST(NombreAleatoire, ValeursEtPermutations) {
  std::set<uint32_t> LValeurs;
  for (int i = 0; i < 64; ++i) LValeurs.insert(NombreAleatoire());
  // Leaves room for a few repeated draws among the 64, which a random source may give.
  EXPECT_GT(LValeurs.size(), 60u);

  EXPECT_TRUE(PermutationAleatoire(0).empty());
  EXPECT_TRUE(PermutationAleatoire(-3).empty());
  EXPECT_EQ(PermutationAleatoire(1), (std::vector<int32_t>{0}));
  auto p = PermutationAleatoire(1000);
  // The sorted copy must be exactly 0 to 999, which proves that each value appears once. The draw
  // itself must differ from it; a shuffle that gives the sorted order has one chance in 1000
  // factorial.
  auto LTriee = p;
  std::sort(LTriee.begin(), LTriee.end());
  for (int32_t i = 0; i < 1000; ++i) ASSERT_EQ(LTriee[static_cast<size_t>(i)], i);
  EXPECT_NE(p, LTriee);
  // Every value reaches the first place over many draws of three.
  std::set<int32_t> LPremiers;
  for (int i = 0; i < 200; ++i) LPremiers.insert(PermutationAleatoire(3)[0]);
  EXPECT_EQ(LPremiers.size(), 3u);
}

}  // namespace
}  // namespace tessaron
