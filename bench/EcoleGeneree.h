// A whole school generated from a seed, for the benchmarks of the school
// model: the base of the school tables' tests (school/model/tests/
// BaseCoursEssai.h) with its predefined rows, subjects, teachers, classes and
// their parts, groups, rooms, courses and course-resource relations over the
// worked weeks of the year. The same seed and sizes give the same school.
//
// Courses: mostly normal, a few class councils and cancelled courses; one in
// twenty is a father with two sons. Each course has a teacher, its pupils (a
// class, a group or parts of one class) and a room, over the whole year, one
// fortnight or one half of the year; the relations beyond three per course
// are extra teachers, classes and rooms of random courses, some over part of
// the course's weeks.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "school/model/tests/BaseCoursEssai.h"

namespace tessaron::banc {

struct TTailleEcole {
  uint32_t Cours = 2000;
  uint32_t Professeurs = 150;
  uint32_t Classes = 60;
  uint32_t PartiesParClasse = 4;
  uint32_t Groupes = 40;
  uint32_t Salles = 60;
  uint32_t Matieres = 30;
  // At least three per course.
  uint32_t Relations = 10000;
  uint32_t Graine = 2026;
};

// About the size of a secondary school.
inline constexpr TTailleEcole KEcoleStandard{};
// Five times as large in every part.
inline constexpr TTailleEcole KGrandeEcole{10000, 750, 300, 4, 200, 300, 150, 50000, 2026};

class TEcoleGeneree {
 public:
  explicit TEcoleGeneree(const TTailleEcole& ATaille = KEcoleStandard) : FAlea(ATaille.Graine) {
    Initiaux = base_cours_essai::CreerArticlesInitiauxCoursEssai(Base.get());
    SemainesTravaillees = SemainesTravailleesEcole();
    for (uint32_t k = 0; k < ATaille.Matieres; ++k)
      Matieres.push_back(base_matieres_essai::MatiereEssai(Base->Matieres, Nom(u"MATIERE", k), Nom(u"M", k)));
    CreerRessources(TypeGenreRessource::Professeur, u"PROF", ATaille.Professeurs);
    CreerRessources(TypeGenreRessource::Classe, u"CLASSE", ATaille.Classes);
    CreerRessources(TypeGenreRessource::PartieDivision, u"PARTIE", ATaille.Classes * ATaille.PartiesParClasse);
    CreerRessources(TypeGenreRessource::Groupe, u"GROUPE", ATaille.Groupes);
    CreerRessources(TypeGenreRessource::Salle, u"SALLE", ATaille.Salles);
    FPartiesParClasse = ATaille.PartiesParClasse;
    for (uint32_t k = 0; k < ATaille.Cours; ++k) CreerCours(k);
    for (uint32_t c : Cours) CreerRelationsDeBase(c);
    for (uint32_t k = 3 * ATaille.Cours; k < ATaille.Relations; ++k) CreerRelationSupplementaire();
  }

  // The weeks 1 to 45 less five holiday weeks: forty worked weeks.
  static TypeDomaine SemainesTravailleesEcole() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 45);
    for (int32_t s : {8, 16, 17, 25, 34}) d.EnleverSemaine(s);
    return d;
  }
  // The first half of the worked weeks.
  TypeDomaine PremierSemestre() const { return MoitieSemaines(true); }

  base_cours_essai::TBaseCoursEssaiPossedee Base;
  base_cours_essai::TArticlesInitiauxCoursEssai Initiaux;
  TypeDomaine SemainesTravaillees;
  std::vector<uint32_t> Matieres;
  // The resources of each kind, in increasing number.
  TTableauEnum<TypeGenreRessource, std::vector<uint32_t>> Ressources;
  std::vector<uint32_t> Cours;

 private:
  static UString Nom(const char16_t* APrefixe, uint32_t AIndice) {
    UString r = APrefixe;
    for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
    return r;
  }
  uint32_t Tirer(uint32_t ANombre) { return uint32_t(FAlea() % ANombre); }
  uint32_t Une(const std::vector<uint32_t>& ANumeros) { return ANumeros[Tirer(uint32_t(ANumeros.size()))]; }
  uint32_t Une(TypeGenreRessource AGenre) { return Une(Ressources[AGenre]); }

  void CreerRessources(TypeGenreRessource AGenre, const char16_t* APrefixe, uint32_t ANombre) {
    for (uint32_t k = 0; k < ANombre; ++k)
      Ressources[AGenre].push_back(base_cours_essai::LigneEssai(Base->TableDeGenre(AGenre), Nom(APrefixe, k)));
  }

  TypeDomaine MoitieSemaines(bool APremiere) const {
    TypeDomaine r;
    const std::vector<int32_t> s = SemainesTravaillees.ToDynArray();
    for (size_t k = 0; k < s.size(); ++k)
      if ((k < s.size() / 2) == APremiere) r.AjouterSemaine(s[k]);
    return r;
  }
  // Every other worked week, from the first (APaire false) or the second.
  TypeDomaine Quinzaine(bool APaire) const {
    TypeDomaine r;
    const std::vector<int32_t> s = SemainesTravaillees.ToDynArray();
    for (size_t k = APaire ? 1 : 0; k < s.size(); k += 2) r.AjouterSemaine(s[k]);
    return r;
  }
  TypeDomaine DomaineAuHasard() {
    const uint32_t t = Tirer(10);
    if (t < 7) return SemainesTravaillees;
    if (t == 7) return Quinzaine(Tirer(2) == 0);
    return MoitieSemaines(t == 8);
  }

  void CreerCours(uint32_t AIndice) {
    TypeCours c = base_cours_essai::CoursEssai(Base->Cours, Tirer(40), 1 + Tirer(2));
    c.NumeroMatiere = Une(Matieres);
    c.DomaineCours = DomaineAuHasard();
    const uint32_t s = Tirer(100);
    c.StatutCours = s < 95   ? TypeStatutCours::EnseignementNormal
                    : s < 97 ? TypeStatutCours::ConseilDeClasse
                             : TypeStatutCours::EnseignementAnnule;
    // One in twenty a father, its two sons after it.
    if (AIndice % 20 == 0) {
      c.Parente = TypeParenteCours::CoursPere;
      FPere = 0;
    } else if (AIndice % 20 <= 2 && FPere != 0) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = FPere;
      c.StatutCours = TypeStatutCours::EnseignementNormal;
    }
    const uint32_t n = base_cours_essai::CreerCoursEssai(Base->Cours, c);
    if (c.Parente == TypeParenteCours::CoursPere) FPere = n;
    Cours.push_back(n);
  }

  void Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    Base->RelationsCours->CreerArticle(r);
  }
  TypeDomaine DomaineDuCours(uint32_t ACours) const { return Base->Cours->Article(ACours).DomaineCours; }

  // A teacher, the pupils (a class, a group, or one or two parts of a
  // class) and a room.
  void CreerRelationsDeBase(uint32_t ACours) {
    const TypeDomaine d = DomaineDuCours(ACours);
    Relier(ACours, TypeGenreRessource::Professeur, Une(TypeGenreRessource::Professeur), d);
    const uint32_t t = Tirer(10);
    if (t < 6) {
      Relier(ACours, TypeGenreRessource::Classe, Une(TypeGenreRessource::Classe), d);
    } else if (t < 8) {
      Relier(ACours, TypeGenreRessource::Groupe, Une(TypeGenreRessource::Groupe), d);
    } else {
      const std::vector<uint32_t>& p = Ressources[TypeGenreRessource::PartieDivision];
      const uint32_t LClasse = Tirer(uint32_t(p.size()) / FPartiesParClasse);
      Relier(ACours, TypeGenreRessource::PartieDivision, p[LClasse * FPartiesParClasse + Tirer(FPartiesParClasse)],
             d);
    }
    Relier(ACours, TypeGenreRessource::Salle, Une(TypeGenreRessource::Salle), d);
  }

  // A second teacher, class or room of a random course, over its weeks or
  // half of them.
  void CreerRelationSupplementaire() {
    const uint32_t c = Une(Cours);
    TypeDomaine d = DomaineDuCours(c);
    const TypeDomaine LMoitie = d * MoitieSemaines(Tirer(2) == 0);
    if (Tirer(4) == 0 && !LMoitie.EstVide()) d = LMoitie;
    const uint32_t t = Tirer(10);
    const TypeGenreRessource g = t < 4   ? TypeGenreRessource::Professeur
                                 : t < 7 ? TypeGenreRessource::Classe
                                         : TypeGenreRessource::Salle;
    Relier(c, g, Une(g), d);
  }

  std::mt19937 FAlea;
  uint32_t FPartiesParClasse = 1;
  uint32_t FPere = 0;
};

}  // namespace tessaron::banc
