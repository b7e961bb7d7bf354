// Change recording of a transactional base: one transaction of 10,000
// article changes committed, each change turned into an article command
// (converted, serialised), the commands moved up to the outermost
// transaction, appended to the journal and handed to the broadcast; beside
// the same transaction with the recording of changes off. Items: changes.
#include <benchmark/benchmark.h>

#include <string>

#include "essais/NetBaseTransEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_commandes {

constexpr int KChangements = 10000;

// A broadcast that only counts what it is handed.
class TEmetteurCompteur : public TObjetInterfacable, public virtual IEmetteurCommandesReseau {
 public:
  TS_CLASSE(TEmetteurCompteur, TObjetInterfacable)
  TS_INTERFACES(IEmetteurCommandesReseau)
  TEmetteurCompteur() : TObjetInterfacable(true) {}
  void EmettreCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes, int32_t) override {
    Emises += ACommandes.size();
  }
  size_t Emises = 0;
};

void TransactionDeChangements(benchmark::State& AState, bool ASuivi) {
  auto LEmetteur = Nouveau<TEmetteurCompteur>();
  TSingletonDictionnaireExtensions::AjouterExtension(IEmetteurCommandesReseau::IID, LEmetteur);
  {
    essai::TBaseTrans b;
    b.Net->SetSuiviModifications(false);
    std::vector<uint32_t> LNumeros;
    for (int i = 0; i < KChangements; ++i)
      LNumeros.push_back(b.CreerClasse(u"C" + DepuisUtf8(std::to_string(i))));
    b.Net->SetSuiviModifications(ASuivi);
    essai::TypeClasseNB c;
    int64_t LTour = 0;
    for (auto _ : AState) {
      ++LTour;
      auto t = b.Xi->DebuterTransaction(0);
      for (uint32_t n : LNumeros) {
        b.Xi->Classes->Lire(n, c);
        c.Nom = u"T" + DepuisUtf8(std::to_string(LTour)) + u"-" + DepuisUtf8(std::to_string(n));
        b.Xi->Classes->Modifier(n, c);
      }
      t->Commit();
      AState.PauseTiming();
      b.Journal().clear();
      AState.ResumeTiming();
    }
    AState.SetItemsProcessed(AState.iterations() * KChangements);
    AState.counters["diffusees"] =
        static_cast<double>(LEmetteur->Emises) / static_cast<double>(LTour ? LTour : 1);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IEmetteurCommandesReseau::IID);
}

void BM_CommandesTransaction(benchmark::State& AState) {
  TransactionDeChangements(AState, true);
}
void BM_CommandesTransactionSansSuivi(benchmark::State& AState) {
  TransactionDeChangements(AState, false);
}

BENCHMARK(BM_CommandesTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandesTransactionSansSuivi)->Unit(benchmark::kMillisecond);

}  // namespace banc_commandes
}  // namespace tessaron
