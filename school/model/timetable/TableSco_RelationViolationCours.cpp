// The course relations of the violations.
#include "school/model/timetable/TableSco_RelationViolationCours.h"

#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {

namespace {

// Finds the violation relations that name a course or a violation, whichever role the course
// plays. The constructor creates one index per role, and each listing method fills a single field
// of an otherwise default key, then calls this helper. The helper compares only the leading field
// of the index, so the index passed must begin with the field that was filled. The results are
// relation numbers, not course or violation numbers.
std::vector<uint32_t> ListerParUnChampRVC(TIndexComparaison_* AIndex,
                                          const TypeRelationViolationCours& ACle) {
  return AIndex->ChercherNumeros(&ACle, 1);
}

}  // namespace

TXiRelationViolationCours_Base::TXiRelationViolationCours_Base(TXiCours* ACours,
                                                               TXiViolation* AViolations)
    : FCours(ACours), FViolations(AViolations) {
  // The positions in FIndex are what the named accessors return, so changing this order would make
  // a search run on the wrong index.
  FIndex[0] = CreerIndex(false, {u"FNumeroViolation"});
  // The accomplice belongs to the unique key, so one course may appear several times in a
  // violation. For violation 4 and course 12, accomplices 0 and 15 make two distinct rows.
  FIndex[1] = CreerIndex(
      true, {u"FNumeroViolation", u"FNumeroCours", u"FContribution.FNumeroCompliceEsclave"});
  FIndex[2] = CreerIndex(false, {u"FNumeroCours", u"FNumeroViolation"});
  FIndex[3] = CreerIndex(false, {u"FContribution.FNumeroCompliceEsclave", u"FNumeroViolation"});
  FIndex[4] = CreerIndex(false, {u"FNumeroCoursPere", u"FNumeroViolation"});
  FIndex[5] =
      CreerIndex(false, {u"FContribution.FNumeroPereDeCompliceEsclave", u"FNumeroViolation"});
}

void TXiRelationViolationCours_Base::DeclarerReferencements() {
  TXiSco<TypeRelationViolationCours>::DeclarerReferencements();
  // Either table pointer may be null; the indexes still exist then, but the references to that
  // table are not declared.
  if (FCours) {
    // The two accomplice fields pass true, as 0 there means no accomplice; the course and its
    // father pass false.
    DeclarerReference({u"FContribution.FNumeroCompliceEsclave"}, FCours, true);
    DeclarerReference({u"FContribution.FNumeroPereDeCompliceEsclave"}, FCours, true);
    DeclarerReference({u"FNumeroCours"}, FCours, false);
    DeclarerReference({u"FNumeroCoursPere"}, FCours, false);
  }
  if (FViolations) DeclarerReference({u"FNumeroViolation"}, FViolations, false);
}

std::vector<uint32_t> TXiRelationViolationCours_Base::ListerRelationsDeViolation(
    uint32_t AViolation) {
  TypeRelationViolationCours LCle;
  LCle.FNumeroViolation = AViolation;
  // Uses the three-field index rather than the one on the violation alone, so the relations come
  // out ordered by course, then by accomplice.
  return ListerParUnChampRVC(IndexViolationCoursComplice(), LCle);
}

std::vector<uint32_t> TXiRelationViolationCours_Base::ListerRelationsViolationDuCours(
    uint32_t ACours) {
  TypeRelationViolationCours LCle;
  LCle.FNumeroCours = ACours;
  return ListerParUnChampRVC(IndexCours(), LCle);
}

// Since 0 in this field means no accomplice, passing 0 lists the relations where the course
// contributes directly.
std::vector<uint32_t> TXiRelationViolationCours_Base::ListerRelationsDeComplice(uint32_t ACours) {
  TypeRelationViolationCours LCle;
  LCle.FContribution.FNumeroCompliceEsclave = ACours;
  return ListerParUnChampRVC(IndexComplice(), LCle);
}

std::vector<uint32_t> TXiRelationViolationCours_Base::ListerRelationsViolationDuPere(
    uint32_t ACours) {
  TypeRelationViolationCours LCle;
  LCle.FNumeroCoursPere = ACours;
  return ListerParUnChampRVC(IndexPere(), LCle);
}

std::vector<uint32_t> TXiRelationViolationCours_Base::ListerRelationsDePereDeComplice(
    uint32_t ACours) {
  TypeRelationViolationCours LCle;
  LCle.FContribution.FNumeroPereDeCompliceEsclave = ACours;
  return ListerParUnChampRVC(IndexPereDeComplice(), LCle);
}

// Stops at the first role that matches, and reads no row since a nonzero number is answer enough.
bool TXiRelationViolationCours_Base::CoursImpliqueDansViolation(uint32_t ACours) {
  TypeRelationViolationCours LCle;
  LCle.FNumeroCours = ACours;
  if (IndexCours()->Chercher(&LCle, 1) != 0) return true;
  // The key is reset before each new role, so that only the field being searched is filled.
  LCle = TypeRelationViolationCours();
  LCle.FContribution.FNumeroCompliceEsclave = ACours;
  if (IndexComplice()->Chercher(&LCle, 1) != 0) return true;
  LCle = TypeRelationViolationCours();
  LCle.FContribution.FNumeroPereDeCompliceEsclave = ACours;
  if (IndexPereDeComplice()->Chercher(&LCle, 1) != 0) return true;
  LCle = TypeRelationViolationCours();
  LCle.FNumeroCoursPere = ACours;
  return IndexPere()->Chercher(&LCle, 1) != 0;
}

}  // namespace tessaron
