// The violations table (rows of about 4.6 KB, unique by identity):
// - 10,000 violations created, 10,000 modified and 10,000 deleted in one
//   transaction of a table holding 10,000, then rolled back: the time of one
//   change, and the heap the transaction holds per change until its
//   rollback ("octets/changement", glibc's count of bytes in use);
// - 100,000 lookups by identity in a table of 10,000 (ChercherViolation),
//   beside a std::map keyed by the identities' 16-byte images.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <map>
#include <random>
#include <vector>

#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_violations {
namespace {

constexpr int KNombre = 10000;
constexpr int KRecherches = 100000;

// The identity of rank k: distinct for every k, spread over the kinds,
// resources, days, parts of the day and diagnostics.
TypeIdentiteViolation IdentiteBanc(uint32_t k) {
  TypeIdentiteViolation i;
  i.FGenreRessource = TypeGenreRessource(k % 5);
  i.FNumeroRessource = 1 + (k / 5) % 400;
  i.FPremierJour = uint8_t(k % 6);
  i.FDernierJour = uint8_t(i.FPremierJour + 1);
  i.FPlage = TypePlageViolation(1 + (k / 2000) % 6);
  i.FDiagnostic = TypeDiagnostic(DiagVoeuCours + (k / 12000));
  return i;
}

uint32_t CreerViolationBanc(TXiViolation& t, uint32_t k, TypeViolation& r) {
  static uint32_t LIdent = 0;
  r.Ident = ++LIdent;
  r.FIdentite = IdentiteBanc(k);
  r.FQuantiteHebdo[k % 52].SetPlaces(int32_t(k));
  return t.DoCreer(&r);
}

// The heap in use: small blocks and those mapped on their own.
size_t OctetsTasBanc() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

IPtr<TXiViolation> TableBanc() {
  return Nouveau<TXiViolation>(TypeCibleAvecVide{}, nullptr, TypeCibleAvecVide{},
                               TypeCibleAvecVide{}, TypeCibleAvecVide{});
}

void BM_Violations_CreerModifierSupprimerAnnuler(benchmark::State& state) {
  IPtr<TXiViolation> t = TableBanc();
  TypeViolation r;
  std::vector<uint32_t> LAnciennes;
  for (uint32_t k = 0; k < KNombre; ++k) LAnciennes.push_back(CreerViolationBanc(*t, k, r));
  double LOctets = 0;
  for (auto _ : state) {
    const size_t LAvant = OctetsTasBanc();
    t->DebutTransaction();
    for (uint32_t k = 0; k < KNombre; ++k) CreerViolationBanc(*t, KNombre + k, r);
    for (uint32_t n : LAnciennes) {
      t->LireArticle(n, &r);
      r.FQuantiteHebdo[3].SetPlaces(7);
      r.FNbComplicesHebdo[3] += 1;
      t->DoModifier(n, &r);
    }
    for (uint32_t n : LAnciennes) t->DoSupprimer(n);
    LOctets += double(OctetsTasBanc() - LAvant);
    t->Rollback();
  }
  state.SetItemsProcessed(state.iterations() * 3 * KNombre);
  state.counters["s/changement"] = benchmark::Counter(
      3.0 * KNombre, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["octets/changement"] = LOctets / (double(state.iterations()) * 3.0 * KNombre);
}
BENCHMARK(BM_Violations_CreerModifierSupprimerAnnuler)->Unit(benchmark::kMillisecond);

std::vector<TypeIdentiteViolation> RecherchesBanc() {
  std::mt19937 LAlea(49);
  std::vector<TypeIdentiteViolation> r;
  // One in ten is absent.
  for (int k = 0; k < KRecherches; ++k)
    r.push_back(IdentiteBanc(LAlea() % (KNombre + KNombre / 10)));
  return r;
}

void BM_Violations_ChercherParIdentite(benchmark::State& state) {
  IPtr<TXiViolation> t = TableBanc();
  TypeViolation r;
  for (uint32_t k = 0; k < KNombre; ++k) CreerViolationBanc(*t, k, r);
  const std::vector<TypeIdentiteViolation> LCles = RecherchesBanc();
  for (auto _ : state)
    for (const auto& i : LCles) benchmark::DoNotOptimize(t->ChercherViolation(i));
  state.SetItemsProcessed(state.iterations() * KRecherches);
  state.counters["s/recherche"] = benchmark::Counter(
      KRecherches, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Violations_ChercherParIdentite)->Unit(benchmark::kMillisecond);

void BM_Violations_ChercherMapStd(benchmark::State& state) {
  std::map<TypeImageIdentiteViolation, uint32_t> m;
  for (uint32_t k = 0; k < KNombre; ++k) m.emplace(ImageIdentiteViolation(IdentiteBanc(k)), k + 1);
  const std::vector<TypeIdentiteViolation> LCles = RecherchesBanc();
  for (auto _ : state)
    for (const auto& i : LCles) {
      const auto it = m.find(ImageIdentiteViolation(i));
      benchmark::DoNotOptimize(it == m.end() ? 0u : it->second);
    }
  state.SetItemsProcessed(state.iterations() * KRecherches);
  state.counters["s/recherche"] = benchmark::Counter(
      KRecherches, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Violations_ChercherMapStd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_violations
}  // namespace tessaron
