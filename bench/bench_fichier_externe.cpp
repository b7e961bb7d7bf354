// The checked read of an external file of 5 MB through the service (the
// file opened, read and compared with its row's size and MD5) beside a plain
// read of the same file with its MD5: the ratio of the two throughputs is
// the cost of the service's checks and copies.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CryptographieMS.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "service/application/tests/BaseServiceEssai.h"

namespace tessaron {
namespace banc_fichier_externe {
namespace {

constexpr size_t CTaille = 5u << 20;
constexpr uint32_t CGenre = 1;

const std::string& Dossier() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-XXXXXX";
    if (!::mkdtemp(m.data())) std::abort();
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    return m;
  }();
  return LDossier;
}

// A base with one external file of CTaille pseudo-random bytes.
struct TFichierCinqMo {
  TFichierCinqMo() {
    TSetupBaseXi::SetBaseTrans(&*Base, Trans.get());
    Base->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            DepuisUtf8(Dossier() + "/base"),
            std::vector<essai::TGenreFichierExterneEssai>{{CGenre, u"docs"}}));
    Service = Nouveau<TServiceFichierExterne>(&Liste, &*Base, Base->XiFichierExterne(), nullptr);
    TFluxSerialisable f;
    f.Octets().resize(CTaille);
    uint32_t x = 2463534242u;
    for (auto& o : f.Octets()) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      o = static_cast<uint8_t>(x);
    }
    const TFluxSerialisable* p = &f;
    Service->CreerFichier(u"cinq.bin", CGenre, p, Numero);
    Chemin = Dossier() + "/base/docs/cinq.bin";
  }
  ~TFichierCinqMo() {
    Service = nullptr;
    Liste.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }

  TBaseScoEssai Base;
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans =
      Nouveau<base_service_essai::TBaseTransServiceEssai>(&*Base);
  TListeProxiesServicesInvocables Liste;
  IPtr<TServiceFichierExterne> Service;
  uint32_t Numero = 0;
  std::string Chemin;
};

TFichierCinqMo& Fichier() {
  static TFichierCinqMo* LFichier = [] {
    auto* f = new TFichierCinqMo;
    banc::ApresLesMesures([f] { delete f; });
    return f;
  }();
  return *LFichier;
}

void BM_GetStreamFichierCinqMo(benchmark::State& s) {
  TFichierCinqMo& f = Fichier();
  for (auto _ : s) {
    TFluxSerialisable* LLu = nullptr;
    f.Service->GetStreamFichier(f.Numero, LLu);
    std::unique_ptr<TFluxSerialisable> LPossede(LLu);
    if (!LLu || LLu->Octets().size() != CTaille) s.SkipWithError("lecture");
    benchmark::DoNotOptimize(LLu->Octets().data());
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CTaille));
}
BENCHMARK(BM_GetStreamFichierCinqMo)->Unit(benchmark::kMillisecond);

// The baseline: the same file read whole into memory and its MD5 computed.
void BM_LectureSimpleMd5CinqMo(benchmark::State& s) {
  TFichierCinqMo& f = Fichier();
  for (auto _ : s) {
    std::ifstream e(f.Chemin, std::ios::binary);
    std::string LContenu(CTaille, '\0');
    if (!e.read(LContenu.data(), static_cast<std::streamsize>(CTaille))) s.SkipWithError("lecture");
    benchmark::DoNotOptimize(CalculerMD5(LContenu.data(), LContenu.size()));
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CTaille));
}
BENCHMARK(BM_LectureSimpleMd5CinqMo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_fichier_externe
}  // namespace tessaron
