// The blacklisting check every TCP connection and read passes through:
// AutoriserEvenement with 1,000 address rules (single addresses and ranges
// of every kind the check consults) and 1,000 address rows, over 1,000
// addresses in turn; beside a plain hash lookup of the same address texts.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "network/BlackListageClientServeur.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_blacklistage {
namespace {

constexpr int KNombre = 1000;

UString Adresse(int i, int ATroisieme = 0) {
  return U("10." + std::to_string(ATroisieme) + "." + std::to_string(i / 250) + "." +
           std::to_string(i % 250 + 1));
}

std::vector<UString> Adresses() {
  std::vector<UString> r;
  for (int i = 0; i < KNombre; ++i) r.push_back(Adresse(i));
  return r;
}

void BM_BlackListage_AutoriserEvenement(benchmark::State& AEtat) {
  TClassBlackListageClientServeur b;
  b.SetHorloge([] { return TDateTime(46368.5); });
  b.FLimiteNombreEnregistrementBlackList = KNombre;
  b.SetLimiteBlackListage(EntiteIP, 1000);
  b.DeclarerEvenement(u"Connexion", false, true, 100, 100);
  // 1,000 rules: forbidden and privileged single addresses beside the
  // checked ones, controlled and forbidden ranges elsewhere.
  for (int i = 0; i < 500; ++i)
    b.AutorisationIP(Adresse(i, 1), ParametreSecuriteClientServeur_AdresseInderdite);
  for (int i = 0; i < 200; ++i)
    b.AutorisationIP(Adresse(i, 2), ParametreSecuriteClientServeur_AdressePrivilegiee);
  for (int i = 0; i < 200; ++i)
    b.AutorisationPlageIP(Adresse(i, 3), Adresse(i, 4),
                          ParametreSecuriteClientServeur_AdresseControlee);
  for (int i = 0; i < 100; ++i)
    b.AutorisationPlageIP(Adresse(2 * i, 5), Adresse(2 * i + 1, 5),
                          ParametreSecuriteClientServeur_AdresseInderdite);
  const std::vector<UString> LAdresses = Adresses();
  for (const UString& a : LAdresses)
    b.EnregistrerResultatEvenement(u"Connexion", a, {}, true, u"r");
  size_t k = 0, LAutorises = 0;
  TDateTime d;
  for (auto _ : AEtat) {
    LAutorises += b.AutoriserEvenement(LAdresses[k], {}, d);
    if (++k == LAdresses.size()) k = 0;
  }
  benchmark::DoNotOptimize(LAutorises);
  AEtat.counters["lignes"] = static_cast<double>(b.NombreEnregistrements());
  // Rules, a range holding two rows.
  AEtat.counters["regles"] = 1000;
}
BENCHMARK(BM_BlackListage_AutoriserEvenement)->Iterations(1000000);

void BM_BlackListage_HachageSeul(benchmark::State& AEtat) {
  const std::vector<UString> LAdresses = Adresses();
  std::unordered_map<UString, uint32_t> LTable;
  for (const UString& a : LAdresses) LTable.emplace(a, 100);
  size_t k = 0, LTrouves = 0;
  for (auto _ : AEtat) {
    LTrouves += LTable.find(LAdresses[k]) != LTable.end();
    if (++k == LAdresses.size()) k = 0;
  }
  benchmark::DoNotOptimize(LTrouves);
}
BENCHMARK(BM_BlackListage_HachageSeul)->Iterations(1000000);

}  // namespace
}  // namespace banc_blacklistage
}  // namespace tessaron
