// The exclusion questions over the generated school's 1,500 pupils: 400
// exclusions from courses and 100 detentions, 300 sanctions (temporary
// exclusions from the establishment or the class, warnings), of pupils
// drawn over the year, and a few exclusions of both kinds in the measured
// week for pupils of one class of 30. For every place of that week:
// whether an exclusion from courses covers one of the class's pupils
// (ExisteExclusionAPlace) and, pupil by pupil, whether he is excluded from
// the establishment; beside as many questions of each pupil's course at the
// place (CoursDEleveAPlace), the first step of the former.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/Nettoyages.h"
#include "school/model/life/TableSco_NatureSanction.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/queries/life/RequetesPunition.h"
#include "school/queries/life/RequetesSanction.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_exclusions {
namespace {

constexpr uint32_t KPpj = banc::TEcoleGenereeSco::KPlacesParJour;
constexpr uint32_t KClasse = 30;
constexpr uint32_t KExclusionsCours = 400;
constexpr uint32_t KRetenues = 100;
constexpr uint32_t KSanctions = 300;
// The measured week (from 0) and its absolute places, weekend included.
constexpr uint32_t KSemaine = 9;
constexpr uint32_t KPlacesSemaine = 7 * KPpj;
constexpr uint32_t KPremierePlaceSemaine = KSemaine * KPlacesSemaine;

struct TEcoleExclusions {
  TEcoleExclusions() : FAlea(2027) {
    ChoisirClasse();
    CreerNatures();
    // Over the year's 40 worked weeks, any pupil.
    for (uint32_t k = 0; k < KExclusionsCours; ++k)
      Punition(Ecole.Eleves[Tirer(uint32_t(Ecole.Eleves.size()))], ExclusionCours,
               PlaceOuvree(Tirer(40 * 5), Tirer(KPpj)), 1 + Tirer(3));
    for (uint32_t k = 0; k < KRetenues; ++k)
      Punition(Ecole.Eleves[Tirer(uint32_t(Ecole.Eleves.size()))], Retenue,
               PlaceOuvree(Tirer(40 * 5), Tirer(KPpj)), 60);
    for (uint32_t k = 0; k < KSanctions; ++k) {
      const uint32_t LNature = k % 3 == 0   ? Etablissement
                               : k % 3 == 1 ? ClasseNature
                                            : Avertissement;
      Sanction(Ecole.Eleves[Tirer(uint32_t(Ecole.Eleves.size()))], LNature, Tirer(40 * 5),
               0.5f * float(1 + Tirer(4)),
               k % 2 ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin);
    }
    // In the measured week, for the class: exclusions from courses on
    // Tuesday and Thursday, one from the establishment on Friday.
    Punition(Classe[3], ExclusionCours, PlaceOuvree(KSemaine * 5 + 1, 2), 2);
    Punition(Classe[17], ExclusionCours, PlaceOuvree(KSemaine * 5 + 3, 5), 1);
    Sanction(Classe[25], Etablissement, KSemaine * 5 + 4, 1, TypeDemiJournee::Matin);
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  // The largest class's pupils, completed from the others to 30.
  void ChoisirClasse() {
    const auto& c = Ecole.ElevesDeClasse;
    if (c.empty()) std::abort();
    Classe = *std::max_element(c.begin(), c.end(),
                               [](const auto& a, const auto& b) { return a.size() < b.size(); });
    for (uint32_t e : Ecole.Eleves) {
      if (Classe.size() >= KClasse) break;
      if (std::find(Classe.begin(), Classe.end(), e) == Classe.end()) Classe.push_back(e);
    }
    Classe.resize(KClasse);
  }
  void CreerNatures() {
    TXiNaturePunition* n = B()->XiNaturePunition();
    auto LNature = [&](const char16_t* ALibelle, TypeGenrePunition AGenre,
                       TypeOrigineCreationNaturePunition AOrigine, bool AProgrammable) {
      TypeNaturePunition r;
      n->ValeursParDefaut(r);
      r.Libelle = ALibelle;
      r.GenrePunition = AGenre;
      r.OrigineCreation = AOrigine;
      r.Programmable = AProgrammable;
      return Ecole.Refs.Creer(n, r);
    };
    ExclusionCours =
        LNature(u"Exclusion de cours", GP_ExclusionCours, OCNP_Pre_ExclusionCours, false);
    Retenue = LNature(u"Retenue", GP_Retenues, OCNP_Pre_Retenue, true);
    TXiNatureSanction* s = B()->XiNatureSanction();
    auto LSanction = [&](const char16_t* ALibelle, TypeGenreSanction AGenre) {
      TypeNatureSanction r;
      s->ValeursParDefaut(r);
      r.Libelle = ALibelle;
      r.GenreSanction = AGenre;
      return Ecole.Refs.Creer(s, r);
    };
    Etablissement =
        LSanction(u"Exclusion temporaire de l'établissement", GS_ExclusionTemporaireEtablissement);
    ClasseNature = LSanction(u"Exclusion temporaire de la classe", GS_ExclusionTemporaireClasse);
    Avertissement = LSanction(u"Avertissement", GS_Avertissement);
  }

  uint32_t Tirer(uint32_t ANombre) { return uint32_t(FAlea() % ANombre); }
  // Slot ASlot of the worked day AJour (0: Monday of week 1).
  static uint32_t PlaceOuvree(uint32_t AJour, uint32_t ASlot) {
    return ((AJour / 5) * 7 + AJour % 5) * KPpj + ASlot;
  }
  static TDateTime DateDeJour(uint32_t AJour) {
    return banc::TEcoleGenereeSco::PremierJour() + double((AJour / 5) * 7 + AJour % 5);
  }
  void Punition(uint32_t AEleve, uint32_t ANature, uint32_t APlace, uint32_t ADuree) {
    TypePunition r;
    B()->XiPunition()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.NumeroNaturePunition = ANature;
    r.DateDemande = banc::TEcoleGenereeSco::PremierJour() + double(APlace / KPpj);
    r.PlaceDemandee = APlace;
    r.DureePunition = ADuree;
    Ecole.Refs.Creer(B()->XiPunition(), r);
  }
  void Sanction(uint32_t AEleve, uint32_t ANature, uint32_t AJour, float AJours,
                TypeDemiJournee ADemiJournee) {
    TypeSanction r;
    B()->XiSanction()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.NumeroNatureSanction = ANature;
    r.DateDemande = DateDeJour(AJour);
    r.DateDebut = DateDeJour(AJour);
    r.DateFin = DateDeJour(AJour + uint32_t(AJours));
    r.NombreDeJours = AJours;
    r.DemiJourneeDebut = ADemiJournee;
    Ecole.Refs.Creer(B()->XiSanction(), r);
  }

  banc::TEcoleGenereeSco Ecole;
  std::mt19937 FAlea;
  std::vector<uint32_t> Classe;
  uint32_t ExclusionCours = 0, Retenue = 0;
  uint32_t Etablissement = 0, ClasseNature = 0, Avertissement = 0;
};

TEcoleExclusions* GEcole = nullptr;

TEcoleExclusions& Ecole() {
  if (!GEcole) GEcole = new TEcoleExclusions;
  return *GEcole;
}

void BM_Exclusions_ExisteExclusionAPlace(benchmark::State& AEtat) {
  TEcoleExclusions& e = Ecole();
  const TRequetesPunition& q = *e.B()->RequetesPunition();
  int64_t LPlaces = 0;
  for (auto _ : AEtat) {
    LPlaces = 0;
    for (uint32_t p = 0; p < KPlacesSemaine; ++p)
      LPlaces += q.ExisteExclusionAPlace(e.Classe, int32_t(KPremierePlaceSemaine + p), false);
    benchmark::DoNotOptimize(LPlaces);
  }
  // At least the places where the week's two exclusions from courses start.
  if (LPlaces < 2) std::abort();
  AEtat.counters["places_exclues"] = double(LPlaces);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KPlacesSemaine * KClasse);
}
BENCHMARK(BM_Exclusions_ExisteExclusionAPlace)->Unit(benchmark::kMillisecond);

void BM_Exclusions_EstExcluDeLEtablissement(benchmark::State& AEtat) {
  TEcoleExclusions& e = Ecole();
  const TRequetesSanction& q = *e.B()->RequetesSanction();
  int64_t LExclus = 0;
  for (auto _ : AEtat) {
    LExclus = 0;
    for (uint32_t p = 0; p < KPlacesSemaine; ++p) {
      const int32_t LPlace = int32_t(KPremierePlaceSemaine + p);
      for (uint32_t n : e.Classe) LExclus += q.EstExcluDeLEtablissement(n, LPlace, LPlace);
    }
    benchmark::DoNotOptimize(LExclus);
  }
  // The week's exclusion from the establishment on Friday.
  if (LExclus == 0) std::abort();
  AEtat.counters["places_exclues"] = double(LExclus);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KPlacesSemaine * KClasse);
}
BENCHMARK(BM_Exclusions_EstExcluDeLEtablissement)->Unit(benchmark::kMillisecond);

// The baseline: each pupil's course at each place of the week.
void BM_Exclusions_CoursDEleveAPlace(benchmark::State& AEtat) {
  TEcoleExclusions& e = Ecole();
  TRequetesCoursDEleve& q = *e.B()->RequetesCoursDEleve();
  int64_t LCours = 0;
  for (auto _ : AEtat) {
    LCours = 0;
    for (uint32_t p = 0; p < KPlacesSemaine; ++p) {
      const int32_t LPlace = int32_t(KPremierePlaceSemaine + p);
      for (uint32_t n : e.Classe) LCours += q.CoursDEleveAPlace(n, LPlace) != 0;
    }
    benchmark::DoNotOptimize(LCours);
  }
  AEtat.counters["places_avec_cours"] = double(LCours);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KPlacesSemaine * KClasse);
}
BENCHMARK(BM_Exclusions_CoursDEleveAPlace)->Unit(benchmark::kMillisecond);

const bool KNettoyage = banc::ApresLesMesures([] {
  delete GEcole;
  GEcole = nullptr;
});

}  // namespace
}  // namespace banc_exclusions
}  // namespace tessaron
