// The calendar export over the generated school: every pupil's calendar of
// the year written to files, in events per second beside the teachers'
// calendars of the same school; and 100,000 event times taken from local
// time to UTC beside formatting the same times without conversion.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/EcoleGenereeSco.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/exchange/IcalEmploi.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_export_ical {
namespace {

banc::TEcoleGenereeSco& EcoleIcal() {
  static banc::TEcoleGenereeSco LEcole(banc::KEcoleRealiste);
  return LEcole;
}

struct TDossierIcal {
  std::string Chemin;
  TDossierIcal() {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/banc-ical-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Chemin = LModele;
  }
  ~TDossierIcal() {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
};

// Writes the calendars of ARessources; the events written, counted once.
void BancCalendriers(benchmark::State& AEtat, const std::vector<uint32_t>& ANumeros,
                     TypeGenreRessourceImp AGenre) {
  TBaseXiSco* b = &*EcoleIcal().Base;
  ::setenv("TZ", "Europe/Paris", 1);
  ::tzset();
  const TDossierIcal LDossier;
  TRenduCoursSCO LTitre, LDescription;
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  TypeListeRessourceImp l;
  for (uint32_t n : ANumeros) l.Append({n, AGenre});
  const TListeExportIcalSco LListe(l);
  int64_t LEvenements = 0;
  {
    TExportIcalEmploi x(b, LAnnee, LTitre, LDescription, U(LDossier.Chemin), false, true, false,
                        false, nullptr, false);
    for (const TypeRessourceImp& r : l) {
      std::vector<UString> f;
      x.GenererFluxICAL(r, {impAvecClassePourClasse, impAvecPartiePourClasse}, f);
      for (size_t i = 0; (i = f[0].find(u"BEGIN:VEVENT", i)) != UString::npos; ++i) ++LEvenements;
    }
  }
  for (auto _ : AEtat) {
    TExportIcalEmploi x(b, LAnnee, LTitre, LDescription, U(LDossier.Chemin), false, true, false,
                        false, nullptr, false);
    benchmark::DoNotOptimize(
        x.GenererICAL(LListe, {impAvecClassePourClasse, impAvecPartiePourClasse}));
  }
  AEtat.counters["evenements_par_s"] = benchmark::Counter(
      double(LEvenements) * double(AEtat.iterations()), benchmark::Counter::kIsRate);
  AEtat.counters["calendriers"] = double(l.Count());
}

void BM_Ical_Eleves(benchmark::State& AEtat) {
  BancCalendriers(AEtat, EcoleIcal().Eleves, EleveImp);
}
BENCHMARK(BM_Ical_Eleves)->Unit(benchmark::kMillisecond)->Iterations(1);

// The baseline: the teachers' calendars of the same school.
void BM_Ical_Professeurs(benchmark::State& AEtat) {
  BancCalendriers(AEtat, EcoleIcal().Ressources[TypeGenreRessource::Professeur], ProfesseurImp);
}
BENCHMARK(BM_Ical_Professeurs)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100,000 event times: twenty a day from 08:00, every half hour, over
// 5,000 days (both clock changes of each year among them, never their gap).
double DateHeureIcalBanc(int i) {
  return 45900 + i / 20 + 8.0 / 24 + (i % 20) / 48.0;
}
std::vector<UString> HeuresIcal() {
  std::vector<UString> r;
  for (int i = 0; i < 100000; ++i)
    r.push_back(FormaterDateHeureIcal(DateHeureIcalBanc(i)).substr(0, 15));
  return r;
}

class TExportIcalBanc : public TExportIcal {
 public:
  TExportIcalBanc() : TExportIcal(TypeDomaine(), true, false, u"") {}
  bool GenererICAL(const TListeExportIcal&, const TypeOptionsFiltreCours&) override {
    return false;
  }
};

void BM_Ical_EnDateHeureUtc(benchmark::State& AEtat) {
  ::setenv("TZ", "Europe/Paris", 1);
  ::tzset();
  const std::vector<UString> LHeures = HeuresIcal();
  TExportIcalBanc x;
  for (auto _ : AEtat)
    for (const UString& h : LHeures) benchmark::DoNotOptimize(x.EnDateHeureUtc(h));
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(LHeures.size()));
}
BENCHMARK(BM_Ical_EnDateHeureUtc)->Unit(benchmark::kMillisecond);

// The baseline: the same times formatted without conversion.
void BM_Ical_FormatageSansConversion(benchmark::State& AEtat) {
  std::vector<double> LDates;
  for (int i = 0; i < 100000; ++i) LDates.push_back(DateHeureIcalBanc(i));
  for (auto _ : AEtat)
    for (double d : LDates) benchmark::DoNotOptimize(FormaterDateHeureIcal(d));
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(LDates.size()));
}
BENCHMARK(BM_Ical_FormatageSansConversion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_export_ical
}  // namespace tessaron
