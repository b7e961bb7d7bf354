// Fuzz target: the masking of secrets in trace lines. Any text is traced
// without fault; and a secret written in one of its usual forms (name=value,
// "Mot de passe : ...", JSON, XML, an HTTP header) at the start of a line
// never shows in the traced text, whatever the lines before it hold and
// whatever text follows it. (Text before it on its own line can make another
// reading of it as good: "Cle: " before "\"password\":\"x\"" makes
// "\"password\"" the key's value.) The first byte chooses the form; the rest
// is the text before it, up to a byte 01, then the text after.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/Trace.h"

using namespace tessaron;

namespace {

constexpr std::string_view KSecretMasque = "Zq7Kx9Wv";

// "%" stands for the secret.
constexpr std::string_view KFormes[] = {
    "password=%",
    "MotDePasse : %",
    "mot de passe: %",
    "pass=%&",
    "\"password\":\"%\"",
    "\"pwd\": %,",
    "<MotDePasse>%</MotDePasse>",
    "<Cle a=\"1\">%<",
    "Authorization: Basic %",
    "Jeton='a %'",
    "cle=\"b \\\" % c\"",
    "X-Api-Key: %",
    "_pwd=%",
    "Token = % ",
    "<Connexion MotDePasse=\"%\"/>",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LOctets(reinterpret_cast<const char*>(AOctets), ATaille);
  TCustomTraceur t;
  t.TracerChaine(DepuisUtf8(LOctets));
  if (LOctets.empty()) return 0;

  std::string_view LForme = KFormes[static_cast<uint8_t>(LOctets[0]) % std::size(KFormes)];
  std::string_view LReste = LOctets.substr(1);
  size_t LCoupure = LReste.find('\x01');
  std::string_view LAvant = LReste.substr(0, LCoupure);
  std::string_view LApres =
      LCoupure == std::string_view::npos ? std::string_view() : LReste.substr(LCoupure + 1);
  if (LAvant.find(KSecretMasque.substr(0, 3)) != std::string_view::npos ||
      LApres.find(KSecretMasque.substr(0, 3)) != std::string_view::npos)
    return 0;
  std::string LLigne(LAvant);
  LLigne += '\n';
  for (char c : LForme) {
    if (c == '%')
      LLigne += KSecretMasque;
    else
      LLigne += c;
  }
  LLigne += LApres;
  if (VersUtf8(t.TracerChaine(DepuisUtf8(LLigne))).find(KSecretMasque) != std::string::npos)
    std::abort();
  return 0;
}
