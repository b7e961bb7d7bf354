// The per-thread pool of number buffers and the in-place index lookups.
#include "school/queries/ListesEnPlace.h"

#include <memory>

#include "database/IndexXi.h"
#include "school/model/TableSco_Cours.h"
#include "school/model/TableSco_RelationCoursRessource.h"
#include "school/model/TableSco_RelationGroupeComposante.h"

namespace tessaron {

namespace {

// The buffers not lent; each lent buffer is owned by its lease until it
// comes back. Libres has room for every buffer made, so that giving one
// back never allocates. The pool frees them with the thread.
struct TPoolTampons {
  // Used as a stack: the buffer given back last is lent first. Those held here are empty, which is
  // why a lease does not clear what it takes.
  std::vector<std::unique_ptr<std::vector<uint32_t>>> Libres;
  // Buffers made by this thread so far, lent or free. It only grows, and it sizes Libres.
  size_t Nombre = 0;
};

// The pool is built at the thread's first call and needs no lock. A lease must end on the thread
// where it began, or its buffer would join a pool that reserved no room for it.
TPoolTampons& PoolDuFil() {
  thread_local TPoolTampons LPool;
  return LPool;
}

}  // namespace

TTamponNumeros::TTamponNumeros() {
  TPoolTampons& p = PoolDuFil();
  if (p.Libres.empty()) {
    // Room is made before the buffer. With two buffers made and both lent, this reserves 3 places,
    // so the third and the two others can all come back without allocation. If the reservation
    // fails, no buffer is left without an owner.
    p.Libres.reserve(p.Nombre + 1);
    FTampon = new std::vector<uint32_t>();
    ++p.Nombre;
    return;
  }
  // Ownership is released before the pop; the entry destroyed by pop_back is then null and the
  // buffer is not freed.
  FTampon = p.Libres.back().release();
  p.Libres.pop_back();
}

TTamponNumeros::~TTamponNumeros() {
  // Clearing keeps the capacity, which is what the next lease gains from the pool.
  FTampon->clear();
  // The raw pointer gets an owner again in place. The room reserved at creation matters here, as
  // an allocation failing in a destructor would end the program.
  PoolDuFil().Libres.emplace_back(FTampon);
}

// ANiveau tells how many leading fields of the key count. Equal entries are neighbours in the
// index: a first position of 4 with 3 equals gives the numbers at ranks 4, 5 and 6. A key not
// found leaves ANumeros empty.
void ChercherNumerosEnPlace(TIndexComparaison_& AIndex, const void* ACle, int ANiveau,
                            std::vector<uint32_t>& ANumeros) {
  ANumeros.clear();
  bool LTrouve = false;
  const int32_t p = AIndex.ChercherPosition(ACle, ANiveau, LTrouve);
  if (!LTrouve) return;
  const int32_t n = AIndex.NbEgaux(ACle, ANiveau);
  for (int32_t k = 0; k < n; ++k) ANumeros.push_back(AIndex.NumeroDeRang(p + k));
}

namespace {

// Only the three fields that the lookups compare are set. Callers pass a filler for those beyond
// their level.
TypeRelationCoursRessource CleRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationCoursRessource r;
  r.NumeroCours = ACours;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  return r;
}

// The relations of the course index's range, those meeting ADomaine only.
void RelationsDuCoursFiltrees(TXiRelationCoursRessource_Base& ATable, int ANiveau, uint32_t ACours,
                              TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
                              std::vector<uint32_t>& ARelations) {
  const TypeRelationCoursRessource LCle = CleRelation(ACours, AGenre, ARessource);
  ChercherNumerosEnPlace(*ATable.IndexCours(), &LCle, ANiveau, ARelations);
  // Filtering is done in the caller's buffer: no second list is needed and the index order of the
  // remaining relations is kept.
  std::erase_if(ARelations, [&](uint32_t n) { return ATable.Article(n).DomaineRelation.EstDisjoint(ADomaine); });
}

}  // namespace

void RelationsDuCoursEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                             std::vector<uint32_t>& ARelations) {
  // At level 1 only the course is compared; the kind and the resource number are fillers and do
  // not restrict the result.
  const TypeRelationCoursRessource LCle = CleRelation(ACours, TypeGenreRessource::Professeur, 0);
  ChercherNumerosEnPlace(*ATable.IndexCours(), &LCle, 1, ARelations);
}

void RelationsDuCoursSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                                       const TypeDomaine& ADomaine, std::vector<uint32_t>& ARelations) {
  RelationsDuCoursFiltrees(ATable, 1, ACours, TypeGenreRessource::Professeur, 0, ADomaine, ARelations);
}

void RelationsDuCoursDeGenreSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                                              TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                              std::vector<uint32_t>& ARelations) {
  // Level 2 adds the kind to the comparison, and the 0 stays a filler. Level 3, in the next
  // function, adds the resource number.
  RelationsDuCoursFiltrees(ATable, 2, ACours, AGenre, 0, ADomaine, ARelations);
}

void RelationsDuCoursEtRessourceSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ACours,
                                                  TypeGenreRessource AGenre, uint32_t ARessource,
                                                  const TypeDomaine& ADomaine, std::vector<uint32_t>& ARelations) {
  RelationsDuCoursFiltrees(ATable, 3, ACours, AGenre, ARessource, ADomaine, ARelations);
}

void RelationsParRessourceEnPlace(TXiRelationCoursRessource_Base& ATable, uint32_t ARessource,
                                  TypeGenreRessource AGenre, std::vector<uint32_t>& ARelations) {
  // On the resource index the two compared fields are the kind and the resource number, so the
  // course number 0 is the filler.
  const TypeRelationCoursRessource LCle = CleRelation(0, AGenre, ARessource);
  ChercherNumerosEnPlace(*ATable.IndexRessource(), &LCle, 2, ARelations);
}

void RelationsDeRessourceSurDomaineEnPlace(TXiRelationCoursRessource_Base& ATable, TypeGenreRessource AGenre,
                                           uint32_t ARessource, const TypeDomaine& ADomaine,
                                           std::vector<uint32_t>& ARelations) {
  RelationsParRessourceEnPlace(ATable, ARessource, AGenre, ARelations);
  std::erase_if(ARelations, [&](uint32_t n) { return ATable.Article(n).DomaineRelation.EstDisjoint(ADomaine); });
}

void CoursFilsEnPlace(TXiCours_Base& ACours, uint32_t APere, std::vector<uint32_t>& AFils) {
  // The three fields set here are the three compared at level 3, so a son with another status is
  // not listed.
  TypeCours LCle;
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
  // The lookup empties the list it fills, so the relations go into a leased buffer and the groups
  // already in AGroupes survive. A group reached by two relations is appended twice.
  TTamponNumeros LRelations;
  ChercherNumerosEnPlace(*ATable.IndexComposante(), &LCle, 2, *LRelations);
  for (uint32_t n : *LRelations) AGroupes.push_back(ATable.Article(n).NumeroGroupe);
}

}  // namespace tessaron
