// The small query objects: the co-teaching flag of a modality, the default
// dates of a class's orientation input, class parts and partitions in use;
// whether a date of effect covers the year; the list of places and
// durations.
#include <gtest/gtest.h>

#include <string>

#include "school/queries/core/DateEffetAnnee.h"
#include "school/queries/timetable/tests/BaseDomainesEssai.h"

namespace tessaron {

namespace requetes_petites_test {

using namespace base_domaines_essai;

using RequetesPetitesTest = TEssaiDomaines;

// The fixture's year: Monday 1 September 2025 to Sunday 7 June 2026.
TDateTime Jour(int32_t ADecalage) {
  // Offset 0 is the Monday, so an offset that divides by 7 is a Monday too: 189 is 27 weeks,
  // Monday 9 March 2026. Offset 279 is the year's last day, a Sunday.
  return DateEssai(2025, 9, 1) + double(ADecalage);
}

// A local modality is matched to a national one by its code. "CO" exists nationally without the
// flag and stays false although "CG" has it; "ZZ" has no national row and takes the flag of "CG".
TEST_F(RequetesPetitesTest, LaModaliteEnCoEnseignement) {
  const auto Nationale = [this](const char16_t* ACode, bool ACoEns) {
    TypeModaliteGEP r;
    // Initialised before the fields are set, so that the values of the test are the ones that
    // reach the table.
    Base->ModalitesGEP->InitialiserArticle(&r);
    r.Code = ACode;
    r.CoEns = ACoEns;
    return Base->ModalitesGEP->CreerArticle(r);
  };
  const auto Locale = [this](const char16_t* ACode) {
    TypeModalite r;
    Base->Modalites->InitialiserArticle(&r);
    r.Code = ACode;
    return Base->Modalites->CreerArticle(r);
  };
  const uint32_t LCG = Nationale(u"CG", true);
  Nationale(u"CO", false);
  Nationale(u"AX", true);
  const uint32_t LCO = Locale(u"CO");
  const uint32_t LAX = Locale(u"AX");
  const uint32_t LAutre = Locale(u"ZZ");
  // The two expectations differ in the row of "ZZ" alone, since it is the one that leans on "CG".
  // The unknown number 9999 is false in both passes.
  struct TCas {
    uint32_t Modalite;
    bool Attendu, AttenduSansCG;
  };
  // A national match decides even against "CG"; without one, "CG" does.
  const TCas LCas[] = {
      {LCO, false, false}, {LAX, true, true}, {LAutre, true, false}, {9999, false, false}};
  // The pass with "CG" has to come first: the second one deletes the row and nothing puts it back.
  for (bool LSansCG : {false, true}) {
    if (LSansCG) {
      ASSERT_TRUE(Base->ModalitesGEP->Supprimer(LCG));
    }
    for (const TCas& c : LCas)
      EXPECT_EQ(Base->RequetesModalite->EstModaliteCoEnseignement(c.Modalite),
                LSansCG ? c.AttenduSansCG : c.Attendu)
          << c.Modalite << (LSansCG ? " sans CG" : "");
  }
}

// Fixture where slot k holds both an end date in the year and a standard period. The tables below
// read slots 0 to 2 for the three-term rhythm, 3 and 4 for the two-term one and 5 for the yearly
// council.
class DateSaisieOrientationTest : public TEssaiDomaines {
 protected:
  DateSaisieOrientationTest() {
    // In slot order: three Monday or Friday term ends (91, 189, 277), then Monday 147 and Thursday
    // 276, then Saturday 278.
    const TDateTime LBornes[] = {Jour(91), Jour(189), Jour(277), Jour(147), Jour(276), Jour(278)};
    for (int32_t k = 0; k < 6; ++k) Annee().SetDateFinPeriodeNotation(k, LBornes[k]);
    for (int32_t k = 0; k < 6; ++k) {
      TypePeriodeNotation r;
      Base->PeriodesNotation->InitialiserArticle(&r);
      // Origins start at 1 while slots start at 0, hence the shift.
      r.OrigineCreation = TypeOrigineCreationPeriodeNotation(k + 1);
      r.Libelle = U("P" + std::to_string(k));
      Std[k] = Base->PeriodesNotation->CreerArticle(r);
      Base->PeriodesNotation->SetNumeroStd(k, Std[k]);
    }
  }
  // Read back from the year, so an expected date is the one the year really holds.
  TDateTime Borne(int32_t k) const { return Annee().GetDateFinPeriodeNotation(k); }
  // Records a council date for a class under a period. A failed assertion here leaves this helper
  // but not the calling test.
  void Conseil(uint32_t AClasse, uint32_t APeriode, TDateTime ADate) {
    TypeRelationPeriodeNotationClasse r;
    Base->RelationsPeriodeClasse->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroPeriodeNotation = APeriode;
    r.DateConseilSaisie = ADate;
    ASSERT_NE(Base->RelationsPeriodeClasse->CreerArticle(r), 0u);
  }
  TDateTime Date(uint32_t AClasse, TypeDateSaisieOrientation d) {
    return Base->RequetesClasse->DateSaisieOrientationParDefaut(AClasse, d);
  }

  uint32_t Std[6] = {};
};

TEST_F(DateSaisieOrientationTest, LesDatesParRythmeSansConseil) {
  // Slot 3 is written after later dates and before others; this makes sure it kept the date it was
  // given before the table relies on it.
  ASSERT_EQ(Borne(3), Jour(147));
  const TDateTime P = Annee().GetPremiereDate(), L = Annee().GetDerniereDate();
  const uint32_t T = Classe(TypeGenreNotation::Trimestrielle);
  const uint32_t S = Classe(TypeGenreNotation::Semestrielle);
  const uint32_t A = Classe(TypeGenreNotation::Annuelle);
  struct TCas {
    uint32_t Classe;
    TDateTime Attendu[6];  // by TypeDateSaisieOrientation
  };
  // With no council recorded, dates come from the slots' ends. The two-term row has one date a day
  // earlier, Borne(3) - 1, and the yearly row has 0.0 where no date applies. A class without a
  // single rhythm, or an unknown one, gets the first day of the year throughout.
  const TCas LCas[] = {
      {T, {Borne(0), Borne(1), Borne(1), Borne(2), Borne(1), Borne(2)}},
      {S, {P, Borne(3), Borne(3), Borne(4), Borne(3) - 1, Borne(4)}},
      {A, {0.0, 0.0, P, L, 0.0, L}},
      {Classe(TypeGenreNotation::Aucun), {P, P, P, P, P, P}},
      {Classe(TypeGenreNotation::Multiple), {P, P, P, P, P, P}},
      {9999, {P, P, P, P, P, P}},
  };
  for (const TCas& c : LCas)
    for (int32_t d = 0; d < 6; ++d)
      EXPECT_EQ(Date(c.Classe, TypeDateSaisieOrientation(d)).Valeur, c.Attendu[d].Valeur)
          << "classe " << c.Classe << ", date " << d;
}

// A recorded council replaces the end of the period: the date becomes the next worked day after
// it. A council without a date leaves the period's end in place.
TEST_F(DateSaisieOrientationTest, LeLendemainDuConseilEstUnJourTravaille) {
  const uint32_t T = Classe(TypeGenreNotation::Trimestrielle);
  const uint32_t S = Classe(TypeGenreNotation::Semestrielle);
  const uint32_t A = Classe(TypeGenreNotation::Annuelle);
  const uint32_t LHorsAnnee = Classe(TypeGenreNotation::Trimestrielle);
  Conseil(T, Std[1], Jour(186));           // a Friday: the next worked day
  Conseil(T, Std[2], 0.0);                 // no date: the end of T3
  Conseil(S, Std[3], Jour(142));           // a Wednesday: the Thursday
  Conseil(A, Std[5], Jour(278));           // the Saturday before the year's last day
  Conseil(LHorsAnnee, Std[1], Jour(300));  // after the year
  // Same first and last day, so one day off. It pushes the council of Friday 186 past Saturday,
  // Sunday and this Monday, to 190.
  AjouterJourFerie(Jour(189), Jour(189));
  // Result when no worked day is left in the year: the last date plus one, offset 280. The council
  // of day 300 gives this too, not 301.
  const double LApresAnnee = Annee().GetDerniereDate().Valeur + 1;
  struct TCas {
    uint32_t Classe;
    TypeDateSaisieOrientation Date;
    double Attendu;
  };
  const TCas LCas[] = {
      {T, DSO_Avis, Jour(190)},  // the Monday is a holiday: the Tuesday
      {T, DSO_Decision, Borne(2)},
      {S, DSO_Avis, Jour(143)},
      {S, DSO_Decision, Borne(4)},
      {A, DSO_Decision, LApresAnnee},
      {LHorsAnnee, DSO_Avis, LApresAnnee},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Date(c.Classe, c.Date).Valeur, c.Attendu)
        << "classe " << c.Classe << ", date " << int(c.Date);
}

// A council under a period that is not the slot's standard one, or once the
// standard period is gone, is not read.
TEST_F(DateSaisieOrientationTest, UnConseilHorsDesPeriodesStandardNeComptePas) {
  // The opinion date of a three-term class reads the council of slot 1, so the councils under
  // period 0 and under slot 0 leave it at Borne(1).
  const uint32_t T = Classe(TypeGenreNotation::Trimestrielle);
  Conseil(T, 0, Jour(100));
  Conseil(T, Std[0], Jour(100));
  EXPECT_EQ(Date(T, DSO_Avis).Valeur, Borne(1).Valeur);
  Conseil(T, Std[1], Jour(101));
  EXPECT_EQ(Date(T, DSO_Avis).Valeur, Jour(102).Valeur);
  // The council row of day 101 is still in the table; emptying the slot is enough to cut it off
  // and bring back the period's end.
  Base->PeriodesNotation->SetNumeroStd(1, 0);
  EXPECT_EQ(Date(T, DSO_Avis).Valeur, Borne(1).Valeur);
}

// A part is in use when a course has it as a resource. A class council does not count (x), a
// cancelled lesson does (y), and a partition is in use as soon as one of its parts is.
TEST_F(RequetesPetitesTest, LesPartiesEtPartitionsUtilisees) {
  const uint32_t c = Classe();
  const uint32_t P1 = Partition(c), P2 = Partition(c), LSansPartie = Partition(c);
  const uint32_t a = Partie(c, P1), b = Partie(c, P1), x = Partie(c, P2), y = Partie(c, P2);
  CoursAvec(TypeStatutCours::EnseignementNormal, TypeGenreRessource::PartieDivision, a);
  CoursAvec(TypeStatutCours::ConseilDeClasse, TypeGenreRessource::PartieDivision, x);
  CoursAvec(TypeStatutCours::EnseignementAnnule, TypeGenreRessource::PartieDivision, y);
  // This lesson takes the whole class, which does not make its parts used: b stays unused.
  CoursAvec(TypeStatutCours::EnseignementNormal, TypeGenreRessource::Classe, c);
  TRequetesPartieDeClasse& q = *Base->RequetesPartieDeClasse;
  EXPECT_TRUE(q.EstPartieUtilisee(a));
  EXPECT_FALSE(q.EstPartieUtilisee(b));
  EXPECT_FALSE(q.EstPartieUtilisee(x));
  EXPECT_TRUE(q.EstPartieUtilisee(y));
  EXPECT_FALSE(q.EstPartieUtilisee(9999));
  EXPECT_TRUE(Base->RequetesPartition->EstPartitionUtilisee(P1));
  EXPECT_TRUE(Base->RequetesPartition->EstPartitionUtilisee(P2));
  EXPECT_FALSE(Base->RequetesPartition->EstPartitionUtilisee(LSansPartie));

  // The table's empty part as its current article counts for every part.
  const uint32_t LVide = Partie(c, 0);
  const uint32_t LSeule = Partition(c);
  const uint32_t LLibre = Partie(c, LSeule);
  EXPECT_FALSE(Base->RequetesPartition->EstPartitionUtilisee(LSeule));
  // The order of these steps matters. Standing on the empty part changes nothing until it is
  // declared as such; once it is, a part without any course counts as used, and so does its
  // partition.
  ASSERT_TRUE(Base->Parties->Courant()->Acceder(LVide));
  EXPECT_FALSE(q.EstPartieUtilisee(LLibre)) << "no empty part declared yet";
  Base->Parties->SetNumeroPartieVide(LVide);
  EXPECT_TRUE(q.EstPartieUtilisee(LLibre));
  EXPECT_TRUE(Base->RequetesPartition->EstPartitionUtilisee(LSeule));
  // Moving the current article off the empty part ends the effect, though the part is still
  // declared.
  ASSERT_TRUE(Base->Parties->Courant()->Acceder(LLibre));
  EXPECT_FALSE(q.EstPartieUtilisee(LLibre));
}

// A bound of 0 is open. The period covers the year when its start is open or not after the first
// day, and its end open or not before the last.
TEST_F(RequetesPetitesTest, LaDateDEffetCouvreLAnnee) {
  const double P = Annee().GetPremiereDate().Valeur, L = Annee().GetDerniereDate().Valeur;
  struct TCas {
    double Debut, Fin;
    bool Attendu, AttenduSansAnnee;
  };
  // P + 1 starts one day late and L - 1 stops one day early, so both fail, whereas P - 30 and L +
  // 5 overshoot and pass. Without a year, the period open on both sides is the one that passes.
  const TCas LCas[] = {
      {0, 0, true, true},       {P, 0, true, false},     {P + 1, 0, false, false},
      {P - 30, L, true, false}, {P, L + 5, true, false}, {P, L - 1, false, false},
      {0, L - 1, false, false},
  };
  for (const TCas& c : LCas) {
    const TypeDateEffet d = TypeDateEffet::MakeEntre(c.Debut, c.Fin);
    // The message shows offsets from the year's bounds; an open bound appears there as a large
    // negative number.
    EXPECT_EQ(EstDateEffetDansAnnee(&Annee(), d), c.Attendu) << c.Debut - P << " " << c.Fin - L;
    EXPECT_EQ(EstDateEffetDansAnnee(nullptr, d), c.AttenduSansAnnee)
        << c.Debut - P << " " << c.Fin - L;
  }
}

TEST(ListePlaceEtDureeTest, LaTailleEtLEgaliteDesElements) {
  EXPECT_EQ(InfoType<TypePlaceEtDuree>()->Taille32, 20u);
  TypeDomaine d1, d2;
  d1.AjouterSemaine(1);
  d2.AjouterSemaine(2);
  // The first two elements differ by their weeks alone and the last two by their kind of period
  // alone, so the indexes found show that both take part in equality.
  TypeListePlaceEtDuree l;
  l.Append(PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineA, d1));
  l.Append(PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineA, d2));
  l.Append(PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineB, d2));
  EXPECT_EQ(l.IndexOf(PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineA, d2)), 1);
  EXPECT_EQ(l.IndexOf(PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineB, d2)), 2);
  // Not found gives the complement of the count: ~3, that is -4. A caller must test for a negative
  // index, not for -1.
  EXPECT_EQ(l.IndexOf(PlaceEtDuree(3, 1, TypeGenrePeriode::SemaineA, d1)), ~3);
}

}  // namespace requetes_petites_test

}  // namespace tessaron
