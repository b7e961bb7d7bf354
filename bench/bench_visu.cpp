// Benchmarks of the matching of incoming pupils and of the names of
// resources: 1,500 incoming pupils (capitals without accents, some with
// another birth date or none of the identifiers) matched with 1,500 pupils
// under every criterion, beside a lookup by national number alone; the name
// of every resource of a school beside the copy of its stored name.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/queries/life/tests/BaseCorrespondanceEleveEssai.h"
#include "school/queries/timetable/tests/BaseVisuEssai.h"

namespace tessaron {
namespace banc_visu {
namespace {

using base_correspondance_eleve_essai::NaissanceEssai;
using base_correspondance_eleve_essai::TBaseCorrespondanceElevePossedee;

// Builds two schools in memory and times passes over them. The first pairs each stored pupil with
// an altered copy of it, the incoming pupil, and two benchmarks send the whole list of copies
// through the same search, once with every criterion and once with the national number alone. The
// second fills the tables of teachers, classes, parts, groups and rooms and keeps a list of what
// it created, which one benchmark names through the display queries and another by copying the
// stored field. Each benchmark builds its school before its timed loop, so construction does not
// count.
constexpr uint32_t KEleves = 1500;

// The decimal digits are ASCII, so widening them one by one is exact: u"INE" and 42 give INE42.
// Under one prefix, distinct indices give distinct names.
UString NomBancVisu(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

// Family names from syllables, some accented, so that many pupils share a
// name and the accent-blind walks have neighbours.
UString NomEleveBanc(std::mt19937& AAlea) {
  static const char16_t* const KSyllabes[] = {u"Du",  u"pré", u"Mar",  u"tin", u"Lé", u"vê",
                                              u"que", u"Ber", u"nard", u"Ro",  u"ux", u"Pe",
                                              u"tit", u"Fa",  u"ure",  u"Mo"};
  UString r;
  // Two draws among 16 syllables give at most 256 family names, so 1,500 pupils share each one
  // about six times on average.
  for (int k = 0; k < 2; ++k) r += KSyllabes[AAlea() % std::size(KSyllabes)];
  return r;
}

struct TEcoleCorrespondance {
  TBaseCorrespondanceElevePossedee Base;
  std::vector<TypeEleve> Entrants;

  TEcoleCorrespondance() {
    static const char16_t* const KPrenoms[] = {u"élodie", u"Jean Luc", u"Zoé",  u"Anne-Marie",
                                               u"Paul",   u"Léa",      u"Hugo", u"Chloé",
                                               u"Noé",    u"Inès"};
    // The seed is fixed so that both matching benchmarks work on the same pupils and their times
    // can be compared.
    std::mt19937 LAlea(2027);
    // The loop runs until the table is full, not for a set number of turns: k also advances on a
    // rejected draw, so the numbers derived from it may have gaps but never repeat.
    for (uint32_t k = 0; Base->Eleves->NbArticles() < int32_t(KEleves); ++k) {
      // Births fall in 2008 to 2011, and days stop at 28 so that every drawn date exists whatever
      // the month.
      TypeEleve e =
          Base->EleveEssai(NomEleveBanc(LAlea), KPrenoms[LAlea() % std::size(KPrenoms)],
                           NaissanceEssai(2008 + int32_t(LAlea() % 4), 1 + int32_t(LAlea() % 12),
                                          1 + int32_t(LAlea() % 28)));
      e.NumeroNational = NomBancVisu(u"INE", k);
      // Every third rank has 0 here: rank 6 gets 0, rank 7 gets 1007.
      e.IdentSconet = k % 3 ? 1000 + k : 0;
      e.NumeroDefautEtablissementBase = 1;
      e.NumeroDansEtablissement = NomBancVisu(u"N", k);
      // A draw with the name, first name and birth date of a pupil already stored is dropped
      // before anything is created, so that those three together designate a single pupil. No
      // incoming pupil is added for it either, which keeps the two lists in step.
      if (Base->Eleves->TrouverParNomPrenomDate(e.Nom, e.Prenom, e.InfoNaissance.Date) != 0)
        continue;
      Base->CreerEleve(e);
      // The incoming pupil: its name in capitals without accents; one in
      // four without identifiers, one in five born another day.
      TypeEleve x = e;
      // Accents go first, then the capitals are made, so the incoming name differs from the stored
      // one in both respects and an exact comparison would miss it.
      x.Nom = MajusculesLocale(NormaliserSelonEncodage(e.Nom, TEncodage::ASCII()));
      x.Prenom = MajusculesLocale(NormaliserSelonEncodage(e.Prenom, TEncodage::ASCII()));
      if (k % 4 == 0) {
        x.NumeroNational.clear();
        x.IdentSconet = 0;
        x.NumeroDansEtablissement.clear();
      }
      // This test is independent of the one on 4, so both changes can meet: rank 5 keeps its
      // identifiers with a birth date one day later, rank 8 loses only its identifiers, and rank
      // 20 has neither identifiers nor the right date. Only the copy changes, the stored pupil
      // keeps its date.
      if (k % 5 == 0) x.InfoNaissance.Date = x.InfoNaissance.Date.Valeur + 1;
      Entrants.push_back(std::move(x));
    }
  }
};

void BM_CorrespondanceEleveTousCriteres(benchmark::State& AEtat) {
  TEcoleCorrespondance e;
  // One iteration is a full pass over the incoming pupils, so the reported time is that of the
  // whole list, while the items processed give the rate per pupil.
  for (auto _ : AEtat)
    for (const TypeEleve& x : e.Entrants)
      benchmark::DoNotOptimize(
          e.Base->RequetesEleve->ChercherEleveCorrespondant(x, CIE_Tous, false));
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Entrants.size()));
}
BENCHMARK(BM_CorrespondanceEleveTousCriteres)->Unit(benchmark::kMillisecond);

// Same school and same call as the benchmark above, with only the criterion changed. One rank in
// four arrives with an empty national number, so the pass also includes searches that have nothing
// to look for.
void BM_CorrespondanceEleveNumeroNational(benchmark::State& AEtat) {
  TEcoleCorrespondance e;
  for (auto _ : AEtat)
    for (const TypeEleve& x : e.Entrants)
      benchmark::DoNotOptimize(
          e.Base->RequetesEleve->ChercherEleveCorrespondant(x, CIE_NumeroNational, false));
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Entrants.size()));
}
BENCHMARK(BM_CorrespondanceEleveNumeroNational)->Unit(benchmark::kMillisecond);

// A school of 150 teachers, 40 classes with a partition of three parts
// each, 30 groups and 60 rooms.
class TEcoleNoms {
 public:
  base_requetes_essai::TBaseRequetesPossedee<base_visu_essai::TBaseVisuEssai> Base;

  TEcoleNoms() {
    TypeCivilite LCivilite;
    Base->Civilites->InitialiserArticle(&LCivilite);
    LCivilite.Nom = u"Mme";
    // The civility comes first because every teacher below refers to its number.
    const uint32_t c = Base->Civilites->CreerArticle(LCivilite);
    for (uint32_t k = 0; k < 150; ++k) {
      TypeProfesseur p;
      Base->Professeurs->InitialiserArticle(&p);
      p.Nom = NomBancVisu(u"Durand", k);
      p.Prenom = NomBancVisu(u"élodie", k);
      p.NumeroCivilite = c;
      Ressources.push_back({TypeGenreRessource::Professeur, Base->Professeurs->CreerArticle(p)});
    }
    for (uint32_t k = 0; k < 40; ++k) {
      TypeClasse LClasse;
      Base->Classes->InitialiserArticle(&LClasse);
      LClasse.Nom = NomBancVisu(u"CLASSE", k);
      // The class must exist before its partition, and the partition before its parts, since each
      // record stores the numbers of those above it.
      const uint32_t n = Base->Classes->CreerArticle(LClasse);
      Ressources.push_back({TypeGenreRessource::Classe, n});
      TypePartition LPartition;
      Base->Partitions->InitialiserArticle(&LPartition);
      LPartition.NumeroClasse = n;
      LPartition.Nom = u"Groupes";
      const uint32_t q = Base->Partitions->CreerArticle(LPartition);
      // Part names restart at G0 in each class, so the 40 classes hold 120 parts sharing three
      // names; only their numbers tell them apart.
      for (uint32_t j = 0; j < 3; ++j) {
        TypePartieDeClasse LPartie;
        Base->Parties->InitialiserArticle(&LPartie);
        LPartie.NumeroClasse = n;
        LPartie.NumeroPartition = q;
        LPartie.Nom = NomBancVisu(u"G", j);
        Ressources.push_back(
            {TypeGenreRessource::PartieDivision, Base->Parties->CreerArticle(LPartie)});
      }
    }
    for (uint32_t k = 0; k < 30; ++k) {
      TypeGroupe g;
      Base->Groupes->InitialiserArticle(&g);
      g.NomKIV = NomBancVisu(u"GROUPE", k);
      // Both name fields receive the same text; NomStocke reads the first.
      g.NomMALVERO = g.NomKIV;
      Ressources.push_back({TypeGenreRessource::Groupe, Base->Groupes->CreerArticle(g)});
    }
    for (uint32_t k = 0; k < 60; ++k) {
      TypeSalle s;
      Base->Salles->InitialiserArticle(&s);
      s.Nom = NomBancVisu(u"SALLE", k);
      Ressources.push_back({TypeGenreRessource::Salle, Base->Salles->CreerArticle(s)});
    }
  }

  // The stored name of a resource.
  const UString& NomStocke(TypeGenreRessource AGenre, uint32_t ANumero) const {
    // Returns a reference to the stored text, so the only copy is the one the caller makes. A new
    // kind of resource needs its own case here, otherwise its number would be looked up among the
    // rooms.
    switch (AGenre) {
      case TypeGenreRessource::Professeur:
        return Base->Professeurs->Article(ANumero).Nom;
      case TypeGenreRessource::Groupe:
        return Base->Groupes->Article(ANumero).NomKIV;
      case TypeGenreRessource::Classe:
        return Base->Classes->Article(ANumero).Nom;
      case TypeGenreRessource::PartieDivision:
        return Base->Parties->Article(ANumero).Nom;
      case TypeGenreRessource::Salle:
        break;
    }
    return Base->Salles->Article(ANumero).Nom;
  }

  struct TRessource {
    TypeGenreRessource Genre;
    uint32_t Numero;
  };
  // Filled in creation order: 150 teachers, then each class followed by its three parts, then 30
  // groups and 60 rooms, 400 entries in all. Both name benchmarks walk it in this order.
  std::vector<TRessource> Ressources;
};

void BM_NomRessource(benchmark::State& AEtat) {
  TEcoleNoms e;
  // One string serves every call, declared outside the loop so that the pass does not pay for a
  // new one per name.
  UString t;
  for (auto _ : AEtat)
    for (const auto& r : e.Ressources) {
      // The kind and number come straight from the list, so each call names a record that exists.
      e.Base->VisuRessource->GetNomRessource(r.Genre, r.Numero, MNP_Civ_Nom_IPrenom, 3, false, t);
      benchmark::DoNotOptimize(t.data());
    }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Ressources.size()));
}
BENCHMARK(BM_NomRessource);

void BM_NomRessourceCopieStockee(benchmark::State& AEtat) {
  TEcoleNoms e;
  UString t;
  for (auto _ : AEtat)
    for (const auto& r : e.Ressources) {
      // The lower bound for the benchmark above: finding the record and copying its name, with no
      // composition. Assigning to the same t lets it reuse its buffer.
      t = e.NomStocke(r.Genre, r.Numero);
      benchmark::DoNotOptimize(t.data());
    }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Ressources.size()));
}
BENCHMARK(BM_NomRessourceCopieStockee);

}  // namespace
}  // namespace banc_visu
}  // namespace tessaron
