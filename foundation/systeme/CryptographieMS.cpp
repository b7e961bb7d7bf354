// Digests over OpenSSL 3 EVP, hexadecimal forms, system errors as exceptions.
#include "foundation/systeme/CryptographieMS.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "foundation/noyau/Format.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {

constexpr char16_t KNomFournisseur[] = u"OpenSSL (default)";

std::atomic<uintptr_t> GContexte{0};
std::mutex& VerrouContexte() {
  static std::mutex LVerrou;
  return LVerrou;
}

bool AlgorithmeDisponible(const char* ANom, bool AChiffre) {
  if (AChiffre) {
    EVP_CIPHER* c = EVP_CIPHER_fetch(nullptr, ANom, nullptr);
    EVP_CIPHER_free(c);
    return c != nullptr;
  }
  EVP_MD* m = EVP_MD_fetch(nullptr, ANom, nullptr);
  EVP_MD_free(m);
  return m != nullptr;
}

// The library's last error: its code and its text; the error queue is emptied.
uint32_t DerniereErreurBibliotheque(UString& ATexte) {
  unsigned long LCode = ERR_peek_last_error();
  char LTampon[256] = "";
  if (LCode) ERR_error_string_n(LCode, LTampon, sizeof LTampon);
  ERR_clear_error();
  ATexte = DepuisUtf8(LTampon);
  return static_cast<uint32_t>(LCode);
}

[[noreturn]] void ErreurHachage() {
  UString LTexte;
  uint32_t LCode = DerniereErreurBibliotheque(LTexte);
  throw Exception(Format(RS_EchecHachage, {LCode, LTexte}));
}

// The digest's implementation fetched once for the process: the library's
// named digests (EVP_md5...) are fetched again at every use, which costs
// more than digesting a short message.
const EVP_MD* Recherche(const char* ANom, const EVP_MD* AParDefaut) {
  const EVP_MD* m = EVP_MD_fetch(nullptr, ANom, nullptr);
  if (!m) ERR_clear_error();
  return m ? m : AParDefaut;
}

const EVP_MD* Algorithme(ALG_ID AAlgorithme) {
  switch (AAlgorithme) {
    case CALG_MD5: {
      static const EVP_MD* const LMd5 = Recherche("MD5", EVP_md5());
      return LMd5;
    }
    case CALG_SHA1: {
      static const EVP_MD* const LSha1 = Recherche("SHA1", EVP_sha1());
      return LSha1;
    }
    case CALG_SHA_256: {
      static const EVP_MD* const LSha256 = Recherche("SHA256", EVP_sha256());
      return LSha256;
    }
    default:
      return nullptr;
  }
}

struct TLibererContexteEmpreinte {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// The context of the one-shot digests of the calling thread, kept from one
// digest to the next: making and freeing one costs about as much as the
// digest of a short message (a request's).
EVP_MD_CTX* ContexteDuThread() {
  thread_local std::unique_ptr<EVP_MD_CTX, TLibererContexteEmpreinte> LContexte{EVP_MD_CTX_new()};
  return LContexte.get();
}

// A digest in progress, sized and checked before anything is written to the
// caller's buffer; on a context of its own, or on the thread's (AContexte,
// which it leaves ready for the next digest).
class THachage {
 public:
  THachage(ALG_ID AAlgorithme, size_t ATailleAttendue, EVP_MD_CTX* AContexte = nullptr) {
    TSingletonCryptographieMS::GetContexte();
    const EVP_MD* LAlgorithme = Algorithme(AAlgorithme);
    if (!LAlgorithme) {
      ERR_raise(ERR_LIB_EVP, EVP_R_UNSUPPORTED_ALGORITHM);
      ErreurHachage();
    }
    if (static_cast<size_t>(EVP_MD_get_size(LAlgorithme)) != ATailleAttendue)
      throw Exception(Charger(RS_TailleHachageInattendue));
    if (AContexte) {
      if (EVP_DigestInit_ex(AContexte, LAlgorithme, nullptr)) {
        FContexte.reset(AContexte);
        FPrete = true;
        return;
      }
      EVP_MD_CTX_reset(AContexte);
      ErreurHachage();
    }
    FContexte.reset(EVP_MD_CTX_new());
    if (!FContexte || !EVP_DigestInit_ex(FContexte.get(), LAlgorithme, nullptr)) ErreurHachage();
  }
  ~THachage() {
    if (!FPrete) return;
    // A failed digest leaves the thread's context as new.
    if (!FTermine) EVP_MD_CTX_reset(FContexte.get());
    (void)FContexte.release();
  }
  THachage(const THachage&) = delete;
  THachage& operator=(const THachage&) = delete;
  void Ajouter(const void* AOctets, size_t ATaille) {
    if (ATaille && !EVP_DigestUpdate(FContexte.get(), AOctets, ATaille)) ErreurHachage();
  }
  void Terminer(void* AEmpreinte, size_t ATailleAttendue) {
    unsigned char LValeur[EVP_MAX_MD_SIZE];
    unsigned int LTaille = 0;
    if (!EVP_DigestFinal_ex(FContexte.get(), LValeur, &LTaille)) ErreurHachage();
    FTermine = true;
    if (LTaille != ATailleAttendue) throw Exception(Charger(RS_TailleHachageInattendue));
    std::memcpy(AEmpreinte, LValeur, LTaille);
  }

 private:
  std::unique_ptr<EVP_MD_CTX, TLibererContexteEmpreinte> FContexte;
  bool FPrete = false;
  bool FTermine = false;
};

// MD5 (RFC 1321) of a buffer in one call, on the stack: the library's
// digest contexts allocate and set up their state at each start, which
// costs as much as digesting a short message (each frame of the wire is
// one). Streams still go through the library.
namespace md5 {

constexpr uint32_t KConstantes[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int KRotations[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

inline uint32_t Rotation(uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

inline uint32_t LireMot(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Step I of the 64: the register it updates turns a, d, c, b, the word
// taken and the mixing function follow the step's round. x is the register
// the step before made: the terms without it are summed first, so that each
// step waits on as few operations as possible (the rounds' functions in
// their equivalent forms: G's two masks never overlap, their or is a sum).
template <size_t I>
inline void Etape(uint32_t (&v)[4], const uint32_t (&m)[16]) {
  constexpr size_t t = (4 - I % 4) % 4;
  constexpr size_t LTour = I / 16;
  constexpr size_t LMot = LTour == 0   ? I % 16
                          : LTour == 1 ? (5 * I + 1) % 16
                          : LTour == 2 ? (3 * I + 5) % 16
                                       : (7 * I) % 16;
  const uint32_t x = v[(t + 1) % 4], y = v[(t + 2) % 4], z = v[(t + 3) % 4];
  uint32_t s = v[t] + KConstantes[I] + m[LMot];
  if constexpr (LTour == 0)
    s += z ^ (x & (y ^ z));
  else if constexpr (LTour == 1)
    s = (s + (y & ~z)) + (x & z);
  else if constexpr (LTour == 2)
    s += x ^ (y ^ z);
  else
    s += y ^ (x | ~z);
  v[t] = x + Rotation(s, KRotations[LTour][I % 4]);
}

template <size_t... I>
inline void Etapes(uint32_t (&v)[4], const uint32_t (&m)[16], std::index_sequence<I...>) {
  (Etape<I>(v, m), ...);
}

void Bloc(uint32_t (&AEtat)[4], const uint8_t* ABloc) {
  uint32_t m[16];
  for (size_t i = 0; i < 16; ++i) m[i] = LireMot(ABloc + 4 * i);
  uint32_t v[4] = {AEtat[0], AEtat[1], AEtat[2], AEtat[3]};
  Etapes(v, m, std::make_index_sequence<64>{});
  for (size_t i = 0; i < 4; ++i) AEtat[i] += v[i];
}

void Calculer(const void* AOctets, size_t ATaille, uint8_t (&AEmpreinte)[16]) {
  uint32_t LEtat[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  const auto* p = static_cast<const uint8_t*>(AOctets);
  size_t LReste = ATaille;
  for (; LReste >= 64; LReste -= 64, p += 64) Bloc(LEtat, p);
  // The tail, the 0x80 byte, zeros and the length in bits: one or two blocks.
  uint8_t LFin[128] = {};
  if (LReste) std::memcpy(LFin, p, LReste);
  LFin[LReste] = 0x80;
  const size_t LTailleFin = LReste < 56 ? 64 : 128;
  const uint64_t LBits = static_cast<uint64_t>(ATaille) << 3;
  for (size_t i = 0; i < 8; ++i) LFin[LTailleFin - 8 + i] = static_cast<uint8_t>(LBits >> (8 * i));
  for (size_t k = 0; k < LTailleFin; k += 64) Bloc(LEtat, LFin + k);
  for (size_t i = 0; i < 16; ++i)
    AEmpreinte[i] = static_cast<uint8_t>(LEtat[i / 4] >> (8 * (i % 4)));
}

}  // namespace md5

constexpr char KChiffresHexa[] = "0123456789ABCDEF";

int ValeurChiffreHexa(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

UString TexteErreurSysteme(uint32_t ACode) {
  char LTampon[256];
  // GNU strerror_r: returns the text, in the buffer or not.
  const char* LTexte = strerror_r(static_cast<int>(ACode), LTampon, sizeof LTampon);
  return DepuisUtf8(LTexte);
}

}  // namespace

void TSingletonCryptographieMS::Initialiser() {
  if (GContexte.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> LVerrou(VerrouContexte());
  if (GContexte.load(std::memory_order_relaxed)) return;
  const bool LDisponible =
      AlgorithmeDisponible("MD5", false) && AlgorithmeDisponible("SHA1", false) &&
      AlgorithmeDisponible("SHA256", false) && AlgorithmeDisponible("AES-128-CBC", true);
  if (!LDisponible) {
    ERR_clear_error();
    throw Exception(Format(RS_FournisseurCryptoNonCharge, {KNomFournisseur}));
  }
  GContexte.store(1, std::memory_order_release);
  InscrirePourFinalisation(&Finaliser);
}

TSingletonCryptographieMS::THandleContexte TSingletonCryptographieMS::GetContexte() {
  Initialiser();
  return GContexte.load(std::memory_order_acquire);
}

void TSingletonCryptographieMS::Finaliser() {
  std::lock_guard<std::mutex> LVerrou(VerrouContexte());
  GContexte.store(0, std::memory_order_release);
}

void CalculerEmpreinte(ALG_ID AAlgorithme, const void* AOctets, size_t ATaille, void* AEmpreinte,
                       size_t ATailleAttendue) {
  if (AAlgorithme == CALG_MD5) {
    // The provider must offer MD5, as for the library's own digest.
    TSingletonCryptographieMS::GetContexte();
    if (ATailleAttendue != TailleEmpreinteMD5) throw Exception(Charger(RS_TailleHachageInattendue));
    uint8_t LValeur[16];
    md5::Calculer(AOctets, ATaille, LValeur);
    std::memcpy(AEmpreinte, LValeur, sizeof LValeur);
    return;
  }
  THachage h(AAlgorithme, ATailleAttendue, ContexteDuThread());
  h.Ajouter(AOctets, ATaille);
  h.Terminer(AEmpreinte, ATailleAttendue);
}

void CalculerEmpreinteOctets(ALG_ID AAlgorithme, const std::vector<uint8_t>& AOctets,
                             void* AEmpreinte, size_t ATailleAttendue) {
  CalculerEmpreinte(AAlgorithme, AOctets.data(), AOctets.size(), AEmpreinte, ATailleAttendue);
}

void CalculerEmpreinteTexte(ALG_ID AAlgorithme, UStringView ATexte, void* AEmpreinte,
                            size_t ATailleAttendue) {
  std::string LOctets = VersUtf8(ATexte);
  CalculerEmpreinte(AAlgorithme, LOctets.data(), LOctets.size(), AEmpreinte, ATailleAttendue);
}

void CalculerEmpreinteFlux(ALG_ID AAlgorithme, TStream& AFlux, void* AEmpreinte,
                           size_t ATailleAttendue) {
  if (auto* LMemoire = dynamic_cast<TMemoryStream*>(&AFlux)) {
    CalculerEmpreinte(AAlgorithme, LMemoire->Memory(), LMemoire->Octets().size(), AEmpreinte,
                      ATailleAttendue);
    return;
  }
  THachage h(AAlgorithme, ATailleAttendue);
  const int64_t LPosition = AFlux.GetPosition();
  try {
    int64_t LReste = AFlux.GetSize();
    AFlux.SetPosition(0);
    uint8_t LBloc[16384];
    while (LReste > 0) {
      int64_t n = std::min<int64_t>(LReste, sizeof LBloc);
      AFlux.ReadBuffer(LBloc, n);
      h.Ajouter(LBloc, static_cast<size_t>(n));
      LReste -= n;
    }
    h.Terminer(AEmpreinte, ATailleAttendue);
  } catch (...) {
    AFlux.SetPosition(LPosition);
    throw;
  }
  AFlux.SetPosition(LPosition);
}

TypeEmpreinteMD5 CalculerMD5(const void* AOctets, size_t ATaille) {
  uint8_t b[16];
  CalculerEmpreinte(CALG_MD5, AOctets, ATaille, b, 16);
  return {TGUID::DepuisOctets(b)};
}
TypeEmpreinteMD5 CalculerMD5Octets(const std::vector<uint8_t>& AOctets) {
  return CalculerMD5(AOctets.data(), AOctets.size());
}
TypeEmpreinteMD5 CalculerMD5Texte(UStringView ATexte) {
  uint8_t b[16];
  CalculerEmpreinteTexte(CALG_MD5, ATexte, b, 16);
  return {TGUID::DepuisOctets(b)};
}
TypeEmpreinteMD5 CalculerMD5Flux(TStream& AFlux) {
  uint8_t b[16];
  CalculerEmpreinteFlux(CALG_MD5, AFlux, b, 16);
  return {TGUID::DepuisOctets(b)};
}
TypeEmpreinteSHA256 CalculerSHA256(const void* AOctets, size_t ATaille) {
  TypeEmpreinteSHA256 r;
  CalculerEmpreinte(CALG_SHA_256, AOctets, ATaille, r.data(), r.size());
  return r;
}
TypeEmpreinteSHA256 CalculerSHA256Texte(UStringView ATexte) {
  TypeEmpreinteSHA256 r;
  CalculerEmpreinteTexte(CALG_SHA_256, ATexte, r.data(), r.size());
  return r;
}
TypeEmpreinteSHA256 CalculerSHA256Flux(TStream& AFlux) {
  TypeEmpreinteSHA256 r;
  CalculerEmpreinteFlux(CALG_SHA_256, AFlux, r.data(), r.size());
  return r;
}

UString OctetsEnHexa(const void* AOctets, size_t ANombre) {
  UString r(2 * ANombre, u'0');
  const auto* p = static_cast<const uint8_t*>(AOctets);
  for (size_t i = 0; i < ANombre; ++i) {
    r[2 * i] = static_cast<char16_t>(KChiffresHexa[p[i] >> 4]);
    r[2 * i + 1] = static_cast<char16_t>(KChiffresHexa[p[i] & 15]);
  }
  return r;
}
UString OctetsEnHexa16(const void* AOctets) {
  return OctetsEnHexa(AOctets, 16);
}
UString OctetsEnHexa16(const TypeEmpreinteMD5& AEmpreinte) {
  return OctetsEnHexa16(AEmpreinte.Valeur);
}
UString OctetsEnHexa16(const TGUID& AGuid) {
  return OctetsEnHexa(AGuid.Octets().data(), 16);
}
UString OctetsEnHexa32(const void* AOctets) {
  return OctetsEnHexa(AOctets, 32);
}
UString OctetsEnHexa32(const TypeEmpreinteSHA256& AEmpreinte) {
  return OctetsEnHexa(AEmpreinte.data(), 32);
}

bool TryHexaEnOctets(UStringView ATexte, void* AOctets, size_t ANombre) {
  if (ATexte.size() != 2 * ANombre) return false;
  auto* p = static_cast<uint8_t*>(AOctets);
  for (size_t i = 0; i < ANombre; ++i) {
    int h = ValeurChiffreHexa(ATexte[2 * i]), l = ValeurChiffreHexa(ATexte[2 * i + 1]);
    if (h < 0 || l < 0) return false;
    p[i] = static_cast<uint8_t>(h * 16 + l);
  }
  return true;
}

void HexaEnOctets(UStringView ATexte, void* AOctets, size_t ANombre) {
  if (!TryHexaEnOctets(ATexte, AOctets, ANombre))
    throw EConvertError(Charger(RS_ValeurHexaIncorrecte));
}
void HexaEnOctets32(UStringView ATexte, TypeEmpreinteSHA256& AOctets) {
  HexaEnOctets(ATexte, AOctets.data(), AOctets.size());
}
void HexaEnOctets20(UStringView ATexte, TypeEmpreinteSHA1& AOctets) {
  HexaEnOctets(ATexte, AOctets.data(), AOctets.size());
}

bool EmpreintesSHA256Egales(const TypeEmpreinteSHA256& A, const TypeEmpreinteSHA256& B) {
  return A == B;
}

Exception CreerExceptionSysteme(UStringView AFormat, uint32_t ACode) {
  return Exception(Format(AFormat, {ACode, TexteErreurSysteme(ACode)}));
}
Exception CreerExceptionSysteme(const TChaineRessource& AFormat, uint32_t ACode) {
  return CreerExceptionSysteme(Charger(AFormat), ACode);
}
Exception CreerExceptionDerniereErreur(UStringView AFormat) {
  return CreerExceptionSysteme(AFormat, static_cast<uint32_t>(errno));
}
Exception CreerExceptionDerniereErreur(const TChaineRessource& AFormat) {
  uint32_t LCode = static_cast<uint32_t>(errno);
  return CreerExceptionSysteme(Charger(AFormat), LCode);
}

}  // namespace tessaron
