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
//
// Beside them, for the queries over pupils, substitutes and absences: pupils
// with a membership of a class over the year (one in two also of a part of
// it over the first half), substitute courses (each standing for a normal
// course in one week, through a substitute relation) and historical courses
// of one week each, and absences of teachers, classes and rooms over a few
// places. They are made after the rest, so that the same seed gives the
// same courses and relations as before them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/model/timetable/tests/BaseCoursEssai.h"

namespace tessaron::banc {

// The first or second half of the worked weeks.
inline TypeDomaine MoitieSemaines(const TypeDomaine& ASemaines, bool APremiere) {
  TypeDomaine r;
  const std::vector<int32_t> s = ASemaines.ToDynArray();
  for (size_t k = 0; k < s.size(); ++k)
    if ((k < s.size() / 2) == APremiere) r.AjouterSemaine(s[k]);
  return r;
}
// Every other worked week, from the first (APaire false) or the second.
inline TypeDomaine Quinzaine(const TypeDomaine& ASemaines, bool APaire) {
  TypeDomaine r;
  const std::vector<int32_t> s = ASemaines.ToDynArray();
  for (size_t k = APaire ? 1 : 0; k < s.size(); k += 2) r.AjouterSemaine(s[k]);
  return r;
}
// A course's weeks: all seven times in ten, else a fortnight or a half year.
// ATirer(n) draws in [0, n); both generated schools draw through it alike.
template <typename FTirer>
TypeDomaine DomaineAuHasard(const TypeDomaine& ASemaines, FTirer&& ATirer) {
  const uint32_t t = ATirer(10);
  if (t < 7) return ASemaines;
  if (t == 7) return Quinzaine(ASemaines, ATirer(2) == 0);
  return MoitieSemaines(ASemaines, t == 8);
}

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
  uint32_t Eleves = 1500;
  // Substitute and historical courses, half each.
  uint32_t CoursSubstitutsEtHistoriques = 600;
  uint32_t Absences = 2000;
};

// About the size of a secondary school.
inline constexpr TTailleEcole KEcoleStandard{};
// Five times as large in every part.
inline constexpr TTailleEcole KGrandeEcole{10000, 750,   300,  4,    200,  300,
                                           150,   50000, 2026, 7500, 3000, 10000};

// The base of the school tables' tests with the pupils (a generic table),
// their memberships, the substitute relations, the absence motives and the
// resource absences.
class TBaseEcoleGeneree : public base_cours_essai::TBaseCoursEssai {
 public:
  TS_CLASSE(TBaseEcoleGeneree, base_cours_essai::TBaseCoursEssai)
  void CreerTables() override {
    base_cours_essai::TBaseCoursEssai::CreerTables();
    Eleves = CreerNonCompte<base_sco_essai::TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Appartenances =
        CreerNonCompte<TXiRelationRessourceEleve>(ClassesRes, Eleves, Groupes, PartiesDivision);
    Substituts = CreerNonCompte<TXiRelationCoursSubstitut>(Cours);
    Motifs = CreerNonCompte<TXiMotifAbsenceRessource>();
    Absences = CreerNonCompte<TXiAbsenceRessource>(TypeCibleAvecVide{ClassesRes, {}}, Motifs,
                                                   TypeCibleAvecVide{PartiesDivision, {}},
                                                   TypeCibleAvecVide{Professeurs, {}});
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Eleves, Appartenances, Substituts, Motifs, Absences})
      AjouterTable(t);
  }

  base_sco_essai::TXiEssaiSco* Eleves = nullptr;
  TXiRelationRessourceEleve* Appartenances = nullptr;
  TXiRelationCoursSubstitut* Substituts = nullptr;
  TXiMotifAbsenceRessource* Motifs = nullptr;
  TXiAbsenceRessource* Absences = nullptr;

 protected:
  ~TBaseEcoleGeneree() override = default;
};

// The base, freed with the school.
class TBaseEcoleGenereePossedee {
 public:
  TBaseEcoleGenereePossedee() : FBase(CreerNonCompte<TBaseEcoleGeneree>()) {}
  ~TBaseEcoleGenereePossedee() { FBase->Detruire(); }
  TBaseEcoleGenereePossedee(const TBaseEcoleGenereePossedee&) = delete;
  TBaseEcoleGenereePossedee& operator=(const TBaseEcoleGenereePossedee&) = delete;
  TBaseEcoleGeneree* operator->() const { return FBase; }
  TBaseEcoleGeneree* get() const { return FBase; }

 private:
  TBaseEcoleGeneree* FBase;
};

class TEcoleGeneree {
 public:
  explicit TEcoleGeneree(const TTailleEcole& ATaille = KEcoleStandard) : FAlea(ATaille.Graine) {
    Initiaux = base_cours_essai::CreerArticlesInitiauxCoursEssai(Base.get());
    SemainesTravaillees = SemainesTravailleesEcole();
    for (uint32_t k = 0; k < ATaille.Matieres; ++k)
      Matieres.push_back(
          base_matieres_essai::MatiereEssai(Base->Matieres, Nom(u"MATIERE", k), Nom(u"M", k)));
    CreerRessources(TypeGenreRessource::Professeur, u"PROF", ATaille.Professeurs);
    CreerRessources(TypeGenreRessource::Classe, u"CLASSE", ATaille.Classes);
    CreerRessources(TypeGenreRessource::PartieDivision, u"PARTIE",
                    ATaille.Classes * ATaille.PartiesParClasse);
    CreerRessources(TypeGenreRessource::Groupe, u"GROUPE", ATaille.Groupes);
    CreerRessources(TypeGenreRessource::Salle, u"SALLE", ATaille.Salles);
    FPartiesParClasse = ATaille.PartiesParClasse;
    for (uint32_t k = 0; k < ATaille.Cours; ++k) CreerCours(k);
    for (uint32_t c : Cours) CreerRelationsDeBase(c);
    for (uint32_t k = 3 * ATaille.Cours; k < ATaille.Relations; ++k) CreerRelationSupplementaire();
    for (uint32_t k = 0; k < ATaille.Eleves; ++k) CreerEleve(k);
    for (uint32_t k = 0; k < ATaille.CoursSubstitutsEtHistoriques; ++k) CreerCoursHorsNormal(k);
    CreerAbsences(ATaille.Absences);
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

  // The first day of week 1 of the year the weeks stand for.
  static TDateTime PremierJour() { return EncoderDate(2025, 9, 1); }

  TBaseEcoleGenereePossedee Base;
  base_cours_essai::TArticlesInitiauxCoursEssai Initiaux;
  TypeDomaine SemainesTravaillees;
  std::vector<uint32_t> Matieres;
  // The resources of each kind, in increasing number.
  TTableauEnum<TypeGenreRessource, std::vector<uint32_t>> Ressources;
  std::vector<uint32_t> Cours;
  std::vector<uint32_t> Eleves;
  // Memberships of classes, then of class parts.
  std::vector<uint32_t> Appartenances;
  // Substitute courses with the normal course each stands for.
  std::vector<std::pair<uint32_t, uint32_t>> CoursSubstituts;
  std::vector<uint32_t> CoursHistoriques;
  std::vector<uint32_t> Absences;

 private:
  static UString Nom(const char16_t* APrefixe, uint32_t AIndice) {
    UString r = APrefixe;
    for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
    return r;
  }
  uint32_t Tirer(uint32_t ANombre) { return uint32_t(FAlea() % ANombre); }
  uint32_t Une(const std::vector<uint32_t>& ANumeros) {
    return ANumeros[Tirer(uint32_t(ANumeros.size()))];
  }
  uint32_t Une(TypeGenreRessource AGenre) { return Une(Ressources[AGenre]); }

  void CreerRessources(TypeGenreRessource AGenre, const char16_t* APrefixe, uint32_t ANombre) {
    for (uint32_t k = 0; k < ANombre; ++k)
      Ressources[AGenre].push_back(
          base_cours_essai::LigneEssai(Base->TableDeGenre(AGenre), Nom(APrefixe, k)));
  }

  TypeDomaine MoitieSemaines(bool APremiere) const {
    return banc::MoitieSemaines(SemainesTravaillees, APremiere);
  }
  TypeDomaine DomaineAuHasard() {
    return banc::DomaineAuHasard(SemainesTravaillees, [this](uint32_t n) { return Tirer(n); });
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

  void Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
              const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    Base->RelationsCours->CreerArticle(r);
  }
  TypeDomaine DomaineDuCours(uint32_t ACours) const {
    return Base->Cours->Article(ACours).DomaineCours;
  }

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
      Relier(ACours, TypeGenreRessource::PartieDivision,
             p[LClasse * FPartiesParClasse + Tirer(FPartiesParClasse)], d);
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

  uint32_t Appartenir(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                      TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Base->Appartenances->CreerArticle(r);
  }

  // A pupil of a class over the year; one in two also of one of its parts
  // over the first half of the year.
  void CreerEleve(uint32_t AIndice) {
    const uint32_t e = base_cours_essai::LigneEssai(Base->Eleves, Nom(u"ELEVE", AIndice));
    Eleves.push_back(e);
    if (Ressources[TypeGenreRessource::Classe].empty()) return;
    const uint32_t LClasse = Tirer(uint32_t(Ressources[TypeGenreRessource::Classe].size()));
    const TDateTime LFin = PremierJour() + double(7 * SemainesTravaillees.DerniereSemaine() - 1);
    Appartenances.push_back(Appartenir(TypeGenreRessource::Classe,
                                       Ressources[TypeGenreRessource::Classe][LClasse], e,
                                       PremierJour(), LFin));
    if (AIndice % 2 == 1)
      Appartenances.push_back(Appartenir(
          TypeGenreRessource::PartieDivision,
          Ressources[TypeGenreRessource::PartieDivision]
                    [LClasse * FPartiesParClasse + Tirer(FPartiesParClasse)],
          e, PremierJour(), PremierJour() + double(7 * PremierSemestre().DerniereSemaine() - 1)));
  }

  // A substitute course (even indices) standing for a random normal course
  // in one of its weeks, or a historical course (odd indices) of one week,
  // each with a teacher, a class and a room over that week.
  void CreerCoursHorsNormal(uint32_t AIndice) {
    const std::vector<int32_t> s = SemainesTravaillees.ToDynArray();
    TypeDomaine LSemaine;
    LSemaine.AjouterSemaine(s[Tirer(uint32_t(s.size()))]);
    TypeCours c = base_cours_essai::CoursEssai(Base->Cours, Tirer(40), 1 + Tirer(2));
    c.NumeroMatiere = Une(Matieres);
    c.DomaineCours = LSemaine;
    c.DomainePotentiel = LSemaine;
    c.StatutCours = AIndice % 2 == 0 ? TypeStatutCours::EnseignementRemplacement
                                     : TypeStatutCours::EnseignementHistorique;
    const uint32_t n = base_cours_essai::CreerCoursEssai(Base->Cours, c);
    Relier(n, TypeGenreRessource::Professeur, Une(TypeGenreRessource::Professeur), LSemaine);
    Relier(n, TypeGenreRessource::Classe, Une(TypeGenreRessource::Classe), LSemaine);
    Relier(n, TypeGenreRessource::Salle, Une(TypeGenreRessource::Salle), LSemaine);
    if (c.StatutCours == TypeStatutCours::EnseignementHistorique) {
      CoursHistoriques.push_back(n);
      return;
    }
    uint32_t LNormal = 0;
    for (uint32_t t = 0; t < 1000 && LNormal == 0 && !Cours.empty(); ++t) {
      const uint32_t x = Une(Cours);
      if (Base->Cours->Article(x).StatutCours == TypeStatutCours::EnseignementNormal) LNormal = x;
    }
    if (LNormal == 0) return;
    TypeRelationCoursSubstitut r;
    Base->Substituts->InitialiserArticle(&r);
    r.NumeroCoursNormal = LNormal;
    r.NumeroCoursSubstitut = n;
    r.Domaine = LSemaine;
    Base->Substituts->CreerArticle(r);
    CoursSubstituts.emplace_back(n, LNormal);
  }

  // Absences of teachers, classes and rooms in turn, each over one to fifty
  // places; a resource's absences start in blocks of 200 places apart, so
  // that no two share a start.
  void CreerAbsences(uint32_t ANombre) {
    TypeMotifAbsenceRessource m;
    Base->Motifs->InitialiserArticle(&m);
    m.Libelle = u"Maladie";
    const uint32_t LMotif = Base->Motifs->CreerArticle(m);
    std::vector<std::pair<TypeGenreRessource, uint32_t>> LRessources;
    for (TypeGenreRessource g :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::Salle})
      for (uint32_t n : Ressources[g]) LRessources.emplace_back(g, n);
    if (LRessources.empty()) return;
    for (uint32_t k = 0; k < ANombre; ++k) {
      TypeAbsenceRessource a;
      Base->Absences->InitialiserArticle(&a);
      a.GenreRessource = LRessources[k % LRessources.size()].first;
      a.NumeroRessource = LRessources[k % LRessources.size()].second;
      a.NumeroMotif = LMotif;
      a.PlaceDebut = uint32_t(k / LRessources.size()) * 200 + Tirer(100);
      a.PlaceFin = a.PlaceDebut + Tirer(50);
      Absences.push_back(Base->Absences->CreerArticle(a));
    }
  }

  std::mt19937 FAlea;
  uint32_t FPartiesParClasse = 1;
  uint32_t FPere = 0;
};

}  // namespace tessaron::banc
