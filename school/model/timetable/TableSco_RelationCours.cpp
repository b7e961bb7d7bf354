// The course relations.
#include "school/model/timetable/TableSco_RelationCours.h"

#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

TypeRelationCours CleRelCours(uint32_t APere, uint32_t AFils) {
  TypeRelationCours r;
  r.NumeroCoursPere = APere;
  r.NumeroCoursFils = AFils;
  return r;
}

}  // namespace

TXiRelationCours_Base::TXiRelationCours_Base(TXiCours* ACours) : FCours(ACours) {
  FIndexPere = CreerIndex(false, {u"NumeroCoursPere", u"NumeroCoursFils"});
  FIndexFils = CreerIndex(true, {u"NumeroCoursFils"});
}

void TXiRelationCours_Base::DeclarerReferencements() {
  TXiSco<TypeRelationCours>::DeclarerReferencements();
  DeclarerReference({u"NumeroCoursPere"}, FCours, false);
  DeclarerReference({u"NumeroCoursFils"}, FCours, false);
}

uint32_t TXiRelationCours::RelationDuFils(uint32_t AFils) {
  const TypeRelationCours LCle = CleRelCours(0, AFils);
  return IndexFils()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationCours::ListerRelationsDuFils(uint32_t AFils) {
  const TypeRelationCours LCle = CleRelCours(0, AFils);
  return IndexFils()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCours::ListerRelationsDuPere(uint32_t APere) {
  const TypeRelationCours LCle = CleRelCours(APere, 0);
  return IndexPere()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCours::FilsDuCours(uint32_t APere) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuPere(APere))
    r.push_back(GetArticleExistant(n)->Enregistrement.NumeroCoursFils);
  return r;
}

uint32_t TXiRelationCours::PereDuCours(uint32_t ACours) {
  const TypeRelationCours* r = TrouverArticle(RelationDuFils(ACours));
  return r ? r->NumeroCoursPere : ACours;
}

int32_t TXiRelationCours::NbFils(uint32_t APere) {
  return static_cast<int32_t>(ListerRelationsDuPere(APere).size());
}

TypeParenteCours TXiRelationCours::ParenteDuCours(uint32_t ACours) {
  if (PereDuCours(ACours) != ACours) return TypeParenteCours::CoursFils;
  return NbFils(ACours) > 0 ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple;
}

}  // namespace tessaron
