// A course duplicated on a base with every service a served base creates:
// its availabilities go to the duplicate through the availabilities service.
#include <gtest/gtest.h>

#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/life/tests/EmploiDuTempsAbsencesEssai.h"
#include "school/model/timetable/TableSco_Disponibilite.h"

namespace tessaron {
namespace {

// Gives a course one hard unavailability, duplicates the course through IServiceCoursDirect and
// compares the record found on the duplicate with the one written. The record goes straight into
// the table, so the duplication is the only service call that handles it.
TEST(DisponibiliteCours, UnCoursDupliqueCopieSesDisponibilites) {
  essai::TEmploiDuTempsAbsencesEssai E;
  TypeDomaine LSemaines;
  LSemaines.AjouterIntervalle(1, 10);
  const uint32_t c = E.Cours(E.P(0, 1), 2, LSemaines, {{TypeGenreRessource::Classe, E.Classe()}});
  TXiDisponibilite* t = E.Base->XiDisponibilite();
  TypeDisponibilite d;
  t->ValeursParDefaut(d);
  d.GenreArticle = TypeGenreArticleDispo::GA_Cours;
  d.NumeroArticle = c;
  d.GenreDisponibilite = GD_IndisponibiliteDure;
  d.PlaceDebut = 2;
  d.PlaceFin = 3;
  d.DomaineDisponibilite = LSemaines;
  t->CreerArticle(d);

  const std::vector<uint32_t> r = ServiceRequis<IServiceCoursDirect>(&*E.Base)->Dupliquer(
      std::vector<uint32_t>{c}, 0, LSemaines, 0, dupFractionnement);
  // Has to be an ASSERT: r[0] is read next and would be out of bounds if no course came back.
  ASSERT_EQ(r.size(), 1u);
  const std::vector<uint32_t> LCopies =
      t->ListerDisponibilitesDArticle(r[0], TypeGenreArticleDispo::GA_Cours);
  ASSERT_EQ(LCopies.size(), 1u);
  const TypeDisponibilite& x = t->Article(LCopies[0]);
  EXPECT_EQ(x.GenreDisponibilite, GD_IndisponibiliteDure);
  EXPECT_EQ(x.PlaceDebut, 2u);
  EXPECT_EQ(x.PlaceFin, 3u);
  EXPECT_EQ(x.DomaineDisponibilite, LSemaines);
  // The original still has its own record, so the availability was copied and not moved to the
  // duplicate.
  EXPECT_EQ(t->ListerDisponibilitesDArticle(c, TypeGenreArticleDispo::GA_Cours).size(), 1u);
}

}  // namespace
}  // namespace tessaron
