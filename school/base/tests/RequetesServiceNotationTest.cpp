// The grading-service queries of the school base: a pupil's services, the
// attachment of an assessment for a pupil, activity and closing in periods,
// the grading period of a date and of a class, and a service's label.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/base/FabriqueRequetesSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/EcoleNotationEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/queries/grading/RequetesServiceNotation.h"

namespace tessaron {
namespace requetes_service_notation_test {
namespace {

using V = std::vector<uint32_t>;

class RequetesServiceNotation : public TEcoleNotationEssai {
 protected:
  TRequetesServiceNotation* Q() { return Base->RequetesServiceNotation(); }
};

// Class A and group G drawn from A and B: a pupil of A follows A's
// whole-class service and G's part service for A, not G's whole-group
// service nor its part service for B; with parts asked, the whole-group
// service counts through its part for A.
TEST_F(RequetesServiceNotation, LesServicesDUnEleve) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t g = Groupe(u"G", {a, b});
  const uint32_t x = Eleve(u"X");
  Dans(x, a, KDebut, KFin);
  const uint32_t LDeA = ServiceMatiere(u"Français", a, 0);
  const uint32_t LDeB = ServiceMatiere(u"Anglais", b, 0);
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  const uint32_t LPartA = ServicePartie(LDeG, a), LPartB = ServicePartie(LDeG, b);
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleve(x, false, KDebut, KFin)), (V{LDeA, LPartA}));
  EXPECT_TRUE(Q()->EstServiceDeLEleve(LDeG, x, true, false, KDebut, KFin));
  EXPECT_FALSE(Q()->EstServiceDeLEleve(LDeG, x, false, false, KDebut, KFin));
  EXPECT_FALSE(Q()->EstServiceDeLEleve(LPartB, x, true, false, KDebut, KFin));
  EXPECT_FALSE(Q()->EstServiceDeLEleve(LDeB, x, false, false, KDebut, KFin));
  EXPECT_FALSE(Q()->EstServiceDeLEleve(LDeA + 99, x, true, false, KDebut, KFin));
  // Out of the class from December: nothing after it.
  const uint32_t y = Eleve(u"Y");
  Dans(y, b, KDebut, 45990);
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleve(y, false, KDebut, KFin)), (V{LDeB, LPartB}));
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleve(y, false, 46000, KFin)), V{});
  // The pupils of each kind of service.
  EXPECT_EQ(Liste(Q()->EnsembleElevesDuService(LPartA, KDebut, KFin)), V{x});
  EXPECT_EQ(Liste(Q()->EnsembleElevesDuService(LDeG, KDebut, KFin)), (V{x, y}));
  EXPECT_EQ(Liste(Q()->EnsembleElevesDuService(LDeB, 46000, KFin)), V{});
  EXPECT_EQ(Liste(Q()->EnsembleElevesDuService(LDeA + 99, KDebut, KFin)), V{});
}

// The attachment of an assessment for a pupil goes by his only class at the
// assessment's date; two classes that day, or none, give no attachment.
TEST_F(RequetesServiceNotation, LaRelationDUnDevoirPourUnEleve) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t g = Groupe(u"G", {a, b});
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  const uint32_t LPartA = ServicePartie(LDeG, a), LPartB = ServicePartie(LDeG, b);
  const uint32_t d = Devoir(LPartA, 45950);
  const uint32_t rb = Attacher(d, LPartB, 0);
  const uint32_t ra = Attacher(d, LPartA, 0);
  const uint32_t x = Eleve(u"X"), y = Eleve(u"Y"), z = Eleve(u"Z");
  Dans(x, a, KDebut, KFin);
  Dans(y, a, KDebut, KFin);
  Dans(y, b, 45940, 45960);  // in both classes on the day
  TypeRelationDevoirService r;
  uint32_t n = 0;
  EXPECT_TRUE(Q()->ChercherRelationDevoirDeLEleve(x, d, r, n));
  EXPECT_EQ(n, ra);
  EXPECT_EQ(r.NumeroService, LPartA);
  EXPECT_EQ(Q()->GetServiceDuDevoirPourLEleve(x, d), LPartA);
  EXPECT_FALSE(Q()->ChercherRelationDevoirDeLEleve(y, d, r, n));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Q()->GetNumeroRelationDevoirDeLEleve(z, d), 0u);
  EXPECT_EQ(Q()->GetNumeroRelationDevoirDeLEleve(x, d + 99), 0u);
  (void)rb;
}

// Activity over bounds: a missing service is active, a service without any
// relation is not over the year; kinds 0 and 3 are always active; a period
// with no relation leaves the service active; a part service answers by its
// whole-group service.
TEST_F(RequetesServiceNotation, ActiviteSurBornes) {
  PeriodesStd();
  const uint32_t a = Classe(u"3A");
  const uint32_t g = Groupe(u"G", {a});
  const uint32_t s = ServiceMatiere(u"Français", a, 0);
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  const uint32_t LPart = ServicePartie(LDeG, a);
  const auto Bornes = [](uint8_t AGenre, uint32_t APeriode) {
    TypeBornesPeriode b;
    b.Genre = AGenre;
    b.NumeroPeriodeNotation = APeriode;
    return b;
  };
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(s + 99, Bornes(1, 0)));
  EXPECT_FALSE(Q()->EstServiceActifSurBornes(s, Bornes(1, 0)));
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(s, Bornes(0, 0)));
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(s, Bornes(3, 0)));
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(s, Bornes(2, T1)));
  ActiverService(LDeG, T2, false);
  ActiverService(LDeG, T3, true);
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(LPart, Bornes(1, 0)));
  EXPECT_FALSE(Q()->EstServiceActifSurBornes(LPart, Bornes(2, T2)));
  EXPECT_TRUE(Q()->EstServiceActifDansPeriode(0, s));
  EXPECT_FALSE(Q()->EstServiceActifDansPeriode(T1, s));
  EXPECT_TRUE(Q()->EstServiceActifDansPeriode(T3, LPart));
  EXPECT_EQ(Q()->NombrePeriodesStdActivesDuService(LPart), 1);
}

// A locked assessment whose attachment's period is closed for its class
// gives 3; each alone gives its bit; a missing one 0.
TEST_F(RequetesServiceNotation, EtatDeVerrouillageDUnDevoir) {
  PeriodesStd();
  const uint32_t a = Classe(u"3A");
  const uint32_t s = ServiceMatiere(u"Français", a, 0);
  ActiverService(s, T1, true);
  const uint32_t LVerrouille = Devoir(s, 45950, true), LLibre = Devoir(s, 45951);
  Attacher(LVerrouille, s, T1);
  Attacher(LLibre, s, T1);
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LVerrouille), 1);
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LLibre), 0);
  EXPECT_TRUE(Q()->EstDevoirModifiable(LLibre));
  Cloturer(a, T1);
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LVerrouille), 3);
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LLibre), 2);
  EXPECT_FALSE(Q()->EstDevoirModifiable(LLibre));
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LLibre + 99), 0);
  // A whole-group service is closed through the class of one of its parts.
  const uint32_t g = Groupe(u"G", {a});
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  ServicePartie(LDeG, a);
  ActiverService(LDeG, T1, true);
  EXPECT_TRUE(Q()->EstNoteClotureePourService(T1, LDeG));
  EXPECT_FALSE(Q()->EstNoteClotureePourService(T2, LDeG));  // not active in T2
}

// The place of a date in each rhythm, boundaries included as the stored
// boundaries say; the year's last day in none.
TEST_F(RequetesServiceNotation, PeriodeALaDate) {
  using T = TypeNotationTrimestrielle;
  using S = TypeNotationSemestrielle;
  struct Cas {
    TypeGenreNotation Genre;
    double Date;
    TypePeriodeDeNotation Attendu;
  };
  const TypeGenreNotation Tri = TypeGenreNotation::Trimestrielle,
                          Sem = TypeGenreNotation::Semestrielle;
  const Cas LCas[] = {
      {Tri, KDebut, {Tri, T::Trimestre1, S::Semestre1}},
      {Tri, KFinT1, {Tri, T::Trimestre1, S::Semestre1}},
      {Tri, KFinT1 + 1, {Tri, T::Trimestre2, S::Semestre1}},
      {Tri, KFinT2, {Tri, T::Trimestre2, S::Semestre1}},
      {Tri, KFinT2 + 0.5, {Tri, T::Trimestre3, S::Semestre1}},
      {Sem, KFinS1, {Sem, T::Trimestre1, S::Semestre1}},
      {Sem, KFinS1 + 1, {Sem, T::Trimestre1, S::Semestre2}},
      {TypeGenreNotation::Annuelle,
       46000,
       {TypeGenreNotation::Annuelle, T::Trimestre1, S::Semestre1}},
      {Tri, KDebut - 1, {}},
      {Tri, KFin, {}},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(Q()->GetPeriodeDeNotationALaDate(c.Genre, c.Date), c.Attendu) << c.Date;
}

// Without a date the counterpart is built from the period itself; with
// one, from the date.
TEST_F(RequetesServiceNotation, ConversionDePeriodeSelonLeRythme) {
  PeriodesStd();
  const TypeGenreNotation Tri = TypeGenreNotation::Trimestrielle,
                          Sem = TypeGenreNotation::Semestrielle;
  struct Cas {
    uint32_t De;
    TypeGenreNotation Genre;
    uint32_t Vers;
  };
  const Cas LCas[] = {{T3, Sem, S2}, {T1, Sem, S1}, {T2, Sem, S1},
                      {S2, Tri, T3}, {S1, Tri, T1}, {T2, Tri, T1}};
  for (const Cas& c : LCas) {
    uint32_t p = c.De;
    EXPECT_TRUE(Q()->ConvertirPeriodeSelonGenre(p, c.Genre, 0));
    EXPECT_EQ(p, c.Vers) << c.De;
  }
  uint32_t p = T1;
  EXPECT_TRUE(Q()->ConvertirPeriodeSelonGenre(p, Sem, KFinS1 + 1));
  EXPECT_EQ(p, S2);
  p = Annee;
  EXPECT_FALSE(Q()->ConvertirPeriodeSelonGenre(p, Sem, 0));
  EXPECT_EQ(p, Annee);
  p = 0;
  EXPECT_FALSE(Q()->ConvertirPeriodeSelonGenre(p, Sem, 0));
}

// The period of a class at a date: that of the date while open; once it is
// closed, the open predefined period of the class's rhythm that starts no
// earlier and ends first.
TEST_F(RequetesServiceNotation, PeriodeDeLaClasse) {
  PeriodesStd();
  const uint32_t a = Classe(u"3A", TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(Q()->GetPeriodeDeNotationDeLaClasse(a, KFinT1 + 3), T2);
  Cloturer(a, T2);
  // The predefined periods keep no dates of their own (0): none starts on
  // or after the date, and the closed period of the date answers.
  EXPECT_EQ(Q()->GetPeriodeDeNotationDeLaClasse(a, KFinT1 + 3), T2);
  // Without a date the first predefined period by stored end.
  EXPECT_EQ(Q()->GetPeriodeDeNotationDeLaClasse(a, 0), T1);
  EXPECT_EQ(Q()->GetPeriodeDeNotationDeLaClasse(a + 99, 0), 0u);
}

// A part service's sub-service is named by its sub-subject, its class and
// its group.
TEST_F(RequetesServiceNotation, LibelleDUnService) {
  const uint32_t a = Classe(u"3A");
  const uint32_t g = Groupe(u"Latinistes", {a});
  const uint32_t LDeG = ServiceMatiere(u" Latin ", 0, g);
  const uint32_t LPart = ServicePartie(LDeG, a);
  const uint32_t LSous = SousService(LPart, u"Version");
  TRequetesVisuServiceNotation* v = Base->RequetesVisuServiceNotation();
  EXPECT_EQ(v->GetLibelleService(LSous), u"Version (Sous-Matière) > 3A > Latinistes");
  EXPECT_EQ(v->GetLibelleService(LDeG), u"Latin (Matière) > Latinistes");
  EXPECT_EQ(v->GetLibelleMatiere(LDeG), u"Latin");
  EXPECT_EQ(v->GetLibelleService(LSous + 99), u"");
}

}  // namespace
}  // namespace requetes_service_notation_test
}  // namespace tessaron
