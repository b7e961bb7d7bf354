// The course table's export of a council course whose place and length lie
// outside the grid, as the council-course service stores them when asked:
// a row like any other, a place in the session and a length in minutes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/RemplisseursExport.h"
#include "school/exchange/RemplisseursExportCours.h"
#include "school/exchange/tests/ExportTableEnregistreeEssai.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {
namespace {

TEST(ExportConseilHorsGrille, UnConseilHorsDeLaGrilleSExporteSansFaute) {
  TBaseScoEssai B;
  TReferencesRequisesEssai R;
  TContexteExportTables C;
  C.Base = &*B;
  TypeSessionConseil s;
  B->XiSessionConseil()->ValeursParDefaut(s);
  s.Libelle = u"T1";
  s.DateDebut = EncoderDate(2026, 12, 7);
  s.DateFin = s.DateDebut + 4;
  s.PlacesParSequence = 2;
  s.DureeParJour = 4;
  const uint32_t LSession = R.Creer(B->XiSessionConseil(), s);
  TypeCours c = B.CoursValide();
  c.StatutCours = TypeStatutCours::ConseilDeClasse;
  c.Etat = TypeEtatCours::Impose;
  c.Place = 100000;
  c.Duree = 70000;
  TypeConseilDeClasse k;
  k.NumeroSession = LSession;
  k.NumeroCours = R.Creer(B->XiCours(), c);
  R.Creer(B->XiConseilDeClasse(), k);
  IPtr<essai_export::TExportTableEnregistree> t = Nouveau<essai_export::TExportTableEnregistree>();
  RemplirExportCours(*t, C);
  EXPECT_EQ(t->Fautes, std::vector<std::string>());
  ASSERT_EQ(t->Lignes.size(), 1u);
  EXPECT_EQ(t->Valeur(0, "PLACE"), std::to_string(PlaceSessionEnMinutesExport(
                                       TGrilleMinutesExport::DeLaBase(C), s.DateDebut, 4, 2,
                                       C.DebutJourneeEnMinutes, 100000)));
  EXPECT_EQ(t->Valeur(0, "DUREE"), std::to_string(PlacesSessionEnMinutesExport(
                                       TGrilleMinutesExport::DeLaBase(C), 2, 70000)));
}

}  // namespace
}  // namespace tessaron
