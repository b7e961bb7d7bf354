// Base-file container: a whole base of 20 stored tables and 200,000
// articles in all (about 160 stored bytes each), written to its file (image
// in memory sent to a temporary file section by section as it is built,
// fsync, rename, fsync of the folder, fsync of the new file) and read back,
// beside a plain copy of a file of the same size, without and with the same
// fsyncs and rename.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "database/FichierNetBase.h"
#include "database/NetXi.h"
#include "database/Xi.h"
#include "essais/SectionsEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_fichier_net_base {

struct TypeArticleBase {
  uint32_t Ident = 0;
  UString Nom;
  int32_t Valeur = 0;
  int32_t Genre = 0;
  double Date = 0;
};
TS_DECRIRE_RECORD(TypeArticleBase, (Ident, Nom, Valeur, Genre, Date))

class TXiArticlesBase : public TXiClientServeur<TypeArticleBase> {
 public:
  TS_CLASSE(TXiArticlesBase, TXiClientServeur<TypeArticleBase>)
};

class TNetXiBase : public TNetXi {
 public:
  TS_CLASSE(TNetXiBase, TNetXi)
  TNetXiBase(const UString& ANom, TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, ANom, ATable) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeArticleBase>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeArticleBase*>(AMemoire) = *static_cast<const TypeArticleBase*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<TypeArticleBase*>(AStocke) = *static_cast<const TypeArticleBase*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
};

namespace {

constexpr int KTables = 20;
constexpr int KArticlesParTable = 10000;

std::string Dossier() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_fichier_net_base_" +
         std::to_string(getpid());
}

// A stored base: its tables, their stored forms and its container.
struct TBase {
  explicit TBase(bool ARemplir) {
    Base = Nouveau<essai::TNetBaseEssai>(Nouveau<essai::TListeSectionsEssai>());
    Conteneur = Nouveau<TFichierNetBase>(Base.get(), TBinaryFormatterClass::De<TBinaryFormatter>(),
                                         u".ess");
    IPtr<IErreur> e;
    Conteneur->SetChemin(DepuisUtf8(Dossier() + "/base.ess"), false, e);
    for (int t = 0; t < KTables; ++t) {
      auto LTable = Nouveau<TXiArticlesBase>();
      auto LNetXi = Nouveau<TNetXiBase>(u"TABLE" + DepuisUtf8(std::to_string(t)), LTable.get());
      Tables.push_back(LTable);
      NetXis.push_back(LNetXi);
      Conteneur->AjouterNetDonnee(LNetXi.get());
      if (!ARemplir) continue;
      for (int i = 0; i < KArticlesParTable; ++i) {
        TypeArticleBase a{0, UString(120, u'a' + (i + t) % 26), i, t, 45000.5 + i};
        LTable->CreerArticle(a);
      }
    }
  }
  ~TBase() {
    // The container first, then the stored forms, then their tables.
    Conteneur.reset();
    NetXis.clear();
    Tables.clear();
  }
  int64_t Articles() const {
    int64_t n = 0;
    for (const auto& t : Tables) n += t->NbArticles();
    return n;
  }

  IPtr<essai::TNetBaseEssai> Base;
  std::vector<IPtr<TXiArticlesBase>> Tables;
  std::vector<IPtr<TNetXiBase>> NetXis;
  IPtr<TFichierNetBase> Conteneur;
};

TBase* GBaseRemplie = nullptr;

TBase& BaseRemplie() {
  if (!GBaseRemplie) {
    ::mkdir(Dossier().c_str(), 0700);
    GBaseRemplie = new TBase(true);
  }
  return *GBaseRemplie;
}

int64_t TailleFichier(const std::string& AChemin) {
  struct stat e;
  return ::stat(AChemin.c_str(), &e) == 0 ? e.st_size : 0;
}

// Writes the filled base to its file once, returns its size.
int64_t EcrireBaseUneFois() {
  TBase& b = BaseRemplie();
  if (!b.Conteneur->GetFichierReseau()) {
    IPtr<IErreur> e;
    b.Conteneur->Creer(GOF_LectureEcritureExclusive, e);
    b.Conteneur->Ecrire(nullptr, nullptr, e);
    if (e) std::abort();
    b.Conteneur->Fermer();
  }
  return TailleFichier(Dossier() + "/base.ess");
}

void BM_EcritureBaseComplete(benchmark::State& AEtat) {
  const int64_t LTaille = EcrireBaseUneFois();
  TBase& b = BaseRemplie();
  IPtr<IErreur> e;
  b.Conteneur->Ouvrir(GOF_LectureEcritureExclusive, false, e);
  for (auto _ : AEtat) {
    b.Conteneur->Ecrire(nullptr, nullptr, e);
    if (e) std::abort();
  }
  b.Conteneur->Fermer();
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * LTaille);
  AEtat.counters["octets"] = double(LTaille);
}
BENCHMARK(BM_EcritureBaseComplete)->Unit(benchmark::kMillisecond)->UseRealTime();

// The image alone, built in memory: the write without the disk.
void BM_ImageBaseEnMemoire(benchmark::State& AEtat) {
  const int64_t LTaille = EcrireBaseUneFois();
  TBase& b = BaseRemplie();
  for (auto _ : AEtat) {
    TMemoryStream m;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &m);
    IPtr<IErreur> e;
    b.Conteneur->Ecrire(f.get(), nullptr, e);
    if (e) std::abort();
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * LTaille);
}
BENCHMARK(BM_ImageBaseEnMemoire)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg 0: straight from the file stream; arg 1: from an in-memory copy of
// the file, read while the file stays held, as the base reader does.
void BM_LectureBaseComplete(benchmark::State& AEtat) {
  const int64_t LTaille = EcrireBaseUneFois();
  const bool LEnMemoire = AEtat.range(0) != 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* b = new TBase(false);
    AEtat.ResumeTiming();
    IPtr<IErreur> e;
    b->Conteneur->Ouvrir(GOF_LectureSeule, false, e);
    IPtr<TFichierReseau> LFichier;
    if (LEnMemoire) {
      LFichier = b->Conteneur->GetFichierReseau();
      auto* m = new TMemoryStream;
      m->Octets().reserve(static_cast<size_t>(LFichier->GetFlux()->GetSize()));
      m->CopyFrom(*LFichier->GetFlux(), 0);
      m->SetPosition(0);
      b->Conteneur->SetFichierReseau(
          Nouveau<TFichierReseau>(m, LFichier->GetClasseFormatter(), true));
    }
    b->Conteneur->Lire(nullptr, nullptr, e);
    if (e || b->Articles() != int64_t(KTables) * KArticlesParTable) std::abort();
    AEtat.PauseTiming();
    delete b;
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * LTaille);
}
BENCHMARK(BM_LectureBaseComplete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plain copy of a file of the same size, with or without the fsyncs and
// the rename of a safe replacement.
void Copier(const std::string& ASource, const std::string& ACible, bool ASynchroniser) {
  const int s = ::open(ASource.c_str(), O_RDONLY);
  const std::string LTemporaire = ASynchroniser ? ACible + ".tmp" : ACible;
  const int c = ::open(LTemporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char> LTampon(1 << 16);
  for (ssize_t n; (n = ::read(s, LTampon.data(), LTampon.size())) > 0;)
    if (::write(c, LTampon.data(), size_t(n)) != n) std::abort();
  if (ASynchroniser) {
    ::fsync(c);
    ::rename(LTemporaire.c_str(), ACible.c_str());
    const int d = ::open(Dossier().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(d);
    ::close(d);
  }
  ::close(c);
  ::close(s);
}

void BM_CopieFichierBrute(benchmark::State& AEtat) {
  const int64_t LTaille = EcrireBaseUneFois();
  const bool LSynchroniser = AEtat.range(0) != 0;
  for (auto _ : AEtat) Copier(Dossier() + "/base.ess", Dossier() + "/copie.ess", LSynchroniser);
  ::unlink((Dossier() + "/copie.ess").c_str());
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * LTaille);
}
BENCHMARK(BM_CopieFichierBrute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool KNettoyage = banc::ApresLesMesures([] {
  delete GBaseRemplie;
  GBaseRemplie = nullptr;
  const std::string d = Dossier();
  ::unlink((d + "/base.ess").c_str());
  ::rmdir(d.c_str());
});

}  // namespace
}  // namespace banc_fichier_net_base
}  // namespace tessaron
