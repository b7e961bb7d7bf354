// The grading periods and their relations with classes: the dates of the
// predefined periods from the year's boundaries, those of the users'
// periods from their records, the standard slots and their protection, and
// the relation of a class with a period.
#include <gtest/gtest.h>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

namespace table_sco_periode_notation_test {

class TBasePeriodesNotationEssai : public TBaseXi {
 public:
  TS_CLASSE(TBasePeriodesNotationEssai, TBaseXi)
  TBasePeriodesNotationEssai() : TBaseXi(0) {}
  void CreerTables() override {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    n.DureeSequence = TypeDuree(60.0 / 1440);
    Grille = Nouveau<TParametresGrille>(true);
    Grille->InitialiserDepuisGrille(n);
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    Annee->SetPremiereDate(EncoderDate(2025, 9, 1));
    Annee->SetDerniereDate(EncoderDate(2026, 6, 30));
    Periodes = CreerNonCompte<TXiPeriodeNotation>(Annee.get());
    RelationsClasse = CreerNonCompte<TXiRelationPeriodeNotationClasse>();
    AjouterTable(Periodes);
    AjouterTable(RelationsClasse);
  }

  IPtr<TParametresGrille> Grille;
  IPtr<TParametresAnnee> Annee;
  TXiPeriodeNotation* Periodes = nullptr;
  TXiRelationPeriodeNotationClasse* RelationsClasse = nullptr;

 protected:
  ~TBasePeriodesNotationEssai() override = default;
};

class PeriodeNotationTest : public ::testing::Test {
 protected:
  PeriodeNotationTest() : FBase(CreerNonCompte<TBasePeriodesNotationEssai>()) {}
  ~PeriodeNotationTest() override { FBase->Detruire(); }

  uint32_t Periode(TypeOrigineCreationPeriodeNotation AOrigine, const char16_t* ALibelle, TDateTime ADebut = 0.0,
                   TDateTime AFin = 0.0) {
    TypePeriodeNotation r;
    Periodes->InitialiserArticle(&r);
    r.OrigineCreation = AOrigine;
    r.Libelle = ALibelle;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Periodes->CreerArticle(r);
  }

  TBasePeriodesNotationEssai* FBase;
  TXiPeriodeNotation* Periodes = FBase->Periodes;
};

TDateTime Jour(int32_t AMois, int32_t AJour) { return EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour); }

TEST_F(PeriodeNotationTest, LesDatesDesPeriodes) {
  const TDateTime LBornes[] = {Jour(12, 1), Jour(3, 9), Jour(6, 5), Jour(1, 26), Jour(6, 12), Jour(6, 26)};
  for (int32_t k = 0; k < 6; ++k) FBase->Annee->SetDateFinPeriodeNotation(k, LBornes[k]);
  const TDateTime P = FBase->Annee->GetPremiereDate();
  struct TCas {
    TypeOrigineCreationPeriodeNotation Origine;
    double Debut, Fin;
  };
  // The boundaries of T1, T2 and S1 are the first day of the next period.
  const TCas LCas[] = {
      {OCPN_Pre_Trimestre1, P, Jour(11, 30)},     {OCPN_Pre_Trimestre2, Jour(12, 1), Jour(3, 8)},
      {OCPN_Pre_Trimestre3, Jour(3, 9), Jour(6, 5)}, {OCPN_Pre_Semestre1, P, Jour(1, 25)},
      {OCPN_Pre_Semestre2, Jour(1, 26), Jour(6, 12)}, {OCPN_Pre_Annuelle, P, Jour(6, 26)},
  };
  for (const TCas& c : LCas) {
    // The record's own dates do not count for a predefined period.
    const uint32_t n = Periode(c.Origine, U(std::to_string(int(c.Origine))).c_str(), Jour(10, 1), Jour(10, 2));
    Periodes->SetNumeroStd(int32_t(c.Origine) - 1, n);
    EXPECT_EQ(Periodes->GetDateDebut(n).Valeur, c.Debut) << int(c.Origine);
    EXPECT_EQ(Periodes->GetDateFin(n).Valeur, c.Fin) << int(c.Origine);
    EXPECT_EQ(Periodes->GetNumeroStd(int32_t(c.Origine) - 1), n);
    EXPECT_EQ(Periodes->ChercherPeriodeParOrigine(c.Origine), n);
  }
  const uint32_t LUtilisateur = Periode(OCPN_Utilisateur, u"Stage", Jour(10, 6), Jour(10, 17));
  const uint32_t LBac = Periode(OCPN_Expl_BacBlanc, u"Bac blanc", Jour(2, 2), Jour(2, 6));
  EXPECT_EQ(Periodes->GetDateDebut(LUtilisateur).Valeur, Jour(10, 6).Valeur);
  EXPECT_EQ(Periodes->GetDateFin(LBac).Valeur, Jour(2, 6).Valeur);
  EXPECT_EQ(Periodes->GetDateDebut(9999).Valeur, 0.0);
  EXPECT_EQ(Periodes->GetDateFin(9999).Valeur, 0.0);
  EXPECT_EQ(Periodes->GetDateFinStd(6).Valeur, 0.0);
  EXPECT_EQ(Periodes->GetDateDebutStd(-1).Valeur, 0.0);
  EXPECT_EQ(Periodes->GetNumeroStd(6), 0u);
  EXPECT_EQ(Periodes->GetNumeroStd(-1), 0u);
  EXPECT_EQ(Periodes->ChercherPeriodeParOrigine(OCPN_Utilisateur), 0u);
}

TEST_F(PeriodeNotationTest, LesPeriodesStandardSontProtegeesEtUniques) {
  const uint32_t T1 = Periode(OCPN_Pre_Trimestre1, u"Trimestre 1");
  const uint32_t LUtilisateur = Periode(OCPN_Utilisateur, u"Stage");
  EXPECT_NE(Periode(OCPN_Utilisateur, u"Stage 2"), 0u) << "users' periods share their origin";
  EXPECT_THROW(Periode(OCPN_Pre_Trimestre1, u"Autre T1"), EExceptionCreationImpossible);
  EXPECT_THROW(Periode(OCPN_Utilisateur, u"Stage"), EExceptionCreationImpossible) << "names are unique";
  Periodes->SetNumeroStd(0, T1);
  Periodes->SetNumeroStd(7, LUtilisateur);  // no such slot: nothing
  EXPECT_FALSE(Periodes->PeutModifier(T1));
  EXPECT_FALSE(Periodes->PeutSupprimer(T1));
  EXPECT_TRUE(Periodes->PeutModifier(LUtilisateur));
  EXPECT_TRUE(Periodes->PeutSupprimer(LUtilisateur));
  Periodes->Vider();
  EXPECT_EQ(Periodes->GetNumeroStd(0), 0u);
}

TEST_F(PeriodeNotationTest, LaRelationDUneClasseAvecUnePeriode) {
  TXiRelationPeriodeNotationClasse* t = FBase->RelationsClasse;
  const auto Relation = [t](uint32_t AClasse, uint32_t APeriode) {
    TypeRelationPeriodeNotationClasse r;
    t->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroPeriodeNotation = APeriode;
    return t->CreerArticle(r);
  };
  const uint32_t r12 = Relation(1, 2);
  const uint32_t r21 = Relation(2, 1);
  EXPECT_THROW(Relation(1, 2), EExceptionCreationImpossible) << "one relation per class and period";
  EXPECT_EQ(t->ChercherRelation(1, 2), r12);
  EXPECT_EQ(t->ChercherRelation(2, 1), r21);
  EXPECT_EQ(t->ChercherRelation(1, 1), 0u);
  EXPECT_EQ(t->ChercherRelation(2, 2), 0u);
  const TypeRelationPeriodeNotationClasse& r = t->Article(r12);
  EXPECT_EQ(r.Coefficient, KCoefficientNoteUn);
  EXPECT_TRUE(r.BulletinPublie && r.RelevePublie);
  EXPECT_FALSE(r.NoteCloturee);
}

}  // namespace table_sco_periode_notation_test

}  // namespace tessaron
