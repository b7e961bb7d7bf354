// Fuzz target: the entry names of an archive of an old version (one a line,
// at most 4,096), from which the descriptor is rebuilt. It may be refused;
// nothing may crash, and an accepted descriptor names one base and only
// decimal identifiers, so that no location it gives leaves its folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/archives/ExtracteurArchive.h"

using namespace tessaron;

namespace {

void VerifierEmplacements(const TNoeudXML& ANoeud) {
  for (TNoeudXML n = ANoeud.PremierFils(); n; n = n.FrereSuivant()) {
    if (n.TypeNoeud() != ELEMENT_NODE) continue;
    if (n.AAttribut(u"Emplacement") && n.Nom() != u"Base") {
      const UString e = n.Attribut(u"Emplacement");
      if (e.find(u"..") != UString::npos || e.find(u'/') != UString::npos) std::abort();
    }
    VerifierEmplacements(n);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  std::vector<UString> LNoms;
  std::string LCourant;
  for (size_t i = 0; i < ATaille && LNoms.size() < 4096; ++i) {
    if (AOctets[i] != '\n') {
      LCourant += static_cast<char>(AOctets[i]);
      continue;
    }
    LNoms.push_back(DepuisUtf8(LCourant));
    LCourant.clear();
  }
  if (!LCourant.empty() && LNoms.size() < 4096) LNoms.push_back(DepuisUtf8(LCourant));
  TConstructeurDescriptifAncienneBaseCompactee b(u".kiv");
  TDocumentXML d;
  if (!b.ConstruireDepuisNoms(LNoms, d)) {
    if (d.DocumentElement()) std::abort();  // refused: nothing written
    return 0;
  }
  const TNoeudXML r = d.DocumentElement();
  if (!r || r.Nom() != u"InfosArchive") std::abort();
  const UString LIdent = SelectionnerNoeud(r, u"Base").Attribut(u"Identificateur");
  for (char16_t c : LIdent)
    if (c < u'0' || c > u'9') std::abort();
  VerifierEmplacements(r);
  return 0;
}
