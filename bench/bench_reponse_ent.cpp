// The digital workspace's reply: 500 and 5,000 pairs of internship masters
// applied (parse, login look-up, single-sign-on login set through the
// masters' service), beside the same number of login look-ups through the
// logins' index alone (the baseline). The reply's cost should grow linearly
// with its pairs, as the look-ups do.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "school/life/ReponseENT.h"
#include "school/life/tests/EntreprisesEssai.h"
#include "school/queries/people/RequetesAuthentifiant.h"

namespace tessaron {
namespace banc_reponse_ent {
namespace {

constexpr char16_t KUri[] = u"urn:banc:echange-identifiants";

// A company of N masters whose ordinary logins are "m<i>", made on the
// tables (the services' login generation is not what is measured).
struct TBancReponseENT {
  explicit TBancReponseENT(int N) {
    TXiAuthentifiant* a = E.Base->XiAuthentifiant();
    for (int i = 0; i < N; ++i) {
      TypeAuthentifiant l;
      a->InitialiserArticle(&l);
      l.GenreConnexion = GConnex_MaitresStages;
      l.Login.SetEnClair(u"m" + U(std::to_string(i)));
      Logins.push_back(l.Login);
      const uint32_t LOrdinaire = a->CreerArticle(l);
      l.GenreAuthentifiant = GAut_ENT;
      l.Login.SetEnClair(u"ENTBANC" + U(std::to_string(1000000000 + i)));
      const uint32_t LEspace = a->CreerArticle(l);
      TypeMaitreDeStage m;
      E.Base->XiMaitreDeStage()->ValeursParDefaut(m);
      m.Nom = u"Maitre" + U(std::to_string(i));
      m.NumeroEntreprise = E.Garage;
      m.NumeroAuthentifiant = LOrdinaire;
      m.NumeroAuthentifiantENT = LEspace;
      E.Base->XiMaitreDeStage()->CreerArticle(m);
    }
    std::string t = "<rie:Reponse xmlns:rie=\"urn:banc:echange-identifiants\"><rie:MaitresStage>";
    for (int i = 0; i < N; ++i)
      t += "<rie:MaitreStage IdMalvero=\"m" + std::to_string(i) + "\" IdCas=\"cas" +
           std::to_string(i) + "\"/>";
    t += "</rie:MaitresStage></rie:Reponse>";
    Reponse.assign(t.begin(), t.end());
  }
  essai_entreprises::TEntreprisesEssai E;
  std::vector<TypeLoginChiffre> Logins;
  std::vector<uint8_t> Reponse;
};

void BM_ReponseENT(benchmark::State& AEtat) {
  TBancReponseENT b(static_cast<int>(AEtat.range(0)));
  for (auto _ : AEtat) {
    const TBilanReponseENT r = AppliquerReponseENT(&*b.E.Base, b.Reponse, KUri);
    benchmark::DoNotOptimize(r.Sections.size());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_ReponseENT)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ReponseENT_RecherchesSeules(benchmark::State& AEtat) {
  TBancReponseENT b(static_cast<int>(AEtat.range(0)));
  TRequetesAuthentifiant* q = b.E.Base->RequetesAuthentifiantMaitreDeStage();
  for (auto _ : AEtat)
    for (const TypeLoginChiffre& l : b.Logins)
      benchmark::DoNotOptimize(q->TrouverIndividuParLoginPrincipal(l));
  AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(BM_ReponseENT_RecherchesSeules)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_reponse_ent
}  // namespace tessaron
