// The entries of a class's evaluations on a pillar at a stage
// (ListerRelationsDeClasseSurPilierEtPalier): 200 evaluations of the class,
// each assessing 10 of the pillar's 500 sub-items and 2 of its 50 items,
// beside another class's 200, set beside the look-up of every (sub-item,
// evaluation) and (item, evaluation) pair (the baseline of the ratio).
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {
namespace banc_competences_classe {
namespace {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;

// Fills one base with 10 elements of 5 items of 10 sub-items, so 50 items and 500 sub-items, on a
// single pillar and stage, then times two ways of collecting one class's entries there.
// TBaseCompetencesBanc sets up the tables, TCadre creates the articles, and Cadre keeps one such
// set for both benchmarks. Neither benchmark changes the base, so both work on the same data, and
// both report the number found as "entrees", which lets the two results be compared.
constexpr int KElements = 10, KItemsParElement = 5, KSousItemsParItem = 10, KEvaluations = 200;

class TBaseCompetencesBanc : public TBaseXi {
 public:
  TS_CLASSE(TBaseCompetencesBanc, TBaseXi)
  TBaseCompetencesBanc() : TBaseXi(0) {}
  // Tables receive the tables they refer to as constructor arguments, so those must exist first:
  // Paliers and Piliers before Elements, Elements before Items, Items before SousItems. The
  // members start null, and a table created too soon would be given a null pointer.
  void CreerTables() override {
    for (TXiEssaiSco** t : {&Classes, &Professeurs, &Historiques})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Services =
        CreerNonCompte<TXiService>(nullptr, Classes, nullptr, nullptr, nullptr, nullptr, nullptr);
    Paliers = CreerNonCompte<TXiPalier>();
    Piliers = CreerNonCompte<TXiPilierDeCompetence>();
    Elements = CreerNonCompte<TXiElementPilierDeCompetence>(Paliers, Piliers);
    Items = CreerNonCompte<TXiCompetence>(Elements);
    SousItems = CreerNonCompte<TXiSousItem>(Items);
    Evaluations = CreerNonCompte<TXiEvaluation>(nullptr, Services);
    Entrees =
        CreerNonCompte<TXiRelationEvaluationSousItem>(Items, Elements, Evaluations, SousItems);
    // The element type is spelled out because the pointers are of different classes, from which no
    // common type can be deduced.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Classes, Professeurs, Historiques, Services, Paliers, Piliers, Elements, Items,
             SousItems, Evaluations, Entrees})
      AjouterTable(t);
  }
  void DeclarerGenres() override {
    GenresAssoc()->Associer(GIA_Professeur, Professeurs);
    GenresAssoc()->Associer(TypeGenreRessource::Classe, Classes);
    GenresAssoc()->Associer(tGE_Evaluation, Evaluations);
    GenresAssoc()->Associer(tGE_EvaluationHistorique, Historiques);
  }

  TXiEssaiSco *Classes = nullptr, *Professeurs = nullptr, *Historiques = nullptr;
  TXiService* Services = nullptr;
  TXiPalier* Paliers = nullptr;
  TXiPilierDeCompetence* Piliers = nullptr;
  TXiElementPilierDeCompetence* Elements = nullptr;
  TXiCompetence* Items = nullptr;
  TXiSousItem* SousItems = nullptr;
  TXiEvaluation* Evaluations = nullptr;
  TXiRelationEvaluationSousItem* Entrees = nullptr;

 protected:
  // Protected, so code outside cannot delete a base directly; ~TCadre ends it through Detruire.
  ~TBaseCompetencesBanc() override = default;
};

struct TCadre {
  TBaseCompetencesBanc* B = CreerNonCompte<TBaseCompetencesBanc>();
  uint32_t Classe = 0, Pilier = 0, Palier = 0;

  TCadre() {
    TypeEssaiSco n;
    n.Nom = u"3A";
    Classe = B->Classes->CreerArticle(n);
    n.Nom = u"4B";
    // The second class's evaluations get the same targets as the first's, so the listing has to
    // tell them apart by class.
    const uint32_t LAutre = B->Classes->CreerArticle(n);
    n.Nom = u"MARTIN";
    const uint32_t LProfesseur = B->Professeurs->CreerArticle(n);
    TypePilierDeCompetence p;
    p.Code = u"MATH";
    Pilier = B->Piliers->CreerArticle(p);
    TypePalier s;
    s.Code = s.Libelle = u"P3";
    Palier = B->Paliers->CreerArticle(s);
    std::vector<uint32_t> LItems, LSousItems;
    int LIdent = 0;
    for (int e = 0; e < KElements; ++e) {
      TypeElementPilierDeCompetence x;
      x.NumeroPilierDeCompetence = Pilier;
      x.NumeroPalier = Palier;
      x.Ordre = e;
      const uint32_t LElement = B->Elements->CreerArticle(x);
      for (int i = 0; i < KItemsParElement; ++i) {
        TypeCompetence c;
        c.NumeroElementPilierDeCompetence = LElement;
        c.Ordre = i;
        // One counter numbers both kinds: the first item is I1, its sub-items S2 to S11, the next
        // item I12.
        c.IdCompetence = UString(u"I") + DepuisUtf8(std::to_string(++LIdent));
        LItems.push_back(B->Items->CreerArticle(c));
        for (int k = 0; k < KSousItemsParItem; ++k) {
          TypeSousItem si;
          si.NumeroCompetence = LItems.back();
          si.Ordre = k;
          si.IdSousItem = si.Libelle = UString(u"S") + DepuisUtf8(std::to_string(++LIdent));
          LSousItems.push_back(B->SousItems->CreerArticle(si));
        }
      }
    }
    for (uint32_t LClasse : {Classe, LAutre}) {
      TypeService sv;
      // The defaults come first; filled in later, they could overwrite the fields set below.
      B->Services->ValeursParDefaut(sv);
      sv.NumeroClasse = LClasse;
      sv.NumeroMatiere = LClasse;
      const uint32_t LService = B->Services->CreerArticle(sv);
      for (int v = 0; v < KEvaluations; ++v) {
        TypeEvaluation ev;
        B->Evaluations->ValeursParDefaut(ev);
        ev.NumeroIndividu = LProfesseur;
        ev.NumeroService = LService;
        const uint32_t LEvaluation = B->Evaluations->CreerArticle(ev);
        // The first ten entries are for sub-items, the last two for items. For v = 1 the sub-item
        // indexes are 37, 90, 143 and so on up to 514 % 500 = 14, and the item indexes are 17 and
        // 18. The twelve targets of one evaluation differ, which gives 12 x 200 = 2,400 entries
        // per class.
        for (int k = 0; k < 12; ++k) {
          TypeRelationEvaluationSousItem r;
          r.NumeroEvaluation = LEvaluation;
          if (k < 10)
            r.NumeroSousItem = LSousItems[(v * 37 + k * 53) % LSousItems.size()];
          else
            r.NumeroCompetence = LItems[(v * 7 + k) % LItems.size()];
          // A result of 0 means no such entry yet. The test matters if the constants are changed
          // so that two steps land on the same target.
          if (B->Entrees->ChercherRelation(tGE_Evaluation, LEvaluation, r.NumeroSousItem,
                                           r.NumeroCompetence, 0) == 0)
            B->Entrees->CreerArticle(r);
        }
      }
    }
  }
  ~TCadre() { B->Detruire(); }
};

// Built at the first call, which both benchmarks make before their timed loop, so the filling is
// not measured.
TCadre& Cadre() {
  static TCadre LCadre;
  return LCadre;
}

// The look-ups themselves.
void BM_EntreesDeClasseSurPilierEtPalier(benchmark::State& AEtat) {
  TCadre& c = Cadre();
  size_t LTrouvees = 0;
  for (auto _ : AEtat) {
    const std::vector<uint32_t> r =
        c.B->Entrees->ListerRelationsDeClasseSurPilierEtPalier(c.Classe, c.Pilier, c.Palier);
    LTrouvees = r.size();
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.counters["entrees"] = double(LTrouvees);
}
BENCHMARK(BM_EntreesDeClasseSurPilierEtPalier)->Unit(benchmark::kMicrosecond);

// The baseline: one look-up per (target, evaluation) pair, in the same order.
void BM_EntreesDeClasseSurPilierEtPalier_ParPaire(benchmark::State& AEtat) {
  TCadre& c = Cadre();
  size_t LTrouvees = 0;
  for (auto _ : AEtat) {
    std::vector<uint32_t> r;
    // This list and the two target lists are drawn up again in each pass, so their cost is part of
    // the baseline.
    const std::vector<uint32_t> LEvaluations =
        c.B->Evaluations->ListerEvaluationsDeClasse(c.Classe);
    // 500 sub-items and 50 items against 200 evaluations make 110,000 look-ups a pass, for 2,400
    // entries.
    for (uint32_t s : c.B->SousItems->ListerSousItemsDuPilierEtPalier(c.Pilier, c.Palier))
      for (uint32_t e : LEvaluations)
        if (const uint32_t n = c.B->Entrees->ChercherRelation(tGE_Evaluation, e, s, 0, 0))
          r.push_back(n);
    for (uint32_t i : c.B->Items->ListerCompetencesDuPilierEtPalier(c.Pilier, c.Palier))
      for (uint32_t e : LEvaluations)
        if (const uint32_t n = c.B->Entrees->ChercherRelation(tGE_Evaluation, e, 0, i, 0))
          r.push_back(n);
    LTrouvees = r.size();
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.counters["entrees"] = double(LTrouvees);
}
BENCHMARK(BM_EntreesDeClasseSurPilierEtPalier_ParPaire)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_competences_classe
}  // namespace tessaron
