// Temporary articles: a course, course-resource relations or rights
// precisions that exist only for one computation (whether a minimal course
// could be created, what a substitute course would meet) and are deleted by
// their creator, also when the computation fails. A temporary article is an
// ordinary article whose Ident is negative: -1, -2, ... held in the Cardinal
// field as its two's complement (-1 is 4294967295), made and told apart
// only by IdentTemporaire and EstIdentTemporaire (database/IdentsTemporaires.h); the
// stored-table writer never lets one reach a file. Courses go through the
// base's local course service; the relations and precisions are written
// straight into their tables. Also the
// removal of a course's relations with the relations derived from them
// through group composition. Main thread, like the base; no state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/IdentsTemporaires.h"
#include "foundation/noyau/Ensembles.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;
class TXiClientServeur_;

// The first of -1, -2, ... that no article of ATable bears.
int32_t PremierIdentTemporaire(const TXiClientServeur_* ATable);

// ACours.Ident := the course table's temporary Ident; the course created by
// the base's IServiceCoursLocal.DoCreerCoursLocal. Its number, 0 when the
// service created nothing. Raises when the base has no such service.
uint32_t CreerCoursTemporaire(TBaseXiSco* ABase, TypeCours& ACours);
// The course exists and its Ident is met walking down from -1 over the
// Idents in use (the walk stops at the first free one).
bool EstCoursTemporaire(TBaseXiSco* ABase, uint32_t ACours);
void SupprimerCoursTemporaire(TBaseXiSco* ABase, uint32_t ACours);

// ARelation.Ident := the relation table's temporary Ident; the record
// created in the table; its number.
uint32_t CreerRelationTemporaire(TBaseXiSco* ABase, TypeRelationCoursRessource& ARelation);
// A relation from the blank record with the course, resource, kind and weeks.
uint32_t AjouterRelationTemporaire(TBaseXiSco* ABase, uint32_t ACours, uint32_t ARessource,
                                   const TypeDomaine& ADomaine, TypeGenreRessource AGenre);
void SupprimerRelation(TBaseXiSco* ABase, uint32_t ARelation);
uint32_t CreerPrecisionDroitTemporaire(TBaseXiSco* ABase, TypePrecisionDroit& APrecision);
uint32_t AjouterPrecisionDroitTemporaire(TBaseXiSco* ABase, TypeGenrePrecisionDroit AGenre,
                                         const TypePrecisionDroitPour& APour,
                                         const TypePrecisionDroitSur& ASur);

// For a relation with a group: a temporary relation of the same course and
// weeks with each component the course has no relation with.
void CompleterRelationGroupeTemporaire(TBaseXiSco* ABase,
                                       const TypeRelationCoursRessource& ARelation);
// Deletes the relation (nothing when absent) and, unless ASansDerivees, the
// course's relations derived from it: with the group's components for a
// group, with the groups made of it for a class or class part. Derived
// relations are deleted alone.
void SupprimerRelationEtDerivees(TBaseXiSco* ABase, uint32_t ARelation, bool ASansDerivees);
void SupprimerRelationsDuCoursDeGenre(TBaseXiSco* ABase, uint32_t ACours,
                                      TypeGenreRessource AGenre);
// One set of resource numbers per kind of resource (indexed by the kind).
using TypeEnsemblesRessourcesParGenre = std::array<TypeEnsembleCardinal, KNombreGenresRessource>;
// Each relation of the course whose weeks meet ADomaine and whose resource
// is in its kind's set, with its derived relations unless ASansDerivees.
void SupprimerRelationsDuCoursParRessources(TBaseXiSco* ABase, uint32_t ACours,
                                            const TypeEnsemblesRessourcesParGenre& AEnsembles,
                                            bool ASansDerivees, const TypeDomaine& ADomaine);

// The temporary articles of one computation: what is created through it is
// deleted when it goes, the last created first, also when the computation
// raises. An article already deleted (or whose number now holds another
// Ident) is left alone. Liberer deletes at once and lets errors through; the
// destructor swallows them, as it may run while an exception unwinds.
class TArticlesTemporaires {
 public:
  explicit TArticlesTemporaires(TBaseXiSco* ABase) : FBase(ABase) {}
  ~TArticlesTemporaires();
  TArticlesTemporaires(const TArticlesTemporaires&) = delete;
  TArticlesTemporaires& operator=(const TArticlesTemporaires&) = delete;

  uint32_t CreerCours(TypeCours& ACours);
  uint32_t AjouterRelation(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine,
                           TypeGenreRessource AGenre);
  uint32_t CreerRelation(TypeRelationCoursRessource& ARelation);
  uint32_t AjouterPrecisionDroit(TypeGenrePrecisionDroit AGenre,
                                 const TypePrecisionDroitPour& APour,
                                 const TypePrecisionDroitSur& ASur);
  // CompleterRelationGroupeTemporaire, the relations it adds kept here.
  void CompleterRelationGroupe(const TypeRelationCoursRessource& ARelation);
  void Liberer();

 private:
  enum class TGenre : uint8_t { Cours, Relation, Precision };
  struct TArticle {
    TGenre Genre;
    uint32_t Numero;
    uint32_t Ident;
  };
  TXiClientServeur_* Table(TGenre AGenre) const;
  uint32_t Retenir(TGenre AGenre, uint32_t ANumero);

  TBaseXiSco* FBase;
  std::vector<TArticle> FArticles;
};

}  // namespace tessaron
