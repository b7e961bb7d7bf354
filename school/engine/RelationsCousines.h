// The competing course-resource relations (the cousins) of a resource, of a
// son course's siblings through shared pupils, of every resource of a
// course; and the resources of a course with their weeks. The course
// constraint set walks the cousins of each resource it evaluates; the
// father-course optimiser asks those of a course.
//
// Relations are given as (relation number, its weeks within the weeks
// asked), in the order found: a relation reached through two linked
// resources comes twice. Relations and courses that no longer exist are
// skipped. Each search empties its list first and keeps its capacity.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "school/model/core/Type_Cours.h"
#include "school/model/settings/DateEffet.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/ListesModele.h"

namespace tessaron {

class TBaseXiSco;

// For the resource and each resource linked to it at the date of effect
// (itself first, then its contents; its containers too unless it is a
// room, a room's only with AAvecSalles; no group of a class, no room group
// expanded), in that order: its relations whose weeks meet ADomaine and
// whose course has a status of AStatuts.
void RechercherRelationsCousines(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet,
                                 TypeGenreRessource AGenre,
                                 std::vector<TypeCardinalDomaine>& ARelations, bool AAvecSalles,
                                 const TypeDomaine& ADomaine, TypeStatutsCours AStatuts,
                                 uint32_t ANumero);
// For each class part linked to APartie (explicitly or by a shared pupil,
// the system's date of effect; APartie among them) and each other son of
// ANumeroCours's father (none when it is no son): the son's relations with
// that part whose weeks meet ADomaine.
void RechercherRelationsCousinesParEleves(TBaseXiSco& ABase, uint32_t APartie,
                                          uint32_t ANumeroCours,
                                          std::vector<TypeCardinalDomaine>& ARelations,
                                          const TypeDomaine& ADomaine);
// For each relation of the course, in the course's order: the cousins of
// its resource over its weeks within ADomaine and the course's potential
// weeks. Nothing for an absent course.
void RechercherRelationsCousinesDuCours(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet,
                                        uint32_t ANumeroCours,
                                        std::vector<TypeCardinalDomaine>& ARelations,
                                        bool AAvecSalles, TypeStatutsCours AStatuts,
                                        const TypeDomaine& ADomaine);
// Each resource of the course with the union of its relations' weeks
// within ADomaine (an entry even when that is empty). The calling thread's
// pool: valid until the thread's next call.
const TDomaineParRessource& RessourcesDuCours(TBaseXiSco& ABase, uint32_t ANumeroCours,
                                              const TypeDomaine& ADomaine);
// The same resources and weeks in (genre, number) order, into ARessources
// (emptied; its capacity kept: nothing is allocated once it is grown).
void RessourcesDuCoursTriees(
    TBaseXiSco& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
    std::vector<std::pair<TypeGenreRessourceEtNumero, TypeDomaine>>& ARessources);

}  // namespace tessaron
