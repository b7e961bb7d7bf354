// The generated school (the standard sizes) written once to a file of a
// private folder under TMPDIR, named after the benchmark; the file and its
// folder are removed with it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"

namespace tessaron::banc {

class TFichierEcoleGeneree {
 public:
  explicit TFichierEcoleGeneree(const std::string& ANom) {
    const char* d = std::getenv("TMPDIR");
    FDossier =
        std::string(d ? d : "/tmp") + "/tessaron_bench_" + ANom + "_" + std::to_string(::getpid());
    FFichier = FDossier + "/ecole.kiv";
    ::mkdir(FDossier.c_str(), 0700);
    // The school outlives the writer, which lets go of its base first.
    std::unique_ptr<TEcoleGenereeSco> LEcole;
    TEcritureBaseEcole LEcriture;
    LEcole = std::make_unique<TEcoleGenereeSco>(KEcoleStandard,
                                                [&](TBaseXiSco* ABase) { LEcriture.Lier(ABase); });
    if (const IPtr<IErreur> e = LEcriture.Creer(FFichier); e && e->EstErreur()) {
      std::fprintf(stderr, "%s: %s\n", ANom.c_str(), TexteErreur(e).c_str());
      std::abort();
    }
  }
  ~TFichierEcoleGeneree() {
    ::unlink(FFichier.c_str());
    ::rmdir(FDossier.c_str());
  }
  TFichierEcoleGeneree(const TFichierEcoleGeneree&) = delete;
  TFichierEcoleGeneree& operator=(const TFichierEcoleGeneree&) = delete;

  const std::string& Fichier() const { return FFichier; }

 private:
  std::string FDossier, FFichier;
};

}  // namespace tessaron::banc
