// The pupil queries: ElevesDeClasse for every class and GroupesDEleve for
// every pupil over the year, each beside a linear scan of the memberships
// (and of the group components) held in plain vectors.
//
// The school: 60 classes of 25 pupils (1,500 pupils), a year of 40 weeks,
// two partitions of two parts per class, 40 groups of four parts each
// (from two classes). Each pupil is in a class for the year (one in ten
// changes class at mid-year: two rows) and in a part of each partition per
// half-year. The time per call is the counter "s_par_appel".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "database/BaseXi.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_eleves {
namespace {

constexpr uint32_t KClasses = 60;
constexpr uint32_t KElevesParClasse = 25;
constexpr uint32_t KGroupes = 40;
// Monday 1 September 2025, 40 weeks.
constexpr double KDebutAnnee = 45901;
// Last day included: 45901 + 280 - 1 = 46180, a Sunday.
constexpr double KFinAnnee = KDebutAnnee + 7 * 40 - 1;
// First day of the second half, 45901 + 140 = 46041; rows of the first half end on 46040.
constexpr double KMiAnnee = KDebutAnnee + 7 * 20;

UString NomBanc(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  // Decimal digits are ASCII, so widening each char gives the right UTF-16 unit: prefix C and
  // index 12 make C12.
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

// A pupil: his name only (the query reads no other field here).
struct TypeEleveBanc {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeEleveBanc, (Ident, Nom))

class TXiEleveBanc : public TXiSco<TypeEleveBanc> {
 public:
  TS_CLASSE(TXiEleveBanc, TXiSco<TypeEleveBanc>)
  TXiEleveBanc() { CreerIndex(false, {u"Nom"}); }

 protected:
  // Protected, so code outside the class can neither delete a table directly nor put one on the
  // stack.
  ~TXiEleveBanc() override = default;
};

// A base reduced to what the two queries need. TEcoleEleves uses the tables right after
// CreerNonCompte, so the three overrides must have run by then, CreerTables first, since the other
// two pass on the pointers it sets.
class TBaseElevesBanc : public TBaseXi {
 public:
  TS_CLASSE(TBaseElevesBanc, TBaseXi)
  TBaseElevesBanc() : TBaseXi(0) {}
  // The order follows the dependencies: a constructor receives each pointer as it stands at that
  // moment, so a table created too late would be passed as null. The year needs the grid, the
  // classes need the year, the grading settings and the levels, and the memberships come last.
  void CreerTables() override {
    Grille = Nouveau<TParametresGrille>(true);
    Grille->InitialiserValeursParDefaut();
    Grille->CalculerValeursDerivees();
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    Annee->SetPremiereDate(KDebutAnnee);
    Annee->SetDerniereDate(KFinAnnee);
    Notation = Nouveau<TParametresNotation>(true);
    Notation->InitialiserValeursParDefaut();
    Niveaux = CreerNonCompte<TXiNiveau>();
    TCiblesClasse c;
    c.Annee = Annee.get();
    c.Notation = Notation.get();
    c.Niveaux = Niveaux;
    Classes = CreerNonCompte<TXiClasse>(std::move(c));
    Partitions = CreerNonCompte<TXiPartition>(Classes);
    Parties = CreerNonCompte<TXiPartieDeClasse>(Classes, nullptr, nullptr, Partitions);
    Groupes = CreerNonCompte<TXiGroupe>(Notation.get(), nullptr, nullptr, Niveaux);
    Composantes = CreerNonCompte<TXiRelationGroupeComposante>(Classes, Groupes, Parties);
    Eleves = CreerNonCompte<TXiEleveBanc>();
    Appartenances = CreerNonCompte<TXiRelationRessourceEleve>(Classes, Eleves, Groupes, Parties);
    // The list type is written out because the pointers have different types, from which no common
    // one could be deduced.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Niveaux, Classes, Partitions, Parties, Groupes, Composantes, Eleves, Appartenances})
      AjouterTable(t);
  }
  // Membership and component rows point at their target by a genre and a number; this says which
  // table each genre refers to.
  void DeclarerGenres() override {
    const TInfoType* g = InfoType<TypeGenreRessource>();
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Groupe), Groupes);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::Classe), Classes);
    GenresAssoc()->Declarer(g, int64_t(TypeGenreRessource::PartieDivision), Parties);
  }
  void CreerRequetes() override {
    Requetes =
        CreerNonCompte<TRequetesEleve>(Annee.get(), Classes, Eleves, nullptr, Groupes, Parties,
                                       nullptr, Composantes, Appartenances, Niveaux);
    AjouterRequetes(Requetes);
  }

  IPtr<TParametresGrille> Grille;
  IPtr<TParametresAnnee> Annee;
  IPtr<TParametresNotation> Notation;
  // Plain pointers: the tables are handed over with AjouterTable, and TEcoleEleves releases only
  // the base.
  TXiNiveau* Niveaux = nullptr;
  TXiClasse* Classes = nullptr;
  TXiPartition* Partitions = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
  TXiGroupe* Groupes = nullptr;
  TXiRelationGroupeComposante* Composantes = nullptr;
  TXiEleveBanc* Eleves = nullptr;
  TXiRelationRessourceEleve* Appartenances = nullptr;
  TRequetesEleve* Requetes = nullptr;  // freed with the base

 protected:
  ~TBaseElevesBanc() override = default;
};

struct TEcoleEleves {
  TBaseElevesBanc* Base = CreerNonCompte<TBaseElevesBanc>();
  std::vector<uint32_t> Classes, Eleves;
  // Copies of the rows written to the base, filled at the same time, so that the linear scans work
  // on the same data as the queries.
  std::vector<TypeRelationRessourceEleve> Lignes;
  std::vector<TypeRelationGroupeComposante> LignesComposantes;

  TEcoleEleves() {
    // A fixed seed gives the same school at each run, as long as the order of the Tirer calls does
    // not change.
    std::mt19937 LAlea(2025);
    auto Tirer = [&](uint32_t n) { return uint32_t(LAlea() % n); };
    std::vector<uint32_t> LParties;  // four per class: two partitions of two
    for (uint32_t k = 0; k < KClasses; ++k) {
      TypeClasse c;
      Base->Classes->InitialiserArticle(&c);
      c.Nom = NomBanc(u"C", k);
      Classes.push_back(Base->Classes->CreerArticle(c));
      for (uint32_t t = 0; t < 2; ++t) {
        TypePartition x;
        Base->Partitions->InitialiserArticle(&x);
        x.NumeroClasse = Classes.back();
        x.Nom = NomBanc(u"T", k * 2 + t);
        const uint32_t LPartition = Base->Partitions->CreerArticle(x);
        for (uint32_t p = 0; p < 2; ++p) {
          TypePartieDeClasse r;
          Base->Parties->InitialiserArticle(&r);
          r.NumeroClasse = Classes.back();
          r.NumeroPartition = LPartition;
          r.Nom = NomBanc(u"P", p);
          // The nesting of the loops fixes the place of a part: class * 4 + partition * 2 + part.
          // Class 3, second partition, first part is index 14. The draws below rely on this.
          LParties.push_back(Base->Parties->CreerArticle(r));
        }
      }
    }
    for (uint32_t k = 0; k < KGroupes; ++k) {
      TypeGroupe g;
      Base->Groupes->InitialiserArticle(&g);
      g.NomKIV = g.NomMALVERO = NomBanc(u"G", k);
      const uint32_t LGroupe = Base->Groupes->CreerArticle(g);
      const uint32_t LPartition = Tirer(2);
      // One class from 0 to 29 and one from 30 to 59, so the two always differ. Both parts of the
      // drawn partition are taken, so a group covers both halves of each class.
      for (uint32_t LClasse : {Tirer(KClasses / 2), KClasses / 2 + Tirer(KClasses / 2)}) {
        for (uint32_t p = 0; p < 2; ++p) {
          TypeRelationGroupeComposante r;
          Base->Composantes->InitialiserArticle(&r);
          r.NumeroGroupe = LGroupe;
          r.GenreComposante = TypeGenreRessource::PartieDivision;
          r.NumeroComposante = LParties[LClasse * 4 + LPartition * 2 + p];
          // A component already present is skipped in the table and the vector alike, which keeps
          // the two in step.
          if (Base->Composantes->ChercherComposante(LGroupe, r.GenreComposante, r.NumeroComposante))
            continue;
          Base->Composantes->CreerArticle(r);
          LignesComposantes.push_back(r);
        }
      }
    }
    for (uint32_t k = 0; k < KClasses * KElevesParClasse; ++k) {
      TypeEleveBanc e;
      e.Nom = NomBanc(u"E", k);
      Eleves.push_back(Base->Eleves->CreerArticle(e));
    }
    auto Ajouter = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                       double ADebut, double AFin) {
      TypeRelationRessourceEleve r;
      Base->Appartenances->InitialiserArticle(&r);
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
      Base->Appartenances->CreerArticle(r);
      Lignes.push_back(r);
    };
    for (uint32_t e = 0; e < Eleves.size(); ++e) {
      // Pupils are numbered in class order, 25 at a time: index 60 gives class 2.
      const uint32_t LClasse = e / KElevesParClasse;
      if (Tirer(10) == 0) {
        Ajouter(TypeGenreRessource::Classe, Classes[LClasse], Eleves[e], KDebutAnnee, KMiAnnee - 1);
        // The new class is drawn from all 60 and may be the old one again, so one class can hold
        // two rows of the same pupil. The first row ends the day before this one starts, so the
        // two do not overlap.
        Ajouter(TypeGenreRessource::Classe, Classes[Tirer(KClasses)], Eleves[e], KMiAnnee,
                CDateSansFin);
      } else {
        Ajouter(TypeGenreRessource::Classe, Classes[LClasse], Eleves[e], KDebutAnnee, CDateSansFin);
      }
      // Four rows per pupil, each half-year drawing its part anew. The parts stay those of the
      // first class even for a pupil who moves.
      for (uint32_t t = 0; t < 2; ++t) {
        Ajouter(TypeGenreRessource::PartieDivision, LParties[LClasse * 4 + t * 2 + Tirer(2)],
                Eleves[e], KDebutAnnee, KMiAnnee - 1);
        Ajouter(TypeGenreRessource::PartieDivision, LParties[LClasse * 4 + t * 2 + Tirer(2)],
                Eleves[e], KMiAnnee, CDateSansFin);
      }
    }
  }
};

TEcoleEleves& Ecole() {
  static TEcoleEleves* e = [] {
    auto* x = new TEcoleEleves;
    // Base is a plain pointer that deleting the struct does not free, so it is destroyed first.
    banc::ApresLesMesures([x] {
      x->Base->Detruire();
      delete x;
    });
    return x;
  }();
  return *e;
}

void CompterAppels(benchmark::State& state, size_t AAppels) {
  // The rate flag multiplies by the iterations and divides by the time, and kInvert turns calls
  // per second into seconds per call: 60 calls over 100 iterations in 0.6 s make 10,000 per
  // second, shown as 0.0001.
  state.counters["s_par_appel"] = benchmark::Counter(
      double(AAppels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

bool RencontreAnnee(const TypeRelationRessourceEleve& x) {
  // Both bounds are included: two periods meet when each starts no later than the other ends. Rows
  // ending on 46040 and rows starting on 46041 both count, so a pupil who moves is found in both
  // classes.
  return x.DateDebut <= KFinAnnee && x.DateFin >= KDebutAnnee;
}

void TrierUniquesBanc(std::vector<uint32_t>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

void BM_Eleves_ElevesDeClasse(benchmark::State& state) {
  TEcoleEleves& e = Ecole();
  TypeTableauNumeros v;
  for (auto _ : state) {
    for (uint32_t c : e.Classes) {
      e.Base->Requetes->ElevesDeClasse(c, false, KDebutAnnee, KFinAnnee, v);
      benchmark::DoNotOptimize(v.data());
    }
  }
  CompterAppels(state, e.Classes.size());
}
BENCHMARK(BM_Eleves_ElevesDeClasse);

void BM_Eleves_ElevesDeClasse_lineaire(benchmark::State& state) {
  TEcoleEleves& e = Ecole();
  for (auto _ : state) {
    for (uint32_t c : e.Classes) {
      std::vector<uint32_t> v;
      // Reads all memberships again for each class, about 7,650 rows: 6,000 for parts, 1,500 for
      // classes and some 150 for the changes.
      for (const TypeRelationRessourceEleve& x : e.Lignes)
        if (x.GenreRessource == TypeGenreRessource::Classe && x.NumeroRessource == c &&
            RencontreAnnee(x))
          v.push_back(x.NumeroEleve);
      TrierUniquesBanc(v);
      benchmark::DoNotOptimize(v.data());
    }
  }
  CompterAppels(state, e.Classes.size());
}
BENCHMARK(BM_Eleves_ElevesDeClasse_lineaire);

void BM_Eleves_GroupesDEleve(benchmark::State& state) {
  TEcoleEleves& e = Ecole();
  TypeTableauNumeros v;
  for (auto _ : state) {
    for (uint32_t x : e.Eleves) {
      e.Base->Requetes->GroupesDEleve(x, TypeModeGAEV::mgTous, KDebutAnnee, KFinAnnee, v);
      benchmark::DoNotOptimize(v.data());
    }
  }
  CompterAppels(state, e.Eleves.size());
}
BENCHMARK(BM_Eleves_GroupesDEleve);

void BM_Eleves_GroupesDEleve_lineaire(benchmark::State& state) {
  TEcoleEleves& e = Ecole();
  for (auto _ : state) {
    for (uint32_t x : e.Eleves) {
      std::vector<TypeGenreRessourceEtNumero> r;
      // First gathers the pupil's own resources, five or six rows, so that the components are then
      // compared with these alone.
      for (const TypeRelationRessourceEleve& l : e.Lignes)
        if (l.NumeroEleve == x && RencontreAnnee(l))
          r.push_back(CreerGenreRessourceEtNumero(l.GenreRessource, l.NumeroRessource));
      std::vector<uint32_t> v;
      // Genre and number are compared together, since rows of different tables may carry the same
      // number.
      for (const TypeRelationGroupeComposante& c : e.LignesComposantes)
        for (const TypeGenreRessourceEtNumero& k : r)
          if (c.GenreComposante == k.Genre && c.NumeroComposante == k.Numero)
            v.push_back(c.NumeroGroupe);
      // A group holds both parts of a partition, so the pupil's two half-year rows each find it
      // and its number comes twice before this call.
      TrierUniquesBanc(v);
      benchmark::DoNotOptimize(v.data());
    }
  }
  CompterAppels(state, e.Eleves.size());
}
BENCHMARK(BM_Eleves_GroupesDEleve_lineaire);

}  // namespace
}  // namespace banc_eleves
}  // namespace tessaron
