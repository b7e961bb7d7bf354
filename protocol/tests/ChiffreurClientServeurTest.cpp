/*
 * Checks the encrypted block exchanged by client and server: a 40-byte header (16-byte vector, MD5
 * of the clear bytes, block size, clear size) followed by padded ciphertext. The tests build
 * blocks with the encryptor, then read or alter them at fixed offsets, so a change of layout
 * breaks them. Two kinds of refusal are kept apart: inconsistent sizes raise
 * EExceptionChiffrement, while a wrong key or damaged content makes TryDechiffrer return false and
 * Dechiffrer raise.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CryptographieMS.h"
#include "protocol/ChiffreurClientServeur.h"

using namespace tessaron;

namespace chiffreur_client_serveur_test {

// Since 7 is odd, the bytes (3, 10, 17...) repeat only after 256, so swapped or shifted cipher
// blocks would show up in a comparison. Zero gives an empty vector.
std::vector<uint8_t> Octets(size_t n) {
  std::vector<uint8_t> r(n);
  for (size_t i = 0; i < n; ++i) r[i] = static_cast<uint8_t>(i * 7 + 3);
  return r;
}

// Reads little-endian from the highest byte down: 48 00 00 00 (hex) gives 72. The sum is kept
// unsigned so that no shift touches a sign bit; the caller ensures four bytes exist at AOffset.
int32_t Entier32(const std::vector<uint8_t>& ABloc, size_t AOffset) {
  uint32_t r = 0;
  for (int i = 3; i >= 0; --i) r = (r << 8) | ABloc[AOffset + static_cast<size_t>(i)];
  return static_cast<int32_t>(r);
}

// Writes in the same byte order as Entier32; the unsigned cast makes -1 four FF bytes.
void SetEntier32(std::vector<uint8_t>& ABloc, size_t AOffset, int32_t AValeur) {
  for (size_t i = 0; i < 4; ++i)
    ABloc[AOffset + i] = static_cast<uint8_t>(static_cast<uint32_t>(AValeur) >> (8 * i));
}

TypeLoginChiffre Login(UStringView ATexte) {
  TypeLoginChiffre r;
  r.SetEnClair(ATexte);
  return r;
}

TypeMotDePasseChiffre MotDePasse(UStringView ATexte) {
  TypeMotDePasseChiffre r;
  r.SetEnClair(ATexte);
  return r;
}

}  // namespace chiffreur_client_serveur_test

using namespace chiffreur_client_serveur_test;

TEST(ChiffreurClientServeur, TaillesEtEnteteDuBloc) {
  struct Cas {
    int32_t Clair;
    int32_t Bloc;
  };
  // Padding always adds 1 to 16 bytes, so an exact multiple gains a whole block: 15 gives 40 + 16
  // = 56, but 16 gives 40 + 32 = 72.
  const Cas LCas[] = {{0, 56}, {1, 56}, {15, 56}, {16, 72}, {17, 72}, {31, 72}, {32, 88}};
  TChiffreurClientServeur LChiffreur(u"cle de session");
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Clair);
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(c.Clair), c.Bloc);
    const auto LClair = Octets(static_cast<size_t>(c.Clair));
    const auto LBloc = LChiffreur.Chiffrer(LClair);
    ASSERT_EQ(LBloc.size(), static_cast<size_t>(c.Bloc));
    EXPECT_EQ(Entier32(LBloc, 32), c.Bloc);
    EXPECT_EQ(Entier32(LBloc, 36), c.Clair);
    const auto LEmpreinte = CalculerMD5Octets(LClair).Octets();
    EXPECT_EQ(0, std::memcmp(LBloc.data() + 16, LEmpreinte.data(), 16));
    EXPECT_EQ(TChiffreurClientServeur::TailleApresDechiffrement(LBloc.data(), c.Bloc), c.Clair);
    EXPECT_EQ(LChiffreur.Dechiffrer(LBloc), LClair);
  }
  EXPECT_THROW(TChiffreurClientServeur::TailleApresChiffrement(-1), EExceptionChiffrement);
}

TEST(ChiffreurClientServeur, TaillesIncoherentesRefusees) {
  TChiffreurClientServeur LChiffreur(u"cle");
  const auto LBloc = LChiffreur.Chiffrer(Octets(20));
  // Too short to hold a header.
  EXPECT_THROW(TChiffreurClientServeur::TailleApresDechiffrement(LBloc.data(), 39),
               EExceptionChiffrement);
  // Received size other than the stored block size.
  EXPECT_THROW(TChiffreurClientServeur::TailleApresDechiffrement(LBloc.data(), 71),
               EExceptionChiffrement);
  // A stored clear size whose padded size is not the block's, or negative.
  for (int32_t LClaire : {0, 32, -1, 0x7FFFFFFF}) {
    // The genuine clear size is 20. Any value from 16 to 31 also pads to 72 and would pass this
    // check, hence 0 (56) and 32 (88); 0x7FFFFFFF cannot be rounded up within 32 bits.
    SCOPED_TRACE(LClaire);
    auto LFaux = LBloc;
    SetEntier32(LFaux, 36, LClaire);
    EXPECT_THROW(TChiffreurClientServeur::TailleApresDechiffrement(LFaux.data(), 72),
                 EExceptionChiffrement);
  }
  // An expected clear size other than the block's, and a wrong output size
  // at encryption.
  std::vector<uint8_t> LSortie(32);
  // 16 also pads to 72, so only a comparison with the stored 20 can refuse it.
  EXPECT_THROW(LChiffreur.TryDechiffrer(LBloc.data(), 72, 16, LSortie.data()),
               EExceptionChiffrement);
  std::vector<uint8_t> LBlocFaux(71);
  const auto LClair = Octets(20);
  EXPECT_THROW(LChiffreur.Chiffrer(LClair.data(), 20, 71, LBlocFaux.data()), EExceptionChiffrement);
}

TEST(ChiffreurClientServeur, VecteurNeufAChaqueBloc) {
  TChiffreurClientServeur LChiffreur(u"cle");
  const auto LClair = Octets(16);
  const auto a = LChiffreur.Chiffrer(LClair);
  const auto b = LChiffreur.Chiffrer(LClair);
  EXPECT_NE(0, std::memcmp(a.data(), b.data(), 16));
  EXPECT_NE(a, b);
  EXPECT_EQ(LChiffreur.Dechiffrer(a), LClair);
  // A separate instance with the same key text suffices: the block carries its own vector, and
  // nothing depends on earlier blocks.
  EXPECT_EQ(TChiffreurClientServeur(u"cle").Dechiffrer(b), LClair);
}

TEST(ChiffreurClientServeur, EchecSansToucherLaSortie) {
  const auto LClair = Octets(16);
  const auto LBloc = TChiffreurClientServeur(u"cle").Chiffrer(LClair);
  struct Cas {
    const char* Nom;
    UStringView Cle;
    size_t OctetModifie;  // 0: none
  };
  // For 16 clear bytes the ciphertext spans offsets 40 to 71. Offset 20 falls in the stored MD5
  // and leaves the ciphertext intact, so decryption itself succeeds and the digest comparison must
  // catch it.
  const Cas LCas[] = {
      {"autre cle", u"Cle", 0},
      {"texte chiffre abime", u"cle", 60},
      {"dernier bloc abime (remplissage)", u"cle", 71},
      {"empreinte fausse", u"cle", 20},
      {"vecteur faux", u"cle", 3},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LAbime = LBloc;
    if (c.OctetModifie) LAbime[c.OctetModifie] ^= 0x40;
    std::vector<uint8_t> LSortie(16, 0xEE);
    TChiffreurClientServeur LChiffreur(c.Cle);
    EXPECT_FALSE(LChiffreur.TryDechiffrer(LAbime.data(), 72, 16, LSortie.data()));
    // The 0xEE fill reveals any write: the result must be verified before it is copied out.
    EXPECT_EQ(LSortie, std::vector<uint8_t>(16, 0xEE));
    EXPECT_THROW(LChiffreur.Dechiffrer(LAbime), EExceptionChiffrement);
  }
}

// The key texts derived from credentials, checked against the plain text
// each must produce (the peers derive the same texts).
TEST(ChiffreurClientServeur, ClesDesIdentifiants) {
  const auto LClair = Octets(16);
  // Logins lower-cased (mode 1), passwords as they are (mode 0).
  TChiffreurClientServeur LQuatre(Login(u"Dupont"), MotDePasse(u"S3cret"), Login(u"Admin"),
                                  MotDePasse(u"Pw"));
  // Dechiffrer raises on a wrong key, so success proves that both key texts agree.
  EXPECT_EQ(
      TChiffreurClientServeur(u"$dupont-S3cret:admin-Pw$").Dechiffrer(LQuatre.Chiffrer(LClair)),
      LClair);
  // Two logins, joined then lowered and stripped of diacritics (mode 3).
  TChiffreurClientServeur LDeux(Login(u"Éloïse"), Login(u"DIRECTION"));
  EXPECT_EQ(TChiffreurClientServeur(u"$eloise:direction$").Dechiffrer(LDeux.Chiffrer(LClair)),
            LClair);
  // Another password is another key.
  TChiffreurClientServeur LAutre(Login(u"Dupont"), MotDePasse(u"s3cret"), Login(u"Admin"),
                                 MotDePasse(u"Pw"));
  const auto LBloc = LQuatre.Chiffrer(LClair);
  std::vector<uint8_t> LSortie(16);
  // The passwords differ only in the case of one letter, which lower-casing them would hide.
  EXPECT_FALSE(LAutre.TryDechiffrer(LBloc.data(), 72, 16, LSortie.data()));
}
