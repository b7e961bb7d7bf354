// A pupil document of 10 MB created (label checked, file and row written in
// one transaction, the record made) and read back through the checked read
// of its file, beside a plain write and a plain read of the same bytes, each
// with and without their MD5: the ratios are the cost of the document's
// service over the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/Nettoyages.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/CryptographieMS.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "service/application/tests/BaseServiceEssai.h"

namespace tessaron {
namespace banc_documents_eleve {
namespace {

// Four benchmarks share one lazily built school, Ecole(), and one scratch directory, Dossier(), so
// that the service and the plain file streams work from the same bytes under the same directory.
// The school's constructor wires a base, its transaction object and its services together, then
// stores one document, Lu, which the read benchmark fetches again by its external file number. The
// creation benchmark adds a document and deletes it in each pass. Each benchmark reports CTaille
// bytes per pass, 10 x 2^20 = 10,485,760, so the throughputs compare directly.
constexpr size_t CTaille = 10u << 20;

// The directory is made once, on the first call, and the program aborts if that fails. mkdtemp
// replaces the X's in place, so the cleanup has to capture m after that call: it keeps its own
// copy of the final path.
const std::string& Dossier() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-XXXXXX";
    if (!::mkdtemp(m.data())) std::abort();
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    return m;
  }();
  return LDossier;
}

// A school base with its declared services, the external files of the
// pupils' documents, one pupil and CTaille pseudo-random bytes.
struct TEcoleDocuments {
  // Creer reads Service, Eleve and Octets, so it can only be called at the end, once all three are
  // set.
  TEcoleDocuments() {
    TSetupBaseXi::SetBaseTrans(&*Base, Trans.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Liste);
    Base->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            DepuisUtf8(Dossier() + "/base"),
            std::vector<essai::TGenreFichierExterneEssai>{{GFEX_DocJointEleve, u"DocJointEleve"}}));
    CreerServicesDeclares(&Liste, nullptr, &*Base);
    CreerServicesFichierExterne(&Liste, &*Base, Base->XiFichierExterne(), nullptr);
    Service = Liste.GetService<IServiceDocJointEleve>();
    Eleve = AbsenceValideEssai(&*Base).NumeroEleve;
    Octets.Octets().resize(CTaille);
    // A xorshift generator with a fixed non-zero seed gives the same bytes on every run; a zero
    // state would stay zero. From x = 1 the three steps give 8193, 8193 and 270369, and the byte
    // stored is 33.
    uint32_t x = 2463534242u;
    for (auto& o : Octets.Octets()) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      o = static_cast<uint8_t>(x);
    }
    Lu = Creer(u"lu.bin");
  }
  // The service reference is dropped before the list is emptied, and the base loses its pointers
  // to Liste and Trans while both still exist. The members then go in reverse order of
  // declaration, Base last.
  ~TEcoleDocuments() {
    Service = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Liste.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }
  uint32_t Creer(const UString& ALibelle) {
    const TFluxSerialisable* p = &Octets;
    uint32_t n = 0;
    Service->CreerPieceJointe(u"", ALibelle, p, Eleve, GPDJE_Administratif, 0, 45000, n);
    return n;
  }

  TBaseScoEssai Base;
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans =
      Nouveau<base_service_essai::TBaseTransServiceEssai>(&*Base);
  TListeProxiesServicesInvocables Liste;
  IPtr<IServiceDocJointEleve> Service;
  uint32_t Eleve = 0;
  uint32_t Lu = 0;
  TFluxSerialisable Octets;
};

// Built on first use, ahead of the timed loops. The constructor calls Dossier(), so the
// directory's removal is registered before the school's deletion.
TEcoleDocuments& Ecole() {
  static TEcoleDocuments* LEcole = [] {
    auto* e = new TEcoleDocuments;
    banc::ApresLesMesures([e] { delete e; });
    return e;
  }();
  return *LEcole;
}

void BM_DocumentEleveCreerDixMo(benchmark::State& s) {
  TEcoleDocuments& e = Ecole();
  for (auto _ : s) {
    const uint32_t n = e.Creer(u"cree.bin");
    s.PauseTiming();
    // The deletion stays out of the timing and keeps documents from piling up over the iterations.
    e.Service->Supprimer(n);
    s.ResumeTiming();
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CTaille));
}
BENCHMARK(BM_DocumentEleveCreerDixMo)->Unit(benchmark::kMillisecond);

void BM_DocumentEleveLireDixMo(benchmark::State& s) {
  TEcoleDocuments& e = Ecole();
  // The file number is looked up once before the loop and is not timed; finding the service is.
  const uint32_t f = e.Base->XiDocJointEleve()->Article(e.Lu).LienExterne.NumeroFichierExterne;
  for (auto _ : s) {
    TFluxSerialisable* LLu = nullptr;
    ServiceRequis<IServiceFichierExterne>(&*e.Base)->GetStreamFichier(f, LLu);
    // The caller owns the stream handed back in LLu: without this, 10 MB would stay allocated per
    // pass.
    std::unique_ptr<TFluxSerialisable> LPossede(LLu);
    if (!LLu || LLu->Octets().size() != CTaille) s.SkipWithError("lecture");
    benchmark::DoNotOptimize(LLu->Octets().data());
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CTaille));
}
BENCHMARK(BM_DocumentEleveLireDixMo)->Unit(benchmark::kMillisecond);

// The baselines: the same bytes written to a file and read back whole, with
// (1) and without (0) their MD5.
void BM_EcritureSimpleDixMo(benchmark::State& s) {
  TEcoleDocuments& e = Ecole();
  const std::string LChemin = Dossier() + "/simple.bin";
  for (auto _ : s) {
    std::ofstream o(LChemin, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(e.Octets.Octets().data()),
            static_cast<std::streamsize>(CTaille));
    // Closing flushes the stream's buffer to the system within the timed pass; nothing forces the
    // data on to the device.
    o.close();
    // The digest is taken from the buffer in memory, so Arg(1) adds only the hashing.
    if (s.range(0)) benchmark::DoNotOptimize(CalculerMD5(e.Octets.Octets().data(), CTaille));
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CTaille));
}
BENCHMARK(BM_EcritureSimpleDixMo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LectureSimpleDixMo(benchmark::State& s) {
  TEcoleDocuments& e = Ecole();
  const std::string LChemin = Dossier() + "/simple.bin";
  {
    // Writing the file here frees this benchmark from needing the write benchmark to have run
    // first, for instance under a filter. The inner scope closes the stream, and so flushes it,
    // before the first read.
    std::ofstream o(LChemin, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(e.Octets.Octets().data()),
            static_cast<std::streamsize>(CTaille));
  }
  for (auto _ : s) {
    std::ifstream i(LChemin, std::ios::binary);
    // The buffer is allocated and zero-filled in each pass, so that cost is part of the baseline.
    std::string LContenu(CTaille, '\0');
    if (!i.read(LContenu.data(), static_cast<std::streamsize>(CTaille))) s.SkipWithError("lecture");
    if (s.range(0)) benchmark::DoNotOptimize(CalculerMD5(LContenu.data(), LContenu.size()));
    benchmark::DoNotOptimize(LContenu.data());
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CTaille));
}
BENCHMARK(BM_LectureSimpleDixMo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_documents_eleve
}  // namespace tessaron
