// The complete stream of the base in service, as a client's download asks
// for it (TGestionProductionFluxNetBase::Produire, uncompressed), for a base
// file of 20 stored tables and 200,000 articles in all (about 160 stored
// bytes each), beside a plain read of the same file; bytes per second of
// the file.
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
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/files/FluxNetBase.h"
#include "school/files/ListeNetBases.h"
#include "school/files/tests/BaseAfficheeEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_flux_net_base {

// Writes a base file of filled tables, opens it through a list of bases, and times the production
// of its complete stream beside a raw read of the same file. The record, table and TNetXiFlux
// types exist to fill and store the articles; EcrireFichier uses them once and releases them.
// TServeurBanc then reopens the file read-only and publishes its list in the extension dictionary.
// Both benchmarks share that one server, created on first use before their timed loops and deleted
// by the final cleanup, which also removes the file.
struct TypeArticleFlux {
  uint32_t Ident = 0;
  UString Nom;
  int32_t Valeur = 0;
  int32_t Genre = 0;
  double Date = 0;
};
TS_DECRIRE_RECORD(TypeArticleFlux, (Ident, Nom, Valeur, Genre, Date))

class TXiArticlesFlux : public TXiClientServeur<TypeArticleFlux> {
 public:
  TS_CLASSE(TXiArticlesFlux, TXiClientServeur<TypeArticleFlux>)
};

class TNetXiFlux : public TNetXi {
 public:
  TS_CLASSE(TNetXiFlux, TNetXi)
  TNetXiFlux(const UString& ANom, TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, ANom, ATable) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeArticleFlux>();
  }
  // Stored and in-memory forms are the same type here, so converting is a plain record assignment
  // in both directions. Both pointers must designate constructed TypeArticleFlux objects, since
  // the UString member is assigned, not built.
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeArticleFlux*>(AMemoire) = *static_cast<const TypeArticleFlux*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<TypeArticleFlux*>(AStocke) = *static_cast<const TypeArticleFlux*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
};

namespace {

constexpr int KTables = 20;
constexpr int KArticlesParTable = 10000;

// The process id keeps simultaneous runs apart. The path is worked out again at each call, so
// TMPDIR must not change between the writing of the file and its removal.
std::string Dossier() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_flux_net_base_" + std::to_string(getpid());
}

std::string Fichier() {
  return Dossier() + "/base.ess";
}

// Writes the base file of 20 filled tables; its size.
int64_t EcrireFichier() {
  ::mkdir(Dossier().c_str(), 0700);
  auto LBase = Nouveau<essai::TNetBaseEssai>(Nouveau<essai::TListeSectionsEssai>());
  auto LConteneur =
      Nouveau<TFichierNetBase>(LBase.get(), TBinaryFormatterClass::De<TBinaryFormatter>(), u".ess");
  IPtr<IErreur> e;
  LConteneur->SetChemin(DepuisUtf8(Fichier()), false, e);
  std::vector<IPtr<TXiArticlesFlux>> LTables;
  std::vector<IPtr<TNetXiFlux>> LNetXis;
  for (int t = 0; t < KTables; ++t) {
    LTables.push_back(Nouveau<TXiArticlesFlux>());
    LNetXis.push_back(
        Nouveau<TNetXiFlux>(u"TABLE" + DepuisUtf8(std::to_string(t)), LTables.back().get()));
    LConteneur->AjouterNetDonnee(LNetXis.back().get());
    for (int i = 0; i < KArticlesParTable; ++i) {
      // The letter shifts with the table and the article: t = 3, i = 25 gives 28 % 26 = 2, a name
      // of 120 times "c", with Valeur 25, Genre 3 and Date 45025.5.
      TypeArticleFlux a{0, UString(120, u'a' + (i + t) % 26), i, t, 45000.5 + i};
      LTables.back()->CreerArticle(a);
    }
  }
  LConteneur->Creer(GOF_LectureEcritureExclusive, e);
  LConteneur->Ecrire(nullptr, nullptr, e);
  if (e) std::abort();
  LConteneur->Fermer();
  // The container goes first, then the stored forms, then the tables, because each was given raw
  // pointers to the next. Left to scope exit, the reverse order of declaration would destroy the
  // two vectors before the container.
  LConteneur = nullptr;
  LNetXis.clear();
  LTables.clear();
  struct stat s {};
  return ::stat(Fichier().c_str(), &s) == 0 ? s.st_size : 0;
}

// The list of open bases whose rank 0 holds that file open.
struct TServeurBanc {
  IPtr<essai::TInstanciateurNB> Instanciateur = Nouveau<essai::TInstanciateurNB>();
  IPtr<TListeNetBases> Liste = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(Instanciateur));
  // This initializer writes the file, so it exists before the constructor body opens it. Members
  // are initialised in declaration order, which also makes Instanciateur ready for Liste.
  int64_t Taille = EcrireFichier();
  TServeurBanc() {
    // The benchmark passes no base to Produire; the list is made reachable here, under its
    // interface identifier.
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID,
                                                       IPtr<IInterface>(Liste));
    TNetBase* b = Liste->CreerBase(0, nullptr);
    b->SetChemin(DepuisUtf8(Fichier()), false);
    b->OuvrirFichier({GOF_LectureSeule}, nullptr, nullptr);
    // Catches a base that did not open or a file cut short, before anything is timed.
    if (b->GetTailleBase() != Taille) std::abort();
  }
  ~TServeurBanc() {
    Liste->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  }
};

TServeurBanc* GServeur = nullptr;

TServeurBanc& Serveur() {
  // Created on demand, so a run that filters out both benchmarks never writes the file.
  if (!GServeur) GServeur = new TServeurBanc;
  return *GServeur;
}

void BM_FluxCompletBase(benchmark::State& AEtat) {
  TServeurBanc& s = Serveur();
  auto LProduction = Nouveau<TGestionProductionFluxNetBase>();
  auto LDemande = Nouveau<TInfosProductionFluxNetBase>(true, true);
  for (auto _ : AEtat) {
    // A new stream per pass, so the size check below sees one production alone; the growth of its
    // buffer is part of the time.
    TMemoryStream LFlux;
    IPtr<TInfosFlux> LProduit;
    LProduction->Produire(LDemande.get(), &LFlux, LProduit);
    if (LFlux.GetSize() < s.Taille) std::abort();
    benchmark::DoNotOptimize(LFlux.Octets().data());
  }
  // Counts the bytes of the file, not those of the stream, which may be longer, so the rate
  // compares directly with the raw read.
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * s.Taille);
}
BENCHMARK(BM_FluxCompletBase)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same file read whole into memory, as a plain copy would.
void BM_LectureFichierBrute(benchmark::State& AEtat) {
  TServeurBanc& s = Serveur();
  std::vector<char> LTampon;
  for (auto _ : AEtat) {
    // The capacity is kept from one pass to the next, but the zero fill is repeated and timed.
    LTampon.assign(static_cast<size_t>(s.Taille), 0);
    const int f = ::open(Fichier().c_str(), O_RDONLY);
    size_t LLus = 0;
    // A read may return fewer bytes than asked, hence the loop. It ends at end of file, on an
    // error, or when the buffer is full and zero bytes are requested; the size check then rejects
    // a short total, including after a failed open.
    for (ssize_t n; (n = ::read(f, LTampon.data() + LLus, LTampon.size() - LLus)) > 0;)
      LLus += size_t(n);
    ::close(f);
    if (int64_t(LLus) != s.Taille) std::abort();
    benchmark::DoNotOptimize(LTampon.data());
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * s.Taille);
}
BENCHMARK(BM_LectureFichierBrute)->Unit(benchmark::kMillisecond)->UseRealTime();

// Initialising this constant registers the cleanup. The server is deleted first, to empty its list
// before the file is unlinked, and rmdir comes last because it needs an empty folder. If no
// benchmark used the server, deleting the null pointer does nothing.
const bool KNettoyage = banc::ApresLesMesures([] {
  delete GServeur;
  GServeur = nullptr;
  ::unlink(Fichier().c_str());
  ::rmdir(Dossier().c_str());
});

}  // namespace
}  // namespace banc_flux_net_base
}  // namespace tessaron
