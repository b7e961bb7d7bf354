#include "console/controls/modeles/TexteDelimite.h"

#include <algorithm>

namespace tessaron {

namespace {

bool AGuillemeter(const UString& AChamp, char16_t ASeparateur) {
  return std::any_of(AChamp.begin(), AChamp.end(), [&](char16_t c) {
    return (c >= 1 && c <= u' ') || c == u'"' || c == ASeparateur;
  });
}

}  // namespace

void AjouterTexteDelimite(UString& ATexte, const std::vector<UString>& AChamps,
                          char16_t ASeparateur) {
  if (AChamps.size() == 1 && AChamps[0].empty()) {
    ATexte += u"\"\"";
    return;
  }
  for (size_t i = 0; i < AChamps.size(); ++i) {
    if (i > 0) ATexte += ASeparateur;
    const UString& f = AChamps[i];
    if (!AGuillemeter(f, ASeparateur)) {
      ATexte += f;
      continue;
    }
    ATexte += u'"';
    // Each run up to and including a quote, then that quote again.
    size_t LDebut = 0;
    for (size_t q = f.find(u'"'); q != UString::npos; q = f.find(u'"', LDebut)) {
      ATexte.append(f, LDebut, q + 1 - LDebut);
      ATexte += u'"';
      LDebut = q + 1;
    }
    ATexte.append(f, LDebut);
    ATexte += u'"';
  }
}

UString TexteDelimite(const std::vector<UString>& AChamps, char16_t ASeparateur) {
  UString r;
  AjouterTexteDelimite(r, AChamps, ASeparateur);
  return r;
}

}  // namespace tessaron
