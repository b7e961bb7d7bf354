// Lists of record numbers without allocation, for the queries the engine
// asks at every evaluation: a buffer lent for one scope by the calling
// thread's pool, and index lookups that fill a caller's buffer in place of
// the tables' vector-returning ones (same numbers, same order).
#pragma once

#include <cstdint>
#include <vector>

#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TIndexComparaison_;
class TXiCours_Base;
class TXiRelationGroupeComposante;
class TXiRelationCoursRessource_Base;

// A buffer lent by the thread's pool: its capacity stays in the pool, so
// that once warm a lease allocates nothing. Leases nest (a query that calls
// another takes a buffer of its own) and never cross threads.
class TTamponNumeros {
 public:
  // Takes an empty buffer from the thread's pool (a new one when all are lent).
  TTamponNumeros();
  // Gives the buffer back, emptied, its capacity kept.
  ~TTamponNumeros();
  TTamponNumeros(const TTamponNumeros&) = delete;
  TTamponNumeros& operator=(const TTamponNumeros&) = delete;

  std::vector<uint32_t>& operator*() { return *FTampon; }
  std::vector<uint32_t>* operator->() { return FTampon; }

 private:
  std::vector<uint32_t>* FTampon;
};

// TIndexComparaison_::ChercherNumeros into ANumeros (emptied first).
void ChercherNumerosEnPlace(TIndexComparaison_& AIndex, const void* ACle, int ANiveau,
                            std::vector<uint32_t>& ANumeros);

// The course's relations in the order of the course index (those of
// ListerRelationsDuCours...), into ARelations (emptied first): all of them,
// of one kind, or of one resource; with a week set, only those meeting it.
void RelationsDuCoursEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                             std::vector<uint32_t>& ARelations);
void RelationsDuCoursSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                                       const TypeDomaine& ADomaine, std::vector<uint32_t>& ARelations);
void RelationsDuCoursDeGenreSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                                              TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                              std::vector<uint32_t>& ARelations);
void RelationsDuCoursEtRessourceSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                                                  TypeGenreRessource AGenre, uint32_t ARessource,
                                                  const TypeDomaine& ADomaine, std::vector<uint32_t>& ARelations);
// The resource's relations (ListerRelationsParRessource), into ARelations;
// with a week set, only those meeting it (ListerRelationsDeRessourceSurDomaine).
void RelationsParRessourceEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ARessource,
                                  TypeGenreRessource AGenre, std::vector<uint32_t>& ARelations);
void RelationsDeRessourceSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, TypeGenreRessource AGenre,
                                           uint32_t ARessource, const TypeDomaine& ADomaine,
                                           std::vector<uint32_t>& ARelations);
// The father's sons of status EnseignementNormal (ListerCoursFils).
void CoursFilsEnPlace(TXiCours_Base& ACours, uint32_t APere, std::vector<uint32_t>& AFils);

// The group's membership relations (ListerRelationsDuGroupe), into ARelations.
void RelationsDuGroupeEnPlace(TXiRelationGroupeComposante& ATable, uint32_t AGroupe,
                              std::vector<uint32_t>& ARelations);
// Appends to AGroupes the groups that have the member (AGenre,
// AComposante), as ListerGroupesDeComposante lists them.
void AjouterGroupesDeComposante(TXiRelationGroupeComposante& ATable, TypeGenreRessource AGenre,
                                uint32_t AComposante, std::vector<uint32_t>& AGroupes);

}  // namespace tessaron
