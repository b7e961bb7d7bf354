// The sanction tables: predefined natures protected, labels unique, a pair
// of sanctions linked once, the defaults by the model's clock, the author
// by kind, and the sanctions in force on a date as one table of cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/XiCS.h"
#include "school/model/life/tests/BasePunitionsEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace tables_sco_sanctions_test {

using namespace base_punitions_essai;
using O = TypeOrigineCreationNatureSanction;
using D = TypeDemiJournee;
using V = std::vector<uint32_t>;

// Checks the sanction tables against a fresh base that holds one pupil and one motive. The
// constructor creates these two rows first, because the sanctions made by the helper refer to them
// by number. A test then adds natures, adds sanctions that use those natures, and queries the
// tables. Each test gets its own fixture, so rows made in one are not seen by another.
class SanctionsTest : public ::testing::Test {
 protected:
  SanctionsTest() {
    Eleve = Ligne(Base->Eleves, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"E"; });
    Motif = Ligne(Base->Objets, [](TypeObjetDossier& r) { r.Libelle = u"Insulte"; });
  }
  uint32_t Nature(const char16_t* ALibelle, TypeGenreSanction AGenre,
                  O AOrigine = O::OCNS_Utilisateur) {
    return Ligne(Base->NaturesSanction, [&](TypeNatureSanction& r) {
      r.Libelle = ALibelle;
      r.GenreSanction = AGenre;
      r.OrigineCreation = AOrigine;
    });
  }
  // The pupil and motive always come from the fixture, so a refusal provoked through this helper
  // comes from the nature or the dates. A date of 0 stands for no date.
  uint32_t Sanction(uint32_t ANature, TDateTime ADebut, TDateTime AFin, float AJours = 1,
                    D ADemiJournee = D::Matin) {
    return Ligne(Base->Sanctions, [&](TypeSanction& r) {
      r.NumeroEleve = Eleve;
      r.NumeroObjetDossier = Motif;
      r.NumeroNatureSanction = ANature;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
      r.NombreDeJours = AJours;
      r.DemiJourneeDebut = ADemiJournee;
    });
  }

  TBasePossedee<> Base;
  uint32_t Eleve = 0, Motif = 0;
};

TEST_F(SanctionsTest, NaturesEtLiens) {
  TXiNatureSanction* n = Base->NaturesSanction;
  const uint32_t LBlame = Nature(u"Blâme", GS_Blame, O::OCNS_Pre_Blame);
  const uint32_t LUtilisateur = Nature(u"Travail d'intérêt", GS_Autre_Sanction);
  // The origin acts as a key: it leads back to the single row that carries it.
  EXPECT_EQ(n->GetNumeroStd(O::OCNS_Pre_Blame), LBlame);
  EXPECT_FALSE(n->PeutModifier(LBlame));
  EXPECT_FALSE(n->PeutSupprimer(LBlame));
  EXPECT_TRUE(n->PeutModifier(LUtilisateur));
  // The genre and origin differ from those of the first row, so the repeated label alone causes
  // the refusal.
  EXPECT_THROW(Nature(u"Blâme", GS_Avertissement), EExceptionCreationImpossible);
  // Here the label is new, and the refusal comes from the predefined origin, which LBlame already
  // holds.
  EXPECT_THROW(Nature(u"Autre blâme", GS_Blame, O::OCNS_Pre_Blame), EExceptionCreationImpossible);
  // No row has number 999: both tables answer a default genre rather than throw.
  EXPECT_EQ(n->GetGenreSanction(999), GS_Autre_Sanction);
  EXPECT_EQ(Base->Sanctions->GetGenreSanction(999), GS_Autre_Sanction);

  // The nature and motive are required; the author is a row of its kind.
  EXPECT_THROW(Sanction(0, 0, 0), EExceptionReferencementInvalide);
  // Two sanctions with identical fields are accepted; only their link is unique.
  const uint32_t a = Sanction(LBlame, 0, 0), b = Sanction(LBlame, 0, 0);
  TypeSanction r;
  Base->Sanctions->Lire(a, r);
  r.GenreIndividu = GIA_Professeur;
  r.NumeroIndividu = 7;
  // The genre decides which table the number is looked up in, and this test creates no teacher 7.
  EXPECT_THROW(Base->Sanctions->Modifier(a, r), EExceptionReferencementInvalide);
  r.GenreIndividu = GIA_Administratif;
  r.NumeroIndividu = 0;
  // The number 0 means no author and passes whatever row would otherwise be required.
  EXPECT_TRUE(Base->Sanctions->Modifier(a, r));

  // A pair is linked once.
  const auto Lien = [&](uint32_t s, uint32_t p) {
    return Ligne(Base->Precedentes, [&](TypeRelationSanctionSanctionsPrecedentes& l) {
      l.NumeroSanction = s;
      l.NumeroSanctionPrecedente = p;
    });
  };
  Lien(b, a);
  EXPECT_THROW(Lien(b, a), EExceptionCreationImpossible);
  EXPECT_THROW(Lien(b, 999), EExceptionReferencementInvalide);
  // The link is read in one direction: b lists a as earlier, while a lists nothing.
  EXPECT_EQ(Base->Precedentes->SanctionsPrecedentes(b), V{a});
  EXPECT_TRUE(Base->Precedentes->SanctionsPrecedentes(a).empty());
}

TEST_F(SanctionsTest, DefautsEtAnciennes) {
  // The clock must be in place before InitialiserArticle and ListerAnciennes, since both depend on
  // today's date.
  TSourceAujourdhuiModele LHorloge([] { return Date(2027, 3, 15, 10); });
  TypeSanction r;
  Base->Sanctions->InitialiserArticle(&r);
  // The clock says 10 o'clock, but the request date keeps only the day.
  EXPECT_EQ(r.DateDemande, Date(2027, 3, 15));
  EXPECT_EQ(r.Sursis, GSU_SansSursis);
  const uint32_t LNature = Nature(u"Avertissement", GS_Avertissement);
  const uint32_t s = Ligne(Base->Sanctions, [&](TypeSanction& x) {
    x.NumeroObjetDossier = Motif;
    x.NumeroNatureSanction = LNature;
    x.DateDemande = Date(2026, 3, 14, 16);
  });
  Ligne(Base->Sanctions, [&](TypeSanction& x) {
    x.NumeroObjetDossier = Motif;
    x.NumeroNatureSanction = LNature;
    x.DateDemande = Date(2026, 3, 15);
  });
  // Today is 15 March 2027. The request of 14 March 2026 is more than a year old and is listed;
  // the one of 15 March 2026, exactly a year old, is not.
  EXPECT_EQ(Base->Sanctions->ListerAnciennes(), V{s});
  // The first argument is the unit and the second the count: two of unit 1 make 2 x 7 = 14 days,
  // one of unit 2 makes 30, and the unknown unit 3 gives 0.
  EXPECT_EQ(TXiSanction::DureeEnJours(1, 2), 14);
  EXPECT_EQ(TXiSanction::DureeEnJours(2, 1), 30);
  EXPECT_EQ(TXiSanction::DureeEnJours(3, 1), 0);
}

TEST_F(SanctionsTest, SanctionsEnVigueur) {
  const uint32_t LClasse = Nature(u"Exclusion de la classe", GS_ExclusionTemporaireClasse);
  const uint32_t LDefinitive = Nature(u"Exclusion définitive", GS_ExclusionDefinitive);
  const uint32_t LInternat = Nature(u"Exclusion internat", GS_ExclusionInternat);
  const uint32_t LAvertissement = Nature(u"Avertissement", GS_Avertissement);
  const uint32_t LDemiJournee =
      Sanction(LClasse, Date(2027, 3, 10), Date(2027, 3, 10), 0.5f, D::ApresMidi);
  // The bounds carry an hour, yet the query for 17 March at 18:00 still finds this row: days are
  // compared, not times.
  const uint32_t LTroisJours = Sanction(LClasse, Date(2027, 3, 15, 8), Date(2027, 3, 17, 8));
  const uint32_t LDefinie = Sanction(LDefinitive, Date(2027, 3, 1), 0);
  // A sanction without a start is never in force. Were 0 taken as an early start, the case of 28
  // February 2027 would find this row.
  Sanction(LDefinitive, 0, 0);
  Sanction(LInternat, Date(2027, 3, 1), 0);
  const uint32_t LInternatBorne =
      Sanction(LInternat, Date(2027, 4, 1), Date(2027, 4, 1), 0.5f, D::Matin);
  // This period covers 1 June 2027, but the case expects 0 because a warning is not an exclusion
  // that can be in force.
  Sanction(LAvertissement, Date(2027, 3, 1), Date(2027, 12, 31));
  const TypeSetDemiJournee LMatin{D::Matin}, LApresMidi{D::ApresMidi},
      LJournee{D::Matin, D::ApresMidi};
  struct Cas {
    TypeGenreSanction Genre;
    TDateTime Date;
    TypeSetDemiJournee DemiJournees;
    uint32_t Attendue;
  };
  // A half-day sanction matches when its half day is among those asked, so the afternoon of 10
  // March is found by the whole day but not by the morning. An empty set asks for no particular
  // half day, and so finds the morning sanction of 1 April.
  const Cas LCas[] = {
      {GS_ExclusionTemporaireClasse, Date(2027, 3, 10), LMatin, 0},
      {GS_ExclusionTemporaireClasse, Date(2027, 3, 10), LApresMidi, LDemiJournee},
      {GS_ExclusionTemporaireClasse, Date(2027, 3, 10), LJournee, LDemiJournee},
      {GS_ExclusionTemporaireClasse, Date(2027, 3, 17, 18), LMatin, LTroisJours},
      {GS_ExclusionTemporaireClasse, Date(2027, 3, 18), LJournee, 0},
      {GS_ExclusionDefinitive, Date(2027, 2, 28), LJournee, 0},
      {GS_ExclusionDefinitive, Date(2030, 6, 1), LMatin, LDefinie},
      {GS_ExclusionInternat, Date(2027, 3, 20), LJournee, 0},  // no end: never
      {GS_ExclusionInternat, Date(2027, 4, 1), LApresMidi, 0},
      {GS_ExclusionInternat, Date(2027, 4, 1), TypeSetDemiJournee{}, LInternatBorne},
      {GS_Avertissement, Date(2027, 6, 1), LJournee, 0},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.Date.Valeur);
    EXPECT_EQ(Base->Sanctions->SanctionDEleveADate(Eleve, c.Genre, c.Date, c.DemiJournees),
              c.Attendue);
  }
  // The flag says whether a definitive exclusion counts; a boarding exclusion counts even without
  // it.
  EXPECT_TRUE(Base->Sanctions->EstExclusion(LDefinie, true));
  EXPECT_FALSE(Base->Sanctions->EstExclusion(LDefinie, false));
  EXPECT_TRUE(Base->Sanctions->EstExclusion(LInternatBorne, false));
  EXPECT_FALSE(Base->Sanctions->EstExclusion(999, true));
}

}  // namespace tables_sco_sanctions_test

}  // namespace tessaron
