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

void AjouterTexteDelimite(UString& ATexte, const std::vector<UString>& AChamps, char16_t ASeparateur) {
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
    for (char16_t c : f) {
      if (c == u'"') ATexte += u'"';
      ATexte += c;
    }
    ATexte += u'"';
  }
}

UString TexteDelimite(const std::vector<UString>& AChamps, char16_t ASeparateur) {
  UString r;
  AjouterTexteDelimite(r, AChamps, ASeparateur);
  return r;
}

UString LignesCRLF(const std::vector<UString>& ALignes) {
  size_t n = 0;
  for (const UString& l : ALignes) n += l.size() + 2;
  UString r;
  r.reserve(n);
  for (const UString& l : ALignes) {
    r += l;
    r += u"\r\n";
  }
  return r;
}

}  // namespace tessaron
