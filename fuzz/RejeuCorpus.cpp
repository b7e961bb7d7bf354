// Without libFuzzer, a fuzz target becomes a program that replays the files
// given (or every file of the folders given) through its
// LLVMFuzzerTestOneInput: the seed corpus is then a test of the ordinary
// builds, under their sanitizers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> LFichiers;
  for (int i = 1; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const auto& e : fs::directory_iterator(argv[i]))
        if (e.is_regular_file()) LFichiers.push_back(e.path());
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
    LLVMFuzzerTestOneInput(LOctets.data(), LOctets.size());
  }
  std::printf("%zu inputs replayed\n", LFichiers.size());
  return LFichiers.empty() ? 1 : 0;
}
