// Fuzz target: the script tokenizer and the minifier. The first byte picks
// the language, the options and the line limit; the rest is the text
// (UTF-8, a byte-order mark honoured). Tokenizing must end with every token
// inside the text; minifying without options must give the text back (line
// breaks as CR LF) up to an unclosed last token; any options must end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Flux.h"
#include "web/CvStringList.h"
#include "web/OffuscateurJavascript.h"
#include "web/ParseurCodeJavascript.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const uint8_t LReglage = AOctets[0];
  const std::string_view LOctets(reinterpret_cast<const char*>(AOctets + 1), ATaille - 1);
  const UString LTexte = DepuisUtf8(LOctets);

  TParseurCodeJs p;
  p.SetChaine(LTexte);
  size_t LCaracteres = 0;
  while (p.Avancer()) {
    LCaracteres += p.Token().size() + p.PreToken().size();
    // Each token reads at least one character or one line break.
    if (LCaracteres > 3 * LTexte.size() + 2) std::abort();
  }

  TOffuscateurJavascript o((LReglage & 0x80) ? TLO_Css : TLO_Javascript, nullptr);
  TCvStringList l;
  l.LoadFromString(LTexte);
  const UString LNormal = l.SaveToString();
  const UString r0 = o.OffuscerChaine(LTexte, u"fuzz.js", {}, 0);
  if (LNormal.compare(0, r0.size(), r0) != 0) std::abort();

  TypeOptionsOffuscation LOptions;
  for (int i = 0; i < 4; ++i)
    if (LReglage & (1 << i)) LOptions.Inclure(static_cast<TypeOptionOffuscation>(i));
  TMemoryStream f(std::vector<uint8_t>(LOctets.begin(), LOctets.end()));
  auto r = o.OffuscerStream(u"fuzz.js", f, LOptions,
                            (LReglage >> 4) & 7 ? 10 * ((LReglage >> 4) & 7) : 0);
  if (r->GetSize() < 3) std::abort();
  return 0;
}
