// A school base file read through the school layout, each section's content
// read through a formatter over that section's bytes alone: two data
// sections of 100,000 articles each (a number and a short text) read whole
// by the container, beside the same two contents read straight from memory
// by their stored data (no section, no copy) and beside a plain copy of the
// file's bytes. Counters: MB/s of the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "database/FichierReseau.h"
#include "essais/Octets.h"
#include "essais/SectionsEssai.h"
#include "foundation/noyau/Flux.h"
#include "school/files/ListeNetFormatterClassSco.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_sections_base_sco {
namespace {

using essai::Chaine;
using essai::Entier;
using essai::Octets;
using essai::operator+;

constexpr int32_t KArticles = 100000;

Octets Contenu(int32_t APremier) {
  Octets r = Entier(KArticles);
  r.reserve(static_cast<size_t>(KArticles) * 20);
  for (int32_t i = 0; i < KArticles; ++i) {
    const Octets a = Entier(APremier + i) + Chaine("article " + std::to_string(i));
    r.insert(r.end(), a.begin(), a.end());
  }
  return r;
}

Octets Section(const std::string& ANom, const Octets& AContenu) {
  return Chaine("DATA") + Chaine(ANom) + Chaine("TNetDonneeEssai") +
         Entier(static_cast<int32_t>(AContenu.size())) + AContenu;
}

// Header variant 3 of version 24.0.5.0 announcing two data sections, the
// container's parameter string, then T1 and T2.
struct TFichierSections {
  Octets T1 = Contenu(1), T2 = Contenu(KArticles + 1);
  Octets Fichier;
  TFichierSections() {
    Octets LBase(48);
    LBase[0] = 2;
    const Octets p = Chaine("p");
    Fichier = Octets{0x53, 0x16, 1, 3} + Entier(1) + Entier(4) + Entier(24) + Entier(0) +
              Entier(5) + Entier(0) + LBase + Chaine("PARAM") +
              Entier(static_cast<int32_t>(p.size())) + p + Section("T1", T1) + Section("T2", T2);
  }
};

const TFichierSections& Sections() {
  static const TFichierSections f;
  return f;
}

void BM_SectionsBaseSco_Lire(benchmark::State& AEtat) {
  const Octets& LOctets = Sections().Fichier;
  auto LBase = Nouveau<essai::TNetBaseEssai>(Nouveau<TListeNetFormatterClassSco>());
  LBase->FVersion = LBase->FVersionFichier = LBase->FVersionProgramme = {24, 0, 5, 0};
  auto LConteneur = Nouveau<essai::TFichierNetBaseEssai>(
      LBase.get(), TBinaryFormatterClass::De<TBinaryFormatter>(), u".kiv");
  auto T1 = essai::NouvelleDonnee(u"T1");
  auto T2 = essai::NouvelleDonnee(u"T2");
  LConteneur->AjouterNetDonnee(T1.get());
  LConteneur->AjouterNetDonnee(T2.get());
  TMemoryStream LFlux(LOctets);
  for (auto _ : AEtat) {
    LFlux.SetPosition(0);
    LConteneur->SetFichierReseau(Nouveau<TFichierReseau>(&LFlux, TBinaryFormatterClass{}, false));
    IPtr<IErreur> e;
    LConteneur->Lire(nullptr, nullptr, e);
    if (e || T2->FArticles.size() != KArticles) AEtat.SkipWithError("lecture en échec");
    LConteneur->Fermer();
  }
  LConteneur->RetirerNetDonnee(T1.get());
  LConteneur->RetirerNetDonnee(T2.get());
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(LOctets.size()));
}
BENCHMARK(BM_SectionsBaseSco_Lire)->Unit(benchmark::kMillisecond);

void BM_SectionsBaseSco_LireSansSection(benchmark::State& AEtat) {
  const TFichierSections& f = Sections();
  auto T1 = essai::NouvelleDonnee(u"T1");
  auto T2 = essai::NouvelleDonnee(u"T2");
  TMemoryStream LFlux1(f.T1), LFlux2(f.T2);
  auto f1 = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux1);
  auto f2 = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux2);
  for (auto _ : AEtat) {
    LFlux1.SetPosition(0);
    LFlux2.SetPosition(0);
    T1->Deserialiser(f1.get(), nullptr);
    T2->Deserialiser(f2.get(), nullptr);
    benchmark::DoNotOptimize(T2->FArticles.data());
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(f.Fichier.size()));
}
BENCHMARK(BM_SectionsBaseSco_LireSansSection)->Unit(benchmark::kMillisecond);

void BM_SectionsBaseSco_Copie(benchmark::State& AEtat) {
  const Octets& LOctets = Sections().Fichier;
  std::vector<uint8_t> LCopie(LOctets.size());
  for (auto _ : AEtat) {
    std::memcpy(LCopie.data(), LOctets.data(), LOctets.size());
    benchmark::ClobberMemory();
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(LOctets.size()));
}
BENCHMARK(BM_SectionsBaseSco_Copie)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_sections_base_sco
}  // namespace tessaron
