// Week sets: the bracket text, runs of consecutive weeks and the two orders.
#include "valeurs/Domaine.h"

#include <algorithm>

namespace tessaron {

namespace {

// Guards each shift that takes a caller's single week number: a negative count, or one above 63,
// is undefined on a 64-bit value.
bool SemaineValide(int32_t ASemaine) {
  return ASemaine >= KPremiereSemaineDomaine && ASemaine <= KDerniereSemaineDomaine;
}

// Weeks ADebut..AFin (both within 1..52, ADebut <= AFin) as bits.
uint64_t BitsIntervalleDomaine(int32_t ADebut, int32_t AFin) {
  // For weeks 3..5 this is 2^6 - 1 = 63 (bits 0 to 5), the next line gives 2^3 - 1 = 7, and the
  // result is 56, bits 3, 4 and 5. With AFin at 52 the shift is 53, well inside the word.
  const uint64_t LJusquaFin = (uint64_t(1) << (AFin + 1)) - 1;
  const uint64_t LAvantDebut = (uint64_t(1) << ADebut) - 1;
  return LJusquaFin & ~LAvantDebut;
}

// A week number of the bracket text: 1 to 52 in decimal digits only.
bool LireSemaineDomaine(UStringView ATexte, int32_t& ASemaine) {
  // Nine digits give at most 999999999, so n cannot overflow an int32_t before the range test.
  // Leading zeros pass: "007" reads as 7.
  if (ATexte.empty() || ATexte.size() > 9) return false;
  int32_t n = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return false;
    n = n * 10 + (c - u'0');
  }
  if (!SemaineValide(n)) return false;
  ASemaine = n;
  return true;
}

// Digits come out lowest first, so they wait in LChiffres and are appended backwards: 52 is stored
// as 2, 5 and written "52".
void AjouterNombreDomaine(UString& ATexte, uint32_t ANombre) {
  char16_t LChiffres[4];
  int n = 0;
  do {
    LChiffres[n++] = char16_t(u'0' + ANombre % 10);
    ANombre /= 10;
  } while (ANombre != 0 && n < 4);
  while (n > 0) ATexte += LChiffres[--n];
}

}  // namespace

void TypeDomaine::AjouterSemaine(int32_t ASemaine) {
  if (!SemaineValide(ASemaine)) return;
  *this = DepuisValeur(ValeurBrute() | (uint64_t(1) << ASemaine));
}

void TypeDomaine::EnleverSemaine(int32_t ASemaine) {
  if (!SemaineValide(ASemaine)) return;
  *this = DepuisValeur(ValeurBrute() & ~(uint64_t(1) << ASemaine));
}

void TypeDomaine::AjouterIntervalle(int32_t ASemaineDebut, int32_t ASemaineFin) {
  const int32_t LDebut = std::max(ASemaineDebut, KPremiereSemaineDomaine);
  const int32_t LFin = std::min(ASemaineFin, KDerniereSemaineDomaine);
  // Clamping can cross the bounds: -3..0 becomes 1..0 and adds nothing, while 50..60 becomes
  // 50..52. Past this test the precondition of BitsIntervalleDomaine holds.
  if (LFin < LDebut) return;
  *this = DepuisValeur(ValeurBrute() | BitsIntervalleDomaine(LDebut, LFin));
}

std::vector<int32_t> TypeDomaine::ToDynArray() const {
  std::vector<int32_t> r;
  r.reserve(size_t(NombreSemaines()));
  // v &= v - 1 clears the lowest set bit, so the loop runs once per week held, in ascending order.
  for (uint64_t v = Valeur(); v != 0; v &= v - 1) r.push_back(std::countr_zero(v));
  return r;
}

UString TypeDomaine::ToString() const {
  UString r = u"[";
  int32_t LLongueur = 0;
  // Week 53 is never in the set: it closes a run that reaches week 52.
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine + 1; ++w) {
    if (Contient(w)) {
      ++LLongueur;
      continue;
    }
    // A run is written at the first week missing after it, and then covers w - LLongueur to w - 1.
    // For weeks 1, 2, 3 and 5, w = 4 writes "1..3" and w = 6 writes ",5".
    if (LLongueur == 0) continue;
    if (r.size() > 1) r += u',';
    if (LLongueur > 1) {
      AjouterNombreDomaine(r, uint32_t(w - LLongueur));
      r += u"..";
    }
    AjouterNombreDomaine(r, uint32_t(w - 1));
    LLongueur = 0;
  }
  r += u']';
  return r;
}

bool TypeDomaine::FromString(UStringView AChaine) {
  // Emptied before the brackets are checked, so a text without them leaves an empty set, not the
  // former one.
  Vider();
  if (AChaine.size() < 2 || AChaine.front() != u'[' || AChaine.back() != u']') return false;
  const size_t LFin = AChaine.size() - 1;  // the final "]"
  size_t p = 1;
  while (p < LFin) {
    size_t LVirgule = AChaine.find(u',', p);
    if (LVirgule == UStringView::npos || LVirgule > LFin) LVirgule = LFin;
    const UStringView LElement = AChaine.substr(p, LVirgule - p);
    p = LVirgule + 1;
    const size_t LPoints = LElement.find(u"..");
    int32_t LDebut = 0;
    if (LPoints == UStringView::npos) {
      if (!LireSemaineDomaine(LElement, LDebut)) return false;
      AjouterSemaine(LDebut);
      continue;
    }
    int32_t LDerniere = 0;
    // The split is at the first "..", so in "1..3..5" the second part is "3..5", which the
    // digits-only reader refuses.
    if (!LireSemaineDomaine(LElement.substr(0, LPoints), LDebut) ||
        !LireSemaineDomaine(LElement.substr(LPoints + 2), LDerniere))
      return false;
    // A reversed pair such as "5..3" adds nothing and the reading goes on.
    AjouterIntervalle(LDebut, LDerniere);
  }
  return true;
}

uint32_t NiemeSemaineDomaine(const TypeDomaine& ADomaine, int32_t N) {
  if (N < 1) return 0;
  uint64_t v = ADomaine.Valeur();
  // Drops the N - 1 smallest weeks, leaving the answer as the lowest bit: for weeks 2, 5 and 9
  // with N = 3, 2 and 5 go and 9 remains.
  for (int32_t i = 1; i < N && v != 0; ++i) v &= v - 1;
  return v ? uint32_t(std::countr_zero(v)) : 0;
}

void PremierIntervalleDomaine(const TypeDomaine& ADomaine, uint32_t& APremiere, uint32_t& ADerniere,
                              bool& AEntier) {
  const uint64_t v = ADomaine.Valeur();
  // The empty set must leave here: std::countr_zero(0) is 64, and a shift by 64 is undefined.
  if (v == 0) {
    APremiere = 0;
    ADerniere = 0;
    AEntier = false;
    return;
  }
  const int LPremiere = std::countr_zero(v);
  // Bits 53 and above are clear, so a run always ends inside the word.
  const int LLongueur = std::countr_one(v >> LPremiere);
  APremiere = uint32_t(LPremiere);
  ADerniere = uint32_t(LPremiere + LLongueur - 1);
  // The run is rebuilt and compared with the whole set: weeks 1..3 and 5 have the value 46, their
  // first run 14, so AEntier is false.
  AEntier = BitsIntervalleDomaine(LPremiere, LPremiere + LLongueur - 1) == v;
}

void PremierIntervalleDomaine(const TypeDomaine& ADomaine, uint32_t& APremiere,
                              uint32_t& ADerniere) {
  bool LEntier;
  PremierIntervalleDomaine(ADomaine, APremiere, ADerniere, LEntier);
}

TDomaineDynArray DecomposerDomaineEnIntervalles(const TypeDomaine& ADomaine) {
  uint64_t LReste = ADomaine.Valeur();
  TDomaineDynArray r;
  // One run starts at each week whose previous week is not in the set.
  r.reserve(size_t(std::popcount(LReste & ~(LReste << 1))));
  while (LReste != 0) {
    const int LPremiere = std::countr_zero(LReste);
    const int LLongueur = std::countr_one(LReste >> LPremiere);
    const uint64_t LIntervalle = BitsIntervalleDomaine(LPremiere, LPremiere + LLongueur - 1);
    r.push_back(TypeDomaine::DepuisValeur(LIntervalle));
    // Taking the run out makes the next run's first week the lowest bit, so there is one pass per
    // run.
    LReste &= ~LIntervalle;
  }
  return r;
}

int ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B) {
  const uint64_t a = A.Valeur(), b = B.Valeur();
  return a < b ? -1 : (a > b ? 1 : 0);
}

int ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B) {
  const uint64_t a = A.Valeur(), b = B.Valeur();
  const uint64_t LDifference = a ^ b;
  if (LDifference == 0) return 0;
  // Adding 1 to the complement negates the number, and the AND keeps just its lowest set bit, the
  // earliest differing week. Weeks 1 and 52 against week 2 give -1 here, but 1 in
  // ComparerDomaines, where week 52 outweighs the rest.
  const uint64_t LPremiere = LDifference & (~LDifference + 1);
  return (a & LPremiere) ? -1 : 1;
}

}  // namespace tessaron
