// The memory of the process (CvMemory.h).
#include "server/CvMemory.h"

#include <charconv>
#include <string_view>

#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {

namespace {

std::string LireSmapsRollupMemoire() {
  std::string LTexte;
  // A failed read may leave part of the text behind; it is cleared so that the total becomes 0
  // rather than a partial sum.
  if (!LireFichierEntier("/proc/self/smaps_rollup", LTexte)) LTexte.clear();
  return LTexte;
}

// Holds the replacement reader, empty until one is set; the static inside the function is built at
// first use, whatever the order of initialisation.
TMemory::TLecteurSmaps& LecteurSmapsMemoire() {
  static TMemory::TLecteurSmaps LLecteur;
  return LLecteur;
}

// The kB of a "Nom:   123 kB" line; 0 for any other form.
int64_t KiloOctetsMemoire(std::string_view AValeur) {
  const size_t d = AValeur.find_first_not_of(" \t");
  if (d == std::string_view::npos) return 0;
  AValeur.remove_prefix(d);
  int64_t n = 0;
  // Parsing stops at the first character that is not a digit, and p marks where the unit is then
  // looked for: "   123 kB" gives 123, while "123 MB" or "123" alone gives 0.
  const auto [p, e] = std::from_chars(AValeur.data(), AValeur.data() + AValeur.size(), n);
  if (e != std::errc() || n < 0) return 0;
  std::string_view LReste(p, static_cast<size_t>(AValeur.data() + AValeur.size() - p));
  while (!LReste.empty() && (LReste.front() == ' ' || LReste.front() == '\t'))
    LReste.remove_prefix(1);
  while (!LReste.empty() && (LReste.back() == '\r' || LReste.back() == ' '))
    LReste.remove_suffix(1);
  // The upper bound guarantees that the caller's multiplication by 1024 cannot overflow.
  if (LReste != "kB" || n > INT64_MAX / 1024) return 0;
  return n;
}

}  // namespace

// Sums the two private counters over all lines: 4 kB clean and 12 kB dirty give 16384 bytes. A
// text without them gives 0.
int64_t TMemory::OctetsPrives(const std::string& ATexte) {
  int64_t LTotal = 0;
  std::string_view t(ATexte);
  while (!t.empty()) {
    const size_t f = t.find('\n');
    const std::string_view l = t.substr(0, f);
    // A last line without a line feed is still read, and emptying t then ends the loop.
    t = f == std::string_view::npos ? std::string_view() : t.substr(f + 1);
    for (std::string_view n :
         {std::string_view("Private_Clean:"), std::string_view("Private_Dirty:")})
      if (l.starts_with(n)) {
        const int64_t k = KiloOctetsMemoire(l.substr(n.size()));
        // The total is always a multiple of 1024, so this comparison in kB is exact; an amount
        // that would overflow the total is left out.
        if (k <= (INT64_MAX / 1024 - LTotal / 1024)) LTotal += k * 1024;
      }
  }
  return LTotal;
}

int64_t TMemory::ProcessMemory() {
  const TLecteurSmaps& l = LecteurSmapsMemoire();
  return OctetsPrives(l ? l() : LireSmapsRollupMemoire());
}

UString TMemory::GrouperMilliers(int64_t AValeur) {
  const std::string LChiffres = std::to_string(AValeur);
  // The sign is skipped as text instead of negating the value, so the smallest int64_t works too.
  const size_t LSigne = AValeur < 0 ? 1 : 0;
  std::string r = LChiffres.substr(0, LSigne);
  const size_t n = LChiffres.size() - LSigne;
  for (size_t i = 0; i < n; ++i) {
    // A space goes in wherever the digits left are a multiple of three: -1234567 becomes "-1 234
    // 567", and 999 stays as it is.
    if (i > 0 && (n - i) % 3 == 0) r += ' ';
    r += LChiffres[LSigne + i];
  }
  return DepuisUtf8(r);
}

void TMemory::StrProcessMemory(UString& AValeur) {
  AValeur = GrouperMilliers(ProcessMemory());
}

// Passing an empty function brings back the reading of the process's own file.
void TMemory::SetLecteurSmaps(TLecteurSmaps ALecteur) {
  LecteurSmapsMemoire() = std::move(ALecteur);
}

}  // namespace tessaron
