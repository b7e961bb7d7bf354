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
// them from a reserve of the library's random bytes, filled a few hundred
// bytes at a time, as a call to the generator costs several times the
// encryption of a short block. A forked child never reuses its parent's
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
  uint8_t FOctets[512];
  size_t FPris = sizeof FOctets;
  uint32_t FGeneration = 0;
};

}  // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACode)
    : Exception(MessageChiffrement(ACode)), FCode(ACode) {}

// The key object: its bytes, its vector, the chain of the unpadded calls and
// one library context per direction, keyed once.
struct TChiffreurAES128::TEtat {
  struct TLibererContexte {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
  };
  using TContexte = std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte>;

  uint8_t Cle[16];
  uint8_t Vecteur[16] = {};
  uint8_t Chaine[16] = {};
  bool ChaineEnCours = false;
  TContexte Chiffrement, Dechiffrement;

  explicit TEtat(const uint8_t* ACle, uint32_t AMode) {
    if (AMode != CRYPT_MODE_CBC) throw EExceptionChiffrement();
    TSingletonCryptographieMS::GetContexte();
    std::memcpy(Cle, ACle, 16);
    Chiffrement.reset(EVP_CIPHER_CTX_new());
    Dechiffrement.reset(EVP_CIPHER_CTX_new());
    if (!Chiffrement || !Dechiffrement ||
        !EVP_EncryptInit_ex(Chiffrement.get(), EVP_aes_128_cbc(), nullptr, Cle, Vecteur) ||
        !EVP_DecryptInit_ex(Dechiffrement.get(), EVP_aes_128_cbc(), nullptr, Cle, Vecteur))
      ErreurBibliotheque();
  }
  ~TEtat() {
    OPENSSL_cleanse(Cle, sizeof Cle);
    OPENSSL_cleanse(Chaine, sizeof Chaine);
  }

  // Restarts a direction's context from AVecteur with or without padding.
  EVP_CIPHER_CTX* Demarrer(bool AChiffrer, const uint8_t* AVecteur, bool APadding) {
    EVP_CIPHER_CTX* c = AChiffrer ? Chiffrement.get() : Dechiffrement.get();
    if (!EVP_CipherInit_ex(c, nullptr, nullptr, nullptr, AVecteur, AChiffrer ? 1 : 0) ||
        !EVP_CIPHER_CTX_set_padding(c, APadding ? 1 : 0))
      ErreurBibliotheque();
    return c;
  }

  // One block-aligned piece of the unpadded chain, in place.
  void Enchainer(bool AChiffrer, uint8_t* ADonnees, size_t ATaille) {
    if (ATaille % 16 != 0) throw EExceptionChiffrement();
    if (ATaille == 0) return;
    uint8_t LDernier[16];
    if (!AChiffrer) std::memcpy(LDernier, ADonnees + ATaille - 16, 16);
    EVP_CIPHER_CTX* c = Demarrer(AChiffrer, ChaineEnCours ? Chaine : Vecteur, false);
    for (size_t LFait = 0; LFait < ATaille;) {
      int LMorceau =
          static_cast<int>(std::min<size_t>(ATaille - LFait, size_t(INT_MAX) & ~size_t(15)));
      int LSortie = 0;
      if (!EVP_CipherUpdate(c, ADonnees + LFait, &LSortie, ADonnees + LFait, LMorceau) ||
          LSortie != LMorceau)
        ErreurBibliotheque();
      LFait += static_cast<size_t>(LMorceau);
    }
    std::memcpy(Chaine, AChiffrer ? ADonnees + ATaille - 16 : LDernier, 16);
    ChaineEnCours = true;
  }
};

namespace {

// A whole padded message in place: encrypts ATaille clear bytes (the buffer
// holds their padded size) or decrypts ATaille bytes; returns the size out.
bool Message(EVP_CIPHER_CTX* c, uint8_t* ADonnees, size_t ATaille, size_t& ATailleSortie) {
  size_t LFait = 0, LSortie = 0;
  while (LFait < ATaille) {
    int LMorceau =
        static_cast<int>(std::min<size_t>(ATaille - LFait, size_t(INT_MAX) & ~size_t(15)));
    int n = 0;
    if (!EVP_CipherUpdate(c, ADonnees + LSortie, &n, ADonnees + LFait, LMorceau)) return false;
    LFait += static_cast<size_t>(LMorceau);
    LSortie += static_cast<size_t>(n);
  }
  int n = 0;
  if (!EVP_CipherFinal_ex(c, ADonnees + LSortie, &n)) return false;
  ATailleSortie = LSortie + static_cast<size_t>(n);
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
  FCle->ChaineEnCours = false;
  EVP_CIPHER_CTX* c = FCle->Demarrer(true, FCle->Vecteur, true);
  size_t LTaille = 0;
  if (!Message(c, LSortie, ATailleAChiffrer, LTaille)) ErreurBibliotheque();
  if (LTaille != ATailleChiffre) throw EExceptionChiffrement();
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
  EVP_CIPHER_CTX* c = nullptr;
  try {
    c = FCle->Demarrer(false, FCle->Vecteur, true);
  } catch (const EExceptionChiffrement&) {
    return false;
  }
  size_t LTaille = 0;
  if (!Message(c, LSortie, ATailleBuffers, LTaille)) {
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
