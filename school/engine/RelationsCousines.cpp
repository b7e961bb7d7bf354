/*
 * Finds the relations that compete with a resource or a course for the same weeks, by walking the
 * course-resource table through its index by resource or by course. A visitor given to the walk
 * intersects each relation's weeks with those asked and, in the searches, drops an empty result;
 * for the cousins of a resource it then tests the status of the relation's course. The searches
 * empty the caller's list first, while their shared helper only appends, which lets the search for
 * a course gather the cousins of several resources in one list.
 */
#include "school/engine/RelationsCousines.h"

#include <algorithm>

#include "foundation/noyau/Ensembles.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace {

using TRelation = TypeRelationCoursRessource;

// AVisiter(number, record) for each relation of ANiveau's key in the order
// of AIndex, read in place.
template <class FMemeCle, class FVisiter>
void Parcourir(TXiRelationCoursRessource& ATable, TIndexComparaison_& AIndex, const TRelation& ACle,
               int ANiveau, const FMemeCle& AMemeCle, const FVisiter& AVisiter) {
  bool trouve = false;
  // Equal keys are neighbours in the index, so the walk starts at the position found and ends at
  // the first record of another key. When the key is not found the loop does not run.
  for (int32_t p = AIndex.ChercherPosition(&ACle, ANiveau, trouve); trouve; ++p) {
    const uint32_t n = AIndex.NumeroDeRang(p);
    if (n == 0) return;
    const TRelation& r = ATable.Article(n);
    if (!AMemeCle(r)) return;
    AVisiter(n, r);
  }
}

// The relations of one resource (index 1).
template <class FVisiter>
void ParcourirDeRessource(TBaseXiSco& ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                          const FVisiter& AVisiter) {
  TXiRelationCoursRessource& t = *ABase.XiRelationCoursRessource();
  TRelation cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  // Level 2 goes with the two key fields filled in, and the predicate tests the same two: the
  // search and the end of the walk must agree on what the same key is.
  Parcourir(
      t, *t.IndexRessource(), cle, 2,
      [&](const TRelation& r) {
        return r.GenreRessource == AGenre && r.NumeroRessource == ARessource;
      },
      AVisiter);
}

// The relations of one course (index 2).
template <class FVisiter>
void ParcourirDuCours(TBaseXiSco& ABase, uint32_t ACours, const FVisiter& AVisiter) {
  TXiRelationCoursRessource& t = *ABase.XiRelationCoursRessource();
  TRelation cle;
  cle.NumeroCours = ACours;
  Parcourir(
      t, *t.IndexCours(), cle, 1, [&](const TRelation& r) { return r.NumeroCours == ACours; },
      AVisiter);
}

// Appends without clearing. It is not told which course is asking, so that course's own relations
// come out among the cousins when their weeks and status fit.
void AjouterRelationsCousines(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet,
                              TypeGenreRessource AGenre,
                              std::vector<TypeCardinalDomaine>& ARelations, bool AAvecSalles,
                              const TypeDomaine& ADomaine, TypeStatutsCours AStatuts,
                              uint32_t ANumero) {
  const bool contenants = AGenre != TypeGenreRessource::Salle || AAvecSalles;
  TypeListeGenreRessourceEtNumero liees;
  ABase.RequetesRessource()->RessourcesLiees(ADateEffet, AGenre, ANumero, true, contenants, false,
                                             false, liees);
  const TXiCours& cours = *ABase.XiCours();
  for (const TypeGenreRessourceEtNumero& l : liees)
    ParcourirDeRessource(ABase, l.Genre, l.Numero, [&](uint32_t n, const TRelation& r) {
      const TypeDomaine semaines = r.DomaineRelation * ADomaine;
      if (semaines.EstVide()) return;
      // Looked up only once the weeks are known to meet; a relation whose course is gone is
      // dropped before its status is read.
      const TypeCours* c = cours.TrouverArticle(r.NumeroCours);
      if (!c || !AStatuts.Contient(c->StatutCours)) return;
      ARelations.push_back(TypeCardinalDomaine::Create(n, semaines));
    });
}

}  // namespace

void RechercherRelationsCousines(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet,
                                 TypeGenreRessource AGenre,
                                 std::vector<TypeCardinalDomaine>& ARelations, bool AAvecSalles,
                                 const TypeDomaine& ADomaine, TypeStatutsCours AStatuts,
                                 uint32_t ANumero) {
  ARelations.clear();
  AjouterRelationsCousines(ABase, ADateEffet, AGenre, ARelations, AAvecSalles, ADomaine, AStatuts,
                           ANumero);
}

void RechercherRelationsCousinesParEleves(TBaseXiSco& ABase, uint32_t APartie,
                                          uint32_t ANumeroCours,
                                          std::vector<TypeCardinalDomaine>& ARelations,
                                          const TypeDomaine& ADomaine) {
  ARelations.clear();
  std::vector<uint32_t> freres;
  ABase.XiCours()->ListerCoursFreres(ANumeroCours, freres);
  if (freres.empty()) return;
  TypeEnsembleCardinal parties;
  ABase.RequetesRessource()->PartiesLiees(TypeDateEffet(), APartie, parties);
  for (const uint32_t p : parties)
    for (const uint32_t f : freres)
      ParcourirDuCours(ABase, f, [&](uint32_t n, const TRelation& r) {
        // The walk gives the sibling's relations whatever their resource. The return leaves the
        // visitor, not the walk, which goes on to the next relation.
        if (r.GenreRessource != TypeGenreRessource::PartieDivision || r.NumeroRessource != p)
          return;
        const TypeDomaine semaines = r.DomaineRelation * ADomaine;
        if (!semaines.EstVide()) ARelations.push_back(TypeCardinalDomaine::Create(n, semaines));
      });
}

void RechercherRelationsCousinesDuCours(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet,
                                        uint32_t ANumeroCours,
                                        std::vector<TypeCardinalDomaine>& ARelations,
                                        bool AAvecSalles, TypeStatutsCours AStatuts,
                                        const TypeDomaine& ADomaine) {
  ARelations.clear();
  const TypeCours* c = ABase.XiCours()->TrouverArticle(ANumeroCours);
  if (!c) return;
  // Narrowed once here, then by each relation: relation weeks 1 to 10, potential weeks 5 to 20 and
  // asked weeks 8 to 30 leave weeks 8 to 10 for the cousins.
  const TypeDomaine potentiel = c->DomainePotentiel * ADomaine;
  ParcourirDuCours(ABase, ANumeroCours, [&](uint32_t, const TRelation& r) {
    const TypeDomaine semaines = r.DomaineRelation * potentiel;
    if (semaines.EstVide()) return;
    AjouterRelationsCousines(ABase, ADateEffet, r.GenreRessource, ARelations, AAvecSalles, semaines,
                             AStatuts, r.NumeroRessource);
  });
}

const TDomaineParRessource& RessourcesDuCours(TBaseXiSco& ABase, uint32_t ANumeroCours,
                                              const TypeDomaine& ADomaine) {
  // Since the pool is returned by reference, the results for two courses are one object: copy the
  // first before asking for the second.
  thread_local TDomaineParRessource LPool;
  LPool.clear();
  ParcourirDuCours(ABase, ANumeroCours, [&](uint32_t, const TRelation& r) {
    LPool.Ajouter(r.GenreRessource, r.NumeroRessource, r.DomaineRelation * ADomaine);
  });
  return LPool;
}

void RessourcesDuCoursTriees(
    TBaseXiSco& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
    std::vector<std::pair<TypeGenreRessourceEtNumero, TypeDomaine>>& ARessources) {
  ARessources.clear();
  ParcourirDuCours(ABase, ANumeroCours, [&](uint32_t, const TRelation& r) {
    const TypeGenreRessourceEtNumero cle =
        CreerGenreRessourceEtNumero(r.GenreRessource, r.NumeroRessource);
    const TypeDomaine semaines = r.DomaineRelation * ADomaine;
    // A resource reached by two relations keeps one entry: weeks 1 to 4, then 3 to 8, give weeks 1
    // to 8.
    for (auto& [x, d] : ARessources)
      if (x == cle) {
        d.AjouterDomaine(semaines);
        return;
      }
    ARessources.emplace_back(cle, semaines);
  });
  // Sorted after the merge: the keys are then unique, so the final order does not depend on the
  // order of the relations.
  std::sort(ARessources.begin(), ARessources.end(), [](const auto& A, const auto& B) {
    return A.first.Genre != B.first.Genre ? A.first.Genre < B.first.Genre
                                          : A.first.Numero < B.first.Numero;
  });
}

}  // namespace tessaron
