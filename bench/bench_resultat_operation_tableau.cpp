// The result of an operation on an array: a batch of 10,000 elements with
// 100 errors built element by element, then written through a binary
// formatter (numbers as the Idents of a table of 10,000 classes) and read
// back, beside the same 100 numbers written and read as a plain array.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_resultat_operation_tableau {
namespace {

constexpr uint32_t KElements = 10000;
constexpr uint32_t KPasErreur = 100;  // one error every 100 elements

base_service_essai::TBaseServiceEssai& BaseClasses() {
  static base_service_essai::TBaseServiceEssai LBase;
  static const bool LRemplie = [] {
    for (uint32_t i = 0; i < KElements; ++i)
      LBase.CreerClasse(DepuisUtf8("C" + std::to_string(i)).c_str());
    return true;
  }();
  (void)LRemplie;
  return LBase;
}

IPtr<TResultatOperationTableau> Lot(TXiClientServeur_* ATable) {
  auto r = Nouveau<TResultatOperationTableau>();
  r->SetTable(ATable);
  const IPtr<IResultat> LErreur = Nouveau<TErreur>(u"refus");
  for (uint32_t n = 1; n <= KElements; ++n)
    r->AjouterResultatElement(n % KPasErreur == 0 ? LErreur : nullptr, n, true);
  return r;
}

void BM_ResultatOperationTableau_Construire(benchmark::State& AEtat) {
  TXiClientServeur_* LTable = BaseClasses().Xi->Classes;
  for (auto _ : AEtat) benchmark::DoNotOptimize(Lot(LTable)->GetNbErreurs());
}
BENCHMARK(BM_ResultatOperationTableau_Construire)->Unit(benchmark::kMicrosecond);

void BM_ResultatOperationTableau_EcrireLire(benchmark::State& AEtat) {
  auto& LBase = BaseClasses();
  auto r = Lot(LBase.Xi->Classes);
  IPtr<IInterface> LContexte(Nouveau<TContexteSerialisationNetBase>(LBase.Net.get()));
  for (auto _ : AEtat) {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    r->Serialiser(f.get(), TFSTout::Instance());
    LFlux.SetPosition(0);
    f->SetContexte(LContexte);
    auto LLu = Nouveau<TResultatOperationTableau>();
    LLu->Deserialiser(f.get(), TFSTout::Instance());
    benchmark::DoNotOptimize(LLu->GetNbErreurs());
  }
}
BENCHMARK(BM_ResultatOperationTableau_EcrireLire)->Unit(benchmark::kMicrosecond);

void BM_Reference_TableauNumeros_EcrireLire(benchmark::State& AEtat) {
  std::vector<uint32_t> LNumeros;
  for (uint32_t n = KPasErreur; n <= KElements; n += KPasErreur) LNumeros.push_back(n);
  for (auto _ : AEtat) {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    f->EcrireInteger(static_cast<int32_t>(LNumeros.size()));
    for (uint32_t n : LNumeros) f->EcrireCardinal(n);
    LFlux.SetPosition(0);
    int32_t LNombre = 0;
    f->LireInteger(LNombre);
    std::vector<uint32_t> LLus(static_cast<size_t>(LNombre));
    for (uint32_t& n : LLus) f->LireCardinal(n);
    benchmark::DoNotOptimize(LLus.back());
  }
}
BENCHMARK(BM_Reference_TableauNumeros_EcrireLire)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_resultat_operation_tableau
}  // namespace tessaron
