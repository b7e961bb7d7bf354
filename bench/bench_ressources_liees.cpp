// The weeks two class parts share pupils in: DomaineLien for two parts of
// different partitions of one class of 30 pupils over a year of 40 weeks
// (every week asked, the all-weeks flag set), beside the literal form that
// asks the pupils of both parts again for each week.
//
// Each pupil is in the class all year, in one part of the first partition
// all year and, for pupils of even rank, in one part of the second
// partition during a run of weeks of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "school/queries/tests/BaseRessourcesLieesEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_ressources_liees {
namespace {

using base_ressources_liees_essai::TBaseRessourcesLieesEssai;
using G = TypeGenreRessource;

constexpr uint32_t KEleves = 30;
constexpr int32_t KSemaines = 40;

UString NomBancRL(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

TDateTime LundiBancRL(int32_t ASemaine) {
  return TDateTime(base_requetes_essai::DateEssai(2025, 9, 1) + 7.0 * (ASemaine - 1));
}

struct TClasseBancRL {
  base_requetes_essai::TBaseRequetesPossedee<TBaseRessourcesLieesEssai> Base;
  uint32_t A = 0, B = 0;

  TClasseBancRL() {
    TBaseRessourcesLieesEssai& b = *Base.get();
    TypeClasse c;
    b.Classes->InitialiserArticle(&c);
    c.Nom = u"3A";
    const uint32_t LClasse = b.Classes->CreerArticle(c);
    uint32_t LPartitions[2];
    for (uint32_t k = 0; k < 2; ++k) {
      TypePartition n;
      b.Partitions->InitialiserArticle(&n);
      n.NumeroClasse = LClasse;
      n.Nom = NomBancRL(u"PN", k);
      LPartitions[k] = b.Partitions->CreerArticle(n);
    }
    // Two parts in each partition.
    uint32_t LParties[4];
    for (uint32_t k = 0; k < 4; ++k) {
      TypePartieDeClasse p;
      b.Parties->InitialiserArticle(&p);
      p.NumeroClasse = LClasse;
      p.NumeroPartition = LPartitions[k / 2];
      p.Nom = NomBancRL(u"P", k);
      LParties[k] = b.Parties->CreerArticle(p);
    }
    A = LParties[0];
    B = LParties[2];
    for (uint32_t e = 0; e < KEleves; ++e) {
      base_eleves_essai::TypeEleveEssai r;
      r.Nom = NomBancRL(u"E", e);
      const uint32_t LEleve = b.Eleves->CreerArticle(r);
      Membre(G::Classe, LClasse, LEleve, LundiBancRL(1), DateInfinie);
      Membre(G::PartieDivision, LParties[e % 2], LEleve, LundiBancRL(1), DateInfinie);
      if (e % 2 == 0) {
        const int32_t LDebut = 1 + int32_t(e) % KSemaines;
        Membre(G::PartieDivision, LParties[2 + e / 2 % 2], LEleve, LundiBancRL(LDebut),
               TDateTime(LundiBancRL(std::min(LDebut + 3, KSemaines)).Valeur + 6));
      }
    }
  }
  void Membre(G AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Base->Appartenances->CreerArticle(r);
  }
};

TypeDomaine SemainesBancRL() {
  TypeDomaine d;
  d.AjouterIntervalle(1, KSemaines);
  return d;
}

void BM_DomaineLien_Parties(benchmark::State& AEtat) {
  TClasseBancRL LClasse;
  TRequetesRessource& r = *LClasse.Base->Ressources;
  const TypeDomaine D = SemainesBancRL();
  const uint32_t LToutJour = LClasse.Base->Grille->GetJoursParSemaine();
  TypeDomaine LResultat;
  for (auto _ : AEtat) {
    r.DomaineLien(TypeDateEffet{}, G::PartieDivision, LClasse.A, LToutJour, G::PartieDivision, LClasse.B, LToutJour,
                  D, 0, true, LResultat);
    benchmark::DoNotOptimize(LResultat);
  }
  AEtat.counters["semaines"] = LResultat.NombreSemaines();
}
BENCHMARK(BM_DomaineLien_Parties);

void BM_DomaineLien_PartiesSemaineParSemaine(benchmark::State& AEtat) {
  TClasseBancRL LClasse;
  TRequetesEleve& e = *LClasse.Base->RequetesEleve;
  TParametresAnnee& a = *LClasse.Base->Annee;
  TypeTableauNumeros e1, e2;
  TypeDomaine LResultat;
  for (auto _ : AEtat) {
    LResultat.Vider();
    for (int32_t i = 1; i <= KSemaines; ++i) {
      const TDateTime d = a.DateDebutSemaine(i), f = TDateTime(d.Valeur + 6);
      e.ElevesDeRessource(G::PartieDivision, LClasse.A, d, f, TypeModeGAEV::mgTous, e1);
      e.ElevesDeRessource(G::PartieDivision, LClasse.B, d, f, TypeModeGAEV::mgTous, e2);
      for (uint32_t x : e1)
        if (std::binary_search(e2.begin(), e2.end(), x)) {
          LResultat.AjouterSemaine(i);
          break;
        }
    }
    benchmark::DoNotOptimize(LResultat);
  }
  AEtat.counters["semaines"] = LResultat.NombreSemaines();
}
BENCHMARK(BM_DomaineLien_PartiesSemaineParSemaine);

}  // namespace
}  // namespace banc_ressources_liees
}  // namespace tessaron
