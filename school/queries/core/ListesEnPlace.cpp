// The in-place index lookups.
#include "school/queries/core/ListesEnPlace.h"

#include "database/IndexXi.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

// Fills a caller's buffer with the record numbers an index holds for a key. Each query builds a
// key record on the stack, sets the fields its index compares, and passes a level telling how many
// leading key fields must match. Queries with a week set or statuses then read the found records
// and erase the unwanted numbers within the same buffer, which keeps the index order. The buffer's
// former content is replaced, except in the listing of a member's groups, which appends.
void ChercherNumerosEnPlace(TIndexComparaison_& AIndex, const void* ACle, int ANiveau,
                            std::vector<uint32_t>& ANumeros) {
  // One probe and one walk of the equal entries (not a position, then a
  // count that probes again, then a rank read per entry).
  AIndex.ChercherNumeros(ACle, ANiveau, ANumeros);
}

namespace {

// Builds the search key for both relation indexes. A caller whose level leaves a field out of the
// comparison still passes a value for it, and that filler has no effect on the result.
TypeRelationCoursRessource CleRelation(uint32_t ACours, TypeGenreRessource AGenre,
                                       uint32_t ARessource) {
  TypeRelationCoursRessource r;
  r.NumeroCours = ACours;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  return r;
}

// The relations of the course index's range, those meeting ADomaine only.
void RelationsDuCoursFiltrees(TXiRelationCoursRessource_Base& ATable, int ANiveau, uint32_t ACours,
                              TypeGenreRessource AGenre, uint32_t ARessource,
                              const TypeDomaine& ADomaine, std::vector<uint32_t>& ARelations) {
  const TypeRelationCoursRessource LCle = CleRelation(ACours, AGenre, ARessource);
  // The level sets the width of the range: 1 matches the course, 2 the course and kind, 3 the
  // course, kind and resource number.
  ChercherNumerosEnPlace(*ATable.IndexCours(), &LCle, ANiveau, ARelations);
  // The index knows nothing of weeks, so each relation found is read and dropped when it shares no
  // week with ADomaine; erase_if keeps the order of the rest.
  std::erase_if(ARelations, [&](uint32_t n) {
    return ATable.Article(n).DomaineRelation.EstDisjoint(ADomaine);
  });
}

}  // namespace

void RelationsDuCoursEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                             std::vector<uint32_t>& ARelations) {
  // Professeur and 0 are fillers: at level 1 only the course is compared, so relations of every
  // kind come back, not just the teachers'.
  const TypeRelationCoursRessource LCle = CleRelation(ACours, TypeGenreRessource::Professeur, 0);
  ChercherNumerosEnPlace(*ATable.IndexCours(), &LCle, 1, ARelations);
}

void RelationsDuCoursSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                                       const TypeDomaine& ADomaine,
                                       std::vector<uint32_t>& ARelations) {
  RelationsDuCoursFiltrees(ATable, 1, ACours, TypeGenreRessource::Professeur, 0, ADomaine,
                           ARelations);
}

void RelationsDuCoursDeGenreSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable,
                                              uint32_t ACours, TypeGenreRessource AGenre,
                                              const TypeDomaine& ADomaine,
                                              std::vector<uint32_t>& ARelations) {
  // Level 2 stops before the resource number, so the 0 passed for it selects nothing.
  RelationsDuCoursFiltrees(ATable, 2, ACours, AGenre, 0, ADomaine, ARelations);
}

void RelationsDuCoursEtRessourceSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable,
                                                  uint32_t ACours, TypeGenreRessource AGenre,
                                                  uint32_t ARessource, const TypeDomaine& ADomaine,
                                                  std::vector<uint32_t>& ARelations) {
  RelationsDuCoursFiltrees(ATable, 3, ACours, AGenre, ARessource, ADomaine, ARelations);
}

void RelationsParRessourceEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ARessource,
                                  TypeGenreRessource AGenre, std::vector<uint32_t>& ARelations) {
  // The resource index compares kind, then number, so level 2 covers both and the course number 0
  // is a filler.
  const TypeRelationCoursRessource LCle = CleRelation(0, AGenre, ARessource);
  ChercherNumerosEnPlace(*ATable.IndexRessource(), &LCle, 2, ARelations);
}

void RelationsDeRessourceSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable,
                                           TypeGenreRessource AGenre, uint32_t ARessource,
                                           const TypeDomaine& ADomaine,
                                           std::vector<uint32_t>& ARelations) {
  RelationsParRessourceEnPlace(ATable, ARessource, AGenre, ARelations);
  std::erase_if(ARelations, [&](uint32_t n) {
    return ATable.Article(n).DomaineRelation.EstDisjoint(ADomaine);
  });
}

void RelationsDeRessourceDeStatutsEnPlace(TXiRelationCoursRessource_Base& ATable,
                                          TXiCours_Base& ACours, TypeGenreRessource AGenre,
                                          uint32_t ARessource, const TypeDomaine& ADomaine,
                                          TypeStatutsCours AStatuts,
                                          std::vector<uint32_t>& ARelations) {
  RelationsParRessourceEnPlace(ATable, ARessource, AGenre, ARelations);
  std::erase_if(ARelations, [&](uint32_t n) {
    const TypeRelationCoursRessource& x = ATable.Article(n);
    // The week test must stay first: it spares the course read for relations outside ADomaine, and
    // one of those whose course is absent is dropped without raising. If GetArticleExistant does
    // raise, ARelations is left partly filtered.
    return x.DomaineRelation.EstDisjoint(ADomaine) ||
           !AStatuts.Contient(ACours.GetArticleExistant(x.NumeroCours)->Enregistrement.StatutCours);
  });
}

void CoursFilsEnPlace(TXiCours_Base& ACours, uint32_t APere, std::vector<uint32_t>& AFils) {
  TypeCours LCle;
  // Status is part of the key, so a son with another status, such as EnseignementAnnule, is not
  // listed.
  LCle.StatutCours = TypeStatutCours::EnseignementNormal;
  LCle.Parente = TypeParenteCours::CoursFils;
  LCle.NumeroCoursPere = APere;
  ChercherNumerosEnPlace(*ACours.IndexStatutParente(), &LCle, 3, AFils);
}

void RelationsDuGroupeEnPlace(TXiRelationGroupeComposante& ATable, uint32_t AGroupe,
                              std::vector<uint32_t>& ARelations) {
  TypeRelationGroupeComposante LCle;
  LCle.NumeroGroupe = AGroupe;
  ChercherNumerosEnPlace(*ATable.IndexGroupe(), &LCle, 1, ARelations);
}

void AjouterGroupesDeComposante(TXiRelationGroupeComposante& ATable, TypeGenreRessource AGenre,
                                uint32_t AComposante, std::vector<uint32_t>& AGroupes) {
  TypeRelationGroupeComposante LCle;
  LCle.GenreComposante = AGenre;
  LCle.NumeroComposante = AComposante;
  // The lookup empties its target, so it needs a leased buffer of its own; passing AGroupes would
  // lose the groups already gathered there.
  TTamponNumeros LRelations;
  ChercherNumerosEnPlace(*ATable.IndexComposante(), &LCle, 2, *LRelations);
  // Relation numbers become group numbers here, without removing duplicates: with 4 already in
  // AGroupes and relations to groups 4 and 9, it ends as 4, 4, 9.
  for (uint32_t n : *LRelations) AGroupes.push_back(ATable.Article(n).NumeroGroupe);
}

}  // namespace tessaron
