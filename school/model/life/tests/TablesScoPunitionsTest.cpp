// The punishment tables: predefined natures protected and unique per
// origin, the readers of a missing nature or punishment, the programmable
// genres, the old punishments by the model's clock, the pupil's exclusions,
// and the executions' fields, postponements and supervisors.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/XiCS.h"
#include "school/model/life/tests/BasePunitionsEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace tables_sco_punitions_test {

using namespace base_punitions_essai;
using V = std::vector<uint32_t>;

// Each test gets its own fixture and so a fresh Base, whose rows are numbered from 1 in order of
// creation; some tests name a row by that number. The helpers return the number of the row they
// made, and a refused row comes out as an exception.
class PunitionsTest : public ::testing::Test {
 protected:
  // Makes by default a nature of the user's own that isn't programmable. The label has to differ
  // at each call, whatever the genre.
  uint32_t Nature(const char16_t* ALibelle, TypeGenrePunition AGenre,
                  TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur,
                  bool AProgrammable = false) {
    return Ligne(Base->Natures, [&](TypeNaturePunition& r) {
      r.Libelle = ALibelle;
      r.GenrePunition = AGenre;
      r.OrigineCreation = AOrigine;
      r.Programmable = AProgrammable;
    });
  }
  uint32_t Eleve(const char16_t* ANom) {
    return Ligne(Base->Eleves, [&](base_sco_essai::TypeEssaiSco& r) { r.Nom = ANom; });
  }
  // ADate is the date of the request; the date of execution belongs to the row that Programmation
  // makes.
  uint32_t Punition(uint32_t AEleve, uint32_t ANature, TDateTime ADate, uint32_t APlace = 0,
                    uint32_t ADuree = 0) {
    return Ligne(Base->Punitions, [&](TypePunition& r) {
      r.NumeroEleve = AEleve;
      r.NumeroNaturePunition = ANature;
      r.DateDemande = ADate;
      r.PlaceDemandee = APlace;
      r.DureePunition = ADuree;
    });
  }
  // A date and place of 0 make an execution not yet filled in. The place is stored one higher than
  // GetPlaceExecution reads it: 3 is read as 2, and 0 as -1.
  uint32_t Programmation(uint32_t APunition, TDateTime ADate, uint32_t APlace) {
    return Ligne(Base->Programmations, [&](TypeProgrammationPunition& r) {
      r.NumeroPunition = APunition;
      r.DateExecution = ADate;
      r.PlaceExecution = APlace;
    });
  }

  TBasePossedee<> Base;
};

TEST_F(PunitionsTest, NaturesPredefiniesProtegeesEtUniques) {
  TXiNaturePunition* n = Base->Natures;
  const uint32_t LExclusion =
      Nature(u"Exclusion de cours", GP_ExclusionCours, OCNP_Pre_ExclusionCours);
  const uint32_t LRetenue = Nature(u"Retenue", GP_Retenues, OCNP_Pre_Retenue, true);
  const uint32_t LTIG = Nature(u"TIG", GP_TIG, OCNP_Pre_TIG);
  // Same genre as the predefined LRetenue and still accepted: the limit of one row bears on the
  // origin, not on the genre.
  const uint32_t LUtilisateur = Nature(u"Colle du samedi", GP_Retenues);
  EXPECT_NE(Nature(u"Autre colle", GP_Retenues), 0u);  // any number of users' natures

  EXPECT_EQ(n->GetNumeroExclusionCours(), LExclusion);
  EXPECT_EQ(n->GetNumeroStd(OCNP_Pre_TIG), LTIG);
  EXPECT_EQ(n->GetNumeroStd(OCNP_Pre_DevoirsSupp), 0u);
  // Users' natures exist here, yet their origin names no single row, so the answer is 0.
  EXPECT_EQ(n->GetNumeroStd(OCNP_Utilisateur), 0u);

  EXPECT_FALSE(n->PeutModifier(LRetenue));
  EXPECT_FALSE(n->PeutSupprimer(LRetenue));
  EXPECT_TRUE(n->PeutModifier(LUtilisateur));
  EXPECT_TRUE(n->PeutSupprimer(LUtilisateur));
  EXPECT_FALSE(n->PeutModifier(LUtilisateur + 100));

  // One label whatever the genre; one nature per predefined origin.
  EXPECT_THROW(Nature(u"Retenue", GP_Autre), EExceptionCreationImpossible);
  // The label is new, so the refusal comes from the origin, already held by LTIG.
  EXPECT_THROW(Nature(u"TIG bis", GP_TIG, OCNP_Pre_TIG), EExceptionCreationImpossible);

  // A missing nature: the field readers and the record reader differ.
  EXPECT_EQ(n->GetGenrePunition(999), GP_Autre);
  // GP_ExclusionCours is also the answer for a missing nature, so this value alone doesn't prove
  // an exclusion; EstDeGenre answers false for the same number.
  EXPECT_EQ(n->GenreDeNature(999), GP_ExclusionCours);
  EXPECT_FALSE(n->EstProgrammable(999));
  EXPECT_FALSE(n->EstDeGenre(999, GP_ExclusionCours));
  EXPECT_EQ(n->ListerSelonProgrammable(true), V{LRetenue});

  TypeNaturePunition LDefaut;
  n->InitialiserArticle(&LDefaut);
  EXPECT_EQ(LDefaut.GenrePunition, GP_Autre);
  EXPECT_EQ(LDefaut.OrigineCreation, OCNP_Utilisateur);
}

TEST_F(PunitionsTest, GenresProgrammables) {
  struct Cas {
    TypeGenrePunition Genre;
    bool NatureProgrammable;
    bool Programmable, RetenueOuTIG, Retenue;
  };
  // Both the genre and the nature's flag count: GP_Devoir stays false with the flag set, and
  // GP_Retenues, true throughout in the first case, is false throughout in the last, where the
  // flag is off.
  const Cas LCas[] = {
      {GP_Retenues, true, true, true, true},          {GP_TIG, true, true, true, false},
      {GP_Autre, true, true, false, false},           {GP_Devoir, true, false, false, false},
      {GP_ExclusionCours, true, false, false, false}, {GP_Retenues, false, false, false, false},
  };
  const uint32_t e = Eleve(u"A");
  int i = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(i);
    // The suffix runs from a to f because a repeated label would be refused. The trace above has
    // already taken i, so a failure shows the index of its own case, from 0.
    const uint32_t LNature = Nature((u"N" + UString(1, char16_t(u'a' + i++))).c_str(), c.Genre,
                                    OCNP_Utilisateur, c.NatureProgrammable);
    const uint32_t p = Punition(e, LNature, Date(2027, 3, 1));
    EXPECT_EQ(Base->Punitions->EstProgrammable(p), c.Programmable);
    EXPECT_EQ(Base->Punitions->EstRetenueOuTIGProgrammable(p), c.RetenueOuTIG);
    EXPECT_EQ(Base->Punitions->EstRetenueProgrammable(p), c.Retenue);
  }
  // A missing punishment: GP_Autre, not programmable.
  EXPECT_EQ(Base->Punitions->GetGenrePunition(999), GP_Autre);
  EXPECT_FALSE(Base->Punitions->EstProgrammable(999));
  EXPECT_EQ(Base->Punitions->GetNumeroEleve(999), 0u);
  // The nature is required.
  EXPECT_THROW(Punition(e, 0, Date(2027, 3, 1)), EExceptionReferencementInvalide);
  EXPECT_THROW(Punition(e, 999, Date(2027, 3, 1)), EExceptionReferencementInvalide);
}

TEST_F(PunitionsTest, AnciennesSelonLHorlogeDuModele) {
  const uint32_t e = Eleve(u"A");
  const uint32_t LNature = Nature(u"Retenue", GP_Retenues);
  // With today at 15 March 2027 the limit is 15 March 2026: the 14th at 17:00 is old, the 15th
  // itself isn't.
  const uint32_t LLimite = Punition(e, LNature, Date(2026, 3, 14, 17));
  const uint32_t LAvant = Punition(e, LNature, Date(2025, 9, 1));
  Punition(e, LNature, Date(2026, 3, 15));
  TSourceAujourdhuiModele LHorloge([] { return Date(2027, 3, 15); });
  // The order is that of creation, not of date: LAvant has the earlier date and comes second.
  EXPECT_EQ(Base->Punitions->ListerAnciennes(), (V{LLimite, LAvant}));
  // Days are compared whole: the request of the 14th at 17:00 counts though the range starts at
  // 20:00.
  EXPECT_EQ(Base->Punitions->ListerEntreDates(Date(2026, 3, 14, 20), Date(2026, 3, 15)).size(), 2u);
  // 29 February less a year is 28 February.
  TSourceAujourdhuiModele LBissextile([] { return Date(2028, 2, 29); });
  // One day before the new limit. Row 3, of 15 March 2026, has become old as well.
  const uint32_t LVeille = Punition(e, LNature, Date(2027, 2, 27));
  EXPECT_EQ(Base->Punitions->ListerAnciennes(), (V{LLimite, LAvant, 3, LVeille}));
}

TEST_F(PunitionsTest, ExclusionsDeLaSeuleNatureDExclusion) {
  const uint32_t e = Eleve(u"A"), f = Eleve(u"B");
  // Before the predefined nature exists, no exclusion is found.
  const uint32_t LAutreExclusion = Nature(u"Exclusion maison", GP_ExclusionCours);
  // Same pupil, date and place as p2 below, yet it stays out of the exclusion lists even once the
  // predefined nature exists: the genre isn't enough.
  Punition(e, LAutreExclusion, Date(2027, 3, 1), 100, 2);
  EXPECT_TRUE(Base->Punitions->ListerExclusionsDEleveADate(e, Date(2027, 3, 1)).empty());
  const uint32_t x = Nature(u"Exclusion de cours", GP_ExclusionCours, OCNP_Pre_ExclusionCours);
  // Made before p2 but with a later place, so the lists show an order by place and not by
  // creation.
  const uint32_t p1 = Punition(e, x, Date(2027, 3, 2), 110, 1);
  const uint32_t p2 = Punition(e, x, Date(2027, 3, 1), 100, 2);
  Punition(f, x, Date(2027, 3, 1), 100, 2);
  EXPECT_EQ(Base->Punitions->ListerExclusionsDEleveADate(e, Date(2027, 3, 1, 15)), V{p2});
  EXPECT_EQ(Base->Punitions->ListerExclusionsDEleveEntrePlaces(e, 100, 110), (V{p2, p1}));
  // Only the starting place counts: p2 starts at 100 with a length of 2 and isn't found from 101.
  // The bounds 100 and 110 above are both included.
  EXPECT_EQ(Base->Punitions->ListerExclusionsDEleveEntrePlaces(e, 101, 109), V{});
  EXPECT_EQ(Base->Punitions->ExclusionDEleveDebutantA(e, 100), p2);
  EXPECT_EQ(Base->Punitions->ExclusionDEleveDebutantA(e, 101), 0u);
  EXPECT_EQ(Base->Punitions->ListerParEleve(e).front(), 1u);  // by place: 100 before 110
}

TEST_F(PunitionsTest, ProgrammationsEtReports) {
  const uint32_t e = Eleve(u"A");
  const uint32_t LNature = Nature(u"Retenue", GP_Retenues, OCNP_Pre_Retenue, true);
  const uint32_t p = Punition(e, LNature, Date(2027, 3, 1));
  TXiProgrammationPunition* t = Base->Programmations;
  const uint32_t a = Programmation(p, Date(2027, 3, 8), 3);
  const uint32_t b = Programmation(p, 0, 0);
  const uint32_t c = Programmation(p, 0, 0);
  EXPECT_EQ(t->ListerProgrammations(p), (V{b, c, a}));
  EXPECT_EQ(t->PremiereProgrammationNonRenseignee(p), b);
  EXPECT_EQ(t->GetPlaceExecution(a), 2);
  EXPECT_EQ(t->GetPlaceExecution(b), -1);
  EXPECT_EQ(t->GetPlaceExecution(999), -1);
  EXPECT_TRUE(t->EstRetenuePlanifiee(a));
  EXPECT_FALSE(t->EstRetenuePlanifiee(b));

  const uint32_t LProf =
      Ligne(Base->Professeurs, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"P"; });
  const uint32_t LReport = Ligne(Base->Reports, [](TypeReportPunition& r) {
    r.DateReport = Date(2027, 3, 11);
    r.PlaceReport = 2;
  });
  TypeProgrammationPunition r;
  t->Lire(b, r);
  r.NumeroReportPunition = LReport;
  r.NumeroProfesseurSurveillant = LProf;
  ASSERT_TRUE(t->Modifier(b, r));
  EXPECT_EQ(t->TrouverParReport(LReport), b);
  EXPECT_EQ(t->TrouverParReport(LReport + 1), 0u);
  EXPECT_TRUE(t->EstReportee(b));
  // The execution's own date is still 0; the postponement alone makes it planned, so the next one
  // to fill in becomes c.
  EXPECT_TRUE(t->EstRetenuePlanifiee(b));
  EXPECT_EQ(t->PremiereProgrammationNonRenseignee(p), c);
  EXPECT_EQ(Base->Reports->GetPlaceReport(LReport), 1);
  EXPECT_EQ(t->GetSurveillant(b), (TypeIndividuEtGenre{LProf, GIA_Professeur}));
  EXPECT_EQ(t->GetSurveillant(a), (TypeIndividuEtGenre{0, GIA_Personnel}));
  // The genre differs between an execution without supervisor and a missing one; the number is 0
  // in both, and that is what tells that nobody is named.
  EXPECT_EQ(t->GetSurveillant(999), (TypeIndividuEtGenre{0, GIA_Administratif}));

  // An execution needs its punishment; a postponement must exist.
  EXPECT_THROW(Programmation(999, 0, 0), EExceptionReferencementInvalide);
  // r still holds the other fields of b, so the unknown postponement alone causes the refusal.
  r.NumeroReportPunition = LReport + 5;
  EXPECT_THROW(t->Modifier(b, r), EExceptionReferencementInvalide);
}

}  // namespace tables_sco_punitions_test

}  // namespace tessaron
