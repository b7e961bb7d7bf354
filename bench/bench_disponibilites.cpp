// The week grid of a resource and the relations that clash with a course,
// over a class of 30 pupils with four parts in two partitions, two groups of
// its parts, a group of three rooms and a teacher, each with courses spread
// over the week and availabilities:
// - RelationsEnConflit of a course of the class's four parts and the room
//   group on a given day (pupils compared week by week), beside the same
//   without the per-call memo of the weeks shared by two resources;
// - CalculerDisponibilites of the teacher and of the class with its parts
//   and groups, beside a loop that only walks the same relations and
//   availabilities.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "school/queries/timetable/tests/BaseDisponibilitesEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_disponibilites {
namespace {

using base_disponibilites_essai::TBaseDisponibilitesEssai;
using G = TypeGenreRessource;

// A small school is built in memory by the constructor of TEcoleBD, and three drivers query it:
// RelationsEnConflitBD for clashes, CalculerBD for the week grids and ParcoursBD for the plain
// walk. Each driver builds its own school before its timed loop, so construction is not counted
// and no benchmark sees another's rows. The registered functions only choose the resource or the
// memo flag. All data is derived from loop indices, without random numbers, so every run measures
// the same school.
constexpr uint32_t KElevesBD = 30;
constexpr int32_t KSemainesBD = 40;
// Eleven resources with 12 courses each make 132 courses; the one whose clashes are asked comes on
// top.
constexpr uint32_t KCoursParRessourceBD = 12;

// The digits of std::to_string are ASCII, so widening them one by one is enough: prefix PN and
// index 1 give PN1.
UString NomBD(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

// Weeks count from 1, and 1 September 2025 is a Monday: week 1 gives that day, week 3 gives 15
// September.
TDateTime LundiBD(int32_t ASemaine) {
  return TDateTime(base_requetes_essai::DateEssai(2025, 9, 1) + 7.0 * (ASemaine - 1));
}

TypeDomaine SemainesBD(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// Owns the base and keeps the numbers of the rows the benchmarks ask about. The helpers at the end
// write one row each into that base and are used by the constructor.
struct TEcoleBD {
  base_requetes_essai::TBaseRequetesPossedee<TBaseDisponibilitesEssai> Base;
  uint32_t Classe = 0, Professeur = 0, GroupeSalles = 0, Cours = 0;
  uint32_t Parties[4] = {};
  uint32_t Matiere = 0;

  // Rows are created in order of dependence, since each refers to numbers returned by earlier
  // CreerArticle calls: class, partitions, parts, then pupils and their memberships, groups,
  // rooms, teacher, and last the courses and availabilities. Moving a block above the one that
  // supplies its numbers would store zeros or uninitialised values.
  TEcoleBD() {
    TBaseDisponibilitesEssai& b = *Base.get();
    base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    // The numbers of the special rows, here the empty subject and below the default weighting and
    // two modalities, are registered with their tables before any course is created.
    b.Matieres->SetNumeroMatiereVide(
        base_matieres_essai::MatiereEssai(b.Matieres, u"", u"", OCMa_Vide));
    b.Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(b.Ponderations, 60, 60));
    b.Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(b.Modalites, u"", OCMod_Vide));
    b.Modalites->SetNumeroModaliteCG(
        base_matieres_essai::ModaliteEssai(b.Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    Matiere = base_matieres_essai::MatiereEssai(b.Matieres, u"MATHEMATIQUES", u"MATHS");
    TypeClasse c;
    b.Classes->InitialiserArticle(&c);
    c.Nom = u"3A";
    Classe = b.Classes->CreerArticle(c);
    uint32_t LPartitions[2];
    for (uint32_t k = 0; k < 2; ++k) {
      TypePartition n;
      b.Partitions->InitialiserArticle(&n);
      n.NumeroClasse = Classe;
      n.Nom = NomBD(u"PN", k);
      LPartitions[k] = b.Partitions->CreerArticle(n);
    }
    for (uint32_t k = 0; k < 4; ++k) {
      TypePartieDeClasse p;
      b.Parties->InitialiserArticle(&p);
      p.NumeroClasse = Classe;
      // k / 2 puts parts 0 and 1 in the first partition, parts 2 and 3 in the second.
      p.NumeroPartition = LPartitions[k / 2];
      p.Nom = NomBD(u"P", k);
      Parties[k] = b.Parties->CreerArticle(p);
    }
    // Every pupil in the class and a part of the first partition all year;
    // in a part of the second partition during a run of weeks of its own.
    for (uint32_t e = 0; e < KElevesBD; ++e) {
      base_eleves_essai::TypeEleveEssai r;
      r.Nom = NomBD(u"E", e);
      const uint32_t LEleve = b.Eleves->CreerArticle(r);
      Membre(G::Classe, Classe, LEleve, LundiBD(1), DateInfinie);
      Membre(G::PartieDivision, Parties[e % 2], LEleve, LundiBD(1), DateInfinie);
      // Pupil 5 starts in week 6 and stays through the Sunday of week 11, six weeks in all. With
      // 30 pupils the last run ends in week 35, so the cap at KSemainesBD takes effect only from
      // the 36th pupil on.
      const int32_t LDebut = 1 + int32_t(e) % KSemainesBD;
      // The index reads as 2 + ((e / 2) % 2). Together with e % 2 above, it spreads pupils over
      // all four pairs of parts: pupils 0 to 3 get parts 0 and 2, 1 and 2, 0 and 3, 1 and 3.
      Membre(G::PartieDivision, Parties[2 + e / 2 % 2], LEleve, LundiBD(LDebut),
             TDateTime(LundiBD(std::min(LDebut + 5, KSemainesBD)).Valeur + 6));
    }
    uint32_t LGroupes[2];
    for (uint32_t k = 0; k < 2; ++k) {
      TypeGroupe g;
      b.Groupes->InitialiserArticle(&g);
      g.NomKIV = NomBD(u"G", k);
      g.NomMALVERO = g.NomKIV;
      LGroupes[k] = b.Groupes->CreerArticle(g);
      // Each group takes one part from each partition: group 0 has parts 0 and 2, group 1 has
      // parts 1 and 3. Pupil 1, in parts 1 and 2, is therefore tied to both groups while his run
      // of weeks lasts.
      for (uint32_t p : {Parties[k], Parties[2 + k]}) {
        TypeRelationGroupeComposante x;
        b.Composantes->InitialiserArticle(&x);
        x.NumeroGroupe = LGroupes[k];
        x.GenreComposante = G::PartieDivision;
        x.NumeroComposante = p;
        b.Composantes->CreerArticle(x);
      }
    }
    TypeSite s;
    b.Sites->InitialiserArticle(&s);
    s.Nom = u"SITE";
    const uint32_t LSite = b.Sites->CreerArticle(s);
    const auto Salle = [&](int32_t AOccurences, uint32_t AIndice) {
      TypeSalle r;
      b.Salles->InitialiserArticle(&r);
      r.Nom = NomBD(u"S", AIndice);
      r.NumeroSite = LSite;
      r.NombreDOccurences = AOccurences;
      return b.Salles->CreerArticle(r);
    };
    // The room group is itself a row of the room table, with 3 occurrences; the loop below links
    // three single rooms to it.
    GroupeSalles = Salle(3, 0);
    std::vector<uint32_t> LSalles;
    for (uint32_t k = 1; k <= 3; ++k) {
      LSalles.push_back(Salle(1, k));
      TypeRelationSalles r;
      b.RelationsSalles->InitialiserArticle(&r);
      r.NumeroGroupe = GroupeSalles;
      r.NumeroSalle = LSalles.back();
      b.RelationsSalles->CreerArticle(r);
    }
    TypeProfesseur t;
    b.Professeurs->InitialiserArticle(&t);
    t.Nom = u"PROF";
    t.NombreDOccurences = 1;
    Professeur = b.Professeurs->CreerArticle(t);
    // Courses of every resource, on places and weeks of their own.
    const std::vector<TypeGenreRessourceEtNumero> LRessources = {
        CreerGenreRessourceEtNumero(G::Classe, Classe),
        CreerGenreRessourceEtNumero(G::PartieDivision, Parties[0]),
        CreerGenreRessourceEtNumero(G::PartieDivision, Parties[1]),
        CreerGenreRessourceEtNumero(G::PartieDivision, Parties[2]),
        CreerGenreRessourceEtNumero(G::PartieDivision, Parties[3]),
        CreerGenreRessourceEtNumero(G::Groupe, LGroupes[0]),
        CreerGenreRessourceEtNumero(G::Groupe, LGroupes[1]),
        CreerGenreRessourceEtNumero(G::Salle, GroupeSalles),
        CreerGenreRessourceEtNumero(G::Salle, LSalles[0]),
        CreerGenreRessourceEtNumero(G::Salle, LSalles[1]),
        CreerGenreRessourceEtNumero(G::Professeur, Professeur)};
    const uint32_t LPlaces = b.Grille->GetPlacesParSemaine();
    // Runs on across all resources, from 0 to 131, so that the places, periods and weeks derived
    // from it differ from one resource to the next.
    uint32_t i = 0;
    for (const TypeGenreRessourceEtNumero& r : LRessources)
      for (uint32_t k = 0; k < KCoursParRessourceBD; ++k, ++i) {
        const uint32_t LCours = CreerCours(i * 7 % LPlaces, TypePeriode(i));
        // Starts cycle through 1, 4, 7 up to 28 and then return to 1. The latest run is thus weeks
        // 28 to 38, inside the 40 weeks of the course itself.
        const int32_t LDebut = 1 + int32_t(i * 3) % 30;
        Relier(LCours, r.Genre, r.Numero, SemainesBD(LDebut, LDebut + 10));
        // Courses 0, 3, 6 and 9 of each other resource also get the teacher, which adds 40 courses
        // to his own 12. His own courses are excluded so that he is not linked to them twice.
        if (r.Genre != G::Professeur && k % 3 == 0)
          Relier(LCours, G::Professeur, Professeur, SemainesBD(1, 40));
      }
    // Availabilities of the teacher, the class and the room group.
    const TypeGenreDisponibilite LGenres[] = {GD_Voeu, GD_IndisponibiliteSouple,
                                              GD_IndisponibiliteDure, GD_Priorite1, GD_Priorite2};
    for (uint32_t k = 0; k < 10; ++k)
      for (const auto& [g, n] : {std::pair{TypeGenreArticleDispo::GA_Professeur, Professeur},
                                 std::pair{TypeGenreArticleDispo::GA_Classe, Classe},
                                 std::pair{TypeGenreArticleDispo::GA_Salle, GroupeSalles}}) {
        // Step k covers places 4k to 4k + 2 and weeks 1 + k to 20 + k: the last one, k = 9, has
        // places 36 to 38 in weeks 10 to 29. Place ranges of one resource never overlap, and each
        // of the five kinds occurs twice.
        TypeDisponibilite d;
        b.Disponibilites->InitialiserArticle(&d);
        d.GenreArticle = g;
        d.NumeroArticle = n;
        d.GenreDisponibilite = LGenres[k % 5];
        d.PlaceDebut = k * 4;
        d.PlaceFin = k * 4 + 2;
        d.DomaineDisponibilite = SemainesBD(1 + int32_t(k), 20 + int32_t(k));
        b.Disponibilites->CreerArticle(d);
      }
    // The course whose clashes are asked: the four parts and the room group.
    Cours = CreerCours(9, TypeGenrePeriode::SemaineAB);
    // The course is linked to the parts and not to the class, all year, so its pupils have to be
    // found through memberships that change from week to week.
    for (uint32_t p : Parties) Relier(Cours, G::PartieDivision, p, SemainesBD(1, KSemainesBD));
    Relier(Cours, G::Salle, GroupeSalles, SemainesBD(1, KSemainesBD));
  }

  // Cycles through the enumerators with values 0 to 3; the cast relies on those values being
  // defined in TypeGenrePeriode.
  static TypeGenrePeriode TypePeriode(uint32_t i) { return TypeGenrePeriode(i % 4); }

  uint32_t CreerCours(uint32_t APlace, TypeGenrePeriode APeriode) {
    TBaseDisponibilitesEssai& b = *Base.get();
    TypeCours c;
    b.Cours->InitialiserArticle(&c);
    c.Duree = 2;
    c.Place = APlace;
    c.Periode = APeriode;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = Matiere;
    c.DomaineCours = SemainesBD(1, KSemainesBD);
    c.DomainePotentiel = c.DomaineCours;
    const uint32_t n = b.Cours->CreerArticle(c);
    // A course is its own parent here, but its number is known only once the row exists. The row
    // is read back before the change so that anything the table set at creation is kept.
    c = b.Cours->Article(n);
    c.NumeroCoursPere = n;
    b.Cours->Modifier(n, c);
    return n;
  }
  // ADomaine gives the weeks of this resource in the course and may be narrower than the course's
  // own 40 weeks.
  void Relier(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    Base->RelationsCours->CreerArticle(r);
  }
  // Membership is bounded by dates, not by a set of weeks; DateInfinie leaves the end open.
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

// Normal and replacement courses: pupils are compared in every week.
const TypeStatutsCours KStatutsBD{TypeStatutCours::EnseignementNormal,
                                  TypeStatutCours::EnseignementRemplacement};

// AMemo is the only difference between the two benchmarks, so the gap in their times is the effect
// of the memo.
void RelationsEnConflitBD(benchmark::State& AEtat, bool AMemo) {
  TEcoleBD e;
  TRequetesCoursDeRessource& q = *e.Base->CoursDeRessource;
  const TypeDomaine D = SemainesBD(1, KSemainesBD);
  // Declared outside the loop, so one vector serves every pass and its size is still there for the
  // counter.
  std::vector<TypeRelationCoursRessource> r;
  for (auto _ : AEtat) {
    q.RelationsEnConflit(TypeDateEffet{}, e.Cours, KStatutsBD, 9, D, false, false, r, AMemo);
    benchmark::DoNotOptimize(r.data());
  }
  // The size after the last pass; comparing it between the two variants shows whether they found
  // as many relations.
  AEtat.counters["relations"] = double(r.size());
}
void BM_RelationsEnConflit_JourDonne(benchmark::State& AEtat) {
  RelationsEnConflitBD(AEtat, true);
}
BENCHMARK(BM_RelationsEnConflit_JourDonne);
void BM_RelationsEnConflit_JourDonneSansMemo(benchmark::State& AEtat) {
  RelationsEnConflitBD(AEtat, false);
}
BENCHMARK(BM_RelationsEnConflit_JourDonneSansMemo);

// AProfesseur picks the resource number and must agree with AGenre, as nothing checks the pair:
// G::Classe with true would pass the teacher's number as a class number.
void CalculerBD(benchmark::State& AEtat, G AGenre, bool AProfesseur) {
  TEcoleBD e;
  TRequetesCalculDisponibilite& q = *e.Base->CalculDisponibilite;
  const uint32_t n = AProfesseur ? e.Professeur : e.Classe;
  const TypeDomaine D = SemainesBD(1, KSemainesBD);
  TypeGrillesKIVRessource g;
  // The grids are sized once before timing and reused, leaving their allocation out of the
  // measure.
  q.DimensionnerGrilles(g);
  for (auto _ : AEtat) {
    q.CalculerDisponibilites(TypeDateEffet{}, AGenre, n, true, D, false, g);
    benchmark::DoNotOptimize(g[0].data());
  }
}
void BM_CalculerDisponibilites_Professeur(benchmark::State& AEtat) {
  CalculerBD(AEtat, G::Professeur, true);
}
BENCHMARK(BM_CalculerDisponibilites_Professeur);
void BM_CalculerDisponibilites_ClasseAvecGroupes(benchmark::State& AEtat) {
  CalculerBD(AEtat, G::Classe, false);
}
BENCHMARK(BM_CalculerDisponibilites_ClasseAvecGroupes);

// The floor: the same linked resources, their courses read and their
// availabilities listed, nothing marked.
void ParcoursBD(benchmark::State& AEtat, G AGenre, bool AProfesseur) {
  // Same resource, weeks and kind of school as CalculerBD, so the two times can be set against
  // each other.
  TEcoleBD e;
  TBaseDisponibilitesEssai& b = *e.Base.get();
  const uint32_t n = AProfesseur ? e.Professeur : e.Classe;
  const TypeDomaine D = SemainesBD(1, KSemainesBD);
  TypeListeGenreRessourceEtNumero LLiees;
  TypeEnsembleCardinal LCours;
  for (auto _ : AEtat) {
    uint64_t LSomme = 0;
    b.Ressources->RessourcesLiees(TypeDateEffet{}, AGenre, n, true, true, true, false, LLiees);
    for (const TypeGenreRessourceEtNumero& l : LLiees) {
      // LCours is handed in again for each linked resource, and the places of its courses go into
      // the sum so that the rows are really read.
      b.RelationsCours->EnsembleCoursDeRessource(
          l.Genre, l.Numero, false, TypeParentesCours{}, D,
          TypeStatutsCours{TypeStatutCours::EnseignementNormal}, LCours);
      for (uint32_t k : LCours) LSomme += b.Cours->PlaceReelleDuCours(k);
      // A group contributes its courses only; the constructor gives availabilities to the teacher,
      // the class and the room group, and none to groups of parts.
      if (l.Genre == G::Groupe) continue;
      // A part is looked up under its class's number, so the class's number stands in for each
      // part in turn. Using e.Classe directly works because the school has a single class.
      const uint32_t LArticle = l.Genre == G::PartieDivision ? e.Classe : l.Numero;
      for (uint32_t x : b.Disponibilites->ListerDisponibilitesDArticleSurDomaine(
               LArticle, GenreArticleDispoDeGenreRessource(l.Genre), D))
        LSomme += b.Disponibilites->Article(x).PlaceFin;
    }
    benchmark::DoNotOptimize(LSomme);
  }
}
void BM_CalculerDisponibilites_ParcoursProfesseur(benchmark::State& AEtat) {
  ParcoursBD(AEtat, G::Professeur, true);
}
BENCHMARK(BM_CalculerDisponibilites_ParcoursProfesseur);
void BM_CalculerDisponibilites_ParcoursClasseAvecGroupes(benchmark::State& AEtat) {
  ParcoursBD(AEtat, G::Classe, false);
}
BENCHMARK(BM_CalculerDisponibilites_ParcoursClasseAvecGroupes);

}  // namespace
}  // namespace banc_disponibilites
}  // namespace tessaron
