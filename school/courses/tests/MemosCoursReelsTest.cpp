// The course memos through the real memo service while the course service
// duplicates a course: the duplicate gets the memos of the weeks it takes,
// each text once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/APICoursNormalEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"

namespace tessaron {
namespace essai_memos_cours_reels {
namespace {

class MemosCoursReels : public ::testing::Test, public TBaseApiCoursEssai {
 public:
  MemosCoursReels() {
    Proxies.SetProxy(IServiceMemoCours::IID, nullptr);
    for (const TDeclarationService* d : ServicesDeclares())
      if (d->Nom == u"TServiceMemoCours")
        Memos = Nouveau<TServiceDeclare>(&Proxies, nullptr, &*Base, *d);
  }
  // The course's memos as "text[weeks]", in text order.
  std::vector<std::string> MemosDe(uint32_t ACours) {
    std::vector<std::string> r;
    for (uint32_t m : Base->XiMemoCours()->ListerMemosDuCours(ACours)) {
      const TypeMemoCours& p = Base->XiMemoCours()->Article(m);
      r.push_back(VersUtf8(p.Libelle) + VersUtf8(p.Domaine.ToString()));
    }
    return r;
  }
  TReferencesRequisesEssai Refs;
  IPtr<TServiceDeclare> Memos;
};

TEST_F(MemosCoursReels, UnDuplicataPrendLesMemosDeSesSemaines) {
  ASSERT_TRUE(Memos);
  const uint32_t c =
      Direct->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, SemainesDe(1, 40), 2, Matiere(), {},
                                TypeGenreRessource::Salle, 0, true, 0, {})[0];
  IPtr<IServiceMemoCours> s = Proxies.GetService<IServiceMemoCours>();
  s->Affecter(c, SemainesDe(3, 8), u"Sortie");
  s->Affecter(c, SemainesDe(9, 12), u"Oral");
  s->Affecter(c, SemainesDe(20, 30), u"Sortie");
  const std::vector<uint32_t> r =
      Direct->Dupliquer(std::vector<uint32_t>{c}, 0, SemainesDe(1, 10), 0, dupFractionnement);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(MemosDe(r[0]), (std::vector<std::string>{"Oral[9..10]", "Sortie[3..8]"}));
}

}  // namespace
}  // namespace essai_memos_cours_reels
}  // namespace tessaron
