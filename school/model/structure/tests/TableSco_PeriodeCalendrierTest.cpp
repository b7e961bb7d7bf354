// The calendar periods and the relations of alternations, periods and
// calendars: the whole-year period and the empty relation with their
// protections, the periods of a calendar in each mode, the calendars of a
// period, the alternation that stands for a period, the weeks of an
// alternation's periods, and the growing list of numbers and week sets.
#include <gtest/gtest.h>

#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {

namespace table_sco_periode_calendrier_test {

using namespace base_sco_essai;

using TListe = std::vector<uint32_t>;

class PeriodeCalendrierTest : public ::testing::Test {
 protected:
  PeriodeCalendrierTest() : I(CreerArticlesInitiauxEssai(Base.get())) {}
  uint32_t Periode(const char16_t* ALibelle, int32_t ADebut, int32_t AFin) {
    return PeriodeEssai(Base->Periodes, ALibelle, SemainesEssai(ADebut, AFin));
  }
  uint32_t Relation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    return RelationEssai(Base->Relations, AAlternance, APeriode, ACalendrier);
  }
  TBaseScoEssaiPossedee Base;
  TArticlesInitiauxEssai I;
  TXiPeriodeCalendrier* Periodes = Base->Periodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Relations = Base->Relations;
};

TEST_F(PeriodeCalendrierTest, UneNouvellePeriode) {
  TypePeriodeCalendrier r;
  // Values other than the defaults are put in first, to show that InitialiserArticle replaces
  // them.
  r.OrigineCreation = OCPC_Expl_Hebdo;
  r.EstCloturee = true;
  Periodes->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCPC_Utilisateur);
  EXPECT_EQ(r.Couleur, 0x0066CC);
  EXPECT_FALSE(r.EstCloturee);
  EXPECT_TRUE(r.DomainePeriode.EstVide());
}

TEST_F(PeriodeCalendrierTest, LaPeriodeAnneeCompleteEstUniqueEtProtegee) {
  EXPECT_EQ(Periodes->ChercherParOrigine(OCPC_Pre_AnneeComplete), I.AnneeComplete);
  EXPECT_FALSE(Periodes->PeutModifier(I.AnneeComplete));
  EXPECT_FALSE(Periodes->PeutSupprimer(I.AnneeComplete));
  // Neither the label nor the weeks match the existing row, so the origin alone causes the
  // refusal.
  EXPECT_THROW(PeriodeEssai(Periodes, u"Année", SemainesEssai(1, 30), OCPC_Pre_AnneeComplete),
               EExceptionCreationImpossible);
  const uint32_t t1 = PeriodeEssai(Periodes, u"T1", SemainesEssai(1, 12), OCPC_Expl_Trimestriel);
  const uint32_t t2 = PeriodeEssai(Periodes, u"T2", SemainesEssai(13, 24), OCPC_Expl_Trimestriel);
  // An explicit origin may be shared by several periods, and the lookup then gives the first of
  // them. User periods are not found by origin at all.
  EXPECT_EQ(Periodes->ChercherParOrigine(OCPC_Expl_Trimestriel), t1);
  EXPECT_TRUE(Periodes->PeutSupprimer(t2));
  Periode(u"Libre", 1, 5);
  EXPECT_EQ(Periodes->ChercherParOrigine(OCPC_Utilisateur), 0u);
  // The same name on other weeks is another period; on the same weeks, not.
  const uint32_t b = Periode(u"T1", 1, 13);
  // Label and weeks form the key together. "T1" on weeks 1 to 13 was accepted beside "T1" on weeks
  // 1 to 12, but "t1" on weeks 1 to 12 repeats the first one, as case is ignored.
  EXPECT_THROW(Periode(u"t1", 1, 12), EExceptionCreationImpossible);
  EXPECT_EQ(Periodes->ChercherParDomaineEtLibelle(SemainesEssai(1, 13), u"T1"), b);
  EXPECT_EQ(Periodes->ChercherParDomaineEtLibelle(SemainesEssai(1, 14), u"T1"), 0u);
}

TEST_F(PeriodeCalendrierTest, DomaineDesPeriodes) {
  const uint32_t a = Periode(u"A", 1, 3);
  const uint32_t b = Periode(u"B", 10, 12);
  // The numbers 99 and 0 name no period and are passed over without error; the weeks of the others
  // are added up.
  EXPECT_EQ(Periodes->DomaineDesPeriodes(TListe{a, 99, b, 0}),
            SemainesEssai(1, 3) + SemainesEssai(10, 12));
  EXPECT_TRUE(Periodes->DomaineDesPeriodes(TListe{}).EstVide());
}

TEST_F(PeriodeCalendrierTest, LaRelationVideEstUniqueEtNeSeSupprimePas) {
  EXPECT_EQ(Relations->ChercherParOrigine(OCRAPCC_Vide), I.RelationVide);
  EXPECT_EQ(Relations->ChercherParOrigine(OCRAPCC_Utilisateur), 0u);
  // The protection of the empty relation covers only its deletion. The whole-year period, by
  // contrast, refuses both changes and deletion.
  EXPECT_FALSE(Relations->PeutSupprimer(I.RelationVide));
  EXPECT_TRUE(Relations->PeutModifier(I.RelationVide));
  // A new relation left as it is repeats the empty relation's key.
  TypeRelationAlternancePeriodeCalendrierCalendrier r;
  Relations->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCRAPCC_Utilisateur);
  // The defaults of a new relation are the predefined rows themselves, so a caller must change at
  // least one of the three numbers before creating it.
  EXPECT_EQ(r.NumeroAlternance, I.AlternanceVide);
  EXPECT_EQ(r.NumeroPeriodeCalendrier, I.AnneeComplete);
  EXPECT_EQ(r.NumeroCalendrier, 0u);
  EXPECT_THROW(Relations->CreerArticle(r), EExceptionCreationImpossible);
  // A second empty relation, even on another key.
  EXPECT_THROW(RelationEssai(Relations, I.AlternanceH, I.AnneeComplete, 0, OCRAPCC_Vide),
               EExceptionCreationImpossible);
  EXPECT_EQ(Relations->NbArticles(), 1);
}

TEST_F(PeriodeCalendrierTest, PeriodesDuCalendrierSelonLeMode) {
  const uint32_t c1 =
      CalendrierEssai(Base->Calendriers, u"Année", TypeModeleCalendrier::Personnalise, 1);
  const uint32_t c2 =
      CalendrierEssai(Base->Calendriers, u"Deux", TypeModeleCalendrier::Personnalise, 2);
  const uint32_t c3 =
      CalendrierEssai(Base->Calendriers, u"Vide", TypeModeleCalendrier::Personnalise, 3);
  const uint32_t p = Periode(u"S1", 1, 20);
  // c1 has only the whole year, c2 has the whole year and p, and c3 has nothing. These three
  // situations are what the modes tell apart.
  Relation(I.AlternanceH, I.AnneeComplete, c1);
  Relation(I.AlternanceH, I.AnneeComplete, c2);
  Relation(I.AlternanceQ, p, c2);
  struct TCas {
    uint32_t Calendrier;
    uint8_t Mode;
    TListe Periodes;
  };
  // Mode 0 drops the whole-year period when the calendar has another one, but keeps it when it is
  // alone: c1 gives the year, c2 gives p. Mode 1 drops it even when alone, so c1 becomes empty.
  // Mode 2 keeps everything, and the unlisted mode 7 does the same.
  const TCas LCas[] = {
      {c1, 0, {I.AnneeComplete}},
      {c1, 1, {}},
      {c1, 2, {I.AnneeComplete}},
      {c2, 0, {p}},
      {c2, 1, {p}},
      {c2, 7, {I.AnneeComplete, p}},
      {c3, 0, {}},
      {c3, 2, {}},
  };
  for (const TCas& x : LCas) {
    EXPECT_EQ(Relations->PeriodesDuCalendrier(x.Calendrier, x.Mode), x.Periodes)
        << x.Calendrier << " mode " << int(x.Mode);
    // The count must apply the same mode rules as the list, since callers may use one without the
    // other.
    EXPECT_EQ(Relations->NbPeriodesDuCalendrier(x.Calendrier, x.Mode),
              static_cast<int32_t>(x.Periodes.size()));
  }
}

TEST_F(PeriodeCalendrierTest, UnePeriodeLieeDeuxFoisCompteUneFois) {
  const uint32_t c =
      CalendrierEssai(Base->Calendriers, u"Perso", TypeModeleCalendrier::Personnalise, 1);
  const uint32_t autre =
      CalendrierEssai(Base->Calendriers, u"Autre", TypeModeleCalendrier::Personnalise, 2);
  const uint32_t p = Periode(u"P", 1, 10);
  const uint32_t q = Periode(u"Q", 11, 20);
  // The relation of q is created before those of p, yet the result below is p then q: the order
  // does not come from the relations.
  Relation(I.AlternanceQ1, q, c);
  Relation(I.AlternanceH, p, c);
  Relation(I.AlternanceQ, p, c);
  Relation(I.AlternanceQ, q, autre);
  // p is tied to c by two alternations. It appears once among the periods, while the list of
  // relations below keeps both rows.
  EXPECT_EQ(Relations->PeriodesDuCalendrier(c, 2), (TListe{p, q}));
  EXPECT_EQ(Relations->NbPeriodesDuCalendrier(c, 2), 2);
  EXPECT_EQ(Relations->ListerRelationsDePeriodeEtCalendrier(p, c).size(), 2u);
  EXPECT_TRUE(Relations->ExisteRelationPeriodeCalendrier(q, autre));
  EXPECT_FALSE(Relations->ExisteRelationPeriodeCalendrier(p, autre));
  // The whole-year period is related without calendar.
  EXPECT_EQ(Relations->CalendriersDeLaPeriode(I.AnneeComplete), TListe{0});
  EXPECT_EQ(Relations->CalendriersDeLaPeriode(q), (TListe{c, autre}));
  // A period belongs to a calendar alone when no other calendar uses it. q is shared by both,
  // which leaves p for c and nothing for the other.
  EXPECT_EQ(Relations->PeriodesPropresAuCalendrier(c), TListe{p});
  EXPECT_EQ(Relations->PeriodesPropresAuCalendrier(autre), TListe{});
}

TEST_F(PeriodeCalendrierTest, AlternanceQuiRepresenteUnePeriode) {
  const uint32_t c =
      CalendrierEssai(Base->Calendriers, u"Perso", TypeModeleCalendrier::Personnalise, 1);
  const uint32_t seule = Periode(u"Seule", 1, 10);
  const uint32_t partagee = Periode(u"Partagée", 11, 20);
  const uint32_t sansPropre = Periode(u"Sans", 21, 30);
  const uint32_t deux = Periode(u"Deux", 31, 40);
  const uint32_t commeAnnee = Periode(u"Comme l'année", 41, 50);
  const uint32_t t1 = AlternanceEssai(Base->Alternances, u"T1");
  const uint32_t t2 = AlternanceEssai(Base->Alternances, u"T2");
  const uint32_t t3 = AlternanceEssai(Base->Alternances, u"T3");
  const uint32_t t4 = AlternanceEssai(Base->Alternances, u"T4");
  // An alternation is a period's own in a calendar when it is tied there to that period and to no
  // other. The relations below set up one period for each outcome: one own alternation, none, two,
  // and the same ones as the year.
  Relation(t1, seule, c);
  // t2 stands for two periods of c: it belongs to neither alone.
  Relation(t2, partagee, c);
  Relation(t2, sansPropre, c);
  Relation(t3, deux, c);
  Relation(I.AlternanceQ, deux, c);
  // The whole-year period, without calendar, has two alternations of its
  // own; commeAnnee has the same two in c.
  const uint32_t r4 = Relation(t4, I.AnneeComplete, 0);
  Relation(t4, commeAnnee, c);
  Relation(I.AlternanceVide, commeAnnee, c);
  EXPECT_EQ(Relations->ListerAlternancesPropresDePeriode(seule, c), TListe{t1});
  EXPECT_EQ(Relations->ListerAlternancesPropresDePeriode(partagee, c), TListe{});
  EXPECT_EQ(Relations->ListerAlternancesPropresDePeriode(I.AnneeComplete, 0),
            (TListe{I.AlternanceVide, t4}));
  struct TCas {
    const char* Nom;
    uint32_t Periode;
    uint32_t Alternance;
  };
  // A single own alternation is the answer itself. Otherwise the period's list is compared with
  // that of the year without calendar: when both are equal, as for commeAnnee, the answer is
  // AlternanceH, and when they differ it is KAucuneAlternanceUnique.
  const TCas LCas[] = {
      {"une seule alternance", seule, t1},
      {"les alternances de l'année", commeAnnee, I.AlternanceH},
      {"deux autres alternances", deux, KAucuneAlternanceUnique},
      {"aucune alternance propre", sansPropre, KAucuneAlternanceUnique},
  };
  for (const TCas& x : LCas)
    EXPECT_EQ(Relations->AlternanceDePeriodeDansCalendrier(x.Periode, c), x.Alternance) << x.Nom;
  // Once the year has no alternation of its own, a period without one
  // matches it: both lists are empty.
  Relations->Supprimer(r4);
  Relations->Supprimer(I.RelationVide);
  // The same period gave KAucuneAlternanceUnique above. Nothing about it has changed, only the
  // list of the year, so the result depends on rows outside the calendar that was asked for.
  EXPECT_EQ(Relations->AlternanceDePeriodeDansCalendrier(sansPropre, c), I.AlternanceH);
}

TEST_F(PeriodeCalendrierTest, SemainesDesPeriodesDUneAlternance) {
  const uint32_t a = Periode(u"A", 1, 5);
  const uint32_t b = Periode(u"B", 20, 22);
  const uint32_t c =
      CalendrierEssai(Base->Calendriers, u"Perso", TypeModeleCalendrier::Personnalise, 1);
  // One relation has no calendar and the other is in c. The weeks of both are added, so the
  // calendar plays no part in the sum, whereas the list by alternation and calendar keeps just
  // one.
  Relation(I.AlternanceQ1, a, 0);
  Relation(I.AlternanceQ1, b, c);
  EXPECT_EQ(Relations->DomaineDesPeriodesDeLAlternance(I.AlternanceQ1),
            SemainesEssai(1, 5) + SemainesEssai(20, 22));
  EXPECT_TRUE(Relations->DomaineDesPeriodesDeLAlternance(I.AlternanceQ2).EstVide());
  EXPECT_EQ(Relations->ListerRelationsDAlternanceEtCalendrier(I.AlternanceQ1, c).size(), 1u);
  EXPECT_EQ(Relations->ListerRelationsDAlternance(I.AlternanceQ1).size(), 2u);
  // A period gone behind the table's back (an unchecked deletion).
  ASSERT_TRUE(Periodes->DoSupprimer(b));
  // The missing period raises an exception here instead of being passed over as in
  // DomaineDesPeriodes: a sum that silently lacked weeks 20 to 22 would look complete.
  EXPECT_THROW(Relations->DomaineDesPeriodesDeLAlternance(I.AlternanceQ1),
               EExceptionArticleInexistant);
}

TEST(ListeNumerosEtDomaines, CroitDeDixPuisDeCent) {
  TypeListeNumerosEtDomaines l;
  std::vector<size_t> LCapacites;
  for (uint32_t k = 1; k <= 31; ++k) {
    l.Ajouter(k, SemainesEssai(int32_t(k), int32_t(k)), int32_t(k) * 2);
    // The capacity is read at k = 1, 11, 21 and 31, just after the previous block has filled up.
    // It grows by 10 up to 30, then by 100, hence 130 for the 31st item.
    if (k % 10 == 1) LCapacites.push_back(l.Capacite());
  }
  EXPECT_EQ(LCapacites, (std::vector<size_t>{10, 20, 30, 130}));
  EXPECT_EQ(l.NbItems(), 31);
  // Items also trims the storage to the number of items, so the capacity falls from 130 to 31.
  const TypeNumerosEtDomaines& LItems = l.Items();
  ASSERT_EQ(LItems.size(), 31u);
  EXPECT_EQ(l.Capacite(), 31u);
  for (uint32_t k = 1; k <= 31; ++k)
    EXPECT_EQ(LItems[k - 1],
              (TypeNumeroEtDomaine{k, SemainesEssai(int32_t(k), int32_t(k)), int32_t(k) * 2}))
        << k;
  // Clear gives the storage back as well as the items: the capacity returns to 0, as the check
  // below requires.
  l.Clear();
  EXPECT_EQ(l.NbItems(), 0);
  EXPECT_EQ(l.Capacite(), 0u);
  EXPECT_TRUE(l.Items().empty());
}

}  // namespace table_sco_periode_calendrier_test

}  // namespace tessaron
