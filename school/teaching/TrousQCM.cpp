// The three readings of cloze blanks.
#include "school/teaching/TrousQCM.h"

#include <optional>
#include <string>

namespace tessaron {

namespace trousqcm_detail {

constexpr UStringView KMarqueurTrou = u" ¤%d¤ ";

struct TPaire {
  size_t Ouvrante;  // the "{"
  size_t Fermante;  // the "}"
};

// The "{" "}" pairs of the statement, scanning from its start.
std::vector<TPaire> Paires(UStringView AEnonce) {
  std::vector<TPaire> r;
  size_t p = 0;
  while (p < AEnonce.size()) {
    const size_t o = AEnonce.find(u'{', p);
    if (o == UStringView::npos) break;
    const size_t f = AEnonce.find(u'}', o + 1);
    // A "{" with no "}" after it ends the scan, so what follows stays plain text. The search
    // resumes after each "}", so pairs never nest or overlap: "{a{b}c}" gives one pair, from the
    // first "{" to the first "}".
    if (f == UStringView::npos) break;
    r.push_back({o, f});
    p = f + 1;
  }
  return r;
}

UStringView Interieur(UStringView AEnonce, const TPaire& APaire) {
  return AEnonce.substr(APaire.Ouvrante + 1, APaire.Fermante - APaire.Ouvrante - 1);
}

// The text after a weight "%...%".
UString SansPoids(UStringView AChoix) {
  const size_t p1 = AChoix.find(u'%');
  if (p1 == UStringView::npos) return UString(AChoix);
  const size_t p2 = AChoix.find(u'%', p1 + 1);
  if (p2 == UStringView::npos) return UString(AChoix);
  return UString(AChoix.substr(p2 + 1));
}

void AjouterChoix(std::vector<UString>& AChoix, UStringView ATexte) {
  UString c = SansPoids(ATexte);
  if (!c.empty()) AChoix.push_back(std::move(c));
}

// The choices of a blank's content (after its keyword's colon), last first.
std::vector<UString> ChoixDuContenu(UStringView AContenu) {
  std::vector<UString> r;
  // LFin is the exclusive end of the choice being read. Going backwards, "#" and "*" pull it back,
  // which cuts the feedback off: "%100%A#ok~%0%B" gives "B", then "A".
  size_t LFin = AContenu.size();
  for (size_t i = AContenu.size(); i-- > 0;) {
    const char16_t c = AContenu[i];
    if (c == u'#' || c == u'*') {
      LFin = i;
    } else if (c == u'~' ||
               (c == u'=' && (i == 0 || AContenu[i - 1] == u':' || AContenu[i - 1] == u'~'))) {
      AjouterChoix(r, AContenu.substr(i + 1, LFin - i - 1));
      LFin = i;
    }
  }
  // The first choice has no "~" before it, so the loop leaves it to this line. When the content
  // starts with "=", LFin is 0 by now and the empty text is dropped.
  AjouterChoix(r, AContenu.substr(0, LFin));
  return r;
}

// The right answer inside a pair, read from its end: the text after the
// first "=" (following ":" or "~") or "100%" met.
std::optional<UString> BonneReponse(UStringView AInterieur) {
  // In ":SHORTANSWER:%100%Paris#" the "#" sets the end, then the "%" that closes "100%" returns
  // "Paris".
  size_t LFin = AInterieur.size();
  for (size_t i = AInterieur.size(); i-- > 0;) {
    const char16_t c = AInterieur[i];
    if (c == u'#' || c == u'*' || c == u'~') {
      LFin = i;
    } else if ((c == u'=' && i > 0 && (AInterieur[i - 1] == u':' || AInterieur[i - 1] == u'~')) ||
               (c == u'%' && i >= 3 && AInterieur.substr(i - 3, 3) == u"100")) {
      return UString(AInterieur.substr(i + 1, LFin - i - 1));
    }
  }
  return std::nullopt;
}

// Only the first occurrence of the directive is replaced; a pattern without it comes back
// unchanged.
UString RemplacerDirective(UStringView APattern, UStringView ADirective, UStringView AValeur) {
  UString r(APattern);
  const size_t p = r.find(ADirective);
  if (p != UString::npos) r.replace(p, ADirective.size(), AValeur);
  return r;
}

}  // namespace trousqcm_detail

using namespace trousqcm_detail;

UString MarqueurTrou(int ANumero) {
  return RemplacerDirective(KMarqueurTrou, u"%d", DepuisUtf8(std::to_string(ANumero)));
}

std::vector<std::vector<UString>> ChoixDesTrous(UStringView AEnonce) {
  std::vector<std::vector<UString>> r;
  for (const TPaire& p : Paires(AEnonce)) {
    const UStringView LInterieur = Interieur(AEnonce, p);
    size_t k = LInterieur.find(u"MULTICHOICE:");
    // Both keywords are 12 characters long, colon included; the choices start right after.
    size_t LLongueur = 12;
    if (k == UStringView::npos) {
      k = LInterieur.find(u"SHORTANSWER:");
      LLongueur = 12;
    }
    // A blank with neither keyword gives no list, so an index in the result is not always the
    // blank's index in the statement.
    if (k == UStringView::npos) continue;
    r.push_back(ChoixDuContenu(LInterieur.substr(k + LLongueur)));
  }
  return r;
}

std::vector<UString> BonnesReponsesDesTrous(UStringView AEnonce) {
  std::vector<UString> r;
  for (const TPaire& p : Paires(AEnonce))
    if (std::optional<UString> b = BonneReponse(Interieur(AEnonce, p))) r.push_back(std::move(*b));
  return r;
}

UString RemplacerTrous(UStringView AEnonce, UStringView APattern) {
  UString r;
  size_t LDebut = 0;
  int LNumero = 0;
  for (const TPaire& p : Paires(AEnonce)) {
    const std::optional<UString> b = BonneReponse(Interieur(AEnonce, p));
    // Nothing is copied and LDebut does not move, so the skipped blank goes out unchanged with the
    // next piece of text, and it takes no number.
    if (!b) continue;
    r.append(AEnonce.substr(LDebut, p.Ouvrante - LDebut));
    ++LNumero;
    if (APattern.find(KMarqueurTrou) != UStringView::npos)
      r += RemplacerDirective(APattern, KMarqueurTrou, MarqueurTrou(LNumero));
    else if (!APattern.empty())
      r += RemplacerDirective(APattern, u"%s", *b);
    else
      r += *b;
    LDebut = p.Fermante + 1;
  }
  r.append(AEnonce.substr(LDebut));
  return r;
}

}  // namespace tessaron
