// The absence motives and the pupils' absences: the display order and its
// case-blind uniqueness, the guard of the not-yet-known motive, the
// predefined flags, an absence's defaults and references, and the range
// walks that an open absence meets.
#include <gtest/gtest.h>

#include <vector>

#include "database/BaseXi.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::table_absences_eleve_test {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;

class TBaseAbsencesEleveEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseAbsencesEleveEssai, TBaseXi)
  TBaseAbsencesEleveEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Eleves = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Motifs = CreerNonCompte<TXiMotifAbsenceEleve>();
    Absences = CreerNonCompte<TXiAbsenceEleve>(Eleves, nullptr, Motifs, nullptr, nullptr);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Eleves, Motifs, Absences})
      AjouterTable(t);
  }
  TXiEssaiSco* Eleves = nullptr;
  TXiMotifAbsenceEleve* Motifs = nullptr;
  TXiAbsenceEleve* Absences = nullptr;

 protected:
  ~TBaseAbsencesEleveEssai() override = default;
};

class AbsencesEleve : public ::testing::Test {
 protected:
  ~AbsencesEleve() override { Base->Detruire(); }

  uint32_t Motif(const char16_t* ALibelle,
                 TypeOrigineCreationMotifAbsenceEleve AOrigine = OCMAE_Utilisateur) {
    TypeMotifAbsenceEleve r;
    Base->Motifs->InitialiserMotifPredefini(AOrigine, r);
    r.OrigineCreation = AOrigine;
    r.Libelle = ALibelle;
    return Base->Motifs->CreerArticle(r);
  }
  uint32_t Eleve() {
    TypeEssaiSco r;
    r.Nom = u"E";
    return Base->Eleves->CreerArticle(r);
  }
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceEleve r;
    Base->Absences->InitialiserArticle(&r);
    r.NumeroEleve = AEleve;
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    return Base->Absences->CreerArticle(r);
  }

  TBaseAbsencesEleveEssai* Base = CreerNonCompte<TBaseAbsencesEleveEssai>();
};

TEST_F(AbsencesEleve, LeMotifNonEncoreConnuPasseDevantEtUnLibelleAuxCassesPresEstRefuse) {
  TXiMotifAbsenceEleve& t = *Base->Motifs;
  const uint32_t b = Motif(u"Bus");
  const uint32_t a = Motif(u"atelier");
  const uint32_t z = Motif(u"zzz", OCMAE_Expl_MotifNonEncoreConnu);
  EXPECT_EQ(t.IndexAffichage()->ListeNumeros(), (std::vector<uint32_t>{z, a, b}));
  // Index 1 alone would take it; the display order sees the same label.
  EXPECT_ANY_THROW(Motif(u"BUS"));
  EXPECT_EQ(t.NbArticles(), 3);
  EXPECT_EQ(t.GetNumeroMotifNonEncoreConnu(), z);
  EXPECT_EQ(t.GetNumeroStd(OCMAE_Utilisateur), 0u);
  EXPECT_EQ(t.GetNumeroStd(OCMAE_Expl_Divers), 0u);
  EXPECT_TRUE(t.EstMotifNonEncoreConnu(z));
  EXPECT_FALSE(t.EstMotifNonEncoreConnu(a));
  EXPECT_FALSE(t.EstMotifNonEncoreConnu(999));
  // A second row of one predefined origin breaks index 2; users' rows do not.
  EXPECT_ANY_THROW(Motif(u"Autre", OCMAE_Expl_MotifNonEncoreConnu));
  EXPECT_FALSE(t.PeutSupprimer(z));
  EXPECT_TRUE(t.PeutSupprimer(a));
  EXPECT_TRUE(t.PeutModifier(z));
}

TEST_F(AbsencesEleve, UnMotifPredefiniRecoitLesDrapeauxDeSonOrigine) {
  struct TCas {
    TypeOrigineCreationMotifAbsenceEleve Origine;
    bool Sante, Recevable, Hors, Parents;
  } const LCas[] = {
      {OCMAE_Utilisateur, false, false, false, false},
      {OCMAE_Expl_Infirmerie, true, true, false, false},
      {OCMAE_Expl_MaladieAvecCertificat, true, true, true, true},
      {OCMAE_Expl_VisiteMedicale, true, true, false, false},
      {OCMAE_Expl_RaisonFamilliale, false, true, true, true},
      {OCMAE_Expl_ReunionFSE, false, true, false, false},
      {OCMAE_Expl_SansExcuses, false, false, true, false},
      {OCMAE_Expl_MotifNonEncoreConnu, false, false, true, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Origine));
    TypeMotifAbsenceEleve r;
    r.Dispense = true;
    r.Libelle = u"gardé?";
    Base->Motifs->InitialiserMotifPredefini(c.Origine, r);
    EXPECT_EQ(r.Sante, c.Sante);
    EXPECT_EQ(r.Recevable, c.Recevable);
    EXPECT_EQ(r.HorsEtablissement, c.Hors);
    EXPECT_EQ(r.ADispositionParents, c.Parents);
    EXPECT_FALSE(r.Dispense);
    EXPECT_EQ(r.Libelle, u"");
    EXPECT_EQ(r.Couleur, 0x0000FFFF);
    EXPECT_EQ(r.OrigineCreation, OCMAE_Utilisateur);
  }
}

TEST_F(AbsencesEleve, UneNouvelleAbsenceAttendSonMotifEtSonDecompte) {
  const uint32_t m = Motif(u"Motif non encore connu", OCMAE_Expl_MotifNonEncoreConnu);
  TypeAbsenceEleve r;
  Base->Absences->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroMotif, m);
  EXPECT_EQ(r.NumeroMotifParent, m);
  EXPECT_TRUE(r.HorsEtablissement);
  EXPECT_EQ(r.DemiJourneesBulletin, -1);
  EXPECT_EQ(r.StatutSignalement, AucunSignalement);
  // A missing absence was entered by hand, not counted.
  EXPECT_EQ(Base->Absences->GetModeCalculDJBulletin(42), Personnalise);
  EXPECT_FALSE(Base->Absences->EstOuverte(42));
  // The pupil is required; a motive in use cannot go.
  EXPECT_ANY_THROW(Absence(0, 1, 2));
  const uint32_t e = Eleve();
  const uint32_t a = Absence(e, 1, 2);
  EXPECT_EQ(Base->Absences->NombreAvecMotifParentConnu(), 0);
  EXPECT_ANY_THROW(Base->Motifs->Supprimer(m));
  // One absence of a pupil per first place.
  EXPECT_ANY_THROW(Absence(e, 1, 5));
  EXPECT_EQ(Base->Absences->GetModeCalculDJBulletin(a), DJBrute);
}

TEST_F(AbsencesEleve, UneAbsenceOuverteRencontreToutePlageQuiFinitApresSonDebut) {
  Motif(u"Motif non encore connu", OCMAE_Expl_MotifNonEncoreConnu);
  const uint32_t e = Eleve(), f = Eleve();
  const uint32_t a = Absence(e, 10, 20);
  const uint32_t o = Absence(e, 30, CPlaceFinAbsenceOuverte);
  const uint32_t b = Absence(f, 5, 12);
  TXiAbsenceEleve& t = *Base->Absences;
  struct TCas {
    uint32_t Premiere, Derniere;
    std::vector<uint32_t> Toutes, DeE;
  } const LCas[] = {
      {0, 4, {}, {}},
      {0, 10, {b, a}, {a}},
      {20, 29, {a}, {a}},
      {21, 29, {}, {}},
      {30, 30, {o}, {o}},
      {1000000, 0xFFFFFFFE, {o}, {o}},
      {0, 0xFFFFFFFF, {b, a, o}, {a, o}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Premiere) + "-" + std::to_string(c.Derniere));
    EXPECT_EQ(t.ListerEntrePlaces(c.Premiere, c.Derniere), c.Toutes);
    EXPECT_EQ(t.ListerDEleveEntrePlaces(e, c.Premiere, c.Derniere), c.DeE);
  }
  EXPECT_EQ(t.AbsenceOuverteDEleve(e), o);
  EXPECT_EQ(t.AbsenceOuverteDEleve(f), 0u);
  EXPECT_TRUE(t.EstOuverte(o));
  EXPECT_EQ(t.DerniereAbsenceDEleve(e), o);
  EXPECT_EQ(t.PlaceDebutDerniereAbsence(e), 30u);
  EXPECT_EQ(t.PlaceDebutDerniereAbsence(999), 0u);
  EXPECT_EQ(t.ListerParEleve(e), (std::vector<uint32_t>{a, o}));
}

TEST_F(AbsencesEleve, LesModesDeCalculLaissentDeCoteLesMotifsDispenses) {
  Motif(u"Motif non encore connu", OCMAE_Expl_MotifNonEncoreConnu);
  const uint32_t e = Eleve();
  TypeMotifAbsenceEleve d;
  Base->Motifs->InitialiserArticle(&d);
  d.Libelle = u"Dispense";
  d.Dispense = true;
  const uint32_t md = Base->Motifs->CreerArticle(d);
  const uint32_t a = Absence(e, 1, 2), b = Absence(e, 3, 4), c = Absence(e, 5, 6);
  TypeAbsenceEleve r = Base->Absences->Article(b);
  r.ModeCalculDJBulletin = DJCalculee;
  Base->Absences->Modifier(b, r);
  r = Base->Absences->Article(c);
  r.NumeroMotif = md;
  Base->Absences->Modifier(c, r);
  EXPECT_EQ(Base->Absences->ListerParModesCalculDJ({DJBrute, DJCalculee}),
            (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Base->Absences->ListerParModesCalculDJ({DJCalculee}), (std::vector<uint32_t>{b}));
  EXPECT_TRUE(Base->Absences->EstMotifDispense(c));
  EXPECT_FALSE(Base->Absences->EstMotifDispense(a));
}

}  // namespace tessaron::table_absences_eleve_test
