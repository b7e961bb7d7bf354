// The reference counts of the object model: an interface reference copied and
// released on one thread, and by two threads at once on one object (the count
// shared between cores).
#include <benchmark/benchmark.h>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_objets {

struct IObjetBanc : public virtual IInterface {
  TS_INTERFACE(IObjetBanc, "{5A0C7E41-33D2-4A7B-9C1E-8D2F6B4A1C07}");
  virtual int32_t Valeur() = 0;
};

class TObjetBanc : public TObjetInterfacable, public virtual IObjetBanc {
 public:
  TS_CLASSE(TObjetBanc, TObjetInterfacable)
  TS_INTERFACES(IObjetBanc)
 public:
  TObjetBanc() : TObjetInterfacable(true) {}
  int32_t Valeur() override { return 1; }
};

IPtr<IObjetBanc>& Partage() {
  static IPtr<IObjetBanc> LObjet = Nouveau<TObjetBanc>();
  return LObjet;
}

void BM_IPtr_CopieEtLiberation(benchmark::State& AEtat) {
  const IPtr<IObjetBanc>& LSource = Partage();
  for (auto _ : AEtat) {
    IPtr<IObjetBanc> LCopie(LSource);
    benchmark::DoNotOptimize(LCopie.get());
  }
}
BENCHMARK(BM_IPtr_CopieEtLiberation);
BENCHMARK(BM_IPtr_CopieEtLiberation)->Threads(2);

}  // namespace banc_objets
}  // namespace tessaron
