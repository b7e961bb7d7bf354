// Durations: tolerance, whole units, the minutes-to-hundredths grid and the
// per-resource table of durations by subject.
#include "valeurs/Duree.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/serialisation/Mathematique.h"

namespace tessaron {

bool TypeDuree::EstInfinie() const {
  return std::isinf(FValeur);
}

bool TypeDuree::EstNAN() const {
  return std::isnan(FValeur);
}

// A value that is not a number fails each test below and yields 1, whichever side it is on, even
// against itself.
int TypeDuree::ComparerAvec(double B) const {
  const double A = FValeur;
  // Infinities are ordered exactly: the tolerance of two infinite values is
  // itself infinite, and their difference is not a number when they are equal.
  if (A == B) return 0;
  if (std::isinf(A) || std::isinf(B)) return A < B ? -1 : 1;
  // The smaller magnitude sets the tolerance: 1E-10 between two durations near 100 days, and the
  // fixed 1E-12 once either is within one day of zero.
  const double LTolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1E-12, 1E-12);
  if (std::fabs(A - B) <= LTolerance) return 0;
  return A < B ? -1 : 1;
}

int32_t TypeDuree::Div(TypeDuree A, TypeDuree B) {
  // An exact test, without the tolerance. The sign of A plays no part: a negative duration over
  // zero also gives the positive limit.
  if (B.FValeur == 0) return TMethodesMathematique::PlusInfini;
  return TMethodesMathematique::PartieEntiere(A.FValeur / B.FValeur);
}

double TypeDuree::EnUnites(TypeDuree ADuree, int32_t AUnitesParJour) {
  return ADuree.FValeur * AUnitesParJour;
}

int32_t TypeDuree::EnUnitesArrondies(TypeDuree ADuree, int32_t AUnitesParJour) {
  // Adding a half and rounding down sends halves upwards on both sides of zero: 2.5 units give 3,
  // -2.5 give -2.
  return TMethodesMathematique::PartieEntiere(ADuree.FValeur * AUnitesParJour + 0.5);
}

TypeDuree TypeDuree::DepuisUnites(int32_t AUnitesParJour, double ANombre) {
  return TypeDuree(ANombre / AUnitesParJour);
}

TypeDuree TypeDuree::DepuisUnitesEntieres(int32_t AUnitesParJour, int32_t ANombre) {
  return TypeDuree(static_cast<double>(ANombre) / AUnitesParJour);
}

namespace {

// Quarter-minutes within a block of 3 minutes (0 to 12) to quarter-hundredths
// (0 to 20): whole minutes land on whole hundredths.
double QuartsMinuteEnQuartsCentieme(double e) {
  // A block is 12 quarter-minutes for 20 quarter-hundredths. The slope is 1 except from 3 to 4 and
  // from 8 to 9, where it is 5 and makes up the difference. Minutes 1, 2 and 3 (e = 4, 8, 12) give
  // 8, 12 and 20, that is 2, 3 and 5 hundredths. The pieces meet at their ends, so a tiny rounding
  // error in e stays tiny in the result.
  if (e < 3) return e;
  if (e < 4) return 5 * e - 12;
  if (e < 8) return e + 4;
  if (e < 9) return 5 * e - 28;
  return e + 8;
}

// The inverse, piece by piece; its bounds 3, 8, 12 and 17 are the images of 3, 4, 8 and 9.
// Changing one function means changing the other.
double QuartsCentiemeEnQuartsMinute(double e) {
  if (e < 3) return e;
  if (e < 8) return (e + 12) / 5;
  if (e < 12) return e - 4;
  if (e < 17) return (e + 28) / 5;
  return e - 8;
}

}  // namespace

TypeDuree TypeDuree::MinutesEnCentiemes(TypeDuree ADuree) {
  const double x = ADuree.FValeur;
  // The bound, about 372827 days, keeps c within the 32-bit range of the integer part, and stops
  // infinities too. The separate NaN test is needed because a comparison with NaN is false.
  if (std::isnan(x) || std::fabs(x) > 2147483647.0 / KQuartsDeMinuteParJour) return ADuree;
  const double c = x * KQuartsDeMinuteParJour;
  // Rounding down, not towards zero, keeps e from going negative for negative durations: -1 minute
  // is c = -4, so d = -1 and e = 8, giving -20 + 12 = -8 quarters, or -2 hundredths.
  const double d = TMethodesMathematique::PartieEntiere(c / 12);
  const double e = c - 12 * d;
  return TypeDuree((20 * d + QuartsMinuteEnQuartsCentieme(e)) / KQuartsDeCentiemeParJour);
}

TypeDuree TypeDuree::CentiemesEnMinutes(TypeDuree ADuree) {
  const double x = ADuree.FValeur;
  if (std::isnan(x) || std::fabs(x) > 2147483647.0 / KQuartsDeCentiemeParJour) return ADuree;
  const double c = x * KQuartsDeCentiemeParJour;
  const double d = TMethodesMathematique::PartieEntiere(c / 20);
  const double e = c - 20 * d;
  // 83 hundredths are 332 quarters: d = 16 and e = 12, which maps to 8, so 192 + 8 = 200
  // quarter-minutes, or 50 minutes.
  return TypeDuree((12 * d + QuartsCentiemeEnQuartsMinute(e)) / KQuartsDeMinuteParJour);
}

int32_t TypeDuree::EnCentiemesDHeure(TypeDuree ADuree) {
  // The grid comes first: whole minutes already sit on whole hundredths, and the rounding then
  // absorbs only floating-point residue.
  return EnUnitesArrondies(MinutesEnCentiemes(ADuree), KCentiemesParJour);
}

// ---------------------------------------------------------------------------

int TComparerDuree::ComparerDurees(TypeDuree A, TypeDuree B) {
  // Lets a NaN equal itself when the bits match, where ComparerAvec would give 1. Zero and
  // negative zero differ in bits but still compare equal in the next step.
  if (std::memcmp(&A.FValeur, &B.FValeur, sizeof(double)) == 0) return 0;
  return A.ComparerAvec(B);
}

// ---------------------------------------------------------------------------

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource,
                                                                    uint32_t ANumeroMatiere,
                                                                    TypeDuree ADuree) {
  auto& LMatieres = FListeRessources[ANumeroRessource];
  // operator[] has just inserted a null pointer for a new resource. It must be filled here, as the
  // reading methods dereference it without a test.
  if (!LMatieres) LMatieres = std::make_unique<TDicMatiereDuree>();
  auto [it, LNouvelle] = LMatieres->emplace(ANumeroMatiere, ADuree);
  // emplace leaves an existing entry untouched, so the duration is added here: 0.5 then 0.25 day
  // gives 0.75.
  if (!LNouvelle) it->second.Inc(ADuree);
}

std::vector<uint32_t> TListeMatiereDureeParRessource::NumerosRessource() const {
  std::vector<uint32_t> r;
  r.reserve(FListeRessources.size());
  for (const auto& [LRessource, _] : FListeRessources) r.push_back(LRessource);
  return r;
}

std::vector<uint32_t> TListeMatiereDureeParRessource::NumerosMatieresDeRessource(
    uint32_t ANumeroRessource) const {
  std::vector<uint32_t> r;
  auto it = FListeRessources.find(ANumeroRessource);
  if (it == FListeRessources.end()) return r;
  r.reserve(it->second->size());
  for (const auto& [LMatiere, _] : *it->second) r.push_back(LMatiere);
  return r;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(
    uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const {
  auto it = FListeRessources.find(ANumeroRessource);
  if (it == FListeRessources.end()) return DureeNulle;
  auto LMatiere = it->second->find(ANumeroMatiere);
  // An absent subject and a stored zero give the same answer.
  return LMatiere == it->second->end() ? DureeNulle : LMatiere->second;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessource(uint32_t ANumeroRessource) const {
  TypeDuree r = DureeNulle;
  auto it = FListeRessources.find(ANumeroRessource);
  if (it == FListeRessources.end()) return r;
  for (const auto& [_, LDuree] : *it->second) r.Inc(LDuree);
  return r;
}

uint32_t TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(
    uint32_t ANumeroRessource) const {
  uint32_t LMatiereMax = 0;
  TypeDuree LMax = DureeNulle;
  auto it = FListeRessources.find(ANumeroRessource);
  if (it == FListeRessources.end()) return LMatiereMax;
  for (const auto& [LMatiere, LDuree] : *it->second) {
    // This comparison uses the tolerance, so a later subject must be greater by more than that to
    // replace the current one. Starting from zero leaves out zero and negative durations.
    if (LDuree > LMax) {
      LMax = LDuree;
      LMatiereMax = LMatiere;
    }
  }
  return LMatiereMax;
}

}  // namespace tessaron
