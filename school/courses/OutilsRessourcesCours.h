// Small helpers the resource units of the courses share: the whole year of
// weeks, whether a course stands placed (a son through its father), and
// whether two placed courses meet.
#pragma once

#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "valeurs/Domaine.h"

namespace tessaron::ressources_cours {

inline TypeDomaine ToutesSemaines() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

inline bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// ADomaine brought to the calendar periods of ACalendrier that meet it; a
// base without any period keeps it as it is.
inline TypeDomaine DomaineAuxPeriodes(TBaseXiSco* B, const TypeDomaine& ADomaine,
                                      uint32_t ACalendrier) {
  if (B->XiPeriodeCalendrier()->GetNumerosArticles().empty()) return ADomaine;
  TypeDomaine r;
  B->RequetesDomaines()->DomainePeriodesRecouvrantes(ADomaine, ACalendrier, r);
  return r;
}

// The state of the course's root (its father for a son).
inline TypeEtatCours EtatRacine(TBaseXiSco* B, uint32_t ACours) {
  TXiCours* tc = B->XiCours();
  const uint32_t LRacine = tc->GetNumeroCoursPere(ACours);
  return tc->GetEtat(LRacine ? LRacine : ACours);
}

inline bool RacinePlacee(TBaseXiSco* B, uint32_t ACours) {
  return EstPlace(EtatRacine(B, ACours));
}

// Both courses placed, at places that meet, on common weeks within AW.
inline bool CoursSeChevauchent(TBaseXiSco* B, uint32_t A, uint32_t AB, const TypeDomaine& AW) {
  if (!RacinePlacee(B, A) || !RacinePlacee(B, AB)) return false;
  TypePlaceEtDuree p, q;
  B->XiCours()->GetPlaceEtDuree(A, p);
  B->XiCours()->GetPlaceEtDuree(AB, q);
  return q.Place < p.Place + p.Duree && p.Place < q.Place + q.Duree &&
         !(p.Domaine * q.Domaine).EstDisjoint(AW);
}

// The cancellations of ACours copied onto the test course ATest: the weeks
// the course does not take place are looked at as for the course itself.
inline void CopierAnnulationsSurCoursTest(TBaseXiSco* B, uint32_t ACours, uint32_t ATest) {
  TXiAnnulationCours* ta = B->XiAnnulationCours();
  for (uint32_t n : ta->ListerAnnulationsDuCours(ACours)) {
    TypeAnnulationCours x = ta->Article(n);
    x.Ident = 0;
    x.NumeroCours = ATest;
    ta->CreerArticle(x);
  }
}

// The relation giving the test course ATest the resource over ADomaine,
// with the subject and alternation of the course C it stands for.
inline TypeRelationCoursRessource RelationCoursTest(TBaseXiSco* B, const TypeCours& C,
                                                    uint32_t ATest, TypeGenreRessource AGenre,
                                                    uint32_t ARessource,
                                                    const TypeDomaine& ADomaine) {
  TypeRelationCoursRessource r;
  B->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = ATest;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.NumeroMatiere = C.NumeroMatiere;
  r.NumeroAlternance = C.NumeroAlternance;
  r.DomaineRelation = ADomaine;
  return r;
}

}  // namespace tessaron::ressources_cours
