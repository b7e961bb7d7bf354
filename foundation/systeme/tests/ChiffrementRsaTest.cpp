// RSA over our own modular arithmetic: the exponentiation against OpenSSL's
// BN_mod_exp, and encryptions that openssl pkeyutl decrypts with keys it
// made, checking the padding layout through a raw decryption.
#include <gtest/gtest.h>
#include <openssl/bn.h>

#include <random>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/ChiffrementRsa.h"

namespace tessaron {
namespace {

using TNombre = std::vector<uint32_t>;

// The words run from least to most significant, while BN_bin2bn reads bytes most significant
// first, so the number goes through EntierVersOctets. The BIGNUM returned belongs to the caller,
// who frees it.
BIGNUM* VersBn(const TNombre& x) {
  std::vector<uint8_t> o(4 * x.size());
  EntierVersOctets(x.data(), x.size(), o.data());
  return BN_bin2bn(o.data(), int(o.size()), nullptr);
}

// BN_bn2binpad fills exactly 4 * n bytes, with zeros in front of a small value, and returns -1
// when the value does not fit. The result therefore has n words whatever its size, and vectors can
// be compared with ==.
TNombre DepuisBn(const BIGNUM* b, size_t n) {
  std::vector<uint8_t> o(4 * n);
  EXPECT_EQ(BN_bn2binpad(b, o.data(), int(o.size())), int(o.size()));
  TNombre x(n);
  OctetsVersEntier(o.data(), n, x.data());
  return x;
}

// The reference result. It is below m, so m.size() words hold it.
TNombre ParBnModExp(const TNombre& b, const TNombre& e, const TNombre& m) {
  BN_CTX* LCtx = BN_CTX_new();
  BIGNUM *bb = VersBn(b), *be = VersBn(e), *bm = VersBn(m), *r = BN_new();
  EXPECT_EQ(BN_mod_exp(r, bb, be, bm, LCtx), 1);
  TNombre x = DepuisBn(r, m.size());
  BN_free(bb), BN_free(be), BN_free(bm), BN_free(r), BN_CTX_free(LCtx);
  return x;
}

// Only one length is passed, that of m, so b and e must have as many words as m. The result starts
// filled with a marker, so a word left unwritten fails the comparison instead of passing as zero.
TNombre Exp(const TNombre& b, const TNombre& e, const TNombre& m) {
  TNombre r(m.size(), 0xDEADBEEF);
  ExponentiationModulaire(b.data(), e.data(), m.data(), m.size(), r.data());
  return r;
}

// Random numbers of every shape the division meets: moduli whose top word is
// 1 to 3 or whose top bit is clear, short moduli in a wide array, exponents
// from 0 to a full width, bases above the modulus.
TEST(ExponentiationModulaire, EgaleBnModExp) {
  // A fixed seed: each run tests the same numbers, so a failure can be reproduced.
  std::mt19937 g(20261228);
  auto Hasard = [&](size_t n) {
    TNombre x(n);
    for (auto& w : x) w = g();
    return x;
  };
  struct TCas {
    size_t Mots;
    int Forme;  // 0 random, 1-3 top word, 4 2047 bits, 5 modulus of half the words
  };
  std::vector<TCas> LCas;
  for (size_t n : {1, 2, 3, 5, 64})
    for (int f = 0; f <= 5; ++f) LCas.push_back({n, f});
  for (auto c : LCas) {
    for (int essai = 0; essai < 3; ++essai) {
      TNombre m = Hasard(c.Mots), b = Hasard(c.Mots), e = Hasard(c.Mots);
      // The last word is the top one. With a single word it is also m[0], so form 1 gives modulus
      // 1, where each result is 0, and form 2 becomes 3 once the low bit is set below.
      if (c.Forme >= 1 && c.Forme <= 3) m.back() = uint32_t(c.Forme);
      // Clears bit 31 and sets bit 30, which gives exactly 32 * Mots - 1 bits: 2047 for 64 words,
      // 31 for one.
      if (c.Forme == 4) m.back() = (m.back() & 0x7FFFFFFF) | 0x40000000;
      // With 5 words, words 3 and 4 are cleared; with one word the loop does not run and the
      // modulus keeps its value.
      if (c.Forme == 5)
        for (size_t i = (c.Mots + 1) / 2; i < c.Mots; ++i) m[i] = 0;
      // Attempt 0 keeps the full-width random exponent, attempt 1 uses a common public exponent,
      // attempt 2 has a zero top word.
      if (essai == 1) e.assign(c.Mots, 0), e[0] = 65537;
      if (essai == 2 && c.Mots > 1) e[c.Mots - 1] = 0;
      // Done after the shaping, so the modulus is odd, hence never zero, in each form.
      m[0] |= 1;
      EXPECT_EQ(Exp(b, e, m), ParBnModExp(b, e, m)) << c.Mots << " mots, forme " << c.Forme;
    }
  }
}

TEST(ExponentiationModulaire, ExposantsZeroEtUn) {
  // The base is above the modulus, so even exponent 1 needs a reduction: returning b unchanged
  // would fail.
  TNombre m{0x12345679, 0x3}, b{0xFFFFFFFF, 0xFFFFFFFF};
  EXPECT_EQ(Exp(b, {0, 0}, m), (TNombre{1, 0}));
  EXPECT_EQ(Exp(b, {1, 0}, m), ParBnModExp(b, {1, 0}, m));
  EXPECT_THROW(Exp(b, {1, 0}, {0, 0}), Exception);
}

class ChiffrementRsa : public essai::DossierEssai {
 protected:
  // Both numbers start at zero because Fabriquer sets only the low word of the exponent.
  struct TCle {
    std::string Fichier;
    TypeEntierRsa2048 Exposant{}, Modulo{};
  };
  // A key made by openssl: ABits bits, public exponent AExposant.
  TCle Fabriquer(int ABits, uint32_t AExposant) {
    // The file is named after the size alone: a second key of the same size in one test would take
    // the same path.
    TCle c;
    c.Fichier = Chemin("cle" + std::to_string(ABits) + ".pem");
    auto r =
        essai::LancerOutil({"openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt",
                            "rsa_keygen_bits:" + std::to_string(ABits), "-pkeyopt",
                            "rsa_keygen_pubexp:" + std::to_string(AExposant), "-out", c.Fichier},
                           Chemin());
    EXPECT_EQ(r.Code, 0) << "openssl genpkey";
    r = essai::LancerOutil({"openssl", "rsa", "-in", c.Fichier, "-noout", "-modulus"}, Chemin());
    EXPECT_EQ(r.Code, 0) << "openssl rsa";
    // The output has the form "Modulus=HEX" and a line end; what follows the hexadecimal digits is
    // dropped before the length is used.
    std::string h = r.Sortie.substr(r.Sortie.find('=') + 1);
    while (!h.empty() && !std::isxdigit(uint8_t(h.back()))) h.pop_back();
    // Zeros in front bring the text to 512 digits, two for each of the 256 bytes read below.
    h.insert(0, 512 - h.size(), '0');
    std::vector<uint8_t> o(256);
    for (size_t i = 0; i < 256; ++i) o[i] = uint8_t(std::stoul(h.substr(2 * i, 2), nullptr, 16));
    OctetsVersEntier(o.data(), 64, c.Modulo.data());
    c.Exposant[0] = AExposant;
    return c;
  }
  std::vector<uint8_t> Chiffrer(const TCle& c, const std::vector<uint8_t>& m) {
    std::vector<uint8_t> r(256);
    ChiffrerRsaPkcs1(m, c.Exposant.data(), c.Modulo.data(), 64, r.data());
    return r;
  }
  // openssl's decryption of AChiffre, with PKCS #1 v1.5 or none (the raw block).
  std::string Dechiffrer(const TCle& c, const std::vector<uint8_t>& AChiffre, bool ABrut) {
    Ecrire("chiffre.bin", std::string(AChiffre.begin(), AChiffre.end()));
    std::vector<std::string> a{"openssl",
                               "pkeyutl",
                               "-decrypt",
                               "-inkey",
                               c.Fichier,
                               "-in",
                               Chemin("chiffre.bin"),
                               "-out",
                               Chemin("clair.bin")};
    // Without this option pkeyutl removes the PKCS #1 v1.5 padding itself; with it, the whole
    // 256-byte block comes back.
    if (ABrut) a.insert(a.end(), {"-pkeyopt", "rsa_padding_mode:none"});
    EXPECT_EQ(essai::LancerOutil(a, Chemin()).Code, 0) << "openssl pkeyutl";
    return Lire("clair.bin");
  }
};

TEST_F(ChiffrementRsa, OpensslDechiffreEtLeBlocEstCeluiDuStandard) {
  // The 2047-bit modulus still takes 256 bytes but its top bit is clear.
  for (auto [bits, e] : {std::pair{2048, 65537u}, std::pair{2047, 37u}}) {
    SCOPED_TRACE(bits);
    const TCle c = Fabriquer(bits, e);
    std::vector<uint8_t> m(48);
    for (size_t i = 0; i < m.size(); ++i) m[i] = uint8_t(i * 7);
    const auto x = Chiffrer(c, m);
    EXPECT_EQ(Dechiffrer(c, x, false), std::string(m.begin(), m.end()));
    const std::string LBloc = Dechiffrer(c, x, true);
    // An assertion that stops the test, since the lines below index into the block.
    ASSERT_EQ(LBloc.size(), 256u);
    EXPECT_EQ(LBloc.substr(0, 2), std::string("\x00\x02", 2));
    // For 48 bytes of message the padding takes 256 - 3 - 48 = 205 bytes, offsets 2 to 206, none
    // of them zero; the separator is at 207 and the message starts at 208.
    EXPECT_EQ(LBloc.substr(2, 205).find('\0'), std::string::npos);
    EXPECT_EQ(LBloc[207], '\0');
    EXPECT_NE(Chiffrer(c, m), x);  // random padding

    // The longest message, 245 bytes: the other 11 are the two leading bytes, 8 of padding and the
    // separator. One byte more would leave only 7 of padding.
    const std::vector<uint8_t> LPlein(256 - 11, 0x5A);
    EXPECT_EQ(Dechiffrer(c, Chiffrer(c, LPlein), false), std::string(LPlein.begin(), LPlein.end()));
    try {
      Chiffrer(c, std::vector<uint8_t>(256 - 10, 1));
      ADD_FAILURE() << "k - 10 accepted";
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), u"Donnée à chiffrer trop grande");
    }
  }
}

TEST(ChiffrementRsaModulo, ModuloNulOuTropCourtRefuse) {
  TypeEntierRsa2048 LExposant{}, LModulo{};
  LExposant[0] = 65537;
  // 48 bytes is well under the 245 limit, so the message length cannot be what causes the
  // refusals.
  std::vector<uint8_t> r(256), m(48, 1);
  EXPECT_THROW(ChiffrerRsaPkcs1(m, LExposant.data(), LModulo.data(), 64, r.data()), Exception);
  LModulo[63] = 0x00FFFFFF;  // 2040 bits: the padded block would not be below it
  LModulo[0] = 1;
  EXPECT_THROW(ChiffrerRsaPkcs1(m, LExposant.data(), LModulo.data(), 64, r.data()), Exception);
}

}  // namespace
}  // namespace tessaron
