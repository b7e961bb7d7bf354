// The stored forms of the course relations: reading 10,000 and 100,000
// course-resource relations (resource by kind, four other references, a week
// domain and a group name) over 2,000 and 20,000 courses, and the father-son
// relations of half of these courses, whose after-read hook gives each son
// its father. Time per article beside bench_formes_stockees' generic form and
// bench_net_table's raw stored table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/timetable/FormesScoRelations.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {
namespace banc_formes_sco_relations {

using namespace essai;

// A school base declaring the two relation tables, with ANombreCours
// courses and ten rooms (the resources).
struct TBaseRelations {
  TBaseFormesScoEssai b{{&DeclarationRelationCours(), &DeclarationRelationCoursRessource()}};
  std::vector<uint32_t> Cours, Salles;
  explicit TBaseRelations(int32_t ANombreCours) {
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    const TypeCours LModele = b.Sco.CoursValide();
    for (int32_t i = 0; i < ANombreCours; ++i) {
      TypeCours c = LModele;
      Cours.push_back(b.Xi()->XiCours()->CreerArticle(c));
    }
    for (int32_t i = 0; i < 10; ++i) {
      TypeSalle s;
      b.Xi()->XiSalle()->ValeursParDefaut(s);
      s.Nom = u"S" + DepuisUtf8(std::to_string(i));
      s.Ident = uint32_t(i + 1);
      b.Xi()->XiSalle()->SetDernierIdent(s.Ident);
      Salles.push_back(b.Xi()->XiSalle()->DoCreer(&s));
    }
  }
  // ANombre resources, five per course, and the father relations.
  void Relier(int32_t ANombre) {
    const TypeCours LModele = b.Xi()->XiCours()->Article(Cours[0]);
    for (int32_t i = 0; i < ANombre; ++i) {
      TypeRelationCoursRessource r;
      b.Xi()->XiRelationCoursRessource()->ValeursParDefaut(r);
      r.Ident = uint32_t(i + 1);
      r.NumeroCours = Cours[size_t(i) / 5 % Cours.size()];
      r.GenreRessource = TypeGenreRessource::Salle;
      r.NumeroRessource = Salles[size_t(i) % Salles.size()];
      r.NomGroupe = u"G" + DepuisUtf8(std::to_string(i % 7));
      r.DomaineRelation.AjouterIntervalle(1, 20 + i % 30);
      r.NumeroAlternance = LModele.NumeroAlternance;
      r.NumeroMatiere = LModele.NumeroMatiere;
      b.Xi()->XiRelationCoursRessource()->DoCreer(&r);
    }
    b.Xi()->XiRelationCoursRessource()->SetDernierIdent(uint32_t(ANombre));
    // A son has one father: each course of the second half under one of
    // the first half.
    const size_t LMoitie = Cours.size() / 2;
    for (size_t i = 0; i < LMoitie; ++i) {
      TypeRelationCours p;
      p.Ident = uint32_t(i + 1);
      p.NumeroCoursPere = Cours[i];
      p.NumeroCoursFils = Cours[i + LMoitie];
      b.Xi()->XiRelationCours()->DoCreer(&p);
    }
    b.Xi()->XiRelationCours()->SetDernierIdent(uint32_t(LMoitie));
  }
  std::vector<uint8_t> Serialiser(const char16_t* ANom) {
    TMemoryStream f;
    b.Net->GetNetTableParNom(ANom)->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(),
                                               nullptr);
    return std::move(f.Octets());
  }
};

// Reads the section of ANom into a new base of the same courses and rooms:
// AEtat.range(0) course-resource relations over a fifth as many courses.
void Lire(benchmark::State& AEtat, const char16_t* ANom) {
  const int32_t LCours = static_cast<int32_t>(AEtat.range(0)) / 5;
  const int32_t LRelations =
      ANom == std::u16string_view(u"RELATIONCOURS") ? LCours / 2 : LCours * 5;
  std::vector<uint8_t> LOctets;
  {
    TBaseRelations d(LCours);
    d.Relier(LRelations);
    LOctets = d.Serialiser(ANom);
  }
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto d = std::make_unique<TBaseRelations>(LCours);
    TMemoryStream f(LOctets);
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    AEtat.ResumeTiming();
    TNetXi* LForme = d->b.Net->GetNetTableParNom(ANom);
    LForme->Deserialiser(LFormateur.get(), nullptr);
    if (LForme->GetTable()->NbArticles() != LRelations) std::abort();
    AEtat.PauseTiming();
    LFormateur = nullptr;
    d.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * LRelations);
}

void BM_LectureRelationCoursRessource(benchmark::State& AEtat) {
  Lire(AEtat, u"RELATIONCOURSRESSOURCE");
}
BENCHMARK(BM_LectureRelationCoursRessource)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LectureRelationCoursAvecPeres(benchmark::State& AEtat) {
  Lire(AEtat, u"RELATIONCOURS");
}
BENCHMARK(BM_LectureRelationCoursAvecPeres)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace banc_formes_sco_relations
}  // namespace tessaron
