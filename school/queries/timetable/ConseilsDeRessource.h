// The class councils a resource takes part in. A council is a course of
// status ConseilDeClasse; it involves the resources of its course-resource
// relations, in the weeks of those relations and of the course, at the
// places the course covers once placed.
//
// Nothing is allocated and no current record moves; an absent course is
// skipped.
#pragma once

#include <cstdint>

#include "database/IndexXi.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// AFaire(council course, first place, last place, weeks) for each placed
// council of the resource (other than AExclu) that holds it in weeks of
// ADomaine: the places it covers in the week, from its real place on, and
// those weeks. Councils come in the order of the relations' resource index.
template <class F>
void PourChaqueConseilDeRessource(TXiRelationCoursRessource& ARelations, const TXiCours& ACours,
                                  TypeGenreRessource AGenre, uint32_t ANumero,
                                  const TypeDomaine& ADomaine, uint32_t AExclu, const F& AFaire) {
  TypeRelationCoursRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumero;
  bool trouve = false;
  TIndexComparaison_& index = *ARelations.IndexRessource();
  for (int32_t p = index.ChercherPosition(&cle, 2, trouve); trouve; ++p) {
    const uint32_t n = index.NumeroDeRang(p);
    if (n == 0) return;
    const TypeRelationCoursRessource& r = ARelations.Article(n);
    if (r.GenreRessource != AGenre || r.NumeroRessource != ANumero) return;
    if (r.NumeroCours == AExclu) continue;
    const TypeCours* c = ACours.TrouverArticle(r.NumeroCours);
    if (!c || c->StatutCours != TypeStatutCours::ConseilDeClasse || c->Duree == 0) continue;
    if (c->Etat != TypeEtatCours::Pose && c->Etat != TypeEtatCours::Impose) continue;
    const TypeDomaine semaines = r.DomaineRelation * c->DomaineCours * ADomaine;
    if (semaines.EstVide()) continue;
    const uint32_t debut = ACours.PlaceReelle(*c);
    AFaire(r.NumeroCours, debut, debut + c->Duree - 1, semaines);
  }
}

// Whether a placed class council meeting the place-and-duration record (its
// places and weeks) involves the resource.
inline bool ConseilImpliqueRessource(TXiRelationCoursRessource& ARelations, const TXiCours& ACours,
                                     const TypePlaceEtDuree& APlace, TypeGenreRessource AGenre,
                                     uint32_t ANumero) {
  if (APlace.Duree == 0) return false;
  const uint32_t fin = APlace.Place + APlace.Duree - 1;
  bool implique = false;
  PourChaqueConseilDeRessource(ARelations, ACours, AGenre, ANumero, APlace.Domaine, 0,
                               [&](uint32_t, uint32_t ADebut, uint32_t AFin, const TypeDomaine&) {
                                 implique |= ADebut <= fin && APlace.Place <= AFin;
                               });
  return implique;
}

}  // namespace tessaron
