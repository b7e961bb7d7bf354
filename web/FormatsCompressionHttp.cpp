/*
 * Turns an Accept-Encoding value into a list of formats ordered by falling weight. ElementsFch
 * cuts the header into items, DecouperFch splits each into name and "q" parameter, LireReelFch
 * reads the weight, and Inserer puts the format in its place. When the header names neither
 * "identity" nor "*", identity is added below the other usable formats.
 */
#include "web/FormatsCompressionHttp.h"

#include <charconv>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

namespace {

// The first AMax non-empty items between "," outside double quotes, which
// are dropped; the rest of the text is not read.
std::vector<UString> ElementsFch(UStringView ATexte, size_t AMax) {
  std::vector<UString> r;
  UString LCourant;
  bool LEntreGuillemets = false;
  auto Fermer = [&] {
    const UStringView t = Rogner(LCourant);
    if (!t.empty()) r.emplace_back(t);
    LCourant.clear();
  };
  for (char16_t c : ATexte) {
    // Checked before each character, so a long header is left as soon as AMax items are found.
    if (r.size() >= AMax) return r;
    if (c == u'"') {
      LEntreGuillemets = !LEntreGuillemets;
    } else if (c == u',' && !LEntreGuillemets) {
      Fermer();
    } else {
      LCourant += c;
    }
  }
  // The last item has no comma after it. An unclosed quote makes the remaining text a single item.
  if (r.size() < AMax) Fermer();
  return r;
}

// Returns at least one part, even for an empty text, so callers may read the first part unchecked.
// The parts are views and need ATexte's buffer to stay alive.
std::vector<UStringView> DecouperFch(UStringView ATexte, char16_t ASeparateur) {
  std::vector<UStringView> r;
  for (;;) {
    const size_t i = ATexte.find(ASeparateur);
    r.push_back(Rogner(ATexte.substr(0, i)));
    if (i == UStringView::npos) return r;
    ATexte.remove_prefix(i + 1);
  }
}

// A real number with "." as separator; false when the whole text does not read.
bool LireReelFch(UStringView ATexte, long double& AValeur) {
  std::string LAscii;
  for (char16_t c : ATexte) {
    if (c >= 0x80) return false;
    LAscii += static_cast<char>(c);
  }
  double v = 0;
  const auto [p, e] = std::from_chars(LAscii.data(), LAscii.data() + LAscii.size(), v);
  // The end pointer must reach the end of the text, so "0.5x" is refused and AValeur stays
  // untouched.
  if (e != std::errc() || p != LAscii.data() + LAscii.size() || LAscii.empty()) return false;
  AValeur = v;
  return true;
}

}  // namespace

bool TListeFormatsCompressionHttp::Contient(UStringView aNomFormat) const {
  for (const auto& f : FFormats)
    if (ComparerSelonLocale(f->Nom(), aNomFormat, NORM_IGNORECASE) == 0) return true;
  return false;
}

void TListeFormatsCompressionHttp::Inserer(std::unique_ptr<TFormatCompressionHttp> AFormat) {
  auto i = FFormats.begin();
  while (i != FFormats.end() && (*i)->Poids() >= AFormat->Poids()) ++i;
  FFormats.insert(i, std::move(AFormat));
}

std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes(
    UStringView ARequestAcceptEncoding) {
  auto r = std::make_unique<TListeFormatsCompressionHttp>();
  long double LPlusPetit = 1.0L;
  bool LIdentiteOuTout = false;
  for (const UString& LElement :
       ElementsFch(Rogner(ARequestAcceptEncoding), KFormatsCompressionMax)) {
    const std::vector<UStringView> LParties = DecouperFch(LElement, u';');
    if (LParties[0].empty() && LParties.size() == 1) continue;
    long double LPoids = 1.0L;
    // Without exactly one parameter, or with a "q" that does not read, the weight stays 1.
    if (LParties.size() == 2) {
      const std::vector<UStringView> q = DecouperFch(LParties[1], u'=');
      if (q.size() == 2 && EgalAsciiSansCasse(q[0], u"q") && !LireReelFch(q[1], LPoids))
        LPoids = 1.0L;
    }
    // Zero weights are left out, otherwise half of the smallest would be 0 too.
    if (LPoids > 0 && LPoids < LPlusPetit) LPlusPetit = LPoids;
    if (EgalAsciiSansCasse(LParties[0], u"identity") || LParties[0] == u"*") LIdentiteOuTout = true;
    r->Inserer(std::make_unique<TFormatCompressionHttp>(UString(LParties[0]), LPoids));
  }
  // For "gzip;q=0.8, br;q=0.4" identity gets 0.2 and comes last; for an empty header it stands
  // alone with 0.5. This entry comes on top of KFormatsCompressionMax.
  if (!LIdentiteOuTout)
    r->Inserer(std::make_unique<TFormatCompressionHttp>(u"identity", LPlusPetit / 2));
  return r;
}

}  // namespace tessaron
