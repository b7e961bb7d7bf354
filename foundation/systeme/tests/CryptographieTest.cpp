// Digests, hexadecimal forms and AES-128-CBC against known answers computed
// with "openssl dgst" and "openssl enc -aes-128-cbc" on the same keys and
// vectors.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CryptographieMS.h"

namespace tessaron {
namespace {

// Two digits make one byte, so the 32 digits of a cipher block give 16 bytes. The conversion is
// told the exact size because a text whose length does not match is refused.
std::vector<uint8_t> Hexa(UStringView s) {
  std::vector<uint8_t> r(s.size() / 2);
  HexaEnOctets(s, r.data(), r.size());
  return r;
}
// Bytes are taken as they stand: "Bonjour \xC3\xA0 tous" gives 15 bytes, the accented letter
// counting for two.
std::vector<uint8_t> Octets(std::string_view s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(Empreintes, ValeursConnues) {
  EXPECT_EQ(OctetsEnHexa16(CalculerMD5Texte(u"")), u"D41D8CD98F00B204E9800998ECF8427E");
  // The text is hashed as UTF-8, not as UTF-16 units: these 5 letters make 7 bytes, since each
  // accented letter takes two.
  EXPECT_EQ(OctetsEnHexa16(CalculerMD5Texte(u"élève")), u"6D48E80117E1DB8C706AD85DF72098C2")
      << "UTF-8 bytes";
  EXPECT_EQ(OctetsEnHexa16(CalculerMD5("abc", 3)), u"900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(OctetsEnHexa32(CalculerSHA256Texte(u"abc")),
            u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  TypeEmpreinteSHA1 LSha1;
  CalculerEmpreinte(CALG_SHA1, "abc", 3, LSha1.data(), LSha1.size());
  EXPECT_EQ(OctetsEnHexa(LSha1.data(), 20), u"A9993E364706816ABA3E25717850C26C9CD0D89D");
  // The MD5 record holds the digest bytes as a GUID's memory.
  EXPECT_EQ(CalculerMD5("abc", 3).Valeur, TGUID::Depuis("{98500190-D23C-B04F-D696-3F7D28E17F72}"));
  EXPECT_EQ(CalculerMD5Octets({'a', 'b', 'c'}), CalculerMD5("abc", 3));
}

// The one-shot MD5 against the library's over every length around the block
// and padding boundaries, and with the message not aligned in memory.
TEST(Empreintes, MD5CommeLaBibliotheque) {
  std::vector<uint8_t> LDonnees(1100);
  // The product wraps modulo 256, and as 131 is odd the 256 byte values all appear before the
  // pattern repeats. A digest that read from a shifted position would therefore differ.
  for (size_t i = 0; i < LDonnees.size(); ++i) LDonnees[i] = static_cast<uint8_t>(i * 131 + 7);
  // The checks inside use EXPECT because ASSERT returns without a value, which does not compile in
  // a lambda that returns a vector.
  auto LBibliotheque = [](const uint8_t* p, size_t n) {
    uint8_t r[16];
    unsigned int LTaille = 0;
    EXPECT_EQ(EVP_Digest(p, n, r, &LTaille, EVP_md5(), nullptr), 1);
    return std::vector<uint8_t>(r, r + 16);
  };
  // From each start, lengths go up one by one to 200, which crosses the MD5 limits at 55/56 and
  // 63/64 bytes, then in steps of 53 up to 1048.
  for (size_t LDebut : {size_t{0}, size_t{3}})
    for (size_t n = 0; n + LDebut <= LDonnees.size(); n += n < 200 ? 1 : 53) {
      const auto LAttendue = LBibliotheque(LDonnees.data() + LDebut, n);
      const auto LObtenue = CalculerMD5(LDonnees.data() + LDebut, n).Octets();
      EXPECT_EQ(std::vector<uint8_t>(LObtenue.begin(), LObtenue.end()), LAttendue)
          << "length " << n << ", offset " << LDebut;
    }
}

TEST(Empreintes, TailleInattendueSansEcrire) {
  uint8_t LSortie[20];
  // The filler shows whether anything was written: both ends of the buffer must still hold 0xEE
  // after the refusal.
  std::memset(LSortie, 0xEE, sizeof LSortie);
  try {
    // A SHA-256 digest takes 32 bytes and the buffer offers 20. The size must match exactly, and
    // the call throws instead of cutting the digest short.
    CalculerEmpreinte(CALG_SHA_256, "abc", 3, LSortie, sizeof LSortie);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"La valeur de hachage n'a pas la taille attendue");
  }
  EXPECT_EQ(LSortie[0], 0xEE);
  EXPECT_EQ(LSortie[19], 0xEE);
  try {
    // Here the size is plausible and the algorithm identifier is what gets refused, so the error
    // comes with a code in its message.
    CalculerEmpreinte(0x1234, "abc", 3, LSortie, 16);
    ADD_FAILURE();
  } catch (const Exception& e) {
    // rfind with position 0 can only match at the start, so this tests a prefix. The code and the
    // text after it are left out of the comparison.
    EXPECT_EQ(e.Message().rfind(u"Échec de l'opération de hachage (0x", 0), 0u)
        << VersUtf8(e.Message());
  }
}

// One-shot digests share a context per thread: each starts afresh, whatever
// the algorithm, the data or the failure before it, on every thread.
TEST(Empreintes, DigestsSuccessifsIndependants) {
  auto LSuite = [] {
    uint8_t LSortie[20];
    // Repeating the round puts the first MD5 after the empty digest of the round before, so that
    // succession is covered as well.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(OctetsEnHexa16(CalculerMD5("abc", 3)), u"900150983CD24FB0D6963F7D28E17F72");
      EXPECT_EQ(OctetsEnHexa32(CalculerSHA256("abc", 3)),
                u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
      EXPECT_THROW(CalculerEmpreinte(CALG_SHA_256, "abc", 3, LSortie, sizeof LSortie), Exception);
      EXPECT_THROW(CalculerEmpreinte(0x1234, "abc", 3, LSortie, 16), Exception);
      // A null pointer with length 0 is a valid empty message, and it comes straight after a
      // failed call so that leftovers of the failure would show in the digest.
      EXPECT_EQ(OctetsEnHexa16(CalculerMD5(nullptr, 0)), u"D41D8CD98F00B204E9800998ECF8427E");
    }
  };
  LSuite();
  // The new thread begins with no earlier digest of its own, while this thread runs the suite
  // again at the same time. The join must stay: destroying a joinable thread ends the program.
  std::thread t(LSuite);
  LSuite();
  t.join();
}

TEST(Empreintes, FluxEntierPositionGardee) {
  // The process number in the name keeps two test processes running at once from writing the same
  // file.
  std::string LNom =
      VersUtf8(RepertoireTemporairePrive()) + "/empreinte-" + std::to_string(::getpid());
  std::vector<uint8_t> LDonnees(40000);
  for (size_t i = 0; i < LDonnees.size(); ++i) LDonnees[i] = static_cast<uint8_t>(i * 7);
  {
    // The inner block destroys the writing stream before the file is opened again for reading.
    TFileStream f(LNom, fmCreate);
    f.WriteBuffer(LDonnees.data(), static_cast<int64_t>(LDonnees.size()));
  }
  TFileStream f(LNom, fmOpenRead);
  // Starting at 100 tells two things apart: the digest must cover all 40000 bytes and not the
  // 39900 that follow, and the position must come back to 100 afterwards.
  f.SetPosition(100);
  EXPECT_EQ(CalculerMD5Flux(f), CalculerMD5Octets(LDonnees));
  EXPECT_EQ(f.GetPosition(), 100);
  EXPECT_EQ(CalculerSHA256Flux(f), CalculerSHA256(LDonnees.data(), LDonnees.size()));
  ::unlink(LNom.c_str());

  TMemoryStream m(LDonnees);
  m.SetPosition(7);
  EXPECT_EQ(CalculerMD5Flux(m), CalculerMD5Octets(LDonnees));
  EXPECT_EQ(m.GetPosition(), 7);
}

TEST(Hexa, Conversions) {
  uint8_t LOctets[16];
  for (int i = 0; i < 16; ++i) LOctets[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(OctetsEnHexa16(LOctets), u"000102030405060708090A0B0C0D0E0F");
  uint8_t LLus[16] = {};
  EXPECT_TRUE(TryHexaEnOctets(u"000102030405060708090A0B0C0D0E0F", LLus, 16));
  EXPECT_EQ(std::memcmp(LLus, LOctets, 16), 0);
  EXPECT_FALSE(TryHexaEnOctets(u"000102030405060708090a0b0c0d0e0f", LLus, 16)) << "upper case only";
  // Four digits for a one-byte buffer are refused, not truncated: the text must hold exactly twice
  // as many digits as there are bytes.
  EXPECT_FALSE(TryHexaEnOctets(u"0001", LLus, 1));
  EXPECT_TRUE(TryHexaEnOctets(u"", LLus, 0));
  uint8_t LPartiel[2] = {0, 0};
  // Digits are converted pair by pair: "7F" is stored before "ZZ" is found wrong. After a false
  // result the buffer may be partly overwritten, so a caller must not count on its old content.
  EXPECT_FALSE(TryHexaEnOctets(u"7FZZ", LPartiel, 2));
  EXPECT_EQ(LPartiel[0], 0x7F) << "bytes already written stay";
  try {
    HexaEnOctets(u"XY", LLus, 1);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
  }
  TypeEmpreinteSHA256 a = CalculerSHA256Texte(u"x"), b{};
  HexaEnOctets32(OctetsEnHexa32(a), b);
  EXPECT_TRUE(EmpreintesSHA256Egales(a, b));
  // Flipping one bit of the last byte makes sure the comparison goes through all 32 bytes.
  b[31] ^= 1;
  EXPECT_FALSE(EmpreintesSHA256Egales(a, b));
  TypeEmpreinteSHA1 c;
  EXPECT_THROW(HexaEnOctets20(u"00", c), EConvertError);
  // The first three fields of a GUID lie in memory with their low byte first, so 00112233 reads
  // 33221100 and 4455 reads 5544. The last eight bytes keep the written order.
  EXPECT_EQ(OctetsEnHexa16(TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}")),
            u"33221100554477668899AABBCCDDEEFF");
}

TEST(ExceptionsSysteme, CodeEtTexte) {
  // Argument 0 is the error code, here padded to 8 hexadecimal digits, and argument 1 the system's
  // text for it.
  Exception e = CreerExceptionSysteme(u"Échec (0x%0:.8x) : %1:s", ENOENT);
  EXPECT_EQ(e.Message(), u"Échec (0x00000002) : No such file or directory");
  // The function reads errno itself, so nothing that could change errno may come between this
  // assignment and the call.
  errno = EACCES;
  EXPECT_EQ(CreerExceptionDerniereErreur(u"%0:d %1:s").Message(), u"13 Permission denied");
}

// --- AES-128 -------------------------------------------------------------

constexpr TGUID KCleGuid = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");  // 33221100...
// In memory the whole vector is 0C0D0E0F 0A0B 0809 0706050403020100. These are the bytes the
// cipher receives, not the digits in their written order.
constexpr TGUID KVecteur = TGUID::Depuis("{0F0E0D0C-0B0A-0908-0706-050403020100}");  // 0C0D0E0F...

TEST(AES128, TaillesAvecPadding) {
  // Padding adds 1 to 16 bytes, never none: 15 becomes 16, but 16 becomes 32 because a full block
  // is added.
  for (auto [n, p] :
       {std::pair<size_t, size_t>{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {33, 48}})
    EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(n), p) << n;
  // Without added padding the size is only rounded up to a multiple of 16: 16 stays 16, 17 becomes
  // 32 and 0 stays 0.
  for (auto [n, p] : {std::pair<size_t, size_t>{0, 0}, {1, 16}, {16, 16}, {17, 32}})
    EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(n), p) << n;
}

TEST(AES128, ReponsesConnuesAvecPadding) {
  // openssl enc -aes-128-cbc -K <key> -iv <iv>
  struct Cas {
    const char16_t* CleTexte;  // nullptr: KCleGuid and KVecteur
    std::string_view Clair;
    const char16_t* Chiffre;
  };
  const Cas LCas[] = {
      {u"abc", "", u"5B25E1F28B0EA3D4328D67B49A9E3AE6"},
      {u"abc", "Bonjour \xC3\xA0 tous", u"5892687953F63CC29362AD19DC630BB5"},
      {u"abc", "0123456789ABCDEF",
       u"07313C6F5CA254EDAB5F0DABA7E3A2FD54F7B6E39235528F278177FDACFC6464"},
      {nullptr, "Le proviseur adjoint signe les bulletins",
       u"034ADC5B95608BC67768882595745BD0F1F1230DA1A003A1C7DF5BAA2768470CDDF70547966D0E97DD3BE87980"
       u"D3C40C"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(std::string(c.Clair));
    std::unique_ptr<TChiffreurAES128> a;
    // A text key goes through MD5 to give the 16 key bytes, while a GUID key is used as it is. The
    // two branches cover both constructors.
    if (c.CleTexte) {
      a = std::make_unique<TChiffreurAES128>(UStringView(c.CleTexte), CRYPT_MODE_CBC);
      EXPECT_EQ(OctetsEnHexa16(a->Cle()), u"900150983CD24FB0D6963F7D28E17F72") << "MD5 of the text";
      EXPECT_EQ(a->VecteurInitialisation(), TGUID()) << "16 zero bytes";
    } else {
      a = std::make_unique<TChiffreurAES128>(KCleGuid, CRYPT_MODE_CBC);
      a->SetVecteurInitialisation(KVecteur);
      EXPECT_EQ(a->Cle(), KCleGuid);
    }
    EXPECT_EQ(a->Mode(), CRYPT_MODE_CBC);
    std::vector<uint8_t> LChiffre = a->Chiffrer(Octets(c.Clair));
    EXPECT_EQ(OctetsEnHexa(LChiffre.data(), LChiffre.size()), c.Chiffre);
    EXPECT_EQ(a->Chiffrer(Octets(c.Clair)), LChiffre) << "each padded call starts from the vector";
    // Decryption starts from the vector too, so it needs no reset after the two encryptions above.
    EXPECT_EQ(a->Dechiffrer(LChiffre), Octets(c.Clair));
  }
  TChiffreurAES128 t(u"abc", CRYPT_MODE_CBC);
  // The overload for text encrypts its UTF-8 bytes, hence the same result as the second case of
  // the table.
  EXPECT_EQ(t.Chiffrer(UStringView(u"Bonjour à tous")), Hexa(u"5892687953F63CC29362AD19DC630BB5"));
}

TEST(AES128, PaddingMaisonEnchaineLesAppels) {
  // openssl enc -aes-128-cbc -nopad over the bytes 00..3F.
  const std::vector<uint8_t> LAttendu = Hexa(
      u"1870ECCC44F70DB6EAB283ECCD2261D1FA02C7AD8C55E385F1832C3B7269F96A"
      u"E22B6B577DE8379F700B67C6008C3D2CEA14FA9E0B87E4175D721613896B12C0");
  std::vector<uint8_t> LClair(64);
  for (int i = 0; i < 64; ++i) LClair[i] = static_cast<uint8_t>(i);

  TChiffreurAES128 a(KCleGuid, CRYPT_MODE_CBC);
  a.SetVecteurInitialisation(KVecteur);
  std::vector<uint8_t> b = LClair;
  a.ChiffrerPaddingMaison(b.data(), 16);
  // An empty call must leave the chain where it is; the next call still continues from the last
  // encrypted block.
  a.ChiffrerPaddingMaison(b.data() + 16, 0);
  a.ChiffrerPaddingMaison(b.data() + 16, 32);
  a.ChiffrerPaddingMaison(b.data() + 48, 16);
  EXPECT_EQ(b, LAttendu) << "chained calls equal one CBC message";

  // Setting the vector again starts a new chain; decryption chains likewise.
  a.SetVecteurInitialisation(KVecteur);
  // The pieces are 32, 16 and 16 bytes here against 16, 32 and 16 for encryption: the result
  // depends on the order of the blocks, not on how the calls divide them.
  a.DechiffrerPaddingMaison(b.data(), 32);
  a.DechiffrerPaddingMaison(b.data() + 32, 16);
  a.DechiffrerPaddingMaison(b.data() + 48, 16);
  EXPECT_EQ(b, LClair);

  // A padded call ends the chain: the next unpadded call starts from the vector.
  std::vector<uint8_t> x(LClair.begin(), LClair.begin() + 16), y = x;
  const std::vector<uint8_t> LPremier(LAttendu.begin(), LAttendu.begin() + 16);
  a.SetVecteurInitialisation(KVecteur);
  a.ChiffrerPaddingMaison(x.data(), 16);
  // Without this call y would be chained to the encrypted x and differ from it. The result is
  // dropped, as only the effect on the chain matters.
  a.Chiffrer(Octets("x"));
  a.ChiffrerPaddingMaison(y.data(), 16);
  EXPECT_EQ(x, LPremier);
  EXPECT_EQ(y, LPremier);

  std::vector<uint8_t> LImpair(20);
  // 20 is not a multiple of 16, and these functions add nothing to complete a block, so both
  // directions throw.
  EXPECT_THROW(a.ChiffrerPaddingMaison(LImpair.data(), 20), EExceptionChiffrement);
  EXPECT_THROW(a.DechiffrerPaddingMaison(LImpair.data(), 20), EExceptionChiffrement);
}

// One cipher used for message after message, vectors changing, unpadded
// chains and refused decryptions between them, gives each message the bytes
// a new cipher gives it.
TEST(AES128, MessagesSuccessifsCommeUnChiffreurNeuf) {
  enum Genre { Message, Dechiffrement, Chaine, ChaineDechiffree, Refus };
  struct Cas {
    Genre G;
    size_t Taille;
    uint8_t Vecteur;  // first byte of the vector; 0: the vector stays
  };
  // The order counts, because one cipher carries its state through the whole table. The 100-byte
  // message, for instance, keeps the vector of the chain before it and must start from that
  // vector, not from the chain's last block.
  const Cas LCas[] = {{Message, 5, 1},      {Message, 33, 2},       {Dechiffrement, 16, 3},
                      {Message, 0, 0},      {Chaine, 32, 4},        {Message, 100, 0},
                      {Refus, 48, 5},       {Dechiffrement, 47, 0}, {ChaineDechiffree, 16, 6},
                      {Message, 17, 7},     {Refus, 16, 0},         {Message, 1, 8},
                      {Dechiffrement, 0, 9}};
  TChiffreurAES128 a(KCleGuid, CRYPT_MODE_CBC);
  int k = 0;
  for (const Cas& c : LCas) {
    // The increment happens here, so the trace shows 0 for the first case while its clear bytes
    // are built with k equal to 1.
    SCOPED_TRACE(k++);
    TChiffreurAES128 n(KCleGuid, CRYPT_MODE_CBC);
    if (c.Vecteur) {
      std::vector<uint8_t> o(16);
      std::memcpy(o.data(), KVecteur.Octets().data(), 16);
      o[0] = c.Vecteur;
      a.SetVecteurInitialisation(TGUID::DepuisOctets(o.data()));
    }
    // The new cipher copies the current vector of the long-lived one, which also covers the cases
    // where the vector stays.
    n.SetVecteurInitialisation(a.VecteurInitialisation());
    std::vector<uint8_t> LClair(c.Taille);
    for (size_t i = 0; i < c.Taille; ++i) LClair[i] = static_cast<uint8_t>(i * 7 + k);
    switch (c.G) {
      case Message:
        EXPECT_EQ(a.Chiffrer(LClair), n.Chiffrer(LClair));
        break;
      case Dechiffrement: {
        const std::vector<uint8_t> LChiffre = n.Chiffrer(LClair);
        EXPECT_EQ(a.Dechiffrer(LChiffre), LClair);
        break;
      }
      case Chaine: {
        std::vector<uint8_t> x = LClair, y = LClair;
        a.ChiffrerPaddingMaison(x.data(), 16);
        // The size is unsigned: a chain case must have at least 16 bytes, or this subtraction
        // would wrap.
        a.ChiffrerPaddingMaison(x.data() + 16, c.Taille - 16);
        n.ChiffrerPaddingMaison(y.data(), c.Taille);
        EXPECT_EQ(x, y);
        break;
      }
      case ChaineDechiffree: {
        std::vector<uint8_t> x = LClair;
        n.ChiffrerPaddingMaison(x.data(), c.Taille);
        a.DechiffrerPaddingMaison(x.data(), c.Taille);
        EXPECT_EQ(x, LClair);
        break;
      }
      case Refus: {
        // Bytes of another key: the padding found is wrong (or, rarely, the
        // size); the cipher must go on as before either way.
        TChiffreurAES128 b(u"autre", CRYPT_MODE_CBC);
        // One byte less than Taille leaves room for a single padding byte: 47 bytes encrypt to 48
        // and 15 to 16. A case of this kind therefore needs a size of at least 1.
        std::vector<uint8_t> LChiffre = b.Chiffrer(LClair.data(), c.Taille - 1);
        std::vector<uint8_t> LSortie(LChiffre.size());
        size_t LTaille = 0;
        const bool r = a.TryDechiffrer(LChiffre.data(), LSortie.data(), LChiffre.size(), LTaille);
        EXPECT_TRUE(!r || LTaille != c.Taille - 1);
        break;
      }
    }
  }
}

// The padding of a decrypted message: its last byte n, from 1 to 16, and n
// bytes equal to n; anything else is refused.
TEST(AES128, PaddingsRefuses) {
  struct Cas {
    std::vector<uint8_t> Fin;  // the last bytes of the clear block
    int TailleClaire;          // -1: refused
  };
  // The block ends with these bytes after a filler of 0x41. For {0x01, 0x02} the last byte
  // announces two bytes of 2 but the one before is 1, so it is refused. Fifteen bytes of 0x10 fail
  // because the sixteenth from the end is still 0x41.
  const Cas LCas[] = {{{0x01}, 31},
                      {{0x02, 0x02}, 30},
                      {std::vector<uint8_t>(16, 0x10), 16},
                      {{0x00}, -1},
                      {{0x11}, -1},
                      {{0xFF}, -1},
                      {{0x01, 0x02}, -1},
                      {{0x02, 0x03, 0x03}, -1},
                      {std::vector<uint8_t>(15, 0x10), -1}};
  TChiffreurAES128 a(KCleGuid, CRYPT_MODE_CBC);
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.TailleClaire);
    std::vector<uint8_t> b(32, 0x41);
    std::copy(c.Fin.begin(), c.Fin.end(), b.end() - static_cast<std::ptrdiff_t>(c.Fin.size()));
    a.SetVecteurInitialisation(KVecteur);
    // Encrypting without added padding lets the test choose the final bytes itself; TryDechiffrer
    // then reads them as padding.
    a.ChiffrerPaddingMaison(b.data(), b.size());
    std::vector<uint8_t> LSortie(b.size());
    size_t LTaille = 99;
    EXPECT_EQ(a.TryDechiffrer(b.data(), LSortie.data(), b.size(), LTaille), c.TailleClaire >= 0);
    // The size is compared only for accepted blocks, since -1 cast to size_t would become a huge
    // number.
    if (c.TailleClaire >= 0) {
      EXPECT_EQ(LTaille, static_cast<size_t>(c.TailleClaire));
    }
  }
}

TEST(AES128, ClesEtDechiffrementsRefuses) {
  TChiffreurAES128 a(u"abc", CRYPT_MODE_CBC), b(u"abc", CRYPT_MODE_CBC), c(u"ABC", CRYPT_MODE_CBC);
  EXPECT_NE(a.Cle(), c.Cle());
  std::vector<uint8_t> LChiffre = a.Chiffrer(Octets("Note : 15/20, très bien"));
  EXPECT_EQ(b.Dechiffrer(LChiffre), Octets("Note : 15/20, très bien"));
  TChiffreurAES128 g1(KCleGuid, CRYPT_MODE_CBC), g2(KCleGuid, CRYPT_MODE_CBC);
  // No vector is set on either cipher, yet one reads the other: two ciphers built from the same
  // GUID start with the same vector.
  EXPECT_EQ(g2.Dechiffrer(g1.Chiffrer(Octets("abc"))), Octets("abc"));

  std::vector<uint8_t> LSortie(LChiffre.size(), 0);
  // 99 is a marker: the three refusals below must leave it untouched, and only the successful call
  // replaces it.
  size_t LTaille = 99;
  EXPECT_FALSE(c.TryDechiffrer(LChiffre.data(), LSortie.data(), LChiffre.size(), LTaille))
      << "wrong key";
  // 31 bytes is not a whole number of blocks. The empty input that follows is refused as well,
  // since even an empty message encrypts to one block of padding.
  EXPECT_FALSE(a.TryDechiffrer(LChiffre.data(), LSortie.data(), LChiffre.size() - 1, LTaille));
  EXPECT_FALSE(a.TryDechiffrer(LChiffre.data(), LSortie.data(), 0, LTaille));
  EXPECT_EQ(LTaille, 99u);
  EXPECT_TRUE(a.TryDechiffrer(LChiffre.data(), LSortie.data(), LChiffre.size(), LTaille));
  // The text has 23 characters but 24 bytes in UTF-8, and the 8 bytes of padding that fill the
  // 32-byte message are not counted.
  EXPECT_EQ(LTaille, 24u);
  try {
    c.Dechiffrer(LChiffre);
    ADD_FAILURE();
  } catch (const EExceptionChiffrement& e) {
    EXPECT_EQ(e.Message(), u"Échec de l'opération de chiffrement");
    EXPECT_STREQ(reinterpret_cast<const char*>(VersUtf8(e.NomClasse()).c_str()),
                 "EExceptionChiffrement");
  }

  // In place, and a caller buffer of the wrong size is refused before writing.
  std::vector<uint8_t> LTampon(32, 0xAA);
  std::memcpy(LTampon.data(), "0123456789ABCDEF", 16);
  a.Chiffrer(LTampon.data(), 16, LTampon.data(), 32);
  EXPECT_EQ(LTampon, Hexa(u"07313C6F5CA254EDAB5F0DABA7E3A2FD54F7B6E39235528F278177FDACFC6464"));
  std::vector<uint8_t> LCourt(16, 0xAA);
  // 16 clear bytes need 32 bytes of output. The size is checked first, so the filler 0xAA is still
  // there after the exception.
  EXPECT_THROW(a.Chiffrer("0123456789ABCDEF", 16, LCourt.data(), 16), EExceptionChiffrement);
  EXPECT_EQ(LCourt, std::vector<uint8_t>(16, 0xAA));
  EXPECT_EQ(a.Dechiffrer(a.Chiffrer(nullptr, 0)), std::vector<uint8_t>{});
  EXPECT_EQ(a.Chiffrer(nullptr, 0).size(), 16u);
}

TEST(AES128, AleatoireEtCodes) {
  // Without a key argument each cipher draws its own at random, which is why the two keys must
  // differ.
  TChiffreurAES128 a(CRYPT_MODE_CBC), b(CRYPT_MODE_CBC);
  EXPECT_NE(a.Cle(), b.Cle());
  EXPECT_NE(TChiffreurAES128::GenererVecteurInitialisation(),
            TChiffreurAES128::GenererVecteurInitialisation());
  TChiffreurAES128 c(a.Cle(), CRYPT_MODE_CBC);
  // The key alone is enough to read the message, as neither cipher had its vector changed.
  EXPECT_EQ(c.Dechiffrer(a.Chiffrer(Octets("clé de session"))), Octets("clé de session"));
  EXPECT_THROW(TChiffreurAES128(KCleGuid, 2), EExceptionChiffrement) << "CBC only";
  EExceptionChiffrement e(0x0308010C);
  // The code is padded to 8 digits. Only the start of the message is compared, because the rest is
  // a description of the error.
  EXPECT_EQ(e.Message().rfind(u"Échec de l'opération de chiffrement (0x0308010C) : ", 0), 0u)
      << VersUtf8(e.Message());
  EXPECT_EQ(e.Code(), 0x0308010Cu);
}

// Vectors come from a per-thread reserve of random bytes: no two draws
// repeat, across refills of the reserve and across a fork (a child must not
// replay what its parent's reserve still holds).
TEST(AES128, VecteursDistinctsApresReserveEtFork) {
  std::set<TGUID> LVus;
  // insert reports false for a value already present, so each draw is checked against all the
  // earlier ones. The 600 draws take 9600 random bytes in all.
  for (int k = 0; k < 600; ++k)
    EXPECT_TRUE(LVus.insert(TChiffreurAES128::GenererVecteurInitialisation()).second) << k;
  int t[2];
  ASSERT_EQ(::pipe(t), 0);
  const pid_t p = ::fork();
  ASSERT_GE(p, 0);
  if (p == 0) {
    // The child makes no test assertion, since a failure recorded in its copy of the process would
    // not reach the parent. It reports through the pipe and its exit status, and _exit keeps it
    // from running the parent's exit handlers.
    const TGUID v = TChiffreurAES128::GenererVecteurInitialisation();
    const bool LEcrit = ::write(t[1], &v, sizeof v) == static_cast<ssize_t>(sizeof v);
    ::_exit(LEcrit ? 0 : 1);
  }
  ::close(t[1]);
  TGUID LEnfant;
  // The parent has closed its own write end first, so if the child ends without writing, this read
  // returns 0 instead of waiting forever.
  const ssize_t n = ::read(t[0], &LEnfant, sizeof LEnfant);
  ::close(t[0]);
  int LStatut = 0;
  // The child is collected before the read size is asserted, so a short read does not leave a
  // zombie process behind.
  ASSERT_EQ(::waitpid(p, &LStatut, 0), p);
  ASSERT_EQ(n, static_cast<ssize_t>(sizeof LEnfant));
  EXPECT_EQ(LStatut, 0);
  // This is the parent's first draw since the fork. If the child had used the inherited reserve,
  // both would have taken the same next 16 bytes and the values would be equal.
  const TGUID LParent = TChiffreurAES128::GenererVecteurInitialisation();
  EXPECT_NE(LEnfant, LParent);
  EXPECT_FALSE(LVus.count(LEnfant));
  EXPECT_FALSE(LVus.count(LParent));
}

}  // namespace
}  // namespace tessaron
