// Reading a request's form: the file field of a 50 MiB multipart body as
// the browser console's base upload sends it, beside a bare memmem scan for
// its end marker (the floor: any reader must find that marker); and a
// parameter of a 64 KiB URL-encoded POST through the exchange, beside the
// UTF-8 decoding of the body that it starts with.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>

#include "web/EchangeConnexionHttp.h"
#include "web/UtilitaireConnexionHttp.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_http_multipart {
namespace {

constexpr size_t KTailleFichier = 50u << 20;
constexpr const char* KFrontiere = "----WebKitFormBoundary7MA4YWxkTrZu0gW";

// Random bytes with lines and dashes here and there, as a base file holds them.
std::string OctetsFichier(size_t ATaille) {
  std::string r(ATaille, '\0');
  std::mt19937_64 g(42);
  for (size_t i = 0; i + 8 <= ATaille; i += 8) {
    const uint64_t v = g();
    std::memcpy(r.data() + i, &v, 8);
  }
  for (size_t i = 997; i + 4 < ATaille; i += 4093) std::memcpy(r.data() + i, "\r\n--", 4);
  return r;
}

const std::string& CorpsMultiPartie() {
  static const std::string LCorps = [] {
    const std::string f = KFrontiere;
    return "--" + f + "\r\nContent-Disposition: form-data; name=\"nom\"\r\n\r\nbase.sco\r\n--" + f +
           "\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"Base "
           "\xC3\xA9t\xC3\xA9.sco\"\r\n"
           "Content-Type: application/octet-stream\r\n\r\n" +
           OctetsFichier(KTailleFichier) + "\r\n--" + f + "--\r\n";
  }();
  return LCorps;
}

void BM_MultiPartieChampFichier50Mio(benchmark::State& AEtat) {
  const std::string& LCorps = CorpsMultiPartie();
  const UString LFrontiere = U(KFrontiere);
  for (auto _ : AEtat) {
    std::string_view LValeur;
    UString LNomFichier;
    if (!TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(
            u"fichier", LFrontiere, LValeur, LNomFichier, LCorps) ||
        LValeur.size() != KTailleFichier)
      AEtat.SkipWithError("champ non lu");
    benchmark::DoNotOptimize(LValeur.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LCorps.size()));
}
BENCHMARK(BM_MultiPartieChampFichier50Mio)->Unit(benchmark::kMillisecond);

void BM_MultiPartieMemmemReference50Mio(benchmark::State& AEtat) {
  const std::string& LCorps = CorpsMultiPartie();
  const std::string LFin = std::string("\r\n--") + KFrontiere;
  // From the file's first byte: the earlier fields end with the same marker.
  const size_t LDebut = LCorps.find("\r\n\r\n", LCorps.find("filename=")) + 4;
  for (auto _ : AEtat) {
    // memmem is pure: the body's address is made opaque so each pass scans.
    const char* d = LCorps.data() + LDebut;
    benchmark::DoNotOptimize(d);
    const void* p = ::memmem(d, LCorps.size() - LDebut, LFin.data(), LFin.size());
    if (p != LCorps.data() + LDebut + KTailleFichier)
      AEtat.SkipWithError("marque de fin mal placee");
    benchmark::DoNotOptimize(p);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LCorps.size()));
}
BENCHMARK(BM_MultiPartieMemmemReference50Mio)->Unit(benchmark::kMillisecond);

std::string CorpsUrlEncode() {
  std::string r;
  for (int i = 0; r.size() < (64u << 10); ++i)
    r += "champ" + std::to_string(i) + "=valeur+%C3%A9t%C3%A9+" + std::to_string(i * 7) + "&";
  return r + "cherche=trouv%C3%A9";
}

IPtr<TEchangeConnexionHttp> EchangePost(const std::string& ACorps) {
  auto e = Nouveau<TEchangeConnexionHttp>(u"/kiv/administration/serveur");
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode("POST");
  r.Cible = "/kiv/administration/serveur/soap?x=1";
  r.AjouterEntete("Content-Type", "application/x-www-form-urlencoded");
  r.AdresseLocale.ss_family = AF_INET;
  e->AjouterAuCorps(ACorps.data(), static_cast<int64_t>(ACorps.size()));
  e->DecoderAdressesEtUrl();
  return e;
}

void BM_GetParametrePost64Kio(benchmark::State& AEtat) {
  const std::string LCorps = CorpsUrlEncode();
  auto e = EchangePost(LCorps);
  for (auto _ : AEtat) {
    UString v = e->GetParametre(u"cherche");
    if (v != u"trouvé") AEtat.SkipWithError("parametre non lu");
    benchmark::DoNotOptimize(v);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LCorps.size()));
}
BENCHMARK(BM_GetParametrePost64Kio);

void BM_DecodageUtf8Reference64Kio(benchmark::State& AEtat) {
  const std::string LCorps = CorpsUrlEncode();
  for (auto _ : AEtat) benchmark::DoNotOptimize(DepuisUtf8(LCorps));
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * LCorps.size()));
}
BENCHMARK(BM_DecodageUtf8Reference64Kio);

}  // namespace
}  // namespace banc_http_multipart
}  // namespace tessaron
