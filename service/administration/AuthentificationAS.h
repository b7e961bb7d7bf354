// The cryptography of the console's login on the administration channel,
// both ends. Every encryption is AES-128-CBC with padding and the zero
// initialisation vector; a key made from a text is the MD5 digest of its
// UTF-8 bytes (a captured exchange allows offline guessing of the password:
// a known weakness of this wire).
//
// - The wrapped key: the 16-byte session key under the fixed key (32 bytes).
// - The challenge: 32 bytes (a 32-bit marker, the 32-bit tick count, 24
//   random bytes) under the challenge key of the server (48 bytes); valid
//   while the unsigned 32-bit difference of the ticks is at most 1000 ms.
// - The first login key: marker character, the login lower-cased and
//   reduced to ASCII, marker character.
// - The second login key: marker character, the login, the separator, the
//   password (each normalised by its own comparison mode: 1 lower case, 3
//   lower case reduced to ASCII, else as stored), marker character.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"

namespace tessaron {

class TChiffreurAES128;
struct IPersistanceParametresApplicatif;

// The values both ends share. The defaults are those of the console.
struct TypeSecretsAuthentificationAS {
  TGUID CleFixe;
  uint32_t Marqueur = 0;
  char16_t CaractereMarqueur = u'#';
  char16_t Separateur = u':';
};
const TypeSecretsAuthentificationAS& SecretsAuthentificationAS();
void DefinirSecretsAuthentificationAS(const TypeSecretsAuthentificationAS& ASecrets);

// The settings element that replaces the defaults, each attribute optional:
//   <SecretsConsoleAdministration CleFixe="{GUID}" Marqueur="0x54534144"
//     CaractereMarqueur="#" Separateur=":"/>
// (Marqueur decimal or "0x" hexadecimal, each character one UTF-16 unit).
inline constexpr const char16_t* KElementSecretsAuthentificationAS =
    u"SecretsConsoleAdministration";
enum class TypeLectureSecretsAS { Absents, Lus, Malformes };
// Sets the secrets from AParametres (nil: none): the element's values when
// it is well-formed, else the defaults, and then the administration journal
// names the faulty attribute (never a value).
TypeLectureSecretsAS AppliquerSecretsAuthentificationAS(
    IPersistanceParametresApplicatif* AParametres);

// A steady millisecond count cut to 32 bits.
uint32_t TicksMillisecondes();

inline constexpr uint32_t KDureeValiditeDefiMs = 1000;
inline constexpr size_t KTailleDefiClair = 32;
inline constexpr size_t KTailleDefi = 48;

// The server's challenges, under a random key of its own.
class TDefisAuthentificationAS {
 public:
  // AHorloge: the tick source (TicksMillisecondes when empty).
  explicit TDefisAuthentificationAS(std::function<uint32_t()> AHorloge = {});
  ~TDefisAuthentificationAS();
  std::vector<uint8_t> Nouveau();
  // The checks: size, decryption to exactly 32 bytes, marker, age.
  // Never raises.
  bool EstValide(const std::vector<uint8_t>& ADefi) const;
  void SetHorloge(std::function<uint32_t()> AHorloge) { FHorloge = std::move(AHorloge); }

 private:
  uint32_t Maintenant() const { return FHorloge ? FHorloge() : TicksMillisecondes(); }
  std::unique_ptr<TChiffreurAES128> FChiffreur;
  std::function<uint32_t()> FHorloge;
};

UString TexteCleLogin1(const UString& ALogin);
UString TexteCleLogin2(const UString& ALoginNormalise, const UString& AMotDePasseNormalise);
// The text normalised by a comparison mode.
UString NormaliserSelonMode(const UString& ATexte, uint32_t AMode);

std::vector<uint8_t> ChiffrerAS(const UString& ACleTexte, const std::vector<uint8_t>& AClair);
std::vector<uint8_t> ChiffrerAS(const TGUID& ACle, const std::vector<uint8_t>& AClair);
// False on any failure (size, padding).
bool DechiffrerAS(const UString& ACleTexte, const std::vector<uint8_t>& AChiffre,
                  std::vector<uint8_t>& AClair);
bool DechiffrerAS(const TGUID& ACle, const std::vector<uint8_t>& AChiffre,
                  std::vector<uint8_t>& AClair);
// Same size and bytes, in a time that depends on the size only.
bool MemesOctetsAS(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B);

}  // namespace tessaron
