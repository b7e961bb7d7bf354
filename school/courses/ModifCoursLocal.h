// Courses hidden on some weeks while room is made for a substitute: the
// weeks are taken out of the course's DomaineCours and out of its relations'
// DomaineRelation, written straight into the tables (no service, no journal,
// no change command), so that the overlap analyser no longer sees the
// course in the way there. Everything hidden is written back by ToutRetablir
// and by the destructor: no trace of the hiding survives the object.
// Used by the substitute service's making of room. Main thread only; one
// call's life.
#pragma once

#include <cstdint>
#include <map>

#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

class TModifCoursLocal {
 public:
  explicit TModifCoursLocal(TBaseXiSco* ABaseXi) : FBaseXi(ABaseXi) {}
  // Restores everything; a failure of the restoring is swallowed (the
  // exception in flight, if any, goes on).
  ~TModifCoursLocal();
  TModifCoursLocal(const TModifCoursLocal&) = delete;
  TModifCoursLocal& operator=(const TModifCoursLocal&) = delete;

  // ACours no longer holds ADomaine. Nothing for an absent course. The
  // first state of each course and relation met is the one restored.
  void IgnorerCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // Writes back the remembered weeks of the courses, then of the relations
  // (those deleted meanwhile are skipped), and forgets them.
  void ToutRetablir();
  bool EstVide() const { return FAssocCours.empty() && FAssocRelations.empty(); }

 private:
  TBaseXiSco* FBaseXi;
  std::map<uint32_t, TypeDomaine> FAssocRelations;
  std::map<uint32_t, TypeDomaine> FAssocCours;
};

}  // namespace tessaron
