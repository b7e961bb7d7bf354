// Responsibles' default logins: the own logins of 3,000 new responsibles
// made from their names (GenererLoginSelonMode, then the record stored)
// when their family names are the ten commonest, so that each name's
// numbered forms run up to about 300. The queries test each candidate on
// the login table's kept keys of the kind; the baseline scans every stored
// login record of the kind, deciphering and folding each for every
// candidate.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/queries/people/RequetesAuthentifiant.h"

namespace tessaron {

struct TypeResponsableBanc {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenoms;
  uint32_t NumeroAuthentifiant = 0;
};
TS_DECRIRE_RECORD(TypeResponsableBanc, (Ident, Nom, Prenoms, NumeroAuthentifiant))

namespace banc_responsables {
namespace {

constexpr int KResponsables = 3000;
const char* const KNoms[] = {"Martin",  "Bernard", "Thomas", "Petit",  "Robert",
                             "Richard", "Durand",  "Dubois", "Moreau", "Laurent"};

class TXiResponsableBanc : public TXiSco<TypeResponsableBanc> {
 public:
  TS_CLASSE(TXiResponsableBanc, TXiSco<TypeResponsableBanc>)

 protected:
  ~TXiResponsableBanc() override = default;
};

const TGenrePersonnesAuthentifiant KGenreBanc = {
    u"TRequetesResponsablesBanc",
    u"TXiResponsableBanc",
    GConnex_Resp,
    {u"NumeroAuthentifiant", nullptr, nullptr, nullptr, nullptr, nullptr},
    u"Nom",
    u"Prenoms"};

class TRequetesResponsablesBanc : public TRequetesAuthentifiant {
 public:
  using TRequetesAuthentifiant::TRequetesAuthentifiant;

 protected:
  ~TRequetesResponsablesBanc() override = default;
};

UString Nom(int i) {
  return DepuisUtf8(KNoms[i % 10]);
}

void BM_Responsables_LoginsParDefaut_Index(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    auto* t = CreerNonCompte<TXiAuthentifiant>();
    auto* p = CreerNonCompte<TXiResponsableBanc>();
    auto* q = CreerNonCompte<TRequetesResponsablesBanc>(KGenreBanc, t, p, nullptr);
    for (int i = 0; i < KResponsables; ++i) {
      TypeAuthentifiant a;
      t->ValeursParDefaut(a);
      a.GenreConnexion = GConnex_Resp;
      q->GenererLoginSelonMode(Nom(i), u"Anne", 0, GAut_Nebrix, a.Login);
      t->CreerArticle(a);
    }
    benchmark::DoNotOptimize(t->NbArticles());
    q->Detruire();
    p->Detruire();
    t->Detruire();
  }
}
BENCHMARK(BM_Responsables_LoginsParDefaut_Index)->Unit(benchmark::kMillisecond);

// The same names' forms (the whole family name, upper-cased, then numbered),
// each tested against every stored record of the kind, deciphered.
bool PrisParBalayage(TXiAuthentifiant* t, const std::vector<uint32_t>& ANumeros,
                     const UString& ACandidat) {
  for (uint32_t n : ANumeros) {
    const TypeAuthentifiant& a = t->Article(n);
    if (a.GenreAuthentifiant == GAut_Nebrix && MajusculesLocale(a.Login.GetEnClair()) == ACandidat)
      return true;
  }
  return false;
}

void BM_Responsables_LoginsParDefaut_Balayage(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    auto* t = CreerNonCompte<TXiAuthentifiant>();
    std::vector<uint32_t> LNumeros;
    for (int i = 0; i < KResponsables; ++i) {
      const UString LBase = MajusculesLocale(Nom(i));
      TypeAuthentifiant a;
      t->ValeursParDefaut(a);
      a.GenreConnexion = GConnex_Resp;
      for (int k = 0; k < 1000; ++k) {
        UString LCandidat = LBase;
        if (k > 0) LCandidat += DepuisUtf8(std::to_string(k));
        if (!PrisParBalayage(t, LNumeros, LCandidat)) {
          a.Login.SetEnClair(LCandidat);
          break;
        }
      }
      LNumeros.push_back(t->CreerArticle(a));
    }
    benchmark::DoNotOptimize(t->NbArticles());
    t->Detruire();
  }
}
BENCHMARK(BM_Responsables_LoginsParDefaut_Balayage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_responsables
}  // namespace tessaron
