// The response compressor: a 1 MiB script deflated at level 1 in one call
// (TZCompresseurHttp, what the connection server sends), beside a memcpy of
// the same bytes (the floor) and zlib's level 6 over the same raw DEFLATE
// settings (what a default level would cost). Bytes per second of input.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>

#include "web/CompresseursHttp.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_compression_http {
namespace {

// A script of 1 MiB: statements built from a small vocabulary, as the
// console's minified scripts repeat their names.
const std::string& Script() {
  static const std::string LScript = [] {
    static const char* const KMots[] = {
        "function", "var",  "return", "this.", "document", "getElementById", "if(", "else", "){",
        "};",       "null", "length", "push(", "jQuery(",  "\"kiv\"",        "0",   "1",    "i++",
        "for(",     "=",    "+",      ","};
    std::mt19937 g(7);
    std::string r;
    while (r.size() < (1u << 20)) r += KMots[g() % (sizeof KMots / sizeof *KMots)];
    r.resize(1u << 20);
    return r;
  }();
  return LScript;
}

void BM_DeflateNiveau1(benchmark::State& AEtat) {
  auto c = Nouveau<TZCompresseurHttp>();
  size_t LSortie = 0;
  for (auto _ : AEtat) {
    std::string b = Script();
    c->CompresserOctets(b);
    LSortie = b.size();
    benchmark::DoNotOptimize(b.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Script().size()));
  AEtat.counters["rapport"] = static_cast<double>(LSortie) / static_cast<double>(Script().size());
}
BENCHMARK(BM_DeflateNiveau1)->Unit(benchmark::kMillisecond);

void BM_DeflateNiveau6(benchmark::State& AEtat) {
  size_t LSortie = 0;
  for (auto _ : AEtat) {
    std::string b = Script();
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string r(deflateBound(&z, static_cast<uLong>(b.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(b.data());
    z.avail_in = static_cast<uInt>(b.size());
    z.next_out = reinterpret_cast<Bytef*>(r.data());
    z.avail_out = static_cast<uInt>(r.size());
    deflate(&z, Z_FINISH);
    LSortie = r.size() - z.avail_out;
    deflateEnd(&z);
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Script().size()));
  AEtat.counters["rapport"] = static_cast<double>(LSortie) / static_cast<double>(Script().size());
}
BENCHMARK(BM_DeflateNiveau6)->Unit(benchmark::kMillisecond);

void BM_CopieScript(benchmark::State& AEtat) {
  std::string b(Script().size(), '\0');
  for (auto _ : AEtat) {
    std::memcpy(b.data(), Script().data(), b.size());
    benchmark::DoNotOptimize(b.data());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Script().size()));
}
BENCHMARK(BM_CopieScript)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_compression_http
}  // namespace tessaron
