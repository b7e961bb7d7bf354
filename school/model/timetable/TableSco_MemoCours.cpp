// The course memos.
#include "school/model/timetable/TableSco_MemoCours.h"

#include <algorithm>

#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

// Keeps the course memos under two indexes that both begin with the course, so a search on that
// single leading field returns a course's memos, either as the label index orders them or filtered
// by weeks.
TXiMemoCours_Base::TXiMemoCours_Base(TXiCours* ACours) : FCours(ACours) {
  FIndexCoursDomaine = CreerIndex(true, {u"NumeroCours", u"Domaine"});
  FIndexCoursLibelle = CreerIndex(false, {u"NumeroCours", u"Libelle"});
}

void TXiMemoCours_Base::DeclarerReferencements() {
  TXiSco<TypeMemoCours>::DeclarerReferencements();
  DeclarerReference({u"NumeroCours"}, FCours, false);
}

std::vector<uint32_t> TXiMemoCours::ListerMemosDuCours(uint32_t ACours) {
  TypeMemoCours LCle;
  LCle.NumeroCours = ACours;
  return IndexCoursLibelle()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiMemoCours::ListerMemosDuCoursSurDomaine(uint32_t ACours,
                                                                 const TypeDomaine& ADomaine) {
  TypeMemoCours LCle;
  LCle.NumeroCours = ACours;
  std::vector<uint32_t> r;
  // The index can match a week set but not an overlap, so each memo of the course is tested: for
  // weeks 3 to 5, a memo on weeks 5 to 8 is kept.
  for (uint32_t n : IndexCoursDomaine()->ChercherNumeros(&LCle, 1))
    if (!Article(n).Domaine.EstDisjoint(ADomaine)) r.push_back(n);
  // The index gives the rows by week set, hence the sort by number.
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace tessaron
