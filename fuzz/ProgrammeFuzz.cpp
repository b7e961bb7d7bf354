// The program of every fuzz target. The target is the one named by the name
// the program is called by (a link named after it), else by its first
// argument, which is then taken out. With libFuzzer the rest of the command
// line goes to its driver; without it, the program replays the files given
// (or every file of the folders given) through the target, so that every
// build runs the seed corpora under its sanitizers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/CiblesFuzz.h"

#if TESSARON_LIBFUZZER
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*UserCb)(const uint8_t* Data, size_t Size));
#endif

namespace {

using tessaron::KCiblesFuzz;
using tessaron::KNombreCiblesFuzz;
using tessaron::TCibleFuzz;

const TCibleFuzz* Cible(const char* ANom) {
  for (size_t i = 0; i < KNombreCiblesFuzz; ++i)
    if (std::strcmp(KCiblesFuzz[i].Nom, ANom) == 0) return &KCiblesFuzz[i];
  return nullptr;
}

#if !TESSARON_LIBFUZZER
int Rejouer(int argc, char** argv, const TCibleFuzz& ACible) {
  namespace fs = std::filesystem;
  std::vector<fs::path> LFichiers;
  for (int i = 1; i < argc; ++i) {
    std::error_code e;
    if (fs::is_directory(argv[i], e)) {
      for (const auto& f : fs::directory_iterator(argv[i]))
        if (f.is_regular_file()) LFichiers.push_back(f.path());
    } else {
      LFichiers.emplace_back(argv[i]);
    }
  }
  std::sort(LFichiers.begin(), LFichiers.end());
  for (const auto& f : LFichiers) {
    std::ifstream LFlux(f, std::ios::binary);
    if (!LFlux) {
      std::fprintf(stderr, "%s: unreadable\n", f.c_str());
      return 1;
    }
    std::vector<uint8_t> LOctets((std::istreambuf_iterator<char>(LFlux)),
                                 std::istreambuf_iterator<char>());
    ACible.Tester(LOctets.data(), LOctets.size());
  }
  std::printf("%s: %zu inputs replayed\n", ACible.Nom, LFichiers.size());
  return LFichiers.empty() ? 1 : 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const char* LAppel = argc > 0 ? argv[0] : "fuzz_cibles";
  if (const char* s = std::strrchr(LAppel, '/')) LAppel = s + 1;
  const TCibleFuzz* LCible = Cible(LAppel);
  if (!LCible && argc > 1) {
    LCible = Cible(argv[1]);
    if (!LCible) {
      std::fprintf(stderr, "fuzz_cibles: no fuzz target \"%s\"\n", argv[1]);
      return 2;
    }
    // The target's name is not the driver's.
    for (int i = 1; i < argc - 1; ++i) argv[i] = argv[i + 1];
    argv[--argc] = nullptr;
  }
  if (!LCible) {
    std::fprintf(stderr, "usage: fuzz_cibles TARGET [options] [inputs or folders]\ntargets:");
    for (size_t i = 0; i < KNombreCiblesFuzz; ++i) std::fprintf(stderr, " %s", KCiblesFuzz[i].Nom);
    std::fprintf(stderr, "\n");
    return 2;
  }
#if TESSARON_LIBFUZZER
  return LLVMFuzzerRunDriver(&argc, &argv, LCible->Tester);
#else
  return Rejouer(argc, argv, *LCible);
#endif
}
