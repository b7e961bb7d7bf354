// The course-resource relations: one row per teacher, group, class, class
// part or room taking part in a course, with the weeks it takes part in, its
// alternation, weighting, subject and precise group name. The placement
// engine, the occupation caches, the timetable queries and the course
// services read a course's resources and a resource's courses here.
//
// Index 1 (GenreRessource, NumeroRessource, NumeroCours) gives the courses of
// a resource, index 2 (NumeroCours, GenreRessource, NumeroRessource) the
// resources of a course; the lookups walk one range of them, in index order.
// An operation "on D" takes only the relations whose weeks meet the week set
// D (an empty week set meets nothing). None fails on an absent relation;
// those that read a relation's course say what an absent course does.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiAlternance;
class TXiCours;
class TXiMatiere;
class TXiPonderation;

struct TypeRelationCoursRessource {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  // A row of the table of GenreRessource's kind.
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  // The precise group name the resource takes in the course; empty for none.
  UString NomGroupe;
  TypeDomaine DomaineRelation;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroPonderation = 0;  // 0: none
  // For a teacher, a subject other than the empty one overrides the course's.
  uint32_t NumeroMatiere = 0;
  bool RessourceObligatoire = false;
};
TS_DECRIRE_RECORD(TypeRelationCoursRessource,
                  (Ident, NumeroCours, NumeroRessource, GenreRessource, NomGroupe, DomaineRelation,
                   NumeroAlternance, NumeroPonderation, NumeroMatiere, RessourceObligatoire))

// The fields that ChampsDifferentsRelation compares, by element of its set.
enum class TypeChampRelationCoursRessource : uint8_t {
  NumeroCours,
  NumeroRessource,
  GenreRessource,
  NomGroupe,
  DomaineRelation,
  NumeroAlternance,
  NumeroPonderation,
  NumeroMatiere,
  RessourceObligatoire
};
using TypeChampsRelationCoursRessource = TEnsemble<TypeChampRelationCoursRessource, 0, 8>;

class TXiRelationCoursRessource_Base : public TXiSco<TypeRelationCoursRessource> {
 public:
  TS_CLASSE(TXiRelationCoursRessource_Base, TXiSco<TypeRelationCoursRessource>)
  // The references' targets. The resource reference goes through the base's
  // association of kinds to tables; the five resource tables are only kept.
  TXiRelationCoursRessource_Base(TXiAlternance* AAlternances, TXiClientServeur_* AClasses,
                                 TXiCours* ACours, TXiClientServeur_* AGroupes,
                                 TXiMatiere* AMatieres, TXiClientServeur_* APartiesDivision,
                                 TXiPonderation* APonderations, TXiClientServeur_* AProfesseurs,
                                 TXiClientServeur_* ASalles);
  void DeclarerReferencements() override;

  // The seven indexes, in creation order (1 to 7).
  TIndexComparaison_* IndexRessource() const { return FIndex[0]; }
  TIndexComparaison_* IndexCours() const { return FIndex[1]; }
  TIndexComparaison_* IndexGenreMatiere() const { return FIndex[2]; }
  TIndexComparaison_* IndexNomGroupe() const { return FIndex[3]; }
  TIndexComparaison_* IndexAlternance() const { return FIndex[4]; }
  TIndexComparaison_* IndexMatiere() const { return FIndex[5]; }
  TIndexComparaison_* IndexPonderation() const { return FIndex[6]; }

  TXiAlternance* Alternances() const { return FAlternances; }
  TXiClientServeur_* Classes() const { return FClasses; }
  TXiCours* Cours() const { return FCours; }
  TXiClientServeur_* Groupes() const { return FGroupes; }
  TXiMatiere* Matieres() const { return FMatieres; }
  TXiClientServeur_* PartiesDivision() const { return FPartiesDivision; }
  TXiPonderation* Ponderations() const { return FPonderations; }
  TXiClientServeur_* Professeurs() const { return FProfesseurs; }
  TXiClientServeur_* Salles() const { return FSalles; }

  // --- The relations of a course (index 2), in index order.
  std::vector<uint32_t> ListerRelationsDuCours(uint32_t ACours);
  std::vector<uint32_t> ListerRelationsDuCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerRelationsDuCoursEtRessource(uint32_t ACours,
                                                          TypeGenreRessource AGenre,
                                                          uint32_t ARessource);
  std::vector<uint32_t> ListerRelationsDuCoursSurDomaine(uint32_t ACours,
                                                         const TypeDomaine& ADomaine);
  std::vector<uint32_t> ListerRelationsDuCoursDeGenreSurDomaine(uint32_t ACours,
                                                                TypeGenreRessource AGenre,
                                                                const TypeDomaine& ADomaine);
  std::vector<uint32_t> ListerRelationsDuCoursEtRessourceSurDomaine(uint32_t ACours,
                                                                    TypeGenreRessource AGenre,
                                                                    uint32_t ARessource,
                                                                    const TypeDomaine& ADomaine);

  // --- The relations of a resource (index 1), of an alternation, a subject,
  // a weighting.
  std::vector<uint32_t> ListerRelationsParRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerRelationsDAlternance(uint32_t AAlternance);
  std::vector<uint32_t> ListerRelationsDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerRelationsDePonderation(uint32_t APonderation);
  std::vector<uint32_t> ListerRelationsDeRessourceSurDomaine(TypeGenreRessource AGenre,
                                                             uint32_t ARessource,
                                                             const TypeDomaine& ADomaine);
  // The relations of (AGenre, ARessource) on ADomaine (all of them with
  // ATouteSemaine) whose course has a status of AStatuts. Raises
  // EExceptionArticleInexistant when the course of such a relation is absent.
  std::vector<uint32_t> ListerRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   bool ATouteSemaine, const TypeDomaine& ADomaine,
                                                   TypeStatutsCours AStatuts);
  // The courses of (AGenre, ARessource), in increasing number: those of its
  // relations on ADomaine (all with ATouteSemaine) whose course exists, has a
  // status of AStatuts and a kinship outside AParentesExclues. An absent
  // course is skipped. The set is emptied first.
  void EnsembleCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, bool ATouteSemaine,
                                TypeParentesCours AParentesExclues, const TypeDomaine& ADomaine,
                                TypeStatutsCours AStatuts, TypeEnsembleCardinal& ACours);

  // --- A course's resources on ADomaine, by kind (each emptied first).
  // The relations, in index order.
  void ListesRelationsDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                      TypeListesRessources& AListes);
  // Their resources, a resource repeated for each of its relations.
  void ListesRessourcesDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                       TypeListesRessources& AListes);
  void EnsemblesRessourcesDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                            TypeEnsemblesRessources& AEnsembles);
  // Those of one kind.
  void EnsembleRessourcesDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                 const TypeDomaine& ADomaine, TypeEnsembleCardinal& AEnsemble);
  // With ADistinct, the number of resources of the kind; otherwise the number
  // of relations of the kind.
  int32_t NombreRessourcesDuCours(uint32_t ACours, TypeGenreRessource AGenre, bool ADistinct,
                                  const TypeDomaine& ADomaine);
  // The number of relations, the groups' left out unless AAvecGroupes.
  int32_t NombreRelationsDuCoursHorsGroupes(uint32_t ACours, const TypeDomaine& ADomaine,
                                            bool AAvecGroupes);

 protected:
  ~TXiRelationCoursRessource_Base() override = default;

 private:
  TXiAlternance* FAlternances;
  TXiClientServeur_* FClasses;
  TXiCours* FCours;
  TXiClientServeur_* FGroupes;
  TXiMatiere* FMatieres;
  TXiClientServeur_* FPartiesDivision;
  TXiPonderation* FPonderations;
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FSalles;
  TIndexComparaison_* FIndex[7];
};

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
 public:
  TS_CLASSE(TXiRelationCoursRessource, TXiRelationCoursRessource_Base)
  using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;

  // A mandatory teacher every week (1 to 52), with the empty alternation and
  // the empty subject that their tables designate; no weighting.
  void ValeursParDefaut(TypeRelationCoursRessource& AEnregistrement) override;

  // The first relation of the course with (AGenre, ARessource), 0 when none.
  uint32_t ChercherRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource);
  // 0 when absent.
  uint32_t GetNumeroCours(uint32_t ARelation) const;
  // The relation's resource; false with (Groupe, 0) when absent.
  bool GenreEtNumeroRessource(uint32_t ARelation, TypeGenreRessource& AGenre,
                              uint32_t& ARessource) const;

  // --- A course's resources. A relation counts when ATouteSemaine, when its
  // weeks meet ADomaine, or, with AGarderVides, when it has no week.
  // In index order; a resource with several relations repeated when
  // ACommeListe, once otherwise. The list is emptied first.
  void ListeRessourcesDuCours(uint32_t ACours, bool ATouteSemaine,
                              TypeListeGenreRessourceEtNumero& AListe, const TypeDomaine& ADomaine,
                              bool ACommeListe, bool AGarderVides);
  void EnsemblesRessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                  TypeEnsemblesRessources& AEnsembles, bool AGarderVides,
                                  bool ATouteSemaine);
  // The resources of the relations on ADomaine.
  void EnsembleGenresRessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                       TypeEnsembleGenreRessourceEtNumero& AEnsemble);
  // The resources of the kind, whatever their weeks.
  void RessourcesDuCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre,
                                TypeEnsembleCardinal& AEnsemble);
  void ProfesseursDuCours(uint32_t ACours, TypeEnsembleCardinal& AEnsemble);
  // The lowest class of the course, 0 when it has none.
  uint32_t PremiereClasseDuCours(uint32_t ACours);

  // --- Subjects.
  // A teacher's own subject when it is not the empty one, otherwise the
  // course's; 0 for an absent relation. Raises EExceptionArticleInexistant
  // when the course is read and absent.
  uint32_t MatiereDeRelation(uint32_t ARelation) const;
  // The subjects of the teacher's relations (ListerRelationsDeRessource).
  void MatieresDuProfesseur(uint32_t AProfesseur, TypeStatutsCours AStatuts,
                            TypeEnsembleCardinal& AMatieres, bool ATouteSemaine,
                            const TypeDomaine& ADomaine);
  // The same for the courses whose first class is AClasse (every course for 0).
  void MatieresDuProfesseurPourClasse(uint32_t AProfesseur, uint32_t AClasse,
                                      TypeEnsembleCardinal& AMatieres, bool ATouteSemaine,
                                      const TypeDomaine& ADomaine, TypeStatutsCours AStatuts);

  // --- Weeks.
  // (course, weeks of the relation) for each relation of
  // ListerRelationsDeRessource on ADomaine, count 0. The list is emptied first.
  void CoursEtDomainesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                  TypeListeNumerosEtDomaines& AListe, const TypeDomaine& ADomaine,
                                  TypeStatutsCours AStatuts);
  // The weeks of ADomaine in which the resource takes part in the course.
  void DomaineRessourceDansCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                 TypeDomaine& ASemaines, const TypeDomaine& ADomaine,
                                 uint32_t ACours);

  // --- Group names and substitutes.
  // The group name of the course's only teacher relation on ADomaine; empty
  // when there is none or more than one.
  UString NomGroupeDuCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // The relation that stands, among ARessource2's relations with the course
  // of ARelation (same kind), at ARelation's rank among its resource's; 0
  // when ARelation is absent or ARessource2 has fewer relations there.
  uint32_t RelationHomologue(uint32_t ARelation, uint32_t ARessource2);
  // The course's relations that share a non-empty group name with another of
  // its relations; whether there is any. The set is emptied first.
  bool DoublonsNomGroupe(uint32_t ACours, TypeEnsembleCardinal& ARelations);

  static TypeChampsRelationCoursRessource ChampsDifferentsRelation(
      const TypeRelationCoursRessource& A, const TypeRelationCoursRessource& B);

 protected:
  ~TXiRelationCoursRessource() override = default;
};

}  // namespace tessaron
