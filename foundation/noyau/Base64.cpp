// Base64 encoding and decoding.
#include "foundation/noyau/Base64.h"

namespace tessaron {
namespace {

constexpr char KAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t KLigne = 76;

int ValeurCaractere(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

namespace {

// Writes the Base64 of ATaille bytes at ASortie, with CR LF after every
// ALigne characters when ALigne is not 0; the end of what was written.
char* Encoder(const uint8_t* p, size_t ATaille, char* ASortie, size_t ALigne) {
  char* o = ASortie;
  size_t LColonne = 0;
  auto Quatre = [&](char a, char b, char c, char d) {
    o[0] = a, o[1] = b, o[2] = c, o[3] = d;
    o += 4;
    if (ALigne && (LColonne += 4) == ALigne) {
      o[0] = '\r', o[1] = '\n';
      o += 2;
      LColonne = 0;
    }
  };
  size_t i = 0;
  for (; i + 3 <= ATaille; i += 3) {
    const uint32_t v = uint32_t(p[i]) << 16 | uint32_t(p[i + 1]) << 8 | p[i + 2];
    Quatre(KAlphabet[v >> 18], KAlphabet[(v >> 12) & 63], KAlphabet[(v >> 6) & 63],
           KAlphabet[v & 63]);
  }
  if (i < ATaille) {
    const bool LDeux = i + 1 < ATaille;
    const uint32_t v = uint32_t(p[i]) << 16 | (LDeux ? uint32_t(p[i + 1]) << 8 : 0);
    Quatre(KAlphabet[v >> 18], KAlphabet[(v >> 12) & 63], LDeux ? KAlphabet[(v >> 6) & 63] : '=',
           '=');
  }
  return o;
}

std::string Encoder(const void* AOctets, size_t ATaille, size_t ALigne) {
  const size_t LCaracteres = (ATaille + 2) / 3 * 4;
  std::string r(LCaracteres + (ALigne ? LCaracteres / ALigne * 2 : 0), '\0');
  char* LFin = Encoder(static_cast<const uint8_t*>(AOctets), ATaille, r.data(), ALigne);
  r.resize(size_t(LFin - r.data()));
  return r;
}

}  // namespace

std::string EncoderBase64(const void* AOctets, size_t ATaille) {
  return Encoder(AOctets, ATaille, 0);
}

std::string EncoderBase64Lignes(const void* AOctets, size_t ATaille) {
  return Encoder(AOctets, ATaille, KLigne);
}

std::optional<std::vector<uint8_t>> DecoderBase64(std::string_view ATexte) {
  std::vector<uint8_t> r;
  r.reserve(ATexte.size() / 4 * 3);
  uint32_t LBloc = 0;
  int LNombre = 0;
  int LRemplissage = 0;
  for (char c : ATexte) {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    if (c == '=') {
      if (LNombre < 2) return std::nullopt;
      ++LRemplissage;
      LBloc <<= 6;
      ++LNombre;
    } else {
      const int v = ValeurCaractere(c);
      if (v < 0 || LRemplissage > 0) return std::nullopt;
      LBloc = LBloc << 6 | uint32_t(v);
      ++LNombre;
    }
    if (LNombre < 4) continue;
    r.push_back(uint8_t(LBloc >> 16));
    if (LRemplissage < 2) r.push_back(uint8_t(LBloc >> 8));
    if (LRemplissage < 1) r.push_back(uint8_t(LBloc));
    if (LRemplissage > 0) LRemplissage = 3;  // nothing may follow a padded block
    LBloc = 0;
    LNombre = 0;
  }
  if (LNombre != 0) return std::nullopt;
  return r;
}

}  // namespace tessaron
