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
