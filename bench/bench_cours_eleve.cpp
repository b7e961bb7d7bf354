// The courses of a pupil and the next lesson, over a school built here (the
// generated school's class and group tables are generic, and the pupil
// queries need the typed ones): 60 classes of 25 pupils (1,500 pupils), two
// partitions of two parts per class, 40 groups of two parts from two
// classes, 150 teachers, 2,000 placed courses of one or two places over a
// year of 40 weeks (weekly, or one week in two), each with a teacher and a
// class, a part or a group. Each pupil is in a class for the year (one in
// ten changes class at mid-year) and in a part of each partition.
//
// - CoursDEleve over the year for every pupil, beside a baseline that only
//   gathers each pupil's candidate courses by a linear scan of the relations
//   held in a plain vector;
// - CoursDEleveAPlace for every worked place of week 10 for 100 pupils;
// - ProchainCours for a teacher of 25 courses (five classes, one subject
//   each), for each of his courses and each week of the year.
// "s/appel" is the time of one call (one pupil, one place, one lesson).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "school/queries/timetable/tests/BaseCoursEleveEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_cours_eleve {
namespace {

using base_cours_eleve_essai::TBaseCoursEleveEssai;
using G = TypeGenreRessource;

constexpr uint32_t KClasses = 60;
constexpr uint32_t KElevesParClasse = 25;
constexpr uint32_t KGroupes = 40;
constexpr uint32_t KProfesseurs = 150;
constexpr uint32_t KCours = 2000;
constexpr uint32_t KCoursDuProfesseur = 25;
constexpr int32_t KSemaines = 40;

UString NomBancCE(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

TDateTime LundiBancCE(int32_t ASemaine) {
  return TDateTime(base_requetes_essai::DateEssai(2025, 9, 1) + 7.0 * (ASemaine - 1));
}

TypeDomaine SemainesBancCE(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

struct TEcoleBancCE {
  base_requetes_essai::TBaseRequetesPossedee<TBaseCoursEleveEssai> Base;
  std::vector<uint32_t> Eleves;
  uint32_t Professeur = 0;
  std::vector<uint32_t> CoursDuProfesseur;
  // As made, for the baseline: each pupil's classes and parts (by his rank
  // in Eleves), and the relations.
  std::vector<std::vector<std::pair<G, uint32_t>>> RessourcesDesEleves;
  struct TRelation {
    G Genre;
    uint32_t Ressource, Cours;
  };
  std::vector<TRelation> Relations;

  TEcoleBancCE() {
    TBaseCoursEleveEssai& b = *Base.get();
    base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    b.Matieres->SetNumeroMatiereVide(
        base_matieres_essai::MatiereEssai(b.Matieres, u"", u"", OCMa_Vide));
    b.Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(b.Ponderations, 60, 60));
    b.Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(b.Modalites, u"", OCMod_Vide));
    b.Modalites->SetNumeroModaliteCG(
        base_matieres_essai::ModaliteEssai(b.Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    std::vector<uint32_t> LMatieres;
    for (uint32_t k = 0; k < 10; ++k)
      LMatieres.push_back(
          base_matieres_essai::MatiereEssai(b.Matieres, NomBancCE(u"M", k), NomBancCE(u"M", k)));

    std::mt19937 LAlea(2026);
    const auto Tirer = [&](uint32_t ANombre) { return uint32_t(LAlea() % ANombre); };
    std::vector<uint32_t> LClasses;
    std::vector<std::vector<uint32_t>> LParties;  // by class: two parts per partition
    for (uint32_t k = 0; k < KClasses; ++k) {
      TypeClasse c;
      b.Classes->InitialiserArticle(&c);
      c.Nom = NomBancCE(u"C", k);
      LClasses.push_back(b.Classes->CreerArticle(c));
      LParties.emplace_back();
      for (uint32_t n = 0; n < 2; ++n) {
        TypePartition pn;
        b.Partitions->InitialiserArticle(&pn);
        pn.NumeroClasse = LClasses.back();
        pn.Nom = NomBancCE(u"PN", k * 2 + n);
        const uint32_t LPartition = b.Partitions->CreerArticle(pn);
        for (uint32_t q = 0; q < 2; ++q) {
          TypePartieDeClasse p;
          b.Parties->InitialiserArticle(&p);
          p.NumeroClasse = LClasses.back();
          p.NumeroPartition = LPartition;
          p.Nom = NomBancCE(u"P", k * 4 + n * 2 + q);
          LParties.back().push_back(b.Parties->CreerArticle(p));
        }
      }
    }
    std::vector<uint32_t> LGroupes;
    for (uint32_t k = 0; k < KGroupes; ++k) {
      TypeGroupe g;
      b.Groupes->InitialiserArticle(&g);
      g.NomKIV = NomBancCE(u"G", k);
      g.NomMALVERO = g.NomKIV;
      LGroupes.push_back(b.Groupes->CreerArticle(g));
      // Parts of two different classes.
      const uint32_t c1 = Tirer(KClasses), c2 = (c1 + 1 + Tirer(KClasses - 1)) % KClasses;
      for (uint32_t c : {c1, c2}) {
        TypeRelationGroupeComposante x;
        b.Composantes->InitialiserArticle(&x);
        x.NumeroGroupe = LGroupes.back();
        x.GenreComposante = G::PartieDivision;
        x.NumeroComposante = LParties[c][Tirer(4)];
        b.Composantes->CreerArticle(x);
      }
    }
    std::vector<uint32_t> LProfesseurs;
    for (uint32_t k = 0; k < KProfesseurs; ++k) {
      TypeProfesseur p;
      b.Professeurs->InitialiserArticle(&p);
      p.Nom = NomBancCE(u"PROF", k);
      LProfesseurs.push_back(b.Professeurs->CreerArticle(p));
    }
    Professeur = LProfesseurs[0];

    const TDateTime LMiAnnee = LundiBancCE(KSemaines / 2 + 1);
    const TDateTime LFin = TDateTime(LundiBancCE(KSemaines).Valeur + 6);
    for (uint32_t k = 0; k < KClasses * KElevesParClasse; ++k) {
      base_eleves_essai::TypeEleveEssai r;
      r.Nom = NomBancCE(u"E", k);
      const uint32_t e = b.Eleves->CreerArticle(r);
      Eleves.push_back(e);
      RessourcesDesEleves.emplace_back();
      const uint32_t c = k / KElevesParClasse;
      if (k % 10 == 0) {
        Membre(G::Classe, LClasses[c], e, LundiBancCE(1), TDateTime(LMiAnnee.Valeur - 1));
        Membre(G::Classe, LClasses[(c + 1) % KClasses], e, LMiAnnee, LFin);
      } else {
        Membre(G::Classe, LClasses[c], e, LundiBancCE(1), LFin);
      }
      Membre(G::PartieDivision, LParties[c][k % 2], e, LundiBancCE(1), LFin);
      Membre(G::PartieDivision, LParties[c][2 + k / 2 % 2], e, LundiBancCE(1), LFin);
    }

    for (uint32_t k = 0; k < KCours; ++k) {
      const bool LDuProfesseur = k < KCoursDuProfesseur;
      TypeCours c;
      b.Cours->InitialiserArticle(&c);
      c.Place = Tirer(40);
      c.Duree = c.Place % 8 == 7 ? 1 : 1 + Tirer(2);
      c.Etat = TypeEtatCours::Pose;
      c.NumeroMatiere = LDuProfesseur ? LMatieres[k / 5] : LMatieres[Tirer(10)];
      const bool LQuinzaine = !LDuProfesseur && Tirer(4) == 0;
      c.Periode = LQuinzaine ? TypeGenrePeriode::SemaineA : TypeGenrePeriode::SemaineAB;
      c.DomaineCours = SemainesBancCE(1, KSemaines);
      if (LQuinzaine)
        for (int32_t w = 2; w <= KSemaines; w += 2) c.DomaineCours.EnleverSemaine(w);
      c.DomainePotentiel = c.DomaineCours;
      const uint32_t n = b.Cours->CreerArticle(c);
      c = b.Cours->Article(n);
      c.NumeroCoursPere = n;
      b.Cours->Modifier(n, c);
      if (LDuProfesseur) CoursDuProfesseur.push_back(n);
      Relier(n, G::Professeur,
             LDuProfesseur ? Professeur : LProfesseurs[1 + Tirer(KProfesseurs - 1)]);
      const uint32_t LClasse = LDuProfesseur ? k / 5 : Tirer(KClasses);
      switch (LDuProfesseur ? 0 : Tirer(4)) {
        case 0:
        case 1:
          Relier(n, G::Classe, LClasses[LClasse]);
          break;
        case 2:
          Relier(n, G::PartieDivision, LParties[LClasse][Tirer(4)]);
          break;
        default:
          Relier(n, G::Groupe, LGroupes[Tirer(KGroupes)]);
          break;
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
    RessourcesDesEleves.back().push_back({AGenre, ARessource});
  }
  void Relier(uint32_t ACours, G AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = SemainesBancCE(1, 52);
    Base->RelationsCours->CreerArticle(r);
    Relations.push_back({AGenre, ARessource, ACours});
  }
};

// The school, built once for every benchmark and freed after the run.
TEcoleBancCE& EcoleBancCE() {
  static TEcoleBancCE* LEcole = [] {
    auto* e = new TEcoleBancCE;
    banc::ApresLesMesures([e] { delete e; });
    return e;
  }();
  return *LEcole;
}

void ParAppelBancCE(benchmark::State& AEtat, size_t AAppels) {
  AEtat.counters["s/appel"] = benchmark::Counter(
      double(AAppels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CoursDEleve_Annee(benchmark::State& AEtat) {
  TEcoleBancCE& e = EcoleBancCE();
  TRequetesCoursDEleve& q = *e.Base->CoursDEleve;
  const TDateTime d = LundiBancCE(1), f = TDateTime(LundiBancCE(KSemaines).Valeur + 6);
  const TypeEtatsCours LEtats{TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                              TypeEtatCours::APoser};
  std::vector<uint32_t> r;
  size_t LTotal = 0;
  for (auto _ : AEtat) {
    LTotal = 0;
    for (uint32_t x : e.Eleves) {
      q.CoursDEleve(x, TypeStatutsCours{TypeStatutCours::EnseignementNormal}, d, f,
                    TypeParentesCours{}, LEtats, TypeModeGAEV::mgTous, r);
      LTotal += r.size();
    }
    benchmark::DoNotOptimize(LTotal);
  }
  AEtat.counters["cours/eleve"] = double(LTotal) / double(e.Eleves.size());
  ParAppelBancCE(AEtat, e.Eleves.size());
}
BENCHMARK(BM_CoursDEleve_Annee)->Unit(benchmark::kMillisecond);

// The baseline: each pupil's classes and parts read from his memberships,
// then every relation of the table scanned for them.
void BM_CoursDEleve_BalayageRelations(benchmark::State& AEtat) {
  TEcoleBancCE& e = EcoleBancCE();
  const auto& LRelations = e.Relations;
  const auto& LRessources = e.RessourcesDesEleves;
  std::vector<uint32_t> r;
  size_t LTotal = 0;
  for (auto _ : AEtat) {
    LTotal = 0;
    for (const auto& LDeLEleve : LRessources) {
      r.clear();
      for (const TEcoleBancCE::TRelation& x : LRelations)
        if (std::find(LDeLEleve.begin(), LDeLEleve.end(), std::pair(x.Genre, x.Ressource)) !=
            LDeLEleve.end())
          r.push_back(x.Cours);
      std::sort(r.begin(), r.end());
      r.erase(std::unique(r.begin(), r.end()), r.end());
      LTotal += r.size();
    }
    benchmark::DoNotOptimize(LTotal);
  }
  AEtat.counters["cours/eleve"] = double(LTotal) / double(e.Eleves.size());
  ParAppelBancCE(AEtat, e.Eleves.size());
}
BENCHMARK(BM_CoursDEleve_BalayageRelations)->Unit(benchmark::kMillisecond);

void BM_CoursDEleveAPlace_Semaine(benchmark::State& AEtat) {
  TEcoleBancCE& e = EcoleBancCE();
  TRequetesCoursDEleve& q = *e.Base->CoursDEleve;
  TRequetesPlaces& p = *e.Base->Places;
  std::vector<int32_t> LPlaces;
  for (uint32_t s = 0; s < 40; ++s) LPlaces.push_back(p.PlaceAbsolueDeSemaine(s, 10));
  const size_t LEleves = 100;
  size_t LTrouves = 0;
  for (auto _ : AEtat) {
    LTrouves = 0;
    for (size_t i = 0; i < LEleves; ++i)
      for (int32_t x : LPlaces) LTrouves += q.CoursDEleveAPlace(e.Eleves[i * 15], x) != 0;
    benchmark::DoNotOptimize(LTrouves);
  }
  AEtat.counters["trouves"] = double(LTrouves);
  ParAppelBancCE(AEtat, LEleves * LPlaces.size());
}
BENCHMARK(BM_CoursDEleveAPlace_Semaine)->Unit(benchmark::kMillisecond);

void BM_ProchainCours_Professeur(benchmark::State& AEtat) {
  TEcoleBancCE& e = EcoleBancCE();
  TRequetesEmploiDuTemps& q = *e.Base->EmploiDuTemps;
  size_t LTrouves = 0;
  for (auto _ : AEtat) {
    LTrouves = 0;
    for (uint32_t k : e.CoursDuProfesseur)
      for (int32_t w = 1; w <= KSemaines; ++w)
        LTrouves += q.DateProchainCours(e.Professeur, w, true, false, k).Valeur != 0;
    benchmark::DoNotOptimize(LTrouves);
  }
  AEtat.counters["trouves"] = double(LTrouves);
  ParAppelBancCE(AEtat, e.CoursDuProfesseur.size() * KSemaines);
}
BENCHMARK(BM_ProchainCours_Professeur)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_cours_eleve
}  // namespace tessaron
