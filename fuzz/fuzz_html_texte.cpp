// Fuzz target: HTML fragments written by teachers, turned into plain text and
// into the simple mark-up. Bad entities and over-long texts fail with the
// system's exceptions; nothing may crash, hang or read outside the text.
#include <cstdint>
#include <cstdlib>

#include "foundation/noyau/EntiteHtml.h"
#include "foundation/noyau/Exceptions.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // The first byte chooses the paragraph break; the rest is the text in UTF-8.
  const UString LHtml =
      DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1));
  const UString LTexte = ConvertirHtmlEnTexte(LHtml);
  const UString LSansBalises = SupprimerBalisesHtml(LHtml);
  // Without a "<" there is no tag: the text stays as it is.
  if (LHtml.find(u'<') == UString::npos && (LTexte != LHtml || LSansBalises != LHtml)) std::abort();
  ReduireEspaces(LTexte);
  try {
    ConvertirHtmlEnBalisage(LHtml, AOctets[0] & 1);
  } catch (const EConvertError&) {
  }
  return 0;
}
