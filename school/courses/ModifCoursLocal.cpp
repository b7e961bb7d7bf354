/*
 * Takes weeks out of table rows for a time, remembering each row's first weeks in two maps keyed
 * by article number, from which ToutRetablir writes them back.
 */
#include "school/courses/ModifCoursLocal.h"

#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

TModifCoursLocal::~TModifCoursLocal() {
  try {
    ToutRetablir();
  } catch (...) {
    // A destructor raises nothing; the caller's exception goes on.
  }
}

void TModifCoursLocal::IgnorerCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  TXiCours* tc = FBaseXi->XiCours();
  // Returning before anything is remembered keeps EstVide true when nothing was hidden.
  if (ADomaine.EstVide() || !tc->ArticleExiste(ACours)) return;
  TXiRelationCoursRessource* tr = FBaseXi->XiRelationCoursRessource();
  for (uint32_t r : tr->ListerRelationsDuCoursSurDomaine(ACours, ADomaine)) {
    TypeRelationCoursRessource x = tr->Article(r);
    // try_emplace keeps the first entry: hiding week 2 and then week 3 of a relation on weeks 1 to
    // 4 leaves 1 and 4 in the row, but 1 to 4 in the map.
    FAssocRelations.try_emplace(r, x.DomaineRelation);
    x.DomaineRelation = x.DomaineRelation - ADomaine;
    tr->ModifierLocal(r, &x);
  }
  TypeCours c = tc->Article(ACours);
  FAssocCours.try_emplace(ACours, c.DomaineCours);
  c.DomaineCours = c.DomaineCours - ADomaine;
  tc->ModifierLocal(ACours, &c);
}

void TModifCoursLocal::ToutRetablir() {
  TXiCours* tc = FBaseXi->XiCours();
  const std::map<uint32_t, TypeDomaine> LCours = std::move(FAssocCours);
  // A moved-from map has unspecified content, so it is emptied explicitly.
  FAssocCours.clear();
  for (const auto& [n, d] : LCours) {
    if (!tc->ArticleExiste(n)) continue;
    // The row is read afresh so that only its weeks are put back; other fields changed meanwhile
    // are kept.
    TypeCours c = tc->Article(n);
    c.DomaineCours = d;
    tc->ModifierLocal(n, &c);
  }
  TXiRelationCoursRessource* tr = FBaseXi->XiRelationCoursRessource();
  const std::map<uint32_t, TypeDomaine> LRelations = std::move(FAssocRelations);
  FAssocRelations.clear();
  for (const auto& [n, d] : LRelations) {
    if (!tr->ArticleExiste(n)) continue;
    TypeRelationCoursRessource x = tr->Article(n);
    x.DomaineRelation = d;
    tr->ModifierLocal(n, &x);
  }
}

}  // namespace tessaron
