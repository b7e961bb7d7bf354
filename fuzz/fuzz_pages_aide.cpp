// Fuzz target: the console's help pages as text resources bring them (a
// translator's or a language module's text). The page reader and the hints'
// title reader take the same bytes; a refused page is nullopt and a bad
// title empty, nothing may crash, leak or overrun. A page read keeps its
// values in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/controls/modeles/PagesAide.h"

using namespace tessaron;

namespace {

void VerifierPagesAide(bool ACondition) {
  if (!ACondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LTexte(reinterpret_cast<const char*>(AOctets), ATaille);
  const UString LTitre = TitrePageAide(LTexte);
  VerifierPagesAide(LTitre.size() <= ATaille);
  if (const std::optional<TPageAide> p = LirePageAide(LTexte)) {
    VerifierPagesAide(!NomTypeEditeur(p->TypeCourant).empty());
    VerifierPagesAide(p->LargeurPage >= 0 && p->LargeurPage <= KTailleMaxPageTwips);
    VerifierPagesAide(p->HauteurPage >= 0 && p->HauteurPage <= KTailleMaxPageTwips);
    VerifierPagesAide(p->Titre.size() <= ATaille && p->TexteRiche.size() <= ATaille);
  }
  return 0;
}
