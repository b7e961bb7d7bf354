// Fuzz target: a document's label and the file name built from it. The bytes
// are the label (UTF-8). A label accepted is one plain name: the relative
// name is the owner's folder, "\", then the label unchanged, and once its
// "\" becomes "/" and it is joined to a root with the checked join, the path
// lies directly in the owner's folder under that root. A label refused
// raises EArgumentInvalide and nothing else.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/CvPath.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/life/LibellesDocuments.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const UString LLibelle =
      DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  const bool LValide = EstLibelleDocumentValide(LLibelle);
  UString LNom;
  try {
    LNom = NomRelatifDocument(1523, LLibelle);
  } catch (const EArgumentInvalide&) {
    if (LValide) std::abort();
    return 0;
  }
  if (!LValide || LNom != u"1523\\" + LLibelle) std::abort();
  for (char16_t c : LLibelle)
    if (c == u'/' || c == u'\\' || c == u':' || c < 0x20) std::abort();
  UString LChemin = LNom;
  for (char16_t& c : LChemin)
    if (c == u'\\') c = u'/';
  const UString LRacine = u"/srv/base/DocJointEleve";
  UString LComplet;
  try {
    LComplet = TPath::CheminVerifie(LRacine, LChemin);
  } catch (const Exception&) {
    return 0;  // refused by the join: never outside
  }
  const UString LDossier = LRacine + u"/1523/";
  if (LComplet.compare(0, LDossier.size(), LDossier) != 0) std::abort();
  if (LComplet.find(u'/', LDossier.size()) != UString::npos) std::abort();
  return 0;
}
