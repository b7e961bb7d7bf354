/*
 * Keeps one process-wide table of named byte blocks, sorted by name with ASCII case folded, and
 * searches it by bisection under a mutex. Compiled-in resources enter through Enregistrer, texts
 * made at run time through EnregistrerTexte, and both insert at the place the search gives, which
 * keeps the table sorted. Lookups by UTF-16 name convert to UTF-8 and end in the same search;
 * Obtenir turns a miss into an exception, and OuvrirRessourceTexte builds its stream on Obtenir.
 */
#include "foundation/noyau/RessourcesNommees.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_RessourceNonTrouvee, u"Ressource %s non trouvée");

struct TTableRessourcesNommees {
  std::mutex Verrou;
  std::vector<TRessourceNommee> Ressources;  // sorted by name, case folded
  // The names and bytes of the texts made at run time (never freed).
  std::deque<std::string> Possedes;
  // The names that EnregistrerTexte may replace; each views a string held in Possedes.
  std::vector<std::string_view> NomsPossedes;
};

// Built on first call, so a static initialiser of another source can register whatever the order
// in which the sources are initialised.
TTableRessourcesNommees& TableRessourcesNommees() {
  static TTableRessourcesNommees t;
  return t;
}

char MinusculeRessourceNommee(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// <0, 0, >0 as A sorts before, with or after B, ASCII case folded.
int ComparerNomsRessources(std::string_view A, std::string_view B) {
  size_t n = std::min(A.size(), B.size());
  for (size_t i = 0; i < n; ++i) {
    // Unsigned, so UTF-8 bytes above 127 sort after ASCII whether or not char is signed.
    auto a = static_cast<unsigned char>(MinusculeRessourceNommee(A[i]));
    auto b = static_cast<unsigned char>(MinusculeRessourceNommee(B[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

}  // namespace

const TRessourceNommee* TRessourcesNommees::Trouver(std::string_view ANom) noexcept {
  auto& t = TableRessourcesNommees();
  std::lock_guard verrou(t.Verrou);
  auto it = std::lower_bound(t.Ressources.begin(), t.Ressources.end(), ANom,
                             [](const TRessourceNommee& r, std::string_view n) {
                               return ComparerNomsRessources(r.Nom, n) < 0;
                             });
  if (it == t.Ressources.end() || ComparerNomsRessources(it->Nom, ANom) != 0) return nullptr;
  return &*it;
}

const TRessourceNommee* TRessourcesNommees::Trouver(UStringView ANom) noexcept {
  try {
    // The converted string is a temporary that lives until the call returns, long enough because
    // the result points into the table.
    return Trouver(std::string_view(VersUtf8(ANom)));
  } catch (...) {
    return nullptr;
  }
}

const TRessourceNommee& TRessourcesNommees::Obtenir(UStringView ANom) {
  const TRessourceNommee* r = Trouver(ANom);
  if (!r) throw EResNotFound(Format(RS_RessourceNonTrouvee, {UString(ANom)}));
  return *r;
}

std::unique_ptr<TRessourceTexte> OuvrirRessourceTexte(UStringView ANom) {
  const TRessourceNommee& r = TRessourcesNommees::Obtenir(ANom);
  return std::make_unique<TRessourceTexte>(r.Octets, r.Taille);
}

std::vector<std::string_view> TRessourcesNommees::Noms() {
  auto& t = TableRessourcesNommees();
  std::lock_guard verrou(t.Verrou);
  std::vector<std::string_view> noms;
  noms.reserve(t.Ressources.size());
  for (const auto& r : t.Ressources) noms.push_back(r.Nom);
  return noms;
}

void TRessourcesNommees::EnregistrerTexte(std::string_view ANom, std::string AOctets) {
  auto& t = TableRessourcesNommees();
  std::lock_guard verrou(t.Verrou);
  auto it = std::lower_bound(t.Ressources.begin(), t.Ressources.end(), ANom,
                             [](const TRessourceNommee& r, std::string_view n) {
                               return ComparerNomsRessources(r.Nom, n) < 0;
                             });
  const bool LPresent = it != t.Ressources.end() && ComparerNomsRessources(it->Nom, ANom) == 0;
  // Raised before anything is stored, so a refusal leaves the table as it was.
  if (LPresent &&
      std::find(t.NomsPossedes.begin(), t.NomsPossedes.end(), it->Nom) == t.NomsPossedes.end())
    throw EInvalidOperation(u"Ressource intégrée non remplaçable : " + DepuisUtf8(ANom));
  // A deque does not move its elements when it grows at the end, so views and pointers into these
  // strings hold.
  const std::string& LOctets = t.Possedes.emplace_back(std::move(AOctets));
  TRessourceNommee r{{}, reinterpret_cast<const uint8_t*>(LOctets.data()), LOctets.size()};
  if (LPresent) {
    // Keeps the spelling under which the name was first stored, since the match ignores case.
    r.Nom = it->Nom;
    *it = r;
  } else {
    r.Nom = t.NomsPossedes.emplace_back(t.Possedes.emplace_back(ANom));
    t.Ressources.insert(it, r);
  }
}

void TRessourcesNommees::Enregistrer(const TRessourceNommee& ARessource) noexcept {
  bool doublon = false;
  try {
    auto& t = TableRessourcesNommees();
    std::lock_guard verrou(t.Verrou);
    auto it = std::lower_bound(t.Ressources.begin(), t.Ressources.end(), ARessource.Nom,
                               [](const TRessourceNommee& r, std::string_view n) {
                                 return ComparerNomsRessources(r.Nom, n) < 0;
                               });
    doublon = it != t.Ressources.end() && ComparerNomsRessources(it->Nom, ARessource.Nom) == 0;
    if (!doublon) t.Ressources.insert(it, ARessource);
  } catch (...) {
    SignalerAnomalie(u"Ressource non enregistrée (mémoire)");
    return;
  }
  // Reported once the lock is released, so SignalerAnomalie does not run with the table locked.
  if (doublon) {
    SignalerAnomalie(u"Ressource en double ignorée : " + DepuisUtf8(ARessource.Nom));
  }
}

}  // namespace tessaron
