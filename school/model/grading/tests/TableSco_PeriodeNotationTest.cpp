// The grading periods and their relations with classes: the dates of the
// predefined periods from the year's boundaries, those of the users'
// periods from their records, the standard slots and their protection, and
// the relation of a class with a period, its layout by the class's rhythm.
#include <gtest/gtest.h>

#include "database/BaseXi.h"
#include "essais/CasTableEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

namespace table_sco_periode_notation_test {

// Holds just the year's settings, their grid and the four tables the tests use. Nothing here
// deletes the tables one by one: the owning fixture ends the base through Detruire.
class TBasePeriodesNotationEssai : public TBaseXi {
 public:
  TS_CLASSE(TBasePeriodesNotationEssai, TBaseXi)
  TBasePeriodesNotationEssai() : TBaseXi(0) {}
  // The order of creation follows the constructors' arguments: the grid is passed to the year, the
  // year to the periods, and the relation table takes the layouts, periods and classes. Moving a
  // line above the one it depends on would pass a null pointer.
  void CreerTables() override {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    // A duration is a fraction of a day: 60 of its 1440 minutes, so one hour for each of the 8
    // sequences.
    n.DureeSequence = TypeDuree(60.0 / 1440);
    Grille = Nouveau<TParametresGrille>(true);
    Grille->InitialiserDepuisGrille(n);
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    // The year spans two calendar years, which Jour relies on when it picks the year of a month.
    // PeriodesStdTest replaces these two dates with its own.
    Annee->SetPremiereDate(EncoderDate(2025, 9, 1));
    Annee->SetDerniereDate(EncoderDate(2026, 6, 30));
    Periodes = CreerNonCompte<TXiPeriodeNotation>(Annee.get());
    Bulletins = CreerNonCompte<TXiBulletin>();
    Classes = CreerNonCompte<TXiClasse>(TCiblesClasse{});
    RelationsClasse =
        CreerNonCompte<TXiRelationPeriodeNotationClasse>(Bulletins, Periodes, Classes);
    AjouterTable(Periodes);
    AjouterTable(Bulletins);
    AjouterTable(Classes);
    AjouterTable(RelationsClasse);
  }

  IPtr<TParametresGrille> Grille;
  IPtr<TParametresAnnee> Annee;
  TXiPeriodeNotation* Periodes = nullptr;
  TXiBulletin* Bulletins = nullptr;
  TXiClasse* Classes = nullptr;
  TXiRelationPeriodeNotationClasse* RelationsClasse = nullptr;

 protected:
  ~TBasePeriodesNotationEssai() override = default;
};

class PeriodeNotationTest : public ::testing::Test {
 protected:
  PeriodeNotationTest() : FBase(CreerNonCompte<TBasePeriodesNotationEssai>()) {}
  ~PeriodeNotationTest() override { FBase->Detruire(); }

  // Creates a period and returns its number. InitialiserArticle comes first so that the fields not
  // set here hold the table's defaults. A refused record makes CreerArticle throw, which the
  // protection test uses for repeated origins and names.
  uint32_t Periode(TypeOrigineCreationPeriodeNotation AOrigine, const char16_t* ALibelle,
                   TDateTime ADebut = 0.0, TDateTime AFin = 0.0) {
    TypePeriodeNotation r;
    Periodes->InitialiserArticle(&r);
    r.OrigineCreation = AOrigine;
    r.Libelle = ALibelle;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Periodes->CreerArticle(r);
  }

  // Must stay declared before Periodes, whose initializer reads through it: members are
  // initialized in the order of their declaration, whatever the constructor says.
  TBasePeriodesNotationEssai* FBase;
  TXiPeriodeNotation* Periodes = FBase->Periodes;
};

// Dates a day within the school year: months 9 to 12 fall in 2025, the others in 2026. Jour(12, 1)
// is 1 December 2025 and Jour(3, 9) is 9 March 2026, so the dates follow the order of the year.
TDateTime Jour(int32_t AMois, int32_t AJour) {
  return EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

TEST_F(PeriodeNotationTest, LesDatesDesPeriodes) {
  // Indexed by slot: the three trimesters, the two semesters, then the whole year. The same index
  // is used for the boundaries and for the standard slots.
  const TDateTime LBornes[] = {Jour(12, 1), Jour(3, 9),  Jour(6, 5),
                               Jour(1, 26), Jour(6, 12), Jour(6, 26)};
  for (int32_t k = 0; k < 6; ++k) FBase->Annee->SetDateFinPeriodeNotation(k, LBornes[k]);
  const TDateTime P = FBase->Annee->GetPremiereDate();
  struct TCas {
    TypeOrigineCreationPeriodeNotation Origine;
    double Debut, Fin;
  };
  // The boundaries of T1, T2 and S1 are the first day of the next period.
  const TCas LCas[] = {
      {OCPN_Pre_Trimestre1, P, Jour(11, 30)},
      {OCPN_Pre_Trimestre2, Jour(12, 1), Jour(3, 8)},
      {OCPN_Pre_Trimestre3, Jour(3, 9), Jour(6, 5)},
      {OCPN_Pre_Semestre1, P, Jour(1, 25)},
      {OCPN_Pre_Semestre2, Jour(1, 26), Jour(6, 12)},
      {OCPN_Pre_Annuelle, P, Jour(6, 26)},
  };
  // T3, S2 and the annual period end on their boundary, whereas T1, T2 and S1 end the day before.
  // With T1's boundary on 1 December, T1 ends on 30 November and T2 starts on 1 December. On the
  // first pass T1 is the one record in the table, so its end can't be read from T2's record.
  for (const TCas& c : LCas) {
    // The record's own dates do not count for a predefined period.
    const uint32_t n =
        Periode(c.Origine, U(std::to_string(int(c.Origine))).c_str(), Jour(10, 1), Jour(10, 2));
    // A slot's index is the origin's value minus one, so the six predefined origins run from 1 to
    // 6 and the slots from 0 to 5.
    Periodes->SetNumeroStd(int32_t(c.Origine) - 1, n);
    EXPECT_EQ(Periodes->GetDateDebut(n).Valeur, c.Debut) << int(c.Origine);
    EXPECT_EQ(Periodes->GetDateFin(n).Valeur, c.Fin) << int(c.Origine);
    EXPECT_EQ(Periodes->GetNumeroStd(int32_t(c.Origine) - 1), n);
    EXPECT_EQ(Periodes->ChercherPeriodeParOrigine(c.Origine), n);
  }
  // For these two origins the record's own dates are returned, unlike for the predefined ones
  // above.
  const uint32_t LUtilisateur = Periode(OCPN_Utilisateur, u"Stage", Jour(10, 6), Jour(10, 17));
  const uint32_t LBac = Periode(OCPN_Expl_BacBlanc, u"Bac blanc", Jour(2, 2), Jour(2, 6));
  EXPECT_EQ(Periodes->GetDateDebut(LUtilisateur).Valeur, Jour(10, 6).Valeur);
  EXPECT_EQ(Periodes->GetDateFin(LBac).Valeur, Jour(2, 6).Valeur);
  // An unknown number, or a slot outside 0 to 5, gives a zero date or number instead of an
  // exception, so callers have to test for 0.
  EXPECT_EQ(Periodes->GetDateDebut(9999).Valeur, 0.0);
  EXPECT_EQ(Periodes->GetDateFin(9999).Valeur, 0.0);
  EXPECT_EQ(Periodes->GetDateFinStd(6).Valeur, 0.0);
  EXPECT_EQ(Periodes->GetDateDebutStd(-1).Valeur, 0.0);
  EXPECT_EQ(Periodes->GetNumeroStd(6), 0u);
  EXPECT_EQ(Periodes->GetNumeroStd(-1), 0u);
  // A period with this origin exists, yet the search answers 0: users' periods may share their
  // origin, so it doesn't identify one of them.
  EXPECT_EQ(Periodes->ChercherPeriodeParOrigine(OCPN_Utilisateur), 0u);
}

TEST_F(PeriodeNotationTest, LesPeriodesStandardSontProtegeesEtUniques) {
  const uint32_t T1 = Periode(OCPN_Pre_Trimestre1, u"Trimestre 1");
  const uint32_t LUtilisateur = Periode(OCPN_Utilisateur, u"Stage");
  EXPECT_NE(Periode(OCPN_Utilisateur, u"Stage 2"), 0u) << "users' periods share their origin";
  // The name is new, so the refusal can come from the repeated origin alone. The next case is the
  // reverse: the origin may repeat and the name may not.
  EXPECT_THROW(Periode(OCPN_Pre_Trimestre1, u"Autre T1"), EExceptionCreationImpossible);
  EXPECT_THROW(Periode(OCPN_Utilisateur, u"Stage"), EExceptionCreationImpossible)
      << "names are unique";
  Periodes->SetNumeroStd(0, T1);
  Periodes->SetNumeroStd(7, LUtilisateur);  // no such slot: nothing
  // T1 has a predefined origin and sits in a slot; the user's period has neither and stays open to
  // change and removal.
  EXPECT_FALSE(Periodes->PeutModifier(T1));
  EXPECT_FALSE(Periodes->PeutSupprimer(T1));
  EXPECT_TRUE(Periodes->PeutModifier(LUtilisateur));
  EXPECT_TRUE(Periodes->PeutSupprimer(LUtilisateur));
  // Emptying the table must also reset the slots, or slot 0 would keep the number of a period that
  // is gone.
  Periodes->Vider();
  EXPECT_EQ(Periodes->GetNumeroStd(0), 0u);
}

// The six predefined periods in their slots, with the boundaries of a year.
class PeriodesStdTest : public PeriodeNotationTest {
 protected:
  // The base class has already built the database at this point, and the default initializers of
  // LBornes, S and Stage have run, so the body can read the boundaries declared further down.
  PeriodesStdTest() {
    for (int32_t k = 0; k < 6; ++k) FBase->Annee->SetDateFinPeriodeNotation(k, LBornes[k]);
    FBase->Annee->SetPremiereDate(Jour(9, 1));
    // Later than every boundary, so the tests can tell the year's end, 4 July, from S2's boundary
    // on 12 June and the annual one on 26 June.
    FBase->Annee->SetDerniereDate(Jour(7, 4));
    struct TStd {
      TypeOrigineCreationPeriodeNotation Origine;
      const char16_t* Libelle;
      TypeGenreNotation Genre;
      // Rank within the genre, from 0: the second semester has rank 1 although its slot is 4.
      int32_t Rang;
    };
    const TStd LStd[] = {
        {OCPN_Pre_Trimestre1, u"Trimestre 1", TypeGenreNotation::Trimestrielle, 0},
        {OCPN_Pre_Trimestre2, u"Trimestre 2", TypeGenreNotation::Trimestrielle, 1},
        {OCPN_Pre_Trimestre3, u"Trimestre 3", TypeGenreNotation::Trimestrielle, 2},
        {OCPN_Pre_Semestre1, u"Semestre 1", TypeGenreNotation::Semestrielle, 0},
        {OCPN_Pre_Semestre2, u"Semestre 2", TypeGenreNotation::Semestrielle, 1},
        {OCPN_Pre_Annuelle, u"Année continue", TypeGenreNotation::Annuelle, 0},
    };
    for (int32_t k = 0; k < 6; ++k) {
      TypePeriodeNotation r;
      Periodes->InitialiserArticle(&r);
      r.OrigineCreation = LStd[k].Origine;
      r.Libelle = LStd[k].Libelle;
      r.InfosPeriodeNotation.GenreNotation = LStd[k].Genre;
      r.InfosPeriodeNotation.NotationTrimestrielle = TypeNotationTrimestrielle(LStd[k].Rang);
      // The same rank feeds both fields, and the remainder keeps the semester's at 0 or 1:
      // Trimestre 3, of rank 2, gets 0 here.
      r.InfosPeriodeNotation.NotationSemestrielle = TypeNotationSemestrielle(LStd[k].Rang % 2);
      S[k] = Periodes->CreerArticle(r);
      // S[k] and slot k hold the same number, so the tests can use S as the expected content of
      // the slots.
      Periodes->SetNumeroStd(k, S[k]);
    }
    // The start is left at 0 on purpose, for the case where it is replaced by the year's first
    // date.
    Stage = Periode(OCPN_Utilisateur, u"Stage", 0.0, Jour(10, 17));
  }

  const TDateTime LBornes[6] = {Jour(12, 1), Jour(3, 9),  Jour(6, 5),
                                Jour(1, 26), Jour(6, 12), Jour(6, 26)};
  uint32_t S[6] = {};
  uint32_t Stage = 0;
};

TEST_F(PeriodesStdTest, BornesEtPeriodesDeReference) {
  struct TCas {
    const char* Nom;
    uint32_t Periode;
    // In this table the bounds' genre is 2 for a predefined period, 4 for a user's and 1 when the
    // period is unknown; the unknown one gets the whole year as its bounds.
    uint8_t Genre;
    double Debut, Fin;
  };
  const TCas LCas[] = {
      {"T1 ends the day before its boundary", S[0], 2, Jour(9, 1), Jour(11, 30)},
      {"T2 starts on it", S[1], 2, Jour(12, 1), Jour(3, 8)},
      {"T3 ends on its boundary", S[2], 2, Jour(3, 9), Jour(6, 5)},
      {"S1", S[3], 2, Jour(9, 1), Jour(1, 25)},
      {"S2 ends on the year's last date", S[4], 2, Jour(1, 26), Jour(7, 4)},
      {"the year", S[5], 2, Jour(9, 1), Jour(7, 4)},
      {"a user's start 0 is the year's", Stage, 4, Jour(9, 1), Jour(10, 17)},
      {"no period", 999, 1, Jour(9, 1), Jour(7, 4)},
  };
  for (const TCas& c : LCas) {
    const TypeBornesPeriode b = Periodes->GetBornesPeriodeNotation(c.Periode);
    EXPECT_EQ(b.Genre, c.Genre) << c.Nom;
    EXPECT_EQ(b.DateDebut.Valeur, c.Debut) << c.Nom;
    EXPECT_EQ(b.DateFin.Valeur, c.Fin) << c.Nom;
  }
  // The same period can have different ends depending on the method. S2 ends on 12 June here but
  // on 4 July in its bounds; T1 ends on 30 November through GetDateFin but on 1 December through
  // GetDateFinOfficielle.
  EXPECT_EQ(Periodes->GetDateFin(S[4]).Valeur, Jour(6, 12).Valeur) << "S2 on its stored boundary";
  EXPECT_EQ(Periodes->GetDateFinOfficielle(S[0]).Valeur, Jour(12, 1).Valeur)
      << "not moved back a day";
  // Stage has an end of its own, 17 October, but no official one.
  EXPECT_EQ(Periodes->GetDateFinOfficielle(Stage).Valeur, 0.0);
  // With genre 3 the two dates passed are used and the period is ignored, hence the number 0 in
  // the result. Genre 2 does the reverse: the zero dates are ignored and T2's bounds are returned.
  // Genre 9 gives a zero end whatever the dates.
  const TypeBornesPeriode LDates = Periodes->GetBornesPeriode(3, S[1], Jour(10, 1), Jour(10, 2));
  EXPECT_EQ(LDates.DateDebut.Valeur, Jour(10, 1).Valeur);
  EXPECT_EQ(LDates.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(Periodes->GetBornesPeriode(2, S[1], 0.0, 0.0).DateFin.Valeur, Jour(3, 8).Valeur);
  EXPECT_EQ(Periodes->GetBornesPeriode(9, S[1], 1.0, 2.0).DateFin.Valeur, 0.0);

  struct TReference {
    uint32_t Periode, Attendue;
  };
  const TReference LReferences[] = {{S[1], S[0]}, {0, S[0]}, {S[5], S[0]}, {Stage, Stage}};
  for (const TReference& c : LReferences) {
    // The method replaces its argument in place, so it works on a copy. The second trimester, the
    // annual period and 0 all become the first trimester; a user's period stays as it is.
    uint32_t p = c.Periode;
    Periodes->GetPeriodeDeReference(p);
    EXPECT_EQ(p, c.Attendue) << c.Periode;
  }
}

TEST_F(PeriodesStdTest, LesPeriodesStandard) {
  using O = TypePeriodeNotationOfficielle;
  // The result keeps the order of the indices asked for and isn't sorted: slot 4 comes before slot
  // 0.
  EXPECT_EQ(Periodes->ListerNumerosStd({4, 0}), (std::vector<uint32_t>{S[4], S[0]}));
  EXPECT_EQ(Periodes->GetIndiceStd(S[2]), 2);
  // 6, one past the last slot, stands for a period in no slot, and 0 gets the same answer. Check
  // it before using it as an index.
  EXPECT_EQ(Periodes->GetIndiceStd(Stage), 6);
  EXPECT_EQ(Periodes->GetIndiceStd(0), 6);
  EXPECT_FALSE(Periodes->EstPeriodeStd(Stage));
  EXPECT_EQ(Periodes->GetPeriodeOfficielle(S[1]), O::SecondTrimestre);
  EXPECT_EQ(Periodes->GetPeriodeOfficielle(S[4]), O::SecondSemestre);
  EXPECT_EQ(Periodes->GetPeriodeOfficielle(S[5]), O::PeriodeContinue);
  // A user's period gives the same value as the annual one, so this result doesn't tell them
  // apart; EstPeriodeStd does.
  EXPECT_EQ(Periodes->GetPeriodeOfficielle(Stage), O::PeriodeContinue);
  EXPECT_EQ(Periodes->GetPremierePeriodeStdDuGenre(TypeGenreNotation::Semestrielle), S[3]);
  EXPECT_EQ(Periodes->GetPremierePeriodeStdDuGenre(TypeGenreNotation::Annuelle), S[5]);
  // Without a genre the method falls back on the first trimester.
  EXPECT_EQ(Periodes->GetPremierePeriodeStdDuGenre(TypeGenreNotation::Aucun), S[0]);
  TypeEnsembleCardinal e;
  Periodes->EnsemblePeriodesStdDuGenre(TypeGenreNotation::Trimestrielle, e);
  EXPECT_EQ(e.Count(), 3);
  EXPECT_TRUE(e.Contains(S[0]) && e.Contains(S[2]));
  const uint32_t LBac = Periode(OCPN_Expl_BacBlanc, u"Bac blanc");
  // The set still holds the three trimesters from the call above; a count of 2 shows that the
  // method replaces the content and doesn't add to it.
  Periodes->EnsemblePeriodesNonStd(e);
  EXPECT_EQ(e.Count(), 2);
  EXPECT_TRUE(e.Contains(Stage) && e.Contains(LBac));
}

TEST_F(PeriodesStdTest, LaMiseEnPageDUneClasseSelonSonRythme) {
  TypeBulletin b;
  FBase->Bulletins->InitialiserArticle(&b);
  b.Nom = u"Standard";
  b.OrigineCreation = OCB_Pre_Standard;
  const uint32_t LStandard = FBase->Bulletins->CreerArticle(b);
  // Has to come before the relations are created: a new relation takes its layout from this
  // number, which the helper below never sets.
  FBase->Bulletins->SetNumeroBulletinStandard(LStandard);
  TypeClasse c;
  FBase->Classes->InitialiserArticle(&c);
  c.Nom = u"6A";
  c.GenreNotation = TypeGenreNotation::Semestrielle;
  const uint32_t LClasse = FBase->Classes->CreerArticle(c);
  TXiRelationPeriodeNotationClasse* t = FBase->RelationsClasse;
  const auto Relation = [&](uint32_t APeriode) {
    TypeRelationPeriodeNotationClasse r;
    t->InitialiserArticle(&r);
    r.NumeroClasse = LClasse;
    r.NumeroPeriodeNotation = APeriode;
    r.DateConseilSaisie = Jour(1, 20);
    r.NoteCloturee = true;
    return t->CreerArticle(r);
  };
  // A trimester can be linked to a class graded by semesters. The relation is stored with its
  // layout, and it is GetNumeroBulletin that answers 0 because the rhythm doesn't match.
  const uint32_t LT1 = Relation(S[0]);
  Relation(S[3]);
  Relation(Stage);
  EXPECT_EQ(t->Article(LT1).NumeroBulletin, LStandard)
      << "a new relation holds the standard layout";
  EXPECT_EQ(t->GetNumeroBulletin(LClasse, S[0]), 0u)
      << "a trimester of a class graded by semesters";
  EXPECT_EQ(t->GetNumeroBulletin(LClasse, S[3]), LStandard);
  EXPECT_EQ(t->GetNumeroBulletin(LClasse, Stage), LStandard);
  // S2 fits the class's rhythm but has no relation with it, so the answer is 0 for another reason
  // than for T1.
  EXPECT_EQ(t->GetNumeroBulletin(LClasse, S[4]), 0u);
  EXPECT_EQ(t->GetDateConseilSaisie(LClasse, S[3]).Valeur, Jour(1, 20).Valeur);
  // The relation with Stage does store 20 January; the getter withholds it because the period
  // isn't a predefined one.
  EXPECT_EQ(t->GetDateConseilSaisie(LClasse, Stage).Valeur, 0.0) << "a user period";
  // The period comes first here and the class second, the reverse of GetNumeroBulletin. Both are
  // plain numbers, so the compiler won't notice a swap.
  EXPECT_TRUE(t->EstNoteCloturee(S[3], LClasse));
  EXPECT_FALSE(t->EstAppCloturee(S[3], LClasse));
  EXPECT_FALSE(t->EstNoteCloturee(S[4], LClasse));
  // The list isn't filtered by rhythm: the relation with the first trimester counts too.
  EXPECT_EQ(t->ListerRelationsDeLaClasse(LClasse).size(), 3u);
  EXPECT_EQ(t->ListerRelationsDeLaPeriode(S[3]).size(), 1u);
  // Each case changes a new record and names the expected refusal. The first leaves the class
  // unset; the second repeats the pair already held by LT1.
  const essai::TCasTable<TypeRelationPeriodeNotationClasse> LCas[] = {
      {"no class",
       essai::OpCreer,
       [&](TypeRelationPeriodeNotationClasse& r) { r.NumeroPeriodeNotation = S[5]; },
       {},
       essai::IssueReferenceManquante},
      {"a second relation of the class and period",
       essai::OpCreer,
       [&](TypeRelationPeriodeNotationClasse& r) {
         r.NumeroClasse = LClasse;
         r.NumeroPeriodeNotation = S[0];
       },
       {},
       essai::IssueDoublon},
  };
  EXPECT_EQ(essai::VerifierCasTable(*t, LCas), "");
}

TEST_F(PeriodeNotationTest, LaRelationDUneClasseAvecUnePeriode) {
  TXiRelationPeriodeNotationClasse* t = FBase->RelationsClasse;
  TypeBulletin b;
  FBase->Bulletins->InitialiserArticle(&b);
  b.Nom = u"Standard";
  FBase->Bulletins->SetNumeroBulletinStandard(FBase->Bulletins->CreerArticle(b));
  const auto Classe = [this](const char16_t* ANom) {
    TypeClasse c;
    FBase->Classes->InitialiserArticle(&c);
    c.Nom = ANom;
    return FBase->Classes->CreerArticle(c);
  };
  const uint32_t C1 = Classe(u"6A"), C2 = Classe(u"6B");
  // Both have the user origin because a predefined one can't be used twice, and their names differ
  // because names are unique.
  const uint32_t P1 = Periode(OCPN_Utilisateur, u"P1"), P2 = Periode(OCPN_Utilisateur, u"P2");
  const auto Relation = [t](uint32_t AClasse, uint32_t APeriode) {
    TypeRelationPeriodeNotationClasse r;
    t->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroPeriodeNotation = APeriode;
    return t->CreerArticle(r);
  };
  // The relations are crossed on purpose. The absent pairs (C1, P1) and (C2, P2) each share their
  // class with one relation and their period with the other, so a search comparing half of the key
  // would find something.
  const uint32_t r12 = Relation(C1, P2);
  const uint32_t r21 = Relation(C2, P1);
  EXPECT_THROW(Relation(C1, P2), EExceptionCreationImpossible)
      << "one relation per class and period";
  EXPECT_EQ(t->ChercherRelation(C1, P2), r12);
  EXPECT_EQ(t->ChercherRelation(C2, P1), r21);
  EXPECT_EQ(t->ChercherRelation(C1, P1), 0u);
  EXPECT_EQ(t->ChercherRelation(C2, P2), 0u);
  // Neither the helper nor the test sets these fields: they are the defaults of a new relation.
  const TypeRelationPeriodeNotationClasse& r = t->Article(r12);
  EXPECT_EQ(r.Coefficient, KCoefficientNoteUn);
  EXPECT_TRUE(r.BulletinPublie && r.RelevePublie);
  EXPECT_FALSE(r.NoteCloturee);
}

}  // namespace table_sco_periode_notation_test

}  // namespace tessaron
