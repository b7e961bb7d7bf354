// The lateness motives, the lateness and the exemptions: the bounds of the
// two place walks, the shared motive of a selection, the exemptions that
// overlap a period against those that start or end in it, and the old ones
// by the model's clock.
#include <gtest/gtest.h>

#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron::table_retards_dispenses_test {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;
using O = TypeOrigineCreationMotifRetard;

// Sets up a small database of pupils, subjects, motives, lateness and exemptions, and checks how
// their queries treat bounds, order and missing rows. The fixture creates the "not yet known"
// motive first, then each test writes rows through helpers that return their numbers. Those
// numbers are what the lists are expected to give back, in the table's own order. A search that
// finds nothing gives 0, and a refused row throws. The database lives as long as the fixture,
// which ends it with Detruire.
class TBaseRetardsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseRetardsEssai, TBaseXi)
  TBaseRetardsEssai() : TBaseXi(0) {}
  // Eleves and Motifs come before Retards, and Eleves and Matieres before Dispenses, because the
  // dependent tables take these pointers in their constructors. Null stands for relations the
  // tests do not use.
  void CreerTables() override {
    Eleves = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Matieres = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Motifs = CreerNonCompte<TXiMotifRetard>();
    Retards = CreerNonCompte<TXiRetard>(Eleves, nullptr, Motifs, nullptr, nullptr, nullptr);
    Dispenses = CreerNonCompte<TXiDispense>(Eleves, Matieres);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Eleves, Matieres, Motifs, Retards, Dispenses})
      AjouterTable(t);
  }
  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Matieres = nullptr;
  TXiMotifRetard* Motifs = nullptr;
  TXiRetard* Retards = nullptr;
  TXiDispense* Dispenses = nullptr;

 protected:
  ~TBaseRetardsEssai() override = default;
};

class RetardsDispenses : public ::testing::Test {
 protected:
  // Creating this motive here gives it the first place in the table, before the motives of any
  // test.
  RetardsDispenses() {
    NonConnu = Motif(u"Motif non encore connu", O::OCMR_Expl_MotifNonEncoreConnu);
  }
  ~RetardsDispenses() override { Base->Detruire(); }

  // The origin is passed to the initialisation too, so a predefined motive can receive defaults of
  // its own; the label and the exemption flag are then overwritten by the arguments.
  uint32_t Motif(const char16_t* ALibelle, O AOrigine = O::OCMR_Utilisateur,
                 bool ADispense = false) {
    TypeMotifRetard r;
    Base->Motifs->InitialiserMotifPredefini(AOrigine, r);
    r.OrigineCreation = AOrigine;
    r.Libelle = ALibelle;
    r.Dispense = ADispense;
    return Base->Motifs->CreerArticle(r);
  }
  // Rows share the same name, so tests tell pupils or subjects apart only by the number returned.
  uint32_t Ligne(TXiEssaiSco* ATable) {
    TypeEssaiSco r;
    r.Nom = u"L";
    return ATable->CreerArticle(r);
  }
  // With AMotif at 0, the motive chosen by InitialiserArticle is kept instead of being cleared.
  uint32_t Retard(uint32_t AEleve, uint32_t APlace, uint32_t AMotif = 0, uint32_t ADuree = 0) {
    TypeRetard r;
    Base->Retards->InitialiserArticle(&r);
    r.NumeroEleve = AEleve;
    r.Place = APlace;
    if (AMotif) r.NumeroMotif = AMotif;
    r.Duree = ADuree;
    return Base->Retards->CreerArticle(r);
  }
  // Month comes before day, and the year last: Date(4, 10) is 10 April 2026.
  static TDateTime Date(int m, int j, int a = 2026) { return TDateTime(EncoderDate(a, m, j)); }
  uint32_t Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
    TypeDispense r;
    Base->Dispenses->InitialiserArticle(&r);
    r.NumeroEleve = AEleve;
    r.NumeroMatiere = AMatiere;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Base->Dispenses->CreerArticle(r);
  }

  TBaseRetardsEssai* Base = CreerNonCompte<TBaseRetardsEssai>();
  uint32_t NonConnu = 0;
};

TEST_F(RetardsDispenses, LesMotifsDeRetardSuiventLeMemeOrdreEtLaMemeGarde) {
  TXiMotifRetard& t = *Base->Motifs;
  const uint32_t b = Motif(u"bus");
  const uint32_t d = Motif(u"DIVERS", O::OCMR_Expl_Divers);
  // The "not yet known" motive leads the display although its label starts with M. "bus" precedes
  // "DIVERS", which a raw comparison of characters would reverse, capitals coming before small
  // letters.
  EXPECT_EQ(t.IndexAffichage()->ListeNumeros(), (std::vector<uint32_t>{NonConnu, b, d}));
  // Labels are unique without regard to case, so "Bus" collides with "bus".
  EXPECT_ANY_THROW(Motif(u"Bus"));
  EXPECT_EQ(t.GetNumeroMotifNonEncoreConnu(), NonConnu);
  EXPECT_EQ(t.GetNumeroStd(O::OCMR_Expl_Divers), d);
  // The user origin designates no standard motive, hence 0 even though "bus" was created with it.
  EXPECT_EQ(t.GetNumeroStd(O::OCMR_Utilisateur), 0u);
  EXPECT_FALSE(t.PeutSupprimer(NonConnu));
  EXPECT_TRUE(t.PeutSupprimer(b));
  EXPECT_TRUE(t.Article(d).ADispositionParents);
  EXPECT_FALSE(t.Article(b).ADispositionParents);
  EXPECT_EQ(t.Article(b).Couleur, 0x0000FFFF);
}

// For places 10 to 20, the walk over all pupils leaves out the row at 20, while the walk of one
// pupil keeps it. The caller must therefore choose the last place according to the method.
TEST_F(RetardsDispenses, LaDernierePlaceEstExclueDUneMarcheEtGardeeDeLAutre) {
  const uint32_t e = Ligne(Base->Eleves), f = Ligne(Base->Eleves);
  const uint32_t md = Motif(u"Dispensé", O::OCMR_Utilisateur, true);
  const uint32_t a = Retard(e, 10), b = Retard(e, 20), c = Retard(f, 15), d = Retard(e, 12, md);
  TXiRetard& t = *Base->Retards;
  EXPECT_EQ(t.ListerEntrePlaces(10, 20), (std::vector<uint32_t>{a, d, c}));
  EXPECT_EQ(t.ListerDEleveEntrePlaces(e, 10, 20, false), (std::vector<uint32_t>{a, d, b}));
  // The last argument drops the lateness whose motive is marked as an exemption, here d at place
  // 12.
  EXPECT_EQ(t.ListerDEleveEntrePlaces(e, 10, 20, true), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(t.ListerDEleveEntrePlaces(e, 11, 19, false), (std::vector<uint32_t>{d}));
  EXPECT_EQ(t.NombreDEleveEntrePlaces(f, 0, 100, true), 1);
  EXPECT_EQ(t.TrouverParEleveEtPlace(e, 20), b);
  EXPECT_EQ(t.TrouverParEleveEtPlace(f, 20), 0u);
  // Last means the highest place, 20 for b, and not the latest row created, which is d at place
  // 12.
  EXPECT_EQ(t.DernierRetardDEleve(e), b);
  EXPECT_EQ(t.PlaceDernierRetard(f), 15u);
  EXPECT_EQ(t.Article(a).NumeroMotifParent, NonConnu);
  // One lateness of a pupil per place; the pupil is required.
  EXPECT_ANY_THROW(Retard(e, 10));
  EXPECT_ANY_THROW(Retard(0, 30));
}

// At place 5, e and f share a motive and g has no lateness. Having none counts as a value: g alone
// agrees on 0, but e with g disagrees. An empty selection has nothing in common.
TEST_F(RetardsDispenses, LeMotifCommunCompteLAbsenceDeRetardCommeUneValeur) {
  const uint32_t e = Ligne(Base->Eleves), f = Ligne(Base->Eleves), g = Ligne(Base->Eleves);
  const uint32_t m = Motif(u"Bus");
  Retard(e, 5, m, 10);
  Retard(f, 5, m, 15);
  struct TCas {
    std::vector<uint32_t> Eleves;
    bool Commun;
    uint32_t Motif;
  } const LCas[] = {
      {{}, false, 0}, {{e, f}, true, m}, {{e, g}, false, 0}, {{g}, true, 0}, {{g, g}, true, 0}};
  for (const TCas& c : LCas) {
    // The 99 shows that the output is written in the false cases as well. A motive of 0 is
    // ambiguous without the return value: {g} gives true and 0, {e, g} false and 0.
    uint32_t LMotif = 99;
    EXPECT_EQ(Base->Retards->MotifCommunAPlace(c.Eleves, 5, LMotif), c.Commun);
    EXPECT_EQ(LMotif, c.Motif);
  }
  uint32_t LDuree = 99;
  EXPECT_FALSE(Base->Retards->DureeCommuneAPlace(std::vector<uint32_t>{e, f}, 5, LDuree));
  EXPECT_TRUE(Base->Retards->DureeCommuneAPlace(std::vector<uint32_t>{e, e}, 5, LDuree));
  EXPECT_EQ(LDuree, 10u);
  // The pupil g has no row at this place and f is named twice but counted once, which leaves 2
  // rows.
  EXPECT_EQ(Base->Retards->RetardsDElevesAPlace(std::vector<uint32_t>{f, g, e, f}, 5).size(), 2u);
}

// The exemption from March to May overlaps April but neither starts nor ends in it, so it is in
// the first list and not in the second. The one ending on 1 April is in both, the first day being
// included.
TEST_F(RetardsDispenses, UneDispenseQuiCouvreLaPeriodeNeLaBornePas) {
  const uint32_t e = Ligne(Base->Eleves), m = Ligne(Base->Matieres), n = Ligne(Base->Matieres);
  const uint32_t mars_mai = Dispense(e, m, Date(3, 1), Date(5, 31));
  const uint32_t avril = Dispense(e, n, Date(4, 10), Date(4, 12));
  const uint32_t fin_mars = Dispense(e, n, Date(3, 20), Date(4, 1));
  const uint32_t juin = Dispense(e, m, Date(6, 1), Date(6, 30));
  TXiDispense& t = *Base->Dispenses;
  EXPECT_EQ(t.ListerChevauchant(Date(4, 1), Date(4, 30)),
            (std::vector<uint32_t>{mars_mai, avril, fin_mars}));
  EXPECT_EQ(t.ListerBornesDansPeriode(Date(4, 1), Date(4, 30)),
            (std::vector<uint32_t>{avril, fin_mars}));
  EXPECT_EQ(t.TrouverParCle(e, n, Date(4, 10), Date(4, 12)), avril);
  EXPECT_EQ(t.TrouverParCle(e, n, Date(4, 10), Date(4, 13)), 0u);
  // The order is by subject, then by start: both rows of m (1 March, 1 June) precede those of n
  // (20 March, 10 April).
  EXPECT_EQ(t.ListerParEleve(e), (std::vector<uint32_t>{mars_mai, juin, fin_mars, avril}));
  // Distinct subjects are counted, not exemptions: four rows use two of them.
  EXPECT_EQ(t.NombreMatieres(), 2);
  EXPECT_ANY_THROW(Dispense(e, m, Date(3, 1), Date(5, 31)));
  EXPECT_ANY_THROW(Dispense(e, 0, Date(3, 1), Date(5, 31)));
}

TEST_F(RetardsDispenses, LesDispensesAnciennesOntCommenceUnAnEtUnJourAvantAujourdhui) {
  const uint32_t e = Ligne(Base->Eleves), m = Ligne(Base->Matieres);
  // A year before 29 February 2028 is 28 February 2027; the day before it
  // is the last one listed.
  TSourceAujourdhuiModele LHorloge([] { return TDateTime(EncoderDate(2028, 2, 29)); });
  // Start and end fall on the same day, so the two rows lie one day apart on either side of the
  // limit, and an error of a single day changes the list.
  const uint32_t a = Dispense(e, m, Date(2, 27, 2027), Date(2, 27, 2027));
  Dispense(e, m, Date(2, 28, 2027), Date(2, 28, 2027));
  EXPECT_EQ(Base->Dispenses->ListerAnciennes(), (std::vector<uint32_t>{a}));
}

}  // namespace tessaron::table_retards_dispenses_test
