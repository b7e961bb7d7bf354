// A pupil's meals by day of the week and by regime: the day's set written, a rank above 6
// refused before anything is written, and on request the forecast meal
// absences from today on that the day no longer holds cleared (a
// forecast-only absence deleted, an effective one only losing its
// forecast); past ones and other days untouched.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_eleve_repas {

using essai_vie_scolaire::TVieScolaireEssai;

TypeSetEtatAbsenceRepas Etats(std::initializer_list<TypeEtatAbsenceRepas> AEtats) {
  TypeSetEtatAbsenceRepas r;
  for (TypeEtatAbsenceRepas e : AEtats) r.Inclure(e);
  return r;
}

class EleveRepas : public ::testing::Test {
 protected:
  EleveRepas() {
    E.Base->ParametresAnnee()->SetPremiereDate(TDateTime(KAujourdhui - 60));
    E.Base->ParametresAnnee()->SetDerniereDate(TDateTime(KAujourdhui + 120));
  }
  // The first date from ADepuis on whose rank of the week is ARang.
  double DateDeRang(double ADepuis, int32_t ARang) {
    for (double d = ADepuis;; ++d)
      if (E.Base->ParametresGrille()->IndiceJourDeDate(TDateTime(d)) == ARang) return d;
  }
  uint32_t Absence(uint32_t AEleve, double ADate, TypeSetEtatAbsenceRepas AMidi,
                   TypeSetEtatAbsenceRepas ASoir) {
    TypeAbsenceRepas r;
    E.Base->XiAbsenceRepas()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.DateRepas = TDateTime(ADate);
    r.GenreAbsenceRepas = {AMidi, ASoir};
    return E.Refs.Creer(E.Base->XiAbsenceRepas(), r);
  }
  static inline const double KAujourdhui = EncoderDate(2026, 3, 10);
  TSourceAujourdhuiModele Aujourdhui{[] { return TDateTime(KAujourdhui); }};
  TVieScolaireEssai E;
};

TEST_F(EleveRepas, LeJourEtSesPrevisions) {
  const uint32_t n = E.Creer(u"Cantine");
  const int32_t r = 2;
  TypeRepasEleve LDeux;
  LDeux.Inclure(RepasMidi);
  LDeux.Inclure(RepasSoir);
  E.Eleves()->ModifierRegimeQuotidien(n, LDeux, r, false);
  ASSERT_EQ(E.Eleve(n).RegimeHebdomadaire[r], LDeux);

  const double LFutur = DateDeRang(KAujourdhui + 1, r);
  const uint32_t LPrevue = Absence(n, LFutur, Etats({EAR_Prevue}), {});
  const uint32_t LEffective = Absence(n, LFutur + 7, Etats({EAR_Prevue, EAR_Effective}), {});
  const uint32_t LAvecSoir = Absence(n, LFutur + 14, Etats({EAR_Prevue}), Etats({EAR_Effective}));
  const uint32_t LPassee = Absence(n, DateDeRang(KAujourdhui - 20, r), Etats({EAR_Prevue}), {});
  const uint32_t LAutreJour =
      Absence(n, DateDeRang(KAujourdhui + 1, r + 1), Etats({EAR_Prevue}), {});

  // The evening kept, the midday meal dropped on that day.
  E.Eleves()->ModifierRepasDuJour(n, r, RepasMidi, false, true);
  TypeRepasEleve LSoir;
  LSoir.Inclure(RepasSoir);
  EXPECT_EQ(E.Eleve(n).RegimeHebdomadaire[r], LSoir);
  TXiAbsenceRepas* t = E.Base->XiAbsenceRepas();
  EXPECT_FALSE(t->ArticleExiste(LPrevue));
  ASSERT_TRUE(t->ArticleExiste(LEffective));
  EXPECT_EQ(t->Article(LEffective).GenreAbsenceRepas[RepasMidi], Etats({EAR_Effective}));
  ASSERT_TRUE(t->ArticleExiste(LAvecSoir));
  EXPECT_EQ(t->Article(LAvecSoir).GenreAbsenceRepas[RepasMidi], Etats({}));
  EXPECT_EQ(t->Article(LPassee).GenreAbsenceRepas[RepasMidi], Etats({EAR_Prevue}));
  EXPECT_EQ(t->Article(LAutreJour).GenreAbsenceRepas[RepasMidi], Etats({EAR_Prevue}));
}

TEST_F(EleveRepas, UnRangAuDelaDeSixEstRefuse) {
  const uint32_t n = E.Creer(u"Semaine");
  const TypeEleve LAvant = E.Eleve(n);
  TypeRepasEleve LMidi;
  LMidi.Inclure(RepasMidi);
  EXPECT_THROW(E.Eleves()->ModifierRegimeQuotidien(n, LMidi, 7, false), EArgumentInvalide);
  EXPECT_THROW(E.Eleves()->ModifierRepasDuJour(n, 4000000000u, RepasMidi, true, false),
               EArgumentInvalide);
  EXPECT_EQ(E.Eleve(n).RegimeHebdomadaire, LAvant.RegimeHebdomadaire);
  // In the array form the element fails alone.
  auto LResultat = E.Eleves()->ModifierRegimeQuotidienTableau(std::vector<uint32_t>{n}, LMidi, 9,
                                                              false, OOT_ContinuerSiErreur);
  EXPECT_NE(LResultat, nullptr);
  EXPECT_EQ(E.Eleve(n).RegimeHebdomadaire, LAvant.RegimeHebdomadaire);
}

// The regime's meals on the five working days, none on the two others,
// whose forecasts go; a regime of no record refused before anything is
// written; 0 gives no meal.
TEST_F(EleveRepas, LeRegimeDeLaSemaine) {
  for (int32_t r = 0; r < 7; ++r) E.Base->ParametresGrille()->SetJoursOuvres(r, r < 5);
  TypeRegimeEleve g;
  E.Base->XiRegimeEleve()->ValeursParDefaut(g);
  g.LibelleLong = u"Demi-pension";
  g.GenreRegime.Inclure(RepasMidi);
  g.GenreRegime.Inclure(RepasSoir);
  const uint32_t LDemiPension = E.Refs.Creer(E.Base->XiRegimeEleve(), g);
  const uint32_t n = E.Creer(u"Regime");
  const uint32_t LSamedi = Absence(n, DateDeRang(KAujourdhui + 1, 5), Etats({EAR_Prevue}), {});
  const uint32_t LLundi = Absence(n, DateDeRang(KAujourdhui + 1, 0), Etats({EAR_Prevue}), {});
  E.Eleves()->ModifierRegimeEleve(n, LDemiPension, true);
  EXPECT_EQ(E.Eleve(n).ScolariteActive.NumeroRegimeEleve, LDemiPension);
  for (int32_t r = 0; r < 7; ++r)
    EXPECT_EQ(E.Eleve(n).RegimeHebdomadaire[r], r < 5 ? g.GenreRegime : TypeRepasEleve{}) << r;
  EXPECT_FALSE(E.Base->XiAbsenceRepas()->ArticleExiste(LSamedi));
  EXPECT_TRUE(E.Base->XiAbsenceRepas()->ArticleExiste(LLundi));

  const TypeEleve LAvant = E.Eleve(n);
  EXPECT_THROW(
      E.Eleves()->ModifierRegimeEleve(n, E.Base->XiRegimeEleve()->DernierIdent() + 3, false),
      EExceptionArticleInexistant);
  EXPECT_EQ(E.Eleve(n).ScolariteActive.NumeroRegimeEleve, LDemiPension);
  EXPECT_EQ(E.Eleve(n).RegimeHebdomadaire, LAvant.RegimeHebdomadaire);
  E.Eleves()->ModifierRegimeEleve(n, 0, false);
  EXPECT_EQ(E.Eleve(n).ScolariteActive.NumeroRegimeEleve, 0u);
  for (int32_t r = 0; r < 7; ++r) EXPECT_TRUE(E.Eleve(n).RegimeHebdomadaire[r].EstVide()) << r;
}

// The evening meal added to every day of two pupils, each counted; the
// midday meal they had stays.
TEST_F(EleveRepas, UnRepasPourToutLeTableau) {
  const std::vector<uint32_t> LEleves = {E.Creer(u"R1"), E.Creer(u"R2")};
  TypeRepasEleve LMidi;
  LMidi.Inclure(RepasMidi);
  E.Eleves()->ModifierRegimeQuotidien(LEleves[0], LMidi, 3, false);
  auto r = Supports<IResultatOperationTableau>(
      E.Eleves()->ModifierRepasSoirTableau(LEleves, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 2);
  for (uint32_t n : LEleves)
    for (int32_t j = 0; j < 7; ++j)
      EXPECT_TRUE(E.Eleve(n).RegimeHebdomadaire[j].Contient(RepasSoir));
  EXPECT_TRUE(E.Eleve(LEleves[0]).RegimeHebdomadaire[3].Contient(RepasMidi));
  E.Eleves()->ModifierRepasSoirTableau(LEleves, false, OOT_ContinuerSiErreur);
  for (int32_t j = 0; j < 7; ++j)
    EXPECT_EQ(E.Eleve(LEleves[0]).RegimeHebdomadaire[j], j == 3 ? LMidi : TypeRepasEleve{});
}

}  // namespace test_eleve_repas
}  // namespace tessaron
