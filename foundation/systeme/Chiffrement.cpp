// AES-128-CBC over OpenSSL 3 EVP.
#include "foundation/systeme/Chiffrement.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <pthread.h>

#include <atomic>
#include <climits>
#include <cstring>

#include "foundation/noyau/Format.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {

UString MessageChiffrement(uint32_t ACode) {
  if (ACode == 0) return Charger(RS_EchecChiffrement);
  char LTexte[256] = "";
  ERR_error_string_n(ACode, LTexte, sizeof LTexte);
  return Format(RS_EchecChiffrementCode, {ACode, DepuisUtf8(LTexte)});
}

// Raises EExceptionChiffrement with the library's last error (the queue is
// emptied so that no error outlives its call).
[[noreturn]] void ErreurBibliotheque() {
  uint32_t LCode = static_cast<uint32_t>(ERR_peek_last_error());
  ERR_clear_error();
  throw EExceptionChiffrement(LCode);
}

void OctetsAleatoires(uint8_t* AOctets, size_t ATaille) {
  if (RAND_bytes(AOctets, static_cast<int>(ATaille)) != 1) ErreurBibliotheque();
}

// Initialisation vectors, drawn for every encrypted block: each thread takes
// them from a reserve of the library's random bytes, filled 4 KB at a time,
// as a call to the generator costs several times the encryption of a short
// block (and a system call). A forked child never reuses its parent's
// reserve. Keys are drawn directly.
std::atomic<uint32_t> GGenerationFork{0};

class TReserveVecteurs {
 public:
  void Tirer(uint8_t* AOctets, size_t ATaille) {
    static const bool LInscrit = [] {
      ::pthread_atfork(nullptr, nullptr, [] { GGenerationFork.fetch_add(1); });
      return true;
    }();
    (void)LInscrit;
    const uint32_t LGeneration = GGenerationFork.load();
    if (ATaille > sizeof FOctets) return OctetsAleatoires(AOctets, ATaille);
    if (LGeneration != FGeneration || FPris + ATaille > sizeof FOctets) {
      OctetsAleatoires(FOctets, sizeof FOctets);
      FPris = 0;
      FGeneration = LGeneration;
    }
    std::memcpy(AOctets, FOctets + FPris, ATaille);
    OPENSSL_cleanse(FOctets + FPris, ATaille);
    FPris += ATaille;
  }
  ~TReserveVecteurs() { OPENSSL_cleanse(FOctets, sizeof FOctets); }

 private:
  uint8_t FOctets[4096];
  size_t FPris = sizeof FOctets;
  uint32_t FGeneration = 0;
};

}  // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACode)
    : Exception(MessageChiffrement(ACode)), FCode(ACode) {}

// The key object: its bytes, its vector, the chain of the unpadded calls and
// one library context per direction, keyed once and never restarted: a
// restart costs more than a short message. Each context runs without padding
// and carries the chain of everything it went through (its last cipher
// block, kept in Suite); a message from another vector takes that chain off
// its first block, so that its bytes are those of a message started from its
// own vector. Padding is added and checked here.
struct TChiffreurAES128::TEtat {
  struct TLibererContexte {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
  };
  using TContexte = std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte>;

  uint8_t Cle[16];
  uint8_t Vecteur[16] = {};
  uint8_t Chaine[16] = {};
  bool ChaineEnCours = false;
  TContexte Contextes[2];  // decryption, encryption
  uint8_t Suite[2][16] = {};

  explicit TEtat(const uint8_t* ACle, uint32_t AMode) {
    if (AMode != CRYPT_MODE_CBC) throw EExceptionChiffrement();
    TSingletonCryptographieMS::GetContexte();
    std::memcpy(Cle, ACle, 16);
    for (int d = 0; d < 2; ++d) {
      Contextes[d].reset(EVP_CIPHER_CTX_new());
      if (!Contextes[d] || !Cler(d)) ErreurBibliotheque();
    }
  }
  ~TEtat() {
    OPENSSL_cleanse(Cle, sizeof Cle);
    OPENSSL_cleanse(Chaine, sizeof Chaine);
    OPENSSL_cleanse(Suite, sizeof Suite);
  }

  // Keys direction d's context from the zero vector, without padding.
  bool Cler(int d) {
    static const uint8_t KZero[16] = {};
    std::memset(Suite[d], 0, 16);
    return EVP_CipherInit_ex(Contextes[d].get(), EVP_aes_128_cbc(), nullptr, Cle, KZero, d) &&
           EVP_CIPHER_CTX_set_padding(Contextes[d].get(), 0);
  }

  // CBC over ATaille bytes in place (a positive multiple of 16) from
  // AVecteur; false when the library fails, the context keyed again.
  bool Traverser(bool AChiffrer, const uint8_t* AVecteur, uint8_t* ADonnees, size_t ATaille) {
    const int d = AChiffrer ? 1 : 0;
    EVP_CIPHER_CTX* c = Contextes[d].get();
    uint8_t LEcart[16], LDernier[16];
    for (int k = 0; k < 16; ++k) LEcart[k] = static_cast<uint8_t>(AVecteur[k] ^ Suite[d][k]);
    if (AChiffrer)
      for (int k = 0; k < 16; ++k) ADonnees[k] ^= LEcart[k];
    else
      std::memcpy(LDernier, ADonnees + ATaille - 16, 16);
    for (size_t LFait = 0; LFait < ATaille;) {
      const int LMorceau =
          static_cast<int>(std::min<size_t>(ATaille - LFait, size_t(INT_MAX) & ~size_t(15)));
      int LSortie = 0;
      if (!EVP_CipherUpdate(c, ADonnees + LFait, &LSortie, ADonnees + LFait, LMorceau) ||
          LSortie != LMorceau) {
        OPENSSL_cleanse(LEcart, sizeof LEcart);
        if (!Cler(d)) Contextes[d].reset();
        return false;
      }
      LFait += static_cast<size_t>(LMorceau);
    }
    if (AChiffrer) {
      std::memcpy(Suite[d], ADonnees + ATaille - 16, 16);
    } else {
      for (int k = 0; k < 16; ++k) ADonnees[k] ^= LEcart[k];
      std::memcpy(Suite[d], LDernier, 16);
    }
    OPENSSL_cleanse(LEcart, sizeof LEcart);
    return true;
  }

  // One block-aligned piece of the unpadded chain, in place.
  void Enchainer(bool AChiffrer, uint8_t* ADonnees, size_t ATaille) {
    if (ATaille % 16 != 0) throw EExceptionChiffrement();
    if (ATaille == 0) return;
    if (!Contextes[AChiffrer ? 1 : 0] ||
        !Traverser(AChiffrer, ChaineEnCours ? Chaine : Vecteur, ADonnees, ATaille))
      ErreurBibliotheque();
    std::memcpy(Chaine, Suite[AChiffrer ? 1 : 0], 16);
    ChaineEnCours = true;
  }
};

namespace {

// The PKCS #7 padding of a decrypted message: its clear size, or false.
bool SansPadding(const uint8_t* ADonnees, size_t ATaille, size_t& ATailleClaire) {
  const uint8_t p = ADonnees[ATaille - 1];
  if (p == 0 || p > 16) return false;
  for (size_t k = ATaille - p; k < ATaille; ++k)
    if (ADonnees[k] != p) return false;
  ATailleClaire = ATaille - p;
  return true;
}

}  // namespace

TChiffreurAES128::TChiffreurAES128(const TGUID& ACle, uint32_t AMode)
    : FCle(std::make_unique<TEtat>(ACle.Octets().data(), AMode)) {}

TChiffreurAES128::TChiffreurAES128(UStringView ACle, uint32_t AMode) {
  uint8_t LCle[16];
  CalculerEmpreinteTexte(CALG_MD5, ACle, LCle, sizeof LCle);
  FCle = std::make_unique<TEtat>(LCle, AMode);
  OPENSSL_cleanse(LCle, sizeof LCle);
}

TChiffreurAES128::TChiffreurAES128(uint32_t AMode) {
  uint8_t LCle[16];
  TSingletonCryptographieMS::GetContexte();
  OctetsAleatoires(LCle, sizeof LCle);
  FCle = std::make_unique<TEtat>(LCle, AMode);
  OPENSSL_cleanse(LCle, sizeof LCle);
}

TChiffreurAES128::~TChiffreurAES128() = default;

TGUID TChiffreurAES128::Cle() const {
  return TGUID::DepuisOctets(FCle->Cle);
}

TGUID TChiffreurAES128::VecteurInitialisation() const {
  return TGUID::DepuisOctets(FCle->Vecteur);
}

void TChiffreurAES128::SetVecteurInitialisation(const TGUID& AVecteur) {
  std::memcpy(FCle->Vecteur, AVecteur.Octets().data(), 16);
  FCle->ChaineEnCours = false;
}

TGUID TChiffreurAES128::GenererVecteurInitialisation() {
  uint8_t b[16];
  TSingletonCryptographieMS::GetContexte();
  thread_local TReserveVecteurs LReserve;
  LReserve.Tirer(b, sizeof b);
  return TGUID::DepuisOctets(b);
}

void TChiffreurAES128::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre,
                                size_t ATailleChiffre) {
  if (ATailleChiffre != TailleAvecPadding(ATailleAChiffrer)) throw EExceptionChiffrement();
  auto* LSortie = static_cast<uint8_t*>(AChiffre);
  if (ATailleAChiffrer) std::memmove(LSortie, AAChiffrer, ATailleAChiffrer);
  std::memset(LSortie + ATailleAChiffrer, static_cast<int>(ATailleChiffre - ATailleAChiffrer),
              ATailleChiffre - ATailleAChiffrer);
  FCle->ChaineEnCours = false;
  if (!FCle->Contextes[1] || !FCle->Traverser(true, FCle->Vecteur, LSortie, ATailleChiffre))
    ErreurBibliotheque();
}

std::vector<uint8_t> TChiffreurAES128::Chiffrer(const void* ADonnees, size_t ATailleDonnees) {
  std::vector<uint8_t> r(TailleAvecPadding(ATailleDonnees));
  Chiffrer(ADonnees, ATailleDonnees, r.data(), r.size());
  return r;
}

std::vector<uint8_t> TChiffreurAES128::Chiffrer(const std::vector<uint8_t>& ATableau) {
  return Chiffrer(ATableau.data(), ATableau.size());
}

std::vector<uint8_t> TChiffreurAES128::Chiffrer(UStringView AChaine) {
  std::string LOctets = VersUtf8(AChaine);
  std::vector<uint8_t> r = Chiffrer(LOctets.data(), LOctets.size());
  OPENSSL_cleanse(LOctets.data(), LOctets.size());
  return r;
}

bool TChiffreurAES128::TryDechiffrer(const void* ADechiffrer, void* ADechiffre,
                                     size_t ATailleBuffers, size_t& ATailleDechiffre) {
  FCle->ChaineEnCours = false;
  if (ATailleBuffers == 0 || ATailleBuffers % 16 != 0) return false;
  auto* LSortie = static_cast<uint8_t*>(ADechiffre);
  std::memmove(LSortie, ADechiffrer, ATailleBuffers);
  size_t LTaille = 0;
  if (!FCle->Contextes[0] || !FCle->Traverser(false, FCle->Vecteur, LSortie, ATailleBuffers) ||
      !SansPadding(LSortie, ATailleBuffers, LTaille)) {
    ERR_clear_error();
    return false;
  }
  ATailleDechiffre = LTaille;
  return true;
}

std::vector<uint8_t> TChiffreurAES128::Dechiffrer(const void* ADonnees, size_t ATailleDonnees) {
  std::vector<uint8_t> r(ATailleDonnees);
  size_t LTaille = 0;
  if (!TryDechiffrer(ADonnees, r.data(), ATailleDonnees, LTaille)) {
    OPENSSL_cleanse(r.data(), r.size());
    throw EExceptionChiffrement();
  }
  r.resize(LTaille);
  return r;
}

std::vector<uint8_t> TChiffreurAES128::Dechiffrer(const std::vector<uint8_t>& ATableau) {
  return Dechiffrer(ATableau.data(), ATableau.size());
}

void TChiffreurAES128::ChiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees) {
  FCle->Enchainer(true, static_cast<uint8_t*>(ADonnees), ATailleDonnees);
}

void TChiffreurAES128::DechiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees) {
  FCle->Enchainer(false, static_cast<uint8_t*>(ADonnees), ATailleDonnees);
}

}  // namespace tessaron
