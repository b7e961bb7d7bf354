// The client/server cipher over the AES-128 encryptor and the MD5 digest of
// the foundation (ChiffreurClientServeur.h gives the block layout).
#include "protocol/ChiffreurClientServeur.h"

#include <openssl/crypto.h>

#include <cstring>
#include <limits>

#include "foundation/noyau/OutilsChaine.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CryptographieMS.h"

namespace tessaron {

namespace {

// The vector is at offset 0 and needs no constant. The clear size ends at 36 + 4 = 40, which is
// TailleEntete: these offsets and that size have to change together.
constexpr size_t KOffsetEmpreinteCS = 16;
constexpr size_t KOffsetTailleBlocCS = 32;
constexpr size_t KOffsetTailleClaireCS = 36;
constexpr size_t KCapaciteGardee = 65536;  // the largest clear buffer a thread keeps

void EffacerTexteCS(UString& ATexte) {
  // A plain fill just before the memory is released may be removed by the compiler;
  // OPENSSL_cleanse is not. The size is in bytes, two for each char16_t.
  if (!ATexte.empty()) OPENSSL_cleanse(ATexte.data(), ATexte.size() * sizeof(char16_t));
  ATexte.clear();
}

// Built byte by byte from the highest, so neither the alignment of the block nor the byte order of
// the machine matters: 38 00 00 00 gives 0x38, or 56.
int32_t LireEntier32CS(const uint8_t* AOctets) {
  uint32_t r = 0;
  for (int i = 3; i >= 0; --i) r = (r << 8) | AOctets[i];
  return static_cast<int32_t>(r);
}

void EcrireEntier32CS(uint8_t* AOctets, int32_t AValeur) {
  // Shifted as unsigned, so the bytes written are the two's complement ones whatever the sign.
  const auto v = static_cast<uint32_t>(AValeur);
  for (int i = 0; i < 4; ++i) AOctets[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

// The key text is only viewed here, so wiping it is left to the caller, unlike the two
// constructors below.
TChiffreurClientServeur::TChiffreurClientServeur(UStringView ACle)
    : FChiffreur(std::make_unique<TChiffreurAES128>(ACle, CRYPT_MODE_CBC)) {}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginChiffre& ALogin,
                                                 const TypeLoginChiffre& ALoginEtendu) {
  UString LLogin = ALogin.GetEnClair();
  UString LLoginEtendu = ALoginEtendu.GetEnClair();
  UString LJoint = LLogin + u":" + LLoginEtendu;
  // The logins are joined first and normalised as one text, then the "$" are added, so these stay
  // outside the normalisation. Changing this order could change the key, and blocks made with the
  // former key would no longer decrypt.
  UString LNormalise = NormaliserPourComparaison(LJoint, 3);
  UString LCle = u"$" + LNormalise + u"$";
  EffacerTexteCS(LLogin);
  EffacerTexteCS(LLoginEtendu);
  EffacerTexteCS(LJoint);
  EffacerTexteCS(LNormalise);
  // Also wipes LCle, which is why the list of wipes above leaves it out.
  Initialiser(LCle);
}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginChiffre& ALogin,
                                                 const TypeMotDePasseChiffre& AMotDePasse,
                                                 const TypeLoginChiffre& ALoginEtendu,
                                                 const TypeMotDePasseChiffre& AMotDePasseEtendu) {
  // Here each part is normalised alone, before the separators are added, in contrast to the
  // constructor from logins only.
  UString LParties[4] = {ALogin.GetEnClairNormalise(), AMotDePasse.GetEnClairNormalise(),
                         ALoginEtendu.GetEnClairNormalise(),
                         AMotDePasseEtendu.GetEnClairNormalise()};
  UString LCle;
  // The 5 covers the two "$", the two "-" and the ":". With the whole size reserved, the appends
  // do not reallocate, which would leave pieces of the key in freed memory.
  LCle.reserve(LParties[0].size() + LParties[1].size() + LParties[2].size() + LParties[3].size() +
               5);
  LCle += u'$';
  LCle += LParties[0];
  LCle += u'-';
  LCle += LParties[1];
  LCle += u':';
  LCle += LParties[2];
  LCle += u'-';
  LCle += LParties[3];
  LCle += u'$';
  for (UString& p : LParties) EffacerTexteCS(p);
  Initialiser(LCle);
}

// Defined here because the header only declares TChiffreurAES128, and unique_ptr needs the
// complete type to destroy it.
TChiffreurClientServeur::~TChiffreurClientServeur() = default;

// Empties ACle whether the encryptor is built or its constructor raises, so the caller cannot use
// the key text afterwards.
void TChiffreurClientServeur::Initialiser(UString& ACle) {
  try {
    FChiffreur = std::make_unique<TChiffreurAES128>(ACle, CRYPT_MODE_CBC);
  } catch (...) {
    EffacerTexteCS(ACle);
    throw;
  }
  EffacerTexteCS(ACle);
}

int32_t TChiffreurClientServeur::TailleApresChiffrement(int32_t ATailleDonneesEnClair) {
  // 56 is the header, 40, plus the largest padding, 16. The test comes before the sum so that this
  // cannot overflow: the largest size accepted, 2147483591, gives 2147483640, still within an
  // int32_t.
  if (ATailleDonneesEnClair < 0 || ATailleDonneesEnClair > std::numeric_limits<int32_t>::max() - 56)
    throw EExceptionChiffrement();
  // The padding is 1 to 16 bytes, so a full last block gains a whole one: 0 and 15 clear bytes
  // both give 16 + 40 = 56, while 16 give 32 + 40 = 72.
  return ((ATailleDonneesEnClair | 15) + 1) + TailleEntete;
}

int32_t TChiffreurClientServeur::TailleApresDechiffrement(const void* ADonneesChiffrees,
                                                          int32_t ATailleDonneesChiffrees) {
  // Comes before any read: the two size fields end at byte 40.
  if (ATailleDonneesChiffrees < TailleEntete || !ADonneesChiffrees) throw EExceptionChiffrement();
  const auto* LOctets = static_cast<const uint8_t*>(ADonneesChiffrees);
  const int32_t LTailleBloc = LireEntier32CS(LOctets + KOffsetTailleBlocCS);
  const int32_t LTailleClaire = LireEntier32CS(LOctets + KOffsetTailleClaireCS);
  if (LTailleBloc != ATailleDonneesChiffrees) throw EExceptionChiffrement();
  // A clear size of 20 requires a block of 72. A stored 17 would also require 72 and pass here;
  // TryDechiffrer finds that difference when it compares with the length really decrypted.
  if (LTailleClaire < 0 || LTailleClaire > std::numeric_limits<int32_t>::max() - 56 ||
      TailleApresChiffrement(LTailleClaire) != ATailleDonneesChiffrees)
    throw EExceptionChiffrement();
  return LTailleClaire;
}

void TChiffreurClientServeur::Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer,
                                       int32_t ATailleChiffre, void* AChiffre) {
  if (ATailleChiffre != TailleApresChiffrement(ATailleAChiffrer)) throw EExceptionChiffrement();
  auto* LSortie = static_cast<uint8_t*>(AChiffre);
  // A vector is generated for each block and stored in clear at its head, since decryption needs
  // it.
  const TGUID LVecteur = TChiffreurAES128::GenererVecteurInitialisation();
  const TypeEmpreinteMD5 LEmpreinte =
      CalculerMD5(AAChiffrer, static_cast<size_t>(ATailleAChiffrer));
  const auto LOctetsVecteur = LVecteur.Octets();
  const auto LOctetsEmpreinte = LEmpreinte.Octets();
  std::memcpy(LSortie, LOctetsVecteur.data(), 16);
  std::memcpy(LSortie + KOffsetEmpreinteCS, LOctetsEmpreinte.data(), 16);
  EcrireEntier32CS(LSortie + KOffsetTailleBlocCS, ATailleChiffre);
  EcrireEntier32CS(LSortie + KOffsetTailleClaireCS, ATailleAChiffrer);
  // The encryptor keeps the vector as state, so it must be set before each operation or the vector
  // of the previous block would be used.
  FChiffreur->SetVecteurInitialisation(LVecteur);
  FChiffreur->Chiffrer(AAChiffrer, static_cast<size_t>(ATailleAChiffrer), LSortie + TailleEntete,
                       static_cast<size_t>(ATailleChiffre - TailleEntete));
}

std::vector<uint8_t> TChiffreurClientServeur::Chiffrer(const std::vector<uint8_t>& AAChiffrer) {
  // Tested before the cast, which would turn a larger size into a wrong or negative one.
  if (AAChiffrer.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw EExceptionChiffrement();
  const auto LTailleClaire = static_cast<int32_t>(AAChiffrer.size());
  std::vector<uint8_t> r(static_cast<size_t>(TailleApresChiffrement(LTailleClaire)));
  Chiffrer(AAChiffrer.data(), LTailleClaire, static_cast<int32_t>(r.size()), r.data());
  return r;
}

bool TChiffreurClientServeur::TryDechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer,
                                            int32_t ATailleDechiffre, void* ADechiffre) {
  // A header with wrong sizes raises from the call itself, a wrong ATailleDechiffre from this
  // comparison; false is kept for content that does not decrypt. Past this point the block has at
  // least 56 bytes, so the subtraction below gives 16 or more.
  if (ATailleDechiffre != TailleApresDechiffrement(AADechiffrer, ATailleADechiffrer))
    throw EExceptionChiffrement();
  const auto* LBloc = static_cast<const uint8_t*>(AADechiffrer);
  const auto LTailleChiffree = static_cast<size_t>(ATailleADechiffrer - TailleEntete);
  // The clear bytes in the thread's buffer, kept from one frame to the next
  // (cleansed after each); a large one is not kept.
  thread_local std::vector<uint8_t> LReserve;
  // Moving the buffer out leaves the reserve empty while this call uses it. It is sized to the
  // cipher text, 1 to 16 bytes more than the clear text, which leaves room for the padding.
  std::vector<uint8_t> LClair = std::move(LReserve);
  LClair.resize(LTailleChiffree);
  // The destructor runs on every way out, exceptions included, and before LClair is destroyed
  // since LRendre is declared after it. The bytes are wiped before the buffer goes back to the
  // reserve; above 65536 bytes of capacity it is simply freed with LClair.
  struct TRendre {
    std::vector<uint8_t>& Clair;
    ~TRendre() {
      OPENSSL_cleanse(Clair.data(), Clair.size());
      if (Clair.capacity() <= KCapaciteGardee) LReserve = std::move(Clair);
    }
  } LRendre{LClair};
  FChiffreur->SetVecteurInitialisation(TGUID::DepuisOctets(LBloc));
  size_t LTailleClaire = 0;
  // The length found by decryption must be the one the header states. The && matters: the length
  // is looked at only when decryption succeeded.
  bool LSucces = FChiffreur->TryDechiffrer(LBloc + TailleEntete, LClair.data(), LTailleChiffree,
                                           LTailleClaire) &&
                 LTailleClaire == static_cast<size_t>(ATailleDechiffre);
  if (LSucces) {
    const auto LEmpreinte = CalculerMD5(LClair.data(), LTailleClaire).Octets();
    // CRYPTO_memcmp takes the same time wherever the first difference lies, so the duration tells
    // nothing about the digest.
    LSucces = CRYPTO_memcmp(LEmpreinte.data(), LBloc + KOffsetEmpreinteCS, 16) == 0;
  }
  // The caller's buffer is written only once the digest agrees. An empty text skips the copy, as
  // its destination may be a null pointer.
  if (LSucces && LTailleClaire) std::memcpy(ADechiffre, LClair.data(), LTailleClaire);
  return LSucces;
}

void TChiffreurClientServeur::Dechiffrer(const void* AADechiffrer, int32_t ATailleADechiffrer,
                                         int32_t ATailleDechiffre, void* ADechiffre) {
  // A caller of this form cannot tell a wrong key from wrong sizes: both raise the same exception.
  if (!TryDechiffrer(AADechiffrer, ATailleADechiffrer, ATailleDechiffre, ADechiffre))
    throw EExceptionChiffrement();
}

std::vector<uint8_t> TChiffreurClientServeur::Dechiffrer(const std::vector<uint8_t>& AADechiffrer) {
  if (AADechiffrer.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw EExceptionChiffrement();
  const auto LTailleBloc = static_cast<int32_t>(AADechiffrer.size());
  // Checks the header before the result is allocated. The clear size is thereby bounded by the
  // bytes really given, at most the block size minus 41, so a false size field cannot ask for a
  // huge buffer.
  const int32_t LTailleClaire = TailleApresDechiffrement(AADechiffrer.data(), LTailleBloc);
  std::vector<uint8_t> r(static_cast<size_t>(LTailleClaire));
  Dechiffrer(AADechiffrer.data(), LTailleBloc, LTailleClaire, r.data());
  return r;
}

}  // namespace tessaron
